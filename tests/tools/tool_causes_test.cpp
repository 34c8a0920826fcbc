// A picture cut short in a format whose decoder gives up: both tools end
// with exit code 1 and one line on standard error that names the decoder's
// cause, the same words in both, and nothing else there (no line of Qt's
// own, also without XDG_RUNTIME_DIR).
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/common/test_util.h"
#include "tests/tools/tool_child.h"

namespace tool_causes_test {

namespace {

const std::string kZoom = std::string(BRIVEX_BIN_DIR) + "/sr_zoom";
const std::string kSeries = BRIVEX_OPEN_SERIES;
constexpr const char* kPhoto = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The photo at 160 x 120 as 24-bit colour.
FIBITMAP* smallPhoto()
{
    FreeImage_Initialise(FALSE);
    FIBITMAP* photo = FreeImage_Load(FIF_JPEG, kPhoto, 0);
    if (!photo) return nullptr;
    FIBITMAP* small = FreeImage_Rescale(photo, 160, 120, FILTER_BILINEAR);
    FreeImage_Unload(photo);
    return small;
}

// The image library's TIFF writer asks libtiff about every EXIF tag it
// knows, and libtiff prints an error for each one the file does not need.
void quietTiff(const char*, const char*, va_list) {}

// Written through the image library, as float colour for the HDR formats.
bool saveAs(FREE_IMAGE_FORMAT fif, bool floats, const std::string& path, int flags = 0)
{
    TIFFSetErrorHandler(quietTiff);
    FIBITMAP* photo = smallPhoto();
    if (!photo) return false;
    FIBITMAP* bitmap = floats ? FreeImage_ConvertToRGBF(photo) : photo;
    const bool ok = bitmap && FreeImage_Save(fif, bitmap, path.c_str(), flags);
    if (bitmap && bitmap != photo) FreeImage_Unload(bitmap);
    FreeImage_Unload(photo);
    return ok;
}

void put16be(std::string& s, uint32_t v)
{
    s += char(v >> 8);
    s += char(v & 0xff);
}
void put32be(std::string& s, uint32_t v)
{
    put16be(s, v >> 16);
    put16be(s, v & 0xffff);
}

// An RLE-compressed SGI picture (the library reads SGI but does not write
// it): the 512-byte header, the tables of row starts and lengths, then each
// row of each channel as literal runs of up to 127 bytes and a closing 0.
bool writeSgi(const std::string& path)
{
    FIBITMAP* photo = smallPhoto();
    if (!photo) return false;
    const uint32_t w = FreeImage_GetWidth(photo), h = FreeImage_GetHeight(photo);
    std::string header;
    put16be(header, 474);
    header += char(1);  // RLE
    header += char(1);  // one byte per sample
    put16be(header, 3);
    put16be(header, w);
    put16be(header, h);
    put16be(header, 3);
    put32be(header, 0);
    put32be(header, 255);
    header.resize(512, '\0');
    std::vector<std::string> rows;  // channel by channel, bottom row first
    const int channel[3] = {FI_RGBA_RED, FI_RGBA_GREEN, FI_RGBA_BLUE};
    for (int c = 0; c < 3; ++c) {
        for (uint32_t y = 0; y < h; ++y) {
            const BYTE* line = FreeImage_GetScanLine(photo, int(y));
            std::string row;
            for (uint32_t x = 0; x < w; x += 127) {
                const uint32_t n = std::min<uint32_t>(127, w - x);
                row += char(0x80 | n);
                for (uint32_t i = 0; i < n; ++i) row += char(line[(x + i) * 3 + uint32_t(channel[c])]);
            }
            row += char(0);
            rows.push_back(row);
        }
    }
    FreeImage_Unload(photo);
    std::string starts, lengths, data;
    uint32_t at = 512 + uint32_t(rows.size()) * 8;
    for (const std::string& row : rows) {
        put32be(starts, at);
        put32be(lengths, uint32_t(row.size()));
        data += row;
        at += uint32_t(row.size());
    }
    writeFile(path, header + starts + lengths + data);
    return true;
}

struct SFormat
{
    const char* m_pName;
    const char* m_pFile;
    std::function<bool(const std::string&)> m_Write;
};

// Share of the whole file that the cut keeps.
constexpr double kKeep = 0.4;

const std::vector<SFormat>& formats()
{
    static const std::vector<SFormat> kFormats = {
        {"PNG", "cut.png", [](const std::string& p) { return saveAs(FIF_PNG, false, p); }},
        {"OpenEXR", "cut.exr", [](const std::string& p) { return saveAs(FIF_EXR, true, p, EXR_NONE); }},
        {"Radiance HDR", "cut.hdr", [](const std::string& p) { return saveAs(FIF_HDR, true, p); }},
        {"PFM", "cut.pfm", [](const std::string& p) { return saveAs(FIF_PFM, true, p); }},
        {"JPEG 2000", "cut.jp2", [](const std::string& p) { return saveAs(FIF_JP2, false, p); }},
        {"WebP", "cut.webp", [](const std::string& p) { return saveAs(FIF_WEBP, false, p); }},
        {"SGI with RLE", "cut.sgi", writeSgi},
        // libtiff writes the directory after the picture: the cut takes it.
        {"TIFF", "cut.tiff", [](const std::string& p) { return saveAs(FIF_TIFF, false, p, TIFF_LZW); }},
    };
    return kFormats;
}

// The text between the first " (" and the last ")" of the line.
std::string cause(const std::string& line)
{
    const size_t open = line.find(" (");
    const size_t close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) return {};
    return line.substr(open + 2, close - open - 2);
}

size_t lines(const std::string& text)
{
    size_t n = 0;
    for (const char c : text) n += c == '\n' ? 1 : 0;
    return n;
}

// The variable unset in this process, and so in its children, while it lives.
class CWithoutVariable
{
public:
    explicit CWithoutVariable(const char* name) : m_pName(name)
    {
        if (const char* v = std::getenv(name)) {
            m_bHad = true;
            m_strOld = v;
        }
        unsetenv(name);
    }
    ~CWithoutVariable()
    {
        if (m_bHad) setenv(m_pName, m_strOld.c_str(), 1);
    }

private:
    const char* m_pName;
    bool m_bHad = false;
    std::string m_strOld;
};

}  // namespace

