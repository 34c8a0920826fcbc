#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/mp_values.h"
#include "engine/superres/sr_bigpattern.h"
#include "engine/superres/sr_state.h"
#include "tests/common/test_util.h"

namespace bigpattern_test {

namespace {

class SRBigPattern : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        saved = {SRbps, bpglobalstep, SRibpgs, SRbpvh, SRbpvl, SRbppw, SRbpbw, SRbpbm, SRbpty};
        SRbps = 1 | 2;  // block sizes 1 and 2
        bpglobalstep = 1;
        SRbpvh = 255;
        SRbpvl = 0;
        SRbppw = 0;
        SRbpbw = 2;
        SRbpbm = 1;
        SRbpty = 1;
    }
    void TearDown() override
    {
        SRbps = saved[0];
        bpglobalstep = saved[1];
        SRibpgs = saved[2];
        SRbpvh = saved[3];
        SRbpvl = saved[4];
        SRbppw = saved[5];
        SRbpbw = saved[6];
        SRbpbm = saved[7];
        SRbpty = saved[8];
        SRimage = nullptr;
        SRwidth = SRheight = 0;
        srcImage = nullptr;
        srcWidth = srcHeight = 0;
        MP_InitValues(4);
    }
    void useResult(std::vector<uint16_t>& image, int w, int h)
    {
        SRimage = image.data();
        SRwidth = w;
        SRheight = h;
    }
    void useSource(const std::vector<uint16_t>& image, int w, int h)
    {
        srcImage = image.data();
        srcWidth = w;
        srcHeight = h;
    }
    std::vector<int32_t> saved;
};

// A gentle gradient: no window has a range above 8191.
std::vector<uint16_t> textureless(int w, int h)
{
    std::vector<uint16_t> v(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) v[(size_t(y) * w + x) * 3 + c] = uint16_t(20000 + 100 * x + 50 * y + 3000 * c);
    return v;
}

// Checkerboard of lo/hi in every channel.
std::vector<uint16_t> checker(int w, int h, uint16_t lo, uint16_t hi)
{
    std::vector<uint16_t> v(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) v[(size_t(y) * w + x) * 3 + c] = ((x + y) & 1) ? hi : lo;
    return v;
}

TEST_F(SRBigPattern, TexturelessPictureIsUnchangedWithABaseWeight)
{
    auto result = textureless(24, 18);
    const auto before = result;
    const auto source = testutil::MakeRGB48(16, 12, 3);
    useResult(result, 24, 18);
    useSource(source, 16, 12);
    for (int bw : {1, 2, 10}) {
        SRbpbw = bw;
        MP_SR_BigPatternPass();
        EXPECT_EQ(result, before) << bw;
    }
}

TEST_F(SRBigPattern, TexturelessPictureWithoutBaseWeightBecomesMidGrey)
{
    auto result = textureless(12, 10);
    const auto source = testutil::MakeRGB48(16, 12, 3);
    useResult(result, 12, 10);
    useSource(source, 16, 12);
    SRbpbw = 0;
    MP_SR_BigPatternPass();
    EXPECT_EQ(result, std::vector<uint16_t>(result.size(), 32767));
}

TEST_F(SRBigPattern, MatchesPullTowardsTheSourceAndDoNotDependOnThreads)
{
    // The source has slightly less contrast than the result, so its windows
    // pass the deviation filter and every textured window finds a match.
    const auto source = checker(14, 12, 11000, 39000);
    useSource(source, 14, 12);
    auto one = checker(20, 16, 10000, 40000);
    const auto before = one;
    auto many = one;
    SRbpbw = 1;
    SRbpbm = 1 | 2 | 4;
    MP_InitValues(1);
    useResult(one, 20, 16);
    MP_SR_BigPatternPass();
    MP_InitValues(8);
    useResult(many, 20, 16);
    MP_SR_BigPatternPass();
    EXPECT_EQ(one, many);
    // Inner pixels move towards the source's levels.
    const size_t centre = (size_t(8) * 20 + 9) * 3;  // a "hi" pixel
    EXPECT_EQ(before[centre], 40000);
    EXPECT_LT(one[centre], 40000);
    EXPECT_GE(one[centre], 39000);
}

TEST_F(SRBigPattern, WeightSumSaturatesInsteadOfWrapping)
{
    const int w = 10, h = 8;
    const auto source = checker(12, 10, 11000, 39000);
    auto result = checker(w, h, 10000, 40000);
    useResult(result, w, h);
    const size_t samples = size_t(w) * h * 3;
    const uint16_t start = 65534;
    std::vector<uint32_t> acc(samples, 0);
    std::vector<uint16_t> wsum(samples, start);
    SRbpbm = 0;  // every pixel of a match weighs n = 2, also the first one visited
    MP_SR_CalcBigPatternMatching(2, source.data(), 12, 10, acc.data(), wsum.data());
    bool grew = false;
    for (size_t i = 0; i < samples; ++i) {
        ASSERT_GE(wsum[i], start) << i;  // a wrap would fall to a small value
        grew = grew || wsum[i] > start;
        // The accumulator took the same (limited) weight as the sum.
        ASSERT_LE(acc[i], 39000u * (wsum[i] - start)) << i;
        ASSERT_GE(acc[i], 11000u * (wsum[i] - start)) << i;
    }
    EXPECT_TRUE(grew);
}

TEST_F(SRBigPattern, GridStepFollowsTheModeAndSmallSourcesAreSkipped)
{
    auto result = checker(8, 8, 10000, 40000);
    useResult(result, 8, 8);
    const auto source = checker(5, 5, 11000, 39000);
    std::vector<uint32_t> acc(8 * 8 * 3, 0);
    std::vector<uint16_t> wsum(8 * 8 * 3, 1);
    const struct {
        int mode, n, step;
    } cases[] = {{1, 4, 1}, {2, 4, 2}, {2, 5, 2}, {3, 3, 3}, {4, 3, 6}, {0, 3, 6}};
    for (const auto& c : cases) {
        bpglobalstep = c.mode;
        MP_SR_CalcBigPatternMatching(c.n, source.data(), 5, 5, acc.data(), wsum.data());
        EXPECT_EQ(SRibpgs, c.step) << c.mode << "/" << c.n;
    }
    // Block sizes of 3 and more need a source larger than 6 x 6.
    EXPECT_EQ(acc, std::vector<uint32_t>(acc.size(), 0));
    bpglobalstep = 2;
    MP_SR_CalcBigPatternMatching(1, source.data(), 5, 5, acc.data(), wsum.data());
    EXPECT_EQ(SRibpgs, 1);
    EXPECT_NE(acc, std::vector<uint32_t>(acc.size(), 0));
}

}  // namespace

}  // namespace bigpattern_test
