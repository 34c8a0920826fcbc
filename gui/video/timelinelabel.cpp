#include "gui/video/timelinelabel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QSettings>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/mp_values.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/inputdialog.h"
#include "gui/foundation/threadsafepixmap.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/video/videodockwidget.h"
#include "video/moviehost.h"

namespace {

const QRgb kSprocket = 0x0E0E0E;

float Clamp01(float v) { return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f; }

QString Tr(const char* pszKey)
{
    return QCoreApplication::translate("CTimelineLabel", pszKey);
}

void Log(const QString& s) { std::cout << s.toStdString() << std::endl; }

bool ReducedTimeline()
{
    return g_OptionsWindow && g_OptionsWindow->IsVideoTimelineReduced();
}

void HideToolTip()
{
    if (QToolTip::isVisible()) QToolTip::hideText();
}

}  // namespace

CTimelineLabel::CTimelineLabel(CVideoDockWidget* pDock) : GUI::CBaseLabel(pDock), m_pDock(pDock)
{
    m_ImageSize = QSize(-1, -1);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(std::max(0, CalcHeight()));
    setScaledContents(true);
    setMouseTracking(true);
    Reset();
}

CTimelineLabel::~CTimelineLabel() = default;

int CTimelineLabel::CalcHeight()
{
    const int h = GUI::GetMaxScreenSize().height();
    return GUI::ScaleToScreen(Helper::RoundToInt(double(h) / 14.0), -1.0f);
}

QSize CTimelineLabel::CalcImageSize(const QSize& sourceSize, float* pExactWidth)
{
    const int A = std::max(CalcHeight() - 24, 0);
    if (pExactWidth) *pExactWidth = 0.0f;
    if (sourceSize.width() < 1 || sourceSize.height() < 1 || A < 1) return QSize(0, 0);
    const QSize s = Helper::AdjustAspectRatio(QSize(A, A), sourceSize, 2);
    if (pExactWidth) *pExactWidth = float(s.width());
    return QSize(s.width() / 2 * 2, s.height());
}

void CTimelineLabel::Reset()
{
    m_bMousePressed = false;
    m_bImagesDirty = false;
    m_bRangeEnabled = true;
    m_bMinHandleFree = false;
    m_bMaxHandleFree = false;
    m_iDurationMSecs = 0;
    m_iActiveStage = 0;
    m_eHandle = eHANDLE_NONE;
    m_iHoverImage = -1;
    m_fXPosRel = 0.0f;
    m_ImageSize = QSize(-2, -2);
    m_Placeholder = QImage();
    for (QImage& image : m_Images) image = QImage();
    std::fill(std::begin(m_fImagePosRel), std::end(m_fImagePosRel), 0.0f);
    if (!pixmap().isNull()) setPixmap(QPixmap());
}

bool CTimelineLabel::IsBusy() const { return m_pDock->m_pMovieHandling && m_pDock->m_pMovieHandling->IsWorking(); }

float CTimelineLabel::RangeMin() const { return Clamp01(m_pDock->m_SrcDesc.m_fPosRangeMinRel); }
float CTimelineLabel::RangeMax() const { return Clamp01(m_pDock->m_SrcDesc.m_fPosRangeMaxRel); }

QColor CTimelineLabel::Background() const { return QColor::fromRgb(QRgb(MP_UI_GetBackgroundColor() & 0xFFFFFF)); }

int CTimelineLabel::ColumnOf(float fRel) const
{
    const int w = width();
    if (w < 1) return 0;
    return std::clamp(Helper::RoundToInt(double(w) * Clamp01(fRel)), 0, w - 1);
}

int CTimelineLabel::GetPosVideoPx() const { return ColumnOf(m_fXPosRel); }
int CTimelineLabel::GetRangeMinPx() const { return ColumnOf(m_pDock->m_SrcDesc.m_fPosRangeMinRel); }
int CTimelineLabel::GetRangeMaxPx() const { return ColumnOf(m_pDock->m_SrcDesc.m_fPosRangeMaxRel); }

