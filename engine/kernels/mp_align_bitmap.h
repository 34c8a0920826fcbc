#pragma once
// Alignment bitmaps: every pixel of an RGB48 picture (rows packed) replaced by
// its brightness level 0 .. L-1 relative to the picture's own luminance
// percentiles (L = MP_align_mtb_size), so that exposures of one scene taken at
// different brightness can be compared directly. One byte per pixel, rows
// packed. Smoothing and agreement measures on such bitmaps.
//
// Operations with a group argument run their row bands as tasks of the engine
// task list with that number (0..63) and return when all of them finished; a
// negative group (or one beyond 63) works on the calling thread. Callers give
// each alignment worker its own group, so up to 64 operations run at once.
#include <cstdint>

#include "engine/mp_taskpool.h"

constexpr int32_t MP_ALIGN_GROUPS = 64;
constexpr int32_t MP_ALIGN_LUM_BINS = 16384;
// Percentile index -> level 0..1 (1/16383 in single precision).
constexpr float MP_ALIGN_LEVEL_SCALE = 6.103888e-5f;

// Arguments of the threaded step an operation on one group is running; its
// row tasks read them from here (word 6 of their TaskFuncParams).
struct MP_AlignGroupRecord {
    int32_t width = 0;
    int32_t height = 0;
    const void* source = nullptr;
    void* destination = nullptr;
    const uint8_t* levelTable = nullptr;
    int32_t weights[3] = {0, 0, 0};
    // Shift of the translation search.
    int32_t dx = 0;
    int32_t dy = 0;
    // Source positions of the frame corners top-left, top-right,
    // bottom-left, bottom-right (x, y pairs), and the sampling mode.
    float corners[8] = {};
    int32_t mode = 0;
    // Zoom column table (4 words per column) or null.
    const uint32_t* columnTable = nullptr;
    int32_t radius = 0;
};

// One record and one row-task template per task group.
extern MP_AlignGroupRecord MP_AlignGroupJob[MP_ALIGN_GROUPS];
extern TaskFuncParams MP_AlignGroupTask[MP_ALIGN_GROUPS];

// True when `group` names a task list (0..63).
inline bool MP_AlignGroupValid(int32_t group) { return group >= 0 && group < MP_ALIGN_GROUPS; }

// Runs `worker` over rows 0..height-1 with `record` in word 6: for a valid
// group in `threads` bands (band i ends at min(trunc(i * height / threads),
// height)) on the group's list, then waits; otherwise as one band on the
// calling thread. Empty bands are not queued.
void MP_AlignRunBands(int32_t group, MP_TaskFunc worker, MP_AlignGroupRecord* record, int32_t height,
                      int32_t threads);

// Integer luminance weights trunc(w * 16384) of the engine luminance weights.
void MP_AlignIntegerWeights(int32_t weights[3]);
// Luminance index 0..16383 of one RGB48 pixel.
inline int32_t MP_AlignLuminanceIndex(const uint16_t* px, const int32_t weights[3])
{
    return (int32_t(px[0]) * weights[0] + int32_t(px[1]) * weights[1] + int32_t(px[2]) * weights[2]) >> 16;
}

// Percentile indices of a 16384-bin histogram holding `count` entries, for
// ascending percents; each walk continues at the bin where the previous one
// stopped. A percentile no bin below 16383 reaches gets 16383.
void MP_AlignPercentiles(const uint32_t* histogram, int64_t count, const float* percents, int32_t n,
                         int32_t* indices);
// Level of a percentile index, and its table boundary trunc(level * 16383).
inline float MP_AlignIndexLevel(int32_t index) { return float(index) * MP_ALIGN_LEVEL_SCALE; }
inline int32_t MP_AlignLevelBoundary(float level) { return int32_t(level * 16383.0f); }
// Level table: entry i is the number of boundaries <= i (boundaries ascending).
void MP_AlignFillLevelTable(uint8_t* table, const int32_t* boundaries, int32_t n);

// bitmap byte = table[luminance index] for every pixel.
void MP_MT_AlignApplyLevelTable(int32_t group, const uint16_t* source, uint8_t* bitmap, int32_t w, int32_t h,
                                const uint8_t* table, const int32_t weights[3]);

// Builds the bitmap for the current MP_align_mtb_size (2, 6, else 4 levels) and
// reports the low, middle and high levels (0..1) through the pointers that are
// not null.
void MP_AlignBuildBitmap(int32_t group, const uint16_t* source, uint8_t* bitmap, int32_t w, int32_t h,
                         float* low, float* middle, float* high);
void MP_AlignBuildBitmap2(int32_t group, const uint16_t* source, uint8_t* bitmap, int32_t w, int32_t h,
                          float* low, float* middle, float* high);
void MP_AlignBuildBitmap4(int32_t group, const uint16_t* source, uint8_t* bitmap, int32_t w, int32_t h,
                          float* low, float* middle, float* high);
void MP_AlignBuildBitmap6(int32_t group, const uint16_t* source, uint8_t* bitmap, int32_t w, int32_t h,
                          float* low, float* middle, float* high);

// In-place box smoothing over a 2r x 2r window (columns x-r+1..x+r, rows
// y-r+1..y+r, clamped), through `temp` (w x h bytes). A bitmap one pixel wide
// is left as it is. MP_AlignDownsampleBitmap is the same operation.
void MP_AlignSmoothBitmap(int32_t group, int32_t r, int32_t w, int32_t h, uint8_t* bitmap, uint8_t* temp);
void MP_AlignDownsampleBitmap(int32_t group, int32_t r, int32_t w, int32_t h, uint8_t* bitmap, uint8_t* temp);
// The r = 2 path for bitmaps of at least 5 x 5, and the general path.
void MP_MT_AlignSmoothBitmap4x4(int32_t group, int32_t w, int32_t h, uint8_t* bitmap, uint8_t* temp);
void MP_AlignSmoothBitmapBox(int32_t r, int32_t w, int32_t h, uint8_t* bitmap, uint8_t* temp);

// Fraction of equal bytes at every fourth column of every fourth row (0 for a
// missing bitmap). MP_AlignBitmapError is the same operation.
float MP_AlignBitmapMatch(const uint8_t* a, const uint8_t* b, int32_t w, int32_t h);
float MP_AlignBitmapError(const uint8_t* a, const uint8_t* b, int32_t w, int32_t h);
// Fraction of equal bytes over every pixel (0 for a missing bitmap).
float MP_AlignBitmapMatchAll(const uint8_t* a, const uint8_t* b, int32_t w, int32_t h);
// Builds bitmap `b` of the picture, smooths it (r = 2, `temp`), and returns
// MP_AlignBitmapMatchAll(a, b).
float MP_AlignCompareBitmaps(int32_t group, const uint8_t* a, uint8_t* temp, uint8_t* b, const uint16_t* picture,
                             int32_t w, int32_t h);
// Fractions of pixels where a(x, y) equals b(x, y) (straight) and
// b(w-1-x, h-1-y) (turned by 180 degrees). Uses the default task list: one
// call at a time. `straight` may be null.
void MP_MT_CompareBitmapsTurned(const uint8_t* a, const uint8_t* b, int32_t w, int32_t h, float* straight,
                                float* turned);
