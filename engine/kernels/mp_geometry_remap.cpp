#include "engine/kernels/mp_geometry_remap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/imaging/mp_polar.h"
#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_weighedbw.h"
#include "engine/mp_buffers.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_samplers.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr float kTwoPi = 2.0f * 3.1415927f;
constexpr float kAngleToIndex = 10430.378f;  // 65536 / 2 pi

// Kernel values of the running remap (the job record's `own`).
struct RemapValues {
    float angle = 0.0f;  // base angle A
    float twist = 0.0f;  // tau
    float k = 1.0f;      // radius factor
    float cx = 0.0f;
    float cy = 0.0f;
    float radius = 0.0f;  // Twirl: whirl radius R in pixels
    float sign = 0.0f;    // LensCorrection: direction of the correction
    float scale = 1.0f;   // LensCorrection: F
    float offset[3] = {0.0f, 0.0f, 0.0f};  // ChromaticMove: channel offsets
    const float* sine = nullptr;
    // WaveDistort
    float fx = 0.0f, fy = 0.0f, ax = 0.0f, ay = 0.0f;
    // Planar remaps: Trapez a..d, or the two axis values of the others.
    float q[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // GlasStruct texture (RGB48)
    const uint16_t* texture = nullptr;
    int32_t tw = 0, th = 0;
};
RemapValues g_values;

float previewFactor(const Params& p)
{
    const float f = p.previewscalingfactor;
    return (std::isfinite(f) && f > 0.0f) ? f : 1.0f;
}

inline float sineAt(const float* s, int32_t i) { return s[i & 0xFFFF]; }

// Source position of (x, y) for the polar members; `twirl` switches the
// faded turn inside the whirl radius on, otherwise T = r x tau.
template <bool Twirl>
inline void polarMap(const RemapValues& v, int32_t x, int32_t y, float& sx, float& sy)
{
    const float dx = float(x) - v.cx, dy = float(y) - v.cy;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float r = d * v.k;
    float t = 0.0f;
    if constexpr (Twirl) {
        if (d < v.radius) {
            const float f = 1.0f - d / v.radius;
            t = d * v.twist * f * f;
        }
    } else {
        t = r * v.twist;
    }
    const float theta = std::atan2(dy, dx) + v.angle + t;
    const int32_t i = MP_WrapIndex(theta * kAngleToIndex);
    sx = v.cx - r * sineAt(v.sine, i);
    sy = v.cy + r * sineAt(v.sine, i + 16384);
}

inline bool inside(float sx, float sy, int32_t w, int32_t h)
{
    return sx >= 0.0f && sx < float(w) && sy >= 0.0f && sy < float(h);
}

// The remap of the polar members: bilinear sample at the mapped position,
// black outside the picture.
template <bool Twirl>
struct PolarMap {
    static void pixel(const RemapValues& v, const MP_KernelJob& job, int32_t x, int32_t y, uint16_t* out)
    {
        float sx = 0.0f, sy = 0.0f;
        polarMap<Twirl>(v, x, y, sx, sy);
        if (inside(sx, sy, job.width, job.height)) {
            MP_getPixelBilinear16(sx, sy, job.width, job.height, job.source, &out[0], &out[1], &out[2]);
        } else {
            out[0] = out[1] = out[2] = 0;
        }
    }
};
using RotateMap = PolarMap<false>;
using TwirlMap = PolarMap<true>;

// Distance from the optical centre in units of the shorter side.
inline void opticalOffset(const RemapValues& v, int32_t w, int32_t h, int32_t x, int32_t y, float& ex, float& ey)
{
    const float m = MP_fmin(float(w), float(h));
    ex = (float(x) * (1.0f / float(w)) - v.cx) * (float(w) / m);
    ey = (float(y) * (1.0f / float(h)) - v.cy) * (float(h) / m);
}

struct LensMap {
    static void pixel(const RemapValues& v, const MP_KernelJob& job, int32_t x, int32_t y, uint16_t* out)
    {
        const int32_t w = job.width, h = job.height;
        float ex = 0.0f, ey = 0.0f;
        opticalOffset(v, w, h, x, y, ex, ey);
        const float d = 10.0f - v.k;
        const float rho = std::sqrt(ex * ex + ey * ey + d * d);
        const float f = v.sign > 0.0f ? d / rho : (v.sign < 0.0f ? rho / d : 1.0f);
        const float s = f * v.scale;
        const float sx = (float(x) - float(w) * 0.5f) * s + float(w) * 0.5f;
        const float sy = (float(y) - float(h) * 0.5f) * s + float(h) * 0.5f;
        // One less than the other remaps: the last column and row stay black.
        if (sx >= 0.0f && sx < float(w - 1) && sy >= 0.0f && sy < float(h - 1)) {
            MP_getPixelBilinear16(sx, sy, w, h, job.source, &out[0], &out[1], &out[2]);
        } else {
            out[0] = out[1] = out[2] = 0;
        }
    }
};

struct ChromaticMoveMap {
    static void pixel(const RemapValues& v, const MP_KernelJob& job, int32_t x, int32_t y, uint16_t* out)
    {
        const int32_t w = job.width, h = job.height;
        float ex = 0.0f, ey = 0.0f;
        opticalOffset(v, w, h, x, y, ex, ey);
        for (int c = 0; c < 3; ++c) {
            const float d = v.offset[c] + 10.0f - v.k;
            const float f = d / std::sqrt(d * d + ex * ex + ey * ey);
            const float sx = (float(x) - float(w) * 0.5f) * f + float(w) * 0.5f;
            const float sy = (float(y) - float(h) * 0.5f) * f + float(h) * 0.5f;
            // trunc(s) within 0..n-1, written so that NaN fails.
            if (sx > -1.0f && sx < float(w) && sy > -1.0f && sy < float(h)) {
                uint16_t rgb[3];
                MP_getPixelBilinear16(std::max(sx, 0.0f), std::max(sy, 0.0f), w, h, job.source, &rgb[0], &rgb[1],
                                      &rgb[2]);
                out[c] = rgb[c];
            } else {
                out[c] = 0;
            }
        }
    }
};

template <typename Map>
void plainWorker(TaskFuncParams task)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const RemapValues& v = *static_cast<const RemapValues*>(job.own);
    ForEachBandPixel(task, job, [&](const uint16_t*, uint16_t* d, int32_t x, int32_t y) { Map::pixel(v, job, x, y, d); });
}

