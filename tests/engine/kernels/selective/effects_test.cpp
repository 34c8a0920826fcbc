#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <vector>

#include "engine/kernels/selective/mp_sp_effects.h"
#include "engine/kernels/selective/mp_sp_record.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace effects_test {

namespace {

class SPEffects : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override { MP_InitValues(4); }
    void TearDown() override
    {
        MP_UI_SetAbort(0);
        MP_InitValues(4);
    }
};

// A picture, its reference and one slot's mask at half resolution.
struct Scene {
    int W, H, MW, MH;
    std::vector<uint16_t> result, reference, mask;
    std::vector<int32_t> cmap;
    std::vector<uint32_t> rmap;
    std::unique_ptr<MP_SPEffectParams> rec = std::make_unique<MP_SPEffectParams>();

    Scene(int w, int h, std::array<uint16_t, 3> colour, uint16_t m, int slot, float strength = 1.0f)
        : W(w), H(h), MW(std::max(1, w / 2)), MH(std::max(1, h / 2)), result(size_t(w) * h * 3),
          reference(size_t(w) * h * 3, 1000), mask(size_t(MW) * MH, m), cmap(w), rmap(h)
    {
        for (size_t i = 0; i < result.size(); ++i) result[i] = colour[i % 3];
        *rec = MP_SPEffectParams{};
        rec->width = uint32_t(W);
        rec->height = uint32_t(H);
        rec->mask_width = uint32_t(MW);
        rec->mask_height = uint32_t(MH);
        rec->result = result.data();
        rec->source = result.data();
        rec->reference = reference.data();
        rec->effect_mask[slot] = mask.data();
        rec->effect_active[slot] = 1;
        rec->effect_strength[slot] = strength;
        MP_CalcSPColumnMap(W, MW, cmap.data());
        MP_CalcSPRowMap(H, MH, rmap.data());
    }
    const uint16_t* px(int x, int y) const { return &result[(size_t(y) * W + x) * 3]; }
};

using Kernel = void (*)(Scene&, int32_t mode);
#define K(name, slot) \
    [](Scene& s, int32_t mode) { (void)mode; name(s.rec.get(), slot, 0, 0, s.W, s.H, s.cmap.data(), s.rmap.data()); }
#define KM(name, slot)                                                                                 \
    [](Scene& s, int32_t mode) {                                                                       \
        name(s.rec.get(), slot, 0, 0, s.W, s.H, s.cmap.data(), s.rmap.data(), mode);                   \
    }

TEST_F(SPEffects, FullWeightPointRules)
{
    struct Case {
        const char* what;
        int slot;
        Kernel run;
        int32_t mode;
        std::array<uint16_t, 3> in, out;
    } cases[] = {
        {"expose black", 2, KM(MP_CalcSPEffects_Expose, 2), 0, {0, 0, 0}, {11630, 11630, 11630}},
        {"expose_neg white", 1, KM(MP_CalcSPEffects_Expose_Neg, 1), 0, {65535, 65535, 65535}, {65273, 65273, 65273}},
        {"contrast mid", 10, KM(MP_CalcSPEffects_Contrast, 10), 0, {32767, 0, 32767}, {32767, 0, 32767}},
        {"intensity", 3, KM(MP_CalcSPEffects_ColorIntensity, 3), 0, {40000, 30000, 20000}, {59998, 30000, 0}},
        {"intensity_neg", 4, KM(MP_CalcSPEffects_ColorIntensity_Neg, 4), 0, {40000, 30000, 20000}, {30000, 30000, 29999}},
        {"intensity grey", 3, KM(MP_CalcSPEffects_ColorIntensity, 3), 0, {777, 777, 777}, {777, 777, 777}},
        {"intensity grey adaptive", 3, KM(MP_CalcSPEffects_ColorIntensity, 3), 1, {777, 777, 777}, {777, 777, 777}},
        {"intensity_neg grey", 4, KM(MP_CalcSPEffects_ColorIntensity_Neg, 4), 0, {5000, 5000, 5000}, {5000, 5000, 5000}},
        {"intensity_neg grey adaptive", 4, KM(MP_CalcSPEffects_ColorIntensity_Neg, 4), 1, {5000, 5000, 5000}, {5000, 5000, 5000}},
        {"redeyes pure red", 12, K(MP_CalcSPEffects_Redeyes, 12), 0, {65535, 0, 0}, {3, 0, 0}},
        {"redeyes weak red", 12, K(MP_CalcSPEffects_Redeyes, 12), 0, {20000, 40000, 40000}, {20000, 40000, 40000}},
        {"original blend", 0, K(MP_CalcSPEffects_OriginalBlend, 0), 0, {65535, 0, 16384}, {1003, 999, 1000}},
        {"effect blend full", 14, K(MP_CalcSPEffects_EffectBlend, 14), 0, {123, 456, 789}, {123, 456, 789}},
    };
    for (const auto& c : cases) {
        Scene s(9, 7, c.in, 65535, c.slot);
        c.run(s, c.mode);
        for (int y = 0; y < s.H; ++y)
            for (int x = 0; x < s.W; ++x)
                for (int k = 0; k < 3; ++k) ASSERT_EQ(s.px(x, y)[k], c.out[k]) << c.what << " " << x << "," << y;
    }
    // Contrast_Neg at k = 1 squeezes everything round mid-grey.
    for (uint16_t v : {0, 1000, 32767, 50000, 65535}) {
        Scene s(4, 4, {v, v, v}, 65535, 11);
        MP_CalcSPEffects_Contrast_Neg(s.rec.get(), 11, 0, 0, 4, 4, s.cmap.data(), s.rmap.data(), 0);
        EXPECT_GE(s.px(1, 1)[0], 32765) << v;
        EXPECT_LE(s.px(1, 1)[0], 32769) << v;
    }
    Scene z(4, 4, {0, 0, 0}, 65535, 10);
    MP_CalcSPEffects_Contrast(z.rec.get(), 10, 0, 0, 4, 4, z.cmap.data(), z.rmap.data(), 0);
    EXPECT_EQ(z.px(0, 0)[0], 0);
}

