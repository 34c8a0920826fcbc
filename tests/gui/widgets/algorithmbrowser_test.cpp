// The variant browser: tiles and captions a user sees, a double click picks a tile,
// closing picks none, a project reset cancels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "gui/foundation/shortcutsettings.h"
#include "gui/widgets/algorithmbrowser.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"

namespace algorithmbrowser_test {

namespace {

// Answers modal requests through the seam for the test's duration; a
// request without a queued answer fails the test and ends as cancelled.
class ModalAnswers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = GUI::SetModalAnswerMode([](const GUI::SModalRequest& r) {
            ADD_FAILURE() << "unanswered modal request" << (r.m_pDialog ? " " + r.m_pDialog->windowTitle().toStdString() : "");
        });
    }
    void TearDown() override
    {
        EXPECT_EQ(GUI::PendingModalAnswers(), 0) << "a queued answer was never used";
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previous));
    }
    GUI::UnansweredHandler m_previous;
};
// Reads a settings file without the browser's keys: later browsers have none.
void ForgetProgramKeys()
{
    QTemporaryDir empty;
    CShortcutSettings none(empty.filePath(QStringLiteral("shortcuts.ini")));
    HDRAlgorithmBrowser(nullptr).CreateShortcuts(&none);
}

class AlgorithmBrowser : public ModalAnswers
{
protected:
    void TearDown() override
    {
        ForgetProgramKeys();
        ModalAnswers::TearDown();
    }
};

struct Tiles
{
    std::vector<std::vector<unsigned char>> pictures;
    explicit Tiles(HDRAlgorithmBrowser& b, int n)
    {
        for (int i = 0; i < n; ++i) {
            pictures.emplace_back(size_t(60 * 40 * 3));
            for (size_t k = 0; k < pictures.back().size(); k += 3) {
                pictures.back()[k] = static_cast<unsigned char>(i * 5);
                pictures.back()[k + 1] = static_cast<unsigned char>(k % 255);
                pictures.back()[k + 2] = static_cast<unsigned char>(255 - i * 5);
            }
            b.SetVariantImage(pictures.back().data(), i, 60, 40);
        }
        QStringList names;
        for (int i = 0; i < n; ++i) names << QStringLiteral("Variante %1").arg(i);
        b.SetNumberOfVariants(n);
        b.SetVariantNames(names);
    }
};

TEST_F(AlgorithmBrowser, DoubleClickPicksTheTileUnderTheMouse)
{
    HDRAlgorithmBrowser b(nullptr);
    // 800 x 800 offscreen: 0.9 x 800 wide, half as high.
    EXPECT_EQ(b.m_iViewWidth, 720);
    EXPECT_EQ(b.m_iViewHeight, 360);
    Tiles t(b, 48);
    b.m_iCurrent = 5;
    GUI::PushModalAnswer([&](GUI::SModalRequest&) {
        EXPECT_EQ(b.m_iColumns, 8);
        EXPECT_EQ(b.m_iRows, 6);
        testutil::SaveScreen(&b, QStringLiteral("algorithm_browser"));
        // The tile under the mouse after a frame is the one a double click picks.
        const QPoint c = b.TileRect(42).center();
        testutil::HoverTo(b.m_pViewLabel, c);
        b.calcView();
        QTest::mouseDClick(b.m_pViewLabel, Qt::LeftButton, {}, c);
    });
    EXPECT_EQ(GUI::ExecDialog(&b), int(QDialog::Accepted));
    EXPECT_EQ(b.m_iSelectedVariant, 42);
}

TEST_F(AlgorithmBrowser, ClosingPicksNoneAndAResetCancels)
{
    HDRAlgorithmBrowser b(nullptr);
    Tiles t(b, 3);
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) { r.m_pDialog->reject(); });
    GUI::ExecDialog(&b);
    EXPECT_EQ(b.m_iSelectedVariant, -1);
    GUI::PushModalAnswer([&](GUI::SModalRequest&) { b.CancelSelection(); });
    GUI::ExecDialog(&b);
    EXPECT_EQ(b.m_iSelectedVariant, -2);
    // Out-of-range tiles and null pictures are ignored; the count is capped.
    b.SetVariantImage(nullptr, 1, 10, 10);
    b.SetVariantImage(t.pictures[0].data(), 512, 10, 10);
    EXPECT_EQ(b.m_iImageWidth[1], 60);
    b.SetNumberOfVariants(600);
    EXPECT_EQ(b.m_iNumVariants, 512);
}

