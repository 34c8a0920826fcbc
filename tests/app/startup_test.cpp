// Start-up: the program's whole road in real processes (start-up log,
// installer mode, second start, language choice) and its steps in this
// process (probe, calculation-mode decision, partner page).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <vector>

#include "app/startup.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"

namespace startup_test {

namespace {

const QString kBin = QStringLiteral(BRIVEX_BIN_DIR);

QString ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

// One start of the real program with its own home folder, or with the home
// of another start, as a user's later start has. There is no window system
// to quit it from as a user would: what is still running at the end is
// killed, and what it leaves (its private folders for videos among them)
// lies in the temporary folder of its home, which goes with the home.
class ProgramRun
{
public:
    explicit ProgramRun(const QStringList& extraEnv = {}, const ProgramRun* pHomeOf = nullptr)
        : m_strHome(pHomeOf ? pHomeOf->m_strHome : m_home.path())
    {
        QDir().mkpath(m_strHome + "/tmp");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", m_strHome);
        env.insert("TMPDIR", m_strHome + "/tmp");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        for (const QString& e : extraEnv) env.insert(e.section('=', 0, 0), e.section('=', 1));
        m_process.setProcessEnvironment(env);
        m_process.setProgram(kBin + "/brivex-kavo");
    }
    ~ProgramRun() { Stop(); }

    void Start(const QStringList& args = {})
    {
        m_process.setArguments(args);
        m_process.start();
    }
    const QString& Home() const { return m_strHome; }
    QString UserFolder() const { return m_strHome + "/Brivex Kavo/"; }
    QString Log() const { return ReadFile(UserFolder() + "startup.log"); }
    // Waits until the start-up log holds the line, or the program ended.
    bool WaitForLog(const QString& text)
    {
        return WaitWhileRunning([&] { return Log().contains(text); });
    }
    bool WaitForStdout(const QString& text)
    {
        return WaitWhileRunning([&] {
            m_stdout += m_process.readAllStandardOutput();
            return m_stdout.contains(text.toUtf8());
        });
    }
    int WaitForExit()
    {
        // QProcess reports no wait for a process it has already seen end.
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(testutil::kPatienceMs))
            return -100;
        m_stdout += m_process.readAllStandardOutput();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -99;
    }
    void Stop()
    {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.kill();
        m_process.waitForFinished(testutil::kPatienceMs);
    }
    QString LanguageIniLocale() const
    {
        if (!QFile::exists(UserFolder() + "language.ini")) return QString();
        return testutil::StoredIniValue(UserFolder() + "language.ini", "locale").toString();
    }
    void WriteLanguageIni(const QString& locale)
    {
        QDir().mkpath(UserFolder());
        QSettings(UserFolder() + "language.ini", QSettings::IniFormat).setValue("locale", locale);
    }

    QTemporaryDir m_home;
    QProcess m_process;
    QByteArray m_stdout;

private:
    // The event loop runs meanwhile: the output is read, the end noticed.
    template <class Pred>
    bool WaitWhileRunning(Pred done)
    {
        return QTest::qWaitFor([&] { return done() || m_process.state() == QProcess::NotRunning; },
                               testutil::kPatienceMs) &&
               done();
    }