// --------------------------------------------------------------------- stages

bool CTimelineLabel::IsImageActive(int iStage, int iIndex) const
{
    if (iIndex < 0 || iIndex >= eIMAGE_SLOTS || iStage < 0 || iStage >= eSTAGES) return false;
    if (ReducedTimeline()) {
        if (iStage == 0) return iIndex == 0;
        return iIndex % (64 >> iStage) == 0;
    }
    return iIndex % (32 >> iStage) == 0;
}

int CTimelineLabel::CalcHighestActiveStage(int iWidth)
{
    Log(QStringLiteral("CTimelineLabel::CalcHighestActiveStage()"));
    const QSize src = m_pDock->m_SrcSize;
    if (src.width() < 1 || src.height() < 1) return 0;
    float t = 0.0f;
    CalcImageSize(src, &t);
    for (int s = eSTAGES - 1; s >= 0; --s) {
        int n = 0;
        for (int i = 0; i < eIMAGE_SLOTS; ++i) n += IsImageActive(s, i) ? 1 : 0;
        if (float(n) * (t + 4.0f) < float(iWidth)) return s;
    }
    return 0;
}

void CTimelineLabel::SetImageActiveState(int iStage)
{
    Log(QStringLiteral("CTimelineLabel::SetImageActiveState(): %1").arg(iStage));
    if (iStage < 0 || iStage >= eSTAGES || IsBusy()) return;
    m_bImagesDirty = true;
    m_iActiveStage = iStage;
}

bool CTimelineLabel::AreActiveImagesLoaded() const
{
    int n = 0, loaded = 0;
    for (int i = 0; i < eIMAGE_SLOTS; ++i)
        if (IsImageActive(m_iActiveStage, i)) {
            ++n;
            loaded += m_Images[i].isNull() ? 0 : 1;
        }
    return n == loaded;
}

int CTimelineLabel::GetImageIndexAt(float x) const
{
    const int w = width();
    if (m_ImageSize.width() < 1 || m_ImageSize.height() < 1 || w < 1 || !(x >= 0.0f && x < 1.0f)) return -1;
    const float r = float(m_ImageSize.width()) / float(w);
    for (int i = 0; i < eIMAGE_SLOTS; ++i) {
        if (!IsImageActive(m_iActiveStage, i) || m_Images[i].isNull()) continue;
        const float left = m_fImagePosRel[i] - float(i) * r / 64.0f;
        if (left < x && x < left + r) return i;
    }
    return -1;
}

// ---------------------------------------------------------------- the strip

void CTimelineLabel::Update(bool bNoExtraction)
{
    const CMovieHandling::SSrcDesc src = m_pDock->m_SrcDesc;
    if (!src.IsValid()) return;
    m_iDurationMSecs = m_pDock->m_iDurationMSecs;
    m_ImageSize = CalcImageSize(m_pDock->m_SrcSize);
    if (m_Placeholder.isNull() && m_ImageSize.width() >= 1 && m_ImageSize.height() >= 1) {
        m_Placeholder = QImage(m_ImageSize, QImage::Format_ARGB32);
        m_Placeholder.fill(Background().darker(143).darker(200));
    }
    const int w = width();
    const int x = GetPosVideoPx();
    const int m = GetRangeMinPx();
    const int n = GetRangeMaxPx();
    m_bMinHandleFree = std::abs(m - x) > w * (m < x ? 0.02 : 0.01);
    m_bMaxHandleFree = std::abs(n - x) > w * (n < x ? 0.01 : 0.02);
    if (m_bImagesDirty) {
        IMovieHost* pHost = Video::MovieHost();
        CWidgetLock lock(pHost ? pHost->LockedWindow() : nullptr, false, true);
        for (int i = 0; i < eIMAGE_SLOTS; ++i) m_fImagePosRel[i] = Clamp01(float(i) / 64.0f);
        if (UpdateImage(src.m_strPath, m_pDock->m_SrcSize, bNoExtraction)) m_bImagesDirty = false;
    }
}

