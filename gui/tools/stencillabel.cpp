#include "gui/tools/stencillabel.h"

#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_stencil.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/helper.h"
#include "gui/tools/stencilpainter.h"

namespace {
constexpr float kMinRadius = 0.009f;
constexpr float kEditPixels = 6.0f;
bool Inside01(QPointF p) { return p.x() >= 0.0 && p.y() >= 0.0 && p.x() <= 1.0 && p.y() <= 1.0; }
}  // namespace

CStencilLabel::CStencilLabel(CStencilPainter* pPainter, QWidget* pParent)
    : GUI::CBaseLabel(pParent), m_pPainter(pPainter)
{
    setObjectName(QStringLiteral("stencil_view"));
    SetFrameWidth(3.0f);
    setMouseTracking(true);
    for (CStencilSlot*& p : m_pSlots) p = new CStencilSlot(this);
    ResetView();
}

CStencilLabel::~CStencilLabel()
{
    for (CStencilSlot* p : m_pSlots) delete p;
}

// ---- slot table ---------------------------------------------------------------

void CStencilLabel::ResetStencils()
{
    for (CStencilSlot* p : m_pSlots) p->Reset();
}

int CStencilLabel::GetUsedStencilCount() const
{
    return static_cast<int>(std::count_if(std::begin(m_pSlots), std::end(m_pSlots), [](auto* p) { return p->m_bInUse; }));
}

int CStencilLabel::GetSelectedStencil() const
{
    for (int i = 0; i < eMAX_STENCILS; ++i)
        if (m_pSlots[i]->m_bInUse && m_pSlots[i]->IsSelected()) return i;
    return -1;
}

SStencilCorrection* CStencilLabel::GetStencil(int iIndex)
{
    if (iIndex >= 0 && iIndex < eMAX_STENCILS && m_pSlots[iIndex]->m_bInUse) return &m_pSlots[iIndex]->m_Record;
    m_Fallback = SStencilCorrection();
    return &m_Fallback;
}

const SPackedStencils& CStencilLabel::GetPackedStencils()
{
    m_Packed = SPackedStencils();
    for (const CStencilSlot* p : m_pSlots) {
        if (!p->m_bInUse) continue;
        const unsigned n = m_Packed.uiCount++;
        m_Packed.fDstX[n] = static_cast<float>(p->m_Record.fPntDstPosRel.x());
        m_Packed.fDstY[n] = static_cast<float>(p->m_Record.fPntDstPosRel.y());
        m_Packed.fSrcX[n] = static_cast<float>(p->m_Record.fPntSrcPosRel.x());
        m_Packed.fSrcY[n] = static_cast<float>(p->m_Record.fPntSrcPosRel.y());
        m_Packed.fRadius[n] = p->m_Record.fRadiusRel;
    }
    return m_Packed;
}

void CStencilLabel::CompactSlots()
{
    int n = 0;
    for (int i = 0; i < eMAX_STENCILS; ++i) {
        if (!m_pSlots[i]->m_bInUse) continue;
        if (i != n) {
            std::swap(m_pSlots[n]->m_bInUse, m_pSlots[i]->m_bInUse);
            std::swap(m_pSlots[n]->m_Record, m_pSlots[i]->m_Record);
            m_pSlots[i]->Reset();
        }
        ++n;
    }
}

void CStencilLabel::DeselectAll()
{
    for (CStencilSlot* p : m_pSlots) {
        for (CStencilHandle* h : {p->m_pDst, p->m_pSrc}) {
            h->m_bSelected = false;
            h->m_dGrabX = h->m_dGrabY = 0.0;
        }
    }
}

// ---- geometry -----------------------------------------------------------------

QSizeF CStencilLabel::PictureSize() const
{
    return QSizeF(m_pPainter->m_Picture.m_Size.width(), m_pPainter->m_Picture.m_Size.height());
}

