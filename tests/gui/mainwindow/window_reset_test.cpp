// The project reset while a tool window is open: a second start hands the
// program a photo while the RAW module, the sequence player, the crop
// window, the stencil painter or the geometry painter runs. The window
// closes under control and the command that opened it sees it cancelled.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <iostream>
#include <memory>
#include <sstream>

#include "document/docservices.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/progressthread.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/qlistwidget.h"
#include "gui/raw/crawmodule.h"
#include "gui/raw/hdrrawdevelopmentwindow.h"
#include "gui/tools/toolwindows.h"
#include "gui/views/viewwindows.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/mainwindow/window_flow_test_util.h"

namespace window_reset_test {

namespace {

QString WritePhoto(const QString& path, int width, int height)
{
    QImage photo("/usr/share/backgrounds/mate/nature/Aqua.jpg");
    if (photo.isNull()) photo.load("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
    if (photo.isNull()) return QString();
    if (!photo.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(path, "JPEG"))
        return QString();
    return path;
}

QString SeriesFile(const HDRMainWindow* w)
{
    if (!w->m_pExposureSeries || w->m_pExposureSeries->m_vecExposures.isEmpty()) return QString();
    return w->m_pExposureSeries->m_vecExposures.first()->m_strFilePath;
}

class ResetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        QFile::remove(Helper::GetUserFolder() + "window.ini");
        m_bPreview = Doc::PreviewSizeMode();
        Doc::SetPreviewSizeMode(false);
        MP_UI_SetAskDiscardWork(0);
        MP_UI_SetRAWDevelopmentActive(0);
        {
            flowtest::StdoutCapture quiet;
            m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        }
        m_pWindow->resize(1400, 800);
        m_pWindow->show();
        QApplication::setActiveWindow(m_pWindow.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
        // "Fenster immer anzeigen" comes with the RAW window's own work; the
        // check box stands in its place here.
        HDRRAWDevelopmentWindow* raw = m_pWindow->m_pRAWDevelopmentWindow;
        if (!raw->m_pAlwaysShowCheckBox) raw->m_pAlwaysShowCheckBox = new QCheckBox(raw);
        raw->m_pAlwaysShowCheckBox->setChecked(false);
        QObject::connect(&m_continue, &QTimer::timeout, [] {
            if (g_pCurrentProgressThread) g_pCurrentProgressThread->continueClicked();
        });
        m_continue.start(20);

        m_strFirst = WritePhoto(m_dir.filePath("first.jpg"), 480, 320);
        m_strSecond = WritePhoto(m_dir.filePath("second.jpg"), 400, 300);
        ASSERT_FALSE(m_strFirst.isEmpty());
        ASSERT_FALSE(m_strSecond.isEmpty());
        {
            flowtest::StdoutCapture quiet;
            W()->loadImage(m_strFirst, true);
        }
        ASSERT_EQ(SeriesFile(W()), m_strFirst);
        ASSERT_TRUE(W()->IsPostProcessingStepShown());
    }
    void TearDown() override
    {
        m_continue.stop();
        {
            flowtest::StdoutCapture quiet;
            m_pWindow.reset();
        }
        Doc::SetPreviewSizeMode(m_bPreview);
        MP_UI_SetLogOutput(0);
        MP_UI_SetRAWDevelopmentActive(0);
        CPostProcessing::FreeImages();
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    HDRMainWindow* W() { return m_pWindow.get(); }
    HDRPostProcessingDockWidget* Dock() { return W()->m_pPostProcessingDockWidget; }
    // A second start of the program hands over the second photo: the open
    // document is reset and the photo loaded.
    void SecondStart()
    {
        QString message = m_strSecond;
        W()->receiveMessage(message);
    }
    // Answer for the tool window: it is on screen, then the second start
    // comes; afterwards the window is gone.
    GUI::ModalAnswer ResetWhileOpen(const char* pszClass, const std::function<void(QDialog*)>& before = {})
    {
        return [this, pszClass, before](GUI::SModalRequest& r) {
            ASSERT_NE(r.m_pDialog, nullptr);
            EXPECT_STREQ(r.m_pDialog->metaObject()->className(), pszClass);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(r.m_pDialog, testutil::kPatienceMs));
            if (before) before(r.m_pDialog);
            SecondStart();
            m_bClosedByReset = !r.m_pDialog->isVisible();
            m_iRecalcsAfterReset = m_pRecalcs ? int(m_pRecalcs->size()) : 0;
            m_bPreviewAfterReset = Doc::PreviewSizeMode();
        };
    }
    // What the window's run said it ended with.
    static bool EndedControlled(const QString& log)
    {
        return log.contains("GUI::CDialog::Show() -> Return value: eCONTROLLED_CLOSED");
    }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    QTemporaryDir m_dir;
    QString m_oldCurrent, m_strFirst, m_strSecond;
    bool m_bPreview = true;
    QTimer m_continue;
    bool m_bClosedByReset = false;
    int m_iRecalcsAfterReset = 0;
    bool m_bPreviewAfterReset = false;
    std::unique_ptr<QSignalSpy> m_pRecalcs;
};

TEST_F(ResetTest, StencilPainterClosedByAResetIsNoNormalEnd)
{
    CStencilPainter* painter = W()->m_pStencilPainter;
    ASSERT_NE(painter, nullptr);
    m_pRecalcs = std::make_unique<QSignalSpy>(Dock(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
    GUI::PushModalAnswer(ResetWhileOpen("CStencilPainter"));
    flowtest::StdoutCapture log;
    Dock()->m_pStencilOpenButton->click();
    const QString text = log.Text();
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(m_bClosedByReset);
    EXPECT_FALSE(painter->isVisible());
    EXPECT_TRUE(text.contains("CStencilPainter::Show() -> Return value: false")) << text.toStdString();
    EXPECT_TRUE(EndedControlled(text));
    // The second photo is open, untouched: not marked modified, not
    // recalculated for corrections that belong to the first.
    EXPECT_EQ(SeriesFile(W()), m_strSecond);
    ASSERT_NE(Dock()->GetPostProcessing(), nullptr);
    EXPECT_FALSE(Dock()->GetPostProcessing()->m_bModified);
    EXPECT_EQ(int(m_pRecalcs->size()), m_iRecalcsAfterReset);
    EXPECT_EQ(Doc::PreviewSizeMode(), m_bPreviewAfterReset);
    // The painter gave its buffers back.
    EXPECT_EQ(painter->m_pPixmaps[0], nullptr);
    EXPECT_EQ(painter->m_pPixmaps[1], nullptr);
}

TEST_F(ResetTest, GeometryPainterClosedByAResetIsNoNormalEnd)
{
    // Expert mode: the operator's geometry button opens the painter.
    QTest::mouseClick(Dock()->m_pExpertButton, Qt::LeftButton);
    QPushButton* edit = nullptr;
    for (int row = 0; row < Dock()->m_pStackList->count() && !edit; ++row) {
        Dock()->m_pStackList->setCurrentRow(row);
        QCoreApplication::processEvents();
        for (const auto& page : Dock()->m_vecPages)
            for (QPushButton* b : page->geometryEditButtons)
                if (b && b->isVisible()) edit = b;
    }
    ASSERT_NE(edit, nullptr) << "no operator of the preset has a geometry row";
    m_pRecalcs = std::make_unique<QSignalSpy>(Dock(), &HDRPostProcessingDockWidget::updateCurrentPostProcessing);
    GUI::PushModalAnswer(ResetWhileOpen("CGeometryPainter"));
    flowtest::StdoutCapture log;
    MP_UI_SetLogOutput(1);
    QTest::mouseClick(edit, Qt::LeftButton);
    MP_UI_SetLogOutput(0);
    const QString text = log.Text();
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(m_bClosedByReset);
    EXPECT_FALSE(W()->m_pGeometryPainter->isVisible());
    EXPECT_TRUE(text.contains("CGeometryPainter::Show() -> Return value: 0")) << text.toStdString();
    EXPECT_TRUE(EndedControlled(text));
    EXPECT_EQ(SeriesFile(W()), m_strSecond);
    // The caller switched nothing back for the old document.
    EXPECT_EQ(int(m_pRecalcs->size()), m_iRecalcsAfterReset);
    EXPECT_EQ(Doc::PreviewSizeMode(), m_bPreviewAfterReset);
}

TEST_F(ResetTest, CropWindowClosedByAResetCropsNothing)
{
    CCropWindow* crop = W()->m_pCropWindow;
    GUI::PushModalAnswer(ResetWhileOpen("CCropWindow"));
    flowtest::StdoutCapture log;
    W()->OnImageCrop();
    const QString text = log.Text();
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(m_bClosedByReset);
    EXPECT_FALSE(crop->isVisible());
    EXPECT_TRUE(EndedControlled(text)) << text.toStdString();
    // The second photo keeps its size.
    EXPECT_EQ(SeriesFile(W()), m_strSecond);
    EXPECT_EQ(W()->m_pExposureSeries->m_iWidth, 400);
    EXPECT_EQ(W()->m_pExposureSeries->m_iHeight, 300);
    // Its event filter went with it.
    EXPECT_FALSE(crop->IsFilterInstalled());
}

TEST_F(ResetTest, RawModuleClosedByAResetDevelopsNothing)
{
    CRawModule* raw = W()->m_pRawModule;
    ASSERT_NE(raw, nullptr);
    GUI::PushModalAnswer(ResetWhileOpen("CRawModule", [](QDialog* d) {
        auto* m = qobject_cast<CRawModule*>(d);
        ASSERT_NE(m, nullptr);
        // Closing waits for the first preview, as the user does.
        ASSERT_TRUE(QTest::qWaitFor([m] { return !m->m_bInputLocked; }, testutil::kPatienceMs));
    }));
    flowtest::StdoutCapture log;
    W()->rawModuleAct->trigger();
    const QString text = log.Text();
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(m_bClosedByReset);
    EXPECT_FALSE(raw->isVisible());
    EXPECT_TRUE(EndedControlled(text)) << text.toStdString();
    EXPECT_EQ(SeriesFile(W()), m_strSecond);
}

TEST_F(ResetTest, SequencePlayerClosedByAResetStopsPlaying)
{
    CSequencePlayer* player = W()->m_pSequencePlayer;
    ASSERT_NE(player, nullptr);
    bool bPlayingBefore = false;
    GUI::PushModalAnswer(ResetWhileOpen("CSequencePlayer", [&bPlayingBefore](QDialog* d) {
        auto* p = qobject_cast<CSequencePlayer*>(d);
        ASSERT_NE(p, nullptr);
        QTest::mouseClick(p->m_pPlayButton, Qt::LeftButton);
        bPlayingBefore = p->m_bPlaying;
        testutil::SaveScreen(p, QStringLiteral("reset_sequence_player"));
    }));
    flowtest::StdoutCapture log;
    W()->sequencePlayer();
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(bPlayingBefore);
    EXPECT_TRUE(m_bClosedByReset);
    EXPECT_FALSE(player->isVisible());
    EXPECT_TRUE(log.Text().contains("GUI::CDialog::CloseControlled() -> Window closed.")) << log.Text().toStdString();
    // The player starts afresh: not playing, its clock stopped.
    EXPECT_FALSE(player->m_bPlaying);
    EXPECT_FALSE(player->m_pTimer->isActive());
    EXPECT_EQ(SeriesFile(W()), m_strSecond);
}

// The start page leaves no undo level behind: the action "Undopunkt holen"
// is off and shows the icon without a number.
TEST_F(ResetTest, StartPageLeavesNoUndoLevel)
{
    for (int i = 0; i < 3; ++i) {
        flowtest::StdoutCapture quiet;
        W()->setUndoAct->trigger();
    }
    ASSERT_EQ(W()->m_iUndoLevel, 2);
    ASSERT_TRUE(W()->getUndoAct->isEnabled());
    ASSERT_EQ(W()->getUndoAct->icon().cacheKey(), GUI::ThemeIcon("UndoLaden03").cacheKey());

    // A point loaded from the timeline keeps the newest level and its icon.
    W()->timelineAct->trigger();
    HDRTimelineDockWidget* dock = W()->m_pTimelineDock;
    ASSERT_TRUE(dock->isVisible());
    ASSERT_EQ(dock->m_vecLoadButtons.size(), 3);
    {
        flowtest::StdoutCapture quiet;
        QTest::mouseClick(dock->m_vecLoadButtons[0], Qt::LeftButton);
    }
    EXPECT_EQ(W()->m_iUndoLevel, 2);
    EXPECT_TRUE(W()->getUndoAct->isEnabled());
    EXPECT_EQ(W()->getUndoAct->icon().cacheKey(), GUI::ThemeIcon("UndoLaden03").cacheKey());

    // "Startseite" in the tool bar.
    QWidget* button = W()->m_pToolBar->widgetForAction(W()->newProjectAct);
    ASSERT_NE(button, nullptr);
    {
        flowtest::StdoutCapture quiet;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_EQ(W()->m_pExposureSeries, nullptr);
    EXPECT_EQ(W()->m_iUndoLevel, -1);
    EXPECT_FALSE(W()->getUndoAct->isEnabled());
    EXPECT_EQ(W()->getUndoAct->icon().cacheKey(), GUI::ThemeIcon("UndoLaden").cacheKey());

    // The next photo starts again at the first level.
    {
        flowtest::StdoutCapture quiet;
        W()->loadImage(m_strSecond, true);
        W()->setUndoAct->trigger();
    }
    EXPECT_EQ(W()->m_iUndoLevel, 0);
    EXPECT_EQ(W()->getUndoAct->icon().cacheKey(), GUI::ThemeIcon("UndoLaden01").cacheKey());
}

}  // namespace

}  // namespace window_reset_test
