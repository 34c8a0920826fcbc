// Valid files whose layout FreeImage's decoder refuses or misreads load
// through a view of them in a form it takes (or are put right afterwards),
// with the pixels of their source picture; the same files with their fields
// made hostile are refused or load, never read past the file, and a huge
// picture is refused before decoding.
//
// The fixtures in data/ come from a 53 x 40 cut of a photo (garden.png;
// garden_alpha.png adds an alpha ramp), written by ImageMagick 6 and netpbm:
//   v5.bmp, v5_alpha.bmp       convert garden[_alpha].png X.bmp (124-byte header)
//   v5_565.bmp                 convert garden.png -define bmp:subtype=RGB565 v5_565.bmp
//   rle8.bmp, rle8.png         convert garden.png -colors 200 -compress RLE
//                              -write BMP3:rle8.bmp png24:rle8.png
//   v5_rle8.bmp                the same without BMP3: (124-byte header, RLE8)
//   pal256.ras, pal256.png     convert garden.png -colors 256 -type Palette
//                              -write pal256.ras png24:pal256.png (a map of 768 bytes)
//   trailing.webp, .jp2        lossless WebP and JPEG 2000 with 16 bytes "Z" behind
//   grey_alpha.jng             convert garden.png -colorspace Gray -alpha on
//                              -compress JPEG JNG:grey_alpha.jng (a bKGD of 2
//                              bytes, alpha in JDAA, which FreeImage leaves out)
//   grey_ramp.jng              convert garden_alpha.png -colorspace Gray JNG:
//                              (a bKGD of 2 bytes, alpha in IDAT)
//   grey_jng.mng               convert garden_alpha.png -colorspace Gray
//                              -compress JPEG MNG: (a grey JNG inside)
//   grey_jng.png, grey_ramp_jng.png   their JDAT decoded by djpeg -dct fast
//                              (FreeImage's JPEG reader does so by default),
//                              with garden_alpha.png's alpha for the ramp
//   grey_bkgd.png              convert garden.png -colorspace Gray -background
//                              gray40 -define png:bKGD -strip png:
//   rgba_odd.ras               convert garden_alpha.png SUN: (rows of 32 bits,
//                              an odd width, no pad bytes)
//   dxt1.dds, dxt5.dds         convert garden_alpha.png -define
//                              dds:compression=dxt1 (dxt5) -define dds:mipmaps=0
//                              (a width of 53, not of whole blocks), and their
//                              pixels as ImageMagick reads them: dxt1.png, dxt5.png
//   mono.ras, mono_ras.png     pnmtorast of garden.png thresholded to a PBM
//                              (1 bit, no colour map, RLE), and what rasttopnm
//                              reads of it
//   plain.pbm, plain_pbm.png   pnmtoplainpnm of that PBM (digits without white
//                              space between them), and the PBM
//   mask.iff                   ppmtoilbm -maskfile of garden.png in 32 colours
//                              (a mask plane behind the bitplanes of each row)
//   ham6.iff, ham8.iff         ppmtoilbm -ham6 (-ham8) of garden.png
//   planes.pcx                 ppmtopcx of garden.png in 16 colours (four bit
//                              planes, an odd width)
//   X_iff.png, planes_pcx.png  the pictures as ilbmtoppm and pcxtoppm read them
//   grey_alpha.jp2, .j2k       convert garden_alpha.png -colorspace Gray JP2:
//                              (J2K:), two components
//   grey16.png, grey16.sgi     convert garden.png -colorspace Gray -depth 16
//                              -evaluate multiply 1.003 png: (16 bits a sample),
//                              and that PNG written as SGI: (verbatim)
//   grey_alpha.tga, la_tga.png Pillow: garden_alpha.png as LA saved as TGA (16
//                              bits a pixel) and PNG; grey_alpha_rle.tga with
//                              compression="tga_rle"
//   packed.pcx, packed_pcx.png ppmtopcx -packed of garden.png in 16 colours (one
//                              plane of 4 bits), and what pcxtoppm reads of it
//   indexed.psd, indexed_psd.png  convert garden.png -colors 200 -type Palette
//                              PSD: (no count of its colours), and what Pillow
//                              reads of it
//   named.xpm                  convert garden.png -colors 6 with patches of
//                              LightGray, DarkSlateGray and Navy drawn in,
//                              +dither -colors 9 (their names in its table)
// and rearranged from those: v4.bmp (the first 108 bytes of the v5 header),
// v5_alpha_topdown.bmp (rows top first, negative height), v5_rgba_order.bmp
// (bytes R, G, B, A and masks that say so), grey_png.mng (grey_bkgd.png's
// chunks behind an MNG signature and header), odd_resource.psd (convert
// garden.png -compress RLE PSD: with a last image resource 4000 of 3 bytes
// behind, its pad byte left out), grey16_rle.sgi (grey16.sgi's rows in the
// format's RLE, which no encoder here writes at 16 bits; ImageMagick and
// Pillow read it as grey16.sgi).
// write_forms.py writes those of forms no encoder here writes (BMP bit
// fields behind a 40-byte header and OS/2 2.x headers, PCX planes_raw.pcx,
// JPEG jpeg_extraneous.jpg and jpeg_icc_late.jpg) and their decodes; its
// text says how. Beside them:
//   raw8.pcx, raw8_pcx.png     gm convert garden.png -colors 16 PCX: (8 bits,
//                              uncompressed lines), and what ImageMagick (and
//                              Pillow) read of it
//   gama_rgb.png, gama_pal.png, gama_pal_trns.png, gama_grey.png
//                              pnmtopng -gamma 1.0 (0.6 for grey) of garden.png,
//                              of it in 16 colours (a palette; with -transparent
//                              its most frequent colour) and of its grey;
//                              gama_X_png.png what Pillow reads of them
//   gama_grey16.png, gama_rgba16.png  convert grey16.png (garden_alpha.png
//                              -depth 16) -set gamma 1.0 (0.8) png:, and what
//                              pngtopam -alphapam reads of the second
//   blocks.pcd.gz, blocks_pcd.png  convert of four blocks of colour (768 x 512)
//                              PCD:, gzip -9n, and what ImageMagick reads of it
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/imaging/mp_imagefile.h"
#include "tests/common/test_util.h"
#include "tests/engine/imaging/formatfiles.h"

