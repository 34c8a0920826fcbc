// Mask model and mask container: ids, parameter records, composite pictures,
// edits, clipboard and the undo store.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/helper.h"
#include "tests/gui/selectivepainting/sepa_test_util.h"

namespace sepa_model_test {

using sepatest::Owner;
using sepatest::StdoutCapture;
using D = CSePa_MaskDescription;
using P = CSePa_MaskParam;

TEST(SePaModel, IdTablesAndEnabledList)
{
    const struct
    {
        int m_iType, m_iIndex, m_iId;
    } rows[] = {{0, 0, 0}, {0, 14, 14}, {0, 15, -1}, {1, 0, 15}, {1, 7, 22}, {1, 8, -1}, {2, 0, 23},
                {2, 15, 38}, {2, 16, -1}, {3, 0, -1}, {5, 0, -1}, {6, 0, -1}, {-1, 0, -1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.m_iType << "/" << r.m_iIndex);
        EXPECT_EQ(D::IndexToId(r.m_iType, r.m_iIndex), r.m_iId);
        if (r.m_iId >= 0) {
            EXPECT_EQ(D::IdToIndex(r.m_iType, r.m_iId), r.m_iIndex);
        }
    }
    EXPECT_EQ(D::IdToIndex(2, 5), -1);
    EXPECT_EQ(D::IdToIndex(1, 23), -1);
    const int counts[] = {15, 8, 16, 1, 8, 8, 0};
    for (int t = 0; t < 7; ++t) EXPECT_EQ(D::SubTypeCount(t), counts[t]);

    StdoutCapture out;
    EXPECT_FALSE(D::sIsEnabled(3, 39));
    EXPECT_TRUE(D::sIsEnabled(0, 3));
    EXPECT_TRUE(D::sIsEnabled(2, 38));
    EXPECT_FALSE(D::sIsEnabled(6, 3));
    const QString text = out.Text();
    EXPECT_TRUE(text.contains("CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: 3 / 39")) << text.toStdString();
    EXPECT_TRUE(text.contains("Mask not enabled: 6 / 3"));
    EXPECT_FALSE(text.contains("0 / 3"));

    EXPECT_TRUE(D(0, 14).IsValid());
    EXPECT_TRUE(D(2, 23).IsValid());
    EXPECT_FALSE(D(1, 23).IsValid());
    EXPECT_FALSE(D().IsValid());
    EXPECT_FALSE(D(3, 0).IsValid());
    EXPECT_FALSE(D::ForSlot(3, 0).IsValid());
    EXPECT_EQ(D::ForSlot(1, 2), D(1, 17));
}

TEST(SePaModel, ParameterDefaultsAndDifference)
{
    P p;
    p.m_Values.fill(0.9f);
    p.m_iTextureSampling = 3;
    p.SetDefaults();
    EXPECT_FLOAT_EQ(p.m_Values[P::eZOOM], 0.5f);
    EXPECT_FLOAT_EQ(p.m_Values[P::eSCALE], 0.0f);
    EXPECT_FLOAT_EQ(p.m_Values[P::eSPECULARITY], 0.0f);
    EXPECT_FLOAT_EQ(p.m_Values[P::eIMAGE_STRUCTURE], 0.2f);
    EXPECT_FLOAT_EQ(p.Value(P::eIMAGE_STRUCTURE), 0.4f);
    EXPECT_FLOAT_EQ(p.Value(P::eSPECULARITY), 1.0f);
    EXPECT_FLOAT_EQ(p.Value(P::eCOM_LUMINANCE), 1.0f);
    EXPECT_EQ(p.m_iTextureSampling, 0);

    const P fresh;
    EXPECT_FALSE(p.DiffersFrom(fresh));
    // The defaults buttons ignore the picture and the texture choice.
    p.m_iTextureSlot = 805;
    p.m_strImageFile = "/tmp/some.jpg";
    p.m_bTiling = true;
    p.m_iImageWidth = 640;
    EXPECT_FALSE(p.DiffersFrom(fresh));
    p.m_iTextureSampling = 1;
    EXPECT_TRUE(p.DiffersFrom(fresh));
    p.SetDefaults();
    p.m_Values[P::eGAMMA_B] = 0.51f;
    EXPECT_TRUE(p.DiffersFrom(fresh));
    EXPECT_EQ(p.m_strImageFile, "/tmp/some.jpg");
    p.FullReset();
    EXPECT_TRUE(p.m_strImageFile.isEmpty());
    EXPECT_EQ(p.m_iTextureSlot, -1);
    EXPECT_FALSE(p.m_bTiling);
    EXPECT_FALSE(p.DiffersFrom(fresh));

    // Positions outside 0..1 give the range's ends.
    p.m_Values[P::eSCALE] = 2.0f;
    EXPECT_FLOAT_EQ(p.Value(P::eSCALE), 20.0f);
    p.m_Values[P::eSCALE] = -1.0f;
    EXPECT_FLOAT_EQ(p.Value(P::eSCALE), 1.0f);
}

TEST(SePaModel, ImageContainerAndBrushArea)
{
    CSePa_ImageContainer c;
    EXPECT_EQ(c.GetImage(0).m_pData, nullptr);
    EXPECT_TRUE(c.GetPlaceholder().m_Size.isEmpty());
    // An empty size leaves it without pictures.
    c.Init(QSize(0, 6));
    EXPECT_FALSE(c.IsInitialised());
    EXPECT_EQ(c.GetImage(0).m_pData, nullptr);

    // Initialised, every composite slot is a picture of the container's size.
    c.Init(QSize(3, 2));
    EXPECT_EQ(c.GetPlaceholder().m_Size, QSize(3, 2));
    for (int i = 0; i < CSePa_ImageContainer::kImageCount; ++i) {
        EXPECT_EQ(c.GetImage(i).m_Size, QSize(3, 2)) << i;
        EXPECT_NE(c.GetImage(i).GetData(), nullptr) << i;
        EXPECT_FALSE(c.GetState(i).m_bHasContent) << i;
    }
    EXPECT_EQ(c.GetImage(8).m_pData, nullptr);
    EXPECT_EQ(c.GetImage(-1).m_pData, nullptr);
    EXPECT_FALSE(c.FlipHorizontal(8));

    Helper::CRGB48Buffer& img = c.GetImage(1);
    uint16_t* p = img.GetData();
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 18; ++i) p[i] = uint16_t(i);
    const std::vector<uint16_t> before(p, p + 18);
    ASSERT_TRUE(c.FlipHorizontal(1));
    EXPECT_EQ(p[0], 6);   // pixel (2, 0) moved to (0, 0)
    EXPECT_EQ(p[3], 3);   // the middle column stays
    ASSERT_TRUE(c.FlipVertical(1));
    EXPECT_EQ(p[0], 15);  // then row 1 on top
    c.FlipVertical(1);
    c.FlipHorizontal(1);
    EXPECT_EQ(std::vector<uint16_t>(p, p + 18), before);

