// Luminance weights: presets, the slider rule that keeps the sum at one, the
// hand-over to the engine, and the calculation previews.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

#include "engine/mp_values.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/hdrslider.h"
#include "tests/common/gui_test_util.h"
#include "tests/gui/options/options_test_util.h"

namespace luminance_test {

namespace {

class LuminanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        optionstest::RemoveUserFiles();
        MP_UI_SetCalcForceMode(0);
        m_pWindow = std::make_unique<HDROptionsWindow>(nullptr);
    }
    int R() const { return m_pWindow->m_pLuminanceRSlider->GetValue(); }
    int G() const { return m_pWindow->m_pLuminanceGSlider->GetValue(); }
    int B() const { return m_pWindow->m_pLuminanceBSlider->GetValue(); }
    void SetEngine(float r, float g, float b) { MP_SetLuminanceWeights(r, g, b); }
    std::unique_ptr<HDROptionsWindow> m_pWindow;
};

TEST_F(LuminanceTest, StartsLinearAndPresetsSetTheSliders)
{
    EXPECT_EQ(m_pWindow->m_pLuminancePresetsComboBox->currentIndex(), 1);
    EXPECT_EQ(R(), 33);
    EXPECT_EQ(G(), 33);
    EXPECT_EQ(B(), 33);

    const struct
    {
        int m_iIndex;
        int m_aSliders[3];
    } cases[] = {{2, {30, 59, 11}}, {3, {21, 72, 7}}, {1, {33, 33, 33}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_iIndex);
        SetEngine(1.0f, 0.0f, 0.0f);
        m_pWindow->m_pLuminancePresetsComboBox->setCurrentIndex(c.m_iIndex);
        EXPECT_EQ(R(), c.m_aSliders[0]);
        EXPECT_EQ(G(), c.m_aSliders[1]);
        EXPECT_EQ(B(), c.m_aSliders[2]);
        // The engine keeps its weights until they are handed over.
        float r = 0, g = 0, b = 0;
        MP_GetLuminanceWeights(&r, &g, &b);
        EXPECT_EQ(r, 1.0f);
        m_pWindow->ApplyLuminanceWeights();
        MP_GetLuminanceWeights(&r, &g, &b);
        const float sum = float(c.m_aSliders[0] + c.m_aSliders[1] + c.m_aSliders[2]);
        EXPECT_NEAR(r, c.m_aSliders[0] / sum, 1e-5);
        EXPECT_NEAR(g, c.m_aSliders[1] / sum, 1e-5);
        EXPECT_NEAR(b, c.m_aSliders[2] / sum, 1e-5);
    }
}

TEST_F(LuminanceTest, SdtvReachesTheEngineAsPointThreeFiftyNineEleven)
{
    m_pWindow->m_pLuminancePresetsComboBox->setCurrentIndex(2);
    m_pWindow->ApplyLuminanceWeights();
    float r = 0, g = 0, b = 0;
    MP_GetLuminanceWeights(&r, &g, &b);
    EXPECT_NEAR(r, 0.30f, 1e-5);
    EXPECT_NEAR(g, 0.59f, 1e-5);
    EXPECT_NEAR(b, 0.11f, 1e-5);
}