// Pixels outside the geometry keep their source colour and are not mapped.
template <typename Map>
void finishWorker(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const RemapValues& v = *static_cast<const RemapValues*>(job.own);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color c0 = MP_SampleColor(s);
        const float a = MaskOpacity(p, x, y, job.width, job.height, job.geometryRow);
        if (!(a > 0.0f)) {
            MP_StoreColor(d, c0);
            return;
        }
        uint16_t e[3];
        Map::pixel(v, job, x, y, e);
        MP_StoreColor(d, ApplyEffect(c0, MP_SampleColor(e), job.method, job.opacity, a));
    });
}

// The remap entry: scratch output, geometry sets, an optional table pass,
// the row passes, copy back. Null pointers are refused; an empty picture
// has nothing to do.
// Effect-colour remaps: Map::color gives the unclamped effect colour (black
// outside); the plain worker clamps and writes it.
template <typename Map>
void plainColorWorker(TaskFuncParams task)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const RemapValues& v = *static_cast<const RemapValues*>(job.own);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        MP_StoreColor(d, Map::color(v, job, s, x, y));
    });
}

template <typename Map>
void finishColorWorker(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const RemapValues& v = *static_cast<const RemapValues*>(job.own);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color c0 = MP_SampleColor(s);
        const float a = MaskOpacity(p, x, y, job.width, job.height, job.geometryRow);
        MP_StoreColor(d, a > 0.0f ? ApplyEffect(c0, Map::color(v, job, s, x, y), job.method, job.opacity, a) : c0);
    });
}

// The remap entry: scratch output, geometry sets, an optional table pass,
// the row passes, copy back. Null pointers are refused; an empty picture
// has nothing to do.
int32_t runRemapWith(MP_TaskFunc plain, MP_TaskFunc finish, int32_t width, int32_t height, uint16_t* src,
                     uint16_t* dst, Params* params, int32_t geometryRow, bool bandedCopy, MP_TaskFunc tableWorker,
                     int32_t tableParts, Progress progress = Progress::Mod8)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    uint16_t* scratch = MP_ScratchOutput(width, height);
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_GeometryJob, width, height, src, scratch, params, geometryRow, call))
        return MP_OUTOFMEMORY;
    if (tableWorker) {
        TaskFuncParams table = call.tmpl;
        MP_SetPtr(table, 6, MP_LUT_C);
        TablePass(tableWorker, table, tableParts > 0 ? tableParts : call.threads);
        g_values.sine = MP_LUT_C;
    }
    MP_GeometryJob.own = &g_values;
    RowPasses(call.effect ? finish : plain, call.tmpl, height, progress);
    MP_CopyBackScratch(scratch, dst, width, height, bandedCopy);
    MP_GeometryJob.own = nullptr;
    return MP_SUCCESS;
}

template <typename Map>
int32_t runRemap(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params, int32_t geometryRow,
                 bool bandedCopy, MP_TaskFunc tableWorker = nullptr, int32_t tableParts = 0)
{
    return runRemapWith(plainWorker<Map>, finishWorker<Map>, width, height, src, dst, params, geometryRow,
                        bandedCopy, tableWorker, tableParts);
}

template <typename Map>
int32_t runColorRemap(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params,
                      int32_t geometryRow, Progress progress)
{
    return runRemapWith(plainColorWorker<Map>, finishColorWorker<Map>, width, height, src, dst, params, geometryRow,
                        false, nullptr, 0, progress);
}

// ---- Planar remaps ----------------------------------------------------------

// Plain bilinear sample at (sx, sy), black outside the picture.
inline void sampleOrBlack(const MP_KernelJob& job, float sx, float sy, uint16_t* out)
{
    if (inside(sx, sy, job.width, job.height)) {
        MP_getPixelBilinear16(sx, sy, job.width, job.height, job.source, &out[0], &out[1], &out[2]);
    } else {
        out[0] = out[1] = out[2] = 0;
    }
}

struct TrapezMap {
    static void pixel(const RemapValues& v, const MP_KernelJob& job, int32_t x, int32_t y, uint16_t* out)
    {
        const float W = float(job.width), H = float(job.height);
        const float a = v.q[0], b = v.q[1], c = v.q[2], d = v.q[3];
        float X = float(x), Y = float(y);
        if (a < 0.0f) {
            const float al = -a;
            Y = (2.0f / (2.0f - Y / H) - 1.0f) * al * H + (1.0f - al) * Y;
            const float e = (1.0f - Y / H) * W * 0.25f * al;
            X = (W - 2.0f * e) * (X / W) + e;
        } else if (a > 0.0f) {
            Y = (1.0f - (2.0f / (Y / H + 1.0f) - 1.0f)) * a * H + (1.0f - a) * Y;
            const float e = W * 0.25f * a * (Y / H);
            X = (W - 2.0f * e) * (X / W) + e;
        }
        if (b < 0.0f) {
            const float be = -b;
            X = (2.0f / (2.0f - X / W) - 1.0f) * be * W + (1.0f - be) * X;
            const float e = (1.0f - X / W) * H * 0.25f * be;
            Y = (H - 2.0f * e) * (Y / H) + e;
        } else if (b > 0.0f) {
            X = (1.0f - (2.0f / (X / W + 1.0f) - 1.0f)) * b * W + (1.0f - b) * X;
            const float e = H * 0.25f * b * (X / W);
            Y = (H - 2.0f * e) * (Y / H) + e;
        }
        if (c < 0.0f) Y = H - (1.0f - (-c) * 0.5f) * (H - Y);
        else if (c > 0.0f) Y = Y * (1.0f - c * 0.5f);
        if (d < 0.0f) X = W - (1.0f - (-d) * 0.5f) * (W - X);
        else if (d > 0.0f) X = X * (1.0f - d * 0.5f);
        sampleOrBlack(job, X, Y, out);
    }
};

