#include "engine/mp_values.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/mp_inspect.h"
#include "engine/mp_log.h"

namespace {

// A NaN lands on the lower bound so it never travels on as a setting.
float clampf(float v, float lo, float hi)
{
    if (!(v > lo)) return lo;
    return v > hi ? hi : v;
}

// Execution.
MP_CalcMode g_calcMode = MP_CALCMODE_NONE;
MP_CalcMode g_calcForceMode = MP_CALCMODE_NONE;
double g_maxMemAlloc[4] = {0.0, 0.0, 0.0, 0.0};
int32_t g_threadCount = 64;
int32_t g_logOutput = 1;
int32_t g_abort = 0;
int32_t g_calculationActive = 0;
int32_t g_bufferLock = 0;
int32_t g_multiThreading = 1;
int32_t g_preSmoothFlags = 0;
int32_t g_maxPixelPerKernelPack = 8192;  // static: start-up keeps it

// Values copied into Params or read by kernels.
int32_t g_loopstep = 1;
float g_kernelExponent = 4.0f;
float g_unitKernelMultiplier = 0.5f;
float g_globalLoopstepFactor = 0.65f;
float g_previewScalingFactor = 1.0f;  // static
float g_previewMegapixels = 1.0f;
float g_optimizeLatitudeExponent = 1.7f;
float g_tmEdgeProtectExp = 1.0f;
float g_tmEdgeProtectMul = 0.0f;
int32_t g_panoramaMode = 0;
float g_animCount = 0.0f;
float g_lumR = 0.3333f, g_lumG = 0.3334f, g_lumB = 0.3333f;
float g_gamma = 2.2f;
int32_t g_tm3dLevel = 0;
int32_t g_tonemappingMultipleMode = 0;
int32_t g_filmTypPrePost = 1;
float g_seriesLoadFactor = 1.0f;  // static
int32_t g_hdrWeightMode = 0;
int32_t g_deGhostLocalMTB = 1;
int32_t g_deGhostLocalMethod = 0;
int32_t g_deGhostOptimizing = 0;
int32_t g_alignMultiPass = 0;
int32_t g_frameNr = 0;
float g_videoFPS = 30.0f;
float g_videoDuration = 0.0f;
int32_t g_videoResolutionModulo = 2;

// User-interface state.
int32_t g_smoothPreview = 0;
int32_t g_showBorderPixels = 0;
int32_t g_createLuminanceMap = 0;
int32_t g_rawDevelopmentActive = 1;
int32_t g_askDiscardWork = 1;
int32_t g_compression = 1;
int32_t g_compressionLevel = 1;
int32_t g_messageInterpretation = 0;
int32_t g_animMode = 0;
int32_t g_cancelRequest = 0;
int32_t g_paintMode = 0;
int32_t g_markerRadius = 4;
int32_t g_batchMode = 0;
int32_t g_stencilActive = 1;
int32_t g_stencilEditMode = 0;
int32_t g_saveUndoWithProject = 0;
int32_t g_seriesPanoramaMode = 0;
int32_t g_imageReductionFactor = 1;
int32_t g_previewCreationMode = 0;
float g_previewCreationProgress = 0.0f;
float g_previewCreationTime = 0.0f;
float g_progress = 0.0f;
int32_t g_progressBarUpdateDelay = 250;

// Stored for the user interface only.
int32_t g_radiusDisplay = 0;
int32_t g_floatImageLoaded = 0;
float g_animFrameTime = 0.0f;
float g_sliderValue = 0.0f;
uint32_t g_foregroundColor = 0xFFFFFF;
float g_paletteFactor = 0.0f;
uint32_t g_shadeColor = 0;
uint32_t g_midColor = 0;
uint32_t g_lightColor = 0;
uint32_t g_shadowColor = 0;
int32_t g_mainBufferProcessing = 0;

// Interface colours.
constexpr uint32_t kAccentBase = 0xFF8528;
uint32_t g_backgroundColor = 0x2E2E2E;
uint32_t g_lineColor = 0x8F8F8F;

// Random generators. The engine generator is static: start-up keeps it.
int32_t g_randomState = 2134756169;
int32_t g_randomIndexed[MP_RANDOM_INDEXED_COUNT] = {};

bool validMode(int32_t mode) { return mode >= 0 && mode <= 3; }

uint32_t channel(uint32_t c, int shift) { return (c >> shift) & 0xFFu; }
uint32_t pack(uint32_t r, uint32_t g, uint32_t b) { return (r << 16) | (g << 8) | b; }

// Wrap-around 32-bit step of the generators.
int32_t lcgStep(int32_t state) { return int32_t(uint32_t(state) * 214013u + 2531011u); }

}  // namespace

