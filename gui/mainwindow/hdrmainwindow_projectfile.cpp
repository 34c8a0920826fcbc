// Project files: the container, the main window's keys, open, save and
// save-as, example projects and the folder utilities.
#include <QAction>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QSettings>

#include <cmath>
#include <cstdio>
#include <iostream>

#include "document/exposureseries.h"
#include "document/project.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/plainsettings.h"
#include "gui/foundation/progressthread.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/tools/folderutils.h"
#include "gui/tools/toolwindows.h"
#include "gui/video/videodockwidget.h"
#include "gui/views/viewwindows.h"

namespace {

const QString kProjectSuffix = QStringLiteral(".brivexProject");
const QString kDataSuffix = QStringLiteral(".brivexdata");
const QString kLegacyMark = QStringLiteral("UNUSED_STRING");
constexpr int kFileVersion = 300;
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 16;
constexpr int kVersionBuild = 3734;
constexpr qint32 kVersionNumber = 11603734;

void Count(HDRStatistic* pStatistic, const char* szKey)
{
    if (pStatistic) pStatistic->Update(QString::fromLatin1(szKey), 1);
}

QString OkSheet()
{
    return MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                                         : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}");
}

struct SProjectPaths
{
    QString m_strFolder;
    QString m_strFileName;
    QString m_strBaseName;
};

SProjectPaths SplitProjectPath(const QString& strPath)
{
    SProjectPaths p;
    const int iSlash = strPath.lastIndexOf(QLatin1Char('/'));
    p.m_strFolder = iSlash >= 0 ? strPath.left(iSlash) : QString();
    p.m_strFileName = strPath.mid(iSlash + 1);
    const int iDot = p.m_strFileName.lastIndexOf(QLatin1Char('.'));
    p.m_strBaseName = iDot >= 0 ? p.m_strFileName.left(iDot) : p.m_strFileName;
    return p;
}

// Our own names for the pieces of a save in progress, beside the project.
QString TempName(const SProjectPaths& p, const QString& strWhat)
{
    return p.m_strFolder + QStringLiteral("/.~") + strWhat + QStringLiteral(".saving");
}

// Moves the subfolders of one data folder into another; names the target
// already holds stay where they are.
void MoveSubfolders(const QString& strFrom, const QString& strTo)
{
    const QFileInfoList entries =
        QDir(strFrom).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& info : entries) {
        const QString target = strTo + QStringLiteral("/") + info.fileName();
        if (QFileInfo::exists(target) || FolderUtils::IsLink(target)) continue;
        QDir().rename(info.absoluteFilePath(), target);
    }
}

// The settings library writes a float as plain text. The typed form is the
// serialised variant; it is stored as a byte array first (same escaping),
// then its marker is turned into the variant marker.
QByteArray TypedFloat(float fValue)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_0);
    stream << QVariant(fValue);
    return bytes;
}

bool MarkTypedFloat(const QString& strFile, const QString& strKey)
{
    QFile file(strFile);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray text = file.readAll();
    file.close();
    const QByteArray from = strKey.toLatin1() + "=@ByteArray(";
    const int at = text.indexOf(from);
    if (at < 0 || (at > 0 && text[at - 1] != '\n')) return false;
    text.replace(at, from.size(), strKey.toLatin1() + "=@Variant(");
    QSaveFile out(strFile);
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write(text);
    return out.commit();
}

bool RenameOver(const QString& strFrom, const QString& strTo)
{
    return std::rename(QFile::encodeName(strFrom).constData(), QFile::encodeName(strTo).constData()) == 0;
}

}  // namespace

// ---- paths and rules ----------------------------------------------------------
QString HDRMainWindow::ProjectDataFolder(const QString& strProjectPath)
{
    const SProjectPaths p = SplitProjectPath(strProjectPath);
    const QString suffix = strProjectPath.contains(kLegacyMark) ? kLegacyMark : kDataSuffix;
    return p.m_strFolder + QStringLiteral("/") + p.m_strBaseName + suffix;
}

QString HDRMainWindow::ProjectVersionRefusal(int iVersion, int iMajor, int iMinor, int iBuild)
{
    if (iVersion > kFileVersion) return tr("Projektdateien sind nicht kompatibel.");
    // Signed 32-bit arithmetic, as the number was always formed.
    const qint32 n = qint32(quint32(quint32(iMajor) * 100u + quint32(iMinor)) * 100000u + quint32(iBuild));
    if (n > kVersionNumber) return tr("Projektversion ist nicht kompatibel.");
    return QString();
}

// ---- folder utilities -------------------------------------------------------------
bool HDRMainWindow::copyDir(QString strSource, QString strTarget, bool bOverwrite)
{
    return FolderUtils::CopyDir(strSource, strTarget, bOverwrite);
}

