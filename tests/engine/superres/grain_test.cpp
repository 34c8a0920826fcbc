#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/mp_values.h"
#include "engine/superres/sr_grain.h"
#include "tests/common/test_util.h"

namespace grain_test {

namespace {

class SRGrain : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetFrameNr(0);
    }
    void TearDown() override
    {
        MP_UI_SetAbort(0);
        MP_UI_SetFrameNr(0);
        MP_InitValues(4);
    }
};

constexpr int W = 83, H = 57;

std::vector<uint16_t> grained(int threads, int frame, int space, float strength)
{
    MP_InitValues(threads);
    MP_UI_SetFrameNr(frame);
    auto img = testutil::MakeRGB48(W, H, 12);
    MP_SR_MT_AddGrain(img.data(), strength, space, W, H);
    return img;
}

TEST_F(SRGrain, IndependentOfThreadsAndChangingWithTheFrame)
{
    const auto orig = testutil::MakeRGB48(W, H, 12);
    for (int space = 0; space < 3; ++space) {
        SCOPED_TRACE(space);
        const auto one = grained(1, 5, space, 0.05f);
        const auto eight = grained(8, 5, space, 0.05f);
        EXPECT_EQ(one, eight);
        EXPECT_NE(one, orig);
        EXPECT_EQ(grained(4, 5, space, 0.05f), one);  // the same frame gives the same grain
        EXPECT_NE(grained(4, 0, space, 0.05f), grained(4, 1, space, 0.05f));
    }
}

TEST_F(SRGrain, StrengthZeroKeepsThePicture)
{
    const auto orig = testutil::MakeRGB48(W, H, 12);
    EXPECT_EQ(grained(4, 3, 0, 0.0f), orig);
    for (int space = 1; space < 3; ++space) {
        const auto img = grained(4, 3, space, 0.0f);
        for (size_t i = 0; i < img.size(); ++i) ASSERT_LE(std::abs(int(img[i]) - int(orig[i])), 1) << space;
    }
}

TEST_F(SRGrain, BlackStaysBlackAndUnknownSpacesChangeNothing)
{
    std::vector<uint16_t> black(size_t(W) * H * 3, 0);
    MP_SR_MT_AddGrain(black.data(), 0.5f, 0, W, H);
    EXPECT_EQ(black, std::vector<uint16_t>(black.size(), 0));

    const auto orig = testutil::MakeRGB48(W, H, 12);
    auto img = orig;
    MP_SR_MT_AddGrain(img.data(), 0.5f, 3, W, H);
    MP_SR_MT_AddGrain(img.data(), 0.5f, -1, W, H);
    EXPECT_EQ(img, orig);
    MP_UI_SetAbort(1);
    MP_SR_MT_AddGrain(img.data(), 0.5f, 0, W, H);
    EXPECT_EQ(img, orig);
    MP_SR_MT_AddGrain(nullptr, 0.5f, 0, W, H);
}

TEST_F(SRGrain, GrainIsStrongestAtMidBrightness)
{
    // RGB grain weighs 1 at mid grey and 0.25 at white: on a mid-grey picture
    // the mean deviation is clearly larger than on a near-white one of the
    // same relative noise.
    auto deviation = [](uint16_t level) {
        std::vector<uint16_t> img(size_t(W) * H * 3, level);
        MP_SR_MT_AddGrain(img.data(), 0.02f, 0, W, H);
        double d = 0;
        for (uint16_t v : img) d += std::abs(double(v) - level) / level;
        return d / double(img.size());
    };
    EXPECT_GT(deviation(32768), 2.0 * deviation(65000));
}

}  // namespace

}  // namespace grain_test
