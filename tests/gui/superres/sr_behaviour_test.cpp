// Behaviour of the super-resolution area: destination size against zoom and
// source size, groove colours, size buttons and zoom presets, the memory
// estimate and the patch-cache file.
#include <gtest/gtest.h>

// Engine state headers use names that Qt defines as macros: before Qt.
#include "engine/superres/sr_patchmem.h"
#include "engine/superres/sr_state.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <memory>

#include "engine/dispatch/mp_startup.h"
#include "engine/superres/sr_memory.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/modalseam.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"

namespace sr_behaviour_test {

namespace {

using Dock = HDRPostProcessingDockWidget;

struct Panel
{
    std::unique_ptr<Dock> dock;
    int w = 0, h = 0;
    bool series = false;
    Panel()
    {
        MP_UI_Exit();
        MP_UI_Init("", 2, 1920, 1080);
        dock = std::make_unique<Dock>(QStringLiteral("Expertenmodus"), nullptr);
        dock->m_SRHost.sourceSize = [this](int& rw, int& rh) {
            rw = w;
            rh = h;
        };
        dock->m_SRHost.seriesSize = [this](int& rw, int& rh) {
            rw = w;
            rh = h;
            return series;
        };
    }
    ~Panel()
    {
        dock.reset();
        MP_UI_Exit();
    }
    void Source(int width, int height)
    {
        w = width;
        h = height;
    }
    void Zoom(double z)
    {
        dock->m_pSRZoomSlider->SetValueRelative(float((z - 0.01) / 29.99));
        dock->SRZoomSliderChanged();
    }
    QSize Dest() const { return {dock->m_pSRDestWidthSpinBox->value(), dock->m_pSRDestHeightSpinBox->value()}; }
    // Types a value into a destination spin box and confirms with Enter.
    void Type(QSpinBox* box, int value)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Return);
    }
    int PresetIndex(const QString& text) const { return dock->m_pSRZoomPresetComboBox->findText(text); }
};

TEST(SRPanelSize, ZoomGivesDestinationWithinLimits)
{
    const struct
    {
        int w, h;
        double zoom;
        QSize dest;
        double zoomAfter;
        bool defaultEnabled;
    } cases[] = {
        {4000, 3000, 30.0, {6827, 5120}, 6827.0 / 4000.0, true},  // pulled down to the height limit
        {20, 10, 1.0, {64, 32}, 3.2, true},                       // lifted to the 32-pixel minimum
        {1000, 800, 1.0, {1000, 800}, 1.0, false},                // unchanged size: no default to go back to
        {1000, 800, 2.0, {2000, 1600}, 2.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " zoom " << c.zoom);
        Panel p;
        p.Source(c.w, c.h);
        p.Zoom(c.zoom);
        EXPECT_EQ(p.Dest(), c.dest);
        EXPECT_NEAR(p.dock->GetSRZoomFactor(), c.zoomAfter, 0.002);
        EXPECT_EQ(p.dock->m_pSRZoomDefaultButton->isEnabled(), c.defaultEnabled);
        EXPECT_EQ(p.dock->m_pSRSourceWidthSpinBox->value(), std::max(32, c.w));
    }
}

