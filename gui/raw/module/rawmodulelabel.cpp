#include "gui/raw/module/rawmodulelabel.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/imaging/mp_convert.h"
#include "engine/imaging/mp_resize.h"
#include "engine/mp_log.h"
#include "engine/mp_values.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/threadsafepixmap.h"

namespace {

Helper::CGrowingBuffer<unsigned int>& DisplayBuffer()
{
    static Helper::CGrowingBuffer<unsigned int> buffer;
    return buffer;
}

// Makes the buffer hold w x h x channels elements; null when the size does
// not fit the buffer's 32-bit count or the memory is not there.
template <typename T>
T* GrowBuffer(Helper::CGrowingBuffer<T>& buffer, int iWidth, int iHeight, int iChannels)
{
    const uint64_t count = uint64_t(iWidth) * uint64_t(iHeight) * uint64_t(iChannels);
    if (iWidth < 1 || iHeight < 1 || count > std::numeric_limits<uint32_t>::max()) return nullptr;
    try {
        buffer.tCreate(uint32_t(count), Helper::eCP_ON_CREATE);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return buffer.GetData();
}

}  // namespace

CRawModuleLabel::CRawModuleLabel(QWidget* pParent, bool bSmall) : GUI::CBaseLabel(pParent), m_bSmall(bSmall)
{
    m_pDelayTimer = new QTimer(this);
    m_pDelayTimer->setSingleShot(true);
    m_pDelayTimer->setInterval(500);
    m_pTickTimer = new QTimer(this);
    m_pTickTimer->setSingleShot(true);
    m_pTickTimer->setInterval(100);
    connect(m_pTickTimer, &QTimer::timeout, this, &CRawModuleLabel::OnProgressTimeout);
}

CRawModuleLabel::~CRawModuleLabel()
{
    // A label going away mid-calculation waits for the worker, which writes
    // into a buffer the label's class owns, and gives the lock back.
    if (m_pCalcThread) {
        m_pCalcThread->wait();
        if (g_RawModuleCalcThread == m_pCalcThread) g_RawModuleCalcThread = nullptr;
        delete m_pCalcThread;
        m_pCalcThread = nullptr;
        if (g_pRawModuleInputLock) g_pRawModuleInputLock->UnlockInput();
    }
}

void CRawModuleLabel::StartCalculation(CRawModuleLabel* pLabel, int iExposure, const SRawModuleData& values)
{
    if (!pLabel || g_RawModuleCalcThread) return;
    CExposureSeries* pSeries = g_pCurrentExposureSeries;
    if (!pSeries || iExposure < 0 || iExposure >= pSeries->m_vecExposures.size()) return;
    CExposure* pExposure = pSeries->m_vecExposures[iExposure];
    if (!pExposure) return;

    SRawModuleCalcJob job;
    job.pSeries = pSeries;
    Helper::CGrowingBuffer<unsigned short>& buffer = pLabel->GetCalcBuffer();
    if (pLabel->m_bSmall) {
        int w = 0, h = 0;
        FitThumbnailSize(nullptr, pExposure->m_iPreviewWidth, pExposure->m_iPreviewHeight, &w, &h);
        unsigned short* pData = GrowBuffer(buffer, w, h, 3);
        if (!pData) {
            MP_Log("CRawModuleLabel::StartCalculation() -> No calculation buffer for %i x %i", w, h);
            pLabel->m_bBusy = false;
            pLabel->m_iExposureIndex = iExposure;
            return;
        }
        // The buffer is shared by every thumbnail: without a preview it
        // would still hold the last one calculated.
        if (!pExposure->m_pPreviewBuffer) std::memset(pData, 0, size_t(w) * size_t(h) * 3 * sizeof(unsigned short));
        if (pExposure->m_pPreviewBuffer)
            MP_ResizeRGB48(float(w), float(h), float(w), float(pExposure->m_iPreviewWidth),
                           float(pExposure->m_iPreviewHeight), 0.0f, 0.0f, float(pExposure->m_iPreviewWidth),
                           float(pExposure->m_iPreviewHeight), pExposure->m_pPreviewBuffer, pData);
        job.source = job.result = SRawModuleImageRef{pData, w, h};
    } else {
        const int w = pExposure->m_iWidth, h = pExposure->m_iHeight;
        unsigned short* pData = GrowBuffer(buffer, w, h, 3);
        if (!pData) {
            MP_Log("CRawModuleLabel::StartCalculation() -> No calculation buffer for %i x %i", w, h);
            pLabel->m_bBusy = false;
            pLabel->m_iExposureIndex = iExposure;
            return;
        }
        // An exposure without pixels is not calculated: show it black, not
        // what the shared buffer held from the last calculation.
        if (!pExposure->m_pBuffer) std::memset(pData, 0, size_t(w) * size_t(h) * 3 * sizeof(unsigned short));
        job.source = SRawModuleImageRef{pExposure->m_pBuffer, w, h};
        job.result = SRawModuleImageRef{pData, w, h};
    }
    pLabel->m_Source = job.source;
    pLabel->m_Result = job.result;
    job.values = values;
    StartCalcThread(pLabel, job);
    pLabel->m_iExposureIndex = iExposure;
}

void CRawModuleLabel::StartCalcThread(CRawModuleLabel* pLabel, const SRawModuleCalcJob& job)
{
    if (!pLabel || g_RawModuleCalcThread) return;
    if (!g_pRawModuleInputLock || !g_pRawModuleInputLock->LockInput(nullptr)) return;
    pLabel->m_bCalculating = true;
    MP_UI_ResetProgress();
    auto* pThread = new CRawModuleCalcThread(pLabel, job);
    pLabel->m_pCalcThread = pThread;
    g_RawModuleCalcThread = pThread;
    connect(pThread, &QThread::finished, pLabel, &CRawModuleLabel::OnCalcFinished);
    pThread->start(QThread::InheritPriority);
}

void CRawModuleLabel::SetImage(const SRawModuleImageRef& image)
{
    if (image.IsEmpty()) return;
    unsigned int* pDisplay = GrowBuffer(DisplayBuffer(), image.iWidth, image.iHeight, 1);
    if (!pDisplay) {
        MP_Log("CRawModuleLabel::SetImage() -> No display buffer for %i x %i", image.iWidth, image.iHeight);
        return;
    }
    MP_ConvertRGB48ToARGB32(image.iWidth, image.iHeight, image.pPixels, pDisplay);
    const QImage wrapped(reinterpret_cast<const uchar*>(pDisplay), image.iWidth, image.iHeight,
                         qsizetype(image.iWidth) * 4, QImage::Format_ARGB32);
    CThreadSafePixmap pixmap(&wrapped);
    setPixmap(pixmap.m_Pixmap);
    OnImageSet(image);
}

void CRawModuleLabel::RequestRecalculation()
{
    m_bBusy = true;
    m_bSpinnerShown = false;
    m_iHighlightedDot = 0;
    m_pDelayTimer->start();
    m_pTickTimer->start();
}

void CRawModuleLabel::OnProgressTimeout()
{
    if (!m_bBusy) return;
    if (!m_pDelayTimer->isActive()) {
        m_bSpinnerShown = true;
        m_iHighlightedDot = Helper::WrapToRange(m_iHighlightedDot - 1, 0, 15);
    }
    m_pTickTimer->start();
    repaint();
}

void CRawModuleLabel::OnCalcFinished()
{
    // finished() arrives before the worker has fully ended; wait for it.
    if (m_pCalcThread) {
        m_pCalcThread->wait();
        if (g_RawModuleCalcThread == m_pCalcThread) g_RawModuleCalcThread = nullptr;
        delete m_pCalcThread;
        m_pCalcThread = nullptr;
    }
    m_bBusy = false;
    m_bCalculating = false;
    m_bSpinnerShown = false;
    SetImage(m_Result);
    m_iShownImage = 2;
    if (g_pRawModuleInputLock) g_pRawModuleInputLock->UnlockInput();
    emit SigUpdate(4);
}

void CRawModuleLabel::paintEvent(QPaintEvent* pEvent)
{
    GUI::CBaseLabel::paintEvent(pEvent);
    if (!m_bSpinnerShown) return;
    QPainter painter(this);
    DrawBusyIndicator(painter);
}

void CRawModuleLabel::DrawBusyIndicator(QPainter& painter) const
{
    const int R = IndicatorRadius();
    const int r = IndicatorDotRadius();
    const QRectF contents = contentsRect();
    if (std::min(contents.width(), contents.height()) / 2.0 < double(R + r)) return;
    const QPointF c = contents.center();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QColor(0x505050));
    for (int i = 0; i < 16; ++i) {
        const double a = double(i) * 22.5 * M_PI / 180.0;
        const QPointF p(c.x() + R * std::cos(a), c.y() - R * std::sin(a));
        painter.setBrush(i == m_iHighlightedDot ? Qt::white : Qt::black);
        painter.drawEllipse(p, r, r);
    }
    if (!m_bSmall && m_bCalculating && R > 10) {
        const double outer = R - 10;
        const double inner = outer - 6;
        QPainterPath ring;
        ring.addEllipse(c, outer, outer);
        QPainterPath hole;
        hole.addEllipse(c, inner, inner);
        painter.setClipPath(ring.subtracted(hole));
        const QRectF box(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(box);
        const int degrees = int(MP_UI_GetProgress() * 360.0f);
        if (degrees > 1) {
            painter.setBrush(Qt::white);
            painter.drawPie(box, 90 * 16, -degrees * 16);
        }
        painter.setClipping(false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0x505050), 2));
        painter.drawEllipse(c, outer, outer);
        painter.drawEllipse(c, inner, inner);
    }
    painter.restore();
}
