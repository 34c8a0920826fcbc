#include "gui/views/croplabel.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QSignalMapper>

#include <algorithm>
#include <cmath>

#include "engine/mp_values.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/shortcutsettings.h"
#include "gui/views/cropwindow.h"

namespace {

// v limited to the interval between a and b, whichever is larger.
int ClampEither(int v, int a, int b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

int Round(double v) { return Helper::RoundToInt(v); }

QColor LineColor(int iMode)
{
    const uint32_t c = MP_UI_GetLineColor(iMode);
    return QColor(int((c >> 16) & 0xff), int((c >> 8) & 0xff), int(c & 0xff));
}

bool Inside(const CBoundedRect& r, QPoint p)
{
    return p.x() >= r.Left() && p.x() <= r.Right() && p.y() >= r.Top() && p.y() <= r.Bottom();
}

bool SameValues(const CBoundedRect& a, const CBoundedRect& b) { return a.Values() == b.Values(); }

struct SRange
{
    int lo = 0;
    int hi = 0;
    int Clamp(int v) const { return ClampEither(v, lo, hi); }
};

}  // namespace

// ---- state --------------------------------------------------------------------------

SCropState::SCropState(CCropLabel* pLabel) : label(pLabel)
{
    static const quint32 ids[eHANDLES] = {3, 6, 12, 9, 2, 8, 1, 4, 16};
    for (int i = 0; i < eHANDLES; ++i) {
        handles[i] = new SCropHandle;
        handles[i]->state = this;
        handles[i]->id = ids[i];
    }
    Reset();
}

SCropState::~SCropState()
{
    for (SCropHandle* p : handles) delete p;
}

void SCropState::Reset()
{
    area = CBoundedRect();
    frame = CBoundedRect();
    selection = CBoundedRect();
    drawnX.clear();
    drawnY.clear();
    spiralOrientation = -1;
    for (SCropHandle* p : handles) {
        p->hover = false;
        p->dragging = false;
        p->position = QPoint();
        p->grabOffset = QPoint();
    }
}

// ---- label --------------------------------------------------------------------------

CCropLabel::CCropLabel(CCropWindow* pWindow)
    : GUI::CBaseLabel(pWindow), m_pWindow(pWindow), m_pState(new SCropState(this))
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

CCropLabel::~CCropLabel() { delete m_pState; }

bool CCropLabel::HasPixmap() const { return !pixmap().isNull(); }
int CCropLabel::Scale() const { return m_pWindow ? m_pWindow->HandleScale() : 3; }
int CCropLabel::MinimumSize() const { return 12 * Scale() + 4; }
const SCropData& CCropLabel::Data() const { return m_pWindow->Data(); }

void CCropLabel::ResetState() { m_pState->Reset(); }

void CCropLabel::CreateShortcuts(CShortcutSettings* pSettings)
{
    if (!pSettings) return;
    pSettings->SetGroup(QStringLiteral("CropWindow"));
    QSignalMapper* pMapper = new QSignalMapper(this);
    static const char* actions[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    for (int variant = 0; variant < 3; ++variant)
        for (int a = 0; a < 4; ++a) {
            QShortcut* pShortcut = pSettings->CreateShortcut(this, QLatin1String(actions[a]), variant);
            if (!pShortcut) continue;
            pShortcut->setAutoRepeat(false);
            pMapper->setMapping(pShortcut, 4 * variant + a);
            connect(pShortcut, &QShortcut::activated, pMapper, qOverload<>(&QSignalMapper::map));
        }
    connect(pMapper, &QSignalMapper::mappedInt, this, &CCropLabel::OnMoveSelection);
}

bool CCropLabel::HasCrop() const
{
    const SCropState& s = *m_pState;
    if (s.area.IsEmpty()) return false;
    if (Data().aspect.iPreset == 1) return !SameValues(s.selection, s.frame);
    return !SameValues(s.selection, s.area);
}

CBoundedValue4 CCropLabel::RelativeSelection() const
{
    CBoundedValue4 rel(range01);
    rel.SetValues(0.0f, 0.0f, 1.0f, 1.0f);
    const CBoundedRect& a = m_pState->area;
    const CBoundedRect& s = m_pState->selection;
    const double aw = a.Width(), ah = a.Height();
    if (!HasCrop() || aw <= 0 || ah <= 0) return rel;
    rel.SetValues(float((s.Left() - a.Left()) / aw), float((s.Top() - a.Top()) / ah),
                  float((s.Right() - a.Left()) / aw), float((s.Bottom() - a.Top()) / ah));
    return rel;
}

void CCropLabel::UpdateHandles()
{
    const CBoundedRect& s = m_pState->selection;
    const int cx = (s.Left() + s.Right()) / 2, cy = (s.Top() + s.Bottom()) / 2;
    const QPoint pos[SCropState::eHANDLES] = {
        {s.Left(), s.Top()}, {s.Right(), s.Top()}, {s.Right(), s.Bottom()}, {s.Left(), s.Bottom()},
        {cx, s.Top()},       {cx, s.Bottom()},     {s.Left(), cy},          {s.Right(), cy},
        {cx, cy}};
    const int t = MinimumSize();
    const bool wide = s.Width() >= t, high = s.Height() >= t;
    const bool corners = Data().fAspect <= 0.0f && wide && high;
    for (int i = 0; i < SCropState::eHANDLES; ++i) {
        SCropHandle* h = m_pState->handles[i];
        h->position = pos[i];
        if (i < 4)
            h->enabled = corners;
        else if (i < 6)
            h->enabled = high;
        else if (i < 8)
            h->enabled = wide;
        else
            h->enabled = true;
    }
}

void CCropLabel::SetImageArea(const CBoundedValue4& fittedRel)
{
    const int s2 = 2 * Scale();
    CBoundedRect allowed;
    allowed.SetHorizontalBounds(s2, width() - s2);
    allowed.SetVerticalBounds(s2, height() - s2);
    allowed.ExpandToBounds();
    m_ImageArea = CBoundedRect::FromRelative(allowed, fittedRel);
    SCropState& st = *m_pState;
    if (!st.area.IsEmpty()) return;
    st.area = m_ImageArea;
    st.area.SetRight(m_ImageArea.Right() - 1);
    st.area.SetBottom(m_ImageArea.Bottom() - 1);
    st.area.LimitToCurrent();
    FitFrame();
    st.selection = st.frame;
}

void CCropLabel::FitFrame()
{
    SCropState& st = *m_pState;
    const double r = Data().fAspect;
    st.frame = st.area;
    if (r <= 0.0 || st.area.Height() < 1) return;
    const double aw = st.area.Width(), ah = st.area.Height();
    double fw = 0, fh = 0;
    if (aw / ah >= r) {
        fh = ah;
        fw = ah * r;
    } else {
        fw = aw;
        fh = aw / r;
    }
    const double mx = std::max((aw - fw) / 2.0, 0.0), my = std::max((ah - fh) / 2.0, 0.0);
    const int l = st.area.Left(), t = st.area.Top();
    st.frame.SetRect(Round(l + mx), Round(t + my), Round(l + fw + mx), Round(t + fh + my));
}

void CCropLabel::MoveSelection(QPoint d)
{
    const CBoundedRect& a = m_pState->area;
    CBoundedRect& s = m_pState->selection;
    if (d.isNull() || a.IsEmpty() || s.IsEmpty()) return;
    QRect r = s.Values().translated(d);
    if (r.left() < a.Left()) r.moveLeft(a.Left());
    if (r.top() < a.Top()) r.moveTop(a.Top());
    if (r.right() > a.Right()) r.moveRight(a.Right());
    if (r.bottom() > a.Bottom()) r.moveBottom(a.Bottom());
    s.SetRect(r.left(), r.top(), r.right(), r.bottom());
}

void CCropLabel::OnMoveSelection(int iId)
{
    if (!HasPixmap() || iId < 0 || iId > 11) return;
    static const QPoint dirs[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    static const int steps[3] = {1, 5, 10};
    MoveSelection(dirs[iId % 4] * steps[iId / 4]);
    UpdateHandles();
    emit SigUpdate(0);
}

void CCropLabel::Drag(SCropHandle* h, QPoint mouse)
{
    SCropState& st = *m_pState;
    const CBoundedRect& a = st.area;
    CBoundedRect& sel = st.selection;
    const SCropData& data = Data();
    const QPoint p(ClampEither(mouse.x() - h->grabOffset.x(), a.Left(), a.Right()),
                   ClampEither(mouse.y() - h->grabOffset.y(), a.Top(), a.Bottom()));
    if (h->id & SCropHandle::eMOVE) {
        MoveSelection(p - h->position);
        return;
    }
    const double t = MinimumSize();
    SRange rl, rt, rr, rb;
    const QPoint c = sel.Values().center();
    const int cx = c.x(), cy = c.y();
    if (data.bSymmetric) {
        const double hh = t / 2.0;
        rl = {2 * cx - a.Right(), Round(cx - hh)};
        rr = {Round(cx + hh), 2 * cx - a.Left()};
        rt = {2 * cy - a.Bottom(), Round(cy - hh)};
        rb = {Round(cy + hh), 2 * cy - a.Top()};
    } else {
        rl = {a.Left(), Round(sel.Right() - t)};
        rr = {Round(sel.Left() + t), a.Right()};
        rt = {a.Top(), Round(sel.Bottom() - t)};
        rb = {Round(sel.Top() + t), a.Bottom()};
    }
    for (SRange* r : {&rl, &rr}) {
        r->lo = ClampEither(r->lo, a.Left(), a.Right());
        r->hi = ClampEither(r->hi, a.Left(), a.Right());
    }
    for (SRange* r : {&rt, &rb}) {
        r->lo = ClampEither(r->lo, a.Top(), a.Bottom());
        r->hi = ClampEither(r->hi, a.Top(), a.Bottom());
    }
    int L = sel.Left(), T = sel.Top(), R = sel.Right(), B = sel.Bottom();
    // One edge to the mouse, its partner mirrored about the centre when symmetric.
    auto moveEdge = [&](quint32 bit) {
        switch (bit) {
        case SCropHandle::eLEFT:
            L = rl.Clamp(p.x());
            if (data.bSymmetric) R = rr.Clamp(2 * cx - L);
            break;
        case SCropHandle::eTOP:
            T = rt.Clamp(p.y());
            if (data.bSymmetric) B = rb.Clamp(2 * cy - T);
            break;
        case SCropHandle::eRIGHT:
            R = rr.Clamp(p.x());
            if (data.bSymmetric) L = rl.Clamp(2 * cx - R);
            break;
        case SCropHandle::eBOTTOM:
            B = rb.Clamp(p.y());
            if (data.bSymmetric) T = rt.Clamp(2 * cy - B);
            break;
        }
    };
    static const quint32 bits[4] = {SCropHandle::eLEFT, SCropHandle::eTOP, SCropHandle::eRIGHT,
                                    SCropHandle::eBOTTOM};
    const double r = data.fAspect;
    if (r <= 0.0) {
        for (quint32 bit : bits)
            if (h->id & bit) moveEdge(bit);
    } else {
        quint32 first = 0;
        for (quint32 bit : bits)
            if (h->id & bit) {
                first = bit;
                break;
            }
        moveEdge(first);
        if (first == SCropHandle::eLEFT || first == SCropHandle::eRIGHT) {
            const int ccy = (sel.Top() + sel.Bottom()) / 2;
            const double half = std::clamp((R - L + 1) / (2.0 * r), std::min(t / 2.0, double(std::min(a.Bottom() - ccy, ccy - a.Top()))),
                                           std::max(t / 2.0, double(std::min(a.Bottom() - ccy, ccy - a.Top()))));
            T = Round(ccy - half);
            B = Round(ccy + half);
            const double w = (B - T + 1) * r;
            if (!data.bSymmetric) {
                if (first == SCropHandle::eRIGHT)
                    R = Round(L + w);
                else
                    L = Round(R - w);
            }
        } else if (first == SCropHandle::eTOP || first == SCropHandle::eBOTTOM) {
            const int ccx = (sel.Left() + sel.Right()) / 2;
            const double lim = double(std::min(a.Right() - ccx, ccx - a.Left()));
            const double half = std::clamp(double(Round(r * 0.5 * (B - T + 1))), std::min(t / 2.0, lim),
                                           std::max(t / 2.0, lim));
            L = Round(ccx - half);
            R = Round(ccx + half);
            const double hgt = (R - L + 1) / r;
            if (!data.bSymmetric) {
                if (first == SCropHandle::eBOTTOM)
                    B = Round(T + hgt);
                else
                    T = Round(B - hgt);
            }
        }
    }
    sel.SetLeft(rl.Clamp(L));
    sel.SetTop(rt.Clamp(T));
    sel.SetRight(rr.Clamp(R));
    sel.SetBottom(rb.Clamp(B));
}

void CCropLabel::UpdateHover(QPoint p)
{
    const double radius = 3.0 * Scale();
    const bool crop = HasCrop();
    for (int i = 0; i < SCropState::eHANDLES; ++i) {
        SCropHandle* h = m_pState->handles[i];
        if (!h->enabled || h->dragging) continue;
        if (i == SCropState::eMOVE_HANDLE)
            h->hover = Inside(m_pState->selection, p) && crop;
        else
            h->hover = std::hypot(double(p.x() - h->position.x()), double(p.y() - h->position.y())) <= radius;
    }
}

void CCropLabel::mousePressEvent(QMouseEvent* e)
{
    if (!HasPixmap()) return;
    if (e->button() == Qt::LeftButton && !m_pState->area.IsEmpty()) {
        const QPoint p = e->position().toPoint();
        for (SCropHandle* h : m_pState->handles)
            if (h->enabled && h->hover) {
                h->dragging = true;
                h->grabOffset = p - h->position;
            }
    }
    emit SigUpdate(3);
}

void CCropLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (!HasPixmap()) return;
    if (e->button() == Qt::LeftButton) {
        for (SCropHandle* h : m_pState->handles)
            if (h->enabled) {
                h->hover = false;
                h->dragging = false;
                h->grabOffset = QPoint();
            }
        if (e->buttons() == Qt::NoButton && !m_pState->area.IsEmpty()) UpdateHover(e->position().toPoint());
    }
    emit SigUpdate(3);
}

void CCropLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (!HasPixmap()) return;
    if (!m_pState->area.IsEmpty()) {
        const QPoint p = e->position().toPoint();
        SCropHandle* pDragging = nullptr;
        for (SCropHandle* h : m_pState->handles)
            if (h->dragging) {
                pDragging = h;
                break;
            }
        if (pDragging) {
            Drag(pDragging, p);
            // Keeps the handles with the selection until the next render.
            UpdateHandles();
        } else if (e->buttons() == Qt::NoButton) {
            UpdateHover(p);
        }
    }
    emit SigUpdate(0);
}

void CCropLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (!HasPixmap() || m_pState->area.IsEmpty()) return;
    if (Inside(m_pState->selection, e->position().toPoint()) && HasCrop()) {
        m_pState->Reset();
        emit SigUpdate(3);
    }
}

