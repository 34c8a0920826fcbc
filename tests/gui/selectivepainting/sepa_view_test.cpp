// The image view: real strokes, picks and fills through mouse input, zoom
// limits and geometry, the radar and the zoom panel, and the screenshot.
#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/helper.h"
#include "gui/selectivepainting/sepaimage.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/selectivepainting/sepa_test_util.h"

namespace sepa_view_test {

using sepatest::Owner;
using sepatest::StdoutCapture;
using D = CSePa_MaskDescription;

namespace {

// Paints a uniform block into both pictures of the owner.
void UniformBlock(Owner& o, const QRect& r, uint16_t red, uint16_t green, uint16_t blue)
{
    for (auto* pic : {&o.m_Post, &o.m_HDR})
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                uint16_t* p = pic->data() + (size_t(y) * size_t(o.m_iWidth) + size_t(x)) * 3;
                p[0] = red;
                p[1] = green;
                p[2] = blue;
            }
}

double Luminance(const uint16_t* p) { return 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]; }

}  // namespace

class SePaView : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Exit();
        MP_UI_Init("", 4, 1920, 1080);
    }
    void TearDown() override { MP_UI_Exit(); }
    // Photo, painter started, view of the given size showing the result.
    void Open(int w, int h, QSize viewSize, int photo = 0)
    {
        owner.SetPhoto(sepatest::PhotoPath(photo), w, h);
        ASSERT_TRUE(owner.m_Painter.Start());
        view = std::make_unique<CSePa_Image>(&owner);
        view->resize(viewSize);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get(), testutil::kPatienceMs));
        view->Update(1u);
    }
    void SelectExpose()
    {
        owner.m_Container.OnSelectMask(D(0, 2));
        CSePa_PaintParam& pp = owner.GetPaintParam(D(0, 2));
        pp.m_iMinDiameter = pp.m_iMaxDiameter = 30;
        pp.m_Current.m_fOpacity = 1.0f;
        pp.m_Current.m_fSoftness = 0.3f;
        pp.m_Current.m_fTolerance = 0.2f;
    }
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(view.get(), Qt::LeftButton, {}, from);
        const int n = 40;
        for (int i = 1; i <= n; ++i) QTest::mouseMove(view.get(), from + (to - from) * i / n);
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, to);
    }
    std::vector<uint16_t> Mask()
    {
        CSePa_Mask& m = owner.m_Container.GetSelectedMask();
        return std::vector<uint16_t>(m.GetData(), m.GetData() + m.Count());
    }
    std::vector<uint16_t> Result()
    {
        const QSize s = owner.m_Painter.GetResultSize();
        return std::vector<uint16_t>(owner.m_Painter.GetResult(), owner.m_Painter.GetResult() + size_t(s.width()) * s.height() * 3);
    }
    void Wheel(int delta)
    {
        QWheelEvent e(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.get(), &e);
    }

    Owner owner;
    // Declared before the view: a view inside the frame goes first.
    std::unique_ptr<QWidget> frame;
    std::unique_ptr<CSePa_Image> view;
};

TEST_F(SePaView, StrokePaintsTheMaskBrightensAndUndoes)
{
    Open(400, 300, QSize(400, 300));
    SelectExpose();
    owner.m_Painter.SetActive(1, 0);
    Drag(QPoint(80, 150), QPoint(320, 150));

    const std::vector<uint16_t> stroke = Mask();
    const int W = 400;
    for (int x : {90, 150, 200, 250, 310}) EXPECT_GT(stroke[size_t(150 * W + x)], 60000) << x;
    for (QPoint p : {QPoint(200, 20), QPoint(20, 280), QPoint(390, 150), QPoint(200, 200)})
        EXPECT_EQ(stroke[size_t(p.y() * W + p.x())], 0) << p.x() << "," << p.y();
    EXPECT_EQ(owner.m_Container.UndoCount(), 1);
    EXPECT_EQ(owner.m_Painter.GetMouseState(), 0);

    const std::vector<uint16_t> result = Result();
    const std::vector<uint16_t>& source = owner.m_Post;
    size_t zeros = 0, kept = 0, painted = 0;
    double lumSrc = 0, lumRes = 0;
    for (size_t i = 0; i < stroke.size(); ++i) {
        if (stroke[i] == 0) {
            ++zeros;
            kept += std::equal(&source[i * 3], &source[i * 3] + 3, &result[i * 3]);
        } else if (stroke[i] >= 60000) {
            ++painted;
            lumSrc += Luminance(&source[i * 3]);
            lumRes += Luminance(&result[i * 3]);
        }
    }
    EXPECT_EQ(kept, zeros);
    ASSERT_GT(painted, 1000u);
    EXPECT_GT(lumRes, lumSrc * 1.15) << lumRes / painted << " vs " << lumSrc / painted;
    // The finished stroke equals a whole-picture calculation.
    owner.m_Painter.CalcResult(SBrushArea());
    EXPECT_EQ(Result(), result);
    // The display shows the result.
    const QRgb shown = view->GetDisplayImage().pixel(200, 150);
    const uint16_t* r = &result[size_t(150 * W + 200) * 3];
    EXPECT_EQ(qRed(shown), r[0] >> 8);

    ASSERT_TRUE(owner.m_Container.UndoRedo(0));
    EXPECT_EQ(Mask(), std::vector<uint16_t>(stroke.size(), 0));
    owner.m_Painter.CalcResult(SBrushArea());
    EXPECT_EQ(Result(), source);
    ASSERT_TRUE(owner.m_Container.UndoRedo(1));
    EXPECT_EQ(Mask(), stroke);
}

