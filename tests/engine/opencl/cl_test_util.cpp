#include "tests/engine/opencl/cl_test_util.h"

#include <algorithm>
#include <cstdlib>

#include "engine/dispatch/mp_dispatch.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace cltest {

bool DeviceReady()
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

bool RunOnDevice(OpenCLManager* m, const char* name, uint32_t w, uint32_t h, const Picture& src, Picture& dst,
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
        // The queue may run out of order: the read waits for the kernel.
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

Picture NoisyRamp(int w, int h, uint32_t seed)
{
    Picture img(size_t(w) * h * 3);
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

int MaxDiff(const Picture& a, const Picture& b)
{
    int worst = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return a.size() == b.size() ? worst : 65535;
}

void DeviceTest::SetUp()
{
    ASSERT_TRUE(DeviceReady());
    m = OpenCLManager::instance();
    maxAlloc = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    if (!(maxAlloc > 0.0)) {
        // Another test may have lowered it; ask the device again.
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

void DeviceTest::TearDown()
{
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, maxAlloc);
}

}  // namespace cltest
