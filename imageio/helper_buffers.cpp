#include "imageio/helper_buffers.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <iostream>

#include "imageio/helper.h"

namespace Helper {

const char* ClearPolicyName(uint32_t ePolicy)
{
    switch (ePolicy) {
    case eCP_NO_CLEAR: return "eCP_NO_CLEAR";
    case eCP_ON_CREATE: return "eCP_ON_CREATE";
    default: return "eCP_ON_FIRST_USE";
    }
}

template <typename T>
bool CGrowingBuffer<T>::tCreate(uint32_t uiSize, EClearPolicy ePolicy)
{
    if (m_pData && uiSize <= m_uiSize) return false;
    Destroy();
    m_pData = new T[uiSize];
    m_uiSize = uiSize;
    m_bCleared = false;
    m_eClearPolicy = ePolicy;
    if (ePolicy == eCP_ON_CREATE && uiSize > 0) {
        std::memset(m_pData, 0, size_t(uiSize) * sizeof(T));
        m_bCleared = true;
    }
    std::cout << "CGrowingBuffer::tCreate() -> Size: " << uint64_t(m_uiSize) * sizeof(T)
              << " - Clear policy: " << ClearPolicyName(m_eClearPolicy) << std::endl;
    return true;
}

template <typename T>
void CGrowingBuffer<T>::HandleClearPolicy()
{
    if (m_bCleared || m_eClearPolicy != eCP_ON_FIRST_USE) return;
    std::cout << "CGrowingBuffer::HandleClearPolicy() -> Not cleard yet -> Clearing..." << std::endl;
    if (m_pData && m_uiSize > 0) {
        std::memset(m_pData, 0, size_t(m_uiSize) * sizeof(T));
        m_bCleared = true;
    }
}

template <typename T>
T* CGrowingBuffer<T>::GetData()
{
    HandleClearPolicy();
    return (m_pData && m_uiSize > 0) ? m_pData : nullptr;
}

template <typename T>
void CGrowingBuffer<T>::Destroy()
{
    if (!m_pData && m_uiSize == 0) return;
    std::cout << "CGrowingBuffer::Destroy() -> Size: " << uint64_t(m_uiSize) * sizeof(T) << std::endl;
    m_eClearPolicy = eCP_ON_CREATE;
    m_bCleared = false;
    m_uiSize = 0;
    delete[] m_pData;
    m_pData = nullptr;
}

template <typename T, int N>
bool CImageBuffer<T, N>::Create(const QSize& size, EClearPolicy ePolicy)
{
    if (size.width() <= 0 || size.height() <= 0) throw CExceptionInvalidParameter();
    // The element count must fit the 32-bit size, or the buffer would be
    // allocated too small for the image.
    const uint64_t count = uint64_t(size.width()) * uint64_t(size.height()) * uint64_t(N);
    if (count > UINT32_MAX) throw CExceptionInvalidImageMetric();
    const bool r = this->tCreate(uint32_t(count), ePolicy);
    m_Size = size;
    return r;
}

template <typename T, int N>
void CImageBuffer<T, N>::Destroy()
{
    m_Size = QSize(0, 0);
    CGrowingBuffer<T>::Destroy();
}

bool CRGB48Buffer::SetCheckerboard()
{
    std::cout << "CRGB48Buffer::SetCheckerboard()" << std::endl;
    if (m_Size.isEmpty()) return false;
    QImage image(m_Size, QImage::Format_RGB32);
    if (!PaintCheckerboard(image, 24, QColor(0x585858), QColor(0xA8A8A8))) return false;
    if (!m_pData || m_uiSize < uint64_t(m_Size.width()) * m_Size.height() * 3) return false;
    ConvertARGB32ToRGB48(&m_Size, image.constBits(), m_pData);
    return true;
}

template class CGrowingBuffer<unsigned char>;
template class CGrowingBuffer<unsigned short>;
template class CGrowingBuffer<unsigned int>;
template class CImageBuffer<unsigned short, 3>;
template class CImageBuffer<unsigned short, 1>;
template class CImageBuffer<unsigned int, 1>;
template class CImageBuffer<unsigned char, 3>;


bool PaintCheckerboard(QImage& image, int n, const QColor& cBackground, const QColor& cSquare)
{
    if (image.isNull() || n < 1 || !cBackground.isValid() || !cSquare.isValid()) return false;
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(image.rect(), cBackground);
    const int w = image.width(), h = image.height();
    const float s = std::max(float(std::max(w, h)) / float(n), 16.0f);
    for (int i = 0; i < n; ++i)
        for (int j = (i % 2 == 0) ? 1 : 0; j < n; j += 2) {
            const float x = j * s, y = i * s;
            if (!(x < w) || !(y < h)) continue;
            p.fillRect(QRectF(x, y, s + (j == n - 1 ? 1.0f : 0.0f), s + (i == n - 1 ? 1.0f : 0.0f)), cSquare);
        }
    return true;
}

}  // namespace Helper
