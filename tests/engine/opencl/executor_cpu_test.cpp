// The executor's CPU path without any OpenCL device: the run-time fields the
// CPU twin sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <memory>
#include <vector>

#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"

namespace executor_cpu_test {

namespace {

class ExecutorCPU : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetLogOutput(1);
        MP_UI_SetAbort(0);
        MP_UI_SetCalcForceMode(0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        multiplier = MP_UI_GetUnitKernelMultiplier();
        params = std::make_unique<Params>();
        std::memset(params.get(), 0, sizeof(Params));
        params->kernel_exponent = 2.0f;
        params->previewscalingfactor = 1.0f;
    }
    void TearDown() override { MP_UI_SetUnitKernelMultiplier(multiplier); }

    float multiplier = 1.0f;
    std::unique_ptr<Params> params;
};

// A kernel of radius 0: the executor's margin is max(1, 1 x multiplier), but
// the CPU twin gets the widths of max(1, 0 x multiplier) = 1 row.
TEST_F(ExecutorCPU, CPUTwinWidthsFollowTheKernelRadius)
{
    const char* name = "MP_calcPixelColorIntensity";
    params->p[0][0] = 0.7f;
    ASSERT_EQ(MP_getKernelRadius(name, params.get()), 0);
    ASSERT_EQ(MP_isKernelActive(name, params.get()), 1);

    for (const float multiplier : {1.0f, 3.0f, 7.5f}) {
        SCOPED_TRACE(multiplier);
        MP_UI_SetUnitKernelMultiplier(multiplier);
        const uint32_t w = 16, h = 8;
        std::vector<uint16_t> src(size_t(w) * h * 3, 20000);
        std::vector<uint16_t> dst(src.size(), 0);

        testing::internal::CaptureStdout();
        // The widths are set before the twin runs, whether or not it exists yet.
        OpenCLManager::instance()->executeKernel(name, w, h, src.data(), dst.data(), 6, 6, params.get(), -1,
                                                 0.0f, 1.0f, true, true);
        const std::string log = testing::internal::GetCapturedStdout();
        // The timing line keeps the executor's margin.
        const std::string margin = "(" + std::to_string(std::max(1, int(multiplier))) + ",500)";
        EXPECT_NE(log.find("MP_calcPixelColorIntensity/CPU/komplett" + margin), std::string::npos) << log;

        auto expected = std::make_unique<Params>();
        std::memset(expected.get(), 0, sizeof(Params));
        expected->kernel_exponent = params->kernel_exponent;
        MP_calcKernelWidths(1, expected.get());
        EXPECT_EQ(params->lx_max, expected->lx_max);
        EXPECT_EQ(std::memcmp(params->lx, expected->lx, sizeof(params->lx)), 0);
    }
}

}  // namespace

}  // namespace executor_cpu_test
