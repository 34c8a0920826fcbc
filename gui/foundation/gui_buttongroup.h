#pragma once
// Two small composite controls: a group of mutually exclusive checkable push
// buttons with ids, and a colour shown as three numeric fields (RGB or HSL)
// and/or a small colour field.
#include <QColor>
#include <QLabel>
#include <QObject>
#include <QSize>
#include <QVector>
#include <QWidget>

class QPixmap;
class QPushButton;

namespace GUI {

class CSpinBoxExt;

struct SButtonGroupEntry
{
    QPushButton* pButton = nullptr;  // not owned
    int iId = -1;
};

class CButtonGroup : public QObject
{
    Q_OBJECT
public:
    // bMayBeEmpty: the user may uncheck the checked button.
    explicit CButtonGroup(bool bMayBeEmpty, QObject* pParent = nullptr);

    // Appends a checkable button with its id (-1 is reserved for "none").
    void AddButton(QPushButton* pButton, int iId);

    void SetEnabled(bool bEnabled);
    // Unchecks all, then checks the button at iIndex if valid.
    bool CheckIndex(int iIndex);
    int GetIndexOfId(int iId) const;
    void SetCheckedId(int iId, bool bSilent);

signals:
    void SigButtonPressed(int iId);

public slots:
    void OnButtonClicked();

private:
    bool m_bMayBeEmpty = false;
    QVector<SButtonGroupEntry> m_vecButtons;
};

class CColorElement : public QWidget
{
    Q_OBJECT
public:
    // iMode: 0 RGB fields, 1 HSL fields, 2 colour field only.
    CColorElement(int iMode, bool bShowColorField, QWidget* pParent);
    // A field size of 0 x 0 means no colour field.
    CColorElement(int iMode, QSize sizeColorField, QWidget* pParent);
    ~CColorElement() override;

    // Never emits SigValueChanged().
    void SetColor(QColor color);
    QColor GetColor() const { return m_Color; }
    void SetReadOnly(bool bReadOnly);
    void SetEnabled(bool bEnabled);

    class CNestedColorFieldLabel : public QLabel
    {
    public:
        explicit CNestedColorFieldLabel(QWidget* pParent) : QLabel(pParent) {}

    protected:
        void showEvent(QShowEvent* e) override;
    };

signals:
    void SigValueChanged();

public slots:
    void OnComponentChanged();

protected:
    void changeEvent(QEvent* e) override;

private:
    void Init(int iMode, QSize sizeColorField);
    CSpinBoxExt* AddComponent(int iMaximum, const QString& strBorderRule);
    void FillComponents();
    void FillColorField();

public:
    int m_iMode = 0;
    QColor m_Color;
    CSpinBoxExt* m_pComponent0 = nullptr;
    CSpinBoxExt* m_pComponent1 = nullptr;
    CSpinBoxExt* m_pComponent2 = nullptr;
    CNestedColorFieldLabel* m_pColorField = nullptr;
    QPixmap* m_pColorFieldPixmap = nullptr;
};

}  // namespace GUI
