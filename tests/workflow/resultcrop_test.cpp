// The result writer's crop and caption on a cut of a real photo.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cstdint>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "imageio/imagefiles.h"
#include "workflow/resultcrop.h"

namespace resultcrop_test {

namespace {

const char* kPhoto = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";

// A width x height RGB48 cut (rows top-down) of the photo.
std::vector<uint16_t> PhotoCut(int width, int height)
{
    std::vector<uint16_t> out;
    FIBITMAP* jpeg = ImageIO::FiLoadU(FIF_JPEG, QString::fromLatin1(kPhoto), 0);
    if (!jpeg) return out;
    FIBITMAP* rgb = FreeImage_ConvertToRGB16(jpeg);
    FreeImage_Unload(jpeg);
    if (!rgb) return out;
    const int h = int(FreeImage_GetHeight(rgb));
    out.resize(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb, h - 1 - (y + 100)));
        for (int x = 0; x < width; ++x) {
            uint16_t* o = &out[(size_t(y) * width + x) * 3];
            o[0] = row[x + 150].red;
            o[1] = row[x + 150].green;
            o[2] = row[x + 150].blue;
        }
    }
    FreeImage_Unload(rgb);
    return out;
}

class ResultCrop : public ::testing::Test
{
protected:
    void SetUp() override { MP_UI_Init("", 2, 1920, 1080); }
    void TearDown() override { MP_UI_Exit(); }

    static constexpr int kW = 64, kH = 48;
    // Columns 8..39, rows 4..35 of the picture.
    const ResultWriter::SCropRect m_Rect{8, 40, 4, 36, 32, 32};
    // Text: crop columns 12..19, rows 14..17.
    static void PaintBlock(uint16_t* pMask, int cw, int)
    {
        for (int y = 14; y < 18; ++y)
            for (int x = 12; x < 20; ++x)
                for (int c = 0; c < 3; ++c) pMask[(size_t(y) * cw + x) * 3 + c] = 65535;
    }
    static bool InText(int x, int y) { return x >= 12 && x < 20 && y >= 14 && y < 18; }
    // Farther from the text than its shadow or background reach.
    static bool Far(int x, int y) { return x < 2 || x >= 30 || y < 4 || y >= 28; }
};

}  // namespace

TEST_F(ResultCrop, WithoutCaptionTheRectangleIsCutOut)
{
    const std::vector<uint16_t> photo = PhotoCut(kW, kH);
    ASSERT_FALSE(photo.empty());
    bool painted = false;
    auto crop = ResultWriter::CropWithCaption(photo.data(), kW, kH, m_Rect, false, true,
                                              [&](uint16_t*, int, int) { painted = true; });
    ASSERT_TRUE(crop);
    EXPECT_FALSE(painted);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(crop[(size_t(y) * 32 + x) * 3 + c], photo[(size_t(y + 4) * kW + x + 8) * 3 + c])
                    << x << "," << y;
}

TEST_F(ResultCrop, CaptionIsBlendedInWithShadowAndOptionalBackground)
{
    const std::vector<uint16_t> photo = PhotoCut(kW, kH);
    ASSERT_FALSE(photo.empty());
    int maskWidth = 0, maskHeight = 0;
    auto paint = [&](uint16_t* pMask, int cw, int ch) {
        maskWidth = cw;
        maskHeight = ch;
        PaintBlock(pMask, cw, ch);
    };
    auto plain = ResultWriter::CropWithCaption(photo.data(), kW, kH, m_Rect, true, false, paint);
    auto boxed = ResultWriter::CropWithCaption(photo.data(), kW, kH, m_Rect, true, true, paint);
    ASSERT_TRUE(plain && boxed);
    EXPECT_EQ(maskWidth, 32);
    EXPECT_EQ(maskHeight, 32);
    // The photo stays the source pixel by pixel where text, shadow and box do not reach.
    int darker = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * 32 + x) * 3 + c;
                const uint16_t source = photo[(size_t(y + 4) * kW + x + 8) * 3 + c];
                if (InText(x, y)) {
                    // 180 of 256 parts white.
                    EXPECT_GE(plain[i], 46079) << x << "," << y;
                    EXPECT_GE(boxed[i], 46079) << x << "," << y;
                } else if (Far(x, y)) {
                    EXPECT_EQ(plain[i], source) << x << "," << y;
                    EXPECT_EQ(boxed[i], source) << x << "," << y;
                } else {
                    EXPECT_LE(plain[i], source) << x << "," << y;
                    EXPECT_LE(boxed[i], plain[i]) << x << "," << y;
                    if (boxed[i] < plain[i]) ++darker;
                }
            }
    // The box darkens the pixels right beside the text.
    EXPECT_GT(darker, 0);
}

}  // namespace resultcrop_test
