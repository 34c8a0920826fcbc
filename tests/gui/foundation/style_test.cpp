#include <gtest/gtest.h>

#include <QFile>
#include <QFrame>
#include <QImage>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "tests/common/gui_test_util.h"

namespace style_test {

namespace {

const char* kProbe =
    "a{background:#STYLE_BACKGROUND;border:#STYLE_BORDERCOLOR;main:#STYLE_MAINCOLOR;text:#STYLE_TEXTCOLOR}";

QString Expected(const char* bg, const char* border, const char* main, const char* text)
{
    return QString::asprintf("a{background:#%s;border:#%s;main:#%s;text:#%s}", bg, border, main, text);
}

// A text's ink as antialiased strokes of interface text show it: nine
// tenths of it, the rest the fill's.
QRgb Shown(QRgb ink, QRgb fill)
{
    const auto mix = [](int i, int f) { return int(std::lround(0.9 * i + 0.1 * f)); };
    return qRgb(mix(qRed(ink), qRed(fill)), mix(qGreen(ink), qGreen(fill)), mix(qBlue(ink), qBlue(fill)));
}

SStyleSettings Style(int code, int color = 0, bool round = false, int fontSize = 2, const QString& family = {})
{
    SStyleSettings s;
    s.m_iStyleCode = code;
    s.m_iStyleColor = color;
    s.m_bStyleRound = round;
    s.m_iStyleFontSize = fontSize;
    s.m_strStyleFontFamily = family;
    return s;
}

class StyleTest : public ::testing::Test
{
protected:
    void SetUp() override { MP_UI_Init("", 2, 1920, 1080); }
    void TearDown() override { MP_UI_Exit(); }
};

}  // namespace

TEST_F(StyleTest, FixedPalettesGiveTheirColours)
{
    struct Case {
        int code;
        const char *bg, *border, *main, *text;
    } cases[] = {
        // The window's text is the scheme's grey where it reads on the
        // window and its toolbars, in the strokes text is drawn in (texts on
        // the main colour have a token of their own).
        {0, "232228", "161519", "464450", "b6b6b6"},
        {2, "282828", "191919", "505050", "cacaca"},
        {3, "989898", "858585", "bfbfbf", "0c0c0c"},  // the one light palette: near-black text
        {5, "281b1b", "191111", "503737", "adadad"},
    };
    for (const Case& c : cases) {
        // A fixed palette ignores the custom colour and the corner flag.
        const QString out = HDRMainWindowBase::PrepareStyleSheetWith(Style(c.code, 0xff0000, true), kProbe);
        EXPECT_EQ(out.toStdString(), Expected(c.bg, c.border, c.main, c.text).toStdString()) << "code " << c.code;
    }
    EXPECT_EQ(HDRMainWindowBase::PrepareStyleSheetWith(Style(0, 0, true), "r:STYLE_BORDERRADIUS"), "r:1px");
}

TEST_F(StyleTest, CustomColourSchemeAndScaling)
{
    // Mean 127 is dark, 128 light: the background factor tells them apart.
    EXPECT_EQ(HDRMainWindowBase::PrepareStyleSheetWith(Style(99, 0x7f7f7f), "STYLE_BACKGROUND"), "323232");
    EXPECT_EQ(HDRMainWindowBase::PrepareStyleSheetWith(Style(99, 0x808080), "STYLE_BACKGROUND"), "666666");
    // Light scheme factor 1.15 clamps at ff; small components keep a leading zero.
    EXPECT_EQ(HDRMainWindowBase::PrepareStyleSheetWith(Style(99, 0xffc000), "STYLE_MAINCOLOR+5"), "ffdc00");
    EXPECT_EQ(HDRMainWindowBase::ColorToHex(25, 0, 255, 0.4f), "0a0066");
    EXPECT_EQ(HDRMainWindowBase::ColorToHex(0, 0, 0, 2.0f), "000000");
    EXPECT_EQ(HDRMainWindowBase::ColorToRgbTriple(100, 200, 50, 2.0f), "200,255,100");
    // Rounded corners only count for the custom style.
    EXPECT_EQ(HDRMainWindowBase::PrepareStyleSheetWith(Style(99, 0x63635B, true), "STYLE_BORDERRADIUS-3 STYLE_BORDERRADIUS"),
              "4px 6px");
}

TEST_F(StyleTest, TokenReplacementRules)
{
    const SStyleSettings s = Style(0);
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"#STYLE_BACKGROUND+7", "#232228+7"},                     // not a token: bare prefix replaced
        {"#style_background", "#style_background"},               // case-sensitive
        {"STYLE_BACKGROUND STYLE_BACKGROUND", "232228 232228"},   // every occurrence
        {"STYLE_BACKGROUND+9", "585565"},                         // numbered variant before the bare token
        {"rgba(STYLE_TEXTRGBCOLOR,102)", "rgba(182,182,182,102)"},
        {"STYLE_PROBARTEXTCOL STYLE_SELECTCOLOR", "ffffff 59b02f"},
        {"COLOR_TAG %1", "COLOR_TAG %1"},                         // left to the widgets
    };
    for (const Case& c : cases)
        EXPECT_EQ(HDRMainWindowBase::PrepareStyleSheetWith(s, c.in), c.out) << c.in;
}

