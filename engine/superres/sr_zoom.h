#pragma once
// The super-resolution zoom: enlarges (or reduces) an RGB48 picture by
// doubling passes of patch-based super-resolution, then scales it to the
// exact output size and finishes it (sharpening, grain, split display).
// The result stays in the module (MP_SR_GetResultImage, sr_memory.h) until
// the next zoom or MP_SR_ReleaseBuffers.
#include <cstdint>

#include "engine/mp_types.h"
#include "engine/superres/sr_args.h"

// Runs one zoom with the 59 arguments. The picture args.image (width x
// height, rows packed) is only read and must stay valid during the call.
// Results:
//   MP_SUCCESS           the result is the output size picture
//   MP_ZEROPOINTER       no source picture, or (with sequenceMem 1) no patch
//                        memory for an enlargement
//   MP_INVALIDPARAMETER  zero size, gammaalias not a power of two 1..256,
//                        patchtype outside 0..39, searchtype outside 0..2
//   MP_OUTOFMEMORY       the result, work or patch memory could not be had
//   MP_ABORTED           the abort flag was set
// After any failure MP_SR_GetResultImage gives no picture (null, 0 x 0).
MP_Result MP_SR_Zoom(const SRParams& args);

