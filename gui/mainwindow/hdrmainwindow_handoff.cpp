// Handing the result to other programs: the external editors of the options
// window, the other programs of the product family and the host application
// of the filter plug-in mode; and the exposure series written as files for
// the external editor.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/mp_log.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/foundation/runtimestate.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/views/hdrimagepreview.h"
#include "platform/pl_privatefolder.h"

namespace {

constexpr unsigned kSeriesStep = 18;

QString ProgressTitle(const char* pText) { return QCoreApplication::translate("ProgressWindowTitle", pText); }
QString SeriesText(const char* pText) { return QCoreApplication::translate("CExposureSeries", pText); }

QString ButtonSheet()
{
    return MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                                         : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}");
}

// Image files the send-to folder is emptied of before a send.
bool IsOldExportImage(const QString& strName)
{
    const QString lower = strName.toLower();
    const int dot = int(lower.lastIndexOf(QLatin1Char('.')));
    return dot >= 0 && (lower.mid(dot).startsWith(QLatin1String(".ti")) || lower.mid(dot).startsWith(QLatin1String(".jp")));
}

// Preview-size mode left for a full-size run and entered again at the end.
class CFullSizeScope
{
public:
    CFullSizeScope(HDRImagePreview* pPreview, bool bLeave) : m_pPreview(pPreview)
    {
        if (m_pPreview) m_pPreview->StoreViewState();
        if (bLeave && m_pPreview && m_pPreview->m_pPreviewModeButton) {
            m_pPreview->m_pPreviewModeButton->toggle();
            m_bToggled = true;
        }
    }
    ~CFullSizeScope()
    {
        if (m_bToggled && m_pPreview && m_pPreview->m_pPreviewModeButton) m_pPreview->m_pPreviewModeButton->toggle();
        if (m_pPreview) m_pPreview->RestoreViewState();
    }
    CFullSizeScope(const CFullSizeScope&) = delete;
    CFullSizeScope& operator=(const CFullSizeScope&) = delete;

private:
    HDRImagePreview* m_pPreview;
    bool m_bToggled = false;
};

bool PreviewSizeMode() { return CRuntimeState::instance()->m_bPreviewMode.load(); }

struct SRange
{
    const char* pLabel;
    float fGammaFirst, fGammaLast, fValueFirst, fValueLast;
};
constexpr SRange kRanges[] = {{"(-1 .. 0 EV .. +1)", 2.0f, 0.5f, 0.4f, 0.6f},
                              {"(-2 .. 0 EV .. +2)", 3.0f, 0.35f, 0.4f, 0.6f},
                              {"(-4 .. 0 EV .. +4)", 4.0f, 0.25f, 0.3f, 0.7f},
                              {"(-6 .. 0 EV .. +6)", 6.0f, 0.12f, 0.2f, 0.8f}};

}  // namespace

// ---- routes to the receiving program ----------------------------------------

void HDRMainWindow::StartExternalProgram(QString program, QStringList arguments)
{
    if (program.isEmpty()) return;
    // Program and arguments go to the system as they are, never through a shell.
    if (!QProcess::startDetached(program, arguments))
        std::cout << "StartExternalProgram: could not start " << program.toStdString() << std::endl;
}

QString HDRMainWindow::SendToExportFolder()
{
    return QDir::tempPath() + QStringLiteral("/BRIVEXKelvaraExport") + QString::number(platform::CurrentUserId()) +
           QStringLiteral("/");
}

QString HDRMainWindow::PluginExportTarget(const QString& strExportPath, const QString& strExportImage)
{
    if (strExportPath.isEmpty() || !QFileInfo(strExportPath).isDir()) return {};
    const QString name = strExportImage;
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QLatin1String("..")) || name.startsWith(QLatin1Char('.')))
        return {};
    if (SavedFormatIndexForName(name) < 0) return {};
    QString folder = strExportPath;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + name;
}

void HDRMainWindow::ShowHandOffBox(QMessageBox::Icon eIcon, const QString& strTitle, const QString& strText)
{
    HDRMessageBox box(this, eIcon, strTitle, strText, QString(), tr("Ok"));
    box.setStyleSheet(ButtonSheet());
    GUI::ExecDialog(&box);
}

QString HDRMainWindow::ExternalProgramOrPicker()
{
    if (!m_pOptionsWindow) return {};
    QString program = m_pOptionsWindow->GetExternalProgramPath();
    if (program.isEmpty()) {
        m_pOptionsWindow->selectExternalClicked();
        m_pOptionsWindow->applyClicked();
        program = m_pOptionsWindow->GetExternalProgramPath();
    }
    return program;
}

