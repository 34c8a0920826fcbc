#pragma once
// Grey-level morphology for colour pictures. One step moves each pixel toward
// the weighted mean colour of those 3 x 3 neighbours that are darker
// (Erode) or brighter (Dilate) than it; the amount slider sets the number of
// steps, the last one taken partly. Rows: 0 amount, 1 fall-off of the
// neighbour weights, 2 curve over the pixel luminance, 3 layer, 4 geometry.
#include <cstdint>

#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"

// Source and destination may be the same buffer; neither may be the scratch
// buffer (it holds the step result). 0; -1 when a work buffer or the
// geometry masks cannot be had, the destination then untouched. A negative
// amount runs no step and passes the source through.
int32_t MP_calcPixelErode(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                          int32_t dstBpp, Params* params);
int32_t MP_calcPixelDilate(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                           int32_t dstBpp, Params* params);

// One step from the job's source (the working picture) into its destination
// (the step result).
void MP_MT_ErodeRows(TaskFuncParams task);
void MP_MT_DilateRows(TaskFuncParams task);
// Layer method, opacity and geometry of the effect picture over the source.
void MP_MT_MorphologyBlend(TaskFuncParams task);
