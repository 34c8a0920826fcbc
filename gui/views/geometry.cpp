#include "gui/views/geometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "engine/imaging/mp_preview.h"
#include "engine/imaging/mp_toolviews.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/threadsafepixmap.h"
#include "gui/widgets/positionpicker.h"
#include "gui/views/geometrypainter.h"

namespace {

constexpr float kNewValues[7] = {0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
constexpr quint32 kHandleFlags[8] = {3, 6, 12, 9, 1, 2, 4, 8};

float Finite(float v)
{
    return std::isfinite(v) ? v : 0.0f;
}

int TruncDist(QPoint a, QPoint b)
{
    const double dx = a.x() - b.x(), dy = a.y() - b.y();
    return int(std::sqrt(dx * dx + dy * dy));
}

}  // namespace

// ---- GeometryShapeData -------------------------------------------------------

void GeometryShapeData::Clear()
{
    iType = eNone;
    for (CBoundedValue& v : aValues)
        v = CBoundedValue(0.0f, 0.0f, 1.0f);
}

void GeometryShapeData::InitNew(bool bPositive)
{
    iType = bPositive ? ePositive : eNegative;
    for (int i = 0; i < 7; ++i)
        aValues[i] = CBoundedValue(kNewValues[i], 0.0f, 1.0f);
}

void GeometryShapeData::SetValue(int i, float v)
{
    aValues[i].m_fMin = 0.0f;
    aValues[i].m_fMax = 1.0f;
    aValues[i].SetValue(Finite(v));
}

void GeometryShapeData::FromFloats(const float af[8])
{
    const float t = Finite(af[0]);
    // Far outside the int range the type is simply no shape.
    const int r = std::fabs(t) < 1e6f ? Helper::RoundToInt(t) : 0;
    iType = (r == ePositive || r == eNegative) ? r : eNone;
    for (int i = 0; i < 7; ++i)
        SetValue(i, af[i + 1]);
}

void GeometryShapeData::ToFloats(float af[8]) const
{
    af[0] = iType == ePositive ? 1.0f : iType == eNegative ? 2.0f : 0.0f;
    for (int i = 0; i < 7; ++i)
        af[i + 1] = Value(i);
}

void SGeometryHandle::Reset()
{
    bVisible = bHovered = bDragging = false;
    position = grabOffset = QPoint();
}

// ---- CGeometry ----------------------------------------------------------------

CGeometry::CGeometry(CGeometryLabel* pLabel, quint32 uiIndex) : QObject(pLabel), m_uiIndex(uiIndex), m_pLabel(pLabel)
{
    m_Handles.pShape = this;
    for (int i = 0; i < 8; ++i)
    {
        m_Handles.aHandles[i].pSet = &m_Handles;
        m_Handles.aHandles[i].uiFlags = kHandleFlags[i];
    }
    Clear();
}

void CGeometry::ResetHandles()
{
    for (SGeometryHandle& h : m_Handles.aHandles)
        h.Reset();
}

void CGeometry::Clear()
{
    m_uiState = eIdle;
    m_GrabOffset = QPoint();
    ResetHandles();
    m_Data.Clear();
}

void CGeometry::SetFromPositionGroup(const HDRPositionPicker* pPicker)
{
    Clear();
    if (!pPicker || m_uiIndex >= 32)
        return;
    float af[8] = {};
    pPicker->GetPositionGroup(&af[0], &af[1], &af[2], &af[3], &af[4], &af[5], &af[6], &af[7], int(m_uiIndex));
    m_Data.FromFloats(af);
}

void CGeometry::WriteToPositionGroup(HDRPositionPicker* pPicker) const
{
    if (!pPicker || m_uiIndex >= 32)
        return;
    float af[8];
    m_Data.ToFloats(af);
    pPicker->SetPositionGroup(af[0], af[1], af[2], af[3], af[4], af[5], af[6], af[7], int(m_uiIndex));
}

void CGeometry::WriteRenderSet(float* pSets, bool bShowAll) const
{
    if (!pSets || m_uiIndex >= 32 || !(bShowAll || (m_uiState >= eHover && m_uiState <= eResizing)))
        return;
    m_Data.ToFloats(pSets + 8 * m_uiIndex);
}

void CGeometry::InitNew(bool bPositive)
{
    m_uiState = eIdle;
    ResetHandles();
    m_Data.InitNew(bPositive);
}

void CGeometry::CopyFrom(const CGeometry& other)
{
    m_uiState = eIdle;
    m_GrabOffset = QPoint();
    ResetHandles();
    m_Data = other.m_Data;
}

QColor CGeometry::TypeColor() const
{
    if (m_Data.iType == GeometryShapeData::ePositive)
        return QColor(128, 255, 128);
    if (m_Data.iType == GeometryShapeData::eNegative)
        return QColor(255, 128, 128);
    return QColor(0, 0, 0);
}

QPoint CGeometry::Center() const
{
    const CBoundedRect& a = m_pLabel->PictureArea();
    const int W = a.Width(), H = a.Height();
    if (W <= 0 || H <= 0)
        return QPoint();
    CBoundedRect::SCoord x = a.Coord(0), y = a.Coord(1);
    x.Set(a.Left() + Helper::RoundToInt(double(W) * m_Data.Value(5)));
    y.Set(a.Top() + Helper::RoundToInt(double(H) * m_Data.Value(6)));
    return QPoint(x.iValue, y.iValue);
}

QPoint CGeometry::HalfSize() const
{
    const CBoundedRect& a = m_pLabel->PictureArea();
    const int W = a.Width(), H = a.Height();
    if (W <= 0 || H <= 0)
        return QPoint();
    return QPoint(std::clamp(Helper::RoundToInt(double(W) * m_Data.Value(0)), 0, W),
                  std::clamp(Helper::RoundToInt(double(H) * m_Data.Value(1)), 0, H));
}

QRect CGeometry::Rect() const
{
    const CBoundedRect& a = m_pLabel->PictureArea();
    if (a.Width() <= 0 || a.Height() <= 0)
        return QRect();
    const QPoint c = Center(), s = HalfSize();
    CBoundedRect r;
    r.SetHorizontalBounds(a.Coord(0).iMin, a.Coord(0).iMax);
    r.SetVerticalBounds(a.Coord(1).iMin, a.Coord(1).iMax);
    r.SetRect(c.x() - s.x(), c.y() - s.y(), c.x() + s.x(), c.y() + s.y());
    return r.Values();
}

void CGeometry::SetCenter(QPoint p)
{
    const CBoundedRect& a = m_pLabel->PictureArea();
    const int W = a.Width(), H = a.Height();
    if (W <= 0 || H <= 0)
        return;
    m_Data.SetValue(5, float(double(p.x() - a.Left()) / W));
    m_Data.SetValue(6, float(double(p.y() - a.Top()) / H));
}

void CGeometry::SetHalfSize(int a, int b)
{
    const CBoundedRect& area = m_pLabel->PictureArea();
    const int W = area.Width(), H = area.Height();
    if (W <= 0 || H <= 0)
        return;
    m_Data.SetValue(0, float(double(std::max(a, 0)) / W));
    m_Data.SetValue(1, float(double(std::max(b, 0)) / H));
}

void CGeometry::UpdateHandles()
{
    const CBoundedRect& a = m_pLabel->PictureArea();
    if (a.Width() <= 0 || a.Height() <= 0)
        return;
    const QRect r = Rect();
    const QPoint c = Center();
    const int l = r.left(), t = r.top(), rr = r.right(), b = r.bottom();
    for (SGeometryHandle& h : m_Handles.aHandles)
    {
        int x, y;
        bool bX, bY;
        if (h.uiFlags & 1)
        {
            x = l;
            bX = c.x() - l >= (l == a.Left() ? 22 : 10);
        }
        else if (h.uiFlags & 4)
        {
            x = rr;
            bX = rr - c.x() >= (rr == a.Right() ? 22 : 10);
        }
        else
        {
            x = c.x();
            bX = std::max(c.x() - l, rr - c.x()) >= 43;
        }
        if (h.uiFlags & 2)
        {
            y = t;
            bY = c.y() - t >= (t == a.Top() ? 22 : 10);
        }
        else if (h.uiFlags & 8)
        {
            y = b;
            bY = b - c.y() >= (b == a.Bottom() ? 22 : 10);
        }
        else
        {
            y = c.y();
            bY = std::max(c.y() - t, b - c.y()) >= 43;
        }
        h.position = QPoint(x, y);
        h.bVisible = bX && bY;
    }
}

void CGeometry::MoveHandle(SGeometryHandle& h, QPoint p, Qt::MouseButtons buttons)
{
    const CBoundedRect& a = m_pLabel->PictureArea();
    if (a.Width() <= 0 || a.Height() <= 0)
        return;
    const QPoint c = Center();
    if (h.bDragging)
    {
        const QPoint d = p - h.grabOffset;
        const QPoint s = HalfSize();
        int hw = s.x(), hh = s.y();
        if (h.uiFlags & 5)
        {
            hw = (h.uiFlags & 1) ? c.x() - d.x() : d.x() - c.x();
            if (hw < 12)
                hw = 11;
        }
        if (h.uiFlags & 10)
        {
            hh = (h.uiFlags & 2) ? c.y() - d.y() : d.y() - c.y();
            if (hh < 12)
                hh = 11;
        }
        SetHalfSize(hw, hh);
        return;
    }
    if (buttons != Qt::NoButton)
        return;
    // Hover radius: half the distance to the nearest neighbour handle.
    int m = INT_MAX;
    if (!h.IsCorner())
        m = (h.uiFlags & 5) ? std::abs(h.position.x() - c.x()) : std::abs(h.position.y() - c.y());
    for (const SGeometryHandle& o : m_Handles.aHandles)
    {
        if (&o == &h || !o.bVisible)
            continue;
        if ((o.uiFlags & 10) == (h.uiFlags & 10))
            m = std::min(m, std::abs(o.position.x() - h.position.x()));
        else if ((o.uiFlags & 5) == (h.uiFlags & 5))
            m = std::min(m, std::abs(o.position.y() - h.position.y()));
    }
    const int r = std::clamp(m == INT_MAX ? 60 : m / 2 - 1, 10, 30);
    h.bHovered = m_pLabel->OuterArea().contains(p) && TruncDist(p, h.position) <= r;
}

void CGeometry::MouseMove(QPoint p, Qt::MouseButtons buttons)
{
    switch (m_uiState)
    {
    case eIdle:
    case eHover:
        if (buttons == Qt::NoButton)
            m_uiState = (m_pLabel->OuterArea().contains(p) && TruncDist(p, Center()) < 31) ? eHover : eIdle;
        break;
    case eSelected:
    case eResizing:
        for (SGeometryHandle& h : m_Handles.aHandles)
            if (h.bVisible)
                MoveHandle(h, p, buttons);
        break;
    case eMoving:
        SetCenter(p - m_GrabOffset);
        break;
    default:
        break;
    }
}

void CGeometry::MousePress(QPoint p, Qt::MouseButton button, bool bSkipHit)
{
    if (button != Qt::LeftButton)
        return;
    if (m_uiState == eHover && !bSkipHit)
    {
        m_pLabel->SetAllIdle();
        m_uiState = eSelected;
        emit SigSelectionChanged();
        MousePress(p, button, true);
        return;
    }
    if (m_uiState != eSelected)
        return;
    bool bOnHandle = false;
    for (const SGeometryHandle& h : m_Handles.aHandles)
        bOnHandle = bOnHandle || (h.bVisible && h.bHovered);
    if (!bSkipHit && !bOnHandle && !Rect().contains(p))
    {
        m_uiState = eIdle;
        return;
    }
    bool bDragging = false;
    for (SGeometryHandle& h : m_Handles.aHandles)
        if (h.bVisible && h.bHovered)
        {
            h.bDragging = true;
            h.grabOffset = p - h.position;
            bDragging = true;
        }
    if (bDragging)
        m_uiState = eResizing;
    else
    {
        m_uiState = eMoving;
        m_GrabOffset = p - Center();
    }
}

void CGeometry::MouseRelease(QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    bool bChanged = false;
    for (SGeometryHandle& h : m_Handles.aHandles)
    {
        if (h.bVisible && button == Qt::LeftButton)
            h.bHovered = h.bDragging = false;
        h.grabOffset = QPoint();
    }
    if (button == Qt::LeftButton && (m_uiState == eMoving || m_uiState == eResizing))
    {
        m_GrabOffset = QPoint();
        m_uiState = eSelected;
        bChanged = true;
    }
    MouseMove(p, buttons);
    if (bChanged)
        emit SigUpdateGeometry();
}

void CGeometry::MouseLeave()
{
    for (SGeometryHandle& h : m_Handles.aHandles)
        h.bHovered = false;
}

// ---- CGeometryLabel -------------------------------------------------------------

CGeometryLabel::CGeometryLabel(CGeometryPainter* pPainter) : GUI::CBaseLabel(pPainter), m_pPainter(pPainter)
{
    for (int i = 0; i < kShapes; ++i)
    {
        m_apShapes[i] = new CGeometry(this, quint32(i));
        if (pPainter)
        {
            connect(m_apShapes[i], &CGeometry::SigUpdateGeometry, pPainter, &CGeometryPainter::OnUpdateGeometry);
            connect(m_apShapes[i], &CGeometry::SigSelectionChanged, pPainter, &CGeometryPainter::OnSelectionChanged);
        }
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
    ClearAll();
}

CGeometryLabel::~CGeometryLabel() = default;

void CGeometryLabel::ClearAll()
{
    m_dPhase = 0.0;
    m_iExpectedWidth = m_iExpectedHeight = 0;
    m_OuterArea = QRect();
    m_PictureArea = CBoundedRect();
    for (CGeometry* p : m_apShapes)
        p->Clear();
    std::fill(std::begin(m_afRenderSets), std::end(m_afRenderSets), 0.0f);
}

void CGeometryLabel::SetAllIdle()
{
    for (CGeometry* p : m_apShapes)
        p->m_uiState = CGeometry::eIdle;
}

int CGeometryLabel::FirstSelected() const
{
    for (int i = 0; i < kShapes; ++i)
        if (m_apShapes[i]->IsSelected())
            return i;
    return -1;
}

int CGeometryLabel::CountGeometries() const
{
    int n = 0;
    for (const CGeometry* p : m_apShapes)
        n += p->IsUsed() ? 1 : 0;
    return n;
}

void CGeometryLabel::AddGeometry(bool bPositive)
{
    for (CGeometry* p : m_apShapes)
        if (!p->IsUsed())
        {
            SetAllIdle();
            p->InitNew(bPositive);
            p->m_uiState = CGeometry::eSelected;
            emit p->SigSelectionChanged();
            return;
        }
}

void CGeometryLabel::SelectGeometry(int i)
{
    if (i < 0 || i >= kShapes || !m_apShapes[i]->IsUsed())
        return;
    SetAllIdle();
    m_apShapes[i]->m_uiState = CGeometry::eSelected;
    emit m_apShapes[i]->SigSelectionChanged();
}

void CGeometryLabel::SelectOther(bool bNext)
{
    int L = -1;
    for (int i = 0; i < kShapes; ++i)
        if (m_apShapes[i]->IsUsed())
            L = i;
    if (L < 0)
        return;
    const int s = FirstSelected();
    int t;
    if (bNext)
        t = s + 1 > L ? 0 : s + 1;
    else
        t = s - 1 < 0 ? L : s - 1;
    SelectGeometry(t);
}

void CGeometryLabel::InvertGeometry(int i)
{
    if (i < 0 || i >= kShapes || !m_apShapes[i]->IsUsed())
        return;
    GeometryShapeData& d = m_apShapes[i]->m_Data;
    d.iType = d.iType == GeometryShapeData::ePositive ? GeometryShapeData::eNegative : GeometryShapeData::ePositive;
}

void CGeometryLabel::DuplicateSelected()
{
    const int s = FirstSelected();
    int f = -1;
    for (int i = 0; i < kShapes && f < 0; ++i)
        if (!m_apShapes[i]->IsUsed())
            f = i;
    if (s < 0 || f < 0)
        return;
    SetAllIdle();
    m_apShapes[f]->CopyFrom(*m_apShapes[s]);
    m_apShapes[f]->m_Data.SetValue(5, 0.5f);
    m_apShapes[f]->m_Data.SetValue(6, 0.5f);
    m_apShapes[f]->m_uiState = CGeometry::eSelected;
    emit m_apShapes[f]->SigSelectionChanged();
}

void CGeometryLabel::DeleteSelected()
{
    const int s = FirstSelected();
    if (s < 0)
        return;
    SetAllIdle();
    for (int i = s; i + 1 < kShapes; ++i)
        m_apShapes[i]->CopyFrom(*m_apShapes[i + 1]);
    m_apShapes[kShapes - 1]->Clear();
    for (int i = kShapes - 1; i >= 0; --i)
        if (m_apShapes[i]->IsUsed())
        {
            SelectGeometry(i);
            break;
        }
}

const GeometryShapeData& CGeometryLabel::GetSelectedShape() const
{
    static GeometryShapeData s_Selected;
    const int s = FirstSelected();
    if (s < 0)
        s_Selected.Clear();
    else
        s_Selected = m_apShapes[s]->m_Data;
    return s_Selected;
}

void CGeometryLabel::AdvancePhase(double dMs)
{
    if (pixmap().isNull() || !std::isfinite(dMs))
        return;
    m_dPhase = std::fmod(m_dPhase + dMs, 2000.0);
    if (m_dPhase < 0.0)
        m_dPhase += 2000.0;
}

void CGeometryLabel::RenderPicture()
{
    int iw = 0, ih = 0;
    const quint16* pPicture = CGeometryPainter::CurrentImage(&iw, &ih);
    const QRect cr = contentsRect();
    if (m_iExpectedWidth < 1 || m_iExpectedHeight < 1 || !pPicture || iw != m_iExpectedWidth ||
        ih != m_iExpectedHeight || cr.width() <= 12 || cr.height() <= 12)
        return;
    const int w = cr.width() - 12, h = cr.height() - 12;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    MP_CalcCenteredFitRectF(w, h, iw, ih, &x0, &y0, &x1, &y1);
    m_PictureArea = CBoundedRect();
    m_PictureArea.SetHorizontalBounds(6, w + 5);
    m_PictureArea.SetVerticalBounds(6, h + 5);
    // The fit is given as fractions of the render area.
    m_PictureArea.SetRect(Helper::RoundToInt(double(x0) * w) + 6, Helper::RoundToInt(double(y0) * h) + 6,
                          Helper::RoundToInt(double(x1) * w) + 6, Helper::RoundToInt(double(y1) * h) + 6);
    m_OuterArea = m_PictureArea.Values().adjusted(-6, -6, 6, 6);
    for (CGeometry* p : m_apShapes)
        if (p->IsUsed())
            p->UpdateHandles();

    const int iMode = m_pPainter ? m_pPainter->DisplayMode() : 0;
    const bool bSets = m_pPainter && m_pPainter->MouseInside() && (iMode == 1 || iMode == 2);
    if (bSets)
    {
        std::fill(std::begin(m_afRenderSets), std::end(m_afRenderSets), 0.0f);
        for (const CGeometry* p : m_apShapes)
            p->WriteRenderSet(m_afRenderSets, iMode == 2);
    }
    m_Pixels.tCreate(uint32_t(w) * uint32_t(h), Helper::eCP_ON_CREATE);
    unsigned int* pOut = m_Pixels.GetData();
    if (!pOut)
        return;
    if (MP_MT_RenderGeometryPreview(w, h, pOut, iw, ih, pPicture, bSets ? m_afRenderSets : nullptr, kShapes * 8,
                                    m_pPainter ? m_pPainter->RenderValue() : 0.5f) != 1)
        return;
    m_bRenderedWithSets = bSets;
    const QImage img(reinterpret_cast<const uchar*>(pOut), w, h, w * 4, QImage::Format_ARGB32);
    setPixmap(CThreadSafePixmap(&img).m_Pixmap);
}

void CGeometryLabel::mousePressEvent(QMouseEvent* pEvent)
{
    if (pixmap().isNull())
        return;
    const QPoint p = pEvent->position().toPoint();
    for (CGeometry* s : m_apShapes)
        if (s->IsUsed())
            s->MousePress(p, pEvent->button());
    emit SigUpdate();
}

void CGeometryLabel::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pixmap().isNull())
        return;
    const QPoint p = pEvent->position().toPoint();
    for (CGeometry* s : m_apShapes)
        if (s->IsUsed())
            s->MouseRelease(p, pEvent->button(), pEvent->buttons());
    emit SigUpdate();
}