QSizeF CStencilLabel::FittedSize() const
{
    const QSizeF a = GetImageAreaF().size(), pic = PictureSize();
    if (a.isEmpty() || pic.isEmpty()) return QSizeF();
    return Helper::AdjustAspectRatioF(a, pic, 0);
}

void CStencilLabel::ResetView()
{
    m_fZoom = 1.0f;
    m_bPanning = false;
    m_bShowUnchanged = false;
    m_ptCenter = QPointF(0.5, 0.5);
    m_ptRatio = QPointF(1.0, 1.0);
    m_ptAnchor = QPointF();
    m_ptMousePicture = QPointF(-1.0, -1.0);
    m_rcDisplayed = QRectF();
}

void CStencilLabel::UpdateGeometry()
{
    const QRectF a = GetImageAreaF();
    if (a.isEmpty() || !m_pPainter->m_Picture.IsValid() || m_fZoom <= 0.0f) return;
    const QSizeF fit = FittedSize();
    if (fit.isEmpty()) return;
    m_rcSource = QRectF(QPointF(0, 0), PictureSize());
    m_ptRatio = QPointF(a.width() / fit.width(), a.height() / fit.height());
    const QSizeF d = fit * m_fZoom;
    auto axis = [](double A, double D, double& c, double& lo, double& hi) {
        if (D <= A) {
            lo = hi = 0.5;
        } else {
            lo = A / (2.0 * D);
            hi = 1.0 - lo;
        }
        c = std::clamp(c, lo, hi);
    };
    double cx = m_ptCenter.x(), cy = m_ptCenter.y(), lx, hx, ly, hy;
    axis(a.width(), d.width(), cx, lx, hx);
    axis(a.height(), d.height(), cy, ly, hy);
    m_ptCenter = QPointF(cx, cy);
    m_rcCenterRange = QRectF(lx, ly, hx - lx, hy - ly);
    m_rcDisplayed = QRectF(a.x() + a.width() / 2.0 - cx * d.width(), a.y() + a.height() / 2.0 - cy * d.height(),
                           d.width(), d.height());
}

float CStencilLabel::GetMaxZoom() const
{
    const QRectF a = GetImageAreaF();
    const QSizeF pic = PictureSize();
    if (a.isEmpty() || pic.isEmpty()) return 1.0f;
    const double f = GUI::MaxZoomFactor() * std::max(pic.width() / a.width(), pic.height() / a.height());
    return static_cast<float>(std::max(1.0, f));
}

void CStencilLabel::SetZoom(float fZoom)
{
    if (!std::isfinite(fZoom)) return;
    m_fZoom = std::clamp(fZoom, 1.0f, GetMaxZoom());
}

void CStencilLabel::ZoomBy(float fFactor)
{
    if (GetImageAreaF().isEmpty() || m_rcDisplayed.isEmpty()) return;
    SetZoom(m_fZoom * fFactor);
    UpdateGeometry();
}

void CStencilLabel::SetZoomRelative(float t)
{
    const float fMax = GetMaxZoom();
    const float L = std::log(fMax) / std::log(1.1f);
    if (!(L > 0.0f)) {
        m_fZoom = 1.0f;
        return;
    }
    m_fZoom = std::clamp(std::pow(1.1f, std::clamp(t * L, 0.0f, L)), 1.0f, fMax);
}

float CStencilLabel::GetZoomRelative() const
{
    const float L = std::log(GetMaxZoom()) / std::log(1.1f);
    if (!(L > 0.0f)) return 0.0f;
    return std::clamp(std::log(m_fZoom) / std::log(1.1f) / L, 0.0f, 1.0f);
}

void CStencilLabel::FitInitialZoom()
{
    const QSizeF fit = FittedSize();
    const double m = std::min(fit.width(), fit.height());
    const double f = m > 0.0 ? (kEditPixels / kMinRadius) / m : 1.0;
    m_fZoom = std::clamp(static_cast<float>(f > 1.0 ? 1.1 * f : 1.0), 1.0f, GetMaxZoom());
}

