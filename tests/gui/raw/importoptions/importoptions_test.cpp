// The RAW import options dialog as a user and "rawdev.ini" see it: defaults,
// the stored keys and their reading, the white-balance controls, the button
// rules, and showing, confirming and closing beside the info and operator docks.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

#include "engine/imaging/mp_colorwheel.h"
#include "engine/imaging/mp_whitevalue.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/batch/info/infodocks.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/windowhooks.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/raw/importoptions/import_options_util.h"

namespace importoptions_test {

namespace {

using importtest::CaptureEngineLog;
using importtest::ImportOptions;

QList<QGroupBox*> HiddenGroups(const HDRRAWDevelopmentWindow& w)
{
    return {w.m_pImageTypeGroupBox, w.m_pScaleGroupBox,     w.m_pDenoiseGroupBox,
            w.m_pOptimizeGroupBox,  w.m_pAlignmentGroupBox, w.m_pDeGhostGroupBox};
}

void ShowAllGroups(HDRRAWDevelopmentWindow& w)
{
    for (QGroupBox* g : HiddenGroups(w)) g->show();
}

// Every stored control, by its key, as a comparable text.
QMap<QString, QString> StoredState(const HDRRAWDevelopmentWindow& w)
{
    QMap<QString, QString> s;
    const auto b = [](bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); };
    const QPushButton* types[] = {w.Typ1Button, w.Typ2Button, w.Typ3Button, w.Typ4Button, w.Typ5Button,
                                  w.Typ6Button, w.Typ7Button, w.Typ8Button, w.Typ9Button};
    for (int i = 0; i < 9; ++i) s[QStringLiteral("Typ%1Button").arg(i + 1)] = b(types[i]->isChecked());
    const std::pair<const char*, const QGroupBox*> groups[] = {
        {"m_pColorspaceGroupBox", w.m_pColorspaceGroupBox}, {"m_pWhiteBalanceGroupBox", w.m_pWhiteBalanceGroupBox},
        {"m_pDenoiseGroupBox", w.m_pDenoiseGroupBox},       {"m_pOptimizeGroupBox", w.m_pOptimizeGroupBox},
        {"m_pAlignmentGroupBox", w.m_pAlignmentGroupBox},   {"m_pDeGhostGroupBox", w.m_pDeGhostGroupBox}};
    for (const auto& [key, g] : groups) s[key] = b(g->isChecked());
    const std::pair<const char*, const QAbstractButton*> buttons[] = {
        {"m_pOrientationCheckBox", w.m_pOrientationCheckBox},
        {"m_pRAWjpgprvlumCheckBox", w.m_pRAWjpgprvlumCheckBox},
        {"m_pRAWOptimizeCheckBox", w.m_pRAWOptimizeCheckBox},
        {"m_pRAWNormalizeCheckBox", w.m_pRAWNormalizeCheckBox},
        {"m_pDenoiseQualityButton1", w.m_pDenoiseQualityButton1},
        {"m_pDenoiseQualityButton2", w.m_pDenoiseQualityButton2},
        {"m_pDenoiseQualityButton3", w.m_pDenoiseQualityButton3},
        {"m_pDenoiseDarkCheckBox", w.m_pDenoiseDarkCheckBox},
        {"m_pDenoiseHotPixelCheckBox", w.m_pDenoiseHotPixelCheckBox},
        {"m_pOptimizeExposureCheckBox", w.m_pOptimizeExposureCheckBox},
        {"m_pOptimizeDarkGreyCheckBox", w.m_pOptimizeDarkGreyCheckBox},
        {"m_pOptimizeLightsCheckBox", w.m_pOptimizeLightsCheckBox},
        {"m_pOptimizeUseSensorDataCheckBox", w.m_pOptimizeUseSensorDataCheckBox},
        {"m_pAlignmentQualityButton1", w.m_pAlignmentQualityButton1},
        {"m_pAlignmentQualityButton2", w.m_pAlignmentQualityButton2},
        {"m_pAlignmentQualityButton3", w.m_pAlignmentQualityButton3},
        {"m_pAlignmentQualityButton4", w.m_pAlignmentQualityButton4},
        {"m_pAlignmentQualityButton5", w.m_pAlignmentQualityButton5},
        {"m_pAlignmentAutoCropCheckBox", w.m_pAlignmentAutoCropCheckBox},
        {"m_pAlignmentDisplacementCheckBox", w.m_pAlignmentDisplacementCheckBox},
        {"m_pAlignmentRotateCheckBox", w.m_pAlignmentRotateCheckBox},
        {"m_pAlignmentZoomCheckBox", w.m_pAlignmentZoomCheckBox},
        {"m_pAlignmentDetailCheckBox", w.m_pAlignmentDetailCheckBox},
        {"m_pAlignmentMicroDetailsCheckBox", w.m_pAlignmentMicroDetailsCheckBox},
        {"m_pAlignmentAlignGeneticCheckBox", w.m_pAlignmentAlignGeneticCheckBox},
        {"m_pDeGhostLocalCheckBox", w.m_pDeGhostLocalCheckBox},
        {"m_pDeGhostPanoramaCheckBox", w.m_pDeGhostPanoramaCheckBox},
        {"m_pShowAgainCheckBox", w.m_pAlwaysShowCheckBox}};
    for (const auto& [key, c] : buttons) s[key] = b(c->isChecked());
    const std::pair<const char*, const QComboBox*> combos[] = {
        {"m_pColorspaceComboBox", w.m_pColorspaceComboBox},
        {"m_pScaleComboBox", w.m_pScaleComboBox},
        {"m_pAlignmentMTBsizeComboBox", w.m_pAlignmentMTBsizeComboBox},
        {"m_pAlignmentReduceArtifactsComboBox", w.m_pAlignmentReduceArtifactsComboBox},
        {"m_pDeGhostLocalComboBox", w.m_pDeGhostLocalComboBox}};
    for (const auto& [key, c] : combos) s[key] = QString::number(c->currentIndex());
    s["m_pScaleSpinBox"] = QString::number(w.m_pScaleSpinBox->value());
    const std::pair<const char*, const HDRSlider*> sliders[] = {{"m_pDenoiseSlider", w.m_pDenoiseSlider},
                                                                {"m_pDeGhostBlendSlider", w.m_pDeGhostBlendSlider},
                                                                {"m_pDeGhostSlider", w.m_pDeGhostSlider}};
    for (const auto& [key, sl] : sliders) s[key] = QString::number(sl->GetValue());
    return s;
}

TEST_F(ImportOptions, FirstStartWithoutSettingsFile)
{
    std::unique_ptr<HDRRAWDevelopmentWindow> w;
    const std::string log = CaptureEngineLog([&] { w = std::make_unique<HDRRAWDevelopmentWindow>(nullptr); });
    EXPECT_NE(log.find("MP_UI_SetAlignMTBSize: 4\r\n"), std::string::npos) << log;
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
    EXPECT_FALSE(QFile::exists(HDRRAWDevelopmentWindow::SettingsPath()));

    EXPECT_EQ(w->m_pColorspaceComboBox->currentIndex(), 1);
    EXPECT_FALSE(w->m_pColorspaceGroupBox->isChecked());
    EXPECT_FALSE(w->m_pWhiteBalanceGroupBox->isChecked());
    EXPECT_FLOAT_EQ(w->m_fWhiteBalance, -1.0f);
    EXPECT_EQ(w->m_pWhiteBalanceListWidget->currentRow(), 0);
    for (QCheckBox* c : {w->m_pRAWNormalizeCheckBox, w->m_pRAWOptimizeCheckBox, w->m_pOrientationCheckBox})
        EXPECT_FALSE(c->isChecked()) << c->text().toStdString();
    EXPECT_TRUE(w->m_pRAWjpgprvlumCheckBox->isChecked());
    EXPECT_EQ(w->m_pRAWjpgprvlumCheckBox->text(), QStringLiteral("Kameradislay Anpassung"));
    EXPECT_FALSE(w->m_bConfirmed);
    EXPECT_EQ(w->GetImageType(), 0);
    EXPECT_EQ(w->m_pAlignmentMTBsizeComboBox->currentIndex(), 1);

    for (QGroupBox* g : HiddenGroups(*w)) EXPECT_TRUE(g->isHidden()) << g->title().toStdString();
    for (QGroupBox* g : {w->m_pColorspaceGroupBox, w->m_pWhiteBalanceGroupBox, w->m_pRAWOptionsGroupBox})
        EXPECT_FALSE(g->isHidden()) << g->title().toStdString();
    const std::pair<HDRSlider*, int> sliders[] = {{w->m_pDenoiseSlider, 25},
                                                  {w->m_pAlignmentAccuracySlider, 50},
                                                  {w->m_pAlignmentSearchRadiusSlider, 50},
                                                  {w->m_pDeGhostBlendSlider, 100},
                                                  {w->m_pDeGhostSlider, 50}};
    for (const auto& [s, v] : sliders) EXPECT_EQ(s->GetValue(), v) << s->GetTitle().toStdString();

    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get(), testutil::kPatienceMs));
    testutil::SaveScreen(w.get(), QStringLiteral("raw-import-options"));
    ShowAllGroups(*w);
    for (QPushButton* b : {w->Typ3Button, w->Typ7Button, w->Typ8Button}) b->show();
    w->adjustSize();
    testutil::SaveScreen(w.get(), QStringLiteral("raw-import-options-all"));
}

