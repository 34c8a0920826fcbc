#include "gui/colormodule/cmimage.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/imaging/mp_convert.h"
#include "engine/imaging/mp_histogram.h"
#include "engine/imaging/mp_maskrender.h"
#include "engine/imaging/mp_resize.h"
#include "engine/kernels/colormodule/mp_colormodule_layers.h"
#include "gui/colormodule/cmcontrols.h"
#include "gui/colormodule/cmlayer.h"
#include "gui/colormodule/colormodule.h"
#include "gui/foundation/gui_buttongroup.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/helper.h"
#include "gui/widgets/customcursors.h"

namespace ColorModule {

namespace {

QImage MapARGB32(Helper::CARGB32Buffer& b, QImage::Format format)
{
    const QSize s = b.m_Size;
    return QImage(reinterpret_cast<uchar*>(b.GetData()), s.width(), s.height(), 4 * s.width(), format);
}

}  // namespace

// ---- loupe -----------------------------------------------------------------------

CLoupe::CLoupe(CImage* pView) : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), m_pView(pView)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(70, 70);
    m_Picture = QImage(7, 7, QImage::Format_ARGB32);
    m_Picture.fill(Qt::black);
}

void CLoupe::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(rect(), m_Picture);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(QRect(30, 30, 10, 10));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- image view --------------------------------------------------------------------

