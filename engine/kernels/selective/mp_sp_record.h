#pragma once
// What every step of a selective-painting calculation shares: the parameter
// record the painter fills, the picture-to-mask coordinate maps, the scratch
// map tag, the unit's job context, the row-band partition and the work window.
#include <cstdint>

#include "engine/mp_taskpool.h"

constexpr int32_t MP_SP_EFFECT_SLOTS = 15;
constexpr int32_t MP_SP_COMPOSITE_SLOTS = 8;
constexpr int32_t MP_SP_TEXTURE_SLOTS = 16;

// The record of one calculation. The caller owns it and every buffer it
// points to. Pictures are RGB48 of width x height, masks Grey16 of
// mask_width x mask_height (0 = not selected, 65535 = fully selected).
struct MP_SPEffectParams {
    int32_t x;             // brush area centre in mask pixels; negative = whole picture
    int32_t y;
    float brush_size;      // brush diameter in mask pixels / 1414
    uint32_t width;
    uint32_t height;
    uint16_t* reference;   // the picture to blend back to
    uint16_t* source;      // the picture the passes start from
    uint16_t* result;      // may be the same buffer as source
    uint32_t mask_width;
    uint32_t mask_height;

    uint16_t* effect_mask[MP_SP_EFFECT_SLOTS];
    int32_t effect_active[MP_SP_EFFECT_SLOTS];
    float effect_strength[MP_SP_EFFECT_SLOTS];
    int32_t effect_reserved[MP_SP_EFFECT_SLOTS];

    uint16_t* composite_mask[MP_SP_COMPOSITE_SLOTS];
    uint16_t* composite_image[MP_SP_COMPOSITE_SLOTS];
    int32_t composite_active[MP_SP_COMPOSITE_SLOTS];
    float composite_strength[MP_SP_COMPOSITE_SLOTS];
    float composite_zoom[MP_SP_COMPOSITE_SLOTS];
    float composite_scroll_h[MP_SP_COMPOSITE_SLOTS];
    float composite_scroll_v[MP_SP_COMPOSITE_SLOTS];
    int32_t composite_tiling[MP_SP_COMPOSITE_SLOTS];
    float composite_luminance[MP_SP_COMPOSITE_SLOTS];
    float composite_contrast[MP_SP_COMPOSITE_SLOTS];
    float composite_saturation[MP_SP_COMPOSITE_SLOTS];
    int32_t composite_auto_aspect[MP_SP_COMPOSITE_SLOTS];
    float composite_aspect[MP_SP_COMPOSITE_SLOTS];
    int32_t composite_image_width[MP_SP_COMPOSITE_SLOTS];
    int32_t composite_image_height[MP_SP_COMPOSITE_SLOTS];

    uint16_t* texture_mask[MP_SP_TEXTURE_SLOTS];
    int32_t texture_active[MP_SP_TEXTURE_SLOTS];
    float texture_strength[MP_SP_TEXTURE_SLOTS];
    int32_t texture_slot[MP_SP_TEXTURE_SLOTS];
    int32_t texture_sampling[MP_SP_TEXTURE_SLOTS];
    int32_t texture_reserved[MP_SP_TEXTURE_SLOTS];
    float texture_scale[MP_SP_TEXTURE_SLOTS];
    float texture_scale_h[MP_SP_TEXTURE_SLOTS];
    float texture_scale_v[MP_SP_TEXTURE_SLOTS];
    float texture_ramp_h[MP_SP_TEXTURE_SLOTS];
    float texture_ramp_v[MP_SP_TEXTURE_SLOTS];
    float texture_offset_h[MP_SP_TEXTURE_SLOTS];
    float texture_offset_v[MP_SP_TEXTURE_SLOTS];
    float texture_luminance[MP_SP_TEXTURE_SLOTS];
    float texture_contrast[MP_SP_TEXTURE_SLOTS];
    float texture_gamma_r[MP_SP_TEXTURE_SLOTS];
    float texture_gamma_g[MP_SP_TEXTURE_SLOTS];
    float texture_gamma_b[MP_SP_TEXTURE_SLOTS];
    float texture_color_source[MP_SP_TEXTURE_SLOTS];
    float texture_specularity[MP_SP_TEXTURE_SLOTS];
    float texture_image_structure[MP_SP_TEXTURE_SLOTS];
    float texture_distort_h[MP_SP_TEXTURE_SLOTS];
    float texture_distort_v[MP_SP_TEXTURE_SLOTS];
};

