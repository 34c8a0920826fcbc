// TIFF forms FreeImage reads wrongly or refuses, through the real loader:
// each gives the picture an independent reader makes of it (the PNG beside
// it in data/tiff/, written by make_tiffs.sh there: ImageMagick, vips or
// libtiff's tiff2rgba), or for the signed samples libtiff's own samples
// with their range laid onto the unsigned one. Header-only loads and the
// memory check see the size of what the road gives; cut files are damaged;
// the forms no reader takes are refused with their cause.
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/imaging/mp_imagefile.h"
#include "tests/common/test_util.h"
#include "tests/engine/imaging/formatfiles.h"

namespace tiffread_test {

namespace {

std::string Fixture(const std::string& name)
{
    return testutil::SourceDir() + "/tests/engine/imaging/data/tiff/" + name;
}

// RGB on 16 bits, rows top-down, as the document takes each type: 8-bit
// samples in the high byte, grey as three equal samples. Empty for others.
std::vector<uint16_t> Rgb16(FIBITMAP* dib)
{
    std::vector<uint16_t> out;
    if (!dib) return out;
    const unsigned w = FreeImage_GetWidth(dib), h = FreeImage_GetHeight(dib);
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(dib);
    FIBITMAP* rgb = type == FIT_BITMAP ? FreeImage_ConvertTo24Bits(dib) : nullptr;
    for (unsigned y = 0; y < h; ++y) {
        const unsigned row = h - 1 - y;
        for (unsigned x = 0; x < w; ++x) {
            uint16_t px[3];
            if (rgb) {
                const BYTE* p = FreeImage_GetScanLine(rgb, int(row)) + 3 * x;
                px[0] = uint16_t(p[FI_RGBA_RED] << 8);
                px[1] = uint16_t(p[FI_RGBA_GREEN] << 8);
                px[2] = uint16_t(p[FI_RGBA_BLUE] << 8);
            } else if (type == FIT_UINT16) {
                px[0] = px[1] = px[2] = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(dib, int(row)))[x];
            } else if (type == FIT_RGB16 || type == FIT_RGBA16) {
                const unsigned n = type == FIT_RGB16 ? 3 : 4;
                const auto* p = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(dib, int(row))) + n * x;
                px[0] = p[0];
                px[1] = p[1];
                px[2] = p[2];
            } else {
                return {};
            }
            out.insert(out.end(), px, px + 3);
        }
    }
    if (rgb) FreeImage_Unload(rgb);
    return out;
}

// The largest difference of a sample; -1 when the sizes differ.
int LargestDifference(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    if (a.size() != b.size() || a.empty()) return -1;
    int largest = 0;
    for (size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
    return largest;
}

std::vector<uint16_t> Reference(const std::string& png)
{
    FIBITMAP* dib = FreeImage_Load(FIF_PNG, Fixture(png).c_str(), 0);
    std::vector<uint16_t> out = Rgb16(dib);
    if (dib) FreeImage_Unload(dib);
    return out;
}

struct SCase
{
    const char* file;
    const char* png;
    // On 16 bits: 256 is one step of an 8-bit reference.
    int tolerance;
};

// The references' own roundings: ImageMagick's 8-bit L*a*b* (up to 3
// steps from vips' and the format's reading), vips' 16-bit sRGB, alpha
// divided out of premultiplied 8-bit samples, 32 bits cut to 16.
const SCase kCases[] = {
    {"lab8.tif", "lab8.png", 3 * 256},
    {"lab16.tif", "lab16.png", 64},
    {"lab16_signed.tif", "lab16_signed.png", 64},
    {"labf32.tif", "labf32.png", 64},
    {"lab_white.tif", "lab_white.png", 256},
    {"signed16.tif", "signed16.png", 0},
    {"uint32.tif", "uint32.png", 1},
    {"grey2.tif", "grey2.png", 0},
    {"grey10.tif", "grey10.png", 0},
    {"grey12.tif", "grey12.png", 0},
    {"rgb12.tif", "rgb12.png", 0},
    {"pal2.tif", "pal2.png", 256},
    {"rgb8_tiled_planes.tif", "rgb8_tiled_planes.png", 0},
    {"rgb16_tiled_planes.tif", "rgb16_tiled_planes.png", 0},
    {"rgba16_assoc_tiled_planes.tif", "rgba16_assoc_tiled_planes.png", 1},
    {"rgba16_assoc.tif", "rgba16_assoc.png", 1},
    {"rgba8_assoc.tif", "rgba8_assoc.png", 256},
    {"greya16.tif", "greya16.png", 0},
    {"cmyk_strips.tif", "cmyk_strips.png", 0},
    {"cmyk_tiled.tif", "cmyk_tiled.png", 0},
    {"cmyk_tiled_jpeg.tif", "cmyk_tiled_jpeg.png", 0},
    {"ojpeg.tif", "ojpeg.png", 0},
    {"child_jpeg.tif", "child_jpeg.png", 0},
    {"thermal.tif", "thermal.png", 0},
};

class TiffRead : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_strDir = testutil::MakeTempDir("tiffread");
        MP_ImageLoadSetMemory(uint64_t(8) << 30);
    }
    void TearDown() override { MP_ImageLoadSetMemory(0); }

    std::string m_strDir;
};

}  // namespace

