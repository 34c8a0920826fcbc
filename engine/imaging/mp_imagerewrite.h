#pragma once
// Valid files whose layout FreeImage's decoders refuse: a BMP with a version
// 4 or 5 info header (or the 52- and 56-byte ones between), an RLE8 BMP
// whose last row ends with an end-of-line, a Sun raster with a colour map of
// all 2^depth colours, a WebP or JP2 file with bytes behind its end, a grey
// JNG (or an MNG's) with the 2-byte form of its background colour, a PSD
// whose last image resource lacks the pad byte of its odd length. The
// decoder reads such a file through a view of it in a form it takes; every
// other file is left to the caller.
#include <FreeImage.h>

// True when `path` is such a file: `dib` is then what the decoder made of
// the view (nullptr if it failed). False for every other file, `dib` left
// alone. Reads only the header of the files that need nothing.
bool MP_LoadRewritten(FREE_IMAGE_FORMAT fif, const char* path, int flags, FIBITMAP*& dib);
