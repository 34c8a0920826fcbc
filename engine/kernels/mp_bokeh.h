#pragma once
// Bokeh kernels: a reduced working picture gathered through the shape of a
// lens-aperture texture (highlights weighted up), scaled back and blended
// with the source; the light variant lays the spots over a darkened copy.
#include <cstdint>

#include "engine/kernels/mp_filterunit.h"
#include "engine/mp_taskpool.h"

struct Params;

// First texture slots of the aperture pictures.
constexpr int32_t MP_BOKEH_FIRST_SLOT = 68;         // 68..99
constexpr int32_t MP_BOKEH_LIGHT_FIRST_SLOT = 660;  // 660..677

// Slot a texture-choice value p[0][0] selects.
int32_t MP_BokehSlot(float choice);
int32_t MP_BokehLightSlot(float choice);

// Shape table of a tw x th RGB48 texture, (th + 2) x tw bytes: the mask (the
// high byte of green, turned by 180 degrees), then per mask row the first
// column with a value of at least 9 (tw when none) and the last (0 when none).
// Textures wider than 255 pixels or higher than wide cannot be described:
// -1, the table untouched.
int32_t MP_BuildBokehShapeTable(const uint16_t* rotated, uint8_t* table, int32_t tw, int32_t th);

// The same weight table under the bokeh job's name: MP_SharedFloatLUT[i] =
// powf(i / 65535, job exponent).
inline constexpr MP_TaskFunc MP_MT_FillBokehWeightLUT = MP_MT_FillPowLUT;
void MP_MT_CalcBokehWeightPlane(TaskFuncParams task);
// Gather and final workers: rows first..end-1 of word 1, columns k, k + B,
// ... with k and B in the low and high half of word 2.
void MP_MT_BokehGatherFull(TaskFuncParams task);
void MP_MT_BokehGatherPlain(TaskFuncParams task);
void MP_MT_BokehBlurFinal(TaskFuncParams task);

// MP_SharedFloatLUT, MP_SplineLUT and MP_SharedFloatLUT3 of the light kernel.
void MP_MT_FillBokehLightLUTs(TaskFuncParams task);
void MP_MT_BokehLightFinalFull(TaskFuncParams task);
void MP_MT_BokehLightFinalPlain(TaskFuncParams task);

int32_t MP_calcPixelBokehBlur(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);
int32_t MP_calcPixelBokehLight(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);

namespace mp_bokeh {

// The bokeh steps' own record (word 6 of the weight-plane, gather and final
// tasks): the colour unit's record has no room for two picture sizes and
// the texture.
struct Job {
    int32_t width = 0, height = 0;  // full picture
    int32_t ww = 0, wh = 0;         // working picture
    int32_t tw = 0, th = 0;         // texture
    float gs = 0.0f;                // window size per texture pixel
    float sat = 0.0f;
    float ls = 0.0f;                // light strength
    int32_t method = 0;
    float opacity = 1.0f;
    const uint8_t* shape = nullptr;
    float* plane = nullptr;         // R, G, B, weight per working pixel
    const uint16_t* workSource = nullptr;
    uint16_t* workResult = nullptr;
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;
};

// What differs between the blur and the light kernel.
struct Variant {
    int32_t slot;
    MP_TaskFunc table;        // run with the colour unit's record
    MP_TaskFunc gatherPlain;  // null: the full gather always
    MP_TaskFunc finalFull;
    MP_TaskFunc finalPlain;   // null: the full final worker always
};

// The launcher both kernels share; `prepare` fills the table exponents of
// the colour unit's record and the light strength of `job`.
int32_t Run(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, Params* params,
            const Variant& variant, void (*prepare)(const Params&, Job&));

}  // namespace mp_bokeh
