#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/kernels/mp_artistic_mandelbrot.h"
#include "engine/kernels/colormodule/mp_colormodule_tables.h"
#include "engine/kernels/mp_selpaint_brush.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace startup_test {

namespace {

class Startup : public ::testing::Test {
protected:
    void TearDown() override
    {
        MP_UI_Exit();
        MP_InitValues(8);
    }
};

TEST_F(Startup, ThreadCountIsClamped)
{
    const struct {
        int32_t ideal, expected;
    } cases[] = {{0, 1}, {200, 64}, {-5, 1}, {12, 12}};
    for (const auto& c : cases) {
        MP_UI_Init("", c.ideal, 1920, 1080);
        EXPECT_EQ(MP_UI_GetThreadCount(), c.expected) << "ideal " << c.ideal;
        MP_UI_Exit();
    }
    MP_UI_Init("", 4, 2560, 1440);
    EXPECT_EQ(MP_UI_GetScreenWidth(), 2560);
    EXPECT_EQ(MP_UI_GetScreenHeight(), 1440);
}

TEST_F(Startup, InitExitInitReleasesEngineBuffers)
{
    MP_UI_Init(nullptr, 4, 1920, 1080);
    // Buffers the painters leave with the engine are released by shut-down.
    MP_BrushImageCache.pixels = static_cast<uint32_t*>(std::calloc(129 * 129, 4));
    MP_BrushImageCache.width = 129;
    MP_BrushImageCache.height = 129;
    MP_CreateMaskBuffer.data = static_cast<uint16_t*>(std::calloc(64 * 48 * 3, 2));
    MP_CreateMaskBuffer.width = 64;
    MP_CreateMaskBuffer.height = 48;
    MP_CreateMaskBuffer.kind = 1;
    ASSERT_NE(MP_GetScratchBuffer(4096), nullptr);
    ASSERT_EQ(MP_AllocMaskBuffers(32, 16), MP_SUCCESS);
    ASSERT_EQ(MP_AllocTextureSlot(7, 8, 8, 6, 0), MP_SUCCESS);
    MP_UI_Exit();
    EXPECT_EQ(MP_GetMaskBuffer(), nullptr);
    EXPECT_EQ(MP_GetMaskBufferWidth(), 0);
    EXPECT_EQ(MP_GetTextureSlotData(7), nullptr);
    EXPECT_EQ(MP_BrushImageCache.pixels, nullptr);
    EXPECT_EQ(MP_CreateMaskBuffer.data, nullptr);
    EXPECT_EQ(MP_CreateMaskBuffer.width, 0);
    EXPECT_EQ(MP_CreateMaskBuffer.height, -1);
    MP_UI_Exit();  // a second release finds nothing to free
    MP_UI_Init(nullptr, 4, 1920, 1080);
    EXPECT_EQ(MP_UI_GetThreadCount(), 4);
}

TEST_F(Startup, BufferLockKeepsTheScratchBufferAtExit)
{
    MP_UI_Init(nullptr, 2, 1920, 1080);
    void* block = MP_GetScratchBuffer(1000);
    ASSERT_NE(block, nullptr);
    MP_UI_SetBufferLock(1);
    MP_UI_Exit();
    EXPECT_EQ(MP_GetScratchBuffer(500), block);  // kept: no new block for a smaller size
    MP_UI_SetBufferLock(0);
    MP_UI_Exit();
    MP_UI_Init(nullptr, 2, 1920, 1080);
}

TEST_F(Startup, ReleaseLogsOnlyWithLogFlagOne)
{
    MP_UI_Init("", 2, 800, 600);
    MP_UI_SetLogOutput(1);
    testing::internal::CaptureStdout();
    MP_UI_ReleaseCreateMaskBuffer();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
    MP_UI_SetLogOutput(2);
    testing::internal::CaptureStdout();
    MP_UI_ReleaseCreateMaskBuffer();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    MP_UI_SetLogOutput(1);
}

TEST_F(Startup, StartUpLinesAreWrittenWithLoggingOff)
{
    MP_UI_SetLogOutput(0);
    testing::internal::CaptureStdout();
    MP_UI_Init("", 2, 800, 600);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("MP_UI_SetVideoResolutionModulo(2) \r\n"), std::string::npos);
    EXPECT_NE(out.find("MP_UI_SetProgressBarUpdateDelayTime(250) \r\n"), std::string::npos);
}

