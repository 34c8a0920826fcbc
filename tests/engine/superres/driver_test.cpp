// The super-resolution zoom end to end: sizes, progress, log, symmetry runs,
// video mode, argument checks, abort, and the caller's picture left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "engine/mp_log.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_driver.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_patchmem.h"
#include "engine/superres/sr_state.h"
#include "engine/superres/sr_zoom.h"
#include "tests/common/test_util.h"
#include "tools/sr_compare.h"
#include "tools/sr_defaults.h"

namespace driver_test {

namespace {

uint64_t checksum(const std::vector<uint16_t>& v)
{
    uint64_t h = 1469598103934665603ull;
    for (uint16_t x : v) h = (h ^ x) * 1099511628211ull;
    return h;
}

std::mutex g_progressMutex;
std::vector<float> g_progress;
void recordProgress(int32_t id, float f)
{
    if (id != 28) return;
    std::lock_guard<std::mutex> lock(g_progressMutex);
    g_progress.push_back(f);
}

class SRDriver : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        MP_UI_SetLogOutput(0);
        MP_UI_ResetProgress();
        g_kernelProgressStep = -1;
        g_progress.clear();
    }
    void TearDown() override
    {
        MP_UI_SetAbort(0);
        MP_UI_SetLogOutput(0);
        MP_SetProgressSink(nullptr);
        MP_SR_ReleaseBuffers();
        MP_SR_FreePatchCacheMemory();
        MP_SR_SetParameters(SRParams{});
    }

    // A cheap zoom: the panel's defaults with one gamma exposure.
    static SRParams fast(const std::vector<uint16_t>& img, int32_t w, int32_t h, float zoom)
    {
        SRParams a = srtools::DefaultParams(zoom);
        a.gammaalias = 1;
        a.image = img.data();
        a.width = w;
        a.height = h;
        return a;
    }

    // Runs a zoom with log output captured.
    static std::string zoomLogged(const SRParams& a, MP_Result* result)
    {
        testing::internal::CaptureStdout();
        MP_UI_SetLogOutput(1);
        *result = MP_SR_Zoom(a);
        MP_UI_SetLogOutput(0);
        return testing::internal::GetCapturedStdout();
    }
};

