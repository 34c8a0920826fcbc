#pragma once
// The lossy pixel transform applied to an exposure's pixels before they are
// compressed into a map file (smooth areas become runs of values near
// 32767) and undone after reading. The mode is four bits:
//   2  row deltas per channel (drops the low bit of all but the row's first sample)
//   1  six byte planes (lossless)
//   4  three u16 planes, each with the 8x8 cosine transform of its whole blocks
//   8  as 4, then each plane in zig-zag coefficient order
// Compression runs the steps in the order 2, 1, 4, 8, decompression in the
// reverse order. Every step starts from the interleaved layout.
#include <cstdint>

// The forward 8x8 transform of every whole block of a plane from source to
// destination (a block of constant v stores 32767 + v / 64 at position 0);
// other destination samples stay.
void MP_DCTCompressRGB48Worker(const uint16_t* pSource, uint16_t* pDestination, int iWidth, int iHeight);
// The inverse transform of every whole block.
void MP_DCTDecompressRGB48Worker(const uint16_t* pSource, uint16_t* pDestination, int iWidth, int iHeight);

// Both transform the interleaved RGB48 buffer in place. pScratch: null, or a
// buffer of width x height x 6 bytes that the caller holds. False, with the
// pixels untouched, when no scratch buffer could be had or the arguments
// are unusable.
bool MP_DCTCompressRGB48(uint16_t* pBuffer, int iWidth, int iHeight, int iMode, uint16_t* pScratch = nullptr);
bool MP_DCTDecompressRGB48(uint16_t* pBuffer, int iWidth, int iHeight, int iMode, uint16_t* pScratch = nullptr);

// Natural index (row x 8 + column) of zig-zag position k.
extern const uint8_t g_aZigZagOrder[64];
