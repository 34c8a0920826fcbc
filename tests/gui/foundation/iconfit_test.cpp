// Icons fitted to the ground they are shown on: an icon that reads (by its
// outline or a large part of its shape, 3:1) stays as drawn but for a part
// that vanishes into the ground; one that does not is moved until it reads,
// each moved colour keeping its hue; a sign keeps standing out from what it
// lies on; and a button's icon reads on every fill the button takes. The
// ground is what the widgets around an icon paint where it lies.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/iconfit.h"
#include "gui/foundation/icontheme.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"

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

// Sees the widget's next paint: a change to a shown widget is fitted when
// its window paints it.
class CPaintWatch : public QObject
{
public:
    explicit CPaintWatch(QWidget* w) { w->installEventFilter(this); }
    bool Wait() { return QTest::qWaitFor([this] { return m_bPainted; }, testutil::kPatienceMs); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) m_bPainted = true;
        return false;
    }

private:
    bool m_bPainted = false;
};

QRgb BodyOf(const QImage& image) { return image.pixel(3, 3) | 0xff000000u; }
QRgb SymbolOf(const QImage& image) { return image.pixel(7, 7) | 0xff000000u; }

struct SCase
{
    const char* m_pWhat;
    QRgb m_Body, m_Symbol, m_Ground;
    // Whether the symbol stands out from its body after the fit. A symbol
    // drawn faint whose contrast no move took away is not moved: on a body
    // that reads (a pale sign on a pale body), or when its body's move does
    // not lessen it (yellow on pink); it keeps at least its drawn contrast.
    bool m_bSymbolReads;
};

// Cases the looks bring: a blue shape on a mid-grey button, a near-black
// shape on a dark style, a white tick on green on a grey one, a pale sign on
// a pale body, a light grey shape on a light button.
const SCase kCases[] = {
    {"blue on mid-grey", 0xff598cd9, 0xffffffff, 0xffa1a1a1, true},
    {"near-black on dark", 0xff262633, 0xff8090a0, 0xff31282d, true},
    {"white tick on green, grey ground", 0xff40b24c, 0xffffffff, 0xff9b9b9b, true},
    {"pale sign on pale body", 0xffffffff, 0xff9fbfec, 0xff272024, false},
    {"yellow on pink on grey", 0xfff273b2, 0xffffd933, 0xffa1a1a1, false},
    {"light grey on light ground", 0xffd9d9d9, 0xff202020, 0xffbfbfbf, true},
};

double HueDistance(QRgb a, QRgb b)
{
    const double d = std::abs(QColor(a).hsvHueF() - QColor(b).hsvHueF()) * 360.0;
    return std::min(d, 360.0 - d);
}

}  // namespace

