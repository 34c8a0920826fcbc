#include <cstdlib>
#include <cstring>
#include <utility>

#include "document/exposure.h"
#include "engine/imaging/mp_resize.h"
#include "engine/imaging/mp_whitevalue.h"
#include "engine/kernels/mp_hdr_weightmaps.h"
#include "engine/mp_values.h"

namespace {

enum class EGeometry { Mirror, Flip, Left, Right };

// One plane of w x h elements of `size` bytes, transformed through `temp`.
void TransformPlane(void* plane, int w, int h, size_t size, EGeometry op, unsigned char* temp)
{
    if (!plane || w <= 0 || h <= 0) return;
    auto* dst = static_cast<unsigned char*>(plane);
    const size_t row = size_t(w) * size;
    std::memcpy(temp, dst, row * size_t(h));
    switch (op) {
    case EGeometry::Flip:
        for (int y = 0; y < h; ++y) std::memcpy(dst + size_t(h - 1 - y) * row, temp + size_t(y) * row, row);
        return;
    case EGeometry::Mirror:
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                std::memcpy(dst + size_t(y) * row + size_t(w - 1 - x) * size, temp + size_t(y) * row + size_t(x) * size,
                            size);
        return;
    case EGeometry::Left:  // new plane h wide: (x, y) -> (y, w-1-x)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                std::memcpy(dst + (size_t(w - 1 - x) * size_t(h) + size_t(y)) * size,
                            temp + size_t(y) * row + size_t(x) * size, size);
        return;
    case EGeometry::Right:  // (x, y) -> (h-1-y, x)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                std::memcpy(dst + (size_t(x) * size_t(h) + size_t(h - 1 - y)) * size,
                            temp + size_t(y) * row + size_t(x) * size, size);
        return;
    }
}

bool Transform(CExposure& e, EGeometry op)
{
    if (e.m_iWidth <= 0 || e.m_iHeight <= 0) return true;
    auto* temp = static_cast<unsigned char*>(std::malloc(size_t(e.m_iWidth) * size_t(e.m_iHeight) * 6));
    if (!temp) return false;
    TransformPlane(e.m_pBuffer, e.m_iWidth, e.m_iHeight, 6, op, temp);
    TransformPlane(e.m_pMWMap, e.m_iWidth, e.m_iHeight, 2, op, temp);
    TransformPlane(e.m_pPreviewBuffer, e.m_iPreviewWidth, e.m_iPreviewHeight, 6, op, temp);
    TransformPlane(e.m_pMWMapPreview, e.m_iPreviewWidth, e.m_iPreviewHeight, 2, op, temp);
    std::free(temp);
    if (op == EGeometry::Left || op == EGeometry::Right) {
        std::swap(e.m_iWidth, e.m_iHeight);
        std::swap(e.m_iPreviewWidth, e.m_iPreviewHeight);
    }
    return true;
}

}  // namespace

bool CExposure::Mirror() { return Transform(*this, EGeometry::Mirror); }
bool CExposure::Flip() { return Transform(*this, EGeometry::Flip); }
bool CExposure::RotateLeft() { return Transform(*this, EGeometry::Left); }
bool CExposure::RotateRight() { return Transform(*this, EGeometry::Right); }

SCropBuffers::~SCropBuffers()
{
    std::free(m_pPreview);
    std::free(m_pWeightMapPreview);
    std::free(m_pMWMapPreview);
}

namespace {

int64_t CroppedPreviewPixels(int w, int h, int* pPreviewWidth, int* pPreviewHeight)
{
    float fpw = 0.0f, fph = 0.0f;
    MP_UI_CalcPreviewSize(float(w), float(h), MP_UI_GetPreviewMegapixels(), &fpw, &fph, nullptr);
    *pPreviewWidth = int(fpw);
    *pPreviewHeight = int(fph);
    return int64_t(*pPreviewWidth) * *pPreviewHeight;
}

}  // namespace

