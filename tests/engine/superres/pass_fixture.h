#pragma once
// A small, hand-made patch database and a pass runner for the pixel-pass
// tests. The fixture points the module's patch arrays, SRimage and the
// patch-method table at its own vectors and restores everything it touched.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_pass.h"
#include "engine/superres/sr_state.h"

namespace passtest {

using Quad = std::array<int32_t, 4>;

struct Candidate {
    int32_t cls;
    Quad key;   // 8-bit key values
    Quad data;  // high-resolution values (already scaled)
};

struct NamedWorker {
    const char* name;
    MP_TaskFunc fn;
    bool stacked;
    bool deep;
};

inline const std::vector<NamedWorker>& allWorkers()
{
    static const std::vector<NamedWorker> w = {
        {"Simple", MP_SR_PixelPass_Simple, false, false},
        {"SimpleDeep", MP_SR_PixelPass_SimpleDeep, false, true},
        {"Mirror", MP_SR_PixelPass_Mirror, false, false},
        {"MirrorDeep", MP_SR_PixelPass_MirrorDeep, false, true},
        {"Permutation", MP_SR_PixelPass_Permutation, false, false},
        {"PermutationDeep", MP_SR_PixelPass_PermutationDeep, false, true},
        {"StackedSimple", MP_SR_PixelPassStacked_Simple, true, false},
        {"StackedSimpleDeep", MP_SR_PixelPassStacked_SimpleDeep, true, true},
        {"StackedMirror", MP_SR_PixelPassStacked_Mirror, true, false},
        {"StackedMirrorDeep", MP_SR_PixelPassStacked_MirrorDeep, true, true},
        {"StackedPermutation", MP_SR_PixelPassStacked_Permutation, true, false},
        {"StackedPermutationDeep", MP_SR_PixelPassStacked_PermutationDeep, true, true},
    };
    return w;
}

class PassFixture : public ::testing::Test {
protected:
    struct Saved {
        int32_t SReq, SRpcmp, SRbc, SRmse, SRpfcd, gammaaliasps, SRpmthd, SRpclen, SRpcbit, gammaadaptive, SRpds;
        float SRpfcf;
        uint16_t* SRimage;
        uint64_t SRimageCapacity;
        int32_t SRwidth, SRheight;
        SRPatchQuad *PatchKey, *PatchData;
        uint32_t* PatchClassList;
        uint16_t* CurrentPatchMethodTable;
        int32_t PatchClassStart[SR_PATCH_CLASSES], PatchClassCount[SR_PATCH_CLASSES];
        int32_t patchcount;
        uint32_t MultiExponentTables[SR_MULTI_EXPONENT_TABLES][SR_MULTI_EXPONENT_ENTRIES];
        uint16_t GammaTables[4][SR_TABLE_ENTRIES];
        float GammaTableKey[4];
        SRPixelJob job;
    };
    std::unique_ptr<Saved> saved_ = std::make_unique<Saved>();

    std::vector<uint16_t> image_;
    std::vector<SRPatchQuad> keys_, data_;
    std::vector<uint32_t> list_;
    std::vector<uint16_t> method_;

