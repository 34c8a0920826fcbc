#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/imaging/mp_luminance.h"
#include "engine/imaging/mp_resize.h"
#include "engine/kernels/mp_exposure_match.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/align_photo.h"

namespace exposure_match_test {

namespace {

using alignphoto::Picture;

struct Frame {
    Picture full, preview;
};

// A bracket exposure of the photo: every sample times `factor`, clipped.
Frame Exposure(const Picture& photo, float factor)
{
    Frame f;
    f.full = photo;
    for (auto& v : f.full.px) v = uint16_t(std::min(65535.0f, float(v) * factor));
    f.preview.w = photo.w / 3;
    f.preview.h = photo.h / 3;
    f.preview.px.resize(size_t(f.preview.w) * f.preview.h * 3);
    MP_ResizeRGB48Simple(float(f.preview.w), float(f.preview.h), float(f.preview.w), float(photo.w),
                         float(photo.h), 0, 0, float(photo.w), float(photo.h), f.full.data(), f.preview.data());
    return f;
}

float Lum(const Picture& p) { return MP_GetAverageLuminanceExact(float(p.w), float(p.h), p.data()); }

using MatchFn = int32_t (*)(int32_t, int32_t, int32_t, int32_t, float, float, uint16_t*, void*, uint16_t*, void*);

int32_t Match(MatchFn fn, Frame& f, float current, float target)
{
    return fn(f.full.w, f.full.h, f.preview.w, f.preview.h, current, target, f.full.data(), nullptr,
              f.preview.data(), nullptr);
}

class ExposureMatch : public ::testing::Test {
protected:
    static void SetUpTestSuite() { photo = new Picture(alignphoto::Load(alignphoto::kMeadow, 480, 300)); }
    static void TearDownTestSuite()
    {
        delete photo;
        photo = nullptr;
    }
    void SetUp() override
    {
        ASSERT_GT(photo->w, 0);
        MP_InitValues(8);
        MP_UI_SetLogOutput(0);
    }
    static Picture* photo;
};
Picture* ExposureMatch::photo = nullptr;

TEST_F(ExposureMatch, DarkAndBrightFramesReachTheMiddle)
{
    const Frame middle = Exposure(*photo, 1.0f);
    const float target = Lum(middle.preview);
    for (MatchFn fn : {MP_MatchLuminanceByGamma, MP_MatchLuminanceByExposure}) {
        for (float factor : {0.25f, 4.0f}) {
            Frame f = Exposure(*photo, factor);
            const float current = Lum(f.preview);
            ASSERT_GT(std::fabs(current - target), 0.1f);
            ASSERT_EQ(Match(fn, f, current, target), 0);
            if (factor < 1.0f) {
                EXPECT_NEAR(Lum(f.preview), target, 0.02f);
                EXPECT_NEAR(Lum(f.full), Lum(middle.full), 0.02f);
            } else if (fn == MP_MatchLuminanceByExposure) {
                EXPECT_NEAR(Lum(f.preview), target, 0.02f);
            } else {
                // A gamma curve keeps clipped samples at white: the frame
                // only moves towards the target.
                EXPECT_LT(Lum(f.preview), current - 0.02f);
                EXPECT_GT(Lum(f.preview), target);
            }
        }
    }
}

TEST_F(ExposureMatch, ReachedTargetChangesNothing)
{
    struct Case {
        MatchFn fn;
        float offset;
    };
    for (Case c : {Case{MP_MatchLuminanceByGamma, 0.0f}, Case{MP_MatchLuminanceByGamma, 0.00005f},
                   Case{MP_MatchLuminanceByExposure, 0.0f}, Case{MP_MatchLuminanceByExposure, 0.0009f}}) {
        Frame f = Exposure(*photo, 0.5f);
        const Frame original = f;
        const float current = Lum(f.preview);
        EXPECT_EQ(Match(c.fn, f, current, current + c.offset), 0);
        EXPECT_EQ(f.full.px, original.full.px) << c.offset;
        EXPECT_EQ(f.preview.px, original.preview.px) << c.offset;
    }
}

TEST_F(ExposureMatch, UnreachableTargetGetsTheClosestCurve)
{
    // After ten halvings the position is 1023: the brightest curve tried.
    Frame f = Exposure(*photo, 0.25f);
    Frame expect = f;
    Params prm{};
    prm.p[0][0] = 0.5f;
    prm.p[1][0] = 0.5f + 1023.0f * 0.5f / 512.0f;
    ASSERT_EQ(MP_ApplyGammaCurveRGB48(expect.full.w, expect.full.h, expect.full.data(), expect.full.data(), 6, 6, &prm), 0);
    ASSERT_EQ(MP_ApplyGammaCurveRGB48(expect.preview.w, expect.preview.h, expect.preview.data(), expect.preview.data(),
                                      6, 6, &prm), 0);
    ASSERT_EQ(Match(MP_MatchLuminanceByGamma, f, Lum(f.preview), 1.0f), 0);
    EXPECT_EQ(f.full.px, expect.full.px);
    EXPECT_EQ(f.preview.px, expect.preview.px);

    // A gain search for an unreachable target takes the largest gain.
    Frame g = Exposure(*photo, 0.25f);
    Frame gexpect = g;
    prm.p[1][0] = 1.0f;
    MP_ApplyExposureGainRGB48(gexpect.full.w, gexpect.full.h, gexpect.full.data(), gexpect.full.data(), 6, 6, &prm);
    ASSERT_EQ(Match(MP_MatchLuminanceByExposure, g, Lum(g.preview), 1.0f), 0);
    EXPECT_EQ(g.full.px, gexpect.full.px);
}

TEST_F(ExposureMatch, TinyPreviewStillMatches)
{
    Frame f = Exposure(*photo, 0.25f);
    // A preview narrower than 12 pixels gives a search copy 2 pixels wide.
    f.preview = alignphoto::Cut(f.preview, 40, 30, 10, 7);
    const float current = Lum(f.preview);
    ASSERT_EQ(Match(MP_MatchLuminanceByGamma, f, current, current * 2.0f), 0);
    EXPECT_GT(Lum(f.preview), current * 1.5f);
}

TEST_F(ExposureMatch, GainCurve)
{
    struct Case {
        float p1;
        uint16_t in, out;
    };
    const Case cases[] = {
        {0.5f, 12345, 12345}, {0.5f, 65535, 65535}, {1.0f, 1000, 11000}, {1.0f, 6000, 65535},
        {0.75f, 1000, 6000},  {0.0f, 11000, 1000},  {0.25f, 6000, 1000},
    };
    for (const Case& c : cases) {
        Params prm{};
        prm.p[1][0] = c.p1;
        uint16_t px[3] = {c.in, c.in, c.in};
        EXPECT_EQ(MP_ApplyExposureGainRGB48(1, 1, px, px, 6, 6, &prm), 0);
        EXPECT_NEAR(px[0], c.out, 1) << c.p1 << " " << c.in;
    }
    // p1 = 0.5 leaves a photo as it is, and the measured luminance with it is
    // the picture's own.
    Picture p = *photo;
    Params prm{};
    prm.p[1][0] = 0.5f;
    MP_ApplyExposureGainRGB48(p.w, p.h, p.data(), p.data(), 6, 6, &prm);
    EXPECT_EQ(p.px, photo->px);
    EXPECT_NEAR(MP_GetAverageLuminanceWithGain(p.w, p.h, p.data(), &prm), Lum(p), 0.002f);
    // With a gain the measurement matches the applied picture, and the
    // measured picture stays unchanged.
    prm.p[1][0] = 0.6f;
    const float predicted = MP_GetAverageLuminanceWithGain(p.w, p.h, p.data(), &prm);
    EXPECT_EQ(p.px, photo->px);
    MP_ApplyExposureGainRGB48(p.w, p.h, p.data(), p.data(), 6, 6, &prm);
    EXPECT_NEAR(predicted, Lum(p), 0.002f);
}

TEST_F(ExposureMatch, GammaCurve)
{
    struct Case {
        float p0, p1;
        uint16_t in;
        int out;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 30000, 30000},
        {0.5f, 0.5f, 65535, 65535},
        {0.5f, 1.0f, 16384, int(std::pow(0.25, std::pow(0.5, 1.3)) * 65535)},
        {0.5f, 0.0f, 32768, int(std::pow(0.5, std::pow(1.5, 1.3)) * 65535)},
        {1.0f, 1.0f, 20000, 20000},
    };
    for (const Case& c : cases) {
        Params prm{};
        prm.p[0][0] = c.p0;
        prm.p[1][0] = c.p1;
        uint16_t src[3] = {c.in, c.in, c.in}, dst[3] = {0, 0, 0};
        EXPECT_EQ(MP_ApplyGammaCurveRGB48(1, 1, src, dst, 6, 6, &prm), 0);
        EXPECT_NEAR(dst[0], c.out, 2) << c.p0 << " " << c.p1 << " " << c.in;
        EXPECT_EQ(src[0], c.in);
    }
}

}  // namespace

}  // namespace exposure_match_test