CImage::CImage(CColorModule* pDialog, QWidget* pParent) : GUI::CBaseLabel(pParent), m_pDialog(pDialog)
{
    setMouseTracking(true);
    setMinimumSize(200, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pLoupe = new CLoupe(this);
}

CImage::~CImage()
{
    delete m_pLoupe;
    m_pLoupe = nullptr;
    if (m_bMouseInside && QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

bool CImage::IsLoupeVisible() const { return m_pLoupe && m_pLoupe->isVisible(); }

bool CImage::IsInsideImage(QPointF pos) const
{
    return contentsRect().contains(pos.toPoint()) && m_TargetRect.contains(pos);
}

float CImage::GetScale(QSizeF size) const
{
    if (size.isEmpty() || m_Displayed.isNull()) return 1.0f;
    return float((size.width() / m_Displayed.width() + size.height() / m_Displayed.height()) * 0.5);
}

float CImage::GetZoomFactor1To1(float f) const
{
    const QRectF A = GetImageAreaF();
    if (A.isEmpty() || m_Displayed.isNull()) return 1.0f;
    const float z = float(std::max(m_Displayed.width() / A.width(), m_Displayed.height() / A.height())) * f;
    return std::max(z, GUI::MinZoomFactor());
}

float CImage::GetMaxZoomFactor() const
{
    const QRectF A = GetImageAreaF();
    if (A.isEmpty() || m_Displayed.isNull()) return 0.0f;
    const float z = float(std::max(GUI::MaxZoomFactor() * m_Displayed.width() / A.width(),
                                   GUI::MaxZoomFactor() * m_Displayed.height() / A.height()));
    return std::max(z, 1.0f);
}

float CImage::GetZoomRelative() const
{
    const float m = Helper::LogBase(1.1f, GetMaxZoomFactor());
    if (m <= 0.0f) return 0.0f;
    return std::clamp(Helper::LogBase(1.1f, m_fZoom) / m, 0.0f, 1.0f);
}

void CImage::SetZoom(QPointF centre, float fZoom)
{
    m_ZoomCenter = centre;
    m_fZoom = ClampBetween(fZoom, 1.0f, std::max(GetMaxZoomFactor(), 1.0f));
    UpdateGeometry();
    emit SigSetZoomArea(m_VisibleArea);
    update();
}

void CImage::SetZoomRelative(float t)
{
    const float m = Helper::LogBase(1.1f, GetMaxZoomFactor());
    const float z = std::pow(1.1f, ClampBetween(m * t, 0.0f, m));
    SetZoom(m_ZoomCenter, z);
    emit SigUpdate(0);
}

void CImage::UpdateGeometry()
{
    m_fDisplayScale = m_fFitScale = 1.0f;
    m_Offset = QPointF(0, 0);
    m_FitRatio = QSizeF(1, 1);
    m_TargetRect = QRectF();
    m_VisibleArea = QRectF();
    const QRectF A = GetImageAreaF();
    if (m_fZoom <= 0.0f || A.isEmpty() || m_Displayed.isNull()) return;
    const QSizeF F = Helper::AdjustAspectRatioF(A.size(), QSizeF(m_Displayed.size()), 0);
    if (F.width() <= 0.0 || F.height() <= 0.0) return;
    m_FitRatio = QSizeF(A.width() / F.width(), A.height() / F.height());
    const QSizeF Z = F * double(m_fZoom);
    QPointF lo(0.5, 0.5), hi(0.5, 0.5);
    if (Z.width() > A.width()) {
        lo.setX(A.width() / (2.0 * Z.width()));
        hi.setX(1.0 - lo.x());
    }
    if (Z.height() > A.height()) {
        lo.setY(A.height() / (2.0 * Z.height()));
        hi.setY(1.0 - lo.y());
    }
    m_ZoomCenter = Helper::ClampPointF(m_ZoomCenter, lo, hi);
    const double ox = std::clamp(A.width() / 2.0 - Z.width() * m_ZoomCenter.x(), A.width() / 2.0 - Z.width(),
                                 A.width() / 2.0);
    const double oy = std::clamp(A.height() / 2.0 - Z.height() * m_ZoomCenter.y(), A.height() / 2.0 - Z.height(),
                                 A.height() / 2.0);
    m_Offset = QPointF(ox, oy);
    m_TargetRect = QRectF(A.x() + ox, A.y() + oy, Z.width(), Z.height());
    double left = 0, vw = 0, top = 0, vh = 0;
    if (ox >= 0) {
        vw = A.width() - 2.0 * ox;
    } else {
        left = -ox / Z.width();
        vw = A.width();
    }
    if (oy >= 0) {
        vh = A.height() - 2.0 * oy;
    } else {
        top = -oy / Z.height();
        vh = A.height();
    }
    m_VisibleArea = QRectF(left, top, vw / Z.width(), vh / Z.height());
    m_fDisplayScale = GetScale(Z);
    m_fFitScale = GetScale(F);
}

QPointF CImage::GetRelativePosition(QPointF pos) const
{
    const QRectF c = GetContentsRectF();
    if (m_TargetRect.isEmpty() || c.isEmpty()) return QPointF(-1, -1);
    const QPointF r = GetRelativePositionF(pos);
    const double T_x = m_TargetRect.x(), T_y = m_TargetRect.y();
    const double x = std::clamp(-T_x + r.x() * c.width(), -T_x, -T_x + c.width());
    const double y = std::clamp(-T_y + r.y() * c.height(), -T_y, -T_y + c.height());
    return QPointF(x / m_TargetRect.width(), y / m_TargetRect.height());
}

QPointF CImage::GetPixelPosition(QPointF rel) const
{
    if (m_Displayed.isNull()) return QPointF(0, 0);
    const int w = m_Displayed.width(), h = m_Displayed.height();
    return QPointF(std::clamp(int(w * rel.x()), 0, w - 1), std::clamp(int(h * rel.y()), 0, h - 1));
}

bool CImage::GetPixelColor(QColor& out, const QImage& picture, bool bWithAlpha, QPointF rel)
{
    out = Qt::black;
    if (picture.isNull() || !(rel.x() >= 0.0 && rel.x() < 1.0 && rel.y() >= 0.0 && rel.y() < 1.0)) return false;
    const int x = std::clamp(int(picture.width() * rel.x()), 0, picture.width() - 1);
    const int y = std::clamp(int(picture.height() * rel.y()), 0, picture.height() - 1);
    const QRgb c = picture.pixel(x, y);
    out = bWithAlpha ? QColor::fromRgba(c) : QColor::fromRgb(c | 0xFF000000u);
    return true;
}

bool CImage::IsPickable(QPointF rel) const
{
    CColorControls* pList = m_pDialog ? m_pDialog->GetLayerList() : nullptr;
    if (!pList) return false;
    if (pList->IsPickingSource()) {
        QColor c;
        return GetPixelColor(c, m_Overlay, true, rel) && c.alphaF() < 0.5f;
    }
    if (pList->IsPickingDestination()) {
        if (m_Displayed.isNull()) return false;
        if (!(rel.x() >= 0.0 && rel.x() < 1.0 && rel.y() >= 0.0 && rel.y() < 1.0)) return false;
        const QPointF px = GetPixelPosition(rel);
        return QColor::fromRgb(m_Displayed.pixel(px.toPoint()) | 0xFF000000u).valueF() > 0.0f;
    }
    return false;
}

void CImage::CreateColorWheelImage()
{
    const QRectF A = GetImageAreaF();
    const int size = int(std::min(A.height(), A.width()));
    std::cout << "ColorModule::CImage::CreateColorWheelImage() -> Size: " << size << std::endl;
    if (size <= 0) throw Helper::CExceptionInvalidParameter();
    m_WheelBuffer.Create(QSize(size, size), Helper::eCP_ON_CREATE);
    std::fill_n(m_WheelBuffer.GetData(), size_t(size) * size, 0u);
    m_Wheel = MapARGB32(m_WheelBuffer, QImage::Format_RGB32);
    GUI::DrawColorWheel(m_Wheel, 10.0f, 0.0f, 1.0f, 0.0f, 1.0f, true, true);
}

bool CImage::UpdateImage()
{
    if (m_bDestinationPicking) {
        if (m_Wheel.isNull()) return false;
        if (m_fSavedZoom <= 0.0f) m_fSavedZoom = m_fZoom;
        m_fZoom = 1.0f;
        m_Displayed = m_Wheel;
    } else {
        if (m_fSavedZoom > 0.0f) {
            m_fZoom = m_fSavedZoom;
            m_fSavedZoom = -1.0f;
        }
        if (!m_pDialog) return false;
        const SImageView src = m_bShowSource ? GetPostProcessedView() : m_pDialog->ResultView();
        if (!src.IsValid()) return false;
        m_DisplayBuffer.Create(src.m_Size, Helper::eCP_NO_CLEAR);
        MP_ConvertRGB48ToARGB32(src.m_Size.width(), src.m_Size.height(),
                                static_cast<const uint16_t*>(src.m_pData), m_DisplayBuffer.GetData());
        m_Displayed = MapARGB32(m_DisplayBuffer, QImage::Format_ARGB32);
    }
    UpdateGeometry();
    return true;
}

bool CImage::GeneratePickableMask()
{
    std::cout << "ColorModule::CImage::GeneratePickableMask()" << std::endl;
    const SImageView r = m_pDialog ? m_pDialog->ResultView() : SImageView();
    if (!r.IsValid()) return false;
    m_MaskBuffer.Create(r.m_Size, Helper::eCP_NO_CLEAR);
    std::fill_n(m_MaskBuffer.GetData(), size_t(r.m_Size.width()) * r.m_Size.height(), uint16_t(0));
    return MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, static_cast<uint16_t*>(r.m_pData),
                                               m_MaskBuffer.GetData(), r.m_Size.width(), r.m_Size.height()) == 0;
}

bool CImage::GenerateModifiedMask()
{
    CColorControls* pList = m_pDialog ? m_pDialog->GetLayerList() : nullptr;
    CColorLayer* pOpen = pList ? pList->GetOpenLayer() : nullptr;
    if (!pOpen || !pOpen->Settings().m_bActive) return false;
    const SImageView m = m_pDialog->MaskSourceView();
    if (!m.IsValid()) return false;
    m_MaskBuffer.Create(m.m_Size, Helper::eCP_NO_CLEAR);
    std::fill_n(m_MaskBuffer.GetData(), size_t(m.m_Size.width()) * m.m_Size.height(), uint16_t(0));
    if (!m_pDialog->CalcImage(m_pDialog->GetCalcParams(pOpen->GetIndex(), true))) return false;
    const SLayerSettings& s = pOpen->Settings();
    return MP_CM_CreateGrey16MaskBySelection(s.m_fSrcHueMin, s.m_fSrcHueMax, s.m_fSrcSatMin, s.m_fSrcSatMax,
                                             s.m_fSrcVal, s.m_fSrcSoftness, s.m_bInverted ? 1 : 0,
                                             static_cast<uint16_t*>(m.m_pData), m_MaskBuffer.GetData(),
                                             m.m_Size.width(), m.m_Size.height()) == 0;
}

bool CImage::UpdateMaskOverlay()
{
    if (!m_pDialog) return false;
    const SImageView r = m_pDialog->ResultView(), m = m_pDialog->MaskSourceView();
    if (!r.IsValid() || !m.IsValid() || r.m_Size != m.m_Size) return false;
    CColorControls* pList = m_pDialog->GetLayerList();
    QColor colour;
    if (pList->IsPickingSource()) {
        if (!GeneratePickableMask()) return false;
        colour = m_pDialog->GetDisplayControls()->GetPickableMaskColor();
    } else if (pList->IsModifiedMaskShown()) {
        if (!GenerateModifiedMask()) return false;
        colour = m_pDialog->GetDisplayControls()->GetModifiedMaskColor();
    } else {
        return false;
    }
    const QSize s = m_MaskBuffer.m_Size;
    if (s.width() < 1 || s.height() < 1) return false;
    m_OverlayBuffer.Create(s, Helper::eCP_NO_CLEAR);
    MP_MT_RenderMaskTintARGB32(s.width(), s.height(), 0, 0, s.width(), s.height(), s.width(), s.height(),
                               m_MaskBuffer.GetData(), m_OverlayBuffer.GetData(), 1, 1.0f, colour.red(),
                               colour.green(), colour.blue());
    m_Overlay = MapARGB32(m_OverlayBuffer, QImage::Format_ARGB32);
    return true;
}

void CImage::UpdateCursor()
{
    const bool bPicking = m_pDialog && m_pDialog->GetLayerList() && m_pDialog->GetLayerList()->IsPicking();
    if (!m_bMouseInside || !bPicking) {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        return;
    }
    const QCursor want = IsPickable(GetRelativePosition(m_MousePos)) ? CustomCursor(eCURSOR_PIPETTE)
                                                                     : QCursor(Qt::ForbiddenCursor);
    QCursor* pCur = QApplication::overrideCursor();
    if (!pCur)
        QApplication::setOverrideCursor(want);
    else if (pCur->shape() != want.shape() || pCur->pixmap().cacheKey() != want.pixmap().cacheKey())
        QApplication::changeOverrideCursor(want);
}

void CImage::UpdateLoupe()
{
    const bool bPickingSource = m_pDialog && m_pDialog->GetLayerList() && m_pDialog->GetLayerList()->IsPickingSource();
    if (!(m_bMouseInside && m_fDisplayScale <= 5.0f && bPickingSource)) {
        m_pLoupe->hide();
        return;
    }
    m_pLoupe->move(QCursor::pos() + QPoint(10, 10));
    m_pLoupe->m_Picture.fill(Qt::black);
    const QColor def = m_pDialog->GetDisplayControls()->GetPickableMaskColor();
    const QRectF c = GetContentsRectF();
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col) {
            const QPointF q = m_MousePos + QPointF(col - 3, row - 3);
            if (!c.contains(q) || !m_TargetRect.contains(q)) continue;
            const QPointF rel = GetRelativePosition(q);
            QColor colour = def;
            if (IsPickable(rel)) GetPixelColor(colour, m_Displayed, false, rel);
            m_pLoupe->m_Picture.setPixel(col, row, colour.rgba());
        }
    m_pLoupe->show();
    m_pLoupe->update();
}

void CImage::Update(uint uiCode)
{
    if (uiCode & 128) CreateColorWheelImage();
    if ((uiCode & 1) && m_pDialog) {
        CColorControls* pList = m_pDialog->GetLayerList();
        int iLimit = pList->GetPickingSourceIndex();
        if (iLimit < 0) {
            const int iOpen = pList->GetOpenLayerIndex();
            iLimit = iOpen >= 0 ? iOpen + 1 : -1;
        }
        m_pDialog->CalcImage(m_pDialog->GetCalcParams(iLimit, false));
    }
    bool bChanged = (uiCode & 2) ? UpdateImage() : false;
    if ((uiCode & 64) && UpdateMaskOverlay()) bChanged = true;
    UpdateCursor();
    UpdateLoupe();
    if ((uiCode & 4) || bChanged) update();
    const QPointF pos = mapFromGlobal(QCursor::pos());
    QColor colour(Qt::black);
    const bool bValid = m_bMouseInside && GetPixelColor(colour, m_Displayed, false, GetRelativePosition(pos));
    if (!bValid) colour = Qt::black;
    emit SigMouseColor(bValid, colour);
}

void CImage::OnSetZoomCenter(QPointF rel)
{
    if (isVisible()) SetZoom(rel, m_fZoom);
}

void CImage::OnDoubleClick(QPointF pos)
{
    if (!isVisible() || !IsInsideImage(pos)) return;
    if (Helper::FloatEqual(m_fZoom, 1.0f))
        SetZoom(GetRelativePosition(pos), GetZoomFactor1To1(1.0f));
    else
        SetZoom(m_ZoomCenter, 1.0f);
}

void CImage::OnWheel(int iDelta)
{
    if (!isVisible()) return;
    SetZoom(m_ZoomCenter, m_fZoom * (iDelta < 0 ? 0.9090909f : 1.1f));
    emit SigUpdate(0);
}

void CImage::OnZoomIn()
{
    if (!isVisible()) return;
    SetZoom(m_ZoomCenter, m_fZoom * 1.1f);
    emit SigUpdate(0);
}

void CImage::OnZoomOut()
{
    if (!isVisible()) return;
    SetZoom(m_ZoomCenter, m_fZoom * 0.9090909f);
    emit SigUpdate(0);
}

void CImage::OnZoom1To1()
{
    if (!isVisible()) return;
    SetZoom(m_ZoomCenter, GetZoomFactor1To1(1.0f));
    emit SigUpdate(0);
}

void CImage::OnSaveModifiedMask()
{
    try {
        if (GenerateModifiedMask() && m_MaskBuffer.m_Size.width() >= 1 && m_MaskBuffer.m_Size.height() >= 1)
            SaveMaskImage(m_MaskBuffer.m_Size.width(), m_MaskBuffer.m_Size.height(), m_MaskBuffer.GetData());
    } catch (const std::exception& e) {
        GUI::ShowSystemError(e);
    }
}

void CImage::paintEvent(QPaintEvent*)
{
    try {
        Paint();
    } catch (const std::exception& e) {
        if (m_pDialog) m_pDialog->ReportErrorLater(e);
    }
}

void CImage::Paint()
{
    QPainter p(this);
    p.fillRect(contentsRect(), QColor(23, 23, 23));
    if (m_Displayed.isNull() || m_TargetRect.isEmpty()) return;
    p.setRenderHint(QPainter::SmoothPixmapTransform, m_fDisplayScale < 1.0f);
    p.drawImage(m_TargetRect, m_Displayed);
    if (!m_bDestinationPicking && !m_Overlay.isNull() && m_Overlay.size() == m_Displayed.size() &&
        (m_pDialog && (m_pDialog->GetLayerList()->IsPickingSource() || m_pDialog->GetLayerList()->IsModifiedMaskShown())))
        p.drawImage(m_TargetRect, m_Overlay);
}

void CImage::mouseMoveEvent(QMouseEvent* e)
{
    m_bMouseInside = true;
    m_MousePos = e->position();
    emit SigUpdate(0);
}

void CImage::mousePressEvent(QMouseEvent* e)
{
    m_bMouseInside = true;
    m_MousePos = e->position();
    CColorControls* pList = m_pDialog ? m_pDialog->GetLayerList() : nullptr;
    if (e->button() != Qt::LeftButton || !pList || !IsInsideImage(m_MousePos)) return;
    const QPointF rel = GetRelativePosition(m_MousePos);
    if (!pList->IsPicking() || !IsPickable(rel)) return;
    QColor colour;
    if (!GetPixelColor(colour, m_Displayed, false, rel)) return;
    if (pList->IsPickingSource())
        emit SigSetSrcColor(colour, rel);
    else
        emit SigSetDstColor(colour, rel);
}

void CImage::mouseDoubleClickEvent(QMouseEvent* e)
{
    const CColorControls* pList = m_pDialog ? m_pDialog->GetLayerList() : nullptr;
    if (e->button() == Qt::LeftButton && !(pList && pList->IsPicking())) OnDoubleClick(e->position());
}

void CImage::wheelEvent(QWheelEvent* e) { OnWheel(e->angleDelta().y()); }

void CImage::leaveEvent(QEvent* e)
{
    m_bMouseInside = false;
    emit SigUpdate(0);
    QWidget::leaveEvent(e);
}

void CImage::resizeEvent(QResizeEvent* e)
{
    GUI::CBaseLabel::resizeEvent(e);
    UpdateGeometry();
    // The overview and the picking wheel depend on the view sizes.
    if (isVisible()) emit SigUpdate(eUPD_RADAR | eUPD_PICK_WHEEL | eUPD_IMAGE | eUPD_REPAINT);
}

// ---- overview ---------------------------------------------------------------------

CRadarImage::CRadarImage(CColorModule* pDialog, QWidget* pParent) : GUI::CBaseLabel(pParent), m_pDialog(pDialog)
{
    setFixedSize(GUI::ScaleToScreen(240), GUI::ScaleToScreen(160));
}

void CRadarImage::UpdateImage()
{
    const SImageView src = GetPostProcessedView();
    const QRect c = contentsRect();
    if (!src.IsValid() || c.isEmpty()) return;
    const QSize size = Helper::AdjustAspectRatio(c.size(), src.m_Size, 0);
    if (size.width() <= 0 || size.height() <= 0) throw Helper::CExceptionInvalidParameter();
    Helper::CRGB48Buffer temp;
    temp.Create(size, Helper::eCP_NO_CLEAR);
    m_DisplayBuffer.Create(size, Helper::eCP_NO_CLEAR);
    MP_ResizeRGB48(float(size.width()), float(size.height()), float(size.width()), float(src.m_Size.width()),
                   float(src.m_Size.height()), 0, 0, float(src.m_Size.width()), float(src.m_Size.height()),
                   static_cast<const uint16_t*>(src.m_pData), temp.GetData());
    MP_ConvertRGB48ToARGB32(size.width(), size.height(), temp.GetData(), m_DisplayBuffer.GetData());
    m_Picture = MapARGB32(m_DisplayBuffer, QImage::Format_RGB32);
    UpdateImageRect();
    update();
}

void CRadarImage::UpdateImageRect()
{
    m_PictureRect = QRectF();
    const QRectF A = GetImageAreaF();
    if (A.isEmpty() || m_Picture.isNull()) return;
    const QSizeF s = Helper::AdjustAspectRatioF(A.size(), QSizeF(m_Picture.size()), 0);
    m_PictureRect = QRectF(A.x() + std::max(A.width() - s.width(), 0.0) / 2.0,
                           A.y() + std::max(A.height() - s.height(), 0.0) / 2.0, s.width(), s.height());
}

void CRadarImage::OnSetZoomArea(QRectF area)
{
    m_ZoomArea = area;
    update();
}

void CRadarImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(contentsRect(), QColor(23, 23, 23));
    if (m_Picture.isNull() || m_PictureRect.isEmpty()) return;
    p.drawImage(m_PictureRect, m_Picture);
    if (m_ZoomArea.isEmpty()) return;
    const QRectF r(m_PictureRect.x() + m_ZoomArea.x() * m_PictureRect.width(),
                   m_PictureRect.y() + m_ZoomArea.y() * m_PictureRect.height(),
                   m_ZoomArea.width() * m_PictureRect.width(), m_ZoomArea.height() * m_PictureRect.height());
    p.setPen(QPen(Qt::black, 3));
    p.drawRect(r);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(r);
}

