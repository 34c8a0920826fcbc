#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/kernels/selective/mp_sp_blends.h"
#include "engine/kernels/selective/mp_sp_maps.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/selective/sp_scene.h"

namespace blends_test {

namespace {

using sptest::Image;
using sptest::Scene;
using sptest::Texture;

class SPBlends : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override { MP_InitValues(4); }
};

void composite(Scene& s, int i)
{
    MP_CalcSPCompositeTable(s.rec.get(), i);
    MP_CalcSPCompositeMask(s.rec.get(), i, 0, 0, s.W, s.H, s.cmap.data(), s.rmap.data());
}

// The relief, tables and UV map as the driver builds them, then the blend.
void texture(Scene& s, int i, bool withUV = true)
{
    std::vector<uint16_t> S(size_t(s.W) * s.H * 3, 0);
    MP_CalcSPLuminanceMap(s.rec.get(), S.data(), 0, 0, s.W, s.H, 0);
    MP_CalcGradientFromLuminanceMap(s.rec.get(), S.data(), 0, 0, s.W, s.H, 1, 1.0f);
    MP_CalcSPPhongTable(s.rec.get(), i);
    const uint8_t* uv = withUV ? MP_CalcSPUVMap(s.rec.get(), i) : nullptr;
    MP_CalcSPTextureMask(s.rec.get(), i, 0, 0, s.W, s.H, s.W, s.H, s.cmap.data(), s.rmap.data(), S.data(), uv);
}

TEST_F(SPBlends, NeutralCompositeLandsJustUnderThePicture)
{
    Scene s(16, 12, 16, 12, {5000, 6000, 7000});
    uint16_t* pic = s.composite(2, {0, 0, 0});
    for (int y = 0; y < s.MH; ++y)
        for (int x = 0; x < s.MW; ++x) {
            uint16_t* p = pic + (size_t(y) * s.MW + x) * 3;
            p[0] = uint16_t(x * 4000 + y * 300);
            p[1] = uint16_t(y == 0 ? 65535 : 0);
            p[2] = uint16_t(65535 - x * 1000);
        }
    composite(s, 2);
    for (int y = 0; y < s.H; ++y)
        for (int x = 0; x < s.W; ++x)
            for (int k = 0; k < 3; ++k) {
                const int c = pic[(size_t(y) * s.MW + x) * 3 + k], out = s.px(x, y)[k];
                if (c == 0) {
                    ASSERT_EQ(out, 0);
                } else {
                    ASSERT_LE(out, c - 1) << x << "," << y << " " << k;
                    ASSERT_GE(out, c - 5) << x << "," << y << " " << k;
                }
            }
    EXPECT_EQ(s.px(0, 0)[1], 65531);

    // A picture twice the mask size samples between the composite's pixels.
    Scene big(32, 24, 16, 12, {5000, 6000, 7000});
    std::memcpy(big.composite(2, {0, 0, 0}), pic, size_t(16) * 12 * 6);
    composite(big, 2);
    const int between = (pic[(5 * 16 + 3) * 3] + pic[(5 * 16 + 4) * 3]) / 2;
    EXPECT_NEAR(big.px(7, 10)[0], between, 6);
}

TEST_F(SPBlends, CompositeMaskSaturationAndEdges)
{
    // Mask 0 keeps the pixels, half strength lands between.
    Scene zero(8, 8, 8, 8, {5000, 6000, 7000});
    zero.composite(0, {60000, 60000, 60000}, 0);
    composite(zero, 0);
    EXPECT_EQ(zero.result, zero.source);
    Scene half(8, 8, 8, 8, {0, 0, 0});
    half.composite(0, {60000, 60000, 60000});
    half.rec->composite_strength[0] = 0.5f;
    composite(half, 0);
    EXPECT_NEAR(half.px(4, 4)[0], 30000, 10);

    // Saturation 0 turns a colour to grey.
    Scene grey(8, 8, 8, 8, {0, 0, 0});
    grey.composite(1, {50000, 20000, 8000});
    grey.rec->composite_saturation[1] = 0.0f;
    composite(grey, 1);
    EXPECT_EQ(grey.px(3, 3)[0], grey.px(3, 3)[1]);
    EXPECT_EQ(grey.px(3, 3)[1], grey.px(3, 3)[2]);
    EXPECT_NEAR(grey.px(3, 3)[0], (50000 + 20000 + 8000) / 3, 200);

    // Scrolled half a picture to the right: the left half lies outside and
    // keeps its value, or repeats the composite's right half with tiling.
    for (int tiling : {0, 1}) {
        Scene s(16, 8, 16, 8, {1234, 1234, 1234});
        uint16_t* pic = s.composite(0, {0, 0, 0});
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) pic[(size_t(y) * 16 + x) * 3] = uint16_t(2000 + x * 3000);
        s.rec->composite_scroll_h[0] = 1.0f;
        s.rec->composite_tiling[0] = tiling;
        composite(s, 0);
        for (int x = 0; x < 16; ++x) {
            const int from = x < 8 ? x + 8 : x - 8;
            if (x < 8 && !tiling) {
                EXPECT_EQ(s.px(x, 3)[0], 1234) << x;
            } else {
                EXPECT_NEAR(s.px(x, 3)[0], 2000 + from * 3000, 5) << x << " tiling " << tiling;
            }
        }
    }
}

