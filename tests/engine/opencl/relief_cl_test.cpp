// The OpenCL twins of Plastics and Warp on PoCL's CPU device against their
// CPU kernels: the same sums in the same order, the curves at the CPU
// tables' truncated indices, so no sample may differ by more than 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/kernels/mp_relieflight.h"
#include "engine/kernels/mp_warp.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"
#include "tests/common/test_util.h"
#include "tests/engine/opencl/cl_test_util.h"

namespace relief_cl_test {

namespace {

using cltest::MaxDiff;
using cltest::Picture;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

// The record's size fields set as the executor sets them.
bool runOnDevice(OpenCLManager* m, const char* name, uint32_t w, uint32_t h, const Picture& src, Picture& dst,
                 Params params)
{
    params.width = int32_t(w);
    params.height = int32_t(h);
    params.y_offset = 0;
    return cltest::RunOnDevice(m, name, w, h, src, dst, params);
}

// Sliders, curve and layer rows of one case; geometry row left empty unless
// `ellipse` is set.
struct Case {
    const char* what;
    int panorama;
    int method;
    float opacity;
    bool ellipse;
};

Params baseParams(int layerRow, const Case& c, int geometryRow)
{
    Params p;
    std::memset(&p, 0, sizeof(p));
    MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 2.0f;
    p.panoramamode = c.panorama;
    p.p[layerRow][0] = float(c.method);
    p.p[layerRow][1] = c.opacity;
    if (c.ellipse) {
        const float set[8] = {1.0f, 0.3f, 0.4f, 0.5f, 0.5f, 1.0f, 0.4f, 0.6f};
        std::copy_n(set, 8, p.p[geometryRow]);
        p.geometry_needed = 1;
    }
    return p;
}

Params plasticsParams(const Case& c)
{
    Params p = baseParams(3, c, 4);
    p.p[0][0] = 0.12f;  // radius 6
    p.p[1][0] = 0.7f;
    p.p[2][0] = 0.25f;
    p.p[2][1] = 0.7f;
    MP_calcKernelWidths(6, &p);
    return p;
}

Params warpParams(const Case& c)
{
    Params p = baseParams(4, c, 5);
    p.p[0][0] = 0.2f;
    p.p[1][0] = 0.4f;
    p.p[2][0] = 0.35f;
    p.p[2][1] = 0.6f;
    const float curve[12] = {0.0f, 0.1f, 0.2f, 0.5f, 0.4f, 0.3f, 0.6f, 0.9f, 0.8f, 0.7f, 1.0f, 1.0f};
    std::copy_n(curve, 12, p.p[3]);
    const float* r = p.p[3];
    MP_calcSplineCoefficients(r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11], &p);
    return p;
}

class ReliefCL : public cltest::DeviceTest {};

const Case kCases[] = {{"plain", 0, 0, 100.0f, false},
                       {"panorama", 1, 0, 100.0f, false},
                       {"screen method at 70 %", 0, 9, 70.0f, false},
                       {"ellipse", 0, 0, 100.0f, true}};

TEST_F(ReliefCL, TwinsAgreeWithTheirCPUKernels)
{
    const uint32_t w = 83, h = 57;
    const Picture src = testutil::MakeRGB48(int(w), int(h), 17);
    struct Twin {
        const char* name;
        Kernel cpu;
        Params (*params)(const Case&);
    };
    for (const Twin& t : {Twin{"MP_calcPixelPlastics", MP_calcPixelPlastics, plasticsParams},
                          Twin{"MP_calcPixelWarp", MP_calcPixelWarp, warpParams}}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(t.name) + ", " + c.what);
            MP_UI_SetPanoramaMode(c.panorama);
            Params cpu = t.params(c);
            Picture expected(src.size()), in = src;
            ASSERT_EQ(t.cpu(int(w), int(h), in.data(), expected.data(), 6, 6, &cpu), MP_SUCCESS);
            ASSERT_NE(expected, src);
            Picture got(src.size(), 1);
            ASSERT_TRUE(runOnDevice(m, t.name, w, h, src, got, t.params(c)));
            EXPECT_LE(MaxDiff(got, expected), 2);
        }
    }
}

TEST_F(ReliefCL, ExecutorRunsTheTwinsOnTheDevice)
{
    const uint32_t w = 90, h = 64;
    const Picture src = testutil::MakeRGB48(int(w), int(h), 5);
    for (const char* name : {"MP_calcPixelPlastics", "MP_calcPixelWarp"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(MP_isCPUKernel(name), 0);
        const Case plain{"plain", 0, 0, 100.0f, false};
        const bool warp = std::string(name) == "MP_calcPixelWarp";
        Params params = warp ? warpParams(plain) : plasticsParams(plain);
        // The CPU run with the record the CPU path of the executor would make.
        Params cpu = params;
        cpu.unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
        MP_calcKernelWidths(std::max(1, int(float(std::max(1, MP_getKernelRadius(name, &cpu))) *
                                            cpu.unit_kernel_multiplier)),
                            &cpu);
        Picture expected(src.size()), in = src;
        ASSERT_EQ(warp ? MP_calcPixelWarp(int(w), int(h), in.data(), expected.data(), 6, 6, &cpu)
                       : MP_calcPixelPlastics(int(w), int(h), in.data(), expected.data(), 6, 6, &cpu),
                  MP_SUCCESS);
        Picture a = src, b(src.size(), 0);
        MP_UI_SetLogOutput(1);
        testing::internal::CaptureStdout();
        const int32_t result = m->executeKernel(name, w, h, a.data(), b.data(), 6, 6, &params, -1, 0.0f, 1.0f, true, true);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, 0);
        EXPECT_NE(log.find(std::string(name) + "/OCL_CPU/"), std::string::npos) << log;
        EXPECT_LE(MaxDiff(b, expected), 2);
    }
}

// A tall picture with a small device allocation: Plastics runs in stripes
// whose rows the kernel finds through the record's row offset.
TEST_F(ReliefCL, PlasticsInStripesEqualsTheWholePicture)
{
    const uint32_t w = 40, h = 1100;
    const Picture src = testutil::MakeRGB48(int(w), int(h), 23);
    const Case plain{"plain", 0, 0, 100.0f, false};
    Params cpu = plasticsParams(plain);
    cpu.unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    MP_calcKernelWidths(std::max(1, int(float(std::max(1, MP_getKernelRadius("MP_calcPixelPlastics", &cpu))) *
                                        cpu.unit_kernel_multiplier)),
                        &cpu);
    Picture expected(src.size()), in = src;
    ASSERT_EQ(MP_calcPixelPlastics(int(w), int(h), in.data(), expected.data(), 6, 6, &cpu), MP_SUCCESS);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 400000.0);
    Params params = plasticsParams(plain);
    Picture a = src, b(src.size(), 0);
    MP_UI_SetLogOutput(1);
    testing::internal::CaptureStdout();
    const int32_t result =
        m->executeKernel("MP_calcPixelPlastics", w, h, a.data(), b.data(), 6, 6, &params, -1, 0.0f, 1.0f, true, true);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, 0);
    EXPECT_NE(log.find("MP_calcPixelPlastics/OCL_CPU/zerlegt"), std::string::npos) << log;
    EXPECT_LE(MaxDiff(b, expected), 2);
}

}  // namespace

}  // namespace relief_cl_test
