#include "engine/superres/sr_candidates.h"

#include <algorithm>
#include <cstdlib>

#include "engine/superres/sr_state.h"

namespace {

struct Channel {
    uint32_t low[4];
    uint32_t high[4];
    uint32_t lo, hi;
    bool smooth;
};

bool alike(const Channel& a, const Channel& b)
{
    for (int j = 0; j < 4; ++j)
        if ((a.low[j] >> 8) != (b.low[j] >> 8)) return false;
    return true;
}

void append(uint32_t* lowOut, uint32_t* highOut, int32_t* count, const uint32_t low[4], const uint32_t high[4])
{
    if (*count >= SR_PATCH_CANDIDATE_LIMIT) return;
    uint32_t* l = lowOut + 4 * *count;
    uint32_t* h = highOut + 4 * *count;
    for (int j = 0; j < 4; ++j) {
        l[j] = low[j];
        h[j] = high[j];
    }
    ++*count;
}

// Values between q (k = 0) and p (k = n), the ends excluded; n grows with
// the pair's combined value range.
void appendBlends(const Channel& p, const Channel& q, int32_t blendSteps, uint32_t* lowOut, uint32_t* highOut,
                  int32_t* count)
{
    const int64_t s = 2 * int64_t(blendSteps);
    const int64_t range = int64_t(std::max(p.hi, q.hi)) - int64_t(std::min(p.lo, q.lo));
    int64_t n = 0;
    for (int64_t j = 0; j < s; ++j)
        if (j * 65535 / s <= range) ++n;
    n = std::max<int64_t>(n, 1);
    for (int64_t k = 1; k < n; ++k) {
        uint32_t low[4], high[4];
        for (int j = 0; j < 4; ++j) {
            low[j] = uint32_t((int64_t(q.low[j]) * (n - k) + int64_t(p.low[j]) * k) / n);
            high[j] = uint32_t((int64_t(q.high[j]) * (n - k) + int64_t(p.high[j]) * k) / n);
        }
        append(lowOut, highOut, count, low, high);
    }
}

}  // namespace

void MP_SR_GetPatchCandidates(const uint16_t* low, uint32_t* lowOut, int32_t lowWidth, const uint16_t* high,
                              uint32_t* highOut, int32_t highWidth, int32_t* count, int32_t blendSteps)
{
    if (!low || !high || !lowOut || !highOut || !count) return;
    const int64_t lowRow = int64_t(lowWidth) * 3;
    const int64_t highRow = int64_t(highWidth) * 3;
    const int64_t lowAt[4] = {0, 3, lowRow, lowRow + 3};
    const int64_t highAt[4] = {0, 3, highRow, highRow + 3};

    Channel ch[3];
    for (int c = 0; c < 3; ++c) {
        Channel& k = ch[c];
        for (int j = 0; j < 4; ++j) {
            k.low[j] = low[lowAt[j] + c];
            k.high[j] = high[highAt[j] + c];
        }
        const int32_t mean = int32_t((k.low[0] + k.low[1] + k.low[2] + k.low[3]) >> 2);
        int32_t dev = 0;
        for (int j = 0; j < 4; ++j) dev += std::abs(int32_t(k.low[j]) - mean);
        dev >>= 2;
        k.smooth = dev < SReq;
        k.lo = *std::min_element(k.low, k.low + 4);
        k.hi = *std::max_element(k.low, k.low + 4);
    }
    const Channel &R = ch[0], &G = ch[1], &B = ch[2];
    if (R.smooth && G.smooth && B.smooth) return;

    const bool rg = alike(R, G), rb = alike(R, B), gb = alike(G, B);
    if (!R.smooth) append(lowOut, highOut, count, R.low, R.high);
    if (!G.smooth && !rg) append(lowOut, highOut, count, G.low, G.high);
    if (!B.smooth && !rb && !gb) append(lowOut, highOut, count, B.low, B.high);
    if (!rg && !(R.smooth && G.smooth)) appendBlends(R, G, blendSteps, lowOut, highOut, count);
    if (!rb && !(R.smooth && B.smooth)) appendBlends(R, B, blendSteps, lowOut, highOut, count);
    if (!gb && !(G.smooth && B.smooth)) appendBlends(G, B, blendSteps, lowOut, highOut, count);
}
