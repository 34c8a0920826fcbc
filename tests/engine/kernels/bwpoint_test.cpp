// Black and white point kernels: the exact table, flat ranges, where the
// manual kernels leave their levels, layer effects and a real photograph.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/imaging/mp_luminance.h"
#include "engine/kernels/mp_bwpoint.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/hdr_test_util.h"

namespace bwpoint_test {

namespace {

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

class BWPoint : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        MP_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    }
    static Params make(float lummin, float lummax)
    {
        Params p{};
        MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
        p.lummin = lummin;
        p.lummax = lummax;
        return p;
    }
    // Every sample value once (and a few twice), over several rows.
    static std::vector<uint16_t> allValues()
    {
        std::vector<uint16_t> v(128 * 171 * 3);
        for (size_t i = 0; i < v.size(); ++i) v[i] = uint16_t(i % 65536);
        return v;
    }
};

TEST_F(BWPoint, FullRangeLowersExactly512ValuesByOneStep)
{
    auto src = allValues();
    std::vector<uint16_t> out(src.size());
    Params p = make(0.0f, 1.0f);
    ASSERT_EQ(MP_calcPixelbwpoint(128, 171, src.data(), out.data(), 6, 6, &p), 0);
    std::vector<int> lowered;
    for (int i = 0; i < 65536; ++i) {
        ASSERT_TRUE(out[i] == i || out[i] == i - 1) << i;
        if (out[i] != i) lowered.push_back(i);
    }
    ASSERT_EQ(lowered.size(), 512u);
    EXPECT_EQ(lowered[0], 257);
    EXPECT_EQ(lowered[1], 261);
    EXPECT_EQ(lowered[2], 265);
}

TEST_F(BWPoint, FlatRangeLeavesThePictureUnchanged)
{
    const auto src = hdrtest::LoadPhoto(hdrtest::kGrace, 96);
    ASSERT_GT(src.w, 0);
    Params base = make(0.0f, 1.0f);
    base.p[0][1] = 100.0f;  // automaticbwpoint: layer row 0, no method, full opacity
    const Kernel kernels[] = {MP_calcPixelbwpoint, MP_calcPixelautomaticbwpoint, MP_CalcHalfWeighedBWPoint};
    for (const auto& range : {std::pair{0.5f, 0.5f}, std::pair{0.7f, 0.2f}}) {
        for (Kernel k : kernels) {
            Params p = base;
            p.lummin = range.first;
            p.lummax = range.second;
            std::vector<uint16_t> out(src.rgb.size(), 1);
            ASSERT_EQ(k(src.w, src.h, const_cast<uint16_t*>(src.rgb.data()), out.data(), 6, 6, &p), 0);
            EXPECT_EQ(out, src.rgb);
        }
    }
}

TEST_F(BWPoint, StretchClipsEachChannelOnItsOwn)
{
    // Black 0.2, white 0.6: a colour across both levels changes hue.
    std::vector<uint16_t> src = {13107, 26214, 39321, 0, 65535, 30000};
    std::vector<uint16_t> out(src.size()), half(src.size());
    Params p = make(0.2f, 0.6f);
    MP_calcPixelbwpoint(2, 1, src.data(), out.data(), 6, 6, &p);
    EXPECT_EQ(out[0], 0);
    EXPECT_NEAR(out[1], 32767, 2);
    EXPECT_EQ(out[2], 65535);
    EXPECT_EQ(out[3], 0);
    EXPECT_EQ(out[4], 65535);
    EXPECT_NEAR(out[5], (30000 / 65535.0 - 0.2) / 0.4 * 65535, 2);
    // The half-weighed mix is the integer mean of stretched and source.
    MP_CalcHalfWeighedBWPoint(2, 1, src.data(), half.data(), 6, 6, &p);
    for (size_t i = 0; i < src.size(); ++i) EXPECT_EQ(half[i], (out[i] + src[i]) >> 1) << i;
}

