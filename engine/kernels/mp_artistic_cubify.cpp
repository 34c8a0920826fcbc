// Cube tiling: cube sprites in staggered rows, each in the mean colour of
// the picture under it and shaded by the sprite, mixed into the source by a
// curve over the pixel brightness.
#include <algorithm>
#include <cstring>

#include "engine/kernels/mp_artistic_texture.h"
#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_warp.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_params.h"

using namespace mp_colorunit;

namespace {

constexpr int32_t kBandRows = 64;
constexpr float kSpriteGain = 2.2888533e-5f;  // 1.5 / 65535

// Values of the running kernel (MP_ArtisticJob.own).
struct CubifyJob {
    const uint16_t* cubes = nullptr;  // E
};
CubifyJob g_cubify;

inline MP_Color cubeEffect(const MP_KernelJob& job, const uint16_t* s, int32_t x, int32_t y)
{
    const CubifyJob& cj = *static_cast<const CubifyJob*>(job.own);
    const uint16_t* e = cj.cubes + (int64_t(y) * job.width + x) * 3;
    const float sum = float(s[1]) + float(s[0]) + float(s[2]);
    const float w = MP_SharedFloatLUT[MP_WrapIndex(sum * 0.33333f)];
    const float k = 1.0f - w;
    return {std::min(1.0f, (float(e[0]) * w + k * float(s[0])) * MP_SAMPLE_UNIT),
            std::min(1.0f, (float(e[1]) * w + k * float(s[1])) * MP_SAMPLE_UNIT),
            std::min(1.0f, (float(e[2]) * w + k * float(s[2])) * MP_SAMPLE_UNIT)};
}

void cubifyRows(TaskFuncParams task)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        MP_StoreColor(d, cubeEffect(job, s, x, y));
    });
}

void cubifyRowsFinished(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color c0 = MP_SampleColor(s);
        const float a = MaskOpacity(p, x, y, job.width, job.height, 5);
        MP_StoreColor(d, a > 0.0f ? ApplyEffect(c0, cubeEffect(job, s, x, y), job.method, job.opacity, a) : c0);
    });
}

}  // namespace

int32_t MP_calcPixelCubify(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                           Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t s = std::clamp(int32_t(std::clamp(params->p[0][0] * 7.0f + 1.0f, 1.0f, 8.0f)), 1, 8);
    // The spacing slider stays in its range: larger cells would read past
    // the 50-pixel sprites.
    const int32_t c = int32_t(std::clamp(params->p[2][0], 0.0f, 1.0f) * 8.0f + 0.05f) + 2 * s + 1;
    const float m = params->p[1][0];

    MP_SlotTexture tex;
    if (!MP_ReadTextureSlot(MP_CUBE_TEXTURE_SLOT, MP_TEXEL_RGB16, &tex) || tex.width < MP_CUBE_TEXTURE_MIN_WIDTH ||
        tex.height < MP_CUBE_TEXTURE_MIN_HEIGHT)
        return -1;
    uint16_t* cubes = MP_ScratchOutput(width, height);
    if (cubes == nullptr) return -1;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_ArtisticJob, width, height, src, dst, params, 5, call)) return MP_OUTOFMEMORY;

    mp_filterunit::TableStep(MP_MT_FillWarpSplineLUT, call.tmpl, mp_filterunit::TableTasks::PerThread);
    std::memset(cubes, 0, size_t(width) * size_t(height) * 6);

    const auto* texels = static_cast<const uint16_t*>(tex.data);
    const int64_t TW = tex.width, W = width;
    const int32_t band = kBandRows * (s - 1);
    int parity = 0;
    for (int32_t y = -2 * c; y < height + 2 * c; y += 2 * c - s, parity ^= 1) {
        const int32_t ya = std::clamp(y - c, 0, height), yb = std::clamp(y + c, 0, height);
        for (int32_t x = (parity - 2) * c; x < (parity + 2) * c + width; x += 2 * c) {
            const int32_t xa = std::clamp(x - c, 0, width), xb = std::clamp(x + c, 0, width);
            int64_t sum[3] = {0, 0, 0};
            int64_t n = 0;
            for (int32_t v = ya; v < yb; ++v) {
                const uint16_t* t = texels + (int64_t(v - y + band + c) * TW + (xa - x + c)) * 3;
                const uint16_t* p = src + (v * W + xa) * 3;
                for (int32_t u = xa; u < xb; ++u, t += 3, p += 3) {
                    if (t[0] == 0) continue;
                    sum[0] += p[0];
                    sum[1] += p[1];
                    sum[2] += p[2];
                    ++n;
                }
            }
            float mean[3] = {0.0f, 0.0f, 0.0f};
            if (n > 0)
                for (int k = 0; k < 3; ++k) mean[k] = float(sum[k] / n);
            for (int32_t v = ya; v < yb; ++v) {
                const uint16_t* t = texels + (int64_t(v - y + band + c) * TW + (xa - x + c)) * 3;
                const uint16_t* p = src + (v * W + xa) * 3;
                uint16_t* e = cubes + (v * W + xa) * 3;
                for (int32_t u = xa; u < xb; ++u, t += 3, p += 3, e += 3) {
                    if (t[0] == 0) continue;
                    for (int k = 0; k < 3; ++k) {
                        const float o = (float(p[k]) * m + (1.0f - m) * mean[k]) * float(t[k]) * kSpriteGain;
                        e[k] = uint16_t(std::clamp(o, 0.0f, 65535.0f));
                    }
                }
            }
        }
    }

    g_cubify.cubes = cubes;
    MP_ArtisticJob.own = &g_cubify;
    RowPasses(call.effect ? cubifyRowsFinished : cubifyRows, call.tmpl, height, Progress::Mod8);
    return MP_SUCCESS;
}
