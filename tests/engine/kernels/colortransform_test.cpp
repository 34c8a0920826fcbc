// The colour table transform: neutral values, step thresholds, temperature
// exponents, protections and its colour-space conversions against
// independent double-precision arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/kernels/mp_colortable.h"
#include "engine/mp_values.h"

namespace colortransform_test {

namespace {

constexpr int kN = 17;
constexpr float kNeutralT = 0.35385185f;
using Values = std::array<float, 56>;

Values neutral(float a0)
{
    Values a;
    a.fill(0.5f);
    a[0] = a0;
    a[4] = 0.0f;
    a[5] = 1.0f;
    a[6] = 0.0f;
    a[12] = a[17] = a[22] = kNeutralT;
    a[24] = 1.0f;
    for (int i = 49; i <= 55; ++i) a[i] = 0.0f;
    return a;
}

std::vector<float> transform(const std::vector<float>& in, const Values& a, int n = kN)
{
    std::vector<float> out(in.size(), -7.0f);
    MP_calcLUTtoLUTCalc(n, in.data(), out.data(), a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10],
                        a[11], a[12], a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20], a[21], a[22], a[23],
                        int32_t(a[24]), a[25], a[26], a[27], a[28], a[29], a[30], a[31], a[32], a[33], a[34], a[35],
                        a[36], a[37], a[38], a[39], a[40], a[41], a[42], a[43], a[44], a[45], a[46], a[47], a[48],
                        a[49], a[50], a[51], a[52], a[53], a[54], a[55]);
    return out;
}

std::vector<float> randomTable(unsigned seed, float lo, float hi, int n = kN)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> value(lo, hi);
    std::vector<float> t(size_t(n) * n * n * 3);
    for (float& v : t) v = value(rng);
    return t;
}

inline size_t node(int i0, int i1, int i2, int n = kN) { return ((size_t(i2) * n + i1) * n + i0) * 3; }

// Double-precision colour spaces, written from the textbook formulas.
void hsvD(double r, double g, double b, double* h, double* s, double* v)
{
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    *v = mx;
    *s = mx > 0 ? d / mx : 0;
    if (d <= 0) {
        *h = 0;
        return;
    }
    double hh = mx == r ? (g - b) / d : mx == g ? (b - r) / d + 2 : (r - g) / d + 4;
    hh /= 6;
    if (hh < 0) hh += 1;
    *h = hh;
}

void hsvBackD(double h, double s, double v, double* c)
{
    const double h6 = std::fmod(h, 1.0) * 6;
    const int i = std::min(int(std::floor(h6)), 5);
    const double f = h6 - i, p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
    const double table[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    for (int k = 0; k < 3; ++k) c[k] = table[i][k];
}

void hslD(double r, double g, double b, double* h, double* s, double* l)
{
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
    *l = (mx + mn) / 2;
    if (d <= 0) {
        *h = *s = 0;
        return;
    }
    *s = *l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
    double hh = mx == r ? (g - b) / d + (b > g ? 6 : 0) : mx == g ? (b - r) / d + 2 : (r - g) / d + 4;
    *h = hh / 6;
}

double hueChannelD(double p, double q, double t)
{
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

void hslBackD(double h, double s, double l, double* c)
{
    if (s == 0) {
        c[0] = c[1] = c[2] = l;
        return;
    }
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
    c[0] = hueChannelD(p, q, h + 1.0 / 3);
    c[1] = hueChannelD(p, q, h);
    c[2] = hueChannelD(p, q, h - 1.0 / 3);
}

double rotateD(double h, double deg)
{
    double x = h * 360 + deg;
    if (x < 0) x += 360;
    if (x >= 360) x -= 360;
    return std::clamp(x / 360, 0.0, 1.0);
}

class ColorTransform : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetLogOutput(0);
    }
    void TearDown() override { MP_UI_SetLogOutput(0); }
};

TEST_F(ColorTransform, NeutralValuesGiveIdentityOrClampedInput)
{
    const auto in = randomTable(5, -0.3f, 1.3f);
    const auto identity = transform(in, neutral(0.0f));
    const auto copied = transform(in, neutral(1.0f));
    for (int i2 = 0; i2 < kN; ++i2)
        for (int i1 = 0; i1 < kN; ++i1)
            for (int i0 = 0; i0 < kN; ++i0) {
                const size_t at = node(i0, i1, i2);
                const int idx[3] = {i0, i1, i2};
                for (int c = 0; c < 3; ++c) {
                    ASSERT_EQ(identity[at + c], float(idx[c]) / 16.0f) << i0 << " " << i1 << " " << i2;
                    ASSERT_NEAR(copied[at + c], std::clamp(in[at + c], 0.0f, 1.0f), 1e-6f) << at + c;
                }
            }
}

