#include "engine/kernels/mp_stencil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "engine/imaging/mp_blur.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/imaging/mp_polar.h"
#include "engine/imaging/mp_resize.h"
#include "engine/kernels/mp_bwpoint.h"
#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_log.h"
#include "engine/mp_params.h"
#include "engine/mp_lookuptables.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

constexpr int kMaxSearchTasks = 64;
constexpr int kMaxSamplesPerRay = 32;

struct SSearchJob {
    int32_t width = 0;
    int32_t height = 0;
    float scale = 1.0f;
    float destX = 0.0f;
    float destY = 0.0f;
    float radius = 0.0f;
    const uint16_t* picture = nullptr;
    const uint8_t* mask = nullptr;
};

SSearchJob g_searchJob;
float g_bestX[kMaxSearchTasks];
float g_bestY[kMaxSearchTasks];
float g_meanError[kMaxSearchTasks];

// Truncates a finite float toward zero into a pixel offset; far-off values
// are held at a size no picture reaches.
inline int64_t toPixel(float v)
{
    return int64_t(std::clamp(v, -4.0e9f, 4.0e9f));
}

inline int32_t NormalIndex(const uint16_t* p)
{
    return (p[0] >> 11) * 1024 + (p[1] >> 11) * 32 + (p[2] >> 11);
}

void StencilSearchTask(TaskFuncParams params)
{
    const int32_t t = int32_t(uint32_t(params.v[2]));
    const int32_t T = int32_t(uint32_t(params.v[2] >> 32));
    const SSearchJob& job = g_searchJob;
    const int32_t W = job.width;
    const int32_t H = job.height;
    g_bestX[t] = -1.0f;
    g_bestY[t] = -1.0f;
    g_meanError[t] = std::numeric_limits<float>::infinity();

    const float R = job.radius * float(std::min(W, H));
    // A circle as wide as the picture has no admissible centre.
    if (!(R < float(std::min(W, H)))) return;
    const int32_t r = int32_t(R);
    const float n = std::max(1.0f, MP_StencilMatchDensity * 2.0f * float(M_PI) * R);
    const int32_t N = int32_t(n);
    const int32_t m = std::clamp(MP_StencilMatchSamples, 1, kMaxSamplesPerRay);
    const float inner = MP_StencilMatchInner * R;
    const float outer = MP_StencilMatchOuter * R;

    // Per ray: the outermost sample's offset and the others relative to it.
    std::vector<int32_t> dx0, dy0, rel;
    try {
        dx0.resize(size_t(N));
        dy0.resize(size_t(N));
        rel.resize(size_t(N) * kMaxSamplesPerRay);
    } catch (const std::bad_alloc&) {
        return;
    }
    for (int32_t i = 0; i < N; ++i) {
        const float theta = 2.0f * float(M_PI) * float(i) / n;
        const float s = std::sin(theta), c = std::cos(theta);
        int32_t x0 = 0, y0 = 0;
        for (int32_t j = 0; j < m; ++j) {
            const float rho = m > 1 ? (float(m - 1 - j) * outer + float(j) * inner) / float(m - 1) : outer;
            const int32_t dx = int32_t(rho * s);
            const int32_t dy = int32_t(rho * c);
            if (j == 0) {
                x0 = dx;
                y0 = dy;
                dx0[size_t(i)] = dx;
                dy0[size_t(i)] = dy;
            }
            rel[size_t(i) * kMaxSamplesPerRay + size_t(j)] = ((dy - y0) * W + (dx - x0)) * 3;
        }
    }

    const uint32_t* normal = MP_GetNormalColorTable();
    float bestSum = float(m) * n * 3.0f * 65535.0f;
    int32_t bestCount = 0;
    int32_t bestX = -1, bestY = -1;
    // A destination on the far border is taken as the last column or row.
    const int32_t xd = std::clamp(int32_t(float(W) * job.destX), 0, W - 1);
    const int32_t yd = std::clamp(int32_t(float(H) * job.destY), 0, H - 1);
    const uint16_t* pic = job.picture;

    for (int32_t y = std::max(r, 0); y < H && y + r < H; ++y) {
        for (int32_t x = t; x < W; x += T) {
            if (x - r < 0 || x + r >= W) continue;
            if (job.mask[size_t(y) * size_t(W) + size_t(x)]) continue;
            float E = 0.0f;
            int32_t count = 0;
            bool abandoned = false;
            for (int32_t i = 0; i < N; ++i) {
                const int32_t ax = xd + dx0[size_t(i)], ay = yd + dy0[size_t(i)];
                const int32_t bx = x + dx0[size_t(i)], by = y + dy0[size_t(i)];
                if (ax < 0 || ax >= W || ay < 0 || ay >= H || bx < 0 || bx >= W || by < 0 || by >= H) continue;
                const uint16_t* a0 = pic + (size_t(ay) * size_t(W) + size_t(ax)) * 3;
                const uint16_t* b0 = pic + (size_t(by) * size_t(W) + size_t(bx)) * 3;
                int64_t sum = 0;
                for (int32_t j = 0; j < m; ++j) {
                    const int32_t o = rel[size_t(i) * kMaxSamplesPerRay + size_t(j)];
                    const uint16_t* a = a0 + o;
                    const uint16_t* b = b0 + o;
                    const uint32_t n1 = normal[NormalIndex(a)];
                    const uint32_t n2 = normal[NormalIndex(b)];
                    sum += std::abs(int32_t(a[0]) - int32_t(b[0])) + std::abs(int32_t(a[1]) - int32_t(b[1])) +
                           std::abs(int32_t(a[2]) - int32_t(b[2]));
                    sum += 256 * (std::abs(int32_t((n1 >> 16) & 255) - int32_t((n2 >> 16) & 255)) +
                                  std::abs(int32_t((n1 >> 8) & 255) - int32_t((n2 >> 8) & 255)) +
                                  std::abs(int32_t(n1 & 255) - int32_t(n2 & 255)));
                }
                E += float(sum);
                count += m;
                if (E >= bestSum) {
                    abandoned = true;
                    break;
                }
            }
            if (!abandoned && E < bestSum) {
                bestSum = E;
                bestCount = count;
                bestX = x;
                bestY = y;
            }
        }
    }
    if (bestX < 0) return;
    g_bestX[t] = float(bestX) / float(W);
    g_bestY[t] = float(bestY) / float(H);
    // A candidate without a single usable ray has nothing to compare.
    g_meanError[t] = bestCount > 0 ? bestSum / 65535.0f / 3.0f / float(bestCount) : 0.0f;
}

}  // namespace

