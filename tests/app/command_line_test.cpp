// The program started with photos on its command line opens them, from the
// folder the user started in; later starts hand theirs to the running one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"

namespace command_line_test {

namespace {

const QString kBin = QStringLiteral(BRIVEX_BIN_DIR);

QString ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A JPEG cut from a real photo.
QString WritePhoto(const QString& path, int width = 320)
{
    QImage source("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
    if (source.isNull() || !source.scaled(width, 240).save(path, "JPEG")) return QString();
    return path;
}

// One start of the real program: HOME and the folder it is started from.
// There is no window system to quit it from as a user would: what is still
// running at the end is killed, and what it leaves (its private folders for
// videos among them) lies in the temporary folder of its home, which goes
// with the home.
class Program
{
public:
    Program(const QString& home, const QString& workDir, const QStringList& args)
    {
        QDir().mkpath(home + "/tmp");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("TMPDIR", home + "/tmp");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(workDir);
        // Output into a file: a pipe that is read only now and then could
        // stall a talkative program.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(m_output.filePath("out.txt"));
        m_process.start(kBin + "/brivex-kavo", args);
    }
    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(testutil::kPatienceMs);
        }
    }
    bool Running() const { return m_process.state() != QProcess::NotRunning; }
    // Waits until the condition holds or the program ended; the event loop
    // runs meanwhile, so the end is noticed.
    template <class Pred>
    bool WaitFor(Pred pred)
    {
        return QTest::qWaitFor([&] { return pred() || !Running(); }, testutil::kPatienceMs) && pred();
    }
    // Exit code of a start that ends by itself; -100 when it runs on.
    int WaitForExit()
    {
        // QProcess reports no wait for a process it has already seen end.
        if (Running() && !m_process.waitForFinished(testutil::kPatienceMs)) return -100;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -99;
    }
    QString Output() const { return ReadFile(m_output.filePath("out.txt")); }
    // What a failure message needs: a box the program waits at, first, then
    // the end of its log.
    std::string Diagnosis() const
    {
        const QStringList lines = Output().split(QLatin1Char('\n'));
        QStringList boxes = lines.filter(QStringLiteral("Message box: "));
        boxes << QStringLiteral("(running: %1; last lines follow)").arg(Running() ? "yes" : "no");
        return (boxes + lines.mid(std::max<qsizetype>(0, lines.size() - 40))).join(QLatin1Char('\n')).toStdString();
    }

private:
    QTemporaryDir m_output;
    QProcess m_process;
};

int LoadedPhotos(const QString& home)
{
    return testutil::StoredIniValue(home + "/Brivex Kavo/statistic.ini", "m_iRawDevMotiv0", 0).toInt();
}

QString StartupLog(const QString& home) { return ReadFile(home + "/Brivex Kavo/startup.log"); }

TEST(CommandLine, ThePhotoNamedAtStartOpens)
{
    QTemporaryDir photos;
    // A name with a blank: the arguments arrive joined by blanks.
    ASSERT_FALSE(WritePhoto(photos.filePath("grace hopper.jpg")).isEmpty());
    struct Case
    {
        const char* m_pName;
        QString m_strArgument;
    } cases[] = {
        {"absolute", photos.filePath("grace hopper.jpg")},
        {"relative to the start folder", "grace hopper.jpg"},
        {"relative with a step up", "../" + QFileInfo(photos.path()).fileName() + "/grace hopper.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_pName);
        QTemporaryDir home;
        Program program(home.path(), photos.path(), {c.m_strArgument});
        ASSERT_TRUE(program.WaitFor([&] { return StartupLog(home.path()).contains("Starting..."); }))
            << program.Output().toStdString();
        const QString log = StartupLog(home.path());
        EXPECT_TRUE(log.contains("Argv: " + photos.filePath("grace hopper.jpg") + "\n")) << log.toStdString();
        EXPECT_EQ(LoadedPhotos(home.path()), 1) << log.toStdString();
        EXPECT_TRUE(program.Running());
        // Every service the photo's road needs is the real one.
        EXPECT_TRUE(program.WaitFor([&] { return (program.Output() + StartupLog(home.path())).contains("Resolution ("); }))
            << "the log holds the calculation's lines";
        const QString output = program.Output() + StartupLog(home.path());
        EXPECT_FALSE(output.contains("Stand-in")) << output.toStdString();
    }
}

TEST(CommandLine, LaterStartsFromOtherFoldersHandTheirPhotosToTheRunningProgram)
{
    QTemporaryDir home, firstFolder, otherFolder;
    const QString first = WritePhoto(firstFolder.filePath("first.jpg"));
    ASSERT_FALSE(first.isEmpty());
    Program program(home.path(), firstFolder.path(), {first});
    ASSERT_TRUE(program.WaitFor([&] { return StartupLog(home.path()).contains("Starting..."); }));
    ASSERT_TRUE(program.WaitFor([&] { return LoadedPhotos(home.path()) == 1; })) << program.Diagnosis();
    const QString log = StartupLog(home.path());

    // One start named relative to its own folder, then five at once.
    ASSERT_FALSE(WritePhoto(otherFolder.filePath("second.jpg"), 200).isEmpty());
    {
        Program second(home.path(), otherFolder.path(), {"second.jpg"});
        EXPECT_EQ(second.WaitForExit(), 0) << second.Diagnosis();
        EXPECT_TRUE(second.Output().contains("SendMessage: " + otherFolder.filePath("second.jpg")))
            << second.Output().toStdString();
    }
    ASSERT_TRUE(program.WaitFor([&] { return LoadedPhotos(home.path()) >= 2; }))
        << LoadedPhotos(home.path()) << " loaded\n" << program.Diagnosis();
    EXPECT_EQ(LoadedPhotos(home.path()), 2) << program.Diagnosis();
    EXPECT_TRUE(program.Output().contains("Message received: " + otherFolder.filePath("second.jpg")));

    std::vector<std::unique_ptr<Program>> quick;
    for (int i = 1; i <= 5; ++i) {
        const QString name = QString("quick%1.jpg").arg(i);
        ASSERT_FALSE(WritePhoto(otherFolder.filePath(name), 200 + 8 * i).isEmpty());
        quick.push_back(std::make_unique<Program>(home.path(), otherFolder.path(), QStringList{name}));
    }
    for (auto& q : quick) EXPECT_EQ(q->WaitForExit(), 0) << q->Diagnosis();
    ASSERT_TRUE(program.WaitFor([&] { return LoadedPhotos(home.path()) >= 7; }))
        << LoadedPhotos(home.path()) << " loaded\n" << program.Diagnosis();
    EXPECT_EQ(LoadedPhotos(home.path()), 7) << program.Diagnosis();
    EXPECT_TRUE(program.Running());
    EXPECT_EQ(StartupLog(home.path()), log) << "a second start rewrote the running program's start-up log";
}

TEST(CommandLine, StartsAtTheSameMomentLeaveOneProgramWithAllPhotos)
{
    // Two rounds of four starts at once: one keeps running, the others hand
    // their photos over and end.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QTemporaryDir home, photos;
        std::vector<std::unique_ptr<Program>> starts;
        QStringList names;
        for (int i = 0; i < 4; ++i) {
            names << WritePhoto(photos.filePath(QString("photo%1.jpg").arg(i)), 200 + 8 * i);
            ASSERT_FALSE(names.last().isEmpty());
        }
        for (const QString& name : names)
            starts.push_back(std::make_unique<Program>(home.path(), photos.path(), QStringList{name}));

        ASSERT_TRUE(QTest::qWaitFor([&] { return LoadedPhotos(home.path()) >= 4; }, testutil::kPatienceMs))
            << LoadedPhotos(home.path());
        // The starts that handed over end after sending; the one that took
        // the photos runs on.
        const auto running = [&] {
            return std::count_if(starts.begin(), starts.end(), [](const auto& s) { return s->Running(); });
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return running() <= 1; }, testutil::kPatienceMs)) << running();
        EXPECT_EQ(running(), 1);
        for (auto& s : starts) {
            if (!s->Running()) {
                EXPECT_EQ(s->WaitForExit(), 0) << s->Diagnosis();
            }
        }
        EXPECT_EQ(LoadedPhotos(home.path()), 4);
    }
}

}  // namespace

}  // namespace command_line_test
