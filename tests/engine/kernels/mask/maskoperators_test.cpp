// Mask operators and colour likelihood masks, run by key through the
// dispatcher on real mask planes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernels/mp_colorlikelihood.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace maskoperators_test {

namespace {

constexpr float kToFloat = 1.5259022e-5f;

// A key with the rows of its invert and show sliders.
struct MaskKey {
    const char* name;
    int invertRow;
    int showRow;
};

const MaskKey kKeys[] = {
    {"MP_calcPixelMaskDetail", 3, 4},      {"MP_calcPixelMaskNonDetail", 3, 4},
    {"MP_calcPixelMaskLuminance", 3, 4},   {"MP_calcPixelMaskSaturation", 3, 4},
    {"MP_calcPixelMaskColor", 3, 4},       {"MP_calcPixelMaskHighlights", 3, 4},
    {"MP_calcPixelMaskMidtones", 3, 4},    {"MP_calcPixelMaskShadows", 3, 4},
    {"MP_calcPixelMaskChannelR", 3, 4},    {"MP_calcPixelMaskChannelG", 3, 4},
    {"MP_calcPixelMaskChannelB", 3, 4},    {"MP_calcPixelMaskMinMax", 4, 5},
    {"MP_calcPixelMaskGradation", 2, 3},   {"MP_calcPixelMaskArtifacts", 3, 4},
    {"MP_calcPixelMaskGradient", 1, 2},    {"MP_calcPixelMaskVignette", 1, 2},
    {"MP_calcPixelMaskSkin", 2, 3},        {"MP_calcPixelMaskProtectSkin", 2, 3},
    {"MP_calcPixelMaskSky", 2, 3},         {"MP_calcPixelMaskGrass", 2, 3},
};

void PrintTo(const MaskKey& k, std::ostream* os) { *os << k.name; }

bool is(const MaskKey& k, const char* suffix) { return std::string(k.name) == std::string("MP_calcPixel") + suffix; }

// The defaults of the operator definitions.
std::unique_ptr<Params> defaults(const MaskKey& k)
{
    auto p = std::make_unique<Params>();
    p->lumr = 0.25f;
    p->lumg = 0.5f;
    p->lumb = 0.25f;
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.10f;
    p->p[2][0] = 0.5f;
    p->p[k.invertRow][0] = 0.0f;
    p->p[k.showRow][0] = 0.0f;
    if (is(k, "MaskMinMax")) {
        p->p[0][0] = 0.251f;
        p->p[1][0] = 0.750f;
        p->p[2][0] = 0.10f;
        p->p[3][0] = 0.5f;
    }
    if (is(k, "MaskGradation")) {
        p->p[0][0] = 0.10f;
        p->p[1][0] = 0.5f;
        for (int i = 1; i <= 5; ++i) p->p[4][2 * i] = p->p[4][2 * i + 1] = 0.2f * float(i);
    }
    if (is(k, "MaskColor")) {
        p->p[5][2] = 0.8f;
        p->p[5][3] = 0.5f;
        p->p[5][4] = 0.3f;
    }
    if (is(k, "MaskGradient")) {
        const float line[4] = {0.0f, 0.5f, 1.0f, 0.5f};
        std::copy(line, line + 4, p->p[3]);
    }
    if (is(k, "MaskVignette")) p->p[3][0] = p->p[3][1] = 0.5f;
    if (std::string(k.name).find("Skin") != std::string::npos || is(k, "MaskSky") || is(k, "MaskGrass"))
        p->p[1][0] = 0.0f;
    if (is(k, "MaskSky")) p->p[4][1] = 0.5f;
    return p;
}

int32_t run(const char* key, int w, int h, uint16_t* src, uint16_t* dst, Params* p)
{
    return MP_calcPixelByName(key, w, h, src, dst, 6, 6, p, -1, 0.0f, 1.0f);
}

std::vector<uint16_t> plane(const uint16_t* p, int w, int h)
{
    return std::vector<uint16_t>(p, p + size_t(w) * h);
}

std::vector<uint16_t> photoPatch(int w, int h)
{
    int pw = 0, ph = 0;
    const auto photo = kerneltest::loadPhoto("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg", &pw, &ph);
    if (photo.empty() || pw < w || ph < h) return testutil::MakeRGB48(w, h, 5);
    // The middle of the portrait: face, uniform and background.
    const int x0 = (pw - w) / 2, y0 = (ph - h) / 2;
    std::vector<uint16_t> out(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        std::copy_n(&photo[(size_t(y + y0) * pw + x0) * 3], size_t(w) * 3, &out[size_t(y) * w * 3]);
    return out;
}

class MaskOperators : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        MP_UI_SetPreSmoothFlags(0);
        MP_FreeMaskBuffers();
    }
    void TearDown() override
    {
        MP_UI_SetPreSmoothFlags(0);
        MP_UI_SetAbort(0);
        MP_FreeMaskBuffers();
    }
};

