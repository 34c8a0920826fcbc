#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/imaging/mp_blur.h"
#include "engine/imaging/mp_freeimage.h"
#include "engine/kernels/mask/mp_masklib.h"
#include "engine/mp_params.h"
#include "engine/mp_simd.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"

namespace masklib_test {

namespace {

class MaskLib : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(8);
        params = new Params{};
        params->lumr = 0.25f;
        params->lumg = 0.5f;
        params->lumb = 0.25f;
    }
    void TearDown() override
    {
        delete params;
        MP_UI_SetPreSmoothFlags(0);
        MP_UI_SetPanoramaMode(0);
    }
    Params* params = nullptr;
};

// Power-table entry as the detail mask builds it for detail value d.
int32_t powEntry(float d, int32_t i)
{
    const float e = 0.8f - 0.799f * std::sqrt(0.99f * d);
    return int32_t(powf(float(i) * 1.9073486e-6f, e) * 65535.0f);
}

float detailK(float d) { return ((1.0f - d) * 0.99f + 0.01f) * 0.0001f; }

TEST_F(MaskLib, BandCountFollowsPictureSize)
{
    const struct {
        int32_t tasks, w, h, bands;
    } cases[] = {
        {64, 100, 100, 8},    {64, 600, 600, 12},  {64, 900, 1000, 16}, {64, 1000, 1400, 32},
        {64, 2000, 2000, 64}, {8, 100, 100, 8},    {12, 100, 100, 8},   {12, 600, 600, 12},
        {4, 10, 10, 4},       {40, 1000, 1400, 32}, {20, 1000, 1400, 20}, {0, 10, 10, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MP_MaskBandCount(c.tasks, c.w, c.h), c.bands) << c.tasks << " " << c.w << "x" << c.h;
}

std::vector<uint16_t> greyPlane(int w, int h, uint32_t seed)
{
    auto img = testutil::MakeRGB48(w, h, seed);
    std::vector<uint16_t> plane(size_t(w) * h);
    for (size_t i = 0; i < plane.size(); ++i) plane[i] = img[i * 3];
    return plane;
}

TEST_F(MaskLib, SmoothMaskChoosesPassesAndBlur)
{
    const int w = 31, h = 17;
    const auto orig = greyPlane(w, h, 9);
    std::vector<uint16_t> plane = orig;
    MP_SmoothMask16(plane.data(), w, h, 0.9f);
    EXPECT_EQ(plane, orig);
    // Radius 1.0: one pass; above 1: two passes of the truncated radius.
    const struct {
        float radius;
        int32_t passes;
    } cases[] = {{1.0f, 1}, {1.5f, 2}, {10.0f, 2}};
    for (const auto& c : cases) {
        plane = orig;
        std::vector<uint16_t> ref = orig;
        MP_SmoothMask16(plane.data(), w, h, c.radius);
        MP_MT_BlurUnsignedShortBufferKernelSize(int32_t(c.radius), c.passes, w, h, ref.data(), ref.data(), 2, 2);
        EXPECT_EQ(plane, ref) << c.radius;

        plane = orig;
        ref = orig;
        std::vector<uint16_t> work(orig.size()), work2(orig.size());
        MP_SmoothMask16Ex(plane.data(), w, h, c.radius, work.data());
        MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(int32_t(c.radius), c.passes, w, h, ref.data(),
                                                          ref.data(), 2, 2, work2.data());
        EXPECT_EQ(plane, ref) << c.radius;
    }
    // Panorama mode wraps around horizontally.
    MP_UI_SetPanoramaMode(1);
    plane = orig;
    std::vector<uint16_t> ref = orig;
    MP_SmoothMask16(plane.data(), w, h, 6.0f);
    auto rec = std::make_unique<Params>();
    rec->p[0][0] = 6.0f;
    rec->p[1][0] = 2.0f;
    MP_BlurUnsignedShortPanorama(w, h, ref.data(), ref.data(), 2, 2, rec.get());
    EXPECT_EQ(plane, ref);
}

TEST_F(MaskLib, BlendImagesByMask)
{
    const int w = 3, h = 1;
    const std::vector<uint16_t> a = {1000, 2000, 3000, 40000, 50000, 60000, 7, 8, 9};
    std::vector<uint16_t> b = {65535, 0, 100, 0, 0, 0, 65535, 65535, 65535};
    const std::vector<uint16_t> mask = {0, 65535, 32768};
    MP_MT_BlendImagesByMask(w, h, a.data(), b.data(), mask.data());
    // Mask 0 restores a exactly.
    EXPECT_EQ(b[0], 1000);
    EXPECT_EQ(b[1], 2000);
    EXPECT_EQ(b[2], 3000);
    // Mask 65535: m = 16383, b x 16383 + a x 1.
    EXPECT_EQ(b[3], (40000u * 1u) >> 14);
    EXPECT_EQ(b[5], (60000u * 1u) >> 14);
    // Mask 32768: m = 8192.
    EXPECT_EQ(b[6], (65535u * 8192u + 7u * 8192u) >> 14);
    // A missing buffer changes nothing.
    std::vector<uint16_t> keep = b;
    MP_MT_BlendImagesByMask(w, h, nullptr, b.data(), mask.data());
    MP_MT_BlendImagesByMask(w, h, a.data(), b.data(), nullptr);
    EXPECT_EQ(b, keep);
}

TEST_F(MaskLib, LuminancePlane)
{
    const std::vector<uint16_t> src = {4000, 8000, 12000, 65535, 65535, 65535};
    const std::vector<uint16_t> second = {16384, 8192, 32767, 0, 0, 0};
    std::vector<uint16_t> lum(2, 1);
    MP_MT_CalcMaskLuminance16(src.data(), nullptr, lum.data(), 2, 1, params);
    EXPECT_EQ(lum[0], (4000u * 4096u + 8000u * 8192u + 12000u * 4096u) >> 14);
    EXPECT_EQ(lum[1], 65535);
    // The second picture is used only while pre-smoothing is on.
    MP_MT_CalcMaskLuminance16(src.data(), second.data(), lum.data(), 2, 1, params);
    EXPECT_EQ(lum[0], 8000);
    MP_UI_SetPreSmoothFlags(0x100);
    MP_MT_CalcMaskLuminance16(src.data(), second.data(), lum.data(), 2, 1, params);
    EXPECT_EQ(lum[0], (4000u * 16384u + 8000u * 8192u + 12000u * 32767u) >> 15);
    EXPECT_EQ(lum[1], 0);
    // Weights above 1 in sum wrap to the low 16 bits.
    params->lumr = params->lumg = params->lumb = 1.0f;
    MP_MT_CalcMaskLuminance16(src.data(), nullptr, lum.data(), 2, 1, params);
    EXPECT_EQ(lum[1], uint16_t((65535u * 16384u * 3u) >> 14));
}

TEST_F(MaskLib, NormalizeStretchesToRange)
{
    std::vector<uint16_t> plane = {100, 200, 300, 400, 250, 100};
    MP_MT_NormalizeMask16(plane.data(), 3, 2, params);
    const std::vector<uint16_t> expected = {0, 4 * (16383 * 100 / 300), 4 * (16383 * 200 / 300), 65532,
                                            4 * (16383 * 150 / 300), 0};
    EXPECT_EQ(plane, expected);
    EXPECT_EQ(MP_SharedRemapTable[0], 0u);
    EXPECT_EQ(MP_SharedRemapTable[400], 65532u);
    EXPECT_EQ(MP_SharedRemapTable[65535], 65535u);  // clamped
    EXPECT_EQ(&g_SharedMaskLUT[0], &MP_SharedRemapTable[0]);

    // A constant plane (no contrast at all) becomes a full mask through the
    // all-65535 table; the mask operators' variant keeps its level.
    for (const uint16_t level : {uint16_t(0), uint16_t(1234), uint16_t(65535)}) {
        std::vector<uint16_t> flat(50 * 40, level);
        MP_MT_NormalizeMask16(flat.data(), 50, 40, params);
        for (uint16_t v : flat) ASSERT_EQ(v, 65535) << level;
        for (int i = 0; i < 65536; i += 4099) EXPECT_EQ(MP_SharedRemapTable[i], 65535u);
        std::fill(flat.begin(), flat.end(), level);
        MP_MT_NormalizeMask16KeepConstant(flat.data(), 50, 40, params);
        for (uint16_t v : flat) ASSERT_EQ(v, level);
        for (int i = 0; i < 65536; i += 4099) EXPECT_EQ(MP_SharedRemapTable[i], 65535u);
    }
    // With contrast the variant stretches like the plain stretch.
    std::vector<uint16_t> again = {100, 200, 300, 400, 250, 100};
    MP_MT_NormalizeMask16KeepConstant(again.data(), 3, 2, params);
    EXPECT_EQ(again, expected);

    // A bigger random plane: extremes 0 and 65532, order kept.
    auto img = testutil::MakeRGB48(123, 77, 5);
    std::vector<uint16_t> big(123 * 77);
    for (size_t i = 0; i < big.size(); ++i) big[i] = img[i * 3 + 1];
    std::vector<uint16_t> before = big;
    MP_MT_NormalizeMask16(big.data(), 123, 77, params);
    EXPECT_EQ(*std::min_element(big.begin(), big.end()), 0);
    EXPECT_EQ(*std::max_element(big.begin(), big.end()), 65532);
    for (size_t i = 1; i < big.size(); ++i)
        if (before[i] < before[i - 1]) {
            ASSERT_LE(big[i], big[i - 1]);
        }
}

TEST_F(MaskLib, InvertIntersectShow)
{
    std::vector<uint16_t> plane = {0, 1, 65535, 30000};
    MP_MT_InvertMask16(plane.data(), 2, 2, 0, params);
    EXPECT_EQ(plane[1], 1);
    MP_MT_InvertMask16(plane.data(), 2, 2, 1, params);
    EXPECT_EQ(plane, (std::vector<uint16_t>{65535, 65534, 0, 35535}));

    const std::vector<uint16_t> other = {100, 65535, 5, 35535};
    MP_MT_IntersectMask16(plane.data(), other.data(), 2, 2, params);
    EXPECT_EQ(plane, (std::vector<uint16_t>{100, 65534, 0, 35535}));

    const std::vector<uint16_t> mask = {0, 65535};
    std::vector<uint16_t> pic = {1000, 2000, 3000, 65535, 0, 12345};
    const std::vector<uint16_t> orig = pic;
    for (int32_t w : {0, 1, 2}) {
        MP_MT_ShowMask16(pic.data(), mask.data(), 2, 1, w, params);
        EXPECT_EQ(pic, orig) << w;
    }
    MP_MT_ShowMask16(pic.data(), mask.data(), 2, 1, 16384, params);
    const uint16_t full = uint16_t(int32_t(65535.0f * 1.5259022e-5f * 65535.0f));
    EXPECT_EQ(pic, (std::vector<uint16_t>{0, 0, 0, full, full, full}));
}

TEST_F(MaskLib, DetailMaskOfAFlatPlane)
{
    std::vector<uint16_t> lum(40 * 30, 20000), mask(lum.size());
    const float d = 0.37f;
    MP_MT_CalcDetailMask16(d, 0.0f, 1.0f, 1, 8, 40, 30, lum.data(), mask.data(), params);
    const int32_t expected = powEntry(d, int32_t(detailK(d) * 524288.0f));
    for (uint16_t v : mask) ASSERT_EQ(v, expected);
    EXPECT_FLOAT_EQ(MP_GetDetailPowerTableKey(), d);
}

TEST_F(MaskLib, DetailMaskOfASinglePeak)
{
    // 3 x 3 plane with a bright centre: the centre uses the inner 3 x 3 formula,
    // the border columns only their neighbours inside the plane.
    std::vector<uint16_t> lum = {0, 0, 0, 0, 65535, 0, 0, 0, 0}, mask(9);
    const float d = 0.5f;
    MP_MT_CalcDetailMask16(d, 0.0f, 1.0f, 1, 4, 3, 3, lum.data(), mask.data(), params);
    const float k = detailK(d);
    const float mu = 65535.0f * 0.11111111f;
    const float S = 12.0f * mu * mu + 4.0f * (mu - 65535.0f) * (mu - 65535.0f);
    const int32_t centre = int32_t((S * 1.455236e-11f * (1.0f - k) + k) * 524288.0f) & 0x7FFFF;
    EXPECT_EQ(mask[4], powEntry(d, centre));
    // Top-left corner (0, 0): neighbours (0,0) w4, (1,0) w2, (0,1) w2, (1,1) w1
    // with values 0, 0, 0, 65535.
    const float m4 = 65535.0f / 4.0f;
    const float Sc = 4 * m4 * m4 + 2 * m4 * m4 + 2 * m4 * m4 + (m4 - 65535.0f) * (m4 - 65535.0f);
    const int32_t corner = int32_t((Sc / 9.0f / 4.2948362e9f * (1.0f - k) + k) * 524288.0f) & 0x7FFFF;
    EXPECT_EQ(mask[0], powEntry(d, corner));
    EXPECT_EQ(mask[8], mask[0]);
    EXPECT_EQ(mask[2], mask[6]);
    EXPECT_GT(mask[4], mask[1]);
}

TEST_F(MaskLib, DetailMaskLuminanceAddAndSense)
{
    std::vector<uint16_t> lum = {60000, 60000, 60000, 60000}, plain(4), bright(4), dark(4), inv(4);
    const float d = 0.2f;
    MP_MT_CalcDetailMask16(d, 0.0f, 1.0f, 1, 2, 2, 2, lum.data(), plain.data(), params);
    MP_MT_CalcDetailMask16(d, 0.5f, 1.0f, 0, 2, 2, 2, lum.data(), bright.data(), params);
    MP_MT_CalcDetailMask16(d, -0.5f, 1.0f, 0, 2, 2, 2, lum.data(), dark.data(), params);
    MP_MT_CalcDetailMask16(d, 0.0f, -1.0f, 0, 2, 2, 2, lum.data(), inv.data(), params);
    const int32_t m = plain[0];
    EXPECT_EQ(bright[0], std::min(m + int32_t(float(2 * (60000 - 32768)) * 0.5f), 65535));
    EXPECT_EQ(dark[0], std::min(m + int32_t(float(2 * 32767 - 65534) * -0.5f), 65535));
    EXPECT_EQ(inv[0], 65535 - m);
}

// The AVX2 path measures eight inner pixels of a row at once; on a photo
// (odd width, so rows end in a partial run) it must give the plain path's
// mask for every detail value, luminance add and sense.
TEST_F(MaskLib, DetailMaskIsTheSameOnBothVectorPaths)
{
    if (!MP_CPUHasAVX2()) GTEST_SKIP() << "no AVX2 on this processor";
    const char* path = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";
    FreeImage_Initialise(FALSE);
    FIBITMAP* bmp = FreeImage_Load(FIF_JPEG, path, 0);
    ASSERT_NE(bmp, nullptr) << path;
    const int32_t pw = int32_t(FreeImage_GetWidth(bmp)), ph = int32_t(FreeImage_GetHeight(bmp));
    std::vector<uint16_t> rgb(size_t(pw) * size_t(ph) * 3);
    const int32_t converted =
        MP_MT_ConvertFIBitmap8ToRGB48(pw, ph, bmp, int32_t(FreeImage_GetPitch(bmp)), rgb.data());
    FreeImage_Unload(bmp);
    FreeImage_DeInitialise();
    ASSERT_EQ(converted, MP_SUCCESS);
    const int32_t w = std::min(pw, 203), h = std::min(ph, 150);
    std::vector<uint16_t> green(size_t(w) * size_t(h));
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) green[size_t(y) * w + x] = rgb[(size_t(y) * pw + x) * 3 + 1];

    const struct {
        float d, lumAdd, sense;
    } cases[] = {{0.3f, 0.0f, 1.0f}, {0.8f, 0.0f, 1.0f}, {0.5f, 0.5f, 1.0f}, {0.5f, -0.5f, 1.0f}, {0.5f, 0.0f, -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "d " << c.d << ", add " << c.lumAdd << ", sense " << c.sense);
        std::vector<uint16_t> masks[2];
        for (const bool avx2 : {false, true}) {
            MP_SetUseAVX2(avx2);
            masks[avx2].assign(green.size(), 0);
            MP_MT_CalcDetailMask16(c.d, c.lumAdd, c.sense, 1, 8, w, h, green.data(), masks[avx2].data(), params);
        }
        MP_SetUseAVX2(true);
        const auto [lo, hi] = std::minmax_element(masks[0].begin(), masks[0].end());
        EXPECT_LT(*lo, *hi) << "a photo gives a mask with detail";
        size_t differ = 0;
        for (size_t i = 0; i < green.size(); ++i) differ += masks[0][i] != masks[1][i];
        EXPECT_EQ(differ, 0u) << "mask values that differ between the paths";
    }
}