TEST_F(SePaView, PickFillsAUniformAreaAndFollowsARestartedPhoto)
{
    Open(400, 300, QSize(400, 300));
    const QRect block(40, 40, 100, 80);
    UniformBlock(owner, block, 9000, 21000, 52000);
    SelectExpose();
    owner.m_Painter.SetActive(6, 0);
    testutil::HoverTo(view.get(), QPoint(90, 80));
    EXPECT_TRUE(owner.m_Container.IsPreviewValid());
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(90, 80));
    auto inner = [](const std::vector<uint16_t>& m, const QRect& r) {
        uint16_t lo = 65535;
        for (int y = r.top() + 12; y <= r.bottom() - 12; ++y)
            for (int x = r.left() + 12; x <= r.right() - 12; ++x) lo = std::min(lo, m[size_t(y * 400 + x)]);
        return lo;
    };
    EXPECT_GT(inner(Mask(), block), 60000);
    EXPECT_EQ(owner.m_Container.UndoCount(), 1);

    // Another photo of the same size with the block elsewhere.
    owner.SetPhoto(sepatest::PhotoPath(1), 400, 300);
    const QRect moved(240, 160, 100, 80);
    UniformBlock(owner, moved, 9000, 21000, 52000);
    ASSERT_TRUE(owner.m_Painter.Start());
    owner.m_Container.OnSelectMask(D(0, 3));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(290, 200));
    EXPECT_GT(inner(Mask(), moved), 60000);
}

TEST_F(SePaView, FillClickSetsTheWholeMask)
{
    Open(200, 150, QSize(200, 150));
    SelectExpose();
    owner.GetPaintParam(D(0, 2)).m_Current.m_fOpacity = 0.5f;
    owner.m_Painter.SetActive(8, 0);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(100, 70));
    const uint16_t v = Helper::InterpolateUShort(0, 65535, 0.5f);
    EXPECT_EQ(Mask(), std::vector<uint16_t>(200 * 150, v));
    EXPECT_TRUE(owner.m_Container.CanUndoRedo(0));
    ASSERT_TRUE(owner.m_Container.UndoRedo(0));
    EXPECT_EQ(Mask(), std::vector<uint16_t>(200 * 150, 0));
}

