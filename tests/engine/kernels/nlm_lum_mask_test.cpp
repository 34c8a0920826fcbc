#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "engine/kernels/mp_nlm_lum.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

namespace nlm_lum_mask_test {

namespace {

using Picture = std::vector<uint16_t>;

// Rows of the masked kernels: 0 strength, 1 quality, 2 detail, 3 smoothing,
// 4 bias, 5 invert, 6 show, 7 spline, 8 layer, 9 geometry.
std::unique_ptr<Params> maskParams(float strength, float detail)
{
    auto p = std::make_unique<Params>();
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = strength;
    p->p[1][0] = 0.223f;
    p->p[2][0] = detail;
    p->p[3][0] = 0.0f;  // no smoothing
    p->p[4][0] = 0.5f;  // no bias
    for (int i = 0; i < 6; ++i) {
        p->p[7][2 * i] = 0.2f * float(i);
        p->p[7][2 * i + 1] = 1.0f;
    }
    p->p[8][1] = 100.0f;
    return p;
}

// The same pass as the unmasked twin sees it: spline in row 2, layer in row 3.
std::unique_ptr<Params> twinParams(const Params& masked)
{
    auto p = std::make_unique<Params>(masked);
    for (int i = 0; i < 12; ++i) p->p[2][i] = masked.p[7][i];
    p->p[3][0] = masked.p[8][0];
    p->p[3][1] = masked.p[8][1];
    for (int i = 0; i < 12; ++i) p->p[4][i] = 0.0f;
    return p;
}

// Flat on the left half, noise on the right half.
Picture halfTextured(int w, int h)
{
    std::mt19937 rng(77);
    std::uniform_int_distribution<int> d(10000, 50000);
    Picture pic(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                pic[(size_t(y) * w + x) * 3 + c] = x < w / 2 ? uint16_t(30000 + 1000 * c) : uint16_t(d(rng));
    return pic;
}

class NLMLumMask : public ::testing::Test {
protected:
    void SetUp() override { MP_InitValues(4); }
};

TEST_F(NLMLumMask, DetailMaskKeepsSourceWhereFlatAndDeNoisesTexture)
{
    const int W = 32, H = 24;
    const Picture src = halfTextured(W, H);
    for (const char* key : {"MP_calcPixelMaskDeNoiseLumHD", "MP_calcPixelMaskHDLumSharpen"}) {
        SCOPED_TRACE(key);
        auto p = maskParams(1.0f, 0.99f);
        Picture dst(src.size());
        ASSERT_EQ(MP_calcPixelByName(key, W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get(), -1,
                                     0.0f, 1.0f),
                  MP_SUCCESS);
        int changed = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (size_t(y) * W + x) * 3 + c;
                    // Flat neighbourhoods have the lowest contrast: mask 0.
                    if (x < W / 2 - 2) {
                        ASSERT_EQ(dst[i], src[i]) << x << "," << y;
                    }
                    if (x > W / 2 + 1 && dst[i] != src[i]) ++changed;
                }
        EXPECT_GT(changed, W * H / 2);
    }
}

TEST_F(NLMLumMask, InvertedMaskSwapsTheRoles)
{
    const int W = 32, H = 24;
    const Picture src = halfTextured(W, H);
    auto p = maskParams(1.0f, 0.99f);
    p->p[5][0] = 0.6f;  // (int)(0.6 + 0.4) = 1: invert
    Picture dst(src.size());
    ASSERT_EQ(MP_calcPixelMaskDeNoiseLumHD(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()),
              MP_SUCCESS);
    // Away from the texture the flat half is de-noised towards itself: it
    // stays within the float round trip and the blend.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W / 2 - 6; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * W + x) * 3 + c;
                EXPECT_LE(std::abs(int(dst[i]) - int(src[i])), 2);
            }
    // The texture pixel of highest contrast now has mask 0 and keeps the source.
    int kept = 0;
    for (int y = 0; y < H; ++y)
        for (int x = W / 2 + 1; x < W; ++x) kept += dst[(size_t(y) * W + x) * 3] == src[(size_t(y) * W + x) * 3];
    EXPECT_GT(kept, 0);
}

// Colour noise at one luminance: red and blue trade places around a grey, so
// the 14-bit luminance (equal red and blue weights) is the same everywhere.
Picture evenLuminance(int w, int h)
{
    std::mt19937 rng(31);
    std::uniform_int_distribution<int> d(-4000, 4000);
    Picture pic(size_t(w) * h * 3);
    for (size_t i = 0; i < pic.size(); i += 3) {
        const int t = d(rng);
        pic[i] = uint16_t(30000 + t);
        pic[i + 1] = 30000;
        pic[i + 2] = uint16_t(30000 - t);
    }
    return pic;
}

// A picture without any luminance contrast has a constant detail mask, which
// the stretch turns into a full mask: the whole picture gets the kernel's
// effect at its gain (1 + 0.75 x strength), and with the mask inverted none.
TEST_F(NLMLumMask, EvenLuminanceGetsTheFullEffectOrWithInvertNone)
{
    const int W = 24, H = 20;
    const Picture src = evenLuminance(W, H);
    using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);
    const struct {
        const char* name;
        Kernel masked, twin;
    } kernels[] = {{"de-noise", MP_calcPixelMaskDeNoiseLumHD, MP_calcPixelDeNoiseLumHD},
                   {"sharpen", MP_calcPixelMaskHDLumSharpen, MP_calcPixelHDLumSharpen}};
    for (const auto& k : kernels) {
        SCOPED_TRACE(k.name);
        auto p = maskParams(1.0f, 0.5f);
        Picture result(src.size()), dst(src.size());
        ASSERT_EQ(k.twin(W, H, const_cast<uint16_t*>(src.data()), result.data(), 6, 6, twinParams(*p).get()),
                  MP_SUCCESS);
        ASSERT_EQ(k.masked(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        int moved = 0;
        for (size_t i = 0; i < src.size(); ++i) {
            const double full = std::clamp(src[i] + 1.75 * (int(result[i]) - int(src[i])), 0.0, 65535.0);
            ASSERT_LE(std::abs(dst[i] - full), 2.0) << i;  // 14-bit fixed point
            moved += std::abs(int(result[i]) - int(src[i])) > 100;
        }
        EXPECT_GT(moved, W * H);

        p = maskParams(1.0f, 0.5f);
        p->p[5][0] = 1.0f;  // inverted: mask 0 everywhere
        ASSERT_EQ(k.masked(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(dst, src);
    }
}

TEST_F(NLMLumMask, BlockArtifactMaskFollowsTheEightByEightGrid)
{
    const int W = 32, H = 24;
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> d(15000, 45000);
    Picture src(size_t(W) * H * 3);
    for (auto& v : src) v = uint16_t(d(rng));
    auto p = maskParams(0.8f, 0.0f);
    Picture dst(src.size());
    ASSERT_EQ(MP_calcPixelByName("MP_calcPixelMaskDeNoiseArtifactsLumHD", W, H, src.data(), dst.data(), 6, 6,
                                 p.get(), -1, 0.0f, 1.0f),
              MP_SUCCESS);
    auto twin = twinParams(*p);
    Picture result(src.size());
    ASSERT_EQ(MP_calcPixelDeNoiseLumHD(W, H, src.data(), result.data(), 6, 6, twin.get()), MP_SUCCESS);
    for (int by = 0; by < H; by += 8)
        for (int bx = 0; bx < W; bx += 8)
            for (int c = 0; c < 3; ++c) {
                // Block centre: mask 0, the source.
                const size_t centre = (size_t(by + 3) * W + bx + 3) * 3 + c;
                EXPECT_EQ(dst[centre], src[centre]);
                // Block corner: mask 65535 at gain 1, the result within 1/16384.
                const size_t corner = (size_t(by) * W + bx) * 3 + c;
                EXPECT_LE(std::abs(int(dst[corner]) - int(result[corner])), 4);
            }
}

TEST_F(NLMLumMask, ShowMaskPaintsTheMask)
{
    const int W = 32, H = 24;
    const Picture src = halfTextured(W, H);
    auto p = maskParams(1.0f, 0.99f);
    p->p[6][0] = 1.0f;  // full show weight: the grey mask replaces the picture
    Picture dst(src.size());
    ASSERT_EQ(MP_calcPixelMaskDeNoiseLumHD(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()),
              MP_SUCCESS);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W / 2 - 2; ++x) EXPECT_EQ(dst[(size_t(y) * W + x) * 3], 0);
    // Weights 0..2 show nothing.
    p->p[6][0] = 2.0f / 16384.0f;
    Picture plain(src.size());
    auto p2 = maskParams(1.0f, 0.99f);
    ASSERT_EQ(MP_calcPixelMaskDeNoiseLumHD(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()),
              MP_SUCCESS);
    ASSERT_EQ(MP_calcPixelMaskDeNoiseLumHD(W, H, const_cast<uint16_t*>(src.data()), plain.data(), 6, 6, p2.get()),
              MP_SUCCESS);
    EXPECT_EQ(dst, plain);
}

TEST_F(NLMLumMask, KeysAreRegistered)
{
    for (const char* key : {"MP_calcPixelMaskDeNoiseLumHD", "MP_calcPixelMaskDeNoiseArtifactsLumHD",
                            "MP_calcPixelMaskHDLumSharpen"}) {
        const MP_KernelEntry* e = MP_FindKernel(key);
        ASSERT_NE(e, nullptr) << key;
        EXPECT_NE(e->run, nullptr) << key;
    }
}

}  // namespace

}  // namespace nlm_lum_mask_test
