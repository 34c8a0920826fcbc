#include "engine/kernels/mp_enhance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/kernels/mp_bilateral_window.h"
#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr float kUnit = 1.5259022e-5f;  // nearest float to 1/65535
constexpr int32_t kCentre = 65536;      // entry of difference 0 in the centred tables
constexpr float kEpsilon = 0.001f;
constexpr float kMicroMul = 5.0f;
constexpr float kMacroMul = 1.3f;
constexpr int32_t kMaxSize = 500;

enum class Kind { Whitebalance, Enhance, Color, Artwork };

struct Rows {
    int32_t layer;
    int32_t geometry;
};
constexpr Rows rowsOf(Kind k)
{
    return k == Kind::Enhance || k == Kind::Color ? Rows{4, 5} : Rows{2, 3};
}

// Kernel values the row workers read through the job's own pointer.
struct WindowValues {
    MP_WindowShape shape;
    float strength = 0.0f;       // white balance s
    float detail = 0.0f;         // Enhance
    float microdetail = 0.0f;    // Enhance
    float microcontrast = 0.0f;  // ColorEnhance
    float exponent = 0.5f;       // difference table exponent
    float ref[3] = {0.0f, 0.0f, 0.0f};
};
WindowValues g_values;

int32_t threads() { return std::max(1, MP_UI_GetThreadCount()); }

inline const WindowValues& valuesOf(const MP_JobContext& j) { return *static_cast<const WindowValues*>(j.own); }

inline int32_t sampleIndex(float v)
{
    if (!(v > 0.0f)) return 0;
    if (v >= 65535.0f) return 65535;
    return int32_t(v);
}

inline int32_t layerMethod(float v)
{
    if (!(v > 0.0f)) return 0;
    return v >= 1000.0f ? 1000 : int32_t(v);
}

// ---- tables -----------------------------------------------------------------

// closeness 1 / (i / 65535 + 0.001) at 65536 + i and 65535 - i, so a
// negative difference d reads the value of -d - 1.
inline void fillCloseness(float* table, int32_t i)
{
    const float v = 1.0f / (float(i) / 65535.0f + kEpsilon);
    table[kCentre + i] = v;
    table[kCentre - 1 - i] = v;
}
// difference -(i / 65535)^e at 65536 + i, +(i / 65535)^e at 65535 - i.
inline void fillDifference(float* table, int32_t i, float e)
{
    const float v = powf(float(i) / 65535.0f, e);
    table[kCentre + i] = -v;
    table[kCentre - 1 - i] = v;
}

struct TableRange {
    int32_t first, end;
};
inline TableRange rangeOf(const TaskFuncParams& t)
{
    return {std::max(0, MP_FirstRow(t)), std::min(MP_EndRow(t), MP_LUT_SIZE)};
}

void whitebalanceTable(TaskFuncParams t)
{
    const TableRange r = rangeOf(t);
    for (int32_t i = r.first; i < r.end; ++i) {
        MP_LUT_C[i] = powf(float(i) / 65535.0f, 2.0f);
        fillCloseness(MP_LUT_B, i);
    }
}

void enhanceTable(TaskFuncParams t)
{
    const TableRange r = rangeOf(t);
    for (int32_t i = r.first; i < r.end; ++i) {
        fillCloseness(MP_LUT_C, i);
        fillDifference(MP_LUT_B, i, 0.5f);
    }
    const Params& p = *MP_GetPtr<const Params>(t, 5);
    const float* s = p.p[3];
    if (r.end > r.first)
        MP_calcSplineLUT(r.first, r.end, MP_LUT_D, 0.0f, s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9],
                         s[11]);
}

void colorEnhanceTable(TaskFuncParams t)
{
    const TableRange r = rangeOf(t);
    const float e = valuesOf(*MP_GetPtr<const MP_JobContext>(t, 6)).exponent;
    for (int32_t i = r.first; i < r.end; ++i) {
        fillDifference(MP_LUT_C, i, e);
        fillCloseness(MP_LUT_B, i);
        MP_LUT_A[i] = powf(float(i) / 65535.0f, 24.0f);
    }
}

