#include "gui/widgets/exposurelabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/hdrmainwindowbase.h"

HDRExposureLabel::HDRExposureLabel(QWidget* pParent, Qt::WindowFlags flags) : QLabel(pParent, flags)
{
    setFixedSize(SizeForScreenWidth(MP_UI_GetScreenWidth()));
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

QSize HDRExposureLabel::SizeForScreenWidth(int iScreenWidth)
{
    const int w = iScreenWidth < 2560 ? 50 : (iScreenWidth < 3840 ? 100 : 150);
    return QSize(w / 2 + 104, ((w / 2) * 3) / 4 + 60);
}

void HDRExposureLabel::SetHighlighted(bool bOn)
{
    if (!m_bHighlightable) return;
    UpdateStyleSheet(bOn);
    m_bHighlighted = bOn;
}

QString HDRExposureLabel::RawStyleSheet(bool bHighlighted) const
{
    if (bHighlighted)
        return QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS; border-style: solid; border-width: %1px; "
                              "border-color: #STYLE_SELECTCOLOR; background: #STYLE_BACKGROUND; }")
            .arg(m_iBorderWidth + 2);
    return QStringLiteral("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                          "border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #STYLE_BORDERCOLOR+2, "
                          "stop: 1 #STYLE_BORDERCOLOR+3); background: #STYLE_BACKGROUND; }")
        .arg(1);
}

void HDRExposureLabel::UpdateStyleSheet(bool bHighlighted)
{
    setStyleSheet(GUI::PrepareStyleSheet(RawStyleSheet(bHighlighted)));
}

void HDRExposureLabel::SetFixedSize(int iWidth, int iHeight) { setFixedSize(iWidth, iHeight); }

void HDRExposureLabel::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    if (m_bPressLocked) return;
    const bool bWas = m_bHighlighted;
    emit clicked();
    const bool bNow = (bWas && m_bKeepHighlight) ? true : !bWas;
    if (m_bHighlightable) {
        UpdateStyleSheet(bNow);
        m_bHighlighted = bNow;
    }
}

void HDRExposureLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Qt's default handling runs the press handling once more.
    QWidget::mouseDoubleClickEvent(e);
    emit doubleClicked();
}

void HDRExposureLabel::enterEvent(QEnterEvent* e)
{
    emit entered();
    QWidget::enterEvent(e);
}

void HDRExposureLabel::leaveEvent(QEvent* e)
{
    emit left();
    QWidget::leaveEvent(e);
}

QRect _HDRExposureLabel::FittedRect(const QSize& pixmap, const QSize& label)
{
    const QSize scaled = pixmap.scaled(label.width() - 2, label.height() - 2, Qt::KeepAspectRatio);
    return QRect((label.width() - scaled.width()) / 2, (label.height() - scaled.height()) / 2, scaled.width(),
                 scaled.height());
}

void _HDRExposureLabel::paintEvent(QPaintEvent*)
{
    const QPixmap pm = pixmap();
    if (pm.isNull()) return;
    const QRect r = FittedRect(pm.size(), size());
    QPainter painter(this);
    // No smoothing: the fast transformation.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(r, pm);
}

void HDRPreviewLabel::mouseDoubleClickEvent(QMouseEvent* e)
{
    emit SigDoubleClicked();
    HDRExposureLabel::mouseDoubleClickEvent(e);
}
