// The film-type sequence with a recording executor.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/chain/mp_postprocessing.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/chain/chain_test_util.h"

namespace filmtype_test {

using namespace chaintest;

namespace {

enum {
    kGradation, kBrightness, kContrast, kDenoiseSharp, kSaturation, kTemperature, kGrainStrength,
    kGrainSize, kPalRed, kPalOra, kPalYel, kPalGrn, kPalCya, kPalBlu, kPalPur, kPalMag, kInfrared,
    kColorizeI, kColorizeR, kColorizeG, kColorizeB, kAura, kVignette, kBlackpoint, kWhitepoint,
};

// A record whose values change nothing at full strength.
std::vector<float> neutralRecord()
{
    std::vector<float> r(PP_FILMTYPE_VALUES, 0.0f);
    r[kBrightness] = r[kContrast] = r[kSaturation] = 0.5f;
    r[kTemperature] = 0.36f;
    for (int x = kPalRed; x <= kPalMag; ++x) r[x] = 0.5f;
    r[kWhitepoint] = 1.0f;
    return r;
}

class FilmType : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        pixels = testutil::MakeRGB48(kW, kH, 7);
    }
    int32_t run(const std::vector<float>& record, float strength, float graining)
    {
        host.filmTable[3] = record;
        host.filmType = 3;
        host.filmStrength = strength;
        host.filmGraining = graining;
        rec.calls.clear();
        pp.ReadFilmtypeSettings();
        return pp.ProcessFilmtype(kW, kH, false, pixels.data(), kW, kH);
    }

    static constexpr int kW = 24;
    static constexpr int kH = 16;
    std::vector<uint16_t> pixels;
    TestHost host;
    Recorder rec;
    CPostProcessing pp;
};

TEST_F(FilmType, ZeroStrengthRunsOnlyGrainAndBlackPoint)
{
    std::vector<float> r(PP_FILMTYPE_VALUES, 0.8f);
    r[kDenoiseSharp] = -0.7f;
    r[kBlackpoint] = 0.02f;
    r[kGrainSize] = 0.4f;
    ASSERT_EQ(run(r, 0.0f, 0.3f), MP_SUCCESS);
    ASSERT_EQ(rec.names(), (std::vector<std::string>{"MP_calcPixelAddGrain", "MP_calcPixelmanualbwpoint"}));
    const Call& grain = rec.calls[0];
    EXPECT_EQ(Row(grain, 0), 0.3f);
    EXPECT_EQ(Row(grain, 1), 0.4f);
    EXPECT_EQ(Row(grain, 2, 3), 0.8f);
    EXPECT_EQ(Row(grain, 2, 11), 0.31f);
    EXPECT_EQ(Row(grain, 3, 0), 0.0f);
    EXPECT_EQ(Row(grain, 3, 1), 100.0f);
    const Call& bw = rec.calls[1];
    EXPECT_EQ(Row(bw, 0), 0.02f);
    EXPECT_EQ(Row(bw, 1), 0.8f);
    EXPECT_EQ(Row(bw, 2, 1), 100.0f);
    for (const Call& c : rec.calls) {
        EXPECT_TRUE(c.upload);
        EXPECT_TRUE(c.readBack);
        EXPECT_EQ(c.step, -1);
        EXPECT_EQ(c.scale, 0.0f);
    }
}