    // A new size empties the slots' contents.
    c.GetState(1).m_bHasContent = true;
    c.Init(QSize(4, 4));
    EXPECT_EQ(c.GetImage(1).m_Size, QSize(4, 4));
    EXPECT_FALSE(c.GetState(1).m_bHasContent);

    SBrushArea b;
    b.m_iDiameter = 10;
    b.m_fRelSize = 10.0f / 1414.0f;
    b.m_ViewPos = QPoint(5, 5);
    b.m_MaskPos = QPoint(7, 7);
    b.m_Cursor = QImage(4, 4, QImage::Format_ARGB32);
    b.m_bValid = true;
    EXPECT_TRUE(b.IsValid());
    for (int k = 0; k < 5; ++k) {
        SBrushArea x = b;
        if (k == 0) x.m_bValid = false;
        if (k == 1) x.m_iDiameter = 0;
        if (k == 2) x.m_MaskPos = QPoint(-1, 3);
        if (k == 3) x.m_ViewPos = QPoint(3, -1);
        if (k == 4) x.m_Cursor = QImage();
        EXPECT_FALSE(x.IsValid()) << k;
    }
}

// ---------------------------------------------------------------- container

class SePaContainer : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Exit();
        MP_UI_Init("", 4, 1920, 1080);
        owner.SetPhoto(sepatest::PhotoPath(0), kW, kH);
        ASSERT_TRUE(owner.m_Painter.Start());
        ASSERT_TRUE(c().IsInitialised());
        c().OnSelectMask(D(0, 2));
        ASSERT_TRUE(c().IsSelectedValid());
    }
    void TearDown() override { MP_UI_Exit(); }
    CSePa_MaskContainer& c() { return owner.m_Container; }
    uint16_t* Data() { return c().GetSelectedMask().GetData(); }
    std::vector<uint16_t> Mask() { return std::vector<uint16_t>(Data(), Data() + kW * kH); }
    void Fill(uint16_t v) { std::fill_n(Data(), kW * kH, v); }

    static constexpr int kW = 160;
    static constexpr int kH = 120;
    Owner owner;
};