void MP_SetStencilMatchPreset(int32_t level)
{
    struct SPreset {
        int32_t samples;
        float inner, outer, density;
    };
    SPreset p;
    if (level <= 0 || level == 100)
        p = {3, 0.75f, 1.0f, 0.2f};
    else if (level == 1)
        p = {5, 0.75f, 1.0f, 0.25f};
    else if (level == 2)
        p = {7, 0.75f, 1.0f, 0.3f};
    else if (level == 3)
        p = {9, 0.75f, 1.1f, 0.35f};
    else if (level == 4)
        p = {11, 0.75f, 1.2f, 0.4f};
    else if (level == 99)
        p = {2, 0.75f, 1.0f, 0.1f};
    else
        return;
    MP_StencilMatchSamples = p.samples;
    MP_StencilMatchInner = p.inner;
    MP_StencilMatchOuter = p.outer;
    MP_StencilMatchDensity = p.density;
}

int32_t MP_DrawCircleMask8(float x, float y, float radius, int32_t width, int32_t height, uint8_t* mask)
{
    if (!mask) return MP_ZEROPOINTER;
    float R = radius * float(std::min(width, height));
    if (width < 1 || height < 1 || !std::isfinite(R) || !std::isfinite(x) || !std::isfinite(y)) return MP_SUCCESS;
    if (R <= 0.0f) R = 0.001f;
    const int64_t r = toPixel(R);
    const int64_t cx = toPixel(float(width) * x);
    const int64_t cy = toPixel(float(height) * y);
    // Only the part of the circle's square that lies in the mask is visited.
    const int64_t dy0 = std::max(-r, -cy), dy1 = std::min(r, int64_t(height) - 1 - cy);
    const int64_t dx0 = std::max(-r, -cx), dx1 = std::min(r, int64_t(width) - 1 - cx);
    for (int64_t dy = dy0; dy <= dy1; ++dy) {
        uint8_t* row = mask + (cy + dy) * int64_t(width);
        for (int64_t dx = dx0; dx <= dx1; ++dx)
            if (R * R - float(dy * dy) > float(dx * dx)) row[cx + dx] = 1;
    }
    return MP_SUCCESS;
}