class EveryMaskKey : public MaskOperators, public ::testing::WithParamInterface<MaskKey> {};

TEST_P(EveryMaskKey, MissingOrMisfitPlanesChangeNothing)
{
    const MaskKey& k = GetParam();
    const int w = 24, h = 16;
    const auto src = testutil::MakeRGB48(w, h, 3);
    std::vector<uint16_t> dst(src.size(), 7);
    auto p = defaults(k);
    p->p[k.showRow][0] = 1.0f;

    EXPECT_EQ(run(k.name, w, h, const_cast<uint16_t*>(src.data()), dst.data(), p.get()), MP_ZEROPOINTER);
    EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; }));

    for (const auto& size : {std::pair{w + 1, h}, std::pair{w, h - 1}, std::pair{w * 2, h * 2}}) {
        ASSERT_EQ(MP_AllocMaskBuffers(size.first, size.second), MP_SUCCESS);
        std::fill_n(MP_GetMaskBuffer(), size_t(size.first) * size.second, uint16_t(1234));
        auto q = defaults(k);
        q->p[k.showRow][0] = 1.0f;
        EXPECT_EQ(run(k.name, w, h, const_cast<uint16_t*>(src.data()), dst.data(), q.get()), MP_ZEROPOINTER)
            << size.first << "x" << size.second;
        EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 7; }));
        const auto b = plane(MP_GetMaskBuffer(), size.first, size.second);
        EXPECT_TRUE(std::all_of(b.begin(), b.end(), [](uint16_t v) { return v == 1234; }));
        MP_FreeMaskBuffers();
    }
}

TEST_P(EveryMaskKey, DefaultsLeaveThePictureAndNarrowTheMask)
{
    const MaskKey& k = GetParam();
    const int w = 64, h = 48;
    const auto src = photoPatch(w, h);
    std::vector<uint16_t> img = src;
    ASSERT_EQ(MP_AllocMaskBuffers(w, h), MP_SUCCESS);
    auto p = defaults(k);
    ASSERT_EQ(run(k.name, w, h, img.data(), img.data(), p.get()), MP_SUCCESS);
    EXPECT_EQ(img, src);
    const auto b = plane(MP_GetMaskBuffer(), w, h);
    EXPECT_TRUE(std::any_of(b.begin(), b.end(), [](uint16_t v) { return v < 65535; }));
}

// Separate buffers give the in-place result and leave src alone; one and
// eight threads give the same planes and picture.
TEST_P(EveryMaskKey, SameResultSeparateOrInPlaceAndForAnyThreadCount)
{
    const MaskKey& k = GetParam();
    const int w = 97, h = 211;
    const auto src = photoPatch(w, h);
    struct Result {
        std::vector<uint16_t> picture, blend, work;
    };
    auto once = [&](bool inPlace, int threads) {
        MP_InitValues(threads);
        MP_FreeMaskBuffers();
        EXPECT_EQ(MP_AllocMaskBuffers(w, h), MP_SUCCESS);
        auto p = defaults(k);
        p->p[k.showRow][0] = 0.6f;
        p->p[k.invertRow][0] = 1.0f;
        std::vector<uint16_t> in = src, out(src.size(), 0xBEEF);
        uint16_t* dst = inPlace ? in.data() : out.data();
        EXPECT_EQ(run(k.name, w, h, in.data(), dst, p.get()), MP_SUCCESS);
        if (!inPlace) {
            EXPECT_EQ(in, src) << "source written";
        }
        return Result{inPlace ? in : out, plane(MP_GetMaskBuffer(), w, h), plane(MP_GetMaskWorkBuffer(), w, h)};
    };
    const Result ref = once(true, 1);
    EXPECT_NE(ref.picture, src);
    for (const auto& c : {std::pair{false, 1}, std::pair{true, 8}, std::pair{false, 8}}) {
        const Result r = once(c.first, c.second);
        EXPECT_EQ(r.picture, ref.picture) << "separate " << !c.first << ", threads " << c.second;
        EXPECT_EQ(r.blend, ref.blend) << "separate " << !c.first << ", threads " << c.second;
        EXPECT_EQ(r.work, ref.work) << "separate " << !c.first << ", threads " << c.second;
    }
}

