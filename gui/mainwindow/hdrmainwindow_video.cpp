// Opening videos: as a document of the first frame, or converted into a
// folder of still images that open as a list.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>
#include <iostream>

#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/video/timelinelabel.h"
#include "gui/video/videodockwidget.h"
#include "video/bin.h"
#include "video/moviehandling.h"

namespace {

const char* const kQuestionSheet =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
    "min-width:220px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
    "1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTON(BACKGROUND+3, BACKGROUND+2); } QPushButton:hover { background-color: qlineargradient(x1: 0, "
    "y1: 0, x2: 0, y2: 1, stop: "
    "0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px solid "
    "#STYLE_MAINCOLOR+3; color: #STYLE_TEXTON(MAINCOLOR-2); }";

QString TrSeries(const char* key) { return QCoreApplication::translate("CExposureSeries", key); }

// One question of the conversion: a plain box without parent.
class CQuestion
{
public:
    CQuestion(HDRMainWindow* pMain, QMessageBox::Icon eIcon, const char* szText, const QString& strInformative,
              bool bNarrow)
        : m_pMain(pMain)
    {
        m_Box.setIcon(eIcon);
        m_Box.setText(TrSeries(szText));
        m_Box.setInformativeText(strInformative);
        QString sheet = QString::fromLatin1(kQuestionSheet);
        if (bNarrow) sheet.replace(QLatin1String("min-width:220px"), QLatin1String("min-width:180px"));
        m_Box.setStyleSheet(pMain->PrepareStyleSheet(sheet));
    }
    QPushButton* Add(const char* szText, QMessageBox::ButtonRole eRole)
    {
        QPushButton* p = m_Box.addButton(TrSeries(szText), eRole);
        if (m_Box.buttons().size() == 1) m_pMain->SetGreenButtonStyle(p);
        return p;
    }
    QPushButton* AddCancel(QMessageBox::ButtonRole eRole = QMessageBox::RejectRole)
    {
        QPushButton* p = m_Box.addButton(TrSeries("Abbrechen"), eRole);
        m_pMain->SetRedButtonStyle(p);
        return p;
    }
    // The clicked button, null when the box was closed without one.
    QAbstractButton* Run()
    {
        GUI::ExecDialog(&m_Box);
        return m_Box.clickedButton();
    }
    QMessageBox m_Box;

private:
    HDRMainWindow* m_pMain;
};

// What ExtractFrame needs of a source: a video stream and a length.
bool HasReadableVideo(CMovieHandling& movies, const QString& strPath)
{
    return movies.MainVideoStream(strPath) >= 0 && movies.GetProbeDuration(strPath) > 0.0f;
}

}  // namespace

void HDRMainWindow::ShowUnreadableVideo(const QString& strPath)
{
    std::cout << "Video not readable: " << strPath.toStdString() << std::endl;
    // Without the tools no file can be read: that, not the file, is the cause.
    const bool bTools = CFFprobeBin(nullptr).ExecutableExists() && CFFmpegBin(nullptr).ExecutableExists();
    const QString text =
        bTools ? tr("Die Datei %1 enthält kein Video, das gelesen werden kann.").arg(QFileInfo(strPath).fileName())
               : tr("Videos können nicht geöffnet werden: ffmpeg und ffprobe wurden weder im Ordner FFmpeg beim "
                    "Programm noch im Suchpfad (PATH) gefunden.");
    HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), text, QString(), tr("Ok"));
    // A file name is no markup.
    box.setTextFormat(Qt::PlainText);
    box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                                                    : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}"));
    GUI::ExecDialog(&box);
}

QString HDRMainWindow::VideoFrameFolder(const QString& strVideoPath, const QString& strFormat)
{
    const int slash = int(strVideoPath.lastIndexOf(QLatin1Char('/')));
    QString name = strVideoPath.mid(slash + 1);
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return strVideoPath.left(slash) + QLatin1Char('/') + name + QLatin1Char('_') + strFormat + QLatin1Char('/');
}

QStringList HDRMainWindow::PickVideoFrames(const QStringList& sortedPaths, int iStep)
{
    QStringList picked;
    for (int i = 0; i < sortedPaths.size(); i += std::max(1, iStep)) picked << sortedPaths[i];
    std::sort(picked.begin(), picked.end(),
              [](const QString& a, const QString& b) { return a.toLower() > b.toLower(); });
    return picked;
}

void HDRMainWindow::loadVideo() { loadVideo(QString(), true); }

