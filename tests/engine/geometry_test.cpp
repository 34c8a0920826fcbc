#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

namespace geometry_test {

namespace {

constexpr int kRow = 9;

struct Set {
    float dir = 1, halfW = 0.25f, halfH = 0.25f, hard = 0.5f, shape = 0.5f, strength = 1, cx = 0.5f, cy = 0.5f;
};

void put(Params& p, int s, const Set& g)
{
    float* v = p.p[kRow] + s * MP_GEOMETRY_VALUES;
    v[0] = g.dir;
    v[1] = g.halfW;
    v[2] = g.halfH;
    v[3] = g.hard;
    v[4] = g.shape;
    v[5] = g.strength;
    v[6] = g.cx;
    v[7] = g.cy;
}

class Geometry : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetPanoramaMode(0);
        p = std::make_unique<Params>();
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
    float at(int x, int y) const { return MP_calcGeometryMethodOpacity(x, y, w, h, kRow, p.get()); }
    MP_Result prepare() { return MP_MT_CalcGeometrySets(w, h, kRow, p.get()); }

    int w = 200, h = 120;
    std::unique_ptr<Params> p;
};

TEST_F(Geometry, NoSetsNeedNoGeometry)
{
    ASSERT_EQ(prepare(), MP_SUCCESS);
    EXPECT_EQ(p->geometry_needed, 0);
    EXPECT_EQ(p->geometry_addam, 0);
    EXPECT_EQ(p->geometry_subam, 0);
}

TEST_F(Geometry, SetsAreListedAndTheRowRewritten)
{
    put(*p, 3, {.dir = 2});
    put(*p, 5, {.dir = 1, .halfW = 0.1f, .hard = 0.25f, .shape = 0.25f, .cx = 0.25f});
    put(*p, 7, {.dir = 5});  // present, but neither additive nor subtractive
    ASSERT_EQ(prepare(), MP_SUCCESS);
    EXPECT_EQ(p->geometry_needed, 3);
    ASSERT_EQ(p->geometry_addam, 1);
    EXPECT_EQ(p->geometry_addidx[0], 5);
    ASSERT_EQ(p->geometry_subam, 1);
    EXPECT_EQ(p->geometry_subidx[0], 3);
    const float* v = p->p[kRow] + 5 * MP_GEOMETRY_VALUES;
    EXPECT_FLOAT_EQ(v[1], 1.0f / ((0.1f * 0.999f + 0.001f) * w));
    EXPECT_FLOAT_EQ(v[2], 1.0f / ((0.25f * 0.999f + 0.001f) * h));
    EXPECT_FLOAT_EQ(v[3], 0.75f * 1.999f + 0.001f);
    EXPECT_FLOAT_EQ(v[4], 2.0f * (0.25f * 0.999f + 0.001f) + 1.0f);  // towards a diamond
    EXPECT_FLOAT_EQ(v[6], 0.25f * w);
    EXPECT_FLOAT_EQ(v[7], 0.5f * h);
    // Shape above 0.5 heads for a rectangle.
    put(*p, 5, {.shape = 1.0f});
    ASSERT_EQ(prepare(), MP_SUCCESS);
    EXPECT_FLOAT_EQ(p->p[kRow][5 * 8 + 4], 18.0f);
}

TEST_F(Geometry, AdditiveOnly)
{
    put(*p, 0, {.strength = 0.8f});
    ASSERT_EQ(prepare(), MP_SUCCESS);
    EXPECT_FLOAT_EQ(at(100, 60), 0.8f);  // the centre gets the set's strength
    EXPECT_EQ(at(0, 0), 0.0f);
    EXPECT_EQ(at(199, 60), 0.0f);
    EXPECT_EQ(at(100, 0), 0.0f);
    // Soft inside, falling off towards the border.
    EXPECT_GT(at(110, 60), at(130, 60));
    EXPECT_GT(at(130, 60), 0.0f);
}

TEST_F(Geometry, SubtractiveOnly)
{
    put(*p, 4, {.dir = 2, .hard = 1.0f});
    ASSERT_EQ(prepare(), MP_SUCCESS);
    EXPECT_EQ(at(0, 0), 1.0f);
    EXPECT_EQ(at(199, 119), 1.0f);
    EXPECT_EQ(at(100, 60), 0.0f);  // strength 1 at the centre: nothing left
    EXPECT_LT(at(120, 60), 0.5f);
}

TEST_F(Geometry, AdditiveMinusSubtractive)
{
    put(*p, 0, {.halfW = 0.5f, .halfH = 0.5f, .hard = 1.0f, .shape = 1.0f, .strength = 0.9f});
    put(*p, 1, {.dir = 2, .halfW = 0.05f, .halfH = 0.05f, .hard = 1.0f, .strength = 0.5f});
    ASSERT_EQ(prepare(), MP_SUCCESS);
    EXPECT_NEAR(at(100, 60), 0.4f, 1e-6);
    EXPECT_NEAR(at(40, 60), 0.9f, 1e-4);
}

TEST_F(Geometry, OpacityBelowCutOffIsZero)
{
    put(*p, 0, {.strength = 0.002f});
    ASSERT_EQ(prepare(), MP_SUCCESS);
    EXPECT_EQ(at(100, 60), 0.0f);
    put(*p, 0, {.strength = 0.003f});
    ASSERT_EQ(prepare(), MP_SUCCESS);
    EXPECT_FLOAT_EQ(at(100, 60), 0.003f);
    // Above 1 is capped.
    put(*p, 0, {.strength = 3.0f});
    ASSERT_EQ(prepare(), MP_SUCCESS);
    EXPECT_EQ(at(100, 60), 1.0f);
}

TEST_F(Geometry, PanoramaWrapsAcrossTheSeam)
{
    const Set g{.halfW = 0.1f, .cx = 10.0f / 200.0f};
    put(*p, 0, g);
    ASSERT_EQ(prepare(), MP_SUCCESS);
    EXPECT_EQ(at(199, 60), 0.0f);
    EXPECT_GT(at(5, 60), 0.0f);

    MP_UI_SetPanoramaMode(1);
    put(*p, 0, g);
    ASSERT_EQ(prepare(), MP_SUCCESS);
    EXPECT_GT(at(199, 60), 0.0f);
    // Column 199 is as far from the centre as column 21.
    EXPECT_FLOAT_EQ(at(199, 60), at(21, 60));
    EXPECT_EQ(at(100, 60), 0.0f);
}

TEST_F(Geometry, ShapeExponentSeparatesDiamondAndEllipse)
{
    // A point at half the radius on both axes: inside an ellipse
    // (0.5^2 + 0.5^2 < 1), on the border of a diamond (0.5 + 0.5).
    const int x = 100 + 25, y = 60 + 15;
    put(*p, 0, {.halfW = 50.0f / 200.0f / 0.999f, .halfH = 30.0f / 120.0f / 0.999f, .hard = 1.0f, .shape = 0.5f});
    ASSERT_EQ(prepare(), MP_SUCCESS);
    EXPECT_GT(at(x, y), 0.9f);
    put(*p, 0, {.halfW = 50.0f / 200.0f / 0.999f, .halfH = 30.0f / 120.0f / 0.999f, .hard = 1.0f, .shape = 0.0f});
    ASSERT_EQ(prepare(), MP_SUCCESS);
    EXPECT_EQ(at(x + 1, y + 1), 0.0f);
}

// The fixed-point tables against the continuous formula: term dx^e + dy^e,
// fall-off (1 - t^(1 / (e 0.08 + 0.92)))^h x strength.
TEST_F(Geometry, MatchesTheContinuousShape)
{
    const Set g{.halfW = 0.3f, .halfH = 0.4f, .hard = 0.3f, .shape = 0.7f, .strength = 0.9f, .cx = 0.4f, .cy = 0.55f};
    put(*p, 2, g);
    ASSERT_EQ(prepare(), MP_SUCCESS);
    const double sx = 1.0 / ((g.halfW * 0.999 + 0.001) * w), sy = 1.0 / ((g.halfH * 0.999 + 0.001) * h);
    const double hard = (1 - g.hard) * 1.999 + 0.001;
    const double s = g.shape * 0.999 + 0.001;
    const double e = s < 0.5 ? 2 * s + 1 : std::pow((s - 0.5) * 8, 2) + 2;
    int compared = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = std::fabs(x - g.cx * w) * sx, dy = std::fabs(y - g.cy * h) * sy;
            const double t = std::pow(dx, e) + std::pow(dy, e);
            if (dx > 1 || dy > 1 || t >= 1.0) {
                EXPECT_EQ(at(x, y), 0.0f) << x << "," << y;
                continue;
            }
            if (t > 0.97) continue;  // the 14-bit index steps are coarse at the very rim
            const double want = std::pow(1 - std::pow(t, 1 / (e * 0.08 + 0.92)), hard) * g.strength;
            const double got = at(x, y);
            if (want < 0.0025) continue;
            EXPECT_NEAR(got, want, 0.01) << x << "," << y;
            ++compared;
        }
    EXPECT_GT(compared, 1000);
}