void MP_InitValues(int32_t idealThreadCount)
{
    g_threadCount = std::clamp(idealThreadCount, 1, 64);

    g_calcMode = MP_CALCMODE_NONE;
    g_calcForceMode = MP_CALCMODE_NONE;
    std::fill(std::begin(g_maxMemAlloc), std::end(g_maxMemAlloc), 0.0);

    g_lumR = 0.3333f;
    g_lumG = 0.3334f;
    g_lumB = 0.3333f;
    // Logged under the log flag of the moment, before the flag is reset.
    MP_UI_SetAlignMTBSize(4);
    g_optimizeLatitudeExponent = 1.7f;
    g_globalLoopstepFactor = 0.65f;
    g_previewMegapixels = 1.0f;
    g_kernelExponent = 4.0f;
    g_unitKernelMultiplier = 0.5f;
    g_loopstep = 1;
    g_logOutput = 1;
    g_gamma = 2.2f;
    g_videoFPS = 30.0f;
    g_markerRadius = 4;
    g_backgroundColor = 0x2E2E2E;
    g_foregroundColor = 0xFFFFFF;
    g_lineColor = 0x8F8F8F;
    g_frameNr = 0;

    g_abort = 0;
    g_calculationActive = 0;
    g_bufferLock = 0;
    g_multiThreading = 1;
    g_preSmoothFlags = 0;

    g_tmEdgeProtectExp = 1.0f;
    g_tmEdgeProtectMul = 0.0f;
    g_panoramaMode = 0;
    g_animCount = 0.0f;
    g_tm3dLevel = 0;
    g_tonemappingMultipleMode = 0;
    g_filmTypPrePost = 1;
    g_hdrWeightMode = 0;
    g_deGhostLocalMTB = 1;
    g_deGhostLocalMethod = 0;
    g_deGhostOptimizing = 0;
    g_alignMultiPass = 0;
    g_videoDuration = 0.0f;
    g_videoResolutionModulo = 2;

    g_smoothPreview = 0;
    g_showBorderPixels = 0;
    g_createLuminanceMap = 0;
    g_rawDevelopmentActive = 1;
    g_askDiscardWork = 1;
    g_compression = 1;
    g_compressionLevel = 1;
    g_messageInterpretation = 0;
    g_animMode = 0;
    g_cancelRequest = 0;
    g_paintMode = 0;
    g_batchMode = 0;
    g_stencilActive = 1;
    g_stencilEditMode = 0;
    g_saveUndoWithProject = 0;
    g_seriesPanoramaMode = 0;
    g_imageReductionFactor = 1;
    g_previewCreationMode = 0;
    g_previewCreationProgress = 0.0f;
    g_previewCreationTime = 0.0f;
    g_progress = 0.0f;
    g_progressBarUpdateDelay = 250;

    g_radiusDisplay = 0;
    g_floatImageLoaded = 0;
    g_animFrameTime = 0.0f;
    g_sliderValue = 0.0f;
    g_paletteFactor = 0.0f;
    g_shadeColor = 0;
    g_midColor = 0;
    g_lightColor = 0;
    g_shadowColor = 0;
    g_mainBufferProcessing = 0;

    std::fill(std::begin(g_randomIndexed), std::end(g_randomIndexed), 0);
}

// ---------------------------------------------------------------- execution

void MP_UI_SetCalcMode(int32_t mode)
{
    // A mode whose largest allocation is 0 has no usable device.
    switch (mode) {
    case MP_CALCMODE_CPU:
        g_calcMode = MP_CALCMODE_CPU;
        break;
    case MP_CALCMODE_OPENCL_CPU:
        g_calcMode = g_maxMemAlloc[2] > 0.0 ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU;
        break;
    case MP_CALCMODE_OPENCL_GPU:
        if (g_maxMemAlloc[3] > 0.0) g_calcMode = MP_CALCMODE_OPENCL_GPU;
        else if (g_maxMemAlloc[2] > 0.0) g_calcMode = MP_CALCMODE_OPENCL_CPU;
        else g_calcMode = MP_CALCMODE_CPU;
        break;
    default:
        break;
    }
}
MP_CalcMode MP_UI_GetCalcMode() { return g_calcMode; }
void MP_UI_SetCalcForceMode(int32_t mode) { g_calcForceMode = MP_CalcMode(mode); }
MP_CalcMode MP_UI_GetCalcForceMode() { return g_calcForceMode; }