namespace imagerewrite_test {

namespace {

using formatfiles::Bytes;

std::string Fixture(const std::string& name) { return testutil::SourceDir() + "/tests/engine/imaging/data/" + name; }

using formatfiles::ReadAll;
using formatfiles::WriteFile;

// The largest difference of a channel (B, G, R, A) between two pictures of
// the same size, both taken as 32 bits, or of a sample of 16 bits between
// two of the same type of 16 bits; -1 if their sizes or types differ.
int LargestDifference(FIBITMAP* a, FIBITMAP* b)
{
    const unsigned w = FreeImage_GetWidth(a), h = FreeImage_GetHeight(a);
    if (w != FreeImage_GetWidth(b) || h != FreeImage_GetHeight(b)) return -1;
    if (FreeImage_GetImageType(a) != FIT_BITMAP || FreeImage_GetImageType(b) != FIT_BITMAP) {
        if (FreeImage_GetImageType(a) != FreeImage_GetImageType(b)) return -1;
        int largest = 0;
        for (unsigned y = 0; y < h; ++y) {
            const auto* p = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(a, int(y)));
            const auto* q = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(b, int(y)));
            for (unsigned i = 0; i < w * FreeImage_GetBPP(a) / 16; ++i)
                largest = std::max(largest, std::abs(int(p[i]) - int(q[i])));
        }
        return largest;
    }
    FIBITMAP* a32 = FreeImage_ConvertTo32Bits(a);
    FIBITMAP* b32 = FreeImage_ConvertTo32Bits(b);
    int largest = 0;
    for (unsigned y = 0; y < h; ++y) {
        const BYTE* p = FreeImage_GetScanLine(a32, int(y));
        const BYTE* q = FreeImage_GetScanLine(b32, int(y));
        for (unsigned i = 0; i < w * 4; ++i) largest = std::max(largest, std::abs(int(p[i]) - int(q[i])));
    }
    FreeImage_Unload(a32);
    FreeImage_Unload(b32);
    return largest;
}

// A PNG chunk of no bytes: its length, name and CRC.
Bytes EmptyChunk(const char* name)
{
    Bytes chunk(8, 0);
    std::memcpy(&chunk[4], name, 4);
    const DWORD crc = FreeImage_ZLibCRC32(0, reinterpret_cast<BYTE*>(&chunk[4]), 4);
    for (int shift = 24; shift >= 0; shift -= 8) chunk.push_back(char(crc >> shift));
    return chunk;
}

struct SCase
{
    const char* file;
    FREE_IMAGE_FORMAT fif;
    const char* source;  // lossless picture of the same pixels
    unsigned bpp;        // as the loader gives it
    // Readers widen 5 and 6 bits a colour to 8 apart by one, interpolate
    // DXT5's alpha apart by one, and widen the 4 and 6 bits that modify a
    // hold-and-modify pixel to 8 apart by up to 15 and 3 (ilbmtoppm shifts
    // them, the loader spans 0 to 255).
    int tolerance;
};

