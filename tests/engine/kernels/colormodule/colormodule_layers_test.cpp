// The colour module's layer pass and its two masks, on real photos and on
// pictures whose right answer is known.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/kernels/colormodule/mp_colormodule_layers.h"
#include "engine/kernels/colormodule/mp_colormodule_tables.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/align_photo.h"

namespace colormodule_layers_test {

namespace {

class CMLayers : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    static void TearDownTestSuite() { MP_UI_Exit(); }
    void SetUp() override { MP_UI_SetLogOutput(0); }
    void TearDown() override
    {
        MP_InitValues(4);
        MP_UI_SetLogOutput(0);
    }
};

struct Picture {
    int w = 0, h = 0;
    std::vector<uint16_t> px;
};

Picture Photo(int w = 240, int h = 160)
{
    alignphoto::Picture p = alignphoto::Load(alignphoto::kLadyBird, w, h);
    return Picture{p.w, p.h, std::move(p.px)};
}

Picture Solid(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Picture p{w, h, std::vector<uint16_t>(size_t(w) * h * 3)};
    for (size_t i = 0; i < p.px.size(); i += 3) p.px[i] = r, p.px[i + 1] = g, p.px[i + 2] = b;
    return p;
}

struct Layer {
    float hueMin, hueMax, satMin, satMax, val, softness;
    int inverted;
    float dstHue, dstSat, dstVal, satContrast, valContrast;
};

// A layer that moves nothing: targets at the centres of its ranges.
Layer Neutral(float hueMin, float hueMax, float satMin, float satMax, float val, float softness)
{
    const float centre = hueMin > hueMax ? std::fmod((hueMax + 1.0f + hueMin) * 0.5f, 1.0f) : (hueMin + hueMax) * 0.5f;
    return {hueMin, hueMax, satMin, satMax, val, softness, 0, centre, (satMin + satMax) * 0.5f, val, 0.5f, 0.5f};
}

MP_CMParams Record(Picture& src, uint16_t* dst)
{
    MP_CMParams p;
    std::memset(&p, 0, sizeof(p));
    p.width = uint32_t(src.w);
    p.height = uint32_t(src.h);
    p.src = src.px.data();
    p.dst = dst;
    p.mode = 2;
    return p;
}

void SetLayer(MP_CMParams& p, int slot, const Layer& l)
{
    p.active[slot] = 1;
    p.srcHueMin[slot] = l.hueMin;
    p.srcHueMax[slot] = l.hueMax;
    p.srcSatMin[slot] = l.satMin;
    p.srcSatMax[slot] = l.satMax;
    p.srcVal[slot] = l.val;
    p.srcSoftness[slot] = l.softness;
    p.inverted[slot] = l.inverted;
    p.dstHue[slot] = l.dstHue;
    p.dstSat[slot] = l.dstSat;
    p.dstVal[slot] = l.dstVal;
    p.dstSatContrast[slot] = l.satContrast;
    p.dstValContrast[slot] = l.valContrast;
}

TEST_F(CMLayers, NeutralLayerGivesTheSourceBack)
{
    Picture photo = Photo();
    ASSERT_GT(photo.w, 0);
    const Layer layers[] = {
        Neutral(0.05f, 0.4f, 0.1f, 0.9f, 0.3f, 0.8f),
        Neutral(0.8f, 0.3f, 0.0f, 1.0f, 0.6f, 0.5f),   // through red: centre 0.05
        Neutral(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f),   // everything, full weight
    };
    for (const Layer& l : layers) {
        std::vector<uint16_t> dst(photo.px.size(), 0);
        MP_CMParams p = Record(photo, dst.data());
        SetLayer(p, 4, l);
        ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
        int moved = 0;
        for (size_t i = 0; i < dst.size(); ++i) {
            ASSERT_LE(dst[i], photo.px[i]) << l.hueMin << " @" << i;
            ASSERT_GE(dst[i] + 1, photo.px[i]) << l.hueMin << " @" << i;
            moved += dst[i] != photo.px[i];
        }
        EXPECT_GT(moved, 0) << l.hueMin;  // the colours did run through the conversion
    }
}

TEST_F(CMLayers, RedBecomesGreen)
{
    Picture red = Solid(17, 5, 65535, 0, 0);
    std::vector<uint16_t> dst(red.px.size(), 1);
    MP_CMParams p = Record(red, dst.data());
    SetLayer(p, 0, {0.95f, 0.05f, 0.8f, 1.0f, 1.0f, 0.5f, 0, 1.0f / 3.0f, 0.9f, 1.0f, 0.5f, 0.5f});
    ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    for (size_t i = 0; i < dst.size(); i += 3) {
        ASSERT_EQ(dst[i], 0) << i;
        ASSERT_GE(dst[i + 1], 65534) << i;
        ASSERT_EQ(dst[i + 2], 0) << i;
    }
    EXPECT_EQ(red.px, Solid(17, 5, 65535, 0, 0).px);

    // A target hue of exactly 1 lands on hue 1 after the shift and converts
    // like hue 0: red stays red.
    for (float hue : {0.0f, 1.0f}) {
        std::vector<uint16_t> out(red.px.size(), 1);
        p.dst = out.data();
        p.dstHue[0] = hue;
        ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
        for (size_t i = 0; i < out.size(); i += 3) {
            ASSERT_GE(out[i], 65534) << hue;
            ASSERT_EQ(out[i + 1], 0) << hue;
            ASSERT_EQ(out[i + 2], 0) << hue;
        }
    }
}

TEST_F(CMLayers, ContrastsAndShiftsMoveTheSelectedColours)
{
    // Grey-blue pixel 0.2, 0.3, 0.5 (hue 0.611, saturation 0.6, value 0.5)
    // under a hard selection of its own colour: value + 0.25 gives 0.75, then
    // the value contrast 1.9 x 0.8 + 0.05 = 1.57 spreads around mid grey.
    Picture px = Solid(3, 2, uint16_t(0.2f * 65535), uint16_t(0.3f * 65535), uint16_t(0.5f * 65535));
    std::vector<uint16_t> dst(px.px.size());
    MP_CMParams p = Record(px, dst.data());
    SetLayer(p, 9, {0.5f, 0.7f, 0.5f, 0.7f, 0.0f, 0.0f, 0, 0.6f, 0.6f, 0.25f, 0.5f, 0.8f});
    ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    // Value 0.75 at saturation 0.6 and hue 0.611: (0.3, 0.45, 0.75); then
    // (c - 0.5) x 1.57 + 0.5.
    const float expected[3] = {(0.3f - 0.5f) * 1.57f + 0.5f, (0.45f - 0.5f) * 1.57f + 0.5f,
                               (0.75f - 0.5f) * 1.57f + 0.5f};
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(dst[size_t(c)] / 65535.0, expected[c], 0.002) << c;
    // Saturation contrast 0.1 x 2 = 0.2, below 1: its square root 0.447
    // pulls the saturation toward 0.5: 0.6 -> 0.545.
    p.dstValContrast[9] = 0.5f;
    p.dstVal[9] = 0.0f;
    p.dstSatContrast[9] = 0.1f;
    ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    const float v = dst[2] / 65535.0f, s = (dst[2] - dst[0]) / float(dst[2]);
    EXPECT_NEAR(v, 0.5f, 0.001f);
    EXPECT_NEAR(s, 0.5f + 0.1f * std::sqrt(0.2f), 0.002f);
}

TEST_F(CMLayers, LaterLayersWorkOnTheResultAndKeepUnselectedPixels)
{
    Picture photo = Photo(200, 120);
    ASSERT_GT(photo.w, 0);
    const Layer darken = {0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0, 0.5f, 0.5f, -0.2f, 0.5f, 0.6f};
    const Layer greens = {0.2f, 0.45f, 0.25f, 1.0f, 0.1f, 0.3f, 0, 0.75f, 0.8f, 0.2f, 0.7f, 0.5f};

    // Both layers at once, result into a separate buffer ...
    std::vector<uint16_t> both(photo.px.size());
    MP_CMParams p = Record(photo, both.data());
    SetLayer(p, 2, darken);
    SetLayer(p, 6, greens);
    ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    // ... equal one after the other, the second in place on the first's result.
    std::vector<uint16_t> first(photo.px.size());
    MP_CMParams p1 = Record(photo, first.data());
    SetLayer(p1, 0, darken);
    ASSERT_EQ(MP_UI_CalcCMEffects(&p1), MP_SUCCESS);
    Picture mid{photo.w, photo.h, first};
    MP_CMParams p2 = Record(mid, mid.px.data());
    SetLayer(p2, 0, greens);
    ASSERT_EQ(MP_UI_CalcCMEffects(&p2), MP_SUCCESS);
    EXPECT_EQ(both, mid.px);

    // Pixels the second layer does not select keep the first result exactly.
    int kept = 0, changed = 0;
    for (size_t i = 0; i < both.size(); i += 3) {
        const bool selected = MP_CM_RGBTable[MP_CM_CellIndex(&first[i])] != 0;
        if (!selected) {
            ++kept;
            ASSERT_EQ(std::memcmp(&both[i], &first[i], 6), 0) << i / 3;
        } else {
            changed += std::memcmp(&both[i], &first[i], 6) != 0;
        }
    }
    EXPECT_GT(kept, 100);
    EXPECT_GT(changed, 100);
}

TEST_F(CMLayers, WithoutActiveLayersTheSourceIsCopied)
{
    Picture photo = Photo(64, 40);
    ASSERT_GT(photo.w, 0);
    std::vector<uint16_t> dst(photo.px.size(), 7);
    MP_CMParams p = Record(photo, dst.data());
    EXPECT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    EXPECT_EQ(dst, photo.px);
    const std::vector<uint16_t> before = photo.px;
    p.dst = photo.px.data();
    EXPECT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
    EXPECT_EQ(photo.px, before);
}

TEST_F(CMLayers, MissingRecordOrPicturesAreRefused)
{
    Picture pic = Solid(4, 4, 100, 200, 300);
    std::vector<uint16_t> dst(pic.px.size(), 9);
    EXPECT_EQ(MP_UI_CalcCMEffects(nullptr), MP_ZEROPOINTER);
    MP_CMParams p = Record(pic, nullptr);
    SetLayer(p, 0, Neutral(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(MP_UI_CalcCMEffects(&p), MP_ZEROPOINTER);
    p.dst = dst.data();
    p.src = nullptr;
    EXPECT_EQ(MP_UI_CalcCMEffects(&p), MP_ZEROPOINTER);
    EXPECT_EQ(dst, std::vector<uint16_t>(pic.px.size(), 9));
    EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0, 1, 0, 1, 0, 0, 0, pic.px.data(), nullptr, 4, 4), MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0, 1, 0, 1, 0, 0, 0, nullptr, dst.data(), 4, 4), MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0, 1, 0, 1, nullptr, dst.data(), 4, 4), MP_ZEROPOINTER);
    EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0, 1, 0, 1, pic.px.data(), nullptr, 4, 4), MP_ZEROPOINTER);
    EXPECT_EQ(dst, std::vector<uint16_t>(pic.px.size(), 9));
}

