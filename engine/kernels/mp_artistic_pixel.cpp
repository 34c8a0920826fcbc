#include "engine/kernels/mp_artistic_pixel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/kernels/mp_artisticunit.h"
#include "engine/imaging/mp_blur.h"
#include "engine/mp_buffers.h"
#include "engine/mp_progress.h"
#include "engine/mp_params.h"
#include "engine/mp_samplers.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

// Values of the running artistic kernel (MP_ArtisticJob.own).
struct PixelJob {
    float step = 0.302f;       // posterize step
    int32_t tiles = 1;         // popart N
    float hueOffset = 0.0f;    // degrees
    float satOffset = 0.0f;
    float hueFactor = 1.0f;    // popart p3 x 10 + 1, psycho K
    float fold = 0.999f;       // colorsolarize m
    int32_t radius = 1;        // blackwhite r
    int32_t loopstep = 1;
    float rank = 0.5f;
    uint16_t* grey = nullptr;  // blackwhite grey plane
    float marginX = 0.0f;      // border, in units of the width
    float marginY = 0.0f;
    float exponent = 1.0f;
    MP_Color frame{0, 0, 0};
    float depth = 0.0f;        // underwater p0
    int32_t mix = 0;           // pointilize m, 0..256
};
PixelJob g_pix;

// The posterize table lives in its own storage so no shared table worker
// of another kernel is involved.
float g_posterize[MP_LUT_SIZE];

inline const PixelJob& pixOf(const MP_KernelJob& job) { return *static_cast<const PixelJob*>(job.own); }

inline float lumOf(const Params& p, MP_Color c) { return p.lumr * c.r + p.lumg * c.g + p.lumb * c.b; }

// Hue turn by `shift` degrees and saturation move by `satOffset` in HSV;
// the saturation never falls below 0.001, so greys take the turned hue.
MP_Color hsvTurn(MP_Color q, float shift, float satOffset)
{
    const float mx = std::max({q.r, q.g, q.b});
    const float mn = std::min({q.r, q.g, q.b});
    float d = mx - mn;
    if (d <= 0.0f) d = 0.001f;
    float h = 0.0f, s = 0.0f, v = 0.0f;
    if (mx != 0.0f) {
        s = d / mx;
        if (q.r == mx) h = (q.g - q.b) / d;
        else if (q.g == mx) h = 2.0f + (q.b - q.r) / d;
        else h = 4.0f + (q.r - q.g) / d;
        h *= 60.0f;
        if (h < 0.0f) h += 360.0f;
        v = std::min(mx, 1.0f);
    }
    s = std::clamp(s + satOffset, 0.001f, 1.0f);
    h += shift;
    if (!std::isfinite(h)) h = 0.0f;
    if (h >= 360.0f || h < 0.0f) h -= 360.0f * std::floor(h / 360.0f);
    if (h >= 360.0f || h < 0.0f) h = 0.0f;
    const float hs = h / 60.0f;
    const int sector = int(std::floor(hs));
    const float f = hs - float(sector);
    const float P = (1.0f - s) * v;
    const float Q = (1.0f - f * s) * v;
    const float U = (1.0f - (1.0f - f) * s) * v;
    switch (sector) {
    case 1: return {Q, v, P};
    case 2: return {P, v, U};
    case 3: return {P, Q, v};
    case 4: return {U, P, v};
    case 5: return {v, P, Q};
    default: return {v, U, P};
    }
}

// Row workers of one kernel K: K::effect gives the effect colour of pixel
// (x, y); K::plain writes the pixel when no finishing is needed.
template <class K>
void plainRows(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const PixelJob& pj = pixOf(job);
    ForEachBandPixel(task, job,
                     [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) { K::plain(p, job, pj, s, d, x, y); });
}

template <class K>
void effectRows(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const PixelJob& pj = pixOf(job);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color c0 = MP_SampleColor(s);
        const float a = MaskOpacity(p, x, y, job.width, job.height, job.geometryRow);
        MP_StoreColor(d, a > 0.0f ? ApplyEffect(c0, K::effect(p, job, pj, s, x, y), job.method, job.opacity, a)
                                  : c0);
    });
}

