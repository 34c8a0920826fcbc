#pragma once
// The RAW adjustment module: its window and result for the current series.
#include <QDialog>

#include "document/rawmoduledata.h"
#include "gui/raw/module/rawmodulecalc.h"

class CRawModuleValueContainer;
class CShortcutSettings;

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

class CRawModule : public QDialog, public IRawModuleInputLock
{
    Q_OBJECT
public:
    explicit CRawModule(QWidget* pParent);
    ~CRawModule() override;
    // True when the user accepted the module's result for the current series;
    // false without a series.
    bool Show();
    // Sets the current record back to the defaults.
    void Clear();
    // Fills the default record from the descriptor tables.
    void SetUpDefaultData();

    // Built once from the tables, never changed afterwards.
    SRawModuleData m_sDefaultData;
    SRawModuleData m_sCurrentData;
    CRawModuleValueContainer* m_pValueContainer = nullptr;

    // While locked the whole application ignores user input; only mouse
    // presses, releases and moves aimed at the receiver get through.
    bool LockInput(QObject* pReceiver) override;
    void UnlockInput() override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

    bool m_bInputLocked = false;
    QObject* m_pLockReceiver = nullptr;

signals:
    void SigAbort();

private:
    bool m_bOverrideCursorSet = false;
};

extern CRawModule* g_RawModule;
