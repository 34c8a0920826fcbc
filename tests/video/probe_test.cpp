// Probes and source queries with the real tools on clips made here.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "tests/video/video_test_util.h"
#include "video/moviehandling.h"

namespace probe_test {

using MH = CMovieHandling;

namespace {

class VideoProbe : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pHost = std::make_unique<vtest::HostInstaller>();
        m_strDir = vtest::TempDir("probe");
        m_pMH = std::make_unique<MH>(nullptr);
    }
    void TearDown() override
    {
        m_pMH.reset();
        m_pHost.reset();
    }
    MH::SJob Open(const QString& src, const QString& dst = QString())
    {
        MH::SSrcDesc s;
        s.m_strPath = src;
        MH::SDstDesc d;
        d.m_strPath = dst;
        return m_pMH->OpenJob(s, d);
    }
    QString Clip() { return vtest::MakeClip(m_strDir); }

    std::unique_ptr<vtest::HostInstaller> m_pHost;
    QString m_strDir;
    std::unique_ptr<MH> m_pMH;
};

TEST_F(VideoProbe, ClipStreamsDurationRateFramesSize)
{
    const QString clip = Clip();
    MH::SJob job = Open(clip);
    EXPECT_EQ(m_pMH->CountStreams(clip, 0), 1);
    EXPECT_EQ(m_pMH->CountStreams(clip, 1), 1);
    EXPECT_EQ(m_pMH->CountStreams(clip, 2), 1);
    EXPECT_EQ(m_pMH->CountStreams(clip, 3), 0);
    EXPECT_EQ(m_pMH->CountStreams(clip, 4), 0);
    EXPECT_EQ(m_pMH->MainVideoStream(clip), 0);
    EXPECT_NEAR(m_pMH->GetDuration(job), 2.0f, 0.05f);
    EXPECT_EQ(m_pMH->SrcFrameRate(job, true), "25/1");
    EXPECT_FLOAT_EQ(m_pMH->GetSrcFPSDefault(job), 25.0f);
    EXPECT_EQ(m_pMH->GetNumFrames(clip), 50);
    EXPECT_EQ(m_pMH->GetResolution(clip), QSize(320, 180));
    EXPECT_EQ(m_pMH->GetSrcResolution(job), QSize(320, 180));
    EXPECT_EQ(m_pMH->GetDisplayAspectRatio(clip), "16:9");
    EXPECT_EQ(m_pMH->GetAudioCodecName(clip, 0), "aac");
    EXPECT_EQ(m_pMH->GetAudioCodecName(clip, 1), "");
    EXPECT_EQ(m_pMH->CountFramesFFprobe(clip, 0), 50);
    EXPECT_EQ(m_pMH->CountFramesFFmpeg(clip, 0), 50);
    EXPECT_EQ(m_pMH->CountFramesFFmpeg(clip, 1), -1);
    m_pMH->CloseJob(job);
}

TEST_F(VideoProbe, RotatedCopySwapsTheSize)
{
    const QString clip = Clip();
    const QString rot = m_strDir + "/rot.mp4";
    ASSERT_TRUE(vtest::RunFFmpeg({"-i", clip, "-c", "copy", "-metadata:s:v:0", "rotate=90", rot}));
    EXPECT_EQ(m_pMH->GetResolution(rot), QSize(180, 320));
}

TEST_F(VideoProbe, MatroskaWithoutStatedCountIsCountedByCopying)
{
    const QString clip = Clip();
    const QString mkv = m_strDir + "/copy.mkv";
    ASSERT_TRUE(vtest::RunFFmpeg({"-i", clip, "-c", "copy", mkv}));
    vtest::CoutCapture log;
    EXPECT_EQ(m_pMH->GetNumFrames(mkv), 50);
    EXPECT_EQ(log.Count("Count frames. This may take a while..."), 1);
    EXPECT_EQ(log.Count("CMovieHandling::CountFramesFFprobe()"), 0);
}

TEST_F(VideoProbe, HighRateIsLimitedOnlyWhenAsked)
{
    const QString fast = m_strDir + "/fast.mkv";
    ASSERT_TRUE(vtest::RunFFmpeg(
        {"-f", "lavfi", "-i", "testsrc=size=64x32:rate=600:duration=0.2", "-c:v", "libx264", "-pix_fmt", "yuv420p", fast}));
    EXPECT_EQ(m_pMH->GetFrameRate(fast, true), "30/1");
    EXPECT_EQ(m_pMH->GetFrameRate(fast, false), "600/1");
}