// The tick of checked boxes is drawn on "STYLE_MAINCOLOR+5": the image the
// sheet names stands out from that fill, whatever the base colour (a bright
// base of the dark scheme, white, black, the grey at the scheme border).
TEST_F(StyleTest, CheckMarkStandsOutFromTheCheckedBoxFill)
{
    std::vector<SStyleSettings> styles;
    for (int code = 0; code <= 6; ++code) styles.push_back(Style(code));
    for (int color : {0x63635B, 0x00ff00, 0xffff00, 0xffffff, 0x000000, 0x7f7f7f, 0x808080, 0x0000ff, 0xff0000})
        styles.push_back(Style(99, color));
    for (const SStyleSettings& s : styles) {
        SCOPED_TRACE(QString::asprintf("code %d colour %06x", s.m_iStyleCode, s.m_iStyleColor).toStdString());
        const QString fill = HDRMainWindowBase::PrepareStyleSheetWith(s, "STYLE_MAINCOLOR+5");
        const QString path = HDRMainWindowBase::PrepareStyleSheetWith(s, "STYLE_CHECKMARK");
        ASSERT_TRUE(path.startsWith(":/styles/checkmark_")) << path.toStdString();
        const QImage tick(path);
        ASSERT_FALSE(tick.isNull()) << path.toStdString();
        // The solid pixels of the tick against the fill.
        QRgb ink = 0;
        for (int y = 0; y < tick.height(); ++y)
            for (int x = 0; x < tick.width(); ++x)
                if (qAlpha(tick.pixel(x, y)) == 255) ink = tick.pixel(x, y);
        ASSERT_NE(qAlpha(ink), 0);
        EXPECT_GE(testutil::ContrastRatio(ink, QRgb(fill.toUInt(nullptr, 16))), 4.0) << fill.toStdString();
    }
    // The tick belongs to the main-colour group.
    EXPECT_EQ(HDRMainWindowBase::PrepareStyleSheetWith(Style(0), "STYLE_CHECKMARK", eSTYLE_BACKGROUND), "STYLE_CHECKMARK");
}

