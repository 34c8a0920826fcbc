#pragma once
// The application's main window: owner of the open document and of every
// dock and tool window.
#include <QDateTime>
#include <QList>
#include <QMessageBox>
#include <QMutex>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <functional>

#include "gui/foundation/hdrmainwindowbase.h"

class CCompareDockWidget;
class CCropWindow;
class CExposure;
class CExposureSeries;
struct SExp;
using VecSExp = QVector<SExp>;
class QDragEnterEvent;
class QDropEvent;
class CGeometryPainter;
class CMovieHandling;
class CPostProcessing;
class CRawModule;
class CSequencePlayer;
class CSRCompareWindow;
class CStencilPainter;
class CTextureSelector;
class CThreadSafePixmap;
class CVideoDockWidget;
class FileDownloader;
class HDRAboutWindow;
class HDRAlgorithmBrowser;
class HDRBatchWindow;
class HDRBenchmarkWindow;
class HDRExifDockwidget;
class HDRExposureDockWidget;
class HDRGradientWindow;
class HDRGrainDefaultWindow;
class HDRHistogramDockWidget;
class HDRImagePreview;
class HDRInfoDockWidget;
class HDROperatorDockWidget;
class HDROptionsWindow;
class HDRPanoramaView;
class HDRPostProcessingDockWidget;
class HDRPresetCombineWindow;
class HDRPresetGroupBox;
class IExposure;
struct SCropData;
namespace Helper {
class CRGB24Buffer;
}
class HDRPresetsDockWidget;
class HDRRAWDevelopmentWindow;
class HDRShortcutWindow;
class HDRStatistic;
class ISePa_Host;
class HDRStatisticWindow;
class HDRStyleSelectWindow;
class HDRTimelineDockWidget;
class IPostProcessingHost;
class HDRTMStyleWindow;
class HDRWelcomeWindow;
class IMovieHost;
class QAction;
class CShortcutSettings;
class QMenu;
class QShortcut;
class QPushButton;
class QToolBar;
class QWidgetAction;
class QSettings;
namespace GUI {
class CComboBox;
}

class HDRMainWindow : public HDRMainWindowBase
{
    Q_OBJECT
public:
    // openCLErrorFlag and systemDescription are kept for the record; no
    // behaviour depends on them. arguments: the command line after the
    // program name, joined by blanks.
    HDRMainWindow(int openCLErrorFlag, QString arguments, QString systemDescription);
    ~HDRMainWindow() override;

    // Saves the document as a project under the path; returns whether the
    // project was written.
    bool SaveProjectToPath(QString strPath);
    // settings folder + "Recover.brivexProject" and its data folder.
    QString RecoveryProjectPath() const;
    QString RecoveryDataPath() const;

    // Marker radius of the engine's drawing for a screen width.
    static int MarkerRadiusForScreenWidth(int iScreenWidth);

    // ---- document and display state
    CExposureSeries* m_pExposureSeries = nullptr;
    CPostProcessing* m_pCurrentPostProcessing = nullptr;
    CExposure* m_pDisplayedExposure = nullptr;
    bool m_bDisplayedColour = true;
    bool m_bVideoLoaded = false;
    QString m_strVideoFilePath;
    bool m_bFirstPostProcessing = true;
    bool m_bExampleProject = false;
    bool m_bIsActualProjectUndo = false;
    int m_iUndoLevel = -1;
    int m_iMaxUndoLevel = -1;
    // Results computed since the last undo point (2 right after one).
    int m_iPostProcessingRuns = 0;
    bool m_bSystemTexturesLoaded = false;
    // System textures load on this pool while the photo is shown.
    class QThreadPool* m_pTexturePool = nullptr;
    std::atomic<int> m_iTextureLoadsLeft{0};
    std::atomic<bool> m_bCancelTextureLoads{false};
    bool m_bTextureLogPending = false;
    double m_dTextureLoadStart = 0.0;
    double m_dTextureLoadMs = 0.0;
    bool m_bWelcomeShown = false;

    // ---- paths, texts and file filters
    QString m_strHomePath;
    QString m_strProjectPath;
    QString m_strHomepageURL;
    QString GetHomepageURL() const { return m_strHomepageURL; }
    QString m_strOrderpageURL;
    QString m_strWelcomeText;
    QString m_strVersionText;
    // The version information evaluated came whole from the endpoint in this run.
    bool m_bUpdateCheckDone = false;
    QString m_strUpdateText;
    QString m_strNewsText;
    QString m_strVideoFileFilter;
    QString m_strImageFileFilter;
    QString m_strSaveFileFilter;
    QString m_strSaveFileFilter32;
    QString m_strProjectFileFilter;
    QString m_strProjectSaveFileFilter;

    // ---- time marks (seconds since 1970 UTC; high-resolution timer value)
    quint32 m_uiStartTime = 0;
    quint32 m_uiCloseTime = 0;
    double m_fInitDoneTime = 0.0;

    // ---- hide-interface memory
    QRect m_NormalGeometry;
    bool m_bWasMaximized = false;
    bool m_bExposureDockVisible = false;
    bool m_bHDROperatorDockVisible = false;
    bool m_bPresetsDockVisible = false;
    bool m_bPostProcessingDockVisible = false;
    bool m_bHistogramDockVisible = false;
    bool m_bExifDockVisible = false;
    bool m_bInfoDockVisible = false;
    bool m_bToolBarVisible = false;

