// Files that end before the picture their header declares: the decoders of
// the uncompressed formats read them as whole pictures with black rows, so
// the load refuses them from the header, before a pixel is allocated. Whole
// files, and files with bytes after the picture, load as before.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/imaging/mp_imagefile.h"
#include "engine/imaging/mp_imagelength.h"
#include "tests/common/test_util.h"
#include "tests/engine/imaging/formatfiles.h"

namespace imagecut_test {

namespace {

const char* const kPhoto = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";

using formatfiles::Bytes;
using formatfiles::PeakMemory;
using formatfiles::PutBE16;
using formatfiles::PutBE32;
using formatfiles::ReadAll;
using formatfiles::ResetPeakMemory;

std::string WriteFile(const std::string& dir, const std::string& name, const Bytes& bytes)
{
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

Bytes Head(const Bytes& b, size_t n) { return Bytes(b.begin(), b.begin() + std::streamsize(std::min(n, b.size()))); }

// Sets the machine's memory for one test, and back.
struct MachineMemory
{
    explicit MachineMemory(uint64_t bytes) { MP_ImageLoadSetMemory(bytes); }
    ~MachineMemory() { MP_ImageLoadSetMemory(0); }
};

constexpr uint64_t kGB = uint64_t(1) << 30;

// The same picture, sample for sample (8-bit pictures compared as RGB, so
// a palette written in another order still counts as the same picture).
bool SamePicture(FIBITMAP* a, FIBITMAP* b)
{
    if (!a || !b || FreeImage_GetWidth(a) != FreeImage_GetWidth(b) ||
        FreeImage_GetHeight(a) != FreeImage_GetHeight(b) || FreeImage_GetImageType(a) != FreeImage_GetImageType(b))
        return false;
    const bool rgb = FreeImage_GetImageType(a) == FIT_BITMAP;
    FIBITMAP* x = rgb ? FreeImage_ConvertTo24Bits(a) : a;
    FIBITMAP* y = rgb ? FreeImage_ConvertTo24Bits(b) : b;
    bool same = FreeImage_GetBPP(x) == FreeImage_GetBPP(y);
    const size_t lineBytes = size_t(FreeImage_GetWidth(x)) * FreeImage_GetBPP(x) / 8;
    for (unsigned row = 0; same && row < FreeImage_GetHeight(x); ++row)
        same = std::memcmp(FreeImage_GetScanLine(x, int(row)), FreeImage_GetScanLine(y, int(row)), lineBytes) == 0;
    if (rgb) {
        FreeImage_Unload(x);
        FreeImage_Unload(y);
    }
    return same;
}

// A Photoshop file of `size` bytes: the header, empty sections, raw
// compression and no pixel data.
Bytes RawPsdWithoutData(uint32_t width, uint32_t height, size_t size = 90)
{
    Bytes b(std::max<size_t>(size, 40), 0);
    std::memcpy(b.data(), "8BPS", 4);
    PutBE16(b, 4, 1);
    PutBE16(b, 12, 3);
    PutBE32(b, 14, height);
    PutBE32(b, 18, width);
    PutBE16(b, 22, 8);
    PutBE16(b, 24, 3);
    return b;
}

// PackBits as Photoshop writes its RLE rows: runs of three or more equal
// bytes as repeat packets, the rest as literals of at most 128 bytes.
void PackBits(const uint8_t* p, size_t n, Bytes& out)
{
    for (size_t i = 0; i < n;) {
        size_t run = 1;
        while (i + run < n && run < 128 && p[i + run] == p[i]) ++run;
        if (run >= 3) {
            out.push_back(char(1 - int(run)));
            out.push_back(char(p[i]));
            i += run;
            continue;
        }
        size_t literal = 0;
        while (i + literal < n && literal < 128 &&
               !(i + literal + 2 < n && p[i + literal] == p[i + literal + 1] && p[i + literal] == p[i + literal + 2]))
            ++literal;
        out.push_back(char(literal - 1));
        out.insert(out.end(), p + i, p + i + literal);
        i += literal;
    }
}

// An RGB picture (8 or 16 bits) as an RLE Photoshop file (PSB with `psb`).
// Written here: FreeImage's own RLE writer leaks a buffer with every file.
Bytes RlePsd(FIBITMAP* dib, bool psb)
{
    const uint32_t w = FreeImage_GetWidth(dib), h = FreeImage_GetHeight(dib);
    const bool deep = FreeImage_GetImageType(dib) == FIT_RGB16;
    const size_t sample = deep ? 2 : 1, rowBytes = size_t(w) * sample, countBytes = psb ? 4 : 2;
    Bytes b(26, 0);
    std::memcpy(b.data(), "8BPS", 4);
    PutBE16(b, 4, psb ? 2 : 1);
    PutBE16(b, 12, 3);
    PutBE32(b, 14, h);
    PutBE32(b, 18, w);
    PutBE16(b, 22, deep ? 16 : 8);
    PutBE16(b, 24, 3);
    // Empty colour-mode data, image resources and layer section.
    b.insert(b.end(), 4 + 4 + (psb ? 8 : 4), 0);
    b.push_back(0);
    b.push_back(1);
    const size_t table = b.size();
    b.insert(b.end(), size_t(3) * h * countBytes, 0);
    std::vector<uint8_t> row(rowBytes);
    for (int channel = 0; channel < 3; ++channel) {
        for (uint32_t y = 0; y < h; ++y) {
            const BYTE* line = FreeImage_GetScanLine(dib, int(h - 1 - y));
            for (uint32_t x = 0; x < w; ++x) {
                if (deep) {
                    const FIRGB16& px = reinterpret_cast<const FIRGB16*>(line)[x];
                    const uint16_t v = channel == 0 ? px.red : channel == 1 ? px.green : px.blue;
                    row[2 * x] = uint8_t(v >> 8);
                    row[2 * x + 1] = uint8_t(v);
                } else {
                    const int at = channel == 0 ? FI_RGBA_RED : channel == 1 ? FI_RGBA_GREEN : FI_RGBA_BLUE;
                    row[x] = line[3 * x + size_t(at)];
                }
            }
            const size_t before = b.size();
            PackBits(row.data(), row.size(), b);
            const uint32_t length = uint32_t(b.size() - before);
            const size_t at = table + (size_t(channel) * h + y) * countBytes;
            if (psb) PutBE32(b, at, length);
            else PutBE16(b, at, length);
        }
    }
    return b;
}

class ImageCut : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FIBITMAP* photo = FreeImage_Load(FIF_JPEG, kPhoto, 0);
        ASSERT_NE(photo, nullptr);
        // Odd width: every format pads or packs its rows its own way.
        m_pRgb = FreeImage_Rescale(photo, 61, 47, FILTER_BILINEAR);
        FreeImage_Unload(photo);
        ASSERT_NE(m_pRgb, nullptr);
        m_strDir = testutil::MakeTempDir("imagecut");
    }
    void TearDown() override
    {
        if (m_pRgb) FreeImage_Unload(m_pRgb);
    }

