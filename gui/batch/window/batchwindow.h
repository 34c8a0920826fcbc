#pragma once
// The batch window: processes the series of a source folder with an HDR and
// a post-processing preset (or the 32-bit fusion) into a target folder; in
// browser mode it shows the series of a folder so one can be opened.
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "document/exposureseries.h"
#include "gui/foundation/basedialogs.h"

class HDRBatchExposureWidget;
class HDRBatchLoadThread;
class HDRBatchPreviewsThread;
class HDRBatchProcessThread;
class CExposure;
class CPresetPreviewPause;
class HDRExposureLabel;
class HDROperatorDockWidget;
class HDRPresetsDockWidget;
class HDRProgressThread;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
namespace GUI {
class CComboBox;
class CLineEdit;
}  // namespace GUI

// What the window asks of the main window; unset entries do nothing (the
// structure type then reads 0).
struct SBatchWindowHost
{
    std::function<void()> ensureTexturesLoaded;
    std::function<int()> getStructureType;
    std::function<void(int)> setStructureType;
    // The main window's writers, called on the batch thread: the enlarged
    // result of a row, and a 32-bit bitmap (which stays the caller's).
    std::function<void(const QString& strPath, quint16* pImage, int iWidth, int iHeight)> saveBatchResult;
    std::function<void(const QString& strPath, int iWidth, int iHeight, FIBITMAP* pBitmap)> saveHDR32Result;
};

class HDRBatchWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    HDRBatchWindow(QWidget* pParent, HDROperatorDockWidget* pOperatorDock, HDRPresetsDockWidget* pPresetsDock);
    ~HDRBatchWindow() override;

    void SetBrowserMode(bool bBrowser);
    void SetHDR32Mode(bool bHDR32);
    void UpdateResortControls();
    void AdjustListHeight();
    // The list height for a main window H high on a screen W wide.
    static int ListHeight(int iMainWindowHeight, int iScreenWidth, bool bBrowser);
    void DoShowBatchWindowActions();
    void DoLeaveBatchWindowActions();

    // ---- output formats (batchwindow_formats.cpp)
    void FillFormatComboBox();
    int ReadBatchSaveFormat();
    void WriteBatchSaveFormat(int iIndex);
    static QString BatchSaveFormatPath();

    // ---- series list (batchwindow_list.cpp)
    HDRBatchExposureWidget* AddSeriesRow(CExposure* pExposure);
    void ClearSeriesRows();
    void ConnectRowSignals(HDRBatchExposureWidget* pRow);
    // Rows that exist and are visible.
    int VisibleRowCount() const;
    // Index of the row among the rows, -1 when it is none of them.
    int RowIndex(const QObject* pObject) const;

    // ---- threads (batchwindow_threads.cpp)
    bool StartNextLoadThreads();
    void CancelLoadThreads();
    void StartPreviews(int iFirst, int iLast, bool bWithHDR);
    void StopPreviewsThread();
    void StartBatch();
    // True from the start of a run until its end.
    bool IsProcessing() const { return m_pProcessThread != nullptr; }

    // ---- source scan, grouping and resort (batchwindow_scan.cpp)
    void ScanSourceFolder();
    // Turns a loaded bitmap into a batch exposure and puts it into a row, or
    // drops it. The bitmap stays the caller's.
    void AssignLoadedBitmap(const QString& strPath, FIBITMAP* pBitmap);
    // Whether the path ends with an image extension the scan accepts.
    static bool HasImageExtension(const QString& strPath);
    // Characters outside the mask's set become "_".
    static QString CleanMask(const QString& strMask);
    // The first two runs of "#" become "%0<k>d" fields; further runs stay;
    // missing fields are appended ("_%03d", "_%02d").
    static QString MaskToFormat(const QString& strMask);
    // Fills the "%0<k>d" fields of a format with the series and the image
    // number, in that order; every other character stays as it is.
    static QString FormatMaskName(const QString& strFormat, int iSeries, int iImage);
    // A row title as one path component: separators become "_"; "." and
    // ".." give an empty text.
    static QString ResortFolderName(const QString& strTitle);
    void RunResort();

    SBatchWindowHost m_Host;

    // Files the main window opens after the run; emptied on every show.
    QStringList m_ChosenFiles;
    QGroupBox* m_pProcessingGroupBox = nullptr;
    QGroupBox* m_pOutputGroupBox = nullptr;
    HDROperatorDockWidget* m_pOperatorDock = nullptr;
    HDRPresetsDockWidget* m_pPresetsDock = nullptr;
    QCheckBox* m_pRecursiveCheckBox = nullptr;
    GUI::CLineEdit* m_pSourceLineEdit = nullptr;
    QPushButton* m_pSourceButton = nullptr;
    QString m_strSavedInfoText;
    GUI::CComboBox* m_pMatchModeComboBox = nullptr;
    QLabel* m_pFormatLabel = nullptr;
    GUI::CComboBox* m_pFormatComboBox = nullptr;
    GUI::CLineEdit* m_pTargetLineEdit = nullptr;
    QPushButton* m_pTargetButton = nullptr;
    GUI::CComboBox* m_pHDRPresetComboBox = nullptr;
    QLabel* m_pPPPresetLabel = nullptr;
    GUI::CComboBox* m_pPPPresetComboBox = nullptr;
    QCheckBox* m_pPanoramaCheckBox = nullptr;
    QCheckBox* m_pOptimizerCheckBox = nullptr;
    int32_t m_iSavedPanoramaMode = 0;
    int32_t m_iSavedLogOutput = 1;
    int32_t m_iSavedStructureType = 0;
    int32_t m_iSavedTonemappingMultipleMode = 0;
    QString m_strListTitle;
    QPushButton* m_pAllActiveButton = nullptr;
    QPushButton* m_pAllInactiveButton = nullptr;
    QPushButton* m_pOnePicSeriesButton = nullptr;
    QGroupBox* m_pListGroupBox = nullptr;
    QScrollArea* m_pListArea = nullptr;
    QWidget* m_pListContent = nullptr;
    QVBoxLayout* m_pListLayout = nullptr;
    QVarLengthArray<HDRBatchExposureWidget*, 256> m_Rows;
    QLabel* m_pStatusLabel = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    HDRProgressThread* m_pProgressThread = nullptr;
    std::atomic<bool> m_bCancel{false};
    QPushButton* m_pDefaultButton = nullptr;
    QLabel* m_pResortSpacerLabel = nullptr;
    QCheckBox* m_pResortCheckBox = nullptr;
    QLabel* m_pMaskLabel = nullptr;
    GUI::CLineEdit* m_pMaskLineEdit = nullptr;
    QPushButton* m_pMaskDefaultButton = nullptr;
    QLabel* m_pDeleteOriginalsSpacerLabel = nullptr;
    QCheckBox* m_pDeleteOriginalsCheckBox = nullptr;
    QLabel* m_pSubfolderSpacerLabel = nullptr;
    QCheckBox* m_pSubfolderCheckBox = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    QPushButton* m_pStartButton = nullptr;
    bool m_bStartPending = false;
    bool m_bLoading = false;
    QString m_strCurrentSourcePath;
    QVector<HDRBatchLoadThread*> m_LoadThreads;
    quint32 m_uiLoadedCount = 0;
    quint32 m_uiRunningCount = 0;
    HDRBatchPreviewsThread* m_pPreviewsThread = nullptr;
    bool m_bReady = false;
    int32_t m_iPreviewFirst = -1;
    int32_t m_iPreviewLast = -1;
    HDRBatchProcessThread* m_pProcessThread = nullptr;
    QRecursiveMutex m_Mutex;
    // Exposures of the series chosen to be opened as a project (may be empty).
    VecSExp m_ChosenExposures;
    bool m_bPreviewHDR = true;
    bool m_bBrowserMode = false;
    bool m_bHDR32Mode = false;
    // Number of the current previews run; requests of older runs are dropped.
    quint32 m_uiPreviewGeneration = 0;
    // Holds the presets dock's previews while a run goes on.
    std::unique_ptr<CPresetPreviewPause> m_pPreviewPause;

