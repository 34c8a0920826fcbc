// A file the program does not open from its command line (an ending it does
// not take, whatever the file holds) is named in a warning, at the first
// start and when a second start hands it to the running program; nothing is
// loaded.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QTest>

#include <FreeImage.h>

#include <functional>
#include <memory>

#include "app/appstart.h"
#include "app/hdrapplication.h"
#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/helper.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"

namespace unopened_files_test {

namespace {

const QString kProgram = QStringLiteral(BRIVEX_BIN_DIR) + "/brivex-kavo";
constexpr const char* kPhoto = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";

HDRApplication* App() { return qobject_cast<HDRApplication*>(QCoreApplication::instance()); }

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QImage Photo() { return QImage(kPhoto).scaled(64, 48).convertToFormat(QImage::Format_RGB32); }

void Put32(QByteArray& b, quint32 v, bool bigEndian)
{
    for (int i = 0; i < 4; ++i) b.append(char(bigEndian ? v >> (24 - 8 * i) : v >> (8 * i)));
}

// Sun raster: the 32-byte header, then rows of blue, green, red.
bool WriteRas(const QString& path)
{
    const QImage p = Photo();
    QByteArray b;
    for (const quint32 v : {0x59a66a95u, quint32(p.width()), quint32(p.height()), 24u,
                            quint32(p.width() * p.height() * 3), 1u, 0u, 0u})
        Put32(b, v, true);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const QRgb c = p.pixel(x, y);
            b.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
        }
    return WriteBytes(path, b);
}

// DDS, uncompressed 32-bit: "DDS ", the 124-byte header with its pixel
// format, then the rows.
bool WriteDds(const QString& path)
{
    const QImage p = Photo();
    QByteArray b("DDS ");
    for (const quint32 v : {124u, 0x100Fu, quint32(p.height()), quint32(p.width()), quint32(p.width() * 4), 0u, 0u})
        Put32(b, v, false);
    for (int i = 0; i < 11; ++i) Put32(b, 0, false);
    for (const quint32 v : {32u, 0x41u, 0u, 32u, 0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0xff000000u})
        Put32(b, v, false);
    for (const quint32 v : {0x1000u, 0u, 0u, 0u, 0u}) Put32(b, v, false);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) Put32(b, p.pixel(x, y), false);
    return WriteBytes(path, b);
}

bool WriteIco(const QString& path)
{
    FIBITMAP* photo = FreeImage_Load(FIF_JPEG, kPhoto, 0);
    if (!photo) return false;
    FIBITMAP* small = FreeImage_Rescale(photo, 48, 48, FILTER_BILINEAR);
    FreeImage_Unload(photo);
    FIBITMAP* rgba = small ? FreeImage_ConvertTo32Bits(small) : nullptr;
    if (small) FreeImage_Unload(small);
    const bool ok = rgba && FreeImage_Save(FIF_ICO, rgba, QFile::encodeName(path).constData(), 0);
    if (rgba) FreeImage_Unload(rgba);
    return ok;
}

bool CopyPhoto(const QString& path) { return QFile::copy(kPhoto, path); }

bool WriteVideo(const QString& path)
{
    QProcess p;
    p.start("ffmpeg", {"-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
                       "testsrc=size=64x48:rate=10:duration=1", "-pix_fmt", "yuv420p", path});
    return p.waitForFinished(testutil::kPatienceMs) && p.exitCode() == 0;
}

struct SCase
{
    const char* m_pName;
    QString m_strFile;
    std::function<bool(const QString&)> m_Write;
    // The image library reads it whole (the videos it does not).
    bool m_bPicture;
};

const QVector<SCase>& Cases()
{
    static const QVector<SCase> kCases = {
        {"DDS", "picture.dds", WriteDds, true},
        {"Sun raster", "picture.ras", WriteRas, true},
        {"icon", "picture.ico", WriteIco, true},
        {"a JPEG under another ending", "photo.dat", CopyPhoto, true},
        {"a video", "clip.mp4", WriteVideo, false},
    };
    return kCases;
}

const QString kNotOpened = QStringLiteral("wird nicht geöffnet");

// Answer: the box's title and text are kept, its look saved when named, "Ok"
// clicked.
GUI::ModalAnswer KeepBox(QString* title, QString* text, const QString& screen)
{
    return [title, text, screen](GUI::SModalRequest& r) {
        ASSERT_NE(r.m_pDialog, nullptr);
        auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
        ASSERT_NE(box, nullptr);
        *title = box->windowTitle();
        *text = box->text();
        if (!screen.isEmpty()) {
            box->show();
            testutil::SaveScreen(box, screen);
        }
        QAbstractButton* ok = testutil::FindButton(box, "Ok");
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    };
}

class UnopenedFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        MP_UI_SetAskDiscardWork(0);
        FreeImage_Initialise(FALSE);
        m_folder = QString::fromStdString(testutil::MakeTempDir("unopened"));
        for (const SCase& c : Cases()) {
            const QString path = m_folder + "/" + c.m_strFile;
            ASSERT_TRUE(c.m_Write(path)) << c.m_pName;
            if (!c.m_bPicture) continue;
            const QByteArray name = QFile::encodeName(path);
            FIBITMAP* bitmap = FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0);
            ASSERT_NE(bitmap, nullptr) << c.m_pName;
            FreeImage_Unload(bitmap);
        }
    }
    void TearDown() override
    {
        testing::internal::CaptureStdout();
        m_pWindow.reset();
        testing::internal::GetCapturedStdout();
        CPostProcessing::FreeImages();
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    // The main window as start-up builds it, with the command line of a
    // start with `arguments` from the test's folder.
    void Start(const QStringList& arguments)
    {
        testing::internal::CaptureStdout();
        // One main window at a time, as in the program.
        m_pWindow.reset();
        m_pWindow = std::make_unique<HDRMainWindow>(-1, CommandLineText(QStringList{kProgram} + arguments, m_folder),
                                                    QStringLiteral("Linux (x64 Client)"));
        m_strStartOutput = QString::fromStdString(testing::internal::GetCapturedStdout());
    }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    QString m_oldCurrent;
    QString m_folder;
    QString m_strStartOutput;
};

}  // namespace

TEST_F(UnopenedFileTest, AtTheFirstStartTheWarningNamesTheFile)
{
    for (const SCase& c : Cases()) {
        SCOPED_TRACE(c.m_pName);
        QString title, text;
        GUI::PushModalAnswer(KeepBox(&title, &text, &c == &Cases().first() ? "unopened_first_start" : ""));
        Start({c.m_strFile});
        EXPECT_EQ(GUI::PendingModalAnswers(), 0) << "no box";
        GUI::ClearModalAnswers();
        EXPECT_EQ(title, "Warnung");
        EXPECT_TRUE(text.contains(m_folder + "/" + c.m_strFile)) << text.toStdString();
        EXPECT_TRUE(text.contains(kNotOpened)) << text.toStdString();
        EXPECT_EQ(m_pWindow->m_pExposureSeries, nullptr);
        EXPECT_TRUE(m_strStartOutput.contains("Not opened: " + m_folder + "/" + c.m_strFile))
            << m_strStartOutput.toStdString();
    }
    // A photo the program takes says nothing of the kind.
    ASSERT_TRUE(CopyPhoto(m_folder + "/photo.jpg"));
    Start({"photo.jpg"});
    ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
    EXPECT_FALSE(m_strStartOutput.contains("Not opened")) << m_strStartOutput.toStdString();
}

TEST_F(UnopenedFileTest, ASecondStartHandingItOverGetsTheWarningInTheRunningWindow)
{
    Start({});
    const QMetaObject::Connection connection =
        QObject::connect(App(), &HDRApplication::messageAvailable, m_pWindow.get(), &HDRMainWindow::receiveMessage);
    m_pWindow->resize(1400, 800);
    m_pWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
    for (const SCase& c : Cases()) {
        SCOPED_TRACE(c.m_pName);
        QString title, text;
        GUI::PushModalAnswer(KeepBox(&title, &text, &c == &Cases().first() ? "unopened_second_start" : ""));
        // The real program, started from the file's folder with its name.
        QProcess second;
        second.setWorkingDirectory(m_folder);
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(kProgram, {c.m_strFile});
        ASSERT_TRUE(second.waitForFinished(testutil::kPatienceMs));
        EXPECT_EQ(second.exitCode(), 0);
        EXPECT_TRUE(second.readAll().contains("SendMessage: "));
        EXPECT_TRUE(QTest::qWaitFor([] { return GUI::PendingModalAnswers() == 0; }, testutil::kPatienceMs))
            << "no box";
        GUI::ClearModalAnswers();
        EXPECT_EQ(title, "Warnung");
        EXPECT_TRUE(text.contains(m_folder + "/" + c.m_strFile)) << text.toStdString();
        EXPECT_TRUE(text.contains(kNotOpened)) << text.toStdString();
        EXPECT_EQ(m_pWindow->m_pExposureSeries, nullptr);
    }
    QObject::disconnect(connection);
}

}  // namespace unopened_files_test
