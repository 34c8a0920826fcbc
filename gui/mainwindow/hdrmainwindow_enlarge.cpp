// Enlarging the current picture (or a batch item) with the super-resolution
// panel's values and saving the result.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>
#include <cmath>
#include <functional>
#include <iterator>
#include <iostream>

#include "document/docservices.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_zoom.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/superres/srcomparewindow.h"
#include "gui/views/hdrimagepreview.h"
#include "platform/pl_settingsfile.h"

namespace {

// Runs its function when the scope ends, on every path out.
class CScopeExit
{
public:
    explicit CScopeExit(std::function<void()> fn) : m_Fn(std::move(fn)) {}
    ~CScopeExit()
    {
        if (m_Fn) m_Fn();
    }
    CScopeExit(const CScopeExit&) = delete;
    CScopeExit& operator=(const CScopeExit&) = delete;

private:
    std::function<void()> m_Fn;
};

QString LastFormatFile() { return Helper::GetUserFolder() + QStringLiteral("lastsaveformat.ini"); }

struct SFormat
{
    const char* pEnding;
    const char* pFilter;
};
// Index order of "lastSavedFormat".
constexpr SFormat kFormats[] = {{".tif", "TIF 8-Bit (*.tif)"},
                                {".jpg", "Jpeg 8-Bit (*.jpg)"},
                                {".tiff", "TIFF 16-Bit (*.tiff)"},
                                {".hdr", "Radiance RGBE (*.hdr)"},
                                {".exr", "Open EXR (*.exr)"},
                                {".tif32", "TIFF 32-Bit (*.tif32 *.tif)"},
                                {".pfm", "Portable Floatmap 32-Bit (*.pfm)"},
                                {".png", "PNG 16-Bit (*.png)"},
                                {".jp2", "Jpeg 16-Bit (*.jp2)"},
                                {".ppm", "PPM 16-Bit (*.ppm)"}};

QString ProgressTitle(const char* pText) { return QCoreApplication::translate("ProgressWindowTitle", pText); }

// Yes/no question of the save run; true for yes.
bool AskYesNo(QWidget* pParent, const QString& strTitle, const QString& strText)
{
    HDRMessageBox box(pParent, QMessageBox::Question, strTitle, strText, HDRMainWindow::tr("Ja"),
                      HDRMainWindow::tr("Nein"));
    box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                                     : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
    box.SetYesDefault();
    GUI::ExecDialog(&box);
    return box.IsYesClicked();
}


void ReportZoomFailure(MP_Result r)
{
    std::cout << "saveResultImage: MP_SR_Zoom failed: " << int(r) << std::endl;
    SendProgressText(ePS_SUPERRESOLUTION,
                     HDRMainWindow::tr("Super-Resolution fehlgeschlagen") + QStringLiteral(" (%1)").arg(int(r)), 2);
}

}  // namespace

// Folder of the picture the document came from (the video's for a video);
// the home folder when there is none.
QString HDRMainWindow::SourceFolder() const
{
    QString strSource = m_strVideoFilePath;
    if (strSource.isEmpty() && m_pExposureSeries)
        for (const CExposure* e : m_pExposureSeries->m_vecExposures)
            if (e && !e->m_strFilePath.isEmpty()) {
                strSource = e->m_strFilePath;
                break;
            }
    const QString strFolder = strSource.isEmpty() ? QString() : QFileInfo(strSource).absolutePath();
    return strFolder.isEmpty() || !QFileInfo(strFolder).isDir() ? QDir::homePath() : strFolder;
}

int HDRMainWindow::SavedFormatIndexForName(const QString& strFileName)
{
    // Later table rows win, as ".tif32" ends neither in ".tif" nor ".tiff".
    const QString strLower = strFileName.toLower();
    int iIndex = -1;
    for (int i = 0; i < int(std::size(kFormats)); ++i)
        if (strLower.endsWith(QLatin1String(kFormats[i].pEnding))) iIndex = i;
    return iIndex;
}

QString HDRMainWindow::SavedFormatFilter(int iIndex)
{
    if (iIndex < 0 || iIndex >= int(std::size(kFormats))) return {};
    return QString::fromLatin1(kFormats[iIndex].pFilter);
}

QString HDRMainWindow::AddFilterEnding(const QString& strFileName, const QString& strFilter)
{
    // A dot alone is no ending ("2023.05_BRIVEX"): only one the writer knows.
    if (strFileName.isEmpty() || SavedFormatIndexForName(strFileName) >= 0) return strFileName;
    static const QRegularExpression re(QStringLiteral("\\*(\\.[A-Za-z0-9]+)"));
    const QRegularExpressionMatch m = re.match(strFilter);
    return m.hasMatch() ? strFileName + m.captured(1) : strFileName;
}

