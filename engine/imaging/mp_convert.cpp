#include "engine/imaging/mp_convert.h"

#include <algorithm>

#include "engine/imaging/mp_imaging_internal.h"
#include "engine/mp_values.h"

namespace {

struct MP_ImagingJob {
    int32_t width, height;
    int32_t sourceRowLength, sourceHeight;
    int32_t mirror, flip;
    const void* source;
    void* destination;
};

MP_ImagingJob g_job;

int32_t threadCount() { return std::max(1, MP_UI_GetThreadCount()); }

// Video frames: small frames are not cut into more bands than they can use.
int32_t cappedBands(int32_t width, int32_t height)
{
    const int32_t threads = threadCount();
    const int64_t pixels = int64_t(width) * height;
    if (threads > 8 && pixels < 250000) return 8;
    if (threads > 16 && pixels < 1000000) return 16;
    if (threads > 32 && pixels < 1500000) return 32;
    return threads;
}

void runBands(MP_TaskFunc worker, int32_t height, int32_t n)
{
    mp_imaging::RunJobBands(worker, &g_job, 0, height, n, mp_imaging::kLastBandExact);
}

bool jobUsable(const MP_ImagingJob& j, const TaskFuncParams& t)
{
    return j.source && j.destination && j.width >= 1 && j.height >= 1 && MP_EndRow(t) > MP_FirstRow(t);
}

}  // namespace

void MP_ConvertRGB48ToARGB32(int32_t width, int32_t height, const uint16_t* source, uint32_t* destination)
{
    if (!source || !destination || width < 1 || height < 1) return;
    g_job = MP_ImagingJob{width, height, width, height, 0, 0, source, destination};
    runBands(MP_ConvertRGB48ToARGB32Rows, height, threadCount());
}

void MP_ConvertRGB48ToRGB24(int32_t width, int32_t height, int32_t sourceRowLength, int32_t sourceHeight,
                            const uint16_t* source, uint8_t* destination)
{
    // A row length below the width would read rows into each other.
    if (!source || !destination || width < 1 || height < 1 || sourceRowLength < width) return;
    g_job = MP_ImagingJob{width, height, sourceRowLength, sourceHeight, 0, 0, source, destination};
    runBands(MP_ConvertRGB48ToRGB24Rows, height, cappedBands(width, height));
}

void MP_ConvertRGB24ToRGB48(int32_t width, int32_t height, uint16_t* destination, const uint8_t* source,
                            int32_t mirror, int32_t flip)
{
    if (!source || !destination || width < 1 || height < 1) return;
    g_job = MP_ImagingJob{width, height, width, height, mirror, flip, source, destination};
    runBands(MP_ConvertRGB24ToRGB48Rows, height, cappedBands(width, height));
}

void MP_ConvertRGB48ToARGB32Rows(TaskFuncParams t)
{
    const MP_ImagingJob& j = *MP_GetPtr<MP_ImagingJob>(t, 6);
    if (!jobUsable(j, t)) return;
    const auto* src = static_cast<const uint16_t*>(j.source);
    auto* dst = static_cast<uint32_t*>(j.destination);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* s = src + size_t(y) * size_t(j.width) * 3;
        uint32_t* d = dst + size_t(y) * size_t(j.width);
        for (int32_t x = 0; x < j.width; ++x, s += 3)
            d[x] = 0xFF000000u | (uint32_t(s[0] >> 8) << 16) | (uint32_t(s[1] >> 8) << 8) | uint32_t(s[2] >> 8);
    }
}

void MP_ConvertRGB48ToRGB24Rows(TaskFuncParams t)
{
    const MP_ImagingJob& j = *MP_GetPtr<MP_ImagingJob>(t, 6);
    if (!jobUsable(j, t)) return;
    const auto* src = static_cast<const uint16_t*>(j.source);
    auto* dst = static_cast<uint8_t*>(j.destination);
    const size_t samples = size_t(j.width) * 3;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* s = src + size_t(y) * size_t(j.sourceRowLength) * 3;
        uint8_t* d = dst + size_t(y) * samples;
        size_t i = 0;
        // Four pixels (twelve samples) a step, the rest singly.
        for (; i + 12 <= samples; i += 12) {
            for (size_t k = 0; k < 12; ++k) d[i + k] = uint8_t(s[i + k] >> 8);
        }
        for (; i < samples; ++i) d[i] = uint8_t(s[i] >> 8);
    }
}

void MP_ConvertRGB24ToRGB48Rows(TaskFuncParams t)
{
    const MP_ImagingJob& j = *MP_GetPtr<MP_ImagingJob>(t, 6);
    if (!jobUsable(j, t)) return;
    const auto* src = static_cast<const uint8_t*>(j.source);
    auto* dst = static_cast<uint16_t*>(j.destination);
    const size_t samples = size_t(j.width) * 3;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint8_t* s = src + size_t(y) * samples;
        const int32_t dy = j.flip ? j.height - 1 - y : y;
        uint16_t* d = dst + size_t(dy) * samples;
        if (j.mirror) {
            for (int32_t x = 0; x < j.width; ++x) {
                const uint8_t* p = s + size_t(j.width - 1 - x) * 3;
                uint16_t* q = d + size_t(x) * 3;
                q[0] = uint16_t(p[0] * 257);
                q[1] = uint16_t(p[1] * 257);
                q[2] = uint16_t(p[2] * 257);
            }
        } else {
            for (size_t i = 0; i < samples; ++i) d[i] = uint16_t(s[i] * 257);
        }
    }
}
