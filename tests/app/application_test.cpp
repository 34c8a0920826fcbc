// The application object: single instance across real processes, the input
// lock of engine runs, and the fatal-error handler.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <memory>
#include <new>
#include <stdexcept>

#include <unistd.h>

#include "app/hdrapplication.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/progressthread.h"
#include "gui/foundation/progresswindow.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"

namespace application_test {

namespace {

HDRApplication* App() { return qobject_cast<HDRApplication*>(QCoreApplication::instance()); }

// A plain program start in its own process: "--instance-child" args. A
// first instance runs until its standard input closes.
class ChildStart
{
public:
    explicit ChildStart(const QStringList& args, const QString& home = QString(),
                        const QList<QPair<QString, QString>>& extraEnv = {}, const QString& workDir = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!home.isEmpty()) env.insert("HOME", home);
        for (const auto& e : extraEnv) env.insert(e.first, e.second);
        m_process.setProcessEnvironment(env);
        if (!workDir.isEmpty()) m_process.setWorkingDirectory(workDir);
        m_process.start(QCoreApplication::applicationFilePath(), QStringList{"--instance-child"} + args);
    }
    ~ChildStart()
    {
        if (m_process.state() == QProcess::NotRunning) return;
        // Ended as a program ends, so that it closes its channel.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(testutil::kPatienceMs)) {
            ADD_FAILURE() << "a start did not end when its input closed";
            m_process.kill();
            m_process.waitForFinished(testutil::kPatienceMs);
        }
    }
    // Reads output until a line starts with prefix; returns the line (empty
    // when the start ended without one).
    QString WaitForLine(const QString& prefix)
    {
        const QDeadlineTimer deadline(testutil::kPatienceMs);
        for (;;) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                m_seen += line + "\n";
                if (line.startsWith(prefix)) return line;
            }
            if (m_process.state() == QProcess::NotRunning || deadline.hasExpired()) {
                m_seen += QString::fromUtf8(m_process.readAll());
                return QString();
            }
            m_process.waitForReadyRead(int(deadline.remainingTime()));
        }
    }
    bool Finish(int* exitCode)
    {
        // QProcess reports no wait for a process it has already seen end.
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(testutil::kPatienceMs))
            return false;
        m_seen += QString::fromUtf8(m_process.readAll());
        *exitCode = m_process.exitCode();
        return m_process.exitStatus() == QProcess::NormalExit;
    }
    QProcess& Process() { return m_process; }
    const QString& Seen() const { return m_seen; }

private:
    QProcess m_process;
    QString m_seen;
};

// Waits until the spy holds at least `count` messages of this program's own
// instance channel and every connection the channel took has closed; the
// messages read at a close go out in a queued call, so one queued behind it
// has to have run too. A start that has ended was taken before any start
// made after it (connections queue in order): the spy then holds every
// message the ended starts sent.
bool WaitForMessages(const QSignalSpy& spy, int count)
{
    const QLocalServer* channel = App()->findChild<QLocalServer*>();
    if (!channel) return false;
    if (!QTest::qWaitFor([&] { return spy.count() >= count && channel->findChildren<QLocalSocket*>().isEmpty(); },
                         testutil::kPatienceMs))
        return false;
    bool bFlushed = false;
    QMetaObject::invokeMethod(App(), [&bFlushed] { bFlushed = true; }, Qt::QueuedConnection);
    return QTest::qWaitFor([&] { return bFlushed; }, testutil::kPatienceMs);
}

void ResetEngineModes()
{
    MP_UI_SetPreviewCreationMode(0);
    MP_UI_SetAnimMode(0);
    MP_UI_SetBatchMode(0);
    MP_UI_SetCalculationActive(0);
    MP_UI_SetCancelRequest(0);
    MP_UI_SetAbort(0);
}

}  // namespace

TEST(SingleInstance, TestProgramIsTheFirstInstance)
{
    ASSERT_NE(App(), nullptr);
    EXPECT_FALSE(App()->isRunning());
    EXPECT_FALSE(App()->sendMessage("x")) << "a first instance has nobody to send to";
    EXPECT_EQ(InstanceKeyForVersion(1, 3), "BRIVEX_1_3_C77EF53D");
}

