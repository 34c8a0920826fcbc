// RAW geometry correction: the neutral mapping, the exact lens skip, the
// automatic fit's border, black for positions outside or not a number, tiny
// pictures and in-place runs, on a real photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernels/mp_rawgeometry.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_params.h"
#include "engine/mp_samplers.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/hdr_test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace rawgeometry_test {

namespace {

using Picture = std::vector<uint16_t>;

std::unique_ptr<Params> neutral()
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    for (int r = 0; r < 10; ++r)
        for (int i = 0; i < 4; ++i) p->p[r][i] = 0.5f;
    p->p[4][0] = 0.0f;
    p->p[8][0] = 0.0f;
    return p;
}

class RAWGeometry : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        photo = hdrtest::LoadPhoto(hdrtest::kGrace, 160);
        ASSERT_GT(photo.w, 0);
        // No black in the source, so a black output pixel is a border pixel.
        for (uint16_t& v : photo.rgb) v = std::max(v, uint16_t(600));
    }
    Picture run(Params* p)
    {
        Picture in = photo.rgb, out(in.size(), 7);
        EXPECT_EQ(MP_calcPixelByName("MP_calcPixelRAWGeometry", photo.w, photo.h, in.data(), out.data(), 6, 6, p, -1,
                                     0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(in, photo.rgb);
        return out;
    }
    bool black(const Picture& img, int x, int y) const
    {
        const uint16_t* px = &img[(size_t(y) * photo.w + x) * 3];
        return px[0] == 0 && px[1] == 0 && px[2] == 0;
    }
    int blackOnBorder(const Picture& img) const
    {
        int n = 0;
        for (int x = 0; x < photo.w; ++x) n += black(img, x, 0) + black(img, x, photo.h - 1);
        for (int y = 1; y + 1 < photo.h; ++y) n += black(img, 0, y) + black(img, photo.w - 1, y);
        return n;
    }
    hdrtest::Photo photo;
};

TEST_F(RAWGeometry, NeutralValuesScaleByAHairAboutTheCentre)
{
    auto p = neutral();
    const int w = photo.w, h = photo.h;
    const float cx = w * 0.5f, cy = h * 0.5f;
    const Picture out = run(p.get());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float X, Y;
            ASSERT_TRUE(MP_RAWGeometryMapPixel(p.get(), w, h, 1.0f, float(x), float(y), &X, &Y)) << x << "," << y;
            ASSERT_NEAR(X, cx + 0.9995f * (x - cx), 2e-3f) << x << "," << y;
            ASSERT_NEAR(Y, cy + 0.9995f * (y - cy), 2e-3f) << x << "," << y;
            // The pixel is the bilinear sample there.
            const MP_Color c = MP_getPixelBilinearFloat(X, Y, w, h, photo.rgb.data());
            const uint16_t* px = &out[(size_t(y) * w + x) * 3];
            ASSERT_EQ(px[0], uint16_t(c.r * 65535.0f));
            ASSERT_EQ(px[2], uint16_t(c.b * 65535.0f));
            ASSERT_FALSE(black(out, x, y));
        }
}

TEST_F(RAWGeometry, LensStepIsSkippedOnlyAtExactlyHalf)
{
    auto p = neutral();
    const float corner[2] = {0.0f, 0.0f};
    float X0, Y0, X1, Y1;
    MP_RAWGeometryMapPixel(p.get(), photo.w, photo.h, 1.0f, corner[0], corner[1], &X0, &Y0);
    p->p[0][0] = std::nextafter(0.5f, 1.0f);
    MP_RAWGeometryMapPixel(p.get(), photo.w, photo.h, 1.0f, corner[0], corner[1], &X1, &Y1);
    EXPECT_GT(std::hypot(X1 - X0, Y1 - Y0), 0.1f) << "a lens value next to 0.5 must apply the lens step";
    p->p[0][0] = 0.5f;
    const Picture a = run(p.get());
    p->p[0][0] = std::nextafter(0.5f, 0.0f);
    const Picture b = run(p.get());
    EXPECT_NE(a, b);
}

