// FreeImage bitmaps of the handled types into RGB48, written to files and
// read back the way the loader reads them.
#include <gtest/gtest.h>

#include <QFile>

#include <cmath>
#include <vector>

#include "document/bitmapconvert.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/options/hdroptionswindow.h"
#include "tests/document/doc_test_util.h"

namespace convert_test {

namespace {

class Convert : public ::testing::TestWithParam<bool>
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }

    // Loads the file, converts it and returns the pixels.
    static std::vector<uint16_t> LoadAndConvert(const QString& path, bool multithreaded, int* w = nullptr,
                                                int* h = nullptr)
    {
        const QByteArray name = QFile::encodeName(path);
        FIBITMAP* dib = FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0);
        EXPECT_NE(dib, nullptr) << path.toStdString();
        if (!dib) return {};
        const int bw = static_cast<int>(FreeImage_GetWidth(dib));
        const int bh = static_cast<int>(FreeImage_GetHeight(dib));
        std::vector<uint16_t> out(size_t(bw) * bh * 3, 0x1234);
        EXPECT_TRUE(ConvertFiBitmapToRGB48(dib, out.data(), multithreaded));
        FreeImage_Unload(dib);
        if (w) *w = bw;
        if (h) *h = bh;
        return out;
    }
};

TEST_P(Convert, EightBitPngShiftsToSixteenBitsTopRowFirst)
{
    // Top row white, bottom row black: the bottom-up scan lines must turn over.
    FIBITMAP* dib = FreeImage_Allocate(3, 2, 24);
    for (unsigned x = 0; x < 3; ++x) {
        RGBQUAD white{255, 255, 255, 0}, black{0, 0, 0, 0};
        FreeImage_SetPixelColor(dib, x, 1, &white);
        FreeImage_SetPixelColor(dib, x, 0, &black);
    }
    RGBQUAD mixed{};
    mixed.rgbRed = 10;
    mixed.rgbGreen = 20;
    mixed.rgbBlue = 30;
    FreeImage_SetPixelColor(dib, 2, 1, &mixed);
    const QString path = doctest::SaveBitmap(dib, FIF_PNG, doctest::TempDir("conv8") + "/a.png");
    const std::vector<uint16_t> px = LoadAndConvert(path, GetParam());
    ASSERT_EQ(px.size(), 18u);
    EXPECT_EQ(px[0], 65280);
    EXPECT_EQ(px[1], 65280);
    EXPECT_EQ(px[2], 65280);
    EXPECT_EQ(px[6], 10 << 8);
    EXPECT_EQ(px[7], 20 << 8);
    EXPECT_EQ(px[8], 30 << 8);
    for (int i = 9; i < 18; ++i) EXPECT_EQ(px[i], 0) << i;
}

TEST_P(Convert, RGB565BmpBecomesTwentyFourBitsFirst)
{
    FIBITMAP* rgb = doctest::SolidBitmap(4, 3, 255, 0, 255);
    FIBITMAP* dib565 = FreeImage_ConvertTo16Bits565(rgb);
    FreeImage_Unload(rgb);
    const QString path = doctest::SaveBitmap(dib565, FIF_BMP, doctest::TempDir("conv565") + "/a.bmp");
    int w = 0, h = 0;
    const std::vector<uint16_t> px = LoadAndConvert(path, GetParam(), &w, &h);
    ASSERT_EQ(w, 4);
    ASSERT_EQ(h, 3);
    for (int i = 0; i < w * h; ++i) {
        EXPECT_GE(px[i * 3], 0xF800) << i;
        EXPECT_EQ(px[i * 3 + 1], 0) << i;
        EXPECT_GE(px[i * 3 + 2], 0xF800) << i;
    }
}

TEST_P(Convert, SixteenBitGreyTiffGoesToAllChannels)
{
    FIBITMAP* dib = FreeImage_AllocateT(FIT_UINT16, 2, 2);
    const uint16_t values[2][2] = {{100, 40000}, {65535, 7}};  // [y bottom-up][x]
    for (int y = 0; y < 2; ++y) {
        auto* row = reinterpret_cast<uint16_t*>(FreeImage_GetScanLine(dib, y));
        row[0] = values[y][0];
        row[1] = values[y][1];
    }
    const QString path = doctest::SaveBitmap(dib, FIF_TIFF, doctest::TempDir("convgrey") + "/g.tif");
    const std::vector<uint16_t> px = LoadAndConvert(path, GetParam());
    const uint16_t expected[4] = {65535, 7, 100, 40000};  // top row first
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(px[i * 3 + c], expected[i]) << i << " " << c;
}

