// Pixmaps of exposures: the pixels, the weight map and the histogram, all
// rendered through the shared display buffer.
#include <QImage>

#include <utility>

#include "document/docservices.h"
#include "document/exposure.h"
#include "engine/imaging/mp_histogram.h"
#include "engine/imaging/mp_preview.h"
#include "engine/imaging/mp_whitevalue.h"
#include "engine/mp_values.h"

namespace {

enum class EBorder { eKeep, eMeasure, eHistogram };

// Renders into the display buffer under its lock and copies the image out,
// so that the lock is held only while the buffer is written and read.
template <typename Render>
QPixmap RenderLocked(int w, int h, EBorder border, int borderW, int borderH, Render render)
{
    QImage copy;
    {
        QMutexLocker lock(&IExposure::s_DisplayMutex);
        const int64_t need = std::max<int64_t>(int64_t(std::max(w, 0)) * std::max(h, 0),
                                               int64_t(std::max(borderW, 0)) * std::max(borderH, 0)) *
                             4;
        if (!IExposure::EnsureDisplayBuffer(need)) return QPixmap();
        auto* argb = reinterpret_cast<uint32_t*>(IExposure::s_pDisplayBuffer);
        render(argb);
        if (border == EBorder::eMeasure)
            MP_GetBorderAverageColor(borderW, borderH, argb, &IExposure::s_ucBorderRed, &IExposure::s_ucBorderGreen,
                                     &IExposure::s_ucBorderBlue);
        else if (border == EBorder::eHistogram)
            IExposure::s_ucBorderRed = IExposure::s_ucBorderGreen = IExposure::s_ucBorderBlue = 46;
        if (w > 0 && h > 0)
            copy = QImage(IExposure::s_pDisplayBuffer, w, h, w * 4, QImage::Format_ARGB32).copy();
    }
    return copy.isNull() ? QPixmap() : Doc::MakePixmap(std::move(copy));
}

QPixmap RenderBuffer(const uint16_t* buffer, int bw, int bh, int w, int h, EBorder border, int borderW,
                     int borderH)
{
    int rw = 0, rh = 0;
    MP_UI_CalcReducedImageSize(w, h, &rw, &rh);
    const int gamma = Doc::GammaViewChecked() && MP_UI_GetPaintMode() ? 1 : 0;
    return RenderLocked(rw, rh, border, borderW, borderH, [&](uint32_t* argb) {
        if (!buffer || rw < 1 || rh < 1 || bw < 1 || bh < 1) return;
        MP_RenderPreviewARGB32(static_cast<float>(rw), static_cast<float>(rh), static_cast<float>(rw),
                               static_cast<float>(bw), static_cast<float>(bh), 0.0f, 0.0f, static_cast<float>(bw),
                               static_cast<float>(bh), buffer, argb, gamma);
    });
}

}  // namespace

QPixmap IExposure::BufferToPixmap(const uint16_t* pBuffer, int iBufferWidth, int iBufferHeight, int iWidth,
                                  int iHeight)
{
    return RenderBuffer(pBuffer, iBufferWidth, iBufferHeight, iWidth, iHeight, EBorder::eKeep, 0, 0);
}

QPixmap IExposure::GetPixmap(int iWidth, int iHeight)
{
    const int iw = CurrentWidth();
    const int ih = CurrentHeight();
    int w = iWidth, h = iHeight;
    const bool requested = FitSizeKeepAspect(w, h, iw, ih);
    const EBorder border = requested ? EBorder::eKeep : EBorder::eMeasure;
    if (w < 32 || h < 32)
        return RenderBuffer(m_pPreviewBuffer, m_iPreviewWidth, m_iPreviewHeight, w, h, border, iw, ih);
    return RenderBuffer(CurrentBuffer(), iw, ih, w, h, border, iw, ih);
}

QPixmap CExposure::GetWeightMapPixmap(int iWidth, int iHeight)
{
    const bool preview = Doc::PreviewSizeMode();
    const int iw = CurrentWidth();
    const int ih = CurrentHeight();
    int w = iWidth, h = iHeight;
    const bool requested = FitSizeKeepAspect(w, h, iw, ih);
    int rw = 0, rh = 0;
    MP_UI_CalcReducedImageSize(w, h, &rw, &rh);
    const uint16_t* weight = preview ? m_pWeightMapPreview : m_pWeightMap;
    const int16_t* correction = preview ? m_pMWMapPreview : m_pMWMap;
    return RenderLocked(rw, rh, requested ? EBorder::eKeep : EBorder::eMeasure, iw, ih, [&](uint32_t* argb) {
        if (!weight || !correction || rw < 1 || rh < 1 || iw < 1 || ih < 1) return;
        MP_RenderWeightMapPreviewARGB32(static_cast<float>(rw), static_cast<float>(rh), static_cast<float>(rw),
                                        static_cast<float>(iw), static_cast<float>(ih), 0.0f, 0.0f,
                                        static_cast<float>(iw), static_cast<float>(ih), weight, correction, argb);
    });
}

QPixmap IExposure::GetHistogramPixmap(int iWidth, int iHeight, bool bLum, bool bRed, bool bGreen, bool bBlue,
                                      bool bCumulative)
{
    int w = iWidth, h = iHeight;
    if (w < 0 && h < 0) {
        w = CurrentWidth();
        h = CurrentHeight();
    }
    if (w >= 32 && h >= 32)
        return RenderHistogramPixmap(CurrentBuffer(), CurrentWidth(), CurrentHeight(), w, h, bLum, bRed, bGreen,
                                     bBlue, bCumulative);
    return RenderHistogramPixmap(m_pPreviewBuffer, m_iPreviewWidth, m_iPreviewHeight, w, h, bLum, bRed, bGreen, bBlue,
                                 bCumulative);
}

QPixmap RenderHistogramPixmap(const uint16_t* pBuffer, int iBufferWidth, int iBufferHeight, int iWidth, int iHeight,
                              bool bLum, bool bRed, bool bGreen, bool bBlue, bool bCumulative)
{
    // Compared as unsigned: a negative request becomes the buffer size.
    const int w0 = static_cast<unsigned>(iWidth) < static_cast<unsigned>(iBufferWidth) ? iWidth : iBufferWidth;
    const int h0 = static_cast<unsigned>(iHeight) < static_cast<unsigned>(iBufferHeight) ? iHeight : iBufferHeight;
    int w = 0, h = 0;
    MP_UI_CalcReducedImageSize(w0, h0, &w, &h);
    return RenderLocked(w, h, EBorder::eHistogram, 0, 0, [&](uint32_t* argb) {
        if (w < 1 || h < 1) return;
        MP_CalcHistogram(pBuffer, argb, w, iBufferWidth, iBufferHeight, w, h, bLum, bRed, bGreen, bBlue, bCumulative,
                         1);
    });
}
