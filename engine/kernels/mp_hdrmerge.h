#pragma once
// HDR merge weight kernels and focus-stacking kernels: each rates one exposure
// of a series into its weight map, one unsigned 16-bit value per pixel, high
// where the exposure shows the scene well (or, for focus stacking, where it
// is sharp). Map values run from 1 (no weight) to 65535; 0 never occurs:
// value = trunc(clamp(v, 0, 1) x 65534 + 1) for a rating v.
//
// Kernel entries: width, height, RGB48 source, Grey16 destination (w x h
// values, rows packed), two bytes-per-pixel arguments that are not read,
// Params. Rows: p[0][0] radius (fraction of 50 pixels), p[1][0] edge
// softness, p[2][0] exposure weight (g = (2 p)^3), p[3][0] day/night target
// (focus kernels: threshold strength), p[5][0] luminance exponent. Params::lx
// must hold the footprint's row half-widths for the neighbourhood methods.
// Results: MP_SUCCESS, or MP_OUTOFMEMORY with the map untouched. After an
// abort the rows no task computed keep their content and the result stays
// MP_SUCCESS.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

namespace mp_hdr {

constexpr int32_t kTableSize = 65536;
constexpr int32_t kMaxRadius = 500;
constexpr int32_t kLogPowSize = 524288;  // P2 of the log-linear method

// The job record of the HDR merge and focus kernels (word 6 of every task).
// Drivers fill it before any worker starts; workers only read it. The focus
// stacking drivers fill it too. (The tone-mapping family has a record of the
// same name in its own namespace.)
struct MP_JobContext {
    int32_t width = 0;
    int32_t height = 0;
    int32_t k = 1;         // kernel size (focus: radius)
    int32_t loopstep = 1;
    uint16_t constant = 1;  // map value of the average method
    float n = 0.0f;         // day/night target
    float g = 1.0f;         // exposure weight
    float threshold = 0.0f;
    float b = 1.0f;         // edge exponent
    float e = 1.0f;         // luminance exponent
    int32_t divisor = 1;    // count of accumulated maps
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;
    uint16_t* plane16 = nullptr;      // 16-bit working plane, or the weight table W16
    uint32_t* accumulator = nullptr;  // 32-bit sums of maps
    int32_t* pairs = nullptr;         // two integers per pixel
    uint16_t* weights16 = nullptr;    // W16 again (entropy method)
    float* floatTable = nullptr;      // P2
    float* floatPlane = nullptr;      // one or two floats per pixel
    float* floatPlane2 = nullptr;
    int32_t lx[2 * kMaxRadius + 1] = {};  // row half-widths, limited to 0..500
};
extern MP_JobContext MP_HDRJob;

// The family's own tables, refilled by every run that reads them. Mirrored
// tables over differences hold entry d at [d + 65536] for d in -65536..65535.
extern float MP_HDRTableP[kTableSize];
extern float MP_HDRTableF[kTableSize];
extern float MP_HDRTableA[kTableSize];
extern int32_t MP_HDRTableA2[kTableSize];
extern int32_t MP_HDRTableT1[kTableSize];
extern float MP_HDRTableF2[kTableSize];
extern int32_t MP_HDRTableD[2 * kTableSize];
extern float MP_HDRTableQ[2 * kTableSize];
extern float MP_HDRTableRq[2 * kTableSize];
extern float MP_HDRTableRs[2 * kTableSize];
extern float MP_HDRTableM[2 * kTableSize];
extern float MP_HDRTableH[kTableSize];
extern float MP_HDRTablePe[kTableSize];
extern int32_t MP_HDRTableT[kTableSize];
extern float MP_HDRTableLt[kTableSize];

}  // namespace mp_hdr

