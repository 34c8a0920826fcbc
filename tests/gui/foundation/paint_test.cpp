#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/helper.h"
#include "tests/common/gui_test_util.h"

namespace paint_test {

namespace {

int CountPixels(const QImage& img, QRgb c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == c;
    return n;
}

QImage Canvas(int w, int h, QRgb bg = qRgb(90, 110, 140))
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(bg);
    return img;
}

}  // namespace

TEST(GuiPaint, ScreenClasses)
{
    struct Case {
        int width;
        int scaled100, scaledHalf;
        float maxZoom;
    } cases[] = {{3840, 125, 113, 20.0f}, {2560, 108, 104, 15.0f}, {1920, 100, 100, 10.0f}};
    for (const Case& c : cases) {
        MP_UI_Init("", 2, c.width, c.width * 9 / 16);
        EXPECT_EQ(GUI::ScaleToScreen(100, 1.0f), c.scaled100) << c.width;
        EXPECT_EQ(GUI::ScaleToScreen(100, 0.5f), c.scaledHalf) << c.width;
        EXPECT_EQ(GUI::MaxZoomFactor(), c.maxZoom) << c.width;
        MP_UI_Exit();
    }
    EXPECT_EQ(GUI::MinZoomFactor(), 1.0f);
    EXPECT_EQ(GUI::ScaleInt(17), 17);
    const QSize screen = GUI::GetMaxScreenSize();
    EXPECT_GT(screen.width(), 0);
    EXPECT_GT(screen.height(), 0);
}

TEST(GuiPaint, ElideMiddle)
{
    struct Case {
        const char* text;
        int n;
        const char* out;
    } cases[] = {{"abcdefgh", 4, "ab...gh"}, {"abcdefgh", 5, "ab...fgh"}, {"abcdefgh", 1, ""},
                 {"abcdefgh", 8, "abcdefgh"}, {"abcdefgh", 20, "abcdefgh"}};
    for (const Case& c : cases) EXPECT_EQ(GUI::ElideMiddle(c.text, "...", c.n), c.out) << c.n;

    QFont font;
    font.setPixelSize(12);
    const QFontMetrics fm(font);
    const QString text = "a rather long file name of some photo.jpg";
    const int width = fm.horizontalAdvance(text) / 2;
    const QString elided = GUI::ElideMiddleToWidth(text, "...", font, width);
    EXPECT_TRUE(elided.contains("..."));
    EXPECT_TRUE(elided.startsWith("a rat"));
    EXPECT_TRUE(elided.endsWith(".jpg"));
    EXPECT_LE(fm.horizontalAdvance(elided), width - 2 * fm.averageCharWidth());
    // Room for the whole text leaves it alone; no room gives nothing.
    EXPECT_EQ(GUI::ElideMiddleToWidth(text, "...", font, fm.horizontalAdvance(text) + 4 * fm.averageCharWidth()), text);
    EXPECT_EQ(GUI::ElideMiddleToWidth(text, "...", font, fm.averageCharWidth()), "");
}

TEST(GuiPaint, CheckerboardCells)
{
    QImage img(100, 50, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    ASSERT_TRUE(Helper::PaintCheckerboard(img, 24, QColor(0x585858), QColor(0xA8A8A8)));
    testutil::SaveScreen(img, "checkerboard_100x50");
    const QRgb bg = qRgb(0x58, 0x58, 0x58), sq = qRgb(0xA8, 0xA8, 0xA8);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool square = ((x / 16) + (y / 16)) % 2 == 1;
            ASSERT_EQ(img.pixel(x, y), square ? sq : bg) << x << "," << y;
        }
    // A larger image with few cells: the longer side decides the cell size.
    QImage big(400, 200, QImage::Format_RGB32);
    ASSERT_TRUE(Helper::PaintCheckerboard(big, 4, Qt::black, Qt::white));
    EXPECT_EQ(big.pixel(99, 0), qRgb(0, 0, 0));
    EXPECT_EQ(big.pixel(100, 0), qRgb(255, 255, 255));
    EXPECT_EQ(big.pixel(0, 100), qRgb(255, 255, 255));

    QImage null;
    EXPECT_FALSE(Helper::PaintCheckerboard(null, 24, Qt::black, Qt::white));
    EXPECT_FALSE(Helper::PaintCheckerboard(img, 0, Qt::black, Qt::white));
    EXPECT_FALSE(Helper::PaintCheckerboard(img, 4, QColor(), Qt::white));
}

