// The operator chain with a recording executor: which kernels run, with which
// parameters, progress ranges and device flags.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/chain/mp_postprocessing.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/chain/chain_test_util.h"

namespace chain_test {

using namespace chaintest;

namespace {

constexpr int kW = 40;
constexpr int kH = 36;

class Chain : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        picture = testutil::MakeRGB48(kW, kH, 3);
        ASSERT_EQ(CPostProcessing::SetImage(picture.data(), kW, kH, kW, kH, false), MP_SUCCESS);
    }
    void TearDown() override { CPostProcessing::FreeImages(); }

    std::vector<uint16_t> picture;
    TestHost host;
    Recorder rec;
    CPostProcessing pp;
};

TEST_F(Chain, GPUOperatorsKeepTheImageOnTheDeviceAcrossAnIneffectiveOne)
{
    ASSERT_EQ(MP_isCPUKernel("MP_calcPixelHDLumSharpen"), 0);
    ASSERT_EQ(MP_isCPUKernel("MP_calcPixelPlastics"), 0);
    ASSERT_EQ(MP_isCPUKernel("MP_calcPixelSharpen"), 1);

    auto& ops = pp.Operators();
    ops.push_back(MakeOperator("MP_calcPixelHDLumSharpen", {0.5f, 0.5f}));
    ops.push_back(MakeOperator("MP_calcPixelSharpen", {0.0f, 0.0f, 0.0f}));  // strength 0: no effect
    ops.push_back(MakeOperator("MP_calcPixelPlastics", {0.5f}));
    EXPECT_FALSE(pp.IsOperatorEffective(ops[1]));
    ASSERT_EQ(pp.Process(kW, kH, false), MP_SUCCESS);

    ASSERT_EQ(rec.calls.size(), 3u);
    EXPECT_TRUE(rec.calls[0].upload);
    EXPECT_FALSE(rec.calls[0].readBack);
    EXPECT_FALSE(rec.calls[2].upload);
    EXPECT_TRUE(rec.calls[2].readBack);

    // The same middle operator with an effect: a CPU step between them.
    rec.calls.clear();
    ops[1].Parameters[0].pfValues[0] = 0.5f;
    ASSERT_EQ(pp.Process(kW, kH, false), MP_SUCCESS);
    ASSERT_EQ(rec.calls.size(), 3u);
    EXPECT_TRUE(rec.calls[0].readBack);
    EXPECT_TRUE(rec.calls[2].upload);

    // An inactive operator is skipped entirely, the unknown one is not run.
    rec.calls.clear();
    ops[1].bActive = false;
    ops.insert(ops.begin() + 1, MakeOperator("MP_calcPixelNoSuchEffect", {0.5f}));
    ASSERT_EQ(pp.Process(kW, kH, false), MP_SUCCESS);
    EXPECT_EQ(rec.names(), (std::vector<std::string>{"MP_calcPixelHDLumSharpen", "MP_calcPixelPlastics"}));
    EXPECT_FALSE(rec.calls[0].readBack);
    EXPECT_FALSE(rec.calls[1].upload);

    // Its black-and-white point and smoothing passes are not run either, so
    // they must not pull the neighbours' image to the CPU.
    ASSERT_EQ(MP_isCPUKernel("MP_calcPixelbwpoint"), 1);
    ASSERT_EQ(MP_isCPUKernel("MP_calcPixelLocalContrast"), 1);
    for (auto [bw, smooth] : {std::pair{true, 0}, std::pair{false, 1}, std::pair{true, 1}}) {
        SCOPED_TRACE(testing::Message() << "bw " << bw << ", smoothing " << smooth);
        rec.calls.clear();
        ops[1].bCalcBW = bw;
        ops[1].iprecalcSmooth = smooth;
        ASSERT_EQ(pp.Process(kW, kH, false), MP_SUCCESS);
        EXPECT_EQ(rec.names(), (std::vector<std::string>{"MP_calcPixelHDLumSharpen", "MP_calcPixelPlastics"}));
        EXPECT_FALSE(rec.calls[0].readBack);
        EXPECT_FALSE(rec.calls[1].upload);
    }
}