// The frame of check boxes, radio buttons and indicators stands out by 3:1
// from every fill of the style a box can sit on (windows, docks, panels,
// menus, lists, hovered and selected entries), for the fixed styles and free
// colours from black to white, the mid greys where the scheme turns and
// saturated ones (as far as black or white can there); the dot
// of a chosen radio button stands out from the checked box's fill. The frame
// keeps the style's hue.
TEST_F(StyleTest, IndicatorFrameStandsOutFromEveryFill)
{
    std::vector<SStyleSettings> styles;
    for (int code = 0; code <= 6; ++code) styles.push_back(Style(code));
    for (int color : {0x63635B, 0xD8D2C4, 0x4E4048, 0x000000, 0xffffff, 0x7f7f7f, 0x808080, 0x3070A0, 0xC0A0E0,
                      0x00ff00, 0xff0000})
        styles.push_back(Style(99, color));
    const char* const grounds[] = {"STYLE_BACKGROUND",   "STYLE_BACKGROUND+1", "STYLE_BACKGROUND+2",
                                   "STYLE_BACKGROUND+3", "STYLE_BACKGROUND+4", "STYLE_BACKGROUND+5",
                                   "STYLE_BACKGROUND+6", "STYLE_BOXCOLOR-1",   "STYLE_BOXCOLOR",
                                   "STYLE_BOXCOLOR+1",   "STYLE_MAINCOLOR-2",  "STYLE_MAINCOLOR-1",
                                   "STYLE_MAINCOLOR",    "STYLE_MAINCOLOR+1",  "STYLE_MAINCOLOR+3"};
    const auto colour = [](const SStyleSettings& s, const char* token) {
        return QRgb(HDRMainWindowBase::PrepareStyleSheetWith(s, QLatin1String(token)).toUInt(nullptr, 16));
    };
    for (const SStyleSettings& s : styles) {
        SCOPED_TRACE(QString::asprintf("code %d colour %06x", s.m_iStyleCode, s.m_iStyleColor).toStdString());
        const QString frame = HDRMainWindowBase::PrepareStyleSheetWith(s, "STYLE_INDICATORFRAME");
        ASSERT_EQ(frame.size(), 6) << frame.toStdString();
        // Where neither black nor white stands out by 3:1 from all of them
        // (a saturated green spans dark and light fills), as far as the
        // better of them does.
        const auto weakest = [&](QRgb c) {
            double w = 21.0;
            for (const char* ground : grounds) w = std::min(w, testutil::ContrastRatio(c, colour(s, ground)));
            return w;
        };
        const double need = std::min(3.0, std::max(weakest(qRgb(0, 0, 0)), weakest(qRgb(255, 255, 255))) - 0.05);
        for (const char* ground : grounds)
            EXPECT_GE(testutil::ContrastRatio(colour(s, "STYLE_INDICATORFRAME"), colour(s, ground)), need)
                << "#" << frame.toStdString() << " on " << ground;
        const QColor border(colour(s, "STYLE_BORDERCOLOR")), moved(colour(s, "STYLE_INDICATORFRAME"));
        if (border.hslSaturation() > 20 && moved.hslSaturation() > 20) {
            EXPECT_LE(std::abs(border.hslHue() - moved.hslHue()), 2) << "the frame keeps the style's hue";
        }
        EXPECT_GE(testutil::ContrastRatio(colour(s, "STYLE_RADIODOT"), colour(s, "STYLE_MAINCOLOR+5")), 4.0);
    }
    // Each belongs to its group.
    EXPECT_EQ(HDRMainWindowBase::PrepareStyleSheetWith(Style(0), "STYLE_INDICATORFRAME", eSTYLE_MAINCOLOR),
              "STYLE_INDICATORFRAME");
    EXPECT_EQ(HDRMainWindowBase::PrepareStyleSheetWith(Style(0), "STYLE_RADIODOT", eSTYLE_BORDERCOLOR), "STYLE_RADIODOT");
}

// Free colours from black to white, greys and tinted ones: the texts of the
// sheet read on its background as well as the better of black and white can,
// and as text (4.5:1) wherever one of them does; the mid greys around the
// switch from the dark to the light scheme included.
TEST_F(StyleTest, FreeColoursGiveTextThatReadsOnTheirBackground)
{
    const char* const texts[] = {"STYLE_TEXTCOLOR", "STYLE_TEXTCOLOR-1", "STYLE_TEXTCOLOR+1", "STYLE_TEXTCOLOR+2"};
    const auto hex = [](const QString& s) { return QRgb(s.toUInt(nullptr, 16)); };
    int iChecked = 0;
    for (int v = 0; v <= 255; v += 3)
        for (const int tint : {0x000000, 0x200000, 0x002000, 0x000020}) {
            const int r = std::min(255, v + ((tint >> 16) & 255)), g = std::min(255, v + ((tint >> 8) & 255)),
                      b = std::min(255, v + (tint & 255));
            const int colour = (r << 16) | (g << 8) | b;
            const QRgb background = hex(HDRMainWindowBase::PrepareStyleSheetWith(Style(99, colour), "STYLE_BACKGROUND"));
            const double best = std::max(testutil::ContrastRatio(background, qRgb(0, 0, 0)),
                                         testutil::ContrastRatio(background, qRgb(255, 255, 255)));
            for (const char* token : texts) {
                const QRgb ink = hex(HDRMainWindowBase::PrepareStyleSheetWith(Style(99, colour), token));
                EXPECT_GE(testutil::ContrastRatio(ink, background), std::min(4.5, best) - 0.01)
                    << token << " of " << std::hex << colour << ": #" << ink << " on #" << background;
                ++iChecked;
            }
        }
    EXPECT_GT(iChecked, 1000);
}