// Kernel size of the neighbourhood methods: k0 = trunc(p[0][0] x 50 x
// previewscalingfactor x unit_kernel_multiplier), the loop step from
// MP_calcLoopstep (at least 1), k = k0 lowered to a multiple of the loop
// step, at least 1 and at most 500.
struct MP_HDRKernelSize {
    int32_t k0;
    int32_t loopstep;
    int32_t k;
};
MP_HDRKernelSize MP_HDRCalcKernelSize(const Params* params);

// Run width K of the focus measure plane (sums of K consecutive measures);
// the focus-stacking drivers set it before their measure pass. 16 at start.
extern int32_t MP_FocusBlockSize;

// ---- Per-pixel methods ----------------------------------------------------
int32_t MP_calcPixelHDRaverage(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);
int32_t MP_calcPixelFastHDRentropy(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params);
int32_t MP_calcPixelFastHDRmaxentropy(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                      int32_t srcBpp, int32_t dstBpp, Params* params);
int32_t MP_calcPixelFastHDRabsdist(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params);
int32_t MP_calcPixelFastHDRrgbabsdist(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                      int32_t srcBpp, int32_t dstBpp, Params* params);
int32_t MP_calcPixelFastHDRdistance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                    int32_t dstBpp, Params* params);
int32_t MP_calcPixelFastHDRrgrbgb(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);

// ---- Gradient energy and linear difference ---------------------------------
int32_t MP_calcPixelHDRdetail(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);
int32_t MP_calcPixelHDRrgbdetail(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, Params* params);
int32_t MP_calcPixelHDRlinear(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);

// ---- Bilateral window methods ------------------------------------------------
int32_t MP_calcPixelHDRlumrgb(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);
int32_t MP_calcPixelHDRloglinear(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, Params* params);
int32_t MP_calcPixelHDRquadriclinear(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                     int32_t srcBpp, int32_t dstBpp, Params* params);
int32_t MP_calcPixelHDRsatlig(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);
int32_t MP_calcPixelHDRlumentropy(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);

// P2 index of a log-luminance difference: |trunc(d x 524287)| AND 0x7FFFF, so
// 1 gives 524287 and 2 wraps to 524286. A non-finite difference gives 0.
int32_t MP_HDRLogPowIndex(float difference);

// ---- Focus stacking ------------------------------------------------------------
int32_t MP_calcPixelHDRfocusstackpsflum(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                        int32_t srcBpp, int32_t dstBpp, Params* params);
int32_t MP_calcPixelHDRfocusstackpsfrgb(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                        int32_t srcBpp, int32_t dstBpp, Params* params);
int32_t MP_calcPixelHDRfocusstacklin(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                     int32_t srcBpp, int32_t dstBpp, Params* params);
int32_t MP_calcPixelHDRfocusstacklum(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                     int32_t srcBpp, int32_t dstBpp, Params* params);

// Focus-stacking weight maps of four sharpness measures: mce (cubic mean of
// the 3 x 3 sum differences), mse, var (4-neighbour sample differences) and
// rgb (mean absolute deviation of the 14-bit luminance of the centre and its
// 4 neighbours), each as a single-scale map and as the mean of three maps
// (full, half and quarter size). The window mean of the measure over radius
// R = p[0][0] x 50 (loop-step rounded, at least 1; rows from Params::lx) is
// rated as mean x (2 p[2][0])^3 - threshold, threshold = p[3][0] x 0.5 x f
// (f per measure; divided by megapixels^0.08 above one megapixel). B, the
// block length of the measure sums, becomes max(4, R x 0.33 / kernel
// exponent) and stays in MP_FocusBlockSize.
int32_t MP_calcPixelHDRfocusstackmce(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, Params* params);
int32_t MP_calcPixelHDRfocusstackmse(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, Params* params);
int32_t MP_calcPixelHDRfocusstackvar(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, Params* params);
int32_t MP_calcPixelHDRfocusstackrgb(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, Params* params);
int32_t MP_calcPixelHDRfocusstackpyramidmce(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                            int32_t srcBpp, int32_t dstBpp, Params* params);
int32_t MP_calcPixelHDRfocusstackpyramidmse(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                            int32_t srcBpp, int32_t dstBpp, Params* params);
int32_t MP_calcPixelHDRfocusstackpyramidvar(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                            int32_t srcBpp, int32_t dstBpp, Params* params);
int32_t MP_calcPixelHDRfocusstackpyramidrgb(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                            int32_t srcBpp, int32_t dstBpp, Params* params);

