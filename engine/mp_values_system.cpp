// Timers, physical memory and disk space through the platform layer.
#include <algorithm>

#include "engine/mp_values.h"
#include "platform/pl_sysinfo.h"

namespace {
double g_stopwatchStart = 0.0;

double counterNow() { return double(platform::PerformanceCounter()); }
double counterFrequency() { return double(platform::PerformanceFrequency()); }

constexpr double kMiB = 1048576.0;
}  // namespace

void MP_StopwatchStart() { g_stopwatchStart = counterNow(); }
double MP_StopwatchElapsedMs() { return (counterNow() - g_stopwatchStart) / counterFrequency() * 1000.0; }
double MP_TimerStart() { return counterNow(); }
double MP_TimerElapsedMs(double start) { return (counterNow() - start) / counterFrequency() * 1000.0; }

int64_t MP_PhysicalMemoryToMB(uint64_t totalBytes, uint64_t availableBytes, float* totalMB, float* availableMB)
{
    // Callers budget with the available value; below 1 GiB it is reported as
    // 1 GiB so a busy machine still gets a workable budget.
    constexpr uint64_t kFloor = 1024ull * 1048576ull;
    const uint64_t avail = std::max(availableBytes, kFloor);
    if (totalMB) *totalMB = float(double(totalBytes) / kMiB);
    if (availableMB) *availableMB = float(double(avail) / kMiB);
    return int64_t(std::min<uint64_t>(avail, uint64_t(INT64_MAX)));
}

int64_t MP_GetPhysicalMemoryMB(float* totalMB, float* availableMB)
{
    uint64_t total = 0, avail = 0;
    if (!platform::GetPhysicalMemory(&total, &avail)) total = avail = 0;
    return MP_PhysicalMemoryToMB(total, avail, totalMB, availableMB);
}

MP_Result MP_GetDiskSpaceGB(const char* path, double* totalGB, double* freeGB)
{
    uint64_t total = 0, free = 0;
    if (!path || !platform::GetDiskSpace(path, &total, &free)) {
        if (totalGB) *totalGB = -1.0;
        if (freeGB) *freeGB = -1.0;
        return path ? MP_NOPATH : MP_ZEROPOINTER;
    }
    if (totalGB) *totalGB = double(total) / 1024.0 / kMiB;
    if (freeGB) *freeGB = double(free) / 1024.0 / kMiB;
    return MP_SUCCESS;
}
