// The load budget of a process that runs under a memory limit of its own
// (`ulimit -v`): a picture the limit cannot hold is refused before decoding,
// not taken on and then lost to a failed allocation.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/imaging/mp_imagefile.h"
#include "tests/common/test_util.h"

namespace imageload_limit_test {

namespace {

// A 24-bit BMP header that declares width x height and carries no pixels.
std::string WriteBmpHeader(const std::string& path, int32_t width, int32_t height)
{
    unsigned char h[54] = {'B', 'M'};
    auto put32 = [&h](int at, uint32_t v) { std::memcpy(h + at, &v, 4); };
    auto put16 = [&h](int at, uint16_t v) { std::memcpy(h + at, &v, 2); };
    const uint32_t pixels = uint32_t((uint64_t(width) * 3 + 3) / 4 * 4 * uint64_t(height) & 0xffffffffu);
    put32(2, 54 + pixels);
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(width));
    put32(22, uint32_t(height));
    put16(26, 1);
    put16(28, 24);
    put32(34, pixels);
    put32(38, 2835);
    put32(42, 2835);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(h), sizeof h);
    return path;
}

uint64_t VirtualSize()
{
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
    return 0;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

}  // namespace

TEST(ImageLoadUnderLimit, AHugeHeaderIsRefusedUnderUlimitV)
{
    if (kAddressSanitizer) GTEST_SKIP() << "the sanitizer's shadow memory alone is far beyond any address-space limit";
    const uint64_t limit = 8000000ull * 1024;  // ulimit -v 8000000
    ASSERT_LT(VirtualSize(), limit / 2) << "this test process is too large for the limit";
    const std::string path = WriteBmpHeader(testutil::MakeTempDir("imageload_limit") + "/huge.bmp", 20000, 20000);
    const pid_t pid = fork();
    if (pid == 0) {
        rlimit r{};
        getrlimit(RLIMIT_AS, &r);
        r.rlim_cur = rlim_t(limit);
        if (setrlimit(RLIMIT_AS, &r) != 0) _exit(92);
        MP_LoadReport report;
        FIBITMAP* dib = MP_FI_Load(FIF_BMP, path.c_str(), 0, &report);
        if (dib) FreeImage_Unload(dib);
        if (report.status != MP_LOAD_TOO_LARGE) _exit(10 + report.status);
        if (report.width != 20000 || report.height != 20000) _exit(90);
        // The budget is half of what the limit allows.
        _exit(report.budgetBytes <= limit / 2 ? 0 : 91);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
    // Any other answer (11 damaged, 13 out of memory, even 10 as good): the size passed the check.
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace imageload_limit_test
