#pragma once
// Region and stroke painting kernels: patches grown region by region
// (Painting, Oelbild), textured brush and water-colour strokes (Paintbrush,
// AquaPaintbrush) and chalk on tinted paper (ChalkPaint). Each returns
// MP_SUCCESS, or MP_OUTOFMEMORY (empty texture slot, missing buffer, failed
// nested kernel or geometry masks). One of them runs at a time: the job
// record below is a single instance.
#include <cstdint>

#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_taskpool.h"

struct Params;

#define MP_PAINTING_ENTRY(name)                                                                              \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp, int32_t dstBpp, \
                 Params* params)

MP_PAINTING_ENTRY(MP_calcPixelPainting);
MP_PAINTING_ENTRY(MP_calcPixelOelbild);
MP_PAINTING_ENTRY(MP_calcPixelPaintbrush);
MP_PAINTING_ENTRY(MP_calcPixelAquaPaintbrush);
MP_PAINTING_ENTRY(MP_calcPixelChalkPaint);

#undef MP_PAINTING_ENTRY

// One pending call of the region growth (explicit stack, so that the depth
// of a region never reaches the call stack).
struct MP_GrowFrame {
    int32_t x, y, depth;
    float tol;
    int32_t stage;
    int32_t next;                 // Oelbild: next neighbour to grow
    int32_t count;                // Oelbild: neighbours collected
    int32_t ref;                  // Oelbild: grey of this pixel, the children's reference
    int32_t nx[8], ny[8];
};

// The painting kernels' job record: the frame's record plus the fields of
// the growth, the stroke passes and the chalk passes.
struct MP_PaintJob : mp_colorunit::MP_JobContext {
    // Region growth.
    int32_t* labels = nullptr;
    const uint16_t* grey = nullptr;
    uint16_t seed[3] = {0, 0, 0};
    int32_t tol = 0;              // Oelbild's grey tolerance
    int32_t maxDepth = 1;
    int32_t region = 0;
    MP_GrowFrame* frames = nullptr;  // maxDepth + 2 entries
    // Region means.
    const int64_t* sums = nullptr;   // three per region
    const uint32_t* counts = nullptr;
    // Strokes.
    const uint16_t* texture = nullptr;
    int32_t texW = 0;
    int32_t texH = 0;
    int32_t half = 1;             // A (brush) or S (water colour)
    int32_t weight = 0;           // W, 14 bit
    const int32_t* jitter = nullptr;
    const uint16_t* strokeMask = nullptr;
    int32_t lo = 0;
    int32_t hi = 0;
    uint16_t* canvas = nullptr;
    int32_t* indexBuffer = nullptr;  // per task: texture rows and columns
    int32_t indexStride = 0;         // entries per task
    // Chalk.
    float edgeExponent = 1.0f;
    float coneScale = 7.0f;
    float texScale = 1.0f;
    const uint8_t* chalkTexture = nullptr;
    float paperShare = 0.0f;
    float paper[3] = {0.0f, 0.0f, 0.0f};
    const uint16_t* chalk = nullptr;
    const uint16_t* edge = nullptr;
    uint32_t* strokeWide = nullptr;   // cone maxima, atomically raised
    uint16_t* stroke = nullptr;
    uint16_t* smooth = nullptr;
};

extern MP_PaintJob MP_PaintingJob;

// Growth of one region from (x, y) with the state of MP_PaintingJob.
void MP_GrowPaintRegion(int32_t x, int32_t y, int32_t region, int32_t depth, int32_t maxDepth, float tol);
void MP_GrowPaintRegionWrap(int32_t x, int32_t y, int32_t region, int32_t depth, int32_t maxDepth, float tol);
void MP_GrowOelbildRegion(int32_t x, int32_t y, int32_t depth, int32_t ref);
void MP_GrowOelbildRegionWrap(int32_t x, int32_t y, int32_t depth, int32_t ref);

// Row workers.
void MP_PaintingMeanTask(TaskFuncParams task);
void MP_PaintingMeanBlendTask(TaskFuncParams task);
void MP_OelbildGreyTask(TaskFuncParams task);
void MP_OelbildMeanTask(TaskFuncParams task);
void MP_OelbildMeanBlendTask(TaskFuncParams task);
void MP_PaintbrushStampTask(TaskFuncParams task);
void MP_AquaPaintbrushStampTask(TaskFuncParams task);
void MP_BrushBlendTask(TaskFuncParams task);
void MP_ChalkColourTask(TaskFuncParams task);
void MP_ChalkCurveTableTask(TaskFuncParams task);
void MP_ChalkEdgeTask(TaskFuncParams task);
void MP_ChalkSplatTask(TaskFuncParams task);
void MP_ChalkTextureTask(TaskFuncParams task);
void MP_ChalkComposeTask(TaskFuncParams task);

// Test hook: while on, the nested smoothing of ChalkPaint fails as if it
// could not get its work plane.
void MP_SetChalkSmoothingFailure(bool fail);