// Selected text is drawn on "STYLE_MAINCOLOR": its token reads there as
// text (4.5:1) in every fixed style and in free colours light, mid and dark,
// also as antialiased strokes show it (nine tenths of its ink, mixed with
// the fill), and stays white where white reads so.
TEST_F(StyleTest, SelectionTextReadsOnTheSelection)
{
    std::vector<SStyleSettings> styles;
    for (int code = 0; code <= 6; ++code) styles.push_back(Style(code));
    for (int color : {0x63635B, 0xffffff, 0xD8D0C0, 0xD8D2C4, 0xffff00, 0x808080, 0x7f7f7f, 0x3070A0, 0x000000})
        styles.push_back(Style(99, color));
    for (const SStyleSettings& s : styles) {
        SCOPED_TRACE(QString::asprintf("code %d colour %06x", s.m_iStyleCode, s.m_iStyleColor).toStdString());
        const QRgb fill = QColor("#" + HDRMainWindowBase::PrepareStyleSheetWith(s, "STYLE_MAINCOLOR")).rgb();
        const QString text = HDRMainWindowBase::PrepareStyleSheetWith(s, "STYLE_SELECTIONTEXT");
        ASSERT_EQ(text.size(), 6) << text.toStdString();
        const QRgb ink = QColor("#" + text).rgb();
        EXPECT_GE(testutil::ContrastRatio(ink, fill), 4.5) << text.toStdString();
        const double best = std::max(testutil::ContrastRatio(Shown(qRgb(255, 255, 255), fill), fill),
                                     testutil::ContrastRatio(Shown(qRgb(0, 0, 0), fill), fill));
        EXPECT_GE(testutil::ContrastRatio(Shown(ink, fill), fill), std::min(4.5, best)) << text.toStdString();
        if (testutil::ContrastRatio(Shown(qRgb(255, 255, 255), fill), fill) >= 4.5) {
            EXPECT_EQ(text, "ffffff");
        }
    }
}

// The texts of the grey update and news boxes, their links and the links of
// the program's pages read as antialiased strokes show them.
TEST_F(StyleTest, TextsOnFixedFillsReadAsStrokesShowThem)
{
    const QRgb grey = qRgb(0x5f, 0x5f, 0x5f);
    const QRegularExpression label(R"(QMessageBox QLabel \{ color: #([0-9a-f]{6}); \})");
    const auto match = label.match(GUI::GreyBoxStyleSheet(80, 24));
    ASSERT_TRUE(match.hasMatch()) << GUI::GreyBoxStyleSheet(80, 24).toStdString();
    const QRgb page = QColor("#" + GUI::PrepareStyleSheet("STYLE_BACKGROUND+1", eSTYLE_BACKGROUND)).rgb();
    const struct
    {
        const char* m_pWhat;
        QRgb m_Ink, m_Fill;
    } cases[] = {
        {"grey box text", QColor("#" + match.captured(1)).rgb(), grey},
        {"grey box link", GUI::GreyBoxLinkColour().rgb(), grey},
        {"page link", GUI::ReadableLinkColour().rgb(), page},
    };
    for (const auto& c : cases)
        EXPECT_GE(testutil::ContrastRatio(Shown(c.m_Ink, c.m_Fill), c.m_Fill), 4.5)
            << c.m_pWhat << ": #" << std::hex << (c.m_Ink & 0xffffff) << " on #" << (c.m_Fill & 0xffffff);
}