TEST_F(CMLayers, LogLinesFollowTheLogFlag)
{
    Picture pic = Solid(8, 3, 30000, 20000, 10000);
    std::vector<uint16_t> dst(pic.px.size());
    MP_CMParams p = Record(pic, dst.data());
    SetLayer(p, 3, Neutral(0.0f, 0.2f, 0.0f, 1.0f, 0.0f, 0.2f));
    testing::internal::CaptureStdout();
    MP_UI_CalcCMEffects(&p);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    MP_UI_SetLogOutput(1);
    testing::internal::CaptureStdout();
    MP_UI_CalcCMEffects(&p);
    std::string out = testing::internal::GetCapturedStdout();
    const char* lines[] = {"---------------------------------------------------\r\n",
                           " ms - Time since last MP_UI_CalcCMEffects\r\n", " Layer  3: ", " ms - MP_CM_CreateRGBTable \r\n",
                           " ms - MP_CM_CalcCMLayer \r\n", " ms - MP_UI_CalcCMEffects Full \r\n"};
    size_t at = 0;
    for (const char* l : lines) {
        const size_t found = out.find(l, at);
        ASSERT_NE(found, std::string::npos) << l << "\n" << out;
        at = found;
    }
    // A refused call still says how long it has been since the last one.
    testing::internal::CaptureStdout();
    MP_UI_CalcCMEffects(nullptr);
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Time since last"), std::string::npos);
    EXPECT_EQ(out.find("Full"), std::string::npos);

    testing::internal::CaptureStdout();
    std::vector<uint16_t> mask(size_t(pic.w) * pic.h);
    MP_CM_CreateGrey16MaskBySelection(0, 1, 0, 1, 0, 0, 0, pic.px.data(), mask.data(), pic.w, pic.h);
    MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1, 0.1f, 1, pic.px.data(), mask.data(), pic.w, pic.h);
    out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(" ms - MP_CM_CreateGrey16MaskBySelection \r\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" ms - MP_CM_CreateGrey16MaskByPickablilty \r\n"), std::string::npos) << out;
}