    // ---- owned objects
    HDRStatistic* m_pHDRStatistic = nullptr;
    CMovieHandling* m_pMovieHandling = nullptr;
    FileDownloader* m_pVersionDownloader = nullptr;
    FileDownloader* m_pStatTextDownloader = nullptr;
    QStringList m_AddonImports;
    QStringList m_AddonRemovals;
    QList<QString> m_FamilyApplicationNames;
    QList<QString> m_FamilyApplicationPaths;

    // ---- docks and windows
    HDRExposureDockWidget* m_pExposureSeriesDock = nullptr;
    HDROperatorDockWidget* m_pHDROperatorDock = nullptr;
    HDRExifDockwidget* m_pExifDock = nullptr;
    HDRHistogramDockWidget* m_pHistogramDock = nullptr;
    HDRPostProcessingDockWidget* m_pPostProcessingDockWidget = nullptr;
    HDRPresetsDockWidget* m_pPresetsDockWidget = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidget = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidgetStart = nullptr;
    CCompareDockWidget* m_pCompareDock = nullptr;
    HDRTimelineDockWidget* m_pTimelineDock = nullptr;
    CVideoDockWidget* m_pVideoDock = nullptr;
    HDRImagePreview* m_pImagePreview = nullptr;
    HDROptionsWindow* m_pOptionsWindow = nullptr;
    HDRWelcomeWindow* m_pWelcomeWindow = nullptr;
    HDRRAWDevelopmentWindow* m_pRAWDevelopmentWindow = nullptr;
    HDRAboutWindow* m_pAboutWindow = nullptr;
    HDRShortcutWindow* m_pShortcutWindow = nullptr;
    HDRTMStyleWindow* m_pTMStyleWindow = nullptr;
    HDRGrainDefaultWindow* m_pGrainDefaultWindow = nullptr;
    HDRGradientWindow* m_pGradientWindow = nullptr;
    HDRStyleSelectWindow* m_pStyleSelectWindow = nullptr;
    HDRPanoramaView* m_pPanoramaView = nullptr;
    HDRAlgorithmBrowser* m_pAlgorithmBrowser = nullptr;
    CGeometryPainter* m_pGeometryPainter = nullptr;
    CStencilPainter* m_pStencilPainter = nullptr;
    CSequencePlayer* m_pSequencePlayer = nullptr;
    CRawModule* m_pRawModule = nullptr;
    CSRCompareWindow* m_pSRCompareWindow = nullptr;
    CTextureSelector* m_pTextureSelector = nullptr;
    HDRStatisticWindow* m_pStatisticWindow = nullptr;
    HDRBenchmarkWindow* m_pBenchmarkWindow = nullptr;
    CCropWindow* m_pCropWindow = nullptr;
    HDRBatchWindow* m_pBatchWindow = nullptr;
    HDRPresetCombineWindow* m_pPresetCombineWindow = nullptr;

    QToolBar* m_pToolBar = nullptr;
    QToolBar* m_pToolBarImage = nullptr;

    // ---- actions (made with the menus; null until then)
    QAction* newProjectAct = nullptr;
    QAction* loadVideoAct = nullptr;
    QAction* saveResultVideoAct = nullptr;
    QAction* exitAct = nullptr;
    QAction* postProcessingAct = nullptr;
    QAction* restoreDefaultWindowStateAct = nullptr;
    QAction* propertiesAct = nullptr;
    QAction* homepageAct = nullptr;
    QAction* aboutAct = nullptr;
    QAction* showExifAct = nullptr;
    QAction* showHistogramMenuAct = nullptr;
    QAction* showFullscreenAct = nullptr;
    QAction* frameColorAct = nullptr;
    QAction* saveProjectAct = nullptr;
    QAction* saveProjectAsAct = nullptr;
    QAction* saveResultImageAct = nullptr;
    QAction* sendResultImageToAct = nullptr;
    QAction* showHistogramAct = nullptr;
    QAction* infoAct = nullptr;
    QAction* compareWindowAct = nullptr;
    QAction* timelineAct = nullptr;
    QAction* rawModuleAct = nullptr;
    QAction* welcomeAct = nullptr;
    // The main window's side for the selective painter, made for the
    // window's whole life; whoever opens a painter hands it this.
    ISePa_Host* m_pSePaHost = nullptr;
    QAction* setUndoAct = nullptr;
    QAction* orderAct = nullptr;
    QAction* openProjectAct = nullptr;
    QAction* exampleProjectActs[3] = {nullptr, nullptr, nullptr};
    QAction* exposureSeriesBrowseAct = nullptr;
    QAction* printResultImageAct = nullptr;
    QAction* clipboardResultImageAct = nullptr;
    QAction* sendResultImageToKelvaraAct = nullptr;
    QAction* getUndoAct = nullptr;
    QAction* sequencePlayerAct = nullptr;
    QAction* panoramaAct = nullptr;
    QAction* statisticAct = nullptr;
    QAction* benchmarkAct = nullptr;
    QAction* updateCheckAct = nullptr;
    QAction* shortcutAct = nullptr;
    QAction* importAddonAct = nullptr;
    QAction* removeAddonAct = nullptr;
    QAction* infoAddonAct = nullptr;
    // Index 0..6: "StyleSheet 1".."StyleSheet 7"; 7: "StyleSheet free".
    QAction* m_apStyleActions[8] = {};
    // Index 0 is "Defaultfont" (empty name); the rest the listed families.
    static constexpr int kFontFamilyActions = 100;
    QAction* m_apFontFamilyActions[kFontFamilyActions] = {};
    QString m_astrFontFamilyNames[kFontFamilyActions];
    QPushButton* m_pLogoButton = nullptr;
    // No parent: the window deletes it.
    GUI::CComboBox* m_pSelectedKelvaraBox = nullptr;

