// Whole jobs through the real ffmpeg: the frame loop with the host's frame
// work, conversion of ranges and .wmv sources, encoders, audio streams,
// metadata, failures and aborts, and the extraction of single frames.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <functional>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_zoom.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/helper_buffers.h"
#include "gui/foundation/progressthread.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/video/video_test_util.h"
#include "tools/sr_defaults.h"
#include "video/moviehandling.h"

namespace pipeline_test {

// Failure messages show texts as texts.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using MH = CMovieHandling;
using FrameFn = std::function<void(Helper::CRGB24Buffer&, Helper::CRGB24Buffer&)>;

namespace {

const bool g_modalMode = testutil::InstallModalAnswerMode();

// The host with a frame handler the test chooses.
class FrameHost : public vtest::TestHost
{
public:
    void OnVideoFrame(Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) override
    {
        ++m_iFrames;
        if (m_Handler) m_Handler(src, dst);
    }
    FrameFn m_Handler;
    int m_iFrames = 0;
};

// x2 nearest neighbour with inverted colours: a result known byte for byte.
void NearestInverted(Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst)
{
    const int sw = src.m_Size.width(), dw = dst.m_Size.width(), dh = dst.m_Size.height();
    const unsigned char* s = src.GetData();
    unsigned char* d = dst.GetData();
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x)
            for (int c = 0; c < 3; ++c)
                d[(size_t(y) * dw + x) * 3 + c] = 255 - s[(size_t(y / 2) * sw + x / 2) * 3 + c];
}

// The super-resolution zoom x2 of each frame.
void ZoomTwice(Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst)
{
    const int w = src.m_Size.width(), h = src.m_Size.height();
    std::vector<uint16_t> rgb48(size_t(w) * h * 3);
    for (size_t i = 0; i < rgb48.size(); ++i) rgb48[i] = uint16_t(src.GetData()[i] * 257);
    SRParams a = srtools::DefaultParams(2.0f);
    a.gammaalias = 1;
    a.image = rgb48.data();
    a.width = w;
    a.height = h;
    ASSERT_EQ(MP_SR_Zoom(a), MP_SUCCESS);
    int32_t ow = 0, oh = 0;
    const uint16_t* out = MP_SR_GetResultImage(&ow, &oh);
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(QSize(ow, oh), dst.m_Size);
    for (size_t i = 0; i < size_t(ow) * oh * 3; ++i) dst.GetData()[i] = uint8_t(out[i] >> 8);
}

QString RealFFmpeg() { return QStandardPaths::findExecutable(QStringLiteral("ffmpeg")); }

// Output of a tool run; empty when it failed.
QByteArray RunTool(const QString& tool, const QStringList& args, QByteArray* err = nullptr)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QByteArray();
    if (err) *err = p.readAllStandardError();
    return p.readAllStandardOutput();
}

// "key=value" lines of ffprobe for the selected streams.
QString Probe(const QString& file, const QString& select, const QString& entries, bool bCount = false)
{
    QStringList args = {"-v", "error", "-select_streams", select, "-show_entries", entries, "-of",
                        "default=noprint_wrappers=1"};
    if (bCount) args << "-count_frames";
    return QString::fromUtf8(RunTool("ffprobe", args << file)).trimmed();
}

// Duration of the video stream in seconds.
float Duration(const QString& file)
{
    const QString s = QString::fromUtf8(RunTool(
        "ffprobe", {"-v", "error", "-select_streams", "v", "-show_entries", "stream=duration", "-of", "csv=p=0", file}));
    return s.trimmed().toFloat();
}