TEST(SingleInstance, SecondStartHandsItsArgumentsToTheFirst)
{
    // Names are the second start's, relative to its own folder.
    const QString start = QString::fromStdString(testutil::MakeTempDir("instance-start"));
    QDir().mkpath(start + "/sub");
    struct Case { QStringList args; QString expected; };
    const Case cases[] = {
        {{"a.jpg", "b.jpg"}, start + "/sub/a.jpg " + start + "/sub/b.jpg"},
        {{}, ""},
        {{"/tmp/Schön Bild.tif"}, "/tmp/Schön Bild.tif"},
        {{"-rawdevelopment", "../c.cr2"}, "-rawdevelopment " + start + "/c.cr2"},
    };
    for (const Case& c : cases) {
        QSignalSpy spy(App(), &HDRApplication::messageAvailable);
        ChildStart child(c.args, QString(), {}, start + "/sub");
        int rc = -1;
        ASSERT_TRUE(child.Finish(&rc)) << child.Seen().toStdString();
        EXPECT_EQ(rc, 0);
        EXPECT_TRUE(child.Seen().contains("Application already running: terminating")) << child.Seen().toStdString();
        ASSERT_TRUE(WaitForMessages(spy, 1)) << c.expected.toStdString();
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).toString(), c.expected);
    }
}

TEST(SingleInstance, OversizedMessageIsRefusedNotCut)
{
    QSignalSpy spy(App(), &HDRApplication::messageAvailable);
    ChildStart child({"/" + QString(HDRApplication::kMaxMessageBytes, QChar('x'))});
    int rc = -1;
    ASSERT_TRUE(child.Finish(&rc));
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(child.Seen().contains("refused")) << child.Seen().toStdString();

    // The largest allowed message still arrives whole, and alone: the
    // refused start, taken before it, brought nothing.
    const QString largest = "/" + QString(HDRApplication::kMaxMessageBytes - 1, QChar('y'));
    ChildStart ok({largest});
    ASSERT_TRUE(ok.Finish(&rc));
    ASSERT_TRUE(WaitForMessages(spy, 1));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), largest);
}

TEST(SingleInstance, CrashedOwnerAndOtherHomes)
{
    const QString homeA = QString::fromStdString(testutil::MakeTempDir("instance-home-a"));
    const QString homeB = QString::fromStdString(testutil::MakeTempDir("instance-home-b"));

    auto first = std::make_unique<ChildStart>(QStringList{}, homeA);
    ASSERT_EQ(first->WaitForLine("FIRST"), "FIRST") << first->Seen().toStdString();
    {
        ChildStart second({"/x/c.jpg"}, homeA);
        int rc = -1;
        ASSERT_TRUE(second.Finish(&rc));
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(first->WaitForLine("MSG:"), "MSG:/x/c.jpg");
    }

    // A start with another home beside the running one is a first instance.
    ChildStart other({}, homeB);
    EXPECT_EQ(other.WaitForLine("FIRST"), "FIRST") << other.Seen().toStdString();

    // kill -9 leaves the channel's name behind; the next start takes it over.
    first->Process().kill();
    ASSERT_TRUE(first->Process().waitForFinished(testutil::kPatienceMs));
    first.reset();
    ChildStart next({}, homeA);
    ASSERT_EQ(next.WaitForLine("FIRST"), "FIRST") << next.Seen().toStdString();
    ChildStart afterNext({"/x/d.jpg"}, homeA);
    int rc = -1;
    ASSERT_TRUE(afterNext.Finish(&rc));
    EXPECT_EQ(next.WaitForLine("MSG:"), "MSG:/x/d.jpg");
}

