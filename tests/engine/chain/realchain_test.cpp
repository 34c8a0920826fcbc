// The operator chain on the real executor (CPU twins) with small pictures:
// the chain's result equals the kernels run one by one with the records the
// chain builds.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"
#include "tests/common/test_util.h"
#include "tests/engine/chain/chain_test_util.h"

namespace realchain_test {

using namespace chaintest;

namespace {

constexpr int kW = 28;
constexpr int kH = 20;

// The record the chain starts every operator with.
std::unique_ptr<Params> baseParams(const SPPOperator& op)
{
    auto p = std::make_unique<Params>();
    std::memset(p.get(), 0, sizeof(Params));
    p->previewscalingfactor = MP_UI_CalcPreviewScalingFactor(kW, kH, kW, kH);
    MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->loopstep = MP_UI_GetLoopstep();
    p->depthmapwidth = p->depthmapheight = 1;
    for (size_t j = 0; j < op.Parameters.size() && j < size_t(MP_MAX_PARAMETER); ++j)
        std::memcpy(p->p[j], op.Parameters[j].pfValues, sizeof(p->p[j]));
    return p;
}

// Turns parameter `row` into a flat curve at 1 (full effect everywhere).
SPPOperator withCurve(SPPOperator op, size_t row)
{
    const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    op.Parameters[row].eType = eSPLINE;
    std::memcpy(op.Parameters[row].pfValues, curve, sizeof(curve));
    return op;
}

int32_t runKernel(const char* name, std::vector<uint16_t>& img, Params* p)
{
    return OpenCLManager::instance()->executeKernel(name, kW, kH, img.data(), img.data(), 6, 6, p, -1, 0.0f, 0.0f,
                                                    true, true);
}

class RealChain : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetFilmTypPrePost(0);
        picture = testutil::MakeRGB48(kW, kH, 11);
        ASSERT_EQ(CPostProcessing::SetImage(picture.data(), kW, kH, kW, kH, false), MP_SUCCESS);
    }
    void TearDown() override { CPostProcessing::FreeImages(); }
    std::vector<uint16_t> result() const
    {
        const uint16_t* out = CPostProcessing::GetImage();
        return std::vector<uint16_t>(out, out + picture.size());
    }

    std::vector<uint16_t> picture;
    CPostProcessing pp;
};

TEST_F(RealChain, GPUChainWithIneffectiveMiddleMatchesTheKernelsOneByOne)
{
    SPPOperator sharpen = withCurve(MakeOperator("MP_calcPixelHDLumSharpen", {0.6f, 0.4f, 0.0f}), 2);
    AddLayer(sharpen, 0.0f, 100.0f);
    SPPOperator idle = MakeOperator("MP_calcPixelSharpen", {0.0f, 0.0f, 0.0f});
    SPPOperator denoise = withCurve(MakeOperator("MP_calcPixelDeNoiseLumHD", {0.5f, 0.6f, 0.0f}), 2);
    AddLayer(denoise, 12.0f, 80.0f);
    pp.Operators() = {sharpen, idle, denoise};
    ASSERT_EQ(pp.Process(kW, kH, false), MP_SUCCESS);

    std::vector<uint16_t> ref = picture;
    auto p = baseParams(sharpen);
    ASSERT_EQ(runKernel("MP_calcPixelHDLumSharpen", ref, p.get()), MP_SUCCESS);
    p = baseParams(denoise);
    p->p[3][0] = 0.0f;  // first pass without the layer method
    ASSERT_EQ(runKernel("MP_calcPixelDeNoiseLumHD", ref, p.get()), MP_SUCCESS);
    p = baseParams(denoise);
    p->p[0][0] *= 0.33333f;
    p->p[1][0] *= 0.5f;
    ASSERT_EQ(runKernel("MP_calcPixelDeNoiseLumHD", ref, p.get()), MP_SUCCESS);
    EXPECT_NE(ref, picture);
    EXPECT_EQ(result(), ref);
}

TEST_F(RealChain, IteratedDeNoiseMatchesItsPasses)
{
    // Row 2 = 0.01: n = trunc(2.99) = 2 passes at strength 0.5.
    SPPOperator op = withCurve(MakeOperator("MP_calcPixelDeNoiseLumIterHD", {0.5f, 0.6f, 0.01f, 0.0f}), 3);
    AddLayer(op, 12.0f, 100.0f);
    pp.Operators() = {op};
    ASSERT_EQ(pp.Process(kW, kH, false), MP_SUCCESS);

    std::vector<uint16_t> ref = picture;
    auto p = baseParams(op);
    p->p[4][0] = 0.0f;
    ASSERT_EQ(runKernel("MP_calcPixelDeNoiseLumIterHD", ref, p.get()), MP_SUCCESS);
    p = baseParams(op);
    p->p[0][0] = 0.5f * 0.9659f;
    p->p[1][0] = 0.6f * 0.5f;
    ASSERT_EQ(runKernel("MP_calcPixelDeNoiseLumIterHD", ref, p.get()), MP_SUCCESS);
    EXPECT_EQ(result(), ref);
}

}  // namespace

}  // namespace realchain_test
