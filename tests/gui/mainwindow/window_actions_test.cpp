// The main window's actions, menus, style choices, button sheets and
// keyboard shortcuts, driven through the real window.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTranslator>

#include <QMap>

#include <iostream>
#include <memory>
#include <sstream>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_pushbutton.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/raw/crawmodule.h"
#include "gui/raw/module/rawmoduleimage.h"
#include "gui/shortcuts/hdrshortcutwindow.h"
#include "gui/superres/srcomparewindow.h"
#include "gui/tools/toolwindows.h"
#include "gui/views/cropwindow.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/previewlabel.h"
#include "gui/views/previewscrollarea.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"

namespace window_actions_test {

namespace {

const QString kProgramFolder = QStringLiteral(BRIVEX_BIN_DIR);

class LogCapture
{
public:
    LogCapture() : m_pOld(std::cout.rdbuf(m_stream.rdbuf())) {}
    ~LogCapture() { std::cout.rdbuf(m_pOld); }
    QString Text() const { return QString::fromStdString(m_stream.str()); }

private:
    std::ostringstream m_stream;
    std::streambuf* m_pOld;
};

QString StyleFile() { return QDir::homePath() + "/Brivex Kavo/stylecode.ini"; }

// The text of one rule ("QPushButton:hover{...}") of a sheet.
QString Rule(const QString& sheet, const QString& selector)
{
    const int at = sheet.indexOf(selector + "{");
    if (at < 0) return QString();
    return sheet.mid(at, sheet.indexOf('}', at) - at + 1);
}

class ActionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldCurrent = QDir::currentPath();
        ASSERT_TRUE(m_programFolder.isValid());
        QDir().mkpath(m_programFolder.filePath("settings"));
        // The start page shows its picture from the program folder.
        QDir().mkpath(m_programFolder.filePath("images"));
        for (const QString& name : QDir(kProgramFolder + "/images").entryList(QDir::Files))
            QFile::copy(kProgramFolder + "/images/" + name, m_programFolder.filePath("images/" + name));
        // The presets dock needs the program's presets.
        for (const QString& name : QDir(kProgramFolder + "/settings").entryList({"brivexpp_v3_*.ini"}, QDir::Files))
            QFile::copy(kProgramFolder + "/settings/" + name, m_programFolder.filePath("settings/" + name));
        QDir::setCurrent(m_programFolder.path());
        QDir().mkpath(Helper::GetUserFolder());
        QFile::remove(StyleFile());
        Init(1920);
    }
    void TearDown() override
    {
        HDRMainWindow::OverrideFontFamilies(nullptr);
        QFile::remove(StyleFile());
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    void Init(int screenWidth)
    {
        MP_UI_Exit();
        MP_UI_Init("", 2, screenWidth, 1080);
    }
    void WriteShortcuts(const char* text)
    {
        QFile f(m_programFolder.filePath("settings/shortcuts.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    std::unique_ptr<HDRMainWindow> Make()
    {
        LogCapture quiet;
        return std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
    }
    static void ShowActive(HDRMainWindow* w)
    {
        w->resize(1400, 800);
        w->show();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, testutil::kPatienceMs));
    }
    // Opens a menu of the bar by a click on its title.
    static void OpenMenu(HDRMainWindow* w, QMenu* menu)
    {
        QMenuBar* bar = w->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, testutil::kPatienceMs));
    }
    // Clicks an entry of an open menu.
    static void ClickEntry(QMenu* menu, QAction* action)
    {
        const QRect r = menu->actionGeometry(action);
        ASSERT_FALSE(r.isEmpty());
        testutil::HoverTo(menu, r.center());
        QTest::mouseClick(menu, Qt::LeftButton, {}, r.center());
    }
    // Chooses an entry of a sub-menu of the "Ansicht" menu by mouse.
    static void ChooseFromViewSubMenu(HDRMainWindow* w, QMenu* sub, QAction* action)
    {
        OpenMenu(w, w->viewMenu);
        ClickEntry(w->viewMenu, sub->menuAction());
        ASSERT_TRUE(QTest::qWaitFor([sub] { return sub->isVisible(); }, testutil::kPatienceMs));
        ClickEntry(sub, action);
        // A taken click triggers the entry and closes the menus.
        ASSERT_TRUE(QTest::qWaitFor([w, sub] { return !sub->isVisible() && !w->viewMenu->isVisible(); },
                                    testutil::kPatienceMs));
    }
    static QVariant Stored(const char* key) { return QSettings(StyleFile(), QSettings::IniFormat).value(key); }

    QTemporaryDir m_programFolder;
    QString m_oldCurrent;
};

TEST_F(ActionsTest, MenuBarOrderAndTheAddonMenuOffTheBar)
{
    auto w = Make();
    QStringList titles;
    for (QAction* a : w->menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, QStringList({"Datei", "Bearbeiten", "Ansicht", "Extras", "Information"}));
    ASSERT_NE(w->addonMenu, nullptr);
    EXPECT_EQ(w->addonMenu->title(), QString("Addons"));
    EXPECT_FALSE(w->menuBar()->actions().contains(w->addonMenu->menuAction()));

    auto entries = [](QMenu* m) {
        QStringList out;
        for (QAction* a : m->actions()) out << (a->isSeparator() ? QString("-") : a->icon().name());
        return out;
    };
    EXPECT_EQ(entries(w->fileMenu), QStringList({"newProject", "-", "loadVideo", "-", "saveResultImage",
                                                 "sendResultImageTo", "saveVideo", "-", "ProgramQuit"}));
    EXPECT_EQ(entries(w->editMenu), QStringList({"postProcessing", "Raw_Cat00_All"}));
    EXPECT_EQ(entries(w->viewMenu), QStringList({"histogramm", "HideInterface", "-", "-", "StyleSheetFree", "FontFamilyMenu",
                                                 "FontSize3", "-", "FrameColor", "-", "ResetWindowPositions"}))
        << "the style sub-menu shows the current style's icon, the size menu the current size";
    EXPECT_EQ(entries(w->extrasMenu), QStringList({"-", "properties"}));
    EXPECT_EQ(entries(w->infoMenu), QStringList({"Web", "newProject", "ShortCutWindow", "-", "UpdateCheck", "About"}));
    EXPECT_EQ(entries(w->addonMenu), QStringList({"AddonImport", "AddonRemove", "AddonInfo"}));
    EXPECT_EQ(entries(w->m_pStyleMenu), QStringList({"StyleSheetFree", "StyleSheet1", "StyleSheet2", "StyleSheet3",
                                                     "StyleSheet4", "StyleSheet5", "StyleSheet6", "StyleSheet7"}));
    EXPECT_EQ(w->viewMenu->actions()[0], w->showHistogramMenuAct);
}