TEST_P(EveryMaskKey, RunsOnThinAndOddSizes)
{
    const MaskKey& k = GetParam();
    for (const auto& size : {std::pair{1, 1}, std::pair{1, 37}, std::pair{37, 1}, std::pair{63, 65}}) {
        const int w = size.first, h = size.second;
        const auto src = testutil::MakeRGB48(w, h, 11);
        std::vector<uint16_t> img = src;
        MP_FreeMaskBuffers();
        ASSERT_EQ(MP_AllocMaskBuffers(w, h), MP_SUCCESS);
        auto p = defaults(k);
        p->p[k.showRow][0] = 1.0f;
        p->p[1][0] = 0.5f;  // smoothing where the key has it, else a slider in range
        EXPECT_EQ(run(k.name, w, h, img.data(), img.data(), p.get()), MP_SUCCESS) << w << "x" << h;
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, EveryMaskKey, ::testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name + 12); });

// Grey ramp over every 16-bit value: R = G = B = i, so the luminance is i.
std::vector<uint16_t> greyRamp()
{
    std::vector<uint16_t> img(65536 * 3);
    for (int i = 0; i < 65536; ++i) img[i * 3] = img[i * 3 + 1] = img[i * 3 + 2] = uint16_t(i);
    return img;
}

// The mask stretch: minimum to 0, maximum to 65532.
std::vector<uint16_t> stretch(const std::vector<int32_t>& m)
{
    const int32_t mn = *std::min_element(m.begin(), m.end());
    const int32_t mx = *std::max_element(m.begin(), m.end());
    std::vector<uint16_t> out(m.size());
    for (size_t i = 0; i < m.size(); ++i) out[i] = uint16_t(4 * ((16383 * (m[i] - mn)) / (mx - mn)));
    return out;
}

TEST_F(MaskOperators, LuminanceCurveAtMiddleCriterionIsTheStretchedLinearMask)
{
    const int w = 256, h = 256;
    auto img = greyRamp();
    ASSERT_EQ(MP_AllocMaskBuffers(w, h), MP_SUCCESS);
    auto p = defaults(kKeys[2]);
    p->p[1][0] = 0.0f;  // no smoothing
    ASSERT_EQ(run("MP_calcPixelMaskLuminance", w, h, img.data(), img.data(), p.get()), MP_SUCCESS);

    const float k = 5.05e-5f;
    std::vector<int32_t> m(65536);
    for (int y = 0; y < 65536; ++y) m[y] = int32_t((float(y) / 65535.0f * (1.0f - k) + k) * 65535.0f);
    EXPECT_EQ(m[0], 3);
    EXPECT_EQ(m[32768], 32769);
    const auto expected = stretch(m);
    const auto b = plane(MP_GetMaskBuffer(), w, h);
    size_t worst = 0;
    int diff = 0;
    for (size_t i = 0; i < b.size(); ++i)
        if (std::abs(int(b[i]) - int(expected[i])) > diff) {
            diff = std::abs(int(b[i]) - int(expected[i]));
            worst = i;
        }
    // The curve is computed with powf(x, 1); one step of the stretch is the
    // most that float rounding may move.
    EXPECT_LE(diff, 4) << "at luminance " << worst;
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[65535], 65532);
}

