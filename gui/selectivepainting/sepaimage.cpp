#include "gui/selectivepainting/sepaimage.h"

#include <QApplication>
#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

#include "engine/imaging/mp_convert.h"
#include "engine/imaging/mp_resize.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/helper_exceptions.h"
#include "gui/selectivepainting/sepacontainer.h"
#include "gui/selectivepainting/sepaowner.h"
#include "gui/selectivepainting/sepapainter.h"
#include "gui/widgets/customcursors.h"

namespace {

constexpr float kZoomInStep = 1.1f;
constexpr float kZoomOutStep = 0.9090909f;

int PainterMode(ISePa_Owner* pOwner)
{
    CSePa_Painter* p = pOwner->GetPainter();
    return p ? p->GetMode() : 0;
}

}  // namespace

// ------------------------------------------------------------------- view

CSePa_Image::CSePa_Image(ISePa_Owner* pOwner, QWidget* pParent) : GUI::iCBaseLabel(pParent), m_pOwner(pOwner)
{
    qRegisterMetaType<Helper::CRectF>("Helper::CRectF");
    setMouseTracking(true);
    setMinimumSize(64, 64);
}

float CSePa_Image::GetMinZoom() const { return GUI::MinZoomFactor(); }

float CSePa_Image::GetOneToOneZoom() const
{
    const QSize s = PictureSize();
    const QRect a = GetImageArea();
    if (s.isEmpty() || a.isEmpty()) return 1.0f;
    return std::max({float(s.width()) / float(a.width()), float(s.height()) / float(a.height()), 1.0f});
}

float CSePa_Image::GetMaxZoom() const
{
    const QSize s = PictureSize();
    const QRect a = GetImageArea();
    if (s.isEmpty() || a.isEmpty()) return 0.0f;
    const float f = GUI::MaxZoomFactor();
    return std::max({f * float(s.width()) / float(a.width()), f * float(s.height()) / float(a.height()), 1.0f});
}

void CSePa_Image::SetZoom(QPointF centre, float fZoom)
{
    m_dCenterX = centre.x();
    m_dCenterY = centre.y();
    const float lo = std::min(GetMinZoom(), GetMaxZoom()), hi = std::max(GetMinZoom(), GetMaxZoom());
    m_fZoom = std::clamp(std::isnan(fZoom) ? lo : fZoom, lo, hi);
    CalcGeometry();
    emit SigSetZoomAera(m_ZoomArea);
    const int mode = PainterMode(m_pOwner);
    emit SigUpdate(CSePa_Painter::IsBrushMode(mode) ? 4u : mode == CSePa_Painter::ePICK ? 8u : 0u);
    update();
}

void CSePa_Image::CalcGeometry()
{
    m_fViewScale = m_fFitScale = 1.0f;
    m_PictureRect = QRect();
    m_ZoomArea = Helper::CRectF();
    const QRect area = GetImageArea();
    const QSize pic = PictureSize();
    if (area.isEmpty() || pic.isEmpty() || !(m_fZoom > 0.0f)) return;
    // Fit keeping the aspect ratio.
    const double fit = std::min(double(area.width()) / pic.width(), double(area.height()) / pic.height());
    const QSize fitted(std::max(1, Helper::RoundToInt(pic.width() * fit)),
                       std::max(1, Helper::RoundToInt(pic.height() * fit)));
    m_dAreaToFitX = double(area.width()) / fitted.width();
    m_dAreaToFitY = double(area.height()) / fitted.height();
    const int zw = Helper::RoundToInt(double(fitted.width()) * m_fZoom);
    const int zh = Helper::RoundToInt(double(fitted.height()) * m_fZoom);
    auto place = [](int a, int z, double& c) {
        const int h = Helper::RoundToInt(double(a) / 2.0);
        const int d = z - a + 2 * h;
        if (z > a && d > 0)
            c = std::clamp(c, double(h) / d, double(z - a + h) / d);
        else
            c = 0.5;
        return Helper::Interpolate(a - z - h, h, float(1.0 - c));
    };
    const int ox = place(area.width(), zw, m_dCenterX);
    const int oy = place(area.height(), zh, m_dCenterY);
    m_Offset = QPoint(ox, oy);
    m_PictureRect = QRect(area.left() + ox, area.top() + oy, zw, zh);
    const QRect visible = m_PictureRect.intersected(area);
    m_ZoomArea.m_dX = m_PictureRect.left() < area.left() ? double(area.left() - m_PictureRect.left()) / zw : 0.0;
    m_ZoomArea.m_dY = m_PictureRect.top() < area.top() ? double(area.top() - m_PictureRect.top()) / zh : 0.0;
    m_ZoomArea.m_dWidth = double(visible.width()) / zw;
    m_ZoomArea.m_dHeight = double(visible.height()) / zh;
    m_fViewScale = float((double(zw) / pic.width() + double(zh) / pic.height()) * 0.5);
    m_fFitScale = float((double(fitted.width()) / pic.width() + double(fitted.height()) / pic.height()) * 0.5);
}