QString HDRMainWindow::SRCompareTitle(const QString& strPreset, double dSeconds, int iZoomPercent, int iWidth,
                                      int iHeight)
{
    const double dMB = double(iWidth) * 3.0 / 1024.0 * double(iHeight) / 1024.0;
    const double dMP = double(iWidth) * double(iHeight) / 1000000.0;
    return tr("SR Vergleichsansicht") + QStringLiteral(" --- ") + tr("SR Qualität") + QStringLiteral(":") + strPreset +
           QStringLiteral(" --- ") + tr("SR Zeit") + QString::asprintf(": %.3f", dSeconds) +
           tr("SR Sekunden Abkürzung") + QStringLiteral(" --- ") + tr("SR Zoom") +
           QString::asprintf(": %d%%", iZoomPercent) + QStringLiteral(" --- ") + tr("SR Bildgröße") +
           QString::asprintf(": %d x %d (%.1f MB - %.2f ", iWidth, iHeight, dMB, dMP) + tr("SR Megapixel") +
           QStringLiteral(")");
}

void HDRMainWindow::ConnectSRPanel()
{
    HDRPostProcessingDockWidget* pDock = m_pPostProcessingDockWidget;
    if (!pDock) return;
    HDRPostProcessingDockWidget::SSRHost& h = pDock->m_SRHost;
    h.sourceSize = [this](int& w, int& hgt) { GetCurrentImage(&w, &hgt); };
    h.seriesSize = [this](int& w, int& hgt) {
        if (!m_pExposureSeries) return false;
        w = m_pExposureSeries->CurrentWidth();
        hgt = m_pExposureSeries->CurrentHeight();
        return true;
    };
    // The panel and the preview share one zoom: each follows the other's slider.
    h.previewSlider = [this]() -> HDRSlider* { return m_pImagePreview ? m_pImagePreview->GetZoomSlider() : nullptr; };
    h.previewRescale = [this] {
        if (m_pImagePreview) m_pImagePreview->sliderValueUpdated();
    };
    h.saveResult = [this] { saveResultImage(QString(), false); };
    h.batchProcessing = [this] { batchProcessing(); };
    h.cropImage = [this] { OnImageCrop(); };
    h.outputDpiToSource = [this] {
        CExposure* pMaster = m_pExposureSeries ? m_pExposureSeries->m_pMaster : nullptr;
        if (!pMaster) return;
        // The file's resolution is read with its metadata, on first need.
        pMaster->EnsureExifLoaded();
        pMaster->SetOutputDpi(pMaster->m_iXResolution);
    };
    h.patchCacheFolder = [this] {
        if (m_pOptionsWindow && !m_pOptionsWindow->GetResultVideosPath().isEmpty())
            return m_pOptionsWindow->GetPresetsPath();
        return LoadLastPath(QStringLiteral("lastDialogPath"));
    };
}

void HDRMainWindow::saveResultImage() { saveResultImage(QString(), false); }
void HDRMainWindow::saveResultImage(const QString& strFileName) { saveResultImage(strFileName, false); }