// The drivers behind the eight keys: mode 0 mce, 1 mse, 2 var, 3 rgb, then
// the kernel arguments. MP_INVALIDPARAMETER for another mode.
int32_t MP_calcFocusStackFusion(int32_t mode, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                int32_t srcBpp, int32_t dstBpp, Params* params);
int32_t MP_calcFocusStackPyramidFusion(int32_t mode, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                       int32_t srcBpp, int32_t dstBpp, Params* params);

// Derived values of the focus-stacking drivers for a width x height picture.
struct MP_FocusStackValues {
    int32_t radius;     // R
    int32_t blockSize;  // B
    float gain;         // W
    float threshold;    // T
};
MP_FocusStackValues MP_CalcFocusStackValues(int32_t mode, int32_t width, int32_t height, const Params* params);

// Box blur of a one-channel 16-bit plane: p[0][0] total radius, p[1][0]
// repetitions n; each repetition blurs the source plane horizontally (wrapping
// in panorama mode) and then vertically with radius r = p[0][0] / p[1][0]
// (window i - r + 1 .. i + r, fixed-point mean ((sum >> 8) x (65536 / 2r)) >> 8),
// r limited to 1..min(32768, width - 1). Repetitions compound only in place.
// Without a repetition or a radius, dst receives src. MP_SUCCESS, or
// MP_OUTOFMEMORY with dst untouched.
int32_t MP_calcPixelHDRlinBlurHorVer(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, Params* params);

// Workers of the multi-method focus-stacking drivers: row tasks over word 1,
// Params in word 5, mp_hdr::MP_JobContext in word 6.
//
// Measure workers read width, height, source (RGB48) and MP_FocusBlockSize K
// and write rows of the measure plane (floatPlane, two floats per pixel): the
// pixel's measure f, and the run sum f(x) + ... + f(x + K - 1) for
// x = 0..w - K - 2. Neighbours are clamped into the picture.
void MP_MT_calcFocusMeasureMce(TaskFuncParams task);  // cubic mean of the 3 x 3 sum differences
void MP_MT_calcFocusMeasureMse(TaskFuncParams task);  // rms of the 4-neighbour sample differences
void MP_MT_calcFocusMeasureVar(TaskFuncParams task);  // mean of their absolute values
void MP_MT_calcFocusMeasure(TaskFuncParams task);     // rgb: luminance deviation of centre and 4 neighbours
// Map rows from the mean measure over the window (k, Params::lx):
// trunc(clamp(mean x g - threshold, 0, 1) x 65534 + 1) into destination.
void MP_MT_calcFocusWindowMean(TaskFuncParams task);
// accumulator += source (a 16-bit plane of width values per row).
void MP_MT_AccumulatePlane16(TaskFuncParams task);
// destination = accumulator / divisor (truncated); nothing for divisor 0.
void MP_MT_DividePlane(TaskFuncParams task);

// The names the focus-stacking drivers use for the same workers.
inline constexpr auto& MP_MT_calcFocusMeasureMCE = MP_MT_calcFocusMeasureMce;
inline constexpr auto& MP_MT_calcFocusMeasureMSE = MP_MT_calcFocusMeasureMse;
inline constexpr auto& MP_MT_calcFocusWeightMap = MP_MT_calcFocusWindowMean;
inline constexpr auto& MP_MT_AddWeightMap = MP_MT_AccumulatePlane16;
inline constexpr auto& MP_MT_DivideWeightMap = MP_MT_DividePlane;