TEST_F(ImportOptions, DoneStoresEveryKeyAndASecondDialogReadsThemBack)
{
    QMap<QString, QString> changed;
    {
        HDRRAWDevelopmentWindow w(nullptr);
        const QMap<QString, QString> defaults = StoredState(w);
        // Every stored control away from its default, group by group.
        w.Typ2Button->setChecked(true);
        w.Typ5Button->setChecked(true);
        w.Typ9Button->setChecked(true);
        w.m_pColorspaceGroupBox->setChecked(true);
        w.m_pColorspaceComboBox->setCurrentIndex(7);
        w.m_pScaleSpinBox->setValue(250.0);
        w.m_pScaleComboBox->setCurrentIndex(2);
        w.m_pWhiteBalanceGroupBox->setChecked(true);
        for (QAbstractButton* c :
             std::initializer_list<QAbstractButton*>{w.m_pOrientationCheckBox, w.m_pRAWjpgprvlumCheckBox,
                                                     w.m_pRAWOptimizeCheckBox, w.m_pRAWNormalizeCheckBox,
                                                     w.m_pDenoiseQualityButton1, w.m_pDenoiseQualityButton2,
                                                     w.m_pDenoiseQualityButton3, w.m_pDenoiseDarkCheckBox,
                                                     w.m_pDenoiseHotPixelCheckBox, w.m_pOptimizeExposureCheckBox,
                                                     w.m_pOptimizeDarkGreyCheckBox, w.m_pOptimizeLightsCheckBox,
                                                     w.m_pOptimizeUseSensorDataCheckBox, w.m_pAlignmentQualityButton1,
                                                     w.m_pAlignmentQualityButton2, w.m_pAlignmentQualityButton5,
                                                     w.m_pAlignmentAutoCropCheckBox, w.m_pAlignmentRotateCheckBox,
                                                     w.m_pAlignmentMicroDetailsCheckBox,
                                                     w.m_pAlignmentAlignGeneticCheckBox, w.m_pDeGhostLocalCheckBox,
                                                     w.m_pDeGhostPanoramaCheckBox, w.m_pAlwaysShowCheckBox})
            c->setChecked(!c->isChecked());
        w.m_pDenoiseGroupBox->setChecked(true);
        w.m_pOptimizeGroupBox->setChecked(true);
        w.m_pAlignmentGroupBox->setChecked(true);
        w.m_pDeGhostGroupBox->setChecked(true);
        w.m_pAlignmentMTBsizeComboBox->setCurrentIndex(2);
        w.m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(6);
        w.m_pDeGhostLocalComboBox->setCurrentIndex(0);
        w.m_pDenoiseSlider->SetValueSilent(80);
        w.m_pDeGhostBlendSlider->SetValueSilent(37);
        w.m_pDeGhostSlider->SetValueSilent(3);
        // Not stored: white balance and the two alignment sliders.
        w.whiteBalanceSelected(1);
        w.m_pAlignmentAccuracySlider->SetValueSilent(90);
        w.m_pAlignmentSearchRadiusSlider->SetValueSilent(10);

        changed = StoredState(w);
        EXPECT_NE(changed, defaults);
        const std::string log = CaptureEngineLog([&] { w.done(QDialog::Rejected); });
        EXPECT_NE(log.find("MP_UI_SetAlignMTBSize: 6"), std::string::npos);
    }

    QSettings file(HDRRAWDevelopmentWindow::SettingsPath(), QSettings::IniFormat);
    EXPECT_TRUE(file.childGroups().isEmpty());
    const QStringList keys = file.allKeys();
    EXPECT_EQ(keys.size(), 52);
    const QStringList expected = changed.keys();
    EXPECT_EQ(QSet<QString>(keys.cbegin(), keys.cend()), QSet<QString>(expected.cbegin(), expected.cend()));
    EXPECT_FLOAT_EQ(file.value(QStringLiteral("m_pDeGhostBlendSlider")).toFloat(), 37.0f / 200.0f);
    QFile text(HDRRAWDevelopmentWindow::SettingsPath());
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QByteArray raw = text.readAll();
    EXPECT_TRUE(raw.contains("\nm_pDeGhostBlendSlider=0.185")) << raw.constData();
    EXPECT_FALSE(raw.contains("@Variant"));

    HDRRAWDevelopmentWindow again(nullptr);
    EXPECT_EQ(StoredState(again), changed);
    EXPECT_EQ(again.GetImageType(), 2);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);
    EXPECT_FLOAT_EQ(again.m_fWhiteBalance, -1.0f);
    EXPECT_EQ(again.m_pAlignmentAccuracySlider->GetValue(), 50);
    EXPECT_EQ(again.m_pAlignmentSearchRadiusSlider->GetValue(), 50);
    EXPECT_FALSE(again.m_pDeGhostLocalComboBox->isEnabled());  // the local box was unchecked
}