bool CStencilLabel::CanEdit() const
{
    return std::min(m_rcDisplayed.width(), m_rcDisplayed.height()) * kMinRadius >= kEditPixels;
}

QRectF CStencilLabel::GetVisibleRect() const
{
    const QRectF a = GetImageAreaF(), d = m_rcDisplayed;
    if (d.isEmpty()) return QRectF();
    const double x = std::max(0.0, (a.x() - d.x()) / d.width());
    const double y = std::max(0.0, (a.y() - d.y()) / d.height());
    const double w = (a.width() - 2.0 * std::max(0.0, d.x() - a.x())) / d.width();
    const double h = (a.height() - 2.0 * std::max(0.0, d.y() - a.y())) / d.height();
    return QRectF(x, y, w, h);
}

QPointF CStencilLabel::ToPicture(QPoint pos) const
{
    if (m_rcDisplayed.isEmpty()) return QPointF(-1.0, -1.0);
    const QRectF c = GetContentsRectF();
    const double px = std::clamp<double>(pos.x(), c.left(), c.right());
    const double py = std::clamp<double>(pos.y(), c.top(), c.bottom());
    return QPointF((px - m_rcDisplayed.x()) / m_rcDisplayed.width(), (py - m_rcDisplayed.y()) / m_rcDisplayed.height());
}

QPointF CStencilLabel::ToView(QPointF p) const
{
    return QPointF(p.x() * m_rcDisplayed.width() + m_rcDisplayed.x(), p.y() * m_rcDisplayed.height() + m_rcDisplayed.y());
}

float CStencilLabel::ViewRadius(float fRadiusRel) const
{
    return static_cast<float>(fRadiusRel * std::min(m_rcDisplayed.width(), m_rcDisplayed.height()));
}

// ---- editing ----------------------------------------------------------------

int CStencilLabel::CreateStencilAt(QPointF p)
{
    const int n = GetUsedStencilCount();
    if (n >= eMAX_STENCILS) return n;
    CStencilSlot* pSlot = m_pSlots[n];
    pSlot->m_Record = m_pPainter->GetTemplate();
    pSlot->m_Record.fPntDstPosRel = p;
    pSlot->m_bInUse = true;
    FindBestMatch(n);
    RematchOverlapping(n);
    SortByRadius();
    return n;
}

void CStencilLabel::SortByRadius()
{
    for (int i = 0; i < eMAX_STENCILS; ++i) {
        if (!m_pSlots[i]->m_bInUse) continue;
        for (int j = i + 1; j < eMAX_STENCILS; ++j)
            if (m_pSlots[j]->m_bInUse && m_pSlots[j]->m_Record.fRadiusRel > m_pSlots[i]->m_Record.fRadiusRel)
                std::swap(m_pSlots[i], m_pSlots[j]);
    }
}

void CStencilLabel::DeleteSelected()
{
    const int s = GetSelectedStencil();
    if (s < 0) return;
    for (int i = s; i + 1 < eMAX_STENCILS; ++i) {
        m_pSlots[i]->m_bInUse = m_pSlots[i + 1]->m_bInUse;
        m_pSlots[i]->m_Record = m_pSlots[i + 1]->m_Record;
        m_pSlots[i]->m_pDst->Clear();
        m_pSlots[i]->m_pSrc->Clear();
    }
    m_pSlots[eMAX_STENCILS - 1]->Reset();
    int k = s;
    for (int step = 0; step < eMAX_STENCILS; ++step) {
        k = k == 0 ? eMAX_STENCILS - 1 : k - 1;
        if (m_pSlots[k]->m_bInUse) {
            m_pSlots[k]->m_pDst->m_bSelected = true;
            break;
        }
    }
    emit SigCreatePixmap();
}