TEST(IconFit, BodyReadsOnTheGroundAndSymbolOnTheBody)
{
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.m_pWhat);
        const QImage fitted = GUI::FitIconImage(Icon(c.m_Body, c.m_Symbol), c.m_Ground);
        EXPECT_GE(Contrast(BodyOf(fitted), c.m_Ground), GUI::kIconContrast);
        if (c.m_bSymbolReads) {
            EXPECT_GE(Contrast(SymbolOf(fitted), BodyOf(fitted)), GUI::kIconContrast);
        } else {
            EXPECT_GE(Contrast(SymbolOf(fitted), BodyOf(fitted)), Contrast(c.m_Symbol, c.m_Body) - 0.05);
        }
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
// that stands out from the ground and keeps it as drawn; a coloured half
// that vanishes into the ground moves apart from it with its hue. Where
// neither half reads, both move and keep their hues.
TEST(IconFit, OfTwoEqualHalvesTheOneThatStandsOutLeads)
{
    const struct
    {
        const char* m_pWhat;
        QRgb m_Top, m_Bottom, m_Ground;
        bool m_bTopAsDrawn, m_bBottomAsDrawn;
    } cases[] = {
        {"blue and light grey on a dark style", 0xff2050a0, 0xffe0e0e0, 0xff303030, false, true},
        {"light and dark on grey-green", 0xffd9d9d9, 0xff1a1a1a, 0xff899489, true, true},
        {"orange and blue on mid-grey", 0xffd98c40, 0xff598cd9, 0xffa1a1a1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pWhat);
        QImage drawn(16, 16, QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        for (int y = 2; y < 14; ++y)
            for (int x = 2; x < 14; ++x) drawn.setPixel(x, y, y < 8 ? c.m_Top : c.m_Bottom);
        const QImage fitted = GUI::FitIconImage(drawn, c.m_Ground).convertToFormat(QImage::Format_ARGB32);
        const QRgb top = fitted.pixel(5, 4), bottom = fitted.pixel(5, 11);
        for (const auto& [shown, drawnColour, bAsDrawn] :
             {std::tuple{top, c.m_Top, c.m_bTopAsDrawn}, std::tuple{bottom, c.m_Bottom, c.m_bBottomAsDrawn}}) {
            if (bAsDrawn) {
                EXPECT_EQ(shown, drawnColour);
                continue;
            }
            EXPECT_GE(Contrast(shown, c.m_Ground), GUI::kIconContrast) << std::hex << "#" << (shown & 0xffffff);
            EXPECT_LT(HueDistance(shown, drawnColour), 15.0) << std::hex << "#" << (shown & 0xffffff);
        }
        EXPECT_NE(top, bottom) << "the halves stay apart";
    }
}

// A pale body inside a blue frame (the font size entries) on a light ground
// reads by its frame, as the zoom-size icons' dark frame does: the frame
// moves darker with its hue where it falls short, the body keeps its colour.
TEST(IconFit, FramedBodyReadsByItsFrame)
{
    QImage drawn(16, 16, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    for (int y = 2; y < 15; ++y)
        for (int x = 2; x < 14; ++x) drawn.setPixel(x, y, x < 3 || x > 12 || y < 3 || y > 13 ? 0xff334c8c : 0xfff2f2f2);
    const QImage fitted = GUI::FitIconImage(drawn, 0xff9c9c9c).convertToFormat(QImage::Format_ARGB32);
    EXPECT_GE(Contrast(fitted.pixel(2, 7), 0xff9c9c9c), GUI::kIconContrast);
    EXPECT_LT(HueDistance(fitted.pixel(2, 7), 0xff334c8c), 15.0);
    EXPECT_EQ(fitted.pixel(7, 7), 0xfff2f2f2u);
}

namespace {

// A real icon as drawn, at 16 pixels.
QImage Drawn(const char* pName)
{
    return GUI::ThemeIcon(QString::fromLatin1(pName)).pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// What became of the pixels drawn in `colour`: their most frequent colour
// in the fitted picture.
QRgb FittedOf(const QImage& drawn, const QImage& fitted, QRgb colour)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixel(x, y) == colour) ++counts[fitted.pixel(x, y) | 0xff000000u];
    QRgb most = 0;
    int best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    return most;
}

}  // namespace

// Real icons on the fills the looks give them (read from the real buttons
// and menus of each look) that read as drawn keep every colour: the zoom-size
// 4K icon on the dark start style (its light field and orange bars read, its
// dark frame does not), the logo with and without its news dot and the load
// video icon on the dark free colour (the letter, the dot, the blue screen
// and the orange arrow read; the dark body does not).
TEST(IconFit, RealIconsThatReadKeepTheirColours)
{
    const struct
    {
        const char* m_pWhat;
        const char* m_pIcon;
        QRgb m_Ground;
    } cases[] = {
        {"zoom-size 4K, dark start style", "ZOOM_uHD2", 0xff404b3e},
        {"zoom-size 4K, dark start style under the mouse", "ZOOM_uHD2", 0xff607a60},
        {"logo, dark free colour's tool bar", "NeutralLogo", 0xff31282d},
        {"logo with news, dark free colour's tool bar", "NeutralLogoNews", 0xff31282d},
        {"logo with news, dark start style's tool bar under the mouse", "NeutralLogoNews", 0xff505049},
        {"load video, dark free colour's menu", "loadVideo", 0xff272024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pWhat);
        const QImage drawn = Drawn(c.m_pIcon);
        ASSERT_FALSE(drawn.isNull());
        const QImage fitted = GUI::FitIconImage(drawn, c.m_Ground).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(fitted, drawn);
    }
}

// Real icons that do not read, or have a part that vanishes, on the fills
// the looks give them: the named parts stand out from what they are set
// against afterwards (3:1) and keep their hue and colour.
TEST(IconFit, RealIconsMovedKeepTheirHues)
{
    // A part: the pixels drawn in one colour, set against the ground (0) or
    // against the pixels drawn in another colour, and the contrast it needs
    // there (0: its hue is checked only).
    struct SPart
    {
        QRgb m_Drawn, m_Against;
        double m_dNeed;
    };
    const struct
    {
        const char* m_pWhat;
        const char* m_pIcon;
        QRgb m_Ground;
        std::vector<SPart> m_Parts;
    } cases[] = {
        // The dark frame stands out, the blue block stays blue.
        {"zoom-size 2K, Style 4", "ZOOM_uHD", 0xff899489, {{0xff565866, 0, 3.0}, {0xff4c80cc, 0, 0.0}}},
        // The blue arrow stands out from the fill and from the white disc.
        {"options reset, Style 4", "SetDefault", 0xffa1a1a1, {{0xff2e78c8, 0, 3.0}, {0xff2e78c8, 0xffffffff, 3.0}}},
        // Each dot stands out from the checked green.
        {"colour mode, checked",
         "SRModeColor",
         0xff6f8f6f,
         {{0xffe63333, 0, 3.0}, {0xff33bf40, 0, 3.0}, {0xff3359e6, 0, 3.0}}},
        // Both halves of the side-by-side picture stand out from the fill
        // under the mouse.
        {"side by side, dark start style under the mouse",
         "SRCompare_DisplayType_2",
         0xff4f4f48,
         {{0xffd98c40, 0, 3.0}, {0xff598cd9, 0, 3.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pWhat);
        const QImage drawn = Drawn(c.m_pIcon);
        ASSERT_FALSE(drawn.isNull());
        const QImage fitted = GUI::FitIconImage(drawn, c.m_Ground).convertToFormat(QImage::Format_ARGB32);
        for (const SPart& part : c.m_Parts) {
            const QRgb shown = FittedOf(drawn, fitted, part.m_Drawn);
            SCOPED_TRACE(::testing::Message() << std::hex << "drawn #" << (part.m_Drawn & 0xffffff) << " shown #"
                                              << (shown & 0xffffff));
            const QRgb against = part.m_Against ? FittedOf(drawn, fitted, part.m_Against) : c.m_Ground;
            if (part.m_dNeed > 0.0) {
                EXPECT_GE(Contrast(shown, against), part.m_dNeed);
            }
            // A coloured part keeps its hue and colour (a grey frame has none).
            if (QColor(part.m_Drawn).hsvSaturationF() < 0.3) continue;
            EXPECT_LT(HueDistance(shown, part.m_Drawn), 15.0);
            EXPECT_GT(QColor(shown).hsvSaturationF(), 0.5 * QColor(part.m_Drawn).hsvSaturationF());
        }
    }
}

// Icons of the middle of the scale, where the fills of one button lie where
// light and dark colours alike fall short: the compare window's diagonal
// split (a blue and an orange field in frames of their own hues) on the grey
// free colour's button at rest, hovered and pressed, fitted as one picture;
// the file dialog's new-folder icon on the rose free colour's dialog and on
// the red one's tool button under the mouse. What meets the fill stands out
// from each fill all round (a frame that stays short at one corner lets
// what it frames meet the fill there), or the coloured fields stand out
// themselves; the fields keep their hues.
TEST(IconFit, MidScaleFillsGetAFrameThatStandsOutAllRound)
{
    const QImage folder = QApplication::style()
                              ->standardIcon(QStyle::SP_FileDialogNewFolder)
                              .pixmap(16)
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
    const struct
    {
        const char* m_pWhat;
        QImage m_Drawn;
        std::vector<QRgb> m_Grounds;
        std::vector<QRgb> m_Fields;  // colours drawn in fields of their own
    } cases[] = {
        {"diagonal split, grey free colour",
         Drawn("CompareDiagonal1"),
         {0xff6c6c6c, 0xff6b6b6b, 0xff818181, 0xff808080, 0xff7e7e7e, 0xff7d7d7d},
         {0xffd98c40, 0xff598cd9}},
        {"new folder, rose free colour", folder, {0xff975552}, {}},
        {"new folder, red free colour under the mouse", folder, {0xff8c2626}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pWhat);
        ASSERT_FALSE(c.m_Drawn.isNull());
        const QImage fitted = GUI::FitIconImage(c.m_Drawn, c.m_Grounds).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(fitted.isNull()) << "no picture reads on every fill";
        const auto opaque = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < fitted.width() && y < fitted.height() && qAlpha(fitted.pixel(x, y)) >= 200;
        };
        // The weakest pixel of the outline (opaque, beside one that is not).
        double outline = 21.0;
        for (int y = 0; y < fitted.height(); ++y)
            for (int x = 0; x < fitted.width(); ++x)
                if (opaque(x, y) && (!opaque(x - 1, y) || !opaque(x + 1, y) || !opaque(x, y - 1) || !opaque(x, y + 1)))
                    for (QRgb g : c.m_Grounds) outline = std::min(outline, Contrast(fitted.pixel(x, y), g));
        double fields = 21.0;
        for (QRgb field : c.m_Fields)
            for (QRgb g : c.m_Grounds) fields = std::min(fields, Contrast(FittedOf(c.m_Drawn, fitted, field), g));
        EXPECT_TRUE(outline >= 3.0 || (!c.m_Fields.empty() && fields >= 3.0))
            << "outline at worst " << outline << ", fields at worst " << fields;
        for (QRgb field : c.m_Fields) {
            const QRgb shown = FittedOf(c.m_Drawn, fitted, field);
            EXPECT_LT(HueDistance(shown, field), 15.0) << std::hex << "#" << (shown & 0xffffff);
            EXPECT_GT(QColor(shown).hsvSaturationF(), 0.5 * QColor(field).hsvSaturationF());
        }
    }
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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testutil::kPatienceMs));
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testutil::kPatienceMs));
    // A new icon while shown (a button that changes its sign).
    {
        CPaintWatch painted(toggle);
        toggle->setIcon(QIcon(QPixmap::fromImage(Icon(0xff404040, 0xffffffff))));
        ASSERT_TRUE(painted.Wait()) << "the button with its new icon was never painted";
    }

    const QImage plainOff = plain->icon().pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off).toImage();
    EXPECT_GE(Contrast(BodyOf(plainOff), 0xffa1a1a1), GUI::kIconContrast);
    EXPECT_GE(Contrast(SymbolOf(plainOff), BodyOf(plainOff)), GUI::kIconContrast);
    const QImage toggleOn = toggle->icon().pixmap(QSize(16, 16), QIcon::Normal, QIcon::On).toImage();
    EXPECT_GE(Contrast(BodyOf(toggleOn), 0xff2f4f2f), GUI::kIconContrast);
    const QImage signShown = sign->pixmap().toImage();
    EXPECT_GE(Contrast(BodyOf(signShown), 0xffbfbfbf), GUI::kIconContrast);
    EXPECT_EQ(photo->pixmap().cacheKey(), photoPixmap.cacheKey());

    // The same buttons on a dark fill: the icon as drawn is fitted anew.
    {
        CPaintWatch painted(plain);
        window.setStyleSheet(QStringLiteral("QDialog { background: #202020; }"
                                            "QPushButton { background: #202020; border: 1px solid #606060; }"));
        ASSERT_TRUE(painted.Wait()) << "the button was never painted on its new fill";
    }
    const QImage plainDark = plain->icon().pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off).toImage();
    EXPECT_GE(Contrast(BodyOf(plainDark), 0xff202020), GUI::kIconContrast);
    // Fitted from the icon as drawn, not from the one fitted for the light fill.
    EXPECT_EQ(plainDark.convertToFormat(QImage::Format_ARGB32),
              GUI::FitIconImage(Icon(0xff598cd9, 0xffffffff), 0xff202020).convertToFormat(QImage::Format_ARGB32));
}

