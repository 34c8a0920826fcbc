#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/pl_sysinfo.h"
#include "tests/common/test_util.h"

namespace sysinfo_test {

namespace {

constexpr uint64_t kMB = uint64_t(1) << 20;
constexpr uint64_t kGB = uint64_t(1) << 30;

uint64_t StatusBytes(const char* key)
{
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind(key, 0) == 0) return std::stoull(line.substr(std::strlen(key))) * 1024;
    return 0;
}

uint64_t MemTotal()
{
    std::ifstream f("/proc/meminfo");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("MemTotal:", 0) == 0) return std::stoull(line.substr(9)) * 1024;
    return 0;
}

struct SMemory
{
    uint64_t total = 0;
    uint64_t available = 0;
    bool ok = false;
};

// GetPhysicalMemory in a child whose soft limit of `resource` is set to
// `limit` bytes.
SMemory MemoryUnderLimit(int resource, uint64_t limit)
{
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        rlimit r{};
        getrlimit(resource, &r);
        r.rlim_cur = rlim_t(limit);
        SMemory m;
        m.ok = setrlimit(resource, &r) == 0 && platform::GetPhysicalMemory(&m.total, &m.available);
        const bool sent = write(fds[1], &m, sizeof m) == ssize_t(sizeof m);
        _exit(sent ? 0 : 1);
    }
    close(fds[1]);
    SMemory m;
    if (read(fds[0], &m, sizeof m) != ssize_t(sizeof m)) m.ok = false;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return m;
}

void WriteText(const std::string& path, const std::string& text)
{
    // mkdir -p of the file's folder
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The machine's own figures for the scope: the test mains pin them.
class CRealMachineMemory
{
public:
    CRealMachineMemory()
    {
        if (const char* v = std::getenv(platform::kMachineMemoryVariable)) m_strPinned = v;
        unsetenv(platform::kMachineMemoryVariable);
    }
    ~CRealMachineMemory()
    {
        if (!m_strPinned.empty()) setenv(platform::kMachineMemoryVariable, m_strPinned.c_str(), 1);
    }

private:
    std::string m_strPinned;
};

}  // namespace

TEST(PlatformSysinfo, MemoryAndDiskAnswerInBytes)
{
    CRealMachineMemory real;
    uint64_t total = 0, avail = 0;
    ASSERT_TRUE(platform::GetPhysicalMemory(&total, &avail));
    EXPECT_GT(total, 64ULL << 20);
    EXPECT_LE(avail, total);

    uint64_t dtotal = 0, dfree = 0;
    ASSERT_TRUE(platform::GetDiskSpace("/", &dtotal, &dfree));
    EXPECT_GT(dtotal, 0u);
    EXPECT_LE(dfree, dtotal);
    EXPECT_FALSE(platform::GetDiskSpace("/no/such/folder/anywhere", &dtotal, &dfree));
}

// A process under an address-space or data limit gets no more memory than
// the limit leaves, whatever the machine has.
TEST(PlatformSysinfo, MemoryStaysWithinTheProcessLimits)
{
    CRealMachineMemory real;
    const uint64_t vm = StatusBytes("VmSize:");
    const uint64_t data = StatusBytes("VmData:");
    ASSERT_GT(vm, 0u);
    ASSERT_GT(data, 0u);
    struct Case
    {
        const char* name;
        int resource;
        uint64_t used;
    } cases[] = {{"RLIMIT_AS", RLIMIT_AS, vm}, {"RLIMIT_DATA", RLIMIT_DATA, data}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t limit = c.used + 512 * kMB;
        const SMemory m = MemoryUnderLimit(c.resource, limit);
        ASSERT_TRUE(m.ok);
        EXPECT_LE(m.total, limit);
        // What the process already holds is not available again.
        EXPECT_LE(m.available, 512 * kMB);
        EXPECT_GT(m.available, 256 * kMB);
        EXPECT_LE(m.available, m.total);
    }

    // The user's `ulimit -v 8000000` on a machine with more.
    const uint64_t ulimit = 8000000ull * 1024;
    if (vm < ulimit && MemTotal() > ulimit) {
        const SMemory m = MemoryUnderLimit(RLIMIT_AS, ulimit);
        ASSERT_TRUE(m.ok);
        EXPECT_EQ(m.total, std::min(ulimit, platform::CgroupMemoryLimit().limitBytes));
    }

    // Without limits of its own the process gets the machine's memory (or
    // its control group's, where that is smaller).
    rlimit as{}, ds{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &as), 0);
    ASSERT_EQ(getrlimit(RLIMIT_DATA, &ds), 0);
    if (as.rlim_cur == RLIM_INFINITY && ds.rlim_cur == RLIM_INFINITY) {
        EXPECT_EQ(platform::ProcessMemoryLimit().limitBytes, platform::kNoMemoryLimit);
        uint64_t total = 0;
        ASSERT_TRUE(platform::GetPhysicalMemory(&total, nullptr));
        EXPECT_EQ(total, std::min(MemTotal(), platform::CgroupMemoryLimit().limitBytes));
    }
}