// Plain writer of kernels whose plain output is the effect colour.
template <class K>
struct EffectAsPlain {
    static void plain(const Params& p, const MP_KernelJob& job, const PixelJob& pj, const uint16_t* s, uint16_t* d,
                      int32_t x, int32_t y)
    {
        MP_StoreColor(d, K::effect(p, job, pj, s, x, y));
    }
};

template <class K>
void runRows(const MP_FrameCall& call, int32_t height, Progress progress)
{
    RowPasses(call.effect ? effectRows<K> : plainRows<K>, call.tmpl, height, progress);
}

// ---- Posterize --------------------------------------------------------

inline int32_t posterizeIndex(const Params& p, const uint16_t* s)
{
    const int32_t wr = int32_t(p.lumr * 16384.0f), wg = int32_t(p.lumg * 16384.0f), wb = int32_t(p.lumb * 16384.0f);
    const int64_t sum = int64_t(s[0]) * wr + int64_t(s[1]) * wg + int64_t(s[2]) * wb;
    // Weights summing above 1 would index past the table.
    return int32_t(std::clamp<int64_t>(sum >> 14, 0, 65535));
}

struct Posterize {
    static MP_Color effect(const Params& p, const MP_KernelJob&, const PixelJob&, const uint16_t* s, int32_t, int32_t)
    {
        const float f = g_posterize[posterizeIndex(p, s)];
        const MP_Color c = MP_SampleColor(s);
        return {std::min(c.r * f, 1.0f), std::min(c.g * f, 1.0f), std::min(c.b * f, 1.0f)};
    }
    static void plain(const Params& p, const MP_KernelJob&, const PixelJob&, const uint16_t* s, uint16_t* d, int32_t,
                      int32_t)
    {
        const float f = g_posterize[posterizeIndex(p, s)];
        for (int k = 0; k < 3; ++k) d[k] = uint16_t(int32_t(std::min(float(s[k]) * f, 65535.0f)));
    }
};

// ---- Popart -----------------------------------------------------------

struct Popart : EffectAsPlain<Popart> {
    static MP_Color effect(const Params& p, const MP_KernelJob& job, const PixelJob& pj, const uint16_t*, int32_t x,
                           int32_t y)
    {
        const int32_t n = pj.tiles;
        const float w = float(job.width), h = float(job.height);
        float xs = float(x) * float(n), ys = float(y) * float(n);
        int32_t i = 0, j = 0;
        for (int k = 1; k <= 9; ++k) {
            if (xs >= float(k) * w) ++i;
            if (ys >= float(k) * h) ++j;
        }
        const float K = pj.hueFactor * 0.8f / float(n * n);
        const float shift = (float(i + n * j) * K - 0.4f) * 360.0f + pj.hueOffset;
        while (xs > w) xs -= w;
        while (ys > h) ys -= h;
        const MP_Color q = MP_getPixelBilinearFloatWrapped(xs, ys, job.width, job.height, job.source);
        const float lum = lumOf(p, q);
        const MP_Color c = hsvTurn(q, shift, pj.satOffset);
        const float f = g_posterize[MP_WrapIndex(lum * 65535.0f)];
        return {std::min(f * c.r, 1.0f), std::min(f * c.g, 1.0f), std::min(f * c.b, 1.0f)};
    }
};

// ---- Psycho -----------------------------------------------------------

struct Psycho : EffectAsPlain<Psycho> {
    static MP_Color effect(const Params& p, const MP_KernelJob&, const PixelJob& pj, const uint16_t* s, int32_t,
                           int32_t)
    {
        const MP_Color c = MP_SampleColor(s);
        const float lum = lumOf(p, c);
        const float shift = (lum - 0.5f) * pj.hueFactor * 360.0f + pj.hueOffset;
        const MP_Color t1 = hsvTurn(c, shift, pj.satOffset);
        const float t = MP_LUT_A[MP_WrapIndex(lum * 65535.0f)];
        return {(1.0f - t) * c.r + t * t1.r, (1.0f - t) * c.g + t * t1.g, (1.0f - t) * c.b + t * t1.b};
    }
};

// ---- ColorSolarize ----------------------------------------------------