struct PerspectiveMap {
    static void pixel(const RemapValues& v, const MP_KernelJob& job, int32_t x, int32_t y, uint16_t* out)
    {
        const float W = float(job.width), H = float(job.height);
        const float y1 = (float(y) - v.cy) * v.k + v.cy;
        const float dY = y1 - v.cy;
        const float ly = std::log(dY * ((1.0f / H) * v.q[0]) + 1.0f);
        const float x1 = (float(x) - v.cx) * v.k + v.cx;
        const float x2 = x1 - (x1 - v.cx) * ly;
        const float y2 = y1 - dY * ly;
        const float lx = std::log((x2 - v.cx) * ((1.0f / W) * v.q[1]) + 1.0f);
        sampleOrBlack(job, x2 - (x2 - v.cx) * lx, y2 - (y2 - v.cy) * lx, out);
    }
};

struct ScissorMap {
    static void pixel(const RemapValues& v, const MP_KernelJob& job, int32_t x, int32_t y, uint16_t* out)
    {
        const float W = float(job.width), H = float(job.height);
        const float dx = float(x) - v.cx, dy = float(y) - v.cy;
        sampleOrBlack(job, (dx + dy * v.q[0] * W / H) * v.k + v.cx, (dx * v.q[1] * H / W + dy) * v.k + v.cy, out);
    }
};

struct StretchMap {
    static void pixel(const RemapValues& v, const MP_KernelJob& job, int32_t x, int32_t y, uint16_t* out)
    {
        const float dx = float(x) - v.cx, dy = float(y) - v.cy;
        sampleOrBlack(job, (dx * v.q[0] + dx) * v.k + v.cx, (dy * v.q[1] + dy) * v.k + v.cy, out);
    }
};

struct AddFrameMap {
    static void pixel(const RemapValues& v, const MP_KernelJob& job, int32_t x, int32_t y, uint16_t* out)
    {
        const float sx = (float(x) - v.cx) * v.k + v.cx, sy = (float(y) - v.cy) * v.k + v.cy;
        if (!inside(sx, sy, job.width, job.height)) {
            out[0] = out[1] = out[2] = 0;
            return;
        }
        uint32_t r = 0, g = 0, b = 0;
        MP_getPixelBilinear32(sx, sy, job.width, job.height, job.source, &r, &g, &b);
        out[0] = uint16_t(r);
        out[1] = uint16_t(g);
        out[2] = uint16_t(b);
    }
};

// Wraps around both edges: never black.
struct OffsetMap {
    static void pixel(const RemapValues& v, const MP_KernelJob& job, int32_t x, int32_t y, uint16_t* out)
    {
        const float sx = float(x) + float(job.width) * v.q[0], sy = float(y) + float(job.height) * v.q[1];
        uint32_t r = 0, g = 0, b = 0;
        MP_getPixelBilinear32Wrapped(sx, sy, job.width, job.height, job.source, &r, &g, &b);
        out[0] = uint16_t(r);
        out[1] = uint16_t(g);
        out[2] = uint16_t(b);
    }
};

// ---- Radial displacement, glass, mirrors -------------------------------------

struct MagnetMap {
    static void pixel(const RemapValues& v, const MP_KernelJob& job, int32_t x, int32_t y, uint16_t* out)
    {
        const float R = v.radius, s = v.q[0];
        float ux = v.cx - float(x), uy = v.cy - float(y);
        const float d2 = ux * ux + uy * uy;
        float X = float(x), Y = float(y);
        // R = 0 displaces nothing (d/R would be 0/0 at the centre).
        if (R > 0.0f && d2 <= R * R) {
            const float d = std::sqrt(d2);
            if (d > 0.0f) {
                ux /= d;
                uy /= d;
            }
            float t = std::fabs((d / R - 0.5f) * 2.0f);
            t = t * t;
            t = t * t;
            t = t * t;
            const float f = (1.0f - t) * R * s;
            X = float(x) + f * ux;
            Y = float(y) + f * uy;
        }
        sampleOrBlack(job, (X - v.cx) * v.k + v.cx, (Y - v.cy) * v.k + v.cy, out);
    }
};

struct AirbagMap {
    static void pixel(const RemapValues& v, const MP_KernelJob& job, int32_t x, int32_t y, uint16_t* out)
    {
        const float W = float(job.width), H = float(job.height);
        const float nx = (float(x) - v.cx) * (1.0f / W), ny = (float(y) - v.cy) * (1.0f / H);
        const float d = std::sqrt(nx * nx + ny * ny);
        const float f = v.sine[MP_WrapIndex(d * 32767.0f)] / (d + 0.0001f);
        sampleOrBlack(job, f * nx * W + v.cx, f * ny * H + v.cy, out);
    }
};

void fillAirbagLUT(TaskFuncParams task);

struct GlasMap {
    static MP_Color color(const RemapValues& v, const MP_KernelJob& job, const uint16_t*, int32_t x, int32_t y)
    {
        const float W = float(job.width), H = float(job.height);
        const float sc = v.q[0], q = v.q[1], lx = v.q[2], ly = v.q[3];
        const float kx = (1.0f / W) * sc * float(v.tw), ky = (1.0f / H) * sc * float(v.th);
        const float tx = float(x) * kx - W * 0.5f * kx, ty = float(y) * ky - H * 0.5f * ky;
        const MP_Color t = MP_getPixelBilinearFloatWrapped(tx, ty, v.tw, v.th, v.texture);
        const float gx = 2.0f - 4.0f * t.r, gy = 2.0f - 4.0f * t.b;
        const float dot = gy * ly + gx * lx + 1.0f;
        const float shade = dot > 0.0f ? dot / std::sqrt((gy * gy + gx * gx + 1.0f) * (ly * ly + lx * lx + 1.0f)) : 0.0f;
        const MP_Color c = MP_getPixelBilinearFloat(float(x) + (t.r - 0.5f) * W * 0.05f * q,
                                                    float(y) + (t.b - 0.5f) * H * 0.05f * q, job.width, job.height,
                                                    job.source);
        const float k = (shade - 0.5f) * q * q + 1.0f;
        return MP_Color{c.r * k, c.g * k, c.b * k};
    }
};