void CStencilLabel::SelectNeighbour(int iIndex, bool bForward)
{
    int k = iIndex;
    for (int step = 0; step < eMAX_STENCILS; ++step) {
        k = bForward ? (k + 1) % eMAX_STENCILS : (k <= 0 ? eMAX_STENCILS - 1 : k - 1);
        if (m_pSlots[k]->m_bInUse) {
            DeselectAll();
            m_pSlots[k]->m_pDst->m_bSelected = true;
            return;
        }
    }
}

void CStencilLabel::MoveSelectedBy(QPoint d)
{
    const int s = GetSelectedStencil();
    const SImageView& pic = m_pPainter->m_Picture;
    if (s < 0 || !pic.IsValid()) return;
    QPointF& p = m_pSlots[s]->m_Record.fPntDstPosRel;
    p += QPointF(double(d.x()) / pic.m_Size.width(), double(d.y()) / pic.m_Size.height());
    FindBestMatch(s);
    RematchOverlapping(s);
}

int CStencilLabel::GetHoveredStencil() const
{
    for (int i = eMAX_STENCILS - 1; i >= 0; --i)
        if (m_pSlots[i]->m_bInUse && m_pSlots[i]->IsHovered()) return i;
    return -1;
}

void CStencilLabel::UpdateHover(QPoint pos, QPointF picturePos, bool bLeftHeld)
{
    for (CStencilSlot* p : m_pSlots) p->m_pDst->m_bHovered = p->m_pSrc->m_bHovered = false;
    const int s = GetSelectedStencil();
    if (s >= 0) {
        m_pSlots[s]->m_pDst->Update(pos, picturePos, bLeftHeld);
        m_pSlots[s]->m_pSrc->Update(pos, picturePos, bLeftHeld);
    }
    for (int i = eMAX_STENCILS - 1; i >= 0; --i) {
        if (GetHoveredStencil() >= 0) break;
        if (!m_pSlots[i]->m_bInUse) continue;
        m_pSlots[i]->m_pDst->Update(pos, picturePos, bLeftHeld);
        m_pSlots[i]->m_pSrc->Update(pos, picturePos, bLeftHeld);
    }
}

void CStencilLabel::FindBestMatch(int iIndex)
{
    const SImageView& pic = m_pPainter->m_Picture;
    if (iIndex < 0 || iIndex >= eMAX_STENCILS || !m_pSlots[iIndex]->m_bInUse || !pic.IsValid()) return;
    SStencilCorrection& rec = m_pSlots[iIndex]->m_Record;
    if (!rec.bFindBestMatch) return;
    const SPackedStencils& pk = GetPackedStencils();
    if (static_cast<unsigned>(iIndex) >= pk.uiCount) return;
    MP_SetStencilMatchPreset(m_pPainter->m_iQuality);
    float x = 0.0f, y = 0.0f;
    const int32_t r = MP_StencilFindBestMatch(1.0f, static_cast<int32_t>(pk.uiCount), iIndex, pk.fDstX, pk.fDstY,
                                              pk.fRadius, static_cast<uint32_t>(pic.m_Size.width()),
                                              static_cast<uint32_t>(pic.m_Size.height()), static_cast<const quint16*>(pic.m_pData), &x, &y);
    if (r == 0)
        rec.fPntSrcPosRel = QPointF(x, y);
    else
        rec.bFindBestMatch = false;
    m_pSlots[iIndex]->m_bInUse = true;
    emit SigCreatePixmap();
}

void CStencilLabel::RematchOverlapping(int iIndex)
{
    if (iIndex < 0 || iIndex >= eMAX_STENCILS || !m_pSlots[iIndex]->m_bInUse) return;
    const double side = std::min(m_rcDisplayed.width(), m_rcDisplayed.height());
    const SStencilCorrection& a = m_pSlots[iIndex]->m_Record;
    for (int j = 0; j < eMAX_STENCILS; ++j) {
        if (j == iIndex || !m_pSlots[j]->m_bInUse) continue;
        const SStencilCorrection& b = m_pSlots[j]->m_Record;
        const QPointF d = ToView(a.fPntDstPosRel) - ToView(b.fPntSrcPosRel);
        if (std::hypot(d.x(), d.y()) <= (a.fRadiusRel + b.fRadiusRel) * side) FindBestMatch(j);
    }
}

