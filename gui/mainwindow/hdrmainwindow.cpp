#include "gui/mainwindow/hdrmainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <QToolBar>

#include <algorithm>
#include <climits>
#include <cstring>
#include <iostream>

#include "document/docservices.h"
#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/widgets/algorithmbrowser.h"
#include "gui/batch/window/batchwindow.h"
#include "gui/batch/info/benchmarkwindow.h"
#include "gui/batch/info/historyview.h"
#include "gui/batch/info/infodocks.h"
#include "gui/batch/info/smallwindows.h"
#include "gui/colormodule/colormodule.h"
#include "gui/foundation/runtimestate.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_widgethooks.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/foundation/threadsafepixmap.h"
#include "gui/foundation/windowhooks.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/mainwindow/hdrstatisticwindow.h"
#include "gui/mainwindow/hdrwelcomewindow.h"
#include "gui/mainwindow/moviehost.h"
#include "gui/mainwindow/sepamainhost.h"
#include <QCheckBox>

#include "gui/options/hdroptionswindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/raw/crawmodule.h"
#include "gui/raw/hdrrawdevelopmentwindow.h"
#include "gui/seams/docseams.h"
#include "gui/seams/video/videoseams.h"
#include "gui/shortcuts/hdrshortcutwindow.h"
#include "gui/superres/srcomparewindow.h"
#include "gui/widgets/positionpicker.h"
#include "gui/tools/toolwindows.h"
#include "gui/video/videodockwidget.h"
#include "gui/widgets/customcursors.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/previewlabel.h"
#include "gui/views/viewwindows.h"
#include "platform/pl_settingsfile.h"
#include "video/moviehandling.h"
#include "video/moviehost.h"


HDRMainWindow* g_MainWindow = nullptr;
HDRInfoDockWidget* g_pInfoDock = nullptr;

namespace {

const char* const kSeparator = "_____________________________________________________________";

quint32 SecondsSinceEpoch() { return quint32(QDateTime::currentSecsSinceEpoch()); }

// One timed group of the constructor: " ms - <label>" when it ends.
class CStepTimer
{
public:
    CStepTimer() : m_dStart(MP_TimerStart()) {}
    void Log(const char* pszLabel)
    {
        std::cout << int(MP_TimerElapsedMs(m_dStart)) << " ms - " << pszLabel << std::endl;
        m_dStart = MP_TimerStart();
    }

private:
    double m_dStart;
};

}  // namespace

int HDRMainWindow::MarkerRadiusForScreenWidth(int iScreenWidth)
{
    if (iScreenWidth < 2560) return 5;
    if (iScreenWidth < 3840) return 6;
    return 7;
}

QString HDRMainWindow::RecoveryProjectPath() const
{
    return m_strSettingsFolder + QStringLiteral("Recover") + QStringLiteral(".brivexProject");
}

QString HDRMainWindow::RecoveryDataPath() const
{
    return m_strSettingsFolder + QStringLiteral("Recover") + QStringLiteral(".brivexdata");
}

