// The presets dock inside the real window: the program's own presets are
// listed, a click on a tile has the window apply that preset to the open
// photo, and the dock's variant browser chooses one by key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <memory>

#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/widgets/exposurelabel.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/presetsdock.h"
#include "gui/widgets/algorithmbrowser.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/mainwindow/window_flow_test_util.h"

namespace window_presets_test {

namespace {

class WindowPresetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        // The program folder: its "settings/shortcuts.ini" gives the keys.
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        CRuntimeState::instance()->m_bPreviewMode = true;
        CRuntimeState::instance()->m_bRealTimeMode = true;
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        m_pWindow->resize(1600, 1000);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
        m_pWindow->m_pExposureSeries = flowtest::OpenPhoto();
        ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
    }
    void TearDown() override
    {
        if (m_pWindow) {
            m_pWindow->m_pCurrentPostProcessing = nullptr;
            delete m_pWindow->m_pExposureSeries;
            m_pWindow->m_pExposureSeries = nullptr;
            if (m_pWindow->saveProjectAct) m_pWindow->saveProjectAct->setEnabled(false);
            m_pWindow.reset();
        }
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    std::unique_ptr<HDRMainWindow> m_pWindow;
    QString m_oldCurrent;
};

TEST_F(WindowPresetsTest, ProgramPresetsAreListedAndAClickAppliesOne)
{
    HDRPresetsDockWidget* dock = m_pWindow->m_pPresetsDockWidget;
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(g_PresetsDockWidget, dock);
    EXPECT_EQ(dock->objectName(), "m_pPresetsDockWidget");
    ASSERT_GE(dock->m_PresetGroupBoxes.size(), 1);
    int monochrome = -1;
    for (int i = 0; i < dock->m_PresetGroupBoxes.size(); ++i) {
        HDRPresetGroupBox* p = dock->m_PresetGroupBoxes[i];
        EXPECT_FALSE(p->m_bInvalid) << p->m_pPostProcessing->getFileName().toStdString();
        EXPECT_FALSE(p->m_bEditable);
        if (p->m_pPostProcessing->getCategory() == "monochrome") monochrome = i;
    }
    ASSERT_GE(monochrome, 0);

    HDRPresetGroupBox* tile = dock->m_PresetGroupBoxes[monochrome];
    QTest::mouseClick(tile->m_pImageLabel, Qt::LeftButton);
    EXPECT_EQ(m_pWindow->m_pCurrentPostProcessing, tile->m_pPostProcessing);
    EXPECT_TRUE(tile->m_bCalculated);
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), tile);
    EXPECT_FALSE(dock->isHidden());

    // The greyscale preset leaves a grey picture.
    int w = 0, h = 0;
    CPostProcessing::GetImageSize(&w, &h, false);
    const uint16_t* p = CPostProcessing::GetImage(false);
    ASSERT_NE(p, nullptr);
    ASSERT_GT(w * h, 100);
    int coloured = 0;
    for (int i = 0; i < w * h; ++i)
        if (qAbs(int(p[3 * i]) - int(p[3 * i + 2])) > 512) ++coloured;
    EXPECT_EQ(coloured, 0);
}

// The variant browser of the presets dock, with the program's own shortcuts
// file: Return and Enter on the keypad choose the preset under the mouse, as
// a double click does, and the window applies it; with the mouse off the
// tiles they choose the current one.
TEST_F(WindowPresetsTest, ReturnAndKeypadEnterApplyThePresetAsADoubleClickDoes)
{
    HDRPresetsDockWidget* dock = m_pWindow->m_pPresetsDockWidget;
    ASSERT_NE(dock, nullptr);
    dock->show();
    QVector<HDRPresetGroupBox*> shown;
    for (HDRPresetGroupBox* t : dock->m_PresetGroupBoxes)
        if (t->isVisible()) shown << t;
    ASSERT_GE(shown.size(), 3);
    // A preset in use: the browser's current tile.
    QTest::mouseClick(shown[0]->m_pImageLabel, Qt::LeftButton);
    ASSERT_EQ(dock->GetSelectedPresetGroupBox(), shown[0]);

    const struct
    {
        Qt::Key m_eKey;
        Qt::KeyboardModifiers m_Modifiers;
        int m_iHover;  // tile under the mouse, -1 for none
        int m_iApplied;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 2, 2},
        {Qt::Key_Enter, Qt::KeypadModifier, 1, 1},
        {Qt::Key_Return, Qt::NoModifier, -1, 1},  // the current tile: the preset applied last
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << c.m_eKey << " hover " << c.m_iHover);
        bool seen = false;
        GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
            auto* b = qobject_cast<HDRAlgorithmBrowser*>(r.m_pDialog);
            ASSERT_NE(b, nullptr);
            seen = true;
            b->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(b, testutil::kPatienceMs));
            // The tiles have grown in.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    for (int k = 0; k < b->m_iNumVariants; ++k)
                        if (b->m_fAppear[k] < 1.0f) return false;
                    return b->CountShownVariants() == b->m_iNumVariants;
                },
                testutil::kPatienceMs));
            const QPoint at = c.m_iHover >= 0 ? b->TileRect(c.m_iHover).center() : QPoint(2, 2);
            // Into the browser's window: the main window lies under it, and the
            // offscreen platform's cursor cannot tell which is on top.
            QWindow* window = b->windowHandle();
            const QPoint inWindow = window->mapFromGlobal(b->m_pViewLabel->mapToGlobal(at));
            QTest::mouseMove(window, inWindow + QPoint(1, 1));
            QTest::mouseMove(window, inWindow);
            // The frame timer finds the tile under the mouse.
            ASSERT_TRUE(QTest::qWaitFor([&] { return b->m_iHovered == c.m_iHover; }, testutil::kPatienceMs));
            if (c.m_iHover == 2) testutil::SaveScreen(b, QStringLiteral("variant_browser_return"));
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : b, c.m_eKey, c.m_Modifiers);
            if (b->isVisible()) {
                ADD_FAILURE() << "the key left the browser open";
                b->reject();
            }
        });
        QTest::mouseClick(dock->m_pPresetBrowserButton, Qt::LeftButton);
        EXPECT_TRUE(seen);
        EXPECT_EQ(dock->GetSelectedPresetGroupBox(), shown[c.m_iApplied]);
        EXPECT_EQ(m_pWindow->m_pCurrentPostProcessing, shown[c.m_iApplied]->m_pPostProcessing);
    }
}

}  // namespace

}  // namespace window_presets_test