// ---- mouse --------------------------------------------------------------------

void CStencilLabel::StorePositions(QPointF pos)
{
    m_ptMouseRel = GetRelativePositionF(pos);
    m_ptMousePicture = ToPicture(pos.toPoint());
}

void CStencilLabel::mousePressEvent(QMouseEvent* e)
{
    StorePositions(e->position());
    if (!Inside01(m_ptMousePicture)) {
        DeselectAll();
    } else if (e->button() == Qt::LeftButton) {
        DeselectAll();
        if (!m_pPainter->m_bNewStencil) {
            const int h = GetHoveredStencil();
            if (h >= 0 && CanEdit()) {
                m_pSlots[h]->StartDrag(m_ptMousePicture, true);
            } else if (h < 0) {
                m_bPanning = true;
                m_ptAnchor = m_ptMouseRel;
            }
        } else {
            emit SigSetNewStencil(false);
            if (CanEdit()) {
                const int n = CreateStencilAt(m_ptMousePicture);
                UpdateHover(e->position().toPoint(), m_ptMousePicture, false);
                // Sorting may have moved the new correction.
                int k = n;
                for (int i = 0; i < eMAX_STENCILS; ++i)
                    if (m_pSlots[i]->m_bInUse && m_pSlots[i]->m_Record.fPntDstPosRel == m_ptMousePicture) k = i;
                if (k < eMAX_STENCILS) m_pSlots[k]->StartDrag(m_ptMousePicture, true);
            }
        }
    } else if (e->button() == Qt::RightButton) {
        m_bShowUnchanged = true;
        emit SigCreatePixmap();
    }
    emit SigUpdate();
}

void CStencilLabel::mouseMoveEvent(QMouseEvent* e)
{
    StorePositions(e->position());
    if (!m_bPanning) {
        if (CanEdit()) UpdateHover(e->position().toPoint(), m_ptMousePicture, e->buttons() & Qt::LeftButton);
    } else if (m_fZoom > 0.0f) {
        const QPointF d = m_ptMouseRel - m_ptAnchor;
        m_ptCenter -= QPointF(d.x() * m_ptRatio.x() / m_fZoom, d.y() * m_ptRatio.y() / m_fZoom);
        m_ptAnchor = m_ptMouseRel;
    }
    emit SigUpdate();
}

void CStencilLabel::mouseReleaseEvent(QMouseEvent* e)
{
    Q_UNUSED(e);
    bool bChanged = false;
    if (!m_bPanning) {
        const int s = GetSelectedStencil();
        if (s >= 0) {
            FindBestMatch(s);
            RematchOverlapping(s);
            bChanged = true;
        }
    }
    m_bPanning = false;
    if (m_bShowUnchanged) {
        m_bShowUnchanged = false;
        emit SigCreatePixmap();
    } else if (bChanged) {
        emit SigCreatePixmap();
    }
    emit SigUpdate();
}

void CStencilLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    Q_UNUSED(e);
    const int h = GetHoveredStencil();
    if (CanEdit() && h >= 0) {
        if (m_pSlots[h]->GetHoveredHandle() == 2) emit SigToggleBestMatch();
        return;
    }
    m_fZoom = 1.0f;
    emit SigUpdate();
}

void CStencilLabel::OnWheel(int iDelta, QPoint pos)
{
    ZoomBy(iDelta < 0 ? 0.9090909f : 1.1f);
    StorePositions(pos);
    if (!CanEdit()) emit SigSetNewStencil(false);
    emit SigUpdate();
}

