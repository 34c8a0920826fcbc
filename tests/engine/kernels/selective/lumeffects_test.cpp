#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/imaging/mp_blur.h"
#include "engine/kernels/selective/mp_sp_lumeffects.h"
#include "engine/kernels/selective/mp_sp_maps.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"
#include "tests/engine/kernels/selective/sp_scene.h"

namespace lumeffects_test {

namespace {

using sptest::Scene;

class SPLumEffects : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override { MP_InitValues(4); }
};

using Kernel = void (*)(const MP_SPEffectParams*, int32_t, int32_t, int32_t, int32_t, int32_t, const int32_t*,
                        const uint32_t*, const uint16_t*, int32_t);

struct Named {
    const char* name;
    int slot;
    Kernel run;
};
const Named kBeauty{"beauty", 13, MP_CalcSPEffects_Beauty};
const Named kDetails{"details", 8, MP_CalcSPEffects_Details};
const Named kDetailsNeg{"details_neg", 9, MP_CalcSPEffects_Details_Neg};
const Named kSharpen{"sharpen", 6, MP_CalcSPEffects_Sharpen};

// Runs a kernel over the whole picture with the luminance map of `result`,
// blurred like the driver does for the brightness kernels.
void run(Scene& s, const Named& k, int32_t mode, bool blurred = true)
{
    std::vector<uint16_t> S(size_t(s.W) * s.H * 3, 0);
    MP_CalcSPLuminanceMap(s.rec.get(), S.data(), 0, 0, s.W, s.H, 3);
    if (blurred) MP_MT_BlurUnsignedShortBufferKernelSize(3, 3, s.W, s.H, S.data(), S.data(), 2, 2);
    k.run(s.rec.get(), k.slot, 0, 0, s.W, s.H, s.cmap.data(), s.rmap.data(), S.data(), mode);
}

TEST_F(SPLumEffects, BlackAndWhiteUnderAPaintedMask)
{
    struct Case {
        Named k;
        uint16_t in, out;
    } cases[] = {
        {kBeauty, 0, 0},          {kDetails, 0, 0},          {kDetailsNeg, 0, 0},
        {kBeauty, 65535, 65468},  {kDetails, 65535, 65469},  {kDetailsNeg, 65535, 65468},
    };
    for (const auto& c : cases)
        for (float strength : {0.05f, 0.5f, 1.0f})
            for (uint16_t m : {uint16_t(1), uint16_t(30000), uint16_t(65535)}) {
                Scene s(12, 10, 6, 5, {c.in, c.in, c.in});
                s.effect(c.k.slot, strength, m);
                run(s, c.k, 0);
                for (size_t i = 0; i < s.result.size(); ++i)
                    ASSERT_EQ(s.result[i], c.out) << c.k.name << " strength " << strength << " mask " << m;
            }
}

TEST_F(SPLumEffects, MidGreyAtZeroWeightOnlyFeelsTheDivisor)
{
    Scene s(8, 8, 8, 8, {32768, 32768, 32768});
    s.effect(13, 1.0f, 1);  // (1 x 8192) >> 14 = 0
    run(s, kBeauty, 0);
    EXPECT_EQ(s.px(3, 3)[0], 32702);
    EXPECT_EQ(s.px(3, 3)[2], 32702);
}

TEST_F(SPLumEffects, DetailsNegIsBeautyAtOneAndAHalfTimesTheStrength)
{
    int w = 0, h = 0;
    const auto photo =
        kerneltest::loadPhoto("/usr/share/backgrounds/mate/nature/LadyBird.jpg", &w, &h);
    ASSERT_FALSE(photo.empty());
    for (float p : {0.2f, 0.5f, 2.0f / 3.0f}) {
        Scene a(w, h, w / 3, h / 3), b(w, h, w / 3, h / 3);
        a.result = photo;
        b.result = photo;
        a.rec->result = a.result.data();
        b.rec->result = b.result.data();
        a.effect(9, p);
        b.effect(13, 1.5f * p);
        run(a, kDetailsNeg, 0);
        run(b, kBeauty, 0);
        EXPECT_EQ(a.result, b.result) << p;
        EXPECT_NE(a.result, photo) << p;
    }
}

TEST_F(SPLumEffects, BrightnessKernelsMoveTowardOrAwayFromTheLocalMean)
{
    // A bright square on a darker ground: Details pushes the square up and
    // the ground round it down; Beauty pulls both toward the mean.
    for (int32_t mode : {0, 1}) {
        for (const Named& k : {kDetails, kBeauty, kDetailsNeg}) {
            Scene s(40, 40, 40, 40, {20000, 20000, 20000});
            for (int y = 15; y < 25; ++y)
                for (int x = 15; x < 25; ++x) s.src(x, y)[0] = s.src(x, y)[1] = s.src(x, y)[2] = 45000;
            s.result = s.source;
            s.rec->result = s.result.data();
            s.effect(k.slot, 1.0f);
            run(s, k, mode);
            const int inside = s.px(16, 16)[1], outside = s.px(13, 13)[1];
            if (k.slot == 8) {
                EXPECT_GT(inside, 45000) << k.name << mode;
                EXPECT_LT(outside, 20000) << k.name << mode;
            } else {
                EXPECT_LT(inside, 45000) << k.name << mode;
                EXPECT_GT(outside, 20000) << k.name << mode;
            }
        }
    }
}

TEST_F(SPLumEffects, SharpenStretchesEdgesAndKeepsFlatAndBlackPixels)
{
    for (int32_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        // Left half dark, right half bright, one black pixel in the bright half
        // and a flat region far from both.
        Scene s(20, 9, 20, 9, {10000, 12000, 8000});
        for (int y = 0; y < s.H; ++y)
            for (int x = 10; x < s.W; ++x) {
                s.src(x, y)[0] = 40000;
                s.src(x, y)[1] = 42000;
                s.src(x, y)[2] = 38000;
            }
        std::memset(s.src(15, 4), 0, 6);
        s.result = s.source;
        s.rec->result = s.result.data();
        s.effect(6, 1.0f);
        run(s, kSharpen, mode, false);
        for (int k = 0; k < 3; ++k) {
            EXPECT_LT(s.px(9, 2)[k], s.src(9, 2)[k]);
            EXPECT_GT(s.px(10, 2)[k], s.src(10, 2)[k]);
            EXPECT_EQ(s.px(3, 3)[k], s.src(3, 3)[k]);
            EXPECT_EQ(s.px(15, 4)[k], 0);
            // The first column's missing neighbours are the pixel itself.
            EXPECT_EQ(s.px(0, 0)[k], s.src(0, 0)[k]);
        }
        // The plain rule keeps the colour ratio of an edge pixel.
        if (mode == 0) {
            EXPECT_NEAR(double(s.px(10, 2)[0]) / s.px(10, 2)[1], 40000.0 / 42000.0, 1e-3);
        }
    }
}

TEST_F(SPLumEffects, MaskZeroKeepsPixelsAndStrengthAboveOneCountsAsOne)
{
    for (const Named& k : {kBeauty, kDetails, kDetailsNeg, kSharpen}) {
        int w = 0, h = 0;
        const auto photo = kerneltest::loadPhoto("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg", &w, &h);
        ASSERT_FALSE(photo.empty());
        Scene zero(w, h, w, h);
        zero.result = photo;
        zero.rec->result = zero.result.data();
        zero.effect(k.slot, 1.0f, 0);
        run(zero, k, 0, k.slot != 6);
        EXPECT_EQ(zero.result, photo) << k.name;

        Scene one(w, h, w / 2, h / 2), three(w, h, w / 2, h / 2);
        one.result = three.result = photo;
        one.rec->result = one.result.data();
        three.rec->result = three.result.data();
        one.effect(k.slot, 1.0f);
        three.effect(k.slot, 3.0f);
        run(one, k, 1, k.slot != 6);
        run(three, k, 1, k.slot != 6);
        EXPECT_EQ(one.result, three.result) << k.name;
        EXPECT_NE(one.result, photo) << k.name;
    }
}

}  // namespace

}  // namespace lumeffects_test