TEST_F(Startup, LookupTables)
{
    MP_UI_Init("", 4, 1920, 1080);
    EXPECT_FLOAT_EQ(MP_Log2Table[0], 0.001f);
    EXPECT_FLOAT_EQ(MP_Log2Table[65535], 1.0f);
    EXPECT_NEAR(MP_Log2Table[32768], std::log2(1.0 + 32768.0 / 65535.0), 1e-6);
    EXPECT_FLOAT_EQ(MP_ExpLUT[0], 1.0f);
    EXPECT_FLOAT_EQ(MP_ExpLUT[65535], float(std::exp(-1.0)));
    EXPECT_EQ(&MP_ExpTable[0], &MP_ExpLUT[0]);
    EXPECT_FLOAT_EQ(MP_SqrtLUT[65535], 1.0f);
    EXPECT_FLOAT_EQ(MP_SqrtLUT[16384], float(std::sqrt(16384.0 / 65535.0)));
    EXPECT_EQ(&MP_SqrtTable16[0], &MP_SqrtLUT[0]);
    EXPECT_FLOAT_EQ(MP_FourthRootLUT[4096], float(std::pow(4096.0 / 65535.0, 0.25)));
    EXPECT_FLOAT_EQ(MP_InvSqrtLUT[0], 1e8f);
    EXPECT_FLOAT_EQ(MP_InvSqrtLUT[196607], float(1.0 / std::sqrt(3.0)));
    EXPECT_FLOAT_EQ(g_EdgePowLUT[0], 0.0f);
    EXPECT_FLOAT_EQ(g_EdgePowLUT[262143], 65535.0f);
    // 2 x t^0.2 reaches 1 at t = 1/32: the curve is flat from there on.
    EXPECT_FLOAT_EQ(g_EdgePowLUT[262143 / 32 + 1], 65535.0f);
    EXPECT_LT(g_EdgePowLUT[262143 / 32 - 10], 65535.0f);
    EXPECT_EQ(MP_MWClampTable[0], -32767);
    EXPECT_EQ(MP_MWClampTable[65536], 0);
    EXPECT_EQ(MP_MWClampTable[65536 + 100], 100);
    EXPECT_EQ(MP_MWClampTable[65536 - 32768], -32767);
    EXPECT_EQ(MP_MWClampTable[131071], 32767);
}

TEST_F(Startup, FixedSettings)
{
    MP_UI_Init("", 4, 1920, 1080);
    EXPECT_EQ(MP_DEBLUR_MAX_RADIUS, 50);
    EXPECT_EQ(MP_DEBLUR_STEP_DIVISOR, 93);
    EXPECT_EQ(MP_StencilMatchSamples, 5);
    EXPECT_FLOAT_EQ(MP_StencilMatchInner, 0.75f);
    EXPECT_FLOAT_EQ(MP_StencilMatchOuter, 1.0f);
    EXPECT_FLOAT_EQ(MP_StencilMatchDensity, 0.25f);
    EXPECT_EQ(MP_AlignDetailRefine, 1);
    EXPECT_EQ(MP_WeightMapBrushMode, 0);

    int32_t n = -1;
    float f[12];
    for (float& v : f) v = -1.0f;
    MP_GetIterativeTonemappingDefaults(&n, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7],
                                       &f[8], &f[9], &f[10], &f[11]);
    EXPECT_EQ(n, 4);
    EXPECT_FLOAT_EQ(f[0], 3.0f);
    EXPECT_FLOAT_EQ(f[1], 1.0f);
    for (int i = 2; i < 12; ++i) EXPECT_FLOAT_EQ(f[i], 0.0f) << i;
    MP_GetIterativeTonemappingDefaults(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(Startup, ValuesZoomTableAndAlignment)
{
    MP_UI_CalcZoomTable(0);
    MP_AlignSettings(4);
    MP_UI_SetGamma(5.0f);
    MP_UI_Init("", 4, 1920, 1080);
    EXPECT_EQ(MP_ZoomTable[128], 8224);  // mode 1
    EXPECT_EQ(MP_ZoomTable[255], 16384);
    EXPECT_EQ(MP_align_scroll_steps, 30);  // quality 1
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 2.2f);
    EXPECT_EQ(MP_UI_GetLogOutput(), 1);
}

TEST_F(Startup, HSVTableCells)
{
    MP_UI_Init("", 4, 1920, 1080);
    auto cell = [](int r, int g, int b) { return MP_CM_HSVTable + size_t((r << 14) | (g << 7) | b) * 3; };
    const struct {
        int r, g, b;
        uint16_t h, s, v;
    } cases[] = {
        {0, 0, 0, 0, 0, 0},
        {127, 127, 127, 0, 0, 65535},
        {127, 0, 0, 0, 65535, 65535},
    };
    for (const auto& c : cases) {
        const uint16_t* p = cell(c.r, c.g, c.b);
        EXPECT_EQ(p[0], c.h) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(p[1], c.s) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(p[2], c.v) << c.r << "," << c.g << "," << c.b;
    }
    EXPECT_EQ(cell(0, 127, 0)[0], 21845);
    EXPECT_EQ(cell(0, 0, 127)[0], 43689);
    EXPECT_EQ(cell(127, 0, 127)[0], 54612);
}

