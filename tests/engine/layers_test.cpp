#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"

namespace layers_test {

namespace {

using D3 = std::array<double, 3>;
using Ref = std::function<D3(const D3& c, const D3& e)>;

D3 channels(const D3& c, const D3& e, const std::function<double(double, double)>& f)
{
    return {f(c[0], e[0]), f(c[1], e[1]), f(c[2], e[2])};
}
D3 mixd(const D3& c, const D3& e, double w)
{
    return {c[0] * (1 - w) + e[0] * w, c[1] * (1 - w) + e[1] * w, c[2] * (1 - w) + e[2] * w};
}
double q0of(const D3& c) { return (c[0] + c[1] + c[2]) * 0.333; }
double m19(double c, double e) { return c <= 0.5 ? 1 - (1 - e) / (2 * c + 0.001) : e / ((1 - c) * 2 + 0.001); }

// The formula of every method, written out independently in double precision.
const std::vector<Ref>& references()
{
    static const std::vector<Ref> refs = {
        nullptr,
        [](const D3& c, const D3& e) { return channels(c, e, [](double c, double e) { return std::max(c, e); }); },
        [](const D3& c, const D3& e) { return channels(c, e, [](double c, double e) { return std::min(c, e); }); },
        [](const D3& c, const D3& e) { return channels(c, e, [](double c, double e) { return c * e; }); },
        [](const D3& c, const D3& e) { return channels(c, e, [](double c, double e) { return (c + e) / 2; }); },
        [](const D3& c, const D3& e) {
            return channels(c, e, [](double c, double e) { return std::sqrt((e + c) * e * c * 0.5); });
        },
        [](const D3& c, const D3& e) { return channels(c, e, [](double c, double e) { return 2 * e - c; }); },
        [](const D3& c, const D3& e) { return channels(c, e, [](double c, double e) { return std::fabs(e - c); }); },
        [](const D3& c, const D3& e) {
            return channels(c, e, [](double c, double e) { return 1 - std::fabs(1 - e - c); });
        },
        [](const D3& c, const D3& e) {
            return channels(c, e, [](double c, double e) { return 1 - (1 - c) * (1 - e); });
        },
        [](const D3& c, const D3& e) { return channels(c, e, [](double c, double e) { return e + c - 2 * c * e; }); },
        [](const D3& c, const D3& e) {
            return channels(c, e, [](double c, double e) { return e > c ? c * c / (e + 0.001) : e * e / (c + 0.001); });
        },
        [](const D3& c, const D3& e) {
            return channels(c, e, [](double c, double e) {
                e = std::max(e, 0.0);
                return c <= 0.5 ? e + (2 * c - 1) * (e - e * e) : e + (2 * c - 1) * (std::sqrt(e) - e);
            });
        },
        [](const D3& c, const D3& e) {
            return channels(c, e,
                            [](double c, double e) { return c <= 0.5 ? 2 * c * e : 1 - 2 * (1 - c) * (1 - e); });
        },
        [](const D3& c, const D3& e) { return channels(c, e, [](double c, double e) { return e / (1.001 - c); }); },
        [](const D3& c, const D3& e) {
            return channels(c, e, [](double c, double e) { return 1 - (1 - e) / (c + 0.001); });
        },
        [](const D3& c, const D3& e) { return channels(c, e, [](double c, double e) { return c + e; }); },
        [](const D3& c, const D3& e) { return channels(c, e, [](double c, double e) { return c + e - 1; }); },
        [](const D3& c, const D3& e) { return channels(c, e, [](double c, double e) { return e + 2 * c - 1; }); },
        [](const D3& c, const D3& e) { return channels(c, e, m19); },
        [](const D3& c, const D3& e) {
            return channels(c, e, [](double c, double e) { return 2 * c - 1 > e ? 2 * c - 1 : (e > 2 * c ? 2 * c : e); });
        },
        [](const D3& c, const D3& e) {
            return channels(c, e, [](double c, double e) { return m19(c, e) < 0.5 ? 0.0 : 1.0; });
        },
        [](const D3& c, const D3& e) {
            return channels(c, e, [](double c, double e) { return e * e / (1 - c + 0.001); });
        },
        [](const D3& c, const D3& e) {
            return channels(c, e, [](double c, double e) { return c * c / (std::max(0.0, 1 - e) + 0.001); });
        },
        [](const D3& c, const D3& e) {
            return channels(c, e, [](double c, double e) { return std::min(c, e) - std::max(c, e) + 1; });
        },
        [](const D3& c, const D3& e) { return channels(c, e, [](double c, double e) { return e / (c + 0.001); }); },
        [](const D3& c, const D3& e) {
            return channels(c, e, [](double c, double e) { return std::sqrt(c * c * c + e * e * e); });
        },
        [](const D3& c, const D3& e) {
            return channels(c, e, [](double c, double e) { return std::sqrt((e * e + c * c) / 2); });
        },
        [](const D3& c, const D3& e) {
            const double qe = q0of(e);
            return channels(c, e, [qe](double c, double e) { return e - (qe - c) / 2; });
        },
        [](const D3& c, const D3& e) {
            const double qe = q0of(e);
            return channels(c, e, [qe](double c, double e) { return e + (qe - c) / 2; });
        },
        [](const D3& c, const D3& e) {
            const double q = (e[0] + e[1] + e[2]) * 0.33333;
            return channels(c, e, [q](double c, double e) { return q < 0.5 ? 2 * c * e : 1 - 2 * (1 - c) * (1 - e); });
        },
        [](const D3& c, const D3& e) { return channels(c, e, [](double c, double e) { return (1 - e) * e + c; }); },
        [](const D3& c, const D3& e) { return mixd(c, e, 1 - q0of(c)); },
        [](const D3& c, const D3& e) { return mixd(c, e, 1 - std::fabs(0.5 - q0of(c)) * 2); },
        [](const D3& c, const D3& e) { return mixd(c, e, q0of(c)); },
        [](const D3& c, const D3& e) {
            const double q = q0of(c);
            const double r = (std::fabs(q - c[0]) + std::fabs(q - c[1]) + std::fabs(q - c[2])) * 0.333;
            return mixd(c, e, std::pow(1 - r, 4));
        },
        [](const D3& c, const D3& e) {
            const double q = q0of(c);
            const double r = (std::fabs(q - c[0]) + std::fabs(q - c[1]) + std::fabs(q - c[2])) * 0.333;
            return mixd(c, e, std::pow(r, 0.25));
        },
        [](const D3& c, const D3& e) { return D3{e[0], c[1], c[2]}; },
        [](const D3& c, const D3& e) { return D3{c[0], e[1], c[2]}; },
        [](const D3& c, const D3& e) { return D3{c[0], c[1], e[2]}; },
        [](const D3& c, const D3& e) { return D3{c[0], e[1], e[2]}; },
        [](const D3& c, const D3& e) { return D3{e[0], c[1], e[2]}; },
        [](const D3& c, const D3& e) { return D3{e[0], e[1], c[2]}; },
        [](const D3& c, const D3& e) { return mixd(c, e, (1 - q0of(c)) * (1 - q0of(c))); },
        [](const D3& c, const D3& e) { return mixd(c, e, q0of(c) * q0of(c)); },
        [](const D3& c, const D3& e) { return channels(c, e, [](double c, double e) { return std::min(1.0, c + e); }); },
        [](const D3& c, const D3& e) {
            const double q = q0of(c);
            return channels(c, e, [q](double c, double e) { return std::min(1.0, (1 - q) * e + c); });
        },
        [](const D3& c, const D3& e) {
            return channels(c, e, [](double c, double e) { return std::min(1.0, std::fabs(e - c) + e); });
        },
    };
    return refs;
}

MP_Color col(const D3& d) { return {float(d[0]), float(d[1]), float(d[2])}; }

TEST(LayerMethods, EveryMethodMatchesItsFormula)
{
    ASSERT_EQ(references().size(), size_t(MP_LAYER_METHOD_COUNT + 1));
    // Pairs chosen away from the branch points of the piecewise methods, both
    // sides of c = 0.5 and of e > c.
    const std::vector<std::pair<D3, D3>> pairs = {
        {{0.2, 0.55, 0.9}, {0.7, 0.3, 0.4}},
        {{0.75, 0.1, 0.45}, {0.25, 0.85, 0.6}},
        {{0.05, 0.95, 0.62}, {0.9, 0.15, 0.35}},
    };
    for (int m = 1; m <= MP_LAYER_METHOD_COUNT; ++m) {
        for (const auto& [c, e] : pairs) {
            const D3 want = references()[m](c, e);
            const MP_Color got = MP_calcLayerMethod(col(c), col(e), m);
            EXPECT_NEAR(got.r, want[0], 2e-5) << "method " << m;
            EXPECT_NEAR(got.g, want[1], 2e-5) << "method " << m;
            EXPECT_NEAR(got.b, want[2], 2e-5) << "method " << m;
        }
    }
}

TEST(LayerMethods, DocumentedValues)
{
    // Soft light: c = 0.75 takes the square-root branch.
    EXPECT_NEAR(MP_calcLayerMethod({0.75f, 0.75f, 0.75f}, {0.25f, 0.25f, 0.25f}, 12).r, 0.375f, 1e-6);
    // c <= 0.5 takes the e - e^2 branch: 0.25 + (-0.5) * (0.25 - 0.0625).
    EXPECT_NEAR(MP_calcLayerMethod({0.25f, 0.25f, 0.25f}, {0.25f, 0.25f, 0.25f}, 12).g, 0.15625f, 1e-6);
    // A negative effect counts as 0 before the method.
    EXPECT_EQ(MP_calcLayerMethod({0.75f, 0.2f, 0.9f}, {-0.3f, -1.0f, -0.01f}, 12).r, 0.0f);
    EXPECT_NEAR(MP_calcLayerMethod({0.25f, 0.25f, 0.25f}, {0.5f, 0.5f, 0.5f}, 13).r, 0.25f, 1e-6);
    EXPECT_NEAR(MP_calcLayerMethod({0.75f, 0.75f, 0.75f}, {0.5f, 0.5f, 0.5f}, 13).r, 0.75f, 1e-6);

    for (float c : {0.0f, 0.1f, 0.3f, 0.5f, 0.51f, 0.8f, 1.0f})
        for (float e : {0.0f, 0.2f, 0.45f, 0.55f, 0.7f, 1.0f}) {
            const MP_Color r = MP_calcLayerMethod({c, c, c}, {e, e, e}, 21);
            EXPECT_TRUE(r.r == 0.0f || r.r == 1.0f) << c << " " << e;
            EXPECT_EQ(r.r, std::round(r.r));
        }
}

TEST(LayerMethods, OutOfRangeMethodsLeaveTheEffect)
{
    const MP_Color c{0.2f, 0.4f, 0.6f};
    const MP_Color e{0.9f, -0.5f, 1.7f};
    for (int m : {0, -1, -47, 48, 100, INT_MIN, INT_MAX}) {
        const MP_Color r = MP_calcLayerMethod(c, e, m);
        EXPECT_EQ(r.r, e.r) << m;
        EXPECT_EQ(r.g, e.g) << m;
        EXPECT_EQ(r.b, e.b) << m;
    }
}

TEST(LayerMethods, OpacityAndClamp)
{
    const MP_Color c{0.2f, 0.4f, 0.6f};
    const MP_Color e{0.8f, 0.2f, 0.6f};
    MP_Color r = MP_calcLayerMethodOpacity(c, e, 0, 0.5f);
    EXPECT_FLOAT_EQ(r.r, 0.5f);
    EXPECT_FLOAT_EQ(r.g, 0.3f);
    EXPECT_FLOAT_EQ(r.b, 0.6f);
    r = MP_calcLayerMethodOpacity(c, e, 1, 1.0f);
    EXPECT_FLOAT_EQ(r.r, 0.8f);
    EXPECT_FLOAT_EQ(r.g, 0.4f);
    // Additive result above 1 and a negative effect are clamped; a negative
    // method leaves the effect as computed apart from the clamp.
    r = MP_calcLayerMethodOpacity(c, e, 16, 1.0f);
    EXPECT_FLOAT_EQ(r.b, 1.0f);
    r = MP_calcLayerMethodOpacity(c, {-0.5f, 1.5f, 0.3f}, -2, 1.0f);
    EXPECT_EQ(r.r, 0.0f);
    EXPECT_EQ(r.g, 1.0f);
    EXPECT_FLOAT_EQ(r.b, 0.3f);
    // Opacity 0 is the source.
    r = MP_calcLayerMethodOpacity(c, e, 3, 0.0f);
    EXPECT_FLOAT_EQ(r.r, 0.2f);
}

// --------------------------------------------------------- mask weighting

void setGeometry(Params& p, int row, int set, float dir, float hw, float hh, float hard, float shape,
                 float strength, float cx, float cy)
{
    float* v = p.p[row] + set * 8;
    v[0] = dir;
    v[1] = hw;
    v[2] = hh;
    v[3] = hard;
    v[4] = shape;
    v[5] = strength;
    v[6] = cx;
    v[7] = cy;
}

TEST(MaskWeighted, MixesTheMaskRenderingUnderTheGeometry)
{
    MP_InitValues(4);
    const int w = 40, h = 9;
    std::vector<uint16_t> image(size_t(w) * h * 3), before;
    std::vector<uint16_t> index(size_t(w) * h), mask(size_t(w) * h);
    std::vector<float> curve(65536);
    for (int i = 0; i < 65536; ++i) curve[i] = float(i) / 65535.0f * 0.5f + 0.25f;
    for (size_t i = 0; i < image.size(); ++i) image[i] = uint16_t((i * 7919) % 65536);
    for (size_t i = 0; i < index.size(); ++i) {
        index[i] = uint16_t((i * 104729) % 65536);
        mask[i] = uint16_t((i * 2333) % 65536);
    }
    before = image;

    auto* params = new Params{};
    // Only the right half of the picture is inside the geometry.
    setGeometry(*params, 9, 0, 1, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.5f);
    ASSERT_EQ(MP_MT_CalcGeometrySets(w, h, 9, params), MP_SUCCESS);
    ASSERT_GT(params->geometry_needed, 0);

    MP_MaskWeightedJob job{w, h, 6000, 9, image.data(), index.data(), mask.data(), curve.data()};
    TaskFuncParams t{};
    MP_SetPtr(t, 5, params);
    MP_SetPtr(t, 6, &job);
    MP_RunRowBands(MP_MT_ApplyMaskWeighted, t, h, 0);

    int inside = 0, outside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            const float o = MP_calcGeometryMethodOpacity(x, y, w, h, 9, params);
            const int32_t grey = (int32_t(curve[index[i]] * 16383.0f) * int32_t(mask[i])) >> 14;
            for (int ch = 0; ch < 3; ++ch) {
                const uint16_t src = before[i * 3 + ch];
                if (o <= 0) {
                    EXPECT_EQ(image[i * 3 + ch], src);
                    continue;
                }
                const double mixed = double((int32_t(src) * (16384 - 6000) + grey * 6000) >> 14);
                const double want = src + (mixed - src) * o;
                EXPECT_NEAR(image[i * 3 + ch], want, 1.01) << x << "," << y;
            }
            (o <= 0 ? outside : inside)++;
        }
    EXPECT_GT(inside, 0);
    EXPECT_GT(outside, 0);

    // Without geometry every pixel is rendered with opacity 1.
    Params plain{};
    image = before;
    MP_SetPtr(t, 5, &plain);
    MP_RunRowBands(MP_MT_ApplyMaskWeighted, t, h, 0);
    const int32_t grey0 = (int32_t(curve[index[0]] * 16383.0f) * int32_t(mask[0])) >> 14;
    EXPECT_NEAR(image[0], (int32_t(before[0]) * (16384 - 6000) + grey0 * 6000) >> 14, 1);
    delete params;
}

}  // namespace

}  // namespace layers_test