// A fill that carries text lies, or is moved, where black or white reads on
// it as strokes show them: a mid grey of the narrow band where neither does
// moves darker (white reads better there in full), one near the band's
// light end lighter, a green keeps its hue, and each moves no further than
// needed; fills off the band stay. The boxes of the mid grey look are moved
// so; its window's fill lies off the band and stays.
TEST_F(StyleTest, FillsThatCarryTextLeaveTheGreysNoTextReadsOn)
{
    const auto best = [](QRgb fill) {
        return std::max(testutil::ContrastRatio(Shown(qRgb(255, 255, 255), fill), fill),
                        testutil::ContrastRatio(Shown(qRgb(0, 0, 0), fill), fill));
    };
    const struct
    {
        QRgb m_Fill;
        int m_iMoves;  // -1 darker, 0 stays, +1 lighter
    } cases[] = {
        {0x737373, -1}, {0x787878, +1}, {0x607a5e, -1}, {0x666666, 0},
        {0x808080, 0},  {0x202020, 0},  {0xf0f0f0, 0},  {0xb03030, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::asprintf("#%06x", c.m_Fill).toStdString());
        const QColor given(c.m_Fill);
        const QColor fill = GUI::FillTextReadsOn(given);
        EXPECT_GE(best(fill.rgb()), 4.5);
        const double moved = fill.lightnessF() - given.lightnessF();
        if (c.m_iMoves == 0) {
            EXPECT_EQ(fill.rgb(), given.rgb());
            continue;
        }
        EXPECT_LT(best(c.m_Fill | 0xff000000u), 4.5) << "the case lies in the band";
        EXPECT_EQ(moved > 0 ? 1 : -1, c.m_iMoves) << moved;
        EXPECT_LT(std::abs(moved), 0.04);
        if (given.hslSaturationF() > 0.1) {
            EXPECT_NEAR(fill.hslHueF(), given.hslHueF(), 0.01);
        }
    }
    const QRgb box = QColor("#" + HDRMainWindowBase::PrepareStyleSheetWith(Style(99, 0x808080), "STYLE_BOXCOLOR")).rgb();
    EXPECT_GE(best(box), 4.5) << std::hex << box;
    EXPECT_EQ(HDRMainWindowBase::PrepareStyleSheetWith(Style(99, 0x808080), "STYLE_BACKGROUND"), "666666");
}

