// Focus-stacking sharpness maps: differences of neighbouring pixel pairs over
// a sparse grid (psflum, psfrgb), the distance of a pixel from its window
// mean (lin), the mean absolute difference to the window (lum), and the band
// workers of the multi-method focus-stacking drivers.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/kernels/mp_hdrmerge.h"
#include "engine/kernels/mp_hdrmerge_shared.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"

namespace mp_hdr {
namespace {

inline uint16_t focusValue(float rating, const MP_JobContext& j) { return encodeMap(rating * j.g - j.threshold); }

// M(d) = (|d| / 65535)^p over -65535..65535, exactly symmetric.
void fillDifferenceTable(float p)
{
    for (int32_t d = 0; d <= 65535; ++d) {
        const float v = powf(float(d) * kUnit, p);
        MP_HDRTableM[kMirror + d] = v;
        MP_HDRTableM[kMirror - d] = v;
    }
}

void lumRows16384(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const LumWeights lw = lumWeights(&paramsOf(t), 16384.0f);
    const int64_t w = j.width;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* s = j.source + y * w * 3;
        uint16_t* l = j.plane16 + y * w;
        for (int64_t x = 0; x < w; ++x, s += 3) l[x] = uint16_t(lumIndex(s, lw));
    }
}

// ---- PSF kernels ----

// Offsets o of the grid -R, -R + S, ... <= R for which both pos + o and
// pos + delta + o lie inside 0..size-1: o = first, first + S, ... <= last.
inline bool gridSpan(int32_t pos, int32_t delta, int32_t size, int32_t R, int32_t S, int32_t* first, int32_t* last)
{
    const int32_t lo = std::max(-pos, -pos - delta);                       // smallest allowed offset
    const int32_t hi = std::min(size - 1 - pos, size - 1 - pos - delta);   // largest allowed offset
    int32_t f = -R;
    if (f < lo) f += (lo - f + S - 1) / S * S;
    int32_t l = std::min(R, hi);
    if (f > l) return false;
    l = f + (l - f) / S * S;
    *first = f;
    *last = l;
    return true;
}

template <bool Rgb>
void psfRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const int32_t w = j.width, h = j.height, R = j.k, S = j.loopstep;
    const float* M = MP_HDRTableM + kMirror;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        uint16_t* out = j.destination + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            float sum = 0.0f;
            int32_t count = 0;
            for (int32_t dy = -1; dy <= 1; ++dy) {
                for (int32_t dx = -1; dx <= 1; ++dx) {
                    if (dx == 0 && dy == 0) continue;
                    int32_t j0, j1, k0, k1;
                    if (!gridSpan(y, dy, h, R, S, &j0, &j1) || !gridSpan(x, dx, w, R, S, &k0, &k1)) continue;
                    const int32_t cols = (k1 - k0) / S + 1;
                    for (int32_t jo = j0; jo <= j1; jo += S) {
                        const int64_t p = int64_t(y + jo) * w + x;
                        const int64_t q = int64_t(y + dy + jo) * w + x + dx;
                        if constexpr (Rgb) {
                            const uint16_t* sp = j.source + p * 3;
                            const uint16_t* sq = j.source + q * 3;
                            for (int32_t ko = k0; ko <= k1; ko += S) {
                                const uint16_t* a = sp + ko * 3;
                                const uint16_t* b = sq + ko * 3;
                                sum += M[a[0] - b[0]] + M[a[1] - b[1]] + M[a[2] - b[2]];
                            }
                            count += 3 * cols;
                        } else {
                            const uint16_t* lp = j.plane16 + p;
                            const uint16_t* lq = j.plane16 + q;
                            for (int32_t ko = k0; ko <= k1; ko += S) sum += M[lp[ko] - lq[ko]];
                            count += cols;
                        }
                    }
                }
            }
            out[x] = focusValue(sum / float(std::max(1, count)), j);
        }
    }
}

// ---- window kernels ----

template <bool Lum>
void windowRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const int32_t w = j.width, h = j.height, k = j.k;
    const uint16_t* L = j.plane16;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const int32_t y1 = std::max(-k, -y), y2 = std::min(k, h - 1 - y);
        uint16_t* out = j.destination + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            const int32_t c = L[int64_t(y) * w + x];
            int64_t count = 0;
            int64_t isum = 0;
            float fsum = 0.0f;
            for (int32_t ky = y1; ky <= y2; ++ky) {
                const int32_t lx = j.lx[kMaxRadius + ky];
                const int32_t a = std::max(0, x - lx), b = std::min(w - 1, x + lx);
                const uint16_t* row = L + int64_t(y + ky) * w;
                uint32_t rs = 0;
                if constexpr (Lum) {
                    for (int32_t m = a; m <= b; ++m) rs += uint32_t(std::abs(c - int32_t(row[m])));
                    fsum += float(rs);
                } else {
                    for (int32_t m = a; m <= b; ++m) rs += row[m];
                    isum += rs;
                }
                count += b - a + 1;
            }
            float rating;
            if constexpr (Lum)
                rating = fsum / 65535.0f / float(count);
            else
                rating = float(std::llabs(count * c - isum)) / 65535.0f / float(count);
            out[x] = focusValue(rating, j);
        }
    }
}

