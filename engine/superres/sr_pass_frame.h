#pragma once
// The frame that the twelve pixel-pass workers share: block walk, colour
// shortcuts, patch cache, block statistics, flat blocks, class / span /
// threshold, the mean rule and the stacked-exposure loop. A search core is
// a function that runs all layers of one block (or of one exposure of a
// block) and adds its results; each core keeps its own tie and stop rules.
// Internal to the sr_pass*.cpp files.
#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/mp_simd.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_patchdb.h"
#include "engine/superres/sr_patchmem.h"
#include "engine/superres/sr_state.h"

namespace srpass {

constexpr int32_t kNone = -1;
constexpr int32_t kNoBest = 0x7fffffff;
constexpr int32_t kAccept = 0x8000;  // acceptance threshold ta = t + kAccept
// Marks a cache entry while one task writes it; never a valid stamp.
constexpr int32_t kStampBusy = INT32_MIN;

// One block as a search core sees it (mapped samples in the stacked frame).
struct Block {
    int32_t hi[4];  // top 8 bits of the samples: the distance table offsets
    int32_t iq[4];  // interpolation quad of the samples
    int32_t m;      // mean, the target of the mean rule
    int32_t cb;     // base class
    int32_t n;      // spiral span: positions 1 .. n-1
    int32_t t;      // match threshold
};

// What a search core needs besides the block; constant for a task.
struct Search {
    int32_t layers;  // multi-exponent tables (0 = searched blocks add nothing)
    int32_t limit;   // deep-search limit L
    int32_t mse;     // SRmse (the mirrored core's second stop threshold)
};

// How results are added: shift S (stacked: S_s) and the adaptive step k.
struct Apply {
    int32_t shift;
    int32_t k;
};

using Core = void (*)(const Block&, const Search&, const Apply&, uint16_t* const* out);

inline void add16(uint16_t* o, int64_t v) { *o = uint16_t(uint32_t(*o) + uint32_t(v)); }
inline uint16_t clamp16(int64_t v) { return uint16_t(std::clamp<int64_t>(v, 0, 65535)); }

// Class of spiral position i = 1, 2, 3, ...: cb, cb - 1, cb + 1, cb - 2, ...
inline int32_t spiralClass(int32_t cb, int32_t i)
{
    const int32_t off = i >> 1;
    return (i & 1) ? cb + off : cb - off;
}

// First patch number and count of class c; false for a class outside the
// range or without candidates.
inline bool classCandidates(int32_t c, int32_t& first, int32_t& count)
{
    const SRPatchClassRange r = MP_SR_GetPatchClassRange(c);
    first = int32_t(r.first);
    count = r.count;
    return count > 0;
}

// D_j of layer l: entry v is the cost of key value v against block position j.
inline void distanceTables(const Block& b, int32_t layer, const uint32_t* d[4])
{
    const uint32_t* centre = MultiExponentTables[layer] + 256;
    for (int j = 0; j < 4; ++j) d[j] = centre - b.hi[j];
}

inline void addInterpolation(uint16_t* const* out, const int32_t iq[4], int32_t shift)
{
    for (int j = 0; j < 4; ++j) add16(out[j], iq[j] >> shift);
}

// Adds patch values p (pre-divided by 2^shift); a patch whose mean lies
// 32768 or more from the block mean is moved to it and clamped instead.
inline void applyMean(uint16_t* const* out, const int64_t p[4], int32_t m, const Apply& a)
{
    int64_t P[4];
    for (int j = 0; j < 4; ++j) P[j] = p[j] * (int64_t(1) << a.shift);
    const int64_t diff = m - ((P[0] + P[1] + P[2] + P[3]) >> 2);
    if (diff > -0x8000 && diff < 0x8000) {
        for (int j = 0; j < 4; ++j) add16(out[j], p[j] << a.k);
    } else {
        for (int j = 0; j < 4; ++j) *out[j] = clamp16(int64_t(*out[j]) + ((P[j] + diff) >> a.shift));
    }
}

// Patch `n` with its values taken through `row` (output p gets value row[p]).
inline void applyPatch(uint16_t* const* out, int32_t n, const uint8_t row[4], int32_t m, const Apply& a)
{
    const uint16_t* v = PatchData[n].v;
    const int64_t p[4] = {v[row[0]], v[row[1]], v[row[2]], v[row[3]]};
    applyMean(out, p, m, a);
}

// Mean of the accepted values.
inline void applyAverage(uint16_t* const* out, const int64_t acc[4], int32_t count, int32_t m, const Apply& a)
{
    const int64_t p[4] = {acc[0] / count, acc[1] / count, acc[2] / count, acc[3] / count};
    applyMean(out, p, m, a);
}

inline void statistics(const int32_t s[4], int32_t& m, int32_t& sd)
{
    m = (s[0] + s[1] + s[2] + s[3]) / 4;
    const float d0 = float(s[0] - m), d1 = float(s[1] - m), d2 = float(s[2] - m), d3 = float(s[3] - m);
    const float sum = d0 * d0 + d1 * d1 + d2 * d2 + d3 * d3;
    sd = int32_t(std::sqrt(sum * 0.25f));
}

#ifdef MP_AVX2_PATHS
// Gamma-mapped samples, mean and deviation of exposures g0 .. g0 + 7 of a
// block with samples s, as statistics() gives them, all eight at once:
// v[j][i], m[i] and sd[i] belong to exposure g0 + i. Needs g0 + 7 below
// SR_GAMMA_TABLES - 1 (the gathers read two bytes past each entry).
MP_TARGET_AVX2 void exposureStatisticsAVX2(int32_t g0, const int32_t s[4], int32_t v[4][8], int32_t m[8],
                                           int32_t sd[8]);
#endif

inline void interpolationQuad(const int32_t s[4], int32_t iq[4])
{
    iq[0] = s[0];
    iq[1] = (s[0] + s[1]) >> 1;
    iq[2] = (s[0] + s[2]) >> 1;
    iq[3] = (s[0] + s[1] + s[2] + s[3]) >> 2;
}

// Everything a task derives from the job and the module values once.
struct Frame {
    const SRPixelJob* job;
    int32_t w, h, dstW;
    int32_t flat;       // F: below it a block is interpolated
    int32_t cacheMin;   // Fc: from it a block is stored in the cache
    int32_t S, Sflat;   // search shift and flat shift
    Search search;
    int32_t pfcd;
    float pfcf;
    bool ratio;         // ratio shortcut allowed
    int32_t pmthd, bc;
    const uint16_t* classTable;
    bool cache;
    int32_t cacheBits, generation;
    int32_t first, last, adaptive;  // stacked frame
    bool avx2 = false;

