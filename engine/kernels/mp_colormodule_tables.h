#pragma once
// Tables of the colour module.
#include <cstdint>

// 128 x 128 x 128 cells, index (r << 14) | (g << 7) | b of the 7-bit channels;
// three 16-bit values per cell: hue, saturation, value, each x 65535.
constexpr int32_t MP_CM_HSV_CELLS = 128 * 128 * 128;
extern uint16_t MP_CM_HSVTable[MP_CM_HSV_CELLS * 3];

// Fills the HSV table on the calling thread (engine start-up calls it once).
void MP_CM_InitHSVTable();
