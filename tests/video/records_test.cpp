// Job records: range rules, conversion test, codec tables, stored form with
// the older keys, and the rate texts.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <cmath>
#include <limits>

#include "tests/video/video_test_util.h"
#include "video/bin.h"
#include "video/moviehandling.h"

namespace records_test {

using MH = CMovieHandling;

namespace {

TEST(VideoRecords, RangeSettersKeepMinimumWidth)
{
    struct Case {
        float start, end;
        bool setMin;
        float value;
        float expectStart, expectEnd;
    };
    const Case cases[] = {
        {0.0f, 1.0f, true, 0.99f, 0.98f, 1.0f},   // start stops 0.02 below the end
        {0.0f, 1.0f, false, 0.0f, 0.0f, 0.02f},   // end stops 0.02 above the start
        {0.3f, 1.0f, true, -0.5f, 0.0f, 1.0f},    // negative start gives 0
        {0.0f, 0.5f, false, 7.0f, 0.0f, 1.0f},    // end above 1 gives 1
        {0.0f, 0.01f, true, 0.5f, 0.0f, 0.01f},   // end below 0.02: start can only be 0
        {0.0f, 1.0f, true, std::nanf(""), 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        MH::SSrcDesc s;
        s.m_fPosRangeMinRel = c.start;
        s.m_fPosRangeMaxRel = c.end;
        if (c.setMin)
            s.SetPosRangeMinRel(c.value);
        else
            s.SetPosRangeMaxRel(c.value);
        EXPECT_NEAR(s.m_fPosRangeMinRel, c.expectStart, 1e-6) << c.start << " " << c.end << " " << c.value;
        EXPECT_NEAR(s.m_fPosRangeMaxRel, c.expectEnd, 1e-6) << c.start << " " << c.end << " " << c.value;
    }
}

TEST(VideoRecords, NeedsConversionByContainerAndRange)
{
    const QString dir = vtest::TempDir("records_conv");
    for (const char* name : {"CLIP.WMV", "clip.mp4", "clip.asf"}) {
        QFile f(dir + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    struct Case {
        const char* name;
        float end;
        bool expect;
    };
    const Case cases[] = {
        {"CLIP.WMV", 1.0f, true}, {"clip.asf", 1.0f, true},     {"clip.mp4", 1.0f, false},
        {"clip.mp4", 0.999f, true}, {"missing.wmv", 0.5f, false}, {"", 0.5f, false},
    };
    for (const Case& c : cases) {
        MH::SSrcDesc s;
        s.m_strPath = *c.name ? dir + "/" + c.name : QString();
        s.m_fPosRangeMaxRel = c.end;
        EXPECT_EQ(s.NeedsConversion(), c.expect) << c.name << " " << c.end;
    }
}

TEST(VideoRecords, CrfAndCodecTables)
{
    MH::SDstDesc d;
    const int crf[] = {37, 31, 23, 13, 1};
    for (int q = 0; q < 5; ++q) {
        d.m_eQuality = MH::SDstDesc::EQuality(q);
        d.m_eCodec = MH::SDstDesc::eCODEC1;
        EXPECT_EQ(MH::GetCrf(d), -2);
        d.m_eCodec = MH::SDstDesc::eCODEC0;
        EXPECT_EQ(MH::GetCrf(d), crf[q]);
    }
    d.m_eQuality = MH::SDstDesc::EQuality(5);
    EXPECT_EQ(MH::GetCrf(d), -1);
    d.m_eQuality = MH::SDstDesc::EQuality(-1);
    EXPECT_EQ(MH::GetCrf(d), -1);

    MH::SJob job;
    const char* ext[] = {"mp4", "avi", "mkv", "mp4"};
    for (int c = 0; c < 4; ++c) {
        job.m_DstDesc.m_eCodec = MH::SDstDesc::ECodec(c);
        EXPECT_EQ(MH::GetDstFileExtension(job), ext[c]);
        EXPECT_EQ(MH::IsCodecAvailable(job.m_DstDesc.m_eCodec), c < 2);
        EXPECT_EQ(MH::HasQualitySetting(job), c != 1);
    }
    job.m_DstDesc.m_eCodec = MH::SDstDesc::ECodec(9);
    EXPECT_EQ(MH::GetCodecName(job), "");
    EXPECT_EQ(MH::GetDstFileExtension(job), "");
    EXPECT_EQ(MH::GetAudioFileExtension("ac3"), "ac3");
    EXPECT_EQ(MH::GetAudioFileExtension("opus"), "");
    EXPECT_EQ(MH::CodecToText(MH::SDstDesc::ECodec(9)), "eCODEC0");
    EXPECT_EQ(MH::TextToQuality("ebest"), MH::SDstDesc::eNORMAL);  // names are case-sensitive
}

TEST(VideoRecords, SaveAndLoadRoundTrip)
{
    const QString file = vtest::TempDir("records_ini") + "/project.ini";
    MH::SSrcDesc src;
    src.m_strPath = "/videos/clip ä.mp4";
    src.m_fPosRangeMinRel = 0.25f;
    src.m_fPosRangeMaxRel = 0.75f;
    MH::SDstDesc dst;
    dst.m_strPath = "/videos/out";
    dst.m_iResolution = QSize(640, 360);
    dst.m_bFlipY = true;
    dst.m_bSrcFPS = false;
    dst.m_fFPS = 29.97f;
    dst.m_eCodec = MH::SDstDesc::eCODEC1;
    dst.m_eQuality = MH::SDstDesc::eBEST;
    dst.m_eArtefact = MH::SDstDesc::eSTRONG;
    dst.m_bCopyAudio = false;
    {
        QSettings s(file, QSettings::IniFormat);
        s.beginGroup("Video");
        src.Save(s);
        dst.Save(s);
        s.endGroup();
    }
    QSettings s(file, QSettings::IniFormat);
    EXPECT_EQ(s.value("Video/DstDesc/PersistentSettings/eQuality").toString(), "eBEST");
    s.beginGroup("Video");
    MH::SSrcDesc src2;
    MH::SDstDesc dst2;
    src2.Load(s);
    dst2.Load(s);
    EXPECT_EQ(src2.m_strPath, src.m_strPath);
    EXPECT_FLOAT_EQ(src2.m_fPosRangeMinRel, 0.25f);
    EXPECT_FLOAT_EQ(src2.m_fPosRangeMaxRel, 0.75f);
    EXPECT_EQ(dst2.m_strPath, dst.m_strPath);
    EXPECT_EQ(dst2.m_iResolution, QSize(640, 360));
    EXPECT_TRUE(dst2.m_bFlipY);
    EXPECT_FALSE(dst2.m_bSrcFPS);
    EXPECT_FLOAT_EQ(dst2.m_fFPS, 29.97f);
    EXPECT_FALSE(dst2.Differs(dst));
}

TEST(VideoRecords, LoadsOlderKeysAndFallsBack)
{
    const QString file = vtest::TempDir("records_legacy") + "/old.ini";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[DstDesc]\nm_strPath=/v/out\nm_eQuality=eBEST\nm_eCodec=eCODEC7\nm_bCopyAudio=false\n"
                "m_fFPS=nan\n[SrcDesc]\nm_fPosRangeMaxRel=inf\nm_fPosRangeMinRel=0.5\n");
    }
    QSettings s(file, QSettings::IniFormat);
    MH::SDstDesc d;
    d.m_eArtefact = MH::SDstDesc::eMAXIMAL;  // loading starts from defaults
    d.Load(s);
    EXPECT_EQ(d.m_eQuality, MH::SDstDesc::eBEST);
    EXPECT_EQ(d.m_eCodec, MH::SDstDesc::eCODEC0);
    EXPECT_EQ(d.m_eArtefact, MH::SDstDesc::eUNCHANGED);
    EXPECT_FALSE(d.m_bCopyAudio);
    EXPECT_FLOAT_EQ(d.m_fFPS, -2.0f);
    MH::SSrcDesc src;
    src.Load(s);
    EXPECT_FLOAT_EQ(src.m_fPosRangeMinRel, 0.5f);
    EXPECT_FLOAT_EQ(src.m_fPosRangeMaxRel, 1.0f);
}

TEST(VideoRecords, SetResolutionNormalisesThroughHost)
{
    vtest::HostInstaller host;
    MH::SDstDesc d;
    {
        vtest::CoutCapture log;
        d.SetResolution(QSize(645, 363));
        EXPECT_EQ(d.m_iResolution, QSize(640, 360));
        EXPECT_EQ(log.Count("Resolution has been normalised (645/363 -> 640/360)."), 1);
    }
    vtest::CoutCapture log;
    d.SetResolution(QSize(640, 360));
    EXPECT_EQ(log.Count("normalised"), 0);
}

TEST(VideoRecords, JobValidity)
{
    MH::SJob job;
    EXPECT_TRUE(job.IsValid(false, false));
    EXPECT_FALSE(job.IsValid(true, false));
    EXPECT_FALSE(job.IsValid(false, true));
    job.m_DstDesc.m_strPath = "/x/out";
    EXPECT_TRUE(job.IsValid(false, true));
}

TEST(VideoTexts, RationalsAndRateTexts)
{
    struct R {
        const char* text;
        float value;
    };
    for (const R& r : {R{"30000/1001", 29.97003f}, R{"25", -1.0f}, R{"/25", 0.0f}, R{"25/0", -1.0f},
                       R{"-25/1", -1.0f}, R{"", -1.0f}, R{"1/2/3", -1.0f}, R{"abc/5", 0.0f}})
        EXPECT_NEAR(MH::RationalToFloat(r.text), r.value, 1e-4) << r.text;
    EXPECT_EQ(MH::InvertRational("1/50"), "50/1");
    EXPECT_EQ(MH::InvertRational("1/2/3"), "");
    EXPECT_EQ(MH::InvertRational(""), "");

    EXPECT_EQ(MH::FrameRateToText(29.97f), "2997/100");
    EXPECT_EQ(MH::FrameRateToText(25.0f), "2500/100");
    EXPECT_EQ(MH::FrameRateToText(0.0f), "0/100");
    EXPECT_EQ(MH::FrameRateToText(-1.0f), "");
    EXPECT_EQ(MH::FrameRateToText(std::numeric_limits<float>::infinity()), "");
    EXPECT_EQ(MH::FrameRateToText(std::nanf("")), "");
    EXPECT_EQ(MH::FrameRateToText(3e7f), "");
    EXPECT_EQ(MH::SizeToText(QSize(1920, 1080)), "1920x1080");
    EXPECT_EQ(MH::StripFileExtension("/a/b.c/clip.mp4"), "/a/b.c/clip");
    EXPECT_EQ(MH::StripFileExtension(".hidden"), ".hidden");
    EXPECT_EQ(MH::GetFolderPart("/a/b/clip.mp4"), "/a/b");
    EXPECT_EQ(MH::GetFolderPart("clip.mp4"), "");
}

TEST(VideoTexts, FrameProgress)
{
    struct P {
        const char* text;
        int frame;
    };
    for (const P& p : {P{"frame=  123 fps= 25 q=-1.0", 123}, P{"frame=", -1}, P{"no progress here", -1},
                       P{"frame=0 fps=0.0", 0}, P{"size=1kB\nframe=   5\nframe=  9", 5}, P{"frame=x12", -1},
                       P{"frame=99999999999999", 999999999}})
        EXPECT_EQ(CBin::ParseFrameProgress(p.text), p.frame) << p.text;
}

}  // namespace

}  // namespace records_test