struct ColorSolarize : EffectAsPlain<ColorSolarize> {
    static MP_Color effect(const Params& p, const MP_KernelJob&, const PixelJob& pj, const uint16_t* s, int32_t,
                           int32_t)
    {
        const MP_Color c = MP_SampleColor(s);
        const float lum = lumOf(p, c);
        float L = lum * pj.fold;
        if (L >= 2.0f) L -= 2.0f;
        if (L >= 2.0f) L -= 2.0f;
        if (!(L > 0.0f && lum > 0.0f)) return c;
        if (L > 1.0f) L = 2.0f - L;
        const float n = 1.0f / std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + 0.001f);
        const MP_Color u{c.r * n, c.g * n, c.b * n};
        const float m = std::max({u.r, u.g, u.b});
        const float k = L / m;
        return {u.r * k, u.g * k, u.b * k};
    }
};

// ---- BlackWhite -------------------------------------------------------

struct BlackWhite : EffectAsPlain<BlackWhite> {
    static MP_Color effect(const Params& p, const MP_KernelJob& job, const PixelJob& pj, const uint16_t* s,
                           int32_t x, int32_t y)
    {
        const MP_Color c = MP_SampleColor(s);
        const float lum = lumOf(p, c);
        const int32_t w = job.width, h = job.height, r = pj.radius, step = pj.loopstep;
        int32_t counts[256] = {};
        int32_t count = 0;
        int32_t ky = -r;
        if (p.panoramamode != 0) {
            if (y - r < 0) ky = -y;
        } else {
            while (y + ky < 0) ky += step;
        }
        const int32_t kyEnd = y + r >= h - 1 ? h - 1 - y : r;
        for (; ky <= kyEnd; ky += step) {
            const uint16_t* row = pj.grey + int64_t(y + ky) * w;
            const int32_t lx = mp_filterunit::RowHalfWidth(p, ky);
            if (p.panoramamode != 0) {
                for (int32_t kx = -lx; kx <= lx; kx += step) {
                    const int32_t col = ((x + kx) % w + w) % w;
                    ++counts[row[col]];
                    ++count;
                }
            } else {
                int32_t kx = -lx;
                while (x + kx < 0) kx += step;
                const int32_t kxEnd = x + lx >= w - 1 ? w - 1 - x : lx;
                for (; kx <= kxEnd; kx += step) {
                    ++counts[row[x + kx]];
                    ++count;
                }
            }
        }
        const int32_t rank = int32_t(float(count) * pj.rank);
        int32_t b = 0;
        if (rank >= 0) {
            // A rank at the count (fraction 1) runs through all bins: threshold 1.
            int32_t sum = 0;
            while (b < 256) {
                sum += counts[b++];
                if (sum > rank) break;
            }
        }
        const float theta = float(b) * (1.0f / 256.0f);
        const float bw = theta > lum ? 0.0f : 1.0f;
        const float t = MP_LUT_A[MP_WrapIndex(lum * 65535.0f)];
        return {(1.0f - t) * c.r + t * bw, (1.0f - t) * c.g + t * bw, (1.0f - t) * c.b + t * bw};
    }
};

// ---- Border -----------------------------------------------------------

struct Border {
    // < 0: frame pixel; 1: plain copy; else the share t of the source.
    static float share(const MP_KernelJob& job, const PixelJob& pj, int32_t x, int32_t y)
    {
        const float w = float(job.width), h = float(job.height);
        const float by = 0.5f - std::fabs((h - 1.0f - float(y)) / h - 0.5f) - pj.marginY;
        const float bx = 0.5f - std::fabs((w - 1.0f - float(x)) / w - 0.5f) - pj.marginX;
        if (by < 0.0f || by > 1.0f || bx < 0.0f || bx > 1.0f) return -1.0f;
        if (pj.exponent <= 0.1f) return 1.0f;
        const float ey = std::pow(by, pj.exponent);
        float t = std::clamp(ey + MP_SharedFloatLUT[int32_t(bx * 65535.0f)], 0.0f, 1.0f);
        t *= t;
        t *= t;
        t *= t;
        return t;
    }
    static MP_Color effect(const Params&, const MP_KernelJob& job, const PixelJob& pj, const uint16_t* s, int32_t x,
                           int32_t y)
    {
        const float t = share(job, pj, x, y);
        const MP_Color c = MP_SampleColor(s);
        const MP_Color k = pj.frame;
        if (t < 0.0f) return k;
        return {t * c.r + (1.0f - t) * k.r, t * c.g + (1.0f - t) * k.g, t * c.b + (1.0f - t) * k.b};
    }
    static void plain(const Params& p, const MP_KernelJob& job, const PixelJob& pj, const uint16_t* s, uint16_t* d,
                      int32_t x, int32_t y)
    {
        const float t = share(job, pj, x, y);
        if (t == 1.0f && pj.exponent <= 0.1f) {
            std::memcpy(d, s, 6);
            return;
        }
        MP_StoreColor(d, effect(p, job, pj, s, x, y));
    }
};