TEST_F(Chain, ParametersBecomeRowsAndAtMostElevenReachTheKernel)
{
    SPPOperator op = MakeOperator("MP_calcPixelHDSharpen", {});
    op.Parameters.clear();
    for (int j = 0; j < 16; ++j) {
        SPPParameter p;
        p.eType = eSLIDER;
        p.pfValues[0] = 0.01f * float(j + 1);
        p.pfValues[255] = float(j);
        op.Parameters.push_back(p);
    }
    pp.Operators().push_back(op);
    ASSERT_EQ(pp.Process(kW * 2, kH * 2, false), MP_SUCCESS);
    ASSERT_EQ(rec.calls.size(), 1u);
    const Params& p = *rec.calls[0].params;
    for (int j = 0; j < MP_MAX_PARAMETER; ++j) {
        EXPECT_EQ(p.p[j][0], 0.01f * float(j + 1));
        EXPECT_EQ(p.p[j][255], float(j));
    }
    EXPECT_EQ(p.previewscalingfactor, 0.5f);
    EXPECT_EQ(p.depthmapwidth, 1);
    EXPECT_EQ(p.depthmapheight, 1);
    EXPECT_TRUE(rec.calls[0].sourceIsDestination);
}

TEST_F(Chain, IterativeDeNoisePassCounts)
{
    struct Case {
        float strength;
        size_t passes;
    };
    const Case cases[] = {{0.002f, 20}, {0.5f, 180}, {1.0f, 200}, {0.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strength);
        rec.calls.clear();
        pp.Operators().clear();
        SPPOperator op = MakeOperator("MP_calcPixelDeNoiseLumIterHD", {c.strength, 0.8f, 1.0f, 0.0f});
        AddLayer(op, 12.0f, 100.0f);  // row 4
        pp.Operators().push_back(op);
        ASSERT_EQ(pp.Process(kW, kH, false), MP_SUCCESS);
        ASSERT_EQ(rec.calls.size(), c.passes);
        float s = c.strength;
        float q = 0.8f;
        for (size_t k = 0; k < rec.calls.size(); ++k) {
            const Call& call = rec.calls[k];
            EXPECT_EQ(call.upload, k == 0);
            EXPECT_EQ(call.readBack, k + 1 == c.passes);
            EXPECT_EQ(Row(call, 0), s);
            EXPECT_EQ(Row(call, 1), q);
            // Only the last pass blends with the layer method.
            EXPECT_EQ(Row(call, 4), k + 1 == c.passes ? 12.0f : 0.0f);
            EXPECT_FLOAT_EQ(call.scale, 1.0f / float(c.passes + 1));
            s *= 0.9659f;
            q *= 0.5f;
        }
    }
}