// Frame n of a video as RGB24.
QByteArray DecodeFrame(const QString& file, int n)
{
    return RunTool("ffmpeg", {"-nostdin", "-v", "error", "-i", file, "-vf", QStringLiteral("select=eq(n\\,%1)").arg(n),
                          "-vsync", "0", "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
}

QStringList Entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Answer to the error box: keeps its text and clicks "Ok".
GUI::ModalAnswer ReadError(QString* text)
{
    return [text](GUI::SModalRequest& r) {
        auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
        ASSERT_NE(box, nullptr);
        *text = box->text();
        QAbstractButton* ok = testutil::FindButton(box, "Ok");
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    };
}

class VideoPipeline : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        ASSERT_TRUE(g_modalMode && GUI::IsModalAnswerMode());
        MP_InitValues(4);
        MP_UI_SetLogOutput(0);
        Video::SetMovieHost(&m_Host);
        m_strDir = vtest::TempDir("pipeline");
        m_strSrcDir = m_strDir + "/src";
        m_strDstDir = m_strDir + "/dst";
        QDir().mkpath(m_strSrcDir);
        QDir().mkpath(m_strDstDir);
    }
    void TearDown() override
    {
        m_pMH.reset();
        CBin::SetProgramFolder(QString());
        Video::SetMovieHost(nullptr);
        MP_SR_ReleaseBuffers();
    }

    // ffmpeg as a wrapper that records each run's arguments (one per line
    // after a "--run" line), then does what `body` says (default: the real
    // tool). Made before the movie handler so it finds the wrapper. The
    // decoder and the encoder of the frame pipes start together: each run
    // holds a lock on the log while it writes, so their lines never mix.
    void Wrap(const QString& body = QString())
    {
        const QString root = m_strDir + "/tools";
        m_strArgLog = root + "/args.txt";
        vtest::WriteStub(root + "/FFmpeg", "ffmpeg",
                         "( flock 9; { echo --run; for a in \"$@\"; do echo \"$a\"; done; } >&9 ) 9>> '" +
                             m_strArgLog + "'\n" + (body.isEmpty() ? "exec '" + RealFFmpeg() + "' \"$@\"" : body));
        CBin::SetProgramFolder(root);
    }
    // The recorded runs, each a list of its arguments.
    QList<QStringList> Runs() const
    {
        QList<QStringList> runs;
        for (const QString& line : QString::fromUtf8(ReadAll(m_strArgLog)).split('\n')) {
            if (line == "--run")
                runs.append(QStringList());
            else if (!runs.isEmpty() && !line.isEmpty())
                runs.last() << line;
        }
        return runs;
    }
    // The first run whose arguments contain `part`. Values after a flag are
    // read with value(): a flag that ends a run reads as empty, not past the end.
    QStringList RunWith(const QString& part) const
    {
        for (const QStringList& r : Runs())
            if (r.contains(part)) return r;
        return {};
    }

    MH& Handler()
    {
        if (!m_pMH) m_pMH = std::make_unique<MH>(nullptr);
        return *m_pMH;
    }
    MH::SJob Open(const QString& src, const QString& dstBase, MH::SDstDesc::ECodec codec = MH::SDstDesc::eCODEC0,
                  QSize size = QSize(-2, -2))
    {
        MH::SSrcDesc s;
        s.m_strPath = src;
        MH::SDstDesc d;
        d.m_strPath = dstBase;
        d.m_eCodec = codec;
        d.m_iResolution = size;
        return Handler().OpenJob(s, d);
    }
    int Process(MH::SJob& job)
    {
        const int r = Handler().ProcessJob(job);
        Handler().CloseJob(job);
        return r;
    }
    QString Clip(const QString& name, const QStringList& args)
    {
        const QString path = m_strSrcDir + "/" + name;
        EXPECT_TRUE(vtest::RunFFmpeg(args + QStringList{path}));
        return path;
    }
    // 25 fps testsrc with an AAC tone.
    QString AacClip(const QString& name, int seconds, const QString& size = "160x90")
    {
        const QString d = QString::number(seconds);
        return Clip(name, {"-f", "lavfi", "-i", "testsrc=size=" + size + ":rate=25:duration=" + d, "-f", "lavfi", "-i",
                           "sine=frequency=440:duration=" + d, "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac",
                           "-shortest"});
    }

    FrameHost m_Host;
    std::unique_ptr<MH> m_pMH;
    QString m_strDir, m_strSrcDir, m_strDstDir, m_strArgLog;
};

