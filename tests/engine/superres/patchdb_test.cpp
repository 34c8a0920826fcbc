#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "tests/engine/superres/patchdb_fixture.h"

namespace patchdb_test {

namespace {

using patchdbtest::PatchDbFixture;

TEST(PatchKeys, PermutationTableHoldsEveryOrderingOnce)
{
    std::set<std::array<uint8_t, 4>> seen;
    for (const auto& row : SRPatchPermutation) {
        std::array<uint8_t, 4> r = {row[0], row[1], row[2], row[3]};
        std::array<uint8_t, 4> sorted = r;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::array<uint8_t, 4>{0, 1, 2, 3}));
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 24u);
    // Block positions: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
    EXPECT_EQ((std::array<uint8_t, 4>{SRPatchPermutation[1][0], SRPatchPermutation[1][1], SRPatchPermutation[1][2],
                                      SRPatchPermutation[1][3]}),
              (std::array<uint8_t, 4>{1, 0, 3, 2}));  // mirrored left-right
    EXPECT_EQ(SRPatchPermutation[5][0], 2);            // turned clockwise: bottom-left goes to the top-left
}

TEST(PatchKeys, DigitsAreTheTopBitsOfEachValue)
{
    const uint32_t m[4] = {0xF800, 0x0800, 0x0000, 0x8000};
    EXPECT_EQ(MP_SR_PatchKeyDigitBits(0xF800), 5);
    EXPECT_EQ(MP_SR_PatchKeyDigitBits(0xFC00), 6);
    EXPECT_EQ(MP_SR_PatchKeyDigitBits(0xFF00), 0);
    EXPECT_EQ(MP_SR_PatchKey(m, 5), 31u + (1u << 5) + (16u << 15));
    const uint32_t m6[4] = {0xFC00, 0x0400, 0x0000, 0x8000};
    EXPECT_EQ(MP_SR_PatchKey(m6, 6), 63u + (1u << 6) + (32u << 18));
}

TEST(PatchKeys, SymmetryRowsFollowTheMaskedEqualities)
{
    uint8_t rows[SR_PATCH_PERMUTATIONS];
    const uint32_t equal[4] = {0x1000, 0x1000, 0x1000, 0x1000};
    const uint32_t distinct[4] = {0x0800, 0x1000, 0x2000, 0x4000};
    EXPECT_EQ(MP_SR_PatchSymmetryRows(1, distinct, rows), 1);
    EXPECT_EQ(MP_SR_PatchSymmetryRows(3, distinct, rows), 3);
    EXPECT_EQ(MP_SR_PatchSymmetryRows(6, distinct, rows), 6);
    EXPECT_EQ(MP_SR_PatchSymmetryRows(24, equal, rows), 6);
    EXPECT_EQ(MP_SR_PatchSymmetryRows(7, equal, rows), 7);
    EXPECT_EQ(rows[6], 6);
    EXPECT_EQ(MP_SR_PatchSymmetryRows(0, distinct, rows), 0);
    EXPECT_EQ(MP_SR_PatchSymmetryRows(25, distinct, rows), 0);

    // Four different values: all 24 rows, 24 different keys.
    ASSERT_EQ(MP_SR_PatchSymmetryRows(24, distinct, rows), 24);
    std::set<uint32_t> keys;
    for (int r = 0; r < 24; ++r) {
        const uint8_t* p = SRPatchPermutation[rows[r]];
        const uint32_t pm[4] = {distinct[p[0]], distinct[p[1]], distinct[p[2]], distinct[p[3]]};
        keys.insert(MP_SR_PatchKey(pm, 5));
    }
    EXPECT_EQ(keys.size(), 24u);
}

TEST(PatchKeys, ClassValueByMeanOrByMinMax)
{
    std::vector<uint16_t> table(65536);
    for (size_t i = 0; i < table.size(); ++i) table[i] = uint16_t(65535 - i);
    EXPECT_EQ(MP_SR_PatchClassValue(table.data(), 0, 100, 200, 1000, 0), 65535u - 325u);
    EXPECT_EQ(MP_SR_PatchClassValue(table.data(), 0, 100, 200, 1001, 1), 65535u - 500u);
    EXPECT_EQ(MP_SR_PatchClass(3), 0);
    EXPECT_EQ(MP_SR_PatchClass(65532), 16383);
}

