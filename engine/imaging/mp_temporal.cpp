#include "engine/imaging/mp_temporal.h"

#include <algorithm>
#include <cmath>

#include "engine/imaging/mp_imaging_internal.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"

namespace {

struct TemporalJob {
    int32_t width = 0, height = 0;
    uint16_t* const* ring = nullptr;
    int32_t ringSize = 0, currentIndex = 0, mode = 0;
    const uint16_t* reference = nullptr;
    uint16_t* frame = nullptr;
};

// Rows in thread-count bands with the float quotient; waits before returning.
void runRowBands(MP_TaskFunc fn, TemporalJob& job, int32_t height)
{
    mp_imaging::RunJobBands(fn, &job, 0, height, std::max(1, MP_UI_GetThreadCount()));
}

// Non-null slots, newest first.
int32_t gatherFrames(const TemporalJob& j, const uint16_t** list)
{
    int32_t n = 0;
    for (int32_t k = 0; k < j.ringSize; ++k) {
        int32_t slot = j.currentIndex - k;
        if (slot < 0) slot += j.ringSize;
        if (j.ring[slot]) list[n++] = j.ring[slot];
    }
    return n;
}

inline uint16_t clampTrunc(float v)
{
    if (v < 0.0f) v = 0.0f;
    if (v > 65535.0f) v = 65535.0f;
    return uint16_t(int32_t(v));
}

// Variance term of modes 6 and 7: sum of (e_k^2 + 0.001) / N.
inline float varianceTerm(const int32_t* d, int32_t n, float c)
{
    float s = 0.0f;
    for (int32_t k = 0; k < n; ++k) {
        const float e = float(d[k]) * c;
        s += e * e + 0.001f;
    }
    return s / float(n);
}

void heatColor(float t, uint16_t* px)
{
    float r, g, b;
    if (t < 0.2f) {
        const float a = 1.0f - (t - 0.0f) / 0.2f, bb = 1.0f - a;
        r = a * 64.0f;
        g = a * 64.0f;
        b = bb * 255.0f + a * 64.0f;
    } else if (t < 0.4f) {
        const float a = 1.0f - (t - 0.2f) / 0.2f, bb = 1.0f - a;
        r = 0.0f;
        g = bb * 255.0f;
        b = 255.0f;
    } else if (t < 0.6f) {
        const float a = 1.0f - (t - 0.4f) / 0.2f;
        r = 0.0f;
        g = 255.0f;
        b = a * 255.0f;
    } else if (t < 0.8f) {
        const float a = 1.0f - (t - 0.6f) / 0.2f, bb = 1.0f - a;
        r = bb * 255.0f;
        g = 255.0f;
        b = 0.0f;
    } else {
        const float a = 1.0f - (t - 0.8f) / 0.2f;
        r = 255.0f;
        g = a * 255.0f;
        b = 0.0f;
    }
    px[0] = uint16_t(int32_t(std::max(0.0f, r) * 256.0f));
    px[1] = uint16_t(int32_t(std::max(0.0f, g) * 256.0f));
    px[2] = uint16_t(int32_t(std::max(0.0f, b) * 256.0f));
}

void filterRows(TaskFuncParams t)
{
    const TemporalJob& j = *MP_GetPtr<TemporalJob>(t, 6);
    const uint16_t* frames[MP_TEMPORAL_MAX_RING];
    const int32_t n = gatherFrames(j, frames);
    if (n == 0) return;
    const int32_t mode = j.mode;
    if (mode < 1 || mode > 11) return;
    const float c = 1.0f / 32767.0f;
    uint16_t samples[MP_TEMPORAL_MAX_RING];
    int32_t half[3][MP_TEMPORAL_MAX_RING];

    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const int64_t rowBase = int64_t(y) * j.width * 3;
        for (int32_t x = 0; x < j.width; ++x) {
            const int64_t at = rowBase + int64_t(x) * 3;
            uint16_t* out = j.frame + at;
            uint16_t result[3];
            for (int ch = 0; ch < 3; ++ch) {
                int64_t sum = 0;
                for (int32_t k = 0; k < n; ++k) {
                    samples[k] = frames[k][at + ch];
                    sum += samples[k];
                }
                const int32_t m = int32_t(sum / n);
                int32_t* d = half[ch];
                for (int32_t k = 0; k < n; ++k) d[k] = (m - int32_t(samples[k])) >> 1;
                switch (mode) {
                case 1: result[ch] = uint16_t(sum / n); break;
                case 2: result[ch] = *std::min_element(samples, samples + n); break;
                case 3: result[ch] = *std::max_element(samples, samples + n); break;
                case 4: {
                    float sw = 0.0f, swv = 0.0f;
                    for (int32_t k = 0; k < n; ++k) {
                        const float e = float(d[k]) * c;
                        const float w = e * e + 0.001f;
                        sw += w;
                        swv += w * float(samples[k]);
                    }
                    result[ch] = uint16_t(int32_t(swv / std::max(sw, 0.001f)));
                    break;
                }
                case 5: {
                    float sw = 0.0f, swv = 0.0f;
                    for (int32_t k = 0; k < n; ++k) {
                        const float e = float(d[k]) * c;
                        const float w = 1.0f - std::fabs(e) + 0.001f;
                        sw += w;
                        swv += w * float(samples[k]);
                    }
                    result[ch] = clampTrunc(swv / std::max(sw, 0.001f));
                    break;
                }
                case 6:
                    result[ch] = clampTrunc(std::sqrt(varianceTerm(d, n, c)) * 65535.0f);
                    break;
                case 8: {
                    std::nth_element(samples, samples + (n >> 1), samples + n);
                    result[ch] = samples[n >> 1];
                    break;
                }
                case 9: {
                    const auto mm = std::minmax_element(samples, samples + n);
                    result[ch] = uint16_t((int32_t(*mm.first) + int32_t(*mm.second)) >> 1);
                    break;
                }
                case 10: {
                    const float span = float(std::max(n - 1, 1));
                    float sw = 0.0f, swv = 0.0f;
                    for (int32_t k = 0; k < n; ++k) {
                        const float q = 1.0f - float(k) / span;
                        const float w = q * q;
                        sw += w;
                        swv += w * float(samples[k]);
                    }
                    result[ch] = clampTrunc(swv / std::max(sw, 0.001f));
                    break;
                }
                case 11: {
                    float s2 = 0.0f;
                    for (int32_t k = 0; k < n; ++k) {
                        const float e = float(d[k]) * c;
                        s2 += e * e;
                    }
                    const float sigma = std::sqrt(s2 / float(n));
                    float kurt = 0.0f;
                    if (sigma != 0.0f) {
                        for (int32_t k = 0; k < n; ++k) {
                            const float z = float(d[k]) * c / sigma;
                            kurt += z * z * z * z;
                        }
                        kurt /= float(n);
                    }
                    kurt = std::min(kurt, 256.0f);
                    result[ch] = clampTrunc(kurt * 0.00390625f * 65535.0f);
                    break;
                }
                default: break;  // mode 7 works on all channels below
                }
            }
            if (mode == 7) {
                const float v = varianceTerm(half[0], n, c) + varianceTerm(half[1], n, c) + varianceTerm(half[2], n, c);
                const float tt = v * 0.33333f * 8.0f;
                if (tt < 1.0f) heatColor(tt, out);
            } else {
                out[0] = result[0];
                out[1] = result[1];
                out[2] = result[2];
            }
        }
    }
}

