#pragma once
// The bar at the foot of the RAW window: "Anwenden" and "Schließen".
#include "gui/foundation/gui_pushbutton.h"

class CRawModuleLowerControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    // The buttons go to the window's OnFinish() and OnClose() when it has them.
    explicit CRawModuleLowerControls(QWidget* pWindow);

    QWidget* m_pWindow = nullptr;
    GUI::CPushButton* m_pApplyButton = nullptr;
    GUI::CPushButton* m_pCloseButton = nullptr;

protected:
    void showEvent(QShowEvent* pEvent) override;
};
