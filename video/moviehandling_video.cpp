// Single frames as images, the frame pipes, the conversion of a source that
// cannot be read directly, and the frame loop that feeds the host's frame
// work from the decoder into the encoder.
#include <QFile>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <iostream>
#include <mutex>
#include <new>
#include <thread>

#include "engine/mp_progress.h"
#include "imageio/helper.h"
#include "imageio/helper_buffers.h"
#include "video/moviehandling.h"
#include "video/moviehost.h"
#include "video/videoprogress.h"

namespace {

void Log(const QString& s) { std::cout << s.toStdString() << std::endl; }

QString Threads() { return QString::number(QThread::idealThreadCount()); }

constexpr int kSrcFrames = 3;
constexpr int kDstFrames = 2;
// How long the frame loop waits for a frame before it lets the window
// handle its events (the cancel button among them).
constexpr int kWaitMs = 50;

// Frame numbers handed between the decoder thread, the frame work and the
// encoder thread.
class FrameQueue
{
public:
    static constexpr int kEnded = -1;
    static constexpr int kTimeout = -2;

    void Push(int i)
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Items.push_back(i);
        }
        m_Cond.notify_one();
    }
    // After closing, Pop hands out what is left unless bDiscard, then kEnded.
    void Close(bool bDiscard)
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_bClosed = true;
            if (bDiscard) m_Items.clear();
        }
        m_Cond.notify_all();
    }
    // The next frame number; kTimeout after iMs milliseconds (iMs < 0 waits
    // without limit).
    int Pop(int iMs = -1)
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        const auto ready = [this] { return !m_Items.empty() || m_bClosed; };
        if (iMs < 0)
            m_Cond.wait(lock, ready);
        else if (!m_Cond.wait_for(lock, std::chrono::milliseconds(iMs), ready))
            return kTimeout;
        if (m_Items.empty()) return kEnded;
        const int i = m_Items.front();
        m_Items.pop_front();
        return i;
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Cond;
    std::deque<int> m_Items;
    bool m_bClosed = false;
};

// Runs a function when the scope ends.
template <class F>
class CAtExit
{
public:
    explicit CAtExit(F f) : m_F(std::move(f)) {}
    ~CAtExit() { m_F(); }
    CAtExit(const CAtExit&) = delete;
    CAtExit& operator=(const CAtExit&) = delete;

private:
    F m_F;
};

}  // namespace

void CMovieHandling::SendStep(int iStep, float fValue) const
{
    if (m_pProgress) SendProgressValue(iStep, fValue);
}

bool CMovieHandling::MoveFile(const QString& strFrom, const QString& strTo)
{
    if (!strFrom.isEmpty() && !strTo.isEmpty() && QFile::rename(strFrom, strTo)) return true;
    Log(QStringLiteral("CMovieHandling::MoveFile() -> Unable to move ") + strFrom + QStringLiteral(" to ") + strTo);
    return false;
}

// ------------------------------------------------------------- single frames

QString CMovieHandling::ExtractSrcFrame(const SJob& job, const QString& strExt, int iPosMSecs, int iMaxReductionMSecs,
                                        bool bAccurate, const QSize* pSize)
{
    Log(QStringLiteral("CMovieHandling::ExtractSrcFrame()"));
    if (!job.m_SrcDesc.IsValid() || !m_bJobOpen) {
        Log(QStringLiteral("CMovieHandling::ExtractSrcFrame() -> Either job is invalid or not open."));
        return QString();
    }
    return ExtractFrame(GetSrcPath(job.m_SrcDesc, false), strExt, iPosMSecs, iMaxReductionMSecs, bAccurate, pSize);
}

