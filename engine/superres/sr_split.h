#pragma once
// Split-screen overlays that show parts of the zoom's input picture (srcImage,
// srcWidth x srcHeight) inside the finished SRimage (SRwidth x SRheight) for
// comparison. Mask bits: 1 input left | result right, 2 the middle half of
// input and result side by side, 4 the input at its own size in the
// bottom-left corner, 8 bilinear instead of nearest sampling of the input,
// 16 a divider of overlay 1 that swings with the video time. Divider pixels
// are lightened to (c >> 1) + 32767. Nothing is written outside SRimage.
#include <cstdint>

void MP_SR_MT_SplitScreenAB(int32_t mask);
void MP_SR_MT_SplitScreenAA(int32_t mask);
void MP_SR_MT_SplitScreenInset(int32_t mask);