void MP_UI_SetMaxMemAllocSize(int32_t mode, double bytes)
{
    if (validMode(mode)) g_maxMemAlloc[mode] = bytes;
}
double MP_UI_GetMaxMemAllocSize(int32_t mode) { return validMode(mode) ? g_maxMemAlloc[mode] : 0.0; }
double MP_UI_GetMaxPictureSize(int32_t mode) { return MP_UI_GetMaxMemAllocSize(mode) / 12.0 / 1000000.0; }

int32_t MP_UI_GetThreadCount() { return g_threadCount; }
void MP_UI_SetLogOutput(int32_t on) { g_logOutput = on; }
int32_t MP_UI_GetLogOutput() { return g_logOutput; }
void MP_UI_SetAbort(int32_t on) { g_abort = on; }
int32_t MP_UI_GetAbort() { return g_abort; }
void MP_UI_SetCalculationActive(int32_t on) { g_calculationActive = on; }
int32_t MP_UI_GetCalculationActive() { return g_calculationActive; }
void MP_UI_SetBufferLock(int32_t on) { g_bufferLock = on; }
int32_t MP_UI_GetBufferLock() { return g_bufferLock; }
void MP_UI_SetMultiThreading(int32_t on) { g_multiThreading = on; }
int32_t MP_UI_GetMultiThreading() { return g_multiThreading; }
void MP_UI_SetPreSmoothFlags(int32_t flags) { g_preSmoothFlags = flags; }
int32_t MP_UI_GetPreSmoothFlags() { return g_preSmoothFlags; }
void MP_UI_SetMaxPixelPerKernelPack(int32_t pixels) { g_maxPixelPerKernelPack = pixels; }
int32_t MP_UI_GetMaxPixelPerKernelPack() { return g_maxPixelPerKernelPack; }

// ------------------------------------------- values copied into Params, kernels

int32_t MP_UI_GetLoopstep() { return g_loopstep; }
void MP_UI_SetKernelExponent(float e) { g_kernelExponent = e; }
float MP_UI_GetKernelExponent() { return g_kernelExponent; }
void MP_UI_SetUnitKernelMultiplier(float m) { g_unitKernelMultiplier = m; }
float MP_UI_GetUnitKernelMultiplier() { return g_unitKernelMultiplier; }
void MP_UI_SetGlobalLoopstepFactor(float f) { g_globalLoopstepFactor = f; }
float MP_UI_GetGlobalLoopstepFactor() { return g_globalLoopstepFactor; }
void MP_UI_SetPreviewScalingFactor(float f) { g_previewScalingFactor = clampf(f, 0.0f, 1.0f); }
float MP_UI_GetPreviewScalingFactor() { return g_previewScalingFactor; }
float MP_UI_GetPreviewMegapixels() { return g_previewMegapixels; }
float MP_UI_GetOptimizeLatitudeExponent() { return g_optimizeLatitudeExponent; }

void MP_UI_SetTMEdgeProtect(float x)
{
    g_tmEdgeProtectMul = x;
    g_tmEdgeProtectExp = 1.0f - 0.7f * std::pow(x, 0.4f);
}
float MP_UI_GetTMEdgeProtectExp() { return g_tmEdgeProtectExp; }
float MP_UI_GetTMEdgeProtectMul() { return g_tmEdgeProtectMul; }
void MP_UI_SetPanoramaMode(int32_t on) { g_panoramaMode = on; }
int32_t MP_UI_GetPanoramaMode() { return g_panoramaMode; }
void MP_UI_SetAnimCount(float count) { g_animCount = count; }
float MP_UI_GetAnimCount() { return g_animCount; }

void MP_GetLuminanceWeightPreset(int32_t mode, float* r, float* g, float* b)
{
    float w[3];
    switch (mode) {
    case 1: w[0] = 0.3333f; w[1] = 0.3333f; w[2] = 0.3333f; break;
    case 2: w[0] = 0.2125f; w[1] = 0.7154f; w[2] = 0.0721f; break;
    case 3: w[0] = 0.299f; w[1] = 0.587f; w[2] = 0.114f; break;
    default: return;
    }
    if (r) *r = w[0];
    if (g) *g = w[1];
    if (b) *b = w[2];
}

