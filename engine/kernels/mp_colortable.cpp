#include "engine/kernels/mp_colortable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/kernels/mp_colorlikelihood.h"
#include "engine/mp_layers.h"
#include "engine/mp_math.h"
#include "engine/mp_values.h"
#include "platform/pl_sysinfo.h"

namespace {

constexpr float kUnit = 1.5259022e-5f;  // nearest float to 1/65535

// Kept per call so that a table operation shares no state with any other.
struct LUTJob {
    int32_t width = 0;
    int32_t height = 0;
    int32_t n = 0;
    const float* table = nullptr;
    int32_t mode = 0;
    uint16_t* image = nullptr;
};

inline MP_Color lookup(const LUTJob& job, const uint16_t* px)
{
    const int32_t n = job.n;
    const float scale = float(n - 1);
    int32_t b[3], u[3];
    float f[3];
    for (int c = 0; c < 3; ++c) {
        const float x = float(px[c]) * kUnit * scale;
        const int32_t t = int32_t(x);
        b[c] = std::min(t, n - 1);
        u[c] = std::min(b[c] + 1, n - 1);
        f[c] = x - float(t);
    }
    const float* tab = job.table;
    auto at = [&](int32_t i0, int32_t i1, int32_t i2) { return tab + (size_t(i2 * n + i1) * size_t(n) + size_t(i0)) * 3; };
    float out[3];
    for (int c = 0; c < 3; ++c) {
        const float c00 = at(b[0], b[1], b[2])[c] * (1.0f - f[0]) + at(u[0], b[1], b[2])[c] * f[0];
        const float c10 = at(b[0], u[1], b[2])[c] * (1.0f - f[0]) + at(u[0], u[1], b[2])[c] * f[0];
        const float c01 = at(b[0], b[1], u[2])[c] * (1.0f - f[0]) + at(u[0], b[1], u[2])[c] * f[0];
        const float c11 = at(b[0], u[1], u[2])[c] * (1.0f - f[0]) + at(u[0], u[1], u[2])[c] * f[0];
        const float c0 = c00 * (1.0f - f[1]) + c10 * f[1];
        const float c1 = c01 * (1.0f - f[1]) + c11 * f[1];
        out[c] = c0 * (1.0f - f[2]) + c1 * f[2];
    }
    return {out[0], out[1], out[2]};
}

inline uint16_t store(float v) { return uint16_t(int32_t(std::clamp(v, 0.0f, 1.0f) * 65535.0f)); }

template <bool Layer>
void lutRows(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const LUTJob>(task, 6);
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        uint16_t* px = job.image + int64_t(y) * job.width * 3;
        for (int32_t x = 0; x < job.width; ++x, px += 3) {
            MP_Color t = lookup(job, px);
            if (Layer) t = MP_calcLayerMethod(MP_Color{px[0] * kUnit, px[1] * kUnit, px[2] * kUnit}, t, job.mode);
            px[0] = store(t.r);
            px[1] = store(t.g);
            px[2] = store(t.b);
        }
    }
}

}  // namespace

void MP_MT_CalcLUTtoImage(TaskFuncParams task) { lutRows<false>(task); }
void MP_MT_CalcLUTtoImageLayer(TaskFuncParams task) { lutRows<true>(task); }

void MP_calcLUTtoImage(int32_t width, int32_t height, int32_t N, const float* table, int32_t mode, uint16_t* image)
{
    const int64_t start = platform::PerformanceCounter();
    if (table == nullptr || image == nullptr || width <= 0 || height <= 0 || N < 1) return;
    LUTJob job{width, height, N, table, mode, image};
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 6, &job);
    const MP_TaskFunc worker = mode > 0 ? MP_MT_CalcLUTtoImageLayer : MP_MT_CalcLUTtoImage;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    int32_t first = 0;
    for (int32_t i = 1; i <= threads; ++i) {
        const int32_t end = std::min(int32_t(float(i) * float(height) / float(threads)), height);
        if (end > first) {
            TaskFuncParams t = tmpl;
            MP_SetRows(t, first, end);
            MP_AddTask(worker, &t);
        }
        first = std::max(first, end);
    }
    MP_WaitAll();
    if (MP_UI_GetLogOutput()) {
        const double ms = double(platform::PerformanceCounter() - start) / double(platform::PerformanceFrequency()) * 1000.0;
        std::printf("%11.4f ms MP_calcLUTtoImage \r\n", ms);
    }
}