// Each file loads whole, without a complaint, with its reference's picture;
// the header-only load gives its size.
TEST_F(TiffRead, EveryFormGivesThePictureAnIndependentReaderMakesOfIt)
{
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.file);
        const std::string path = Fixture(c.file);
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(FIF_TIFF, path.c_str(), 0, &r);
        EXPECT_EQ(r.status, MP_LOAD_OK) << MP_LoadReportText(r);
        const int difference = LargestDifference(Rgb16(dib), Reference(c.png));
        EXPECT_GE(difference, 0) << "type " << (dib ? int(FreeImage_GetImageType(dib)) : -1);
        EXPECT_LE(difference, c.tolerance);
        if (dib) FreeImage_Unload(dib);

        FIBITMAP* head = MP_FI_Load(FIF_TIFF, path.c_str(), FIF_LOAD_NOPIXELS, &r);
        EXPECT_NE(head, nullptr) << MP_LoadReportText(r);
        if (head) {
            EXPECT_EQ(FreeImage_GetWidth(head), c.png == std::string("lab_white.png") ? 6u : 53u);
            FreeImage_Unload(head);
        }
    }
}

// White L*a*b* is white (libtiff's RGBA reader, which FreeImage takes for
// it, makes it 254, 251, 221).
TEST_F(TiffRead, WhiteLabIsWhite)
{
    MP_LoadReport r;
    FIBITMAP* dib = MP_FI_Load(FIF_TIFF, Fixture("lab_white.tif").c_str(), 0, &r);
    const std::vector<uint16_t> px = Rgb16(dib);
    ASSERT_EQ(px.size(), 6u * 4 * 3);
    for (const uint16_t v : px) EXPECT_GE(v, 65535 - 64);
    if (dib) FreeImage_Unload(dib);
}

