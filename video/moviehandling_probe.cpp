// Probes of a source (ffprobe output kept as INI files in the private
// temporary folder) and the queries answered from them.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include "imageio/helper.h"
#include "video/moviehandling.h"
#include "video/probeini.h"

namespace {

void Log(const QString& s) { std::cout << s.toStdString() << std::endl; }

// Stream loops never walk more than this many streams.
constexpr int kMaxStreams = 1024;

const QStringList kWriterArgs = {QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-print_format"),
                                 QStringLiteral("ini")};

}  // namespace

// ------------------------------------------------------------ probe cache

CMovieHandling::SProbeStamp CMovieHandling::StampOf(const QString& strSource)
{
    SProbeStamp s;
    const QFileInfo fi(strSource);
    s.m_strSource = fi.absoluteFilePath();
    if (fi.isFile()) {
        s.m_iSize = fi.size();
        s.m_Modified = fi.lastModified();
    }
    return s;
}

bool CMovieHandling::StampMatches(const QString& strFile, const QString& strSource) const
{
    const auto it = m_ProbeStamps.constFind(strFile);
    if (it == m_ProbeStamps.constEnd()) return false;
    const SProbeStamp now = StampOf(strSource);
    return it->m_strSource == now.m_strSource && it->m_iSize == now.m_iSize && it->m_Modified == now.m_Modified &&
           now.m_iSize >= 0;
}

int CMovieHandling::GetMetric(const QStringList& args, const QString& strFile, const QString& strSource)
{
    if (args.isEmpty() || strFile.isEmpty()) return 2;
    if (QFile::exists(strFile)) {
        if (StampMatches(strFile, strSource)) return 0;
        // Made of another file, or of this one before it changed.
        QFile::remove(strFile);
        m_ProbeStamps.remove(strFile);
    }
    const SProbeStamp stamp = StampOf(strSource);
    if (!m_pFFprobe->Execute(args, strFile)) {
        Log(QStringLiteral("CMovieHandling::GetMetric() -> Unable to gain ") + strFile);
        return 2;
    }
    m_ProbeStamps.insert(strFile, stamp);
    Log(QStringLiteral("CMovieHandling::GetMetric() -> ") + strFile + QStringLiteral(" successfully gained."));
    return 0;
}

bool CMovieHandling::LoadProbe(const QString& strFile, const QString& strSource, CProbeIni& ini)
{
    if (strFile.isEmpty() || !QFile::exists(strFile) || !StampMatches(strFile, strSource)) return false;
    return ini.Load(strFile);
}

int CMovieHandling::ProbeSource(const QString& strPath)
{
    if (strPath.isEmpty() || !QFileInfo(strPath).isFile()) return 2;
    const QStringList args =
        kWriterArgs + QStringList{QStringLiteral("-show_format"), QStringLiteral("-show_streams"), strPath};
    return GetMetric(args, GetProbeFilePath(), strPath);
}

bool CMovieHandling::LoadSourceProbe(const QString& strPath, CProbeIni& ini)
{
    if (ProbeSource(strPath) != 0) return false;
    return LoadProbe(GetProbeFilePath(), strPath, ini);
}

int CMovieHandling::StreamCount(const CProbeIni& ini)
{
    int n = 0;
    const QString v = ini.Value(QStringLiteral("format"), QStringLiteral("nb_streams"));
    if (!CProbeIni::IsPresent(v) || !CProbeIni::ToInt(v, &n) || n < 1) return 0;
    // The count is the file's word; only the stream sections present are walked.
    int present = 0;
    while (present < n && present < kMaxStreams &&
           ini.HasSection(QStringLiteral("streams.stream.%1").arg(present)))
        ++present;
    return present;
}

void CMovieHandling::RemoveProbesOf(const QString& strSource)
{
    const QString abs = QFileInfo(strSource).absoluteFilePath();
    for (auto it = m_ProbeStamps.begin(); it != m_ProbeStamps.end();) {
        if (it->m_strSource == abs) {
            QFile::remove(it.key());
            it = m_ProbeStamps.erase(it);
        } else {
            ++it;
        }
    }
}

