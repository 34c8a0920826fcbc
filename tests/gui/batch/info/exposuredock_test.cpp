// The exposure dock on a series of real photos: title, the group box's switch,
// tiles and delete refusal driven by real input, and the preset project key.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/widgets/exposurelabel.h"
#include "gui/batch/info/infodocks.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/modalseam.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/batch/info/photo_util.h"

namespace exposuredock_test {

namespace {

using infotest::CutPhoto;
using infotest::OpenSeries;

class ExposureDockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        qRegisterMetaType<CExposure*>("CExposure*");
        m_files = {CutPhoto(m_dir.path(), "/usr/share/backgrounds/mate/nature/Aqua.jpg", "aqua.jpg"),
                   CutPhoto(m_dir.path(), "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg",
                            "hopper.jpg")};
        m_pSeries = OpenSeries(m_files);
        ASSERT_NE(m_pSeries, nullptr);
        ASSERT_EQ(m_pSeries->m_vecExposures.size(), 2);
        g_pCurrentExposureSeries = m_pSeries;
        m_oldMode = GUI::SetModalAnswerMode([this](const GUI::SModalRequest&) { ++m_iUnanswered; });

        m_pMain = std::make_unique<QMainWindow>();
        m_pMain->setCentralWidget(new QWidget);
        m_pDock = new HDRExposureDockWidget(QStringLiteral("Belichtungsreihe"), m_pMain.get());
        m_pMain->addDockWidget(Qt::LeftDockWidgetArea, m_pDock);
        m_pMain->resize(1000, 800);
        m_pMain->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pMain.get(), testutil::kPatienceMs));
        m_pBox = m_pDock->m_pGroupBox;
    }
    void TearDown() override
    {
        m_pMain.reset();
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(m_oldMode);
        g_pCurrentExposureSeries = nullptr;
        delete m_pSeries;
        MP_UI_Exit();
    }
    CExposure* E(int i) { return m_pSeries->m_vecExposures[i]; }
    // The box's own check box, switched with the keyboard as a user would.
    void ToggleBox()
    {
        m_pBox->setFocus();
        QTest::keyClick(m_pBox, Qt::Key_Space);
    }

    QTemporaryDir m_dir;
    QStringList m_files;
    CExposureSeries* m_pSeries = nullptr;
    GUI::UnansweredHandler m_oldMode;
    int m_iUnanswered = 0;
    std::unique_ptr<QMainWindow> m_pMain;
    HDRExposureDockWidget* m_pDock = nullptr;
    HDRExposureGroupBox* m_pBox = nullptr;
};

TEST_F(ExposureDockTest, ShowsTheFirstImageOfTheSeries)
{
    m_pDock->UpdateFromSeries(m_pSeries, false);
    QApplication::processEvents();
    EXPECT_EQ(m_pDock->windowTitle(), QStringLiteral("Belichtungsreihe mit 2 Bild(ern)"));
    EXPECT_EQ(m_pBox->m_pExposure, E(0));
    EXPECT_TRUE(m_pBox->isVisible());
    EXPECT_TRUE(m_pBox->isCheckable());
    EXPECT_TRUE(m_pBox->isChecked());
    EXPECT_EQ(m_pBox->title(), E(0)->GetFileName());
    EXPECT_FALSE(m_pBox->m_pColourLabel->pixmap().isNull());
    EXPECT_FALSE(m_pBox->m_pWeightLabel->pixmap().isNull());
    // The rows stand one below the other, none squeezed over another.
    EXPECT_GE(m_pBox->m_pWeightSlider->geometry().top(), m_pBox->m_pColourLabel->geometry().bottom());
    EXPECT_GE(m_pBox->m_pEVSlider->geometry().top(), m_pBox->m_pWeightSlider->geometry().bottom());
    EXPECT_LE(m_pBox->m_pEVSlider->geometry().bottom(), m_pBox->height());

    // The master cannot be deleted; another first image can.
    struct Case
    {
        bool master;
        bool deleteVisible;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.master);
        E(0)->m_bMaster = c.master;
        m_pDock->UpdateFromSeries(m_pSeries, false);
        QApplication::processEvents();
        EXPECT_EQ(m_pBox->m_pDeleteButton->isVisible(), c.deleteVisible);
        EXPECT_EQ(m_pBox->m_pMasterLabel->isVisible(), c.master);
    }
    // The sliders carry the image's weight and exposure value.
    E(0)->m_fGlobalWeight = 0.8f;
    E(0)->m_fExposureValue = 0.25f;
    m_pDock->UpdateFromSeries(m_pSeries, false);
    EXPECT_NEAR(m_pBox->m_pWeightSlider->GetValueRelative(), 0.8f, 0.011f);
    EXPECT_NEAR(m_pBox->m_pEVSlider->GetValueRelative(), 0.25f, 0.011f);
    testutil::SaveScreen(m_pDock, QStringLiteral("exposure_dock"));

    // Without images the box goes away.
    for (CExposureSeries* p : {static_cast<CExposureSeries*>(nullptr), new CExposureSeries()}) {
        m_pDock->UpdateFromSeries(p, false);
        EXPECT_FALSE(m_pBox->isVisible());
        EXPECT_EQ(m_pBox->m_pExposure, nullptr);
        EXPECT_EQ(m_pDock->windowTitle(), QStringLiteral("Belichtungsreihe"));
        delete p;
    }
}