QString CMovieHandling::ExtractFrame(const QString& strPath, const QString& strExt, int iPosMSecs,
                                     int iMaxReductionMSecs, bool bAccurate, const QSize* pSize)
{
    QString result;
    int pos = iPosMSecs > 0 ? iPosMSecs : 0;
    const int maxRed = std::min(iMaxReductionMSecs, pos);
    Log(QStringLiteral("CMovieHandling::ExtractFrame() -> At position: %1 ms - Max TimeReduction: %2 ms")
            .arg(pos)
            .arg(maxRed));
    if (!Helper::FileExists(strPath) || strExt.isEmpty() || maxRed < 0) return result;
    const int D = Helper::RoundToInt(GetProbeDuration(strPath) * 1000.0f);
    if (D <= 0) return result;

    int step = 0, tries = 0;
    bool bDone = false;
    for (;;) {
        pos -= step;
        if (pos < 0) return result;
        const QString image = GetTmpMovieImagePath(strExt);
        if (image.isEmpty()) return result;
        if (QFile::exists(image)) QFile::remove(image);

        QStringList args;
        if (bAccurate)
            args << QStringLiteral("-threads") << QStringLiteral("1") << QStringLiteral("-accurate_seek");
        else
            args << QStringLiteral("-threads") << Threads() << QStringLiteral("-noaccurate_seek");
        args << QStringLiteral("-ss") << Helper::MSecsToTimeText(pos) << QStringLiteral("-i") << strPath
             << QStringLiteral("-frames:v") << QStringLiteral("1");
        if (pSize && pSize->width() >= 1 && pSize->height() >= 1) {
            Log(QStringLiteral("CMovieHandling::ExtractFrame() -> Resize -> w: %1 - h: %2")
                    .arg(pSize->width())
                    .arg(pSize->height()));
            args << QStringLiteral("-vf") << QStringLiteral("scale=%1:%2").arg(pSize->width()).arg(pSize->height());
        }
        args << QStringLiteral("-q:v") << QStringLiteral("2") << QStringLiteral("-y") << image;

        if (m_pFFmpeg->Execute(args, true, false)) {
            if (QFile::exists(image)) {
                Log(QStringLiteral("CMovieHandling::ExtractFrame() -> Try %1 -> Image has been extracted.").arg(tries));
                result = image;
                bDone = true;
            } else {
                Log(QStringLiteral("CMovieHandling::ExtractFrame() -> Try %1 -> Image couldn't be extracted.").arg(tries));
                if (maxRed <= 0 || step > maxRed) {
                    Log(QStringLiteral("CMovieHandling::ExtractFrame() -> Extraction has been aborted."));
                    bDone = true;
                } else {
                    step += 500;
                    Log(QStringLiteral("CMovieHandling::ExtractFrame() -> Time reduced: %1 ms").arg(step));
                }
            }
        }
        if (!bDone) {
            if (float(pos) > 0.9f * float(D)) {
                ++tries;
            } else {
                Log(QStringLiteral("CMovieHandling::ExtractFrame() -> Extraction at position %1 of %2 ms Doesn't work -> "
                                   "Stop immediately.")
                        .arg(pos)
                        .arg(D));
                bDone = true;
            }
        }
        if (bDone || tries >= 3) return result;
    }
}

// --------------------------------------------------------------- frame pipes

bool CMovieHandling::SetWriteParam(QStringList& args, const SJob& job)
{
    const int crf = GetCrf(job.m_DstDesc);
    Log(QStringLiteral("CMovieHandling::SetWriteParam() -> Codec: %1   Quality parameter: %2")
            .arg(int(job.m_DstDesc.m_eCodec))
            .arg(crf));
    const QString q = NumberToText(crf);
    switch (job.m_DstDesc.m_eCodec) {
    case SDstDesc::eCODEC0:
        if (crf < 0) return false;
        args << "-c:v" << "libx264" << "-pix_fmt" << "yuv420p" << "-crf" << q;
        return true;
    case SDstDesc::eCODEC1:
        args << "-c:v" << "rawvideo" << "-pix_fmt" << "rgba";
        return true;
    case SDstDesc::eCODEC2:
        if (crf < 0) return false;
        args << "-c:v" << "libaom-av1" << "-pix_fmt" << "yuv420p" << "-crf" << q;
        return true;
    case SDstDesc::eCODEC3:
        if (crf < 0) return false;
        args << "-c:v" << "libx265" << "-pix_fmt" << "yuv420p" << "-crf" << q;
        return true;
    }
    return false;
}