int32_t MP_StencilFindBestMatch(float scale, int32_t count, int32_t index, const float* destX, const float* destY,
                                const float* radius, uint32_t width, uint32_t height, const uint16_t* picture,
                                float* outX, float* outY)
{
    const double start = MP_TimerStart();
    if (!destX || !destY || !radius || !outX || !outY) return MP_ZEROPOINTER;
    if (count < 1 || index < 0 || index >= count) {
        *outX = *outY = -1.0f;
        return -3;
    }
    // Every stamp's circle goes into the exclusion mask, so each must be a
    // real position and size.
    for (int32_t k = 0; k < count; ++k) {
        if (!std::isfinite(destX[k]) || !std::isfinite(destY[k]) || !std::isfinite(radius[k])) {
            *outX = *outY = -1.0f;
            return -3;
        }
    }
    if (!(destX[index] >= 0.0f && destX[index] <= 1.0f && destY[index] >= 0.0f && destY[index] <= 1.0f)) {
        *outX = *outY = -1.0f;
        return -3;
    }
    if (!picture || width == 0 || height == 0) {
        *outX = *outY = -1.0f;
        return MP_ZEROPOINTER;
    }
    const int32_t T = std::clamp(MP_UI_GetThreadCount(), 1, kMaxSearchTasks);
    float w = float(width), h = float(height);
    if (scale < 1.0f) {
        const float area = (0.9f * scale + 0.1f) * float(width) * float(height);
        while (w * h > area && w >= 1.0f && h >= 1.0f) {
            w *= 0.99f;
            h *= 0.99f;
        }
    }
    const int32_t W = std::max(1, int32_t(w));
    const int32_t H = std::max(1, int32_t(h));
    const size_t pixels = size_t(W) * size_t(H);
    uint16_t* work = static_cast<uint16_t*>(std::malloc(pixels * 6));
    uint8_t* mask = static_cast<uint8_t*>(std::malloc(pixels));
    if (!work || !mask) {
        std::free(work);
        std::free(mask);
        *outX = *outY = -1.0f;
        return MP_OUTOFMEMORY;
    }
    if (scale < 1.0f)
        MP_ResizeRGB48(float(W), float(H), float(W), float(width), float(height), 0.0f, 0.0f, float(width),
                       float(height), picture, work);
    else
        std::memcpy(work, picture, pixels * 6);
    std::memset(mask, 0, pixels);

    const float onePixel = 1.0f / float(std::min(width, height));
    for (int32_t k = 0; k < count; ++k)
        MP_DrawCircleMask8(destX[k], destY[k], radius[k] + radius[index] + onePixel, W, H, mask);

    g_searchJob.width = W;
    g_searchJob.height = H;
    g_searchJob.scale = scale;
    g_searchJob.destX = destX[index];
    g_searchJob.destY = destY[index];
    g_searchJob.radius = radius[index];
    g_searchJob.picture = work;
    g_searchJob.mask = mask;
    for (int32_t t = 0; t < T; ++t) {
        TaskFuncParams p{};
        MP_SetRows(p, 0, int32_t(height));
        p.v[2] = uint64_t(uint32_t(t)) | (uint64_t(uint32_t(T)) << 32);
        MP_AddTask(StencilSearchTask, &p);
    }
    MP_WaitAll();

    int32_t best = 0;
    for (int32_t t = 1; t < T; ++t)
        if (g_meanError[t] < g_meanError[best]) best = t;
    std::free(work);
    std::free(mask);
    *outX = g_bestX[best];
    *outY = g_bestY[best];
    const int32_t result = (*outX < 0.0f || *outY < 0.0f) ? -3 : MP_SUCCESS;
    MP_Log("%6.2f ms - MP_StencilFindBestMatch - r=%5.3f - ME: %8.6f - Circle: %d \n", MP_TimerElapsedMs(start),
           double(radius[index]), double(g_meanError[best]), MP_StencilMatchSamples);
    return result;
}

