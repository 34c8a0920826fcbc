#pragma once
// Conversions between RGB48 and the 8-bit formats of the user interface
// (ARGB32, 0xAARRGGBB words) and of the video pipes (RGB24, packed R, G, B
// bytes). A missing buffer or an empty size leaves the destination untouched.
#include <cstdint>

#include "engine/mp_taskpool.h"

// Each channel is the high byte of its sample; alpha 255.
void MP_ConvertRGB48ToARGB32(int32_t width, int32_t height, const uint16_t* source, uint32_t* destination);
// The top-left width x height window of a source whose rows are
// `sourceRowLength` pixels long (at least `width`).
void MP_ConvertRGB48ToRGB24(int32_t width, int32_t height, int32_t sourceRowLength, int32_t sourceHeight,
                            const uint16_t* source, uint8_t* destination);
// Each sample is its byte x 257; `mirror` turns left-right, `flip` upside down.
void MP_ConvertRGB24ToRGB48(int32_t width, int32_t height, uint16_t* destination, const uint8_t* source,
                            int32_t mirror, int32_t flip);

// Row workers.
void MP_ConvertRGB48ToARGB32Rows(TaskFuncParams t);
void MP_ConvertRGB48ToRGB24Rows(TaskFuncParams t);
void MP_ConvertRGB24ToRGB48Rows(TaskFuncParams t);