TEST_F(VideoPipeline, ZoomedFramesBecomeAnH264MovieWithTheSourceAudio)
{
    const QString src = AacClip("clip.mp4", 1);
    m_Host.m_Handler = ZoomTwice;
    MH::SJob job = Open(src, m_strDstDir + "/result", MH::SDstDesc::eCODEC0, QSize(320, 180));
    EXPECT_EQ(Process(job), 0);
    const QString out = m_strDstDir + "/result.mp4";
    EXPECT_EQ(Entries(m_strDstDir), QStringList{"result.mp4"});
    EXPECT_EQ(Probe(out, "v", "stream=codec_name,pix_fmt,width,height,nb_read_frames", true),
              "codec_name=h264\nwidth=320\nheight=180\npix_fmt=yuv420p\nnb_read_frames=25");
    EXPECT_EQ(Probe(out, "a", "stream=codec_name"), "codec_name=aac");
    EXPECT_EQ(m_Host.m_iFrames, 25);
}

TEST_F(VideoPipeline, RangesAndWmvSourcesAreConvertedFirst)
{
    const QString clip = AacClip("two.mp4", 2);
    const QString wmv = Clip("clip.wmv", {"-f", "lavfi", "-i", "testsrc=size=160x90:rate=25:duration=2", "-f", "lavfi",
                                          "-i", "sine=duration=2", "-c:v", "wmv2", "-c:a", "wmav2", "-shortest"});
    struct Case {
        QString src;
        float from, to;
        QStringList range;  // expected in the conversion's arguments
        float seconds, tolerance;
    };
    const Case cases[] = {{clip, 0.25f, 0.75f, {"-ss", "00:00:00.500", "-t", "00:00:01.000"}, 1.0f, 0.04f},
                          {wmv, 0.0f, 1.0f, {}, 2.0f, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.src.toStdString());
        Wrap();
        QFile::remove(m_strArgLog);
        MH::SSrcDesc s;
        s.m_strPath = c.src;
        s.SetPosRangeMinRel(c.from);
        s.SetPosRangeMaxRel(c.to);
        MH::SDstDesc d;
        d.m_strPath = m_strDstDir + "/out";
        MH::SJob job = Handler().OpenJob(s, d);
        ASSERT_EQ(Process(job), 0);
        const QStringList convert = RunWith("-loglevel");
        ASSERT_FALSE(convert.isEmpty());
        const int at = convert.indexOf("-i");
        EXPECT_EQ(convert.mid(at + 2, c.range.size()), c.range);
        EXPECT_EQ(convert.value(at + 2 + c.range.size()), "-r");
        // The frames come from the converted file.
        const QStringList decode = RunWith("image2pipe");
        ASSERT_GE(decode.indexOf("-i"), 0);
        EXPECT_TRUE(decode.value(decode.indexOf("-i") + 1).endsWith("_Tmp_ConvertedMovie.mp4"));
        const QByteArray log = ReadAll(Helper::GetUserFolder() + "MovieHandling.log");
        EXPECT_TRUE(log.contains("'CATEGORY_VIDEOCONVERT' added."));
        EXPECT_NEAR(Duration(m_strDstDir + "/out.mp4"), c.seconds, c.tolerance);
        EXPECT_EQ(Entries(m_strDstDir), QStringList{"out.mp4"});
        m_pMH.reset();
    }
}