// ---- UnderWater -------------------------------------------------------

// 14-bit channel factors of row y: red fades first, then green, then blue.
void underWaterFactors(const MP_KernelJob& job, const PixelJob& pj, int32_t y, int32_t f[3])
{
    const float t = float(y) / float(job.height) * 0.2f + pj.depth;
    const float a[3] = {std::clamp(1.5f * t, 0.0f, 1.0f), std::clamp(1.5f * (t - 0.25f), 0.0f, 1.0f),
                        std::clamp(1.5f * (t - 0.5f), 0.0f, 1.0f)};
    for (int k = 0; k < 3; ++k) f[k] = 16384 - int32_t(a[k] * 16384.0f);
}

struct UnderWater {
    static MP_Color effect(const Params&, const MP_KernelJob& job, const PixelJob& pj, const uint16_t* s, int32_t,
                           int32_t y)
    {
        int32_t f[3];
        underWaterFactors(job, pj, y, f);
        return {float((int32_t(s[0]) * f[0]) >> 14) * MP_SAMPLE_UNIT, float((int32_t(s[1]) * f[1]) >> 14) * MP_SAMPLE_UNIT,
                float((int32_t(s[2]) * f[2]) >> 14) * MP_SAMPLE_UNIT};
    }
    static void plain(const Params&, const MP_KernelJob& job, const PixelJob& pj, const uint16_t* s, uint16_t* d,
                      int32_t, int32_t y)
    {
        int32_t f[3];
        underWaterFactors(job, pj, y, f);
        for (int k = 0; k < 3; ++k) d[k] = uint16_t((int32_t(s[k]) * f[k]) >> 14);
    }
};

// ---- C64 --------------------------------------------------------------

constexpr uint8_t kPalette[16][3] = {{0, 0, 0},       {255, 255, 255}, {104, 55, 43},   {112, 164, 178},
                                     {111, 61, 134},  {88, 141, 67},   {53, 40, 121},   {184, 199, 111},
                                     {111, 79, 37},   {67, 57, 0},     {154, 103, 89},  {68, 68, 68},
                                     {108, 108, 108}, {154, 210, 132}, {108, 94, 181},  {149, 149, 149}};

int nearestPaletteEntry(int32_t r, int32_t g, int32_t b)
{
    int best = 0;
    int32_t bound = 0x7FFFFFF;
    for (int i = 0; i < 16; ++i) {
        const int32_t dr = r - kPalette[i][0], dg = g - kPalette[i][1], db = b - kPalette[i][2];
        const int32_t d = dr * dr + dg * dg + db * db;
        if (d < bound) {
            bound = d;
            best = i;
        }
    }
    return best;
}

// ---- Pointilize ---------------------------------------------------------

inline uint16_t guideOf(const Params& p, const uint16_t* s)
{
    const int32_t wr = int32_t(p.lumr * 16384.0f), wg = int32_t(p.lumg * 16384.0f), wb = int32_t(p.lumb * 16384.0f);
    const int64_t lum = (int64_t(s[2]) * wb + int64_t(s[1]) * wg + int64_t(s[0]) * wr) >> 15;
    const int32_t spread = (std::max({s[0], s[1], s[2]}) - std::min({s[0], s[1], s[2]})) >> 1;
    return uint16_t(std::clamp<int64_t>(lum + spread, 0, 65535));
}