const SCase kCases[] = {
    {"v5.bmp", FIF_BMP, "garden.png", 24, 0},
    {"v4.bmp", FIF_BMP, "garden.png", 24, 0},
    {"v5_alpha.bmp", FIF_BMP, "garden_alpha.png", 32, 0},
    {"v5_alpha_topdown.bmp", FIF_BMP, "garden_alpha.png", 32, 0},
    {"v5_rgba_order.bmp", FIF_BMP, "garden_alpha.png", 32, 0},
    {"v5_565.bmp", FIF_BMP, "v5_565.png", 16, 1},
    {"rle8.bmp", FIF_BMP, "rle8.png", 8, 0},
    {"v5_rle8.bmp", FIF_BMP, "rle8.png", 8, 0},
    {"pal256.ras", FIF_RAS, "pal256.png", 8, 0},
    {"trailing.webp", FIF_WEBP, "garden.png", 24, 0},
    {"trailing.jp2", FIF_JP2, "garden.png", 24, 0},
    {"grey_alpha.jng", FIF_JNG, "grey_jng.png", 8, 0},
    {"grey_ramp.jng", FIF_JNG, "grey_ramp_jng.png", 32, 0},
    {"grey_jng.mng", FIF_MNG, "grey_jng.png", 8, 0},
    {"grey_png.mng", FIF_MNG, "grey_bkgd.png", 8, 0},
    {"odd_resource.psd", FIF_PSD, "garden.png", 24, 0},
    {"rgba_odd.ras", FIF_RAS, "garden_alpha.png", 32, 0},
    {"mono.ras", FIF_RAS, "mono_ras.png", 1, 0},
    {"dxt1.dds", FIF_DDS, "dxt1.png", 32, 0},
    {"dxt5.dds", FIF_DDS, "dxt5.png", 32, 1},
    {"plain.pbm", FIF_PBM, "plain_pbm.png", 1, 0},
    {"mask.iff", FIF_IFF, "mask_iff.png", 8, 0},
    {"ham6.iff", FIF_IFF, "ham6_iff.png", 24, 15},
    {"ham8.iff", FIF_IFF, "ham8_iff.png", 24, 3},
    {"planes.pcx", FIF_PCX, "planes_pcx.png", 4, 0},
    {"grey_alpha.jp2", FIF_JP2, "grey_bkgd.png", 8, 0},
    {"grey_alpha.j2k", FIF_J2K, "grey_bkgd.png", 8, 0},
    {"grey16.sgi", FIF_SGI, "grey16.png", 16, 0},
    {"grey16_rle.sgi", FIF_SGI, "grey16.png", 16, 0},
    {"grey_alpha.tga", FIF_TARGA, "la_tga.png", 32, 0},
    {"grey_alpha_rle.tga", FIF_TARGA, "la_tga.png", 32, 0},
    {"packed.pcx", FIF_PCX, "packed_pcx.png", 4, 0},
    {"indexed.psd", FIF_PSD, "indexed_psd.png", 8, 0},
    {"bf_top32.bmp", FIF_BMP, "garden.png", 32, 0},
    {"bf_bgrx.bmp", FIF_BMP, "garden.png", 32, 0},
    {"bf_231.bmp", FIF_BMP, "bf_231_bmp.png", 32, 0},
    {"bf_111110.bmp", FIF_BMP, "bf_111110_bmp.png", 48, 0},
    {"abf_4444.bmp", FIF_BMP, "abf_4444_bmp.png", 32, 0},
    {"abf_1010102.bmp", FIF_BMP, "abf_1010102_bmp.png", 64, 0},
    {"os2_pal8.bmp", FIF_BMP, "os2_pal8_bmp.png", 8, 0},
    {"os2_pal8_16.bmp", FIF_BMP, "os2_pal8_bmp.png", 8, 0},
    {"os2_rle8.bmp", FIF_BMP, "rle8.png", 8, 0},
    {"raw8.pcx", FIF_PCX, "raw8_pcx.png", 8, 0},
    {"planes_raw.pcx", FIF_PCX, "planes_pcx.png", 4, 0},
    {"gama_rgb.png", FIF_PNG, "garden.png", 24, 0},
    {"gama_grey.png", FIF_PNG, "gama_grey_png.png", 8, 0},
    {"gama_pal.png", FIF_PNG, "gama_pal_png.png", 4, 0},
    {"gama_pal_trns.png", FIF_PNG, "gama_pal_trns_png.png", 8, 0},
    {"gama_grey16.png", FIF_PNG, "grey16.png", 16, 0},
    {"gama_rgba16.png", FIF_PNG, "gama_rgba16_png.png", 64, 0},
    {"jpeg_extraneous.jpg", FIF_JPEG, "garden_jpg.png", 24, 0},
    {"jpeg_icc_late.jpg", FIF_JPEG, "garden_jpg.png", 24, 0},
};

class ImageRewrite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_strDir = testutil::MakeTempDir("imagerewrite");
        MP_ImageLoadSetMemory(uint64_t(8) << 30);
    }
    void TearDown() override { MP_ImageLoadSetMemory(0); }

    std::string m_strDir;
};

}  // namespace

