// Bubble kernels: a grid of shaded spheres in the blocks' mean colours with
// a z-plane for the overlaps, and swarms of texture bubbles whose light is
// added to the picture (rising air bubbles, large soap bubbles).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/kernels/mp_artistic_texture.h"
#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

// trunc() of a float that may lie far outside the int range.
inline int32_t toInt(float v)
{
    if (!(v > -1.0e9f)) return -1000000000;
    if (!(v < 1.0e9f)) return 1000000000;
    return int32_t(v);
}

inline float rand11() { return float(MP_Rand() & 0x7FF) / 2047.0f; }

// ---- Sphere grid ------------------------------------------------------------

// One sphere grid walk; `pixel(x, y, h, colour)` decides what a covered
// pixel gets (and whether Z takes h).
template <typename PixelFn>
void sphereGrid(int32_t W, int32_t H, const uint16_t* src, float* z, const Params& p, PixelFn&& pixel)
{
    const float R = float(std::min(W, H)) * p.p[0][0] * 0.05f + 3.0f;
    const int32_t Ri = toInt(R + 0.05f);
    const int32_t e = std::max(Ri, 1);
    const float share = p.p[1][0];
    const float Lx = p.p[2][0] - 0.5f, Ly = p.p[2][1] - 0.5f, Lz = 1.0f;
    const float L2 = Lx * Lx + Ly * Ly + Lz * Lz;
    const float invRi = 1.0f / float(e);
    const int64_t w = W;
    for (int32_t y0 = 0; y0 < H; y0 += e) {
        for (int32_t x0 = 0; x0 < W; x0 += e) {
            const int32_t x1 = std::min(x0 + Ri, W), y1 = std::min(y0 + Ri, H);
            float acc[3] = {0.0f, 0.0f, 0.0f};
            for (int32_t y = y0; y < y1; ++y) {
                int64_t row[3] = {0, 0, 0};
                const uint16_t* s = src + (y * w + x0) * 3;
                for (int32_t x = x0; x < x1; ++x, s += 3) {
                    row[0] += s[0];
                    row[1] += s[1];
                    row[2] += s[2];
                }
                for (int c = 0; c < 3; ++c) acc[c] += float(row[c]);
            }
            const float count = float(std::max(1, (x1 - x0) * (y1 - y0)));
            const MP_Color m{acc[0] * MP_SAMPLE_UNIT / count, acc[1] * MP_SAMPLE_UNIT / count,
                             acc[2] * MP_SAMPLE_UNIT / count};
            const float r = (m.g + m.r + m.b + 0.5f) * 0.3333f * R;
            const float q = (r / R) * 0.5f;
            const int32_t reach = toInt(float(Ri) * q);
            const int32_t far = toInt((q + 1.0f) * float(Ri));
            const int32_t bx0 = std::max(x0 - reach, 0), bx1 = std::min(far + x0, W);
            const int32_t by0 = std::max(y0 - reach, 0), by1 = std::min(far + y0, H);
            const int32_t cx = (x0 + x1) >> 1, cy = (y0 + y1) >> 1;
            const float invR = 1.0f / (r + 0.001f);
            for (int32_t y = by0; y < by1; ++y) {
                const float dy = float(y - cy);
                const float Q = r * r - dy * dy;
                if (!(Q > 0.0f)) continue;
                for (int32_t x = bx0; x < bx1; ++x) {
                    const float dx = float(x - cx);
                    if (!(dx * dx < Q)) continue;
                    const float d = std::sqrt(dx * dx + dy * dy);
                    const float h = 1.0f - d * invR;
                    float* zp = z + y * w + x;
                    if (!(h > *zp)) continue;
                    const float sh = std::sqrt(h);
                    const float nx = dx * invRi, ny = dy * invRi;
                    const float len = std::sqrt(nx * nx + ny * ny + sh * sh);
                    float dot = (nx * Lx + ny * Ly + sh * Lz) / (len * L2);
                    dot *= dot;
                    dot *= dot;
                    dot *= dot;
                    dot *= dot;
                    const float light = dot + sh;
                    const uint16_t* s = src + (y * w + x) * 3;
                    const MP_Color k{((1.0f - share) * m.r + share * float(s[0]) * MP_SAMPLE_UNIT) * light,
                                     ((1.0f - share) * m.g + share * float(s[1]) * MP_SAMPLE_UNIT) * light,
                                     ((1.0f - share) * m.b + share * float(s[2]) * MP_SAMPLE_UNIT) * light};
                    pixel(x, y, h, k, zp);
                }
            }
        }
        if (y0 % (8 * e) == 0) MP_ReportKernelProgress(float(y0) / float(H));
    }
}

// ---- Texture bubbles --------------------------------------------------------

