#pragma once
// The overdrive sharpen of the finished picture, run in place by the zoom.
#include <cstdint>

struct Params;

// The picture MP_SR_calcHDSharpen gives for the same Params, without its
// float copy of the whole picture (16 bytes a pixel, three quarters of a
// gigabyte at 48 MP): each band converts a window of its own rows, plus the
// rows of its neighbourhood, as it goes. The rows next to each band are put
// aside before any band writes, so the bands still read only unprocessed
// samples. With geometry, a layer method or an opacity below 100 % the call
// goes to MP_SR_calcHDSharpen. MP_SUCCESS (also after an abort),
// MP_ZEROPOINTER, or MP_OUTOFMEMORY with the picture untouched.
int32_t MP_SR_HDSharpenInPlace(int32_t width, int32_t height, uint16_t* image, Params* params);
