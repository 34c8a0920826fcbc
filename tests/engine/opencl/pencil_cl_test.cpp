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
#include "engine/mp_dispatch.h"
#include "engine/mp_kerneltable.h"
#include "engine/mp_params.h"
#include "engine/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"
#include "tests/common/test_util.h"

namespace {

using Image = std::vector<uint16_t>;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

bool deviceReady()
{
    static const bool ready = [] {
        // The engine tables the CPU kernels read (exponential, square root).
        MP_UI_Init("", 4, 1920, 1080);
        OpenCLManager* m = OpenCLManager::instance();
        if (m->cpu_program) return true;
        if (!m->loadLibrary()) return false;
        if (m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0) return false;
        if (m->init(MP_CALCMODE_OPENCL_CPU) != 0) return false;
        m->calcPixelPerKernelPack();
        return true;
    }();
    return ready;
}

bool runOnDevice(OpenCLManager* m, const char* name, uint32_t w, uint32_t h, const Image& src, Image& dst,
                 const Params& params)
{
    cl_int err = 0;
    cl_kernel k = m->clCreateKernel(m->cpu_program, name, &err);
    if (!k || err != CL_SUCCESS) return false;
    const size_t bytes = src.size() * 2;
    cl_mem in = m->clCreateBuffer(m->cpu_context, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, bytes,
                                  const_cast<uint16_t*>(src.data()), &err);
    cl_mem out = m->clCreateBuffer(m->cpu_context, CL_MEM_WRITE_ONLY, bytes, nullptr, &err);
    cl_mem prm = m->clCreateBuffer(m->cpu_context, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, sizeof(Params),
                                   const_cast<Params*>(&params), &err);
    bool ok = in && out && prm;
    if (ok) {
        m->clSetKernelArg(k, 0, sizeof(cl_uint), &w);
        m->clSetKernelArg(k, 1, sizeof(cl_uint), &h);
        m->clSetKernelArg(k, 2, sizeof(cl_mem), &in);
        m->clSetKernelArg(k, 3, sizeof(cl_mem), &out);
        m->clSetKernelArg(k, 4, sizeof(cl_mem), &prm);
        const size_t global[2] = {w, h};
        ok = m->clEnqueueNDRangeKernel(m->cpu_command_queue, k, 2, nullptr, global, nullptr, 0, nullptr,
                                       nullptr) == CL_SUCCESS &&
             m->clFinish(m->cpu_command_queue) == CL_SUCCESS &&
             m->clEnqueueReadBuffer(m->cpu_command_queue, out, CL_TRUE, 0, bytes, dst.data(), 0, nullptr,
                                    nullptr) == CL_SUCCESS;
    }
    for (cl_mem b : {in, out, prm})
        if (b) m->clReleaseMemObject(b);
    m->clReleaseKernel(k);
    return ok;
}

// A ramp with noise and colour fringes: every twin changes it.
Image picture(int w, int h, uint32_t seed)
{
    Image img(size_t(w) * h * 3);
    uint32_t s = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                s = s * 1664525u + 1013904223u;
                double v = 8000 + 45000.0 * (x + 2 * y) / (w + 2.0 * h) + int(s >> 20) % 5000 - 2500;
                if ((x / 4 + c) % 3 == 0) v += 9000;
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(std::clamp(v, 0.0, 65535.0));
            }
    return img;
}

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

class PencilCL : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(deviceReady());
        m = OpenCLManager::instance();
        maxAlloc = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
        if (!(maxAlloc > 0.0)) {
            m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
            maxAlloc = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
        }
        ASSERT_GT(maxAlloc, 0.0);
        MP_UI_SetAbort(0);
        MP_UI_SetCalcForceMode(0);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
        MP_UI_SetMaxPixelPerKernelPack(8192);
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, maxAlloc);
    }

    OpenCLManager* m = nullptr;
    double maxAlloc = 0.0;
};

int maxDiff(const Image& a, const Image& b)
{
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}

TEST_F(PencilCL, TheTwinAgreesWithTheCPUKernelWithinTwoLevels)
{
    const int w = 47, h = 35;
    const Image src = picture(w, h, 5);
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
            ASSERT_TRUE(runOnDevice(m, kKey, uint32_t(w), uint32_t(h), src, got,
                                    pencilParams(w, h, mode.opacity, mode.method)));
            EXPECT_LE(maxDiff(got, expected), 2);
            EXPECT_GT(maxDiff(got, src), 1000);
        }
}

TEST_F(PencilCL, TheExecutorRunsTheTwinOnTheDevice)
{
    // Taller than one stripe, so the device works on overlapping stripes.
    const int w = 64, h = 700;
    const Image src = picture(w, h, 9);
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
    EXPECT_LE(maxDiff(b, expected), 2);
    EXPECT_NE(b, src);
}

}  // namespace
