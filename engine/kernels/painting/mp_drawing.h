#pragma once
// Drawing kernels: oil paint, pencil and colour pencil, comic, light
// painting and pen hatching.
#include <cstdint>

#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_taskpool.h"

struct Params;

int32_t MP_calcPixelOilpaint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                             int32_t dstBpp, Params* params);
int32_t MP_calcPixelPencilPaint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, Params* params);
int32_t MP_calcPixelColorPencilPaint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, Params* params);
int32_t MP_calcPixelComicPaint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);
int32_t MP_calcPixelLightPaint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);
int32_t MP_calcPixelHatching(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                             int32_t dstBpp, Params* params);

// Largest window radius: the row half-widths `lx` cover offsets -500..500.
constexpr int32_t MP_DRAW_MAX_RADIUS = 500;

// The job record of the drawing kernels (one of them runs at a time).
struct MP_DrawJob : mp_colorunit::MP_JobContext {
    int32_t step = 1;        // oil paint loop step
    float power = 0.0f;      // pencil and comic difference exponent
    float stroke = 1.0f;     // pencil stroke exponent
    float solarize = 1.0f;   // comic solarize strength
    float bands = 0.3f;      // comic posterize band width
    float line[3] = {0.0f, 0.0f, 0.0f};
    bool colored = false;    // colour pencil instead of grey pencil
    // Light painting.
    float threshold = 0.0f;
    float glow = 0.0f;       // factor of the current accumulation pass
    float sat = 0.0f;
    float k = 0.0f;
    float m = 0.0f;
    uint16_t* edges = nullptr;
    uint16_t* accumulator = nullptr;
    // Hatching.
    uint16_t* canvas = nullptr;
    float slant = 0.0f;
    int32_t strokes = 0;     // strokes in the current chunk
};

extern MP_DrawJob MP_DrawKernelJob;

// Table workers over entries [first, end) of word 1: the difference, gradation
// and stroke tables of the pencils; the difference, log, solarize and
// posterize tables of the comic.
void MP_PencilTableTask(TaskFuncParams task);
void MP_ComicTableTask(TaskFuncParams task);

// Draws the strokes of the current chunk that lie wholly inside the row
// range of word 1 (either end may lie outside the picture).
void MP_HatchLinesTask(TaskFuncParams task);

// Strokes a chunk holds at most.
constexpr int32_t MP_HATCH_CHUNK = 65536;

// Test hook: while on, the work memory of the drawing kernels (luminance
// plane, edge and glow pictures, the scratch picture) counts as unavailable.
void MP_SetDrawingAllocFailure(bool fail);
bool MP_DrawingAllocFails();
