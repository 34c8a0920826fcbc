#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace dispatch_test {

namespace {

// What a probe kernel saw when it ran.
struct ProbeCall {
    std::string kernel;
    int32_t passes;
    int32_t width, height, srcBpp, dstBpp;
    uint16_t* src;
    uint16_t* dst;
    Params* params;
    int32_t step;
    float offset, scale;
};
std::vector<ProbeCall> g_calls;
int32_t g_probeResult = MP_SUCCESS;

void record(const char* kernel, int32_t passes, int32_t w, int32_t h, uint16_t* s, uint16_t* d,
            int32_t sb, int32_t db, Params* p)
{
    g_calls.push_back({kernel, passes, w, h, sb, db, s, d, p, g_kernelProgressStep,
                       g_kernelProgressOffset, g_kernelProgressScale});
}
int32_t probeSharpen(int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t sb, int32_t db, Params* p)
{
    record("Sharpen", 0, w, h, s, d, sb, db, p);
    return g_probeResult;
}
int32_t probeSubSharpen(int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t sb, int32_t db, Params* p)
{
    record("SubSharpen", 0, w, h, s, d, sb, db, p);
    return g_probeResult;
}
int32_t probeHDSharpen(int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t sb, int32_t db, Params* p)
{
    record("HDSharpen", 0, w, h, s, d, sb, db, p);
    return g_probeResult;
}
int32_t probeAura(int32_t passes, int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t sb,
                  int32_t db, Params* p)
{
    record("GaussAura", passes, w, h, s, d, sb, db, p);
    return g_probeResult;
}

const MP_KernelEntry kProbeTable[] = {
    {"MP_calcPixelSharpen", probeSharpen},
    {"MP_calcPixelSubSharpen", probeSubSharpen},
    {"MP_calcPixelHDSharpen", probeHDSharpen},
    {"MP_calcPixelGaussAura", nullptr, probeAura, 4},
    {"MP_calcPixelStructureTone", nullptr},
};

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        savedLog = MP_UI_GetLogOutput();
        MP_UI_SetLogOutput(1);
        g_calls.clear();
        g_probeResult = MP_SUCCESS;
        std::memset(&params, 0, sizeof(params));
        src.assign(4 * 3 * 3, 1000);
        dst.assign(4 * 3 * 3, 7);
    }
    void TearDown() override { MP_UI_SetLogOutput(savedLog); }

    int32_t runProbe(const char* name, int32_t step = 3, float offset = 0.25f, float scale = 0.5f)
    {
        return MP_calcPixelByNameInTable(kProbeTable, name, 4, 3, src.data(), dst.data(), 6, 6,
                                         &params, step, offset, scale);
    }
    int32_t runReal(const char* name)
    {
        return MP_calcPixelByName(name, 4, 3, src.data(), dst.data(), 6, 6, &params, -1, 0.0f, 1.0f);
    }
    bool dstUntouched() const
    {
        for (uint16_t v : dst)
            if (v != 7) return false;
        return true;
    }

    int32_t savedLog = 0;
    Params params;
    std::vector<uint16_t> src, dst;
};

}  // namespace

TEST_F(Dispatch, RunsExactlyTheNamedEntryWithProgressStoredFirst)
{
    EXPECT_EQ(runProbe("MP_calcPixelSharpen", 12, 0.4f, 0.2f), MP_SUCCESS);
    ASSERT_EQ(g_calls.size(), 1u);  // not SubSharpen or HDSharpen
    const ProbeCall& c = g_calls[0];
    EXPECT_EQ(c.kernel, "Sharpen");
    EXPECT_EQ(c.step, 12);
    EXPECT_EQ(c.offset, 0.4f);
    EXPECT_EQ(c.scale, 0.2f);
    EXPECT_EQ(c.width, 4);
    EXPECT_EQ(c.height, 3);
    EXPECT_EQ(c.src, src.data());
    EXPECT_EQ(c.dst, dst.data());
    EXPECT_EQ(c.srcBpp, 6);
    EXPECT_EQ(c.dstBpp, 6);
    EXPECT_EQ(c.params, &params);

    g_calls.clear();
    EXPECT_EQ(runProbe("MP_calcPixelSubSharpen"), MP_SUCCESS);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].kernel, "SubSharpen");
}

TEST_F(Dispatch, PassCountEntryGetsItsPasses)
{
    EXPECT_EQ(runProbe("MP_calcPixelGaussAura"), MP_SUCCESS);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].kernel, "GaussAura");
    EXPECT_EQ(g_calls[0].passes, 4);
}