TEST(SRPanelSize, GrooveTurnsRedWhereTheLimitsStart)
{
    const struct
    {
        int w, h;
        QString stops;
    } cases[] = {
        {1000, 1000, "stop: 0 #4f7f4f, stop:0.195990 #4f7f4f, stop:0.196010 #9f4f4f, stop:1 #9f4f4f"},
        {1920, 1080, "stop: 0 #4f7f4f, stop:0.167990 #4f7f4f, stop:0.168010 #9f4f4f, stop:1 #9f4f4f"},
        {100, 100, "stop: 0 #4f7f4f, stop:1 #4f7f4f"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        Panel p;
        p.Source(c.w, c.h);
        p.Zoom(1.0);
        EXPECT_TRUE(p.dock->m_pSRZoomSlider->GetSlider()->styleSheet().contains(c.stops))
            << p.dock->m_pSRZoomSlider->GetSlider()->styleSheet().toStdString();
    }
}

TEST(SRPanelSize, TypedSidesKeepAspectAndLimits)
{
    const struct
    {
        int w, h;
        bool width;
        int typed;
        QSize dest;
    } cases[] = {
        // Lifted until the height reaches 32: 42 x 31.5; the height box keeps
        // its least value 32.
        {4000, 3000, true, 10, {42, 32}},
        {4000, 3000, true, 100000, {6827, 5120}},  // pulled down to the height limit
        {4000, 3000, true, 6000, {6000, 4500}},
        {4000, 3000, false, 1500, {2000, 1500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " typed " << c.typed);
        Panel p;
        p.Source(c.w, c.h);
        p.Zoom(1.0);
        p.dock->show();
        QSpinBox* box = c.width ? p.dock->m_pSRDestWidthSpinBox : p.dock->m_pSRDestHeightSpinBox;
        // The spin box itself keeps 32 as its least value.
        if (c.typed < box->minimum())
            box->setValue(c.typed);
        else
            p.Type(box, c.typed);
        EXPECT_EQ(p.Dest(), c.dest);
        EXPECT_NEAR(p.dock->GetSRZoomFactor(), double(c.dest.width()) / c.w, 0.002);
        EXPECT_FALSE(p.dock->m_bSRSizeUpdating);
    }
}

TEST(SRPanelSize, SizeButtonsAndPresets)
{
    Panel p;
    p.Source(4000, 3000);
    p.Zoom(1.0);
    p.dock->show();
    // 4000 / 1920 is below 3000 / 1080: the height decides.
    QTest::mouseClick(p.dock->m_pSRZoomSizeHDButton, Qt::LeftButton);
    EXPECT_EQ(p.Dest(), QSize(1440, 1080));
    EXPECT_TRUE(p.dock->m_pSRZoomSizeHDButton->isChecked());
    EXPECT_FALSE(p.dock->m_pSRZoomSizeUHDButton->isChecked());

    QTest::mouseClick(p.dock->m_pSRZoomSizeUHD2Button, Qt::LeftButton);
    EXPECT_EQ(p.Dest(), QSize(5760, 4320));
    EXPECT_TRUE(p.dock->m_pSRZoomSizeUHD2Button->isChecked());
    EXPECT_FALSE(p.dock->m_pSRZoomSizeHDButton->isChecked());

    Panel q;
    q.Source(1500, 1000);
    q.Zoom(1.0);
    q.dock->show();
    q.dock->m_pSRZoomPresetComboBox->setCurrentIndex(q.PresetIndex(QString::fromUtf8(" 2-fache Kantenlänge")));
    EXPECT_EQ(q.Dest(), QSize(3000, 2000));
    EXPECT_EQ(q.dock->m_pSRZoomPresetComboBox->currentIndex(), q.PresetIndex(QString::fromUtf8(" 2-fache Kantenlänge")));
    q.dock->m_pSRZoomPresetComboBox->setCurrentIndex(q.PresetIndex(" Full HD (1080p)"));
    EXPECT_EQ(q.Dest(), QSize(1920, 1280));
    // "Benutzer" changes no size.
    q.dock->m_pSRZoomPresetComboBox->setCurrentIndex(0);
    EXPECT_EQ(q.Dest(), QSize(1920, 1280));
    // Back to the default zoom (the preview's rescale runs the zoom rule).
    q.dock->SRZoomSliderChanged();
    EXPECT_EQ(q.Dest(), QSize(1920, 1280));
    QTest::mouseClick(q.dock->m_pSRZoomDefaultButton, Qt::LeftButton);
    EXPECT_EQ(q.Dest(), QSize(1500, 1000));
    EXPECT_FALSE(q.dock->m_pSRZoomDefaultButton->isEnabled());
}

TEST(SRPanelSize, PreviewZoomAwayFromThePresetReturnsToUser)
{
    Panel p;
    p.Source(1500, 1000);
    HDRSlider preview(nullptr, "Zoom", "-", "+", "%", 1, 3000, 1, 1, true, QString(), false, 100000);
    int rescales = 0;
    p.dock->m_SRHost.previewSlider = [&] { return &preview; };
    p.dock->m_SRHost.previewRescale = [&] {
        ++rescales;
        p.dock->SyncSRZoomFromPreview();
        p.dock->SRZoomSliderChanged();
    };
    const int two = p.PresetIndex(QString::fromUtf8(" 2-fache Kantenlänge"));
    p.dock->m_pSRZoomPresetComboBox->setCurrentIndex(two);
    EXPECT_EQ(p.Dest(), QSize(3000, 2000));
    EXPECT_EQ(p.dock->m_pSRZoomPresetComboBox->currentIndex(), two);
    EXPECT_NEAR((preview.GetValueRelative() * 29.99 + 0.01), 2.0, 0.002);
    EXPECT_GE(rescales, 1);
    // The preview's own zoom changes: the preset no longer holds.
    preview.SetValueRelative(float((3.0 - 0.01) / 29.99));
    p.dock->m_SRHost.previewRescale();
    EXPECT_EQ(p.dock->m_pSRZoomPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(p.Dest(), QSize(4500, 3000));
}

TEST(SRPanelSize, AReductionDisablesTheQualityControls)
{
    Panel p;
    p.Source(2000, 1000);
    p.Zoom(0.5);
    EXPECT_EQ(p.Dest(), QSize(1000, 500));
    std::vector<QWidget*> listed = {p.dock->m_pSRPresetComboBox, p.dock->m_pSRAdvancedComboBox,
                                    p.dock->m_pSRDenoiseSlider,  p.dock->m_pSRContourSlider,
                                    p.dock->m_pSRPrecisionSlider, p.dock->m_pSRModeColorButton,
                                    p.dock->m_pSRModeMonoButton};
    for (QPushButton* b : p.dock->m_pSRMaterialButtons) listed.push_back(b);
    for (QPushButton* b : p.dock->m_pSRSharpenOverdriveButtons) listed.push_back(b);
    for (QWidget* w : listed) EXPECT_FALSE(w->isEnabled());
    p.Zoom(1.0);
    for (QWidget* w : listed) EXPECT_TRUE(w->isEnabled());
}

TEST(SRPanelRows, ExclusiveRowsAndUserFallback)
{
    Panel p;
    p.dock->show();
    // A quality row: exclusive, and the quality preset becomes "user".
    p.dock->m_pSRPresetComboBox->setCurrentIndex(5);
    QPushButton* a = p.dock->m_pSRSubPixelButtons[0];
    QPushButton* b = p.dock->m_pSRSubPixelButtons[3];
    b->click();
    a->click();
    a->click();  // the checked button stays checked
    int checked = 0;
    for (QPushButton* x : p.dock->m_pSRSubPixelButtons) checked += x->isChecked() ? 1 : 0;
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(a->isChecked());
    EXPECT_EQ(p.dock->m_pSRPresetComboBox->currentIndex(), 0);

    // Mode row without preset change.
    p.dock->m_pSRPresetComboBox->setCurrentIndex(5);
    QTest::mouseClick(p.dock->m_pSRModeMonoButton, Qt::LeftButton);
    EXPECT_TRUE(p.dock->m_pSRModeMonoButton->isChecked());
    EXPECT_FALSE(p.dock->m_pSRModeColorButton->isChecked());
    EXPECT_EQ(p.dock->m_pSRPresetComboBox->currentIndex(), 5);

    // Materials toggle freely; the default button clears them.
    QTest::mouseClick(p.dock->m_pSRMaterialButtons[1], Qt::LeftButton);
    QTest::mouseClick(p.dock->m_pSRMaterialButtons[4], Qt::LeftButton);
    EXPECT_TRUE(p.dock->m_pSRMaterialButtons[1]->isChecked());
    EXPECT_TRUE(p.dock->m_pSRMaterialButtons[4]->isChecked());
    EXPECT_TRUE(p.dock->m_pSRMaterialDefaultButton->isEnabled());
    QTest::mouseClick(p.dock->m_pSRMaterialDefaultButton, Qt::LeftButton);
    for (QPushButton* x : p.dock->m_pSRMaterialButtons) EXPECT_FALSE(x->isChecked());
    EXPECT_FALSE(p.dock->m_pSRMaterialDefaultButton->isEnabled());

    // Big pattern: "Off" against the sizes, never none.
    QPushButton** big = p.dock->m_pSRBigPatternSizeButtons;
    big[3]->click();
    EXPECT_FALSE(big[0]->isChecked());
    EXPECT_TRUE(big[3]->isChecked());
    big[3]->click();  // the last size unchecked: "Off" again
    EXPECT_TRUE(big[0]->isChecked());
    big[5]->click();
    big[0]->click();
    EXPECT_FALSE(big[5]->isChecked());
    EXPECT_TRUE(big[0]->isChecked());

    // Split buttons: the first three exclude each other, may all be off.
    QPushButton** split = p.dock->m_pSRSplitButtons;
    split[0]->click();
    split[1]->click();
    EXPECT_FALSE(split[0]->isChecked());
    EXPECT_TRUE(split[1]->isChecked());
    split[1]->click();
    EXPECT_FALSE(split[0]->isChecked() || split[1]->isChecked() || split[2]->isChecked());
}

TEST(SRPanelMemory, EstimateFollowsTheEngine)
{
    Panel p;
    p.Source(1200, 800);
    EXPECT_EQ(p.dock->EstimateSRMemory(), 0.0);
    p.series = true;
    p.Zoom(2.0);
    const double expected = MP_SR_EstimateMemory(p.dock->GetSRZoomFactor(), 1200, 800, 0xF800, p.dock->GetSRSubPixel(),
                                                 p.dock->GetSRSharpen(), p.dock->GetSRSharpenOverdrive(), 0,
                                                 p.dock->GetSRPatchMethodMetricAlias(), p.dock->GetSRDenoiseAlias(),
                                                 p.dock->GetSRQualityAlias(), p.dock->GetSRGammaAlias(),
                                                 p.dock->GetSRSymmetryAlias(), p.dock->GetSRMultiExponentAlias());
    EXPECT_EQ(p.dock->EstimateSRMemory(), expected);
    EXPECT_GT(expected, 200.0);
    // The 24-bit patch mask and the mono mode reach the estimate.
    p.dock->m_pSRPatchMaskButtons[1]->click();
    p.dock->m_pSRModeMonoButton->click();
    EXPECT_EQ(p.dock->EstimateSRMemory(),
              MP_SR_EstimateMemory(p.dock->GetSRZoomFactor(), 1200, 800, 0xFC00, p.dock->GetSRSubPixel(),
                                   p.dock->GetSRSharpen(), p.dock->GetSRSharpenOverdrive(), 1,
                                   p.dock->GetSRPatchMethodMetricAlias(), p.dock->GetSRDenoiseAlias(),
                                   p.dock->GetSRQualityAlias(), p.dock->GetSRGammaAlias(),
                                   p.dock->GetSRSymmetryAlias(), p.dock->GetSRMultiExponentAlias()));
}

class PatchCacheDump : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_previousModalMode = GUI::SetModalAnswerMode([this](const GUI::SModalRequest&) { ++m_unanswered; });
    }
    void TearDown() override
    {
        MP_SR_FreePatchCacheMemory();
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previousModalMode));
    }
    // A 6-bit cache with every 1000th entry in use and garbage elsewhere.
    void FillCache()
    {
        SRpclen = 0;
        SRpcbit = 6;
        MP_SR_AllocPatchCacheMemory(0);
        ASSERT_NE(MP_SR_GetPatchCacheTable(), nullptr);
        auto* keys = reinterpret_cast<int32_t*>(MP_SR_GetPatchCacheTable());
        auto* data = static_cast<uint16_t*>(MP_SR_GetPatchCacheData());
        const size_t n = size_t(1) << 24;
        for (size_t i = 0; i < n; ++i) {
            keys[i] = i % 1000 == 0 ? int32_t(i) : -1;
            for (int k = 0; k < 4; ++k) data[4 * i + k] = uint16_t(i * 7 + k + 1);
        }
    }
    void Answer(const QString& path)
    {
        GUI::PushModalAnswer([path, this](GUI::SModalRequest& r) {
            m_caption = r.m_strCaption;
            m_filter = r.m_strFilter;
            r.m_strResult = path;
        });
    }
    QTemporaryDir m_dir;
    int m_unanswered = 0;
    GUI::UnansweredHandler m_previousModalMode;
    QString m_caption, m_filter;
};

