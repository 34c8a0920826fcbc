#pragma once
// The window that joins two presets into a new user preset: A's operators
// followed by B's, shown on the open image beside A and B.
#include <QString>

#include "gui/foundation/basedialogs.h"

class HDRPresetGroupBox;
class HDRPresetsDockWidget;
class QPushButton;
class QTabWidget;
namespace GUI {
class CComboBox;
}

class HDRPresetCombineWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    HDRPresetCombineWindow(QWidget* pParent, HDRPresetsDockWidget* pPresetsDock);
    ~HDRPresetCombineWindow() override;

    // The temporary files of A and B in the per-user folder.
    static QString TempFilePath(bool bB);

    HDRPresetsDockWidget* m_pPresetsDock = nullptr;
    QPushButton* m_pCombineButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QTabWidget* m_pTabWidget = nullptr;
    GUI::CComboBox* m_pComboPresetA = nullptr;
    GUI::CComboBox* m_pComboPresetB = nullptr;
    HDRPresetGroupBox* m_pPresetGroupBoxA = nullptr;
    HDRPresetGroupBox* m_pPresetGroupBoxB = nullptr;
    HDRPresetGroupBox* m_pPresetGroupBoxResult = nullptr;
    QString m_strResultFilePath;
    bool m_bConfirmed = false;

public slots:
    void confirmClicked();
    void cancelClicked();
    void tabChanged(int index);
    void presetSelected(int);
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_strSavedInfoText;
};