bool HDRMainWindow::saveResultImage(const QString& strFileNameIn, bool bSendTo)
{
    QString strFileName = strFileNameIn;
    const bool bPresetsShown = postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget;
    if (bPresetsShown) m_pPresetsDockWidget->StopPreviewCreation();
    HDRPostProcessingDockWidget* pDock = m_pPostProcessingDockWidget;
    if (!pDock || !m_pExposureSeries) return false;

    // Memory check.
    float fAvailable = 1024.0f;
    MP_GetPhysicalMemoryMB(nullptr, &fAvailable);
    if (pDock->EstimateSRMemory() > double(fAvailable) &&
        !AskYesNo(this, tr("Speicher Warnung"), tr("Zoom Hoher Speicherbedarf - fortfahren?")))
        return false;

    // The source: what the document shows at its current size.
    int iWidth = 0, iHeight = 0;
    const quint16* pSource = nullptr;
    bool bHdrSource = true;
    auto chooseSource = [&] {
        iWidth = m_pExposureSeries->CurrentWidth();
        iHeight = m_pExposureSeries->CurrentHeight();
        pSource = reinterpret_cast<const quint16*>(m_pExposureSeries->CurrentBuffer());
        bHdrSource = true;
        // The post-processing result when there is one; before the stack has
        // run the series' own picture is what the user sees.
        if (IsPostProcessingStepShown()) {
            if (const auto* pPost = reinterpret_cast<const quint16*>(CPostProcessing::GetImage(false))) {
                pSource = pPost;
                bHdrSource = false;
            }
        }
    };
    chooseSource();

    // Whatever happens below, the engine ends idle, without the abort mark
    // and without the result, and the preset tiles are brought up to date.
    CScopeExit cleanup([this] {
        MP_UI_SetCalculationActive(0);
        MP_UI_SetAbort(0);
        MP_SR_ReleaseBuffers();
        if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
            m_pPresetsDockWidget->RecalculatePreviews(true);
    });

    SRParams args{};
    MP_Result result = MP_SUCCESS;
    double dElapsedMs = 0.0;
    int32_t iResultWidth = 0, iResultHeight = 0;
    uint16_t* pResult = nullptr;
    // fZoom 0: the factor that the panel's destination width gives.
    auto enlarge = [&](float fZoom) {
        args = pDock->GetSRParams(HDRPostProcessingDockWidget::ESRRun::Picture, pSource, iWidth, iHeight);
        if (fZoom > 0.0f) args.zoom = fZoom;
        HDRProgressThread progress(1, 0);
        DeclareProgressStep(ePS_SUPERRESOLUTION, true);
        SetProgressTitle(ProgressTitle("Super-Resolution berechnen"));
        MP_UI_SetCalculationActive(1);
        MP_UI_SetAbort(0);
        const double dStart = MP_TimerStart();
        result = pSource ? MP_SR_Zoom(args) : MP_ZEROPOINTER;
        dElapsedMs = MP_TimerElapsedMs(dStart);
        pResult = MP_SR_GetResultImage(&iResultWidth, &iResultHeight);
        MP_UI_SetCalculationActive(0);
        if (result != MP_ABORTED && (result != MP_SUCCESS || !pResult)) ReportZoomFailure(result);
        return result == MP_SUCCESS && pResult;
    };
    if (!enlarge(0.0f)) return false;
    const int iZoomPercent = int(std::trunc(double(args.zoom) * 100.0 + 0.5));

    if (!MP_UI_GetAbort() && strFileName.isEmpty() && m_pSRCompareWindow) {
        SCompareData data;
        data.m_strTitle = SRCompareTitle(pDock->GetSRPresetName(), dElapsedMs / 1000.0, iZoomPercent, iResultWidth,
                                         iResultHeight);
        data.m_pOriginal = pSource;
        data.m_iOriginalWidth = iWidth;
        data.m_iOriginalHeight = iHeight;
        data.m_pProcessed = pResult;
        data.m_iProcessedWidth = iResultWidth;
        data.m_iProcessedHeight = iResultHeight;
        if (m_pImagePreview) {
            float fX = -1.0f, fY = -1.0f;
            m_pImagePreview->GetViewCenterRel(&fX, &fY);
            if (fX >= 0.0f && fY >= 0.0f) {
                data.m_fViewCenterX = fX;
                data.m_fViewCenterY = fY;
            }
        }
        if (m_pSRCompareWindow->Show(data) == GUI::CDialog::eREJECTED) MP_UI_SetAbort(1);
    }

    const unsigned uiFormat =
        platform::CSettingsFile(LastFormatFile()).value(QStringLiteral("lastSavedFormat"), 1u).toUInt();
    QString strSelectedFilter = SavedFormatFilter(int(uiFormat));

    bool bAskedPreview = false;
    bool bToggledPreview = false;
    CScopeExit toggleBack([this, &bToggledPreview] {
        if (bToggledPreview && m_pImagePreview && m_pImagePreview->m_pPreviewModeButton)
            m_pImagePreview->m_pPreviewModeButton->toggle();
    });

    const QString strResultFolder = m_pOptionsWindow ? m_pOptionsWindow->GetResultVideosPath() : QString();
    const bool bAskName = strFileName.isEmpty();
    QString strStartFile;
    // A write that fails keeps the result: the dialog comes again, at the
    // failed name, until a write succeeds or the user cancels.
    for (;;) {
        if (!MP_UI_GetAbort() && bAskName) {
            if (strStartFile.isEmpty()) {
                QString strFolder =
                    strResultFolder.isEmpty() ? LoadLastPath(QStringLiteral("lastDialogPath")) : strResultFolder;
                // Before any save the dialog starts beside the source.
                if (strFolder.isEmpty()) strFolder = SourceFolder();
                QString strProposed = m_pExposureSeries->GetProposedResultName(30, true);
                if (!m_strVideoFilePath.isEmpty())
                    strProposed = tr("Videoframe") + QStringLiteral("_%1").arg(MP_UI_GetFrameNr());
                if (strProposed.isEmpty()) strProposed = tr("MyImage");
                strStartFile = strFolder + QStringLiteral("/") + strProposed;
            }
            strFileName = GUI::GetSaveFileName(this, tr("Ergebnisbild speichern"), strStartFile, m_strSaveFileFilter,
                                               &strSelectedFilter, 0);
            // Linux dialogs append no ending; the chosen filter supplies it.
            strFileName = AddFilterEnding(strFileName, strSelectedFilter);
            if (!strFileName.isEmpty() && strResultFolder.isEmpty() && !bSendTo)
                SaveLastPath(strFileName, QStringLiteral("lastDialogPath"), true);
        }
        if (strFileName.isEmpty() || MP_UI_GetAbort()) return false;

        if (!bSendTo) {
            const int iIndex = SavedFormatIndexForName(strFileName);
            if (iIndex >= 0) {
                QDir().mkpath(Helper::GetUserFolder());
                platform::CSettingsFile(LastFormatFile())
                    .setValue(QStringLiteral("lastSavedFormat"), unsigned(iIndex));
            }
        }

        if (!bAskedPreview) {
            bAskedPreview = true;
            if (CRuntimeState::instance()->m_bPreviewMode.load() && MP_UI_GetPreviewScalingFactor() < 1.0f &&
                m_pImagePreview && m_pImagePreview->m_pPreviewModeButton &&
                AskYesNo(this, tr("Warnung"),
                         bSendTo ? tr("Preview-Modus! Neu berechnen für SendTo?")
                                 : tr("Preview-Modus! Neu berechnen?"))) {
                m_pImagePreview->m_pPreviewModeButton->toggle();
                bToggledPreview = true;
                // The result so far was enlarged from the preview-size
                // picture: the file gets the full size enlarged by the same
                // factor.
                const float fZoom = args.zoom;
                chooseSource();
                if (!enlarge(fZoom)) return false;
            }
        }

        if (bPresetsShown) m_pPresetsDockWidget->StopPreviewCreation();
        if (m_pHDRStatistic) m_pHDRStatistic->Update(QStringLiteral("m_iImagesSaved"), 1);

        if (MP_UI_GetAbort()) return false;
        bool bSaved = false;
        {
            HDRProgressThread progress(1, 0);
            DeclareProgressStep(ePS_SAVE_IMAGE, true);
            SetProgressTitle(ProgressTitle("Bild speichern"));
            SendProgressText(ePS_SAVE_IMAGE, tr("Speichern wird vorbereitet."), 0);
            bSaved = SaveImageBuffer(strFileName, pResult, 100, bHdrSource, nullptr, iResultWidth, iResultHeight,
                                     nullptr);
        }
        if (bSaved || !bAskName) return bSaved;
        strStartFile = strFileName;
    }
}