TEST_F(ActionsTest, EveryActionHasItsIconTextStateAndSlot)
{
    auto w = Make();
    enum { E = 1, C = 2, K = 4, V = 8 };  // enabled, checkable, checked, visible
    const QString kelvara =
        "<H4><p>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'kelvara'-Produktfamilie.</p></H4><p></p>";
    const struct
    {
        QAction* m_pAction;
        const char* m_pIcon;
        QString m_strText;
        int m_iState;
        // The command's log line; null where the command logs only once per
        // run or is checked by its own test.
        const char* m_pSlot;
    } rows[] = {
        {w->newProjectAct, "newProject", "Startseite", E | V, nullptr},
        {w->openProjectAct, "openProject", "Projekt öffnen...", E | V, "openProjectFromAction"},
        {w->exampleProjectActs[0], "Example1", "Beispiel laden", E | V, "exampleProject"},
        {w->exampleProjectActs[1], "Example2", "Beispiel laden", E | V, "exampleProject"},
        {w->exampleProjectActs[2], "Example3", "Beispiel laden", E | V, "exampleProject"},
        {w->saveProjectAct, "saveProject", "Projekt speichern", V, nullptr},
        {w->saveProjectAsAct, "saveProjectAs", "Projekt speichern unter...", V, "saveProjectAs"},
        {w->loadVideoAct, "loadVideo", "Video einladen...", E | V, "loadVideo"},
        {w->exposureSeriesBrowseAct, "batchbrowser", "Bilddaten-Browser...", E | V, "exposureSeriesBrowse"},
        {w->saveResultImageAct, "saveResultImage", "Videoframe speichern...", V, nullptr},
        {w->saveResultVideoAct, "saveVideo", "Video speichern...", V, nullptr},
        {w->printResultImageAct, "ErgebnisbildDrucken", "Ergebnisbild drucken...", V, nullptr},
        {w->clipboardResultImageAct, "Clipboard", "Ergebnisbild in die Zwischenablage...", V, nullptr},
        {w->sendResultImageToKelvaraAct, "sendResultImageToKelvara", kelvara, 0, nullptr},
        {w->sendResultImageToAct, "sendResultImageTo", "Ergebnisbild extern öffnen", 0, nullptr},
        {w->setUndoAct, "UndoSpeichern", "Undopunkt setzen", V, nullptr},
        {w->getUndoAct, "UndoLaden", "Undopunkt holen", V, "getUndo"},
        {w->timelineAct, "Timeline", "Timeline", C | V, nullptr},
        {w->rawModuleAct, "Raw_Cat00_All", "RAW-Entwicklung...", V, nullptr},
        {w->welcomeAct, "newProject", "Willkommensfenster...", E | V, nullptr},
        {w->sequencePlayerAct, "SequencePlayer", "Bildsequenz Player", V, "sequencePlayer"},
        {w->panoramaAct, "panorama", "Panorama Viewer", E | V, "panoramaView"},
        {w->compareWindowAct, "CompareWindow", "Compare Window", E | C | V, "OnCompareWindowAct"},
        {w->postProcessingAct, "postProcessing", "Tonemapping/Post-Processing", C | V, nullptr},
        {w->restoreDefaultWindowStateAct, "ResetWindowPositions", "Fenster zurücksetzen", E | V, nullptr},
        {w->propertiesAct, "properties", "Einstellungen...", E | V, "properties"},
        {w->homepageAct, "Web", "Neutral Homepage", E | V, "homepage"},
        {w->orderAct, "Web", "Bestellen", E | V, "orderpage"},
        {w->statisticAct, "Statistic", "Statistik", E | V, "statistic"},
        {w->benchmarkAct, "Benchmark", "Benchmark", E | V, "benchmark"},
        {w->updateCheckAct, "UpdateCheck", "Updateprüfung", E | V, "updateCheckOnMenu"},
        {w->aboutAct, "About", "Über dieses Programm...", E | V, "about"},
        {w->shortcutAct, "ShortCutWindow", "Shortcut Window...", E | V, "shortcut"},
        {w->infoAct, "help", "Informationsfenster", C | V, "showInfoClicked"},
        {w->showExifAct, "showExifInfo", "Exif", C | V, "showExifClicked"},
        {w->showHistogramAct, "histogramm", "Histogramm", C | V, "showHistogramClicked"},
        {w->showFullscreenAct, "HideInterface", "Interface ein/ausblenden", C | V, nullptr},
        {w->showHistogramMenuAct, "histogramm", "Histogramm", C | V, "showHistogramClicked"},
        {w->importAddonAct, "AddonImport", "Addon importieren", E | V, "importAddonClicked"},
        {w->removeAddonAct, "AddonRemove", "Addon entfernen", E | V, "removeAddonClicked"},
        {w->infoAddonAct, "AddonInfo", "Addon Informationen", E | V, "infoAddonClicked"},
        {w->exitAct, "ProgramQuit", "Beenden", E | V, nullptr},
        // The frame colour starts checked; the empty window's layout turns it off.
        {w->frameColorAct, "FrameColor", "Rahmenfarbe: Graukarte", C | V, nullptr},
    };
    QSet<QAction*> seen;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.m_pIcon);
        ASSERT_NE(r.m_pAction, nullptr);
        EXPECT_FALSE(seen.contains(r.m_pAction)) << "two rows share one action object";
        seen.insert(r.m_pAction);
        EXPECT_EQ(r.m_pAction->icon().name(), QString(r.m_pIcon));
        EXPECT_TRUE(QFile::exists(QString(":/icons/silk/16x16/%1.png").arg(r.m_pIcon)));
        EXPECT_FALSE(r.m_pAction->icon().pixmap(16, 16).isNull());
        EXPECT_EQ(r.m_pAction->text(), r.m_strText);
        EXPECT_EQ(r.m_pAction->isEnabled(), bool(r.m_iState & E));
        EXPECT_EQ(r.m_pAction->isCheckable(), bool(r.m_iState & C));
        EXPECT_EQ(r.m_pAction->isChecked(), bool(r.m_iState & K));
        EXPECT_EQ(r.m_pAction->isVisible(), bool(r.m_iState & V));
        EXPECT_EQ(r.m_pAction->objectName(), QString(r.m_pIcon));
        EXPECT_EQ(r.m_pAction->parent(), w.get());
        if (!r.m_pSlot) continue;
        // A disabled action triggers nothing; enable it for the wiring check.
        r.m_pAction->setEnabled(true);
        // Built commands show their dialog: the video file dialog and the image browser.
        const QString slot = QString::fromLatin1(r.m_pSlot);
        QString seen;
        if (slot == "loadVideo") GUI::PushModalAnswer([&seen](GUI::SModalRequest& q) { seen = q.m_strCaption; });
        if (slot == "exposureSeriesBrowse")
            GUI::PushModalAnswer([&seen](GUI::SModalRequest& q) {
                seen = q.m_pDialog->windowTitle();
                q.m_pDialog->reject();
            });
        // The project commands show their file dialogs; an example that is
        // not installed and an undo level without its snapshot warn.
        if (slot == "openProjectFromAction" || slot == "saveProjectAs" || slot == "importAddonClicked")
            GUI::PushModalAnswer([&seen](GUI::SModalRequest& q) { seen = q.m_strCaption; });
        // Without add-ons the removal warns; the information box says none were found.
        if (slot == "exampleProject" || slot == "getUndo" || slot == "removeAddonClicked" ||
            slot == "infoAddonClicked") {
            if (slot == "getUndo") w->SetUndoLevel(4711);
            GUI::PushModalAnswer([&seen](GUI::SModalRequest& q) {
                seen = q.m_pDialog->windowTitle();
                q.m_pDialog->reject();
            });
        }
        // Tool windows run modally; web pages go to the browser; docks follow
        // their actions.
        static const QMap<QString, QString> windows = {
            {"sequencePlayer", "sequence_player_window"}, {"panoramaView", "panorama_window"},
            {"properties", "options_window"},            {"statistic", "statistic_window"},
            {"benchmark", "benchmark_window"},           {"about", "about_window"},
            {"shortcut", "shortcut_window"},             {"updateCheckOnMenu", "Update-Information"}};
        static const QMap<QString, QString> docks = {{"OnCompareWindowAct", "compare_window"},
                                                     {"showInfoClicked", "m_pInfoDockWidget"},
                                                     {"showExifClicked", "m_pExifDock"},
                                                     {"showHistogramClicked", "m_pHistogramDock"}};
        if (windows.contains(slot))
            GUI::PushModalAnswer([&seen](GUI::SModalRequest& q) {
                seen = q.m_pDialog->objectName().isEmpty() ? q.m_pDialog->windowTitle() : q.m_pDialog->objectName();
                q.m_pDialog->reject();
            });
        if (slot == "homepage" || slot == "orderpage")
            GUI::PushModalAnswer([&seen](GUI::SModalRequest& q) {
                if (q.m_eKind == GUI::SModalRequest::eOPEN_URL) seen = "url";
            });
        LogCapture log;
        r.m_pAction->trigger();
        if (windows.contains(slot)) {
            EXPECT_EQ(seen, windows.value(slot));
            continue;
        }
        if (slot == "homepage" || slot == "orderpage") {
            EXPECT_EQ(seen, QString("url"));
            continue;
        }
        if (docks.contains(slot)) {
            QWidget* pDock = w->findChild<QWidget*>(docks.value(slot));
            ASSERT_NE(pDock, nullptr);
            EXPECT_EQ(!pDock->isHidden(), r.m_pAction->isChecked());
            // Back off again, so the histogram twin keeps its start state.
            r.m_pAction->trigger();
            EXPECT_EQ(!pDock->isHidden(), r.m_pAction->isChecked());
            continue;
        }
        if (slot == "loadVideo" || slot == "exposureSeriesBrowse") {
            EXPECT_EQ(seen, slot == "loadVideo" ? QString("Video laden") : QString("Bilddaten-Browser"));
            continue;
        }
        if (slot == "openProjectFromAction" || slot == "saveProjectAs") {
            EXPECT_EQ(seen, slot == "saveProjectAs" ? QString("Projekt speichern") : QString("Projekt laden"));
            continue;
        }
        if (slot == "exampleProject" || slot == "getUndo" || slot == "removeAddonClicked") {
            EXPECT_EQ(seen, QString("Warnung"));
            continue;
        }
        if (slot == "importAddonClicked" || slot == "infoAddonClicked") {
            EXPECT_EQ(seen, slot == "importAddonClicked" ? QString("Addon importieren") : QString("Addon Information"));
            continue;
        }
        EXPECT_TRUE(log.Text().contains(QString("HDRMainWindow::%1() not available yet").arg(r.m_pSlot)))
            << log.Text().toStdString();
    }
}