QString HDRMainWindow::ExportExtension() const
{
    const int iFormat = m_pOptionsWindow ? m_pOptionsWindow->GetExportFormat() : 0;
    if (iFormat == 0) return QStringLiteral(".tif");
    if (iFormat == 1) return QStringLiteral(".jpg");
    return QStringLiteral(".tiff");
}

void HDRMainWindow::sendResultImageTo()
{
    if (m_bExampleProject) {
        ShowHandOffBox(QMessageBox::Information, tr("Export nicht möglich"),
                       tr("Beispielprojekte können nicht exportiert werden."));
        return;
    }
    if (!m_pOptionsWindow) return;
    QString program;
    if (IsFilterPluginMode()) {
        program = m_pOptionsWindow->GetExternalProgramPath();
    } else {
        program = ExternalProgramOrPicker();
        if (program.isEmpty()) return;
    }
    const bool bOriginalPath = m_pOptionsWindow->IsExportOriginalPath();
    saveResultImageAndSendTo(program, bOriginalPath, ExportExtension());
}

void HDRMainWindow::sendResultImageToAction()
{
    if (IsFilterPluginMode()) {
        ShowPluginModeMessage(5);
        return;
    }
    sendResultImageTo();
}

void HDRMainWindow::SendToSlot(int iSlot, bool bRefuseInPluginMode)
{
    if (bRefuseInPluginMode && IsFilterPluginMode()) {
        ShowPluginModeMessage(5);
        return;
    }
    if (m_pOptionsWindow) m_pOptionsWindow->SetExternalEditorIndex(iSlot);
    sendResultImageTo();
}

#define BRIVEX_SEND_TO_SLOT(n)                                                        \
    void HDRMainWindow::sendResultImageToNo##n() { SendToSlot(n - 1, false); }        \
    void HDRMainWindow::sendResultImageToNo##n##Action() { SendToSlot(n - 1, true); }
BRIVEX_SEND_TO_SLOT(1)
BRIVEX_SEND_TO_SLOT(2)
BRIVEX_SEND_TO_SLOT(3)
BRIVEX_SEND_TO_SLOT(4)
BRIVEX_SEND_TO_SLOT(5)
BRIVEX_SEND_TO_SLOT(6)
BRIVEX_SEND_TO_SLOT(7)
BRIVEX_SEND_TO_SLOT(8)
BRIVEX_SEND_TO_SLOT(9)
BRIVEX_SEND_TO_SLOT(10)
BRIVEX_SEND_TO_SLOT(11)
BRIVEX_SEND_TO_SLOT(12)
#undef BRIVEX_SEND_TO_SLOT

void HDRMainWindow::sendResultImageToKelvara()
{
    if (IsFilterPluginMode()) {
        ShowPluginModeMessage(5);
        return;
    }
    if (m_bExampleProject) {
        ShowHandOffBox(QMessageBox::Information, tr("Export nicht möglich"),
                       tr("Beispielprojekte können nicht exportiert werden."));
        return;
    }
    if (!m_pSelectedKelvaraBox) return;
    const int iIndex = m_pSelectedKelvaraBox->currentIndex();
    if (iIndex < 0 || iIndex >= m_FamilyApplicationPaths.size()) {
        std::cout << "sendResultImageToKelvara: no program at index " << iIndex << std::endl;
        return;
    }
    const QString program = m_FamilyApplicationPaths[iIndex];
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) {
        std::cout << "sendResultImageToKelvara: not an executable file: " << program.toStdString() << std::endl;
        return;
    }
    const bool bOriginalPath = m_pOptionsWindow && m_pOptionsWindow->IsExportOriginalPath();
    saveResultImageAndSendTo(program, bOriginalPath, ExportExtension());
}

