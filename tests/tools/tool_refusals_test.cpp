// Both command-line tools on the inputs and outputs a script meets: each
// refusal ends with exit code 1, names its cause on standard error, leaves
// standard output empty, writes nothing (no result, no temporary file) and
// keeps an existing result; under a memory limit they end with a message
// about memory instead of waiting for an answer nobody gives.
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <jpeglib.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "tests/common/test_util.h"
#include "tests/tools/tool_child.h"

namespace tool_refusals_test {

namespace {

const std::string kZoom = std::string(BRIVEX_BIN_DIR) + "/sr_zoom";
const std::string kSeries = BRIVEX_OPEN_SERIES;
constexpr const char* kPhoto = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";
constexpr const char* kOld = "old good file";

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A small real photo (PNG): quick to open and to enlarge, its results larger
// than the "full disk" below.
std::string makePhoto(const std::string& path)
{
    FreeImage_Initialise(FALSE);
    FIBITMAP* photo = FreeImage_Load(FIF_JPEG, kPhoto, 0);
    if (!photo) return {};
    FIBITMAP* small = FreeImage_Rescale(photo, 120, 140, FILTER_BILINEAR);
    FreeImage_Unload(photo);
    const bool ok = small && FreeImage_Save(FIF_PNG, small, path.c_str(), 0);
    if (small) FreeImage_Unload(small);
    return ok ? path : std::string();
}

// A real colour JPEG of width x height written row by row: 20000 x 20000 in a
// few MB and a few seconds, without the picture ever in memory here.
bool makeHugeJpeg(const std::string& path, int width, int height)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    jpeg_compress_struct c{};
    jpeg_error_mgr e{};
    c.err = jpeg_std_error(&e);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = JDIMENSION(width);
    c.image_height = JDIMENSION(height);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 30, TRUE);
    c.dct_method = JDCT_IFAST;
    jpeg_start_compress(&c, TRUE);
    std::vector<JSAMPLE> row(size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            row[size_t(x) * 3] = JSAMPLE(x >> 7);
            row[size_t(x) * 3 + 1] = JSAMPLE(y >> 7);
            row[size_t(x) * 3 + 2] = 90;
        }
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&c, &p, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    return std::fclose(f) == 0;
}

struct SPaths
{
    std::string m_strIn;
    std::string m_strOut;
};

struct SCase
{
    const char* m_pName;
    // Prepares the case in its folder (the photo is there as "photo.png").
    std::function<SPaths(const std::string& dir, const std::string& photo)> m_Setup;
    const char* m_pZoomSays;
    const char* m_pSeriesSays;
    rlim_t m_FileBytes = RLIM_INFINITY;
    bool m_bOldResult = false;   // OUT holds an old file that must stay
    bool m_bNeedsNonRoot = false;  // root reads and writes whatever the modes say
};

std::string out(const std::string& dir) { return dir + "/result.tiff"; }

const std::vector<SCase>& cases()
{
    static const std::vector<SCase> kCases = {
        {"missing input", [](const std::string& d, const std::string&) { return SPaths{d + "/none.jpg", out(d)}; },
         "no such file", "no such file"},
        {"folder as input",
         [](const std::string& d, const std::string&) {
             mkdir((d + "/holiday.jpg").c_str(), 0755);
             return SPaths{d + "/holiday.jpg", out(d)};
         },
         "it is a folder", "it is a folder"},
        {"unreadable input",
         [](const std::string& d, const std::string& photo) {
             chmod(photo.c_str(), 0);
             return SPaths{photo, out(d)};
         },
         "no permission to read it", "no permission to read it", RLIM_INFINITY, false, true},
        {"empty file",
         [](const std::string& d, const std::string&) {
             writeFile(d + "/empty.png", "");
             return SPaths{d + "/empty.png", out(d)};
         },
         "the file is empty", "the file is empty"},
        {"not a picture",
         [](const std::string& d, const std::string&) {
             writeFile(d + "/notes.txt", "Shopping list: bread, milk\n");
             return SPaths{d + "/notes.txt", out(d)};
         },
         "not an image file", "File is not an image"},
        {"cut-short JPEG",
         [](const std::string& d, const std::string&) {
             const std::string bytes = toolchild::ReadAll(kPhoto);
             writeFile(d + "/cut.jpg", bytes.substr(0, bytes.size() / 2));
             return SPaths{d + "/cut.jpg", out(d)};
         },
         "the file is damaged", "damaged"},
        {"output into a missing folder",
         [](const std::string& d, const std::string& photo) { return SPaths{photo, d + "/gone/result.tiff"}; },
         "does not exist", "does not exist"},
        {"output is a folder",
         [](const std::string& d, const std::string& photo) {
             mkdir((d + "/result.tiff").c_str(), 0755);
             return SPaths{photo, d + "/result.tiff"};
         },
         "it is a folder", "it is a folder"},
        {"output folder not writable",
         [](const std::string& d, const std::string& photo) {
             mkdir((d + "/locked").c_str(), 0555);
             return SPaths{photo, d + "/locked/result.tiff"};
         },
         "no permission to write", "no permission to write", RLIM_INFINITY, false, true},
        {"full disk, no old result", [](const std::string& d, const std::string& photo) { return SPaths{photo, out(d)}; },
         "File too large; no file written", "File too large; no file written", 100000},
        {"full disk, old result kept",
         [](const std::string& d, const std::string& photo) {
             writeFile(out(d), kOld);
             return SPaths{photo, out(d)};
         },
         "File too large; the existing file is left as it was", "File too large; the existing file is left as it was",
         100000, true},
    };
    return kCases;
}

}  // namespace

