#include "engine/superres/sr_split.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/mp_samplers.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_state.h"

namespace {

struct SplitJob {
    int32_t mask;
    int32_t divider;  // a|b: first column that keeps the result
};

SplitJob job;

bool inputUsable() { return SRimage && srcImage && SRwidth > 0 && SRheight > 0 && srcWidth > 0 && srcHeight > 0; }

inline uint16_t* resultPixel(int32_t x, int32_t y) { return SRimage + (size_t(y) * size_t(SRwidth) + size_t(x)) * 3; }

inline void drawDivider(uint16_t* p)
{
    for (int c = 0; c < 3; ++c) p[c] = uint16_t((p[c] >> 1) + 32767);
}

// Input sample for result column position u of result row y.
void inputSample(int32_t u, int32_t y, uint16_t* out)
{
    const float sx = float(u) / float(SRwidth) * float(srcWidth);
    const float sy = float(y) / float(SRheight) * float(srcHeight);
    if (job.mask & 8) {
        const MP_Color c = MP_getPixelBilinearFloatFast(sx, sy, srcWidth, srcHeight, srcImage);
        out[0] = uint16_t(c.r * 65535.0f);
        out[1] = uint16_t(c.g * 65535.0f);
        out[2] = uint16_t(c.b * 65535.0f);
        return;
    }
    const int32_t x = std::min(std::max(int32_t(sx), 0), srcWidth - 1);
    const int32_t yy = std::min(std::max(int32_t(sy), 0), srcHeight - 1);
    std::memcpy(out, srcImage + (size_t(yy) * size_t(srcWidth) + size_t(x)) * 3, 6);
}

void sideRows(TaskFuncParams t)
{
    const int32_t d = std::min(job.divider, SRwidth);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        for (int32_t x = 0; x < d; ++x) inputSample(x, y, resultPixel(x, y));
        for (int32_t x = std::max(d - 2, 0); x < d; ++x) drawDivider(resultPixel(x, y));
    }
}

void centreRows(TaskFuncParams t)
{
    const int32_t W = SRwidth;
    const int32_t a = int32_t(float(W) * 0.25f);
    const int32_t b = int32_t(float(W) * 0.75f);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        // The result's middle moves to the right edge, from the right so that
        // overlapping ranges copy correctly.
        for (int32_t x = b - 1; x >= a; --x) std::memcpy(resultPixel(W - b + x, y), resultPixel(x, y), 6);
        for (int32_t i = 0; i < b - a; ++i) inputSample(a + i, y, resultPixel(i, y));
        if (W > 0) drawDivider(resultPixel((a + b) / 2, y));
    }
}

void insetRows(TaskFuncParams t)
{
    const int32_t w = std::min(srcWidth, SRwidth);
    for (int32_t r = MP_FirstRow(t); r < MP_EndRow(t); ++r) {
        const int32_t y = SRheight - srcHeight + r;
        if (y < 0 || y >= SRheight) continue;
        std::memcpy(resultPixel(0, y), srcImage + size_t(r) * size_t(srcWidth) * 3, size_t(w) * 6);
        if (r == 0)
            for (int32_t x = 0; x < w; ++x) drawDivider(resultPixel(x, y));
        else if (srcWidth <= SRwidth)
            drawDivider(resultPixel(srcWidth - 1, y));
    }
}

void run(MP_TaskFunc worker, int32_t rows)
{
    TaskFuncParams t{};
    MP_RunRangeParts(worker, t, rows, MP_UI_GetThreadCount());
}

}  // namespace

void MP_SR_MT_SplitScreenAB(int32_t mask)
{
    if (!inputUsable()) return;
    job.mask = mask;
    job.divider = int32_t(float(SRwidth) * 0.5f);
    if (mask & 16) {
        const float time = float(MP_UI_GetFrameNr()) / std::max(0.001f, MP_UI_GetVideoFPS());
        job.divider = int32_t((std::sin(time * 1.5f / 6.2831855f) * 0.3f + 0.5f) * float(SRwidth));
    }
    run(sideRows, SRheight);
}

void MP_SR_MT_SplitScreenAA(int32_t mask)
{
    if (!inputUsable()) return;
    job.mask = mask;
    run(centreRows, SRheight);
}

void MP_SR_MT_SplitScreenInset(int32_t mask)
{
    if (!inputUsable()) return;
    job.mask = mask;
    run(insetRows, srcHeight);
}