// Colour table transform -----------------------------------------------------

namespace {

constexpr int32_t kValues = 56;
constexpr float kNeutralTemperature = 0.35385185f;

struct LUTCalcJob {
    int32_t n = 0;
    const float* in = nullptr;
    float* out = nullptr;
    float a[kValues] = {};  // a[24] unused: the colour model is `model`
    int32_t model = 0;
};

// The mean of the chain uses this constant, not 1/3.
inline float mean3(const float* c) { return (c[0] + c[1] + c[2]) * 0.333333f; }

inline bool off(float v, float neutral) { return std::fabs(v - neutral) > 0.001f; }

inline void clamp3(float* c)
{
    for (int i = 0; i < 3; ++i) c[i] = std::clamp(c[i], 0.0f, 1.0f);
}

struct Exponents {
    float r, g, b;
};

// Exponents of a temperature value; 0.35385185 itself gives 1, 1, 1. The side
// test is in double against a value that no float equals.
Exponents temperatureExponents(float t)
{
    const float n = kNeutralTemperature;
    if (double(t) < 0.353851852) {
        const float d = n - t;
        return {1.0f + 0.4f * d / n, 1.0f + 0.05f * d / n, 1.0f - 0.3f * d / n};
    }
    const float u = t - n;
    return {1.0f - 0.7f * u / 0.64614815f, 1.0f - 0.12f * u / 0.64614815f, 1.0f + 0.6f * u / 0.64614815f};
}

inline float rotateHue(float h, float degrees)
{
    float x = h * 360.0f + degrees;
    if (x < 0.0f) x += 360.0f;
    if (x >= 360.0f) x -= 360.0f;
    return std::clamp(x / 360.0f, 0.0f, 1.0f);
}

// HSV (L standing for V) when hsv is set, HSL otherwise.
inline void toHSx(bool hsv, const float* c, float* h, float* s, float* l)
{
    if (hsv)
        MP_RGBtoHSV(c[0], c[1], c[2], h, s, l);
    else
        MP_RGBtoHSL(c[0], c[1], c[2], h, s, l);
}

inline void fromHSx(bool hsv, float h, float s, float l, float* c)
{
    if (hsv)
        MP_HSVtoRGB(h, s, l, &c[0], &c[1], &c[2]);
    else
        MP_HSLtoRGB(h, s, l, &c[0], &c[1], &c[2]);
}

void rotateColour(float* c, float degrees)
{
    float h, s, l;
    MP_RGBtoHSL(c[0], c[1], c[2], &h, &s, &l);
    MP_HSLtoRGB(rotateHue(h, degrees), s, l, &c[0], &c[1], &c[2]);
}

// Hue windows in degrees: [lo, hi), the red one wrapping around 0.
struct HueRange {
    float lo, hi, centre, half;
};
constexpr HueRange kHueRanges[6] = {
    {330.0f, 30.0f, 0.0f, 30.0f},   {20.0f, 110.0f, 65.0f, 45.0f},   {60.0f, 170.0f, 115.0f, 55.0f},
    {130.0f, 230.0f, 180.0f, 50.0f}, {170.0f, 270.0f, 220.0f, 50.0f}, {230.0f, 350.0f, 290.0f, 60.0f},
};

inline bool inRange(int r, float h)
{
    const HueRange& w = kHueRanges[r];
    return r == 0 ? (h >= w.lo || h < w.hi) : (h >= w.lo && h < w.hi);
}

inline float rangeWeight(int r, float h)
{
    float w;
    if (r == 0)
        w = h >= 330.0f ? 1.0f - (360.0f - h) / 30.0f : 1.0f - h / 30.0f;
    else
        w = 1.0f - std::fabs(kHueRanges[r].centre - h) / kHueRanges[r].half;
    return std::min(w, 1.0f);
}

// One group's five steps (red, green and blue balance, temperature, hue
// rotation) with its values v[0..4]; `blend` mixes the step's result z into c.
template <typename Blend>
void balanceGroup(float* c, const float* v, const bool* flags, const Exponents& temp, Blend&& blend)
{
    float z[3];
    for (int ch = 0; ch < 3; ++ch) {
        if (!flags[ch]) continue;
        for (int i = 0; i < 3; ++i) z[i] = std::pow(c[i], i == ch ? 1.5f - v[ch] : v[ch] + 0.5f);
        blend(c, z, false);
    }
    if (flags[3]) {
        z[0] = std::pow(c[0], temp.r);
        z[1] = std::pow(c[1], temp.g);
        z[2] = std::pow(c[2], temp.b);
        blend(c, z, false);
    }
    if (flags[4]) {
        z[0] = c[0], z[1] = c[1], z[2] = c[2];
        rotateColour(z, (v[4] - 0.5f) * 360.0f);
        blend(c, z, true);
    }
}

}  // namespace

