// The painter: stamp values and spacing, modes that never stamp, the pick
// preview and the calculation's picture checks.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/helper.h"
#include "tests/gui/selectivepainting/sepa_test_util.h"

namespace sepa_painter_test {

using sepatest::Owner;
using sepatest::StdoutCapture;
using D = CSePa_MaskDescription;

TEST(SePaPaintParam, StampValues)
{
    CSePa_PaintParam p;
    p.m_iMinDiameter = 2;
    p.m_iMaxDiameter = 200;
    p.m_fMin[CSePa_PaintParam::eOPACITY] = 0.2f;
    p.m_fMax[CSePa_PaintParam::eOPACITY] = 0.6f;
    p.m_Current.m_fOpacity = 0.5f;
    p.m_Current.m_bBrushMode = false;
    p.m_Current.m_iPickMode = 3;
    p.SetBrushSizeRel(0.5f);
    CSePa_PaintParam::SStamp s = p.GetStamp();
    EXPECT_EQ(s.m_iDiameter, 101);
    EXPECT_FLOAT_EQ(s.m_fRelSize, 101.0f / 1414.0f);
    EXPECT_FLOAT_EQ(s.m_fOpacity, 0.4f);
    EXPECT_EQ(s.m_iShape, 2);
    EXPECT_EQ(s.m_iPickMode, 3);
    p.SetBrushSizeRel(7.0f);
    EXPECT_EQ(p.GetStamp().m_iDiameter, 200);
    p.Reset();
    EXPECT_EQ(p.GetStamp().m_iDiameter, 2);
    EXPECT_EQ(p.GetStamp().m_iShape, 1);

    const int rows[][2] = {{3, 1}, {20, 5}, {8, 2}, {0, 1}, {4, 1}, {1000, 5}};
    for (const auto& r : rows) EXPECT_EQ(CSePa_Painter::StampStepFor(r[0]), r[1]) << r[0];
}

class SePaPainter : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Exit();
        MP_UI_Init("", 4, 1920, 1080);
        owner.SetPhoto(sepatest::PhotoPath(0), kW, kH);
        ASSERT_TRUE(owner.m_Painter.Start());
        owner.m_Container.OnSelectMask(D(0, 2));
        CSePa_PaintParam& pp = owner.GetPaintParam(D(0, 2));
        pp.m_iMinDiameter = pp.m_iMaxDiameter = 8;
    }
    void TearDown() override { MP_UI_Exit(); }
    CSePa_Painter& painter() { return owner.m_Painter; }
    CSePa_Mask& mask() { return owner.m_Container.GetSelectedMask(); }
    int MaskSum() { return int(std::count_if(mask().GetData(), mask().GetData() + kW * kH, [](uint16_t v) { return v > 0; })); }

    static constexpr int kW = 200;
    static constexpr int kH = 150;
    Owner owner;
};

TEST_F(SePaPainter, StampsKeepTheirStep)
{
    painter().SetActive(1, 0);
    painter().SetMouseState(1);
    painter().BeginStroke();
    EXPECT_EQ(painter().StampStep(), 2);
    const struct
    {
        int m_iX;
        int m_iCount;
    } rows[] = {{50, 1}, {51, 1}, {52, 2}, {53, 2}, {52, 2}, {54, 3}};
    for (const auto& r : rows) {
        painter().UpdateBrush(QPoint(r.m_iX, 50), QPoint(r.m_iX, 50));
        ASSERT_TRUE(painter().GetBrushArea().IsValid());
        painter().Stamp();
        EXPECT_EQ(painter().GetStampCount(), r.m_iCount) << r.m_iX;
    }
    EXPECT_GT(mask().GetData()[50 * kW + 52], 0);
    EXPECT_TRUE(mask().m_pState->m_bActive);
    EXPECT_TRUE(mask().m_pState->m_bHasContent);

    // Without a held stroke, or outside the picture, nothing is stamped.
    painter().SetMouseState(0);
    painter().UpdateBrush(QPoint(120, 100), QPoint(120, 100));
    painter().Stamp();
    EXPECT_EQ(painter().GetStampCount(), 3);
    painter().SetMouseState(1);
    painter().UpdateBrush(QPoint(0, 0), QPoint(kW, 10));
    EXPECT_FALSE(painter().GetBrushArea().IsValid());
}

TEST_F(SePaPainter, PipetteAndFillModesNeverStamp)
{
    for (int mode : {7, 8, 6, 0}) {
        painter().SetActive(mode, 3);
        EXPECT_EQ(painter().GetDataId(), mode == 0 ? -1 : 3);
        painter().SetMouseState(1);
        painter().BeginStroke();
        painter().UpdateBrush(QPoint(60, 60), QPoint(60, 60));
        EXPECT_FALSE(painter().GetBrushArea().IsValid());
        painter().Stamp();
        EXPECT_EQ(painter().GetStampCount(), 0);
    }
    EXPECT_EQ(MaskSum(), 0);
}

TEST_F(SePaPainter, HoverOutsideThePictureClearsThePreview)
{
    painter().SetActive(6, 0);
    owner.GetPaintParam(D(0, 2)).m_Current.m_fTolerance = 0.4f;
    painter().Pick(QPoint(100, 75), true);
    CSePa_Mask& preview = owner.m_Container.GetPreviewMask();
    EXPECT_GT(*std::max_element(preview.GetData(), preview.GetData() + kW * kH), 0);
    EXPECT_TRUE(owner.m_Container.IsPreviewValid());
    EXPECT_EQ(MaskSum(), 0);  // hovering leaves the selected mask alone
    StdoutCapture out;
    painter().Pick(QPoint(-1, 20), true);
    EXPECT_TRUE(out.Text().contains("CSePa_MaskContainer::ClearOverlayMask() -> Done."));
    EXPECT_EQ(*std::max_element(preview.GetData(), preview.GetData() + kW * kH), 0);
    // Applying needs the pick's mouse state.
    painter().Pick(QPoint(100, 75), false);
    EXPECT_EQ(MaskSum(), 0);
    painter().SetMouseState(2);
    painter().Pick(QPoint(100, 75), false);
    EXPECT_GT(MaskSum(), 0);
}

TEST_F(SePaPainter, CalculationNeedsMatchingPictures)
{
    {
        StdoutCapture out;
        EXPECT_EQ(painter().CalcResult(SBrushArea()), 0);
        const QString text = out.Text();
        EXPECT_TRUE(text.contains("CSePa_Painter::PrepareData() -> Prepared for internal use."));
        EXPECT_TRUE(text.contains("CSePa_Painter::CalcResult() -> Calculation: MP_SUCCESS")) << text.toStdString();
    }
    EXPECT_EQ(painter().GetRecord().mask_width, uint32_t(kW));
    EXPECT_EQ(painter().GetRecord().texture_slot[5], -1);
    EXPECT_FLOAT_EQ(painter().GetRecord().composite_zoom[0], 1.0f);
    for (int k = 0; k < 2; ++k) {
        owner.m_bHasPost = k != 0;
        owner.m_iHDRWidth = k == 0 ? 0 : kW - 1;
        StdoutCapture out;
        painter().CalcResult(SBrushArea());
        const QString text = out.Text();
        EXPECT_TRUE(text.contains("CSePa_Painter::CalcResult() -> Calculation: MP_ZEROPOINTER")) << k << text.toStdString();
        EXPECT_EQ(painter().GetRecord().source, nullptr);
        EXPECT_EQ(painter().GetRecord().reference, nullptr);
    }
}

}  // namespace sepa_painter_test
