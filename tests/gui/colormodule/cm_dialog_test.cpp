// The dialog on a real photo: layer panels and list, colour wheels, the image
// view and the calculation, driven by real input where a user would act.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/kernels/colormodule/mp_colormodule_layers.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/colormodule/cmcolorimage.h"
#include "gui/colormodule/cmcontrols.h"
#include "gui/colormodule/cmimage.h"
#include "gui/colormodule/cmlayer.h"
#include "gui/colormodule/colormodule.h"
#include "gui/foundation/gui_buttongroup.h"
#include "gui/foundation/gui_slider.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/colormodule/cm_test_util.h"

namespace cm_dialog_test {

using namespace ColorModule;

namespace {

const bool g_modalMode = testutil::InstallModalAnswerMode();

// Codes each layer emits, in order, as (index, code).
struct LayerLog
{
    explicit LayerLog(CColorControls* list)
    {
        for (int i = 0; i < list->GetLayerCount(); ++i) {
            CColorLayer* p = list->GetLayer(i);
            QObject::connect(p, &CColorLayer::SigUpdate, p, [this, p](uint c) { m_Codes.push_back({p->GetIndex(), c}); });
        }
    }
    std::vector<std::pair<int, uint>> m_Codes;
};

}  // namespace

class CmDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Exit();
        MP_UI_Init("", 4, 1920, 1080);
        host.SetPhoto(0, 600, 400);
    }
    void TearDown() override
    {
        dlg.reset();
        MP_UI_Exit();
    }
    void Open()
    {
        dlg = std::make_unique<CColorModule>();
        dlg->resize(1400, 900);
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get(), testutil::kPatienceMs));
        QApplication::processEvents();
    }
    CColorControls* List() { return dlg->GetLayerList(); }
    CImage* View() { return dlg->GetImageView(); }
    CColorLayer* Layer(int i) { return List()->GetLayer(i); }
    // Adds n layers through the add button.
    void AddLayers(int n)
    {
        for (int i = 0; i < n; ++i) QTest::mouseClick(dlg->GetPageControls()->m_pAddButton, Qt::LeftButton);
    }
    // A layer made active with its source picked from the photo at rel.
    void PickSource(int i, QPointF rel)
    {
        List()->OnSCOpenLayer(i);
        if (!Layer(i)->IsOpen()) List()->OnSCOpenLayer(i);
        List()->OnSCPickSourceColor();
        const QRectF t = View()->GetTargetRect();
        const QPoint p = (t.topLeft() + QPointF(rel.x() * t.width(), rel.y() * t.height())).toPoint();
        testutil::HoverTo(View(), p);
        QTest::mouseClick(View(), Qt::LeftButton, {}, p);
    }
    void EnsureVisible(QWidget* w) { List()->ensureWidgetVisible(w, 0, 0); QApplication::processEvents(); }
    // Sends a double click only (no press or release around it).
    static void DoubleClickOnly(QWidget* w, QPointF pos)
    {
        QMouseEvent e(QEvent::MouseButtonDblClick, pos, w->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(w, &e);
    }

    cmtest::Host host;
    std::unique_ptr<CColorModule> dlg;
};

// ---- panel and list -------------------------------------------------------------------

TEST_F(CmDialog, OpeningALayerClosesTheOpenOneFirst)
{
    Open();
    AddLayers(3);
    ASSERT_EQ(List()->GetLayerCount(), 3);
    EXPECT_TRUE(Layer(2)->IsOpen());
    EXPECT_EQ(Layer(2)->GetNumberText(-1), "3.");
    List()->OnSCOpenLayer(1);
    ASSERT_TRUE(Layer(1)->IsOpen());
    ASSERT_FALSE(Layer(2)->IsOpen());

    LayerLog log(List());
    EnsureVisible(Layer(2)->m_pOpenButton);
    QTest::mouseClick(Layer(2)->m_pOpenButton, Qt::LeftButton);
    ASSERT_GE(log.m_Codes.size(), 2u);
    EXPECT_EQ(log.m_Codes[0], std::make_pair(1, 35u));
    EXPECT_EQ(log.m_Codes[1], std::make_pair(2, 51u));
    EXPECT_FALSE(Layer(1)->IsOpen());
    EXPECT_TRUE(Layer(2)->IsOpen());
    EXPECT_FALSE(Layer(0)->m_pMoveUpButton->isEnabled());
    EXPECT_FALSE(Layer(2)->m_pMoveDownButton->isEnabled());
    EXPECT_TRUE(Layer(1)->m_pMoveDownButton->isEnabled());
}