TEST_F(FilmType, NeutralValuesRunNothingAndEachValueItsKernel)
{
    EXPECT_EQ(run(neutralRecord(), 1.0f, 0.0f), MP_SUCCESS);
    EXPECT_TRUE(rec.calls.empty());

    // Film type 0: nothing, whatever the table says.
    host.filmTable[0] = std::vector<float>(PP_FILMTYPE_VALUES, 0.9f);
    host.filmType = 0;
    pp.ReadFilmtypeSettings();
    EXPECT_EQ(pp.ProcessFilmtype(kW, kH, false, pixels.data(), kW, kH), MP_SUCCESS);
    EXPECT_TRUE(rec.calls.empty());

    struct Case {
        int value;
        float v;
        const char* kernel;  // null: nothing runs
    };
    const Case cases[] = {
        {kDenoiseSharp, -0.4f, "MP_calcPixelDeNoiseAverage"},
        {kDenoiseSharp, 0.3f, "MP_calcPixelSharpen"},
        {kInfrared, 0.005f, nullptr},  // strictly above 0.005
        {kInfrared, 0.5f, "MP_calcPixelHueExpose"},
        {kColorizeI, 0.5f, "MP_calcPixelColorMix"},
        {kVignette, 0.4f, "MP_calcPixelVignette"},
        {kGradation, 0.1f, "MP_calcPixelGradationLagrange"},
        {kContrast, 0.6f, "MP_calcPixelBasicTools"},
        {kSaturation, 0.7f, "MP_calcPixelColorIntensity"},
        {kTemperature, 0.5f, "MP_calcPixelColorTemperature"},
        {kAura, 0.4f, "MP_calcPixelGaussAura"},
        {kWhitepoint, 0.9f, "MP_calcPixelmanualbwpoint"},
        {kPalCya, 0.2f, "MP_calcPixelColorPalette"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::vector<float> r = neutralRecord();
        r[c.value] = c.v;
        ASSERT_EQ(run(r, 1.0f, 0.0f), MP_SUCCESS);
        if (!c.kernel) {
            EXPECT_TRUE(rec.calls.empty());
            continue;
        }
        ASSERT_EQ(rec.calls.size(), 1u);
        EXPECT_EQ(rec.calls[0].name, c.kernel);
    }

    std::vector<float> r = neutralRecord();
    r[kDenoiseSharp] = -0.4f;
    ASSERT_EQ(run(r, 1.0f, 0.0f), MP_SUCCESS);
    EXPECT_EQ(Row(rec.calls[0], 0), 0.4f);
}

TEST_F(FilmType, PaletteValuesAreCurvedAndNotLimited)
{
    std::vector<float> r = neutralRecord();
    r[kPalRed] = 0.2f;
    r[kPalMag] = 0.9f;
    ASSERT_EQ(run(r, 1.0f, 0.0f), MP_SUCCESS);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_NEAR(Row(rec.calls[0], 0), 0.0946f, 1e-4f);
    EXPECT_NEAR(Row(rec.calls[0], 7), 1.0030f, 1e-4f);
    EXPECT_EQ(Row(rec.calls[0], 1), 0.5f);
    EXPECT_EQ(Row(rec.calls[0], 8, 1), 100.0f);
}

TEST_F(FilmType, IndexOutsideTheTableIsRefused)
{
    host.filmType = 9;
    pp.ReadFilmtypeSettings();
    EXPECT_EQ(pp.ProcessFilmtype(kW, kH, false, pixels.data(), kW, kH), MP_INVALIDPARAMETER);
    EXPECT_TRUE(rec.calls.empty());

    // Without the dock the stored film type applies.
    host.dock = false;
    host.filmTable[4] = neutralRecord();
    host.filmTable[4][kGradation] = 0.2f;
    pp.setFilmType(4);
    pp.ReadFilmtypeSettings();
    EXPECT_EQ(pp.getFilmType(), 4);
}

TEST_F(FilmType, RunsBeforeOrAfterTheStack)
{
    std::vector<float> r(PP_FILMTYPE_VALUES, 0.0f);
    r[kBlackpoint] = 0.02f;
    host.filmTable[3] = r;
    host.filmType = 3;
    ASSERT_EQ(CPostProcessing::SetImage(pixels.data(), kW, kH, kW, kH, false), MP_SUCCESS);
    pp.Operators() = {MakeOperator("MP_calcPixelHDSharpen", {0.5f, 0.5f})};

    MP_UI_SetFilmTypPrePost(0);
    ASSERT_EQ(pp.Process(kW, kH, false), MP_SUCCESS);
    EXPECT_EQ(rec.names(), (std::vector<std::string>{"MP_calcPixelmanualbwpoint", "MP_calcPixelHDSharpen"}));

    rec.calls.clear();
    MP_UI_SetFilmTypPrePost(1);
    ASSERT_EQ(pp.Process(kW, kH, false), MP_SUCCESS);
    EXPECT_EQ(rec.names(), (std::vector<std::string>{"MP_calcPixelHDSharpen", "MP_calcPixelmanualbwpoint"}));

    // A film type the table does not hold stops the run.
    rec.calls.clear();
    MP_UI_SetFilmTypPrePost(0);
    host.filmType = 8;
    EXPECT_EQ(pp.Process(kW, kH, false), MP_INVALIDPARAMETER);
    EXPECT_TRUE(rec.calls.empty());
    CPostProcessing::FreeImages();
}

}  // namespace

}  // namespace filmtype_test
