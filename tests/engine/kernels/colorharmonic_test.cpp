// Colour harmonics: the reference slots, the table built from a reference,
// the kernel's paths (plain, layered, masked, empty slot) and a real photo.
// Also the skin likelihood the colour table transform protects with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <random>
#include <vector>

#include "engine/kernels/mp_colorharmonic.h"
#include "engine/kernels/mp_colorlikelihood.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/align_photo.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace colorharmonic_test {

namespace {

constexpr int kRef = 50;
constexpr int kN = 17;

std::vector<uint16_t> oneColour(uint16_t r, uint16_t g, uint16_t b, int w = kRef, int h = kRef)
{
    std::vector<uint16_t> img(size_t(w) * h * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

// Warm reds and oranges with some spread.
std::vector<uint16_t> reddish(uint32_t seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> jitter(-6000, 6000);
    std::vector<uint16_t> img(size_t(kRef) * kRef * 3);
    for (int y = 0; y < kRef; ++y)
        for (int x = 0; x < kRef; ++x) {
            uint16_t* px = &img[(size_t(y) * kRef + x) * 3];
            px[0] = uint16_t(std::clamp(42000 + 400 * x + jitter(rng), 0, 65535));
            px[1] = uint16_t(std::clamp(9000 + 300 * y + jitter(rng), 0, 65535));
            px[2] = uint16_t(std::clamp(6000 + jitter(rng), 0, 65535));
        }
    return img;
}

void putSlot(int slot, const std::vector<uint16_t>& img, int w = kRef, int h = kRef, int bpp = 6)
{
    ASSERT_EQ(MP_AllocTextureSlot(slot, w, h, bpp, 0), MP_SUCCESS);
    std::memcpy(MP_GetTextureSlotData(slot), img.data(), std::min(img.size() * 2, size_t(w) * h * bpp));
}

void clearSlots()
{
    for (int s = 0; s < MP_HARMONIC_SLOTS; ++s) MP_FreeTextureSlot(MP_HARMONIC_FIRST_SLOT + s);
}

Params* harmonic(Params& p, float ref, float strength, float sky = 1.0f, float skin = 1.0f, float opacity = 100.0f,
                 float method = 0.0f)
{
    p = Params{};
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = ref;
    p.p[1][0] = strength;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.5f;
    p.p[4][0] = 0.5f;
    p.p[5][0] = sky;
    p.p[6][0] = skin;
    p.p[7][0] = method;
    p.p[7][1] = opacity;
    return &p;
}

class ColorHarmonic : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        MP_UI_SetLogOutput(0);
        clearSlots();
    }
    void TearDown() override
    {
        clearSlots();
        MP_SetGeometryAllocFailure(false);
    }
};

TEST_F(ColorHarmonic, SkinLikelihoodWorkedValues)
{
    struct Case {
        float h, s, v, t, expected;
    };
    const Case cases[] = {
        {0.083f, 0.35f, 0.8f, 0.5f, 1.0f},             // centre of the window, ideal saturation
        {0.083f, 0.675f, 1.0f, 0.0f, 0.5f},            // saturation half way to 1
        {0.083f, 0.175f, 1.0f, 1.0f, 0.949337f},       // sqrt(0.5)^0.15
        {0.083f, 0.35f, 0.3f, 0.0f, 0.5f},             // dark: half the value factor
        {0.133f, 0.35f, 1.0f, 0.0f, 0.115044f},        // 0.05 off centre in a window of 0.0565
        {0.99f, 0.35f, 1.0f, 1.0f, 0.771229f},         // wraps to 0.02, inside the wide window
        {0.99f, 0.35f, 1.0f, 0.0f, 0.0f},              // wraps to 0.02, outside the narrow one
        {0.083f, 1.0f, 1.0f, 0.5f, 0.0f},              // fully saturated
        {0.083f, 0.0f, 0.7f, 0.5f, 0.0f},              // grey
        {0.0f, 0.0f, 0.5f, 1.0f, 0.0f},                // grey at hue 0
        {0.6f, 0.5f, 0.8f, 1.0f, 0.0f},                // sky blue
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MP_CalcSkinLikelihood(c.h, c.s, c.v, c.t), c.expected, 2e-4)
            << c.h << " " << c.s << " " << c.v << " " << c.t;
}

TEST_F(ColorHarmonic, OneColourReferenceGivesAToneCurvePerChannel)
{
    const uint16_t level[3] = {50000, 20000, 33000};
    const auto ref = oneColour(level[0], level[1], level[2]);
    std::vector<float> table(size_t(kN) * kN * kN * 3, -1.0f);
    ASSERT_EQ(MP_calcImagetoLUT(ref.data(), kRef, kRef, table.data(), kN, 0), MP_SUCCESS);
    for (int i2 = 0; i2 < kN; i2 += 3)
        for (int i1 = 0; i1 < kN; i1 += 2)
            for (int i0 = 0; i0 < kN; ++i0) {
                const int idx[3] = {i0, i1, i2};
                const float* e = &table[((size_t(i2) * kN + i1) * kN + i0) * 3];
                for (int c = 0; c < 3; ++c) {
                    const double q = level[c] / 65536.0;
                    const double gamma = (0.5 - q) * 1.1 + 1;
                    ASSERT_NEAR(e[c], std::pow(0.4 * q + 0.6 * idx[c] / 16.0, gamma), 1e-5) << i0 << " " << c;
                }
            }
}

TEST_F(ColorHarmonic, QuantilesBelowAndFromTheMedian)
{
    // Two levels: the count at the lower one equals a quantile threshold.
    // Below the median position the count must exceed it, from there it
    // may equal it.
    struct Case {
        int lowCount;    // pixels at the lower level, out of 2500
        int firstHigh;   // first node taking the higher level
    };
    const uint16_t low = 10000, high = 60000;
    for (const Case& c : {Case{1250, 9}, Case{625, 4}}) {
        auto ref = oneColour(high, high, high);
        for (int i = 0; i < c.lowCount; ++i) ref[size_t(i) * 3] = low;
        std::vector<float> table(size_t(kN) * kN * kN * 3);
        ASSERT_EQ(MP_calcImagetoLUT(ref.data(), kRef, kRef, table.data(), kN, 0), MP_SUCCESS);
        const double median = (c.firstHigh <= kN / 2 ? high : low) / 65536.0;
        const double gamma = (0.5 - median) * 1.1 + 1;
        for (int i0 = 0; i0 < kN; ++i0) {
            const double q = (i0 < c.firstHigh ? low : high) / 65536.0;
            EXPECT_NEAR(table[size_t(i0) * 3], std::pow(0.4 * q + 0.6 * i0 / 16.0, gamma), 1e-5)
                << c.lowCount << " node " << i0;
        }
    }
}

TEST_F(ColorHarmonic, HuesTheReferenceLacksTurnGrey)
{
    const auto ref = oneColour(65535, 0, 0);
    std::vector<float> table(size_t(kN) * kN * kN * 3);
    ASSERT_EQ(MP_calcImagetoLUT(ref.data(), kRef, kRef, table.data(), kN, 2), MP_SUCCESS);
    auto at = [&](int i0, int i1, int i2) { return &table[((size_t(i2) * kN + i1) * kN + i0) * 3]; };
    const float* cyan = at(0, 16, 16);
    EXPECT_FLOAT_EQ(cyan[0], cyan[1]);
    EXPECT_FLOAT_EQ(cyan[1], cyan[2]);
    const float* red = at(16, 2, 2);
    EXPECT_GT(red[0] - red[1], 0.3f);
    // Outside mode 2 the cyan node keeps unequal channels.
    ASSERT_EQ(MP_calcImagetoLUT(ref.data(), kRef, kRef, table.data(), kN, 0), MP_SUCCESS);
    EXPECT_GT(std::fabs(at(0, 16, 16)[1] - at(0, 16, 16)[0]), 0.1f);
}

TEST_F(ColorHarmonic, BadTableArgumentsAreRefused)
{
    const auto ref = oneColour(1, 2, 3);
    std::vector<float> table(size_t(65) * 65 * 65 * 3, -1.0f);
    EXPECT_EQ(MP_calcImagetoLUT(ref.data(), kRef, kRef, table.data(), 1, 2), MP_INVALIDPARAMETER);
    EXPECT_EQ(MP_calcImagetoLUT(ref.data(), kRef, kRef, table.data(), 65, 2), MP_INVALIDPARAMETER);
    EXPECT_EQ(MP_calcImagetoLUT(ref.data(), 0, kRef, table.data(), kN, 2), MP_INVALIDPARAMETER);
    EXPECT_EQ(MP_calcImagetoLUT(nullptr, kRef, kRef, table.data(), kN, 2), MP_INVALIDPARAMETER);
    EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](float v) { return v == -1.0f; }));
    EXPECT_EQ(MP_calcImagetoLUT(ref.data(), kRef, kRef, table.data(), 64, 2), MP_SUCCESS);
}

