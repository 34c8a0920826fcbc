// The OpenCL twins of ChromaticAberration, ColorClouds and DeNoiseBanding on
// PoCL's CPU device against their CPU kernels: within two levels, plain and
// blended, with and without panorama wrap, run directly and through the
// kernel executor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/kernels/mp_edgeaware.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"
#include "tests/common/test_util.h"
#include "tests/engine/opencl/cl_test_util.h"

namespace edgeaware_cl_test {

namespace {

using cltest::MaxDiff;
using cltest::RunOnDevice;
using Image = cltest::Picture;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

struct Twin {
    const char* name;
    Kernel cpu;
    int layerRow;
    int splineRow;  // -1: none
    float radius, strength;
    int lx;
};

const Twin kTwins[] = {
    {"MP_calcPixelChromaticAberration", MP_calcPixelChromaticAberration, 2, -1, 0.1f, 0.6f, 3},
    {"MP_calcPixelColorClouds", MP_calcPixelColorClouds, 3, 2, 5.0f / 500.0f, 0.5f, 5},
    {"MP_calcPixelDeNoiseBanding", MP_calcPixelDeNoiseBanding, 3, 2, 5.0f / 500.0f, 0.6f, 5},
};

Params twinParams(const Twin& t, int w, int h, float opacity, int method)
{
    Params p;
    std::memset(&p, 0, sizeof(p));
    MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 3.0f;
    p.gpu_loopstep_mulitplier = 3.0f;
    p.loopstep = 1;
    p.kernel_exponent = 2.0f;
    p.width = w;
    p.height = h;
    p.panoramamode = MP_UI_GetPanoramaMode();
    p.p[0][0] = t.radius;
    p.p[1][0] = t.strength;
    if (t.splineRow >= 0) {
        float* r = p.p[t.splineRow];
        for (int i = 0; i < 6; ++i) {
            r[2 * i] = 0.2f * float(i);
            r[2 * i + 1] = 0.3f + 0.14f * float(i);
        }
        MP_calcSplineCoefficients(r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11], &p);
    }
    p.p[t.layerRow][0] = float(method);
    p.p[t.layerRow][1] = opacity;
    MP_calcKernelWidths(t.lx, &p);
    return p;
}

class EdgeAwareCL : public cltest::DeviceTest {};

TEST_F(EdgeAwareCL, EachTwinAgreesWithItsCPUKernelWithinTwoLevels)
{
    const int w = 47, h = 35;
    const Image src = cltest::NoisyRamp(w, h, 5);
    struct Mode {
        const char* what;
        float opacity;
        int method;
    };
    const Mode modes[] = {{"plain", 100.0f, 0}, {"opacity 70 %", 70.0f, 0}, {"layer method 3", 100.0f, 3}};
    for (const Twin& t : kTwins)
        for (const int pano : {0, 1})
            for (const Mode& mode : modes) {
                SCOPED_TRACE(std::string(t.name) + " " + mode.what + (pano ? " panorama" : ""));
                MP_UI_SetPanoramaMode(pano);
                Params cpu = twinParams(t, w, h, mode.opacity, mode.method);
                Image in = src, expected(src.size());
                ASSERT_EQ(t.cpu(w, h, in.data(), expected.data(), 6, 6, &cpu), MP_SUCCESS);
                Image got(src.size(), 1);
                ASSERT_TRUE(RunOnDevice(m, t.name, uint32_t(w), uint32_t(h), src, got,
                                        twinParams(t, w, h, mode.opacity, mode.method)));
                EXPECT_LE(MaxDiff(got, expected), 2);
                EXPECT_GT(MaxDiff(got, src), 100);
            }
}

TEST_F(EdgeAwareCL, TheExecutorRunsEachTwinOnTheDevice)
{
    const int w = 64, h = 40;
    const Image src = cltest::NoisyRamp(w, h, 9);
    for (const Twin& t : kTwins) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(MP_isCPUKernel(t.name), 0);
        Params params = twinParams(t, w, h, 100.0f, 0);
        Image a = src, b(src.size(), 0);
        MP_UI_SetLogOutput(1);
        testing::internal::CaptureStdout();
        const int32_t result =
            m->executeKernel(t.name, w, h, a.data(), b.data(), 6, 6, &params, -1, 0.0f, 1.0f, true, true);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, 0);
        EXPECT_NE(log.find(std::string(t.name) + "/OCL_CPU/"), std::string::npos) << log;
        // The CPU kernel with the record as the executor filled it.
        Image in = src, expected(src.size());
        params.y_offset = 0;
        ASSERT_EQ(t.cpu(w, h, in.data(), expected.data(), 6, 6, &params), MP_SUCCESS);
        EXPECT_LE(MaxDiff(b, expected), 2);
        EXPECT_NE(b, src);
    }
}

}  // namespace

}  // namespace edgeaware_cl_test