QPointF CSePa_Image::ViewToRelative(QPoint pos) const
{
    if (pos.x() < 0 || pos.y() < 0 || m_PictureRect.isEmpty() || contentsRect().isEmpty()) return QPointF(-1, -1);
    return QPointF(std::clamp(double(pos.x() - m_PictureRect.left()) / m_PictureRect.width(), 0.0, 1.0),
                   std::clamp(double(pos.y() - m_PictureRect.top()) / m_PictureRect.height(), 0.0, 1.0));
}

QPoint CSePa_Image::ViewToPixel(QPoint pos) const
{
    const QPointF r = ViewToRelative(pos);
    const QSize s = PictureSize();
    if (r.x() < 0.0 || s.isEmpty()) return QPoint(-1, -1);
    return QPoint(std::clamp(Helper::RoundToInt(s.width() * r.x()), 0, s.width() - 1),
                  std::clamp(Helper::RoundToInt(s.height() * r.y()), 0, s.height() - 1));
}

QRect CSePa_Image::VisiblePictureRect() const { return contentsRect().intersected(m_PictureRect); }

void CSePa_Image::LoadDisplay()
{
    int w = 0, h = 0;
    const uint16_t* src = nullptr;
    if (m_bShowSource) {
        src = m_pOwner->GetPostProcessedImage(&w, &h);
    } else if (CSePa_Painter* p = m_pOwner->GetPainter()) {
        src = p->GetResult();
        w = p->GetResultSize().width();
        h = p->GetResultSize().height();
    }
    if (!src || w < 1 || h < 1) return;
    const bool bNewSize = m_Display.size() != QSize(w, h);
    m_DisplayBuffer.Create(QSize(w, h), Helper::eCP_NO_CLEAR);
    MP_ConvertRGB48ToARGB32(w, h, src, m_DisplayBuffer.GetData());
    m_Display = QImage(reinterpret_cast<uchar*>(m_DisplayBuffer.GetData()), w, h, w * 4, QImage::Format_RGB32);
    if (bNewSize) {
        m_fZoom = std::clamp(m_fZoom, GetMinZoom(), std::max(GetMinZoom(), GetMaxZoom()));
    }
    CalcGeometry();
}

void CSePa_Image::RefreshDisplayRegion(const QRect& r)
{
    CSePa_Painter* p = m_pOwner->GetPainter();
    if (m_bShowSource || !p || !p->GetResult() || p->GetResultSize() != m_Display.size()) return;
    const QRect c = r.intersected(QRect(QPoint(0, 0), m_Display.size()));
    const int w = m_Display.width();
    for (int y = c.top(); y <= c.bottom() && !c.isEmpty(); ++y) {
        const size_t at = size_t(y) * size_t(w) + size_t(c.left());
        MP_ConvertRGB48ToARGB32(c.width(), 1, p->GetResult() + at * 3, m_DisplayBuffer.GetData() + at);
    }
}

void CSePa_Image::UpdateCursor()
{
    const int mode = PainterMode(m_pOwner);
    const bool inside = VisiblePictureRect().contains(m_Mouse);
    if ((mode == 6 || mode == 7 || mode == 8) && inside && underMouse()) {
        const QCursor& c = CustomCursor(mode == 8 ? eCURSOR_FILL : eCURSOR_PIPETTE);
        if (m_bOverride || QApplication::overrideCursor())
            QApplication::changeOverrideCursor(c);
        else
            QApplication::setOverrideCursor(c);
        m_bOverride = true;
    } else if (m_bOverride) {
        if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        m_bOverride = false;
    }
}

