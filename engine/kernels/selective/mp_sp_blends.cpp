#include "engine/kernels/selective/mp_sp_blends.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/selective/mp_sp_maps.h"
#include "engine/mp_samplers.h"
#include "engine/mp_values.h"

using mp_selpaint::MP_JobContext;
using mp_selpaint::MP_SPJob;

namespace {

constexpr float kUnit = 1.5259022e-5f;

int32_t threads() { return std::max(1, MP_UI_GetThreadCount()); }

// Strengths above 1 count as 1: beyond 2 the Q14 products overflow 32 bits.
int32_t strengthQ14(float s)
{
    const float c = std::min(s, 1.0f);
    return c > 0.0f ? int32_t(c * 16384.0f) : 0;
}

// Supersampling patterns: half width of each row -N..N.
struct Pattern {
    int32_t N;
    int32_t half[5];
    int32_t samples;
    float step;
};
constexpr Pattern kPatterns[5] = {
    {0, {0}, 1, 0.0f},
    {1, {0, 1, 0}, 5, 1.0f / 3.0f},
    {1, {1, 1, 1}, 9, 1.0f / 3.0f},
    {2, {0, 1, 2, 1, 0}, 13, 0.2f},
    {2, {1, 2, 2, 2, 1}, 21, 0.2f},
};

float scaleFactor(float s)
{
    const float t = s + 1.0f;
    return t < 1.0f ? t * 0.9f + 0.1f : std::pow(2.0f * s + 1.0f, 2.0f);
}

inline uint16_t storeUnit(float v)
{
    if (!(v > 0.0f)) return 0;
    return uint16_t(int32_t(std::min(v, 1.0f) * 65535.0f));
}

inline uint32_t lutIndex(float v) { return uint32_t(int64_t(v * 65535.0f)) & 0xFFFFu; }

}  // namespace

// ---------------------------------------------------------------- texture

