#pragma once
// Mask operators of the operator chain: each builds a selection in the work
// mask plane, intersects it into the accumulated blend mask and, with
// "Maske anzeigen" above 0, lays the accumulated mask over the picture.
// Results: 0; -1 when a work plane cannot be had; -2 when the engine mask
// planes are missing or were made for another picture size. On -1 and -2
// nothing is changed. With src != dst, dst first receives src.
#include <cstdint>

struct Params;

#define MP_MASK_OPERATOR(name)                                                                       \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp, \
                 int32_t dstBpp, Params* params)

MP_MASK_OPERATOR(MP_calcPixelMaskRemove);
MP_MASK_OPERATOR(MP_calcPixelMaskDetail);
MP_MASK_OPERATOR(MP_calcPixelMaskNonDetail);
MP_MASK_OPERATOR(MP_calcPixelMaskLuminance);
MP_MASK_OPERATOR(MP_calcPixelMaskSaturation);
MP_MASK_OPERATOR(MP_calcPixelMaskColor);
MP_MASK_OPERATOR(MP_calcPixelMaskHighlights);
MP_MASK_OPERATOR(MP_calcPixelMaskMidtones);
MP_MASK_OPERATOR(MP_calcPixelMaskShadows);
MP_MASK_OPERATOR(MP_calcPixelMaskChannelR);
MP_MASK_OPERATOR(MP_calcPixelMaskChannelG);
MP_MASK_OPERATOR(MP_calcPixelMaskChannelB);
MP_MASK_OPERATOR(MP_calcPixelMaskMinMax);
MP_MASK_OPERATOR(MP_calcPixelMaskGradation);
MP_MASK_OPERATOR(MP_calcPixelMaskArtifacts);
MP_MASK_OPERATOR(MP_calcPixelMaskGradient);
MP_MASK_OPERATOR(MP_calcPixelMaskVignette);

// Colour likelihood masks (skin, everything but skin, sky above the horizon
// p[4][1], organic green).
MP_MASK_OPERATOR(MP_calcPixelMaskSkin);
MP_MASK_OPERATOR(MP_calcPixelMaskProtectSkin);
MP_MASK_OPERATOR(MP_calcPixelMaskSky);
MP_MASK_OPERATOR(MP_calcPixelMaskGrass);

#undef MP_MASK_OPERATOR