    // The photo in the format, as FreeImage writes it (RLE Photoshop files
    // as Photoshop writes them).
    Bytes Written(FREE_IMAGE_FORMAT fif, FIBITMAP* dib, int flags, const std::string& name)
    {
        if (fif == FIF_PSD && (flags & PSD_RLE)) {
            WriteFile(m_strDir, name, RlePsd(dib, (flags & PSD_PSB) != 0));
        } else {
            const std::string path = m_strDir + "/" + name;
            EXPECT_TRUE(FreeImage_Save(fif, dib, path.c_str(), flags)) << name;
        }
        return ReadAll(m_strDir + "/" + name);
    }

    FIBITMAP* m_pRgb = nullptr;
    std::string m_strDir;
};

}  // namespace

// Each uncompressed format, written from a real photo: whole it loads as
// written, with bytes behind the picture too; cut anywhere in its pixels it
// is refused as damaged, with no bitmap.
TEST_F(ImageCut, UncompressedFilesCutShortAreRefusedAsDamaged)
{
    FIBITMAP* grey = FreeImage_ConvertToGreyscale(m_pRgb);
    FIBITMAP* mono = FreeImage_Threshold(m_pRgb, 128);
    FIBITMAP* palette = FreeImage_ColorQuantize(m_pRgb, FIQ_WUQUANT);
    FIBITMAP* rgba = FreeImage_ConvertTo32Bits(m_pRgb);
    FIBITMAP* rgb565 = FreeImage_ConvertTo16Bits565(m_pRgb);
    FIBITMAP* rgb16 = FreeImage_ConvertToRGB16(m_pRgb);
    FIBITMAP* grey16 = FreeImage_ConvertToUINT16(grey);
    const struct Case
    {
        const char* name;
        FREE_IMAGE_FORMAT fif;
        FIBITMAP* dib;
        int flags;
    } cases[] = {
        {"rgb.bmp", FIF_BMP, m_pRgb, 0},
        {"rgba.bmp", FIF_BMP, rgba, 0},
        {"palette.bmp", FIF_BMP, palette, 0},
        {"mono.bmp", FIF_BMP, mono, 0},
        {"bitfields565.bmp", FIF_BMP, rgb565, 0},
        {"rgb.tga", FIF_TARGA, m_pRgb, 0},
        {"rgba.tga", FIF_TARGA, rgba, 0},
        {"palette.tga", FIF_TARGA, palette, 0},
        {"mono.pbm", FIF_PBMRAW, mono, 0},
        {"grey.pgm", FIF_PGMRAW, grey, 0},
        {"grey16.pgm", FIF_PGMRAW, grey16, 0},
        {"rgb.ppm", FIF_PPMRAW, m_pRgb, 0},
        {"rgb16.ppm", FIF_PPMRAW, rgb16, 0},
        {"raw.psd", FIF_PSD, m_pRgb, PSD_NONE},
        {"raw16.psd", FIF_PSD, rgb16, PSD_NONE},
        {"rle.psd", FIF_PSD, m_pRgb, PSD_RLE},
        {"rle16.psd", FIF_PSD, rgb16, PSD_RLE},
        {"raw.psb", FIF_PSD, m_pRgb, PSD_NONE | PSD_PSB},
        {"rle.psb", FIF_PSD, m_pRgb, PSD_RLE | PSD_PSB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.dib, nullptr);
        const Bytes whole = Written(c.fif, c.dib, c.flags, c.name);
        ASSERT_GT(whole.size(), 300u);
        const std::string wholePath = m_strDir + "/" + c.name;
        // The format as the loader finds it: by the file's content.
        const FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(wholePath.c_str(), 0);
        ASSERT_NE(fif, FIF_UNKNOWN);
        FIBITMAP* reference = FreeImage_Load(fif, wholePath.c_str(), 0);
        ASSERT_NE(reference, nullptr);

        const std::string longer = WriteFile(m_strDir, std::string("longer_") + c.name, [&] {
            Bytes b = whole;
            b.insert(b.end(), 1000, char(0x5A));
            return b;
        }());
        for (const std::string& path : {wholePath, longer}) {
            MP_LoadReport r;
            FIBITMAP* dib = MP_FI_Load(fif, path.c_str(), 0, &r);
            EXPECT_EQ(r.status, MP_LOAD_OK) << path << ": " << MP_LoadReportText(r);
            EXPECT_TRUE(SamePicture(dib, reference)) << path;
            if (dib) FreeImage_Unload(dib);
        }
        // Cut early, in the middle of the pixels, and by a few bytes of the
        // last row (the TGA writer adds a footer of 26 bytes).
        for (const size_t cut : {whole.size() * 2 / 5, whole.size() * 9 / 10, whole.size() - 40}) {
            const std::string path = WriteFile(m_strDir, "cut_" + std::to_string(cut) + "_" + c.name, Head(whole, cut));
            MP_LoadReport r;
            FIBITMAP* dib = MP_FI_Load(fif, path.c_str(), 0, &r);
            EXPECT_EQ(dib, nullptr) << cut;
            EXPECT_EQ(r.status, MP_LOAD_DAMAGED) << cut << ": " << MP_LoadReportText(r);
            EXPECT_EQ(r.messageCount, 1);
            EXPECT_NE(r.message.find("ends after " + std::to_string(cut)), std::string::npos) << r.message;
            EXPECT_NE(MP_LoadReportText(r).find("damaged"), std::string::npos);
            if (dib) FreeImage_Unload(dib);
        }
        FreeImage_Unload(reference);
    }
    for (FIBITMAP* b : {grey, mono, palette, rgba, rgb565, rgb16, grey16}) FreeImage_Unload(b);
}

