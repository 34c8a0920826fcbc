#include "gui/raw/module/rawmoduleimage.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "gui/foundation/gui_paint.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/shortcutsettings.h"
#include "gui/raw/module/rawmoduleareas.h"
#include "gui/raw/module/rawmodulecontrols.h"
#include "gui/raw/module/rawmodulecustomcontrols.h"
#include "gui/widgets/customcursors.h"

namespace {

constexpr float kEpsilon = 1.1920929e-6f;

bool InsideStrict(const QRectF& r, QPointF p)
{
    return p.x() > r.left() && p.x() < r.right() && p.y() > r.top() && p.y() < r.bottom();
}

}  // namespace

CRawModuleImage::CRawModuleImage(QWidget* pModule) : CRawModuleLabel(pModule, false), m_pModule(pModule)
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    SetFrameWidth(3.0f);
    Reset();
}

CRawModuleImage::~CRawModuleImage() = default;

Helper::CGrowingBuffer<unsigned short>& CRawModuleImage::GetCalcBuffer()
{
    static Helper::CGrowingBuffer<unsigned short> buffer;
    return buffer;
}

void CRawModuleImage::OnImageSet(const SRawModuleImageRef& image)
{
    if (m_pHistogram) m_pHistogram->ComputeHistogram(image);
    if (m_bResetZoomRequest) {
        ZoomToPixelScale(QPointF(0.5, 0.5), 1.0f);
        m_bResetZoomRequest = false;
    }
}

void CRawModuleImage::CreateShortcuts(CShortcutSettings* pSettings)
{
    if (!pSettings) return;
    if (QShortcut* s = pSettings->CreateShortcut(this, QStringLiteral("zoomIn"), 0))
        connect(s, &QShortcut::activated, this, &CRawModuleImage::OnZoomIn);
    if (QShortcut* s = pSettings->CreateShortcut(this, QStringLiteral("zoomOut"), 0))
        connect(s, &QShortcut::activated, this, &CRawModuleImage::OnZoomOut);
}

void CRawModuleImage::Reset()
{
    ClearImages();
    m_bBusy = m_bCalculating = m_bSpinnerShown = false;
    m_iExposureIndex = -1;
    m_iHighlightedDot = 0;
    m_iShownImage = 0;
    m_Source = SRawModuleImageRef{nullptr, 0, 0};
    m_Result = SRawModuleImageRef{nullptr, 0, 0};
    m_eMode = eMODE_NONE;
    m_bMouseOverImage = m_bResetZoomRequest = m_bGridShown = false;
    m_fZoom = GUI::MinZoomFactor();
    m_fGamma = 1.0f;
    m_iRotationState = 1;
    m_iStartRotation = m_iPickedRotation = 0;
    m_dPanX = m_dPanY = 0.5;
    m_iMaxRotation = 0;
    m_dRatioX = m_dRatioY = 1.0;
    m_iAxis = 0;
    m_dLastX = m_dLastY = 0.0;
    m_bInBounds = false;
    m_DisplayRect = QRectF();
    m_PickLine = QLineF();
    std::fill(std::begin(m_uiGammaTable), std::end(m_uiGammaTable), 0u);
    m_fTableGamma = 0.0f;
}

void CRawModuleImage::ClearImages()
{
    m_BackBuffer = QImage();
    m_Overlay = QImage();
    setPixmap(QPixmap());
}

bool CRawModuleImage::IsValidView() const
{
    const QRectF area = GetImageAreaF();
    const QRectF pix = GetPixmapRectF();
    return area.width() > 0 && area.height() > 0 && pix.width() > 0 && pix.height() > 0;
}

float CRawModuleImage::MinZoom() const { return GUI::MinZoomFactor(); }

float CRawModuleImage::MaxZoom() const
{
    if (!IsValidView()) return 0.0f;
    const QRectF area = GetImageAreaF();
    const QRectF pix = GetPixmapRectF();
    const double f = std::max(pix.width() / area.width(), pix.height() / area.height());
    return std::max(MinZoom(), float(GUI::MaxZoomFactor() * f));
}

void CRawModuleImage::SetZoom(float fZoom)
{
    if (!IsValidView()) return;
    m_fZoom = std::clamp(fZoom, MinZoom(), MaxZoom());
}

void CRawModuleImage::ZoomBy(float fFactor)
{
    if (!IsValidView()) return;
    SetZoom(m_fZoom * fFactor);
}