TEST_F(RAWGeometry, AutomaticFitLeavesNoBlackBorder)
{
    struct Case {
        const char* what;
        std::function<void(Params&)> set;
    };
    const Case cases[] = {
        {"rotation", [](Params& p) { p.p[3][0] = 0.2f; }},
        {"rotation the other way", [](Params& p) { p.p[3][0] = 0.9f; }},
        {"vertical perspective", [](Params& p) { p.p[1][0] = 0.85f; }},
        {"horizontal perspective", [](Params& p) { p.p[2][0] = 0.2f; }},
        {"barrel lens and rotation", [](Params& p) { p.p[0][0] = 0.2f, p.p[3][0] = 0.4f; }},
        {"trapezoid and shift", [](Params& p) { p.p[9][0] = 0.8f, p.p[6][0] = 0.6f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = neutral();
        c.set(*p);
        const Picture loose = run(p.get());
        EXPECT_GT(blackOnBorder(loose), 0) << "without the fit the correction should leave empty border";
        p = neutral();
        c.set(*p);
        p->p[8][0] = 1.0f;
        const Picture fitted = run(p.get());
        EXPECT_EQ(blackOnBorder(fitted), 0);
        kerneltest::savePNG(hdrtest::ScreensDir() + "/kernel_rawgeometry_fit.png", fitted, photo.w, photo.h);
    }
}

TEST_F(RAWGeometry, PositionsOutsideOrNotANumberAreBlack)
{
    struct Case {
        const char* what;
        std::function<void(Params&)> set;
    };
    const Case cases[] = {
        {"logarithm of a negative value", [](Params& p) { p.p[1][0] = 400.0f; }},
        {"magnification offset -1 (division by zero)", [](Params& p) { p.p[4][0] = -1.0f; }},
        {"slider far outside 0..1", [](Params& p) { p.p[9][0] = -7.0f, p.p[9][1] = 9.0f; }},
        {"not a number", [](Params& p) { p.p[2][0] = std::nanf(""); }},
        {"shift out of the picture", [](Params& p) { p.p[6][0] = 5.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = neutral();
        c.set(*p);
        const Picture out = run(p.get());
        int blacks = 0;
        for (int y = 0; y < photo.h; ++y)
            for (int x = 0; x < photo.w; ++x) blacks += black(out, x, y);
        EXPECT_GT(blacks, 0);
        // The automatic fit finishes on such values too.
        p->p[8][0] = 1.0f;
        run(p.get());
    }
}

TEST_F(RAWGeometry, TinyPicturesFinish)
{
    for (auto [w, h] : {std::pair{1, 40}, std::pair{40, 1}, std::pair{1, 1}, std::pair{2, 2}, std::pair{3, 3}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        auto p = neutral();
        p->p[3][0] = 0.3f;
        p->p[8][0] = 1.0f;
        Picture src(size_t(w) * h * 3, 30000), dst(src.size(), 7);
        EXPECT_EQ(MP_calcPixelRAWGeometry(w, h, src.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        for (uint16_t v : dst) EXPECT_TRUE(v == 0 || (v >= 29990 && v <= 30000)) << v;
    }
    // Neutral on a 3 x 3 picture keeps every pixel.
    auto p = neutral();
    Picture src(27, 30000), dst(27, 7);
    ASSERT_EQ(MP_calcPixelRAWGeometry(3, 3, src.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
    for (uint16_t v : dst) EXPECT_GE(v, 29990);
}

TEST_F(RAWGeometry, InPlaceGivesTheSameBytes)
{
    auto p = neutral();
    p->p[0][0] = 0.7f;
    p->p[3][0] = 0.45f;
    p->p[9][1] = 0.3f;
    p->p[9][3] = 0.6f;
    p->p[5][0] = 0.6f;
    p->p[8][0] = 1.0f;
    const Picture apart = run(p.get());
    Picture inplace = photo.rgb;
    ASSERT_EQ(MP_calcPixelRAWGeometry(photo.w, photo.h, inplace.data(), inplace.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_EQ(inplace, apart);
}

}  // namespace

}  // namespace rawgeometry_test