TEST_F(SPEffects, ExposeOnGreyPlainAndAdaptive)
{
    Scene plain(6, 6, {32768, 32768, 32768}, 65535, 2);
    MP_CalcSPEffects_Expose(plain.rec.get(), 2, 0, 0, 6, 6, plain.cmap.data(), plain.rmap.data(), 0);
    EXPECT_NEAR(plain.px(2, 2)[0], 55121, 2);
    Scene adaptive(6, 6, {32768, 32768, 32768}, 65535, 2);
    MP_CalcSPEffects_Expose(adaptive.rec.get(), 2, 0, 0, 6, 6, adaptive.cmap.data(), adaptive.rmap.data(), 1);
    EXPECT_NEAR(adaptive.px(2, 2)[0], 46738, 2);  // q = 0.625
    Scene neg(6, 6, {32768, 32768, 32768}, 65535, 1);
    MP_CalcSPEffects_Expose_Neg(neg.rec.get(), 1, 0, 0, 6, 6, neg.cmap.data(), neg.rmap.data(), 1);
    EXPECT_LT(neg.px(2, 2)[0], 32768);
    EXPECT_GT(neg.px(2, 2)[0], 4000);
}

TEST_F(SPEffects, ZeroWeightMaskLeavesPixelsAndEffectBlendRestoresReference)
{
    struct Case {
        int slot;
        Kernel run;
    } cases[] = {{0, K(MP_CalcSPEffects_OriginalBlend, 0)},     {5, K(MP_CalcSPEffects_ColorShift, 5)},
                 {3, KM(MP_CalcSPEffects_ColorIntensity, 3)},  {4, KM(MP_CalcSPEffects_ColorIntensity_Neg, 4)},
                 {10, KM(MP_CalcSPEffects_Contrast, 10)},      {11, KM(MP_CalcSPEffects_Contrast_Neg, 11)},
                 {12, K(MP_CalcSPEffects_Redeyes, 12)}};
    for (const auto& c : cases) {
        for (uint16_t m : {uint16_t(0), uint16_t(3)}) {
            Scene s(8, 6, {40000, 30000, 20000}, m, c.slot);
            const auto before = s.result;
            c.run(s, 0);
            EXPECT_EQ(s.result, before) << c.slot << " mask " << m;
        }
    }
    Scene blur(8, 6, {40000, 30000, 20000}, 3, 7);
    const std::vector<uint16_t> S(blur.result.size(), 9);
    const auto before = blur.result;
    MP_CalcSPEffects_Blur(blur.rec.get(), 7, 0, 0, 8, 6, blur.cmap.data(), blur.rmap.data(), S.data());
    EXPECT_EQ(blur.result, before);

    Scene eb(8, 6, {40000, 30000, 20000}, 0, 14);
    MP_CalcSPEffects_EffectBlend(eb.rec.get(), 14, 0, 0, 8, 6, eb.cmap.data(), eb.rmap.data());
    EXPECT_EQ(eb.result, eb.reference);
}