// The program's sheet, prepared for each fixed style and for free colours of
// both schemes: every text reads as text (4.5:1) on each fill it is set on,
// in each state (hovered, checked, selected), the stops of a gradient each.
// A rule without an ink of its own takes its control's, else the window's;
// inactive controls and the parts that carry no text are left out.
TEST_F(StyleTest, EveryTextOfTheSheetReadsOnTheFillsItIsSetOn)
{
    // The sheet the main window's resources carry.
    QFile file(QT_TESTCASE_SOURCEDIR "/../../../resources/styles/style_flat_qz.css");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString css = QString::fromUtf8(file.readAll()).remove(QRegularExpression(R"(/\*.*?\*/)",
                                                                                   QRegularExpression::DotMatchesEverythingOption));
    const QRegularExpression rule(R"(([^{}]+)\{([^}]*)\})");
    const QRegularExpression ink(R"((?:^|[;\s])color:\s*#([0-9a-f]{6}))");
    const QRegularExpression fill(R"(background-color:([^;]*))");
    const QRegularExpression hex("#([0-9a-f]{6})");
    const QRegularExpression selectionInk(R"(selection-color:\s*#([0-9a-f]{6}))");
    const QRegularExpression selectionFill(R"(selection-background-color:\s*#([0-9a-f]{6}))");
    const QRegularExpression noText("::(?!title|tab|item|chunk)|^QScrollBar|^QSlider|:disabled");
    std::vector<SStyleSettings> styles;
    for (int code = 0; code <= 6; ++code) styles.push_back(Style(code));
    for (int colour : {0x63635B, 0xD8D2C4, 0x4E4048, 0x3070A0, 0x804020, 0x202020, 0xF0F0F0, 0xC0A0E0})
        styles.push_back(Style(99, colour));
    int iPairs = 0;
    for (const SStyleSettings& style : styles) {
        SCOPED_TRACE(QString::asprintf("code %d colour %06x", style.m_iStyleCode, style.m_iStyleColor).toStdString());
        const QString sheet = HDRMainWindowBase::PrepareStyleSheetWith(style, css);
        // The ink each selector sets.
        QMap<QString, QString> inks;
        for (auto it = rule.globalMatch(sheet); it.hasNext();) {
            const auto m = it.next();
            const auto c = ink.match(m.captured(2));
            if (c.hasMatch())
                for (const QString& selector : m.captured(1).split(',')) inks[selector.trimmed()] = c.captured(1);
        }
        ASSERT_TRUE(inks.contains("QWidget"));
        const auto check = [&](const QString& where, const QString& text, const QString& ground) {
            const double ratio = testutil::ContrastRatio(QRgb(text.toUInt(nullptr, 16)), QRgb(ground.toUInt(nullptr, 16)));
            EXPECT_GE(ratio, 4.5) << where.toStdString() << ": #" << text.toStdString() << " on #" << ground.toStdString();
            ++iPairs;
        };
        for (auto it = rule.globalMatch(sheet); it.hasNext();) {
            const auto m = it.next();
            const QString body = m.captured(2);
            for (QString selector : m.captured(1).split(',')) {
                selector = selector.trimmed();
                const auto s1 = selectionInk.match(body), s2 = selectionFill.match(body);
                if (s1.hasMatch() && s2.hasMatch()) check(selector + " selected", s1.captured(1), s2.captured(1));
                const auto f = fill.match(body);
                if (!f.hasMatch() || noText.match(selector).hasMatch()) continue;
                const auto own = ink.match(body);
                // A bar whose text follows what lies under it has an ink for its chunk.
                const QString control = selector.section(':', 0, 0);
                const QString onChunk = selector.endsWith(QLatin1String("::chunk"))
                                            ? inks.value(control + QStringLiteral("[onChunk=\"true\"]"))
                                            : QString();
                const QString text = own.hasMatch()       ? own.captured(1)
                                     : !onChunk.isEmpty() ? onChunk
                                                          : inks.value(control, inks.value("QWidget"));
                for (auto stop = hex.globalMatch(f.captured(1)); stop.hasNext();)
                    check(selector, text, stop.next().captured(1));
            }
        }
    }
    EXPECT_GT(iPairs, 300);
}

TEST_F(StyleTest, FontSizesAndFamily)
{
    const char* sheet = "STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX "
                        "\"STYLE_FONTFAMILY\" #STYLE_BACKGROUND";
    EXPECT_EQ(HDRMainWindowBase::PrepareStyleSheetWith(Style(0, 0, false, 4, "Arial"), sheet),
              "24px 18px 16px 14px \"Arial\" #232228");
    // A step outside 0..4 leaves the sizes; colours and family still change.
    EXPECT_EQ(HDRMainWindowBase::PrepareStyleSheetWith(Style(0, 0, false, 5, ""), sheet),
              "STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX \"\" #232228");
    // A family cannot close the quotes or the rule.
    EXPECT_EQ(HDRMainWindowBase::PrepareStyleSheetWith(Style(0, 0, false, 9, "A\"}; b{\n"), "\"STYLE_FONTFAMILY\""),
              "\"A b\"");

    MP_UI_Exit();
    MP_UI_Init("", 2, 3840, 2160);  // exactly 3840 takes the larger sizes
    EXPECT_EQ(HDRMainWindowBase::PrepareStyleSheetWith(Style(0, 0, false, 0), sheet).left(19), "14px 16px 12px 12px");
}

TEST_F(StyleTest, EngineColoursOnlyWithTheirGroup)
{
    MP_UI_SetBackgroundColor(0x123456);
    HDRMainWindowBase::PrepareStyleSheetWith(Style(0), "STYLE_BACKGROUND", eSTYLE_ALL & ~eSTYLE_ENGINECOLORS);
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x123456u);

    HDRMainWindowBase::PrepareStyleSheetWith(Style(0), "", eSTYLE_ENGINECOLORS);
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x232228u);
    EXPECT_EQ(MP_UI_GetLineColor(1), 0xafafafu);
    HDRMainWindowBase::PrepareStyleSheetWith(Style(3), "");
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x989898u);
    EXPECT_EQ(MP_UI_GetLineColor(1), 0x5f5f5fu);

    // Groups select tokens: the border group alone leaves the background.
    EXPECT_EQ(HDRMainWindowBase::PrepareStyleSheetWith(Style(0), "STYLE_BACKGROUND STYLE_BORDERCOLOR", eSTYLE_BORDERCOLOR),
              "STYLE_BACKGROUND 161519");
}

