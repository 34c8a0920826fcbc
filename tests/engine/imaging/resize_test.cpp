#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/imaging/mp_resize.h"
#include "engine/mp_values.h"

namespace resize_test {

namespace {

std::vector<uint16_t> randomPicture(int w, int h, int channels, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::vector<uint16_t> v(size_t(w) * h * channels);
    for (auto& s : v) s = uint16_t(rng() & 0xFFFF);
    return v;
}

class Resize : public ::testing::Test {
protected:
    void SetUp() override { MP_InitValues(8); }
};

TEST_F(Resize, HalvingTakesTheAreaPathAndAveragesTwoByTwoBlocks)
{
    const int sw = 400, sh = 300, dw = 200, dh = 150;
    const auto src = randomPicture(sw, sh, 3, 7);
    std::vector<uint16_t> mt(size_t(dw) * dh * 3, 1), st(mt.size(), 2);
    MP_ResizeRGB48(dw, dh, dw, sw, sh, 0, 0, sw, sh, src.data(), mt.data());
    MP_ResizeRGB48Simple(dw, dh, dw, sw, sh, 0, 0, sw, sh, src.data(), st.data());
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x)
            for (int c = 0; c < 3; ++c) {
                auto s = [&](int dx, int dy) { return float(src[(size_t(2 * y + dy) * sw + 2 * x + dx) * 3 + c]); };
                const float sum = s(0, 0) + s(1, 0) + s(0, 1) + s(1, 1);
                const uint16_t expect = uint16_t(sum * (1.0f / 4.0f));
                ASSERT_EQ(mt[(size_t(y) * dw + x) * 3 + c], expect) << x << "," << y;
            }
    EXPECT_EQ(mt, st);
}

TEST_F(Resize, BelowRatioTwoInterpolatesAndThreadsAgree)
{
    const int sw = 400, sh = 300, dw = 210, dh = 150;
    const auto src = randomPicture(sw, sh, 3, 9);
    std::vector<uint16_t> choice(size_t(dw) * dh * 3), bilinear(choice.size()), area(choice.size());
    MP_ResizeRGB48(dw, dh, dw, sw, sh, 0, 0, sw, sh, src.data(), choice.data());
    MP_ResizeRGB48Bilinear(dw, dh, dw, sw, sh, 0, 0, sw, sh, src.data(), bilinear.data());
    MP_ResizeRGB48Area(dw, dh, dw, sw, sh, 0, 0, sw, sh, src.data(), area.data());
    EXPECT_EQ(choice, bilinear);
    EXPECT_NE(choice, area);

    // Banded forms give the single-threaded result at any thread count.
    for (int threads : {1, 3, 16}) {
        MP_InitValues(threads);
        std::vector<uint16_t> a(size_t(130) * 97 * 3), b(a.size());
        MP_MT_ResizeRGB48Area(130, 97, 130, sw, sh, 3, 5, 390, 290, src.data(), a.data());
        MP_ResizeRGB48Area(130, 97, 130, sw, sh, 3, 5, 390, 290, src.data(), b.data());
        EXPECT_EQ(a, b) << threads;
        std::vector<uint16_t> c(size_t(517) * 333 * 3), d(c.size());
        MP_MT_ResizeRGB48Interpolate(517, 333, 517, sw, sh, 0, 0, sw, sh, src.data(), c.data());
        MP_ResizeRGB48Bilinear(517, 333, 517, sw, sh, 0, 0, sw, sh, src.data(), d.data());
        EXPECT_EQ(c, d) << threads;
    }
}

TEST_F(Resize, BilinearWeightsAndRightEdge)
{
    // Two columns 0 and 16384 stretched to four: 0, 8192, 16384, and the last
    // column repeats the last source column.
    const std::vector<uint16_t> src = {0, 0, 0, 16384, 16384, 16384};
    std::vector<uint16_t> dst(4 * 3);
    MP_ResizeRGB48Bilinear(4, 1, 4, 2, 1, 0, 0, 2, 1, src.data(), dst.data());
    EXPECT_EQ(dst, (std::vector<uint16_t>{0, 0, 0, 8192, 8192, 8192, 16384, 16384, 16384, 16384, 16384, 16384}));

    // The one-channel resampler does the same arithmetic on one plane.
    const int sw = 61, sh = 47, dw = 100, dh = 71;
    const auto rgb = randomPicture(sw, sh, 3, 3);
    std::vector<uint16_t> grey(size_t(sw) * sh);
    for (size_t i = 0; i < grey.size(); ++i) grey[i] = rgb[i * 3 + 1];
    std::vector<uint16_t> outRgb(size_t(dw) * dh * 3), outGrey(size_t(dw + 5) * dh, 7);
    MP_ResizeRGB48Bilinear(dw, dh, dw, sw, sh, 1.5f, 2.25f, 50, 40, rgb.data(), outRgb.data());
    MP_MT_ResizeGrey16Bilinear(dw, dh, dw + 5, sw, sh, 1.5f, 2.25f, 50, 40, grey.data(), outGrey.data());
    for (int y = 0; y < dh; ++y) {
        for (int x = 0; x < dw; ++x) ASSERT_EQ(outGrey[size_t(y) * (dw + 5) + x], outRgb[(size_t(y) * dw + x) * 3 + 1]);
        for (int x = dw; x < dw + 5; ++x) ASSERT_EQ(outGrey[size_t(y) * (dw + 5) + x], 7);  // stride gap untouched
    }
}

TEST_F(Resize, EqualWindowCopiesFromTheWindowOrigin)
{
    const int sw = 64, sh = 20;
    const auto src = randomPicture(sw, sh, 3, 5);
    const int dw = 30, dh = 8, stride = 33;
    std::vector<uint16_t> dst(size_t(stride) * dh * 3, 0xABCD);
    MP_ResizeRGB48(dw, dh, stride, sw, sh, 10, 4, 10 + dw, 4 + dh, src.data(), dst.data());
    for (int y = 0; y < dh; ++y) {
        EXPECT_EQ(0, std::memcmp(&dst[size_t(y) * stride * 3], &src[(size_t(y + 4) * sw + 10) * 3], size_t(dw) * 6));
        EXPECT_EQ(dst[(size_t(y) * stride + dw) * 3], 0xABCD);
    }
    // Nearest neighbour for a window of another size.
    std::vector<uint16_t> nn(size_t(16) * 5 * 3);
    MP_ResizeRGB48Copy(16, 5, 16, sw, sh, 0, 0, 64, 20, src.data(), nn.data());
    EXPECT_EQ(nn[(size_t(2) * 16 + 3) * 3 + 2], src[(size_t(8) * sw + 12) * 3 + 2]);
}

TEST_F(Resize, MissingBuffersAndEmptySizesDoNothing)
{
    const auto src = randomPicture(8, 8, 3, 1);
    std::vector<uint16_t> dst(8 * 8 * 3, 99);
    MP_ResizeRGB48(0, 4, 4, 8, 8, 0, 0, 8, 8, src.data(), dst.data());
    MP_ResizeRGB48(4, -1, 4, 8, 8, 0, 0, 8, 8, src.data(), dst.data());
    MP_ResizeRGB48Simple(4, 4, 4, 8, 8, 0, 0, 8, 8, nullptr, dst.data());
    MP_MT_ResizeGrey16Bilinear(4, 4, 4, 8, 8, 0, 0, 8, 8, src.data(), nullptr);
    MP_MT_CopyRGB48(src.data(), dst.data(), 0, 8);
    EXPECT_EQ(dst, std::vector<uint16_t>(8 * 8 * 3, 99));
}

TEST_F(Resize, CopyMirrorAndFlip)
{
    for (int threads : {1, 7, 40}) {
        MP_InitValues(threads);
        for (auto [w, h] : {std::pair{1, 1}, {1, 9}, {9, 1}, {5, 4}, {320, 241}}) {
            const auto src = randomPicture(w, h, 3, uint32_t(w * 31 + h));
            std::vector<uint16_t> copy(src.size());
            MP_MT_CopyRGB48(src.data(), copy.data(), w, h);
            ASSERT_EQ(copy, src);

            MP_MT_MirrorRGB48Horizontal(copy.data(), w, h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < 3; ++c)
                        ASSERT_EQ(copy[(size_t(y) * w + x) * 3 + c], src[(size_t(y) * w + (w - 1 - x)) * 3 + c]);
            MP_MT_MirrorRGB48Horizontal(copy.data(), w, h);
            ASSERT_EQ(copy, src);

            MP_MT_MirrorRGB48Vertical(copy.data(), w, h);
            for (int y = 0; y < h; ++y)
                ASSERT_EQ(0, std::memcmp(&copy[size_t(y) * w * 3], &src[size_t(h - 1 - y) * w * 3], size_t(w) * 6));
            MP_MT_MirrorRGB48Vertical(copy.data(), w, h);
            ASSERT_EQ(copy, src);
        }
    }
}

TEST_F(Resize, AbortLeavesMirrorUndone)
{
    auto pic = randomPicture(16, 16, 3, 4);
    const auto before = pic;
    MP_UI_SetAbort(1);
    MP_MT_MirrorRGB48Horizontal(pic.data(), 16, 16);
    MP_UI_SetAbort(0);
    EXPECT_EQ(pic, before);
}

// Sources above 715,827,882 pixels go to the super-resolution downscaler,
// which names itself in the log; the simple resizer keeps its own paths.
// Only the rows of the 8 x 8 window are read, so a 30000-pixel-wide strip of
// nine rows stands in for the huge source.
TEST_F(Resize, HugeSourcesGoToTheSuperResolutionDownscaler)
{
    const int sw = 30000;
    const auto src = randomPicture(sw, 9, 3, 12);
    struct Case {
        int srcH;
        bool simple;
        bool delegated;
    };
    const Case cases[] = {
        {23861, false, true},   // 715,830,000 pixels
        {23860, false, false},  // 715,800,000 pixels
        {23861, true, false},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> dst(4 * 4 * 3, 7), expect(dst.size(), 9);
        MP_ResizeRGB48Area(4, 4, 4, sw, 9, 0, 0, 8, 8, src.data(), expect.data());
        MP_UI_SetLogOutput(1);
        testing::internal::CaptureStdout();
        (c.simple ? MP_ResizeRGB48Simple : MP_ResizeRGB48)(4, 4, 4, float(sw), float(c.srcH), 0, 0, 8, 8,
                                                            src.data(), dst.data());
        const std::string log = testing::internal::GetCapturedStdout();
        MP_UI_SetLogOutput(0);
        EXPECT_EQ(log.find("MP_SR_MT_zoomDownscaledPicture") != std::string::npos, c.delegated)
            << c.srcH << " " << c.simple << ": " << log;
        // Both paths average the same 2x2 blocks.
        EXPECT_EQ(dst, expect) << c.srcH << " " << c.simple;
    }
}

}  // namespace

}  // namespace resize_test