void MP_MT_CalcLUTtoLUT(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const LUTCalcJob>(task, 6);
    const float* a = job.a;
    const int32_t n = job.n;
    const bool hsv = job.model != 0;

    const bool fBright = off(a[1], 0.5f);
    const bool fContrast = off(a[2], 0.5f);
    const bool fSat = off(a[3], 0.5f);
    const bool fPull = off(a[4], 0.0f);
    const bool fLevels = off(a[5], 1.0f) || off(a[6], 0.0f);
    const bool fShadow = off(a[7], 0.5f);
    const bool fMid = off(a[8], 0.5f);
    // Balance red, green, blue, temperature, rotation: one flag for all groups.
    bool fGroup[5];
    for (int i = 0; i < 5; ++i) {
        const float neutral = i == 3 ? kNeutralTemperature : 0.5f;
        fGroup[i] = off(a[9 + i], neutral) || off(a[14 + i], neutral) || off(a[19 + i], neutral);
    }
    const bool fAnyGroup = fGroup[0] || fGroup[1] || fGroup[2] || fGroup[3] || fGroup[4];
    bool fRanges = false;
    for (int i = 25; i <= 48; ++i) fRanges = fRanges || off(a[i], 0.5f);
    bool fProtect[7];
    bool fAnyProtect = false;
    for (int i = 0; i < 7; ++i) {
        fProtect[i] = off(a[49 + i], 0.0f);
        fAnyProtect = fAnyProtect || fProtect[i];
    }

    const float k1 = 2.0f * a[1];
    const float g2 = 2.0f * a[2] - 1.0f;
    float s3 = 2.0f * a[3];
    if (s3 > 1.0f) s3 = std::pow(2.0f * a[3], 2.5f);
    const float hi = std::min(a[5] * 0.4999f + 0.5001f, 1.0f);
    float lo = a[6] * 0.4999f;
    if (lo <= 0.001f) lo = 0.001f;
    const float k7 = (a[7] - 0.5f) * 3.0f + 1.0f;
    const float k8 = (a[8] - 0.5f) * 3.0f + 1.0f;
    const Exponents temp[3] = {temperatureExponents(a[12]), temperatureExponents(a[17]),
                               temperatureExponents(a[22])};
    const bool needOwnHSV = fBright || fContrast || fShadow || fMid || fAnyProtect;
    const float last = float(n - 1);

    const int32_t end = std::min(MP_EndRow(task), n);
    for (int32_t i2 = std::max(0, MP_FirstRow(task)); i2 < end; ++i2) {
        for (int32_t i1 = 0; i1 < n; ++i1) {
            for (int32_t i0 = 0; i0 < n; ++i0) {
                const size_t at = (size_t(i2 * n + i1) * size_t(n) + size_t(i0)) * 3;
                const float e[3] = {float(i0) / last, float(i1) / last, float(i2) / last};
                float he = 0.0f, se = 0.0f, ve = 0.0f;
                if (needOwnHSV) MP_RGBtoHSV(e[0], e[1], e[2], &he, &se, &ve);
                float c[3];
                for (int i = 0; i < 3; ++i) c[i] = e[i] + (job.in[at + i] - e[i]) * a[0];

                if (fRanges) {
                    // The selection hue is taken once; overlapping windows adjust twice.
                    float sq[3] = {c[0] * c[0], c[1] * c[1], c[2] * c[2]};
                    float h, s, l;
                    toHSx(hsv, sq, &h, &s, &l);
                    const float hdeg = h * 360.0f;
                    for (int r = 0; r < 6; ++r) {
                        if (!inRange(r, hdeg)) continue;
                        const float* v = a + 25 + 4 * r;
                        for (int i = 0; i < 3; ++i) sq[i] = c[i] * c[i];
                        toHSx(hsv, sq, &h, &s, &l);
                        const float hr = rotateHue(h, (v[0] - 0.5f) * 360.0f);
                        const float ds = (v[1] - 0.5f) * 1.5f;
                        const float dl = (v[2] - 0.5f) * 1.5f;
                        const float k = 2.0f * v[3];
                        const float m = std::sqrt((1.0f - 2.0f * std::fabs(l - 0.5f)) * s);
                        const float s2 =
                            std::clamp(((s - 0.5f) * k + 0.5f) * m + (1.0f - m) * s + m * ds, 0.0f, 1.0f);
                        const float l2 =
                            std::clamp(((l - 0.5f) * k + 0.5f) * m + (1.0f - m) * l + m * dl, 0.0f, 1.0f);
                        float res[3];
                        fromHSx(hsv, hr, s2, l2, res);
                        const float rw = std::sqrt(rangeWeight(r, hdeg));
                        for (int i = 0; i < 3; ++i) c[i] = rw * std::sqrt(res[i]) + (1.0f - rw) * c[i];
                    }
                }
                if (fPull) {
                    const float ap = 1.0f - 2.0f * std::fabs(0.5f - mean3(c));
                    float h, s, l;
                    MP_RGBtoHSL(c[0], c[1], c[2], &h, &s, &l);
                    const float l2 = std::clamp(((1.0f - a[4]) * l + a[4] * 0.5f) * ap + (1.0f - ap) * l, 0.0f, 1.0f);
                    MP_HSLtoRGB(h, s, l2, &c[0], &c[1], &c[2]);
                }
                if (fBright) {
                    if (k1 > 1.0f) {
                        const float t = (k1 - 1.0f) * 0.75f * ve;
                        for (float& x : c) x = x * (1.0f - t) + t;
                    } else {
                        const float f = 1.0f - (1.0f - ve * ve) * (1.0f - k1);
                        for (float& x : c) x *= f;
                    }
                    clamp3(c);
                }
                if (fContrast) {
                    const float f = std::sqrt(1.0f - 2.0f * std::fabs(ve - 0.5f)) * g2;
                    for (float& x : c) x = (x - 0.5f) * f + x;
                    clamp3(c);
                }
                if (fSat) {
                    const float m = mean3(c);
                    for (float& x : c) x = (x - m) * s3 + m;
                    clamp3(c);
                }
                if (fLevels) {
                    float m = mean3(c);
                    if (m <= 0.001f) m = 0.001f;
                    const float al = 1.0f - 2.0f * std::fabs(m - 0.5f);
                    const float ratio = (m - lo) / (hi - lo);
                    for (float& x : c) x = al * x * ratio / m + (1.0f - al) * x;
                    clamp3(c);
                }
                if (fShadow) {
                    const float f = (1.0f - ve) * (1.0f - ve);
                    for (float& x : c) x = f * x * k7 + (1.0f - f) * x;
                    clamp3(c);
                }
                if (fMid) {
                    const float f = ve * ve * (1.0f - ve);
                    for (float& x : c) x = f * x * k8 + (1.0f - f) * x;
                    clamp3(c);
                }
                if (fAnyGroup) {
                    balanceGroup(c, a + 9, fGroup, temp[0], [](float* col, const float* z, bool) {
                        for (int i = 0; i < 3; ++i) col[i] = z[i];
                    });
                    balanceGroup(c, a + 14, fGroup, temp[1], [](float* col, const float* z, bool rotation) {
                        const float m = mean3(col);
                        const float limit = rotation ? 0.6f : 0.65f;
                        if (!(m < limit)) return;
                        const float q = (m / limit) * (m / limit);
                        for (int i = 0; i < 3; ++i) col[i] = z[i] * (1.0f - q) + q * col[i];
                    });
                    balanceGroup(c, a + 19, fGroup, temp[2], [](float* col, const float* z, bool) {
                        const float m = mean3(col);
                        if (!(m > 0.35f)) return;
                        const float u = 1.0f - (m - 0.35f) / 0.65f;
                        const float q = u * u;
                        for (int i = 0; i < 3; ++i) col[i] = z[i] * (1.0f - q) + q * col[i];
                    });
                }
                if (fAnyProtect) {
                    float w[7] = {};
                    w[0] = ve * a[49];
                    w[1] = (1.0f - 2.0f * std::fabs(ve - 0.5f)) * a[50];
                    w[2] = (1.0f - ve) * a[51];
                    w[3] = se * a[52];
                    w[4] = MP_CalcSkinLikelihood(he, se, ve, a[53]) * a[53];
                    // At the window's lower end the float distance can pass 0.119.
                    if (he >= 0.47999996f && he <= 0.718f)
                        w[5] = std::sqrt(std::max(0.0f, 1.0f - std::fabs(0.599f - he) / 0.119f) * se) * a[54];
                    const float hd = 360.0f * he;
                    if (hd > 50.0f && hd < 170.0f)
                        w[6] = std::sqrt(std::sqrt((1.0f - std::fabs(110.0f - hd) / 60.0f) * se)) * a[55];
                    for (int p = 0; p < 7; ++p) {
                        if (!fProtect[p]) continue;
                        for (int i = 0; i < 3; ++i) c[i] = (1.0f - w[p]) * c[i] + w[p] * e[i];
                    }
                }
                // NaN (a power of a negative entry) is stored as 0.
                for (int i = 0; i < 3; ++i) job.out[at + i] = c[i] > 0.0f ? std::min(c[i], 1.0f) : 0.0f;
            }
        }
    }
}