// One block origin (0, 0): a 3 x 2 low picture and a 6 x 4 high picture,
// all three channels equal (one candidate per block).
class PatchRows : public PatchDbFixture {
protected:
    std::vector<uint16_t> low = std::vector<uint16_t>(3 * 2 * 3);
    std::vector<uint16_t> high = std::vector<uint16_t>(6 * 4 * 3);
    uint32_t step[1] = {0};
    SRPatchListJob job{};

    void setBlock(std::array<uint16_t, 4> l, std::array<uint16_t, 4> h)
    {
        const int lowAt[4] = {0, 1, 3, 4};    // (0,0) (1,0) (0,1) (1,1) in rows of 3
        const int highAt[4] = {0, 1, 6, 7};   // (0,0) (1,0) (0,1) (1,1) in rows of 6
        for (int j = 0; j < 4; ++j)
            for (int c = 0; c < 3; ++c) {
                low[size_t(lowAt[j] * 3 + c)] = l[size_t(j)];
                high[size_t(highAt[j] * 3 + c)] = h[size_t(j)];
            }
    }
    void prepare(int32_t symmetry)
    {
        job = SRPatchListJob{high.data(), 6, low.data(), 3, step, 1, symmetry, 1,
                             PatchKey, PatchQuota, PatchData, PatchCount, PatchClassValue, nullptr};
    }
    void create()
    {
        TaskFuncParams p{};
        MP_SetRows(p, 0, 1);
        MP_SetPtr(p, 6, &job);
        MP_SR_CreatePatchlistRows(p);
    }
    void add()
    {
        TaskFuncParams p{};
        MP_SetRows(p, 0, 1);
        MP_SetPtr(p, 6, &job);
        MP_SR_AddToPatchlistRows(p);
    }
    static uint32_t keyOf(std::array<uint16_t, 4> v)
    {
        const uint32_t m[4] = {v[0] & 0xF800u, v[1] & 0xF800u, v[2] & 0xF800u, v[3] & 0xF800u};
        return MP_SR_PatchKey(m, 5);
    }
};

TEST_F(PatchRows, CreateStoresTheFirstPatchAndSumsTheRest)
{
    const std::array<uint16_t, 4> l = {4000, 20000, 36000, 60000};
    setBlock(l, {0x1234, 0x5678, 0x9ABC, 0xFF00});
    prepare(1);
    create();
    const uint32_t k = keyOf(l);
    ASSERT_EQ(PatchCount[k], 1);
    EXPECT_EQ(PatchKey[k].v[0], 4000);
    EXPECT_EQ(PatchKey[k].v[3], 60000);
    EXPECT_EQ(PatchData[k].v[0], 0x12);
    EXPECT_EQ(PatchData[k].v[3], 0xFF);
    EXPECT_EQ(PatchClassValue[k], uint32_t((4000 + 20000 + 36000 + 60000) / 4));

    create();
    EXPECT_EQ(PatchCount[k], 2);
    EXPECT_EQ(PatchData[k].v[1], 2 * 0x56);
    EXPECT_EQ(PatchData[k].v[3], 2 * 0xFF);

    // The count limit: SRavg 2 takes no third example.
    SRavg = 2;
    create();
    EXPECT_EQ(PatchCount[k], 2);
    EXPECT_EQ(PatchData[k].v[3], 2 * 0xFF);
}

TEST_F(PatchRows, CountLimitOneKeepsTheFirstPatch)
{
    SRavg = 1;
    const std::array<uint16_t, 4> l = {4000, 20000, 36000, 60000};
    setBlock(l, {0x1000, 0x2000, 0x3000, 0x4000});
    prepare(1);
    create();
    setBlock({4001, 20001, 36001, 60001}, {0x9000, 0x9000, 0x9000, 0x9000});  // same key
    create();
    const uint32_t k = keyOf(l);
    EXPECT_EQ(PatchCount[k], 1);
    EXPECT_EQ(PatchKey[k].v[0], 4000);
    EXPECT_EQ(PatchData[k].v[0], 0x10);
}

