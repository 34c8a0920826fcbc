#pragma once
// The accumulation stack of a doubling step and the orientation transforms
// that keep the step input, the partial result and the stack aligned between
// symmetry passes. Images are RGB48 (three u16 per pixel), stacks hold three
// u32 sums per pixel; rows are packed. All functions run on the caller's
// thread and wait for their tasks; every task returns at once while the abort
// flag is set.
#include <cstdint>

// stack += image per sample, then the image is zeroed for the next pass.
// Does nothing when either pointer is null.
void AddToSRstack(uint16_t* image, uint32_t* stack, int32_t w, int32_t h);
// image = min(65535, stack / count) per sample; nothing without a stack or
// with count < 1.
void SRstackToFinalImage(uint16_t* image, const uint32_t* stack, int32_t count, int32_t w, int32_t h);

void MP_SR_MT_ClearImage(uint16_t* image, int32_t w, int32_t h);
// Copies w x h elements; nothing when either pointer is null.
void MP_SR_MT_CopyImage(const uint16_t* src, uint16_t* dst, int32_t w, int32_t h);
void MP_SR_MT_CopyStack(const uint32_t* src, uint32_t* dst, int32_t w, int32_t h);

// In place: left-right mirror, top-bottom flip, half turn.
void MP_SR_MT_MirrorImage(uint16_t* image, int32_t w, int32_t h);
void MP_SR_MT_MirrorStack(uint32_t* stack, int32_t w, int32_t h);
void MP_SR_MT_FlipImage(uint16_t* image, int32_t w, int32_t h);
void MP_SR_MT_FlipStack(uint32_t* stack, int32_t w, int32_t h);
void MP_SR_MT_Rotate180Image(uint16_t* image, int32_t w, int32_t h);
void MP_SR_MT_Rotate180Stack(uint32_t* stack, int32_t w, int32_t h);

// Quarter turns in place through a temporary buffer; the w x h content
// becomes h wide and w high. Left: new(y, w - 1 - x) = old(x, y); right:
// new(h - 1 - y, x) = old(x, y). 0 when the buffer is null or the temporary
// buffer cannot be allocated, else 1 (also after an abort, which leaves the
// buffer unchanged).
int32_t MP_SR_RotateLeftImage(uint16_t* image, int32_t w, int32_t h);
int32_t MP_SR_RotateRightImage(uint16_t* image, int32_t w, int32_t h);
int32_t MP_SR_RotateLeftStack(uint32_t* stack, int32_t w, int32_t h);
int32_t MP_SR_RotateRightStack(uint32_t* stack, int32_t w, int32_t h);