TEST_F(ActionsTest, FrameColorToggleNamesTheFrame)
{
    auto w = Make();
    w->frameColorAct->setEnabled(true);
    w->frameColorAct->trigger();
    EXPECT_TRUE(w->frameColorAct->isChecked());
    EXPECT_EQ(w->frameColorAct->text(), QString("Rahmenfarbe: Ambient"));
    w->frameColorAct->trigger();
    EXPECT_EQ(w->frameColorAct->text(), QString("Rahmenfarbe: Graukarte"));
}

TEST_F(ActionsTest, LogoButtonAndSendToBoxFollowTheScreenWidth)
{
    const struct
    {
        int m_iScreen;
        QSize m_Logo;
        int m_iBoxHeight;
    } cases[] = {{1920, {68, 38}, 24}, {3839, {68, 38}, 24}, {3840, {68, 46}, 32}, {5120, {68, 46}, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_iScreen);
        Init(c.m_iScreen);
        auto w = Make();
        ASSERT_NE(w->m_pLogoButton, nullptr);
        EXPECT_EQ(w->m_pLogoButton->size(), c.m_Logo);
        EXPECT_EQ(w->m_pLogoButton->minimumSize(), c.m_Logo);
        EXPECT_EQ(w->m_pLogoButton->maximumSize(), c.m_Logo);
        EXPECT_EQ(w->m_pLogoButton->icon().name(), QString("NeutralLogo"));
        EXPECT_TRUE(w->m_pLogoButton->text().isEmpty());
        ASSERT_NE(w->m_pSelectedKelvaraBox, nullptr);
        EXPECT_EQ(w->m_pSelectedKelvaraBox->height(), c.m_iBoxHeight);
        EXPECT_EQ(w->m_pSelectedKelvaraBox->maximumHeight(), c.m_iBoxHeight);
        EXPECT_EQ(w->m_pSelectedKelvaraBox->maxVisibleItems(), 30);
        EXPECT_EQ(w->m_pSelectedKelvaraBox->parent(), nullptr);
        // No family application is known yet: an empty box with nothing chosen.
        EXPECT_EQ(w->m_pSelectedKelvaraBox->count(), 0);
        EXPECT_EQ(w->m_pSelectedKelvaraBox->currentIndex(), -1);
        // Without news the logo opens the web page.
        bool bUrl = false;
        GUI::PushModalAnswer([&bUrl](GUI::SModalRequest& q) { bUrl = q.m_eKind == GUI::SModalRequest::eOPEN_URL; });
        QTest::mouseClick(w->m_pLogoButton, Qt::LeftButton);
        EXPECT_TRUE(bUrl);
        // The box belongs to no widget; the window deletes it.
        QPointer<GUI::CComboBox> box = w->m_pSelectedKelvaraBox;
        w.reset();
        EXPECT_TRUE(box.isNull());
    }
}

TEST_F(ActionsTest, RestoringTheSendToChoiceStoresNothing)
{
    const QString stored = Helper::GetUserFolder() + "selectedexternal.ini";
    // The comment line would not survive a rewrite of the file.
    const QByteArray original = "; written by hand\n[General]\nSelected=Kelvara Gamma\n";
    {
        QFile f(stored);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(original);
    }
    auto w = Make();
    w->m_FamilyApplicationNames = {"Kelvara Alpha", "Kelvara Beta", "Kelvara Gamma"};
    LogCapture log;
    w->createActions();
    {
        QFile f(stored);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), original) << "restoring the choice must not store it";
    }
    GUI::CComboBox* box = w->m_pSelectedKelvaraBox;
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->currentText(), QString("Kelvara Gamma"));
    EXPECT_TRUE(box->itemIcon(0).isNull());
    EXPECT_FALSE(box->itemData(0).isValid());
    EXPECT_EQ(box->toolTip(),
              QString("<H4><p>Wählen Sie eine Anwendung der 'kelvara'-Produktfamilie für die Übertragung.</p></H4><p></p>"));
    // A choice of the user is stored.
    box->setCurrentIndex(0);
    EXPECT_EQ(QSettings(stored, QSettings::IniFormat).value("Selected").toString(), QString("Kelvara Alpha"));
    QFile::remove(Helper::GetUserFolder() + "selectedexternal.ini");
}

