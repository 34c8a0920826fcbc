#include "engine/kernels/mp_align_bitmap.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include "engine/mp_values.h"

MP_AlignGroupRecord MP_AlignGroupJob[MP_ALIGN_GROUPS];
TaskFuncParams MP_AlignGroupTask[MP_ALIGN_GROUPS];

void MP_AlignRunBands(int32_t group, MP_TaskFunc worker, MP_AlignGroupRecord* record, int32_t height,
                      int32_t threads)
{
    if (height <= 0) return;
    if (!MP_AlignGroupValid(group)) {
        TaskFuncParams t{};
        MP_SetPtr(t, 6, record);
        MP_SetRows(t, 0, height);
        worker(t);
        return;
    }
    threads = std::max(1, threads);
    TaskFuncParams& t = MP_AlignGroupTask[group];
    t = TaskFuncParams{};
    MP_SetPtr(t, 6, record);
    int32_t start = 0;
    for (int32_t i = 1; i <= threads; ++i) {
        int32_t end = std::min(int32_t(float(i) * float(height) / float(threads)), height);
        if (i == threads) end = height;
        if (end <= start) continue;
        MP_SetRows(t, start, end);
        MP_AddTaskToList(worker, &t, group);
        start = end;
    }
    MP_WaitAllOfList(group);
}

void MP_AlignIntegerWeights(int32_t weights[3])
{
    float w[3];
    MP_GetLuminanceWeights(&w[0], &w[1], &w[2]);
    for (int k = 0; k < 3; ++k) weights[k] = int32_t(w[k] * 16384.0f);
}

void MP_AlignPercentiles(const uint32_t* histogram, int64_t count, const float* percents, int32_t n,
                         int32_t* indices)
{
    constexpr int32_t last = MP_ALIGN_LUM_BINS - 2;  // bin 16383 is never examined
    int32_t i = 0;
    uint64_t cumulative = histogram[0];
    for (int32_t p = 0; p < n; ++p) {
        const int64_t threshold = int64_t(double(count) * double(percents[p]) / 100.0);
        while (i <= last && int64_t(cumulative) <= threshold) {
            ++i;
            if (i <= last) cumulative += histogram[i];
        }
        indices[p] = i;  // 16383 when no examined bin reached it
    }
}

void MP_AlignFillLevelTable(uint8_t* table, const int32_t* boundaries, int32_t n)
{
    int32_t start = 0;
    for (int32_t k = 0; k <= n; ++k) {
        const int32_t end = k < n ? std::clamp(boundaries[k], 0, MP_ALIGN_LUM_BINS) : MP_ALIGN_LUM_BINS;
        if (end > start) std::memset(table + start, k, size_t(end - start));
        start = std::max(start, end);
    }
}

namespace {

void applyLevelRows(TaskFuncParams t)
{
    const auto* job = MP_GetPtr<MP_AlignGroupRecord>(t, 6);
    const auto* src = static_cast<const uint16_t*>(job->source);
    auto* dst = static_cast<uint8_t*>(job->destination);
    const size_t w = size_t(job->width);
    const uint8_t* table = job->levelTable;
    const int32_t* weights = job->weights;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* s = src + size_t(y) * w * 3;
        uint8_t* d = dst + size_t(y) * w;
        for (size_t x = 0; x < w; ++x, s += 3) d[x] = table[MP_AlignLuminanceIndex(s, weights)];
    }
}

// Histogram over the sample grid (every pixel when `everyPixel`); returns the
// number of entries.
int64_t fillHistogram(const uint16_t* src, int32_t w, int32_t h, const int32_t weights[3], bool everyPixel,
                      uint32_t* histogram)
{
    std::memset(histogram, 0, sizeof(uint32_t) * MP_ALIGN_LUM_BINS);
    const int32_t stepX = everyPixel ? 1 : std::max(1, w / 400);
    const int32_t stepY = everyPixel ? 1 : std::max(1, h / 400);
    int64_t n = 0;
    for (int32_t y = 0; y < h; y += stepY) {
        const uint16_t* row = src + size_t(y) * size_t(w) * 3;
        for (int32_t x = 0; x < w; x += stepX) {
            ++histogram[MP_AlignLuminanceIndex(row + size_t(x) * 3, weights)];
            ++n;
        }
    }
    return n;
}

