#include "engine/kernels/mask/mp_presmooth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/kernels/mask/mp_masklib.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

namespace {

// Work buffers kept between calls, sized for the largest image so far.
struct PreSmoothBuffers {
    uint16_t* luminance = nullptr;  // Grey16
    uint16_t* mask = nullptr;       // Grey16
    uint16_t* blurred = nullptr;    // RGB48
    uint16_t* temporary = nullptr;  // RGB48
    int32_t width = 0;
    int32_t height = 0;
};
PreSmoothBuffers g_buf;

struct PreSmoothJob {
    int32_t width = 0;
    int32_t height = 0;
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;
    const uint16_t* mask = nullptr;
    const uint16_t* blurred = nullptr;
    int32_t exponent = 1;
    int32_t radius = 0;  // box radius of the running blur pass
};
PreSmoothJob g_job;

void freeBuffers()
{
    std::free(g_buf.luminance);
    std::free(g_buf.mask);
    std::free(g_buf.blurred);
    std::free(g_buf.temporary);
    g_buf = PreSmoothBuffers{};
}

// Grows all four buffers to w x h pixels; on failure none is kept.
bool ensureBuffers(int32_t w, int32_t h)
{
    const uint64_t pixels = uint64_t(w) * uint64_t(h);
    if (g_buf.luminance && g_buf.mask && g_buf.blurred && g_buf.temporary &&
        pixels <= uint64_t(g_buf.width) * uint64_t(g_buf.height))
        return true;
    freeBuffers();
    g_buf.luminance = static_cast<uint16_t*>(std::malloc(size_t(pixels * 2u)));
    g_buf.mask = static_cast<uint16_t*>(std::malloc(size_t(pixels * 2u)));
    g_buf.blurred = static_cast<uint16_t*>(std::malloc(size_t(pixels * 6u)));
    g_buf.temporary = static_cast<uint16_t*>(std::malloc(size_t(pixels * 6u)));
    if (!g_buf.luminance || !g_buf.mask || !g_buf.blurred || !g_buf.temporary) {
        freeBuffers();
        return false;
    }
    g_buf.width = w;
    g_buf.height = h;
    return true;
}

// Highest set bit of the four bits starting at `firstBit`: 1..4, or 0.
int32_t highestOf(int32_t flags, int32_t firstBit)
{
    for (int32_t k = 4; k >= 1; --k)
        if (flags & (firstBit << (k - 1))) return k;
    return 0;
}

// Sum of the 2r samples x - r + 1 .. x + r of a line (positions clamped),
// scaled as ((sum >> 8) x trunc(65536 / 2r)) >> 8. `step` is the distance of
// two samples of the same channel.
void boxLine(const uint16_t* in, uint16_t* out, int32_t n, size_t step, int32_t r)
{
    const uint32_t scale = uint32_t(65536 / (2 * r));
    uint32_t sum = 0;
    for (int32_t i = -r + 1; i <= r; ++i) sum += in[size_t(std::clamp(i, 0, n - 1)) * step];
    for (int32_t x = 0; x < n; ++x) {
        out[size_t(x) * step] = uint16_t(((sum >> 8) * scale) >> 8);
        sum += in[size_t(std::min(x + r + 1, n - 1)) * step];
        sum -= in[size_t(std::clamp(x - r + 1, 0, n - 1)) * step];
    }
}

}  // namespace

void MP_MT_BoxBlurRGB48Rows(TaskFuncParams t)
{
    const auto& j = *MP_GetPtr<PreSmoothJob>(t, 6);
    const size_t rowLen = size_t(j.width) * 3;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* in = j.source + size_t(y) * rowLen;
        uint16_t* out = j.destination + size_t(y) * rowLen;
        for (int c = 0; c < 3; ++c) boxLine(in + c, out + c, j.width, 3, j.radius);
    }
}

