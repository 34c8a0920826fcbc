#include "engine/imaging/mp_maskrender.h"

#include <algorithm>
#include <cmath>

#include "engine/mp_values.h"

namespace {

struct TintJob {
    int32_t maskWidth = 0, x0 = 0, x1 = 0, y0 = 0, outputWidth = 0;
    const uint16_t* mask = nullptr;
    uint32_t* output = nullptr;
    const uint32_t* table = nullptr;
};

void tintRows(TaskFuncParams t)
{
    const TintJob& j = *MP_GetPtr<TintJob>(t, 6);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* m = j.mask + int64_t(y) * j.maskWidth;
        uint32_t* out = j.output + int64_t(y - j.y0) * j.outputWidth - j.x0;
        for (int32_t x = j.x0; x < j.x1; ++x) out[x] = j.table[m[x] >> 8];
    }
}

}  // namespace

void MP_MT_RenderMaskTintARGB32(int32_t maskWidth, int32_t maskHeight, int32_t x0, int32_t y0, int32_t x1,
                                int32_t y1, int32_t outputWidth, int32_t outputHeight, const uint16_t* mask,
                                uint32_t* output, int32_t alphaMode, float exponent, int32_t red, int32_t green,
                                int32_t blue)
{
    if (!mask || !output || maskWidth < 1 || maskHeight < 1 || outputWidth < 1 || outputHeight < 1) return;
    exponent = std::min(std::max(exponent, 0.001f), 1e9f);

    // A private table: the renderer runs on the interface thread while
    // kernels may be using the engine's shared tables.
    uint32_t table[256];
    for (int32_t i = 0; i < 256; ++i) {
        const uint32_t v = uint32_t(int32_t(std::pow(float(i) / 255.0f, exponent) * 255.0f));
        const uint32_t word = alphaMode ? v * 0x01010101u : 0xFF000000u + v * 0x010101u;
        const uint32_t r = (((word >> 16) & 0xFF) * uint32_t(red)) >> 8;
        const uint32_t g = (((word >> 8) & 0xFF) * uint32_t(green)) >> 8;
        const uint32_t b = ((word & 0xFF) * uint32_t(blue)) >> 8;
        table[i] = (word & 0xFF000000u) | ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
    }

    x0 = std::clamp(x0, 0, maskWidth);
    x1 = std::clamp(x1, 0, maskWidth);
    y0 = std::clamp(y0, 0, maskHeight);
    y1 = std::clamp(y1, 0, maskHeight);
    // The output holds outputWidth x outputHeight pixels: never write past it.
    x1 = std::min(x1, x0 + outputWidth);
    y1 = std::min(y1, y0 + outputHeight);
    if (x1 <= x0 || y1 <= y0) return;

    TintJob job;
    job.maskWidth = maskWidth;
    job.x0 = x0;
    job.x1 = x1;
    job.y0 = y0;
    job.outputWidth = outputWidth;
    job.mask = mask;
    job.output = output;
    job.table = table;
    const int32_t n = std::max(1, MP_UI_GetThreadCount());
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &job);
    int32_t start = y0;
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t end = std::min(int32_t(float(k) * float(y1 - y0) / float(n) + float(y0)), y1);
        if (end <= start) continue;
        MP_SetRows(t, start, end);
        MP_AddTask(tintRows, &t);
        start = end;
    }
    MP_WaitAll();
}