TEST_F(BWPoint, ManualKernelsLeaveTheirLevelsInTheRecord)
{
    auto src = allValues();
    std::vector<uint16_t> out(src.size());
    // Sliders 0 and 1: the range 0..1, so only the 512 values drop a step.
    Params p = make(0.3f, 0.4f);
    p.p[0][0] = 0.0f;
    p.p[1][0] = 1.0f;
    p.p[2][1] = 100.0f;
    ASSERT_EQ(MP_calcPixelmanualbwpoint(128, 171, src.data(), out.data(), 6, 6, &p), 0);
    EXPECT_FLOAT_EQ(p.lummin, 0.0f);
    EXPECT_FLOAT_EQ(p.lummax, 1.0f);
    int lowered = 0;
    for (int i = 0; i < 65536; ++i) lowered += out[i] != i;
    EXPECT_EQ(lowered, 512);

    // Per channel: red black 0.499 x 0.5, green white 0.501 + 0.499 x 0.5,
    // blue 0.2 and 0.8 of their sliders.
    Params q = make(0.0f, 0.0f);
    const float sliders[6] = {0.5f, 1.0f, 0.0f, 0.5f, 0.2f, 0.8f};
    for (int r = 0; r < 6; ++r) q.p[r][0] = sliders[r];
    q.p[6][1] = 100.0f;
    std::vector<uint16_t> px = {16000, 50000, 30000}, res(3);
    ASSERT_EQ(MP_calcPixelManualRGBpoint(1, 1, px.data(), res.data(), 6, 6, &q), 0);
    EXPECT_FLOAT_EQ(q.lummin, 0.2f * 0.499f);
    EXPECT_FLOAT_EQ(q.lummax, 0.8f * 0.499f + 0.501f);
    const auto expect = [](double v, double b, double w) { return std::clamp((v / 65535 - b) / (w - b), 0.0, 1.0) * 65535; };
    EXPECT_NEAR(res[0], expect(16000, 0.2495, 1.0), 2);
    EXPECT_NEAR(res[1], expect(50000, 0.0, 0.7505), 2);
    EXPECT_NEAR(res[2], expect(30000, 0.0998, 0.9002), 2);
}

TEST_F(BWPoint, OpacityMixesTowardsTheSource)
{
    const auto photo = hdrtest::LoadPhoto(hdrtest::kGrace, 64);
    ASSERT_GT(photo.w, 0);
    auto src = photo.rgb;
    std::vector<uint16_t> full(src.size()), half(src.size());
    Params p = make(0.25f, 0.75f);
    p.p[0][1] = 100.0f;
    MP_calcPixelautomaticbwpoint(photo.w, photo.h, src.data(), full.data(), 6, 6, &p);
    p.p[0][1] = 50.0f;
    MP_calcPixelautomaticbwpoint(photo.w, photo.h, src.data(), half.data(), 6, 6, &p);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(half[i], (src[i] + full[i]) / 2.0, 1.5) << i;

    // Manual sliders with a layer method differ from the plain stretch.
    Params m = make(0.0f, 0.0f);
    m.p[0][0] = 0.3f;
    m.p[1][0] = 0.7f;
    m.p[2][1] = 100.0f;
    std::vector<uint16_t> plain(src.size()), layered(src.size());
    MP_calcPixelmanualbwpoint(photo.w, photo.h, src.data(), plain.data(), 6, 6, &m);
    m.p[2][0] = 2.0f;
    MP_calcPixelmanualbwpoint(photo.w, photo.h, src.data(), layered.data(), 6, 6, &m);
    EXPECT_NE(plain, layered);
}

TEST_F(BWPoint, AutomaticPointStretchesAPhotoToTheFullRange)
{
    auto photo = hdrtest::LoadPhoto(hdrtest::kGrace, 256);
    ASSERT_GT(photo.w, 0);
    // Compress the photo into 0.2..0.7 first, as a flat picture would be.
    for (auto& v : photo.rgb) v = uint16_t(13107 + v * 0.5);
    Params p = make(0.0f, 0.0f);
    MP_GetLuminanceMinMax(float(photo.w), float(photo.h), photo.rgb.data(), &p.lummin, &p.lummax);
    ASSERT_GT(p.lummin, 0.15f);
    p.p[0][1] = 100.0f;
    ASSERT_EQ(MP_calcPixelautomaticbwpoint(photo.w, photo.h, photo.rgb.data(), photo.rgb.data(), 6, 6, &p), 0);
    float lo = 0, hi = 0;
    MP_GetLuminanceMinMax(float(photo.w), float(photo.h), photo.rgb.data(), &lo, &hi);
    EXPECT_LT(lo, 0.003f);
    EXPECT_GT(hi, 0.997f);
}

}  // namespace

}  // namespace bwpoint_test