TEST_F(MaskLib, DetailPowerTableIsCachedByD)
{
    std::vector<uint16_t> lum(16, 1000), mask(16);
    MP_MT_CalcDetailMask16(0.61f, 0.0f, 1.0f, 1, 4, 4, 4, lum.data(), mask.data(), params);
    auto* table = const_cast<int32_t*>(MP_GetDetailPowerTable());
    const int32_t saved = table[1000];
    table[1000] = -5;
    MP_MT_CalcDetailMask16(0.61f, 0.0f, 1.0f, 1, 4, 4, 4, lum.data(), mask.data(), params);
    EXPECT_EQ(table[1000], -5);  // same d: not rebuilt
    MP_MT_CalcDetailMask16(0.3f, 0.0f, 1.0f, 0, 4, 4, 4, lum.data(), mask.data(), params);
    EXPECT_EQ(table[1000], -5);  // table building not asked for
    MP_MT_CalcDetailMask16(0.61f + 1e-3f, 0.0f, 1.0f, 1, 4, 4, 4, lum.data(), mask.data(), params);
    EXPECT_EQ(table[1000], powEntry(0.61f + 1e-3f, 1000));
    EXPECT_NE(saved, -5);
    // Null planes: nothing happens.
    MP_MT_CalcDetailMask16(0.2f, 0.0f, 1.0f, 1, 4, 4, 4, nullptr, mask.data(), params);
    EXPECT_FLOAT_EQ(MP_GetDetailPowerTableKey(), 0.61f + 1e-3f);
}

