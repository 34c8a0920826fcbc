#pragma once
// The de-blur unit: the shared job record, the noise square-root table and the
// row workers that the kernel sharpen, gradient sharpen, colour kernel sharpen,
// local kernel sharpen and the super-resolution de-blur passes have in common.
// One kernel of the unit runs at a time: the job record and the table are
// single instances that the running driver fills between waves of tasks.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Kernel arrays always use the stride of the largest radius.
constexpr int32_t MP_DEBLUR_KERNEL_RADIUS = 50;
constexpr int32_t MP_DEBLUR_KERNEL_SIDE = 2 * MP_DEBLUR_KERNEL_RADIUS + 1;  // 101
constexpr int32_t MP_DEBLUR_KERNEL_ENTRIES = MP_DEBLUR_KERNEL_SIDE * MP_DEBLUR_KERNEL_SIDE;
// 16-bit sample to 0..1.
constexpr float MP_DEBLUR_UNIT = 1.5259022e-5f;

// Index of kernel entry (dy, dx), -50..50 each.
inline int32_t MP_DeblurKernelIndex(int32_t dy, int32_t dx)
{
    return (MP_DEBLUR_KERNEL_RADIUS + dy) * MP_DEBLUR_KERNEL_SIDE + (MP_DEBLUR_KERNEL_RADIUS + dx);
}

struct MP_DeblurJob {
    int32_t width;
    int32_t height;
    int32_t radius;
    int32_t sampleStep;
    float strength;
    float noiseReduction;
    float artefacts;
    float typeMix;
    float layerOpacity;
    int32_t layerMethod;
    const uint16_t* source;
    uint16_t* destination;
    uint16_t* lumPlane;
    uint16_t* detailPlane;
    const uint16_t* preSmoothed;
    float* kernelF;
    int32_t* kernelI;
    int32_t* rowFirst;
    int32_t* rowLast;
    // Colour variants: the channel of the current level and the gradient plane.
    int32_t channel;
    uint16_t* gradientPlane;
    // Gradient sharpen: share of the luminance-only step and the half window.
    float lumShare;
    int32_t halfSize;
    // Set by the drivers: the integer kernel's total weight exceeds 65535, so
    // row sums are added in single precision.
    int32_t floatRowSums;
    // Gradient sharpen: rows a task has finished (1 per computed row).
    uint8_t* rowDone;
};

extern MP_DeblurJob MP_DeblurJobRecord;
extern float MP_DeblurSqrtLUT[65536];
// Parameter of the table's last build, -1 before the first.
extern float MP_DeblurSqrtLUTKey;

// Row workers (word 1: first and end index; word 5: Params; word 6: job).
void MP_DeblurLuminanceWorker(TaskFuncParams t);
void MP_DeblurSqrtLUTWorker(TaskFuncParams t);
// Kernel rows dy = first .. end, both included.
void MP_DeblurKernelEstimateWorker(TaskFuncParams t);
// Layer method, opacity and geometry set 0 of destination over source.
void MP_DeblurBlendWorker(TaskFuncParams t);
// The same blend, then mixed back into source by detailPlane.
void MP_DeblurBlendMixWorker(TaskFuncParams t);

// ---- Helpers the drivers of the unit share ----

// true when a driver has nothing to compute: an empty picture, or one below 4
// pixels on a side (no kernel fits), which goes to destination unchanged.
bool MP_DeblurPassThrough(int32_t width, int32_t height, const uint16_t* source, uint16_t* destination);

// Distinct truncated sizes of at least 1 among s0, s0 f, s0 f^2, ... (the
// sequence stops below 1.4); the number of sizes goes to *sizeCount.
int32_t MP_DeblurCountLevels(float s0, float f, int32_t* sizeCount);
// The truncated sizes that a driver processes, in order: a size repeats the
// previous one or is not above minK is dropped. Returns how many were written
// (at most `capacity`).
int32_t MP_DeblurLevelPlan(float s0, float f, int32_t minK, int32_t* sizes, int32_t capacity);

