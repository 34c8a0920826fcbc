#pragma once
// The key -> entry table: every kernel key with its CPU entry, together with
// the property tables of engine/mp_kernelprops.h. Only the top layer and the
// layers above it include this header.
#include <cstdint>
#include <span>

#include "engine/mp_kernelprops.h"

// One dispatcher key. A key without a CPU kernel has both entry pointers
// null.
struct MP_KernelEntry {
    const char* name;
    MP_KernelFunc run = nullptr;
    MP_KernelPassesFunc runWithPasses = nullptr;
    int32_t passes = 0;  // pass count handed to runWithPasses
};

struct MP_KernelTables {
    std::span<const MP_KernelEntry> kernels;          // dispatcher keys, in table order
    std::span<const char* const> names3d;             // accepted by the dispatcher, no CPU entry
    std::span<const MP_KernelActiveEntry> active;     // MP_isKernelActive
    std::span<const char* const> unsplittable;        // MP_isKernelUnsplittable
    std::span<const char* const> forceCPUGroup;       // MP_isCPUKernel: answer the force-CPU flag
    std::span<const char* const> openCL;              // MP_isCPUKernel: answer 0
    std::span<const char* const> mask;                // MP_isMaskKernel
    std::span<const char* const> toneMapping;         // MP_isTMKernel
    std::span<const char* const> originalImage;       // MP_needsOriginalImage
    std::span<const MP_KernelRadiusEntry> radius;     // MP_getKernelRadius
    std::span<const MP_KernelRowEntry> splineRow;     // MP_getSplineParamRow
    std::span<const MP_KernelRowEntry> geometryRow;   // MP_getGeometryParamRow
    std::span<const char* const> loopstepReduced;     // MP_getLoopstepFactor 0.9
    std::span<const char* const> forceCPUFlags;       // kernels with a force-CPU flag, kernel.ini order
};

const MP_KernelTables& MP_GetKernelTables();

// The exact-name entry of the dispatcher table, or null.
const MP_KernelEntry* MP_FindKernel(const char* name);
// Whether a kernel runs on the CPU: 1 for a key that is in neither OpenCL
// group, the force-CPU flag for a key of the force-CPU group, 0 for a key of
// the OpenCL group and for a name without a key. A name matches every key
// that begins with it; the last matching key decides.
int32_t MP_isCPUKernel(const char* name);
