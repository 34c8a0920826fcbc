// Every format the loader reads, written from a real photo and from a
// picture with a bright top half: whole it loads as FreeImage decodes it
// (with bytes behind it too) and the right way up; cut short anywhere it
// is never taken for a whole picture, and three loads of one cut file end
// alike. Some files whose decoders would read past their buffers, loop for
// ever or keep state for the next file are refused from their headers.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/imaging/mp_imagefile.h"
#include "tests/common/test_util.h"
#include "tests/engine/imaging/formatfiles.h"

namespace imageformats_test {

namespace {

const char* const kPhoto = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";

using formatfiles::Bytes;

std::string WriteFile(const std::string& dir, const std::string& name, const Bytes& bytes)
{
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

Bytes ReadAll(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The format as the loader finds it: by content, else by the file's ending.
FREE_IMAGE_FORMAT Detect(const std::string& path)
{
    const FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(path.c_str(), 0);
    return fif != FIF_UNKNOWN ? fif : FreeImage_GetFIFFromFilename(path.c_str());
}

// FreeImage tells the portable any-maps apart inside one reader, which
// the loader reaches as FIF_PBM.
FREE_IMAGE_FORMAT Reader(FREE_IMAGE_FORMAT fif)
{
    switch (fif) {
    case FIF_PBMRAW:
    case FIF_PGM:
    case FIF_PGMRAW:
    case FIF_PPM:
    case FIF_PPMRAW: return FIF_PBM;
    default: return fif;
    }
}

// Everything a load gives: status, message, type, palette and pixels.
struct SOutcome
{
    MP_LoadStatus status = MP_LOAD_FAILED;
    std::string message;
    unsigned width = 0, height = 0, bpp = 0;
    int type = -1;
    std::vector<uint8_t> bytes;
    bool operator==(const SOutcome&) const = default;
};

std::vector<uint8_t> Pixels(FIBITMAP* dib, bool mirrored = false)
{
    std::vector<uint8_t> out;
    const unsigned h = FreeImage_GetHeight(dib), line = FreeImage_GetLine(dib);
    if (const RGBQUAD* pal = FreeImage_GetPalette(dib)) {
        const auto* p = reinterpret_cast<const uint8_t*>(pal);
        out.assign(p, p + 4 * FreeImage_GetColorsUsed(dib));
    }
    for (unsigned y = 0; y < h; ++y) {
        const BYTE* row = FreeImage_GetScanLine(dib, int(mirrored ? h - 1 - y : y));
        out.insert(out.end(), row, row + line);
    }
    return out;
}

SOutcome Load(FREE_IMAGE_FORMAT fif, const std::string& path)
{
    SOutcome o;
    MP_LoadReport r;
    FIBITMAP* dib = MP_FI_Load(fif, path.c_str(), 0, &r);
    o.status = r.status;
    o.message = r.message;
    if (dib) {
        o.width = FreeImage_GetWidth(dib);
        o.height = FreeImage_GetHeight(dib);
        o.bpp = FreeImage_GetBPP(dib);
        o.type = int(FreeImage_GetImageType(dib));
        o.bytes = Pixels(dib);
        FreeImage_Unload(dib);
    }
    return o;
}

// Mean brightness of the rows [first, last) counted from the top.
double MeanBrightness(FIBITMAP* dib, unsigned first, unsigned last)
{
    double sum = 0.0;
    const unsigned w = FreeImage_GetWidth(dib);
    for (unsigned y = first; y < last; ++y)
        for (unsigned x = 0; x < w; ++x) sum += formatfiles::Brightness(dib, x, y);
    return sum / (double(w) * (last - first));
}

// An RGB picture of w x h: top half light grey, bottom half dark.
FIBITMAP* BrightTop(unsigned w, unsigned h)
{
    FIBITMAP* dib = FreeImage_Allocate(int(w), int(h), 24);
    for (unsigned row = 0; row < h; ++row)
        std::memset(FreeImage_GetScanLine(dib, int(row)), row >= h / 2 ? 230 : 20, FreeImage_GetLine(dib));
    return dib;
}

class ImageFormats : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_strDir = testutil::MakeTempDir("imageformats");
        // No machine limit of the test's own: the files are small.
        MP_ImageLoadSetMemory(uint64_t(8) << 30);
    }
    void TearDown() override { MP_ImageLoadSetMemory(0); }

    std::string m_strDir;
};

}  // namespace

// Whole files load as FreeImage reads them (a float map the right way
// up), with 1000 bytes behind them too; cut at a tenth, at 40 %, at 90 %
// and one byte behind the header they never load as good, and three loads
// of the same cut file end alike (no picture made of memory nobody wrote).
TEST_F(ImageFormats, EveryFormatCutShortIsNeverTakenForWholeAndEndsAlikeEachTime)
{
    FIBITMAP* photo = FreeImage_Load(FIF_JPEG, kPhoto, 0);
    ASSERT_NE(photo, nullptr);
    FIBITMAP* rgb = FreeImage_Rescale(photo, 61, 47, FILTER_BILINEAR);
    FreeImage_Unload(photo);
    ASSERT_NE(rgb, nullptr);
    const std::vector<formatfiles::SFile> files = formatfiles::AllFormats(rgb, m_strDir);
    FreeImage_Unload(rgb);

    // Every format FreeImage reads is in the table. JPEG-XR is not: the
    // codec of this FreeImage neither writes a file nor reads one
    // ("Unsupported format" for each pixel format the reference encoder
    // writes), so the loader never gets a picture from one.
    std::set<FREE_IMAGE_FORMAT> covered;
    for (const auto& f : files) covered.insert(f.fif);
    for (const FREE_IMAGE_FORMAT fif : formatfiles::ReadableFormats()) {
        if (fif == FIF_JXR) continue;
        EXPECT_TRUE(covered.count(fif)) << FreeImage_GetFormatFromFIF(fif) << " is not in the table";
    }

    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        ASSERT_GT(f.bytes.size(), f.header + 1);
        const std::string whole = WriteFile(m_strDir, f.name, f.bytes);
        const FREE_IMAGE_FORMAT fif = Detect(whole);
        ASSERT_EQ(Reader(fif), Reader(f.fif)) << FreeImage_GetFormatFromFIF(fif);

        FIBITMAP* reference = FreeImage_Load(fif, whole.c_str(), 0);
        ASSERT_NE(reference, nullptr);
        const SOutcome loaded = Load(fif, whole);
        EXPECT_EQ(loaded.status, MP_LOAD_OK) << loaded.message;
        EXPECT_EQ(loaded.bytes, Pixels(reference, fif == FIF_PFM));
        FreeImage_Unload(reference);
        if (f.trailing) {
            Bytes longer = f.bytes;
            longer.insert(longer.end(), 1000, char(0x5A));
            const SOutcome more = Load(fif, WriteFile(m_strDir, "longer_" + f.name, longer));
            EXPECT_EQ(more.status, MP_LOAD_OK) << more.message;
            EXPECT_EQ(more.bytes, loaded.bytes);
        }

        const size_t n = f.bytes.size();
        for (const size_t cut : {n / 10, n * 4 / 10, n * 9 / 10, f.header + 1}) {
            SCOPED_TRACE(cut);
            const std::string path = WriteFile(m_strDir, "cut_" + f.name, Bytes(f.bytes.begin(), f.bytes.begin() + std::ptrdiff_t(cut)));
            const SOutcome first = Load(fif, path);
            EXPECT_NE(first.status, MP_LOAD_OK) << "taken for a whole picture";
            for (int run = 0; run < 2; ++run) {
                const SOutcome again = Load(fif, path);
                EXPECT_EQ(again.status, first.status);
                EXPECT_EQ(again.message, first.message);
                EXPECT_TRUE(again == first) << "a second load of the same file gave another picture";
            }
        }
    }
}

