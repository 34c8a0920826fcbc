// Fixed results of the zoom on a real photo: speed work on the task layout
// must not change a single output value. The threaded patch build gives a
// different picture for each slot count, so each thread count has its own
// checksum. The SSE2 and the AVX2 paths of the hot loops give the same
// pictures, so the same checksums.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <vector>

#include "engine/imaging/mp_freeimage.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_simd.h"
#include "engine/mp_tasklimit.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_state.h"
#include "engine/superres/sr_zoom.h"
#include "tools/sr_defaults.h"

namespace golden_test {

namespace {

constexpr const char* kPhoto = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";
// The face and uniform of the portrait: skin, hair, braid and fabric.
constexpr int32_t kLeft = 128, kTop = 96, kW = 256, kH = 192;

// The crop of the photo as RGB48; empty when the photo cannot be read.
std::vector<uint16_t> loadCrop()
{
    FreeImage_Initialise(FALSE);
    std::vector<uint16_t> crop;
    FIBITMAP* bmp = FreeImage_Load(FIF_JPEG, kPhoto, 0);
    if (bmp) {
        const int32_t w = int32_t(FreeImage_GetWidth(bmp)), h = int32_t(FreeImage_GetHeight(bmp));
        std::vector<uint16_t> all(size_t(w) * size_t(h) * 3);
        if (w >= kLeft + kW && h >= kTop + kH &&
            MP_MT_ConvertFIBitmap8ToRGB48(w, h, bmp, int32_t(FreeImage_GetPitch(bmp)), all.data()) == MP_SUCCESS) {
            crop.resize(size_t(kW) * kH * 3);
            for (int32_t y = 0; y < kH; ++y)
                std::copy_n(all.data() + (size_t(y + kTop) * w + kLeft) * 3, size_t(kW) * 3,
                            crop.data() + size_t(y) * kW * 3);
        }
        FreeImage_Unload(bmp);
    }
    FreeImage_DeInitialise();
    return crop;
}

uint64_t checksum(const uint16_t* p, size_t n)
{
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

class SRGolden : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void TearDown() override
    {
        MP_InitValues(4);
        MP_SetUseAVX2(true);
        MP_UI_SetLogOutput(0);
        MP_SR_ReleaseBuffers();
        MP_SR_FreePatchCacheMemory();
        MP_SR_SetParameters(SRParams{});
    }
};

TEST_F(SRGolden, ZoomOfAPhotoKeepsItsChecksumPerThreadCount)
{
    const std::vector<uint16_t> photo = loadCrop();
    ASSERT_FALSE(photo.empty()) << kPhoto;

    enum Setting { Defaults, LocalAndHighOverdrive };
    const struct {
        Setting setting;
        float zoom;
        int32_t threads;
        uint64_t expected;
    } cases[] = {
        // The panel's defaults: de-blur, overdrive, colour normalization.
        {Defaults, 2.0f, 1, 0x3fcd61699b7ccdaeull},
        {Defaults, 2.0f, 3, 0xba401154a3f282b3ull},
        {Defaults, 2.0f, 8, 0x34fd90515c84697full},
        // Two passes with two local sharpen levels in each and after the
        // high overdrive.
        {LocalAndHighOverdrive, 4.0f, 1, 0x8c356f5228ea7280ull},
        {LocalAndHighOverdrive, 4.0f, 3, 0x7c6abead51c4f5abull},
        {LocalAndHighOverdrive, 4.0f, 8, 0x818485d7af57ac55ull},
    };
    std::vector<bool> paths{false};
    if (MP_CPUHasAVX2()) paths.push_back(true);
    for (const bool avx2 : paths)
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << ", x" << c.zoom << ", " << c.threads
                                        << " threads, " << (avx2 ? "AVX2" : "SSE2"));
        MP_SetUseAVX2(avx2);
        MP_InitValues(c.threads);
        MP_UI_SetLogOutput(0);
        SRParams a = srtools::DefaultParams(c.zoom);
        if (c.setting == LocalAndHighOverdrive) {
            a.sharpenlocal = 2;
            a.sharpenodrv = 2;
            a.gammaalias = 2;
        }
        a.image = photo.data();
        a.width = kW;
        a.height = kH;
        ASSERT_EQ(MP_SR_Zoom(a), MP_SUCCESS);
        int32_t w = 0, h = 0;
        const uint16_t* out = MP_SR_GetResultImage(&w, &h);
        ASSERT_NE(out, nullptr);
        ASSERT_EQ(w, int32_t(c.zoom) * kW);
        ASSERT_EQ(h, int32_t(c.zoom) * kH);
        const uint64_t sum = checksum(out, size_t(w) * size_t(h) * 3);
        EXPECT_EQ(sum, c.expected) << "0x" << std::hex << sum;
    }
}

