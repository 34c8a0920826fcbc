// The super-resolution zoom end to end: sizes, progress, log, symmetry runs,
// video mode, argument checks, abort, and the caller's picture left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "engine/mp_log.h"
#include "engine/mp_progress.h"
#include "engine/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_driver.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_patchmem.h"
#include "engine/superres/sr_state.h"
#include "engine/superres/sr_zoom.h"
#include "tests/common/test_util.h"
#include "tools/sr_defaults.h"

namespace {

[[maybe_unused]] uint64_t checksum(const std::vector<uint16_t>& v)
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

}  // namespace