TEST_F(SePaContainer, FallbacksForInvalidDescriptions)
{
    EXPECT_FALSE(c().GetMask(D()).IsValid());
    EXPECT_FALSE(c().GetMask(D(1, 3)).IsValid());
    c().GetParam(D()).m_Values[P::eZOOM] = 0.9f;
    EXPECT_FALSE(c().GetParam(D()).DiffersFromDefaults());
    EXPECT_TRUE(c().GetMask(D(5, 0)).m_iWidth == 0);
    // The type as a whole follows its main mask.
    c().GetMask(D(0, 0)).m_pState->m_bActive = true;
    EXPECT_TRUE(c().GetDisplayState(D(0, 5)).m_bActive);
    EXPECT_TRUE(c().GetDisplayState(D(0, 0)).m_bMain);
    EXPECT_FALSE(c().GetDisplayState(D(4, 40)).m_bActive);
    EXPECT_EQ(c().GetMask(D(2, 30)).m_iWidth, kW);

    c().OnSelectMask(D());
    EXPECT_FALSE(c().InvertSelectedMask());
    EXPECT_FALSE(c().ClearSelectedMask());
    EXPECT_FALSE(c().CopyToClipboard());
}

TEST_F(SePaContainer, FifthSnapshotDropsTheOldest)
{
    for (uint16_t v = 1; v <= 5; ++v) {
        Fill(v);
        c().ClearUndoRedo(true);
    }
    EXPECT_EQ(c().UndoCount(), 4);
    CSePa_Mask* newest = c().TakeUndoRedo(0, false);
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(newest->GetData()[0], 5);
    // Undo four times walks 5, 4, 3, 2; the first snapshot is gone.
    std::vector<uint16_t> seen;
    Fill(9);
    while (c().CanUndoRedo(0)) {
        ASSERT_TRUE(c().UndoRedo(0));
        seen.push_back(Data()[0]);
    }
    EXPECT_EQ(seen, (std::vector<uint16_t>{5, 4, 3, 2}));
}

TEST_F(SePaContainer, UndoStoresRedoOnlyWithAFreePoolBuffer)
{
    for (uint16_t v = 1; v <= 4; ++v) {
        Fill(v);
        c().ClearUndoRedo(true);
    }
    Fill(5);
    // Four in the undo list, one pool buffer left.
    ASSERT_TRUE(c().UndoRedo(0));
    EXPECT_EQ(Data()[0], 4);
    EXPECT_EQ(c().UndoCount(), 3);
    EXPECT_EQ(c().RedoCount(), 1);

    c().ClearUndoRedo(false);  // keeps the redo list: all five in use now
    EXPECT_EQ(c().UndoCount(), 4);
    Fill(6);
    ASSERT_TRUE(c().UndoRedo(0));
    EXPECT_EQ(Data()[0], 4);
    EXPECT_EQ(c().RedoCount(), 1);
    EXPECT_EQ(c().TakeUndoRedo(1, false)->GetData()[0], 5);

    ASSERT_TRUE(c().UndoRedo(1));
    EXPECT_EQ(Data()[0], 5);
    EXPECT_FALSE(c().CanUndoRedo(1));
}