TEST(SingleInstance, ChannelNameDependsOnTheUserFolder)
{
    const QString a = HDRApplication::ChannelName("K", "/home/a/Brivex Kavo/");
    EXPECT_TRUE(a.startsWith("K_"));
    EXPECT_EQ(a, HDRApplication::ChannelName("K", "/home/a/Brivex Kavo/"));
    EXPECT_NE(a, HDRApplication::ChannelName("K", "/home/b/Brivex Kavo/"));
}

TEST(ApplicationEvents, FileOpenEventIsStored)
{
    QFileOpenEvent e(QStringLiteral("/tmp/bild.jpg"));
    EXPECT_TRUE(QCoreApplication::sendEvent(App(), &e));
    EXPECT_EQ(App()->m_strFileOpen, "/tmp/bild.jpg");
}

namespace {

class PaintProbe : public QWidget
{
public:
    bool m_bPainted = false;

protected:
    void paintEvent(QPaintEvent*) override { m_bPainted = true; }
};

}  // namespace

TEST(InputLock, LockedModesSwallowInputButEscapeCancels)
{
    struct Case { const char* name; void (*set)(); };
    const Case cases[] = {
        {"preview creation", [] { MP_UI_SetPreviewCreationMode(1); }},
        {"animation", [] { MP_UI_SetAnimMode(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngineModes();
        QWidget top;
        auto* button = new QPushButton("Los", &top);
        auto* edit = new QLineEdit(&top);
        edit->move(0, 40);
        auto* probe = new PaintProbe;
        probe->setParent(&top);
        probe->setGeometry(0, 80, 40, 40);
        top.resize(200, 200);
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top, testutil::kPatienceMs));
        QSignalSpy clicked(button, &QPushButton::clicked);

        c.set();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(clicked.count(), 0) << "a click passed the input lock";
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A);
        EXPECT_EQ(edit->text(), "a") << "key presses other than Escape pass";
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_EQ(MP_UI_GetCancelRequest(), 1);
        probe->m_bPainted = false;
        probe->repaint();
        EXPECT_TRUE(probe->m_bPainted) << "painting passes the lock";
        top.resize(220, 220);
        EXPECT_EQ(top.size(), QSize(220, 220));

        ResetEngineModes();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(clicked.count(), 1);
    }
    ResetEngineModes();
}

TEST(InputLock, EscapeDuringCalculationAbortsUnlessBatch)
{
    struct Case { bool batch; bool expectAbort; };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        ResetEngineModes();
        MP_UI_SetCalculationActive(1);
        MP_UI_SetBatchMode(c.batch ? 1 : 0);
        QPushButton button("Los");
        button.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&button, testutil::kPatienceMs));
        QSignalSpy clicked(&button, &QPushButton::clicked);
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_EQ(clicked.count(), 1) << "mouse input is not filtered during a calculation";

        testing::internal::CaptureStdout();
        QTest::keyClick(&button, Qt::Key_Escape);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(MP_UI_GetAbort() != 0, c.expectAbort);
        EXPECT_EQ(out.find("ESC pressed during calculation -> CancelRequest") != std::string::npos, c.expectAbort)
            << out;
    }
    ResetEngineModes();
}

namespace {

class Thrower : public QObject
{
public:
    bool m_bBadAlloc = true;
    void Fire()
    {
        if (m_bBadAlloc) throw std::bad_alloc();
        throw std::runtime_error("kaputt");
    }
};

}  // namespace

