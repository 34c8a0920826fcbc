// The last two steps of a job: the source's audio streams beside the new
// video stream, then the source's metadata and subtitles into the final file.
// Each step leaves a file the next one can take, so a failure here still
// yields the video.
#include <QFile>
#include <QThread>
#include <iostream>

#include "imageio/helper.h"
#include "video/moviehandling.h"
#include "video/videoprogress.h"

namespace {

void Log(const QString& s) { std::cout << s.toStdString() << std::endl; }

QString Threads() { return QString::number(QThread::idealThreadCount()); }

constexpr int kMaxAudioFiles = 8;

}  // namespace

QString CMovieHandling::GetAudioTargetCodec(const SJob& job, int n)
{
    const QString name = GetAudioCodecName(GetSrcPath(job.m_SrcDesc, true), n);
    if (name.isEmpty()) return QString();
    if (!GetAudioFileExtension(name).isEmpty()) return name;  // aac, mp3, ac3, dts
    return QStringLiteral("aac");
}

QString CMovieHandling::GetTmpAudioStreamPath(const SJob& job, int n)
{
    if (GetWorkFolder().isEmpty()) return QString();
    const QString target = GetAudioTargetCodec(job, n);
    if (target.isEmpty()) return QString();
    return GetTmpAudioStreamPath(n, target);
}

int CMovieHandling::ProcessAudio(const SJob& job)
{
    Log(QStringLiteral("CMovieHandling::ProcessAudio()"));
    int iResult = 2;
    auto end = [&iResult]() {
        Log(QStringLiteral("CMovieHandling::ProcessAudio() -> Ret: %1").arg(iResult));
        return iResult;
    };
    if (!job.m_SrcDesc.IsValid()) return end();
    if (!job.m_DstDesc.IsValid()) {
        Log(QStringLiteral("CMovieHandling::SDstDesc::IsValid() -> Failed."));
        return end();
    }
    const QString video = GetTmpVideoStreamPath(job);
    const QString raw = GetTmpRawMoviePath(job);
    if (video.isEmpty() || raw.isEmpty() || !Helper::FileExists(video)) return end();

    m_CombinedAudio.clear();
    if (job.m_DstDesc.m_bCopyAudio && CountStreams(GetSrcPath(job.m_SrcDesc, true), 2) >= 1) {
        if (m_pProgress) Video::SetProgressTitle(tr("MovieHandling Processing Video File (Audio)"));
        SendStep(41, 0.0f);
        if (ExtractAudio(job) && CombineVideoAudio(job)) iResult = 0;
        SendStep(41, 1.0f);
    }
    if (!Helper::FileExists(raw)) {
        m_CombinedAudio.clear();
        if (MoveFile(video, raw)) {
            iResult = 0;
            Log(QStringLiteral("CMovieHandling::ProcessAudio() -> Audio has been skipped."));
        } else {
            iResult = 2;
        }
    }
    return end();
}

bool CMovieHandling::ExtractAudio(const SJob& job)
{
    Log(QStringLiteral("CMovieHandling::ExtractAudio()"));
    if (!job.m_SrcDesc.IsValid()) return false;
    if (!job.m_DstDesc.IsValid()) {
        Log(QStringLiteral("CMovieHandling::SDstDesc::IsValid() -> Failed."));
        return false;
    }
    const QString input = GetSrcPath(job.m_SrcDesc, true);
    if (!Helper::FileExists(input)) return false;
    const int n = CountStreams(input, 2);
    int made = 0;
    for (int i = 0; i < n && i < kMaxAudioFiles && !m_bAbort; ++i) {
        const QString codec = GetAudioCodecName(input, i);
        const QString target = GetAudioTargetCodec(job, i);
        if (codec.isEmpty() || target.isEmpty()) continue;
        const bool bCopy = codec == target;
        const QString mode = bCopy ? QStringLiteral("copy") : target;
        if (bCopy)
            Log(QStringLiteral("CMovieHandling::ExtractAudio() -> Stream %1: %2 -> copy").arg(i).arg(codec));
        else
            Log(QStringLiteral("CMovieHandling::ExtractAudio() -> Stream %1: %2 -> convert to %3").arg(i).arg(codec, target));
        const QString out = GetTmpAudioStreamPath(job, i);
        if (out.isEmpty()) continue;
        const QStringList args = {"-threads", Threads(), "-i",   input, "-map", QStringLiteral("0:a:%1").arg(i),
                                  "-acodec",  mode,      "-vn", "-y",  out};
        if (m_pFFmpeg->Execute(args, true, false) && m_pFFmpeg->m_bFinishedOK) {
            ++made;
        } else if (QFile::exists(out)) {
            // A part of a stream is not put into the movie.
            QFile::remove(out);
        }
        SendStep(41, float(made) / float(n) * 0.5f);
    }
    SendStep(41, 0.5f);
    Log(QStringLiteral("CMovieHandling::ExtractAudio() -> Found %1 Stream(s).").arg(made));
    return made >= 1;
}

