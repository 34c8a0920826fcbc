#pragma once
// The kernel vocabulary that every layer may read: the common signature of a
// CPU kernel and the constant property tables that the executor, the
// operator chain and the speed check consult by name. Only the force-CPU
// flags change at run time. The key -> entry table itself lives above the
// kernel families (engine/dispatch/mp_kerneltable.h).
#include <cstdint>
#include <span>

#include "engine/mp_params.h"

// Common signature of a CPU kernel entry. Source and destination may be the
// same buffer; srcBpp/dstBpp are bytes per pixel (6 for RGB48). Returns an
// MP_Result code.
using MP_KernelFunc = int32_t (*)(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                  int32_t srcBpp, int32_t dstBpp, Params* params);
// Entries that take a leading pass count before the common arguments.
using MP_KernelPassesFunc = int32_t (*)(int32_t passes, int32_t width, int32_t height,
                                        uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                        int32_t dstBpp, Params* params);

// How a kernel's reach in pixels follows from its parameters.
enum class MP_RadiusRule : int32_t {
    Fixed,            // factor
    SizeSlider,       // p[0][0] × factor × previewscalingfactor
    SizeSliderThird,  // p[0][0] × factor ÷ 3 × previewscalingfactor
    PreviewScale,     // previewscalingfactor × factor
    Slider,           // p[0][0]
};

struct MP_KernelRadiusEntry {
    const char* name;
    MP_RadiusRule rule;
    int32_t factor;
};

struct MP_KernelRowEntry {
    const char* name;
    int32_t row;
};

// An invocation has no effect when the neutral test of its entry holds.
struct MP_KernelActiveEntry {
    const char* name;
    bool (*isNeutral)(const Params& params);
};

struct MP_KernelPropertyTables {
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

const MP_KernelPropertyTables& MP_GetKernelPropertyTables();

// 1 when the name is one of the three-dimensional effect names.
int32_t MP_is3dKernelName(const char* name);

// Property queries. A name matches a table entry when the entry's name begins
// with it (a full kernel name therefore matches exactly its own entry); a name
// without a matching entry gets the table's default. A null name gets the
// default too.
int32_t MP_isKernelActive(const char* name, const Params* params);  // default 1
int32_t MP_isKernelUnsplittable(const char* name);                   // default 0
int32_t MP_isMaskKernel(const char* name);                           // default 0
int32_t MP_isTMKernel(const char* name);                             // default 0
int32_t MP_needsOriginalImage(const char* name);                     // default 0
int32_t MP_getKernelRadius(const char* name, const Params* params);  // default MP_MAX_KERNEL_HEIGHT
int32_t MP_getSplineParamRow(const char* name);                      // default -1
int32_t MP_getGeometryParamRow(const char* name);                    // default -1
float MP_getLoopstepFactor(const char* name);                        // default 1.0

// Force-CPU flags of the kernel speed check, all 0 at process start; the
// kernel.ini key of a flag is "forceCPU_" followed by the kernel name. Exact
// names only. Set returns 0 for a name without a flag.
int32_t MP_SetForceCPUFlag(const char* kernelName, uint32_t value);
uint32_t MP_GetForceCPUFlag(const char* kernelName);
