#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/mp_params.h"

namespace params_test {

namespace {

std::unique_ptr<Params> freshParams()
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    return p;
}

int width(const Params& p, int dy) { return p.lx[MP_MAX_KERNEL_HEIGHT + dy]; }

// ---- Kernel widths ----

TEST(KernelWidths, SmallRadiiAndShapes)
{
    struct Case {
        int size;
        float exponent;
        std::vector<int> widths;  // dy = 0..size
        int lxMax;
    };
    const Case cases[] = {
        {0, 1.0f, {1}, 1},
        {3, 1.0f, {3, 3, 3, 1}, 3},  // circle
        {3, 2.0f, {3, 3, 1, 1}, 3},  // diamond
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "size " << c.size << " exponent " << c.exponent);
        auto p = freshParams();
        p->kernel_exponent = c.exponent;
        std::fill(std::begin(p->lx), std::end(p->lx), int16_t(77));
        MP_calcKernelWidths(c.size, p.get());
        for (int dy = 0; dy <= c.size; ++dy) {
            EXPECT_EQ(width(*p, dy), c.widths[dy]) << "dy " << dy;
            EXPECT_EQ(width(*p, -dy), c.widths[dy]) << "dy " << -dy;
        }
        // Rows beyond the radius are cleared, old contents included.
        EXPECT_EQ(width(*p, c.size + 1), 0);
        EXPECT_EQ(width(*p, -c.size - 1), 0);
        EXPECT_EQ(width(*p, 500), 0);
        EXPECT_EQ(p->lx_max, c.lxMax);
    }
}

TEST(KernelWidths, TooLargeKernelIsMarked)
{
    auto p = freshParams();
    p->kernel_exponent = 1.0f;
    std::fill(std::begin(p->lx), std::end(p->lx), int16_t(9));
    MP_calcKernelWidths(600, p.get());
    for (int16_t w : p->lx) ASSERT_EQ(w, 0);
    EXPECT_EQ(p->lx_max, 501);

    MP_calcKernelWidths(-4, p.get());
    EXPECT_EQ(p->lx_max, 0);
    for (int16_t w : p->lx) ASSERT_EQ(w, 0);
}

TEST(KernelWidths, EveryRadiusGivesOddSymmetricWidthsWithinTheRadius)
{
    auto p = freshParams();
    for (float e : {0.01f, 0.5f, 1.0f, 2.0f, 7.0f, 999.0f}) {
        p->kernel_exponent = e;
        for (int size = 0; size <= 500; ++size) {
            MP_calcKernelWidths(size, p.get());
            int widest = 0;
            for (int dy = 0; dy <= size; ++dy) {
                const int w = width(*p, dy);
                ASSERT_EQ(w, width(*p, -dy));
                ASSERT_EQ(w % 2, 1) << "size " << size << " dy " << dy << " e " << e;
                ASSERT_LE(w, size | 1);
                widest = std::max(widest, w);
            }
            ASSERT_EQ(width(*p, size), 1) << "size " << size << " e " << e;
            ASSERT_EQ(p->lx_max, widest);
        }
    }
}

TEST(KernelWidths, BrokenExponentStaysInRange)
{
    auto p = freshParams();
    for (float e : {std::numeric_limits<float>::quiet_NaN(), -1.0f, 0.0f}) {
        p->kernel_exponent = e;
        MP_calcKernelWidths(20, p.get());
        for (int dy = -20; dy <= 20; ++dy) {
            EXPECT_GE(width(*p, dy), 1);
            EXPECT_LE(width(*p, dy), 21);
        }
    }
}

// ---- Loopstep ----

