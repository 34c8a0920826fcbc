#pragma once
// Small modal dialog showing the usage counters as a page that is rebuilt
// each time the dialog is shown.
#include "gui/foundation/basedialogs.h"

class QPushButton;
class QTextBrowser;

class HDRStatisticWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRStatisticWindow(QWidget* pParent);
    ~HDRStatisticWindow() override;

    QTextBrowser* m_pTextBrowser = nullptr;
    QPushButton* m_pExitButton = nullptr;

public slots:
    void exitClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;
};
