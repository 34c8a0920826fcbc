// The single-scale focus-stacking keys through the kernel executor with the
// PoCL device up: the program holds no device kernel of these names, so the
// executor ends in the CPU kernel and reports the CPU mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/dispatch/mp_dispatch.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"
#include "tests/common/test_util.h"

namespace focusstack_executor_test {

namespace {

bool deviceReady()
{
    static const bool ready = [] {
        MP_InitValues(4);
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

std::unique_ptr<Params> focusParams()
{
    auto p = std::make_unique<Params>();
    std::memset(p.get(), 0, sizeof(Params));
    MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->loopstep = 1;
    p->p[0][0] = 0.3f;
    p->p[2][0] = 0.7f;
    p->p[3][0] = 0.05f;
    return p;
}

TEST(FocusStackExecutor, SingleScaleKeysFallBackToTheCPUKernel)
{
    ASSERT_TRUE(deviceReady());
    OpenCLManager* m = OpenCLManager::instance();
    const double maxAlloc = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    if (!(maxAlloc > 0.0)) m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    ASSERT_GT(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0.0);
    MP_UI_SetLogOutput(1);
    MP_UI_SetAbort(0);
    MP_UI_SetCalcForceMode(0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);

    const int w = 48, h = 36;
    const std::vector<uint16_t> src = testutil::MakeRGB48(w, h, 21);
    for (const char* name : {"MP_calcPixelHDRfocusstackmce", "MP_calcPixelHDRfocusstackmse",
                             "MP_calcPixelHDRfocusstackvar", "MP_calcPixelHDRfocusstackrgb"}) {
        SCOPED_TRACE(name);
        // The executor would use the device for these keys if it had a kernel.
        EXPECT_EQ(MP_isCPUKernel(name), 0);
        std::vector<uint16_t> in = src, viaExecutor(size_t(w) * h, 0);
        auto p = focusParams();
        testing::internal::CaptureStdout();
        const int32_t result =
            m->executeKernel(name, w, h, in.data(), viaExecutor.data(), 6, 2, p.get(), -1, 0.0f, 1.0f, true, true);
        const std::string log = testing::internal::GetCapturedStdout();
        ASSERT_EQ(result, MP_SUCCESS) << log;
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
        EXPECT_NE(log.find(std::string(name) + "/CPU/"), std::string::npos) << log;

        // The same kernel on the CPU directly, with the row widths the
        // executor hands its CPU twin.
        auto q = focusParams();
        q->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
        q->cpu_loopstep_mulitplier = p->cpu_loopstep_mulitplier;
        MP_calcKernelWidths(std::max(1, int(float(MP_getKernelRadius(name, q.get())) * q->unit_kernel_multiplier)),
                            q.get());
        std::vector<uint16_t> direct(size_t(w) * h, 0);
        in = src;
        ASSERT_EQ(MP_calcPixelByName(name, w, h, in.data(), direct.data(), 6, 2, q.get(), -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(viaExecutor, direct);
        EXPECT_GT(*std::max_element(direct.begin(), direct.end()), 1);
    }
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, maxAlloc);
}

}  // namespace

}  // namespace focusstack_executor_test
