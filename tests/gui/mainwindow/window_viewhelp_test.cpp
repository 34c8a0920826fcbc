// The view and help commands: usage report and its window, the welcome
// window, the manual and web pages, docks and the preview pause.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>

#include <iostream>
#include <memory>
#include <sstream>

#include "engine/dispatch/mp_startup.h"
#include "gui/batch/info/infodocks.h"
#include "gui/batch/info/smallwindows.h"
#include "gui/views/comparedock.h"
#include "gui/foundation/helper.h"
#include "gui/tools/toolwindows.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/presetpreviewpause.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/mainwindow/hdrstatisticwindow.h"
#include "gui/mainwindow/hdrwelcomewindow.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/quiet_stdout.h"
#include "tests/common/test_util.h"

namespace window_viewhelp_test {

namespace {

using Quiet = testutil::QuietStdout;

// The value text of the page line that starts with the label ("" when none).
QString LineValue(const QString& page, const QString& label)
{
    for (const QString& line : page.split(QStringLiteral("<br/>"))) {
        QString text = line;
        for (const char* tag : {"<center>", "<font size=\"4\">", "</font>", "</center>"})
            text.remove(QLatin1String(tag));
        if (text.startsWith(label + ":")) return text.mid(label.size());
    }
    return QString();
}

class ViewHelpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        for (const char* f : {"statistic.ini", "welcome.ini"}) QFile::remove(Helper::GetUserFolder() + f);
        m_oldLocale = CRuntimeState::instance()->m_strLocale;
    }
    void TearDown() override
    {
        CRuntimeState::instance()->m_strLocale = m_oldLocale;
        m_pWindow.reset();
        for (const char* f : {"statistic.ini", "welcome.ini"}) QFile::remove(Helper::GetUserFolder() + f);
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    HDRMainWindow* Make(bool bShow = false)
    {
        {
            Quiet quiet;
            m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        }
        if (bShow) {
            m_pWindow->resize(1600, 1000);
            m_pWindow->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
        }
        return m_pWindow.get();
    }
    int Counter(const char* key) const { return *m_pWindow->m_pHDRStatistic->Counter(QLatin1String(key)); }
    QString WelcomeIni() const { return Helper::GetUserFolder() + "welcome.ini"; }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    QString m_oldCurrent;
    QString m_oldLocale;
};

TEST(StatisticReport, ValuesAreFormattedAsTheUserReadsThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        const char* m_pKey;
        int32_t m_iValue;
        QString m_strLabel;
        QString m_strShown;
    } cases[] = {
        {"m_iLargestImageLoaded", 0, "Größte geladene Bilddatei (in Megapixel)", ":   0.00"},
        {"m_iLargestImageLoaded", 24000000, "Größte geladene Bilddatei (in Megapixel)", ":  24.00"},
        {"m_iLargestImageLoaded", 12345678, "Größte geladene Bilddatei (in Megapixel)", ":  12.35"},
        {"m_iLargestImageLoaded", 987654321, "Größte geladene Bilddatei (in Megapixel)", ": 987.65"},
        {"m_iHighestPPCalcTime", 0, "Aufwendigste Berechnung (in Sekunden)", ": 0.00"},
        {"m_iHighestPPCalcTime", 1234, "Aufwendigste Berechnung (in Sekunden)", ": 1.23"},
        {"m_iHighestPPCalcTime", 123456, "Aufwendigste Berechnung (in Sekunden)", ": 123.46"},
        {"m_iWindowsResetted", -1, "Fenster zurückgesetzt", ": -1"},
        {"m_iExifViewed", 1000000, "EXIF-Informationen geöffnet", ": 1000000"},
        {"m_iRotateRightClicked", 7, "Belichtungsreihe nach rechts rotiert", ": 7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pKey + std::string(" ") + std::to_string(c.m_iValue));
        QFile::remove(dir.filePath("statistic.ini"));
        HDRStatistic statistic(dir.path() + "/");
        statistic.Update(QLatin1String(c.m_pKey), c.m_iValue);
        EXPECT_EQ(LineValue(statistic.ReportHtml(), c.m_strLabel), c.m_strShown);
    }
}

TEST(StatisticReport, NewUserSeesOneStartAndZeroElsewhere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    HDRStatistic statistic(dir.path() + "/");
    statistic.Update("m_iProgramStarted", 1);
    // A counter that is not on the page stays off it.
    statistic.Update("m_iSCPZoom700", 55);
    const QString page = statistic.ReportHtml();
    EXPECT_TRUE(page.startsWith("<center><font size=\"5\">"));
    EXPECT_TRUE(page.endsWith("</font></center>"));
    EXPECT_TRUE(page.contains(" - V1.16.03734 - Statistik<br/><br/></font>"));
    EXPECT_EQ(LineValue(page, "Programmstarts"), ": 1");
    EXPECT_FALSE(page.contains("55"));
    for (const char* label : {"Videos eingeladen", "Ergebnisbilder gespeichert", "Bestehende Projekte eingeladen",
                                 "Neue Projekte angelegt", "An Externe Programme übertragene Bilddateien",
                                 "Einzelbilder per Drag & Drop geladen", "Ordner per Drag & Drop geladen",
                                 "Voreinstellungen gelöscht", "Histogramm geöffnet", "Hilfe geöffnet",
                                 "About Fenster angezeigt", "Belichtungsreihe horizontal gespiegelt"}) {
        EXPECT_EQ(LineValue(page, QString::fromUtf8(label)), ": 0") << label;
    }
    for (const char* heading : {"Laden & Speichern", "Post-Processing & Voreinstellungen", "Modulnutzung",
                                "Zusatzfunktionen"})
        EXPECT_TRUE(page.contains(QString("<b>%1</b><br/>").arg(heading))) << heading;
    // Rebuilt on every call: the reference shows the latest counters.
    const QString& again = statistic.ReportHtml();
    statistic.Update("m_iProgramStarted", 1);
    EXPECT_EQ(LineValue(statistic.ReportHtml(), "Programmstarts"), ": 2");
    EXPECT_EQ(LineValue(again, "Programmstarts"), ": 2");
}

TEST_F(ViewHelpTest, StatisticWindowShowsTheCountersOfEachShowing)
{
    HDRMainWindow* w = Make(true);
    ASSERT_NE(w->m_pStatisticWindow, nullptr);
    EXPECT_EQ(w->m_pStatisticWindow->m_pTextBrowser->size(), QSize(600, 600));
    EXPECT_EQ(w->m_pStatisticWindow->m_pExitButton->size(), QSize(76, 34));
    QString shown;
    auto answer = [&shown](GUI::SModalRequest& q) {
        auto* pWindow = qobject_cast<HDRStatisticWindow*>(q.m_pDialog);
        ASSERT_NE(pWindow, nullptr);
        q.m_pDialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(q.m_pDialog, testutil::kPatienceMs));
        shown = pWindow->m_pTextBrowser->toPlainText();
        testutil::SaveScreen(pWindow, "statistic-window");
        QTest::mouseClick(pWindow->m_pExitButton, Qt::LeftButton);
        EXPECT_FALSE(pWindow->isVisible());
    };
    GUI::PushModalAnswer(answer);
    w->statisticAct->trigger();
    EXPECT_TRUE(shown.contains("Programmstarts: 1")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Hilfe geöffnet: 0"));
    // Counted between two showings: the second one has it.
    w->m_pHDRStatistic->Update("m_iHelpOpened", 3);
    GUI::PushModalAnswer(answer);
    w->statisticAct->trigger();
    EXPECT_TRUE(shown.contains("Hilfe geöffnet: 3")) << shown.toStdString();
}

TEST_F(ViewHelpTest, StatisticWindowIsLargerOnWideScreens)
{
    MP_UI_Exit();
    MP_UI_Init("", 2, 3840, 2160);
    HDRStatisticWindow window(nullptr);
    EXPECT_EQ(window.m_pTextBrowser->size(), QSize(800, 800));
    EXPECT_EQ(window.m_pExitButton->size(), QSize(106, 42));
    EXPECT_TRUE(window.m_pTextBrowser->isReadOnly());
    EXPECT_EQ(window.m_pTextBrowser->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST_F(ViewHelpTest, ManualOfTheLocaleIsOpenedAndCounted)
{
    HDRMainWindow* w = Make();
    const struct
    {
        const char* m_pLocale;
        const char* m_pFile;
    } cases[] = {{"de_DE", "brivexhelp3_de_DE.pdf"}, {"en_GB", "brivexhelp3_en_GB.pdf"}};
    int opened = Counter("m_iHelpOpened");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pLocale);
        CRuntimeState::instance()->m_strLocale = c.m_pLocale;
        QUrl url;
        GUI::PushModalAnswer([&url](GUI::SModalRequest& q) {
            EXPECT_EQ(q.m_eKind, GUI::SModalRequest::eOPEN_URL);
            url = q.m_Url;
        });
        Quiet quiet;
        w->help();
        EXPECT_TRUE(url.isLocalFile());
        EXPECT_EQ(url.toLocalFile(), QDir::currentPath() + "/help/" + c.m_pFile);
        EXPECT_EQ(Counter("m_iHelpOpened"), ++opened);
    }
}

TEST_F(ViewHelpTest, LogoButtonOpensTheWebPageOrShowsOnlyTheNews)
{
    HDRMainWindow* w = Make(true);
    GUI::SModalRequest::EKind kind = GUI::SModalRequest::eDIALOG;
    GUI::PushModalAnswer([&kind](GUI::SModalRequest& q) { kind = q.m_eKind; });
    QTest::mouseClick(w->m_pLogoButton, Qt::LeftButton);
    EXPECT_EQ(kind, GUI::SModalRequest::eOPEN_URL);

    // News text with markup stays text.
    w->m_strNewsText = "Neu: <b>1.17</b>";
    QString title, text;
    QStringList buttons;
    GUI::PushModalAnswer([&](GUI::SModalRequest& q) {
        ASSERT_EQ(q.m_eKind, GUI::SModalRequest::eDIALOG);
        auto* pBox = qobject_cast<QMessageBox*>(q.m_pDialog);
        ASSERT_NE(pBox, nullptr);
        title = pBox->windowTitle();
        text = pBox->text();
        EXPECT_EQ(pBox->textFormat(), Qt::PlainText);
        for (QAbstractButton* b : pBox->buttons()) buttons << b->text();
        pBox->reject();
    });
    QTest::mouseClick(w->m_pLogoButton, Qt::LeftButton);
    EXPECT_EQ(title, QString("Neuigkeiten"));
    EXPECT_EQ(text, w->m_strNewsText);
    EXPECT_EQ(buttons, QStringList{"Ok"});
}

TEST_F(ViewHelpTest, WelcomeWindowShowsOnceAndKeepsTheChoice)
{
    HDRMainWindow* w = Make(true);
    HDRWelcomeWindow* pWelcome = w->m_pWelcomeWindow;
    ASSERT_NE(pWelcome, nullptr);
    EXPECT_FALSE(pWelcome->isVisible());
    // No file: ticked, and nothing written.
    EXPECT_TRUE(pWelcome->m_pShowAlwaysCheckBox->isChecked());
    EXPECT_FALSE(QFile::exists(WelcomeIni()));

    w->showWelcomeWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pWelcome, testutil::kPatienceMs));
    EXPECT_FALSE(pWelcome->isModal());
    // 640 wide; as high as the page, at most 670.
    EXPECT_EQ(pWelcome->m_pTextBrowser->width(), 640);
    EXPECT_LE(pWelcome->m_pTextBrowser->height(), 670);
    testutil::SaveScreen(pWelcome, "welcome-window");
    testutil::ClickAsUser(pWelcome->m_pShowAlwaysCheckBox);
    EXPECT_FALSE(pWelcome->m_pShowAlwaysCheckBox->isChecked());
    {
        QSettings s(WelcomeIni(), QSettings::IniFormat);
        EXPECT_EQ(s.value("ShowAlways"), QVariant(false));
    }
    QTest::mouseClick(pWelcome->m_pCloseButton, Qt::LeftButton);
    EXPECT_FALSE(pWelcome->isVisible());
    // Only once per run: a second call would show it before it returns.
    w->showWelcomeWindow();
    EXPECT_FALSE(pWelcome->isVisible());

    // The next window reads the choice; resetting the layout ticks it again.
    m_pWindow.reset();
    w = Make();
    {
        Quiet log;
        w->m_pWelcomeWindow->ReadShowAlways();
        EXPECT_NE(log.Text().find("WelcomeShowAlways 0"), std::string::npos);
    }
    EXPECT_FALSE(w->m_pWelcomeWindow->m_pShowAlwaysCheckBox->isChecked());
    {
        Quiet quiet;
        w->resetWindowState();
    }
    EXPECT_TRUE(w->m_pWelcomeWindow->m_pShowAlwaysCheckBox->isChecked());
    QSettings s(WelcomeIni(), QSettings::IniFormat);
    EXPECT_EQ(s.value("ShowAlways"), QVariant(true));
}