bool CTimelineLabel::UpdateImage(const QString& strPath, const QSize& sourceSize, bool bNoExtraction)
{
    Log(QStringLiteral("CTimelineLabel::UpdateImage()"));
    const QSize screen = GUI::GetMaxScreenSize();
    const int H = CalcHeight();
    if (!Helper::FileExists(strPath) || sourceSize.width() < 1 || sourceSize.height() < 1 || m_iDurationMSecs < 1 ||
        screen.width() < 1 || screen.height() < 1 || H < 1)
        return false;
    CMovieHandling* pMovie = m_pDock->m_pMovieHandling;
    // A job of the main window is running: its files are not ours to close.
    if (!pMovie || pMovie->IsJobOpen()) {
        Log(QStringLiteral("CTimelineLabel::UpdateImage() -> Job already open."));
        return false;
    }
    const int Ws = screen.width();
    m_Buffer.Create(QSize(Ws, H), Helper::eCP_ON_CREATE);
    QImage strip(reinterpret_cast<uchar*>(m_Buffer.GetData()), Ws, H, qsizetype(Ws) * 4, QImage::Format_ARGB32);
    strip.fill(Background().darker(143).darker(100));
    PaintFilmStrip(strip);

    const CMovieHandling::SJob job = pMovie->OpenJob(m_pDock->m_SrcDesc, m_pDock->m_DstDesc);
    bool bResult = false;
    if (m_ImageSize.width() < 1 || m_ImageSize.height() < 1) {
        Log(QStringLiteral("CTimelineLabel::UpdateImage(): Invalid size of movie images."));
    } else {
        DrawImages(strip, m_ImageSize);
        const float r = float(m_ImageSize.width()) / float(Ws);
        const QSize big(Helper::RoundToInt(m_ImageSize.width() * 4.0), Helper::RoundToInt(m_ImageSize.height() * 4.0));
        for (int i = 0; i < eIMAGE_SLOTS; ++i) {
            if (!IsImageActive(m_iActiveStage, i) || !m_Images[i].isNull()) continue;
            const float t = Clamp01((0.5f - float(i) / 64.0f) * r + m_fImagePosRel[i]);
            const int ms = Helper::RoundToInt(double(m_iDurationMSecs) * t);
            QString image;
            if (!bNoExtraction) image = pMovie->ExtractSrcFrame(job, QStringLiteral("png"), ms, 5000, false, &big);
            if (image.isEmpty() || !Helper::FileExists(image)) continue;
            if (m_Images[i].load(image, "png"))
                DrawImages(strip, m_ImageSize);
            else
                Log(QStringLiteral("CTimelineLabel::UpdateImage(): Couldn't load image ") + image);
        }
        bResult = DrawImages(strip, m_ImageSize);
        ApplyRangeShading(strip);
    }
    pMovie->CloseJob(job);
    return bResult;
}

void CTimelineLabel::ShowStrip(const QImage& strip)
{
    CThreadSafePixmap pixmap(&strip);
    setPixmap(pixmap.m_Pixmap);
    repaint();
}

bool CTimelineLabel::DrawImages(QImage& strip, const QSize& size)
{
    if (size.width() < 1 || size.height() < 1) return false;
    const int H = strip.height();
    const int A = std::max(H - 24, 0);
    const int y = std::max(Helper::RoundToInt((H - A) * 0.5), 0);
    const int w = width();
    const int stage = std::min(m_iActiveStage, CalcHighestActiveStage(w));
    int nSlots = 0, drawn = 0;
    {
        QPainter painter(&strip);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        for (int i = 0; i < eIMAGE_SLOTS; ++i) {
            if (!IsImageActive(stage, i)) continue;
            ++nSlots;
            const float p = m_fImagePosRel[i];
            const int x = Helper::RoundToInt(double(w) * p - double(size.width()) * p);
            const QRect rect(x, y, size.width(), size.height());
            if (!m_Images[i].isNull()) {
                painter.drawImage(rect, m_Images[i]);
                ++drawn;
            } else if (!m_Placeholder.isNull()) {
                painter.drawImage(rect, m_Placeholder);
            }
        }
    }
    ShowStrip(strip);
    return drawn == nSlots;
}