void CStencilLabel::wheelEvent(QWheelEvent* e) { OnWheel(e->angleDelta().y(), e->position().toPoint()); }
void CStencilLabel::OnZoomIn() { OnWheel(1, mapFromGlobal(QCursor::pos())); }
void CStencilLabel::OnZoomOut() { OnWheel(-1, mapFromGlobal(QCursor::pos())); }

void CStencilLabel::OnSetZoomCenter(QPointF p)
{
    m_ptCenter = p;
    emit SigUpdate();
}

void CStencilLabel::enterEvent(QEnterEvent* e)
{
    GUI::CBaseLabel::enterEvent(e);
    m_bMouseOver = true;
    emit SigUpdate();
}

void CStencilLabel::leaveEvent(QEvent* e)
{
    GUI::CBaseLabel::leaveEvent(e);
    m_bMouseOver = false;
    emit SigUpdate();
}

// ---- painting -----------------------------------------------------------------

void CStencilLabel::DrawStencil(QPainter& p, const CStencilSlot& slot) const
{
    const bool bEdit = CanEdit();
    const SStencilCorrection& r = slot.m_Record;
    QColor c(0xa0a0a0);
    if (bEdit && slot.IsSelected())
        c = QColor(0xffffff);
    else if (bEdit && slot.IsHovered())
        c = QColor(0xe0e064);
    p.setPen(QPen(c, 1));
    const QPointF dst = ToView(r.fPntDstPosRel), src = ToView(r.fPntSrcPosRel);
    const float rad = ViewRadius(r.fRadiusRel);
    const bool bSource = m_pPainter->m_bSourcesShown || slot.IsHovered() || slot.IsSelected();
    if (bSource) {
        QPointF a = src, b = dst;
        if (bEdit) {
            const QPointF d = dst - src;
            const double len = std::hypot(d.x(), d.y());
            if (len > 0.0) {
                const QPointF u = d / len;
                const double l = std::max(0.0, len - 2.0 * rad);
                a = src + u * rad;
                b = a + u * l;
            }
        }
        GUI::DrawShadowedLine(&p, QLineF(a, b).toLine(), 2);
    }
    if (bEdit) {
        GUI::DrawShadowedCircle(&p, dst.toPoint(), static_cast<int>(rad), 2);
        if (bSource) {
            for (int k = 0; k < 8; ++k)
                GUI::DrawShadowedArcAroundPoint(&p, src.toPoint(), static_cast<int>(rad), -11 + 45 * k, 22, 2);
            if (!r.bFindBestMatch) {
                for (int sx : {-1, 1})
                    for (int sy : {-1, 1}) {
                        const QPointF end = src + QPointF(sx * rad, sy * rad) * 0.5;
                        GUI::DrawShadowedLine(&p, QLineF(src, end).toLine(), 2);
                    }
            }
        }
    } else {
        GUI::DrawShadowedCross(&p, dst, 6.0f);
        if (bSource) GUI::DrawShadowedCross(&p, src, 6.0f);
    }
}

void CStencilLabel::paintEvent(QPaintEvent* e)
{
    Q_UNUSED(e);
    QPixmap* pPix = m_pPainter->GetPixmap(0);
    const QRectF a = GetImageAreaF();
    if (!pPix || pPix->isNull() || a.isEmpty() || m_rcDisplayed.isEmpty() || !m_pPainter->m_Picture.IsValid()) return;
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(GetContentsRectF(), GetBackgroundColor());
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    DrawFrame(&p);
    p.setClipRect(a);
    p.drawPixmap(m_rcDisplayed, *pPix, QRectF(pPix->rect()));
    if (!m_pPainter->m_bMouseInside) return;
    p.setClipRect(a.intersected(m_rcDisplayed));
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int pass = 0; pass < 3; ++pass)
        for (const CStencilSlot* s : m_pSlots) {
            if (!s->m_bInUse) continue;
            const int kind = s->IsSelected() ? 2 : (s->IsHovered() ? 1 : 0);
            if (kind == pass) DrawStencil(p, *s);
        }
    if (m_pPainter->m_bNewStencil && m_bMouseOver && Inside01(m_ptMousePicture)) {
        p.setPen(QPen(Qt::white, 1));
        GUI::DrawShadowedCircle(&p, ToView(m_ptMousePicture).toPoint(),
                                static_cast<int>(ViewRadius(m_pPainter->GetTemplate().fRadiusRel)));
    }
}