// Colour of a pixel that escapes after `iter` iterations in the start picture
// (spread 192, offset 0.5, twirl 1, weights 0.501/0.701, 1, 1 for red, green, blue).
uint16_t startChannel(int iter, float weight)
{
    float m = std::fmod(float(iter) / 192.0f + 0.5f, 2.0f);
    if (m > 1.0f) m = 2.0f - m;
    return uint16_t(int32_t(weight * (1.0f - m) * 65535.0f));
}

TEST_F(Startup, StartPictureIsTheMandelbrotSet)
{
    MP_UI_Init("", 4, 1920, 1080);
    const int S = MP_STARTPICTURE_SIZE;
    auto px = [&](int x, int y) { return MP_StartPicture + (size_t(y) * S + size_t(x)) * 3; };
    // Corner (0, 0) is c = -2.3 - 1.65i: |c|^2 > 4 after the first step.
    const float wr = (0.5f + 0.001f) / (0.7f + 0.001f);
    EXPECT_EQ(px(0, 0)[0], startChannel(1, wr));
    EXPECT_EQ(px(0, 0)[1], startChannel(1, 1.0f));
    EXPECT_EQ(px(0, 0)[2], startChannel(1, 1.0f));
    // The centre -0.65 + 0i and the origin lie inside the set: black.
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(px(125, 125)[c], 0);
        EXPECT_EQ(px(int(0.65f / 3.3f * 250.0f) + 125, 125)[c], 0);
    }
    // The picture is the same at every start.
    std::vector<uint16_t> first(MP_StartPicture, MP_StartPicture + S * S * 3);
    MP_UI_Exit();
    std::memset(MP_StartPicture, 0x5A, sizeof(MP_StartPicture));
    MP_UI_Init("", 3, 1920, 1080);
    EXPECT_EQ(0, std::memcmp(first.data(), MP_StartPicture, sizeof(MP_StartPicture)));
}

TEST_F(Startup, ColorWheelTable)
{
    MP_UI_Init("", 4, 1920, 1080);
    const int S = MP_COLORWHEEL_SIZE;
    auto px = [&](int x, int y) { return MP_ColorWheelTable + (size_t(y) * S + size_t(x)) * 3; };
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(px(40, 40)[c], 65535) << c;  // centre: white
        EXPECT_EQ(px(0, 0)[c], 0) << c;        // outside the wheel: black
    }
    // (0.5, 0.25): half-bright red.
    EXPECT_EQ(px(40, 20)[0], 32767);
    EXPECT_EQ(px(40, 20)[1], 16383);
    EXPECT_EQ(px(40, 20)[2], 16383);
}

TEST(Mandelbrot, FinishingMixesWithTheSource)
{
    MP_InitValues(3);
    const int W = 16, H = 12;
    auto p = std::make_unique<Params>();
    p->p[0][0] = 0.0f;
    p->p[6][0] = 0.5f;
    p->p[6][1] = 0.5f;
    p->p[8][1] = 0.0f;  // opacity 0: the finishing keeps the source
    std::vector<uint16_t> src(size_t(W) * H * 3), dst(src.size(), 0);
    for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t(i * 331 % 65536);
    EXPECT_EQ(MP_calcPixelMandelbrot(W, H, src.data(), dst.data(), 6, 6, p.get()), 0);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(dst[i], src[i], 1) << i;
    EXPECT_EQ(MP_calcPixelMandelbrot(W, H, src.data(), nullptr, 6, 6, p.get()), MP_ZEROPOINTER);
}

TEST(Mandelbrot, SupersamplingAndGreyPalette)
{
    MP_InitValues(4);
    const int W = 40, H = 30;
    auto run = [&](float alias, std::vector<uint16_t>& out) {
        static Params p;
        p = Params{};
        p.p[0][0] = 0.0f;  // 16 iterations
        p.p[4][0] = 0.5f;  // twirl 1: red and blue follow green
        p.p[5][0] = alias;
        p.p[6][0] = 0.5f;
        p.p[6][1] = 0.5f;
        p.p[8][1] = 100.0f;
        out.assign(size_t(W) * H * 3, 0x1234);
        EXPECT_EQ(MP_calcPixelMandelbrot(W, H, out.data(), out.data(), 6, 6, &p), 0);
    };
    std::vector<uint16_t> one, many;
    run(0.0f, one);
    run(1.0f, many);
    int grey = 0, differs = 0;
    for (size_t i = 0; i < one.size(); i += 3) {
        // A colour row of zeros gives every channel the weight 1.
        if (one[i] == one[i + 1] && one[i + 1] == one[i + 2]) ++grey;
        if (one[i] != many[i]) ++differs;
        EXPECT_NE(one[i], 0x1234);
    }
    EXPECT_EQ(grey, W * H);
    EXPECT_GT(differs, 0);  // 10 x 10 samples smooth the edges
}

}  // namespace

}  // namespace startup_test
