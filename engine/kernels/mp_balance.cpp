#include "engine/kernels/mp_balance.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

uint32_t MP_LUT_HIST[65536];

namespace {

constexpr float kUnit = 1.5259022e-5f;  // nearest float to 1/65535

struct BalanceJob {
    float dark[3] = {0, 0, 0};    // corrected dark mean colour
    float bright[3] = {1, 1, 1};  // corrected bright mean colour
    float a[3] = {1, 1, 1};       // shadow amounts per channel
    float b[3] = {1, 1, 1};       // highlight amounts per channel
    int32_t geometryRow = 3;
};
BalanceJob g_bal;

const BalanceJob& balOf(TaskFuncParams task)
{
    return *static_cast<const BalanceJob*>(MP_GetPtr<const MP_JobContext>(task, 6)->own);
}

// Black and white level of channel k.
inline void levels(const BalanceJob& job, int k, float& lo, float& hi)
{
    const float t1 = std::min(1.0f, job.a[k]);
    const float t2 = std::min(1.0f, job.b[k]);
    lo = t1 * job.dark[k];
    hi = t2 * job.bright[k] + (1.0f - t2);
    if (lo >= hi) hi = lo + 0.001f;
}

void fillTables(TaskFuncParams task)
{
    const BalanceJob& job = balOf(task);
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int k = 0; k < 3; ++k) {
        float lo, hi;
        levels(job, k, lo, hi);
        const float inv = 1.0f / (hi - lo);
        uint32_t* table = MP_LUT_U32 + k * MP_LUT_SIZE;
        for (int32_t i = std::max(0, MP_FirstRow(task)); i < end; ++i)
            table[i] = uint32_t(std::clamp((float(i) * kUnit - lo) * inv, 0.0f, 1.0f) * 65535.0f);
    }
}

void effectRows(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const BalanceJob& bal = balOf(task);
    float lo[3], hi[3];
    for (int k = 0; k < 3; ++k) levels(bal, k, lo[k], hi[k]);
    const int32_t w = job.width;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const int64_t row = int64_t(y) * w * 3;
        const uint16_t* s = job.source + row;
        uint16_t* d = job.destination + row;
        for (int32_t x = 0; x < w; ++x, s += 3, d += 3) {
            const MP_Color c0{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
            const MP_Color e{(c0.r - lo[0]) / (hi[0] - lo[0]), (c0.g - lo[1]) / (hi[1] - lo[1]),
                             (c0.b - lo[2]) / (hi[2] - lo[2])};
            const float a = MaskOpacity(p, x, y, w, job.height, bal.geometryRow);
            const MP_Color out = a > 0.0f ? ApplyEffect(c0, e, job.method, job.opacity, a) : c0;
            d[0] = ToSample(out.r);
            d[1] = ToSample(out.g);
            d[2] = ToSample(out.b);
        }
    }
}

// Grey value of a pixel as the histogram counts it.
inline int32_t greyBin(const uint16_t* px)
{
    return int32_t(std::min(float(int32_t(px[0]) + px[1] + px[2]) * 0.33333f, 65535.0f));
}

// Histogram, tail levels and tail means of the sampled pixels; fills the
// dark and bright mean colours of g_bal.
void analyse(const uint16_t* src, int32_t width, int32_t height, float shadow, float highlight)
{
    const int32_t s = MP_BalanceSamplingStep(width, height);
    const int64_t n = int64_t((height + s - 1) / s) * ((width + s - 1) / s);
    std::memset(MP_LUT_HIST, 0, sizeof(MP_LUT_HIST));
    for (int32_t y = 0; y < height; y += s) {
        const uint16_t* row = src + int64_t(y) * width * 3;
        for (int32_t x = 0; x < width; x += s) {
            ++MP_LUT_HIST[greyBin(row + int64_t(x) * 3)];
        }
    }
    const int64_t nLow = int64_t(shadow * 0.0025f * float(n));
    const int64_t nHigh = int64_t((1.0f - highlight * 0.0025f) * float(n));
    int32_t j = 65535;
    int64_t run = 0;
    for (int32_t i = 0; i < 65536; ++i) {
        run += MP_LUT_HIST[i];
        if (run >= nLow) {
            j = i;
            break;
        }
    }
    int32_t u = 0;
    int64_t rest = n;
    for (int32_t i = 65535; i >= 0; --i) {
        rest -= MP_LUT_HIST[i];
        if (rest <= nHigh) {
            u = i;
            break;
        }
    }

    double darkSum[3] = {0, 0, 0}, brightSum[3] = {0, 0, 0};
    int64_t darkCount = 0, brightCount = 0;
    for (int32_t y = 0; y < height; y += s) {
        const uint16_t* row = src + int64_t(y) * width * 3;
        for (int32_t x = 0; x < width; x += s) {
            const uint16_t* px = row + int64_t(x) * 3;
            const float c[3] = {float(px[0]) * kUnit, float(px[1]) * kUnit, float(px[2]) * kUnit};
            // Compared by histogram bin: a float grey value lies a little
            // above its own bin and would leave the tail's own pixels out.
            const int32_t m = greyBin(px);
            if (m <= j) {
                ++darkCount;
                for (int k = 0; k < 3; ++k) darkSum[k] += c[k];
            }
            if (m >= u) {
                ++brightCount;
                for (int k = 0; k < 3; ++k) brightSum[k] += c[k];
            }
        }
    }
    for (int k = 0; k < 3; ++k) {
        g_bal.dark[k] = darkCount >= 1 ? float(darkSum[k] / double(darkCount)) : 0.0f;
        g_bal.bright[k] = brightCount >= 1 ? float(brightSum[k] / double(brightCount)) : 1.0f;
    }
}