TEST_F(MaskLib, DetailRangeFillsRemapTable)
{
    std::vector<uint16_t> lum(20 * 10), mask(lum.size());
    for (size_t i = 0; i < lum.size(); ++i) lum[i] = uint16_t((i * 7919) % 65536);
    MP_MT_CalcDetailMask16Range(0.5f, 0.0f, 1.0f, 1, 80, 20, 10, lum.data(), mask.data(), params);
    const int32_t mn = *std::min_element(mask.begin(), mask.end());
    const int32_t mx = *std::max_element(mask.begin(), mask.end());
    ASSERT_GT(mx, mn);
    EXPECT_EQ(MP_SharedRemapTable[mn], 0u);
    EXPECT_EQ(MP_SharedRemapTable[mx], 65532u);
    std::vector<uint16_t> again(mask.size());
    MP_MT_CalcDetailMask16(0.5f, 0.0f, 1.0f, 1, 80, 20, 10, lum.data(), again.data(), params);
    EXPECT_EQ(again, mask);
}

TEST_F(MaskLib, PanoramaBorderColumnsWrap)
{
    // A vertical stripe at column 0: with wrapping the last column sees it too.
    const int w = 6, h = 4;
    std::vector<uint16_t> lum(w * h, 0), plain(lum.size()), pano(lum.size());
    for (int y = 0; y < h; ++y) lum[y * w] = 65535;
    MP_MT_CalcDetailMask16(0.5f, 0.0f, 1.0f, 1, 4, w, h, lum.data(), plain.data(), params);
    MP_UI_SetPanoramaMode(1);
    MP_MT_CalcDetailMask16(0.5f, 0.0f, 1.0f, 1, 4, w, h, lum.data(), pano.data(), params);
    EXPECT_EQ(plain[1 * w + 3], pano[1 * w + 3]);  // inner columns do not wrap
    EXPECT_GT(pano[1 * w + 5], plain[1 * w + 5]);
    EXPECT_NE(pano[1 * w + 0], plain[1 * w + 0]);
    // A one-column plane is handled by the border path.
    std::vector<uint16_t> one = {5, 60000, 5}, out(3);
    MP_MT_CalcDetailMask16(0.5f, 0.0f, 1.0f, 1, 4, 1, 3, one.data(), out.data(), params);
    EXPECT_GT(out[1], 0);
}