void MP_calcLUTtoLUTCalc(int32_t N, const float* tableIn, float* tableOut, float a0, float a1, float a2, float a3,
                         float a4, float a5, float a6, float a7, float a8, float a9, float a10, float a11, float a12,
                         float a13, float a14, float a15, float a16, float a17, float a18, float a19, float a20,
                         float a21, float a22, float a23, int32_t a24, float a25, float a26, float a27, float a28,
                         float a29, float a30, float a31, float a32, float a33, float a34, float a35, float a36,
                         float a37, float a38, float a39, float a40, float a41, float a42, float a43, float a44,
                         float a45, float a46, float a47, float a48, float a49, float a50, float a51, float a52,
                         float a53, float a54, float a55)
{
    const int64_t start = platform::PerformanceCounter();
    if (tableIn == nullptr || tableOut == nullptr || N < 2) return;
    LUTCalcJob job;
    job.n = N;
    job.in = tableIn;
    job.out = tableOut;
    job.model = a24;
    const float values[kValues] = {a0,  a1,  a2,  a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13,
                                   a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, 0.0f, a25, a26, a27,
                                   a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39, a40, a41,
                                   a42, a43, a44, a45, a46, a47, a48, a49, a50, a51, a52, a53, a54, a55};
    std::copy(values, values + kValues, job.a);
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 6, &job);
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    int32_t first = 0;
    for (int32_t i = 1; i <= threads; ++i) {
        const int32_t end = std::min(int32_t(float(i) * float(N) / float(threads)), N);
        if (end > first) {
            TaskFuncParams t = tmpl;
            MP_SetRows(t, first, end);
            MP_AddTask(MP_MT_CalcLUTtoLUT, &t);
        }
        first = std::max(first, end);
    }
    MP_WaitAll();
    if (MP_UI_GetLogOutput()) {
        const double ms = double(platform::PerformanceCounter() - start) / double(platform::PerformanceFrequency()) * 1000.0;
        std::printf("%11.4f ms MP_calcLUTtoLUTCalc \r\n", ms);
    }
}
