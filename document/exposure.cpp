#include "document/exposure.h"

#include <QCoreApplication>

#include <cstdlib>
#include <cstring>

#include "document/docprogress.h"
#include "document/docservices.h"

int32_t IExposure::s_iInstanceCount = 0;
uint8_t* IExposure::s_pDisplayBuffer = nullptr;
int64_t IExposure::s_iDisplayBufferBytes = 0;
QMutex IExposure::s_DisplayMutex;
uint8_t IExposure::s_ucBorderRed = 0;
uint8_t IExposure::s_ucBorderGreen = 0;
uint8_t IExposure::s_ucBorderBlue = 0;

namespace {

int64_t Pixels(int32_t w, int32_t h) { return w > 0 && h > 0 ? int64_t(w) * int64_t(h) : 0; }

// malloc of a byte count in 64 bits; an empty size still gives a buffer.
template <typename T>
T* Alloc(int64_t bytes)
{
    return static_cast<T*>(std::malloc(static_cast<size_t>(bytes > 0 ? bytes : 1)));
}

void ReportOutOfMemory()
{
    Doc::SendProgressText(ePS_GENERAL,
                     QCoreApplication::translate("IExposure", "Es steht nicht genügend Arbeitsspeicher zur Verfügung."),
                     2);
}

template <typename T>
void FreeAndNull(T*& p)
{
    std::free(p);
    p = nullptr;
}

}  // namespace

void SendExposureText(unsigned uiStep, const QString& strFileName, const char* szKey, unsigned uiType)
{
    Doc::SendProgressText(uiStep, strFileName + ": " + QCoreApplication::translate("IExposure", szKey), uiType);
}

// ---------------------------------------------------------------- IExposure

IExposure::IExposure() { ++s_iInstanceCount; }

IExposure::~IExposure()
{
    FreeAndNull(m_pBuffer);
    FreeAndNull(m_pPreviewBuffer);
    if (--s_iInstanceCount == 0) {
        QMutexLocker lock(&s_DisplayMutex);
        FreeAndNull(s_pDisplayBuffer);
        s_iDisplayBufferBytes = 0;
    }
}

bool IExposure::EnsureDisplayBuffer(int64_t iBytes)
{
    if (s_pDisplayBuffer && s_iDisplayBufferBytes >= iBytes) return true;
    uint8_t* grown = Alloc<uint8_t>(iBytes);
    if (!grown) return false;
    std::free(s_pDisplayBuffer);
    s_pDisplayBuffer = grown;
    s_iDisplayBufferBytes = iBytes > 0 ? iBytes : 1;
    return true;
}

bool IExposure::AllocateBuffers()
{
    // Buffers of an earlier allocation would be lost otherwise.
    FreeAndNull(m_pBuffer);
    FreeAndNull(m_pPreviewBuffer);
    m_pBuffer = Alloc<uint16_t>(Pixels(m_iWidth, m_iHeight) * 6);
    if (!m_pBuffer) {
        ReportOutOfMemory();
        return false;
    }
    m_pPreviewBuffer = Alloc<uint16_t>(Pixels(m_iPreviewWidth, m_iPreviewHeight) * 6);
    if (!m_pPreviewBuffer) {
        ReportOutOfMemory();
        return false;
    }
    {
        // The buffer grows to the largest exposure: every renderer may write an
        // image-sized pixmap into it.
        QMutexLocker lock(&s_DisplayMutex);
        if (!EnsureDisplayBuffer(Pixels(m_iWidth, m_iHeight) * 4)) {
            lock.unlock();
            ReportOutOfMemory();
            return false;
        }
    }
    ClearMaps();
    return true;
}

void IExposure::FreeFullBufferInPreviewMode()
{
    if (Doc::PreviewSizeMode()) FreeAndNull(m_pBuffer);
}

int IExposure::CurrentWidth() const { return Doc::PreviewSizeMode() ? m_iPreviewWidth : m_iWidth; }
int IExposure::CurrentHeight() const { return Doc::PreviewSizeMode() ? m_iPreviewHeight : m_iHeight; }
uint16_t* IExposure::CurrentBuffer() const { return Doc::PreviewSizeMode() ? m_pPreviewBuffer : m_pBuffer; }

// ---------------------------------------------------------------- CExposure

CExposure::CExposure() = default;

CExposure::~CExposure()
{
    FreeAndNull(m_pWeightMap);
    FreeAndNull(m_pMWMap);
    FreeAndNull(m_pWeightMapPreview);
    FreeAndNull(m_pMWMapPreview);
}