TEST(ToolRefusals, EachRefusalNamesItsCauseAndLeavesNothing)
{
    const bool root = geteuid() == 0;
    for (const SCase& c : cases()) {
        if (c.m_bNeedsNonRoot && root) continue;
        for (const bool zoom : {true, false}) {
            SCOPED_TRACE(std::string(zoom ? "sr_zoom: " : "open_series: ") + c.m_pName);
            const std::string dir = testutil::MakeTempDir("tool_refusal");
            const std::string photo = makePhoto(dir + "/photo.png");
            ASSERT_FALSE(photo.empty());
            const SPaths p = c.m_Setup(dir, photo);
            const std::vector<std::string> before = toolchild::Entries(dir);
            toolchild::SLimits limits;
            limits.m_FileBytes = c.m_FileBytes;
            // A HOME of its own: no options of an earlier run.
            limits.m_Env = {"HOME=" + testutil::MakeTempDir("tool_refusal_home")};
            const toolchild::SRun r = toolchild::Run(zoom ? kZoom : kSeries, {p.m_strIn, p.m_strOut}, limits);
            EXPECT_FALSE(r.m_bTimedOut);
            EXPECT_EQ(r.m_iCode, 1) << r.m_strErr;
            const std::string says = zoom ? c.m_pZoomSays : c.m_pSeriesSays;
            EXPECT_NE(r.m_strErr.find(says), std::string::npos) << r.m_strErr;
            EXPECT_NE(r.m_strErr.find(zoom ? "sr_zoom: " : "open_series: "), std::string::npos) << r.m_strErr;
            EXPECT_EQ(r.m_strOut, "");
            // No result, no temporary file, an old result untouched.
            EXPECT_EQ(toolchild::Entries(dir), before);
            if (c.m_bOldResult) {
                EXPECT_EQ(toolchild::ReadAll(p.m_strOut), kOld);
            }
            if (p.m_strOut == out(dir) && !c.m_bOldResult) {
                struct stat st {};
                EXPECT_TRUE(stat(p.m_strOut.c_str(), &st) != 0 || S_ISDIR(st.st_mode));
            }
            chmod(photo.c_str(), 0644);
        }
    }
}

// The other side: a result gives one line on standard output and nothing else
// there, the log lines of the engine and the windows included.
TEST(ToolRefusals, StandardOutputHoldsOnlyTheSuccessLine)
{
    for (const bool zoom : {true, false}) {
        SCOPED_TRACE(zoom ? "sr_zoom" : "open_series");
        const std::string dir = testutil::MakeTempDir("tool_success");
        const std::string photo = makePhoto(dir + "/photo.png");
        ASSERT_FALSE(photo.empty());
        toolchild::SLimits limits;
        limits.m_Env = {"HOME=" + testutil::MakeTempDir("tool_success_home")};
        const toolchild::SRun r = toolchild::Run(zoom ? kZoom : kSeries, {photo, out(dir)}, limits);
        ASSERT_EQ(r.m_iCode, 0) << r.m_strErr;
        const std::string line = zoom ? photo + ": 120 x 140 -> " + out(dir) + ": 240 x 280\n"
                                      : out(dir) + ": 120 x 140\n";
        EXPECT_EQ(r.m_strOut, line);
        EXPECT_EQ(toolchild::Entries(dir), (std::vector<std::string>{"photo.png", "result.tiff"}));
    }
}

