// Tilt-shift, tilt colour and tilt gamma: effects growing with the distance
// from a line through two points.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_tilt.h"
#include "tests/engine/kernels/kernel_test_util.h"
#include "tests/engine/kernels/lens_test_util.h"

namespace tilt_test {

namespace {

using namespace lenstest;

class TiltShift : public LensFixture {};
class TiltColor : public LensFixture {};
class TiltGamma : public LensFixture {};

std::unique_ptr<Params> shiftParams(float size, float sharpness, float colour, float x1, float y1, float x2,
                                    float y2)
{
    auto p = baseParams(4);
    p->p[0][0] = size;
    p->p[1][0] = sharpness;
    p->p[2][0] = colour;
    p->p[3][0] = x1;
    p->p[3][1] = y1;
    p->p[3][2] = x2;
    p->p[3][3] = y2;
    MP_calcKernelWidths(std::max(1, int(size * 500.0f)), p.get());
    return p;
}

// Grey columns alternating between 0 and 40000.
Image stripes(int w, int h)
{
    Image img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) img[(size_t(y) * w + x) * 3 + c] = x % 2 ? 40000 : 0;
    return img;
}

TEST_F(TiltShift, ValuesFromTheSliders)
{
    struct Case {
        float colour, ct;
    };
    for (const Case c : {Case{0.0f, 0.0f}, Case{0.4f, 1.0f}, Case{0.5f, 1.25f}, Case{1.0f, 6.25f}}) {
        auto p = shiftParams(0.1f, 0.5f, c.colour, 0, 0.5f, 1, 0.5f);
        EXPECT_NEAR(MP_calcTiltShiftValues(*p).ct, c.ct, 1e-5f) << c.colour;
    }
    auto p = shiftParams(0.1f, 1.0f, 0.5f, 0, 0.5f, 1, 0.5f);
    p->cpu_loopstep_mulitplier = 8.0f;  // step 1 + 50 / 8 = 7
    const MP_TiltShiftValues v = MP_calcTiltShiftValues(*p);
    EXPECT_EQ(v.s, 7);
    EXPECT_EQ(v.r, 49);
    EXPECT_NEAR(v.sh, 3.991f, 1e-5f);
    // Beyond the shape rows the radius stops at 500, then takes the step.
    p->p[0][0] = 1.0f;
    p->unit_kernel_multiplier = 4.0f;
    EXPECT_EQ(MP_calcTiltShiftValues(*p).s, 63);
    EXPECT_EQ(MP_calcTiltShiftValues(*p).r, 441);
}

TEST_F(TiltShift, BlurWeightFollowsThePowerOfTheDistanceFromAHorizontalLine)
{
    // 3 x 3 box on the stripes: the box mean of a 0 column is 6/9 of 40000
    // inside and 4/6 in the top row, of a 40000 column 1/3 in both; bw = (2 x distance)^sh mixes it in three
    // times: c = (1 - bw)^3 o + (1 - (1 - bw)^3) b.
    const int w = 32, h = 40;
    const Image src = stripes(w, h);
    const float sharpness = 0.25f, sh = sharpness * 3.99f + 0.001f;
    auto p = shiftParams(0.002f, sharpness, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f);
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelTiltShift(w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p.get()),
              MP_SUCCESS);
    struct Case {
        int row;
        float bw;
    };
    const Case cases[] = {{20, 0.0f}, {10, std::pow(0.5f, sh)}, {30, std::pow(0.5f, sh)}, {0, 1.0f}};
    for (const Case& c : cases) {
        const double mean0 = c.row == 0 ? 40000.0 * 4 / 6 : 40000.0 * 6 / 9;
        const double keep = std::pow(1.0 - c.bw, 3.0);
        EXPECT_NEAR(px(out, w, 10, c.row)[0], (1 - keep) * mean0, 2.0) << "row " << c.row;
        EXPECT_NEAR(px(out, w, 11, c.row)[0], keep * 40000 + (1 - keep) * 40000.0 / 3, 2.0)
            << "row " << c.row;
    }
}