bool CMovieHandling::CombineVideoAudio(const SJob& job)
{
    Log(QStringLiteral("CMovieHandling::CombineVideoAudio()"));
    m_CombinedAudio.clear();
    const QString video = GetTmpVideoStreamPath(job);
    const QString raw = GetTmpRawMoviePath(job);
    if (!Helper::FileExistsNotEmpty(video) || raw.isEmpty() || m_bAbort) return false;

    QStringList present;
    QList<int> streams;
    for (int i = 0; i < kMaxAudioFiles; ++i) {
        const QString file = GetTmpAudioStreamPath(job, i);
        if (!file.isEmpty() && Helper::FileExistsNotEmpty(file)) {
            present << file;
            streams << i;
        }
    }
    QStringList args = {"-threads", Threads(), "-i", video};
    for (const QString& file : present) args << "-i" << file;
    args << "-map" << "0:v";
    for (int k = 1; k <= present.size(); ++k) args << "-map" << QStringLiteral("%1:a").arg(k);
    args << "-c:v:0" << "copy";
    for (int k = 1; k <= present.size(); ++k) args << QStringLiteral("-c:a:%1").arg(k - 1) << "copy";
    if (QFile::exists(raw)) QFile::remove(raw);
    args << "-y" << raw;

    if (m_pFFmpeg->Execute(args, true, false) && m_pFFmpeg->m_bFinishedOK && Helper::FileExistsNotEmpty(raw)) {
        m_CombinedAudio = streams;
        return true;
    }
    if (QFile::exists(raw)) QFile::remove(raw);
    Log(QStringLiteral("CMovieHandling::CombineVideoAudio() -> "));
    return false;
}

int CMovieHandling::ProcessMetadata(const SJob& job)
{
    Log(QStringLiteral("CMovieHandling::ProcessMetadata()"));
    int iResult = 2;
    auto end = [&]() {
        SendStep(43, 1.0f);
        Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Ret: %1").arg(iResult));
        return iResult;
    };
    if (!job.m_SrcDesc.IsValid()) {
        Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Ret: %1").arg(iResult));
        return iResult;
    }
    if (!job.m_DstDesc.IsValid()) {
        Log(QStringLiteral("CMovieHandling::SDstDesc::IsValid() -> Failed."));
        Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Ret: %1").arg(iResult));
        return iResult;
    }
    if (m_pProgress) Video::SetProgressTitle(tr("MovieHandling Processing Video File (Finalisation)"));
    SendStep(43, 0.0f);

    const QString source = GetSrcPath(job.m_SrcDesc, false);
    const QString raw = GetTmpRawMoviePath(job);
    // Written under its temporary name; the job moves it over the destination.
    const QString strFinal = GetTmpDstPath(job);
    if (!Helper::FileExists(source) || !Helper::FileExists(raw) || strFinal.isEmpty()) return end();

    if (job.m_DstDesc.m_bCopyMetadata && !m_bAbort) {
        const int nVideo = CountStreams(source, 0);
        const int nSubtitle = CountStreams(source, 3);
        QStringList args = {"-i", raw, "-i", source};
        if (nVideo >= 1) args << "-map" << "0:v" << "-c:v" << "copy";
        // Only the audio streams that made it into the raw movie: mapping
        // absent ones would fail the run and lose the metadata.
        if (job.m_DstDesc.m_bCopyAudio && !m_CombinedAudio.isEmpty()) args << "-map" << "0:a" << "-c:a" << "copy";
        if (nSubtitle >= 1) args << "-map" << "1:s" << "-c:s" << "mov_text";
        args << "-map_chapters" << "-1" << "-map_metadata" << "1";
        Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Num video-streams: %1").arg(nVideo));
        if (nVideo >= 1) {
            args << "-map_metadata:s:v:0" << "1:s:v:0" << "-metadata:s:v:0" << "rotate=0";
            Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Possible rotation has been removed."));
        }
        const int nAudio = job.m_DstDesc.m_bCopyAudio ? int(m_CombinedAudio.size()) : 0;
        Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Num audio-streams: %1").arg(nAudio));
        for (int k = 0; k < nAudio; ++k)
            args << QStringLiteral("-map_metadata:s:a:%1").arg(k) << QStringLiteral("1:s:a:%1").arg(m_CombinedAudio.at(k));
        Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Num subtitle-streams: %1").arg(nSubtitle));
        for (int i = 0; i < nSubtitle; ++i)
            args << QStringLiteral("-map_metadata:s:s:%1").arg(i) << QStringLiteral("1:s:s:%1").arg(i);
        QString aspect = GetDisplayAspectRatio(source);
        // The frames were turned upright, so the aspect turns with them.
        if (!aspect.isEmpty() && IsQuarterTurned(source)) {
            const QStringList parts = aspect.split(QLatin1Char(':'));
            if (parts.size() == 2) aspect = parts.at(1) + QLatin1Char(':') + parts.at(0);
        }
        if (!aspect.isEmpty()) args << "-aspect" << aspect;
        args << strFinal;
        if (m_pFFmpeg->Execute(args, true, false)) {
            Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Metadata have been included."));
            if (m_pFFmpeg->m_bFinishedOK && Helper::FileExistsNotEmpty(strFinal)) {
                iResult = 0;
            } else {
                Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Metadata run failed."));
                if (QFile::exists(strFinal)) QFile::remove(strFinal);
            }
        }
    }
    if (!Helper::FileExists(strFinal)) {
        if (MoveFile(raw, strFinal)) {
            iResult = 0;
            Log(QStringLiteral("CMovieHandling::ProcessMetadata() -> Metadata have been skipped."));
        } else {
            iResult = 2;
        }
    }
    return end();
}
