#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "engine/imaging/mp_freeimage.h"
#include "engine/mp_simd.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_colornorm.h"
#include "engine/superres/sr_state.h"
#include "tests/common/test_util.h"
#include "tools/sr_compare.h"

namespace colornorm_test {

namespace {

class SRColorNorm : public ::testing::Test {
protected:
    // Start-up fills the inverse-norm table the normalisation reads.
    static void SetUpTestSuite() { MP_UI_Init(nullptr, 4, 1920, 1080); }
    void SetUp() override { MP_InitValues(4); }
    void TearDown() override
    {
        SRimage = nullptr;
        SRwidth = SRheight = 0;
        MP_UI_SetAbort(0);
        MP_SetUseAVX2(true);
    }
    void useResult(std::vector<uint16_t>& image, int w, int h)
    {
        SRimage = image.data();
        SRwidth = w;
        SRheight = h;
    }
};

TEST_F(SRColorNorm, GreyReferenceMakesEveryPixelGreyWithItsOwnSum)
{
    const int rw = 9, rh = 7, w = 18, h = 14;
    std::vector<uint16_t> ref(size_t(rw) * rh * 3);
    for (size_t i = 0; i < ref.size(); i += 3) ref[i] = ref[i + 1] = ref[i + 2] = uint16_t(1000 + 97 * (i / 3));
    auto result = testutil::MakeRGB48(w, h, 21);
    const auto before = result;
    useResult(result, w, h);
    MP_SR_MT_ColorNormalization(ref.data(), rw, rh, -1, 0.0f, 0.0f);
    for (size_t i = 0; i < result.size(); i += 3) {
        const int grey = (int(before[i]) + before[i + 1] + before[i + 2]) / 3;
        for (int c = 0; c < 3; ++c) ASSERT_LE(std::abs(int(result[i + c]) - grey), 1) << i / 3;
        ASSERT_EQ(result[i], result[i + 1]);
        ASSERT_EQ(result[i], result[i + 2]);
    }
}

TEST_F(SRColorNorm, ColourDirectionOfTheReferenceAndEdgeCases)
{
    const int w = 4, h = 1;
    // Reference 1x1: pure colour 2:1:1 (same for every result pixel).
    std::vector<uint16_t> ref = {40000, 20000, 20000};
    std::vector<uint16_t> result = {
        3000, 3000, 6000,      // sum 12000 -> 6000, 3000, 3000
        0, 0, 0,               // black stays black
        65535, 65535, 65535,   // bright: red clips at 65535, the sum drops
        100, 200, 300,         // sum 600 -> 300, 150, 150
    };
    useResult(result, w, h);
    MP_SR_MT_ColorNormalization(ref.data(), 1, 1, -1, 0.0f, 0.0f);
    EXPECT_NEAR(result[0], 6000, 1);
    EXPECT_NEAR(result[1], 3000, 1);
    EXPECT_NEAR(result[2], 3000, 1);
    EXPECT_EQ(result[3], 0);
    EXPECT_EQ(result[4], 0);
    EXPECT_EQ(result[5], 0);
    EXPECT_EQ(result[6], 65535);
    EXPECT_NEAR(result[7], 49151, 1);
    EXPECT_NEAR(result[9], 300, 1);
    EXPECT_NEAR(result[10], 150, 1);

    // A black reference gives black.
    std::vector<uint16_t> black = {0, 0, 0};
    MP_SR_MT_ColorNormalization(black.data(), 1, 1, -1, 0.0f, 0.0f);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(result[size_t(i)], 0);
}

TEST_F(SRColorNorm, NothingWithoutReferenceOrWhileAborted)
{
    auto result = testutil::MakeRGB48(6, 6, 3);
    const auto before = result;
    useResult(result, 6, 6);
    MP_SR_MT_ColorNormalization(nullptr, 3, 3, -1, 0.0f, 0.0f);
    std::vector<uint16_t> ref(3 * 3 * 3, 5000);
    ref[0] = 60000;
    MP_UI_SetAbort(1);
    MP_SR_MT_ColorNormalization(ref.data(), 3, 3, -1, 0.0f, 0.0f);
    EXPECT_EQ(result, before);
}

TEST_F(SRColorNorm, SameResultWithOneAndEightThreads)
{
    const auto ref = testutil::MakeRGB48(31, 17, 4);
    auto a = testutil::MakeRGB48(62, 34, 5);
    auto b = a;
    MP_InitValues(1);
    useResult(a, 62, 34);
    MP_SR_MT_ColorNormalization(ref.data(), 31, 17, -1, 0.0f, 0.0f);
    MP_InitValues(8);
    useResult(b, 62, 34);
    MP_SR_MT_ColorNormalization(ref.data(), 31, 17, -1, 0.0f, 0.0f);
    EXPECT_EQ(a, b);
}

// The portrait as RGB48 at w x h; empty when it cannot be read.
std::vector<uint16_t> portrait(int32_t w, int32_t h)
{
    std::vector<uint16_t> out;
    FreeImage_Initialise(FALSE);
    if (FIBITMAP* bmp = FreeImage_Load(FIF_JPEG, "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg", 0)) {
        const int32_t pw = int32_t(FreeImage_GetWidth(bmp)), ph = int32_t(FreeImage_GetHeight(bmp));
        std::vector<uint16_t> all(size_t(pw) * size_t(ph) * 3);
        if (MP_MT_ConvertFIBitmap8ToRGB48(pw, ph, bmp, int32_t(FreeImage_GetPitch(bmp)), all.data()) == MP_SUCCESS)
            out = srtools::ResizeBicubic(all, pw, ph, w, h);
        FreeImage_Unload(bmp);
    }
    FreeImage_DeInitialise();
    return out;
}

// The AVX2 path gathers eight pixels' reference samples at once and hands the
// columns near the right edge to the plain steps; every output sample must
// match the plain path, for whole and fractional zooms and narrow pictures.
TEST_F(SRColorNorm, VectorPathsGiveTheSamePicture)
{
    if (!MP_CPUHasAVX2()) GTEST_SKIP() << "no AVX2 on this processor";
    const struct {
        int32_t rw, rh, w, h;
    } cases[] = {
        {200, 150, 400, 300},  // x2
        {200, 150, 340, 255},  // x1.7: columns change every one or two pixels
        {67, 41, 201, 123},    // x3, widths not a multiple of eight
        {5, 4, 9, 7},          // narrower than one run
        {13, 9, 13, 9},        // x1: every column its own reference column
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rw << " x " << c.rh << " -> " << c.w << " x " << c.h);
        const std::vector<uint16_t> ref = portrait(c.rw, c.rh);
        const std::vector<uint16_t> source = testutil::MakeRGB48(c.w, c.h, 7);
        ASSERT_FALSE(ref.empty());
        std::vector<uint16_t> plain = source, avx2 = source;
        MP_SetUseAVX2(false);
        useResult(plain, c.w, c.h);
        MP_SR_MT_ColorNormalization(ref.data(), c.rw, c.rh, -1, 0.0f, 0.0f);
        MP_SetUseAVX2(true);
        useResult(avx2, c.w, c.h);
        MP_SR_MT_ColorNormalization(ref.data(), c.rw, c.rh, -1, 0.0f, 0.0f);
        ASSERT_NE(plain, source);
        size_t differ = 0;
        for (size_t i = 0; i < plain.size(); ++i) differ += plain[i] != avx2[i];
        EXPECT_EQ(differ, 0u);
    }
}

}  // namespace

}  // namespace colornorm_test
