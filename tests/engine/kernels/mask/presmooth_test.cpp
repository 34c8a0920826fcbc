#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/kernels/mask/mp_presmooth.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"

namespace presmooth_test {

namespace {

class PreSmooth : public ::testing::Test {
protected:
    void SetUp() override { MP_InitValues(6); }
    void TearDown() override
    {
        MP_UI_SetPreSmoothFlags(0);
        MP_FreePreSmoothBuffers();
    }
};

std::vector<uint16_t> constantImage(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    std::vector<uint16_t> img(size_t(w) * h * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

TEST_F(PreSmooth, GreyPixelBecomesOneThirdOf32767)
{
    for (int32_t bit : {0x100, 0x200, 0x400, 0x800, 0xF00}) {
        MP_UI_SetPreSmoothFlags(bit);
        for (uint16_t grey : {uint16_t(0), uint16_t(1000), uint16_t(40000), uint16_t(65535)}) {
            auto src = constantImage(1, 1, grey, grey, grey);
            std::vector<uint16_t> dst(3, 0);
            MP_MT_PreSmoothSource(0.25f, src.data(), dst.data(), 1, 1, 6, 6);
            for (int c = 0; c < 3; ++c) EXPECT_EQ(dst[c], 10922) << "bits " << bit << " grey " << grey;
        }
    }
}

TEST_F(PreSmooth, ChromaticityUsesTheHighestExponent)
{
    // Red 65535, green 0, blue 0: c = (1.001, 0.001, 0.001).
    auto src = constantImage(2, 2, 65535, 0, 0);
    std::vector<uint16_t> dst(src.size());
    for (int k = 1; k <= 4; ++k) {
        MP_UI_SetPreSmoothFlags(0x100 | (0x100 << (k - 1)));
        MP_MT_PreSmoothSource(1.0f, src.data(), dst.data(), 2, 2, 6, 6);
        const float cr = powf(1.001f, float(k)), co = powf(0.001f, float(k));
        const float s = cr + co + co;
        EXPECT_EQ(dst[0], uint16_t(int32_t(32767.0f / s * cr))) << k;
        EXPECT_EQ(dst[1], uint16_t(int32_t(32767.0f / s * co))) << k;
    }
}

TEST_F(PreSmooth, BlurBitsAloneBlurTheSourceCopy)
{
    // 100 x 80, radius fraction 0.025, one pass: R = max(1, trunc(80 x 0.025)) = 2.
    const int w = 100, h = 80;
    auto src = constantImage(w, h, 40000, 20032, 64);
    std::vector<uint16_t> dst(src.size(), 0);
    MP_UI_SetPreSmoothFlags(0x1000);
    MP_MT_PreSmoothSource(1.0f, src.data(), dst.data(), w, h, 6, 6);
    // (sum >> 8) drops the low bits: multiples of 64 survive the 4-sample box exactly.
    for (size_t i = 0; i < dst.size(); i += 3) {
        ASSERT_EQ(dst[i], 40000) << i;
        ASSERT_EQ(dst[i + 1], 20032) << i;
        ASSERT_EQ(dst[i + 2], 64) << i;
    }
}

TEST_F(PreSmooth, MaskedBlurKeepsAFlatPictureFlat)
{
    const int w = 64, h = 48;
    auto src = constantImage(w, h, 30000, 30000, 30000);
    std::vector<uint16_t> dst(src.size(), 0);
    MP_UI_SetPreSmoothFlags(0x10000 | 0x2000 | 0x100 | 0x20);
    MP_MT_PreSmoothSource(1.0f, src.data(), dst.data(), w, h, 6, 6);
    const uint16_t v = dst[0];
    EXPECT_LE(v, 10922);
    EXPECT_GT(v, 10800);
    for (uint16_t s : dst) ASSERT_EQ(s, v);
}

// Box filter of 2r samples x - r + 1 .. x + r, clamped, fixed-point scaled.
std::vector<uint16_t> naiveBox(const std::vector<uint16_t>& in, int w, int h, int r, bool horizontal)
{
    std::vector<uint16_t> out(in.size());
    const uint32_t scale = uint32_t(65536 / (2 * r));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                uint32_t sum = 0;
                for (int i = -r + 1; i <= r; ++i) {
                    const int xx = horizontal ? std::clamp(x + i, 0, w - 1) : x;
                    const int yy = horizontal ? y : std::clamp(y + i, 0, h - 1);
                    sum += in[(size_t(yy) * w + xx) * 3 + c];
                }
                out[(size_t(y) * w + x) * 3 + c] = uint16_t(((sum >> 8) * scale) >> 8);
            }
    return out;
}

TEST_F(PreSmooth, BoxBlurMatchesNaiveFilter)
{
    const struct {
        int w, h, R, P;
    } cases[] = {{37, 23, 3, 1}, {16, 40, 6, 2}, {9, 5, 20, 1}, {64, 3, 4, 4}};
    for (const auto& c : cases) {
        auto src = testutil::MakeRGB48(c.w, c.h, 7);
        std::vector<uint16_t> dst(src.size()), tmp(src.size());
        ASSERT_EQ(MP_MT_BoxBlurRGB48(c.R, c.P, c.w, c.h, src.data(), dst.data(), tmp.data()), 0);
        std::vector<uint16_t> ref = src;
        const int r = std::min(c.R / c.P, c.w - 1);
        for (int p = 0; p < c.P; ++p) ref = naiveBox(naiveBox(ref, c.w, c.h, r, true), c.w, c.h, r, false);
        EXPECT_EQ(dst, ref) << c.w << "x" << c.h << " R " << c.R << " P " << c.P;
    }
}

TEST_F(PreSmooth, BoxBlurEdgeCases)
{
    const int w = 8, h = 6;
    auto src = constantImage(w, h, 65535, 65535, 65535);
    std::vector<uint16_t> dst(src.size(), 7), tmp(src.size());
    // R / P = 0: nothing happens.
    EXPECT_EQ(MP_MT_BoxBlurRGB48(3, 4, w, h, src.data(), dst.data(), tmp.data()), 0);
    EXPECT_EQ(dst[0], 7);
    EXPECT_EQ(MP_MT_BoxBlurRGB48(3, 0, w, h, src.data(), dst.data(), tmp.data()), 0);
    EXPECT_EQ(MP_MT_BoxBlurRGB48(3, 1, w, h, src.data(), dst.data(), nullptr), 0);
    EXPECT_EQ(dst[0], 7);
    // Constant 65535 with r = 3: (1535 x 10922) >> 8 = 65489, then (1534 x 10922) >> 8 = 65446.
    EXPECT_EQ(MP_MT_BoxBlurRGB48(3, 1, w, h, src.data(), dst.data(), tmp.data()), 0);
    for (uint16_t v : dst) ASSERT_EQ(v, 65446);
    // A one-column picture has no horizontal neighbours: it is copied.
    auto col = testutil::MakeRGB48(1, 5, 3);
    std::vector<uint16_t> out(col.size(), 0), t2(col.size());
    EXPECT_EQ(MP_MT_BoxBlurRGB48(4, 1, 1, 5, col.data(), out.data(), t2.data()), 0);
    EXPECT_EQ(out, col);
}

}  // namespace

}  // namespace presmooth_test
