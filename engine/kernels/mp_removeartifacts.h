#pragma once
// Artifact removal: stage one blends each pixel with a multi-scale mean of
// its surroundings, the more the calmer they are, and records that calmness
// in a flatness plane; stage two requantises the smoothed picture with the
// Floyd-Steinberg scan, each error share scaled by the receiving pixel's
// flatness. Rows: 0 level weighting, 1 scale count, 2 requantisation levels,
// 3 layer, 4 geometry.
#include <cstdint>

#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"

// Works in place on dst: the picture is read from dst, the source is not
// read. 0; -1 when a work buffer or the geometry masks cannot be had, dst
// then untouched. When the abort flag stops stage one, stage two is skipped
// and dst stays as it was; once started, stage two always finishes.
int32_t MP_calcPixelRemoveArtifacts(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                    int32_t dstBpp, Params* params);

// Stage one rows: smoothed picture (job effect) and flatness plane (job
// mask) from the picture (job source).
void MP_MT_RemoveArtifactsSmooth(TaskFuncParams task);
