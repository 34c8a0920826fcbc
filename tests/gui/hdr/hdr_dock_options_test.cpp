// De-ghosting, HDR method and sum options of the HDR operator dock, driven
// by clicks, with the safety question answered through the modal seam.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QMainWindow>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/windowhooks.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "tests/common/mouse_test_util.h"
#include "tests/gui/hdr/hdr_dock_options_test.h"

namespace hdr_dock_options_test {

namespace {

bool g_bSafety = true;
bool Safety() { return g_bSafety; }

struct Options
{
    std::unique_ptr<RecordingWindow> window;
    HDROperatorDockWidget* dock = nullptr;
    GUI::UnansweredHandler m_previousModalMode;
    Options()
    {
        MP_UI_Exit();
        MP_UI_Init("", 2, 1920, 1080);
        window = std::make_unique<RecordingWindow>();
        dock = new HDROperatorDockWidget(QStringLiteral("HDR Algorithmen"), window.get());
        window->addDockWidget(Qt::RightDockWidgetArea, dock);
        dock->setFixedHeight(700);
        dock->m_pDeGhostGroupBox->show();
        for (QWidget* w : dock->m_pDeGhostGroupBox->findChildren<QWidget*>()) w->show();
        dock->m_pFusionSumGroupBox->show();
        window->show();
        GUI::Hooks::SetAutoSafeBoxChecked(&Safety);
        m_previousModalMode =
            GUI::SetModalAnswerMode([](const GUI::SModalRequest&) { ADD_FAILURE() << "unexpected question"; });
    }
    ~Options()
    {
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previousModalMode));
        g_bSafety = true;
        window.reset();
        MP_UI_Exit();
    }
    void ClickGroupCheck() { testutil::ClickAsUser(dock->m_pDeGhostGroupBox); }
};

void Answer(bool bYes)
{
    GUI::PushModalAnswer([bYes](GUI::SModalRequest& req) {
        auto* box = qobject_cast<HDRMessageBox*>(req.m_pDialog);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(bYes ? box->m_pYesButton : box->m_pNoButton, Qt::LeftButton);
    });
}

}  // namespace

