// The texture overlay frame: slot rule and slot check, widening, the
// rotation prepass, rectangle drawing into a light picture, the light
// overlay with its tables and the structure blend worker.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/kernels/mp_colorunit.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/structure/mp_structure.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/texture_test_util.h"

namespace textureframe_test {

namespace {

constexpr float kUnit = 1.5259022e-5f;

class TextureFrame : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override { MP_InitValues(4); }
};

std::unique_ptr<Params> baseParams()
{
    auto p = std::make_unique<Params>();
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    return p;
}

void constantSpline(Params& p, int row, float y)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y;
    }
}

TEST_F(TextureFrame, SliderPicksSlotsOfItsOwnSetOnly)
{
    struct Case {
        float slider;
        int32_t K;
        int32_t offset;
    } cases[] = {
        {0.0f, 23, 0},  {1.0f, 23, 23}, {0.5f, 23, 11},  {1.5f, 23, 23}, {-0.4f, 23, 0},
        {0.0f, 9, 0},   {1.0f, 9, 9},   {0.99f, 31, 30}, {0.2f, 6, 1},   {1e9f, 11, 11},
        {-1e9f, 11, 0}, {NAN, 11, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MP_ChooseTextureSlot(c.slider, 600, c.K), 600 + c.offset) << c.slider << " K=" << c.K;
}

TEST_F(TextureFrame, SlotOfAnotherFormatReadsAsEmpty)
{
    MP_SlotTexture t;
    ASSERT_TRUE(texturetest::plantSlot(1200, 4, 3, MP_TEXEL_RGB8, texturetest::flat(256, 512, 65535)));
    EXPECT_FALSE(MP_ReadTextureSlot(1200, MP_TEXEL_RGB16, &t)) << "RGB8 texels read as RGB16 overrun the slot";
    ASSERT_TRUE(MP_ReadTextureSlot(1200, MP_TEXEL_RGB8, &t));
    EXPECT_EQ(t.width, 4);
    EXPECT_EQ(t.height, 3);

    // Widening: each 8-bit sample b becomes b x 256, 255 gives 65280.
    uint16_t* wide = MP_WidenTexture(t);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide[0], 256);
    EXPECT_EQ(wide[1], 512);
    EXPECT_EQ(wide[2], 65280);
    std::free(wide);
    MP_FreeTextureSlot(1200);
    EXPECT_FALSE(MP_ReadTextureSlot(1200, MP_TEXEL_RGB8, &t));
    EXPECT_FALSE(MP_ReadTextureSlot(-1, MP_TEXEL_RGB8, &t));
    EXPECT_FALSE(MP_ReadTextureSlot(1280, MP_TEXEL_RGB8, &t));
}

// Centroid of the bright texels.
void centroid(const std::vector<uint16_t>& tex, int w, int h, double* cx, double* cy)
{
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double v = tex[(size_t(y) * w + x) * 3];
            sx += v * x;
            sy += v * y;
            n += v;
        }
    *cx = sx / n;
    *cy = sy / n;
}

TEST_F(TextureFrame, RotationTurnsAboutTheTextureCentre)
{
    constexpr int W = 64, H = 64;
    std::vector<uint16_t> tex(size_t(W) * H * 3, 0);
    for (int y = 30; y <= 34; ++y)
        for (int x = 50; x <= 54; ++x)
            for (int c = 0; c < 3; ++c) tex[(size_t(y) * W + x) * 3 + c] = 60000;  // 20 texels right of centre

    struct Case {
        float a;
        double cx, cy;
    } cases[] = {{0.5f, 52, 32}, {0.75f, 32, 12}, {0.25f, 32, 52}, {1.0f, 12, 32}};
    for (const Case& c : cases) {
        std::vector<uint16_t> out(tex.size(), 1);
        ASSERT_EQ(MP_RotateTexture(W, H, tex.data(), out.data(), c.a), MP_SUCCESS);
        double x, y;
        centroid(out, W, H, &x, &y);
        EXPECT_NEAR(x, c.cx, 0.6) << "a=" << c.a;
        EXPECT_NEAR(y, c.cy, 0.6) << "a=" << c.a;
    }
}

