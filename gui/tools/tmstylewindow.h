#pragma once
// Asks which of five tone-mapping styles the user prefers; a click on a
// style's picture records its number and closes the dialog.
#include "gui/foundation/basedialogs.h"

class QLabel;
class QPushButton;

class HDRTMStyleWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRTMStyleWindow(QWidget* pParent);
    ~HDRTMStyleWindow() override;

    int32_t m_iSelectedStyle = -1;  // 0..4, -1 for none
    QLabel* m_pHeadline = nullptr;
    QLabel* m_apStyleNames[5] = {};
    QPushButton* m_apStyleButtons[5] = {};

public slots:
    void tmstyleButtonClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
};
