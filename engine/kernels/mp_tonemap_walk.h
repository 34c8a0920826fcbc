#pragma once
// Inside of the local-mean tone-mapping family: the neighbourhood walk, the
// window sums, the finishing chain and the three band workers, as templates
// over an operator policy. Only the family's .cpp files include this.
//
// An operator policy provides:
//   static constexpr bool kMeanL, kSigned, kColour, kRoot;  // sums it needs
//   static constexpr bool kColourL0;  // plain/geometry centre from the colour
//   static void raw(const MP_JobContext&, const TMMeans&, const float c0b[3],
//                   float L0n, int32_t L0, float e[3]);
#include <cmath>
#include <cstdint>

#include "engine/kernels/mp_radialkernel.h"
#include "engine/kernels/mp_tonemap.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_powtables.h"
#include "engine/mp_taskpool.h"

namespace mp_tonemap {

constexpr float kUnit = 1.5259022e-5f;  // 1 / 65535 in single precision
constexpr int32_t kGeometryRow = 7;

// floor(v) wrapped into 0..65535; NaN gives 0.
inline int32_t wrapIndex(float v)
{
    if (!(v == v)) return 0;
    if (v > 1.0e9f) v = 1.0e9f;
    if (v < -1.0e9f) v = -1.0e9f;
    const int64_t i = int64_t(std::floor(v));
    return int32_t(((i % kTableSize) + kTableSize) % kTableSize);
}

inline float clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

inline uint16_t toSample(float v) { return uint16_t(int32_t(clamp01(v) * 65535.0f)); }

inline float mixf(float a, float b, float t) { return a * (1.0f - t) + b * t; }

struct TMWindow {
    float W = 0.0f;
    float sL = 0.0f;
    float sD = 0.0f;
    float sS = 0.0f;
    float sC[3] = {0.0f, 0.0f, 0.0f};
    float sQ = 0.0f;
};

struct TMMeans {
    float L;     // mean luminance 0..1
    float d;     // mean |L0 - L1| 0..1
    float s;     // mean L0 - L1, -1..1
    float c[3];  // mean colour 0..1
    float q;     // mean signed root distance
    float L16;   // mean luminance in 16-bit units
};

template <class Op>
inline void addSample(TMWindow& w, float radial, int32_t L0, int32_t L1, const uint16_t* colour)
{
    const int32_t d = L0 - L1;
    const int32_t ad = d < 0 ? -d : d;
    const float om = radial * MP_TMDiffWeightLUT[ad];
    w.W += om;
    if constexpr (Op::kMeanL) w.sL += om * float(L1);
    w.sD += om * float(ad);
    if constexpr (Op::kSigned) w.sS += om * float(d);
    if constexpr (Op::kColour) {
        w.sC[0] += om * float(colour[0]);
        w.sC[1] += om * float(colour[1]);
        w.sC[2] += om * float(colour[2]);
    }
    if constexpr (Op::kRoot) w.sQ += om * (d >= 0 ? MP_TMRootLUT[ad] : -MP_TMRootLUT[ad]);
}

// First offset >= -reach on the step grid from -reach that keeps pos + offset >= 0.
inline int32_t firstOnGrid(int32_t pos, int32_t reach, int32_t step)
{
    int32_t o = -reach;
    if (pos + o < 0) o += ((-(pos + o)) + step - 1) / step * step;
    return o;
}

template <class Op, bool Pano>
inline void walk(const MP_JobContext& j, int32_t x, int32_t y, int32_t L0, TMWindow& win)
{
    const int32_t w = j.width, h = j.height, k = j.k, ls = j.loopstep;
    int32_t ky0;
    if constexpr (Pano)
        ky0 = y - k < 0 ? -y : -k;
    else
        ky0 = firstOnGrid(y, k, ls);
    const int32_t ky1 = y + k < h - 1 ? k : h - 1 - y;
    for (int32_t ky = ky0; ky <= ky1; ky += ls) {
        const int32_t lx = j.lx[kMaxRadius + ky];
        const int64_t rowBase = int64_t(y + ky) * w;
        const uint16_t* lrow = j.luminance + rowBase;
        const uint16_t* crow = j.source + rowBase * 3;
        const float* rrow = MP_RadialKernelRow(ky);
        if constexpr (Pano) {
            const int32_t* col = j.columns + x + kMaxRadius;
            for (int32_t kx = -lx; kx <= lx; kx += ls) {
                const int32_t xi = col[kx];
                addSample<Op>(win, rrow[kx], L0, lrow[xi], crow + int64_t(xi) * 3);
            }
        } else {
            const int32_t kx0 = firstOnGrid(x, lx, ls);
            const int32_t kx1 = x + lx < w - 1 ? lx : w - 1 - x;
            for (int32_t kx = kx0; kx <= kx1; kx += ls) {
                const int32_t xi = x + kx;
                addSample<Op>(win, rrow[kx], L0, lrow[xi], crow + int64_t(xi) * 3);
            }
        }
    }
}

template <class Op, bool Pano>
inline void window3x3(const MP_JobContext& j, int32_t x, int32_t y, int32_t L0, TMWindow& win)
{
    const int32_t w = j.width, h = j.height;
    const int32_t rows[3] = {y > 0 ? y - 1 : 0, y, y < h - 1 ? y + 1 : h - 1};
    int32_t cols[3];
    if constexpr (Pano)
        cols[0] = x > 0 ? x - 1 : w - 1, cols[2] = x < w - 1 ? x + 1 : 0;
    else
        cols[0] = x > 0 ? x - 1 : 0, cols[2] = x < w - 1 ? x + 1 : w - 1;
    cols[1] = x;
    const float rc = MP_RadialKernelWeight(0, 0);
    const float re = MP_RadialKernelWeight(0, -1);
    const float rk = MP_RadialKernelWeight(-1, -1);
    for (int32_t dy = 0; dy < 3; ++dy) {
        const int64_t rowBase = int64_t(rows[dy]) * w;
        for (int32_t dx = 0; dx < 3; ++dx) {
            const int64_t i = rowBase + cols[dx];
            if (dx == 1 && dy == 1)
                addSample<Op>(win, rc, L0, L0, j.source + i * 3);
            else
                addSample<Op>(win, (dx == 1 || dy == 1) ? re : rk, L0, j.luminance[i], j.source + i * 3);
        }
    }
}

inline TMMeans meansOf(const TMWindow& win)
{
    const float inv = 1.0f / win.W;
    const float f = inv * kUnit;
    return {win.sL * f, win.sD * f, win.sS * f, {win.sC[0] * f, win.sC[1] * f, win.sC[2] * f}, win.sQ * inv,
            win.sL * inv};
}

// Light compression: towards the power curve P for bright pixels.
inline void lightCompress(const MP_JobContext& j, const float c0[3], float L0n, float c0b[3])
{
    const float lc = j.lightCompression * 0.99f + 0.01f;
    const float t = (L0n - (1.0f - lc)) / lc;
    for (int c = 0; c < 3; ++c)
        c0b[c] = t > 0.0f ? t * MP_TonePowLUT[wrapIndex(c0[c] * 65535.0f)] + (1.0f - t) * c0[c] : c0[c];
}

// Brightness damping, dark compression, edge protection and gradation.
inline void finish(const MP_JobContext& j, const Params& p, const float c0[3], const float c0b[3], float L0n,
                   int32_t L0, float md, float e[3])
{
    const float b = clamp01(e[0] * p.lumr + e[1] * p.lumg + e[2] * p.lumb);
    const float damp = 1.0f - 0.7f * b;
    for (int c = 0; c < 3; ++c) e[c] = mixf(c0b[c], e[c], damp);
    const float dd = (0.5f - L0n) * 2.0f;
    const float dd2 = dd * dd;
    const float q = 1.0f - dd2 * dd2 * dd2;
    for (int c = 0; c < 3; ++c) e[c] = mixf(c0b[c], e[c], q);
    if (j.edgeProtect) {
        const float a = MP_EdgeProtectLUT[wrapIndex(md * j.strength * 65535.0f)];
        for (int c = 0; c < 3; ++c) e[c] = mixf(c0b[c], e[c], a);
    }
    const float g = MP_TMGradationLUT[L0 & 0xFFFF];
    for (int c = 0; c < 3; ++c) e[c] = mixf(c0[c], e[c], g);
}

// A window that met no sample (a picture narrower than the loop step) is
// taken as the pixel alone, like a uniform neighbourhood.
template <class Op>
inline void ensureSample(const MP_JobContext& j, int32_t x, int32_t y, int32_t L0, TMWindow& win)
{
    if (win.W > 0.0f) return;
    const int64_t i = int64_t(y) * j.width + x;
    addSample<Op>(win, MP_RadialKernelWeight(0, 0), L0, j.luminance[i], j.source + i * 3);
}

// Variant 0 plain, 1 geometry, 2 the 3 x 3 window.
template <class Op, int Variant, bool Pano>
void bandRows(const MP_JobContext& j, const Params& p, int32_t first, int32_t end)
{
    const int32_t w = j.width;
    for (int32_t y = first; y < end; ++y) {
        const uint16_t* s = j.source + int64_t(y) * w * 3;
        uint16_t* d = j.output + int64_t(y) * w * 3;
        const uint16_t* lrow = j.luminance + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x, s += 3, d += 3) {
            const float c0[3] = {float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
            float o = 1.0f;
            if constexpr (Variant == 1) {
                if (p.geometry_needed) o = MP_calcGeometryMethodOpacity(x, y, w, j.height, kGeometryRow, &p);
                if (o <= 0.0f) {
                    d[0] = toSample(c0[0]);
                    d[1] = toSample(c0[1]);
                    d[2] = toSample(c0[2]);
                    continue;
                }
            }
            int32_t L0;
            float L0n;
            if (Op::kColourL0 && Variant != 2) {
                L0n = c0[0] * p.lumr + c0[1] * p.lumg + c0[2] * p.lumb;
                L0 = wrapIndex(L0n * 65535.0f);
            } else {
                L0 = lrow[x];
                L0n = float(L0) * kUnit;
            }
            float c0b[3];
            lightCompress(j, c0, L0n, c0b);
            TMWindow win;
            if constexpr (Variant == 2)
                window3x3<Op, Pano>(j, x, y, L0, win);
            else
                walk<Op, Pano>(j, x, y, L0, win);
            ensureSample<Op>(j, x, y, L0, win);
            const TMMeans m = meansOf(win);
            float e[3];
            Op::raw(j, m, c0b, L0n, L0, e);
            finish(j, p, c0, c0b, L0n, L0, m.d, e);
            if constexpr (Variant == 1) {
                MP_Color r = MP_calcLayerMethodOpacity({c0[0], c0[1], c0[2]}, {e[0], e[1], e[2]}, j.layerType,
                                                       j.layerOpacity);
                if (o < 1.0f) r = MP_calcGeometryMethodBlend({c0[0], c0[1], c0[2]}, r, o);
                e[0] = r.r, e[1] = r.g, e[2] = r.b;
            }
            d[0] = toSample(e[0]);
            d[1] = toSample(e[1]);
            d[2] = toSample(e[2]);
        }
    }
}

template <class Op, int Variant>
void bandWorker(TaskFuncParams task)
{
    const MP_JobContext& j = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const int32_t first = MP_FirstRow(task), end = MP_EndRow(task);
    if (j.panorama)
        bandRows<Op, Variant, true>(j, p, first, end);
    else
        bandRows<Op, Variant, false>(j, p, first, end);
    if (j.rowsDone)
        for (int32_t y = first; y < end; ++y) j.rowsDone[y] = 1;
}

// Where a driver takes its planes from and where its workers write.
enum class TMScratch { OutputPlane, Luminance, Presmooth, Caller };

struct TMTableStage {
    MP_TaskFunc worker;
    bool capAt16;  // min(16, thread count) parts instead of thread count
};

struct TMOperatorSetup {
    float strength;
    bool gaussian;  // radial scale 65535 / (2 k^2) instead of 1 / k^2
    TMScratch scratch;
    TMTableStage stages[2];
    int32_t stageCount;
    MP_TaskFunc workers[3];  // plain, geometry, 3 x 3
    // TMScratch::Caller: the caller's planes (a missing one fails the run
    // with MP_OUTOFMEMORY, destination untouched); nothing is allocated.
    uint16_t* callerLuminance = nullptr;
    uint16_t* callerPresmooth = nullptr;
    bool silent = false;  // no progress reports
};

int32_t runTMOperator(const TMOperatorSetup& setup, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                      int32_t srcBpp, int32_t dstBpp, Params* params);

template <class Op>
constexpr void setWorkers(TMOperatorSetup& s)
{
    s.workers[0] = bandWorker<Op, 0>;
    s.workers[1] = bandWorker<Op, 1>;
    s.workers[2] = bandWorker<Op, 2>;
}

}  // namespace mp_tonemap