    QMenu* fileMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* extrasMenu = nullptr;
    QMenu* infoMenu = nullptr;
    QMenu* addonMenu = nullptr;
    QMenu* m_pStyleMenu = nullptr;

    // ---- zoom shortcuts of the preview (null without a key)
    CShortcutSettings* m_pShortcutSettings = nullptr;
    QShortcut* m_pShortcutZoomIn = nullptr;
    QShortcut* m_pShortcutZoomOut = nullptr;
    QShortcut* m_pShortcutZoomFitToScreen = nullptr;
    QShortcut* m_pShortcutZoomActualSize = nullptr;

    // Families the font menu offers, in the given order: at most 99 whose
    // name holds an accepted word and no rejected one.
    static QStringList AcceptedFontFamilies(const QStringList& families);
    // The font database's families, or the list given here (null: the
    // database again) for windows built afterwards.
    static QStringList FontFamiliesForMenu();
    static void OverrideFontFamilies(const QStringList* pFamilies);

    // ---- style settings, read from "stylecode.ini" with a log line each
    int StyleCodeFromFolderSettings();
    int StyleColorFromFolderSettings();
    bool StyleBorderFromFolderSettings();
    int StyleFontSizeFromFolderSettings();
    QString StyleFontFamilyFromFolderSettings();
    void UpdateStyleMenu();
    // Push-button sheets offered to every window; null is ignored.
    void SetRedButtonStyle(QWidget* pButton);
    void SetGreenButtonStyle(QWidget* pButton);
    // Usage events such as "0581_BenchmarkFinished" end here; nothing is recorded.
    void ReportUsageEvent(const QString&) {}
    // Start-up texts: the operating system and the GPU device's OpenCL C version.
    QString GetSystemText() const;
    QString GetOpenCLVersionText() const;
    void SetRGBButtonStyle(QWidget* pButton, int rChecked, int gChecked, int bChecked, int rHover, int gHover,
                           int bHover, int rHoverChecked, int gHoverChecked, int bHoverChecked, int rNormal,
                           int gNormal, int bNormal);
    void SetCheckableButtonStyle(QWidget* pButton);

    // ---- thread-safe pixmap request
    CThreadSafePixmap* m_pPixmapRequest = nullptr;
    QMutex m_PixmapMutex;
    QWaitCondition m_PixmapCondition;
    std::atomic<bool> m_bPixmapDone{false};

    // ---- start-up, add-ons, style, menus, window state and undo
    void LoadAllProductSeriesIniInformation();
    void RemoveUnusedAddonFiles();
    void AddonLoadAllInformation();
    void setStyleSheetFromCSS();
    void createActions();
    void createMenus();
    void createToolBars();
    void createShortCuts();
    void SaveSelectedExternalProduct();
    // Add-ons: import, removal, information and the start-up check.
    void ImportAddon(QString strPath);
    bool IsInsideAddonFolder(const QString& strPath) const;
    static bool IsPlainAddonKey(const QString& strValue);
    static bool HasPlainAddonKeys(const SAddonInfo& info);
    static qint32 AddonVersionNumber(const SAddonInfo& info);
    void ShowAddonBox(QMessageBox::Icon eIcon, const QString& strTitle, const QString& strText);
    QStringList ReadHistoryImageList(QString strIniPath);
    void ClearHistoryFolder();
    // The product's add-on identifier: every add-on made for it carries it as "hash".
    static constexpr int kAddonIdentifier = 0x4B41564F;
    void UpdateWindowTitle();
    // A new result: the project may be saved, the result counter grows, the
    // timeline's highlights go once it exceeds 2, the title shows the change.
    void NoteNewResult();
    void SaveRestoreWindowState(bool bSave);
    void hideAllSubWindows();
    bool saveProject();
    void SaveUndoLevel();
    void CheckUndoDiskSpace(bool bAsk);
    int AskDiscardCurrentWork(int iUnused = 1);
    bool removeDir(const QString& strPath);