// Mirror: the partner pixel across the line, mixed in by |s| on one side.
template <bool Horizontal>
struct MirrorMap {
    static MP_Color color(const RemapValues& v, const MP_KernelJob& job, const uint16_t* own, int32_t x, int32_t y)
    {
        const MP_Color c0 = MP_SampleColor(own);
        const float s = v.q[0];
        const int32_t line = Horizontal ? int32_t(v.q[1]) : int32_t(v.q[2]);
        const int32_t pos = Horizontal ? x : y;
        const int32_t size = Horizontal ? job.width : job.height;
        const int64_t partner = 2 * int64_t(line) - pos;
        float share = 0.0f;
        if (s < 0.0f && pos < line && partner < size) share = -s;
        else if (s > 0.0f && pos > line && partner >= 0) share = s;
        if (share == 0.0f || partner < 0 || partner >= size) return c0;
        const int64_t px = Horizontal ? partner : x, py = Horizontal ? y : partner;
        const MP_Color m = MP_SampleColor(job.source + (py * job.width + px) * 3);
        return MP_Color{m.r * share + c0.r * (1.0f - share), m.g * share + c0.g * (1.0f - share),
                        m.b * share + c0.b * (1.0f - share)};
    }
};

// ---- WaveDistort --------------------------------------------------------

float* const kWaveCurve = MP_LUT_C;
float* const kWaveSin = MP_LUT_B;
float* const kWaveCos = MP_LUT_A;

// Animation constants of steps 1, 2, 8 and 9 of the wave mapping; the two
// workers use their own sets.
struct WavePhases {
    float a1, a2, a8, a9;
};
constexpr WavePhases kPlainPhases{5.03f, 6.72f, 2.13f, 2.57f};
constexpr WavePhases kFinishPhases{5.0f, 6.7f, 2.1f, 2.5f};

inline float waveAt(const float* table, float phase) { return table[MP_WrapIndex(phase)]; }

struct WaveScales {
    float kx1, ky1, kx2, ky2, kq1, kq2;
};

WaveScales waveScales(const RemapValues& v, int32_t w, int32_t h)
{
    constexpr float twoPi = 6.2831855f;
    WaveScales s{};
    s.kx1 = v.fx / float(w) / twoPi * 65535.0f;
    s.ky1 = v.fy / float(h) / twoPi * 65535.0f;
    s.kx2 = v.fx / float(w) * 3.0f / twoPi * 65535.0f;
    s.ky2 = v.fy / float(h) * 3.0f / twoPi * 65535.0f;
    s.kq1 = v.fy / float(h) * 2.1f / twoPi * 65535.0f;
    s.kq2 = v.fx / float(w) * 1.7f / twoPi * 65535.0f;
    return s;
}

// Effect colour of (x, y) before the upper clamp; false when the displaced
// position leaves the picture (black).
bool waveColor(const RemapValues& v, const WaveScales& ks, const Params& p, const MP_KernelJob& job,
               const WavePhases& ph, int32_t x, int32_t y, MP_Color& out)
{
    const float W = float(job.width), H = float(job.height);
    const float A = p.anim_count;
    const float fxp = float(x), fyp = float(y);
    const float x1 = fxp + W * v.ax * waveAt(kWaveSin, (float(x + y) + A * ph.a1) * ks.kx1);
    const float y1 = fyp + H * v.ay * waveAt(kWaveCos, (float(y - x) - A * ph.a2) * ks.ky1);
    const float sx = ((x1 / W - 0.5f) * v.k + 0.5f) * W;
    const float sy = ((y1 / H - 0.5f) * v.k + 0.5f) * H;
    if (!inside(sx, sy, job.width, job.height)) return false;
    const MP_Color c = MP_getPixelBilinearFloat(sx, sy, job.width, job.height, job.source);
    const float L = c.g * p.lumg + c.r * p.lumr + c.b * p.lumb;
    const float yl = fyp - L * H * 0.1f;
    const float xl = fxp + L * W * 0.1f;
    const float x2 =
        (((W * v.ax * waveAt(kWaveSin, (yl + xl + A * ph.a8) * ks.kx2) * 1.5f + xl) / W - 0.5f) * v.k + 0.5f) * W;
    const float y2 =
        (((H * v.ay * waveAt(kWaveCos, (yl - xl - A * ph.a9) * ks.ky2) * 1.5f + yl) / H - 0.5f) * v.k + 0.5f) * H;
    const float q = waveAt(kWaveCos, (y2 - x2 + A * 1.9f) * ks.kq1) + waveAt(kWaveSin, (y2 + x2 - A * 1.3f) * ks.kq2);
    const float g = 1.0f - std::fabs(q) * 0.5f;
    const float F = 1.0f + 0.001f + 0.5f * (g * g) * (g * g);
    // Luminance weights above 1 in sum must not index past the curve.
    const float li = L * 65535.0f;
    const float S = kWaveCurve[li > 0.0f ? int32_t(std::min(li, 65535.0f)) : 0];
    out.r = F * c.r * S + (1.0f - S) * c.r;
    out.g = F * c.g * S + (1.0f - S) * c.g;
    out.b = F * c.b * S + (1.0f - S) * c.b;
    return true;
}

