#include <gtest/gtest.h>

#include <vector>

#include "engine/superres/sr_finalize.h"
#include "tests/engine/superres/patchdb_fixture.h"

namespace finalize_test {

namespace {

using patchdbtest::PatchDbFixture;
using patchdbtest::Snapshot;

class Finalize : public PatchDbFixture {
protected:
    void put(int32_t k, SRPatchQuad key, SRPatchQuad data, int32_t count, uint32_t classValue)
    {
        PatchKey[k] = key;
        PatchData[k] = data;
        PatchCount[k] = count;
        PatchClassValue[k] = classValue;
    }
    // A building database of `keys` entries spread over the key range, with
    // class values chosen so that a few classes overflow.
    void fillRandom(int32_t keys, uint32_t seed)
    {
        std::memset(PatchCount, 0, sizeof(int32_t) << 20);
        uint32_t s = seed;
        for (int32_t i = 0; i < keys; ++i) {
            s = s * 1664525u + 1013904223u;
            const int32_t k = int32_t(s >> 12);
            const int32_t count = 1 + int32_t((s >> 3) % 200);
            SRPatchQuad key, data;
            for (int j = 0; j < 4; ++j) {
                s = s * 1664525u + 1013904223u;
                key.v[j] = uint16_t(s >> 16);
                data.v[j] = uint16_t(((s >> 8) % 256) * count);
            }
            s = s * 1664525u + 1013904223u;
            const uint32_t classValue = (i % 5 == 0) ? 40000u + (s >> 30) : (s >> 16);
            put(k, key, data, count, classValue);
        }
    }
};

TEST_F(Finalize, AveragesDataAndShiftsKeys)
{
    for (int32_t shift : {0, 2}) {
        std::memset(PatchCount, 0, sizeof(int32_t) << 20);
        put(4242, {{0x1234, 0xFFFF, 0x00FF, 0x8000}}, {{600, 300, 0, 765}}, 3, 400);
        MP_SR_FinalizePatches(shift);
        ASSERT_EQ(patchcount, 1);
        EXPECT_EQ(PatchClassCount[100], 1);
        const SRPatchClassRange r = MP_SR_GetPatchClassRange(100);
        ASSERT_EQ(r.count, 1);
        const SRPatchQuad d = PatchData[r.first];
        if (shift == 0) {
            EXPECT_EQ((std::vector<uint16_t>(d.v, d.v + 4)), (std::vector<uint16_t>{51200, 25600, 0, 65280}));
        } else {
            EXPECT_EQ((std::vector<uint16_t>(d.v, d.v + 4)), (std::vector<uint16_t>{12800, 6400, 0, 16320}));
        }
        const SRPatchQuad k = PatchKey[r.first];
        EXPECT_EQ((std::vector<uint16_t>(k.v, k.v + 4)), (std::vector<uint16_t>{0x12, 0xFF, 0x00, 0x80}));
    }
}

TEST_F(Finalize, ClassesAreContiguousAndOrderedBySolidIndex)
{
    std::memset(PatchCount, 0, sizeof(int32_t) << 20);
    // Class values 0..3 share class 0, 65532..65535 share class 16383.
    put(10, {{0x0100, 0, 0, 0}}, {{1, 1, 1, 1}}, 1, 65535);
    put(20, {{0x0200, 0, 0, 0}}, {{2, 2, 2, 2}}, 1, 3);
    put(30, {{0x0300, 0, 0, 0}}, {{3, 3, 3, 3}}, 1, 65532);
    put(40, {{0x0400, 0, 0, 0}}, {{4, 4, 4, 4}}, 1, 0);
    put(50, {{0x0500, 0, 0, 0}}, {{5, 5, 5, 5}}, 1, 8000);
    MP_SR_FinalizePatches(0);
    ASSERT_EQ(patchcount, 5);
    EXPECT_EQ(PatchClassCount[0], 2);
    EXPECT_EQ(PatchClassCount[2000], 1);
    EXPECT_EQ(PatchClassCount[16383], 2);
    EXPECT_EQ(PatchClassStart[0], 0);
    EXPECT_EQ(PatchClassStart[2000], 2);
    EXPECT_EQ(PatchClassStart[16383], 3);
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(PatchClassList[i], uint32_t(i));
    // Class 0 in ascending solid order: key 20 before key 40.
    EXPECT_EQ(PatchKey[0].v[0], 0x02);
    EXPECT_EQ(PatchKey[1].v[0], 0x04);
    EXPECT_EQ(PatchKey[2].v[0], 0x05);
    EXPECT_EQ(PatchKey[3].v[0], 0x01);
    EXPECT_EQ(PatchKey[4].v[0], 0x03);
    EXPECT_EQ(PatchData[3].v[0], 256);
}

TEST_F(Finalize, FullClassListsOneLessThanItsRegion)
{
    std::memset(PatchCount, 0, sizeof(int32_t) << 20);
    const int32_t maxPerClass = int32_t(PatchMemoryEntries / SR_PATCH_CLASSES);
    ASSERT_EQ(maxPerClass, 1024);
    for (int32_t i = 0; i < 1100; ++i) put(i * 7, {{uint16_t(i << 4), 0, 0, 0}}, {{1, 1, 1, 1}}, 1, 4 * 77);
    put(1100 * 7, {{0xAB00, 0, 0, 0}}, {{1, 1, 1, 1}}, 1, 4 * 78);
    MP_SR_FinalizePatches(0);
    EXPECT_EQ(patchcount, 1101);
    EXPECT_EQ(PatchClassCount[77], 1023);
    EXPECT_EQ(PatchClassCount[78], 1);
    EXPECT_EQ(PatchClassStart[78], 1023);
    EXPECT_EQ(PatchKey[1023].v[0], 0xAB);
    EXPECT_EQ(PatchKey[1022].v[0], uint16_t((1022 << 4) >> 8));
}

TEST_F(Finalize, SequentialAndTaskFormsAgree)
{
    // 1 thread runs sequentially; 2, 4 and 8 cover the three column splits.
    std::vector<Snapshot> results;
    for (int32_t threads : {1, 2, 4, 8, 13}) {
        reset(threads);
        fillRandom(150000, 99);
        MP_SR_FinalizePatches(1);
        results.push_back(Snapshot::take());
    }
    EXPECT_GT(results[0].patchcount, 100000);
    EXPECT_LT(int64_t(results[0].listed()), int64_t(results[0].patchcount));  // some classes overflow
    for (size_t i = 1; i < results.size(); ++i) EXPECT_TRUE(results[i] == results[0]) << "form " << i;
}

TEST_F(Finalize, EmptyDatabaseAndMissingKeys)
{
    std::memset(PatchCount, 0, sizeof(int32_t) << 20);
    MP_SR_FinalizePatches(0);
    EXPECT_EQ(patchcount, 0);
    for (int32_t c = 0; c < SR_PATCH_CLASSES; ++c) ASSERT_EQ(PatchClassCount[c], 0);

    // Without keys nothing happens at all.
    put(5, {{0x1000, 0, 0, 0}}, {{1, 1, 1, 1}}, 1, 0);
    SRPatchQuad* keys = PatchKey;
    PatchKey = nullptr;
    MP_SR_FinalizePatches(0);
    PatchKey = keys;
    EXPECT_EQ(patchcount, 0);
}

}  // namespace

}  // namespace finalize_test
