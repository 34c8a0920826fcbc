#pragma once
// Threaded routines on Grey16 mask planes (one unsigned 16-bit value per
// pixel, rows packed; 0 = not selected, 65535 = fully selected): luminance,
// detail and block-artefact masks, smoothing, stretching, inversion,
// intersection, 3x3 filters, mask display and the blend of two pictures by a
// mask. Each routine runs on the caller's thread and fans out to the engine
// task pool; only one of them runs at a time (shared job record and tables).
#include <cstdint>

struct Params;

// The engine's shared remap table: routines fill it with their own curve just
// before they read it. The mask stretch leaves its curve here.
extern uint32_t MP_SharedRemapTable[65536];
// The same table under the name the de-blur side uses.
extern uint32_t (&g_SharedMaskLUT)[65536];

// Number of bands for `tasks` tasks over width x height pixels (small pictures
// get fewer bands).
int32_t MP_MaskBandCount(int32_t tasks, int32_t width, int32_t height);

// b = (b x m + a x (16384 - m)) >> 14 per sample, m = mask >> 2. Nothing when a
// buffer is missing.
void MP_MT_BlendImagesByMask(int32_t width, int32_t height, const uint16_t* a, uint16_t* b,
                             const uint16_t* mask);

// 16-bit luminance plane of src with the record's lumr/lumg/lumb as 14-bit
// weights; with a second picture and pre-smoothing on, the channel products of
// both pictures >> 15.
void MP_MT_CalcMaskLuminance16(const uint16_t* src, const uint16_t* second, uint16_t* dst,
                               int32_t width, int32_t height, const Params* params);

// Box smoothing in place: nothing below radius 1, two passes above 1.
void MP_SmoothMask16(uint16_t* plane, int32_t width, int32_t height, float radius);
// The same with the caller's work plane (width x height x 2 bytes).
void MP_SmoothMask16Ex(uint16_t* plane, int32_t width, int32_t height, float radius, uint16_t* work);

// Stretches the plane in place so that its minimum becomes 0 and its maximum
// 65532; every value of a constant plane becomes 65535. Leaves the curve in
// the remap table.
void MP_MT_NormalizeMask16(uint16_t* plane, int32_t width, int32_t height, const Params* params);
// The same stretch, but a constant plane stays as it is (the table is still
// all 65535). The mask operators and AquaPaintbrush keep the level of a mask
// without contrast: a flat picture keeps the selection its criterion gives
// (black above white still selects nothing), and the brush passes paint by
// that level.
void MP_MT_NormalizeMask16KeepConstant(uint16_t* plane, int32_t width, int32_t height,
                                       const Params* params);

// v = 65535 - v when flag is not 0.
void MP_MT_InvertMask16(uint16_t* plane, int32_t width, int32_t height, int32_t flag,
                        const Params* params);

// Grey overlay of the mask on the picture with a 14-bit weight (< 3: nothing).
void MP_MT_ShowMask16(uint16_t* picture, const uint16_t* mask, int32_t width, int32_t height,
                      int32_t weight, const Params* params);

// first = min(first, second).
void MP_MT_IntersectMask16(uint16_t* first, const uint16_t* second, int32_t width, int32_t height,
                           const Params* params);

// Detail (local contrast) mask of a luminance plane through the power table.
// `buildTable` rebuilds the table when d changed; `tasks` is the caller's task
// count. Nothing when src or dst is null.
void MP_MT_CalcDetailMask16(float d, float lumAdd, float sense, int32_t buildTable, int32_t tasks,
                            int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
                            const Params* params);
// The same mask; also fills the remap table with the stretch curve of the
// mask's range (the plane itself is not remapped).
void MP_MT_CalcDetailMask16Range(float d, float lumAdd, float sense, int32_t buildTable,
                                 int32_t tasks, int32_t width, int32_t height, const uint16_t* src,
                                 uint16_t* dst, const Params* params);

// 8 x 8 block pattern mask (JPEG block artefacts). Nothing when src or dst is null.
void MP_CalcBlockArtifactMask(float s, float lumAdd, float sense, int32_t tasks, int32_t width,
                              int32_t height, const uint16_t* src, uint16_t* dst,
                              const Params* params);

// 3x3 filters in place through the scratch buffer. Results: 0; -1 no work
// buffer; -2 null plane; -7 width or height not above 0.
int32_t MP_MT_ErodeSmoothGrey16(int32_t passes, int32_t width, int32_t height, uint16_t* plane);
int32_t MP_MT_Median3x3Grey16(int32_t passes, int32_t width, int32_t height, uint16_t* plane);

// Detail-mask power table (for tests and diagnostics): its entries and the d it
// was last built for (-1 before the first build).
const int32_t* MP_GetDetailPowerTable();
float MP_GetDetailPowerTableKey();