TEST_F(PatchRows, EqualMaskedValuesStoreSixOrientationsUnderOneKey)
{
    // All four values share their top five bits but still carry structure.
    const std::array<uint16_t, 4> l = {0x1000, 0x17FF, 0x1000, 0x17FF};
    setBlock(l, {0x0100, 0x0200, 0x0300, 0x0400});
    prepare(24);
    create();
    const uint32_t k = keyOf(l);
    EXPECT_EQ(PatchCount[k], 6);
    // Each position sums the data of the six orientations of rows 0..5.
    uint32_t expected[4] = {};
    const uint32_t d[4] = {1, 2, 3, 4};
    for (int r = 0; r < 6; ++r)
        for (int j = 0; j < 4; ++j) expected[j] += d[SRPatchPermutation[r][j]];
    for (int j = 0; j < 4; ++j) EXPECT_EQ(PatchData[k].v[j], expected[j]) << j;
}

TEST_F(PatchRows, DistinctMaskedValuesStoreTwentyFourKeys)
{
    setBlock({0x0800, 0x1000, 0x8000, 0xF000}, {0x0100, 0x0200, 0x0300, 0x0400});
    prepare(24);
    create();
    int32_t keys = 0, total = 0;
    for (int32_t k = 0; k < (1 << 20); ++k)
        if (PatchCount[k] > 0) {
            ++keys;
            total += PatchCount[k];
        }
    EXPECT_EQ(keys, 24);
    EXPECT_EQ(total, 24);
}

TEST_F(PatchRows, MetricTablesDecideKeysAndTheStructureTest)
{
    const std::array<uint16_t, 4> l = {4000, 20000, 36000, 60000};
    setBlock(l, {0x1000, 0x2000, 0x3000, 0x4000});
    // Table 1 equal to the identity: one key counted twice.
    std::copy(MetricTables[0], MetricTables[0] + SR_TABLE_ENTRIES, MetricTables[1]);
    SRpm = 2;
    prepare(1);
    create();
    EXPECT_EQ(PatchCount[keyOf(l)], 2);

    // Table 1 flattens values to 1/64: the mapped block is smooth and is not
    // stored for that table, though its plain values passed the test.
    std::memset(PatchCount, 0, sizeof(int32_t) << 20);
    for (int32_t i = 0; i < SR_TABLE_ENTRIES; ++i) MetricTables[1][i] = uint16_t(i / 64);
    create();
    int32_t total = 0;
    for (int32_t k = 0; k < (1 << 20); ++k) total += PatchCount[k];
    EXPECT_EQ(total, 1);
    EXPECT_EQ(PatchCount[keyOf(l)], 1);
    std::copy(MetricTables[0], MetricTables[0] + SR_TABLE_ENTRIES, MetricTables[1]);
}

TEST_F(PatchRows, OtherPrecisionsStoreNothing)
{
    setBlock({4000, 20000, 36000, 60000}, {0x1000, 0x2000, 0x3000, 0x4000});
    prepare(1);
    SRpr = 0xFF00;
    create();
    SRpr = 0xFC00;  // 24-bit keys do not fit memory sized for 20-bit ones
    create();
    SRpr = 0xF800;
    SRpm = 0;
    create();
    int32_t total = 0;
    for (int32_t k = 0; k < (1 << 20); ++k) total += PatchCount[k];
    EXPECT_EQ(total, 0);
}

TEST_F(PatchRows, AddFollowsTheQuotaInsteadOfTheCountLimit)
{
    const std::array<uint16_t, 4> l = {4000, 20000, 36000, 60000};
    setBlock(l, {0x1000, 0x2000, 0x3000, 0x4000});
    const uint32_t k = keyOf(l);
    prepare(1);
    PatchQuota[k] = 0;
    add();
    EXPECT_EQ(PatchCount[k], 0);

    SRavg = 1;  // not tested by the add rule
    PatchQuota[k] = 2;
    for (int i = 0; i < 3; ++i) add();
    EXPECT_EQ(PatchCount[k], 2);
    EXPECT_EQ(PatchQuota[k], 0);
    EXPECT_EQ(PatchData[k].v[3], 2 * 0x40);
    EXPECT_EQ(PatchKey[k].v[1], 20000);
}

