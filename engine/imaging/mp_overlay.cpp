#include "engine/imaging/mp_overlay.h"

#include <algorithm>

#include "engine/imaging/mp_imaging_internal.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"

namespace {

constexpr int32_t kHalo = 5;

// One record per call: the renderers run on the user interface's thread
// while engine work may use its own records elsewhere.
struct OverlayJob {
    int32_t width = 0, height = 0;
    int32_t destinationWidth = 0, textWidth = 0, textHeight = 0;
    int32_t xStart = 0, xEnd = 0;
    int32_t clipX0 = 0, clipY0 = 0;
    int32_t c0 = 0, c1 = 0;  // column range of the RGB24 operations
    uint16_t* destination = nullptr;
    const uint16_t* text = nullptr;
    const uint8_t* mask = nullptr;
    uint8_t* frame = nullptr;
};

inline int32_t clampi(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

void haloRows(TaskFuncParams t)
{
    const OverlayJob& j = *MP_GetPtr<OverlayJob>(t, 6);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const int32_t ty = y - j.clipY0;
        const int32_t r0 = std::max(0, ty - kHalo), r1 = std::min(ty + kHalo, j.textHeight - 1);
        for (int32_t x = j.xStart; x < j.xEnd; ++x) {
            const int32_t tx = x - j.clipX0;
            if (tx >= 0 && tx < j.textWidth && ty >= 0 && ty < j.textHeight &&
                j.text[(int64_t(ty) * j.textWidth + tx) * 3] != 0)
                continue;
            const int32_t q0 = std::max(0, tx - kHalo), q1 = std::min(tx + kHalo, j.textWidth - 1);
            if (q1 < q0 || r1 < r0) continue;
            const int32_t area = (q1 - q0 + 1) * (r1 - r0 + 1);
            int32_t count = 0;
            for (int32_t r = r0; r <= r1; ++r) {
                const uint16_t* row = j.text + int64_t(r) * j.textWidth * 3;
                for (int32_t q = q0; q <= q1; ++q) count += row[q * 3] != 0;
            }
            const uint32_t f = uint32_t(int32_t(256.0f * float(area - count) / float(area)));
            uint16_t* px = j.destination + (int64_t(y) * j.destinationWidth + x) * 3;
            for (int c = 0; c < 3; ++c) px[c] = uint16_t((uint32_t(px[c]) * f) >> 8);
        }
    }
}

int32_t rgb24BandCount(int32_t width, int32_t height)
{
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const int64_t pixels = int64_t(width) * height;
    if (threads > 8 && pixels < 2500000) return 8;
    if (threads > 16 && pixels < 10000000) return 16;
    if (threads > 32 && pixels < 20000000) return 32;
    return threads;
}

// Queues band k = 0..n-1 of [c0, c1) with the float quotient of the column split.
void runColumnBands(MP_TaskFunc fn, OverlayJob& job, int32_t c0, int32_t c1, int32_t n)
{
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &job);
    const float span = float(c1 - c0);
    for (int32_t k = 0; k < n; ++k) {
        const int32_t s = std::min(c0 + int32_t(float(k) * span / float(n)), c1);
        const int32_t e = std::min(c0 + int32_t(float(k + 1) * span / float(n)), c1);
        MP_SetRows(t, s, e);
        MP_SetPart(t, k, n);
        MP_AddTask(fn, &t);
    }
    MP_WaitAll();
}

void maskColumns(TaskFuncParams t)
{
    const OverlayJob& j = *MP_GetPtr<OverlayJob>(t, 6);
    const int32_t s = MP_FirstRow(t), e = MP_EndRow(t);
    if (e <= s) return;
    for (int32_t y = 0; y < j.height; ++y) {
        const uint8_t* mrow = j.mask + int64_t(y) * j.width * 3;
        if (mrow[0] != 255) continue;
        uint8_t* frow = j.frame + int64_t(y) * j.width * 3;
        for (int32_t x = s; x < e; ++x) {
            const int32_t a = (int32_t(mrow[x * 3]) * 224) >> 8;
            for (int c = 0; c < 3; ++c) frow[x * 3 + c] = uint8_t(std::min(frow[x * 3 + c] + a, 255));
        }
    }
}