    void SetUp() override
    {
        MP_InitValues(4);
        Saved& s = *saved_;
        s.SReq = SReq;
        s.SRpcmp = SRpcmp;
        s.SRbc = SRbc;
        s.SRmse = SRmse;
        s.SRpfcd = SRpfcd;
        s.gammaaliasps = gammaaliasps;
        s.SRpmthd = SRpmthd;
        s.SRpclen = SRpclen;
        s.SRpcbit = SRpcbit;
        s.gammaadaptive = gammaadaptive;
        s.SRpds = SRpds;
        s.SRpfcf = SRpfcf;
        s.SRimage = SRimage;
        s.SRimageCapacity = SRimageCapacity;
        s.SRwidth = SRwidth;
        s.SRheight = SRheight;
        s.PatchKey = PatchKey;
        s.PatchData = PatchData;
        s.PatchClassList = PatchClassList;
        s.CurrentPatchMethodTable = CurrentPatchMethodTable;
        s.patchcount = patchcount;
        s.job = PixelJob;
        std::memcpy(s.PatchClassStart, PatchClassStart, sizeof(PatchClassStart));
        std::memcpy(s.PatchClassCount, PatchClassCount, sizeof(PatchClassCount));
        std::memcpy(s.MultiExponentTables, MultiExponentTables, sizeof(MultiExponentTables));
        std::memcpy(s.GammaTables, GammaTables, sizeof(s.GammaTables));
        std::memcpy(s.GammaTableKey, GammaTableKey, sizeof(s.GammaTableKey));

        // Defaults of a zoom, shortcuts and cache off unless a test wants them.
        SReq = 768;
        SRpcmp = 200;
        SRbc = 0;  // span 2: only the block's own class
        SRmse = 0;
        SRpfcd = 0;
        SRpfcf = 0.0f;
        gammaaliasps = 99;
        SRpmthd = 0;
        SRpclen = -1;
        SRpcbit = 6;
        gammaadaptive = 0;
        SRpds = 0;
        setClassOfAll(100);
        setDistanceScale(0, 1000);
        for (int g = 0; g < 4; ++g) setGammaOffset(g, 0);
        setDatabase({});
    }

    void TearDown() override
    {
        const Saved& s = *saved_;
        SReq = s.SReq;
        SRpcmp = s.SRpcmp;
        SRbc = s.SRbc;
        SRmse = s.SRmse;
        SRpfcd = s.SRpfcd;
        gammaaliasps = s.gammaaliasps;
        SRpmthd = s.SRpmthd;
        SRpclen = s.SRpclen;
        SRpcbit = s.SRpcbit;
        gammaadaptive = s.gammaadaptive;
        SRpds = s.SRpds;
        SRpfcf = s.SRpfcf;
        SRimage = s.SRimage;
        SRimageCapacity = s.SRimageCapacity;
        SRwidth = s.SRwidth;
        SRheight = s.SRheight;
        PatchKey = s.PatchKey;
        PatchData = s.PatchData;
        PatchClassList = s.PatchClassList;
        CurrentPatchMethodTable = s.CurrentPatchMethodTable;
        patchcount = s.patchcount;
        PixelJob = s.job;
        std::memcpy(PatchClassStart, s.PatchClassStart, sizeof(PatchClassStart));
        std::memcpy(PatchClassCount, s.PatchClassCount, sizeof(PatchClassCount));
        std::memcpy(MultiExponentTables, s.MultiExponentTables, sizeof(MultiExponentTables));
        std::memcpy(GammaTables, s.GammaTables, sizeof(s.GammaTables));
        std::memcpy(GammaTableKey, s.GammaTableKey, sizeof(s.GammaTableKey));
    }

    // Every brightness falls into class `cls`.
    void setClassOfAll(int32_t cls)
    {
        method_.assign(65536, uint16_t(cls << 2));
        CurrentPatchMethodTable = method_.data();
    }
    // Class = brightness / 4: the identity patch-method table.
    void setIdentityClasses()
    {
        method_.resize(65536);
        for (int i = 0; i < 65536; ++i) method_[i] = uint16_t(i);
        CurrentPatchMethodTable = method_.data();
    }

    // Layer `layer` costs |d| x scale for a key difference d.
    static void setDistanceScale(int32_t layer, uint32_t scale)
    {
        for (int d = -256; d < 256; ++d) MultiExponentTables[layer][256 + d] = uint32_t(d < 0 ? -d : d) * scale;
    }

    // Exposure g maps a sample s to min(65535, s + offset).
    static void setGammaOffset(int32_t g, int32_t offset)
    {
        for (int i = 0; i < 65536; ++i) GammaTables[g][i] = uint16_t(std::min(65535, i + offset));
    }