HDRMainWindow::HDRMainWindow(int openCLErrorFlag, QString arguments, QString systemDescription)
    : HDRMainWindowBase(nullptr),
      m_strArguments(arguments),
      m_strSystemDescription(systemDescription),
      m_iOpenCLErrorFlag(openCLErrorFlag)
{
    const double constructionStart = MP_TimerStart();

    // 1. Base and members.
    setDockOptions({});
    setMinimumSize(1360, 750);
    m_uiStartTime = SecondsSinceEpoch();
    g_MainWindow = this;
    m_strSettingsFolder = QDir::homePath() + QStringLiteral("/") + QStringLiteral("Brivex Kavo") + QStringLiteral("/");
    m_strHomePath = QDir::homePath();
    m_strHomepageURL = tr("HomepageURL NEUTRAL");
    std::cout << kSeparator << std::endl;

    CStepTimer step;
    // The pipeline asks its host for the program id while it is made.
    m_pMovieHost = new CMainWindowMovieHost(this);
    Video::SetMovieHost(m_pMovieHost);
    // The colour module and the selective painter draw on the post-processed
    // picture and write their masks through the window.
    ColorModule::SMainWindowAccess colorAccess;
    colorAccess.m_fnGetPostProcessedImage = [this](int* pWidth, int* pHeight) {
        return GetPostProcessedImage(pWidth, pHeight);
    };
    colorAccess.m_fnSaveMaskImage = [this](int iWidth, int iHeight, const quint16* pMask) {
        SaveMaskImage(iWidth, iHeight, pMask);
    };
    ColorModule::SetMainWindowAccess(colorAccess);
    m_pSePaHost = new CSePa_MainWindowHost(this);
    m_pMovieHandling = new CMovieHandling(this);
    step.Log("Create MovieHandling");

    LoadAllProductSeriesIniInformation();
    step.Log("LoadAllProductSeriesIniInformation");

    m_AddonImports.clear();
    m_AddonRemovals.clear();
    RemoveUnusedAddonFiles();
    AddonLoadAllInformation();
    step.Log("AddonLoadAllInformation");

    LoadCustomCursors();
    connect(this, &HDRMainWindow::CreatePixmapThreadSafeSignal, this, &HDRMainWindow::CreatePixmapThreadSafeSlot,
            Qt::AutoConnection);

    step = CStepTimer();
    m_pHDRStatistic = new HDRStatistic(m_strSettingsFolder);
    m_pHDRStatistic->Update(QStringLiteral("m_iProgramStarted"), 1);
    // Threads and the document model reach the window from here on.
    GUI::InstallDocumentSeams();
    GUI::InstallVideoSeams();
    SetPixmapRequestHandler([](CThreadSafePixmap* pRequest) {
        if (g_MainWindow) g_MainWindow->CreatePixmapThreadSafe(pRequest);
    });
    static Doc::SSeriesHost s_seriesHost;
    s_seriesHost.pfnUpdateStatistic = [](const char* szKey, int64_t iValue) {
        if (g_MainWindow && g_MainWindow->m_pHDRStatistic)
            g_MainWindow->m_pHDRStatistic->Update(QLatin1String(szKey),
                                                  int32_t(std::clamp<int64_t>(iValue, INT32_MIN, INT32_MAX)));
    };
    s_seriesHost.pfnRefreshCompareDock = []() {
        if (g_MainWindow) g_MainWindow->RefreshCompareDock();
    };
    s_seriesHost.pfnWeightMethod = []() {
        if (!g_MainWindow || !g_MainWindow->m_pExposureSeriesDock ||
            !g_MainWindow->m_pExposureSeriesDock->m_pPresetComboBox)
            return -1;
        return g_MainWindow->m_pExposureSeriesDock->m_pPresetComboBox->currentIndex();
    };
    s_seriesHost.pfnCalculated = []() {
        HDRMainWindow* pWindow = g_MainWindow;
        if (!pWindow) return;
        // A series may be calculated off the GUI thread; the widgets follow there.
        if (QThread::currentThread() == pWindow->thread())
            pWindow->NoteNewResult();
        else
            QMetaObject::invokeMethod(pWindow, [pWindow] { pWindow->NoteNewResult(); }, Qt::QueuedConnection);
    };
    s_seriesHost.pfnPostProcessingDockVisible = []() {
        return g_MainWindow && g_MainWindow->m_pPostProcessingDockWidget &&
               g_MainWindow->m_pPostProcessingDockWidget->isVisible();
    };
    s_seriesHost.pfnLoadBitmap = &HDRMainWindow::LoadImageToFiBitmap;
    // Every frame of a loaded video is developed with the RAW window's values.
    s_seriesHost.pfnVideoRawValues = [](uint32_t* pBlock) {
        if (!g_MainWindow || !g_MainWindow->m_bVideoLoaded || !g_MainWindow->m_pRawModule) return false;
        std::memcpy(pBlock, g_MainWindow->m_pRawModule->m_sCurrentData.m_uValues,
                    sizeof g_MainWindow->m_pRawModule->m_sCurrentData.m_uValues);
        return true;
    };
    Doc::SetSeriesHost(&s_seriesHost);
    SPreviewHost previewHost;
    previewHost.m_fnOriginalPixmap = [] { return g_MainWindow ? g_MainWindow->GetOriginalPixmap() : QPixmap(); };
    previewHost.m_fnResultPixmap = [] { return g_MainWindow ? g_MainWindow->GetResultPixmap() : QPixmap(); };
    previewHost.m_fnResultChanged = [] {
        if (!g_MainWindow) return;
        g_MainWindow->NoteNewResult();
        g_MainWindow->UpdateWindowTitle();
    };
    // After every rescale the enlargement panel takes the preview's zoom.
    // Without a document the panel has no source size: its size rules would
    // send a picture on the start page to the largest zoom.
    previewHost.m_fnZoomChanged = [] {
        if (!g_MainWindow || !g_MainWindow->m_pPostProcessingDockWidget || !g_MainWindow->m_pExposureSeries) return;
        g_MainWindow->m_pPostProcessingDockWidget->SyncSRZoomFromPreview();
        g_MainWindow->m_pPostProcessingDockWidget->SRZoomSliderChanged();
    };
    previewHost.m_fnStatistic = [](const char* szKey, int iValue) {
        if (g_MainWindow && g_MainWindow->m_pHDRStatistic)
            g_MainWindow->m_pHDRStatistic->Update(QLatin1String(szKey), iValue);
    };
    previewHost.m_fnVideoPath = [] {
        return g_MainWindow && g_MainWindow->m_bVideoLoaded ? g_MainWindow->m_strVideoFilePath : QString();
    };
    HDRImagePreview::SetHost(previewHost);
    ReadStartTime();
    step.Log("Create m_pHDRStatistic");

    m_iStyleCode = StyleCodeFromFolderSettings();
    m_iStyleColor = StyleColorFromFolderSettings();
    m_bStyleRound = StyleBorderFromFolderSettings();
    m_iStyleFontSize = StyleFontSizeFromFolderSettings();
    m_strStyleFontFamily = StyleFontFamilyFromFolderSettings();
    setStyleSheetFromCSS();
    GUI::UseIconTheme();
    // Every window styles its push buttons through the main window.
    GUI::Hooks::SetButtonStyleHooks([](QWidget* p) { if (g_MainWindow) g_MainWindow->SetCheckableButtonStyle(p); },
                                    [](QWidget* p) { if (g_MainWindow) g_MainWindow->SetGreenButtonStyle(p); });
    GUI::Hooks::SetRedButtonStyleHook([](QWidget* p) { if (g_MainWindow) g_MainWindow->SetRedButtonStyle(p); });
    step.Log("setStyleSheetFromCSS");

    m_pOptionsWindow = new HDROptionsWindow(this);
    m_pOptionsWindow->setObjectName(QStringLiteral("options_window"));
    step.Log("createOptionsWindow");

    createActions();
    createMenus();
    UpdateFontMenu();
    createToolBars();
    setContextMenuPolicy(Qt::NoContextMenu);
    step.Log("createToolBars");

    m_pExposureSeriesDock = new HDRExposureDockWidget(tr("Belichtungsreihe"), this);
    m_pExposureSeriesDock->hide();
    connect(m_pExposureSeriesDock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    HDRExposureGroupBox::SetWindowCalls(
        []() {
            if (g_MainWindow) g_MainWindow->UpdateExposureDock();
        },
        [](bool bShowResult, bool bSecondPassOnly) {
            if (g_MainWindow) g_MainWindow->RecalculateSeries(bShowResult, bSecondPassOnly);
        });
    step.Log("createExposureDock");

    m_pHDROperatorDock = new HDROperatorDockWidget(tr("HDR Algorithmen"), this);
    m_pHDROperatorDock->hide();
    connect(m_pHDROperatorDock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    HDROperatorDockWidget::SetHDRImageSource([](int* pWidth, int* pHeight) -> quint16* {
        if (g_MainWindow) return g_MainWindow->GetHDRImage(pWidth, pHeight);
        *pWidth = *pHeight = 0;
        return nullptr;
    });
    step.Log("createHDROperatorDock");

    m_pExifDock = new HDRExifDockwidget(tr("Exif-Informationen"), this);
    m_pExifDock->hide();
    connect(m_pExifDock, &HDRExifDockwidget::closeClicked, this, &HDRMainWindow::exifDockClosed);
    step.Log("createExifDock");

    m_pHistogramDock = new HDRHistogramDockWidget(tr("HDR-Histogramm"), this);
    m_pHistogramDock->hide();
    connect(m_pHistogramDock, &HDRHistogramDockWidget::updateHistogram, this, &HDRMainWindow::updateHistogram);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::showHistogram, this, &HDRMainWindow::showHistogram);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::closeClicked, this, &HDRMainWindow::histogramDockClosed);
    step.Log("createHistogramDock");

    m_pPostProcessingDockWidget = new HDRPostProcessingDockWidget(tr("Expertenmodus"), this);
    m_pPostProcessingDockWidget->hide();
    m_pPostProcessingDockWidget->SetSettingsFolder(m_strSettingsFolder);
    step.Log("createPostProcessingDock");

    m_pPresetsDockWidget = new HDRPresetsDockWidget(tr("Voreinstellungen"), this);
    m_pPresetsDockWidget->hide();
    connect(m_pPresetsDockWidget, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    connect(m_pPresetsDockWidget, &HDRPresetsDockWidget::combineClicked, this, &HDRMainWindow::presetCombineClicked);
    connect(m_pPresetsDockWidget, &HDRPresetsDockWidget::previewsRecalculated, this,
            [this] { m_bPresetPreviewsPending = false; });
    {
        SPresetRunHost host;
        host.m_CurrentImage = [this](int* w, int* h) { return GetCurrentImage(w, h); };
        host.m_MasterImage = [this](int* w, int* h) { return GetMasterImage(w, h); };
        host.m_SaveImage = [this](const QString& path, const quint16* p, int w, int h) {
            return SaveImageBuffer(path, p, 100, false, nullptr, w, h, nullptr);
        };
        host.m_ImagePreview = [this] { return m_pImagePreview; };
        m_pPresetsDockWidget->SetRunHost(host);
    }
    connect(m_pPostProcessingDockWidget, &QDockWidget::visibilityChanged, this,
            &HDRMainWindow::dockVisibilityChanged);
    connect(m_pPostProcessingDockWidget, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, this,
            &HDRMainWindow::updateCurrentPostProcessing, Qt::DirectConnection);
    step.Log("createPresetDock");

    m_strWelcomeText = tr("Brivex Kelvara Start");
    m_strWelcomeText.replace(QStringLiteral("startup.png"), QStringLiteral("brivexstartuppro.png"), Qt::CaseInsensitive);
    m_strWelcomeText.replace(QStringLiteral("CODE_HOMEPAGEURL"), m_strHomepageURL, Qt::CaseInsensitive);
    m_pWelcomeWindow = new HDRWelcomeWindow(m_strWelcomeText, m_strSettingsFolder, this);
    m_pWelcomeWindow->setObjectName(QStringLiteral("m_pWelcomeWindow"));
    ShowStartPage();
    step.Log("createStartScreen");

    m_pInfoDockWidget = new HDRInfoDockWidget(tr("Informationen"), this);
    m_pInfoDockWidget->hide();
    connect(m_pInfoDockWidget, &HDRInfoDockWidget::closeClicked, this, &HDRMainWindow::infoDockClosed);
    g_pInfoDock = m_pInfoDockWidget;
    GUI::Hooks::SetInfoDockHooks([]() { return g_pInfoDock ? g_pInfoDock->GetHtml() : QString(); },
                                 [](const QString& html) {
                                     if (g_pInfoDock) g_pInfoDock->SetInfoText(html);
                                 },
                                 []() {
                                     if (g_pInfoDock) g_pInfoDock->hide();
                                 });
    GUI::Hooks::SetInfoDockSavedTextHooks([]() { return g_pInfoDock ? g_pInfoDock->GetSavedText() : QString(); },
                                          [](const QString& html) {
                                              if (g_pInfoDock) g_pInfoDock->SetSavedText(html);
                                          });
    // Information dialogs show the help column while the action is checked
    // and hand its state back when they close.
    GUI::Hooks::SetInfoActionCheckedQuery(
        []() { return g_MainWindow && g_MainWindow->infoAct && g_MainWindow->infoAct->isChecked(); });
    GUI::Hooks::SetInfoActionCheckedSetter([](bool bChecked) {
        if (g_MainWindow) g_MainWindow->SetInfoActionChecked(bChecked);
    });
    step.Log("createInfoDock");

    m_pInfoDockWidgetStart = new HDRInfoDockWidget(QString(), this);
    m_pInfoDockWidgetStart->setObjectName(QStringLiteral("m_pInfoDockWidgetStart"));
    m_pInfoDockWidgetStart->show();
    m_pInfoDockWidgetStart->SetCenteredContent(true);
    m_pInfoDockWidgetStart->setTitleBarWidget(new QWidget(m_pInfoDockWidgetStart));
    m_pInfoDockWidgetStart->SetFixedSizeMode(false);
    step.Log("createInfoDockStart");

    m_pRAWDevelopmentWindow = new HDRRAWDevelopmentWindow(this);
    step.Log("createRAWDevelopmentWindow");
    HDRAboutWindow::SetHomepageSource([]() { return g_MainWindow ? g_MainWindow->GetHomepageURL() : QString(); });
    m_pAboutWindow = new HDRAboutWindow(this);
    step.Log("createAboutWindow");
    m_pShortcutWindow = new HDRShortcutWindow(this);
    m_pShortcutWindow->setObjectName(QStringLiteral("shortcut_window"));
    step.Log("createShortcutWindow");
    m_pTMStyleWindow = new HDRTMStyleWindow(this);
    step.Log("createTMStyleWindow");
    m_pGrainDefaultWindow = new HDRGrainDefaultWindow(this);
    step.Log("createGrainDefaulWindow");
    m_pGradientWindow = new HDRGradientWindow(this);
    step.Log("createGradientWindow");
    m_pStyleSelectWindow = new HDRStyleSelectWindow(this);
    step.Log("createStyleSelectWindow");
    HDRPanoramaView::SetCurrentImageSource([this](int* pW, int* pH) -> const quint16* { return GetCurrentImage(pW, pH); });
    m_pPanoramaView = new HDRPanoramaView(this);
    step.Log("createPanoramaWindow");
    m_pAlgorithmBrowser = new HDRAlgorithmBrowser(this);
    step.Log("createAlgorithmBrowserWindow");
    m_pGeometryPainter = new CGeometryPainter(this);
    CGeometryPainter::SetCurrentImageSource([this](int* pW, int* pH) -> const quint16* { return GetCurrentImage(pW, pH); });
    step.Log("createGeometyPainterWindow");
    m_pStencilPainter = new CStencilPainter(this);
    SetProjectFolderSource([this] { return m_pOptionsWindow ? m_pOptionsWindow->GetProjectFolder() : QString(); });
    step.Log("createStencilPainterWindow");
    m_pSequencePlayer = new CSequencePlayer(this);
    step.Log("createSequencePlayerWindow");

    {
        SViewHost host;
        host.currentImage = [this](int* pW, int* pH) -> const quint16* { return GetCurrentImage(pW, pH); };
        host.hdrImage = [this](int* pW, int* pH) -> const quint16* { return GetHDRImage(pW, pH); };
        host.masterImage = [this](int* pW, int* pH) -> const quint16* { return GetMasterImage(pW, pH); };
        host.postProcessedImage = [this](int* pW, int* pH) -> const quint16* { return GetPostProcessedImage(pW, pH); };
        host.postProcessingActive = [this] { return postProcessingAct && postProcessingAct->isChecked(); };
        host.viewGamma = [this] {
            return m_pOptionsWindow && m_pOptionsWindow->IsGammaView();
        };
        host.calcCropSize = [this](const SCropData* pData, int* pW, int* pH) { CalcCropSize(pData, pW, pH); };
        SetViewHost(host);
    }
    m_pCompareDock = new CCompareDockWidget(this, {});
    m_pCompareDock->hide();
    connect(m_pCompareDock, &CCompareDockWidget::SigClosed, this, &HDRMainWindow::OnCompareWindowClosed);
    step.Log("createCompareDock");

    m_pTimelineDock = new HDRTimelineDockWidget(tr("Timeline Window"), this);
    m_pTimelineDock->hide();
    connect(m_pTimelineDock, &HDRTimelineDockWidget::SigClosed, this, &HDRMainWindow::OnTimelineWindowClosed);
    m_pTimelineDock->m_fnSetUndoLevel = [this](int iLevel) { SetUndoLevel(iLevel); };
    m_pTimelineDock->m_fnUndoLevel = [this]() { return m_iUndoLevel; };
    m_pTimelineDock->m_fnResultCounter = [this]() { return m_iPostProcessingRuns; };
    m_pTimelineDock->m_fnSaveUndoLevel = [this]() { SaveUndoLevel(); };
    m_pTimelineDock->m_fnLoadUndoLevel = [this](int iLevel) { LoadUndoLevel(iLevel); };
    step.Log("createTimelineDock");

    m_pRawModule = new CRawModule(this);
    m_pRawModule->m_fnVideoLoaded = [this] { return m_bVideoLoaded; };
    m_pRawModule->m_fnApplyRawDevelopment = [this](const uint32_t* pBlock) { ApplyRawDevelopment(pBlock); };
    step.Log("createRAWModule");
    m_pSRCompareWindow = new CSRCompareWindow(this);
    ConnectSRPanel();

    step = CStepTimer();
    m_pTextureSelector = new CTextureSelector(this);
    step.Log("createTextureSelector");
    m_pStatisticWindow = new HDRStatisticWindow(this);
    m_pStatisticWindow->setObjectName(QStringLiteral("statistic_window"));
    if (auto* d = m_pPostProcessingDockWidget) {
        d->m_pTextureSelector = m_pTextureSelector;
        d->m_pAlgorithmBrowser = m_pAlgorithmBrowser;
        d->m_PPHost.previewSize = [] { return CRuntimeState::instance()->m_bPreviewMode.load(); };
        d->m_PPHost.togglePreviewMode = [this] {
            if (m_pImagePreview && m_pImagePreview->m_pPreviewModeButton) m_pImagePreview->m_pPreviewModeButton->click();
        };
        d->m_PPHost.saveView = [this] { if (m_pImagePreview) m_pImagePreview->StoreViewState(); };
        d->m_PPHost.restoreView = [this] { if (m_pImagePreview) m_pImagePreview->RestoreViewState(); };
        d->m_PPHost.currentImage = [this](int* pW, int* pH) { return GetCurrentImage(pW, pH); };
        d->m_PPHost.calcSeriesHDR = [this] { if (m_pExposureSeries) m_pExposureSeries->CalcHDR(false, true); };
        d->m_PPHost.infoText = [this](const QString& strText) {
            if (!m_pImagePreview || !m_pImagePreview->GetLabel()) return;
            m_pImagePreview->GetLabel()->m_strInfoText = strText;
            m_pImagePreview->GetLabel()->update();
        };
        d->m_PPHost.sweepUsed = [this] { CountUse("m_iAnimModeUsed"); };
        d->m_PPHost.newResult = [this] {
            if (m_pImagePreview) m_pImagePreview->FinishCalculation(true);
            if (saveProjectAct) saveProjectAct->setEnabled(true);
            UpdateWindowTitle();
        };
        d->m_PPHost.series = [this] { return m_pExposureSeries; };
        d->m_PPHost.recalculateSeries = [this] { RecalculateSeries(false, false); };
        d->m_AreaHost.postProcessingActive = [this] { return PostProcessingShown(); };
        d->m_AreaHost.webAnimation = [this](int q, const QString& a, const QString& t) { CreateWebAnimation(q, a, t); };
        d->m_AreaHost.video3D = [this](int q, const QString& a, const QString& t) { Create3DVideo(q, a, t); };
        d->m_AreaHost.stencilPainter = [this] { return m_pStencilPainter; };
        d->m_AreaHost.postProcessedImage = [this](int* pW, int* pH) { return GetPostProcessedImage(pW, pH); };
        d->m_AreaHost.autoUndoStencil = [this] {
            return m_pOptionsWindow && m_pOptionsWindow->IsAutoUndoStencil();
        };
        d->m_AreaHost.saveUndo = [this] { setUndo(); };
        d->m_AreaHost.countUse = [this](const char* pszKey) { CountUse(pszKey); };
    }
    step.Log("createStatisticWindow");
    GUI::Hooks::SetUsageEventHook([](const QString& key) {
        if (g_MainWindow) g_MainWindow->ReportUsageEvent(key);
    });
    HDRBenchmarkWindow::SetSystemTextSources(
        []() { return g_MainWindow ? g_MainWindow->GetSystemText() : QString(); },
        []() { return g_MainWindow ? g_MainWindow->GetOpenCLVersionText() : QString(); });
    HDRHistoryView::SetMainWindowCalls(
        [](const QString& path) { return g_MainWindow ? g_MainWindow->ReadHistoryImageList(path) : QStringList(); },
        []() {
            if (g_MainWindow) g_MainWindow->ClearHistoryFolder();
        });
    m_pBenchmarkWindow = new HDRBenchmarkWindow(this);
    step.Log("createBenchmarkWindow");
    m_pCropWindow = new CCropWindow(this);
    step.Log("createCropWindow");
    m_pBatchWindow = new HDRBatchWindow(this, m_pHDROperatorDock, m_pPresetsDockWidget);
    m_pBatchWindow->m_Host.ensureTexturesLoaded = [this] { EnsureTexturesLoaded(); };
    m_pBatchWindow->m_Host.saveBatchResult = [this](const QString& strPath, quint16* pImage, int w, int h) {
        SaveBatchResult(strPath, pImage, 100, false, w, h, nullptr);
    };
    m_pBatchWindow->m_Host.saveHDR32Result = [this](const QString& strPath, int w, int h, FIBITMAP* pBitmap) {
        SaveHDR32Result(strPath, w, h, pBitmap);
    };
    m_pBatchWindow->m_Host.getStructureType = [this] {
        return m_pPostProcessingDockWidget ? m_pPostProcessingDockWidget->GetStructureType() : 0;
    };
    m_pBatchWindow->m_Host.setStructureType = [this](int iType) {
        if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->SetStructureType(iType);
    };
    step.Log("createBatchWindow");
    m_pPresetCombineWindow = new HDRPresetCombineWindow(this, m_pPresetsDockWidget);
    step.Log("createPresetCombineWindow");

    m_pVideoDock = new CVideoDockWidget(tr("Videoeinstellungen"), this, m_pMovieHandling);
    connect(m_pVideoDock, &CVideoDockWidget::SigSave, this, &HDRMainWindow::saveVideo);
    addDockWidget(Qt::BottomDockWidgetArea, m_pVideoDock);
    m_pVideoDock->setFloating(false);
    m_pVideoDock->hide();
    step.Log("createVideoDock");
    addDockWidget(Qt::BottomDockWidgetArea, m_pTimelineDock);
    m_pTimelineDock->setFloating(false);
    m_pTimelineDock->hide();

    m_pImagePreview = new HDRImagePreview(this, m_pToolBarImage);
    setCentralWidget(m_pImagePreview);
    m_pImagePreview->hide();
    if (m_pToolBarImage) m_pToolBarImage->hide();
    connect(m_pImagePreview, &HDRImagePreview::showLimitsClicked, this, &HDRMainWindow::showLimitsClicked);
    connect(m_pImagePreview, &HDRImagePreview::showHeatmapClicked, this, &HDRMainWindow::showHeatmapClicked);
    connect(m_pImagePreview, &HDRImagePreview::geometryClicked, this, &HDRMainWindow::geometryClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignScrollClicked, this, &HDRMainWindow::alignScrollClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignRotateClicked, this, &HDRMainWindow::alignRotateClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignZoomClicked, this, &HDRMainWindow::alignZoomClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignDetailClicked, this, &HDRMainWindow::alignDetailClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignMikroClicked, this, &HDRMainWindow::alignMikroClicked);
    connect(m_pImagePreview, &HDRImagePreview::weightDrawQuit, this, &HDRMainWindow::weightDrawQuit);
    if (frameColorAct)
        connect(frameColorAct, &QAction::toggled, m_pImagePreview, &HDRImagePreview::updateFrameColor);
    {
        SPositionPickerHost pickerHost;
        pickerHost.previewLabel = []() -> QLabel* { return g_pPreviewLabel; };
        pickerHost.pPickMode = &_QPreviewLabel::s_iPickKind;
        pickerHost.loadCurveFile = [] { return g_MainWindow ? g_MainWindow->LoadCurveFile() : QString(); };
        pickerHost.saveCurveFile = [] { return g_MainWindow ? g_MainWindow->SaveCurveFile() : QString(); };
        pickerHost.currentSeries = [] {
            SPositionPickerHost::SSeries series;
            if (const CExposureSeries* p = g_pCurrentExposureSeries) {
                series.iWidth = p->m_iWidth;
                series.iHeight = p->m_iHeight;
                series.pPreview = p->m_pPreviewBuffer;
                series.iPreviewWidth = p->m_iPreviewWidth;
                series.iPreviewHeight = p->m_iPreviewHeight;
            }
            return series;
        };
        HDRPositionPicker::SetHost(std::move(pickerHost));
    }
    GUI::Hooks::SetSliderTitleHook([](const QString& title) {
        if (g_MainWindow && g_MainWindow->m_pImagePreview) g_MainWindow->m_pImagePreview->SetSliderTitle(title);
    });
    step.Log("createImagePreview");

    createShortCuts();
    step.Log("createShortCuts");

    // 27. File filters.
    m_strVideoFileFilter = tr("Alle Dateien") + QStringLiteral(" (*.*)") +
                           QStringLiteral(";;MPEG (*.mpg *.mpeg *.mp4 *.mp2 *.mpe)") + QStringLiteral(";;WMV (*.wmv)") +
                           QStringLiteral(";;ASF (*.asf)") + QStringLiteral(";;WebM (*.webm *.vp8 *.vp9)") +
                           QStringLiteral(";;AVI (*.avi)") + QStringLiteral(";;FLV (*.flv)") +
                           QStringLiteral(";;DivX (*.divx)") + QStringLiteral(";;Quicktime (*.mov)") +
                           QStringLiteral(";;Matroska (*.mkv)") + QStringLiteral(";;MXF (*.mxf)");
    m_strImageFileFilter =
        tr("Alle Dateien") + QStringLiteral(" (*.*)") + QStringLiteral(";;JPEG (*.jpeg *.jpg *.jp2 *.jif)") +
        QStringLiteral(";;TIFF (*.tif *.tiff *.tif32)") + QStringLiteral(";;Jpeg-XR (*.jxr *.hdp *.wdp)") +
        QStringLiteral(";;BMP (*.bmp)") + QStringLiteral(";;PNG (*.png)") + QStringLiteral(";;PSD (*.psd)") +
        QStringLiteral(";;PCX (*.pcx)") + QStringLiteral(";;TARGA (*.tga)") + QStringLiteral(";;Open EXR (*.exr)") +
        QStringLiteral(";;Radiance RGBE (*.hdr)") + QStringLiteral(";;Portable Floatmap (*.pfm)") +
        QStringLiteral(";;Digital Negative (*.dng)") + QStringLiteral(";;Canon RAW (*.cr2 *.crw)") +
        QStringLiteral(";;Fuji RAW (*.raf)") + QStringLiteral(";;Hasselblad RAW (*.fff *.3fr)") +
        QStringLiteral(";;Leica RAW (*.rwl)") + QStringLiteral(";;Kodak RAW (*.kdc *.dcr)") +
        QStringLiteral(";;Mamiya Leaf RAW (*.iiq)") + QStringLiteral(";;Minolta RAW (*.mrw)") +
        QStringLiteral(";;Nikon RAW (*.nef *.nrw *.nrf)") + QStringLiteral(";;Olympus RAW (*.orf)") +
        QStringLiteral(";;Panasonic RAW (*.rw2 *.raw *.rwl)") + QStringLiteral(";;Pentax RAW (*.pef)") +
        QStringLiteral(";;Sigma RAW (*.x3f)") + QStringLiteral(";;Samsung RAW (*.srw)") +
        QStringLiteral(";;Sony RAW (*.sr2 *.srf *.arw)") + QStringLiteral(";;Photo CD (*.pcd)") +
        QStringLiteral(";;Portable Pixmap (*.ppm)") +
        QStringLiteral(";;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)");
    m_strSaveFileFilter = QStringLiteral("TIF 8-Bit (*.tif)") + QStringLiteral(";;Jpeg 8-Bit (*.jpg)") +
                          QStringLiteral(";;TIFF 16-Bit (*.tiff)") + QStringLiteral(";;PNG 16-Bit (*.png)") +
                          QStringLiteral(";;PPM 16-Bit (*.ppm)") + QStringLiteral(";;Jpeg 16-Bit (*.jp2)");
    m_strSaveFileFilter32 = QStringLiteral("Radiance RGBE (*.hdr)") + QStringLiteral(";;Open EXR (*.exr)") +
                            QStringLiteral(";;TIFF 32-Bit (*.tif32 *.tif)") +
                            QStringLiteral(";;Portable Floatmap 32-Bit (*.pfm)");
    m_strProjectFileFilter =
        tr("Brivex-Kelvara Projektdatei") + QStringLiteral("(*") + QStringLiteral(".brivexProject") + QStringLiteral(")");
    m_strProjectSaveFileFilter = m_strProjectFileFilter;

    // 28.
    UpdateWindowTitle();
    setAcceptDrops(true);
    restoreDefaultWindowState();
    // The automatic layout at start is no reset by the user.
    if (m_pHDRStatistic) m_pHDRStatistic->Update(QStringLiteral("m_iWindowsResetted"), -1);
    SaveRestoreWindowState(false);
    hideAllSubWindows();

    // 29.
    MP_UI_SetMarkerRadius(MarkerRadiusForScreenWidth(MP_UI_GetScreenWidth()));

    // 30.
    m_pInfoDockWidget->SetInfoText(m_strStartPageText);
    m_pInfoDockWidgetStart->SetInfoText(m_strStartPageText);

    // 31.
    std::cout << int(MP_TimerElapsedMs(constructionStart)) << " ms - MainWindow Init" << std::endl;
    m_fInitDoneTime = MP_TimerStart();

    // 32. Recovery project, saved after a fatal error of the last run.
    const QString recoveryPath = RecoveryProjectPath();
    bool bRecoveryFound = false;
    bool bRecoveryAccepted = false;
    bool bRecoveryDeclined = false;
    if (arguments.isEmpty() && QFile::exists(recoveryPath)) {
        bRecoveryFound = true;
        HDRMessageBox box(this, QMessageBox::Question, tr("Automatisch gespeichertes Projekt"),
                          tr("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?"),
                          tr("Ja"), tr("Nein"));
        box.SetYesDefault();
        box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:80px; min-height: 20px}")
                                                        : QStringLiteral("QPushButton{min-width:110px; min-height: 30px}"));
        // Only a click (or Escape) on "Nein" declines; closing the box
        // keeps the recovery project for the next start.
        connect(box.m_pNoButton, &QPushButton::clicked, &box, [&bRecoveryDeclined]() { bRecoveryDeclined = true; });
        GUI::ExecDialog(&box);
        if (box.IsYesClicked()) {
            bRecoveryAccepted = true;
            arguments = recoveryPath;
        }
    }

    // The docks exist: the operator chain may call into the window.
    InstallChainHost();

    // 33, 34.
    InterpretReceivedMessage(arguments, true);
    UpdateWindowTitle();

    // 35. The recovery files go once the project is back in the window, or
    // when the user declined it; a failed load keeps them.
    if (bRecoveryFound && QFile::exists(recoveryPath)) {
        const bool bLoaded = bRecoveryAccepted && m_strProjectPath == recoveryPath;
        if (bLoaded || bRecoveryDeclined) {
            QFile::remove(recoveryPath);
            removeDir(RecoveryDataPath());
        }
        if (bLoaded) {
            m_strProjectPath.clear();
            UpdateWindowTitle();
            if (saveProjectAct) saveProjectAct->setEnabled(true);
        }
    }

    // 36, 37. The version and statistics-text downloads; the time since
    // step 31 counts against their limit.
    StartDownloads();

    // 38.
    qApp->installEventFilter(this);
}