bool HDRMainWindow::removeDir(const QString& strPath) { return FolderUtils::RemoveDir(strPath); }

bool HDRMainWindow::removeAllFilesInDir(QString strFolder) { return FolderUtils::RemoveAllFilesInDir(strFolder); }

// ---- commands ------------------------------------------------------------------------
void HDRMainWindow::openProject() { openProject(QString()); }

void HDRMainWindow::openProject(QString strPath) { OpenProjectImpl(strPath, false); }

void HDRMainWindow::OpenProjectImpl(QString strPath, bool bExample)
{
    if (m_pExposureSeries) {
        if (m_pCompareDock) m_pCompareDock->SetUpdateLocked(true, false);
        const bool bReset = resetProject();
        if (m_pCompareDock) m_pCompareDock->SetUpdateLocked(false, false);
        if (!bReset) return;
    }
    if (strPath.isEmpty()) {
        const QString option = m_pOptionsWindow ? m_pOptionsWindow->GetProjectFolder() : QString();
        const QString start = option.isEmpty() ? LoadLastPath(QStringLiteral("lastDialogPath")) : option;
        strPath = GUI::GetOpenFileName(this, tr("Projekt laden"), start, m_strProjectFileFilter, nullptr, 0);
        if (!strPath.isEmpty() && option.isEmpty())
            SaveLastPath(strPath, QStringLiteral("lastDialogPath"), true);
        Count(m_pHDRStatistic, "m_iProjectsLoaded");
    }
    if (strPath.isEmpty()) return;
    if (bExample) m_bExampleProject = true;
    m_strProjectPath = strPath;
    LoadProjectFile();
}

void HDRMainWindow::openProjectFromAction() { openProjectFromAction(QString()); }

void HDRMainWindow::openProjectFromAction(QString strPath)
{
    if (IsFilterPluginMode()) {
        ShowPluginModeMessage(1);
        return;
    }
    openProject(strPath);
}

void HDRMainWindow::exampleProject()
{
    if (IsFilterPluginMode()) {
        ShowPluginModeMessage(1);
        return;
    }
    QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/examples/") + QStringLiteral("brivex/");
    for (int i = 0; i < 3; ++i)
        if (sender() && sender() == exampleProjectActs[i]) path += QString::number(i + 1);
    path += kProjectSuffix;
    OpenProjectImpl(path, true);
}

bool HDRMainWindow::saveProject()
{
    if (m_strProjectPath.isEmpty()) {
        saveProjectAs();
        return false;
    }
    if (m_bExampleProject) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Projekt überschreiben nicht nöglich"),
                          tr("Beispielprojekte können nicht überschrieben werden."), QString(), tr("Ok"));
        box.setStyleSheet(OkSheet());
        GUI::ExecDialog(&box);
        return false;
    }
    return SaveProjectFile();
}

void HDRMainWindow::saveProjectUndo()
{
    if (m_strProjectPath.isEmpty())
        saveProjectAs();
    else
        SaveProjectFile();
}

void HDRMainWindow::saveProjectAs()
{
    const QString option = m_pOptionsWindow ? m_pOptionsWindow->GetProjectFolder() : QString();
    const QString start = option.isEmpty() ? LoadLastPath(QStringLiteral("lastDialogPath")) : option;
    QString proposed;
    if (m_bVideoLoaded) {
        QString video = m_strVideoFilePath;
        const int iDot = video.lastIndexOf(QLatin1Char('.'));
        if (iDot >= 0) video = video.left(iDot);
        proposed = video.mid(video.lastIndexOf(QLatin1Char('/')) + 1);
    } else if (m_pExposureSeries) {
        proposed = m_pExposureSeries->GetProposedResultName(30, false);
    }
    if (proposed.isEmpty()) proposed = tr("MyProject");
    QString path = GUI::GetSaveFileName(this, tr("Projekt speichern"), start + QStringLiteral("/") + proposed,
                                        m_strProjectFileFilter, nullptr, 0);
    if (path.isEmpty()) return;
    if (option.isEmpty()) SaveLastPath(path, QStringLiteral("lastDialogPath"), true);
    if (!path.endsWith(kProjectSuffix)) path += kProjectSuffix;
    m_strProjectPath = path;
    Count(m_pHDRStatistic, "m_iProjectsSaved");
    SaveProjectFile();
}

