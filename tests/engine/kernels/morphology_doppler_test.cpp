// Erode, Dilate and Doppler on small hand-made pictures: step counts and
// factors, which neighbours count, the window size, edges and panorama.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/kernels/mp_doppler.h"
#include "engine/kernels/mp_morphology.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"

namespace morphology_doppler_test {

namespace {

using Image = std::vector<uint16_t>;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

// Rows: 0 amount or radius, 1 fall-off or shape, 2 curve, 3 layer, 4 geometry.
std::unique_ptr<Params> record(float p0, float p1, float curveValue)
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->p[0][0] = p0;
    p->p[1][0] = p1;
    for (int i = 0; i < 6; ++i) {
        p->p[2][2 * i] = 0.2f * float(i);
        p->p[2][2 * i + 1] = curveValue;
    }
    p->p[3][1] = 100.0f;
    return p;
}

Image grey(int w, int h, uint16_t v) { return Image(size_t(w) * h * 3, v); }

void setPixel(Image& img, int w, int x, int y, uint16_t r, uint16_t g, uint16_t b)
{
    uint16_t* px = &img[(size_t(y) * w + x) * 3];
    px[0] = r, px[1] = g, px[2] = b;
}

uint16_t at(const Image& img, int w, int x, int y, int c = 0) { return img[(size_t(y) * w + x) * 3 + c]; }

Image run(Kernel k, const Image& src, int w, int h, Params* p)
{
    Image in = src, out(src.size(), 3);
    EXPECT_EQ(k(w, h, in.data(), out.data(), 6, 6, p), MP_SUCCESS);
    return out;
}

class Morphology : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override
    {
        MP_SetProgressSink(nullptr);
        MP_UI_SetPanoramaMode(0);
        g_kernelProgressStep = -1;
        g_kernelProgressOffset = 0.0f;
        g_kernelProgressScale = 1.0f;
    }
};

TEST_F(Morphology, AmountSetsWholeStepsAndAPartialLastStep)
{
    // One call at 0.1 is one full step and one of factor 0; at 0.05 a single
    // half step. So 0.3 equals three calls at 0.1, and 0.35 those three and
    // one at 0.05.
    const int w = 31, h = 27;
    const Image img = testutil::MakeRGB48(w, h, 17);
    for (Kernel k : {MP_calcPixelErode, MP_calcPixelDilate}) {
        auto stepped = [&](std::initializer_list<float> amounts) {
            Image cur = img;
            for (float a : amounts) {
                auto p = record(a, 0.5f, 1.0f);
                cur = run(k, cur, w, h, p.get());
            }
            return cur;
        };
        const Image one = stepped({0.1f});
        EXPECT_NE(one, img);
        EXPECT_NE(stepped({0.05f}), one);
        EXPECT_EQ(stepped({0.3f}), stepped({0.1f, 0.1f, 0.1f}));
        EXPECT_EQ(stepped({0.35f}), stepped({0.1f, 0.1f, 0.1f, 0.05f}));
        EXPECT_NE(stepped({0.35f}), stepped({0.3f}));
    }
}

TEST_F(Morphology, ProgressEndsAtScalePlusOffsetAfterEachStep)
{
    static std::vector<float> reports;
    static const MP_ProgressSink sink{[](int32_t, float f) { reports.push_back(f); }, nullptr};
    const int w = 20, h = 300;
    const Image img = testutil::MakeRGB48(w, h, 2);
    MP_InitValues(1);
    for (Kernel k : {MP_calcPixelErode, MP_calcPixelDilate}) {
        reports.clear();
        MP_SetProgressSink(&sink);
        g_kernelProgressStep = 3;
        g_kernelProgressOffset = 0.25f;
        g_kernelProgressScale = 0.5f;
        auto p = record(0.35f, 0.5f, 1.0f);
        run(k, img, w, h, p.get());
        MP_SetProgressSink(nullptr);
        EXPECT_EQ(reports, (std::vector<float>{0.375f, 0.5f, 0.625f, 0.75f}));
    }
}