// A button whose fill under the mouse and pressed hides its drawn icon, under
// a real style sheet with the fills of the dark start style's buttons: the
// icon shown reads on the fill of each state, from the first paint in it (a
// grab right after the mouse moved or pressed). Where the drawn icon reads
// (at rest; the continue icon also on the progress window's pressed fill)
// it shows as drawn; else it is moved, one picture for the fills under the
// mouse and pressed where one reads on both (also the continue icon on a
// dark button that turns as green as the icon under the mouse and light
// grey pressed: its frame moves dark).
TEST(IconFit, IconReadsOnEveryFillItsButtonTakes)
{
    GUI::FitIconsToTheirGround();
    const struct
    {
        const char* m_pWhat;
        const char* m_pIcon;
        QRgb m_Rest, m_Hover, m_Pressed;
        bool m_bPressedAsDrawn;
    } cases[] = {
        {"zoom-size HD, green fill under the mouse", "ZOOM_HD", 0xff404b3e, 0xff607a60, 0xff607a60, false},
        {"continue, progress window", "ProgressContinue", 0xff31312d, 0xff51514a, 0xff4e4e47, true},
        {"side by side, compare window", "SRCompare_DisplayType_2", 0xff3d3d38, 0xff4f4f48, 0xff4e4e47, false},
        {"continue, fill as green as the icon under the mouse", "ProgressContinue", 0xff2b2b2b, 0xff40b24c,
         0xffd8d8d8, false},
    };
    const auto hex = [](QRgb c) { return QStringLiteral("#%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0')); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pWhat);
        QDialog window;
        window.setStyleSheet(QStringLiteral("QDialog { background: #303030; }"
                                            "QPushButton { background: %1; border: none; }"
                                            "QPushButton:hover { background: %2; }"
                                            "QPushButton:pressed { background: %3; }")
                                 .arg(hex(c.m_Rest), hex(c.m_Hover), hex(c.m_Pressed)));
        auto* layout = new QHBoxLayout(&window);
        auto* button = new QPushButton(&window);
        button->setFixedSize(60, 40);
        button->setIconSize(QSize(16, 16));
        const QImage drawn = Drawn(c.m_pIcon);
        button->setIcon(QIcon(QPixmap::fromImage(drawn)));
        layout->addWidget(button);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testutil::kPatienceMs));
        QTest::mouseMove(&window, QPoint(2, 2));
        QCoreApplication::processEvents();

        // The icon in a grab of the button reads on the fill: 3/4 of its
        // outline (its solid pixels beside see-through ones), a third of its
        // shape, or an eighth of it spread over a third of its extent stands
        // out 3:1. Its pixels as shown in each state where the icon is fully
        // opaque (the fill does not show through), beside the drawn ones.
        const auto solid = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < 16 && y < 16 && qAlpha(drawn.pixel(x, y)) >= 200;
        };
        QImage asDrawn(16, 16, QImage::Format_ARGB32);
        asDrawn.fill(Qt::transparent);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (qAlpha(drawn.pixel(x, y)) == 255) asDrawn.setPixel(x, y, drawn.pixel(x, y));
        std::vector<QImage> shown;
        const auto check = [&](const char* pState, QRgb fill) {
            SCOPED_TRACE(pState);
            const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(shot.pixel(2, 2) | 0xff000000u, fill) << "the button is not in that state";
            const QPoint at = button->rect().center() - QPoint(7, 7);
            QImage icon(16, 16, QImage::Format_ARGB32);
            icon.fill(Qt::transparent);
            int shape = 0, standing = 0, outline = 0, outlineStanding = 0;
            QRect box, standingBox;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    if (!solid(x, y)) continue;
                    if (qAlpha(drawn.pixel(x, y)) == 255) icon.setPixel(x, y, shot.pixel(at + QPoint(x, y)));
                    const bool bStands = Contrast(shot.pixel(at + QPoint(x, y)), fill) >= GUI::kIconContrast;
                    ++shape;
                    box |= QRect(x, y, 1, 1);
                    if (bStands) standingBox |= QRect(x, y, 1, 1);
                    standing += bStands;
                    if (solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1)) continue;
                    ++outline;
                    outlineStanding += bStands;
                }
            const bool bSpread = 8 * standing >= shape && 3 * standingBox.width() * standingBox.height() >=
                                                              box.width() * box.height();
            EXPECT_TRUE(4 * outlineStanding >= 3 * outline || 3 * standing >= shape || bSpread)
                << "on " << hex(fill).toStdString() << " " << outlineStanding << " of " << outline
                << " outline pixels and " << standing << " of " << shape << " pixels stand out";
            testutil::SaveScreen(shot, QStringLiteral("iconfit_%1_%2_%3")
                                           .arg(QLatin1String(c.m_pIcon), hex(c.m_Hover).mid(1), QLatin1String(pState)));
            shown.push_back(icon);
        };
        check("rest", c.m_Rest);
        QTest::mouseMove(button, button->rect().center());
        check("hover", c.m_Hover);
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        check("pressed", c.m_Pressed);
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        check("hover_again", c.m_Hover);
        QTest::mouseMove(&window, QPoint(2, 2));
        check("rest_again", c.m_Rest);
        ASSERT_EQ(shown.size(), 5u);
        EXPECT_TRUE(shown[0] == asDrawn && shown[4] == asDrawn) << "at rest as drawn";
        EXPECT_FALSE(shown[1] == asDrawn) << "under the mouse as drawn";
        EXPECT_TRUE(shown[2] == (c.m_bPressedAsDrawn ? asDrawn : shown[1])) << "pressed";
        EXPECT_TRUE(shown[1] == shown[3]) << "under the mouse again";
    }
}