TEST_F(TiltShift, CoincidingPointsMakeACircularZone)
{
    // A picture symmetric about its diagonal stays symmetric when the zone
    // is a circle around the middle; a horizontal band breaks the symmetry.
    const int n = 48;
    const Image base = textured(n, n, 8);
    Image src(base.size());
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            for (int c = 0; c < 3; ++c)
                src[(size_t(y) * n + x) * 3 + c] = px(base, n, std::min(x, y), std::max(x, y))[c];
    auto transposedDiff = [&](const Image& img) {
        int worst = 0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(px(img, n, x, y)[c] - px(img, n, y, x)[c]));
        return worst;
    };
    ASSERT_EQ(transposedDiff(src), 0);
    // Radius 1: a 3 x 3 box, itself symmetric.
    auto p = shiftParams(0.002f, 0.3f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f);
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelTiltShift(n, n, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_LE(transposedDiff(out), 1);
    // Sharp in the middle (only the colour step), blurred in the corners.
    EXPECT_LT(std::abs(px(out, n, 24, 24)[1] - px(src, n, 24, 24)[1]), 200);
    EXPECT_GT(kerneltest::maxDiff(out, src), 3000);

    p = shiftParams(0.002f, 0.3f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f);
    ASSERT_EQ(MP_calcPixelTiltShift(n, n, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_GT(transposedDiff(out), 1000);
}

TEST_F(TiltShift, ColourExponentZeroGreysAndKeepsTheChannelSum)
{
    const int w = 40, h = 30;
    const Image src = textured(w, h, 4);
    auto p = shiftParams(0.004f, 0.5f, 0.0f, 0.0f, 0.5f, 1.0f, 0.5f);
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelTiltShift(w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p.get()),
              MP_SUCCESS);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* o = px(out, w, x, y);
            ASSERT_EQ(o[0], o[1]);
            ASSERT_EQ(o[1], o[2]);
        }
    // On the sharp line the grey carries the source's channel sum.
    for (int x = 0; x < w; x += 7) {
        const uint16_t* s = px(src, w, x, 15);
        EXPECT_NEAR(3.0 * px(out, w, x, 15)[0], double(s[0]) + s[1] + s[2], 4.0) << x;
    }
}

TEST_F(TiltShift, LargeRadiusAtLoopStepOneKeepsAFlatAreaFlat)
{
    // Radius 250 at every pixel: about 196000 samples a window, whose sum at
    // full white does not fit 32 bits. A small hard ellipse in the middle
    // limits the work to a few hundred pixels.
    const int n = 520;
    for (const uint16_t level : {uint16_t(65535), uint16_t(50000)}) {
        const Image src = flat(n, n, level, level, level);
        auto p = shiftParams(0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 1.0f, 0.0f);
        ASSERT_EQ(MP_calcTiltShiftValues(*p).r, 250);
        ASSERT_EQ(MP_calcTiltShiftValues(*p).s, 1);
        ellipse(*p, 5, 0.02f, 0.5f, 0.5f);
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelTiltShift(n, n, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p.get()),
                  MP_SUCCESS);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(px(out, n, n / 2, n / 2)[c], level, level == 65535 ? 0 : 1);
    }
}

std::unique_ptr<Params> colorParams(float ramp, float restore, float x1, float y1, float x2, float y2)
{
    auto p = baseParams(4);
    p->p[0][0] = ramp;
    p->p[1][0] = restore;
    p->p[2][0] = x1;
    p->p[2][1] = y1;
    p->p[2][2] = x2;
    p->p[2][3] = y2;
    p->p[3][2] = 1.0f;
    p->p[3][3] = 1.0f;
    p->p[3][4] = 1.0f;
    return p;
}

TEST_F(TiltColor, LuminanceRestoreDarkensOnlyTheDarkest)
{
    // No tint (ramp 0) and full restore: f = lum / (lum + 0.001).
    const int w = 8, h = 4;
    struct Case {
        uint16_t in;
        int want;
    };
    for (const bool full : {false, true})
        for (const Case c : {Case{0, 0}, Case{66, 33}, Case{40000, int(40000 * (0.61036 / 0.61136))}}) {
            const Image src = flat(w, h, c.in, c.in, c.in);
            auto p = colorParams(0.0f, 1.0f, 0, 0, 1, 1);
            if (full) p->p[4][1] = 99.999f;
            Image out(src.size());
            ASSERT_EQ(MP_calcPixelTiltColor(w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p.get()),
                      MP_SUCCESS);
            EXPECT_NEAR(px(out, w, 3, 1)[1], c.want, 2) << c.in << (full ? " full" : " plain");
        }
}