    // ---- window layout, image access, title, prompts, statistics, reset
    void RebuildToolBar(bool bWithDocument);
    void SetInfoActionChecked(bool bChecked);
    // RGB48 pixels owned by the document or the engine, with their sizes;
    // null and 0 x 0 when there is nothing to give.
    quint16* GetCurrentImage(int* pWidth, int* pHeight);
    quint16* GetHDRImage(int* pWidth, int* pHeight);
    quint16* GetMasterImage(int* pWidth, int* pHeight);
    quint16* GetPostProcessedImage(int* pWidth, int* pHeight);
    // The two pictures of the preview's swap command.
    QPixmap GetOriginalPixmap();
    QPixmap GetResultPixmap();
    void PixmapFromBuffer(QPixmap& pixmap, const quint16* pBuffer, int iWidth, int iHeight);
    // Builds the request's pixmap on the GUI thread; other threads wait.
    void CreatePixmapThreadSafe(CThreadSafePixmap* pRequest);
    void RefreshCompareDock();
    void UpdateExposureDock();
    void GetThirdScreenSize(int* pWidth, int* pHeight);
    static void ThirdScreenSize(int iScreenWidth, int* pWidth, int* pHeight);
    void CentrePreviewOnFirstPostProcessing();
    // The post-processing step is shown while the exposure dock is not.
    bool IsPostProcessingStepShown() const;
    int GetProgressDelay();
    // Kinds 0..5: the information box of a command refused in filter-plug-in mode.
    void ShowPluginModeMessage(unsigned int uiKind);
    // 1, 2: HDR step (2 raises the operator dock); 3, 4: post-processing step
    // (3 activates the presets dock, 4 the post-processing dock); 0: no step,
    // the four workflow docks hidden.
    void SetWorkflowStep(int iStep);
    // The presets dock's previews wait to be computed.
    bool m_bPresetPreviewsPending = false;

signals:
    void CreatePixmapThreadSafeSignal();

public slots:
    void showResultImage();
    bool resetProject();
    bool newProject();
    void setUndo();
    void CreatePixmapThreadSafeSlot();
    void restoreDefaultWindowState();
    void dockVisibilityChanged(bool bVisible);
    void exifDockClosed();
    void updateHistogram();
    void showHistogram();
    void histogramDockClosed();
    void presetCombineClicked();
    void updateCurrentPostProcessing();
    void infoDockClosed();
    void OnCompareWindowClosed();
    void OnTimelineWindowClosed();
    void saveVideo();
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();
    void getDownloadedVersionText();
    void getDownloadedStatText();
    void getDownloadedText();
    void getDownloadedWelcomeText();

    // ---- commands of the actions and menus
    bool newProjectFromAction();
    void openProjectFromAction();
    void exampleProject();
    void saveProjectAs();
    void loadVideo();
    void loadVideo(QString strPath, bool bAsk);
    void exposureSeriesBrowse();
    void saveResultImage();
    void printResultImage();
    void clipboardResultImage();
    void sendResultImageToKelvara();
    void sendResultImageToAction();
    void getUndo();
    void OnTimelineWindowAct();
    void sequencePlayer();
    void panoramaView();
    void OnCompareWindowAct();
    void exit();
    void postProcessing();
    void resetWindowState();
    void properties();
    void homepage();
    void orderpage();
    void statistic();
    void benchmark();
    void updateCheckOnMenu();
    void about();
    void shortcut();
    void showInfoClicked();
    void showExifClicked();
    void showHistogramClicked();
    void showFullscreenClicked();
    void styleSheetActClicked();
    void frameColorClicked(bool bOn);
    void importAddonClicked();
    void removeAddonClicked();
    void infoAddonClicked();
    void ostradaLogo();
    void SelectedKelvaraComboBoxChanged(int iIndex);
    // Not connected: kept for later menu entries.
    void rawModule();
    void showWelcomeWindow();
    // The menu's way to the welcome window, at any time.
    void OnWelcomeWindowAct();
    void historyShow();
    void OpenHomepage();
    void help();
    void ResetVideoDock();
    void ShowVideoDock(bool bShow);
    void highlightPresetsDockWidget();
    void highlightPostProcessingDockWidget();
    void showInfoClickedExternal(bool bShow);
    void weightDrawQuit();

public:
    // The manual for the current locale in the program's help folder.
    static QString HelpFilePath();
    // ---- background downloads
    // Display name and edition, the prefix of the version keys.
    static QString ProductKey();
    // The address of a file under the endpoint's "products/int/"; empty for
    // an empty base and for anything but https (http only to this machine).
    static QUrl DownloadUrl(const QString& strBase, const QString& strFile);
    // "BaseUrl" of "download.ini" in the per-user folder; empty: no requests.
    QString DownloadBaseUrl() const;
    // Tests replace the clock that measures the time since the start mark
    // (argument); empty restores the real one.
    static void SetDownloadClock(std::function<double(double)> elapsedMs);
    bool DownloadTimeOver() const;
    FileDownloader* m_pWelcomeDownloader = nullptr;

private:
    void StartDownloads();

private:
    // Adds one use to a usage counter, when the counters exist.
    void CountUse(const char* pszKey);
    bool PostProcessingShown() const;
    // Runs a tool window modally with the preset previews stopped meanwhile.
    void RunToolWindow(QDialog* pWindow);

public slots:

    // ---- calculation flow, crop rule and result writer ----------------------
public:
    bool SetupExposureSeries();
    void RecalculateSeries(bool bShowResult, bool bSecondPassOnly);
    void updateExposureDisplay(bool bKeepDisplayedExposure, bool bRefreshImage, bool bFlag);
    void RenderHistogram(IExposure* pImage, bool bPostProcessed, int iWidth, int iHeight, bool bShowInDock);
    void ApplyRawDevelopment(const uint32_t* pValueBlock);
    // Writes the RGB48 picture by the name's ending (8, 16 or 32 bits),
    // cropped and captioned by the record when given. Returns whether the
    // file was written; failures are reported on progress step 4.
    bool SaveImageBuffer(const QString& strPath, const quint16* pImage, int iQuality, bool bHdrSource,
                         const float* pPreparedRGBF, int iWidth, int iHeight, const SCropData* pCropData);
    // Pixel rectangle of a crop record for a picture; returns its height.
    static int CalcCropRect(const SCropData* pCropData, int iWidth, int iHeight, int* pX0, int* pX1, int* pY0,
                            int* pY1, int* pWidth, int* pHeight);
    void CalcCropSize(const SCropData* pCropData, int* pWidth, int* pHeight);
    // Frames processed in the running video job and the last refresh.
    int m_iVideoFrameCounter = 0;
    int m_iLastDisplayedVideoFrame = 0;
    double m_dLastVideoDisplayTime = 0.0;

public slots:
    void activateExposure(CExposure* pExposure, bool bOn);
    void syntheticExposure(CExposure* pExposure);
    void deleteExposure(CExposure* pExposure);
    void globalWeightChanged(CExposure* pExposure, float fWeight);
    void synExposureValueChanged(CExposure* pExposure, float fValue);
    void displayExposureColour(CExposure* pExposure);
    void displayExposureWeightmap(CExposure* pExposure);
    void weightSliderUpdated();
    void operatorUpdated();
    void operatorUpdatedForced();
    void previewModeToggled(bool bOn);
    void realTimeModeToggled(bool bOn);
    void refreshClicked();
    void editExposureLatitude();
    void editWeightMaps(bool bOn);
    void updatePostProcessing(CPostProcessing* pStack, HDRPresetGroupBox* pTile, bool bTileOnly);
    void updatePostProcessing(CPostProcessing* pStack, HDRPresetGroupBox* pTile);
    int CalcCropRectCoordsFromCropData(SCropData* pCropData, qint32* pX0, qint32* pX1, qint32* pY0, qint32* pY1);
    void CropExposureSeriesFromCropData(SCropData* pCropData);
    void OnImageCrop();

private:
    void RecalculateTile(CPostProcessing* pStack, HDRPresetGroupBox* pTile, const quint16* pImage, int iWidth,
                         int iHeight);
    // Fills the preview or full-size slot from the image (scaled into the
    // target size) and runs the stack on it. A failure is noted for
    // TellChainFailure; false when the slot was not filled or a step failed.
    bool RunPostProcessing(CPostProcessing* pStack, const quint16* pImage, int iWidth, int iHeight,
                           int iTargetWidth, int iTargetHeight, bool bPreview);
    bool RunFullSize(CPostProcessing* pStack, const quint16* pImage, int iWidth, int iHeight);
    // The slot's picture in the preview; the series' own picture when the
    // slot is empty.
    void ShowPostProcessingResult(bool bPreview);
    // kChainStepSlot: the slot could not be filled; else a step of
    // CPostProcessing::GetFailedStep.
    static constexpr int32_t kChainStepSlot = -100;
    void NoteChainFailure(const CPostProcessing* pStack, int32_t iStatus, int32_t iStep);
    // Shows the noted failure in a box once no progress window is open.
    void TellChainFailure();
    QString m_strPendingChainFailure;  // key of the noted failure; empty: none
    QString m_strPendingChainTitle;
    QString m_strPendingChainText;
    QString m_strToldChainFailure;  // key of the failure told last
    void ForcedRefreshOfPostProcessing();
    // ---- end of calculation flow --------------------------------------------

    // ---- enlarge and save ---------------------------------------------------
public:
    // Enlarges the current picture with the super-resolution panel's values,
    // shows it in the compare window and saves it. An empty name asks for one.
    // True when the file was written.
    bool saveResultImage(const QString& strFileName, bool bSendTo);
    void saveResultImage(const QString& strFileName);
    // Enlarges one batch item and writes it; runs on the batch thread.
    void SaveBatchResult(const QString& strFileName, quint16* pImage, int iQuality, bool bHdrSource, int iWidth,
                         int iHeight, SCropData* pCropData);
    // Index of "lastSavedFormat" for a file name's ending; -1 for none.
    static int SavedFormatIndexForName(const QString& strFileName);
    // Filter text preselected for a stored index (empty for unknown ones).
    static QString SavedFormatFilter(int iIndex);
    // The name with the first ending of the filter when it has none.
    static QString AddFilterEnding(const QString& strFileName, const QString& strFilter);
    static QString SRCompareTitle(const QString& strPreset, double dSeconds, int iZoomPercent, int iWidth,
                                  int iHeight);
private:
    // Lets the super-resolution panel reach the document and the preview.
    void ConnectSRPanel();
    // ---- end of enlarge and save ---------------------------------------------

