// The variant browser: tiles and captions a user sees, a double click picks a tile,
// closing picks none, a project reset cancels.
#include <gtest/gtest.h>

#include <QDialog>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "gui/widgets/algorithmbrowser.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"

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
class AlgorithmBrowser : public ModalAnswers
{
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
        QTest::mouseMove(b.m_pViewLabel, c);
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

}  // namespace

}  // namespace algorithmbrowser_test