// A picture whose top half is bright, in every format: loaded, its top
// half is the bright one (FreeImage reads a float map's rows the other way
// round, and writes them so too).
TEST_F(ImageFormats, EveryFormatLoadsTheRightWayUp)
{
    FIBITMAP* top = BrightTop(64, 48);
    // The same table as the cut-short test, which checks it covers every format.
    const std::vector<formatfiles::SFile> files = formatfiles::AllFormats(top, m_strDir);
    FreeImage_Unload(top);
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const std::string path = WriteFile(m_strDir, f.name, f.bytes);
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(Detect(path), path.c_str(), 0, &r);
        ASSERT_NE(dib, nullptr) << MP_LoadReportText(r);
        EXPECT_EQ(r.status, MP_LOAD_OK) << r.message;
        const unsigned h = FreeImage_GetHeight(dib);
        const double upper = MeanBrightness(dib, h / 8, h * 3 / 8), lower = MeanBrightness(dib, h * 5 / 8, h * 7 / 8);
        EXPECT_GT(upper, 0.6) << "top half " << upper << ", bottom half " << lower;
        EXPECT_LT(lower, 0.4) << "top half " << upper << ", bottom half " << lower;
        FreeImage_Unload(dib);
    }
}

// A float map saved by the program starts with its bottom row, as the
// format has it, and loads back the right way up.
TEST_F(ImageFormats, SavedFloatMapsStartWithTheBottomRow)
{
    FIBITMAP* rgbf = FreeImage_AllocateT(FIT_RGBF, 3, 4);
    for (unsigned row = 0; row < 4; ++row) {
        auto* p = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(rgbf, int(row)));
        for (unsigned x = 0; x < 3; ++x) p[x] = row >= 2 ? FIRGBF{1.0f, 0.5f, 0.75f} : FIRGBF{0.125f, 0.25f, 0.0f};
    }
    const std::string path = m_strDir + "/saved.pfm";
    std::string error;
    ASSERT_TRUE(MP_SaveFreeImageChecked(FIF_PFM, rgbf, path.c_str(), 0, &error)) << error;
    const Bytes file = ReadAll(path);
    size_t header = 0;
    for (int lines = 0; header < file.size() && lines < 3; ++header)
        if (file[header] == '\n') ++lines;
    ASSERT_EQ(file.size(), header + 4 * 3 * 3 * 4);
    float first[3], last[3];
    std::memcpy(first, &file[header], sizeof first);
    std::memcpy(last, &file[file.size() - sizeof last], sizeof last);
    EXPECT_EQ(first[0], 0.125f) << "the file starts with the top row";
    EXPECT_EQ(last[0], 1.0f);

    MP_LoadReport r;
    FIBITMAP* back = MP_FI_Load(FIF_PFM, path.c_str(), 0, &r);
    ASSERT_NE(back, nullptr) << MP_LoadReportText(r);
    EXPECT_EQ(Pixels(back), Pixels(rgbf));
    FreeImage_Unload(back);
    FreeImage_Unload(rgbf);
}

