#include "gui/foundation/hdrslider.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/gui_basecontrols.h"
#include "gui/foundation/gui_opacityslider.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/gui_widgethooks.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/helper.h"

namespace {

const char* const kNoButtonsSheet =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

QString GrooveSheet(const QString& strStops)
{
    return "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, " + strStops + "); }";
}

// NaN counts as 0.
double Clamp01(double t)
{
    if (!(t >= 0.0)) return 0.0;
    return t > 1.0 ? 1.0 : t;
}

// Truncation toward zero that saturates instead of overflowing.
int TruncToInt(double v)
{
    if (!(v == v)) return 0;
    if (v >= double(INT_MAX)) return INT_MAX;
    if (v <= double(INT_MIN)) return INT_MIN;
    return int(v);
}

// 50, 100 or 150 by screen size class.
int ScreenWidthClassExtra()
{
    const int w = MP_UI_GetScreenWidth();
    if (w < 2560) return 50;
    if (w < 3840) return 100;
    return 150;
}

}  // namespace

int HDRSliderRoundStep(int iDisplayedWidth)
{
    const int n = int(float(iDisplayedWidth) / 20.0f + 0.1f);
    if (n <= 1) return 1;
    if (n == 2) return 2;
    if (n <= 7) return 5;
    if (n <= 15) return 10;
    if (n <= 36) return 25;
    if (n <= 74) return 50;
    if (n <= 174) return 100;
    if (n <= 374) return 250;
    if (n <= 749) return 500;
    if (n <= 1499) return 1000;
    if (n <= 2999) return 2000;
    if (n <= 5999) return 4000;
    return 8000;
}

// ------------------------------------------------------------------ _QSlider

_QSlider::_QSlider(Qt::Orientation orientation, QWidget* pParent) : QSlider(orientation, pParent) {}

void _QSlider::mousePressEvent(QMouseEvent* e) { QSlider::mousePressEvent(e); }

void _QSlider::mouseReleaseEvent(QMouseEvent* e)
{
    // A press on the groove (not the handle) moves the handle straight there.
    if (!isSliderDown() && width() > 0) {
        const float x = float(e->position().x());
        const float fValue =
            float(minimum() - 1) + x / float(width()) * float(double(maximum()) - double(minimum()) + 2.0);
        setValue(TruncToInt(fValue));
    }
    QSlider::mouseReleaseEvent(e);
}

void _QSlider::wheelEvent(QWheelEvent* e)
{
    if (!hasFocus()) {
        e->ignore();
        return;
    }
    const bool bNoPage = pageStep() == 0;
    if (bNoPage) setPageStep(GUI::WheelPageStep(this));
    QAbstractSlider::wheelEvent(e);
    if (bNoPage) setPageStep(0);
}

void _QSlider::keyPressEvent(QKeyEvent* e)
{
    if (m_dLastKeyTime != 0.0 && MP_TimerElapsedMs(m_dLastKeyTime) < m_dKeyInterval) {
        // Too soon after the last accepted key: dropped, and kept from the
        // outer slider, which would step on its own.
        e->accept();
        return;
    }
    m_dLastKeyTime = MP_TimerStart();
    QAbstractSlider::keyPressEvent(e);
}

// ----------------------------------------------------------------- HDRSlider

HDRSlider::HDRSlider(QWidget* pParent, QString strTitle, QString strLow, QString strHigh, QString strUnit, int iMin,
                     int iMax, int iStepMode, int iQuantum, bool bTracking, QString strGrooveStops, bool bCentred,
                     int iDivisor)
    : QAbstractSlider(pParent)
{
    m_bTracking = bTracking;
    Init(strTitle, strLow, strHigh, strUnit, iMin, iMax, iStepMode, iQuantum, strGrooveStops, true, bCentred,
         iDivisor);
}

HDRSlider::HDRSlider(QWidget* pParent, QString strTitle, QString strLow, QString strHigh, QString strUnit, int iMin,
                     int iMax, bool bCentred)
    : QAbstractSlider(pParent)
{
    Init(strTitle, strLow, strHigh, strUnit, iMin, iMax, 5, 1, " ", true, bCentred, 1);
}

