#pragma once
// 32-bit fusion of a merge record into its FIT_RGBF bitmap, for saving as
// EXR, HDR or PFM.
#include <cstdint>

#include "engine/kernels/mp_hdr_merge.h"
#include "engine/mp_types.h"

// Fills picture rows first..end-1 of the record's output bitmap (scan line
// h - 1 - y): the weighted slots' pixels averaged by their effective weights,
// stretched so that the darkest pixel mean of the range becomes 0 and the
// brightest 1 (no stretch when they are equal), then raised to the engine
// gamma. Progress goes to `progressId`. MP_ZEROPOINTER without a record or
// bitmap, MP_INVALIDPARAMETER for a bitmap that is not FIT_RGBF of the record's
// size, MP_OUTOFMEMORY (nothing written) when the working row cannot be had.
int32_t MP_CalcHDRFusion32(const SMergeInput* record, int32_t firstRow, int32_t endRow, int32_t progressId);