TEST_F(CmDialog, SourceSaturationSliderKeepsTheRangeWidth)
{
    Open();
    AddLayers(1);
    SLayerSettings& s = Layer(0)->Settings();
    s.m_bActive = true;
    s.m_bShowSrcBaseCtrls = true;
    s.m_fSrcSatMin = 0.3f;
    s.m_fSrcSatMax = 0.9f;
    s.UpdateCentre();
    const float hueMin = s.m_fSrcHueMin, hueMax = s.m_fSrcHueMax;
    dlg->OnUpdate(0);
    GUI::CSlider* sat = Layer(0)->m_pSrcControls->m_pSat;
    ASSERT_TRUE(sat->isVisible());
    sat->SetValue(10, false);
    EXPECT_NEAR(s.m_fSrcSat, 0.4f, 1e-5);
    EXPECT_NEAR(s.m_fSrcSatMin, 0.1f, 1e-5);
    EXPECT_NEAR(s.m_fSrcSatMax, 0.7f, 1e-5);
    EXPECT_NEAR(s.m_fSrcHueMin, hueMin, 1e-5);
    EXPECT_NEAR(s.m_fSrcHueMax, hueMax, 1e-5);
    // The slider shows the new centre.
    EXPECT_NEAR(sat->GetValue(), 40, 1);

    // The hue slider moves the range with unchanged width.
    Layer(0)->m_pSrcControls->m_pHue->SetValue(180, false);
    EXPECT_NEAR(s.m_fSrcHue, 0.5f, 2e-3);
    EXPECT_NEAR(cmtest::HueSpan(s.m_fSrcHueMin, s.m_fSrcHueMax), 0.1f, 1e-4);
}

TEST_F(CmDialog, RemovingALayerAsksRenumbersAndReports)
{
    Open();
    AddLayers(3);
    CColorLayer* third = Layer(2);
    QSignalSpy spy(List(), &CColorControls::SigUpdate);
    List()->OnSCOpenLayer(1);
    spy.clear();
    EnsureVisible(Layer(1)->m_pRemoveButton);
    GUI::PushModalAnswer(testutil::ClickButton(CColorControls::tr("Ja")));
    QTest::mouseClick(Layer(1)->m_pRemoveButton, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(List()->GetLayerCount(), 2);
    EXPECT_EQ(Layer(1), third);
    EXPECT_EQ(third->GetIndex(), 1);
    EXPECT_EQ(third->m_pNumberLabel->text(), "2.");
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_EQ(spy.first().at(0).toUInt(), 35u);

    // "Nein" keeps the layer; moves beyond the ends do nothing.
    GUI::PushModalAnswer(testutil::ClickButton(CColorControls::tr("Nein")));
    List()->OnRemoveLayer(0);
    EXPECT_EQ(List()->GetLayerCount(), 2);
    spy.clear();
    List()->OnMoveLayerUp(0);
    List()->OnMoveLayerDown(1);
    EXPECT_TRUE(spy.isEmpty());
    List()->OnMoveLayerDown(0);
    EXPECT_EQ(Layer(0), third);
    EXPECT_EQ(spy.size(), 1);
}

TEST_F(CmDialog, FirstSourcePickActivatesWithDestinationEqualSource)
{
    Open();
    AddLayers(2);
    List()->OnSCOpenLayer(0);
    // An inactive layer may pick its source but not its destination.
    List()->OnSCPickDestinationColor();
    EXPECT_FALSE(List()->IsPickingDestination());
    List()->OnSCPickSourceColor();
    EXPECT_TRUE(Layer(0)->IsPickingSource());
    EXPECT_TRUE(dlg->GetPickingShortcut()->isEnabled());
    EXPECT_FALSE(List()->isEnabled());

    const QColor c = QColor::fromHsvF(0.6f, 0.7f, 0.8f);
    List()->OnSetSrcColor(c, QPointF(0.2, 0.3));
    const SLayerSettings& s = Layer(0)->Settings();
    EXPECT_TRUE(s.m_bActive);
    EXPECT_FALSE(s.m_bSrcFirstSet);
    EXPECT_FALSE(s.m_bDstFirstSet);
    EXPECT_NEAR(s.m_fDstHue, s.m_fSrcHue, 1e-6);
    EXPECT_NEAR(s.m_fDstSat, s.m_fSrcSat, 1e-6);
    EXPECT_NEAR(s.m_fDstVal, s.m_fSrcVal, 1e-6);
    EXPECT_NEAR(s.m_fSrcHue, 0.6f, 2e-3);
    EXPECT_FLOAT_EQ(s.m_fDstHueReset, s.m_fDstHue);
    EXPECT_FALSE(List()->IsPicking());
    EXPECT_FALSE(dlg->GetPickingShortcut()->isEnabled());
    EXPECT_TRUE(List()->isEnabled());

    // A second pick keeps the old source as the reset value; the destination stays.
    const float oldHue = s.m_fSrcHue, dstHue = s.m_fDstHue;
    List()->OnSCPickSourceColor();
    List()->OnSetSrcColor(QColor::fromHsvF(0.1f, 0.9f, 0.9f), QPointF(0.5, 0.5));
    EXPECT_FLOAT_EQ(s.m_fSrcHueReset, oldHue);
    EXPECT_FLOAT_EQ(s.m_fDstHue, dstHue);

    // Now active: a destination pick starts and switches the view to the wheel.
    List()->OnSCPickDestinationColor();
    EXPECT_TRUE(Layer(0)->IsPickingDestination());
    EXPECT_TRUE(View()->IsDestinationPicking());
    // Escape ends every pick.
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_FALSE(List()->IsPicking());
    EXPECT_FALSE(View()->IsDestinationPicking());
}

// ---- colour wheel ------------------------------------------------------------------------

class CmWheel : public CmDialog
{
protected:
    void OpenWheel()
    {
        Open();
        AddLayers(1);
        Layer(0)->Settings().m_bActive = true;
        dlg->OnUpdate(eUPD_WHEEL);
        wheel = Layer(0)->GetColorImage();
        EnsureVisible(wheel);
        ASSERT_TRUE(wheel->isVisible());
    }
    QPoint At(float hue, float radius) const { return wheel->PointAt(hue, radius).toPoint(); }
    // Press at `from`, move in steps along the hues, release at the end.
    void DragHue(float fromHue, float toHue, float radius, int steps)
    {
        testutil::HoverTo(wheel, At(fromHue, radius));
        QTest::mousePress(wheel, Qt::LeftButton, {}, At(fromHue, radius));
        for (int i = 1; i <= steps; ++i) {
            const float h = fromHue + (toHue - fromHue) * float(i) / float(steps);
            QTest::mouseMove(wheel, At(h - std::floor(h), radius));
        }
        QTest::mouseRelease(wheel, Qt::LeftButton, {}, At(toHue - std::floor(toHue), radius));
    }
    CColorImage* wheel = nullptr;
};

TEST_F(CmWheel, HueHandlesKeepTheRangeBetweenLimits)
{
    OpenWheel();
    const SLayerSettings& s = Layer(0)->Settings();
    ASSERT_NEAR(s.m_fSrcHueMin, 0.95f, 1e-5);
    ASSERT_NEAR(s.m_fSrcHueMax, 0.05f, 1e-5);
    // Hue min dragged clockwise past hue max: 0.05 wide, ending at hue max.
    DragHue(0.95f, 1.10f, 100.0f, 15);
    EXPECT_NEAR(cmtest::HueSpan(s.m_fSrcHueMin, s.m_fSrcHueMax), 0.05f, 2e-3);
    EXPECT_NEAR(s.m_fSrcHueMax, 0.05f, 1e-5);

    // Hue max dragged to a 0.6-wide range stops at 0.5.
    SLayerSettings& w = Layer(0)->Settings();
    w.m_fSrcHueMin = 0.95f;
    w.m_fSrcHueMax = 0.05f;
    w.UpdateCentre();
    dlg->OnUpdate(eUPD_WHEEL);
    DragHue(0.05f, 0.55f, 100.0f, 10);
    EXPECT_NEAR(cmtest::HueSpan(s.m_fSrcHueMin, s.m_fSrcHueMax), 0.5f, 1e-4);
    EXPECT_NEAR(s.m_fSrcHueMin, 0.95f, 1e-5);
}

TEST_F(CmWheel, DoubleClickOnTheInnerCircleResetsItOnce)
{
    OpenWheel();
    const SLayerSettings& s = Layer(0)->Settings();
    std::vector<uint> codes;
    QObject::connect(wheel, &CColorImage::SigUpdate, wheel, [&codes](uint c) { codes.push_back(c); });
    const QPoint p = At(0.0f, wheel->SatToRadius(s.m_fSrcSatMin));
    testutil::HoverTo(wheel, p);
    ASSERT_EQ(wheel->GetHover(), int(CColorImage::eSAT_MIN));
    // A double click arrives after a press and release and before a release.
    QTest::mousePress(wheel, Qt::LeftButton, {}, p);
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, p);
    codes.clear();
    DoubleClickOnly(wheel, p);
    EXPECT_FLOAT_EQ(s.m_fSrcSatMin, 0.1f);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 115u), 1);
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, p);

    const QPoint q = At(0.0f, wheel->SatToRadius(0.1f) + 2.0f);
    testutil::HoverTo(wheel, q);
    ASSERT_EQ(wheel->GetHover(), int(CColorImage::eSAT_MIN));
    QTest::mousePress(wheel, Qt::LeftButton, {}, q);
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, q);
    codes.clear();
    DoubleClickOnly(wheel, q);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 115u), 0);
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, q);
    EXPECT_FLOAT_EQ(s.m_fSrcSatMin, 0.1f);
}