void HDRMainWindow::saveResultImageAndSendTo(QString strProgram, bool bUseOriginalPath, QString strExtension)
{
    if (!m_pExposureSeries) return;
    const bool bPlugin = IsFilterPluginMode();
    QString strName = m_pExposureSeries->GetProposedResultName(30, false);
    if (strName.isEmpty()) strName = tr("MyImage");
    QString strFolder;

    if (bPlugin) {
        // The host's values came from outside: only a plain name in an
        // existing folder is written, nothing else.
        const QString target = PluginExportTarget(m_strExportPath, m_strExportImage);
        if (target.isEmpty()) {
            std::cout << "Refused plug-in export: " << m_strExportPath.toStdString() << " / "
                      << m_strExportImage.toStdString() << std::endl;
            ShowHandOffBox(QMessageBox::Warning, tr("Export nicht möglich"),
                           tr("Zielordner oder Dateiname des Filter-Plugins sind ungültig."));
            return;
        }
        const QFileInfo info(target);
        strFolder = info.path() + QStringLiteral("/");
        const QString file = info.fileName();
        const int dot = int(file.lastIndexOf(QLatin1Char('.')));
        strName = file.left(dot);
        strExtension = file.mid(dot);
    } else if (!bUseOriginalPath) {
        strFolder = SendToExportFolder();
        const QString folderNoSlash = strFolder.left(strFolder.size() - 1);
        if (!platform::EnsurePrivateFolder(QFile::encodeName(folderNoSlash).toStdString())) {
            std::cout << "Refused export folder: " << folderNoSlash.toStdString() << std::endl;
            ShowHandOffBox(QMessageBox::Warning, tr("Export nicht möglich"),
                           tr("Der Exportordner ist nicht privat und wird nicht verwendet:") + QStringLiteral(" ") +
                               folderNoSlash);
            return;
        }
        const QDir dir(folderNoSlash);
        for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            const QString path = strFolder + f;
            if (!IsOldExportImage(f) || !platform::IsPlainRegularFile(QFile::encodeName(path).toStdString())) continue;
            std::cout << "Remove File: " << path.toStdString() << std::endl;
            QFile::remove(path);
        }
    } else {
        QString source = m_strSourcePath;
        if (source.isEmpty() && m_pExposureSeries->m_pMaster) source = m_pExposureSeries->m_pMaster->GetFilePath();
        if (source.isEmpty() && !m_pExposureSeries->m_vecExposures.isEmpty() && m_pExposureSeries->m_vecExposures[0])
            source = m_pExposureSeries->m_vecExposures[0]->GetFilePath();
        source.replace(QLatin1Char('\\'), QLatin1Char('/'));
        strFolder = source.left(source.lastIndexOf(QLatin1Char('/')) + 1);
        std::cout << "MasterPath: " << strFolder.toStdString() << std::endl;
        const QString prefix = m_pOptionsWindow ? m_pOptionsWindow->GetExportPrefix() : QString();
        const QString suffix = m_pOptionsWindow ? m_pOptionsWindow->GetExportSuffix() : QString();
        if (!prefix.isEmpty()) strName = prefix + QStringLiteral("_") + strName;
        if (!suffix.isEmpty()) strName = strName + QStringLiteral("_") + suffix;
        std::cout << "MasterName: " << strName.toStdString() << std::endl;
    }

    QString diskExtension = strExtension;
    diskExtension.replace(QLatin1String(".tif32"), QLatin1String(".tif"));
    QString target = strFolder + strName + strExtension;
    if (!bPlugin && QFileInfo::exists(strFolder + strName + diskExtension)) {
        const QDateTime now = QDateTime::currentDateTime();
        target = strFolder + strName + now.toString(QStringLiteral("_yyyyMMdd_HHmmss")) + strExtension;
    }
    QString written = target;
    written.replace(QLatin1String(".tif32"), QLatin1String(".tif"));

    const bool bWritten = saveResultImage(target, true) && QFileInfo(written).isFile();

    const QStringList arguments{QDir::toNativeSeparators(written)};
    if (m_pHDRStatistic) m_pHDRStatistic->Update(QStringLiteral("m_iImagesExported"), 1);

    if (bPlugin) {
        if (!bWritten) {
            // The host takes whatever file it finds at its name as the result:
            // an older one left there must not stand in for the failed save.
            if (platform::IsPlainRegularFile(QFile::encodeName(written).toStdString())) QFile::remove(written);
            std::cout << "Plug-in export not written: " << written.toStdString() << std::endl;
            ShowHandOffBox(QMessageBox::Warning, tr("Export fehlgeschlagen"),
                           tr("Das Ergebnisbild wurde nicht geschrieben:") + QStringLiteral(" ") + written);
            return;
        }
        MP_UI_SetAskDiscardWork(0);
        exit();
        return;
    }
    if (bWritten) StartExternalProgram(QDir::toNativeSeparators(strProgram), arguments);
}