TEST_F(ExposureDockTest, TheLastActiveImageCannotBeSwitchedOff)
{
    m_pDock->UpdateFromSeries(m_pSeries, false);
    QSignalSpy activate(m_pBox, &HDRExposureGroupBox::activateExposure);

    // Two active images: switching off is passed on once.
    ToggleBox();
    ASSERT_EQ(activate.count(), 1);
    EXPECT_EQ(activate[0][0].value<CExposure*>(), E(0));
    EXPECT_FALSE(activate[0][1].toBool());
    EXPECT_FALSE(m_pBox->isChecked());
    EXPECT_FALSE(m_pBox->m_pDeleteButton->isEnabled());

    // The only active image snaps back without a signal.
    E(1)->m_bActive = false;
    m_pDock->UpdateFromSeries(m_pSeries, false);
    ASSERT_TRUE(m_pBox->isChecked());
    activate.clear();
    ToggleBox();
    EXPECT_TRUE(m_pBox->isChecked());
    EXPECT_EQ(activate.count(), 0);
}

TEST_F(ExposureDockTest, PictureTilePressesSwitchTheMapDisplay)
{
    m_pDock->UpdateFromSeries(m_pSeries, false);
    QSignalSpy colour(m_pBox, &HDRExposureGroupBox::displayExposureColour);
    QSignalSpy weight(m_pBox, &HDRExposureGroupBox::displayExposureWeightmap);
    m_pBox->SetLabelHighlights(false, true);
    ASSERT_TRUE(m_pBox->m_pWeightLabel->m_bHighlighted);

    QTest::mouseClick(m_pBox->m_pColourLabel, Qt::LeftButton);
    EXPECT_EQ(colour.count(), 1);
    EXPECT_EQ(weight.count(), 0);
    EXPECT_TRUE(m_pBox->m_pColourLabel->m_bHighlighted);
    EXPECT_FALSE(m_pBox->m_pWeightLabel->m_bHighlighted);
    EXPECT_TRUE(m_pBox->m_bMapShown);

    QTest::mouseClick(m_pBox->m_pColourLabel, Qt::LeftButton);
    EXPECT_EQ(colour.count(), 2);
    EXPECT_FALSE(m_pBox->m_pColourLabel->m_bHighlighted);
    EXPECT_FALSE(m_pBox->m_pWeightLabel->m_bHighlighted);
    EXPECT_FALSE(m_pBox->m_bMapShown);

    QTest::mouseClick(m_pBox->m_pWeightLabel, Qt::LeftButton);
    EXPECT_EQ(weight.count(), 1);
    EXPECT_TRUE(m_pBox->m_pWeightLabel->m_bHighlighted);
    EXPECT_TRUE(m_pBox->m_bMapShown);
    m_pDock->ResetExposureDisplay(m_pSeries);
    EXPECT_FALSE(m_pBox->m_bMapShown);
}

TEST_F(ExposureDockTest, DeletingTheOnlyActiveImageIsRefused)
{
    E(0)->m_bMaster = false;
    m_pDock->UpdateFromSeries(m_pSeries, false);
    QSignalSpy deleted(m_pBox, &HDRExposureGroupBox::deleteExposure);

    // Two active images: the delete is passed on, no box.
    QTest::mouseClick(m_pBox->m_pDeleteButton, Qt::LeftButton);
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted[0][0].value<CExposure*>(), E(0));

    E(1)->m_bActive = false;
    QString title, text;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        ASSERT_EQ(r.m_eKind, GUI::SModalRequest::eDIALOG);
        auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        EXPECT_EQ(box->buttons().size(), 1);
        box->done(0);
    });
    QTest::mouseClick(m_pBox->m_pDeleteButton, Qt::LeftButton);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_EQ(title, QStringLiteral("Löschen nicht möglich"));
    EXPECT_TRUE(text.contains(QStringLiteral("einzig aktive Bild")));
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_EQ(m_iUnanswered, 0);
}

