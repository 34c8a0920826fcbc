// The direct texture readers against FreeImage's reading of the same file:
// TIFFs of every strip layout, compression, byte order and sample size give
// the same bytes; files they do not take are left to the picture loader with
// nothing allocated; raw files fill what they hold and zero the rest.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <tiffio.h>
#include <unistd.h>

#include <FreeImage.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/imaging/mp_texturefile.h"
#include "tests/common/test_util.h"

namespace texturefile_test {

namespace {

constexpr const char* kPhoto = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";

// A crop of the photo as RGB48 rows top-down: the high byte from the photo,
// the low byte from the next sample, so 16-bit files carry full samples.
std::vector<uint16_t> PhotoCrop(int w, int h)
{
    std::vector<uint16_t> px;
    FreeImage_Initialise(FALSE);
    FIBITMAP* bmp = FreeImage_Load(FIF_JPEG, kPhoto, 0);
    if (!bmp) return px;
    const int bw = int(FreeImage_GetWidth(bmp)), bh = int(FreeImage_GetHeight(bmp));
    if (bw >= w && bh >= h && FreeImage_GetBPP(bmp) == 24) {
        px.resize(size_t(w) * size_t(h) * 3);
        for (int y = 0; y < h; ++y) {
            const BYTE* row = FreeImage_GetScanLine(bmp, bh - 1 - y);
            for (int x = 0; x < w; ++x) {
                const BYTE* p = row + x * 3;
                uint16_t* d = &px[(size_t(y) * w + x) * 3];
                d[0] = uint16_t(p[FI_RGBA_RED] << 8 | p[3 + FI_RGBA_GREEN]);
                d[1] = uint16_t(p[FI_RGBA_GREEN] << 8 | p[3 + FI_RGBA_BLUE]);
                d[2] = uint16_t(p[FI_RGBA_BLUE] << 8 | p[3 + FI_RGBA_RED]);
            }
        }
    }
    FreeImage_Unload(bmp);
    return px;
}

struct STiffSpec
{
    int bits = 8;
    uint16_t compression = COMPRESSION_PACKBITS;
    uint32_t rowsPerStrip = 2;
    bool bigEndian = false;
    uint16_t samples = 3;
    uint16_t photometric = PHOTOMETRIC_RGB;
    uint16_t orientation = ORIENTATION_TOPLEFT;
    bool tiled = false;
};

bool WriteTiff(const std::string& path, int w, int h, const std::vector<uint16_t>& px, const STiffSpec& s)
{
    TIFF* tif = TIFFOpen(path.c_str(), s.bigEndian ? "wb" : "wl");
    if (!tif) return false;
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(w));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(h));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(s.bits));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, s.samples);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, s.photometric);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
    TIFFSetField(tif, TIFFTAG_ORIENTATION, s.orientation);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, s.compression);
    if (s.samples == 4) {
        const uint16_t extra[1] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, uint16_t(1), extra);
    }
    if (s.compression == COMPRESSION_LZW || s.compression == COMPRESSION_ADOBE_DEFLATE)
        TIFFSetField(tif, TIFFTAG_PREDICTOR, uint16_t(PREDICTOR_HORIZONTAL));
    if (s.tiled) {
        TIFFSetField(tif, TIFFTAG_TILEWIDTH, uint32_t(16));
        TIFFSetField(tif, TIFFTAG_TILELENGTH, uint32_t(16));
    } else {
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, s.rowsPerStrip);
    }
    const size_t rowSamples = size_t(w) * s.samples;
    std::vector<uint8_t> row(rowSamples * size_t(s.bits / 8));
    auto fillRow = [&](int y) {
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < s.samples; ++c) {
                const uint16_t v = c < 3 ? px[(size_t(y) * w + x) * 3 + c] : uint16_t(0xFFFF);
                const size_t i = size_t(x) * s.samples + c;
                if (s.bits == 8)
                    row[i] = uint8_t(v >> 8);
                else
                    reinterpret_cast<uint16_t*>(row.data())[i] = v;
            }
    };
    bool ok = true;
    if (s.tiled) {
        std::vector<uint8_t> tile(size_t(TIFFTileSize(tif)));
        const size_t px16 = size_t(s.bits / 8) * s.samples;
        for (int ty = 0; ty < h; ty += 16)
            for (int tx = 0; tx < w; tx += 16) {
                std::fill(tile.begin(), tile.end(), 0);
                for (int y = ty; y < std::min(h, ty + 16); ++y) {
                    fillRow(y);
                    const int n = std::min(w, tx + 16) - tx;
                    std::memcpy(&tile[size_t(y - ty) * 16 * px16], &row[size_t(tx) * px16], size_t(n) * px16);
                }
                ok = ok && TIFFWriteTile(tif, tile.data(), uint32_t(tx), uint32_t(ty), 0, 0) >= 0;
            }
    } else {
        for (int y = 0; y < h && ok; ++y) {
            fillRow(y);
            ok = TIFFWriteScanline(tif, row.data(), uint32_t(y), 0) >= 0;
        }
    }
    TIFFClose(tif);
    return ok;
}

