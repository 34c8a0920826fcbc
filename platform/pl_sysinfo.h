#pragma once
// Operating-system services the engine needs, in the units it works in.
#include <cstdint>

namespace platform {

// Physical memory in bytes. Returns false when the query fails.
bool GetPhysicalMemory(uint64_t* totalBytes, uint64_t* availableBytes);

// Size and free space of the volume that holds `path` (UTF-8), in bytes.
// Free space is what the whole volume has free, not the caller's quota.
bool GetDiskSpace(const char* path, uint64_t* totalBytes, uint64_t* freeBytes);

// High-resolution monotonic counter and its ticks per second.
int64_t PerformanceCounter();
int64_t PerformanceFrequency();

// Logical processor count (at least 1).
int IdealThreadCount();

}  // namespace platform