// Live slots: mask set, active exactly 1, strength above 0 (composites also
// need their picture, textures a slot number 0..1279).
bool MP_SPEffectLive(const MP_SPEffectParams& rec, int32_t slot);
bool MP_SPCompositeLive(const MP_SPEffectParams& rec, int32_t slot);
bool MP_SPTextureLive(const MP_SPEffectParams& rec, int32_t slot);

// What the scratch map holds at the moment.
enum class MP_SPScratchTag : int32_t {
    None = 0,
    BlurredSource,  // the whole map is the source blurred, RGB48
    Relief,         // luminance map, then the gradient pairs
    SharpenMap,     // the first W x H values are a luminance map
    DetailsMap,
    DetailsNegMap,
    BeautyMap,
};

namespace mp_selpaint {

// The unit's single job context (word 6 of every task): the brush, the
// create-mask calls and the effect steps all fill it before handing out
// their tasks. One step runs at a time.
struct MP_JobContext {
    // Effect steps.
    int32_t width = 0;
    int32_t height = 0;
    float gradientScale = 0.0f;
    int32_t slot = 0;
    int32_t x0 = 0;
    int32_t x1 = 0;
    const MP_SPEffectParams* record = nullptr;
    const uint16_t* luminanceSource = nullptr;
    uint16_t* scratch = nullptr;
    const int32_t* columnMap = nullptr;
    const uint32_t* rowMap = nullptr;
    uint8_t* uvMap = nullptr;
    float* columnRamp = nullptr;
    float* rowRamp = nullptr;
    // Texture steps: the slot's RGB24 texels and the relief's wrapped column
    // offsets (tw + 2 x radius entries, entry radius + x for column x).
    const uint8_t* texture = nullptr;
    int32_t textureWidth = 0;
    int32_t textureHeight = 0;
    const int32_t* columnOffsets = nullptr;
    // Brush and create-mask steps.
    int32_t brushX = 0;
    int32_t brushY = 0;
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;
    uint16_t* mask = nullptr;
    int32_t target = 0;
    int32_t direction = 0;
    int32_t radius2 = 1;
    int32_t edgeThreshold = 65536;
    float size = 0.0f;
    float opacity = 0.0f;
    float edge = 0.0f;
    int32_t rayCount = 0;
    int32_t boxRadius = 0;
    int32_t range = 1;
    int32_t reference[3] = {0, 0, 0};
};

extern MP_JobContext MP_SPJob;

}  // namespace mp_selpaint

// Picture-to-mask maps: column map[x] = trunc(MW x x / W), row map[y] =
// trunc(MH x y / H), both clamped into the mask. Null or empty sizes write
// nothing.
void MP_CalcSPColumnMap(int32_t width, int32_t maskWidth, int32_t* map);
void MP_CalcSPRowMap(int32_t height, int32_t maskHeight, uint32_t* map);

// The columns x0..x1-1 and rows y0..y1-1 of the picture a step works on.
struct MP_SPWorkWindow {
    int32_t x0, y0, x1, y1;
};
MP_SPWorkWindow MP_CalcSPWorkWindow(const MP_SPEffectParams& rec);

// Rows y0..y1-1 in n bands (band b ends at min(trunc(b x (y1 - y0) / n + y0),
// y1)), one task per non-empty band with the band in word 1, then a wait.
// Returns the number of tasks handed out.
int32_t MP_RunSPBands(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t y0, int32_t y1, int32_t n);

// Ranges 0..count in `parts` (part k ends at min(count, trunc(k x count /
// parts))); every part is queued, also an empty one, then a wait.
void MP_RunSPRangesAll(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t count, int32_t parts);

// A task template whose word 6 points at the unit's job context.
TaskFuncParams MP_SPTemplate();