// ---- measure workers ----

enum class Measure { Mce, Mse, Var };

template <Measure Kind>
void measureRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const int32_t w = j.width, h = j.height;
    const int32_t K = std::max(1, MP_FocusBlockSize);
    float* plane = j.floatPlane;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* rows[3] = {j.source + int64_t(std::max(y - 1, 0)) * w * 3, j.source + int64_t(y) * w * 3,
                                   j.source + int64_t(std::min(y + 1, h - 1)) * w * 3};
        float* P = plane + int64_t(y) * w * 2;
        for (int32_t x = 0; x < w; ++x) {
            const int32_t cols[3] = {std::max(x - 1, 0), x, std::min(x + 1, w - 1)};
            const uint16_t* c = rows[1] + 3 * x;
            float f;
            if constexpr (Kind == Measure::Mce) {
                const int32_t sc = int32_t(c[0]) + c[1] + c[2];
                float s3 = 0.0f;
                for (int32_t r = 0; r < 3; ++r)
                    for (int32_t q = 0; q < 3; ++q) {
                        if (r == 1 && q == 1) continue;
                        const uint16_t* m = rows[r] + 3 * cols[q];
                        const float d = float(std::abs(int32_t(m[0]) + m[1] + m[2] - sc)) * kUnit * 0.33333f;
                        s3 += d * d * d;
                    }
                f = std::sqrt(s3 * 0.125f);
            } else {
                const uint16_t* nb[4] = {rows[0] + 3 * x, rows[2] + 3 * x, rows[1] + 3 * cols[0],
                                         rows[1] + 3 * cols[2]};
                if constexpr (Kind == Measure::Mse) {
                    float s2 = 0.0f;
                    for (const uint16_t* m : nb)
                        for (int32_t ch = 0; ch < 3; ++ch) {
                            const float d = float(int32_t(m[ch]) - int32_t(c[ch])) * kUnit;
                            s2 += d * d;
                        }
                    f = std::sqrt(s2 / 12.0f);
                } else {
                    int32_t s1 = 0;
                    for (const uint16_t* m : nb)
                        for (int32_t ch = 0; ch < 3; ++ch) s1 += std::abs(int32_t(m[ch]) - int32_t(c[ch]));
                    f = float(s1) * kUnit / 12.0f;
                }
            }
            P[2 * x] = f;
        }
        for (int32_t x = 0; x <= w - K - 2; ++x) {
            float s = 0.0f;
            for (int32_t i = 0; i < K; ++i) s += P[2 * (x + i)];
            P[2 * x + 1] = s;
        }
    }
}

}  // namespace
}  // namespace mp_hdr

using namespace mp_hdr;

void MP_MT_calcFocusMeasureMce(TaskFuncParams task) { measureRows<Measure::Mce>(task); }
void MP_MT_calcFocusMeasureMse(TaskFuncParams task) { measureRows<Measure::Mse>(task); }
void MP_MT_calcFocusMeasureVar(TaskFuncParams task) { measureRows<Measure::Var>(task); }

void MP_MT_calcFocusWindowMean(TaskFuncParams task)
{
    const MP_JobContext& j = jobOf(task);
    const Params& p = paramsOf(task);
    const int32_t w = j.width, h = j.height;
    const int32_t k = std::clamp(j.k, 1, kMaxRadius);
    const int32_t K = std::max(1, MP_FocusBlockSize);
    const float* plane = j.floatPlane;
    auto lxOf = [&p](int32_t ky) { return std::clamp<int32_t>(p.lx[kMaxRadius + ky], 0, kMaxRadius); };
    auto f = [&](int32_t row, int32_t x) { return plane[(int64_t(row) * w + x) * 2]; };
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const int32_t y1 = std::max(-k, -y), y2 = std::min(k, h - 1 - y);
        // The window slides only where no row of it reaches past either edge.
        int32_t L0 = 0;
        for (int32_t ky = y1; ky <= y2; ++ky) L0 = std::max(L0, lxOf(ky));
        uint16_t* out = j.destination + int64_t(y) * w;
        float slide = 0.0f;
        int64_t slideCount = 0;
        for (int32_t x = 0; x < w; ++x) {
            const bool interior = x > L0 && x < w - 1 - L0;
            if (interior) {
                for (int32_t ky = y1; ky <= y2; ++ky) {
                    const int32_t lx = lxOf(ky);
                    slide += f(y + ky, x + lx) - f(y + ky, x - lx - 1);
                }
            } else {
                slide = 0.0f;
                slideCount = 0;
                for (int32_t ky = y1; ky <= y2; ++ky) {
                    const int32_t lx = lxOf(ky);
                    const int32_t a = std::max(0, x - lx), b = std::min(w - 1, x + lx);
                    const float* row = plane + int64_t(y + ky) * w * 2;
                    int32_t s = a;
                    for (; s <= b - K - 1; s += K) slide += row[2 * s + 1];
                    for (; s <= b; ++s) slide += row[2 * s];
                    slideCount += b - a + 1;
                }
            }
            out[x] = encodeMap(slide / float(slideCount) * j.g - j.threshold);
        }
    }
}

