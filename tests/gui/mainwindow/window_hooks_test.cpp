// What the main window lends the parts below it, through the real window
// over a real photo: the document's calculation services, the save action by
// its name, the information dialogs' help state, the reset of every window,
// the compare window's keys and the enlargement panel's resolution.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <cmath>
#include <memory>
#include <sstream>

#include "document/docservices.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/batch/info/infodocks.h"
#include "gui/widgets/exposurelabel.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/progressthread.h"
#include "gui/foundation/runtimestate.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/presetsdock.h"
#include "gui/raw/hdrrawdevelopmentwindow.h"
#include "gui/superres/srcomparewindow.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/viewwindows.h"
#include "gui/widgets/positionpicker.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"

namespace window_hooks_test {

namespace {

class CoutCapture
{
public:
    CoutCapture() : m_pOld(std::cout.rdbuf(m_stream.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(m_pOld); }
    QString Text() const { return QString::fromStdString(m_stream.str()); }

private:
    std::ostringstream m_stream;
    std::streambuf* m_pOld;
};

// A real photo at the given size and resolution.
QString WritePhoto(const QString& path, int width, int height, int dpi = 0)
{
    QImage photo("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
    if (photo.isNull()) return QString();
    QImage scaled = photo.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (dpi > 0) {
        scaled.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
        scaled.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    }
    return scaled.save(path, "JPEG") ? path : QString();
}

int Counter(const HDRMainWindow* w, const char* key)
{
    const int32_t* p = w->m_pHDRStatistic->Counter(QString::fromLatin1(key));
    return p ? *p : -1;
}

class WindowHooksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir(Helper::GetUserFolder()).removeRecursively();
        QDir().mkpath(Helper::GetUserFolder());
        m_bPreview = Doc::PreviewSizeMode();
        Doc::SetPreviewSizeMode(false);
        MP_UI_SetAskDiscardWork(0);
        MP_UI_SetRAWDevelopmentActive(0);
        {
            CoutCapture quiet;
            m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        }
        m_pWindow->resize(1400, 800);
        m_pWindow->show();
        QApplication::setActiveWindow(m_pWindow.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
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
        {
            CoutCapture quiet;
            m_pWindow.reset();
        }
        Doc::SetPreviewSizeMode(m_bPreview);
        MP_UI_SetAskDiscardWork(0);
        MP_UI_SetRAWDevelopmentActive(0);
        CPostProcessing::FreeImages();
        // The window's counters, layout and snapshots stay behind for no other test.
        QDir(Helper::GetUserFolder()).removeRecursively();
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    HDRMainWindow* W() { return m_pWindow.get(); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    template <class F>
    QString Quiet(F f)
    {
        CoutCapture out;
        f();
        return out.Text();
    }
    void OpenPhoto(int w = 320, int h = 240, int dpi = 0)
    {
        const QString photo = WritePhoto(Path("photo.jpg"), w, h, dpi);
        ASSERT_FALSE(photo.isEmpty());
        Quiet([&] { W()->loadImage(photo, true); });
        ASSERT_NE(W()->m_pExposureSeries, nullptr);
    }
    // Back to the HDR step, where the exposure dock drives the calculation.
    void EnterHdrStep()
    {
        Quiet([&] { W()->SetWorkflowStep(1); });
        ASSERT_TRUE(W()->m_pExposureSeriesDock->isVisible());
    }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    QTemporaryDir m_dir;
    QString m_oldCurrent;
    bool m_bPreview = true;
    QTimer m_continue;
};

// ---- the document's calculation services ----------------------------------------------

TEST_F(WindowHooksTest, HdrCalculationUsesTheWeightPresetAndMarksTheProjectChanged)
{
    OpenPhoto();
    GUI::PushModalAnswer(testutil::ChoosePath(Path("work.brivexProject")));
    Quiet([&] { W()->saveProjectAs(); });
    ASSERT_FALSE(W()->saveProjectAct->isEnabled());
    ASSERT_FALSE(W()->windowTitle().contains("*"));
    EXPECT_EQ(W()->findChild<QAction*>("saveProject"), W()->saveProjectAct);

    EnterHdrStep();
    // Preset 2 weighs by the distance of the brightness from 0.4.
    GUI::CComboBox* preset = W()->m_pExposureSeriesDock->m_pPresetComboBox;
    ASSERT_GT(preset->count(), 2);
    {
        const QSignalBlocker block(preset);
        preset->setCurrentIndex(2);
    }
    CExposure* photo = W()->m_pExposureSeries->m_vecExposures.first();
    photo->m_fGlobalWeight = 0.5f;
    const int results = W()->m_iPostProcessingRuns;
    Quiet([&] { W()->RecalculateSeries(true, false); });
    EXPECT_NE(photo->m_fGlobalWeight, 0.5f);

    EXPECT_TRUE(W()->saveProjectAct->isEnabled());
    EXPECT_TRUE(W()->windowTitle().contains(" - *" + Path("work.brivexProject"))) << W()->windowTitle().toStdString();
    EXPECT_EQ(W()->m_iPostProcessingRuns, results + 1);

    // The change is not lost silently: a reset asks, and "no" keeps it all.
    MP_UI_SetAskDiscardWork(1);
    W()->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    QString asked;
    GUI::PushModalAnswer([&asked](GUI::SModalRequest& r) {
        ASSERT_NE(r.m_pDialog, nullptr);
        if (auto* box = qobject_cast<QMessageBox*>(r.m_pDialog)) asked = box->informativeText();
        QAbstractButton* no = testutil::FindButton(r.m_pDialog, "Nein");
        ASSERT_NE(no, nullptr);
        QTest::mouseClick(no, Qt::LeftButton);
    });
    bool bReset = true;
    Quiet([&] { bReset = W()->newProjectFromAction(); });
    EXPECT_FALSE(bReset);
    EXPECT_EQ(asked, "Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?");
    EXPECT_NE(W()->m_pExposureSeries, nullptr);
    EXPECT_TRUE(W()->saveProjectAct->isEnabled());
}

TEST_F(WindowHooksTest, TheCompareDockFollowsACalculationOnlyOutsideThePostProcessingStep)
{
    OpenPhoto();
    W()->compareWindowAct->setChecked(true);
    Quiet([&] { W()->OnCompareWindowAct(); });
    ASSERT_TRUE(W()->m_pCompareDock->isVisible());
    const struct
    {
        const char* m_pName;
        int m_iStep;
        bool m_bRefreshed;
    } cases[] = {{"post-processing step: its own run renders the dock", 3, false},
                 {"HDR step: the merge renders the dock", 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pName);
        Quiet([&] { W()->SetWorkflowStep(c.m_iStep); });
        W()->m_pCompareDock->show();
        const QString out = Quiet([&] { W()->m_pExposureSeries->CalcHDR(true, false); });
        EXPECT_EQ(out.contains("m_pCompareDock->Refresh()"), c.m_bRefreshed) << out.toStdString();
    }
}

TEST_F(WindowHooksTest, AnalysisFromTheExposureDockIsCounted)
{
    W()->m_pExposureSeriesDock->analyseExposureSeries();
    W()->m_pExposureSeriesDock->analyseExposureSeries();
    EXPECT_EQ(Counter(W(), "m_iAnalyseExposureSeries"), 2);
}

// ---- information dialogs ---------------------------------------------------------------

TEST_F(WindowHooksTest, InformationDialogsShowAndHandBackTheHelpState)
{
    OpenPhoto();
    ASSERT_TRUE(W()->infoAct->isEnabled());
    const struct
    {
        const char* m_pName;
        bool m_bBefore;
        bool m_bAfter;
    } cases[] = {{"help on, left on", true, true}, {"help on, switched off", true, false},
                 {"help off, switched on", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pName);
        W()->infoAct->setChecked(c.m_bBefore);
        Quiet([&] { W()->showInfoClicked(); });
        ASSERT_EQ(W()->m_pInfoDockWidget->isVisible(), c.m_bBefore);
        bool bHelpShown = !c.m_bBefore;
        GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
            auto* dialog = qobject_cast<HDRInfoDialog*>(r.m_pDialog);
            ASSERT_NE(dialog, nullptr);
            ASSERT_NE(dialog->m_pHelpText, nullptr);
            bHelpShown = dialog->m_pHelpText->isVisible();
            if (c.m_bAfter != c.m_bBefore) dialog->m_pInfoButton->click();
            dialog->reject();
        });
        Quiet([&] { W()->propertiesAct->trigger(); });
        EXPECT_EQ(bHelpShown, c.m_bBefore);
        EXPECT_EQ(W()->infoAct->isChecked(), c.m_bAfter);
        EXPECT_EQ(W()->m_pInfoDockWidget->isVisible(), c.m_bAfter);
    }
}

// ---- displays, style and keys ---------------------------------------------------------

TEST_F(WindowHooksTest, ShowingTheResultClearsTheMapAndThePresetHighlights)
{
    OpenPhoto();
    ASSERT_TRUE(W()->m_pPresetsDockWidget->isVisible());
    HDRPresetGroupBox* tile = W()->m_pPresetsDockWidget->GetPresetGroupBox(0);
    tile->SetHighlighted(true);
    Quiet([&] { W()->showResultImage(); });
    EXPECT_FALSE(tile->m_pImageLabel->m_bHighlighted);

    EnterHdrStep();
    W()->m_pExposureSeriesDock->m_pGroupBox->m_bMapShown = true;
    Quiet([&] { W()->UpdateExposureDock(); });
    EXPECT_FALSE(W()->m_pExposureSeriesDock->m_pGroupBox->m_bMapShown);
}

TEST_F(WindowHooksTest, StyleChangeRendersTheDocumentAgainInTheNewColours)
{
    OpenPhoto();
    W()->compareWindowAct->setChecked(true);
    Quiet([&] { W()->OnCompareWindowAct(); });
    // Post-processing step with a chosen preset: the preset runs again.
    HDRPresetGroupBox* tile = W()->m_pPresetsDockWidget->GetPresetGroupBox(0);
    Quiet([&] { QTest::mouseClick(tile->m_pImageLabel, Qt::LeftButton); });
    ASSERT_NE(W()->m_pCurrentPostProcessing, nullptr);
    ASSERT_EQ(W()->m_pPresetsDockWidget->GetSelectedPresetGroupBox(), tile);
    QSignalSpy chosen(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked));
    QString out = Quiet([&] { W()->m_apStyleActions[0]->trigger(); });
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_TRUE(tile->m_pImageLabel->m_bHighlighted);
    EXPECT_TRUE(out.contains("m_pCompareDock->Refresh()")) << out.toStdString();