void waveTables(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const int32_t first = std::max(0, MP_FirstRow(task)), end = std::min(65536, MP_EndRow(task));
    if (first >= end) return;
    const float* r = p.p[5];
    MP_calcSplineLUT(first, end, kWaveCurve, 0.0f, r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11]);
    for (int32_t i = first; i < end; ++i) {
        const float a = float(i) * (1.0f / 65535.0f) * 3.1415927f * 2.0f;
        kWaveSin[i] = std::sin(a);
        kWaveCos[i] = std::cos(a);
    }
}

void wavePlain(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const RemapValues& v = *static_cast<const RemapValues*>(job.own);
    const WaveScales ks = waveScales(v, job.width, job.height);
    ForEachBandPixel(task, job, [&](const uint16_t*, uint16_t* d, int32_t x, int32_t y) {
        MP_Color c{};
        if (!waveColor(v, ks, p, job, kPlainPhases, x, y, c)) {
            d[0] = d[1] = d[2] = 0;
            return;
        }
        d[0] = uint16_t(int32_t(std::min(c.r, 1.0f) * 65535.0f));
        d[1] = uint16_t(int32_t(std::min(c.g, 1.0f) * 65535.0f));
        d[2] = uint16_t(int32_t(std::min(c.b, 1.0f) * 65535.0f));
    });
}

void waveFinish(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const RemapValues& v = *static_cast<const RemapValues*>(job.own);
    const WaveScales ks = waveScales(v, job.width, job.height);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color c0 = MP_SampleColor(s);
        const float a = MaskOpacity(p, x, y, job.width, job.height, job.geometryRow);
        if (!(a > 0.0f)) {
            MP_StoreColor(d, c0);
            return;
        }
        MP_Color ce{0.0f, 0.0f, 0.0f};
        if (!waveColor(v, ks, p, job, kFinishPhases, x, y, ce)) ce = MP_Color{0.0f, 0.0f, 0.0f};
        MP_StoreColor(d, ApplyEffect(c0, ce, job.method, job.opacity, a));
    });
}

// ---- Dissolve -------------------------------------------------------------

constexpr int32_t kDissolveBands = 16;

struct DissolveJob {
    const uint16_t* from = nullptr;
    uint16_t* to = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t blend = 0;  // share of the unmoved pixel, 0..64 of 256
    uint32_t state[kDissolveBands] = {};
};
DissolveJob g_dissolve;

int32_t dissolveBandEnd(int32_t i, int32_t h)
{
    return std::min(int32_t(float(i + 1) * float(h) * 0.0625f), h);
}

// Next 32-bit state of the seeded generators, as a seed value.
int32_t reseedFromGlobal()
{
    const int32_t hi = (MP_Rand() & 0x7FFF) << 16;
    const int32_t lo = MP_Rand() & 0x7FFF;
    return hi + lo;
}

// Sixteen fixed bands whatever the thread count, so the pattern never
// depends on it.
void runDissolveBands(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t height)
{
    int32_t first = 0;
    for (int32_t i = 0; i < kDissolveBands; ++i) {
        const int32_t end = dissolveBandEnd(i, height);
        if (end > first) {
            MP_SetRows(tmpl, first, end);
            MP_SetPart(tmpl, i, kDissolveBands);
            MP_AddTask(worker, &tmpl);
        }
        first = std::max(first, end);
    }
    MP_WaitAll();
}

}  // namespace

void MP_MT_DissolveScatter(TaskFuncParams task)
{
    static constexpr int32_t T[8] = {-3, -2, -1, 0, 0, 1, 2, 3};
    const DissolveJob& j = *MP_GetPtr<const DissolveJob>(task, 6);
    const int32_t band = MP_PartIndex(task);
    if (band < 0 || band >= kDissolveBands) return;
    uint32_t s = j.state[band];
    const int32_t w = j.width, h = j.height, b = j.blend;
    const int32_t end = std::min(MP_EndRow(task), h);
    for (int32_t y = std::max(0, MP_FirstRow(task)); y < end; ++y) {
        uint16_t* q = j.to + int64_t(y) * w * 3;
        const uint16_t* own = j.from + int64_t(y) * w * 3;
        for (int32_t x = 0; x < w; ++x, q += 3, own += 3) {
            s = s * 214013u + 2531011u;
            const int32_t dx = T[(s >> 16) & 7];
            s = s * 214013u + 2531011u;
            const int32_t dy = T[(s >> 16) & 7];
            const int32_t sx = std::clamp(x + dx, 0, w - 1);
            const int32_t sy = std::clamp(y + dy, 0, h - 1);
            const uint16_t* moved = j.from + (int64_t(sy) * w + sx) * 3;
            if (b == 0) {
                q[0] = moved[0];
                q[1] = moved[1];
                q[2] = moved[2];
            } else {
                for (int c = 0; c < 3; ++c) q[c] = uint16_t((int32_t(moved[c]) * (256 - b) + int32_t(own[c]) * b) >> 8);
            }
        }
    }
}

namespace {
}  // namespace

void MP_MT_FillRotateSineLUT(TaskFuncParams task)
{
    float* table = MP_GetPtr<float>(task, 6);
    if (!table) return;
    const int32_t first = std::max(0, MP_FirstRow(task)), end = std::min(65536, MP_EndRow(task));
    for (int32_t i = first; i < end; ++i) table[i] = std::sin(float(i) * 9.5875264e-5f);
}

int32_t MP_calcPixelRotate(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                           Params* params)
{
    if (params) {
        const auto& p = params->p;
        g_values.angle = ((1.0f - p[0][0]) - 0.75f) * kTwoPi;
        g_values.twist = ((1.0f - p[1][0]) - 0.5f) * 0.01f / previewFactor(*params);
        g_values.k = 0.9995f / (p[2][0] + 1.0f);
        g_values.cx = p[3][0] * float(width);
        g_values.cy = p[3][1] * float(height);
    }
    return runRemap<RotateMap>(width, height, src, dst, params, 5, true, MP_MT_FillRotateSineLUT,
                               std::min(16, std::max(1, MP_UI_GetThreadCount())));
}

