// Identity averaging core (deep search).
#include "engine/superres/sr_pass.h"
#include "engine/superres/sr_pass_frame.h"

namespace srpass {
namespace {

// Every candidate of all n - 1 spiral classes is measured with all four
// terms; the first L under ta = t + 0x8000 are summed. The state runs on
// over the layers, so each layer adds the running mean of everything
// accepted so far, and a best at or above ta joins once per layer.
void coreSimpleDeep(const Block& b, const Search& s, const Apply& a, uint16_t* const* out)
{
    const int32_t ta = b.t + kAccept;
    int32_t best = kNoBest;
    int32_t found = kNone;
    int64_t acc[4] = {0, 0, 0, 0};
    int32_t count = 0;
    for (int32_t l = 0; l < s.layers; ++l) {
        const uint32_t* D[4];
        distanceTables(b, l, D);
        for (int32_t i = 1; i < b.n; ++i) {
            int32_t first, ncand;
            if (!classCandidates(spiralClass(b.cb, i), first, ncand)) continue;
            for (int32_t n = first; n < first + ncand; ++n) {
                const uint16_t* K = PatchKey[n].v;
                const int32_t d = int32_t(D[0][K[0]] + D[1][K[1]] + D[2][K[2]] + D[3][K[3]]);
                if (d < best) {
                    best = d;
                    found = n;
                }
                if (d < ta && count < s.limit) {
                    const uint16_t* v = PatchData[n].v;
                    for (int p = 0; p < 4; ++p) acc[p] += v[p];
                    ++count;
                }
            }
        }
        if (found != kNone && best >= ta) {
            const uint16_t* v = PatchData[found].v;
            for (int p = 0; p < 4; ++p) acc[p] += v[p];
            ++count;
        }
        if (count > 0) applyAverage(out, acc, count, b.m, a);
        else addInterpolation(out, b.iq, a.shift);
    }
}

}  // namespace
}  // namespace srpass

void MP_SR_PixelPass_SimpleDeep(TaskFuncParams params) { srpass::singleWorker<srpass::coreSimpleDeep>(params); }
void MP_SR_PixelPassStacked_SimpleDeep(TaskFuncParams params)
{
    srpass::stackedWorker<srpass::coreSimpleDeep>(params);
}