    QString m_strHome;
};

// Index of the first line at or after `from` that the predicate accepts; -1 when none.
template <class Pred>
int FindLine(const QStringList& lines, int from, Pred pred)
{
    for (int i = std::max(from, 0); i < lines.size(); ++i)
        if (pred(lines[i])) return i;
    return -1;
}

TEST(ProgramStart, StartupLogHoldsTheStartInOrderAndASecondStartHandsOver)
{
    ProgramRun first;
    first.Start();
    ASSERT_TRUE(first.WaitForLog("Starting...")) << first.Log().toStdString();
    const QStringList lines = first.Log().split('\n');

    int at = 0;
    auto expectExact = [&](const QString& line) {
        const int i = FindLine(lines, at, [&](const QString& l) { return l == line; });
        EXPECT_GE(i, 0) << "missing in order: " << line.toStdString();
        if (i >= 0) at = i + 1;
    };
    expectExact("Programm-ID: BRIVEX_1_3_C77EF53D");
    expectExact("Programm-Version: 1.16.3734");
    expectExact("CPU -> possible maximum picture size: 89.4785 Megapixel");
    const int probeLine = FindLine(lines, at, [](const QString& l) { return l.startsWith("OpenCLCheck.exe = "); });
    ASSERT_GE(probeLine, 0);
    bool ok = false;
    const int probe = lines[probeLine].mid(18).toInt(&ok);
    EXPECT_TRUE(ok);
    EXPECT_NE(probe, -2) << "the probe program is missing from the program folder";
    at = probeLine + 1;
    // No GPU here: PoCL offers only its CPU device.
    expectExact("siErrorFlag: -1");
    expectExact("OpenCL init failed");
    const char* const labels[] = {
        "Create MovieHandling", "LoadAllProductSeriesIniInformation", "AddonLoadAllInformation",
        "Create m_pHDRStatistic", "setStyleSheetFromCSS", "createOptionsWindow", "createToolBars",
        "createExposureDock", "createHDROperatorDock", "createExifDock", "createHistogramDock",
        "createPostProcessingDock", "createPresetDock", "createStartScreen", "createInfoDock", "createInfoDockStart",
        "createRAWDevelopmentWindow", "createAboutWindow", "createShortcutWindow", "createTMStyleWindow",
        "createGrainDefaulWindow", "createGradientWindow", "createStyleSelectWindow", "createPanoramaWindow",
        "createAlgorithmBrowserWindow", "createGeometyPainterWindow", "createStencilPainterWindow",
        "createSequencePlayerWindow", "createCompareDock", "createTimelineDock", "createRAWModule",
        "createTextureSelector", "createStatisticWindow", "createBenchmarkWindow", "createCropWindow",
        "createBatchWindow", "createPresetCombineWindow", "createVideoDock", "createImagePreview",
        "createShortCuts", "MainWindow Init"};
    for (const char* label : labels) {
        const QString suffix = QString(" ms - ") + label;
        const int i = FindLine(lines, at, [&](const QString& l) {
            if (!l.endsWith(suffix)) return false;
            bool num = false;
            l.left(l.size() - suffix.size()).toInt(&num);
            return num;
        });
        EXPECT_GE(i, 0) << "missing in order: " << label;
        if (i >= 0) at = i + 1;
    }
    expectExact("Starting...");
    EXPECT_FALSE(first.Log().contains("Startup-Time"));
    EXPECT_TRUE(first.WaitForStdout("Startup-Time: "));

    // A second start with the same home hands its arguments over, named
    // from its own folder, and ends; it reports on its own output and
    // leaves the running instance's start-up log as it is.
    const QString firstLog = first.Log();
    QTemporaryDir startFolder;
    const QString from = QFileInfo(startFolder.path()).canonicalFilePath();
    ProgramRun second({}, &first);
    second.m_process.setWorkingDirectory(from);
    second.Start({"eins", "zwei.jpg"});
    EXPECT_EQ(second.WaitForExit(), 0);
    const QString sent = from + "/eins " + from + "/zwei.jpg";
    const QString secondOut = QString::fromLocal8Bit(second.m_stdout);
    EXPECT_TRUE(secondOut.contains("Programm-ID: BRIVEX_1_3_C77EF53D\n")) << secondOut.toStdString();
    EXPECT_TRUE(secondOut.contains("Application already running: terminating\nSendMessage: " + sent + "\n"))
        << secondOut.toStdString();
    EXPECT_EQ(first.Log(), firstLog);
    // The first instance received it whole.
    EXPECT_TRUE(first.WaitForStdout("Message received: " + sent));
}

TEST(ProgramStart, InstallerModeWritesOnlyTheLanguage)
{
    struct Case
    {
        QStringList m_Args;
        const char* m_pLocale;  // "" : no language.ini
    } cases[] = {
        {{"-InitializeAndExit", "-Lang_FR"}, "fr_FR"}, {{"-InitializeAndExit", "-Lang_DE"}, "de_DE"},
        {{"-InitializeAndExit", "-Lang_EN"}, "en_GB"}, {{"-InitializeAndExit"}, ""},
        {{"-InitializeAndExit", "-Lang_IT"}, ""},      {{"-InitializeAndExit", "-lang_fr"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Args.join(' ').toStdString());
        ProgramRun run;
        run.Start(c.m_Args);
        EXPECT_EQ(run.WaitForExit(), 0);
        EXPECT_EQ(run.LanguageIniLocale(), QString(c.m_pLocale));
        EXPECT_FALSE(QFile::exists(run.UserFolder() + "startup.log"));
    }
}

TEST(ProgramStart, LanguageFollowsTheSystemOrTheStoredChoice)
{
    // The program folder holds the German, British English and French translations.
    ASSERT_TRUE(QFile::exists(kBin + "/translations/translation_de_DE.qm"));
    ASSERT_TRUE(QFile::exists(kBin + "/translations/translation_en_GB.qm"));
    ASSERT_TRUE(QFile::exists(kBin + "/translations/translation_fr_FR.qm"));
    struct Case
    {
        const char* m_pSystem;
        const char* m_pStored;  // null: no language.ini
        const char* m_pSelected;
    } cases[] = {
        {"de_CH.UTF-8", nullptr, "de_DE"}, {"pt_BR.UTF-8", nullptr, "en_GB"}, {"ja_JP.UTF-8", nullptr, "en_GB"},
        {"de_DE.UTF-8", "xx", "en_GB"},    {"en_GB.UTF-8", "fr_FR", "fr_FR"},
    };
    std::vector<std::unique_ptr<ProgramRun>> runs;
    for (const Case& c : cases) {
        const QString sys = c.m_pSystem;
        runs.push_back(std::make_unique<ProgramRun>(QStringList{"LC_ALL=" + sys, "LANG=" + sys, "LANGUAGE="}));
        if (c.m_pStored) runs.back()->WriteLanguageIni(c.m_pStored);
        runs.back()->Start();
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(cases[i].m_pSystem);
        ASSERT_TRUE(runs[i]->WaitForLog("Starting..."));
        EXPECT_TRUE(runs[i]->Log().contains(QString("Selected Locale: ") + cases[i].m_pSelected + "\n"));
        EXPECT_EQ(runs[i]->LanguageIniLocale(), QString(cases[i].m_pSelected));
        runs[i]->Stop();
    }
}

// The program's settings files full of random bytes (a user's file had 50 MB
// of them and every start took seconds): the program starts from its
// defaults, keeps each old file as NAME.damaged and writes clean ones.
TEST(ProgramStart, DamagedSettingsFilesAreSetAsideAndWrittenClean)
{
    ProgramRun run({"LC_ALL=fr_FR.UTF-8", "LANG=fr_FR.UTF-8", "LANGUAGE="});
    ASSERT_TRUE(QDir().mkpath(run.UserFolder()));
    const char* const files[] = {"options.ini", "language.ini", "statistic.ini", "stylecode.ini", "window.ini"};
    QRandomGenerator random(23);
    std::vector<QByteArray> garbage;
    for (const char* name : files) {
        QByteArray bytes(300000, '\0');
        for (char& c : bytes) c = char(random.bounded(256));
        QFile f(run.UserFolder() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
        garbage.push_back(bytes);
    }
    auto bytesOf = [&](const QString& name) {
        QFile f(run.UserFolder() + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    auto sizeOf = [&](const char* name) { return QFileInfo(run.UserFolder() + name).size(); };

    run.Start();
    ASSERT_TRUE(run.WaitForLog("Starting...")) << run.Log().toStdString();
    const QString log = run.Log();
    // The language of the system, as without a language.ini.
    EXPECT_TRUE(log.contains("Selected Locale: fr_FR\n")) << log.toStdString();
    for (size_t i = 0; i < std::size(files); ++i) {
        SCOPED_TRACE(files[i]);
        EXPECT_TRUE(bytesOf(QString(files[i]) + ".damaged") == garbage[i]) << "the old bytes are kept";
        EXPECT_TRUE(log.contains(QString(files[i]) + " is no settings file, moved to ")) << log.toStdString();
    }
    // Written anew from the values in use.
    EXPECT_LT(sizeOf("options.ini"), 8192);
    EXPECT_EQ(testutil::StoredIniValue(run.UserFolder() + "options.ini", "ProgressBar/m_pProgressBarComboBox").toInt(), 3);
    EXPECT_EQ(run.LanguageIniLocale(), "fr_FR");
    EXPECT_LT(sizeOf("language.ini"), 100);
    EXPECT_LT(sizeOf("statistic.ini"), 8192);
    EXPECT_EQ(testutil::StoredIniValue(run.UserFolder() + "statistic.ini", "m_iProgramStarted").toInt(), 1);
    // Files only read at the start stay away until there is a value to keep.
    EXPECT_FALSE(QFile::exists(run.UserFolder() + "stylecode.ini"));
    run.Stop();

    // The next start reads clean files and moves nothing.
    QFile::remove(run.UserFolder() + "startup.log");
    run.Start();
    ASSERT_TRUE(run.WaitForLog("Starting...")) << run.Log().toStdString();
    EXPECT_FALSE(run.Log().contains("is no settings file")) << run.Log().toStdString();
    EXPECT_EQ(testutil::StoredIniValue(run.UserFolder() + "statistic.ini", "m_iProgramStarted").toInt(), 2);
    for (size_t i = 0; i < std::size(files); ++i)
        EXPECT_TRUE(bytesOf(QString(files[i]) + ".damaged") == garbage[i]) << files[i];
    run.Stop();
}

// Captures std::cout while alive.
class CoutCapture
{
public:
    CoutCapture() : m_pOld(std::cout.rdbuf(m_stream.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(m_pOld); }
    QString Text() const { return QString::fromStdString(m_stream.str()); }

private:
    std::ostringstream m_stream;
    std::streambuf* m_pOld;
};

class ProbeTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    static void TearDownTestSuite()
    {
        OpenCLManager::release();
        MP_UI_Exit();
    }
    void TearDown() override
    {
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    }
    QString Script(const char* name, const char* body)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return QString();
        f.write(QByteArray("#!/bin/sh\n") + body + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QTemporaryDir m_dir;
};

TEST_F(ProbeTest, EveryProbeOutcomeButASuccessfulGpuRoadEndsInCpuMode)
{
    // A probe that ends is given all the time a loaded machine needs; the
    // one that hangs only as long as it takes to see it is stopped.
    constexpr int kHangMs = 1500;
    struct Case
    {
        const char* m_pName;
        const char* m_pBody;  // null: the program does not exist
        int m_iProbe;
        bool m_bTriesOpenCL;
        int m_iTimeoutMs;
    } cases[] = {
        {"exit1", "exit 1", 1, false, testutil::kPatienceMs},
        {"exit0", "exit 0", 0, true, testutil::kPatienceMs},  // PoCL has no GPU device
        {"hangs", "exec sleep 60", -1, false, kHangMs},
        {"crashes", "kill -SEGV $$", -1, false, testutil::kPatienceMs},
        {"missing", nullptr, -2, false, testutil::kPatienceMs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_pName);
        const QString program = c.m_pBody ? Script(c.m_pName, c.m_pBody) : m_dir.filePath("OpenCLCheck");
        const int probe = RunOpenCLProbe(program, c.m_iTimeoutMs);
        EXPECT_EQ(probe, c.m_iProbe);

        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 1e9);
        CoutCapture capture;
        const int flag = DecideCalculationMode(probe);
        const QString log = capture.Text();
        EXPECT_EQ(flag, -1);
        EXPECT_EQ(log.contains("g_OpenCLManager.setMaxMemAllocSize finished, error: -1\n"), c.m_bTriesOpenCL) << log.toStdString();
        EXPECT_TRUE(log.contains("siErrorFlag: -1\nOpenCL init failed\ncall MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)\n"));
        EXPECT_TRUE(log.endsWith("OpenCL initialisation finished\n"));
        EXPECT_FALSE(log.contains("call g_OpenCLManager.init"));
        EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_CPU);
        EXPECT_EQ(MP_UI_GetMaxPictureSize(MP_CALCMODE_OPENCL_GPU), 0.0);
    }
}

TEST(PartnerPage, OpensAtTheFirstTwoStartsAndOnlyWebAddresses)
{
    QTemporaryDir programDir;
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(programDir.path());
    QDir().mkpath("settings");
    const QString oem = Helper::GetUserFolder() + "oem.ini";
    QDir().mkpath(Helper::GetUserFolder());

    auto setLink = [](const QString& address) {
        QSettings("settings/link_brivex.ini", QSettings::IniFormat).setValue("openbrowserpage", address);
    };
    auto loaded = [&]() { return QSettings(oem, QSettings::IniFormat).value("loaded", -1).toInt(); };

    struct Case
    {
        const char* m_pAddress;  // null: no link file
        int m_iStoredBefore;     // -1: no oem.ini
        int m_iStoredAfter;      // -1: no oem.ini
        bool m_bOpens;
    } cases[] = {
        {nullptr, -1, -1, false},
        {"", -1, -1, false},
        {"https://partner.example/welcome", -1, 1, true},
        {"https://partner.example/welcome", 1, 2, true},
        {"http://partner.example/welcome", 2, 3, false},
        {"file:///etc/passwd", -1, 1, false},
        {"javascript:alert(1)", 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_pAddress ? c.m_pAddress : "(no link file)");
        QFile::remove("settings/link_brivex.ini");
        QFile::remove(oem);
        if (c.m_pAddress) setLink(c.m_pAddress);
        if (c.m_iStoredBefore >= 0) QSettings(oem, QSettings::IniFormat).setValue("loaded", c.m_iStoredBefore);
        QUrl opened;
        if (c.m_bOpens)
            GUI::PushModalAnswer([&opened](GUI::SModalRequest& r) {
                ASSERT_EQ(r.m_eKind, GUI::SModalRequest::eOPEN_URL);
                opened = r.m_Url;
                r.m_bOpened = true;
            });
        EXPECT_EQ(OpenPartnerPage(), c.m_bOpens);
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        if (c.m_bOpens) {
            EXPECT_EQ(opened, QUrl(c.m_pAddress));
        }
        EXPECT_EQ(QFile::exists(oem) ? loaded() : -1, c.m_iStoredAfter);
    }
    QDir::setCurrent(oldCurrent);
}

}  // namespace

namespace {

TEST(FreeImageMessages, FramedOnStandardOutputWithTheFormatWhenKnown)
{
    const struct
    {
        FREE_IMAGE_FORMAT m_Format;
        const char* m_pExpected;
    } cases[] = {
        {FIF_UNKNOWN, "\n*** kaputt\n ***\n"},
        {FIF_PNG, "\n*** PNG Format\nkaputt\n ***\n"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStdout();
        FreeImageMessageHandler(c.m_Format, "kaputt");
        std::fflush(stdout);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string(c.m_pExpected));
    }
}

}  // namespace

namespace {

TEST(FamilyRegistration, InstallerModeWritesTheProgramsRegistration)
{
    ProgramRun run;
    run.Start({"-InitializeAndExit"});
    EXPECT_EQ(run.WaitForExit(), 0);
    const QString ini = run.Home() + "/ProjectData/Brivex Kavo.ini";
    ASSERT_TRUE(QFile::exists(ini));
    QSettings s(ini, QSettings::IniFormat);
    EXPECT_EQ(s.value("Version_Family").toInt(), 16);
    EXPECT_EQ(s.value("Version_Version").toInt(), 3);
    EXPECT_EQ(s.value("Path").toString(), QFileInfo(kBin).canonicalFilePath());
    EXPECT_EQ(s.value("Application").toString(), QFileInfo(kBin).canonicalFilePath() + "/brivex-kavo");
    EXPECT_EQ(s.value("Display_Name").toString(), QString("brivex-kavo"));
}

TEST(ProjectFileType, ANormalStartRegistersTheTypeUnderItsHome)
{
    ProgramRun run;
    run.Start();
    ASSERT_TRUE(run.WaitForLog("Starting...")) << run.Log().toStdString();
    const QString data = run.Home() + "/.local/share/";
    EXPECT_TRUE(QFile::exists(data + "mime/packages/brivex-kelvara-project.xml"));
    const QString entry = ReadFile(data + "applications/brivex-kelvara-project.desktop");
    EXPECT_TRUE(entry.contains("/brivex-kavo\" %f")) << entry.toStdString();
    EXPECT_TRUE(ReadFile(run.Home() + "/.config/mimeapps.list").contains("brivex-kelvara-project.desktop"));
    run.Stop();
}

}  // namespace

}  // namespace startup_test