void HDRMainWindow::loadVideo(QString strPath, bool bAsk)
{
    if (IsFilterPluginMode()) {
        ShowPluginModeMessage(1);
        return;
    }
    // The file is chosen and probed before the open work is given up: a file
    // without a video the program can read costs nothing.
    if (strPath.isEmpty()) {
        const QString single = m_pOptionsWindow ? m_pOptionsWindow->GetSinglePath() : QString();
        QString folder = single.isEmpty() ? LoadLastPath(QStringLiteral("lastDialogPath")) : single;
        if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
        QString filter = LoadLastVideoFileFilter();
        strPath = GUI::GetOpenFileName(this, tr("Video laden"), folder, m_strVideoFileFilter, &filter, 0);
        SaveLastVideoFileFilter(filter);
        if (!strPath.isEmpty() && single.isEmpty()) SaveLastPath(strPath, QStringLiteral("lastDialogPath"), true);
    }
    if (strPath.isEmpty()) return;
    if (!HasReadableVideo(*m_pMovieHandling, strPath)) {
        ShowUnreadableVideo(strPath);
        return;
    }
    if (bAsk && m_pExposureSeries && !newProject()) return;

    const bool bResetSettings = m_pOptionsWindow && m_pOptionsWindow->IsVideoSettingsReset();
    if (m_pVideoDock) m_pVideoDock->Reset(bResetSettings);

    QString frame;
    {
        HDRProgressThread progress(1, 0);
        DeclareProgressStep(ePS_GENERAL, true);
        SetProgressTitle(tr("Videodatei öffnen"));
        SendProgressValue(ePS_GENERAL, 0.0f);
        CMovieHandling::SSrcDesc src;
        src.m_strPath = strPath;
        if (m_pVideoDock) m_pVideoDock->m_SrcDesc.m_strPath = strPath;
        const CMovieHandling::SJob job = m_pMovieHandling->OpenJob(src, CMovieHandling::SDstDesc());
        if (m_pVideoDock) {
            m_pVideoDock->m_DstDesc.m_fFPS = m_pMovieHandling->GetSrcFPS(job, true);
            m_pVideoDock->m_DstDesc.m_bSrcFPS = true;
        }
        frame = m_pMovieHandling->ExtractSrcFrame(job, QStringLiteral("bmp"), 0, 1000, true, nullptr);
        MP_UI_SetVideoDurationInSeconds(m_pMovieHandling->GetDuration(job));
        m_pMovieHandling->CloseJob(job);
        SendProgressValue(ePS_GENERAL, 1.0f);
    }

    setEnabled(false);
    m_bVideoLoaded = true;
    m_strVideoFilePath = strPath;
    m_strVideoFilePath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (m_pHDRStatistic) m_pHDRStatistic->Update(QStringLiteral("m_iVideosLoaded"), 1);
    // Without a frame there is nothing to test: the empty name would only be
    // reported as "no picture".
    if (!frame.isEmpty()) {
        loadExposureLatitude(QStringList{frame}, bAsk);
        QFile::remove(frame);
    }
    if (!m_pExposureSeries) {
        setEnabled(true);
        newProject();
        // Nothing was opened: no video either, also when there was no series to reset.
        m_bVideoLoaded = false;
        m_strVideoFilePath.clear();
        // The probe found a video, but not even its first frame could be read.
        if (frame.isEmpty()) ShowUnreadableVideo(strPath);
        return;
    }
    if (m_bVideoLoaded && m_pVideoDock) {
        // A dock already on screen gets no show event: it would keep the
        // texts (and the empty timeline) of the video, or of no video, it
        // showed before.
        const bool bWasVisible = m_pVideoDock->isVisible();
        m_pVideoDock->show();
        m_pVideoDock->raise();
        if (bWasVisible) {
            if (CTimelineLabel* pTimeline = m_pVideoDock->m_pTimeline)
                pTimeline->SetImageActiveState(pTimeline->m_iActiveStage);
            m_pVideoDock->Update();
        }
    }
    setEnabled(true);
    if (MP_UI_GetLogOutput())
        std::cout << "Video loaded: " << int(m_bVideoLoaded) << " - Path: " << m_strVideoFilePath.toStdString()
                  << std::endl;
}

void HDRMainWindow::loadVideoExposureLatitudeFromAction() { loadVideoExposureLatitudeFromAction(true); }

