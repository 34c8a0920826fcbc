// The movie handler's object: job life, paths and temporary files,
// processing with progress, abort and error dialog.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <cstdio>
#include <iostream>

#include "imageio/helper.h"
#include "video/moviehandling.h"
#include "video/moviehost.h"
#include "video/videoprogress.h"
#include "video/videoquestions.h"

namespace {

void Log(const QString& s) { std::cout << s.toStdString() << std::endl; }

QWidget* QuestionParent()
{
    IMovieHost* pHost = Video::MovieHost();
    return pHost ? pHost->QuestionParent() : nullptr;
}

}  // namespace

CMovieHandling::CMovieHandling(QObject* pParent) : QObject(pParent)
{
    m_pFFprobe = new CFFprobeBin(this);
    m_pFFmpeg = new CFFmpegBin(this);
    if (IMovieHost* pHost = Video::MovieHost()) m_strProgramID = Helper::RemoveBlanks(pHost->GetProgramID());
    // Probes and frame images live in a folder only this user can read.
    m_pTempDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/brivex-video-XXXXXX"));
    if (!m_pTempDir->isValid()) std::cout << "CMovieHandling::CMovieHandling() -> No private temporary folder." << std::endl;
    Log(QStringLiteral("CMovieHandling::CMovieHandling() -> ProgrammID: ") + m_strProgramID);
}

CMovieHandling::~CMovieHandling()
{
    if (m_pFFprobe) m_pFFprobe->Kill();
    if (m_pFFmpeg) m_pFFmpeg->Kill();
    delete m_pFFprobe;
    delete m_pFFmpeg;
    m_pFFprobe = nullptr;
    m_pFFmpeg = nullptr;
}

// ---------------------------------------------------------------------- jobs

CMovieHandling::SJob CMovieHandling::OpenJob(const SSrcDesc& src, const SDstDesc& dst)
{
    Log(QStringLiteral("CMovieHandling::OpenJob()"));
    if (m_bJobOpen) {
        Log(QStringLiteral("CMovieHandling::OpenJob() -> Job already open."));
        return SJob();
    }
    SJob job(src, dst);
    RemoveTempProbeFiles();
    SetWorkFolder(job);
    RemoveTempMediaFiles();
    m_bJobOpen = true;
    return job;
}

void CMovieHandling::CloseJob(const SJob&)
{
    Log(QStringLiteral("CMovieHandling::CloseJob()"));
    if (!m_bJobOpen) {
        Log(QStringLiteral("CMovieHandling::CloseJob() -> Job already closed."));
        return;
    }
    RemoveTempProbeFiles();
    RemoveTempMediaFiles();
    ClearWorkFolder();
    m_bJobOpen = false;
}

bool CMovieHandling::IsWorking() const
{
    return (m_pFFprobe && m_pFFprobe->IsRunning()) || (m_pFFmpeg && m_pFFmpeg->IsRunning());
}

bool CMovieHandling::IsWorking2()
{
    for (int iTry = 0; iTry < 3; ++iTry) {
        Log(QStringLiteral("CMovieHandling::IsWorking2() -> Try: %1").arg(iTry));
        if (!IsWorking()) return false;
        Helper::Sleep(100, true);
    }
    return true;
}