TEST_F(SePaView, ZoomLimitsAndGeometry)
{
    owner.SetPhoto(sepatest::PhotoPath(2), 4000, 3000);
    view = std::make_unique<CSePa_Image>(&owner);
    view->SetShowSource(true);
    view->resize(800, 600);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get(), testutil::kPatienceMs));
    view->Update(1u);
    EXPECT_FLOAT_EQ(view->GetOneToOneZoom(), 5.0f);
    EXPECT_FLOAT_EQ(view->GetMaxZoom(), 50.0f);
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f);
    EXPECT_EQ(view->GetPictureRect(), QRect(0, 0, 800, 600));
    EXPECT_EQ(view->ViewToPixel(QPoint(400, 300)), QPoint(2000, 1500));
    EXPECT_EQ(view->ViewToPixel(QPoint(-1, 3)), QPoint(-1, -1));

    for (int i = 0; i < 60; ++i) Wheel(120);
    EXPECT_FLOAT_EQ(view->GetZoom(), 50.0f);
    Wheel(120);
    EXPECT_FLOAT_EQ(view->GetZoom(), 50.0f);
    Wheel(-120);
    EXPECT_NEAR(view->GetZoom(), 50.0f / 1.1f, 1e-3);

    view->SetZoom(QPointF(0.1, 0.5), 2.0f);
    const Helper::CRectF a = view->GetZoomArea();
    EXPECT_DOUBLE_EQ(a.m_dX, 0.0);
    EXPECT_DOUBLE_EQ(a.m_dY, 0.25);
    EXPECT_DOUBLE_EQ(a.m_dWidth, 0.5);
    EXPECT_DOUBLE_EQ(a.m_dHeight, 0.5);
    EXPECT_DOUBLE_EQ(view->GetZoomCenter().x(), 0.25);  // kept inside the picture
    // The picture point under the view's middle is the zoom centre.
    EXPECT_EQ(view->ViewToPixel(QPoint(400, 300)), QPoint(1000, 1500));

    CSePa_MainControls controls(&owner, view.get());
    controls.GetSlider()->setValue(0);
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f);
    EXPECT_TRUE(controls.GetOneToOneButton()->isEnabled());
    controls.GetSlider()->setValue(controls.GetSlider()->maximum());
    EXPECT_NEAR(view->GetZoom(), 50.0f, 1e-3);
    view->OnZoomMin();
    EXPECT_EQ(controls.GetSlider()->value(), 0);

    // Double click at minimum zooms to 1:1 round the point; again goes back.
    QTest::mouseDClick(view.get(), Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_FLOAT_EQ(view->GetZoom(), 5.0f);
    EXPECT_NEAR(view->GetZoomCenter().x(), 0.25, 1e-3);
    EXPECT_NEAR(view->GetZoomCenter().y(), 0.25, 1e-3);
    EXPECT_FALSE(controls.GetOneToOneButton()->isEnabled());
    QTest::mouseDClick(view.get(), Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f);

    // Hidden views ignore the zoom slots.
    view->hide();
    view->OnZoomIn();
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f);
}

TEST_F(SePaView, SmallPictureAndRadarFailure)
{
    Open(400, 300, QSize(800, 600));
    EXPECT_FLOAT_EQ(view->GetOneToOneZoom(), 1.0f);
    CSePa_MainControls controls(&owner, view.get());
    controls.resize(240, 240);
    controls.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&controls, testutil::kPatienceMs));
    controls.Update(2u);
    EXPECT_FALSE(controls.GetOneToOneButton()->isEnabled());
    const qint64 key = controls.GetRadar()->pixmap().cacheKey();
    ASSERT_FALSE(controls.GetRadar()->pixmap().isNull());

    // A picture too flat for the radar: logged, the old preview stays.
    owner.SetPhoto(sepatest::PhotoPath(0), 4000, 2);
    StdoutCapture out;
    controls.Update(2u);
    EXPECT_TRUE(out.Text().contains("CSePa_Radar::CreateImage() -> Invalid parameter detected"));
    EXPECT_EQ(controls.GetRadar()->pixmap().cacheKey(), key);
    EXPECT_THROW(controls.GetRadar()->CreateImage(), Helper::CExceptionInvalidParameter);
}

TEST_F(SePaView, Screenshot)
{
    owner.SetPhoto(sepatest::PhotoPath(0), 800, 600);
    ASSERT_TRUE(owner.m_Painter.Start());
    frame = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(frame.get());
    view = std::make_unique<CSePa_Image>(&owner);
    view->setFixedSize(600, 450);
    auto* controls = new CSePa_MainControls(&owner, view.get(), frame.get());
    controls->setFixedWidth(240);
    layout->addWidget(view.get());
    layout->addWidget(controls, 0, Qt::AlignTop);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get(), testutil::kPatienceMs));
    view->Update(1u);
    controls->Update(2u);
    SelectExpose();
    owner.GetPaintParam(D(0, 2)).m_iMinDiameter = owner.GetPaintParam(D(0, 2)).m_iMaxDiameter = 60;
    view->SetZoom(QPointF(0.45, 0.5), 1.4f);
    owner.m_Painter.SetActive(1, 0);
    Drag(QPoint(120, 160), QPoint(460, 300));
    testutil::HoverTo(view.get(), QPoint(300, 120));
    EXPECT_TRUE(owner.m_Painter.GetBrushArea().IsValid());
    EXPECT_TRUE(view->GetBrushRect().isValid());
    EXPECT_FALSE(testutil::SaveScreen(frame.get(), "selpaint_view").isEmpty());
}

}  // namespace sepa_view_test
