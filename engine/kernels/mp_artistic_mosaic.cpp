// Photo and theme mosaics: a tile library (cut from the picture itself or
// from a theme texture of 6 x 6 pictures), a best-match search per block and
// the chosen tile recoloured to the block's mean colour.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/imaging/mp_resize.h"
#include "engine/kernels/mp_artistic_texture.h"
#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr float kGammas[5] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
constexpr int32_t kThemeTiles = MP_THEME_MOSAIC_CELLS * MP_THEME_MOSAIC_CELLS * 5;

// Values of the running mosaic (MP_ArtisticJob.own).
struct MosaicJob {
    const uint16_t* library = nullptr;
    uint16_t* picture = nullptr;  // E, the tile rows are drawn into it
    int32_t tw = 5;
    int32_t th = 5;
    int32_t tileSamples = 75;
    int32_t count = 0;
    float mix = 0.5f;
};
MosaicJob g_mosaic;

// The five gamma curves as tables: the same values powf gives, looked up.
struct GammaTables {
    uint16_t v[5][65536];
    GammaTables()
    {
        for (int g = 0; g < 5; ++g)
            for (int32_t i = 0; i < 65536; ++i)
                v[g][i] = uint16_t(int32_t(std::pow(float(i) * MP_SAMPLE_UNIT, kGammas[g]) * 65535.0f));
    }
};
const GammaTables& gammaTables()
{
    static const GammaTables* tables = new GammaTables();
    return *tables;
}

inline uint16_t gammaSample(uint16_t v, float g) { return uint16_t(int32_t(std::pow(float(v) * MP_SAMPLE_UNIT, g) * 65535.0f)); }

// Copies a w x h picture through `curve`, optionally turned.
template <typename Curve>
void turnedCopy(int32_t w, int32_t h, const uint16_t* src, uint16_t* dst, bool flipV, bool flipH, Curve&& curve)
{
    for (int32_t y = 0; y < h; ++y) {
        const uint16_t* s = src + size_t(y) * size_t(w) * 3;
        uint16_t* d = dst + size_t(flipV ? h - 1 - y : y) * size_t(w) * 3;
        for (int32_t x = 0; x < w; ++x) {
            uint16_t* o = d + size_t(flipH ? w - 1 - x : x) * 3;
            o[0] = curve(s[0]);
            o[1] = curve(s[1]);
            o[2] = curve(s[2]);
            s += 3;
        }
    }
}

// Sum of |s[i] - t[i]| over n samples.
inline int64_t absDiffSum(const uint16_t* s, const uint16_t* t, int32_t n)
{
    int64_t sum = 0;
    int32_t i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    while (i + 8 <= n) {
        // Each lane gains at most 2 x 65535 a step: flush long before it wraps.
        const int32_t stop = std::min(n, i + 8 * 16384);
        __m128i acc = zero;
        for (; i + 8 <= stop; i += 8) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
            const __m128i d = _mm_or_si128(_mm_subs_epu16(a, b), _mm_subs_epu16(b, a));
            acc = _mm_add_epi32(acc, _mm_unpacklo_epi16(d, zero));
            acc = _mm_add_epi32(acc, _mm_unpackhi_epi16(d, zero));
        }
        alignas(16) uint32_t lanes[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), acc);
        sum += int64_t(lanes[0]) + lanes[1] + lanes[2] + lanes[3];
    }
#endif
    for (; i < n; ++i) sum += std::abs(int32_t(s[i]) - int32_t(t[i]));
    return sum;
}

struct Allocations {
    uint16_t* picture = nullptr;
    uint16_t* library = nullptr;
    uint16_t* temp = nullptr;
    uint16_t* cell = nullptr;
    ~Allocations()
    {
        std::free(picture);
        std::free(library);
        std::free(temp);
        std::free(cell);
    }
};

uint16_t* allocSamples(size_t samples) { return static_cast<uint16_t*>(std::malloc(std::max<size_t>(samples, 1) * 2)); }

int32_t tileSize(int32_t side, float f) { return std::max(5, int32_t(std::min(float(side) * f, 1.0e9f))); }

// Tile rows in waves of T tasks, the finishing against src, the free.
int32_t drawAndFinish(int32_t width, int32_t height, uint16_t* dst, MP_FrameCall& call, Allocations& a,
                      int32_t count, int32_t tw, int32_t th, float mix)
{
    g_mosaic.library = a.library;
    g_mosaic.picture = a.picture;
    g_mosaic.tw = tw;
    g_mosaic.th = th;
    g_mosaic.tileSamples = tw * th * 3;
    g_mosaic.count = count;
    g_mosaic.mix = mix;
    MP_ArtisticJob.own = &g_mosaic;

    const int32_t T = call.threads;
    int32_t pending = 0;
    for (int32_t y0 = 0; y0 < height; y0 += th) {
        TaskFuncParams t = call.tmpl;
        MP_SetRows(t, y0, std::min(y0 + th, height));
        MP_AddTask(MP_MT_MosaicTileRow, &t);
        if (++pending == T) {
            MP_WaitAll();
            pending = 0;
            MP_ReportKernelProgress(float(y0) / float(height));
        }
    }
    if (pending > 0) MP_WaitAll();

    // Tile rows that got no task after an abort hold no picture.
    if (MP_UI_GetAbort()) return MP_SUCCESS;
    if (call.effect) {
        MP_ArtisticJob.effect = a.picture;
        MP_ArtisticJob.geometryRow = 4;
        RowPasses(MP_MT_FinishLayerPass, call.tmpl, height, Progress::Never);
        MP_ArtisticJob.effect = nullptr;
    } else {
        std::memcpy(dst, a.picture, size_t(width) * size_t(height) * 6);
    }
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}

}  // namespace

