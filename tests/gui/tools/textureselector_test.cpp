// The texture selector on real texture slots: layout choice, the buttons a
// user sees and clicks, and what Show returns.
#include <gtest/gtest.h>

#include <QDialog>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <cstring>

#include "engine/mp_buffers.h"
#include "gui/foundation/hdrslider.h"
#include "gui/tools/toolwindows.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"

namespace textureselector_test {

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
class TextureSelector : public ModalAnswers
{
};

// Fills slots first..last with a gradient texture (16-bit RGB).
struct Textures
{
    int first, last;
    Textures(int a, int b, int skip = -1) : first(a), last(b)
    {
        for (int s = a; s <= b; ++s) {
            if (s == skip) continue;
            EXPECT_EQ(MP_AllocTextureSlot(s, 32, 32, 6, 0), MP_SUCCESS);
            auto* d = static_cast<uint16_t*>(MP_GetTextureSlotData(s));
            for (int i = 0; i < 32 * 32; ++i) {
                d[3 * i] = uint16_t((i % 32) * 2000);
                d[3 * i + 1] = uint16_t((s * 7919) & 0xFFFF);
                d[3 * i + 2] = uint16_t((i / 32) * 2000);
            }
        }
    }
    ~Textures()
    {
        for (int s = first; s <= last; ++s) MP_FreeTextureSlot(s);
    }
};

QList<QPushButton*> Shown(CTextureSelector& t)
{
    QList<QPushButton*> v;
    for (auto& row : t.m_pButtons)
        for (QPushButton* b : row)
            if (b->isVisible()) v << b;
    return v;
}

TEST_F(TextureSelector, LayoutFollowsTheRangeOnTheOffscreenScreen)
{
    struct
    {
        int count, layout, columns, rows, tile;
    } const cases[] = {{12, 5, 4, 3, 130}, {13, 6, 5, 3, 102}, {1, 0, 3, 1, 176}, {60, 16, 10, 5, 46}};
    // The offscreen platform's screen is 800 x 800: an area of 560 x 560.
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 800));
    CTextureSelector t(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        HDRSlider slider(nullptr, "t", "", "", "", 100, 100 + c.count - 1, 5, 0, true, "", false, 1);
        slider.setValue(100);
        GUI::PushModalAnswer([&](GUI::SModalRequest& r) { r.m_pDialog->reject(); });
        EXPECT_EQ(t.Show(&slider), 100);
        EXPECT_EQ(t.m_iAreaWidth, 560);
        EXPECT_EQ(t.m_iAreaHeight, 560);
        EXPECT_EQ(t.m_iLayout, c.layout);
        EXPECT_EQ(t.m_aLayouts[c.layout].iColumns, c.columns);
        EXPECT_EQ(t.m_aLayouts[c.layout].iRows, c.rows);
        EXPECT_EQ(t.m_aLayouts[c.layout].iTileSize, c.tile);
    }
}

TEST_F(TextureSelector, ClickedTextureIsReturnedAndEmptySlotsAreDisabled)
{
    Textures tex(200, 203, 202);  // 202 stays empty
    HDRSlider slider(nullptr, "t", "", "", "", 200, 203, 5, 0, true, "", false, 1);
    slider.setValue(201);
    CTextureSelector t(nullptr);
    GUI::PushModalAnswer([&](GUI::SModalRequest&) {
        const QList<QPushButton*> b = Shown(t);
        ASSERT_EQ(b.size(), 4);  // 4 x 1
        EXPECT_TRUE(b[0]->isEnabled());
        EXPECT_TRUE(b[1]->isEnabled());
        EXPECT_FALSE(b[2]->isEnabled());
        EXPECT_TRUE(b[3]->isEnabled());
        EXPECT_FALSE(b[1]->icon().isNull());
        EXPECT_EQ(b[0]->size(), QSize(t.m_aLayouts[1].iTileSize + 10, t.m_aLayouts[1].iTileSize + 10));
        testutil::SaveScreen(&t, QStringLiteral("texture_selector"));
        QTest::mouseClick(b[3], Qt::LeftButton);
    });
    EXPECT_EQ(t.Show(&slider), 203);
}

TEST_F(TextureSelector, UnusableValueReturnsWithoutShowing)
{
    HDRSlider slider(nullptr, "t", "", "", "", -1, 5, 5, 0, true, "", false, 1);
    slider.setValue(-1);
    CTextureSelector t(nullptr);
    EXPECT_EQ(t.Show(&slider), -1);  // no modal request was made
    EXPECT_FALSE(t.isVisible());
}

}  // namespace

namespace {

TEST(TextureSelectorLayout, FullHdScreen)
{
    // 70 % of 1920 x 1080.
    CTextureSelector::STextureLayout L[17];
    CTextureSelector::BuildLayouts(1344, 756, L);
    const struct
    {
        int count, columns, rows, tile;
    } cases[] = {{12, 4, 3, 242}, {13, 5, 3, 242}, {1, 3, 1, 438}, {50, 10, 5, 124}, {51, 10, 5, 124}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const CTextureSelector::STextureLayout& l = L[CTextureSelector::ChooseLayout(c.count)];
        EXPECT_EQ(l.iColumns, c.columns);
        EXPECT_EQ(l.iRows, c.rows);
        EXPECT_EQ(l.iTileSize, c.tile);
        EXPECT_EQ(l.iTileSize + 2 * l.iMargin, c.tile + 10);
    }
    // An area too small for a column leaves the entry empty.
    CTextureSelector::BuildLayouts(100, 756, L);
    EXPECT_EQ(L[16].iColumns, 0);
    EXPECT_EQ(L[16].iTileSize, 0);
    EXPECT_EQ(L[0].iColumns, 3);
}

TEST_F(TextureSelector, OneTextureShowsThreeButtonsTwoDisabled)
{
    Textures tex(300, 300);
    HDRSlider slider(nullptr, "t", "", "", "", 300, 300, 5, 0, true, "", false, 1);
    slider.setValue(300);
    CTextureSelector t(nullptr);
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        const QList<QPushButton*> b = Shown(t);
        ASSERT_EQ(b.size(), 3);
        EXPECT_TRUE(b[0]->isEnabled());
        EXPECT_FALSE(b[1]->isEnabled());
        EXPECT_FALSE(b[2]->isEnabled());
        r.m_pDialog->reject();
    });
    EXPECT_EQ(t.Show(&slider), 300);
}

}  // namespace

}  // namespace textureselector_test