void CTimelineLabel::PaintFilmStrip(QImage& strip)
{
    {
        QPainter painter(&strip);
        DrawFilmStrip(painter);
    }
    ShowStrip(strip);
}

void CTimelineLabel::DrawFilmStrip(QPainter& painter) const
{
    painter.save();
    const int w = width();
    const int H = height();
    const int A = std::max(H - 24, 0);
    painter.fillRect(QRect(0, 12, w, A), Background().darker(143));
    painter.setPen(QPen(QColor::fromRgb(kSprocket), 1.0));
    painter.drawLine(0, 0, w, 0);
    painter.drawLine(w, H - 1, 0, H - 1);
    DrawPerforation(painter, 3);
    DrawPerforation(painter, std::max(H - 9, 0));
    painter.restore();
}

void CTimelineLabel::DrawPerforation(QPainter& painter, int y0) const
{
    const int w = width();
    for (int k = 0; k < 6; ++k) {
        QPen pen(QColor::fromRgb(kSprocket), 1.0);
        const bool bEdge = (k == 0 || k == 5);
        pen.setDashPattern(bEdge ? QVector<qreal>{6.0, 10.0} : QVector<qreal>{8.0, 8.0});
        pen.setDashOffset(bEdge ? -1.0 : 0.0);
        painter.setPen(pen);
        painter.drawLine(0, y0 + k, w, y0 + k);
    }
}

void CTimelineLabel::ApplyRangeShading(QImage& strip)
{
    if (!m_bRangeEnabled) return;
    const int w = width();
    if (w >= 1) {
        const int m = std::clamp(int(float(w) * RangeMin()), 0, w - 1);
        const int n = std::clamp(int(float(w) * RangeMax()), 0, w - 1);
        for (int y = 0; y < strip.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(strip.scanLine(y));
            for (int x = 0; x < strip.width(); ++x)
                if (x <= m || x >= n) row[x] = Helper::ToGray(Helper::CompressColorRange(row[x], 0.8f));
        }
    }
    ShowStrip(strip);
}

// -------------------------------------------------------------------- painting

void CTimelineLabel::paintEvent(QPaintEvent*)
{
    const QPixmap pm = pixmap();
    if (pm.isNull()) return;
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawPixmap(0, 0, pm);
    const int w = width(), h = height();
    const float a = m_pDock->m_SrcDesc.m_fPosRangeMinRel, b = m_pDock->m_SrcDesc.m_fPosRangeMaxRel;
    if (w < 1 || h < 1 || std::isnan(m_fXPosRel) || std::isnan(a) || std::isnan(b)) return;
    DrawRangeHandle(painter, true, GetRangeMinPx());
    DrawRangeHandle(painter, false, GetRangeMaxPx());

    const int x = std::clamp(GetPosVideoPx(), 1, std::max(1, w - 1));
    const QColor dark(64, 64, 64);
    const QColor mark = m_eHandle == eHANDLE_POSITION ? QColor(255, 255, 255) : QColor(128, 128, 128);
    painter.setPen(QPen(dark, 1));
    painter.setBrush(QBrush(dark));
    painter.drawPolygon(QPolygon(QList<QPoint>{QPoint(x - 10, 0), QPoint(x + 10, 0), QPoint(x, 10)}));
    painter.drawPolygon(QPolygon(QList<QPoint>{QPoint(x - 10, h - 1), QPoint(x + 10, h - 1), QPoint(x, h - 11)}));
    painter.setPen(QPen(mark, 1));
    painter.setBrush(QBrush(mark));
    painter.drawPolygon(QPolygon(QList<QPoint>{QPoint(x - 7, 1), QPoint(x + 7, 1), QPoint(x, 8)}));
    painter.drawPolygon(QPolygon(QList<QPoint>{QPoint(x - 7, h - 2), QPoint(x + 7, h - 2), QPoint(x, h - 9)}));
    painter.setPen(QPen(dark, 3));
    painter.drawLine(x, 10, x, h - 11);
    painter.setPen(QPen(mark, 1));
    painter.drawLine(x, 8, x, h - 9);

    if (m_eHandle == eHANDLE_RANGE_MIN)
        DrawTimeText(painter, GetRangeMinPx(), RangeMin());
    else if (m_eHandle == eHANDLE_RANGE_MAX)
        DrawTimeText(painter, GetRangeMaxPx(), RangeMax());
    else
        DrawTimeText(painter, GetPosVideoPx(), Clamp01(m_fXPosRel));
}

