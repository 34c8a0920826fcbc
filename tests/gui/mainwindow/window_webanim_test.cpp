// Before/after exports: the web page with its JPEG sequence and the
// QuickTime movie written by the program itself, checked with ffprobe and
// by reading the files back.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QtEndian>
#include <iostream>
#include <memory>
#include <sstream>

#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/foundation/progresswindow.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "tests/common/test_util.h"
#include "tests/common/quiet_stdout.h"

namespace window_webanim_test {

namespace {

const char* const kPhoto = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";

using Quiet = testutil::QuietStdout;

QString RunTool(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(testutil::kPatienceMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

quint32 BigEndian32(const QByteArray& data, qsizetype at)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(data.constData() + at));
}

class WebAnimTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_strOldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        CRuntimeState::instance()->m_bPreviewMode = false;
        m_previousModalMode = GUI::SetModalAnswerMode([this](const GUI::SModalRequest& r) { m_unanswered << int(r.m_eKind); });
        m_strDir = QString::fromStdString(testutil::MakeTempDir("webanim"));
        {
            Quiet quiet;
            m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        }
        m_pWindow->resize(1400, 800);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
    }
    void TearDown() override
    {
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previousModalMode));
        {
            Quiet quiet;
            if (m_pWindow) {
                delete m_pWindow->m_pExposureSeries;
                m_pWindow->m_pExposureSeries = nullptr;
            }
            m_pWindow.reset();
        }
        CRuntimeState::instance()->m_bPreviewMode = true;
        QDir::setCurrent(m_strOldCurrent);
        MP_UI_Exit();
    }
    // A real photo scaled to the size, opened as the window's series.
    void OpenPhoto(int w, int h)
    {
        const QString path = m_strDir + QStringLiteral("/photo_%1x%2.jpg").arg(w).arg(h);
        ASSERT_TRUE(QImage(kPhoto).scaled(w, h).save(path, "JPG", 90));
        Quiet quiet;
        delete m_pWindow->m_pExposureSeries;
        auto* series = new CExposureSeries();
        VecSExp files;
        SExp e;
        e.m_strFilePath = path;
        files.append(e);
        series->LoadImages(files);
        m_pWindow->m_pExposureSeries = series;
        ASSERT_EQ(series->CurrentWidth(), w);
        ASSERT_EQ(series->CurrentHeight(), h);
    }
    void AnswerPath(const QString& path)
    {
        GUI::PushModalAnswer([path](GUI::SModalRequest& r) { r.m_strResult = path; });
    }
    void AnswerOpenUrl()
    {
        GUI::PushModalAnswer([this](GUI::SModalRequest& r) {
            EXPECT_EQ(r.m_eKind, GUI::SModalRequest::eOPEN_URL);
            m_opened << r.m_Url;
            r.m_bOpened = true;
        });
    }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    QString m_strOldCurrent, m_strDir;
    QList<int> m_unanswered;
    QList<QUrl> m_opened;
    GUI::UnansweredHandler m_previousModalMode;
};

TEST_F(WebAnimTest, WebPageAndSequence)
{
    struct SCase
    {
        int m_iW, m_iH, m_iOutW, m_iOutH;
    };
    for (const SCase& c : {SCase{4000, 3000, 1280, 960}, SCase{3000, 4000, 768, 1024}}) {
        SCOPED_TRACE(testing::Message() << c.m_iW << "x" << c.m_iH);
        OpenPhoto(c.m_iW, c.m_iH);
        const QString target = m_strDir + QStringLiteral("/web_%1").arg(c.m_iW);
        QDir().mkpath(target);
        m_opened.clear();
        AnswerPath(target);
        AnswerOpenUrl();
        {
            Quiet quiet;
            m_pWindow->CreateWebAnimation(80, QStringLiteral("A & B"), QStringLiteral("<b>"));
        }
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        const QStringList folders = QDir(target).entryList({"*_html_*"}, QDir::Dirs);
        ASSERT_EQ(folders.size(), 1);
        const QString folder = target + "/" + folders.first();
        for (int k = 0; k < 14; ++k) {
            const QImage frame(folder + QString::asprintf("/ImageSequence/%04d.jpg", k));
            EXPECT_EQ(frame.size(), QSize(c.m_iOutW, c.m_iOutH)) << k;
        }
        QFile page(folder + "/Web.html");
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        EXPECT_EQ(html.count(QStringLiteral("<img")), 16);
        EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt; - A &amp; B</br>")));
        EXPECT_FALSE(html.contains(QStringLiteral("<b>")));
        EXPECT_TRUE(html.contains(QStringLiteral("charset=utf-8")));
        ASSERT_EQ(m_opened.size(), 1);
        EXPECT_EQ(m_opened.first().toLocalFile(), folder + "/Web.html");
    }
    // The wipe: frame 0 is the unprocessed picture, frame 7 the processed one;
    // in the HDR step both are the same picture.
    const QString folder = QDir(m_strDir + "/web_3000").entryList({"*_html_*"}, QDir::Dirs).value(0);
    const QImage f0(m_strDir + "/web_3000/" + folder + "/ImageSequence/0000.jpg");
    const QImage f7(m_strDir + "/web_3000/" + folder + "/ImageSequence/0007.jpg");
    EXPECT_EQ(f0.pixelColor(384, 512).red() / 8, f7.pixelColor(384, 512).red() / 8);
    EXPECT_TRUE(m_unanswered.isEmpty());
}