int32_t MP_StencilCopyCircle(float destX, float destY, float radius, float srcX, float srcY, uint32_t width,
                             int32_t height, uint16_t* target, const uint16_t* source)
{
    if (!target || !source) return MP_ZEROPOINTER;
    const int32_t W = int32_t(std::min<uint32_t>(width, INT32_MAX));
    if (W < 1 || height < 1) return MP_SUCCESS;
    for (float v : {destX, destY, radius, srcX, srcY})
        if (!std::isfinite(v)) return MP_SUCCESS;
    float R = radius * float(std::min(W, height));
    const int64_t r = toPixel(R);
    if (R <= 0.0f) R = 0.001f;
    const int64_t xs = toPixel(float(W) * srcX), ys = toPixel(float(height) * srcY);
    const int64_t xt = toPixel(float(W) * destX), yt = toPixel(float(height) * destY);
    // Offsets whose pixel lies inside both pictures.
    const int64_t dy0 = std::max({-r, -ys, -yt});
    const int64_t dy1 = std::min({r, int64_t(height) - 1 - ys, int64_t(height) - 1 - yt});
    const int64_t dx0 = std::max({-r, -xs, -xt});
    const int64_t dx1 = std::min({r, int64_t(W) - 1 - xs, int64_t(W) - 1 - xt});
    const float R2 = R * R;
    for (int64_t dy = dy0; dy <= dy1; ++dy) {
        for (int64_t dx = dx0; dx <= dx1; ++dx) {
            const float d2 = float(dx * dx + dy * dy);
            if (d2 >= R2) continue;
            const float q = d2 / R2;
            const int32_t wgt = int32_t((1.0f - q * q) * 4096.0f);
            const uint16_t* s = source + ((ys + dy) * W + (xs + dx)) * 3;
            uint16_t* d = target + ((yt + dy) * W + (xt + dx)) * 3;
            for (int c = 0; c < 3; ++c)
                d[c] = uint16_t((uint32_t(s[c]) * uint32_t(wgt) + uint32_t(d[c]) * uint32_t(4096 - wgt)) >> 12);
        }
    }
    return MP_SUCCESS;
}

void MP_StencilApply(int32_t count, const float* destX, const float* destY, const float* radius, const float* srcX,
                     const float* srcY, uint32_t width, uint32_t height, uint16_t* target, const uint16_t* source)
{
    if (!destX || !destY || !radius || !srcX || !srcY || count < 1) return;
    auto inside = [](float v) { return v >= 0.0f && v <= 1.0f; };
    for (int32_t k = 0; k < count; ++k) {
        if (!inside(destX[k]) || !inside(destY[k]) || !inside(srcX[k]) || !inside(srcY[k])) continue;
        MP_StencilCopyCircle(destX[k], destY[k], radius[k], srcX[k], srcY[k], width, int32_t(height), target, source);
    }
}

void MP_StencilCalcEdgeImage(float strength, uint32_t width, int32_t height, const uint16_t* source,
                             uint16_t* destination)
{
    if (!source || !destination || width < 1 || width > uint32_t(INT32_MAX) || height < 1) return;
    const int32_t W = int32_t(width);
    uint16_t* grey = static_cast<uint16_t*>(std::malloc(uint64_t(width) * uint64_t(height) * sizeof(uint16_t)));
    if (!grey) return;
    const int32_t T = std::clamp(MP_UI_GetThreadCount(), 1, 64);

    MP_StencilJob job{};
    job.width = W;
    job.height = height;
    job.picture = const_cast<uint16_t*>(source);  // only read by the grey pass
    job.grey = grey;
    job.exponent = 0.8f - 0.5f * strength;
    job.opacity = 0.04f * strength + 0.96f;
    job.table = MP_LUT_A;
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 6, &job);
    // Row bands (band t ends at (t + 1) x height / T) and table ranges.
    auto runParts = [&](MP_TaskFunc worker, int64_t count) {
        int64_t first = 0;
        for (int32_t t = 0; t < T; ++t) {
            const int64_t end = std::min<int64_t>((t + 1) * count / T, count);
            if (end <= first) continue;
            TaskFuncParams p = tmpl;
            MP_SetRows(p, int32_t(first), int32_t(end));
            MP_AddTask(worker, &p);
            first = end;
        }
        MP_WaitAll();
    };

    runParts(MP_StencilGreyPlane, height);
    Params blur{};
    blur.p[0][0] = 6.0f;
    blur.p[1][0] = 2.0f;
    MP_BlurGrey16(W, height, reinterpret_cast<int16_t*>(grey), reinterpret_cast<int16_t*>(grey), 2, 2, &blur);
    runParts(MP_StencilPowerCurve, MP_LUT_SIZE);
    job.picture = destination;
    runParts(MP_StencilEdgeBlend, height);
    std::free(grey);

    // Stretch the result to the full range.
    Params params{};
    params.loopstep = MP_UI_GetLoopstep();
    MP_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    params.kernel_exponent = MP_UI_GetKernelExponent();
    params.previewscalingfactor = 1.0f;
    MP_GetLuminanceMinMax(float(W), float(height), destination, &params.lummin, &params.lummax);
    params.p[0][0] = 0.0f;
    params.p[0][1] = 100.0f;
    MP_calcPixelautomaticbwpoint(W, height, destination, destination, 6, 6, &params);
}
