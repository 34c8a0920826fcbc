#pragma once
// Centre light: every channel raised to a power that depends on the distance
// from a chosen centre, lighter or darker in the middle and at the borders.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

void MP_MT_CenterLightFull(TaskFuncParams task);
void MP_MT_CenterLightPlain(TaskFuncParams task);

int32_t MP_calcPixelCenterLight(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, Params* params);