TEST_F(ColorTransform, EachValueRunsItsStepOnlyBeyondOneThousandth)
{
    const auto in = randomTable(9, 0.05f, 0.95f);
    const auto base = transform(in, neutral(1.0f));
    for (int i = 1; i <= 55; ++i) {
        if (i == 24) continue;  // the colour model has no neutral value
        const float direction = i == 5 ? -1.0f : 1.0f;
        Values a = neutral(1.0f);
        const float centre = a[i];
        a[i] = centre + direction * 0.0009f;
        EXPECT_EQ(transform(in, a), base) << "a" << i << " ran its step within 0.001 of neutral";
        a[i] = centre + direction * 0.0011f;
        EXPECT_NE(transform(in, a), base) << "a" << i << " skipped its step 0.0011 from neutral";
    }
}

TEST_F(ColorTransform, HighlightTemperatureLeavesDarkColours)
{
    const auto in = randomTable(13, 0.0f, 1.0f);
    const auto base = transform(in, neutral(1.0f));
    Values a = neutral(1.0f);
    a[22] = 0.7f;
    const auto warm = transform(in, a);
    int dark = 0, bright = 0;
    for (size_t at = 0; at < in.size(); at += 3) {
        const float m = (in[at] + in[at + 1] + in[at + 2]) * 0.333333f;
        if (m <= 0.35f) {
            ++dark;
            for (int c = 0; c < 3; ++c) ASSERT_NEAR(warm[at + c], base[at + c], 1e-6f) << at;
        } else if (m > 0.4f) {
            bright += std::fabs(warm[at] - base[at]) > 1e-3f;
        }
    }
    EXPECT_GT(dark, 100);
    EXPECT_GT(bright, 100);
}

TEST_F(ColorTransform, TemperatureExponentsOnBothSides)
{
    const double n = 0.35385185;
    struct Case {
        float t;
        double gR, gG, gB;
    };
    const Case cases[] = {
        {kNeutralT, 1.0, 1.0, 1.0},
        {0.2f, 1 + 0.4 * (n - 0.2f) / n, 1 + 0.05 * (n - 0.2f) / n, 1 - 0.3 * (n - 0.2f) / n},
        {0.0f, 1.4, 1.05, 0.7},
        {0.8f, 1 - 0.7 * (0.8f - n) / 0.64614815, 1 - 0.12 * (0.8f - n) / 0.64614815, 1 + 0.6 * (0.8f - n) / 0.64614815},
        {1.0f, 0.3, 0.88, 1.6},
    };
    const auto in = randomTable(1, 0.0f, 1.0f);
    for (const Case& c : cases) {
        Values a = neutral(0.0f);
        a[12] = c.t;
        const auto out = transform(in, a);
        for (int i2 = 1; i2 < kN; i2 += 5)
            for (int i0 = 1; i0 < kN; i0 += 3) {
                const double e[3] = {i0 / 16.0, 0.5, i2 / 16.0};
                const size_t at = node(i0, 8, i2);
                EXPECT_NEAR(out[at], std::min(1.0, std::pow(e[0], c.gR)), 2e-6) << c.t;
                EXPECT_NEAR(out[at + 1], std::min(1.0, std::pow(e[1], c.gG)), 2e-6) << c.t;
                EXPECT_NEAR(out[at + 2], std::min(1.0, std::pow(e[2], c.gB)), 2e-6) << c.t;
            }
    }
}

TEST_F(ColorTransform, GreyNodesAreNotProtectedAsColoured)
{
    const auto in = randomTable(21, 0.0f, 1.0f);
    Values a = neutral(1.0f);
    a[52] = a[53] = a[54] = a[55] = 1.0f;  // saturated colours, skin, sky, foliage
    const auto out = transform(in, a);
    int pulled = 0;
    for (int i2 = 0; i2 < kN; ++i2)
        for (int i1 = 0; i1 < kN; ++i1)
            for (int i0 = 0; i0 < kN; ++i0) {
                const size_t at = node(i0, i1, i2);
                if (i0 == i1 && i1 == i2) {
                    for (int c = 0; c < 3; ++c) ASSERT_NEAR(out[at + c], in[at + c], 1e-6f) << i0;
                } else {
                    // A fully saturated node is pulled all the way back to its own colour.
                    const int idx[3] = {i0, i1, i2};
                    const bool saturated = std::min({i0, i1, i2}) == 0 && std::max({i0, i1, i2}) > 0;
                    if (saturated) {
                        for (int c = 0; c < 3; ++c) ASSERT_NEAR(out[at + c], idx[c] / 16.0f, 1e-6f) << at;
                    }
                    pulled += std::fabs(out[at] - in[at]) > 1e-3f;
                }
            }
    EXPECT_GT(pulled, 1000);
}