void artworkTable(TaskFuncParams t)
{
    const TableRange r = rangeOf(t);
    const float e = valuesOf(*MP_GetPtr<const MP_JobContext>(t, 6)).exponent;
    for (int32_t i = r.first; i < r.end; ++i) {
        fillDifference(MP_LUT_C, i, e);
        fillCloseness(MP_LUT_B, i);
    }
}

// ---- row workers -------------------------------------------------------------

// The effect colour of one pixel, or false when its window holds no sample
// (the pixel then keeps its source samples).
template <Kind K, bool Inner>
inline bool effectOf(const MP_JobContext& job, const WindowValues& v, int32_t x, int32_t y, const MP_Color& c,
                     MP_Color& e)
{
    const MP_WindowShape& s = v.shape;
    const uint16_t* L = job.luminance;
    const int32_t Lc = L[int64_t(y) * s.width + x];
    if constexpr (K == Kind::Whitebalance) {
        const float* close = MP_LUT_B + kCentre - Lc;
        const uint16_t* src = job.source;
        float W = 0.0f, Sr = 0.0f, Sg = 0.0f, Sb = 0.0f;
        MP_WalkWindow<Inner>(s, x, y, [&](int64_t i, float k) {
            const float wt = k * close[L[i]];
            const uint16_t* n = src + i * 3;
            W += wt;
            Sr += wt * float(n[0]);
            Sg += wt * float(n[1]);
            Sb += wt * float(n[2]);
        });
        if (!(W > 0.0f)) return false;
        float p[3] = {MP_LUT_C[sampleIndex(Sr / W)], MP_LUT_C[sampleIndex(Sg / W)], MP_LUT_C[sampleIndex(Sb / W)]};
        const float M = std::max(p[0], std::max(p[1], p[2]));
        if (M > 0.0f)
            for (float& q : p) q /= M;
        const float vv = (p[1] + p[0] + p[2]) * 0.33333f + 1.0f;
        const float st = v.strength;
        auto lift = [&](float q, float c0) { return ((vv - q) * (vv - q) * st + (1.0f - st)) * c0; };
        e = {lift(p[0], c.r), lift(p[1], c.g), lift(p[2], c.b)};
        return true;
    } else if constexpr (K == Kind::Enhance) {
        const float* close = MP_LUT_C + kCentre - Lc;
        const float* diff = MP_LUT_B + kCentre - Lc;
        float W = 0.0f, A = 0.0f;
        MP_WalkWindow<Inner>(s, x, y, [&](int64_t i, float k) {
            const int32_t n = L[i];
            const float wt = k * close[n];
            W += wt;
            A += wt * diff[n];
        });
        if (!(W > 0.0f)) return false;
        const float m = A / W;
        const float len = std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b);
        const float micro = 1.0f + kMicroMul * m / (len + kEpsilon);
        const float macro = 1.0f + kMacroMul * m;
        const float F = (micro * v.microdetail + macro * (1.0f - v.microdetail)) * v.detail + (1.0f - v.detail);
        const float S = MP_LUT_D[Lc];
        const float G = F * S + (1.0f - S);
        e = {G * c.r, G * c.g, G * c.b};
        return true;
    } else if constexpr (K == Kind::Color) {
        const float len = std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b);
        const float q = 1.0f / (len + kEpsilon);
        const float t = (std::fabs(v.ref[0] - q * c.r) + std::fabs(v.ref[1] - q * c.g) +
                         std::fabs(v.ref[2] - q * c.b)) *
                        0.333333f;
        const float gate = (MP_LUT_A[sampleIndex((1.0f - t) * 65535.0f)] - 0.1f) / 0.9f;
        if (!(gate > 0.0f)) {
            e = c;
            return true;
        }
        const float* close = MP_LUT_B + kCentre - Lc;
        const float* diff = MP_LUT_C + kCentre - Lc;
        float W = 0.0001f, A = 0.0f;
        MP_WalkWindow<Inner>(s, x, y, [&](int64_t i, float k) {
            const int32_t n = L[i];
            const float wt = k * close[n];
            W += wt;
            A += wt * diff[n];
        });
        const float m = A / W;
        const float mc = v.microcontrast;
        const float F = ((m + 1.0f) * (1.0f - mc) + (1.0f + 5.0f * q * m) * mc) * gate + (1.0f - gate);
        e = {F * c.r, F * c.g, F * c.b};
        return true;
    } else {
        const float* close = MP_LUT_B + kCentre - Lc;
        float W1 = 0.0f, A1 = 0.0f;
        MP_WalkWindow<Inner>(s, x, y, [&](int64_t i, float k) {
            const int32_t n = L[i];
            const float wt = k * close[n];
            W1 += wt;
            A1 += wt * float(n);
        });
        if (!(W1 > 0.0f)) return false;
        const int32_t M = sampleIndex((A1 / 65535.0f) / W1 * 65535.0f);
        const float* close2 = MP_LUT_B + kCentre - M;
        const float* diff2 = MP_LUT_C + kCentre - M;
        float W2 = 0.0f, A2 = 0.0f;
        MP_WalkWindow<Inner>(s, x, y, [&](int64_t i, float k) {
            const int32_t n = L[i];
            const float wt = k * close2[n];
            W2 += wt;
            A2 += wt * diff2[n];
        });
        const float F = 1.0f + A2 / W2;
        e = {F * c.r, F * c.g, F * c.b};
        return true;
    }
}