TEST_F(ImportOptions, WritingHandsTheMTBSizeToTheEngine)
{
    HDRRAWDevelopmentWindow w(nullptr);
    const struct
    {
        int index;
        const char* log;
        int size;
    } cases[] = {
        {0, "MP_UI_SetAlignMTBSize: 4\r\nMP_UI_SetAlignMTBSize: 2\r\n", 2},
        {2, "MP_UI_SetAlignMTBSize: 4\r\nMP_UI_SetAlignMTBSize: 6\r\n", 6},
        {1, "MP_UI_SetAlignMTBSize: 4\r\n", 4},
    };
    for (const auto& c : cases) {
        w.m_pAlignmentMTBsizeComboBox->setCurrentIndex(c.index);
        EXPECT_EQ(CaptureEngineLog([&] { w.WriteSettings(); }), c.log) << c.index;
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), c.size) << c.index;
    }
}

// Hand-written files: out-of-range values, several checked buttons of one row.
TEST_F(ImportOptions, HandWrittenSettingsAreReadSafely)
{
    const struct
    {
        const char* body;
        std::function<void(const HDRRAWDevelopmentWindow&)> check;
    } cases[] = {
        {"m_pDenoiseSlider=1.0\n", [](auto& w) { EXPECT_EQ(w.m_pDenoiseSlider->GetValue(), 100); }},
        {"m_pDenoiseSlider=-0.5\n", [](auto& w) { EXPECT_EQ(w.m_pDenoiseSlider->GetValue(), 1); }},
        // A float as an earlier settings library serialised it: 0.75.
        {"m_pDeGhostBlendSlider=@Variant(\\0\\0\\0\\x87?@\\0\\0)\n",
         [](auto& w) { EXPECT_EQ(w.m_pDeGhostBlendSlider->GetValue(), 150); }},
        {"m_pColorspaceComboBox=99\nm_pDeGhostLocalComboBox=-1\n",
         [](auto& w) {
             EXPECT_EQ(w.m_pColorspaceComboBox->currentIndex(), 1);
             EXPECT_EQ(w.m_pDeGhostLocalComboBox->currentIndex(), 2);
         }},
        {"m_pAlignmentMTBsizeComboBox=7\n", [](auto& w) { EXPECT_EQ(w.m_pAlignmentMTBsizeComboBox->currentIndex(), 1); }},
        {"m_pScaleSpinBox=5000\n", [](auto& w) { EXPECT_EQ(w.m_pScaleSpinBox->value(), 900.0); }},
        {"m_pScaleSpinBox=nan\n", [](auto& w) { EXPECT_EQ(w.m_pScaleSpinBox->value(), 100.0); }},
        {"Typ2Button=true\nTyp5Button=true\n", [](auto& w) { EXPECT_EQ(w.GetImageType(), 2); }},
        {"Typ1Button=false\n", [](auto& w) { EXPECT_EQ(w.GetImageType(), 0); }},
        {"m_pDenoiseQualityButton2=false\n", [](auto& w) { EXPECT_EQ(w.GetDenoiseQuality(), 1); }},
        {"m_pDenoiseQualityButton1=true\nm_pDenoiseQualityButton3=true\n",
         [](auto& w) { EXPECT_EQ(w.GetDenoiseQuality(), 2); }},
        {"m_pAlignmentQualityButton2=false\n", [](auto& w) { EXPECT_EQ(w.GetAlignmentQuality(), 1); }},
        {"m_pAlignmentQualityButton2=false\nm_pAlignmentQualityButton1=true\nm_pAlignmentQualityButton4=true\n",
         [](auto& w) { EXPECT_EQ(w.GetAlignmentQuality(), 3); }},
        {"m_pRAWjpgprvlumCheckBox=0\nm_pOrientationCheckBox=yes\n",
         [](auto& w) {
             EXPECT_FALSE(w.m_pRAWjpgprvlumCheckBox->isChecked());
             EXPECT_TRUE(w.m_pOrientationCheckBox->isChecked());
         }},
        {"m_pDeGhostGroupBox=true\n", [](auto& w) { EXPECT_TRUE(w.m_pDeGhostLocalComboBox->isEnabled()); }},
        {"m_pAlignmentRotateCheckBox=true\n",
         [](auto& w) { EXPECT_TRUE(w.m_pAlignmentAlignGeneticCheckBox->isEnabled()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        WriteIni(QString::fromUtf8(c.body));
        HDRRAWDevelopmentWindow w(nullptr);
        c.check(w);
    }
}

// ---------------------------------------------------------------- white balance

// Columns of the bar that differ from a bar drawn without a marker.
QList<int> MarkerColumns(const HDRWhiteBalanceLabel* label)
{
    std::vector<uint32_t> plain(100 * 30);
    MP_RenderColorTemperatureBar(plain.data(), 100, 30, 100, 1000.0f, 16500.0f, -1.0f);
    const QImage shown = label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QList<int> columns;
    if (shown.width() != 100) return {-1};
    for (int x = 0; x < 100; ++x)
        if (shown.pixel(x, 15) != plain[size_t(15 * 100 + x)]) columns << x;
    return columns;
}

class WhiteBalance : public ImportOptions
{
protected:
    void SetUp() override
    {
        ImportOptions::SetUp();
        w = std::make_unique<HDRRAWDevelopmentWindow>(nullptr);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get(), testutil::kPatienceMs));
        w->m_pWhiteBalanceGroupBox->setChecked(true);
    }
    void ClickRow(int row)
    {
        QListWidget* list = w->m_pWhiteBalanceListWidget;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    void Drag(int x)
    {
        HDRWhiteBalanceLabel* bar = w->m_pWhiteBalanceLabel;
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 10));
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 10), bar->mapToGlobal(QPointF(x, 10)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &move);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(x, 10));
    }
    std::unique_ptr<HDRRAWDevelopmentWindow> w;
};