TEST(Loopstep, IntegerQuotientOfTheTruncatedMultiplier)
{
    struct Case {
        int loopstep, kernelsize;
        float mult;
        int expected;
    };
    const Case cases[] = {
        {1, 50, 11.375f, 5},  // 1 + 50 / 11
        {1, 0, 11.375f, 1},
        {2, 6, 7.9f, 2},
        {4, 100, 17.5f, 9},
        // A multiplier below 1 must not divide by zero: it acts as divisor 1.
        {1, 50, 0.9f, 51},
        {1, 50, 0.0f, 51},
        {1, 50, -3.0f, 51},
        {1, 50, std::numeric_limits<float>::quiet_NaN(), 51},
        {3, 50, 1e30f, 3},
    };
    for (const Case& c : cases) {
        auto p = freshParams();
        p->cpu_loopstep_mulitplier = c.mult;
        EXPECT_EQ(MP_calcLoopstep(c.loopstep, c.kernelsize, p.get()), c.expected) << "multiplier " << c.mult;
    }
}

// ---- Spline ----

struct Knots {
    float x[6];
    float y[6];
};

float spline(const Knots& k, float x, int clamp)
{
    return MP_cubicSpline(x, k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1], k.y[2], k.y[3],
                          k.y[4], k.y[5], clamp);
}

void lut(const Knots& k, std::vector<float>& t)
{
    t.assign(65536, -1.0f);
    // Two parts, as the table workers fill it.
    MP_calcSplineLUT(0, 30000, t.data(), k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1], k.y[2],
                     k.y[3], k.y[4], k.y[5]);
    MP_calcSplineLUT(30000, 65536, t.data(), k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1],
                     k.y[2], k.y[3], k.y[4], k.y[5]);
}

void lut16(const Knots& k, std::vector<uint16_t>& t)
{
    t.assign(65536, 0);
    MP_calcSplineLUT16(0, 65536, t.data(), k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1],
                       k.y[2], k.y[3], k.y[4], k.y[5]);
}

// Independent natural cubic spline in double: second derivatives M from the
// tridiagonal system h[i-1] M[i-1] + 2 (h[i-1] + h[i]) M[i] + h[i] M[i+1] =
// 6 (slope[i] - slope[i-1]), M[0] = M[5] = 0, with the outer knots at
// -0.01 and 1.01.
struct ReferenceSpline {
    double X[6], Y[6], M[6];

    explicit ReferenceSpline(const Knots& k)
    {
        for (int i = 0; i < 6; ++i) {
            X[i] = k.x[i];
            Y[i] = k.y[i];
        }
        X[0] = static_cast<double>(-0.01f);
        X[5] = static_cast<double>(1.01f);
        double h[5], slope[5];
        for (int i = 0; i < 5; ++i) {
            h[i] = X[i + 1] - X[i];
            slope[i] = (Y[i + 1] - Y[i]) / h[i];
        }
        // Unknowns M[1..4]: Thomas algorithm.
        double diag[4], upper[4], lower[4], rhs[4];
        for (int r = 0; r < 4; ++r) {
            const int i = r + 1;
            lower[r] = h[i - 1];
            diag[r] = 2.0 * (h[i - 1] + h[i]);
            upper[r] = h[i];
            rhs[r] = 6.0 * (slope[i] - slope[i - 1]);
        }
        for (int r = 1; r < 4; ++r) {
            const double m = lower[r] / diag[r - 1];
            diag[r] -= m * upper[r - 1];
            rhs[r] -= m * rhs[r - 1];
        }
        M[0] = M[5] = 0.0;
        M[4] = rhs[3] / diag[3];
        for (int r = 2; r >= 0; --r) M[r + 1] = (rhs[r] - upper[r] * M[r + 2]) / diag[r];
    }

    double operator()(double x) const
    {
        int k = 0;
        while (k < 4 && x >= X[k + 1]) ++k;
        const double h = X[k + 1] - X[k];
        const double a = X[k + 1] - x, b = x - X[k];
        return M[k] * a * a * a / (6 * h) + M[k + 1] * b * b * b / (6 * h) + (Y[k] / h - M[k] * h / 6) * a +
               (Y[k + 1] / h - M[k + 1] * h / 6) * b;
    }
};