bool CExposure::Crop(int iLeft, int iTop, int iRight, int iBottom, bool bRebuildPreview)
{
    SCropBuffers buffers;
    return PrepareCrop(iLeft, iTop, iRight, iBottom, buffers) &&
           CropPrepared(iLeft, iTop, iRight, iBottom, bRebuildPreview, buffers);
}

bool CExposure::PrepareCrop(int iLeft, int iTop, int iRight, int iBottom, SCropBuffers& buffers) const
{
    if (iLeft < 0 || iTop < 0 || iLeft >= iRight || iTop >= iBottom || iRight > m_iWidth || iBottom > m_iHeight)
        return false;
    int pw = 0, ph = 0;
    const int64_t newPreview = CroppedPreviewPixels(iRight - iLeft, iBottom - iTop, &pw, &ph);
    if (newPreview > int64_t(m_iPreviewWidth) * m_iPreviewHeight) {
        auto* pix = static_cast<uint16_t*>(std::malloc(size_t(newPreview) * 6));
        auto* wm = static_cast<uint16_t*>(std::malloc(size_t(newPreview) * 2));
        auto* mw = static_cast<int16_t*>(std::malloc(size_t(newPreview) * 2));
        if (!pix || !wm || !mw) {
            std::free(pix);
            std::free(wm);
            std::free(mw);
            return false;
        }
        buffers.m_pPreview = pix;
        buffers.m_pWeightMapPreview = wm;
        buffers.m_pMWMapPreview = mw;
    }
    buffers.m_bPrepared = true;
    return true;
}

bool CExposure::CropPrepared(int iLeft, int iTop, int iRight, int iBottom, bool bRebuildPreview,
                             SCropBuffers& buffers)
{
    if (!buffers.m_bPrepared) return false;
    const int W = iRight - iLeft;
    const int H = iBottom - iTop;
    int pw = 0, ph = 0;
    const int64_t newPreview = CroppedPreviewPixels(W, H, &pw, &ph);
    if (buffers.m_pPreview) {
        std::free(m_pPreviewBuffer);
        std::free(m_pWeightMapPreview);
        std::free(m_pMWMapPreview);
        m_pPreviewBuffer = std::exchange(buffers.m_pPreview, nullptr);
        m_pWeightMapPreview = std::exchange(buffers.m_pWeightMapPreview, nullptr);
        m_pMWMapPreview = std::exchange(buffers.m_pMWMapPreview, nullptr);
    }

    // Each result row lies at or before its source: a forward move is safe.
    if (m_pBuffer)
        for (int r = 0; r < H; ++r)
            std::memmove(m_pBuffer + size_t(r) * W * 3, m_pBuffer + (size_t(iTop + r) * m_iWidth + iLeft) * 3,
                         size_t(W) * 6);
    if (m_pMWMap)
        for (int r = 0; r < H; ++r)
            std::memmove(m_pMWMap + size_t(r) * W, m_pMWMap + size_t(iTop + r) * m_iWidth + iLeft, size_t(W) * 2);
    m_iWidth = W;
    m_iHeight = H;
    m_iPreviewWidth = pw;
    m_iPreviewHeight = ph;
    if (m_pMWMapPreview) std::memset(m_pMWMapPreview, 0, size_t(newPreview) * 2);

    if (bRebuildPreview) {
        if (m_pBuffer && m_pPreviewBuffer)
            MP_ResizeRGB48Simple(float(pw), float(ph), float(pw), float(W), float(H), 0.0f, 0.0f, float(W), float(H),
                                 m_pBuffer, m_pPreviewBuffer);
        if (m_pMWMap && m_pMWMapPreview)
            MP_ResizeMap16(float(pw), float(ph), float(pw), float(W), float(H), 0.0f, 0.0f, float(W), float(H), m_pMWMap,
                           m_pMWMapPreview);
    }
    buffers.m_bPrepared = false;
    return true;
}