TEST_F(WhiteBalance, PresetsSetTemperatureSpinBoxAndMarker)
{
    ClickRow(1);
    EXPECT_EQ(w->m_pWhiteBalanceListWidget->item(1)->text(), QStringLiteral("Kerzenschein"));
    EXPECT_FLOAT_EQ(w->m_fWhiteBalance, 1500.0f);
    EXPECT_EQ(w->m_pWhiteBalanceSpinBox->value(), 1500);
    EXPECT_FALSE(w->m_pWhiteBalanceSpinBox->styleSheet().contains(QLatin1String("transparent")));
    EXPECT_EQ(MarkerColumns(w->m_pWhiteBalanceLabel), (QList<int>{1, 2, 3, 4, 5}));

    ClickRow(0);
    EXPECT_FLOAT_EQ(w->m_fWhiteBalance, -1.0f);
    EXPECT_EQ(w->m_pWhiteBalanceSpinBox->value(), 1000);
    EXPECT_TRUE(w->m_pWhiteBalanceSpinBox->styleSheet().startsWith(QLatin1String("QSpinBox { color: transparent; }")));
    EXPECT_TRUE(MarkerColumns(w->m_pWhiteBalanceLabel).isEmpty());

    // Rows 1 to the hidden last one carry their light's colour, faintly.
    QListWidget* list = w->m_pWhiteBalanceListWidget;
    ASSERT_EQ(list->count(), 15);
    EXPECT_TRUE(list->item(14)->isHidden());
    EXPECT_EQ(list->item(14)->text(), QStringLiteral("###invisible###"));
    EXPECT_EQ(list->item(0)->background().style(), Qt::NoBrush);
    for (int row = 1; row < 15; ++row) {
        float r, g, b;
        MP_GetWhiteValueFromTemperature(list->item(row)->data(Qt::UserRole).toFloat(), &r, &g, &b);
        EXPECT_EQ(list->item(row)->background().color(),
                  QColor(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f), 64))
            << row;
    }
}

