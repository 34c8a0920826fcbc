// Pictures of every kind FreeImage has (each image type, each depth of a
// plain bitmap) turned upright by their orientation, sample for sample: a
// TIFF by its own tag on every load, any bitmap by its EXIF tag when the
// rotation switch is on. FreeImage's rotation refuses 4-bit, 16-bit and
// the integer and floating-point types, which then stayed as stored.
#include <gtest/gtest.h>

#include <QString>

#include <FreeImage.h>
#include <tiffio.h>

#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "imageio/imagefiles.h"
#include "tests/common/test_util.h"

namespace orientation_test {

namespace {

bool g_autoRotate = true;
bool AutoRotate() { return g_autoRotate; }

struct SKind
{
    const char* name;
    FREE_IMAGE_TYPE type;
    unsigned bpp;
    unsigned red = 0, green = 0, blue = 0;  // masks of a 16-bit bitmap
};

const SKind kKinds[] = {
    {"1-bit", FIT_BITMAP, 1},
    {"4-bit", FIT_BITMAP, 4},
    {"8-bit", FIT_BITMAP, 8},
    {"16-bit 5-6-5", FIT_BITMAP, 16, FI16_565_RED_MASK, FI16_565_GREEN_MASK, FI16_565_BLUE_MASK},
    {"16-bit 5-5-5", FIT_BITMAP, 16, FI16_555_RED_MASK, FI16_555_GREEN_MASK, FI16_555_BLUE_MASK},
    {"24-bit", FIT_BITMAP, 24},
    {"32-bit", FIT_BITMAP, 32},
    {"uint16", FIT_UINT16, 16},
    {"int16", FIT_INT16, 16},
    {"uint32", FIT_UINT32, 32},
    {"int32", FIT_INT32, 32},
    {"float", FIT_FLOAT, 32},
    {"double", FIT_DOUBLE, 64},
    {"complex", FIT_COMPLEX, 128},
    {"rgb16", FIT_RGB16, 48},
    {"rgba16", FIT_RGBA16, 64},
    {"rgbf", FIT_RGBF, 96},
    {"rgbaf", FIT_RGBAF, 128},
};

// A picture as the bytes of each pixel (1- and 4-bit: the pixel's value),
// rows top-down.
using Pixels = std::vector<std::vector<std::string>>;

Pixels Read(FIBITMAP* dib)
{
    const unsigned w = FreeImage_GetWidth(dib), h = FreeImage_GetHeight(dib), bpp = FreeImage_GetBPP(dib);
    Pixels p(h, std::vector<std::string>(w));
    for (unsigned y = 0; y < h; ++y) {
        const BYTE* line = FreeImage_GetScanLine(dib, int(h - 1 - y));
        for (unsigned x = 0; x < w; ++x) {
            if (bpp == 1) p[y][x] = std::string(1, char((line[x / 8] >> (7 - x % 8)) & 1));
            else if (bpp == 4) p[y][x] = std::string(1, char(x % 2 ? line[x / 2] & 0x0F : line[x / 2] >> 4));
            else p[y][x] = std::string(reinterpret_cast<const char*>(line) + size_t(x) * bpp / 8, bpp / 8);
        }
    }
    return p;
}

// Every byte of the pixels different from its neighbours' (for the wider
// samples: no float is a NaN), so that a pixel or sample out of place shows.
FIBITMAP* Make(const SKind& k, unsigned w, unsigned h)
{
    FIBITMAP* dib = FreeImage_AllocateT(k.type, int(w), int(h), int(k.bpp), k.red, k.green, k.blue);
    if (!dib) return nullptr;
    if (RGBQUAD* pal = FreeImage_GetPalette(dib))
        for (unsigned i = 0; i < FreeImage_GetColorsUsed(dib); ++i)
            pal[i] = {BYTE(i * 255 / (FreeImage_GetColorsUsed(dib) - 1)), BYTE(i * 255 / (FreeImage_GetColorsUsed(dib) - 1)),
                      BYTE(i * 255 / (FreeImage_GetColorsUsed(dib) - 1)), 0};
    for (unsigned y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(dib, int(y));
        const unsigned bytes = FreeImage_GetLine(dib);
        for (unsigned i = 0; i < bytes; ++i) line[i] = BYTE(((y * 53 + i * 7 + (i * y) % 5) & 0x3F) | 0x40);
    }
    return dib;
}

// The upright picture of `stored` by orientation `o`, as the EXIF and TIFF
// tags define it: 5 to 8 swap rows and columns, then 1 to 4 of them leave
// as is, mirror left and right, turn half round, mirror top and bottom.
Pixels Upright(const Pixels& stored, int o)
{
    Pixels t = stored;
    if (o >= 5) {
        t.assign(stored[0].size(), std::vector<std::string>(stored.size()));
        for (size_t y = 0; y < stored.size(); ++y)
            for (size_t x = 0; x < stored[0].size(); ++x) t[x][y] = stored[y][x];
    }
    const int flip = (o - 1) % 4 + 1;
    Pixels u = t;
    for (size_t y = 0; y < t.size(); ++y)
        for (size_t x = 0; x < t[0].size(); ++x) {
            const size_t sx = flip == 2 || flip == 3 ? t[0].size() - 1 - x : x;
            const size_t sy = flip == 3 || flip == 4 ? t.size() - 1 - y : y;
            u[y][x] = t[sy][sx];
        }
    return u;
}

void SetExifOrientation(FIBITMAP* dib, int o)
{
    FITAG* tag = FreeImage_CreateTag();
    const WORD value = WORD(o);
    FreeImage_SetTagKey(tag, "Orientation");
    FreeImage_SetTagID(tag, 0x0112);
    FreeImage_SetTagType(tag, FIDT_SHORT);
    FreeImage_SetTagCount(tag, 1);
    FreeImage_SetTagLength(tag, sizeof value);
    FreeImage_SetTagValue(tag, &value);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, dib, "Orientation", tag);
    FreeImage_DeleteTag(tag);
}

int ExifOrientation(FIBITMAP* dib)
{
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, dib, "Orientation", &tag) || !tag) return 0;
    return *static_cast<const WORD*>(FreeImage_GetTagValue(tag));
}

