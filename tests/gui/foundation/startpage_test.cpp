// Start page, update notice through the modal seam, the preset preview pause
// and the program identity.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>
#include <stdexcept>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/presetpreviewpause.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"

namespace startpage_test {

namespace {

const bool g_modalMode = testutil::InstallModalAnswerMode();

struct SeenBox
{
    QString title, text, sheet;
    QStringList buttons;
};

// Answer: note what the box shows, then click "Ok".
GUI::ModalAnswer NoteAndOk(SeenBox* seen, const char* screen = nullptr)
{
    return [seen, screen](GUI::SModalRequest& r) {
        auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
        ASSERT_NE(box, nullptr);
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->sheet = box->styleSheet();
        for (QAbstractButton* b : box->buttons()) seen->buttons << b->text();
        if (screen) testutil::SaveScreen(box, screen);
        testutil::ClickButton("Ok")(r);
    };
}

// The update box's sheet: its dark grey, a text colour that reads there as
// text (4.5:1) and the buttons' size.
void ExpectUpdateBoxSheet(const QString& sheet, const char* buttons)
{
    SCOPED_TRACE(sheet.toStdString());
    EXPECT_TRUE(sheet.startsWith("QMessageBox { background-color: #5f5f5f; } "));
    EXPECT_TRUE(sheet.endsWith(QString::fromLatin1(buttons)));
    const QRegularExpressionMatch text =
        QRegularExpression("QMessageBox QLabel \\{ color: (#[0-9a-f]{6}); \\}").match(sheet);
    ASSERT_TRUE(text.hasMatch());
    EXPECT_GE(testutil::ContrastRatio(QColor(text.captured(1)).rgb(), qRgb(0x5f, 0x5f, 0x5f)), 4.5);
}

class StartPage : public ::testing::Test
{
protected:
    void TearDown() override { MP_UI_Exit(); }
};

TEST_F(StartPage, BodyColourFollowsTheInterfaceBackground)
{
    MP_UI_Init("", 2, 1920, 1080);
    HDRMainWindowBase w;
    MP_UI_SetBackgroundColor(0x0a0b0c);
    w.ShowStartPage();
    EXPECT_TRUE(w.m_strStartPageText.startsWith("<html><body bgcolor=\"#0a0b0c\">")) << w.m_strStartPageText.toStdString();
    EXPECT_TRUE(w.m_strStartPageText.contains("<img src=\"images/brivexbackkavo.png\" >"));

    // A style change rebuilds it with the new colour.
    MP_UI_SetBackgroundColor(0x3c3c37);
    w.ShowStartPage();
    EXPECT_TRUE(w.m_strStartPageText.contains("bgcolor=\"#3c3c37\""));

    QTextBrowser view;
    view.setSearchPaths({QString::fromStdString(testutil::SourceDir()) + "/resources"});
    view.setHtml(w.m_strStartPageText);
    view.resize(640, 360);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, testutil::kPatienceMs));
    const QImage shot = view.grab().toImage();
    EXPECT_EQ(shot.pixelColor(20, shot.height() - 20), QColor(0x3c, 0x3c, 0x37)) << "page background";
    EXPECT_NE(shot.pixelColor(shot.width() / 2, 140), QColor(0x3c, 0x3c, 0x37)) << "picture missing";
    testutil::SaveScreen(&view, "startpage");
}

TEST_F(StartPage, UpdateBoxOnlyWhenAskedOrWithText)
{
    MP_UI_Init("", 2, 1920, 1080);
    HDRMainWindowBase w;
    // Background check, nothing new: no box (an unanswered request would fail).
    w.ShowUpdateInformation(false);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);

    SeenBox seen;
    GUI::PushModalAnswer(NoteAndOk(&seen, "update_uptodate"));
    w.ShowUpdateInformation(true);
    EXPECT_EQ(seen.title, "Update-Information");
    EXPECT_TRUE(seen.text.contains("Sie benutze die aktuelle Version"));
    EXPECT_EQ(seen.buttons, QStringList{"Ok"});
    ExpectUpdateBoxSheet(seen.sheet, "QPushButton {min-width:80px; min-height: 20px}");

    w.m_strUpdateInformation = "<p>Version 16.2 ist da.</p>";
    for (bool asked : {false, true}) {
        SeenBox s;
        GUI::PushModalAnswer(NoteAndOk(&s));
        w.ShowUpdateInformation(asked);
        EXPECT_EQ(s.text, w.m_strUpdateInformation) << asked;
        ExpectUpdateBoxSheet(s.sheet, "QPushButton {min-width:50px; min-height: 20px}");
    }
}

TEST_F(StartPage, WideScreenUsesTheLargerButtons)
{
    MP_UI_Init("", 2, 3840, 2160);
    HDRMainWindowBase w;
    SeenBox notice, update;
    GUI::PushModalAnswer(NoteAndOk(&notice));
    w.ShowUpdateInformation(true);
    w.m_strUpdateInformation = "<p>neu</p>";
    GUI::PushModalAnswer(NoteAndOk(&update));
    w.ShowUpdateInformation(false);
    ExpectUpdateBoxSheet(notice.sheet, "QPushButton {min-width:110px; min-height: 30px}");
    ExpectUpdateBoxSheet(update.sheet, "QPushButton {min-width:80px; min-height: 30px}");
}

TEST(PresetPreviewPause, NestedGuardsStopOnceAndRestartOnce)
{
    QTimer timer;
    timer.start(500);
    SetPresetPreviewTimer(&timer);
    {
        CPresetPreviewPause outer;
        EXPECT_FALSE(timer.isActive());
        // A restart between the guards shows whether the inner one stops or
        // restarts the timer again.
        timer.start(500);
        {
            CPresetPreviewPause inner;
            EXPECT_TRUE(timer.isActive()) << "inner guard stopped the timer again";
            EXPECT_EQ(g_iPresetPreviewPauseCount, 2u);
        }
        EXPECT_EQ(timer.interval(), 500) << "inner guard restarted the timer";
    }
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 20);
    EXPECT_EQ(g_iPresetPreviewPauseCount, 0u);

    // Left through an exception.
    timer.start(500);
    try {
        CPresetPreviewPause outer;
        CPresetPreviewPause inner;
        throw std::runtime_error("recalculation failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 20);
    EXPECT_EQ(g_iPresetPreviewPauseCount, 0u);

    // No timer registered: only the count moves.
    SetPresetPreviewTimer(nullptr);
    {
        CPresetPreviewPause p;
        EXPECT_EQ(g_iPresetPreviewPauseCount, 1u);
    }
    EXPECT_EQ(g_iPresetPreviewPauseCount, 0u);
}

TEST(ProgramIdentity, NineCharacters)
{
    EXPECT_EQ(HDRMainWindowBase::GetProgramID(), "016010300");
}

}  // namespace

}  // namespace startpage_test