    explicit Frame(const SRPixelJob* j) : job(j)
    {
        w = j->srcWidth;
        h = j->srcHeight;
        dstW = j->dstWidth;
        flat = (SReq * 185) / 100;
        cacheMin = int32_t((int64_t(flat) * SRpcmp) / 100);
        // Shifts beyond the 16-bit range or below 0 cannot come from a
        // valid run count; keep them where the arithmetic stays defined.
        S = std::clamp(j->shift, 0, 31);
        const int32_t layers = j->layers;
        int32_t down = 0;
        if (layers == 2) down = 1;
        else if (layers == 4) down = 2;
        else if (layers == 8) down = 3;
        else if (layers == 16) down = 4;
        Sflat = std::max(0, S - down);
        search.layers = std::min(layers, SR_MULTI_EXPONENT_TABLES);
        search.limit = SRpds;
        search.mse = SRmse;
        pfcd = SRpfcd;
        pfcf = SRpfcf;
        ratio = SRpfcf > 0.0f && gammaaliasps == 99;
        pmthd = SRpmthd;
        bc = SRbc;
        classTable = CurrentPatchMethodTable;
        cacheBits = SRpcbit;
        cache = SRpclen >= 0 && (cacheBits == 6 || cacheBits == 7) && PatchCacheKeyBits == cacheBits &&
                PatchCacheStamp != nullptr && PatchCacheDelta != nullptr;
        generation = PatchCacheGeneration;
        first = std::max(0, j->firstExposure);
        last = std::min(j->lastExposure, SR_GAMMA_TABLES - 1);
        adaptive = gammaadaptive;
#ifdef MP_AVX2_PATHS
        avx2 = MP_UseAVX2();
#endif
    }

    bool valid() const { return job->src != nullptr && SRimage != nullptr && w >= 2 && h >= 2; }

    // Samples of channel c of the block at (x, y).
    void samples(int32_t x, int32_t y, int32_t c, int32_t s[4]) const
    {
        const uint16_t* p = job->src + (int64_t(y) * w + x) * 3 + c;
        const int64_t row = int64_t(w) * 3;
        s[0] = p[0];
        s[1] = p[3];
        s[2] = p[row];
        s[3] = p[row + 3];
    }

    // Output quad of channel c of the block at (x, y).
    void outputs(int32_t x, int32_t y, int32_t c, uint16_t* o[4]) const
    {
        uint16_t* p = SRimage + ((int64_t(2 * y + 1) * dstW) + 2 * x + 1) * 3 + c;
        const int64_t row = int64_t(dstW) * 3;
        o[0] = p;
        o[1] = p + 3;
        o[2] = p + row;
        o[3] = p + row + 3;
    }

