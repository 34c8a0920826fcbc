// Bokeh blur and bokeh light: slot choice, the aperture shape table, refused
// textures, the gather drawing the aperture's shape, the unblurred path and
// the neutral light strength. Apertures are synthetic textures planted in
// the slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/imaging/mp_resize.h"
#include "engine/kernels/mp_bokeh.h"
#include "engine/mp_samplers.h"
#include "tests/engine/kernels/kernel_test_util.h"
#include "tests/engine/kernels/lens_test_util.h"

namespace bokeh_test {

namespace {

using namespace lenstest;

class Bokeh : public LensFixture {
protected:
    void TearDown() override
    {
        for (int32_t s = MP_BOKEH_FIRST_SLOT; s <= MP_BOKEH_FIRST_SLOT + 31; ++s) MP_FreeTextureSlot(s);
        for (int32_t s = MP_BOKEH_LIGHT_FIRST_SLOT; s <= MP_BOKEH_LIGHT_FIRST_SLOT + 17; ++s) MP_FreeTextureSlot(s);
        LensFixture::TearDown();
    }
};

// Texture slot 0, unrotated (rotation value 0.75 turns by zero),
// working scale 0.4.
std::unique_ptr<Params> bokehParams(float size, float emphasis, float saturation)
{
    auto p = baseParams(6);
    p->p[0][0] = 0.0f;
    p->p[1][0] = size;
    p->p[2][0] = 0.2334f;
    p->p[3][0] = emphasis;
    p->p[4][0] = saturation;
    p->p[5][0] = 0.5f;
    return p;
}

TEST_F(Bokeh, TextureChoiceReachesTheNextSlotEarly)
{
    struct Case {
        float choice;
        int blur, light;
    };
    for (const Case c : {Case{0.0f, 68, 660}, Case{1.0f, 99, 677}, Case{0.999f, 99, 677}, Case{0.5f, 83, 668},
                         Case{0.0312f, 69, 660}}) {
        EXPECT_EQ(MP_BokehSlot(c.choice), c.blur) << c.choice;
        EXPECT_EQ(MP_BokehLightSlot(c.choice), c.light) << c.choice;
    }
}

TEST_F(Bokeh, ShapeTableTurnsTheMaskAndRecordsTheRowExtents)
{
    // 9 x 9 disc; row 2 of the texture cleared, row 6 holding only column 0,
    // and a faint pixel (high byte 8) that is stored but does not count.
    const int n = 9;
    Image tex = disc(n);
    for (int c = 0; c < n; ++c) tex[(size_t(2) * n + c) * 3 + 1] = 0;
    for (int c = 0; c < n; ++c) tex[(size_t(6) * n + c) * 3 + 1] = c == 8 ? 0xFFFF : 0;
    tex[(size_t(4) * n + 0) * 3 + 1] = 0x08FF;
    std::vector<uint8_t> table(size_t(n + 2) * n, 77);
    ASSERT_EQ(MP_BuildBokehShapeTable(tex.data(), table.data(), n, n), MP_SUCCESS);
    // Texture (row r, column c) lands at mask row n-1-r, column n-1-c.
    EXPECT_EQ(table[size_t(8 - 0) * n + (8 - 4)], 255);  // the disc's top pixel
    EXPECT_EQ(table[size_t(8 - 4) * n + (8 - 0)], 8);    // the faint one
    auto first = [&](int maskRow) { return int(table[size_t(n) * n + maskRow]); };
    auto last = [&](int maskRow) { return int(table[size_t(n + 1) * n + maskRow]); };
    struct Row {
        int maskRow, first, last;
    };
    const Row rows[] = {
        {8, 4, 4},  // texture row 0: one pixel in the middle
        {4, 0, 7},  // texture row 4: the full width but the faint column 0 (mask column 8)
        {6, n, 0},  // texture row 2: empty
        {2, 0, 0},  // texture row 6: column 8 only, turned to column 0
    };
    for (const Row& r : rows) {
        EXPECT_EQ(first(r.maskRow), r.first) << "mask row " << r.maskRow;
        EXPECT_EQ(last(r.maskRow), r.last) << "mask row " << r.maskRow;
    }
}

TEST_F(Bokeh, TexturesTheTableCannotHoldAndEmptySlotsAreRefused)
{
    const int w = 40, h = 30;
    const Image src = textured(w, h, 2);
    struct Case {
        const char* what;
        int tw, th;  // 0: empty slot
    };
    const Case cases[] = {{"empty slot", 0, 0}, {"256 wide", 256, 200}, {"higher than wide", 20, 21}};
    for (const Case& c : cases) {
        for (const bool light : {false, true}) {
            const int32_t slot = light ? MP_BOKEH_LIGHT_FIRST_SLOT : MP_BOKEH_FIRST_SLOT;
            MP_FreeTextureSlot(slot);
            if (c.tw > 0) plant(slot, flat(c.tw, c.th, 30000, 65535, 40000), c.tw, c.th);
            auto p = bokehParams(0.5f, 0.5f, 0.5f);
            Image in = src, dst(src.size(), 999);
            const auto run = light ? MP_calcPixelBokehLight : MP_calcPixelBokehBlur;
            EXPECT_EQ(run(w, h, in.data(), dst.data(), 6, 6, p.get()), MP_OUTOFMEMORY) << c.what;
            EXPECT_EQ(dst, Image(src.size(), 999)) << c.what;
            EXPECT_EQ(in, src);
        }
    }
    // The largest texture the table holds works.
    plant(MP_BOKEH_FIRST_SLOT, disc(255), 255, 255);
    auto p = bokehParams(0.05f, 0.5f, 0.5f);
    Image in = src, dst(src.size(), 999);
    EXPECT_EQ(MP_calcPixelBokehBlur(w, h, in.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
    std::vector<uint8_t> shape(size_t(258) * 256);
    EXPECT_EQ(MP_BuildBokehShapeTable(disc(256).data(), shape.data(), 256, 256), MP_OUTOFMEMORY);
}

// The source reduced to the working size, scaled back bilinearly and taken
// through the saturation step, as the kernel does without a blur.
Image unblurred(int w, int h, const Image& src, float saturation)
{
    const int ww = int(w * 0.4f), wh = int(h * 0.4f);
    Image work(size_t(ww) * wh * 3);
    MP_ResizeRGB48(float(ww), float(wh), float(ww), float(w), float(h), 0, 0, float(w), float(h), src.data(),
                   work.data());
    const float sat = (1.0f - saturation) * 2.0f - 1.0f;
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const MP_Color b = MP_getPixelBilinearFloat(float(x) * (float(ww) / float(w)),
                                                        float(y) * float(wh) / float(h), ww, wh, work.data());
            const float grey = (b.r + b.g + b.b) * 0.3333f * sat;
            const float e[3] = {(1 - sat) * b.r + grey, (1 - sat) * b.g + grey, (1 - sat) * b.b + grey};
            for (int c = 0; c < 3; ++c)
                out[(size_t(y) * w + x) * 3 + c] = uint16_t(int(std::clamp(e[c], 0.0f, 1.0f) * 65535.0f));
        }
    return out;
}

TEST_F(Bokeh, WithoutSizeTheSourceIsReducedAndScaledBackWithTheSaturationStep)
{
    const int w = 50, h = 40;
    const Image src = textured(w, h, 12);
    plant(MP_BOKEH_FIRST_SLOT, disc(15), 15, 15);
    for (const float saturation : {0.5f, 0.0f, 1.0f}) {
        auto p = bokehParams(0.0f, 0.5f, saturation);
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelBokehBlur(w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p.get()),
                  MP_SUCCESS);
        size_t at = 0;
        // Doubling the saturation doubles the rounding as well.
        EXPECT_LE(kerneltest::maxDiff(out, unblurred(w, h, src, saturation), &at), saturation == 1.0f ? 2 : 1)
            << "saturation " << saturation << " pixel " << at / 3;
        if (saturation == 0.0f) {
            for (size_t i = 0; i < out.size(); i += 3) ASSERT_NEAR(out[i], out[i + 2], 1) << "not grey at " << i / 3;
        }
    }
}

TEST_F(Bokeh, AHighlightSpreadsIntoTheAperturesShape)
{
    // A white spot on black. With emphasis 1 black weighs nothing, so every
    // pixel whose window shape covers the spot takes the spot's colour and
    // all others stay black. Window: 41 texture pixels x gs 2 = 82 working
    // pixels, 205 full pixels; the aperture's radius is about 100.
    const int n = 300;
    Image src = flat(n, n, 0, 0, 0);
    for (int y = 147; y < 153; ++y)
        for (int x = 147; x < 153; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * n + x) * 3 + c] = 60000;
    struct Case {
        const char* shape;
        Image tex;
    };
    const Case cases[] = {{"disc", disc(41)}, {"hexagon", hexagon(41)}};
    int litArea[2] = {0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        plant(MP_BOKEH_FIRST_SLOT, c.tex, 41, 41);
        auto p = bokehParams(1.0f, 1.0f, 0.5f);
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelBokehBlur(n, n, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        auto lit = [&](int dx, int dy) { return px(out, n, 150 + dx, 150 + dy)[1] > 20000; };
        auto dark = [&](int dx, int dy) { return px(out, n, 150 + dx, 150 + dy)[1] == 0; };
        EXPECT_TRUE(lit(0, 0));
        EXPECT_TRUE(lit(0, 70));
        EXPECT_TRUE(lit(-70, 0));
        EXPECT_TRUE(lit(88, 0));
        // The corners of the square window lie outside either shape.
        EXPECT_TRUE(dark(80, 80));
        EXPECT_TRUE(dark(-80, -80));
        EXPECT_TRUE(dark(0, 125));
        int count = 0;
        for (size_t i = 1; i < out.size(); i += 3) count += out[i] > 20000;
        litArea[&c - cases] = count;
    }
    // A regular hexagon covers 3 sqrt(3) / (2 pi) = 0.83 of its circle.
    const double ratio = double(litArea[1]) / double(litArea[0]);
    EXPECT_GT(ratio, 0.76);
    EXPECT_LT(ratio, 0.90);
    EXPECT_NEAR(litArea[0], 3.14159 * 104 * 104, 0.08 * 3.14159 * 104 * 104);
}

TEST_F(Bokeh, NeutralLightStrengthReturnsTheSource)
{
    const int w = 50, h = 40;
    const Image src = textured(w, h, 13);
    plant(MP_BOKEH_LIGHT_FIRST_SLOT, hexagon(15), 15, 15);
    for (const bool full : {false, true}) {
        auto p = bokehParams(0.5f, 0.0f, 0.3f);
        if (full) p->p[6][1] = 99.999f;
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelBokehLight(w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p.get()),
                  MP_SUCCESS);
        EXPECT_LE(kerneltest::maxDiff(out, src), 1) << (full ? "full" : "plain");
    }
}

TEST_F(Bokeh, ABlackGroundUnderALightSpotTakesItsLight)
{
    // On black the darkened source and both light tables are 0: the output
    // is the light e times the strength under the spot and black elsewhere.
    const int n = 120;
    Image src = flat(n, n, 0, 0, 0);
    for (int y = 57; y < 63; ++y)
        for (int x = 57; x < 63; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * n + x) * 3 + c] = 65535;
    plant(MP_BOKEH_LIGHT_FIRST_SLOT, disc(21), 21, 21);
    for (const float ls : {1.0f, 0.5f}) {
        auto p = bokehParams(0.5f, ls, 0.5f);
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelBokehLight(n, n, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(px(out, n, 5, 5)[0], 0) << ls;
        EXPECT_GT(px(out, n, 60, 70)[0], 0.9f * ls * 65535.0f) << ls;
        EXPECT_LE(px(out, n, 60, 70)[0], ls * 65535.0f + 1) << ls;
    }
}

}  // namespace

}  // namespace bokeh_test
