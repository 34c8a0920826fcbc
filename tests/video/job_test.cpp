// Job life through the modal seam: opening twice, refusals, questions,
// errors, abort, and what stays of the destination.
#include <gtest/gtest.h>

#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include "gui/foundation/helper.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/video/video_test_util.h"
#include "video/moviehandling.h"

namespace job_test {

using MH = CMovieHandling;

namespace {

const bool g_modalMode = testutil::InstallModalAnswerMode();

// Answer: reads the message box's text, keeps a screenshot, clicks "Ok".
GUI::ModalAnswer ReadErrorBox(QString* text, const char* screen = nullptr)
{
    return [text, screen](GUI::SModalRequest& r) {
        auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
        ASSERT_NE(box, nullptr);
        *text = box->text();
        EXPECT_EQ(box->windowTitle(), "Unexpected error");
        if (screen) testutil::SaveScreen(box, screen);
        QAbstractButton* ok = testutil::FindButton(box, "Ok");
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    };
}

QString LogPath() { return Helper::GetUserFolder() + "MovieHandling.log"; }

class VideoJob : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(g_modalMode && GUI::IsModalAnswerMode());
        m_pHost = std::make_unique<vtest::HostInstaller>();
        m_strDir = vtest::TempDir("job");
        m_pMH = std::make_unique<MH>(nullptr);
        QFile::remove(LogPath());
    }
    void TearDown() override
    {
        m_pMH.reset();
        m_pHost.reset();
    }
    MH::SJob Open(const QString& src, const QString& dst, MH::SDstDesc::ECodec codec = MH::SDstDesc::eCODEC0)
    {
        MH::SSrcDesc s;
        s.m_strPath = src;
        MH::SDstDesc d;
        d.m_strPath = dst;
        d.m_eCodec = codec;
        return m_pMH->OpenJob(s, d);
    }

    std::unique_ptr<vtest::HostInstaller> m_pHost;
    QString m_strDir;
    std::unique_ptr<MH> m_pMH;
};

TEST_F(VideoJob, SecondOpenGivesDefaultJobAndKeepsTheFirst)
{
    const QString clip = vtest::MakeClip(m_strDir);
    MH::SJob first = Open(clip, m_strDir + "/out");
    EXPECT_EQ(first.m_SrcDesc.m_strPath, clip);
    vtest::CoutCapture log;
    MH::SJob second = Open(clip, m_strDir + "/other");
    EXPECT_EQ(log.Count("CMovieHandling::OpenJob() -> Job already open."), 1);
    EXPECT_TRUE(second.m_SrcDesc.m_strPath.isEmpty());
    EXPECT_TRUE(second.m_DstDesc.m_strPath.isEmpty());
    EXPECT_TRUE(m_pMH->IsJobOpen());
    m_pMH->CloseJob(first);
    EXPECT_FALSE(m_pMH->IsJobOpen());
    m_pMH->CloseJob(first);
    EXPECT_EQ(log.Count("CMovieHandling::CloseJob() -> Job already closed."), 1);
}

TEST_F(VideoJob, RefusedJobsReturnTwoWithoutDialog)
{
    const QString clip = vtest::MakeClip(m_strDir);
    // Invalid source; empty destination; closed job.
    MH::SJob job = Open(m_strDir + "/missing.mp4", m_strDir + "/out");
    EXPECT_EQ(m_pMH->ProcessJob(job), 2);
    m_pMH->CloseJob(job);
    job = Open(clip, QString());
    EXPECT_EQ(m_pMH->GetWorkFolder(), "");  // loading a video has no work folder
    EXPECT_EQ(m_pMH->ProcessJob(job), 2);
    m_pMH->CloseJob(job);
    EXPECT_EQ(m_pMH->ProcessJob(MH::SJob(job.m_SrcDesc, MH::SDstDesc())), 2);
    EXPECT_FALSE(QFile::exists(LogPath()));
}

TEST_F(VideoJob, UncompressedAnsweredNoEndsBeforeTheJobLog)
{
    const QString clip = vtest::MakeClip(m_strDir);
    MH::SJob job = Open(clip, m_strDir + "/out", MH::SDstDesc::eCODEC1);
    QString title;
    GUI::PushModalAnswer(testutil::ClickButton("Nein", &title));
    EXPECT_EQ(m_pMH->ProcessJob(job), 3);
    EXPECT_EQ(title, "Videobearbeitung");
    EXPECT_FALSE(QFile::exists(LogPath()));
    m_pMH->CloseJob(job);
}

TEST_F(VideoJob, StreamChecksShowTheirErrors)
{
    const QString two = m_strDir + "/two.mp4";
    ASSERT_TRUE(vtest::RunFFmpeg({"-f", "lavfi", "-i", "testsrc=size=64x32:rate=25:duration=1", "-f", "lavfi", "-i",
                                  "testsrc=size=64x32:rate=25:duration=1", "-map", "0", "-map", "1", "-c:v", "libx264",
                                  "-pix_fmt", "yuv420p", two}));
    QStringList nine = {"-f", "lavfi", "-i", "testsrc=size=64x32:rate=25:duration=1", "-f", "lavfi", "-i",
                        "sine=duration=1", "-map", "0"};
    for (int i = 0; i < 9; ++i) nine << "-map" << "1";
    const QString many = m_strDir + "/nine.mkv";
    ASSERT_TRUE(vtest::RunFFmpeg(nine + QStringList{"-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", many}));

    struct Case {
        QString src;
        const char* code;
        const char* screen;
    };
    for (const Case& c : {Case{two, "0101", "video_error_0101"}, Case{many, "0201", nullptr}}) {
        MH::SJob job = Open(c.src, m_strDir + "/out");
        QString text;
        GUI::PushModalAnswer(ReadErrorBox(&text, c.screen));
        EXPECT_EQ(m_pMH->ProcessJob(job), 2);
        EXPECT_EQ(text, QString("An unexpected error has occurred. Code: ") + c.code);
        m_pMH->CloseJob(job);
    }
    EXPECT_TRUE(QFile::exists(LogPath()));
}