TEST(HDROperatorDockOptions, DeGhostSwitchAsksWhenSafetyIsOn)
{
    Options o;
    HDROperatorDockWidget& d = *o.dock;
    // Local method on, then the group off with a "Ja".
    testutil::ClickAsUser(d.m_pDeGhostLocalCheckBox);
    EXPECT_TRUE(d.m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_EQ(o.window->m_iDeGhostRuns, 1);
    Answer(true);
    o.ClickGroupCheck();
    ASSERT_FALSE(d.m_pDeGhostGroupBox->isChecked());
    EXPECT_EQ(o.window->m_iMaskClears, 1);
    EXPECT_FALSE(d.m_pDeGhostLocalComboBox->isEnabled());

    // "Nein" to switching on: unchecked, combo disabled, nothing run.
    Answer(false);
    o.ClickGroupCheck();
    EXPECT_FALSE(d.m_pDeGhostGroupBox->isChecked());
    EXPECT_FALSE(d.m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_EQ(o.window->m_iDeGhostRuns, 1);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);

    // "Ja": on again, de-ghosting runs, the local combo follows its box.
    Answer(true);
    o.ClickGroupCheck();
    EXPECT_TRUE(d.m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(d.m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_EQ(o.window->m_iDeGhostRuns, 2);

    // Safety off: unchecking clears at once, without a question.
    g_bSafety = false;
    o.ClickGroupCheck();
    EXPECT_FALSE(d.m_pDeGhostGroupBox->isChecked());
    EXPECT_EQ(o.window->m_iMaskClears, 2);
}

TEST(HDROperatorDockOptions, BlendSliderForcesARecalculationOnly)
{
    Options o;
    HDROperatorDockWidget& d = *o.dock;
    d.m_pDeGhostBlendSlider->setValue(120);
    emit d.m_pDeGhostBlendSlider->valueUpdated();
    EXPECT_EQ(o.window->m_iForced, 1);
    EXPECT_EQ(o.window->m_iDeGhostRuns, 0);
}

TEST(HDROperatorDockOptions, SumButtonsAreExclusiveAndRazorSharpIsIndependent)
{
    Options o;
    HDROperatorDockWidget& d = *o.dock;
    QSignalSpy forced(&d, &HDROperatorDockWidget::operatorUpdatedForced);
    QPushButton* s1 = d.m_pFusionSum1Button;
    QPushButton* s2 = d.m_pFusionSum2Button;
    QPushButton* s3 = d.m_pFusionSum3Button;
    QPushButton* sharp = d.m_pFusionSharpButton;
    const struct
    {
        QPushButton* click;
        bool e1, e2, e3, eSharp;
    } steps[] = {
        {s1, true, false, false, false},   {sharp, true, false, false, true}, {s2, false, true, false, true},
        {s2, false, false, false, true},   {s3, false, false, true, true},    {sharp, false, false, true, false},
        {s1, true, false, false, false},
    };
    int i = 0;
    for (const auto& st : steps) {
        QTest::mouseClick(st.click, Qt::LeftButton);
        EXPECT_EQ(s1->isChecked(), st.e1) << i;
        EXPECT_EQ(s2->isChecked(), st.e2) << i;
        EXPECT_EQ(s3->isChecked(), st.e3) << i;
        EXPECT_EQ(sharp->isChecked(), st.eSharp) << i;
        ++i;
    }
    EXPECT_EQ(forced.count(), i);
}

TEST(HDROperatorDockOptions, MethodButtonsFollowTheFusionEntry)
{
    Options o;
    HDROperatorDockWidget& d = *o.dock;
    d.m_pHDRMethodGroupBox->show();
    EXPECT_TRUE(d.m_pHDRMode2Button->isChecked());
    QSignalSpy forced(&d, &HDROperatorDockWidget::operatorUpdatedForced);
    QTest::mouseClick(d.m_pHDRMode2Button, Qt::LeftButton);
    EXPECT_EQ(d.m_pFusionComboBox->currentIndex(), 1);
    EXPECT_EQ(forced.count(), 1);
    EXPECT_TRUE(d.m_pHDRMode2Button->isChecked());
    EXPECT_FALSE(d.m_pHDRMode1Button->isChecked());
    EXPECT_TRUE(d.m_pFusionMetricComboBox->isVisible());
    // Entry 1 already: no combo change, states re-applied.
    QTest::mouseClick(d.m_pHDRMode2Button, Qt::LeftButton);
    EXPECT_EQ(forced.count(), 1);
    EXPECT_TRUE(d.m_pHDRMode2Button->isChecked());
    QTest::mouseClick(d.m_pHDRMode1Button, Qt::LeftButton);
    EXPECT_EQ(d.m_pFusionComboBox->currentIndex(), 0);
    EXPECT_EQ(forced.count(), 2);
    EXPECT_TRUE(d.m_pHDRMode1Button->isChecked());
    EXPECT_FALSE(d.m_pHDRMode2Button->isChecked());
    EXPECT_FALSE(d.m_pFusionMetricComboBox->isVisible());
}


TEST(HDROperatorDockOptions, CompressionSliderRedrawsItsCurveAndForcesARecalculation)
{
    Options o;
    HDROperatorDockWidget& d = *o.dock;
    const QImage before = d.m_pSigmoidCurveLabel->pixmap().toImage();
    ASSERT_EQ(before.size(), QSize(286, 187));
    QSignalSpy forced(&d, &HDROperatorDockWidget::operatorUpdatedForced);
    d.m_pSigmoidSlider->setValue(90);
    emit d.m_pSigmoidSlider->valueUpdated();
    EXPECT_EQ(forced.count(), 1);
    EXPECT_NE(d.m_pSigmoidCurveLabel->pixmap().toImage(), before);
}

TEST(HDROperatorDockOptions, PluginHostShowsItsExportButtons)
{
    Options o;
    HDROperatorDockWidget& d = *o.dock;
    const struct
    {
        const char *host, *mode;
        bool lr, ps, pse, cancel;
    } cases[] = {
        {"Photoshop", "FILTER", false, true, false, true},
        {"Lightroom", "", true, false, false, false},
        {"Photoshop Elements", "FILTER", false, false, true, true},
        {"none", "", false, false, false, false},
    };
    for (const auto& c : cases) {
        d.SetPluginHostApplication(QString::fromLatin1(c.host), QString::fromLatin1(c.mode));
        EXPECT_EQ(d.m_pExportLRButton->isVisible(), c.lr) << c.host;
        EXPECT_EQ(d.m_pExportPSButton->isVisible(), c.ps) << c.host;
        EXPECT_EQ(d.m_pExportPSEButton->isVisible(), c.pse) << c.host;
        EXPECT_EQ(d.m_pExportCancelButton->isVisible(), c.cancel) << c.host;
    }
    // Export hands the result to the host; cancel leaves without the discard question.
    d.SetPluginHostApplication(QStringLiteral("Photoshop"), QStringLiteral("FILTER"));
    MP_UI_SetAskDiscardWork(1);
    QTest::mouseClick(d.m_pExportPSButton, Qt::LeftButton);
    EXPECT_EQ(o.window->m_iExports, 1);
    EXPECT_EQ(o.window->m_iExits, 0);
    QTest::mouseClick(d.m_pExportCancelButton, Qt::LeftButton);
    EXPECT_EQ(o.window->m_iExits, 1);
    EXPECT_EQ(MP_UI_GetAskDiscardWork(), 0);
}

TEST(HDROperatorDockOptions, ProjectKeysRoundTripExactly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    {
        Options o;
        HDROperatorDockWidget& d = *o.dock;
        d.m_ppOperatorSliders[0][2]->SetValueSilent(37);
        d.m_pSigmoidSlider->SetValueSilent(-33);
        d.m_pDepthSmoothSlider->SetValueSilent(71);
        d.m_pDepthErodeSlider->SetValueSilent(13);
        d.m_pDepthInvertButton->setChecked(true);
        d.m_pDeGhostLocalCheckBox->setChecked(true);
        d.m_pDeGhostLocalComboBox->setCurrentIndex(3);
        d.m_pDeGhostBlendSlider->SetValueSilent(150);
        d.m_pDeGhostSlider->SetValueSilent(80);
        d.m_pDeGhostPanoramaCheckBox->setChecked(true);
        QSettings s(path, QSettings::IniFormat);
        ASSERT_TRUE(d.SaveProject(s, dir.path()));
        s.sync();
        QStringList keys = s.allKeys();
        keys.sort();
        QStringList expected = {
            "OperatorDock/Preset", "OperatorDock/Operator", "OperatorDock/Operator0000/Parameter0002",
            "OperatorDock/Sigmoid", "OperatorDock/DepthSmooth", "OperatorDock/DepthErode",
            "OperatorDock/DepthInverted", "OperatorDock/m_pDeGhostGroupBox", "OperatorDock/m_pDeGhostLocalCheckBox",
            "OperatorDock/m_pDeGhostLocalComboBox", "OperatorDock/m_pDeGhostBlendSlider",
            "OperatorDock/m_pDeGhostSlider", "OperatorDock/m_pDeGhostPanoramaCheckBox"};
        expected.sort();
        EXPECT_EQ(keys, expected);
        // Floats read back bit-exactly from the file.
        QSettings reread(path, QSettings::IniFormat);
        EXPECT_EQ(reread.value("OperatorDock/Sigmoid").toFloat(), d.m_pSigmoidSlider->GetValueRelative());
        EXPECT_EQ(reread.value("OperatorDock/Operator0000/Parameter0002").toFloat(),
                  d.m_ppOperatorSliders[0][2]->GetValueRelative());
    }
    Options o;
    HDROperatorDockWidget& d = *o.dock;
    QSignalSpy upd(&d, &HDROperatorDockWidget::operatorUpdated);
    QSignalSpy forced(&d, &HDROperatorDockWidget::operatorUpdatedForced);
    QSettings s(path, QSettings::IniFormat);
    ASSERT_TRUE(d.LoadProject(s, dir.path()));
    EXPECT_EQ(d.m_ppOperatorSliders[0][2]->GetValue(), 37);
    EXPECT_EQ(d.m_pSigmoidSlider->GetValue(), -33);
    EXPECT_EQ(d.m_pDepthSmoothSlider->GetValue(), 71);
    EXPECT_EQ(d.m_pDepthErodeSlider->GetValue(), 13);
    EXPECT_TRUE(d.m_pDepthInvertButton->isChecked());
    EXPECT_TRUE(d.m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(d.m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_EQ(d.m_pDeGhostLocalComboBox->currentIndex(), 3);
    EXPECT_TRUE(d.m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_EQ(d.m_pDeGhostBlendSlider->GetValue(), 150);
    EXPECT_EQ(d.m_pDeGhostSlider->GetValue(), 80);
    EXPECT_TRUE(d.m_pDeGhostPanoramaCheckBox->isChecked());
    EXPECT_EQ(upd.count(), 0);
    EXPECT_EQ(forced.count(), 0);
}

TEST(HDROperatorDockOptions, MissingAndHostileProjectValues)
{
    QTemporaryDir dir;
    const struct
    {
        const char* name;
        const char* body;
    } files[] = {
        {"empty", ""},
        {"hostile",
         "[OperatorDock]\nPreset=99\nOperator=-3\nOperator0000\\Parameter0002=nan\nSigmoid=5\nDepthSmooth=-3\n"
         "DepthErode=text\nDepthInverted=text\nm_pDeGhostLocalComboBox=99\nm_pDeGhostBlendSlider=inf\n"
         "m_pDeGhostSlider=NaN\n"},
    };
    for (const auto& f : files) {
        const QString path = dir.filePath(QString::fromLatin1(f.name) + ".ini");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.body);
        file.close();
        Options o;
        HDROperatorDockWidget& d = *o.dock;
        d.m_pDeGhostPanoramaCheckBox->setChecked(true);
        d.m_pDepthInvertButton->setChecked(true);
        d.m_pDepthSmoothSlider->SetValueSilent(90);
        QSignalSpy upd(&d, &HDROperatorDockWidget::operatorUpdated);
        QSettings s(path, QSettings::IniFormat);
        ASSERT_TRUE(d.LoadProject(s, dir.path()));
        const bool bHostile = QString::fromLatin1(f.name) == QLatin1String("hostile");
        EXPECT_EQ(d.m_pOperatorListWidget->currentRow(), 0) << f.name;
        EXPECT_EQ(d.GetCurrentKernel(), QStringLiteral("MP_calcPixelHDRaverage")) << f.name;
        // Empty: entry 0 is chosen and applied; index 99 selects none.
        EXPECT_EQ(d.m_pPresetComboBox->currentIndex(), bHostile ? -1 : 0) << f.name;
        EXPECT_FLOAT_EQ(d.m_ppOperatorSliders[0][2]->GetValueRelative(), bHostile ? 0.0f : 0.2f) << f.name;
        EXPECT_EQ(d.m_pSigmoidSlider->GetValue(), bHostile ? 100 : 0) << f.name;
        EXPECT_EQ(d.m_pDepthSmoothSlider->GetValue(), bHostile ? 0 : 50) << f.name;
        EXPECT_EQ(d.m_pDepthErodeSlider->GetValue(), 0) << f.name;
        EXPECT_FALSE(d.m_pDeGhostGroupBox->isChecked()) << f.name;
        EXPECT_EQ(d.m_pDeGhostLocalComboBox->currentIndex(), 2) << f.name;
        EXPECT_EQ(d.m_pDeGhostBlendSlider->GetValue(), d.m_pDeGhostBlendSlider->GetDefaultValue()) << f.name;
        EXPECT_EQ(d.m_pDeGhostSlider->GetValue(), d.m_pDeGhostSlider->GetDefaultValue()) << f.name;
        EXPECT_TRUE(d.m_pDeGhostPanoramaCheckBox->isChecked()) << f.name;
        EXPECT_EQ(upd.count(), 0) << f.name;
        if (!bHostile) {
            EXPECT_FALSE(d.m_pDepthInvertButton->isChecked());
        }
    }
}

}  // namespace hdr_dock_options_test