void CTimelineLabel::DrawRangeHandle(QPainter& painter, bool bStart, int x) const
{
    const int w = width(), h = height();
    x = std::clamp(x, 0, std::max(0, w - 1));
    const bool bAtEdge = bStart ? m_pDock->m_SrcDesc.m_fPosRangeMinRel <= 0.0f
                                : m_pDock->m_SrcDesc.m_fPosRangeMaxRel >= 1.0f;
    QColor c = bAtEdge ? QColor(0, 255, 0) : QColor(255, 255, 255);
    const bool bHovered = m_eHandle == (bStart ? eHANDLE_RANGE_MIN : eHANDLE_RANGE_MAX);
    float alpha = bHovered ? 1.0f : 0.5f;
    if (!(bStart ? m_bMinHandleFree : m_bMaxHandleFree)) alpha = 0.25f;
    c.setAlphaF(alpha);
    painter.setPen(QPen(c, 1));
    painter.setBrush(QBrush(c));
    const int d = (bStart ? 1 : -1) * Helper::RoundToInt(w * 0.01);
    painter.drawPolygon(QPolygon(QList<QPoint>{QPoint(x, 0), QPoint(x, h), QPoint(x + d, h / 2), QPoint(x, 0)}));
}

void CTimelineLabel::DrawTimeText(QPainter& painter, int x, float fValue) const
{
    const QString text = Helper::MSecsToTimeText(Helper::RoundToInt(double(m_iDurationMSecs) * fValue));
    const QRect box = QFontMetrics(font()).boundingRect(QRect(), Qt::TextSingleLine | Qt::TextExpandTabs, text);
    const int tw = box.width(), th = box.height();
    const double ps = font().pointSizeF();
    const int pt = Helper::RoundToInt(ps), pt2 = Helper::RoundToInt(ps * 2.0), pad = Helper::RoundToInt(ps * 0.25);
    const int w = width(), h = height();
    int tx = x + pt;
    if (x + pt2 > w - tw - pt) tx = x - tw - pt;
    const int y = Helper::RoundToInt((th - 1) * 0.5) + Helper::RoundToInt(h * 0.5);
    painter.save();
    const QColor shade(0, 0, 0, 64);
    painter.setPen(QPen(shade));
    painter.setBrush(QBrush(shade));
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawRect(QRect(QPoint(tx - pad, y - th + pad), QPoint(tx + tw + pad, y + pad)));
    painter.setPen(QPen(Qt::white));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    GUI::DrawShadowedText(&painter, tx, y, text);
    painter.restore();
}

// ------------------------------------------------------------------- setters

void CTimelineLabel::SetPosVideoRel(float x)
{
    const float v = Clamp01(x);
    Log(QStringLiteral("CTimelineLabel::SetPosVideoRel(): %1").arg(v));
    if (IsBusy()) return;
    m_fXPosRel = v;
    m_pDock->Update();
}

void CTimelineLabel::SetRangeMinRel(float x)
{
    Log(QStringLiteral("CTimelineLabel::SetRangeMinRel(): %1").arg(x));
    if (IsBusy()) return;
    const int w = width();
    const float s = w >= 1 ? 5.0f / float(w) : 0.0f;
    const float v = x <= s ? 0.0f : x;
    CMovieHandling::SSrcDesc& src = m_pDock->m_SrcDesc;
    if (v + 0.02f > Clamp01(src.m_fPosRangeMaxRel)) src.SetPosRangeMaxRel(v + 0.02f);
    src.SetPosRangeMinRel(v);
    m_pDock->Update();
}