void CSePa_Image::Update(quint32 uiFlags)
{
    CSePa_Painter* painter = m_pOwner->GetPainter();
    const int mode = painter ? painter->GetMode() : 0;
    if (painter && CSePa_Painter::IsBrushMode(mode) && (uiFlags & 4u)) {
        painter->UpdateBrush(m_Mouse, ViewToPixel(m_Mouse));
        painter->Stamp();
    }
    if (painter && mode == CSePa_Painter::ePICK && (uiFlags & 8u))
        painter->Pick(ViewToPixel(m_Mouse), painter->GetMouseState() != 2);
    if (uiFlags & 1u) LoadDisplay();
    UpdateCursor();

    m_PrevBrushRect = m_BrushRect;
    m_BrushRect = QRect();
    if (painter && CSePa_Painter::IsBrushMode(mode) && painter->GetBrushArea().IsValid()) {
        const SBrushArea& b = painter->GetBrushArea();
        const int side = Helper::RoundToInt(float(b.m_iDiameter + 40) * m_fViewScale);
        const int half = Helper::RoundToInt(float(b.m_iDiameter + 40) * m_fViewScale * 0.5f);
        m_BrushRect = QRect(b.m_ViewPos.x() - half, b.m_ViewPos.y() - half, side, side);
    }
    if ((uiFlags & 32u) && !(uiFlags & 1u)) {
        QRegion region;
        for (const QRect& r : {m_BrushRect, m_PrevBrushRect})
            if (r.isValid()) region += r.adjusted(-2, -2, 2, 2);
        if (!region.isEmpty()) {
            update(region);
            return;
        }
    }
    update();
}

void CSePa_Image::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(contentsRect(), palette().window());
    if (m_Display.isNull() || m_PictureRect.isEmpty()) return;
    p.setClipRect(contentsRect());
    p.drawImage(m_PictureRect, m_Display);
    CSePa_MaskContainer* c = m_pOwner->GetMaskContainer();
    if (c && c->IsOverlayValid() && c->GetOverlayImage().size() == m_Display.size()) {
        p.setOpacity(m_pOwner->GetOverlayOpacity());
        p.drawImage(m_PictureRect, c->GetOverlayImage());
        p.setOpacity(1.0);
    }
    CSePa_Painter* painter = m_pOwner->GetPainter();
    if (c && painter && painter->GetMode() == CSePa_Painter::ePICK && c->IsPreviewValid() &&
        c->GetPreviewMask().m_pState && c->GetPreviewMask().m_pState->m_bHasContent)
        p.drawImage(m_PictureRect, c->GetPreviewImage());
    if (painter && m_BrushRect.isValid() && painter->GetBrushArea().IsValid()) {
        // The cursor picture holds the brush round its centre; show the
        // diameter plus the margin the rectangle was made for.
        const SBrushArea& b = painter->GetBrushArea();
        const int srcSide = std::min(SePa::kBrushSide, b.m_iDiameter + 40);
        const int c0 = SePa::kBrushSide / 2 - srcSide / 2;
        p.drawImage(m_BrushRect, b.m_Cursor, QRect(c0, c0, srcSide, srcSide));
    }
}

void CSePa_Image::resizeEvent(QResizeEvent* pEvent)
{
    GUI::iCBaseLabel::resizeEvent(pEvent);
    m_fZoom = std::clamp(m_fZoom, GetMinZoom(), std::max(GetMinZoom(), GetMaxZoom()));
    CalcGeometry();
}