void MP_CopyRGB48Gamma(int32_t w, int32_t h, const uint16_t* src, uint16_t* dst, float g)
{
    turnedCopy(w, h, src, dst, false, false, [g](uint16_t v) { return gammaSample(v, g); });
}

void MP_CopyRGB48GammaFlipV(int32_t w, int32_t h, const uint16_t* src, uint16_t* dst, float g)
{
    turnedCopy(w, h, src, dst, true, false, [g](uint16_t v) { return gammaSample(v, g); });
}

void MP_CopyRGB48GammaFlipH(int32_t w, int32_t h, const uint16_t* src, uint16_t* dst, float g)
{
    turnedCopy(w, h, src, dst, false, true, [g](uint16_t v) { return gammaSample(v, g); });
}

void MP_CopyRGB48GammaRot180(int32_t w, int32_t h, const uint16_t* src, uint16_t* dst, float g)
{
    turnedCopy(w, h, src, dst, true, true, [g](uint16_t v) { return gammaSample(v, g); });
}

int32_t MP_BuildMosaicTiles(int32_t count, int32_t tw, int32_t th, int32_t W, int32_t H, float x0, float y0,
                            float x1, float y1, int32_t tileSamples, const uint16_t* src, uint16_t* temp,
                            uint16_t* library, bool flips)
{
    MP_ResizeRGB48(float(tw), float(th), float(tw), float(W), float(H), x0 * float(W), y0 * float(H),
                   x1 * float(W), y1 * float(H), src, temp);
    const GammaTables& tables = gammaTables();
    for (int g = 0; g < 5; ++g) {
        const uint16_t* lut = tables.v[g];
        auto curve = [lut](uint16_t v) { return lut[v]; };
        turnedCopy(tw, th, temp, library + size_t(count++) * size_t(tileSamples), false, false, curve);
        if (!flips) continue;
        turnedCopy(tw, th, temp, library + size_t(count++) * size_t(tileSamples), true, false, curve);
        turnedCopy(tw, th, temp, library + size_t(count++) * size_t(tileSamples), false, true, curve);
        turnedCopy(tw, th, temp, library + size_t(count++) * size_t(tileSamples), true, true, curve);
    }
    return count;
}

void MP_MT_MosaicTileRow(TaskFuncParams task)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const MosaicJob& m = *static_cast<const MosaicJob*>(job.own);
    const int64_t W = job.width;
    const int32_t y0 = MP_FirstRow(task);
    const int32_t y1 = std::min(MP_EndRow(task), job.height);
    if (y1 <= y0) return;
    const int32_t rows = y1 - y0;
    const float mix = m.mix;
    for (int32_t x0 = 0; x0 < job.width; x0 += m.tw) {
        const int32_t cols = std::min(x0 + m.tw, job.width) - x0;

        // Best tile by the sum of absolute differences; a tile drops out as
        // soon as its running error reaches the best one.
        int64_t best = 0x7FFFFFFF;
        int32_t chosen = 0;
        for (int32_t k = 0; k < m.count; ++k) {
            const uint16_t* tile = m.library + size_t(k) * size_t(m.tileSamples);
            int64_t e = 0;
            bool dropped = false;
            for (int32_t ty = 0; ty < rows; ++ty) {
                const uint16_t* s = job.source + ((y0 + ty) * W + x0) * 3;
                const uint16_t* t = tile + size_t(ty) * size_t(m.tw) * 3;
                e += absDiffSum(s, t, cols * 3) >> 8;
                if (e >= best) {
                    dropped = true;
                    break;
                }
            }
            if (!dropped) {
                best = e;
                chosen = k;
            }
        }

        int64_t sum[3] = {0, 0, 0};
        for (int32_t ty = 0; ty < rows; ++ty) {
            const uint16_t* s = job.source + ((y0 + ty) * W + x0) * 3;
            for (int32_t i = 0; i < cols; ++i, s += 3) {
                sum[0] += s[0];
                sum[1] += s[1];
                sum[2] += s[2];
            }
        }
        const int64_t n = std::max<int64_t>(1, int64_t(rows) * cols);
        const int32_t mean[3] = {int32_t(sum[0] / n), int32_t(sum[1] / n), int32_t(sum[2] / n)};
        const float mb = (float(mean[0] + mean[1] + mean[2]) / 3.0f) * MP_SAMPLE_UNIT;
        const float k = 1.0f / std::max(mb, 0.001f);

        const uint16_t* tile = m.library + size_t(chosen) * size_t(m.tileSamples);
        for (int32_t ty = 0; ty < rows; ++ty) {
            const uint16_t* t = tile + size_t(ty) * size_t(m.tw) * 3;
            uint16_t* e = m.picture + ((y0 + ty) * W + x0) * 3;
            for (int32_t i = 0; i < cols; ++i, t += 3, e += 3) {
                const float l = (float(int32_t(t[0]) + t[1] + t[2]) / 3.0f) * MP_SAMPLE_UNIT;
                for (int c = 0; c < 3; ++c) {
                    const float v = std::min(65535.0f, float(mean[c]) * l * k);
                    const float o = float(t[c]) * (1.0f - mix) + v * mix;
                    e[c] = uint16_t(std::clamp(o, 0.0f, 65535.0f));
                }
            }
        }
    }
}