// A disabled button shows an icon told from the one it shows active: it
// stands out from its fill (GUI::IconStrength) at most 1/1.5 as far, and
// 3:1 at most, also where the disabled fill is another than the active one
// and where the style's own inactive form (made from the application
// palette, not the fill) would stand out as much as the active icon or more.
TEST(IconFit, DisabledButtonsShowAnIconFainterThanTheActiveOne)
{
    GUI::FitIconsToTheirGround();
    const struct
    {
        const char* m_pWhat;
        QRgb m_Body, m_Active, m_Disabled;
    } cases[] = {
        {"light grey on a dark fill", 0xffd0d0d0, 0xff303030, 0xff303030},
        {"green on a mid blue fill", 0xff40b24c, 0xff1e3a55, 0xff1e3a55},
        {"white on a dark fill, disabled on a darker one", 0xffffffff, 0xff404040, 0xff202020},
        {"dark blue on a light fill", 0xff20307f, 0xffd0d0d0, 0xffc0c0c0},
    };
    const auto hex = [](QRgb c) { return QStringLiteral("#%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0')); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pWhat);
        QDialog window;
        window.setStyleSheet(QStringLiteral("QDialog { background: %1; }"
                                            "QPushButton { background: %1; border: none; }"
                                            "QPushButton:disabled { background: %2; }")
                                 .arg(hex(c.m_Active), hex(c.m_Disabled)));
        auto* layout = new QHBoxLayout(&window);
        auto* button = new QPushButton(&window);
        button->setFixedSize(40, 30);
        button->setIconSize(QSize(16, 16));
        button->setIcon(QIcon(QPixmap::fromImage(Icon(c.m_Body, c.m_Body))));
        layout->addWidget(button);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testutil::kPatienceMs));
        QCoreApplication::processEvents();
        const double active =
            GUI::IconStrength(button->icon().pixmap(QSize(16, 16), QIcon::Normal).toImage(), c.m_Active);
        {
            CPaintWatch painted(button);
            button->setEnabled(false);
            ASSERT_TRUE(painted.Wait()) << "the disabled button was never painted";
        }
        const double inactive =
            GUI::IconStrength(button->icon().pixmap(QSize(16, 16), QIcon::Disabled).toImage(), c.m_Disabled);
        EXPECT_GE(active, GUI::kIconContrast);
        EXPECT_LE(inactive * 1.5, active) << "active " << active << ", disabled " << inactive;
        EXPECT_LE(inactive, GUI::kIconContrast + 0.05);
        EXPECT_GT(inactive, 1.2) << "the disabled icon vanished";
    }
}

