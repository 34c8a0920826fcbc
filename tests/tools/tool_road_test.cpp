// open_series against the memory its road takes: the loader's estimate from
// the declared size covers the peak the tool really reaches, a picture whose
// road needs more than the budget is refused before anything is decoded, and
// a sliver the series would refuse for its size never reaches the decoder.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/imaging/mp_imagefile.h"
#include "engine/imaging/mp_imagelength.h"
#include "tests/common/test_util.h"
#include "tests/tools/tool_child.h"

namespace tool_road_test {

namespace {

const std::string kSeries = BRIVEX_OPEN_SERIES;
const std::string kZoom = std::string(BRIVEX_BIN_DIR) + "/sr_zoom";

// A gradient picture of the given type written by FreeImage.
bool writePicture(const std::string& path, FREE_IMAGE_FORMAT fif, FREE_IMAGE_TYPE type, int w, int h, int flags = 0)
{
    FreeImage_Initialise(FALSE);
    FIBITMAP* dib = type == FIT_BITMAP ? FreeImage_Allocate(w, h, 24) : FreeImage_AllocateT(type, w, h);
    if (!dib) return false;
    for (int y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(dib, y);
        for (int x = 0; x < w; ++x) {
            if (type == FIT_BITMAP) {
                line[x * 3 + FI_RGBA_RED] = BYTE(x);
                line[x * 3 + FI_RGBA_GREEN] = BYTE(y);
                line[x * 3 + FI_RGBA_BLUE] = 90;
            } else {
                auto* p = reinterpret_cast<FIRGB16*>(line) + x;
                *p = {WORD(x * 20), WORD(y * 30), 20000};
            }
        }
    }
    const bool ok = FreeImage_Save(fif, dib, path.c_str(), flags);
    FreeImage_Unload(dib);
    return ok;
}

// A valid progressive JPEG of a flat grey picture in three components, as
// small as Huffman codes make it: one DC scan, each block's difference 0 in
// a code of one bit.
bool writeFlatProgressiveJpeg(const std::string& path, uint32_t w, uint32_t h)
{
    std::string b = "\xFF\xD8";
    const auto segment = [&b](char marker, const std::string& body) {
        const size_t length = body.size() + 2;
        b += {char(0xFF), marker, char(length >> 8), char(length & 0xFF)};
        b += body;
    };
    // A quantisation table of ones; the progressive frame, its components
    // sampled 1 x 1; a DC Huffman table of one code of one bit (difference
    // 0); the scan of the DC coefficients of all components.
    segment(char(0xDB), std::string(1, '\0') + std::string(64, '\1'));
    std::string frame = {8, char(h >> 8), char(h & 0xFF), char(w >> 8), char(w & 0xFF), 3};
    std::string scan = {3};
    for (char id = 1; id <= 3; ++id) {
        frame += {id, 0x11, 0};
        scan += {id, 0};
    }
    segment(char(0xC2), frame);
    std::string table(17, '\0');
    table[1] = 1;
    segment(char(0xC4), table + std::string(1, '\0'));
    segment(char(0xDA), scan + std::string(3, '\0'));
    const uint64_t blocks = 3 * uint64_t((w + 7) / 8) * ((h + 7) / 8);
    b += std::string(size_t((blocks + 7) / 8), '\0');
    b += "\xFF\xD9";
    std::ofstream f(path, std::ios::binary);
    f.write(b.data(), std::streamsize(b.size()));
    return bool(f);
}

toolchild::SRun runSeries(const std::string& in, const std::string& out, rlim_t addressBytes = RLIM_INFINITY)
{
    toolchild::SLimits limits;
    limits.m_AddressBytes = addressBytes;
    limits.m_Env = {"HOME=" + testutil::MakeTempDir("tool_road_home")};
    return toolchild::Run(kSeries, {in, out}, limits);
}

}  // namespace

// The peak resident memory of whole runs, less that of a 64 x 64 picture
// (the program itself), stays within the estimate the loader checks.
TEST(ToolRoad, TheEstimateCoversTheMeasuredPeak)
{
    struct SCase
    {
        const char* m_pName;
        std::function<bool(const std::string&)> m_Make;
        uint32_t m_uiWidth, m_uiHeight, m_uiBpp;
    };
    const SCase cases[] = {
        {"tiny.bmp", [](const std::string& p) { return testutil::WriteRle8Bmp(p, 64, 64, 64); }, 64, 64, 8},
        // A wide 8-bit RLE picture: decoded, prepared and written at its size.
        {"wide.bmp", [](const std::string& p) { return testutil::WriteRle8Bmp(p, 400000, 40, 40); }, 400000, 40, 8},
        // Four rows: the loading rescale raises it to 806250 x 32.
        {"thin.bmp", [](const std::string& p) { return testutil::WriteRle8Bmp(p, 100000, 4, 4); }, 100000, 4, 8},
        {"photo.jpg", [](const std::string& p) { return writePicture(p, FIF_JPEG, FIT_BITMAP, 3000, 2000); }, 3000,
         2000, 24},
        // Decoded by way of the coefficients of the whole picture.
        {"progressive.jpg",
         [](const std::string& p) {
             return writePicture(p, FIF_JPEG, FIT_BITMAP, 3000, 2000, JPEG_PROGRESSIVE | JPEG_SUBSAMPLING_444);
         },
         3000, 2000, 24},
        {"deep.tif", [](const std::string& p) { return writePicture(p, FIF_TIFF, FIT_RGB16, 2000, 1500); }, 2000,
         1500, 48},
    };
    long baselineKB = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.m_pName);
        const std::string dir = testutil::MakeTempDir("tool_road_peak");
        const std::string in = dir + "/" + c.m_pName;
        ASSERT_TRUE(c.m_Make(in));
        const toolchild::SRun r = runSeries(in, dir + "/result.tiff");
        ASSERT_FALSE(r.m_bTimedOut);
        ASSERT_EQ(r.m_iCode, 0) << r.m_strErr;
        ASSERT_GT(r.m_lMaxRssKB, 0);
        if (baselineKB == 0) {
            baselineKB = r.m_lMaxRssKB;
            continue;
        }
        const double measured = double(r.m_lMaxRssKB - baselineKB) * 1024.0;
        const uint64_t decoder = MP_CheckImageLength(FIF_JPEG, in.c_str(), 0, true).decoderBytes;
        const double estimate = double(MP_ImageRoadBytes(c.m_uiWidth, c.m_uiHeight, c.m_uiBpp, 100.0, decoder));
        std::printf("%s: peak %.0f MB over the program's own, estimate %.0f MB\n", c.m_pName, measured / 1e6,
                    estimate / 1e6);
        EXPECT_GE(estimate, measured);
        // Not a guess so large that pictures the machine could open are refused.
        EXPECT_LE(estimate, 2.0 * measured);
    }
}