void MP_MT_CalcSPTextureMask(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const MP_SPEffectParams& rec = *job.record;
    const int32_t i = job.slot;
    int32_t tw = -1, th = -1;
    const uint8_t* tex = MP_SPTextureData(rec.texture_slot[i], &tw, &th);
    if (!tex || !job.uvMap) return;

    const int32_t W = job.width, H = job.height;
    const int64_t MW = rec.mask_width;
    const float spec = rec.texture_specularity[i];
    const float structure = rec.texture_image_structure[i];
    const float ks = std::max(std::sqrt((spec - 1.0f) / 255.0f), std::sqrt(structure * 0.5f));
    const float sg = structure * 0.015259022f;
    const float lumF = 2.0f * std::pow(rec.texture_luminance[i] * 0.5f, 1.5f);
    float con = rec.texture_contrast[i];
    con = con >= 0.0f ? con * 2.0f : con * 0.75f;
    const float sx = scaleFactor(rec.texture_scale_h[i]);
    const float sy = scaleFactor(rec.texture_scale_v[i]);
    const float sc = std::pow(rec.texture_scale[i], 1.1f);
    const float M = float(std::max(W, H));
    const float kx = float(tw) / M * sc * sx, ky = float(th) / M * sc * sy;
    const float dist = rec.texture_scale[i] * 0.25f + 1.0f;
    const float dX = float(tw) * (1.0f / 65535.0f) * rec.texture_distort_h[i] * dist;
    const float dY = float(th) * (1.0f / 65535.0f) * rec.texture_distort_v[i] * dist;
    const float oX = float(tw) * rec.texture_offset_h[i], oY = float(th) * rec.texture_offset_v[i];
    const int32_t A = strengthQ14(rec.texture_strength[i]);
    const int32_t sampling = rec.texture_sampling[i];
    const Pattern& pat = kPatterns[(sampling >= 0 && sampling <= 4) ? sampling : 0];
    const float norm = 1.0f / float(pat.samples) * kUnit;
    const float cs = rec.texture_color_source[i];
    const float halfW = float(W) / 2.0f, halfH = float(H) / 2.0f;
    const uint16_t* Lmap = job.scratch;
    const uint16_t* grad = job.scratch + int64_t(W) * H;
    const uint16_t* mask = rec.texture_mask[i];

    const int32_t n = std::max(1, MP_PartCount(task));
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const uint16_t* mrow = mask + int64_t(job.rowMap[y]) * MW;
        uint16_t* row = rec.result + int64_t(y) * W * 3;
        for (int32_t x = job.x0 + MP_PartIndex(task); x < job.x1; x += n) {
            const int32_t m = mrow[job.columnMap[x]];
            if (m == 0) continue;
            const float alpha = float((m * A) >> 14) * kUnit;
            uint16_t* c = row + int64_t(x) * 3;
            const float d[3] = {float(c[0]) / 65535.0f, float(c[1]) / 65535.0f, float(c[2]) / 65535.0f};
            const int64_t p = int64_t(y) * W + x;
            const float L = float(Lmap[p]);
            const float uS = L * dX + oX, vS = L * dY + oY;

            uint32_t acc[5] = {0, 0, 0, 0, 0};
            for (int32_t a = -pat.N; a <= pat.N; ++a) {
                const int32_t h = pat.half[a + pat.N];
                for (int32_t b = -h; b <= h; ++b) {
                    const float xx = float(x) + float(b) * pat.step, yy = float(y) + float(a) * pat.step;
                    const float u = (xx - halfW) * kx - uS, v = (yy - halfH) * ky - vS;
                    MP_addPixelBilinear8PairWrapped(u, v, tw, th, tex, job.uvMap, &acc[0], &acc[1], &acc[2], &acc[3],
                                                    &acc[4]);
                }
            }
            float s[3];
            for (int k = 0; k < 3; ++k) {
                const float sk = float(acc[k]) * norm;
                s[k] = std::clamp(sk + (sk - 0.5f) * con, 0.0f, 1.0f);
            }
            const float hX = float(acc[3]) * norm, hY = float(acc[4]) * norm;

            const float Lf = (L * kUnit * 1.5f + spec * 0.00048828125f + std::max({d[0], d[1], d[2]})) * lumF;
            const float t[3] = {MP_SharedLUT2[lutIndex(s[0])] * Lf, MP_SharedLUT3[lutIndex(s[1])] * Lf,
                                MP_SharedLUT4[lutIndex(s[2])] * Lf};
            float D = d[0] + d[1] + d[2];
            if (D <= 0.0f) D = 0.001f;
            const float q = (t[0] + t[1] + t[2]) / D;

            const float nx = (float(grad[2 * p]) - 32768.0f) * sg + (1.0f - 2.0f * hX);
            const float ny = (float(grad[2 * p + 1]) - 32768.0f) * sg + (1.0f - 2.0f * hY);
            const float shade =
                ks * MP_SharedLUT1[uint32_t(int64_t(65535.0f / (nx * nx + ny * ny + 1.0f))) & 0xFFFFu] + (1.0f - ks);
            for (int k = 0; k < 3; ++k) {
                const float nc = (1.0f - cs) * q * d[k] + cs * t[k];
                c[k] = storeUnit((1.0f - alpha) * d[k] + shade * alpha * nc);
            }
        }
    }
}

void MP_CalcSPTextureRamps(float* columnRamp, float* rowRamp, int32_t W, int32_t H, const MP_SPEffectParams* rec,
                           int32_t i)
{
    if (!columnRamp || !rowRamp || !rec || i < 0 || i >= MP_SP_TEXTURE_SLOTS) return;
    auto fill = [](float* X, int32_t n, float p) {
        if (n < 1) return 0.0f;
        const float span = float(std::max(n - 1, 1));
        float mx = 0.0f;
        for (int32_t x = 0; x < n; ++x) {
            float v = 0.0f;
            if (p > 0.0f && p < 0.5f) {
                v = 2.0f * p * float(x) / span;
            } else if (p < 0.0f && p > -0.5f) {
                v = -2.0f * p * float(n - x) / span;
            } else if (p >= 0.5f || p <= -0.5f) {
                // Rise from `lo` to 1 at entry k - 1, then fall toward `hi`.
                const float a = p >= 0.5f ? 2.0f * p - 1.0f : -2.0f * p - 1.0f;
                const int32_t k = p >= 0.5f ? int32_t(float(n) * (2.0f - 2.0f * p)) : int32_t(float(n) * a);
                const float lo = p >= 0.5f ? a : 1.0f - a, hi = p >= 0.5f ? 1.0f - a : a;
                if (x < k) {
                    v = lo + (1.0f - lo) * float(x) / float(std::max(k - 1, 1));
                } else {
                    v = 1.0f + (hi - 1.0f) * float(x - k + 1) / float(std::max(n - k, 1));
                }
            }
            X[x] = v;
            mx = std::max(mx, v);
        }
        return mx;
    };
    const float mx = fill(columnRamp, W, rec->texture_ramp_h[i]);
    const float my = fill(rowRamp, H, rec->texture_ramp_v[i]);
    if (mx + my > 1.0f) {
        const float k = 1.0f / (mx + my);
        for (int32_t x = 0; x < W; ++x) columnRamp[x] *= k;
        for (int32_t y = 0; y < H; ++y) rowRamp[y] *= k;
    }
}

