// Colour temperature, tint, colour mix and original blend: worked exponents
// and colours, the neutral settings, in place against separate buffers and
// real photos.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/kernels/mp_color_tone.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/hdr_test_util.h"

namespace color_tone_test {

namespace {

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

class ColorTone : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        MP_SetLuminanceWeights(0.299f, 0.587f, 0.114f);
    }
    void TearDown() override { MP_InitValues(4); }

    // p[0][0] = v, a flat mask curve at `mask`, method 0 at `opacity` %.
    static Params settings(float v, float mask = 1.0f, float opacity = 100.0f)
    {
        Params p{};
        MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
        p.p[0][0] = v;
        for (int i = 0; i < 6; ++i) {
            p.p[1][2 * i] = 0.2f * float(i);
            p.p[1][2 * i + 1] = mask;
        }
        p.p[2][1] = opacity;
        return p;
    }
    static Params mix(float a, float r, float g, float b, float opacity = 100.0f)
    {
        Params p{};
        MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
        p.p[0][0] = a;
        p.p[1][2] = r;
        p.p[1][3] = g;
        p.p[1][4] = b;
        p.p[2][1] = opacity;
        return p;
    }
    static std::vector<uint16_t> run(Kernel k, Params p, const std::vector<uint16_t>& src, int w, int h)
    {
        std::vector<uint16_t> in = src, out(src.size(), 7);
        EXPECT_EQ(k(w, h, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
        EXPECT_EQ(in, src);
        return out;
    }
};

TEST_F(ColorTone, TemperatureExponentsFromTheirTable)
{
    const struct {
        float p;
        float r, g, b;
    } cases[] = {{0.0f, 1.525f, 1.0f, 0.525f},      {0.25f, 1.154f, 1.0f, 0.861f}, {0.35385185f, 1.0f, 1.0f, 1.0f},
                 {0.5f, 0.896f, 0.962f, 1.070f},    {0.75f, 0.718f, 0.896f, 1.190f}, {1.0f, 0.54f, 0.83f, 1.31f},
                 {-3.0f, 4.0f, 1.0f, 0.0f}};
    for (const auto& c : cases) {
        float e[3];
        MP_ColorTemperatureExponents(c.p, e);
        EXPECT_NEAR(e[0], c.r, 1e-3) << c.p;
        EXPECT_NEAR(e[1], c.g, 1e-3) << c.p;
        EXPECT_NEAR(e[2], c.b, 1e-3) << c.p;
    }
    float e[3];
    MP_ColorTemperatureExponents(0.35385185f, e);
    EXPECT_EQ(e[0], 1.0f);
    EXPECT_EQ(e[1], 1.0f);
    EXPECT_EQ(e[2], 1.0f);
}

TEST_F(ColorTone, TemperatureNeutralOrMaskedOffLosesAtMostOneStep)
{
    const auto src = testutil::MakeRGB48(64, 48, 5);
    const struct {
        float p, mask;
    } cases[] = {{0.35385185f, 1.0f}, {0.0f, 0.0f}, {0.9f, 0.0f}};
    for (const auto& c : cases) {
        const auto out = run(MP_calcPixelColorTemperature, settings(c.p, c.mask), src, 64, 48);
        for (size_t i = 0; i < src.size(); ++i) {
            const int d = int(src[i]) - int(out[i]);
            ASSERT_TRUE(d == 0 || d == 1) << c.p << " " << i;
        }
    }
    const std::vector<uint16_t> bw = {0, 0, 0, 65535, 65535, 65535};
    for (float p : {0.0f, 0.2f, 0.35385185f, 0.6f, 1.0f})
        EXPECT_EQ(run(MP_calcPixelColorTemperature, settings(p), bw, 2, 1), bw) << p;
}

TEST_F(ColorTone, WarmerRaisesRedOverBlueOnAPhoto)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kMeadow, 240);
    ASSERT_GT(photo.w, 0);
    auto ratio = [](const std::vector<uint16_t>& v) {
        double r = 0, b = 0;
        for (size_t i = 0; i < v.size(); i += 3) {
            r += v[i];
            b += v[i + 2];
        }
        return r / b;
    };
    const double before = ratio(photo.rgb);
    std::vector<uint16_t> in = photo.rgb, warm(photo.rgb.size());
    Params p = settings(0.6f);
    ASSERT_EQ(MP_calcPixelByName("MP_calcPixelColorTemperature", photo.w, photo.h, in.data(), warm.data(), 6, 6, &p,
                                 -1, 0.0f, 1.0f),
              MP_SUCCESS);
    const auto cool = run(MP_calcPixelColorTemperature, settings(0.15f), photo.rgb, photo.w, photo.h);
    EXPECT_GT(ratio(warm), before * 1.03);
    EXPECT_LT(ratio(cool), before / 1.03);
}