TEST_F(ColorTransform, HueRotationMatchesDoubleHSL)
{
    const auto in = randomTable(2, 0.0f, 1.0f);
    for (float value : {0.6f, 0.25f, 0.97f}) {
        Values a = neutral(0.0f);
        a[13] = value;
        const auto out = transform(in, a);
        for (int i2 = 0; i2 < kN; ++i2)
            for (int i1 = 0; i1 < kN; ++i1)
                for (int i0 = 0; i0 < kN; ++i0) {
                    double h, s, l, ref[3];
                    hslD(i0 / 16.0, i1 / 16.0, i2 / 16.0, &h, &s, &l);
                    hslBackD(rotateD(h, (double(value) - 0.5) * 360), s, l, ref);
                    const size_t at = node(i0, i1, i2);
                    for (int c = 0; c < 3; ++c)
                        ASSERT_NEAR(out[at + c], std::clamp(ref[c], 0.0, 1.0), 1e-5) << value << " " << at;
                }
    }
}

// The hue ranges in both colour models against double arithmetic: the
// selection hue is taken once from the squared channels, each window that
// holds it adjusts the colour in table order. False for a colour whose hue
// lies on a window's edge or on a sector edge of the way back (a multiple of
// 60 degrees), where float rounding may pick either side: the side with
// weight 0 or a channel of 0, whose error the final square root magnifies.
bool hueRangesD(const double* e, const Values& a, bool hsv, double* out)
{
    struct Range {
        double lo, hi, centre, half;
    };
    const Range ranges[6] = {{330, 30, 0, 30},   {20, 110, 65, 45},  {60, 170, 115, 55},
                             {130, 230, 180, 50}, {170, 270, 220, 50}, {230, 350, 290, 60}};
    double c[3] = {e[0], e[1], e[2]};
    auto toHS = [&](const double* col, double* h, double* s, double* l) {
        if (hsv)
            hsvD(col[0] * col[0], col[1] * col[1], col[2] * col[2], h, s, l);
        else
            hslD(col[0] * col[0], col[1] * col[1], col[2] * col[2], h, s, l);
    };
    double h0, s0, l0;
    toHS(c, &h0, &s0, &l0);
    const double hd = h0 * 360;
    for (double edge : {20.0, 30.0, 60.0, 110.0, 130.0, 170.0, 230.0, 270.0, 330.0, 350.0})
        if (std::fabs(hd - edge) < 1e-3) return false;
    for (int r = 0; r < 6; ++r) {
        const Range& w = ranges[r];
        const bool inside = r == 0 ? (hd >= w.lo || hd < w.hi) : (hd >= w.lo && hd < w.hi);
        if (!inside) continue;
        const double* v = nullptr;
        double vals[4];
        for (int k = 0; k < 4; ++k) vals[k] = a[25 + 4 * r + k];
        v = vals;
        double h, s, l;
        toHS(c, &h, &s, &l);
        const double hr = rotateD(h, (v[0] - 0.5) * 360);
        if (std::fabs(std::remainder(hr * 360, 60.0)) < 1e-3) return false;
        const double ds = (v[1] - 0.5) * 1.5, dl = (v[2] - 0.5) * 1.5, k = 2 * v[3];
        const double m = std::sqrt((1 - 2 * std::fabs(l - 0.5)) * s);
        const double s2 = std::clamp(((s - 0.5) * k + 0.5) * m + (1 - m) * s + m * ds, 0.0, 1.0);
        const double l2 = std::clamp(((l - 0.5) * k + 0.5) * m + (1 - m) * l + m * dl, 0.0, 1.0);
        double res[3];
        if (hsv)
            hsvBackD(hr, s2, l2, res);
        else
            hslBackD(hr, s2, l2, res);
        double wt = r == 0 ? (hd >= 330 ? 1 - (360 - hd) / 30 : 1 - hd / 30) : 1 - std::fabs(w.centre - hd) / w.half;
        const double rw = std::sqrt(std::min(wt, 1.0));
        for (int i = 0; i < 3; ++i) c[i] = rw * std::sqrt(res[i]) + (1 - rw) * c[i];
    }
    for (int i = 0; i < 3; ++i) out[i] = std::clamp(c[i], 0.0, 1.0);
    return true;
}