int32_t MP_calcPixelHorizon(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                            Params* params)
{
    if (params) {
        const auto& p = params->p;
        const float v = (p[0][0] - 0.5f) / 18.0f;
        g_values.angle = ((1.0f - v) + 0.5f - 0.75f) * kTwoPi;
        g_values.twist = 0.0f;
        g_values.k = 0.9995f / (p[1][0] + 1.0f);
        g_values.cx = p[2][0] * float(width);
        g_values.cy = p[2][1] * float(height);
    }
    return runRemap<RotateMap>(width, height, src, dst, params, 4, false, MP_FillSineTable);
}

int32_t MP_calcPixelTwirl(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                          Params* params)
{
    if (params) {
        const auto& p = params->p;
        g_values.angle = -1.5707964f;
        g_values.radius = MP_fmin(float(width), float(height)) * (p[0][0] + 0.001f) * 0.5f;
        g_values.twist = ((1.0f - p[1][0]) - 0.5f) * 0.01f / previewFactor(*params);
        g_values.k = 0.9995f / (p[2][0] + 1.0f);
        g_values.cx = p[3][0] * float(width);
        g_values.cy = p[3][1] * float(height);
    }
    return runRemap<TwirlMap>(width, height, src, dst, params, 5, false, MP_FillSineTable);
}

int32_t MP_calcPixelLensCorrection(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                   Params* params)
{
    if (params) {
        const auto& p = params->p;
        const float u = p[0][0] - 0.5f;
        const float a = std::fabs(2.0f * u);
        g_values.k = std::pow(std::pow(a, 0.5f), 0.25f) * 9.5f;
        g_values.sign = MP_sign(u);
        const float bend = a * a * a * a * 0.4f + 1.0f;
        g_values.scale = p[0][0] <= 0.5f ? 1.0f / bend : bend;
        g_values.cx = p[1][0];
        g_values.cy = p[1][1];
    }
    return runRemap<LensMap>(width, height, src, dst, params, 3, false);
}

int32_t MP_calcPixelChromaticMove(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                  Params* params)
{
    if (params) {
        const auto& p = params->p;
        const float g = std::pow(p[0][0] + 0.001f, 0.125f);
        g_values.k = 8.0f * g;
        for (int c = 0; c < 3; ++c) g_values.offset[c] = p[1 + c][0] * 0.25f / g;
        g_values.cx = p[4][0];
        g_values.cy = p[4][1];
    }
    return runRemap<ChromaticMoveMap>(width, height, src, dst, params, 6, false);
}

int32_t MP_calcPixelWaveDistort(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    uint16_t* scratch = MP_ScratchOutput(width, height);
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_GeometryJob, width, height, src, scratch, params, 7, call)) return MP_OUTOFMEMORY;
    const auto& p = params->p;
    const float t = MP_UI_GetFrameTime();
    const float pi = 3.1415927f;
    g_values.fx = p[0][0] * 3.0f * 2.0f * pi + std::sin(t * 0.29f * pi * 1.2f) * 0.09f * 3.0f;
    g_values.fy = p[1][0] * 3.0f * 2.0f * pi + std::cos(t * 0.23f * pi * 1.2f) * 0.09f * 3.0f;
    g_values.ax = p[2][0] * 0.1f + std::sin(t * 0.37f * pi * 1.2f) * 0.09f * 0.1f;
    g_values.ay = p[3][0] * 0.1f + std::cos(t * 0.43f * pi * 1.2f) * 0.09f * 0.1f;
    g_values.k = 1.0f / (p[4][0] + 1.0f);
    TablePass(waveTables, call.tmpl, call.threads);
    MP_GeometryJob.own = &g_values;
    RowPasses(call.effect ? waveFinish : wavePlain, call.tmpl, height, Progress::Mod4);
    MP_CopyBackScratch(scratch, dst, width, height, true);
    MP_GeometryJob.own = nullptr;
    return MP_SUCCESS;
}

int32_t MP_calcPixelDissolve(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t dstBpp,
                             Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto& p = params->p;
    // At least one iteration whatever the slider or preview factor: with
    // none the unwritten work picture would be the result.
    float n = p[0][0] * 49.0f * params->previewscalingfactor + 1.0f;
    n = (n >= 1.0f) ? std::min(n, 100000.0f) : 1.0f;
    const int32_t N = int32_t(n);
    float m = p[1][0] * 100.0f;
    const int32_t M = (m > 0.0f) ? int32_t(std::min(m, 100000.0f)) : 0;
    const float blend = std::pow(p[2][0], 1.0f) * 0.25f;
    const float t = MP_UI_GetFrameTime();

    (void)dstBpp;  // the workers write RGB48
    const size_t bytes = size_t(width) * size_t(height) * 6;
    std::unique_ptr<uint16_t, decltype(&std::free)> a(static_cast<uint16_t*>(std::malloc(bytes)), &std::free);
    std::unique_ptr<uint16_t, decltype(&std::free)> b(static_cast<uint16_t*>(std::malloc(bytes)), &std::free);
    if (!a || !b) return MP_OUTOFMEMORY;

    MP_SetRandomSeed(0x12345678);
    const float frames = MP_UI_GetVideoFPS() * t;
    const int64_t frameSteps = frames > 0.0f ? int64_t(std::min(frames, 1.0e9f)) : 0;
    for (int64_t k = 0; k < frameSteps; ++k) MP_SetRandomSeed(reseedFromGlobal());

    DissolveJob& job = g_dissolve;
    job.width = width;
    job.height = height;
    const float bv = blend * 256.0f;
    job.blend = bv > 0.0f ? int32_t(std::min(bv, 64.0f)) : 0;
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 5, params);
    MP_SetPtr(tmpl, 6, &job);
    const int32_t step = g_kernelProgressStep;
    const float offset = g_kernelProgressOffset, scale = g_kernelProgressScale;
    for (int32_t it = 0; it < N; ++it) {
        for (int32_t i = 0; i < kDissolveBands; ++i) {
            int32_t seed = reseedFromGlobal();
            MP_SetRandomSeedIndexed(i, seed);
            for (int32_t r = 0; r < M; ++r) {
                const int32_t r1 = MP_RandIndexed(i), r2 = MP_RandIndexed(i);
                seed = ((r1 & 0x7FFF) << 16) + (r2 & 0x7FFF);
                MP_SetRandomSeedIndexed(i, seed);
            }
            job.state[i] = uint32_t(seed);
        }
        job.from = it == 0 ? src : ((it & 1) ? b.get() : a.get());
        job.to = (it & 1) ? a.get() : b.get();
        runDissolveBands(MP_MT_DissolveScatter, tmpl, height);
        ReportProgress(step, float(it + 1) * 0.9f / float(N) * scale + offset);
    }
    const uint16_t* result = (N & 1) ? b.get() : a.get();
    // After an abort the work pictures hold rows no task wrote.
    if (MP_UI_GetAbort()) return MP_SUCCESS;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_GeometryJob, width, height, src, dst, params, 4, call)) return MP_OUTOFMEMORY;
    if (call.effect) {
        MP_GeometryJob.effect = result;
        runDissolveBands(MP_MT_FinishLayerPass, call.tmpl, height);
        MP_GeometryJob.effect = nullptr;
    } else {
        std::memcpy(dst, result, bytes);
    }
    ReportProgress(step, scale + offset);
    return MP_SUCCESS;
}

