#include "platform/pl_sysinfo.h"

#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace platform {

bool GetPhysicalMemory(uint64_t* totalBytes, uint64_t* availableBytes)
{
    // MemAvailable is what the kernel can hand out without swapping; sysinfo's
    // freeram leaves out the page cache and reads far too low.
    uint64_t total = 0, avail = 0;
    bool haveAvail = false;
    if (FILE* f = std::fopen("/proc/meminfo", "r")) {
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