namespace {

// The ground behind a widget read the plain way: every ancestor up to its
// window rendered with its background where the widget lies, the window
// first.
QImage EachAncestorBehind(QWidget* w)
{
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    std::vector<QWidget*> chain;
    for (QWidget* a = w->parentWidget(); a; a = a->isWindow() ? nullptr : a->parentWidget()) chain.push_back(a);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->render(&image, QPoint(0, 0), QRegion(QRect(w->mapTo(*it, QPoint(0, 0)), w->size())),
                      QWidget::DrawWindowBackground);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A holder that paints stripes and a slanted line of its own over what
// its background gives.
class CStriped : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (int x = 0; x < width(); x += 7) p.fillRect(x, 0, 3, height(), QColor(40, 120, 60, 160));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(200, 60, 40), 2.5));
        p.drawLine(QPointF(0, height()), QPointF(width(), 0));
    }
};

QPixmap Checker()
{
    QImage image(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) image.setPixel(x, y, (x < 4) == (y < 4) ? 0xff304050 : 0xffd0c0a0);
    return QPixmap::fromImage(image);
}

}  // namespace

// What lies behind the buttons and labels of a holder, read from only those
// ancestors that show there, is what every ancestor up to the window paints
// there: for holders that fill themselves (flat, by a sheet's gradient with
// a border and round corners, by a texture, striped), that fill partly or
// not at all (translucent by their palette or their sheet, no system
// background, opaque paint events, a mask, an opacity effect) or are a tool
// bar or the widget in a scroll area, in a frame of each of three looks;
// also for a child that sticks out of its holder.
TEST(IconFit, GroundBehindIsWhatTheAncestorsPaintThere)
{
    const struct
    {
        const char* m_pWhat;
        std::function<QWidget*(QWidget* frame)> m_Make;
    } holders[] = {
        {"plain widget", [](QWidget* frame) { return new QWidget(frame); }},
        {"flat sheet fill",
         [](QWidget* frame) {
             auto* h = new QWidget(frame);
             h->setStyleSheet(QStringLiteral("background: #3a6ea5;"));
             return h;
         }},
        {"sheet gradient, border and corners",
         [](QWidget* frame) {
             auto* h = new QWidget(frame);
             h->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #202830, "
                                             "stop:1 #c0c8d0); border: 3px solid #806040; border-radius: 9px;"));
             return h;
         }},
        {"translucent palette fill",
         [](QWidget* frame) {
             auto* h = new QWidget(frame);
             QPalette palette = h->palette();
             palette.setColor(QPalette::Window, QColor(255, 255, 255, 100));
             h->setPalette(palette);
             h->setAutoFillBackground(true);
             return h;
         }},
        {"translucent sheet fill",
         [](QWidget* frame) {
             auto* h = new QWidget(frame);
             h->setStyleSheet(QStringLiteral("background: rgba(255, 200, 0, 90);"));
             return h;
         }},
        {"no system background",
         [](QWidget* frame) {
             auto* h = new QWidget(frame);
             h->setAttribute(Qt::WA_NoSystemBackground);
             return h;
         }},
        {"opaque paint events",
         [](QWidget* frame) {
             auto* h = new QWidget(frame);
             h->setAttribute(Qt::WA_OpaquePaintEvent);
             return h;
         }},
        {"masked",
         [](QWidget* frame) {
             auto* h = new QWidget(frame);
             h->setAutoFillBackground(true);
             h->setMask(QRegion(0, 0, 300, 80).subtracted(QRegion(20, 10, 70, 40)));
             return h;
         }},
        {"opacity effect",
         [](QWidget* frame) {
             auto* h = new QWidget(frame);
             h->setStyleSheet(QStringLiteral("background: #a03030;"));
             auto* effect = new QGraphicsOpacityEffect(h);
             effect->setOpacity(0.4);
             h->setGraphicsEffect(effect);
             return h;
         }},
        {"texture",
         [](QWidget* frame) {
             auto* h = new QWidget(frame);
             QPalette palette = h->palette();
             palette.setBrush(QPalette::Window, QBrush(Checker()));
             h->setPalette(palette);
             h->setAutoFillBackground(true);
             return h;
         }},
        {"striped paint", [](QWidget* frame) { return new CStriped(frame); }},
        {"tool bar", [](QWidget* frame) { return new QToolBar(frame); }},
        {"widget in a scroll area",
         [](QWidget* frame) {
             auto* area = new QScrollArea(frame);
             area->setFrameShape(QFrame::NoFrame);
             area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
             area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
             area->setGeometry(10, 10, 300, 80);
             auto* h = new QWidget;
             h->setFixedSize(300, 80);
             area->setWidget(h);
             return h;
         }},
    };
    const struct
    {
        const char* m_pWhat;
        const char* m_pSheet;
    } looks[] = {
        {"light", "#top { background: #e8e4dc; } #frame { background: #f4f0e8; border: 1px solid #b0a890; }"},
        {"dark gradient",
         "#top { background: #202020; } #frame { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
         "stop:0 #303848, stop:1 #101418); border: 2px solid #5060a0; border-radius: 6px; }"},
        {"mid grey, frame without a fill", "#top { background: #808080; } #frame { border: none; }"},
    };
    for (const auto& look : looks)
        for (const auto& holder : holders) {
            SCOPED_TRACE(::testing::Message() << look.m_pWhat << ", " << holder.m_pWhat);
            QWidget top;
            top.setObjectName(QStringLiteral("top"));
            top.setStyleSheet(QString::fromLatin1(look.m_pSheet));
            top.resize(380, 150);
            auto* frame = new QFrame(&top);
            frame->setObjectName(QStringLiteral("frame"));
            frame->setGeometry(10, 10, 350, 120);
            QWidget* h = holder.m_Make(frame);
            if (!qobject_cast<QScrollArea*>(h->parentWidget()->parentWidget())) h->setGeometry(10, 10, 300, 80);
            std::vector<QWidget*> children;
            for (const QRect& r : {QRect(4, 4, 40, 30), QRect(60, 20, 40, 30), QRect(120, 6, 60, 24),
                                   QRect(200, 40, 30, 30), QRect(280, 60, 40, 40)}) {
                QWidget* c = children.size() == 2 ? static_cast<QWidget*>(new QLabel(h))
                                                  : static_cast<QWidget*>(new QToolButton(h));
                c->setGeometry(r);
                children.push_back(c);
            }
            top.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&top, testutil::kPatienceMs));
            for (size_t i = 0; i < children.size(); ++i)
                EXPECT_TRUE(GUI::GroundBehind(children[i]).convertToFormat(QImage::Format_ARGB32) ==
                            EachAncestorBehind(children[i]))
                    << "child " << i;
        }
}