// Each file loads as a whole picture, with the pixels (and alpha) of its
// source, within the tolerance of its case; the header-only load gives the
// same size.
TEST_F(ImageRewrite, ValidFilesTheDecoderRefusesLoadWithTheirSourcePixels)
{
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.file);
        const std::string path = Fixture(c.file);
        // As the loader threads tell the format: by content, else by name
        // (FreeImage knows a PCX of 4-bit planes by neither).
        FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(path.c_str(), 0);
        if (fif == FIF_UNKNOWN) fif = FreeImage_GetFIFFromFilename(path.c_str());
        ASSERT_EQ(fif, c.fif);
        FIBITMAP* source = FreeImage_Load(FIF_PNG, Fixture(c.source).c_str(), 0);
        ASSERT_NE(source, nullptr);
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(c.fif, path.c_str(), 0, &r);
        EXPECT_EQ(r.status, MP_LOAD_OK) << MP_LoadReportText(r);
        if (dib) {
            EXPECT_EQ(FreeImage_GetBPP(dib), c.bpp);
            const int difference = LargestDifference(dib, source);
            EXPECT_GE(difference, 0) << FreeImage_GetWidth(dib) << " x " << FreeImage_GetHeight(dib);
            EXPECT_LE(difference, c.tolerance);
            FreeImage_Unload(dib);
        }
        FreeImage_Unload(source);

        FIBITMAP* head = MP_FI_Load(c.fif, path.c_str(), FIF_LOAD_NOPIXELS, &r);
        EXPECT_NE(head, nullptr) << MP_LoadReportText(r);
        if (head) {
            EXPECT_EQ(FreeImage_GetWidth(head), 53u);
            EXPECT_EQ(FreeImage_GetHeight(head), 40u);
            FreeImage_Unload(head);
        }
    }
}

// Every 32-bit field of the first 72 bytes of each file (headers, masks,
// the boxes and chunks up to the picture's) set to values that point
// anywhere: each load ends, without reading past the file (the sanitizers
// watch) and without a picture beyond the memory budget. Cut short, none is
// taken for a whole picture.
TEST_F(ImageRewrite, HostileFieldsAndCutFilesAreRefusedOrLoadNeverReadingPastTheFile)
{
    const uint32_t values[] = {0, 7, 0x7FFFFFFF, 0xFFFFFFFF};
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.file);
        const Bytes whole = ReadAll(Fixture(c.file));
        const std::string path = m_strDir + "/" + c.file;
        for (size_t at = 0; at + 4 <= std::min<size_t>(whole.size(), 72); at += 2) {
            for (const uint32_t v : values) {
                Bytes b = whole;
                std::memcpy(&b[at], &v, 4);
                MP_LoadReport r;
                FIBITMAP* dib = MP_FI_Load(c.fif, WriteFile(path, b).c_str(), 0, &r);
                if (dib) {
                    EXPECT_LE(uint64_t(FreeImage_GetWidth(dib)) * FreeImage_GetHeight(dib), uint64_t(1) << 28);
                    FreeImage_Unload(dib);
                }
            }
        }
        for (const size_t cut : {size_t(20), whole.size() / 3, whole.size() * 2 / 3}) {
            SCOPED_TRACE(cut);
            const Bytes cutBytes(whole.begin(), whole.begin() + std::ptrdiff_t(cut));
            MP_LoadReport r;
            FIBITMAP* dib = MP_FI_Load(c.fif, WriteFile(path, cutBytes).c_str(), 0, &r);
            EXPECT_NE(r.status, MP_LOAD_OK) << "a cut file taken for whole";
            if (dib) FreeImage_Unload(dib);
        }
    }
}

// An MNG's own pHYs and bKGD may be empty, to cancel an earlier one; the
// reader would copy their 8 and 6 bytes from the chunk before. Each put
// empty behind the movie header of grey_png.mng, the file loads with its
// picture, whole and header-only. A JNG's empty bKGD is no such form.
TEST_F(ImageRewrite, EmptyChunksOfAnMngLoad)
{
    const Bytes mng = ReadAll(Fixture("grey_png.mng"));
    FIBITMAP* source = FreeImage_Load(FIF_PNG, Fixture("grey_bkgd.png").c_str(), 0);
    ASSERT_NE(source, nullptr);
    // Behind the signature and the 28-byte movie header.
    const size_t at = 8 + 12 + 28;
    ASSERT_GT(mng.size(), at);
    for (const char* name : {"pHYs", "bKGD"}) {
        SCOPED_TRACE(name);
        const Bytes chunk = EmptyChunk(name);
        Bytes b = mng;
        b.insert(b.begin() + std::ptrdiff_t(at), chunk.begin(), chunk.end());
        const std::string path = WriteFile(m_strDir + "/empty_" + name + ".mng", b);
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(FIF_MNG, path.c_str(), 0, &r);
        EXPECT_EQ(r.status, MP_LOAD_OK) << MP_LoadReportText(r);
        if (dib) {
            EXPECT_EQ(LargestDifference(dib, source), 0);
            FreeImage_Unload(dib);
        }
        FIBITMAP* head = MP_FI_Load(FIF_MNG, path.c_str(), FIF_LOAD_NOPIXELS, &r);
        EXPECT_NE(head, nullptr) << MP_LoadReportText(r);
        if (head) FreeImage_Unload(head);
    }
    // The same chunk behind a JNG's header.
    Bytes jng = ReadAll(Fixture("grey_alpha.jng"));
    const size_t bkgd = 8 + 12 + 16;
    ASSERT_GT(jng.size(), bkgd + 14);
    ASSERT_EQ(std::string(&jng[bkgd + 4], 4), "bKGD");
    jng.erase(jng.begin() + std::ptrdiff_t(bkgd), jng.begin() + std::ptrdiff_t(bkgd + 14));
    const Bytes empty = EmptyChunk("bKGD");
    jng.insert(jng.begin() + std::ptrdiff_t(bkgd), empty.begin(), empty.end());
    MP_LoadReport r;
    FIBITMAP* dib = MP_FI_Load(FIF_JNG, WriteFile(m_strDir + "/empty_bkgd.jng", jng).c_str(), 0, &r);
    EXPECT_EQ(dib, nullptr);
    EXPECT_EQ(r.status, MP_LOAD_DAMAGED) << MP_LoadReportText(r);
    if (dib) FreeImage_Unload(dib);
    FreeImage_Unload(source);
}