struct BubbleTextures {
    MP_SlotTexture tex[MP_BUBBLE_TEXTURES];
    bool complete = true;
};

BubbleTextures readBubbleTextures()
{
    BubbleTextures t;
    for (int32_t i = 0; i < MP_BUBBLE_TEXTURES; ++i)
        if (!MP_ReadTextureSlot(MP_BUBBLE_FIRST_SLOT + i, MP_TEXEL_RGB16, &t.tex[i])) t.complete = false;
    return t;
}

enum class BubbleKind { Air, Soap };

// Adds one texture bubble of radius `rad` centred on (cx, cy) to `pic`.
template <BubbleKind Kind>
void drawBubble(int32_t W, int32_t H, uint16_t* pic, const MP_SlotTexture& tex, int32_t cx, int32_t cy, int32_t rad,
                int64_t gain, bool panorama)
{
    if (rad <= 0) return;
    const int32_t TW = tex.width, TH = tex.height;
    const auto* texels = static_cast<const uint16_t*>(tex.data);
    const float inv = 1.0f / float(rad);
    const float sy = float((TH >> 1) - 1) * inv;
    const float sx = inv * float((TW >> 1) - 1);
    const int32_t ya = std::max(cy - rad, 0), yb = std::min(cy + rad, H - 1);
    const int32_t xa = panorama ? cx - rad : std::max(cx - rad, 0);
    const int32_t xb = panorama ? cx + rad : std::min(cx + rad, W - 1);
    for (int32_t y = ya; y <= yb; ++y) {
        const int32_t d = toInt(float(y - cy) * sy);
        const int32_t ty = Kind == BubbleKind::Air ? d + (TH >> 1) : TH - d - (TH >> 1) - 1;
        if (ty < 0 || ty >= TH) continue;
        uint16_t* row = pic + int64_t(y) * W * 3;
        const uint16_t* trow = texels + int64_t(ty) * TW * 3;
        for (int32_t x = xa; x <= xb; ++x) {
            int32_t xw = x;
            if (panorama) xw = ((x % W) + W) % W;
            if (xw < 0 || xw >= W) continue;
            const int32_t tx = toInt(float(x - cx) * sx) + (TW >> 1);
            if (tx < 0 || tx >= TW) continue;
            const uint16_t* t = trow + int64_t(tx) * 3;
            uint16_t* v = row + int64_t(xw) * 3;
            if (Kind == BubbleKind::Air) {
                const int64_t lum = (int64_t(t[2]) + 2 * int64_t(t[1]) + int64_t(t[0])) >> 2;
                if (lum <= 128) continue;
                const int64_t add = (lum * gain) >> 14;
                for (int c = 0; c < 3; ++c) v[c] = uint16_t(std::clamp<int64_t>(v[c] + add, 0, 65535));
            } else {
                for (int c = 0; c < 3; ++c)
                    v[c] = uint16_t(std::clamp<int64_t>(v[c] + ((int64_t(t[c]) * gain) >> 14), 0, 65535));
            }
        }
    }
}

template <BubbleKind Kind>
int32_t textureBubbles(int32_t W, int32_t H, uint16_t* src, uint16_t* dst, Params* params)
{
    if (W <= 0 || H <= 0) return MP_SUCCESS;
    const Params& p = *params;
    const int32_t N = toInt((p.p[0][0] * 0.99f + 0.01f) * 1000.0f);
    const float S = p.p[1][0] * 0.99f + 0.01f;
    const int64_t G = toInt(p.p[2][0] * 16383.0f);
    const float D = Kind == BubbleKind::Air ? p.p[3][0] * 0.5f : p.p[3][0];
    const float px = p.p[4][0], py = p.p[4][1];
    const BubbleTextures textures = readBubbleTextures();

    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_ArtisticJob, W, H, src, dst, params, 6, call)) return MP_OUTOFMEMORY;
    const size_t bytes = size_t(W) * size_t(H) * 6;
    // The unprocessed picture of the finishing pass; without finishing none
    // is needed.
    uint16_t* original = nullptr;
    if (call.effect) {
        original = MP_ScratchOutput(W, H);
        if (original == nullptr) return MP_OUTOFMEMORY;
        std::memcpy(original, src, bytes);
    }
    if (dst != src) std::memcpy(dst, src, bytes);

    MP_SetRandomSeed(int32_t(Kind == BubbleKind::Air ? MP_AIRBUBBLES_SEED : MP_SOAPBUBBLES_SEED));
    if (textures.complete) {
        const bool panorama = MP_UI_GetPanoramaMode() != 0;
        const float psf = p.previewscalingfactor;
        const float TW = float(textures.tex[0].width);  // the size scale of every bubble
        const int32_t mask = Kind == BubbleKind::Air ? 0xFF : 0x7F;
        for (int32_t i = 0; i < N; ++i) {
            float bx = (rand11() - 0.5f) * D + px;
            float by = (rand11() - 0.5f) * D + py;
            int32_t rad;
            if (Kind == BubbleKind::Air) {
                float vx = (rand11() - 0.5f) * 0.002f;
                float vy = (rand11() + 0.1f) * 0.001f;
                const int32_t steps = MP_Rand() & 0xFF;
                for (int32_t n = 0; n < steps; ++n) {
                    bx += vx;
                    vx *= 0.99f;
                    by -= vy;
                    vy += 0.0001f;
                }
                rad = toInt(float(MP_Rand() & 0xFF) * 0.00390625f * S * psf * TW);
            } else {
                rad = toInt(float(MP_Rand() & 0xFF) * 0.00390625f * S * psf * TW * 2.0f);
            }
            const int32_t cy = toInt(float(H) * by), cx = toInt(float(W) * bx);
            const MP_SlotTexture& tex = textures.tex[MP_Rand() % MP_BUBBLE_TEXTURES];
            drawBubble<Kind>(W, H, dst, tex, cx, cy, rad, G, panorama);
            if ((i & mask) == 0) MP_ReportKernelProgress(float(i) / float(N));
        }
    }

    if (call.effect) {
        MP_ArtisticJob.source = original;
        MP_ArtisticJob.effect = dst;
        MP_ArtisticJob.destination = dst;
        MP_ArtisticJob.geometryRow = 6;
        RowPasses(MP_MT_FinishLayerPass, call.tmpl, H, Progress::Never);
        MP_ArtisticJob.effect = nullptr;
    }
    return MP_SUCCESS;
}

}  // namespace