TEST_F(ColorHarmonic, ReferenceValueSelectsItsSlot)
{
    const auto picture = testutil::MakeRGB48(40, 30, 5);
    struct Case {
        float value;
        int slot;
    };
    for (const Case& c : {Case{0.0f, 950}, Case{0.5f, 964}, Case{1.0f, 979}, Case{-0.3f, 950}, Case{1.7f, 979}}) {
        Params p;
        // Every other slot holds a reference: the picture stays as it is.
        clearSlots();
        for (int s = 950; s <= 979; ++s)
            if (s != c.slot) putSlot(s, reddish(uint32_t(s)));
        std::vector<uint16_t> out(picture.size(), 7);
        auto src = picture;
        ASSERT_EQ(MP_calcPixelColorHarmonic(40, 30, src.data(), out.data(), 6, 6, harmonic(p, c.value, 1.0f)), 0);
        EXPECT_EQ(out, picture) << c.value << " read a slot other than " << c.slot;
        // Only the selected slot holds one: the picture changes.
        clearSlots();
        putSlot(c.slot, reddish(1));
        ASSERT_EQ(MP_calcPixelColorHarmonic(40, 30, src.data(), out.data(), 6, 6, harmonic(p, c.value, 1.0f)), 0);
        EXPECT_GT(kerneltest::maxDiff(out, picture), 1000) << c.value << " did not read slot " << c.slot;
        EXPECT_EQ(src, picture);
    }
}