namespace {

// A holder that paints a fill of its own over what its sheet gives, changed
// with no event to its children.
class CFilled : public QWidget
{
public:
    explicit CFilled(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_StyledBackground); }
    void SetFill(QRgb fill)
    {
        m_Fill = fill;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_Fill == 0) return;
        QPainter p(this);
        p.fillRect(rect(), QColor::fromRgba(m_Fill));
    }

private:
    QRgb m_Fill = 0;
};

QImage Shown(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->icon().pixmap(b->iconSize(), QIcon::Normal, QIcon::Off).toImage().convertToFormat(QImage::Format_ARGB32);
    return static_cast<QLabel*>(w)->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

// Buttons and a label of one holder, on its fill (a sheet's, or one it
// paints itself): their icons follow each new look, come back as they were
// with the first look again, and follow a fill changed while the window was
// hidden, which tells its children nothing.
TEST(IconFit, IconsOfOneHolderFollowEachChangeOfTheirGround)
{
    GUI::FitIconsToTheirGround();
    const QImage drawn = Icon(0xff598cd9, 0xffffffff);
    const QRgb light = 0xfff0f0f0, mid = 0xffa1a1a1, dark = 0xff202020;
    const auto fitted = [&](QRgb fill) { return GUI::FitIconImage(drawn, fill).convertToFormat(QImage::Format_ARGB32); };
    for (QRgb a : {light, mid, dark})
        for (QRgb b : {light, mid, dark})
            ASSERT_TRUE(a == b || fitted(a) != fitted(b)) << "fills that fit the icon alike tell nothing";
    const auto hex = [](QRgb c) { return QStringLiteral("#%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0')); };
    const auto sheet = [&](QRgb fill) {
        return QStringLiteral("#holder { background: %1; } QPushButton { background: transparent; border: none; }")
            .arg(hex(fill));
    };

    QWidget window;
    window.setStyleSheet(sheet(light));
    window.resize(300, 80);
    auto* holder = new CFilled(&window);
    holder->setObjectName(QStringLiteral("holder"));
    holder->setGeometry(0, 0, 300, 80);
    std::vector<QWidget*> shown;
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(holder);
        b->setIconSize(QSize(16, 16));
        b->setIcon(QIcon(QPixmap::fromImage(drawn)));
        shown.push_back(b);
    }
    auto* label = new QLabel(holder);
    label->setPixmap(QPixmap::fromImage(drawn));
    shown.push_back(label);
    for (size_t i = 0; i < shown.size(); ++i) {
        shown[i]->setGeometry(4 + 60 * int(i), 20, 40, 30);
        shown[i]->setFocusPolicy(Qt::NoFocus);
    }
    const auto expectAll = [&](const char* pWhen, QRgb fill) {
        SCOPED_TRACE(pWhen);
        for (size_t i = 0; i < shown.size(); ++i) EXPECT_TRUE(Shown(shown[i]) == fitted(fill)) << "widget " << i;
    };

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testutil::kPatienceMs));
    expectAll("first shown", light);
    window.setStyleSheet(sheet(dark));
    window.grab();
    expectAll("new look", dark);
    window.setStyleSheet(sheet(light));
    window.grab();
    expectAll("first look again", light);

    window.hide();
    holder->SetFill(mid);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testutil::kPatienceMs));
    expectAll("fill painted anew while hidden", mid);
}