namespace {

// Magnification k and centre of the rows 2 and 3 shared by three planar kernels.
void zoomAndCentre(const Params& params, int32_t width, int32_t height)
{
    g_values.k = 1.0f / (params.p[2][0] + 1.0f);
    g_values.cx = params.p[3][0] * float(width);
    g_values.cy = params.p[3][1] * float(height);
}

}  // namespace

int32_t MP_calcPixelTrapez(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                           Params* params)
{
    if (params)
        for (int i = 0; i < 4; ++i) g_values.q[i] = (params->p[i][0] - 0.5f) * 2.0f;
    return runRemap<TrapezMap>(width, height, src, dst, params, 5, false);
}

int32_t MP_calcPixelPerspective(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                Params* params)
{
    if (params) {
        g_values.q[0] = -(params->p[0][0] - 0.5f);
        g_values.q[1] = -(params->p[1][0] - 0.5f);
        zoomAndCentre(*params, width, height);
    }
    return runRemap<PerspectiveMap>(width, height, src, dst, params, 5, false);
}

int32_t MP_calcPixelScissor(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                            Params* params)
{
    if (params) {
        g_values.q[0] = params->p[0][0] - 0.5f;
        g_values.q[1] = (1.0f - params->p[1][0]) - 0.5f;
        zoomAndCentre(*params, width, height);
    }
    return runRemap<ScissorMap>(width, height, src, dst, params, 5, false);
}

int32_t MP_calcPixelStretch(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                            Params* params)
{
    if (params) {
        g_values.q[0] = (1.0f - params->p[0][0]) - 0.5f;
        g_values.q[1] = (1.0f - params->p[1][0]) - 0.5f;
        zoomAndCentre(*params, width, height);
    }
    return runRemap<StretchMap>(width, height, src, dst, params, 5, false);
}

int32_t MP_calcPixelAddFrame(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                             Params* params)
{
    if (params) {
        const float z = params->p[0][0] * 0.5f + 0.5f;
        g_values.k = 0.9995f / z;
        g_values.cx = params->p[1][0] * float(width);
        g_values.cy = params->p[1][1] * float(height);
    }
    return runRemap<AddFrameMap>(width, height, src, dst, params, 3, false);
}

int32_t MP_calcPixelOffset(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                           Params* params)
{
    if (params) {
        g_values.q[0] = (1.0f - params->p[0][0]) - 0.5f;
        g_values.q[1] = (1.0f - params->p[1][0]) - 0.5f;
    }
    return runRemap<OffsetMap>(width, height, src, dst, params, 3, false);
}

namespace {

void fillAirbagLUT(TaskFuncParams task) { MP_MT_FillAirbagLUT(task); }

// Mirror line in pixels: trunc of a huge or NaN position must not be undefined.
float mirrorLine(float fraction, int32_t size)
{
    const float v = fraction * float(size);
    return (v > -1.0e9f && v < 1.0e9f) ? v : -1.0e9f;
}

}  // namespace

void MP_MT_FillAirbagLUT(TaskFuncParams task)
{
    float* table = MP_GetPtr<float>(task, 6);
    if (!table) return;
    const float e = g_values.q[0], invZ = 1.0f / g_values.q[1];
    const int32_t first = std::max(0, MP_FirstRow(task)), end = std::min(65536, MP_EndRow(task));
    for (int32_t i = first; i < end; ++i) table[i] = std::pow(float(i) * 2.0f * (1.0f / 65535.0f), e) * invZ;
}

int32_t MP_calcPixelMagnet(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                           Params* params)
{
    if (params) {
        const auto& p = params->p;
        g_values.q[0] = (p[0][0] * 2.0f - 1.0f) * 0.05f;
        g_values.radius = MP_fmin(float(width), float(height)) * p[1][0];
        g_values.k = 1.0f / (p[2][0] + 1.0f);
        g_values.cx = p[3][0] * float(width);
        g_values.cy = p[3][1] * float(height);
    }
    return runRemap<MagnetMap>(width, height, src, dst, params, 5, false);
}

int32_t MP_calcPixelAirbag(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                           Params* params)
{
    if (params) {
        const auto& p = params->p;
        g_values.q[0] = p[0][0] * 0.5f + 1.0f;
        g_values.q[1] = p[1][0] + 1.0f;
        g_values.cx = float(width) * p[2][0];
        g_values.cy = float(height) * p[2][1];
    }
    return runRemap<AirbagMap>(width, height, src, dst, params, 4, false, fillAirbagLUT);
}