TEST_F(ViewHelpTest, WelcomeEntryOfTheInformationMenuOpensTheWindowEveryTime)
{
    HDRMainWindow* w = Make(true);
    HDRWelcomeWindow* pWelcome = w->m_pWelcomeWindow;
    ASSERT_NE(pWelcome, nullptr);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        QMenuBar* bar = w->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w->infoMenu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([w] { return w->infoMenu->isVisible(); }, testutil::kPatienceMs));
        const QRect r = w->infoMenu->actionGeometry(w->welcomeAct);
        ASSERT_FALSE(r.isEmpty());
        testutil::HoverTo(w->infoMenu, r.center());
        QTest::mouseClick(w->infoMenu, Qt::LeftButton, {}, r.center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pWelcome, testutil::kPatienceMs));
        EXPECT_FALSE(pWelcome->isModal());
        QTest::mouseClick(pWelcome->m_pCloseButton, Qt::LeftButton);
        EXPECT_FALSE(pWelcome->isVisible());
    }
    EXPECT_TRUE(w->m_bWelcomeShown);
}

// Information > "Über dieses Programm...": the name line shows name,
// edition and version, and nothing dangles after them.
TEST_F(ViewHelpTest, AboutWindowShowsTheVersionLineWithoutLooseSeparators)
{
    // The window is built with the program's own English texts, as a user sees it.
    QTranslator translator;
    ASSERT_TRUE(translator.load("translation_en_GB", QStringLiteral(BRIVEX_BIN_DIR "/translations")));
    QCoreApplication::installTranslator(&translator);
    struct SRemove
    {
        QTranslator* p;
        ~SRemove() { QCoreApplication::removeTranslator(p); }
    } remove{&translator};
    HDRMainWindow* w = Make(true);
    QString line, html;
    GUI::PushModalAnswer([&](GUI::SModalRequest& q) {
        ASSERT_EQ(q.m_pDialog, w->m_pAboutWindow);
        QTextBrowser* version = nullptr;
        for (QGroupBox* b : q.m_pDialog->findChildren<QGroupBox*>())
            if (b->title() == HDRAboutWindow::tr("About Groupbox Version")) version = b->findChild<QTextBrowser*>();
        ASSERT_NE(version, nullptr);
        line = version->toPlainText().split(QLatin1Char('\n')).first();
        html = version->toHtml();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(q.m_pDialog, testutil::kPatienceMs));
        auto* about = static_cast<HDRAboutWindow*>(q.m_pDialog);
        ASSERT_TRUE(QTest::qWaitFor([about] { return about->m_pFFmpegProbe == nullptr; }, testutil::kPatienceMs));
        EXPECT_FALSE(testutil::SaveScreen(q.m_pDialog, "about_window_from_menu").isEmpty());
        QTest::mouseClick(static_cast<HDRAboutWindow*>(q.m_pDialog)->m_pOkButton, Qt::LeftButton);
    });
    QMenuBar* bar = w->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w->infoMenu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->infoMenu->isVisible(); }, testutil::kPatienceMs));
    const QRect r = w->infoMenu->actionGeometry(w->aboutAct);
    ASSERT_FALSE(r.isEmpty());
    testutil::HoverTo(w->infoMenu, r.center());
    QTest::mouseClick(w->infoMenu, Qt::LeftButton, {}, r.center());
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    const QString name = QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL BRIVEX") + " " +
                         QCoreApplication::translate("Program", "BRIVEX VERSION_KAVO");
    EXPECT_EQ(name, QString("Brivex Kavo"));
    EXPECT_EQ(line.trimmed(), name + " - V1.16.03734") << html.toStdString();
    EXPECT_FALSE(line.trimmed().endsWith("-")) << line.toStdString();
    EXPECT_FALSE(w->m_pAboutWindow->isVisible());
    EXPECT_EQ(Counter("m_iAboutOpened"), 1);
}

