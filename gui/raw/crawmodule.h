#pragma once
// The RAW adjust window: develops the current series live with the values
// of its controls, manages camera and user profiles, and hands the accepted
// values to the main window (or keeps them for every frame of a video).
#include <functional>

#include "document/project.h"
#include "document/rawmoduledata.h"
#include "gui/foundation/dialog.h"
#include "gui/raw/module/rawmodulecalc.h"

class CRawModuleValueContainer;
class CRawModuleExposureSeries;
class CRawModuleOptionsAera;
class CRawModuleHistogrammAera;
class CRawModuleInformationAera;
class CRawModuleSelector;
class CRawModuleProfileControls;
class CRawModuleControls;
class CRawModuleLowerControls;
class CRawModuleImage;
class CRawModuleGroupData;
class CShortcutSettings;
class QSettings;

// Keys of the RAW module's part of a project, the profile group of its
// controls and the empty default text of its records.
namespace RawModuleKeys {
inline constexpr const char* kOptionsArea = "OptionesAera";
inline constexpr const char* kHistogramArea = "HistogrammAera";
inline constexpr const char* kInformationArea = "InformationAera";
inline constexpr const char* kRawModule = "RawModule";
inline constexpr const char* kVersionMajor = "VersionMajor";
inline constexpr const char* kVersionMinor = "VersionMinor";
inline constexpr const char* kProfileGroup = "Video Profile";
}  // namespace RawModuleKeys

class CRawModule : public GUI::CDialog, public IRawModuleInputLock, public IProject
{
    Q_OBJECT
public:
    explicit CRawModule(QWidget* pParent);
    ~CRawModule() override;
    // True when the user accepted the module's result for the current series;
    // false without a series.
    bool Show();
    // Current values back to the defaults, areas to their start state, the
    // profile model emptied.
    void Clear();
    // Fills the default record from the descriptor tables.
    void SetUpDefaultData();
    void CreateShortcuts(CShortcutSettings* pSettings);
    void UpdateButtonStates();
    bool IsVideoLoaded() const { return m_fnVideoLoaded && m_fnVideoLoaded(); }

    static QString GetProjectIniPath(const QString& strFolder);
    bool SaveProject(QSettings& settings, const QString& strDataPath) override;
    bool LoadProject(QSettings& settings, const QString& strDataPath) override;

    // Set by the main window: its video-loaded flag and its development of
    // the series with a value block.
    std::function<bool()> m_fnVideoLoaded;
    std::function<void(const uint32_t*)> m_fnApplyRawDevelopment;

    int m_iFixedWidth = 0;
    int m_iFixedHeight = 0;
    bool m_bInputLocked = false;
    CRawModuleExposureSeries* m_pExposureSeries = nullptr;
    CRawModuleValueContainer* m_pValueContainer = nullptr;
    CRawModuleOptionsAera* m_pOptionsAera = nullptr;
    CRawModuleHistogrammAera* m_pHistogrammAera = nullptr;
    CRawModuleInformationAera* m_pInformationAera = nullptr;
    CRawModuleSelector* m_pSelector = nullptr;
    CRawModuleProfileControls* m_pProfileControls = nullptr;
    CRawModuleControls* m_pControls = nullptr;
    CRawModuleLowerControls* m_pLowerControls = nullptr;
    CRawModuleImage* m_pImage = nullptr;
    QObject* m_pLockReceiver = nullptr;
    CRawModuleGroupData* m_pGroupData = nullptr;
    // Built once from the tables, never changed afterwards.
    SRawModuleData m_sDefaultData;
    SRawModuleData m_sCurrentData;

    // While locked the whole application ignores user input; only mouse
    // presses, releases and moves aimed at the receiver get through.
    bool LockInput(QObject* pReceiver) override;
    void UnlockInput() override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

signals:
    void SigAbort();

public slots:
    void accept() override;
    void reject() override;
    void OnUpdate(quint32 uiFlags);
    void OnResetToDefaults();
    void OnProfileDataSet(bool bApplied, bool bRecalculate);
    void OnClose();
    void OnFinish();

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void ResetHistogram();
    bool m_bOverrideCursorSet = false;
};

extern CRawModule* g_RawModule;