HDRMainWindow::~HDRMainWindow()
{
    // Texture loaders still queued leave their slots empty; running ones end.
    FinishTextureLoads(true);
    // Deleting a shown window hides its docks in the base destructor, when this
    // object is no longer a main window: their signals must not reach it then.
    for (QDockWidget* pDock : {static_cast<QDockWidget*>(m_pExposureSeriesDock), static_cast<QDockWidget*>(m_pHDROperatorDock),
                               static_cast<QDockWidget*>(m_pPresetsDockWidget),
                               static_cast<QDockWidget*>(m_pPostProcessingDockWidget)})
        if (pDock) disconnect(pDock, &QDockWidget::visibilityChanged, this, nullptr);
    qApp->removeEventFilter(this);
    RemoveChainHost();
    SetPixmapRequestHandler(nullptr);
    SetViewHost(SViewHost());
    Doc::SetSeriesHost(nullptr);
    HDRImagePreview::SetHost({});
    if (Video::MovieHost() == m_pMovieHost) Video::SetMovieHost(nullptr);
    delete m_pMovieHost;
    m_pMovieHost = nullptr;
    ColorModule::SetMainWindowAccess({});
    delete m_pSePaHost;
    m_pSePaHost = nullptr;
    GUI::Hooks::SetInfoDockHooks(nullptr, nullptr, nullptr);
    GUI::Hooks::SetInfoDockSavedTextHooks(nullptr, nullptr);
    GUI::Hooks::SetInfoActionCheckedQuery(nullptr);
    GUI::Hooks::SetInfoActionCheckedSetter(nullptr);
    GUI::Hooks::SetSliderTitleHook({});
    GUI::Hooks::SetButtonStyleHooks(nullptr, nullptr);
    GUI::Hooks::SetUsageEventHook(nullptr);
    HDRBenchmarkWindow::SetSystemTextSources(nullptr, nullptr);
    HDRHistoryView::SetMainWindowCalls(nullptr, nullptr);
    GUI::Hooks::SetRedButtonStyleHook(nullptr);
    m_pSelectedKelvaraComboBox = nullptr;
    delete m_pSelectedKelvaraBox;
    m_pSelectedKelvaraBox = nullptr;
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    g_pInfoDock = nullptr;
    delete m_pHDRStatistic;
    m_pHDRStatistic = nullptr;
}