// Signed samples of 8, 16 and 32 bits, grey and RGB, as libtiff reads them,
// their range laid onto the unsigned one (as ImageMagick takes signed
// 16-bit grey): -2^(n-1) black, 2^(n-1) - 1 white.
TEST_F(TiffRead, SignedSamplesTakeTheUnsignedRange)
{
    for (const char* file : {"signed8.tif", "signed16.tif", "signed32.tif", "signed16_rgb.tif"}) {
        SCOPED_TRACE(file);
        const std::string path = Fixture(file);
        TIFF* tif = TIFFOpen(path.c_str(), "r");
        ASSERT_NE(tif, nullptr);
        uint32_t w = 0, h = 0;
        uint16_t bits = 0, spp = 1, format = 0;
        TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
        TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
        TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &bits);
        TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &spp);
        TIFFGetField(tif, TIFFTAG_SAMPLEFORMAT, &format);
        EXPECT_EQ(format, SAMPLEFORMAT_INT);
        std::vector<uint16_t> expected;
        std::vector<uint8_t> line(size_t(TIFFScanlineSize(tif)));
        bool spread = false;
        for (uint32_t y = 0; y < h; ++y) {
            ASSERT_EQ(TIFFReadScanline(tif, line.data(), y, 0), 1);
            for (uint32_t x = 0; x < w; ++x) {
                for (unsigned c = 0; c < 3; ++c) {
                    const size_t i = size_t(x) * spp + (spp == 1 ? 0 : c);
                    int64_t v = 0;
                    if (bits == 8) v = int8_t(line[i]);
                    if (bits == 16) v = reinterpret_cast<const int16_t*>(line.data())[i];
                    if (bits == 32) v = reinterpret_cast<const int32_t*>(line.data())[i];
                    spread = spread || v < 0;
                    const uint64_t u = uint64_t(v + (int64_t(1) << (bits - 1)));
                    expected.push_back(bits == 8    ? uint16_t(u << 8)
                                       : bits == 16 ? uint16_t(u)
                                                    : uint16_t((u + 32768) / 65537));
                }
            }
        }
        TIFFClose(tif);
        EXPECT_TRUE(spread) << "no negative sample in the fixture";
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(FIF_TIFF, path.c_str(), 0, &r);
        EXPECT_EQ(r.status, MP_LOAD_OK) << MP_LoadReportText(r);
        EXPECT_EQ(LargestDifference(Rgb16(dib), expected), 0);
        if (dib) FreeImage_Unload(dib);
    }
}

// Float grey of 16 and 64 bits loads as the 32-bit float grey FreeImage
// reads (the document normalises floats by their range), sample for sample
// within the half's precision.
TEST_F(TiffRead, HalfAndDoubleGreyLoadAsTheFloatGrey)
{
    MP_LoadReport r;
    FIBITMAP* single = MP_FI_Load(FIF_TIFF, Fixture("grey_float.tif").c_str(), 0, &r);
    ASSERT_NE(single, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(single), FIT_FLOAT);
    for (const auto& [file, precision] : {std::pair{"grey_half.tif", 1e-3}, std::pair{"grey_double.tif", 1e-7}}) {
        SCOPED_TRACE(file);
        FIBITMAP* dib = MP_FI_Load(FIF_TIFF, Fixture(file).c_str(), 0, &r);
        EXPECT_EQ(r.status, MP_LOAD_OK) << MP_LoadReportText(r);
        ASSERT_NE(dib, nullptr);
        ASSERT_EQ(FreeImage_GetImageType(dib), FIT_FLOAT);
        double largest = 0.0;
        for (unsigned y = 0; y < FreeImage_GetHeight(dib); ++y) {
            const auto* a = reinterpret_cast<const float*>(FreeImage_GetScanLine(dib, int(y)));
            const auto* b = reinterpret_cast<const float*>(FreeImage_GetScanLine(single, int(y)));
            for (unsigned x = 0; x < FreeImage_GetWidth(dib); ++x)
                largest = std::max(largest, std::fabs(double(a[x]) - double(b[x])));
        }
        EXPECT_LE(largest, precision);
        FreeImage_Unload(dib);
    }
    FreeImage_Unload(single);
}

// The memory check sees the size of what each road gives before it
// decodes: with too little memory every file is refused from its header,
// at the 53 x 40 of its picture.
TEST_F(TiffRead, TheMemoryCheckSeesTheSizeBeforeTheDecode)
{
    MP_ImageLoadSetMemory(64 << 10);
    for (const SCase& c : kCases) {
        if (c.png == std::string("lab_white.png")) continue;
        SCOPED_TRACE(c.file);
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(FIF_TIFF, Fixture(c.file).c_str(), 0, &r);
        EXPECT_EQ(dib, nullptr);
        EXPECT_EQ(r.status, MP_LOAD_TOO_LARGE) << MP_LoadReportText(r);
        EXPECT_EQ(r.width, 53u);
        EXPECT_EQ(r.height, 40u);
        if (dib) FreeImage_Unload(dib);
    }
}