void MP_SetLuminanceWeights(float r, float g, float b)
{
    const float s = r + g + b;
    if (s > 0.0f) {
        r /= s;
        g /= s;
        b /= s;
    }
    g_lumR = r;
    g_lumG = g;
    g_lumB = b;
}

void MP_GetLuminanceWeights(float* r, float* g, float* b)
{
    if (r) *r = g_lumR;
    if (g) *g = g_lumG;
    if (b) *b = g_lumB;
}

void MP_UI_SetGamma(float gamma) { g_gamma = clampf(gamma, 0.01f, 9.99f); }
float MP_UI_GetGamma() { return g_gamma; }
void MP_UI_SetTM3dLevel(int32_t level) { g_tm3dLevel = std::max(level, 0); }
int32_t MP_UI_GetTM3dLevel() { return g_tm3dLevel; }
void MP_UI_SetTonemappingMultipleMode(int32_t mode) { g_tonemappingMultipleMode = mode; }
int32_t MP_UI_GetTonemappingMultipleMode() { return g_tonemappingMultipleMode; }
void MP_UI_SetFilmTypPrePost(int32_t post) { g_filmTypPrePost = post; }
int32_t MP_UI_GetFilmTypPrePost() { return g_filmTypPrePost; }
void MP_UI_SetSeriesLoadFactor(float f) { g_seriesLoadFactor = clampf(f, 0.0f, 31.0f); }
float MP_UI_GetSeriesLoadFactor() { return g_seriesLoadFactor; }
void MP_UI_SetHDRWeightMode(int32_t mode) { g_hdrWeightMode = mode; }
int32_t MP_UI_GetHDRWeightMode() { return g_hdrWeightMode; }
void MP_UI_SetDeGhostLocalMTB(int32_t on) { g_deGhostLocalMTB = on; }
int32_t MP_UI_GetDeGhostLocalMTB() { return g_deGhostLocalMTB; }
void MP_SetDeGhostLocalMethod(int32_t method)
{
    g_deGhostLocalMethod = method;
    MP_Log("DeGhostLocalMethod: %d\n", method);
}
int32_t MP_GetDeGhostLocalMethod() { return g_deGhostLocalMethod; }
int32_t MP_UI_GetDeGhostOptimizing() { return g_deGhostOptimizing; }

void MP_UI_SetAlignMTBSize(int32_t size)
{
    MP_align_mtb_size = (size == 2 || size == 6) ? size : 4;
    MP_Log("MP_UI_SetAlignMTBSize: %d\r\n", MP_align_mtb_size);
}
int32_t MP_UI_GetAlignMTBSize() { return MP_align_mtb_size; }
void MP_UI_SetAlignMultiPass(int32_t on) { g_alignMultiPass = on; }
int32_t MP_UI_GetAlignMultiPass() { return g_alignMultiPass; }

void MP_UI_SetFrameNr(int32_t frame) { g_frameNr = std::max(frame, 0); }
int32_t MP_UI_GetFrameNr() { return g_frameNr; }
void MP_UI_SetVideoFPS(float fps) { g_videoFPS = fps; }
float MP_UI_GetVideoFPS() { return g_videoFPS; }
void MP_UI_SetVideoDurationInSeconds(float seconds) { g_videoDuration = seconds; }
float MP_UI_GetVideoDurationInSeconds() { return g_videoDuration; }
float MP_UI_GetFrameTime()
{
    // A NaN rate counts as the smallest rate, like a rate of 0.
    const float fps = g_videoFPS > 0.001f ? g_videoFPS : 0.001f;
    return float(g_frameNr) / fps;
}
int32_t MP_UI_GetVideoResolutionModulo() { return g_videoResolutionModulo; }

// ------------------------------------------------ user-interface state