TEST_F(ColorHarmonic, EmptyOrNonRGB48SlotLeavesThePicture)
{
    const auto picture = testutil::MakeRGB48(33, 17, 2);
    for (int bpp : {0, 3}) {
        clearSlots();
        if (bpp) putSlot(964, reddish(3), kRef, kRef, bpp);
        Params p;
        std::vector<uint16_t> out(picture.size(), 9);
        auto src = picture;
        EXPECT_EQ(MP_calcPixelColorHarmonic(33, 17, src.data(), out.data(), 6, 6, harmonic(p, 0.5f, 1.0f)), 0);
        EXPECT_EQ(out, picture) << bpp;
        EXPECT_EQ(MP_calcPixelColorHarmonic(33, 17, src.data(), src.data(), 6, 6, harmonic(p, 0.5f, 1.0f)), 0);
        EXPECT_EQ(src, picture) << bpp;
    }
}

TEST_F(ColorHarmonic, ZeroStrengthLeavesAPhotoUnchanged)
{
    putSlot(950, reddish(4));
    auto photo = alignphoto::Load(alignphoto::kHopper, 256, 300);
    ASSERT_GT(photo.w, 0);
    Params p;
    std::vector<uint16_t> out(photo.px.size());
    ASSERT_EQ(MP_calcPixelColorHarmonic(photo.w, photo.h, photo.data(), out.data(), 6, 6, harmonic(p, 0.0f, 0.0f)), 0);
    for (size_t i = 0; i < out.size(); ++i) {
        ASSERT_LE(out[i], photo.px[i]) << i;
        ASSERT_GE(out[i] + 1, photo.px[i]) << i;
    }
}

TEST_F(ColorHarmonic, ReddishReferenceWarmsAPhoto)
{
    putSlot(979, reddish(5));
    auto photo = alignphoto::Load(alignphoto::kMeadow, 480, 300);
    ASSERT_GT(photo.w, 0);
    Params p;
    std::vector<uint16_t> out(photo.px.size());
    ASSERT_EQ(MP_calcPixelColorHarmonic(photo.w, photo.h, photo.data(), out.data(), 6, 6, harmonic(p, 1.0f, 1.0f)), 0);
    auto redness = [](const std::vector<uint16_t>& img) {
        double sum = 0;
        for (size_t i = 0; i < img.size(); i += 3) sum += img[i] - 0.5 * (img[i + 1] + img[i + 2]);
        return sum / double(img.size() / 3);
    };
    EXPECT_GT(redness(out), redness(photo.px) + 1000.0);
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(kerneltest::savePNG(dir + "/colorharmonic_meadow_before.png", photo.px, photo.w, photo.h));
    EXPECT_TRUE(kerneltest::savePNG(dir + "/colorharmonic_meadow.png", out, photo.w, photo.h));
}

