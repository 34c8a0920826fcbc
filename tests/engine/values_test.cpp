#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/mp_values.h"

namespace values_test {

namespace {

class Values : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_UI_SetLogOutput(0);
        MP_InitValues(8);
        MP_UI_SetLogOutput(0);
    }
    void TearDown() override
    {
        MP_UI_SetLogOutput(0);
        MP_AlignSettings(1);
        MP_UI_CalcZoomTable(1);
        MP_InitValues(8);
    }
};

// Runs `fn` with logging on and returns what it printed.
template <class F>
std::string captureLog(F fn)
{
    MP_UI_SetLogOutput(1);
    ::testing::internal::CaptureStdout();
    fn();
    std::string out = ::testing::internal::GetCapturedStdout();
    MP_UI_SetLogOutput(0);
    return out;
}

TEST_F(Values, CalcModeFallsBackToModesWithMemory)
{
    struct Case {
        double alloc2, alloc3;
        int32_t start, request;
        MP_CalcMode expected;
    } cases[] = {
        {1e9, 1e9, 1, 3, MP_CALCMODE_OPENCL_GPU},
        {1e9, 0.0, 1, 3, MP_CALCMODE_OPENCL_CPU},  // no GPU, OpenCL CPU usable
        {0.0, 0.0, 2, 3, MP_CALCMODE_CPU},         // neither
        {0.0, 1e9, 1, 2, MP_CALCMODE_CPU},
        {1e9, 0.0, 1, 2, MP_CALCMODE_OPENCL_CPU},
        {0.0, 0.0, 3, 1, MP_CALCMODE_CPU},
        {1e9, 1e9, 3, 7, MP_CALCMODE_OPENCL_GPU},  // unknown request: unchanged
        {1e9, 1e9, 2, 0, MP_CALCMODE_OPENCL_CPU},
        {std::nan(""), std::nan(""), 1, 3, MP_CALCMODE_CPU},
    };
    for (const Case& c : cases) {
        MP_UI_SetMaxMemAllocSize(2, 1e9);
        MP_UI_SetMaxMemAllocSize(3, 1e9);
        MP_UI_SetCalcMode(c.start);
        MP_UI_SetMaxMemAllocSize(2, c.alloc2);
        MP_UI_SetMaxMemAllocSize(3, c.alloc3);
        MP_UI_SetCalcMode(c.request);
        EXPECT_EQ(MP_UI_GetCalcMode(), c.expected) << "start " << c.start << " request " << c.request;
    }
    // Modes outside 0..3 have no memory and are not stored.
    MP_UI_SetMaxMemAllocSize(4, 5.0);
    MP_UI_SetMaxMemAllocSize(-1, 5.0);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(4), 0.0);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(-1), 0.0);
    MP_UI_SetMaxMemAllocSize(1, 12e6);
    EXPECT_DOUBLE_EQ(MP_UI_GetMaxPictureSize(1), 1.0);
}

TEST_F(Values, ReducedImageSize)
{
    struct Case {
        int32_t w, h, outW, outH, factor;
    } cases[] = {
        {40000, 100, 20000, 50, 2},
        {30000, 30000, 15000, 15000, 2},  // 900 million pixels
        {70000, 70000, 17500, 17500, 4},
        {32767, 16384, 32767, 16384, 1},  // 536 854 528 pixels still fit
        {20, 20, 20, 20, 1},              // too small: factor as before (1)
        {40000, 100, 20000, 50, 2},
        {20, 20, 20, 20, 2},              // too small: factor as before (2)
        {20, 40, 20, 40, 1},              // one side reaches 32: restarts
    };
    for (const Case& c : cases) {
        int32_t w = -1, h = -1;
        MP_UI_CalcReducedImageSize(c.w, c.h, &w, &h);
        EXPECT_EQ(w, c.outW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.outH) << c.w << "x" << c.h;
        EXPECT_EQ(MP_UI_GetImageReductionFactor(), c.factor) << c.w << "x" << c.h;
    }
}

TEST_F(Values, PreviewScalingFactor)
{
    EXPECT_FLOAT_EQ(MP_UI_CalcPreviewScalingFactor(4000, 3000, 1000, 750), 0.25f);
    EXPECT_FLOAT_EQ(MP_UI_CalcPreviewScalingFactor(3000, 4000, 750, 1000), 0.25f);
    EXPECT_FLOAT_EQ(MP_UI_CalcPreviewScalingFactor(0, 0, 10, 10), 1.0f);  // no full size
}

