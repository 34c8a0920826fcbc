// Synthetic exposures and the RAW import pre-pass: their neutral settings,
// the fixed points of their curves, panorama wrapping, and every key of the
// unit giving the same bytes in place and apart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/kernels/mp_exposure_synth.h"
#include "engine/kernels/mp_prepass.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"

namespace exposure_prepass_test {

namespace {

class ExposurePrePass : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        MP_UI_SetPanoramaMode(0);
        MP_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
    static Params make()
    {
        Params p{};
        MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
        return p;
    }
    // Pre-pass settings that change nothing but the colour-space round trip.
    static Params neutralPrePass()
    {
        Params p = make();
        p.p[0][0] = -1.0f;
        p.p[1][0] = 0.0f;
        for (int c = 0; c < 3; ++c) p.p[2][c] = 0.8f;
        const double m1[9] = {0.4360747, 0.3850649, 0.1430804, 0.2225045, 0.7168786,
                              0.0606169, 0.0139322, 0.0971045, 0.7141733};
        // M2 = M1^-1 by the adjugate.
        const double a = m1[0], b = m1[1], c = m1[2], d = m1[3], e = m1[4], f = m1[5], g = m1[6], h = m1[7],
                     i = m1[8];
        const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
        const double inv[9] = {(e * i - f * h), -(b * i - c * h), (b * f - c * e),
                               -(d * i - f * g), (a * i - c * g), -(a * f - c * d),
                               (d * h - e * g), -(a * h - b * g), (a * e - b * d)};
        for (int k = 0; k < 9; ++k) {
            p.p[3][k] = float(m1[k]);
            p.p[4][k] = float(inv[k] / det);
        }
        return p;
    }
    static std::vector<uint16_t> allValues()
    {
        std::vector<uint16_t> v(128 * 171 * 3);
        for (size_t i = 0; i < v.size(); ++i) v[i] = uint16_t(i % 65536);
        return v;
    }
};

TEST_F(ExposurePrePass, NeutralExposuresDropOnly512ValuesByOne)
{
    struct Case {
        const char* name;
        float u, v;
    };
    const Case cases[] = {{"synthetic s = 0.5", 0.5f, 0.0f}, {"re-expose u = v", 0.3f, 0.3f}};
    auto src = allValues();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Params p = make();
        p.p[0][0] = c.u;
        p.p[1][0] = c.v;
        std::vector<uint16_t> out(src.size());
        if (c.v == 0.0f) {
            ASSERT_EQ(MP_calcPixelSyntheticExposePicture(128, 171, src.data(), out.data(), 6, 6, &p), 0);
        } else {
            ASSERT_EQ(MP_calcPixelReExposePicture(128, 171, src.data(), out.data(), 6, 6, &p), 0);
        }
        int lowered = 0, first = -1;
        for (int i = 0; i < 65536; ++i) {
            ASSERT_TRUE(out[i] == i || out[i] == i - 1) << i;
            if (out[i] != i && first < 0) first = i;
            lowered += out[i] != i;
        }
        EXPECT_EQ(lowered, 512);
        EXPECT_EQ(first, 257);
    }
}

TEST_F(ExposurePrePass, ExposureCurvesKeepTheirEnds)
{
    std::vector<uint16_t> px = {65535, 65535, 65535, 0, 0, 0, 16384, 16384, 16384};
    std::vector<uint16_t> out(px.size());
    Params p = make();
    p.p[0][0] = 0.0f;  // darkest
    MP_calcPixelSyntheticExposePicture(3, 1, px.data(), out.data(), 6, 6, &p);
    EXPECT_EQ(out[0], 57343);
    EXPECT_EQ(out[3], 0);
    EXPECT_LT(out[6], 16384);
    p.p[0][0] = 1.0f;  // brightest
    MP_calcPixelSyntheticExposePicture(3, 1, px.data(), out.data(), 6, 6, &p);
    EXPECT_EQ(out[0], 65535);
    EXPECT_EQ(out[3], 32767);
    EXPECT_GT(out[6], 32767);

    // From 0.5 to 1: exponent 0.5^1.3; the ends stay, the middle brightens.
    p = make();
    p.p[0][0] = 0.5f;
    p.p[1][0] = 1.0f;
    MP_calcPixelReExposePicture(3, 1, px.data(), out.data(), 6, 6, &p);
    EXPECT_EQ(out[0], 65535);
    EXPECT_EQ(out[3], 0);
    EXPECT_NEAR(out[6], std::pow(16384.0 / 65535.0, std::pow(0.5, 1.3)) * 65535.0, 2);
    // Back from 1 to 0.5 comes home within the rounding of two tables.
    std::vector<uint16_t> back(px.size());
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.5f;
    MP_calcPixelReExposePicture(3, 1, out.data(), back.data(), 6, 6, &p);
    EXPECT_NEAR(back[6], 16384, 8);
}

TEST_F(ExposurePrePass, NeutralPrePassReproducesTheSource)
{
    const auto src = testutil::MakeRGB48(53, 31, 5);
    std::vector<uint16_t> out(src.size());
    Params p = neutralPrePass();
    ASSERT_EQ(MP_calcPixelCombinedPrePass(53, 31, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, &p), 0);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(out[i], src[i], 1) << i;
}