namespace {
void LogPipe(const char* name, FILE* p)
{
    std::cout << "CMovieHandling::" << name << "(): " << static_cast<const void*>(p) << std::endl;
}
}  // namespace

FILE* CMovieHandling::OpenReadPipe(const SJob& job, const QString& strRate)
{
    const QString exe = m_pFFmpeg->GetExecutablePath();
    const QString src = GetSrcPath(job.m_SrcDesc, true);
    FILE* pPipe = nullptr;
    if (!strRate.isEmpty() && !exe.isEmpty() && !src.isEmpty()) {
        const QStringList args = {"-threads", Threads(), "-v",       "quiet", "-i",       src,    "-f",
                                  "image2pipe", "-r",    strRate,    "-vcodec", "rawvideo", "-pix_fmt", "rgb24", "-"};
        pPipe = OpenPipe(QStringList{exe} + CFFmpegBin::WithNoStdin(args), QStringLiteral("rb"));
    }
    LogPipe("OpenReadPipe", pPipe);
    return pPipe;
}

FILE* CMovieHandling::OpenWritePipe(const SJob& job, const QString& strRate)
{
    const QSize size = GetDstResolution(job);
    const QString exe = m_pFFmpeg->GetExecutablePath();
    const QString out = GetTmpVideoStreamPath(job);
    FILE* pPipe = nullptr;
    if (!strRate.isEmpty() && !exe.isEmpty() && !out.isEmpty() && size.width() >= 1 && size.height() >= 1) {
        QStringList args = {"-threads", Threads(), "-v", "quiet", "-f", "rawvideo", "-pix_fmt", "rgb24",
                            "-s",       SizeToText(size), "-r", strRate, "-i", "-"};
        if (SetWriteParam(args, job)) {
            args << "-an" << "-y" << out;
            pPipe = OpenPipe(QStringList{exe} + CFFmpegBin::WithNoStdin(args), QStringLiteral("wb"));
        }
    }
    LogPipe("OpenWritePipe", pPipe);
    return pPipe;
}

// ---------------------------------------------------------------- conversion

void CMovieHandling::SetConvertParam(QStringList& args, const SJob& job)
{
    const char* preset = nullptr;
    const char* audio = nullptr;
    switch (job.m_DstDesc.m_eQuality) {
    case SDstDesc::eLOWEST:
        Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Preset fast / Profile baseline."));
        preset = "fast";
        audio = "96k";
        break;
    case SDstDesc::eLOW:
    case SDstDesc::eNORMAL:
        Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Preset medium / Profile main."));
        preset = "medium";
        audio = "128k";
        break;
    case SDstDesc::eBETTER:
    case SDstDesc::eBEST:
        Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Preset slow / Profile high."));
        preset = "slow";
        audio = "192k";
        break;
    }
    if (!preset) return;
    args << "-vcodec" << "libx264" << "-preset" << preset << "-acodec" << "aac" << "-b:a" << audio;
}