TEST_F(MaskLib, BlockArtifactMask)
{
    const int w = 16, h = 8;
    std::vector<uint16_t> lum(w * h, 1000), mask(lum.size());
    MP_CalcBlockArtifactMask(1.0f, 0.0f, 1.0f, 4, w, h, lum.data(), mask.data(), params);
    // Exponent 1: linear in the distance from the block centre, 65535 in the corners.
    EXPECT_EQ(mask[0], 65535);
    EXPECT_EQ(mask[7 * w + 7], 65535);
    EXPECT_EQ(mask[7 * w + 8], 65535);
    const float norm = std::sqrt(2.0f) * 3.5f;
    EXPECT_EQ(mask[3 * w + 3], int32_t(std::sqrt(0.5f) / norm * 65535.0f));
    EXPECT_EQ(mask[3 * w + 11], mask[3 * w + 3]);
    EXPECT_EQ(mask[0 * w + 3], int32_t(std::sqrt(0.25f + 12.25f) / norm * 65535.0f));
    // Inverted.
    std::vector<uint16_t> inv(lum.size());
    MP_CalcBlockArtifactMask(1.0f, 0.0f, -1.0f, 4, w, h, lum.data(), inv.data(), params);
    for (size_t i = 0; i < inv.size(); ++i) ASSERT_EQ(inv[i], 65535 - mask[i]);
}

