#pragma once
// The job record that the light and sky kernels share (one of them runs at
// a time): the colour unit's record plus the fields of each kernel.
#include <cstdint>

#include "engine/kernels/light/mp_light.h"
#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_taskpool.h"

struct MP_LightJob : mp_colorunit::MP_JobContext {
    // Daytime: day curve exponent g and exposure exponent E.
    float dayG = 1.0f;
    float dayE = 1.0f;
    // Lightning: float light buffer and the gain of the add pass.
    float* light = nullptr;
    float gain = 1.0f;
    int32_t depth = 0;
    // Stars and moon: the star or moon image added to the source.
    uint16_t* overlay = nullptr;
    // Stars: horizon in rows, sky colour.
    float horizon = 0.0f;
    float sky[3] = {0.0f, 0.0f, 0.0f};
    // Moon: texture, centre, radius of the current pass and its box, light
    // vector, tint, halo gain, phase and strength.
    const uint8_t* texture = nullptr;
    int32_t texW = 0;
    int32_t texH = 0;
    int32_t cx = 0;
    int32_t cy = 0;
    float radius = 1.0f;
    int32_t box = 0;
    float lightVec[3] = {0.0f, 0.0f, 0.0f};
    float tint[3] = {1.0f, 1.0f, 1.0f};
    float halo = 0.0f;
    float phase = 0.0f;
    float k = 0.0f;
    // Lens flare and glow.
    MP_LensSliders lens{};
};

extern MP_LightJob MP_LightKernelJob;

// Word 5 = params, word 6 = the shared light job record.
TaskFuncParams MP_LightTemplate(Params* params);

inline const MP_LightJob& MP_LightJobOf(const TaskFuncParams& t)
{
    return *static_cast<const MP_LightJob*>(MP_GetPtr<const mp_colorunit::MP_JobContext>(t, 6));
}
