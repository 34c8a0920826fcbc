// The RAW import options window: defaults, quality buttons, and the answers
// it registers for the document model and the foundation.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include "document/docservices.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/windowhooks.h"
#include "gui/raw/hdrrawdevelopmentwindow.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"

namespace rawdevelopmentwindow_test {

namespace {

TEST(RawDevelopmentWindow, DefaultsReachTheDocumentModel)
{
    HDRRAWDevelopmentWindow w(nullptr);
    EXPECT_EQ(g_RAWDevelopmentWindow, &w);
    const SRawImportOptions o = Doc::RawImportOptions();
    const SRawImportOptions defaults;
    EXPECT_EQ(o.m_bColorspaceGroup, false);
    EXPECT_EQ(o.m_iColorspaceIndex, 1);
    EXPECT_EQ(o.m_bRAWjpgprvlum, true);
    EXPECT_FLOAT_EQ(o.m_fWhiteBalance, -1.0f);
    EXPECT_EQ(o.m_iDenoiseQuality, 1);
    EXPECT_FLOAT_EQ(o.m_fDenoiseRelative, defaults.m_fDenoiseRelative);
    EXPECT_EQ(w.m_pDenoiseSlider->GetValue(), 25);
    EXPECT_EQ(w.m_pAlignmentSearchRadiusSlider->GetValue(), 50);
    EXPECT_EQ(w.m_pDeGhostBlendSlider->GetValue(), 100);
    EXPECT_EQ(w.m_pDeGhostSlider->GetValue(), 50);
    EXPECT_EQ(o.m_dScalePercent, 100.0);
    EXPECT_EQ(o.m_iScaleFilter, 4);
    EXPECT_EQ(w.m_pAlignmentReduceArtifactsComboBox->currentIndex(), 1);
    EXPECT_EQ(w.m_pColorspaceComboBox->count(), 16);
    EXPECT_TRUE(Doc::CameraPreviewLuminance());
    EXPECT_FALSE(GUI::Hooks::AutoRotateChecked());
    EXPECT_EQ(w.GetAlignmentQuality(), 1);
}

TEST(RawDevelopmentWindow, QualityButtonsAreExclusive)
{
    HDRRAWDevelopmentWindow w(nullptr);
    w.show();
    // Buttons of an unchecked group are disabled, as for a user.
    w.m_pDenoiseGroupBox->show();
    w.m_pAlignmentGroupBox->show();
    QTest::mouseClick(w.m_pDenoiseQualityButton3, Qt::LeftButton);
    EXPECT_EQ(w.GetDenoiseQuality(), 1);
    w.m_pDenoiseGroupBox->setChecked(true);
    w.m_pAlignmentGroupBox->setChecked(true);
    QTest::mouseClick(w.m_pDenoiseQualityButton3, Qt::LeftButton);
    EXPECT_EQ(w.GetDenoiseQuality(), 2);
    EXPECT_FALSE(w.m_pDenoiseQualityButton2->isChecked());
    QTest::mouseClick(w.m_pDenoiseQualityButton1, Qt::LeftButton);
    EXPECT_EQ(w.GetDenoiseQuality(), 0);
    QTest::mouseClick(w.m_pAlignmentQualityButton4, Qt::LeftButton);
    EXPECT_EQ(w.GetAlignmentQuality(), 3);
    QTest::mouseClick(w.m_pAlignmentQualityButton4, Qt::LeftButton);  // stays the one checked
    EXPECT_EQ(w.GetAlignmentQuality(), 3);
    // The series' alignment and de-ghosting read these through the options record.
    EXPECT_EQ(Doc::RawImportOptions().m_iAlignmentQuality, 3);
    const bool local = w.m_pDeGhostLocalCheckBox->isChecked();
    w.m_pDeGhostLocalCheckBox->setChecked(!local);
    EXPECT_EQ(Doc::RawImportOptions().m_bDeGhostLocal, !local);

    // Priority when several are checked (a settings file can do that), and none.
    w.m_pAlignmentQualityButton1->setChecked(true);
    EXPECT_EQ(w.GetAlignmentQuality(), 3);
    for (QPushButton* b : {w.m_pAlignmentQualityButton1, w.m_pAlignmentQualityButton4}) b->setChecked(false);
    EXPECT_EQ(w.GetAlignmentQuality(), 1);
    for (QPushButton* b : {w.m_pDenoiseQualityButton1, w.m_pDenoiseQualityButton2, w.m_pDenoiseQualityButton3})
        b->setChecked(true);
    EXPECT_EQ(w.GetDenoiseQuality(), 2);
    for (QPushButton* b : {w.m_pDenoiseQualityButton1, w.m_pDenoiseQualityButton2, w.m_pDenoiseQualityButton3})
        b->setChecked(false);
    EXPECT_EQ(w.GetDenoiseQuality(), 1);

    w.defaultClicked();
    EXPECT_EQ(w.GetDenoiseQuality(), 1);
    EXPECT_EQ(w.GetAlignmentQuality(), 1);
}

// The series preparation reads alignment, optimisation and de-ghosting from
// the window through the options record.
TEST(RawDevelopmentWindow, PreparationControlsReachTheDocumentModel)
{
    HDRRAWDevelopmentWindow w(nullptr);
    w.show();
    const SRawImportOptions defaults;
    SRawImportOptions o = Doc::RawImportOptions();
    EXPECT_FLOAT_EQ(o.m_fAlignmentSearchRadius, w.m_pAlignmentSearchRadiusSlider->GetValueRelative());
    EXPECT_FLOAT_EQ(o.m_fAlignmentSearchRadius, defaults.m_fAlignmentSearchRadius);
    EXPECT_FLOAT_EQ(o.m_fDeGhostStrength, w.m_pDeGhostSlider->GetValueRelative());  // 50 on 1..100
    EXPECT_NEAR(o.m_fDeGhostStrength, defaults.m_fDeGhostStrength, 0.01f);
    EXPECT_FLOAT_EQ(o.m_fDeGhostBlend, defaults.m_fDeGhostBlend);
    EXPECT_EQ(o.m_iAlignmentInterpolation, defaults.m_iAlignmentInterpolation);
    EXPECT_EQ(o.m_bOptimizeExposure, defaults.m_bOptimizeExposure);
    EXPECT_EQ(o.m_bDeGhostGroup, defaults.m_bDeGhostGroup);

    w.m_pAlignmentGroupBox->show();
    w.m_pAlignmentGroupBox->setChecked(true);
    w.m_pOptimizeGroupBox->show();
    w.m_pOptimizeGroupBox->setChecked(true);
    for (QCheckBox* c : {w.m_pAlignmentAutoCropCheckBox, w.m_pAlignmentAlignGeneticCheckBox, w.m_pOptimizeExposureCheckBox})
        testutil::ClickAsUser(c);
    w.m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(5);
    w.m_pDeGhostGroupBox->setChecked(true);
    w.m_pDeGhostSlider->SetValueRelative(0.25f);
    w.m_pDeGhostBlendSlider->SetValueRelative(1.0f);
    w.m_pAlignmentAccuracySlider->SetValueRelative(1.0f);
    o = Doc::RawImportOptions();
    EXPECT_TRUE(o.m_bAlignmentAutoCrop);
    EXPECT_TRUE(o.m_bAlignmentGenetic);
    EXPECT_EQ(o.m_bOptimizeExposure, !defaults.m_bOptimizeExposure);
    EXPECT_EQ(o.m_iAlignmentInterpolation, 5);
    EXPECT_TRUE(o.m_bDeGhostGroup);
    EXPECT_NEAR(o.m_fDeGhostStrength, 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(o.m_fDeGhostBlend, 1.0f);
    EXPECT_FLOAT_EQ(o.m_fAlignmentAccuracy, 1.0f);
}

TEST(RawDevelopmentWindow, CheckBoxesReachWorkerThreadsThroughTheirMirrors)
{
    HDRRAWDevelopmentWindow w(nullptr);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, testutil::kPatienceMs));
    testutil::ClickAsUser(w.m_pRAWjpgprvlumCheckBox);
    testutil::ClickAsUser(w.m_pOrientationCheckBox);
    ASSERT_FALSE(w.m_pRAWjpgprvlumCheckBox->isChecked());
    ASSERT_TRUE(w.m_pOrientationCheckBox->isChecked());
    bool preview = true, rotate = false;
    QThread* worker = QThread::create([&] {
        preview = Doc::CameraPreviewLuminance();
        rotate = GUI::Hooks::AutoRotateChecked();
    });
    worker->start();
    worker->wait();
    delete worker;
    EXPECT_FALSE(preview);
    EXPECT_TRUE(rotate);
    testutil::SaveScreen(&w, "raw_development_window");
}

TEST(RawDevelopmentWindow, LocalDeGhostMethodNeedsGroupAndBox)
{
    HDRRAWDevelopmentWindow w(nullptr);
    w.m_pDeGhostGroupBox->show();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, testutil::kPatienceMs));
    GUI::CComboBox* combo = w.m_pDeGhostLocalComboBox;
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_FALSE(combo->isEnabled());  // group unchecked, box checked

    w.m_pDeGhostGroupBox->setChecked(true);
    emit w.m_pDeGhostGroupBox->clicked(true);
    EXPECT_TRUE(combo->isEnabled());
    testutil::ClickAsUser(w.m_pDeGhostLocalCheckBox);
    ASSERT_FALSE(w.m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_FALSE(combo->isEnabled());

    // Defaults bring the method back but keep the panorama choice.
    combo->setCurrentIndex(0);
    w.m_pDeGhostPanoramaCheckBox->setChecked(true);
    w.defaultClicked();
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_TRUE(w.m_pDeGhostPanoramaCheckBox->isChecked());
    EXPECT_FALSE(combo->isEnabled());

    // Without an operator dock there is nothing to copy from.
    w.SetDeGhostValuesFromOperatorDock();
    EXPECT_TRUE(w.m_pDeGhostPanoramaCheckBox->isChecked());
    EXPECT_FALSE(w.m_pDeGhostGroupBox->isChecked());
}

TEST(RawDevelopmentWindow, AnswersReturnToNeutralWhenTheWindowGoes)
{
    {
        HDRRAWDevelopmentWindow w(nullptr);
        w.m_pColorspaceGroupBox->setChecked(true);
        w.m_pOrientationCheckBox->setChecked(true);
        w.m_pRAWjpgprvlumCheckBox->setChecked(false);
        EXPECT_TRUE(Doc::RawImportOptions().m_bColorspaceGroup);
    }
    EXPECT_EQ(g_RAWDevelopmentWindow, nullptr);
    EXPECT_FALSE(Doc::RawImportOptions().m_bColorspaceGroup);
    EXPECT_FALSE(GUI::Hooks::AutoRotateChecked());
    EXPECT_TRUE(Doc::CameraPreviewLuminance());
}

}  // namespace

}  // namespace rawdevelopmentwindow_test