// Headers and streams that whole files may carry but their decoders do not
// survive: rows or columns beyond the 16-bit counters of the Sun raster
// reader (it never ends), a raster type it only refuses after allocating, a
// colour map of a true-colour raster, an IFF chunk whose length leads back
// to itself (the reader walks in a circle), an RLE TGA packet that runs past
// the picture (the reader writes behind its bitmap), a TGA colour map of an
// unknown type (the reader hands back a bitmap it freed), DDS rows shorter
// than their pixels or of no pixels at all, a PSD depth the reader does not
// know, a CUT run after more row ends than rows (written above the bitmap),
// an XBM line longer than the reader's line buffer. Each is refused as
// damaged before decoding.
TEST_F(ImageFormats, FilesThatTrapTheirDecodersAreRefused)
{
    Bytes tallRas = {0x59, char(0xA6), 0x6A, char(0x95), 0, 0, 0, 1, 0, 1, 0x11, 0x70, 0, 0, 0, 8};
    tallRas.resize(32, 0);
    tallRas[23] = 1;
    tallRas.resize(32 + 2 * 70000, 0x40);
    // 4000 x 4000 of a raster type the reader does not know: it would
    // allocate the picture before it looks at the type.
    Bytes oddTypeRas = {0x59, char(0xA6), 0x6A, char(0x95), 0, 0, 0x0F, char(0xA0), 0, 0, 0x0F, char(0xA0), 0, 0, 0, 24};
    oddTypeRas.resize(32, 0);
    for (int i = 20; i < 24; ++i) oddTypeRas[i] = char(0xFF);
    // 16 x 16 of 24 bits with a colour map, which the reader writes into
    // the palette a true-colour picture does not have (also when it only
    // reads the header).
    Bytes mappedRgbRas = {0x59, char(0xA6), 0x6A, char(0x95), 0, 0, 0, 16, 0, 0, 0, 16, 0, 0, 0, 24};
    mappedRgbRas.resize(32, 0);
    mappedRgbRas[27] = 1;
    mappedRgbRas[31] = 6;
    mappedRgbRas.resize(32 + 6 + 16 * 16 * 3, 0x40);
    Bytes loopIff = {'F', 'O', 'R', 'M', 0, 0, 0, 100, 'P', 'B', 'M', ' ', 'J', 'U', 'N', 'K',
                     char(0xFF), char(0xFF), char(0xFF), char(0xF8)};
    loopIff.resize(112, 0);
    // 3 x 1 grey: the last row's padding takes a fourth pixel without a word.
    Bytes overrunTga = {0, 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 1, 0, 8, 0, char(0x83), 0x40};
    Bytes shortPitchDds(128 + 16 * 12, 0);
    std::memcpy(shortPitchDds.data(), "DDS ", 4);
    const uint32_t dds[][2] = {{4, 124}, {8, 0x100F}, {12, 16}, {16, 16}, {20, 12}, {76, 32}, {80, 0x40}, {88, 24},
                               {92, 0xFF0000}, {96, 0xFF00}, {100, 0xFF}};
    for (const auto& [at, v] : dds) std::memcpy(&shortPitchDds[at], &v, 4);
    // RGB of no bits per pixel: rows of no bytes, whatever the height.
    Bytes noBitsDds = shortPitchDds;
    const uint32_t noBits[][2] = {{12, 4096}, {20, 0}, {88, 0}};
    for (const auto& [at, v] : noBits) std::memcpy(&noBitsDds[at], &v, 4);
    // 8 x 2 RGB of 24584 bits a channel, raw: the reader's rows are sized
    // by a depth it does not check.
    Bytes oddDepthPsd = {'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 8, 0x60, 8, 0, 3};
    oddDepthPsd.resize(26 + 12 + 2 + 4096, 0);
    // 8 x 8 RLE of 16 bits behind a colour map of another type than 0 or 1,
    // which runs past the end.
    const Bytes oddMapTga = {0, 0x7F, 10, 0, 0, 0, 0x4D, 0x4D, 0x4D, 0x4D, 0x10, 0, 8, 0, 8, 0, 16, 0, 7};
    // 2 x 1 CUT: a row end too many before its run.
    const Bytes overrunCut = {2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, char(0x82), 0x40};
    std::string xbm = "/*" + std::string(600, '-') + "*/\n#define a_width 8\n#define a_height 1\nstatic char a_bits[] = {\n0xff};\n";
    const struct
    {
        const char* name;
        Bytes bytes;
    } cases[] = {{"tall.ras", tallRas},
                 {"odd_type.ras", oddTypeRas},
                 {"mapped_rgb.ras", mappedRgbRas},
                 {"loop.iff", loopIff},
                 {"overrun.tga", overrunTga},
                 {"short_pitch.dds", shortPitchDds},
                 {"no_bits.dds", noBitsDds},
                 {"odd_depth.psd", oddDepthPsd},
                 {"overrun.cut", overrunCut},
                 {"odd_map.tga", oddMapTga},
                 {"long_line.xbm", Bytes(xbm.begin(), xbm.end())}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteFile(m_strDir, c.name, c.bytes);
        MP_LoadReport r;
        FIBITMAP* dib = MP_FI_Load(Detect(path), path.c_str(), 0, &r);
        EXPECT_EQ(dib, nullptr);
        EXPECT_EQ(r.status, MP_LOAD_DAMAGED) << MP_LoadReportText(r);
        EXPECT_FALSE(r.message.empty());
        if (dib) FreeImage_Unload(dib);
    }
}

// The Sun raster reader keeps an unfinished run for the next file: a file
// whose last run goes past its picture is refused, and the file read
// after it keeps its own pixels.
TEST_F(ImageFormats, ASunRasterRunPastItsPictureLeavesTheNextFileAlone)
{
    const auto rle = [](uint8_t fill, uint8_t run) {
        // 2 x 2 grey, RLE: one run of `run` + 1 bytes of `fill` (rows of two bytes).
        Bytes b = {0x59, char(0xA6), 0x6A, char(0x95), 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 8};
        b.resize(32, 0);
        b[23] = 2;
        b.insert(b.end(), {char(0x80), char(run), char(fill)});
        return b;
    };
    const std::string overrun = WriteFile(m_strDir, "overrun.ras", rle(0xEE, 9));
    const std::string exact = WriteFile(m_strDir, "exact.ras", rle(0x11, 3));
    for (int run = 0; run < 2; ++run) {
        MP_LoadReport r;
        FIBITMAP* first = MP_FI_Load(FIF_RAS, overrun.c_str(), 0, &r);
        EXPECT_EQ(first, nullptr);
        EXPECT_EQ(r.status, MP_LOAD_DAMAGED) << MP_LoadReportText(r);
        if (first) FreeImage_Unload(first);
        FIBITMAP* second = MP_FI_Load(FIF_RAS, exact.c_str(), 0, &r);
        ASSERT_NE(second, nullptr) << MP_LoadReportText(r);
        EXPECT_EQ(r.status, MP_LOAD_OK);
        for (int y = 0; y < 2; ++y)
            for (unsigned x = 0; x < 2; ++x) EXPECT_EQ(FreeImage_GetScanLine(second, y)[x], 0x11) << x << ", " << y;
        FreeImage_Unload(second);
    }
}

// A whole RLE TGA whose data is smaller than a pixel per row (a tall
// picture of one colour): FreeImage sizes its read cache by the data per
// row and read past a cache of 0 bytes. It loads exactly, the same each time.
TEST_F(ImageFormats, AWholeRleTargaOfLessThanAPixelPerRowLoadsExactly)
{
    for (const bool footer : {false, true}) {
        SCOPED_TRACE(footer ? "TGA 2.0 footer" : "no footer");
        // 1 x 600, 24 bits: five run packets of one colour, 20 bytes of data.
        Bytes b = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, char(600 & 0xFF), char(600 >> 8), 24, 0};
        for (int left = 600; left > 0; left -= 128) b.insert(b.end(), {char(0x80 | (std::min(left, 128) - 1)), 30, char(200), 10});
        if (footer) {
            b.insert(b.end(), 8, 0);
            const char signature[] = "TRUEVISION-XFILE.";
            b.insert(b.end(), signature, signature + sizeof signature);
        }
        const std::string path = WriteFile(m_strDir, footer ? "tall2.tga" : "tall.tga", b);
        for (int run = 0; run < 3; ++run) {
            MP_LoadReport r;
            FIBITMAP* dib = MP_FI_Load(FIF_TARGA, path.c_str(), 0, &r);
            ASSERT_NE(dib, nullptr) << MP_LoadReportText(r);
            EXPECT_EQ(r.status, MP_LOAD_OK) << r.message;
            ASSERT_EQ(FreeImage_GetHeight(dib), 600u);
            int wrong = 0;
            for (int y = 0; y < 600; ++y) {
                const BYTE* p = FreeImage_GetScanLine(dib, y);
                if (p[FI_RGBA_RED] != 10 || p[FI_RGBA_GREEN] != 200 || p[FI_RGBA_BLUE] != 30) ++wrong;
            }
            EXPECT_EQ(wrong, 0);
            FreeImage_Unload(dib);
        }
    }
}

}  // namespace imageformats_test
