// Icons fitted to the ground they are shown on: the body stands out 3:1 from
// the ground, the symbol inside 3:1 from the body, and an icon that already
// reads stays as drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/iconfit.h"

namespace iconfit_test {

namespace {

double Contrast(QRgb a, QRgb b) { return HDRMainWindowBase::ContrastRatio(a, b); }

// A 16x16 icon: a transparent margin, a 12x12 body and a 4x4 symbol in its
// middle (at 6..9).
QImage Icon(QRgb body, QRgb symbol)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 2; y < 14; ++y)
        for (int x = 2; x < 14; ++x) image.setPixel(x, y, (x >= 6 && x < 10 && y >= 6 && y < 10 ? symbol : body));
    return image;
}

QRgb BodyOf(const QImage& image) { return image.pixel(3, 3) | 0xff000000u; }
QRgb SymbolOf(const QImage& image) { return image.pixel(7, 7) | 0xff000000u; }

struct SCase
{
    const char* m_pWhat;
    QRgb m_Body, m_Symbol, m_Ground;
};

// Cases the looks bring: a blue shape on a mid-grey button, a near-black
// shape on a dark style, a white tick on green on a grey one, a pale sign on
// a pale body, a light grey shape on a light button.
const SCase kCases[] = {
    {"blue on mid-grey", 0xff598cd9, 0xffffffff, 0xffa1a1a1},
    {"near-black on dark", 0xff262633, 0xff8090a0, 0xff31282d},
    {"white tick on green, grey ground", 0xff40b24c, 0xffffffff, 0xff9b9b9b},
    {"pale sign on pale body", 0xffffffff, 0xff9fbfec, 0xff272024},
    {"yellow on pink on grey", 0xfff273b2, 0xffffd933, 0xffa1a1a1},
    {"light grey on light ground", 0xffd9d9d9, 0xff202020, 0xffbfbfbf},
};

}  // namespace

TEST(IconFit, BodyReadsOnTheGroundAndSymbolOnTheBody)
{
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.m_pWhat);
        const QImage fitted = GUI::FitIconImage(Icon(c.m_Body, c.m_Symbol), c.m_Ground);
        EXPECT_GE(Contrast(BodyOf(fitted), c.m_Ground), GUI::kIconContrast);
        EXPECT_GE(Contrast(SymbolOf(fitted), BodyOf(fitted)), GUI::kIconContrast);
        // The margin stays clear and the symbol stays apart from the body.
        EXPECT_EQ(qAlpha(fitted.pixel(0, 0)), 0);
        EXPECT_NE(SymbolOf(fitted), BodyOf(fitted));
    }
}

TEST(IconFit, ReadableIconIsLeftAsDrawn)
{
    const QImage drawn = Icon(0xff202020, 0xffffffff);
    const QImage fitted = GUI::FitIconImage(drawn, 0xffd8d2c4);
    EXPECT_EQ(fitted.cacheKey(), drawn.cacheKey());
    const QIcon icon(QPixmap::fromImage(drawn));
    EXPECT_EQ(GUI::FitIcon(icon, 0xffd8d2c4, 0xffd8d2c4, QSize(16, 16)).cacheKey(), icon.cacheKey());
}

// A moved icon keeps its shading: the contrast between its own colours stays
// (here a light sign that already reads on a slate body, the body too close
// to a dark ground), and it keeps its hue.
TEST(IconFit, MovingTheBodyKeepsTheSymbolsContrast)
{
    const QImage drawn = Icon(0xff405060, 0xffc0c0c0);
    const double before = Contrast(SymbolOf(drawn), BodyOf(drawn));
    const QImage fitted = GUI::FitIconImage(drawn, 0xff202020);
    EXPECT_GE(Contrast(BodyOf(fitted), 0xff202020), GUI::kIconContrast);
    EXPECT_NEAR(Contrast(SymbolOf(fitted), BodyOf(fitted)), before, 0.15 * before);
    const QColor body(BodyOf(fitted));
    EXPECT_NEAR(body.hsvHue(), QColor(BodyOf(drawn)).hsvHue(), 6);
}