TEST_F(SRDriver, OutputSizesOfEnlargementAndReduction)
{
    const auto img = testutil::MakeRGB48(640, 480, 3);
    const struct {
        float zoom;
        int32_t w, h;
        bool scaled;
    } cases[] = {{2.0f, 1280, 960, false}, {1.5f, 960, 720, true}, {0.5f, 320, 240, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        MP_Result r;
        const std::string log = zoomLogged(fast(img, 640, 480, c.zoom), &r);
        ASSERT_EQ(r, MP_SUCCESS);
        int32_t w = 0, h = 0;
        const uint16_t* out = MP_SR_GetResultImage(&w, &h);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(log.find("to final size") != std::string::npos, c.scaled);
        EXPECT_EQ(log.find("Copy Image to ImageBuffer") != std::string::npos, c.scaled);
    }
}

TEST_F(SRDriver, ProgressRisesFromItsStartToExactlyOneAndTheLogSumsUp)
{
    const auto img = testutil::MakeRGB48(160, 120, 4);
    const MP_ProgressSink sink{recordProgress, nullptr};
    MP_SetProgressSink(&sink);
    SRParams a = fast(img, 160, 120, 4.0f);
    a.grain = 0.2f;  // every share of the progress in use
    MP_Result r;
    const std::string log = zoomLogged(a, &r);
    MP_SetProgressSink(nullptr);
    ASSERT_EQ(r, MP_SUCCESS);

    ASSERT_GE(g_progress.size(), 4u);
    EXPECT_FLOAT_EQ(g_progress.front(), 0.005f);
    EXPECT_EQ(g_progress.back(), 1.0f);
    for (size_t i = 1; i < g_progress.size(); ++i) ASSERT_GE(g_progress[i], g_progress[i - 1]) << i;
    EXPECT_EQ(MP_UI_GetProgress(), 1.0f);

    static const char* const kLines[] = {
        "DeNoise",          "Microdetail",   "Brightness",  "Deblur-sharpen",   "Color",
        "Grain",            "Alloc Patch Memory",           "Clear Patch Memory",
        "Clear Threaded Patch Memory",       "Create Scaled Base",              "Create Scaled Materials",
        "Create Scaled TrainImages",         "Gamma Table", "Gamma Images",     "Flip Images",
        "Mirror Images",    "RotateLeft Images",            "RotateRight Images",
        "Stacking",         "Create Main Patchlist",        "Prepare Patchlist",
        "Base as Train to Patchlist",        "Materials to Patchlist",          "Trainimages to Patchlist",
        "Solid Patches",    "Create Patch Classes",         "Solid Patch Classes",
        "Linearize Patchclass List",         "Merge Threaded Patchlists",
        "Calc Super-Resolution Pixel",       "Color Normalization"};
    static_assert(std::size(kLines) == 31);
    // The summary is the block after the last rule of 48 dashes.
    const size_t summary = log.rfind("------------------------------------------------\r\n");
    ASSERT_NE(summary, std::string::npos);
    size_t at = summary;
    for (const char* line : kLines) {
        const std::string tail = std::string(") ") + line + " \r\n";
        const size_t found = log.find(tail, at);
        ASSERT_NE(found, std::string::npos) << line;
        at = found + tail.size();
    }
    EXPECT_NE(log.find("(100.0) Gesamt", at), std::string::npos);
    EXPECT_NE(log.find("SR_zoom 4.000000 corrected to 4.000000"), std::string::npos);
    EXPECT_NE(log.find("It:1 (x4) - (320|240) -> (640|480)"), std::string::npos);
}

TEST_F(SRDriver, EightSymmetryRunsRestoreTheOrientation)
{
    const auto img = testutil::MakeRGB48(300, 200, 5);
    SRParams a = fast(img, 300, 200, 2.0f);
    a.symalias = 3;
    MP_Result r;
    const std::string log = zoomLogged(a, &r);
    ASSERT_EQ(r, MP_SUCCESS);
    int32_t w = 0, h = 0;
    ASSERT_NE(MP_SR_GetResultImage(&w, &h), nullptr);
    EXPECT_EQ(w, 600);
    EXPECT_EQ(h, 400);
    // Runs 5-8 see the turned pictures: their pixel passes read 200 x 300.
    EXPECT_EQ(log.find("to final size"), std::string::npos);
    EXPECT_GT(SRStageTime[SR_STAGE_ROTATERIGHT_IMAGES], 0.0);
    EXPECT_GT(SRStageTime[SR_STAGE_ROTATELEFT_IMAGES], 0.0);

    // The same picture with one run differs only a little: the orientations
    // are put back before the runs are summed.
    std::vector<uint16_t> eight(MP_SR_GetResultImage(nullptr, nullptr),
                                MP_SR_GetResultImage(nullptr, nullptr) + size_t(w) * h * 3);
    a.symalias = 0;
    ASSERT_EQ(MP_SR_Zoom(a), MP_SUCCESS);
    const uint16_t* one = MP_SR_GetResultImage(nullptr, nullptr);
    double diff = 0.0;
    for (size_t i = 0; i < eight.size(); ++i) diff += std::abs(double(eight[i]) - double(one[i]));
    EXPECT_LT(diff / double(eight.size()), 1500.0);
}

TEST_F(SRDriver, EnlargedChartBeatsBilinear)
{
    // Shrink a rich chart by 2 with area averaging, enlarge it again and
    // compare with the chart.
    constexpr int32_t W = 384, H = 288;
    const srtools::Picture chart = srtools::MakeChart(W, H);
    const srtools::Picture low = srtools::HalveArea(chart, W, H);
    SRParams a = srtools::DefaultParams(2.0f);
    a.image = low.data();
    a.width = W / 2;
    a.height = H / 2;
    ASSERT_EQ(MP_SR_Zoom(a), MP_SUCCESS);
    int32_t w = 0, h = 0;
    const uint16_t* sr = MP_SR_GetResultImage(&w, &h);
    ASSERT_NE(sr, nullptr);
    ASSERT_EQ(w, W);
    ASSERT_EQ(h, H);
    const srtools::Picture bilinear = srtools::ResizeBilinear(low, W / 2, H / 2, W, H);
    const srtools::Picture bicubic = srtools::ResizeBicubic(low, W / 2, H / 2, W, H);
    const double psnrSr = srtools::Psnr(chart, sr, W, H);
    const double psnrBl = srtools::Psnr(chart, bilinear.data(), W, H);
    const double psnrBc = srtools::Psnr(chart, bicubic.data(), W, H);
    const double sharpRef = srtools::Sharpness(chart.data(), W, H);
    std::printf("chart x2      PSNR dB   sharpness (chart %.0f)\n", sharpRef);
    std::printf("super-res    %7.2f   %7.0f\n", psnrSr, srtools::Sharpness(sr, W, H));
    std::printf("bicubic      %7.2f   %7.0f\n", psnrBc, srtools::Sharpness(bicubic.data(), W, H));
    std::printf("bilinear     %7.2f   %7.0f\n", psnrBl, srtools::Sharpness(bilinear.data(), W, H));
    EXPECT_GT(psnrSr, psnrBl);
    EXPECT_GT(srtools::Sharpness(sr, W, H), srtools::Sharpness(bilinear.data(), W, H));
}

TEST_F(SRDriver, VideoFramesKeepPatchMemoryAndBuildTablesOnce)
{
    const auto img = testutil::MakeRGB48(120, 90, 6);
    SRParams a = fast(img, 120, 90, 2.0f);
    a.gammaalias = 2;  // per-exposure gamma tables too
    a.gammaaliasps = 1;
    a.sequenceMem = 1;
    a.SRpclen = 3;
    MP_SR_SetParameters(a);
    ASSERT_EQ(MP_SR_AllocThreadedPatchMemory(), MP_SUCCESS);
    ASSERT_EQ(MP_SR_AllocPatchMemory(), MP_SUCCESS);
    const SRPatchQuad* patchKey = PatchKey;

    MP_Result r;
    std::string log = zoomLogged(a, &r);
    ASSERT_EQ(r, MP_SUCCESS);
    EXPECT_NE(log.find("Create Metric Tables"), std::string::npos);
    EXPECT_EQ(PatchKey, patchKey);
    const int32_t generation = PatchCacheGeneration;
    std::vector<uint16_t> first(MP_SR_GetResultImage(nullptr, nullptr),
                                MP_SR_GetResultImage(nullptr, nullptr) + size_t(240) * 180 * 3);

    // Marks in the tables show whether anything rebuilds them.
    MetricTables[0][1234] = 7;
    PatchMethodTables[0][4321] = 9;
    const uint16_t gamma1 = GammaTables[1][40000] ^ 1;
    GammaTables[1][40000] = gamma1;
    a.recalcTable = 0;
    log = zoomLogged(a, &r);
    ASSERT_EQ(r, MP_SUCCESS);
    EXPECT_EQ(log.find("Create Metric Tables"), std::string::npos);
    EXPECT_EQ(log.find("Create Patchmethod Tables"), std::string::npos);
    EXPECT_EQ(MetricTables[0][1234], 7);
    EXPECT_EQ(PatchMethodTables[0][4321], 9);
    EXPECT_EQ(GammaTables[1][40000], gamma1);
    EXPECT_EQ(PatchKey, patchKey);  // the caller's patch memory stays
    EXPECT_EQ(PatchCacheGeneration, generation + 1);
    int32_t w = 0, h = 0;
    ASSERT_NE(MP_SR_GetResultImage(&w, &h), nullptr);
    EXPECT_EQ(w, 240);
    EXPECT_EQ(h, 180);
}

// A video's frames are zoomed on patch memory kept from frame to frame; each
// result is the one a zoom on fresh memory gives, also when the frame size
// changes, at any thread count.
TEST_F(SRDriver, FramesOnKeptPatchMemoryMatchZoomsOnFreshMemory)
{
    struct Frame {
        int32_t w, h;
        uint32_t seed;
    };
    const Frame frames[] = {{120, 90, 7}, {96, 64, 8}, {160, 120, 9}, {120, 90, 10}};
    std::vector<std::vector<uint16_t>> images;
    for (const Frame& f : frames) images.push_back(testutil::MakeRGB48(f.w, f.h, f.seed));
    auto zoom = [&](size_t i, int32_t sequenceMem) {
        SRParams a = fast(images[i], frames[i].w, frames[i].h, 2.0f);
        a.sequenceMem = sequenceMem;
        EXPECT_EQ(MP_SR_Zoom(a), MP_SUCCESS);
        int32_t w = 0, h = 0;
        const uint16_t* out = MP_SR_GetResultImage(&w, &h);
        EXPECT_EQ(w, 2 * frames[i].w);
        return out ? checksum(std::vector<uint16_t>(out, out + size_t(w) * h * 3)) : 0;
    };
    for (int32_t threads : {3, 8}) {
        SCOPED_TRACE(threads);
        MP_InitValues(threads);
        MP_SR_FreePatchCacheMemory();
        std::vector<uint64_t> fresh;
        for (size_t i = 0; i < images.size(); ++i) fresh.push_back(zoom(i, 0));

        MP_SR_ReleaseBuffers();
        MP_SR_FreePatchCacheMemory();
        MP_SR_SetParameters(fast(images[0], frames[0].w, frames[0].h, 2.0f));
        ASSERT_EQ(MP_SR_AllocThreadedPatchMemory(), MP_SUCCESS);
        ASSERT_EQ(MP_SR_AllocPatchMemory(), MP_SUCCESS);
        for (size_t i = 0; i < images.size(); ++i) EXPECT_EQ(zoom(i, 1), fresh[i]) << "frame " << i;
        MP_SR_ReleaseBuffers();
    }
}

TEST_F(SRDriver, BadArgumentsAndMissingMemoryGiveNoResult)
{
    const auto img = testutil::MakeRGB48(64, 48, 7);
    ASSERT_EQ(MP_SR_Zoom(fast(img, 64, 48, 2.0f)), MP_SUCCESS);
    ASSERT_NE(MP_SR_GetResultImage(nullptr, nullptr), nullptr);

    const struct {
        const char* name;
        void (*change)(SRParams&);
        MP_Result expected;
    } cases[] = {
        {"no picture", [](SRParams& a) { a.image = nullptr; }, MP_ZEROPOINTER},
        {"zero width", [](SRParams& a) { a.width = 0; }, MP_INVALIDPARAMETER},
        {"zero height", [](SRParams& a) { a.height = 0; }, MP_INVALIDPARAMETER},
        // Zooms without an output pixel were handed out as 0 x 0 or negative sizes.
        {"zoom 0", [](SRParams& a) { a.zoom = 0.0f; }, MP_INVALIDPARAMETER},
        {"zoom -1", [](SRParams& a) { a.zoom = -1.0f; }, MP_INVALIDPARAMETER},
        {"zoom 0.001 of 64 x 48", [](SRParams& a) { a.zoom = 0.001f; }, MP_INVALIDPARAMETER},
        {"zoom not a number", [](SRParams& a) { a.zoom = std::nanf(""); }, MP_INVALIDPARAMETER},
        {"zoom 1e9", [](SRParams& a) { a.zoom = 1e9f; }, MP_INVALIDPARAMETER},
        {"gammaalias 3", [](SRParams& a) { a.gammaalias = 3; }, MP_INVALIDPARAMETER},
        {"gammaalias 0", [](SRParams& a) { a.gammaalias = 0; }, MP_INVALIDPARAMETER},
        {"gammaalias 512", [](SRParams& a) { a.gammaalias = 512; }, MP_INVALIDPARAMETER},
        {"patchtype -1", [](SRParams& a) { a.patchtype = -1; }, MP_INVALIDPARAMETER},
        {"patchtype 40", [](SRParams& a) { a.patchtype = 40; }, MP_INVALIDPARAMETER},
        {"searchtype 3", [](SRParams& a) { a.searchtype = 3; }, MP_INVALIDPARAMETER},
        {"searchtype -1", [](SRParams& a) { a.searchtype = -1; }, MP_INVALIDPARAMETER},
        // A sequence frame without the caller's patch memory cannot enlarge.
        {"sequence without patch memory", [](SRParams& a) { a.sequenceMem = 1; }, MP_ZEROPOINTER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SRParams a = fast(img, 64, 48, 2.0f);
        c.change(a);
        EXPECT_EQ(MP_SR_Zoom(a), c.expected);
        int32_t w = -1, h = -1;
        EXPECT_EQ(MP_SR_GetResultImage(&w, &h), nullptr);
        EXPECT_EQ(w, 0);
        EXPECT_EQ(h, 0);
    }
    // The next good call delivers again.
    ASSERT_EQ(MP_SR_Zoom(fast(img, 64, 48, 2.0f)), MP_SUCCESS);
    EXPECT_NE(MP_SR_GetResultImage(nullptr, nullptr), nullptr);
}

void abortAtHalf(int32_t id, float f)
{
    if (id == 28 && f >= 0.3f) MP_UI_SetAbort(1);
}

TEST_F(SRDriver, CallersPictureIsOnlyReadAlsoWhenAborted)
{
    const auto img = testutil::MakeRGB48(96, 64, 8);
    const uint64_t before = checksum(img);
    SRParams a = fast(img, 96, 64, 4.0f);
    a.saturation = 0.8f;  // the colour stage works from the source
    a.colornorm = 1;
    a.symalias = 2;
    a.SRrefl = 2;  // the source serves as training picture in four orientations
    ASSERT_EQ(MP_SR_Zoom(a), MP_SUCCESS);
    EXPECT_EQ(checksum(img), before);

    const MP_ProgressSink sink{abortAtHalf, nullptr};
    MP_SetProgressSink(&sink);
    EXPECT_EQ(MP_SR_Zoom(a), MP_ABORTED);
    MP_SetProgressSink(nullptr);
    EXPECT_EQ(checksum(img), before);
    EXPECT_EQ(MP_SR_GetResultImage(nullptr, nullptr), nullptr);
    EXPECT_EQ(MP_UI_GetProgress(), 1.0f);  // progress still ends
}

TEST_F(SRDriver, ReductionRunsThePreprocessingOnly)
{
    const auto img = testutil::MakeRGB48(64, 48, 9);
    SRParams a = fast(img, 64, 48, 1.0f);
    a.sharpen = 0.0f;
    a.sharpenodrv = 0;
    ASSERT_EQ(MP_SR_Zoom(a), MP_SUCCESS);
    int32_t w = 0, h = 0;
    const uint16_t* out = MP_SR_GetResultImage(&w, &h);
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(w, 64);
    ASSERT_EQ(h, 48);
    EXPECT_TRUE(std::equal(img.begin(), img.end(), out));  // nothing to do: a copy
    EXPECT_EQ(SRStageTime[SR_STAGE_SUPERRES_PIXEL], 0.0);
}

TEST_F(SRDriver, SinglePassProgressNeverFalls)
{
    const auto img = testutil::MakeRGB48(64, 48, 12);
    SRParams a = fast(img, 64, 48, 1.0f);
    a.saturation = 0.7f;  // colour reports 0.93 before the de-blur's 0.9
    a.sharpen = 0.3f;
    a.grain = 0.1f;
    const MP_ProgressSink sink{recordProgress, nullptr};
    MP_SetProgressSink(&sink);
    ASSERT_EQ(MP_SR_Zoom(a), MP_SUCCESS);
    MP_SetProgressSink(nullptr);
    ASSERT_GE(g_progress.size(), 5u);
    EXPECT_FLOAT_EQ(g_progress.front(), 0.005f);
    for (size_t i = 1; i < g_progress.size(); ++i) ASSERT_GE(g_progress[i], g_progress[i - 1]) << i;
    EXPECT_NE(std::find(g_progress.begin(), g_progress.end(), 0.97f), g_progress.end());
    EXPECT_EQ(g_progress.back(), 1.0f);
}

// The alias loops, read from their log lines.
TEST_F(SRDriver, AliasLoopsVaryAndRestoreTheSettings)
{
    const auto img = testutil::MakeRGB48(64, 48, 10);
    SRParams a = fast(img, 64, 48, 2.0f);
    a.qualityalias = 1;
    a.denoisealias = 2;
    a.SRpdnv = 0.22f;
    a.SRpm = 6;
    a.SRpstp = 0.5f;
    a.patchtype = 21;
    MP_Result r;
    const std::string log = zoomLogged(a, &r);
    ASSERT_EQ(r, MP_SUCCESS);
    for (const char* line : {"Denoise Alias: 00 -> SRpdn: 0.000000", "Denoise Alias: 01 -> SRpdn: 0.073333",
                             "Denoise Alias: 02 -> SRpdn: 0.146667", "Denoise Alias: 03 -> SRpdn: 0.220000",
                             "Quality Alias: 00 -> SRpm: 02 - SRpmt: 02 - SRpstp: 0.445000 - patchtype: 16",
                             "Quality Alias: 01 -> SRpm: 06 - SRpmt: 06 - SRpstp: 0.500000 - patchtype: 21"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    size_t runs = 0;
    for (size_t at = log.find("SuperResolution (Thr:"); at != std::string::npos;
         at = log.find("SuperResolution (Thr:", at + 1))
        ++runs;
    EXPECT_EQ(runs, 8u);  // 4 de-noise x 2 quality levels
    EXPECT_EQ(SRpm, 6);
    EXPECT_EQ(SRpstp, 0.5f);
    EXPECT_EQ(patchtype, 21);
    EXPECT_EQ(SRpdn, 0.0f);
}

TEST_F(SRDriver, GammaExposuresBuildTheDatabaseByTheirStepping)
{
    const auto img = testutil::MakeRGB48(64, 48, 11);
    const auto builds = [&](int32_t exposures, int32_t stepping) {
        SRParams a = fast(img, 64, 48, 2.0f);
        a.gammaalias = exposures;
        a.gammaaliasps = stepping;
        MP_Result r;
        const std::string log = zoomLogged(a, &r);
        EXPECT_EQ(r, MP_SUCCESS);
        size_t n = 0;
        for (size_t at = log.find("Solid Patches -"); at != std::string::npos; at = log.find("Solid Patches -", at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(builds(2, 2), 1u);
    EXPECT_EQ(builds(4, 1), 4u);
    EXPECT_EQ(builds(4, 2), 2u);
    EXPECT_EQ(builds(8, 99), 1u);
}

TEST(SRDriverPacks, PacksAndTasksFollowThePictureSize)
{
    EXPECT_EQ(MP_SR_PixelPassPacks(100, 8), 1);
    EXPECT_EQ(MP_SR_PixelPassTasks(100, 100, 8, 1, 0), 8);
    EXPECT_EQ(MP_SR_PixelPassPacks(1000, 4), 7);
    EXPECT_EQ(MP_SR_PixelPassTasks(1500, 1000, 4, 7, 0), 8);
    EXPECT_EQ(MP_SR_PixelPassTasks(5000, 5000, 4, 1, 0), 128);
    EXPECT_EQ(MP_SR_PixelPassTasks(600, 500, 4, 2, 1), 4);    // max(4, 8 / 2)
    EXPECT_EQ(MP_SR_PixelPassTasks(1500, 1000, 4, 1, 1), 24);  // 6 x 4
    SRPatchType t;
    ASSERT_TRUE(MP_SR_GetPatchType(25, &t));
    EXPECT_EQ(t.permutationCount, 6);
    EXPECT_EQ(t.variationLevel, 6);
    EXPECT_FALSE(MP_SR_GetPatchType(40, &t));
}

// The arguments the panel hands over in its default state: quality preset
// " 4 - ", advanced preset "sharp edges", photo preset "natural", the other
// controls as built.
TEST(SRToolDefaults, MatchThePanelsDefaultState)
{
    const SRParams a = srtools::DefaultParams(2.0f);
    EXPECT_EQ(a.patchtype, 21);
    EXPECT_FLOAT_EQ(a.SRpstp, 0.25f);
    EXPECT_EQ(a.gammaalias, 8);
    EXPECT_EQ(a.gammaadaptive, 256);
    EXPECT_EQ(a.gammaaliasps, 99);
    EXPECT_FLOAT_EQ(a.SRpfcf, 0.024f);
    EXPECT_EQ(a.SRpfcd, 512);
    EXPECT_EQ(a.SRrskp, 1);
    EXPECT_EQ(a.SRbc, 20);       // contours 0.5 of 1..3
    EXPECT_EQ(a.SRmse, 17152);   // precision 0.75 of 50..150
    EXPECT_EQ(a.SReq, 1126);     // smoothing 0.4 of 0..100
    EXPECT_EQ(a.SRavg, 20);      // softness 100 of 1..200, relative 99/199
    EXPECT_FLOAT_EQ(a.SRpdnv, 0.22f);
    EXPECT_FLOAT_EQ(a.sharpen, 0.35f);
    EXPECT_EQ(a.sharpenodrv, 1);
    EXPECT_EQ(a.colornorm, 1);
    EXPECT_EQ(a.metricrange, 1);
    EXPECT_EQ(a.SRpcmp, 130);
    EXPECT_EQ(a.SRpclen, -1);
    EXPECT_EQ(a.bpglobalstep, 3);
    EXPECT_EQ(a.SRbppw, 1);
    EXPECT_EQ(a.SRbpbm, 5);
}

// Running out of memory between two doubling passes ends the zoom with
// MP_OUTOFMEMORY and no picture; the next zoom delivers again.
TEST_F(SRDriver, MemoryFailureBetweenPassesGivesNoPicture)
{
    const auto img = testutil::MakeRGB48(64, 48, 5);
    constexpr uint64_t kHalfResult = 128 * 96 * 6;  // the picture after the first pass
    const struct {
        const char* name;
        bool resultImageReady;  // the result image already big enough: only the work image must grow
        uint64_t limit;
    } cases[] = {
        {"work image", true, kHalfResult - 1},
        {"result image", false, kHalfResult},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MP_SR_ReleaseBuffers();
        if (c.resultImageReady) {
            ASSERT_EQ(MP_SR_ClearImageMemory(128, 96, 0), 1);
        }
        MP_SR_SetImageGrowthLimit(c.limit);
        MP_Result r = MP_SUCCESS;
        const std::string log = zoomLogged(fast(img, 64, 48, 4.0f), &r);
        MP_SR_SetImageGrowthLimit(0);
        EXPECT_EQ(r, MP_OUTOFMEMORY);
        EXPECT_NE(log.find("It:0 "), std::string::npos) << "the first pass did not run";
        EXPECT_EQ(log.find("It:1 "), std::string::npos);
        int32_t w = -1, h = -1;
        EXPECT_EQ(MP_SR_GetResultImage(&w, &h), nullptr);
        EXPECT_EQ(w, 0);
        EXPECT_EQ(h, 0);

        ASSERT_EQ(MP_SR_Zoom(fast(img, 64, 48, 4.0f)), MP_SUCCESS);
        EXPECT_NE(MP_SR_GetResultImage(&w, &h), nullptr);
        EXPECT_EQ(w, 256);
        EXPECT_EQ(h, 192);
    }
}

}  // namespace

}  // namespace driver_test
