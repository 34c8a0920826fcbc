#pragma once
// The colour module's calculation: up to 10 layers, each selecting colours
// by hue, saturation and value ranges with a soft edge and moving them toward
// a target colour, applied one after the other; and the two Grey16 masks of
// the colour-module window.
#include <cstdint>

#include "engine/mp_taskpool.h"

constexpr int32_t MP_CM_LAYERS = 10;

// One calculation. The caller owns the record and both pictures (RGB48,
// rows packed); dst may be src.
struct MP_CMParams {
    uint32_t width;
    uint32_t height;
    uint16_t* src;
    uint16_t* dst;
    int32_t active[MP_CM_LAYERS];
    float srcHueMin[MP_CM_LAYERS];
    float srcHueMax[MP_CM_LAYERS];  // below srcHueMin: the range runs through red
    float srcSatMin[MP_CM_LAYERS];
    float srcSatMax[MP_CM_LAYERS];
    float srcVal[MP_CM_LAYERS];
    float srcSoftness[MP_CM_LAYERS];
    int32_t inverted[MP_CM_LAYERS];
    float dstHue[MP_CM_LAYERS];
    float dstSat[MP_CM_LAYERS];
    float dstVal[MP_CM_LAYERS];
    float dstSatContrast[MP_CM_LAYERS];  // 0.5 neutral
    float dstValContrast[MP_CM_LAYERS];  // 0.5 neutral
    uint32_t mode;                       // the window's target; not read here
};

// Runs the active layers in slot order, the first reading src, later ones
// the result so far; without an active layer dst becomes a copy of src.
// MP_SUCCESS, or MP_ZEROPOINTER for a null record or picture.
int32_t MP_UI_CalcCMEffects(MP_CMParams* params);

// dst (Grey16, width x height) gets the selection weight x 65535 of each
// pixel of src. MP_ZEROPOINTER for a null picture.
int32_t MP_CM_CreateGrey16MaskBySelection(float hueMin, float hueMax, float satMin, float satMax, float value,
                                          float softness, int32_t inverted, uint16_t* src, uint16_t* dst,
                                          int32_t width, int32_t height);

// dst gets 0 where a pixel's saturation and value lie in the ranges (it can
// be picked), 65535 elsewhere. MP_ZEROPOINTER for a null picture.
int32_t MP_CM_CreateGrey16MaskByPickablilty(float satMin, float satMax, float valMin, float valMax, uint16_t* src,
                                            uint16_t* dst, int32_t width, int32_t height);

// Row workers: rows k, k + T, ... with k and T in word 2.
void MP_MT_CalcCMLayer(TaskFuncParams task);
void MP_MT_CreateGrey16MaskBySelection(TaskFuncParams task);
void MP_MT_CreateGrey16MaskByPickablilty(TaskFuncParams task);
