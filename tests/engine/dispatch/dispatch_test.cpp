#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"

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
std::map<std::string, int32_t> g_resultOf;  // per probe, else g_probeResult

int32_t record(const char* kernel, int32_t passes, int32_t w, int32_t h, uint16_t* s, uint16_t* d,
               int32_t sb, int32_t db, Params* p)
{
    g_calls.push_back({kernel, passes, w, h, sb, db, s, d, p, g_kernelProgressStep,
                       g_kernelProgressOffset, g_kernelProgressScale});
    const auto it = g_resultOf.find(kernel);
    return it == g_resultOf.end() ? g_probeResult : it->second;
}
#define PROBE(Name)                                                                                    \
    int32_t probe##Name(int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t sb, int32_t db, Params* p) \
    {                                                                                                  \
        return record(#Name, 0, w, h, s, d, sb, db, p);                                                \
    }
PROBE(Sharpen)
PROBE(SubSharpen)
PROBE(HDSharpen)
PROBE(StructureDust)
PROBE(StructureSpot)
#undef PROBE
int32_t probeAura(int32_t passes, int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t sb,
                  int32_t db, Params* p)
{
    return record("GaussAura", passes, w, h, s, d, sb, db, p);
}

const MP_KernelEntry kProbeTable[] = {
    {"MP_calcPixelSharpen", probeSharpen},
    {"MP_calcPixelSubSharpen", probeSubSharpen},
    {"MP_calcPixelHDSharpen", probeHDSharpen},
    {"MP_calcPixelGaussAura", nullptr, probeAura, 4},
    {"MP_calcPixelStructureDust", probeStructureDust},
    {"MP_calcPixelStructureTone", nullptr},
    {"MP_calcPixelStructureSpot", probeStructureSpot},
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
        g_resultOf.clear();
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

TEST_F(Dispatch, AShortenedNameRunsEveryEntryItBegins)
{
    struct Case {
        const char* name;
        std::map<std::string, int32_t> results;
        std::vector<std::string> ran;
        int32_t result;
    };
    const Case cases[] = {
        {"MP_calcPixelSharp", {}, {"Sharpen"}, MP_SUCCESS},
        {"MP_calcPixelStructureS", {}, {"StructureSpot"}, MP_SUCCESS},
        // Table order; the key without a kernel is reported, the rest still run.
        {"MP_calcPixelStructure", {}, {"StructureDust", "StructureSpot"}, MP_NOTIMPLEMENTED},
        {"MP_calcPixel",
         {},
         {"Sharpen", "SubSharpen", "HDSharpen", "GaussAura", "StructureDust", "StructureSpot"},
         MP_NOTIMPLEMENTED},
        // A later success does not hide an earlier failure.
        {"MP_calcPixelS", {{"Sharpen", MP_OUTOFMEMORY}}, {"Sharpen", "SubSharpen", "StructureDust", "StructureSpot"},
         MP_OUTOFMEMORY},
        {"MP_calcPixelStructureSpot", {{"StructureSpot", MP_OUTOFMEMORY}}, {"StructureSpot"}, MP_OUTOFMEMORY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_calls.clear();
        g_resultOf = c.results;
        EXPECT_EQ(runProbe(c.name, 6, 0.125f, 0.5f), c.result);
        std::vector<std::string> ran;
        for (const ProbeCall& call : g_calls) {
            ran.push_back(call.kernel);
            // Each on the same buffers and record with the caller's progress range.
            EXPECT_EQ(call.src, src.data());
            EXPECT_EQ(call.dst, dst.data());
            EXPECT_EQ(call.params, &params);
            EXPECT_EQ(call.step, 6);
            EXPECT_EQ(call.offset, 0.125f);
            EXPECT_EQ(call.scale, 0.5f);
            if (call.kernel == "GaussAura") {
                EXPECT_EQ(call.passes, 4);
            }
        }
        EXPECT_EQ(ran, c.ran);
    }
}

// The program's own operator definitions and system presets name whole keys
// (or 3-D effects), so each of their operators runs exactly one entry.
TEST(DispatchNames, StoredDefinitionsAndPresetsNameWholeKeys)
{
    std::set<std::string> known;
    for (const MP_KernelEntry& e : MP_GetKernelTables().kernels) known.insert(e.name);
    for (const char* n : MP_GetKernelTables().names3d) known.insert(n);
    const std::string root = testutil::SourceDir() + "/resources";
    const std::regex kernel("MP_calcPixel[A-Za-z0-9_]*");
    int files = 0, names = 0;
    for (const char* folder : {"/operators", "/settings"}) {
        for (const auto& entry : std::filesystem::directory_iterator(root + folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".xml" && ext != ".ini") continue;
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            bool any = false;
            for (auto it = std::sregex_iterator(text.begin(), text.end(), kernel); it != std::sregex_iterator(); ++it) {
                any = true;
                ++names;
                EXPECT_TRUE(known.count(it->str())) << entry.path().filename() << ": " << it->str();
            }
            files += any ? 1 : 0;
        }
    }
    EXPECT_GE(files, 5);  // both definition files and the system presets
    EXPECT_GT(names, 50);
}

TEST_F(Dispatch, UnknownNamesFailAndLog)
{
    // Lengthened, wrong-case, foreign and empty names never reach a kernel.
    const char* names[] = {"",
                           "MP_calcPixelSharpenX",
                           "MP_calcPixelsharpen",
                           "Sharpen",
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
