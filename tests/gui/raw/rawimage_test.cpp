// The RAW image view: geometry, zoom, display brightness, source on the
// right button and colour picking, driven by real mouse input.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/raw/crawmodule.h"
#include "gui/raw/module/rawmoduleimage.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/raw/raw_label_util.h"

namespace rawimage_test {

namespace {

// An RGB48 picture of one colour with a different last pixel.
struct Picture
{
    int w, h;
    std::vector<unsigned short> px;
    Picture(int w_, int h_, QRgb fill, QRgb last) : w(w_), h(h_), px(size_t(w_) * size_t(h_) * 3)
    {
        for (size_t i = 0; i < size_t(w) * size_t(h); ++i) Set(i, fill);
        Set(size_t(w) * size_t(h) - 1, last);
    }
    void Set(size_t i, QRgb c)
    {
        px[i * 3] = uint16_t(qRed(c) * 257);
        px[i * 3 + 1] = uint16_t(qGreen(c) * 257);
        px[i * 3 + 2] = uint16_t(qBlue(c) * 257);
    }
    SRawModuleImageRef Ref() { return SRawModuleImageRef{px.data(), w, h}; }
};

// A shown view of the given widget size holding the picture.
struct View
{
    CRawModule module{nullptr};
    CRawModuleImage view{nullptr};
    View(QSize size, Picture& pic)
    {
        view.resize(size);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view, testutil::kPatienceMs));
        view.SetImage(pic.Ref());
        view.m_Result = pic.Ref();
        view.repaint();
    }
};

QRgb Shown(CRawModuleImage& v, QPoint p) { return v.grab().toImage().pixel(p); }