void CRawModuleImage::ZoomToPixelScale(QPointF point, float fScale)
{
    if (!IsValidView()) return;
    const QRectF area = GetImageAreaF();
    const QRectF pix = GetPixmapRectF();
    SetZoom(float(std::max(pix.width() / area.width() * fScale, pix.height() / area.height() * fScale)));
    m_dPanX = point.x();
    m_dPanY = point.y();
}

float CRawModuleImage::GetZoomPosition() const
{
    const float lmax = Helper::LogBase(1.1f, MaxZoom());
    if (!(lmax > 0.0f)) return 0.0f;
    return std::clamp(Helper::LogBase(1.1f, m_fZoom) / lmax, 0.0f, 1.0f);
}

void CRawModuleImage::SetZoomPosition(float fValue)
{
    const float lmax = Helper::LogBase(1.1f, MaxZoom());
    const float e = std::clamp(fValue * lmax, 0.0f, std::max(0.0f, lmax));
    SetZoom(std::pow(1.1f, e));
}

bool CRawModuleImage::CanZoom() const
{
    if (!IsValidView()) return false;
    const QRectF area = GetImageAreaF();
    const QRectF pix = GetPixmapRectF();
    return std::min(area.width() / pix.width(), area.height() / pix.height()) < 0.75 * GUI::MaxZoomFactor();
}

void CRawModuleImage::SetBrightness(float fValue)
{
    const float b = std::clamp(0.6f + fValue * 0.79999995f, 0.6f, 1.4f);
    m_fGamma = b < 1.0f ? b * b : b * b * b * b;
}

void CRawModuleImage::UpdateGammaTable()
{
    if (std::fabs(m_fGamma - m_fTableGamma) < kEpsilon) return;
    for (int i = 0; i < 256; ++i) {
        const double v = 255.0 * std::pow(double(i) / 255.0, 1.0 / double(m_fGamma));
        m_uiGammaTable[i] = std::min(255u, unsigned(v));
    }
    m_fTableGamma = m_fGamma;
}

QRectF CRawModuleImage::CalcDisplayRect()
{
    m_DisplayRect = QRectF();
    if (!IsValidView() || !(m_fZoom > 0.0f)) return m_DisplayRect;
    const QRectF area = GetImageAreaF();
    const QSizeF fitted = Helper::AdjustAspectRatioF(area.size(), GetPixmapRectF().size(), 0);
    m_dRatioX = area.width() / fitted.width();
    m_dRatioY = area.height() / fitted.height();
    const QSizeF drawn = fitted * double(m_fZoom);
    auto axis = [](double A, double D, double& pan) {
        if (A - D >= 0.0) {
            pan = 0.5;
        } else {
            const double lo = (A / 2.0) / D;
            pan = std::clamp(pan, lo, 1.0 - lo);
        }
        return A / 2.0 - pan * D;
    };
    const double x = axis(area.width(), drawn.width(), m_dPanX);
    const double y = axis(area.height(), drawn.height(), m_dPanY);
    m_DisplayRect = QRectF(area.x() + x, area.y() + y, drawn.width(), drawn.height());
    return m_DisplayRect;
}

QPointF CRawModuleImage::MapToImage(QPointF point) const
{
    const QRectF d = m_DisplayRect;
    if (!IsValidView() || !(d.width() > 0) || !(d.height() > 0)) return QPointF(-1, -1);
    const QRectF area = GetImageAreaF();
    const QPointF rel = GetRelativePositionF(point);
    const double cw = area.width() + 6.0, ch = area.height() + 6.0;
    const double x = std::clamp(-d.x() + rel.x() * cw, -d.x(), -d.x() + cw) / d.width();
    const double y = std::clamp(-d.y() + rel.y() * ch, -d.y(), -d.y() + ch) / d.height();
    return QPointF(x, y);
}

bool CRawModuleImage::IsOnImage(QPointF point) const
{
    if (!InsideStrict(GetContentsRectF(), point)) return false;
    const QPointF m = MapToImage(point);
    return m.x() >= 0.0 && m.x() < 1.0 && m.y() >= 0.0 && m.y() < 1.0;
}

