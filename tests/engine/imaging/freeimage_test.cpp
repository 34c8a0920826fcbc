#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/imaging/mp_freeimage.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"

namespace freeimage_test {

namespace {

struct Bitmap {
    explicit Bitmap(FIBITMAP* b) : bmp(b) {}
    ~Bitmap()
    {
        if (bmp) FreeImage_Unload(bmp);
    }
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    FIBITMAP* bmp;
};

// Saves and loads the bitmap through a real file of the given format.
FIBITMAP* roundTrip(FIBITMAP* bmp, FREE_IMAGE_FORMAT fif, const std::string& name, int flags = 0)
{
    const std::string path = testutil::MakeTempDir("freeimage") + "/" + name;
    if (!FreeImage_Save(fif, bmp, path.c_str(), flags)) return nullptr;
    return FreeImage_Load(FreeImage_GetFileType(path.c_str(), 0), path.c_str(), 0);
}

class FreeImageConvert : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(8);
        MP_UI_SetGamma(2.2f);
    }
};

TEST_F(FreeImageConvert, EightBitPngKeepsRowOrderAndShiftsBytes)
{
    const int w = 5, h = 3;
    Bitmap src(FreeImage_AllocateT(FIT_BITMAP, w, h, 24));
    ASSERT_TRUE(src.bmp);
    for (int row = 0; row < h; ++row) {
        BYTE* line = FreeImage_GetScanLine(src.bmp, row);  // row 0 is the bottom
        for (int x = 0; x < w; ++x) {
            line[x * 3 + FI_RGBA_RED] = BYTE(row == h - 1 ? 255 : row);
            line[x * 3 + FI_RGBA_GREEN] = BYTE(x);
            line[x * 3 + FI_RGBA_BLUE] = 1;
        }
    }
    Bitmap png(roundTrip(src.bmp, FIF_PNG, "eight.png"));
    ASSERT_TRUE(png.bmp);
    std::vector<uint16_t> dst(size_t(w) * h * 3);
    ASSERT_EQ(MP_MT_ConvertFIBitmap8ToRGB48(w, h, png.bmp, int(FreeImage_GetPitch(png.bmp)), dst.data()),
              MP_SUCCESS);
    EXPECT_EQ(dst[0], 65280);  // top row of the picture: 255 << 8
    EXPECT_EQ(dst[3 * 3 + 1], 3 << 8);
    EXPECT_EQ(dst[2], 256);
    EXPECT_EQ(dst[(size_t(1) * w) * 3], 1 << 8);
    EXPECT_EQ(dst[(size_t(2) * w) * 3], 0);

    // 32 bits per pixel: the alpha byte is skipped.
    Bitmap rgba(FreeImage_AllocateT(FIT_BITMAP, 2, 1, 32));
    BYTE* line = FreeImage_GetScanLine(rgba.bmp, 0);
    for (int x = 0; x < 2; ++x) {
        line[x * 4 + FI_RGBA_RED] = 10;
        line[x * 4 + FI_RGBA_GREEN] = 20;
        line[x * 4 + FI_RGBA_BLUE] = 30;
        line[x * 4 + FI_RGBA_ALPHA] = 99;
    }
    std::vector<uint16_t> two(6);
    ASSERT_EQ(MP_MT_ConvertFIBitmap8ToRGB48(2, 1, rgba.bmp, 0, two.data()), MP_SUCCESS);
    EXPECT_EQ(two, (std::vector<uint16_t>{2560, 5120, 7680, 2560, 5120, 7680}));
}