public slots:
    void selectSource();
    void selectTarget();
    void pathChanged(QString strPath);
    void prepare();
    void formatComboBoxIndexChanged(int iIndex);
    void recursiveClicked();
    void filterTextChanged();
    void extensionSelected(int iIndex);
    void matchModeSelected(int iIndex);
    void operatorSelected(int iIndex);
    void presetSelected(int iIndex);
    void calculatePreview(quint32 uiRow);
    void allActiveClicked();
    void allInactiveClicked();
    void onepicSeriesClicked();
    void loadSelectedClicked();
    void defaultClicked();
    void resortOnlyClicked();
    void resortMaskLineEditTextChanged();
    void resortMaskDefaultButtonClicked();
    void reloadClicked();
    void stopClicked();
    void cancelClicked();
    void startClicked();
    void removeBatchExposure(quint32 uiRow);
    void disableBatchExposure(quint32 uiRow);
    void batchProcessFinished();
    void loadThreadFinished();
    void previewsThreadFinished();
    void progressCancelRequested();
    void rawDevelopmentClosed();
    void panoramaModeClicked();
    void optimizerModeClicked();
    void contextMenuOpenSeriesAsProject();
    void contextMenuRemoveSeries();
    void contextCreateNewSeries(HDRExposureLabel* pLabel);
    void contextMenuCutExposure(HDRExposureLabel* pLabel);
    void contextMenuPasteExposure();
    void contextMenuRemoveExposure(HDRExposureLabel* pLabel);
    void done(int r) override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private slots:
    void previewRequested(quint32 uiGeneration, quint32 uiRow);

private:
    void SelectFolder(bool bSource);
    void SetListTitle(int iCount);
    void HideHover();
    void ForgetCut();
    // Switches the window's controls off while a run goes on, and back on.
    void SetControlsEnabled(bool bEnabled);
    void FillPPPresetComboBox();
};