TEST_F(VideoPipeline, EncodersKeepTheHandlersFrames)
{
    const QString src = AacClip("clip.mp4", 1);
    QByteArray frame10;
    m_Host.m_Handler = [&](Helper::CRGB24Buffer& s, Helper::CRGB24Buffer& d) {
        NearestInverted(s, d);
        if (m_Host.m_iFrames == 11)
            frame10 = QByteArray(reinterpret_cast<const char*>(d.GetData()), int(d.m_uiSize));
    };
    MH::SJob raw = Open(src, m_strDstDir + "/raw", MH::SDstDesc::eCODEC1, QSize(320, 180));
    GUI::PushModalAnswer(testutil::ClickButton("Ja"));
    ASSERT_EQ(Process(raw), 0);
    const QString avi = m_strDstDir + "/raw.avi";
    EXPECT_EQ(Probe(avi, "v", "stream=codec_name,pix_fmt"), "codec_name=rawvideo\npix_fmt=rgba");
    ASSERT_EQ(frame10.size(), 320 * 180 * 3);
    EXPECT_TRUE(DecodeFrame(avi, 10) == frame10);

    m_Host.m_iFrames = 0;
    MH::SJob h264 = Open(src, m_strDstDir + "/h264", MH::SDstDesc::eCODEC0, QSize(320, 180));
    h264.m_DstDesc.m_eQuality = MH::SDstDesc::eNORMAL;
    ASSERT_EQ(Process(h264), 0);
    EXPECT_TRUE(ReadAll(Helper::GetUserFolder() + "MovieHandling.log").contains("   Quality parameter: 23"));
    QByteArray err;
    RunTool("ffmpeg", {"-nostdin", "-i", m_strDstDir + "/h264.mp4", "-i", avi, "-lavfi", "[0:v][1:v]psnr", "-f", "null", "-"},
        &err);
    const QRegularExpressionMatch m = QRegularExpression("average:([0-9.]+|inf)").match(QString::fromUtf8(err));
    ASSERT_TRUE(m.hasMatch()) << err.toStdString();
    const QString db = m.captured(1);
    EXPECT_TRUE(db == "inf" || db.toDouble() >= 30.0) << db.toStdString();
}

// Decoding, frame work and encoding overlap; the encoder still gets every
// frame in order, and a frame the handler leaves alone repeats the frame
// before it, as one destination buffer for all frames would.
TEST_F(VideoPipeline, EncoderGetsEveryFrameInOrder)
{
    const QString src = AacClip("clip.mp4", 1);
    QByteArray expected;
    QByteArray previous(320 * 180 * 3, '\0');
    m_Host.m_Handler = [&](Helper::CRGB24Buffer& s, Helper::CRGB24Buffer& d) {
        if (m_Host.m_iFrames % 7 != 3) {
            NearestInverted(s, d);
        } else {
            EXPECT_TRUE(QByteArray(reinterpret_cast<const char*>(d.GetData()), int(d.m_uiSize)) == previous)
                << "frame " << m_Host.m_iFrames;
        }
        previous = QByteArray(reinterpret_cast<const char*>(d.GetData()), int(d.m_uiSize));
        expected += previous;
    };
    MH::SJob raw = Open(src, m_strDstDir + "/raw", MH::SDstDesc::eCODEC1, QSize(320, 180));
    GUI::PushModalAnswer(testutil::ClickButton("Ja"));
    ASSERT_EQ(Process(raw), 0);
    EXPECT_EQ(m_Host.m_iFrames, 25);
    const QByteArray got = RunTool("ffmpeg", {"-nostdin", "-v", "error", "-i", m_strDstDir + "/raw.avi", "-f", "rawvideo",
                                              "-pix_fmt", "rgb24", "-"});
    ASSERT_EQ(got.size(), 25 * 320 * 180 * 3);
    EXPECT_TRUE(got == expected);
}

// Cancelling while a tool hangs ends the job at once: the tool is ended, no
// file is left and the earlier result stays.
TEST_F(VideoPipeline, CancelDoesNotWaitForAHangingTool)
{
    const QString src = AacClip("clip.mp4", 1);
    const QString dst = m_strDstDir + "/out.mp4";
    struct Case {
        const char* name;
        QString body;
    };
    const QString real = "\nexec '" + RealFFmpeg() + "' \"$@\"";
    const Case cases[] = {
        // Three frames of 160x90, then nothing more and no end.
        {"decoder hangs",
         "case \"$*\" in *image2pipe*) '" + RealFFmpeg() + "' \"$@\" | head -c 129600; exec sleep 100000;; esac" + real},
        {"encoder hangs", "case \"$*\" in *'-f rawvideo'*) head -c 200000 > /dev/null; exec sleep 100000;; esac" + real},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QFile f(dst);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("earlier result");
        }
        Wrap(c.body);
        m_Host.m_iFrames = 0;
        // The cancel comes while the frame loop waits for the hanging tool.
        m_Host.m_Handler = [&](Helper::CRGB24Buffer&, Helper::CRGB24Buffer&) {
            if (m_Host.m_iFrames != 3) return;
            GUI::PushModalAnswer(testutil::ClickButton("Ja"));
            QTimer::singleShot(0, &Handler(), [this] { Handler().OnAbort(); });
        };
        MH::SJob job = Open(src, m_strDstDir + "/out", MH::SDstDesc::eCODEC0, QSize(320, 180));
        EXPECT_EQ(Process(job), 3);
        EXPECT_EQ(m_Host.m_iFrames, 3);
        EXPECT_EQ(Entries(m_strDstDir), QStringList{"out.mp4"});
        EXPECT_EQ(ReadAll(dst), QByteArray("earlier result"));
        m_pMH.reset();
    }
}