TEST_F(Morphology, NoStepOrAZeroAmountReturnsTheSource)
{
    const int w = 23, h = 19;
    const Image img = testutil::MakeRGB48(w, h, 9);
    for (Kernel k : {MP_calcPixelErode, MP_calcPixelDilate})
        for (float amount : {0.0f, -0.2f}) {
            auto p = record(amount, 0.5f, 1.0f);
            EXPECT_EQ(run(k, img, w, h, p.get()), img) << amount;
            // Through the blend (half opacity) the source comes back through the 0..1 scale.
            p = record(amount, 0.5f, 1.0f);
            p->p[3][1] = 50.0f;
            const Image blended = run(k, img, w, h, p.get());
            for (size_t i = 0; i < img.size(); ++i) ASSERT_NEAR(blended[i], img[i], 1) << amount << " " << i;
        }
}

TEST_F(Morphology, AUniformPictureStays)
{
    // Dilate finds no brighter pixel anywhere. Under Erode every pixel counts
    // as darker than itself and takes the mean of equal values, which the
    // truncating store may put one unit lower per step.
    const int w = 12, h = 9;
    for (uint16_t v : {uint16_t(0), uint16_t(1234), uint16_t(40000), uint16_t(65535)})
        for (float amount : {0.1f, 0.5f}) {
            SCOPED_TRACE(testing::Message() << v << " at " << amount);
            auto p = record(amount, 0.3f, 0.7f);
            EXPECT_EQ(run(MP_calcPixelDilate, grey(w, h, v), w, h, p.get()), grey(w, h, v));
            p = record(amount, 0.3f, 0.7f);
            const Image out = run(MP_calcPixelErode, grey(w, h, v), w, h, p.get());
            const int steps = int(amount * 10.0f);
            for (uint16_t o : out) {
                ASSERT_LE(o, v);
                ASSERT_GE(o + steps, v);
            }
        }
}

TEST_F(Morphology, ASingleBrightPixelShrinksUnderErodeAndGrowsUnderDilate)
{
    const int w = 9, h = 9;
    const uint16_t dark = 8000, bright = 50000;
    Image img = grey(w, h, dark);
    setPixel(img, w, 4, 4, bright, bright, bright);
    // Fall-off 0: weights e^-0.5 beside, e^-1 diagonal; one full step.
    auto p = record(0.1f, 0.0f, 1.0f);
    const Image eroded = run(MP_calcPixelErode, img, w, h, p.get());
    const float beside = 4.0f * 0.60653f + 4.0f * 0.36788f;
    // The bright pixel becomes the mean of the darker ones (its own plane
    // value may count among them, with weight 1).
    const float withSelf = (dark * beside + bright) / (beside + 1.0f);
    EXPECT_GE(at(eroded, w, 4, 4), dark - 1);
    EXPECT_LE(at(eroded, w, 4, 4), withSelf + 2.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x != 4 || y != 4) {
                ASSERT_NEAR(at(eroded, w, x, y), dark, 1) << x << "," << y;
            }

    p = record(0.1f, 0.0f, 1.0f);
    const Image dilated = run(MP_calcPixelDilate, img, w, h, p.get());
    EXPECT_EQ(at(dilated, w, 4, 4), bright) << "no brighter pixel in its window";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool ring = std::abs(x - 4) <= 1 && std::abs(y - 4) <= 1 && (x != 4 || y != 4);
            if (ring) {
                ASSERT_NEAR(at(dilated, w, x, y), bright, 1) << x << "," << y;
            } else if (x != 4 || y != 4) {
                ASSERT_EQ(at(dilated, w, x, y), dark) << x << "," << y;
            }
        }

    // A curve weight of 0.5 takes half the way.
    p = record(0.1f, 0.0f, 0.5f);
    const Image half = run(MP_calcPixelDilate, img, w, h, p.get());
    EXPECT_NEAR(at(half, w, 3, 4), (dark + bright) / 2, 2);
}

TEST_F(Morphology, PanoramaWrapsTheWindowAcrossTheSides)
{
    const int w = 10, h = 5;
    Image img = grey(w, h, 8000);
    for (int y = 0; y < h; ++y) setPixel(img, w, w - 1, y, 50000, 50000, 50000);
    auto p = record(0.1f, 0.5f, 1.0f);
    EXPECT_EQ(at(run(MP_calcPixelDilate, img, w, h, p.get()), w, 0, 2), 8000);
    MP_UI_SetPanoramaMode(1);
    p = record(0.1f, 0.5f, 1.0f);
    EXPECT_GT(at(run(MP_calcPixelDilate, img, w, h, p.get()), w, 0, 2), 40000);
}