TEST_F(WhiteBalance, BarPicksClampedTemperaturesAndLeavesThePresets)
{
    ClickRow(5);
    QTest::mouseClick(w->m_pWhiteBalanceLabel, Qt::LeftButton, {}, QPoint(0, 10));
    EXPECT_FLOAT_EQ(w->m_fWhiteBalance, 1000.0f);
    EXPECT_EQ(w->m_pWhiteBalanceListWidget->currentRow(), 14);

    Drag(w->m_pWhiteBalanceLabel->width() + 80);
    EXPECT_FLOAT_EQ(w->m_fWhiteBalance, 16500.0f);
    EXPECT_EQ(w->m_pWhiteBalanceSpinBox->value(), 16500);
    EXPECT_EQ(w->m_pWhiteBalanceListWidget->currentRow(), 14);
    EXPECT_EQ(MarkerColumns(w->m_pWhiteBalanceLabel), (QList<int>{97, 98, 99}));

    Drag(-30);
    EXPECT_FLOAT_EQ(w->m_fWhiteBalance, 1000.0f);
}

TEST_F(WhiteBalance, TypedTemperatureInAutomaticMode)
{
    ClickRow(0);
    ASSERT_FLOAT_EQ(w->m_fWhiteBalance, -1.0f);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get(), testutil::kPatienceMs));
    w->m_pWhiteBalanceSpinBox->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(w->m_pWhiteBalanceSpinBox->styleSheet().startsWith(QLatin1String("QSpinBox { color: black; }")));
    EXPECT_FLOAT_EQ(w->m_fWhiteBalance, -1.0f);
    w->m_pConfirmButton->setFocus(Qt::TabFocusReason);  // leaving without typing
    EXPECT_FLOAT_EQ(w->m_fWhiteBalance, 1000.0f);
    EXPECT_EQ(w->m_pWhiteBalanceListWidget->currentRow(), 14);

    w->m_pWhiteBalanceSpinBox->setFocus(Qt::MouseFocusReason);
    w->m_pWhiteBalanceSpinBox->selectAll();
    QTest::keyClicks(w->m_pWhiteBalanceSpinBox, QStringLiteral("6500"));
    QTest::keyClick(w->m_pWhiteBalanceSpinBox, Qt::Key_Return);
    EXPECT_FLOAT_EQ(w->m_fWhiteBalance, 6500.0f);
}