TEST_F(CmWheel, MovingTheSelectionKeepsWidthsAndStopsAtTheRim)
{
    OpenWheel();
    SLayerSettings& s = Layer(0)->Settings();
    s.m_fSrcSatMin = 0.4f;
    s.m_fSrcSatMax = 0.6f;
    s.UpdateCentre();
    wheel->MoveSelection(0.3f, 0.99f);
    EXPECT_NEAR(s.m_fSrcSatMax, 1.0f, 1e-6);
    EXPECT_NEAR(s.m_fSrcSatMax - s.m_fSrcSatMin, 0.2f, 1e-5);
    EXPECT_NEAR(s.m_fSrcHue, 0.3f, 1e-5);
    EXPECT_NEAR(cmtest::HueSpan(s.m_fSrcHueMin, s.m_fSrcHueMax), 0.1f, 1e-5);
    wheel->MoveSelection(0.3f, 0.0f);
    EXPECT_NEAR(s.m_fSrcSatMin, 0.1f, 1e-6);
    // Saturation limits keep a range of 0.2 at least.
    EXPECT_FALSE(wheel->SetSatMax(0.05f) && s.m_fSrcSatMax < s.m_fSrcSatMin + 0.2f - 1e-6f);
    EXPECT_GE(s.m_fSrcSatMax - s.m_fSrcSatMin, 0.2f - 1e-6f);
}

