#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/mp_params.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_state.h"
#include "engine/superres/sr_tables.h"

namespace tables_test {

namespace {

class SRTables : public ::testing::Test {
protected:
    void SetUp() override { MP_InitValues(4); }
    void TearDown() override
    {
        MP_UI_SetAbort(0);
        MP_UI_SetLogOutput(0);
        SRpm = 1;
        SRpmal = 0;
        SRmet1 = 2.0f;
        SRmet2 = 1.5f;
        MP_InitValues(4);
    }
};

bool isIdentity(const uint16_t* table)
{
    for (int32_t i = 0; i < SR_TABLE_ENTRIES; ++i)
        if (table[i] != i) return false;
    return true;
}

bool allEqual(const uint16_t* table, uint16_t value)
{
    return std::all_of(table, table + SR_TABLE_ENTRIES, [&](uint16_t v) { return v == value; });
}

TEST_F(SRTables, MultiExponentCosts)
{
    MP_SR_CreateMultiExponentTable(2.0f, 0);
    const uint32_t* t = MultiExponentTables[0];
    EXPECT_EQ(t[0], 16777216u);          // d = -256
    EXPECT_EQ(t[256], 0u);               // d = 0
    EXPECT_EQ(t[256 - 128], 4194304u);   // d = -128
    EXPECT_EQ(t[256 + 128], 4194304u);   // d = 128
    EXPECT_EQ(t[256 + 255], 16646400u);  // (255/256)^2 x 2^24
    for (int32_t d = 1; d < 256; ++d) {
        EXPECT_EQ(t[256 - d], t[256 + d]) << d;
        EXPECT_GT(t[256 + d], t[256 + d - 1]) << d;
    }

    MP_SR_CreateMultiExponentTable(0.5f, 1);
    EXPECT_EQ(MultiExponentTables[1][256 + 64], 8388608u);  // sqrt(1/4) x 2^24

    // Indices outside the 16 tables are ignored.
    MP_SR_CreateMultiExponentTable(2.0f, 16);
    MP_SR_CreateMultiExponentTable(2.0f, -1);
}

TEST_F(SRTables, MultiExponentRangeFollowsThePreset)
{
    struct Case {
        float met2;
        int32_t multiexp;
        std::vector<float> exponents;
    };
    const Case cases[] = {
        {1.5f, 0, {2.0f}},
        {0.5f, 1, {2.0f, 0.5f}},
        {1.5f, 2, {2.0f, 2.0f - 0.5f / 3.0f, 2.0f - 1.0f / 3.0f, 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiexp);
        for (auto& table : MultiExponentTables) std::fill(std::begin(table), std::end(table), 7u);
        SRmet1 = 2.0f;
        SRmet2 = c.met2;
        MP_SR_BuildLookupTables(c.multiexp);
        const size_t n = c.exponents.size();
        for (size_t i = 0; i < n; ++i) {
            MP_SR_CreateMultiExponentTable(c.exponents[i], 15);
            // Float exponents of the interpolation may differ in the last bit.
            for (int32_t e = 0; e < SR_MULTI_EXPONENT_ENTRIES; ++e)
                ASSERT_NEAR(double(MultiExponentTables[i][e]), double(MultiExponentTables[15][e]), 2.0)
                    << i << " " << e;
        }
        EXPECT_EQ(MultiExponentTables[n][0], 7u);  // tables above 2^multiexp untouched
    }
}

TEST_F(SRTables, MetricAndPatchMethodTablesFollowTheirCounts)
{
    for (auto& t : MetricTables) std::fill(std::begin(t), std::end(t), uint16_t(7));
    for (auto& t : PatchMethodTables) std::fill(std::begin(t), std::end(t), uint16_t(7));

    SRpm = 1;
    SRpmal = 0;
    MP_SR_BuildLookupTables(0);
    EXPECT_TRUE(isIdentity(MetricTables[0]));
    EXPECT_TRUE(isIdentity(PatchMethodTables[0]));
    EXPECT_TRUE(allEqual(MetricTables[1], 7));
    EXPECT_TRUE(allEqual(PatchMethodTables[1], 7));

    SRpm = 4;
    SRpmal = 2;
    MP_SR_BuildLookupTables(0);
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(allEqual(MetricTables[k], 7)) << k;
    EXPECT_TRUE(allEqual(MetricTables[4], 7));
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(allEqual(PatchMethodTables[k], 7)) << k;
    EXPECT_TRUE(allEqual(PatchMethodTables[4], 7));

    SRpm = 17;
    SRpmal = 3;
    MP_SR_BuildLookupTables(0);
    std::vector<uint16_t> expect(SR_TABLE_ENTRIES);
    // Metric curve 12 and patch-method curve 3 against the spline itself.
    MP_calcSplineLUT16(0, SR_TABLE_ENTRIES, expect.data(), 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0, 0.07f, 0.48f, 0.52f, 0.93f,
                       1);
    EXPECT_EQ(std::memcmp(expect.data(), MetricTables[12], sizeof MetricTables[12]), 0);
    MP_calcSplineLUT16(0, SR_TABLE_ENTRIES, expect.data(), 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0, 0.52f, 0.76f, 0.88f, 0.94f,
                       1);
    EXPECT_EQ(std::memcmp(expect.data(), PatchMethodTables[3], sizeof PatchMethodTables[3]), 0);
    // The spline's end knots sit just outside 0..1, so the curves span the
    // range without reaching 0 and 65535 exactly; they pass the mid knots.
    for (int k = 1; k < SR_METRIC_TABLES; ++k) {
        const uint16_t* t = MetricTables[k];
        EXPECT_LT(t[0], 1000) << k;
        EXPECT_GT(t[65535], 64500) << k;
        EXPECT_LT(t[13107], t[26214]) << k;
        EXPECT_LT(t[26214], t[39321]) << k;
        EXPECT_LT(t[39321], t[52428]) << k;
    }
    EXPECT_NEAR(MetricTables[16][52428], 0.88125 * 65535, 2.0);
    for (int k = 1; k < SR_PATCH_METHOD_TABLES; ++k) EXPECT_FALSE(allEqual(PatchMethodTables[k], 7)) << k;
    // Curve 3 lifts the shadows: 0.2 -> 0.52.
    EXPECT_NEAR(PatchMethodTables[3][13107], 0.52 * 65535, 2.0);
}

TEST_F(SRTables, MetricTableRangeIsThreadIndependent)
{
    std::vector<uint16_t> one(SR_TABLE_ENTRIES, 1), many(SR_TABLE_ENTRIES, 1);
    MP_InitValues(1);
    MP_SR_MT_CreateMetricTable(1000, 5001, one.data(), 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0, 0.14f, 0.36f, 0.64f, 0.86f, 1);
    MP_InitValues(8);
    MP_SR_MT_CreateMetricTable(1000, 5001, many.data(), 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0, 0.14f, 0.36f, 0.64f, 0.86f,
                               1);
    EXPECT_EQ(one, many);
    EXPECT_EQ(one[999], 1);
    EXPECT_EQ(one[5001], 1);
    EXPECT_NE(one[1000], 1);
    EXPECT_NE(one[5000], 1);
    MP_SR_MT_CreateMetricTable(0, 10, nullptr, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0, 0.14f, 0.36f, 0.64f, 0.86f, 1);
}

TEST_F(SRTables, MetricPowerTable)
{
    MP_SR_CreateMetricPowerTable(1.0f, 16);
    EXPECT_TRUE(isIdentity(MetricTables[16]));
    MP_SR_CreateMetricPowerTable(2.0f, 16);
    EXPECT_EQ(MetricTables[16][65535], 65535);
    EXPECT_EQ(MetricTables[16][32768], uint16_t(int32_t(std::pow(32768.0f / 65535.0f, 2.0f) * 65535.0f)));
    MP_SR_CreateMetricPowerTable(2.0f, 17);  // no such table
}

TEST_F(SRTables, GammaTableIsBuiltOncePerGamma)
{
    MP_SR_MT_CreateGammaTable(1.0f, 3);
    EXPECT_TRUE(isIdentity(GammaTables[3]));
    EXPECT_EQ(GammaTableKey[3], 1.0f);

    // Same gamma: the table is taken as it stands.
    GammaTables[3][100] = 7;
    MP_SR_MT_CreateGammaTable(1.0f, 3);
    EXPECT_EQ(GammaTables[3][100], 7);

    MP_SR_MT_CreateGammaTable(2.2f, 3);
    EXPECT_EQ(GammaTables[3][65535], 65535);
    EXPECT_EQ(GammaTables[3][32768], uint16_t(int32_t(std::pow(32768.0f / 65535.0f, 2.2f) * 65535.0f)));
    EXPECT_TRUE(std::is_sorted(GammaTables[3], GammaTables[3] + SR_TABLE_ENTRIES));

    // An aborted build does not count as built.
    MP_UI_SetAbort(1);
    MP_SR_MT_CreateGammaTable(1.0f, 4);
    MP_UI_SetAbort(0);
    MP_SR_MT_CreateGammaTable(1.0f, 4);
    EXPECT_TRUE(isIdentity(GammaTables[4]));

    MP_SR_MT_CreateGammaTable(1.0f, 257);  // no such table
}

TEST_F(SRTables, GammaImageMapsEverySampleWithAnyThreadCount)
{
    MP_SR_MT_CreateGammaTable(0.5f, 9);
    const int32_t w = 37, h = 23;
    std::vector<uint16_t> source(size_t(w) * h * 3);
    for (size_t i = 0; i < source.size(); ++i) source[i] = uint16_t(i * 2654435761u >> 7);
    for (int threads : {1, 8, 40}) {
        MP_InitValues(threads);
        std::vector<uint16_t> image = source;
        MP_SR_MT_GammaImage(image.data(), w, h, 9);
        for (size_t i = 0; i < image.size(); ++i) ASSERT_EQ(image[i], GammaTables[9][source[i]]) << threads << " " << i;
    }

    std::vector<uint16_t> image = source;
    MP_UI_SetAbort(1);
    MP_SR_MT_GammaImage(image.data(), w, h, 9);
    MP_UI_SetAbort(0);
    EXPECT_EQ(image, source);
    MP_SR_MT_GammaImage(nullptr, w, h, 9);

    MP_UI_SetLogOutput(1);
    testing::internal::CaptureStdout();
    MP_InitValues(16);
    MP_SR_MT_GammaImage(image.data(), w, h, 9);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find(" ms Gamma Image (Idx: 9) (Thr: 8) \r\n"), std::string::npos) << log;
}

TEST_F(SRTables, PatchSteppingTable)
{
    std::vector<uint32_t> table(1000, 0xDEADu);
    EXPECT_EQ(CreatePatchSteppingTable(table.data(), 100, 100, 0.5f), 99);
    for (uint32_t i = 0; i < 99; ++i) EXPECT_EQ(table[i], i);
    EXPECT_EQ(table[99], 0xDEADu);

    std::fill(table.begin(), table.end(), 0xDEADu);
    ASSERT_EQ(CreatePatchSteppingTable(table.data(), 100, 1000, 0.5f), 550);
    EXPECT_EQ(table[0], 0u);
    EXPECT_EQ(table[549], 998u);
    EXPECT_TRUE(std::is_sorted(table.begin(), table.begin() + 550));
    EXPECT_EQ(std::adjacent_find(table.begin(), table.begin() + 550), table.begin() + 550);
    EXPECT_EQ(table[550], 0xDEADu);

    struct Case {
        int32_t keep, count;
        float fraction;
        int32_t m;
    };
    for (const Case& c : {Case{100, 1000, 1.0f, 999}, Case{100, 1000, 0.0f, 100}, Case{0, 10, 0.0f, 1},
                          Case{100, 2, 0.5f, 1}, Case{100, 1, 0.5f, 0}, Case{100, 0, 0.5f, 0}, Case{0, 0, 0.5f, 0},
                          Case{100, -5, 0.5f, 0}}) {
        std::fill(table.begin(), table.end(), 0xDEADu);
        const int32_t m = CreatePatchSteppingTable(table.data(), c.keep, c.count, c.fraction);
        EXPECT_EQ(m, c.m) << c.keep << " " << c.count << " " << c.fraction;
        for (int32_t i = 0; i < m; ++i) EXPECT_LT(table[size_t(i)], uint32_t(c.count - 1 > 0 ? c.count - 1 : 1));
        EXPECT_EQ(table[size_t(std::max(m, 0))], 0xDEADu);
    }
    EXPECT_EQ(CreatePatchSteppingTable(nullptr, 100, 1000, 0.5f), 1);
}

}  // namespace

}  // namespace tables_test
