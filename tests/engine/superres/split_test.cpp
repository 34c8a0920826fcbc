#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/mp_values.h"
#include "engine/superres/sr_split.h"
#include "engine/superres/sr_state.h"
#include "tests/common/test_util.h"

namespace split_test {

namespace {

class SRSplit : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetFrameNr(0);
    }
    void TearDown() override
    {
        SRimage = nullptr;
        SRwidth = SRheight = 0;
        srcImage = nullptr;
        srcWidth = srcHeight = 0;
        MP_UI_SetFrameNr(0);
    }
    void setUp(std::vector<uint16_t>& result, int W, int H, const std::vector<uint16_t>& input, int w, int h)
    {
        SRimage = result.data();
        SRwidth = W;
        SRheight = H;
        srcImage = input.data();
        srcWidth = w;
        srcHeight = h;
    }
};

uint16_t at(const std::vector<uint16_t>& v, int stride, int x, int y, int c) { return v[(size_t(y) * stride + x) * 3 + c]; }
uint16_t divider(uint16_t v) { return uint16_t((v >> 1) + 32767); }

TEST_F(SRSplit, InsetLandsInTheBottomLeftQuarterOfATwofoldEnlargement)
{
    const int w = 11, h = 7, W = 22, H = 14;
    const auto input = testutil::MakeRGB48(w, h, 1);
    auto result = testutil::MakeRGB48(W, H, 2);
    const auto before = result;
    setUp(result, W, H, input, w, h);
    MP_SR_MT_SplitScreenInset(4);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                const bool inQuarter = x < w && y >= H - h;
                if (!inQuarter) {
                    ASSERT_EQ(at(result, W, x, y, c), at(before, W, x, y, c)) << x << "," << y;
                    continue;
                }
                const uint16_t in = at(input, w, x, y - (H - h), c);
                const bool frame = y == H - h || x == w - 1;
                ASSERT_EQ(at(result, W, x, y, c), frame ? divider(in) : in) << x << "," << y;
            }
}

TEST_F(SRSplit, OverlaysOfAnInputLargerThanTheResultStayInside)
{
    // Guard samples around the result catch writes outside it.
    const int w = 9, h = 8, W = 6, H = 5, guard = 64;
    const auto input = testutil::MakeRGB48(w, h, 3);
    std::vector<uint16_t> buffer(size_t(W) * H * 3 + 2 * guard, 4242);
    setUp(buffer, W, H, input, w, h);
    SRimage = buffer.data() + guard;
    MP_SR_MT_SplitScreenInset(4);
    MP_SR_MT_SplitScreenAB(1);
    MP_SR_MT_SplitScreenAA(2 | 8);
    for (int i = 0; i < guard; ++i) {
        ASSERT_EQ(buffer[size_t(i)], 4242);
        ASSERT_EQ(buffer[buffer.size() - 1 - size_t(i)], 4242);
    }
    // The inset's rows that fit show input rows h - H .. h - 1; its top frame
    // row lies above the result and is not drawn.
    SRimage = buffer.data() + guard;
    std::vector<uint16_t> inset(buffer.begin() + guard, buffer.end() - guard);
    MP_SR_MT_SplitScreenInset(4);
    std::copy(SRimage, SRimage + inset.size(), inset.begin());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) ASSERT_EQ(at(inset, W, x, y, 2), at(input, w, x, y + h - H, 2)) << x << "," << y;
}

TEST_F(SRSplit, SideBySideDividerAtTheMiddleAtFrameZero)
{
    const int w = 10, h = 6, W = 20, H = 12;
    const auto input = testutil::MakeRGB48(w, h, 5);
    auto a = testutil::MakeRGB48(W, H, 6);
    const auto before = a;
    auto b = a;
    setUp(a, W, H, input, w, h);
    MP_SR_MT_SplitScreenAB(1);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint16_t in = at(input, w, x / 2, y / 2, 1);
            const uint16_t expect = x < 8 ? in : x < 10 ? divider(in) : at(before, W, x, y, 1);
            ASSERT_EQ(at(a, W, x, y, 1), expect) << x << "," << y;
        }
    setUp(b, W, H, input, w, h);
    MP_SR_MT_SplitScreenAB(17);  // moving divider, at frame 0 in the middle too
    EXPECT_EQ(a, b);
}

TEST_F(SRSplit, MiddleHalvesSideBySideOnAnOddWidth)
{
    const int w = 7, h = 3, W = 21, H = 9;
    const auto input = testutil::MakeRGB48(w, h, 7);
    auto result = testutil::MakeRGB48(W, H, 8);
    const auto before = result;
    setUp(result, W, H, input, w, h);
    MP_SR_MT_SplitScreenAA(2);
    const int a = 5, b = 15;  // trunc(W / 4), trunc(3W / 4)
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            uint16_t expect;
            if (x < b - a)
                expect = at(input, w, int(float(a + x) / W * w), int(float(y) / H * h), 0);
            else if (x >= W - b + a)
                expect = at(before, W, x - (W - b), y, 0);  // the moved middle of the result
            else
                expect = at(before, W, x, y, 0);
            if (x == (a + b) / 2) expect = divider(expect);
            ASSERT_EQ(at(result, W, x, y, 0), expect) << x << "," << y;
        }
    }
}

}  // namespace

}  // namespace split_test