    // ---- loading road: images, videos, command line, messages, drops --------
public:
    void SetupAfterLoad(bool bFromProject, bool bSavedInPostProcessing, bool bUnused);
    // Interprets a command line or instance message; the text is consumed.
    void InterpretReceivedMessage(QString& strMessage, bool bStartup);
    void SetImportApplication(QString strApplication, QString strPluginType);
    // The still-image suffixes a message may name, in their order.
    static const QStringList& MessageImageSuffixes();
    static bool HasVideoSuffix(const QString& strPath);
    // Removes names with an ignored suffix; the rest keep their order.
    static QStringList WithoutIgnoredSuffixes(const QStringList& files);
    // Frame folder of a video converted to images of the format ("jpg",
    // "bmp", "png"), ending with "/".
    static QString VideoFrameFolder(const QString& strVideoPath, const QString& strFormat);
    // Every step-th name from the first, later frames first.
    static QStringList PickVideoFrames(const QStringList& sortedPaths, int iStep);
    // Tells the user that the file holds no video the program can read.
    void ShowUnreadableVideo(const QString& strPath);
    // ---- single video frames into the document -------------------------------
    // One frame file into the master exposure at the series' full size, then
    // artefact reduction, mirroring, the master's exposure and a recalculation.
    void LoadVideoFrameAsImage(QString strImagePath, bool bFlipX, bool bFlipY, int iArtefactLevel);
    // De-noises an RGB48 picture in place (levels 1..4; above 4 counts as 4),
    // then mirrors it: vertically with bFlipY, then horizontally with bFlipX.
    void ReduceVideoFrameArtefacts(quint16* pImage, int iWidth, int iHeight, bool bFlipX, bool bFlipY, int iLevel);
    // A new frame comes in neutral (0.5): re-exposes it to the master's value.
    void ApplyMasterExposureToFrame(int iWidth, int iHeight, quint16* pImage);
    // ---- video jobs, web animation and movie export -------------------------
    // Asks for the destination (unless given) and runs the job.
    void SaveVideoTo(QString strPath);
    // One job of the movie handler; the document is restored afterwards.
    void ProcessVideo(QString strPath);
    // Per frame of a job: both buffers must hold a whole frame.
    void OnVideoFrame(Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst);
    void ProcessVideoFrame(const quint8* pSrc, int iSrcW, int iSrcH, quint8* pDst, int iDstW, int iDstH);
    // Width and height rounded down to the engine's video modulo (at least one step).
    static QSize NormalizeVideoResolution(const QSize& size);
    int m_iVideoFrameOffset = 0;
    void CreateWebAnimation(int iQuality, QString strAuthor, QString strTitle);
    void Create3DVideo(int iQuality, QString strAuthor, QString strTitle);
    // Image stacking: asks for the frame kind and the frames, averages them
    // into a master image and returns the path of the last file saved (empty
    // when nothing was saved).
    QString StackImages();
    // Measures the frames' sharpness, writes "Stacking_log.txt" beside them
    // and removes the frames below the chosen limit. False: cancelled.
    bool CheckFrameSharpness(QStringList& frames, int iStoredCheck, int iStoredLimit, bool bUseLast,
                             QSettings& settings);
    QString StackFrames(int iFrameKind, QStringList frames);
    // What a host editor's exchange file says; names outside the import
    // folder and export targets that are no plain image name or no existing
    // folder are dropped.
    struct SExchangeFile
    {
        QString m_strSourceApplication;
        QString m_strImageCount;
        QString m_strImportPath;
        QString m_strExportPath;
        QString m_strPluginType;
        QString m_strExportImage;
        QString m_strSourcePath;
        QStringList m_Images;
    };
    static SExchangeFile ReadExchangeFile(const QString& strPath);
    // What the last exchange file handed over.
    QString m_strImportApplication;
    QString m_strSourcePath;
    QString m_strExportImage;
    QString m_strImportPath;
    QString m_strExportPath;
    // Cleared at program start; accepting the conversion warning sets it.
    bool m_bVideoConvertWarningAccepted = false;

public slots:
    void loadImage(QString strPath, bool bAsk);
    void loadImage();
    void loadImageFromAction(QString strPath, bool bAsk);
    void loadExposureLatitude(QStringList files, bool bAsk);
    void loadExposureLatitude();
    void loadExposureLatitudeFromAction(QStringList files, bool bAsk);
    void loadExposureLatitudeVecSExp(VecSExp& files, bool bAsk);
    void loadAndStackImages();
    void loadVideoExposureLatitudeFromAction(bool bAsk);
    void loadVideoExposureLatitudeFromAction();
    // Reads one file; the caller owns the bitmap. Any thread.
    static FIBITMAP* LoadImageToFiBitmap(QString strPath, float* pPreviewLuminance);
    void receiveMessage(QString strMessage);

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    // ---- end of loading road --------------------------------------------------