// Under a 2 GB address-space limit the budget is 1 GB: a 1,000,000 x 40
// 8-bit picture (a kilobyte of RLE) fits when only the decoded bitmap and
// the working buffers are counted (0.84 GB), but its road with the writer's
// copy takes 1.12 GB. It is refused from its header: no buffer of its size
// is ever allocated.
TEST(ToolRoad, ARoadBeyondTheBudgetIsRefusedBeforeItStarts)
{
    const std::string dir = testutil::MakeTempDir("tool_road_large");
    const std::string in = dir + "/wide.bmp";
    ASSERT_TRUE(testutil::WriteRle8Bmp(in, 1000000, 40, 40));
    ASSERT_LE(double(MP_ImageLoadBytes(1000000, 40, 8)), 1e9);
    ASSERT_GT(double(MP_ImageRoadBytes(1000000, 40, 8)), double(uint64_t(1) << 30));
    const toolchild::SRun r = runSeries(in, dir + "/result.tiff", rlim_t(2) << 30);
    ASSERT_FALSE(r.m_bTimedOut) << r.m_strErr;
    EXPECT_EQ(r.m_iCode, 1) << r.m_strErr;
    EXPECT_NE(r.m_strErr.find("wide.bmp: The image is too large for the memory of this computer"), std::string::npos)
        << r.m_strErr;
    EXPECT_EQ(r.m_strErr.find("not enough memory"), std::string::npos) << r.m_strErr;
    EXPECT_EQ(r.m_strOut, "");
    EXPECT_EQ(toolchild::Entries(dir), std::vector<std::string>{"wide.bmp"});
    EXPECT_LT(r.m_lMaxRssKB, 300 * 1024) << "the 40 MB bitmap or its buffers were allocated";
}

// FreeImage reads a progressive JPEG's header by decoding every scan into
// the coefficients of the whole picture. A valid one of 16000 x 16000
// pixels (1.5 MB) would take 1.5 GB for that alone, more than the budget
// of 1 GB under a 2 GB limit: it is refused as too large from its frame
// header, before that read.
TEST(ToolRoad, AProgressiveJpegBeyondTheBudgetIsRefusedBeforeItsHeaderIsRead)
{
    const std::string dir = testutil::MakeTempDir("tool_road_progressive");
    const std::string in = dir + "/flat.jpg";
    ASSERT_TRUE(writeFlatProgressiveJpeg(in, 16000, 16000));
    EXPECT_GT(double(MP_CheckImageLength(FIF_JPEG, in.c_str(), 0, true).decoderBytes), 1.5e9);
    const toolchild::SRun r = runSeries(in, dir + "/result.tiff", rlim_t(2) << 30);
    ASSERT_FALSE(r.m_bTimedOut) << r.m_strErr;
    EXPECT_EQ(r.m_iCode, 1) << r.m_strErr;
    EXPECT_NE(r.m_strErr.find("flat.jpg: The image is too large for the memory of this computer"), std::string::npos)
        << r.m_strErr;
    EXPECT_EQ(r.m_strErr.find("not enough memory"), std::string::npos) << r.m_strErr;
    EXPECT_EQ(r.m_strOut, "");
    EXPECT_EQ(toolchild::Entries(dir), std::vector<std::string>{"flat.jpg"});
    EXPECT_LT(r.m_lMaxRssKB, 300 * 1024) << "the coefficients were allocated";
}