HDRSlider::HDRSlider(QWidget* pParent, QString strTitle, QString strLow, QString strHigh, bool bCentred)
    : QAbstractSlider(pParent)
{
    Init(strTitle, strLow, strHigh, tr("%"), 0, 100, 5, 1, " ", true, bCentred, 1);
}

HDRSlider::HDRSlider(QWidget* pParent, QString strLow, QString strHigh) : QAbstractSlider(pParent)
{
    Init("UNDEFINED", strLow, strHigh, "UNDEFINED", 0, 100, 5, 1, " ", false, false, 1);
}

void HDRSlider::Init(const QString& strTitle, const QString& strLow, const QString& strHigh, const QString& strUnit,
                     int iMin, int iMax, int iStepMode, int iQuantum, const QString& strStops, bool bFieldShown,
                     bool bCentred, int iDivisor)
{
    // A divisor below 1 would divide by zero in every field update.
    m_iDivisor = std::max(iDivisor, 1);
    const int a = iMin * m_iDivisor;
    const int b = iMax * m_iDivisor;
    setRange(a, b);
    m_iRangeMin = a;
    m_iRangeMax = b;
    m_iLastValue = INT_MAX;
    m_bFontStyleApplied = false;
    m_dLastClickTime = 0.0;
    m_bIsRadius = false;

    const int w = MP_UI_GetScreenWidth();
    const int iExtra = (w >= 2560 ? 2 : 0) + (w >= 3840 ? 2 : 0);
    m_aFontSizes[0] = 12 + iExtra;
    m_aFontSizes[1] = 10 + iExtra;
    m_aFontSizes[2] = 9 + iExtra;
    m_aFontSizes[3] = 9 + iExtra;

    const int iStep = (iStepMode == 5) ? HDRSliderRoundStep(b / m_iDivisor - a / m_iDivisor) : iStepMode;
    setSingleStep(iStep * m_iDivisor);
    setPageStep(0);

    SetDefaultValueRelative(0.5f);
    m_iQuantum = iQuantum == 0 ? 1 : iQuantum;

    auto* pMain = new QVBoxLayout(this);
    pMain->setAlignment(Qt::AlignTop);
    pMain->setSpacing(0);
    pMain->setContentsMargins(0, 0, 0, 0);
    auto* pTextRow = new QHBoxLayout();
    pTextRow->setSpacing(0);
    pTextRow->setContentsMargins(0, 0, 0, 0);
    pMain->addLayout(pTextRow);

    m_pLowLabel = new GUI::CFullInkLabel(strLow, this);
    m_pLowLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_pHighLabel = new GUI::CFullInkLabel(strHigh, this);
    m_pHighLabel->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    m_strTitle = strTitle;
    m_strUnit = strUnit;
    m_pTitleLabel = new GUI::CFullInkLabel(strTitle, this);
    m_pUnitLabel = new GUI::CFullInkLabel(strUnit, this);
    m_pSpinBox = new GUI::CSpinBox(this);
    m_pSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pSpinBox->setRange(minimum() / m_iDivisor, maximum() / m_iDivisor);
    m_pSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pSpinBox->setKeyboardTracking(false);
    if (w >= 3840) m_pSpinBox->setFixedHeight(26);
    connect(m_pSpinBox, &QSpinBox::valueChanged, this, &HDRSlider::spinboxUpdated);

    const int iWidthClass = ScreenWidthClassExtra();
    pTextRow->addWidget(m_pLowLabel, 1);
    if (!bCentred) {
        m_pTitleLabel->setMinimumWidth(90 + iWidthClass / 6);
        m_pTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_pSpinBox->setFixedWidth(GUI::ScaleToScreen(40, 1.5f));
        m_pUnitLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        pTextRow->addWidget(m_pTitleLabel);
        pTextRow->addSpacing(2);
        pTextRow->addWidget(m_pSpinBox);
        pTextRow->addSpacing(2);
        pTextRow->addWidget(m_pUnitLabel);
    } else {
        auto* pGroup = new QHBoxLayout();
        pGroup->setSpacing(0);
        pGroup->setContentsMargins(0, 0, 0, 0);
        m_pTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_pUnitLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_pSpinBox->setFixedWidth(40 + iWidthClass / 6);
        m_pSpinBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_pSpacerLeft = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_pSpacerRight = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        pGroup->addStretch(8);
        pGroup->addWidget(m_pTitleLabel, 0, Qt::AlignVCenter);
        pGroup->addSpacerItem(m_pSpacerLeft);
        pGroup->addWidget(m_pSpinBox, 0, Qt::AlignVCenter);
        pGroup->addSpacerItem(m_pSpacerRight);
        pGroup->addWidget(m_pUnitLabel, 0, Qt::AlignVCenter);
        pGroup->addStretch(8);
        pTextRow->addLayout(pGroup, 2);
    }
    pTextRow->addWidget(m_pHighLabel, 1);
    if (!bFieldShown) {
        m_pTitleLabel->hide();
        SetSpinBoxVisible(false);
    }

    auto* pSliderRow = new QHBoxLayout();
    pSliderRow->setSpacing(0);
    pSliderRow->setContentsMargins(0, 0, 0, 0);
    pMain->addLayout(pSliderRow);
    m_pSlider = new _QSlider(Qt::Horizontal, this);
    m_pSlider->setFixedHeight(14);
    m_pSlider->setRange(minimum(), maximum());
    m_pSlider->setSingleStep(singleStep());
    m_pSlider->setPageStep(pageStep());
    m_pSlider->setTracking(true);
    if (strStops.size() >= 2) m_pSlider->setStyleSheet(GrooveSheet(strStops));
    pSliderRow->addWidget(m_pSlider);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::updateSpinBoxValue);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderReleased, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderPressed, this, &HDRSlider::sliderClicked);
}

