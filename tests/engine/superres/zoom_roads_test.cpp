// The zoom's less travelled roads end to end on a small real photo: each
// setting must give a picture of the right size, differ from the plain zoom
// and still be a faithful enlargement of the input.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_patchmem.h"
#include "engine/superres/sr_state.h"
#include "engine/superres/sr_zoom.h"
#include "tools/sr_compare.h"
#include "tools/sr_defaults.h"

namespace zoom_roads_test {

namespace {

constexpr int32_t kW = 56;
constexpr int32_t kH = 64;

// grace_hopper.jpg shrunk to kW x kH, as RGB48 rows top-down.
std::vector<uint16_t> smallPhoto()
{
    const char* path = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";
    FIBITMAP* bmp = FreeImage_Load(FIF_JPEG, path, 0);
    if (!bmp) return {};
    FIBITMAP* small = FreeImage_Rescale(bmp, kW, kH, FILTER_BOX);
    FreeImage_Unload(bmp);
    FIBITMAP* rgb = small ? FreeImage_ConvertTo24Bits(small) : nullptr;
    if (small) FreeImage_Unload(small);
    if (!rgb) return {};
    std::vector<uint16_t> img(size_t(kW) * kH * 3);
    for (int32_t y = 0; y < kH; ++y) {
        const BYTE* line = FreeImage_GetScanLine(rgb, kH - 1 - y);
        for (int32_t x = 0; x < kW; ++x) {
            uint16_t* d = img.data() + (size_t(y) * kW + x) * 3;
            d[0] = uint16_t(line[3 * x + FI_RGBA_RED] * 257);
            d[1] = uint16_t(line[3 * x + FI_RGBA_GREEN] * 257);
            d[2] = uint16_t(line[3 * x + FI_RGBA_BLUE] * 257);
        }
    }
    FreeImage_Unload(rgb);
    return img;
}

struct Road {
    const char* name;
    void (*change)(SRParams&);
    bool video;  // the second frame of a sequence with the caller's patch memory
};

void PrintTo(const Road& r, std::ostream* os) { *os << r.name; }

class ZoomRoads : public ::testing::TestWithParam<Road> {
protected:
    static void SetUpTestSuite()
    {
        FreeImage_Initialise(FALSE);
        MP_UI_Init("", 4, 1920, 1080);
    }
    static void TearDownTestSuite() { FreeImage_DeInitialise(); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetLogOutput(0);
        savedBigPatternStep = SRibpgs;
        photo = smallPhoto();
        ASSERT_FALSE(photo.empty());
    }
    void TearDown() override
    {
        MP_SR_ReleaseBuffers();
        MP_SR_FreePatchCacheMemory();
        MP_SR_SetParameters(SRParams{});
        // A big-pattern zoom leaves its last step in use, which no parameter
        // block sets back.
        SRibpgs = savedBigPatternStep;
    }

    SRParams plain() const
    {
        SRParams a = srtools::DefaultParams(2.0f);
        a.gammaalias = 1;
        a.image = photo.data();
        a.width = kW;
        a.height = kH;
        return a;
    }

    // The result of a zoom, empty when it failed.
    static std::vector<uint16_t> zoom(const SRParams& a)
    {
        if (MP_SR_Zoom(a) != MP_SUCCESS) return {};
        int32_t w = 0, h = 0;
        const uint16_t* out = MP_SR_GetResultImage(&w, &h);
        if (!out || w != 2 * kW || h != 2 * kH) return {};
        return std::vector<uint16_t>(out, out + size_t(w) * size_t(h) * 3);
    }

    std::vector<uint16_t> photo;
    int32_t savedBigPatternStep = 1;
};

TEST_P(ZoomRoads, RightSizeDifferentFromThePlainZoomAndFaithful)
{
    const Road& road = GetParam();
    const std::vector<uint16_t> reference = zoom(plain());
    ASSERT_FALSE(reference.empty());
    MP_SR_ReleaseBuffers();

    SRParams a = plain();
    road.change(a);
    std::vector<uint16_t> out;
    if (road.video) {
        a.sequenceMem = 1;
        a.SRpclen = 2;
        MP_SR_SetParameters(a);
        ASSERT_EQ(MP_SR_AllocThreadedPatchMemory(), MP_SUCCESS);
        ASSERT_EQ(MP_SR_AllocPatchMemory(), MP_SUCCESS);
        ASSERT_FALSE(zoom(a).empty()) << "first frame";
        a.recalcTable = 0;
    }
    out = zoom(a);
    ASSERT_FALSE(out.empty()) << "no " << 2 * kW << " x " << 2 * kH << " result";

    EXPECT_NE(out, reference) << "the setting changed nothing";
    // Shrunk back by 2 the enlargement must give the photo again (the plain
    // zoom and every road here come to 26..31 dB; a broken one to far less).
    const double plainPsnr = srtools::Psnr(photo, srtools::HalveArea(reference, 2 * kW, 2 * kH).data(), kW, kH);
    const double psnr = srtools::Psnr(photo, srtools::HalveArea(out, 2 * kW, 2 * kH).data(), kW, kH);
    std::printf("%-14s shrunk back: PSNR %.2f dB (plain zoom %.2f dB)\n", road.name, psnr, plainPsnr);
    EXPECT_GT(psnr, 24.0);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ZoomRoads,
    ::testing::Values(
        // 16 gamma exposures x 8 orientations x 4 multi-exponent layers: the runs go through the stack.
        Road{"StackOf512Runs",
             [](SRParams& a) {
                 a.gammaalias = 16;
                 a.symalias = 3;
                 a.multiexp = 2;
             },
             false},
        Road{"SearchMirrored", [](SRParams& a) { a.searchtype = 1; }, false},
        Road{"SearchPermuted", [](SRParams& a) { a.searchtype = 2; }, false},
        Road{"MultiExp", [](SRParams& a) { a.multiexp = 1; }, false},
        Road{"Mode1Video", [](SRParams& a) { a.mode = 1; }, true},
        Road{"BigPattern", [](SRParams& a) { a.SRbps = 3; }, false},
        Road{"SplitMask", [](SRParams& a) { a.splitmask = 1; }, false},
        Road{"OverdriveHigh", [](SRParams& a) { a.sharpenodrv = 2; }, false},
        Road{"SharpenLocal", [](SRParams& a) { a.sharpenlocal = 2; }, false},
        Road{"Subpixel", [](SRParams& a) { a.subpixel = 1; }, false}),
    [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace zoom_roads_test