// A sliver is raised to 32 pixels across and lowered to the working limit,
// which leaves it 3 pixels across: the series refuses that as too small.
// Refused from the header, it costs neither the decode (300 MB for the
// standing one) nor the rescale (FreeImage's weight tables alone took 15 GB
// for the standing one).
TEST(ToolRoad, ASliverIsRefusedAsTooSmallBeforeDecoding)
{
    for (const bool standing : {true, false}) {
        SCOPED_TRACE(standing ? "1 x 75793663" : "75793663 x 1");
        const std::string dir = testutil::MakeTempDir("tool_road_sliver");
        const std::string in = dir + "/sliver.bmp";
        ASSERT_TRUE(standing ? testutil::WriteRle8Bmp(in, 1, 75793663, 10) : testutil::WriteRle8Bmp(in, 75793663, 1, 1));
        const toolchild::SRun r = runSeries(in, dir + "/result.tiff", rlim_t(4) << 30);
        ASSERT_FALSE(r.m_bTimedOut) << r.m_strErr;
        EXPECT_EQ(r.m_iCode, 1) << r.m_strErr;
        // The window's sentence as a clause of the tool's own.
        EXPECT_NE(r.m_strErr.find("sliver.bmp: The loaded image file has too low a resolution; nothing written"),
                  std::string::npos)
            << r.m_strErr;
        EXPECT_EQ(r.m_strOut, "");
        EXPECT_EQ(toolchild::Entries(dir), std::vector<std::string>{"sliver.bmp"});
        EXPECT_LT(r.m_lMaxRssKB, 200 * 1024) << "decoded";
    }
}

// libpng reads a tEXt chunk into a buffer of the length the chunk declares,
// allocated and cleared before the read: a PNG of 4 KB whose last chunk, a
// tEXt, declares 2^31 - 1 bytes made both tools take 2.1 GB and seconds
// before they refused it. Under a 4 GB address-space limit (which lets that
// buffer be had) it is refused as damaged from the chunk's header.
TEST(ToolRoad, APngChunkPastTheFileIsRefusedBeforeItsBufferIsReserved)
{
    const std::string dir = testutil::MakeTempDir("tool_road_chunk");
    const std::string whole = dir + "/whole.png";
    ASSERT_TRUE(writePicture(whole, FIF_PNG, FIT_BITMAP, 32, 24));
    std::string bytes = toolchild::ReadAll(whole);
    std::remove(whole.c_str());
    const size_t end = bytes.rfind("IEND");
    ASSERT_NE(end, std::string::npos);
    ASSERT_LT(end, 4000u);
    bytes.resize(end - 4);
    bytes += std::string("\x7F\xFF\xFF\xFF" "tEXt" "Comment\0", 16);
    bytes.resize(4096, 'x');
    const std::string in = dir + "/text.png";
    std::ofstream(in, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    for (const bool zoom : {true, false}) {
        SCOPED_TRACE(zoom ? "sr_zoom" : "open_series");
        toolchild::SLimits limits;
        limits.m_AddressBytes = rlim_t(4) << 30;
        limits.m_Env = {"HOME=" + testutil::MakeTempDir("tool_road_home")};
        const toolchild::SRun r = toolchild::Run(zoom ? kZoom : kSeries, {in, dir + "/result.tiff"}, limits);
        ASSERT_FALSE(r.m_bTimedOut) << r.m_strErr;
        EXPECT_EQ(r.m_iCode, 1) << r.m_strErr;
        EXPECT_NE(r.m_strErr.find("damaged"), std::string::npos) << r.m_strErr;
        EXPECT_NE(r.m_strErr.find("PNG: tEXt chunk of 2147483647 bytes at byte " + std::to_string(end - 4) +
                                  " runs past the end of the file"),
                  std::string::npos)
            << r.m_strErr;
        EXPECT_EQ(r.m_strOut, "");
        EXPECT_EQ(toolchild::Entries(dir), std::vector<std::string>{"text.png"});
        EXPECT_LT(r.m_lMaxRssKB, 300 * 1024) << "the chunk's buffer was reserved";
    }
}

}  // namespace tool_road_test
