// What the progress window's log says after a load that went wrong in part:
// "the maximum number of image files is reached" only when a further file was
// really turned away, never for the one file that was opened.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <iostream>
#include <memory>
#include <sstream>

#include "document/docservices.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/progresswindow.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"

namespace window_loadnotice_test {

namespace {

const QString kLimit = QStringLiteral("Die maximale Anzahl ladbarer Bilddateien ist erreicht.");

// A JPEG cut from a real photo.
QString WritePhoto(const QString& path, int width)
{
    QImage photo("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
    if (photo.isNull() || !photo.scaled(width, width * 3 / 4).save(path)) return QString();
    return path;
}

// The first `keep` of the file at `from`, under `path`.
QString WriteCut(const QString& from, const QString& path, double keep)
{
    QFile in(from), out(path);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
    const QByteArray bytes = in.readAll();
    out.write(bytes.left(qsizetype(double(bytes.size()) * keep)));
    return path;
}

class LoadNoticeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        m_bPreview = Doc::PreviewSizeMode();
        Doc::SetPreviewSizeMode(false);
        MP_UI_SetAskDiscardWork(0);
        MP_UI_SetRAWDevelopmentActive(0);
        Quiet([&] {
            m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        });
        m_pWindow->resize(1400, 800);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
        // The user reads the log the progress window opens on an error, then
        // goes on.
        QObject::connect(&m_reader, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<HDRProgressWindow*>(w);
                if (!progress || !progress->isVisible() || !progress->m_pContinueButton->isVisible()) continue;
                if (progress->property("read").toBool()) continue;
                progress->setProperty("read", true);
                m_logs << progress->m_pLog->toPlainText();
                if (!m_strScreen.isEmpty()) testutil::SaveScreen(progress, m_strScreen);
                QTest::mouseClick(progress->m_pContinueButton, Qt::LeftButton);
            }
        });
        m_reader.start(20);
    }
    void TearDown() override
    {
        m_reader.stop();
        Quiet([&] { m_pWindow.reset(); });
        Doc::SetPreviewSizeMode(m_bPreview);
        CPostProcessing::FreeImages();
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    template <class F>
    void Quiet(F f)
    {
        std::ostringstream sink;
        std::streambuf* old = std::cout.rdbuf(sink.rdbuf());
        f();
        std::cout.rdbuf(old);
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString OpenFile() const
    {
        const CExposureSeries* s = m_pWindow->m_pExposureSeries;
        return s && !s->m_vecExposures.isEmpty() ? s->m_vecExposures.first()->m_strFilePath : QString();
    }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    QTemporaryDir m_dir;
    QString m_oldCurrent;
    bool m_bPreview = true;
    QTimer m_reader;
    QStringList m_logs;
    QString m_strScreen;
};

}  // namespace

TEST_F(LoadNoticeTest, TheLimitIsNamedOnlyWhenAFurtherFileIsTurnedAway)
{
    const QString photo = WritePhoto(Path("photo.jpg"), 320);
    const QString other = WritePhoto(Path("other.jpg"), 200);
    ASSERT_FALSE(photo.isEmpty());
    ASSERT_FALSE(other.isEmpty());
    // Read in part (the decoder complains), and not read at all.
    const QString partly = WriteCut(photo, Path("partly.jpg"), 0.5);
    const QString png = Path("whole.png");
    ASSERT_TRUE(QImage(photo).save(png));
    const QString failed = WriteCut(png, Path("failed.png"), 0.4);
    struct Case
    {
        const char* m_pName;
        QStringList m_Files;
        QString m_strOpened;
        bool m_bLimit;
    } cases[] = {
        {"one file read in part", {partly}, partly, false},
        {"a file that fails before the one opened", {failed, photo}, photo, false},
        {"two photos", {photo, other}, photo, true},
        {"a file read in part and one more", {partly, other}, partly, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_pName);
        m_logs.clear();
        m_strScreen = c.m_bLimit ? QString() : QStringLiteral("load_notice_without_limit");
        // The box about files not read whole may come; its words are not
        // the matter here.
        const GUI::UnansweredHandler old = GUI::SetModalAnswerMode([](const GUI::SModalRequest&) {});
        Quiet([&] { m_pWindow->loadExposureLatitude(c.m_Files, true); });
        GUI::SetModalAnswerMode(old);
        EXPECT_EQ(OpenFile(), c.m_strOpened);
        ASSERT_EQ(m_logs.size(), 1) << "the progress window shows its log once, for the error";
        EXPECT_EQ(m_logs.first().contains(kLimit), c.m_bLimit) << m_logs.first().toStdString();
        Quiet([&] { m_pWindow->newProject(); });
    }
}

}  // namespace window_loadnotice_test