TEST(GuiPaint, ColorWheel)
{
    QImage img(200, 200, QImage::Format_ARGB32);
    ASSERT_TRUE(GUI::DrawColorWheel(img, 0, 0, 1, 0, 1, true, false));
    testutil::SaveScreen(img, "colorwheel_200");
    EXPECT_EQ(img.pixel(100, 0), qRgba(255, 0, 0, 255));  // top of the rim: pure red
    // Clockwise: a quarter (yellow-green) right, half (cyan) below, three quarters (violet) left.
    const QColor right = img.pixelColor(199, 100), below = img.pixelColor(100, 199), left = img.pixelColor(1, 100);
    EXPECT_NEAR(right.hsvHueF(), 0.25, 0.01);
    EXPECT_NEAR(below.hsvHueF(), 0.5, 0.01);
    EXPECT_NEAR(left.hsvHueF(), 0.75, 0.01);
    EXPECT_EQ(img.pixel(100, 100), qRgba(255, 255, 255, 255));  // centre: no saturation
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);                       // corner outside: cleared transparent

    // Inner radius and a kept background outside the ring.
    QImage ring = Canvas(120, 120);
    ASSERT_TRUE(GUI::DrawColorWheel(ring, 10, 20, 1, 0.2f, 0.8f, false, true));
    testutil::SaveScreen(ring, "colorwheel_ring");
    EXPECT_EQ(ring.pixel(60, 60), qRgb(90, 110, 140));
    EXPECT_EQ(ring.pixel(2, 2), qRgb(90, 110, 140));
    EXPECT_NE(ring.pixel(60, 12), qRgb(90, 110, 140));

    EXPECT_FALSE(GUI::DrawColorWheel(img, 100, 0, 1, 0, 1, true, false));
    EXPECT_FALSE(GUI::DrawColorWheel(img, 0, 150, 1, 0, 1, true, false));
}

TEST(GuiPaint, ShapesStayInsideAndShadowsFallRightAndDown)
{
    const QRgb bg = qRgb(90, 110, 140), white = qRgb(255, 255, 255), shadow = qRgb(0x2E, 0x2E, 0x2E);

    QImage img = Canvas(20, 20);
    {
        QPainter p(&img);
        GUI::DrawRect(&p, QRect(2, 2, 10, 10), Qt::white);
        GUI::DrawRect(&p, QRect(QPoint(15, 15), QPoint(14, 16)), Qt::white);  // invalid: nothing
        GUI::DrawCircle(&p, QPoint(16, 4), 0);                                 // radius 0: nothing
    }
    EXPECT_EQ(img.pixel(2, 2), white);
    EXPECT_EQ(img.pixel(11, 11), white);  // right and bottom edge inside the rectangle
    EXPECT_EQ(img.pixel(12, 12), bg);
    EXPECT_EQ(img.pixel(6, 6), bg);
    EXPECT_EQ(CountPixels(img, white), 36);

    QImage bevel = Canvas(10, 10);
    {
        QPainter p(&bevel);
        GUI::Draw3DRect(&p, QRect(1, 1, 8, 8), Qt::white, Qt::black);
    }
    EXPECT_EQ(bevel.pixel(1, 1), white);
    EXPECT_EQ(bevel.pixel(8, 8), qRgb(0, 0, 0));
    EXPECT_EQ(bevel.pixel(8, 1), white);  // the top edge is drawn last

    QImage line = Canvas(20, 20);
    {
        QPainter p(&line);
        p.setPen(QPen(Qt::white, 1));
        GUI::DrawShadowedLine(&p, QLine(2, 5, 15, 5));
        EXPECT_EQ(p.pen().color(), QColor(Qt::white));  // the painter's pen is back
    }
    EXPECT_EQ(line.pixel(8, 5), white);
    EXPECT_EQ(line.pixel(8, 6), shadow);
    EXPECT_EQ(line.pixel(8, 4), bg);

    // The overview picture of every shadowed primitive.
    QImage all = Canvas(240, 120);
    {
        QPainter p(&all);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(255, 220, 80), 2));
        GUI::DrawShadowedCircle(&p, QPoint(40, 40), 25, 2);
        GUI::DrawShadowedArcAroundPoint(&p, QPoint(110, 40), 25, 0, 270, 2);
        GUI::DrawShadowedArc(&p, QRect(150, 15, 50, 50), 90, 180, 2);
        GUI::DrawShadowedCross(&p, QPointF(220.4, 40.6), 20, 2);
        GUI::DrawShadowedLine(&p, QLine(15, 90, 100, 105), 2);
        p.setPen(Qt::white);
        GUI::DrawShadowedText(&p, 120, 100, "Brivex Kavo");
        const QPoint tri[3] = {QPoint(200, 80), QPoint(230, 110), QPoint(170, 110)};
        GUI::DrawPolygon(&p, tri, 3);
    }
    testutil::SaveScreen(all, "shadowed_primitives");
    EXPECT_GT(CountPixels(all, shadow), 200);
    // The cross lies on the rounded point (220, 41); its shadow shows below-right of it only.
    EXPECT_EQ(all.pixel(220, 41), qRgb(255, 220, 80));
    const QImage cross = all.copy(205, 26, 30, 30);
    EXPECT_GT(CountPixels(cross, shadow), 10);
    EXPECT_EQ(CountPixels(all.copy(205, 26, 5, 5), shadow), 0);
}