    // Class, span and threshold of a block with samples s, mean m and
    // deviation sd.
    void classify(const int32_t s[4], int32_t m, int32_t sd, Block& b) const
    {
        b.cb = MP_SR_PatchClass(MP_SR_PatchClassValue(classTable, uint32_t(s[0]), uint32_t(s[1]), uint32_t(s[2]),
                                                      uint32_t(s[3]), pmthd));
        const float u = float(sd) * (1.0f / 65535.0f);
        const int64_t reach = int64_t(std::pow(u, 0.15f) * 65535.0f);
        b.n = int32_t(std::max<int64_t>(2, (reach * bc * 2) >> 16));
        b.t = int32_t((std::pow(u, 0.19f) * 2.5f + 1.0f) * float(search.mse));
        b.m = m;
        for (int j = 0; j < 4; ++j) b.hi[j] = s[j] >> 8;
        interpolationQuad(s, b.iq);
    }

    // Colour shortcuts of channels 1 and 2: derive the channel from an
    // earlier channel's output when the block is that channel shifted or
    // scaled. True when the outputs were set.
    bool shortcut(int32_t x, int32_t y, int32_t c, const int32_t s[4], uint16_t* const* o) const
    {
        if (c == 0) return false;
#ifdef MP_AVX2_PATHS
        if (avx2) return shortcutAVX2(x, y, c, s, o);
#endif
        for (int j = 0; j < 4; ++j)
            if (s[j] < 1024) return false;
        const int32_t refs[2] = {c == 2 ? 2 : 1, 1};
        const int nrefs = c == 2 ? 2 : 1;
        if (pfcd > 0) {
            for (int r = 0; r < nrefs; ++r) {
                const int32_t k = refs[r];
                int32_t rs[4];
                samples(x, y, c - k, rs);
                bool close = true;
                for (int j = 0; j < 4 && close; ++j) close = std::abs(s[j] - rs[j]) < pfcd;
                if (!close) continue;
                const int32_t offset = (s[0] + s[1] + s[2] + s[3] - rs[0] - rs[1] - rs[2] - rs[3]) >> 2;
                for (int j = 0; j < 4; ++j) *o[j] = clamp16(int64_t(o[j][-k]) + offset);
                return true;
            }
        }
        if (ratio) {
            for (int r = 0; r < nrefs; ++r) {
                const int32_t k = refs[r];
                int32_t rs[4];
                samples(x, y, c - k, rs);
                bool bright = true;
                for (int j = 0; j < 4; ++j) bright = bright && rs[j] >= 1024;
                if (!bright) continue;
                float q[4];
                for (int j = 0; j < 4; ++j) q[j] = float(s[j] + 128) / float(rs[j] + 128);
                bool even = true;
                for (int a = 0; a < 4 && even; ++a)
                    for (int bb = a + 1; bb < 4 && even; ++bb) even = std::fabs(q[a] - q[bb]) < pfcf;
                if (!even) continue;
                const float f = std::max(0.0f, (q[0] + q[1] + q[2] + q[3]) * 0.25f);
                for (int j = 0; j < 4; ++j) *o[j] = clamp16(int64_t(float(o[j][-k]) * f));
                return true;
            }
        }
        return false;
    }

#ifdef MP_AVX2_PATHS
    // shortcut() of channel 1 or 2 with the four samples of a test in one
    // register.
    MP_TARGET_AVX2 bool shortcutAVX2(int32_t x, int32_t y, int32_t c, const int32_t s[4], uint16_t* const* o) const;
#endif

    uint32_t cacheKey(const int32_t s[4]) const
    {
        return MP_SR_PatchCacheIndex(uint16_t(s[0]), uint16_t(s[1]), uint16_t(s[2]), uint16_t(s[3]), cacheBits);
    }

    // Adds a valid cached delta. The stamp is read again after the delta so
    // that an entry rewritten meanwhile counts as a miss, never half-read.
    bool cacheLookup(uint32_t key, uint16_t* const* o) const
    {
        std::atomic_ref<int32_t> stamp(PatchCacheStamp[key]);
        const int32_t seen = stamp.load(std::memory_order_acquire);
        if (seen == kStampBusy || !MP_SR_PatchCacheValid(seen)) return false;
        uint16_t d[4];
        for (int j = 0; j < 4; ++j)
            d[j] = std::atomic_ref<uint16_t>(PatchCacheDelta[key].v[j]).load(std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_acquire);
        if (stamp.load(std::memory_order_relaxed) != seen) return false;
        for (int j = 0; j < 4; ++j) add16(o[j], d[j]);
        return true;
    }

