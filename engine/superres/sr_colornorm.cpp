#include "engine/superres/sr_colornorm.h"

#include <algorithm>
#include <atomic>

#include "engine/mp_log.h"
#include "engine/mp_progress.h"
#include "engine/mp_lookuptables.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_state.h"

namespace {

struct ColorNormJob {
    int32_t width, height, srcW, srcH;
    const uint16_t* reference;
    uint16_t* image;
};

ColorNormJob job;

// Rows a task takes at a time. The tasks share the picture through a row
// counter in place of fixed ranges: cores of one machine differ by a third,
// and a fixed range on a slow core held up the stage.
constexpr int32_t kRunRows = 16;
std::atomic<int32_t> nextRow{0};

void normalizeRange(int32_t first, int32_t end)
{
    const int32_t W = job.width;
    const int32_t srcW = job.srcW;
    const int32_t srcH = job.srcH;
    const uint16_t* ref = job.reference;
    const float stepY = float(srcH) / float(job.height);
    const float stepX = float(srcW) / float(W);
    for (int32_t y = first; y < end; ++y) {
        const float sy = float(y) * stepY;
        int32_t ya = int32_t(sy);
        if (ya >= srcH) ya = srcH - 1;
        int32_t yb = ya + 1;
        if (yb >= srcH) yb = srcH - 1;
        const int32_t fy = int32_t((sy - float(int32_t(sy))) * 16384.0f);
        const uint16_t* rowA = ref + size_t(ya) * size_t(srcW) * 3;
        const uint16_t* rowB = ref + size_t(yb) * size_t(srcW) * 3;
        uint16_t* out = job.image + size_t(y) * size_t(W) * 3;

        float sx = 0.0f;
        int32_t lastXa = -1;
        int32_t left[3] = {}, right[3] = {};
        for (int32_t x = 0; x < W; ++x, sx += stepX, out += 3) {
            int32_t xa = int32_t(sx);
            if (xa >= srcW) xa = srcW - 1;
            if (xa != lastXa) {
                // The vertical blend changes only when the reference column does.
                lastXa = xa;
                int32_t xb = xa + 1;
                if (xb >= srcW) xb = srcW - 1;
                for (int c = 0; c < 3; ++c) {
                    left[c] = ((16384 - fy) * rowA[xa * 3 + c] + fy * rowB[xa * 3 + c]) >> 14;
                    right[c] = ((16384 - fy) * rowA[xb * 3 + c] + fy * rowB[xb * 3 + c]) >> 14;
                }
            }
            const int32_t fx = int32_t((sx - float(int32_t(sx))) * 16384.0f);
            const float r = float(((16384 - fx) * left[0] + fx * right[0]) >> 14) / 65535.0f;
            const float g = float(((16384 - fx) * left[1] + fx * right[1]) >> 14) / 65535.0f;
            const float b = float(((16384 - fx) * left[2] + fx * right[2]) >> 14) / 65535.0f;
            const float inv = MP_InvSqrtLUT[int32_t((g * g + r * r + b * b) * 65535.0f)];
            const float ur = r * inv, ug = g * inv, ub = b * inv;
            float s = ur + ug + ub;
            if (s <= 0.0f) s = 0.001f;
            const float k = float(int32_t(out[0]) + out[1] + out[2]) / s;
            out[0] = uint16_t(std::min(ur * k, 65535.0f));
            out[1] = uint16_t(std::min(ug * k, 65535.0f));
            out[2] = uint16_t(std::min(ub * k, 65535.0f));
        }
    }
}

void normalizeRows(TaskFuncParams)
{
    for (int32_t y = nextRow.fetch_add(kRunRows, std::memory_order_relaxed); y < job.height;
         y = nextRow.fetch_add(kRunRows, std::memory_order_relaxed)) {
        if (MP_UI_GetAbort()) return;
        normalizeRange(y, std::min(job.height, y + kRunRows));
    }
}

}  // namespace

void MP_SR_MT_ColorNormalization(const uint16_t* reference, int32_t srcW, int32_t srcH, int32_t progressId,
                                 float progressBase, float progressStep)
{
    if (!reference || !SRimage || MP_UI_GetAbort()) return;
    const double start = MP_TimerStart();
    int32_t packs = MP_BandsPerThread * MP_UI_GetThreadCount();
    const int64_t pixels = int64_t(SRwidth) * SRheight;
    if (pixels > 8000000)
        packs *= 3;
    else if (pixels > 4000000)
        packs *= 2;
    job = ColorNormJob{SRwidth, SRheight, srcW, srcH, reference, SRimage};
    if (SRwidth > 0 && srcW > 0 && srcH > 0) {
        nextRow.store(0, std::memory_order_relaxed);
        const TaskFuncParams t{};
        for (int32_t i = 0; i < std::min(packs, SRheight); ++i) MP_AddTask(normalizeRows, &t);
        MP_WaitAll();
    }
    ReportProgress(progressId, progressBase + progressStep);
    const double ms = MP_TimerElapsedMs(start);
    SRStageTime[SR_STAGE_COLOR_NORMALIZATION] += ms;
    MP_Log("%11.4f ms Color normalization (Thr: %d, Packs: %d, %d/%d) \r\n", ms, packs, 1, SRwidth, SRheight);
}