TEST_F(Chain, HDDeNoiseRunsTwiceAndKeepsChannelMethods)
{
    for (float method : {38.0f, 12.0f}) {
        SCOPED_TRACE(method);
        rec.calls.clear();
        pp.Operators().clear();
        SPPOperator op = MakeOperator("MP_calcPixelDeNoiseLumHD", {0.6f, 0.8f, 0.0f});
        AddLayer(op, method, 100.0f);  // row 3
        pp.Operators().push_back(op);
        ASSERT_EQ(pp.Process(kW, kH, false), MP_SUCCESS);
        ASSERT_EQ(rec.calls.size(), 2u);
        EXPECT_EQ(Row(rec.calls[0], 3), method == 38.0f ? 38.0f : 0.0f);
        EXPECT_EQ(Row(rec.calls[1], 3), method);
        EXPECT_EQ(Row(rec.calls[0], 0), 0.6f);
        EXPECT_EQ(Row(rec.calls[1], 0), 0.6f * 0.33333f);
        EXPECT_EQ(Row(rec.calls[1], 1), 0.8f * 0.5f);
        EXPECT_EQ(rec.calls[0].scale, 0.75f);
        EXPECT_EQ(rec.calls[1].offset, 0.75f);
        EXPECT_EQ(rec.calls[1].scale, 0.25f);
        EXPECT_TRUE(rec.calls[0].upload);
        EXPECT_FALSE(rec.calls[0].readBack);
        EXPECT_FALSE(rec.calls[1].upload);
        EXPECT_TRUE(rec.calls[1].readBack);
    }

    // UHD: the follow-up pass is the HD kernel with a raised quality.
    rec.calls.clear();
    pp.Operators() = {MakeOperator("MP_calcPixelDeNoiseU2HD", {0.6f, 0.5f, 0.0f, 0.0f})};
    ASSERT_EQ(pp.Process(kW, kH, false), MP_SUCCESS);
    ASSERT_EQ(rec.names(), (std::vector<std::string>{"MP_calcPixelDeNoiseU2HD", "MP_calcPixelDeNoiseHD"}));
    EXPECT_EQ(Row(rec.calls[1], 1), 0.5f * 0.8f + 0.2f);
    EXPECT_EQ(rec.calls[0].scale, 0.85f);
    EXPECT_EQ(rec.calls[1].scale, 0.15f);

    // Preview runs every kernel once.
    ASSERT_EQ(CPostProcessing::SetImage(picture.data(), kW, kH, 20, 20, true), MP_SUCCESS);
    rec.calls.clear();
    ASSERT_EQ(pp.Process(kW, kH, true), MP_SUCCESS);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].step, -1);
    EXPECT_EQ(rec.calls[0].scale, 0.0f);
}

TEST_F(Chain, ToneMappingMultipleModeTwoRunsThreeTimes)
{
    MP_UI_SetTonemappingMultipleMode(2);
    MP_UI_SetTM3dLevel(0);
    MP_UI_SetPreSmoothFlags(0);
    SPPOperator tm = MakeOperator("MP_calcPixelTMmeanlog", {0.3f, 0.6f, 0.5f, 0.2f, 0.4f, 0.5f, 0.5f});
    tm.Parameters[7].pfValues[0] = 1.0f;  // geometry row 7: one additive set
    pp.Operators() = {tm, MakeOperator("MP_calcPixelSharpen", {0.5f, 0.0f, 0.0f})};
    ASSERT_EQ(pp.Process(kW, kH, false), MP_SUCCESS);

    const auto calls = rec.named("MP_calcPixelTMmeanlog");
    ASSERT_EQ(calls.size(), 3u);
    const float unit = 0.5f / 21.0f;  // two active operators
    EXPECT_EQ(calls[0]->scale, 18.0f * unit);
    EXPECT_EQ(calls[1]->offset, 18.0f * unit);
    EXPECT_EQ(calls[2]->offset, 19.0f * unit);
    EXPECT_EQ(calls[1]->scale, unit);
    const float x = 0.6f;
    const float first = std::pow(x, 2.71f) * x + (1.0f - x) * x;
    EXPECT_EQ(Row(*calls[0], 1), first);
    EXPECT_EQ(Row(*calls[0], 3), 0.2f);
    EXPECT_EQ(Row(*calls[1], 1), first * 0.5f + 0.25f);
    EXPECT_EQ(Row(*calls[2], 1), (first * 0.5f + 0.25f) * 0.5f + 0.25f);
    for (int r = 1; r < 3; ++r) {
        EXPECT_EQ(Row(*calls[r], 0), 0.0f);
        EXPECT_EQ(Row(*calls[r], 3), 0.0f);
        EXPECT_EQ(Row(*calls[r], 4), 0.0f);
        EXPECT_EQ(Row(*calls[r], 7), 1.0f);
        EXPECT_FALSE(calls[r]->upload);
        EXPECT_EQ(calls[r]->preSmooth, 0);
    }
    EXPECT_FALSE(calls[0]->readBack);
    EXPECT_FALSE(calls[1]->readBack);
    EXPECT_TRUE(calls[2]->readBack);  // the next step runs on the CPU
}

