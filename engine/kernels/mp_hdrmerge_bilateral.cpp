// HDR weight by bilateral window means: a neighbour counts more the closer
// its luminance is to the centre's, and the rating is the weighted mean of a
// per-neighbour quantity (colourfulness, log-luminance difference, a power of
// the luminance difference, saturation and value differences, entropy).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/kernels/mp_hdrmerge.h"
#include "engine/kernels/mp_hdrmerge_shared.h"
#include "engine/kernels/mp_radialkernel.h"
#include "engine/mp_buffers.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"

namespace mp_hdr {
namespace {

struct LumChroma {  // lumrgb plane
    int32_t L;
    float ch;
};
struct LogLum {  // loglinear plane
    float lf;  // raised luminance
    float lg;  // its log2
};
struct ValueSat {  // satlig plane
    int32_t v;
    int32_t u;
};

inline float Q(int32_t d) { return MP_HDRTableQ[kMirror + std::clamp(d, -kMirror, kMirror - 1)]; }

// The walk of the window on the loop-step grid from its clipped start.
template <class Fn>
inline void walkWindow(const MP_JobContext& j, int32_t x, int32_t y, Fn&& fn)
{
    const int32_t w = j.width, h = j.height, k = j.k, ls = j.loopstep;
    const int32_t y1 = std::max(-k, -y), y2 = std::min(k, h - 1 - y);
    for (int32_t ky = y1; ky <= y2; ky += ls) {
        const int32_t lx = j.lx[kMaxRadius + ky];
        const int32_t x1 = std::max(-lx, -x), x2 = std::min(lx, w - 1 - x);
        const float* rr = MP_RadialKernelRow(ky);
        const int64_t base = int64_t(y + ky) * w + x;
        for (int32_t kx = x1; kx <= x2; kx += ls) fn(base + kx, rr[kx]);
    }
}

// The four clamped neighbours up, down, left, right of (x, y).
inline void crossIndices(const MP_JobContext& j, int32_t x, int32_t y, int64_t out[4])
{
    const int64_t w = j.width;
    out[0] = int64_t(std::max(y - 1, 0)) * w + x;
    out[1] = int64_t(std::min(y + 1, j.height - 1)) * w + x;
    out[2] = int64_t(y) * w + std::max(x - 1, 0);
    out[3] = int64_t(y) * w + std::min(x + 1, j.width - 1);
}

// Entry d >= 0 and its mirror -1 - d of a difference table.
template <class T>
inline void setMirrored(T* table, int32_t d, T v)
{
    table[kMirror + d] = v;
    table[kMirror - 1 - d] = v;
}

inline float distanceWeight(int32_t d) { return 1.0f / (float(d) * kUnit + 0.001f); }

inline float dayNight(const MP_JobContext& j, int32_t i, float factor)
{
    return (1.0f - std::fabs(j.n - float(i) * kUnit)) * j.g * factor;
}

inline int32_t raised(const MP_JobContext& j, int32_t i) { return truncLimited(powf(float(i) * kUnit, j.e) * 65535.0f, 0, 65535); }

// Radial weights for scale 1 / k^2 over the whole reach of the walk.
void fillRadial(const MP_JobContext& j, int32_t reach)
{
    const float kk = float(j.k) * float(j.k);
    MP_MT_CalcRadialKernelTable(reach, 1.0f / kk);
}

// ------------------------------------------------------------------ lumrgb

void lumRgbPlaneRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const LumWeights lw = lumWeights(&paramsOf(t), 16384.0f);
    const int64_t w = j.width;
    auto* plane = reinterpret_cast<LumChroma*>(j.floatPlane);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* s = j.source + y * w * 3;
        LumChroma* p = plane + y * w;
        for (int64_t x = 0; x < w; ++x, s += 3) {
            const int32_t L = lumIndex(s, lw);
            p[x].L = L;
            p[x].ch = float((std::abs(s[0] - L) + std::abs(s[1] - L) + std::abs(s[2] - L)) >> 2);
        }
    }
}

void lumRgbTables(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const Range r = tableRange(t);
    for (int32_t i = r.first; i < r.end; ++i) {
        MP_HDRTableP[i] = powf(4.0f * (float(i) * kUnit), j.b);
        setMirrored(MP_HDRTableQ, i, distanceWeight(i));
        MP_HDRTableF[i] = dayNight(j, i, 1.0f);
    }
}

inline float chromaTerm(float ch, float inv) { return MP_HDRTableP[truncLimited(ch * inv, 0, 65535)]; }

void lumRgbWindowRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const Params& p = paramsOf(t);
    const int32_t w = j.width;
    const auto* plane = reinterpret_cast<const LumChroma*>(j.floatPlane);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* s = j.source + int64_t(y) * w * 3;
        uint16_t* d = j.destination + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x, s += 3) {
            const float l0 = (float(s[0]) * p.lumr + float(s[1]) * p.lumg + float(s[2]) * p.lumb) / 65535.0f;
            const int32_t il0 = truncLimited(l0 * 65535.0f, -65536, 65536);
            const float inv = 1.0f / (l0 + 0.001f);
            float W = 0.0f, S = 0.0f;
            walkWindow(j, x, y, [&](int64_t m, float rho) {
                const float om = rho * Q(il0 - plane[m].L);
                W += om;
                S += om * chromaTerm(plane[m].ch, inv);
            });
            d[x] = encodeMap((1.0f - std::fabs(j.n - l0)) * S / W * j.g);
        }
    }
}

void lumRgbCrossRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const int32_t w = j.width;
    const auto* plane = reinterpret_cast<const LumChroma*>(j.floatPlane);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        uint16_t* d = j.destination + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            const LumChroma& c = plane[int64_t(y) * w + x];
            const float inv = Q(c.L);
            int64_t nb[4];
            crossIndices(j, x, y, nb);
            float W = 0.0f, S = 0.0f;
            for (const int64_t m : nb) {
                const float om = Q(c.L - plane[m].L);
                W += om;
                S += om * chromaTerm(plane[m].ch, inv);
            }
            d[x] = encodeMap(MP_HDRTableF[c.L] / W * S);
        }
    }
}

// --------------------------------------------------------------- loglinear

void logLinTables(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const Range r = tableRange(t);
    for (int32_t i = r.first; i < r.end; ++i) {
        const float a = powf(float(i) * kUnit, j.e);
        MP_HDRTableA[i] = a;
        MP_HDRTableLt[i] = MP_log2(a);
    }
}

void logPowTable(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const Range r = tableRange(t, kLogPowSize);
    const bool square = std::fabs(1.0f - j.b) <= 0.001f;
    for (int32_t i = r.first; i < r.end; ++i) {
        const float q = float(i) / 524287.0f;
        j.floatTable[i] = square ? q * q : powf(q * q, j.b);
    }
}

void logLinPlaneRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const LumWeights lw = lumWeights(&paramsOf(t), 16383.0f);
    const int64_t w = j.width;
    auto* plane = reinterpret_cast<LogLum*>(j.floatPlane);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* s = j.source + y * w * 3;
        LogLum* p = plane + y * w;
        for (int64_t x = 0; x < w; ++x, s += 3) {
            const int32_t Y = lumIndex(s, lw);
            p[x].lf = MP_HDRTableA[Y];
            p[x].lg = MP_HDRTableLt[Y];
        }
    }
}

void logLinWindowRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const int32_t w = j.width;
    const auto* plane = reinterpret_cast<const LogLum*>(j.floatPlane);
    const float* P2 = j.floatTable;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        uint16_t* d = j.destination + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            const LogLum& c = plane[int64_t(y) * w + x];
            float W = 0.0f, S = 0.0f;
            walkWindow(j, x, y, [&](int64_t m, float rho) {
                const float om = rho / (std::fabs(c.lf - plane[m].lf) + 0.001f);
                W += om;
                S += om * P2[MP_HDRLogPowIndex(plane[m].lg - c.lg)];
            });
            const float v = W > 0.0f ? (1.0f - std::fabs(j.n - c.lf)) * S / W * j.g * 150.0f : 0.0f;
            d[x] = encodeMap(powf(clamp01(v), 0.25f));
        }
    }
}

void logLinCrossRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const int32_t w = j.width;
    const auto* plane = reinterpret_cast<const LogLum*>(j.floatPlane);
    const float* P2 = j.floatTable;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        uint16_t* d = j.destination + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            const LogLum& c = plane[int64_t(y) * w + x];
            int64_t nb[4];
            crossIndices(j, x, y, nb);
            float W = 0.0f, S = 0.0f;
            for (const int64_t m : nb) {
                float q = plane[m].lg - c.lg;
                if (std::isnan(q)) q = 0.0f;  // both luminances 0: no difference
                // An infinite difference weighs 0 (1 / inf).
                const float om = 1.0f / (std::fabs(q) + 0.001f);
                W += om;
                S += om * P2[MP_HDRLogPowIndex(q)];
            }
            const float v = W > 0.0f ? S / W * (1.0f - std::max(0.0f, j.n - c.lf)) * j.g * 150.0f : 0.0f;
            d[x] = encodeMap(powf(clamp01(v), 0.25f));
        }
    }
}

