#include "engine/imaging/mp_player.h"

#include <algorithm>
#include <cstdlib>

#include "engine/imaging/mp_convert.h"
#include "engine/imaging/mp_resize.h"
#include "engine/imaging/mp_imaging_internal.h"
#include "engine/mp_powtables.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

// A per-call record: the player may draw while engine work runs elsewhere.
struct FrameJob {
    int32_t sw = 0, sh = 0, ow = 0, oh = 0;
    const uint16_t* picture[2] = {nullptr, nullptr};
    const uint16_t* weight[2] = {nullptr, nullptr};
    const int16_t* correction[2] = {nullptr, nullptr};
    uint32_t* output = nullptr;
    int32_t a = 0, b = 0, mode = 0;
    int32_t backdrop[3] = {0, 0, 0};
};

inline int32_t effectiveWeight(const uint16_t* weight, const int16_t* correction, int64_t i)
{
    return std::max(0, int32_t(weight[i]) + 2 * int32_t(MP_WeightCorrectionLUT[int32_t(correction[i]) + 32768]));
}

inline uint32_t channel(int32_t v)
{
    return uint32_t(std::clamp(v, 0, 255));
}

void frameRows(TaskFuncParams t)
{
    const FrameJob& j = *MP_GetPtr<FrameJob>(t, 6);
    const int32_t a = j.a, b = j.b;
    const int32_t half = j.ow >> 1;
    for (int32_t row = MP_FirstRow(t); row < MP_EndRow(t); ++row) {
        const int64_t base = int64_t(int32_t(float(row) / float(j.oh) * float(j.sh))) * j.sw;
        uint32_t* out = j.output + int64_t(row) * j.ow;
        for (int32_t col = 0; col < j.ow; ++col) {
            const bool checker = j.mode == 0 || (j.mode == 2 && col < half);
            if (!checker && j.mode != 1 && j.mode != 2) continue;
            const int64_t i = base + int32_t(float(col) * float(j.sw) / float(j.ow));
            const uint16_t* pa = j.picture[0] + i * 3;
            const uint16_t* pb = j.picture[1] + i * 3;
            const int32_t wA = effectiveWeight(j.weight[0], j.correction[0], i);
            const int32_t wB = effectiveWeight(j.weight[1], j.correction[1], i);
            const int32_t w = int32_t((int64_t(256 - a) * wA + int64_t(a) * wB) >> 16);
            int32_t c[3];
            const bool light = ((col & 8) == (row & 8));
            for (int k = 0; k < 3; ++k) {
                const int32_t F = (int32_t(pa[k]) * (256 - a) + int32_t(pb[k]) * a) >> 8;
                if (checker) {
                    const int32_t back = light ? j.backdrop[k] : j.backdrop[k] >> 1;
                    const int64_t o = (int64_t(w) * F + int64_t(256 - w) * back) >> 8;
                    c[k] = int32_t((int64_t(256 - b) * F + int64_t(b) * o) >> 16);
                } else {
                    const int64_t kk = (3 * int64_t(w)) >> 1;
                    c[k] = int32_t(std::min<int64_t>(255, (int64_t(256 - b) * F + b * ((F * kk) >> 8)) >> 16));
                }
            }
            // Weights raised by the correction can push a channel out of
            // 0..255: keep it from spilling into its neighbours.
            out[col] = 0xFF000000u | (channel(c[0]) << 16) | (channel(c[1]) << 8) | channel(c[2]);
        }
    }
}

constexpr uint16_t kStripGrey = 11776;

}  // namespace

int32_t MP_MT_RenderSequenceFrame(int32_t sourceWidth, int32_t sourceHeight, const uint16_t* pictureA,
                                  const uint16_t* weightA, const int16_t* correctionA, const uint16_t* pictureB,
                                  const uint16_t* weightB, const int16_t* correctionB, int32_t outputWidth,
                                  int32_t outputHeight, uint32_t* output, float fade, float weightStrength,
                                  int32_t mode, int32_t continuousFade)
{
    if (!pictureA || !weightA || !correctionA || !pictureB || !weightB || !correctionB || !output)
        return MP_ZEROPOINTER;
    if (sourceWidth < 1 || sourceHeight < 1 || outputWidth < 1 || outputHeight < 1) return MP_SUCCESS;
    FrameJob job;
    job.sw = sourceWidth;
    job.sh = sourceHeight;
    job.ow = outputWidth;
    job.oh = outputHeight;
    job.picture[0] = pictureA;
    job.picture[1] = pictureB;
    job.weight[0] = weightA;
    job.weight[1] = weightB;
    job.correction[0] = correctionA;
    job.correction[1] = correctionB;
    job.output = output;
    job.a = continuousFade == 1 ? int32_t(fade * 256.0f) : (fade < 0.5f ? 0 : 256);
    job.b = int32_t(weightStrength * 255.0f);
    job.mode = mode;
    const uint32_t bg = MP_UI_GetBackgroundColor();
    job.backdrop[0] = int32_t((bg >> 16) & 0xFE) * 256;
    job.backdrop[1] = int32_t((bg >> 8) & 0xFE) * 256;
    job.backdrop[2] = int32_t(bg & 0xFE) * 256;

    mp_imaging::RunJobBands(frameRows, &job, 0, outputHeight, std::max(1, MP_UI_GetThreadCount()));
    return MP_SUCCESS;
}

