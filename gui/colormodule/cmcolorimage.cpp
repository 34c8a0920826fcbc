#include "gui/colormodule/cmcolorimage.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/kernels/colormodule/mp_colormodule_tables.h"
#include "gui/colormodule/cmcontrols.h"
#include "gui/colormodule/cmlayer.h"
#include "gui/colormodule/colormodule.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/helper.h"

namespace ColorModule {

namespace {
constexpr float kInner = 50.0f;
constexpr float kTolerance = 7.5f;
}  // namespace

int CColorImage::s_iInstances = 0;
int CColorImage::s_iInits = 0;
int CColorImage::s_iBufferGeneration = 0;
QImage CColorImage::s_BaseWheel;
QImage CColorImage::s_Background;
QImage CColorImage::s_Grey;
Helper::CARGB32Buffer CColorImage::s_Buffer;

CColorImage::CColorImage(CColorLayer* pLayer) : GUI::CBaseLabel(pLayer), m_pLayer(pLayer)
{
    ++s_iInstances;
    setMouseTracking(true);
    Init();
}

CColorImage::~CColorImage()
{
    s_iInstances = std::max(s_iInstances - 1, 0);
    Release();
}

void CColorImage::Init()
{
    if (m_bInitialised) return;
    ++s_iInits;
    std::cout << "ColorModule::CColorImage::CColorImage() - Init count: " << s_iInits << std::endl;
    m_bMouseInside = m_bGreyValid = false;
    m_MousePos = QPointF();
    m_iHover = m_iPressed = 0;
    m_fAngleOffset = m_fRadiusOffset = m_fHueHalfWidth = m_fSatHalfWidth = 0.0f;
    m_bInitialised = true;
}

void CColorImage::Release()
{
    if (!m_bInitialised) return;
    s_iInits = std::max(s_iInits - 1, 0);
    std::cout << "ColorModule::CColorImage::~CColorImage() - Init count: " << s_iInits << std::endl;
    CleanUp(&m_Picture);
    m_bInitialised = false;
}

bool CColorImage::HasSharedResources()
{
    return s_Buffer.m_pData != nullptr || !s_BaseWheel.isNull() || !s_Background.isNull() || !s_Grey.isNull();
}

void CColorImage::CleanUp(QImage* pOwnPicture)
{
    std::cout << "ColorModule::CColorImage::CleanUp()" << std::endl;
    if (pOwnPicture) *pOwnPicture = QImage();
    if (s_iInits >= 1) return;
    if (!HasSharedResources()) {
        std::cout << "ColorModule::CColorImage::CleanUp() -> Didn't find any shared resources." << std::endl;
        return;
    }
    s_Buffer.m_Size = QSize(0, 0);
    s_Buffer.Destroy();
    ++s_iBufferGeneration;
    s_BaseWheel = QImage();
    s_Background = QImage();
    s_Grey = QImage();
    std::cout << "ColorModule::CColorImage::CleanUp() -> Shared resources destroyed." << std::endl;
}

SLayerSettings& CColorImage::Rec() const { return m_pLayer->Settings(); }

int CColorImage::Side() const { return std::min(width(), height()); }

// ---- geometry ------------------------------------------------------------------

QPointF CColorImage::Centre() const { return QPointF(width() / 2, height() / 2); }

float CColorImage::Rim() const { return float(Helper::RoundToInt(float(std::min(width(), height())) * 0.5f) - 6); }

float CColorImage::SatToRadius(float s) const
{
    const float R = Rim();
    const float r = kInner + (R - kInner) * ClampUnit((ClampUnit(s) - 0.1f) / 0.9f);
    return ClampBetween(r, kInner, R);
}

float CColorImage::RadiusToSat(float r) const
{
    const float R = Rim();
    const float rc = ClampBetween(r, kInner, R);
    const float s = ClampUnit((rc - kInner) / (R - kInner)) * 0.9f + 0.1f;
    return std::clamp(s, 0.1f, 1.0f);
}

float CColorImage::HueToAngle(float h) { return Helper::NormalizeAngle(450.0f - 360.0f * h); }

float CColorImage::AngleToHue(float a) { return ClampUnit(Helper::NormalizeAngle(450.0f - a) / 360.0f); }

QPointF CColorImage::PointAt(float h, float r) const
{
    const double a = double(HueToAngle(h)) * M_PI / 180.0;
    const QPointF M = Centre();
    return QPointF(M.x() + r * std::cos(a), M.y() - r * std::sin(a));
}

QPointF CColorImage::CentreMarker() const
{
    const SLayerSettings& s = Rec();
    const float hue = WrapUnit((s.m_fSrcHueMin + s.m_fSrcHueMax + (s.m_fSrcHueMin >= s.m_fSrcHueMax ? 1.0f : 0.0f)) * 0.5f);
    return PointAt(hue, SatToRadius((s.m_fSrcSatMin + s.m_fSrcSatMax) * 0.5f));
}

// ---- hit tests -----------------------------------------------------------------

bool CColorImage::IsOnHueHandle(const QPointF& p, float h, float t) const
{
    const QPointF M = Centre();
    const QRectF r(QPointF(M.x() + kInner, M.y() - t), QPointF(M.x() + Rim() + t, M.y() + t));
    QTransform tr;
    tr.translate(M.x(), M.y());
    tr.rotate(-HueToAngle(h));
    tr.translate(-M.x(), -M.y());
    return tr.map(QPolygonF(r)).containsPoint(p, Qt::OddEvenFill);
}

bool CColorImage::IsOnHueHandles(const QPointF& p, float t) const
{
    return IsOnHueHandle(p, Rec().m_fSrcHueMin, t) || IsOnHueHandle(p, Rec().m_fSrcHueMax, t);
}

bool CColorImage::IsInHueSector(const QPointF& p, float t) const
{
    const float a = Helper::NormalizeAngle(Helper::AngleBetweenPoints(p, Centre()) + 180.0f);
    const float amax = HueToAngle(Rec().m_fSrcHueMax);
    const float amin = HueToAngle(Rec().m_fSrcHueMin);
    const float a2 = amax >= a ? a + 360.0f : a;
    if (a2 >= amax && amin + (amax >= amin ? 360.0f : 0.0f) >= a2) return true;
    return t > 0.0f && IsOnHueHandles(p, t);
}

bool CColorImage::IsOnSatCircle(const QPointF& p, float s, float t) const
{
    if (!IsInHueSector(p, 0.0f) || IsOnHueHandles(p, kTolerance)) return false;
    return std::fabs(Helper::Distance(p, Centre()) - SatToRadius(s)) <= t;
}

bool CColorImage::IsInSatRing(const QPointF& p) const
{
    const float d = Helper::Distance(p, Centre());
    return SatToRadius(Rec().m_fSrcSatMin) <= d && d <= SatToRadius(Rec().m_fSrcSatMax);
}

bool CColorImage::IsInSelection(const QPointF& p) const { return IsInHueSector(p, 0.0f) && IsInSatRing(p); }

// ---- mouse ---------------------------------------------------------------------

bool CColorImage::UpdateHover()
{
    const int iOld = m_iHover;
    if (m_iPressed != eNONE) {
        m_iHover = m_iPressed;
    } else {
        m_iHover = eNONE;
        if (m_bMouseInside) {
            const SLayerSettings& s = Rec();
            if (IsOnSatCircle(m_MousePos, s.m_fSrcSatMin, kTolerance))
                m_iHover = eSAT_MIN;
            else if (IsOnSatCircle(m_MousePos, s.m_fSrcSatMax, kTolerance))
                m_iHover = eSAT_MAX;
            else if (IsOnHueHandle(m_MousePos, s.m_fSrcHueMin, kTolerance))
                m_iHover = eHUE_MIN;
            else if (IsOnHueHandle(m_MousePos, s.m_fSrcHueMax, kTolerance))
                m_iHover = eHUE_MAX;
            else if (IsInSelection(m_MousePos))
                m_iHover = eSELECTION;
        }
    }
    return m_iHover != iOld;
}

void CColorImage::mousePressEvent(QMouseEvent* e)
{
    m_iPressed = m_iHover;
    m_PressPos = m_MousePos = e->position();
    const QPointF M = Centre();
    const QLineF press(M, e->position()), marker(M, CentreMarker());
    const SLayerSettings& s = Rec();
    m_fAngleOffset = float(press.angle() - marker.angle());
    m_fRadiusOffset = float(press.length() - marker.length());
    const float w = s.m_fSrcHueMax >= s.m_fSrcHueMin ? s.m_fSrcHueMax - s.m_fSrcHueMin
                                                      : s.m_fSrcHueMax + 1.0f - s.m_fSrcHueMin;
    m_fHueHalfWidth = ClampUnit(w) * 0.5f * 360.0f;
    m_fSatHalfWidth = ClampUnit(s.m_fSrcSatMax - s.m_fSrcSatMin) * 0.5f * (Rim() - kInner) / 0.9f;
    emit SigUpdate(0);
    GUI::CBaseLabel::mousePressEvent(e);
}

void CColorImage::mouseMoveEvent(QMouseEvent* e)
{
    m_bMouseInside = true;
    m_MousePos = e->position();
    uint uiCode = 0;
    if (m_iPressed != eNONE) {
        const bool bRealtime = m_pLayer->GetOwner() && m_pLayer->GetOwner()->IsRealtime();
        uiCode = bRealtime ? 115 : 16;
    }
    emit SigUpdate(uiCode);
    GUI::CBaseLabel::mouseMoveEvent(e);
}

void CColorImage::mouseReleaseEvent(QMouseEvent* e)
{
    m_iPressed = eNONE;
    emit SigUpdate(115);
    GUI::CBaseLabel::mouseReleaseEvent(e);
}

void CColorImage::mouseDoubleClickEvent(QMouseEvent* e)
{
    bool bChanged = false;
    if (m_iHover == eSAT_MIN || m_iHover == eSELECTION) bChanged |= SetSatMin(0.1f);
    if (m_iHover == eSAT_MAX || m_iHover == eSELECTION) bChanged |= SetSatMax(1.0f);
    if (bChanged) emit SigUpdate(115);
    QWidget::mouseDoubleClickEvent(e);
}

void CColorImage::leaveEvent(QEvent* e)
{
    m_bMouseInside = false;
    m_MousePos = QPointF(0, 0);
    emit SigUpdate(0);
    QWidget::leaveEvent(e);
}

void CColorImage::showEvent(QShowEvent* e)
{
    m_bGreyValid = false;
    QWidget::showEvent(e);
}

bool CColorImage::DragHandle()
{
    if (m_iPressed == eNONE) return false;
    // A press alone is no drag: rounding would otherwise shift the value.
    if (m_MousePos == m_PressPos) return false;
    const QPointF M = Centre();
    QLineF L(M, m_MousePos);
    const QLineF K(M, CentreMarker());
    float dA = float(L.angle() - K.angle());
    if (dA < -90.0f) dA += 360.0f;
    if (dA > 90.0f) dA -= 360.0f;
    float len = float(L.length());
    if (len == 0.0f) return false;
    float angle = float(L.angle());
    switch (m_iPressed) {
    case eHUE_MIN:
        if (!(len > kInner)) return false;
        angle -= m_fAngleOffset - m_fHueHalfWidth;
        break;
    case eHUE_MAX:
        if (!(len > kInner)) return false;
        angle -= m_fAngleOffset + m_fHueHalfWidth;
        break;
    case eSAT_MIN:
        if (!(std::fabs(dA) < m_fHueHalfWidth + 20.0f)) return false;
        len -= m_fSatHalfWidth + m_fRadiusOffset;
        break;
    case eSAT_MAX:
        if (!(std::fabs(dA) < m_fHueHalfWidth + 20.0f)) return false;
        len -= m_fRadiusOffset - m_fSatHalfWidth;
        break;
    case eSELECTION:
        if (!(len > kInner)) return false;
        angle -= m_fAngleOffset;
        len -= m_fRadiusOffset;
        break;
    default:
        return false;
    }
    len = ClampBetween(len, kInner, Rim());
    const float s = RadiusToSat(len);
    const float h = AngleToHue(Helper::NormalizeAngle(angle));
    switch (m_iPressed) {
    case eHUE_MIN: SetHueMin(h); break;
    case eHUE_MAX: SetHueMax(h); break;
    case eSAT_MIN: SetSatMin(s); break;
    case eSAT_MAX: SetSatMax(s); break;
    default: MoveSelection(h, s); break;
    }
    return true;
}

// ---- selection rules -------------------------------------------------------------

bool CColorImage::SetHueMin(float h)
{
    SLayerSettings& s = Rec();
    const float m = ClampUnit(s.m_fSrcHueMax), n = ClampUnit(h);
    const float width = (n > m ? m + 1.0f : m) - n;
    float v;
    if (width >= 0.05f && width <= 0.5f) {
        if (h == s.m_fSrcHueMin) return false;
        v = n;
    } else if (width > 0.5f && width <= 0.75f) {
        v = WrapUnit(h + width - 0.5f);
    } else {
        v = WrapUnit(h + width - 1.05f);
    }
    if (v == s.m_fSrcHueMin) return false;
    s.m_fSrcHueMin = v;
    s.UpdateCentre();
    return true;
}

bool CColorImage::SetHueMax(float h)
{
    SLayerSettings& s = Rec();
    const float m = ClampUnit(s.m_fSrcHueMin), n = ClampUnit(h);
    const float width = (m > n ? n + 1.0f : n) - m;
    float v;
    if (width >= 0.05f && width <= 0.5f) {
        if (h == s.m_fSrcHueMax) return false;
        v = n;
    } else if (width > 0.5f && width <= 0.75f) {
        v = WrapUnit(h - (width - 0.5f));
    } else {
        v = WrapUnit(h - (width - 1.05f));
    }
    if (v == s.m_fSrcHueMax) return false;
    s.m_fSrcHueMax = v;
    s.UpdateCentre();
    return true;
}

bool CColorImage::SetSatMin(float v)
{
    SLayerSettings& s = Rec();
    const float hi = s.m_fSrcSatMax - 0.2f;
    const float x = hi >= 0.1f ? ClampBetween(v, 0.1f, hi) : ClampBetween(v, std::max(hi, 0.0f), 0.1f);
    if (x == s.m_fSrcSatMin) return false;
    s.m_fSrcSatMin = std::clamp(x, 0.1f, 1.0f);
    s.UpdateCentre();
    return true;
}

bool CColorImage::SetSatMax(float v)
{
    SLayerSettings& s = Rec();
    const float lo = std::min(1.0f, s.m_fSrcSatMin + 0.2f);
    const float x = ClampBetween(v, lo, 1.0f);
    if (x == s.m_fSrcSatMax) return false;
    s.m_fSrcSatMax = std::clamp(x, 0.1f, 1.0f);
    s.UpdateCentre();
    return true;
}

void CColorImage::MoveSelection(float h, float sat)
{
    SLayerSettings& s = Rec();
    const float mx = ClampUnit(s.m_fSrcHueMax), mn = ClampUnit(s.m_fSrcHueMin);
    const float hw = ClampUnit(mx + (mn > mx ? 1.0f : 0.0f) - mn) * 0.5f;
    const float hs = ClampUnit(s.m_fSrcSatMax - s.m_fSrcSatMin) * 0.5f;
    const float sc = ClampBetween(sat, hs + 0.1f, 1.0f - hs);
    s.m_fSrcSatMin = std::clamp(ClampUnit(sc - hs), 0.1f, 1.0f);
    s.m_fSrcSatMax = std::clamp(ClampUnit(sc + hs), 0.1f, 1.0f);
    s.m_fSrcHueMin = ClampUnit(WrapUnit(h - hw));
    s.m_fSrcHueMax = ClampUnit(WrapUnit(h + hw));
    s.UpdateCentre();
}

// ---- pictures --------------------------------------------------------------------

bool CColorImage::UpdateImage()
{
    const int d = Side();
    const QSize size(d, d);
    if (s_BaseWheel.isNull() || s_BaseWheel.size() != size) {
        QImage base(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
        if (d < 1 || !GUI::DrawColorWheel(base, 6.0f, kInner, 1.0f, 0.1f, 1.0f, true, false)) return false;
        s_BaseWheel = base;
        std::cout << "ColorModule::CColorImage(): Base color circle image generated." << std::endl;
    }
    const bool bMapped = m_iBufferGeneration == s_iBufferGeneration && m_Picture.size() == size;
    if (!(s_Buffer.m_Size == size && bMapped)) {
        if (s_Buffer.m_Size != size) {
            s_Buffer.Create(size, Helper::eCP_ON_CREATE);
            ++s_iBufferGeneration;
            std::cout << "ColorModule::CColorImage(): Image buffer created." << std::endl;
        }
        m_Picture = QImage(reinterpret_cast<uchar*>(s_Buffer.GetData()), d, d, 4 * d, QImage::Format_ARGB32);
        m_Picture.fill(Qt::transparent);
        m_iBufferGeneration = s_iBufferGeneration;
        std::cout << "ColorModule::CColorImage(): image object created." << std::endl;
    }
    return UpdateSelectionImage(Rec().m_fSrcVal);
}

bool CColorImage::UpdateSelectionImage(float v)
{
    const int d = Side();
    const QSize size(d, d);
    if (s_Buffer.m_Size != size || m_Picture.size() != size || s_BaseWheel.size() != size ||
        m_iBufferGeneration != s_iBufferGeneration)
        return false;
    const SLayerSettings& s = Rec();
    const float brightness = std::clamp(0.75f * v + 0.25f, 0.25f, 1.0f);
    const int c = (d - 1) / 2;
    const float R = Rim();
    const float qMax = (R + 2.0f) * (R + 2.0f);
    for (int y = 0; y < d; ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(s_BaseWheel.constScanLine(y));
        QRgb* dst = reinterpret_cast<QRgb*>(m_Picture.scanLine(y));
        for (int x = 0; x < d; ++x) {
            if (qAlpha(src[x]) == 0) continue;
            const QColor col = QColor::fromRgb(src[x] | 0xFF000000u);
            const float q = float((x - c) * (x - c) + (y - c) * (y - c));
            float k = 1.0f;
            if (q >= 2304.0f && q <= qMax) {
                const float w = MP_CM_CalcSelectionWeight(
                    col.redF(), col.greenF(), col.blueF(), s.m_fSrcHueMin, s.m_fSrcHueMax, s.m_fSrcSatMin,
                    s.m_fSrcSatMax, col.valueF(), s.m_fSrcSoftness, s.m_bInverted ? 1 : 0, 0);
                k = std::clamp(0.5f * w + 0.5f, 0.5f, 1.0f) * brightness;
            }
            dst[x] = qRgba(int(col.red() * k), int(col.green() * k), int(col.blue() * k), 255);
        }
    }
    return true;
}

bool CColorImage::CreateBackgroundImage()
{
    const int d = Side();
    const QSize size(d, d);
    if (s_Background.size() == size) return false;
    if (d < 1) return false;
    QImage bg(size, QImage::Format_ARGB32);
    bg.fill(Qt::black);
    QPainter p(&bg);
    p.setRenderHint(QPainter::Antialiasing);
    QColor style(60, 60, 60);
    GUI::StyleTokenColor(QStringLiteral("STYLE_BACKGROUND+2"), style);
    const QColor dark(23, 23, 23);
    const QPointF M = Centre();
    const float r0 = Helper::Distance(M, contentsRect().topLeft());
    const float r1 = float(Helper::RoundToInt(float(std::min(width(), height())) * 0.5f) + 4);
    auto circle = [&](const QColor& c, float r) {
        p.setPen(QPen(c, 1));
        p.setBrush(c);
        p.drawEllipse(M, r, r);
    };
    for (int i = 0; i < 32; ++i) {
        const float t = float(i) / 32.0f;
        circle(Helper::InterpolateColor(style, dark, t * t), ClampBetween(r0 + (r1 - r0) * t, r0, r1));
    }
    circle(dark, r1);
    for (int i = 0; i < 32; ++i)
        circle(Helper::InterpolateColor(dark, style, float(i) / 32.0f),
               std::clamp(40.0f - 40.0f * float(i) / 32.0f, 0.0f, 40.0f));
    p.end();
    s_Background = bg;
    return true;
}

// ---- painting --------------------------------------------------------------------

void CColorImage::PaintHueHandle(QPainter& p, int iHandle)
{
    const SLayerSettings& s = Rec();
    const float h = iHandle == eHUE_MIN ? s.m_fSrcHueMin : s.m_fSrcHueMax;
    const float r1 = SatToRadius(s.m_fSrcSatMin), r2 = SatToRadius(s.m_fSrcSatMax);
    const QColor outer = m_iHover == iHandle ? QColor(Qt::white) : QColor(111, 111, 111);
    const QColor inner = (m_iHover == iHandle || m_iHover == eSELECTION) ? QColor(Qt::white) : QColor(159, 159, 159);
    p.setPen(QPen(outer, 3));
    p.drawLine(PointAt(h, kInner), PointAt(h, r1));
    p.setPen(QPen(inner, 3));
    p.drawLine(PointAt(h, r1), PointAt(h, r2));
    p.setPen(QPen(outer, 3));
    p.drawLine(PointAt(h, r2), PointAt(h, Rim()));
}

void CColorImage::PaintSatArc(QPainter& p, int iHandle)
{
    const SLayerSettings& s = Rec();
    const float r = SatToRadius(iHandle == eSAT_MIN ? s.m_fSrcSatMin : s.m_fSrcSatMax);
    const float start = HueToAngle(s.m_fSrcHueMax);
    const float span = Helper::NormalizeAngle(HueToAngle(s.m_fSrcHueMin) - start);
    const QColor c = (m_iHover == eSELECTION || m_iHover == iHandle) ? QColor(Qt::white) : QColor(159, 159, 159);
    p.setPen(QPen(c, 3));
    p.setBrush(Qt::NoBrush);
    const QPointF M = Centre();
    p.drawArc(QRectF(M.x() - r, M.y() - r, 2 * r, 2 * r), int(start * 16.0f), int(span * 16.0f));
}

void CColorImage::PaintWheel(QPainter& p, bool bColour)
{
    const int d = Side();
    const QSize size(d, d);
    const QRect cr = contentsRect();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (bColour) {
        p.fillRect(cr, Qt::black);
        if (s_Background.size() == size) p.drawImage(0, 0, s_Background);
    } else {
        p.fillRect(cr, Qt::transparent);
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (s_Buffer.m_Size == size && m_Picture.size() == size && m_iBufferGeneration == s_iBufferGeneration)
        p.drawImage(0, 0, m_Picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF M = Centre();
    const float R = Rim();
    p.setBrush(Qt::NoBrush);
    for (auto [w, c] : {std::pair{3, QColor(31, 31, 31)}, std::pair{1, QColor(63, 63, 63)}}) {
        p.setPen(QPen(c, w));
        p.drawEllipse(M, R, R);
        p.drawEllipse(M, kInner, kInner);
    }
    const SLayerSettings& s = Rec();
    p.save();
    p.setOpacity(0.25);
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    const float rMin = SatToRadius(s.m_fSrcSatMin), rMax = SatToRadius(s.m_fSrcSatMax);
    if (rMin > 55.0f) p.drawEllipse(M, rMin, rMin);
    if (rMax < R - 5.0f) p.drawEllipse(M, rMax, rMax);
    p.restore();
    if (IsOnHueHandles(m_MousePos, kTolerance)) {
        PaintSatArc(p, eSAT_MIN);
        PaintSatArc(p, eSAT_MAX);
        PaintHueHandle(p, eHUE_MIN);
        PaintHueHandle(p, eHUE_MAX);
    } else if (IsOnSatCircle(m_MousePos, s.m_fSrcSatMin, kTolerance) ||
               IsOnSatCircle(m_MousePos, s.m_fSrcSatMax, kTolerance)) {
        PaintHueHandle(p, eHUE_MIN);
        PaintHueHandle(p, eHUE_MAX);
        PaintSatArc(p, eSAT_MIN);
        PaintSatArc(p, eSAT_MAX);
    } else {
        PaintHueHandle(p, eHUE_MIN);
        PaintSatArc(p, eSAT_MIN);
        PaintHueHandle(p, eHUE_MAX);
        PaintSatArc(p, eSAT_MAX);
    }
}

void CColorImage::paintEvent(QPaintEvent*)
{
    try {
        Paint();
    } catch (const std::exception& e) {
        // Nothing may leave the handler; the dialog shows it after the paint.
        CColorControls* pList = m_pLayer->GetOwner();
        if (pList && pList->m_pDialog) pList->m_pDialog->ReportErrorLater(e);
    }
}

void CColorImage::Paint()
{
    const QRect cr = contentsRect();
    if (cr.isEmpty()) return;
    const bool bColour = Rec().m_bActive && isEnabled();
    if (bColour) {
        m_bGreyValid = false;
        QPainter p(this);
        PaintWheel(p, true);
        return;
    }
    if (s_Grey.isNull() || s_Grey.size() != cr.size()) {
        s_Grey = QImage(cr.size(), QImage::Format_ARGB32);
        m_bGreyValid = false;
    }
    if (!m_bGreyValid) {
        QPainter g(&s_Grey);
        PaintWheel(g, false);
        g.end();
        if (Helper::ConvertToGray(s_Grey)) {
            m_bGreyValid = true;
            std::cout << "ColorModule::CColorImage::paintEvent(): Greyscale image generated." << std::endl;
        }
    }
    if (!m_bGreyValid || s_Grey.size() != cr.size()) return;
    const int d = Side();
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(cr, Qt::black);
    if (s_Background.size() == QSize(d, d)) p.drawImage(0, 0, s_Background);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(cr.topLeft(), s_Grey);
}

}  // namespace ColorModule