TEST_F(ViewHelpTest, HistogramActionsStayEqualWithTheDock)
{
    HDRMainWindow* w = Make(true);
    w->showHistogramAct->setEnabled(true);
    w->showHistogramMenuAct->setEnabled(true);
    const int viewed = Counter("m_iHistogramViewed");
    w->showHistogramAct->trigger();
    EXPECT_TRUE(w->showHistogramMenuAct->isChecked());
    EXPECT_TRUE(w->m_pHistogramDock->isVisible());
    EXPECT_EQ(Counter("m_iHistogramViewed"), viewed + 1);
    w->m_pHistogramDock->close();
    EXPECT_FALSE(w->showHistogramAct->isChecked());
    EXPECT_FALSE(w->showHistogramMenuAct->isChecked());
    // From the menu: the tool-bar action follows.
    w->showHistogramMenuAct->trigger();
    EXPECT_TRUE(w->showHistogramAct->isChecked());
    EXPECT_TRUE(w->m_pHistogramDock->isVisible());
    w->showHistogramMenuAct->trigger();
    EXPECT_FALSE(w->showHistogramAct->isChecked());
    EXPECT_FALSE(w->m_pHistogramDock->isVisible());
    EXPECT_EQ(Counter("m_iHistogramViewed"), viewed + 2);
}