TEST_F(MaskOperators, MinMaxWithBlackAboveWhiteSelectsNothing)
{
    const int w = 256, h = 256;
    auto img = greyRamp();
    ASSERT_EQ(MP_AllocMaskBuffers(w, h), MP_SUCCESS);
    auto p = defaults(kKeys[11]);
    p->p[0][0] = 0.8f;
    p->p[1][0] = 0.2f;
    ASSERT_EQ(run("MP_calcPixelMaskMinMax", w, h, img.data(), img.data(), p.get()), MP_SUCCESS);
    const auto b = plane(MP_GetMaskBuffer(), w, h);
    EXPECT_TRUE(std::all_of(b.begin(), b.end(), [](uint16_t v) { return v == 0; }));

    // The window itself: 0.251..0.750 selects the middle of the ramp.
    MP_FreeMaskBuffers();
    ASSERT_EQ(MP_AllocMaskBuffers(w, h), MP_SUCCESS);
    auto q = defaults(kKeys[11]);
    q->p[2][0] = 0.0f;
    ASSERT_EQ(run("MP_calcPixelMaskMinMax", w, h, img.data(), img.data(), q.get()), MP_SUCCESS);
    const auto c = plane(MP_GetMaskBuffer(), w, h);
    EXPECT_EQ(c[10000], 0);
    EXPECT_EQ(c[32768], 65532);
    EXPECT_EQ(c[60000], 0);
}

TEST_F(MaskOperators, GeometricMasks)
{
    const struct {
        const char* key;
        int w, h;
        std::vector<float> row3;
        float slider;
        int x, y;
        uint16_t value;
    } cases[] = {
        {"MP_calcPixelMaskGradient", 40, 30, {0.0f, 0.5f, 1.0f, 0.5f}, 1.0f, 17, 15, 65535},
        {"MP_calcPixelMaskGradient", 40, 30, {0.0f, 0.5f, 1.0f, 0.5f}, 1.0f, 3, 0, 49151},
        {"MP_calcPixelMaskGradient", 40, 30, {0.0f, 0.5f, 1.0f, 0.5f}, 1.0f, 39, 0, 49151},
        {"MP_calcPixelMaskVignette", 100, 100, {0.5f, 0.5f}, 1.0f, 0, 0, 32997},
        {"MP_calcPixelMaskVignette", 100, 100, {0.5f, 0.5f}, 1.0f, 50, 50, 65535},
        {"MP_calcPixelMaskVignette", 100, 100, {0.5f, 0.5f}, 0.01f, 0, 0, 0},
    };
    for (const auto& c : cases) {
        MP_FreeMaskBuffers();
        ASSERT_EQ(MP_AllocMaskBuffers(c.w, c.h), MP_SUCCESS);
        auto img = testutil::MakeRGB48(c.w, c.h, 2);
        Params p{};
        p.p[0][0] = c.slider;
        std::copy(c.row3.begin(), c.row3.end(), p.p[3]);
        ASSERT_EQ(run(c.key, c.w, c.h, img.data(), img.data(), &p), MP_SUCCESS);
        EXPECT_EQ(MP_GetMaskBuffer()[c.y * c.w + c.x], c.value) << c.key << " at " << c.x << "," << c.y;
    }
}

TEST_F(MaskOperators, SecondOperatorNarrowsToTheMinimum)
{
    const int w = 80, h = 60;
    auto img = photoPatch(w, h);
    auto alone = [&](const MaskKey& k) {
        MP_FreeMaskBuffers();
        EXPECT_EQ(MP_AllocMaskBuffers(w, h), MP_SUCCESS);
        auto p = defaults(k);
        EXPECT_EQ(run(k.name, w, h, img.data(), img.data(), p.get()), MP_SUCCESS);
        return plane(MP_GetMaskBuffer(), w, h);
    };
    const auto g = alone(kKeys[14]);
    const auto v = alone(kKeys[15]);
    const auto skin = alone(kKeys[16]);

    MP_FreeMaskBuffers();
    ASSERT_EQ(MP_AllocMaskBuffers(w, h), MP_SUCCESS);
    for (int i : {14, 15, 16}) {
        auto p = defaults(kKeys[i]);
        ASSERT_EQ(run(kKeys[i].name, w, h, img.data(), img.data(), p.get()), MP_SUCCESS);
    }
    const auto both = plane(MP_GetMaskBuffer(), w, h);
    for (size_t i = 0; i < both.size(); ++i) ASSERT_EQ(both[i], std::min({g[i], v[i], skin[i]})) << i;
    EXPECT_TRUE(std::any_of(both.begin(), both.end(), [](uint16_t x) { return x > 0; }));
}

