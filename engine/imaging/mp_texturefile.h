#pragma once
// Texture files straight into new slot buffers: the raw RGB48 form and plain
// strip TIFFs are read without a decoder bitmap in between, so a texture
// costs one buffer of its final size. Buffers come from malloc/calloc and go
// to the slot registry, which frees them.
#include <cstdint>

struct MP_TextureBuffer
{
    void* data = nullptr;    // null when the memory is not there
    int32_t bytesPerPixel = 0;
};

// width x height RGB48 pixels from a raw file (path null: no file), as
// 6 bytes per pixel or, with to8Bit, reduced to the high byte of each sample
// (3 bytes per pixel). What the file does not hold stays zero; extra bytes
// are ignored. When the 8-bit buffer cannot be had, the 16-bit one is kept.
MP_TextureBuffer MP_ReadRawTexture(const char* path, int32_t width, int32_t height, bool to8Bit);

// A TIFF of exactly width x height RGB pixels, 8 or 16 bits per unsigned
// sample, in strips with a lossless compression, into a new buffer laid out
// as MP_ReadRawTexture's (8-bit samples widened as v << 8). False, with
// nothing allocated, for any other file, a strip that cannot be decoded or
// no memory: the caller then takes the general picture loader.
bool MP_ReadTiffTexture(const char* path, int32_t width, int32_t height, bool to8Bit, MP_TextureBuffer* out);