// The shadow of a text pixel reaches its eight neighbours, so neighbouring
// column bands would both change the seam columns. Each band therefore owns
// a range of destination columns and gathers the shadows of every centre
// that reaches them; clamped subtraction gives the same result in any order,
// so the frame equals the sequential drawing.
void shadowColumns(TaskFuncParams t)
{
    const OverlayJob& j = *MP_GetPtr<OverlayJob>(t, 6);
    const int32_t s = MP_FirstRow(t), e = MP_EndRow(t);
    if (e <= s) return;
    // Centres: columns [cs, ce), rows [1, height - 1) with the row flag set.
    const int32_t cs = std::max(j.c0, 1), ce = std::min(j.c1, j.width - 1);
    auto centreRow = [&](int32_t r) {
        return r >= 1 && r < j.height - 1 && j.mask[int64_t(r) * j.width * 3] == 255;
    };
    for (int32_t y = 0; y < j.height; ++y) {
        const bool rows[3] = {centreRow(y - 1), centreRow(y), centreRow(y + 1)};
        if (!rows[0] && !rows[1] && !rows[2]) continue;
        uint8_t* frow = j.frame + int64_t(y) * j.width * 3;
        for (int32_t x = s; x < e; ++x) {
            int32_t total = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                if (!rows[dy + 1]) continue;
                const uint8_t* mrow = j.mask + int64_t(y + dy) * j.width * 3;
                for (int dx = -1; dx <= 1; ++dx) {
                    const int32_t xc = x + dx;
                    if (xc >= cs && xc < ce) total += mrow[xc * 3] >> 1;
                }
            }
            if (total == 0) continue;
            for (int c = 0; c < 3; ++c) frow[x * 3 + c] = uint8_t(std::max(frow[x * 3 + c] - total, 0));
        }
    }
}

OverlayJob textMaskJob(int32_t width, int32_t height, int32_t firstColumn, int32_t endColumn, const uint8_t* mask,
                       uint8_t* frame)
{
    OverlayJob job;
    job.width = width;
    job.height = height;
    job.mask = mask;
    job.frame = frame;
    job.c0 = clampi(firstColumn, 0, width);
    job.c1 = clampi(endColumn, 0, width);
    return job;
}

}  // namespace

void MP_MT_PaintTextShadows(uint16_t* destination, const uint16_t* text, int32_t destinationWidth,
                            int32_t textWidth, int32_t textHeight, int32_t textX0, int32_t textX1,
                            int32_t textY0, int32_t textY1, int32_t clipX0, int32_t clipX1, int32_t clipY0,
                            int32_t clipY1)
{
    if (!destination || !text || destinationWidth < 1 || textWidth < 1 || textHeight < 1) return;
    OverlayJob job;
    job.destination = destination;
    job.text = text;
    job.destinationWidth = destinationWidth;
    job.textWidth = textWidth;
    job.textHeight = textHeight;
    job.clipX0 = clipX0;
    job.clipY0 = clipY0;
    job.xStart = clampi(textX0 - kHalo, clipX0, clipX1);
    job.xEnd = clampi(textX1 + kHalo, clipX0, clipX1);
    const int32_t yStart = clampi(textY0 - kHalo, clipY0, clipY1);
    const int32_t yEnd = clampi(textY1 + kHalo, clipY0, clipY1);
    if (yEnd <= yStart || job.xEnd <= job.xStart) return;

    mp_imaging::RunJobBands(haloRows, &job, yStart, yEnd, std::max(1, MP_UI_GetThreadCount()));
}

void MP_MT_DrawTextMaskRGB24(int32_t width, int32_t height, int32_t firstColumn, int32_t endColumn,
                             const uint8_t* mask, uint8_t* frame)
{
    if (!mask || !frame || width < 1 || height < 1) return;
    OverlayJob job = textMaskJob(width, height, firstColumn, endColumn, mask, frame);
    runColumnBands(maskColumns, job, job.c0, job.c1, rgb24BandCount(width, height));
}

void MP_MT_DrawTextShadowRGB24(int32_t width, int32_t height, int32_t firstColumn, int32_t endColumn,
                               const uint8_t* mask, uint8_t* frame)
{
    if (!mask || !frame || width < 1 || height < 1) return;
    OverlayJob job = textMaskJob(width, height, firstColumn, endColumn, mask, frame);
    // Destination columns reached by the centres [max(c0, 1), min(c1, width - 1)).
    const int32_t cs = std::max(job.c0, 1), ce = std::min(job.c1, width - 1);
    int32_t d0 = 0, d1 = 0;
    if (ce > cs) {
        d0 = cs - 1;
        d1 = std::min(ce + 1, width);
    }
    runColumnBands(shadowColumns, job, d0, d1, rgb24BandCount(width, height));
}
