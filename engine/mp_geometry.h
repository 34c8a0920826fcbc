#pragma once
// Geometry masks: up to 32 soft shapes (diamond, ellipse, towards a
// rectangle) per operator, added to or cut from the area where the effect
// shows. A geometry row holds 32 sets of 8 values; MP_MT_CalcGeometrySets
// turns them into fixed-point span tables (1.0 = 2^28), per-row set lists and
// fall-off tables, so the per-pixel opacity is a few table reads.
#include <cstdint>

#include "engine/mp_layers.h"
#include "engine/mp_types.h"

struct Params;

constexpr int32_t MP_GEOMETRY_SETS = 32;
constexpr int32_t MP_GEOMETRY_VALUES = 8;           // values per set in the row
constexpr int32_t MP_GEOMETRY_ONE = 268435456;      // 1.0 in the span tables
constexpr int32_t MP_GEOMETRY_FALLOFF_SIZE = 16384; // entries per fall-off table

// Grows the process-wide geometry memory for a width x height image.
// MP_OUTOFMEMORY leaves every table freed.
MP_Result MP_AllocGeometryBuffers(int32_t width, int32_t height);
void MP_FreeGeometryBuffers();

// Prepares the sets of p[row] for a width x height image: fills
// geometry_needed, the add/sub index lists and their counts, and rewrites the
// row in place into the form the per-pixel opacity reads. A record is
// prepared once; run it again only after refilling the row.
// On failure geometry_needed is 0 and the row is unchanged.
MP_Result MP_MT_CalcGeometrySets(int32_t width, int32_t height, int32_t row, Params* params);

// What every kernel calls before its passes. MP_OUTOFMEMORY means the masks
// could not be made: the kernel must return it at once and leave the
// destination untouched, never apply its effect to the whole picture.
// Any other failure (a row or size out of range) leaves the geometry off and
// gives MP_SUCCESS, as a picture without shapes.
// A kernel that writes its destination before it prepares the masks calls
// MP_ReserveGeometryMasks first: once it succeeds, preparing masks for the
// same size allocates nothing and cannot run out of memory.
MP_Result MP_PrepareGeometryMasks(int32_t width, int32_t height, int32_t row, Params* params);
MP_Result MP_ReserveGeometryMasks(int32_t width, int32_t height);

// Test hook: while on, every growth of the geometry memory fails as if the
// allocation had failed (the tables are freed first, so the next call must
// allocate).
void MP_SetGeometryAllocFailure(bool fail);

// Geometry opacity 0..1 of pixel (x, y) of the image last prepared.
float MP_calcGeometryMethodOpacity(int32_t x, int32_t y, int32_t width, int32_t height, int32_t row,
                                   const Params* params);

inline MP_Color MP_calcGeometryMethodBlend(MP_Color color0, MP_Color colore, float opacity)
{
    return MP_mixColor(color0, colore, opacity);
}