TEST_F(ColorTransform, HueRangesMatchDoubleHSVAndHSL)
{
    const auto in = randomTable(3, 0.0f, 1.0f);
    Values a = neutral(0.0f);
    // Red and yellow overlap between 20 and 30 degrees; blue gets saturation,
    // lightness and contrast.
    a[25] = 0.55f;
    a[30] = 0.65f;
    a[31] = 0.4f;
    a[42] = 0.7f;
    a[43] = 0.4f;
    a[44] = 0.7f;
    for (int model : {0, 1}) {
        a[24] = float(model);
        const auto out = transform(in, a);
        int moved = 0, edges = 0;
        for (int i2 = 0; i2 < kN; ++i2)
            for (int i1 = 0; i1 < kN; ++i1)
                for (int i0 = 0; i0 < kN; ++i0) {
                    const double e[3] = {i0 / 16.0, i1 / 16.0, i2 / 16.0};
                    double ref[3];
                    if (!hueRangesD(e, a, model != 0, ref)) {
                        ++edges;
                        continue;
                    }
                    const size_t at = node(i0, i1, i2);
                    for (int c = 0; c < 3; ++c) {
                        ASSERT_NEAR(out[at + c], ref[c], 1e-5)
                            << "model " << model << " node " << i0 << " " << i1 << " " << i2 << " channel " << c;
                        moved += std::fabs(ref[c] - e[c]) > 1e-3;
                    }
                }
        EXPECT_GT(moved, 500) << model;
        EXPECT_GT(kN * kN * kN - edges, 2000) << model;
    }
    // The same windows in both models, different adjustments.
    a[24] = 0.0f;
    const auto hsl = transform(in, a);
    a[24] = 1.0f;
    EXPECT_NE(transform(in, a), hsl);
}

TEST_F(ColorTransform, BrightnessContrastAndSaturationMoveTheirWay)
{
    const auto in = randomTable(4, 0.0f, 1.0f);
    const float e[3] = {0.75f, 0.375f, 0.25f};  // node (12, 6, 4), a warm mid-tone
    auto spread = [](const float* c) { return std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}); };
    auto sum = [](const float* c) { return c[0] + c[1] + c[2]; };
    struct Case {
        int index;
        float value;
        const char* what;
        std::function<bool(const float*)> holds;
    };
    const Case cases[] = {
        {1, 0.8f, "brighter", [&](const float* o) { return sum(o) > sum(e) + 0.1f; }},
        {1, 0.2f, "darker", [&](const float* o) { return sum(o) < sum(e) - 0.1f; }},
        {3, 0.8f, "more saturated", [&](const float* o) { return spread(o) > spread(e) + 0.1f; }},
        {3, 0.2f, "less saturated", [&](const float* o) { return spread(o) < spread(e) - 0.1f; }},
        {2, 0.9f, "more contrast", [&](const float* o) { return o[0] > e[0] && o[2] < e[2]; }},
        {2, 0.1f, "less contrast", [&](const float* o) { return o[0] < e[0] && o[2] > e[2]; }},
    };
    for (const Case& c : cases) {
        Values a = neutral(0.0f);
        a[c.index] = c.value;
        const auto out = transform(in, a);
        EXPECT_TRUE(c.holds(&out[node(12, 6, 4)])) << c.what;
        for (float v : out) ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << c.what;
    }
}

TEST_F(ColorTransform, TimingLineOnlyWithLogFlag)
{
    const auto in = randomTable(6, 0.0f, 1.0f);
    testing::internal::CaptureStdout();
    transform(in, neutral(0.5f));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    MP_UI_SetLogOutput(1);
    testing::internal::CaptureStdout();
    transform(in, neutral(0.5f));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(" ms MP_calcLUTtoLUTCalc \r\n"), std::string::npos) << out;
}

TEST_F(ColorTransform, FewerPlanesThanThreadsAndOtherSizes)
{
    // Every node of every size is written, whatever the cut into tasks.
    MP_InitValues(8);
    MP_UI_SetLogOutput(0);
    for (int n : {2, 3, 5, 9}) {
        const auto in = randomTable(8, 0.0f, 1.0f, n);
        Values a = neutral(0.0f);
        a[3] = 0.7f;
        const auto out = transform(in, a, n);
        for (float v : out) ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << n;
        EXPECT_FLOAT_EQ(out[node(n - 1, n - 1, n - 1, n)], 1.0f);
        EXPECT_FLOAT_EQ(out[0], 0.0f);
    }
}

}  // namespace

}  // namespace colortransform_test