// What the picture loader's route makes of the file: FreeImage's bitmap as
// RGB48 (8-bit samples as v << 8), then the high bytes for an 8-bit slot.
std::vector<uint8_t> ThroughFreeImage(const std::string& path, bool to8Bit)
{
    std::vector<uint8_t> out;
    // FreeImage asks libtiff about tags the files never hold; that is no news here.
    const TIFFErrorHandler oldError = TIFFSetErrorHandler(nullptr);
    const TIFFErrorHandler oldWarning = TIFFSetWarningHandler(nullptr);
    FIBITMAP* dib = FreeImage_Load(FIF_TIFF, path.c_str(), 0);
    TIFFSetErrorHandler(oldError);
    TIFFSetWarningHandler(oldWarning);
    if (!dib) return out;
    const int w = int(FreeImage_GetWidth(dib)), h = int(FreeImage_GetHeight(dib));
    std::vector<uint16_t> p16(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y) {
        const BYTE* row = FreeImage_GetScanLine(dib, h - 1 - y);
        uint16_t* d = &p16[size_t(y) * w * 3];
        for (int x = 0; x < w; ++x, d += 3) {
            if (FreeImage_GetImageType(dib) == FIT_RGB16) {
                const FIRGB16& p = reinterpret_cast<const FIRGB16*>(row)[x];
                d[0] = p.red, d[1] = p.green, d[2] = p.blue;
            } else {
                const BYTE* p = row + x * 3;
                d[0] = uint16_t(p[FI_RGBA_RED] << 8), d[1] = uint16_t(p[FI_RGBA_GREEN] << 8),
                d[2] = uint16_t(p[FI_RGBA_BLUE] << 8);
            }
        }
    }
    FreeImage_Unload(dib);
    if (to8Bit) {
        out.resize(p16.size());
        for (size_t i = 0; i < p16.size(); ++i) out[i] = uint8_t(p16[i] >> 8);
    } else {
        out.resize(p16.size() * 2);
        std::memcpy(out.data(), p16.data(), out.size());
    }
    return out;
}

std::vector<uint8_t> Bytes(const MP_TextureBuffer& t, int w, int h)
{
    const auto* p = static_cast<const uint8_t*>(t.data);
    return std::vector<uint8_t>(p, p + size_t(w) * size_t(h) * size_t(t.bytesPerPixel));
}

class TextureFileTest : public ::testing::Test
{
protected:
    std::string Path(const std::string& name) const { return m_dir + "/" + name; }
    std::string m_dir = testutil::MakeTempDir("texturefile");
};

}  // namespace

