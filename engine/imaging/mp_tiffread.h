#pragma once
// TIFF forms FreeImage 3.18 reads wrongly or not at all, read through
// libtiff instead. The tags of the first directory decide the road before
// FreeImage sees a pixel:
// - FreeImage: the forms it reads right (grey of 1, 4, 8 and 16 bits,
//   palettes of 1, 4 and 8, RGB(A) of 8 and 16 bits in strips or contiguous
//   tiles, CMYK in strips, YCbCr, float grey and RGB(A), LogLuv).
// - FreeImage, then the colours divided by the alpha: RGBA with associated
//   (premultiplied) alpha, whose samples it reads as they are.
// - Samples: libtiff decodes the strips or tiles (every plane), the loader
//   places the samples on 16 bits or as floats: signed integers (their
//   range onto the unsigned one), 32-bit unsigned integers, grey and RGB of
//   2 to 15 bits, 64-bit and 16-bit float grey, CIE L*a*b* (to sRGB, D65
//   white), separate planes in tiles, a 16-bit alpha beside grey.
// - RGBA: libtiff's RGBA reader (8 bits a sample) for the rest it takes:
//   tiled CMYK, old-style JPEG, palettes of 2 bits.
// - Refused with the cause, for the forms none of them reads.
// A file whose thumbnail directory libtiff reads with a complaint does not
// go to FreeImage, which would report that complaint as damage.
#include <FreeImage.h>

#include <cstdint>
#include <string>

// True when the TIFF at `path` does not take FreeImage's own road: `dib` is
// then its picture (flags as for FreeImage_Load; FIF_LOAD_NOPIXELS gives
// the header), or nullptr with the cause among the decoder messages. False
// for every other file, `dib` left alone.
bool MP_LoadTiffElsewhere(const char* path, int flags, FIBITMAP*& dib);

// The orientation the loaded first picture of the TIFF still needs (1 to
// 8, as in its tag): FreeImage's RGBA reads have undone the flips already,
// every other road gives the rows as stored. 1 for a file libtiff cannot
// open.
int MP_TiffOrientationLeft(const char* path);

// Whether the file with a TIFF signature holds a plain picture rather than
// a camera's raw data: no DNG version, no colour filter array, no linear
// raw data, no compression libtiff does not know, in its first directory
// and the directories below it. The camera raw decoder takes many plain
// TIFFs with a maker's name (16-bit grey from a thermal camera or a
// scanner) for raw data.
bool MP_TiffHoldsPlainPicture(const char* path);