TEST_F(SePaContainer, AnotherMaskEmptiesTheHistory)
{
    c().ClearUndoRedo(true);
    c().ClearUndoRedo(true);
    EXPECT_TRUE(c().CanUndoRedo(0));
    c().OnSelectMask(D(0, 3));
    EXPECT_FALSE(c().CanUndoRedo(0));
    StdoutCapture out;
    c().ClearUndoRedo(true);
    const QString text = out.Text();
    EXPECT_TRUE(text.contains("CSePa_MaskContainer::ClearUndoRedo() -> Mode: 2 -> Done.")) << text.toStdString();
    EXPECT_TRUE(text.contains("CSePa_MaskContainer::CopySelectedMaskToUndoRedo() -> Mode: 0 -> Done."));
    EXPECT_EQ(c().UndoCount(), 1);
    StdoutCapture again;
    c().ClearUndoRedo(true);
    EXPECT_TRUE(again.Text().contains("ClearUndoRedo() -> Mode: 1 -> Done."));
}

TEST_F(SePaContainer, ClipboardAndPasteModes)
{
    EXPECT_FALSE(c().HasClipboard());
    EXPECT_FALSE(c().PasteToSelectedMask(0));
    Fill(1000);
    ASSERT_TRUE(c().CopyToClipboard());
    c().OnSelectMask(D(0, 4));
    EXPECT_TRUE(c().HasClipboard());
    const struct
    {
        int m_iIndex;
        uint16_t m_uiExpected;
    } rows[] = {{0, 1000}, {1, 3000}, {2, 1000}, {3, 2000}, {7, 1000}};
    for (const auto& r : rows) {
        Fill(3000);
        ASSERT_TRUE(c().PasteToSelectedMask(r.m_iIndex)) << r.m_iIndex;
        EXPECT_EQ(Data()[kW * kH - 1], r.m_uiExpected) << r.m_iIndex;
        EXPECT_TRUE(c().GetSelectedMask().m_pState->m_bActive);
    }
    // A clipboard of another size is refused; the mask stays.
    Fill(3000);
    c().GetClipboardMask().CreateMask(kW / 2, kH * 2);
    EXPECT_FALSE(c().PasteToSelectedMask(1));
    EXPECT_EQ(Mask(), std::vector<uint16_t>(kW * kH, 3000));

    StdoutCapture out;
    EXPECT_EQ(CSePa_MaskContainer::TranslateCopyMode(0), 0);
    EXPECT_EQ(CSePa_MaskContainer::TranslateCopyMode(7), 0);
    EXPECT_EQ(CSePa_MaskContainer::TranslateCopyMode(-1), 0);
    EXPECT_EQ(CSePa_MaskContainer::TranslateCopyMode(3), 3);
    EXPECT_TRUE(out.Text().contains("CSePa_MaskContainer::TranslateCopyMode() -> Enum: 7   Int: 0"));
}

