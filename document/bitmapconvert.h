#pragma once
// FreeImage bitmaps of every supported image type into RGB48 pixels.
#include <FreeImage.h>

#include <cstdint>

// Writes width x height RGB48 pixels (top row first) into the destination,
// which the caller has sized. Unhandled image types leave it untouched.
// Multithreaded runs on the engine's task pool (never from a band task).
void ConvertFiBitmapToRGB48(FIBITMAP* pBitmap, uint16_t* pDestination, bool bMultithreaded);

// Normalisation of floating-point images: the offset added to the gamma for
// a value range (0 where the curve is undefined).
float FloatNormalisationAdd(float fRange, float fGamma);
