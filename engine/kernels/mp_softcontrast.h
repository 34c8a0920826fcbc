#pragma once
// Soft contrast ("Weicher Kontrast"): each pixel's luminance is set against a
// strongly blurred 15-bit luminance of its surroundings through an overlay
// blend, and its RGB is scaled by the ratio. The plane worker, the plane blur
// and the capped band schedule serve the other soft kernels as well.
//
// Rows: 0 "Glättung", 1 "Stärke" (s = p[1][0] x 8 - 4), 2 "Maskierung"
// curve, 3 layer method and opacity, 4 geometry.
#include <cstddef>
#include <cstdint>

#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"

// Box radius of the plane blur (two passes): max(width, height) x
// p[0][0] x 0.125, truncated.
int32_t MP_SoftContrastRadius(int32_t width, int32_t height, const Params& params);

// Source and destination may be the same buffer. 0, or -1 (destination
// untouched) when the plane or the geometry masks cannot be had.
int32_t MP_calcPixelSoftContrast(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                 int32_t srcBpp, int32_t dstBpp, Params* params);

// The same effect in place on `image` with the caller's buffers: plane
// (width x height x 2 bytes), weights (x 6 bytes) and the blur's temporary
// (x 6 bytes). `source` is not read. -1 at once when plane or weights is
// null; a null blur buffer leaves the plane unblurred.
int32_t MP_calcSoftContrastIter(int32_t width, int32_t height, uint16_t* source, uint16_t* image, int32_t srcBpp,
                                int32_t dstBpp, Params* params, int16_t* plane, uint16_t* weights,
                                void* blurBuffer);

// 15-bit luminance (sum >> 15) of the job's source into its plane, stored as
// 32767 - L when the job strength is negative.
void MP_MT_CalcSoftLuminancePlane(TaskFuncParams task);
void MP_MT_SoftContrastFull(TaskFuncParams task);
void MP_MT_SoftContrastPlain(TaskFuncParams task);

#include "engine/kernels/mp_colorunit.h"

namespace mp_soft {

constexpr float kUnit15 = 3.051851e-05f;  // nearest float to 1 / 32767

// The job's colour weights while pre-smoothing is on, else null.
const uint16_t* ActiveWeights(const mp_colorunit::MP_JobContext& job);

// Luminance of pixel i (channels 0..1): the pre-smoothed colour weights when
// there are any, else the record's luminance weights.
inline float PixelLuminance(const uint16_t* weights, size_t i, const Params& p, float r, float g, float b)
{
    if (weights != nullptr) {
        const uint16_t* c = weights + i * 3;
        return (float(c[0]) * kUnit15) * r + (float(c[1]) * kUnit15) * g + (float(c[2]) * kUnit15) * b;
    }
    return p.lumr * r + p.lumg * g + p.lumb * b;
}

// The 15-bit luminance rows of the task into the job's plane (job.luminance
// holds the signed plane), optionally inverted.
void LuminanceRows(const TaskFuncParams& task, bool invert);

// Bands per pass of a plane step: at most 2, 4 or 8 below 125000, 250000
// and 500000 pixels, else one per band of the frame.
int32_t CappedBands(int32_t width, int32_t height);

// P passes of `bands` bands over all rows, a wait after each pass, no
// progress.
void PlanePasses(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t height, int32_t bands);

// Two box passes of radius K / 2 over the plane in place (wrapping in
// panorama mode). With `temporary` the caller's block is used, and a null
// one means no blur. Returns the blur's result; callers go on either way.
int32_t BlurPlane(int32_t width, int32_t height, int16_t* plane, int32_t K, bool withBuffer, void* temporary);

}  // namespace mp_soft