void HDRMainWindow::loadVideoExposureLatitudeFromAction(bool bAsk)
{
    if (!m_bVideoConvertWarningAccepted) {
        CQuestion warning(this, QMessageBox::Warning, "Video in Bildsequenz umwandeln",
                          TrSeries("Video als Sequenz einladen Warnungen"), false);
        QPushButton* pAccept = warning.Add("Akzeptieren", QMessageBox::RejectRole);
        QPushButton* pCancel = warning.AddCancel();
        QAbstractButton* pClicked = warning.Run();
        if (pClicked == pCancel) return;
        if (pClicked == pAccept) m_bVideoConvertWarningAccepted = true;
    }

    const QString single = m_pOptionsWindow ? m_pOptionsWindow->GetSinglePath() : QString();
    QString folder = single.isEmpty() ? LoadLastPath(QStringLiteral("lastDialogPath")) : single;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    QString filter = LoadLastVideoFileFilter();
    QString video =
        GUI::GetOpenFileName(this, tr("Video in Bildsequenz umwandeln"), folder, m_strVideoFileFilter, &filter, 0);
    SaveLastVideoFileFilter(filter);
    if (video.isEmpty()) return;
    if (single.isEmpty()) SaveLastPath(video, QStringLiteral("lastDialogPath"), true);
    video.replace(QLatin1Char('\\'), QLatin1Char('/'));

    {
        CQuestion prep(this, QMessageBox::Question, "Bildvorbereitung anzeigen",
                       TrSeries("Wollen Sie die Bildvorbeitung öffnen?"), false);
        prep.Add("ohne Bildvorbereitung", QMessageBox::ActionRole);
        prep.Add("mit Bildvorbereitung", QMessageBox::ActionRole);
        QPushButton* pCancel = prep.AddCancel();
        if (prep.Run() == pCancel) return;
    }

    QString format = QStringLiteral("jpg");
    {
        CQuestion ask(this, QMessageBox::Question, "Bildformat wählen",
                      TrSeries("In welchem Bildformat möchten Sie die Bildsequenz erzeugen?"), false);
        ask.Add("JPG", QMessageBox::ActionRole);
        QPushButton* pBmp = ask.Add("BMP", QMessageBox::ActionRole);
        QPushButton* pPng = ask.Add("PNG", QMessageBox::ActionRole);
        QPushButton* pCancel = ask.AddCancel();
        QAbstractButton* pClicked = ask.Run();
        if (pClicked == pCancel) return;
        if (pClicked == pBmp) format = QStringLiteral("bmp");
        if (pClicked == pPng) format = QStringLiteral("png");
    }
    const QString suffix = QLatin1Char('.') + format;
    const QString frameFolder = VideoFrameFolder(video, format);

    QStringList frames;
    {
        HDRProgressThread progress(1, 0);
        DeclareProgressStep(ePS_GENERAL, true);
        SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Video in Bildsequenz umwandeln"));
        SendProgressValue(ePS_GENERAL, 0.0f);
        QDir().mkpath(frameFolder);
        SendProgressValue(ePS_GENERAL, 0.02f);

        CFFmpegBin locator(nullptr);
        const QString ffmpeg = locator.GetExecutablePath();
        QString pattern = frameFolder;
        // ffmpeg reads "%" in the output name as a pattern character.
        pattern.replace(QLatin1Char('%'), QLatin1String("%%"));
        pattern += QStringLiteral("frame_%05d") + suffix;
        const QStringList args = {QStringLiteral("-nostdin"), QStringLiteral("-i"), video, QStringLiteral("-q:v"),
                                  QStringLiteral("2"), pattern};
        bool bOk = false;
        if (!ffmpeg.isEmpty()) {
            QProcess process;
            process.setProcessChannelMode(QProcess::MergedChannels);
            process.start(ffmpeg, args);
            if (process.waitForStarted(-1)) {
                process.waitForFinished(-1);
                bOk = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
            }
        }
        SendProgressValue(ePS_GENERAL, 0.9f);
        const QStringList names =
            QDir(frameFolder).entryList(QStringList{QLatin1Char('*') + suffix}, QDir::Files, QDir::Name);
        if (bOk)
            for (const QString& n : names) frames << frameFolder + n;
        if (frames.isEmpty()) {
            std::cout << "Video conversion failed: " << video.toStdString() << std::endl;
            SendProgressText(ePS_GENERAL,
                             QCoreApplication::translate("CExposureSeries", "Video konnte nicht umgewandelt werden") +
                                 QStringLiteral(": ") + video.mid(video.lastIndexOf(QLatin1Char('/')) + 1),
                             2);
            return;
        }
        SendProgressValue(ePS_GENERAL, 1.0f);
    }

    int iStep = 1;
    {
        QString text = TrSeries("Möchten Sie die aus dem Video erzeugte Bildsequenz direkt einladen?");
        if (text.contains(QLatin1String("%1"))) text = text.arg(frames.size());
        CQuestion ask(this, QMessageBox::Question, "Bildsequenz aus Video direkt einladen?", text, true);
        QPushButton* p1 = ask.Add("Jedes Bild", QMessageBox::ActionRole);
        QPushButton* p2 = ask.Add("Jedes 2-te Bild", QMessageBox::ActionRole);
        QPushButton* p5 = ask.Add("Jedes 5-te Bild", QMessageBox::ActionRole);
        QPushButton* p10 = ask.Add("Jedes 10-te Bild", QMessageBox::ActionRole);
        QPushButton* pCancel = ask.AddCancel();
        QAbstractButton* pClicked = ask.Run();
        if (pClicked == pCancel) return;
        if (pClicked == p1) iStep = 1;
        if (pClicked == p2) iStep = 2;
        if (pClicked == p5) iStep = 5;
        if (pClicked == p10) iStep = 10;
    }
    loadExposureLatitude(PickVideoFrames(frames, iStep), bAsk);
}