TEST_F(TextureFrame, RectangleSkipsItsLeftColumnAndDrawsItsTopRow)
{
    constexpr int W = 16, H = 16, TW = 8, TH = 8;
    std::vector<uint16_t> tex(size_t(TW) * TH * 3, 40000);
    std::vector<uint16_t> light(size_t(W) * H * 3, 0);
    auto params = baseParams();
    MP_TextureJob& j = MP_StructureJob;
    j.width = W;
    j.height = H;
    j.texture = tex.data();
    j.texW = TW;
    j.texH = TH;
    j.light = light.data();
    MP_SetTextureRect(j, 2, 12, 3, 13);
    MP_DrawTextureRectPass(MP_MT_DrawTextureRect, params.get());
    // tx = (x - 2) x 0.8 must lie in (0, 7), ty = (y - 3) x 0.8 in [0, 7).
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool drawn = x >= 3 && x <= 10 && y >= 3 && y <= 11;
            EXPECT_EQ(light[(size_t(y) * W + x) * 3], drawn ? 40000 : 0) << x << "," << y;
        }

    // Off the picture nothing is drawn; the clamped drawer fills its columns.
    std::fill(light.begin(), light.end(), 0);
    MP_SetTextureRect(j, -40, -20, 3, 13);
    MP_DrawTextureRectPass(MP_MT_DrawTextureRect, params.get());
    EXPECT_EQ(light, std::vector<uint16_t>(light.size(), 0));
    MP_SetTextureRect(j, 2, 12, 3, 13);
    MP_DrawTextureRectPass(MP_MT_DrawTextureRectClamped, params.get());
    EXPECT_EQ(light[(size_t(3) * W + 2) * 3], 40000) << "the clamped drawer makes no column test";
    EXPECT_EQ(light[(size_t(3) * W + 12) * 3], 0) << "end column is exclusive";
}

TEST_F(TextureFrame, RecolouringFloorsTheSaturationOfGreyLight)
{
    for (float v : {0.05f, 0.3f, 0.75f, 1.0f}) {
        const MP_Color c = MP_RecolourLight({v, v, v}, 0.0f, 0.0f, true);
        EXPECT_NEAR(c.r, v, 1e-6f);
        EXPECT_NEAR(c.g, v - 0.001f, 1e-5f);
        EXPECT_NEAR(c.b, v - 0.001f, 1e-5f);
    }
    // A half-turn hue shift swaps a red light into cyan; satAdd -1 greys it.
    const MP_Color cyan = MP_RecolourLight({0.8f, 0.2f, 0.2f}, 0.5f, 0.0f, true);
    EXPECT_NEAR(cyan.r, 0.2f, 1e-4f);
    EXPECT_NEAR(cyan.g, 0.8f, 1e-4f);
    EXPECT_NEAR(cyan.b, 0.8f, 1e-4f);
    const MP_Color grey = MP_RecolourLight({0.8f, 0.2f, 0.2f}, 0.0f, -1.0f, true);
    EXPECT_NEAR(grey.g, 0.8f * 0.999f, 1e-4f);
    // Positive satAdd: white keeps its colour but for a share of 0.00001.
    const MP_Color white = MP_RecolourLight({1.0f, 1.0f, 1.0f}, 0.0f, 1.0f, true);
    EXPECT_NEAR(white.g, 1.0f, 1e-4f);
}

// Runs the light overlay of `light` over `src` with strength k and gamma g.
std::vector<uint16_t> overlay(const std::vector<uint16_t>& src, const std::vector<uint16_t>& light, int W, int H,
                              float k, float gamma, Params& p, bool blend)
{
    std::vector<uint16_t> out(src.size(), 0);
    MP_TextureJob& j = MP_StructureJob;
    j.width = W;
    j.height = H;
    j.exponent = gamma;
    j.strength = k;
    j.hue = 0.0f;
    j.satAdd = 0.0f;
    j.source = src.data();
    j.destination = out.data();
    j.effect = light.data();
    j.method = 0;
    j.opacity = 1.0f;
    MP_TextureTablePass(MP_MT_CalcLightOverlayLUTs, &p);
    mp_effectframe::BandPass(blend ? MP_MT_LightOverlayBlend : MP_MT_LightOverlay, MP_TextureTemplate(&p), H,
                             mp_colorunit::Progress::Never);
    return out;
}