void MP_DrawBubbles(int32_t width, int32_t height, const uint16_t* src, uint16_t* work, float* z,
                    const Params& params)
{
    sphereGrid(width, height, src, z, params, [&](int32_t x, int32_t y, float h, MP_Color k, float* zp) {
        *zp = h;
        uint16_t* o = work + (int64_t(y) * width + x) * 3;
        MP_StoreColor(o, {std::min(k.r, 1.0f), std::min(k.g, 1.0f), std::min(k.b, 1.0f)});
    });
}

void MP_DrawBubblesFinished(int32_t width, int32_t height, const uint16_t* src, uint16_t* work, float* z,
                            const Params& params, int32_t method, float opacity)
{
    sphereGrid(width, height, src, z, params, [&](int32_t x, int32_t y, float h, MP_Color k, float* zp) {
        const int64_t i = (int64_t(y) * width + x) * 3;
        const MP_Color o = MP_SampleColor(src + i);
        const float g = MaskOpacity(params, x, y, width, height, 4);
        if (g <= 0.0f) {
            MP_StoreColor(work + i, o);
            return;
        }
        *zp = h;
        MP_StoreColor(work + i, ApplyEffect(o, k, method, opacity, g));
    });
}

int32_t MP_calcPixelBubble(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                           Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    uint16_t* work = MP_ScratchOutput(width, height);
    const size_t pixels = size_t(width) * size_t(height);
    float* z = static_cast<float*>(std::malloc(pixels * sizeof(float)));
    if (work == nullptr || z == nullptr) {
        std::free(z);
        return MP_OUTOFMEMORY;
    }
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_ArtisticJob, width, height, src, work, params, 4, call)) {
        std::free(z);
        return MP_OUTOFMEMORY;
    }
    std::memset(work, 0, pixels * 6);
    std::fill(z, z + pixels, 0.0f);
    if (call.effect) {
        MP_DrawBubblesFinished(width, height, src, work, z, *params, call.method, call.opacity);
        // Pixels no sphere covers are finished against black.
        for (size_t i = 0; i < pixels; ++i) {
            if (z[i] != 0.0f) continue;
            const int32_t x = int32_t(i % size_t(width)), y = int32_t(i / size_t(width));
            const MP_Color o = MP_SampleColor(src + i * 3);
            const float g = MaskOpacity(*params, x, y, width, height, 4);
            MP_StoreColor(work + i * 3, g <= 0.0f ? o : ApplyEffect(o, {0.0f, 0.0f, 0.0f}, call.method, call.opacity, g));
        }
    } else {
        MP_DrawBubbles(width, height, src, work, z, *params);
    }
    std::memcpy(dst, work, pixels * 6);
    std::free(z);
    return MP_SUCCESS;
}

int32_t MP_calcPixelAirBubbles(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               Params* params)
{
    return textureBubbles<BubbleKind::Air>(width, height, src, dst, params);
}

int32_t MP_calcPixelSoapBubbles(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                Params* params)
{
    return textureBubbles<BubbleKind::Soap>(width, height, src, dst, params);
}