void CSePa_Image::mousePressEvent(QMouseEvent* pEvent)
{
    m_Mouse = pEvent->position().toPoint();
    CSePa_Painter* painter = m_pOwner->GetPainter();
    CSePa_MaskContainer* c = m_pOwner->GetMaskContainer();
    if (pEvent->button() != Qt::LeftButton || !painter || !c) return;
    const int mode = painter->GetMode();
    const QPoint px = ViewToPixel(m_Mouse);
    if (CSePa_Painter::IsBrushMode(mode)) {
        if (px.x() < 0) return;
        c->ClearUndoRedo(true);
        painter->BeginStroke();
        painter->SetMouseState(1);
        Update(4u);
        if (painter->GetBrushArea().IsValid()) {
            painter->CalcResult(painter->GetBrushArea());
            RefreshDisplayRegion(QRect(painter->GetBrushArea().m_MaskPos, QSize(1, 1))
                                     .adjusted(-painter->GetBrushArea().m_iDiameter, -painter->GetBrushArea().m_iDiameter,
                                               painter->GetBrushArea().m_iDiameter, painter->GetBrushArea().m_iDiameter));
        }
    } else if (mode == CSePa_Painter::ePICK) {
        if (px.x() < 0) return;
        c->ClearUndoRedo(true);
        painter->SetMouseState(2);
        painter->Pick(px, false);
        painter->SetMouseState(0);
        painter->CalcResult(SBrushArea());
        Update(1u);
        // The mask changed: undo, clear and copy follow in the window.
        emit SigUpdate(0u);
    } else if (mode == CSePa_Painter::eFILL) {
        if (px.x() < 0 || !c->IsSelectedValid()) return;
        c->ClearUndoRedo(true);
        const CSePa_PaintParam::SStamp s = m_pOwner->GetPaintParam(c->GetSelected()).GetStamp();
        c->FillSelectedMask(Helper::InterpolateUShort(0, 65535, s.m_fOpacity));
        painter->CalcResult(SBrushArea());
        Update(1u);
        emit SigUpdate(0u);
    }
}

void CSePa_Image::mouseMoveEvent(QMouseEvent* pEvent)
{
    m_Mouse = pEvent->position().toPoint();
    CSePa_Painter* painter = m_pOwner->GetPainter();
    if (!painter) return;
    const int mode = painter->GetMode();
    if (CSePa_Painter::IsBrushMode(mode)) {
        const int before = painter->GetStampCount();
        Update(4u | 32u);
        if (painter->GetMouseState() == 1 && painter->GetStampCount() != before && painter->GetBrushArea().IsValid()) {
            const SBrushArea& b = painter->GetBrushArea();
            painter->CalcResult(b);
            RefreshDisplayRegion(QRect(b.m_MaskPos, QSize(1, 1)).adjusted(-b.m_iDiameter, -b.m_iDiameter, b.m_iDiameter,
                                                                          b.m_iDiameter));
        }
    } else if (mode == CSePa_Painter::ePICK) {
        Update(8u);
    } else {
        UpdateCursor();
    }
}

void CSePa_Image::mouseReleaseEvent(QMouseEvent* pEvent)
{
    m_Mouse = pEvent->position().toPoint();
    CSePa_Painter* painter = m_pOwner->GetPainter();
    if (!painter || pEvent->button() != Qt::LeftButton || painter->GetMouseState() != 1) return;
    painter->SetMouseState(0);
    // The whole picture once, so a finished stroke equals a full calculation.
    painter->CalcResult(SBrushArea());
    Update(1u);
    emit SigUpdate(0u);
}

void CSePa_Image::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    CSePa_Painter* painter = m_pOwner->GetPainter();
    // Double clicks zoom only where they paint nothing.
    if (painter && painter->GetMode() != 0 && painter->GetMode() != 7) return;
    OnDoubleClick(ViewToRelative(pEvent->position().toPoint()));
}

void CSePa_Image::wheelEvent(QWheelEvent* pEvent)
{
    const int d = pEvent->angleDelta().y();
    if (d != 0) OnWheel(d);
    pEvent->accept();
}

void CSePa_Image::enterEvent(QEnterEvent* pEvent)
{
    GUI::iCBaseLabel::enterEvent(pEvent);
    emit SigImageEntered();
}

void CSePa_Image::leaveEvent(QEvent* pEvent)
{
    GUI::iCBaseLabel::leaveEvent(pEvent);
    m_Mouse = QPoint(-1, -1);
    if (m_bOverride) {
        if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        m_bOverride = false;
    }
}

void CSePa_Image::OnSetZoomCenter(QPointF p)
{
    if (isVisible()) SetZoom(p, m_fZoom);
}

void CSePa_Image::OnDoubleClick(QPointF p)
{
    if (!isVisible()) return;
    if (Helper::FloatEqual(m_fZoom, GetMinZoom()) && p.x() >= 0.0 && p.x() < 1.0 && p.y() >= 0.0 && p.y() < 1.0)
        SetZoom(p, GetOneToOneZoom());
    else
        SetZoom(GetZoomCenter(), GetMinZoom());
}

