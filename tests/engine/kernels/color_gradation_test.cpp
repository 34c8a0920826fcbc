// Colour intensity and gradation curve kernels: the values their callers
// rely on, in place and by key.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/kernels/mp_color_intensity.h"
#include "engine/kernels/mp_gradation_lagrange.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"

namespace color_gradation_test {

namespace {

class ColorGradation : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        MP_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    }
    static Params* fresh(Params& p)
    {
        p = Params{};
        MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
        p.previewscalingfactor = 1.0f;
        return &p;
    }
    // The colour stage of the zoom: weight curve 0.5 at the ends, 1 inside.
    static Params* intensity(Params& p, float s, float weight = -1.0f)
    {
        fresh(p);
        p.p[0][0] = s;
        const float y[6] = {0.5f, 1, 1, 1, 1, 0.5f};
        for (int i = 0; i < 6; ++i) {
            p.p[1][2 * i] = 0.2f * float(i);
            p.p[1][2 * i + 1] = weight >= 0.0f ? weight : y[i];
        }
        p.p[2][1] = 100.0f;
        return &p;
    }
    static Params* curve(Params& p, const float y[6])
    {
        fresh(p);
        for (int i = 0; i < 6; ++i) {
            p.p[0][2 * i] = 0.2f * float(i);
            p.p[0][2 * i + 1] = y[i];
        }
        p.p[1][1] = 100.0f;
        return &p;
    }
};

TEST_F(ColorGradation, ColorIntensityKeepsGreyBlackAndWhite)
{
    std::vector<uint16_t> img = {0, 0, 0, 65535, 65535, 65535, 30000, 30000, 30000, 20000, 40000, 60000};
    Params p;
    for (float s : {0.0f, 0.5f, 0.8f, 1.0f}) {
        SCOPED_TRACE(s);
        std::vector<uint16_t> out(img.size());
        ASSERT_EQ(MP_calcPixelColorIntensity(4, 1, img.data(), out.data(), 6, 6, intensity(p, s, 1.0f)), 0);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(out[c], 65);         // 0.001 x 65535, truncated
            EXPECT_EQ(out[3 + c], 65535);  // white stays white
        }
        EXPECT_EQ(out[6], out[7]);  // grey stays grey
        EXPECT_EQ(out[7], out[8]);
    }
}

TEST_F(ColorGradation, ColorIntensityStrengthMovesSaturationKeepingTheSum)
{
    const std::vector<uint16_t> img = {20000, 25000, 30000};  // no channel reaches 1
    Params p;
    const auto run = [&](float s) {
        std::vector<uint16_t> out(3);
        MP_calcPixelColorIntensity(1, 1, const_cast<uint16_t*>(img.data()), out.data(), 6, 6, intensity(p, s, 1.0f));
        return out;
    };
    const auto grey = run(0.0f), same = run(0.5f), strong = run(1.0f);
    EXPECT_NEAR(grey[0], grey[2], 2);  // s = 0: every channel the mean
    EXPECT_LT(same[2] - same[0], strong[2] - strong[0]);
    EXPECT_GT(same[2] - same[0], grey[2] - grey[0]);
    for (const auto& v : {grey, same, strong}) EXPECT_NEAR(int(v[0]) + v[1] + v[2], 0.999 * 75000 + 196, 6);

    // In place gives the same as into a second buffer, also with opacity.
    auto picture = testutil::MakeRGB48(37, 29, 2);
    std::vector<uint16_t> apart(picture.size());
    MP_calcPixelColorIntensity(37, 29, picture.data(), apart.data(), 6, 6, intensity(p, 0.8f));
    MP_calcPixelColorIntensity(37, 29, picture.data(), picture.data(), 6, 6, intensity(p, 0.8f));
    EXPECT_EQ(picture, apart);
    // Opacity 99 mixes 1 % back towards the normalised source.
    std::vector<uint16_t> full(3), mixed(3);
    MP_calcPixelColorIntensity(1, 1, const_cast<uint16_t*>(img.data()), full.data(), 6, 6, intensity(p, 1.0f, 1.0f));
    intensity(p, 1.0f, 1.0f)->p[2][1] = 99.0f;
    MP_calcPixelColorIntensity(1, 1, const_cast<uint16_t*>(img.data()), mixed.data(), 6, 6, &p);
    EXPECT_NE(full, mixed);
    EXPECT_NEAR(mixed[0], full[0] + 0.01 * (0.999 * 20000 + 65.5 - full[0]), 2);
}