void HDRMainWindow::ReadStartTime()
{
    platform::CSettingsFile settings(m_strSettingsFolder + QStringLiteral("starttime.ini"));
    const quint32 now = m_uiStartTime;
    const quint32 last = settings.contains(QStringLiteral("StartTime"))
                             ? settings.value(QStringLiteral("StartTime")).toUInt()
                             : now;
    const quint32 difference = last < now ? now - last : 0u;
    std::cout << "Start at Current Time: " << now << std::endl;
    std::cout << "Start at Last Time   : " << last << std::endl;
    std::cout << "Start at Difference  : " << difference << std::endl;
    settings.setValue(QStringLiteral("StartTime"), now);
}

bool HDRMainWindow::SaveProjectToPath(QString strPath)
{
    if (!saveProjectAsAct || !saveProjectAsAct->isEnabled()) return false;
    m_strProjectPath = strPath;
    return saveProject();
}

void HDRMainWindow::setUndo()
{
    SaveUndoLevel();
    CheckUndoDiskSpace(true);
}

void HDRMainWindow::closeEvent(QCloseEvent* e)
{
    if (MP_UI_GetAnimMode() == 1 || MP_UI_GetCalculationActive() == 1) {
        e->ignore();
        return;
    }
    m_uiCloseTime = SecondsSinceEpoch();
    const quint32 duration = m_uiCloseTime > m_uiStartTime ? m_uiCloseTime - m_uiStartTime : 0u;
    std::cout << "Starting Time: " << m_uiStartTime << std::endl;
    std::cout << "Closing  Time: " << m_uiCloseTime << std::endl;
    std::cout << "Difference   : " << duration << " sec" << std::endl;

    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopPreviewCreation();
    if (showFullscreenAct && showFullscreenAct->isChecked()) showFullscreenAct->trigger();

    if (!IsFilterPluginMode() && MP_UI_GetAskDiscardWork() != 0 && saveProjectAct && saveProjectAct->isEnabled() &&
        AskDiscardCurrentWork() == -1) {
        e->ignore();
        return;
    }
    FinishProgress();
    e->accept();
    SaveRestoreWindowState(true);
    QWidget::closeEvent(e);
}


// ---- video ---------------------------------------------------------------------
void HDRMainWindow::saveVideo() { SaveVideoTo(QString()); }
