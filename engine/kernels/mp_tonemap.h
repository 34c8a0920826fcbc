#pragma once
// Local-mean tone mapping: every pixel's luminance is compared with an
// edge-preserving weighted mean over a disc around it (a neighbour counts less
// the farther it lies and the more its luminance differs), and an operator
// formula turns the light-compressed colour and the window means into a new
// colour, which a shared finishing chain blends back (brightness damping, dark
// compression, edge protection, gradation, layer and geometry).
//
// Kernel entries: width, height, RGB48 source and destination (may be the
// same buffer), bytes per pixel (handed to the pre-smoothing step only),
// Params. Rows: p[0][0] radius (fraction of 500 pixels), p[1][0] strength,
// p[2][0] light compression, p[3][0] and p[4][0] detail (no effect here),
// row 5 the gradation spline, p[6][0] layer type, p[6][1] layer opacity in
// percent, row 7 the geometry sets. Params::lx must hold the footprint's row
// half-widths (the kernel executor fills it). Results: MP_SUCCESS, or
// MP_OUTOFMEMORY with the destination untouched.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;
struct MP_RecursiveGaussCoeffs;

namespace mp_tonemap {

constexpr int32_t kTableSize = 65536;
constexpr int32_t kMaxRadius = 500;

// The job record of a tone-mapping run. The driver fills it before it starts
// any worker; workers only read it. (The HDR kernels have a record of the
// same name in their own namespace.)
struct MP_JobContext {
    int32_t width = 0;
    int32_t height = 0;
    int32_t k = 1;         // kernel size, also the walk's row reach
    int32_t loopstep = 1;  // sample step of the walk
    float radialScale = 1.0f;
    float strength = 0.0f;
    float microDetail = 0.0f;
    float detail = 0.0f;
    float lightCompression = 0.0f;
    float layerOpacity = 1.0f;
    int32_t layerType = 0;
    const uint16_t* source = nullptr;
    uint16_t* output = nullptr;     // where the band workers write
    uint16_t* luminance = nullptr;  // Grey16 plane
    uint16_t* presmooth = nullptr;  // RGB48 pre-smoothing copy
    const Params* params = nullptr;
    int32_t panorama = 0;
    int32_t edgeProtect = 0;            // tmedgeprotectmul >= 0.001
    const int32_t* columns = nullptr;   // panorama: column of x + kx at index x + kx + 500
    uint8_t* rowsDone = nullptr;        // set per row by the band that computed it, or null
    int32_t lx[2 * kMaxRadius + 1] = {};  // row half-widths, limited to 0..500

    // Multi-scale Retinex (mp_retinex.cpp): the pass being run and the buffers it works on.
    int32_t samplesPerPixel = 3;
    int32_t channel = 0;
    int32_t lineLength = 0;
    int32_t sampleStep = 1;  // distance of neighbouring samples of a line
    int32_t lineStep = 0;    // distance of the starts of neighbouring lines
    const ::MP_RecursiveGaussCoeffs* gauss = nullptr;
    const float* planeIn = nullptr;
    float* planeOut = nullptr;
    float* accumulator = nullptr;
    const uint16_t* retinexSource = nullptr;
    uint16_t* retinexDest = nullptr;
    float weight = 1.0f;  // 1 / number of scales
    float outMinimum = 0.0f;
    float outRange = 1.0f;
    float scales[5] = {};
    // Retinex operators: the Retinex image to blend and the gradation factor.
    const uint16_t* retinexImage = nullptr;
    float intensity = 0.0f;
};
extern MP_JobContext MP_TMJob;

// The family's own tables, refilled by every run that reads them.
extern float MP_TMDiffWeightLUT[kTableSize];   // D(i) = 1 / (i / 65535 + 0.001)
extern float MP_TMRootLUT[kTableSize];         // Q(i) = sqrt(i / 65535)
extern float MP_TMGradationLUT[kTableSize];    // G: spline of row 5
extern float MP_TMLogMeanLUT[kTableSize];      // F (TMmeanlog)
extern float MP_TMDeviationPowLUT[kTableSize]; // U (TMlummeangrad)

}  // namespace mp_tonemap

// Derived kernel size: k0 = trunc(p[0][0] x 500 x previewscalingfactor x
// unit_kernel_multiplier), the loop step from MP_calcLoopstep, k = k0 lowered
// to a multiple of the loop step, at least 1 and at most 500.
struct MP_TMKernelSize {
    int32_t k0;
    int32_t loopstep;
    int32_t k;
};
MP_TMKernelSize MP_TMCalcKernelSize(const Params* params);

// Which band worker a run uses: geometry (masks, layer type > 0 or opacity
// below 1), the unrolled 3 x 3 window (k = 1) or the plain walk.
enum class MP_TMVariant : int32_t { Plain = 0, Geometry = 1, Window3x3 = 2 };
MP_TMVariant MP_TMChooseVariant(const Params* params, int32_t k);

// Fills the Grey16 luminance plane (L = (R cr + G cg + B cb) >> 14 with the
// weights x 16384, or from source and pre-smoothing copy when pre-smoothing
// is on) in band tasks, and stores width, source, plane and copy in the job.
void MP_MT_CalcLuminance16(int32_t width, int32_t height, const uint16_t* source, uint16_t* plane,
                           const uint16_t* copy, const Params* params);

// Table tasks over [first, end) of word 1, Params in word 5: D, Q and G; the
// second also U from the job's strength.
void MP_MT_CalcTMLUTs(TaskFuncParams task);
void MP_MT_CalcLumMeanGradLUTs(TaskFuncParams task);

int32_t MP_calcPixelTMmeandiff(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);
int32_t MP_calcPixelTMmeanlog(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);
int32_t MP_calcPixelTMmeanlin(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);
int32_t MP_calcPixelTMmeanexp(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);
int32_t MP_calcPixelTMfattal(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                             int32_t dstBpp, Params* params);
int32_t MP_calcPixelTMintense(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);
int32_t MP_calcPixelTMgradlum(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);
int32_t MP_calcPixelTMconstgradlum(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                   int32_t srcBpp, int32_t dstBpp, Params* params);
int32_t MP_calcPixelTMsigmoid(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);
int32_t MP_calcPixelTMlummeangrad(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                  int32_t srcBpp, int32_t dstBpp, Params* params);
