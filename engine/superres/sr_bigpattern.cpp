#include "engine/superres/sr_bigpattern.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/mp_buffers.h"
#include "engine/mp_log.h"
#include "engine/mp_math.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_state.h"

namespace {

struct BigPatternJob {
    int32_t n;
    int32_t sw, sh;
    const uint16_t* source;
    const uint16_t* src8;
    const uint16_t* srcMin;
    const uint16_t* srcMax;
    const uint16_t* srcStd;
    uint32_t* acc;
    uint16_t* wsum;
};

BigPatternJob job;

// trunc(sqrt(mean of ((mean - sample) / 65535)^2) * 65535) over the 2n x 2n
// window whose top-left sample (one channel) is `first` in an image of
// `stride` pixels per row; samples are summed row by row.
uint16_t windowDeviation(const uint16_t* first, size_t stride, int32_t side, int32_t mean)
{
    float sum = 0.0f;
    for (int32_t r = 0; r < side; ++r) {
        const uint16_t* p = first + size_t(r) * stride * 3;
        for (int32_t q = 0; q < side; ++q, p += 3) {
            const float d = float(mean - int32_t(*p)) / 65535.0f;
            sum += d * d;
        }
    }
    return uint16_t(std::sqrt(sum / float(side * side)) * 65535.0f);
}

void sourceStatistics(const uint16_t* source, int32_t sw, int32_t sh, int32_t n, uint16_t* srcMin,
                      uint16_t* srcMax, uint16_t* srcStd)
{
    const int32_t side = 2 * n;
    const int32_t count = side * side;
    for (int32_t y = n; y < sh - n; ++y) {
        for (int32_t x = n; x < sw - n; ++x) {
            for (int c = 0; c < 3; ++c) {
                const uint16_t* first = source + (size_t(y - n) * size_t(sw) + size_t(x - n)) * 3 + c;
                int32_t lo = 65535, hi = 0;
                int64_t sum = 0;
                for (int32_t r = 0; r < side; ++r) {
                    const uint16_t* p = first + size_t(r) * size_t(sw) * 3;
                    for (int32_t q = 0; q < side; ++q, p += 3) {
                        const int32_t v = *p;
                        lo = std::min(lo, v);
                        hi = std::max(hi, v);
                        sum += v;
                    }
                }
                const size_t i = (size_t(y) * size_t(sw) + size_t(x)) * 3 + c;
                srcMin[i] = uint16_t(lo);
                srcMax[i] = uint16_t(hi);
                srcStd[i] = windowDeviation(first, size_t(sw), side, int32_t(sum / count));
            }
        }
    }
}

// Range of the 3 x 3 neighbourhood (clamped to the image) as a pixel weight.
uint32_t contrastWeight(int32_t x, int32_t y, int32_t c)
{
    int32_t lo = 65535, hi = 0;
    for (int32_t yy = std::max(y - 1, 0); yy <= std::min(y + 1, SRheight - 1); ++yy)
        for (int32_t xx = std::max(x - 1, 0); xx <= std::min(x + 1, SRwidth - 1); ++xx) {
            const int32_t v = SRimage[(size_t(yy) * size_t(SRwidth) + size_t(xx)) * 3 + c];
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    return uint32_t(std::max(0, (hi - lo) >> 12) + 1);
}

void matchBand(TaskFuncParams t)
{
    const int32_t first = MP_FirstRow(t);
    const int32_t end = MP_EndRow(t);
    const int32_t n = job.n;
    const int32_t side = 2 * n;
    const int32_t count = side * side;
    const int32_t step = std::max(1, SRibpgs);
    const int32_t sw = job.sw, sh = job.sh;
    std::vector<uint32_t> tpl(static_cast<size_t>(count)), weight(static_cast<size_t>(count));

    const int64_t Dmax = int64_t(SRbppw ? 2 : 1) * SRbpvh * count;
    const int64_t Dmin = int64_t(SRbpvl) * count;

    for (int c = 0; c < 3; ++c) {
        for (int32_t y = n; y < SRheight - n; y += step) {
            if (y + n - 1 < first || y - n >= end) continue;
            if (MP_UI_GetAbort()) continue;
            for (int32_t x = n; x < SRwidth - n; x += step) {
                int32_t wMin = 65535, wMax = 0;
                int64_t sum = 0;
                for (int32_t k = 0; k < count; ++k) {
                    const int32_t px = x - n + k % side, py = y - n + k / side;
                    const int32_t v = SRimage[(size_t(py) * size_t(SRwidth) + size_t(px)) * 3 + c];
                    tpl[size_t(k)] = uint32_t(v >> 8);
                    weight[size_t(k)] = SRbppw ? contrastWeight(px, py, c) : 1u;
                    wMin = std::min(wMin, v);
                    wMax = std::max(wMax, v);
                    sum += v;
                }
                if (wMax - wMin <= 8191) continue;
                const uint16_t* windowFirst = SRimage + (size_t(y - n) * size_t(SRwidth) + size_t(x - n)) * 3 + c;
                const int32_t s = windowDeviation(windowFirst, size_t(SRwidth), side, int32_t(sum / count));

                int64_t best = Dmax;
                int32_t bestX = -1, bestY = -1;
                for (int32_t sy = n; sy < sh - n; ++sy) {
                    for (int32_t sx = n; sx < sw - n; ++sx) {
                        const size_t i = (size_t(sy) * size_t(sw) + size_t(sx)) * 3 + c;
                        if (std::abs(int32_t(job.srcMin[i]) - wMin) >= 4095) continue;
                        if (std::abs(int32_t(job.srcMax[i]) - wMax) >= 4095) continue;
                        const int32_t d = job.srcStd[i];
                        if (!(d < s && s < d * 1100 / 1000)) continue;
                        int64_t D = 0;
                        bool dropped = false;
                        for (int32_t r = 0; r < side && !dropped; ++r) {
                            const uint16_t* row = job.src8 + (size_t(sy - n + r) * size_t(sw) + size_t(sx - n)) * 3 + c;
                            const uint32_t* tr = &tpl[size_t(r) * size_t(side)];
                            const uint32_t* wr = &weight[size_t(r) * size_t(side)];
                            for (int32_t q = 0; q < side; ++q) {
                                const int64_t diff = int64_t(row[size_t(q) * 3]) - int64_t(tr[q]);
                                D += int64_t(wr[q]) * diff * diff;
                            }
                            dropped = D >= best;
                        }
                        if (!dropped && D < best && D >= Dmin) {
                            best = D;
                            bestX = sx;
                            bestY = sy;
                        }
                    }
                }
                if (bestX < 0) continue;

                const auto sourceSample = [&](int32_t i, int32_t j) {
                    return int32_t(job.source[(size_t(bestY + j) * size_t(sw) + size_t(bestX + i)) * 3 + c]);
                };
                int64_t gSR = 1, gSrc = 1;
                if (SRbpbm & 8) {
                    int64_t srcSum = 0;
                    for (int32_t j = -n; j < n; ++j)
                        for (int32_t i = -n; i < n; ++i) srcSum += sourceSample(i, j);
                    gSR = ((sum / count) >> 8) + 1;
                    gSrc = ((srcSum / count) >> 8) + 1;
                }
                int32_t visited = 0;
                for (int32_t j = -n; j < n; ++j) {
                    const int32_t py = y + j;
                    for (int32_t i = -n; i < n; ++i, ++visited) {
                        if (py < first || py >= end) continue;
                        const int32_t k = (j + n) * side + (i + n);
                        float base = 1.0f;
                        int32_t m = 0;
                        if (SRbpbm & 1) {
                            ++m;
                            base = float(n - std::max(std::abs(i), std::abs(j)) + 1) / float(n);
                        }
                        if (SRbpbm & 2) {
                            ++m;
                            base = base * float(std::max<int64_t>(1, (Dmax - best) * n / Dmax)) / float(n);
                        }
                        if (SRbpbm & 4) {
                            ++m;
                            base = base * float(std::max<int64_t>(1, int64_t(weight[size_t(k)]) * n / 16)) / float(n);
                        }
                        const int32_t w = m >= 2 ? int32_t(std::pow(base, 1.0f / float(m)) * float(n))
                                                 : int32_t(float(n) * base);
                        int64_t value = sourceSample(i, j);
                        if (SRbpbm & 8) value = std::clamp<int64_t>(gSR * value / gSrc, 0, 65535);
                        const size_t at = (size_t(py) * size_t(SRwidth) + size_t(x + i)) * 3 + c;
                        const int32_t have = job.wsum[at];
                        if (have >= 65535 - visited) continue;
                        // The weight sum saturates; the accumulator takes the same weight.
                        const int32_t add = std::min(w, 65535 - have);
                        job.acc[at] += uint32_t(add) * uint32_t(value);
                        job.wsum[at] = uint16_t(have + add);
                    }
                }
            }
        }
    }
}

void matchAllSizes(const uint16_t* source, int32_t sw, int32_t sh, uint32_t* acc, uint16_t* wsum)
{
    for (int32_t n = 1; n <= 31; ++n)
        if (SRbps & (1 << (n - 1))) MP_SR_CalcBigPatternMatching(n, source, sw, sh, acc, wsum);
}

}  // namespace

void MP_SR_CalcBigPatternMatching(int32_t n, const uint16_t* source, int32_t sw, int32_t sh, uint32_t* acc,
                                  uint16_t* wsum)
{
    const double start = MP_TimerStart();
    switch (bpglobalstep) {
    case 1: SRibpgs = 1; break;
    case 2: SRibpgs = std::max(1, n / 2); break;
    case 3: SRibpgs = n; break;
    case 4: SRibpgs = 2 * n; break;
    default: break;
    }
    if (n >= 1 && sw > 2 * n && sh > 2 * n && source && acc && wsum && SRimage) {
        const size_t samples = size_t(sw) * size_t(sh) * 3;
        auto* src8 = static_cast<uint16_t*>(std::malloc(samples * 2));
        auto* srcMin = static_cast<uint16_t*>(std::calloc(samples, 2));
        auto* srcMax = static_cast<uint16_t*>(std::calloc(samples, 2));
        auto* srcStd = static_cast<uint16_t*>(std::calloc(samples, 2));
        if (src8 && srcMin && srcMax && srcStd) {
            for (size_t i = 0; i < samples; ++i) src8[i] = uint16_t(source[i] >> 8);
            sourceStatistics(source, sw, sh, n, srcMin, srcMax, srcStd);
            job = BigPatternJob{n, sw, sh, source, src8, srcMin, srcMax, srcStd, acc, wsum};
            const int32_t T = MP_UI_GetThreadCount();
            const int32_t R = std::max(1, int32_t(float(SRheight) / float(4 * n * T)));
            TaskFuncParams t{};
            MP_RunRangeParts(matchBand, t, SRheight, T * R);
        }
        std::free(src8);
        std::free(srcMin);
        std::free(srcMax);
        std::free(srcStd);
    }
    MP_Log("%11.4f ms MP_SR_CalcBigPatternMatching - SRbps:%d, SRbpgs:%d \r\n", MP_TimerElapsedMs(start), n,
           SRibpgs);
}

void MP_SR_BigPatternPass()
{
    if (!SRimage || SRwidth <= 0 || SRheight <= 0) return;
    const int32_t c = std::popcount(uint32_t(SRbps) & 0x7fffffffu);
    if (c == 0) return;
    const size_t samples = size_t(SRwidth) * size_t(SRheight) * 3;
    auto* acc = static_cast<uint32_t*>(std::malloc(samples * sizeof(uint32_t)));
    auto* wsum = static_cast<uint16_t*>(std::malloc(samples * sizeof(uint16_t)));
    if (!acc || !wsum) {
        std::free(acc);
        std::free(wsum);
        return;
    }
    const uint32_t baseWeight = uint32_t(std::max(1, SRbpbw)) * uint32_t(c);
    const uint16_t startWeight = uint16_t(std::min<uint32_t>(baseWeight, 65535u));
    for (size_t i = 0; i < samples; ++i) {
        acc[i] = SRbpbw > 0 ? uint32_t(SRimage[i]) * uint32_t(SRbpbw) * uint32_t(c) : uint32_t(c) * 32767u;
        wsum[i] = startWeight;
    }

    if (SRbpty & 1) matchAllSizes(srcImage, srcWidth, srcHeight, acc, wsum);
    if (SRbpty & 2) {
        for (int32_t i = 0; i < 8; ++i) {
            if (!(materialmask & (1 << i))) continue;
            const auto* data = static_cast<const uint16_t*>(MP_GetTextureSlotData(990 + i));
            const int32_t w = MP_GetTextureSlotWidth(990 + i), h = MP_GetTextureSlotHeight(990 + i);
            if (data && w >= 1 && h >= 1) matchAllSizes(data, w, h, acc, wsum);
        }
    }
    if (SRbpty & 4) {
        for (int32_t i = 0; i < SR_TRAIN_IMAGES; ++i)
            if (scaledtrain[i] && scaledtrainWidth[i] > 0 && scaledtrainHeight[i] > 0)
                matchAllSizes(scaledtrain[i], scaledtrainWidth[i], scaledtrainHeight[i], acc, wsum);
    }

    const size_t pixels = size_t(SRwidth) * size_t(SRheight);
    for (size_t p = 0; p < pixels; ++p) {
        uint16_t* px = SRimage + p * 3;
        const uint32_t* a = acc + p * 3;
        const uint16_t* ws = wsum + p * 3;
        float h0, s0, v0, h1, s1, v1, r, g, b;
        MP_RGBtoHSV(float(px[0]) / 65535.0f, float(px[1]) / 65535.0f, float(px[2]) / 65535.0f, &h0, &s0, &v0);
        MP_RGBtoHSV(float(a[0]) / float(ws[0]) / 65535.0f, float(a[1]) / float(ws[1]) / 65535.0f,
                    float(a[2]) / float(ws[2]) / 65535.0f, &h1, &s1, &v1);
        MP_HSVtoRGB(h0, s0, v1, &r, &g, &b);
        const float rgb[3] = {r, g, b};
        for (int ch = 0; ch < 3; ++ch)
            px[ch] = ws[ch] > baseWeight ? uint16_t(rgb[ch] * 65535.0f) : uint16_t(a[ch] / ws[ch]);
    }
    std::free(acc);
    std::free(wsum);
}