void Quiet(const char*, const char*, va_list) {}

// The TIFF's orientation tag set to `o` in place.
bool SetTiffOrientation(const std::string& path, int o)
{
    TIFF* tif = TIFFOpen(path.c_str(), "r+");
    if (!tif) return false;
    const bool ok = TIFFSetField(tif, TIFFTAG_ORIENTATION, uint16_t(o)) && TIFFRewriteDirectory(tif);
    TIFFClose(tif);
    return ok;
}

class Orientation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_strDir = testutil::MakeTempDir("orientation");
        g_autoRotate = true;
        ImageIO::SetAutoRotateQuery(&AutoRotate);
    }
    void TearDown() override
    {
        ImageIO::SetAutoRotateQuery(nullptr);
        MP_UI_Exit();
    }
    std::string m_strDir;
};

}  // namespace

// Every kind, 7 x 3 pixels, with its EXIF tag 1..8: upright, of the same
// kind (type, depth, masks, palette) and marked upright.
TEST_F(Orientation, EveryKindOfBitmapTurnsByItsExifTag)
{
    for (const SKind& k : kKinds) {
        for (int o = 1; o <= 8; ++o) {
            SCOPED_TRACE(std::string(k.name) + ", orientation " + std::to_string(o));
            FIBITMAP* stored = Make(k, 7, 3);
            ASSERT_NE(stored, nullptr);
            const Pixels expected = Upright(Read(stored), o);
            std::vector<RGBQUAD> palette;
            if (FreeImage_GetPalette(stored))
                palette.assign(FreeImage_GetPalette(stored), FreeImage_GetPalette(stored) + FreeImage_GetColorsUsed(stored));
            SetExifOrientation(stored, o);
            FIBITMAP* upright = ImageIO::ApplyExifOrientation(stored);
            ASSERT_NE(upright, nullptr);
            EXPECT_EQ(FreeImage_GetImageType(upright), k.type);
            EXPECT_EQ(FreeImage_GetBPP(upright), k.bpp);
            EXPECT_EQ(FreeImage_GetRedMask(upright), k.red ? k.red : FreeImage_GetRedMask(upright));
            EXPECT_EQ(FreeImage_GetGreenMask(upright), k.green ? k.green : FreeImage_GetGreenMask(upright));
            EXPECT_EQ(FreeImage_GetColorsUsed(upright), palette.size());
            if (!palette.empty() && FreeImage_GetPalette(upright)) {
                EXPECT_EQ(std::memcmp(FreeImage_GetPalette(upright), palette.data(), palette.size() * sizeof(RGBQUAD)), 0);
            }
            EXPECT_EQ(ExifOrientation(upright), 1);
            EXPECT_TRUE(Read(upright) == expected);
            FreeImage_Unload(upright);
        }
    }
}

// Every kind FreeImage writes as TIFF, 5 x 3 pixels, with its orientation
// tag 1..8: loaded upright, sample for sample. The loader gives signed and
// 32-bit integers on 16 bits and doubles as floats, and refuses complex
// samples: those kinds stand upright as their load with tag 1 stands.
TEST_F(Orientation, EveryKindOfTiffLoadsUpright)
{
    TIFFSetErrorHandler(Quiet);
    TIFFSetWarningHandler(Quiet);
    int kinds = 0;
    for (const SKind& k : kKinds) {
        if (!FreeImage_FIFSupportsExportType(FIF_TIFF, k.type) ||
            (k.type == FIT_BITMAP && !FreeImage_FIFSupportsExportBPP(FIF_TIFF, int(k.bpp))))
            continue;
        ++kinds;
        FIBITMAP* stored = Make(k, 5, 3);
        ASSERT_NE(stored, nullptr);
        Pixels pixels = Read(stored);
        const bool mapped = k.type == FIT_INT16 || k.type == FIT_UINT32 || k.type == FIT_INT32 || k.type == FIT_DOUBLE;
        const FREE_IMAGE_TYPE type = k.type == FIT_DOUBLE ? FIT_FLOAT : mapped ? FIT_UINT16 : k.type;
        for (int o = 1; o <= 8; ++o) {
            SCOPED_TRACE(std::string(k.name) + ", orientation " + std::to_string(o));
            const std::string path = m_strDir + "/" + k.name + "_" + std::to_string(o) + ".tif";
            ASSERT_TRUE(FreeImage_Save(FIF_TIFF, stored, path.c_str(), TIFF_NONE));
            ASSERT_TRUE(SetTiffOrientation(path, o));
            FIBITMAP* loaded = ImageIO::FiLoadU(FIF_TIFF, QString::fromStdString(path), 0);
            if (k.type == FIT_COMPLEX) {
                EXPECT_EQ(loaded, nullptr);
                if (loaded) FreeImage_Unload(loaded);
                continue;
            }
            ASSERT_NE(loaded, nullptr);
            EXPECT_EQ(FreeImage_GetImageType(loaded), type);
            if (!mapped) {
                EXPECT_EQ(FreeImage_GetBPP(loaded), k.bpp);
            }
            if (mapped && o == 1) pixels = Read(loaded);
            EXPECT_TRUE(Read(loaded) == Upright(pixels, o));
            FreeImage_Unload(loaded);
        }
        FreeImage_Unload(stored);
    }
    EXPECT_GE(kinds, 15);
}

}  // namespace orientation_test