    // Samples and output quad of a block, then the colour shortcuts and the
    // cache; true when either of them has done the block.
    bool startBlock(int32_t x, int32_t y, int32_t c, int32_t s[4], uint16_t* o[4], uint32_t& key) const
    {
        samples(x, y, c, s);
        outputs(x, y, c, o);
        if (shortcut(x, y, c, s, o)) return true;
        if (!cache) return false;
        key = cacheKey(s);
        return cacheLookup(key, o);
    }

    // Stores what the block added, unless the entry is already of this call
    // or another task is writing it: the task that claims the entry writes
    // the delta, then publishes the stamp.
    void cacheStore(uint32_t key, uint16_t* const* o, const uint16_t before[4]) const
    {
        std::atomic_ref<int32_t> stamp(PatchCacheStamp[key]);
        int32_t seen = stamp.load(std::memory_order_relaxed);
        if (seen == generation || seen == kStampBusy) return;
        if (!stamp.compare_exchange_strong(seen, kStampBusy, std::memory_order_relaxed)) return;
        std::atomic_thread_fence(std::memory_order_release);
        for (int j = 0; j < 4; ++j)
            std::atomic_ref<uint16_t>(PatchCacheDelta[key].v[j])
                .store(uint16_t(*o[j] - before[j]), std::memory_order_relaxed);
        stamp.store(generation, std::memory_order_release);
    }
};

// A task's share of a pack: its rows and whole runs of columns. Blocks never
// share an output sample, so any share gives the same picture. Runs keep
// each task on its own cache lines of the output (columns dealt out in turn
// had all tasks writing the same lines). With a run counter from the
// launcher (word 0) the tasks of a pack take the next free run until none is
// left, so a task on a slower core takes fewer; without one, task i takes the
// i-th of T equal runs.
constexpr int32_t kRunBlocks = 64;

struct Pack {
    int32_t y0, y1, slot, tasks;
    int32_t blocks;             // columns 0 .. blocks - 1
    std::atomic<int32_t>* next; // the pack's run counter, or null
};

inline Pack packOf(const TaskFuncParams& params, const Frame& f)
{
    Pack p;
    p.y0 = std::max(0, MP_FirstRow(params));
    p.y1 = std::min(MP_EndRow(params), f.h - 1);
    p.slot = MP_PartIndex(params);
    p.tasks = std::max(1, MP_PartCount(params));
    p.blocks = std::max(0, f.w - 1);
    p.next = MP_GetPtr<std::atomic<int32_t>>(params, 0);
    return p;
}

// Calls block(x, y) for every block of the task's share, row by row within
// a run of columns.
template <class Visit>
inline void walkPack(const Pack& pk, Visit&& block)
{
    auto run = [&](int32_t x0, int32_t x1) {
        for (int32_t y = pk.y0; y < pk.y1; ++y)
            for (int32_t x = x0; x < x1; ++x) block(x, y);
    };
    const int64_t blocks = pk.blocks;
    if (!pk.next) {
        run(int32_t(std::min(blocks, blocks * pk.slot / pk.tasks)),
            int32_t(std::min(blocks, blocks * (pk.slot + 1) / pk.tasks)));
        return;
    }
    const int32_t runs = int32_t((blocks + kRunBlocks - 1) / kRunBlocks);
    for (int32_t r = pk.next->fetch_add(1, std::memory_order_relaxed); r < runs;
         r = pk.next->fetch_add(1, std::memory_order_relaxed)) {
        // Tasks that never started leave their runs to the others; stop
        // taking more once the zoom is cancelled.
        if (MP_UI_GetAbort()) return;
        run(r * kRunBlocks, int32_t(std::min<int64_t>(blocks, int64_t(r + 1) * kRunBlocks)));
    }
}

// Single exposure: the source as it is.
template <Core core>
void singleWorker(TaskFuncParams params)
{
    const SRPixelJob* job = MP_GetPtr<const SRPixelJob>(params, 6);
    if (job == nullptr) return;
    const Frame f(job);
    if (!f.valid()) return;
    const Pack pk = packOf(params, f);
    if (pk.slot < 0) return;
    const Apply apply{f.S, 0};
    walkPack(pk, [&](int32_t x, int32_t y) {
        for (int32_t c = 0; c < 3; ++c) {
            int32_t s[4];
            uint16_t* o[4];
            uint32_t key = 0;
            if (f.startBlock(x, y, c, s, o, key)) continue;
            int32_t m, sd;
            statistics(s, m, sd);
            const uint16_t before[4] = {*o[0], *o[1], *o[2], *o[3]};
            if (sd < f.flat) {
                int32_t iq[4];
                interpolationQuad(s, iq);
                addInterpolation(o, iq, f.Sflat);
            } else {
                Block b;
                f.classify(s, m, sd, b);
                core(b, f.search, apply, o);
            }
            if (f.cache && sd >= f.cacheMin) f.cacheStore(key, o, before);
        }
    });
}

// Adaptive thinning of the stacked frame: the largest level k whose
// threshold the deviation at the first exposure passes.
inline int32_t adaptiveStep(int32_t adaptive, int32_t span, int32_t flat, int32_t sd)
{
    int32_t k = 0;
    for (int32_t level = 1; level <= 7; ++level) {
        if (level > 1 && span <= (1 << level) - 1) break;
        const int64_t limit = ((int64_t(adaptive >> (level - 1)) + 256) * flat) >> 8;
        if (sd <= limit) k = level;
    }
    return k;
}

// Mapped samples and statistics of a block's exposures, one after another.
// Most blocks are flat at their first exposure and end there, so that one is
// measured alone; on the AVX2 path the exposures after it are mapped and
// measured eight at once.
struct ExposureRun {
    int32_t first = INT32_MIN;  // exposure of v[.][0], m[0], sd[0]
    int32_t v[4][8], m[8], sd[8];

