// The keys the shortcut overview lists for the main window, pressed on the
// real window with a photo open (and then a video, for the video keys): each
// does what the overview says. And the overview calls each command what its
// menu entry calls it, in every language.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <iostream>
#include <memory>
#include <sstream>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/batch/info/infodocks.h"
#include "gui/batch/info/smallwindows.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/presetsdock.h"
#include "gui/raw/crawmodule.h"
#include "gui/raw/hdrrawdevelopmentwindow.h"
#include "gui/shortcuts/hdrshortcutwindow.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/previewlabel.h"
#include "gui/views/previewscrollarea.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"
#include "tests/common/quiet_stdout.h"

namespace window_keys_test {

namespace {

const QString kBin = QStringLiteral(BRIVEX_BIN_DIR);
const QString kPhoto = QStringLiteral("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");

using Quiet = testutil::QuietStdout;

// The overview as it lists it: per category heading, the entries in order
// (what the command is called, its keys as shown).
struct SEntry
{
    QString m_strName;
    QString m_strKeys;
};
QMap<QString, QList<SEntry>> OverviewEntries(const QString& html)
{
    QMap<QString, QList<SEntry>> categories;
    static const QRegularExpression part(
        QStringLiteral("<u>([^<]*)</u>|<font size=5>([^<]*)</font><br><font size=4><b>([^<]*)</b>"));
    QString heading;
    for (auto it = part.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty())
            heading = m.captured(1);
        else if (!heading.isEmpty())
            categories[heading].append({m.captured(2), m.captured(3)});
    }
    return categories;
}

// What a menu entry calls its command: without the dots of an entry that
// opens a window and without the state an entry adds ("Frame colour: grey card").
QString MenuName(const QAction* action)
{
    QString text = action->text().remove(QLatin1Char('&'));
    if (text.endsWith(QStringLiteral("..."))) text.chop(3);
    return text.section(QLatin1Char(':'), 0, 0).trimmed();
}

bool RunFFmpeg(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-y", "-v", "error"} + args);
    return p.waitForFinished(testutil::kPatienceMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

class KeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        // The program folder with the program's own "settings/shortcuts.ini".
        QDir::setCurrent(kBin);
        QDir(Helper::GetUserFolder()).removeRecursively();
        QDir().mkpath(Helper::GetUserFolder());
        MP_UI_SetAskDiscardWork(0);
        MP_UI_SetRAWDevelopmentActive(0);
        ASSERT_TRUE(m_translator.load(QStringLiteral("translation_en_GB"), kBin + "/translations"));
        QCoreApplication::installTranslator(&m_translator);
        {
            Quiet quiet;
            m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        }
        HDRRAWDevelopmentWindow* raw = m_pWindow->m_pRAWDevelopmentWindow;
        if (!raw->m_pAlwaysShowCheckBox) raw->m_pAlwaysShowCheckBox = new QCheckBox(raw);
        raw->m_pAlwaysShowCheckBox->setChecked(false);
        QObject::connect(&m_continue, &QTimer::timeout, [] {
            if (g_pCurrentProgressThread) g_pCurrentProgressThread->continueClicked();
        });
        m_continue.start(20);
    }
    void TearDown() override
    {
        m_continue.stop();
        GUI::ClearModalAnswers();
        {
            Quiet quiet;
            m_pWindow.reset();
        }
        QCoreApplication::removeTranslator(&m_translator);
        MP_UI_SetAskDiscardWork(0);
        MP_UI_SetRAWDevelopmentActive(0);
        // The keys leave counters (a layout reset among them), the layout and
        // the style in the user folder: the next test starts without them.
        QDir(Helper::GetUserFolder()).removeRecursively();
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    HDRMainWindow* W() { return m_pWindow.get(); }
    // The window shown and active with the photo open, as a user has it.
    void ShowWithPhoto()
    {
        W()->resize(1400, 900);
        W()->show();
        QApplication::setActiveWindow(W());
        ASSERT_TRUE(QTest::qWaitForWindowActive(W(), testutil::kPatienceMs));
        {
            Quiet quiet;
            W()->loadImage(kPhoto, true);
        }
        ASSERT_NE(W()->m_pExposureSeries, nullptr);
    }
    void Press(const QKeySequence& key)
    {
        // A progress window that came and went leaves no active window
        // without a window manager; the user's window is the active one.
        if (QApplication::activeWindow() != W()) {
            W()->activateWindow();
            QApplication::setActiveWindow(W());
            ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == W(); }, testutil::kPatienceMs));
        }
        Quiet quiet;
        QTest::keySequence(W(), key);
        QCoreApplication::processEvents();
    }

    QTranslator m_translator;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    QString m_oldCurrent;
    QTimer m_continue;
};