int32_t MP_RenderSequenceTimeline(int32_t sourceWidth, int32_t sourceHeight, int32_t stripWidth, int32_t stripHeight,
                                  int32_t frameCount, const uint16_t* const* frames, uint32_t* output,
                                  int32_t interpolate)
{
    if (!output || (frameCount > 0 && !frames)) return MP_ZEROPOINTER;
    if (sourceWidth < 1 || sourceHeight < 1 || stripWidth < 1 || stripHeight < 1) return MP_INVALIDPARAMETER;
    const int32_t tw = int32_t(float(stripHeight) * float(sourceWidth) / float(sourceHeight));
    if (tw < 1) return MP_INVALIDPARAMETER;

    const int64_t stripSamples = int64_t(stripWidth) * stripHeight * 3;
    const int64_t tileSamples = int64_t(tw) * stripHeight * 3;
    auto* strip = static_cast<uint16_t*>(std::malloc(size_t(stripSamples) * sizeof(uint16_t)));
    auto* tile0 = static_cast<uint16_t*>(std::malloc(size_t(tileSamples) * sizeof(uint16_t)));
    auto* tile1 = static_cast<uint16_t*>(std::malloc(size_t(tileSamples) * sizeof(uint16_t)));
    if (!strip || !tile0 || !tile1) {
        std::free(strip);
        std::free(tile0);
        std::free(tile1);
        return MP_OUTOFMEMORY;
    }
    std::fill_n(strip, stripSamples, kStripGrey);

    const float sw = float(sourceWidth), sh = float(sourceHeight);
    auto scale = [&](const uint16_t* frame, uint16_t* tile) {
        MP_ResizeRGB48(float(tw), float(stripHeight), float(tw), sw, sh, 0.0f, 0.0f, sw, sh, frame, tile);
    };
    const int32_t n = std::max(1, stripWidth / tw);
    for (int32_t j = 0; j < n && frameCount > 0; ++j) {
        const int32_t xj = int32_t(float(j) / float(std::max(1, n - 1)) * float(stripWidth - tw));
        if (!interpolate) {
            const int32_t f = std::min(int32_t(float(xj) * float(frameCount) / float(stripWidth)), frameCount - 1);
            if (!frames[f]) continue;
            scale(frames[f], tile0);
        } else {
            const int32_t m = frameCount - 1 >= 2 ? frameCount - 1 : 1;
            const float p = float(m) * float(xj) / float(stripWidth);
            const int32_t f0 = std::min(int32_t(p), frameCount - 1);
            const int32_t f1 = std::min(int32_t(p) + 1, frameCount - 1);
            if (!frames[f0] || !frames[f1]) continue;
            scale(frames[f0], tile0);
            scale(frames[f1], tile1);
            const uint32_t tt = uint32_t(int32_t((p - float(f0)) * 256.0f));
            for (int64_t i = 0; i < tileSamples; ++i)
                tile0[i] = uint16_t((uint32_t(tile1[i]) * tt + uint32_t(tile0[i]) * (256 - tt)) >> 8);
        }
        for (int32_t y = 0; y < stripHeight; ++y) {
            const uint16_t* src = tile0 + int64_t(y) * tw * 3;
            uint16_t* dst = strip + int64_t(y) * stripWidth * 3;
            for (int32_t x = 0; x < tw; ++x) {
                const int32_t c = xj + x;
                if (c < 0 || c >= stripWidth) continue;
                std::copy_n(src + x * 3, 3, dst + c * 3);
            }
        }
    }

    // Sprocket border along the top and bottom, holes in rows 3..5.
    for (int32_t y = 0; y < 7; ++y) {
        for (int32_t row : {y, stripHeight - 1 - y}) {
            if (row < 0 || row >= stripHeight) continue;
            uint16_t* dst = strip + int64_t(row) * stripWidth * 3;
            for (int32_t x = 0; x < stripWidth; ++x) {
                const int32_t xm = x % 8;
                if (y >= 3 && y <= 5 && xm >= 2 && xm <= 5) continue;
                std::fill_n(dst + x * 3, 3, kStripGrey);
            }
        }
    }

    MP_ConvertRGB48ToARGB32(stripWidth, stripHeight, strip, output);
    std::free(strip);
    std::free(tile0);
    std::free(tile1);
    return MP_SUCCESS;
}