// The SGI rows of 16 bits (read here) and of 8 bits (walked here before
// FreeImage reads them, which takes a damaged offset table's rows from
// wherever it points: the header, the tables) name the row that cannot be
// read: one whose run gives more samples than the row holds, one that ends
// first, one that starts in the header, one whose data lies past the end of
// the file. A cut file is refused by the length check (the RLE tables) or
// the reader.
TEST_F(ImageRewrite, DamagedRowsOfAnRleSgiAreRefusedByRow)
{
    struct SFile
    {
        const char* name;
        unsigned sampleBytes, width;
    };
    for (const SFile& file : {SFile{"grey16_rle.sgi", 2, 53}, SFile{"fields/rle.sgi", 1, 7}}) {
        SCOPED_TRACE(file.name);
        const Bytes whole = ReadAll(Fixture(file.name));
        const auto be32 = [&](size_t at) {
            return uint32_t(uint8_t(whole[at])) << 24 | uint32_t(uint8_t(whole[at + 1])) << 16 |
                   uint32_t(uint8_t(whole[at + 2])) << 8 | uint8_t(whole[at + 3]);
        };
        // The first row's offset, in the table behind the 512-byte header.
        const size_t first = be32(512);
        ASSERT_LT(first + 2, whole.size());
        const std::string row = "SGI: row 0 of channel 0 ", width = std::to_string(file.width);
        struct SDamage
        {
            const char* name;
            size_t at;
            uint32_t value;
            unsigned bytes;
            std::string cause;
        };
        const SDamage cases[] = {
            {"run_past_the_row", first, 0x7F, file.sampleBytes, row + "gives more than its " + width + " samples"},
            {"row_ends_first", first, 0x00, file.sampleBytes, row + "gives 0 of its " + width + " samples"},
            {"row_in_the_header", 512, 8, 4, row + "gives "},
            {"row_past_the_file", 512, 0x7FFFFFF0, 4, row + "runs past the end of the file"},
        };
        for (const SDamage& c : cases) {
            SCOPED_TRACE(c.name);
            Bytes b = whole;
            for (unsigned i = 0; i < c.bytes; ++i) b[c.at + i] = char(uint8_t(c.value >> (8 * (c.bytes - 1 - i))));
            MP_LoadReport r;
            FIBITMAP* dib = MP_FI_Load(FIF_SGI, WriteFile(m_strDir + "/" + c.name + ".sgi", b).c_str(), 0, &r);
            EXPECT_EQ(dib, nullptr);
            EXPECT_NE(r.status, MP_LOAD_OK);
            EXPECT_NE(MP_LoadReportText(r).find(c.cause), std::string::npos) << MP_LoadReportText(r);
            if (dib) FreeImage_Unload(dib);
        }
    }
}

// The bit fields read here (of more than 8 bits a channel) and those the
// decoder gets as 32-bit rows, their rows stored top first (a negative
// height): the pictures of their decodes as bottom first.
TEST_F(ImageRewrite, TopDownBitFieldRowsLoadAsBottomUpOnes)
{
    for (const char* name : {"bf_111110.bmp", "abf_1010102.bmp", "bf_231.bmp"}) {
        SCOPED_TRACE(name);
        std::string reference = name;
        reference.replace(reference.size() - 4, 4, "_bmp.png");
        const Bytes b = ReadAll(Fixture(name));
        uint32_t offset = 0;
        int32_t width = 0, height = 0;
        uint16_t bpp = 0;
        std::memcpy(&offset, &b[10], 4);
        std::memcpy(&width, &b[18], 4);
        std::memcpy(&height, &b[22], 4);
        std::memcpy(&bpp, &b[28], 2);
        const size_t pitch = (size_t(width) * bpp + 31) / 32 * 4;
        ASSERT_EQ(b.size(), offset + pitch * size_t(height));
        Bytes flipped(b.begin(), b.begin() + offset);
        for (int32_t y = height - 1; y >= 0; --y)
            flipped.insert(flipped.end(), b.begin() + std::ptrdiff_t(offset + pitch * size_t(y)),
                           b.begin() + std::ptrdiff_t(offset + pitch * size_t(y + 1)));
        const int32_t negative = -height;
        std::memcpy(&flipped[22], &negative, 4);
        MP_LoadReport r;
        FIBITMAP* bottomUp = FreeImage_Load(FIF_PNG, Fixture(reference).c_str(), 0);
        ASSERT_NE(bottomUp, nullptr);
        FIBITMAP* topDown = MP_FI_Load(FIF_BMP, WriteFile(m_strDir + "/topdown.bmp", flipped).c_str(), 0, &r);
        ASSERT_NE(topDown, nullptr) << MP_LoadReportText(r);
        EXPECT_EQ(r.status, MP_LOAD_OK) << MP_LoadReportText(r);
        EXPECT_EQ(LargestDifference(topDown, bottomUp), 0);
        FreeImage_Unload(topDown);
        FreeImage_Unload(bottomUp);
    }
}

