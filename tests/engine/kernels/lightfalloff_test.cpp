// Centre light and vignette: exponents and fall-off around a centre, zone
// shapes on a wide picture, tints, and the unbounded-gain corner case.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/kernels/mp_centerlight.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_vignette.h"
#include "tests/engine/kernels/kernel_test_util.h"
#include "tests/engine/kernels/lens_test_util.h"

namespace lightfalloff_test {

namespace {

using namespace lenstest;

class CenterLight : public LensFixture {};
class Vignette : public LensFixture {};

std::unique_ptr<Params> centerParams(float centre, float border, float shape)
{
    auto p = baseParams(4);
    p->p[0][0] = centre;
    p->p[1][0] = border;
    p->p[2][0] = shape;
    p->p[3][0] = 0.5f;
    p->p[3][1] = 0.5f;
    return p;
}

// Every 16-bit value once, for the pass-through cases.
Image ramp(int w, int h)
{
    Image img(size_t(w) * h * 3);
    for (size_t i = 0; i < img.size(); ++i) img[i] = uint16_t((i * 7919) & 0xFFFF);
    return img;
}

TEST_F(CenterLight, NeutralSlidersPassEverySampleThroughTheUnitScale)
{
    const int w = 256, h = 86;  // 66048 samples
    const Image src = ramp(w, h);
    auto p = centerParams(0.5f, 0.5f, 0.3f);
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelCenterLight(w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p.get()),
              MP_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], uint16_t(int(float(src[i]) * kC * 65535.0f))) << "sample " << src[i];
}

TEST_F(CenterLight, CentreAndCornerExponents)
{
    // 2:1 picture, centre in the middle, circles in units of the height:
    // (64, 32) is the centre, (0, 32) lies at d = 1, (64, 48) at d = 0.25.
    const int w = 128, h = 64;
    struct Case {
        float centre, border;
        uint16_t in;
        int x, y;
        float exponent;
    };
    const Case cases[] = {
        {1.0f, 0.5f, 0, 64, 32, 0.0f},      // A = 1: the exact centre turns white, black too
        {1.0f, 0.5f, 20000, 64, 32, 0.0f},
        {0.0f, 0.5f, 20000, 64, 32, 2.0f},  // A = -1: squared at the centre
        {1.0f, 0.5f, 20000, 64, 48, 0.5f},  // halfway to the neutral ring
        {0.5f, 0.0f, 40000, 0, 32, 8.0f},   // B = 1: cubed 2 at d >= 1
        {0.5f, 1.0f, 40000, 0, 32, 0.0f},   // B = -1: the borders turn white
        {0.5f, 0.0f, 40000, 64, 48, 1.0f},  // inside the ring the border slider does nothing
    };
    for (const Case& c : cases) {
        const Image src = flat(w, h, c.in, c.in, c.in);
        auto p = centerParams(c.centre, c.border, 0.0f);
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelCenterLight(w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p.get()),
                  MP_SUCCESS);
        const float want = std::pow(float(c.in) * kC, c.exponent) * 65535.0f;
        EXPECT_NEAR(px(out, w, c.x, c.y)[1], want, 1.0f)
            << c.centre << " " << c.border << " at " << c.x << "," << c.y;
    }
    // Away from the exact centre black stays black.
    const Image black = flat(w, h, 0, 0, 0);
    auto p = centerParams(1.0f, 0.5f, 0.0f);
    Image out(black.size());
    ASSERT_EQ(MP_calcPixelCenterLight(w, h, const_cast<uint16_t*>(black.data()), out.data(), 6, 6, p.get()),
              MP_SUCCESS);
    EXPECT_EQ(px(out, w, 64, 32)[0], 65535);
    EXPECT_EQ(px(out, w, 72, 32)[0], 0);
}

TEST_F(CenterLight, ShapeSliderMakesACircleOrAnEllipseOnAWidePicture)
{
    // 2:1 picture, border darkening only: a pixel changes where d >= 0.5.
    const int w = 96, h = 48;
    const Image src = flat(w, h, 30000, 30000, 30000);
    struct Case {
        float shape;
        int dx;  // columns right of the centre on its row
        bool changed;
    };
    const Case cases[] = {
        {0.0f, 21, false},  // 21 / 48 = 0.44 of the shorter side
        {0.0f, 27, true},   // 0.56
        {1.0f, 27, false},  // 27 / 96 = 0.28 of the width
        {1.0f, 45, false},  // 0.47
        {1.0f, 47, false},  // the ellipse reaches the picture's edge
    };
    for (const Case& c : cases) {
        auto p = centerParams(0.5f, 0.0f, c.shape);
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelCenterLight(w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p.get()),
                  MP_SUCCESS);
        const bool changed = std::abs(int(px(out, w, 48 + c.dx, 24)[0]) - 30000) > 1;
        EXPECT_EQ(changed, c.changed) << "shape " << c.shape << " offset " << c.dx;
        // Vertically both shapes reach half the height.
        EXPECT_NEAR(px(out, w, 48, 24 + 22)[0], 30000, 1);
    }
}

