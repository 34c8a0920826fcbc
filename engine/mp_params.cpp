// Kernel shape and gradation-spline routines of the parameter record. All
// spline arithmetic is single precision so that the CPU tables and the OpenCL
// evaluation from the stored coefficients agree.
#include "engine/mp_params.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int kSplineKnots = 6;
constexpr int32_t kSplineLutSize = 65536;
constexpr float kInv65535 = 1.0f / 65535.0f;
// Replaces a zero knot distance or pivot so the solver never divides by zero.
constexpr float kTinyStep = 0.001f;

// Natural cubic spline through six knots, the outer x moved just outside 0..1.
// Arrays are indexed 1..6 like the knots; index 0 is unused.
struct Spline {
    float xp[kSplineKnots + 1];
    float a[kSplineKnots + 1];
    float b[kSplineKnots + 1];
    float c[kSplineKnots + 1];
    float d[kSplineKnots + 1];
};

void solveSpline(Spline& s, float x2, float x3, float x4, float x5,
                 float y1, float y2, float y3, float y4, float y5, float y6)
{
    const float xs[kSplineKnots + 1] = {0.0f, -0.01f, x2, x3, x4, x5, 1.01f};
    const float ys[kSplineKnots + 1] = {0.0f, y1, y2, y3, y4, y5, y6};
    float T[kSplineKnots + 1] = {};
    float Ta[kSplineKnots + 1] = {};
    float Tl[kSplineKnots + 1] = {};
    float Tu[kSplineKnots + 1] = {};
    float Tz[kSplineKnots + 1] = {};

    for (int i = 0; i <= kSplineKnots; ++i) {
        s.xp[i] = xs[i];
        s.a[i] = ys[i];
        s.b[i] = s.c[i] = s.d[i] = 0.0f;
    }
    // A zero distance is replaced here, before the right-hand side divides by
    // it, so equal neighbouring knots still give finite coefficients.
    for (int i = 1; i <= 5; ++i) {
        T[i] = s.xp[i + 1] - s.xp[i];
        if (T[i] == 0.0f) T[i] = kTinyStep;
    }
    for (int i = 2; i <= 5; ++i) {
        Ta[i] = 3.0f * (s.a[i + 1] * T[i - 1] - s.a[i] * (s.xp[i + 1] - s.xp[i - 1]) + s.a[i - 1] * T[i]) /
                (T[i] * T[i - 1]);
    }
    Tl[1] = 1.0f;
    Tu[1] = 0.0f;
    Tz[1] = 0.0f;
    for (int i = 2; i <= 5; ++i) {
        Tl[i] = 2.0f * (s.xp[i + 1] - s.xp[i - 1]) - T[i - 1] * Tu[i - 1];
        if (Tl[i] == 0.0f) Tl[i] = kTinyStep;
        Tu[i] = T[i] / Tl[i];
        Tz[i] = (Ta[i] - T[i - 1] * Tz[i - 1]) / Tl[i];
    }
    s.c[6] = 0.0f;
    for (int j = 5; j >= 1; --j) {
        s.c[j] = Tz[j] - Tu[j] * s.c[j + 1];
        s.b[j] = (s.a[j + 1] - s.a[j]) / T[j] - T[j] * (s.c[j + 1] + 2.0f * s.c[j]) / 3.0f;
        s.d[j] = (s.c[j + 1] - s.c[j]) / (3.0f * T[j]);
    }
}

float evalSpline(const Spline& s, float x)
{
    int k = 1;
    for (int i = kSplineKnots; i >= 2; --i) {
        if (x >= s.xp[i]) {
            k = i;
            break;
        }
    }
    const float t = x - s.xp[k];
    return ((s.d[k] * t + s.c[k]) * t + s.b[k]) * t + s.a[k];
}

// NaN goes to 0 so that no table entry ever holds one (the 16-bit table
// converts the value to an integer).
float clamp01(float y)
{
    return y > 0.0f ? (y < 1.0f ? y : 1.0f) : 0.0f;
}

void clampLutRange(int32_t& first, int32_t& end)
{
    if (first < 0) first = 0;
    if (end > kSplineLutSize) end = kSplineLutSize;
}

}  // namespace