void HDRMainWindow::SaveBatchResult(const QString& strFileName, quint16* pImage, int iQuality, bool bHdrSource,
                                    int iWidth, int iHeight, SCropData* pCropData)
{
    HDRPostProcessingDockWidget* pDock = m_pPostProcessingDockWidget;
    if (!pImage || iWidth <= 0 || iHeight <= 0 || !pDock) {
        std::cout << "SaveBatchResult: no image, nothing written: " << strFileName.toStdString() << std::endl;
        SendProgressText(ePS_SUPERRESOLUTION, tr("Super-Resolution fehlgeschlagen") + QStringLiteral(": ") + strFileName,
                         2);
        return;
    }
    // The panel is read on the GUI thread; this thread reads no widget.
    SRParams args{};
    auto snapshot = [&] {
        args = pDock->GetSRParams(HDRPostProcessingDockWidget::ESRRun::BatchItem, pImage, iWidth, iHeight);
    };
    if (QThread::currentThread() == pDock->thread())
        snapshot();
    else
        QMetaObject::invokeMethod(pDock, snapshot, Qt::BlockingQueuedConnection);

    CScopeExit release([] { MP_SR_ReleaseBuffers(); });
    const MP_Result result = MP_SR_Zoom(args);
    int32_t iResultWidth = 0, iResultHeight = 0;
    uint16_t* pResult = MP_SR_GetResultImage(&iResultWidth, &iResultHeight);
    if (result != MP_SUCCESS || !pResult) {
        if (result != MP_ABORTED) ReportZoomFailure(result);
        return;
    }
    SaveImageBuffer(strFileName, pResult, iQuality, bHdrSource, nullptr, iResultWidth, iResultHeight, pCropData);
}