TEST_F(Chain, ToneMappingRepeatsWithPreSmoothingDoNotLoseTheMainResult)
{
    // The repeats upload the host image; the main pass must have read back.
    for (int level : {0, 2}) {
        rec.calls.clear();
        MP_UI_SetTonemappingMultipleMode(level == 0 ? 2 : 0);
        MP_UI_SetTM3dLevel(level);
        MP_UI_SetPreSmoothFlags(1);
        SPPOperator tm = MakeOperator("MP_calcPixelTMmeanlog", {0.3f, 0.6f, 0.5f, 0.2f, 0.4f, 0.5f, 0.5f});
        pp.Operators() = {tm};
        ASSERT_EQ(pp.Process(kW, kH, false), MP_SUCCESS);
        ASSERT_GE(rec.calls.size(), 2u);
        EXPECT_TRUE(rec.calls[1].upload) << "level " << level;
        EXPECT_TRUE(rec.calls[0].readBack) << "level " << level;
    }
    MP_UI_SetPreSmoothFlags(0);
    MP_UI_SetTonemappingMultipleMode(0);
    MP_UI_SetTM3dLevel(0);
}

TEST_F(Chain, ToneMappingDetailPassesFollowTheLevel)
{
    MP_UI_SetTonemappingMultipleMode(0);
    MP_UI_SetTM3dLevel(2);
    SPPOperator tm = MakeOperator("MP_calcPixelTMmeanlog", {0.3f, 0.6f, 0.5f, 0.2f, 0.4f, 0.5f, 0.5f});
    tm.Parameters[7].pfValues[3] = 0.25f;
    pp.Operators() = {tm};
    ASSERT_EQ(pp.Process(kW, kH, false), MP_SUCCESS);
    EXPECT_EQ(rec.names(),
              (std::vector<std::string>{"MP_calcPixelTMmeanlog", "MP_calcPixelSubSharpen",
                                        "MP_calcPixelSubDeNoiseAverage", "MP_calcPixelSubSharpen",
                                        "MP_calcPixelSubDeNoiseAverage", "MP_calcPixelSubSharpen"}));
    const float d = (1.7f - 0.0f / 18.0f) * 2.0f;
    EXPECT_EQ(Row(rec.calls[1], 0), 0.4f);  // max of rows 3 and 4
    EXPECT_EQ(Row(rec.calls[1], 1), 1.0f / d);
    EXPECT_EQ(Row(rec.calls[3], 1), 2.0f / d);
    EXPECT_EQ(Row(rec.calls[2], 2, 3), 0.25f);  // saved geometry row in row 2
    const float unit = 1.0f / 25.0f;
    EXPECT_FLOAT_EQ(rec.calls[5].offset, 25.0f * unit);
    EXPECT_FALSE(rec.calls[0].readBack);
    EXPECT_TRUE(rec.calls[5].readBack);
}

