#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/kernels/selective/mp_sp_driver.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"
#include "tests/engine/kernels/selective/sp_scene.h"

namespace driver_test {

namespace {

using sptest::Image;
using sptest::Scene;
using sptest::Texture;

constexpr uint32_t kAll = MP_SP_PASS_EFFECTS | MP_SP_PASS_COMPOSITES | MP_SP_PASS_TEXTURES;

class SPDriver : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override { MP_InitValues(4); }
    void TearDown() override
    {
        MP_UI_SetAbort(0);
        MP_UI_SetLogOutput(0);
        MP_InitValues(4);
    }
};

// A separate result buffer filled with a marker.
void separateResult(Scene& s, uint16_t marker = 777)
{
    s.result.assign(s.source.size(), marker);
    s.rec->result = s.result.data();
}

TEST_F(SPDriver, BadRecordsWriteNothing)
{
    struct Case {
        const char* what;
        void (*spoil)(MP_SPEffectParams&);
        MP_Result code;
    } cases[] = {
        {"reference", [](MP_SPEffectParams& r) { r.reference = nullptr; }, MP_ZEROPOINTER},
        {"source", [](MP_SPEffectParams& r) { r.source = nullptr; }, MP_ZEROPOINTER},
        {"result", [](MP_SPEffectParams& r) { r.result = nullptr; }, MP_ZEROPOINTER},
        {"width", [](MP_SPEffectParams& r) { r.width = 0; }, MP_NORESOLUTION},
        {"height", [](MP_SPEffectParams& r) { r.height = 0; }, MP_NORESOLUTION},
        {"mask width", [](MP_SPEffectParams& r) { r.mask_width = 0; }, MP_NORESOLUTION},
        {"mask height", [](MP_SPEffectParams& r) { r.mask_height = 0; }, MP_NORESOLUTION},
        {"huge width", [](MP_SPEffectParams& r) { r.width = 0x80000000u; }, MP_NORESOLUTION},
    };
    for (const auto& c : cases) {
        Scene s(12, 10, 6, 5);
        separateResult(s);
        s.effect(2);
        s.reference.assign(s.reference.size(), 4444);
        c.spoil(*s.rec);
        EXPECT_EQ(MP_UI_CalcSPEffects(s.rec.get(), kAll), c.code) << c.what;
        EXPECT_EQ(s.result, Image(s.source.size(), 777)) << c.what;
        EXPECT_EQ(s.reference, Image(s.source.size(), 4444)) << c.what;
    }
    EXPECT_EQ(MP_UI_CalcSPEffects(nullptr, kAll), MP_ZEROPOINTER);
}

TEST_F(SPDriver, WindowCopyAndPasses)
{
    struct Case {
        const char* what;
        int x, y;
        float brush;
        uint32_t passes;
        int x0, y0, x1, y1;  // window in picture pixels
        bool changed;        // the expose slot ran
    } cases[] = {
        {"no passes, whole picture", -1, 5, 0.01f, 0, 0, 0, 40, 30, false},
        {"negative x", -3, 7, 0.01f, MP_SP_PASS_EFFECTS, 0, 0, 40, 30, true},
        // Mask 20 x 15, radius trunc(0.004 x 707) = 2: mask columns 8..12.
        {"brush", 10, 5, 0.004f, MP_SP_PASS_EFFECTS, 16, 6, 24, 14, true},
        {"brush at the corner", 0, 14, 0.004f, MP_SP_PASS_EFFECTS | 2, 0, 24, 4, 30, true},
        {"brush size 0", 10, 5, 0.0f, kAll, 0, 0, 0, 0, false},
        {"composites only", -1, -1, 0.0f, MP_SP_PASS_COMPOSITES, 0, 0, 40, 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s(40, 30, 20, 15, {10000, 20000, 30000});
        separateResult(s);
        s.effect(2);
        s.rec->x = c.x;
        s.rec->y = c.y;
        s.rec->brush_size = c.brush;
        ASSERT_EQ(MP_UI_CalcSPEffects(s.rec.get(), c.passes), MP_SUCCESS);
        for (int y = 0; y < s.H; ++y)
            for (int x = 0; x < s.W; ++x) {
                const bool in = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
                const uint16_t* p = s.px(x, y);
                if (!in) {
                    ASSERT_EQ(p[0], 777) << x << "," << y;
                } else if (c.changed) {
                    ASSERT_GT(p[0], 10000) << x << "," << y;
                } else {
                    ASSERT_EQ(p[0], 10000) << x << "," << y;
                }
            }
    }
}

TEST_F(SPDriver, InPlaceEqualsSeparateResult)
{
    int w = 0, h = 0;
    const Image photo = kerneltest::loadPhoto("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg", &w, &h);
    ASSERT_FALSE(photo.empty());
    Texture tex(810, 64, 64, {10, 200, 90});
    auto setup = [&](Scene& s) {
        s.source = photo;
        s.rec->source = s.source.data();
        s.effect(13);
        s.effect(6, 0.7f);
        s.texture(1, 810, 30000);
        s.composite(3, {50000, 10000, 10000}, 20000);
    };
    Scene apart(w, h, w / 4, h / 4), inplace(w, h, w / 4, h / 4);
    setup(apart);
    setup(inplace);
    separateResult(apart);
    inplace.rec->result = inplace.source.data();
    ASSERT_EQ(MP_UI_CalcSPEffects(apart.rec.get(), kAll), MP_SUCCESS);
    ASSERT_EQ(MP_UI_CalcSPEffects(inplace.rec.get(), kAll), MP_SUCCESS);
    EXPECT_EQ(apart.result, inplace.source);
    EXPECT_NE(apart.result, photo);
}

TEST_F(SPDriver, SlotsThatAreNotLiveAreSkipped)
{
    struct Case {
        const char* what;
        void (*spoil)(Scene&);
    } cases[] = {
        {"effect active 2", [](Scene& s) { s.rec->effect_active[2] = 2; }},
        {"effect strength 0", [](Scene& s) { s.rec->effect_strength[2] = 0.0f; }},
        {"composite active 2", [](Scene& s) { s.rec->composite_active[0] = 2; }},
        {"composite without picture", [](Scene& s) { s.rec->composite_image[0] = nullptr; }},
        {"texture strength 0", [](Scene& s) { s.rec->texture_strength[5] = 0.0f; }},
        {"texture slot -1", [](Scene& s) { s.rec->texture_slot[5] = -1; }},
    };
    Texture tex(811, 16, 16, {250, 10, 10});
    for (const auto& c : cases) {
        Scene s(20, 16, 10, 8, {10000, 20000, 30000});
        s.effect(2);
        s.composite(0, {60000, 60000, 60000});
        s.texture(5, 811);
        c.spoil(s);
        const uint32_t pass = c.what[0] == 'e' ? MP_SP_PASS_EFFECTS
                              : c.what[0] == 'c' ? MP_SP_PASS_COMPOSITES
                                                 : MP_SP_PASS_TEXTURES;
        ASSERT_EQ(MP_UI_CalcSPEffects(s.rec.get(), pass), MP_SUCCESS);
        EXPECT_EQ(s.result, s.source) << c.what;
    }
}

TEST_F(SPDriver, PassOrder)
{
    // OriginalBlend (0) over a black reference runs before Expose (2).
    Scene s(10, 10, 10, 10, {10000, 10000, 10000});
    separateResult(s);
    s.effect(2);
    s.effect(0);
    ASSERT_EQ(MP_UI_CalcSPEffects(s.rec.get(), kAll), MP_SUCCESS);
    EXPECT_EQ(s.px(5, 5)[0], 11630);

    // EffectBlend (14) runs before the composite: a zero EffectBlend mask
    // brings the reference back, then the composite covers it.
    Scene e(10, 10, 10, 10, {10000, 10000, 10000});
    e.reference.assign(e.reference.size(), 500);
    e.effect(14, 1.0f, 0);
    e.composite(0, {40000, 40000, 40000});
    ASSERT_EQ(MP_UI_CalcSPEffects(e.rec.get(), kAll), MP_SUCCESS);
    EXPECT_NEAR(e.px(5, 5)[0], 40000, 5);

    // Expose (2) runs after the texture: a black picture textured with colour
    // source 0 stays black, then Expose lifts it.
    Texture tex(812, 16, 16, {200, 200, 200});
    Scene t(10, 10, 10, 10, {0, 0, 0});
    t.texture(0, 812);
    t.effect(2);
    ASSERT_EQ(MP_UI_CalcSPEffects(t.rec.get(), kAll), MP_SUCCESS);
    EXPECT_EQ(t.px(5, 5)[0], 11630);
}

TEST_F(SPDriver, TimingLines)
{
    Texture a(813, 16, 16, {100, 100, 100}), b(814, 16, 16, {30, 60, 90});
    Scene s(30, 20, 15, 10, {10000, 20000, 30000});
    s.texture(2, 813);
    s.texture(7, 814);
    s.effect(6);
    s.effect(13);
    s.composite(1, {1, 2, 3});
    s.rec->effect_active[4] = 1;     // active, no mask: counted, not run
    s.rec->texture_active[11] = 1;   // likewise
    s.rec->composite_active[5] = 2;  // not counted
    MP_UI_SetLogOutput(1);
    testing::internal::CaptureStdout();
    ASSERT_EQ(MP_UI_CalcSPEffects(s.rec.get(), MP_SP_PASS_TEXTURES | MP_SP_PASS_EFFECTS), MP_SUCCESS);
    const std::string log = testing::internal::GetCapturedStdout();
    auto count = [&](const std::string& what) {
        size_t n = 0;
        for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count(" ms - MP_CalcSPLuminanceMap \r\n"), 1u);
    EXPECT_EQ(count(" ms - MP_MT_BlurUnsignedShortBufferKernelSize \r\n"), 1u);
    EXPECT_EQ(count(" ms - MP_CalcGradientFromLuminanceMap \r\n"), 1u);
    EXPECT_EQ(count(" ms - Phongtable \r\n"), 2u);
    EXPECT_EQ(count(" ms - Create UV-Map \r\n"), 2u);
    EXPECT_EQ(count(" - Texturemask: 2 - Index:813 - Scale:1.000000 - Phong:1.000000 \r\n"), 1u);
    EXPECT_EQ(count(" - Texturemask: 7 - Index:814 - Scale:1.000000 - Phong:1.000000 \r\n"), 1u);
    EXPECT_EQ(count("Composite"), 0u);
    // Beauty runs before Sharpen.
    const size_t beauty = log.find(" ms - MP_CalcSPEffects_Beauty \r\n");
    const size_t sharpen = log.find(" ms - MP_CalcSPEffects_Sharpen \r\n");
    ASSERT_NE(beauty, std::string::npos);
    ASSERT_NE(sharpen, std::string::npos);
    EXPECT_LT(beauty, sharpen);
    EXPECT_LT(log.find("Texturemask: 7"), beauty);
    const std::string last = " ms - MP_UI_CalcSPEffects Full (Active: 7) \r\n";
    ASSERT_GE(log.size(), last.size());
    EXPECT_EQ(log.substr(log.size() - last.size()), last) << log;

    testing::internal::CaptureStdout();
    ASSERT_EQ(MP_UI_CalcSPEffects(s.rec.get(), MP_SP_PASS_COMPOSITES), MP_SUCCESS);
    const std::string comp = testing::internal::GetCapturedStdout();
    EXPECT_NE(comp.find(" ms - Composite create table \r\n"), std::string::npos) << comp;
    EXPECT_NE(comp.find(" - Compositemask: 1 - Active: 1 - Scale:1.000000 - Scroll H:0.000000 V:0.000000 \r\n"),
              std::string::npos)
        << comp;
}

TEST_F(SPDriver, AbortKeepsTheSourceCopy)
{
    Texture tex(815, 16, 16, {100, 30, 30});
    Scene s(24, 18, 12, 9, {10000, 20000, 30000});
    separateResult(s);
    s.effect(2);
    s.effect(13);
    s.effect(7);
    s.texture(0, 815);
    s.composite(0, {60000, 1, 1});
    MP_UI_SetAbort(1);
    EXPECT_EQ(MP_UI_CalcSPEffects(s.rec.get(), kAll), MP_SUCCESS);
    MP_UI_SetAbort(0);
    EXPECT_EQ(s.result, s.source);
}

// Every kind of slot on a photo, each on its own disc.
void paintPhoto(Scene& s)
{
    s.effect(2);
    s.rec->effect_mask[2] = s.disc(s.MW / 4, s.MH / 3, s.MH / 4);
    s.effect(13);
    s.rec->effect_mask[13] = s.disc(3 * s.MW / 4, s.MH / 3, s.MH / 4);
    s.effect(6, 0.8f);
    s.rec->effect_mask[6] = s.disc(s.MW / 2, s.MH / 2, s.MH / 5);
    s.effect(7, 0.6f);
    s.rec->effect_mask[7] = s.disc(s.MW / 8, 7 * s.MH / 8, s.MH / 6);
    s.texture(0, 816);
    s.rec->texture_mask[0] = s.disc(3 * s.MW / 4, 3 * s.MH / 4, s.MH / 4);
    s.rec->texture_image_structure[0] = 1.0f;
    s.rec->texture_specularity[0] = 60.0f;
    s.rec->texture_scale[0] = 3.0f;
}

void plantTexture(Texture& t, int tw, int th)
{
    // Leaves in rows: dark green ground with lighter diagonal stripes.
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            uint8_t* p = t.at(x, y);
            const int stripe = ((x + 2 * y) / 6) % 3 == 0;
            p[0] = uint8_t(30 + 40 * stripe);
            p[1] = uint8_t(90 + 100 * stripe);
            p[2] = uint8_t(20 + 30 * stripe);
        }
}

TEST_F(SPDriver, ThreadCountsAndRepeatsGiveTheSameBytes)
{
    int w = 0, h = 0;
    const Image photo = kerneltest::loadPhoto("/usr/share/backgrounds/mate/nature/Garden.jpg", &w, &h);
    ASSERT_FALSE(photo.empty());
    const int W = w / 4, H = h / 4;
    Image small(size_t(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int k = 0; k < 3; ++k) small[(size_t(y) * W + x) * 3 + k] = photo[(size_t(4 * y) * w + 4 * x) * 3 + k];
    Texture tex(816, 96, 80, {0, 0, 0});
    plantTexture(tex, 96, 80);
    Image first, firstBrush;
    for (int threads : {1, 3, 64, 64}) {
        MP_InitValues(threads);
        for (bool brush : {false, true}) {
            Scene s(W, H, W / 2, H / 2);
            s.source = small;
            s.rec->source = s.source.data();
            separateResult(s, 0);
            paintPhoto(s);
            uint16_t* pic = s.composite(2, {0, 0, 0});
            for (size_t i = 0; i < size_t(s.MW) * s.MH * 3; ++i) pic[i] = uint16_t(i * 37);
            s.rec->composite_mask[2] = s.disc(s.MW / 4, 3 * s.MH / 4, s.MH / 4);
            if (brush) {
                s.rec->x = s.MW / 2;
                s.rec->y = s.MH / 2;
                s.rec->brush_size = 0.03f;
            }
            ASSERT_EQ(MP_UI_CalcSPEffects(s.rec.get(), kAll), MP_SUCCESS);
            Image& ref = brush ? firstBrush : first;
            if (ref.empty()) ref = s.result;
            EXPECT_EQ(s.result, ref) << threads << " brush " << brush;
        }
    }
    EXPECT_NE(first, small);
}

TEST_F(SPDriver, PaintedPhotoScreenshot)
{
    int w = 0, h = 0, gw = 0, gh = 0;
    const Image photo = kerneltest::loadPhoto("/usr/share/backgrounds/mate/nature/TwoWings.jpg", &w, &h);
    const Image grace = kerneltest::loadPhoto("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg", &gw, &gh);
    ASSERT_FALSE(photo.empty());
    ASSERT_FALSE(grace.empty());
    const int W = w / 2, H = h / 2, MW = W / 2, MH = H / 2;
    Scene s(W, H, MW, MH);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int k = 0; k < 3; ++k) s.source[(size_t(y) * W + x) * 3 + k] = photo[(size_t(2 * y) * w + 2 * x) * 3 + k];
    separateResult(s, 0);
    Texture tex(816, 96, 80, {0, 0, 0});
    plantTexture(tex, 96, 80);
    paintPhoto(s);
    // The portrait brought to mask size, as the mask model hands it over.
    uint16_t* pic = s.composite(2, {0, 0, 0});
    for (int y = 0; y < MH; ++y)
        for (int x = 0; x < MW; ++x)
            for (int k = 0; k < 3; ++k)
                pic[(size_t(y) * MW + x) * 3 + k] = grace[(size_t(y * gh / MH) * gw + x * gw / MW) * 3 + k];
    s.rec->composite_mask[2] = s.disc(MW / 4, 3 * MH / 4, MH / 4);
    s.rec->composite_auto_aspect[2] = 1;
    s.rec->composite_image_width[2] = gw;
    s.rec->composite_image_height[2] = gh;
    // Scrolled so that the face lands in the disc.
    s.rec->composite_scroll_h[2] = -0.5f;
    s.rec->composite_scroll_v[2] = 0.9f;
    ASSERT_EQ(MP_UI_CalcSPEffects(s.rec.get(), kAll), MP_SUCCESS);
    // Each disc changed its part; a corner outside all discs did not.
    EXPECT_NE(s.px(W / 4, H / 3)[0], s.source[(size_t(H / 3) * W + W / 4) * 3]);
    EXPECT_NE(s.px(3 * W / 4, 3 * H / 4)[1], s.source[(size_t(3 * H / 4) * W + 3 * W / 4) * 3 + 1]);
    EXPECT_EQ(s.px(W - 1, 0)[0], s.source[size_t(W - 1) * 3]);
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(kerneltest::savePNG(dir + "/selpaint_effects.png", s.result, W, H));
}

}  // namespace

}  // namespace driver_test