TEST_F(Values, SettersClampOrReplace)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct FloatCase {
        const char* what;
        void (*set)(float);
        float (*get)();
        float in, out;
    } floats[] = {
        {"gamma low", MP_UI_SetGamma, MP_UI_GetGamma, 0.0f, 0.01f},
        {"gamma high", MP_UI_SetGamma, MP_UI_GetGamma, 12.0f, 9.99f},
        {"gamma nan", MP_UI_SetGamma, MP_UI_GetGamma, nan, 0.01f},
        {"gamma kept", MP_UI_SetGamma, MP_UI_GetGamma, 1.8f, 1.8f},
        {"preview scale high", MP_UI_SetPreviewScalingFactor, MP_UI_GetPreviewScalingFactor, 1.5f, 1.0f},
        {"preview scale low", MP_UI_SetPreviewScalingFactor, MP_UI_GetPreviewScalingFactor, -0.5f, 0.0f},
        {"series load high", MP_UI_SetSeriesLoadFactor, MP_UI_GetSeriesLoadFactor, 40.0f, 31.0f},
        {"series load low", MP_UI_SetSeriesLoadFactor, MP_UI_GetSeriesLoadFactor, -1.0f, 0.0f},
    };
    for (const FloatCase& c : floats) {
        c.set(c.in);
        EXPECT_FLOAT_EQ(c.get(), c.out) << c.what;
    }
    struct IntCase {
        const char* what;
        void (*set)(int32_t);
        int32_t (*get)();
        int32_t in, out;
    } ints[] = {
        {"mtb 5", MP_UI_SetAlignMTBSize, MP_UI_GetAlignMTBSize, 5, 4},
        {"mtb 2", MP_UI_SetAlignMTBSize, MP_UI_GetAlignMTBSize, 2, 2},
        {"mtb 6", MP_UI_SetAlignMTBSize, MP_UI_GetAlignMTBSize, 6, 6},
        {"mtb 0", MP_UI_SetAlignMTBSize, MP_UI_GetAlignMTBSize, 0, 4},
        {"compression -1", MP_UI_SetCompressionLevel, MP_UI_GetCompressionLevel, -1, 0},
        {"compression 9", MP_UI_SetCompressionLevel, MP_UI_GetCompressionLevel, 9, 5},
        {"tm3d -3", MP_UI_SetTM3dLevel, MP_UI_GetTM3dLevel, -3, 0},
        {"tm3d 2", MP_UI_SetTM3dLevel, MP_UI_GetTM3dLevel, 2, 2},
        {"frame -1", MP_UI_SetFrameNr, MP_UI_GetFrameNr, -1, 0},
        {"delay 0", MP_UI_SetProgressBarUpdateDelayTime, MP_UI_GetProgressBarUpdateDelayTime, 0, 250},
        {"delay 1000", MP_UI_SetProgressBarUpdateDelayTime, MP_UI_GetProgressBarUpdateDelayTime, 1000, 1000},
    };
    for (const IntCase& c : ints) {
        c.set(c.in);
        EXPECT_EQ(c.get(), c.out) << c.what;
    }
    EXPECT_EQ(MP_align_mtb_size, MP_UI_GetAlignMTBSize());
}

TEST_F(Values, SetterLogLines)
{
    EXPECT_EQ(captureLog([] { MP_UI_SetAlignMTBSize(5); }), "MP_UI_SetAlignMTBSize: 4\r\n");
    EXPECT_EQ(captureLog([] { MP_UI_SetProgressBarUpdateDelayTime(-3); }),
              "MP_UI_SetProgressBarUpdateDelayTime(250) \r\n");
    EXPECT_EQ(captureLog([] { MP_SetDeGhostLocalMethod(3); }), "DeGhostLocalMethod: 3\n");
    EXPECT_EQ(MP_GetDeGhostLocalMethod(), 3);
    ::testing::internal::CaptureStdout();
    MP_UI_SetAlignMTBSize(2);  // logging off
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

TEST_F(Values, ProgressOnlyGrows)
{
    MP_UI_SetProgress(0.5f);
    MP_UI_SetProgress(0.3f);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.5f);
    MP_UI_SetProgress(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.5f);
    MP_UI_ResetProgress();
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.0f);
    MP_UI_SetProgress(1.7f);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 1.0f);
}