TEST_F(ColorGradation, GradationMultipliesByTheCurveGain)
{
    Params p;
    // A curve twice the diagonal: gain 2, each channel clipping on its own.
    const float twice[6] = {0.0f, 0.4f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::vector<uint16_t> img = {0, 0, 0, 5000, 10000, 15000, 30000, 40000, 50000};
    std::vector<uint16_t> out(img.size());
    ASSERT_EQ(MP_calcPixelGradationLagrange(3, 1, img.data(), out.data(), 6, 6, curve(p, twice)), 0);
    EXPECT_EQ(out[0], 0);  // luminance index 0 is black whatever the curve
    EXPECT_NEAR(out[3], 10000, 300);
    EXPECT_NEAR(out[5], 30000, 900);
    EXPECT_NEAR(double(out[4]) / out[3], 2.0, 0.01);  // channel ratios kept
    EXPECT_EQ(out[8], 65535);                          // clipped

    // The diagonal leaves mid-tones nearly as they are.
    const float diagonal[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    auto picture = testutil::MakeRGB48(40, 30, 3);
    std::vector<uint16_t> same(picture.size());
    MP_calcPixelGradationLagrange(40, 30, picture.data(), same.data(), 6, 6, curve(p, diagonal));
    for (size_t i = 0; i < picture.size(); ++i) ASSERT_NEAR(same[i], picture[i], 700) << i;

    // By key and in place: the same as the direct call.
    std::vector<uint16_t> keyed = picture;
    ASSERT_EQ(MP_calcPixelByName("MP_calcPixelGradationLagrange", 40, 30, keyed.data(), keyed.data(), 6, 6,
                                 curve(p, twice), -1, 0.0f, 1.0f),
              0);
    std::vector<uint16_t> direct(picture.size());
    MP_calcPixelGradationLagrange(40, 30, picture.data(), direct.data(), 6, 6, curve(p, twice));
    EXPECT_EQ(keyed, direct);
    EXPECT_EQ(MP_calcPixelByName("MP_calcPixelColorIntensity", 40, 30, keyed.data(), keyed.data(), 6, 6,
                                 intensity(p, 0.7f), -1, 0.0f, 1.0f),
              0);
}

TEST_F(ColorGradation, GradationWithOpacityBlendsTowardsTheSource)
{
    Params p;
    const float twice[6] = {0.0f, 0.4f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::vector<uint16_t> img = {5000, 10000, 15000};
    std::vector<uint16_t> half(3);
    curve(p, twice)->p[1][1] = 50.0f;
    MP_calcPixelGradationLagrange(1, 1, img.data(), half.data(), 6, 6, &p);
    EXPECT_NEAR(half[1], 15000, 300);  // halfway between 10000 and 20000
}

// The logarithmic variant is the plain curve on the squares of its twelve
// point values: the same pixels, bit for bit, in every finishing mode and
// with pre-smoothing, by name as well.
TEST_F(ColorGradation, LogGradationIsTheCurveOfSquaredPoints)
{
    const float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    const float y[6] = {0.1f, 0.5f, 0.7f, 0.8f, 0.9f, 1.0f};
    auto picture = testutil::MakeRGB48(40, 30, 5);
    const struct {
        const char* name;
        float opacity;
        int32_t preSmooth;
    } cases[] = {{"plain", 100.0f, 0}, {"half opacity", 50.0f, 0}, {"pre-smoothed", 100.0f, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MP_UI_SetPreSmoothFlags(c.preSmooth);
        Params lp, sp;
        fresh(lp);
        fresh(sp);
        for (int i = 0; i < 6; ++i) {
            lp.p[0][2 * i] = x[i];
            lp.p[0][2 * i + 1] = y[i];
            sp.p[0][2 * i] = x[i] * x[i];
            sp.p[0][2 * i + 1] = y[i] * y[i];
        }
        lp.p[1][1] = sp.p[1][1] = c.opacity;

        std::vector<uint16_t> logOut(picture.size()), squaredOut(picture.size());
        ASSERT_EQ(MP_calcPixelLogGradationLagrange(40, 30, picture.data(), logOut.data(), 6, 6, &lp), MP_SUCCESS);
        ASSERT_EQ(MP_calcPixelGradationLagrange(40, 30, picture.data(), squaredOut.data(), 6, 6, &sp), MP_SUCCESS);
        EXPECT_EQ(logOut, squaredOut);
        EXPECT_NE(logOut, picture);
        // Row 0 stays squared: 0.5 became 0.25 and 0.7 became 0.49.
        EXPECT_EQ(lp.p[0][3], 0.25f);
        EXPECT_EQ(lp.p[0][5], 0.7f * 0.7f);
        EXPECT_EQ(lp.p[0][4], 0.4f * 0.4f);
    }
    MP_UI_SetPreSmoothFlags(0);

    // By key and in place: the same as the direct call.
    Params p;
    fresh(p);
    for (int i = 0; i < 6; ++i) {
        p.p[0][2 * i] = x[i];
        p.p[0][2 * i + 1] = y[i];
    }
    p.p[1][1] = 100.0f;
    Params q = p;
    std::vector<uint16_t> keyed = picture, direct(picture.size());
    ASSERT_EQ(MP_calcPixelByName("MP_calcPixelLogGradationLagrange", 40, 30, keyed.data(), keyed.data(), 6, 6, &p, -1,
                                 0.0f, 1.0f),
              MP_SUCCESS);
    ASSERT_EQ(MP_calcPixelLogGradationLagrange(40, 30, picture.data(), direct.data(), 6, 6, &q), MP_SUCCESS);
    EXPECT_EQ(keyed, direct);
}

// Worked out by hand: points whose squares lie on y = 2x (clipped at 1)
// double a dark pixel, as the plain curve through those squares does.
TEST_F(ColorGradation, LogGradationDoublesWithSquareRootPoints)
{
    Params p;
    fresh(p);
    const float squares[6] = {0.0f, 0.4f, 0.8f, 1.0f, 1.0f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        p.p[0][2 * i] = std::sqrt(0.2f * float(i));
        p.p[0][2 * i + 1] = std::sqrt(squares[i]);
    }
    p.p[1][1] = 100.0f;
    std::vector<uint16_t> img = {0, 0, 0, 5000, 10000, 15000};
    std::vector<uint16_t> out(img.size());
    ASSERT_EQ(MP_calcPixelLogGradationLagrange(2, 1, img.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    EXPECT_EQ(out[0], 0);
    EXPECT_NEAR(out[3], 10000, 300);
    EXPECT_NEAR(out[5], 30000, 900);
    EXPECT_NEAR(double(out[4]) / out[3], 2.0, 0.01);
}

}  // namespace

}  // namespace color_gradation_test