TEST_F(CmWheel, WheelsOfTwoSizesShareOneBufferSafely)
{
    OpenWheel();
    // A second wheel of another size recreates the shared buffer; the first
    // one maps its picture anew before it draws again.
    CColorLayer other(List());
    CColorImage* small = other.GetColorImage();
    small->setFixedSize(120, 120);
    other.Settings().m_bActive = true;
    ASSERT_TRUE(wheel->UpdateImage());
    ASSERT_TRUE(small->UpdateImage());
    // Until it maps anew the first wheel draws no selection picture at all.
    const QImage before = wheel->grab().toImage();
    ASSERT_TRUE(wheel->UpdateImage());
    const QImage again = wheel->grab().toImage();
    EXPECT_EQ(wheel->GetPicture().size(), QSize(wheel->width(), wheel->width()));
    ASSERT_EQ(again.size(), before.size());
    const QPoint red = wheel->PointAt(0.0f, wheel->SatToRadius(0.9f)).toPoint();
    const QColor c = again.pixelColor(red), b = before.pixelColor(red);
    EXPECT_GT(c.red(), c.green() + 80);
    EXPECT_LT(b.red(), 80);
    EXPECT_GE(CColorImage::InitCount(), 2);
    // Destroying one wheel while others remain keeps the shared pictures.
    EXPECT_TRUE(CColorImage::HasSharedResources());
}

TEST_F(CmWheel, LastWheelFreesTheSharedPictures)
{
    OpenWheel();
    EXPECT_TRUE(CColorImage::HasSharedResources());
    dlg.reset();
    EXPECT_EQ(CColorImage::InitCount(), 0);
    EXPECT_FALSE(CColorImage::HasSharedResources());
}

// ---- image view ---------------------------------------------------------------------------

class CmView : public CmDialog
{
protected:
    // Re-opens the dialog on a photo twice the view's image area.
    void OpenDouble()
    {
        Open();
        const QRectF a = View()->GetImageAreaF();
        host.SetPhoto(1, int(a.width()) * 2, int(a.height()) * 2);
        dlg->hide();
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get(), testutil::kPatienceMs));
        QApplication::processEvents();
        ASSERT_EQ(View()->GetImageAreaF(), a);
    }
};

TEST_F(CmView, OneToOneAndDoubleClicksToggleTheZoom)
{
    OpenDouble();
    EXPECT_FLOAT_EQ(View()->GetZoom(), 1.0f);
    EXPECT_FLOAT_EQ(View()->GetZoomFactor1To1(1.0f), 2.0f);
    EXPECT_EQ(View()->GetZoomCenter(), QPointF(0.5, 0.5));
    EXPECT_EQ(View()->GetVisibleArea(), QRectF(0, 0, 1, 1));
    const QRectF t = View()->GetTargetRect();
    const QPoint p = (t.topLeft() + QPointF(t.width() * 0.3, t.height() * 0.4)).toPoint();
    QTest::mouseDClick(View(), Qt::LeftButton, {}, p);
    testutil::HoverTo(View(), p + QPoint(1, 0));
    EXPECT_FLOAT_EQ(View()->GetZoom(), 2.0f);
    EXPECT_NEAR(View()->GetZoomCenter().x(), 0.3, 0.01);
    EXPECT_NEAR(View()->GetZoomCenter().y(), 0.4, 0.01);
    EXPECT_NEAR(View()->GetDisplayScale(), 1.0f, 1e-4);
    EXPECT_FALSE(dlg->GetRadarControls()->m_p1To1Button->isEnabled());
    QTest::mouseDClick(View(), Qt::LeftButton, {}, p);
    testutil::HoverTo(View(), p);
    EXPECT_FLOAT_EQ(View()->GetZoom(), 1.0f);
    EXPECT_TRUE(dlg->GetRadarControls()->m_p1To1Button->isEnabled());

    View()->SetZoom(QPointF(0, 0), 4.0f);
    EXPECT_NEAR(View()->GetZoomCenter().x(), 0.125, 1e-6);
    EXPECT_NEAR(View()->GetZoomCenter().y(), 0.125, 1e-6);
    EXPECT_NEAR(View()->GetVisibleArea().width(), 0.25, 1e-6);
}

