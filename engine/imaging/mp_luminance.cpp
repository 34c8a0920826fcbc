#include "engine/imaging/mp_luminance.h"

#include <algorithm>
#include <new>

#include "engine/imaging/mp_imaging_internal.h"
#include "engine/mp_values.h"

namespace {

constexpr float kInv65535 = 1.5259022e-5f;
constexpr float kMinMaxScale = 1073725440.0f;  // 65535 x 16384

struct MP_ImagingJob {
    int32_t width, height;
    const uint16_t* source;
    float lumr, lumg, lumb;
    int32_t wr, wg, wb;  // 14-bit weights of the min/max
    float* sums;         // one slot per task
    float* mins;
    float* maxs;
};

MP_ImagingJob g_job;

float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Queues the non-empty bands of n over `size`, each with its band index in
// the part word, and waits.
void runBands(MP_TaskFunc worker, int32_t size, int32_t n)
{
    mp_imaging::RunJobBands(worker, &g_job, 0, size, n, mp_imaging::kLastBandExact | mp_imaging::kBandsNumbered);
}

// Luminance sum of rows first..end-1 on the 0..65535 scale.
float luminanceSum(const MP_ImagingJob& j, int32_t first, int32_t end)
{
    float total = 0.0f;
    const size_t rowSamples = size_t(j.width) * 3;
    for (int32_t y = first; y < end; ++y) {
        const uint16_t* p = j.source + size_t(y) * rowSamples;
        if (j.width < 30000) {
            // Integer row sums cannot overflow below 30,000 pixels a row.
            uint32_t sr = 0, sg = 0, sb = 0;
            for (int32_t x = 0; x < j.width; ++x, p += 3) {
                sr += p[0];
                sg += p[1];
                sb += p[2];
            }
            total += float(sr) * j.lumr + float(sg) * j.lumg + float(sb) * j.lumb;
        } else {
            for (int32_t x = 0; x < j.width; ++x, p += 3)
                total += float(p[0]) * j.lumr + float(p[1]) * j.lumg + float(p[2]) * j.lumb;
        }
    }
    return total;
}

void minMaxRows(const MP_ImagingJob& j, int32_t first, int32_t end, int32_t* lo, int32_t* hi)
{
    int32_t smallest = 0x7FFFFFFF, largest = 0;
    const size_t rowSamples = size_t(j.width) * 3;
    for (int32_t y = first; y < end; ++y) {
        const uint16_t* p = j.source + size_t(y) * rowSamples;
        for (int32_t x = 0; x < j.width; ++x, p += 3) {
            const int32_t l = int32_t(uint32_t(p[0]) * uint32_t(j.wr) + uint32_t(p[1]) * uint32_t(j.wg) +
                                      uint32_t(p[2]) * uint32_t(j.wb));
            smallest = std::min(smallest, l);
            largest = std::max(largest, l);
        }
    }
    *lo = smallest;
    *hi = largest;
}

MP_ImagingJob makeJob(float width, float height, const uint16_t* picture)
{
    MP_ImagingJob j{};
    j.width = std::max(0, int32_t(width));
    j.height = std::max(0, int32_t(height));
    j.source = picture;
    MP_GetLuminanceWeights(&j.lumr, &j.lumg, &j.lumb);
    j.wr = int32_t(j.lumr * 16384.0f);
    j.wg = int32_t(j.lumg * 16384.0f);
    j.wb = int32_t(j.lumb * 16384.0f);
    return j;
}

void writeMinMax(float lo, float hi, float* minimum, float* maximum)
{
    if (minimum) *minimum = lo;
    if (maximum) *maximum = hi;
}

}  // namespace

float MP_UI_GetAverageLuminance(float width, float height, const uint16_t* picture)
{
    const MP_ImagingJob j = makeJob(width, height, picture);
    if (!picture || j.width < 1 || j.height < 1) return 0.0f;
    const uint32_t wr = uint32_t(j.lumr * 256.0f), wg = uint32_t(j.lumg * 256.0f), wb = uint32_t(j.lumb * 256.0f);
    float total = 0.0f;
    int64_t samples = 0;
    for (int32_t y = 0; y < j.height; y += 4) {
        const uint16_t* row = picture + size_t(y) * size_t(j.width) * 3;
        uint64_t rowSum = 0;
        for (int32_t x = 0; x < j.width; x += 4, ++samples) {
            const uint16_t* p = row + size_t(x) * 3;
            rowSum += (p[0] * wr + p[1] * wg + p[2] * wb) >> 8;
        }
        total += float(rowSum) * 1.5258789e-5f;
    }
    // The divisor counts whole groups of four; pictures under four pixels a
    // side have none and are divided by the samples actually taken.
    int64_t groups = int64_t(j.height >> 2) * int64_t(j.width >> 2);
    if (groups == 0) groups = samples;
    return clamp01(total / float(groups));
}

