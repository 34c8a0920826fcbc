#pragma once
// The CPU twin of every kernel: runs the CPU entries of the keys that begin
// with the given name (for a whole kernel name exactly its own entry).
#include <cstdint>
#include <span>

#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_params.h"

// Stores the progress settings (g_kernelProgressStep/Offset/Scale) first, then
// runs, in table order, the entry of every key that begins with name.
// Returns the entry's result, or with several entries the first failure, else
// MP_SUCCESS; MP_ZEROPOINTER for a missing source, destination or params;
// MP_UNKNOWNKERNEL for an empty name or one that begins no key (nothing runs,
// logged); MP_NOTIMPLEMENTED for a key without a CPU kernel (logged); 0 for
// the three-dimensional effect names, which have no CPU entry.
int32_t MP_calcPixelByName(const char* name, int32_t width, int32_t height, uint16_t* src,
                           uint16_t* dst, int32_t srcBpp, int32_t dstBpp, Params* params,
                           int32_t progressStep, float progressOffset, float progressScale);

// The same over a given key table (the program uses the one of
// MP_GetKernelTables()).
int32_t MP_calcPixelByNameInTable(std::span<const MP_KernelEntry> table, const char* name,
                                  int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                  int32_t srcBpp, int32_t dstBpp, Params* params,
                                  int32_t progressStep, float progressOffset, float progressScale);