void HDRMainWindow::ExportToHostApplication()
{
    int iSlot = -1;
    if (m_strImportApplication == QLatin1String("Photoshop"))
        iSlot = 1;
    else if (m_strImportApplication == QLatin1String("Lightroom"))
        iSlot = 2;
    else if (m_strImportApplication == QLatin1String("Photoshop Elements"))
        iSlot = 3;
    if (iSlot < 0) return;
    const bool bPreview = PreviewSizeMode();
    if (m_pImagePreview) m_pImagePreview->StoreViewState();
    if (bPreview && m_pImagePreview && m_pImagePreview->m_pPreviewModeButton)
        m_pImagePreview->m_pPreviewModeButton->toggle();
    if (m_pOptionsWindow) m_pOptionsWindow->SetExternalEditorIndex(iSlot);
    sendResultImageTo();
    if (PreviewSizeMode() != bPreview && m_pImagePreview && m_pImagePreview->m_pPreviewModeButton)
        m_pImagePreview->m_pPreviewModeButton->toggle();
    if (m_pImagePreview) m_pImagePreview->RestoreViewState();
}

// ---- exposure series as files -----------------------------------------------

QString HDRMainWindow::SeriesFileName(const QString& strTarget, int iNumber)
{
    const QFileInfo info(strTarget);
    const QString file = info.fileName();
    const int dot = int(file.lastIndexOf(QLatin1Char('.')));
    const QString folder = strTarget.left(strTarget.size() - file.size());
    const QString number = QStringLiteral("%1").arg(iNumber, 2, 10, QLatin1Char('0'));
    if (dot < 0) return folder + file + QStringLiteral("_") + number;
    return QStringLiteral("%1_%2.%3").arg(folder + file.left(dot), number, file.mid(dot + 1));
}

QString HDRMainWindow::AskSeriesTarget(const QString& strFilters)
{
    const QString strResultFolder = m_pOptionsWindow ? m_pOptionsWindow->GetResultVideosPath() : QString();
    QString strFolder = strResultFolder.isEmpty() ? LoadLastPath(QStringLiteral("lastDialogPath")) : strResultFolder;
    // Before any save the dialog starts beside the source.
    if (strFolder.isEmpty()) strFolder = SourceFolder();
    QString strProposed = m_pExposureSeries ? m_pExposureSeries->GetProposedResultName(30, false) : QString();
    if (strProposed.isEmpty()) strProposed = tr("MyImage");
    QString strSelected = QStringLiteral("TIFF 16-Bit (*.tiff)");
    QString strPath = GUI::GetSaveFileName(this, tr("Belichtungsreihe exportieren"),
                                           strFolder + QStringLiteral("/") + strProposed, strFilters, &strSelected, 0);
    strPath = AddFilterEnding(strPath, strSelected);
    if (!strPath.isEmpty() && strResultFolder.isEmpty())
        SaveLastPath(strPath, QStringLiteral("lastDialogPath"), true);
    return strPath;
}

int HDRMainWindow::AskSeriesChoice(const QString& strInfo, const QStringList& choices, int iMinWidth, int iShiftLeft)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setText(SeriesText("Belichtungsreihe erzeugen"));
    box.setInformativeText(strInfo);
    QList<QPushButton*> buttons;
    for (const QString& c : choices) buttons << box.addButton(c, QMessageBox::ActionRole);
    QPushButton* pCancel = box.addButton(SeriesText("Abbrechen"), QMessageBox::RejectRole);
    SetRedButtonStyle(pCancel);
    box.setStyleSheet(PrepareStyleSheet(
        QStringLiteral("QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
                       "QPushButton { min-width:%1px; min-height: 30px; background-color: qlineargradient(x1: 0, "
                       "y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px "
                       "solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-1; "
                       "color: #STYLE_TEXTON(BACKGROUND+3, BACKGROUND+2); }")
            .arg(iMinWidth)));
    const QRect g = geometry();
    box.adjustSize();
    box.move(g.x() + (g.width()) / 2 - iShiftLeft, g.y() + (g.height()) / 2 - 50);
    GUI::ExecDialog(&box);
    const int iChoice = int(buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
    return iChoice;
}

void HDRMainWindow::OpenInExternalEditor(const QStringList& files)
{
    const QString program = ExternalProgramOrPicker();
    if (program.isEmpty()) return;
    if (m_pHDRStatistic) m_pHDRStatistic->Update(QStringLiteral("m_iExposureSeriesExported"), 1);
    StartExternalProgram(QDir::toNativeSeparators(program), files);
}

