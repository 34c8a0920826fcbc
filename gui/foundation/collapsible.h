#pragma once
// A group box with a clickable header line (arrow and bold title) that hides
// its registered widgets and folds the margins of its registered layouts to
// zero. Collapsing can be switched off, which opens the section and keeps it
// open until it is switched on again.
#include <QGroupBox>
#include <QVarLengthArray>
#include <QWidget>
#include <array>

class QLabel;
class QLayout;
class QVBoxLayout;

class HDRCollapsibleHeader : public QWidget
{
    Q_OBJECT
public:
    explicit HDRCollapsibleHeader(QWidget* pParent = nullptr) : QWidget(pParent) {}

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class HDRCollapsible : public QGroupBox
{
    Q_OBJECT
public:
    explicit HDRCollapsible(QWidget* pParent);

    void SetTitle(const QString& strTitle);
    void MoveToolTipToTitle();
    void AddWidget(QWidget* pWidget, bool bAddToLayout, bool bCollapsible);
    void RegisterWidget(QWidget* pWidget);
    void AddLayout(QLayout* pLayout, bool bCollapsible);
    void SetExpanded(bool bExpanded);
    bool IsExpanded() const { return m_bExpanded; }
    void SetChanged(bool bChanged);
    void SetCollapsible(bool bCollapsible);

    // Name of the arrow icon shown now.
    QString ArrowIconName() const;

signals:
    void collapse();

public slots:
    void collapseClicked();

private:
    void UpdateArrow();
    void UpdateTitleStyle();

public:
    QVBoxLayout* m_pLayout = nullptr;
    HDRCollapsibleHeader* m_pHeader = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pArrowLabel = nullptr;
    bool m_bExpanded = true;
    bool m_bChanged = false;
    bool m_bCollapsible = true;
    bool m_bExpandedBeforeFixed = true;
    QVarLengthArray<QWidget*, 256> m_aWidgets;
    QVarLengthArray<QLayout*, 256> m_aLayouts;
    QVarLengthArray<std::array<int, 4>, 256> m_aLayoutMargins;
};
