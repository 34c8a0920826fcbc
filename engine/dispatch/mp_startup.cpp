#include "engine/dispatch/mp_startup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/imaging/mp_colorwheel.h"
#include "engine/imaging/mp_polar.h"
#include "engine/kernels/mp_artistic_mandelbrot.h"
#include "engine/kernels/colormodule/mp_colormodule_tables.h"
#include "engine/kernels/mp_selpaint_brush.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/kernels/mask/mp_presmooth.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_memory.h"

namespace {

int32_t g_screenWidth = 0;
int32_t g_screenHeight = 0;

void fillLookupTables()
{
    // Computed in double precision, stored as float.
    for (int32_t i = 0; i < 65536; ++i) {
        const double x = double(i) / 65535.0;
        MP_ExpLUT[i] = float(std::exp(-x));
        MP_SqrtLUT[i] = float(std::sqrt(x));
        MP_FourthRootLUT[i] = float(std::sqrt(std::sqrt(x)));
        float l = float(std::log(x + 1.0) / std::log(2.0));
        if (l <= 0.0f) l = 0.001f;
        MP_Log2Table[i] = l;
    }
    for (int32_t i = 0; i < MP_INVSQRT_ENTRIES; ++i)
        MP_InvSqrtLUT[i] = float(1.0 / std::max(std::sqrt(double(i) * 3.0 / 196607.0), 1e-8));
    for (int32_t i = 0; i < MP_EDGEPOW_ENTRIES; ++i)
        g_EdgePowLUT[i] = float(std::min(1.0, 2.0 * std::pow(double(i) / 262143.0, 0.2)) * 65535.0);
    for (int32_t i = 0; i < 131072; ++i)
        MP_MWClampTable[i] = int16_t(std::clamp(i - 65536, -32767, 32767));
}

void fillColorWheel()
{
    for (int32_t y = 0; y < MP_COLORWHEEL_SIZE; ++y) {
        for (int32_t x = 0; x < MP_COLORWHEEL_SIZE; ++x) {
            float r = 0.0f, g = 0.0f, b = 0.0f;
            MP_ColorWheelColorAt(float(x) / float(MP_COLORWHEEL_SIZE), float(y) / float(MP_COLORWHEEL_SIZE),
                                 &r, &g, &b);
            uint16_t* px = MP_ColorWheelTable + (size_t(y) * MP_COLORWHEEL_SIZE + size_t(x)) * 3;
            px[0] = uint16_t(int32_t(r * 65535.0f));
            px[1] = uint16_t(int32_t(g * 65535.0f));
            px[2] = uint16_t(int32_t(b * 65535.0f));
        }
    }
}

void renderStartPicture()
{
    // 13.7 KB record: kept off the caller's stack.
    static Params params;
    params = Params{};
    params.p[0][0] = 0.0241f;
    params.p[1][0] = 0.0f;
    params.p[2][0] = 0.25f;
    params.p[3][0] = 0.25f;
    params.p[4][0] = 0.5f;
    params.p[5][0] = 0.0f;
    params.p[6][0] = 0.5f;
    params.p[6][1] = 0.5f;
    params.p[7][2] = 0.5f;
    params.p[7][3] = 0.7f;
    params.p[7][4] = 0.7f;
    params.p[8][0] = 0.0f;
    params.p[8][1] = 100.0f;
    MP_calcPixelMandelbrot(MP_STARTPICTURE_SIZE, MP_STARTPICTURE_SIZE, MP_StartPicture, MP_StartPicture,
                           6, 6, &params);
}

}  // namespace

int32_t MP_UI_GetScreenWidth() { return g_screenWidth; }
int32_t MP_UI_GetScreenHeight() { return g_screenHeight; }


void MP_UI_Init(const char* /*path*/, int32_t idealThreadCount, int32_t screenWidth, int32_t screenHeight)
{
    // Thread count and the start values of the engine values (this also sets
    // the alignment bitmap size 4 with its log line).
    MP_InitValues(idealThreadCount);
    MP_StopwatchStart();
    g_screenWidth = screenWidth;
    g_screenHeight = screenHeight;

    MP_AlignDetailRefine = 1;
    MP_WeightMapBrushMode = 0;

    // These two lines are written whatever the log flag says.
    std::printf("MP_UI_SetVideoResolutionModulo(%d) \r\n", MP_UI_GetVideoResolutionModulo());
    std::printf("MP_UI_SetProgressBarUpdateDelayTime(%d) \r\n", MP_UI_GetProgressBarUpdateDelayTime());
    std::fflush(stdout);

    MP_StencilMatchSamples = 5;
    MP_StencilMatchInner = 0.75f;
    MP_StencilMatchOuter = 1.0f;
    MP_StencilMatchDensity = 0.25f;

    MP_CM_InitHSVTable();

    MP_DEBLUR_MAX_RADIUS = 50;
    MP_DEBLUR_STEP_DIVISOR = 93;
    MP_AlignSettings(1);

    MP_FreeGeometryBuffers();
    MP_ClearTextureSlots();

    fillLookupTables();
    MP_InitNormalColorTable();
    MP_UI_CalcZoomTable(1);
    fillColorWheel();
    renderStartPicture();

    MP_SR_Init();
}

void MP_UI_Exit()
{
    if (!MP_UI_GetBufferLock()) {
        MP_ClearBuffer();
        if (!MP_UI_GetBufferLock()) MP_ClearAutoAdaptBuffer();
    }
    MP_FreeAllTextureSlots();
    MP_FreeGeometryBuffers();
    MP_FreeBrushImageCache();
    MP_UI_ReleaseCreateMaskBuffer();
    MP_FreeMaskBuffers();
    MP_SR_FreeScaledTrainImages();
    MP_SR_FreePatchCacheMemory();
    MP_FreePreSmoothBuffers();
}