// Slider values of the multi-scale kernel sharpen drivers (plain, colour and
// super-resolution): sizes s0, s0 f, ..., kernel exponent e, keep share kmin,
// the number of distinct sizes and the strength of one level.
struct MP_DeblurLevelSettings {
    float typeMix;
    float f;
    float e;
    float s0;
    float kmin;
    int32_t method;
    float opacity;
    int32_t sizeCount;
    int32_t count;
    float strength;
};
MP_DeblurLevelSettings MP_DeblurReadLevelSettings(const Params* params);
// Kernel radius of level size k and the estimate's sample step for a picture.
int32_t MP_DeblurLevelRadius(int32_t k, int32_t width, int32_t height);
int32_t MP_DeblurSampleStep(int32_t width, int32_t height);
// Most sizes a level plan can hold (the size sequence stops at 1000 entries).
constexpr int32_t MP_DEBLUR_MAX_LEVELS = 1000;

// Builds MP_DeblurSqrtLUT for `noiseReduction` on `tasks` tasks and records
// the key.
void MP_DeblurBuildSqrtLUT(float noiseReduction, int32_t tasks);

// The four kernel arrays of one run.
struct MP_DeblurKernels {
    float* kernelF = nullptr;
    int32_t* kernelI = nullptr;
    int32_t* rowFirst = nullptr;
    int32_t* rowLast = nullptr;
};
// false (nothing left allocated) when an array cannot be had.
bool MP_DeblurAllocKernels(MP_DeblurKernels* k);
void MP_DeblurFreeKernels(MP_DeblurKernels* k);
// Clears the job record for a width x height picture and hands it the kernels.
MP_DeblurJob& MP_DeblurStartJob(int32_t width, int32_t height, const MP_DeblurKernels& kernels);

// Estimates the kernel of radius job.radius from job.lumPlane/detailPlane
// (typeMix t), shapes it (exponent e, radial window, keep share kmin), makes
// the integer kernel with its row extents and sets job.floatRowSums.
// Returns the number of kept entries. Runs the estimate on `tasks` tasks.
int32_t MP_DeblurEstimateKernel(MP_DeblurJob& job, const Params* params, float e, float kmin, int32_t tasks);

// Bands of a pass over 0..count: task i of n ends at min((int)(i x count / n),
// count), empty tasks are not queued; waits for them.
void MP_DeblurRunBands(MP_TaskFunc f, const MP_DeblurJob* job, Params* params, int32_t count, int32_t bands);
// Sweeps of n bands each (band i of sweep r ends at
// min((int)(i x height / (n x sweeps) + r / sweeps x height), height)).
void MP_DeblurRunSweptBands(MP_TaskFunc f, const MP_DeblurJob* job, Params* params, int32_t height,
                            int32_t bands, int32_t sweeps);
// One deconvolution level of the kernel sharpen drivers: rows 0..height in
// `sweeps` sweeps (sweep r covers r/sweeps .. (r+1)/sweeps of the height), each
// as `parts` column parts of f; waits after each sweep and reports
// (progressBase + (level - 1) / count + y1 / height / count) / progressDivisor.
void MP_DeblurRunLevelSweeps(MP_TaskFunc f, const MP_DeblurJob* job, Params* params, int32_t height, int32_t sweeps,
                             int32_t parts, int32_t level, int32_t count, float progressBase, float progressDivisor);
// The finishing blend of a driver: when the layer method, the opacity or a
// geometry set asks for it, blends destination with the original copy
// (MP_DeblurBlendWorker, `bands` bands per sweep).
void MP_DeblurFinishLayer(MP_DeblurJob& job, Params* params, const uint16_t* original, uint16_t* destination,
                          int32_t method, float opacity, int32_t bands, int32_t threads);
