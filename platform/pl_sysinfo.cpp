#include "platform/pl_sysinfo.h"

#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace platform {

namespace {

// Limits above this are "no limit" written as a number (cgroup v1 writes
// its page-counter maximum, about 2^63).
constexpr uint64_t kLimitBeyondAnyMemory = uint64_t(1) << 60;

// The first line of a small file, without its line end; false when missing.
bool ReadFirstLine(const std::string& path, std::string* line)
{
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return false;
    char buf[256];
    const bool ok = std::fgets(buf, sizeof buf, f) != nullptr;
    std::fclose(f);
    if (!ok) return false;
    *line = buf;
    while (!line->empty() && (line->back() == '\n' || line->back() == ' ')) line->pop_back();
    return true;
}

// A whole decimal number and nothing else.
bool ParseBytes(const std::string& text, uint64_t* value)
{
    if (text.empty() || text.size() > 20) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || !end || *end != '\0') return false;
    *value = uint64_t(v);
    return true;
}

// The value of "key <number>" lines (memory.stat) or "Key: <number> kB"
// lines (/proc/self/status, with `scale` 1024).
bool ReadKeyedNumber(const std::string& path, const char* key, uint64_t scale, uint64_t* value)
{
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return false;
    const size_t keyLength = std::strlen(key);
    char line[256];
    bool found = false;
    while (!found && std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, key, keyLength) != 0 || (line[keyLength] != ' ' && line[keyLength] != '\t')) continue;
        unsigned long long v = 0;
        if (std::sscanf(line + keyLength, " %llu", &v) == 1) {
            *value = uint64_t(v) * scale;
            found = true;
        }
    }
    std::fclose(f);
    return found;
}

void Lower(MemoryLimit* limit, uint64_t bytes, uint64_t available)
{
    limit->limitBytes = std::min(limit->limitBytes, bytes);
    limit->availableBytes = std::min(limit->availableBytes, std::min(available, bytes));
}

// One group folder: its limit and what its usage leaves of it. The file
// cache in the usage is given back under pressure, as MemAvailable counts it.
void LowerByGroup(MemoryLimit* result, const std::string& folder, const char* limitFile, const char* usageFile,
                  const char* inactiveKey)
{
    std::string text;
    uint64_t limit = 0;
    if (!ReadFirstLine(folder + "/" + limitFile, &text) || !ParseBytes(text, &limit)) return;  // "max" or none
    if (limit >= kLimitBeyondAnyMemory) return;
    uint64_t usage = 0, inactive = 0;
    if (!ReadFirstLine(folder + "/" + usageFile, &text) || !ParseBytes(text, &usage)) usage = 0;
    if (ReadKeyedNumber(folder + "/memory.stat", inactiveKey, 1, &inactive)) usage -= std::min(usage, inactive);
    Lower(result, limit, limit > usage ? limit - usage : 0);
}

// The group at `relative` below the hierarchy's mount and every group above
// it: a parent's limit holds for its children too. A container sees its own
// group as the mount's top, so folders that do not exist are passed over.
void LowerByHierarchy(MemoryLimit* result, const std::string& mount, std::string relative, const char* limitFile,
                      const char* usageFile, const char* inactiveKey)
{
    if (relative.empty() || relative[0] != '/') return;
    for (;;) {
        LowerByGroup(result, relative == "/" ? mount : mount + relative, limitFile, usageFile, inactiveKey);
        if (relative == "/") break;
        const size_t slash = relative.rfind('/');
        relative = slash == 0 ? std::string("/") : relative.substr(0, slash);
    }
}

}  // namespace

MemoryLimit ProcessMemoryLimit()
{
    MemoryLimit result;
    uint64_t virtualSize = 0, dataSize = 0;
    const bool haveVirtual = ReadKeyedNumber("/proc/self/status", "VmSize:", 1024, &virtualSize);
    const bool haveData = ReadKeyedNumber("/proc/self/status", "VmData:", 1024, &dataSize);
    struct Row
    {
        int resource;
        bool known;
        uint64_t used;
    } rows[] = {{RLIMIT_AS, haveVirtual, virtualSize}, {RLIMIT_DATA, haveData, dataSize}};
    for (const Row& row : rows) {
        rlimit r{};
        if (getrlimit(row.resource, &r) != 0 || r.rlim_cur == RLIM_INFINITY) continue;
        const uint64_t limit = uint64_t(r.rlim_cur);
        // Without the current size all of the limit may be in use already.
        const uint64_t used = row.known ? row.used : limit;
        Lower(&result, limit, limit > used ? limit - used : 0);
    }
    return result;
}