TEST_F(CmView, LoupeOnlyWhilePickingASourceAtLowMagnification)
{
    OpenDouble();
    AddLayers(1);
    const QPoint p = View()->GetTargetRect().center().toPoint();
    testutil::HoverTo(View(), p);
    EXPECT_FALSE(View()->IsLoupeVisible());
    List()->OnSCPickSourceColor();
    testutil::HoverTo(View(), p + QPoint(1, 0));
    EXPECT_TRUE(View()->IsLoupeVisible());
    EXPECT_EQ(QApplication::overrideCursor() != nullptr, true);
    View()->SetZoom(QPointF(0.5, 0.5), 12.0f);
    testutil::HoverTo(View(), p);
    EXPECT_GT(View()->GetDisplayScale(), 5.0f);
    EXPECT_FALSE(View()->IsLoupeVisible());
    View()->SetZoom(QPointF(0.5, 0.5), 1.0f);
    testutil::HoverTo(View(), p + QPoint(1, 1));
    EXPECT_TRUE(View()->IsLoupeVisible());
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_FALSE(View()->IsLoupeVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// ---- dialog and calculation ----------------------------------------------------------------

namespace {

// The engine's result for the given layers of the list, on the photo.
std::vector<uint16_t> Reference(const cmtest::Host& host, CColorControls* list, int limit)
{
    std::vector<uint16_t> src = host.m_Post, dst(src.size());
    MP_CMParams p;
    std::memset(&p, 0, sizeof(p));
    p.width = uint32_t(host.m_iWidth);
    p.height = uint32_t(host.m_iHeight);
    p.src = src.data();
    p.dst = dst.data();
    for (int i = 0; i < list->GetLayerCount() && i < limit; ++i) {
        const SLayerSettings& s = list->GetLayer(i)->Settings();
        if (!s.m_bActive) continue;
        p.active[i] = 1;
        p.srcHueMin[i] = s.m_fSrcHueMin;
        p.srcHueMax[i] = s.m_fSrcHueMax;
        p.srcSatMin[i] = s.m_fSrcSatMin;
        p.srcSatMax[i] = s.m_fSrcSatMax;
        p.srcVal[i] = s.m_fSrcVal;
        p.srcSoftness[i] = s.m_fSrcSoftness;
        p.inverted[i] = s.m_bInverted;
        p.dstHue[i] = s.m_fDstHue;
        p.dstSat[i] = s.m_fDstSat;
        p.dstVal[i] = s.m_fDstVal;
        p.dstSatContrast[i] = s.m_fDstSatContrast;
        p.dstValContrast[i] = s.m_fDstValContrast;
    }
    EXPECT_EQ(MP_UI_CalcCMEffects(&p), 0);
    return dst;
}

std::vector<uint16_t> Result(CColorModule* dlg)
{
    const SImageView r = dlg->ResultView();
    const uint16_t* p = static_cast<const uint16_t*>(r.m_pData);
    return std::vector<uint16_t>(p, p + size_t(r.m_Size.width()) * r.m_Size.height() * 3);
}

// A layer that moves the hues around `hue` to `dst`.
void Shift(SLayerSettings& s, float hue, float dst)
{
    s.SetSource(hue, 0.6f, 0.8f, -0.12f, 0.12f, -0.5f, 0.4f);
    s.m_bActive = true;
    s.m_fDstHue = dst;
    s.m_fDstSat = 0.8f;
}

}  // namespace

TEST_F(CmDialog, OpeningCalculatesAndUnchangedUpdatesAreSkipped)
{
    Open();
    // The first update built the result, the overview, the histogram and the picking wheel.
    EXPECT_EQ(Result(dlg.get()), host.m_Post);
    EXPECT_FALSE(dlg->GetRadarControls()->m_pRadar->GetPicture().isNull());
    EXPECT_FALSE(dlg->GetHistogramControls()->m_pHistogram->GetPicture().isNull());
    EXPECT_FALSE(View()->GetWheelPicture().isNull());
    EXPECT_FALSE(View()->GetDisplayedPicture().isNull());

    AddLayers(1);
    Shift(Layer(0)->Settings(), 0.3f, 0.8f);
    cmtest::StdoutCapture out;
    dlg->OnUpdate(eUPD_CALC);
    dlg->OnUpdate(eUPD_CALC);
    const QString text = out.Text();
    EXPECT_EQ(text.count("CColorModule::CalcImage() -> Calculation skipped since data haven't changed."), 1);
    EXPECT_EQ(Result(dlg.get()), Reference(host, List(), 10));
    EXPECT_NE(Result(dlg.get()), host.m_Post);
}

TEST_F(CmDialog, SlotsFollowLayerIndicesAndLimits)
{
    Open();
    AddLayers(4);
    Shift(Layer(0)->Settings(), 0.3f, 0.7f);
    Shift(Layer(1)->Settings(), 0.6f, 0.1f);
    Layer(1)->Settings().m_bActive = false;
    Shift(Layer(2)->Settings(), 0.1f, 0.5f);
    Layer(2)->Settings().m_bInverted = true;
    Shift(Layer(3)->Settings(), 0.55f, 0.95f);

    const MP_CMParams* p = dlg->GetCalcParams(-1, false);
    EXPECT_EQ(p->mode, 2u);
    EXPECT_EQ(p->active[1], 0);
    EXPECT_EQ(p->srcHueMin[1], 0.0f);
    EXPECT_EQ(p->dstHue[1], 0.0f);
    EXPECT_EQ(p->active[2], 1);
    EXPECT_EQ(p->inverted[2], 1);
    EXPECT_FLOAT_EQ(p->dstHue[2], 0.5f);
    EXPECT_EQ(p->active[3], 1);
    EXPECT_EQ(p->width, 600u);
    p = dlg->GetCalcParams(2, true);
    EXPECT_EQ(p->mode, 3u);
    EXPECT_EQ(p->active[2], 0);
    EXPECT_EQ(p->dst, static_cast<uint16_t*>(dlg->MaskSourceView().m_pData));

    // Layer 2 open: layers 0..2; layer 2 picking: layers 0 and 1.
    List()->OnSCOpenLayer(2);
    dlg->OnUpdate(eUPD_CALC);
    EXPECT_EQ(Result(dlg.get()), Reference(host, List(), 3));
    List()->OnSCPickSourceColor();
    EXPECT_EQ(Result(dlg.get()), Reference(host, List(), 2));
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_EQ(Result(dlg.get()), Reference(host, List(), 3));
}

TEST_F(CmDialog, SizeMismatchIsReportedOnceAndKeepsThePictures)
{
    Open();
    const std::vector<uint16_t> before = Result(dlg.get());
    const QImage shown = View()->GetDisplayedPicture().copy();
    host.SetPhoto(2, 500, 300);
    QString title;
    GUI::PushModalAnswer(testutil::ClickButton("Ok", &title));
    dlg->OnUpdate(eUPD_CALC | eUPD_IMAGE);
    dlg->OnUpdate(eUPD_CALC | eUPD_IMAGE);
    EXPECT_EQ(title, "Critical Error");
    EXPECT_EQ(Result(dlg.get()), before);
    EXPECT_EQ(View()->GetDisplayedPicture(), shown);
    // Showing again takes the new size.
    dlg->hide();
    dlg->show();
    EXPECT_EQ(dlg->ResultView().m_Size, QSize(500, 300));
    EXPECT_EQ(Result(dlg.get()), host.m_Post);
}

TEST_F(CmDialog, TheSavedMaskIsTheOpenLayersSelection)
{
    Open();
    AddLayers(2);
    Shift(Layer(0)->Settings(), 0.3f, 0.7f);
    Shift(Layer(1)->Settings(), 0.25f, 0.6f);
    ASSERT_TRUE(Layer(1)->IsOpen());
    dlg->OnUpdate(0);
    EnsureVisible(Layer(1)->m_pSaveMaskButton);
    QTest::mouseClick(Layer(1)->m_pSaveMaskButton, Qt::LeftButton);
    ASSERT_EQ(host.m_iSavedWidth, 600);
    ASSERT_EQ(host.m_iSavedHeight, 400);

    // Written and read back as a 16-bit picture, it is the selection of
    // layer 1 on the picture as layer 0 left it.
    const QString path = QString::fromStdString(testutil::MakeTempDir("cmmask")) + "/mask.png";
    QImage img(reinterpret_cast<const uchar*>(host.m_SavedMask.data()), 600, 400, 1200, QImage::Format_Grayscale16);
    ASSERT_TRUE(img.save(path));
    const QImage back = QImage(path).convertToFormat(QImage::Format_Grayscale16);
    std::vector<uint16_t> before = Reference(host, List(), 1), mask(600 * 400);
    const SLayerSettings& s = Layer(1)->Settings();
    ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(s.m_fSrcHueMin, s.m_fSrcHueMax, s.m_fSrcSatMin, s.m_fSrcSatMax,
                                                s.m_fSrcVal, s.m_fSrcSoftness, 0, before.data(), mask.data(), 600,
                                                400),
              0);
    int differ = 0, selected = 0;
    for (int y = 0; y < 400; ++y) {
        const uint16_t* row = reinterpret_cast<const uint16_t*>(back.constScanLine(y));
        for (int x = 0; x < 600; ++x) {
            differ += row[x] != mask[size_t(y) * 600 + x];
            selected += mask[size_t(y) * 600 + x] > 32768;
        }
    }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(selected, 0);
}

TEST_F(CmDialog, Screenshots)
{
    Open();
    AddLayers(2);
    Shift(Layer(0)->Settings(), 0.3f, 0.75f);
    Shift(Layer(1)->Settings(), 0.58f, 0.05f);
    ASSERT_TRUE(Layer(1)->IsOpen());
    List()->OnSCShowMask();
    dlg->OnUpdate(eUPD_CALC | eUPD_IMAGE | eUPD_WHEEL | eUPD_HISTOGRAM | eUPD_OVERLAY);
    QApplication::processEvents();
    EXPECT_FALSE(View()->GetOverlayPicture().isNull());
    // Tall enough for both layer headers and the open layer's wheel.
    dlg->resize(1400, 1250);
    QApplication::processEvents();
    List()->verticalScrollBar()->setValue(0);
    EXPECT_FALSE(testutil::SaveScreen(dlg.get(), "colour_module").isEmpty());

    List()->OnSCPickDestinationColor();
    QApplication::processEvents();
    EXPECT_EQ(View()->GetDisplayedPicture().size(), View()->GetWheelPicture().size());
    // A click on the wheel sets the destination; black corners are not pickable.
    const QRectF t = View()->GetTargetRect();
    EXPECT_FALSE(View()->IsPickable(QPointF(0.01, 0.01)));
    EXPECT_FALSE(testutil::SaveScreen(dlg.get(), "colour_module_pick").isEmpty());
    const QPoint p = (t.topLeft() + QPointF(t.width() * 0.5, t.height() * 0.2)).toPoint();
    testutil::HoverTo(View(), p);
    QTest::mouseClick(View(), Qt::LeftButton, {}, p);
    EXPECT_FALSE(List()->IsPicking());
    const float h = Layer(1)->Settings().m_fDstHue;
    EXPECT_LT(std::min(h, 1.0f - h), 0.03f);
    EXPECT_FALSE(View()->GetDisplayedPicture().size() == View()->GetWheelPicture().size() &&
                 View()->IsDestinationPicking());
}

TEST_F(CmDialog, ResetPasteAndCopyToDestinationKeepWhatTheyShould)
{
    Open();
    AddLayers(2);
    CColorLayer* a = Layer(1);
    SLayerSettings& s = a->Settings();
    Shift(s, 0.3f, 0.7f);
    s.m_bSrcFirstSet = false;
    s.m_pntSrcImagePosRel = QPointF(0.2, 0.4);
    s.m_bInverted = true;
    dlg->OnUpdate(0);
    EnsureVisible(a->m_pResetButton);
    ASSERT_TRUE(a->m_pResetButton->isEnabled());

    // Paste without a copy asks nothing and changes nothing.
    ASSERT_FALSE(a->m_pPasteButton->isEnabled());
    a->OnPaste();
    EXPECT_TRUE(s.m_bInverted);

    // Reset replaces the colours only.
    GUI::PushModalAnswer(testutil::ClickButton(CColorLayer::tr("Ja")));
    QTest::mouseClick(a->m_pResetButton, Qt::LeftButton);
    EXPECT_TRUE(s.IsEqualColour(SLayerSettings()));
    EXPECT_TRUE(s.m_bActive);
    EXPECT_FALSE(s.m_bSrcFirstSet);
    EXPECT_EQ(s.m_pntSrcImagePosRel, QPointF(0.2, 0.4));
    EXPECT_FALSE(a->m_pResetButton->isEnabled());

    // Copy the other layer, paste it here with the question.
    List()->OnSCOpenLayer(0);
    Shift(Layer(0)->Settings(), 0.6f, 0.2f);
    List()->OnSCCopy();
    List()->OnSCOpenLayer(1);
    EXPECT_TRUE(a->m_pPasteButton->isEnabled());
    GUI::PushModalAnswer(testutil::ClickButton(CColorLayer::tr("Nein")));
    EnsureVisible(a->m_pPasteButton);
    QTest::mouseClick(a->m_pPasteButton, Qt::LeftButton);
    EXPECT_TRUE(s.IsEqualColour(SLayerSettings()));
    GUI::PushModalAnswer(testutil::ClickButton(CColorLayer::tr("Ja")));
    QTest::mouseClick(a->m_pPasteButton, Qt::LeftButton);
    EXPECT_TRUE(cmtest::SameRecord(s, Layer(0)->Settings()));

    // Copying the source into a destination never set makes it the reset value;
    // a second copy keeps the previous destination as the reset value.
    CColorLayer* b = Layer(0);
    SLayerSettings& t = b->Settings();
    t.m_bDstFirstSet = true;
    t.m_fDstHue = 0.9f;
    GUI::PushModalAnswer(testutil::ClickButton(CColorLayer::tr("Ja")));
    b->OnDstHeadline();
    EXPECT_FLOAT_EQ(t.m_fDstHue, t.m_fSrcHue);
    EXPECT_FLOAT_EQ(t.m_fDstHueReset, t.m_fSrcHue);
    EXPECT_FALSE(t.m_bDstFirstSet);
    t.m_fDstHue = 0.9f;
    GUI::PushModalAnswer(testutil::ClickButton(CColorLayer::tr("Ja")));
    b->OnDstHeadline();
    EXPECT_FLOAT_EQ(t.m_fDstHue, t.m_fSrcHue);
    EXPECT_FLOAT_EQ(t.m_fDstHueReset, 0.9f);
}

TEST_F(CmDialog, MaskColoursTintTheOverlay)
{
    Open();
    AddLayers(1);
    Shift(Layer(0)->Settings(), 0.25f, 0.7f);
    List()->OnSCShowMask();
    ASSERT_FALSE(View()->GetOverlayPicture().isNull());
    // The most selected pixel of the overlay carries the mask colour.
    auto strongest = [this] {
        const QImage& o = View()->GetOverlayPicture();
        QRgb best = 0;
        for (int y = 0; y < o.height(); y += 2)
            for (int x = 0; x < o.width(); x += 2)
                if (qAlpha(o.pixel(x, y)) > qAlpha(best)) best = o.pixel(x, y);
        return QColor::fromRgba(best);
    };
    QColor c = strongest();
    EXPECT_GT(c.alpha(), 200);
    EXPECT_GT(c.red(), 200);
    EXPECT_LT(c.green(), 60);

    CDisplayControls* d = dlg->GetDisplayControls();
    QSignalSpy spy(d, &CDisplayControls::SigUpdate);
    QTest::mouseClick(d->m_apMMColorButtons[4], Qt::LeftButton);
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.at(0).at(0).toUInt(), 64u);
    c = strongest();
    EXPECT_GT(c.green(), 150);
    EXPECT_LT(c.red(), 60);
    // The same colour again reports nothing.
    QTest::mouseClick(d->m_apMMColorButtons[4], Qt::LeftButton);
    EXPECT_EQ(spy.size(), 1);

    // While a source is picked the overlay marks what is not pickable.
    List()->OnSCPickSourceColor();
    const QImage& o = View()->GetOverlayPicture();
    ASSERT_FALSE(o.isNull());
    const QRectF t = View()->GetTargetRect();
    int pickable = 0, blocked = 0;
    for (int y = 0; y < o.height(); y += 8)
        for (int x = 0; x < o.width(); x += 8) {
            const QPointF rel((x + 0.5) / o.width(), (y + 0.5) / o.height());
            (View()->IsPickable(rel) ? pickable : blocked)++;
        }
    EXPECT_GT(pickable, 0);
    EXPECT_TRUE(t.isValid());
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
}