// ----------------------------------------------------------- quadriclinear

void quadricTables(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const Range r = tableRange(t);
    const float p = 4.0f * j.b;
    for (int32_t i = r.first; i < r.end; ++i) {
        const float q = distanceWeight(i);
        setMirrored(MP_HDRTableQ, i, q);
        setMirrored(MP_HDRTableRq, i, powf(float(i) * kUnit, p) * q);
        MP_HDRTableF[i] = dayNight(j, i, 150.0f);
        MP_HDRTableT[i] = raised(j, i);
    }
}

// Lp = T(Y), the raised luminance (scale 16384).
void raisedLumRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const LumWeights lw = lumWeights(&paramsOf(t), 16384.0f);
    const int64_t w = j.width;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* s = j.source + y * w * 3;
        uint16_t* l = j.plane16 + y * w;
        for (int64_t x = 0; x < w; ++x, s += 3) l[x] = uint16_t(MP_HDRTableT[lumIndex(s, lw)]);
    }
}

void quadricWindowRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const int32_t w = j.width;
    const uint16_t* L = j.plane16;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        uint16_t* d = j.destination + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            const int32_t c = L[int64_t(y) * w + x];
            float W = 0.0f, S = 0.0f;
            walkWindow(j, x, y, [&](int64_t m, float rho) {
                const int32_t dd = c - L[m];
                W += rho * MP_HDRTableQ[kMirror + dd];
                S += rho * MP_HDRTableRq[kMirror + dd];
            });
            d[x] = encodeMap(powf(clamp01(MP_HDRTableF[c] * S / W), 0.125f));
        }
    }
}

void quadricCrossRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const int32_t w = j.width;
    const uint16_t* L = j.plane16;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        uint16_t* d = j.destination + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            const int32_t c = L[int64_t(y) * w + x];
            int64_t nb[4];
            crossIndices(j, x, y, nb);
            float W = 0.0f, S = 0.0f;
            for (const int64_t m : nb) {
                const int32_t dd = c - L[m];
                W += MP_HDRTableQ[kMirror + dd];
                S += MP_HDRTableRq[kMirror + dd];
            }
            d[x] = encodeMap(powf(clamp01(MP_HDRTableF[c] / W * S), 0.125f));
        }
    }
}

// ------------------------------------------------------------------ satlig

void satLigPlaneRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const LumWeights lw = lumWeights(&paramsOf(t), 16384.0f);
    const int64_t w = j.width;
    auto* plane = reinterpret_cast<ValueSat*>(j.pairs);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* s = j.source + y * w * 3;
        uint16_t* l = j.plane16 + y * w;
        ValueSat* p = plane + y * w;
        for (int64_t x = 0; x < w; ++x, s += 3) {
            l[x] = uint16_t(lumIndex(s, lw));
            const int32_t V = std::max(s[0], std::max(s[1], s[2]));
            const int32_t mn = std::min(s[0], std::min(s[1], s[2]));
            p[x].v = V;
            p[x].u = V == 0 ? 0 : int32_t(float(mn) / float(V) * 65535.0f);
        }
    }
}

void satLigTables(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const Range r = tableRange(t);
    for (int32_t i = r.first; i < r.end; ++i) {
        setMirrored(MP_HDRTableRs, i, powf(float(i) * kUnit, j.b));
        setMirrored(MP_HDRTableQ, i, distanceWeight(i));
        MP_HDRTableF[i] = dayNight(j, i, 10.0f);
    }
}

inline float satLigTerm(const ValueSat& c, const ValueSat& m)
{
    return MP_HDRTableRs[kMirror + m.u - c.u] + MP_HDRTableRs[kMirror + m.v - c.v];
}

void satLigWindowRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const int32_t w = j.width;
    const uint16_t* L = j.plane16;
    const auto* plane = reinterpret_cast<const ValueSat*>(j.pairs);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        uint16_t* d = j.destination + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            const int64_t ci = int64_t(y) * w + x;
            const int32_t c = L[ci];
            float W = 0.0f, S = 0.0f;
            walkWindow(j, x, y, [&](int64_t m, float rho) {
                const float om = rho * MP_HDRTableQ[kMirror + c - L[m]];
                W += om;
                S += om * satLigTerm(plane[ci], plane[m]);
            });
            d[x] = encodeMap(std::sqrt(clamp01(S * MP_HDRTableF[c] / W)));
        }
    }
}

void satLigCrossRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const int32_t w = j.width;
    const uint16_t* L = j.plane16;
    const auto* plane = reinterpret_cast<const ValueSat*>(j.pairs);
    const float c0 = MP_HDRTableQ[kMirror] * MP_RadialKernelWeight(0, 0);
    const float r1 = MP_RadialKernelWeight(1, 0);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        uint16_t* d = j.destination + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            const int64_t ci = int64_t(y) * w + x;
            const int32_t c = L[ci];
            int64_t nb[4];
            crossIndices(j, x, y, nb);
            float Wx = 0.0f, Sx = 0.0f;
            for (const int64_t m : nb) {
                const float q = MP_HDRTableQ[kMirror + c - L[m]];
                Wx += q;
                Sx += q * satLigTerm(plane[ci], plane[m]);
            }
            d[x] = encodeMap(std::sqrt(clamp01(Sx * r1 * MP_HDRTableF[c] / (Wx * r1 + c0))));
        }
    }
}

// -------------------------------------------------------------- lumentropy

void lumEntropyTables(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const Range r = tableRange(t);
    for (int32_t i = r.first; i < r.end; ++i) {
        const float l = float(i) * kUnit;
        setMirrored(MP_HDRTableM, i, powf(l, 0.1f));
        MP_HDRTableH[i] = -l * MP_log2(0.999f * l + 0.001f);
        MP_HDRTablePe[i] = powf(2.0f * l, j.b);
        setMirrored(MP_HDRTableQ, i, distanceWeight(i));
        MP_HDRTableF[i] = dayNight(j, i, 1.0f);
        MP_HDRTableT[i] = raised(j, i);
    }
}

inline float entropyTerm(int32_t c, int32_t m)
{
    const float a = std::clamp(MP_HDRTableH[m] + MP_HDRTableM[kMirror + c - m], 0.0f, 2.0f);
    return MP_HDRTablePe[int32_t(a * 32767.5f) & 0xFFFF];
}

void lumEntropyWindowRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const int32_t w = j.width;
    const uint16_t* L = j.plane16;
    const int32_t target = truncLimited(j.n * 65535.0f, -1073741824, 1073741824);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        uint16_t* d = j.destination + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            const int32_t c = L[int64_t(y) * w + x];
            float W = 0.0f, S = 0.0f;
            walkWindow(j, x, y, [&](int64_t m, float rho) {
                const float om = rho * MP_HDRTableQ[kMirror + c - L[m]];
                W += om;
                S += om * entropyTerm(c, L[m]);
            });
            const float dn = 1.0f - float(std::abs(target - c)) / 65535.0f;
            d[x] = encodeMap(dn * S / W * j.g);
        }
    }
}

void lumEntropyCrossRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const int32_t w = j.width;
    const uint16_t* L = j.plane16;
    const float c0 = MP_RadialKernelWeight(0, 0) * MP_HDRTableQ[kMirror];
    const float r1 = MP_RadialKernelWeight(1, 0);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        uint16_t* d = j.destination + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            const int32_t c = L[int64_t(y) * w + x];
            int64_t nb[4];
            crossIndices(j, x, y, nb);
            float sumQ = 0.0f, S = c0 * entropyTerm(c, c);
            for (const int64_t m : nb) {
                const float q = MP_HDRTableQ[kMirror + c - L[m]];
                sumQ += q;
                S += r1 * q * entropyTerm(c, L[m]);
            }
            d[x] = encodeMap(MP_HDRTableF[c] * S / (c0 + r1 * sumQ));
        }
    }
}

// ------------------------------------------------------------------ driver

struct HeapBlock {
    void* p = nullptr;
    ~HeapBlock() { std::free(p); }
};

// The start common to the five methods: job, widths; returns the walk's reach.
int32_t startBilateral(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, Params* params, float edgeMultiplier)
{
    const MP_HDRKernelSize size = MP_HDRCalcKernelSize(params);
    MP_JobContext& j = MP_HDRJob;
    MP_HDRStartJob(j, w, h, src, dst, params, size, edgeMultiplier);
    return MP_HDRLimitWidths(params, size.k, j);
}

}  // namespace

}  // namespace mp_hdr

using namespace mp_hdr;

int32_t MP_HDRLogPowIndex(float difference)
{
    if (!std::isfinite(difference)) return 0;
    const float p = difference * 524287.0f;
    // Beyond 32 bits the truncation yields the most negative integer, whose low 19 bits are 0.
    if (!(std::fabs(p) < 2147483648.0f)) return 0;
    const int32_t i = int32_t(p);
    return (i < 0 ? -i : i) & 0x7FFFF;
}

