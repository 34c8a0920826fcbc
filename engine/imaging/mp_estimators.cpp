#include "engine/imaging/mp_estimators.h"

#include <algorithm>
#include <cmath>

#include "engine/imaging/mp_imaging_internal.h"
#include "engine/mp_log.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

constexpr float kInv65535 = 1.5259022e-5f;
constexpr int32_t kMaxTasks = 64;

struct MP_ImagingJob {
    int32_t width, height;
    const uint16_t* source;
    const uint16_t* destination;  // weight plane of the detail score
    uint32_t* stack;
    int32_t step;
    int32_t compareSize;
    int64_t gridCount;
    float* floatSlots;
    double* doubleSlots;
    uint64_t* countSlots;
};

MP_ImagingJob g_job;

int32_t threads() { return std::max(1, MP_UI_GetThreadCount()); }

// Queues band k of n (k = 1..n) over rows offset..offset+size-1, each with
// its slot index; empty bands are skipped (their slot stays 0).
void runBands(MP_TaskFunc worker, int32_t offset, int32_t size, int32_t n)
{
    mp_imaging::RunJobBands(worker, &g_job, offset, offset + size, n,
                            mp_imaging::kLastBandExact | mp_imaging::kBandsNumbered);
}

// A fresh job record for a picture; the caller adds its slots.
void startJob(int32_t width, int32_t height, const uint16_t* picture)
{
    g_job = MP_ImagingJob{};
    g_job.width = width;
    g_job.height = height;
    g_job.source = picture;
}

bool estimatorLogging() { return MP_UI_GetLogOutput() && MP_UI_GetAnimMode() != 1; }

// R + G + B of pixel (x, y).
inline int32_t pixelSum(const uint16_t* p, int32_t width, int32_t x, int32_t y)
{
    const uint16_t* q = p + (size_t(y) * size_t(width) + size_t(x)) * 3;
    return int32_t(q[0]) + int32_t(q[1]) + int32_t(q[2]);
}

}  // namespace

float MP_EstimateDeNoise(int32_t width, int32_t height, const uint16_t* picture, int32_t step)
{
    const double start = MP_TimerStart();
    step = std::max(1, step);
    const int64_t cellsX = int64_t((width - 2) / step) - 2, cellsY = int64_t((height - 2) / step) - 2;
    // Pictures too small for the mask have no noise to report (two negative
    // factors must not make a positive divisor).
    if (!picture || width < 3 || height < 3 || cellsX < 1 || cellsY < 1) return 0.0f;
    const int64_t cells = cellsX * cellsY * 6;
    const int32_t n = std::min(kMaxTasks, MP_BandsPerThread * threads());
    float slots[kMaxTasks] = {};
    startJob(width, height, picture);
    g_job.step = step;
    g_job.floatSlots = slots;
    runBands(MP_EstimateDeNoiseRows, 0, height, n);
    float total = 0.0f;
    for (int32_t k = 0; k < n; ++k) total += slots[k];
    total = total * 0.33333f * kInv65535;
    const float sigma = 1.2533141f * total / float(cells);
    if (estimatorLogging()) MP_Log("%11.4f ms Estimate DeNoise - %f\r\n", MP_TimerElapsedMs(start), double(sigma));
    return sigma * 10.0f;
}

float MP_EstimateGamma(int32_t width, int32_t height, const uint16_t* picture)
{
    const double start = MP_TimerStart();
    const int64_t samples = (int64_t(width / 2) * height) / 2;
    if (!picture || width < 1 || height < 1 || samples <= 0) return 0.0f;
    const int32_t n = std::min(kMaxTasks, MP_BandsPerThread * threads());
    uint64_t slots[kMaxTasks] = {};
    startJob(width, height, picture);
    g_job.countSlots = slots;
    runBands(MP_EstimateGammaRows, 0, height, n);
    uint64_t total = 0;
    for (int32_t k = 0; k < n; ++k) total += slots[k];
    const float result = float(total) * 0.33333f * kInv65535 / float(samples);
    if (estimatorLogging()) MP_Log("%11.4f ms Estimate Gamma - %f\r\n", MP_TimerElapsedMs(start), double(result));
    return result;
}

float MP_EstimateSharpenImageCompare(int32_t width, int32_t height, int32_t step, const uint16_t* picture,
                                     int32_t compareSize)
{
    const double start = MP_TimerStart();
    step = std::max(1, step);
    if (!picture || compareSize < 1) return 0.0f;
    const int32_t h = compareSize / 2;
    auto gridLine = [&](int32_t size) -> int64_t { return size - h > h ? (size - h - h - 1) / step + 1 : 0; };
    const int64_t grid = gridLine(height) * gridLine(width);
    if (grid <= 0) return 0.0f;
    const int32_t n = std::min(kMaxTasks, threads());
    float slots[kMaxTasks] = {};
    startJob(width, height, picture);
    g_job.step = step;
    g_job.compareSize = compareSize;
    g_job.gridCount = grid;
    g_job.floatSlots = slots;
    runBands(MP_EstimateSharpenImageCompareRows, h, height - 2 * h, n);
    float total = 0.0f;
    for (int32_t k = 0; k < n; ++k) total += slots[k];
    const float result = total / float(compareSize * compareSize) * 10000.0f;
    if (estimatorLogging())
        MP_Log("%11.4f ms Estimate Sharpen ImageCompare (NxN:%d) - %f\r\n", MP_TimerElapsedMs(start), compareSize,
               double(result));
    return result;
}