inline void lighten(uint16_t* px)
{
    for (int c = 0; c < 3; ++c) px[c] = uint16_t((px[c] >> 1) + 32767);
}

void splitRows(TaskFuncParams t)
{
    const TemporalJob& j = *MP_GetPtr<TemporalJob>(t, 6);
    const int32_t w = j.width;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* ref = j.reference + int64_t(y) * w * 3;
        uint16_t* res = j.frame + int64_t(y) * w * 3;
        if (j.mode == 1) {
            const int32_t half = int32_t(float(w) * 0.5f);
            for (int32_t x = 0; x <= half && x < w; ++x) {
                std::copy(ref + x * 3, ref + x * 3 + 3, res + x * 3);
                if (x == half - 1 || x == half) lighten(res + x * 3);
            }
        } else if (j.mode == 2) {
            const int32_t q1 = int32_t(float(w) * 0.25f), q3 = int32_t(float(w) * 0.75f);
            const int32_t mid = (q1 + q3) / 2;
            for (int32_t x = q3 - 1; x >= q1; --x) std::copy(res + x * 3, res + x * 3 + 3, res + (x + w - q3) * 3);
            for (int32_t x = q1; x < q3; ++x) {
                std::copy(ref + x * 3, ref + x * 3 + 3, res + (x - q1) * 3);
                if (x == mid) lighten(res + mid * 3);
            }
        }
    }
}

}  // namespace

void MP_MT_TemporalFilterRGB48(uint16_t* const* ring, uint16_t* frame, int32_t width, int32_t height,
                               int32_t currentIndex, int32_t ringSize, int32_t mode)
{
    if (!ring || !frame || width < 1 || height < 1 || mode < 1) return;
    // The per-pixel lists hold at most 1000 frames, and the current index must
    // name a slot of the ring.
    ringSize = std::min(ringSize, MP_TEMPORAL_MAX_RING);
    if (ringSize < 1 || currentIndex < 0 || currentIndex >= ringSize) return;
    TemporalJob job;
    job.width = width;
    job.height = height;
    job.ring = ring;
    job.ringSize = ringSize;
    job.currentIndex = currentIndex;
    job.mode = mode;
    job.frame = frame;
    const uint16_t* frames[MP_TEMPORAL_MAX_RING];
    if (gatherFrames(job, frames) == 0) return;  // nothing to filter with
    runRowBands(filterRows, job, height);
}

void MP_MT_SplitViewRGB48(const uint16_t* reference, uint16_t* result, int32_t width, int32_t height,
                          int32_t mode)
{
    if (!reference || !result || width < 1 || height < 1 || mode < 1) return;
    TemporalJob job;
    job.width = width;
    job.height = height;
    job.reference = reference;
    job.frame = result;
    job.mode = mode;
    runRowBands(splitRows, job, height);
}
