#include "gui/views/comparedock.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/imaging/mp_compare.h"
#include "engine/imaging/mp_preview.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/threadsafepixmap.h"
#include "gui/views/viewhost.h"

namespace {

QString FramedTip(const QString& strText) { return "<H4><p>" + strText + "</p></H4><p></p>"; }

// v limited to the interval between a and b, whichever is larger.
double ClampEither(double v, double a, double b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

QColor LineColor(int iMode)
{
    const uint32_t c = MP_UI_GetLineColor(iMode);
    return QColor(int((c >> 16) & 0xff), int((c >> 8) & 0xff), int(c & 0xff));
}

// Extra size of the dock by screen class.
int ScreenExtra()
{
    const int w = MP_UI_GetScreenWidth();
    return w >= 3840 ? 150 : (w >= 2560 ? 100 : 50);
}

QPixmap PixmapOf(const unsigned int* pData, int w, int h)
{
    const QImage image(reinterpret_cast<const uchar*>(pData), w, h, 4 * w, QImage::Format_ARGB32);
    CThreadSafePixmap pixmap(&image);
    return pixmap.m_Pixmap;
}

}  // namespace

// ---- split state ------------------------------------------------------------------

void SCompareSplitState::SetArea(const CBoundedRect& picture)
{
    area = CBoundedRect();
    if (picture.Width() < 10 || picture.Height() < 10) return;
    area = picture;
    area.SetRight(picture.Right() - 1);
    area.SetBottom(picture.Bottom() - 1);
    area.LimitToCurrent();
}

double SCompareSplitState::Travel() const
{
    const double w = area.Width(), h = area.Height();
    switch (mode) {
    case 1: return w;
    case 2: return h;
    case 3:
    case 4: return (w > 0 && h > 0) ? 2.0 * w * h / std::sqrt(w * w + h * h) : 0.0;
    default: return 0.0;
    }
}

double SCompareSplitState::Offset() const
{
    const double L = Travel();
    const double m = mode >= 3 ? 20.0 : 10.0;
    return L <= 2.0 * m ? L / 2.0 : std::clamp(L * position.GetValue(), m, std::max(L - m, m));
}

void SCompareSplitState::SnapToLine()
{
    const double L = Travel();
    if (L > 0.0) position.SetValue(float(Offset() / L));
}

QLineF SCompareSplitState::SplitLine() const
{
    if (area.IsEmpty()) return QLineF();
    const int l = area.Left(), t = area.Top(), r = area.Right(), b = area.Bottom();
    const double cx = l + area.Width() / 2.0, cy = t + area.Height() / 2.0;
    QLineF base;
    switch (mode) {
    case 1: base = QLineF(cx, t, cx, b); break;
    case 2: base = QLineF(l, cy, r, cy); break;
    case 3: base = QLineF(r, t, l, b); break;
    case 4: base = QLineF(r, b, l, t); break;
    default: return QLineF();
    }
    const double L = Travel();
    const double dist = Offset();
    QLineF n = base.normalVector();
    n.translate(base.center() - n.p1());
    n.setLength(L / 2.0);
    const QPointF half = n.p2() - n.p1();
    const QPointF unit = L > 0.0 ? half / (L / 2.0) : QPointF();
    const QPointF shift = unit * (dist - L / 2.0);
    QPoint p1 = (base.p1() + shift).toPoint();
    QPoint p2 = (base.p2() + shift).toPoint();
    const double dx = p2.x() - p1.x(), dy = p2.y() - p1.y();
    const double slopeYX = dx != 0.0 ? dy / dx : 0.0;
    const double slopeXY = dy != 0.0 ? dx / dy : 0.0;
    auto clip = [&](QPoint& p) {
        if (p.x() < l) {
            p.ry() += int((l - p.x()) * slopeYX);
            p.rx() = l;
        }
        if (p.y() < t) {
            p.rx() += int((t - p.y()) * slopeXY);
            p.ry() = t;
        }
        if (p.x() > r) {
            p.ry() += int((r - p.x()) * slopeYX);
            p.rx() = r;
        }
        if (p.y() > b) {
            p.rx() += int((b - p.y()) * slopeXY);
            p.ry() = b;
        }
    };
    clip(p1);
    clip(p2);
    return QLineF(p1, p2);
}

double SCompareSplitState::Distance(QPointF p) const
{
    const QLineF line = SplitLine();
    const double len = line.length();
    if (len <= 0.0) return 3.4028235e38;
    const double x1 = line.x1(), y1 = line.y1(), x2 = line.x2(), y2 = line.y2();
    return ((y1 - p.y()) * (x1 - x2) - (x1 - p.x()) * (y1 - y2)) / len;
}

void SCompareSplitState::UpdateHover(QPoint p)
{
    const bool inside = !area.IsEmpty() && p.x() >= area.Left() && p.x() <= area.Right() && p.y() >= area.Top() &&
                        p.y() <= area.Bottom();
    hover = inside && std::fabs(Distance(p)) < 13.0;
}

// ---- compare label ------------------------------------------------------------------

CCompareLabel::CCompareLabel(QWidget* pParent) : GUI::CBaseLabel(pParent), m_pState(new SCompareSplitState)
{
    setMouseTracking(true);
    setMinimumSize(100, 100);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

CCompareLabel::~CCompareLabel() { delete m_pState; }

bool CCompareLabel::HasPixmap() const { return !pixmap().isNull(); }

void CCompareLabel::Render(quint32 lm, bool bFlip, bool bGrey, const CLuminanceLabel* pLuminance)
{
    const SViewHost& host = ViewHost();
    const bool bPost = host.postProcessingActive && host.postProcessingActive();
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    const quint16* pFirst = HostImage(bPost ? host.hdrImage : host.masterImage, &w1, &h1);
    const quint16* pSecond = HostImage(bPost ? host.postProcessedImage : host.hdrImage, &w2, &h2);
    if (!pFirst || !pSecond || w1 != w2 || h1 != h2) return;

    const QRect contents = contentsRect();
    const int W = contents.width(), H = contents.height();
    if (W < 1 || H < 1) return;
    CBoundedValue4 rel(range01);
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    MP_CalcCenteredFitRect(W, H, w1, h1, &x0, &y0, &x1, &y1);
    rel.SetValues(x0, y0, x1, y1);
    CBoundedRect whole;
    whole.SetHorizontalBounds(0, W);
    whole.SetVerticalBounds(0, H);
    whole.ExpandToBounds();
    m_pState->SetArea(CBoundedRect::FromRelative(whole, rel));

    m_Buffer.tCreate(uint32_t(W) * uint32_t(H), Helper::eCP_NO_CLEAR);
    float lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;
    const CBoundedRect& a = m_pState->area;
    if (!a.IsEmpty()) {
        const QLineF line = m_pState->SplitLine();
        const double aw = a.Width(), ah = a.Height();
        auto relX = [&](double x) { return float(std::clamp((x - a.Left()) / aw, 0.0, 1.0)); };
        auto relY = [&](double y) { return float(std::clamp((y - a.Top()) / ah, 0.0, 1.0)); };
        lx1 = relX(line.x1());
        ly1 = relY(line.y1());
        lx2 = relX(line.x2());
        ly2 = relY(line.y2());
    }
    const bool bGamma = host.viewGamma && host.viewGamma();
    const float m0 = pLuminance ? pLuminance->Marker(0) : CLuminanceLabel::kDefault0;
    const float m1 = pLuminance ? pLuminance->Marker(1) : CLuminanceLabel::kDefault1;
    if (!MP_MT_RenderCompareImage(W, H, m_Buffer.GetData(), w1, h1, pFirst, pSecond, bGamma ? 1 : 0,
                                  (bGamma && !bPost) ? 1 : 0, lx1, ly1, lx2, ly2, bFlip ? 1 : 0, m0, m1,
                                  int32_t(lm), bGrey ? 0 : 1))
        return;
    setPixmap(PixmapOf(m_Buffer.GetData(), W, H));
}

void CCompareLabel::StartDrag(QPoint p)
{
    const QPointF mid = m_pState->SplitLine().center();
    m_pState->dragging = true;
    m_pState->grabOffset = p - QPoint(int(std::floor(mid.x() + 0.5)), int(std::floor(mid.y() + 0.5)));
}

void CCompareLabel::mousePressEvent(QMouseEvent* e)
{
    if (!HasPixmap()) return;
    const QPoint p = e->position().toPoint();
    const CBoundedRect& a = m_pState->area;
    if (e->button() == Qt::LeftButton && !a.IsEmpty() && p.x() >= a.Left() && p.x() <= a.Right() &&
        p.y() >= a.Top() && p.y() <= a.Bottom()) {
        if (m_pState->hover) {
            StartDrag(p);
        } else {
            const double L = m_pState->Travel();
            if (L > 0.0) {
                m_pState->SnapToLine();
                m_pState->position.SetValue(float(m_pState->position.GetValue() - m_pState->Distance(p) / L));
                m_pState->UpdateHover(p);
                if (m_pState->hover) StartDrag(p);
            }
        }
    }
    emit SigUpdate();
}

void CCompareLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (!HasPixmap()) return;
    if (e->button() == Qt::LeftButton) {
        m_pState->hover = false;
        m_pState->dragging = false;
        m_pState->grabOffset = QPoint();
        m_pState->UpdateHover(e->position().toPoint());
    }
    emit SigUpdate();
}

void CCompareLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (!HasPixmap()) return;
    const QPoint p = e->position().toPoint();
    const double L = m_pState->Travel();
    if (m_pState->dragging) {
        if (L > 0.0) {
            m_pState->SnapToLine();
            m_pState->position.SetValue(
                float(m_pState->position.GetValue() - m_pState->Distance(p - m_pState->grabOffset) / L));
        }
    } else if (e->buttons() == Qt::NoButton) {
        m_pState->UpdateHover(p);
    }
    emit SigUpdate();
}