int CMovieHandling::ProcessJob(const SJob& job)
{
    Log(QStringLiteral("CMovieHandling::ProcessJob()"));
    Log(QStringLiteral("CMovieHandling::ProcessJob() -> Src: ") + job.m_SrcDesc.m_strPath);
    Log(QStringLiteral("CMovieHandling::ProcessJob() -> Dst: ") + job.m_DstDesc.m_strPath);
    if (!job.m_SrcDesc.IsValid() || !job.m_DstDesc.IsValid() || !m_bJobOpen || m_bWorking) {
        Log(QStringLiteral("CMovieHandling::ProcessJob() -> Either job is invalid or not open."));
        return 2;
    }
    if (job.m_DstDesc.m_eCodec == SDstDesc::eCODEC1) {
        const bool bYes = Video::SecurityQuery(
            QuestionParent(), tr("Videobearbeitung"),
            tr("Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie wirklich fortfahren?"),
            tr("Ja"), tr("Nein"), true, true);
        if (!bYes) return 3;
    }

    m_bWorking = true;
    Helper::StartLogging(QStringLiteral("MovieHandling"));
    Helper::DiableOSSleep();

    // The destination stays until the new file replaces it.
    SetWorkFolder(job);
    RemoveTempProbeFiles();
    RemoveTempMediaFiles();

    int iResult = 2;
    const QString src = job.m_SrcDesc.m_strPath;
    const int iVideo = CountStreams(src, 0);
    const int iMain = CountStreams(src, 1);
    const int iAudio = CountStreams(src, 2);
    const int iSubtitle = CountStreams(src, 3);
    Log(QStringLiteral("CMovieHandling::ProcessJob() -> video-stream(s): %1").arg(iVideo));
    Log(QStringLiteral("CMovieHandling::ProcessJob() -> main-video-stream(s): %1").arg(iMain));
    Log(QStringLiteral("CMovieHandling::ProcessJob() -> audio-stream(s): %1").arg(iAudio));
    Log(QStringLiteral("CMovieHandling::ProcessJob() -> subtitle-stream(s): %1").arg(iSubtitle));

    if (iMain != 1) {
        Log(QStringLiteral("CMovieHandling::ProcessJob() -> %1 main video streams are not supported.").arg(iMain));
        ShowError(QStringLiteral("0101"));
    } else if (iAudio < 0 || iAudio > 8) {
        Log(QStringLiteral("CMovieHandling::ProcessJob() -> Only %1 - %2 audio streams are supported.").arg(0).arg(8));
        ShowError(QStringLiteral("0201"));
    } else if (GetWorkFolder().isEmpty()) {
        Log(QStringLiteral("CMovieHandling::ProcessJob() -> No work folder beside the destination."));
        ShowError(QStringLiteral("0130"));
    } else {
        m_bAbort = false;
        const bool bConvert = job.m_SrcDesc.NeedsConversion();
        const bool bAudio = iAudio > 0;
        m_pProgress = Video::BeginProgress((bConvert ? 2 : 1) + (bAudio ? 1 : 0) + 1, 500, this, [this] { OnAbort(); });
        if (m_pProgress) {
            Video::SetProgressTitle(tr("MovieHandling Processing Video File"));
            if (bConvert) {
                Video::DeclareProgressStep(39, false);
                Log(QStringLiteral("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOCONVERT' added."));
            }
            Video::DeclareProgressStep(42, false);
            Log(QStringLiteral("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOCOUNT' added."));
            Video::DeclareProgressStep(40, false);
            Log(QStringLiteral("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOPROCESS' added."));
            if (bAudio) {
                Video::DeclareProgressStep(41, false);
                Log(QStringLiteral("CMovieHandling::ProcessJob() -> Progress -> 'CATEGORY_VIDEOAUDIO' added."));
            }
            Video::DeclareProgressStep(43, false);
        }

        // The steps in order; the first that fails, or the user's stop,
        // ends the chain.
        QString strFailed;
        auto failed = [](int r) { return r != 0 && r != 1; };
        const int iConvert = ConvertVideo(job);
        if (iConvert == 0) RemoveTempProbeFiles();  // later steps probe the converted file
        if (failed(iConvert))
            strFailed = QStringLiteral("0030");
        else if (!m_bAbort && failed(ProcessVideo(job)))
            strFailed = QStringLiteral("0130");
        else if (!m_bAbort && failed(ProcessAudio(job)))
            strFailed = QStringLiteral("0230");
        else if (!m_bAbort && failed(ProcessMetadata(job)))
            strFailed = QStringLiteral("0330");

        delete m_pProgress;
        m_pProgress = nullptr;
        m_pFFprobe->Kill();
        m_pFFmpeg->Kill();

        if (m_bAbort) {
            Log(QStringLiteral("CMovieHandling::ProcessJob() -> Aborted."));
            iResult = 3;
        } else if (!strFailed.isEmpty()) {
            ShowError(strFailed);
            iResult = 2;
        } else {
            // Every step succeeded: the new file replaces the destination.
            const QString tmp = GetTmpDstPath(job);
            const QString dst = GetDstPath(job);
            if (!tmp.isEmpty() && !dst.isEmpty() &&
                std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(dst).constData()) == 0) {
                iResult = 0;
            } else {
                Log(QStringLiteral("CMovieHandling::ProcessJob() -> Unable to move the result to ") + dst);
                ShowError(QStringLiteral("0330"));
                iResult = 2;
            }
        }
    }

    RemoveTempProbeFiles();
    RemoveTempMediaFiles();
    ClearWorkFolder();
    Helper::RestoreOSSleepState();
    Helper::StopLogging(true);
    m_bWorking = false;
    return iResult;
}