void MP_calcKernelWidths(int32_t size, Params* params)
{
    // Double precision with the row fraction taken as dy / size: in single
    // precision rows whose exact width is an integer (the diamond's) fall one
    // step short, and size * (1 / size) below 1 gives the edge row of very
    // flat shapes a full width instead of 1.
    const double f = static_cast<double>(size);
    const double radius = std::fmax(f, 1.0);
    std::memset(params->lx, 0, sizeof(params->lx));
    if (size > MP_MAX_KERNEL_HEIGHT) {
        params->lx_max = MP_MAX_KERNEL_HEIGHT + 1;
        return;
    }
    const double e = params->kernel_exponent;
    int32_t widest = 0;
    for (int32_t i = 0; i <= size; ++i) {
        double wf = std::pow(1.0 - std::pow(static_cast<double>(i) / radius, 2.0 / e), e / 2.0) * f;
        // A broken exponent (NaN, negative) must not reach the integer cast;
        // for valid ones the width already lies in 0..size.
        if (!(wf >= 0.0)) wf = 0.0;
        else if (wf > f) wf = f;
        int32_t w = static_cast<int32_t>(wf);
        if ((w & 1) == 0) ++w;
        params->lx[MP_MAX_KERNEL_HEIGHT + i] = static_cast<int16_t>(w);
        params->lx[MP_MAX_KERNEL_HEIGHT - i] = static_cast<int16_t>(w);
        if (w > widest) widest = w;
    }
    params->lx_max = static_cast<int16_t>(widest);
}

int32_t MP_calcLoopstep(int32_t loopstep, int32_t kernelsize, const Params* params)
{
    const float m = params->cpu_loopstep_mulitplier;
    // A multiplier below 1 (or NaN) would make the integer divisor 0; it is
    // taken as 1, the coarsest step a valid divisor gives.
    if (!(m >= 1.0f)) return loopstep + kernelsize;
    if (m >= 2147483648.0f) return loopstep;
    return loopstep + kernelsize / static_cast<int32_t>(m);
}

void MP_calcSplineCoefficients(float x1, float x2, float x3, float x4, float x5, float x6,
                               float y1, float y2, float y3, float y4, float y5, float y6,
                               Params* params)
{
    (void)x1;
    (void)x6;
    Spline s;
    solveSpline(s, x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    params->a[0] = params->b[0] = params->c[0] = params->d[0] = 0.0f;
    params->xp[0] = -0.02f;
    for (int i = 1; i <= kSplineKnots; ++i) {
        params->a[i] = s.a[i];
        params->b[i] = s.b[i];
        params->c[i] = s.c[i];
        params->d[i] = s.d[i];
        params->xp[i] = s.xp[i];
    }
}

float MP_cubicSpline(float x, float x1, float x2, float x3, float x4, float x5, float x6,
                     float y1, float y2, float y3, float y4, float y5, float y6, int32_t clamp)
{
    (void)x1;
    (void)x6;
    if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6) return y1;
    Spline s;
    solveSpline(s, x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    const float y = evalSpline(s, x);
    return clamp != 0 ? clamp01(y) : y;
}

void MP_calcSplineLUT(int32_t first, int32_t end, float* table,
                      float x1, float x2, float x3, float x4, float x5, float x6,
                      float y1, float y2, float y3, float y4, float y5, float y6)
{
    (void)x1;
    (void)x6;
    if (table == nullptr) return;
    clampLutRange(first, end);
    Spline s;
    solveSpline(s, x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    for (int32_t i = first; i < end; ++i) {
        table[i] = clamp01(evalSpline(s, static_cast<float>(i) * kInv65535));
    }
}

void MP_calcSplineLUT16(int32_t first, int32_t end, uint16_t* table,
                        float x1, float x2, float x3, float x4, float x5, float x6,
                        float y1, float y2, float y3, float y4, float y5, float y6)
{
    (void)x1;
    (void)x6;
    if (table == nullptr) return;
    clampLutRange(first, end);
    Spline s;
    solveSpline(s, x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    for (int32_t i = first; i < end; ++i) {
        const float y = clamp01(evalSpline(s, static_cast<float>(i) * kInv65535));
        table[i] = static_cast<uint16_t>(static_cast<int32_t>(y * 65535.0f));
    }
}
