// The interface style window and the tone-mapping style window, driven by
// real clicks through the modal seam.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "gui/foundation/modalseam.h"
#include "gui/tools/styleselectwindow.h"
#include "gui/tools/tmstylewindow.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/mouse_test_util.h"

namespace styledialogs_test {

namespace {

class StyleDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = GUI::SetModalAnswerMode([](const GUI::SModalRequest&) { ADD_FAILURE() << "unanswered"; });
    }
    void TearDown() override
    {
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previous));
    }
    GUI::UnansweredHandler m_previous;
};

TEST(StyleColorLabel, PickPointStaysOffTheEdges)
{
    const QSizeF size(350, 150);
    const struct
    {
        QPointF pos, want;
    } cases[] = {
        {{0, 0}, {0.001, 0.001}},       {{350, 150}, {0.999, 0.999}},  {{-20, 400}, {0.001, 0.999}},
        {{175, 75}, {0.5, 0.5}},        {{35, 120}, {0.1, 0.8}},
    };
    for (const auto& c : cases) {
        const QPointF p = HDRStyleColorLabel::PickPoint(c.pos, size);
        EXPECT_NEAR(p.x(), c.want.x(), 1e-9) << c.pos.x();
        EXPECT_NEAR(p.y(), c.want.y(), 1e-9) << c.pos.y();
    }
    EXPECT_EQ(HDRStyleColorLabel::PickPoint({5, 5}, QSizeF(0, 0)), QPointF(0.001, 0.001));
}

TEST_F(StyleDialogs, BrightDesignFollowsTheConfirmedColour)
{
    HDRStyleSelectWindow w(nullptr);
    const struct
    {
        int color;
        bool bright;
    } cases[] = {{0xBFBFBF, true}, {0x676767, false}, {0x808080, true}, {0x7F8080, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.color);
        w.SetStyle(c.color, false);
        GUI::PushModalAnswer([&](GUI::SModalRequest&) {
            EXPECT_EQ(w.m_pBrightCheckBox->isChecked(), c.bright);
            EXPECT_FALSE(w.m_pRoundCheckBox->isChecked());
            w.m_pDiscardButton->click();
        });
        GUI::ExecDialog(&w);
    }
}

TEST_F(StyleDialogs, ConfirmReturnsThePickedColourDiscardAndCloseKeepTheOld)
{
    HDRStyleSelectWindow w(nullptr);
    w.SetStyle(0x676767, false);

    // The point found for the colour gives a colour close to it.
    GUI::PushModalAnswer([&](GUI::SModalRequest&) {
        const int p = w.m_iPendingColor;
        for (int shift : {0, 8, 16}) EXPECT_NEAR((p >> shift) & 0xFF, 0x67, 12) << shift;
        testutil::SaveScreen(&w, QStringLiteral("style_select"));
        // A press at the field's corner picks the innermost point; a drag
        // past the far corner the outermost.
        // (QTest takes a null point for the centre, so the press is sent directly.)
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0), w.m_pColorField->mapToGlobal(QPointF(0, 0)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.m_pColorField, &press);
        EXPECT_FLOAT_EQ(w.m_fX, 0.001f);
        EXPECT_FLOAT_EQ(w.m_fY, 0.001f);
        QMouseEvent move(QEvent::MouseMove, QPointF(w.m_pColorField->width() + 5, w.m_pColorField->height() + 5),
                         w.m_pColorField->mapToGlobal(QPointF(0, 0)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.m_pColorField, &move);
        EXPECT_FLOAT_EQ(w.m_fX, 0.999f);
        EXPECT_FLOAT_EQ(w.m_fY, 0.999f);
        QTest::mouseRelease(w.m_pColorField, Qt::LeftButton, {}, QPoint(0, 0));
        // Pick the middle, then discard.
        QTest::mouseClick(w.m_pColorField, Qt::LeftButton, {}, w.m_pColorField->rect().center());
        EXPECT_NE(w.m_iPendingColor, 0x676767);
        testutil::ClickAsUser(w.m_pRoundCheckBox);
        QTest::mouseClick(w.m_pDiscardButton, Qt::LeftButton);
    });
    GUI::ExecDialog(&w);
    EXPECT_EQ(w.m_iColor, 0x676767);
    EXPECT_FALSE(w.m_bRoundFrames);

    // Closing the window keeps them too. The caller sets the style before
    // each opening.
    w.SetStyle(0x676767, false);
    GUI::PushModalAnswer([&](GUI::SModalRequest&) {
        QTest::mouseClick(w.m_pColorField, Qt::LeftButton, {}, QPoint(30, 20));
        w.close();
    });
    GUI::ExecDialog(&w);
    EXPECT_EQ(w.m_iColor, 0x676767);

    // Confirm returns the pending colour and the round flag; the bright box
    // changes the colour at the same point.
    int picked = 0;
    w.SetStyle(0x676767, false);
    GUI::PushModalAnswer([&](GUI::SModalRequest&) {
        QTest::mouseClick(w.m_pColorField, Qt::LeftButton, {}, QPoint(30, 100));
        const int dark = w.m_iPendingColor;
        testutil::ClickAsUser(w.m_pBrightCheckBox);
        EXPECT_NE(w.m_iPendingColor, dark);
        picked = w.m_iPendingColor;
        const QImage preview = w.m_pColorPreview->pixmap().toImage();
        EXPECT_EQ(preview.pixel(5, 5) & 0xFFFFFFu, uint32_t(picked));
        testutil::ClickAsUser(w.m_pRoundCheckBox);
        QTest::mouseClick(w.m_pConfirmButton, Qt::LeftButton);
    });
    GUI::ExecDialog(&w);
    EXPECT_EQ(w.m_iColor, picked);
    EXPECT_TRUE(w.m_bRoundFrames);
}

TEST_F(StyleDialogs, ToneMappingStyleChoice)
{
    HDRTMStyleWindow w(nullptr);
    EXPECT_EQ(w.m_iSelectedStyle, -1);
    GUI::PushModalAnswer([&](GUI::SModalRequest&) {
        testutil::SaveScreen(&w, QStringLiteral("tmstyle_window"));
        QTest::mouseClick(w.m_apStyleButtons[2], Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
    });
    GUI::ExecDialog(&w);
    EXPECT_EQ(w.m_iSelectedStyle, 2);

    // Showing again forgets the choice; closing without a click keeps -1.
    GUI::PushModalAnswer([&](GUI::SModalRequest&) {
        EXPECT_EQ(w.m_iSelectedStyle, -1);
        w.close();
    });
    GUI::ExecDialog(&w);
    EXPECT_EQ(w.m_iSelectedStyle, -1);
}

}  // namespace

}  // namespace styledialogs_test
