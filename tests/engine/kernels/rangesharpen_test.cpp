// Luminance-range sharpening (Sharpen) and the finest-scale range sharpening
// (SubSharpen) on small hand-made pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernels/mp_rangesharpen.h"
#include "engine/kernels/mp_subsharpen.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"

namespace rangesharpen_test {

namespace {

using Image = std::vector<uint16_t>;
constexpr float kUnit = 1.5259022e-5f;

uint16_t throughFloat(uint16_t v) { return uint16_t(int32_t(float(v) * kUnit * 65535.0f)); }

std::unique_ptr<Params> sharpenParams(float s, float curveValue = 1.0f)
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->p[0][0] = s;
    for (int i = 0; i < 6; ++i) {
        p->p[1][2 * i] = 0.2f * float(i);
        p->p[1][2 * i + 1] = curveValue;
    }
    p->p[2][1] = 100.0f;
    return p;
}

std::unique_ptr<Params> subParams(float s, float share)
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->p[0][0] = s;
    p->p[1][0] = share;
    return p;
}

Image grey(int w, int h, uint16_t v) { return Image(size_t(w) * h * 3, v); }

void setPixel(Image& img, int w, int x, int y, uint16_t r, uint16_t g, uint16_t b)
{
    uint16_t* px = &img[(size_t(y) * w + x) * 3];
    px[0] = r, px[1] = g, px[2] = b;
}

uint16_t at(const Image& img, int w, int x, int y, int c = 0) { return img[(size_t(y) * w + x) * 3 + c]; }

// The 14-bit plane value of a grey pixel under the weights above.
int32_t plane(int32_t v) { return (v * 5460 + v * 5462 + v * 5460) >> 14; }

Image run(int32_t (*k)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*), const Image& src, int w,
          int h, Params* p)
{
    Image in = src, out(src.size(), 1);
    EXPECT_EQ(k(w, h, in.data(), out.data(), 6, 6, p), MP_SUCCESS);
    return out;
}

class RangeSharpen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};

TEST_F(RangeSharpen, SharpenLeavesThePixelWhereThereIsNothingToStretch)
{
    struct Case {
        const char* what;
        int w, h;
        Image picture;
        float s;
        float curve;
    };
    const Case cases[] = {
        {"uniform window", 9, 7, grey(9, 7, 31000), 1.0f, 1.0f},
        {"strength 0", 30, 20, testutil::MakeRGB48(30, 20, 3), 0.0f, 1.0f},
        {"curve 0", 30, 20, testutil::MakeRGB48(30, 20, 4), 1.0f, 0.0f},
        {"1 x 1 picture", 1, 1, Image{12345, 65535, 1}, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = sharpenParams(c.s, c.curve);
        const Image out = run(MP_calcPixelSharpen, c.picture, c.w, c.h, p.get());
        for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], throughFloat(c.picture[i])) << i;
    }
}

TEST_F(RangeSharpen, SharpenStretchesWithinTheWindowRange)
{
    // A dark pixel at (2, 2) in a brighter field: it is its window's minimum,
    // its right neighbour's window holds both values. From a range of 3277
    // on the stretch applies in full; a range of 1000 applies 0.305 of it.
    for (int range : {1000, 3277, 20000}) {
        SCOPED_TRACE(range);
        const int w = 5, h = 5;
        const uint16_t dark = 20000;
        int32_t bright = dark;
        while (plane(bright) - plane(dark) < range) ++bright;
        ASSERT_EQ(plane(bright) - plane(dark), range);
        Image img = grey(w, h, uint16_t(bright));
        setPixel(img, w, 2, 2, dark, dark, dark);
        auto p = sharpenParams(1.0f);
        const Image out = run(MP_calcPixelSharpen, img, w, h, p.get());

        const int32_t lmin = plane(dark), lmax = plane(bright);
        const float stretch =
            float(lmin - (lmin >> 1)) / (float((lmax >> 1) - (lmin >> 1) + 32768) * (float(lmin) * kUnit));
        const float q = range >= 3277 ? 1.0f : 0.30518044f;
        const int want = int(float(dark) * kUnit * (stretch * q + 1.0f - q) * 65535.0f);
        EXPECT_LT(stretch, 1.0f);
        EXPECT_NEAR(at(out, w, 2, 2), want, 1) << "the window minimum darkens";
        EXPECT_GT(at(out, w, 3, 2), bright) << "the window maximum brightens";
        EXPECT_EQ(at(out, w, 0, 0), throughFloat(uint16_t(bright))) << "a uniform window stays";
    }
}

TEST_F(RangeSharpen, SharpenNearWhiteAndBlackStaysInRange)
{
    const int w = 5, h = 5;
    Image img = grey(w, h, 65535);
    setPixel(img, w, 2, 2, 0, 0, 0);
    auto p = sharpenParams(1.0f);
    const Image out = run(MP_calcPixelSharpen, img, w, h, p.get());
    EXPECT_EQ(at(out, w, 2, 2), 0);
    EXPECT_EQ(at(out, w, 1, 2), 65535) << "white clips, it does not wrap";
}