std::unique_ptr<Params> vignetteParams(float strength, float hardness)
{
    auto p = baseParams(5);
    p->p[0][0] = strength;
    p->p[1][0] = hardness;
    p->p[2][0] = 0.0f;
    p->p[3][0] = 0.5f;
    p->p[3][1] = 0.5f;
    for (int i = 2; i < 5; ++i) p->p[4][i] = 1.0f;
    return p;
}

TEST_F(Vignette, StrengthAndHardnessValues)
{
    struct Case {
        float strength, hardness, s, k;
    };
    for (const Case c : {Case{0.5f, 0.0f, 0.0f, 1.0f}, Case{0.0f, 1.0f, -1.95f, 36.0f},
                         Case{1.0f, 0.5f, 1.95f, 12.25f}, Case{0.25f, 0.2f, -0.975f, 4.0f}}) {
        auto p = vignetteParams(c.strength, c.hardness);
        const MP_VignetteValues v = MP_calcVignetteValues(*p);
        EXPECT_NEAR(v.s, c.s, 1e-5f);
        EXPECT_NEAR(v.k, c.k, 1e-5f);
        // The table holds c^(3k): n = 3 at the soft end, 108 at the hard end.
        Image img = flat(8, 8, 100, 100, 100);
        ASSERT_EQ(MP_calcPixelVignette(8, 8, img.data(), img.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_NEAR(MP_SharedFloatLUT[49151], std::pow(49151.0f * kC, 3.0f * c.k), 1e-6f);
    }
}

TEST_F(Vignette, NeutralStrengthPassesThroughAndRaisesZeroToOne)
{
    const int w = 256, h = 86;
    const Image src = ramp(w, h);
    auto p = vignetteParams(0.5f, 0.7f);
    p->p[4][2] = 1.0f;
    p->p[4][3] = 0.2f;  // a real tint: still nothing at strength 0
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelVignette(w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p.get()),
              MP_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(out[i], src[i] == 0 ? 1 : src[i]) << i;
}

TEST_F(Vignette, FullDarkeningKeepsTheCentreAndBlackensTheCorners)
{
    const int w = 64, h = 48;
    const Image src = flat(w, h, 30000, 40000, 50000);
    for (const bool full : {false, true}) {
        auto p = vignetteParams(0.0f, 1.0f);
        if (full) p->p[5][1] = 99.999f;  // the full worker, practically opaque
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelVignette(w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p.get()),
                  MP_SUCCESS);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(px(out, w, 32, 24)[c], px(src, w, 32, 24)[c], 2) << full;
            EXPECT_EQ(px(out, w, 0, 0)[c], 0) << full;
            EXPECT_EQ(px(out, w, 63, 47)[c], 0) << full;
        }
    }
}

TEST_F(Vignette, GreyTintColoursDoNothing)
{
    const int w = 48, h = 32;
    const Image src = textured(w, h, 5);
    auto run = [&](float r, float g, float b) {
        auto p = vignetteParams(0.4f, 0.6f);
        p->p[4][2] = r;
        p->p[4][3] = g;
        p->p[4][4] = b;
        Image out(src.size());
        EXPECT_EQ(MP_calcPixelVignette(w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p.get()),
                  MP_SUCCESS);
        return out;
    };
    const Image white = run(1, 1, 1);
    EXPECT_EQ(run(0.5f, 0.5f, 0.5f), white);
    EXPECT_EQ(run(0.0f, 0.0f, 0.0f), white);
    const Image tinted = run(1.0f, 0.8f, 0.6f);
    EXPECT_NE(tinted, white);
    EXPECT_NEAR(px(white, w, 24, 16)[0], px(src, w, 24, 16)[0], 1);
}

TEST_F(Vignette, LighteningWhereTheFalloffUnderflows)
{
    // Hard fall-off at full lightening: the table is 0 towards the corners and
    // the gain has no finite value there. Black corner pixels stay black in
    // the full worker and turn white in the plain one, whose samples start at
    // 1; a lit pixel turns white in both. Under the sanitizer build this also
    // shows that no infinity or NaN reaches a conversion.
    const int w = 64, h = 48;
    Image src = flat(w, h, 20000, 20000, 20000);
    for (int c = 0; c < 3; ++c) src[c] = 0;  // pixel (0, 0) black
    for (const bool full : {false, true}) {
        auto p = vignetteParams(1.0f, 1.0f);
        p->p[2][0] = 1.0f;
        if (full) p->p[5][1] = 99.999f;
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelVignette(w, h, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        ASSERT_EQ(MP_SharedFloatLUT[0], 0.0f);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(px(out, w, 0, 0)[c], full ? 0 : 65535) << full;
            EXPECT_EQ(px(out, w, 63, 0)[c], 65535) << full;
        }
    }
}

}  // namespace

}  // namespace lightfalloff_test