// A PNM header runs on through comments for any length: the rows behind a
// header of 70 KB are counted as behind a short one.
TEST_F(ImageCut, PnmRowsBehindALongHeaderAreCounted)
{
    const Bytes written = Written(FIF_PPMRAW, m_pRgb, 0, "short_header.ppm");
    ASSERT_TRUE(written.size() > 3 && written[2] == '\n');
    Bytes whole(written.begin(), written.begin() + 3);
    whole.push_back('#');
    whole.insert(whole.end(), 70000, 'x');
    whole.insert(whole.end(), written.begin() + 2, written.end());
    FIBITMAP* reference = FreeImage_Load(FIF_PPMRAW, (m_strDir + "/short_header.ppm").c_str(), 0);
    ASSERT_NE(reference, nullptr);
    MP_LoadReport r;
    FIBITMAP* dib = MP_FI_Load(FIF_PPMRAW, WriteFile(m_strDir, "long_header.ppm", whole).c_str(), 0, &r);
    EXPECT_EQ(r.status, MP_LOAD_OK) << MP_LoadReportText(r);
    EXPECT_TRUE(SamePicture(dib, reference));
    if (dib) FreeImage_Unload(dib);
    const size_t cut = whole.size() - 40;
    dib = MP_FI_Load(FIF_PPMRAW, WriteFile(m_strDir, "long_header_cut.ppm", Head(whole, cut)).c_str(), 0, &r);
    EXPECT_EQ(dib, nullptr);
    EXPECT_EQ(r.status, MP_LOAD_DAMAGED) << MP_LoadReportText(r);
    EXPECT_NE(r.message.find("ends after " + std::to_string(cut)), std::string::npos) << r.message;
    if (dib) FreeImage_Unload(dib);
    FreeImage_Unload(reference);
}

// A BMP whose rows run top-down, and one whose rows start later than its
// header (an offset beyond the palette): the rows are counted where the file
// says they are.
TEST_F(ImageCut, BmpRowsAreCountedWhereTheHeaderPutsThem)
{
    const Bytes bottomUp = Written(FIF_BMP, m_pRgb, 0, "bottom_up.bmp");
    ASSERT_EQ(bottomUp.size(), 54u + 47u * 184u);
    // Top-down: negative height, rows in reverse order.
    Bytes topDown = bottomUp;
    const int32_t negative = -47;
    std::memcpy(&topDown[22], &negative, 4);
    for (size_t row = 0; row < 47; ++row)
        std::memcpy(&topDown[54 + row * 184], &bottomUp[54 + (46 - row) * 184], 184);
    // Gap: 100 bytes between the header and the rows.
    Bytes gap(bottomUp.begin(), bottomUp.begin() + 54);
    gap.insert(gap.end(), 100, char(0x33));
    gap.insert(gap.end(), bottomUp.begin() + 54, bottomUp.end());
    const uint32_t offset = 154;
    std::memcpy(&gap[10], &offset, 4);

    FIBITMAP* reference = FreeImage_Load(FIF_BMP, (m_strDir + "/bottom_up.bmp").c_str(), 0);
    for (const auto& [name, bytes] : {std::pair<const char*, const Bytes&>{"top_down.bmp", topDown},
                                      std::pair<const char*, const Bytes&>{"gap.bmp", gap}}) {
        SCOPED_TRACE(name);
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(FIF_BMP, WriteFile(m_strDir, name, bytes).c_str(), 0, &r);
        EXPECT_EQ(r.status, MP_LOAD_OK) << MP_LoadReportText(r);
        EXPECT_TRUE(SamePicture(dib, reference));
        if (dib) FreeImage_Unload(dib);
        // One byte short of the last row.
        dib = MP_FI_Load(FIF_BMP, WriteFile(m_strDir, std::string("short_") + name, Head(bytes, bytes.size() - 1)).c_str(),
                         0, &r);
        EXPECT_EQ(dib, nullptr);
        EXPECT_EQ(r.status, MP_LOAD_DAMAGED);
        EXPECT_NE(r.message.find("needs " + std::to_string(bytes.size())), std::string::npos) << r.message;
    }
    FreeImage_Unload(reference);
}