TEST_F(VideoPipeline, EveryCodecWritesItsOwnStreamAndContainer)
{
    const QString src = AacClip("clip.mp4", 1);
    struct Case {
        MH::SDstDesc::ECodec codec;
        MH::SDstDesc::EQuality quality;
        const char* file;
        const char* stream;  // codec and pixel format of the result
        const char* crf;     // after "-crf" in the encoder's arguments
    };
    const Case cases[] = {
        {MH::SDstDesc::eCODEC0, MH::SDstDesc::eBEST, "out.mp4", "codec_name=h264\npix_fmt=yuv420p", "1"},
        {MH::SDstDesc::eCODEC2, MH::SDstDesc::eLOWEST, "out.mkv", "codec_name=av1\npix_fmt=yuv420p", "37"},
        {MH::SDstDesc::eCODEC3, MH::SDstDesc::eNORMAL, "out.mp4", "codec_name=hevc\npix_fmt=yuv420p", "23"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Wrap();
        QFile::remove(m_strArgLog);
        MH::SJob job = Open(src, m_strDstDir + "/out", c.codec);
        job.m_DstDesc.m_eQuality = c.quality;
        ASSERT_EQ(Process(job), 0);
        const QString out = m_strDstDir + "/" + c.file;
        EXPECT_EQ(Entries(m_strDstDir), QStringList{c.file});
        EXPECT_EQ(Probe(out, "v", "stream=codec_name,pix_fmt"), c.stream);
        EXPECT_EQ(Probe(out, "a", "stream=codec_name"), "codec_name=aac");
        const QStringList encode = RunWith("-an");
        ASSERT_GE(encode.indexOf("-crf"), 0);
        EXPECT_EQ(encode.value(encode.indexOf("-crf") + 1), c.crf);
        QFile::remove(out);
        m_pMH.reset();
    }
}

TEST_F(VideoPipeline, AlteredFrameRateReachesBothPipes)
{
    const QString src = AacClip("clip.mp4", 2);
    Wrap();
    MH::SJob job = Open(src, m_strDstDir + "/slow");
    job.m_DstDesc.m_bSrcFPS = false;
    job.m_DstDesc.m_fFPS = 12.5f;
    ASSERT_EQ(Process(job), 0);
    for (const char* pipe : {"image2pipe", "-an"}) {
        const QStringList run = RunWith(pipe);
        ASSERT_GE(run.indexOf("-r"), 0) << pipe;
        EXPECT_EQ(run.value(run.indexOf("-r") + 1), "1250/100") << pipe;
    }
    // Every frame the handler gave is in the movie, at the new rate.
    EXPECT_NEAR(m_Host.m_iFrames, 25, 2);
    EXPECT_EQ(Probe(m_strDstDir + "/slow.mp4", "v", "stream=r_frame_rate,nb_read_frames", true),
              QStringLiteral("r_frame_rate=25/2\nnb_read_frames=%1").arg(m_Host.m_iFrames));

    // A rate that cannot be written: nothing is started.
    QFile::remove(m_strArgLog);
    MH::SJob none = Open(src, m_strDstDir + "/none");
    none.m_DstDesc.m_bSrcFPS = false;
    none.m_DstDesc.m_fFPS = -1.0f;
    QString text;
    GUI::PushModalAnswer(ReadError(&text));
    EXPECT_EQ(Process(none), 2);
    EXPECT_EQ(text, "An unexpected error has occurred. Code: 0130");
    EXPECT_TRUE(RunWith("image2pipe").isEmpty());
}

TEST_F(VideoPipeline, AudioStreamsAreCopiedOrConvertedAndCombined)
{
    const QString two = Clip("two.mkv", {"-f", "lavfi", "-i", "testsrc=size=160x90:rate=25:duration=1", "-f", "lavfi",
                                         "-i", "sine=frequency=440:duration=1", "-f", "lavfi", "-i",
                                         "sine=frequency=880:duration=1", "-map", "0", "-map", "1", "-map", "2", "-c:v",
                                         "libx264", "-pix_fmt", "yuv420p", "-c:a:0", "aac", "-c:a:1", "libopus"});
    Wrap();
    MH::SJob job = Open(two, m_strDstDir + "/two");
    ASSERT_EQ(Process(job), 0);
    const QStringList first = RunWith("0:a:0"), second = RunWith("0:a:1");
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    EXPECT_EQ(first.value(first.indexOf("-acodec") + 1), "copy");
    EXPECT_TRUE(first.last().endsWith("_Tmp_AudioStream0.aac"));
    EXPECT_EQ(second.value(second.indexOf("-acodec") + 1), "aac");
    EXPECT_TRUE(second.last().endsWith("_Tmp_AudioStream1.aac"));
    const QStringList combine = RunWith("-c:v:0");
    const int v = combine.indexOf("0:v");
    ASSERT_GE(v, 0);
    EXPECT_EQ(combine.mid(v + 1), (QStringList{"-map", "1:a", "-map", "2:a", "-c:v:0", "copy", "-c:a:0", "copy",
                                                "-c:a:1", "copy", "-y", combine.last()}));
    EXPECT_EQ(Probe(m_strDstDir + "/two.mp4", "a", "stream=codec_name"), "codec_name=aac\ncodec_name=aac");

    // Without audio; and a source turned by a quarter.
    const QString clip = AacClip("clip.mp4", 1, "320x180");
    MH::SJob silent = Open(clip, m_strDstDir + "/silent");
    silent.m_DstDesc.m_bCopyAudio = false;
    ASSERT_EQ(Process(silent), 0);
    EXPECT_EQ(Probe(m_strDstDir + "/silent.mp4", "a", "stream=codec_name"), "");
    EXPECT_EQ(Probe(m_strDstDir + "/silent.mp4", "v", "stream=width,height"), "width=320\nheight=180");

    const QString rot = m_strSrcDir + "/rot.mp4";
    ASSERT_TRUE(vtest::RunFFmpeg({"-i", clip, "-c", "copy", "-metadata:s:v:0", "rotate=90", rot}));
    MH::SJob turned = Open(rot, m_strDstDir + "/turned");
    ASSERT_EQ(Process(turned), 0);
    const QString out = m_strDstDir + "/turned.mp4";
    EXPECT_EQ(Probe(out, "v", "stream=width,height,display_aspect_ratio"),
              "width=180\nheight=320\ndisplay_aspect_ratio=9:16");
    const QString sideData = Probe(out, "v", "stream_side_data=rotation");
    EXPECT_TRUE(sideData.isEmpty() || sideData == "rotation=0") << sideData.toStdString();
    EXPECT_EQ(Probe(out, "a", "stream=codec_name"), "codec_name=aac");
}

// The job's progress display comes from the windows: its stop button asks
// the job's question and a confirmed stop ends the job as aborted.
TEST_F(VideoPipeline, TheProgressWindowsStopButtonAbortsTheJob)
{
    const QString src = AacClip("clip.mp4", 1);
    const QString dst = m_strDstDir + "/out.mp4";
    QString title;
    bool bClicked = false;
    m_Host.m_Handler = [&](Helper::CRGB24Buffer&, Helper::CRGB24Buffer&) {
        if (m_Host.m_iFrames != 5) return;
        HDRProgressThread* pGuard = g_pCurrentProgressThread;
        ASSERT_NE(pGuard, nullptr);
        ASSERT_NE(pGuard->m_pWindow, nullptr);
        QPushButton* pStop = pGuard->m_pWindow->m_pStopButton;
        ASSERT_NE(pStop, nullptr);
        ASSERT_TRUE(pStop->isEnabled());
        GUI::PushModalAnswer(testutil::ClickButton("Ja", &title));
        QTest::mouseClick(pStop, Qt::LeftButton);
        bClicked = true;
    };
    MH::SJob job = Open(src, m_strDstDir + "/out");
    EXPECT_EQ(Process(job), 3);
    EXPECT_TRUE(bClicked);
    EXPECT_EQ(title, "Videobearbeitung");
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_EQ(m_Host.m_iFrames, 5);
    EXPECT_FALSE(QFile::exists(dst));
    m_Host.m_Handler = nullptr;
}

TEST_F(VideoPipeline, FailuresLeaveNothingAndKeepTheDestination)
{
    const QString src = AacClip("clip.mp4", 1);
    const QString dst = m_strDstDir + "/out.mp4";
    const QByteArray earlier("earlier result");
    auto writeEarlier = [&] {
        QFile f(dst);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(earlier);
    };

    // The user stops after five frames.
    writeEarlier();
    m_Host.m_Handler = [&](Helper::CRGB24Buffer&, Helper::CRGB24Buffer&) {
        if (m_Host.m_iFrames != 5) return;
        GUI::PushModalAnswer(testutil::ClickButton("Ja"));
        Handler().OnAbort();
    };
    MH::SJob job = Open(src, m_strDstDir + "/out");
    EXPECT_EQ(Process(job), 3);
    EXPECT_EQ(m_Host.m_iFrames, 5);
    EXPECT_EQ(Entries(m_strDstDir), QStringList{"out.mp4"});
    EXPECT_EQ(ReadAll(dst), earlier);
    m_Host.m_Handler = nullptr;
    m_pMH.reset();

    struct Case {
        const char* name;
        QString body;  // the wrapper's behaviour
        bool range;
        const char* code;
        QSize size;
    };
    const QString real = "\nexec '" + RealFFmpeg() + "' \"$@\"";
    // An encoder that takes a few frames and dies; a decoder that delivers
    // every frame but fails; a conversion that fails; frames too large for
    // memory (no tool may start).
    const Case cases[] = {
        {"encoder dies", "case \"$*\" in *'-f rawvideo'*) head -c 200000 > /dev/null; exit 1;; esac" + real, false,
         "0130", QSize(-2, -2)},
        {"decoder fails", "case \"$*\" in *image2pipe*) '" + RealFFmpeg() + "' \"$@\"; exit 1;; esac" + real, false,
         "0130", QSize(-2, -2)},
        {"conversion fails", "exit 1", true, "0030", QSize(-2, -2)},
        {"frame too large", "exit 1", false, "0130", QSize(60000, 60000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeEarlier();
        Wrap(c.body);
        QFile::remove(m_strArgLog);
        MH::SSrcDesc s;
        s.m_strPath = src;
        if (c.range) s.SetPosRangeMinRel(0.5f);
        MH::SDstDesc d;
        d.m_strPath = m_strDstDir + "/out";
        d.m_iResolution = c.size;
        MH::SJob failing = Handler().OpenJob(s, d);
        QString text;
        GUI::PushModalAnswer(ReadError(&text));
        EXPECT_EQ(Process(failing), 2);
        EXPECT_EQ(text, QString("An unexpected error has occurred. Code: ") + c.code);
        EXPECT_EQ(Entries(m_strDstDir), QStringList{"out.mp4"});
        EXPECT_EQ(ReadAll(dst), earlier);
        EXPECT_EQ(RunWith("image2pipe").isEmpty(), c.range || c.size.width() > 10000);
        m_pMH.reset();
    }
}

TEST_F(VideoPipeline, AudioOrMetadataFailuresStillGiveTheVideo)
{
    const QString src = Clip("clip.mp4", {"-f", "lavfi", "-i", "testsrc=size=160x90:rate=25:duration=1", "-f", "lavfi",
                                          "-i", "sine=duration=1", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac",
                                          "-metadata", "title=Brivex clip", "-shortest"});
    const QString real = "\nexec '" + RealFFmpeg() + "' \"$@\"";
    struct Case {
        const char* name;
        QString body;
        const char* audio;           // the result's audio streams
        const char* title;           // the result's title tag
        QStringList lines, notLines;  // of the job log
    };
    const Case cases[] = {
        {"extraction fails", "case \"$*\" in *'0:a:0'*) exit 1;; esac" + real, "", "TAG:title=Brivex clip",
         {"Audio has been skipped.", "Metadata have been included."}, {"Metadata have been skipped."}},
        // A failed run that leaves a broken file behind.
        {"metadata run fails",
         "case \"$*\" in *-map_chapters*) for last; do :; done; echo broken > \"$last\"; exit 1;; esac" + real,
         "codec_name=aac", "", {"Metadata run failed.", "Metadata have been skipped."}, {"Audio has been skipped."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wrap(c.body);
        MH::SJob job = Open(src, m_strDstDir + "/out");
        EXPECT_EQ(Process(job), 0);
        const QString out = m_strDstDir + "/out.mp4";
        EXPECT_EQ(Entries(m_strDstDir), QStringList{"out.mp4"});
        EXPECT_EQ(Probe(out, "v", "stream=codec_name,nb_read_frames", true), "codec_name=h264\nnb_read_frames=25");
        EXPECT_EQ(Probe(out, "a", "stream=codec_name"), c.audio);
        EXPECT_EQ(Probe(out, "v", "format_tags=title"), c.title);
        const QByteArray log = ReadAll(Helper::GetUserFolder() + "MovieHandling.log");
        for (const QString& line : c.lines) EXPECT_TRUE(log.contains(line.toUtf8())) << line.toStdString();
        for (const QString& line : c.notLines) EXPECT_FALSE(log.contains(line.toUtf8())) << line.toStdString();
        QFile::remove(out);
        m_pMH.reset();
    }
}

TEST_F(VideoPipeline, FrameExtractionRetriesOnlyNearTheEnd)
{
    // Ten seconds of sound, two of picture.
    const QString src = Clip("long.mp4", {"-f", "lavfi", "-i", "testsrc=size=160x90:rate=25:duration=2", "-f", "lavfi",
                                          "-i", "sine=duration=10", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a",
                                          "aac"});
    auto seeks = [&] {
        QStringList times;
        for (const QStringList& r : Runs())
            if (r.contains("-frames:v")) times << r.value(r.indexOf("-ss") + 1);
        return times;
    };

    Wrap();
    {
        vtest::CoutCapture log;
        EXPECT_EQ(Handler().ExtractFrame(src, "png", 9800, 5000, true, nullptr), "");
        EXPECT_EQ(seeks(), (QStringList{"00:00:09.800", "00:00:09.300", "00:00:08.300"}));
        EXPECT_EQ(log.Count("Extraction at position 8300 of 10000 ms Doesn't work -> Stop immediately."), 1);
    }

    QFile::remove(m_strArgLog);
    const QSize size(320, 180);
    const QString image = Handler().ExtractFrame(src, "png", 1000, 5000, false, &size);
    ASSERT_FALSE(image.isEmpty());
    EXPECT_EQ(QImage(image).size(), size);
    const QStringList run = Runs().value(0);
    EXPECT_EQ(run.value(run.indexOf("-vf") + 1), "scale=320:180");
    EXPECT_TRUE(run.contains("-noaccurate_seek"));

    // A tool that never writes the image: position 0 is tried once.
    Wrap("exit 1");
    QFile::remove(m_strArgLog);
    {
        vtest::CoutCapture log;
        EXPECT_EQ(Handler().ExtractFrame(src, "png", -200, 5000, true, nullptr), "");
        EXPECT_EQ(seeks(), QStringList{"00:00:00.000"});
        EXPECT_EQ(log.Count("Extraction has been aborted."), 1);
        EXPECT_FALSE(QFile::exists(image));  // the earlier image is gone
    }

    // Only through an open job.
    MH::SSrcDesc s;
    s.m_strPath = src;
    MH::SJob closed(s, MH::SDstDesc());
    vtest::CoutCapture log;
    EXPECT_EQ(Handler().ExtractSrcFrame(closed, "jpg", 0, 1000, true, nullptr), "");
    EXPECT_EQ(log.Count("CMovieHandling::ExtractSrcFrame() -> Either job is invalid or not open."), 1);
}

}  // namespace

}  // namespace pipeline_test
