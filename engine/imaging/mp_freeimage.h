#pragma once
// Conversions between FreeImage bitmaps (bottom row first) and the engine's
// top-down pictures, on the task pool.
//
// Every conversion checks the bitmap first: its size must be width x height
// and its layout one the conversion reads; a related layout (palettised or
// 16-bit FIT_BITMAP, RGBA16, grey 16-bit, RGBA or grey float) is converted to
// the one read, anything else is refused. Rows are addressed with the
// bitmap's own pitch. Results: MP_SUCCESS, MP_ZEROPOINTER (missing bitmap or
// buffer), MP_INVALIDPARAMETER (size or layout refused), MP_OUTOFMEMORY (a
// needed conversion failed).
#include <FreeImage.h>

#include <cstdint>

#include "engine/mp_taskpool.h"

// FIT_RGB16: each row copied as it is.
int32_t MP_MT_ConvertFIBitmapRGB16ToRGB48(int32_t width, int32_t height, FIBITMAP* bitmap, int32_t pitch,
                                          uint16_t* destination);
// FIT_BITMAP of 24 or 32 bits: each 8-bit channel becomes value << 8.
int32_t MP_MT_ConvertFIBitmap8ToRGB48(int32_t width, int32_t height, FIBITMAP* bitmap, int32_t pitch,
                                      uint16_t* destination);
// FIT_RGBF: the value range found in the bitmap is mapped onto 0..65535 by a
// power curve. Negative samples are set to 0 in the bitmap itself; samples
// that are not finite are left out of the range (NaN maps to 0, +inf to 65535).
int32_t MP_MT_ConvertFIBitmapRGBFToRGB48(int32_t width, int32_t height, FIBITMAP* bitmap, int32_t pitch,
                                         uint16_t* destination);
// Into a FIT_RGBF bitmap: each channel (v / 65535)^gamma.
int32_t MP_MT_ConvertRGB48ToFIBitmapRGBF(int32_t width, int32_t height, FIBITMAP* bitmap, const uint16_t* source);
// Into a FIT_RGBF bitmap: each channel v^gamma of a float RGB picture.
int32_t MP_MT_GammaFloatRGBToFIBitmapRGBF(int32_t width, int32_t height, FIBITMAP* bitmap, const float* source);

// Row workers.
void MP_ConvertFIBitmapRGB16ToRGB48Rows(TaskFuncParams t);
void MP_ConvertFIBitmap8ToRGB48Rows(TaskFuncParams t);
void MP_ConvertFIBitmapRGBFToRGB48Rows(TaskFuncParams t);
void MP_ConvertRGB48ToFIBitmapRGBFRows(TaskFuncParams t);
void MP_GammaFloatRGBToFIBitmapRGBFRows(TaskFuncParams t);