TEST_F(VideoJob, FailedJobKeepsTheDestinationAndLogsItsStreams)
{
    const QString clip = vtest::MakeClip(m_strDir);
    const QString dst = m_strDir + "/result.mp4";
    {
        QFile f(dst);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier result");
    }
    // A selected part whose conversion fails.
    const QString root = vtest::TempDir("failing_tools");
    vtest::WriteStub(root + "/FFmpeg", "ffmpeg", "exit 1");
    CBin::SetProgramFolder(root);
    MH::SSrcDesc s;
    s.m_strPath = clip;
    s.SetPosRangeMinRel(0.5f);
    MH::SDstDesc d;
    d.m_strPath = m_strDir + "/result";
    MH::SJob job = m_pMH->OpenJob(s, d);
    ASSERT_EQ(m_pMH->GetDstPath(job), dst);
    QString text;
    GUI::PushModalAnswer(ReadErrorBox(&text));
    EXPECT_EQ(m_pMH->ProcessJob(job), 2);
    CBin::SetProgramFolder(QString());
    EXPECT_EQ(text, "An unexpected error has occurred. Code: 0030");
    QFile f(dst);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("earlier result"));
    QFile log(LogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray lines = log.readAll();
    EXPECT_TRUE(lines.contains("CMovieHandling::ProcessJob() -> main-video-stream(s): 1"));
    EXPECT_TRUE(lines.contains("CMovieHandling::ProcessJob() -> audio-stream(s): 1"));
    EXPECT_TRUE(lines.contains("'CATEGORY_VIDEOAUDIO' added."));
    EXPECT_TRUE(lines.contains("'CATEGORY_VIDEOCONVERT' added."));
    EXPECT_TRUE(lines.contains("CMovieHandling::ConvertVideo() -> Conversion failed."));
    EXPECT_TRUE(m_pMH->IsJobOpen());
    EXPECT_EQ(m_pMH->GetWorkFolder(), "");
    m_pMH->CloseJob(job);
}

TEST_F(VideoJob, ConfirmedAbortKillsARunningCount)
{
    const QString clip = vtest::MakeClip(m_strDir);
    const QString root = vtest::TempDir("abort_tools");
    vtest::WriteStub(root + "/FFmpeg", "ffmpeg", "echo 'frame=    7 fps=0.0'\nexec sleep 60");
    CBin::SetProgramFolder(root);
    MH mh(nullptr);
    bool bAsked = false;
    QTimer timer;
    // The user asks once the count itself runs (the stream probe comes first).
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (bAsked || !mh.m_pFFmpeg->IsRunning()) return;
        bAsked = true;
        GUI::PushModalAnswer(testutil::ClickButton("Ja"));
        mh.OnAbort();
    });
    timer.start(50);
    const int count = mh.CountFramesFFmpeg(clip, 0);
    timer.stop();
    CBin::SetProgramFolder(QString());
    EXPECT_TRUE(bAsked);
    EXPECT_TRUE(mh.IsAborted());
    EXPECT_FALSE(mh.IsWorking());
    EXPECT_FALSE(mh.m_pFFmpeg->m_bFinishedOK);
    EXPECT_GE(count, 0);
}

TEST_F(VideoJob, DeclinedAbortLetsTheToolRun)
{
    const QString root = vtest::TempDir("noabort_tools");
    const QString go = root + "/go";
    // The tool ends only after the question was answered.
    vtest::WriteStub(root + "/FFmpeg", "ffmpeg",
                     "while [ ! -f '" + go + "' ]; do sleep 0.05; done\necho 'frame=   12'");
    CBin::SetProgramFolder(root);
    MH mh(nullptr);
    bool bAsked = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (bAsked || !mh.m_pFFmpeg->IsRunning()) return;
        bAsked = true;
        GUI::PushModalAnswer(testutil::ClickButton("Nein"));
        mh.OnAbort();
        QFile f(go);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    });
    timer.start(50);
    ASSERT_TRUE(mh.m_pFFmpeg->Execute({"-i", "x"}, true, true));
    timer.stop();
    CBin::SetProgramFolder(QString());
    EXPECT_TRUE(bAsked);
    EXPECT_FALSE(mh.IsAborted());
    EXPECT_TRUE(mh.m_pFFmpeg->m_bFinishedOK);
    EXPECT_EQ(mh.m_pFFmpeg->m_iLastFrame, 12);
}

TEST_F(VideoJob, OpenerGetsOnlyExistingFilesAsLocalUrls)
{
    const QString clip = vtest::MakeClip(m_strDir);
    MH::SJob job = Open(clip, m_strDir + "/none");
    QUrl seen;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        ASSERT_EQ(r.m_eKind, GUI::SModalRequest::eOPEN_URL);
        seen = r.m_Url;
        r.m_bOpened = true;
    });
    m_pMH->OpenSource(job);
    EXPECT_EQ(seen, QUrl::fromLocalFile(clip));
    m_pMH->OpenDestination(job);  // no such file: nothing is asked
    EXPECT_FALSE(m_pMH->DstExists(job));
    m_pMH->CloseJob(job);
}

}  // namespace

}  // namespace job_test
