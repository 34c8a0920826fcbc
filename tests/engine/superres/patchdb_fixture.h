#pragma once
// Shared set-up of the patch-database tests: default parameters, identity
// tables, the patch memory at the default key precision (20-bit keys) and
// small deterministic pictures.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/mp_buffers.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_args.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_patchdb.h"
#include "engine/superres/sr_patchmem.h"
#include "engine/superres/sr_state.h"
#include "engine/superres/sr_tables.h"

namespace patchdbtest {

// RGB48 picture with structure in every channel: smooth gradients, edges and
// a little noise, from a fixed seed.
inline std::vector<uint16_t> makePicture(int32_t w, int32_t h, uint32_t seed)
{
    std::vector<uint16_t> px(size_t(w) * size_t(h) * 3);
    uint32_t state = seed * 2654435761u + 12345u;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            for (int32_t c = 0; c < 3; ++c) {
                state = state * 1664525u + 1013904223u;
                const int32_t noise = int32_t(state >> 20) - 2048;
                int32_t v = ((x * (37 + 11 * c) + y * (23 + 7 * c)) * 97) % 50000 + 6000;
                if (((x / (5 + c)) + (y / 7)) % 3 == 0) v = 65535 - v;
                v += noise * 3;
                px[(size_t(y) * w + x) * 3 + c] = uint16_t(std::clamp(v, 0, 65535));
            }
    return px;
}

inline uint64_t checksum(const void* data, size_t bytes)
{
    const auto* p = static_cast<const uint8_t*>(data);
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// The finalised database as the pixel passes read it.
struct Snapshot {
    int32_t patchcount = 0;
    std::vector<int32_t> start, count;
    std::vector<uint32_t> list;
    std::vector<SRPatchQuad> key, data;

    static Snapshot take()
    {
        Snapshot s;
        s.patchcount = ::patchcount;
        s.start.assign(PatchClassStart, PatchClassStart + SR_PATCH_CLASSES);
        s.count.assign(PatchClassCount, PatchClassCount + SR_PATCH_CLASSES);
        size_t listed = 0;
        for (int32_t c : s.count) listed += size_t(c);
        s.list.assign(PatchClassList, PatchClassList + listed);
        s.key.assign(PatchKey, PatchKey + listed);
        s.data.assign(PatchData, PatchData + listed);
        return s;
    }
    size_t listed() const { return list.size(); }
    bool operator==(const Snapshot& o) const
    {
        return patchcount == o.patchcount && start == o.start && count == o.count && list == o.list &&
               key.size() == o.key.size() && data.size() == o.data.size() &&
               std::memcmp(key.data(), o.key.data(), key.size() * sizeof(SRPatchQuad)) == 0 &&
               std::memcmp(data.data(), o.data.data(), data.size() * sizeof(SRPatchQuad)) == 0;
    }
};

class PatchDbFixture : public ::testing::Test {
protected:
    void SetUp() override { reset(4); }
    void TearDown() override
    {
        MP_UI_SetAbort(0);
        MP_SetProgressSink(nullptr);
        for (int32_t s = 990; s < 998; ++s) MP_FreeTextureSlot(s);
        MP_SR_ReleaseBuffers();
        MP_SR_FreeScaledTrainImages();
        srcImage = nullptr;
        srcWidth = srcHeight = 0;
        MP_SR_SetParameters(SRParams{});
        PatchSlotLength = 1 << 20;
        PatchMemoryEntries = 0;
        MP_InitValues(4);
    }

    // Engine with `threads` threads, default parameters, identity tables and
    // fresh patch memory (per-thread memory too when threads > 1).
    void reset(int32_t threads)
    {
        MP_InitValues(threads);
        MP_UI_SetAbort(0);
        MP_SR_ReleaseBuffers();
        MP_SR_SetParameters(SRParams{});
        SRpr = 0xF800;
        PatchSlotLength = 1 << 20;
        SReq = 768;
        SRavg = 255;
        SRpm = SRpmt = 1;
        SRpmthd = 0;
        SRrefl = 0;
        SRpgpd = 0;
        SRpapr = 0;
        SRrskp = 1;
        SRpstm = 100;
        SRpstp = 0.5f;
        SRpdn = 0.0f;
        patchtype = 0;
        materialmask = 0;
        MP_SR_BuildLookupTables(0);
        CurrentPatchMethodTable = PatchMethodTables[0];
        ASSERT_EQ(MP_SR_AllocPatchMemory(), MP_SUCCESS);
        ASSERT_EQ(PatchMemoryEntries, int64_t(16) << 20);
        ASSERT_EQ(MP_SR_AllocThreadedPatchMemory(), MP_SUCCESS);
        std::memset(PatchCount, 0, sizeof(int32_t) << 20);
        patchcount = 0;
    }
};

}  // namespace patchdbtest