TEST_F(FreeImageConvert, PalettisedPngIsConvertedFirst)
{
    const int w = 4, h = 2;
    Bitmap pal(FreeImage_Allocate(w, h, 8));
    RGBQUAD* palette = FreeImage_GetPalette(pal.bmp);
    for (int i = 0; i < 256; ++i) {
        palette[i].rgbRed = BYTE(255 - i);
        palette[i].rgbGreen = BYTE(i);
        palette[i].rgbBlue = 7;
    }
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x) FreeImage_GetScanLine(pal.bmp, row)[x] = BYTE(row * 100 + x);
    Bitmap png(roundTrip(pal.bmp, FIF_PNG, "palette.png"));
    ASSERT_TRUE(png.bmp);
    ASSERT_EQ(FreeImage_GetBPP(png.bmp), 8u);
    std::vector<uint16_t> dst(size_t(w) * h * 3);
    ASSERT_EQ(MP_MT_ConvertFIBitmap8ToRGB48(w, h, png.bmp, int(FreeImage_GetPitch(png.bmp)), dst.data()),
              MP_SUCCESS);
    // Engine row 0 is bitmap row 1: index 100 + x.
    EXPECT_EQ(dst[0], (255 - 100) << 8);
    EXPECT_EQ(dst[1], 100 << 8);
    EXPECT_EQ(dst[2], 7 << 8);
    EXPECT_EQ(dst[(size_t(w) + 3) * 3 + 1], 3 << 8);
}

TEST_F(FreeImageConvert, SixteenBitTiffKeepsRowOrder)
{
    const int w = 7, h = 4;
    Bitmap src(FreeImage_AllocateT(FIT_RGB16, w, h));
    for (int row = 0; row < h; ++row) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(src.bmp, row));
        for (int x = 0; x < w; ++x) line[x] = FIRGB16{WORD(row * 1000 + x), WORD(65535 - x), WORD(row)};
    }
    Bitmap tif(roundTrip(src.bmp, FIF_TIFF, "sixteen.tif"));
    ASSERT_TRUE(tif.bmp);
    for (int threads : {1, 8}) {
        MP_InitValues(threads);
        std::vector<uint16_t> dst(size_t(w) * h * 3);
        ASSERT_EQ(MP_MT_ConvertFIBitmapRGB16ToRGB48(w, h, tif.bmp, int(FreeImage_GetPitch(tif.bmp)), dst.data()),
                  MP_SUCCESS);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint16_t* p = &dst[(size_t(y) * w + x) * 3];
                const int row = h - 1 - y;
                ASSERT_EQ(p[0], row * 1000 + x);
                ASSERT_EQ(p[1], 65535 - x);
                ASSERT_EQ(p[2], row);
            }
    }
}

TEST_F(FreeImageConvert, Rgba16IsConvertedOrRefusedNeverMisread)
{
    const int w = 3, h = 2;
    Bitmap src(FreeImage_AllocateT(FIT_RGBA16, w, h));
    for (int row = 0; row < h; ++row) {
        auto* line = reinterpret_cast<FIRGBA16*>(FreeImage_GetScanLine(src.bmp, row));
        for (int x = 0; x < w; ++x) line[x] = FIRGBA16{WORD(100 + x), WORD(200 + row), 300, 65535};
    }
    Bitmap file(roundTrip(src.bmp, FIF_TIFF, "rgba16.tif"));
    ASSERT_TRUE(file.bmp);
    ASSERT_EQ(FreeImage_GetImageType(file.bmp), FIT_RGBA16);
    std::vector<uint16_t> dst(size_t(w) * h * 3, 1);
    ASSERT_EQ(MP_MT_ConvertFIBitmapRGB16ToRGB48(w, h, file.bmp, int(FreeImage_GetPitch(file.bmp)), dst.data()),
              MP_SUCCESS);
    EXPECT_EQ(dst[0], 100);
    EXPECT_EQ(dst[1], 201);
    EXPECT_EQ(dst[2], 300);
    EXPECT_EQ(dst[(size_t(w) + 2) * 3 + 1], 200);

    // Layouts a conversion cannot read are refused and leave the destination.
    std::vector<uint16_t> untouched(size_t(w) * h * 3, 5);
    EXPECT_EQ(MP_MT_ConvertFIBitmap8ToRGB48(w, h, file.bmp, 0, untouched.data()), MP_INVALIDPARAMETER);
    EXPECT_EQ(MP_MT_ConvertFIBitmapRGBFToRGB48(w, h, file.bmp, 0, untouched.data()), MP_INVALIDPARAMETER);
    EXPECT_EQ(MP_MT_ConvertFIBitmapRGB16ToRGB48(w + 1, h, file.bmp, 0, untouched.data()), MP_INVALIDPARAMETER);
    EXPECT_EQ(MP_MT_ConvertFIBitmapRGB16ToRGB48(w, h, nullptr, 0, untouched.data()), MP_ZEROPOINTER);
    EXPECT_EQ(untouched, std::vector<uint16_t>(size_t(w) * h * 3, 5));
}