// ---- overview -----------------------------------------------------------------

CStencilPainterRadarLabel::CStencilPainterRadarLabel(CStencilPainter* pPainter, QWidget* pParent)
    : GUI::CBaseLabel(pParent), m_pPainter(pPainter)
{
    setObjectName(QStringLiteral("stencil_radar"));
    setMouseTracking(true);
}

CStencilPainterRadarLabel::~CStencilPainterRadarLabel() = default;

void CStencilPainterRadarLabel::UpdateGeometry()
{
    m_rcContents = GetContentsRectF();
    const SImageView& pic = m_pPainter->m_Picture;
    if (!pic.IsValid() || m_rcContents.isEmpty()) {
        m_rcTarget = QRectF();
        return;
    }
    m_rcSource = QRectF(0, 0, pic.m_Size.width(), pic.m_Size.height());
    const QSizeF room(std::max(0.0, m_rcContents.width() - 6.0), std::max(0.0, m_rcContents.height() - 6.0));
    const QSizeF t = room.isEmpty() ? QSizeF() : Helper::AdjustAspectRatioF(room, m_rcSource.size(), 0);
    m_rcTarget = QRectF(m_rcContents.x() + (m_rcContents.width() - t.width()) / 2.0,
                        m_rcContents.y() + (m_rcContents.height() - t.height()) / 2.0, t.width(), t.height());
}

QPointF CStencilPainterRadarLabel::ToPicture(QPointF pos) const
{
    if (m_rcTarget.isEmpty()) return QPointF(-1.0, -1.0);
    const double x = std::clamp(pos.x(), m_rcTarget.left(), m_rcTarget.right());
    const double y = std::clamp(pos.y(), m_rcTarget.top(), m_rcTarget.bottom());
    return QPointF((x - m_rcTarget.x()) / m_rcTarget.width(), (y - m_rcTarget.y()) / m_rcTarget.height());
}

void CStencilPainterRadarLabel::mousePressEvent(QMouseEvent* e)
{
    m_bPressed = true;
    emit SigSetZoomCenter(ToPicture(e->position()));
}

void CStencilPainterRadarLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (m_bPressed) emit SigSetZoomCenter(ToPicture(e->position()));
}

void CStencilPainterRadarLabel::mouseReleaseEvent(QMouseEvent* e)
{
    Q_UNUSED(e);
    m_bPressed = false;
}

void CStencilPainterRadarLabel::wheelEvent(QWheelEvent* e)
{
    emit SigWheel(e->angleDelta().y(), e->position().toPoint());
}

void CStencilPainterRadarLabel::paintEvent(QPaintEvent* e)
{
    Q_UNUSED(e);
    QPixmap* pPix = m_pPainter->GetPixmap(1);
    if (!pPix || pPix->isNull() || m_rcTarget.isEmpty()) return;
    QPainter p(this);
    p.fillRect(GetContentsRectF(), GetBackgroundColor());
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawPixmap(m_rcTarget, *pPix, QRectF(pPix->rect()));
    const QRectF v = m_pPainter->View()->GetVisibleRect();
    const QRectF r(m_rcTarget.x() + v.x() * m_rcTarget.width(), m_rcTarget.y() + v.y() * m_rcTarget.height(),
                   v.width() * m_rcTarget.width(), v.height() * m_rcTarget.height());
    p.setPen(QPen(Qt::white, 1));
    if (r.width() < 5.0 || r.height() < 5.0)
        GUI::DrawCross(&p, r.center(), 6.0f);
    else
        p.drawRect(r.adjusted(0, 0, -1, -1));
}
