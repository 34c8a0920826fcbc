// Files handed in from outside: the command line of the first start, messages
// of a second start, the host editor's exchange file and dropped files.
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QMimeData>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QXmlStreamReader>

#include <iostream>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/raw/hdrrawdevelopmentwindow.h"

namespace {

const char* const kDashes63 = "---------------------------------------------------------------";

const char* const kVideoSuffixes[] = {".mpg", ".mpe", ".mpeg", ".mp4", ".mp2", ".wmv", ".asf", ".webm",
                                      ".vp8", ".vp9", ".avi", ".flv", ".mov", ".mkv", ".divx", ".mxf"};

void Count(HDRStatistic* pStatistic, const char* szKey, int iValue)
{
    if (pStatistic) pStatistic->Update(QString::fromLatin1(szKey), iValue);
}

// The seven option groups of the RAW development window, saved around a
// message that unchecks them.
void SaveGroupStates(HDRRAWDevelopmentWindow* w)
{
    if (w) w->SaveGroupStates();
}
void RestoreGroupStates(HDRRAWDevelopmentWindow* w)
{
    if (w) w->RestoreGroupStates();
}
void UncheckAllGroups(HDRRAWDevelopmentWindow* w)
{
    if (w) w->UncheckAllGroups();
}

QString ButtonSheet(bool bLarge)
{
    return bLarge ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                  : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
}

// A name from outside that may only stand for a file inside a given folder.
bool IsPlainFileName(const QString& strName)
{
    return !strName.isEmpty() && !strName.contains(QLatin1Char('/')) && !strName.contains(QLatin1Char('\\')) &&
           strName != QLatin1String(".") && !strName.contains(QLatin1String(".."));
}

}  // namespace

const QStringList& HDRMainWindow::MessageImageSuffixes()
{
    static const QStringList suffixes = {
        ".ppm", ".pfm", ".jpg", ".jpe", ".jpeg", ".jif", ".tiff", ".tif", ".tif32", ".bmp", ".png", ".psd",
        ".pcx", ".tga", ".exr", ".hdr", ".cr2",  ".crw", ".raf",  ".fff", ".3fr",   ".dng", ".kdc", ".dcr",
        ".mrw", ".nef", ".nrw", ".nrf", ".orf",  ".rw2", ".raw",  ".rwl", ".pef",   ".srw", ".sr2", ".srf",
        ".arw", ".pcd", ".koa", ".iff", ".lbm",  ".pict", ".pct", ".pic", ".sgi"};
    return suffixes;
}

bool HDRMainWindow::HasVideoSuffix(const QString& strPath)
{
    for (const char* s : kVideoSuffixes)
        if (strPath.endsWith(QLatin1String(s), Qt::CaseInsensitive)) return true;
    return false;
}