// --------------------------------------------------------- stream kinds

bool CMovieHandling::IsVideoStream(const QString& strPath, int i)
{
    if (strPath.isEmpty()) return false;
    CProbeIni ini;
    if (!LoadSourceProbe(strPath, ini)) return false;
    const int n = StreamCount(ini);
    if (!Helper::IsValidIndex(i, uint(n))) return false;
    const QString type = ini.Value(QStringLiteral("streams.stream.%1").arg(i), QStringLiteral("codec_type"));
    return CProbeIni::IsPresent(type) && type == QLatin1String("video");
}

QString CMovieHandling::PickFrameRate(const CProbeIni& ini, const QString& strSection)
{
    for (const char* key : {"avg_frame_rate", "r_frame_rate"}) {
        const QString v = ini.Value(strSection, QLatin1String(key));
        if (CProbeIni::IsPresent(v) && Helper::RoundToInt(RationalToFloat(v)) > 0) return v;
    }
    return QString();
}

bool CMovieHandling::IsMainVideoCandidate(const QString& strPath, int i)
{
    if (strPath.isEmpty() || !IsVideoStream(strPath, i)) return false;
    if (CountStreams(strPath, 0) == 1) return true;
    CProbeIni ini;
    if (!LoadSourceProbe(strPath, ini)) return false;
    if (!Helper::IsValidIndex(i, uint(StreamCount(ini)))) return false;
    const QString section = QStringLiteral("streams.stream.%1").arg(i);
    const QString timeBase = ini.Value(section, QStringLiteral("codec_time_base"));
    if (CProbeIni::IsPresent(timeBase)) return RationalToFloat(InvertRational(timeBase)) >= 1.0f;
    // Newer tools print no codec time base: a cover picture is no candidate,
    // nor is a stream of less than one frame per second.
    if (ini.Value(section + QStringLiteral(".disposition"), QStringLiteral("attached_pic")) == QLatin1String("1"))
        return false;
    const QString rate = PickFrameRate(ini, section);
    return !rate.isEmpty() && RationalToFloat(rate) >= 1.0f;
}

int CMovieHandling::CountStreams(const QString& strPath, int iKind)
{
    if (strPath.isEmpty() || iKind < 0 || iKind > 3) return 0;
    CProbeIni ini;
    if (!LoadSourceProbe(strPath, ini)) return 0;
    const int n = StreamCount(ini);
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const QString type = ini.Value(QStringLiteral("streams.stream.%1").arg(i), QStringLiteral("codec_type"));
        if (!CProbeIni::IsPresent(type)) continue;
        switch (iKind) {
            case 0: count += IsVideoStream(strPath, i) ? 1 : 0; break;
            case 1: count += IsMainVideoCandidate(strPath, i) ? 1 : 0; break;
            case 2: count += type == QLatin1String("audio") ? 1 : 0; break;
            case 3: count += type == QLatin1String("subtitle") ? 1 : 0; break;
        }
    }
    return count;
}

int CMovieHandling::MainVideoStream(const QString& strPath)
{
    int result = -1;
    if (strPath.isEmpty()) return -1;
    const int n = CountStreams(strPath, 0);
    if (n == 1) {
        Log(QStringLiteral("CMovieHandling::MainVideoStream() -> Video contains only 1 video-stream -> Just taking "
                           "video-stream 0."));
        result = 0;
    } else if (n == 0) {
        Log(QStringLiteral("CMovieHandling::MainVideoStream() -> Video doesn't contain any video streams."));
    } else {
        Log(QStringLiteral("CMovieHandling::MainVideoStream() -> Video contais %1 video-streams -> Trying to determine "
                           "the main video-stream.")
                .arg(n));
        CProbeIni ini;
        if (LoadSourceProbe(strPath, ini)) {
            const int count = StreamCount(ini);
            int place = -1;
            for (int i = 0; i < count && result < 0; ++i) {
                if (!IsVideoStream(strPath, i)) continue;
                ++place;
                if (IsMainVideoCandidate(strPath, i)) result = place;
            }
        }
    }
    Log(QStringLiteral("CMovieHandling::MainVideoStream(): %1").arg(result));
    return result;
}