TEST_F(ActionsTest, FontMenuListsOnlyPlainFamiliesOfTheSystem)
{
    // scripts/install-deps.sh installs fonts-dejavu-core; without it this is a set-up fault.
    const QStringList installed = QFontDatabase::families();
    ASSERT_TRUE(installed.contains("DejaVu Sans") && installed.contains("DejaVu Serif"))
        << "fonts-dejavu-core is missing";
    auto w = Make();
    QStringList listed;
    for (QAction* a : w->m_pFontMenu->actions())
        if (!a->isSeparator()) listed << a->text();
    ASSERT_FALSE(listed.isEmpty());
    EXPECT_EQ(listed.first(), QString("Defaultfont"));
    EXPECT_TRUE(listed.contains("DejaVu Sans"));
    EXPECT_FALSE(listed.contains("DejaVu Sans Mono"));
    EXPECT_FALSE(listed.contains("DejaVu Serif"));
}

TEST_F(ActionsTest, FontFamilyAcceptAndRejectWords)
{
    const struct
    {
        const char* m_pFamily;
        bool m_bListed;
    } cases[] = {
        {"Arial", true},
        {"Courier New", true},
        {"Times New Roman", true},
        {"Trebuchet MS", true},
        {"MYRIAD PRO", true},
        {"Segoe UI Bold", true},
        {"Open Sans", true},
        {"Noto Sans Serif", false},
        {"Arial Black", false},
        {"Arial Narrow", false},
        {"Segoe UI Semibold", false},
        {"Liberation Mono Sans", false},
        {"Book Antiqua", false},
        {"Lucida Handwriting", false},
        {"Garamond", false},
        {"Helvetica", false},
    };
    QStringList families;
    for (const auto& c : cases) families << c.m_pFamily;
    HDRMainWindow::OverrideFontFamilies(&families);
    auto w = Make();
    QStringList expected{"Defaultfont"};
    for (const auto& c : cases)
        if (c.m_bListed) expected << c.m_pFamily;
    QStringList listed;
    for (QAction* a : w->m_pFontMenu->actions())
        if (!a->isSeparator()) listed << a->text();
    EXPECT_EQ(listed, expected);
    EXPECT_TRUE(w->m_pFontMenu->actions()[1]->isSeparator());
    EXPECT_EQ(w->m_apFontFamilyActions[0]->icon().name(), QString("FontFamilyMenu_Reset"));
    EXPECT_EQ(w->m_apFontFamilyActions[1]->icon().name(), QString("FontFamilyMenu_Entry"));
    EXPECT_FALSE(w->m_apFontFamilyActions[1]->isCheckable());
    EXPECT_TRUE(w->m_astrFontFamilyNames[0].isEmpty());
    EXPECT_EQ(w->m_astrFontFamilyNames[1], QString("Arial"));
    EXPECT_EQ(w->m_apFontFamilyActions[int(expected.size())], nullptr);
}

TEST_F(ActionsTest, FontMenuStopsAfterNinetyNineFamilies)
{
    QStringList families;
    for (int i = 0; i < 130; ++i) families << QString("Family %1 Sans").arg(i, 3, 10, QChar('0'));
    families.insert(5, "Family Serif");  // rejected ones do not count
    HDRMainWindow::OverrideFontFamilies(&families);
    auto w = Make();
    int entries = 0;
    for (QAction* a : w->m_pFontMenu->actions())
        if (!a->isSeparator()) ++entries;
    EXPECT_EQ(entries, 100);
    EXPECT_EQ(w->m_astrFontFamilyNames[1], QString("Family 000 Sans"));
    EXPECT_EQ(w->m_astrFontFamilyNames[99], QString("Family 098 Sans"));
    ASSERT_NE(w->m_apFontFamilyActions[99], nullptr);
    EXPECT_EQ(w->m_apFontFamilyActions[99]->text(), QString("Family 098 Sans"));
}

TEST_F(ActionsTest, FirstStartUsesTheFreeStyleAndFontSizeThree)
{
    std::unique_ptr<HDRMainWindow> w;
    QString log;
    {
        LogCapture capture;
        w = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        log = capture.Text();
    }
    for (const char* line :
         {"StyleCodeFromFolderSettings: 99\n", "StyleColorFromFolderSettings: 63635b\n",
          "StyleBorderFromFolderSettings: 0\n", "StyleFontSizeFromFolderSettings: 2\n",
          "StyleFontFamilyFromFolderSettings: \n"})
        EXPECT_TRUE(log.contains(line)) << line;
    EXPECT_FALSE(QFile::exists(StyleFile()));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(w->m_apStyleActions[i]->isChecked(), i == 7) << i;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w->m_apFontSizeActions[i]->isChecked(), i == 2) << i;
    EXPECT_EQ(w->m_pStyleMenu->title(), QString("Styles... (StyleSheet free)"));
    EXPECT_EQ(w->m_pStyleMenu->icon().name(), QString("StyleSheetFree"));
    EXPECT_EQ(w->m_pFontMenu->title(), QString("Font..."));
    // The sheet is the resource with every token resolved from the custom colour.
    const QString sheet = w->styleSheet();
    EXPECT_TRUE(sheet.contains("QMenuBar"));
    EXPECT_FALSE(sheet.contains("STYLE_"));
    QFile resource(":/styles/style_flat_qz.css");
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    EXPECT_EQ(sheet, HDRMainWindowBase::PrepareStyleSheetWith(SStyleSettings(), QString::fromUtf8(resource.readAll())));
    EXPECT_TRUE(sheet.contains(HDRMainWindowBase::ColorToHex(0x63, 0x63, 0x5B, 0.4f)));

    w->resize(1400, 800);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get(), testutil::kPatienceMs));
    testutil::SaveScreen(w.get(), "mainwindow-style-free");
}