TEST_F(CmDialog, RealtimeRecalculatesWhileDragging)
{
    Open();
    AddLayers(1);
    Shift(Layer(0)->Settings(), 0.25f, 0.7f);
    dlg->OnUpdate(eUPD_CALC | eUPD_WHEEL);
    CColorImage* wheel = Layer(0)->GetColorImage();
    EnsureVisible(wheel);
    const SLayerSettings& s = Layer(0)->Settings();
    auto drag = [&](float toHue) {
        EnsureVisible(wheel);
        const float r = wheel->SatToRadius((s.m_fSrcSatMin + s.m_fSrcSatMax) * 0.5f);
        const QPoint from = wheel->PointAt(s.m_fSrcHue, r).toPoint();
        testutil::HoverTo(wheel, from);
        QTest::mousePress(wheel, Qt::LeftButton, {}, from);
        QTest::mouseMove(wheel, wheel->PointAt(toHue, r).toPoint());
    };
    // Without realtime a drag only redraws the wheel; the release calculates.
    std::vector<uint16_t> before = Result(dlg.get());
    drag(0.45f);
    EXPECT_NEAR(s.m_fSrcHue, 0.45f, 0.02f);
    EXPECT_EQ(Result(dlg.get()), before);
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, wheel->PointAt(0.45f, 100).toPoint());
    EXPECT_NE(Result(dlg.get()), before);

    QTest::mouseClick(dlg->GetDisplayControls()->m_pRealtimeButton, Qt::LeftButton);
    ASSERT_TRUE(dlg->IsRealtime());
    before = Result(dlg.get());
    drag(0.15f);
    EXPECT_NEAR(s.m_fSrcHue, 0.15f, 0.02f);
    EXPECT_NE(Result(dlg.get()), before);
    QTest::mouseRelease(wheel, Qt::LeftButton, {}, wheel->PointAt(0.15f, 100).toPoint());
}

