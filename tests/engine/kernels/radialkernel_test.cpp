// The shared radial weight table: which square a fill writes, its values for
// the two scales in use, thread independence and the row task run by another
// kernel family with its own record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/kernels/mp_radialkernel.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"

namespace radialkernel_test {

namespace {

constexpr float kSentinel = -7.0f;
constexpr int kN = MP_RADIALKERNEL_SIZE;

class RadialKernel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        std::fill(std::begin(MP_RadialKernelTable), std::end(MP_RadialKernelTable), kSentinel);
    }
    static float at(int x, int y) { return MP_RadialKernelTable[(y + 500) * kN + x + 500]; }
    static double expected(int x, int y, float s)
    {
        const float v = float(x * x + y * y) * s;
        const int i = v >= 65535.0f ? 65535 : int(v);
        return std::exp(-double(i) / 65535.0);
    }
};

TEST_F(RadialKernel, FillsExactlyTheSquareOfTheRadius)
{
    struct Case {
        int radius;
        float scale;
        int written;  // half-width of the written square
    };
    const Case cases[] = {
        {0, 1.0f, 0},                                 // the centre only
        {3, 1.0f / 9.0f, 3},                          // one task
        {24, 1.0f / 576.0f, 24},                      // near-constant disc
        {99, 65535.0f / (2.0f * 99.0f * 99.0f), 99},  // Gaussian
        {500, 65535.0f / 2.0f, 500},                  // saturates at exp(-1)
        {900, 0.001f, 500},                           // limited to the table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        SetUp();
        MP_MT_CalcRadialKernelTable(c.radius, c.scale);
        for (int y = -500; y <= 500; ++y) {
            for (int x = -500; x <= 500; ++x) {
                const bool inside = std::abs(x) <= c.written && std::abs(y) <= c.written;
                if (!inside) {
                    if (at(x, y) != kSentinel) FAIL() << "written outside at " << x << "," << y;
                    continue;
                }
                if (std::fabs(at(x, y) - expected(x, y, c.scale)) > 1e-6)
                    FAIL() << "R(" << x << "," << y << ") = " << at(x, y) << ", want " << expected(x, y, c.scale);
            }
        }
        EXPECT_EQ(at(0, 0), 1.0f);
        EXPECT_EQ(MP_RadialKernelWeight(c.written, -c.written), at(c.written, -c.written));
        EXPECT_EQ(MP_RadialKernelRow(-c.written)[c.written], at(c.written, -c.written));
    }
    // Scale 1/k^2: every weight inside the footprint lies in exp(-2/65535)..1.
    SetUp();
    MP_MT_CalcRadialKernelTable(24, 1.0f / 576.0f);
    EXPECT_FLOAT_EQ(at(24, 24), float(std::exp(-2.0 / 65535.0)));
    EXPECT_FLOAT_EQ(at(24, 0), float(std::exp(-1.0 / 65535.0)));
    // Gaussian scale 65535 / (2 k^2): exp(-(x^2 + y^2) / (2 k^2)).
    MP_MT_CalcRadialKernelTable(40, 65535.0f / (2.0f * 40 * 40));
    EXPECT_NEAR(at(40, 0), std::exp(-0.5), 2e-4);
    EXPECT_NEAR(at(20, -20), std::exp(-0.25), 2e-4);
}

TEST_F(RadialKernel, SameValuesAtEveryThreadCountAndNoStaleRows)
{
    std::vector<float> reference;
    for (int threads : {1, 3, 8, 16, 64}) {
        SCOPED_TRACE(threads);
        MP_InitValues(threads);
        // Dirty the table with another fill first: nothing of it may remain.
        MP_MT_CalcRadialKernelTable(500, 0.37f);
        MP_MT_CalcRadialKernelTable(137, 65535.0f / (2.0f * 137 * 137));
        std::vector<float> square;
        for (int y = -137; y <= 137; ++y)
            for (int x = -137; x <= 137; ++x) square.push_back(at(x, y));
        if (reference.empty())
            reference = square;
        else
            EXPECT_EQ(square, reference);
    }
}

TEST_F(RadialKernel, RowTaskRunsWithTheCallersRecord)
{
    // Another family hands the pool its own record and row range.
    const MP_RadialKernelJob job{6, 65535.0f / 72.0f};
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &job);
    MP_SetRows(t, -2, 1);
    MP_AddTask(MP_MT_CalcRadialKernelRows, &t);
    MP_SetRows(t, 1, 3);  // shares row 1 with the first task
    MP_AddTask(MP_MT_CalcRadialKernelRows, &t);
    MP_WaitAll();
    for (int y = -500; y <= 500; ++y) {
        for (int x = -500; x <= 500; ++x) {
            const bool inside = y >= -2 && y <= 3 && std::abs(x) <= 6;
            if (inside)
                EXPECT_NEAR(at(x, y), expected(x, y, job.scale), 1e-6);
            else if (at(x, y) != kSentinel)
                FAIL() << "written outside at " << x << "," << y;
        }
    }
    // Offsets beyond the table are limited to it, never written past it.
    const MP_RadialKernelJob wide{700, 0.0f};
    MP_SetPtr(t, 6, &wide);
    MP_SetRows(t, 499, 800);
    MP_AddTask(MP_MT_CalcRadialKernelRows, &t);
    MP_WaitAll();
    EXPECT_EQ(at(-500, 500), 1.0f);
    EXPECT_EQ(at(500, 499), 1.0f);
    EXPECT_EQ(at(0, 498), kSentinel);
}

}  // namespace

}  // namespace radialkernel_test