void MP_MT_AccumulatePlane16(TaskFuncParams task)
{
    const MP_JobContext& j = jobOf(task);
    const int64_t w = j.width;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const uint16_t* s = j.source + y * w;
        uint32_t* a = j.accumulator + y * w;
        for (int64_t x = 0; x < w; ++x) a[x] += s[x];
    }
}

void MP_MT_DividePlane(TaskFuncParams task)
{
    const MP_JobContext& j = jobOf(task);
    if (j.divisor == 0) return;
    const int64_t w = j.width;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const uint32_t* a = j.accumulator + y * w;
        uint16_t* d = j.destination + y * w;
        for (int64_t x = 0; x < w; ++x) d[x] = uint16_t(int32_t(a[x]) / j.divisor);
    }
}

namespace {

// psflum and psfrgb: radius max(1, k0), grid step max(1, trunc(R^0.4)).
int32_t runPsf(bool rgb, int32_t w, int32_t h, uint16_t* src, uint16_t* dst, Params* params)
{
    if (w <= 0 || h <= 0) return MP_SUCCESS;
    uint16_t* lp = nullptr;
    if (!rgb) {
        lp = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(w) * h * 2));
        if (lp == nullptr) return MP_OUTOFMEMORY;
    }
    const MP_HDRKernelSize size = MP_HDRCalcKernelSize(params);
    const int32_t R = std::clamp(size.k0, 1, kMaxRadius);
    MP_JobContext& j = MP_HDRJob;
    MP_HDRStartJob(j, w, h, src, dst, params, {size.k0, 1, R}, 1.99f);
    j.loopstep = std::max(1, int32_t(powf(float(R), 0.4f)));  // grid step
    j.threshold = powf(params->p[3][0], 1.8f) * 0.13f;
    j.plane16 = lp;
    fillDifferenceTable(rgb ? 1.25f : 1.5f);
    const TaskFuncParams t = jobTemplate(params);
    if (!rgb) runPlaneTasks(lumRows16384, t, h);
    runPlaneTasks(rgb ? psfRows<true> : psfRows<false>, t, h);
    return MP_SUCCESS;
}

int32_t runWindow(bool lum, int32_t w, int32_t h, uint16_t* src, uint16_t* dst, Params* params)
{
    if (w <= 0 || h <= 0) return MP_SUCCESS;
    auto* lp = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(w) * h * 2));
    if (lp == nullptr) return MP_OUTOFMEMORY;
    const MP_HDRKernelSize size = MP_HDRCalcKernelSize(params);
    MP_JobContext& j = MP_HDRJob;
    MP_HDRStartJob(j, w, h, src, dst, params, size, 1.99f);
    MP_HDRLimitWidths(params, size.k, j);
    j.plane16 = lp;
    if (lum) {
        j.threshold = params->p[3][0] * 0.29f;
        const float pixels = float(w) * float(h);
        if (pixels > 1000000.0f) j.threshold /= powf(pixels / 1000000.0f, 0.01f);
    } else {
        j.threshold = params->p[3][0] * 0.13f;
    }
    const TaskFuncParams t = jobTemplate(params);
    runPlaneTasks(lumRows16384, t, h);
    runRowPasses(lum ? windowRows<true> : windowRows<false>, t, h);
    return MP_SUCCESS;
}

}  // namespace

int32_t MP_calcPixelHDRfocusstackpsflum(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                        Params* params)
{
    return runPsf(false, w, h, src, dst, params);
}

int32_t MP_calcPixelHDRfocusstackpsfrgb(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                        Params* params)
{
    return runPsf(true, w, h, src, dst, params);
}

int32_t MP_calcPixelHDRfocusstacklin(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                     Params* params)
{
    return runWindow(false, w, h, src, dst, params);
}

int32_t MP_calcPixelHDRfocusstacklum(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                     Params* params)
{
    return runWindow(true, w, h, src, dst, params);
}