TEST_F(PatchCacheDump, WritesTheRecordsWithEmptyOnesZeroed)
{
    Panel p;
    FillCache();
    const QString path = m_dir.filePath("cache.stm");
    Answer(path);
    p.dock->m_pSRPatchCacheMemorySaveButton->click();
    EXPECT_EQ(m_caption, "PatchCache speichern");
    EXPECT_EQ(m_filter, ".stm (*.stm)");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_EQ(f.size(), 134217728);
    const QByteArray bytes = f.readAll();
    const auto* rec = reinterpret_cast<const uint16_t*>(bytes.constData());
    for (size_t i : {size_t(0), size_t(1), size_t(999), size_t(1000), size_t(2001), size_t(16000000)}) {
        SCOPED_TRACE(i);
        for (int k = 0; k < 4; ++k) {
            const uint16_t want = i % 1000 == 0 ? uint16_t(i * 7 + k + 1) : 0;
            EXPECT_EQ(rec[4 * i + k], want);
            EXPECT_EQ(static_cast<uint16_t*>(MP_SR_GetPatchCacheData())[4 * i + k], want);
        }
    }
}

TEST_F(PatchCacheDump, NoCacheCancelAndUnwritableFolder)
{
    Panel p;
    // No cache: no dialog at all.
    MP_SR_FreePatchCacheMemory();
    p.dock->m_pSRPatchCacheMemorySaveButton->click();
    EXPECT_EQ(m_unanswered, 0);

    FillCache();
    Answer(QString());
    p.dock->m_pSRPatchCacheMemorySaveButton->click();
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());

    // A file that cannot be written is reported and leaves nothing behind.
    const QString bad = m_dir.filePath("missing/cache.stm");
    Answer(bad);
    bool reported = false;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        reported = r.m_eKind == GUI::SModalRequest::eDIALOG;
    });
    p.dock->m_pSRPatchCacheMemorySaveButton->click();
    EXPECT_TRUE(reported);
    EXPECT_FALSE(QFile::exists(bad));
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
}

TEST(SRPanelScreens, PanelAfterSizing)
{
    Panel p;
    p.Source(1500, 1000);
    p.Zoom(1.0);
    QTest::mouseClick(p.dock->m_pSRZoomSizeUHDButton, Qt::LeftButton);
    p.dock->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.dock.get(), testutil::kPatienceMs));
    EXPECT_FALSE(testutil::SaveScreen(p.dock->m_pSRGroupBox, "sr_panel_sized").isEmpty());
}

}  // namespace

}  // namespace sr_behaviour_test