// One key of the overview and what the user sees it do.
struct SKeyCase
{
    const char* m_pKey;
    const char* m_pSees;
    std::function<void()> m_Press;
};

TEST_F(KeysTest, EveryListedKeyDoesWhatTheOverviewSays)
{
    const std::string dir = testutil::MakeTempDir("keys");
    const QString clip = QString::fromStdString(dir) + "/clip.mp4";
    ASSERT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=1", "-pix_fmt", "yuv420p", clip}));

    ShowWithPhoto();
    if (HasFatalFailure()) return;
    HDRImagePreview* preview = W()->m_pImagePreview;
    QWidget* label = preview->GetLabel();
    HDRDockWidget* presets = W()->m_pPresetsDockWidget;
    HDRDockWidget* finishing = W()->m_pPostProcessingDockWidget;

    // The keys in the order pressed: the video keys after the photo's, the
    // start page and quitting last.
    const SKeyCase cases[] = {
        {"Ctrl+E", "the Exif panel opens, and closes again",
         [&] {
             Press(QKeySequence("Ctrl+E"));
             EXPECT_TRUE(W()->m_pExifDock->isVisible());
             testutil::SaveScreen(W()->m_pExifDock, "keys_exif");
             Press(QKeySequence("Ctrl+E"));
             EXPECT_FALSE(W()->m_pExifDock->isVisible());
         }},
        {"Ctrl+H", "the histogram opens, and closes again",
         [&] {
             Press(QKeySequence("Ctrl+H"));
             EXPECT_TRUE(W()->m_pHistogramDock->isVisible());
             Press(QKeySequence("Ctrl+H"));
             EXPECT_FALSE(W()->m_pHistogramDock->isVisible());
         }},
        {"Ctrl+F", "the frame around the picture changes colour, as the View menu's entry says",
         [&] {
             const QString sheet = preview->GetScrollArea()->styleSheet();
             const QString entry = W()->frameColorAct->text();
             Press(QKeySequence("Ctrl+F"));
             EXPECT_NE(preview->GetScrollArea()->styleSheet(), sheet);
             EXPECT_NE(W()->frameColorAct->text(), entry);
             Press(QKeySequence("Ctrl+F"));
             EXPECT_EQ(preview->GetScrollArea()->styleSheet(), sheet);
         }},
        {"+", "the picture grows",
         [&] {
             const QSize before = label->size();
             Press(QKeySequence(Qt::Key_Plus));
             EXPECT_GT(label->width(), before.width());
         }},
        {"-", "the picture shrinks",
         [&] {
             const QSize before = label->size();
             Press(QKeySequence(Qt::Key_Minus));
             EXPECT_LT(label->width(), before.width());
         }},
        {"Ctrl+1", "the picture at its own size",
         [&] {
             Press(QKeySequence("Ctrl+1"));
             EXPECT_EQ(label->width(), W()->m_pExposureSeries->CurrentWidth());
         }},
        {"Ctrl+0", "the whole picture in the view",
         [&] {
             Press(QKeySequence("Ctrl+0"));
             QWidget* view = preview->GetScrollArea();
             EXPECT_LE(label->width(), view->width());
             EXPECT_LE(label->height(), view->height());
         }},
        {"F11", "the panels go and the picture fills the screen; again, all is back",
         [&] {
             Press(QKeySequence(Qt::Key_F11));
             EXPECT_FALSE(presets->isVisible());
             EXPECT_TRUE(W()->isFullScreen());
             Press(QKeySequence(Qt::Key_F11));
             EXPECT_TRUE(presets->isVisible());
             EXPECT_FALSE(W()->isFullScreen());
         }},
        {"Ctrl+P", "the finishing panels the user closed come back",
         [&] {
             presets->close();
             finishing->close();
             Press(QKeySequence("Ctrl+P"));
             EXPECT_TRUE(presets->isVisible());
             EXPECT_TRUE(finishing->isVisible());
         }},
        {"Ctrl+Shift+R", "a panel pulled out of the window is docked again",
         [&] {
             presets->setFloating(true);
             Press(QKeySequence("Ctrl+Shift+R"));
             EXPECT_FALSE(presets->isFloating());
         }},
        {"Ctrl+Shift+O", "the settings window opens",
         [&] {
             bool shown = false;
             GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
                 shown = qobject_cast<HDROptionsWindow*>(r.m_pDialog) != nullptr;
                 r.m_pDialog->reject();
             });
             Press(QKeySequence("Ctrl+Shift+O"));
             EXPECT_TRUE(shown);
         }},
        {"F1", "the About window opens",
         [&] {
             bool shown = false;
             GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
                 shown = qobject_cast<HDRAboutWindow*>(r.m_pDialog) != nullptr;
                 r.m_pDialog->reject();
             });
             Press(QKeySequence(Qt::Key_F1));
             EXPECT_TRUE(shown);
         }},
        {"Ctrl+R", "the RAW development opens with the picture",
         [&] {
             bool shown = false;
             GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
                 auto* raw = qobject_cast<CRawModule*>(r.m_pDialog);
                 ASSERT_NE(raw, nullptr);
                 shown = true;
                 // A window still working on the picture ignores closing.
                 EXPECT_TRUE(QTest::qWaitFor([raw] { return !raw->m_bInputLocked; }, testutil::kPatienceMs));
                 raw->reject();
             });
             Press(QKeySequence("Ctrl+R"));
             EXPECT_TRUE(shown);
         }},
        {"Ctrl+O", "the dialog to load a video; the chosen video is opened",
         [&] {
             QString caption;
             GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
                 caption = r.m_strCaption;
                 r.m_strResult = clip;
             });
             Press(QKeySequence("Ctrl+O"));
             EXPECT_EQ(caption, "Load video");
             EXPECT_TRUE(W()->m_bVideoLoaded);
         }},
        {"Ctrl+Shift+S", "the dialog to save the video",
         [&] {
             QString caption;
             GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
                 caption = r.m_strCaption;
                 r.m_strResult.clear();
             });
             Press(QKeySequence("Ctrl+Shift+S"));
             EXPECT_EQ(caption, "Save video");
         }},
        {"Ctrl+N", "the start page: the work is closed",
         [&] {
             Press(QKeySequence("Ctrl+N"));
             EXPECT_EQ(W()->m_pExposureSeries, nullptr);
             EXPECT_TRUE(W()->m_pInfoDockWidgetStart->isVisible());
         }},
        // The platform's quit key (none on some platforms, and then not listed).
        {"Quit", "the program ends",
         [&] {
             Press(W()->exitAct->shortcut());
             EXPECT_FALSE(W()->isVisible());
         }},
    };
    auto keyOf = [&](const SKeyCase& c) {
        return QByteArray(c.m_pKey) == "Quit" ? W()->exitAct->shortcut() : QKeySequence(QString::fromLatin1(c.m_pKey));
    };

    // Every key the overview lists for the main window has its case here.
    const QMap<QString, QList<SEntry>> overview = OverviewEntries(W()->m_pShortcutWindow->m_strHtml);
    QStringList listed;
    for (const char* category : {"Menu", "Image view"}) {
        ASSERT_TRUE(overview.contains(category)) << category;
        for (const SEntry& e : overview[category])
            listed << QKeySequence(e.m_strKeys.split(QLatin1Char(' ')).join(QLatin1Char('+')))
                          .toString(QKeySequence::PortableText);
    }
    QStringList tested;
    for (const SKeyCase& c : cases)
        if (!keyOf(c).isEmpty()) tested << keyOf(c).toString(QKeySequence::PortableText);
    listed.sort();
    tested.sort();
    EXPECT_EQ(listed, tested);

    for (const SKeyCase& c : cases) {
        if (keyOf(c).isEmpty()) continue;
        SCOPED_TRACE(std::string(c.m_pKey) + ": " + c.m_pSees);
        c.m_Press();
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    }
}

