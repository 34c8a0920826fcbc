#pragma once
// The profile bar above the RAW view: the list of camera and user profiles
// with its buttons, and the profile model behind it (files in the two
// profile folders, the video profile of a project).
#include <QString>
#include <QVarLengthArray>

#include <functional>

#include "gui/foundation/gui_pushbutton.h"
#include "gui/raw/module/rawmoduleprofile.h"

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
namespace GUI {
class CComboBox;
}

// What the bar reaches of its window.
struct SRawModuleProfileHost
{
    SRawModuleData* pCurrentData = nullptr;
    const SRawModuleData* pDefaultData = nullptr;
    // A video is loaded in the main window.
    std::function<bool()> fnVideoLoaded;
};

// A list entry while the list is built.
struct SRawModuleProfileItem
{
    QString strDisplayName;
    QString strKeyName;
};

class CRawModuleProfileControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    CRawModuleProfileControls(QWidget* pWindow, const SRawModuleProfileHost& host);

    // ---- profile model -----------------------------------------------------
    void ResetProfiles();
    void LoadProfiles();
    void LoadVideoProfile(const QString& strFolder);
    int FindProfileEntry(const CRawModuleProfile::SDesc& desc) const;
    void SetProfileEntry(int iIndex, const SRawModuleProfileEntry& entry);
    void SaveCurrentProfile();
    // The camera name of the current series (sanitised), "Video Profile"
    // while a video is loaded.
    QString CameraName() const;
    bool IsVideoLoaded() const { return m_host.fnVideoLoaded && m_host.fnVideoLoaded(); }
    // Model steps of the bar's actions; they return whether the model changed.
    bool DeleteProfileEntry(int iEntry);
    bool RenameProfileEntry(int iEntry, const QString& strDisplayName);
    int AddUserProfileEntry(const QString& strDisplayName, bool bFromCurrent);

    // ---- the bar -------------------------------------------------------------
    void FillProfileList();
    void AskSaveProfile();
    void UpdateButtonStates();
    void AddProfileItem(const SRawModuleProfileItem& item, int iType);
    int FindProfileItem(const CRawModuleProfile::SDesc& desc) const;

    QWidget* m_pWindow = nullptr;
    SRawModuleProfileHost m_host;
    int m_iAutoProfileIndex = -1;
    QString m_strNextUserProfileFile;
    QVBoxLayout* m_pLayout = nullptr;
    QLabel* m_pCaption = nullptr;
    GUI::CPushButton* m_pAutoProfileButton = nullptr;
    GUI::CPushButton* m_pResetDefaultsButton = nullptr;
    GUI::CPushButton* m_pResetProfileButton = nullptr;
    GUI::CPushButton* m_pSaveButton = nullptr;
    GUI::CPushButton* m_pAddButton = nullptr;
    GUI::CPushButton* m_pAddExtButton = nullptr;
    GUI::CComboBox* m_pProfileList = nullptr;
    SRawModuleProfileEntry m_SelectedProfile;
    QVarLengthArray<SRawModuleProfileEntry, 256> m_Profiles;
    SRawModuleProfileEntry m_VideoProfile;
    SRawModuleProfileEntry m_VideoReference;

signals:
    void SigUpdate(quint32 uiFlags);
    void SigProfileDataSet(bool bApplied, bool bRecalculate);

public slots:
    void OnSetAutoProfile();
    void OnProfileSelected(int iIndex);
    void OnResetToProfile();
    void OnSaveProfile();
    void OnProfileContextMenu(int iIndex, QPoint position);
    void OnAddUserProfile();
    void OnAddUserProfileExt();

private:
    GUI::CPushButton* MakeButton(const char* szIcon, const char* szToolTip, int iSize);
    void AddUserProfile(bool bFromCurrent);
    void RenameProfile(int iIndex);
    void DeleteProfile(int iIndex);
    void SelectProfileItem(const CRawModuleProfile::SDesc& desc);
    const SRawModuleData& CurrentData() const;
    const SRawModuleData& DefaultData() const;
};
