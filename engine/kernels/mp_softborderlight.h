#pragma once
// Soft border light: a light value painted on each of the four edges of a
// neutral map, blurred into the picture, modulates every pixel through the
// contour overlay. Rows: 0 smoothing, 1 strength (t = p[1][0] x 8 - 4),
// 2..5 left, right, top, bottom light (1 - p[r][0]), 6 curve, 7 layer,
// 8 geometry.
#include <cstdint>

#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"

// Reads the picture from the destination and writes it there; the source
// is not read. 0, or -1 with the destination untouched when the map or the
// geometry masks cannot be had.
int32_t MP_calcPixelSoftBorderlight(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                    int32_t srcBpp, int32_t dstBpp, Params* params);

// Box radius of the map blur (two passes): trunc(max(w, h) x (p[0][0] x
// 0.25 + 0.05) x 0.5).
int32_t MP_SoftBorderlightRadius(int32_t width, int32_t height, const Params& params);

// Gradation curve of parameter row 6 into MP_SplineLUT.
void MP_MT_CalcSplineLUTRow6(TaskFuncParams task);
// The edge frame into the job's plane: top row T, bottom row Bm, else L at
// the left, Rt at the right (written last) and 16384 between.
void MP_MT_FillBorderFrame16(TaskFuncParams task);
void MP_MT_SoftBorderlightFull(TaskFuncParams task);
void MP_MT_SoftBorderlightPlain(TaskFuncParams task);