// One build: percentiles (ascending) -> boundaries of the levels named by
// `tableFrom` (indices into the percentiles) -> table -> mapping; the reported
// levels are the percentiles named by `reported`.
void buildBitmap(int32_t group, const uint16_t* src, uint8_t* bitmap, int32_t w, int32_t h, bool everyPixel,
                 const float* percents, int32_t nPercents, const int32_t* tableFrom, int32_t nTable,
                 const int32_t reported[3], float* low, float* middle, float* high)
{
    int32_t weights[3];
    MP_AlignIntegerWeights(weights);
    uint32_t histogram[MP_ALIGN_LUM_BINS];
    const int64_t n = fillHistogram(src, w, h, weights, everyPixel, histogram);

    int32_t indices[8];
    MP_AlignPercentiles(histogram, n, percents, nPercents, indices);
    float levels[8];
    int32_t boundaries[8];
    for (int32_t k = 0; k < nPercents; ++k) {
        levels[k] = MP_AlignIndexLevel(indices[k]);
        boundaries[k] = MP_AlignLevelBoundary(levels[k]);
    }
    int32_t tableBounds[8];
    for (int32_t k = 0; k < nTable; ++k) tableBounds[k] = boundaries[tableFrom[k]];
    uint8_t table[MP_ALIGN_LUM_BINS];
    MP_AlignFillLevelTable(table, tableBounds, nTable);

    MP_MT_AlignApplyLevelTable(group, src, bitmap, w, h, table, weights);

    if (low) *low = levels[reported[0]];
    if (middle) *middle = levels[reported[1]];
    if (high) *high = levels[reported[2]];
}

}  // namespace

void MP_MT_AlignApplyLevelTable(int32_t group, const uint16_t* source, uint8_t* bitmap, int32_t w, int32_t h,
                                const uint8_t* table, const int32_t weights[3])
{
    if (w <= 0 || h <= 0) return;
    MP_AlignGroupRecord local;
    MP_AlignGroupRecord* job = MP_AlignGroupValid(group) ? &MP_AlignGroupJob[group] : &local;
    job->width = w;
    job->height = h;
    job->source = source;
    job->destination = bitmap;
    job->levelTable = table;
    std::copy(weights, weights + 3, job->weights);
    MP_AlignRunBands(group, applyLevelRows, job, h, MP_UI_GetThreadCount());
}

void MP_AlignBuildBitmap2(int32_t group, const uint16_t* source, uint8_t* bitmap, int32_t w, int32_t h,
                          float* low, float* middle, float* high)
{
    static const float percents[] = {17.0f, 50.0f, 95.0f};
    static const int32_t tableFrom[] = {2};
    static const int32_t reported[] = {0, 1, 2};
    buildBitmap(group, source, bitmap, w, h, true, percents, 3, tableFrom, 1, reported, low, middle, high);
}

void MP_AlignBuildBitmap4(int32_t group, const uint16_t* source, uint8_t* bitmap, int32_t w, int32_t h,
                          float* low, float* middle, float* high)
{
    static const float percents[] = {17.0f, 50.0f, 83.0f};
    static const int32_t tableFrom[] = {0, 1, 2};
    static const int32_t reported[] = {0, 1, 2};
    buildBitmap(group, source, bitmap, w, h, false, percents, 3, tableFrom, 3, reported, low, middle, high);
}

void MP_AlignBuildBitmap6(int32_t group, const uint16_t* source, uint8_t* bitmap, int32_t w, int32_t h,
                          float* low, float* middle, float* high)
{
    static const float percents[] = {17.0f, 33.0f, 50.0f, 66.0f, 83.0f};
    static const int32_t tableFrom[] = {0, 1, 2, 3, 4};
    static const int32_t reported[] = {0, 2, 4};
    buildBitmap(group, source, bitmap, w, h, false, percents, 5, tableFrom, 5, reported, low, middle, high);
}

void MP_AlignBuildBitmap(int32_t group, const uint16_t* source, uint8_t* bitmap, int32_t w, int32_t h,
                         float* low, float* middle, float* high)
{
    switch (MP_align_mtb_size) {
    case 2: MP_AlignBuildBitmap2(group, source, bitmap, w, h, low, middle, high); break;
    case 6: MP_AlignBuildBitmap6(group, source, bitmap, w, h, low, middle, high); break;
    default: MP_AlignBuildBitmap4(group, source, bitmap, w, h, low, middle, high); break;
    }
}