const Knots kCurves[] = {
    {{0.0f, 0.25f, 0.5f, 0.6f, 0.8f, 1.0f}, {0.0f, 0.3f, 0.45f, 0.7f, 0.85f, 1.0f}},
    {{0.0f, 0.1f, 0.3f, 0.7f, 0.9f, 1.0f}, {0.1f, 0.05f, 0.6f, 0.4f, 0.95f, 0.9f}},
    {{0.5f, 0.2f, 0.4f, 0.6f, 0.8f, 0.5f}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}},  // outer x ignored
    {{0.0f, 0.2f, 0.45f, 0.55f, 0.8f, 1.0f}, {1.0f, 0.1f, 0.9f, 0.0f, 1.0f, 0.0f}},  // overshoots 0..1
};

TEST(Spline, AgreesWithAnIndependentNaturalSpline)
{
    std::vector<float> table;
    std::vector<uint16_t> table16;
    for (const Knots& k : kCurves) {
        const ReferenceSpline ref(k);
        lut(k, table);
        lut16(k, table16);
        double worst = 0.0;
        for (int i = 0; i < 65536; ++i) {
            const double want = std::clamp(ref(i / 65535.0), 0.0, 1.0);
            worst = std::max(worst, std::fabs(table[i] - want));
            ASSERT_EQ(table16[i], static_cast<uint16_t>(static_cast<int>(table[i] * 65535.0f))) << i;
        }
        EXPECT_LT(worst, 2e-5);
        // Unclamped direct evaluation, also outside 0..1 within the outer knots.
        for (float x : {-0.005f, 0.0f, 0.13f, 0.25f, 0.5f, 0.77f, 0.999f, 1.005f}) {
            EXPECT_NEAR(spline(k, x, 0), ref(x), 2e-5) << "x " << x;
            EXPECT_NEAR(spline(k, x, 1), std::clamp(ref(x), 0.0, 1.0), 2e-5) << "x " << x;
        }
        // The knots themselves are interpolated.
        EXPECT_NEAR(spline(k, k.x[2], 0), k.y[2], 1e-5);
    }
}

TEST(Spline, CoefficientsReproduceTheDirectEvaluation)
{
    auto p = freshParams();
    for (const Knots& k : kCurves) {
        MP_calcSplineCoefficients(k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1], k.y[2], k.y[3],
                                  k.y[4], k.y[5], p.get());
        EXPECT_EQ(p->xp[0], -0.02f);
        EXPECT_EQ(p->a[0], 0.0f);
        EXPECT_EQ(p->xp[1], -0.01f);
        EXPECT_EQ(p->xp[6], 1.01f);
        EXPECT_EQ(p->a[6], k.y[5]);
        EXPECT_EQ(p->b[6], 0.0f);
        EXPECT_EQ(p->c[6], 0.0f);
        EXPECT_EQ(p->d[6], 0.0f);
        EXPECT_EQ(p->c[1], 0.0f);  // natural end
        for (int i = 0; i <= 200; ++i) {
            const float x = static_cast<float>(i) / 200.0f;
            int seg = 1;
            for (int j = 6; j >= 2; --j) {
                if (x >= p->xp[j]) {
                    seg = j;
                    break;
                }
            }
            const float t = x - p->xp[seg];
            const float y = ((p->d[seg] * t + p->c[seg]) * t + p->b[seg]) * t + p->a[seg];
            ASSERT_EQ(y, spline(k, x, 0)) << "x " << x;
        }
    }
}