int32_t MP_MT_AddToStack(int32_t width, int32_t height, uint32_t* stack, const uint16_t* picture)
{
    if (!stack || !picture) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    startJob(width, height, picture);
    g_job.stack = stack;
    runBands(MP_AddToStackRows, 0, height, threads());
    return MP_SUCCESS;
}

double MP_UI_CalcWeightedDetailScore(const uint16_t* picture, const uint16_t* weights, int32_t width,
                                     int32_t height)
{
    if (!picture || !weights || width < 1 || height < 1) return 0.0;
    const int64_t pixels = int64_t(width) * height;
    const int32_t step = pixels < 1000000 ? 1 : pixels < 4000000 ? 2 : pixels < 9000000 ? 3 : pixels < 16000000 ? 4 : 5;
    const int32_t n = std::min(kMaxTasks, threads());
    double results[kMaxTasks] = {};
    uint64_t counts[kMaxTasks] = {};
    startJob(width, height, picture);
    g_job.destination = weights;
    g_job.step = step;
    g_job.doubleSlots = results;
    g_job.countSlots = counts;
    runBands(MP_CalcWeightedDetailScoreRows, 0, height, n);
    double total = 0.0;
    uint64_t samples = 0;
    for (int32_t k = 0; k < n; ++k) {
        total += results[k];
        samples += counts[k];
    }
    return samples < 2 ? total : total / double(samples);
}

void MP_EstimateDeNoiseRows(TaskFuncParams t)
{
    const MP_ImagingJob& j = *MP_GetPtr<MP_ImagingJob>(t, 6);
    const int32_t w = j.width, s = j.step;
    const int32_t yEnd = std::min(MP_EndRow(t), j.height - 1);
    float sum = 0.0f;
    for (int32_t y = std::max(MP_FirstRow(t), 1); y < yEnd; y += s) {
        for (int32_t x = 1; x < w - 1; x += s) {
            const int32_t l = 4 * pixelSum(j.source, w, x, y) -
                              2 * (pixelSum(j.source, w, x - 1, y) + pixelSum(j.source, w, x + 1, y) +
                                   pixelSum(j.source, w, x, y - 1) + pixelSum(j.source, w, x, y + 1)) +
                              pixelSum(j.source, w, x - 1, y - 1) + pixelSum(j.source, w, x + 1, y - 1) +
                              pixelSum(j.source, w, x - 1, y + 1) + pixelSum(j.source, w, x + 1, y + 1);
            sum += float(std::abs(l));
        }
    }
    j.floatSlots[MP_PartIndex(t)] = sum;
}

void MP_EstimateGammaRows(TaskFuncParams t)
{
    const MP_ImagingJob& j = *MP_GetPtr<MP_ImagingJob>(t, 6);
    uint64_t sum = 0;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); y += 2)
        for (int32_t x = 0; x < j.width; x += 2) sum += uint64_t(pixelSum(j.source, j.width, x, y));
    j.countSlots[MP_PartIndex(t)] = sum;
}

void MP_EstimateSharpenImageCompareRows(TaskFuncParams t)
{
    const MP_ImagingJob& j = *MP_GetPtr<MP_ImagingJob>(t, 6);
    const int32_t h = j.compareSize / 2, s = j.step, w = j.width;
    // The first grid row of the band (the grid starts at row h).
    int32_t y0 = MP_FirstRow(t);
    y0 = h + (y0 - h + s - 1) / s * s;
    const int32_t yEnd = MP_EndRow(t);
    float result = 0.0f;
    for (int32_t dy = -h; dy <= h; ++dy) {
        for (int32_t dx = -h; dx <= h; ++dx) {
            float q = 0.0f;
            for (int32_t y = y0; y < yEnd; y += s) {
                for (int32_t x = h; x < w - h; x += s) {
                    const float d = float(pixelSum(j.source, w, x + dx, y + dy) - pixelSum(j.source, w, x, y)) *
                                    kInv65535 * 0.333333f;
                    q += d * d;
                }
            }
            result += std::sqrt(q) / float(j.gridCount);
        }
    }
    j.floatSlots[MP_PartIndex(t)] = result;
}

void MP_AddToStackRows(TaskFuncParams t)
{
    const MP_ImagingJob& j = *MP_GetPtr<MP_ImagingJob>(t, 6);
    const size_t rowSamples = size_t(j.width) * 3;
    const size_t first = size_t(MP_FirstRow(t)) * rowSamples, end = size_t(MP_EndRow(t)) * rowSamples;
    for (size_t i = first; i < end; ++i) j.stack[i] += j.source[i];
}

void MP_CalcWeightedDetailScoreRows(TaskFuncParams t)
{
    const MP_ImagingJob& j = *MP_GetPtr<MP_ImagingJob>(t, 6);
    const int32_t w = j.width, s = j.step;
    double dmax = 0.001, weighted = 0.0;
    uint64_t count = 0;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); y += s) {
        const int32_t yu = std::max(y - 1, 0), yd = std::min(y + 1, j.height - 1);
        for (int32_t x = 1; x < w - 1; x += s) {
            const int32_t c = pixelSum(j.source, w, x, y);
            int32_t d = 0;
            for (int32_t ny : {yu, y, yd}) {
                for (int32_t nx = x - 1; nx <= x + 1; ++nx) {
                    if (ny == y && nx == x) continue;
                    d += std::abs(pixelSum(j.source, w, nx, ny) - c);
                }
            }
            dmax = std::max(dmax, double(d));
            weighted += std::pow(double(d), 0.125) * double(j.destination[size_t(y) * size_t(w) + size_t(x)]);
            ++count;
        }
    }
    j.doubleSlots[MP_PartIndex(t)] = weighted / std::pow(dmax, 0.125);
    j.countSlots[MP_PartIndex(t)] = count;
}