TEST_F(ActionsTest, ChoosingAFixedStyleStoresItAndRestylesOnlyOnChange)
{
    auto w = Make();
    ShowActive(w.get());
    const QString before = w->styleSheet();
    {
        LogCapture log;
        ChooseFromViewSubMenu(w.get(), w->m_pStyleMenu, w->m_apStyleActions[2]);
        EXPECT_TRUE(log.Text().contains("StyleCodeFromFolderSettings: 99\n"));
    }
    EXPECT_EQ(Stored("stylecode").toInt(), 2);
    EXPECT_EQ(Stored("stylecolor").toInt(), 6776679);
    EXPECT_FALSE(Stored("styleborder").toBool());
    EXPECT_EQ(Stored("stylefontsize").toInt(), 2);
    EXPECT_TRUE(Stored("stylefontfamily").isValid());
    EXPECT_TRUE(Stored("stylefontfamily").toString().isEmpty());
    EXPECT_EQ(w->m_iStyleCode, 2);
    EXPECT_NE(w->styleSheet(), before);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(w->m_apStyleActions[i]->isChecked(), i == 2) << i;
    EXPECT_EQ(w->m_pStyleMenu->title(), QString("Styles... (StyleSheet 3)"));
    EXPECT_EQ(w->m_pStyleMenu->icon().name(), QString("StyleSheet3"));
    testutil::SaveScreen(w.get(), "mainwindow-style-3");

    // The same choice again: the file is written anew (the quoted values
    // become plain ones), the window is not restyled.
    {
        QFile f(StyleFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\nstylecode=\"2\"\nstylecolor=\"6776679\"\nstyleborder=false\nstylefontsize=\"2\"\n"
                "stylefontfamily=\n");
    }
    w->setStyleSheet("QWidget { color: red; }");
    w->m_apStyleActions[2]->trigger();
    QFile f(StyleFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_FALSE(text.contains('"')) << text.toStdString();
    EXPECT_TRUE(text.contains("stylecode=2"));
    EXPECT_EQ(w->styleSheet(), QString("QWidget { color: red; }"));
    w->close();
}

TEST_F(ActionsTest, FreeStyleTakesTheStyleWindowsResult)
{
    {
        QSettings s(StyleFile(), QSettings::IniFormat);
        s.setValue("stylecode", 2);
        s.setValue("stylecolor", 0x676767);
        s.setValue("styleborder", false);
        s.setValue("stylefontsize", 2);
        s.setValue("stylefontfamily", "");
    }
    const struct
    {
        const char* m_pName;
        int m_iColor;
        bool m_bRound;
        bool m_bAccept;
        int m_iCode;
    } cases[] = {
        {"unchanged", 0x676767, false, true, 2},
        {"discarded", 0x676767, false, false, 2},
        {"round design", 0x676767, true, true, 99},
        {"new colour", 0x405060, true, true, 99},
    };
    auto w = Make();
    int given = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pName);
        const QString before = w->styleSheet();
        GUI::PushModalAnswer([&c, &given](GUI::SModalRequest& r) {
            auto* pWindow = qobject_cast<HDRStyleSelectWindow*>(r.m_pDialog);
            ASSERT_NE(pWindow, nullptr);
            given = pWindow->m_iColor;
            if (c.m_bAccept) {
                pWindow->m_iColor = c.m_iColor;
                pWindow->m_bRoundFrames = c.m_bRound;
                pWindow->accept();
            } else {
                pWindow->reject();
            }
        });
        const int storedColor = Stored("stylecolor").toInt();
        w->m_apStyleActions[7]->trigger();
        EXPECT_EQ(given, storedColor);
        EXPECT_EQ(Stored("stylecode").toInt(), c.m_iCode);
        EXPECT_EQ(Stored("stylecolor").toInt(), c.m_iColor);
        EXPECT_EQ(Stored("styleborder").toBool(), c.m_bRound);
        const bool bChanged = c.m_iCode == 99;
        EXPECT_EQ(w->styleSheet() != before, bChanged);
        EXPECT_EQ(w->m_apStyleActions[7]->isChecked(), bChanged);
    }
}

TEST_F(ActionsTest, ColourPickedInTheStyleWindowMakesTheCustomStyle)
{
    {
        QSettings s(StyleFile(), QSettings::IniFormat);
        s.setValue("stylecode", 2);
        s.setValue("stylecolor", 0x676767);
        s.setValue("styleborder", false);
        s.setValue("stylefontsize", 2);
        s.setValue("stylefontfamily", "");
    }
    auto w = Make();
    int picked = 0;
    GUI::PushModalAnswer([&picked](GUI::SModalRequest& r) {
        auto* pWindow = qobject_cast<HDRStyleSelectWindow*>(r.m_pDialog);
        ASSERT_NE(pWindow, nullptr);
        EXPECT_FALSE(pWindow->m_pBrightCheckBox->isChecked());
        QTest::mouseClick(pWindow->m_pColorField, Qt::LeftButton, {}, QPoint(20, 20));
        picked = pWindow->m_iPendingColor;
        QTest::mouseClick(pWindow->m_pConfirmButton, Qt::LeftButton);
    });
    w->m_apStyleActions[7]->trigger();
    EXPECT_NE(picked, 0x676767);
    EXPECT_EQ(Stored("stylecode").toInt(), 99);
    EXPECT_EQ(Stored("stylecolor").toInt(), picked);
    EXPECT_FALSE(Stored("styleborder").toBool());
    EXPECT_TRUE(w->m_apStyleActions[7]->isChecked());
    w->close();
}

TEST_F(ActionsTest, FontSizeAndFamilyChoicesKeepTheStyle)
{
    QStringList families{"Arial", "Verdana"};
    HDRMainWindow::OverrideFontFamilies(&families);
    auto w = Make();
    ShowActive(w.get());
    ChooseFromViewSubMenu(w.get(), w->m_pFontSizeMenu, w->m_apFontSizeActions[4]);
    EXPECT_EQ(Stored("stylefontsize").toInt(), 4);
    EXPECT_EQ(Stored("stylecode").toInt(), 99);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w->m_apFontSizeActions[i]->isChecked(), i == 4) << i;
    EXPECT_EQ(w->m_pFontSizeMenu->icon().name(), QString("FontSize5"));
    EXPECT_TRUE(w->styleSheet().contains("24px"));

    ChooseFromViewSubMenu(w.get(), w->m_pFontMenu, w->m_apFontFamilyActions[2]);
    EXPECT_EQ(Stored("stylefontfamily").toString(), QString("Verdana"));
    EXPECT_EQ(w->m_pFontMenu->title(), QString("Font... (Verdana)"));
    EXPECT_TRUE(w->styleSheet().contains("font-family: \"Verdana\""));

    ChooseFromViewSubMenu(w.get(), w->m_pFontMenu, w->m_apFontFamilyActions[0]);
    EXPECT_TRUE(Stored("stylefontfamily").isValid());
    EXPECT_TRUE(Stored("stylefontfamily").toString().isEmpty());
    EXPECT_EQ(Stored("stylefontsize").toInt(), 4);
    EXPECT_EQ(w->m_pFontMenu->title(), QString("Font..."));
    w->close();
}

