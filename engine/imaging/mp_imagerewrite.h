#pragma once
// Valid files whose layout FreeImage's decoders refuse or misread: a BMP
// with a version 4 or 5 info header (or the 52- and 56-byte ones between)
// or an OS/2 2.x one, with bit fields it misreads (of more than 8 bits a
// channel read here), an RLE8 BMP whose last row ends with an end-of-line,
// an uncompressed PCX of one plane or four, a Sun raster with a
// colour map of all 2^depth colours or with rows of 32 bits of an odd
// width, a WebP or JP2 file with bytes behind its end, a grey JNG (or an
// MNG's) with the 2-byte form of its background colour, a PSD whose last
// image resource lacks the pad byte of its odd length, a DXT surface of a
// size not of whole blocks, a PCX of four bit planes and an odd width, a
// plain PBM without white space between its digits, an XPM whose colour
// table names an X11 colour with white space in it. The decoder reads such
// a file through a view of it in a form it takes. A picture the decoder
// reads wrongly is put right afterwards (a Sun raster of 1 bit without a
// colour map, an ILBM with a mask plane or of hold-and-modify, a Photo CD
// upside down or to be turned a quarter), an 8-bit RLE SGI whose rows do
// not give their width where its table puts them is refused, the note
// with which it leaves out the alpha of a grey JPEG 2000 is dropped, and
// the forms it refuses outright are read here (SGI of 16 bits, TGA of grey
// and alpha, PCX of a 4-bit plane). Every other file is left to the caller.
#include <FreeImage.h>

#include <string>

// True when `path` is such a file: `dib` is then what the decoder made of
// the view, or what was read here (nullptr if it failed, the cause among
// the decoder messages). False for every other file, `dib` left alone.
// Reads only the header of the files that need nothing.
bool MP_LoadRewritten(FREE_IMAGE_FORMAT fif, const char* path, int flags, FIBITMAP*& dib);

// An XPM colour string (the characters of its pixel, then its keys) as the
// decoder gets it: its colour name without white space where that is an X11
// name FreeImage knows, else as it stands.
std::string MP_XpmColourAsRead(const std::string& colour, int cpp);
