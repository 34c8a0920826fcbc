#include "gui/foundation/gui_opacityslider.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <iostream>

#include "gui/foundation/helper.h"

namespace GUI {

namespace {

int ClampToRange(int v, int a, int b)
{
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

}  // namespace

int WheelPageStep(const QAbstractSlider* pSlider)
{
    return std::max(1, std::abs(pSlider->singleStep())) * std::max(1, QApplication::wheelScrollLines());
}

COpacitySlider::COpacitySlider(int iMin, int iMax, QWidget* pParent) : COpacityBase<QSlider>(pParent)
{
    const int m = (iMin + iMax) / 2;
    m_iResetValue = m_iDefaultValue = m_iLastValue = m;
    setRange(iMin, iMax);
    setValue(m);
    setOrientation(Qt::Horizontal);
    setSingleStep(1);
    setPageStep(0);
    m_pKeyTimer = new QTimer(this);
    m_pKeyTimer->setSingleShot(true);
    m_pKeyTimer->setInterval(100);
    connect(this, &QSlider::valueChanged, this, &COpacitySlider::ValueChanged);
    connect(this, &QSlider::sliderReleased, this, &COpacitySlider::SliderReleased);
}

bool COpacitySlider::SetValue(int iValue, bool bSilent)
{
    iValue = ClampToRange(iValue, minimum(), maximum());
    if (iValue == value()) return false;
    const bool bWasBlocked = blockSignals(true);
    setValue(iValue);
    blockSignals(bWasBlocked);
    if (value() != m_iLastValue) {
        m_iLastValue = value();
        if (!bSilent) emit SigValueChanged();
    }
    if (isVisible()) UpdateStyle();
    return true;
}

void COpacitySlider::SetResetValue(int iValue) { m_iResetValue = ClampToRange(iValue, minimum(), maximum()); }

void COpacitySlider::SetDefaultValue(int iValue)
{
    m_iDefaultValue = ClampToRange(iValue, minimum(), maximum());
    if (isVisible()) UpdateStyle();
}

void COpacitySlider::SetMarkChanged(bool bMark)
{
    m_bMarkChanged = bMark;
    if (isVisible()) UpdateStyle();
}

void COpacitySlider::SetMarkColor(const QColor& color)
{
    m_MarkColor = color;
    if (isVisible()) UpdateStyle();
}

void COpacitySlider::SetGrooveGradient(const QString& strStops)
{
    if (strStops.isEmpty())
        m_strGrooveStyle.clear();
    else
        m_strGrooveStyle = "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, " +
                           strStops + "); }";
    if (isVisible()) UpdateStyle();
}

int COpacitySlider::SingleStepSize() const
{
    int s = singleStep();
    if (m_bShiftStep && QApplication::keyboardModifiers() == Qt::ShiftModifier) s *= 10;
    return s;
}

void COpacitySlider::SingleStepMinus()
{
    if (!isEnabled()) return;
    SetValue(value() - SingleStepSize(), false);
}

void COpacitySlider::SingleStepPlus()
{
    if (!isEnabled()) return;
    const int s = SingleStepSize();
    int n = value() + s;
    if (m_bQuantise && s != 0 && value() == minimum() && n % s != 0) {
        n = (n / s) * s;
        std::cout << "GUI::COpacitySlider::SingleStepPlus() -> New value has been quantised." << std::endl;
    }
    SetValue(n, false);
}

void COpacitySlider::ValueChanged()
{
    UpdateStyle();
    if (value() != m_iLastValue) {
        m_iLastValue = value();
        emit SigValueChanged();
    }
}

void COpacitySlider::SliderReleased()
{
    UpdateStyle();
    emit SigSliderReleased();
}

bool COpacitySlider::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Left || k->key() == Qt::Key_Down) {
            std::cout << "GUI::COpacitySlider::event() -> Key: Qt::Key_Left / Qt::Key_Down" << std::endl;
            if (isEnabled()) SetValue(value() - SingleStepSize(), false);
            e->accept();
            return true;
        }
        if (k->key() == Qt::Key_Right || k->key() == Qt::Key_Up) {
            std::cout << "GUI::COpacitySlider::event() -> Key: Qt::Key_Right / Qt::Key_Up" << std::endl;
            SingleStepPlus();
            e->accept();
            return true;
        }
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        UpdateHoverState(static_cast<QHoverEvent*>(e)->position().toPoint());
        break;
    default:
        break;
    }
    return QSlider::event(e);
}