TEST_F(Chain, MaskOperatorForcesTheCPUAndBlendsLaterOperators)
{
    MP_UI_SetCalcForceMode(0);
    rec.action = [](const Call& call, uint32_t w, uint32_t h, uint16_t*, uint16_t* dst, Params*) -> int32_t {
        const size_t n = size_t(w) * h * 3;
        if (MP_isMaskKernel(call.name.c_str())) {
            uint16_t* mask = MP_GetMaskBuffer();
            for (uint32_t y = 0; y < h; ++y)
                for (uint32_t x = 0; x < w; ++x) mask[y * w + x] = x < w / 2 ? 65535 : 0;
        } else {
            const uint16_t value = call.name == "MP_calcPixelHDSharpen" ? 30000 : 60000;
            for (size_t i = 0; i < n; ++i) dst[i] = value;
        }
        return 0;
    };
    pp.Operators() = {MakeOperator("MP_calcPixelHDSharpen", {0.5f, 0.5f}),
                      MakeOperator("MP_calcPixelMaskLuminance", {0.5f}),
                      MakeOperator("MP_calcPixelHDLumSharpen", {0.5f, 0.5f})};
    ASSERT_EQ(pp.Process(kW, kH, false), MP_SUCCESS);
    ASSERT_EQ(rec.calls.size(), 3u);
    EXPECT_EQ(rec.calls[0].forceMode, 0);
    EXPECT_EQ(rec.calls[1].forceMode, MP_CALCMODE_CPU);
    EXPECT_EQ(rec.calls[2].forceMode, MP_CALCMODE_CPU);

    const uint16_t* out = CPostProcessing::GetImage();
    const uint32_t m = 65535 >> 2;
    const uint16_t inside = static_cast<uint16_t>((60000u * m + 30000u * (16384u - m)) >> 14);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            ASSERT_EQ(out[(y * kW + x) * 3 + 1], x < kW / 2 ? inside : 30000) << x << "," << y;

    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    EXPECT_EQ(MP_GetMaskSourceBuffer(), nullptr);
    EXPECT_EQ(MP_GetMaskBufferWidth(), 0);
}

TEST_F(Chain, AFailingOperatorStopsTheChainAndItsStatusIsReturned)
{
    MP_UI_SetPanoramaMode(1);
    rec.action = [](const Call& call, uint32_t, uint32_t, uint16_t*, uint16_t*, Params*) -> int32_t {
        return call.name == "MP_calcPixelMaskLuminance" ? MP_OUTOFMEMORY : 0;
    };
    pp.setRecalculation(true);
    pp.Operators() = {MakeOperator("MP_calcPixelHDSharpen", {0.5f, 0.5f}),
                      MakeOperator("MP_calcPixelMaskLuminance", {0.5f}),
                      MakeOperator("MP_calcPixelHDLumSharpen", {0.5f, 0.5f})};
    EXPECT_EQ(pp.Process(kW, kH, false), MP_OUTOFMEMORY);
    EXPECT_EQ(rec.names(), (std::vector<std::string>{"MP_calcPixelHDSharpen", "MP_calcPixelMaskLuminance"}));
    // The run's state is put back all the same.
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    EXPECT_EQ(MP_GetMaskSourceBuffer(), nullptr);
    EXPECT_EQ(MP_UI_GetCalculationActive(), 0);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_FALSE(pp.getRecalculation());
}

TEST_F(Chain, EmptyStackReportsFullProgressAndNarrowSlotsRunWithoutPanorama)
{
    ProgressRecorder progress;
    ASSERT_EQ(pp.Process(kW, kH, false), MP_SUCCESS);
    EXPECT_TRUE(rec.calls.empty());
    ASSERT_FALSE(progress.events.empty());
    EXPECT_EQ(progress.events.back().step, 5);
    EXPECT_EQ(progress.events.back().fraction, 1.0f);
    EXPECT_EQ(host.counts["ResultChanged"], 1);
    EXPECT_EQ(host.counts["ApplyGammaToEngine"], 1);
    EXPECT_EQ(host.statistics.count("m_iHighestPPCalcTime"), 1u);

    // 31 x 500: panorama mode is off for the run and back afterwards.
    std::vector<uint16_t> narrow = testutil::MakeRGB48(31, 500, 5);
    ASSERT_EQ(CPostProcessing::SetImage(narrow.data(), 31, 500, 31, 500, false), MP_SUCCESS);
    MP_UI_SetPanoramaMode(1);
    pp.Operators() = {MakeOperator("MP_calcPixelHDSharpen", {0.5f, 0.5f})};
    progress.events.clear();
    ASSERT_EQ(pp.Process(31, 500, false), MP_SUCCESS);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].panorama, 0);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    ASSERT_GE(progress.events.size(), 2u);
    EXPECT_TRUE(progress.events[0].message);
    EXPECT_EQ(progress.events[0].text, "HDSharpen");

    // Preview runs send no progress.
    ASSERT_EQ(CPostProcessing::SetImage(narrow.data(), 31, 500, 31, 500, true), MP_SUCCESS);
    progress.events.clear();
    ASSERT_EQ(pp.Process(31, 500, true), MP_SUCCESS);
    EXPECT_TRUE(progress.events.empty());
}

