// Permutation search cores: a candidate is compared under all 24
// assignments of its four key values to the four block positions.
#include "engine/superres/sr_pass.h"
#include "engine/superres/sr_pass_frame.h"

namespace srpass {
namespace {

// Lexicographic order; rows 6q .. 6q + 5 (group q) compare key value q
// with block position 0.
constexpr uint8_t kPerm[24][4] = {
    {0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 1, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}, {0, 3, 2, 1},
    {1, 0, 2, 3}, {1, 0, 3, 2}, {1, 2, 0, 3}, {1, 2, 3, 0}, {1, 3, 0, 2}, {1, 3, 2, 0},
    {2, 0, 1, 3}, {2, 0, 3, 1}, {2, 1, 0, 3}, {2, 1, 3, 0}, {2, 3, 0, 1}, {2, 3, 1, 0},
    {3, 0, 1, 2}, {3, 0, 2, 1}, {3, 1, 0, 2}, {3, 1, 2, 0}, {3, 2, 0, 1}, {3, 2, 1, 0},
};

// E[p][j]: cost of key value j at block position p, looked up once per
// candidate.
inline void termTable(const uint32_t* const D[4], const uint16_t* K, int32_t E[4][4])
{
    for (int p = 0; p < 4; ++p)
        for (int j = 0; j < 4; ++j) E[p][j] = int32_t(D[p][K[j]]);
}

inline int32_t rowDistance(const int32_t E[4][4], const uint8_t* r)
{
    return E[0][r[0]] + E[1][r[1]] + E[2][r[2]] + E[3][r[3]];
}

// One best row per layer. A group is measured only while its first term
// lies below the best; the first distance at or under t ends the layer.
void corePermutation(const Block& b, const Search& s, const Apply& a, uint16_t* const* out)
{
    for (int32_t l = 0; l < s.layers; ++l) {
        const uint32_t* D[4];
        distanceTables(b, l, D);
        int32_t best = kNoBest;
        int32_t found = kNone;
        int32_t fr = 0;
        bool done = false;
        for (int32_t i = 1; i < b.n && !done; ++i) {
            if (best <= b.t) break;
            int32_t first, count;
            if (!classCandidates(spiralClass(b.cb, i), first, count)) continue;
            for (int32_t n = first; n < first + count && !done; ++n) {
                int32_t E[4][4];
                termTable(D, PatchKey[n].v, E);
                for (int32_t q = 0; q < 4 && !done; ++q) {
                    if (E[0][q] >= best) continue;
                    for (int32_t r = 6 * q; r < 6 * q + 6; ++r) {
                        const int32_t d = rowDistance(E, kPerm[r]);
                        if (d >= best) continue;
                        best = d;
                        found = n;
                        fr = r;
                        if (best <= b.t) {
                            done = true;
                            break;
                        }
                    }
                }
            }
        }
        if (found != kNone) applyPatch(out, found, kPerm[fr], b.m, a);
        else addInterpolation(out, b.iq, a.shift);
    }
}

// Averaging over rows: no early stop, but the group test still prunes, so
// rows of a skipped group are neither best nor accepted. State runs over
// the layers.
void corePermutationDeep(const Block& b, const Search& s, const Apply& a, uint16_t* const* out)
{
    const int32_t ta = b.t + kAccept;
    int32_t best = kNoBest;
    int32_t found = kNone;
    int32_t fr = 0;
    int64_t acc[4] = {0, 0, 0, 0};
    int32_t count = 0;
    for (int32_t l = 0; l < s.layers; ++l) {
        const uint32_t* D[4];
        distanceTables(b, l, D);
        for (int32_t i = 1; i < b.n; ++i) {
            int32_t first, ncand;
            if (!classCandidates(spiralClass(b.cb, i), first, ncand)) continue;
            for (int32_t n = first; n < first + ncand; ++n) {
                int32_t E[4][4];
                termTable(D, PatchKey[n].v, E);
                for (int32_t q = 0; q < 4; ++q) {
                    if (E[0][q] >= best) continue;
                    for (int32_t r = 6 * q; r < 6 * q + 6; ++r) {
                        const int32_t d = rowDistance(E, kPerm[r]);
                        if (d < best) {
                            best = d;
                            found = n;
                            fr = r;
                        }
                        if (d < ta && count < s.limit) {
                            const uint16_t* v = PatchData[n].v;
                            for (int p = 0; p < 4; ++p) acc[p] += v[kPerm[r][p]];
                            ++count;
                        }
                    }
                }
            }
        }
        if (found == kNone) {
            addInterpolation(out, b.iq, a.shift);
            continue;
        }
        if (best >= ta) {
            const uint16_t* v = PatchData[found].v;
            for (int p = 0; p < 4; ++p) acc[p] += v[kPerm[fr][p]];
            ++count;
        }
        // Nothing summed happens only with a limit below 1 and a best
        // under ta: interpolate rather than divide by zero.
        if (count > 0) applyAverage(out, acc, count, b.m, a);
        else addInterpolation(out, b.iq, a.shift);
    }
}

}  // namespace
}  // namespace srpass

void MP_SR_PixelPass_Permutation(TaskFuncParams params) { srpass::singleWorker<srpass::corePermutation>(params); }
void MP_SR_PixelPassStacked_Permutation(TaskFuncParams params)
{
    srpass::stackedWorker<srpass::corePermutation>(params);
}
void MP_SR_PixelPass_PermutationDeep(TaskFuncParams params)
{
    srpass::singleWorker<srpass::corePermutationDeep>(params);
}
void MP_SR_PixelPassStacked_PermutationDeep(TaskFuncParams params)
{
    srpass::stackedWorker<srpass::corePermutationDeep>(params);
}