// A 20000 x 20000 photo under an 8 GB address-space limit (`ulimit -v
// 8000000`) needs more than the limit allows: the loader refuses it from its
// header, before anything is allocated, and the tool says so and ends; it
// never shows the memory box and waits.
TEST(ToolRefusals, AHugePictureUnderAMemoryLimitEndsWithAMessage)
{
    const std::string dir = testutil::MakeTempDir("tool_huge");
    const std::string huge = dir + "/huge.jpg";
    ASSERT_TRUE(makeHugeJpeg(huge, 20000, 20000));
    toolchild::SLimits limits;
    limits.m_AddressBytes = rlim_t(8000000) * 1024;
    limits.m_Env = {"HOME=" + testutil::MakeTempDir("tool_huge_home")};
    for (const bool zoom : {false, true}) {
        SCOPED_TRACE(zoom ? "sr_zoom" : "open_series");
        const toolchild::SRun r = toolchild::Run(zoom ? kZoom : kSeries, {huge, out(dir)}, limits);
        ASSERT_FALSE(r.m_bTimedOut) << "still running after the guard: " << r.m_strErr;
        EXPECT_EQ(r.m_iCode, 1) << r.m_strErr;
        EXPECT_NE(r.m_strErr.find(zoom ? "too large for the memory" : "too large for the memory of this computer"),
                  std::string::npos)
            << r.m_strErr;
        if (zoom) {
            // The budget is half of what the limit allows, not of the machine's memory.
            std::smatch m;
            ASSERT_TRUE(std::regex_search(r.m_strErr, m, std::regex("more than the ([0-9.]+) GB allowed"))) << r.m_strErr;
            EXPECT_LE(std::stod(m[1].str()), 4.1) << r.m_strErr;
        }
        EXPECT_EQ(r.m_strOut, "");
        EXPECT_EQ(toolchild::Entries(dir), (std::vector<std::string>{"huge.jpg"}));
    }
}

// Tighter limits end the tools at other places (no thread, no working
// memory, a window that cannot be built, a library that faults on memory it
// could not get): a message about memory and nothing written, or a whole
// result, never a wait or a bare crash.
TEST(ToolRefusals, TightMemoryLimitsEndWithAMessage)
{
    struct SCase
    {
        const std::string& m_strTool;
        rlim_t m_Megabytes;
    };
    const SCase cases[] = {{kZoom, 250}, {kZoom, 400},   {kSeries, 240}, {kSeries, 300},
                           {kSeries, 500}, {kSeries, 700}, {kSeries, 900}};
    int refused = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.m_strTool + " " + std::to_string(c.m_Megabytes) + " MB");
        const std::string dir = testutil::MakeTempDir("tool_tight");
        toolchild::SLimits limits;
        limits.m_AddressBytes = c.m_Megabytes << 20;
        limits.m_Env = {"HOME=" + testutil::MakeTempDir("tool_tight_home")};
        const toolchild::SRun r = toolchild::Run(c.m_strTool, {kPhoto, out(dir)}, limits);
        ASSERT_FALSE(r.m_bTimedOut) << "still running after the guard: " << r.m_strErr;
        ASSERT_TRUE(r.m_bExited) << "signal " << r.m_iSignal << ": " << r.m_strErr;
        if (r.m_iCode == 0) {
            EXPECT_EQ(toolchild::Entries(dir), (std::vector<std::string>{"result.tiff"}));
            continue;
        }
        ++refused;
        EXPECT_EQ(r.m_iCode, 1) << r.m_strErr;
        EXPECT_NE(r.m_strErr.find("memory"), std::string::npos) << r.m_strErr;
        EXPECT_EQ(r.m_strOut, "");
        EXPECT_TRUE(toolchild::Entries(dir).empty());
    }
    EXPECT_GT(refused, 0);
}

}  // namespace tool_refusals_test