bool CRawModuleImage::SampleColor(QPointF mapped, QColor& color) const
{
    color = QColor(0, 0, 0);
    const QPixmap pix = pixmap();
    if (pix.isNull() || pix.width() < 1 || pix.height() < 1) return false;
    const int x = std::clamp(int(pix.width() * mapped.x()), 0, pix.width() - 1);
    const int y = std::clamp(int(pix.height() * mapped.y()), 0, pix.height() - 1);
    const QImage one = pix.copy(x, y, 1, 1).toImage();
    if (one.size() != QSize(1, 1)) return false;
    color = QColor::fromRgb(one.pixel(0, 0));
    return true;
}

void CRawModuleImage::DrawImage(QPainter& painter)
{
    const QPixmap pix = pixmap();
    if (!IsValidView() || pix.isNull() || m_Overlay.isNull()) return;
    const QRectF area = GetImageAreaF();
    m_Overlay.fill(Qt::transparent);
    {
        QPainter p(&m_Overlay);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawPixmap(m_DisplayRect.translated(-area.topLeft()), pix, QRectF(pix.rect()));
    }
    if (std::fabs(m_fGamma - 1.0f) >= kEpsilon) {
        UpdateGammaTable();
        for (int y = 0; y < m_Overlay.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(m_Overlay.scanLine(y));
            for (int x = 0; x < m_Overlay.width(); ++x) {
                const QRgb v = line[x];
                line[x] = qRgba(int(m_uiGammaTable[qRed(v)]), int(m_uiGammaTable[qGreen(v)]),
                                int(m_uiGammaTable[qBlue(v)]), qAlpha(v));
            }
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.drawImage(area.topLeft(), m_Overlay);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
}

void CRawModuleImage::paintEvent(QPaintEvent*)
{
    CalcDisplayRect();
    const QRect contents = contentsRect();
    if (m_BackBuffer.isNull() || m_BackBuffer.size() != contents.size()) {
        m_BackBuffer = QImage(contents.size(), QImage::Format_RGB32);
        m_BackBuffer.fill(GetBackgroundColor());
        std::cout << "CRawModuleImage::paintEvent -> Image created ( " << m_BackBuffer.width() << " x "
                  << m_BackBuffer.height() << " )" << std::endl;
    }
    const QSize areaSize = GetImageAreaF().size().toSize();
    if (m_Overlay.isNull() || m_Overlay.size() != areaSize) {
        m_Overlay = areaSize.isEmpty() ? QImage() : QImage(areaSize, QImage::Format_ARGB32);
        std::cout << "CRawModuleImage::paintEvent -> Overlay image created ( " << areaSize.width() << " x "
                  << areaSize.height() << " )" << std::endl;
    }
    m_bGridShown = false;
    if (!m_bBusy && !m_BackBuffer.isNull()) {
        QPainter p(&m_BackBuffer);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(m_BackBuffer.rect(), GetBackgroundColor());
        DrawFrame(&p);
        DrawImage(p);
        if (DrawGrid(p)) m_bGridShown = true;
    }
    QPainter painter(this);
    painter.drawImage(contents.topLeft(), m_BackBuffer);
    if (m_eMode == eMODE_PICK_ROTATE) DrawRotation(painter);
    if (m_bSpinnerShown) DrawBusyIndicator(painter);
}

void CRawModuleImage::OnWheel(int iDelta)
{
    if (m_eMode != eMODE_NONE) return;
    ZoomBy(iDelta >= 0 ? 1.1f : 0.9090909f);
    emit SigUpdate(4);
}

void CRawModuleImage::OnZoomIn() { OnWheel(1); }
void CRawModuleImage::OnZoomOut() { OnWheel(-1); }

void CRawModuleImage::wheelEvent(QWheelEvent* pEvent)
{
    OnWheel(pEvent->angleDelta().y());
    CRawModuleLabel::wheelEvent(pEvent);
}

void CRawModuleImage::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton) {
        const QPointF pos = pEvent->position();
        if (std::fabs(m_fZoom - MinZoom()) < kEpsilon) {
            if (IsOnImage(pos)) ZoomToPixelScale(MapToImage(pos), 1.0f);
        } else if (m_fZoom > MinZoom()) {
            SetZoom(MinZoom());
        }
        emit SigUpdate(4);
        // Not passed on: the base would turn it into a press and start a drag.
        return;
    }
    CRawModuleLabel::mouseDoubleClickEvent(pEvent);
}