int32_t runBalance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params, int32_t layerRow,
                   int32_t geometryRow, MP_TaskFunc tableWorker, MP_TaskFunc effectWorker)
{
    const int32_t method = int32_t(params->p[layerRow][0]);
    const float opacity = params->p[layerRow][1] * 0.01f;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    g_bal.geometryRow = geometryRow;
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    MP_Job.source = src;
    MP_Job.destination = dst;
    MP_Job.own = &g_bal;
    const TaskFuncParams tmpl = MakeTemplate(params);
    TablePass(tableWorker, tmpl, std::min(16, threads));
    if (MP_PrepareGeometryMasks(width, height, geometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    const bool effect = IsEffect(params, method, opacity);
    RowPasses(effect ? effectWorker : MP_MT_BalanceShadowLightPlain, tmpl, height, Progress::Mod8);
    return MP_SUCCESS;
}

}  // namespace

int32_t MP_BalanceSamplingStep(int32_t width, int32_t height)
{
    const int32_t side = std::min(width, height);
    if (side <= 500) return 1;
    if (side <= 1000) return 2;
    if (side <= 1500) return 3;
    return 4;
}

void MP_MT_CalcBalanceShadowLightLUT(TaskFuncParams task) { fillTables(task); }
void MP_MT_CalcBalanceRGBShadowLightLUT(TaskFuncParams task) { fillTables(task); }
void MP_MT_BalanceShadowLightEffect(TaskFuncParams task) { effectRows(task); }
void MP_MT_BalanceRGBShadowLightEffect(TaskFuncParams task) { effectRows(task); }

void MP_MT_BalanceShadowLightPlain(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int64_t n = int64_t(job.width) * 3;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const uint16_t* s = job.source + y * n;
        uint16_t* d = job.destination + y * n;
        for (int64_t i = 0; i < n; i += 3) {
            d[i] = uint16_t(MP_LUT_U32[s[i]]);
            d[i + 1] = uint16_t(MP_LUT_U32[MP_LUT_SIZE + s[i + 1]]);
            d[i + 2] = uint16_t(MP_LUT_U32[2 * MP_LUT_SIZE + s[i + 2]]);
        }
    }
}

int32_t MP_calcPixelBalanceShadowLight(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                       int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const float a = 2.0f * params->p[0][0];
    const float b = 2.0f * params->p[1][0];
    analyse(src, width, height, a, b);
    // The brighter the dark tail, the lower its black levels; the dimmer the
    // bright tail, the closer its white levels stay to 1.
    const float dmax = std::clamp(std::max({g_bal.dark[0], g_bal.dark[1], g_bal.dark[2]}), 0.001f, 0.999f);
    const float wmin = std::clamp(std::min({g_bal.bright[0], g_bal.bright[1], g_bal.bright[2]}), 0.001f, 0.999f);
    for (int k = 0; k < 3; ++k) {
        g_bal.dark[k] = 1.0f - std::pow(1.0f - g_bal.dark[k], 1.0f - dmax);
        g_bal.bright[k] = std::pow(g_bal.bright[k], wmin);
        g_bal.a[k] = a;
        g_bal.b[k] = b;
    }
    return runBalance(width, height, src, dst, params, 2, 3, MP_MT_CalcBalanceShadowLightLUT,
                      MP_MT_BalanceShadowLightEffect);
}

int32_t MP_calcPixelBalanceRGBShadowLight(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                          int32_t srcBpp, int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    for (int k = 0; k < 3; ++k) {
        g_bal.a[k] = 2.0f * params->p[2 * k][0];
        g_bal.b[k] = 2.0f * params->p[2 * k + 1][0];
    }
    analyse(src, width, height, std::max({g_bal.a[0], g_bal.a[1], g_bal.a[2]}),
            std::max({g_bal.b[0], g_bal.b[1], g_bal.b[2]}));
    return runBalance(width, height, src, dst, params, 6, 7, MP_MT_CalcBalanceRGBShadowLightLUT,
                      MP_MT_BalanceRGBShadowLightEffect);
}