TEST_F(CMLayers, SelectionMaskHoldsEachPixelsCellWeight)
{
    Picture photo = Photo();
    ASSERT_GT(photo.w, 0);
    const size_t n = size_t(photo.w) * photo.h;
    std::vector<uint16_t> plain(n, 1), inverted(n, 1);
    ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(0.9f, 0.15f, 0.2f, 1.0f, 0.3f, 0.6f, 0, photo.px.data(),
                                                plain.data(), photo.w, photo.h),
              MP_SUCCESS);
    // The cell of each pixel, worked out on its own.
    for (size_t i = 0; i < n; ++i) {
        const uint16_t* s = &photo.px[i * 3];
        const size_t cell = (size_t(s[0] >> 9) << 14) | (size_t(s[1] >> 9) << 7) | size_t(s[2] >> 9);
        ASSERT_EQ(plain[i], MP_CM_RGBTable[cell]) << i;
    }
    ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(0.9f, 0.15f, 0.2f, 1.0f, 0.3f, 0.6f, 1, photo.px.data(),
                                                inverted.data(), photo.w, photo.h),
              MP_SUCCESS);
    int partial = 0;
    for (size_t i = 0; i < n; ++i) {
        const int sum = plain[i] + inverted[i];
        ASSERT_TRUE(sum == 65535 || sum == 65534) << i << ": " << plain[i] << " + " << inverted[i];
        partial += plain[i] > 0 && plain[i] < 65535;
    }
    EXPECT_GT(partial, 100);  // soft weights, not only 0 and 65535
}