HDRMainWindow::SExchangeFile HDRMainWindow::ReadExchangeFile(const QString& strPath)
{
    SExchangeFile lif;
    QString text;
    QFile file(strPath);
    if (file.open(QIODevice::ReadOnly)) text = QString::fromLocal8Bit(file.readAll());
    int iImageCount = 1;
    QXmlStreamReader xml(text);
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Invalid) {
            std::cout << "Invalid token found" << std::endl;
            continue;
        }
        if (token != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString();
        auto value = [&xml]() {
            const QString raw = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            return QTextDocumentFragment::fromHtml(raw).toPlainText().simplified();
        };
        if (name == QLatin1String("SourceApplication")) {
            lif.m_strSourceApplication = value();
        } else if (name == QLatin1String("ImageCount")) {
            lif.m_strImageCount = value();
            bool bOk = false;
            iImageCount = lif.m_strImageCount.toInt(&bOk, 10);
            if (!bOk) iImageCount = 0;
        } else if (name == QLatin1String("ImportPath")) {
            lif.m_strImportPath = value();
        } else if (name == QLatin1String("ExportPath")) {
            lif.m_strExportPath = value();
        } else if (name == QLatin1String("PluginType")) {
            lif.m_strPluginType = value();
        } else if (name == QLatin1String("ExportImage")) {
            lif.m_strExportImage = value();
        } else if (name == QLatin1String("SourcePath")) {
            const QString v = value();
            lif.m_strSourcePath = v == QLatin1String("NA") ? QString() : v + QLatin1Char('/');
        } else if (name.size() == 9 && name.startsWith(QLatin1String("Image"))) {
            bool bOk = false;
            const int n = name.mid(5).toInt(&bOk, 10);
            if (!bOk || n < 0 || n >= iImageCount) continue;
            const QString file = value();
            if (!IsPlainFileName(file)) {
                std::cout << "Refused image name: " << file.toStdString() << std::endl;
                continue;
            }
            lif.m_Images << lif.m_strImportPath + QLatin1Char('/') + file;
        }
    }
    // What goes back to the host is confined: a plain image file name and an
    // existing folder.
    if (!lif.m_strExportImage.isEmpty()) {
        bool bImage = false;
        for (const QString& s : MessageImageSuffixes())
            if (lif.m_strExportImage.endsWith(s, Qt::CaseInsensitive)) bImage = true;
        if (!bImage || !IsPlainFileName(lif.m_strExportImage)) {
            std::cout << "Refused ExportImage: " << lif.m_strExportImage.toStdString() << std::endl;
            lif.m_strExportImage.clear();
        }
    }
    if (!lif.m_strExportPath.isEmpty() && !QFileInfo(lif.m_strExportPath).isDir()) {
        std::cout << "Refused ExportPath: " << lif.m_strExportPath.toStdString() << std::endl;
        lif.m_strExportPath.clear();
    }
    return lif;
}

void HDRMainWindow::SetImportApplication(QString strApplication, QString strPluginType)
{
    m_strImportApplication = strApplication;
    m_strPluginHostName = strApplication == QLatin1String("none") ? QString() : strApplication;
    if (m_pHDROperatorDock) m_pHDROperatorDock->SetPluginHostApplication(strApplication, strPluginType);
    if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->SetPluginExportMode(strApplication, strPluginType);
    std::cout << "Set ImportApplication: " << strApplication.toStdString() << std::endl;
}

void HDRMainWindow::receiveMessage(QString strMessage)
{
    std::cout << "Message received: " << strMessage.toStdString() << std::endl;
    InterpretReceivedMessage(strMessage, false);
}

