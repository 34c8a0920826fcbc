#include "gui/views/previewlabel.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/imaging/mp_preview.h"
#include "engine/kernels/mp_hdr_weightmaps.h"
#include "engine/kernels/mp_selpaint_brush.h"
#include "engine/mp_values.h"
#include "gui/foundation/runtimestate.h"
#include "gui/foundation/threadsafepixmap.h"
#include "gui/views/previewscrollarea.h"

int _QPreviewLabel::s_iPickKind = 0;

namespace {

constexpr int kMagnifierCell = 15;
constexpr int kMagnifierSize = 7 * kMagnifierCell;

// Black shadow two pixels down and right, then the text in its colour.
void ShadowText(QPainter& painter, const QRect& box, const QString& strText, const QColor& colour)
{
    painter.setPen(Qt::black);
    painter.drawText(box.translated(2, 2), Qt::AlignHCenter | Qt::AlignVCenter, strText);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignVCenter, strText);
}

float SeriesBrushBase()
{
    const CExposureSeries* s = g_pCurrentExposureSeries;
    if (!s) return 0.0f;
    return float(std::max(s->m_iWidth, s->m_iHeight)) * 0.1f * 0.5f;
}

}  // namespace

_QPreviewLabel::_QPreviewLabel(_QScrollArea* pView, QWidget* pParent) : QLabel(pParent), m_pView(pView)
{
    m_pMagnifier = new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    m_pMagnifier->setFixedSize(kMagnifierSize, kMagnifierSize);
    m_pMagnifier->hide();
    m_Stroke.reserve(1000);
    setMouseTracking(true);
}

_QPreviewLabel::~_QPreviewLabel() { delete m_pMagnifier; }

QPoint _QPreviewLabel::MapToPixmap(QPoint labelPos) const
{
    const QPixmap pm = pixmap();
    if (pm.isNull() || width() <= 0) return QPoint(0, 0);
    const float r = float(pm.width()) / float(width());
    return QPoint(int(float(labelPos.x()) * r), int(float(labelPos.y()) * r));
}

bool _QPreviewLabel::PickingColour() const
{
    return QApplication::overrideCursor() != nullptr && s_iPickKind == kPickColour;
}

QString _QPreviewLabel::CreationTitle(int iMode, float fProgress)
{
    QString strTitle;
    if (iMode == 1)
        strTitle = tr("Vorschaubilder werden erzeugt");
    else if (iMode == 2)
        strTitle = tr("Galerie wird erstellt");
    else
        return QString();
    return strTitle + QString::asprintf(" ... %3.0f%%", double(fProgress * 100.0f));
}

QString _QPreviewLabel::CreationWaitLine(int iMode, float fProgress)
{
    QString strLine;
    if (iMode == 1)
        strLine = tr("Bitte einen Moment Geduld");
    else if (iMode == 2)
        strLine = tr("ESC zum abbrechen");
    const int n = int(fProgress * 10.0f);
    for (int i = 0; i < n; ++i) strLine = QStringLiteral(". ") + strLine + QStringLiteral(" .");
    return strLine;
}

QString _QPreviewLabel::RemainingTimeText(float fTimeMs, float fProgress)
{
    if (!(fProgress > 0.0f) || !(fTimeMs > 0.0f)) return QString();
    const double estimate = (double(fTimeMs) * -1.1 / 1000.0) * (1.0 - double(fProgress)) / double(fProgress);
    const int R = 1 - int(std::clamp(estimate, -1.0e9, 1.0e9));
    const int M = R / 60;
    const int S = R % 60;
    QString strText = tr("verbleibende Berechnungszeit") + QStringLiteral(": ");
    if (M >= 2)
        strText += QString::asprintf("%d", M) + " " + tr("Minuten") + " ";
    else if (M == 1)
        strText += QString::asprintf("%d", 1) + " " + tr("Minute") + " ";
    strText += QString::asprintf("%d", S) + " " + tr("Sekunden");
    return strText;
}

QImage _QPreviewLabel::RenderMagnifier(const QRgb* pPixels49)
{
    QImage image(kMagnifierSize, kMagnifierSize, QImage::Format_ARGB32);
    if (image.isNull() || image.bytesPerLine() != kMagnifierSize * 4) return QImage();
    MP_RenderMagnifierARGB32(kMagnifierSize, kMagnifierSize, 7, 7, pPixels49, reinterpret_cast<uint32_t*>(image.bits()));
    return image;
}

void _QPreviewLabel::enterEvent(QEnterEvent* e)
{
    if (!m_bDrawingMode) m_pMagnifier->setVisible(PickingColour());
    QLabel::enterEvent(e);
}

void _QPreviewLabel::leaveEvent(QEvent* e)
{
    emit leaveSignal();
    if (!m_bDrawingMode) m_pMagnifier->hide();
    QLabel::leaveEvent(e);
}