int HDRSlider::RoundToQuantum(int v) const
{
    const int q = m_iQuantum;
    if (q <= 1) return v;
    const long long s = (long long)v + q / 2;
    long long r = s % q;
    if (r < 0) r += q;  // modulo toward minus infinity
    const long long res = s - r;
    return int(std::clamp<long long>(res, INT_MIN, INT_MAX));
}

int HDRSlider::FieldValue(int v) const { return int(((long long)v + m_iDivisor / 2) / m_iDivisor); }

void HDRSlider::SetValueSilent(int iValue)
{
    iValue = RoundToQuantum(iValue);
    {
        const QSignalBlocker block(this);
        setValue(iValue);
    }
    {
        const QSignalBlocker block(m_pSpinBox);
        m_pSpinBox->setValue(FieldValue(iValue));
    }
    {
        const QSignalBlocker block(m_pSlider);
        m_pSlider->setValue(iValue);
    }
}

void HDRSlider::updateSpinBoxValue(int iValue)
{
    const QSignalBlocker block(m_pSpinBox);
    m_pSpinBox->setValue(FieldValue(iValue));
}

void HDRSlider::sliderUpdated()
{
    const bool bDown = m_pSlider->isSliderDown();
    if (!bDown || m_bTracking) {
        SetValueSilent(m_pSlider->value());
        if (m_pSlider->value() != m_iLastValue) {
            m_iLastValue = m_pSlider->value();
            emit valueUpdated();
        }
    }
    if (!bDown)
        emit controlFinished();
    else if (m_bTracking)
        emit controlUpdated();
}

void HDRSlider::spinboxUpdated()
{
    const long long v = (long long)m_iDivisor * m_pSpinBox->value();
    SetValueSilent(int(std::clamp<long long>(v, INT_MIN, INT_MAX)));
    const QSignalBlocker block(m_pSpinBox);
    if (m_pSlider->value() != m_iLastValue) {
        m_iLastValue = m_pSlider->value();
        emit valueUpdated();
    }
    emit controlFinished();
}