void CMovieHandling::OnAbort()
{
    Log(QStringLiteral("CMovieHandling::OnAbort()"));
    if (m_pProgress) m_pProgress->SetWindowHidden(true);
    if (Video::SecurityQuery(QuestionParent(), tr("Videobearbeitung"),
                           tr("Soll die Videobearbeitung wirklich abgebrochen werden?"), tr("Ja"), tr("Nein"), true,
                           true))
        m_bAbort = true;
    if (m_bAbort) {
        m_pFFprobe->Kill();
        m_pFFmpeg->Kill();
    }
    if (m_pProgress) m_pProgress->SetWindowHidden(false);
}

void CMovieHandling::ShowError(const QString& strCode)
{
    QString text;
    if (strCode == QLatin1String("0101"))
        text = tr("An unexpected error has occurred. Code: 0101");
    else if (strCode == QLatin1String("0201"))
        text = tr("An unexpected error has occurred. Code: 0201");
    else if (strCode == QLatin1String("0030"))
        text = tr("An unexpected error has occurred. Code: 0030");
    else if (strCode == QLatin1String("0130"))
        text = tr("An unexpected error has occurred. Code: 0130");
    else if (strCode == QLatin1String("0230"))
        text = tr("An unexpected error has occurred. Code: 0230");
    else if (strCode == QLatin1String("0330"))
        text = tr("An unexpected error has occurred. Code: 0330");
    else
        text = tr("An unexpected error has occurred. Code: %1").arg(strCode);
    Video::CriticalError(nullptr, tr("Unexpected error"), text, tr("Ok"), true);
}

// -------------------------------------------------------------------- paths

void CMovieHandling::SetWorkFolder(const SJob& job)
{
    ClearWorkFolder();
    if (!job.m_DstDesc.IsValid()) return;
    m_strWorkFolder = GetFolderPart(job.m_DstDesc.m_strPath);
    if (m_strWorkFolder.isEmpty() || !QFileInfo(m_strWorkFolder).isDir()) return;
    // Media temporaries go into a private folder beside the destination
    // (same file system, so the result moves in place at the end).
    m_pWorkDir = std::make_unique<QTemporaryDir>(m_strWorkFolder + QStringLiteral("/.") + m_strProgramID +
                                                 QStringLiteral("_Tmp_XXXXXX"));
    if (!m_pWorkDir->isValid()) m_pWorkDir.reset();
}

void CMovieHandling::ClearWorkFolder()
{
    m_pWorkDir.reset();
    m_strWorkFolder.clear();
}

QString CMovieHandling::GetWorkFolder() const
{
    if (m_strWorkFolder.isEmpty() || !m_pWorkDir || !QFileInfo(m_pWorkDir->path()).isDir()) return QString();
    return m_pWorkDir->path();
}

QString CMovieHandling::GetTempFolder() const
{
    return (m_pTempDir && m_pTempDir->isValid()) ? m_pTempDir->path() : QString();
}

QString CMovieHandling::GetSrcPath(const SSrcDesc& src, bool bConverted) const
{
    if (bConverted && ConvertedMovieExists()) return GetTmpConvertedMoviePath();
    return src.IsValid() ? src.m_strPath : QString();
}

QString CMovieHandling::GetDstPath(const SJob& job) const
{
    if (!job.m_DstDesc.IsValid()) return QString();
    return ComposeDstFileName(job.m_DstDesc.m_strPath, GetCodecName(job));
}

namespace {
QString InFolder(const QString& folder, const QString& name)
{
    return (folder.isEmpty() || name.isEmpty()) ? QString() : folder + QLatin1Char('/') + name;
}
}  // namespace

QString CMovieHandling::GetTmpDstPath(const SJob& job) const
{
    return InFolder(GetWorkFolder(), Helper::ComposeFileName(QStringLiteral("%1_Tmp_Result").arg(m_strProgramID),
                                                             GetDstFileExtension(job)));
}

QString CMovieHandling::GetProbeFilePath() const
{
    return InFolder(GetTempFolder(), QStringLiteral("%1_SrcFormat").arg(m_strProgramID) + QStringLiteral(".ini"));
}

QString CMovieHandling::GetVideoStreamInfoPath(int n) const
{
    return InFolder(GetTempFolder(), QStringLiteral("%1_SrcVideo%2").arg(m_strProgramID).arg(n) + QStringLiteral(".ini"));
}

QString CMovieHandling::GetVideoFramesInfoPath(int n) const
{
    return InFolder(GetTempFolder(),
                    QStringLiteral("%1_SrcVideoExt%2").arg(m_strProgramID).arg(n) + QStringLiteral(".ini"));
}

QString CMovieHandling::GetAudioStreamInfoPath(int n) const
{
    return InFolder(GetTempFolder(), QStringLiteral("%1_SrcAudio%2").arg(m_strProgramID).arg(n) + QStringLiteral(".ini"));
}