void _QPreviewLabel::wheelEvent(QWheelEvent* e)
{
    // Accepted either way: the view never scrolls by the wheel.
    e->accept();
    if (m_bDrawingMode && (e->buttons() & Qt::LeftButton)) return;
    emit wheelZoom(e->angleDelta().y(), MapToPixmap(e->position().toPoint()));
}

void _QPreviewLabel::mousePressEvent(QMouseEvent* e)
{
    if (m_bDrawingMode && (e->buttons() & Qt::LeftButton)) {
        m_Stroke.append(e->position().toPoint());
        update();
    }
    QLabel::mousePressEvent(e);
}

void _QPreviewLabel::mouseMoveEvent(QMouseEvent* e)
{
    const QPixmap pm = pixmap();
    const QPoint p = MapToPixmap(e->position().toPoint());
    if (!pm.isNull() && width() > 0) {
        const QImage one = pm.copy(p.x(), p.y(), 1, 1).toImage();
        emit moveSignal(p, one.isNull() ? QRgb(0) : one.pixel(0, 0));
    }
    if (m_bDrawingMode) {
        if (e->buttons() & Qt::LeftButton) m_Stroke.append(e->position().toPoint());
        update();
    } else if (!PickingColour()) {
        m_pMagnifier->hide();
    } else if (!pm.isNull() && pm.width() >= 7 && pm.height() >= 7) {
        const int cx = std::clamp(p.x(), 3, pm.width() - 4);
        const int cy = std::clamp(p.y(), 3, pm.height() - 4);
        const QImage area = pm.copy(cx - 3, cy - 3, 7, 7).toImage().convertToFormat(QImage::Format_ARGB32);
        if (area.width() == 7 && area.height() == 7) {
            QRgb pixels[49];
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 7; ++x) pixels[y * 7 + x] = area.pixel(x, y);
            const QImage magnified = RenderMagnifier(pixels);
            if (!magnified.isNull()) m_pMagnifier->setPixmap(CThreadSafePixmap(&magnified).m_Pixmap);
        }
        m_pMagnifier->move(QCursor::pos() + QPoint(10, 10));
    } else {
        m_pMagnifier->move(QCursor::pos() + QPoint(10, 10));
    }
    QLabel::mouseMoveEvent(e);
}

void _QPreviewLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_bDrawingMode) {
        const float s = SeriesBrushBase() * m_fBrushScale;
        if (!m_Stroke.isEmpty()) {
            QVarLengthArray<QPoint> points(m_Stroke.begin(), m_Stroke.end());
            emit drawEnded(points, s, m_fBrushValue);
        }
        m_Stroke.resize(0);
        update();
    }
    QLabel::mouseReleaseEvent(e);
}

void _QPreviewLabel::paintEvent(QPaintEvent*)
{
    const QPixmap pm = pixmap();
    if (pm.isNull() || width() <= 0 || height() <= 0) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, MP_UI_GetSmoothPreview() == 1);
    painter.drawPixmap(rect(), pm);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);

    PaintNavigator(painter, pm);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    PaintTexts(painter);
    if (m_bDrawingMode) PaintBrush(painter, pm);
}

