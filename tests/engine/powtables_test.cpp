#include <gtest/gtest.h>

#include <cmath>

#include "engine/mp_powtables.h"
#include "engine/mp_values.h"

namespace powtables_test {

namespace {

class PowTables : public ::testing::Test {
protected:
    void SetUp() override { MP_InitValues(8); }
    void TearDown() override { MP_UI_SetAbort(0); }
};

TEST_F(PowTables, EdgeProtection)
{
    MP_MT_CalcInvPowLUT(2.0f, 1.0f);
    EXPECT_EQ(MP_EdgeProtectLUT[0], 1.0f);
    EXPECT_NEAR(MP_EdgeProtectLUT[65535], 0.0f, 1e-6);
    EXPECT_NEAR(MP_EdgeProtectLUT[32768], 1.0 - std::pow(32768.0 / 65535.0, 2.0), 1e-6);
    // Not clamped: a multiplier above 1 goes below 0.
    MP_MT_CalcInvPowLUT(1.0f, 3.0f);
    EXPECT_NEAR(MP_EdgeProtectLUT[65535], -2.0f, 1e-5);
    for (int i : {1, 1000, 40000, 65534})
        EXPECT_NEAR(MP_EdgeProtectLUT[i], 1.0 - i / 65535.0 * 3.0, 1e-5) << i;
}

TEST_F(PowTables, SameArgumentsBuildNothing)
{
    MP_MT_CalcInvPowLUT(1.5f, 0.5f);
    MP_EdgeProtectLUT[123] = 42.0f;
    MP_MT_CalcInvPowLUT(1.5f, 0.5f);
    EXPECT_EQ(MP_EdgeProtectLUT[123], 42.0f);
    MP_MT_CalcInvPowLUT(1.5f, 0.6f);
    EXPECT_NE(MP_EdgeProtectLUT[123], 42.0f);

    MP_MT_CalcPowLUT(0.3f);
    MP_TonePowLUT[77] = -1.0f;
    MP_MT_CalcPowLUT(0.3f);
    EXPECT_EQ(MP_TonePowLUT[77], -1.0f);
    MP_MT_CalcPowLUT(0.31f);
    EXPECT_GT(MP_TonePowLUT[77], 0.0f);
}

TEST_F(PowTables, SmallMultiplierBuildsNothingButIsRemembered)
{
    MP_MT_CalcInvPowLUT(2.0f, 1.0f);
    MP_EdgeProtectLUT[5] = 9.0f;
    MP_MT_CalcInvPowLUT(2.0f, 0.0005f);
    EXPECT_EQ(MP_EdgeProtectLUT[5], 9.0f);
    MP_MT_CalcInvPowLUT(2.0f, 0.0005f);
    EXPECT_EQ(MP_EdgeProtectLUT[5], 9.0f);
    // Back to the first pair: it differs from the remembered one, so it builds.
    MP_MT_CalcInvPowLUT(2.0f, 1.0f);
    EXPECT_NE(MP_EdgeProtectLUT[5], 9.0f);
}

TEST_F(PowTables, AbortedBuildIsRedone)
{
    MP_UI_SetAbort(1);
    MP_MT_CalcPowLUT(0.77f);
    MP_UI_SetAbort(0);
    MP_TonePowLUT[65535] = 5.0f;
    MP_MT_CalcPowLUT(0.77f);
    EXPECT_FLOAT_EQ(MP_TonePowLUT[65535], 1.0f);
}

TEST_F(PowTables, TonePower)
{
    MP_MT_CalcPowLUT(0.0f);
    EXPECT_EQ(MP_TonePowLUT[0], 0.0f);
    EXPECT_FLOAT_EQ(MP_TonePowLUT[65535], 1.0f);
    EXPECT_NEAR(MP_TonePowLUT[32768], std::pow(32768.0 / 65535.0, 1.001), 1e-6);
    MP_MT_CalcPowLUT(1.0f);
    EXPECT_NEAR(MP_TonePowLUT[16384], std::pow(16384.0 / 65535.0, 2.0), 1e-6);
}

TEST_F(PowTables, SignedPowerCurve)
{
    struct Case {
        float a;
        int index;
        int value;
    };
    const Case cases[] = {
        {0.5f, 32768, 0},       {0.5f, 0, -32767},      {0.5f, 49152, 16383},
        {0.5f, 65535, 32766},   {0.25f, 0, -16383},     {0.25f, 32768, 0},
        {1.0f, 49152, 32767},   {1.0f, 40960, 16383},   {1.0f, 0, -32767},
    };
    for (const Case& c : cases) {
        MP_MT_CalcSignedPowLUT(c.a);
        EXPECT_EQ(MP_WeightCorrectionLUT[c.index], c.value) << c.a << " @" << c.index;
    }
    // g = 0.5: |t|^0.75 * sign * 0.5 * 32767, odd around the centre.
    MP_MT_CalcSignedPowLUT(0.25f);
    const double t = (49152 - 32768) / 32768.0;
    EXPECT_EQ(MP_WeightCorrectionLUT[49152], int(std::pow(t, 0.75) * 0.5 * 32767));
    EXPECT_EQ(MP_WeightCorrectionLUT[16384], -MP_WeightCorrectionLUT[49152]);
}

TEST_F(PowTables, OneThreadSameAsMany)
{
    MP_InitValues(1);
    MP_MT_CalcSignedPowLUT(0.3f);
    std::vector<int16_t> one(MP_WeightCorrectionLUT, MP_WeightCorrectionLUT + MP_POWTABLE_SIZE);
    MP_InitValues(64);
    MP_MT_CalcSignedPowLUT(0.3f);
    EXPECT_TRUE(std::equal(one.begin(), one.end(), MP_WeightCorrectionLUT));
}

}  // namespace

}  // namespace powtables_test