TEST_F(Chain, PrePassAndBlackWhitePassSurroundTheOperator)
{
    SPPOperator op = MakeOperator("MP_calcPixelHDSharpen", {0.5f, 0.5f, 0.0f});
    AddLayer(op, 3.0f, 70.0f);  // row 3, geometry row 4
    op.Parameters[4].pfValues[0] = 1.0f;
    op.iprecalcSmooth = 1;
    op.bCalcBW = true;
    pp.Operators() = {op};
    ASSERT_EQ(MP_getGeometryParamRow("MP_calcPixelHDSharpen"), 4);
    ASSERT_EQ(pp.Process(kW, kH, false), MP_SUCCESS);
    ASSERT_EQ(rec.names(), (std::vector<std::string>{"MP_calcPixelLocalContrast", "MP_calcPixelHDSharpen",
                                                     "MP_calcPixelbwpoint"}));
    const Call& pre = rec.calls[0];
    EXPECT_EQ(Row(pre, 0), 0.05f);
    EXPECT_EQ(Row(pre, 2, 8), 0.8f);
    EXPECT_EQ(Row(pre, 2, 9), 0.8f);
    EXPECT_EQ(Row(pre, 3, 1), 70.0f);
    EXPECT_EQ(Row(pre, 4), 1.0f);
    EXPECT_EQ(pre.scale, 0.5f);
    EXPECT_EQ(rec.calls[1].offset, 0.5f);
    EXPECT_EQ(rec.calls[1].scale, 0.5f);
    const Call& bw = rec.calls[2];
    EXPECT_EQ(Row(bw, 0), 0.0f);
    EXPECT_GT(bw.params->lummax, 0.0f);
    EXPECT_EQ(bw.step, -1);
}

TEST_F(Chain, AbortIsReportedAndClearedAtTheEndOfAFullSizeRun)
{
    rec.action = [](const Call&, uint32_t, uint32_t, uint16_t*, uint16_t*, Params*) -> int32_t {
        MP_UI_SetAbort(1);  // Escape while the first operator runs
        return 0;
    };
    pp.Operators() = {MakeOperator("MP_calcPixelHDSharpen", {0.5f}), MakeOperator("MP_calcPixelPlastics", {0.5f})};
    MP_UI_SetAbort(1);  // a stale flag from before the run does not count
    ASSERT_EQ(pp.Process(kW, kH, false), MP_SUCCESS);
    EXPECT_EQ(host.counts["CalculationAborted"], 1);
    EXPECT_EQ(MP_UI_GetAbort(), 0);
    EXPECT_EQ(MP_UI_GetCalculationActive(), 0);

    // A preview run leaves the flag to its owner.
    ASSERT_EQ(CPostProcessing::SetImage(picture.data(), kW, kH, 10, 10, true), MP_SUCCESS);
    ASSERT_EQ(pp.Process(kW, kH, true), MP_SUCCESS);
    EXPECT_EQ(MP_UI_GetAbort(), 1);
    EXPECT_EQ(host.counts["CalculationAborted"], 1);
    MP_UI_SetAbort(0);
}