TEST_F(CMLayers, PickabilityMask)
{
    struct Case {
        uint16_t r, g, b, expected;
    } cases[] = {
        {0, 0, 0, 65535},           // black
        {30000, 30000, 30000, 65535},  // grey: saturation 0.001 / value
        {40000, 10000, 10000, 0},   // saturated and bright enough
        {5000, 0, 0, 65535},        // saturated but too dark
        {65535, 65535, 0, 0},
        {65535, 60000, 60000, 65535},  // saturation 0.084, below 0.1
    };
    for (const Case& c : cases) {
        Picture px = Solid(3, 3, c.r, c.g, c.b);
        std::vector<uint16_t> mask(9, 123);
        ASSERT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, px.px.data(), mask.data(), 3, 3),
                  MP_SUCCESS);
        for (uint16_t m : mask) ASSERT_EQ(m, c.expected) << c.r << "," << c.g << "," << c.b;
    }
}

TEST_F(CMLayers, WidePicturesAreMaskedWhole)
{
    const int w = 70000, h = 2;
    Picture red = Solid(w, h, 65535, 0, 0);
    std::vector<uint16_t> mask(size_t(w) * h, 4321);
    ASSERT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, red.px.data(), mask.data(), w, h),
              MP_SUCCESS);
    EXPECT_EQ(std::count(mask.begin(), mask.end(), uint16_t(0)), ptrdiff_t(mask.size()));
    std::fill(mask.begin(), mask.end(), uint16_t(4321));
    ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(0.95f, 0.05f, 0.5f, 1.0f, 0.0f, 0.0f, 0, red.px.data(), mask.data(),
                                                w, h),
              MP_SUCCESS);
    EXPECT_EQ(std::count(mask.begin(), mask.end(), uint16_t(65535)), ptrdiff_t(mask.size()));
}

TEST_F(CMLayers, ResultsAreTheSameOnAnyThreadCount)
{
    Picture photo = Photo(150, 97);
    ASSERT_GT(photo.w, 0);
    const size_t n = size_t(photo.w) * photo.h;
    std::vector<uint16_t> refImage, refMask, refPick;
    for (int threads : {1, 3, 64}) {
        MP_InitValues(threads);
        MP_UI_SetLogOutput(0);
        std::vector<uint16_t> image(photo.px.size());
        MP_CMParams p = Record(photo, image.data());
        SetLayer(p, 1, {0.9f, 0.2f, 0.1f, 0.9f, 0.4f, 0.7f, 0, 0.5f, 0.3f, 0.5f, 0.6f, 0.4f});
        SetLayer(p, 5, {0.3f, 0.6f, 0.0f, 1.0f, 0.0f, 0.4f, 1, 0.1f, 0.7f, 0.1f, 0.3f, 0.7f});
        ASSERT_EQ(MP_UI_CalcCMEffects(&p), MP_SUCCESS);
        std::vector<uint16_t> mask(n), pick(n);
        MP_CM_CreateGrey16MaskBySelection(0.4f, 0.1f, 0.3f, 0.8f, 0.5f, 0.9f, 0, photo.px.data(), mask.data(),
                                          photo.w, photo.h);
        MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, photo.px.data(), pick.data(), photo.w, photo.h);
        if (refImage.empty()) {
            refImage = image, refMask = mask, refPick = pick;
            EXPECT_NE(image, photo.px);
        } else {
            EXPECT_EQ(image, refImage) << threads;
            EXPECT_EQ(mask, refMask) << threads;
            EXPECT_EQ(pick, refPick) << threads;
        }
    }
}

}  // namespace

}  // namespace colormodule_layers_test