TEST_F(MaskOperators, FullDisplayShowsTheAccumulatedMask)
{
    const int w = 64, h = 48;
    for (const MaskKey& k : {kKeys[2], kKeys[15], kKeys[16]}) {
        MP_FreeMaskBuffers();
        ASSERT_EQ(MP_AllocMaskBuffers(w, h), MP_SUCCESS);
        auto img = photoPatch(w, h);
        auto p = defaults(k);
        p->p[k.showRow][0] = 1.0f;
        ASSERT_EQ(run(k.name, w, h, img.data(), img.data(), p.get()), MP_SUCCESS);
        const uint16_t* b = MP_GetMaskBuffer();
        for (int i = 0; i < w * h; ++i) {
            const auto expected = uint16_t(int32_t(float(b[i]) * kToFloat * 65535.0f));
            ASSERT_EQ(img[i * 3], expected) << k.name << " pixel " << i;
            ASSERT_EQ(img[i * 3 + 1], expected);
            ASSERT_EQ(img[i * 3 + 2], expected);
        }
    }
}

TEST_F(MaskOperators, RemoveFreesThePlanesAndMayRunTwice)
{
    const int w = 8, h = 8;
    auto img = testutil::MakeRGB48(w, h, 1);
    const auto before = img;
    ASSERT_EQ(MP_AllocMaskBuffers(w, h), MP_SUCCESS);
    Params p{};
    EXPECT_EQ(run("MP_calcPixelMaskRemove", w, h, img.data(), img.data(), &p), MP_SUCCESS);
    EXPECT_EQ(MP_GetMaskBuffer(), nullptr);
    EXPECT_EQ(MP_GetMaskWorkBuffer(), nullptr);
    EXPECT_EQ(MP_GetMaskBufferWidth(), 0);
    EXPECT_EQ(run("MP_calcPixelMaskRemove", w, h, img.data(), img.data(), &p), MP_SUCCESS);
    EXPECT_EQ(img, before);
}

TEST_F(MaskOperators, NonDetailIsTheInvertedDetailOfTheOtherValue)
{
    const int w = 90, h = 70;
    auto img = photoPatch(w, h);
    for (float c : {0.3f, 0.5f, 0.8f}) {
        auto work = [&](const MaskKey& k, float value, float invert) {
            MP_FreeMaskBuffers();
            EXPECT_EQ(MP_AllocMaskBuffers(w, h), MP_SUCCESS);
            auto p = defaults(k);
            p->p[0][0] = value;
            p->p[3][0] = invert;
            EXPECT_EQ(run(k.name, w, h, img.data(), img.data(), p.get()), MP_SUCCESS);
            return plane(MP_GetMaskWorkBuffer(), w, h);
        };
        const auto non = work(kKeys[1], c, 0.0f);
        const auto det = work(kKeys[0], 1.0f - c, 1.0f);
        EXPECT_EQ(non, det) << c;
        const auto plain = work(kKeys[0], 1.0f - c, 0.0f);
        EXPECT_NE(non, plain) << c;
    }
}

TEST_F(MaskOperators, PreSmoothingChangesTheColourCriteria)
{
    const int w = 96, h = 64;
    auto img = photoPatch(w, h);
    auto work = [&](int flags) {
        MP_UI_SetPreSmoothFlags(flags);
        MP_FreeMaskBuffers();
        EXPECT_EQ(MP_AllocMaskBuffers(w, h), MP_SUCCESS);
        auto p = defaults(kKeys[9]);  // red share reads the smoothed copy
        p->p[1][0] = 0.0f;
        std::vector<uint16_t> copy = img;
        EXPECT_EQ(run("MP_calcPixelMaskChannelR", w, h, copy.data(), copy.data(), p.get()), MP_SUCCESS);
        EXPECT_EQ(copy, img);
        return plane(MP_GetMaskWorkBuffer(), w, h);
    };
    const auto plain = work(0);
    const auto smoothed = work(0x10 | 0x100 | 0x2000);
    EXPECT_NE(plain, smoothed);
}