TEST(Spline, ConstantCurveIsReturnedUnclamped)
{
    const Knots flat{{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f}};
    for (float x : {-5.0f, -0.01f, 0.0f, 0.5f, 1.0f, 2.0f, 100.0f}) {
        EXPECT_EQ(spline(flat, x, 1), 0.3f);
        EXPECT_EQ(spline(flat, x, 0), 0.3f);
    }
    const Knots high{{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {1.7f, 1.7f, 1.7f, 1.7f, 1.7f, 1.7f}};
    EXPECT_EQ(spline(high, 0.5f, 1), 1.7f);
    std::vector<float> table;
    lut(flat, table);
    EXPECT_FLOAT_EQ(table[0], 0.3f);
    EXPECT_FLOAT_EQ(table[65535], 0.3f);
}

TEST(Spline, LastTableEntryIsTheCurveAtOne)
{
    for (const Knots& k : kCurves) {
        std::vector<float> table;
        std::vector<uint16_t> table16;
        lut(k, table);
        lut16(k, table16);
        const float atOne = spline(k, 1.0f, 1);
        EXPECT_NEAR(table[65535], atOne, 1e-6);
        EXPECT_NEAR(table[0], spline(k, 0.0f, 1), 1e-6);
        EXPECT_EQ(table16[65535], static_cast<uint16_t>(static_cast<int>(table[65535] * 65535.0f)));
    }
    // The outer knots sit at -0.01 and 1.01, so a straight line through
    // (0, 0) and (1, 1) ends just inside 0..1; one running past both ends
    // is clamped to the full 16-bit range.
    const Knots rising{{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}};
    std::vector<uint16_t> table16;
    lut16(rising, table16);
    EXPECT_GT(table16[0], 0);
    EXPECT_LT(table16[65535], 65535);
    const Knots steep{{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {-0.2f, 0.2f, 0.4f, 0.6f, 0.8f, 1.2f}};
    lut16(steep, table16);
    EXPECT_EQ(table16[0], 0);
    EXPECT_EQ(table16[65535], 65535);
}

TEST(Spline, TableRangeOnlyTouchesItsEntries)
{
    const Knots& k = kCurves[0];
    std::vector<float> table(65536, -1.0f);
    MP_calcSplineLUT(100, 200, table.data(), k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1],
                     k.y[2], k.y[3], k.y[4], k.y[5]);
    EXPECT_EQ(table[99], -1.0f);
    EXPECT_NE(table[100], -1.0f);
    EXPECT_NE(table[199], -1.0f);
    EXPECT_EQ(table[200], -1.0f);
}

TEST(Spline, EqualKnotsStayFinite)
{
    const Knots cases[] = {
        {{0.0f, 0.3f, 0.5f, 0.5f, 0.8f, 1.0f}, {0.0f, 0.2f, 0.4f, 0.7f, 0.9f, 1.0f}},  // x3 = x4, jump
        {{0.0f, 0.3f, 0.5f, 0.5f, 0.8f, 1.0f}, {0.0f, 0.2f, 0.5f, 0.5f, 0.9f, 1.0f}},  // x3 = x4, same y
        {{0.0f, 0.4f, 0.4f, 0.4f, 0.8f, 1.0f}, {0.0f, 0.3f, 0.4f, 0.5f, 0.9f, 1.0f}},  // three equal
        {{0.0f, -0.01f, 0.5f, 0.6f, 1.01f, 1.0f}, {0.0f, 0.1f, 0.5f, 0.6f, 0.9f, 1.0f}},  // on the outer knots
    };
    auto p = freshParams();
    std::vector<float> table;
    std::vector<uint16_t> table16;
    for (const Knots& k : cases) {
        MP_calcSplineCoefficients(k.x[0], k.x[1], k.x[2], k.x[3], k.x[4], k.x[5], k.y[0], k.y[1], k.y[2], k.y[3],
                                  k.y[4], k.y[5], p.get());
        for (int i = 0; i < 7; ++i) {
            EXPECT_TRUE(std::isfinite(p->a[i]) && std::isfinite(p->b[i]) && std::isfinite(p->c[i]) &&
                        std::isfinite(p->d[i]))
                << "index " << i;
        }
        for (float x : {0.0f, 0.45f, 0.5f, 0.55f, 1.0f}) EXPECT_TRUE(std::isfinite(spline(k, x, 0)));
        lut(k, table);
        lut16(k, table16);
        for (float v : table) ASSERT_TRUE(v >= 0.0f && v <= 1.0f);
    }
}

TEST(Spline, BrokenKnotsGiveNoNaNInTheTables)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Knots k{{0.0f, 0.2f, nan, 0.6f, 0.8f, 1.0f}, {0.0f, 0.2f, 0.4f, nan, 0.8f, 1.0f}};
    std::vector<float> table;
    std::vector<uint16_t> table16;
    lut(k, table);
    lut16(k, table16);
    for (float v : table) ASSERT_TRUE(v >= 0.0f && v <= 1.0f);
}

}  // namespace

}  // namespace params_test