// Reads the layer row, prepares the masks and points the job at the
// kernel's values. False: the masks could not be made.
bool begin(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, Params* params, int32_t geometryRow,
           MP_FrameCall& call)
{
    if (!MP_BeginFrameCall(MP_ArtisticJob, width, height, src, dst, params, geometryRow, call)) return false;
    MP_ArtisticJob.own = &g_pix;
    return true;
}

void fillPosterize(const MP_FrameCall& call, float step)
{
    g_pix.step = step;
    TablePass(MP_MT_FillPosterizeLUT, call.tmpl, call.threads);
}

float slider(const Params* params, int row) { return params->p[row][0]; }

}  // namespace

float MP_PosterizeFactor(int32_t index, float step)
{
    if (index <= 0) return 0.0f;
    const float x = float(index) * MP_SAMPLE_UNIT;
    return (x - std::fmod(x, step)) / x * 0.99f + 0.005f;
}

void MP_MT_FillPosterizeLUT(TaskFuncParams task)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const float step = pixOf(job).step;
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = std::max(0, MP_FirstRow(task)); i < end; ++i) g_posterize[i] = MP_PosterizeFactor(i, step);
}

void MP_MT_CalcGrey8Plane(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    uint16_t* grey = pixOf(job).grey;
    const int32_t wr = int32_t(p.lumr * 16384.0f), wg = int32_t(p.lumg * 16384.0f), wb = int32_t(p.lumb * 16384.0f);
    const int64_t w = job.width;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const uint16_t* s = job.source + y * w * 3;
        uint16_t* g = grey + y * w;
        for (int64_t x = 0; x < w; ++x, s += 3) {
            const int64_t sum = int64_t(s[0]) * wr + int64_t(s[1]) * wg + int64_t(s[2]) * wb;
            g[x] = uint16_t(std::clamp<int64_t>(sum >> 22, 0, 255));
        }
    }
}

int32_t MP_calcPixelPosterize(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              Params* params)
{
    const float step = (0.3f - slider(params, 0) * 0.3f) * 0.99f + 0.005f;
    MP_FrameCall call;
    if (!begin(width, height, src, dst, params, 2, call)) return MP_OUTOFMEMORY;
    fillPosterize(call, step);
    runRows<Posterize>(call, height, Progress::Mod4);
    return MP_SUCCESS;
}

int32_t MP_calcPixelPopart(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                           Params* params)
{
    const float p0 = std::clamp(slider(params, 0), 0.0f, 1.0f);
    const float step = (0.5f - slider(params, 4) * 0.5f) * 0.99f + 0.005f;
    uint16_t* scratch = MP_ScratchOutput(width, height);
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    MP_FrameCall call;
    if (!begin(width, height, src, scratch, params, 6, call)) return MP_OUTOFMEMORY;
    g_pix.tiles = int32_t(p0 * 9.01f + 1.0f);
    g_pix.hueOffset = (slider(params, 1) - 0.5f) * 360.0f;
    g_pix.satOffset = 2.0f * slider(params, 2) - 1.0f;
    g_pix.hueFactor = slider(params, 3) * 10.0f + 1.0f;
    fillPosterize(call, step);
    runRows<Popart>(call, height, Progress::Mod8);
    MP_CopyBackScratch(scratch, dst, width, height, false);
    return MP_SUCCESS;
}

int32_t MP_calcPixelPsycho(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                           Params* params)
{
    uint16_t* scratch = MP_ScratchOutput(width, height);
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    MP_FrameCall call;
    if (!begin(width, height, src, scratch, params, 5, call)) return MP_OUTOFMEMORY;
    g_pix.hueOffset = (slider(params, 0) - 0.5f) * 360.0f;
    g_pix.satOffset = 2.0f * slider(params, 1) - 1.0f;
    g_pix.hueFactor = slider(params, 2) * 10.0f;
    TablePass(MP_MT_CalcSplineLUTRow3, call.tmpl, call.threads);
    runRows<Psycho>(call, height, Progress::Mod8);
    MP_CopyBackScratch(scratch, dst, width, height, false);
    return MP_SUCCESS;
}