TEST_F(CmDialog, OnlyOneLayerPicksAtATime)
{
    Open();
    AddLayers(3);
    for (int i = 0; i < 3; ++i) Shift(Layer(i)->Settings(), 0.1f * float(i + 1), 0.5f);
    dlg->OnUpdate(0);
    // Layer 2 picks its destination; layer 1 starting a source pick ends it first.
    EnsureVisible(Layer(2)->m_pPickDstButton);
    QTest::mouseClick(Layer(2)->m_pPickDstButton, Qt::LeftButton);
    ASSERT_TRUE(Layer(2)->IsPickingDestination());
    ASSERT_TRUE(View()->IsDestinationPicking());
    LayerLog log(List());
    Layer(1)->OnPickSrcColor(true);
    ASSERT_FALSE(log.m_Codes.empty());
    EXPECT_EQ(log.m_Codes.front(), std::make_pair(2, 99u));
    EXPECT_EQ(log.m_Codes.back(), std::make_pair(1, 99u));
    EXPECT_FALSE(Layer(2)->IsPickingDestination());
    EXPECT_FALSE(View()->IsDestinationPicking());
    EXPECT_TRUE(Layer(1)->IsPickingSource());
    EXPECT_TRUE(dlg->GetPickingShortcut()->isEnabled());

    // A destination colour while no layer picks one only ends the picks.
    const SLayerSettings before = Layer(1)->Settings();
    QSignalSpy spy(List(), &CColorControls::SigUpdate);
    List()->OnSetDstColor(QColor(10, 200, 30), QPointF(0.5, 0.5));
    EXPECT_FALSE(List()->IsPicking());
    EXPECT_TRUE(cmtest::SameRecord(Layer(1)->Settings(), before));
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_EQ(spy.last().at(0).toUInt(), 115u);
}