// A pinned machine stands for the machine's and its control group's figures,
// under the process's own limits; a value of another form leaves the real ones.
TEST(PlatformSysinfo, PinnedMachineMemory)
{
    CRealMachineMemory real;
    uint64_t realTotal = 0;
    ASSERT_TRUE(platform::GetPhysicalMemory(&realTotal, nullptr));
    const uint64_t limited = platform::ProcessMemoryLimit().limitBytes;
    struct Case
    {
        const char* value;
        uint64_t total;  // 0: the machine's own
        uint64_t available;
    } cases[] = {
        {"16384,12288", 16 * kGB, 12 * kGB}, {"1,0", kMB, 0},          {"512,512", 512 * kMB, 512 * kMB},
        {"", 0, 0},                          {"16384", 0, 0},           {"0,0", 0, 0},
        {"100,200", 0, 0},                   {"16384,100x", 0, 0},      {"-5,1", 0, 0},
        {"99999999999999999999,1", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        setenv(platform::kMachineMemoryVariable, c.value, 1);
        uint64_t total = 0, available = 0;
        ASSERT_TRUE(platform::GetPhysicalMemory(&total, &available));
        if (c.total == 0) {
            EXPECT_EQ(total, realTotal);
        } else {
            EXPECT_EQ(total, std::min(c.total, limited));
            EXPECT_LE(available, std::min(c.available, total));
            if (limited == platform::kNoMemoryLimit) {
                EXPECT_EQ(available, c.available);
            }
        }
    }
    // Under a limit of its own the process gets no more than the limit leaves.
    setenv(platform::kMachineMemoryVariable, "1048576,1048576", 1);
    const SMemory m = MemoryUnderLimit(RLIMIT_AS, StatusBytes("VmSize:") + 512 * kMB);
    ASSERT_TRUE(m.ok);
    EXPECT_LE(m.available, 512 * kMB);
    unsetenv(platform::kMachineMemoryVariable);
}

TEST(PlatformSysinfo, ControlGroupLimitsFromTheirFiles)
{
    struct File
    {
        const char* path;
        const char* text;
    };
    struct Case
    {
        const char* name;
        std::vector<File> files;
        uint64_t limit;
        uint64_t available;
    };
    const uint64_t none = platform::kNoMemoryLimit;
    const Case cases[] = {
        {"v2 limit on the own group, file cache given back",
         {{"proc/self/cgroup", "0::/user.slice/app.scope\n"},
          {"sys/fs/cgroup/user.slice/app.scope/memory.max", "1073741824\n"},
          {"sys/fs/cgroup/user.slice/app.scope/memory.current", "314572800\n"},
          {"sys/fs/cgroup/user.slice/app.scope/memory.stat", "anon 1\ninactive_anon 5\nactive_file 7\n"
                                                             "inactive_file 104857600\n"}},
         kGB, kGB - 200 * kMB},
        {"v2 limit on a parent group",
         {{"proc/self/cgroup", "0::/user.slice/app.scope\n"},
          {"sys/fs/cgroup/user.slice/app.scope/memory.max", "max\n"},
          {"sys/fs/cgroup/user.slice/app.scope/memory.current", "100\n"},
          {"sys/fs/cgroup/user.slice/memory.max", "2147483648\n"},
          {"sys/fs/cgroup/user.slice/memory.current", "1073741824\n"}},
         2 * kGB, kGB},
        {"v2 in a container namespace",
         {{"proc/self/cgroup", "0::/\n"},
          {"sys/fs/cgroup/memory.max", "536870912\n"},
          {"sys/fs/cgroup/memory.current", "0\n"}},
         512 * kMB, 512 * kMB},
        {"v2 without a limit",
         {{"proc/self/cgroup", "0::/a\n"},
          {"sys/fs/cgroup/a/memory.max", "max\n"},
          {"sys/fs/cgroup/a/memory.current", "123456\n"}},
         none, none},
        {"v1 group folder not mounted, the container's top has the limit, usage beyond it",
         {{"proc/self/cgroup", "12:pids:/docker/abc\n4:memory:/docker/abc\n0::/\n"},
          {"sys/fs/cgroup/memory/memory.limit_in_bytes", "536870912\n"},
          {"sys/fs/cgroup/memory/memory.usage_in_bytes", "629145600\n"},
          {"sys/fs/cgroup/memory/memory.stat", "inactive_file 1\ntotal_inactive_file 209715200\n"}},
         512 * kMB, 112 * kMB},
        {"v1 memory shares its hierarchy with another controller",
         {{"proc/self/cgroup", "5:cpuacct,memory:/job\n"},
          {"sys/fs/cgroup/memory/job/memory.limit_in_bytes", "268435456\n"},
          {"sys/fs/cgroup/memory/job/memory.usage_in_bytes", "268435456\n"}},
         256 * kMB, 0},
        {"v1 unlimited is a huge number",
         {{"proc/self/cgroup", "4:memory:/x\n"},
          {"sys/fs/cgroup/memory/x/memory.limit_in_bytes", "9223372036854771712\n"},
          {"sys/fs/cgroup/memory/memory.limit_in_bytes", "9223372036854771712\n"}},
         none, none},
        {"v1 and v2 both limit: the smaller wins",
         {{"proc/self/cgroup", "4:memory:/x\n0::/y\n"},
          {"sys/fs/cgroup/memory/x/memory.limit_in_bytes", "4294967296\n"},
          {"sys/fs/cgroup/y/memory.max", "3221225472\n"}},
         3 * kGB, 3 * kGB},
        {"a controller named like memory is not memory",
         {{"proc/self/cgroup", "4:memory_x,xmemory:/x\n"},
          {"sys/fs/cgroup/memory/x/memory.limit_in_bytes", "1024\n"}},
         none, none},
        {"files that say nothing",
         {{"proc/self/cgroup", "garbage\n::\n0::relative\n4:memory:\n"},
          {"sys/fs/cgroup/memory.max", "12ab\n"},
          {"sys/fs/cgroup/memory/memory.limit_in_bytes", "-1\n"}},
         none, none},
        {"no cgroup file", {}, none, none},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string root = testutil::MakeTempDir("cgroup" + std::to_string(++n));
        for (const File& f : c.files) WriteText(root + "/" + f.path, f.text);
        const platform::MemoryLimit got = platform::CgroupMemoryLimit(root.c_str());
        EXPECT_EQ(got.limitBytes, c.limit);
        EXPECT_EQ(got.availableBytes, c.available);
    }

    // The real system answers, whatever it has.
    const platform::MemoryLimit real = platform::CgroupMemoryLimit();
    EXPECT_LE(real.availableBytes, real.limitBytes);
}

TEST(PlatformSysinfo, CounterIsMonotonic)
{
    const int64_t a = platform::PerformanceCounter();
    const int64_t b = platform::PerformanceCounter();
    EXPECT_LE(a, b);
    EXPECT_GT(platform::PerformanceFrequency(), 0);
    EXPECT_GE(platform::IdealThreadCount(), 1);
}

}  // namespace sysinfo_test
