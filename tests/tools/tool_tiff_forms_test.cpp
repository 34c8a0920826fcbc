// The TIFF forms FreeImage reads wrongly or refuses (data/tiff/, see
// make_tiffs.sh there), opened by open_series as the document: each result
// is the result of the picture an independent reader makes of the file
// (the PNG beside it), within that reader's rounding. sr_zoom gives the
// same samples for the forms whose reference is exact. The thermal
// camera's 16-bit grey TIFF opens as the TIFF it is, not as camera raw.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/common/test_util.h"
#include "tests/tools/tool_child.h"

namespace tool_tiff_forms_test {

namespace {

const std::string kZoom = std::string(BRIVEX_BIN_DIR) + "/sr_zoom";
const std::string kSeries = BRIVEX_OPEN_SERIES;

std::string Fixture(const std::string& name)
{
    return testutil::SourceDir() + "/tests/engine/imaging/data/tiff/" + name;
}

// The RGB samples of a 16-bit result (sr_zoom writes RGB, open_series RGBA).
std::vector<uint16_t> Samples(const std::string& path)
{
    std::vector<uint16_t> out;
    FIBITMAP* bmp = FreeImage_Load(FIF_TIFF, path.c_str(), 0);
    if (!bmp) return out;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bmp);
    const unsigned n = type == FIT_RGBA16 ? 4 : 3;
    if (type == FIT_RGB16 || type == FIT_RGBA16)
        for (unsigned y = 0; y < FreeImage_GetHeight(bmp); ++y) {
            const auto* line = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(bmp, int(y)));
            for (unsigned x = 0; x < FreeImage_GetWidth(bmp); ++x)
                out.insert(out.end(), line + n * x, line + n * x + 3);
        }
    FreeImage_Unload(bmp);
    return out;
}

int LargestDifference(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    if (a.size() != b.size() || a.empty()) return -1;
    int largest = 0;
    for (size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
    return largest;
}

}  // namespace

TEST(ToolTiffForms, EachOpensAsThePictureAnIndependentReaderMakesOfIt)
{
    FreeImage_Initialise(FALSE);
    // As in the loader's test: 256 is one step of an 8-bit reference.
    const struct
    {
        const char* file;
        const char* png;
        int tolerance;
    } cases[] = {
        {"lab8.tif", "lab8.png", 3 * 256},
        {"lab16.tif", "lab16.png", 64},
        {"lab16_signed.tif", "lab16_signed.png", 64},
        {"labf32.tif", "labf32.png", 64},
        {"signed16.tif", "signed16.png", 0},
        {"uint32.tif", "uint32.png", 1},
        {"grey2.tif", "grey2.png", 0},
        {"grey12.tif", "grey12.png", 0},
        {"rgb12.tif", "rgb12.png", 0},
        {"pal2.tif", "pal2.png", 256},
        {"rgb8_tiled_planes.tif", "rgb8_tiled_planes.png", 0},
        {"rgb16_tiled_planes.tif", "rgb16_tiled_planes.png", 0},
        {"rgba16_assoc.tif", "rgba16_assoc.png", 1},
        {"rgba8_assoc.tif", "rgba8_assoc.png", 256},
        {"greya16.tif", "greya16.png", 0},
        {"cmyk_tiled.tif", "cmyk_tiled.png", 0},
        {"cmyk_tiled_jpeg.tif", "cmyk_tiled_jpeg.png", 0},
        {"ojpeg.tif", "ojpeg.png", 0},
        {"child_jpeg.tif", "child_jpeg.png", 0},
        {"thermal.tif", "thermal.png", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        for (const bool zoom : {false, true}) {
            if (zoom && c.tolerance > 0) continue;
            SCOPED_TRACE(zoom ? "sr_zoom" : "open_series");
            const std::string dir = testutil::MakeTempDir("tool_tiff_forms");
            toolchild::SLimits limits;
            limits.m_Env = {"HOME=" + testutil::MakeTempDir("tool_tiff_forms_home")};
            std::vector<uint16_t> results[2];
            for (int i = 0; i < 2; ++i) {
                const std::string in = Fixture(i == 0 ? c.file : c.png);
                const std::string out = dir + "/result" + std::to_string(i) + ".tiff";
                const toolchild::SRun r = toolchild::Run(zoom ? kZoom : kSeries, {in, out}, limits);
                EXPECT_EQ(r.m_iCode, 0) << r.m_strErr;
                results[i] = Samples(out);
            }
            const int difference = LargestDifference(results[0], results[1]);
            EXPECT_GE(difference, 0);
            EXPECT_LE(difference, c.tolerance);
        }
    }
}

}  // namespace tool_tiff_forms_test