    // Candidates in the given order, grouped by class as finalisation does.
    void setDatabase(const std::vector<Candidate>& cands)
    {
        keys_.clear();
        data_.clear();
        std::memset(PatchClassStart, 0, sizeof(PatchClassStart));
        std::memset(PatchClassCount, 0, sizeof(PatchClassCount));
        std::vector<std::vector<const Candidate*>> byClass(SR_PATCH_CLASSES);
        for (const Candidate& c : cands) byClass[c.cls].push_back(&c);
        for (int c = 0; c < SR_PATCH_CLASSES; ++c) {
            PatchClassStart[c] = int32_t(keys_.size());
            PatchClassCount[c] = int32_t(byClass[c].size());
            for (const Candidate* p : byClass[c]) {
                SRPatchQuad k, d;
                for (int j = 0; j < 4; ++j) {
                    k.v[j] = uint16_t(p->key[j]);
                    d.v[j] = uint16_t(p->data[j]);
                }
                keys_.push_back(k);
                data_.push_back(d);
            }
        }
        list_.resize(keys_.size() + 1);
        for (size_t i = 0; i < list_.size(); ++i) list_[i] = uint32_t(i);
        keys_.push_back({});
        data_.push_back({});
        PatchKey = keys_.data();
        PatchData = data_.data();
        PatchClassList = list_.data();
        patchcount = int32_t(cands.size());
    }

    // A fresh SRimage of 2w x 2h filled with `fill`.
    void clearImage(int32_t w, int32_t h, uint16_t fill = 0)
    {
        image_.assign(size_t(2 * w) * size_t(2 * h) * 3 + 3, fill);
        SRimage = image_.data();
        SRimageCapacity = 0;  // not the module's block: never grown or freed
        SRwidth = 2 * w;
        SRheight = 2 * h;
    }

    // Runs `worker` as a launcher would: `packs` row packs of `tasks` tasks
    // each, waiting after every pack; the tasks split each pack's columns
    // into equal shares, or take runs of columns from a shared counter.
    static void run(MP_TaskFunc worker, const std::vector<uint16_t>& src, int32_t w, int32_t h, int32_t shift,
                    int32_t layers, int32_t tasks = 1, int32_t packs = 1, int32_t first = 0, int32_t last = 0,
                    bool sharedRuns = false)
    {
        PixelJob = {2 * w, 2 * h, first, last, w, h, shift, layers, src.data()};
        for (int32_t p = 0; p < packs; ++p) {
            const int32_t y0 = std::max(0, int32_t(float(p) / float(packs) * float(h - 1)));
            const int32_t y1 = std::min(h - 1, int32_t(float(p + 1) / float(packs) * float(h - 1)));
            std::atomic<int32_t> nextRun{0};
            for (int32_t i = 0; i < tasks; ++i) {
                TaskFuncParams t = {};
                MP_SetRows(t, y0, y1);
                MP_SetPart(t, i, tasks);
                MP_SetPtr(t, 6, &PixelJob);
                if (sharedRuns) MP_SetPtr(t, 0, &nextRun);
                MP_AddTask(worker, &t);
            }
            MP_WaitAll();
        }
    }

    // Output quad of the block at (x, y), channel c, in SRimage.
    Quad quad(int32_t x, int32_t y, int32_t c) const
    {
        const int32_t dw = SRwidth;
        auto at = [&](int32_t px, int32_t py) { return int32_t(image_[(size_t(py) * dw + px) * 3 + c]); };
        return {at(2 * x + 1, 2 * y + 1), at(2 * x + 2, 2 * y + 1), at(2 * x + 1, 2 * y + 2),
                at(2 * x + 2, 2 * y + 2)};
    }
};

// A 2 x 2 source whose channel 0 is the block s; channels 1 and 2 are black
// (flat, below the shortcut floor), so only channel 0 adds anything.
inline std::vector<uint16_t> blockSource(const Quad& s)
{
    std::vector<uint16_t> src(2 * 2 * 3, 0);
    for (int j = 0; j < 4; ++j) src[size_t(j) * 3] = uint16_t(s[j]);
    return src;
}

inline Quad interpolation(const Quad& s, int32_t shift)
{
    return {s[0] >> shift, ((s[0] + s[1]) >> 1) >> shift, ((s[0] + s[2]) >> 1) >> shift,
            ((s[0] + s[1] + s[2] + s[3]) >> 2) >> shift};
}

}  // namespace passtest