    // HDR step: the exposure display is rendered again.
    EnterHdrStep();
    out = Quiet([&] { W()->m_apStyleActions[1]->trigger(); });
    EXPECT_TRUE(out.contains("updateExposureDisplay()")) << out.toStdString();
    testutil::SaveScreen(W(), "mainwindow-style-changed-hdr-step");
}

TEST_F(WindowHooksTest, CompareWindowTakesItsKeyFromTheProgramsShortcuts)
{
    QShortcut* toggle = nullptr;
    for (QShortcut* s : W()->m_pSRCompareWindow->findChildren<QShortcut*>())
        if (s->key() == QKeySequence("Z")) toggle = s;
    ASSERT_NE(toggle, nullptr);
    // The key works in the shown window: the magnifier goes on and off.
    CSRCompareWindow* compare = W()->m_pSRCompareWindow;
    compare->show();
    QApplication::setActiveWindow(compare);
    ASSERT_TRUE(QTest::qWaitForWindowActive(compare, testutil::kPatienceMs));
    QPushButton* zoom = compare->m_pTopControls->m_pZoomButton;
    const bool before = zoom->isChecked();
    QTest::keyClick(compare, Qt::Key_Z);
    EXPECT_NE(zoom->isChecked(), before);
    QTest::keyClick(compare, Qt::Key_Z);
    EXPECT_EQ(zoom->isChecked(), before);
    compare->hide();
}

// ---- the reset of a document ----------------------------------------------------------

TEST_F(WindowHooksTest, ResetBringsEveryWindowBackForTheNextDocument)
{
    OpenPhoto();
    // What the first document left behind.
    W()->m_pOptionsWindow->m_pGammaSpinBox->setValue(1.8);
    MP_UI_SetGamma(1.0f);
    HDROperatorDockWidget* hdr = W()->m_pHDROperatorDock;
    hdr->m_pPresetComboBox->setCurrentIndex(0);
    hdr->m_pDepthSmoothSlider->SetValueRelative(0.9f);
    hdr->m_pDepthErodeSlider->SetValueRelative(0.9f);
    hdr->m_pDepthInvertButton->setChecked(true);
    hdr->m_pDeGhostGroupBox->setChecked(!W()->m_pRAWDevelopmentWindow->GetDeGhostValues().m_bGroup);
    W()->m_pExposureSeriesDock->m_pGroupBox->m_bMapShown = true;
    HDRPresetGroupBox* tile = W()->m_pPresetsDockWidget->GetPresetGroupBox(0);
    tile->SetResetEnabled(true);
    W()->m_pImagePreview->m_pPreviewModeButton->setChecked(!CRuntimeState::instance()->m_bPreviewMode);

    bool bReset = false;
    Quiet([&] { bReset = W()->newProjectFromAction(); });
    ASSERT_TRUE(bReset);
    ASSERT_EQ(W()->m_pExposureSeries, nullptr);

    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 1.8f);
    EXPECT_EQ(hdr->m_pDepthSmoothSlider->GetValue(), hdr->m_pDepthSmoothSlider->GetDefaultValue());
    EXPECT_EQ(hdr->m_pDepthErodeSlider->GetValue(), hdr->m_pDepthErodeSlider->GetDefaultValue());
    EXPECT_FALSE(hdr->m_pDepthInvertButton->isChecked());
    EXPECT_EQ(hdr->m_pDeGhostGroupBox->isChecked(), W()->m_pRAWDevelopmentWindow->GetDeGhostValues().m_bGroup);
    EXPECT_FALSE(W()->m_pExposureSeriesDock->m_pGroupBox->m_bMapShown);
    EXPECT_FALSE(tile->m_pResetButton->isEnabled());
    EXPECT_EQ(W()->m_pImagePreview->m_pPreviewModeButton->isChecked(), CRuntimeState::instance()->m_bPreviewMode.load());
}

TEST_F(WindowHooksTest, ANewPhotoOpensCentredAfterAReset)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        OpenPhoto(2400, 1800);
        HDRImagePreview* preview = W()->m_pImagePreview;
        // Seen after the layouts the opened photo asked for.
        QCoreApplication::sendPostedEvents();
        float x = 0.0f, y = 0.0f;
        preview->GetViewCenterRel(&x, &y);
        EXPECT_NEAR(x, 0.5f, 0.02f);
        EXPECT_NEAR(y, 0.5f, 0.02f);
        testutil::SaveScreen(W(), QStringLiteral("mainwindow-photo-centred-%1").arg(round));
        // The user looks at a corner before the next document comes.
        preview->SetViewCenterRel(0.0f, 0.0f);
        Quiet([&] { ASSERT_TRUE(W()->newProjectFromAction()); });
    }
}