TEST_F(SPEffects, OnlyTheWorkWindowChangesAndEmptyWindowsOrAbortChangeNothing)
{
    Scene s(40, 30, {40000, 30000, 20000}, 65535, 14);
    const auto before = s.result;
    MP_CalcSPEffects_EffectBlend(s.rec.get(), 14, 5, 5, 5, 20, s.cmap.data(), s.rmap.data());
    MP_CalcSPEffects_EffectBlend(s.rec.get(), 14, 5, 20, 30, 20, s.cmap.data(), s.rmap.data());
    MP_CalcSPEffects_EffectBlend(s.rec.get(), 14, 5, 20, 30, 3, s.cmap.data(), s.rmap.data());
    EXPECT_EQ(s.result, before);
    MP_UI_SetAbort(1);
    s.mask.assign(s.mask.size(), 0);
    MP_CalcSPEffects_EffectBlend(s.rec.get(), 14, 0, 0, 40, 30, s.cmap.data(), s.rmap.data());
    MP_UI_SetAbort(0);
    EXPECT_EQ(s.result, before);
    MP_CalcSPEffects_EffectBlend(s.rec.get(), 14, 3, 4, 17, 9, s.cmap.data(), s.rmap.data());
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= 3 && x < 17 && y >= 4 && y < 9;
            EXPECT_EQ(s.px(x, y)[1], inside ? 1000 : 30000) << x << "," << y;
        }
}

TEST_F(SPEffects, ThreadCountDoesNotChangeTheResultOnAPhoto)
{
    int w = 0, h = 0;
    const auto photo = kerneltest::loadPhoto("/usr/share/backgrounds/mate/nature/Storm.jpg", &w, &h);
    ASSERT_FALSE(photo.empty());
    const int MW = w / 3, MH = h / 3;
    std::vector<uint16_t> mask(size_t(MW) * MH);
    for (int y = 0; y < MH; ++y)
        for (int x = 0; x < MW; ++x) mask[size_t(y) * MW + x] = uint16_t((x * 65535) / MW);
    std::vector<int32_t> cmap(w);
    std::vector<uint32_t> rmap(h);
    MP_CalcSPColumnMap(w, MW, cmap.data());
    MP_CalcSPRowMap(h, MH, rmap.data());
    std::vector<std::vector<uint16_t>> results;
    for (int threads : {1, 3, 64}) {
        MP_InitValues(threads);
        std::vector<uint16_t> result = photo;
        std::vector<uint16_t> reference(photo.size(), 20000);
        MP_SPEffectParams rec{};
        rec.width = uint32_t(w);
        rec.height = uint32_t(h);
        rec.mask_width = uint32_t(MW);
        rec.mask_height = uint32_t(MH);
        rec.result = result.data();
        rec.reference = reference.data();
        for (int slot = 0; slot < 15; ++slot) {
            rec.effect_mask[slot] = mask.data();
            rec.effect_strength[slot] = 0.7f;
        }
        const int x0 = 7, y0 = 11, x1 = w - 13, y1 = h - 5;
        for (int mode : {0, 1}) {
            MP_CalcSPEffects_Expose(&rec, 2, x0, y0, x1, y1, cmap.data(), rmap.data(), mode);
            MP_CalcSPEffects_Expose_Neg(&rec, 1, x0, y0, x1, y1, cmap.data(), rmap.data(), mode);
            MP_CalcSPEffects_ColorIntensity(&rec, 3, x0, y0, x1, y1, cmap.data(), rmap.data(), mode);
            MP_CalcSPEffects_ColorIntensity_Neg(&rec, 4, x0, y0, x1, y1, cmap.data(), rmap.data(), mode);
            MP_CalcSPEffects_Contrast(&rec, 10, x0, y0, x1, y1, cmap.data(), rmap.data(), mode);
            MP_CalcSPEffects_Contrast_Neg(&rec, 11, x0, y0, x1, y1, cmap.data(), rmap.data(), mode);
        }
        MP_CalcSPEffects_ColorShift(&rec, 5, x0, y0, x1, y1, cmap.data(), rmap.data());
        MP_CalcSPEffects_Redeyes(&rec, 12, x0, y0, x1, y1, cmap.data(), rmap.data());
        MP_CalcSPEffects_Blur(&rec, 7, x0, y0, x1, y1, cmap.data(), rmap.data(), photo.data());
        MP_CalcSPEffects_OriginalBlend(&rec, 0, x0, y0, x1, y1, cmap.data(), rmap.data());
        MP_CalcSPEffects_EffectBlend(&rec, 14, x0, y0, x1, y1, cmap.data(), rmap.data());
        results.push_back(std::move(result));
    }
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[0], results[2]);
    EXPECT_NE(results[0], photo);
    EXPECT_EQ(results[0][0], photo[0]);  // outside the window
}