void CGeometryLabel::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (pixmap().isNull())
        return;
    const QPoint p = pEvent->position().toPoint();
    for (CGeometry* s : m_apShapes)
        if (s->IsUsed())
            s->MouseMove(p, pEvent->buttons());
    emit SigUpdate();
}

void CGeometryLabel::leaveEvent(QEvent* pEvent)
{
    GUI::CBaseLabel::leaveEvent(pEvent);
    if (pixmap().isNull())
        return;
    for (CGeometry* s : m_apShapes)
        if (s->IsUsed())
            s->MouseLeave();
    emit SigUpdate();
}

void CGeometryLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap pm = pixmap();
    if (!pm.isNull())
    {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(6, 6, pm);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    if (!m_pPainter || !m_pPainter->MouseInside())
        return;
    for (const CGeometry* s : m_apShapes)
        if (s->IsUsed())
            PaintShape(&painter, *s);
}

void CGeometryLabel::PaintShape(QPainter* pPainter, const CGeometry& shape) const
{
    const QRect r = shape.Rect();
    const QPoint c = shape.Center();
    const quint32 st = shape.m_uiState;
    const bool bActive = st >= CGeometry::eHover && st <= CGeometry::eResizing;
    const bool bDiff = st >= CGeometry::eSelected && st <= CGeometry::eResizing;
    pPainter->save();
    if (bActive)
    {
        if (bDiff)
            pPainter->setCompositionMode(QPainter::CompositionMode_Difference);
        // Dash lengths follow the side length (pen units are the pen width 1).
        auto dashed = [&](QPoint a, QPoint b, int len) {
            QPen pen(Qt::white, 1);
            pen.setDashPattern({std::max(1.0, len / 64.0), std::max(1.0, len / 32.0)});
            pPainter->setPen(pen);
            pPainter->drawLine(a, b);
        };
        dashed(r.topLeft(), r.topRight(), r.width());
        dashed(r.bottomLeft(), r.bottomRight(), r.width());
        dashed(r.topLeft(), r.bottomLeft(), r.height());
        dashed(r.topRight(), r.bottomRight(), r.height());
        pPainter->setPen(QPen(Qt::white, 1, Qt::DotLine));
        pPainter->drawLine(QPoint(r.left(), c.y()), c);
        pPainter->drawLine(QPoint(r.right(), c.y()), c);
        pPainter->drawLine(QPoint(c.x(), r.top()), c);
        pPainter->drawLine(QPoint(c.x(), r.bottom()), c);
        pPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    QColor outer, inner;
    if (bActive)
    {
        outer = shape.TypeColor();
        inner = Qt::black;
    }
    else
    {
        const float t = float(m_dPhase / 2000.0);
        const float t2 = std::fmod(t + 0.5f, 1.0f);
        outer = Helper::InterpolateColorTriangle(QColor(64, 64, 64), shape.TypeColor(), t);
        inner = Helper::InterpolateColorTriangle(Qt::black, QColor(128, 128, 128), t2);
    }
    pPainter->setRenderHint(QPainter::Antialiasing, true);
    pPainter->setPen(Qt::NoPen);
    pPainter->setBrush(inner);
    pPainter->drawEllipse(QPointF(c), 6, 6);
    pPainter->setBrush(outer);
    pPainter->drawEllipse(QPointF(c), 5, 5);
    pPainter->setBrush(outer.lighter(120));
    pPainter->drawEllipse(QPointF(c), 3, 3);
    pPainter->setRenderHint(QPainter::Antialiasing, false);
    pPainter->setOpacity(0.4);
    pPainter->setPen(QPen(Qt::black, 1, Qt::SolidLine));
    pPainter->drawLine(c + QPoint(-3, 0), c + QPoint(3, 0));
    if (shape.m_Data.iType == GeometryShapeData::ePositive)
        pPainter->drawLine(c + QPoint(0, -3), c + QPoint(0, 3));
    pPainter->setOpacity(1.0);
    if (st == CGeometry::eSelected || st == CGeometry::eResizing)
        for (const SGeometryHandle& h : shape.m_Handles.aHandles)
            if (h.bVisible)
                shape.PaintHandle(pPainter, h);
    pPainter->restore();
}

void CGeometry::PaintHandle(QPainter* pPainter, const SGeometryHandle& h) const
{
    static const QPoint corner[11] = {{-1, -3}, {7, -3}, {9, -1}, {9, 1}, {7, 3}, {3, 3},
                                      {3, 7},   {1, 9},  {-1, 9}, {-3, 7}, {-3, -1}};
    static const QPoint vbar[8] = {{-3, -7}, {-1, -9}, {1, -9}, {3, -7}, {3, 7}, {1, 9}, {-1, 9}, {-3, 7}};
    static const QPoint hbar[8] = {{-9, -1}, {-7, -3}, {7, -3}, {9, -1}, {9, 1}, {7, 3}, {-7, 3}, {-9, 1}};
    pPainter->setPen(QPen(QColor(32, 32, 32), 1, Qt::SolidLine));
    pPainter->setBrush(h.bHovered ? QColor(Qt::white) : QColor(160, 160, 160));
    QPolygon poly;
    if (h.IsCorner())
    {
        const int sx = (h.uiFlags & 4) ? -1 : 1, sy = (h.uiFlags & 8) ? -1 : 1;
        for (const QPoint& q : corner)
            poly << h.position + QPoint(sx * q.x(), sy * q.y());
    }
    else
        for (const QPoint& q : (h.uiFlags & 5) ? vbar : hbar)
            poly << h.position + q;
    pPainter->drawPolygon(poly);
}