TEST_F(Geometry, SameAtAnyThreadCount)
{
    put(*p, 0, {.halfW = 0.3f, .cx = 0.3f});
    put(*p, 1, {.dir = 2, .halfW = 0.1f, .strength = 0.5f, .cy = 0.3f});
    auto run = [&](int threads) {
        MP_InitValues(threads);
        Params copy = *p;
        EXPECT_EQ(MP_MT_CalcGeometrySets(w, h, kRow, &copy), MP_SUCCESS);
        std::vector<float> out;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) out.push_back(MP_calcGeometryMethodOpacity(x, y, w, h, kRow, &copy));
        return out;
    };
    EXPECT_EQ(run(1), run(13));
}

TEST_F(Geometry, ChangedStrengthRebuildsTheFalloff)
{
    put(*p, 0, {.strength = 0.6f});
    ASSERT_EQ(prepare(), MP_SUCCESS);
    EXPECT_FLOAT_EQ(at(100, 60), 0.6f);
    put(*p, 0, {.strength = 0.3f});
    ASSERT_EQ(prepare(), MP_SUCCESS);
    EXPECT_FLOAT_EQ(at(100, 60), 0.3f);
    // Growing the image after a smaller one keeps everything consistent.
    w = 640, h = 20;
    put(*p, 0, {.strength = 0.3f});
    ASSERT_EQ(prepare(), MP_SUCCESS);
    EXPECT_FLOAT_EQ(at(320, 10), 0.3f);
    EXPECT_EQ(at(0, 10), 0.0f);
}