// 90 bytes that declare a raw RGB picture of 2000^2 or 20000^2: refused as
// damaged before the decoder allocates the picture it cannot fill.
TEST_F(ImageCut, AHeaderWithoutPixelsAllocatesNothing)
{
    const MachineMemory machine(64 * kGB);  // the 20000^2 picture fits the budget
    for (const uint32_t side : {2000u, 20000u}) {
        SCOPED_TRACE(side);
        const std::string path = WriteFile(m_strDir, "empty_" + std::to_string(side) + ".psd", RawPsdWithoutData(side, side));
        ResetPeakMemory();
        const uint64_t before = PeakMemory();
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(FIF_PSD, path.c_str(), 0, &r);
        const uint64_t after = PeakMemory();
        EXPECT_EQ(dib, nullptr);
        EXPECT_EQ(r.status, MP_LOAD_DAMAGED) << MP_LoadReportText(r);
        EXPECT_EQ(r.width, side);
        EXPECT_EQ(r.height, side);
        EXPECT_NE(r.message.find("needs " + std::to_string(40ull + 3ull * side * side)), std::string::npos)
            << r.message;
        if (before > 0) { EXPECT_LT(after - before, uint64_t(8) << 20); }
        if (dib) FreeImage_Unload(dib);
    }
}

// A GIF holds at most 2731 pixels per byte of LZW data (a code of at most
// 12 bits gives at most 4096). A frame of 65535 x 65535 pixels behind two
// bytes of data is refused before decoding, also by the header-only read
// (GIF has none of its own: FreeImage decodes the whole picture for it);
// the decoder would allocate half a gigabyte and make the picture up. A
// real GIF of the photo loads both ways.
TEST_F(ImageCut, AGifFrameLargerThanItsDataCanHoldIsRefused)
{
    const Bytes huge = {'G', 'I', 'F', '8', '9', 'a', 16, 0, 16, 0, char(0x80), 0, 0,
                        0, 0, 0, char(0xFF), char(0xFF), char(0xFF),
                        ',', 0, 0, 0, 0, char(0xFF), char(0xFF), char(0xFF), char(0xFF), 0,
                        2, 2, 0x44, 0x01, 0, ';'};
    FIBITMAP* palette = FreeImage_ColorQuantize(m_pRgb, FIQ_WUQUANT);
    ASSERT_NE(palette, nullptr);
    const Bytes photo = Written(FIF_GIF, palette, 0, "photo.gif");
    FreeImage_Unload(palette);
    const std::string hugePath = WriteFile(m_strDir, "huge_frame.gif", huge);
    const std::string photoPath = WriteFile(m_strDir, "photo.gif", photo);
    for (const int flags : {0, FIF_LOAD_NOPIXELS}) {
        SCOPED_TRACE(flags);
        ResetPeakMemory();
        const uint64_t before = PeakMemory();
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(FIF_GIF, hugePath.c_str(), flags, &r);
        const uint64_t after = PeakMemory();
        EXPECT_EQ(dib, nullptr);
        EXPECT_EQ(r.status, MP_LOAD_DAMAGED) << MP_LoadReportText(r);
        EXPECT_NE(r.message.find("2 bytes of LZW data cannot hold a picture of 65535 x 65535"), std::string::npos)
            << r.message;
        if (before > 0) { EXPECT_LT(after - before, uint64_t(8) << 20); }
        if (dib) FreeImage_Unload(dib);

        dib = MP_FI_Load(FIF_GIF, photoPath.c_str(), flags, &r);
        ASSERT_NE(dib, nullptr) << MP_LoadReportText(r);
        EXPECT_EQ(r.status, MP_LOAD_OK) << MP_LoadReportText(r);
        EXPECT_EQ(FreeImage_GetWidth(dib), 61u);
        EXPECT_EQ(FreeImage_GetHeight(dib), 47u);
        FreeImage_Unload(dib);
    }
}

// Headers with hostile counts: lengths that run past 2^64, RLE tables longer
// than the file, row counts that add up beyond it. Each is refused as
// damaged without reading past the file.
TEST_F(ImageCut, HostileLengthsAreRefusedAsDamaged)
{
    Bytes psbHugeLayers = RawPsdWithoutData(64, 64, 200);
    PutBE16(psbHugeLayers, 4, 2);
    PutBE32(psbHugeLayers, 34, 0xFFFFFFFF);  // layer section length 2^64 - 1
    PutBE32(psbHugeLayers, 38, 0xFFFFFFFF);
    Bytes rleTableBeyond = RawPsdWithoutData(64, 30000, 200);
    PutBE16(rleTableBeyond, 38, 1);
    Bytes rleRowsBeyond = RawPsdWithoutData(4, 4, 38 + 2 + 24 + 24);
    PutBE16(rleRowsBeyond, 38, 1);
    for (size_t i = 0; i < 12; ++i) PutBE16(rleRowsBeyond, 40 + 2 * i, 0xFFFF);
    Bytes resourcesBeyond = RawPsdWithoutData(64, 64, 200);
    PutBE32(resourcesBeyond, 30, 0xFFFFFFF0);
    const struct
    {
        const char* name;
        const Bytes& bytes;
    } cases[] = {{"huge_layers.psb", psbHugeLayers},
                 {"rle_table_beyond.psd", rleTableBeyond},
                 {"rle_rows_beyond.psd", rleRowsBeyond},
                 {"resources_beyond.psd", resourcesBeyond}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(FIF_PSD, WriteFile(m_strDir, c.name, c.bytes).c_str(), 0, &r);
        EXPECT_EQ(dib, nullptr);
        EXPECT_EQ(r.status, MP_LOAD_DAMAGED) << MP_LoadReportText(r);
        if (dib) FreeImage_Unload(dib);
    }
}