// ---- record: maps, work window, bands --------------------------------------

TEST_F(SPEffects, WorkWindowFromBrushArea)
{
    MP_SPEffectParams rec{};
    rec.width = 400;
    rec.height = 200;
    rec.mask_width = 200;
    rec.mask_height = 100;
    struct Case {
        int x, y;
        float size;
        MP_SPWorkWindow want;
    } cases[] = {{-1, -1, 0.1f, {0, 0, 400, 200}},  {50, 50, 0.1f, {0, 0, 240, 200}},
                 {100, 50, 0.01f, {186, 86, 214, 114}}, {5000, 50, 0.1f, {400, 0, 400, 200}},
                 {50, -3, 0.1f, {0, 0, 400, 200}},   {2147483000, 2147483000, 1.0f, {400, 200, 400, 200}}};
    for (const auto& c : cases) {
        rec.x = c.x;
        rec.y = c.y;
        rec.brush_size = c.size;
        const MP_SPWorkWindow got = MP_CalcSPWorkWindow(rec);
        EXPECT_EQ(got.x0, c.want.x0) << c.x;
        EXPECT_EQ(got.y0, c.want.y0) << c.x;
        EXPECT_EQ(got.x1, c.want.x1) << c.x;
        EXPECT_EQ(got.y1, c.want.y1) << c.x;
    }
}

std::atomic<int> g_rows[64];
void countRows(TaskFuncParams t)
{
    for (int y = MP_FirstRow(t); y < MP_EndRow(t); ++y) g_rows[y]++;
}

TEST_F(SPEffects, BandsCoverEachRowOnce)
{
    struct Case {
        int y0, y1, n, tasks;
    } cases[] = {{0, 10, 12, 10}, {5, 15, 12, 10}, {0, 64, 12, 12}, {7, 7, 12, 0}, {9, 3, 12, 0}, {0, 1, 192, 1}};
    for (const auto& c : cases) {
        for (auto& r : g_rows) r = 0;
        EXPECT_EQ(MP_RunSPBands(countRows, MP_SPTemplate(), c.y0, c.y1, c.n), c.tasks) << c.y0 << ".." << c.y1;
        for (int y = 0; y < 64; ++y) EXPECT_EQ(g_rows[y].load(), y >= c.y0 && y < c.y1 ? 1 : 0) << y;
    }
}

TEST_F(SPEffects, CoordinateMapsStayInsideTheMask)
{
    std::vector<int32_t> cmap(7);
    std::vector<uint32_t> rmap(5);
    MP_CalcSPColumnMap(7, 3, cmap.data());
    MP_CalcSPRowMap(5, 10, rmap.data());
    EXPECT_EQ(cmap, (std::vector<int32_t>{0, 0, 0, 1, 1, 2, 2}));
    EXPECT_EQ(rmap, (std::vector<uint32_t>{0, 2, 4, 6, 8}));
}

TEST_F(SPEffects, LiveSlotsNeedMaskActiveAndStrength)
{
    MP_SPEffectParams rec{};
    uint16_t m = 0;
    EXPECT_FALSE(MP_SPEffectLive(rec, 3));
    rec.effect_mask[3] = &m;
    rec.effect_active[3] = 1;
    EXPECT_FALSE(MP_SPEffectLive(rec, 3));
    rec.effect_strength[3] = 0.2f;
    EXPECT_TRUE(MP_SPEffectLive(rec, 3));
    rec.effect_active[3] = 2;
    EXPECT_FALSE(MP_SPEffectLive(rec, 3));
    EXPECT_FALSE(MP_SPEffectLive(rec, 15));
    rec.texture_mask[0] = &m;
    rec.texture_active[0] = 1;
    rec.texture_strength[0] = 1.0f;
    rec.texture_slot[0] = 1280;
    EXPECT_FALSE(MP_SPTextureLive(rec, 0));
    rec.texture_slot[0] = 800;
    EXPECT_TRUE(MP_SPTextureLive(rec, 0));
}

}  // namespace

}  // namespace effects_test