int CMovieHandling::ConvertVideo(const SJob& job)
{
    Log(QStringLiteral("CMovieHandling::ConvertVideo()"));
    auto end = [](int r) {
        Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Ret: %1").arg(r));
        return r;
    };
    if (!job.m_SrcDesc.IsValid()) return end(2);
    if (!job.m_DstDesc.IsValid()) {
        Log(QStringLiteral("CMovieHandling::SDstDesc::IsValid() -> Failed."));
        return end(2);
    }
    if (!job.m_SrcDesc.NeedsConversion()) {
        Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Not necessary."));
        return end(1);
    }
    Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Converting..."));
    if (m_pProgress) Video::SetProgressTitle(tr("MovieHandling Processing Video File (Converting)"));
    SendStep(39, 0.0f);

    const QString input = GetSrcPath(job.m_SrcDesc, false);
    if (!Helper::FileExists(input)) return end(2);
    const float D = GetProbeDuration(input);
    const QString rate = GetFrameRate(input, true);
    const QString out = GetTmpConvertedMoviePath();
    Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Frame-Rate: %1  = %2 FPS").arg(rate).arg(RationalToFloat(rate)));
    if (!(D > 0.0f) || rate.isEmpty() || out.isEmpty()) return end(2);
    const int N = Helper::RoundToInt(RationalToFloat(rate) * D);

    QString start, length;
    const float r = job.m_SrcDesc.GetRangeRel();
    if (!Helper::FloatEqual(r, 1.0f)) {
        const float s = std::clamp(job.m_SrcDesc.m_fPosRangeMinRel, 0.0f, 1.0f);
        if (!Helper::FloatEqual(s, 0.0f)) start = Helper::MSecsToTimeText(Helper::RoundToInt(double(s) * D * 1000.0));
        length = Helper::MSecsToTimeText(Helper::RoundToInt(double(r) * D * 1000.0));
    }
    QStringList args = {"-threads", Threads(), "-loglevel", "repeat", "-i", input};
    if (!length.isEmpty()) {
        if (!start.isEmpty()) args << "-ss" << start;
        args << "-t" << length;
    }
    args << "-r" << rate;
    SetConvertParam(args, job);
    args << "-y" << out;
    if (!m_pFFmpeg->Execute(args, false, true)) return end(2);

    int iResult = 0;
    while (!m_bAbort) {
        if (!m_pFFmpeg->IsRunning()) break;
        if (N > 0) SendStep(39, float(std::max(m_pFFmpeg->m_iLastFrame, 0)) / float(N));
        Helper::Sleep(100, true);
        if (m_pFFmpeg->IsRunning()) m_pFFmpeg->m_pProcess->waitForFinished(0);
    }
    SendStep(39, 1.0f);
    if (m_bAbort) {
        Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Aborted."));
        m_pFFmpeg->Kill();
        iResult = 3;
    } else if (!m_pFFmpeg->m_bFinishedOK || !Helper::FileExistsNotEmpty(out)) {
        // Reading the whole source instead would give a different video than
        // the one asked for.
        Log(QStringLiteral("CMovieHandling::ConvertVideo() -> Conversion failed."));
        iResult = 2;
    }
    if (iResult != 0 && QFile::exists(out)) QFile::remove(out);
    return end(iResult);
}

// ---------------------------------------------------------------- frame loop

