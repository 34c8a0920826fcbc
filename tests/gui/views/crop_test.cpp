#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "gui/foundation/shortcutsettings.h"
#include "gui/views/croplabel.h"
#include "gui/views/cropwindow.h"
#include "gui/views/viewhost.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"

namespace crop_test {

namespace {

const bool g_modalMode = testutil::InstallModalAnswerMode();

// A real photo as 16-bit RGB, optionally cut to w x h from its top left.
struct SPhoto
{
    int w = 0, h = 0;
    std::vector<quint16> pixels;
    explicit SPhoto(int cutW = 0, int cutH = 0)
    {
        QImage img("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
        img = img.convertToFormat(QImage::Format_RGB888);
        if (cutW > 0) img = img.copy(0, 0, cutW, cutH);
        w = img.width();
        h = img.height();
        pixels.resize(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y) {
            const uchar* p = img.constScanLine(y);
            for (int x = 0; x < w * 3; ++x) pixels[size_t(y) * w * 3 + x] = quint16(p[x] * 257);
        }
    }
};

const SPhoto& Photo()
{
    static SPhoto s;
    return s;
}

void SetPicture(const SPhoto* p, std::function<void(const SCropData*, int*, int*)> size = {})
{
    SViewHost host;
    if (p)
        host.currentImage = [p](int* pw, int* ph) -> const quint16* {
            *pw = p->w;
            *ph = p->h;
            return p->pixels.data();
        };
    if (!size)
        size = [p](const SCropData* d, int* pw, int* ph) {
            const auto r = d->cropRect.GetValues();
            *pw = int(std::lround((r[2] - r[0]) * (p ? p->w : 0)));
            *ph = int(std::lround((r[3] - r[1]) * (p ? p->h : 0)));
        };
    host.calcCropSize = size;
    SetViewHost(host);
}

void DragMove(QWidget* pWidget, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(pWidget->mapToGlobal(pos)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &move);
}

// A mouse move with no button held.
void HoverMove(QWidget* pWidget, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(pWidget->mapToGlobal(pos)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &move);
}

// Drags handle i of the crop label by delta with real mouse input.
void DragHandle(CCropLabel* pLabel, int i, QPoint delta)
{
    const SCropHandle* h = pLabel->State()->handles[i];
    ASSERT_TRUE(h->enabled) << "handle " << i;
    const QPoint from = h->position;
    HoverMove(pLabel, from);
    ASSERT_TRUE(h->hover) << "handle " << i;
    QTest::mousePress(pLabel, Qt::LeftButton, Qt::NoModifier, from);
    ASSERT_TRUE(h->dragging);
    DragMove(pLabel, from + delta / 2);
    DragMove(pLabel, from + delta);
    QTest::mouseRelease(pLabel, Qt::LeftButton, Qt::NoModifier, from + delta);
}

QRect Sel(CCropWindow& w) { return w.CropLabel()->State()->selection.Values(); }
QRect Frame(CCropWindow& w) { return w.CropLabel()->State()->frame.Values(); }
QRect AreaOf(CCropWindow& w) { return w.CropLabel()->State()->area.Values(); }

// Runs Show(mode); the answer acts on the open window.
SCropWindowResult RunShow(CCropWindow& w, int mode, std::function<void(CCropWindow&)> act)
{
    GUI::PushModalAnswer([&w, act](GUI::SModalRequest& r) {
        ASSERT_EQ(r.m_pDialog, &w);
        ASSERT_FALSE(w.CropLabel()->pixmap().isNull());
        ASSERT_FALSE(w.CropLabel()->State()->area.IsEmpty());
        act(w);
    });
    return w.Show(mode);
}

class Crop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_GT(Photo().w, 0);
        SetPicture(&Photo());
        QCursor::setPos(-5000, -5000);
    }
    void TearDown() override { SetViewHost(SViewHost()); }
};

}  // namespace