TEST_F(WebAnimTest, QuickTimeMovie)
{
    OpenPhoto(4000, 3000);
    const QString movie = m_strDir + "/clip";
    AnswerPath(movie);
    AnswerOpenUrl();
    {
        Quiet quiet;
        m_pWindow->Create3DVideo(80, QStringLiteral("Autor"), QStringLiteral("Titel"));
    }
    ASSERT_EQ(m_opened.size(), 1);
    EXPECT_EQ(m_opened.first().toLocalFile(), movie + ".mov");
    EXPECT_EQ(RunTool("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                              "stream=codec_name,width,height,nb_read_frames:format=duration", "-of", "csv=p=0",
                              movie + ".mov"})
                  .split('\n')
                  .join('|'),
              QStringLiteral("mjpeg,800,600,14|14.000000"));
    // ftyp and wide, then mdat with the samples, then the 736-byte moov.
    QFile f(movie + ".mov");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    ASSERT_GT(data.size(), 36 + 736);
    EXPECT_EQ(data.mid(32, 4), QByteArray("mdat"));
    const quint32 samples = BigEndian32(data, 28) - 8;
    EXPECT_EQ(qint64(data.size()), 36 + qint64(samples) + 736);
    EXPECT_EQ(data.mid(data.size() - 736 + 4, 4), QByteArray("moov"));
    const qsizetype stsz = data.indexOf("stsz");
    const qsizetype stco = data.indexOf("stco");
    ASSERT_GT(stsz, 0);
    ASSERT_GT(stco, 0);
    quint64 sum = 0;
    for (int i = 0; i < 14; ++i) sum += BigEndian32(data, stsz + 16 + 4 * i);
    EXPECT_EQ(sum, samples);
    EXPECT_EQ(BigEndian32(data, stco + 12), 36u);
    // The first sample is a whole JPEG starting at the chunk offset.
    EXPECT_EQ(quint8(data[36]), 0xFF);
    EXPECT_EQ(quint8(data[37]), 0xD8);
    for (int k = 0; k < 14; ++k)
        EXPECT_FALSE(QFile::exists(Helper::GetUserFolder() + QString::asprintf("%04d.jpg", k))) << k;
    EXPECT_TRUE(m_unanswered.isEmpty());
}

TEST_F(WebAnimTest, PortraitMovieIsCentredAndUnwritableMovieIsReported)
{
    OpenPhoto(3000, 4000);
    const QString movie = m_strDir + "/portrait.MOV";
    AnswerPath(movie);
    AnswerOpenUrl();
    {
        Quiet quiet;
        m_pWindow->Create3DVideo(90, QString(), QString());
    }
    ASSERT_TRUE(QFile::exists(movie));
    const QString png = m_strDir + "/portrait.png";
    RunTool("ffmpeg", {"-nostdin", "-y", "-v", "error", "-i", movie, "-frames:v", "1", png});
    ASSERT_TRUE(QFile::exists(png));
    const QImage frame(png);
    ASSERT_EQ(frame.size(), QSize(800, 600));
    auto columnMean = [&](int x) {
        double s = 0.0;
        for (int y = 0; y < 600; ++y) s += qGray(frame.pixel(x, y));
        return s / 600.0;
    };
    // 450 x 600 picture from x = 175: black bars on both sides.
    EXPECT_LT(columnMean(170), 4.0);
    EXPECT_LT(columnMean(630), 4.0);
    EXPECT_GT(columnMean(180), 20.0);
    EXPECT_GT(columnMean(619), 20.0);

    // A movie that cannot be written: the progress window shows the error and
    // waits for "continue"; nothing opened, frame files removed.
    m_opened.clear();
    AnswerPath(m_strDir + "/missing/folder/x.mov");
    QString errorLog;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        HDRProgressThread* t = g_pCurrentProgressThread;
        if (!t || !t->m_pWindow || t->m_pWindow->m_pContinueButton->isHidden()) return;
        errorLog = t->m_pWindow->m_pLog->toPlainText();
        t->m_pWindow->m_pContinueButton->click();
    });
    user.start(20);
    {
        Quiet quiet;
        m_pWindow->Create3DVideo(90, QString(), QString());
    }
    user.stop();
    EXPECT_TRUE(errorLog.contains(QStringLiteral("x.mov"))) << errorLog.toStdString();
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_TRUE(m_unanswered.isEmpty());
    EXPECT_FALSE(QFile::exists(m_strDir + "/missing/folder/x.mov"));
    for (int k = 0; k < 14; ++k)
        EXPECT_FALSE(QFile::exists(Helper::GetUserFolder() + QString::asprintf("%04d.jpg", k))) << k;
}

TEST_F(WebAnimTest, NothingWithoutASeries)
{
    ASSERT_EQ(m_pWindow->m_pExposureSeries, nullptr);
    m_pWindow->CreateWebAnimation(80, QString(), QString());
    m_pWindow->Create3DVideo(80, QString(), QString());
    EXPECT_TRUE(m_unanswered.isEmpty());
}

}  // namespace

}  // namespace window_webanim_test