void CCropLabel::leaveEvent(QEvent* e)
{
    for (SCropHandle* h : m_pState->handles)
        if (h->enabled) {
            h->hover = false;
            h->dragging = false;
            h->grabOffset = QPoint();
        }
    if (HasPixmap()) emit SigUpdate(3);
    GUI::CBaseLabel::leaveEvent(e);
}

// ---- painting -----------------------------------------------------------------------

void CCropLabel::DrawCaption(QPainter* pPainter, const QRect& rect, const SCropData& data, bool bWithBackground)
{
    if (!pPainter || !pPainter->device() || rect.isEmpty() || data.iTextSize > 2) return;
    static const int divisors[3] = {40, 30, 20};
    const double points = std::max(double(std::min(rect.width(), rect.height())) / divisors[data.iTextSize], 0.01);
    const int m = std::max(rect.height() / 20, 1);
    const Qt::Alignment align = Qt::AlignHCenter | (data.bTextBottom ? Qt::AlignBottom : Qt::AlignTop);
    pPainter->save();
    QFont font(data.strFont);
    font.setPointSizeF(points);
    font.setStyleStrategy(QFont::NoAntialias);
    pPainter->setFont(font);
    pPainter->setRenderHint(QPainter::Antialiasing, false);
    pPainter->setRenderHint(QPainter::TextAntialiasing, false);
    const int dw = pPainter->device()->width(), dh = pPainter->device()->height();
    const QRect textRect(QPoint(rect.left(), rect.top() + m),
                         QPoint(rect.left() + std::min(rect.width(), dw) - 1,
                                rect.top() + m + std::min(rect.height() - 2 * m, dh) - 1));
    if (bWithBackground && !data.strText.isEmpty() && data.bTextBackground) {
        QRect box = QFontMetrics(font, pPainter->device()).boundingRect(textRect, int(align), data.strText);
        box.adjust(-Round(0.35 * points), -Round(0.2 * points), Round(0.25 * points), Round(0.15 * points));
        box = box.intersected(rect);
        pPainter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        pPainter->fillRect(box, QColor(64, 64, 64, 128));
    }
    pPainter->setCompositionMode(QPainter::CompositionMode_Source);
    pPainter->setPen(QColor(255, 255, 255, 255));
    pPainter->drawText(textRect, int(align), data.strText);
    pPainter->restore();
}

