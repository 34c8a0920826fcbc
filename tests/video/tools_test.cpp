// Tool processes: the locator, ffprobe's tries, frame pipes without a shell.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <csignal>
#include <vector>

#include "tests/video/video_test_util.h"
#include "video/bin.h"
#include "video/moviehandling.h"

namespace tools_test {

namespace {

class PathGuard
{
public:
    PathGuard() : m_Old(qgetenv("PATH")), m_OldDir(QDir::currentPath()) {}
    ~PathGuard()
    {
        qputenv("PATH", m_Old);
        QDir::setCurrent(m_OldDir);
        CBin::SetProgramFolder(QString());
    }

private:
    QByteArray m_Old;
    QString m_OldDir;
};

TEST(VideoTools, LocatorPrefersProgramFolderThenPathNeverCurrentDir)
{
    PathGuard guard;
    const QString root = vtest::TempDir("locator");
    const QString beside = vtest::WriteStub(root + "/prog/FFmpeg", "ffprobe", "echo beside");
    const QString onPath = vtest::WriteStub(root + "/bin", "ffprobe", "echo path");
    vtest::WriteStub(root + "/cwd", "ffprobe", "echo cwd");
    QDir::setCurrent(root + "/cwd");
    qputenv("PATH", (root + "/bin:.::relative").toUtf8());
    CBin::SetProgramFolder(root + "/prog");

    CFFprobeBin probe(nullptr);
    EXPECT_EQ(probe.GetExecutablePath(), beside);
    QDir(root + "/prog/FFmpeg").removeRecursively();
    EXPECT_EQ(probe.GetExecutablePath(), onPath);

    // Only the current directory holds one: none is found and nothing runs.
    qputenv("PATH", ".::cwd");
    CFFprobeBin none(nullptr);
    EXPECT_EQ(none.GetExecutablePath(), "");
    EXPECT_FALSE(none.ExecutableExists());
    EXPECT_FALSE(none.Execute({"-version"}, false, false));
    EXPECT_FALSE(none.IsAvailable());
}

TEST(VideoTools, AvailableOnceButStartNeedsTheTool)
{
    PathGuard guard;
    const QString root = vtest::TempDir("available");
    const QString stub = vtest::WriteStub(root + "/FFmpeg", "ffmpeg", "exit 0");
    qputenv("PATH", "/nonexistent");
    CBin::SetProgramFolder(root);
    CFFmpegBin bin(nullptr);
    EXPECT_TRUE(bin.IsAvailable());
    QFile::remove(stub);
    EXPECT_TRUE(bin.IsAvailable());
    EXPECT_FALSE(bin.ExecutableExists());
    EXPECT_FALSE(bin.Execute({"-version"}, true, false));
}

TEST(VideoTools, FFmpegAlwaysGetsNoStdinAndFrameProgress)
{
    PathGuard guard;
    const QString root = vtest::TempDir("nostdin");
    const QString argsFile = root + "/args.txt";
    vtest::WriteStub(root + "/FFmpeg", "ffmpeg",
                     "printf '%s\\n' \"$@\" > '" + argsFile + "'\necho 'frame=   42 fps=0.0 q=0.0'");
    CBin::SetProgramFolder(root);
    CFFmpegBin bin(nullptr);
    ASSERT_TRUE(bin.Execute({"-i", "a b.mp4"}, true, true));
    EXPECT_TRUE(bin.m_bFinishedOK);
    EXPECT_EQ(bin.m_iLastFrame, 42);
    QFile f(argsFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("-nostdin\n-i\na b.mp4\n"));
}

TEST(VideoTools, ProbeThatPrintsNothingTriesThreeTimesAndKeepsTheFile)
{
    PathGuard guard;
    const QString root = vtest::TempDir("emptyprobe");
    vtest::WriteStub(root + "/FFmpeg", "ffprobe", "exit 0");
    CBin::SetProgramFolder(root);
    const QString out = root + "/out.ini";
    {
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    CFFprobeBin probe(nullptr);
    vtest::CoutCapture log;
    EXPECT_FALSE(probe.Execute({"-v", "quiet", "x.mp4"}, out));
    EXPECT_EQ(log.Count("CFFprobeBin::Execute() -> No data have been read."), 3);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep"));
}

TEST(VideoTools, NewRunKillsTheRunningOne)
{
    PathGuard guard;
    const QString root = vtest::TempDir("rerun");
    vtest::WriteStub(root + "/FFmpeg", "ffmpeg", "exec sleep 30");
    CBin::SetProgramFolder(root);
    CFFmpegBin bin(nullptr);
    ASSERT_TRUE(bin.Execute({"first"}, false, false));
    const qint64 first = bin.m_pProcess->processId();
    EXPECT_TRUE(bin.IsRunning());
    ASSERT_TRUE(bin.Execute({"second"}, false, false));
    EXPECT_NE(bin.m_pProcess->processId(), first);
    EXPECT_NE(::kill(pid_t(first), 0), 0);  // the first one is gone
    bin.Kill();
    EXPECT_FALSE(bin.IsRunning());
}

TEST(VideoTools, ReadPipeDeliversRawFramesAndExitStatus)
{
    const int w = 32, h = 16, frames = 5;
    CFFmpegBin ffmpeg(nullptr);
    const QStringList cmd = QStringList{ffmpeg.GetExecutablePath()} +
                            CFFmpegBin::WithNoStdin({"-v", "error", "-f", "lavfi", "-i",
                                                     "testsrc=size=32x16:rate=5:duration=1", "-f", "rawvideo",
                                                     "-pix_fmt", "rgb24", "-"});
    FILE* pipe = CMovieHandling::OpenPipe(cmd, "rb");
    ASSERT_NE(pipe, nullptr);
    std::vector<unsigned char> frame(w * h * 3);
    int read = 0;
    while (std::fread(frame.data(), 1, frame.size(), pipe) == frame.size()) ++read;
    EXPECT_EQ(read, frames);
    EXPECT_EQ(CMovieHandling::ClosePipe(pipe), 0);
}

TEST(VideoTools, PipeArgumentsReachTheToolUnchanged)
{
    const QString arg = "a b\"c;$(touch x) 'q' *";
    FILE* pipe = CMovieHandling::OpenPipe({"/bin/sh", "-c", "printf '%s' \"$0\"; exit 3", arg}, "rb");
    ASSERT_NE(pipe, nullptr);
    char buf[256] = {};
    const size_t n = std::fread(buf, 1, sizeof(buf) - 1, pipe);
    EXPECT_EQ(QString::fromUtf8(buf, int(n)), arg);
    EXPECT_EQ(CMovieHandling::ClosePipe(pipe), 3);
}

TEST(VideoTools, DeadEncoderIsAShortWrite)
{
    FILE* pipe = CMovieHandling::OpenPipe({"/bin/sh", "-c", "exit 0"}, "wb");
    ASSERT_NE(pipe, nullptr);
    std::vector<unsigned char> frame(1 << 20, 7);
    size_t written = frame.size();
    for (int i = 0; i < 8 && written == frame.size(); ++i) written = CMovieHandling::WriteFrame(frame.data(), frame.size(), pipe);
    EXPECT_LT(written, frame.size());
    EXPECT_EQ(CMovieHandling::WriteFrame(nullptr, 10, pipe), 0u);
    CMovieHandling::ClosePipe(pipe);
    EXPECT_EQ(CMovieHandling::OpenPipe({}, "rb"), nullptr);
    EXPECT_EQ(CMovieHandling::OpenPipe({"/nonexistent/tool"}, "rb"), nullptr);
}

}  // namespace

}  // namespace tools_test