int32_t MP_calcPixelHDRlumrgb(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              Params* params)
{
    if (w <= 0 || h <= 0) return MP_SUCCESS;
    auto* plane = static_cast<float*>(MP_GetScratchBuffer(int64_t(w) * h * 8));
    if (plane == nullptr) return MP_OUTOFMEMORY;
    const int32_t reach = startBilateral(w, h, src, dst, params, 1.99f);
    MP_JobContext& j = MP_HDRJob;
    j.floatPlane = plane;
    const TaskFuncParams t = jobTemplate(params);
    runPlaneTasks(lumRgbPlaneRows, t, h);
    fillRadial(j, reach);
    runTableTasks(lumRgbTables, t);
    runRowPasses(j.k > 1 ? lumRgbWindowRows : lumRgbCrossRows, t, h);
    return MP_SUCCESS;
}

int32_t MP_calcPixelHDRloglinear(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                 Params* params)
{
    if (w <= 0 || h <= 0) return MP_SUCCESS;
    auto* plane = static_cast<float*>(MP_GetScratchBuffer(int64_t(w) * h * 8));
    if (plane == nullptr) return MP_OUTOFMEMORY;
    HeapBlock p2;
    p2.p = std::malloc(size_t(kLogPowSize) * sizeof(float));
    if (p2.p == nullptr) return MP_OUTOFMEMORY;
    const int32_t reach = startBilateral(w, h, src, dst, params, 1.999f);
    MP_JobContext& j = MP_HDRJob;
    j.floatPlane = plane;
    j.floatTable = static_cast<float*>(p2.p);
    const TaskFuncParams t = jobTemplate(params);
    runTableTasks(logLinTables, t);
    runTableTasks(logPowTable, t, kLogPowSize);
    runPlaneTasks(logLinPlaneRows, t, h);
    fillRadial(j, reach);
    runRowPasses(j.k > 1 ? logLinWindowRows : logLinCrossRows, t, h);
    j.floatTable = nullptr;
    return MP_SUCCESS;
}

int32_t MP_calcPixelHDRquadriclinear(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                     Params* params)
{
    if (w <= 0 || h <= 0) return MP_SUCCESS;
    auto* lp = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(w) * h * 2));
    if (lp == nullptr) return MP_OUTOFMEMORY;
    const int32_t reach = startBilateral(w, h, src, dst, params, 1.99f);
    MP_JobContext& j = MP_HDRJob;
    j.plane16 = lp;
    const TaskFuncParams t = jobTemplate(params);
    runTableTasks(quadricTables, t);
    runPlaneTasks(raisedLumRows, t, h);
    fillRadial(j, reach);
    runRowPasses(j.k > 1 ? quadricWindowRows : quadricCrossRows, t, h);
    return MP_SUCCESS;
}

int32_t MP_calcPixelHDRsatlig(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              Params* params)
{
    if (w <= 0 || h <= 0) return MP_SUCCESS;
    auto* pairs = static_cast<int32_t*>(MP_GetScratchBuffer(int64_t(w) * h * 8));
    if (pairs == nullptr) return MP_OUTOFMEMORY;
    HeapBlock lp;
    lp.p = std::malloc(size_t(w) * size_t(h) * 2);
    if (lp.p == nullptr) return MP_OUTOFMEMORY;
    const int32_t reach = startBilateral(w, h, src, dst, params, 1.99f);
    MP_JobContext& j = MP_HDRJob;
    j.pairs = pairs;
    j.plane16 = static_cast<uint16_t*>(lp.p);
    const TaskFuncParams t = jobTemplate(params);
    runPlaneTasks(satLigPlaneRows, t, h);
    fillRadial(j, reach);
    runTableTasks(satLigTables, t);
    runRowPasses(j.k > 1 ? satLigWindowRows : satLigCrossRows, t, h);
    j.plane16 = nullptr;
    return MP_SUCCESS;
}

int32_t MP_calcPixelHDRlumentropy(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                  Params* params)
{
    if (w <= 0 || h <= 0) return MP_SUCCESS;
    auto* lp = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(w) * h * 2));
    if (lp == nullptr) return MP_OUTOFMEMORY;
    const int32_t reach = startBilateral(w, h, src, dst, params, 1.99f);
    MP_JobContext& j = MP_HDRJob;
    j.plane16 = lp;
    const TaskFuncParams t = jobTemplate(params);
    runTableTasks(lumEntropyTables, t);
    runPlaneTasks(raisedLumRows, t, h);
    fillRadial(j, reach);
    runRowPasses(j.k > 1 ? lumEntropyWindowRows : lumEntropyCrossRows, t, h);
    return MP_SUCCESS;
}