TEST_F(Values, FrameTime)
{
    MP_UI_SetFrameNr(45);
    EXPECT_FLOAT_EQ(MP_UI_GetFrameTime(), 1.5f);  // 30 frames per second at start
    MP_UI_SetVideoFPS(0.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetFrameTime(), 45.0f / 0.001f);
    MP_UI_SetVideoFPS(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(MP_UI_GetFrameTime(), 45.0f / 0.001f);
}

TEST_F(Values, ToneMappingEdgeProtection)
{
    MP_UI_SetTMEdgeProtect(1.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectMul(), 1.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExp(), 0.3f);
    MP_UI_SetTMEdgeProtect(0.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExp(), 1.0f);
}

TEST_F(Values, ZoomTable)
{
    MP_UI_CalcZoomTable(1);
    EXPECT_EQ(MP_ZoomTable[0], 0);
    EXPECT_EQ(MP_ZoomTable[128], 8224);
    EXPECT_EQ(MP_ZoomTable[255], 16384);

    // Every curve runs from 0 to 16384 without falling back.
    for (int mode = 1; mode <= 6; ++mode) {
        MP_UI_CalcZoomTable(mode);
        EXPECT_EQ(MP_ZoomTable[0], 0) << mode;
        EXPECT_EQ(MP_ZoomTable[255], 16384) << mode;
        for (int i = 1; i < 256; ++i) ASSERT_GE(MP_ZoomTable[i], MP_ZoomTable[i - 1]) << mode << " " << i;
    }
    // The S-curves stay closer to the nearer sample than the linear one.
    MP_UI_CalcZoomTable(4);
    EXPECT_LT(MP_ZoomTable[32], 32 * 16384 / 255);
    // The root curves move away from the nearer sample faster.
    MP_UI_CalcZoomTable(2);
    EXPECT_GT(MP_ZoomTable[140], 140 * 16384 / 255);

    for (int mode : {0, 7, -1}) {
        MP_UI_CalcZoomTable(mode);
        for (int i = 0; i < 256; ++i) ASSERT_EQ(MP_ZoomTable[i], 0) << mode << " " << i;
    }
    EXPECT_EQ(captureLog([] { MP_UI_CalcZoomTable(3); }), "MP_UI_CalcZoomTable: 3\r\n");
}

TEST_F(Values, AlignSettingsPerQuality)
{
    struct Case {
        int32_t quality;
        float scrollRadius;
        int32_t scrollSteps, detailSteps;
        float zoomPercent;
        int32_t zoomSteps, zoomCenterSteps, zoomRate;
        float rotateMaxAngle;
        int32_t angleSteps, rotateCenterSteps, rotateRate, maxPasses;
    } cases[] = {
        {0, 0.06f, 20, 20, 0.08f, 10, 2, 80, 4.0f, 8, 1, 80, 4},
        {1, 0.1f, 30, 30, 0.1f, 20, 3, 100, 5.0f, 10, 2, 100, 5},
        {2, 0.16f, 40, 60, 0.12f, 30, 4, 100, 6.0f, 12, 3, 100, 6},
        {3, 0.24f, 50, 90, 0.15f, 40, 5, 100, 7.0f, 14, 4, 100, 7},
        {4, 0.3f, 70, 120, 0.2f, 360, 7, 200, 8.0f, 325, 7, 200, 7},
    };
    for (const Case& c : cases) {
        MP_AlignSettings(c.quality == 1 ? 0 : 1);  // start from other values
        MP_AlignSettings(c.quality);
        SCOPED_TRACE(c.quality);
        EXPECT_FLOAT_EQ(MP_align_scroll_radius, c.scrollRadius);
        EXPECT_EQ(MP_align_scroll_steps, c.scrollSteps);
        EXPECT_EQ(MP_align_detail_steps, c.detailSteps);
        EXPECT_FLOAT_EQ(MP_align_zoom_percent, c.zoomPercent);
        EXPECT_EQ(MP_align_zoom_steps, c.zoomSteps);
        EXPECT_EQ(MP_align_zoom_centersteps, c.zoomCenterSteps);
        EXPECT_EQ(MP_align_zoom_abtastrate, c.zoomRate);
        EXPECT_EQ(MP_align_zoom_centerabtastrate, c.zoomRate);
        EXPECT_FLOAT_EQ(MP_align_rotate_maxangle, c.rotateMaxAngle);
        EXPECT_EQ(MP_align_rotate_anglesteps, c.angleSteps);
        EXPECT_EQ(MP_align_rotate_centersteps, c.rotateCenterSteps);
        EXPECT_EQ(MP_align_rotate_abtastrate, c.rotateRate);
        EXPECT_EQ(MP_align_rotate_centerabtastrate, c.rotateRate);
        EXPECT_EQ(MP_align_max_passes, c.maxPasses);
        EXPECT_EQ(MP_align_scroll_abtastrate, 37);
        EXPECT_EQ(MP_align_scroll_maxrepeat, 0x7FFFFFFF);
        EXPECT_FLOAT_EQ(MP_align_pass_threshold, 0.002f);
        EXPECT_FLOAT_EQ(MP_def_pic_percentil_for_equal, 0.99f);
    }
    // The bitmap size belongs to its own setter.
    MP_UI_SetAlignMTBSize(6);
    MP_AlignSettings(2);
    EXPECT_EQ(MP_align_mtb_size, 6);
}

TEST_F(Values, AlignSettingsOutOfRangeLogsQualityOne)
{
    MP_AlignSettings(4);
    const std::string log = captureLog([] { MP_AlignSettings(9); });
    EXPECT_EQ(MP_align_zoom_steps, 20);
    EXPECT_EQ(MP_align_rotate_anglesteps, 10);
    const std::string rule = "----------------------------------------- \r\n";
    const std::string expected = rule + "Align Quality: 1\r\n" + rule +
        "MP_align_mtb_size              : 4\r\n"
        "MP_align_skip_on_no_change     : 1\r\n"
        "MP_align_use_self_congruence   : 0\r\n"
        "MP_align_pass_reduce           : 0\r\n"
        "\r\n"
        "MP_def_pic_min_equality        : 0.500000\r\n"
        "MP_align_minimum_improvement   : 0.001000\r\n"
        "MP_def_pic_percentil_for_equal : 0.990000\r\n"
        "\r\n"
        "MP_align_zoom_predict_direction: 0\r\n"
        "\r\n"
        "MP_align_scroll_radius         : 0.100000\r\n"
        "MP_align_scroll_abtastrate     : 37\r\n"
        "\r\n"
        "MP_align_zoom_percent          : 0.100000\r\n"
        "MP_align_zoom_steps            : 20\r\n"
        "MP_align_zoom_centersteps      : 3\r\n"
        "MP_align_zoom_abtastrate       : 100\r\n"
        "MP_align_zoom_centerspan       : 1.000000\r\n"
        "\r\n"
        "MP_align_rotate_maxangle       : 5.000000\r\n"
        "MP_align_rotate_anglesteps     : 10\r\n"
        "MP_align_rotate_centersteps    : 2\r\n"
        "MP_align_rotate_abtastrate     : 100\r\n"
        "MP_align_rotate_centerspan     : 1.000000\r\n"
        "MP_align_rotate_singleskip     : 1\r\n" + rule;
    EXPECT_EQ(log, expected);

    ::testing::internal::CaptureStdout();
    MP_AlignSettings(-1);  // logging off: silent
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(MP_align_zoom_steps, 20);
}

TEST_F(Values, RandomGenerators)
{
    // The classic sequence of this generator from seed 1; the state passes
    // 2^31 on the way, so the wrap-around is exercised too.
    const int32_t expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    MP_SetRandomSeed(1);
    for (int32_t e : expected) EXPECT_EQ(MP_Rand(), e);

    // Indexed generators draw the same sequence independently of each other.
    MP_SetRandomSeedIndexed(0, 1);
    MP_SetRandomSeedIndexed(1023, 1);
    for (int32_t e : expected) {
        EXPECT_EQ(MP_RandIndexed(0), e);
        EXPECT_EQ(MP_RandIndexed(1023), e);
    }
    EXPECT_EQ(MP_RandIndexed(1024), 0);
    EXPECT_EQ(MP_RandIndexed(-1), 0);
    MP_SetRandomSeedIndexed(5000, 7);  // ignored, no crash

    // Advancing makes the state the next random number.
    MP_SetRandomSeed(1);
    MP_AdvanceRandomSeed();
    MP_SetRandomSeedIndexed(2, 41);
    EXPECT_EQ(MP_Rand(), MP_RandIndexed(2));

    // Start-up keeps the engine generator where it is.
    MP_SetRandomSeed(1);
    MP_InitValues(4);
    EXPECT_EQ(MP_Rand(), 41);
}

TEST_F(Values, LuminanceWeights)
{
    float r = -1, g = -1, b = -1;
    MP_GetLuminanceWeights(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.3333f);
    EXPECT_FLOAT_EQ(g, 0.3334f);
    EXPECT_FLOAT_EQ(b, 0.3333f);

    struct Case {
        float in[3], out[3];
    } cases[] = {
        {{2, 1, 1}, {0.5f, 0.25f, 0.25f}},
        {{0, 0, 0}, {0, 0, 0}},
        {{-1, 0.5f, 0}, {-1, 0.5f, 0}},  // no positive sum: stored unchanged
        {{0.2125f, 0.7154f, 0.0721f}, {0.2125f, 0.7154f, 0.0721f}},
    };
    for (const Case& c : cases) {
        MP_SetLuminanceWeights(c.in[0], c.in[1], c.in[2]);
        MP_GetLuminanceWeights(&r, &g, &b);
        EXPECT_NEAR(r, c.out[0], 1e-6);
        EXPECT_NEAR(g, c.out[1], 1e-6);
        EXPECT_NEAR(b, c.out[2], 1e-6);
    }
    MP_GetLuminanceWeights(nullptr, &g, nullptr);

    MP_GetLuminanceWeightPreset(3, &r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.299f);
    EXPECT_FLOAT_EQ(g, 0.587f);
    EXPECT_FLOAT_EQ(b, 0.114f);
    MP_GetLuminanceWeightPreset(2, &r, nullptr, &b);
    EXPECT_FLOAT_EQ(r, 0.2125f);
    EXPECT_FLOAT_EQ(b, 0.0721f);
    MP_GetLuminanceWeightPreset(4, &r, &g, &b);  // writes nothing
    EXPECT_FLOAT_EQ(r, 0.2125f);
}

TEST_F(Values, InterfaceColours)
{
    struct LineCase {
        int32_t mode;
        uint32_t expected;
    } lines[] = {{0, 0x474747}, {1, 0x8F8F8F}, {2, 0xD6D6D6}, {3, 0xFFFFFF}, {9, 0x8F8F8F}};
    for (const LineCase& c : lines) EXPECT_EQ(MP_UI_GetLineColor(c.mode), c.expected) << c.mode;
    MP_UI_SetLineColor(0x102040);
    EXPECT_EQ(MP_UI_GetLineColor(3), 0x3060C0u);
    EXPECT_EQ(MP_UI_GetLineColor(0), 0x081020u);

    struct BackgroundCase {
        int32_t percent;
        uint32_t expected;
    } backgrounds[] = {{2000, 0xFFFFFF}, {1000, 0xFFFFFF}, {100, 0x353535}, {200, 0x6A6A6A}, {0, 0}, {-5, 0}};
    for (const BackgroundCase& c : backgrounds)
        EXPECT_EQ(MP_UI_GetBackgroundColorScaled(c.percent), c.expected) << c.percent;

    EXPECT_EQ(MP_UI_GetAccentColor(), 0xC06A29u);
    MP_UI_SetBackgroundColor(0x000000);
    EXPECT_EQ(MP_UI_GetAccentColor(), 0xB25D1Cu);
    EXPECT_EQ(MP_UI_GetBackgroundColorScaled(100), 0x1E1E1Eu);
}

TEST_F(Values, StartValuesAndStaticValues)
{
    MP_UI_SetGamma(1.0f);
    MP_UI_SetLogOutput(0);
    MP_UI_SetAbort(1);
    MP_UI_SetMarkerRadius(9);
    MP_UI_SetBackgroundColor(0x123456);
    MP_UI_SetStencilActive(0);
    MP_UI_SetCompressionLevel(4);
    MP_SetLuminanceWeights(1, 0, 0);
    MP_UI_SetPreviewScalingFactor(0.5f);
    MP_UI_SetMaxPixelPerKernelPack(1024);
    MP_UI_SetSeriesLoadFactor(3.0f);
    MP_UI_SetCalcMode(1);

    MP_InitValues(0);
    EXPECT_EQ(MP_UI_GetThreadCount(), 1);
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 2.2f);
    EXPECT_EQ(MP_UI_GetLogOutput(), 1);
    EXPECT_EQ(MP_UI_GetAbort(), 0);
    EXPECT_EQ(MP_UI_GetMarkerRadius(), 4);
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x2E2E2Eu);
    EXPECT_EQ(MP_UI_GetStencilActive(), 1);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 1);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_NONE);
    float r, g, b;
    MP_GetLuminanceWeights(&r, &g, &b);
    EXPECT_FLOAT_EQ(g, 0.3334f);
    EXPECT_EQ(MP_UI_GetLoopstep(), 1);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 4.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetUnitKernelMultiplier(), 0.5f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalLoopstepFactor(), 0.65f);
    EXPECT_FLOAT_EQ(MP_UI_GetOptimizeLatitudeExponent(), 1.7f);
    EXPECT_FLOAT_EQ(MP_UI_GetVideoFPS(), 30.0f);
    EXPECT_EQ(MP_UI_GetVideoResolutionModulo(), 2);
    EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 1);
    EXPECT_EQ(MP_UI_GetProgressBarUpdateDelayTime(), 250);
    EXPECT_EQ(MP_UI_GetMultiThreading(), 1);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);

    // Static values keep what they were set to.
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), 0.5f);
    EXPECT_EQ(MP_UI_GetMaxPixelPerKernelPack(), 1024);
    EXPECT_FLOAT_EQ(MP_UI_GetSeriesLoadFactor(), 3.0f);
    MP_UI_SetPreviewScalingFactor(1.0f);
    MP_UI_SetMaxPixelPerKernelPack(8192);
    MP_UI_SetSeriesLoadFactor(1.0f);

    MP_InitValues(100);
    EXPECT_EQ(MP_UI_GetThreadCount(), 64);
}