TEST(ToolCauses, ACutPictureIsRefusedByBothToolsWithTheDecodersCauseOnOneLine)
{
    const CWithoutVariable noRuntimeDir("XDG_RUNTIME_DIR");
    for (const SFormat& f : formats()) {
        SCOPED_TRACE(f.m_pName);
        const std::string dir = testutil::MakeTempDir("tool_cause");
        const std::string whole = dir + "/whole";
        ASSERT_TRUE(f.m_Write(whole));
        // The whole file is a picture the library reads.
        {
            const FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(whole.c_str(), 0);
            FIBITMAP* bitmap = FreeImage_Load(fif, whole.c_str(), 0);
            ASSERT_NE(bitmap, nullptr);
            EXPECT_EQ(FreeImage_GetWidth(bitmap), 160u);
            FreeImage_Unload(bitmap);
        }
        const std::string bytes = toolchild::ReadAll(whole);
        const std::string in = dir + "/" + f.m_pFile;
        writeFile(in, bytes.substr(0, size_t(double(bytes.size()) * kKeep)));

        std::string causes[2];
        for (const bool zoom : {true, false}) {
            SCOPED_TRACE(zoom ? "sr_zoom" : "open_series");
            toolchild::SLimits limits;
            // Without a runtime folder Qt makes one in the temporary folder.
            const std::string home = testutil::MakeTempDir("tool_cause_home");
            limits.m_Env = {"HOME=" + home, "TMPDIR=" + home};
            const toolchild::SRun r = toolchild::Run(zoom ? kZoom : kSeries, {in, dir + "/result.tiff"}, limits);
            EXPECT_FALSE(r.m_bTimedOut);
            EXPECT_EQ(r.m_iCode, 1) << r.m_strErr;
            EXPECT_EQ(r.m_strOut, "");
            const std::string tool = zoom ? "sr_zoom: " : "open_series: ";
            EXPECT_EQ(r.m_strErr.rfind(tool, 0), 0u) << r.m_strErr;
            EXPECT_EQ(lines(r.m_strErr), 1u) << r.m_strErr;
            EXPECT_EQ(r.m_strErr.find("QStandardPaths"), std::string::npos) << r.m_strErr;
            causes[zoom ? 0 : 1] = cause(r.m_strErr);
            EXPECT_EQ(r.m_strErr.find("\"\""), std::string::npos) << "an empty file name: " << r.m_strErr;
            EXPECT_NE(r.m_strErr.find("nothing written"), std::string::npos) << r.m_strErr;
        }
        EXPECT_FALSE(causes[0].empty());
        EXPECT_NE(causes[1].find(causes[0]), std::string::npos)
            << "sr_zoom: " << causes[0] << "\nopen_series: " << causes[1];
    }
}