// A page with a coloured disc at its corner and a white "+" on the disc: the
// disc reaches the icon's edge, so it is no symbol of the page. On a light
// ground the pale page moves dark and takes the disc to black; the sign still
// stands out from the disc.
TEST(IconFit, SignOnAPartAtTheEdgeKeepsStandingOut)
{
    QImage drawn(16, 16, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    for (int y = 1; y < 15; ++y)
        for (int x = 2; x < 12; ++x) drawn.setPixel(x, y, 0xfff7f7f2);
    for (int y = 7; y < 14; ++y)
        for (int x = 8; x < 16; ++x) drawn.setPixel(x, y, 0xff40a64c);
    for (int y = 9; y < 12; ++y)
        for (int x = 10; x < 13; ++x) drawn.setPixel(x, y, 0xffffffff);
    const QRgb ground = 0xff9c9c9c;
    const QImage fitted = GUI::FitIconImage(drawn, ground).convertToFormat(QImage::Format_ARGB32);
    EXPECT_GE(Contrast(fitted.pixel(4, 4), ground), GUI::kIconContrast);
    EXPECT_GE(Contrast(fitted.pixel(11, 10), fitted.pixel(9, 12)), GUI::kIconContrast)
        << std::hex << "sign #" << (fitted.pixel(11, 10) & 0xffffff) << " on the disc #"
        << (fitted.pixel(9, 12) & 0xffffff);
}

// An icon of two halves as large as each other (the mono mode's disc, the
// compare window's split picture, a picture in its frame) reads by the half
// that stands out from the ground: that one leads the fit, and an icon whose
// half already reads stays as drawn.
TEST(IconFit, OfTwoEqualHalvesTheOneThatStandsOutLeads)
{
    const struct
    {
        const char* m_pWhat;
        QRgb m_Top, m_Bottom, m_Ground;
        bool m_bAsDrawn;
    } cases[] = {
        {"blue and light grey on a dark style", 0xff2050a0, 0xffe0e0e0, 0xff303030, true},
        {"light and dark on grey-green", 0xffd9d9d9, 0xff1a1a1a, 0xff899489, true},
        {"orange and blue on mid-grey", 0xffd98c40, 0xff598cd9, 0xffa1a1a1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pWhat);
        QImage drawn(16, 16, QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        for (int y = 2; y < 14; ++y)
            for (int x = 2; x < 14; ++x) drawn.setPixel(x, y, y < 8 ? c.m_Top : c.m_Bottom);
        const QImage fitted = GUI::FitIconImage(drawn, c.m_Ground).convertToFormat(QImage::Format_ARGB32);
        const QRgb top = fitted.pixel(5, 4), bottom = fitted.pixel(5, 11);
        EXPECT_GE(std::max(Contrast(top, c.m_Ground), Contrast(bottom, c.m_Ground)), GUI::kIconContrast);
        EXPECT_NEAR(Contrast(top, bottom), Contrast(c.m_Top, c.m_Bottom), 0.1) << "the halves stay apart as drawn";
        if (c.m_bAsDrawn) {
            EXPECT_EQ(top, c.m_Top);
            EXPECT_EQ(bottom, c.m_Bottom);
        }
    }
}

// A pale body inside a blue frame (the font size entries): the body moves
// off a light ground with the frame; being closed in, it is no sign to keep.
TEST(IconFit, FramedBodyMovesOffTheGround)
{
    QImage drawn(16, 16, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    for (int y = 2; y < 15; ++y)
        for (int x = 2; x < 14; ++x) drawn.setPixel(x, y, x < 3 || x > 12 || y < 3 || y > 13 ? 0xff334c8c : 0xfff2f2f2);
    const QImage fitted = GUI::FitIconImage(drawn, 0xff9c9c9c);
    EXPECT_GE(Contrast(fitted.pixel(7, 7), 0xff9c9c9c), GUI::kIconContrast);
}

// What is painted first after a change already shows the fitted icon: a
// grab right after a new style or a new icon, with no turn of the event loop
// between, finds the icon's body standing out from the button's new fill.
TEST(IconFit, FirstPaintAfterAChangeShowsTheFittedIcon)
{
    GUI::FitIconsToTheirGround();
    const QString light = QStringLiteral("QPushButton { background: #a1a1a1; border: none; }");
    const QString dark = QStringLiteral("QPushButton { background: #2f2f2f; border: none; }");
    const QIcon blue(QPixmap::fromImage(Icon(0xff598cd9, 0xffffffff)));
    const QIcon grey(QPixmap::fromImage(Icon(0xffb0b0b0, 0xff000000)));
    const struct
    {
        const char* m_pWhat;
        QString m_Sheet;
        QRgb m_Fill;
        QIcon m_Icon;
    } changes[] = {{"dark style", dark, 0xff2f2f2f, blue}, {"new icon", light, 0xffa1a1a1, grey}};
    for (const auto& c : changes) {
        SCOPED_TRACE(c.m_pWhat);
        QDialog window;
        window.setStyleSheet(light);
        auto* layout = new QHBoxLayout(&window);
        auto* button = new QPushButton(&window);
        button->setFixedSize(40, 30);
        button->setIconSize(QSize(16, 16));
        button->setIcon(blue);
        layout->addWidget(button);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        window.setStyleSheet(c.m_Sheet);
        button->setIcon(c.m_Icon);
        const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QPoint body = button->rect().center() - QPoint(8, 8) + QPoint(3, 3);
        const QRgb fill = shot.pixel(1, 1), shown = shot.pixel(body);
        EXPECT_EQ(fill | 0xff000000u, c.m_Fill);
        EXPECT_GE(Contrast(shown, fill), GUI::kIconContrast)
            << std::hex << "body #" << (shown & 0xffffff) << " on #" << (fill & 0xffffff);
    }
}

// Buttons in a window: the icon fits the button's fill, unchecked and
// checked, also when it is set while the button is shown; a label's small
// picture fits the dialog's fill, a picture of a photo stays.
TEST(IconFit, ShownButtonsAndLabelsFitTheirFill)
{
    GUI::FitIconsToTheirGround();
    QDialog window;
    window.setStyleSheet(QStringLiteral("QDialog { background: #bfbfbf; }"
                                        "QPushButton { background: #a1a1a1; border: 1px solid #606060; }"
                                        "QPushButton:checked { background: #2f4f2f; }"));
    auto* layout = new QHBoxLayout(&window);
    auto* plain = new QPushButton(&window);
    auto* toggle = new QPushButton(&window);
    toggle->setCheckable(true);
    toggle->setChecked(true);
    auto* sign = new QLabel(&window);
    auto* photo = new QLabel(&window);
    for (QWidget* w : {static_cast<QWidget*>(plain), static_cast<QWidget*>(toggle), static_cast<QWidget*>(sign),
                       static_cast<QWidget*>(photo)})
        layout->addWidget(w);
    const QIcon blue(QPixmap::fromImage(Icon(0xff598cd9, 0xffffffff)));
    plain->setIcon(blue);
    plain->setIconSize(QSize(16, 16));
    toggle->setIconSize(QSize(16, 16));
    sign->setPixmap(QPixmap::fromImage(Icon(0xffa0a0a0, 0xffffffff)));
    QImage picture(100, 80, QImage::Format_ARGB32);
    picture.fill(0xffb0b0b0);
    const QPixmap photoPixmap = QPixmap::fromImage(picture);
    photo->setPixmap(photoPixmap);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // A new icon while shown (a button that changes its sign).
    toggle->setIcon(QIcon(QPixmap::fromImage(Icon(0xff404040, 0xffffffff))));
    QTest::qWait(50);
    QCoreApplication::processEvents();

    const QImage plainOff = plain->icon().pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off).toImage();
    EXPECT_GE(Contrast(BodyOf(plainOff), 0xffa1a1a1), GUI::kIconContrast);
    EXPECT_GE(Contrast(SymbolOf(plainOff), BodyOf(plainOff)), GUI::kIconContrast);
    const QImage toggleOn = toggle->icon().pixmap(QSize(16, 16), QIcon::Normal, QIcon::On).toImage();
    EXPECT_GE(Contrast(BodyOf(toggleOn), 0xff2f4f2f), GUI::kIconContrast);
    const QImage signShown = sign->pixmap().toImage();
    EXPECT_GE(Contrast(BodyOf(signShown), 0xffbfbfbf), GUI::kIconContrast);
    EXPECT_EQ(photo->pixmap().cacheKey(), photoPixmap.cacheKey());

    // The same buttons on a dark fill: the icon as drawn is fitted anew.
    window.setStyleSheet(QStringLiteral("QDialog { background: #202020; }"
                                        "QPushButton { background: #202020; border: 1px solid #606060; }"));
    QTest::qWait(50);
    QCoreApplication::processEvents();
    const QImage plainDark = plain->icon().pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off).toImage();
    EXPECT_GE(Contrast(BodyOf(plainDark), 0xff202020), GUI::kIconContrast);
    // Fitted from the icon as drawn, not from the one fitted for the light fill.
    EXPECT_EQ(plainDark.convertToFormat(QImage::Format_ARGB32),
              GUI::FitIconImage(Icon(0xff598cd9, 0xffffffff), 0xff202020).convertToFormat(QImage::Format_ARGB32));
}

}  // namespace iconfit_test