void MP_CalcSPTextureMask(const MP_SPEffectParams* rec, int32_t i, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                          int32_t W, int32_t H, const int32_t* cmap, const uint32_t* rmap, const uint16_t* S,
                          const uint8_t* uv)
{
    if (!rec || i < 0 || i >= MP_SP_TEXTURE_SLOTS || W < 1 || H < 1) return;
    auto* columnRamp = static_cast<float*>(std::malloc(size_t(W) * sizeof(float)));
    auto* rowRamp = static_cast<float*>(std::malloc(size_t(H) * sizeof(float)));
    if (!columnRamp || !rowRamp) {
        std::free(columnRamp);
        std::free(rowRamp);
        return;
    }
    MP_CalcSPTextureRamps(columnRamp, rowRamp, W, H, rec, i);

    MP_JobContext& job = MP_SPJob;
    job.width = W;
    job.height = H;
    job.x0 = x0;
    job.x1 = x1;
    job.record = rec;
    job.slot = i;
    job.columnMap = cmap;
    job.rowMap = rmap;
    job.scratch = const_cast<uint16_t*>(S);
    job.uvMap = const_cast<uint8_t*>(uv);
    job.columnRamp = columnRamp;
    job.rowRamp = rowRamp;
    if (y1 > y0 && x1 > x0) {
        const int32_t n = threads();
        TaskFuncParams t = MP_SPTemplate();
        MP_SetRows(t, y0, y1);
        for (int32_t k = 0; k < n; ++k) {
            MP_SetPart(t, k, n);
            MP_AddTask(MP_MT_CalcSPTextureMask, &t);
        }
        MP_WaitAll();
    }
    job.columnRamp = job.rowRamp = nullptr;
    std::free(columnRamp);
    std::free(rowRamp);
}

// ---------------------------------------------------------------- composite

namespace {
float compositeExponent(float luminance)
{
    const float k = 2.0f - luminance;
    return k > 1.0f ? k * k : (k - 1.0f) * 0.75f + 1.0f;
}
}  // namespace

void MP_MT_CalcSPCompositeTable(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const float e = compositeExponent(job.record->composite_luminance[job.slot]);
    for (int32_t j = MP_FirstRow(task); j < MP_EndRow(task); ++j) {
        const float v = std::pow(float(j) * kUnit, e) * 65535.0f;
        // Luminance beyond 3 gives a negative exponent and inf at 0.
        MP_SharedIntLUT[j] = v >= 0.0f ? uint32_t(int64_t(std::min(v, 65535.0f))) : 0u;
    }
}

void MP_CalcSPCompositeTable(const MP_SPEffectParams* rec, int32_t i)
{
    if (!rec || i < 0 || i >= MP_SP_COMPOSITE_SLOTS) return;
    MP_JobContext& job = MP_SPJob;
    job.record = rec;
    job.slot = i;
    MP_RunSPRangesAll(MP_MT_CalcSPCompositeTable, MP_SPTemplate(), 65536, threads());
}

void MP_SPCompositeAdjustColor(uint32_t r, uint32_t g, uint32_t b, int32_t contrast, int32_t saturation,
                               uint32_t* outR, uint32_t* outG, uint32_t* outB)
{
    // 64-bit intermediates: the same values as 32-bit for the window's ranges,
    // no overflow for anything else.
    const int64_t in[3] = {int64_t(r), int64_t(g), int64_t(b)};
    int64_t c1[3];
    for (int k = 0; k < 3; ++k) {
        const int64_t c = in[k];
        const int64_t wc = (32768 - std::abs(32768 - c)) >> 5;
        c1[k] = (((((c - 32768) * contrast) >> 10) + 32768) * wc + (1024 - wc) * c) >> 10;
    }
    const int64_t mu = (c1[0] + c1[1] + c1[2]) / 3;
    uint32_t* out[3] = {outR, outG, outB};
    for (int k = 0; k < 3; ++k)
        *out[k] = uint32_t(std::clamp<int64_t>(c1[k] + (((c1[k] - mu) * saturation) >> 10), 0, 65535));
}