void MP_MT_BoxBlurRGB48Columns(TaskFuncParams t)
{
    const auto& j = *MP_GetPtr<PreSmoothJob>(t, 6);
    const int32_t first = MP_FirstRow(t), end = MP_EndRow(t);
    const int32_t w = j.width, h = j.height, r = j.radius;
    // One running sum per column and channel.
    auto* sums = static_cast<uint32_t*>(std::malloc(size_t(w) * 3 * sizeof(uint32_t)));
    if (!sums) return;
    const size_t rowLen = size_t(w) * 3;
    const uint32_t scale = uint32_t(65536 / (2 * r));
    for (int32_t x = first; x < end; ++x)
        for (int c = 0; c < 3; ++c) sums[size_t(x) * 3 + c] = 0;
    for (int32_t i = -r + 1; i <= r; ++i) {
        const uint16_t* row = j.source + size_t(std::clamp(i, 0, h - 1)) * rowLen;
        for (int32_t x = first; x < end; ++x)
            for (int c = 0; c < 3; ++c) sums[size_t(x) * 3 + c] += row[size_t(x) * 3 + c];
    }
    for (int32_t y = 0; y < h; ++y) {
        uint16_t* out = j.destination + size_t(y) * rowLen;
        const uint16_t* enter = j.source + size_t(std::min(y + r + 1, h - 1)) * rowLen;
        const uint16_t* leave = j.source + size_t(std::clamp(y - r + 1, 0, h - 1)) * rowLen;
        for (int32_t x = first; x < end; ++x) {
            for (int c = 0; c < 3; ++c) {
                uint32_t& s = sums[size_t(x) * 3 + c];
                out[size_t(x) * 3 + c] = uint16_t(((s >> 8) * scale) >> 8);
                s += enter[size_t(x) * 3 + c];
                s -= leave[size_t(x) * 3 + c];
            }
        }
    }
    std::free(sums);
}

void MP_MT_PreSmoothChroma(TaskFuncParams t)
{
    const auto& j = *MP_GetPtr<PreSmoothJob>(t, 6);
    const float k = float(j.exponent);
    const size_t w = size_t(j.width);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        for (size_t x = 0; x < w; ++x) {
            const size_t i = (size_t(y) * w + x) * 3;
            float ck[3];
            for (int c = 0; c < 3; ++c) ck[c] = powf(float(j.source[i + c]) / 65535.0f + 0.001f, k);
            const float s = ck[0] + ck[1] + ck[2];
            for (int c = 0; c < 3; ++c) j.destination[i + c] = uint16_t(int32_t(32767.0f / s * ck[c]));
        }
    }
}

void MP_MT_PreSmoothBlend(TaskFuncParams t)
{
    const auto& j = *MP_GetPtr<PreSmoothJob>(t, 6);
    const size_t w = size_t(j.width);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        for (size_t x = 0; x < w; ++x) {
            const size_t p = size_t(y) * w + x;
            const uint32_t m = uint32_t(j.mask[p]) >> 1;
            for (int c = 0; c < 3; ++c) {
                const uint32_t blurred = j.blurred[p * 3 + c];
                const uint32_t sharp = j.destination[p * 3 + c];
                j.destination[p * 3 + c] = uint16_t(((32767u - m) * blurred + sharp * m) >> 15);
            }
        }
    }
}

int32_t MP_MT_BoxBlurRGB48(int32_t radius, int32_t passes, int32_t width, int32_t height,
                           const uint16_t* source, uint16_t* destination, uint16_t* temporary)
{
    if (!temporary || !source || !destination || passes < 1 || width <= 0 || height <= 0) return 0;
    int32_t r = radius / passes;
    if (r < 1) return 0;
    const int32_t bands = MP_BandsPerThread * std::max(1, MP_UI_GetThreadCount());
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &g_job);
    g_job.width = width;
    g_job.height = height;
    for (int32_t p = 0; p < passes; ++p) {
        r = std::min(r, width - 1);
        const uint16_t* passSource = p == 0 ? source : destination;
        if (r < 1) {
            // A one-column image has no horizontal neighbours: the pass keeps it.
            if (passSource != destination)
                std::memcpy(destination, passSource, size_t(uint64_t(width) * uint64_t(height) * 6u));
            continue;
        }
        g_job.radius = r;
        g_job.source = passSource;
        g_job.destination = temporary;
        MP_RunRowBands(MP_MT_BoxBlurRGB48Rows, t, height, 0);
        g_job.source = temporary;
        g_job.destination = destination;
        MP_SetPart(t, 0, bands);
        MP_RunRangeParts(MP_MT_BoxBlurRGB48Columns, t, width, bands);
    }
    return 0;
}