TEST_F(VideoProbe, MainVideoStreamSkipsSlowStreamAndCoverPicture)
{
    const QString two = m_strDir + "/slowfirst.mp4";
    ASSERT_TRUE(vtest::RunFFmpeg({"-f", "lavfi", "-i", "testsrc=size=64x32:rate=0.5:duration=4", "-f", "lavfi", "-i",
                                  "testsrc=size=64x32:rate=25:duration=2", "-map", "0", "-map", "1", "-c:v", "libx264",
                                  "-pix_fmt", "yuv420p", two}));
    EXPECT_EQ(m_pMH->CountStreams(two, 0), 2);
    EXPECT_EQ(m_pMH->CountStreams(two, 1), 1);
    EXPECT_EQ(m_pMH->MainVideoStream(two), 1);
    EXPECT_EQ(m_pMH->GetFrameRate(two, true), "25/1");

    const QString clip = Clip();
    const QString cover = m_strDir + "/cover.png";
    ASSERT_TRUE(vtest::RunFFmpeg({"-f", "lavfi", "-i", "testsrc=size=64x64", "-frames:v", "1", cover}));
    const QString withCover = m_strDir + "/cover.mp4";
    ASSERT_TRUE(vtest::RunFFmpeg({"-i", cover, "-i", clip, "-map", "0", "-map", "1", "-c", "copy", "-c:v:0", "png",
                                  "-disposition:v:0", "attached_pic", withCover}));
    EXPECT_EQ(m_pMH->CountStreams(withCover, 0), 2);
    // The muxer stores the cover after the clip; its 90000/1 base rate
    // alone would make it a second candidate.
    EXPECT_EQ(m_pMH->CountStreams(withCover, 1), 1);
    EXPECT_EQ(m_pMH->MainVideoStream(withCover), 0);
    EXPECT_EQ(m_pMH->GetResolution(withCover), QSize(320, 180));
}

TEST_F(VideoProbe, EachFileGetsItsOwnAnswers)
{
    const QString a = Clip();
    const QString b = vtest::MakeClip(m_strDir, "small.mp4", "160x96");
    EXPECT_EQ(m_pMH->GetResolution(a), QSize(320, 180));
    EXPECT_EQ(m_pMH->GetResolution(b), QSize(160, 96));
    EXPECT_EQ(m_pMH->GetResolution(a), QSize(320, 180));
    // A file replaced under the same name is probed afresh.
    ASSERT_TRUE(QFile::remove(a));
    ASSERT_TRUE(QFile::copy(b, a));
    EXPECT_EQ(m_pMH->GetResolution(a), QSize(160, 96));
}

TEST_F(VideoProbe, ProbesStayInThePrivateFolder)
{
    const QString decoy = QDir::tempPath() + "/016010300_SrcFormat.ini";
    const QByteArray decoyText = "[format]\nnb_streams=1\n[streams.stream.0]\ncodec_type=audio\n";
    bool madeDecoy = false;
    if (!QFile::exists(decoy)) {
        QFile f(decoy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(decoyText);
        madeDecoy = true;
    }
    const QString clip = Clip();
    MH::SJob job = Open(clip, m_strDir + "/out");
    EXPECT_EQ(m_pMH->GetProgramID(), "016010300");
    EXPECT_EQ(m_pMH->MainVideoStream(clip), 0);
    const QString probe = m_pMH->GetProbeFilePath();
    ASSERT_TRUE(QFile::exists(probe));
    const QFileInfo folder(m_pMH->GetTempFolder());
    EXPECT_NE(folder.absoluteFilePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    const QString work = m_pMH->GetWorkFolder();
    ASSERT_FALSE(work.isEmpty());
    EXPECT_EQ(QFileInfo(work).absolutePath(), QFileInfo(m_strDir).absoluteFilePath());
    m_pMH->CloseJob(job);
    EXPECT_FALSE(QFile::exists(probe));
    EXPECT_FALSE(QFileInfo::exists(work));
    if (madeDecoy) {
        QFile f(decoy);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), decoyText);
        f.close();
        QFile::remove(decoy);
    }
}

TEST_F(VideoProbe, HostileProbeOutputGivesFailureValues)
{
    struct Case {
        const char* name;
        const char* output;
    };
    const Case cases[] = {
        {"truncated", "[format]\\nnb_streams=3\\n[streams.stream.0]\\ncodec_ty"},
        {"huge count", "[format]\\nnb_streams=2000000000\\n[streams.stream.0]\\ncodec_type=audio\\n"},
        {"bad numbers", "[format]\\nnb_streams=x\\nduration=1e999\\n"},
    };
    const QString clip = Clip();
    for (const Case& c : cases) {
        const QString root = vtest::TempDir(c.name);
        vtest::WriteStub(root + "/FFmpeg", "ffprobe", QString("printf '%1'").arg(c.output));
        CBin::SetProgramFolder(root);
        MH mh(nullptr);
        EXPECT_EQ(mh.CountStreams(clip, 0), 0) << c.name;
        EXPECT_EQ(mh.MainVideoStream(clip), -1) << c.name;
        EXPECT_EQ(mh.GetResolution(clip), QSize(-1, -1)) << c.name;
        EXPECT_FLOAT_EQ(mh.GetProbeDuration(clip), -1.0f) << c.name;
    }
    CBin::SetProgramFolder(QString());
}

TEST_F(VideoProbe, InvalidSourceGivesFailureValues)
{
    MH::SJob job = Open(m_strDir + "/missing.mp4");
    EXPECT_FLOAT_EQ(m_pMH->GetDuration(job), -1.0f);
    EXPECT_FLOAT_EQ(m_pMH->GetSrcFPS(job, true), -1.0f);
    EXPECT_EQ(m_pMH->SrcFrameRate(job, false), "");
    EXPECT_EQ(m_pMH->GetSrcResolution(job), QSize(0, 0));
    EXPECT_EQ(m_pMH->GetDstResolution(job), QSize(-1, -1));
    EXPECT_EQ(m_pMH->GetNumFrames(job.m_SrcDesc.m_strPath), -1);
    EXPECT_EQ(m_pMH->ProbeAudioStreams(job.m_SrcDesc.m_strPath), 2);
    m_pMH->CloseJob(job);
}

}  // namespace

}  // namespace probe_test