void CRadarImage::EmitCentre(QPointF pos)
{
    if (m_PictureRect.isEmpty()) return;
    emit SigSetZoomCenter(QPointF((pos.x() - m_PictureRect.x()) / m_PictureRect.width(),
                                  (pos.y() - m_PictureRect.y()) / m_PictureRect.height()));
}

void CRadarImage::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) EmitCentre(e->position());
}

void CRadarImage::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() & Qt::LeftButton) EmitCentre(e->position());
}

void CRadarImage::wheelEvent(QWheelEvent* e) { emit SigWheel(e->angleDelta().y()); }

// ---- histogram ----------------------------------------------------------------------

CHistogrammImage::CHistogrammImage(CColorModule* pDialog, QWidget* pParent)
    : GUI::CBaseLabel(pParent), m_pDialog(pDialog)
{
    setFixedSize(GUI::ScaleToScreen(240), GUI::ScaleToScreen(120));
}

bool CHistogrammImage::UpdateHistogram()
{
    const SImageView r = m_pDialog ? m_pDialog->ResultView() : SImageView();
    if (!r.IsValid()) return false;
    const QSize s = size();
    if (s.width() <= 0 || s.height() <= 0) throw Helper::CExceptionInvalidParameter();
    m_DisplayBuffer.Create(s, Helper::eCP_NO_CLEAR);
    std::fill_n(m_DisplayBuffer.GetData(), size_t(s.width()) * s.height(), 0u);
    if (MP_CalcHistogram(static_cast<const uint16_t*>(r.m_pData), m_DisplayBuffer.GetData(), s.width(),
                         r.m_Size.width(), r.m_Size.height(), s.width(), s.height(), 1, 1, 1, 1, 0, 1) != 0)
        return false;
    m_Picture = MapARGB32(m_DisplayBuffer, QImage::Format_RGB32);
    return true;
}

void CHistogrammImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_Picture.isNull())
        p.fillRect(rect(), QColor(23, 23, 23));
    else
        p.drawImage(0, 0, m_Picture);
}

// ---- panels -------------------------------------------------------------------------

CImageControls::CImageControls(CColorModule* pDialog, QWidget* pParent) : GUI::CLocalSectionFrame(pParent)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(2, 2, 2, 2);
    m_pImage = new CImage(pDialog, this);
    l->addWidget(m_pImage);
    connect(m_pImage, &CImage::SigUpdate, this, &CImageControls::OnUpdate);
}

void CImageControls::OnUpdate(uint uiCode) { emit SigUpdate(uiCode); }

CRadarControls::CRadarControls(CColorModule* pDialog, QWidget* pParent)
    : GUI::CGlobalSectionFrame(pParent), m_pDialog(pDialog)
{
    auto* l = new QVBoxLayout(this);
    m_pRadar = new CRadarImage(pDialog, this);
    l->addWidget(m_pRadar, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout();
    m_p1To1Button = new GUI::CPushButton(this, false);
    m_p1To1Button->setText(QStringLiteral("1:1"));
    m_p1To1Button->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Zoom 1:1")));
    m_pZoomSlider = new GUI::CSlider(this, tr("Zoom"), QString(), QString());
    m_pZoomSlider->SetTracking(true);
    row->addWidget(m_p1To1Button);
    row->addWidget(m_pZoomSlider, 1);
    l->addLayout(row);
    connect(m_pRadar, &CRadarImage::SigUpdate, this, &CRadarControls::OnUpdate);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRadarControls::OnZoom);
    connect(m_pZoomSlider, &GUI::CSlider::SigControlFinished, this, &CRadarControls::OnZoom);
    if (pDialog && pDialog->GetImageView())
        connect(m_p1To1Button, &QPushButton::clicked, pDialog->GetImageView(), &CImage::OnZoom1To1);
}