TEST(CropRecord, ClearedRecordsAndPresetLimits)
{
    SCropData d;
    d.bUsed = true;
    d.cropRect.SetValues(0.1f, 0.2f, 0.3f, 0.4f);
    d.fAspect = 2.0f;
    d.iGuideType = 2;
    d.strText = QStringLiteral("Hallo");
    d.aspect.Set(16, 9, 64);
    d.aspect.fImageW = 1.5f;
    d.Clear();
    EXPECT_FALSE(d.bUsed);
    EXPECT_EQ(d.cropRect.GetValues(), (std::array<float, 4>{0, 0, 1, 1}));
    EXPECT_EQ(d.fAspect, -1.0f);
    EXPECT_EQ(d.iGuideType, 0u);
    EXPECT_TRUE(d.strText.isEmpty());
    EXPECT_EQ(d.strFont, QStringLiteral("Arial"));
    EXPECT_EQ(d.aspect.iPreset, 0u);
    EXPECT_EQ(d.aspect.fW, 1.0f);
    EXPECT_EQ(d.aspect.fH, 1.0f);
    EXPECT_EQ(d.aspect.fImageW, 1.5f);

    struct SCase
    {
        float w, h, expW, expH;
    } cases[] = {{0, 0, 1, 1}, {2000, 5, 999.99f, 5}, {-3, 1e9f, 1, 999.99f}, {16, 9, 16, 9}};
    for (const SCase& c : cases) {
        SCropAspect a;
        a.Set(c.w, c.h, 7);
        EXPECT_FLOAT_EQ(a.fW, c.expW) << c.w;
        EXPECT_FLOAT_EQ(a.fH, c.expH) << c.h;
        EXPECT_EQ(a.iPreset, 7u);
    }
}

TEST_F(Crop, PictureProportionsAreMeasuredWithTheLargerSideAboveOne)
{
    static SPhoto landscape(450, 300);
    struct SCase
    {
        const SPhoto* photo;
        float w, h;
    } cases[] = {{&landscape, 1.5f, 1.0f}, {&Photo(), 1.0f, float(Photo().h) / float(Photo().w)}, {nullptr, 1, 1}};
    CCropWindow w(nullptr);
    for (const SCase& c : cases) {
        SetPicture(c.photo);
        w.Reset(false, false);
        EXPECT_FLOAT_EQ(w.Data().aspect.fImageW, c.w);
        EXPECT_FLOAT_EQ(w.Data().aspect.fImageH, c.h);
        w.Data().Clear();
        EXPECT_FLOAT_EQ(w.Data().aspect.fImageW, c.w);
        EXPECT_FLOAT_EQ(w.Data().aspect.fImageH, c.h);
    }
    // The picture's own preset keeps its measured ratio.
    SetPicture(&landscape);
    w.Reset(false, false);
    w.SetAspect(1);
    EXPECT_FLOAT_EQ(w.Data().fAspect, 1.5f);
}

TEST_F(Crop, AspectPresetsGiveTheirFramesAndEdgesStopAtTheMinimumSize)
{
    CCropWindow w(nullptr);
    testing::internal::CaptureStdout();
    RunShow(w, 1, [](CCropWindow& w) {
        const int t = w.CropLabel()->MinimumSize();
        EXPECT_EQ(t, 12 * w.HandleScale() + 4);
        EXPECT_EQ(Sel(w), AreaOf(w));
        EXPECT_FLOAT_EQ(w.Data().fAspect, -1.0f);

        // Free crop: an edge dragged past the opposite one stops t before it.
        const QRect before = Sel(w);
        DragHandle(w.CropLabel(), 7, QPoint(-2000, 0));
        EXPECT_EQ(Sel(w).right() - Sel(w).left(), t);
        EXPECT_EQ(Sel(w).left(), before.left());
        DragHandle(w.CropLabel(), 5, QPoint(0, -2000));
        EXPECT_EQ(Sel(w).bottom() - Sel(w).top(), t);
        // Exactly t wide and high: the corners stay.
        EXPECT_TRUE(w.CropLabel()->State()->handles[0]->enabled);

        w.SetAspect(64);
        EXPECT_FLOAT_EQ(w.Data().fAspect, 16.0f / 9.0f);
        const QRect f = Frame(w);
        EXPECT_NEAR(double(f.right() - f.left()) / (f.bottom() - f.top()), 16.0 / 9.0, 0.01);
        EXPECT_EQ(Sel(w), f);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(w.CropLabel()->State()->handles[i]->enabled, i >= 4) << i;

        // Fixed aspect: the right edge changes the height about the centre.
        const int cy = (f.top() + f.bottom()) / 2;
        DragHandle(w.CropLabel(), 7, QPoint(-120, 0));
        const QRect s = Sel(w);
        EXPECT_LT(s.right(), f.right() - 100);
        EXPECT_EQ(s.left(), f.left());
        EXPECT_NEAR(double(s.right() - s.left() + 1) / (s.bottom() - s.top() + 1), 16.0 / 9.0, 0.03);
        EXPECT_NEAR((s.top() + s.bottom()) / 2.0, cy, 1.0);

        w.SetAspect(0);
        EXPECT_FLOAT_EQ(w.Data().fAspect, -1.0f);
        EXPECT_EQ(Frame(w), AreaOf(w));
        EXPECT_EQ(Sel(w), AreaOf(w));
        w.reject();
    });
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("CCropWindow::Show(): 72 Aspect presets found."), std::string::npos);
}