// The start page with unsaved work asks first; the question names the
// program in its title, not the program's file, and asks with its icon.
TEST_F(KeysTest, DiscardQuestionIsTitledWithTheProgramsName)
{
    ShowWithPhoto();
    if (HasFatalFailure()) return;
    MP_UI_SetAskDiscardWork(1);
    W()->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    W()->saveProjectAct->setEnabled(true);

    QString title, heading;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box, testutil::kPatienceMs));
        title = box->windowTitle();
        heading = box->text();
        icon = box->icon();
        testutil::SaveScreen(box, "discard_question_en_GB");
        QAbstractButton* no = testutil::FindButton(box, "No");
        ASSERT_NE(no, nullptr);
        QTest::mouseClick(no, Qt::LeftButton);
    });
    Press(QKeySequence("Ctrl+N"));
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_EQ(title, "Brivex Kavo");
    EXPECT_NE(title, QCoreApplication::applicationName());
    EXPECT_EQ(heading, "Warning");
    EXPECT_EQ(icon, QMessageBox::Question);
    // "No" keeps the work.
    EXPECT_NE(W()->m_pExposureSeries, nullptr);
}

// What the overview calls a command is what its menu entry calls it (the
// Exif switch, in no menu, by the action's own name).
TEST(ShortcutOverviewNames, AreTheMenusNamesInEveryLanguage)
{
    MP_UI_Init("", 2, 1920, 1080);
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(kBin);
    QDir().mkpath(Helper::GetUserFolder());
    for (const char* locale : {"de_DE", "en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral("translation_") + locale, kBin + "/translations"));
        QCoreApplication::installTranslator(&translator);
        std::unique_ptr<HDRMainWindow> w;
        {
            Quiet quiet;
            w = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        }
        const QList<SEntry> menu = OverviewEntries(w->m_pShortcutWindow->m_strHtml).value(
            QCoreApplication::translate("HDRShortcutWindow", "Category [Menu]"));
        int named = 0;
        for (QAction* action : w->findChildren<QAction*>()) {
            if (action->shortcut().isEmpty()) continue;
            const QString keys = HDRShortcutWindow::KeySequenceText(action->shortcut());
            const auto entry = std::find_if(menu.begin(), menu.end(), [&](const SEntry& e) { return e.m_strKeys == keys; });
            ASSERT_NE(entry, menu.end()) << keys.toStdString();
            EXPECT_EQ(entry->m_strName, MenuName(action)) << keys.toStdString();
            ++named;
        }
        EXPECT_EQ(named, menu.size());
        if (QByteArray(locale) == "fr_FR") {
            w->m_pShortcutWindow->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w->m_pShortcutWindow, testutil::kPatienceMs));
            testutil::SaveScreen(w->m_pShortcutWindow, "shortcut_overview_fr_FR");
            w->m_pShortcutWindow->hide();
        }
        {
            Quiet quiet;
            w.reset();
        }
        QCoreApplication::removeTranslator(&translator);
    }
    QDir::setCurrent(oldCurrent);
    MP_UI_Exit();
}

}  // namespace

}  // namespace window_keys_test
