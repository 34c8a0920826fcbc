#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/imaging/mp_convert.h"
#include "engine/mp_values.h"

namespace convert_test {

namespace {

class Convert : public ::testing::Test {
protected:
    void SetUp() override { MP_InitValues(8); }
};

TEST_F(Convert, HighByteTruncates)
{
    const std::vector<uint16_t> src = {0x00FF, 0xFF00, 0xFFFF, 0x1234, 0x0000, 0x8000};
    std::vector<uint32_t> argb(2);
    MP_ConvertRGB48ToARGB32(2, 1, src.data(), argb.data());
    EXPECT_EQ(argb[0], 0xFF00FFFFu);
    EXPECT_EQ(argb[1], 0xFF120080u);
    std::vector<uint8_t> rgb(6);
    MP_ConvertRGB48ToRGB24(2, 1, 2, 1, src.data(), rgb.data());
    EXPECT_EQ(rgb, (std::vector<uint8_t>{0, 255, 255, 0x12, 0, 0x80}));
}

TEST_F(Convert, BytesScaleBy257)
{
    const std::vector<uint8_t> src = {255, 1, 128, 0, 2, 254};
    std::vector<uint16_t> dst(6);
    MP_ConvertRGB24ToRGB48(2, 1, dst.data(), src.data(), 0, 0);
    EXPECT_EQ(dst, (std::vector<uint16_t>{65535, 257, 32896, 0, 514, 65278}));
}

TEST_F(Convert, MirrorAndFlip)
{
    // 1 x 1: every combination gives the same pixel.
    const std::vector<uint8_t> one = {10, 20, 30};
    for (int m : {0, 1})
        for (int f : {0, 1}) {
            std::vector<uint16_t> d(3);
            MP_ConvertRGB24ToRGB48(1, 1, d.data(), one.data(), m, f);
            EXPECT_EQ(d, (std::vector<uint16_t>{2570, 5140, 7710}));
        }
    // 2 x 2 with pixels a b / c d.
    const std::vector<uint8_t> quad = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    auto first = [&](int m, int f) {
        std::vector<uint16_t> d(12);
        MP_ConvertRGB24ToRGB48(2, 2, d.data(), quad.data(), m, f);
        return std::vector<int>{d[0] / 257, d[3] / 257, d[6] / 257, d[9] / 257};
    };
    EXPECT_EQ(first(0, 0), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(first(1, 0), (std::vector<int>{2, 1, 4, 3}));
    EXPECT_EQ(first(0, 1), (std::vector<int>{3, 4, 1, 2}));
    EXPECT_EQ(first(1, 1), (std::vector<int>{4, 3, 2, 1}));
}

TEST_F(Convert, WindowOfAWiderSource)
{
    const int sw = 13, sh = 4, w = 7, h = 3;
    std::vector<uint16_t> src(size_t(sw) * sh * 3);
    for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t(i << 8);
    std::vector<uint8_t> dst(size_t(w) * h * 3 + 4, 0xEE);
    MP_ConvertRGB48ToRGB24(w, h, sw, sh, src.data(), dst.data());
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w * 3; ++i)
            ASSERT_EQ(dst[size_t(y) * w * 3 + i], uint8_t(src[size_t(y) * sw * 3 + i] >> 8));
    for (size_t i = size_t(w) * h * 3; i < dst.size(); ++i) EXPECT_EQ(dst[i], 0xEE);
}

TEST_F(Convert, MoreBandsThanRowsAndRoundTrips)
{
    std::mt19937 rng(3);
    for (int threads : {1, 16, 64}) {
        MP_InitValues(threads);
        for (auto [w, h] : {std::pair{5, 3}, {1, 1}, {1921, 37}}) {
            std::vector<uint8_t> frame(size_t(w) * h * 3);
            for (auto& b : frame) b = uint8_t(rng());
            std::vector<uint16_t> rgb48(frame.size(), 1);
            std::vector<uint8_t> back(frame.size(), 2);
            MP_ConvertRGB24ToRGB48(w, h, rgb48.data(), frame.data(), 0, 0);
            MP_ConvertRGB48ToRGB24(w, h, w, h, rgb48.data(), back.data());
            ASSERT_EQ(back, frame);
            std::vector<uint32_t> argb(size_t(w) * h, 0);
            MP_ConvertRGB48ToARGB32(w, h, rgb48.data(), argb.data());
            for (size_t p = 0; p < argb.size(); ++p)
                ASSERT_EQ(argb[p], 0xFF000000u | uint32_t(frame[p * 3]) << 16 | uint32_t(frame[p * 3 + 1]) << 8 |
                                       frame[p * 3 + 2]);
        }
    }
}

TEST_F(Convert, InvalidArgumentsLeaveTheDestination)
{
    const std::vector<uint16_t> src(4 * 4 * 3, 0xFFFF);
    std::vector<uint32_t> argb(16, 5);
    MP_ConvertRGB48ToARGB32(0, 4, src.data(), argb.data());
    MP_ConvertRGB48ToARGB32(4, 4, nullptr, argb.data());
    EXPECT_EQ(argb, std::vector<uint32_t>(16, 5));
    std::vector<uint8_t> rgb(48, 5);
    MP_ConvertRGB48ToRGB24(4, 0, 4, 4, src.data(), rgb.data());
    MP_ConvertRGB48ToRGB24(4, 4, 3, 4, src.data(), rgb.data());  // row length below the width
    EXPECT_EQ(rgb, std::vector<uint8_t>(48, 5));
    std::vector<uint16_t> out(48, 5);
    MP_ConvertRGB24ToRGB48(4, 4, out.data(), nullptr, 1, 1);
    MP_ConvertRGB24ToRGB48(-1, 4, out.data(), rgb.data(), 0, 0);
    EXPECT_EQ(out, std::vector<uint16_t>(48, 5));
}

}  // namespace

}  // namespace convert_test