TEST_F(SePaContainer, GradientsInvertClearAndUndo)
{
    for (int g : {0, 57, -3}) EXPECT_FALSE(c().AddGradientToSelectedMask(g)) << g;
    EXPECT_EQ(owner.m_iGradientCalls, 0);
    for (int g : {1, 56}) EXPECT_TRUE(c().AddGradientToSelectedMask(g)) << g;
    EXPECT_EQ(owner.m_iGradientCalls, 2);
    EXPECT_TRUE(c().GetSelectedMask().m_pState->m_bHasContent);

    const std::vector<uint16_t> gradient = Mask();
    ASSERT_TRUE(c().InvertSelectedMask());
    EXPECT_EQ(Data()[0], 65535 - gradient[0]);
    ASSERT_TRUE(c().InvertSelectedMask());
    EXPECT_EQ(Mask(), gradient);

    c().ClearUndoRedo(true);
    ASSERT_TRUE(c().ClearSelectedMask());
    EXPECT_FALSE(c().GetSelectedMask().m_pState->m_bHasContent);
    EXPECT_EQ(*std::max_element(Data(), Data() + kW * kH), 0);
    ASSERT_TRUE(c().UndoRedo(0));
    EXPECT_EQ(Mask(), gradient);
    EXPECT_TRUE(c().GetSelectedMask().m_pState->m_bHasContent);
}

TEST_F(SePaContainer, LoadSaveAndABrokenFile)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath("broken.jpg");
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xFF\xD8\xFF\xE0 this is no picture");
    f.close();

    Fill(1234);
    owner.m_strNextFile.clear();
    EXPECT_FALSE(c().LoadToSelectedMask());
    owner.m_strNextFile = broken;
    {
        StdoutCapture out;
        EXPECT_FALSE(c().LoadToSelectedMask());
        const QString text = out.Text();
        EXPECT_TRUE(text.contains("CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: 160/120    Result: MP_OUTOFMEMORY"))
            << text.toStdString();
    }
    EXPECT_EQ(Mask(), std::vector<uint16_t>(kW * kH, 1234));

    owner.m_strNextFile = sepatest::PhotoPath(1);
    EXPECT_TRUE(c().LoadToSelectedMask());
    EXPECT_NE(Mask(), std::vector<uint16_t>(kW * kH, 1234));
    EXPECT_TRUE(c().GetSelectedMask().m_pState->m_bActive);
    EXPECT_TRUE(c().SaveSelectedMask());
    EXPECT_EQ(owner.m_iSavedWidth, kW);
}

TEST_F(SePaContainer, PartialOverlayRendersOnlyTheBrushSquare)
{
    Fill(0);
    c().GetSelectedMask().m_pState->m_bActive = true;
    c().RefreshOverlay();
    ASSERT_TRUE(c().IsOverlayValid());
    EXPECT_EQ(qAlpha(c().GetOverlayImage().pixel(80, 60)), 0);

    // The whole mask changes, but only the stamp's square (plus 2) is drawn.
    Fill(65535);
    SBrushArea b;
    b.m_iDiameter = 10;
    b.m_fRelSize = 10.0f / 1414.0f;
    b.m_ViewPos = QPoint(0, 0);
    b.m_MaskPos = QPoint(80, 60);
    b.m_Cursor = QImage(2, 2, QImage::Format_ARGB32);
    b.m_bValid = true;
    ASSERT_TRUE(c().MarkSelectedMaskChanged(b));
    const QImage& o = c().GetOverlayImage();
    EXPECT_EQ(qAlpha(o.pixel(80, 60)), 255);
    EXPECT_EQ(qAlpha(o.pixel(73, 53)), 255);  // 80 - 5 - 2
    EXPECT_EQ(qAlpha(o.pixel(72, 60)), 0);
    EXPECT_EQ(qAlpha(o.pixel(86, 66)), 255);  // 80 - 5 + 10 + 2 - 1
    EXPECT_EQ(qAlpha(o.pixel(87, 60)), 0);
    EXPECT_GT(qRed(o.pixel(80, 60)), qBlue(o.pixel(80, 60)));
    // A stamp at the corner is clipped into the mask.
    b.m_MaskPos = QPoint(0, 0);
    c().MarkSelectedMaskChanged(b);
    EXPECT_EQ(qAlpha(o.pixel(0, 0)), 255);

    c().GetSelectedMask().m_pState->m_bActive = false;
    c().RefreshOverlay();
    EXPECT_EQ(qAlpha(c().GetOverlayImage().pixel(80, 60)), 0);
}

}  // namespace sepa_model_test