TEST_F(StyleTest, MainWindowInstanceAndDefaults)
{
    // Without a window: the defaults of a missing "stylecode.ini"
    // (custom 0x63635B, mean 97, dark).
    ASSERT_EQ(HDRMainWindowBase::Instance(), nullptr);
    EXPECT_EQ(GUI::PrepareStyleSheet("STYLE_BACKGROUND STYLE_FONTSIZEMENU"), "272724 17px");
    // An unknown code is prepared like the custom one.
    EXPECT_EQ(HDRMainWindowBase::PrepareStyleSheetWith(Style(42, 0x63635B), "STYLE_BACKGROUND"), "272724");
    {
        HDRMainWindowBase w;
        EXPECT_EQ(HDRMainWindowBase::Instance(), &w);
        EXPECT_TRUE(w.GetSettingsFolder().endsWith("/Brivex Kavo/"));
        w.m_iStyleCode = 2;
        const QString sheet = "#STYLE_BACKGROUND";
        EXPECT_EQ(GUI::PrepareStyleSheet(sheet), "#282828");
        EXPECT_EQ(sheet, "#STYLE_BACKGROUND");
    }
    EXPECT_EQ(HDRMainWindowBase::Instance(), nullptr);
}

TEST_F(StyleTest, PreparedSheetColoursWhatTheUserSees)
{
    const QString sheet =
        "QFrame#panel { background-color: #STYLE_BACKGROUND; border: 2px solid #STYLE_BORDERCOLOR;"
        " border-radius: STYLE_BORDERRADIUS; }"
        "QLabel { color: #STYLE_TEXTCOLOR; font-size: STYLE_FONTSIZEHEADLINE; font-family: \"STYLE_FONTFAMILY\"; }"
        "QPushButton { background-color: #STYLE_MAINCOLOR; color: #STYLE_TEXTCOLOR+2;"
        " border: 1px solid #STYLE_BORDERCOLOR+3; padding: 4px; }";
    struct Case {
        const char* name;
        SStyleSettings style;
        QRgb background;
    } cases[] = {
        {"style_palette0", Style(0), qRgb(0x23, 0x22, 0x28)},
        {"style_palette3_light", Style(3), qRgb(0x98, 0x98, 0x98)},
        {"style_custom_round", Style(99, 0x3070A0, true, 4, "DejaVu Sans"), qRgb(0x13, 0x2c, 0x40)},
    };
    for (const Case& c : cases) {
        QFrame panel;
        panel.setObjectName("panel");
        panel.setStyleSheet(HDRMainWindowBase::PrepareStyleSheetWith(c.style, sheet));
        auto* layout = new QVBoxLayout(&panel);
        layout->addWidget(new QLabel("Vergrößerung"));
        layout->addWidget(new QPushButton("Speichern"));
        panel.resize(180, 90);
        panel.show();
        const QImage shot = panel.grab().toImage();
        testutil::SaveScreen(shot, c.name);
        EXPECT_EQ(shot.pixel(10, shot.height() / 2) & 0xffffff, c.background & 0xffffff) << c.name;
    }
}