TEST_F(SPBlends, AdjustColour)
{
    struct Case {
        uint32_t in[3];
        int32_t kc, ks;
        uint32_t out[3];
    } cases[] = {
        {{0, 32768, 65535}, 1024, 0, {0, 32768, 65535}},           // neutral
        {{16384, 16384, 16384}, 204, 0, {22944, 22944, 22944}},    // low contrast lifts shadows
        {{40000, 20000, 10000}, 1024, -1024, {23333, 23333, 23333}},  // grey
        {{60000, 30000, 1000}, 1024, 2048, {65535, 29334, 0}},     // saturation clamps
    };
    for (const auto& c : cases) {
        uint32_t o[3];
        MP_SPCompositeAdjustColor(c.in[0], c.in[1], c.in[2], c.kc, c.ks, &o[0], &o[1], &o[2]);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(o[k], c.out[k]) << c.in[0] << " " << k;
    }
}

TEST_F(SPBlends, TextureColourSourceAndBlackPixels)
{
    Texture tex(805, 32, 32, {200, 50, 100});
    struct Case {
        const char* what;
        std::array<uint16_t, 3> picture;
        float source;
    } cases[] = {
        {"picture colours", {30000, 20000, 10000}, 0.0f},
        {"texture colours", {20000, 20000, 20000}, 1.0f},
        {"black picture colours", {0, 0, 0}, 0.0f},
        {"black texture colours", {0, 0, 0}, 1.0f},
        {"black mixed", {0, 0, 0}, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s(24, 20, 24, 20, c.picture);
        s.texture(4, 805);
        s.rec->texture_color_source[4] = c.source;
        texture(s, 4);
        const uint16_t* p = s.px(11, 9);
        if (c.source == 0.0f) {
            if (c.picture[0] == 0) {
                EXPECT_EQ(p[0] + p[1] + p[2], 0);
            } else {
                EXPECT_NEAR(double(p[0]) / p[2], 3.0, 0.01);
                EXPECT_NEAR(double(p[1]) / p[2], 2.0, 0.01);
                EXPECT_NE(p[0], c.picture[0]);
            }
        } else if (c.picture[0] == 0) {
            // Black takes a faint texture colour, nothing blows up.
            EXPECT_GT(p[0], p[1]);
            EXPECT_LT(p[0], 100);
        } else {
            EXPECT_NEAR(double(p[0]) / p[1], 4.0, 0.02);
            EXPECT_NEAR(double(p[2]) / p[1], 2.0, 0.02);
        }
    }
}

TEST_F(SPBlends, TexturePatternsMaskAndMissingData)
{
    Texture tex(806, 64, 48, {90, 140, 60});
    Scene ref(30, 20, 15, 10, {25000, 30000, 35000});
    ref.texture(0, 806);
    texture(ref, 0);
    EXPECT_NE(ref.result, ref.source);
    // Odd sampling values fall back to one sample.
    for (int pattern : {1, 2, 3, 4, 5, -1}) {
        Scene s(30, 20, 15, 10, {25000, 30000, 35000});
        s.texture(0, 806);
        s.rec->texture_sampling[0] = pattern;
        texture(s, 0);
        for (size_t i = 0; i < s.result.size(); ++i)
            ASSERT_LE(std::abs(int(s.result[i]) - int(ref.result[i])), 1) << pattern << " at " << i;
    }
    struct Case {
        const char* what;
        uint16_t mask;
        int slot;
        bool uv;
    } unchanged[] = {{"mask 0", 0, 806, true}, {"no UV map", 65535, 806, false}, {"empty slot", 65535, 807, true}};
    MP_FreeTextureSlot(807);
    for (const auto& c : unchanged) {
        Scene s(30, 20, 15, 10, {25000, 30000, 35000});
        s.texture(0, c.slot, c.mask);
        texture(s, 0, c.uv);
        EXPECT_EQ(s.result, s.source) << c.what;
    }
}

TEST_F(SPBlends, TextureRelief)
{
    // A texture with a vertical step, image structure on: the relief shades
    // the texels beside the step differently from the flat ones.
    Texture tex(808, 40, 40, {128, 128, 128});
    for (int y = 0; y < 40; ++y)
        for (int x = 20; x < 40; ++x) std::memset(tex.at(x, y), 200, 3);
    Scene flat(40, 40, 40, 40, {30000, 30000, 30000}), lit(40, 40, 40, 40, {30000, 30000, 30000});
    flat.texture(0, 808);
    lit.texture(0, 808);
    lit.rec->texture_image_structure[0] = 2.0f;
    texture(flat, 0);
    texture(lit, 0);
    // Texel u = x - 20: column 10 lies on flat texels and gets the full
    // highlight, column 20 on the wrapped step, where the slope takes some.
    const double flatGain = double(lit.px(10, 20)[0]) / flat.px(10, 20)[0];
    const double stepGain = double(lit.px(20, 20)[0]) / flat.px(20, 20)[0];
    EXPECT_NEAR(flatGain, 1.5, 0.01);
    EXPECT_LT(stepGain, 1.4);
    EXPECT_GT(stepGain, 0.5);
}

TEST_F(SPBlends, StrengthAboveOneCountsAsOne)
{
    Texture tex(809, 20, 20, {40, 180, 220});
    for (bool isTexture : {false, true}) {
        Image out[2];
        for (int k = 0; k < 2; ++k) {
            Scene s(20, 16, 10, 8, {30000, 20000, 10000});
            if (isTexture) {
                s.texture(2, 809);
                s.rec->texture_strength[2] = k ? 3.0f : 1.0f;
                texture(s, 2);
            } else {
                s.composite(2, {1000, 50000, 64000});
                s.rec->composite_strength[2] = k ? 3.0f : 1.0f;
                composite(s, 2);
            }
            EXPECT_NE(s.result, s.source) << isTexture;
            out[k] = s.result;
        }
        EXPECT_EQ(out[0], out[1]) << isTexture;
    }
}

TEST_F(SPBlends, RampsRiseAndFall)
{
    Scene s(101, 51, 10, 10);
    std::vector<float> X(101), Y(51);
    s.rec->texture_ramp_h[0] = 0.25f;
    MP_CalcSPTextureRamps(X.data(), Y.data(), 101, 51, s.rec.get(), 0);
    EXPECT_FLOAT_EQ(X[0], 0.0f);
    EXPECT_FLOAT_EQ(X[100], 0.5f);
    EXPECT_FLOAT_EQ(Y[25], 0.0f);
    s.rec->texture_ramp_h[0] = -0.25f;
    MP_CalcSPTextureRamps(X.data(), Y.data(), 101, 51, s.rec.get(), 0);
    EXPECT_NEAR(X[0], 0.505f, 1e-3);
    EXPECT_NEAR(X[100], 0.005f, 1e-3);
    // Both at full: the tables are divided by the sum of their peaks.
    s.rec->texture_ramp_h[0] = 0.75f;
    s.rec->texture_ramp_v[0] = 0.75f;
    MP_CalcSPTextureRamps(X.data(), Y.data(), 101, 51, s.rec.get(), 0);
    EXPECT_NEAR(*std::max_element(X.begin(), X.end()) + *std::max_element(Y.begin(), Y.end()), 1.0f, 1e-5);
    EXPECT_NEAR(X[0], 0.25f, 1e-4);
}

}  // namespace

}  // namespace blends_test