int CMovieHandling::ProcessVideo(const SJob& job)
{
    Log(QStringLiteral("CMovieHandling::ProcessVideo()"));
    auto end = [](int r) {
        Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Ret: %1").arg(r));
        return r;
    };
    if (!job.m_SrcDesc.IsValid()) return end(2);
    if (!job.m_DstDesc.IsValid()) {
        Log(QStringLiteral("CMovieHandling::SDstDesc::IsValid() -> Failed."));
        return end(2);
    }
    if (m_pProgress) Video::SetProgressTitle(tr("MovieHandling Processing Video File (Video)"));
    SendStep(42, 0.0f);
    SendStep(40, 0.0f);

    const QString src = GetSrcPath(job.m_SrcDesc, true);
    QString rate = GetFrameRate(src, true);
    if (job.m_DstDesc.m_bSrcFPS) {
        Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Using source frame rate."));
    } else {
        Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Using altered frame rate."));
        rate = FrameRateToText(job.m_DstDesc.m_fFPS);
    }
    if (rate.isEmpty()) return end(2);
    const float fRate = RationalToFloat(rate);
    Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Frame-Rate: %1  = %2 FPS").arg(rate).arg(fRate));

    int N = 0;
    if (rate == GetFrameRate(src, false))
        N = GetNumFrames(src);
    else
        N = Helper::RoundToInt(double(GetProbeDuration(src)) * double(fRate));
    SendStep(42, 1.0f);

    const QSize srcSize = GetResolution(src);
    const QSize dstSize = GetDstResolution(job);
    if (N <= 0 || srcSize.width() < 1 || srcSize.height() < 1 || dstSize.width() < 1 || dstSize.height() < 1)
        return end(2);

    // Byte counts in 64 bits: a frame too large for a buffer ends here,
    // before any tool starts.
    const qint64 srcBytes = qint64(srcSize.width()) * srcSize.height() * 3;
    const qint64 dstBytes = qint64(dstSize.width()) * dstSize.height() * 3;
    // Decoding of the next frames and encoding of the previous one overlap
    // the frame work; a few buffers per side bound the memory.
    Helper::CRGB24Buffer srcBuffers[kSrcFrames], dstBuffers[kDstFrames];
    try {
        for (Helper::CRGB24Buffer& b : srcBuffers) b.Create(srcSize, Helper::eCP_ON_CREATE);
        for (Helper::CRGB24Buffer& b : dstBuffers) b.Create(dstSize, Helper::eCP_ON_CREATE);
    } catch (const std::bad_alloc&) {
        Log(QStringLiteral("CMovieHandling::ProcessVideo() -> No memory for the frames."));
        return end(2);
    } catch (...) {
        Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Frame size not supported."));
        return end(2);
    }
    unsigned char* pSrc[kSrcFrames];
    unsigned char* pDst[kDstFrames];
    for (int i = 0; i < kSrcFrames; ++i) {
        pSrc[i] = srcBuffers[i].GetData();
        if (!pSrc[i] || qint64(srcBuffers[i].m_uiSize) < srcBytes) return end(2);
    }
    for (int i = 0; i < kDstFrames; ++i) {
        pDst[i] = dstBuffers[i].GetData();
        if (!pDst[i] || qint64(dstBuffers[i].m_uiSize) < dstBytes) return end(2);
    }
    const auto mb = [](qint64 bytes) { return Helper::RoundToDecimals(float(double(bytes) / 1048576.0), 1); };
    Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Src frames Resolution: %1x%2   Size: %3 MB.")
            .arg(srcSize.width())
            .arg(srcSize.height())
            .arg(mb(srcBytes)));
    Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Dst frames Resolution: %1x%2   Size: %3 MB.")
            .arg(dstSize.width())
            .arg(dstSize.height())
            .arg(mb(dstBytes)));

    FILE* pRead = OpenReadPipe(job, rate);
    FILE* pWrite = pRead ? OpenWritePipe(job, rate) : nullptr;
    std::atomic<int> written{0};
    if (pRead && pWrite && !m_bAbort) {
        IMovieHost* pHost = Video::MovieHost();
        FrameQueue srcFree, srcFull, dstFree, dstFull;
        for (int i = 0; i < kSrcFrames; ++i) srcFree.Push(i);
        for (int i = 0; i < kDstFrames; ++i) dstFree.Push(i);
        // Set when the encoder took less than a frame: the rest is dropped.
        std::atomic<bool> bWriteFailed{false};
        std::atomic<bool> bDrop{false};
        bool bReadShort = false;
        size_t readGot = 0, writePut = 0;
        int readErrno = 0, writeErrno = 0;

        std::thread reader([&] {
            for (;;) {
                const int i = srcFree.Pop();
                if (i < 0) break;
                const size_t got = std::fread(pSrc[i], 1, size_t(srcBytes), pRead);
                if (got < size_t(srcBytes)) {
                    bReadShort = true;
                    readGot = got;
                    readErrno = errno;
                    break;
                }
                srcFull.Push(i);
            }
            srcFull.Close(false);
        });
        std::thread writer([&] {
            for (;;) {
                const int i = dstFull.Pop();
                if (i < 0) break;
                if (bDrop || bWriteFailed) continue;
                const size_t put = WriteFrame(pDst[i], size_t(dstBytes), pWrite);
                if (put != size_t(dstBytes)) {
                    writePut = put;
                    writeErrno = errno;
                    bWriteFailed = true;
                    dstFree.Close(true);
                    continue;
                }
                ++written;
                dstFree.Push(i);
            }
        });
        // Both threads end on every way out, also when the frame work throws:
        // the decoder side first, then the encoder gets what is queued.
        bool bJoined = false;
        auto join = [&](bool bDropQueued) {
            if (bJoined) return;
            bJoined = true;
            // A cancelled job waits for no tool: a stalled decoder or
            // encoder would keep its thread in a read or write.
            if (m_bAbort) {
                KillPipe(pRead);
                KillPipe(pWrite);
            }
            srcFree.Close(true);
            reader.join();
            if (bDropQueued) bDrop = true;
            dstFull.Close(false);
            writer.join();
        };
        CAtExit joinOnThrow([&] { join(true); });

        // The next frame of a queue while the window stays responsive; -1
        // when the queue ended or the job was aborted.
        auto next = [&](FrameQueue& q) {
            for (;;) {
                const int i = q.Pop(kWaitMs);
                if (i != FrameQueue::kTimeout) return i;
                Helper::ProcessPendingEvents();
                if (m_bAbort) return -1;
            }
        };
        int last = -1;
        for (;;) {
            const int s = next(srcFull);
            if (s < 0) break;
            const int d = next(dstFree);
            if (d < 0) break;
            // Frame work that leaves the destination alone sends the
            // previous frame again, as a single buffer would.
            if (last >= 0 && last != d)
                std::memcpy(pDst[d], pDst[last], size_t(dstBytes));
            if (pHost) pHost->OnVideoFrame(srcBuffers[s], dstBuffers[d]);
            srcFree.Push(s);
            dstFull.Push(d);
            last = d;
            SendStep(40, float(written) / float(N));
            Helper::ProcessPendingEvents();
            if (m_bAbort || bWriteFailed) break;
        }
        join(m_bAbort);
        if (bReadShort) {
            Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Read aborted -> (%1 bytes of %2 bytes)")
                    .arg(qulonglong(readGot))
                    .arg(srcBytes));
            Log(QStringLiteral("CMovieHandling::ProcessVideo() -> errno: %1\n").arg(readErrno));
        }
        if (bWriteFailed) {
            Log(QStringLiteral("CMovieHandling::ProcessVideo() -> write aborted -> (%1 bytes of %2 bytes)")
                    .arg(qulonglong(writePut))
                    .arg(dstBytes));
            Log(QStringLiteral("CMovieHandling::ProcessVideo() -> errno: %1\n").arg(writeErrno));
        }
    }
    const int frames = written;
    Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Frames processed: %1").arg(frames));

    // Read side first: the decoder ends, then the encoder sees the end of
    // its input and completes the file.
    const int decoderExit = pRead ? ClosePipe(pRead) : -1;
    int encoderExit = -1;
    if (pWrite) {
        std::fflush(pWrite);
        encoderExit = ClosePipe(pWrite);
    }
    Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Decoder exit: %1   Encoder exit: %2")
            .arg(decoderExit)
            .arg(encoderExit));

    int iResult = 2;
    if (m_bAbort) {
        Log(QStringLiteral("CMovieHandling::ProcessVideo() -> Aborted."));
    } else if (decoderExit == 0 && encoderExit == 0 && frames >= std::max(1, Helper::RoundToInt(double(N) * 0.5))) {
        iResult = Helper::FileExists(GetTmpVideoStreamPath(job)) ? 0 : 2;
    }
    SendStep(40, 1.0f);
    return end(iResult);
}