// Fields of the BMP and PCX fixtures set to what the loader cannot read:
// each is refused naming it (bit-field masks that are no run of bits or
// share bits, OS/2 2.x's own compressions, PCX lines of fewer bytes than
// the width, which FreeImage would read as a picture with black or
// borrowed pixels).
TEST_F(ImageRewrite, FieldsTheLoaderCannotReadAreRefusedNamingThem)
{
    struct SCase
    {
        const char* file;
        FREE_IMAGE_FORMAT fif;
        size_t at;
        uint32_t value;
        unsigned bytes;  // little-endian
        const char* cause;
    };
    const SCase cases[] = {
        {"bf_231.bmp", FIF_BMP, 54, 0x0101, 4, "BMP: a bit-field mask of bits apart"},
        {"bf_231.bmp", FIF_BMP, 58, 0x0030, 4, "BMP: bit-field masks that share bits"},
        {"abf_4444.bmp", FIF_BMP, 66, 0xFFFF0000u, 4, "BMP: a bit-field mask wider than its 16-bit pixel"},
        {"os2_pal8.bmp", FIF_BMP, 30, 3, 4, "BMP: OS/2 Huffman 1D compression, which is not read"},
        {"os2_pal8.bmp", FIF_BMP, 30, 4, 4, "BMP: OS/2 RLE24 compression, which is not read"},
        {"raw8.pcx", FIF_PCX, 66, 52, 2, "PCX: lines of 52 bytes a plane hold no 53 pixels"},
        {"planes.pcx", FIF_PCX, 66, 6, 2, "PCX: lines of 6 bytes a plane hold no 53 pixels"},
        {"fields/grey8.pcx", FIF_PCX, 66, 1, 2, "PCX: lines of 1 bytes a plane hold no"},
    };
    int n = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.cause);
        Bytes b = ReadAll(Fixture(c.file));
        ASSERT_GE(b.size(), c.at + c.bytes);
        for (unsigned i = 0; i < c.bytes; ++i) b[c.at + i] = char(uint8_t(c.value >> (8 * i)));
        const char* ending = std::strrchr(c.file, '.');
        const std::string path = WriteFile(m_strDir + "/refused" + std::to_string(n++) + ending, b);
        for (const int flags : {0, FIF_LOAD_NOPIXELS}) {
            MP_LoadReport r;
            FIBITMAP* dib = MP_FI_Load(c.fif, path.c_str(), flags, &r);
            EXPECT_EQ(dib, nullptr) << flags;
            EXPECT_NE(r.status, MP_LOAD_OK) << flags;
            EXPECT_NE(MP_LoadReportText(r).find(c.cause), std::string::npos) << flags << ": " << MP_LoadReportText(r);
            if (dib) FreeImage_Unload(dib);
        }
    }
}

// libjpeg's warnings about bytes the picture does without are no damage,
// whole and header-only; one that costs data still is, with FreeImage's
// message, though a harmless one comes first (FreeImage hands on the
// first only): the file cut short, a marker in the middle of the scan. A
// late ICC marker is passed over before the decode (the metadata mend), so
// the cut file behind it names its own damage.
TEST_F(ImageRewrite, JpegWarningsAreDamageOnlyWhereTheyCostPictureData)
{
    for (const char* name : {"jpeg_extraneous.jpg", "jpeg_icc_late.jpg"}) {
        SCOPED_TRACE(name);
        for (const int flags : {0, FIF_LOAD_NOPIXELS}) {
            MP_LoadReport r;
            FIBITMAP* dib = MP_FI_Load(FIF_JPEG, Fixture(name).c_str(), flags, &r);
            EXPECT_NE(dib, nullptr);
            EXPECT_EQ(r.status, MP_LOAD_OK) << flags << ": " << MP_LoadReportText(r);
            if (dib) FreeImage_Unload(dib);
        }
    }
    const Bytes extraneous = ReadAll(Fixture("jpeg_extraneous.jpg")), late = ReadAll(Fixture("jpeg_icc_late.jpg"));
    const std::string scan = "\xFF\xDA";
    const size_t sos = std::string(extraneous.begin(), extraneous.end()).rfind(scan);
    ASSERT_NE(sos, std::string::npos);
    Bytes marker = extraneous;
    const char eoi[2] = {char(0xFF), char(0xD9)};
    marker.insert(marker.begin() + std::ptrdiff_t(sos + 300), eoi, eoi + 2);
    const struct
    {
        const char* name;
        Bytes bytes;
        const char* message;
    } damaged[] = {
        {"extraneous_cut.jpg", Bytes(extraneous.begin(), extraneous.begin() + std::ptrdiff_t(extraneous.size() * 2 / 3)),
         "JPEG: Corrupt JPEG data: 3 extraneous bytes before marker 0xc4"},
        {"extraneous_marker.jpg", marker, "JPEG: Corrupt JPEG data: 3 extraneous bytes before marker 0xc4"},
        {"icc_cut.jpg", Bytes(late.begin(), late.begin() + std::ptrdiff_t(late.size() * 2 / 3)),
         "JPEG: Premature end of JPEG file"},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.name);
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(FIF_JPEG, WriteFile(m_strDir + "/" + c.name, c.bytes).c_str(), 0, &r);
        EXPECT_NE(dib, nullptr);
        EXPECT_EQ(r.status, MP_LOAD_DAMAGED) << MP_LoadReportText(r);
        EXPECT_EQ(r.message, c.message);
        if (dib) FreeImage_Unload(dib);
    }
}