void COpacitySlider::keyPressEvent(QKeyEvent* e)
{
    // Page Up/Down, Home and End: a held key acts at most once per interval.
    if (m_pKeyTimer->isActive()) return;
    QAbstractSlider::keyPressEvent(e);
    m_pKeyTimer->start();
}

QRect COpacitySlider::HandleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

bool COpacitySlider::IsOnHandle(const QPoint& pos) const { return HandleRect().contains(pos); }

void COpacitySlider::UpdateHoverState(const QPoint& pos)
{
    const int iControl = IsOnHandle(pos) ? int(QStyle::SC_SliderHandle) : 0;
    if (iControl != m_iActiveSubControl) {
        m_iActiveSubControl = iControl;
        repaint();
    }
}

void COpacitySlider::mousePressEvent(QMouseEvent* e)
{
    m_bJumped = false;
    QSlider::mousePressEvent(e);
}

void COpacitySlider::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (!IsOnHandle(pos) && !m_bDoubleClicked) {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        const int lo = groove.left();
        const int handleWidth = handle.right() - handle.left() + 1;
        const int hi = std::max(groove.right() - handleWidth, lo);
        const int handleCentre = (handle.left() + handle.right()) / 2;
        const int x = std::clamp(pos.x() - (handleCentre - handle.left()), lo, hi);
        // A groove no wider than the handle leaves no room to move: minimum.
        int iNew = minimum();
        if (hi > lo)
            iNew = minimum() + Helper::RoundToInt(float(maximum() - minimum()) * (float(x - lo) / float(hi - lo)));
        SetValue(iNew, false);
        UpdateHoverState(pos);
        m_bJumped = true;
    }
    m_bDoubleClicked = false;
    QSlider::mouseReleaseEvent(e);
}

void COpacitySlider::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (IsOnHandle(pos) && !m_bJumped) {
        setValue(m_iResetValue);
        UpdateHoverState(pos);
        m_bDoubleClicked = true;
    }
    QWidget::mouseDoubleClickEvent(e);
}

void COpacitySlider::wheelEvent(QWheelEvent* e)
{
    if (!hasFocus()) {
        e->ignore();
        return;
    }
    const bool bNoPage = pageStep() == 0;
    if (bNoPage) setPageStep(WheelPageStep(this));
    QAbstractSlider::wheelEvent(e);
    if (bNoPage) setPageStep(0);
}

void COpacitySlider::focusInEvent(QFocusEvent* e)
{
    setFocusPolicy(Qt::WheelFocus);
    QWidget::focusInEvent(e);
}

void COpacitySlider::focusOutEvent(QFocusEvent* e)
{
    setFocusPolicy(Qt::StrongFocus);
    QWidget::focusOutEvent(e);
}

void COpacitySlider::UpdateStyle()
{
    QString strSheet = m_strGrooveStyle;
    if (m_bMarkChanged && value() != m_iDefaultValue) {
        QString strHandle =
            "QSlider::handle:horizontal { background: COLOR_TAG0; }"
            "QSlider::handle:horizontal:hover { background: COLOR_TAG1; }";
        strHandle.replace("COLOR_TAG0", m_MarkColor.name());
        strHandle.replace("COLOR_TAG1", m_MarkColor.lighter(130).name());
        strSheet += strHandle;
    }
    if (strSheet != styleSheet()) setStyleSheet(strSheet);
}

void COpacitySlider::showEvent(QShowEvent* e)
{
    UpdateStyle();
    QWidget::showEvent(e);
}

void COpacitySlider::paintEvent(QPaintEvent*)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    option.activeSubControls = QStyle::SubControls(m_iActiveSubControl);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

}  // namespace GUI