    // ---- project files and undo snapshots -----------------------------------
public:
    // Reads the project named by the project path into a new series; the
    // caller has reset the project before. Returns whether it was loaded.
    bool LoadProjectFile();
    // Writes the open project to the project path. The previous project
    // stays whole unless the keys and every participant were written.
    bool SaveProjectFile();
    void LoadUndoLevel(int iLevel);
    void SetUndoLevel(int iLevel);
    // Copies the undo copies of a project's data folder into the per-user
    // folder and rebuilds the timeline from them.
    void RestoreProjectUndo(const QString& strDataFolder);
    // Refusal text of a project's version keys (missing keys count 0);
    // empty when it may be loaded.
    static QString ProjectVersionRefusal(int iVersion, int iMajor, int iMinor, int iBuild);
    // Data folder of a project path (legacy paths keep their own suffix).
    static QString ProjectDataFolder(const QString& strProjectPath);
    // Where an image of that size lands on the undo thumbnail canvas.
    static void UndoThumbnailFit(int iWidth, int iHeight, int iCanvasWidth, int iCanvasHeight, int* pWidth,
                                 int* pHeight, int* pX, int* pY);
    // Theme icon of "UndoLaden" for a level.
    static QString UndoLevelIconName(int iLevel);
    // Date and time as undo captions and "datetime.ini" show them.
    static QString UndoDateTimeText(const QDateTime& when);

public slots:
    void openProject(QString strPath);
    void openProject();
    void openProjectFromAction(QString strPath);
    void saveProjectUndo();
    bool copyDir(QString strSource, QString strTarget, bool bOverwrite);
    bool removeAllFilesInDir(QString strFolder);
    void clearUndo();

private:
    // Opens a project; an example gets its mark after the reset.
    void OpenProjectImpl(QString strPath, bool bExample);
    // ---- end of project files and undo snapshots ----------------------------
    // ---- series operations, analysis, removal of unused images, side savers
public:
    // One measured image of the series analysis.
    struct SExposureAnalysisEntry
    {
        int m_iExposureIndex = 0;
        double m_dSharpness = 0.0;
        double m_dLuminance = 0.0;
        int m_iLuminanceClass = 0;  // -2 very dark .. 2 very bright
        int m_iSharpnessClass = 0;  // 0 none, 1 slightly unsharp, 2 unsharp
    };
    // Luminance classes and sharpness classes of the active entries; returns
    // the counts of classes set through the two pointers.
    static void ClassifyAnalysisEntries(QVector<SExposureAnalysisEntry>& entries, const QVector<bool>& active,
                                        float fTolerance, float fDarkLimit, float fBrightLimit,
                                        int* pLuminanceCount, int* pSharpnessCount);
    // HTML report of the analysis.
    static QString AnalysisReport(const QVector<SExposureAnalysisEntry>& entries, const QStringList& fileNames,
                                  int iActiveCount, int iLuminanceCount, int iSharpnessCount);
    static double MeasureRegionSharpness(const quint16* pRGB48, const quint16* pDetail, int iWidth, int iHeight,
                                         int x0, int x1, int y0, int y1);
    static double CalcBufferMean(const quint16* pPlane, int iWidth, int iHeight);
    // 655.35 / max(1, sqrt(n)).
    static double SignificanceLimit(int iExaminedCount);
    // Writes a finished 32-bit bitmap of a batch item (".hdr", ".exr",
    // ".tif32", ".pfm"); runs on the batch thread. The bitmap stays the caller's.
    void SaveHDR32Result(const QString& strPath, int iWidth, int iHeight, FIBITMAP* pBitmap);
    void SaveMaskImage(int iWidth, int iHeight, const quint16* pMask);
    // 0 done or nothing to save, -8 no file name, -10 slot outside 800..863.
    int SaveTextureAsImage(QString strPath, int iSlot);

public slots:
    void ReverseExposureOrder();
    void SelectEveryNthExposure(int n);
    void SelectAllExposures();
    void AnalyseExposureSeries();
    void RunAutomaticDeGhosting(bool bRecalculate);
    void ClearDeGhostMasks(bool bRecalculate);
    void ForceOperatorUpdate();
    void Mirror();
    void Flip();
    void RotateLeft();
    void RotateRight();
    void RemoveUnusedImages();
    void SaveDepthMap();

private:
    // Geometry refresh, exposure display and the HDR step.
    void RefreshAfterSeriesChange();
    void TransformSeries(int iKind);
    // Start folder and file of the side savers' dialogs; empty when cancelled.
    QString AskSideSaveName(const char* pszTitle, const QString& strProposed, const QString& strPreselected,
                            bool bPluginFolder);
    // ---- end of series operations ------------------------------------------
    // ---- picture files into buffers, textures and texture databases ---------
public:
    // MP_Result codes: -2 no buffer, -7 size below 1, -8 no path, -1 the file
    // cannot be loaded or scaled (the destination is left as it was).
    int LoadImageIntoBuffer(QString strPath, int iWidth, int iHeight, quint16* pRGB48, int* pFileWidth,
                            int* pFileHeight, bool bShowProgress);
    int LoadImageIntoMask(QString strPath, int iWidth, int iHeight, quint16* pMask);
    // Mode 0 replaces, 1 keeps the maximum, 2 the minimum; index 1..56.
    void LoadGradientTexture(int iIndex, quint16* pMask, int iWidth, int iHeight, int iMode);
    QString GetOpenImageFileName();
    QString LoadCurveFile();
    QString SaveCurveFile();
    void LoadTexture(QString strFileName, int iSlot, int iWidth, int iHeight, int iBytesPerPixel, int iKind,
                     bool bTo8Bit);
    // Starts the loads of the system textures; each slot is pending until its
    // file is read, and readers of the slot wait for it.
    void LoadAllTextures();
    void EnsureTexturesLoaded();
    // Waits until the started loads end; a cancel leaves the slots not yet
    // read empty. The log line is written here at the latest.
    void FinishTextureLoads(bool bCancel = false);
    QStringList TextureFolders();
    void TextureLoadDone();
    void WriteTextureLog();
    void LoadUserTexture(int iSlot);
    void ReloadUserTextures();
    // 0, or -1 unreadable picture, -2 no memory, -8 no file, -10 no user
    // slot, -11 cancelled, kTextureFileNotWritten.
    static constexpr int kTextureFileNotWritten = -12;
    int ImportTexture(QString strPath, int iSlot);
    int SaveTextureDatabaseTo(QString strPath);
    int LoadTextureDatabaseFrom(QString strPath);
    // 0, -8 without a path, -1 when the file cannot be written or read or
    // is no valid database (then no user texture is touched).
    int WriteTextureDatabase(QString strPath);
    int ReadTextureDatabase(QString strPath);
    QString SaveTextureDatabase();
    QString LoadTextureDatabase();

private:
    // Index of the chosen button among `buttons`; -1 for "Abbrechen" or a
    // box closed without a button.
    int AskTextureImportQuestion(const QString& strText, const QString& strInfo, const QStringList& buttons);
    QString TextureDatabaseDialog(bool bSave);
    // ---- end of textures -------------------------------------------------------