void HDRSlider::sliderClicked()
{
    // The first press ever (no earlier time) cannot be the second of a pair.
    if (m_bDoubleClickReset && m_dLastClickTime != 0.0 &&
        MP_TimerElapsedMs(m_dLastClickTime) <= m_dDoubleClickInterval) {
        SetValueSilent(m_iDefaultValue);
        m_iLastValue = INT_MAX;  // the release reports the reset
    }
    m_dLastClickTime = MP_TimerStart();
}

void HDRSlider::ResetValue()
{
    SetValueSilent(m_iDefaultValue);
    m_iLastValue = INT_MAX;
}

void HDRSlider::SetValueRelative(float fRelative)
{
    const double t = Clamp01(fRelative);
    const int e = std::max(1, m_iDivisor / 100);
    // Every value owns an equal share of 0..1 and 1 reaches the maximum.
    const double v = double(e + (double(maximum()) - double(minimum()))) * t;
    SetValueSilent(TruncToInt(std::trunc(v) + double(minimum())));
}

void HDRSlider::InitValueRelative(float fRelative)
{
    SetValueRelative(fRelative);
    m_iLastValue = m_pSlider->value();
}

void HDRSlider::SetValueRelativeRounded(float fRelative)
{
    const int v = Helper::RoundToInt(float(maximum() - minimum()) * fRelative) + minimum();
    SetValueSilent(std::clamp(v, minimum(), maximum()));
}

float HDRSlider::GetValueRelative() const
{
    // An empty range has no position within it: 0.
    if (maximum() == minimum()) return 0.0f;
    return float((double(value()) - minimum()) / (double(maximum()) - minimum()));
}

float HDRSlider::GetValueRelativeF() const
{
    const float d = float(maximum() - minimum());
    if (!(d > 0.0f)) return 0.0f;
    return std::clamp(float(value() - minimum()) / d, 0.0f, 1.0f);
}

void HDRSlider::SetDefaultValue(int iValue)
{
    m_iDefaultValue = std::clamp(iValue, std::min(minimum(), maximum()), std::max(minimum(), maximum()));
}

void HDRSlider::SetDefaultValueRelative(float fRelative)
{
    SetDefaultValue(TruncToInt(float(maximum() - minimum()) * fRelative + float(minimum())));
}

void HDRSlider::SetDefaultValueRelativeRounded(float fRelative)
{
    SetDefaultValue(Helper::RoundToInt(float(maximum() - minimum()) * fRelative) + minimum());
}

float HDRSlider::GetDefaultValueRelative() const
{
    if (maximum() == minimum()) return 0.0f;
    return float(m_iDefaultValue - minimum()) / float(maximum() - minimum());
}

void HDRSlider::SetTitle(const QString& strTitle)
{
    m_strTitle = strTitle;
    m_pTitleLabel->setText(strTitle);
}

void HDRSlider::SetGrooveGradient(const QString& strStops)
{
    if (strStops.size() >= 2) m_pSlider->setStyleSheet(GrooveSheet(strStops));
}

void HDRSlider::SetSpinBoxVisible(bool bVisible)
{
    if (!m_pSpinBox || !m_pUnitLabel) return;
    m_pSpinBox->setVisible(bVisible);
    m_pUnitLabel->setVisible(bVisible);
    if (m_pSpacerLeft && m_pSpacerRight) {
        const int w = bVisible ? 4 : 0;
        m_pSpacerLeft->changeSize(w, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_pSpacerRight->changeSize(w, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        if (layout()) layout()->invalidate();
    }
}

void HDRSlider::SetFontSizes(int iTitle, int iUnit, int iLow, int iHigh)
{
    const int a[4] = {iTitle, iUnit, iLow, iHigh};
    for (int i = 0; i < 4; ++i)
        if (a[i] > 0) m_aFontSizes[i] = a[i];
}

void HDRSlider::showEvent(QShowEvent* e)
{
    if (!m_bFontStyleApplied) {
        m_bFontStyleApplied = true;
        ApplyLabelSheets();
        m_pSpinBox->setStyleSheet(kNoButtonsSheet);
    }
    QWidget::showEvent(e);
}

void HDRSlider::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::StyleChange && m_bFontStyleApplied && !m_bApplyingLabelSheets) ApplyLabelSheets();
}

