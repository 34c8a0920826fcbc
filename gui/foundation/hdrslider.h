#pragma once
// The slider of every operator parameter: texts (low end, title, numeric
// field, unit, high end) above a thin slider. The outer object holds value and
// range; the inner slider and the field only show and edit them. The range
// may be a multiple (the divisor) of the range the field shows.
#include <QAbstractSlider>
#include <QSlider>
#include <QString>
#include <climits>

#include "gui/foundation/gui_slider.h"

class QSpacerItem;

namespace GUI {
class CFullInkLabel;
}

// The visible slider: jumps to a clicked groove position and limits key
// repetition to one step per m_dKeyInterval milliseconds.
class _QSlider : public QSlider
{
public:
    explicit _QSlider(Qt::Orientation orientation, QWidget* pParent = nullptr);

    // Owners may widen the interval (the super-resolution panel uses 400).
    double m_dKeyInterval = 100.0;
    double m_dLastKeyTime = 0.0;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

class HDRSlider : public QAbstractSlider
{
    Q_OBJECT
public:
    HDRSlider(QWidget* pParent, QString strTitle, QString strLow, QString strHigh, QString strUnit, int iMin,
              int iMax, int iStepMode, int iQuantum, bool bTracking, QString strGrooveStops, bool bCentred,
              int iDivisor);
    HDRSlider(QWidget* pParent, QString strTitle, QString strLow, QString strHigh, QString strUnit, int iMin,
              int iMax, bool bCentred);
    HDRSlider(QWidget* pParent, QString strTitle, QString strLow, QString strHigh, bool bCentred);
    HDRSlider(QWidget* pParent, QString strLow, QString strHigh);

    int GetValue() const { return value(); }
    void SetValueSilent(int iValue);
    void SetValueRelative(float fRelative);
    // As SetValueRelative, and the value counts as reported.
    void InitValueRelative(float fRelative);
    void SetValueRelativeRounded(float fRelative);
    float GetValueRelative() const;
    float GetValueRelativeF() const;
    void SetDefaultValue(int iValue);
    void SetDefaultValueRelative(float fRelative);
    void SetDefaultValueRelativeRounded(float fRelative);
    int GetDefaultValue() const { return m_iDefaultValue; }
    float GetDefaultValueRelative() const;
    void ResetValue();

    void SetTitle(const QString& strTitle);
    QString GetTitle() const { return m_strTitle; }
    QString GetUnit() const { return m_strUnit; }
    void SetGrooveGradient(const QString& strStops);
    void SetSpinBoxVisible(bool bVisible);
    // Sizes above 0 replace the current ones; they take effect at the first show.
    void SetFontSizes(int iTitle, int iUnit, int iLow, int iHigh);
    void SetEnabledSilent(bool bEnabled);

    void SetTracking(bool bTracking) { m_bTracking = bTracking; }
    bool GetTracking() const { return m_bTracking; }
    void SetDoubleClickReset(bool bReset) { m_bDoubleClickReset = bReset; }
    void SetQuantum(int iQuantum) { m_iQuantum = iQuantum < 1 ? 1 : iQuantum; }
    int GetDivisor() const { return m_iDivisor; }
    // Radius parameters: the maximum follows the engine's kernel-size unit.
    void SetIsRadius(bool bIsRadius)
    {
        m_bIsRadius = bIsRadius;
        update();
    }
    bool IsRadius() const { return m_bIsRadius; }

    _QSlider* GetSlider() const { return m_pSlider; }
    GUI::CSpinBox* GetSpinBox() const { return m_pSpinBox; }

signals:
    void valueUpdated();
    void controlUpdated();
    void controlFinished();

public slots:
    void spinboxUpdated();
    void sliderUpdated();
    void sliderClicked();
    void updateSpinBoxValue(int iValue);

protected:
    void wheelEvent(QWheelEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // A new style sheet: small labels take their ink again.
    void changeEvent(QEvent* e) override;
    // Each label's font size, and for text of 12 px and below an ink that reads
    // in its thin strokes (the slider's own sheet).
    void ApplyLabelSheets();

    void Init(const QString& strTitle, const QString& strLow, const QString& strHigh, const QString& strUnit,
              int iMin, int iMax, int iStepMode, int iQuantum, const QString& strStops, bool bFieldShown,
              bool bCentred, int iDivisor);
    int RoundToQuantum(int v) const;
    int FieldValue(int v) const;
    void FollowKernelMultiplier();

    GUI::CSpinBox* m_pSpinBox = nullptr;
    _QSlider* m_pSlider = nullptr;
    bool m_bFontStyleApplied = false;
    // Set while the label sheets are applied: their own style change is no new sheet.
    bool m_bApplyingLabelSheets = false;
    double m_dLastClickTime = 0.0;
    int m_iDefaultValue = 0;
    int m_iQuantum = 1;
    bool m_bTracking = false;
    bool m_bDoubleClickReset = true;
    GUI::CFullInkLabel* m_pLowLabel = nullptr;
    GUI::CFullInkLabel* m_pHighLabel = nullptr;
    GUI::CFullInkLabel* m_pTitleLabel = nullptr;
    GUI::CFullInkLabel* m_pUnitLabel = nullptr;
    QString m_strTitle;
    QString m_strUnit;
    QSpacerItem* m_pSpacerLeft = nullptr;
    QSpacerItem* m_pSpacerRight = nullptr;
    int m_iRangeMin = 0;
    int m_iRangeMax = 0;
    int m_iLastValue = INT_MAX;
    int m_iDivisor = 1;
    bool m_bIsRadius = false;
    int m_aFontSizes[4] = {12, 10, 9, 9};
    // Two presses on the handle within this many milliseconds reset the value.
    double m_dDoubleClickInterval = 200.0;
};

// The single step of step mode 5 for a displayed range width (max - min).
int HDRSliderRoundStep(int iDisplayedWidth);