TEST_F(ColorHarmonic, OpacityAndMaskBlendWithTheSource)
{
    putSlot(964, reddish(6));
    const int w = 64, h = 48;
    const auto picture = testutil::MakeRGB48(w, h, 8);
    Params p;
    std::vector<uint16_t> full(picture.size()), half(picture.size()), masked(picture.size());
    auto src = picture;
    ASSERT_EQ(MP_calcPixelColorHarmonic(w, h, src.data(), full.data(), 6, 6, harmonic(p, 0.5f, 1.0f)), 0);
    ASSERT_EQ(MP_calcPixelColorHarmonic(w, h, src.data(), half.data(), 6, 6, harmonic(p, 0.5f, 1.0f, 1.0f, 1.0f, 50.0f)),
              0);
    for (size_t i = 0; i < picture.size(); ++i)
        ASSERT_NEAR(half[i], (double(full[i]) + picture[i]) / 2.0, 2.0) << i;

    // One soft ellipse in the middle: outside it the source comes through.
    harmonic(p, 0.5f, 1.0f);
    float* set = p.p[8];
    const float ellipse[MP_GEOMETRY_VALUES] = {1.0f, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    std::copy(ellipse, ellipse + MP_GEOMETRY_VALUES, set);
    ASSERT_EQ(MP_calcPixelColorHarmonic(w, h, src.data(), masked.data(), 6, 6, &p), 0);
    ASSERT_NE(p.geometry_needed, 0);
    int outside = 0, inside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float a = MP_calcGeometryMethodOpacity(x, y, w, h, 8, &p);
            const size_t at = (size_t(y) * w + x) * 3;
            for (int c = 0; c < 3; ++c) {
                if (a <= 0.0f) {
                    ASSERT_EQ(masked[at + c], picture[at + c]) << x << " " << y;
                } else {
                    const double expected = (1.0 - std::min(a, 1.0f)) * picture[at + c] + std::min(a, 1.0f) * full[at + c];
                    ASSERT_NEAR(masked[at + c], expected, 2.0) << x << " " << y << " " << a;
                }
            }
            outside += a <= 0.0f;
            inside += a > 0.5f;
        }
    EXPECT_GT(outside, 100);
    EXPECT_GT(inside, 10);
}

TEST_F(ColorHarmonic, KeyRunsInPlaceAsWithSeparateBuffers)
{
    putSlot(950, reddish(7));
    const auto picture = testutil::MakeRGB48(37, 23, 4);
    for (float opacity : {100.0f, 70.0f}) {
        for (float method : {0.0f, 3.0f}) {
            Params p;
            auto src = picture;
            std::vector<uint16_t> separate(picture.size());
            ASSERT_EQ(MP_calcPixelColorHarmonic(37, 23, src.data(), separate.data(), 6, 6,
                                                harmonic(p, 0.0f, 0.8f, 0.3f, 0.6f, opacity, method)),
                      0);
            EXPECT_EQ(src, picture);
            auto inPlace = picture;
            ASSERT_EQ(MP_calcPixelByName("MP_calcPixelColorHarmonic", 37, 23, inPlace.data(), inPlace.data(), 6, 6,
                                         harmonic(p, 0.0f, 0.8f, 0.3f, 0.6f, opacity, method), -1, 0.0f, 1.0f),
                      0);
            EXPECT_EQ(inPlace, separate) << opacity << " " << method;
            EXPECT_NE(inPlace, picture);
        }
    }
}

TEST_F(ColorHarmonic, SkinProtectionKeepsSkinTones)
{
    // A skin-coloured patch: with the effect on skin at 0 it keeps its colour
    // much better than with full effect.
    putSlot(950, oneColour(20000, 30000, 60000));
    const auto skin = oneColour(52000, 38000, 30000, 16, 16);
    Params p;
    std::vector<uint16_t> free(skin.size()), kept(skin.size());
    auto src = skin;
    ASSERT_EQ(MP_calcPixelColorHarmonic(16, 16, src.data(), free.data(), 6, 6, harmonic(p, 0.0f, 1.0f, 1.0f, 1.0f)), 0);
    ASSERT_EQ(MP_calcPixelColorHarmonic(16, 16, src.data(), kept.data(), 6, 6, harmonic(p, 0.0f, 1.0f, 1.0f, 0.0f)), 0);
    EXPECT_LT(kerneltest::maxDiff(kept, skin) * 2, kerneltest::maxDiff(free, skin));
}

}  // namespace

}  // namespace colorharmonic_test
