// The zoom's own in-place de-blur and overdrive sharpen must give exactly the
// pictures of the kernels they stand in for: fused passes, sparse kernel sums,
// bands, chunk edges and the rows put aside between bands may not change a
// single sample, on the plain vector path and on the AVX2 one.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/imaging/mp_freeimage.h"
#include "engine/kernels/mp_deblur_sr.h"
#include "engine/kernels/mp_sr_hdsharpen.h"
#include "engine/mp_params.h"
#include "engine/mp_simd.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_deblur.h"
#include "engine/superres/sr_overdrive.h"

namespace finishing_sharpen_test {

namespace {

constexpr const char* kPhoto = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";

struct Photo {
    int32_t w = 0, h = 0;
    std::vector<uint16_t> rgb;
};

const Photo& photo()
{
    static const Photo p = [] {
        Photo out;
        FreeImage_Initialise(FALSE);
        if (FIBITMAP* bmp = FreeImage_Load(FIF_JPEG, kPhoto, 0)) {
            out.w = int32_t(FreeImage_GetWidth(bmp));
            out.h = int32_t(FreeImage_GetHeight(bmp));
            out.rgb.resize(size_t(out.w) * size_t(out.h) * 3);
            if (MP_MT_ConvertFIBitmap8ToRGB48(out.w, out.h, bmp, int32_t(FreeImage_GetPitch(bmp)), out.rgb.data()) !=
                MP_SUCCESS)
                out.rgb.clear();
            FreeImage_Unload(bmp);
        }
        FreeImage_DeInitialise();
        return out;
    }();
    return p;
}

// A w x h piece from (left, top), moved in where the photo ends.
std::vector<uint16_t> crop(int32_t left, int32_t top, int32_t w, int32_t h)
{
    const Photo& p = photo();
    left = std::min(left, p.w - w);
    top = std::min(top, p.h - h);
    std::vector<uint16_t> out(size_t(w) * size_t(h) * 3);
    for (int32_t y = 0; y < h; ++y)
        std::copy_n(p.rgb.data() + (size_t(top + y) * size_t(p.w) + size_t(left)) * 3, size_t(w) * 3,
                    out.data() + size_t(y) * size_t(w) * 3);
    return out;
}

// The driver's overdrive rows.
Params overdriveParams(float boost, float quality)
{
    Params p{};
    MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = boost;
    p.p[1][0] = quality;
    const float spline[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
    std::copy(std::begin(spline), std::end(spline), p.p[2]);
    p.p[3][0] = 0.0f;
    p.p[3][1] = 100.0f;
    return p;
}

class SRFinishing : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void TearDown() override
    {
        MP_InitValues(4);
        MP_SetUseAVX2(true);
    }
};

// The vector paths this processor can take: the plain one, and AVX2 where it runs.
std::vector<bool> vectorPaths()
{
    std::vector<bool> paths{false};
    if (MP_CPUHasAVX2()) paths.push_back(true);
    return paths;
}

TEST_F(SRFinishing, OverdriveInPlaceGivesTheKernelsPicture)
{
    ASSERT_FALSE(photo().rgb.empty()) << kPhoto;
    ASSERT_GE(photo().w, 512);
    ASSERT_GE(photo().h, 600);
    const struct {
        int32_t w, h, threads;
        float boost, quality;
    } cases[] = {
        {512, 600, 1, 0.72f, 0.0f},    // one band of many chunks
        {512, 600, 8, 0.72f, 0.0f},    // bands of two chunks
        {480, 517, 3, 1.2f, 0.112f},   // wider neighbourhood, uneven bands
        {257, 131, 8, 0.5f, 0.112f},   // bands shorter than a chunk
        {97, 5, 8, 0.72f, 0.0f},       // more bands than rows, rows outside every band
        {64, 1, 3, 0.72f, 0.112f},     // a single row
        {1, 40, 8, 0.72f, 0.0f},       // a single column
    };
    for (const bool avx2 : vectorPaths())
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << ", " << c.threads << " threads, quality "
                                        << c.quality << (avx2 ? ", AVX2" : ", plain"));
        MP_SetUseAVX2(avx2);
        MP_InitValues(c.threads);
        const std::vector<uint16_t> source = crop(3, 5, c.w, c.h);
        std::vector<uint16_t> expected = source, actual = source;
        Params pk = overdriveParams(c.boost, c.quality), pb = pk;
        ASSERT_EQ(MP_SR_calcHDSharpen(c.w, c.h, expected.data(), expected.data(), 6, 6, &pk), MP_SUCCESS);
        ASSERT_EQ(MP_SR_HDSharpenInPlace(c.w, c.h, actual.data(), &pb), MP_SUCCESS);
        ASSERT_NE(expected, source);  // the case sharpens something
        size_t differ = 0;
        for (size_t i = 0; i < expected.size(); ++i) differ += expected[i] != actual[i];
        EXPECT_EQ(differ, 0u);
    }
}

