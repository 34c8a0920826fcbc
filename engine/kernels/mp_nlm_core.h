#pragma once
// Non-local-means core shared by every HD kernel (RGB and luminance): the
// quality tables that turn the sliders into patch radius K, search radius L
// and filter width h; the similarity-weight and gradation tables; the float
// work copy of the source; the per-pixel RGB mean; and the pass drivers that
// split the work into table ranges, row bands and progress slices.
//
// The job record and both tables are single process-wide objects: one HD
// kernel runs at a time. Drivers write the job only between passes.
#include <atomic>
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// ---- Shared tables --------------------------------------------------------

constexpr int32_t MP_NLM_TABLE_SIZE = 65536;

// Similarity weights: entry i = exp(-(i / 65535)^2 / h^2). Other kernels
// refill this table for their own purposes; it is valid within one run only.
extern float g_SharedLUT[MP_NLM_TABLE_SIZE];
// Gradation of the kernel's spline row at i / 65535, clamped to 0..1.
extern float g_SplineLUT[MP_NLM_TABLE_SIZE];

// The single-precision value nearest 1/65535: a 16-bit sample times this is
// the sample as a float 0..1.
constexpr float MP_NLM_UNIT = 1.5259022e-5f;

// ---- Parameters -----------------------------------------------------------

// Parameter rows of the HD kernels.
constexpr int32_t MP_NLM_ROW_STRENGTH = 0;
constexpr int32_t MP_NLM_ROW_QUALITY = 1;
constexpr int32_t MP_NLM_ROW_SPLINE = 2;
constexpr int32_t MP_NLM_ROW_LAYER = 3;
constexpr int32_t MP_NLM_ROW_GEOMETRY = 4;

// Radius limits of the RGB workers. The patch weight square has side 41.
constexpr int32_t MP_NLM_RGB_MAX_K = 20;
constexpr int32_t MP_NLM_RGB_MAX_L = 50;
constexpr int32_t MP_NLM_PATCH_RADIUS = 20;
constexpr int32_t MP_NLM_PATCH_SIDE = 2 * MP_NLM_PATCH_RADIUS + 1;

// Filter width constant of the RGB de-noise kernels and the RGB HD sharpen.
constexpr float MP_NLM_RGB_FILTER_CONSTANT = 0.27f;

// Quality index q = (int)(quality x 9 + 0.1), kept inside 0..9 (NaN gives 0).
int32_t MP_NLMQualityIndex(float quality);
// The HD quality tables (q is clamped to 0..9): K 1,1,2,...,2 and L = q + 1.
int32_t MP_NLMKernelRadiusHD(int32_t q);
int32_t MP_NLMSearchRadiusHD(int32_t q);
// UHD: K = 2, L = q + 11.
int32_t MP_NLMKernelRadiusUHD(int32_t q);
int32_t MP_NLMSearchRadiusUHD(int32_t q);
// U2HD: L = (int)(quality x 49 + 1.001), clamped to 0..50 (NaN gives 0).
int32_t MP_NLMSearchRadiusU2HD(float quality);

// h = 1e-6 + c x strength^2 x previewScale x (1 - sqrt(1 - previewScale)),
// in single precision.
float MP_NLMFilterWidth(float c, float strength, float previewScale);

// Table index of a scaled patch distance: truncated, kept inside the table;
// NaN and anything above the table's end select the last entry.
inline int32_t MP_NLMWeightIndex(float d)
{
    if (!(d < 65535.0f)) return MP_NLM_TABLE_SIZE - 1;
    if (d < 0.0f) return 0;
    return int32_t(d);
}

// Gradation index of a luminance 0..1: (int)(lum x 65535) & 0xFFFF.
inline int32_t MP_NLMSplineIndex(float lum)
{
    const float v = lum * 65535.0f;
    if (!(v > -2147483520.0f && v < 2147483520.0f)) return MP_NLM_TABLE_SIZE - 1;
    return int32_t(v) & 0xFFFF;
}

// ---- Job record -----------------------------------------------------------

// The job record of the HD kernels, read by their tasks through word 6. The
// first five fields sit at the same places as in the other units' job
// records so that a row worker of one unit can serve another.
struct NLMJob {
    int32_t width = 0;
    int32_t height = 0;
    const uint16_t* src = nullptr;     // RGB48 source
    uint16_t* lumPlane = nullptr;      // Grey16 luminance plane
    const uint16_t* preSmoothed = nullptr;  // pre-smoothed RGB48 copy, or null

    uint16_t* dst = nullptr;           // RGB48 destination (or a result plane)
    float* work = nullptr;             // float work copy (3 or 4 floats a pixel)
    int32_t K = 0;                     // patch radius
    int32_t L = 0;                     // search radius
    float h = 0.0f;                    // filter width
    float a = 1.0f;                    // width of the Gaussian patch weights
    int32_t layertype = 0;             // layer method
    float layeropa = 1.0f;             // layer opacity 0..1
    float strength = 0.0f;             // boost of the super-resolution sharpen