void CRawModuleImage::mousePressEvent(QMouseEvent* pEvent)
{
    const QPointF pos = pEvent->position();
    const QPointF mapped = MapToImage(pos);
    if (pEvent->button() == Qt::LeftButton && InsideStrict(GetContentsRectF(), pos) && mapped.x() >= 0.0 &&
        mapped.x() < 1.0 && mapped.y() >= 0.0 && mapped.y() < 1.0) {
        if (m_eMode == eMODE_NONE) {
            m_eMode = eMODE_MOVE;
            const QPointF rel = GetRelativePositionF(pos);
            m_dLastX = rel.x();
            m_dLastY = rel.y();
        } else if (m_eMode == eMODE_PICK_ROTATE) {
            PickRotate(pos);
        } else if (m_eMode == eMODE_PICK_COLOR) {
            QColor color;
            if (SampleColor(mapped, color)) {
                // Switching the picker off first gives the lock back before
                // the new colour asks for a calculation.
                emit SigPickColor(false);
                emit SigSetColor(color);
            }
        }
    } else if (pEvent->button() == Qt::RightButton) {
        if (m_eMode == eMODE_NONE) {
            SetImage(m_Source);
            m_iShownImage = 1;
        } else if (m_eMode == eMODE_PICK_ROTATE) {
            emit SigPickRotate(false);
        }
    }
    emit SigUpdate(4);
    CRawModuleLabel::mousePressEvent(pEvent);
}

void CRawModuleImage::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton) {
        if (m_eMode == eMODE_MOVE) m_eMode = eMODE_NONE;
        else if (m_eMode == eMODE_PICK_ROTATE) {
            if (IsOnImage(pEvent->position())) PickRotate(pEvent->position());
            else emit SigPickRotate(false);
        }
    } else if (pEvent->button() == Qt::RightButton) {
        if (m_eMode == eMODE_NONE && !m_bBusy && !m_bCalculating) {
            SetImage(m_Result);
            m_iShownImage = 2;
        }
    }
    emit SigUpdate(4);
    CRawModuleLabel::mouseReleaseEvent(pEvent);
}

void CRawModuleImage::mouseMoveEvent(QMouseEvent* pEvent)
{
    const QPointF pos = pEvent->position();
    m_bMouseOverImage = IsOnImage(pos);
    if (m_eMode == eMODE_MOVE && m_fZoom > 0.0f) {
        const QPointF rel = GetRelativePositionF(pos);
        const double dx = rel.x() - m_dLastX, dy = rel.y() - m_dLastY;
        m_dLastX = rel.x();
        m_dLastY = rel.y();
        if (m_bMouseOverImage) {
            m_dPanX -= dx * m_dRatioX / double(m_fZoom);
            m_dPanY -= dy * m_dRatioY / double(m_fZoom);
        }
    } else if (m_eMode == eMODE_PICK_ROTATE && m_iRotationState == 2) {
        m_PickLine.setP2(pos);
        m_iPickedRotation = CalcRotation(m_PickLine);
        m_bInBounds = std::abs(m_iPickedRotation) <= m_iMaxRotation;
    }
    emit SigUpdate(0);
    CRawModuleLabel::mouseMoveEvent(pEvent);
}

void CRawModuleImage::leaveEvent(QEvent* pEvent)
{
    m_bMouseOverImage = false;
    emit SigUpdate(0);
    CRawModuleLabel::leaveEvent(pEvent);
}

void CRawModuleImage::OnPickColor(bool bOn)
{
    std::cout << "CRawModuleImage::OnPickColor: " << (bOn ? 1 : 0) << std::endl;
    if (bOn) {
        if (m_eMode != eMODE_NONE) return;
        m_eMode = eMODE_PICK_COLOR;
        m_bHoldsPickLock = g_pRawModuleInputLock && g_pRawModuleInputLock->LockInput(this);
    } else {
        if (m_eMode != eMODE_PICK_COLOR) return;
        m_eMode = eMODE_NONE;
        // Only a lock this picker took is given back.
        if (m_bHoldsPickLock && g_pRawModuleInputLock) g_pRawModuleInputLock->UnlockInput();
        m_bHoldsPickLock = false;
        if (QWidget* w = QApplication::widgetAt(QCursor::pos())) w->update();
    }
}