TEST_F(PatchRows, MergeTakesTheFirstHoldingSlotAndSumsTheRest)
{
    ASSERT_GE(ThreadedPatchMemory.slotCount, 3);
    PatchThreads = 3;
    SRThreadedPatchMemory& m = ThreadedPatchMemory;
    MP_SR_MT_ClearThreadedPatchMemory();
    const int32_t k = 777;
    // Slot 0 has stale fields at k but no count.
    m.PatchKey[0][k] = {{9, 9, 9, 9}};
    m.PatchData[0][k] = {{500, 500, 500, 500}};
    m.PatchKey[1][k] = {{1, 2, 3, 4}};
    m.PatchClassValue[1][k] = 1234;
    m.PatchData[1][k] = {{10, 20, 30, 40}};
    m.PatchCount[1][k] = 2;
    m.PatchKey[2][k] = {{5, 6, 7, 8}};
    m.PatchClassValue[2][k] = 999;
    m.PatchData[2][k] = {{65530, 1, 2, 3}};
    m.PatchCount[2][k] = 3;
    PatchCount[k] = 0;
    PatchCount[k + 1] = 0;

    TaskFuncParams p{};
    MP_SetRows(p, k, k + 2);
    MP_SR_MergeThreadedPatchlistsRange(p);
    EXPECT_EQ(PatchCount[k], 5);
    EXPECT_EQ(PatchKey[k].v[0], 1);
    EXPECT_EQ(PatchClassValue[k], 1234u);
    EXPECT_EQ(PatchData[k].v[0], uint16_t(65540));  // 16-bit sums wrap
    EXPECT_EQ(PatchData[k].v[3], 43);
    EXPECT_EQ(PatchCount[k + 1], 0);  // empty in every slot: untouched
}

}  // namespace

namespace {

TEST_F(PatchDbFixture, ResamplingMakesBlockMeansOnlyWithAResultImage)
{
    std::vector<uint16_t> src(4 * 4 * 3);
    for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t(i * 1000);
    // The reduction's boxes are centred on the even source pixels: columns
    // and rows 2x - 1 .. 2x, cut at the border.
    auto mean = [&](int x, int y, int c) {
        uint32_t s = 0, n = 0;
        for (int sy = std::max(2 * y - 1, 0); sy <= 2 * y; ++sy)
            for (int sx = std::max(2 * x - 1, 0); sx <= 2 * x; ++sx, ++n) s += src[size_t((sy * 4 + sx) * 3 + c)];
        return uint16_t(s / n);
    };

    // Without a result image only the buffers are prepared.
    MP_SR_CreateScaledBase(4, 4, 2, 2, src.data());
    ASSERT_NE(ScaledBase.level[0], nullptr);
    EXPECT_EQ(ScaledBase.capacity, 2u * 2u * 6u);
    std::fill(ScaledBase.level[0], ScaledBase.level[0] + 12, uint16_t(7));
    MP_SR_CreateScaledBase(4, 4, 2, 2, src.data());
    EXPECT_EQ(ScaledBase.level[0][0], 7);

    ASSERT_EQ(MP_SR_ClearImageMemory(4, 4, 0), 1);
    MP_SR_CreateScaledBase(4, 4, 2, 2, src.data());
    MP_SR_CreateScaledTrainImage(3, 4, 4, 2, 2, src.data());
    for (int k = 0; k < 3; ++k) ASSERT_NE(TrainImage[k][3], nullptr);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            for (int c = 0; c < 3; ++c) {
                EXPECT_EQ(ScaledBase.level[0][(y * 2 + x) * 3 + c], mean(x, y, c));
                EXPECT_EQ(TrainImage[0][3][(y * 2 + x) * 3 + c], mean(x, y, c));
            }
}

}  // namespace

}  // namespace patchdb_test