    // ---- hand-off: other programs, exposure series files, print, clipboard, batch
public:
    // Starts the program detached with the arguments as a list (no shell);
    // an empty program starts nothing.
    void StartExternalProgram(QString program, QStringList arguments);
    // The private send-to folder: "BRIVEXKelvaraExport" and the user id in
    // the temporary folder, ending with "/".
    static QString SendToExportFolder();
    // The file a host expects back: the existing folder plus the plain file
    // name with an ending the writer knows; empty when any of it fails.
    static QString PluginExportTarget(const QString& strExportPath, const QString& strExportImage);
    // "%1_%2.%3" of a series target, split in the file name only.
    static QString SeriesFileName(const QString& strTarget, int iNumber);
    // Where a W x H picture lands in the printer's viewport: 90 % of the
    // largest aspect-keeping rectangle, centred.
    static QRect PrintTargetRect(const QRect& viewport, int iWidth, int iHeight);
    // The batch information box shows on the next first call again.
    static void SetBatchInfoPending(bool bPending);

public slots:
    void sendResultImageTo();
    void sendResultImageToNo1();
    void sendResultImageToNo2();
    void sendResultImageToNo3();
    void sendResultImageToNo4();
    void sendResultImageToNo5();
    void sendResultImageToNo6();
    void sendResultImageToNo7();
    void sendResultImageToNo8();
    void sendResultImageToNo9();
    void sendResultImageToNo10();
    void sendResultImageToNo11();
    void sendResultImageToNo12();
    void sendResultImageToNo1Action();
    void sendResultImageToNo2Action();
    void sendResultImageToNo3Action();
    void sendResultImageToNo4Action();
    void sendResultImageToNo5Action();
    void sendResultImageToNo6Action();
    void sendResultImageToNo7Action();
    void sendResultImageToNo8Action();
    void sendResultImageToNo9Action();
    void sendResultImageToNo10Action();
    void sendResultImageToNo11Action();
    void sendResultImageToNo12Action();
    void saveResultImageAndSendTo(QString strProgram, bool bUseOriginalPath, QString strExtension);
    void ExportToHostApplication();
    void createExposureSeries(QString strPath);
    void createExposureSeries();
    void exportExposureSeries(QString strPath);
    void exportExposureSeries();
    void batchProcessing();
    void batchProcessingHDR32();

private:
    void SendToSlot(int iSlot, bool bRefuseInPluginMode);
    void ShowHandOffBox(QMessageBox::Icon eIcon, const QString& strTitle, const QString& strText);
    // The selected editor's path; empty after the picker found none.
    QString ExternalProgramOrPicker();
    QString ExportExtension() const;
    QString AskSeriesTarget(const QString& strFilters);
    // Where a first save dialog starts: beside the document's source.
    QString SourceFolder() const;
    // Index of the clicked choice of a series box; -1 when cancelled.
    int AskSeriesChoice(const QString& strInfo, const QStringList& choices, int iMinWidth, int iShiftLeft);
    void OpenInExternalEditor(const QStringList& files);
    void RunBatchWindow(bool bHDR32);
    // ---- end of hand-off ---------------------------------------------------


protected:
    bool eventFilter(QObject* pObject, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void ReadStartTime();
    void createFontFamilyActions();
    void RefreshAfterStyleChange();
    QString m_strArguments;
    QString m_strSystemDescription;
    int m_iOpenCLErrorFlag = 0;
    IMovieHost* m_pMovieHost = nullptr;
    // One worker's pixmap request at a time: the request slot holds one.
    QMutex m_PixmapSerialMutex;
    QWidgetAction* m_pLogoAction = nullptr;
    // The operator chain reaches the window through this host while it lives.
    void InstallChainHost();
    void RemoveChainHost();
    IPostProcessingHost* m_pChainHost = nullptr;
};

// The one main window; set by its constructor before any dock exists.
extern HDRMainWindow* g_MainWindow;
// The information dock that dialogs show their help texts in.
extern HDRInfoDockWidget* g_pInfoDock;