TEST_F(Dispatch, EntryFailureIsReturnedUnchanged)
{
    g_probeResult = MP_OUTOFMEMORY;
    EXPECT_EQ(runProbe("MP_calcPixelHDSharpen"), MP_OUTOFMEMORY);
    EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(Dispatch, MissingBufferRunsNothingButStoresProgress)
{
    struct Case {
        bool src, dst, params;
    };
    for (const Case c : {Case{false, true, true}, Case{true, false, true}, Case{true, true, false}}) {
        g_kernelProgressStep = -1;
        const int32_t r = MP_calcPixelByNameInTable(kProbeTable, "MP_calcPixelSharpen", 4, 3,
                                                    c.src ? src.data() : nullptr,
                                                    c.dst ? dst.data() : nullptr, 6, 6,
                                                    c.params ? &params : nullptr, 9, 0.5f, 0.125f);
        EXPECT_EQ(r, MP_ZEROPOINTER);
        EXPECT_EQ(g_kernelProgressStep, 9);
        EXPECT_EQ(g_kernelProgressOffset, 0.5f);
        EXPECT_EQ(g_kernelProgressScale, 0.125f);
    }
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(MP_calcPixelByName("MP_calcPixelSharpen", 4, 3, nullptr, dst.data(), 6, 6, &params,
                                 2, 0.0f, 1.0f),
              MP_ZEROPOINTER);
}

TEST_F(Dispatch, UnknownNamesFailAndLog)
{
    // Shortened, lengthened, wrong-case and foreign names never reach a kernel.
    const char* names[] = {"",
                           "MP_calcPixel",
                           "MP_calcPixelSharp",
                           "MP_calcPixelSharpenX",
                           "MP_calcPixelsharpen",
                           "Sharpen",
                           "MP_calcPixelStructure",
                           "MP_calcPixel3d",
                           nullptr};
    for (const char* name : names) {
        SCOPED_TRACE(name ? name : "(null)");
        testing::internal::CaptureStdout();
        EXPECT_EQ(runProbe(name), MP_UNKNOWNKERNEL);
        EXPECT_EQ(runReal(name), MP_UNKNOWNKERNEL);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("unknown kernel"), std::string::npos) << log;
    }
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(dstUntouched());
}

TEST_F(Dispatch, LoggedNameIsOneLine)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(runReal("MP_calcPixelX\nMP forged line"), MP_UNKNOWNKERNEL);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log, "MP_calcPixelByName: unknown kernel \"MP_calcPixelX?MP forged line\"\n");

    std::string longName = "MP_calcPixel" + std::string(1000, 'a');
    testing::internal::CaptureStdout();
    EXPECT_EQ(runReal(longName.c_str()), MP_UNKNOWNKERNEL);
    EXPECT_LT(testing::internal::GetCapturedStdout().size(), 320u);
}

TEST_F(Dispatch, ThreeDimensionalNamesDoNothing)
{
    const std::vector<std::string> expected = {
        "MP_calcPixel3dshowz",     "MP_calcPixel3dsmooth",    "MP_calcPixel3dstereo",
        "MP_calcPixel3dfocallength", "MP_calcPixel3ddepthfog", "MP_calcPixel3dlight",
        "MP_calcPixel3dsnowcover", "MP_calcPixel3dstructure", "MP_calcPixel3draytrace",
        "MP_calcPixel3ddof",       "MP_calcPixel3drotation",
    };
    const auto& names3d = MP_GetKernelTables().names3d;
    ASSERT_EQ(names3d.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(names3d[i], expected[i]);
        EXPECT_EQ(MP_FindKernel(expected[i].c_str()), nullptr);
        testing::internal::CaptureStdout();
        EXPECT_EQ(runReal(expected[i].c_str()), MP_SUCCESS) << expected[i];
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    }
    EXPECT_TRUE(dstUntouched());
}

TEST_F(Dispatch, KeysWithoutKernelReportNotImplemented)
{
    EXPECT_EQ(runProbe("MP_calcPixelStructureTone"), MP_NOTIMPLEMENTED);

    std::vector<std::string> missing;
    for (const MP_KernelEntry& e : MP_GetKernelTables().kernels) {
        if (e.run || e.runWithPasses) continue;
        missing.push_back(e.name);
        testing::internal::CaptureStdout();
        EXPECT_EQ(runReal(e.name), MP_NOTIMPLEMENTED) << e.name;
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("not implemented"), std::string::npos) << log;
        EXPECT_NE(log.find(e.name), std::string::npos) << log;
    }
    EXPECT_TRUE(dstUntouched());
    EXPECT_TRUE(g_calls.empty());

    std::string list;
    for (const std::string& n : missing) list += "  " + n + "\n";
    std::printf("%zu of %zu kernel keys are not implemented yet:\n%s", missing.size(),
                MP_GetKernelTables().kernels.size(), list.c_str());
}

}  // namespace dispatch_test
