#include "gui/foundation/gui_slider.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <iostream>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/helper.h"

namespace GUI {

namespace {

int ClampToRange(int v, int a, int b)
{
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

// Label font sizes grow by 2 pixels per screen size class.
int ScreenFontSize(int iBase)
{
    const int w = MP_UI_GetScreenWidth();
    if (w >= 2560) iBase += 2;
    if (w >= 3840) iBase += 2;
    return iBase;
}

const char* const kNoButtonsSheet =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

}  // namespace

// ------------------------------------------------------------- spin boxes

template <typename T>
CSpinBoxBase<T>::CSpinBoxBase(QWidget* pParent) : T(pParent)
{
    T::setContextMenuPolicy(Qt::NoContextMenu);
    T::setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    T::setKeyboardTracking(false);
    T::setFocusPolicy(Qt::StrongFocus);
    T::setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    T::setFixedWidth(GUI::ScaleToScreen(40, 1.0f));
    T::setFixedHeight(GUI::ScaleToScreen(22, 1.0f));
}

template <typename T>
void CSpinBoxBase<T>::wheelEvent(QWheelEvent* e)
{
    if (T::hasFocus())
        QAbstractSpinBox::wheelEvent(e);
    else
        e->ignore();
}

template <typename T>
void CSpinBoxBase<T>::focusInEvent(QFocusEvent* e)
{
    T::setFocusPolicy(Qt::WheelFocus);
    T::focusInEvent(e);
}

template <typename T>
void CSpinBoxBase<T>::focusOutEvent(QFocusEvent* e)
{
    T::setFocusPolicy(Qt::StrongFocus);
    T::focusOutEvent(e);
}

template class CSpinBoxBase<QSpinBox>;
template class CSpinBoxBase<QDoubleSpinBox>;

CSpinBox::CSpinBox(QWidget* pParent) : CSpinBoxBase<QSpinBox>(pParent) {}

CDoubleSpinBox::CDoubleSpinBox(QWidget* pParent) : CSpinBoxBase<QDoubleSpinBox>(pParent) {}

bool CDoubleSpinBox::SetValue(double dValue, bool bBlockSignals)
{
    if (bBlockSignals) blockSignals(true);
    setValue(dValue);
    if (signalsBlocked()) blockSignals(false);
    return true;
}

CSpinBoxExt::CSpinBoxExt(QWidget* pParent, int iMin, int iMax) : CSpinBox(pParent)
{
    const int m = (iMin + iMax) / 2;
    m_iResetValue = m_iDefaultValue = m_iLastValue = m;
    m_strBaseStyle = kNoButtonsSheet;
    setRange(iMin, iMax);
    setValue(m);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QSpinBox::valueChanged, this, &CSpinBoxExt::ValueChanged);
}

void CSpinBoxExt::SetResetValue(int iValue) { m_iResetValue = ClampToRange(iValue, minimum(), maximum()); }

void CSpinBoxExt::SetDefaultValue(int iValue) { m_iDefaultValue = ClampToRange(iValue, minimum(), maximum()); }

bool CSpinBoxExt::SetValue(int iValue, bool bSilent)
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

void CSpinBoxExt::ResetValue(bool bSilent)
{
    if (value() != m_iResetValue) SetValue(m_iResetValue, bSilent);
}

void CSpinBoxExt::ValueChanged()
{
    if (isVisible()) UpdateStyle();
    if (value() != m_iLastValue) {
        m_iLastValue = value();
        emit SigValueChanged();
    }
}

void CSpinBoxExt::UpdateStyle()
{
    QString strSheet = m_strBaseStyle;
    if (m_bMarkChanged && value() != m_iDefaultValue)
        strSheet += QString("QSpinBox { color: COLOR_TAG; }").replace("COLOR_TAG", m_MarkColor.name());
    if (strSheet != styleSheet()) setStyleSheet(strSheet);
}

void CSpinBoxExt::wheelEvent(QWheelEvent* e)
{
    if (hasFocus())
        QAbstractSpinBox::wheelEvent(e);
    else
        e->ignore();
}

void CSpinBoxExt::focusInEvent(QFocusEvent* e) { CSpinBox::focusInEvent(e); }

void CSpinBoxExt::focusOutEvent(QFocusEvent* e) { CSpinBox::focusOutEvent(e); }

void CSpinBoxExt::showEvent(QShowEvent* e)
{
    UpdateStyle();
    QAbstractSpinBox::showEvent(e);
}

// ------------------------------------------------------------------ slider

int SliderSingleStepForWidth(int w)
{
    int s = 1;
    if (w >= 15000)
        s = 1000;
    else if (w >= 7500)
        s = 500;
    else if (w >= 3000)
        s = 250;
    else if (w >= 1500)
        s = 100;
    else if (w >= 750)
        s = 50;
    else if (w >= 300)
        s = 25;
    else if (w >= 150)
        s = 10;
    else if (w >= 60)
        s = 5;
    else if (w >= 30)
        s = 2;
    return std::clamp(s, 1, 1000);
}

CSlider::CSlider(QWidget* pParent, QString strTitle, QString strMin, QString strMax) : QWidget(pParent)
{
    Init(strTitle, strMin, strMax, QString(), 0, 100, false, 0);
}

CSlider::CSlider(QWidget* pParent, QString strTitle, QString strMin, QString strMax, QString strUnit, int iMin,
                 int iMax, int iSpinBoxWidth)
    : QWidget(pParent)
{
    Init(strTitle, strMin, strMax, strUnit, iMin, iMax, true, iSpinBoxWidth);
}

void CSlider::Init(const QString& strTitle, QString strMin, QString strMax, const QString& strUnit, int iMin,
                   int iMax, bool bWithSpinBox, int iSpinBoxWidth)
{
    if (strMin.isEmpty()) strMin = QString::number(iMin);
    if (strMax.isEmpty()) strMax = QString::number(iMax);

    const int m = (iMin + iMax) / 2;
    m_iMin = iMin;
    m_iMax = iMax;
    m_iStep = 1;
    m_iValue = m_iLastValue = m;
    m_bWithSpinBox = bWithSpinBox;
    m_bTracking = m_bChanged = false;

    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(0, 0, 0, 0);
    pMain->setSpacing(0);
    pMain->addSpacing(4);
    auto* pGrid = new QGridLayout();
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->setSpacing(0);
    pMain->addLayout(pGrid);
    QHBoxLayout* apCells[3];
    for (int i = 0; i < 3; ++i) {
        apCells[i] = new QHBoxLayout();
        apCells[i]->setContentsMargins(0, 0, 0, 0);
        apCells[i]->setSpacing(0);
        pGrid->addLayout(apCells[i], 0, i);
    }
    auto* pSliderRow = new QHBoxLayout();
    pSliderRow->setContentsMargins(0, 0, 0, 0);
    pSliderRow->setSpacing(0);
    pMain->addLayout(pSliderRow);

    auto makeLabel = [this](const QString& strText, int iSize) {
        auto* pLabel = new COpacityLabel(strText, this);
        pLabel->SetStyle(QString("font: %1px;").arg(ScreenFontSize(iSize)));
        return pLabel;
    };
    m_pMinLabel = makeLabel(strMin, 9);
    m_pMaxLabel = makeLabel(strMax, 9);
    m_pTitleLabel = makeLabel(strTitle, 12);

    apCells[0]->addWidget(m_pMinLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    apCells[0]->addStretch();
    if (!bWithSpinBox) {
        apCells[1]->addWidget(m_pTitleLabel, 0, Qt::AlignCenter);
    } else {
        apCells[1]->addSpacing(2);
        apCells[0]->addWidget(m_pTitleLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
        m_pSpinBox = new CSpinBoxExt(this, iMin, iMax);
        m_pSpinBox->SetValue(m, true);
        if (iSpinBoxWidth > 0) m_pSpinBox->setFixedWidth(GUI::ScaleToScreen(iSpinBoxWidth, 1.5f));
        connect(m_pSpinBox, &CSpinBoxExt::SigValueChanged, this, &CSlider::SpinBoxUpdated);
        m_pUnitLabel = makeLabel(strUnit, 10);
        apCells[2]->addWidget(m_pSpinBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
        apCells[2]->addSpacing(2);
        apCells[2]->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    apCells[2]->addStretch();
    apCells[2]->addWidget(m_pMaxLabel, 0, Qt::AlignRight | Qt::AlignBottom);

    m_pSlider = new COpacitySlider(iMin, iMax, this);
    m_pSlider->SetValue(m, true);
    pSliderRow->addWidget(m_pSlider);
    connect(m_pSlider, &COpacitySlider::SigValueChanged, this, &CSlider::SliderUpdated);
    connect(m_pSlider, &COpacitySlider::SigSliderReleased, this, &CSlider::SliderUpdated);
    m_pSlider->setSingleStep(SliderSingleStepForWidth(iMax - iMin));

    SetOpacity(1.0f);
}

int CSlider::Quantise(int v) const
{
    const int s = m_iStep;
    if (s < 2) return v;
    const int b = Helper::RoundToInt(float(m_iMin) / float(s)) * s;
    const int o = b - m_iMin;
    return Helper::RoundToInt(float(v + o) / float(s)) * s - o;
}

bool CSlider::SetValueInternal(int v)
{
    v = ClampToRange(Quantise(v), m_iMin, m_iMax);
    bool bChanged = m_pSlider->SetValue(v, true);
    if (m_pSpinBox && m_pSpinBox->SetValue(v, true)) bChanged = true;
    if (m_iValue != v) bChanged = true;
    m_iValue = v;
    return bChanged;
}

void CSlider::ReportValue(bool bSilent)
{
    if (m_iValue != m_iLastValue) {
        m_bChanged = true;
        m_iLastValue = m_iValue;
        if (!bSilent) emit SigValueChanged();
    }
}

void CSlider::ReportFinished(bool bSilent)
{
    if (m_bChanged) {
        m_bChanged = false;
        if (!bSilent) emit SigControlFinished();
    }
}

void CSlider::SliderUpdated()
{
    SetValueInternal(m_pSlider->value());
    if (m_pSlider->isSliderDown()) {
        // While dragging: values only with tracking, the end waits for the release.
        if (m_bTracking) ReportValue(false);
        return;
    }
    ReportValue(false);
    ReportFinished(false);
}

void CSlider::SpinBoxUpdated()
{
    if (!m_pSpinBox) return;
    SetValueInternal(m_pSpinBox->value());
    ReportValue(false);
    ReportFinished(false);
}

void CSlider::SetValue(int iValue, bool bSilent)
{
    if (!SetValueInternal(iValue)) return;
    ReportValue(bSilent);
    ReportFinished(bSilent);
}

void CSlider::SetRelativeValue(float fRelative, bool bSilent)
{
    SetValue(Helper::Interpolate(m_iMin, m_iMax, fRelative), bSilent);
}

float CSlider::GetRelativeValue() const
{
    const int d = m_iMax - m_iMin;
    if (d <= 0) return 0.0f;
    return std::clamp(float(m_iValue - m_iMin) / float(d), 0.0f, 1.0f);
}

void CSlider::SetEnabled(bool bEnabled)
{
    m_pSlider->setEnabled(bEnabled);
    if (m_pSpinBox) m_pSpinBox->setEnabled(bEnabled);
}

void CSlider::SetOpacity(float fOpacity)
{
    // A slider with a field stays opaque: a faded number would read as disabled.
    if (m_bWithSpinBox) fOpacity = 1.0f;
    for (COpacityLabel* pLabel : {m_pMinLabel, m_pMaxLabel, m_pTitleLabel, m_pUnitLabel}) {
        if (pLabel && pLabel->GetOpacity() != fOpacity) {
            pLabel->SetOpacity(fOpacity);
            pLabel->repaint();
        }
    }
    if (m_pSlider->GetOpacity() != fOpacity) {
        m_pSlider->SetOpacity(fOpacity);
        m_pSlider->repaint();
    }
}

void CSlider::SetDefaultMarkerEnabled(bool bEnabled)
{
    if (m_pSlider) m_pSlider->SetMarkChanged(bEnabled);
}

void CSlider::SetDefaultColor(const QColor& color)
{
    if (m_pSlider) m_pSlider->SetMarkColor(color);
}

bool CSlider::IsDefault() const
{
    return m_pSlider && m_pSlider->IsMarkChanged() && m_pSlider->value() == m_pSlider->GetDefaultValue();
}

void CSlider::SetResetValue(int iValue)
{
    if (m_pSlider) m_pSlider->SetResetValue(iValue);
}

void CSlider::SetResetValueRelative(float fRelative)
{
    if (m_pSlider) m_pSlider->SetResetValue(Helper::Interpolate(m_iMin, m_iMax, fRelative));
}

void CSlider::SetDefaultValueRelative(float fRelative)
{
    if (m_pSlider) m_pSlider->SetDefaultValue(Helper::Interpolate(m_iMin, m_iMax, fRelative));
}

void CSlider::SetGrooveGradient(const QString& strStops)
{
    if (m_pSlider) m_pSlider->SetGrooveGradient(strStops);
}

void CSlider::TriggerAction(QAbstractSlider::SliderAction action)
{
    if (m_pSlider) m_pSlider->triggerAction(action);
}

void CSlider::SingleStepMinus()
{
    if (m_pSlider->isEnabled()) m_pSlider->SetValue(m_pSlider->value() - m_pSlider->SingleStepSize(), false);
}

void CSlider::SingleStepPlus() { m_pSlider->SingleStepPlus(); }

bool CSlider::event(QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (m_pSpinBox && m_pSpinBox->hasFocus()) {
                m_pSlider->setFocus(Qt::OtherFocusReason);
                std::cout << "GUI::CSlider::event() -> Focus of spinbox removed." << std::endl;
            }
            e->accept();
            return true;
        }
        return false;
    }
    return QWidget::event(e);
}

}  // namespace GUI