float CMovieHandling::GetProbeDuration(const QString& strPath)
{
    if (strPath.isEmpty()) return -1.0f;
    CProbeIni ini;
    if (!LoadSourceProbe(strPath, ini)) return -1.0f;
    const QString v = ini.Value(QStringLiteral("FORMAT"), QStringLiteral("duration"));
    bool ok = false;
    const float f = v.toFloat(&ok);
    return (ok && std::isfinite(f)) ? f : -1.0f;
}

float CMovieHandling::RationalToFloat(const QString& s)
{
    if (s.isEmpty()) return -1.0f;
    const QStringList parts = s.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (parts.size() != 2) return -1.0f;
    bool okNum = false, okDen = false;
    float num = parts[0].toFloat(&okNum);
    float den = parts[1].toFloat(&okDen);
    if (!okNum) num = 0.0f;
    if (!okDen) den = 0.0f;
    if (!std::isfinite(num) || !std::isfinite(den)) return -1.0f;
    if (num >= 0.0f && den > 0.0f) return num / den;
    return -1.0f;
}

QString CMovieHandling::InvertRational(const QString& s)
{
    if (s.isEmpty()) return QString();
    const QStringList parts = s.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (parts.size() != 2) return QString();
    return QStringLiteral("%1/%2").arg(parts[1], parts[0]);
}

// -------------------------------------------------------- source queries

QString CMovieHandling::ToolThreads() const { return QString::number(QThread::idealThreadCount()); }

float CMovieHandling::GetDuration(const SJob& job)
{
    if (!job.m_SrcDesc.IsValid()) return -1.0f;
    return GetProbeDuration(job.m_SrcDesc.m_strPath);
}

QString CMovieHandling::SrcFrameRate(const SJob& job, bool bLimit)
{
    if (!job.m_SrcDesc.IsValid()) return QString();
    const QString rate = GetFrameRate(job.m_SrcDesc.m_strPath, bLimit);
    Log(QStringLiteral("CMovieHandling::SrcFrameRate() -> Frame-Rate: %1  = %2 FPS").arg(rate).arg(RationalToFloat(rate)));
    return rate;
}

float CMovieHandling::GetSrcFPS(const SJob& job, bool bLimit)
{
    if (!job.m_SrcDesc.IsValid()) return -1.0f;
    return RationalToFloat(SrcFrameRate(job, bLimit));
}

float CMovieHandling::GetSrcFPSDefault(const SJob& job) { return GetSrcFPS(job, true); }

QSize CMovieHandling::GetSrcResolution(const SJob& job)
{
    if (!job.m_SrcDesc.IsValid()) return QSize(0, 0);
    // Fresh answers for this source; a running job keeps its probes.
    if (!m_bWorking) RemoveProbesOf(job.m_SrcDesc.m_strPath);
    return GetResolution(job.m_SrcDesc.m_strPath);
}

QSize CMovieHandling::GetDstResolution(const SJob& job)
{
    if (!job.m_SrcDesc.IsValid() || !job.m_DstDesc.IsValid()) return QSize(-1, -1);
    const QSize r = job.m_DstDesc.m_iResolution;
    if (r.width() >= 1 && r.height() >= 1) return r;
    return GetResolution(GetSrcPath(job.m_SrcDesc, true));
}

bool CMovieHandling::VideoStreamPreconditions(const QString& strPath, int* pIndex, CProbeIni& ini)
{
    if (strPath.isEmpty()) return false;
    const int m = MainVideoStream(strPath);
    if (!Helper::IsValidIndex(m, uint(CountStreams(strPath, 0)))) return false;
    if (ProbeVideoStream(strPath, m) != 0) return false;
    if (!LoadProbe(GetVideoStreamInfoPath(m), strPath, ini)) return false;
    *pIndex = m;
    return true;
}