void CRawModuleImage::OnPickRotate(bool bOn)
{
    std::cout << "CRawModuleImage::OnPickRotate: " << (bOn ? 1 : 0) << std::endl;
    if (bOn) {
        if (m_eMode == eMODE_NONE) StartPickingRotate();
    } else if (m_eMode == eMODE_PICK_ROTATE) {
        m_iRotationState = 0;
        m_eMode = eMODE_NONE;
        // As with colour picking, only a lock taken here is given back.
        if (m_bHoldsPickLock && g_pRawModuleInputLock) g_pRawModuleInputLock->UnlockInput();
        m_bHoldsPickLock = false;
        if (QWidget* w = QApplication::widgetAt(QCursor::pos())) w->update();
    }
}

void CRawModuleImage::StartPickingRotate()
{
    m_iStartRotation = m_iPickedRotation = m_iMaxRotation = m_iAxis = 0;
    m_bInBounds = false;
    m_iRotationState = 1;
    m_eMode = eMODE_PICK_ROTATE;
    m_PickLine = QLineF();
    m_bHoldsPickLock = g_pRawModuleInputLock && g_pRawModuleInputLock->LockInput(this);
    auto* pSlider = m_pControls ? dynamic_cast<CRawModuleSlider*>(m_pControls->FindControlById(71)) : nullptr;
    if (pSlider) {
        m_iStartRotation = pSlider->GetValue();
        m_iMaxRotation = std::min(std::abs(pSlider->m_desc.iMin), std::abs(pSlider->m_desc.iMax));
        std::cout << "CRawModuleImage::StartPickingRotate() -> Max rotate: +-" << m_iMaxRotation << std::endl;
    }
}

void CRawModuleImage::PickRotate(QPointF point)
{
    const QPixmap pix = pixmap();
    if (!pix.isNull() && pix.width() > 0 && pix.height() > 0) {
        if (m_iRotationState == 1) {
            m_iRotationState = 2;
            m_PickLine = QLineF(point, point);
            return;
        }
        if (m_iRotationState != 2) return;
        m_iRotationState = 0;
        if (m_bInBounds) emit SigSetRotate(m_iPickedRotation);
        else std::cout << "CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds." << std::endl;
    }
    emit SigPickRotate(false);
}

int CRawModuleImage::CalcRotation(const QLineF& line)
{
    const double a = line.angle();
    const double dAxis = a + m_iStartRotation / 60.0;
    m_iAxis = dAxis < 45.0 ? 0 : dAxis < 135.0 ? 1 : dAxis < 225.0 ? 2 : dAxis < 315.0 ? 3 : 0;
    const double target = a < 45.0 ? 0.0 : a < 135.0 ? 90.0 : a < 225.0 ? 180.0 : a < 315.0 ? 270.0 : 360.0;
    return m_iStartRotation - Helper::RoundToInt((target - a) * 60.0);
}

int CRawModuleImage::SectorRadius(double dLength)
{
    if (dLength < 50.0) return 0;
    return int(50.0 + std::max(dLength - 50.0, 0.0) * 0.2);
}

int CRawModuleImage::GridSpacing(int iMinSide, float fSize)
{
    const float t = std::clamp(fSize * 0.85f + 0.15f, 0.15f, 1.0f);
    const int lo = std::max(iMinSide / 60, 3), hi = std::max(iMinSide / 5, 3);
    return Helper::Interpolate(lo, hi, t * t);
}

bool CRawModuleImage::DrawGrid(QPainter& painter)
{
    const QRect contents = contentsRect();
    if (!m_pControls || !m_pControls->IsGridVisible() || !contents.isValid()) return false;
    auto* pGrid = dynamic_cast<CRawModuleGridControl*>(m_pControls->FindControlById(68));
    if (!pGrid) return false;
    const int iSpacing = std::max(GridSpacing(std::min(contents.width(), contents.height()), pGrid->m_fSize), 1);
    painter.save();
    painter.setClipRect(GetImageAreaF());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(pGrid->m_fOpacity);
    const int cx = (contents.left() + contents.right() + 1) / 2, cy = (contents.top() + contents.bottom() + 1) / 2;
    if (std::fabs(m_fZoom - MinZoom()) < kEpsilon) {
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        GUI::DrawShadowedLine(&painter, QLine(contents.left(), cy, contents.right(), cy));
        GUI::DrawShadowedLine(&painter, QLine(cx, contents.top(), cx, contents.bottom()));
    }
    const int h = iSpacing / 2;
    for (int pass = 0; pass < 2; ++pass) {
        const int d = pass == 0 ? 1 : 0;
        painter.setPen(QPen(pass == 0 ? QColor(0x2E2E2E) : QColor(Qt::white), 1, Qt::SolidLine));
        for (int x = cx - h; contents.contains(x, cy); x -= iSpacing)
            painter.drawLine(x + d, contents.top() + d, x + d, contents.bottom() + d);
        for (int x = cx + h; contents.contains(x, cy); x += iSpacing)
            painter.drawLine(x + d, contents.top() + d, x + d, contents.bottom() + d);
        for (int y = cy - h; contents.contains(cx, y); y -= iSpacing)
            painter.drawLine(contents.left() + d, y + d, contents.right() + d, y + d);
        for (int y = cy + h; contents.contains(cx, y); y += iSpacing)
            painter.drawLine(contents.left() + d, y + d, contents.right() + d, y + d);
    }
    painter.restore();
    return true;
}