TEST_F(TiltColor, TintGrowsAwayFromTheDiagonal)
{
    const int n = 40;
    const Image src = textured(n, n, 6);
    struct Case {
        float restore;
        float r, g, b;
    };
    for (const bool full : {false, true})
        for (const Case c : {Case{0.0f, 1, 1, 1}, Case{1.0f, 1.0f, 0.5f, 0.25f}}) {
            auto p = colorParams(1.0f, c.restore, 0, 0, 1, 1);
            p->p[3][2] = c.r;
            p->p[3][3] = c.g;
            p->p[3][4] = c.b;
            if (full) p->p[4][1] = 99.999f;
            Image out(src.size());
            ASSERT_EQ(MP_calcPixelTiltColor(n, n, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p.get()),
                      MP_SUCCESS);
            auto lum = [&](const uint16_t* s) { return s[0] * p->lumr + s[1] * p->lumg + s[2] * p->lumb; };
            // On the diagonal there is no tint; the restore alone scales by
            // lum / (lum + 0.001).
            for (int i = 0; i < n; i += 9) {
                const float l = lum(px(src, n, i, i)) * kC;
                const float f = l / (l + 0.001f) * c.restore + (1.0f - c.restore);
                for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(px(out, n, i, i)[ch], px(src, n, i, i)[ch] * f, 2);
            }
            // The far corner is fully tinted: grey luminance for a white tint,
            // the tint's hue with the source luminance restored otherwise.
            const uint16_t* o = px(out, n, n - 1, 0);
            const float l = lum(px(src, n, n - 1, 0));
            if (c.restore == 0.0f) {
                EXPECT_NEAR(o[0], l, 2);
                EXPECT_NEAR(o[2], l, 2);
            } else {
                EXPECT_NEAR(lum(o), l, l * 0.01f);
                EXPECT_NEAR(float(o[1]) / float(o[0]), 0.5f, 0.01f);
            }
        }
}

std::unique_ptr<Params> gammaParams(float gamma, float growth, float x1, float y1, float x2, float y2)
{
    auto p = baseParams(3);
    p->p[0][0] = gamma;
    p->p[1][0] = growth;
    p->p[2][0] = x1;
    p->p[2][1] = y1;
    p->p[2][2] = x2;
    p->p[2][3] = y2;
    return p;
}

TEST_F(TiltGamma, ExponentFromTheSlider)
{
    for (const auto& [slider, ge] : {std::pair{0.0f, 6.859f}, {0.5f, 1.0f}, {1.0f, 0.1f}, {0.75f, 0.55f}}) {
        auto p = gammaParams(slider, 0.5f, 0, 0, 1, 1);
        EXPECT_NEAR(MP_calcTiltGammaExponent(*p), ge, 1e-4f) << slider;
    }
}

TEST_F(TiltGamma, PlainTableTakesEntryZeroAsEntryOne)
{
    // Far from the point (0, 0) t = 1: black becomes the table's entry 1 on
    // the plain path and stays black on the full path.
    const int w = 32, h = 32;
    struct Case {
        float gamma;
        uint16_t in;
        int plain, full;
    };
    const Case cases[] = {{1.0f, 0, 21618, 0}, {0.5f, 0, 1, 0}, {1.0f, 1, 21618, 21618}, {0.0f, 30000, 0, 0}};
    for (const Case& c : cases) {
        const Image src = flat(w, h, c.in, c.in, c.in);
        for (const bool full : {false, true}) {
            auto p = gammaParams(c.gamma, 0.0f, 0, 0, 0, 0);
            if (full) p->p[3][1] = 99.999f;
            Image out(src.size());
            ASSERT_EQ(MP_calcPixelTiltGamma(w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p.get()),
                      MP_SUCCESS);
            int want = full ? c.full : c.plain;
            if (c.in == 30000) want = int(std::pow(30000 * kC, 6.859f) * 65535.0f);
            EXPECT_NEAR(px(out, w, 31, 31)[0], want, 1) << c.gamma << " " << c.in << (full ? " full" : " plain");
            // At the point itself the source stays.
            EXPECT_NEAR(px(out, w, 0, 0)[0], c.in, 1);
        }
    }
}

TEST_F(TiltGamma, EffectGrowsWithAPowerOfTheDistanceFromAVerticalLine)
{
    // Line x = 0.5: the side borders lie at distance 0.5, so t = 0.5^(2g + 1).
    const int w = 64, h = 8;
    const uint16_t s = 10000;
    const Image src = flat(w, h, s, s, s);
    const int table = int(std::pow(float(s) * kC, 0.1f) * 65535.0f);
    for (const float growth : {0.0f, 0.5f, 1.0f}) {
        auto p = gammaParams(1.0f, growth, 0.5f, 0.0f, 0.5f, 1.0f);
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelTiltGamma(w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p.get()),
                  MP_SUCCESS);
        const int t14 = int(std::pow(0.5f, 2 * growth + 1) * 16384.0f);
        EXPECT_NEAR(px(out, w, 0, 4)[0], (table * t14 + s * (16384 - t14)) >> 14, 1) << growth;
        EXPECT_EQ(px(out, w, 32, 4)[0], s) << growth;
    }
}

}  // namespace

}  // namespace tilt_test