// The AVX2 path of the pixel pass maps and measures the gamma exposures of a
// block eight at a time after the first, and falls back to one at a time near
// the last gamma table; every search, exposure count and thinning must give
// the plain path's picture byte for byte.
TEST_F(SRGolden, BothVectorPathsGiveTheSamePictureForEverySearchAndExposureCount)
{
    if (!MP_CPUHasAVX2()) GTEST_SKIP() << "no AVX2 on this processor";
    const std::vector<uint16_t> crop = loadCrop();
    ASSERT_FALSE(crop.empty()) << kPhoto;
    // The face only, to keep the many exposures quick.
    constexpr int32_t w = 96, h = 64, left = 64, top = 48;
    std::vector<uint16_t> photo(size_t(w) * h * 3);
    for (int32_t y = 0; y < h; ++y)
        std::copy_n(crop.data() + (size_t(y + top) * kW + left) * 3, size_t(w) * 3, photo.data() + size_t(y) * w * 3);

    const struct {
        const char* name;
        int32_t gammaalias, gammaadaptive, searchtype, deep;
    } cases[] = {
        {"32 exposures, thinned", 32, 256, 0, 0},
        {"16 exposures, all", 16, 0, 0, 0},
        {"256 exposures, the last tables", 256, 0, 0, 0},
        {"mirrored, averaging", 8, 256, 1, 4},
        {"permutations", 4, 0, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint16_t> pictures[2];
        for (const bool avx2 : {false, true}) {
            MP_SetUseAVX2(avx2);
            MP_InitValues(3);
            MP_UI_SetLogOutput(0);
            SRParams a = srtools::DefaultParams(2.0f);
            a.gammaalias = c.gammaalias;
            a.gammaadaptive = c.gammaadaptive;
            a.searchtype = c.searchtype;
            a.SRpds = c.deep;
            a.image = photo.data();
            a.width = w;
            a.height = h;
            ASSERT_EQ(MP_SR_Zoom(a), MP_SUCCESS);
            int32_t ow = 0, oh = 0;
            const uint16_t* out = MP_SR_GetResultImage(&ow, &oh);
            ASSERT_NE(out, nullptr);
            ASSERT_EQ(ow, 2 * w);
            ASSERT_EQ(oh, 2 * h);
            pictures[avx2].assign(out, out + size_t(ow) * size_t(oh) * 3);
        }
        size_t differ = 0;
        for (size_t i = 0; i < pictures[0].size(); ++i) differ += pictures[0][i] != pictures[1][i];
        EXPECT_EQ(differ, 0u) << "samples that differ between the paths";
    }
}

// A tool's thread setting caps the cores the tasks run on; the picture stays
// the one of its engine thread count, whatever the cap.
TEST_F(SRGolden, CappedCoresKeepTheChecksumOfTheThreadCount)
{
    const std::vector<uint16_t> photo = loadCrop();
    ASSERT_FALSE(photo.empty()) << kPhoto;
    const struct {
        int32_t threads, cap;
        uint64_t expected;
    } cases[] = {
        {1, 1, 0x3fcd61699b7ccdaeull},
        {3, 1, 0xba401154a3f282b3ull},
        {8, 2, 0x34fd90515c84697full},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.threads << " threads on " << c.cap << " cores");
        MP_InitValues(c.threads);
        MP_UI_SetLogOutput(0);
        MP_SetTaskThreadLimit(c.cap);
        SRParams a = srtools::DefaultParams(2.0f);
        a.image = photo.data();
        a.width = kW;
        a.height = kH;
        const MP_Result r = MP_SR_Zoom(a);
        MP_SetTaskThreadLimit(0);
        ASSERT_EQ(r, MP_SUCCESS);
        int32_t w = 0, h = 0;
        const uint16_t* out = MP_SR_GetResultImage(&w, &h);
        ASSERT_NE(out, nullptr);
        const uint64_t sum = checksum(out, size_t(w) * size_t(h) * 3);
        EXPECT_EQ(sum, c.expected) << "0x" << std::hex << sum;
    }
    EXPECT_EQ(MP_GetTaskThreadLimit(), 0);
}

}  // namespace

}  // namespace golden_test