void CCompareLabel::leaveEvent(QEvent* e)
{
    m_pState->hover = false;
    m_pState->dragging = false;
    m_pState->grabOffset = QPoint();
    if (HasPixmap()) emit SigUpdate();
    GUI::CBaseLabel::leaveEvent(e);
}

void CCompareLabel::paintEvent(QPaintEvent*)
{
    const QPixmap pm = pixmap();
    if (pm.isNull()) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, pm);
    const CBoundedRect& a = m_pState->area;
    if (a.IsEmpty()) return;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QRect r = a.Values();
    painter.setClipRect(r);
    const QLineF line = m_pState->SplitLine();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const bool hover = m_pState->hover;
    painter.setPen(QPen(LineColor(hover ? 1 : 0), 3.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setPen(QPen(LineColor(hover ? 2 : 1), 1.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(LineColor(0), 1.0));
    painter.drawRect(r.adjusted(1, 1, -2, -2));
    painter.setPen(QPen(LineColor(1), 1.0));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
}

// ---- luminance bar ------------------------------------------------------------------

CLuminanceLabel::CLuminanceLabel(QWidget* pParent) : GUI::CBaseLabel(pParent)
{
    for (auto& p : m_apMarkers) {
        p = new SLuminanceMarker;
        p->label = this;
    }
    ResetMarkers();
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

CLuminanceLabel::~CLuminanceLabel()
{
    for (auto* p : m_apMarkers) delete p;
}

bool CLuminanceLabel::HasPixmap() const { return !pixmap().isNull(); }

void CLuminanceLabel::ResetMarkers()
{
    m_apMarkers[0]->value.SetValue(kDefault0);
    m_apMarkers[1]->value.SetValue(kDefault1);
    ClearMouse();
}

void CLuminanceLabel::ClearMouse()
{
    for (auto* p : m_apMarkers) {
        p->hover = false;
        p->dragging = false;
        p->grabOffset = 0;
    }
}

void CLuminanceLabel::SetMarker(int iIndex, float fValue)
{
    const double v = std::clamp(double(fValue), 0.0, 1.0);
    if ((iIndex & 1) == 0) {
        m_apMarkers[0]->value.SetValue(float(v));
        m_apMarkers[1]->value.SetValue(float(ClampEither(m_apMarkers[1]->value.GetValue(), v + 0.05, 1.0)));
    } else {
        m_apMarkers[1]->value.SetValue(float(v));
        m_apMarkers[0]->value.SetValue(float(ClampEither(m_apMarkers[0]->value.GetValue(), v - 0.05, 0.0)));
    }
}

int CLuminanceLabel::MarkerX(float fValue) const
{
    const int W = width();
    return std::clamp(Helper::RoundToInt(double(W - 8) * fValue + 4.0), 4, std::max(W - 5, 4));
}

void CLuminanceLabel::Render(quint32 lm)
{
    const int bw = width() - 8, bh = height() - 15;
    if (bw < 1 || bh < 1) return;
    m_Buffer.tCreate(uint32_t(bw) * uint32_t(bh), Helper::eCP_NO_CLEAR);
    if (!MP_RenderLuminanceBar(bw, bh, m_Buffer.GetData(), Marker(0), Marker(1), int32_t(lm), 2)) return;
    setPixmap(PixmapOf(m_Buffer.GetData(), bw, bh));
}

void CLuminanceLabel::UpdateHover(int x)
{
    for (auto* p : m_apMarkers) p->hover = std::abs(x - MarkerX(p->value.GetValue())) < 9;
}

void CLuminanceLabel::mousePressEvent(QMouseEvent* e)
{
    if (!HasPixmap()) return;
    if (e->button() == Qt::LeftButton) {
        const int x = e->position().toPoint().x();
        for (auto* p : m_apMarkers)
            if (p->hover) {
                p->dragging = true;
                p->grabOffset = MarkerX(p->value.GetValue()) - x;
            }
    }
    emit SigUpdate();
}

void CLuminanceLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (!HasPixmap()) return;
    if (e->button() == Qt::LeftButton) {
        ClearMouse();
        UpdateHover(e->position().toPoint().x());
    }
    emit SigUpdate();
}

void CLuminanceLabel::mouseDoubleClickEvent(QMouseEvent*)
{
    if (!HasPixmap()) return;
    for (int i = 0; i < 2; ++i)
        if (m_apMarkers[i]->hover) {
            SetMarker(i, i == 0 ? kDefault0 : kDefault1);
            emit SigUpdate();
            return;
        }
}

void CLuminanceLabel::mouseMoveEvent(QMouseEvent* e)
{
    if (!HasPixmap()) return;
    const int mx = e->position().toPoint().x();
    const int W = width();
    int iDragging = -1;
    for (int i = 0; i < 2 && iDragging < 0; ++i)
        if (m_apMarkers[i]->dragging) iDragging = i;
    if (iDragging >= 0 && W > 8) {
        const int x = std::clamp(mx + m_apMarkers[iDragging]->grabOffset, 4, std::max(W - 5, 4));
        double v = double(x - 4) / double(W - 8);
        v = iDragging == 0 ? std::clamp(v, 0.0, 0.95) : std::clamp(v, 0.05, 1.0);
        SetMarker(iDragging, float(v));
    } else if (iDragging < 0 && e->buttons() == Qt::NoButton) {
        UpdateHover(mx);
    }
    emit SigUpdate();
}

void CLuminanceLabel::leaveEvent(QEvent* e)
{
    ClearMouse();
    if (HasPixmap()) emit SigUpdate();
    GUI::CBaseLabel::leaveEvent(e);
}

void CLuminanceLabel::paintEvent(QPaintEvent*)
{
    const QPixmap pm = pixmap();
    if (pm.isNull()) return;
    const int W = width(), H = height();
    const QRect R(4, 8, W - 8, H - 15);
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(R, pm);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const bool enabled = isEnabled();
    if (enabled) {
        painter.setPen(QPen(QColor(192, 0, 255), 1.0));
        painter.drawLine(MarkerX(kDefault0), R.top(), MarkerX(kDefault0), R.bottom());
        painter.setPen(QPen(QColor(255, 192, 0), 1.0));
        painter.drawLine(MarkerX(kDefault1), R.top(), MarkerX(kDefault1), R.bottom());
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(enabled ? LineColor(1) : LineColor(1).darker(255), 1.0));
    painter.drawRect(R.adjusted(0, 0, -1, -1));
    if (!enabled) return;
    for (const SLuminanceMarker* p : m_apMarkers) {
        const int x = MarkerX(p->value.GetValue());
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(p->hover ? QColor(255, 0, 0) : QColor(192, 0, 0), 1.0));
        painter.drawLine(x, 9, x, H - 8);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(LineColor(p->hover ? 1 : 0), 1.0));
        painter.setBrush(LineColor(p->hover ? 2 : 1));
        const QPointF up[3] = {QPointF(x, H - 8), QPointF(x - 4, H - 1), QPointF(x + 4, H - 1)};
        painter.drawPolygon(up, 3);
        const QPointF down[3] = {QPointF(x, 7), QPointF(x - 4, 0), QPointF(x + 4, 0)};
        painter.drawPolygon(down, 3);
    }
}

