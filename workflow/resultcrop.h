#pragma once
// The result writer's crop and caption: the pixel work between the finished
// picture and the file.
#include <cstdint>
#include <functional>
#include <memory>

namespace ResultWriter {

// The kept part of the picture: columns [x0, x1), rows [y0, y1), cw x ch.
struct SCropRect
{
    int m_iX0 = 0, m_iX1 = 0, m_iY0 = 0, m_iY1 = 0;
    int m_iWidth = 0, m_iHeight = 0;
};

// Paints the caption as a mask into a zeroed cw x ch RGB48 buffer: non-zero
// samples are text.
using PaintMask = std::function<void(uint16_t* pMask, int cw, int ch)>;

// The iWidth x iHeight RGB48 picture (rows top-down) cut to the rectangle.
// With a caption the text gets its shadows, with bTextBackground a darkened
// box behind it, and is blended into the picture. Null when the memory for
// the cut or the working copy is not there.
std::unique_ptr<uint16_t[]> CropWithCaption(const uint16_t* pImage, int iWidth, int iHeight, const SCropRect& rect,
                                            bool bText, bool bTextBackground, const PaintMask& paintMask);

}  // namespace ResultWriter