// The de-blur rows: blur size, strength, fineness, quality, artefacts,
// noise reduction, layer method 33 at 100 %, kernel type.
Params deblurParams(float size, float strength, float fineness, float quality, float artefacts, float noise,
                    float type = 0.0f)
{
    Params p{};
    MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = size;
    p.p[1][0] = type;
    p.p[2][0] = strength;
    p.p[3][0] = fineness;
    p.p[4][0] = quality;
    p.p[5][0] = artefacts;
    p.p[6][0] = noise;
    p.p[7][0] = 33.0f;
    p.p[7][1] = 100.0f;
    return p;
}

TEST_F(SRFinishing, DeblurInPlaceGivesTheKernelsPicture)
{
    ASSERT_FALSE(photo().rgb.empty()) << kPhoto;
    const struct {
        int32_t w, h, threads;
        Params params;
    } cases[] = {
        // First and second doubling pass, one and several tasks.
        {512, 600, 1, deblurParams(0.25f, 0.35f, 0.5f, 0.5f, 0.87f, 0.5f)},
        {512, 600, 8, deblurParams(0.25f, 0.35f, 0.5f, 0.5f, 0.87f, 0.5f)},
        {480, 517, 3, deblurParams(0.0717f, 0.35f, 0.5f, 0.75f, 0.87f, 0.5f)},
        // A video frame, the reduced final picture.
        {301, 203, 8, deblurParams(0.18f, 0.84f, 0.125f, 0.5f, 0.87f, 0.5f)},
        {257, 131, 3, deblurParams(0.15f, 0.175f, 0.5f, 0.25f, 0.75f, 1.0f)},
        // A large, flat kernel whose rows are added in single precision.
        {400, 380, 8, deblurParams(1.0f, 0.6f, 0.9f, 1.5f, 0.87f, 0.5f, 1.0f)},
        // Narrow pictures: the kernel radius shrinks to the size.
        {9, 40, 8, deblurParams(0.25f, 0.35f, 0.5f, 0.5f, 0.87f, 0.5f)},
        {4, 4, 3, deblurParams(0.25f, 0.35f, 0.5f, 0.5f, 0.87f, 0.5f)},
    };
    for (const bool avx2 : vectorPaths())
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << ", " << c.threads << " threads, size "
                                        << c.params.p[0][0] << (avx2 ? ", AVX2" : ", plain"));
        MP_SetUseAVX2(avx2);
        MP_InitValues(c.threads);
        const std::vector<uint16_t> source = crop(7, 2, c.w, c.h);
        std::vector<uint16_t> expected = source, actual = source;
        Params pk = c.params, pd = c.params;
        ASSERT_EQ(MP_SR_calcKernelRGBSharpen(c.w, c.h, expected.data(), expected.data(), 6, 6, &pk), MP_SUCCESS);
        ASSERT_EQ(MP_SR_DeblurInPlace(c.w, c.h, actual.data(), &pd), MP_SUCCESS);
        ASSERT_NE(expected, source);
        size_t differ = 0;
        for (size_t i = 0; i < expected.size(); ++i) differ += expected[i] != actual[i];
        EXPECT_EQ(differ, 0u);
    }
}

}  // namespace

}  // namespace finishing_sharpen_test
