#pragma once
// A picture written in every format the loader reads: FreeImage's own
// writers where it has one, the others laid out byte by byte here. The
// loader tests cut these files short and check how they stand.
#include <FreeImage.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace formatfiles {

using Bytes = std::vector<char>;

struct SFile
{
    std::string name;  // with the ending the loader would see
    FREE_IMAGE_FORMAT fif = FIF_UNKNOWN;
    Bytes bytes;
    // Where the picture's data starts (header, palette and tables before it).
    size_t header = 0;
    // Bytes behind the end leave the picture as it is (false where the
    // decoder looks for something at the very end of the file).
    bool trailing = true;
};

// Every format FreeImage reads (and some variants of the ones whose layout
// differs by depth or compression), written from `rgb`, a 24-bit picture of
// at most 256 x 256 pixels; but JPEG-XR, whose codec in this FreeImage
// neither writes nor reads a file. `dir` holds the writers' temporary files.
std::vector<SFile> AllFormats(FIBITMAP* rgb, const std::string& dir);

// The formats FreeImage can read.
std::vector<FREE_IMAGE_FORMAT> ReadableFormats();

// Big-endian values written into `b` at `at`, a whole file read, and one
// written (its path back).
void PutBE16(Bytes& b, size_t at, uint32_t v);
void PutBE32(Bytes& b, size_t at, uint32_t v);
Bytes ReadAll(const std::string& path);
std::string WriteFile(const std::string& path, const Bytes& bytes);

// Brightness 0..1 of the pixel at column x of row y counted from the top,
// for any bitmap type the loader gives (palette, grey, 16-bit, float).
double Brightness(FIBITMAP* dib, unsigned x, unsigned y);

// Peak resident memory of this process since the last reset, in bytes (0
// when the system does not tell).
void ResetPeakMemory();
uint64_t PeakMemory();

}  // namespace formatfiles