void MP_FreePreSmoothBuffers() { freeBuffers(); }

void MP_MT_PreSmoothSource(float scale, const uint16_t* source, uint16_t* destination, int32_t width,
                           int32_t height, int32_t /*srcBpp*/, int32_t /*dstBpp*/)
{
    if (!source || !destination || width <= 0 || height <= 0) return;
    const int32_t flags = MP_UI_GetPreSmoothFlags();
    const int32_t passes = std::max(1, highestOf(flags, 0x10));
    const int32_t exponent = highestOf(flags, 0x100);
    const int32_t radiusBit = highestOf(flags, 0x1000);
    const int32_t maskBit = highestOf(flags, 0x10000);
    const float radiusFraction = 0.025f * float(radiusBit);
    const float maskFraction = 0.025f * float(maskBit);
    const int32_t shorter = std::min(width, height);
    const float maskRadius = float(shorter) * maskFraction;
    const uint64_t pixels = uint64_t(width) * uint64_t(height);

    g_job.width = width;
    g_job.height = height;
    if (exponent > 0) {
        // Every set exponent bit rewrites the destination from the source, so
        // only the highest one shows in the result.
        g_job.exponent = exponent;
        g_job.source = source;
        g_job.destination = destination;
        TaskFuncParams t{};
        MP_SetPtr(t, 6, &g_job);
        MP_RunRowBands(MP_MT_PreSmoothChroma, t, height, 0);
    } else if (source != destination) {
        std::memcpy(destination, source, size_t(pixels * 6u));
    }
    if (radiusBit == 0) return;
    if (!ensureBuffers(width, height)) return;

    const int32_t R = std::max(passes, int32_t(float(shorter) * scale * radiusFraction));
    if (maskBit == 0) {
        MP_MT_BoxBlurRGB48(R, passes, width, height, destination, destination, g_buf.temporary);
        return;
    }

    auto* params = new (std::nothrow) Params{};
    if (!params) return;
    params->loopstep = 1;
    MP_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->previewscalingfactor = 1.0f;
    params->kernel_exponent = 2.0f;
    const int32_t bands = MP_BandsPerThread * std::max(1, MP_UI_GetThreadCount());

    MP_MT_CalcMaskLuminance16(source, destination, g_buf.luminance, width, height, params);
    MP_MT_CalcDetailMask16(0.5f, 0.0f, 1.0f, 1, bands, width, height, g_buf.luminance, g_buf.mask,
                           params);
    if (maskRadius >= 0.001f) {
        MP_MT_NormalizeMask16(g_buf.mask, width, height, params);
        MP_SmoothMask16Ex(g_buf.mask, width, height, maskRadius, g_buf.temporary);
    }
    MP_MT_NormalizeMask16(g_buf.mask, width, height, params);
    MP_MT_BoxBlurRGB48(R, passes, width, height, destination, g_buf.blurred, g_buf.temporary);

    g_job.width = width;
    g_job.height = height;
    g_job.destination = destination;
    g_job.mask = g_buf.mask;
    g_job.blurred = g_buf.blurred;
    TaskFuncParams t{};
    MP_SetPtr(t, 5, params);
    MP_SetPtr(t, 6, &g_job);
    MP_RunRowBands(MP_MT_PreSmoothBlend, t, height, 0);
    delete params;
}