// ---- reading -------------------------------------------------------------------------
bool HDRMainWindow::LoadProjectFile()
{
    // 1, 2.
    const SProjectPaths p = SplitProjectPath(m_strProjectPath);
    const bool bLegacy = m_strProjectPath.contains(kLegacyMark);
    const QString dataFolder = ProjectDataFolder(m_strProjectPath);
    const QString dataName = p.m_strBaseName + (bLegacy ? kLegacyMark : kDataSuffix);
    if (!QFileInfo(m_strProjectPath).isFile() || !QDir(p.m_strFolder).exists(dataName)) {
        QMessageBox box(QMessageBox::Warning, tr("Warnung"), tr("Projektdateien unvollständig."), QMessageBox::Cancel,
                        this);
        GUI::ExecDialog(&box);
        m_strProjectPath.clear();
        UpdateWindowTitle();
        return false;
    }

    // 3, 4.
    QSettings settings(m_strProjectPath, GUI::PlainIniFormat());
    m_iSaveMode = settings.value(QStringLiteral("SaveMode"), 3).toInt();
    std::cout << "Loading with Mode: " << m_iSaveMode << std::endl;
    const QString refusal = ProjectVersionRefusal(
        settings.value(QStringLiteral("Version"), 0).toInt(), settings.value(QStringLiteral("VersionMajor"), 0).toInt(),
        settings.value(QStringLiteral("VersionMinor"), 0).toInt(),
        settings.value(QStringLiteral("VersionBuild"), 0).toInt());
    if (!refusal.isEmpty()) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), refusal, QString(), tr("Ok"));
        box.setStyleSheet(OkSheet());
        GUI::ExecDialog(&box);
        m_strProjectPath.clear();
        return false;
    }

    // 5.
    m_bVideoLoaded = settings.value(QStringLiteral("VideoIsLoaded"), false).toBool();
    m_strVideoFilePath = settings.value(QStringLiteral("VideoFilePath"), QString()).toString();
    MP_UI_SetFrameNr(settings.value(QStringLiteral("VideoFrameNr"), 0).toInt());
    {
        // Outside input: what is no finite, non-negative number reads as missing.
        bool bOk = false;
        const float fDuration = settings.value(QStringLiteral("VideoDuration"), 1.0f).toFloat(&bOk);
        MP_UI_SetVideoDurationInSeconds(bOk && std::isfinite(fDuration) && fDuration >= 0.0f ? fDuration : 1.0f);
    }
    const bool bPostProcessing = settings.value(QStringLiteral("PostProcessing"), false).toBool();

    // 6, 7.
    delete m_pExposureSeries;
    m_pExposureSeries = new CExposureSeries;
    {
        HDRProgressThread progress(1, 0);
        DeclareProgressStep(10, true);
        SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt laden"));
        SendProgressValue(10, 0.001f);
        IProject::LoadAll(settings, dataFolder);
    }

    // 8. The operator is not part of the project: the dock's one applies.
    if (m_pHDROperatorDock) {
        m_pExposureSeries->m_strOperatorName = m_pHDROperatorDock->GetCurrentKernel();
        m_pHDROperatorDock->GetOperatorParameters(&m_pExposureSeries->m_fOperatorParams);
    }

    // 9.
    if (m_pExposureSeries->m_vecExposures.isEmpty()) {
        newProject();
        return false;
    }

    // 10 - 12.
    {
        HDRProgressThread progress(1, uint(GetProgressDelay()));
        m_pExposureSeries->NeedsRecalculation(true);
        m_pExposureSeries->CalcHDR(false, true);
    }
    SetupAfterLoad(true, bPostProcessing, false);
    if (saveProjectAct) saveProjectAct->setEnabled(false);

    // 13.
    if (QFileInfo::exists(dataFolder + QStringLiteral("/timeline.ini"))) RestoreProjectUndo(dataFolder);

    // 14.
    if (m_pVideoDock) {
        m_pVideoDock->setVisible(m_bVideoLoaded);
        if (m_bVideoLoaded) m_pVideoDock->raise();
    }

    // 15, 16.
    if (bLegacy) m_strProjectPath.replace(kLegacyMark, kProjectSuffix);
    UpdateWindowTitle();
    return true;
}