TEST_F(AlgorithmBrowser, CloseButtonShowsItsWholeTextAndClosesWithoutAChoice)
{
    HDRAlgorithmBrowser b(nullptr);
    Tiles t(b, 48);
    int textWidth = 0, buttonWidth = 0;
    GUI::PushModalAnswer([&](GUI::SModalRequest&) {
        QAbstractButton* close = testutil::FindButton(&b, QStringLiteral("Browser schließen"));
        ASSERT_NE(close, nullptr);
        textWidth = close->fontMetrics().horizontalAdvance(close->text());
        buttonWidth = close->width();
        EXPECT_GE(buttonWidth, close->sizeHint().width());
        EXPECT_EQ(close->height(), 34);
        EXPECT_TRUE(b.rect().contains(close->geometry()));
        testutil::SaveScreen(&b, QStringLiteral("algorithm_browser_close"));
        QTest::mouseClick(close, Qt::LeftButton);
    });
    EXPECT_EQ(GUI::ExecDialog(&b), int(QDialog::Rejected));
    EXPECT_EQ(b.m_iSelectedVariant, -1);
    EXPECT_GT(buttonWidth, textWidth);
}

// The program's keys of the browser, as its settings file gives them.
class ProgramKeys
{
public:
    ProgramKeys()
    {
        QFile f(m_dir.filePath(QStringLiteral("shortcuts.ini")));
        if (f.open(QIODevice::WriteOnly)) f.write("[HDRAlgorithmBrowser]\nselect=Return\ndelete=Del\n");
    }
    QString File() const { return m_dir.filePath(QStringLiteral("shortcuts.ini")); }

private:
    QTemporaryDir m_dir;
};

// Return, and Enter on the keypad, choose as a double click does: the tile
// under the mouse, or with the mouse off the tiles the current one (the
// framed tile); the dialog closes with that choice.
TEST_F(AlgorithmBrowser, ReturnAndKeypadEnterChooseAsADoubleClick)
{
    ProgramKeys keys;
    const struct
    {
        Qt::Key m_eKey;
        Qt::KeyboardModifiers m_Modifiers;
        int m_iHover;  // -1: the mouse off the tiles
        int m_iChosen;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 9, 9},
        {Qt::Key_Enter, Qt::KeypadModifier, 9, 9},
        {Qt::Key_Return, Qt::NoModifier, -1, 5},
        {Qt::Key_Enter, Qt::KeypadModifier, -1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << c.m_eKey << " hover " << c.m_iHover);
        CShortcutSettings settings(keys.File());
        HDRAlgorithmBrowser b(nullptr);
        b.CreateShortcuts(&settings);
        Tiles t(b, 12);
        b.m_iCurrent = 5;
        GUI::PushModalAnswer([&](GUI::SModalRequest&) {
            b.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&b, testutil::kPatienceMs));
            for (int i = 0; i < 200; ++i) b.calcView();
            const QPoint at = c.m_iHover >= 0 ? b.TileRect(c.m_iHover).center() : QPoint(2, 2);
            testutil::HoverTo(b.m_pViewLabel, at);
            b.calcView();
            ASSERT_EQ(b.m_iHovered, c.m_iHover);
            // Where the keyboard is, as a user types.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &b, c.m_eKey, c.m_Modifiers);
            if (b.isVisible()) b.reject();
        });
        EXPECT_EQ(GUI::ExecDialog(&b), int(QDialog::Accepted));
        EXPECT_EQ(b.m_iSelectedVariant, c.m_iChosen);
    }
}

// A browser a dock makes for itself after the program read its keys (the
// preset browser) has the same keys: Return chooses there too.
TEST_F(AlgorithmBrowser, ABrowserMadeLaterHasTheProgramsKeys)
{
    ProgramKeys keys;
    {
        CShortcutSettings settings(keys.File());
        HDRAlgorithmBrowser programs(nullptr);
        programs.CreateShortcuts(&settings);
        // The overview lists what was read.
        EXPECT_EQ(settings.GetKeySequenceCount(QStringLiteral("HDRAlgorithmBrowser"), QStringLiteral("select")), 1);
    }
    HDRAlgorithmBrowser own(nullptr);
    Tiles t(own, 6);
    own.m_iCurrent = 3;
    GUI::PushModalAnswer([&](GUI::SModalRequest&) {
        own.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&own, testutil::kPatienceMs));
        own.calcView();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &own, Qt::Key_Return);
        if (own.isVisible()) own.reject();
    });
    EXPECT_EQ(GUI::ExecDialog(&own), int(QDialog::Accepted));
    EXPECT_EQ(own.m_iSelectedVariant, 3);

    // A settings file without the browser's keys takes them away again.
    ForgetProgramKeys();
    HDRAlgorithmBrowser after(nullptr);
    Tiles t2(after, 6);
    GUI::PushModalAnswer([&](GUI::SModalRequest&) {
        after.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&after, testutil::kPatienceMs));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &after, Qt::Key_Return);
        EXPECT_EQ(after.m_iSelectedVariant, -1);
        after.reject();
    });
    GUI::ExecDialog(&after);
}

}  // namespace

}  // namespace algorithmbrowser_test