TEST(FatalError, ExceptionInSlotSavesRecoveryShowsBoxAndEndsLoop)
{
    struct Case { bool badAlloc; bool saved; const char* headline; };
    const Case cases[] = {
        {true, true, "Ein schwerwiegender Speicherfehler ist aufgetreten"},
        {false, false, "Ein schwerwiegender Fehler ist aufgetreten"},
    };
    HDRMainWindowBase mainWindow;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headline);
        QString savedPath;
        HDRApplication::SetRecoverySaver([&](const QString& p) { savedPath = p; return c.saved; });
        QString boxText;
        GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
            auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
            ASSERT_NE(box, nullptr);
            boxText = box->text();
            box->accept();
        });

        QPushButton button("Los");
        button.setObjectName("fireButton");
        Thrower thrower;
        thrower.m_bBadAlloc = c.badAlloc;
        QObject::connect(&button, &QPushButton::clicked, &thrower, [&] { thrower.Fire(); });
        button.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&button, testutil::kPatienceMs));

        // The handler ends the application's event loop with 0.
        QTimer::singleShot(0, &button, [&] { QTest::mouseClick(&button, Qt::LeftButton); });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(testutil::kPatienceMs);
        EXPECT_EQ(QCoreApplication::exec(), 0) << "the event loop did not end";

        EXPECT_EQ(savedPath, mainWindow.GetSettingsFolder() + "Recover.brivexProject");
        EXPECT_TRUE(boxText.contains(c.headline)) << boxText.toStdString();
        EXPECT_TRUE(boxText.contains("V1.16.03734 (64-Bit)"));
        EXPECT_EQ(boxText.contains("Eine Projektdatei wurde gespeichert"), c.saved);
        // Only the memory error names the event and its receiver.
        EXPECT_EQ(boxText.contains("fireButton"), c.badAlloc) << boxText.toStdString();
    }
    HDRApplication::SetRecoverySaver({});
}

TEST(FatalError, ExceptionInWorkerThreadShowsTheBoxInTheGuiThread)
{
    HDRApplication::SetRecoverySaver([](const QString&) { return false; });
    QThread* boxThread = nullptr;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        boxThread = QThread::currentThread();
        r.m_pDialog->accept();
    });

    QThread worker;
    worker.start();
    QObject inWorker;
    inWorker.moveToThread(&worker);
    QMetaObject::invokeMethod(&inWorker, [] { throw std::runtime_error("kaputt im Thread"); }, Qt::QueuedConnection);

    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(testutil::kPatienceMs);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(boxThread, QCoreApplication::instance()->thread());
    worker.quit();
    worker.wait();
    HDRApplication::SetRecoverySaver({});
}

namespace {

// A fresh folder with the given mode.
QString FolderWithMode(const QString& path, QFile::Permissions mode)
{
    QDir().mkpath(path);
    QFile::setPermissions(path, mode);
    return path;
}

const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
const QFile::Permissions kShared = kOwnerOnly | QFile::ReadGroup | QFile::ExeGroup | QFile::WriteGroup |
                                   QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

}  // namespace

TEST(SingleInstance, ChannelLivesInAFolderOnlyThisUserCanWrite)
{
    const QString base = QString::fromStdString(testutil::MakeTempDir("instance-folders"));
    const QString own = QString("/brivex-%1").arg(geteuid());

    // The runtime folder when it is private.
    const QString privateRuntime = FolderWithMode(base + "/run-private", kOwnerOnly);
    EXPECT_EQ(HDRApplication::ChannelFolder(privateRuntime, base + "/tmp-a"), privateRuntime);
    EXPECT_FALSE(QFileInfo::exists(base + "/tmp-a" + own));

    // Otherwise a private folder of its own in the temp folder.
    const QString sharedRuntime = FolderWithMode(base + "/run-shared", kShared);
    const QString tmpB = FolderWithMode(base + "/tmp-b", kShared);
    const struct
    {
        QString m_strRuntime;
    } fallbacks[] = {{sharedRuntime}, {QString()}, {base + "/run-missing"}};
    for (const auto& f : fallbacks) {
        SCOPED_TRACE(f.m_strRuntime.toStdString());
        EXPECT_EQ(HDRApplication::ChannelFolder(f.m_strRuntime, tmpB), tmpB + own);
        EXPECT_TRUE(HDRApplication::IsPrivateFolder(tmpB + own));
        EXPECT_EQ(QFileInfo(tmpB + own).permissions() & kShared, kOwnerOnly);
    }

    // A name taken before (open to others, or a link) is not used at all.
    const QString tmpC = FolderWithMode(base + "/tmp-c", kShared);
    FolderWithMode(tmpC + own, kShared);
    EXPECT_EQ(HDRApplication::ChannelFolder(sharedRuntime, tmpC), QString());
    EXPECT_EQ(QFileInfo(tmpC + own).permissions() & kShared, kShared) << "an existing entry is left as it is";
    const QString tmpD = FolderWithMode(base + "/tmp-d", kShared);
    ASSERT_TRUE(QFile::link(privateRuntime, tmpD + own));
    EXPECT_EQ(HDRApplication::ChannelFolder(QString(), tmpD), QString());
    EXPECT_FALSE(HDRApplication::IsPrivateFolder(tmpD + own));
}