int32_t MP_calcPixelGlasStruct(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    // Only an RGB48 structure picture will do; anything else counts as none.
    const MP_TextureSlot* slot = MP_GetTextureSlot(kGlassTextureSlot);
    if (slot == nullptr || slot->data == nullptr || slot->bytesPerPixel != 6 || slot->width < 1 || slot->height < 1)
        return MP_OUTOFMEMORY;
    const auto& p = params->p;
    g_values.q[0] = p[0][0] * 2.5f + 0.1f;
    g_values.q[1] = p[1][0];
    g_values.q[2] = p[2][0] - 0.5f;
    g_values.q[3] = p[2][1] - 0.5f;
    g_values.texture = static_cast<const uint16_t*>(slot->data);
    g_values.tw = slot->width;
    g_values.th = slot->height;
    const int32_t r = runColorRemap<GlasMap>(width, height, src, dst, params, 4, Progress::Mod4);
    g_values.texture = nullptr;
    return r;
}

int32_t MP_calcPixelHorMirror(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              Params* params)
{
    if (params) {
        g_values.q[0] = params->p[0][0] * 2.0f - 1.0f;
        g_values.q[1] = mirrorLine(params->p[1][0], width);
        g_values.q[2] = mirrorLine(params->p[1][1], height);
    }
    return runColorRemap<MirrorMap<true>>(width, height, src, dst, params, 3, Progress::Mod8);
}

int32_t MP_calcPixelVerMirror(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              Params* params)
{
    if (params) {
        g_values.q[0] = params->p[0][0] * 2.0f - 1.0f;
        g_values.q[1] = mirrorLine(params->p[1][0], width);
        g_values.q[2] = mirrorLine(params->p[1][1], height);
    }
    return runColorRemap<MirrorMap<false>>(width, height, src, dst, params, 3, Progress::Mod8);
}

// ---- Kaleidoscope -----------------------------------------------------------

void MP_MT_KaleidoskopPass(TaskFuncParams task)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const RemapValues& v = *static_cast<const RemapValues*>(job.own);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        float sx = 0.0f, sy = 0.0f;
        polarMap<false>(v, x, y, sx, sy);
        uint32_t turned[3];
        MP_getPixelBilinear32Wrapped(sx, sy, job.width, job.height, job.source, &turned[0], &turned[1], &turned[2]);
        for (int c = 0; c < 3; ++c) d[c] = uint16_t(std::max<uint32_t>(s[c], std::min<uint32_t>(turned[c], 65535u)));
    });
}

int32_t MP_calcPixelKaleidoskop(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto& p = params->p;
    // Segments 3..16 whatever the slider holds (NaN included).
    const float segments = p[0][0] * 13.0f + 3.05f + 0.001f;
    const int32_t n = segments >= 16.0f ? 16 : (segments >= 3.0f ? int32_t(segments) : 3);
    const float zoom = std::pow(p[2][0], 1.8f) + 1.0f;
    const float spread = p[3][0] * 0.99f + 0.01f;
    const float t = MP_UI_GetFrameTime();
    g_values.twist = ((1.0f - p[1][0]) - 0.5f) * 0.0007f / previewFactor(*params);
    g_values.k = (1.0f / zoom) * 0.9995f;
    g_values.cx = float(width) * p[4][0];
    g_values.cy = float(height) * p[4][1];
    g_values.angle = ((1.0f - (0.5f / float(n) * 2.0f + 0.5f)) - 0.75f) * kTwoPi + 0.37f * t;
    const int32_t step = g_kernelProgressStep;
    const float offset = g_kernelProgressOffset, scale = g_kernelProgressScale;
    auto report = [&](float done) { ReportProgress(step, done * scale + offset); };

    // A is the composite's work picture, so the finishing is the frame's.
    MP_CompositeRun run(MP_ArtisticJob, width, height, src, dst, srcBpp, dstBpp, params, 1);
    struct Free {
        void operator()(uint16_t* q) const { std::free(q); }
    };
    std::unique_ptr<uint16_t, Free> b(static_cast<uint16_t*>(std::malloc(size_t(width) * size_t(height) * 6)));
    if (!run.ok() || !b) return MP_OUTOFMEMORY;
    uint16_t* A = run.work();
    uint16_t* B = b.get();

    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 5, params);
    MP_SetPtr(tmpl, 6, MP_LUT_C);
    TablePass(MP_MT_FillRotateSineLUT, tmpl, std::max(1, MP_UI_GetThreadCount()));
    g_values.sine = MP_LUT_C;
    MP_SetPtr(tmpl, 6, &MP_ArtisticJob);
    MP_ArtisticJob.width = width;
    MP_ArtisticJob.height = height;
    MP_ArtisticJob.own = &g_values;
    for (int32_t i = 0; i + 1 < n; ++i) {
        MP_ArtisticJob.source = i == 0 ? src : (i % 2 ? B : A);
        MP_ArtisticJob.destination = i % 2 ? A : B;
        RowPasses(MP_MT_KaleidoskopPass, tmpl, height, Progress::Never);
        report(float(i + 1) * 0.8f / float(n));
    }
    MP_ArtisticJob.own = nullptr;
    // An aborted pass leaves its output partly unwritten; dst keeps its contents.
    if (MP_UI_GetAbort()) return MP_SUCCESS;

    if (n % 2 == 0) std::memcpy(A, B, size_t(width) * size_t(height) * 6);
    auto copy = MP_CalleeParams(*params, 1, 2);
    if (!copy) return MP_OUTOFMEMORY;
    copy->p[0][0] = spread;
    int32_t r = run.step("MP_calcPixelWeighedBW", MP_calcPixelWeighedBW, *copy);
    if (r != MP_SUCCESS) return r;
    report(0.9f);
    r = run.finish(6);
    report(1.0f);
    return r;
}