// The toggle buttons keep their grey and green fills and the red and green
// buttons their gradients in every style; the text of each state reads as
// text (4.5:1) on each colour of that state's fill, in the dark styles (the
// first start's one and a fixed one) as in the light one and a light free one.
TEST_F(ActionsTest, ButtonTextsReadOnTheFillsTheButtonsKeep)
{
    const struct
    {
        int code, colour;
    } styles[] = {{99, 0x63635B}, {5, 0}, {3, 0}, {99, 0xD8D2C4}};
    const QRegularExpression rule(R"(QPushButton(:[a-z:]+)?\{([^}]*)\})");
    const QRegularExpression fill(R"(background-color:([^;]*))");
    const QRegularExpression colour(R"(rgb\((\d+), (\d+), (\d+)\)|#([0-9a-f]{6}))");
    const QRegularExpression ink(R"((?:^|[;\s])color: #([0-9a-f]{6}))");
    for (const auto& style : styles) {
        SCOPED_TRACE(QString::asprintf("code %d colour %06x", style.code, style.colour).toStdString());
        {
            QSettings s(StyleFile(), QSettings::IniFormat);
            s.setValue("stylecode", style.code);
            s.setValue("stylecolor", style.colour);
        }
        auto w = Make();
        QPushButton toggle, red, green;
        w->SetCheckableButtonStyle(&toggle);
        w->SetRedButtonStyle(&red);
        w->SetGreenButtonStyle(&green);
        int iPairs = 0;
        for (QPushButton* b : {&toggle, &red, &green}) {
            // Each state names its ink; the inactive one stays faint.
            for (auto it = rule.globalMatch(b->styleSheet()); it.hasNext();) {
                const auto m = it.next();
                const QString state = m.captured(1), body = m.captured(2);
                const auto i = ink.match(body);
                ASSERT_TRUE(i.hasMatch()) << body.toStdString();
                if (state == ":disabled") continue;
                const QRgb t = QRgb(i.captured(1).toUInt(nullptr, 16));
                for (auto c = colour.globalMatch(fill.match(body).captured(1)); c.hasNext();) {
                    const auto f = c.next();
                    const QRgb ground = f.captured(4).isEmpty()
                                            ? qRgb(f.captured(1).toInt(), f.captured(2).toInt(), f.captured(3).toInt())
                                            : QRgb(f.captured(4).toUInt(nullptr, 16));
                    EXPECT_GE(testutil::ContrastRatio(t, ground), 4.5)
                        << "QPushButton" << state.toStdString() << " #" << std::hex << (t & 0xffffff) << " on #"
                        << (ground & 0xffffff);
                    ++iPairs;
                }
            }
        }
        EXPECT_GE(iPairs, 12);
    }
}

TEST_F(ActionsTest, UnknownStyleCodeDrawsWithTheCustomColour)
{
    auto withCode = [this](int code) {
        QSettings s(StyleFile(), QSettings::IniFormat);
        s.setValue("stylecode", code);
        s.setValue("stylecolor", 0x805030);
        s.setValue("styleborder", true);
        s.setValue("stylefontsize", 1);
        s.sync();
        return Make();
    };
    const QString freeSheet = withCode(99)->styleSheet();
    auto w = withCode(42);
    EXPECT_EQ(w->styleSheet(), freeSheet);
    EXPECT_EQ(w->m_pStyleMenu->title(), QString("Styles..."));
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(w->m_apStyleActions[i]->isChecked()) << i;
    EXPECT_TRUE(w->m_apFontSizeActions[1]->isChecked());
}