void HDRMainWindow::InterpretReceivedMessage(QString& strMessage, bool bStartup)
{
    QElapsedTimer timer;
    timer.start();

    if (g_pCurrentProgressThread) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Ladevorgang abgelehnt"),
                          tr("Während einer Berechnung können keine neue Bilddaten geladen werden."), QString(),
                          tr("Ok"));
        box.setStyleSheet(ButtonSheet(MP_UI_GetScreenWidth() >= 3840));
        box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
        GUI::ExecDialog(&box);
        return;
    }
    if (IsFilterPluginMode()) {
        ShowPluginModeMessage(1);
        return;
    }

    const int32_t iRawActive = MP_UI_GetRAWDevelopmentActive();
    const int32_t iAskDiscard = MP_UI_GetAskDiscardWork();
    MP_UI_SetAskDiscardWork(0);

    if (!strMessage.isEmpty()) {
        const bool bAutoRaw = m_pOptionsWindow && m_pOptionsWindow->IsAutoRawDevOnImport();
        bool bGroupsTouched = false;
        if (!bAutoRaw) SaveGroupStates(m_pRAWDevelopmentWindow);

        const QString rawSwitch = QStringLiteral("-rawdevelopment ");
        if (strMessage.contains(rawSwitch)) {
            MP_UI_SetRAWDevelopmentActive(1);
            strMessage.remove(rawSwitch);
        } else if (bAutoRaw) {
            MP_UI_SetRAWDevelopmentActive(1);
            bGroupsTouched = true;
        } else {
            MP_UI_SetRAWDevelopmentActive(0);
            UncheckAllGroups(m_pRAWDevelopmentWindow);
            bGroupsTouched = true;
        }
        std::cout << strMessage.toStdString() << std::endl;

        auto bringUp = [this]() {
            activateWindow();
            raise();
            m_bWelcomeShown = true;
        };

        // Whether one of the kinds below took the text, even to refuse it.
        bool bHandled = false;
        if (strMessage.endsWith(QLatin1String(".brivexProject")) ||
            strMessage.endsWith(QLatin1String("UNUSED_STRING"))) {
            bHandled = true;
            MP_UI_SetAskDiscardWork(1);
            strMessage.replace(QLatin1Char('\\'), QLatin1Char('/'));
            std::cout << "OpenProject: " << strMessage.toStdString() << std::endl;
            bringUp();
            openProject(strMessage);
            strMessage.clear();
        }

        std::cout << "Command Line Load:" << strMessage.toStdString() << std::endl;
        QString lower = strMessage.toLower();
        std::cout << "Command Line Lower:" << lower.toStdString() << std::endl;

        if (strMessage.endsWith(QLatin1String(".lif"))) {
            bHandled = true;
            std::cout << kDashes63 << std::endl;
            std::cout << "Open .lif File: " << strMessage.toStdString() << std::endl;
            if (!bAutoRaw) RestoreGroupStates(m_pRAWDevelopmentWindow);
            const SExchangeFile lif = ReadExchangeFile(strMessage);
            std::cout << "SourceApplication: " << lif.m_strSourceApplication.toStdString() << std::endl;
            std::cout << "ImageCount: " << lif.m_strImageCount.toStdString() << std::endl;
            std::cout << "ImportPath: " << lif.m_strImportPath.toStdString() << std::endl;
            std::cout << "ExportPath: " << lif.m_strExportPath.toStdString() << std::endl;
            std::cout << "SourcePath: " << lif.m_strSourcePath.toStdString() << std::endl;
            std::cout << "PluginType: " << lif.m_strPluginType.toStdString() << std::endl;
            std::cout << "ExportFile: " << lif.m_strExportImage.toStdString() << std::endl;
            for (int i = 0; i < lif.m_Images.size(); ++i)
                std::cout << "Path of Image " << i << ": " << lif.m_Images[i].toStdString() << std::endl;
            std::cout << kDashes63 << std::endl;
            activateWindow();
            raise();
            if (lif.m_strPluginType == QLatin1String("FILTER") && !bStartup) {
                ShowPluginModeMessage(4);
            } else {
                m_bWelcomeShown = true;
                Count(m_pHDRStatistic, "m_iLIFImports", 1);
                Count(m_pHDRStatistic, "m_iLIFImagesLoaded", int(lif.m_Images.size()));
                m_strPluginMode = lif.m_strPluginType;
                loadExposureLatitude(lif.m_Images, true);
                // The reset before the load empties the start mode again.
                m_strPluginMode = lif.m_strPluginType;
                strMessage.clear();
                lower.clear();
                m_strSourcePath = lif.m_strSourcePath;
                m_strExportImage = lif.m_strExportImage;
                m_strImportPath = lif.m_strImportPath;
                m_strExportPath = lif.m_strExportPath;
                SetImportApplication(lif.m_strSourceApplication, lif.m_strPluginType);
                UpdateWindowTitle();
            }
        }

        const QStringList& suffixes = MessageImageSuffixes();
        for (int s = 0; s < suffixes.size() && !strMessage.isEmpty(); ++s) {
            const QString& suffix = suffixes[s];
            const int n = int(lower.count(suffix));
            if (n == 1 && lower.endsWith(suffix)) {
                bHandled = true;
                strMessage.replace(QLatin1Char('\\'), QLatin1Char('/'));
                bringUp();
                loadImage(strMessage, true);
                strMessage.clear();
                lower.clear();
                if (s < 2) Count(m_pHDRStatistic, "m_iImagesFromPlugin", 1);
            } else if (n >= 2) {
                bHandled = true;
                strMessage.replace(QLatin1Char('\\'), QLatin1Char('/'));
                if (!bAutoRaw) RestoreGroupStates(m_pRAWDevelopmentWindow);
                QStringList files;
                for (int i = 0; i < n; ++i) {
                    const int p = int(lower.indexOf(suffix));
                    if (p < 0) break;
                    const int len = p + int(suffix.size());
                    files << strMessage.left(len);
                    strMessage.remove(0, len + 1);
                    lower.remove(0, len + 1);
                }
                bringUp();
                loadExposureLatitude(files, true);
                strMessage.clear();
                lower.clear();
            }
        }
        if (!bAutoRaw && bGroupsTouched) RestoreGroupStates(m_pRAWDevelopmentWindow);
        // A name whose ending is in none of the lists would otherwise pass
        // without a word.
        if (!bHandled && !strMessage.trimmed().isEmpty()) {
            std::cout << "Not opened: " << strMessage.toStdString() << std::endl;
            activateWindow();
            raise();
            const QString text = tr("Die Datei %1 wird nicht geöffnet: Dateien dieses Formats öffnet das Programm "
                                    "beim Start nicht.")
                                     .arg(strMessage.trimmed());
            HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), text, QString(), tr("Ok"));
            box.setStyleSheet(ButtonSheet(MP_UI_GetScreenWidth() >= 3840));
            GUI::ExecDialog(&box);
        }
    }

    MP_UI_SetAskDiscardWork(iAskDiscard);
    MP_UI_SetRAWDevelopmentActive(iRawActive);
    std::cout << "InterpretReceivedMessage: " << timer.elapsed() << " ms" << std::endl;
}