// ---- the enlargement panel -----------------------------------------------------------

TEST_F(WindowHooksTest, ChoosingAnEnlargementGivesTheResultTheSourceResolution)
{
    OpenPhoto(320, 240, 300);
    CExposure* master = W()->m_pExposureSeries->m_pMaster;
    ASSERT_NE(master, nullptr);
    master->EnsureExifLoaded();
    ASSERT_EQ(master->m_iXResolution, 300);
    master->SetOutputDpi(96);
    GUI::CComboBox* presets = W()->m_pPostProcessingDockWidget->m_pSRZoomPresetComboBox;
    ASSERT_GT(presets->count(), 2);
    Quiet([&] { presets->setCurrentIndex(2); });
    EXPECT_EQ(master->GetOutputDpi(), 300);
}

// ---- the shared widgets ----------------------------------------------------------------

TEST_F(WindowHooksTest, PositionPickersFollowTheOpenedPhoto)
{
    HDRPositionPicker picker(HDRPositionPicker::eModePosition, "Position", nullptr);
    picker.UpdateDisplay();
    const QImage plain = picker.m_pPickerLabel->pixmap().toImage();
    ASSERT_FALSE(plain.isNull());

    OpenPhoto(400, 200);
    ASSERT_EQ(W()->m_pExposureSeries->m_iWidth, 400);
    ASSERT_EQ(W()->m_pExposureSeries->m_iHeight, 200);
    picker.UpdateSize();
    picker.UpdateDisplay();
    // The position reaches the photo's edges, the picture takes its landscape
    // shape and shows the photo behind the marker.
    EXPECT_EQ(picker.m_apSpinBoxes[0]->maximum(), 400);
    EXPECT_EQ(picker.m_apSpinBoxes[1]->maximum(), 200);
    EXPECT_LT(picker.m_pPickerLabel->height(), picker.m_pPickerLabel->width());
    const QImage shown = picker.m_pPickerLabel->pixmap().toImage();
    ASSERT_EQ(shown.size(), picker.m_pPickerLabel->size());
    int differing = 0;
    for (int y = 0; y < shown.height(); y += 8)
        for (int x = 0; x < shown.width(); x += 8) differing += shown.pixel(x, y) != plain.pixel(x, y);
    EXPECT_GT(differing, 300);
}

}  // namespace

}  // namespace window_hooks_test
