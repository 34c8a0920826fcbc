#pragma once
// Polygonize: the picture as single-coloured triangles or quadrilaterals
// whose corners snap to its strongest edges, optionally merged by colour,
// with part of the luminance restored, outlines and a wax relief.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Rows: 0 edge radius, 1 density (5..200 cells along the longer side),
// 2 relief, 3 shape (>= 0.99 quadrilaterals), 4 outline, 5 detail,
// 6 merge tolerance, 7 outline colour (r, g, b at [2..4]), 8 layer,
// 9 geometry. Works in place: the picture is taken from dst, src is never
// read. The same picture and rows always give the same polygons. Pictures
// narrower or lower than 2 pixels are left as they are. -1 when a buffer
// cannot be had (dst untouched).
int32_t MP_calcPixelPolygonize(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);

// Band workers over the artistic job's rows: the region means into the
// polygon picture, the luminance restore, the outlines.
void MP_MT_PaintRegionMeans(TaskFuncParams task);
void MP_MT_PolygonDetail(TaskFuncParams task);
void MP_MT_PolygonOutline(TaskFuncParams task);