// Small text whose strokes cover few pixels wholly (unhinted, a hyphen, a
// lone digit and a percent sign at 9 and 10 px, a plus half a pixel off the
// grid, whose strokes cover their crossing alone wholly): drawn plainly its ink
// shows only in part; drawn in full ink the cores of its strokes take the
// pen's colour, the text keeps its place and extent, its edges stay soft,
// the painter's opacity applies, and on a device of twice the pixels it
// lies where it lies on one.
TEST(GuiPaint, SmallTextInFullInkShowsThePensColourInItsStrokes)
{
    const QRgb ground = qRgb(0x66, 0x66, 0x66), pen = qRgb(255, 255, 255);
    const auto draw = [&](const QString& text, int iPx, bool bFullInk, qreal fOpacity = 1.0, qreal fDpr = 1.0,
                          qreal fShift = 0.0) {
        QImage img(QSize(40, 24) * fDpr, QImage::Format_RGB32);
        img.setDevicePixelRatio(fDpr);
        img.fill(ground);
        QPainter p(&img);
        QFont font = p.font();
        font.setPixelSize(iPx);
        font.setHintingPreference(QFont::PreferNoHinting);
        p.setFont(font);
        p.setPen(QColor(pen));
        p.setOpacity(fOpacity);
        const QRectF place(4 + fShift, 4 + fShift, 32, 16);
        if (bFullInk) GUI::DrawTextInFullInk(&p, place, text, QTextOption(Qt::AlignCenter));
        else p.drawText(place, text, QTextOption(Qt::AlignCenter));
        return img;
    };
    // The most contrasting pixel and where pixels differ from the ground
    // clearly (in logical pixels).
    struct SInk
    {
        double m_dRatio = 1.0;
        QRectF m_Extent;
    };
    const auto ink = [&](const QImage& img) {
        SInk s;
        QRect extent;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y) | 0xff000000u;
                const double r = testutil::ContrastRatio(c, ground);
                s.m_dRatio = std::max(s.m_dRatio, r);
                if (std::abs(qRed(c) - qRed(ground)) > 24) extent |= QRect(x, y, 1, 1);
            }
        const qreal dpr = img.devicePixelRatio();
        s.m_Extent = QRectF(extent.x() / dpr, extent.y() / dpr, extent.width() / dpr, extent.height() / dpr);
        return s;
    };
    const double full = testutil::ContrastRatio(pen, ground);
    double plainWorst = full;
    const struct
    {
        const char* text;
        int px;
        qreal shift;
        bool straight;  // of standing or lying strokes
    } cases[] = {{"-", 9, 0.0, true},    {"1", 9, 0.0, true},  {"0", 9, 0.0, false},
                 {"%", 10, 0.0, false},  {"+", 9, 0.5, true},  {"+", 10, 0.5, true}};
    for (const auto& [text, px, shift, straight] : cases) {
        SCOPED_TRACE(std::string(text) + " at " + std::to_string(px) + " px");
        const SInk plain = ink(draw(QString::fromLatin1(text), px, false, 1.0, 1.0, shift));
        const QImage fullImg = draw(QString::fromLatin1(text), px, true, 1.0, 1.0, shift);
        const SInk inked = ink(fullImg);
        plainWorst = std::min(plainWorst, plain.m_dRatio);
        EXPECT_NEAR(inked.m_dRatio, full, 1e-6);
        // A straight stroke's core runs its length: along the text's
        // longer side, each row (or column) but the soft first and last
        // holds a pixel of the pen's colour, not only a pixel or two where
        // strokes meet.
        if (straight) {
            const QRect extent = plain.m_Extent.toRect();
            const bool bRows = extent.height() >= extent.width();
            const int iFirst = bRows ? extent.top() : extent.left();
            const int iLast = bRows ? extent.bottom() : extent.right();
            for (int i = iFirst + 1; i < iLast; ++i) {
                bool bCore = false;
                for (int j = 0; j < (bRows ? fullImg.width() : fullImg.height()) && !bCore; ++j) {
                    const QRgb c = fullImg.pixel(bRows ? j : i, bRows ? i : j) | 0xff000000u;
                    bCore = std::abs(testutil::ContrastRatio(c, ground) - full) <= 1e-6;
                }
                EXPECT_TRUE(bCore) << (bRows ? "row " : "column ") << i << " shows no core";
            }
        }
        // The same place and extent, within the pixel a raised edge may add.
        EXPECT_LE(std::abs(inked.m_Extent.left() - plain.m_Extent.left()), 1.0);
        EXPECT_LE(std::abs(inked.m_Extent.right() - plain.m_Extent.right()), 1.0);
        EXPECT_LE(std::abs(inked.m_Extent.top() - plain.m_Extent.top()), 1.0);
        EXPECT_LE(std::abs(inked.m_Extent.bottom() - plain.m_Extent.bottom()), 1.0);
        // Soft edges: shades between the ground and the pen remain.
        bool bEdge = false;
        for (int y = 0; y < fullImg.height() && !bEdge; ++y)
            for (int x = 0; x < fullImg.width() && !bEdge; ++x) {
                const int v = qRed(fullImg.pixel(x, y));
                bEdge = v > qRed(ground) + 8 && v < 255 - 8;
            }
        EXPECT_TRUE(bEdge);
        // Half the opacity: the cores half-way between ground and pen.
        const QImage half = draw(QString::fromLatin1(text), px, true, 0.5, 1.0, shift);
        int iBrightest = 0;
        for (int y = 0; y < half.height(); ++y)
            for (int x = 0; x < half.width(); ++x) iBrightest = std::max(iBrightest, qRed(half.pixel(x, y)));
        EXPECT_NEAR(iBrightest, (255 + qRed(ground)) / 2, 3);
        // Twice the pixels: the same place, and the pen's colour in the cores.
        const SInk twice = ink(draw(QString::fromLatin1(text), px, true, 1.0, 2.0, shift));
        EXPECT_NEAR(twice.m_dRatio, full, 1e-6);
        EXPECT_LE(std::abs(twice.m_Extent.center().x() - inked.m_Extent.center().x()), 1.0);
        EXPECT_LE(std::abs(twice.m_Extent.center().y() - inked.m_Extent.center().y()), 1.0);
    }
    // The texts show the fault drawn plainly: some of them never reach the pen.
    EXPECT_LT(plainWorst, full - 0.5);
}

}  // namespace paint_test
