#pragma once
// Compare renderers: the before/after image with a free split line and
// hatching of a luminance range, the luminance bar of that range, and the
// super-resolution compare view.
#include <cstdint>

// Returns 1, or 0 when a buffer is null or the split table cannot be had.
int32_t MP_MT_RenderCompareImage(int32_t W, int32_t H, uint32_t* destination, int32_t pictureWidth,
                                 int32_t pictureHeight, const uint16_t* pictureA, const uint16_t* pictureB,
                                 int32_t gammaA, int32_t gammaB, float xa, float ya, float xb, float yb,
                                 int32_t swap, float marker1, float marker2, int32_t markerMode, int32_t colour);

// Returns 1, or 0 when the destination is null or a size is below 1.
int32_t MP_RenderLuminanceBar(int32_t width, int32_t height, uint32_t* destination, float marker1, float marker2,
                              int32_t markerMode, int32_t stripePhase);

struct MP_CompareViewParams {
    const uint16_t* pictureA;
    int32_t widthA;
    int32_t heightA;
    const uint16_t* pictureB;
    int32_t widthB;
    int32_t heightB;
    uint32_t* output;
    int32_t outputWidth;
    int32_t outputHeight;
    int32_t splitColumn;
    float top;
    float left;
    float bottom;
    float right;
    int32_t displayMode;  // 0, 1 split; 2, 3 side by side
    int32_t bilinear;     // 1 = bilinear sampling
};

// MP_SUCCESS, or MP_ZEROPOINTER when the output, A or B is null.
int32_t MP_MT_RenderCompareView(const MP_CompareViewParams* params);