int32_t MP_calcPixelColorSolarize(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                  Params* params)
{
    MP_FrameCall call;
    if (!begin(width, height, src, dst, params, 2, call)) return MP_OUTOFMEMORY;
    g_pix.fold = slider(params, 0) * 5.0f + 0.999f;
    runRows<ColorSolarize>(call, height, Progress::Mod8);
    return MP_SUCCESS;
}

int32_t MP_calcPixelBlackWhite(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               Params* params)
{
    const int32_t r0 = int32_t(slider(params, 0) * 500.0f * params->previewscalingfactor *
                               params->unit_kernel_multiplier);
    const int32_t step = std::max(1, MP_calcLoopstep(params->loopstep, r0, params));
    // The footprint table covers offsets up to 500.
    const int32_t r = std::clamp(r0 - r0 % step, 1, 500);
    auto* grey = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(width) * int64_t(height) * 4));
    if (grey == nullptr) return MP_OUTOFMEMORY;
    MP_FrameCall call;
    if (!begin(width, height, src, dst, params, 4, call)) return MP_OUTOFMEMORY;
    g_pix.radius = r;
    g_pix.loopstep = step;
    g_pix.rank = slider(params, 1);
    g_pix.grey = grey;
    SingleRowPass(MP_MT_CalcGrey8Plane, call.tmpl, height, BandCount());
    TablePass(MP_MT_CalcSplineLUT, call.tmpl, call.threads);
    runRows<BlackWhite>(call, height, Progress::Mod4);
    return MP_SUCCESS;
}

int32_t MP_calcPixelBorder(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                           Params* params)
{
    MP_FrameCall call;
    if (!begin(width, height, src, dst, params, 4, call)) return MP_OUTOFMEMORY;
    const float d = slider(params, 1) * 0.32f + 0.001f;
    const float shorter = float(std::min(width, height));
    g_pix.exponent = slider(params, 0) * 0.25f + 0.1f;
    g_pix.marginX = float(height) * d / shorter;
    g_pix.marginY = float(width) * d / shorter;
    g_pix.frame = {params->p[2][2], params->p[2][3], params->p[2][4]};
    MP_ArtisticJob.exponent = g_pix.exponent;
    TablePass(MP_MT_FillBorderPowLUT, call.tmpl, call.threads);
    runRows<Border>(call, height, Progress::Mod8);
    return MP_SUCCESS;
}

int32_t MP_calcPixelUnderWater(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               Params* params)
{
    MP_FrameCall call;
    if (!begin(width, height, src, dst, params, 2, call)) return MP_OUTOFMEMORY;
    g_pix.depth = slider(params, 0);
    RowPasses(call.effect ? MP_MT_CalcUnderWaterLayer : MP_MT_CalcUnderWater, call.tmpl, height, Progress::Mod8);
    return MP_SUCCESS;
}

int32_t MP_calcPixelC64(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                        Params* params)
{
    // A block size below 1 would never advance.
    const int32_t bs = int32_t(std::clamp(slider(params, 0), 0.0f, 1.0f) * 9.0f + 1.0f + 0.05f);
    MP_FrameCall call;
    if (!begin(width, height, src, dst, params, 2, call)) return MP_OUTOFMEMORY;
    const int64_t w = width;
    for (int32_t y0 = 0; y0 < height; y0 += bs) {
        const int32_t y1 = std::min(y0 + bs, height);
        for (int32_t x0 = 0; x0 < width; x0 += 2 * bs) {
            const int32_t x1 = std::min(x0 + 2 * bs, width);
            int64_t sum[3] = {0, 0, 0};
            for (int32_t y = y0; y < y1; ++y)
                for (int32_t x = x0; x < x1; ++x)
                    for (int k = 0; k < 3; ++k) sum[k] += src[(y * w + x) * 3 + k];
            const int64_t count = int64_t(x1 - x0) * (y1 - y0);
            const uint8_t* entry = kPalette[nearestPaletteEntry(int32_t((sum[0] / count) >> 8),
                                                                 int32_t((sum[1] / count) >> 8),
                                                                 int32_t((sum[2] / count) >> 8))];
            const MP_Color e{float(entry[0]) * 256.0f * MP_SAMPLE_UNIT, float(entry[1]) * 256.0f * MP_SAMPLE_UNIT,
                             float(entry[2]) * 256.0f * MP_SAMPLE_UNIT};
            for (int32_t y = y0; y < y1; ++y)
                for (int32_t x = x0; x < x1; ++x) {
                    uint16_t* d = dst + (y * w + x) * 3;
                    if (!call.effect) {
                        MP_StoreColor(d, e);
                        continue;
                    }
                    const MP_Color c0 = MP_SampleColor(src + (y * w + x) * 3);
                    const float a = MaskOpacity(*params, x, y, width, height, 2);
                    MP_StoreColor(d, a > 0.0f ? ApplyEffect(c0, e, call.method, call.opacity, a) : c0);
                }
        }
        if (y1 % 1024 == 0) MP_ReportKernelProgress(float(y1) / float(height));
    }
    return MP_SUCCESS;
}