void MP_MT_CalcSPCompositeMask(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const MP_SPEffectParams& rec = *job.record;
    const int32_t i = job.slot;
    const int32_t W = int32_t(rec.width), H = int32_t(rec.height);
    const int32_t MW = int32_t(rec.mask_width), MH = int32_t(rec.mask_height);
    const uint16_t* image = rec.composite_image[i];
    const uint16_t* mask = rec.composite_mask[i];

    const float zk = 1.0f / std::pow(rec.composite_zoom[i], 5.0f);
    int32_t Kc = int32_t(rec.composite_contrast[i] * 2.0f * 1024.0f);
    if (Kc < 1024) Kc = (Kc * 80) / 100 + 204;
    int32_t Ks = int32_t((rec.composite_saturation[i] - 0.5f) * 2.0f * 1024.0f);
    if (Ks > 0) Ks = 2 * Ks;
    float a;
    if (rec.composite_auto_aspect[i] == 1) {
        const float mr = float(std::max(MW, 1)) / float(std::max(MH, 1));
        const float ir = float(std::max(rec.composite_image_width[i], 1)) /
                         float(std::max(rec.composite_image_height[i], 1));
        a = std::sqrt(mr / ir);
    } else {
        a = rec.composite_aspect[i];
        if (a > 1.0f) a = a * a;
        if (a < 1.0f) a = std::sqrt(a);
    }
    const float sx = a * zk, sy = zk / a;
    const float oH = rec.composite_scroll_h[i] * sx * 0.5f, oV = rec.composite_scroll_v[i] * sy * 0.5f;
    const int32_t A = strengthQ14(rec.composite_strength[i]);
    const bool tiling = rec.composite_tiling[i] != 0;

    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const float v = ((float(y) / float(H) - 0.5f) * sy + 0.5f - oV) * float(MH);
        const bool rowOutside = !(v >= 0.0f && v <= float(MH - 1));
        if (rowOutside && !tiling) continue;
        const uint16_t* mrow = mask + int64_t(job.rowMap[y]) * MW;
        uint16_t* row = rec.result + int64_t(y) * W * 3;
        for (int32_t x = job.x0; x < job.x1; ++x) {
            const int32_t m = mrow[job.columnMap[x]];
            if (m == 0) continue;
            const int32_t w = (m * A) >> 16;
            const float u = ((float(x) / float(W) - 0.5f) * sx + 0.5f - oH) * float(MW);
            uint32_t rgb[3];
            if (tiling) {
                MP_getPixelBilinear32Wrapped(u, v, MW, MH, image, &rgb[0], &rgb[1], &rgb[2]);
            } else {
                if (!(u >= 0.0f && u <= float(MW - 1))) continue;
                MP_getPixelBilinear32(u, v, MW, MH, image, &rgb[0], &rgb[1], &rgb[2]);
            }
            uint32_t adj[3];
            MP_SPCompositeAdjustColor(rgb[0], rgb[1], rgb[2], Kc, Ks, &adj[0], &adj[1], &adj[2]);
            uint16_t* c = row + int64_t(x) * 3;
            for (int k = 0; k < 3; ++k) {
                const int64_t out = (int64_t(16383 - w) * c[k] + int64_t(MP_SharedIntLUT[adj[k] & 0xFFFFu]) * w) >> 14;
                c[k] = uint16_t(out);
            }
        }
    }
}

void MP_CalcSPCompositeMask(const MP_SPEffectParams* rec, int32_t i, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                            const int32_t* cmap, const uint32_t* rmap)
{
    if (!rec || i < 0 || i >= MP_SP_COMPOSITE_SLOTS || !rec->composite_image[i] || !rec->composite_mask[i]) return;
    MP_JobContext& job = MP_SPJob;
    job.record = rec;
    job.slot = i;
    job.x0 = x0;
    job.x1 = x1;
    job.columnMap = cmap;
    job.rowMap = rmap;
    MP_RunSPBands(MP_MT_CalcSPCompositeMask, MP_SPTemplate(), y0, y1, 3 * threads());
}