// ---- dock -------------------------------------------------------------------------

CCompareDockWidget::CCompareDockWidget(QMainWindow* pParent, Qt::WindowFlags flags) : QDockWidget(pParent, flags)
{
    setObjectName(QStringLiteral("compare_window"));
    m_strTitle = tr("Compare Window");
    setWindowTitle(m_strTitle);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    ApplySizeLimits(false);

    QWidget* pInner = new QWidget(this);
    QVBoxLayout* pLayout = new QVBoxLayout(pInner);
    const int side = GUI::ScaleToScreen(26, 1.0f);

    QHBoxLayout* pTop = new QHBoxLayout();
    pTop->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pOrientationGroup = new QButtonGroup(this);
    m_pOrientationGroup->setExclusive(true);
    const char* tips[4] = {"tooltip Compare Window Vertikal", "tooltip Compare Window Horizontal",
                           "tooltip Compare Window Diagonal1", "tooltip Compare Window Diagonal2"};
    for (int i = 0; i < 4; ++i) {
        QPushButton* p = new QPushButton(pInner);
        p->setFixedSize(side, side);
        p->setCheckable(true);
        p->setChecked(false);
        p->setToolTip(FramedTip(tr(tips[i])));
        m_pOrientationGroup->addButton(p, i);
        pTop->addWidget(p, 0, Qt::AlignCenter);
        m_apOrientationButtons[i] = p;
    }
    connect(m_pOrientationGroup, &QButtonGroup::idPressed, this, &CCompareDockWidget::OnOrientationChanged);
    pTop->addSpacing(GUI::ScaleInt(10));
    m_pFlipButton = new QPushButton(pInner);
    m_pFlipButton->setFixedSize(side, side);
    m_pFlipButton->setCheckable(true);
    m_pFlipButton->setIcon(GUI::ThemeIcon(QStringLiteral("CompareBufferFlip")));
    m_pFlipButton->setToolTip(FramedTip(tr("tooltip Compare Window Buffer Flip")));
    connect(m_pFlipButton, &QPushButton::toggled, this, &CCompareDockWidget::OnFlipSide);
    pTop->addWidget(m_pFlipButton, 0, Qt::AlignCenter);
    pTop->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pLayout->addLayout(pTop);

    m_pCompareLabel = new CCompareLabel(pInner);
    connect(m_pCompareLabel, &CCompareLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    pLayout->addWidget(m_pCompareLabel, 1);

    QHBoxLayout* pBottom = new QHBoxLayout();
    pBottom->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pLuminanceToggle = new QPushButton(pInner);
    m_pLuminanceToggle->setFixedSize(side, side);
    m_pLuminanceToggle->setCheckable(true);
    m_pLuminanceToggle->setIcon(GUI::ThemeIcon(QStringLiteral("CompareLuminanceSelectOnOff")));
    m_pLuminanceToggle->setToolTip(FramedTip(tr("tooltip Compare Window Luminance Toggle")));
    connect(m_pLuminanceToggle, &QPushButton::toggled, this, &CCompareDockWidget::OnLuminanceEnable);
    pBottom->addWidget(m_pLuminanceToggle, 0, Qt::AlignRight);
    m_pLuminanceModeButton = new QPushButton(pInner);
    m_pLuminanceModeButton->setFixedSize(side, side);
    m_pLuminanceModeButton->setToolTip(FramedTip(tr("tooltip Compare Window Luminance Mode")));
    connect(m_pLuminanceModeButton, &QPushButton::pressed, this, &CCompareDockWidget::OnLuminanceMode);
    pBottom->addWidget(m_pLuminanceModeButton, 0, Qt::AlignRight);
    m_pLuminanceLabel = new CLuminanceLabel(pInner);
    m_pLuminanceLabel->setFixedHeight(side - 1);
    m_pLuminanceLabel->setMinimumWidth(side);
    m_pLuminanceLabel->setMaximumWidth(20 * side);
    m_pLuminanceLabel->setToolTip(FramedTip(tr("tooltip Compare Window Luminance Thresholds")));
    connect(m_pLuminanceLabel, &CLuminanceLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    pBottom->addWidget(m_pLuminanceLabel, 1, Qt::AlignBottom);
    pBottom->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pLayout->addLayout(pBottom);

    setWidget(pInner);
    Reset();
}

CCompareDockWidget::~CCompareDockWidget() = default;

void CCompareDockWidget::Reset()
{
    SCompareSplitState* s = m_pCompareLabel->State();
    s->hover = false;
    s->dragging = false;
    s->grabOffset = QPoint();
    s->area = CBoundedRect();
    m_pLuminanceLabel->ResetMarkers();
    m_apOrientationButtons[0]->setChecked(true);
    s->mode = 1;
    s->position.SetValue(0.5f);
    const QSignalBlocker b1(m_pFlipButton), b2(m_pLuminanceToggle);
    m_pFlipButton->setChecked(false);
    m_pLuminanceToggle->setChecked(false);
    m_bFlip = m_bLuminance = m_bGrey = m_bUpdateLocked = false;
    m_uiLuminanceMode = 0;
    UpdateOrientationIcons();
    UpdateModeIcon();
    UpdateEnabled();
}

void CCompareDockWidget::UpdateDisplay()
{
    if (m_bUpdateLocked) return;
    const quint32 lm = m_bLuminance ? m_uiLuminanceMode + 1 : 0;
    setWindowTitle(m_strTitle);
    m_pLuminanceLabel->Render(lm);
    m_pCompareLabel->Render(lm, m_bFlip, m_bGrey, m_pLuminanceLabel);
    UpdateEnabled();
    repaint();
}

bool CCompareDockWidget::Refresh()
{
    if (!isVisible()) return false;
    UpdateDisplay();
    return true;
}

void CCompareDockWidget::SetUpdateLocked(bool bLock, bool bRefresh)
{
    if (bLock == m_bUpdateLocked) return;
    m_bUpdateLocked = bLock;
    if (!bLock && bRefresh && isVisible()) UpdateDisplay();
    std::cout << "CCompareDockWidget::SetUpdateLocked(): " << (bLock ? 1 : 0) << std::endl;
}

void CCompareDockWidget::ApplySizeLimits(bool bAdjust)
{
    const int side = 282 + ScreenExtra();
    if (isFloating()) {
        setMinimumSize(side, side);
        setMaximumSize(16777215, 16777215);
        if (bAdjust) adjustSize();
    } else {
        setFixedSize(side, side);
    }
}

QString CCompareDockWidget::LuminanceModeIconName() const
{
    return QStringLiteral("CompareLuminanceSelect%1").arg(m_uiLuminanceMode + 1);
}

void CCompareDockWidget::UpdateOrientationIcons()
{
    static const char* names[4] = {"CompareVertikal", "CompareHorizontal", "CompareDiagonal1", "CompareDiagonal2"};
    for (int i = 0; i < 4; ++i)
        m_apOrientationButtons[i]->setIcon(
            GUI::ThemeIcon(QLatin1String(names[i]) + (m_bFlip ? QStringLiteral("Flipped") : QString())));
}

void CCompareDockWidget::UpdateModeIcon() { m_pLuminanceModeButton->setIcon(GUI::ThemeIcon(LuminanceModeIconName())); }

void CCompareDockWidget::UpdateEnabled()
{
    const bool bArea = !m_pCompareLabel->State()->area.IsEmpty();
    for (QPushButton* p : m_apOrientationButtons) p->setEnabled(bArea);
    m_pFlipButton->setEnabled(bArea);
    m_pLuminanceModeButton->setEnabled(m_bLuminance);
    m_pLuminanceLabel->setEnabled(m_bLuminance);
}

void CCompareDockWidget::OnUpdate() { UpdateDisplay(); }

void CCompareDockWidget::OnOrientationChanged(int iId)
{
    if (iId >= 0 && iId <= 3) {
        m_pCompareLabel->State()->mode = iId + 1;
        m_pCompareLabel->State()->position.SetValue(0.5f);
    }
    UpdateDisplay();
}

void CCompareDockWidget::OnFlipSide(bool bOn)
{
    m_bFlip = bOn;
    UpdateOrientationIcons();
    UpdateDisplay();
}

void CCompareDockWidget::OnGreyEnable(bool bOn)
{
    m_bGrey = bOn;
    UpdateDisplay();
}

void CCompareDockWidget::OnLuminanceEnable(bool bOn)
{
    m_bLuminance = bOn;
    UpdateDisplay();
}

void CCompareDockWidget::OnLuminanceMode()
{
    m_uiLuminanceMode = (m_uiLuminanceMode + 1) % 3;
    UpdateModeIcon();
    UpdateDisplay();
}

void CCompareDockWidget::closeEvent(QCloseEvent* e)
{
    emit SigClosed();
    QDockWidget::closeEvent(e);
}

void CCompareDockWidget::resizeEvent(QResizeEvent* e)
{
    UpdateDisplay();
    QDockWidget::resizeEvent(e);
}

void CCompareDockWidget::showEvent(QShowEvent* e)
{
    ApplySizeLimits(false);
    UpdateDisplay();
    QDockWidget::showEvent(e);
}