// A Photo CD's picture the right way up, as ImageMagick reads it, and
// turned a quarter where its image pack says so (1: counter-clockwise, 3:
// clockwise; 2, half a turn, ImageMagick leaves too), whole and
// header-only. The two decoders turn YCC into RGB their own ways: each
// block's colour is told by the block of the reference it is nearest to.
TEST_F(ImageRewrite, PhotoCdPicturesLoadTheWayUpImageMagickReadsThem)
{
    const Bytes packed = ReadAll(Fixture("blocks.pcd.gz"));
    Bytes pcd(0x30000 + 768 * 512 * 3 / 2 + 0x100000);
    const DWORD n = FreeImage_ZLibGUnzip(reinterpret_cast<BYTE*>(pcd.data()), DWORD(pcd.size()),
                                         reinterpret_cast<BYTE*>(const_cast<char*>(packed.data())), DWORD(packed.size()));
    ASSERT_GT(n, 0x30000u + 768 * 512 * 3 / 2);
    pcd.resize(n);
    FIBITMAP* reference = FreeImage_Load(FIF_PNG, Fixture("blocks_pcd.png").c_str(), 0);
    ASSERT_NE(reference, nullptr);
    // The colours of the blocks' middles: top left, top right, bottom left,
    // bottom right (in FreeImage's rows, bottom first).
    const auto corners = [](FIBITMAP* dib) {
        const unsigned w = FreeImage_GetWidth(dib), h = FreeImage_GetHeight(dib);
        std::vector<RGBQUAD> c;
        for (const auto& [x, y] : {std::pair{w / 8, h * 7 / 8}, {w * 7 / 8, h * 7 / 8}, {w / 8, h / 8}, {w * 7 / 8, h / 8}}) {
            RGBQUAD q{};
            FreeImage_GetPixelColor(dib, x, y, &q);
            c.push_back(q);
        }
        return c;
    };
    const std::vector<RGBQUAD> blocks = corners(reference);
    const auto nearest = [&](const RGBQUAD& q) {
        size_t best = 0;
        int bestDistance = INT32_MAX;
        for (size_t i = 0; i < blocks.size(); ++i) {
            const int d = std::abs(q.rgbRed - blocks[i].rgbRed) + std::abs(q.rgbGreen - blocks[i].rgbGreen) +
                          std::abs(q.rgbBlue - blocks[i].rgbBlue);
            if (d < bestDistance) bestDistance = d, best = i;
        }
        return best;
    };
    const struct
    {
        uint8_t attributes;
        unsigned width, height;
        size_t order[4];  // the reference's block in each corner
    } cases[] = {{0, 768, 512, {0, 1, 2, 3}}, {1, 512, 768, {1, 3, 0, 2}}, {2, 768, 512, {0, 1, 2, 3}},
                 {3, 512, 768, {2, 0, 3, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.attributes));
        pcd[0xE02] = char(c.attributes);
        const std::string path = WriteFile(m_strDir + "/blocks" + std::to_string(c.attributes) + ".pcd", pcd);
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(FIF_PCD, path.c_str(), 0, &r);
        ASSERT_NE(dib, nullptr) << MP_LoadReportText(r);
        EXPECT_EQ(r.status, MP_LOAD_OK) << MP_LoadReportText(r);
        EXPECT_EQ(FreeImage_GetWidth(dib), c.width);
        EXPECT_EQ(FreeImage_GetHeight(dib), c.height);
        const std::vector<RGBQUAD> got = corners(dib);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(nearest(got[i]), c.order[i]) << "corner " << i;
        FreeImage_Unload(dib);
        FIBITMAP* head = MP_FI_Load(FIF_PCD, path.c_str(), FIF_LOAD_NOPIXELS, &r);
        ASSERT_NE(head, nullptr) << MP_LoadReportText(r);
        EXPECT_EQ(FreeImage_GetWidth(head), c.width);
        EXPECT_EQ(FreeImage_GetHeight(head), c.height);
        FreeImage_Unload(head);
    }
    FreeImage_Unload(reference);
}

