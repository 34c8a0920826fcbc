// The OpenCL twin of the pencil drawing on PoCL's CPU device against its
// CPU kernel: within two levels, plain and blended, with and without
// panorama wrap, run directly and through the kernel executor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/kernels/painting/mp_drawing.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"
#include "tests/common/test_util.h"
#include "tests/engine/opencl/cl_test_util.h"

namespace pencil_cl_test {

namespace {

using cltest::MaxDiff;
using cltest::RunOnDevice;
using Image = cltest::Picture;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

constexpr const char* kKey = "MP_calcPixelPencilPaint";

// A gradation that rises over the luminance, a window of radius 3.
Params pencilParams(int w, int h, float opacity, int method)
{
    Params p;
    std::memset(&p, 0, sizeof(p));
    MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 0.14f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 3.0f;
    p.gpu_loopstep_mulitplier = 3.0f;
    p.loopstep = 1;
    p.kernel_exponent = 2.0f;
    p.width = w;
    p.height = h;
    p.panoramamode = MP_UI_GetPanoramaMode();
    p.p[0][0] = 0.7f;
    p.p[1][0] = 0.4f;
    float* r = p.p[2];
    for (int i = 0; i < 6; ++i) {
        r[2 * i] = 0.2f * float(i);
        r[2 * i + 1] = 0.3f + 0.14f * float(i);
    }
    MP_calcSplineCoefficients(r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11], &p);
    p.p[3][0] = float(method);
    p.p[3][1] = opacity;
    MP_calcKernelWidths(3, &p);
    return p;
}

class PencilCL : public cltest::DeviceTest {};

TEST_F(PencilCL, TheTwinAgreesWithTheCPUKernelWithinTwoLevels)
{
    const int w = 47, h = 35;
    const Image src = cltest::NoisyRamp(w, h, 5);
    struct Mode {
        const char* what;
        float opacity;
        int method;
    };
    const Mode modes[] = {{"plain", 100.0f, 0}, {"opacity 70 %", 70.0f, 0}, {"layer method 3", 100.0f, 3}};
    for (const int pano : {0, 1})
        for (const Mode& mode : modes) {
            SCOPED_TRACE(std::string(mode.what) + (pano ? " panorama" : ""));
            MP_UI_SetPanoramaMode(pano);
            Params cpu = pencilParams(w, h, mode.opacity, mode.method);
            Image in = src, expected(src.size());
            ASSERT_EQ(MP_calcPixelPencilPaint(w, h, in.data(), expected.data(), 6, 6, &cpu), MP_SUCCESS);
            Image got(src.size(), 1);
            ASSERT_TRUE(RunOnDevice(m, kKey, uint32_t(w), uint32_t(h), src, got,
                                    pencilParams(w, h, mode.opacity, mode.method)));
            EXPECT_LE(MaxDiff(got, expected), 2);
            EXPECT_GT(MaxDiff(got, src), 1000);
        }
}

TEST_F(PencilCL, TheExecutorRunsTheTwinOnTheDevice)
{
    // Taller than one stripe, so the device works on overlapping stripes.
    const int w = 64, h = 700;
    const Image src = cltest::NoisyRamp(w, h, 9);
    EXPECT_EQ(MP_isCPUKernel(kKey), 0);
    Params params = pencilParams(w, h, 100.0f, 0);
    Image a = src, b(src.size(), 0);
    MP_UI_SetLogOutput(1);
    testing::internal::CaptureStdout();
    const int32_t result = m->executeKernel(kKey, w, h, a.data(), b.data(), 6, 6, &params, -1, 0.0f, 1.0f, true, true);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, 0);
    EXPECT_NE(log.find(std::string(kKey) + "/OCL_CPU/"), std::string::npos) << log;
    // The CPU kernel with the record as the executor filled it.
    Image in = src, expected(src.size());
    params.y_offset = 0;
    ASSERT_EQ(MP_calcPixelPencilPaint(w, h, in.data(), expected.data(), 6, 6, &params), MP_SUCCESS);
    EXPECT_LE(MaxDiff(b, expected), 2);
    EXPECT_NE(b, src);
}

}  // namespace

}  // namespace pencil_cl_test
