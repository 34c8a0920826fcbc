#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/mp_values.h"
#include "engine/imaging/sr_resize.h"
#include "engine/superres/sr_scaledimage.h"
#include "engine/superres/sr_state.h"
#include "tests/common/test_util.h"

namespace resize_test {

namespace {

class SRResize : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        SRpdn = 0.0f;
    }
    void TearDown() override { MP_InitValues(4); }
};

int at(const std::vector<uint16_t>& v, int stride, int x, int y, int c) { return v[(size_t(y) * stride + x) * 3 + c]; }

// Mean of the source rows ys..ye-1, columns xs..xe-1, channel c, truncated.
int blockMean(const std::vector<uint16_t>& v, int stride, int xs, int xe, int ys, int ye, int c)
{
    int64_t s = 0;
    for (int y = ys; y < ye; ++y)
        for (int x = xs; x < xe; ++x) s += at(v, stride, x, y, c);
    return int(s / ((xe - xs) * (ye - ys)));
}

TEST_F(SRResize, AreaTwoToOneGivesTheMeanOfEachBlock)
{
    const int sw = 64, sh = 42;
    const auto src = testutil::MakeRGB48(sw, sh, 7);
    std::vector<uint16_t> dst(size_t(sw / 2) * (sh / 2) * 3, 1);
    MP_SR_MT_zoomPreviewPictureAreaQuantize(sw / 2, sh / 2, sw / 2, sw, sh, 0, 0, sw, sh, src.data(), dst.data());
    for (int y = 0; y < sh / 2; ++y)
        for (int x = 0; x < sw / 2; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(at(dst, sw / 2, x, y, c), blockMean(src, sw, 2 * x, 2 * x + 2, 2 * y, 2 * y + 2, c))
                    << x << "," << y;
}

TEST_F(SRResize, AreaThreeToOneWithHalfPixelOffsetWeighsEdgesByHalf)
{
    // Columns 0.5 .. 9.5 into 3: the first output covers half of column 0,
    // columns 1 and 2 and half of column 3.
    const int sw = 10, sh = 1;
    std::vector<uint16_t> src(size_t(sw) * 3);
    for (int x = 0; x < sw; ++x)
        for (int c = 0; c < 3; ++c) src[size_t(x) * 3 + c] = uint16_t(1000 * (x + 1));
    std::vector<uint16_t> dst(3 * 3);
    MP_SR_MT_zoomPreviewPictureAreaQuantize(3, 1, 3, sw, sh, 0.5f, 0.0f, 9.5f, 1.0f, src.data(), dst.data());
    // (0.5 * 1000 + 2000 + 3000 + 0.5 * 4000) / 3
    EXPECT_EQ(dst[0], 2500);
    EXPECT_EQ(dst[3], 5500);
}

TEST_F(SRResize, BoxReductionByTwoAveragesTheBoxesEndingAtEvenIndexes)
{
    const int sw = 50, sh = 36;
    const auto src = testutil::MakeRGB48(sw, sh, 11);
    const int dw = sw / 2, dh = sh / 2;
    std::vector<uint16_t> dst(size_t(dw) * dh * 3, 1);
    MP_SR_MT_CreateScaledImage(dw, dh, dw, sw, sh, 0, 0, sw, sh, src.data(), dst.data());
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x)
            for (int c = 0; c < 3; ++c) {
                // Box of c: columns 2c - 1 and 2c, clipped at 0.
                const int xs = std::max(2 * x - 1, 0), ys = std::max(2 * y - 1, 0);
                ASSERT_EQ(at(dst, dw, x, y, c), blockMean(src, sw, xs, 2 * x + 1, ys, 2 * y + 1, c))
                    << x << "," << y;
            }
}

TEST_F(SRResize, BoxReductionBelowFactorTwoTakesTheNearestSample)
{
    // A factor of 1.5 has no box width; every output is still a source sample.
    const int sw = 30, sh = 9;
    const auto src = testutil::MakeRGB48(sw, sh, 4);
    std::vector<uint16_t> dst(size_t(20) * 6 * 3, 1);
    MP_SR_MT_CreateScaledImage(20, 6, 20, sw, sh, 0, 0, sw, sh, src.data(), dst.data());
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(at(dst, 20, x, y, 1), at(src, sw, int(x * 1.5f), int(y * 1.5f), 1)) << x << "," << y;
}

TEST_F(SRResize, BoxReductionDenoisesOnlyWithAPatchDenoiseStrength)
{
    const int sw = 64, sh = 48;
    std::vector<uint16_t> src(size_t(sw) * sh * 3);
    uint32_t s = 99;
    for (auto& v : src) {
        s = s * 1664525u + 1013904223u;
        v = uint16_t(20000 + (s >> 20));  // grey with noise
    }
    std::vector<uint16_t> plain(size_t(32) * 24 * 3), weak(plain.size()), denoised(plain.size());
    MP_SR_MT_CreateScaledImage(32, 24, 32, sw, sh, 0, 0, sw, sh, src.data(), plain.data());
    SRpdn = 0.0009f;
    MP_SR_MT_CreateScaledImage(32, 24, 32, sw, sh, 0, 0, sw, sh, src.data(), weak.data());
    EXPECT_EQ(weak, plain);
    SRpdn = 0.5f;
    MP_SR_MT_CreateScaledImage(32, 24, 32, sw, sh, 0, 0, sw, sh, src.data(), denoised.data());
    EXPECT_NE(denoised, plain);
    SRpdn = 0.0f;
}