TEST_F(Geometry, BadArgumentsPrepareNothing)
{
    put(*p, 0, {});
    EXPECT_EQ(MP_MT_CalcGeometrySets(w, h, 11, p.get()), MP_INVALIDPARAMETER);
    EXPECT_EQ(MP_MT_CalcGeometrySets(w, h, -1, p.get()), MP_INVALIDPARAMETER);
    EXPECT_EQ(MP_MT_CalcGeometrySets(0, h, kRow, p.get()), MP_INVALIDPARAMETER);
    EXPECT_EQ(p->geometry_needed, 0);
    EXPECT_EQ(p->p[kRow][6], 0.5f);  // row untouched
    EXPECT_EQ(MP_MT_CalcGeometrySets(w, h, kRow, nullptr), MP_ZEROPOINTER);
}

TEST_F(Geometry, OutOfRangeSetValuesCountAsOutside)
{
    // Values a preset file may carry: a negative half-width (negative span
    // scale, NaN powers), a negative shape (huge powers near the centre).
    struct Case {
        Set set;
    };
    const Case cases[] = {
        {{.halfW = -5.0f}},
        {{.halfH = -5.0f}},
        {{.shape = -10.0f}},
        {{.halfW = -5.0f, .shape = -10.0f}},
    };
    for (const Case& c : cases) {
        p = std::make_unique<Params>();
        put(*p, 0, c.set);
        ASSERT_EQ(prepare(), MP_SUCCESS);
        for (int y = 0; y < h; y += 7)
            for (int x = 0; x < w; x += 3) {
                const float o = at(x, y);
                ASSERT_TRUE(o >= 0.0f && o <= 1.0f) << x << "," << y;
            }
    }
    // A negative half-width puts every column outside the only additive set.
    p = std::make_unique<Params>();
    put(*p, 0, {.halfW = -5.0f});
    ASSERT_EQ(prepare(), MP_SUCCESS);
    EXPECT_EQ(at(w / 2 + 7, h / 2), 0.0f);
    EXPECT_EQ(at(3, h / 2), 0.0f);
}

TEST_F(Geometry, FreeThenPrepareAgain)
{
    put(*p, 0, {});
    ASSERT_EQ(prepare(), MP_SUCCESS);
    MP_FreeGeometryBuffers();
    put(*p, 0, {});
    ASSERT_EQ(prepare(), MP_SUCCESS);
    EXPECT_FLOAT_EQ(at(100, 60), 1.0f);
}

}  // namespace

}  // namespace geometry_test