bool CExposure::AllocateBuffers()
{
    const int64_t full = Pixels(m_iWidth, m_iHeight) * 2;
    const int64_t preview = Pixels(m_iPreviewWidth, m_iPreviewHeight) * 2;
    FreeAndNull(m_pWeightMap);
    FreeAndNull(m_pWeightMapPreview);
    m_pWeightMap = Alloc<uint16_t>(full);
    // A painted correction map survives re-processing.
    if (m_pWeightMap && !m_pMWMap) m_pMWMap = Alloc<int16_t>(full);
    if (m_pWeightMap && m_pMWMap) m_pWeightMapPreview = Alloc<uint16_t>(preview);
    if (m_pWeightMapPreview && !m_pMWMapPreview) m_pMWMapPreview = Alloc<int16_t>(preview);
    if (!m_pWeightMap || !m_pMWMap || !m_pWeightMapPreview || !m_pMWMapPreview) {
        ReportOutOfMemory();
        return false;
    }
    return IExposure::AllocateBuffers();
}

void CExposure::ClearMaps()
{
    if (m_bMWMapsCleared) return;
    if (m_pMWMap) std::memset(m_pMWMap, 0, static_cast<size_t>(Pixels(m_iWidth, m_iHeight) * 2));
    if (m_pMWMapPreview)
        std::memset(m_pMWMapPreview, 0, static_cast<size_t>(Pixels(m_iPreviewWidth, m_iPreviewHeight) * 2));
    m_bMWMapsCleared = true;
}

void CExposure::FreePixelBuffers()
{
    FreeAndNull(m_pBuffer);
    FreeAndNull(m_pPreviewBuffer);
    FreeAndNull(m_pWeightMap);
    FreeAndNull(m_pWeightMapPreview);
}

// ---------------------------------------------------------------- CExposureBatch

bool CExposureBatch::AllocateBuffers()
{
    const bool preview = Doc::PreviewSizeMode();
    const int64_t bytes =
        preview ? Pixels(m_iPreviewWidth, m_iPreviewHeight) * 2 : Pixels(m_iWidth, m_iHeight) * 2;
    uint16_t*& weight = preview ? m_pWeightMapPreview : m_pWeightMap;
    int16_t*& correction = preview ? m_pMWMapPreview : m_pMWMap;
    if (!weight) weight = Alloc<uint16_t>(bytes);
    if (weight && !correction) correction = Alloc<int16_t>(bytes);
    if (!weight || !correction) {
        ReportOutOfMemory();
        return false;
    }
    return IExposure::AllocateBuffers();
}

void CExposureBatch::ClearMaps()
{
    const bool preview = Doc::PreviewSizeMode();
    const size_t bytes = static_cast<size_t>(
        preview ? Pixels(m_iPreviewWidth, m_iPreviewHeight) * 2 : Pixels(m_iWidth, m_iHeight) * 2);
    uint16_t* weight = preview ? m_pWeightMapPreview : m_pWeightMap;
    int16_t* correction = preview ? m_pMWMapPreview : m_pMWMap;
    if (weight) std::memset(weight, 0, bytes);
    if (correction) std::memset(correction, 0, bytes);
}

// ---------------------------------------------------------------- utilities

QString ExtractFileName(const QString& strPath)
{
    const QString back = strPath.section('\\', -1);
    const QString slash = strPath.section('/', -1);
    return back.length() < slash.length() ? back : slash;
}

void FitThumbnailSize(void*, int iWidth, int iHeight, int* pOutWidth, int* pOutHeight)
{
    float w = static_cast<float>(iWidth);
    float h = static_cast<float>(iHeight);
    int steps = 0;
    while (w > 160.0f && h > 120.0f && steps < 1000000) {
        w = w * 0.999f;
        h = h * 0.999f;
        ++steps;
    }
    if (steps > 0) {
        w = w / 0.999f;
        h = h / 0.999f;
    }
    if (pOutWidth) *pOutWidth = static_cast<int>(w);
    if (pOutHeight) *pOutHeight = static_cast<int>(h);
}

bool CompareNamesNoCaseDescending(const QString& a, const QString& b) { return b.toLower() < a.toLower(); }

bool FitSizeKeepAspect(int& iWidth, int& iHeight, int iImageWidth, int iImageHeight)
{
    const bool requested = iWidth > 0 || iHeight > 0;
    if (iWidth > 0 && iWidth <= iImageWidth && iHeight > 0 && iHeight <= iImageHeight) {
        const float boxAspect = static_cast<float>(iWidth) / static_cast<float>(iHeight);
        const float imageAspect = static_cast<float>(iImageWidth) / static_cast<float>(iImageHeight);
        if (boxAspect >= imageAspect)
            iWidth = static_cast<int>(iImageWidth * (static_cast<float>(iHeight) / iImageHeight));
        else
            iHeight = static_cast<int>(iImageHeight * (static_cast<float>(iWidth) / iImageWidth));
    } else {
        iWidth = iImageWidth;
        iHeight = iImageHeight;
    }
    return requested;
}