TEST_F(ExposureDockTest, SlidersReportRelativeValuesOfTheShownImage)
{
    m_pDock->UpdateFromSeries(m_pSeries, false);
    QSignalSpy weight(m_pBox, &HDRExposureGroupBox::globalWeightChanged);
    QSignalSpy ev(m_pBox, &HDRExposureGroupBox::synExposureValueChanged);
    m_pBox->m_pWeightSlider->SetValueRelative(0.3f);
    emit m_pBox->m_pWeightSlider->valueUpdated();
    ASSERT_EQ(weight.count(), 1);
    EXPECT_EQ(weight[0][0].value<CExposure*>(), E(0));
    EXPECT_NEAR(weight[0][1].toFloat(), 0.3f, 0.011f);
    m_pBox->m_pEVSlider->SetValueRelative(0.75f);
    emit m_pBox->m_pEVSlider->valueUpdated();
    ASSERT_EQ(ev.count(), 1);
    EXPECT_NEAR(ev[0][1].toFloat(), 0.75f, 0.011f);
}

TEST_F(ExposureDockTest, PresetKeyIsReadSafely)
{
    const QString ini = m_dir.path() + "/project.ini";
    const float w0 = E(0)->m_fGlobalWeight, w1 = E(1)->m_fGlobalWeight;
    {
        QSettings s(ini, QSettings::IniFormat);
        m_pDock->ResetPresetToIndex(3);
        ASSERT_TRUE(m_pDock->SaveProject(s, m_dir.path()));
    }
    m_pDock->ResetPresetToIndex(1);
    {
        QSettings s(ini, QSettings::IniFormat);
        EXPECT_EQ(s.value("ExposureDock/Preset").toInt(), 3);
        ASSERT_TRUE(m_pDock->LoadProject(s, m_dir.path()));
        EXPECT_EQ(m_pDock->PresetIndex(), 3);
    }
    struct Case
    {
        const char* value;  // null: key missing
        int index;
    };
    const Case cases[] = {{nullptr, 0}, {"9", 0}, {"-1", 0}, {"5", 0}, {"zwei", 0}, {"4", 4}, {"0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "missing");
        QFile::remove(ini);
        QSettings s(ini, QSettings::IniFormat);
        if (c.value) s.setValue("ExposureDock/Preset", QString::fromLatin1(c.value));
        m_pDock->ResetPresetToIndex(2);
        EXPECT_TRUE(m_pDock->LoadProject(s, m_dir.path()));
        EXPECT_EQ(m_pDock->PresetIndex(), c.index);
    }
    // Loading never recomputes the weights.
    EXPECT_EQ(E(0)->m_fGlobalWeight, w0);
    EXPECT_EQ(E(1)->m_fGlobalWeight, w1);
}

TEST_F(ExposureDockTest, AnalysisThresholdsSkipNullPointers)
{
    float a = -1, b = -1, c = -1;
    m_pDock->GetAnalyseExposureValues(nullptr, &b, nullptr);
    EXPECT_FLOAT_EQ(b, 0.02f);
    m_pDock->GetAnalyseExposureValues(&a, nullptr, &c);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(c, 0.9f);
}

TEST_F(ExposureDockTest, ChoosingAPresetHandsTheNewWeightToTheWindow)
{
    m_pDock->UpdateFromSeries(m_pSeries, false);
    QSignalSpy weight(m_pBox, &HDRExposureGroupBox::globalWeightChanged);
    m_pDock->m_pPresetComboBox->setCurrentIndex(1);
    m_pDock->m_pPresetComboBox->setCurrentIndex(2);
    ASSERT_EQ(weight.count(), 1);
    EXPECT_EQ(weight[0][0].value<CExposure*>(), E(0));
    EXPECT_GE(weight[0][1].toFloat(), 0.0f);
    EXPECT_LE(weight[0][1].toFloat(), 1.0f);
    // Marked for the window's slot to take the slider's value.
    EXPECT_EQ(E(0)->m_fGlobalWeight, -1.0f);
}

}  // namespace

}  // namespace exposuredock_test