    // Luminance kernels.
    int32_t splineRow = MP_NLM_ROW_SPLINE;
    uint16_t* result = nullptr;        // RGB48 result plane of the masked kernels
    uint16_t* mask = nullptr;          // Grey16 mask plane
    float maskGain = 0.0f;
    int32_t showWeight = 0;

    // Set by a task that could not allocate its own memory; the driver then
    // returns MP_OUTOFMEMORY instead of a partial picture.
    std::atomic<int32_t> failed{0};
};

extern NLMJob g_NLMJob;

// ---- Passes ---------------------------------------------------------------

// Fills g_SharedLUT with the similarity weights of width h and g_SplineLUT
// with the gradation spline of p[row] (x0, y0, ..., x5, y5), entries
// first..end-1. Disjoint ranges may run in parallel.
void MP_NLMFillTables(int32_t first, int32_t end, float h, const Params* params, int32_t row);

// Table task: entries first..end-1 (word 1), h from the job (word 6), the
// spline from row 2 of the Params (word 5).
void MP_MT_CalcNLMExpLUT(TaskFuncParams task);

// Conversion task: rows first..end-1 (word 1) of the job's src into its
// three-float work copy.
void MP_MT_RGB48ToFloat(TaskFuncParams task);

// Runs `function` over the 65536 table indices in min(16, thread count)
// ranges, then waits. `tmpl` carries words 0 and 2..6.
void MP_NLMRunTablePass(MP_TaskFunc function, TaskFuncParams tmpl);

// Runs `function` over rows 0..height-1 in `bands` bands (band k ends at
// (int)(k x height / bands) in single precision), then waits.
void MP_NLMRunBands(MP_TaskFunc function, TaskFuncParams tmpl, int32_t height, int32_t bands);

// The slice driver of the non-local-means pass: S = max(1, (int)(height / R))
// slices of thread-count bands, a wait after each slice and kernel progress
// after every slice when progressKey >= 5, else after slices 0, 4, 8, ...
void MP_NLMRunSlices(MP_TaskFunc function, TaskFuncParams tmpl, int32_t height, int32_t rowsPerSlice,
                     int32_t progressKey);

// ---- Per-pixel RGB mean ---------------------------------------------------

// What an RGB band worker keeps for the whole band: the job's values and the
// patch weights. Build it once per band with MP_NLMInitBand.
struct MP_NLMBand {
    int32_t width = 0;
    int32_t height = 0;
    int32_t K = 0;
    int32_t L = 0;
    const float* work = nullptr;
    float patch[MP_NLM_PATCH_SIDE * MP_NLM_PATCH_SIDE];  // w(dx, dy), centre at (20, 20)
    // The full diamond for interior pixels: offsets into the work copy and
    // weights pre-multiplied by 65535 / (sum of weights).
    int32_t cells = 0;
    int32_t cellOffset[(2 * MP_NLM_RGB_MAX_K + 1) * (2 * MP_NLM_RGB_MAX_K + 1)];
    float cellWeight[(2 * MP_NLM_RGB_MAX_K + 1) * (2 * MP_NLM_RGB_MAX_K + 1)];
};

// K is clamped to 0..20 and L to 0..50.
void MP_NLMInitBand(MP_NLMBand& band, const NLMJob& job);

// The non-local mean (per channel, 0..1) of pixel (x, y) of the work copy.
void MP_NLMMeanRGB(const MP_NLMBand& band, int32_t x, int32_t y, float nlm[3]);

// ---- RGB band worker -------------------------------------------------------

enum class MP_NLMEffect : int32_t {
    DeNoise,  // e = nlm
    Sharpen,  // e = 2 x c0 - nlm, clamped to 0..1 by the plain worker
};

// Rows first..end-1 (word 1) of the job's destination: the non-local mean of
// each pixel turned into the effect, mixed with the pixel by the gradation of
// its luminance, and for the blend worker passed through the layer method and
// the geometry mask of row 4 (Params in word 5, job in word 6).
void MP_NLMRowsRGB(TaskFuncParams task, MP_NLMEffect effect, bool blend);

// ---- Driver ---------------------------------------------------------------

// What distinguishes one RGB entry point from another.
struct MP_NLMRGBSetup {
    int32_t K;
    int32_t L;
    float h;
    int32_t rowsPerSlice;
    int32_t progressKey;
    MP_TaskFunc plainWorker;
    MP_TaskFunc blendWorker;
};

// The band driver of the RGB entry points: scratch buffer, geometry sets of
// row 4, table pass, conversion pass, worker choice and the sliced
// non-local-means pass. MP_SUCCESS (also after an abort) or MP_OUTOFMEMORY
// with the destination untouched.
int32_t MP_NLMRunRGB(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, Params* params,
                     const MP_NLMRGBSetup& setup);

// Layer method and opacity of row 3: (int)p[3][0] and p[3][1] x 0.01.
void MP_NLMLayerSettings(const Params* params, int32_t* layertype, float* layeropa);