using Doppler = Morphology;

TEST_F(Doppler, AUniformPictureStays)
{
    const int w = 25, h = 25;
    for (uint16_t v : {uint16_t(0), uint16_t(777), uint16_t(33333), uint16_t(65535)})
        for (float radius : {0.0f, 1.0f})
            for (float shape : {0.0f, 1.0f}) {
                auto p = record(radius, shape, 1.0f);
                const Image out = run(MP_calcPixelDoppler, grey(w, h, v), w, h, p.get());
                for (uint16_t o : out) ASSERT_NEAR(o, v, 1) << v;
            }
}

TEST_F(Doppler, TheRadiusSliderSetsTheWindow)
{
    // A bright dot reaches exactly r columns and rows: 1 at 0, 10 at 1.
    struct Case {
        float slider;
        int r;
    };
    const int w = 31, h = 31;
    Image img = grey(w, h, 10000);
    setPixel(img, w, 15, 15, 60000, 60000, 60000);
    for (const Case c : {Case{0.0f, 1}, Case{1.0f, 10}})
        for (float shape : {0.0f, 1.0f}) {
            SCOPED_TRACE(c.r);
            auto p = record(c.slider, shape, 1.0f);
            const Image out = run(MP_calcPixelDoppler, img, w, h, p.get());
            EXPECT_GT(at(out, w, 15 + c.r, 15), 10100);
            EXPECT_GT(at(out, w, 15, 15 - c.r), 10100);
            EXPECT_GT(at(out, w, 15 - c.r, 15 + c.r), 10100);
            EXPECT_NEAR(at(out, w, 15 + c.r + 1, 15), 10000, 1);
            EXPECT_NEAR(at(out, w, 15, 15 + c.r + 1), 10000, 1);
        }
}

TEST_F(Doppler, EachSideOfAnEdgeTakesTheOtherColourByTheCurveWeight)
{
    const int w = 12, h = 6;
    const uint16_t darkC[3] = {10000, 5000, 2000}, brightC[3] = {50000, 60000, 40000};
    Image img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = x < 6 ? darkC : brightC;
            setPixel(img, w, x, y, c[0], c[1], c[2]);
        }
    for (float weight : {1.0f, 0.5f}) {
        SCOPED_TRACE(weight);
        auto p = record(0.0f, 0.0f, weight);
        const Image out = run(MP_calcPixelDoppler, img, w, h, p.get());
        for (int c = 0; c < 3; ++c) {
            const float toward = weight * (brightC[c] - darkC[c]);
            // Same-side neighbours differ from the pixel by at most one plane
            // unit; they pull back by well under 1 %.
            EXPECT_NEAR(at(out, w, 5, 2, c), darkC[c] + toward, 0.01f * (brightC[c] - darkC[c]) + 1);
            EXPECT_NEAR(at(out, w, 6, 2, c), brightC[c] - toward, 0.01f * (brightC[c] - darkC[c]) + 1);
            EXPECT_NEAR(at(out, w, 3, 2, c), darkC[c], 1) << "beyond the window nothing changes";
        }
    }
}

TEST_F(Doppler, PanoramaWrapsColumnsButNeverRows)
{
    // Bright last column and bright last row; radius 1.
    const int w = 10, h = 8;
    Image img = grey(w, h, 10000);
    for (int y = 0; y < h; ++y) setPixel(img, w, w - 1, y, 60000, 60000, 60000);
    for (int x = 0; x < w; ++x) setPixel(img, w, x, h - 1, 60000, 60000, 60000);
    for (int pano : {0, 1}) {
        MP_UI_SetPanoramaMode(pano);
        auto p = record(0.0f, 0.5f, 1.0f);
        const Image out = run(MP_calcPixelDoppler, img, w, h, p.get());
        if (pano) {
            EXPECT_GT(at(out, w, 0, 3), 30000);
        } else {
            EXPECT_NEAR(at(out, w, 0, 3), 10000, 1);
        }
        EXPECT_NEAR(at(out, w, 4, 0), 10000, 1) << "row 0 never sees the last row";
    }
}

}  // namespace

}  // namespace morphology_doppler_test