// ------------------------------------------------------------ buttons and rules

TEST_F(ImportOptions, ImageTypeButtonsAreExclusiveAndMayBeEmpty)
{
    HDRRAWDevelopmentWindow w(nullptr);
    ShowAllGroups(w);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, testutil::kPatienceMs));
    QTest::mouseClick(w.Typ4Button, Qt::LeftButton);
    EXPECT_EQ(w.GetImageType(), 4);
    QTest::mouseClick(w.Typ9Button, Qt::LeftButton);
    EXPECT_EQ(w.GetImageType(), 9);
    EXPECT_FALSE(w.Typ4Button->isChecked());
    QTest::mouseClick(w.Typ9Button, Qt::LeftButton);
    EXPECT_EQ(w.GetImageType(), 0);
}

TEST_F(ImportOptions, UltraPlusAlignmentWarnsOnlyWhenSwitchedOn)
{
    HDRRAWDevelopmentWindow w(nullptr);
    ShowAllGroups(w);
    w.m_pAlignmentGroupBox->setChecked(true);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, testutil::kPatienceMs));
    QStringList asked;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        auto* box = qobject_cast<HDRMessageBox*>(r.m_pDialog);
        ASSERT_NE(box, nullptr);
        asked << box->windowTitle() << box->text();
        EXPECT_EQ(box->m_pYesButton, nullptr);
        EXPECT_EQ(box->m_pNoButton->text(), QStringLiteral("Ok"));
        box->m_pNoButton->click();
    });
    QTest::mouseClick(w.m_pAlignmentQualityButton5, Qt::LeftButton);
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Achtung: Lange Berechnungszeit"),
                                  QStringLiteral("Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.")}));
    EXPECT_EQ(w.GetAlignmentQuality(), 4);
    for (QPushButton* b : {w.m_pAlignmentQualityButton1, w.m_pAlignmentQualityButton2, w.m_pAlignmentQualityButton3,
                           w.m_pAlignmentQualityButton4})
        EXPECT_FALSE(b->isChecked());
    // Clicked while checked: no question, still the one checked.
    QTest::mouseClick(w.m_pAlignmentQualityButton5, Qt::LeftButton);
    EXPECT_TRUE(w.m_pAlignmentQualityButton5->isChecked());
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
}

TEST_F(ImportOptions, GeneticSearchFollowsTheCorrections)
{
    HDRRAWDevelopmentWindow w(nullptr);
    ShowAllGroups(w);
    w.m_pAlignmentGroupBox->setChecked(true);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, testutil::kPatienceMs));
    QCheckBox* corrections[] = {w.m_pAlignmentDisplacementCheckBox, w.m_pAlignmentRotateCheckBox,
                                w.m_pAlignmentZoomCheckBox, w.m_pAlignmentDetailCheckBox,
                                w.m_pAlignmentMicroDetailsCheckBox};
    for (QCheckBox* c : corrections) {
        testutil::ClickAsUser(c);
        EXPECT_TRUE(w.m_pAlignmentAlignGeneticCheckBox->isEnabled()) << c->text().toStdString();
        testutil::ClickAsUser(c);
        EXPECT_FALSE(w.m_pAlignmentAlignGeneticCheckBox->isEnabled()) << c->text().toStdString();
    }
    testutil::ClickAsUser(corrections[1]);
    testutil::ClickAsUser(corrections[4]);
    testutil::ClickAsUser(corrections[1]);
    EXPECT_TRUE(w.m_pAlignmentAlignGeneticCheckBox->isEnabled());
    // The defaults uncheck the last correction, which disables the box again.
    QTest::mouseClick(w.m_pDefaultButton, Qt::LeftButton);
    EXPECT_FALSE(w.m_pAlignmentAlignGeneticCheckBox->isEnabled());
}