// Damaged files whose decoder gives up without a word: both tools name the
// cause the loader finds in the header, in the same words, as one sentence
// (a reason that ends with a full stop takes none into it).
TEST(ToolCauses, ADecoderThatGivesUpSilentlyIsRefusedWithTheCauseTheHeaderShows)
{
    const std::string fixtures = testutil::SourceDir() + "/tests/engine/imaging/data/causes/";
    struct SCase
    {
        const char* m_pFixture;
        const char* m_pName;
        size_t m_Offset;
        std::string m_strBytes;
        const char* m_pCause;
    } cases[] = {
        {"pal.iff", "header.iff", 12, "BMHd", "IFF: the file has no bitmap header"},
        {"colour.tga", "depth.tga", 16, std::string(1, char(13)), "TGA: pixels of 13 bits"},
        {"colour.jp2", "signature.jp2", 5, "Q", "JP2: the file does not begin with the JPEG 2000 signature box"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.m_pName);
        const std::string dir = testutil::MakeTempDir("tool_silent");
        std::string bytes = toolchild::ReadAll(fixtures + c.m_pFixture);
        ASSERT_GT(bytes.size(), c.m_Offset + c.m_strBytes.size());
        bytes.replace(c.m_Offset, c.m_strBytes.size(), c.m_strBytes);
        const std::string in = dir + "/" + c.m_pName;
        writeFile(in, bytes);
        std::string causes[2];
        for (const bool zoom : {true, false}) {
            SCOPED_TRACE(zoom ? "sr_zoom" : "open_series");
            toolchild::SLimits limits;
            limits.m_Env = {"HOME=" + testutil::MakeTempDir("tool_silent_home")};
            const toolchild::SRun r = toolchild::Run(zoom ? kZoom : kSeries, {in, dir + "/result.tiff"}, limits);
            EXPECT_FALSE(r.m_bTimedOut);
            EXPECT_EQ(r.m_iCode, 1) << r.m_strErr;
            EXPECT_EQ(lines(r.m_strErr), 1u) << r.m_strErr;
            EXPECT_NE(r.m_strErr.find(c.m_pCause), std::string::npos) << r.m_strErr;
            EXPECT_EQ(r.m_strErr.find(".;"), std::string::npos) << r.m_strErr;
            EXPECT_EQ(r.m_strErr.find("., "), std::string::npos) << r.m_strErr;
            EXPECT_NE(r.m_strErr.find("nothing written"), std::string::npos) << r.m_strErr;
            causes[zoom ? 0 : 1] = cause(r.m_strErr);
        }
        EXPECT_NE(causes[1].find(causes[0]), std::string::npos)
            << "sr_zoom: " << causes[0] << "\nopen_series: " << causes[1];
    }
}

// A fault while a tool reads its input is the reader's on that file, not a
// lack of memory: both tools name the file, and the memory limit when the
// process runs under one, and write nothing. The fault comes from a library
// preloaded into the tool that faults when the input is opened.
TEST(ToolCauses, AFaultWhileReadingTheInputNamesTheFile)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers report faults themselves";
#endif
    const std::string dir = testutil::MakeTempDir("tool_fault");
    const std::string in = dir + "/photo.jpg";
    writeFile(in, toolchild::ReadAll(kPhoto));
    struct SCase
    {
        const std::string& m_strTool;
        const char* m_pName;
        rlim_t m_Megabytes;  // 0: no limit
    } cases[] = {{kZoom, "sr_zoom", 0}, {kZoom, "sr_zoom", 6000}, {kSeries, "open_series", 0}, {kSeries, "open_series", 6000}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.m_pName) + " " + std::to_string(c.m_Megabytes) + " MB");
        toolchild::SLimits limits;
        if (c.m_Megabytes > 0) limits.m_AddressBytes = c.m_Megabytes << 20;
        limits.m_Env = {"HOME=" + testutil::MakeTempDir("tool_fault_home"), "LD_PRELOAD=" BRIVEX_FAULT_ON_READ,
                        "BRIVEX_FAULT_ON_READ=" + in};
        const std::string out = dir + "/result.tiff";
        const toolchild::SRun r = toolchild::Run(c.m_strTool, {in, out}, limits);
        ASSERT_FALSE(r.m_bTimedOut);
        EXPECT_TRUE(r.m_bExited) << "signal " << r.m_iSignal << ": " << r.m_strErr;
        EXPECT_EQ(r.m_iCode, 1) << r.m_strErr;
        const std::string limit =
            c.m_Megabytes > 0 ? " under a memory limit of " + std::to_string(c.m_Megabytes) + " MB" : "";
        EXPECT_EQ(r.m_strErr, std::string(c.m_pName) + ": stopped: the process faulted while reading " + in + limit +
                                  "; nothing written\n");
        EXPECT_EQ(r.m_strOut, "");
        EXPECT_FALSE(toolchild::ReadAll(out).size() > 0) << "a result was written";
    }
}

}  // namespace tool_causes_test