TEST_F(SRResize, WindowOfDestinationSizeCopiesRows)
{
    const int sw = 20, sh = 12;
    const auto src = testutil::MakeRGB48(sw, sh, 9);
    const int dstStride = 9;
    std::vector<uint16_t> dst(size_t(dstStride) * 5 * 3, 7);
    MP_SR_MT_zoomUpscaledPicture(8, 5, dstStride, sw, sh, 3, 4, 11, 9, src.data(), dst.data());
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 8; ++x)
            for (int c = 0; c < 3; ++c) ASSERT_EQ(at(dst, dstStride, x, y, c), at(src, sw, x + 3, y + 4, c));
        EXPECT_EQ(at(dst, dstStride, 8, y, 0), 7);  // beyond the row width: untouched
    }
}

TEST_F(SRResize, BilinearAgainstAFixedPointReferenceAndClampedAtTheEdge)
{
    const int sw = 13, sh = 7;
    const auto src = testutil::MakeRGB48(sw, sh, 2);
    const int dw = 31, dh = 20;
    std::vector<uint16_t> dst(size_t(dw) * dh * 3);
    MP_SR_MT_zoomDownscaledPicture(dw, dh, dw, sw, sh, 0, 0, sw, sh, src.data(), dst.data());
    std::vector<uint16_t> direct(dst.size());
    MP_SR_MT_zoomPreviewPictureInterpolate(dw, dh, dw, sw, sh, 0, 0, sw, sh, src.data(), direct.data());
    EXPECT_EQ(dst, direct);
    for (int y = 0; y < dh; ++y) {
        const float sy = float(y) * float(sh) / float(dh);
        const int ya = int(sy), yb = std::min(ya + 1, sh - 1);
        const int fy = int((sy - float(ya)) * 16384.0f);
        for (int x = 0; x < dw; ++x) {
            const float sx = float(x) * float(sw) / float(dw);
            const int xa = int(sx), xb = std::min(xa + 1, sw - 1);
            const int fx = int((sx - float(xa)) * 16384.0f);
            for (int c = 0; c < 3; ++c) {
                const int l = ((16384 - fy) * at(src, sw, xa, ya, c) + fy * at(src, sw, xa, yb, c)) >> 14;
                const int r = ((16384 - fy) * at(src, sw, xb, ya, c) + fy * at(src, sw, xb, yb, c)) >> 14;
                ASSERT_EQ(at(dst, dw, x, y, c), ((16384 - fx) * l + fx * r) >> 14) << x << "," << y;
            }
        }
    }
    // A window reaching below the last row reads the last row.
    std::vector<uint16_t> low(size_t(sw) * 3);
    MP_SR_MT_zoomPreviewPictureInterpolate(sw, 1, sw, sw, sh, 0, float(sh + 3), sw, float(sh + 5), src.data(),
                                           low.data());
    for (int x = 0; x < sw; ++x) EXPECT_EQ(at(low, sw, x, 0, 0), at(src, sw, x, sh - 1, 0));
}

TEST_F(SRResize, FittingEntryChoosesAreaForReductionsOfTwo)
{
    const int sw = 40, sh = 30;
    const auto src = testutil::MakeRGB48(sw, sh, 6);
    std::vector<uint16_t> fit(size_t(20) * 15 * 3), area(fit.size());
    MP_SR_MT_zoomDownscaledPicture(20, 15, 20, sw, sh, 0, 0, sw, sh, src.data(), fit.data());
    MP_SR_MT_zoomPreviewPictureAreaQuantize(20, 15, 20, sw, sh, 0, 0, sw, sh, src.data(), area.data());
    EXPECT_EQ(fit, area);
}

TEST_F(SRResize, SameResultWithOneAndEightThreads)
{
    const int sw = 97, sh = 61;
    const auto src = testutil::MakeRGB48(sw, sh, 8);
    std::vector<uint16_t> a1(size_t(48) * 30 * 3), a8(a1.size()), b1(size_t(150) * 90 * 3), b8(b1.size());
    MP_InitValues(1);
    MP_SR_MT_CreateScaledImage(48, 30, 48, sw, sh, 0, 0, sw, sh, src.data(), a1.data());
    MP_SR_MT_zoomUpscaledPicture(150, 90, 150, sw, sh, 0, 0, sw, sh, src.data(), b1.data());
    MP_InitValues(8);
    MP_SR_MT_CreateScaledImage(48, 30, 48, sw, sh, 0, 0, sw, sh, src.data(), a8.data());
    MP_SR_MT_zoomUpscaledPicture(150, 90, 150, sw, sh, 0, 0, sw, sh, src.data(), b8.data());
    EXPECT_EQ(a1, a8);
    EXPECT_EQ(b1, b8);
}

}  // namespace

}  // namespace resize_test