void CTimelineLabel::SetRangeMaxRel(float x)
{
    Log(QStringLiteral("CTimelineLabel::SetRangeMaxRel(): %1").arg(x));
    if (IsBusy()) return;
    const int w = width();
    const float s = w >= 1 ? 5.0f / float(w) : 0.0f;
    const float v = x >= 1.0f - s ? 1.0f : x;
    CMovieHandling::SSrcDesc& src = m_pDock->m_SrcDesc;
    if (Clamp01(src.m_fPosRangeMinRel) > v - 0.02f) src.SetPosRangeMinRel(v - 0.02f);
    src.SetPosRangeMaxRel(v);
    m_pDock->Update();
}

// --------------------------------------------------------------------- mouse

void CTimelineLabel::FindHoverHandle(float r)
{
    if (std::fabs(r - m_fXPosRel) <= 0.01f)
        m_eHandle = eHANDLE_POSITION;
    else if (m_bMinHandleFree && std::fabs(r - RangeMin()) <= 0.01f)
        m_eHandle = eHANDLE_RANGE_MIN;
    else if (m_bMaxHandleFree && std::fabs(r - RangeMax()) <= 0.01f)
        m_eHandle = eHANDLE_RANGE_MAX;
    else
        m_eHandle = eHANDLE_NONE;
}

void CTimelineLabel::mouseMoveEvent(QMouseEvent* e)
{
    const int w = width();
    if (w >= 1) {
        const int x = std::clamp(int(e->position().x()), 0, w - 1);
        const float r = float(x) / float(w);
        const int iImage = GetImageIndexAt(r);
        if (iImage != m_iHoverImage) {
            HideToolTip();
            m_iHoverImage = iImage;
        }
        if (m_bMousePressed) {
            if (m_eHandle == eHANDLE_POSITION)
                SetPosVideoRel(r);
            else if (m_eHandle == eHANDLE_RANGE_MIN)
                SetRangeMinRel(r);
            else if (m_eHandle == eHANDLE_RANGE_MAX)
                SetRangeMaxRel(r);
        } else {
            FindHoverHandle(r);
        }
        repaint();
    }
    GUI::CBaseLabel::mouseMoveEvent(e);
}

void CTimelineLabel::mousePressEvent(QMouseEvent* e)
{
    HideToolTip();
    const int w = width();
    if (e->button() == Qt::LeftButton) {
        m_bMousePressed = true;
        const int x = std::min(int(e->position().x()), w - 1);
        if (!IsBusy() && x >= 0 && w >= 1) {
            const float r = float(x) / float(w);
            Log(QStringLiteral("CTimelineLabel::mousePressEvent() -> Pos: %1 -> %2").arg(x).arg(m_fXPosRel));
            if (m_eHandle == eHANDLE_RANGE_MIN)
                SetRangeMinRel(r);
            else if (m_eHandle == eHANDLE_RANGE_MAX)
                SetRangeMaxRel(r);
            else {
                m_eHandle = eHANDLE_POSITION;
                SetPosVideoRel(r);
            }
        }
        repaint();
    } else if (e->button() == Qt::RightButton && !IsBusy() && m_iDurationMSecs > 0 && m_eHandle != eHANDLE_NONE) {
        const EHandle eHandle = m_eHandle;
        const float value = eHandle == eHANDLE_POSITION    ? Clamp01(m_fXPosRel)
                            : eHandle == eHANDLE_RANGE_MIN ? RangeMin()
                                                           : RangeMax();
        const char* const titles[] = {"Zeitindex", "Linke Begrenzung", "Rechte Begrenzung"};
        const char* const labels[] = {"Geben Sie einen Zeitindex ein.", "Geben Sie eine linke Begrenzung ein.",
                                      "Geben Sie eine rechte Begrenzung ein."};
        const int k = int(eHandle) - 1;
        const int ms = int(double(value) * double(m_iDurationMSecs));
        const QString answer = GUI::CInputDialog::GetText(this, Tr(titles[k]), Tr(labels[k]),
                                                          Helper::MSecsToTimeText(ms), Tr("OK"), Tr("Abbrechen"));
        const int typed = Helper::TimeTextToMSecs(answer);
        if (typed >= 0) {
            const float rel = float(double(typed) / double(m_iDurationMSecs));
            if (eHandle == eHANDLE_POSITION) {
                SetPosVideoRel(rel);
                m_pDock->UpdateMainImage();
            } else {
                m_bImagesDirty = true;
                if (eHandle == eHANDLE_RANGE_MIN)
                    SetRangeMinRel(rel);
                else
                    SetRangeMaxRel(rel);
            }
        }
    }
    GUI::CBaseLabel::mousePressEvent(e);
}