// ------------------------------------------------------------- smoothing

namespace {

inline int32_t boxFactor(int32_t r) { return int32_t((1 << 20) / (2 * r)); }

// Horizontal running sums of rows first..end-1 of `in` into `out`.
void smoothRowsH(const uint8_t* in, uint8_t* out, int32_t w, int32_t r, int32_t first, int32_t end)
{
    const int32_t mul = boxFactor(r);
    const int32_t last = w - 1;
    for (int32_t y = first; y < end; ++y) {
        const uint8_t* s = in + size_t(y) * size_t(w);
        uint8_t* d = out + size_t(y) * size_t(w);
        int32_t sum = int32_t(s[0]) * (r + 1);
        for (int32_t k = 1; k < r; ++k) sum += s[std::min(k, last)];
        for (int32_t x = 0; x < w; ++x) {
            sum += int32_t(s[std::min(x + r, last)]) - int32_t(s[std::max(x - r, 0)]);
            d[x] = uint8_t((sum * mul) >> 20);
        }
    }
}

void smoothBandH(TaskFuncParams t)
{
    const auto* job = MP_GetPtr<MP_AlignGroupRecord>(t, 6);
    smoothRowsH(static_cast<const uint8_t*>(job->source), static_cast<uint8_t*>(job->destination), job->width,
                job->radius, MP_FirstRow(t), MP_EndRow(t));
}

// Vertical running sums of `in` into `out`, one row of column sums.
void smoothColumnsV(const uint8_t* in, uint8_t* out, int32_t w, int32_t h, int32_t r, int32_t* sums)
{
    const int32_t mul = boxFactor(r);
    const int32_t last = h - 1;
    const size_t sw = size_t(w);
    for (int32_t x = 0; x < w; ++x) sums[x] = int32_t(in[x]) * (r + 1);
    for (int32_t k = 1; k < r; ++k) {
        const uint8_t* s = in + size_t(std::min(k, last)) * sw;
        for (int32_t x = 0; x < w; ++x) sums[x] += s[x];
    }
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* enter = in + size_t(std::min(y + r, last)) * sw;
        const uint8_t* leave = in + size_t(std::max(y - r, 0)) * sw;
        uint8_t* d = out + size_t(y) * sw;
        for (int32_t x = 0; x < w; ++x) {
            sums[x] += int32_t(enter[x]) - int32_t(leave[x]);
            d[x] = uint8_t((sums[x] * mul) >> 20);
        }
    }
}

}  // namespace

void MP_MT_AlignSmoothBitmap4x4(int32_t group, int32_t w, int32_t h, uint8_t* bitmap, uint8_t* temp)
{
    if (!bitmap || !temp || w < 1 || h < 1) return;
    std::unique_ptr<int32_t[]> sums(new (std::nothrow) int32_t[size_t(w)]);
    if (!sums) return;
    MP_AlignGroupRecord local;
    MP_AlignGroupRecord* job = MP_AlignGroupValid(group) ? &MP_AlignGroupJob[group] : &local;
    job->width = w;
    job->height = h;
    job->source = bitmap;
    job->destination = temp;
    job->radius = 2;
    MP_AlignRunBands(group, smoothBandH, job, h, MP_UI_GetThreadCount());
    smoothColumnsV(temp, bitmap, w, h, 2, sums.get());
}

void MP_AlignSmoothBitmapBox(int32_t r, int32_t w, int32_t h, uint8_t* bitmap, uint8_t* temp)
{
    if (!bitmap || !temp || w < 1 || h < 1) return;
    r = std::min(r, w - 1);
    // r = 0 (a bitmap one pixel wide) would divide by zero: nothing to smooth.
    if (r < 1) return;
    std::unique_ptr<int32_t[]> sums(new (std::nothrow) int32_t[size_t(w)]);
    if (!sums) return;
    smoothRowsH(bitmap, temp, w, r, 0, h);
    smoothColumnsV(temp, bitmap, w, h, r, sums.get());
}

void MP_AlignSmoothBitmap(int32_t group, int32_t r, int32_t w, int32_t h, uint8_t* bitmap, uint8_t* temp)
{
    if (r == 2 && w >= 5 && h >= 5)
        MP_MT_AlignSmoothBitmap4x4(group, w, h, bitmap, temp);
    else
        MP_AlignSmoothBitmapBox(r, w, h, bitmap, temp);
}

