#pragma once
// The colour kernel unit: the job block, shared tables and pass runners that
// every "MP_calcPixel..." colour and enhancement kernel is built on. One
// kernel of the unit runs at a time: the job block, the tables, the scratch
// buffer and the progress globals are single instances.
#include <cstdint>

#include "engine/mp_layers.h"
#include "engine/mp_taskpool.h"

struct Params;

constexpr int32_t MP_LUT_SIZE = 65536;
constexpr int32_t MP_LUT_WIDE_SIZE = 131072;  // centred form: entry 65536 + d
constexpr int32_t MP_LUT_SPARE = 128;         // room past the end for reads at 1.0 and above

// Shared float tables; entry i stands for i / 65535. Each kernel fills what
// it reads before its row passes.
extern float MP_LUT_A[MP_LUT_SIZE + MP_LUT_SPARE];
extern float MP_LUT_B[MP_LUT_WIDE_SIZE + MP_LUT_SPARE];
extern float MP_LUT_C[MP_LUT_WIDE_SIZE + MP_LUT_SPARE];
extern float MP_LUT_D[MP_LUT_SIZE];
extern uint32_t MP_LUT_U32[3 * MP_LUT_SIZE];

namespace mp_colorunit {

// The unit's job record (word 6 of every task). Fields a kernel does not
// use keep what the previous kernel left.
struct MP_JobContext {
    int32_t width = 0;
    int32_t height = 0;
    int32_t radius = 0;
    int32_t loopstep = 1;
    int32_t panorama = 0;
    float radialFactor = 0.0f;
    // Kernel-specific floats.
    float exponent = 1.0f;    // colour intensity x
    float normaliser = 1.0f;  // colour intensity q
    float exposure = 0.0f;    // synthetic exposure e
    float gamma = 1.0f;       // synthetic exposure g
    float reA = 1.0f;         // re-expose 1 / (1.5 - u)^1.3
    float reB = 1.0f;         // re-expose (1.5 - v)^1.3
    float strength = 0.0f;    // pre-pass smoothing a
    float shadow = 0.0f;      // pre-pass shadow desaturation
    float white[3] = {1.0f, 1.0f, 1.0f};
    float black = 0.0f;       // black/white point levels of a table pass
    float whiteLevel = 1.0f;
    float opacity = 1.0f;     // p[L][1] x 0.01
    int32_t method = 0;       // (int)p[L][0]
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;  // where the row workers write
    const uint16_t* effect = nullptr;  // finished effect picture of a finishing pass
    int32_t geometryRow = -1;          // geometry sets a finishing pass reads
    void* own = nullptr;              // a kernel's own table or picture
    uint16_t* luminance = nullptr;
    uint16_t* mask = nullptr;             // a kernel's 16-bit mask plane
    float* floatPlane = nullptr;          // float luminance plane, 0..1
    uint16_t* presmooth = nullptr;
};

extern MP_JobContext MP_Job;

// Rows per pass: max(1, height / (thread count x 64)).
int32_t RowPassCount(int32_t height);

// Bands of the single and multi row passes: MP_BandsPerThread x threads.
int32_t BandCount();

// Template with word 5 = params, word 6 = the unit's job record.
TaskFuncParams MakeTemplate(Params* params);

// 65536 table entries in `parts` tasks (end of part i = trunc(i x 65536 /
// parts)), then a wait.
void TablePass(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t parts);

// All rows in `bands` bands (end of band i = min(trunc(i x h / bands), h)),
// then a wait. An empty band adds a task only when `everyBand` is set.
void SingleRowPass(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t height, int32_t bands, bool everyBand = false);

// Rows -r..r of the radial weight table for factor k in `parts` row tasks
// of MP_MT_CalcRadialKernelRows, then a wait.
void RadialPass(int32_t radius, float k, int32_t parts);

// How often the row passes report progress.
enum class Progress { EveryPass = 1, Mod4 = 4, Mod8 = 8, Never = 0 };

// The banded row passes of the engine (thread count x 64 rows a pass).
void RowPasses(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t height, Progress progress);

// True when geometry sets are active, the layer method is above 0 or the
// opacity below 1: the effect worker runs instead of the plain one.
bool IsEffect(const Params* params, int32_t method, float opacity);

// Pre-smoothed RGB48 copy of `src` (malloc, the caller frees it) when the
// pre-smoothing flag word is above 0; null otherwise. `failed` is set when
// the copy was wanted but could not be allocated.
uint16_t* PreSmooth(float strength, const uint16_t* src, int32_t width, int32_t height, int32_t srcBpp,
                    int32_t dstBpp, bool* failed);

// Progress of composite kernels that call other kernels directly: divide
// the scale among the stages before the first call, advance the offset by
// the scale after each stage.
void SplitProgress(int32_t stages);
void NextProgressStage();

// Geometry opacity of pixel (x, y) from the sets of `row` (1 without active
// sets). At or below 0 the effect worker writes the source colour.
float MaskOpacity(const Params& params, int32_t x, int32_t y, int32_t width, int32_t height, int32_t row);

// Effect worker steps for one pixel after the effect colour: layer method,
// opacity, clamp to 0..1, geometry mix with `a` in 0..1.
MP_Color ApplyEffect(MP_Color c0, MP_Color ce, int32_t method, float opacity, float a);

// Calls pixel(s, d, x, y) for every pixel of the task's row band, s and d
// pointing at the pixel's RGB48 samples in the job's source and destination.
template <typename PixelFn>
inline void ForEachBandPixel(const TaskFuncParams& task, const MP_JobContext& job, PixelFn&& pixel)
{
    const int32_t w = job.width;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const uint16_t* s = job.source + int64_t(y) * w * 3;
        uint16_t* d = job.destination + int64_t(y) * w * 3;
        for (int32_t x = 0; x < w; ++x, s += 3, d += 3) pixel(s, d, x, y);
    }
}

inline uint16_t ToSample(float v)
{
    // Truncation toward zero after clamping keeps NaN out of the cast.
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 65535;
    return uint16_t(int32_t(v * 65535.0f));
}

}  // namespace mp_colorunit

// Luminance plane: plane[y x w + x] = (R lr + G lg + B lb) >> 14 with
// lr = (int)(lumr x 16384) etc., from the job's source into its luminance.
void MP_MT_CalcLuminancePlane16(TaskFuncParams task);

// Spline tables of parameter row 1 (3 for _Row3_) of the task's Params over
// entries [first, end).
void MP_MT_CalcSplineRow1LUT_A(TaskFuncParams task);
void MP_MT_CalcSplineRow1LUT_B(TaskFuncParams task);
void MP_MT_CalcSplineRow1LUT_C(TaskFuncParams task);
void MP_MT_CalcSplineRow3LUT_A(TaskFuncParams task);