TEST_F(Crop, ShortcutsMoveTheSelectionAndStopAtTheBorder)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("shortcuts.ini"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[CropWindow]\nmoveLeft=Qt::Key_Left\nmoveRight=Qt::Key_Right\nmoveUp=Qt::Key_Up\n"
                "moveDown=Qt::Key_Down\n");
    }
    CShortcutSettings settings(ini);
    CCropWindow w(nullptr);
    w.LoadShortcuts(&settings);
    RunShow(w, 1, [](CCropWindow& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w, testutil::kPatienceMs));
        DragHandle(w.CropLabel(), 7, QPoint(-150, 0));
        DragHandle(w.CropLabel(), 5, QPoint(0, -150));
        DragHandle(w.CropLabel(), 0, QPoint(40, 30));
        const QRect start = Sel(w);
        struct SKey
        {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            QPoint move;
        } keys[] = {
            {Qt::Key_Left, Qt::NoModifier, {-1, 0}},     {Qt::Key_Right, Qt::ShiftModifier, {5, 0}},
            {Qt::Key_Up, Qt::ControlModifier, {0, -10}}, {Qt::Key_Down, Qt::NoModifier, {0, 1}},
            {Qt::Key_Left, Qt::ShiftModifier, {-5, 0}},  {Qt::Key_Right, Qt::ControlModifier, {10, 0}},
        };
        for (const SKey& k : keys) {
            const QRect before = Sel(w);
            QTest::keyClick(&w, k.key, k.mods);
            EXPECT_EQ(Sel(w), before.translated(k.move)) << int(k.key) << " " << int(k.mods);
        }
        // Far to the left and up: the selection ends against the area's border, size kept.
        for (int i = 0; i < 80; ++i) {
            QTest::keyClick(&w, Qt::Key_Left, Qt::ControlModifier);
            QTest::keyClick(&w, Qt::Key_Up, Qt::ControlModifier);
        }
        EXPECT_EQ(Sel(w).topLeft(), AreaOf(w).topLeft());
        EXPECT_EQ(Sel(w).size(), start.size());

        // A double click inside the drawn selection brings back the default frame.
        const QPoint inside = Sel(w).center();
        HoverMove(w.CropLabel(), inside);
        QTest::mouseDClick(w.CropLabel(), Qt::LeftButton, Qt::NoModifier, inside);
        EXPECT_EQ(Sel(w), Frame(w));
        EXPECT_FALSE(w.CropLabel()->HasCrop());
        w.reject();
    });
}

TEST_F(Crop, SeriesModeAcceptsOnlyADrawnCropAndIgnoresReturn)
{
    CCropWindow w(nullptr);
    w.Data().strText = QStringLiteral("Urlaub");
    w.Data().iTextSize = 2;
    w.Data().bTextBottom = false;
    SCropWindowResult r = RunShow(w, 1, [](CCropWindow& w) {
        QPushButton* pAccept = w.BottomControls()->AcceptButton(1);
        EXPECT_FALSE(pAccept->isEnabled());
        EXPECT_FALSE(w.SubtitleControls()->isVisible());
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(&w, k);
        EXPECT_TRUE(w.isVisible());
        DragHandle(w.CropLabel(), 6, QPoint(60, 0));
        EXPECT_TRUE(pAccept->isEnabled());
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(pAccept, k);
        EXPECT_TRUE(w.isVisible());
        QTest::mouseClick(pAccept, Qt::LeftButton);
    });
    EXPECT_FALSE(r.bCancelled);
    EXPECT_TRUE(r.data.bUsed);
    const auto rel = r.data.cropRect.GetValues();
    EXPECT_GT(rel[0], 0.05f);
    EXPECT_EQ(rel[2], 1.0f);
    // The caption of the window's record stays out of a series crop.
    EXPECT_TRUE(r.data.strText.isEmpty());
    EXPECT_EQ(r.data.iTextSize, 1u);
    EXPECT_TRUE(r.data.bTextBottom);
    EXPECT_EQ(r.data.fAspect, -1.0f);

    // Cancelled after drawing: the result says so, the window keeps its crop.
    w.Reset(true, false);
    r = RunShow(w, 1, [](CCropWindow& w) {
        DragHandle(w.CropLabel(), 4, QPoint(0, 50));
        QTest::mouseClick(w.BottomControls()->CancelButton(1), Qt::LeftButton);
    });
    EXPECT_TRUE(r.bCancelled);
    EXPECT_TRUE(w.Data().bUsed);
    EXPECT_GT(w.Data().cropRect.GetValue(1), 0.05f);
}