TEST_F(ViewHelpTest, DockActionsFollowTheirDocks)
{
    HDRMainWindow* w = Make(true);
    const struct
    {
        const char* m_pName;
        QAction* m_pAction;
        QDockWidget* m_pDock;
        const char* m_pCounter;
    } cases[] = {
        {"exif", w->showExifAct, w->m_pExifDock, "m_iExifViewed"},
        {"info", w->infoAct, w->m_pInfoDockWidget, nullptr},
        {"compare", w->compareWindowAct, w->m_pCompareDock, "m_iCompareWindowViewed"},
        {"timeline", w->timelineAct, w->m_pTimelineDock, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pName);
        c.m_pAction->setEnabled(true);
        const int before = c.m_pCounter ? Counter(c.m_pCounter) : 0;
        c.m_pAction->trigger();
        EXPECT_TRUE(c.m_pAction->isChecked());
        EXPECT_TRUE(c.m_pDock->isVisible());
        if (c.m_pCounter) {
            EXPECT_EQ(Counter(c.m_pCounter), before + 1);
        }
        c.m_pAction->trigger();
        EXPECT_FALSE(c.m_pDock->isVisible());
        if (c.m_pCounter) {
            EXPECT_EQ(Counter(c.m_pCounter), before + 1);
        }
        c.m_pAction->trigger();
        ASSERT_TRUE(c.m_pDock->isVisible());
        c.m_pDock->close();
        EXPECT_FALSE(c.m_pAction->isChecked());
    }
    // A disabled information action keeps its dock hidden.
    w->infoAct->setChecked(true);
    w->infoAct->setEnabled(false);
    w->showInfoClicked();
    EXPECT_FALSE(w->m_pInfoDockWidget->isVisible());
}

TEST_F(ViewHelpTest, NestedPreviewPauseRestartsTheTimerOnlyAtTheEnd)
{
    HDRMainWindow* w = Make(true);
    QTimer timer;
    QTimer* pOld = GetPresetPreviewTimer();
    SetPresetPreviewTimer(&timer);
    timer.start(500);
    bool bTimerRanInside = true;
    {
        const CPresetPreviewPause outer;
        EXPECT_FALSE(timer.isActive());
        GUI::PushModalAnswer([&](GUI::SModalRequest& q) {
            bTimerRanInside = timer.isActive();
            q.m_pDialog->reject();
        });
        w->presetCombineClicked();
        EXPECT_FALSE(bTimerRanInside);
        EXPECT_FALSE(timer.isActive());
    }
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 20);
    SetPresetPreviewTimer(pOld);
}

}  // namespace

}  // namespace window_viewhelp_test