void HDRSlider::ApplyLabelSheets()
{
    constexpr int kSmallTextPx = 13;  // 12 px and below
    const QScopedValueRollback<bool> applying(m_bApplyingLabelSheets, true);
    GUI::CFullInkLabel* apLabels[4] = {m_pTitleLabel, m_pUnitLabel, m_pLowLabel, m_pHighLabel};
    bool bSmall = false;
    for (int i = 0; i < 4; ++i) {
        if (m_aFontSizes[i] < 1) continue;
        apLabels[i]->setProperty("smallText", m_aFontSizes[i] < kSmallTextPx);
        bSmall = bSmall || m_aFontSizes[i] < kSmallTextPx;
        apLabels[i]->setStyleSheet(QString::asprintf("font: %dpx;", m_aFontSizes[i]));
        // The strokes of small text, antialiased, show only part of their
        // ink: snapped to the pixels where the font's hints can, and drawn
        // in their full ink.
        apLabels[i]->SetFullInk(m_aFontSizes[i] < kSmallTextPx);
        if (m_aFontSizes[i] < kSmallTextPx) {
            QFont font = apLabels[i]->font();
            font.setHintingPreference(QFont::PreferFullHinting);
            apLabels[i]->setFont(font);
        }
    }
    if (bSmall)
        setStyleSheet(QStringLiteral("QLabel[smallText=\"true\"] { color: %1; } "
                                     "QLabel[smallText=\"true\"]:disabled { color: #%2; }")
                          .arg(GUI::SmallTextInk().name(),
                               GUI::PrepareStyleSheet(QStringLiteral("STYLE_TEXTCOLOR-4"), eSTYLE_TEXTCOLOR)));
}

void HDRSlider::SetEnabledSilent(bool bEnabled)
{
    {
        const QSignalBlocker block(this);
        setEnabled(bEnabled);
    }
    if (bEnabled) {
        m_pSpinBox->setStyleSheet(kNoButtonsSheet);
    } else {
        // The number takes the field's background colour and disappears.
        const QColor c = m_pSpinBox->palette().color(m_pSpinBox->backgroundRole());
        m_pSpinBox->setStyleSheet(QString(kNoButtonsSheet) + " " +
                                  QString::asprintf("QSpinBox { color : rgba( %i, %i, %i, %i ); }", c.red(),
                                                    c.green(), c.blue(), c.alpha()));
    }
}

void HDRSlider::FollowKernelMultiplier()
{
    const int iWanted = TruncToInt(double(MP_UI_GetUnitKernelMultiplier()) * m_iRangeMax * 2.0 + 0.5);
    if (iWanted == maximum()) return;
    const QSignalBlocker blockOuter(this);
    const QSignalBlocker blockSlider(m_pSlider);
    const QSignalBlocker blockField(m_pSpinBox);
    const float t = GetValueRelative();
    const int d = m_iDefaultValue;
    const int iOld = maximum();
    setRange(m_iRangeMin, iWanted);
    if (iOld > 0)
        SetDefaultValue(TruncToInt(double(d - minimum()) * (double(iWanted) / double(iOld)) + m_iRangeMin + 0.5));
    m_pSlider->setRange(m_iRangeMin, iWanted);
    m_pSpinBox->setRange(m_iRangeMin / m_iDivisor, iWanted / m_iDivisor);
    SetValueRelative(t);
}

void HDRSlider::paintEvent(QPaintEvent* e)
{
    if (m_bIsRadius) {
        FollowKernelMultiplier();
        GUI::Hooks::ReportSliderTitle(GetTitle());
    }
    QWidget::paintEvent(e);
}

void HDRSlider::wheelEvent(QWheelEvent* e)
{
    if (hasFocus())
        QAbstractSlider::wheelEvent(e);
    else
        e->ignore();
}
