#pragma once
// Light and sky kernels: daytime and season light, lightning, starry sky,
// moon, lens flare and lens glow. Each entry returns MP_SUCCESS, or
// MP_OUTOFMEMORY when a buffer, the geometry masks or a texture cannot be
// had (dst untouched), or MP_INVALIDPARAMETER for a picture that is the
// engine scratch buffer.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

#define MP_LIGHT_ENTRY(name)                                                                                 \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp, int32_t dstBpp, \
                 Params* params)

MP_LIGHT_ENTRY(MP_calcPixelDaytime);
MP_LIGHT_ENTRY(MP_calcPixelYeartime);
MP_LIGHT_ENTRY(MP_calcPixelFlash);
MP_LIGHT_ENTRY(MP_calcPixelStars);
MP_LIGHT_ENTRY(MP_calcPixelMoon);
MP_LIGHT_ENTRY(MP_calcPixelLensFlare);
MP_LIGHT_ENTRY(MP_calcPixelLensGlow);

#undef MP_LIGHT_ENTRY

// The light of one hour slider value (0..1, held to that range): t the hour
// index, a the daylight, g the exponent of the day curve, kelvin the colour
// temperature of the light.
struct MP_DaytimeLight {
    float t;
    int32_t i;
    float a;
    float g;
    float kelvin;
};
MP_DaytimeLight MP_CalcDaytimeLight(float hour);
// Exponent of the exposure curve for an average luminance 0..1.
float MP_DaytimeExposure(float averageLuminance);

// The ten season values handed to the nested kernels for a slider value
// (0..1, held to that range): eight palette strengths, the colour
// temperature and the highlight value of light and shadow.
struct MP_SeasonValues {
    float t;
    int32_t i;
    float palette[8];
    float temperature;
    float highlights;
};
MP_SeasonValues MP_CalcSeasonValues(float season);

// Decoded sliders of the two lens kernels (flare: flicker applied).
struct MP_LensSliders {
    float intensity;
    float size;
    float exponent;
    float rays;
    float amplitude;
    float px, py;
    float factor[3];  // normalised colour x intensity
};
void MP_DecodeLensSliders(const Params& params, bool flare, MP_LensSliders* out);

// Lightning streak: draws one streak and its branches into the light buffer
// (three floats per pixel). Positions and steps are pixel coordinates x
// sqrt(previewscalingfactor).
void MP_calcFlashStreak(float* light, int32_t main, float jitter, float radius, float energy, float energyStep,
                        float branchChance, float branchStep, float x, float y, float dx, float dy, float red,
                        float green, float blue, int32_t width, int32_t height, Params* params);

// Workers.
void MP_MT_CalcDaytimeLUTs(TaskFuncParams task);
void MP_MT_DaytimeBlend(TaskFuncParams task);
void MP_MT_Daytime(TaskFuncParams task);
void MP_MT_YeartimeBlend(TaskFuncParams task);
void MP_MT_AddLightBuffer(TaskFuncParams task);
void MP_MT_FlashBlend(TaskFuncParams task);
void MP_MT_CalcStarsSkyLUT(TaskFuncParams task);
void MP_MT_StarsBlend(TaskFuncParams task);
void MP_MT_Stars(TaskFuncParams task);
void MP_MT_DrawMoonDisc(TaskFuncParams task);
void MP_MT_DrawMoonHalo(TaskFuncParams task);
void MP_MT_MoonBlend(TaskFuncParams task);
void MP_MT_Moon(TaskFuncParams task);
void MP_MT_LensFlare(TaskFuncParams task);
void MP_MT_LensGlow(TaskFuncParams task);