TEST_F(Values, PhysicalMemory)
{
    constexpr uint64_t MiB = 1048576;
    struct Case {
        uint64_t total, avail;
        float totalMB, availMB;
    } cases[] = {
        {8192 * MiB, 700 * MiB, 8192.0f, 1024.0f},  // busy machine: floor
        {8192 * MiB, 4096 * MiB, 8192.0f, 4096.0f},
        {0, 0, 0.0f, 1024.0f},  // failed query
    };
    for (const Case& c : cases) {
        float t = -1, a = -1;
        const int64_t bytes = MP_PhysicalMemoryToMB(c.total, c.avail, &t, &a);
        EXPECT_FLOAT_EQ(t, c.totalMB);
        EXPECT_FLOAT_EQ(a, c.availMB);
        EXPECT_EQ(bytes, int64_t(c.availMB) * int64_t(MiB));
    }

    float t = -1, a = -1;
    const int64_t bytes = MP_GetPhysicalMemoryMB(&t, &a);
    EXPECT_GT(t, 0.0f);
    EXPECT_GE(a, 1024.0f);
    EXPECT_GE(bytes, int64_t(1024 * MiB));
    MP_GetPhysicalMemoryMB(nullptr, nullptr);
}

TEST_F(Values, DiskSpace)
{
    double total = 0, free = 0;
    ASSERT_EQ(MP_GetDiskSpaceGB(std::getenv("HOME"), &total, &free), MP_SUCCESS);
    EXPECT_GT(total, 0.0);
    EXPECT_GE(free, 0.0);
    EXPECT_LE(free, total);

    EXPECT_EQ(MP_GetDiskSpaceGB("/no/such/folder/anywhere", &total, &free), MP_NOPATH);
    EXPECT_EQ(total, -1.0);
    EXPECT_EQ(free, -1.0);
    total = free = 0;
    EXPECT_EQ(MP_GetDiskSpaceGB(nullptr, &total, &free), MP_ZEROPOINTER);
    EXPECT_EQ(total, -1.0);
}

TEST_F(Values, TimersMeasureForward)
{
    MP_StopwatchStart();
    const double start = MP_TimerStart();
    const double a = MP_TimerElapsedMs(start);
    const double b = MP_TimerElapsedMs(start);
    EXPECT_GE(a, 0.0);
    EXPECT_GE(b, a);
    EXPECT_GE(MP_StopwatchElapsedMs(), 0.0);
    EXPECT_GT(MP_TimerStart(), 0.0);
}

}  // namespace

}  // namespace values_test
