// The OpenCL colour space conversion on PoCL's CPU device against the CPU
// kernel: fixed point on both sides, so every sample must agree exactly,
// also for matrices whose products leave the 32-bit range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/kernels/mp_channelcolor.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"
#include "tests/common/test_util.h"
#include "tests/engine/opencl/cl_test_util.h"

namespace colorspace_cl_test {

namespace {

constexpr const char* kName = "MP_calcPixelColorSpaceConversion";

// Runs the device kernel over the whole picture.
bool runOnDevice(OpenCLManager* m, uint32_t w, uint32_t h, const std::vector<uint16_t>& src,
                 std::vector<uint16_t>& dst, const Params& params)
{
    return cltest::RunOnDevice(m, kName, w, h, src, dst, params);
}

Params matrices(const float m1[9], const float m2[9])
{
    Params p;
    std::memset(&p, 0, sizeof(p));
    MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    std::copy(m1, m1 + 9, p.p[3]);
    std::copy(m2, m2 + 9, p.p[4]);
    return p;
}

class ColorSpaceCL : public cltest::DeviceTest {
protected:
    void TearDown() override
    {
        MP_SetForceCPUFlag(kName, 0);
        cltest::DeviceTest::TearDown();
    }
};

const float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
const float kToXYZ[9] = {0.4124f, 0.3576f, 0.1805f, 0.2126f, 0.7152f, 0.0722f, 0.0193f, 0.1192f, 0.9505f};
const float kToRGB[9] = {3.2406f, -1.5372f, -0.4986f, -0.9689f, 1.8758f, 0.0415f, 0.0557f, -0.2040f, 1.0570f};
// Absolute row sums 9 and 9.5: the second sums pass 2^31 for bright pixels.
const float kWide[9] = {3, 3, 3, -2, 5, 2, 1, 4, 4};
const float kWideBack[9] = {4.5f, -2.5f, 2.5f, -3, 3.5f, 3, 2, 2, -5.5f};

TEST_F(ColorSpaceCL, DeviceEqualsTheCPUKernelBitForBit)
{
    const uint32_t w = 97, h = 61;
    const auto src = testutil::MakeRGB48(int(w), int(h), 31);
    struct Case {
        const char* what;
        const float* m1;
        const float* m2;
    };
    const Case cases[] = {{"identity", kIdentity, kIdentity},
                          {"sRGB round trip", kToXYZ, kToRGB},
                          {"to XYZ only", kToXYZ, kIdentity},
                          {"past 32 bits", kWide, kWideBack}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Params cpu = matrices(c.m1, c.m2);
        std::vector<uint16_t> expected(src.size()), in = src;
        ASSERT_EQ(MP_calcPixelColorSpaceConversion(int(w), int(h), in.data(), expected.data(), 6, 6, &cpu),
                  MP_SUCCESS);
        std::vector<uint16_t> got(src.size(), 1);
        ASSERT_TRUE(runOnDevice(m, w, h, src, got, matrices(c.m1, c.m2)));
        EXPECT_EQ(got, expected);
        if (c.m1 == kIdentity) {
            EXPECT_EQ(got, src);
        }
        if (c.m1 == kWide) {
            // Neither all clamped nor all black: the wide sums still land in range somewhere.
            const auto [lo, hi] = std::minmax_element(got.begin(), got.end());
            EXPECT_EQ(*lo, 0);
            EXPECT_EQ(*hi, 65535);
            EXPECT_GT(std::count_if(got.begin(), got.end(), [](uint16_t v) { return v > 0 && v < 65535; }), 100);
        }
    }
}

TEST_F(ColorSpaceCL, ExecutorRunsTheTwinUnlessForcedToTheCPU)
{
    const uint32_t w = 80, h = 50;
    const auto src = testutil::MakeRGB48(int(w), int(h), 8);
    Params cpu = matrices(kToXYZ, kToRGB);
    std::vector<uint16_t> expected(src.size()), in = src;
    ASSERT_EQ(MP_calcPixelColorSpaceConversion(int(w), int(h), in.data(), expected.data(), 6, 6, &cpu), MP_SUCCESS);
    for (uint32_t forced : {0u, 1u}) {
        SCOPED_TRACE(forced);
        MP_SetForceCPUFlag(kName, forced);
        EXPECT_EQ(MP_isCPUKernel(kName), int32_t(forced));
        Params params = matrices(kToXYZ, kToRGB);
        std::vector<uint16_t> a = src, b(src.size(), 0);
        MP_UI_SetLogOutput(1);
        testing::internal::CaptureStdout();
        const int32_t result = m->executeKernel(kName, w, h, a.data(), b.data(), 6, 6, &params, -1, 0.0f, 1.0f, true, true);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, 0);
        EXPECT_NE(log.find(std::string(kName) + (forced ? "/CPU/" : "/OCL_CPU/")), std::string::npos) << log;
        EXPECT_EQ(b, expected);
    }
}

}  // namespace

}  // namespace colorspace_cl_test