float MP_GetAverageLuminanceExact(float width, float height, const uint16_t* picture)
{
    const MP_ImagingJob j = makeJob(width, height, picture);
    if (!picture || j.width < 1 || j.height < 1) return 0.0f;
    float total;
    if (j.width < 30000) {
        total = 0.0f;
        const size_t rowSamples = size_t(j.width) * 3;
        for (int32_t y = 0; y < j.height; ++y) {
            const uint16_t* p = picture + size_t(y) * rowSamples;
            uint32_t sr = 0, sg = 0, sb = 0;
            for (int32_t x = 0; x < j.width; ++x, p += 3) {
                sr += p[0];
                sg += p[1];
                sb += p[2];
            }
            total += (float(sr) * j.lumr + float(sg) * j.lumg + float(sb) * j.lumb) * kInv65535;
        }
    } else {
        total = luminanceSum(j, 0, j.height) * kInv65535;
    }
    return clamp01(total / float(int64_t(j.width) * j.height));
}

float MP_MT_GetAverageLuminance(float width, float height, const uint16_t* picture)
{
    MP_ImagingJob j = makeJob(width, height, picture);
    if (!picture || j.width < 1 || j.height < 1) return 0.0f;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    float* sums = new (std::nothrow) float[size_t(threads)]();
    if (!sums) return 0.0f;
    j.sums = sums;
    g_job = j;
    runBands(MP_GetAverageLuminanceRows, j.height, threads);
    float total = 0.0f;
    for (int32_t k = 0; k < threads; ++k) total += sums[k];
    delete[] sums;
    return clamp01(total * kInv65535 / float(int64_t(j.width) * j.height));
}

void MP_GetLuminanceMinMax(float width, float height, const uint16_t* picture, float* minimum, float* maximum)
{
    const MP_ImagingJob j = makeJob(width, height, picture);
    int32_t lo = 0x7FFFFFFF, hi = 0;
    if (picture) minMaxRows(j, 0, j.height, &lo, &hi);
    writeMinMax(float(lo) / kMinMaxScale, float(hi) / kMinMaxScale, minimum, maximum);
}

void MP_MT_GetLuminanceMinMax(float width, float height, const uint16_t* picture, float* minimum,
                              float* maximum)
{
    MP_ImagingJob j = makeJob(width, height, picture);
    if (!picture || j.width < 1 || j.height < 1) {
        writeMinMax(float(0x7FFFFFFF) / kMinMaxScale, 0.0f, minimum, maximum);
        return;
    }
    int32_t tasks = std::min(64, std::max(1, MP_UI_GetThreadCount()));
    const float pixels = float(j.width) * float(j.height);
    if (pixels < 125000.0f) {
        if (tasks >= 2) tasks = 1;
    } else if (pixels < 250000.0f) {
        if (tasks >= 3) tasks = 2;
    } else if (pixels < 500000.0f) {
        if (tasks >= 5) tasks = 4;
    } else if (pixels < 1000000.0f) {
        tasks = std::min(tasks, 8);
    }
    float mins[64], maxs[64];
    std::fill(mins, mins + 64, 1e9f);
    std::fill(maxs, maxs + 64, 0.0f);
    j.mins = mins;
    j.maxs = maxs;
    g_job = j;
    runBands(MP_GetLuminanceMinMaxRows, j.height, tasks);
    float lo = 1e9f, hi = 0.0f;
    for (int32_t k = 0; k < tasks; ++k) {
        lo = std::min(lo, mins[k]);
        hi = std::max(hi, maxs[k]);
    }
    writeMinMax(lo, hi, minimum, maximum);
}

void MP_GetAverageLuminanceRows(TaskFuncParams t)
{
    const MP_ImagingJob& j = *MP_GetPtr<MP_ImagingJob>(t, 6);
    j.sums[MP_PartIndex(t)] = luminanceSum(j, MP_FirstRow(t), MP_EndRow(t));
}

void MP_GetLuminanceMinMaxRows(TaskFuncParams t)
{
    const MP_ImagingJob& j = *MP_GetPtr<MP_ImagingJob>(t, 6);
    int32_t lo, hi;
    minMaxRows(j, MP_FirstRow(t), MP_EndRow(t), &lo, &hi);
    j.mins[MP_PartIndex(t)] = float(lo) / kMinMaxScale;
    j.maxs[MP_PartIndex(t)] = float(hi) / kMinMaxScale;
}