void _QPreviewLabel::PaintNavigator(QPainter& painter, const QPixmap& pm)
{
    const int W = m_pView ? m_pView->width() : 0;
    const int H = m_pView ? m_pView->height() : 0;
    const int w = width(), h = height();
    const bool bActive = m_bNavigatorShown || (m_pView && (m_pView->m_bLeftButton || m_pView->m_iDragDistance2 >= 25));
    const bool bShown = m_pView && m_pView->m_bPressed && (w > W || h > H) && bActive;
    m_bNavigatorShown = bShown;
    if (!bShown || W <= 0 || H <= 0) return;

    int nw = std::clamp(int(float(W) * 0.3f), 0, pm.width());
    int nh = std::clamp(int(float(H) * 0.3f), 0, pm.height());
    FitSizeKeepAspect(nw, nh, pm.width(), pm.height());
    if (nw <= 0 || nh <= 0) return;

    QWidget* pParent = parentWidget();
    QPoint anchor = pParent ? mapFrom(pParent, QPoint(25, H - nh - 25)) : QPoint(25, H - nh - 25);
    if (anchor.x() < 0) anchor.setX(25);
    if (anchor.y() > h - nh - 22) anchor.setY(h - nh - 25);
    const int x = anchor.x(), y = anchor.y();

    QPen pen(Qt::gray, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(pen);
    painter.drawRect(x - 6, y - 6, nw + 11, nh + 11);
    pen.setColor(Qt::darkGray);
    painter.setPen(pen);
    const QRect inner(x - 5, y - 5, nw + 10, nh + 10);
    painter.drawRect(inner);
    painter.fillRect(inner, QColor::fromRgb(MP_UI_GetBackgroundColor() | 0xff000000u).darker(300));

    const QPixmap thumb = pm.scaled(2 * nw, 2 * nh, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .scaled(nw, nh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(x, y, thumb);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillRect(QRect(x, y, nw, nh), QColor(0, 0, 0, 128));

    QPoint tl = pParent ? mapFrom(pParent, QPoint(0, 0)) : QPoint(0, 0);
    QPoint br = pParent ? mapFrom(pParent, QPoint(W, H)) : QPoint(w, h);
    tl = QPoint(std::max(tl.x(), 0), std::max(tl.y(), 0));
    br = QPoint(std::min(br.x(), w), std::min(br.y(), h));
    const int l = int(float(tl.x()) / float(w) * float(nw)), t = int(float(tl.y()) / float(h) * float(nh));
    const int r = int(float(br.x()) / float(w) * float(nw)), b = int(float(br.y()) / float(h) * float(nh));
    if (r <= l || b <= t) return;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(QRect(x + l, y + t, r - l, b - t), thumb, QRect(l, t, r - l, b - t));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setPen(QPen(QColor(224, 224, 255), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(x + l, y + t), QPoint(x + r - 1, y + b - 1)));
}

void _QPreviewLabel::PaintTexts(QPainter& painter)
{
    if (!m_strInfoText.isEmpty()) {
        // At the top of the part of the label that is in view.
        QWidget* pOuter = parentWidget();
        const QPoint at = pOuter ? mapFrom(pOuter, QPoint(0, 30)) : QPoint(0, 30);
        const int x = std::max(0, at.x()), y = std::max(0, at.y());
        const int w = std::min(width() - x, m_pView ? m_pView->width() : width());
        painter.setFont(QFont(QStringLiteral("Arial"), 18));
        ShadowText(painter, QRect(x, y, w, 40), m_strInfoText, Qt::white);
    }
    const int iDeGhost = MP_UI_GetDeGhostOptimizing();
    const int iMode = MP_UI_GetPreviewCreationMode();
    if (iDeGhost <= 0 && iMode <= 0) return;
    const int W = m_pView ? m_pView->width() : width();
    const int H = m_pView ? m_pView->height() : height();
    const int E = std::max(0, H - height());
    QWidget* pParent = parentWidget();
    const QPoint top = pParent ? mapFrom(pParent, QPoint(0, 30)) : QPoint(0, 30);
    auto box = [&](int iBottom) { return QRect(top, QPoint(top.x() + W, top.y() + iBottom + E)); };

    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (iDeGhost > 0) {
        painter.setFont(QFont(QStringLiteral("Arial"), 18));
        ShadowText(painter, box(30), iDeGhost == 1 ? tr("Geisterbild Optimierung wird durchgeführt") : QString(),
                   Qt::white);
    }
    if (iMode > 0) {
        const float p = MP_UI_GetPreviewCreationProgress();
        const float t = MP_UI_GetPreviewCreationTime();
        painter.setFont(QFont(QStringLiteral("Arial"), 18));
        ShadowText(painter, box(25), CreationTitle(iMode, p), Qt::white);
        painter.setFont(QFont(QStringLiteral("Arial"), 12));
        ShadowText(painter, box(72), CreationWaitLine(iMode, p), QColor(255, 255, 192));
        const QString strTime = RemainingTimeText(t, p);
        if (!strTime.isEmpty()) {
            painter.setFont(QFont(QStringLiteral("Arial"), 11));
            ShadowText(painter, box(114), strTime, Qt::white);
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void _QPreviewLabel::PaintBrush(QPainter& painter, const QPixmap& pm)
{
    float d = SeriesBrushBase();
    if (CRuntimeState::instance()->m_bPreviewMode) d *= MP_UI_GetPreviewScalingFactor();
    d /= float(pm.width()) / float(width());
    d *= m_fBrushScale;
    d /= float(std::max(1, MP_UI_GetImageReductionFactor()));

    MP_RenderBrushImage(129, 129, m_iBrushParam[0], m_iBrushParam[1], m_iBrushParam[2], m_fBrushValue);
    if (!MP_BrushImageCache.pixels || MP_BrushImageCache.width != 129 || MP_BrushImageCache.height < 129) return;
    m_BrushImage = QImage(reinterpret_cast<const uchar*>(MP_BrushImageCache.pixels), 129, 129, 516,
                          QImage::Format_ARGB32)
                       .copy();
    const int side = int(d);
    const bool bPanorama = MP_UI_GetSeriesPanoramaMode() == 1;
    auto stamp = [&](QPointF at) {
        const QRect target(int(at.x() - d / 2), int(at.y() - d / 2), side, side);
        const QRect source(0, 1, 129, 128);
        painter.drawImage(target, m_BrushImage, source);
        if (bPanorama) {
            painter.drawImage(target.translated(width(), 0), m_BrushImage, source);
            painter.drawImage(target.translated(-width(), 0), m_BrushImage, source);
        }
    };
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!m_Stroke.isEmpty()) {
        QPoint last(-10, -10);
        for (const QPoint& pt : m_Stroke) {
            if (std::abs(pt.x() - last.x()) < 3 && std::abs(pt.y() - last.y()) < 3) continue;
            stamp(pt);
            last = pt;
        }
    } else {
        const QPoint at = mapFromGlobal(QCursor::pos());
        for (int i = 0; i < 3; ++i) stamp(at);
    }
}