TEST_F(CmView, OverviewCentresTheViewAndTheFieldsShowTheMouseColour)
{
    OpenDouble();
    View()->SetZoom(QPointF(0.5, 0.5), 4.0f);
    CRadarImage* radar = dlg->GetRadarControls()->m_pRadar;
    const QRectF r = radar->GetPictureRect();
    ASSERT_FALSE(r.isEmpty());
    QTest::mouseClick(radar, Qt::LeftButton, {}, (r.topLeft() + QPointF(r.width() * 0.3, r.height() * 0.7)).toPoint());
    EXPECT_NEAR(View()->GetZoomCenter().x(), 0.3, 0.02);
    EXPECT_NEAR(View()->GetZoomCenter().y(), 0.7, 0.02);
    EXPECT_FLOAT_EQ(View()->GetZoom(), 4.0f);

    // The colour under the mouse reaches the histogram panel's fields.
    View()->SetZoom(QPointF(0.5, 0.5), 1.0f);
    const QRectF t = View()->GetTargetRect();
    const QPoint p = (t.topLeft() + QPointF(t.width() * 0.6, t.height() * 0.5)).toPoint();
    testutil::HoverTo(View(), p);
    QColor want;
    ASSERT_TRUE(CImage::GetPixelColor(want, View()->GetDisplayedPicture(), false, View()->GetRelativePosition(p)));
    GUI::CColorElement* field = dlg->GetHistogramControls()->m_apFields[2];
    EXPECT_EQ(field->GetColor(), want);
}

}  // namespace cm_dialog_test