    void at(const Frame& f, int32_t g, const int32_t s[4], int32_t out[4], int32_t& mean, int32_t& dev)
    {
#ifdef MP_AVX2_PATHS
        if (f.avx2 && g > f.first && (g < first || g >= first + 8) && g + 8 < SR_GAMMA_TABLES) {
            first = g;
            exposureStatisticsAVX2(g, s, v, m, sd);
        }
        if (g >= first && g < first + 8) {
            const int32_t i = g - first;
            for (int j = 0; j < 4; ++j) out[j] = v[j][i];
            mean = m[i];
            dev = sd[i];
            return;
        }
#else
        (void)f;
#endif
        for (int j = 0; j < 4; ++j) out[j] = GammaTables[g][s[j]];
        statistics(out, mean, dev);
    }
};

// Stacked exposures: each block is searched once per gamma exposure of the
// job's range on its mapped samples.
template <Core core>
void stackedWorker(TaskFuncParams params)
{
    const SRPixelJob* job = MP_GetPtr<const SRPixelJob>(params, 6);
    if (job == nullptr) return;
    const Frame f(job);
    if (!f.valid()) return;
    const Pack pk = packOf(params, f);
    if (pk.slot < 0) return;
    const int32_t span = f.last - f.first;
    walkPack(pk, [&](int32_t x, int32_t y) {
        for (int32_t c = 0; c < 3; ++c) {
            int32_t s[4];
            uint16_t* o[4];
            uint32_t key = 0;
            if (f.startBlock(x, y, c, s, o, key)) continue;
            const uint16_t before[4] = {*o[0], *o[1], *o[2], *o[3]};
            int32_t last = f.last, Ss = f.S, Sf = f.Sflat, k = 0, stored = 0;

            int32_t v[4], m = 0, sd = 0;
            ExposureRun run;
            if (f.first <= last) run.at(f, f.first, s, v, m, sd);
            if (f.adaptive > 0 && span >= 3) {
                k = adaptiveStep(f.adaptive, span, f.flat, sd);
                if (k > 0) {
                    Ss = std::max(0, f.S - k);
                    Sf = std::max(0, f.Sflat - k);
                    last >>= k;
                }
            }
            const Apply apply{Ss, k};
            for (int32_t g = f.first; g <= last; ++g) {
                if (g != f.first) run.at(f, g, s, v, m, sd);
                if (sd >= f.cacheMin) ++stored;
                if (sd < f.flat) {
                    if ((g & 1) == 0) {
                        // The rest of the range would be flat as well:
                        // the raw interpolation stands for all of it.
                        int32_t iq[4];
                        interpolationQuad(s, iq);
                        const int64_t times = last - g + 1;
                        for (int j = 0; j < 4; ++j) add16(o[j], (iq[j] >> Sf) * times);
                        break;
                    }
                    int32_t iq[4];
                    interpolationQuad(v, iq);
                    addInterpolation(o, iq, Sf);
                    continue;
                }
                Block b;
                f.classify(v, m, sd, b);
                core(b, f.search, apply, o);
            }
            if (f.cache && stored > 0) f.cacheStore(key, o, before);
        }
    });
}

}  // namespace srpass