int32_t MP_calcPixelFotoMosaik(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float f = (1.0f - params->p[0][0]) * 0.022f + 0.008f;
    const int32_t n = std::clamp(int32_t(std::clamp((params->p[1][0] + 0.001f) * 9.0f + 1.0f, 1.0f, 10.0f)), 1, 10);
    const float mix = params->p[2][0];
    const int32_t tw = tileSize(width, f), th = tileSize(height, f);
    const size_t tileSamples = size_t(tw) * size_t(th) * 3;

    Allocations a;
    a.picture = allocSamples(size_t(width) * size_t(height) * 3);
    a.library = allocSamples(tileSamples * MP_FOTO_MOSAIC_MAX_TILES);
    a.temp = allocSamples(tileSamples);
    if (!a.picture || !a.library || !a.temp || tileSamples > 0x7FFFFFFF) return MP_OUTOFMEMORY;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_ArtisticJob, width, height, src, dst, params, 4, call)) return MP_OUTOFMEMORY;

    int32_t count = 0;
    for (int32_t r = 0; r < n; ++r)
        for (int32_t c = 0; c < n; ++c)
            count = MP_BuildMosaicTiles(count, tw, th, width, height, float(c) / float(n), float(r) / float(n),
                                        float(c + 1) / float(n), float(r + 1) / float(n), int32_t(tileSamples), src,
                                        a.temp, a.library, true);
    return drawAndFinish(width, height, dst, call, a, count, tw, th, mix);
}

int32_t MP_calcPixelThemeMosaik(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t slot = MP_ChooseTextureSlot(params->p[0][0], MP_THEME_MOSAIC_FIRST_SLOT,
                                              MP_THEME_MOSAIC_LAST_SLOT - MP_THEME_MOSAIC_FIRST_SLOT);
    const float f = (1.0f - params->p[1][0]) * 0.026f + 0.004f;
    const float mix = params->p[2][0];
    const int32_t tw = tileSize(width, f), th = tileSize(height, f);
    const size_t tileSamples = size_t(tw) * size_t(th) * 3;

    MP_SlotTexture tex;
    if (!MP_ReadTextureSlot(slot, MP_TEXEL_RGB16, &tex)) return -1;
    const int32_t cw = tex.width / MP_THEME_MOSAIC_CELLS, ch = tex.height / MP_THEME_MOSAIC_CELLS;
    if (cw < 1 || ch < 1) return -1;

    Allocations a;
    a.picture = allocSamples(size_t(width) * size_t(height) * 3);
    a.library = allocSamples(tileSamples * kThemeTiles);
    a.temp = allocSamples(tileSamples);
    a.cell = allocSamples(size_t(cw) * size_t(ch) * 3);
    if (!a.picture || !a.library || !a.temp || !a.cell || tileSamples > 0x7FFFFFFF) return MP_OUTOFMEMORY;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_ArtisticJob, width, height, src, dst, params, 4, call)) return MP_OUTOFMEMORY;

    const auto* texels = static_cast<const uint16_t*>(tex.data);
    int32_t count = 0;
    for (int32_t i = 0; i < MP_THEME_MOSAIC_CELLS; ++i)
        for (int32_t j = 0; j < MP_THEME_MOSAIC_CELLS; ++j) {
            for (int32_t y = 0; y < ch; ++y)
                std::memcpy(a.cell + size_t(y) * size_t(cw) * 3,
                            texels + (size_t(i) * size_t(ch) + size_t(y)) * size_t(tex.width) * 3 + size_t(j) * size_t(cw) * 3,
                            size_t(cw) * 6);
            MP_ResizeRGB48(float(tw), float(th), float(tw), float(cw), float(ch), 0.0f, 0.0f, float(cw), float(ch),
                           a.cell, a.temp);
            const GammaTables& tables = gammaTables();
            for (int g = 0; g < 5; ++g) {
                const uint16_t* lut = tables.v[g];
                turnedCopy(tw, th, a.temp, a.library + size_t(count++) * tileSamples, false, false,
                           [lut](uint16_t v) { return lut[v]; });
            }
        }
    return drawAndFinish(width, height, dst, call, a, count, tw, th, mix);
}