TEST(SingleInstance, StartsMeetOnlyThroughAPrivateFolder)
{
    const QString base = QString::fromStdString(testutil::MakeTempDir("instance-env"));
    const QString home = QString::fromStdString(testutil::MakeTempDir("instance-env-home"));
    const QString runtime = FolderWithMode(base + "/run", kOwnerOnly);
    const QList<QPair<QString, QString>> env = {{"XDG_RUNTIME_DIR", runtime}};

    ChildStart first({}, home, env);
    ASSERT_EQ(first.WaitForLine("FIRST"), "FIRST") << first.Seen().toStdString();
    const QStringList sockets = QDir(runtime).entryList(QDir::System | QDir::NoDotAndDotDot);
    ASSERT_EQ(sockets.size(), 1);
    EXPECT_TRUE(sockets[0].startsWith("BRIVEX_1_3_C77EF53D_"));
    ChildStart second({"/x/e.jpg"}, home, env);
    int rc = -1;
    ASSERT_TRUE(second.Finish(&rc));
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(first.WaitForLine("MSG:"), "MSG:/x/e.jpg");

    // No private folder anywhere: the program runs without the channel and
    // neither takes nor hands over messages.
    const QString tmp = FolderWithMode(base + "/tmp", kShared);
    FolderWithMode(tmp + QString("/brivex-%1").arg(geteuid()), kShared);
    const QList<QPair<QString, QString>> squatted = {{"XDG_RUNTIME_DIR", ""}, {"TMPDIR", tmp}};
    ChildStart lone({}, home, squatted);
    EXPECT_EQ(lone.WaitForLine("FIRST"), "FIRST");
    EXPECT_TRUE(lone.Seen().contains("Unable to create single instance.")) << lone.Seen().toStdString();
}

// ---- hand-offs to a real main window ----------------------------------------------

namespace {

// A JPEG cut from a real photo, with a look of its own per number.
QString WritePhoto(const QString& path, int number)
{
    QImage photo("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
    if (photo.isNull()) return QString();
    photo = photo.scaled(160 + 8 * number, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return photo.save(path, "JPEG") ? path : QString();
}

// The program's main window as main builds it: the instance message goes to
// receiveMessage, which loads through progress windows and their event loops.
class HandOffTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        MP_UI_SetAskDiscardWork(0);
        testing::internal::CaptureStdout();
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        testing::internal::GetCapturedStdout();
        m_connection = QObject::connect(App(), &HDRApplication::messageAvailable, m_pWindow.get(),
                                        &HDRMainWindow::receiveMessage);
        m_pWindow->resize(1400, 800);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
        m_photos = QString::fromStdString(testutil::MakeTempDir("handoff-photos"));
        // The user's "continue" under an error of the progress display.
        QObject::connect(&m_continue, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<HDRProgressWindow*>(w);
                if (progress && progress->isVisible() && progress->m_pContinueButton->isVisible()) {
                    // One click per error; the window may linger a moment.
                    if (!progress->property("continued").toBool()) ++m_iContinued;
                    progress->setProperty("continued", true);
                    QTest::mouseClick(progress->m_pContinueButton, Qt::LeftButton);
                }
            }
        });
        m_continue.start(50);
    }
    void TearDown() override
    {
        m_continue.stop();
        QObject::disconnect(m_connection);
        testing::internal::CaptureStdout();
        m_pWindow.reset();
        testing::internal::GetCapturedStdout();
        CPostProcessing::FreeImages();
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    QString OpenFile() const
    {
        const CExposureSeries* s = m_pWindow->m_pExposureSeries;
        return s && !s->m_vecExposures.isEmpty() ? s->m_vecExposures.first()->m_strFilePath : QString();
    }
    int Loaded() const
    {
        const int32_t* p = m_pWindow->m_pHDRStatistic->Counter(QStringLiteral("m_iRawDevMotiv0"));
        return p ? *p : 0;
    }
    // Until the window has handled `count` messages and no load runs.
    bool WaitForHandled(QSignalSpy& spy, int count)
    {
        return QTest::qWaitFor([&] { return spy.count() >= count && !g_pCurrentProgressThread; },
                               testutil::kPatienceMs);
    }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    QMetaObject::Connection m_connection;
    QString m_oldCurrent;
    QString m_photos;
    QTimer m_continue;
    int m_iContinued = 0;
};