void MP_UI_SetSmoothPreview(int32_t on) { g_smoothPreview = on; }
int32_t MP_UI_GetSmoothPreview() { return g_smoothPreview; }
void MP_UI_SetShowBorderPixels(int32_t on) { g_showBorderPixels = on; }
int32_t MP_UI_GetShowBorderPixels() { return g_showBorderPixels; }
int32_t MP_UI_GetCreateLuminanceMap() { return g_createLuminanceMap; }
void MP_UI_SetCreateLuminanceMap(int32_t on) { g_createLuminanceMap = on ? 1 : 0; }
void MP_UI_SetRAWDevelopmentActive(int32_t on) { g_rawDevelopmentActive = on; }
int32_t MP_UI_GetRAWDevelopmentActive() { return g_rawDevelopmentActive; }
void MP_UI_SetAskDiscardWork(int32_t on) { g_askDiscardWork = on; }
int32_t MP_UI_GetAskDiscardWork() { return g_askDiscardWork; }
void MP_UI_SetCompression(int32_t on) { g_compression = on; }
int32_t MP_UI_GetCompression() { return g_compression; }
void MP_UI_SetCompressionLevel(int32_t level) { g_compressionLevel = std::clamp(level, 0, 5); }
int32_t MP_UI_GetCompressionLevel() { return g_compressionLevel; }
void MP_UI_SetMessageInterpretation(int32_t on) { g_messageInterpretation = on; }
int32_t MP_UI_GetMessageInterpretation() { return g_messageInterpretation; }
void MP_UI_SetAnimMode(int32_t on) { g_animMode = on; }
int32_t MP_UI_GetAnimMode() { return g_animMode; }
void MP_UI_SetCancelRequest(int32_t on) { g_cancelRequest = on; }
int32_t MP_UI_GetCancelRequest() { return g_cancelRequest; }
void MP_UI_SetPaintMode(int32_t on) { g_paintMode = on; }
int32_t MP_UI_GetPaintMode() { return g_paintMode; }
void MP_UI_SetMarkerRadius(int32_t radius) { g_markerRadius = radius; }
int32_t MP_UI_GetMarkerRadius() { return g_markerRadius; }
void MP_UI_SetBatchMode(int32_t on) { g_batchMode = on; }
int32_t MP_UI_GetBatchMode() { return g_batchMode; }
void MP_UI_SetStencilActive(int32_t on) { g_stencilActive = on; }
int32_t MP_UI_GetStencilActive() { return g_stencilActive; }
void MP_UI_SetStencilEditMode(int32_t on) { g_stencilEditMode = on; }
int32_t MP_UI_GetStencilEditMode() { return g_stencilEditMode; }
void MP_UI_SetSaveUndoWithProject(int32_t on) { g_saveUndoWithProject = on; }
int32_t MP_UI_GetSaveUndoWithProject() { return g_saveUndoWithProject; }
void MP_UI_SetSeriesPanoramaMode(int32_t on) { g_seriesPanoramaMode = on; }
int32_t MP_UI_GetSeriesPanoramaMode() { return g_seriesPanoramaMode; }
int32_t MP_UI_GetImageReductionFactor() { return g_imageReductionFactor; }
void MP_UI_SetPreviewCreationMode(int32_t mode) { g_previewCreationMode = mode; }
int32_t MP_UI_GetPreviewCreationMode() { return g_previewCreationMode; }
void MP_UI_SetPreviewCreationProgress(float fraction) { g_previewCreationProgress = fraction; }
float MP_UI_GetPreviewCreationProgress() { return g_previewCreationProgress; }
void MP_UI_SetPreviewCreationTime(float ms) { g_previewCreationTime = ms; }
float MP_UI_GetPreviewCreationTime() { return g_previewCreationTime; }

void MP_UI_ResetProgress() { g_progress = 0.0f; }
void MP_UI_SetProgress(float f)
{
    f = std::clamp(f, 0.0f, 1.0f);
    if (g_progress < f) g_progress = f;  // a NaN never replaces it
}
float MP_UI_GetProgress() { return std::clamp(g_progress, 0.0f, 1.0f); }

void MP_UI_SetProgressBarUpdateDelayTime(int32_t ms)
{
    g_progressBarUpdateDelay = ms < 1 ? 250 : ms;
    MP_Log("MP_UI_SetProgressBarUpdateDelayTime(%d) \r\n", g_progressBarUpdateDelay);
}
int32_t MP_UI_GetProgressBarUpdateDelayTime() { return g_progressBarUpdateDelay; }