void HDRMainWindow::createExposureSeries() { createExposureSeries(QString()); }
void HDRMainWindow::exportExposureSeries() { exportExposureSeries(QString()); }

void HDRMainWindow::createExposureSeries(QString strPath)
{
    if (!m_pExposureSeries) return;
    static const int kCounts[] = {3, 5, 7, 9, 11};
    const int iCount = AskSeriesChoice(SeriesText("Wie viele Belichtungen soll die Belichtungsreihe beinhalten?"),
                                       {SeriesText("Drei"), SeriesText("Fünf"), SeriesText("Sieben"),
                                        SeriesText("Neun"), SeriesText("Elf")},
                                       120, 360);
    if (iCount < 0) return;
    QStringList rangeLabels;
    for (const SRange& r : kRanges) rangeLabels << SeriesText(r.pLabel);
    const int iRange = AskSeriesChoice(
        SeriesText("Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?"), rangeLabels, 160, 425);
    if (iRange < 0) return;
    const int iMethod = AskSeriesChoice(SeriesText("Welches Verfahren soll verwendet werden?"),
                                        {SeriesText("Belichtung (EV)"), SeriesText("Gamma Korrektur")}, 160, 255);
    if (iMethod < 0) return;
    const bool bGamma = iMethod == 1;
    const int n = kCounts[iCount];
    const SRange& range = kRanges[iRange];

    if (strPath.isEmpty())
        strPath = AskSeriesTarget(QStringLiteral("Jpeg 8-Bit (*.jpg)") + QStringLiteral(";;TIF 8-Bit (*.tif)") +
                                  QStringLiteral(";;TIFF 16-Bit (*.tiff)"));
    if (strPath.isEmpty()) return;

    const float fCompression = m_pHDROperatorDock ? m_pHDROperatorDock->GetCompression() : 0.0f;
    QStringList files;
    bool bFailed = false;
    {
        CFullSizeScope fullSize(m_pImagePreview, PreviewSizeMode() && MP_UI_GetPreviewScalingFactor() < 1.0f);
        HDRProgressThread progress(1, 0);
        DeclareProgressStep(kSeriesStep, true);
        SetProgressTitle(ProgressTitle("Belichtungsreihe erzeugen"));
        SendProgressMessage(kSeriesStep, tr("Belichtungsreihe wird erzeugt."), 0, 0.0f);

        int iWidth = m_pExposureSeries->CurrentWidth(), iHeight = m_pExposureSeries->CurrentHeight();
        const quint16* pSource = m_pExposureSeries->CurrentBuffer();
        if (IsPostProcessingStepShown())
            if (const quint16* pPost = CPostProcessing::GetImage(false)) pSource = pPost;
        const size_t samples = size_t(std::max(iWidth, 0)) * size_t(std::max(iHeight, 0)) * 3u;
        std::unique_ptr<quint16[]> work(samples ? new (std::nothrow) quint16[samples] : nullptr);
        if (!pSource || !work) {
            std::cout << "createExposureSeries: no picture or no memory for " << iWidth << " x " << iHeight << std::endl;
            SendProgressText(kSeriesStep, tr("Nicht genug Arbeitsspeicher vorhanden."), 2);
            bFailed = true;
        }
        std::vector<int> table(bGamma ? 65536 : 0);
        for (int i = 0; i < n && !bFailed; ++i) {
            const float t = float(i) / float(n - 1);
            const QString name = SeriesFileName(strPath, i + 1);
            if (m_pHDROperatorDock) m_pHDROperatorDock->SetCompressionQuietly(t);
            if (bGamma) {
                const float g = (1.0f - std::sqrt(t)) * range.fGammaFirst + std::sqrt(t) * range.fGammaLast;
                MP_Log("Creating Gamma: %f \r\n", double(g));
                for (int k = 0; k < 65536; ++k)
                    table[size_t(k)] = int(std::pow(double(k) / 65535.0, double(g)) * 65535.0);
                for (size_t s = 0; s < samples; ++s) work[s] = quint16(table[pSource[s]]);
            } else {
                const float v = range.fValueFirst + (range.fValueLast - range.fValueFirst) * float(i) / float(n - 1);
                MP_Log("Creating EV: %f -> param: %f \r\n", double((v - 0.5f) * 2.0f * 10.0f), double(v));
                Params params;
                std::memset(&params, 0, sizeof(params));
                params.previewscalingfactor = MP_UI_CalcPreviewScalingFactor(
                    m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, iWidth, iHeight);
                MP_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
                params.kernel_exponent = MP_UI_GetKernelExponent();
                params.loopstep = MP_UI_GetLoopstep();
                params.p[0][0] = v;
                params.p[1][0] = 0.5f;
                params.p[2][0] = 0.0f;
                params.p[2][1] = 100.0f;
                const int32_t r = OpenCLManager::instance()->executeKernel(
                    "MP_calcPixelExposureValue", uint32_t(iWidth), uint32_t(iHeight), const_cast<quint16*>(pSource),
                    work.get(), 6, 6, &params, -1, 0.0f, 0.0f, true, true);
                if (r != 0) {
                    std::cout << "createExposureSeries: MP_calcPixelExposureValue failed: " << r << std::endl;
                    SendProgressText(kSeriesStep, tr("Belichtungsreihe fehlgeschlagen") + QStringLiteral(" (%1)").arg(r),
                                     2);
                    bFailed = true;
                    break;
                }
            }
            SaveImageBuffer(name, work.get(), 100, false, nullptr, iWidth, iHeight, nullptr);
            MP_Log("Exportiere %s", name.toLocal8Bit().constData());
            SendProgressValue(kSeriesStep, float(i + 1) / float(n));
            files << QDir::toNativeSeparators(name);
        }
        SendProgressValue(kSeriesStep, 1.0f);
    }
    if (m_pHDROperatorDock) m_pHDROperatorDock->SetCompressionQuietly(fCompression);
    if (bFailed) return;

    HDRMessageBox box(this, QMessageBox::Question, tr("Automatisch öffnen"),
                      tr("Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?"), tr("Ja"),
                      tr("Nein"));
    box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                                     : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
    GUI::ExecDialog(&box);
    if (box.IsYesClicked()) OpenInExternalEditor(files);
}