// Menu icons are drawn for the dark menus: on a light menu the ones that
// hardly stand out take a shade that does (3:1), in submenus too, and the
// ones that read stay; on a dark menu each shows as drawn again, also one
// set while the menu was light.
TEST_F(StyleTest, MenuIconsTakeAShadeThatReadsOnTheirMenu)
{
    const auto square = [](QRgb colour) {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.fillRect(3, 3, 10, 10, QColor::fromRgb(colour));
        painter.end();
        return QIcon(pixmap);
    };
    // The share of the icon's opaque pixels at 3:1 from the background.
    const auto standing = [](const QIcon& icon, const QColor& background) {
        const QImage image = icon.pixmap(16, 16).toImage();
        int shape = 0, stand = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) == 255) {
                    ++shape;
                    if (testutil::ContrastRatio(image.pixel(x, y), background.rgb()) >= 3.0) ++stand;
                }
        return shape ? double(stand) / shape : 0.0;
    };
    const QColor light(0x9c, 0x9c, 0x9c), dark(0x31, 0x31, 0x2d);
    QMenu menu, sub(QStringLiteral("Font..."));
    QAction* white = menu.addAction(square(0xd9d9e0), QStringLiteral("white"));
    QAction* black = menu.addAction(square(0x202020), QStringLiteral("black"));
    menu.addMenu(&sub);
    QAction* blue = sub.addAction(square(0x4073d9), QStringLiteral("blue"));
    const QIcon whiteDrawn = white->icon(), blackDrawn = black->icon(), blueDrawn = blue->icon();
    ASSERT_LT(standing(whiteDrawn, light), 0.5);
    ASSERT_LT(standing(blueDrawn, light), 0.5);

    GUI::ShadeMenuIcons(&menu, light);
    EXPECT_EQ(standing(white->icon(), light), 1.0);
    EXPECT_EQ(standing(blue->icon(), light), 1.0);
    EXPECT_EQ(black->icon().cacheKey(), blackDrawn.cacheKey());
    // Shading twice starts from the drawn icon, not the shaded one.
    const QImage once = white->icon().pixmap(16, 16).toImage();
    GUI::ShadeMenuIcons(&menu, light);
    EXPECT_EQ(white->icon().pixmap(16, 16).toImage(), once);

    const QIcon other = square(0xe8e8e8);
    white->setIcon(other);
    GUI::ShadeMenuIcons(&menu, light);
    EXPECT_EQ(standing(white->icon(), light), 1.0);
    // On a dark menu a light icon reads as drawn; the blue and the black
    // one, drawn too dark for it, are lightened from their drawn form.
    GUI::ShadeMenuIcons(&menu, dark);
    EXPECT_EQ(white->icon().cacheKey(), other.cacheKey());
    EXPECT_EQ(standing(blue->icon(), dark), 1.0);
    EXPECT_EQ(standing(black->icon(), dark), 1.0);
    const QImage darkOnce = blue->icon().pixmap(16, 16).toImage();
    GUI::ShadeMenuIcons(&menu, dark);
    EXPECT_EQ(blue->icon().pixmap(16, 16).toImage(), darkOnce);
}

// A dark sign drawn on a light body (a page with writing, a frame with a
// dark picture): on a light menu the body moves off the menu and the sign
// still stands out from it, on a dark menu the icon reads as drawn.
TEST_F(StyleTest, MenuIconSignStaysApartFromItsBodyOnALightMenu)
{
    QImage drawn(16, 16, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    for (int y = 2; y < 14; ++y)
        for (int x = 2; x < 14; ++x) drawn.setPixel(x, y, x >= 5 && x < 11 && y >= 5 && y < 11 ? 0xff303030 : 0xfff2f2f2);
    const QIcon icon(QPixmap::fromImage(drawn));
    QMenu menu;
    QAction* page = menu.addAction(icon, QStringLiteral("page"));
    const struct
    {
        const char* m_pName;
        QColor m_Menu;
    } menus[] = {{"light grey", QColor(0x9c, 0x9c, 0x9c)}, {"sand", QColor(0xb1, 0xac, 0xa0)}};
    for (const auto& m : menus) {
        SCOPED_TRACE(m.m_pName);
        GUI::ShadeMenuIcons(&menu, m.m_Menu);
        const QImage shown = page->icon().pixmap(16, 16).toImage();
        const QRgb body = shown.pixel(3, 3), sign = shown.pixel(7, 7);
        EXPECT_GE(testutil::ContrastRatio(body, m.m_Menu.rgb()), 3.0);
        EXPECT_GE(testutil::ContrastRatio(sign, body), 3.0)
            << std::hex << "sign #" << (sign & 0xffffff) << " on #" << (body & 0xffffff);
    }
    GUI::ShadeMenuIcons(&menu, QColor(0x31, 0x31, 0x2d));
    EXPECT_EQ(page->icon().cacheKey(), icon.cacheKey());
}

}  // namespace style_test