// Fills a float bitmap (bottom row first) from top-down values.
void fillFloat(FIBITMAP* bmp, int w, int h, const std::vector<float>& topDown)
{
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<float*>(FreeImage_GetScanLine(bmp, h - 1 - y));
        for (int i = 0; i < w * 3; ++i) line[i] = topDown[size_t(y) * w * 3 + i];
    }
}

TEST_F(FreeImageConvert, FloatFileRangeMapping)
{
    const int w = 4, h = 2;
    const float e = 2.718282f;
    // Values 0.5 .. 0.5 + e: range e gives add = ln 2.
    std::vector<float> vals(size_t(w) * h * 3, 1.0f);
    vals[0] = 0.5f;
    vals[5] = 0.5f + e;
    vals[(size_t(w) + 1) * 3] = 1.5f;
    Bitmap src(FreeImage_AllocateT(FIT_RGBF, w, h));
    fillFloat(src.bmp, w, h, vals);
    std::vector<std::pair<FREE_IMAGE_FORMAT, std::string>> formats = {{FIF_PFM, "range.pfm"}};
    if (FreeImage_FIFSupportsWriting(FIF_EXR) && FreeImage_FIFSupportsExportType(FIF_EXR, FIT_RGBF))
        formats.push_back({FIF_EXR, "range.exr"});
    for (const auto& [fif, name] : formats) {
        Bitmap file(roundTrip(src.bmp, fif, name, fif == FIF_EXR ? EXR_FLOAT : 0));
        ASSERT_TRUE(file.bmp) << name;
        std::vector<uint16_t> dst(size_t(w) * h * 3);
        ASSERT_EQ(MP_MT_ConvertFIBitmapRGBFToRGB48(w, h, file.bmp, int(FreeImage_GetPitch(file.bmp)), dst.data()),
                  MP_SUCCESS)
            << name;
        EXPECT_EQ(dst[0], 0) << name;
        EXPECT_EQ(dst[5], 65535) << name;
        const float k = 1.0f / (2.2f + float(std::log(2.0)));
        const auto expect = [&](float v) {
            return double(std::pow((v - 0.5f) / e, k) * 65535.0f);
        };
        EXPECT_NEAR(dst[1], expect(1.0f), 2.0) << name;
        EXPECT_NEAR(dst[(size_t(w) + 1) * 3], expect(1.5f), 2.0) << name;
    }
}

