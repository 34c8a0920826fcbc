// The presets dock inside the real window: the program's own presets are
// listed, and a click on a tile has the window apply that preset to the
// open photo.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <memory>

#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/widgets/exposurelabel.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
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
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        CRuntimeState::instance()->m_bPreviewMode = true;
        CRuntimeState::instance()->m_bRealTimeMode = true;
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        m_pWindow->resize(1600, 1000);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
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

}  // namespace

}  // namespace window_presets_test