QString CMovieHandling::GetFrameRate(const QString& strPath, bool bLimit)
{
    CProbeIni ini;
    int m = -1;
    if (!VideoStreamPreconditions(strPath, &m, ini)) return QString();
    QString rate = PickFrameRate(ini, QStringLiteral("STREAM"));
    if (rate.isEmpty()) return QString();
    if (bLimit) {
        const int r = Helper::RoundToInt(RationalToFloat(rate));
        if (r > 480) {
            Log(QStringLiteral("CMovieHandling::GetFrameRate() -> %1 -> Rate completely out of range -> Set to default.")
                    .arg(rate));
            rate = QStringLiteral("%1/1").arg(30);
        } else if (r > 120) {
            Log(QStringLiteral("CMovieHandling::GetFrameRate() -> %1 -> Rate too high -> Set to maximum.").arg(rate));
            rate = QStringLiteral("%1/1").arg(120);
        }
    }
    return rate;
}

int CMovieHandling::GetNumFrames(const QString& strPath)
{
    CProbeIni ini;
    int m = -1;
    if (!VideoStreamPreconditions(strPath, &m, ini)) return -1;
    int result = -1;
    const QString v = ini.Value(QStringLiteral("STREAM"), QStringLiteral("nb_frames"));
    if (CProbeIni::IsPresent(v)) {
        int n = -1;
        // A stated count that is no number counts as 0, a negative one as unknown.
        if (!CProbeIni::ToInt(v, &n)) n = 0;
        result = n < 0 ? -1 : n;
    } else {
        Log(QStringLiteral("CMovieHandling::GetNumFrames() -> Count frames. This may take a while..."));
        int n = CountFramesFFmpeg(strPath, m);
        if (n <= 0) n = CountFramesFFprobe(strPath, m);
        if (n > 0) result = n;
    }
    Log(QStringLiteral("CMovieHandling::GetNumFrames() -> Movie contains %1 Frames.").arg(result));
    return result;
}