TEST_F(RangeSharpen, SharpenOfAColourWithZeroLuminanceUsesTheRangeAlone)
{
    // Weights that ignore red: a red pixel has L16 = 0 while its colour is not
    // black; the neighbour's green gives the window a range.
    const int w = 3, h = 1;
    Image img{60000, 0, 0, 0, 1000, 0, 60000, 0, 0};
    auto p = sharpenParams(0.5f);
    p->lumr = 0.0f, p->lumg = 1.0f, p->lumb = 0.0f;
    const Image out = run(MP_calcPixelSharpen, img, w, h, p.get());
    const float q = float(1000) * 0.00030518044f;
    const float f = (1.0f - q) * 0.5f + 0.5f;
    EXPECT_EQ(out[0], uint16_t(int32_t(60000.0f * kUnit * f * 65535.0f)));
    EXPECT_EQ(out[6], out[0]);
    EXPECT_LT(out[0], 60000);
}

TEST_F(RangeSharpen, PanoramaJoinsTheFirstAndLastColumnsButNotTheRows)
{
    // A bright last column and a bright last row in a mid-grey picture.
    const int w = 8, h = 6;
    Image img = grey(w, h, 30000);
    for (int y = 0; y < h; ++y) setPixel(img, w, w - 1, y, 50000, 50000, 50000);
    for (int x = 0; x < w; ++x) setPixel(img, w, x, h - 1, 50000, 50000, 50000);
    struct Case {
        const char* kernel;
        int32_t (*run)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);
        std::unique_ptr<Params> (*params)();
    };
    const Case cases[] = {
        {"Sharpen", MP_calcPixelSharpen, [] { return sharpenParams(1.0f); }},
        {"SubSharpen", MP_calcPixelSubSharpen, [] { return subParams(1.0f, 1.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kernel);
        auto p = c.params();
        const Image flat = run(c.run, img, w, h, p.get());
        MP_UI_SetPanoramaMode(1);
        p = c.params();
        const Image pano = run(c.run, img, w, h, p.get());
        MP_UI_SetPanoramaMode(0);
        // Column 0, row 2: only the wrapped column brings a brighter neighbour.
        EXPECT_EQ(at(flat, w, 0, 2), at(flat, w, 3, 2));
        EXPECT_LT(at(pano, w, 0, 2), at(pano, w, 3, 2));
        // Row 0 never sees the bright last row.
        EXPECT_EQ(at(pano, w, 3, 0), at(pano, w, 3, 2));
    }
}

TEST_F(RangeSharpen, SubSharpenAtStrengthZeroCopiesExactly)
{
    const int w = 33, h = 21;
    const Image img = testutil::MakeRGB48(w, h, 6);
    for (float share : {0.0f, 0.5f, 1.0f}) {
        auto p = subParams(0.0f, share);
        EXPECT_EQ(run(MP_calcPixelSubSharpen, img, w, h, p.get()), img) << share;
    }
}

TEST_F(RangeSharpen, SubSharpenOnAUniformWindowBarelyMoves)
{
    for (uint16_t v : {uint16_t(700), uint16_t(30000), uint16_t(64000)}) {
        SCOPED_TRACE(v);
        const int w = 4, h = 3;
        auto p = subParams(1.0f, 1.0f);
        const Image out = run(MP_calcPixelSubSharpen, grey(w, h, v), w, h, p.get());
        // The factor s x lf / (lf + 0.001) + 1 - s: darker greys lose a little more.
        const float lf = float(plane(v)) * kUnit;
        for (uint16_t o : out) {
            EXPECT_LE(o, v);
            EXPECT_GE(float(o), float(v) * (1.0f - 0.001f / (lf + 0.001f)) - 1.0f);
        }
    }
}

TEST_F(RangeSharpen, SubSharpenBrightensTheTopOfARiseAndKeepsBlack)
{
    // Left half black, right half a light colour with one channel near white.
    const int w = 8, h = 4;
    Image img = grey(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 4; x < w; ++x) setPixel(img, w, x, y, 64000, 40000, 30000);
    auto p = subParams(1.0f, 1.0f);
    const Image out = run(MP_calcPixelSubSharpen, img, w, h, p.get());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < 3; ++c) ASSERT_EQ(at(out, w, x, y, c), 0) << "black stays black";
        // Column 4 is the top of the rise: brighter, red clipped at white.
        EXPECT_EQ(at(out, w, 4, y, 0), 65535);
        EXPECT_GT(at(out, w, 4, y, 1), 40000);
        EXPECT_GT(at(out, w, 4, y, 2), 30000);
        // Column 6 sees no lower value: its factor stays at about 1.
        EXPECT_NEAR(at(out, w, 6, y, 1), 40000, 100);
    }
}

}  // namespace

}  // namespace rangesharpen_test