void CSePa_Image::OnWheel(int iDelta)
{
    if (isVisible()) SetZoom(GetZoomCenter(), m_fZoom * (iDelta < 0 ? kZoomOutStep : kZoomInStep));
}

void CSePa_Image::OnZoomIn()
{
    if (isVisible()) SetZoom(GetZoomCenter(), m_fZoom * kZoomInStep);
}

void CSePa_Image::OnZoomOut()
{
    if (isVisible()) SetZoom(GetZoomCenter(), m_fZoom * kZoomOutStep);
}

void CSePa_Image::OnZoom1To1()
{
    if (!isVisible()) return;
    QPointF c = GetZoomCenter();
    if (c.x() < 0.0 || c.x() >= 1.0 || c.y() < 0.0 || c.y() >= 1.0) c = QPointF(0.5, 0.5);
    SetZoom(c, GetOneToOneZoom());
}

void CSePa_Image::OnZoomMin() { SetZoom(GetZoomCenter(), GetMinZoom()); }

// ------------------------------------------------------------------ radar

CSePa_Radar::CSePa_Radar(ISePa_Owner* pOwner, QWidget* pParent) : GUI::iCBaseLabel(pParent), m_pOwner(pOwner)
{
    setMinimumSize(160, 120);
    setAlignment(Qt::AlignCenter);
}

void CSePa_Radar::CreateImage()
{
    int w = 0, h = 0;
    const quint16* src = m_pOwner->GetPostProcessedImage(&w, &h);
    const QRect a = GetImageArea();
    if (!src || w < 1 || h < 1 || a.isEmpty()) return;
    const double fit = std::min(double(a.width()) / w, double(a.height()) / h);
    const int fw = int(w * fit), fh = int(h * fit);
    if (fh < 1 || fw < 1) throw Helper::CExceptionInvalidParameter();
    Helper::CRGB48Buffer small;
    small.Create(QSize(fw, fh), Helper::eCP_NO_CLEAR);
    MP_ResizeRGB48(float(fw), float(fh), float(fw), float(w), float(h), 0.0f, 0.0f, float(w), float(h), src,
                   small.GetData());
    Helper::CARGB32Buffer argb;
    argb.Create(QSize(fw, fh), Helper::eCP_NO_CLEAR);
    MP_ConvertRGB48ToARGB32(fw, fh, small.GetData(), argb.GetData());
    m_Preview = QPixmap::fromImage(
        QImage(reinterpret_cast<uchar*>(argb.GetData()), fw, fh, fw * 4, QImage::Format_RGB32).copy());
    setPixmap(m_Preview);
    small.Destroy();
    argb.Destroy();
}

void CSePa_Radar::UpdateImage()
{
    // An exception must not reach Qt's event dispatch: it would end the program.
    try {
        CreateImage();
    } catch (const std::exception& e) {
        std::cout << "CSePa_Radar::CreateImage() -> " << e.what() << std::endl;
    }
}

QRect CSePa_Radar::PreviewRect() const
{
    if (m_Preview.isNull()) return QRect();
    const QRect c = contentsRect();
    const QSize s = m_Preview.size();
    return QRect(c.left() + (c.width() - s.width()) / 2, c.top() + (c.height() - s.height()) / 2, s.width(),
                 s.height());
}

void CSePa_Radar::OnSetZoomAera(Helper::CRectF area)
{
    m_Area = area;
    update();
}

void CSePa_Radar::paintEvent(QPaintEvent* pEvent)
{
    GUI::iCBaseLabel::paintEvent(pEvent);
    const QRect r = PreviewRect();
    if (r.isEmpty() || m_Area.m_dWidth <= 0.0 || m_Area.m_dHeight <= 0.0) return;
    QPainter p(this);
    const QRectF f(r.left() + m_Area.m_dX * r.width(), r.top() + m_Area.m_dY * r.height(), m_Area.m_dWidth * r.width(),
                   m_Area.m_dHeight * r.height());
    p.setPen(QPen(QColor(255, 64, 32), 2));
    p.drawRect(f.adjusted(1, 1, -1, -1));
}

