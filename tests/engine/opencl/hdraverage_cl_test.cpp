// The OpenCL twin of the HDR average weight on PoCL's CPU device: it writes
// one map value per pixel, the CPU map, and nothing past a map-sized buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/kernels/mp_hdrmerge.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"
#include "tests/common/test_util.h"
#include "tests/engine/opencl/cl_test_util.h"

namespace hdraverage_cl_test {

namespace {

// Runs the device kernel over w x h work items on a map buffer of w x h
// values followed by `guard` values of 0xBEEF; returns the whole buffer.
std::vector<uint16_t> runOnDevice(OpenCLManager* m, uint32_t w, uint32_t h, const std::vector<uint16_t>& src,
                                  const Params& params, size_t guard)
{
    cl_int err = 0;
    cl_kernel kernel = m->clCreateKernel(m->cpu_program, "MP_calcPixelHDRaverage", &err);
    EXPECT_EQ(err, CL_SUCCESS);
    if (!kernel) return {};
    std::vector<uint16_t> map(size_t(w) * h + guard, 0xBEEF);
    cl_mem s = m->clCreateBuffer(m->cpu_context, CL_MEM_READ_WRITE, src.size() * 2, nullptr, &err);
    cl_mem d = m->clCreateBuffer(m->cpu_context, CL_MEM_READ_WRITE, map.size() * 2, nullptr, &err);
    cl_mem p = m->clCreateBuffer(m->cpu_context, CL_MEM_READ_ONLY, sizeof(Params), nullptr, &err);
    cl_command_queue q = m->cpu_command_queue;
    EXPECT_EQ(m->clEnqueueWriteBuffer(q, s, CL_TRUE, 0, src.size() * 2, src.data(), 0, nullptr, nullptr), CL_SUCCESS);
    EXPECT_EQ(m->clEnqueueWriteBuffer(q, d, CL_TRUE, 0, map.size() * 2, map.data(), 0, nullptr, nullptr), CL_SUCCESS);
    EXPECT_EQ(m->clEnqueueWriteBuffer(q, p, CL_TRUE, 0, sizeof(Params), &params, 0, nullptr, nullptr), CL_SUCCESS);
    m->clSetKernelArg(kernel, 0, sizeof(cl_uint), &w);
    m->clSetKernelArg(kernel, 1, sizeof(cl_uint), &h);
    m->clSetKernelArg(kernel, 2, sizeof(cl_mem), &s);
    m->clSetKernelArg(kernel, 3, sizeof(cl_mem), &d);
    m->clSetKernelArg(kernel, 4, sizeof(cl_mem), &p);
    const size_t global[2] = {w, h};
    EXPECT_EQ(m->clEnqueueNDRangeKernel(q, kernel, 2, nullptr, global, nullptr, 0, nullptr, nullptr), CL_SUCCESS);
    EXPECT_EQ(m->clFinish(q), CL_SUCCESS);
    EXPECT_EQ(m->clEnqueueReadBuffer(q, d, CL_TRUE, 0, map.size() * 2, map.data(), 0, nullptr, nullptr), CL_SUCCESS);
    m->clReleaseMemObject(s);
    m->clReleaseMemObject(d);
    m->clReleaseMemObject(p);
    m->clReleaseKernel(kernel);
    return map;
}

TEST(HDRAverageCL, DeviceMapEqualsTheCPUMap)
{
    ASSERT_TRUE(cltest::DeviceReady());
    OpenCLManager* m = OpenCLManager::instance();
    MP_UI_SetAbort(0);
    struct Case {
        uint32_t w, h;
        float weight;
    };
    const Case cases[] = {{37, 29, 0.5f}, {64, 48, 0.0f}, {1, 17, 1.0f}, {300, 7, 0.123f},
                          {5, 5, 2.5f},   {9, 3, -0.4f},  {8, 8, std::nanf("")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " weight " + std::to_string(c.weight));
        const std::vector<uint16_t> src = testutil::MakeRGB48(int(c.w), int(c.h), c.w + c.h);
        Params params;
        std::memset(&params, 0, sizeof(params));
        params.width = int32_t(c.w);
        params.height = int32_t(c.h);
        params.p[2][0] = c.weight;
        std::vector<uint16_t> cpu(size_t(c.w) * c.h, 0), in = src;
        ASSERT_EQ(MP_calcPixelHDRaverage(int32_t(c.w), int32_t(c.h), in.data(), cpu.data(), 6, 6, &params), MP_SUCCESS);
        const size_t guard = size_t(c.w) * c.h * 2;
        const std::vector<uint16_t> dev = runOnDevice(m, c.w, c.h, src, params, guard);
        ASSERT_EQ(dev.size(), cpu.size() + guard);
        EXPECT_TRUE(std::equal(cpu.begin(), cpu.end(), dev.begin()));
        EXPECT_TRUE(std::all_of(dev.begin() + long(cpu.size()), dev.end(), [](uint16_t v) { return v == 0xBEEF; }))
            << "written past the map";
    }
}

}  // namespace

}  // namespace hdraverage_cl_test