TEST_F(ImportOptions, LocalMethodNeedsGroupAndBoxAndDefaultsKeepPanorama)
{
    HDRRAWDevelopmentWindow w(nullptr);
    ShowAllGroups(w);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, testutil::kPatienceMs));
    // The local box can be changed only while the group is checked.
    const struct
    {
        QAbstractButton* click;
        QGroupBox* clickGroup;
        bool group, local, enabled;
    } steps[] = {{nullptr, nullptr, false, true, false},
                 {nullptr, w.m_pDeGhostGroupBox, true, true, true},
                 {w.m_pDeGhostLocalCheckBox, nullptr, true, false, false},
                 {nullptr, w.m_pDeGhostGroupBox, false, false, false},
                 {nullptr, w.m_pDeGhostGroupBox, true, false, false},
                 {w.m_pDeGhostLocalCheckBox, nullptr, true, true, true}};
    int n = 0;
    for (const auto& s : steps) {
        if (s.click) testutil::ClickAsUser(s.click);
        if (s.clickGroup) testutil::ClickAsUser(s.clickGroup);
        ASSERT_EQ(w.m_pDeGhostGroupBox->isChecked(), s.group) << n;
        ASSERT_EQ(w.m_pDeGhostLocalCheckBox->isChecked(), s.local) << n;
        EXPECT_EQ(w.m_pDeGhostLocalComboBox->isEnabled(), s.enabled) << n;
        ++n;
    }
    testutil::ClickAsUser(w.m_pDeGhostPanoramaCheckBox);
    w.m_pDeGhostLocalComboBox->setCurrentIndex(3);
    QTest::mouseClick(w.m_pDefaultButton, Qt::LeftButton);
    EXPECT_TRUE(w.m_pDeGhostPanoramaCheckBox->isChecked());
    EXPECT_EQ(w.m_pDeGhostLocalComboBox->currentIndex(), 2);
    EXPECT_FALSE(w.m_pDeGhostLocalComboBox->isEnabled());
}

TEST_F(ImportOptions, GroupStateFunctionsTouchOnlyTheGroups)
{
    HDRRAWDevelopmentWindow w(nullptr);
    QGroupBox* groups[] = {w.m_pColorspaceGroupBox, w.m_pWhiteBalanceGroupBox, w.m_pDenoiseGroupBox,
                           w.m_pOptimizeGroupBox,   w.m_pAlignmentGroupBox,    w.m_pDeGhostGroupBox};
    const bool saved[] = {true, false, true, true, false, true};
    for (int i = 0; i < 6; ++i) groups[i]->setChecked(saved[i]);
    w.m_pColorspaceComboBox->setCurrentIndex(4);
    w.m_pRAWNormalizeCheckBox->setChecked(true);
    w.SaveGroupStates();
    const QMap<QString, QString> before = StoredState(w);

    w.UncheckAllGroups();
    for (QGroupBox* g : groups) EXPECT_FALSE(g->isChecked()) << g->title().toStdString();
    QMap<QString, QString> inner = StoredState(w);
    for (auto it = inner.cbegin(); it != inner.cend(); ++it) {
        if (it.key().endsWith(QLatin1String("GroupBox"))) continue;
        EXPECT_EQ(it.value(), before.value(it.key())) << it.key().toStdString();
    }

    w.m_pDenoiseSlider->SetValueSilent(70);  // a change inside a group survives the restore
    w.RestoreGroupStates();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(groups[i]->isChecked(), saved[i]) << i;
    EXPECT_EQ(w.m_pDenoiseSlider->GetValue(), 70);
    EXPECT_FALSE(w.m_pRAWOptionsGroupBox->isCheckable());
}

// ------------------------------------------------------- show, confirm, close

