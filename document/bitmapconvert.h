#pragma once
// FreeImage bitmaps of every supported image type into RGB48 pixels.
#include <FreeImage.h>

#include <cstdint>

// Writes width x height RGB48 pixels (top row first) into the destination,
// which the caller has sized, and returns true. False, the destination
// untouched, for a bitmap without pixels, an image type it does not convert
// (signed or 32-bit integers, doubles, complex numbers: the loader gives
// none of them) and a copy it has no memory for: the caller refuses the
// picture. Multithreaded runs on the engine's task pool (never from a band
// task).
[[nodiscard]] bool ConvertFiBitmapToRGB48(FIBITMAP* pBitmap, uint16_t* pDestination, bool bMultithreaded);

// Normalisation of floating-point images: the offset added to the gamma for
// a value range (0 where the curve is undefined).
float FloatNormalisationAdd(float fRange, float fGamma);
