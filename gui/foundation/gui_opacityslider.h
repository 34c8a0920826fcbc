#pragma once
// Horizontal slider of the composite slider: paints with an opacity, jumps to
// a clicked groove position, resets on a double click on its handle, steps
// with the arrow keys, limits key repetition, marks its handle while the value
// differs from a default, and reports each distinct value once.
#include <QColor>
#include <QSlider>
#include <QString>

#include "gui/foundation/gui_basecontrols.h"

class QTimer;

namespace GUI {

// Qt moves a slider by at most one page per wheel event, so a slider without
// page step (these sliders have none) would not follow the wheel at all; for
// the wheel it borrows this page: the wheel's lines of single steps.
int WheelPageStep(const QAbstractSlider* pSlider);

class COpacitySlider : public COpacityBase<QSlider>
{
    Q_OBJECT
public:
    COpacitySlider(int iMin, int iMax, QWidget* pParent);

    // Clamped into the range; true when the value changed. The signal follows
    // only for a value not reported before and without bSilent.
    bool SetValue(int iValue, bool bSilent);
    void SetResetValue(int iValue);
    void SetDefaultValue(int iValue);
    int GetResetValue() const { return m_iResetValue; }
    int GetDefaultValue() const { return m_iDefaultValue; }
    void SetQuantise(bool bQuantise) { m_bQuantise = bQuantise; }
    void SetShiftStep(bool bShiftStep) { m_bShiftStep = bShiftStep; }
    void SetMarkChanged(bool bMark);
    bool IsMarkChanged() const { return m_bMarkChanged; }
    void SetMarkColor(const QColor& color);
    // Gradient stops in style-sheet syntax; empty removes the gradient.
    void SetGrooveGradient(const QString& strStops);
    int SingleStepSize() const;

signals:
    void SigValueChanged();
    void SigSliderReleased();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();
    void ValueChanged();
    void SliderReleased();

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

    QRect HandleRect() const;
    bool IsOnHandle(const QPoint& pos) const;
    void UpdateHoverState(const QPoint& pos);
    void UpdateStyle();

    bool m_bQuantise = false;
    bool m_bDoubleClicked = false;
    bool m_bJumped = false;
    bool m_bMarkChanged = false;
    bool m_bShiftStep = false;
    int m_iResetValue = 0;
    int m_iDefaultValue = 0;
    int m_iLastValue = 0;
    QTimer* m_pKeyTimer = nullptr;
    int m_iActiveSubControl = 0;
    QColor m_MarkColor = Qt::red;
    QString m_strGrooveStyle;
};

}  // namespace GUI