int CMovieHandling::CountFramesFFmpeg(const QString& strPath, int n)
{
    Log(QStringLiteral("CMovieHandling::CountFramesFFmpeg() -> Video stream: %1").arg(n));
    if (strPath.isEmpty() || !Helper::IsValidIndex(n, uint(CountStreams(strPath, 0)))) return -1;
    const QStringList args = {QStringLiteral("-threads"), ToolThreads(), QStringLiteral("-i"), strPath,
                              QStringLiteral("-map"), QStringLiteral("0:v:%1").arg(n), QStringLiteral("-c"),
                              QStringLiteral("copy"), QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")};
    if (!m_pFFmpeg->Execute(args, true, true)) return -1;
    return m_pFFmpeg->m_iLastFrame > 0 ? m_pFFmpeg->m_iLastFrame : 0;
}

int CMovieHandling::CountFramesFFprobe(const QString& strPath, int n)
{
    Log(QStringLiteral("CMovieHandling::CountFramesFFprobe() -> Video stream: %1").arg(n));
    if (strPath.isEmpty()) return -1;
    if (ProbeVideoStreamFrames(strPath, n) != 0) return -1;
    CProbeIni ini;
    if (!LoadProbe(GetVideoFramesInfoPath(n), strPath, ini)) return -1;
    const QString v = ini.Value(QStringLiteral("STREAM"), QStringLiteral("nb_read_frames"));
    int count = -1;
    if (!CProbeIni::IsPresent(v) || !CProbeIni::ToInt(v, &count) || count < 0) return -1;
    return count;
}

QSize CMovieHandling::GetResolution(const QString& strPath)
{
    QSize result(-1, -1);
    CProbeIni ini;
    int m = -1;
    if (!VideoStreamPreconditions(strPath, &m, ini)) return result;
    const QString w = ini.Value(QStringLiteral("STREAM"), QStringLiteral("width"));
    const QString h = ini.Value(QStringLiteral("STREAM"), QStringLiteral("height"));
    int iw = 0, ih = 0;
    if (!CProbeIni::IsPresent(w) || !CProbeIni::IsPresent(h)) return result;
    if (!CProbeIni::ToInt(w, &iw) || !CProbeIni::ToInt(h, &ih) || iw == INT_MIN || ih == INT_MIN) return result;
    result = QSize(std::abs(iw), std::abs(ih));
    const QString rot = ini.Value(QStringLiteral("SIDE_DATA"), QStringLiteral("rotation"));
    int r = 0;
    if (CProbeIni::IsPresent(rot) && CProbeIni::ToInt(rot, &r) && (r == 90 || r == -90)) result.transpose();
    return result;
}

bool CMovieHandling::IsQuarterTurned(const QString& strPath)
{
    CProbeIni ini;
    int m = -1;
    if (!VideoStreamPreconditions(strPath, &m, ini)) return false;
    const QString rot = ini.Value(QStringLiteral("SIDE_DATA"), QStringLiteral("rotation"));
    int r = 0;
    return CProbeIni::IsPresent(rot) && CProbeIni::ToInt(rot, &r) && (r == 90 || r == -90);
}

QString CMovieHandling::GetDisplayAspectRatio(const QString& strPath)
{
    CProbeIni ini;
    int m = -1;
    if (!VideoStreamPreconditions(strPath, &m, ini)) return QString();
    const QString v = ini.Value(QStringLiteral("STREAM"), QStringLiteral("display_aspect_ratio"));
    return CProbeIni::IsPresent(v) ? v : QString();
}

QString CMovieHandling::GetAudioCodecName(const QString& strPath, int i)
{
    if (strPath.isEmpty() || ProbeAudioStreams(strPath) != 0) return QString();
    CProbeIni ini;
    if (!LoadProbe(GetAudioStreamInfoPath(i), strPath, ini)) return QString();
    const QString v = ini.Value(QStringLiteral("STREAM"), QStringLiteral("codec_name"));
    return CProbeIni::IsPresent(v) ? v : QString();
}

namespace {
QStringList StreamProbeArgs(const QString& selector, const QString& path, bool bCount, const QString& threads)
{
    QStringList args;
    if (bCount) args << QStringLiteral("-threads") << threads;
    args << kWriterArgs << QStringLiteral("-show_entries") << QStringLiteral("stream") << QStringLiteral("-select_streams")
         << selector;
    if (bCount) args << QStringLiteral("-count_frames");
    args << QStringLiteral("-of") << QStringLiteral("default=nokey=0:noprint_wrappers=0") << path;
    return args;
}
}  // namespace

int CMovieHandling::ProbeVideoStream(const QString& strPath, int n)
{
    if (strPath.isEmpty() || !QFileInfo(strPath).isFile()) return 2;
    if (!Helper::IsValidIndex(n, uint(CountStreams(strPath, 0)))) return 2;
    const QString file = GetVideoStreamInfoPath(n);
    if (file.isEmpty()) return 2;
    const int r = GetMetric(StreamProbeArgs(QStringLiteral("v:%1").arg(n), strPath, false, ToolThreads()), file, strPath);
    return (r == 0 || r == 1) ? 0 : 2;
}

int CMovieHandling::ProbeVideoStreamFrames(const QString& strPath, int n)
{
    if (strPath.isEmpty() || !QFileInfo(strPath).isFile()) return 2;
    if (!Helper::IsValidIndex(n, uint(CountStreams(strPath, 0)))) return 2;
    const QString file = GetVideoFramesInfoPath(n);
    if (file.isEmpty()) return 2;
    const int r = GetMetric(StreamProbeArgs(QStringLiteral("v:%1").arg(n), strPath, true, ToolThreads()), file, strPath);
    return (r == 0 || r == 1) ? 0 : 2;
}

int CMovieHandling::ProbeAudioStreams(const QString& strPath)
{
    if (strPath.isEmpty() || !QFileInfo(strPath).isFile()) return 2;
    bool bAny = false;
    for (int i = 0; i < CountStreams(strPath, 2) && i < kMaxStreams; ++i) {
        const QString file = GetAudioStreamInfoPath(i);
        if (file.isEmpty()) continue;
        const int r = GetMetric(StreamProbeArgs(QStringLiteral("a:%1").arg(i), strPath, false, ToolThreads()), file, strPath);
        if (r == 0 || r == 1) bAny = true;
    }
    return bAny ? 0 : 2;
}
