#pragma once
// Shared steps of the texture kernels: the slot table and slot rule, the
// widened and rotated working copies, window and rectangle mapping into a
// light picture, the light overlay with its weight curve W and power table P,
// the two-pass glow and the structure blend worker. One texture kernel runs
// at a time: the job record and the tables are single instances.
#include <cstdint>

#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_layers.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_types.h"

struct Params;

// W, P and LightWindow's Q are the shared float tables.
inline float* const MP_TextureWeightLUT = MP_LUT_A;  // W, indexed by source luminance
inline float* const MP_TexturePowLUT = MP_LUT_C;     // P, filled like MP_MT_FillPowLUT does
inline float* const MP_TexturePowLUT2 = MP_LUT_D;    // Q

constexpr int32_t MP_TEXEL_RGB8 = 3;   // bytes per texel
constexpr int32_t MP_TEXEL_RGB16 = 6;

// One row of the slot table: the kernel's set, first slot, K and texel format.
struct MP_TextureSlotSet {
    const char* kernel;
    const char* stem;
    int32_t base;
    int32_t count;  // K: slots base..base + K
    int32_t bytesPerTexel;
    int32_t width;  // size the start-up loader fills the slots at
    int32_t height;
};
extern const MP_TextureSlotSet MP_TextureSlotMap[];
extern const int32_t MP_TextureSlotMapSize;
// The row of a kernel key ("MP_calcPixel..."), or null.
const MP_TextureSlotSet* MP_FindTextureSet(const char* kernel);

// base + (int)(slider x K + 0.05) with the offset held to 0..K.
int32_t MP_ChooseTextureSlot(float slider, int32_t base, int32_t count);

// A slot as a kernel reads it.
struct MP_SlotTexture {
    const void* data = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t bytesPerTexel = 0;
};
// False for an empty slot, a slot of another texel format than expected or
// a size below 1 texel.
bool MP_ReadTextureSlot(int32_t slot, int32_t bytesPerTexel, MP_SlotTexture* out);

// RGB16 heap copy (malloc) of the slot's texels; RGB8 samples b become
// b x 256. Null when the memory cannot be had.
uint16_t* MP_WidenTexture(const MP_SlotTexture& tex);

// Rotation prepass: turns the RGB16 texture by (a - 0.5) full turns about
// its centre, in place or into `out`. MP_SUCCESS, MP_ABORTED or MP_OUTOFMEMORY.
int32_t MP_RotateTexture(int32_t texW, int32_t texH, const uint16_t* in, uint16_t* out, float a);

// The texture kernels' job record: the colour unit's record (strength,
// exponent = gamma of P, method, opacity, source, destination, effect) plus
// the texture fields.
struct MP_TextureJob : mp_colorunit::MP_JobContext {
    const uint16_t* texture = nullptr;  // RGB16 texels the workers read
    int32_t texW = 0;
    int32_t texH = 0;
    uint16_t* light = nullptr;          // light picture the drawing workers write
    int32_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    int32_t x0c = 0, x1c = 0;
    float wx = 0.5f, wy = 0.5f, z = 1.0f;
    float hue = 0.0f;     // turns
    float satAdd = 0.0f;
    float gamma2 = 1.0f;  // exponent of Q
    float pullDark = 0.0f, pullBright = 0.0f;
    float colour[3] = {0.0f, 0.0f, 0.0f};
    const uint16_t* jitter = nullptr;
    const int32_t* powTable16 = nullptr;
};
extern MP_TextureJob MP_StructureJob;

// Template with word 5 = params and word 6 = the texture job record.
TaskFuncParams MP_TextureTemplate(Params* params);

// 65536 table entries, one task per thread.
void MP_TextureTablePass(MP_TaskFunc worker, Params* params);

// Window mapping: texture coordinates of output pixel (x, y).
inline void MP_WindowMap(const MP_TextureJob& j, int32_t x, int32_t y, float* tx, float* ty)
{
    *tx = (float(x) / float(j.width) * j.z + (1.0f - j.wx) * (1.0f - j.z)) * float(j.texW);
    *ty = (float(y) / float(j.height) * j.z + (1.0f - j.wy) * (1.0f - j.z)) * float(j.texH);
}

// Light recolouring: hue shift (turns) and saturation offset in HSV with the
// saturation floored at 0.001; with `mixBack` and satAdd above 0 the result
// moves back toward the input by its brightness.
MP_Color MP_RecolourLight(MP_Color l, float hue, float satAdd, bool mixBack);

// o = (1 - w) s + w (l P[s] + (1 - l) s + l), at most 1, per component.
inline float MP_LightOverlayComponent(float s, float l, float w)
{
    const float p = MP_TexturePowLUT[int32_t(s * 65535.0f)];
    const float o = (1.0f - w) * s + w * (l * p + (1.0f - l) * s + l);
    return o > 1.0f ? 1.0f : o;
}

// Luminance table index of a source colour under the record's weights.
int32_t MP_LuminanceIndex(const Params& p, MP_Color s);

// Placement rectangle from its unclipped bounds; fills x0..x1c of the job.
void MP_SetTextureRect(MP_TextureJob& job, int32_t x0, int32_t x1, int32_t y0, int32_t y1);
// Draws the job's texture into job.light over the clipped rows in one pack.
void MP_DrawTextureRectPass(MP_TaskFunc worker, Params* params);

// Copies the 256 values of a geometry row back and prepares its sets.
MP_Result MP_RestoreGeometryRow(int32_t width, int32_t height, int32_t row, Params* params, const float* saved);

// Two-pass glow over the job's light picture. Pass 1 reads src, both write
// `scratch`; between them the light picture is blurred. The scratch is
// copied to dst only when every step succeeded.
struct MP_GlowPlan {
    int32_t geometryRow;
    const float* savedGeometry;
    MP_TaskFunc blend;
    MP_TaskFunc plain;
    float k1;
    float k2;
    int32_t method;
    float opacity;
    float opacity2;
    int32_t blurRadius;
    int32_t blurPasses;
};
int32_t MP_RunTwoPassGlow(const MP_GlowPlan& plan, int32_t width, int32_t height, const uint16_t* src,
                          uint16_t* dst, uint16_t* scratch, Params* params);

// Workers.
void MP_MT_BlendStructureEffect(TaskFuncParams task);
void MP_MT_CalcLightOverlayLUTs(TaskFuncParams task);
void MP_MT_LightOverlayBlend(TaskFuncParams task);
void MP_MT_LightOverlay(TaskFuncParams task);
void MP_MT_DrawTextureRect(TaskFuncParams task);
void MP_MT_DrawTextureRectClamped(TaskFuncParams task);
// Weight curve from the spline of row 5 into W.
void MP_MT_CalcSplineLUTRow5(TaskFuncParams task);

// Working memory of one texture kernel call, freed on every path.
struct MP_TextureBuffers {
    uint16_t* texture = nullptr;
    uint16_t* light = nullptr;
    uint16_t* extra = nullptr;
    ~MP_TextureBuffers();
};
