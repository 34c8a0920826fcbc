#pragma once
// Small base controls: a label and a group box that paint themselves with an
// opacity (to fade parts of a panel), a label of small text in the full ink
// of its strokes, a separator line in the interface colours, a check box
// that marks itself while it deviates from its default state, and the ink of
// a progress bar's percentage.
#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QString>

class QPaintEvent;
class QProgressBar;
class QShowEvent;

namespace GUI {

// A bar's percentage, in its middle, lies on its box below half and on its
// chunk from half on; from now on the bar's property "onChunk" says which,
// as its value changes, so that its sheet gives it the text that reads there
// ("QProgressBar[onChunk=\"true\"] { color: ... }").
void FollowChunkInk(QProgressBar* pBar);

// Adds a paint opacity to a widget class; the subclass paints with it.
template <typename T>
class COpacityBase : public T
{
public:
    explicit COpacityBase(QWidget* pParent = nullptr) : T(pParent) {}
    COpacityBase(const QString& strText, QWidget* pParent) : T(strText, pParent) {}
    COpacityBase(const COpacityBase&) = delete;
    COpacityBase& operator=(const COpacityBase&) = delete;

    float GetOpacity() const { return m_fOpacity; }
    // Clamped to 0..1 (NaN counts as 1); repaints when it changed.
    void SetOpacity(float fOpacity)
    {
        if (!(fOpacity >= 0.0f)) fOpacity = (fOpacity < 0.0f) ? 0.0f : 1.0f;
        if (fOpacity > 1.0f) fOpacity = 1.0f;
        if (fOpacity == m_fOpacity) return;
        m_fOpacity = fOpacity;
        T::update();
    }

protected:
    float m_fOpacity = 1.0f;
};

class COpacityLabel : public COpacityBase<QLabel>
{
    Q_OBJECT
public:
    COpacityLabel(const QString& strText, QWidget* pParent);
    // Stored; applied when the label is shown.
    void SetStyle(const QString& strSheet);

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

    QString m_strStyleSheet;
    // Set when the label is shown small; else the palette's text colour.
    QColor m_SmallInk;
};

// A label that draws plain text with the full ink of its strokes
// (DrawTextInFullInk) while full ink is set: small type that thin strokes
// would show faint. Its colour and font are the label's; rich text and
// pictures it draws as a QLabel does.
class CFullInkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CFullInkLabel(const QString& strText = QString(), QWidget* pParent = nullptr);
    void SetFullInk(bool bFullInk);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_bFullInk = false;
};

class COpacityGroupBox : public COpacityBase<QGroupBox>
{
    Q_OBJECT
public:
    explicit COpacityGroupBox(QWidget* pParent);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// Horizontal separator line.
class CLine : public QFrame
{
    Q_OBJECT
public:
    explicit CLine(QWidget* pParent);

protected:
    void showEvent(QShowEvent* e) override;
};

class CCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CCheckBox(QWidget* pParent);

    bool IsChecked() const { return isChecked(); }
    bool IsDefault() const { return m_bHasDefault && isChecked() == m_bDefaultState; }
    void SetDefaultEnabled(bool bEnabled);
    void SetDefaultValue(bool bState);
    void SetMarkerColor(const QColor& color);
    // The check box's own sheet; the marker style is appended to it.
    void SetStyle(const QString& strStyle);
    const QString& GetStyle() const { return m_strStyle; }
    // Sets the state without toggled(); SigValueChanged() only when the state
    // differs from the last reported one and bSilent is false.
    void SetChecked(bool bChecked, bool bSilent);
    void UpdateStyle();

signals:
    void SigValueChanged();

public slots:
    void Toggled(bool bChecked);

protected:
    bool m_bHasDefault = false;
    bool m_bDefaultState = false;
    bool m_bLastState = false;
    QColor m_MarkerColor = Qt::red;
    QString m_strStyle;
};

}  // namespace GUI
