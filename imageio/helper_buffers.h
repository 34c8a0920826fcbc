#pragma once
// Grow-only pixel buffers: a buffer reallocates only when asked for more than
// it holds, so repeated work on equal or smaller images allocates once.
#include <QSize>
#include <cstdint>

#include "imageio/helper_exceptions.h"

namespace Helper {

enum EClearPolicy : uint32_t {
    eCP_NO_CLEAR = 0,      // new memory is left as allocated
    eCP_ON_CREATE = 1,     // zeroed right after allocation
    eCP_ON_FIRST_USE = 2,  // zeroed by the first GetData
};

// Name of a policy as the log prints it.
const char* ClearPolicyName(uint32_t ePolicy);

class CGrowingBufferBase
{
public:
    CGrowingBufferBase() = default;
    // Virtual: buffers are deleted through base pointers.
    virtual ~CGrowingBufferBase() = default;

protected:
    uint32_t m_uiReserved = 0;
};

template <typename T>
class CGrowingBuffer : public CGrowingBufferBase
{
public:
    CGrowingBuffer() = default;
    ~CGrowingBuffer() override { CGrowingBuffer<T>::Destroy(); }
    CGrowingBuffer(const CGrowingBuffer&) = delete;
    CGrowingBuffer& operator=(const CGrowingBuffer&) = delete;

    // Makes sure at least uiSize elements are allocated. True when it
    // allocated anew, false when the existing allocation was kept.
    bool tCreate(uint32_t uiSize, EClearPolicy ePolicy);
    // Applies the clear policy; null when empty.
    T* GetData();
    // Zeroes a not yet cleared allocation under eCP_ON_FIRST_USE.
    void HandleClearPolicy();
    virtual void Destroy();

    EClearPolicy m_eClearPolicy = eCP_ON_CREATE;
    bool m_bCleared = false;
    uint32_t m_uiSize = 0;
    T* m_pData = nullptr;
};

extern template class CGrowingBuffer<unsigned char>;
extern template class CGrowingBuffer<unsigned short>;
extern template class CGrowingBuffer<unsigned int>;

template <typename T, int N>
class CImageBuffer : public CGrowingBuffer<T>
{
public:
    // Sizes the buffer for an image of `size` (rows packed, N samples per
    // pixel). Throws CExceptionInvalidParameter for a side <= 0 and
    // CExceptionInvalidImageMetric when the element count exceeds 32 bits;
    // the buffer is unchanged then.
    bool Create(const QSize& size, EClearPolicy ePolicy);
    void Destroy() override;

    QSize m_Size{0, 0};
};

extern template class CImageBuffer<unsigned short, 3>;
extern template class CImageBuffer<unsigned short, 1>;
extern template class CImageBuffer<unsigned int, 1>;
extern template class CImageBuffer<unsigned char, 3>;

class CRGB48Buffer : public CImageBuffer<unsigned short, 3>
{
public:
    ~CRGB48Buffer() override = default;
    // Fills the current image with a grey checkerboard; false for 0 x 0.
    bool SetCheckerboard();
};

class CARGB32Buffer : public CImageBuffer<unsigned int, 1>
{
public:
    ~CARGB32Buffer() override = default;
};

class CRGB24Buffer : public CImageBuffer<unsigned char, 3>
{
public:
    ~CRGB24Buffer() override = default;
};

using CGrey16Buffer = CImageBuffer<unsigned short, 1>;

}  // namespace Helper
