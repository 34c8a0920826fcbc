// Valid files whose layout the image library's decoder refuses or misreads
// (BMP with a version 5 header, with and without alpha, an RLE8 BMP whose
// last row ends with an end-of-line, a Sun raster with all 256 colours in
// its map, WebP and JPEG 2000 with bytes behind them, BMP bit fields of more
// than 8 bits a channel and an OS/2 2.x header, a PNG with a gamma of its
// own, a JPEG with bytes libjpeg does without): both tools open them and
// write what they write for the same picture as PNG (as the JPEG without
// those bytes).
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/common/test_util.h"
#include "tests/tools/tool_child.h"

namespace tool_valid_files_test {

namespace {

const std::string kZoom = std::string(BRIVEX_BIN_DIR) + "/sr_zoom";
const std::string kSeries = BRIVEX_OPEN_SERIES;

std::string Fixture(const std::string& name) { return testutil::SourceDir() + "/tests/engine/imaging/data/" + name; }

// The 16-bit samples of a result (sr_zoom writes RGB, open_series RGBA),
// empty for anything else.
std::vector<uint16_t> Samples(const std::string& path)
{
    std::vector<uint16_t> out;
    FIBITMAP* bmp = FreeImage_Load(FIF_TIFF, path.c_str(), 0);
    if (!bmp) return out;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bmp);
    const size_t samples = size_t(FreeImage_GetWidth(bmp)) * (type == FIT_RGBA16 ? 4 : 3);
    if (type == FIT_RGB16 || type == FIT_RGBA16)
        for (unsigned y = 0; y < FreeImage_GetHeight(bmp); ++y) {
            const auto* line = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(bmp, int(y)));
            out.insert(out.end(), line, line + samples);
        }
    FreeImage_Unload(bmp);
    return out;
}

}  // namespace

TEST(ToolValidFiles, BothToolsOpenThemAndWriteWhatTheSamePictureAsPngGives)
{
    FreeImage_Initialise(FALSE);
    const struct
    {
        const char* file;
        const char* png;
    } cases[] = {{"v5.bmp", "garden.png"},
                 {"v5_alpha.bmp", "garden_alpha.png"},
                 {"rle8.bmp", "rle8.png"},
                 {"pal256.ras", "pal256.png"},
                 {"trailing.webp", "garden.png"},
                 {"trailing.jp2", "garden.png"},
                 {"bf_111110.bmp", "bf_111110_bmp.png"},
                 {"abf_1010102.bmp", "abf_1010102_bmp.png"},
                 {"os2_pal8.bmp", "os2_pal8_bmp.png"},
                 {"gama_rgb.png", "garden.png"},
                 {"jpeg_extraneous.jpg", nullptr}};
    // The JPEG without the three bytes in front of its second marker segment.
    const std::string cleanJpeg = testutil::MakeTempDir("tool_valid_jpeg") + "/clean.jpg";
    std::ifstream in(Fixture("jpeg_extraneous.jpg"), std::ios::binary);
    std::string jpeg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t at = jpeg.find(std::string("\0\0\0\xFF\xC4", 5));
    ASSERT_NE(at, std::string::npos);
    jpeg.erase(at, 3);
    std::ofstream(cleanJpeg, std::ios::binary) << jpeg;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        for (const bool zoom : {true, false}) {
            SCOPED_TRACE(zoom ? "sr_zoom" : "open_series");
            const std::string dir = testutil::MakeTempDir("tool_valid");
            toolchild::SLimits limits;
            limits.m_Env = {"HOME=" + testutil::MakeTempDir("tool_valid_home")};
            std::vector<uint16_t> results[2];
            for (int i = 0; i < 2; ++i) {
                const std::string in = i == 0 ? Fixture(c.file) : c.png ? Fixture(c.png) : cleanJpeg;
                const std::string out = dir + "/result" + std::to_string(i) + ".tiff";
                const toolchild::SRun r = toolchild::Run(zoom ? kZoom : kSeries, {in, out}, limits);
                EXPECT_EQ(r.m_iCode, 0) << r.m_strErr;
                EXPECT_EQ(r.m_strOut, zoom ? in + ": 53 x 40 -> " + out + ": 106 x 80\n" : out + ": 53 x 40\n");
                results[i] = Samples(out);
            }
            EXPECT_FALSE(results[0].empty());
            EXPECT_TRUE(results[0] == results[1]);
        }
    }
}

}  // namespace tool_valid_files_test