void MP_MT_PointilizeGuide(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    uint16_t* guide = pixOf(job).grey;
    const int64_t w = job.width;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y)
        for (int64_t x = 0; x < w; ++x) guide[y * w + x] = guideOf(p, job.source + (y * w + x) * 3);
}

void MP_MT_PointilizePass(TaskFuncParams task)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const PixelJob& pj = pixOf(job);
    const uint16_t* g = pj.grey;
    const int32_t w = job.width, h = job.height, m = pj.mix;
    const int32_t dx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
    const int32_t dy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const int64_t here = int64_t(y) * w + x;
            int64_t best = here;
            if (x >= 1 && x <= w - 2 && y >= 1 && y <= h - 2) {
                uint16_t top = g[here];
                for (int k = 0; k < 8; ++k) {
                    const int64_t n = here + int64_t(dy[k]) * w + dx[k];
                    if (g[n] > top) {
                        top = g[n];
                        best = n;
                    }
                }
            }
            const uint16_t* a = job.source + best * 3;
            const uint16_t* o = job.source + here * 3;
            uint16_t* d = job.destination + here * 3;
            for (int k = 0; k < 3; ++k) d[k] = uint16_t((int32_t(a[k]) * (256 - m) + int32_t(o[k]) * m) >> 8);
        }
    }
}

int32_t MP_calcPixelPointilize(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               Params* params)
{
    // The pass count stays within the slider range: values outside ran unbounded loops.
    const float p0 = std::clamp(slider(params, 0), 0.0f, 1.0f);
    const int32_t passes = int32_t(std::pow(params->previewscalingfactor, 2.0f) * (p0 * 49.0f) + 1.0f);
    const float mix = std::pow(slider(params, 1), 0.9f) * 0.98f;
    const size_t pixels = size_t(width) * size_t(height);
    auto* guide = static_cast<uint16_t*>(std::malloc(pixels * 2));
    auto* a = static_cast<uint16_t*>(std::malloc(pixels * 6));
    auto* b = static_cast<uint16_t*>(std::malloc(pixels * 6));
    MP_FrameCall call;
    if (guide == nullptr || a == nullptr || b == nullptr ||
        !begin(width, height, src, dst, params, 3, call)) {
        std::free(guide);
        std::free(a);
        std::free(b);
        return MP_OUTOFMEMORY;
    }
    g_pix.grey = guide;
    g_pix.mix = std::isfinite(mix) ? std::clamp(int32_t(mix * 256.0f), 0, 256) : 0;
    SingleRowPass(MP_MT_PointilizeGuide, call.tmpl, height, BandCount());
    MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, guide, guide, 2, 2);
    for (int32_t i = 0; i < passes; ++i) {
        MP_ArtisticJob.source = i == 0 ? src : (i % 2 == 1 ? b : a);
        MP_ArtisticJob.destination = i % 2 == 0 ? b : a;
        SingleRowPass(MP_MT_PointilizePass, call.tmpl, height, BandCount());
        if ((i & 7) == 0) MP_ReportKernelProgress(float(i + 1) * 0.9f / float(passes));
    }
    const uint16_t* last = passes % 2 == 1 ? b : a;
    if (call.effect) {
        MP_ArtisticJob.source = src;
        MP_ArtisticJob.effect = last;
        MP_ArtisticJob.destination = dst;
        MP_ArtisticJob.geometryRow = 3;
        SingleRowPass(MP_MT_FinishLayerPass, call.tmpl, height, BandCount());
    } else if (!MP_UI_GetAbort()) {
        std::memcpy(dst, last, pixels * 6);
    }
    MP_ReportKernelProgress(1.0f);
    std::free(guide);
    std::free(a);
    std::free(b);
    return MP_SUCCESS;
}