void CRawModuleImage::DrawRotation(QPainter& painter)
{
    if (m_iRotationState != 2 || !m_bMouseOverImage || m_PickLine.isNull()) return;
    auto* pPicker =
        m_pControls ? dynamic_cast<CRawModuleRotatePicker*>(m_pControls->FindControlById(72)) : nullptr;
    painter.save();
    painter.setClipRect(m_DisplayRect);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int r = SectorRadius(m_PickLine.length());
    if ((!pPicker || pPicker->m_bCircle) && r > 0) {
        const QRectF square(m_PickLine.p1() - QPointF(r, r), QSizeF(2 * r, 2 * r));
        const int iStart = m_iAxis * 90 - 20 - Helper::RoundToInt(m_iStartRotation / 60.0);
        for (int pass = 0; pass < 2; ++pass) {
            painter.setPen(QPen(pass == 0 ? QColor(0x2E2E2E) : QColor(Qt::white), pass == 0 ? 3 : 1));
            painter.drawPie(square, iStart * 16, 40 * 16);
        }
    }
    const int w = pPicker ? pPicker->m_iLineWidth : 1;
    painter.setPen(QPen(QColor(0x2E2E2E), w + 2));
    painter.drawLine(m_PickLine);
    painter.setPen(QPen(m_bInBounds ? QColor(Qt::white) : QColor(Qt::red), w));
    painter.drawLine(m_PickLine);
    painter.restore();
}

void CRawModuleImage::OnResetZoom() { m_bResetZoomRequest = true; }

void CRawModuleImage::OnAbort()
{
    std::cout << "CRawModuleImage::OnAbort - m_eMode: " << int(m_eMode) << std::endl;
    if (m_eMode == eMODE_PICK_COLOR) emit SigPickColor(false);
    else if (m_eMode == eMODE_PICK_ROTATE) emit SigPickRotate(false);
}

void CRawModuleImage::UpdateMouseColor()
{
    bool valid = false;
    QColor color(0, 0, 0);
    if ((m_eMode == eMODE_NONE || m_eMode == eMODE_PICK_COLOR) && m_bMouseOverImage)
        valid = SampleColor(MapToImage(QPointF(mapFromGlobal(QCursor::pos()))), color);
    emit SigMouseColor(valid, color);
}

void CRawModuleImage::UpdateImage(bool bRecalc, int iExposure, const SRawModuleData& values)
{
    if (bRecalc) RequestRecalculation();
    else if (!m_bBusy) repaint();
    if (!m_bBusy) {
        if (m_eMode == eMODE_PICK_COLOR) {
            if (m_bMouseOverImage) QApplication::changeOverrideCursor(CustomCursor(eCURSOR_PIPETTE));
            else QApplication::changeOverrideCursor(Qt::ForbiddenCursor);
        } else if (m_eMode == eMODE_PICK_ROTATE) {
            if (m_bMouseOverImage) QApplication::changeOverrideCursor(CustomCursor(eCURSOR_CROSS));
            else QApplication::changeOverrideCursor(Qt::ForbiddenCursor);
        }
    } else if (iExposure < 0) {
        // Nothing to develop: do not stay busy for ever.
        m_bBusy = false;
        m_bSpinnerShown = false;
    } else {
        StartCalculation(this, iExposure, values);
    }
    UpdateMouseColor();
}