QString CMovieHandling::GetTmpConvertedMoviePath() const
{
    return InFolder(GetWorkFolder(), QStringLiteral("%1_Tmp_ConvertedMovie").arg(m_strProgramID) + QStringLiteral(".mp4"));
}

QString CMovieHandling::GetTmpVideoStreamPath(const SJob& job) const
{
    return InFolder(GetWorkFolder(), Helper::ComposeFileName(QStringLiteral("%1_Tmp_VideoStream").arg(m_strProgramID),
                                                             GetDstFileExtension(job)));
}

QString CMovieHandling::GetTmpRawMoviePath(const SJob& job) const
{
    return InFolder(GetWorkFolder(), Helper::ComposeFileName(QStringLiteral("%1_Tmp_RawMovie").arg(m_strProgramID),
                                                             GetDstFileExtension(job)));
}

QString CMovieHandling::GetTmpAudioStreamPath(int n, const QString& strAudioCodec) const
{
    return InFolder(GetWorkFolder(),
                    ComposeAudioFileName(QStringLiteral("%1_Tmp_AudioStream%2").arg(m_strProgramID).arg(n), strAudioCodec));
}

QString CMovieHandling::GetTmpMovieImagePath(const QString& strImageFormat) const
{
    return InFolder(GetTempFolder(),
                    Helper::ComposeFileName(QStringLiteral("%1_Tmp_MovieImage").arg(m_strProgramID), strImageFormat));
}

bool CMovieHandling::ConvertedMovieExists() const
{
    const QString p = GetTmpConvertedMoviePath();
    return !p.isEmpty() && QFile::exists(p);
}

QString CMovieHandling::ComposeDstFileName(const QString& strBase, const QString& strCodecName)
{
    return Helper::ComposeFileName(strBase, GetContainerExtension(strCodecName));
}

QString CMovieHandling::ComposeAudioFileName(const QString& strBase, const QString& strAudioCodec)
{
    return Helper::ComposeFileName(strBase, GetAudioFileExtension(strAudioCodec));
}

QString CMovieHandling::StripFileExtension(const QString& strFileName)
{
    const int i = strFileName.lastIndexOf(QLatin1Char('.'));
    return i <= 0 ? strFileName : strFileName.left(i);
}

QString CMovieHandling::GetFolderPart(const QString& strPath)
{
    const int i = strPath.lastIndexOf(QLatin1Char('/'));
    return i <= 0 ? QString() : strPath.left(i);
}

void CMovieHandling::RemoveTempProbeFiles()
{
    m_ProbeStamps.clear();
    const QString folder = GetTempFolder();
    if (folder.isEmpty()) return;
    const QString id = m_strProgramID;
    Helper::RemoveFiles(QDir(folder), {id + QStringLiteral("_SrcFormat*.ini"), id + QStringLiteral("_SrcVideo?*.ini"),
                                       id + QStringLiteral("_SrcVideoExt?*.ini"), id + QStringLiteral("_SrcAudio?*.ini")});
}

void CMovieHandling::RemoveTempMediaFiles()
{
    const QString folder = GetWorkFolder();
    if (folder.isEmpty()) return;
    const QString id = m_strProgramID;
    Helper::RemoveFiles(QDir(folder),
                        {id + QStringLiteral("_Tmp_ConvertedMovie.*"), id + QStringLiteral("_Tmp_VideoStream.*"),
                         id + QStringLiteral("_Tmp_AudioStream?.*"), id + QStringLiteral("_Tmp_RawMovie.*"),
                         id + QStringLiteral("_Tmp_Result.*")});
}

// --------------------------------------------------------------------- dock

namespace {
// Only an existing regular file reaches the desktop opener, as a file URL.
void OpenLocalFile(const QString& path)
{
    const QFileInfo fi(path);
    if (path.isEmpty() || !fi.isFile()) return;
    Video::OpenUrl(QUrl::fromLocalFile(fi.absoluteFilePath()));
}
}  // namespace

void CMovieHandling::OpenSource(const SJob& job) const
{
    if (job.m_SrcDesc.IsValid()) OpenLocalFile(job.m_SrcDesc.m_strPath);
}

bool CMovieHandling::DstExists(const SJob& job) const
{
    const QString p = GetDstPath(job);
    return !p.isEmpty() && QFile::exists(p);
}

void CMovieHandling::OpenDestination(const SJob& job) const
{
    if (DstExists(job)) OpenLocalFile(GetDstPath(job));
}