MemoryLimit CgroupMemoryLimit(const char* root)
{
    const std::string base = root ? root : "";
    MemoryLimit result;
    FILE* f = std::fopen((base + "/proc/self/cgroup").c_str(), "r");
    if (!f) return result;
    // "hierarchy-id:controllers:path"; v2 has id 0 and no controllers.
    char line[4096];
    while (std::fgets(line, sizeof line, f)) {
        std::string entry(line);
        while (!entry.empty() && entry.back() == '\n') entry.pop_back();
        const size_t first = entry.find(':');
        const size_t second = first == std::string::npos ? first : entry.find(':', first + 1);
        if (second == std::string::npos) continue;
        const std::string id = entry.substr(0, first);
        const std::string controllers = entry.substr(first + 1, second - first - 1);
        const std::string path = entry.substr(second + 1);
        if (id == "0" && controllers.empty()) {
            LowerByHierarchy(&result, base + "/sys/fs/cgroup", path, "memory.max", "memory.current", "inactive_file");
            continue;
        }
        bool memory = false;
        for (size_t start = 0; start <= controllers.size() && !memory;) {
            const size_t comma = std::min(controllers.find(',', start), controllers.size());
            memory = controllers.compare(start, comma - start, "memory") == 0;
            start = comma + 1;
        }
        if (memory)
            LowerByHierarchy(&result, base + "/sys/fs/cgroup/memory", path, "memory.limit_in_bytes",
                             "memory.usage_in_bytes", "total_inactive_file");
    }
    std::fclose(f);
    return result;
}

namespace {

// Tests give every run the same machine (tests/common/test_util.h): the
// memory it has and what is free of it, in MiB, as "TOTAL,AVAILABLE", in
// place of the machine's and its control group's; the process's own limits
// still apply. A value of another form counts for nothing.
bool PinnedMachineMemory(uint64_t* total, uint64_t* avail)
{
    const char* text = std::getenv(kMachineMemoryVariable);
    if (!text) return false;
    unsigned long long totalMB = 0, availMB = 0;
    char end = 0;
    if (std::sscanf(text, "%llu,%llu%c", &totalMB, &availMB, &end) != 2 || totalMB == 0 || availMB > totalMB ||
        totalMB > (kLimitBeyondAnyMemory >> 20))
        return false;
    *total = uint64_t(totalMB) << 20;
    *avail = uint64_t(availMB) << 20;
    return true;
}

}  // namespace

bool GetPhysicalMemory(uint64_t* totalBytes, uint64_t* availableBytes)
{
    // MemAvailable is what the kernel can hand out without swapping; sysinfo's
    // freeram leaves out the page cache and reads far too low.
    uint64_t total = 0, avail = 0;
    const bool pinned = PinnedMachineMemory(&total, &avail);
    bool haveAvail = pinned;
    if (FILE* f = pinned ? nullptr : std::fopen("/proc/meminfo", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f)) {
            unsigned long long kb = 0;
            if (std::sscanf(line, "MemTotal: %llu kB", &kb) == 1) total = kb * 1024ULL;
            else if (std::sscanf(line, "MemAvailable: %llu kB", &kb) == 1) { avail = kb * 1024ULL; haveAvail = true; }
        }
        std::fclose(f);
    }
    if (total == 0 || !haveAvail) {
        struct sysinfo si;
        if (sysinfo(&si) != 0) return false;
        if (total == 0) total = uint64_t(si.totalram) * si.mem_unit;
        if (!haveAvail) avail = (uint64_t(si.freeram) + si.bufferram) * si.mem_unit;
    }
    // An allocation beyond the process's own limits fails however much the
    // machine has. A pinned machine stands for the control group's figures too.
    const MemoryLimit group = pinned ? MemoryLimit{} : CgroupMemoryLimit("");
    for (const MemoryLimit& limit : {ProcessMemoryLimit(), group}) {
        total = std::min(total, limit.limitBytes);
        avail = std::min(avail, limit.availableBytes);
    }
    avail = std::min(avail, total);
    if (totalBytes) *totalBytes = total;
    if (availableBytes) *availableBytes = avail;
    return true;
}

bool GetDiskSpace(const char* path, uint64_t* totalBytes, uint64_t* freeBytes)
{
    if (!path) return false;
    struct statvfs st;
    if (statvfs(path, &st) != 0) return false;
    if (totalBytes) *totalBytes = uint64_t(st.f_blocks) * st.f_frsize;
    if (freeBytes) *freeBytes = uint64_t(st.f_bfree) * st.f_frsize;
    return true;
}

int64_t PerformanceCounter()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int64_t PerformanceFrequency() { return 1000000000LL; }

int IdealThreadCount()
{
    unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : int(n);
}

}  // namespace platform