// Cut short, no file is taken for whole; forms no reader takes (complex
// samples, ITU L*a*b*) are refused with what they are.
TEST_F(TiffRead, CutFilesAreDamagedAndUnreadFormsRefusedWithTheirCause)
{
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.file);
        const formatfiles::Bytes whole = formatfiles::ReadAll(Fixture(c.file));
        for (const size_t cut : {whole.size() / 3, whole.size() * 2 / 3}) {
            const formatfiles::Bytes part(whole.begin(), whole.begin() + std::ptrdiff_t(cut));
            MP_LoadReport r;
            FIBITMAP* dib = MP_FI_Load(FIF_TIFF, formatfiles::WriteFile(m_strDir + "/cut.tif", part).c_str(), 0, &r);
            EXPECT_NE(r.status, MP_LOAD_OK) << cut;
            EXPECT_FALSE(r.message.empty());
            if (dib) FreeImage_Unload(dib);
        }
    }
    const struct
    {
        const char* file;
        uint16_t tag, value;
        const char* cause;
    } refused[] = {{"signed16.tif", TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_COMPLEXINT, "complex"},
                   {"lab8.tif", TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_ITULAB, "ITU"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.cause);
        const std::string path =
            formatfiles::WriteFile(m_strDir + "/refused.tif", formatfiles::ReadAll(Fixture(c.file)));
        TIFF* tif = TIFFOpen(path.c_str(), "r+");
        ASSERT_NE(tif, nullptr);
        TIFFSetField(tif, c.tag, c.value);
        TIFFRewriteDirectory(tif);
        TIFFClose(tif);
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(FIF_TIFF, path.c_str(), 0, &r);
        EXPECT_EQ(dib, nullptr);
        EXPECT_EQ(r.status, MP_LOAD_FAILED);
        EXPECT_NE(r.message.find(c.cause), std::string::npos) << r.message;
        if (dib) FreeImage_Unload(dib);
    }
}

// Every entry of each file's first directory set to values that point
// anywhere (its value field, or the offset where its values lie): each
// load ends, without reading past a buffer (the sanitizers watch) and
// without a picture beyond the memory budget.
TEST_F(TiffRead, HostileTagsEndEveryLoad)
{
    // Sizes the fields make up are refused from the header beyond 1 M pixels.
    MP_ImageLoadSetMemory(uint64_t(64) << 20);
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.file);
        const formatfiles::Bytes whole = formatfiles::ReadAll(Fixture(c.file));
        ASSERT_GT(whole.size(), 8u);
        ASSERT_EQ(whole[0], 'I');
        const auto le = [&](size_t at, int n) {
            uint32_t v = 0;
            for (int i = n - 1; i >= 0; --i) v = v << 8 | uint8_t(whole[at + size_t(i)]);
            return v;
        };
        const size_t directory = le(4, 4);
        ASSERT_LT(directory + 2, whole.size());
        const unsigned entries = le(directory, 2);
        for (unsigned e = 0; e < entries; ++e) {
            const size_t at = directory + 2 + 12 * size_t(e) + 8;
            if (at + 4 > whole.size()) break;
            for (const uint32_t v : {0u, 3u, 0xFFFFu, 0x7FFFFFFFu}) {
                formatfiles::Bytes b = whole;
                for (int i = 0; i < 4; ++i) b[at + size_t(i)] = char(uint8_t(v >> (8 * i)));
                MP_LoadReport r;
                const std::string path = formatfiles::WriteFile(m_strDir + "/hostile.tif", b);
                FIBITMAP* dib = MP_FI_Load(FIF_TIFF, path.c_str(), 0, &r);
                if (dib) {
                    EXPECT_LE(uint64_t(FreeImage_GetWidth(dib)) * FreeImage_GetHeight(dib), uint64_t(1) << 21);
                    FreeImage_Unload(dib);
                }
            }
        }
    }
}

}  // namespace tiffread_test