TEST_F(ExposurePrePass, PrePassStepsDoWhatTheirSettingsSay)
{
    // One row; a 1-pixel-high picture works with a one-row window.
    std::vector<uint16_t> grey = {30000, 30000, 30000, 10000, 10000, 10000, 40000, 20000, 20000};
    std::vector<uint16_t> out(grey.size());
    Params p = neutralPrePass();
    // Shadows: full desaturation pulls a dark colour to grey, a light one
    // (luminance 0.5 or more) is left.
    std::vector<uint16_t> colours = {8000, 2000, 2000, 60000, 40000, 30000};
    std::vector<uint16_t> res(colours.size());
    p.p[1][0] = 1.0f;
    MP_calcPixelCombinedPrePass(2, 1, colours.data(), res.data(), 6, 6, &p);
    EXPECT_LT(std::abs(int(res[0]) - int(res[1])), 6000 - 1000);
    EXPECT_NEAR(res[3], 60000, 2);
    EXPECT_NEAR(res[5], 30000, 2);
    // White values: the channel with the lowest white value gains.
    p = neutralPrePass();
    p.p[2][0] = 0.7f;
    p.p[2][1] = 0.8f;
    p.p[2][2] = 0.9f;
    MP_calcPixelCombinedPrePass(3, 1, grey.data(), out.data(), 6, 6, &p);
    EXPECT_NEAR(out[0], 30000 * 1.1, 3);
    EXPECT_NEAR(out[1], 30000, 3);
    EXPECT_NEAR(out[2], 30000 * 0.9, 3);
    // Smoothing: an even window leaves a pixel unchanged.
    std::vector<uint16_t> flat(5 * 4 * 3, 20000);
    std::vector<uint16_t> smooth(flat.size());
    p = neutralPrePass();
    p.p[0][0] = 0.5f;
    MP_calcPixelCombinedPrePass(5, 4, flat.data(), smooth.data(), 6, 6, &p);
    for (size_t i = 0; i < flat.size(); ++i) ASSERT_NEAR(smooth[i], 20000, 1);
}

TEST_F(ExposurePrePass, PanoramaWindowOfColumnZeroReachesTheLastColumn)
{
    const int w = 8, h = 3;
    std::vector<uint16_t> src(size_t(w) * h * 3, 30000);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c) src[(size_t(y) * w + w - 1) * 3 + c] = 33000;
    Params p = neutralPrePass();
    p.p[0][0] = 0.3f;
    std::vector<uint16_t> off(src.size()), on(src.size());
    MP_UI_SetPanoramaMode(0);
    MP_calcPixelCombinedPrePass(w, h, src.data(), off.data(), 6, 6, &p);
    MP_UI_SetPanoramaMode(1);
    MP_calcPixelCombinedPrePass(w, h, src.data(), on.data(), 6, 6, &p);
    for (int y = 0; y < h; ++y) {
        SCOPED_TRACE(y);
        EXPECT_NEAR(off[size_t(y) * w * 3], 30000, 1);      // window columns 0 and 1
        EXPECT_GT(on[size_t(y) * w * 3], 30000 + 50);       // and column w - 1
        EXPECT_EQ(on[(size_t(y) * w + 3) * 3], off[(size_t(y) * w + 3) * 3]);  // inner columns alike
    }
}

TEST_F(ExposurePrePass, EveryKeyGivesTheSameBytesInPlaceAndApart)
{
    const int w = 61, h = 47;
    const auto src = testutil::MakeRGB48(w, h, 9);
    struct Case {
        const char* key;
        Params p;
    };
    std::vector<Case> cases;
    auto add = [&](const char* key, auto fill) {
        Params p = make();
        fill(p);
        cases.push_back({key, p});
    };
    add("MP_calcPixelColorIntensity", [](Params& p) {
        p.p[0][0] = 0.8f;
        for (int i = 0; i < 6; ++i) p.p[1][2 * i] = 0.2f * float(i), p.p[1][2 * i + 1] = 1.0f;
        p.p[2][1] = 100.0f;
    });
    add("MP_calcPixelbwpoint", [](Params& p) { p.lummin = 0.1f, p.lummax = 0.8f; });
    add("MP_calcPixelautomaticbwpoint", [](Params& p) { p.lummin = 0.1f, p.lummax = 0.8f, p.p[0][1] = 70.0f; });
    add("MP_calcPixelmanualbwpoint", [](Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.6f, p.p[2][1] = 100.0f; });
    add("MP_calcPixelManualRGBpoint", [](Params& p) {
        for (int r = 0; r < 6; ++r) p.p[r][0] = 0.1f * float(r);
        p.p[6][0] = 5.0f;
        p.p[6][1] = 100.0f;
    });
    add("MP_calcPixelSyntheticExposePicture", [](Params& p) { p.p[0][0] = 0.8f; });
    add("MP_calcPixelReExposePicture", [](Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.2f; });
    add("MP_calcPixelCombinedPrePass", [&](Params& p) {
        p = neutralPrePass();
        p.p[0][0] = 0.6f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.9f;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(MP_isCPUKernel(c.key), std::string(c.key) == "MP_calcPixelSyntheticExposePicture" ? 0 : 1);
        Params a = c.p, b = c.p;
        std::vector<uint16_t> apart(src.size()), inPlace = src;
        ASSERT_EQ(MP_calcPixelByName(c.key, w, h, const_cast<uint16_t*>(src.data()), apart.data(), 6, 6, &a, -1,
                                     0.0f, 1.0f),
                  0);
        ASSERT_EQ(MP_calcPixelByName(c.key, w, h, inPlace.data(), inPlace.data(), 6, 6, &b, -1, 0.0f, 1.0f), 0);
        EXPECT_EQ(apart, inPlace);
        EXPECT_NE(apart, src);
    }
}

}  // namespace

}  // namespace exposure_prepass_test