TEST(RawImageView, SmallImageIsCentredAndCannotBeDragged)
{
    Picture pic(100, 50, qRgb(200, 50, 50), qRgb(200, 50, 50));
    View v(QSize(406, 306), pic);
    // Area 400 x 300 from (3, 3); the 2:1 picture fits as 400 x 200.
    EXPECT_EQ(v.view.CalcDisplayRect(), QRectF(3, 53, 400, 200));
    QTest::mousePress(&v.view, Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseMove(&v.view, QPoint(260, 190));
    QTest::mouseRelease(&v.view, Qt::LeftButton, {}, QPoint(260, 190));
    v.view.repaint();
    EXPECT_EQ(v.view.m_DisplayRect, QRectF(3, 53, 400, 200));
    EXPECT_EQ(v.view.m_dPanX, 0.5);
    EXPECT_EQ(Shown(v.view, QPoint(200, 40)), v.view.GetBackgroundColor().rgb());
    EXPECT_EQ(Shown(v.view, QPoint(200, 150)), qRgb(200, 50, 50));
}

TEST(RawImageView, DoubleClickTogglesOneToOneAndFittedAndDragPans)
{
    Picture pic(800, 600, qRgb(10, 120, 10), qRgb(10, 120, 10));
    View v(QSize(406, 306), pic);
    QSignalSpy updates(&v.view, &CRawModuleLabel::SigUpdate);
    // A quarter in from the left, half way down.
    QTest::mouseDClick(&v.view, Qt::LeftButton, {}, QPoint(103, 153));
    EXPECT_FLOAT_EQ(v.view.m_fZoom, 2.0f);
    EXPECT_NEAR(v.view.m_dPanX, 0.25, 0.01);
    EXPECT_NEAR(v.view.m_dPanY, 0.5, 0.01);
    EXPECT_TRUE(updates.contains(QList<QVariant>{4u}));
    v.view.repaint();
    // 1:1: the drawn image has the picture's size and covers the area.
    EXPECT_EQ(v.view.m_DisplayRect.size(), QSizeF(800, 600));
    EXPECT_LE(v.view.m_DisplayRect.left(), 3.0);

    // Dragging left moves the image with the mouse.
    const double panBefore = v.view.m_dPanX;
    QTest::mousePress(&v.view, Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseMove(&v.view, QPoint(150, 150));
    QTest::mouseRelease(&v.view, Qt::LeftButton, {}, QPoint(150, 150));
    EXPECT_GT(v.view.m_dPanX, panBefore);
    EXPECT_EQ(v.view.m_eMode, CRawModuleImage::eMODE_NONE);

    QTest::mouseDClick(&v.view, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_FLOAT_EQ(v.view.m_fZoom, 1.0f);
    v.view.repaint();
    EXPECT_EQ(v.view.m_DisplayRect, QRectF(3, 3, 400, 300));
}

TEST(RawImageView, WheelAndShortcutsZoomWithinTheScreenClassLimit)
{
    const struct
    {
        int screen;
        float maxZoom;
    } cases[] = {{1920, 10.0f}, {2560, 15.0f}, {3840, 20.0f}};
    for (const auto& c : cases) {
        MP_UI_Init("", 4, c.screen, 1080);
        Picture pic(400, 300, qRgb(1, 2, 3), qRgb(1, 2, 3));
        View v(QSize(406, 306), pic);
        EXPECT_FLOAT_EQ(v.view.MaxZoom(), c.maxZoom) << c.screen;
        v.view.SetZoom(1000.0f);
        EXPECT_FLOAT_EQ(v.view.m_fZoom, c.maxZoom);
        EXPECT_FLOAT_EQ(v.view.GetZoomPosition(), 1.0f);
        v.view.SetZoomPosition(0.0f);
        EXPECT_FLOAT_EQ(v.view.m_fZoom, 1.0f);
        EXPECT_FLOAT_EQ(v.view.GetZoomPosition(), 0.0f);
        QWheelEvent up(QPointF(200, 150), v.view.mapToGlobal(QPointF(200, 150)), QPoint(), QPoint(0, 120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&v.view, &up);
        EXPECT_FLOAT_EQ(v.view.m_fZoom, 1.1f);
        v.view.OnZoomOut();
        EXPECT_NEAR(v.view.m_fZoom, 1.0f, 1e-6f);
        // No zooming while picking.
        v.view.m_eMode = CRawModuleImage::eMODE_PICK_COLOR;
        v.view.OnZoomIn();
        EXPECT_NEAR(v.view.m_fZoom, 1.0f, 1e-6f);
        v.view.m_eMode = CRawModuleImage::eMODE_NONE;
    }
    MP_UI_Init("", 4, 1920, 1080);
}

TEST(RawImageView, BrightnessChangesOnlyTheDisplay)
{
    const struct
    {
        float position;
        unsigned entry128;
    } cases[] = {{1.0f, 213u}, {0.0f, 37u}};
    for (const auto& c : cases) {
        CRawModuleImage view(nullptr);
        view.SetBrightness(c.position);
        view.UpdateGammaTable();
        EXPECT_EQ(view.m_uiGammaTable[128], c.entry128) << c.position;
        EXPECT_EQ(view.m_uiGammaTable[255], 255u);
        EXPECT_EQ(view.m_uiGammaTable[0], 0u);
    }

    Picture pic(64, 48, qRgb(128, 64, 200), qRgb(128, 64, 200));
    View v(QSize(206, 156), pic);
    const QImage plain = v.view.grab().toImage();
    v.view.SetBrightness(0.5f);
    EXPECT_FLOAT_EQ(v.view.GetGamma(), 1.0f);
    EXPECT_EQ(v.view.grab().toImage(), plain);
    v.view.SetBrightness(1.0f);
    const QRgb bright = Shown(v.view, QPoint(103, 78));
    EXPECT_EQ(qRed(bright), 213);
    // The picture itself keeps its developed colour.
    QColor sampled;
    ASSERT_TRUE(v.view.SampleColor(QPointF(0.5, 0.5), sampled));
    EXPECT_EQ(sampled.rgb(), qRgb(128, 64, 200));
}

TEST(RawImageView, RightButtonShowsTheSourceUntilReleased)
{
    Picture result(80, 60, qRgb(250, 250, 250), qRgb(250, 250, 250));
    Picture source(80, 60, qRgb(20, 20, 20), qRgb(20, 20, 20));
    View v(QSize(206, 156), result);
    v.view.m_Source = source.Ref();
    const QPoint mid(103, 78);
    QTest::mousePress(&v.view, Qt::RightButton, {}, mid);
    EXPECT_EQ(Shown(v.view, mid), qRgb(20, 20, 20));
    EXPECT_EQ(v.view.m_iShownImage, 1);
    QTest::mouseRelease(&v.view, Qt::RightButton, {}, mid);
    EXPECT_EQ(Shown(v.view, mid), qRgb(250, 250, 250));
    EXPECT_EQ(v.view.m_iShownImage, 2);

    // A pending calculation keeps the source up.
    QTest::mousePress(&v.view, Qt::RightButton, {}, mid);
    v.view.m_bBusy = true;
    QTest::mouseRelease(&v.view, Qt::RightButton, {}, mid);
    EXPECT_EQ(v.view.m_iShownImage, 1);
    EXPECT_EQ(v.view.pixmap().toImage().pixel(40, 30), qRgb(20, 20, 20));
}

TEST(RawImageView, SamplingAndMouseColour)
{
    Picture pic(80, 60, qRgb(0, 0, 255), qRgb(255, 0, 0));
    View v(QSize(206, 156), pic);
    const struct
    {
        QPointF mapped;
        QRgb colour;
    } cases[] = {{{0.0, 0.0}, qRgb(0, 0, 255)}, {{0.9999, 0.9999}, qRgb(255, 0, 0)}, {{1.0, 1.0}, qRgb(255, 0, 0)}};
    for (const auto& c : cases) {
        QColor col;
        ASSERT_TRUE(v.view.SampleColor(c.mapped, col));
        EXPECT_EQ(col.rgb(), c.colour) << c.mapped.x();
    }
    // Without a picture: black and not valid.
    CRawModuleImage empty(nullptr);
    QColor col(1, 2, 3);
    EXPECT_FALSE(empty.SampleColor(QPointF(0.5, 0.5), col));
    EXPECT_EQ(col.rgb(), qRgb(0, 0, 0));
    EXPECT_EQ(empty.MapToImage(QPointF(5, 5)), QPointF(-1, -1));

    // Off the image the mouse colour is black and invalid.
    QSignalSpy colours(&v.view, &CRawModuleImage::SigMouseColor);
    testutil::HoverTo(&v.view, QPoint(103, 78));
    EXPECT_TRUE(v.view.m_bMouseOverImage);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&v.view, &leave);
    v.view.UpdateImage(false, 0, v.module.m_sCurrentData);
    ASSERT_FALSE(colours.isEmpty());
    EXPECT_FALSE(colours.last().at(0).toBool());
    EXPECT_EQ(colours.last().at(1).value<QColor>().rgb(), qRgb(0, 0, 0));
}

TEST(RawImageView, ColourPickSwitchesOffBeforeItSetsTheColour)
{
    Picture pic(80, 60, qRgb(90, 160, 30), qRgb(90, 160, 30));
    View v(QSize(206, 156), pic);
    QStringList order;
    // The panel's round trip: switching off comes back into the view.
    QObject::connect(&v.view, &CRawModuleImage::SigPickColor, &v.view, [&](bool on) {
        order << QString("pick %1").arg(on);
        v.view.OnPickColor(on);
    });
    QObject::connect(&v.view, &CRawModuleImage::SigSetColor, &v.view, [&](QColor c) {
        order << "set " + c.name();
        EXPECT_FALSE(v.module.m_bInputLocked);
    });
    v.view.OnPickColor(true);
    EXPECT_EQ(v.view.m_eMode, CRawModuleImage::eMODE_PICK_COLOR);
    EXPECT_TRUE(v.module.m_bInputLocked);
    EXPECT_EQ(v.module.m_pLockReceiver, &v.view);
    QTest::mouseClick(&v.view, Qt::LeftButton, {}, QPoint(103, 78));
    EXPECT_EQ(order, QStringList({"pick 0", "set #5aa01e"}));
    EXPECT_EQ(v.view.m_eMode, CRawModuleImage::eMODE_NONE);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The abort of the window reaches a picking view.
    order.clear();
    v.view.OnPickColor(true);
    emit v.module.SigAbort();
    EXPECT_EQ(order, QStringList({"pick 0"}));
    EXPECT_FALSE(v.module.m_bInputLocked);
}

TEST(RawImageView, PickerLeavesALockItDidNotTake)
{
    Picture pic(80, 60, qRgb(1, 1, 1), qRgb(1, 1, 1));
    View v(QSize(206, 156), pic);
    ASSERT_TRUE(v.module.LockInput(nullptr));  // as a running calculation holds it
    v.view.OnPickColor(true);
    v.view.OnPickColor(false);
    EXPECT_TRUE(v.module.m_bInputLocked);
    v.module.UnlockInput();
}

TEST(RawImageView, RealPhotoDevelopsBrighterAndScreenshots)
{
    CRawModule module(nullptr);
    CExposureSeries series;
    rawtest::AddExposure(series, rawtest::PhotoExposure(960, 640));
    SRawModuleData values = module.m_sDefaultData;
    *values.GetFloatValuePtr(SRawModuleData::eEXPOSE_EV) = 0.55f;
    CRawModuleImage view(nullptr);
    view.resize(726, 486);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, testutil::kPatienceMs));
    view.UpdateImage(true, 0, values);
    ASSERT_TRUE(view.m_bCalculating);
    ASSERT_TRUE(rawtest::WaitFinished(view));
    view.UpdateImage(false, 0, values);
    const QImage developed = view.grab().toImage();
    QTest::mousePress(&view, Qt::RightButton, {}, QPoint(363, 243));
    const QImage source = view.grab().toImage();
    QTest::mouseRelease(&view, Qt::RightButton, {}, QPoint(363, 243));
    auto luma = [](const QImage& img) {
        double s = 0;
        for (int y = 10; y < img.height() - 10; y += 4)
            for (int x = 10; x < img.width() - 10; x += 4) s += qGray(img.pixel(x, y));
        return s;
    };
    EXPECT_GT(luma(developed), luma(source) * 1.15);
    EXPECT_TRUE(view.grab().save(QString::fromStdString(rawtest::ScreensDir() + "/raw-view.png")));

    // Busy: spinner and progress ring over the last picture.
    view.RequestRecalculation();
    view.m_pDelayTimer->stop();
    view.m_bCalculating = true;
    MP_UI_ResetProgress();
    MP_UI_SetProgress(0.4f);
    view.OnProgressTimeout();
    view.OnProgressTimeout();
    EXPECT_TRUE(view.grab().save(QString::fromStdString(rawtest::ScreensDir() + "/raw-view-busy.png")));
    view.m_bBusy = view.m_bCalculating = view.m_bSpinnerShown = false;
    MP_UI_ResetProgress();
}

}  // namespace

}  // namespace rawimage_test