TEST_F(Crop, ApplicationFilterGoesOnEveryWayOut)
{
    CCropWindow w(nullptr);
    QLineEdit other;
    other.show();
    QSignalSpy returns(&other, &QLineEdit::returnPressed);
    struct SCase
    {
        const char* name;
        std::function<void(CCropWindow&)> end;
        bool cancelled;
    } cases[] = {
        {"accept", [](CCropWindow& w) { QTest::mouseClick(w.BottomControls()->AcceptButton(0), Qt::LeftButton); }, false},
        {"cancel", [](CCropWindow& w) { QTest::mouseClick(w.BottomControls()->CancelButton(0), Qt::LeftButton); }, true},
        {"controlled close", [](CCropWindow& w) { w.CloseControlled(); }, true},
    };
    for (const SCase& c : cases) {
        const SCropWindowResult r = RunShow(w, 0, [&](CCropWindow& w) {
            EXPECT_TRUE(w.IsFilterInstalled());
            EXPECT_TRUE(w.SubtitleControls()->isVisible());
            c.end(w);
        });
        EXPECT_EQ(r.bCancelled, c.cancelled) << c.name;
        EXPECT_FALSE(w.IsFilterInstalled()) << c.name;
        const int before = int(returns.count());
        QTest::keyClick(&other, Qt::Key_Return);
        EXPECT_EQ(int(returns.count()), before + 1) << c.name;
    }
}

TEST_F(Crop, StatusRowShowsTheCropSizeInMegapixels)
{
    struct SCase
    {
        int w, h;
        const char* text;
    } cases[] = {
        {4000, 3000, "4000 x 3000  Pixel  (12 Megapixel)"},
        {100, 40, "100 x 40  Pixel  (0.004 Megapixel)"},
        {10, 10, "10 x 10  Pixel  (0.0001 Megapixel)"},
        {1234, 567, "1234 x 567  Pixel  (0.7 Megapixel)"},
    };
    CCropWindow w(nullptr);
    for (const SCase& c : cases) {
        SetPicture(&Photo(), [c](const SCropData*, int* pw, int* ph) {
            *pw = c.w;
            *ph = c.h;
        });
        RunShow(w, 1, [&](CCropWindow& w) {
            EXPECT_EQ(w.StatusLabel()->text(), QLatin1String(c.text));
            w.reject();
        });
    }
}

TEST(CropCaption, PaintedIntoItsBandWithoutBox)
{
    struct SCase
    {
        bool bottom;
        bool background;
        quint32 size;
    } cases[] = {{true, false, 1}, {false, false, 1}, {true, true, 2}, {false, true, 0}};
    for (const SCase& c : cases) {
        QImage image(600, 400, QImage::Format_RGB32);
        image.fill(Qt::black);
        SCropData d;
        d.strText = QStringLiteral("Brivex Kavo 2026");
        d.strFont = QStringLiteral("DejaVu Sans");
        d.bTextBottom = c.bottom;
        d.bTextBackground = c.background;
        d.iTextSize = c.size;
        {
            QPainter painter(&image);
            CCropWindow::PaintCaption(&painter, &d);
        }
        int white = 0, wrongBand = 0, other = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y) & 0xffffff;
                if (p == 0xffffff) {
                    ++white;
                    if (c.bottom ? y < image.height() / 2 : y >= image.height() / 2) ++wrongBand;
                } else if (p != 0) {
                    ++other;
                }
            }
        EXPECT_GT(white, 50) << c.bottom << c.background;
        EXPECT_EQ(wrongBand, 0) << c.bottom << c.background;
        EXPECT_EQ(other, 0) << c.bottom << c.background;
    }
}

TEST_F(Crop, ScreenshotWithCaptionAndSpiral)
{
    CCropWindow w(nullptr);
    w.Data().iGuideType = 2;
    w.Data().fGuideFraction = 0.382f;
    w.Data().bShowCentre = true;
    w.Data().strText = QStringLiteral("Grace Hopper, 1984");
    w.Data().bTextBackground = true;
    RunShow(w, 0, [](CCropWindow& w) {
        DragHandle(w.CropLabel(), 2, QPoint(-60, -120));
        w.OnUpdate(0);
        EXPECT_FALSE(testutil::SaveScreen(&w, QStringLiteral("crop_window")).isEmpty());
        w.reject();
    });
}

}  // namespace crop_test
