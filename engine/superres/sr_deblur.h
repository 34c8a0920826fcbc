#pragma once
// The de-blur of each doubling pass, run in place by the zoom.
#include <cstdint>

struct Params;

// The picture MP_SR_calcKernelRGBSharpen gives when called in place with the
// same Params, with less memory traffic: each level takes the channel plane
// and its gradient plane in one pass, and the deconvolution runs on row
// bands (one per thread) and sums its kernel rows over the non-zero entries
// only, eight samples at a time. Same integer sums, same float steps, same
// picture. MP_SUCCESS, MP_ZEROPOINTER or MP_OUTOFMEMORY.
int32_t MP_SR_DeblurInPlace(int32_t width, int32_t height, uint16_t* image, Params* params);