void CTimelineLabel::mouseReleaseEvent(QMouseEvent* e)
{
    m_bMousePressed = false;
    if (m_eHandle != eHANDLE_NONE) {
        const EHandle eHeld = m_eHandle;
        m_bImagesDirty = eHeld != eHANDLE_POSITION;
        Update(false);
        if (eHeld == eHANDLE_POSITION && m_pDock->m_pMovieHandling && !m_pDock->m_pMovieHandling->IsWorking2())
            m_pDock->UpdateMainImage();
        const int w = width();
        const int x = std::min(int(e->position().x()), w - 1);
        if (x >= 0 && w >= 1) {
            const float r = float(x) / float(w);
            m_eHandle = eHANDLE_NONE;
            if (std::fabs(r - m_fXPosRel) <= 0.01f) m_eHandle = eHANDLE_POSITION;
            if (std::fabs(r - RangeMin()) <= 0.01f) m_eHandle = eHANDLE_RANGE_MIN;
            if (std::fabs(r - RangeMax()) <= 0.01f) m_eHandle = eHANDLE_RANGE_MAX;
        }
    }
    m_pDock->Update();
    GUI::CBaseLabel::mouseReleaseEvent(e);
}

void CTimelineLabel::leaveEvent(QEvent* e)
{
    m_eHandle = eHANDLE_NONE;
    m_iHoverImage = -1;
    HideToolTip();
    repaint();
    GUI::CBaseLabel::leaveEvent(e);
}

// -------------------------------------------------------------------- events

bool CTimelineLabel::event(QEvent* e)
{
    if (e->type() == QEvent::PaletteChange) {
        e->accept();
        m_bImagesDirty = true;
        Update(false);
        return true;
    }
    return GUI::CBaseLabel::event(e);
}

void CTimelineLabel::showEvent(QShowEvent* e)
{
    Log(QStringLiteral("CTimelineLabel::showEvent()"));
    m_bImagesDirty = true;
    Update(false);
    GUI::CBaseLabel::showEvent(e);
}

void CTimelineLabel::resizeEvent(QResizeEvent* e)
{
    Log(QStringLiteral("CTimelineLabel::resizeEvent()"));
    m_bImagesDirty = true;
    Update(true);
    GUI::CBaseLabel::resizeEvent(e);
}

// --------------------------------------------------------------- project file

void CTimelineLabel::SaveProject(QSettings& settings) const
{
    settings.beginGroup(QStringLiteral("Timeline"));
    settings.setValue(QStringLiteral("m_fXPosRel"), m_fXPosRel);
    settings.setValue(QStringLiteral("m_bRangeEnabled"), m_bRangeEnabled);
    settings.endGroup();
}

void CTimelineLabel::LoadProject(QSettings& settings)
{
    Reset();
    settings.beginGroup(QStringLiteral("Timeline"));
    bool bOk = false;
    const float v = settings.value(QStringLiteral("m_fXPosRel"), m_fXPosRel).toFloat(&bOk);
    // Outside input: a value that is no finite number keeps the default.
    if (bOk && std::isfinite(v)) m_fXPosRel = Clamp01(v);
    m_bRangeEnabled = settings.value(QStringLiteral("m_bRangeEnabled"), m_bRangeEnabled).toBool();
    settings.endGroup();
}