TEST_F(ColorTone, TintMixAndOriginalBlendReachTheirTargets)
{
    const auto src = testutil::MakeRGB48(32, 16, 9);
    // Full tint with a full mask gives white, in both workers.
    for (float opacity : {100.0f, 99.999f}) {
        const auto white = run(MP_calcPixelColorTint, settings(1.0f, 1.0f, opacity), src, 32, 16);
        for (uint16_t v : white) ASSERT_GE(v, 65534) << opacity;
    }
    // An amount past 1 clamps instead of wrapping around.
    const auto over = run(MP_calcPixelColorTint, settings(2.0f), {20000, 0, 65535}, 1, 1);
    EXPECT_EQ(over, (std::vector<uint16_t>{65535, 65535, 65535}));

    // Mixing fully with black takes the neutral grey: the luminance image,
    // slightly lowered.
    const auto grey = run(MP_calcPixelColorMix, mix(1.0f, 0, 0, 0), src, 32, 16);
    const double f = 0.57734996 / (0.57734996 + 0.001);
    for (size_t i = 0; i < src.size(); i += 3) {
        const double L = (0.299 * src[i] + 0.587 * src[i + 1] + 0.114 * src[i + 2]) * f;
        for (int k = 0; k < 3; ++k) ASSERT_NEAR(grey[i + k], L, 2.0) << i;
    }
    // A colour at full mix keeps the pixel's luminance.
    const auto red = run(MP_calcPixelColorMix, mix(1.0f, 0.8f, 0.3f, 0.2f), grey, 32, 16);
    const double Lc = 0.299 * 0.8 + 0.587 * 0.3 + 0.114 * 0.2;
    for (size_t i = 0; i < src.size(); i += 3) {
        const double k = grey[i] / 65535.0 / (Lc + 0.001);
        ASSERT_NEAR(red[i], std::min(1.0, 0.8 * k) * 65535, 2.0) << i;
        ASSERT_NEAR(red[i + 2], 0.2 * k * 65535, 2.0) << i;
    }

    // Original blend: source is the original, destination the current image.
    const auto original = testutil::MakeRGB48(32, 16, 3);
    const struct {
        float p, opacity;
        int kind;  // 0 keep current, 1 restore original, 2 double the change
    } cases[] = {{0.5f, 100.0f, 0}, {1.0f, 100.0f, 1}, {1.0f, 99.999f, 1}, {0.0f, 100.0f, 2}};
    for (const auto& c : cases) {
        std::vector<uint16_t> orig = original, current = src;
        Params p = settings(c.p, 1.0f, c.opacity);
        ASSERT_EQ(MP_calcPixelOriginalBlend(32, 16, orig.data(), current.data(), 6, 6, &p), MP_SUCCESS);
        ASSERT_EQ(orig, original);
        for (size_t i = 0; i < src.size(); ++i) {
            const double want = c.kind == 0   ? src[i]
                                : c.kind == 1 ? original[i]
                                              : std::clamp(2.0 * src[i] - original[i], 0.0, 65535.0);
            ASSERT_NEAR(current[i], want, 1.0) << c.p << " " << i;
        }
    }
    std::vector<uint16_t> same = src;
    Params p = settings(1.0f);
    ASSERT_EQ(MP_calcPixelOriginalBlend(32, 16, same.data(), same.data(), 6, 6, &p), MP_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(same[i], src[i], 1) << i;
}

TEST_F(ColorTone, SameBytesInPlaceAndEffectWorkerAgreesWithPlain)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kGrace, 160);
    ASSERT_GT(photo.w, 0);
    Params tint = settings(0.4f);
    for (int i = 0; i < 6; ++i) tint.p[1][2 * i + 1] = 0.2f * float(i);  // more tint in the highlights
    const struct {
        Kernel kernel;
        Params params;
    } cases[] = {{MP_calcPixelColorTemperature, settings(0.8f)},
                 {MP_calcPixelColorTint, tint},
                 {MP_calcPixelColorMix, mix(0.5f, 0.9f, 0.6f, 0.2f)}};
    for (const auto& c : cases) {
        const auto plain = run(c.kernel, c.params, photo.rgb, photo.w, photo.h);
        EXPECT_NE(plain, photo.rgb);
        std::vector<uint16_t> inPlace = photo.rgb;
        Params p = c.params;
        ASSERT_EQ(c.kernel(photo.w, photo.h, inPlace.data(), inPlace.data(), 6, 6, &p), MP_SUCCESS);
        EXPECT_EQ(inPlace, plain);
        Params e = c.params;
        e.p[2][1] = 99.999f;
        const auto effect = run(c.kernel, e, photo.rgb, photo.w, photo.h);
        for (size_t i = 0; i < plain.size(); ++i) ASSERT_NEAR(effect[i], plain[i], 2) << i;
    }
}

}  // namespace

}  // namespace color_tone_test
