#pragma once
// The kernel parameter record. The same bytes are the Params structure of the
// OpenCL kernel source and are copied to devices unchanged, so the layout is
// fixed field by field.
#include <cstddef>
#include <cstdint>

constexpr int MP_MAX_PARAMETER = 11;
constexpr int MP_MAX_PARAMETERSETS = 256;
constexpr int MP_MAX_KERNEL_HEIGHT = 500;
constexpr int MP_MAX_GEOMETRY_SETS = 32;

struct Params {
    int32_t loopstep;
    float lumr;
    float lumg;
    float lumb;
    float lummin;
    float lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float videoposinseconds;
    float videodurationinseconds;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int32_t panoramamode;
    int32_t geometry_needed;
    int32_t geometry_addidx[MP_MAX_GEOMETRY_SETS];
    int32_t geometry_addam;
    int32_t geometry_subidx[MP_MAX_GEOMETRY_SETS];
    int32_t geometry_subam;
    int32_t width;
    int32_t height;
    int32_t y_offset;
    float a[7];
    float b[7];
    float c[7];
    float d[7];
    float xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    int16_t lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    int16_t lx_max;
    int32_t depthmapwidth;
    int32_t depthmapheight;
    uint8_t depthmap_reserved[12];
};

static_assert(sizeof(Params) == 13776, "Params must match the kernel source byte for byte");
static_assert(offsetof(Params, loopstep) == 0);
static_assert(offsetof(Params, tmedgeprotectmul) == 60);
static_assert(offsetof(Params, panoramamode) == 64);
static_assert(offsetof(Params, geometry_addidx) == 72);
static_assert(offsetof(Params, geometry_addam) == 200);
static_assert(offsetof(Params, geometry_subidx) == 204);
static_assert(offsetof(Params, geometry_subam) == 332);
static_assert(offsetof(Params, width) == 336);
static_assert(offsetof(Params, y_offset) == 344);
static_assert(offsetof(Params, a) == 348);
static_assert(offsetof(Params, b) == 376);
static_assert(offsetof(Params, c) == 404);
static_assert(offsetof(Params, d) == 432);
static_assert(offsetof(Params, xp) == 460);
static_assert(offsetof(Params, p) == 488);
static_assert(offsetof(Params, lx) == 11752);
static_assert(offsetof(Params, lx_max) == 13754);
static_assert(offsetof(Params, depthmapwidth) == 13756);
static_assert(offsetof(Params, depthmapheight) == 13760);
static_assert(offsetof(Params, depthmap_reserved) == 13764);

// Kernel shape and spline routines (their bodies live in mp_params.cpp).
void MP_calcKernelWidths(int32_t size, Params* params);
int32_t MP_calcLoopstep(int32_t loopstep, int32_t kernelsize, const Params* params);
void MP_calcSplineCoefficients(float x1, float x2, float x3, float x4, float x5, float x6,
                               float y1, float y2, float y3, float y4, float y5, float y6,
                               Params* params);
float MP_cubicSpline(float x, float x1, float x2, float x3, float x4, float x5, float x6,
                     float y1, float y2, float y3, float y4, float y5, float y6, int32_t clamp);
void MP_calcSplineLUT(int32_t first, int32_t end, float* table,
                      float x1, float x2, float x3, float x4, float x5, float x6,
                      float y1, float y2, float y3, float y4, float y5, float y6);
void MP_calcSplineLUT16(int32_t first, int32_t end, uint16_t* table,
                        float x1, float x2, float x3, float x4, float x5, float x6,
                        float y1, float y2, float y3, float y4, float y5, float y6);