TEST_F(ActionsTest, ButtonSheets)
{
    auto w = Make();
    QPushButton button;
    // Background 0x2E2E2E and black: hover and normal follow the background.
    // The hover fill of 0x2E2E2E, rgb(98, 123, 98), lies among the greens no
    // text reads on as strokes show it: a little darker, white reads there.
    const struct
    {
        uint32_t m_uBackground;
        const char* m_pHover;
        const char* m_pNormal;
    } checkable[] = {{0x2E2E2E, "rgb(92, 116, 92)", "rgb(68, 79, 68)"}, {0x000000, "rgb(88, 114, 88)", "rgb(38, 50, 38)"}};
    for (const auto& c : checkable) {
        SCOPED_TRACE(c.m_pHover);
        MP_UI_SetBackgroundColor(c.m_uBackground);
        w->SetCheckableButtonStyle(&button);
        const QString sheet = button.styleSheet();
        EXPECT_TRUE(Rule(sheet, "QPushButton").contains(c.m_pNormal)) << sheet.toStdString();
        EXPECT_TRUE(Rule(sheet, "QPushButton:hover").contains(c.m_pHover)) << sheet.toStdString();
        EXPECT_TRUE(Rule(sheet, "QPushButton:checked").contains("rgb(111, 143, 111)"));
        EXPECT_TRUE(Rule(sheet, "QPushButton:hover:checked").contains("rgb(122, 157, 122)"));
    }

    w->SetRGBButtonStyle(&button, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    const QString rgb = button.styleSheet();
    EXPECT_TRUE(Rule(rgb, "QPushButton").contains("rgb(10, 11, 12)"));
    EXPECT_TRUE(Rule(rgb, "QPushButton:hover").contains("rgb(4, 5, 6)"));
    EXPECT_TRUE(Rule(rgb, "QPushButton:hover:checked").contains("rgb(7, 8, 9)"));
    EXPECT_TRUE(Rule(rgb, "QPushButton:checked").contains("rgb(1, 2, 3)"));
    EXPECT_FALSE(rgb.contains("STYLE_"));
    EXPECT_FALSE(rgb.contains("%d"));

    const struct
    {
        const char* m_pName;
        void (HDRMainWindow::*m_pSet)(QWidget*);
        const char* m_pTop;
        const char* m_pBottom;
    } plain[] = {{"red", &HDRMainWindow::SetRedButtonStyle, "#763a3a", "#663030"},
                 {"green", &HDRMainWindow::SetGreenButtonStyle, "#345e34", "#2a502a"}};
    for (const auto& p : plain) {
        SCOPED_TRACE(p.m_pName);
        (w.get()->*p.m_pSet)(&button);
        const QString sheet = button.styleSheet();
        const QString normal = Rule(sheet, "QPushButton");
        EXPECT_TRUE(normal.contains(QString("stop: 0 %1, stop: 1 %2").arg(p.m_pTop, p.m_pBottom))) << normal.toStdString();
        for (const char* state : {":disabled", ":hover", ":hover:checked", ":checked", ":pressed"})
            EXPECT_FALSE(Rule(sheet, QString("QPushButton") + state).isEmpty()) << state;
        EXPECT_FALSE(sheet.contains("STYLE_"));
        (w.get()->*p.m_pSet)(nullptr);
    }
    w->SetRGBButtonStyle(nullptr, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    w->SetCheckableButtonStyle(nullptr);

    // Every window's buttons go through the main window's sheets.
    QPushButton toggle;
    toggle.setCheckable(true);
    MP_UI_SetBackgroundColor(0x2E2E2E);
    GUI::UpdateButtonStyle(&toggle);
    EXPECT_TRUE(Rule(toggle.styleSheet(), "QPushButton:hover").contains("rgb(92, 116, 92)"));
    QPushButton ok;
    GUI::UpdateButtonStyle(&ok);
    EXPECT_TRUE(ok.styleSheet().contains("#345e34"));
    // The options window, made after the sheets were offered, has a red cancel button.
    ASSERT_NE(w->m_pOptionsWindow->m_pCancelButton, nullptr);
    EXPECT_TRUE(w->m_pOptionsWindow->m_pCancelButton->styleSheet().contains("#763a3a"));
}

TEST_F(ActionsTest, ShortcutsComeFromTheProgramsSettings)
{
    WriteShortcuts("[Menu]\nexitAct=Ctrl+Q\nnewProjectAct=QKeySequence::New\naboutAct=\nshowExifAct=Qt::Key_Foo\n"
                   "[Other]\nexitAct=Ctrl+W\nzoomIn=Qt::Key_Plus\nzoomOut=Qt::Key_Minus\nzoomFitToScreen=Ctrl+0\n"
                   "zoomActualSize=Ctrl+1\n");
    auto w = Make();
    const struct
    {
        QAction* m_pAction;
        QKeySequence m_Expected;
    } menu[] = {
        {w->exitAct, QKeySequence("Ctrl+Q")},
        {w->newProjectAct, QKeySequence(QKeySequence::New)},
        {w->aboutAct, QKeySequence()},
        {w->showExifAct, QKeySequence()},
        {w->loadVideoAct, QKeySequence()},
    };
    for (const auto& m : menu) EXPECT_EQ(m.m_pAction->shortcut(), m.m_Expected) << m.m_pAction->icon().name().toStdString();
    EXPECT_EQ(w->m_pShortcutSettings, nullptr);

    const struct
    {
        QShortcut* m_pShortcut;
        QKeySequence m_Key;
        void (HDRImagePreview::*m_pSlot)();
    } other[] = {
        {w->m_pShortcutZoomIn, QKeySequence(Qt::Key_Plus), &HDRImagePreview::zoomInClicked},
        {w->m_pShortcutZoomOut, QKeySequence(Qt::Key_Minus), &HDRImagePreview::zoomOutClicked},
        {w->m_pShortcutZoomFitToScreen, QKeySequence("Ctrl+0"), &HDRImagePreview::fitToScreenClicked},
        {w->m_pShortcutZoomActualSize, QKeySequence("Ctrl+1"), &HDRImagePreview::actualSizeClicked},
    };
    ShowActive(w.get());
    for (const auto& o : other) {
        SCOPED_TRACE(o.m_Key.toString().toStdString());
        ASSERT_NE(o.m_pShortcut, nullptr);
        EXPECT_EQ(o.m_pShortcut->parent(), w.get());
        EXPECT_EQ(o.m_pShortcut->key(), o.m_Key);
        QSignalSpy spy(o.m_pShortcut, &QShortcut::activated);
        QTest::keySequence(w.get(), o.m_Key);
        EXPECT_EQ(spy.count(), 1);
    }
    // The fit-to-screen key reached the preview: a large picture fits the
    // view; the 1:1 key shows it at its own size again.
    QPixmap big(4000, 3000);
    big.fill(Qt::darkGray);
    w->m_pImagePreview->show();
    w->m_pImagePreview->SetImage(big);
    QWidget* pView = w->m_pImagePreview->GetScrollArea();
    QWidget* pLabel = w->m_pImagePreview->GetLabel();
    EXPECT_EQ(pLabel->size(), QSize(4000, 3000));
    QTest::keySequence(w.get(), QKeySequence("Ctrl+0"));
    EXPECT_LE(pLabel->width(), pView->width());
    EXPECT_LE(pLabel->height(), pView->height());
    EXPECT_TRUE(pLabel->width() >= pView->width() * 9 / 10 || pLabel->height() >= pView->height() * 9 / 10);
    EXPECT_LT(w->m_pImagePreview->GetZoomSlider()->GetValue(), 10000000);
    QTest::keySequence(w.get(), QKeySequence("Ctrl+1"));
    EXPECT_EQ(pLabel->size(), QSize(4000, 3000));
    EXPECT_FALSE(w->m_pImagePreview->m_pFitToScreenButton->isChecked());
    // Each key is wired to its own preview slot (the connection exists once).
    for (const auto& o : other) EXPECT_TRUE(QObject::disconnect(o.m_pShortcut, &QShortcut::activated,
                                                                 w->m_pImagePreview, o.m_pSlot));

    // The overview lists what was read: quit, new project and the zoom keys.
    const QString html = w->m_pShortcutWindow->m_strHtml;
    EXPECT_EQ(html.count("<font size=4><b>"), 6) << html.toStdString();

    // "exitAct" under "Other" is no key of the window; Ctrl+Q quits.
    QTest::keySequence(w.get(), QKeySequence("Ctrl+W"));
    EXPECT_TRUE(w->isVisible());
    LogCapture log;
    QTest::keySequence(w.get(), QKeySequence("Ctrl+Q"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(log.Text().contains("HDRMainWindow::exit()\n"));
}

TEST_F(ActionsTest, WithoutShortcutFileNothingIsBound)
{
    auto w = Make();
    for (QAction* a : w->findChildren<QAction*>()) EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
    EXPECT_EQ(w->m_pShortcutZoomIn, nullptr);
    EXPECT_EQ(w->m_pShortcutZoomOut, nullptr);
    EXPECT_EQ(w->m_pShortcutZoomFitToScreen, nullptr);
    EXPECT_EQ(w->m_pShortcutZoomActualSize, nullptr);
    EXPECT_TRUE(w->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly).isEmpty());
    EXPECT_FALSE(w->m_pShortcutWindow->m_strHtml.contains("<font size=4>"));
}

TEST_F(ActionsTest, ProgramsOwnShortcutFileBindsQuitAndZoom)
{
    ASSERT_TRUE(QFile::copy(kProgramFolder + "/settings/shortcuts.ini",
                            m_programFolder.filePath("settings/shortcuts.ini")));
    auto w = Make();
    EXPECT_EQ(w->exitAct->shortcut(), QKeySequence(QKeySequence::Quit));
    for (QShortcut* s : {w->m_pShortcutZoomIn, w->m_pShortcutZoomOut, w->m_pShortcutZoomFitToScreen,
                         w->m_pShortcutZoomActualSize})
        EXPECT_NE(s, nullptr);
    QSet<QKeySequence> keys;
    int bound = 0;
    for (QAction* a : w->findChildren<QAction*>())
        if (!a->shortcut().isEmpty()) {
            ++bound;
            keys.insert(a->shortcut());
        }
    EXPECT_EQ(int(keys.size()), bound) << "two actions share a key";
}

TEST_F(ActionsTest, TheOverviewListsTheCompareWindowKey)
{
    ASSERT_TRUE(QFile::copy(kProgramFolder + "/settings/shortcuts.ini",
                            m_programFolder.filePath("settings/shortcuts.ini")));
    QTranslator translator;
    ASSERT_TRUE(translator.load("translation_en_GB", kProgramFolder + "/translations"));
    QCoreApplication::installTranslator(&translator);
    auto w = Make();
    ShowActive(w.get());
    // The compare window answers to one key, the one its group names.
    const QList<QShortcut*> keys = w->m_pSRCompareWindow->findChildren<QShortcut*>();
    ASSERT_EQ(keys.size(), 1);
    EXPECT_EQ(keys[0]->key(), QKeySequence("Z"));

    QString text;
    GUI::PushModalAnswer([&text](GUI::SModalRequest& r) {
        auto* overview = qobject_cast<HDRShortcutWindow*>(r.m_pDialog);
        ASSERT_NE(overview, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(overview, testutil::kPatienceMs));
        // The compare window's category comes last.
        QScrollBar* bar = overview->m_pTextBrowser->verticalScrollBar();
        bar->setValue(bar->maximum());
        testutil::SaveScreen(overview, "shortcut_overview_compare");
        text = overview->m_pTextBrowser->toPlainText();
        overview->close();
    });
    OpenMenu(w.get(), w->infoMenu);
    ClickEntry(w->infoMenu, w->shortcutAct);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    for (QString& l : lines) l = l.trimmed();
    const int heading = int(lines.indexOf("Compare window"));
    ASSERT_GE(heading, 0) << text.toStdString();
    ASSERT_LT(heading + 2, int(lines.size()));
    EXPECT_EQ(lines[heading + 1], "Magnifier on/off");
    EXPECT_EQ(lines[heading + 2], "Z");
    QCoreApplication::removeTranslator(&translator);
}

// The overview as the user reads it: every category heading with the lines up
// to the next heading (description, keys, description, keys, ...).
QMap<QString, QStringList> OverviewSections(const QString& text, const QStringList& headings)
{
    QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    for (QString& l : lines) l = l.trimmed();
    QMap<QString, QStringList> sections;
    int from = 0;
    for (int h = 0; h < headings.size(); ++h) {
        // Headings come in their order; a description may read like a later
        // heading ("RAW development" is a menu entry too).
        const int at = int(lines.indexOf(headings[h], from));
        if (at < 0) return sections;
        int end = int(lines.size());
        for (int n = h + 1; n < headings.size(); ++n) {
            const int next = int(lines.indexOf(headings[n], at + 1));
            if (next >= 0) {
                end = next;
                break;
            }
        }
        sections[headings[h]] = lines.mid(at + 1, end - at - 1);
        from = end;
    }
    return sections;
}

TEST_F(ActionsTest, TheOverviewListsTheCropAndRawWindowKeys)
{
    ASSERT_TRUE(QFile::copy(kProgramFolder + "/settings/shortcuts.ini",
                            m_programFolder.filePath("settings/shortcuts.ini")));
    QTranslator translator;
    ASSERT_TRUE(translator.load("translation_en_GB", kProgramFolder + "/translations"));
    QCoreApplication::installTranslator(&translator);
    auto w = Make();
    ShowActive(w.get());

    // What the two windows answer to: the crop window moves its selection by
    // the arrows alone, with Shift and with Ctrl; the RAW image zooms.
    QSet<QKeySequence> crop;
    for (QShortcut* s : w->m_pCropWindow->findChildren<QShortcut*>()) crop.insert(s->key());
    QSet<QKeySequence> expectedCrop;
    for (const char* arrow : {"Left", "Right", "Up", "Down"})
        for (const char* mod : {"", "Shift+", "Ctrl+"})
            expectedCrop.insert(QKeySequence(QString(mod) + arrow));
    EXPECT_EQ(crop, expectedCrop);
    const QList<CRawModuleImage*> rawImages = w->m_pRawModule->findChildren<CRawModuleImage*>();
    ASSERT_EQ(rawImages.size(), 1);
    QSet<QKeySequence> raw;
    for (QShortcut* s : rawImages[0]->findChildren<QShortcut*>()) raw.insert(s->key());
    EXPECT_EQ(raw, (QSet<QKeySequence>{QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Minus)}));

    QString text;
    GUI::PushModalAnswer([&text](GUI::SModalRequest& r) {
        auto* overview = qobject_cast<HDRShortcutWindow*>(r.m_pDialog);
        ASSERT_NE(overview, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(overview, testutil::kPatienceMs));
        // Scroll the RAW and crop categories into view for the picture.
        QTextBrowser* view = overview->m_pTextBrowser;
        // The RAW heading after the menu entry of the same name.
        const QTextCursor browser = view->document()->find("Variant browser");
        ASSERT_FALSE(browser.isNull());
        const QTextCursor heading = view->document()->find("RAW development", browser);
        ASSERT_FALSE(heading.isNull());
        QScrollBar* bar = view->verticalScrollBar();
        bar->setValue(bar->value() + view->cursorRect(heading).top() - 10);
        testutil::SaveScreen(overview, "shortcut_overview_crop_raw");
        text = view->toPlainText();
        overview->close();
    });
    OpenMenu(w.get(), w->infoMenu);
    ClickEntry(w->infoMenu, w->shortcutAct);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    QCoreApplication::removeTranslator(&translator);

    const QMap<QString, QStringList> sections = OverviewSections(
        text, {"Menu", "Image view", "Variant browser", "RAW development", "Crop image", "Compare window"});
    ASSERT_EQ(sections.size(), 6) << text.toStdString();
    EXPECT_EQ(sections["RAW development"], (QStringList{"Zoom in", "+", "Zoom out", "-"}));
    EXPECT_EQ(sections["Crop image"],
              (QStringList{"Move selection left", "Left, Shift Left, Ctrl Left", "Move selection right",
                           "Right, Shift Right, Ctrl Right", "Move selection up", "Up, Shift Up, Ctrl Up",
                           "Move selection down", "Down, Shift Down, Ctrl Down"}));
    // The Exif switch has its key in the menu group; it is listed with it.
    const QStringList menu = sections["Menu"];
    const int exif = int(menu.indexOf("Exif"));
    ASSERT_GE(exif, 0) << menu.join('|').toStdString();
    ASSERT_LT(exif + 1, int(menu.size()));
    EXPECT_EQ(menu[exif + 1], "Ctrl E");
}

TEST_F(ActionsTest, QuitFromTheFileMenu)
{
    auto w = Make();
    ShowActive(w.get());
    OpenMenu(w.get(), w->fileMenu);
    testutil::SaveScreen(w->fileMenu, "mainwindow-menu-file");
    LogCapture log;
    ClickEntry(w->fileMenu, w->exitAct);
    EXPECT_TRUE(QTest::qWaitFor([&w] { return !w->isVisible(); }, testutil::kPatienceMs));
    EXPECT_TRUE(log.Text().contains("HDRMainWindow::exit()\n"));
}

TEST_F(ActionsTest, MenuScreenshots)
{
    QStringList families{"Arial", "Courier New", "DejaVu Sans", "Verdana"};
    HDRMainWindow::OverrideFontFamilies(&families);
    auto w = Make();
    ShowActive(w.get());
    const struct
    {
        QMenu* m_pMenu;
        const char* m_pName;
    } menus[] = {{w->editMenu, "mainwindow-menu-edit"},
                 {w->viewMenu, "mainwindow-menu-view"},
                 {w->extrasMenu, "mainwindow-menu-extras"},
                 {w->infoMenu, "mainwindow-menu-information"}};
    for (const auto& m : menus) {
        OpenMenu(w.get(), m.m_pMenu);
        EXPECT_FALSE(testutil::SaveScreen(m.m_pMenu, m.m_pName).isEmpty());
        m.m_pMenu->hide();
    }
    for (QMenu* sub : {w->m_pStyleMenu, w->m_pFontMenu, w->m_pFontSizeMenu, w->addonMenu}) {
        sub->popup(w->mapToGlobal(QPoint(100, 100)));
        ASSERT_TRUE(QTest::qWaitFor([sub] { return sub->isVisible(); }, testutil::kPatienceMs));
        const QString name = sub == w->m_pStyleMenu     ? "mainwindow-menu-styles"
                             : sub == w->m_pFontMenu     ? "mainwindow-menu-font"
                             : sub == w->m_pFontSizeMenu ? "mainwindow-menu-fontsize"
                                                         : "mainwindow-menu-addons";
        EXPECT_FALSE(testutil::SaveScreen(sub, name).isEmpty());
        sub->hide();
    }
    w->close();
}

}  // namespace

}  // namespace window_actions_test
