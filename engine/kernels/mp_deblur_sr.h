#pragma once
// Per-channel de-blur of the super-resolution passes, and the workers it
// shares with the colour kernel sharpen and the local kernel sharpen.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Runs in place on the input of each doubling pass. MP_SUCCESS,
// MP_OUTOFMEMORY, or MP_ZEROPOINTER for a missing buffer.
int32_t MP_SR_calcKernelRGBSharpen(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                   int32_t srcBpp, int32_t dstBpp, Params* params);

// Gradient plane of a Grey16 plane on `bands` row bands (waits).
void MP_SR_MT_GradientPlane(int32_t bands, int32_t width, int32_t height, uint16_t* source, uint16_t* destination);

// Band counts of the channel-plane and gradient-plane passes for n threads.
int32_t MP_SR_ChannelPlaneBands(int32_t n, int64_t area);
int32_t MP_SR_GradientPlaneBands(int32_t n, int64_t area);

// Row workers (word 1: rows; word 2: part index and count where noted).
void MP_DeblurChannelWorker(TaskFuncParams t);
void MP_SR_GradientPlaneWorker(TaskFuncParams t);
// One channel, single columns j, j + k, ... with the geometry mask.
void MP_KernelRGBSharpenDeconvWorker(TaskFuncParams t);
// One channel, blocks of 32 columns at 32j, 32(j + k), ..., no geometry.
void MP_SR_KernelRGBSharpenDeconvBlockWorker(TaskFuncParams t);
void MP_DeblurDetailMixWorker(TaskFuncParams t);
void MP_SR_MidtoneMixWorker(TaskFuncParams t);