void CRadarControls::OnUpdate(uint uiCode) { emit SigUpdate(uiCode); }

void CRadarControls::UpdateZoomControls()
{
    CImage* v = m_pDialog ? m_pDialog->GetImageView() : nullptr;
    if (!v) return;
    m_p1To1Button->setEnabled(!Helper::FloatEqual(v->GetZoom(), v->GetZoomFactor1To1(1.0f)));
    m_pZoomSlider->SetRelativeValue(v->GetZoomRelative(), true);
}

void CRadarControls::OnZoom()
{
    if (CImage* v = m_pDialog ? m_pDialog->GetImageView() : nullptr)
        v->SetZoomRelative(m_pZoomSlider->GetRelativeValue());
}

CHistogrammControls::CHistogrammControls(CColorModule* pDialog, QWidget* pParent)
    : GUI::CGlobalSectionFrame(pParent), m_pDialog(pDialog)
{
    auto* l = new QVBoxLayout(this);
    m_pHistogram = new CHistogrammImage(pDialog, this);
    l->addWidget(m_pHistogram, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout();
    for (int i = 0; i < 3; ++i) {
        m_apFields[i] = new GUI::CColorElement(i, QSize(i == 2 ? 40 : 0, i == 2 ? 22 : 0), this);
        m_apFields[i]->SetReadOnly(true);
        row->addWidget(m_apFields[i]);
    }
    l->addLayout(row);
    OnSetMouseColor(false, Qt::black);
}

void CHistogrammControls::OnSetMouseColor(bool bValid, QColor color)
{
    if (!bValid) color = Qt::black;
    for (auto* f : m_apFields) {
        f->SetEnabled(bValid);
        f->SetColor(color);
    }
}

}  // namespace ColorModule