TEST_F(MaskOperators, Likelihoods)
{
    const float t = std::pow(0.5f, 0.75f);
    const float w = 0.113f * (0.5f * t + 0.5f);
    const float e = 0.85f * (1.0f - t) + 0.15f;
    EXPECT_NEAR(w, 0.0901f, 5e-5f);
    EXPECT_NEAR(e, 0.4946f, 5e-5f);
    // Shifted hue hh = h + 0.03; best saturation 0.35, value 0.6 and above.
    EXPECT_FLOAT_EQ(MP_CalcSkinLikelihood(0.083f, 0.35f, 0.8f, t), 1.0f);
    EXPECT_NEAR(MP_CalcSkinLikelihood(0.083f + 0.5f * w, 0.35f, 0.8f, t), std::pow(0.5f, e), 1e-4f);
    EXPECT_GT(MP_CalcSkinLikelihood(0.083f + 0.0899f, 0.35f, 0.8f, t), 0.0f);
    EXPECT_EQ(MP_CalcSkinLikelihood(0.083f + 0.0905f, 0.35f, 0.8f, t), 0.0f);
    EXPECT_EQ(MP_CalcSkinLikelihood(0.083f - 0.0905f + 1.0f, 0.35f, 0.8f, t), 0.0f);

    // Grey: saturation 0 (and hue 0) gives nothing in all three.
    for (float v : {0.2f, 0.5f, 1.0f})
        for (float tt : {0.0f, 0.5f, 1.0f}) {
            EXPECT_EQ(MP_CalcSkinLikelihood(0.0f, 0.0f, v, tt), 0.0f);
            EXPECT_EQ(MP_CalcSkyLikelihood(0.0f, 0.0f, v, tt), 0.0f);
            EXPECT_EQ(MP_CalcGrassLikelihood(0.0f, 0.0f, v, tt), 0.0f);
            EXPECT_EQ(MP_CalcGrassLikelihood(0.31f, 0.0f, v, tt), 0.0f);
        }

    const struct {
        float (*f)(float, float, float, float);
        float h, s, v, t;
        bool some;
    } cases[] = {
        {MP_CalcSkyLikelihood, 0.6f, 1.0f, 0.9f, 0.5f, false},   // full saturation
        {MP_CalcSkyLikelihood, 0.6f, 0.7f, 0.9f, 0.5f, true},
        {MP_CalcSkyLikelihood, 0.6f, 0.7f, 0.1f, 0.5f, false},   // too dark
        {MP_CalcSkyLikelihood, 0.6f, 0.7f, 0.11f, 0.5f, true},
        {MP_CalcGrassLikelihood, 0.31f, 0.6f, 0.03f, 0.5f, false},
        {MP_CalcGrassLikelihood, 0.31f, 0.6f, 0.04f, 0.5f, true},
        // The wrapped skin window: h = 0.99 is hh = 0.02, inside once w >= 0.093.
        {MP_CalcSkinLikelihood, 0.99f, 0.35f, 0.8f, 2.0f * 0.0925f / 0.113f - 1.0f, false},
        {MP_CalcSkinLikelihood, 0.99f, 0.35f, 0.8f, 2.0f * 0.0935f / 0.113f - 1.0f, true},
    };
    for (const auto& c : cases) {
        const float l = c.f(c.h, c.s, c.v, c.t);
        EXPECT_TRUE(l >= 0.0f && l <= 1.0f) << l;
        EXPECT_EQ(l > 0.0f, c.some) << c.h << " " << c.s << " " << c.v << " " << c.t << " -> " << l;
    }
    // Both value branches of the sky meet at 0.45.
    EXPECT_NEAR(MP_CalcSkyLikelihood(0.6f, 0.7f, 0.4499f, 0.0f), MP_CalcSkyLikelihood(0.6f, 0.7f, 0.4501f, 0.0f),
                1e-3f);
}

