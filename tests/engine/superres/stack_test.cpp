#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/mp_values.h"
#include "engine/superres/sr_stack.h"
#include "tests/common/test_util.h"

namespace stack_test {

namespace {

class SRStack : public ::testing::Test {
protected:
    void SetUp() override { MP_InitValues(4); }
    void TearDown() override
    {
        MP_UI_SetAbort(0);
        MP_InitValues(4);
    }
};

// Pixel i of a picture gets the distinct value i in all three channels (plus
// a channel offset), so any misplaced pixel shows.
std::vector<uint16_t> numbered(int w, int h)
{
    std::vector<uint16_t> v(size_t(w) * h * 3);
    for (size_t i = 0; i < size_t(w) * h; ++i)
        for (int c = 0; c < 3; ++c) v[i * 3 + c] = uint16_t(i * 3 + c);
    return v;
}

std::vector<uint32_t> numberedStack(int w, int h)
{
    std::vector<uint32_t> v(size_t(w) * h * 3);
    for (size_t i = 0; i < v.size(); ++i) v[i] = uint32_t(i) * 70001u;
    return v;
}

template <class T>
T px(const std::vector<T>& v, int w, int x, int y, int c)
{
    return v[(size_t(y) * w + x) * 3 + c];
}

struct Size {
    int w, h;
};
// Odd sizes, sizes without a whole tile, and sizes with tiles and edges.
const Size kSizes[] = {{3, 3}, {5, 31}, {37, 23}, {1, 40}, {40, 1}, {16, 16}, {33, 32}, {64, 48}, {70, 90}};

TEST_F(SRStack, QuarterTurnsMoveEveryPixelToItsPlace)
{
    for (const Size s : kSizes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        const auto orig = numbered(s.w, s.h);
        auto left = orig;
        ASSERT_EQ(MP_SR_RotateLeftImage(left.data(), s.w, s.h), 1);
        auto right = orig;
        ASSERT_EQ(MP_SR_RotateRightImage(right.data(), s.w, s.h), 1);
        // After a turn the picture is h wide and w high.
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
                for (int c = 0; c < 3; ++c) {
                    ASSERT_EQ(px(left, s.h, y, s.w - 1 - x, c), px(orig, s.w, x, y, c)) << x << "," << y;
                    ASSERT_EQ(px(right, s.h, s.h - 1 - y, x, c), px(orig, s.w, x, y, c)) << x << "," << y;
                }
    }
}

TEST_F(SRStack, LeftThenRightIsIdentityAndTwoLeftsAreAHalfTurn)
{
    for (const Size s : kSizes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        const auto orig = numbered(s.w, s.h);
        auto img = orig;
        ASSERT_EQ(MP_SR_RotateLeftImage(img.data(), s.w, s.h), 1);
        ASSERT_EQ(MP_SR_RotateRightImage(img.data(), s.h, s.w), 1);
        EXPECT_EQ(img, orig);

        auto twice = orig;
        MP_SR_RotateLeftImage(twice.data(), s.w, s.h);
        MP_SR_RotateLeftImage(twice.data(), s.h, s.w);
        auto half = orig;
        MP_SR_MT_Rotate180Image(half.data(), s.w, s.h);
        EXPECT_EQ(twice, half);

        const auto origStack = numberedStack(s.w, s.h);
        auto st = origStack;
        ASSERT_EQ(MP_SR_RotateLeftStack(st.data(), s.w, s.h), 1);
        ASSERT_EQ(MP_SR_RotateRightStack(st.data(), s.h, s.w), 1);
        EXPECT_EQ(st, origStack);
        MP_SR_RotateLeftStack(st.data(), s.w, s.h);
        MP_SR_RotateLeftStack(st.data(), s.h, s.w);
        auto halfStack = origStack;
        MP_SR_MT_Rotate180Stack(halfStack.data(), s.w, s.h);
        EXPECT_EQ(st, halfStack);
    }
}

TEST_F(SRStack, HalfTurnMirrorAndFlipAgainstReference)
{
    for (const Size s : kSizes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        const auto orig = numbered(s.w, s.h);
        auto mirror = orig, flip = orig, half = orig;
        MP_SR_MT_MirrorImage(mirror.data(), s.w, s.h);
        MP_SR_MT_FlipImage(flip.data(), s.w, s.h);
        MP_SR_MT_Rotate180Image(half.data(), s.w, s.h);
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x) {
                ASSERT_EQ(px(mirror, s.w, x, y, 1), px(orig, s.w, s.w - 1 - x, y, 1));
                ASSERT_EQ(px(flip, s.w, x, y, 2), px(orig, s.w, x, s.h - 1 - y, 2));
                ASSERT_EQ(px(half, s.w, x, y, 0), px(orig, s.w, s.w - 1 - x, s.h - 1 - y, 0));
            }
        auto st = numberedStack(s.w, s.h);
        const auto origStack = st;
        MP_SR_MT_MirrorStack(st.data(), s.w, s.h);
        MP_SR_MT_FlipStack(st.data(), s.w, s.h);
        auto halfStack = origStack;
        MP_SR_MT_Rotate180Stack(halfStack.data(), s.w, s.h);
        EXPECT_EQ(st, halfStack);
    }
}

TEST_F(SRStack, ThreeByThreeHalfTurnKeepsTheCentre)
{
    auto img = numbered(3, 3);
    MP_SR_MT_Rotate180Image(img.data(), 3, 3);
    EXPECT_EQ(img[(1 * 3 + 1) * 3], (1 * 3 + 1) * 3);  // centre
    EXPECT_EQ(img[(1 * 3 + 0) * 3], (1 * 3 + 2) * 3);  // middle row swapped
    EXPECT_EQ(img[(1 * 3 + 2) * 3], (1 * 3 + 0) * 3);
}

TEST_F(SRStack, SameResultWithOneAndManyThreads)
{
    const auto orig = testutil::MakeRGB48(101, 77, 5);
    MP_InitValues(1);
    auto one = orig;
    MP_SR_RotateLeftImage(one.data(), 101, 77);
    MP_SR_MT_MirrorImage(one.data(), 77, 101);
    MP_InitValues(8);
    auto many = orig;
    MP_SR_RotateLeftImage(many.data(), 101, 77);
    MP_SR_MT_MirrorImage(many.data(), 77, 101);
    EXPECT_EQ(one, many);
}

TEST_F(SRStack, NullBuffersAndAbort)
{
    EXPECT_EQ(MP_SR_RotateLeftImage(nullptr, 4, 4), 0);
    EXPECT_EQ(MP_SR_RotateRightStack(nullptr, 4, 4), 0);
    MP_SR_MT_MirrorImage(nullptr, 4, 4);
    MP_SR_MT_CopyImage(nullptr, nullptr, 4, 4);

    const auto orig = numbered(20, 20);
    auto img = orig;
    MP_UI_SetAbort(1);
    EXPECT_EQ(MP_SR_RotateLeftImage(img.data(), 20, 20), 1);
    MP_SR_MT_FlipImage(img.data(), 20, 20);
    MP_SR_MT_MirrorImage(img.data(), 20, 20);
    EXPECT_EQ(img, orig);
}

TEST_F(SRStack, StackSumsClearTheImageAndClipTheQuotient)
{
    const int w = 7, h = 5;
    auto img = testutil::MakeRGB48(w, h, 3);
    const auto orig = img;
    std::vector<uint32_t> stack(size_t(w) * h * 3, 10);
    AddToSRstack(img.data(), stack.data(), w, h);
    for (size_t i = 0; i < stack.size(); ++i) {
        ASSERT_EQ(stack[i], orig[i] + 10u);
        ASSERT_EQ(img[i], 0);
    }
    // Two more passes of the same picture, divided by 3.
    for (int pass = 0; pass < 2; ++pass) {
        img = orig;
        AddToSRstack(img.data(), stack.data(), w, h);
    }
    SRstackToFinalImage(img.data(), stack.data(), 3, w, h);
    for (size_t i = 0; i < img.size(); ++i) ASSERT_EQ(img[i], (3u * orig[i] + 10u) / 3u);

    std::vector<uint32_t> big(size_t(w) * h * 3, 65535u * 4 + 7);
    SRstackToFinalImage(img.data(), big.data(), 4, w, h);
    for (uint16_t v : img) ASSERT_EQ(v, 65535);

    // A count below 1 leaves the image alone.
    img = orig;
    SRstackToFinalImage(img.data(), big.data(), 0, w, h);
    EXPECT_EQ(img, orig);
}

TEST_F(SRStack, ClearAndCopy)
{
    const auto orig = testutil::MakeRGB48(9, 13, 2);
    std::vector<uint16_t> copy(orig.size(), 1);
    MP_SR_MT_CopyImage(orig.data(), copy.data(), 9, 13);
    EXPECT_EQ(copy, orig);
    MP_SR_MT_ClearImage(copy.data(), 9, 13);
    EXPECT_EQ(copy, std::vector<uint16_t>(orig.size(), 0));
    const auto st = numberedStack(9, 13);
    std::vector<uint32_t> stCopy(st.size());
    MP_SR_MT_CopyStack(st.data(), stCopy.data(), 9, 13);
    EXPECT_EQ(stCopy, st);
}

}  // namespace

}  // namespace stack_test