void CCropLabel::paintEvent(QPaintEvent*)
{
    const QPixmap pm = pixmap();
    if (pm.isNull()) return;
    const int s = Scale();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(2 * s, 2 * s, pm);
    if (m_pWindow && m_pWindow->WindowMode() == 0) {
        const CBoundedRect captionRect = CBoundedRect::FromRelative(m_ImageArea, RelativeSelection());
        DrawCaption(&painter, captionRect.Values(), Data(), true);
    }
    if (m_pState->area.IsEmpty()) return;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const CBoundedRect& sel = m_pState->selection;
    painter.setPen(QPen(LineColor(1), 1.0, Qt::DashDotLine));
    painter.drawLine(sel.Left(), sel.Top(), sel.Right(), sel.Top());
    painter.drawLine(sel.Right(), sel.Top(), sel.Right(), sel.Bottom());
    painter.drawLine(sel.Right(), sel.Bottom(), sel.Left(), sel.Bottom());
    painter.drawLine(sel.Left(), sel.Bottom(), sel.Left(), sel.Top());
    PaintGuides(painter);
    bool dragging = false;
    for (const SCropHandle* h : m_pState->handles) dragging = dragging || h->dragging;
    if (!dragging) PaintHandles(painter);
}

void CCropLabel::PaintGuides(QPainter& painter)
{
    const SCropData& data = Data();
    const CBoundedRect& sel = m_pState->selection;
    const int w = sel.Width(), h = sel.Height();
    const int smaller = std::min(w, h);
    const QPointF centre(Round((sel.Left() + sel.Right()) / 2.0), Round((sel.Top() + sel.Bottom()) / 2.0));
    const QColor dark(46, 46, 46);
    painter.save();
    if (data.bShowCentre && (data.iGuideType == 0 || smaller > 119)) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(dark, 5.0));
        painter.drawEllipse(centre, 6.0, 6.0);
        painter.setPen(QPen(Qt::white, 3.0));
        painter.drawEllipse(centre, 6.0, 6.0);
    }
    if (data.bSymmetric && smaller > 119) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setOpacity(0.5);
        const QPointF corners[4] = {QPointF(sel.Left(), sel.Top()), QPointF(sel.Right(), sel.Top()),
                                    QPointF(sel.Right(), sel.Bottom()), QPointF(sel.Left(), sel.Bottom())};
        for (const QPointF& c : corners) {
            QLineF line(centre, c);
            const double len = line.length();
            if (len <= 36.0) continue;
            const QPointF u = (c - centre) / len;
            const QLineF cut(centre + u * 18.0, c - u * 18.0);
            painter.setPen(QPen(dark, 3.0));
            painter.drawLine(cut);
            painter.setPen(QPen(Qt::white, 1.0));
            painter.drawLine(cut);
        }
        painter.setOpacity(1.0);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    const double f = data.fGuideFraction;
    const double a = std::clamp(f, 0.1, 0.9), b = std::clamp(1.0 - f, 0.1, 0.9);
    if (data.iGuideType == 1 && f > 0.0) {
        const int xs[2] = {sel.Left() + Round(w * a), sel.Left() + Round(w * b)};
        const int ys[2] = {sel.Top() + Round(h * a), sel.Top() + Round(h * b)};
        for (int pass = 0; pass < 2; ++pass) {
            const QPoint o = pass == 0 ? QPoint(1, 1) : QPoint();
            painter.setPen(QPen(pass == 0 ? dark : QColor(200, 200, 200), 1.0, Qt::DashLine));
            for (int x : xs) painter.drawLine(QPoint(x, sel.Top()) + o, QPoint(x, sel.Bottom()) + o);
            for (int y : ys) painter.drawLine(QPoint(sel.Left(), y) + o, QPoint(sel.Right(), y) + o);
        }
    } else if (data.iGuideType == 2) {
        PaintSpiral(painter, a, b);
    }
    painter.restore();
}