TEST_F(MaskLib, ErodeSmooth)
{
    const int w = 5, h = 5;
    std::vector<uint16_t> plane(w * h, 1000);
    plane[2 * w + 2] = 0;
    EXPECT_EQ(MP_MT_ErodeSmoothGrey16(1, w, h, plane.data()), MP_SUCCESS);
    EXPECT_EQ(plane[2 * w + 2], 0);          // no darker neighbour: unchanged
    EXPECT_EQ(plane[2 * w + 1], 1000 / 17);  // edge neighbour of the dark pixel
    EXPECT_EQ(plane[1 * w + 1], 1000 / 9);   // corner neighbour
    EXPECT_EQ(plane[0], 1000);               // far away
    // Two passes end in the plane and equal two single passes.
    std::vector<uint16_t> two(w * h, 1000);
    two[0] = 0;
    two[3 * w + 4] = 300;
    std::vector<uint16_t> twice = two;
    EXPECT_EQ(MP_MT_ErodeSmoothGrey16(2, w, h, two.data()), MP_SUCCESS);
    EXPECT_EQ(MP_MT_ErodeSmoothGrey16(1, w, h, twice.data()), MP_SUCCESS);
    EXPECT_EQ(twice[1], 1000 / 25);  // (0, 0) is its left and, clamped, its upper-left neighbour
    EXPECT_EQ(MP_MT_ErodeSmoothGrey16(1, w, h, twice.data()), MP_SUCCESS);
    EXPECT_EQ(two, twice);
    std::vector<uint16_t> none = two;
    EXPECT_EQ(MP_MT_ErodeSmoothGrey16(0, w, h, none.data()), MP_SUCCESS);
    EXPECT_EQ(none, two);
}

TEST_F(MaskLib, MedianAndFilterResults)
{
    const int w = 4, h = 3;
    std::vector<uint16_t> plane(w * h, 500);
    plane[1 * w + 1] = 65535;  // salt
    plane[1 * w + 2] = 0;      // pepper
    EXPECT_EQ(MP_MT_Median3x3Grey16(1, w, h, plane.data()), MP_SUCCESS);
    for (uint16_t v : plane) EXPECT_EQ(v, 500);
    // Border pixels repeat: a 1 x 1 plane keeps its value.
    uint16_t single = 77;
    EXPECT_EQ(MP_MT_Median3x3Grey16(3, 1, 1, &single), MP_SUCCESS);
    EXPECT_EQ(single, 77);
    EXPECT_EQ(MP_MT_Median3x3Grey16(1, w, h, nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_ErodeSmoothGrey16(1, 0, h, plane.data()), MP_NORESOLUTION);
    EXPECT_EQ(MP_MT_ErodeSmoothGrey16(1, w, -1, plane.data()), MP_NORESOLUTION);
}

}  // namespace

}  // namespace masklib_test
