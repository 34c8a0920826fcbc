#pragma once
// Operating-system services the engine needs, in the units it works in.
#include <cstdint>

namespace platform {

// Memory this process may use, in bytes: the physical memory, lowered to the
// process's own limits (address space and data limits, the memory limit of
// its control group), so that a size check refuses what an allocation would
// fail on. The available figure is what is left under each of them. Returns
// false when the physical memory cannot be read.
bool GetPhysicalMemory(uint64_t* totalBytes, uint64_t* availableBytes);
// The environment variable that stands for the machine's own figures when
// set, so that a test run sees the same machine whatever else it runs beside.
constexpr const char* kMachineMemoryVariable = "BRIVEX_MACHINE_MEMORY_MB";

// A memory limit and what is left under it (kNoMemoryLimit: none).
constexpr uint64_t kNoMemoryLimit = ~uint64_t(0);
struct MemoryLimit
{
    uint64_t limitBytes = kNoMemoryLimit;
    uint64_t availableBytes = kNoMemoryLimit;
};

// The process's address-space and data limits (RLIMIT_AS, RLIMIT_DATA) with
// its current virtual and data size subtracted; the smaller of the two.
MemoryLimit ProcessMemoryLimit();

// The memory limit of the process's control group, read below `root` ("" for
// the real system; tests point it at a folder with a proc/self/cgroup and a
// sys/fs/cgroup of their own): cgroup v2 memory.max or v1
// memory.limit_in_bytes of the group and of each group above it, the
// smallest wins; "max" and values beyond any real memory are no limit. What
// is left subtracts the group's usage less its reclaimable file cache.
MemoryLimit CgroupMemoryLimit(const char* root = "");

// Size and free space of the volume that holds `path` (UTF-8), in bytes.
// Free space is what the whole volume has free, not the caller's quota.
bool GetDiskSpace(const char* path, uint64_t* totalBytes, uint64_t* freeBytes);

// High-resolution monotonic counter and its ticks per second.
int64_t PerformanceCounter();
int64_t PerformanceFrequency();

// Logical processor count (at least 1).
int IdealThreadCount();

}  // namespace platform