void CCropLabel::PaintSpiral(QPainter& painter, double a, double b)
{
    const SCropData& data = Data();
    SCropState& st = *m_pState;
    const CBoundedRect& sel = st.selection;
    if (sel.IsEmpty()) return;
    const double ratio = double(sel.Width()) / double(sel.Height());
    if (st.spiralOrientation == 0 && ratio < 0.95)
        st.spiralOrientation = 1;
    else if (st.spiralOrientation == 1 && ratio > 1.05)
        st.spiralOrientation = 0;
    else if (st.spiralOrientation < 0)
        st.spiralOrientation = ratio >= 1.0 ? 0 : 1;
    st.drawnX.clear();
    st.drawnY.clear();
    QRectF rest(QPointF(sel.Left(), sel.Top()), QPointF(sel.Right(), sel.Bottom()));
    int dir = st.spiralOrientation;
    const QPen edgePen(QColor(128, 128, 128), 1.0, Qt::DotLine);
    const QPen arcPen(QColor(200, 200, 200), 1.0, Qt::DashLine);
    for (int level = 0; level < 32 && std::min(rest.width(), rest.height()) >= 5.0; ++level, dir = (dir + 1) % 4) {
        const bool acrossX = dir == 0 || dir == 2;
        const bool mirror = acrossX ? data.bGuideMirrorH : data.bGuideMirrorV;
        const double frac = mirror ? a : b;
        QRectF cut = rest;
        switch (dir) {
        case 0:
            cut.setWidth(rest.width() * frac);
            rest.setLeft(cut.right());
            break;
        case 1:
            cut.setHeight(rest.height() * frac);
            rest.setTop(cut.bottom());
            break;
        case 2:
            cut.setLeft(rest.right() - rest.width() * frac);
            rest.setRight(cut.left());
            break;
        default:
            cut.setTop(rest.bottom() - rest.height() * frac);
            rest.setBottom(cut.top());
            break;
        }
        painter.setPen(edgePen);
        for (int x : {Round(cut.left()), Round(cut.right())})
            if (!st.drawnX.contains(x)) {
                st.drawnX.append(x);
                painter.drawLine(x, Round(cut.top()), x, Round(cut.bottom()));
            }
        for (int y : {Round(cut.top()), Round(cut.bottom())})
            if (!st.drawnY.contains(y)) {
                st.drawnY.append(y);
                painter.drawLine(Round(cut.left()), y, Round(cut.right()), y);
            }
        // A quarter arc through the cut part, centred on the corner it turns about.
        static const int starts[4] = {90, 0, 270, 180};
        QPointF centre;
        switch (dir) {
        case 0: centre = cut.bottomRight(); break;
        case 1: centre = cut.bottomLeft(); break;
        case 2: centre = cut.topLeft(); break;
        default: centre = cut.topRight(); break;
        }
        const QRectF arc(centre.x() - cut.width(), centre.y() - cut.height(), 2 * cut.width(), 2 * cut.height());
        painter.setPen(arcPen);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawArc(arc, starts[dir] * 16, 90 * 16);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
}

void CCropLabel::PaintHandles(QPainter& painter)
{
    const double s = Scale();
    const QPointF corner[11] = {{2 - s, -s},         {3 * s - 2, -s},     {3 * s, 2 - s}, {3 * s, s - 2},
                                {3 * s - 2, s},      {s, s},              {s, 3 * s - 2}, {s - 2, 3 * s},
                                {2 - s, 3 * s},      {-s, 3 * s - 2},     {-s, 2 - s}};
    const QPointF bar[8] = {{-3 * s, 2 - s}, {2 - 3 * s, -s}, {3 * s - 2, -s}, {3 * s, 2 - s},
                            {3 * s, s - 2},  {3 * s - 2, s},  {2 - 3 * s, s},  {-3 * s, s - 2}};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < SCropState::eMOVE_HANDLE; ++i) {
        const SCropHandle* h = m_pState->handles[i];
        if (!h->enabled) continue;
        painter.setPen(QPen(h->hover ? QColor(64, 64, 64) : QColor(32, 32, 32), 1.0));
        painter.setBrush(h->hover ? QColor(255, 255, 255) : QColor(160, 160, 160));
        const QPointF o = h->position;
        QPolygonF poly;
        if (i < 4) {
            const double mx = (h->id & SCropHandle::eRIGHT) ? -1.0 : 1.0;
            const double my = (h->id & SCropHandle::eBOTTOM) ? -1.0 : 1.0;
            for (const QPointF& q : corner) poly << o + QPointF(q.x() * mx, q.y() * my);
        } else if (i < 6) {
            for (const QPointF& q : bar) poly << o + q;
        } else {
            for (const QPointF& q : bar) poly << o + QPointF(q.y(), q.x());
        }
        painter.drawPolygon(poly);
    }
    painter.restore();
}
