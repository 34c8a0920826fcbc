// Mirrored search cores: a candidate is compared as stored, mirrored
// left-right and top-bottom, turned by 180 degrees and by both quarter turns.
#include "engine/superres/sr_pass.h"
#include "engine/superres/sr_pass_frame.h"

namespace srpass {
namespace {

// Row o: the key position compared with block position p, and the data
// value that output position p takes. No diagonal mirror.
constexpr uint8_t kOrient[6][4] = {
    {0, 1, 2, 3},  // as stored
    {1, 0, 3, 2},  // left-right
    {2, 3, 0, 1},  // top-bottom
    {3, 2, 1, 0},  // 180 degrees
    {1, 3, 0, 2},  // quarter turn
    {2, 0, 3, 1},  // quarter turn the other way
};

// One best orientation per layer. The two-term partial sum is tested
// first; a new best ends the class at or under t, except for the top-bottom
// mirror and the first quarter turn, which end it only at or under SRmse.
void coreMirror(const Block& b, const Search& s, const Apply& a, uint16_t* const* out)
{
    for (int32_t l = 0; l < s.layers; ++l) {
        const uint32_t* D[4];
        distanceTables(b, l, D);
        int32_t best = kNoBest;
        int32_t found = kNone;
        int32_t orient = 0;
        for (int32_t i = 1; i < b.n; ++i) {
            if (best <= b.t) break;
            int32_t first, count;
            if (!classCandidates(spiralClass(b.cb, i), first, count)) continue;
            bool endClass = false;
            for (int32_t n = first; n < first + count && !endClass; ++n) {
                const uint16_t* K = PatchKey[n].v;
                for (int32_t o = 0; o < 6; ++o) {
                    const uint8_t* r = kOrient[o];
                    const int32_t d01 = int32_t(D[0][K[r[0]]] + D[1][K[r[1]]]);
                    if (d01 >= best) continue;
                    const int32_t d = d01 + int32_t(D[2][K[r[2]]] + D[3][K[r[3]]]);
                    if (d >= best) continue;
                    best = d;
                    found = n;
                    orient = o;
                    const int32_t stop = (o == 2 || o == 4) ? s.mse : b.t;
                    if (d <= stop) {
                        endClass = true;
                        break;
                    }
                }
            }
        }
        if (found != kNone) applyPatch(out, found, kOrient[orient], b.m, a);
        else addInterpolation(out, b.iq, a.shift);
    }
}

// Averaging over orientations: all four terms of all six orientations of
// every candidate, no early stop; each orientation under ta counts once
// towards L with the values turned its way. State runs over the layers.
void coreMirrorDeep(const Block& b, const Search& s, const Apply& a, uint16_t* const* out)
{
    const int32_t ta = b.t + kAccept;
    int32_t best = kNoBest;
    int32_t found = kNone;
    int32_t orient = 0;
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
                for (int32_t o = 0; o < 6; ++o) {
                    const uint8_t* r = kOrient[o];
                    const int32_t d = int32_t(D[0][K[r[0]]] + D[1][K[r[1]]] + D[2][K[r[2]]] + D[3][K[r[3]]]);
                    if (d < best) {
                        best = d;
                        found = n;
                        orient = o;
                    }
                    if (d < ta && count < s.limit) {
                        const uint16_t* v = PatchData[n].v;
                        for (int p = 0; p < 4; ++p) acc[p] += v[r[p]];
                        ++count;
                    }
                }
            }
        }
        if (found != kNone && best >= ta) {
            const uint16_t* v = PatchData[found].v;
            for (int p = 0; p < 4; ++p) acc[p] += v[kOrient[orient][p]];
            ++count;
        }
        if (count > 0) applyAverage(out, acc, count, b.m, a);
        else addInterpolation(out, b.iq, a.shift);
    }
}

}  // namespace
}  // namespace srpass

void MP_SR_PixelPass_Mirror(TaskFuncParams params) { srpass::singleWorker<srpass::coreMirror>(params); }
void MP_SR_PixelPassStacked_Mirror(TaskFuncParams params) { srpass::stackedWorker<srpass::coreMirror>(params); }
void MP_SR_PixelPass_MirrorDeep(TaskFuncParams params) { srpass::singleWorker<srpass::coreMirrorDeep>(params); }
void MP_SR_PixelPassStacked_MirrorDeep(TaskFuncParams params)
{
    srpass::stackedWorker<srpass::coreMirrorDeep>(params);
}