void HDRMainWindow::exportExposureSeries(QString strPath)
{
    if (IsFilterPluginMode()) {
        ShowPluginModeMessage(5);
        return;
    }
    if (!m_pExposureSeries) return;
    if (strPath.isEmpty())
        strPath = AskSeriesTarget(QStringLiteral("TIF 8-Bit (*.tif)") + QStringLiteral(";;TIFF 16-Bit (*.tiff)"));
    if (strPath.isEmpty()) return;

    QStringList files;
    {
        CFullSizeScope fullSize(m_pImagePreview, PreviewSizeMode() && MP_UI_GetPreviewScalingFactor() < 1.0f);
        HDRProgressThread progress(1, 0);
        DeclareProgressStep(ePS_SAVE_IMAGE, false);
        SendProgressText(ePS_SAVE_IMAGE, tr("Belichtungsreihe wird exportiert."), 0);
        SetProgressTitle(ProgressTitle("Belichtungsreihe exportieren"));
        SendProgressValue(ePS_SAVE_IMAGE, 0.0f);
        const QVector<CExposure*>& all = m_pExposureSeries->m_vecExposures;
        const bool bFull = MP_UI_GetPreviewScalingFactor() < 1.0f;
        for (int i = 0; i < all.size(); ++i) {
            const CExposure* e = all[i];
            if (!e) continue;
            const QString name = SeriesFileName(strPath, i + 1);
            const uint16_t* pImage = bFull ? e->m_pBuffer : e->m_pPreviewBuffer;
            const uint16_t* pWeight = bFull ? e->m_pWeightMap : e->m_pWeightMapPreview;
            const int16_t* pMW = bFull ? e->m_pMWMap : e->m_pMWMapPreview;
            const int w = bFull ? m_pExposureSeries->m_iWidth : m_pExposureSeries->m_iPreviewWidth;
            const int h = bFull ? m_pExposureSeries->m_iHeight : m_pExposureSeries->m_iPreviewHeight;
            if (pImage && w > 0 && h > 0)
                SaveTiff(name, pImage, pWeight, pMW, uint(w), uint(h), i != 0);
            else
                SendProgressText(ePS_SAVE_IMAGE, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2);
            MP_Log("Exportiere %s", name.toLocal8Bit().constData());
            SendProgressValue(ePS_SAVE_IMAGE, float(i + 1) / float(all.size()));
            files << QDir::toNativeSeparators(name);
        }
        SendProgressValue(ePS_SAVE_IMAGE, 1.0f);
    }
    OpenInExternalEditor(files);
}
