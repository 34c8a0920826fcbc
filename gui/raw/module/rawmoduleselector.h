#pragma once
// The bar of group buttons above the RAW controls panel: one button shows
// all groups, one per group shows only that group.
#include <QVarLengthArray>

#include "gui/foundation/gui_pushbutton.h"

class CRawModuleControls;
class QButtonGroup;

class CRawModuleGroupButton : public GUI::CPushButton
{
    Q_OBJECT
public:
    CRawModuleGroupButton() : GUI::CPushButton(nullptr, false) {}

    // -1: all groups.
    int m_iGroup = -1;
};

class CRawModuleSelector : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CRawModuleSelector(QWidget* pWindow);

    void EnableSelectors();
    // Marks the buttons of the groups whose boxes in the panel are marked.
    void UpdateMarks(const CRawModuleControls* pPanel);
    void SelectAll();

    QVarLengthArray<CRawModuleGroupButton*, 256> m_buttons;
    QButtonGroup* m_pButtonGroup = nullptr;

signals:
    void SigGroupSelected(int iGroup);

public slots:
    void OnSelection(int iId);
};