int32_t MP_calcPixelHalftone(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                             Params* params)
{
    const float psf = params->previewscalingfactor;
    const float s = slider(params, 0) * 48.0f * psf + 2.0f;
    const int32_t g = std::max(1, int32_t(s + 0.05f));
    const float k = slider(params, 1);
    const float gamma = (slider(params, 2) + 1.0f) * (slider(params, 2) + 1.0f);
    uint16_t* scratch = MP_ScratchOutput(width, height);
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    MP_FrameCall call;
    if (!begin(width, height, src, dst, params, 4, call)) return MP_OUTOFMEMORY;
    uint16_t* t = call.effect ? scratch : dst;
    const int64_t w = width;
    if (t != src) std::memcpy(t, src, size_t(width) * size_t(height) * 6);
    bool odd = true;
    for (int32_t yc = -2 * g; yc < height + 2 * g; yc += 2 * g, odd = !odd) {
        for (int32_t xc = odd ? -g : -2 * g; xc < width + 2 * g; xc += 2 * g) {
            const int32_t wy0 = std::max(yc - g, 0), wy1 = std::min(yc + g, height - 1);
            const int32_t wx0 = std::max(xc - g, 0), wx1 = std::min(xc + g, width - 1);
            if (wy1 < wy0 || wx1 < wx0) continue;
            int64_t sum = 0;
            for (int32_t y = wy0; y <= wy1; ++y)
                for (int32_t x = wx0; x <= wx1; ++x) {
                    const uint16_t* p = src + (y * w + x) * 3;
                    sum += (int32_t(p[0]) + 2 * int32_t(p[1]) + int32_t(p[2])) >> 2;
                }
            const int64_t mean = sum / (int64_t(wy1 - wy0 + 1) * (wx1 - wx0 + 1));
            const float rho = std::pow(float(65535 - mean) * MP_SAMPLE_UNIT, gamma) * s * 1.414f;
            if (rho <= psf) continue;
            const int32_t ri = int32_t(rho);
            const int32_t r2 = int32_t(rho * rho);
            const float inv = 1.0f / (rho * rho);
            for (int32_t y = std::max(yc - ri, 0); y <= std::min(yc + ri, height - 1); ++y)
                for (int32_t x = std::max(xc - ri, 0); x <= std::min(xc + ri, width - 1); ++x) {
                    const int32_t d2 = (x - xc) * (x - xc) + (y - yc) * (y - yc);
                    if (d2 >= r2) continue;
                    const int32_t wt = int32_t(float(d2) * inv * k * 16384.0f + (1.0f - k) * 16384.0f);
                    const uint16_t* v = src + (y * w + x) * 3;
                    uint16_t* o = t + (y * w + x) * 3;
                    for (int c = 0; c < 3; ++c) o[c] = uint16_t(std::clamp((int32_t(v[c]) * wt) >> 14, 0, 65535));
                }
        }
        if (yc >= 0 && yc % 1024 == 0) MP_ReportKernelProgress(float(yc) / float(height));
    }
    if (call.effect) {
        MP_ArtisticJob.effect = scratch;
        MP_ArtisticJob.geometryRow = 4;
        RowPasses(MP_MT_FinishLayerPass, call.tmpl, height, Progress::Mod8);
    }
    return MP_SUCCESS;
}

void MP_MT_CalcUnderWater(TaskFuncParams task) { plainRows<UnderWater>(task); }

void MP_MT_CalcUnderWaterLayer(TaskFuncParams task) { effectRows<UnderWater>(task); }