TEST_P(Convert, RGBA16DropsAlpha)
{
    FIBITMAP* dib = FreeImage_AllocateT(FIT_RGBA16, 1, 1);
    auto* p = reinterpret_cast<FIRGBA16*>(FreeImage_GetScanLine(dib, 0));
    *p = FIRGBA16{1000, 2000, 3000, 4000};
    const QString path = doctest::SaveBitmap(dib, FIF_TIFF, doctest::TempDir("convrgba") + "/a.tif");
    const std::vector<uint16_t> px = LoadAndConvert(path, GetParam());
    ASSERT_EQ(px.size(), 3u);
    EXPECT_EQ(px[0], 1000);
    EXPECT_EQ(px[1], 2000);
    EXPECT_EQ(px[2], 3000);
}

TEST_P(Convert, FloatImageIsNormalisedByItsRange)
{
    // 0 .. 1000 plus a negative and a non-finite sample, which count as 0.
    FIBITMAP* dib = FreeImage_AllocateT(FIT_FLOAT, 5, 1);
    auto* row = reinterpret_cast<float*>(FreeImage_GetScanLine(dib, 0));
    const float in[5] = {0.0f, 250.0f, 1000.0f, -5.0f, NAN};
    for (int i = 0; i < 5; ++i) row[i] = in[i];
    std::vector<uint16_t> px(15, 0x1234);
    EXPECT_TRUE(ConvertFiBitmapToRGB48(dib, px.data(), GetParam()));
    FreeImage_Unload(dib);

    const float add = FloatNormalisationAdd(1000.0f, MP_UI_GetGamma());
    EXPECT_NEAR(add, std::log(std::log(1000.0) + 1.0), 1e-5);
    EXPECT_NEAR(add, 2.0678, 1e-4);
    const float exponent = 1.0f / (MP_UI_GetGamma() + add);
    const uint16_t quarter = static_cast<uint16_t>(std::pow(0.25f, exponent) * 65535.0f);
    const uint16_t expected[5] = {0, quarter, 65535, 0, 0};
    for (int i = 0; i < 5; ++i)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(px[i * 3 + c], expected[i]) << i;
}

// Every type it does not convert is refused, the destination as it was:
// the preparation then refuses the picture instead of going on with
// whatever the buffer held.
TEST_P(Convert, UnhandledTypesAreRefusedAndLeaveTheDestination)
{
    for (const FREE_IMAGE_TYPE type : {FIT_INT16, FIT_UINT32, FIT_INT32, FIT_DOUBLE, FIT_COMPLEX}) {
        SCOPED_TRACE(int(type));
        FIBITMAP* dib = FreeImage_AllocateT(type, 2, 2);
        ASSERT_NE(dib, nullptr);
        std::vector<uint16_t> px(12, 0x1234);
        EXPECT_FALSE(ConvertFiBitmapToRGB48(dib, px.data(), GetParam()));
        FreeImage_Unload(dib);
        for (uint16_t v : px) EXPECT_EQ(v, 0x1234);
    }
}

INSTANTIATE_TEST_SUITE_P(Threads, Convert, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Multithreaded" : "SingleThreaded"; });

TEST(ConvertNormalisation, UndefinedCurveAddsNothing)
{
    struct Case
    {
        float range;
        float gamma;
        float add;
    };
    // ln(range) + 1 <= 0 below 1/e; a range of 0.001 after min == max.
    const Case cases[] = {{0.001f, 2.2f, 0.0f}, {0.2f, 2.2f, 0.0f}, {1.0f, 2.2f, 0.0f}, {std::exp(1.0f), 2.2f,
                                                                                         std::log(2.0f)}};
    for (const Case& c : cases) EXPECT_NEAR(FloatNormalisationAdd(c.range, c.gamma), c.add, 1e-6) << c.range;
}

}  // namespace

namespace {

TEST(ConvertWeights, OptionsWindowWeightsReturnToTheEngineAfterAConversion)
{
    MP_UI_Init("", 4, 1920, 1080);
    HDROptionsWindow options(nullptr);
    options.SetLuminanceWeights(0.30f, 0.59f, 0.11f);
    MP_SetLuminanceWeights(1.0f, 0.0f, 0.0f);
    FIBITMAP* dib = doctest::SolidBitmap(2, 2, 1, 2, 3);
    std::vector<uint16_t> px(12);
    EXPECT_TRUE(ConvertFiBitmapToRGB48(dib, px.data(), false));
    FreeImage_Unload(dib);
    float r = 0, g = 0, b = 0;
    MP_GetLuminanceWeights(&r, &g, &b);
    EXPECT_NEAR(r, 0.30f, 1e-3);
    EXPECT_NEAR(g, 0.59f, 1e-3);
    EXPECT_NEAR(b, 0.11f, 1e-3);
}

}  // namespace

}  // namespace convert_test