// Formats FreeImage reads but does not write, built by hand from the photo:
// SGI (verbatim), PCX (raw and RLE), IFF (chunky PBM), Koala and Photo CD.
// Whole they load (the ones with a plain layout as the photo itself); cut
// short they are refused as damaged.
TEST_F(ImageCut, HandBuiltFormatsCutShortAreRefusedAsDamaged)
{
    const unsigned w = FreeImage_GetWidth(m_pRgb), h = FreeImage_GetHeight(m_pRgb);
    // Sample c (0 red, 1 green, 2 blue) of the photo at column x of bitmap row y (0 = bottom).
    const auto sample = [&](unsigned x, unsigned y, int c) {
        const BYTE* p = FreeImage_GetScanLine(m_pRgb, int(y)) + 3 * x;
        return char(p[c == 0 ? FI_RGBA_RED : c == 1 ? FI_RGBA_GREEN : FI_RGBA_BLUE]);
    };
    // SGI: rows bottom-up, one plane per channel.
    Bytes sgi(512, 0);
    PutBE16(sgi, 0, 474);
    sgi[3] = 1;
    PutBE16(sgi, 4, 3);
    PutBE16(sgi, 6, w);
    PutBE16(sgi, 8, h);
    PutBE16(sgi, 10, 3);
    for (int c = 0; c < 3; ++c)
        for (unsigned y = 0; y < h; ++y)
            for (unsigned x = 0; x < w; ++x) sgi.push_back(sample(x, y, c));
    // PCX, 24 bits in three planes, rows top-down and padded to even bytes.
    const unsigned pcxLine = (w + 1) & ~1u;
    const auto pcxHeader = [&](char encoding) {
        Bytes b(128, 0);
        b[0] = 0x0A;
        b[1] = 5;
        b[2] = encoding;
        b[3] = 8;
        b[8] = char((w - 1) & 0xFF), b[9] = char((w - 1) >> 8);
        b[10] = char((h - 1) & 0xFF), b[11] = char((h - 1) >> 8);
        b[65] = 3;
        b[66] = char(pcxLine & 0xFF), b[67] = char(pcxLine >> 8);
        return b;
    };
    Bytes pcxRaw = pcxHeader(0), pcxRle = pcxHeader(1);
    for (unsigned row = 0; row < h; ++row)
        for (int c = 0; c < 3; ++c)
            for (unsigned x = 0; x < pcxLine; ++x) {
                const char v = x < w ? sample(x, h - 1 - row, c) : 0;
                pcxRaw.push_back(v);
                // Every byte as a run of one, so the RLE stream is twice as long.
                pcxRle.push_back(char(0xC1));
                pcxRle.push_back(v);
            }
    // IFF, chunky 8 bits with a palette: the photo reduced to 256 colours.
    FIBITMAP* palette = FreeImage_ColorQuantize(m_pRgb, FIQ_WUQUANT);
    ASSERT_NE(palette, nullptr);
    Bytes body;
    const unsigned iffLine = (w + 1) & ~1u;
    for (unsigned row = 0; row < h; ++row) {
        const BYTE* line = FreeImage_GetScanLine(palette, int(h - 1 - row));
        for (unsigned x = 0; x < iffLine; ++x) body.push_back(x < w ? char(line[x]) : 0);
    }
    // PCX, 256 colours: the same picture, its palette behind the pixels.
    Bytes pcxPalette = pcxHeader(1), pcxGrey = pcxHeader(1);
    pcxPalette[65] = pcxGrey[65] = 1;
    pcxGrey[68] = 2;  // grey scale: needs no palette
    for (unsigned row = 0; row < h; ++row) {
        const BYTE* line = FreeImage_GetScanLine(palette, int(h - 1 - row));
        for (unsigned x = 0; x < pcxLine; ++x) {
            for (Bytes* b : {&pcxPalette, &pcxGrey}) {
                b->push_back(char(0xC1));
                b->push_back(x < w ? char(line[x]) : 0);
            }
        }
    }
    pcxPalette.push_back(0x0C);
    for (unsigned i = 0; i < 256; ++i) {
        const RGBQUAD& q = FreeImage_GetPalette(palette)[i];
        pcxPalette.insert(pcxPalette.end(), {char(q.rgbRed), char(q.rgbGreen), char(q.rgbBlue)});
    }
    Bytes bmhd(20, 0), cmap;
    PutBE16(bmhd, 0, w);
    PutBE16(bmhd, 2, h);
    bmhd[8] = 8;
    for (unsigned i = 0; i < 256; ++i) {
        const RGBQUAD& q = FreeImage_GetPalette(palette)[i];
        cmap.insert(cmap.end(), {char(q.rgbRed), char(q.rgbGreen), char(q.rgbBlue)});
    }
    Bytes iff = {'F', 'O', 'R', 'M', 0, 0, 0, 0, 'P', 'B', 'M', ' '};
    for (const auto& [id, data] : {std::pair<const char*, const Bytes&>{"BMHD", bmhd}, {"CMAP", cmap}, {"BODY", body}}) {
        iff.insert(iff.end(), id, id + 4);
        iff.resize(iff.size() + 4);
        PutBE32(iff, iff.size() - 4, uint32_t(data.size()));
        iff.insert(iff.end(), data.begin(), data.end());
    }
    PutBE32(iff, 4, uint32_t(iff.size() - 8));
    // Koala and Photo CD: fixed layouts, filled with the photo's bytes. The
    // Photo CD goes on behind its base picture, as real ones do (a file of
    // just that length is taken for a headerless camera file).
    Bytes photoBytes = ReadAll(kPhoto);
    Bytes koala = {0x00, 0x60};
    koala.insert(koala.end(), photoBytes.begin(), photoBytes.begin() + 10001);
    const size_t pcdBase = 0x30000 + 768 * 512 * 3 / 2;
    Bytes pcd(0x30000, 0);
    std::memcpy(&pcd[0x800], "PCD_IPI", 7);
    for (size_t i = 0; pcd.size() < pcdBase + 65536; ++i) pcd.push_back(photoBytes[i % photoBytes.size()]);

    const struct
    {
        const char* name;
        const Bytes& bytes;
        size_t need;     // where the picture ends
        FIBITMAP* same;  // the picture it holds, where it is the photo's
    } cases[] = {{"verbatim.sgi", sgi, sgi.size(), m_pRgb},      {"raw.pcx", pcxRaw, pcxRaw.size(), m_pRgb},
                 {"rle.pcx", pcxRle, pcxRle.size(), m_pRgb},     {"chunky.iff", iff, iff.size(), palette},
                 {"palette.pcx", pcxPalette, pcxPalette.size(), palette},
                 {"picture.koa", koala, koala.size(), nullptr}, {"picture.pcd", pcd, pcdBase, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string whole = WriteFile(m_strDir, c.name, c.bytes);
        FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(whole.c_str(), 0);
        if (fif == FIF_UNKNOWN) fif = FreeImage_GetFIFFromFilename(whole.c_str());
        ASSERT_NE(fif, FIF_UNKNOWN);
        FIBITMAP* reference = FreeImage_Load(fif, whole.c_str(), 0);
        ASSERT_NE(reference, nullptr);
        // FreeImage puts a Photo CD's first row at the bottom; the loader at the top.
        if (fif == FIF_PCD) FreeImage_FlipVertical(reference);
        if (c.same) { EXPECT_TRUE(SamePicture(reference, c.same)); }
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(fif, whole.c_str(), 0, &r);
        EXPECT_EQ(r.status, MP_LOAD_OK) << MP_LoadReportText(r);
        EXPECT_TRUE(SamePicture(dib, reference));
        if (dib) FreeImage_Unload(dib);
        for (const size_t cut : {c.need * 2 / 5, c.need - 1}) {
            const std::string path = WriteFile(m_strDir, "cut_" + std::to_string(cut) + "_" + c.name, Head(c.bytes, cut));
            dib = MP_FI_Load(fif, path.c_str(), 0, &r);
            EXPECT_EQ(dib, nullptr) << cut;
            EXPECT_EQ(r.status, MP_LOAD_DAMAGED) << cut << ": " << MP_LoadReportText(r);
            EXPECT_NE(r.message.find("ends after " + std::to_string(cut)), std::string::npos) << r.message;
            if (dib) FreeImage_Unload(dib);
        }
        FreeImage_Unload(reference);
    }
    // Without its palette a 256-colour PCX would come back black; one that
    // declares grey scale needs none and still loads.
    {
        const std::string path = WriteFile(m_strDir, "no_palette.pcx", Head(pcxPalette, pcxPalette.size() - 769));
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(FIF_PCX, path.c_str(), 0, &r);
        EXPECT_EQ(dib, nullptr);
        EXPECT_EQ(r.status, MP_LOAD_DAMAGED) << MP_LoadReportText(r);
        if (dib) FreeImage_Unload(dib);
        const std::string grey = WriteFile(m_strDir, "grey.pcx", pcxGrey);
        dib = MP_FI_Load(FIF_PCX, grey.c_str(), 0, &r);
        EXPECT_EQ(r.status, MP_LOAD_OK) << MP_LoadReportText(r);
        ASSERT_NE(dib, nullptr);
        ASSERT_EQ(FreeImage_GetBPP(dib), 8u);
        ASSERT_EQ(FreeImage_GetHeight(dib), h);
        for (unsigned row = 0; row < h; ++row)
            ASSERT_EQ(std::memcmp(FreeImage_GetScanLine(dib, int(row)), FreeImage_GetScanLine(palette, int(row)), w), 0)
                << row;
        FreeImage_Unload(dib);
    }
    FreeImage_Unload(palette);
}

// RLE rows of a PSD that is long enough but whose rows do not give their
// width: rows of 128-byte literals run past the decoder's row buffer (the
// decoder crashed on them), rows of no-op packets leave it unfilled.
TEST_F(ImageCut, PsdRleRowsThatDoNotFillTheirRowAreRefused)
{
    const Bytes whole = Written(FIF_PSD, m_pRgb, PSD_RLE, "rows.psd");
    const auto be32 = [&](size_t at) {
        return uint32_t(uint8_t(whole[at])) << 24 | uint32_t(uint8_t(whole[at + 1])) << 16 |
               uint32_t(uint8_t(whole[at + 2])) << 8 | uint8_t(whole[at + 3]);
    };
    size_t pos = 26;
    for (int section = 0; section < 3; ++section) pos += 4 + be32(pos);
    ASSERT_EQ(whole[pos + 1], 1) << "RLE";
    const size_t table = pos + 2, lines = 3 * FreeImage_GetHeight(m_pRgb), data = table + 2 * lines;
    const size_t firstRow = size_t(uint8_t(whole[table])) << 8 | uint8_t(whole[table + 1]);
    Bytes overrun = whole, unfilled = whole;
    std::fill(overrun.begin() + std::streamsize(data), overrun.end(), char(0x7F));
    std::fill(unfilled.begin() + std::streamsize(data), unfilled.begin() + std::streamsize(data + firstRow), char(0x80));
    for (const auto& [name, bytes] : {std::pair<const char*, const Bytes&>{"overrun.psd", overrun},
                                      std::pair<const char*, const Bytes&>{"unfilled.psd", unfilled}}) {
        SCOPED_TRACE(name);
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(FIF_PSD, WriteFile(m_strDir, name, bytes).c_str(), 0, &r);
        EXPECT_EQ(dib, nullptr);
        EXPECT_EQ(r.status, MP_LOAD_DAMAGED) << MP_LoadReportText(r);
        EXPECT_NE(r.message.find("row 0 of channel 0"), std::string::npos) << r.message;
        if (dib) FreeImage_Unload(dib);
    }
}

// The compressed and text variants have no length in their header: their
// decoders notice the end. Cut short, none of them loads as a good picture.
TEST_F(ImageCut, CompressedAndTextFilesCutShortAreNeverGood)
{
    FIBITMAP* grey = FreeImage_ConvertToGreyscale(m_pRgb);
    FIBITMAP* rgbf = FreeImage_ConvertToRGBF(m_pRgb);
    const struct
    {
        const char* name;
        FREE_IMAGE_FORMAT fif;
        FIBITMAP* dib;
        int flags;
    } cases[] = {
        {"rle.tga", FIF_TARGA, m_pRgb, TARGA_SAVE_RLE},
        {"text.ppm", FIF_PPM, m_pRgb, PNM_SAVE_ASCII},
        {"text.pgm", FIF_PGM, grey, PNM_SAVE_ASCII},
        {"float.pfm", FIF_PFM, rgbf, 0},
        {"radiance.hdr", FIF_HDR, rgbf, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes whole = Written(c.fif, c.dib, c.flags, c.name);
        const FREE_IMAGE_FORMAT fif = FreeImage_GetFileType((m_strDir + "/" + c.name).c_str(), 0);
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(fif, (m_strDir + "/" + c.name).c_str(), 0, &r);
        EXPECT_EQ(r.status, MP_LOAD_OK);
        if (dib) FreeImage_Unload(dib);
        // Text files cut at the end of a line: whole numbers, too few of them.
        size_t cut = whole.size() * 2 / 5;
        if (c.fif == FIF_PPM || c.fif == FIF_PGM)
            while (cut > 0 && whole[cut - 1] != '\n') --cut;
        dib = MP_FI_Load(fif, WriteFile(m_strDir, std::string("cut_") + c.name, Head(whole, cut)).c_str(), 0, &r);
        EXPECT_NE(r.status, MP_LOAD_OK);
        EXPECT_GT(r.messageCount, 0);
        if (dib) FreeImage_Unload(dib);
    }
    FreeImage_Unload(grey);
    FreeImage_Unload(rgbf);
}

// The check's verdict on a damaged file, whole and for the header alone,
// and the program's load refusing it as damaged both ways.
void ExpectRefusedBothWays(FREE_IMAGE_FORMAT fif, const std::string& path, MP_ImageLength::EResult expected)
{
    for (const bool headerOnly : {false, true}) {
        SCOPED_TRACE(headerOnly);
        const MP_ImageLength length = MP_CheckImageLength(fif, path.c_str(), 0, headerOnly);
        EXPECT_EQ(length.result, expected) << length.why;
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(fif, path.c_str(), headerOnly ? FIF_LOAD_NOPIXELS : 0, &r);
        EXPECT_EQ(dib, nullptr);
        EXPECT_EQ(r.status, MP_LOAD_DAMAGED) << MP_LoadReportText(r);
        if (dib) FreeImage_Unload(dib);
    }
}

// An attribute the file leaves out keeps OpenEXR's default (ZIP, 16 lines a
// chunk), and the table of chunk offsets it then reads, also for the header
// alone, must be in the file: a 573-byte file of 100,663,301 lines without
// its compression made OpenEXR read an 800 MB table for seconds.
TEST_F(ImageCut, AnExrWithoutItsCompressionIsJudgedByOpenExrsDefault)
{
    std::ifstream in(testutil::SourceDir() + "/tests/engine/imaging/data/fields/scan.exr", std::ios::binary);
    Bytes exr{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(exr.size(), 573u);
    ASSERT_EQ(std::string(exr.data() + 83, 12), std::string("compression\0", 12));
    exr[93] = 'm';                                         // "compressiom": an attribute OpenEXR does not know
    const char ymin[4] = {0, 0, 0, char(0xFA)};             // data window from line -100,663,296
    std::memcpy(exr.data() + 137, ymin, sizeof ymin);
    const std::string path = WriteFile(m_strDir, "no_compression.exr", exr);
    ExpectRefusedBothWays(FIF_EXR, path, MP_ImageLength::eHeaderCut);
}

// Formats FreeImage decodes whole even for their header: the size the
// header declares is judged before the decode, not after it (a 2 KB PICT of
// 65535 x 65535 took 36 s and 16.8 GB before it was refused; an RLE SGI of
// 2 MB declares as much). The GIF and IFF decoders allocate the picture
// before they read a pixel as well: a GIF frame may hold 2731 pixels a byte
// of its data (1.6 MB for 65535 x 65535), and an IFF's bitmap header is
// allocated at once, whether a body follows it or not (40 bytes), also when
// a smaller header follows it (a 40-byte one of 16000 x 16000 took 750 MB).
TEST_F(ImageCut, APictureDecodedWholeIsJudgedByItsDeclaredSizeBeforeTheDecode)
{
    const MachineMemory machine(8 * kGB);
    std::ifstream in(testutil::SourceDir() + "/tests/hostile/regressions/image/pict-65535-square-in-2-kb.pct",
                     std::ios::binary);
    const Bytes pict{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(pict.size(), 2023u);
    // SGI, RLE, one byte a sample, 65535 x 65535 x 4, every row's run at
    // the tables' end: a run of 0 (the row's end).
    Bytes sgi(512 + 2 * 65535 * 4 * 4 + 1, 0);
    const auto be = [&](size_t at, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) sgi[at + size_t(i)] = char(uint8_t(v >> (8 * (n - 1 - i))));
    };
    be(0, 474, 2);
    sgi[2] = 1;
    sgi[3] = 1;
    be(4, 3, 2);
    be(6, 65535, 2);
    be(8, 65535, 2);
    be(10, 4, 2);
    be(16, 255, 4);
    for (size_t i = 0; i < 65535 * 4; ++i) {
        be(512 + 4 * i, uint32_t(sgi.size() - 1), 4);
        be(512 + 65535 * 4 * 4 + 4 * i, 1, 4);
    }
    // GIF: a frame of 65535 x 65535 behind a global colour table of two
    // entries, LZW data of 2731 pixels a byte in sub-blocks of 255 bytes.
    Bytes gif = {'G', 'I', 'F', '8', '9', 'a', char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0x80), 0, 0,
                 0, 0, 0, char(0xFF), char(0xFF), char(0xFF), ',', 0, 0, 0, 0, char(0xFF), char(0xFF), char(0xFF),
                 char(0xFF), 0, 8};
    for (size_t block = 0; block < 6168; ++block) {
        gif.push_back(char(0xFF));
        for (int i = 0; i < 255; ++i) gif.push_back(char(0x55));
    }
    gif.push_back(0);
    gif.push_back(';');
    // IFF: bitmap headers of 24 planes, the first of 65535 x 65535, the
    // second of one pixel with its body; once without the second and body.
    const auto chunk = [](const char* name, const Bytes& body) {
        Bytes c(name, name + 4);
        c.resize(8);
        c[4] = char(body.size() >> 24), c[5] = char(body.size() >> 16), c[6] = char(body.size() >> 8);
        c[7] = char(body.size());
        c.insert(c.end(), body.begin(), body.end());
        return c;
    };
    const auto bmhd = [&](unsigned side) {
        Bytes h(20, 0);
        h[0] = char(side >> 8), h[1] = char(side), h[2] = char(side >> 8), h[3] = char(side);
        h[8] = 24;
        return chunk("BMHD", h);
    };
    const auto form = [&](std::initializer_list<Bytes> chunks) {
        Bytes body = {'I', 'L', 'B', 'M'};
        for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
        return chunk("FORM", body);
    };
    const Bytes iffHeaderOnly = form({bmhd(65535)});
    const Bytes iffTwoHeaders = form({bmhd(65535), bmhd(1), chunk("BODY", Bytes(2 * 24, 0))});
    const std::pair<FREE_IMAGE_FORMAT, std::string> files[] = {
        {FIF_PICT, WriteFile(m_strDir, "square.pct", pict)},
        {FIF_SGI, WriteFile(m_strDir, "square.sgi", sgi)},
        {FIF_GIF, WriteFile(m_strDir, "square.gif", gif)},
        {FIF_IFF, WriteFile(m_strDir, "square_header_only.iff", iffHeaderOnly)},
        {FIF_IFF, WriteFile(m_strDir, "square_then_one_pixel.iff", iffTwoHeaders)}};
    for (const auto& [fif, path] : files) {
        for (const int flags : {0, FIF_LOAD_NOPIXELS}) {
            SCOPED_TRACE(path + " " + std::to_string(flags));
            ResetPeakMemory();
            const uint64_t before = PeakMemory();
            MP_LoadReport r;
            FIBITMAP* dib = MP_FI_Load(fif, path.c_str(), flags, &r);
            const uint64_t after = PeakMemory();
            EXPECT_EQ(dib, nullptr);
            EXPECT_EQ(r.status, MP_LOAD_TOO_LARGE) << MP_LoadReportText(r);
            EXPECT_EQ(r.width, 65535u);
            EXPECT_EQ(r.height, 65535u);
            if (before > 0) { EXPECT_LT(after - before, uint64_t(64) << 20); }
            if (dib) FreeImage_Unload(dib);
        }
    }
}

// A PSD whose last image resource's header (its name and size) runs past
// the file: the reader went on with the size its buffer held and read a
// thumbnail of that size (the fuzzer's find, 180 bytes).
TEST_F(ImageCut, APsdResourceHeaderPastTheFileIsRefused)
{
    const std::string path =
        testutil::SourceDir() + "/tests/hostile/regressions/image/psd-thumbnail-resource-header-past-the-file.psd";
    ExpectRefusedBothWays(FIF_PSD, path, MP_ImageLength::eWrong);
}

// An XPM colour the reader does not know is quoted with its line into a
// message of 256 bytes on its stack: a longer line overran it (the
// fuzzer's find, a 48 x 40 file from ImageMagick with one colour garbled).
TEST_F(ImageCut, AnXpmColourLineLongerThanTheReadersMessageIsRefused)
{
    const std::string path =
        testutil::SourceDir() + "/tests/hostile/regressions/image/xpm-colour-name-longer-than-the-message.xpm";
    ExpectRefusedBothWays(FIF_XPM, path, MP_ImageLength::eWrong);
    EXPECT_NE(MP_CheckImageLength(FIF_XPM, path.c_str(), 0).why.find("longer than the reader's message"),
              std::string::npos);
}

}  // namespace imagecut_test