void MP_AlignDownsampleBitmap(int32_t group, int32_t r, int32_t w, int32_t h, uint8_t* bitmap, uint8_t* temp)
{
    MP_AlignSmoothBitmap(group, r, w, h, bitmap, temp);
}

// ------------------------------------------------------------- matching

float MP_AlignBitmapMatch(const uint8_t* a, const uint8_t* b, int32_t w, int32_t h)
{
    if (!a || !b) return 0.0f;
    if (w < 1 || h < 1) return std::numeric_limits<float>::quiet_NaN();
    int64_t equal = 0, samples = 0;
    for (int32_t y = 0; y < h; y += 4) {
        const size_t row = size_t(y) * size_t(w);
        for (int32_t x = 0; x < w; x += 4) {
            equal += a[row + size_t(x)] == b[row + size_t(x)];
            ++samples;
        }
    }
    return float(equal) / float(samples);
}

float MP_AlignBitmapError(const uint8_t* a, const uint8_t* b, int32_t w, int32_t h)
{
    return MP_AlignBitmapMatch(a, b, w, h);
}

float MP_AlignBitmapMatchAll(const uint8_t* a, const uint8_t* b, int32_t w, int32_t h)
{
    if (!a || !b) return 0.0f;
    const int64_t n = int64_t(w) * int64_t(h);
    if (n <= 0) return n == 0 ? std::numeric_limits<float>::quiet_NaN() : 0.0f;
    int64_t equal = 0;
    for (int64_t i = 0; i < n; ++i) equal += a[i] == b[i];
    return float(equal) / float(n);
}

float MP_AlignCompareBitmaps(int32_t group, const uint8_t* a, uint8_t* temp, uint8_t* b, const uint16_t* picture,
                             int32_t w, int32_t h)
{
    MP_AlignBuildBitmap(group, picture, b, w, h, nullptr, nullptr, nullptr);
    MP_AlignSmoothBitmap(group, 2, w, h, b, temp);
    return MP_AlignBitmapMatchAll(a, b, w, h);
}

namespace {

struct TurnedJob {
    const uint8_t* a;
    const uint8_t* b;
    int32_t w;
    int32_t h;
    int64_t* counters;  // straight, turned per band
};
TurnedJob g_turnedJob;

void compareTurnedRows(TaskFuncParams t)
{
    const auto* job = MP_GetPtr<TurnedJob>(t, 6);
    const int32_t band = MP_PartIndex(t);
    const size_t w = size_t(job->w);
    int64_t straight = 0, turned = 0;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint8_t* a = job->a + size_t(y) * w;
        const uint8_t* b = job->b + size_t(y) * w;
        const uint8_t* bt = job->b + size_t(job->h - 1 - y) * w;
        for (size_t x = 0; x < w; ++x) {
            straight += a[x] == b[x];
            turned += a[x] == bt[w - 1 - x];
        }
    }
    job->counters[2 * band] = straight;
    job->counters[2 * band + 1] = turned;
}

}  // namespace

void MP_MT_CompareBitmapsTurned(const uint8_t* a, const uint8_t* b, int32_t w, int32_t h, float* straight,
                                float* turned)
{
    if (!a || !b) return;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    std::unique_ptr<int64_t[]> counters(new (std::nothrow) int64_t[size_t(2 * threads)]());
    if (!counters) return;
    g_turnedJob = TurnedJob{a, b, w, h, counters.get()};
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &g_turnedJob);
    int32_t start = 0;
    for (int32_t i = 1; i <= threads && h > 0; ++i) {
        int32_t end = std::min(int32_t(float(i) * float(h) / float(threads)), h);
        if (i == threads) end = h;
        if (end <= start) continue;
        MP_SetRows(t, start, end);
        MP_SetPart(t, i - 1, threads);
        MP_AddTask(compareTurnedRows, &t);
        start = end;
    }
    MP_WaitAll();
    int64_t s = 0, r = 0;
    for (int32_t i = 0; i < threads; ++i) {
        s += counters[size_t(2 * i)];
        r += counters[size_t(2 * i + 1)];
    }
    const float n = float(int64_t(w) * int64_t(h));
    if (straight) *straight = float(s) / n;
    if (turned) *turned = float(r) / n;
}
