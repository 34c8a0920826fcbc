#pragma once
// The length check MP_FI_Load runs before FreeImage sees a file (for the
// imaging files only; MP_ImageHoldsDeclaredPicture is its public face).
#include <FreeImage.h>

#include <cstddef>
#include <cstdint>
#include <string>

struct MP_ImageLength
{
    enum EResult : int32_t {
        eFits,       // the file holds what its header declares
        eHeaderCut,  // it ends inside the header: not even a header-only read may see it
        eShort,      // it ends before its picture
        eWrong,      // its data is wrong in a way its decoder would not survive
    };
    EResult result = eFits;
    std::string why;
    // A whole RLE TGA whose data is smaller than one pixel a row: FreeImage's
    // read cache would be smaller than a pixel and read past its end. The
    // load then sees this many bytes more behind the picture data.
    uint64_t padding = 0;
    // The picture the header declares (0 where unknown), for the memory
    // check of formats FreeImage decodes whole even for their header.
    uint32_t width = 0, height = 0, bpp = 0;
    // What the decoder allocates beside the bitmap before it gives the
    // picture, also for a header-only read (0: nothing of the picture's
    // size): the coefficients of a progressive JPEG or one of several scans.
    // The picture the header declares is then set too.
    uint64_t decoderBytes = 0;
};

// A component of a JPEG frame: its horizontal and vertical sampling factors.
struct MP_JpegSampling
{
    uint32_t h = 1, v = 1;
};

// The coefficients libjpeg keeps of a whole width x height picture while it
// decodes a progressive JPEG or one of several scans: 64 of 2 bytes a block,
// each component's blocks at its sampling, rounded up to whole MCUs. 0 where
// libjpeg refuses the frame before it allocates them (a side beyond 65500,
// a sampling factor outside 1 to 4, more than 10 components).
uint64_t MP_JpegCoefficientBytes(uint64_t width, uint64_t height, const MP_JpegSampling* components, size_t count);

// `headerOnly`: only whether the header is whole and sound (for header-only
// loads).
MP_ImageLength MP_CheckImageLength(FREE_IMAGE_FORMAT fif, const char* path, int flags, bool headerOnly = false);
