// Dialog base, message functions, base dialogs and docks, all run through
// the modal seam with answers that click and type on the real widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTextBrowser>
#include <functional>
#include <iostream>
#include <sstream>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/dialog.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/helper_exceptions.h"
#include "gui/foundation/inputdialog.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/windowhooks.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"

namespace dialogs_test {

namespace {

const bool g_modalMode = testutil::InstallModalAnswerMode();

// Captures std::cout for the log lines.
class CoutCapture
{
public:
    CoutCapture() : m_pOld(std::cout.rdbuf(m_Buffer.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(m_pOld); }
    std::string Text() const { return m_Buffer.str(); }

private:
    std::stringstream m_Buffer;
    std::streambuf* m_pOld;
};

bool g_autoSafe = true, g_autoInfo = true, g_infoChecked = false;
bool AutoSafe() { return g_autoSafe; }
bool AutoInfo() { return g_autoInfo; }
bool InfoChecked() { return g_infoChecked; }
int g_setInfoCalls = 0;
bool g_setInfoValue = false;
void SetInfo(bool b)
{
    ++g_setInfoCalls;
    g_setInfoValue = b;
}
QString g_dockText;
int g_dockHides = 0;
QString DockHtml() { return "<p>Hilfe zum Dialog</p>"; }
void DockSetText(const QString& s) { g_dockText = s; }
void DockHide() { ++g_dockHides; }

class Dialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(g_modalMode && GUI::IsModalAnswerMode());
        MP_UI_Init("", 2, 1920, 1080);
        g_autoSafe = g_autoInfo = true;
        g_infoChecked = false;
        g_setInfoCalls = 0;
        g_dockText.clear();
        g_dockHides = 0;
    }
    void TearDown() override
    {
        GUI::Hooks::SetAutoSafeBoxChecked(nullptr);
        GUI::Hooks::SetAutoInfoBoxChecked(nullptr);
        GUI::Hooks::SetInfoActionCheckedQuery(nullptr);
        GUI::Hooks::SetInfoActionCheckedSetter(nullptr);
        GUI::Hooks::SetInfoDockHooks(nullptr, nullptr, nullptr);
        MP_UI_Exit();
    }
};

// ---------------------------------------------------------------- CDialog

TEST_F(Dialogs, DialogResults)
{
    struct Case {
        const char* name;
        std::function<void(GUI::CDialog*)> end;
        GUI::CDialog::EResult result;
    } cases[] = {
        {"accept", [](GUI::CDialog* d) { d->accept(); }, GUI::CDialog::eACCEPTED},
        {"Escape", [](GUI::CDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }, GUI::CDialog::eREJECTED},
        {"done(5)", [](GUI::CDialog* d) { d->done(5); }, GUI::CDialog::eCONTROLLED_CLOSED},
        {"controlled", [](GUI::CDialog* d) { d->CloseControlled(); }, GUI::CDialog::eCONTROLLED_CLOSED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GUI::CDialog dlg(nullptr);
        auto end = c.end;
        GUI::PushModalAnswer([end](GUI::SModalRequest& r) {
            ASSERT_TRUE(r.m_pDialog->isVisible());
            end(static_cast<GUI::CDialog*>(r.m_pDialog));
        });
        CoutCapture log;
        EXPECT_EQ(dlg.Show(), c.result);
        const char* names[] = {"eACCEPTED", "eREJECTED", "eCONTROLLED_CLOSED"};
        EXPECT_NE(log.Text().find(std::string("GUI::CDialog::Show() -> Return value: ") + names[c.result]),
                  std::string::npos);
    }
}

TEST_F(Dialogs, ControlledCloseOfAHiddenDialogDoesNothing)
{
    GUI::CDialog dlg(nullptr);
    CoutCapture log;
    dlg.CloseControlled();
    EXPECT_FALSE(dlg.m_bControlledClose);
    EXPECT_EQ(log.Text().find("Window closed"), std::string::npos);
}

// ---------------------------------------------------------------- message functions

TEST_F(Dialogs, SecurityQuery)
{
    GUI::Hooks::SetAutoSafeBoxChecked(&AutoSafe);
    struct Case {
        const char* name;
        bool show, suppressible, autoSafe;
        const char* answer;  // button text, "Escape", or null for "not asked"
        bool yes;
    } cases[] = {
        {"yes clicked", true, false, true, "Ja", true},
        {"no clicked", true, false, true, "Nein", false},
        {"Escape", true, false, true, "Escape", false},
        {"Return takes the default no", true, false, true, "Return", false},
        {"not shown", false, false, true, nullptr, true},
        {"suppressed", true, true, false, nullptr, true},
        {"suppressible but switched on", true, true, true, "Nein", false},
        {"switched off, not suppressible", true, false, false, "Nein", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_autoSafe = c.autoSafe;
        QString title;
        if (c.answer) {
            const QString a = c.answer;
            if (a == "Escape")
                GUI::PushModalAnswer(testutil::PressKey(Qt::Key_Escape));
            else if (a == "Return")
                GUI::PushModalAnswer(testutil::PressKey(Qt::Key_Return));
            else
                GUI::PushModalAnswer(testutil::ClickButton(a, &title));
        }
        CoutCapture log;
        EXPECT_EQ(GUI::SecurityQuery(nullptr, "Löschen", "Wirklich löschen?", "Ja", "Nein", c.show, c.suppressible),
                  c.yes);
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        EXPECT_EQ(log.Text().find("GUI::SecurityQuery() -> Security query suppressed.") != std::string::npos,
                  c.show && c.suppressible && !c.autoSafe);
        if (c.answer && QString(c.answer) == "Ja") {
            EXPECT_EQ(title, "Löschen");
        }
    }
}

TEST_F(Dialogs, InformationAndCriticalError)
{
    GUI::Hooks::SetAutoInfoBoxChecked(&AutoInfo);
    struct Case {
        const char* name;
        bool show, suppressible, autoInfo, asked;
    } cases[] = {
        {"shown", true, false, true, true},
        {"not shown", false, false, true, false},
        {"suppressed", true, true, false, false},
        {"switched off, not suppressible", true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_autoInfo = c.autoInfo;
        int buttons = -1;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        if (c.asked)
            GUI::PushModalAnswer([&buttons, &icon](GUI::SModalRequest& r) {
                auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
                ASSERT_NE(box, nullptr);
                buttons = int(box->buttons().size());
                icon = box->icon();
                QTest::mouseClick(testutil::FindButton(box, "OK"), Qt::LeftButton);
            });
        CoutCapture log;
        GUI::Information(nullptr, "Info", "Fertig.", "OK", c.show, c.suppressible);
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        if (c.asked) {
            EXPECT_EQ(buttons, 1);
            EXPECT_EQ(icon, QMessageBox::Information);
        }
        EXPECT_EQ(log.Text().find("GUI::Information() -> Information suppressed.") != std::string::npos,
                  c.show && c.suppressible && !c.autoInfo);
    }

    // A critical error is never suppressed.
    g_autoInfo = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    GUI::PushModalAnswer([&icon](GUI::SModalRequest& r) {
        icon = static_cast<QMessageBox*>(r.m_pDialog)->icon();
        QTest::mouseClick(testutil::FindButton(r.m_pDialog, "Schließen"), Qt::LeftButton);
    });
    GUI::CriticalError(nullptr, "Fehler", "Datei fehlt.", "Schließen");
    EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST_F(Dialogs, SystemErrorShowsTheExceptionText)
{
    QString title, text, button;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        auto* box = static_cast<QMessageBox*>(r.m_pDialog);
        title = box->windowTitle();
        text = box->text();
        button = box->buttons().value(0)->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    try {
        throw Helper::CExceptionInvalidParameter();
    } catch (const std::exception& e) {
        GUI::ShowSystemError(e);
    }
    EXPECT_EQ(title, "Critical Error");
    EXPECT_EQ(text, "A system error has occurred: Invalid parameter detected");
    EXPECT_EQ(button, "Ok");
}

TEST_F(Dialogs, ButtonSizesByScreen)
{
    struct Case { int screen; const char* sheet; } cases[] = {
        {1920, "QPushButton{min-width:80px; min-height: 20px}"},
        {3840, "QPushButton{min-width:110px; min-height: 30px}"},
    };
    for (const Case& c : cases) {
        MP_UI_Exit();
        MP_UI_Init("", 2, c.screen, 2160);
        QString sheet;
        GUI::PushModalAnswer([&sheet](GUI::SModalRequest& r) {
            sheet = r.m_pDialog->styleSheet();
            QTest::keyClick(r.m_pDialog, Qt::Key_Escape);
        });
        GUI::SecurityQuery(nullptr, "T", "Q?", "Ja", "Nein");
        EXPECT_EQ(sheet, c.sheet);
    }
}

TEST_F(Dialogs, GetTextForms)
{
    struct Case {
        const char* name;
        bool timeDialog;
        bool accept;
        const char* result;
    } cases[] = {
        {"typed and accepted", false, true, "Projekt 2"},
        {"cancelled gives empty", false, false, ""},
        {"time dialog cancelled gives the initial text", true, false, "00:00:01.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool accept = c.accept;
        GUI::PushModalAnswer([accept](GUI::SModalRequest& r) {
            QLineEdit* edit = r.m_pDialog->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            edit->end(false);
            QTest::keyClicks(edit, " 2");
            QTest::mouseClick(testutil::FindButton(r.m_pDialog, accept ? "OK" : "Abbrechen"), Qt::LeftButton);
        });
        const QString r = c.timeDialog
                              ? GUI::CInputDialog::GetText(nullptr, "Position", "Zeit", "00:00:01.000", "OK", "Abbrechen")
                              : GUI::GetText(nullptr, "Name", "Projektname", "Projekt", "OK", "Abbrechen");
        EXPECT_EQ(r, c.result);
    }
}

// ---------------------------------------------------------------- base dialogs

TEST_F(Dialogs, MessageBoxDefaultsToNo)
{
    HDRMessageBox box(nullptr, QMessageBox::Question, "Frage", "Speichern?", "Ja", "Nein");
    EXPECT_EQ(box.defaultButton(), box.m_pNoButton);
    EXPECT_EQ(box.m_pNoButton->text(), "Nein");
    box.SetYesDefault();
    EXPECT_EQ(box.defaultButton(), box.m_pYesButton);

    HDRMessageBox noYes(nullptr, QMessageBox::Information, "Info", "Text", "", "OK");
    EXPECT_EQ(noYes.m_pYesButton, nullptr);
    EXPECT_EQ(noYes.buttons().size(), 1);
    GUI::PushModalAnswer(testutil::ClickButton("OK"));
    GUI::ExecDialog(&noYes);
    EXPECT_FALSE(noYes.IsYesClicked());

    HDRMessageBox shown(nullptr, QMessageBox::Question, "Frage", "Speichern?", "Ja", "Nein");
    GUI::PushModalAnswer([](GUI::SModalRequest& r) {
        testutil::SaveScreen(r.m_pDialog, "message_box");
        r.m_pDialog->close();
    });
    GUI::ExecDialog(&shown);
    EXPECT_FALSE(shown.IsYesClicked());
}

TEST_F(Dialogs, InputDialogWidensItsLabel)
{
    HDRInputDialog dlg(nullptr, "Titel", "Name", "Wert", "OK", "Abbrechen");
    EXPECT_EQ(dlg.labelText(), "Name" + QString(50, ' '));
    EXPECT_EQ(dlg.textValue(), "Wert");
}

class HelpDialog : public HDRInfoDialog
{
public:
    explicit HelpDialog(QWidget* parent) : HDRInfoDialog(parent)
    {
        auto* label = new QLabel("Einstellungen des Dialogs", this);
        label->setMinimumSize(240, 120);
        m_pLayout->addWidget(label);
        CreateInfoButton();
    }
};

TEST_F(Dialogs, InfoDialogFollowsTheInfoAction)
{
    GUI::Hooks::SetInfoActionCheckedQuery(&InfoChecked);
    GUI::Hooks::SetInfoActionCheckedSetter(&SetInfo);
    GUI::Hooks::SetInfoDockHooks(&DockHtml, &DockSetText, &DockHide);
    for (bool checked : {false, true}) {
        SCOPED_TRACE(checked);
        g_infoChecked = checked;
        g_setInfoCalls = 0;
        HelpDialog dlg(nullptr);
        EXPECT_EQ(dlg.windowModality(), Qt::WindowModal);
        bool helpVisible = !checked, buttonChecked = !checked;
        QString html;
        GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
            auto* d = static_cast<HelpDialog*>(r.m_pDialog);
            helpVisible = d->m_pHelpText->isVisible();
            buttonChecked = d->m_pInfoButton->isChecked();
            html = d->m_pHelpText->toPlainText();
            if (checked) testutil::SaveScreen(d, "info_dialog");
            d->m_pInfoButton->setVisible(true);
            QTest::mouseClick(d->m_pInfoButton, Qt::LeftButton);  // the user toggles the help
            EXPECT_EQ(d->m_pHelpText->isVisible(), !checked);
            d->accept();
        });
        EXPECT_EQ(GUI::ExecDialog(&dlg), QDialog::Accepted);
        EXPECT_EQ(helpVisible, checked);
        EXPECT_EQ(buttonChecked, checked);
        EXPECT_EQ(html, "Hilfe zum Dialog");
        EXPECT_GE(g_dockHides, 1);
        EXPECT_EQ(g_setInfoCalls, 1);
        EXPECT_EQ(g_setInfoValue, !checked);
    }
}

TEST_F(Dialogs, HelpLinksOpenThroughTheSeam)
{
    HelpDialog dlg(nullptr);
    QUrl opened;
    GUI::PushModalAnswer([&opened](GUI::SModalRequest& r) {
        ASSERT_EQ(r.m_eKind, GUI::SModalRequest::eOPEN_URL);
        opened = r.m_Url;
        r.m_bOpened = true;
    });
    emit dlg.m_pHelpText->anchorClicked(QUrl("https://example.org/hilfe.html"));
    EXPECT_EQ(opened, QUrl("https://example.org/hilfe.html"));
}

class PresetsDock : public HDRDockWidget
{
public:
    PresetsDock() : HDRDockWidget("Presets", nullptr) {}
    void GetHelpText(QString& s) override { s = "<p>Presets wählen</p>"; }
};

TEST_F(Dialogs, DockWidthAndActiveState)
{
    GUI::Hooks::SetInfoDockHooks(&DockHtml, &DockSetText, &DockHide);
    struct Case { int screen, width; } cases[] = {{1920, 332}, {2560, 382}, {3840, 432}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        MP_UI_Exit();
        MP_UI_Init("", 2, c.screen, 1440);
        PresetsDock dock;
        EXPECT_EQ(dock.width(), c.width);
        EXPECT_EQ(dock.m_pContent->width(), c.width - 10);
        EXPECT_EQ(dock.widget(), dock.m_pScrollArea);
        EXPECT_FALSE(dock.features() & QDockWidget::DockWidgetClosable);
    }
    HDRMainWindowBase main;
    auto* centre = new QLabel("Vorschau");
    centre->setAlignment(Qt::AlignCenter);
    main.setCentralWidget(centre);
    auto* pDock = new PresetsDock;
    PresetsDock& dock = *pDock;
    main.addDockWidget(Qt::LeftDockWidgetArea, pDock);
    for (int i = 0; i < 3; ++i) dock.m_pContentLayout->addWidget(new QPushButton(QString("Preset %1").arg(i + 1)));
    dock.SetActive(true);
    EXPECT_EQ(dock.windowTitle(), ">> Presets <<");
    EXPECT_EQ(g_dockText, "<p>Presets wählen</p>");
    dock.m_pContent->adjustSize();
    main.resize(800, 300);
    main.show();
    QCoreApplication::processEvents();
    testutil::SaveScreen(&main, "dock");
    dock.SetActive(false);
    EXPECT_EQ(dock.windowTitle(), "Presets");
}

TEST_F(Dialogs, OpenDialogsStartInTheNearestFolderThatExists)
{
    // The real file dialogs: the answer mode is off for this test, a timer
    // reads the dialog that opens and closes it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.path() + "/Videos/Clips";
    const QString expected = QFileInfo(dir.path()).canonicalFilePath();
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"open file", [&] { GUI::GetOpenFileName(nullptr, "Video laden", missing, "Alle Dateien (*.*)", nullptr, 0); }},
        {"open files", [&] { GUI::GetOpenFileNames(nullptr, "Bilder laden", missing, "Alle Dateien (*.*)", nullptr, 0); }},
        {"folder", [&] { GUI::GetExistingDirectory(nullptr, "Ordner", missing, 0); }},
    };
    GUI::SetModalAnswerMode({});
    for (const auto& [name, open] : cases) {
        bool bSeen = false;
        QString seenFolder, seenName = "unread";
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!pDialog || !pDialog->isVisible()) return;
            bSeen = true;
            seenFolder = QFileInfo(pDialog->directory().absolutePath()).canonicalFilePath();
            if (auto* pEdit = pDialog->findChild<QLineEdit*>("fileNameEdit")) seenName = pEdit->text();
            poll.stop();
            pDialog->reject();
        });
        poll.start();
        open();
        poll.stop();
        EXPECT_TRUE(bSeen) << name;
        EXPECT_EQ(seenFolder.toStdString(), expected.toStdString()) << name;
        EXPECT_EQ(seenName.toStdString(), "") << name;
    }
    testutil::ModalAnswerEnvironment().SetUp();
}

TEST_F(Dialogs, UnansweredRequestFailsWithoutBlocking)
{
    // The failure handler of the seam is checked directly here, so this test
    // stays green: swap it for one that records.
    int unanswered = 0;
    GUI::SetModalAnswerMode([&unanswered](const GUI::SModalRequest&) { ++unanswered; });
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "T", "Q?", "Ja", "Nein") == false);
    EXPECT_TRUE(GUI::GetSaveFileName(nullptr, "Speichern", "/tmp/a", "*.png", nullptr, 0).isEmpty());
    EXPECT_FALSE(GUI::OpenUrl(QUrl("https://example.org")));
    EXPECT_EQ(unanswered, 3);
    testutil::ModalAnswerEnvironment().SetUp();
}

}  // namespace

}  // namespace dialogs_test