// ---- writing -------------------------------------------------------------------------
bool HDRMainWindow::SaveProjectFile()
{
    m_iSaveMode = 8;
    HDRProgressThread progress(1, 0);
    DeclareProgressStep(9, true);
    SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Projekt speichern"));
    SendProgressValue(9, 0.001f);

    const QString projectPath = m_strProjectPath;
    const SProjectPaths p = SplitProjectPath(projectPath);
    const QString dataFolder = p.m_strFolder + QStringLiteral("/") + p.m_strBaseName + kDataSuffix;
    const QString tempFile = TempName(p, p.m_strFileName);
    const QString tempData = TempName(p, p.m_strBaseName + kDataSuffix);
    const QString oldData = TempName(p, p.m_strBaseName + kDataSuffix + QStringLiteral(".old"));
    auto fail = [&](const QString& strWhat) {
        QFile::remove(tempFile);
        FolderUtils::RemoveDir(tempData);
        SendProgressText(9, tr("Dateifehler:") + QStringLiteral(" ") + strWhat + QStringLiteral(" ") +
                                tr("konnte nicht erstellt werden"), 2);
        return false;
    };

    // The keys and the data go to our temporary names first; the previous
    // project is replaced only when everything was written.
    QDir().mkpath(p.m_strFolder);
    QFile::remove(tempFile);
    FolderUtils::RemoveDir(tempData);
    FolderUtils::RemoveDir(oldData);
    bool bWritten = false;
    {
        QSettings settings(tempFile, QSettings::IniFormat);
        if (!settings.isWritable()) return fail(projectPath);
        settings.clear();
        settings.setValue(QStringLiteral("Version"), kFileVersion);
        settings.setValue(QStringLiteral("VersionMajor"), kVersionMajor);
        settings.setValue(QStringLiteral("VersionMinor"), kVersionMinor);
        settings.setValue(QStringLiteral("VersionBuild"), kVersionBuild);
        settings.setValue(QStringLiteral("PostProcessing"), IsPostProcessingStepShown());
        settings.setValue(QStringLiteral("SaveMode"), m_iSaveMode);
        settings.setValue(QStringLiteral("IsActualProjectUndo"), m_bIsActualProjectUndo);
        settings.setValue(QStringLiteral("VideoIsLoaded"), m_bVideoLoaded);
        settings.setValue(QStringLiteral("VideoFilePath"), m_strVideoFilePath);
        settings.setValue(QStringLiteral("VideoFrameNr"), int(MP_UI_GetFrameNr()));
        settings.setValue(QStringLiteral("VideoDuration"), TypedFloat(float(MP_UI_GetVideoDurationInSeconds())));

        if (!QDir().mkdir(tempData)) return fail(p.m_strFolder);
        bWritten = IProject::SaveAll(settings, tempData);

        if (bWritten && MP_UI_GetSaveUndoWithProject() != 0) {
            const int n = m_iUndoLevel;
            for (int i = 0; i <= n; ++i) {
                const QString source = m_strSettingsFolder + QString::asprintf("temp%d", i);
                const QString target = tempData + QStringLiteral("/") + QString::asprintf("temp%d", i);
                std::cout << "copyDir: " << source.toStdString() << " -> " << target.toStdString() << std::endl;
                removeDir(target);
                copyDir(source, target, true);
                SendProgressValue(9, 0.75f + 0.25f * float(i + 1) / float(n + 1));
            }
            QSettings timeline(tempData + QStringLiteral("/timeline.ini"), QSettings::IniFormat);
            timeline.setValue(QStringLiteral("undolevel"), n);
            timeline.sync();
            bWritten = timeline.status() == QSettings::NoError;
        }
        settings.sync();
        bWritten = bWritten && settings.status() == QSettings::NoError;
    }
    if (!bWritten || !MarkTypedFloat(tempFile, QStringLiteral("VideoDuration"))) return fail(projectPath);

    // Swap in: the old data folder steps aside, its subfolders move into
    // the new one, then the new folder and file take the project's names.
    const QFileInfo previous(dataFolder);
    const bool bHadData = previous.exists() || previous.isSymLink();
    const bool bLinkedData = previous.isSymLink();
    if (bHadData && !QDir().rename(dataFolder, oldData)) return fail(projectPath);
    if (bHadData && !bLinkedData) MoveSubfolders(oldData, tempData);
    auto rollBack = [&]() {
        if (bHadData && !bLinkedData) MoveSubfolders(tempData, oldData);
        if (bHadData) QDir().rename(oldData, dataFolder);
    };
    if (!QDir().rename(tempData, dataFolder)) {
        rollBack();
        return fail(projectPath);
    }
    if (!RenameOver(tempFile, projectPath)) {
        QDir().rename(dataFolder, tempData);
        rollBack();
        return fail(projectPath);
    }
    // A linked data folder goes as a link; its target stays as it was.
    if (bHadData) removeDir(oldData);

    // Copies of levels that no longer exist.
    if (MP_UI_GetSaveUndoWithProject() != 0) {
        for (int k = m_iUndoLevel + 1; k < 50000; ++k) {
            const QString extra = dataFolder + QStringLiteral("/") + QString::asprintf("temp%d", k);
            if (!QFileInfo(extra).isDir()) break;
            std::cout << "removeDir: " << extra.toStdString() << std::endl;
            removeDir(extra);
        }
    }

    SendProgressValue(9, 1.0f);
    if (saveProjectAct) saveProjectAct->setEnabled(false);
    UpdateWindowTitle();
    return true;
}