// The dialog among the program's docks: the info dock answers the foundation's
// questions, the operator dock mirrors the de-ghosting values.
class Lifecycle : public ImportOptions
{
protected:
    void SetUp() override
    {
        ImportOptions::SetUp();
        MP_UI_Exit();
        MP_UI_Init("", 2, 1920, 1080);
        main = std::make_unique<QMainWindow>();
        info = new HDRInfoDockWidget(QStringLiteral("Informationen"), main.get());
        s_info = info;
        GUI::Hooks::SetInfoDockHooks([] { return s_info->GetHtml(); },
                                     [](const QString& html) { s_info->SetInfoText(html); }, [] {});
        GUI::Hooks::SetInfoDockSavedTextHooks([] { return s_info->GetSavedText(); },
                                              [](const QString& html) { s_info->SetSavedText(html); });
        dock = new HDROperatorDockWidget(QStringLiteral("HDR Algorithmen"), main.get());
        main->addDockWidget(Qt::RightDockWidgetArea, dock);
        raw = new HDRRAWDevelopmentWindow(main.get());
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get(), testutil::kPatienceMs));
    }
    void TearDown() override
    {
        GUI::Hooks::SetInfoDockHooks(nullptr, nullptr, nullptr);
        GUI::Hooks::SetInfoDockSavedTextHooks(nullptr, nullptr);
        main.reset();
        s_info = nullptr;
        MP_UI_SetSeriesPanoramaMode(0);
        MP_UI_Exit();
        ImportOptions::TearDown();
    }
    static inline HDRInfoDockWidget* s_info = nullptr;
    std::unique_ptr<QMainWindow> main;
    HDRInfoDockWidget* info = nullptr;
    HDROperatorDockWidget* dock = nullptr;
    HDRRAWDevelopmentWindow* raw = nullptr;
};

TEST_F(Lifecycle, ShowConfirmAndCloseRestoreTheDockAndHandOverTheValues)
{
    info->SetInfoText(QStringLiteral("<p>before</p>"));
    MP_UI_SetSeriesPanoramaMode(1);
    raw->m_bConfirmed = true;
    raw->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(raw, testutil::kPatienceMs));
    EXPECT_EQ(info->GetHtml(), QStringLiteral("HDRRAWDevelopmentWindow brivex TopicHDRRAWDevelopmentWindow brivex"
                                              "HDRRAWDevelopmentWindow Exif-Orientation"));
    EXPECT_EQ(info->GetSavedText(), QStringLiteral("<p>before</p>"));
    EXPECT_FALSE(raw->m_bConfirmed);
    EXPECT_TRUE(raw->m_pDeGhostPanoramaCheckBox->isChecked());

    // The user's de-ghosting choice, then confirm.
    ShowAllGroups(*raw);
    testutil::ClickAsUser(raw->m_pDeGhostGroupBox);
    raw->m_pDeGhostLocalComboBox->setCurrentIndex(3);
    raw->m_pDeGhostSlider->SetValueSilent(80);
    testutil::ClickAsUser(raw->m_pDeGhostPanoramaCheckBox);
    QSignalSpy closed(raw, &HDRRAWDevelopmentWindow::closed);
    QTest::mouseClick(raw->m_pConfirmButton, Qt::LeftButton);

    EXPECT_FALSE(raw->isVisible());
    EXPECT_TRUE(raw->m_bConfirmed);
    EXPECT_EQ(MP_UI_GetSeriesPanoramaMode(), 0);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(info->GetHtml(), QStringLiteral("<p>before</p>"));
    EXPECT_TRUE(QFile::exists(HDRRAWDevelopmentWindow::SettingsPath()));
    EXPECT_TRUE(dock->m_pDeGhostGroupBox->isChecked());
    EXPECT_EQ(dock->m_pDeGhostLocalCheckBox->isChecked(), raw->m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_EQ(dock->m_pDeGhostLocalComboBox->currentIndex(), 3);
    EXPECT_FLOAT_EQ(dock->m_pDeGhostSlider->GetValueRelative(), raw->m_pDeGhostSlider->GetValueRelative());
    EXPECT_FALSE(dock->m_pDeGhostPanoramaCheckBox->isChecked());

    // Shown again: not confirmed; Escape closes through the same road.
    MP_UI_SetSeriesPanoramaMode(1);
    raw->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(raw, testutil::kPatienceMs));
    EXPECT_FALSE(raw->m_bConfirmed);
    testutil::ClickAsUser(raw->m_pDeGhostLocalCheckBox);
    QTest::keyClick(raw, Qt::Key_Escape);
    EXPECT_FALSE(raw->isVisible());
    EXPECT_EQ(closed.count(), 2);
    EXPECT_FALSE(raw->m_bConfirmed);
    EXPECT_EQ(MP_UI_GetSeriesPanoramaMode(), 1);  // only confirming sets it
    EXPECT_EQ(dock->m_pDeGhostLocalCheckBox->isChecked(), raw->m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_TRUE(dock->m_pDeGhostPanoramaCheckBox->isChecked());
    EXPECT_EQ(info->GetHtml(), QStringLiteral("<p>before</p>"));
}

}  // namespace

}  // namespace importoptions_test