void MP_UI_SetRadiusDisplay(int32_t on) { g_radiusDisplay = on; }
void MP_UI_SetFloatImageLoaded(int32_t on) { g_floatImageLoaded = on; }
void MP_UI_SetAnimFrameTime(float ms) { g_animFrameTime = ms; }
void MP_UI_SetSliderValue(float value) { g_sliderValue = value; }
void MP_UI_SetForegroundColor(uint32_t color) { g_foregroundColor = color; }
void MP_UI_SetPaletteFactor(float factor) { g_paletteFactor = factor; }
void MP_UI_SetShadeColor(uint32_t color) { g_shadeColor = color; }
void MP_UI_SetMidColor(uint32_t color) { g_midColor = color; }
void MP_UI_SetLightColor(uint32_t color) { g_lightColor = color; }
void MP_UI_SetShadowColor(uint32_t color) { g_shadowColor = color; }
void MP_UI_SetMainBufferProcessing(int32_t on) { g_mainBufferProcessing = on; }

// --------------------------------------------- interface colours

void MP_UI_SetBackgroundColor(uint32_t color) { g_backgroundColor = color; }
uint32_t MP_UI_GetBackgroundColor() { return g_backgroundColor; }

uint32_t MP_UI_GetBackgroundColorScaled(int32_t percent)
{
    const int64_t p = std::clamp(percent, 0, 1000);
    auto scale = [p](uint32_t c) {
        const int64_t v = (int64_t(c) + 60) * 50 / 100 * p / 100;
        return uint32_t(std::clamp<int64_t>(v, 0, 255));
    };
    const uint32_t c = g_backgroundColor;
    return pack(scale(channel(c, 16)), scale(channel(c, 8)), scale(channel(c, 0)));
}

uint32_t MP_UI_GetAccentColor()
{
    const uint32_t a = kAccentBase, c = g_backgroundColor;
    auto mix = [&](int shift) { return (70 * channel(a, shift) + 30 * channel(c, shift)) / 100; };
    return pack(mix(16), mix(8), mix(0));
}

void MP_UI_SetLineColor(uint32_t color) { g_lineColor = color; }

uint32_t MP_UI_GetLineColor(int32_t mode)
{
    const uint32_t c = g_lineColor;
    uint32_t mul;
    switch (mode) {
    case 0: return pack(channel(c, 16) >> 1, channel(c, 8) >> 1, channel(c, 0) >> 1);
    case 2: mul = 150; break;
    case 3: mul = 300; break;
    default: return c;
    }
    auto scale = [mul](uint32_t v) { return std::min<uint32_t>(v * mul / 100, 255); };
    return pack(scale(channel(c, 16)), scale(channel(c, 8)), scale(channel(c, 0)));
}

// ------------------------------------------------------- image sizes

void MP_UI_CalcReducedImageSize(int32_t w, int32_t h, int32_t* outW, int32_t* outH)
{
    if (w >= 32 || h >= 32) {
        int32_t factor = 1;
        while (w > 32767 || h > 32767 || double(w) * double(h) > 536870911.0) {
            w /= 2;
            h /= 2;
            factor *= 2;
        }
        g_imageReductionFactor = factor;
    }
    if (outW) *outW = w;
    if (outH) *outH = h;
}

float MP_UI_CalcPreviewScalingFactor(int32_t fullW, int32_t fullH, int32_t previewW, int32_t previewH)
{
    const int32_t full = std::max(fullW, fullH);
    if (full <= 0) return 1.0f;  // no full size: nothing is reduced
    return float(std::max(previewW, previewH)) / float(full);
}

// ------------------------------------------------------ random generators

void MP_SetRandomSeed(int32_t seed) { g_randomState = seed; }

int32_t MP_Rand()
{
    g_randomState = lcgStep(g_randomState);
    return (g_randomState >> 16) & 0x7FFF;
}

void MP_AdvanceRandomSeed() { g_randomState = (lcgStep(g_randomState) >> 16) & 0x7FFF; }

void MP_SetRandomSeedIndexed(int32_t index, int32_t seed)
{
    if (index >= 0 && index < MP_RANDOM_INDEXED_COUNT) g_randomIndexed[index] = seed;
}

int32_t MP_RandIndexed(int32_t index)
{
    if (index < 0 || index >= MP_RANDOM_INDEXED_COUNT) return 0;
    int32_t& s = g_randomIndexed[index];
    s = lcgStep(s);
    return (s >> 16) & 0x7FFF;
}