TEST_F(TextureFrame, LightOverlayAddsLightWeightedByTheCurve)
{
    constexpr int W = 37, H = 23;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 4);
    std::vector<uint16_t> light(src.size());
    for (size_t i = 0; i < light.size(); i += 3) {  // saturated colours: recolouring leaves them
        light[i] = uint16_t((i * 7) % 40000 + 10000);
        light[i + 1] = uint16_t(light[i] / 2);
        light[i + 2] = uint16_t(light[i] / 4);
    }
    auto p = baseParams();
    ASSERT_EQ(MP_PrepareGeometryMasks(W, H, 9, p.get()), MP_SUCCESS);
    for (float w : {1.0f, 0.5f}) {
        constantSpline(*p, 7, w);
        for (bool blend : {false, true}) {
            const std::vector<uint16_t> out = overlay(src, light, W, H, 0.7f, 1.0f, *p, blend);
            int worst = 0;
            for (size_t i = 0; i < src.size(); ++i) {
                const float s = src[i] * kUnit, l = light[i] * kUnit;
                const int want = int(std::min(1.0f, s + w * 0.7f * l) * 65535.0f);
                worst = std::max(worst, std::abs(want - int(out[i])));
            }
            EXPECT_LE(worst, 3) << "w=" << w << " blend=" << blend;
        }
    }
    // Strength 0 gives the source through the float conversion.
    constantSpline(*p, 7, 1.0f);
    const std::vector<uint16_t> same = overlay(src, light, W, H, 0.0f, 2.2f, *p, false);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(same[i], uint16_t(int(src[i] * kUnit * 65535.0f))) << i;
    // A larger gamma adds less light in the mid-tones than gamma 1.
    const std::vector<uint16_t> soft = overlay(src, light, W, H, 0.7f, 2.2f, *p, false);
    const std::vector<uint16_t> hard = overlay(src, light, W, H, 0.7f, 1.0f, *p, false);
    size_t mid = 0;
    for (size_t i = 0; i < src.size(); ++i)
        if (src[i] > 20000 && src[i] < 45000 && hard[i] < 65535) {
            EXPECT_LT(soft[i], hard[i]) << i;
            ++mid;
        }
    EXPECT_GT(mid, 50u);
}

TEST_F(TextureFrame, StructureBlendShowsTheEffectInsideTheShapeOnly)
{
    constexpr int W = 40, H = 30;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 2);
    const std::vector<uint16_t> effect = testutil::MakeRGB48(W, H, 9);
    std::vector<uint16_t> out(src.size(), 0);
    auto p = baseParams();
    const float ellipse[MP_GEOMETRY_VALUES] = {1.0f, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    std::copy(std::begin(ellipse), std::end(ellipse), p->p[7]);
    ASSERT_EQ(MP_PrepareGeometryMasks(W, H, 7, p.get()), MP_SUCCESS);
    ASSERT_GT(p->geometry_needed, 0);
    MP_TextureJob& j = MP_StructureJob;
    j.width = W;
    j.height = H;
    j.source = src.data();
    j.effect = effect.data();
    j.destination = out.data();
    j.method = 0;
    j.opacity = 1.0f;
    mp_effectframe::BandPass(MP_MT_BlendStructureEffect, MP_TextureTemplate(p.get()), H,
                             mp_colorunit::Progress::Never);
    const size_t centre = (size_t(15) * W + 20) * 3, corner = 0;
    EXPECT_EQ(out[corner], src[corner]) << "outside the shape the source stays";
    // Inside, the shape's opacity mixes toward the effect.
    const int toEffect = std::abs(int(out[centre]) - int(effect[centre]));
    EXPECT_LT(toEffect, std::abs(int(src[centre]) - int(effect[centre])) / 2);
}

}  // namespace

}  // namespace textureframe_test