TEST_F(HandOffTest, SecondStartsLoadTheirPhotosIntoTheRunningWindow)
{
    QSignalSpy spy(App(), &HDRApplication::messageAvailable);
    const int before = Loaded();

    // One start named by a path relative to its own folder.
    const QString first = WritePhoto(m_photos + "/first.jpg", 0);
    ASSERT_FALSE(first.isEmpty());
    {
        ChildStart child({"first.jpg"}, QString(), {}, m_photos);
        int rc = -1;
        ASSERT_TRUE(child.Finish(&rc));
        EXPECT_EQ(rc, 0);
    }
    ASSERT_TRUE(WaitForHandled(spy, 1));
    EXPECT_EQ(spy.at(0).at(0).toString(), first);
    EXPECT_EQ(OpenFile(), first);

    // Five at once: each waits its turn behind the load before it.
    QStringList photos;
    for (int i = 1; i <= 5; ++i) photos << WritePhoto(m_photos + QString("/quick %1.jpg").arg(i), i);
    ASSERT_FALSE(photos.contains(QString()));
    std::vector<std::unique_ptr<ChildStart>> children;
    for (const QString& p : photos) children.push_back(std::make_unique<ChildStart>(QStringList{p}));
    for (auto& c : children) {
        int rc = -1;
        ASSERT_TRUE(c->Finish(&rc)) << c->Seen().toStdString();
        EXPECT_EQ(rc, 0);
    }
    ASSERT_TRUE(WaitForHandled(spy, 6)) << spy.count();
    QStringList received;
    for (int i = 1; i < spy.count(); ++i) received << spy.at(i).at(0).toString();
    EXPECT_EQ(spy.count(), 6);
    QStringList sorted = received;
    sorted.sort();
    EXPECT_EQ(sorted, photos);
    EXPECT_EQ(OpenFile(), received.last()) << "the last message's photo is the open one";
    EXPECT_EQ(Loaded() - before, 6) << "every photo handed over was loaded";
    EXPECT_TRUE(m_pWindow->isVisible());

    // A missing file is reported, with the reason, and later hand-offs still
    // load.
    QString told;
    GUI::PushModalAnswer([&told](GUI::SModalRequest& r) {
        ASSERT_NE(r.m_pDialog, nullptr);
        if (auto* box = qobject_cast<QMessageBox*>(r.m_pDialog)) told = box->text();
        QAbstractButton* ok = testutil::FindButton(r.m_pDialog, "Ok");
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    {
        ChildStart missing({m_photos + "/missing.jpg"});
        int rc = -1;
        ASSERT_TRUE(missing.Finish(&rc));
        ChildStart again({first});
        ASSERT_TRUE(again.Finish(&rc));
    }
    ASSERT_TRUE(WaitForHandled(spy, 8));
    EXPECT_EQ(OpenFile(), first);
    EXPECT_EQ(m_iContinued, 1) << "only the missing file ends in an error";
    EXPECT_TRUE(told.contains("missing.jpg: Datei kann nicht gelesen werden (JPEG: ")) << told.toStdString();
    testutil::SaveScreen(m_pWindow.get(), "handoff_after_eight_messages");
}

}  // namespace

}  // namespace application_test