void CSePa_Radar::CenterAt(QPoint pos)
{
    const QRect r = PreviewRect();
    if (r.isEmpty()) return;
    emit SigSetZoomCenter(QPointF(std::clamp(double(pos.x() - r.left()) / r.width(), 0.0, 1.0),
                                  std::clamp(double(pos.y() - r.top()) / r.height(), 0.0, 1.0)));
}

void CSePa_Radar::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton) CenterAt(pEvent->position().toPoint());
}

void CSePa_Radar::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (pEvent->buttons() & Qt::LeftButton) CenterAt(pEvent->position().toPoint());
}

void CSePa_Radar::wheelEvent(QWheelEvent* pEvent)
{
    const int d = pEvent->angleDelta().y();
    if (d != 0) emit SigWheel(d);
    pEvent->accept();
}

// ----------------------------------------------------------- main controls

CSePa_MainControls::CSePa_MainControls(ISePa_Owner* pOwner, CSePa_Image* pImage, QWidget* pParent)
    : GUI::CGlobalSectionFrame(pParent), m_pOwner(pOwner), m_pImage(pImage)
{
    auto* layout = new QVBoxLayout(this);
    m_pRadar = new CSePa_Radar(pOwner, this);
    m_pRadar->setObjectName("sepa_radar");
    layout->addWidget(m_pRadar, 1);
    auto* row = new QHBoxLayout();
    m_pSlider = new QSlider(Qt::Horizontal, this);
    m_pSlider->setObjectName("sepa_zoom_slider");
    m_pSlider->setRange(0, 1000);
    m_pOneToOne = new QPushButton(QStringLiteral("1:1"), this);
    m_pOneToOne->setObjectName("sepa_zoom_1to1");
    row->addWidget(m_pSlider, 1);
    row->addWidget(m_pOneToOne);
    layout->addLayout(row);
    connect(m_pSlider, &QSlider::valueChanged, this, &CSePa_MainControls::OnZoom);
    if (m_pImage) {
        connect(m_pOneToOne, &QPushButton::clicked, m_pImage, &CSePa_Image::OnZoom1To1);
        connect(m_pImage, &CSePa_Image::SigSetZoomAera, m_pRadar, &CSePa_Radar::OnSetZoomAera);
        connect(m_pRadar, &CSePa_Radar::SigSetZoomCenter, m_pImage, &CSePa_Image::OnSetZoomCenter);
        connect(m_pRadar, &CSePa_Radar::SigWheel, m_pImage, &CSePa_Image::OnWheel);
        connect(m_pImage, &CSePa_Image::SigSetZoomAera, this, [this](Helper::CRectF) { Update(0u); });
    }
    Update(0u);
}

void CSePa_MainControls::Update(quint32 uiFlags)
{
    if (uiFlags & 2u) m_pRadar->UpdateImage();
    m_pRadar->update();
    if (!m_pImage) return;
    const float maxLog = Helper::LogBase(1.1f, m_pImage->GetMaxZoom());
    const float t = maxLog > 0.0f ? std::clamp(Helper::LogBase(1.1f, m_pImage->GetZoom()) / maxLog, 0.0f, 1.0f) : 0.0f;
    const bool blocked = m_pSlider->blockSignals(true);
    m_pSlider->setValue(Helper::RoundToInt(t * float(m_pSlider->maximum())));
    m_pSlider->blockSignals(blocked);
    m_pOneToOne->setEnabled(!Helper::FloatEqual(m_pImage->GetZoom(), m_pImage->GetOneToOneZoom()));
    CSePa_Painter* p = m_pOwner->GetPainter();
    setEnabled((!p || p->GetMode() != CSePa_Painter::ePIPETTE) && m_pOwner->GetCentralPage() == 0);
}

void CSePa_MainControls::OnZoom()
{
    if (!m_pImage) return;
    const float t = std::clamp(float(m_pSlider->value() - m_pSlider->minimum()) /
                                   float(std::max(1, m_pSlider->maximum() - m_pSlider->minimum())),
                               0.0f, 1.0f);
    const float zoom = std::pow(1.1f, t * Helper::LogBase(1.1f, m_pImage->GetMaxZoom()));
    m_pImage->SetZoom(m_pImage->GetZoomCenter(), zoom);
    Update(0u);
}
