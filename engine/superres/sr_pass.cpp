// Identity best-match core and the worker selection.
#include "engine/superres/sr_pass.h"

#include "engine/superres/sr_pass_frame.h"

namespace srpass {
namespace {

constexpr uint8_t kIdentity[4] = {0, 1, 2, 3};

// One best patch per layer. The three-term partial sum is tested before the
// fourth term; a match at or under t ends the class, and the spiral stops
// at its next test. Equal distances never replace the best.
void coreSimple(const Block& b, const Search& s, const Apply& a, uint16_t* const* out)
{
    for (int32_t l = 0; l < s.layers; ++l) {
        const uint32_t* D[4];
        distanceTables(b, l, D);
        int32_t best = kNoBest;
        int32_t found = kNone;
        for (int32_t i = 1; i < b.n; ++i) {
            if (best <= b.t) break;
            int32_t first, count;
            if (!classCandidates(spiralClass(b.cb, i), first, count)) continue;
            for (int32_t n = first; n < first + count; ++n) {
                const uint16_t* K = PatchKey[n].v;
                const int32_t d3 = int32_t(D[0][K[0]] + D[1][K[1]] + D[2][K[2]]);
                if (d3 >= best) continue;
                const int32_t d = d3 + int32_t(D[3][K[3]]);
                if (d >= best) continue;
                best = d;
                found = n;
                if (d <= b.t) break;
            }
        }
        if (found != kNone) applyPatch(out, found, kIdentity, b.m, a);
        else addInterpolation(out, b.iq, a.shift);
    }
}

}  // namespace
}  // namespace srpass

void MP_SR_PixelPass_Simple(TaskFuncParams params) { srpass::singleWorker<srpass::coreSimple>(params); }
void MP_SR_PixelPassStacked_Simple(TaskFuncParams params) { srpass::stackedWorker<srpass::coreSimple>(params); }

MP_TaskFunc MP_SR_PixelPassWorker(int32_t searchtype, int32_t stacked)
{
    const bool deep = SRpds != 0;
    static const MP_TaskFunc single[3][2] = {
        {MP_SR_PixelPass_Simple, MP_SR_PixelPass_SimpleDeep},
        {MP_SR_PixelPass_Mirror, MP_SR_PixelPass_MirrorDeep},
        {MP_SR_PixelPass_Permutation, MP_SR_PixelPass_PermutationDeep},
    };
    static const MP_TaskFunc stack[3][2] = {
        {MP_SR_PixelPassStacked_Simple, MP_SR_PixelPassStacked_SimpleDeep},
        {MP_SR_PixelPassStacked_Mirror, MP_SR_PixelPassStacked_MirrorDeep},
        {MP_SR_PixelPassStacked_Permutation, MP_SR_PixelPassStacked_PermutationDeep},
    };
    if (searchtype < 0 || searchtype > 2) return nullptr;
    return stacked ? stack[searchtype][deep] : single[searchtype][deep];
}