// Sky blue everywhere: only the rows above the horizon are selected.
TEST_F(MaskOperators, SkyStopsAtTheHorizon)
{
    const int w = 40, h = 100;
    std::vector<uint16_t> img(size_t(w) * h * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        img[i] = 18000;
        img[i + 1] = 36000;
        img[i + 2] = 60000;
    }
    for (float horizon : {0.0f, 0.5f}) {
        MP_FreeMaskBuffers();
        ASSERT_EQ(MP_AllocMaskBuffers(w, h), MP_SUCCESS);
        auto p = defaults(kKeys[18]);
        p->p[4][1] = horizon;
        ASSERT_EQ(run("MP_calcPixelMaskSky", w, h, img.data(), img.data(), p.get()), MP_SUCCESS);
        const uint16_t* b = MP_GetMaskBuffer();
        const int last = std::max(1, int(horizon * h));  // first row at or below the horizon
        for (int y = last + 1; y < h; ++y)
            for (int x = 0; x < w; ++x) ASSERT_EQ(b[y * w + x], 0) << horizon << " row " << y;
        if (horizon > 0.0f) {
            EXPECT_GT(b[w * 2 + 5], 30000) << "upper rows selected";
        }
    }
}

TEST_F(MaskOperators, ProtectSkinIsTheInverseOfSkinBeforeTheMedian)
{
    // A picture without neighbourhood structure along rows keeps the median
    // out of the comparison: constant colour per picture.
    const int w = 16, h = 16;
    const std::array<std::array<uint16_t, 3>, 2> colours = {{{52000, 38000, 30000}, {10000, 40000, 12000}}};
    for (const auto& c : colours) {
        const uint16_t* colour = c.data();
        std::vector<uint16_t> img(size_t(w) * h * 3);
        for (size_t i = 0; i < img.size(); i += 3) std::copy_n(colour, 3, &img[i]);
        auto work = [&](const MaskKey& k) {
            MP_FreeMaskBuffers();
            EXPECT_EQ(MP_AllocMaskBuffers(w, h), MP_SUCCESS);
            auto p = defaults(k);
            EXPECT_EQ(run(k.name, w, h, img.data(), img.data(), p.get()), MP_SUCCESS);
            return MP_GetMaskWorkBuffer()[5 * w + 5];
        };
        const uint16_t skin = work(kKeys[16]);
        const uint16_t prot = work(kKeys[17]);
        EXPECT_EQ(int(skin) + int(prot), 65535);
    }
}

TEST_F(MaskOperators, PhotoScreens)
{
    const struct {
        const MaskKey& key;
        const char* photo;
        int step;
    } shots[] = {
        {kKeys[18], "/usr/share/backgrounds/mate/nature/Dune.jpg", 4},
        {kKeys[16], "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg", 1},
    };
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    for (const auto& s : shots) {
        int w = 0, h = 0;
        const auto photo = kerneltest::loadPhoto(s.photo, &w, &h);
        ASSERT_FALSE(photo.empty()) << s.photo;
        // Every step-th pixel keeps the run short on large photos.
        const int sw = w / s.step, sh = h / s.step;
        std::vector<uint16_t> img(size_t(sw) * sh * 3);
        for (int y = 0; y < sh; ++y)
            for (int x = 0; x < sw; ++x)
                std::copy_n(&photo[(size_t(y * s.step) * w + x * s.step) * 3], 3, &img[(size_t(y) * sw + x) * 3]);
        MP_FreeMaskBuffers();
        ASSERT_EQ(MP_AllocMaskBuffers(sw, sh), MP_SUCCESS);
        auto p = defaults(s.key);
        p->p[s.key.showRow][0] = 1.0f;
        if (is(s.key, "MaskSky")) p->p[4][1] = 0.7f;
        ASSERT_EQ(run(s.key.name, sw, sh, img.data(), img.data(), p.get()), MP_SUCCESS);
        const uint16_t* b = MP_GetMaskBuffer();
        EXPECT_TRUE(std::any_of(b, b + size_t(sw) * sh, [](uint16_t v) { return v > 10000; })) << s.key.name;
        EXPECT_TRUE(kerneltest::savePNG(dir + "/" + std::string(s.key.name + 12) + ".png", img, sw, sh));
    }
}

}  // namespace

}  // namespace maskoperators_test
