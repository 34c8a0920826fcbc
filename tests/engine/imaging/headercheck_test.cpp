// Headers whose sizes and counts the decoders take on trust (a Photoshop
// file's channels and size, an icon's bitmap header) are refused as damaged
// before FreeImage sees the file, also for a header-only load; inside the
// format's limits the file is judged by its length as before. A header-only
// load of a format FreeImage decodes whole is judged as a whole load.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/imaging/mp_imagefile.h"
#include "tests/common/test_util.h"
#include "tests/engine/imaging/formatfiles.h"

namespace headercheck_test {

namespace {

using formatfiles::Bytes;
using formatfiles::PutBE16;
using formatfiles::PutBE32;

const char* const kPhoto = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";

std::string WriteFile(const std::string& dir, const std::string& name, const Bytes& bytes)
{
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

struct SLoad
{
    FIBITMAP* dib = nullptr;
    MP_LoadReport report;
    SLoad(FREE_IMAGE_FORMAT fif, const std::string& path, int flags) { dib = MP_FI_Load(fif, path.c_str(), flags, &report); }
    ~SLoad()
    {
        if (dib) FreeImage_Unload(dib);
    }
    SLoad(const SLoad&) = delete;
    SLoad& operator=(const SLoad&) = delete;
};

void PutLE16(Bytes& b, size_t at, uint32_t v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8 & 0xFF);
}
void PutLE32(Bytes& b, size_t at, uint32_t v)
{
    PutLE16(b, at, v & 0xFFFF);
    PutLE16(b, at + 2, v >> 16);
}

// A version 1 Photoshop header with empty sections and raw compression,
// then `data` bytes of samples.
Bytes Psd(uint32_t channels, uint32_t width, uint32_t height, uint32_t depth, uint32_t mode, size_t data)
{
    Bytes b(40 + data, 0);
    std::memcpy(b.data(), "8BPS", 4);
    PutBE16(b, 4, 1);
    PutBE16(b, 12, channels);
    PutBE32(b, 14, height);
    PutBE32(b, 18, width);
    PutBE16(b, 22, depth);
    PutBE16(b, 24, mode);
    for (size_t i = 40; i < b.size(); ++i) b[i] = char(i * 29);
    return b;
}

// An icon file of one bitmap icon of `width` x `height` at `bits` (the
// header's fields as given, the palette and rows as the real size needs).
Bytes Ico(int32_t width, int32_t height, uint32_t bits, int32_t headerWidth, int32_t headerHeight)
{
    const size_t palette = bits <= 8 ? size_t(4) << bits : 0;
    const size_t pitch = (size_t(width) * bits + 31) / 32 * 4, mask = (size_t(width) + 31) / 32 * 4;
    const size_t bitmap = 40 + palette + size_t(height) * (pitch + mask);
    Bytes b(6 + 16 + bitmap, 0);
    PutLE16(b, 2, 1);
    PutLE16(b, 4, 1);
    b[6] = char(width & 0xFF);
    b[7] = char(height & 0xFF);
    PutLE16(b, 10, 1);
    PutLE16(b, 12, bits);
    PutLE32(b, 14, uint32_t(bitmap));
    PutLE32(b, 18, 22);
    PutLE32(b, 22, 40);
    PutLE32(b, 26, uint32_t(headerWidth));
    PutLE32(b, 30, uint32_t(headerHeight));
    PutLE16(b, 34, 1);
    PutLE16(b, 36, bits);
    for (size_t i = 22 + 40; i < b.size(); ++i) b[i] = char(i * 13);
    return b;
}

// An SGI of one byte a sample: the header's dimension, width (below 128),
// rows and channels as given; RLE with `rle` (tables of row offsets and
// lengths, then each row as one literal packet and its closing zero),
// verbatim otherwise. An RLE file of `keep` bytes holds the header and
// bytes of 0x55 behind it (0: the whole file).
Bytes Sgi(bool rle, uint32_t dimension, uint32_t width, uint32_t height, uint32_t channels, size_t keep = 0)
{
    Bytes b(512, 0);
    PutBE16(b, 0, 474);
    b[2] = rle ? 1 : 0;
    b[3] = 1;
    PutBE16(b, 4, dimension);
    PutBE16(b, 6, width);
    PutBE16(b, 8, height);
    PutBE16(b, 10, channels);
    PutBE32(b, 16, 255);
    const size_t rows = size_t(dimension < 2 ? 1 : height), planes = dimension < 3 ? 1 : channels;
    if (!rle) {
        for (size_t i = 0; i < rows * planes * width; ++i) b.push_back(char(i * 7));
    } else if (keep == 0) {
        const size_t lines = rows * planes, tables = 512;
        b.resize(tables + 8 * lines, 0);
        for (size_t line = 0; line < lines; ++line) {
            PutBE32(b, tables + 4 * line, uint32_t(b.size()));
            PutBE32(b, tables + 4 * lines + 4 * line, width + 2);
            b.push_back(char(0x80 | width));
            for (uint32_t x = 0; x < width; ++x) b.push_back(char(line * 31 + x * 7));
            b.push_back(0);
        }
    }
    if (rle && keep > 0) b.resize(keep, char(0x55));
    return b;
}

// A raw 10 x 10 RGB Photoshop file whose image resource section of
// `section` bytes starts with one resource: its id, a name of `nameLength`
// bytes (and the padding to even), its length field; the bytes behind that
// are zeros up to the end of the section, then the pixels. Where the
// length field falls past the section it is written into the pixels.
Bytes PsdResource(uint32_t section, uint32_t id, uint32_t nameLength, uint32_t length)
{
    Bytes b = Psd(3, 10, 10, 8, 3, 300);
    b.insert(b.begin() + 34, section, 0);
    PutBE32(b, 30, section);
    const size_t at = 34 + 7 + nameLength + (nameLength % 2 == 0 ? 1 : 0);
    if (b.size() < at + 4) b.resize(at + 4, 0);
    std::memcpy(b.data() + 34, "8BIM", 4);
    PutBE16(b, 38, id);
    b[40] = char(nameLength);
    for (uint32_t i = 0; i < nameLength && 41 + i < 34 + section; ++i) b[41 + i] = char('a' + i % 26);
    PutBE32(b, at, length);
    return b;
}

// A JPEG of `width` x `height` grey pixels as FreeImage writes it, its frame
// header then set to `frameWidth` x `frameHeight` (0: as written).
Bytes Jpeg(unsigned width, unsigned height, unsigned frameWidth = 0, unsigned frameHeight = 0)
{
    Bytes b;
    FIBITMAP* grey = FreeImage_Allocate(int(width), int(height), 8);
    FIMEMORY* memory = FreeImage_OpenMemory();
    if (grey && memory && FreeImage_SaveToMemory(FIF_JPEG, grey, memory, JPEG_QUALITYGOOD)) {
        BYTE* data = nullptr;
        DWORD size = 0;
        FreeImage_AcquireMemory(memory, &data, &size);
        b.assign(data, data + size);
    }
    if (memory) FreeImage_CloseMemory(memory);
    if (grey) FreeImage_Unload(grey);
    for (size_t i = 2; frameWidth > 0 && i + 9 <= b.size(); ++i) {
        if (uint8_t(b[i]) == 0xFF && uint8_t(b[i + 1]) == 0xC0) {
            PutBE16(b, i + 5, frameHeight);
            PutBE16(b, i + 7, frameWidth);
            break;
        }
    }
    return b;
}

// A raw 10 x 10 RGB Photoshop file whose image resources hold one thumbnail
// (resource 1036) in JPEG of the bytes given.
Bytes PsdJpegThumbnail(const Bytes& jpeg)
{
    Bytes data(28, 0);
    PutBE32(data, 0, 1);  // JPEG
    PutBE32(data, 4, 160);
    PutBE32(data, 8, 120);
    PutBE32(data, 12, 480);
    PutBE32(data, 16, 480 * 120);
    PutBE32(data, 20, uint32_t(jpeg.size()));
    PutBE16(data, 24, 24);
    PutBE16(data, 26, 1);
    data.insert(data.end(), jpeg.begin(), jpeg.end());
    if (data.size() % 2) data.push_back(0);
    Bytes b = PsdResource(uint32_t(12 + data.size()), 1036, 0, uint32_t(data.size()));
    std::copy(data.begin(), data.end(), b.begin() + 46);
    return b;
}

// A BMP header of `width` x `height` at `bits` a pixel (a 40-byte info
// header, or OS/2's 12-byte one), a grey palette up to 8 bits, and `data`
// bytes of rows behind it.
Bytes Bmp(int32_t width, int32_t height, uint32_t bits, bool os2, size_t data)
{
    const size_t info = os2 ? 12 : 40, palette = bits <= 8 ? (size_t(1) << bits) * (os2 ? 3 : 4) : 0;
    const size_t offBits = 14 + info + palette;
    Bytes b(offBits + data, 0);
    b[0] = 'B', b[1] = 'M';
    PutLE32(b, 2, uint32_t(b.size()));
    PutLE32(b, 10, uint32_t(offBits));
    PutLE32(b, 14, uint32_t(info));
    if (os2) {
        PutLE16(b, 18, uint32_t(width));
        PutLE16(b, 20, uint32_t(height));
        PutLE16(b, 22, 1);
        PutLE16(b, 24, bits);
    } else {
        PutLE32(b, 18, uint32_t(width));
        PutLE32(b, 22, uint32_t(height));
        PutLE16(b, 26, 1);
        PutLE16(b, 28, bits);
    }
    for (size_t i = 0; i < (size_t(1) << bits) && bits <= 8; ++i)
        for (size_t c = 0; c < 3; ++c) b[14 + info + i * (os2 ? 3 : 4) + c] = char(i * 255 / ((size_t(1) << bits) - 1));
    for (size_t i = offBits; i < b.size(); ++i) b[i] = char(i * 7);
    return b;
}

// The progressive JPEG of the field tables (16 x 8, 647 bytes): its frame
// header's size set to `width` x `height`, its first scan starting at the
// coefficient `start` (0: the DC coefficients).
Bytes ProgressiveJpeg(uint32_t width, uint32_t height, uint32_t start = 0)
{
    Bytes b = formatfiles::ReadAll(testutil::SourceDir() + "/tests/engine/imaging/data/fields/prog.jpg");
    if (b.size() < 240) return b;
    PutBE16(b, 163, height);
    PutBE16(b, 165, width);
    b[234] = char(start);  // behind the three components of the first scan's header at 223
    return b;
}

// The photo as FreeImage writes it in progressive JPEG.
Bytes ProgressivePhoto()
{
    Bytes b;
    FIBITMAP* photo = FreeImage_Load(FIF_JPEG, kPhoto, 0);
    FIMEMORY* memory = FreeImage_OpenMemory();
    if (photo && memory && FreeImage_SaveToMemory(FIF_JPEG, photo, memory, JPEG_QUALITYGOOD | JPEG_PROGRESSIVE)) {
        BYTE* data = nullptr;
        DWORD size = 0;
        FreeImage_AcquireMemory(memory, &data, &size);
        b.assign(data, data + size);
    }
    if (memory) FreeImage_CloseMemory(memory);
    if (photo) FreeImage_Unload(photo);
    return b;
}

// A JNG of a header of `width` x `height` and JDAT chunks of the bytes
// given, split after `split` of them (0: one chunk).
Bytes Jng(uint32_t width, uint32_t height, const Bytes& jdat, size_t split = 0)
{
    Bytes b = {char(0x8B), 'J', 'N', 'G', '\r', '\n', char(0x1A), '\n'};
    const auto chunk = [&](const char* name, const Bytes& body) {
        const size_t at = b.size();
        b.resize(at + 8, 0);
        PutBE32(b, at, uint32_t(body.size()));
        std::memcpy(b.data() + at + 4, name, 4);
        b.insert(b.end(), body.begin(), body.end());
        const DWORD crc = FreeImage_ZLibCRC32(0, reinterpret_cast<BYTE*>(b.data() + at + 4), DWORD(4 + body.size()));
        b.resize(b.size() + 4, 0);
        PutBE32(b, b.size() - 4, crc);
    };
    Bytes header(16, 0);
    PutBE32(header, 0, width);
    PutBE32(header, 4, height);
    header[8] = 10;   // colour
    header[9] = 8;    // bits a sample
    header[10] = 8;   // baseline JPEG
    chunk("JHDR", header);
    if (split > 0 && split < jdat.size()) {
        chunk("JDAT", Bytes(jdat.begin(), jdat.begin() + std::ptrdiff_t(split)));
        chunk("JDAT", Bytes(jdat.begin() + std::ptrdiff_t(split), jdat.end()));
    } else {
        chunk("JDAT", jdat);
    }
    chunk("IEND", {});
    return b;
}

// A chunk of PNG (or JNG, MNG) of the body given, with its CRC.
Bytes PngChunk(const char* name, const std::string& body)
{
    Bytes b(8, 0);
    PutBE32(b, 0, uint32_t(body.size()));
    std::memcpy(b.data() + 4, name, 4);
    b.insert(b.end(), body.begin(), body.end());
    const DWORD crc = FreeImage_ZLibCRC32(0, reinterpret_cast<BYTE*>(b.data() + 4), DWORD(4 + body.size()));
    b.resize(b.size() + 4, 0);
    PutBE32(b, b.size() - 4, crc);
    return b;
}

// A 16 x 12 gradient as FreeImage writes it in PNG.
Bytes Png()
{
    FIBITMAP* rgb = FreeImage_Allocate(16, 12, 24);
    for (unsigned y = 0; rgb && y < 12; ++y) {
        BYTE* row = FreeImage_GetScanLine(rgb, int(y));
        for (unsigned x = 0; x < 16 * 3; ++x) row[x] = BYTE(x * 5 + y * 20);
    }
    FIMEMORY* memory = FreeImage_OpenMemory();
    Bytes b;
    BYTE* data = nullptr;
    DWORD size = 0;
    if (rgb && memory && FreeImage_SaveToMemory(FIF_PNG, rgb, memory, PNG_DEFAULT) &&
        FreeImage_AcquireMemory(memory, &data, &size))
        b.assign(reinterpret_cast<char*>(data), reinterpret_cast<char*>(data) + size);
    if (memory) FreeImage_CloseMemory(memory);
    if (rgb) FreeImage_Unload(rgb);
    return b;
}

// Where the first chunk of that name starts (the end of the file without one).
size_t ChunkAt(const Bytes& png, const char* name)
{
    for (size_t at = 8; at + 8 <= png.size();) {
        if (std::memcmp(png.data() + at + 4, name, 4) == 0) return at;
        at += 12 + (uint32_t(uint8_t(png[at])) << 24 | uint32_t(uint8_t(png[at + 1])) << 16 |
                    uint32_t(uint8_t(png[at + 2])) << 8 | uint32_t(uint8_t(png[at + 3])));
    }
    return png.size();
}

Bytes Inserted(const Bytes& png, size_t at, const Bytes& chunk)
{
    Bytes b(png.begin(), png.begin() + std::ptrdiff_t(at));
    b.insert(b.end(), chunk.begin(), chunk.end());
    b.insert(b.end(), png.begin() + std::ptrdiff_t(at), png.end());
    return b;
}

// The file up to `at`, then a chunk that declares 2^31 - 1 bytes and the
// first 4000 of them (its body's first bytes as given): a file of 4 KB.
Bytes CutInChunk(const Bytes& png, size_t at, const char* name, const std::string& body)
{
    Bytes b(png.begin(), png.begin() + std::ptrdiff_t(at));
    Bytes chunk(8, 0);
    PutBE32(chunk, 0, 0x7FFFFFFF);
    std::memcpy(chunk.data() + 4, name, 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    chunk.resize(8 + 4000, 0);
    b.insert(b.end(), chunk.begin(), chunk.end());
    return b;
}

// An icon file of one icon: the PNG given.
Bytes PngIcon(const Bytes& png)
{
    Bytes b(22, 0);
    PutLE16(b, 2, 1);
    PutLE16(b, 4, 1);
    b[6] = 16;
    b[7] = 12;
    PutLE16(b, 10, 1);
    PutLE16(b, 12, 32);
    PutLE32(b, 14, uint32_t(png.size()));
    PutLE32(b, 18, 22);
    b.insert(b.end(), png.begin(), png.end());
    return b;
}

class HeaderCheck : public ::testing::Test
{
protected:
    void SetUp() override { m_strDir = testutil::MakeTempDir("headercheck"); }
    std::string m_strDir;
};

}  // namespace

// Channel counts and sizes outside the format's (1..56 channels, 1..30000
// rows and columns) are refused from the header by the whole and the
// header-only load alike; inside them a file without its samples is cut and
// one with them loads. The 55-byte file of 66 channels and 4,294,965,295
// columns made the decoder read rows of 536 MB into a 2 MB bitmap.
TEST_F(HeaderCheck, PhotoshopChannelsAndSizesOutsideTheFormatsAreDamaged)
{
    enum EVerdict { eDamagedHeader, eCut, eLoads };
    struct SCase
    {
        uint32_t channels, width, height, depth, mode;
        size_t data;
        EVerdict verdict;
        const char* cause;
    } cases[] = {
        {66, 0xFFFFF82F, 2000, 1, 3, 15, eDamagedHeader, "66 channels"},
        {0, 7, 1, 8, 3, 0, eDamagedHeader, "0 channels"},
        {57, 7, 1, 8, 3, 57 * 7, eDamagedHeader, "57 channels"},
        {60, 7, 2000, 16, 4, 0, eDamagedHeader, "60 channels"},
        {255, 7, 1, 8, 1, 0, eDamagedHeader, "255 channels"},
        {65535, 7, 2000, 1, 3, 0, eDamagedHeader, "65535 channels"},
        {3, 0xFFFFF82F, 1, 8, 3, 64, eDamagedHeader, "4294965295 x 1 pixels"},
        {3, 0x7FFFFFFF, 2000, 16, 3, 64, eDamagedHeader, "2147483647 x 2000 pixels"},
        {1, 0x7FFFFFFF, 1, 1, 1, 64, eDamagedHeader, "2147483647 x 1 pixels"},
        {4, 30001, 1, 8, 4, 64, eDamagedHeader, "30001 x 1 pixels"},
        {3, 7, 30001, 8, 3, 64, eDamagedHeader, "7 x 30001 pixels"},
        {3, 0, 1, 8, 3, 0, eDamagedHeader, "0 x 1 pixels"},
        {3, 7, 0, 8, 3, 0, eDamagedHeader, "7 x 0 pixels"},
        {3, 7, 2000, 8, 3, 100, eCut, "the file ends after 140"},
        {1, 7, 2000, 16, 1, 0, eCut, "the picture needs"},
        {3, 7, 1, 8, 3, 21, eLoads, ""},
        {1, 7, 2000, 8, 1, 7 * 2000, eLoads, ""},
        {4, 7, 1, 16, 4, 4 * 14, eLoads, ""},
        {56, 7, 1, 8, 3, 56 * 7, eLoads, ""},
    };
    for (const SCase& c : cases) {
        const std::string name = std::to_string(c.channels) + "ch_" + std::to_string(c.width) + "x" +
                                 std::to_string(c.height) + "_d" + std::to_string(c.depth) + "_m" +
                                 std::to_string(c.mode) + ".psd";
        SCOPED_TRACE(name);
        const std::string path = WriteFile(m_strDir, name, Psd(c.channels, c.width, c.height, c.depth, c.mode, c.data));
        const SLoad head(FIF_PSD, path, FIF_LOAD_NOPIXELS);
        const SLoad whole(FIF_PSD, path, 0);
        switch (c.verdict) {
        case eDamagedHeader:
            for (const SLoad* l : {&head, &whole}) {
                EXPECT_EQ(l->dib, nullptr);
                EXPECT_EQ(l->report.status, MP_LOAD_DAMAGED) << MP_LoadReportText(l->report);
                EXPECT_NE(l->report.message.find(c.cause), std::string::npos) << l->report.message;
            }
            break;
        case eCut:
            ASSERT_NE(head.dib, nullptr) << MP_LoadReportText(head.report);
            EXPECT_EQ(FreeImage_GetWidth(head.dib), c.width);
            EXPECT_EQ(whole.dib, nullptr);
            EXPECT_EQ(whole.report.status, MP_LOAD_DAMAGED) << MP_LoadReportText(whole.report);
            EXPECT_NE(whole.report.message.find(c.cause), std::string::npos) << whole.report.message;
            break;
        case eLoads:
            ASSERT_NE(whole.dib, nullptr) << MP_LoadReportText(whole.report);
            EXPECT_EQ(whole.report.status, MP_LOAD_OK) << MP_LoadReportText(whole.report);
            EXPECT_EQ(FreeImage_GetWidth(whole.dib), c.width);
            EXPECT_EQ(FreeImage_GetHeight(whole.dib), c.height);
            break;
        }
    }
}

// An icon's bitmap header must give 1..256 columns, 1..256 rows (half its
// height: the mask's rows are counted in) and a depth FreeImage has, and its
// rows and mask must be in the file. The decoder sizes its bitmap by the
// absolute sizes but reads rows as the signed ones say: a width of -1 on a
// 96 x 64 icon corrupted the heap, one of -1 with a height of 0x09090909
// gave a picture one pixel wide and 75 million rows high.
TEST_F(HeaderCheck, IconBitmapHeadersOutsideAnIconsAreDamaged)
{
    enum EVerdict { eDamagedHeader, eCut, eLoads };
    struct SCase
    {
        const char* name;
        Bytes bytes;
        EVerdict verdict;
        const char* cause;
        unsigned width, height;
    };
    Bytes cut = Ico(96, 64, 32, 96, 128);
    cut.resize(cut.size() - 96 * 4 * 3);
    const SCase cases[] = {
        {"width_minus_1", Ico(96, 64, 32, -1, 128), eDamagedHeader, "-1 x 64 pixels", 0, 0},
        {"height_minus_129", Ico(96, 64, 32, 96, -129), eDamagedHeader, "96 x -64 pixels", 0, 0},
        {"tall", Ico(96, 64, 32, -1, 0x09090909), eDamagedHeader, "-1 x 75793540 pixels", 0, 0},
        {"width_0", Ico(96, 64, 32, 0, 128), eDamagedHeader, "0 x 64 pixels", 0, 0},
        {"width_257", Ico(96, 64, 32, 257, 128), eDamagedHeader, "257 x 64 pixels", 0, 0},
        {"height_257", Ico(96, 64, 32, 96, 514), eDamagedHeader, "96 x 257 pixels", 0, 0},
        {"height_1", Ico(96, 64, 32, 96, 1), eDamagedHeader, "96 x 0 pixels", 0, 0},
        {"bits_2", Ico(16, 16, 2, 16, 32), eDamagedHeader, "2 bits per pixel", 0, 0},
        {"bits_0", Ico(16, 16, 0, 16, 32), eDamagedHeader, "0 bits per pixel", 0, 0},
        {"bits_64", Ico(16, 16, 64, 16, 32), eDamagedHeader, "64 bits per pixel", 0, 0},
        {"cut", cut, eCut, "the file ends after", 96, 64},
        {"valid_96x64_32", Ico(96, 64, 32, 96, 128), eLoads, "", 96, 64},
        {"valid_256x256_8", Ico(256, 256, 8, 256, 512), eLoads, "", 256, 256},
        {"valid_1x1_1", Ico(1, 1, 1, 1, 2), eLoads, "", 1, 1},
        {"valid_5x3_4", Ico(5, 3, 4, 5, 6), eLoads, "", 5, 3},
        {"valid_7x2_16", Ico(7, 2, 16, 7, 4), eLoads, "", 7, 2},
        {"valid_9x5_24", Ico(9, 5, 24, 9, 10), eLoads, "", 9, 5},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteFile(m_strDir, std::string(c.name) + ".ico", c.bytes);
        const SLoad head(FIF_ICO, path, FIF_LOAD_NOPIXELS);
        const SLoad whole(FIF_ICO, path, 0);
        switch (c.verdict) {
        case eDamagedHeader:
            for (const SLoad* l : {&head, &whole}) {
                EXPECT_EQ(l->dib, nullptr);
                EXPECT_EQ(l->report.status, MP_LOAD_DAMAGED) << MP_LoadReportText(l->report);
                EXPECT_NE(l->report.message.find(c.cause), std::string::npos) << l->report.message;
            }
            break;
        case eCut:
            ASSERT_NE(head.dib, nullptr) << MP_LoadReportText(head.report);
            EXPECT_EQ(whole.dib, nullptr);
            EXPECT_EQ(whole.report.status, MP_LOAD_DAMAGED) << MP_LoadReportText(whole.report);
            EXPECT_NE(whole.report.message.find(c.cause), std::string::npos) << whole.report.message;
            break;
        case eLoads:
            for (const SLoad* l : {&head, &whole}) {
                ASSERT_NE(l->dib, nullptr) << MP_LoadReportText(l->report);
                EXPECT_EQ(FreeImage_GetWidth(l->dib), c.width);
                EXPECT_EQ(FreeImage_GetHeight(l->dib), c.height);
            }
            EXPECT_EQ(whole.report.status, MP_LOAD_OK) << MP_LoadReportText(whole.report);
            break;
        }
    }
}

// The format has 1 to 4 channels; the RLE decoder allocates and reads its
// tables of row offsets and lengths (rows x channels x 2 x 4 bytes) before
// it looks at the channel count. A 4.6 KB file of 12,000 rows and 40,000
// channels made it reserve 1.92 GB, one of 46,341 rows and channels
// overflowed its count into a negative size. Other channel counts are
// refused, whole and header-only (FreeImage decodes SGI whole for its
// header), and so is a row table past the end of the file; a dimension
// below 3 leaves the channel field unread.
TEST_F(HeaderCheck, SgiChannelsOutsideTheFormatsAndRowTablesPastTheFileAreDamaged)
{
    struct SCase
    {
        const char* name;
        Bytes bytes;
        MP_LoadStatus status;
        const char* cause;
        unsigned width, height;
    };
    const char* const none = "";
    const SCase cases[] = {
        {"rle_12000_rows_40000_channels", Sgi(true, 3, 64, 12000, 40000, 4608), MP_LOAD_DAMAGED,
         "SGI: 40000 channels, the format has 1 to 4", 0, 0},
        {"rle_46341_rows_and_channels", Sgi(true, 3, 64, 46341, 46341, 4608), MP_LOAD_DAMAGED, "SGI: 46341 channels", 0, 0},
        {"rle_65535_channels", Sgi(true, 3, 7, 1, 65535, 4608), MP_LOAD_DAMAGED, "SGI: 65535 channels", 0, 0},
        {"rle_5_channels", Sgi(true, 3, 7, 5, 5), MP_LOAD_DAMAGED, "SGI: 5 channels", 0, 0},
        {"verbatim_5_channels", Sgi(false, 3, 7, 5, 5), MP_LOAD_DAMAGED, "SGI: 5 channels", 0, 0},
        {"rle_0_channels", Sgi(true, 3, 7, 5, 0), MP_LOAD_DAMAGED, "SGI: 0 channels", 0, 0},
        {"verbatim_0_channels", Sgi(false, 3, 7, 5, 0), MP_LOAD_DAMAGED, "SGI: 0 channels", 0, 0},
        {"rle_row_table_past_the_file", Sgi(true, 3, 64, 12000, 4, 4608), MP_LOAD_DAMAGED,
         "SGI: the header needs 384512 bytes, the file ends after 4608", 0, 0},
        {"rle_length_table_cut", Sgi(true, 3, 7, 5, 3, 512 + 8 * 15 - 1), MP_LOAD_DAMAGED, "SGI: the header needs 632 bytes", 0, 0},
        // Tables in the file, rows past it: the loader's walk of the rows tells.
        {"rle_tables_only", Sgi(true, 3, 7, 5, 4, 512 + 8 * 20), MP_LOAD_FAILED,
         "SGI: row 0 of channel 0 runs past the end of the file", 0, 0},
        {"rle_1_channel", Sgi(true, 3, 7, 5, 1), MP_LOAD_OK, none, 7, 5},
        {"rle_2_channels", Sgi(true, 3, 7, 5, 2), MP_LOAD_OK, none, 7, 5},
        {"rle_3_channels", Sgi(true, 3, 7, 5, 3), MP_LOAD_OK, none, 7, 5},
        {"rle_4_channels", Sgi(true, 3, 7, 5, 4), MP_LOAD_OK, none, 7, 5},
        {"rle_dimension_2_channels_40000", Sgi(true, 2, 7, 5, 40000), MP_LOAD_OK, none, 7, 5},
        {"verbatim_4_channels", Sgi(false, 3, 7, 5, 4), MP_LOAD_OK, none, 7, 5},
        {"verbatim_dimension_1_channels_0", Sgi(false, 1, 7, 5, 0), MP_LOAD_OK, none, 7, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteFile(m_strDir, std::string(c.name) + ".sgi", c.bytes);
        const SLoad head(FIF_SGI, path, FIF_LOAD_NOPIXELS);
        const SLoad whole(FIF_SGI, path, 0);
        for (const SLoad* l : {&head, &whole}) {
            EXPECT_EQ(l->report.status, c.status) << MP_LoadReportText(l->report);
            EXPECT_NE(l->report.message.find(c.cause), std::string::npos) << l->report.message;
            if (c.status != MP_LOAD_OK) {
                EXPECT_EQ(l->dib, nullptr);
                continue;
            }
            ASSERT_NE(l->dib, nullptr) << MP_LoadReportText(l->report);
            EXPECT_EQ(FreeImage_GetWidth(l->dib), c.width);
            EXPECT_EQ(FreeImage_GetHeight(l->dib), c.height);
        }
    }
}

// Every image resource's header (signature, id, name and its padding,
// length) and data must lie within the resource section, whatever its id.
// A 28-byte section whose one resource had a name of 249 bytes made the
// decoder count on past the section, seek past the end of the file by what
// it took for the rest of the section, and read the next section's length
// from a read that failed (memcheck: a seek by uninitialised bytes, in the
// header-only read too). A JPEG thumbnail is decoded whole at the size of
// its frame header, also for the header alone: a 2.3 KB file whose
// thumbnail said 20000 x 20000 took 2.3 GB and 3 s in the header-only read.
// Its frame header must lie within the resource and declare no more pixels
// than the picture (or 256 x 256). The pad byte of an odd length may be
// missing behind the last resource: the data lies within the section.
TEST_F(HeaderCheck, PhotoshopImageResourcesPastTheirSectionAreDamaged)
{
    struct SCase
    {
        const char* name;
        Bytes bytes;
        const char* cause;  // null: it loads
    };
    // A picture of 30000 x 30000 (its rows left out) under a progressive
    // thumbnail of 20000 x 20000 in 647 bytes.
    Bytes progressiveThumbnail = PsdJpegThumbnail(ProgressiveJpeg(20000, 20000));
    PutBE32(progressiveThumbnail, 14, 30000);
    PutBE32(progressiveThumbnail, 18, 30000);
    const SCase cases[] = {
        {"name_249_in_28", PsdResource(28, 1100, 249, 4),
         "PSD: the header of image resource 1100 (a name of 249 bytes) runs past the end of its section"},
        {"name_249_resolution", PsdResource(28, 1005, 249, 4), "image resource 1005 (a name of 249 bytes)"},
        {"name_255", PsdResource(28, 1100, 255, 4), "(a name of 255 bytes) runs past"},
        {"name_20_length_past", PsdResource(28, 1100, 20, 0), "(a name of 20 bytes) runs past"},
        {"name_21_length_past", PsdResource(28, 1028, 21, 0), "(a name of 21 bytes) runs past"},
        {"data_2_past", PsdResource(28, 1100, 16, 2), "PSD: image resource 1100 of 2 bytes runs past the end of its section"},
        {"data_odd_past", PsdResource(28, 1100, 16, 1), "image resource 1100 of 2 bytes runs past"},
        {"data_3_odd_past", PsdResource(30, 1100, 16, 3), "image resource 1100 of 4 bytes runs past"},
        {"data_all_ones", PsdResource(28, 1100, 0, 0xFFFFFFFF), "image resource 1100 of 4294967296 bytes runs past"},
        {"data_negative", PsdResource(28, 1100, 0, 0x80000000), "image resource 1100 of 2147483648 bytes runs past"},
        {"resolution_past", PsdResource(28, 1005, 0, 18), "image resource 1005 of 18 bytes runs past"},
        {"signature_past", PsdResource(30, 1005, 0, 16), "PSD: an image resource's signature runs past the end of its section"},
        {"name_16_no_data", PsdResource(28, 1100, 16, 0), nullptr},
        {"name_3_data_14", PsdResource(28, 1100, 3, 14), nullptr},
        {"resolution", PsdResource(28, 1005, 0, 16), nullptr},
        {"resolution_named", PsdResource(34, 1005, 7, 16), nullptr},
        {"jpeg_thumbnail_20000_square", PsdJpegThumbnail(Jpeg(16, 16, 20000, 20000)),
         "a JPEG thumbnail of 20000 x 20000 pixels, more than the picture's"},
        {"jpeg_thumbnail_257_square", PsdJpegThumbnail(Jpeg(16, 16, 257, 257)), "a JPEG thumbnail of 257 x 257 pixels"},
        {"jpeg_thumbnail_without_frame", PsdJpegThumbnail(Bytes{char(0xFF), char(0xD8), char(0xFF), char(0xFE), 0, 4, 'h', 'i'}),
         "a JPEG thumbnail without its frame header"},
        {"progressive_jpeg_thumbnail_20000_square_of_30000_square", progressiveThumbnail,
         "a JPEG thumbnail: 411 bytes of scan data cannot hold the 9375000 blocks of the first scan"},
        {"jpeg_thumbnail_16_square", PsdJpegThumbnail(Jpeg(16, 16)), nullptr},
        {"jpeg_thumbnail_256_square", PsdJpegThumbnail(Jpeg(256, 256)), nullptr},
        {"data_odd_padded", PsdResource(30, 1100, 16, 1), nullptr},
        // The last resource's data ends with its section, without the pad.
        {"data_odd_unpadded", PsdResource(29, 1100, 16, 1), nullptr},
        {"iptc_odd_unpadded", PsdResource(29, 1028, 16, 1), nullptr},
        {"xmp_odd_unpadded", PsdResource(29, 1060, 16, 1), nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteFile(m_strDir, std::string(c.name) + ".psd", c.bytes);
        const SLoad head(FIF_PSD, path, FIF_LOAD_NOPIXELS);
        const SLoad whole(FIF_PSD, path, 0);
        for (const SLoad* l : {&head, &whole}) {
            if (c.cause) {
                EXPECT_EQ(l->dib, nullptr);
                EXPECT_EQ(l->report.status, MP_LOAD_DAMAGED) << MP_LoadReportText(l->report);
                EXPECT_NE(l->report.message.find(c.cause), std::string::npos) << l->report.message;
            } else {
                ASSERT_NE(l->dib, nullptr) << MP_LoadReportText(l->report);
                EXPECT_EQ(FreeImage_GetWidth(l->dib), 10u);
                EXPECT_EQ(FreeImage_GetHeight(l->dib), 10u);
            }
        }
        if (!c.cause) { EXPECT_EQ(whole.report.status, MP_LOAD_OK) << MP_LoadReportText(whole.report); }
    }
}

// FreeImage starts the JPEG decode also for a header-only read, and a
// progressive JPEG (or one of several scans) is decoded there into the
// coefficients of the whole picture: a 647-byte progressive file that says
// 32767 x 32767 took 3.1 GB and 3 s for its header. Each block of the first
// scan (a progressive one starts with its DC coefficients) takes a bit of
// Huffman code at the least: scan data that cannot hold them is refused as
// damaged, whole and header-only. A JNG's JDAT chunks are such a stream (its
// reader hands them to whichever decoder takes them, and decodes an alpha
// channel at its header's size): they must be a JPEG of the header's size.
TEST_F(HeaderCheck, JpegScanDataThatCannotHoldItsPictureIsDamaged)
{
    struct SCase
    {
        const char* name;
        FREE_IMAGE_FORMAT fif;
        Bytes bytes;
        const char* cause;  // null: it loads
        unsigned width, height;
    };
    const Bytes jpeg16 = Jpeg(16, 16);
    const Bytes sgi = Sgi(true, 3, 64, 12000, 40000, 4608);
    const SCase cases[] = {
        {"progressive_32767_square.jpg", FIF_JPEG, ProgressiveJpeg(32767, 32767),
         "JPEG: 410 bytes of scan data cannot hold the 25165824 blocks of the first scan of a picture of 32767 x 32767 pixels", 0, 0},
        {"progressive_65535_square.jpg", FIF_JPEG, ProgressiveJpeg(65535, 65535), "cannot hold the 100663296 blocks", 0, 0},
        {"progressive_2000_square.jpg", FIF_JPEG, ProgressiveJpeg(2000, 2000), "cannot hold the 93750 blocks", 0, 0},
        {"progressive_ac_first.jpg", FIF_JPEG, ProgressiveJpeg(16, 8, 1),
         "JPEG: a progressive picture whose first scan holds no DC coefficients", 0, 0},
        {"progressive.jpg", FIF_JPEG, ProgressiveJpeg(16, 8), nullptr, 16, 8},
        {"progressive_180_square.jpg", FIF_JPEG, ProgressiveJpeg(180, 180), nullptr, 180, 180},
        {"photo_progressive.jpg", FIF_JPEG, ProgressivePhoto(), nullptr, 512, 600},
        {"jng_20000_square_over_16.jng", FIF_JNG, Jng(20000, 20000, jpeg16),
         "JNG: the JPEG picture of its JDAT chunks of 16 x 16 pixels, under a header of 20000 x 20000", 0, 0},
        {"jng_of_an_sgi.jng", FIF_JNG, Jng(64, 12000, sgi), "JNG: JDAT chunks that hold no JPEG", 0, 0},
        {"jng_progressive_32767_square.jng", FIF_JNG, Jng(32767, 32767, ProgressiveJpeg(32767, 32767)),
         "JNG: the JPEG picture of its JDAT chunks: 410 bytes of scan data cannot hold", 0, 0},
        {"jng_16_square.jng", FIF_JNG, Jng(16, 16, jpeg16), nullptr, 16, 16},
        {"jng_16_square_in_two.jng", FIF_JNG, Jng(16, 16, jpeg16, jpeg16.size() / 2), nullptr, 16, 16},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteFile(m_strDir, c.name, c.bytes);
        const SLoad head(c.fif, path, FIF_LOAD_NOPIXELS);
        const SLoad whole(c.fif, path, 0);
        for (const SLoad* l : {&head, &whole}) {
            if (c.cause) {
                EXPECT_EQ(l->dib, nullptr);
                EXPECT_EQ(l->report.status, MP_LOAD_DAMAGED) << MP_LoadReportText(l->report);
                EXPECT_NE(l->report.message.find(c.cause), std::string::npos) << l->report.message;
            } else {
                ASSERT_NE(l->dib, nullptr) << MP_LoadReportText(l->report);
                EXPECT_EQ(FreeImage_GetWidth(l->dib), c.width);
                EXPECT_EQ(FreeImage_GetHeight(l->dib), c.height);
            }
        }
    }
}

// The BMP decoder reads bottom-up rows in one read whose length (rows x
// row bytes) it counts in 32 bits: past 4 GiB it read what was left over
// and kept the rest of the picture black. Such rows are refused from the
// header, whole and header-only; top-down rows (read one by one) and rows
// within the count are judged by the file's length as before.
TEST_F(HeaderCheck, BmpRowsOfMoreThanTheDecoderReadsAtOnceAreDamaged)
{
    struct SCase
    {
        const char* name;
        Bytes bytes;
        const char* cause;  // null: the header loads, the whole file is cut
        unsigned width, height;
    };
    const SCase cases[] = {
        {"rgb_40000_square", Bmp(40000, 40000, 24, false, 64), "BMP: 40000 rows of 120000 bytes, more than the decoder reads at once", 0, 0},
        {"grey_65536_square", Bmp(65536, 65536, 8, false, 64), "BMP: 65536 rows of 65536 bytes", 0, 0},
        {"argb_wide", Bmp(0x7FFFFFFF, 3, 32, false, 64), "BMP: 3 rows of 8589934588 bytes", 0, 0},
        {"os2_rgb_65535_square", Bmp(65535, 65535, 24, true, 64), "BMP: 65535 rows of 196608 bytes", 0, 0},
        {"rgb_40000_square_top_down", Bmp(40000, -40000, 24, false, 64), nullptr, 40000, 40000},
        {"grey_65532_x_65536", Bmp(65532, 65536, 8, false, 64), nullptr, 65532, 65536},
        {"mono_65536_square", Bmp(65536, 65536, 1, false, 64), nullptr, 65536, 65536},
    };
    // On a machine that would hold any of them: the budget is not the reason.
    MP_ImageLoadSetMemory(uint64_t(1) << 42);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteFile(m_strDir, std::string(c.name) + ".bmp", c.bytes);
        const SLoad head(FIF_BMP, path, FIF_LOAD_NOPIXELS);
        const SLoad whole(FIF_BMP, path, 0);
        EXPECT_EQ(whole.dib, nullptr);
        EXPECT_EQ(whole.report.status, MP_LOAD_DAMAGED) << MP_LoadReportText(whole.report);
        if (c.cause) {
            for (const SLoad* l : {&head, &whole}) {
                EXPECT_EQ(l->dib, nullptr);
                EXPECT_EQ(l->report.status, MP_LOAD_DAMAGED) << MP_LoadReportText(l->report);
                EXPECT_NE(l->report.message.find(c.cause), std::string::npos) << l->report.message;
            }
        } else {
            ASSERT_NE(head.dib, nullptr) << MP_LoadReportText(head.report);
            EXPECT_EQ(FreeImage_GetWidth(head.dib), c.width);
            EXPECT_EQ(FreeImage_GetHeight(head.dib), c.height);
            EXPECT_NE(whole.report.message.find("the file ends after"), std::string::npos) << whole.report.message;
        }
    }
    MP_ImageLoadSetMemory(0);
}

// Every format the loader reads, whole and cut: a header-only load gives the
// whole load's size, and a bitmap with pixels only where the whole load
// gives a picture (FreeImage decodes some formats whole when asked for the
// header: that load is judged as a whole one). A 1-byte Koala file came back
// from a header-only load as a 320 x 200 picture the whole load refuses.
TEST_F(HeaderCheck, HeaderOnlyLoadsGiveNoPictureTheWholeLoadRefuses)
{
    FIBITMAP* photo = FreeImage_Load(FIF_JPEG, kPhoto, 0);
    ASSERT_NE(photo, nullptr);
    FIBITMAP* rgb = FreeImage_Rescale(photo, 61, 47, FILTER_BILINEAR);
    FreeImage_Unload(photo);
    ASSERT_NE(rgb, nullptr);
    const std::vector<formatfiles::SFile> files = formatfiles::AllFormats(rgb, m_strDir);
    FreeImage_Unload(rgb);
    std::vector<formatfiles::SFile> all = files;
    formatfiles::SFile koala;
    koala.name = "one_byte.koa";
    koala.fif = FIF_KOALA;
    koala.bytes = Bytes(1, '\x40');
    all.push_back(koala);
    int wholeFiles = 0;
    for (const formatfiles::SFile& f : all) {
        const size_t n = f.bytes.size();
        for (const size_t length : {n, n / 2, f.header + 1}) {
            if (length > n) continue;
            const std::string name = std::to_string(length) + "_" + f.name;
            SCOPED_TRACE(name);
            const std::string path = WriteFile(m_strDir, name, Bytes(f.bytes.begin(), f.bytes.begin() + length));
            const SLoad whole(f.fif, path, 0);
            const SLoad head(f.fif, path, FIF_LOAD_NOPIXELS);
            if (!head.dib) {
                EXPECT_NE(head.report.status, MP_LOAD_OK);
                continue;
            }
            if (FreeImage_HasPixels(head.dib)) {
                EXPECT_NE(whole.dib, nullptr) << "header-only: " << FreeImage_GetWidth(head.dib) << " x "
                                              << FreeImage_GetHeight(head.dib) << " pixels; whole: "
                                              << MP_LoadReportText(whole.report);
            }
            if (length == n && f.fif != FIF_KOALA && whole.dib) {
                ++wholeFiles;
                EXPECT_EQ(FreeImage_GetWidth(head.dib), FreeImage_GetWidth(whole.dib));
                EXPECT_EQ(FreeImage_GetHeight(head.dib), FreeImage_GetHeight(whole.dib));
            }
        }
    }
    EXPECT_GT(wholeFiles, 20);
}

// An uncompressed TIFF of w x h pixels in one strip: `photometric` and
// `samples` as given, 8 bits a sample, in either byte order.
Bytes Tiff(bool bigEndian, uint32_t photometric, uint32_t samples, uint32_t w = 6, uint32_t h = 4)
{
    const auto put16 = [bigEndian](Bytes& b, size_t at, uint32_t v) {
        if (bigEndian) PutBE16(b, at, v);
        else PutLE16(b, at, v);
    };
    const auto put32 = [bigEndian](Bytes& b, size_t at, uint32_t v) {
        if (bigEndian) PutBE32(b, at, v);
        else PutLE32(b, at, v);
    };
    const std::vector<std::pair<uint32_t, uint32_t>> shorts = {
        {256, w}, {257, h}, {258, 8}, {259, 1}, {262, photometric}, {277, samples}, {278, h}, {284, 1}};
    const uint32_t entries = uint32_t(shorts.size()) + 2;
    const size_t data = 8 + 2 + 12 * size_t(entries) + 4;
    Bytes b(data + size_t(w) * h * samples, '\x5a');
    b[0] = b[1] = bigEndian ? 'M' : 'I';
    put16(b, 2, 42);
    put32(b, 4, 8);
    put16(b, 8, entries);
    size_t at = 10;
    const auto entry = [&](uint32_t tag, uint32_t type, uint32_t value) {
        put16(b, at, tag);
        put16(b, at + 2, type);
        put32(b, at + 4, 1);
        put32(b, at + 8, 0);
        if (type == 3) put16(b, at + 8, value);
        else put32(b, at + 8, value);
        at += 12;
    };
    // Entries in the order of their tags, as the format asks.
    for (const auto& [tag, value] : shorts) {
        if (tag == 278) entry(273, 4, uint32_t(data));
        entry(tag, 3, value);
        if (tag == 278) entry(279, 4, w * h * samples);
    }
    put32(b, at, 0);
    return b;
}

// FreeImage copies three samples a pixel out of an RGB or YCbCr TIFF
// whatever its samples a pixel say: one of two samples read past the rows
// libtiff gave (found by memcheck on the field table). Such a file is
// refused as damaged before decoding, whole and header-only, in either byte
// order; the colour models with their samples load as before.
TEST_F(HeaderCheck, TiffColourOfFewerSamplesThanItsModelIsDamaged)
{
    struct SCase
    {
        bool bigEndian;
        uint32_t photometric, samples;
        const char* cause;  // null: it loads
    } cases[] = {
        {false, 2, 2, "RGB colour in 2 samples a pixel"},   {true, 2, 2, "RGB colour in 2 samples a pixel"},
        {false, 2, 1, "RGB colour in 1 sample a pixel"},    {false, 6, 2, "YCbCr colour in 2 samples a pixel"},
        {true, 6, 1, "YCbCr colour in 1 sample a pixel"},   {false, 2, 3, nullptr},
        {true, 2, 3, nullptr},                              {false, 2, 4, nullptr},
        {false, 1, 1, nullptr},                             {true, 1, 2, nullptr},
        {false, 5, 4, nullptr},
    };
    for (const SCase& c : cases) {
        const std::string name = std::string(c.bigEndian ? "mm" : "ii") + "_photometric" +
                                 std::to_string(c.photometric) + "_samples" + std::to_string(c.samples) + ".tif";
        SCOPED_TRACE(name);
        const std::string path = WriteFile(m_strDir, name, Tiff(c.bigEndian, c.photometric, c.samples));
        const SLoad head(FIF_TIFF, path, FIF_LOAD_NOPIXELS);
        const SLoad whole(FIF_TIFF, path, 0);
        for (const SLoad* l : {&head, &whole}) {
            if (c.cause) {
                EXPECT_EQ(l->dib, nullptr);
                EXPECT_EQ(l->report.status, MP_LOAD_DAMAGED) << MP_LoadReportText(l->report);
                EXPECT_NE(l->report.message.find(c.cause), std::string::npos) << l->report.message;
            } else {
                ASSERT_NE(l->dib, nullptr) << MP_LoadReportText(l->report);
                EXPECT_EQ(FreeImage_GetWidth(l->dib), 6u);
                EXPECT_EQ(FreeImage_GetHeight(l->dib), 4u);
            }
        }
        if (!c.cause) {
            EXPECT_EQ(whole.report.status, MP_LOAD_OK) << MP_LoadReportText(whole.report);
        }
    }
}

// libpng reads text (tEXt, zTXt, iTXt) and Exif (eXIf) chunks, and sPLT,
// pCAL and sCAL before the picture data, into a buffer of the declared
// length that it allocates and clears before it reads: a 4 KB file whose
// tEXt declared 2^31 - 1 bytes took 2.1 GB and seconds before the read
// failed. Such a chunk past the end of the file is refused as damaged,
// naming it, before the decoder runs (header-only too where that read
// reaches it: up to the first IDAT). Chunks libpng reads in pieces or skips
// (the picture data, an ICC profile, chunks it does not know, an sPLT
// behind the picture) end in its own read error as before, and nothing
// behind IEND is read at all. An icon's PNG is read the same way; an MNG's
// or JNG's chunks its own reader allocates whole.
TEST_F(HeaderCheck, PngChunksReadIntoBuffersOfTheirDeclaredLengthMustLieInTheFile)
{
    using namespace std::string_literals;
    enum EOutcome
    {
        eLoads,
        eRefused,   // before decoding, with the cause given
        eDecoder,   // by the decoder, in its own words
    };
    struct SCase
    {
        std::string name;
        FREE_IMAGE_FORMAT fif;
        Bytes bytes;
        EOutcome whole, head;
        std::string cause;
    };
    const Bytes png = Png();
    ASSERT_GT(png.size(), 100u);
    const size_t picture = ChunkAt(png, "IDAT"), end = ChunkAt(png, "IEND");
    ASSERT_LT(picture, end);
    ASSERT_LT(end, png.size());
    const auto past = [](const std::string& chunk, size_t at, size_t size) {
        return chunk + " chunk of 2147483647 bytes at byte " + std::to_string(at) +
               " runs past the end of the file, after " + std::to_string(size) + " bytes";
    };
    std::vector<SCase> cases;
    // Each kind in its valid form: the file loads whole.
    Bytes valid = png;
    for (const auto& [name, body] : std::vector<std::pair<const char*, std::string>>{
             {"sPLT", "Palette\0\x08\xC8\x64\x32\xFF\0\x01"s},
             {"pCAL", "Calibration\0\0\0\0\0\0\0\0\xFF\0\x02K\0" "0\0" "1"s},
             {"sCAL", "\x01" "1.5\0" "1.5"s},
             {"iTXt", "Author\0\0\0en\0Author\0Brivex"s},
             {"eXIf", "MM\0*\0\0\0\x08\0\0\0\0\0\0"s}})
        valid = Inserted(valid, ChunkAt(valid, "IDAT"), PngChunk(name, body));
    valid = Inserted(valid, ChunkAt(valid, "IEND"), PngChunk("tEXt", "Comment\0a gradient"s));
    cases.push_back({"every_kind_whole.png", FIF_PNG, valid, eLoads, eLoads, ""});
    // Cut 4000 bytes into a chunk of 2^31 - 1 bytes.
    struct SCut
    {
        const char* chunk;
        std::string body;
        size_t at;
        EOutcome whole, head;
    };
    const SCut cuts[] = {
        {"tEXt", "Comment\0"s, end, eRefused, eLoads},
        {"tEXt", "Comment\0"s, picture, eRefused, eRefused},
        {"zTXt", "Comment\0\0"s, end, eRefused, eLoads},
        {"iTXt", "Comment\0\0\0"s, picture, eRefused, eRefused},
        {"eXIf", "MM\0*"s, end, eRefused, eLoads},
        {"sPLT", "Palette\0\x08"s, picture, eRefused, eRefused},
        {"pCAL", "Calibration\0"s, picture, eRefused, eRefused},
        {"sCAL", "\x01" "1.5\0"s, picture, eRefused, eRefused},
        // Skipped behind the picture data as out of place.
        {"sPLT", "Palette\0\x08"s, end, eDecoder, eLoads},
        // Read in pieces, or skipped as unknown.
        {"iCCP", "ICC\0\0\x78\x9C"s, picture, eDecoder, eDecoder},
        {"prVt", "", end, eDecoder, eLoads},
        {"acTL", "", picture, eDecoder, eDecoder},
        // Before the header: libpng refuses the chunk before it allocates.
        {"tEXt", "Comment\0"s, 8, eDecoder, eDecoder},
        // Behind IEND: never read.
        {"tEXt", "Comment\0"s, png.size(), eLoads, eLoads},
    };
    for (const SCut& c : cuts) {
        const Bytes cut = CutInChunk(png, c.at, c.chunk, c.body);
        const std::string where = c.at == 8 ? "before_the_header" : c.at == picture ? "before_the_picture"
                                  : c.at == end ? "behind_the_picture" : "behind_the_end";
        cases.push_back({std::string(c.chunk) + "_" + where + ".png", FIF_PNG, cut, c.whole, c.head,
                         past(std::string("PNG: ") + c.chunk, c.at, cut.size())});
    }
    // The picture data declares 2^31 - 1 bytes: libpng reads it in pieces.
    Bytes longData = png;
    PutBE32(longData, picture, 0x7FFFFFFF);
    cases.push_back({"IDAT_past_the_file.png", FIF_PNG, longData, eDecoder, eLoads, ""});
    const Bytes icon = PngIcon(CutInChunk(png, picture, "tEXt", "Comment\0"s));
    cases.push_back({"tEXt_in_an_icon.ico", FIF_ICO, icon, eRefused, eRefused,
                     past("ICO: the PNG icon's tEXt", 22 + picture, icon.size())});
    for (const auto& [name, fif, at] : std::vector<std::tuple<const char*, FREE_IMAGE_FORMAT, size_t>>{
             {"meta.mng", FIF_MNG, 0x57}, {"meta.jng", FIF_JNG, 0x4B}}) {
        Bytes b = formatfiles::ReadAll(testutil::SourceDir() + "/tests/engine/imaging/data/fields/" + name);
        ASSERT_GT(b.size(), at + 8);
        ASSERT_EQ(std::string(b.data() + at + 4, 4), "tEXt");
        PutBE32(b, at, 0x7FFFFFFF);
        cases.push_back({std::string("tEXt_in_") + name, fif, b, eRefused, eRefused,
                         past(std::string(FreeImage_GetFormatFromFIF(fif)) + ": tEXt", at, b.size())});
    }
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteFile(m_strDir, c.name, c.bytes);
        const SLoad whole(c.fif, path, 0);
        const SLoad head(c.fif, path, FIF_LOAD_NOPIXELS);
        for (const auto& [load, outcome] : {std::pair{&whole, c.whole}, std::pair{&head, c.head}}) {
            SCOPED_TRACE(load == &whole ? "whole" : "header-only");
            const std::string text = MP_LoadReportText(load->report);
            switch (outcome) {
            case eLoads:
                ASSERT_NE(load->dib, nullptr) << text;
                if (c.fif == FIF_PNG) {
                    EXPECT_EQ(FreeImage_GetWidth(load->dib), 16u);
                    EXPECT_EQ(FreeImage_GetHeight(load->dib), 12u);
                }
                EXPECT_EQ(load->report.status, MP_LOAD_OK) << text;
                break;
            case eRefused:
                EXPECT_EQ(load->dib, nullptr);
                EXPECT_EQ(load->report.status, MP_LOAD_DAMAGED) << text;
                EXPECT_NE(load->report.message.find(c.cause), std::string::npos) << load->report.message;
                break;
            case eDecoder:
                EXPECT_EQ(load->dib, nullptr);
                EXPECT_NE(load->report.status, MP_LOAD_OK) << text;
                EXPECT_FALSE(load->report.message.empty());
                EXPECT_EQ(load->report.message.find("runs past the end"), std::string::npos) << text;
                break;
            }
        }
    }
}

}  // namespace headercheck_test