TEST_F(LuminanceTest, MovingOneSliderSharesTheRestByTheOthers)
{
    const struct
    {
        int m_aStart[3];
        int m_iMovedTo;  // red
        int m_aEnd[3];
    } cases[] = {
        {{33, 25, 25}, 50, {50, 25, 25}},
        {{33, 0, 1}, 60, {60, 20, 20}},   // sum not above 0.01: equal shares
        {{33, 0, 0}, 100, {100, 0, 0}},  // nothing left to share
        {{10, 60, 30}, 40, {40, 40, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_iMovedTo);
        m_pWindow->m_pLuminanceRSlider->SetValueSilent(c.m_aStart[0]);
        m_pWindow->m_pLuminanceGSlider->SetValueSilent(c.m_aStart[1]);
        m_pWindow->m_pLuminanceBSlider->SetValueSilent(c.m_aStart[2]);
        m_pWindow->m_pLuminanceRSlider->GetSlider()->setValue(c.m_iMovedTo);
        EXPECT_EQ(R(), c.m_aEnd[0]);
        EXPECT_EQ(G(), c.m_aEnd[1]);
        EXPECT_EQ(B(), c.m_aEnd[2]);
        EXPECT_EQ(m_pWindow->m_pLuminancePresetsComboBox->currentIndex(), 0);
    }
}

TEST_F(LuminanceTest, SetLuminanceWeightsHandsTheSliderValuesOver)
{
    m_pWindow->SetLuminanceWeights(0.5f, 0.25f, 0.25f);
    EXPECT_EQ(R(), 50);
    EXPECT_EQ(G(), 25);
    EXPECT_EQ(B(), 25);
    float r = 0, g = 0, b = 0;
    MP_GetLuminanceWeights(&r, &g, &b);
    EXPECT_NEAR(r, 0.5f, 1e-5);
    EXPECT_NEAR(g, 0.25f, 1e-5);
    // The preset list is left as it was.
    EXPECT_EQ(m_pWindow->m_pLuminancePresetsComboBox->currentIndex(), 1);

    // All zero: the engine keeps the zeros.
    m_pWindow->SetLuminanceWeights(0.0f, 0.0f, 0.0f);
    MP_GetLuminanceWeights(&r, &g, &b);
    EXPECT_EQ(r + g + b, 0.0f);
    m_pWindow->SetLuminanceWeights(1.0f / 3, 1.0f / 3, 1.0f / 3);
}

TEST_F(LuminanceTest, WorkerThreadsHandOverTheCurrentWeights)
{
    m_pWindow->m_pLuminancePresetsComboBox->setCurrentIndex(3);
    SetEngine(1.0f, 0.0f, 0.0f);
    HDROptionsWindow* w = m_pWindow.get();
    QtConcurrent::run([w]() { w->ApplyLuminanceWeights(); }).waitForFinished();
    float r = 0, g = 0, b = 0;
    MP_GetLuminanceWeights(&r, &g, &b);
    EXPECT_NEAR(g, 0.72f, 1e-5);
}

TEST_F(LuminanceTest, PreviewsAreDrawnAtTheirSizes)
{
    // The colour wheel is rendered once; later changes redraw only the grey one.
    const uint32_t* wheel = m_pWindow->m_pColorWheelImage;
    ASSERT_NE(wheel, nullptr);
    const QImage greyBefore = m_pWindow->m_pLuminanceGrayLabel->pixmap().toImage();
    m_pWindow->m_pLuminancePresetsComboBox->setCurrentIndex(3);
    EXPECT_EQ(m_pWindow->m_pColorWheelImage, wheel);
    const QImage greyAfter = m_pWindow->m_pLuminanceGrayLabel->pixmap().toImage();
    EXPECT_EQ(greyAfter.size(), QSize(101, 101));
    EXPECT_NE(greyBefore, greyAfter);
    EXPECT_EQ(m_pWindow->m_pLuminanceColorLabel->pixmap().size(), QSize(101, 101));

    // Quality at its minimum: 101 x 0.4 = 40 pixels; at its default 101 x 0.675.
    EXPECT_EQ(m_pWindow->m_pQualityLabel->pixmap().size(), QSize(68, 68));
    m_pWindow->m_pQualitySlider->GetSlider()->setValue(1);
    EXPECT_EQ(m_pWindow->m_pQualityLabel->pixmap().size(), QSize(40, 40));
    EXPECT_EQ(m_pWindow->m_pOptimizeLabel->pixmap().size(), QSize(101, 51));

    testutil::SaveScreen(m_pWindow->m_pCalcPage, "options_calc_page");
}

}  // namespace

}  // namespace luminance_test