// An RLE8 BMP behind a version 5 header that claims a picture of 60000 x
// 60000 in a few bytes: the header-only read sees it through the view too,
// so the size is refused before the decoder allocates the picture.
TEST_F(ImageRewrite, AHugeRlePictureBehindANewerHeaderIsRefusedBeforeDecoding)
{
    Bytes b = ReadAll(Fixture("v5_rle8.bmp"));
    const int32_t side = 60000;
    std::memcpy(&b[18], &side, 4);
    std::memcpy(&b[22], &side, 4);
    MP_ImageLoadSetMemory(uint64_t(4) << 30);
    MP_LoadReport r;
    FIBITMAP* dib = MP_FI_Load(FIF_BMP, WriteFile(m_strDir + "/huge.bmp", b).c_str(), 0, &r);
    EXPECT_EQ(dib, nullptr);
    EXPECT_EQ(r.status, MP_LOAD_TOO_LARGE) << MP_LoadReportText(r);
    EXPECT_EQ(r.width, 60000u);
    if (dib) FreeImage_Unload(dib);
}

// X11 colour names are matched without regard to case and white space. Each
// name of named.xpm's table written with white space in it (tabs and runs
// of spaces too, another key behind it) loads with the pixels of the file
// as written, whole and header-only; a name that is no X11 name even
// without its white space is refused naming it (the lookup's grey levels
// take only a number).
TEST_F(ImageRewrite, XpmColourNamesWithWhiteSpaceLoadAsTheirNames)
{
    const std::string written = Fixture("named.xpm");
    MP_LoadReport r;
    FIBITMAP* source = MP_FI_Load(FIF_XPM, written.c_str(), 0, &r);
    ASSERT_NE(source, nullptr) << MP_LoadReportText(r);
    const Bytes text = ReadAll(written);
    struct SEdit
    {
        const char* from;
        const char* to;
    };
    struct SSpaced
    {
        std::vector<SEdit> edits;
        const char* refusal;  // nullptr: it loads
    };
    const SSpaced kSpaced[] = {
        {{{"c LightGray", "c light gray"}}, nullptr},
        {{{"c DarkSlateGray", "c dark slate gray"}}, nullptr},
        {{{"c navy\"", "c navy blue m white\""}}, nullptr},
        {{{"c DarkSlateGray", "c\tDark  Slate\tGray s shade"}}, nullptr},
        {{{"c LightGray", "c light gray"}, {"c DarkSlateGray", "c dark slate gray"}, {"c navy\"", "c navy blue\""}},
         nullptr},
        {{{"c LightGray", "c light grue"}}, "XPM: colour 8: a colour name with white space in it"},
        {{{"c LightGray", "c gray ish"}}, "XPM: colour 8: a colour name with white space in it"},
    };
    int n = 0;
    for (const SSpaced& c : kSpaced) {
        std::string edited(text.begin(), text.end());
        for (const SEdit& e : c.edits) {
            const size_t at = edited.find(e.from);
            ASSERT_NE(at, std::string::npos) << e.from;
            edited.replace(at, std::strlen(e.from), e.to);
        }
        SCOPED_TRACE(c.edits.front().to);
        const std::string path =
            WriteFile(m_strDir + "/spaced" + std::to_string(n++) + ".xpm", Bytes(edited.begin(), edited.end()));
        FIBITMAP* dib = MP_FI_Load(FIF_XPM, path.c_str(), 0, &r);
        if (c.refusal) {
            EXPECT_EQ(dib, nullptr);
            EXPECT_EQ(r.status, MP_LOAD_DAMAGED) << MP_LoadReportText(r);
            EXPECT_NE(MP_LoadReportText(r).find(c.refusal), std::string::npos) << MP_LoadReportText(r);
            if (dib) FreeImage_Unload(dib);
            continue;
        }
        EXPECT_EQ(r.status, MP_LOAD_OK) << MP_LoadReportText(r);
        if (dib) {
            EXPECT_EQ(FreeImage_GetBPP(dib), 8u);
            EXPECT_EQ(LargestDifference(dib, source), 0);
            FreeImage_Unload(dib);
        }
        FIBITMAP* head = MP_FI_Load(FIF_XPM, path.c_str(), FIF_LOAD_NOPIXELS, &r);
        EXPECT_NE(head, nullptr) << MP_LoadReportText(r);
        if (head) {
            EXPECT_EQ(FreeImage_GetWidth(head), 53u);
            EXPECT_EQ(FreeImage_GetHeight(head), 40u);
            FreeImage_Unload(head);
        }
    }
    FreeImage_Unload(source);
}

}  // namespace imagerewrite_test
