#pragma once
// Spin boxes that take the wheel only while focused, the numeric field with
// reset and default values, and the composite slider: labels (minimum, title,
// maximum, optionally field and unit) above an opacity slider.
#include <QAbstractSlider>
#include <QColor>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QString>
#include <QWidget>

#include "gui/foundation/gui_basecontrols.h"
#include "gui/foundation/gui_opacityslider.h"

namespace GUI {

// Shared behaviour of the spin boxes (no Q_OBJECT in a template).
template <typename T>
class CSpinBoxBase : public T
{
public:
    explicit CSpinBoxBase(QWidget* pParent);

protected:
    void wheelEvent(QWheelEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

class CSpinBox : public CSpinBoxBase<QSpinBox>
{
    Q_OBJECT
public:
    explicit CSpinBox(QWidget* pParent);
};

class CDoubleSpinBox : public CSpinBoxBase<QDoubleSpinBox>
{
    Q_OBJECT
public:
    explicit CDoubleSpinBox(QWidget* pParent);
    // With bBlockSignals no valueChanged; afterwards the signals are unblocked.
    bool SetValue(double dValue, bool bBlockSignals);
};

class CSpinBoxExt : public CSpinBox
{
    Q_OBJECT
public:
    CSpinBoxExt(QWidget* pParent, int iMin, int iMax);

    int GetValue() const { return value(); }
    bool IsResetValue() const { return value() == m_iResetValue; }
    bool IsDefault() const { return m_bMarkChanged && value() == m_iDefaultValue; }
    void SetResetValue(int iValue);
    void SetDefaultValue(int iValue);
    void SetDefaultMarkerEnabled(bool bEnabled) { m_bMarkChanged = bEnabled; }
    void SetDefaultColor(const QColor& color) { m_MarkColor = color; }
    void SetBaseStyleSheet(const QString& strSheet) { m_strBaseStyle = strSheet; }
    bool SetValue(int iValue, bool bSilent);
    void ResetValue(bool bSilent);

signals:
    void SigValueChanged();

public slots:
    void ValueChanged();

protected:
    void wheelEvent(QWheelEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void UpdateStyle();

    int m_iResetValue = 0;
    int m_iDefaultValue = 0;
    int m_iLastValue = 0;
    bool m_bMarkChanged = false;
    QColor m_MarkColor = Qt::red;
    QString m_strBaseStyle;
};

class CSlider : public QWidget
{
    Q_OBJECT
public:
    // Range 0..100, no numeric field.
    CSlider(QWidget* pParent, QString strTitle, QString strMin, QString strMax);
    // With numeric field; iSpinBoxWidth > 0 fixes the field's width.
    CSlider(QWidget* pParent, QString strTitle, QString strMin, QString strMax, QString strUnit, int iMin, int iMax,
            int iSpinBoxWidth);

    int GetValue() const { return m_iValue; }
    void SetValue(int iValue, bool bSilent);
    void SetRelativeValue(float fRelative, bool bSilent);
    float GetRelativeValue() const;
    // Values are quantised to the grid m_iMin + k x step for steps of 2 or more.
    void SetStep(int iStep) { m_iStep = iStep; }
    void SetEnabled(bool bEnabled);
    void SetOpacity(float fOpacity);
    void SetTracking(bool bTracking) { m_bTracking = bTracking; }

    void SetDefaultMarkerEnabled(bool bEnabled);
    void SetDefaultColor(const QColor& color);
    bool IsDefault() const;
    void SetResetValue(int iValue);
    void SetResetValueRelative(float fRelative);
    void SetDefaultValueRelative(float fRelative);
    void SetGrooveGradient(const QString& strStops);
    void TriggerAction(QAbstractSlider::SliderAction action);

    COpacitySlider* GetSlider() const { return m_pSlider; }
    CSpinBoxExt* GetSpinBox() const { return m_pSpinBox; }

signals:
    void SigValueChanged();
    void SigControlFinished();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();
    void SliderUpdated();
    void SpinBoxUpdated();

protected:
    bool event(QEvent* e) override;

    void Init(const QString& strTitle, QString strMin, QString strMax, const QString& strUnit, int iMin, int iMax,
              bool bWithSpinBox, int iSpinBoxWidth);
    int Quantise(int iValue) const;
    bool SetValueInternal(int iValue);
    void ReportValue(bool bSilent);
    void ReportFinished(bool bSilent);

    int m_iMin = 0;
    int m_iMax = 100;
    int m_iStep = 1;
    int m_iValue = 50;
    int m_iLastValue = 50;
    bool m_bWithSpinBox = false;
    bool m_bTracking = false;
    bool m_bChanged = false;
    COpacitySlider* m_pSlider = nullptr;
    CSpinBoxExt* m_pSpinBox = nullptr;
    COpacityLabel* m_pMinLabel = nullptr;
    COpacityLabel* m_pTitleLabel = nullptr;
    COpacityLabel* m_pMaxLabel = nullptr;
    COpacityLabel* m_pUnitLabel = nullptr;
};

// The single step a CSlider gives a range of this width.
int SliderSingleStepForWidth(int iWidth);

}  // namespace GUI