// A fit depends on the picture's pixels and the grounds alone: the same
// picture, also as another image in another format, fitted again on each
// ground in another order gives what it gave the first time; a picture that
// reads as drawn comes back as the caller's own image each time.
TEST(IconFit, TheSamePictureOnTheSameGroundIsFittedAlike)
{
    const QImage drawn = Icon(0xff598cd9, 0xffffffff);
    const std::vector<std::vector<QRgb>> grounds = {
        {0xffa1a1a1}, {0xff6c7ca0}, {0xffc8c8c8}, {0xffc8c8c8, 0xffb0b0b0}, {0xffb0b0b0, 0xffc8c8c8}};
    std::vector<QImage> first;
    for (const auto& g : grounds) {
        first.push_back(GUI::FitIconImage(drawn, g).convertToFormat(QImage::Format_ARGB32));
        ASSERT_FALSE(first.back().isNull());
    }
    for (size_t i = 0; i < first.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            if (grounds[i].size() == 1 && grounds[j].size() == 1) {
                ASSERT_TRUE(first[i] != first[j]) << "grounds " << i << " and " << j << " fit the picture alike";
            }
        }
    const QImage again = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (size_t i = grounds.size(); i-- > 0;) {
        SCOPED_TRACE(::testing::Message() << "grounds " << i);
        EXPECT_TRUE(GUI::FitIconImage(again, grounds[i]).convertToFormat(QImage::Format_ARGB32) == first[i]);
        EXPECT_TRUE(GUI::FitIconImage(drawn, grounds[i]).convertToFormat(QImage::Format_ARGB32) == first[i]);
    }
    const QImage reads = Icon(0xff202020, 0xffffffff);
    for (int i = 0; i < 2; ++i) {
        const QImage copy = reads.copy();
        EXPECT_EQ(GUI::FitIconImage(copy, 0xffd8d2c4).cacheKey(), copy.cacheKey());
    }
}

}  // namespace iconfit_test
