#pragma once
// Tables of the colour module. A 16-bit RGB pixel falls into one of
// 128 x 128 x 128 cells (7 bits per channel); the HSV table holds each cell's
// hue, saturation and value, the RGB table each cell's selection weight for
// the selection built last, and the value table (the first 65536 entries of
// MP_LUT_A) a weight by brightness.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/mp_taskpool.h"

struct MP_CMParams;

// Index (r << 14) | (g << 7) | b of the 7-bit channels; three 16-bit values
// per cell: hue, saturation, value, each x 65535.
constexpr int32_t MP_CM_HSV_CELLS = 128 * 128 * 128;
extern uint16_t MP_CM_HSVTable[MP_CM_HSV_CELLS * 3];
// Selection weight x 65535 of every cell; rewritten whole by each build.
extern uint16_t MP_CM_RGBTable[MP_CM_HSV_CELLS];

constexpr float MP_CM_UNIT = 1.5259022e-5f;  // 1 / 65535 in single precision

inline int32_t MP_CM_CellIndex(const uint16_t* px)
{
    return int32_t(((uint32_t(px[0]) & 0xFE00u) << 5) + ((uint32_t(px[1]) >> 2) & 0x3F80u) + (uint32_t(px[2]) >> 9));
}

// Hue, saturation and value of a colour with channels 0..1, in single
// precision; grey gets hue 0 and saturation 0. Every colour-module step uses
// this one sequence so that tables and direct conversions agree.
inline void MP_CM_RGBtoHSV(float r, float g, float b, float* h, float* s, float* v)
{
    float K = 0.0f;
    if (b > g) {
        std::swap(g, b);
        K = -1.0f;
    }
    if (g > r) {
        std::swap(r, g);
        K = -0.33333334f - K;
    }
    const float chroma = r - std::min(g, b);
    *h = float(std::fabs(double(K + (g - b) / (6.0f * chroma + 1e-20f))));
    *s = chroma / (r + 1e-20f);
    *v = r;
}

namespace mp_colormodule {

// The unit's job record (word 6 of every task). One colour-module operation
// runs at a time; each dispatcher sets what its workers read.
struct MP_JobContext {
    // Selection of the table builders.
    float hueMin = 0.0f;
    float hueMax = 0.0f;
    float satMin = 0.0f;
    float satMax = 0.0f;
    float value = 0.0f;
    float softness = 0.0f;
    int32_t inverted = 0;
    // Layer pass.
    float hueShift = 0.0f;
    float satShift = 0.0f;
    float valShift = 0.0f;
    float satContrast = 1.0f;
    float valContrast = 1.0f;
    int32_t first = 1;
    const MP_CMParams* params = nullptr;
    // Mask builders.
    int32_t width = 0;
    int32_t height = 0;
    const uint16_t* src = nullptr;
    uint16_t* dst = nullptr;
    float valMin = 0.0f;
    float valMax = 0.0f;
};

extern MP_JobContext MP_CMJob;

// Template with word 6 = the unit's job record.
TaskFuncParams MakeTemplate();

}  // namespace mp_colormodule

// Fills the HSV table on the calling thread (engine start-up calls it once).
void MP_CM_InitHSVTable();

// Value table: entry i is 1 - t^4 with t = (value - i/65535) / max(0.001,
// value) below the value, 1 from the value up. Every engine thread gets a
// range of entries.
void MP_CM_CreateValueLUT(float value);

// RGB table of a selection: full weight (times the value table) inside the
// hue and saturation ranges, falling off squared over a soft band of
// softness / 2 in saturation and softness / 4 pi in hue. hueMin > hueMax
// is a range through red. `value` is only recorded: build the value table
// for it first.
void MP_CM_CreateRGBTable(float hueMin, float hueMax, float satMin, float satMax, float value, float softness,
                          int32_t inverted);

// Weight 0..1 of one colour (channels 0..1) under a selection; with `trace`
// the ranges and the colour are printed.
float MP_CM_CalcSelectionWeight(float r, float g, float b, float hueMin, float hueMax, float satMin, float satMax,
                                float value, float softness, int32_t inverted, int32_t trace);

// Table workers: entries (value table) or red planes (RGB table) from word 1.
void MP_MT_CreateValueLUT(TaskFuncParams task);
void MP_MT_CreateRGBTable(TaskFuncParams task);