template <Kind K, bool Effect>
void windowRows(TaskFuncParams task)
{
    const Params& prm = *MP_GetPtr<const Params>(task, 5);
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const WindowValues& v = valuesOf(job);
    const int32_t w = job.width, h = job.height;
    const int32_t end = std::min(MP_EndRow(task), h);
    for (int32_t y = std::max(0, MP_FirstRow(task)); y < end; ++y) {
        const uint16_t* srow = job.source + int64_t(y) * w * 3;
        uint16_t* drow = job.destination + int64_t(y) * w * 3;
        MP_ForEachWindowColumn(v.shape, [&]<bool Inner>(int32_t x) {
            const uint16_t* s = srow + 3 * x;
            uint16_t* d = drow + 3 * x;
            const MP_Color c{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
            float a = 1.0f;
            if constexpr (Effect) {
                a = MaskOpacity(prm, x, y, w, h, rowsOf(K).geometry);
                if (!(a > 0.0f)) {
                    d[0] = ToSample(c.r);
                    d[1] = ToSample(c.g);
                    d[2] = ToSample(c.b);
                    return;
                }
            }
            MP_Color e;
            if (!effectOf<K, Inner>(job, v, x, y, c, e)) {
                const uint16_t r = s[0], g = s[1], b = s[2];
                d[0] = r;
                d[1] = g;
                d[2] = b;
                return;
            }
            if constexpr (Effect) e = ApplyEffect(c, e, job.method, job.opacity, std::min(a, 1.0f));
            d[0] = ToSample(e.r);
            d[1] = ToSample(e.g);
            d[2] = ToSample(e.b);
        });
    }
}

template <Kind K>
MP_TaskFunc workerOf(bool effect)
{
    return effect ? windowRows<K, true> : windowRows<K, false>;
}

int32_t runWindowKernel(Kind kind, int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t T = threads();
    const int32_t bands = BandCount();
    const Rows rows = rowsOf(kind);
    const float* p = params->p[0];
    const float product =
        p[0] * float(kMaxSize) * params->previewscalingfactor * params->unit_kernel_multiplier;
    const MP_WindowRadius wr = MP_CalcWindowRadius(product, params);
    const int32_t method = layerMethod(params->p[rows.layer][0]);
    const float opacity = params->p[rows.layer][1] * 0.01f;
    const int64_t pixels = int64_t(width) * height;

    // Buffers: white balance reads neighbour colours, so it writes a scratch
    // picture and copies it at the end; the others read neighbours only
    // from the luminance plane and write dst directly.
    uint16_t* plane = nullptr;
    uint16_t* out = dst;
    uint16_t* ownPlane = nullptr;
    if (kind == Kind::Whitebalance) {
        out = static_cast<uint16_t*>(MP_GetScratchBuffer(pixels * 6));
        if (out == nullptr) return MP_OUTOFMEMORY;
        ownPlane = static_cast<uint16_t*>(std::malloc(size_t(pixels) * 2));
        if (ownPlane == nullptr) return MP_OUTOFMEMORY;
        plane = ownPlane;
    } else {
        plane = static_cast<uint16_t*>(MP_GetScratchBuffer(pixels * 2));
        if (plane == nullptr) return MP_OUTOFMEMORY;
    }
    if (MP_PrepareGeometryMasks(width, height, rows.geometry, params) == MP_OUTOFMEMORY) {
        std::free(ownPlane);
        return MP_OUTOFMEMORY;
    }

    const TaskFuncParams tmpl = MakeTemplate(params);
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = src;
    MP_Job.luminance = plane;
    SingleRowPass(MP_MT_CalcLuminancePlane16, tmpl, height, kind == Kind::Enhance ? T : bands);

    WindowValues& v = g_values;
    MP_SetWindowShape(v.shape, *params, width, height, wr.radius, wr.step, MP_UI_GetPanoramaMode() != 0);
    const int32_t r = v.shape.radius;
    const float k = kind == Kind::Artwork ? 1.0f / float(r * r) : 65535.0f / float((r * 2) * r);
    const int32_t parts = kind == Kind::Enhance ? std::min(16, T) : T;
    // The table covers every column the walk reads, also where lx exceeds r.
    RadialPass(v.shape.reach, k, parts);

    MP_TaskFunc table = nullptr;
    MP_TaskFunc worker = nullptr;
    const bool effect = IsEffect(params, method, opacity);
    switch (kind) {
    case Kind::Whitebalance:
        v.strength = params->p[1][0] * 0.45f;
        table = whitebalanceTable;
        worker = workerOf<Kind::Whitebalance>(effect);
        break;
    case Kind::Enhance:
        v.detail = params->p[1][0];
        v.microdetail = params->p[2][0];
        table = enhanceTable;
        worker = workerOf<Kind::Enhance>(effect);
        break;
    case Kind::Color: {
        v.exponent = 1.0f - params->p[1][0] * 0.5f;
        v.microcontrast = params->p[2][0];
        // MP_Normalize3 scales its second argument in place.
        float before[3];
        v.ref[0] = params->p[3][2] + 0.001f;
        v.ref[1] = params->p[3][3] + 0.001f;
        v.ref[2] = params->p[3][4] + 0.001f;
        MP_Normalize3(before, v.ref);
        table = colorEnhanceTable;
        worker = workerOf<Kind::Color>(effect);
        break;
    }
    case Kind::Artwork:
        v.exponent = 0.5f - params->p[1][0] * 0.5f + 0.001f;
        table = artworkTable;
        worker = workerOf<Kind::Artwork>(effect);
        break;
    }
    MP_Job.own = &v;
    TablePass(table, tmpl, parts);

    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.radius = r;
    MP_Job.loopstep = v.shape.step;
    MP_Job.radialFactor = k;
    MP_Job.opacity = opacity;
    MP_Job.method = method;
    MP_Job.source = src;
    MP_Job.destination = out;
    MP_Job.luminance = plane;
    MP_Job.own = &v;
    RowPasses(worker, tmpl, height, Progress::EveryPass);

    if (out != dst) std::memcpy(dst, out, size_t(pixels) * 6);
    std::free(ownPlane);
    return MP_SUCCESS;
}

}  // namespace

int32_t MP_calcPixelLocalWhitebalance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                      int32_t, Params* params)
{
    return runWindowKernel(Kind::Whitebalance, width, height, src, dst, params);
}

int32_t MP_calcPixelEnhance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                            Params* params)
{
    return runWindowKernel(Kind::Enhance, width, height, src, dst, params);
}

int32_t MP_calcPixelColorEnhance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                 Params* params)
{
    return runWindowKernel(Kind::Color, width, height, src, dst, params);
}

int32_t MP_calcPixelArtworkEnhance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                   int32_t, Params* params)
{
    return runWindowKernel(Kind::Artwork, width, height, src, dst, params);
}