void HDRMainWindow::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData() && e->mimeData()->hasUrls()) e->acceptProposedAction();
}

void HDRMainWindow::dropEvent(QDropEvent* e)
{
    if (IsFilterPluginMode()) {
        ShowPluginModeMessage(1);
        e->ignore();
        return;
    }
    if (!e->mimeData() || !e->mimeData()->hasUrls()) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    activateWindow();
    raise();
    const QList<QUrl> urls = e->mimeData()->urls();
    auto warn = [this](const QString& strText) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), strText, QString(), tr("Ok"));
        box.setStyleSheet(ButtonSheet(MP_UI_GetScreenWidth() >= 3840));
        GUI::ExecDialog(&box);
    };
    if (urls.size() >= 2) {
        warn(tr("Bitte nur eine Video-Datei einladen."));
        return;
    }
    if (urls.isEmpty()) return;
    QString path = urls.first().toLocalFile();
    std::cout << "Drop: " << path.toStdString() << std::endl;
    if (path.endsWith(QLatin1String(".brivexProject")) || path.endsWith(QLatin1String("UNUSED_STRING"))) {
        Count(m_pHDRStatistic, "m_iDragDropLoadProject", 1);
        openProject(path);
    } else if (path.endsWith(QLatin1String(".lif"))) {
        InterpretReceivedMessage(path, false);
    } else if (HasVideoSuffix(path)) {
        Count(m_pHDRStatistic, "m_iDragDropLoadVideo", 1);
        loadVideo(path, true);
    } else if (QFileInfo(path).isDir()) {
        Count(m_pHDRStatistic, "m_iDragDropLoadFolder", 1);
        warn(tr("Bitte laden Sie nur Videodateien ein."));
    } else {
        Count(m_pHDRStatistic, "m_iDragDropLoadImage", 1);
        warn(tr("Bitte laden Sie nur Videodateien ein."));
    }
}