TEST_F(TextureFileTest, TiffsGiveFreeImagesBytesInEveryLayout)
{
    // Odd sizes, so strips end short and rows are not a multiple of anything.
    const int w = 97, h = 61;
    const std::vector<uint16_t> px = PhotoCrop(w, h);
    ASSERT_FALSE(px.empty());
    const STiffSpec specs[] = {
        {8, COMPRESSION_PACKBITS, 2, false},  // as the program's own textures are written
        {8, COMPRESSION_NONE, 1, false},
        {8, COMPRESSION_LZW, 7, true},
        {8, COMPRESSION_ADOBE_DEFLATE, 61, false},
        {8, COMPRESSION_PACKBITS, 0xFFFFFFFFu, false},  // "all rows in one strip"
        {16, COMPRESSION_NONE, 5, true},
        {16, COMPRESSION_PACKBITS, 2, false},
        {16, COMPRESSION_LZW, 1000, false},
        {16, COMPRESSION_ADOBE_DEFLATE, 9, true},
    };
    int n = 0;
    for (const STiffSpec& s : specs) {
        const std::string path = Path("t" + std::to_string(n++) + ".tif");
        ASSERT_TRUE(WriteTiff(path, w, h, px, s)) << path;
        for (bool to8Bit : {true, false}) {
            SCOPED_TRACE(testing::Message() << "bits " << s.bits << " compression " << s.compression << " rows "
                                            << s.rowsPerStrip << " big-endian " << s.bigEndian << " to8Bit "
                                            << to8Bit);
            const std::vector<uint8_t> want = ThroughFreeImage(path, to8Bit);
            ASSERT_FALSE(want.empty());
            MP_TextureBuffer t;
            ASSERT_TRUE(MP_ReadTiffTexture(path.c_str(), w, h, to8Bit, &t));
            EXPECT_EQ(t.bytesPerPixel, to8Bit ? 3 : 6);
            EXPECT_TRUE(Bytes(t, w, h) == want);
            std::free(t.data);
        }
    }
}

TEST_F(TextureFileTest, OtherFilesAreLeftToThePictureLoader)
{
    const int w = 40, h = 30;
    const std::vector<uint16_t> px = PhotoCrop(w, h);
    ASSERT_FALSE(px.empty());
    struct SCase
    {
        const char* name;
        STiffSpec spec;
        int askW, askH;
    } cases[] = {
        {"other size", {}, 41, 30},
        {"tiles", {8, COMPRESSION_NONE, 2, false, 3, PHOTOMETRIC_RGB, ORIENTATION_TOPLEFT, true}, w, h},
        {"alpha", {8, COMPRESSION_NONE, 2, false, 4}, w, h},
        {"bottom-up", {8, COMPRESSION_NONE, 2, false, 3, PHOTOMETRIC_RGB, ORIENTATION_BOTLEFT}, w, h},
        {"lossy", {8, COMPRESSION_JPEG, 16, false}, w, h},
    };
    for (const SCase& c : cases) {
        const std::string path = Path(std::string(c.name) + ".tif");
        ASSERT_TRUE(WriteTiff(path, w, h, px, c.spec)) << c.name;
        MP_TextureBuffer t;
        EXPECT_FALSE(MP_ReadTiffTexture(path.c_str(), c.askW, c.askH, true, &t)) << c.name;
        EXPECT_EQ(t.data, nullptr) << c.name;
    }

    // A cut file: its last strips lie beyond the end.
    const std::string whole = Path("whole.tif"), cut = Path("cut.tif");
    ASSERT_TRUE(WriteTiff(whole, w, h, px, STiffSpec{}));
    {
        std::ifstream in(whole, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // libtiff writes the directory last: keep it, drop the middle of the pixels.
        std::ofstream(cut, std::ios::binary) << bytes;
        ASSERT_EQ(truncate(cut.c_str(), 8 + 1000), 0);
    }
    // Other files: a PNG under a TIFF name, nothing at all, a folder.
    const std::string png = Path("png.tif");
    FIBITMAP* dib = FreeImage_Allocate(w, h, 24);
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, dib, png.c_str(), 0));
    FreeImage_Unload(dib);
    ::mkdir(Path("folder.tif").c_str(), 0700);
    for (const std::string& path : {cut, png, Path("missing.tif"), Path("folder.tif")}) {
        MP_TextureBuffer t;
        EXPECT_FALSE(MP_ReadTiffTexture(path.c_str(), w, h, false, &t)) << path;
        EXPECT_EQ(t.data, nullptr) << path;
    }
}