TEST_F(Chain, NamesFollowTheCategory)
{
    pp.setName("Detail");
    EXPECT_EQ(pp.getFullName(), QString("Detail"));
    pp.setCategory("natural");
    EXPECT_EQ(pp.getFullName(), QString("natural Detail"));
    pp.setCategory("user");
    EXPECT_EQ(pp.getName(), QString("Detail"));
}

TEST_F(Chain, LayerModeChannel)
{
    SPPOperator plain = MakeOperator("MP_calcPixelHDSharpen", {0.5f});
    SPPOperator red = plain;
    AddLayer(red, 37.0f, 100.0f);
    SPPOperator other = plain;
    AddLayer(other, 39.0f, 100.0f);
    AddLayer(other, 5.0f, 100.0f);  // the last one decides
    pp.Operators() = {plain, red, other};
    EXPECT_EQ(pp.GetLayerModeChannel(-1), 65535);
    EXPECT_EQ(pp.GetLayerModeChannel(3), 65535);
    EXPECT_EQ(pp.GetLayerModeChannel(0), 65535);
    EXPECT_EQ(pp.GetLayerModeChannel(1), 2);
    EXPECT_EQ(pp.GetLayerModeChannel(2), 1);
}

TEST(ChainSlots, SetImageFitsResizesAndReportsMissingMemory)
{
    MP_InitValues(4);
    std::vector<uint16_t> src = testutil::MakeRGB48(80, 40, 2);
    ASSERT_EQ(CPostProcessing::SetImage(src.data(), 80, 40, 40, 40, false), MP_SUCCESS);
    int32_t w = 0, h = 0;
    CPostProcessing::GetImageSize(&w, &h);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 20);
    // A box larger than the image keeps the image size and copies it.
    ASSERT_EQ(CPostProcessing::SetImage(src.data(), 80, 40, 500, 500, false), MP_SUCCESS);
    CPostProcessing::GetImageSize(&w, &h);
    EXPECT_EQ(w, 80);
    EXPECT_EQ(h, 40);
    EXPECT_EQ(std::memcmp(CPostProcessing::GetImage(), src.data(), src.size() * 2), 0);

    // Too large to allocate: failure, the slot is empty, Process does nothing.
    EXPECT_EQ(CPostProcessing::SetImage(src.data(), 2147483647, 2147483647, 0, 0, false), MP_OUTOFMEMORY);
    EXPECT_EQ(CPostProcessing::GetImage(), nullptr);
    CPostProcessing pp;
    EXPECT_EQ(pp.Process(80, 40, false), MP_ZEROPOINTER);
    EXPECT_EQ(CPostProcessing::SetImage(nullptr, 80, 40, 0, 0, false), MP_ZEROPOINTER);
    CPostProcessing::FreeImages();
}

// The box shrinks to the image's aspect only when it fits inside the image;
// a box larger on either side gives the image size.
TEST(ChainSlots, SetImageBoxLargerOnOneSideKeepsTheImageSize)
{
    MP_InitValues(4);
    struct Case {
        int32_t srcW, srcH, boxW, boxH, w, h;
    };
    const Case cases[] = {
        {80, 40, 100, 20, 80, 40}, {80, 40, 20, 100, 80, 40}, {80, 40, 81, 40, 80, 40},
        {80, 40, 0, 30, 80, 40},   {80, 40, 60, 40, 60, 30},  {80, 40, 80, 10, 20, 10},
        {3, 1000, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.srcW << "x" << c.srcH << " box " << c.boxW << "x" << c.boxH);
        std::vector<uint16_t> src = testutil::MakeRGB48(c.srcW, c.srcH, 3);
        ASSERT_EQ(CPostProcessing::SetImage(src.data(), c.srcW, c.srcH, c.boxW, c.boxH, true), MP_SUCCESS);
        int32_t w = 0, h = 0;
        CPostProcessing::GetImageSize(&w, &h, true);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
    CPostProcessing::FreeImages();
}

}  // namespace

}  // namespace chain_test
