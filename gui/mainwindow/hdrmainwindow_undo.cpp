// Undo snapshots: whole projects in the per-user folder's "temp<level>"
// folders with a thumbnail, a raw preview and a time stamp.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <new>
#include <vector>

#include "document/exposureseries.h"
#include "engine/imaging/mp_resize.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/plainsettings.h"
#include "gui/foundation/progressthread.h"
#include "gui/foundation/gui_slider.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/tools/toolwindows.h"
#include "gui/views/viewwindows.h"
#include "platform/pl_atomicfile.h"

namespace {

constexpr int kPreviewWidth = 160;
constexpr int kPreviewHeight = 120;
constexpr qint64 kPreviewBytes = qint64(kPreviewWidth) * kPreviewHeight * 6;

void Count(HDRStatistic* pStatistic, const char* szKey)
{
    if (pStatistic) pStatistic->Update(QString::fromLatin1(szKey), 1);
}

QString LevelName(int iLevel) { return QString::asprintf("temp%d", iLevel); }

template <typename T>
bool Allocate(std::vector<T>& v, size_t n)
{
    try {
        v.assign(n, T(0));
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace

QString HDRMainWindow::UndoLevelIconName(int iLevel)
{
    if (iLevel < 0) return QStringLiteral("UndoLaden");
    if (iLevel >= 10) return QStringLiteral("UndoLaden10p");
    return QString::asprintf("UndoLaden%02d", iLevel + 1);
}

QString HDRMainWindow::UndoDateTimeText(const QDateTime& when)
{
    // Abbreviated day and month names of the system locale, in the order
    // of the date class's text form.
    const QLocale locale = QLocale::system();
    const QDate d = when.date();
    const QString date = locale.dayName(d.dayOfWeek(), QLocale::ShortFormat) + QStringLiteral(" ") +
                         locale.monthName(d.month(), QLocale::ShortFormat) + QStringLiteral(" ") +
                         QString::number(d.day()) + QStringLiteral(" ") + QString::number(d.year());
    return date + QStringLiteral(" - ") + when.time().toString(QStringLiteral("hh:mm:ss"));
}

void HDRMainWindow::UndoThumbnailFit(int iWidth, int iHeight, int iCanvasWidth, int iCanvasHeight, int* pWidth,
                                     int* pHeight, int* pX, int* pY)
{
    float w = float(iWidth);
    float h = float(iHeight);
    while (w > float(iCanvasWidth) || h > float(iCanvasHeight)) {
        w *= 0.9999f;
        h *= 0.9999f;
    }
    *pWidth = int(std::floor(w + 0.5f));
    *pHeight = int(std::floor(h + 0.5f));
    *pX = (iCanvasWidth - *pWidth) / 2;
    *pY = (iCanvasHeight - *pHeight) / 2;
}

void HDRMainWindow::SetUndoLevel(int iLevel)
{
    m_iUndoLevel = iLevel < 0 ? -1 : iLevel;
    if (!getUndoAct) return;
    getUndoAct->setEnabled(m_iUndoLevel >= 0);
    getUndoAct->setIcon(GUI::ThemeIcon(UndoLevelIconName(m_iUndoLevel)));
}

void HDRMainWindow::SaveUndoLevel()
{
    // 1.
    const QString projectPath = m_strProjectPath;
    const bool bSaveEnabled = saveProjectAct && saveProjectAct->isEnabled();
    const int32_t iSaveUndo = MP_UI_GetSaveUndoWithProject();
    MP_UI_SetSaveUndoWithProject(0);

    // 2, 3.
    SetUndoLevel(m_iUndoLevel + 1);
    const int L = m_iUndoLevel;
    m_iPostProcessingRuns = 2;
    m_bIsActualProjectUndo = true;
    const QString folder = m_strSettingsFolder + LevelName(L) + QStringLiteral("/");
    m_strProjectPath = folder + QStringLiteral("undo") + QStringLiteral(".brivexProject");

    // 4.
    const int32_t iCompression = MP_UI_GetCompression();
    const int32_t iThreads = MP_UI_GetMultiThreading();
    MP_UI_SetCompression(1);
    MP_UI_SetMultiThreading(1);
    SaveProjectFile();
    MP_UI_SetMultiThreading(iThreads);
    MP_UI_SetCompression(iCompression);

    // 5.
    if (getUndoAct) getUndoAct->setEnabled(true);
    if (saveProjectAct) saveProjectAct->setEnabled(bSaveEnabled);

    // 6.
    int iWidth = 0, iHeight = 0;
    const quint16* pSource = nullptr;
    if (m_pExposureSeries) {
        // The series' picture by size mode; in the post-processing step the
        // result, which lives in the full-size slot in both size modes.
        pSource = GetCurrentImage(&iWidth, &iHeight);
        if (!pSource || iWidth < 1 || iHeight < 1) iWidth = iHeight = 0, pSource = nullptr;
    }

    // 7.
    int TW = 0, TH = 0;
    GetThirdScreenSize(&TW, &TH);
    int w = 0, h = 0, x = 0, y = 0;
    UndoThumbnailFit(iWidth, iHeight, TW, TH, &w, &h, &x, &y);

    // 8 - 13.
    std::vector<quint16> scaled, canvas, preview;
    const bool bBuffers = TW > 0 && TH > 0 && Allocate(scaled, size_t(std::max(w, 1)) * std::max(h, 1) * 3) &&
                          Allocate(canvas, size_t(TW) * TH * 3) && Allocate(preview, size_t(kPreviewBytes / 2));
    if (bBuffers) {
        const uint32_t colour = MP_UI_GetBackgroundColor();
        const quint16 r = quint16(((colour >> 16) & 0xFF) * 256);
        const quint16 g = quint16(((colour >> 8) & 0xFF) * 256);
        const quint16 b = quint16((colour & 0xFF) * 256);
        for (size_t i = 0; i < canvas.size(); i += 3) {
            canvas[i] = r;
            canvas[i + 1] = g;
            canvas[i + 2] = b;
        }
        // An empty source leaves the background alone.
        if (pSource && w > 0 && h > 0) {
            MP_ResizeRGB48(float(w), float(h), float(w), float(iWidth), float(iHeight), 0.0f, 0.0f, float(iWidth),
                           float(iHeight), pSource, scaled.data());
            for (int row = 0; row < h; ++row)
                std::copy_n(scaled.data() + size_t(row) * w * 3, size_t(w) * 3,
                            canvas.data() + (size_t(row + y) * TW + x) * 3);
        }
        SaveImageBuffer(folder + QStringLiteral("undo.pn8"), canvas.data(), 98, false, nullptr, TW, TH, nullptr);
        MP_ResizeRGB48(float(kPreviewWidth), float(kPreviewHeight), float(kPreviewWidth), float(TW), float(TH), 0.0f,
                       0.0f, float(TW), float(TH), canvas.data(), preview.data());
        platform::WriteFileAtomic(QFile::encodeName(folder + QStringLiteral("undo.dat")).toStdString(), preview.data(),
                                  size_t(kPreviewBytes));
        if (m_pTimelineDock)
            m_pTimelineDock->AddUndoPoint(preview.data(), L, UndoDateTimeText(QDateTime::currentDateTime()), true);
        QSettings stamp(folder + QStringLiteral("datetime.ini"), QSettings::IniFormat);
        stamp.setValue(QStringLiteral("datetime"), UndoDateTimeText(QDateTime::currentDateTime()));
    }

    // 14, 15.
    Count(m_pHDRStatistic, "m_iUndoSaved");
    m_bIsActualProjectUndo = false;
    MP_UI_SetSaveUndoWithProject(iSaveUndo);
    m_strProjectPath = projectPath;
    UpdateWindowTitle();
}

void HDRMainWindow::LoadUndoLevel(int iLevel)
{
    // 1 - 3.
    const QString projectPath = m_strProjectPath;
    const bool bSaveEnabled = saveProjectAct && saveProjectAct->isEnabled();
    const QString snapshot = m_strSettingsFolder + LevelName(iLevel) + QStringLiteral("/") + QStringLiteral("undo") +
                             QStringLiteral(".brivexProject");
    const int iKeptLevel = m_iUndoLevel;
    const int iKeptPoint = m_pTimelineDock ? m_pTimelineDock->m_iCurrentLevel : -1;
    auto restore = [&]() {
        if (getUndoAct) getUndoAct->setEnabled(true);
        if (saveProjectAct) saveProjectAct->setEnabled(bSaveEnabled);
        m_strProjectPath = projectPath;
        UpdateWindowTitle();
        if (m_pTimelineDock) m_pTimelineDock->UpdateWindowTitle();
    };

    // A missing snapshot must not cost the open document.
    if (!QFileInfo(snapshot).isFile() || !QFileInfo(ProjectDataFolder(snapshot)).isDir()) {
        if (m_pTimelineDock) m_pTimelineDock->m_bLoadPending = false;
        QMessageBox box(QMessageBox::Warning, tr("Warnung"), tr("Projektdateien unvollständig."), QMessageBox::Cancel,
                        this);
        GUI::ExecDialog(&box);
        restore();
        return;
    }

    const int32_t iAsk = MP_UI_GetAskDiscardWork();
    MP_UI_SetAskDiscardWork(0);
    const int32_t iCompression = MP_UI_GetCompression();
    MP_UI_SetCompression(1);
    const QString importApplication = m_strImportApplication;
    const QString sourcePath = m_strSourcePath;
    const QString exportImage = m_strExportImage;
    const QString pluginType = m_strPluginMode;
    const QString importPath = m_strImportPath;
    const QString exportPath = m_strExportPath;

    // 4, 5.
    if (m_pCompareDock) m_pCompareDock->SetUpdateLocked(true, false);
    resetProject();
    if (m_pCompareDock) m_pCompareDock->SetUpdateLocked(false, false);
    m_strSourcePath = sourcePath;
    m_strExportImage = exportImage;
    m_strPluginMode = pluginType;
    m_strImportPath = importPath;
    m_strExportPath = exportPath;
    SetImportApplication(importApplication, pluginType);

    // 6, 7.
    openProject(snapshot);
    if (m_pTimelineDock) m_pTimelineDock->m_iCurrentLevel = iKeptPoint;
    // The reset showed "no level"; the icon follows the level kept.
    SetUndoLevel(iKeptLevel);

    // 8 - 10.
    MP_UI_SetCompression(iCompression);
    MP_UI_SetAskDiscardWork(iAsk);
    Count(m_pHDRStatistic, "m_iUndoLoaded");
    restore();
}

void HDRMainWindow::getUndo()
{
    if (m_iUndoLevel < 0) return;
    const int iLevel = m_iUndoLevel;
    const bool bPresent = QFileInfo(m_strSettingsFolder + LevelName(iLevel)).isDir();
    if (m_pTimelineDock) m_pTimelineDock->m_bLoadPending = true;
    LoadUndoLevel(iLevel);
    // A snapshot that could not be restored stays where it is.
    if (bPresent && m_pTimelineDock) m_pTimelineDock->RemoveUndoPoint(iLevel);
}

void HDRMainWindow::clearUndo()
{
    const QFileInfoList entries = QDir(m_strSettingsFolder).entryInfoList(
        QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    {
        HDRProgressThread progress(1, 0);
        DeclareProgressStep(17, true);
        SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
        const int n = int(entries.size());
        for (int i = 0; i < n; ++i) {
            // Only our snapshot names: "temp" and digits.
            const QString name = entries[i].fileName();
            bool bDigits = name.size() > 4 && name.startsWith(QLatin1String("temp"));
            for (int c = 4; bDigits && c < name.size(); ++c) bDigits = name[c].isDigit() && name[c].unicode() < 128;
            if (bDigits) {
                const QString path = m_strSettingsFolder + name;
                removeDir(path);
                std::cout << "removeDir: " << path.toStdString() << std::endl;
            }
            SendProgressValue(17, float(i + 1) / float(n));
        }
    }
    if (m_pTimelineDock) m_pTimelineDock->Clear();
}

void HDRMainWindow::CheckUndoDiskSpace(bool bAsk)
{
    if (!m_pTimelineDock) return;
    const double S = m_pOptionsWindow ? m_pOptionsWindow->GetUndoSafety() : 0.0;
    const int M = m_pOptionsWindow ? m_pOptionsWindow->GetMaxUndoLevels() : 1;
    const int n = m_pTimelineDock->GetNumberOfPointsToRemove(M, S);
    if (n <= 0) return;
    const bool bConfirm =
        m_pOptionsWindow && m_pOptionsWindow->IsAutoSafeBox();
    if (bAsk && bConfirm) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Undo-Speicherplatz"),
                          tr("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die "
                             "Undo-Punkte automatisch bereinigen lassen?"),
                          tr("Ja"), tr("Nein"));
        box.SetYesDefault();
        box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                                         : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
        GUI::ExecDialog(&box);
        if (!box.IsYesClicked()) return;
    }
    HDRProgressThread progress(1, 0);
    DeclareProgressStep(17, true);
    SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Undo-Daten bereinigen"));
    m_pTimelineDock->RemoveOldestUndoPoints(M, S, n);
}

void HDRMainWindow::RestoreProjectUndo(const QString& strDataFolder)
{
    // 1.
    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopPreviewCreation();

    // 2. The level is bounded by the copies the project really holds.
    QSettings timeline(strDataFolder + QStringLiteral("/timeline.ini"), GUI::PlainIniFormat());
    const int iStored = timeline.value(QStringLiteral("undolevel"), 0).toInt();
    int iPresent = 0;
    while (iPresent <= iStored && QFileInfo(strDataFolder + QStringLiteral("/") + LevelName(iPresent)).isDir())
        ++iPresent;
    SetUndoLevel(std::min(iStored, iPresent - 1));
    const int N = m_iUndoLevel;

    {
        // 3, 4.
        HDRProgressThread progress(1, 0);
        DeclareProgressStep(16, true);
        SetProgressTitle(tr("Undo recovery"));
        SendProgressValue(16, 0.0f);
        for (int i = 0; i <= N; ++i) {
            const QString source = strDataFolder + QStringLiteral("/") + LevelName(i);
            const QString target = m_strSettingsFolder + LevelName(i);
            std::cout << "copyDir: " << source.toStdString() << " -> " << target.toStdString() << std::endl;
            removeDir(target);
            // copyDir fills a folder; it does not make one.
            QDir().mkpath(target);
            copyDir(source, target, true);
            SendProgressValue(16, 0.8f * float(i + 1) / float(N + 1));
        }

        // 5, 6.
        if (m_pTimelineDock) m_pTimelineDock->Clear();
        std::vector<quint16> preview(size_t(kPreviewBytes / 2), 0);
        QString caption;
        for (int i = 0; i <= N; ++i) {
            const QString level = strDataFolder + QStringLiteral("/") + LevelName(i) + QStringLiteral("/");
            QFile dat(level + QStringLiteral("undo.dat"));
            if (dat.open(QIODevice::ReadOnly)) dat.read(reinterpret_cast<char*>(preview.data()), kPreviewBytes);
            QSettings stamp(level + QStringLiteral("datetime.ini"), GUI::PlainIniFormat());
            if (stamp.contains(QStringLiteral("datetime"))) caption = stamp.value(QStringLiteral("datetime")).toString();
            if (m_pTimelineDock) m_pTimelineDock->AddUndoPoint(preview.data(), i, caption, i == N);
            SendProgressValue(16, 0.8f + 0.2f * float(i + 1) / float(N + 1));
        }

        // 7.
        SendProgressValue(16, 1.0f);
    }

    // 8, 9.
    CheckUndoDiskSpace(false);
    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->RecalculatePreviews(true);
}