TEST_F(TextureFileTest, RawFilesFillWhatTheyHoldAndZeroTheRest)
{
    const int w = 100, h = 90;  // 54000 bytes: more than one chunk of the 8-bit reader
    const size_t full = size_t(w) * h * 6;
    std::string bytes(full + 7, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 31 + i / 251);
    struct SCase
    {
        const char* name;
        size_t length;
    } cases[] = {{"whole", full}, {"longer", full + 7}, {"short odd", 40001}, {"empty", 0}};
    for (const SCase& c : cases) {
        const std::string path = Path(std::string(c.name) + ".dat");
        std::ofstream(path, std::ios::binary) << bytes.substr(0, c.length);
        const size_t held = std::min(c.length, full);
        for (bool to8Bit : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << " to8Bit " << to8Bit);
            const MP_TextureBuffer t = MP_ReadRawTexture(path.c_str(), w, h, to8Bit);
            ASSERT_NE(t.data, nullptr);
            ASSERT_EQ(t.bytesPerPixel, to8Bit ? 3 : 6);
            const std::vector<uint8_t> got = Bytes(t, w, h);
            std::vector<uint8_t> want(got.size(), 0);
            if (to8Bit) {
                // The high byte of each whole little-endian sample.
                for (size_t i = 0; 2 * i + 1 < held; ++i) want[i] = uint8_t(bytes[2 * i + 1]);
            } else {
                std::memcpy(want.data(), bytes.data(), held);
            }
            EXPECT_TRUE(got == want);
            std::free(t.data);
        }
    }
    // No file at all, or none of that name: zeros of the slot's size.
    for (const char* path : {static_cast<const char*>(nullptr), "/nonexistent/x.dat"})
        for (bool to8Bit : {false, true}) {
            const MP_TextureBuffer t = MP_ReadRawTexture(path, 3, 2, to8Bit);
            ASSERT_NE(t.data, nullptr);
            EXPECT_TRUE(Bytes(t, 3, 2) == std::vector<uint8_t>(size_t(to8Bit ? 18 : 36), 0));
            std::free(t.data);
        }
    EXPECT_EQ(MP_ReadRawTexture(nullptr, 0, 5, false).data, nullptr);
}

// PackBits streams as a writer may make them: runs across rows, no-op codes,
// a run past the end of the strip, too little data. Clean or not, the slot
// holds what FreeImage makes of the file, or the file goes to it.
TEST_F(TextureFileTest, PackBitsStreamsOfEveryShape)
{
    const int w = 10, h = 4;  // one strip of 120 bytes, rows of 30
    auto lit = [](std::vector<uint8_t>& s, std::initializer_list<uint8_t> bytes) {
        s.push_back(uint8_t(bytes.size() - 1));
        s.insert(s.end(), bytes);
    };
    auto rep = [](std::vector<uint8_t>& s, int count, uint8_t v) {
        s.push_back(uint8_t(int8_t(1 - count)));
        s.push_back(v);
    };
    std::vector<uint8_t> clean;
    lit(clean, {1, 2, 3, 4, 5});
    clean.push_back(0x80);  // no operation
    rep(clean, 100, 0x55);  // across three rows
    std::vector<uint8_t> overrun = clean;
    rep(overrun, 20, 0x33);  // 5 bytes more than the strip holds
    rep(clean, 2, 0xA0);
    lit(clean, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 11, 12, 13});
    std::vector<uint8_t> cut = clean;
    cut.resize(cut.size() - 10);  // the last literal lacks its bytes
    clean.push_back(0x80);  // after the strip is full: ignored

    struct SCase
    {
        const char* name;
        const std::vector<uint8_t>* stream;
        bool direct;
    } cases[] = {{"clean", &clean, true}, {"overrun", &overrun, true}, {"cut", &cut, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path(std::string("pb_") + c.name + ".tif");
        TIFF* tif = TIFFOpen(path.c_str(), "w");
        ASSERT_NE(tif, nullptr);
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(w));
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(h));
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(3));
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_RGB));
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
        TIFFSetField(tif, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_PACKBITS));
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, uint32_t(h));
        ASSERT_GE(TIFFWriteRawStrip(tif, 0, const_cast<uint8_t*>(c.stream->data()), tmsize_t(c.stream->size())), 0);
        TIFFClose(tif);

        MP_TextureBuffer t;
        ASSERT_EQ(MP_ReadTiffTexture(path.c_str(), w, h, true, &t), c.direct);
        if (!c.direct) continue;
        EXPECT_TRUE(Bytes(t, w, h) == ThroughFreeImage(path, true));
        std::free(t.data);
    }
}

}  // namespace texturefile_test