TEST_F(FreeImageConvert, FloatEdgeCases)
{
    const int w = 3, h = 1;
    // A span of at most 1: k = 1 / gamma; negatives become 0 in the bitmap too.
    Bitmap b(FreeImage_AllocateT(FIT_RGBF, w, h));
    fillFloat(b.bmp, w, h, {-0.5f, 0.25f, 1.0f, 0.0f, 0.0f, 0.0f, std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(), 0.5f});
    std::vector<uint16_t> dst(size_t(w) * 3);
    ASSERT_EQ(MP_MT_ConvertFIBitmapRGBFToRGB48(w, h, b.bmp, 0, dst.data()), MP_SUCCESS);
    const float* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(b.bmp, 0));
    EXPECT_EQ(line[0], 0.0f);
    EXPECT_EQ(dst[0], 0);
    EXPECT_EQ(dst[2], 65535);                                          // the finite maximum 1.0
    EXPECT_EQ(dst[1], uint16_t(std::pow(0.25f, 1.0f / 2.2f) * 65535.0f));
    EXPECT_EQ(dst[6], 0);      // NaN
    EXPECT_EQ(dst[7], 65535);  // +inf, outside the range scan

    // One uniform value: max = v + 0.001, every pixel maps to 0.
    Bitmap u(FreeImage_AllocateT(FIT_RGBF, 2, 2));
    fillFloat(u.bmp, 2, 2, std::vector<float>(12, 3.0f));
    std::vector<uint16_t> flat(12, 9);
    ASSERT_EQ(MP_MT_ConvertFIBitmapRGBFToRGB48(2, 2, u.bmp, 0, flat.data()), MP_SUCCESS);
    EXPECT_EQ(flat, std::vector<uint16_t>(12, 0));

    // RGBA float is converted first.
    Bitmap a(FreeImage_AllocateT(FIT_RGBAF, 2, 1));
    auto* px = reinterpret_cast<FIRGBAF*>(FreeImage_GetScanLine(a.bmp, 0));
    px[0] = FIRGBAF{0.0f, 0.0f, 0.0f, 1.0f};
    px[1] = FIRGBAF{1.0f, 1.0f, 1.0f, 0.0f};
    std::vector<uint16_t> two(6);
    ASSERT_EQ(MP_MT_ConvertFIBitmapRGBFToRGB48(2, 1, a.bmp, 0, two.data()), MP_SUCCESS);
    EXPECT_EQ(two, (std::vector<uint16_t>{0, 0, 0, 65535, 65535, 65535}));
}

TEST_F(FreeImageConvert, FloatWriters)
{
    const int w = 3, h = 2;
    const std::vector<uint16_t> rgb48 = {65535, 32768, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 65535};
    Bitmap out(FreeImage_AllocateT(FIT_RGBF, w, h));
    ASSERT_EQ(MP_MT_ConvertRGB48ToFIBitmapRGBF(w, h, out.bmp, rgb48.data()), MP_SUCCESS);
    const float* top = reinterpret_cast<const float*>(FreeImage_GetScanLine(out.bmp, h - 1));
    EXPECT_FLOAT_EQ(top[0], 1.0f);
    EXPECT_FLOAT_EQ(top[1], std::pow(32768 * 1.5259022e-5f, 2.2f));
    EXPECT_EQ(top[2], 0.0f);
    const float* bottom = reinterpret_cast<const float*>(FreeImage_GetScanLine(out.bmp, 0));
    EXPECT_FLOAT_EQ(bottom[8], 1.0f);

    const std::vector<float> linear = {0.5f, 1.0f, 0.0f, 0.25f, 2.0f, 0.1f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(MP_MT_GammaFloatRGBToFIBitmapRGBF(w, h, out.bmp, linear.data()), MP_SUCCESS);
    EXPECT_FLOAT_EQ(top[0], std::pow(0.5f, 2.2f));
    EXPECT_FLOAT_EQ(top[4], std::pow(2.0f, 2.2f));

    // The writers take only a FIT_RGBF bitmap of the given size.
    Bitmap wrong(FreeImage_AllocateT(FIT_RGB16, w, h));
    EXPECT_EQ(MP_MT_ConvertRGB48ToFIBitmapRGBF(w, h, wrong.bmp, rgb48.data()), MP_INVALIDPARAMETER);
    EXPECT_EQ(MP_MT_GammaFloatRGBToFIBitmapRGBF(w, h + 1, out.bmp, linear.data()), MP_INVALIDPARAMETER);
    EXPECT_EQ(MP_MT_GammaFloatRGBToFIBitmapRGBF(w, h, out.bmp, nullptr), MP_ZEROPOINTER);
}

}  // namespace

}  // namespace freeimage_test