namespace {

// Rows of the job clipped to the plane.
inline bool jobRows(const TaskFuncParams& t, const MP_Grey16Job*& j, int32_t& first, int32_t& end)
{
    j = MP_GetPtr<const MP_Grey16Job>(t, 6);
    if (!j || !j->source || !j->destination || j->width < 1) return false;
    first = std::max(0, MP_FirstRow(t));
    end = std::min(j->height, MP_EndRow(t));
    return first < end;
}

template <class Op>
void combineRows(TaskFuncParams t, Op op)
{
    const MP_Grey16Job* j;
    int32_t first, end;
    if (!jobRows(t, j, first, end)) return;
    const int64_t w = j->width;
    const uint16_t* s = j->source + first * w;
    uint16_t* d = j->destination + first * w;
    for (int64_t i = 0, n = (end - first) * w; i < n; ++i) d[i] = op(s[i], d[i]);
}

inline void sort2(uint16_t& a, uint16_t& b)
{
    if (b < a) std::swap(a, b);
}

inline uint16_t median3(uint16_t a, uint16_t b, uint16_t c)
{
    sort2(a, b);
    sort2(b, c);
    sort2(a, b);
    return b;
}

}  // namespace

void MP_ErodeSmoothGrey16Worker(TaskFuncParams params)
{
    const MP_Grey16Job* j;
    int32_t first, end;
    if (!jobRows(params, j, first, end)) return;
    const int32_t w = j->width, h = j->height;
    for (int32_t y = first; y < end; ++y) {
        const uint16_t* rows[3] = {j->source + int64_t(std::max(y - 1, 0)) * w, j->source + int64_t(y) * w,
                                   j->source + int64_t(std::min(y + 1, h - 1)) * w};
        uint16_t* out = j->destination + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            const int32_t xs[3] = {std::max(x - 1, 0), x, std::min(x + 1, w - 1)};
            const uint32_t c = rows[1][x];
            uint32_t sum = c, weight = 1;
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx) {
                    if (dx == 1 && dy == 1) continue;
                    const uint32_t v = rows[dy][xs[dx]];
                    if (v >= c) continue;
                    const uint32_t f = (dx == 1 || dy == 1) ? 16u : 8u;
                    sum += f * v;
                    weight += f;
                }
            out[x] = uint16_t(sum / weight);
        }
    }
}

void MP_Median3x3Grey16Worker(TaskFuncParams params)
{
    const MP_Grey16Job* j;
    int32_t first, end;
    if (!jobRows(params, j, first, end)) return;
    const int32_t w = j->width, h = j->height;
    for (int32_t y = first; y < end; ++y) {
        const uint16_t* rows[3] = {j->source + int64_t(std::max(y - 1, 0)) * w, j->source + int64_t(y) * w,
                                   j->source + int64_t(std::min(y + 1, h - 1)) * w};
        uint16_t* out = j->destination + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            const int32_t xl = std::max(x - 1, 0), xr = std::min(x + 1, w - 1);
            uint16_t lo[3], mid[3], hi[3];
            for (int r = 0; r < 3; ++r) {
                uint16_t a = rows[r][xl], b = rows[r][x], c = rows[r][xr];
                sort2(a, b);
                sort2(b, c);
                sort2(a, b);
                lo[r] = a;
                mid[r] = b;
                hi[r] = c;
            }
            // The largest minimum, the median of the medians and the smallest
            // maximum bracket the median of all nine.
            const uint16_t maxLo = std::max({lo[0], lo[1], lo[2]});
            const uint16_t minHi = std::min({hi[0], hi[1], hi[2]});
            out[x] = median3(maxLo, median3(mid[0], mid[1], mid[2]), minHi);
        }
    }
}

void MP_AbsDiffGrey16Worker(TaskFuncParams params)
{
    combineRows(params, [](uint16_t s, uint16_t d) { return uint16_t(s > d ? s - d : d - s); });
}

void MP_MinGrey16Worker(TaskFuncParams params)
{
    combineRows(params, [](uint16_t s, uint16_t d) { return std::min(s, d); });
}

void MP_MaxGrey16Worker(TaskFuncParams params)
{
    combineRows(params, [](uint16_t s, uint16_t d) { return std::max(s, d); });
}

void MP_CopyGrey16Worker(TaskFuncParams params)
{
    combineRows(params, [](uint16_t s, uint16_t) { return s; });
}
