#include "gui/foundation/hdrmainwindowbase.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/iconfit.h"
#include "imageio/imagefiles.h"

namespace {

HDRMainWindowBase* g_pMainWindowBase = nullptr;

struct SToken
{
    const char* pszToken;
    float fDark;
    float fLight;
};

const SToken kBackground[] = {
    {"STYLE_BACKGROUND+9", 1.0f, 0.89f}, {"STYLE_BACKGROUND+6", 0.8f, 0.86f},
    {"STYLE_BACKGROUND+5", 0.65f, 0.85f}, {"STYLE_BACKGROUND+4", 0.6f, 0.84f},
    {"STYLE_BACKGROUND+3", 0.55f, 0.83f}, {"STYLE_BACKGROUND+2", 0.5f, 0.82f},
    {"STYLE_BACKGROUND+1", 0.45f, 0.81f}, {"STYLE_BACKGROUND", 0.4f, 0.8f},
};
const SToken kBorder[] = {
    {"STYLE_BORDERCOLOR+3", 0.38f, 0.73f}, {"STYLE_BORDERCOLOR+2", 0.37f, 0.72f},
    {"STYLE_BORDERCOLOR+1", 0.36f, 0.71f}, {"STYLE_BORDERCOLOR", 0.25f, 0.7f},
};
const SToken kBox[] = {
    {"STYLE_BOXCOLOR+1", 0.51f, 0.91f}, {"STYLE_BOXCOLOR-1", 0.49f, 0.89f}, {"STYLE_BOXCOLOR", 0.5f, 0.9f},
};
// Light factors: on the light backgrounds (0.8 to 0.89 of a grey of 191)
// text needs a near-black to read as text (4.5:1). The readable tokens are
// the window's text: moved towards white or black until they read as text on
// the window's grounds (ReplaceStyleColorTokens says which); "-4", the text of
// inactive controls, is the faintest that reads there and stays told from
// the window's text (InactiveInk); "-3" (a dimmed text of an active control,
// a heading under the mouse) the faintest that reads there; "-8" and "-9"
// are faint and stay as they are. Text on the fill of a control is written
// "STYLE_TEXTON(fill, ...)": the controls' text ("+1") in the shade that
// reads on those fills; that of an inactive control
// "STYLE_INACTIVETEXTON(fill, ...)" ("-4"), so each kind of fill has the
// text that reads on it.
enum class ETextKind { eFAINT, eINACTIVE, eDIM, eREADABLE };
struct STextToken
{
    const char* pszToken;
    float fDark;
    float fLight;
    ETextKind eKind;
};
const STextToken kText[] = {
    {"STYLE_TEXTCOLOR-9", 1.55f, 0.12f, ETextKind::eFAINT},
    {"STYLE_TEXTCOLOR-8", 1.6f, 0.125f, ETextKind::eFAINT},
    {"STYLE_TEXTCOLOR-4", 1.8f, 0.36f, ETextKind::eINACTIVE},
    {"STYLE_TEXTCOLOR-3", 1.8f, 0.36f, ETextKind::eDIM},
    {"STYLE_TEXTCOLOR-1", 1.95f, 0.14f, ETextKind::eREADABLE},
    {"STYLE_TEXTCOLOR+1", 2.05f, 0.15f, ETextKind::eREADABLE},
    {"STYLE_TEXTCOLOR+2", 2.1f, 0.155f, ETextKind::eREADABLE},
    {"STYLE_TEXTCOLOR", 2.0f, 0.145f, ETextKind::eREADABLE},
};
// "STYLE_TEXTCOLOR+1", the text of controls, where "STYLE_TEXTON" starts
// from; "STYLE_TEXTCOLOR-4", where "STYLE_INACTIVETEXTON" does.
constexpr size_t kControlTextToken = 5;
constexpr size_t kInactiveTextToken = 2;
// "STYLE_TEXTCOLOR", the window's text (labels, check boxes).
constexpr size_t kWindowTextToken = 7;
// Normal text (WCAG).
constexpr double kTextContrast = 4.5;
// The parts of a control (a box's frame, a tick): WCAG's non-text contrast.
constexpr double kPartContrast = 3.0;
const SToken kMain[] = {
    {"STYLE_MAINCOLOR-2", 0.78f, 0.98f}, {"STYLE_MAINCOLOR-1", 0.79f, 0.99f},
    {"STYLE_MAINCOLOR+1", 0.81f, 1.01f}, {"STYLE_MAINCOLOR+2", 0.82f, 1.02f},
    {"STYLE_MAINCOLOR+3", 0.83f, 1.03f}, {"STYLE_MAINCOLOR+5", 0.93f, 1.15f},
    {"STYLE_MAINCOLOR", 0.8f, 1.0f},
};
// The fills input fields lie on: windows, tool bars, panels, docks and boxes.
constexpr const char* kFieldGrounds =
    "BACKGROUND, BACKGROUND+1, BACKGROUND+2, BACKGROUND+3, BOXCOLOR+1, BOXCOLOR-1, BOXCOLOR";
// "STYLE_MAINCOLOR+3", the frame of controls under the mouse.
constexpr size_t kHoverFrameToken = 4;
// "STYLE_MAINCOLOR+5", the fill of checked boxes.
constexpr size_t kCheckedBoxToken = 5;
// "STYLE_MAINCOLOR", the fill of selected text and list entries.
constexpr size_t kSelectionToken = 6;

struct SRadius
{
    const char* pszToken;
    const char* pszSquare;
    const char* pszRound;
};
const SRadius kRadius[] = {
    {"STYLE_BORDERRADIUS-3", "0px", "4px"}, {"STYLE_BORDERRADIUS-2", "0px", "5px"},
    {"STYLE_BORDERRADIUS-1", "1px", "5px"}, {"STYLE_BORDERRADIUS+1", "6px", "6px"},
    {"STYLE_BORDERRADIUS", "1px", "6px"},
};

// Per step 0..4: menu, tooltip, headline, spin box; below 3840 / from 3840.
const char* const kFontSizes[5][4][2] = {
    {{"11px", "14px"}, {"10px", "16px"}, {"10px", "12px"}, {"11px", "12px"}},
    {{"14px", "17px"}, {"12px", "17px"}, {"12px", "14px"}, {"12px", "14px"}},
    {{"17px", "21px"}, {"14px", "18px"}, {"14px", "16px"}, {"13px", "16px"}},
    {{"20px", "24px"}, {"16px", "19px"}, {"15px", "18px"}, {"13px", "18px"}},
    {{"24px", "28px"}, {"18px", "20px"}, {"16px", "20px"}, {"14px", "20px"}},
};
const char* const kFontSizeTokens[4] = {
    "STYLE_FONTSIZEMENU", "STYLE_FONTSIZETOOLTIP", "STYLE_FONTSIZEHEADLINE", "STYLE_FONTSIZESPINBOX",
};

const int kPaletteRGB[7][3] = {
    {88, 85, 101}, {100, 97, 75}, {101, 101, 101}, {191, 191, 191},
    {79, 79, 100}, {100, 69, 69}, {100, 84, 70},
};

int ScaleComponent(int c, float fFactor)
{
    const float v = float(c) * fFactor;
    if (!(v > 0.0f)) return 0;  // also NaN
    if (v >= 255.0f) return 255;
    return int(v);
}

uint32_t ScaledPacked(int r, int g, int b, float fFactor)
{
    return (uint32_t(ScaleComponent(r, fFactor)) << 16) | (uint32_t(ScaleComponent(g, fFactor)) << 8) |
           uint32_t(ScaleComponent(b, fFactor));
}

void ReplaceTokens(QString& sheet, const SToken* tokens, size_t n, int r, int g, int b, bool bDark)
{
    for (size_t i = 0; i < n; ++i)
        sheet.replace(QLatin1String(tokens[i].pszToken),
                      HDRMainWindowBase::ColorToHex(r, g, b, bDark ? tokens[i].fDark : tokens[i].fLight));
}

// The family goes between double quotes in the sheets: characters that could
// end the quotes or the rule are left out.
QString SanitizeFontFamily(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        if (c == u'"' || c == u';' || c == u'{' || c == u'}' || c == u'\n' || c == u'\r') continue;
        out.append(c);
    }
    return out;
}

// WCAG relative luminance of an sRGB colour; the channels' linear values
// from a table (a style is prepared by many contrast readings).
double RelativeLuminance(QRgb c)
{
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v) {
            const double s = v / 255.0;
            t[size_t(v)] = s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return 0.2126 * linear[size_t(qRed(c))] + 0.7152 * linear[size_t(qGreen(c))] + 0.0722 * linear[size_t(qBlue(c))];
}

// Non-text graphics: the contrast asked of an icon's shape.
constexpr double kShapeContrast = 3.0;

// The ink of a disabled text on `fills`: on the side of them its enabled
// twin `active` (on `twinFills`) lies on, the faintest shade of `inactive`
// (its hue and saturation, another lightness) that reads as text (4.5:1),
// or where that would stand out almost as much as the twin, the one whose
// contrast is the twin's divided by GUI::kInactiveApart.
QColor InactiveInk(const QColor& inactive, const QColor& active, const std::vector<QColor>& fills,
                   const std::vector<QColor>& twinFills)
{
    if (fills.empty()) return inactive;
    const auto weakestOn = [](const QColor& c, const std::vector<QColor>& on) {
        double w = 21.0;
        for (const QColor& f : on) w = std::min(w, HDRMainWindowBase::ContrastRatio(c.rgb(), f.rgb()));
        return w;
    };
    const auto weakest = [&](const QColor& c) { return weakestOn(c, fills); };
    const double aim = std::max(1.0, std::min(kTextContrast, weakestOn(active, twinFills) / GUI::kInactiveApart));
    double lightest = 0.0, darkest = 1.0, mean = 0.0;
    for (const QColor& f : fills) {
        const double l = RelativeLuminance(f.rgb());
        lightest = std::max(lightest, l);
        darkest = std::min(darkest, l);
        mean += l / double(fills.size());
    }
    const bool bLighter = RelativeLuminance(active.rgb()) >= mean;
    const QColor hsl = inactive.toHsl();
    const float fHue = std::max(0.0f, hsl.hslHueF()), fSaturation = hsl.hslSaturationF();
    const auto at = [&](double l) { return QColor::fromHslF(fHue, fSaturation, float(l)).toRgb(); };
    // Luminance grows with lightness: the shades that read lie on one side
    // of a lightness, found by halving.
    const auto reads = [&](double l) {
        const QColor c = at(l);
        const double y = RelativeLuminance(c.rgb());
        return (bLighter ? y > lightest : y < darkest) && weakest(c) >= aim;
    };
    double near = bLighter ? 0.0 : 1.0, far = bLighter ? 1.0 : 0.0;
    if (!reads(far)) return at(far);
    for (int i = 0; i < 16; ++i) {
        const double mid = 0.5 * (near + far);
        (reads(mid) ? far : near) = mid;
    }
    return at(far);
}

// The properties of a menu entry whose icon ShadeMenuIcons shades: the icon
// as drawn and the key of the one it set.
constexpr const char* kDrawnIcon = "drawnIcon";
constexpr const char* kShadedIconKey = "shadedIconKey";

// The colours the two tick images are drawn in
// (resources/styles/make_check_marks.py).
constexpr QRgb kLightTick = 0xffffffu;
constexpr QRgb kDarkTick = 0x181818u;

}  // namespace

HDRMainWindowBase::HDRMainWindowBase(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), m_strSettingsFolder(Helper::GetUserFolder())
{
    g_pMainWindowBase = this;
    GUI::FitIconsToTheirGround();
}

HDRMainWindowBase::~HDRMainWindowBase()
{
    if (g_pMainWindowBase == this) g_pMainWindowBase = nullptr;
}

HDRMainWindowBase* HDRMainWindowBase::Instance() { return g_pMainWindowBase; }

int HDRMainWindowBase::CurrentSaveMode()
{
    const HDRMainWindowBase* w = Instance();
    return w ? w->m_iSaveMode : 8;
}

SStyleSettings HDRMainWindowBase::StyleSettings() const
{
    SStyleSettings s;
    s.m_iStyleCode = m_iStyleCode;
    s.m_iStyleColor = m_iStyleColor;
    s.m_bStyleRound = m_bStyleRound;
    s.m_iStyleFontSize = m_iStyleFontSize;
    s.m_strStyleFontFamily = m_strStyleFontFamily;
    return s;
}

QString HDRMainWindowBase::ColorToHex(int r, int g, int b, float fFactor)
{
    return QString::number(ScaledPacked(r, g, b, fFactor), 16).rightJustified(6, QLatin1Char('0'));
}

QString HDRMainWindowBase::ColorToRgbTriple(int r, int g, int b, float fFactor)
{
    return QString::asprintf("%d,%d,%d", ScaleComponent(r, fFactor), ScaleComponent(g, fFactor),
                             ScaleComponent(b, fFactor));
}

double HDRMainWindowBase::ContrastRatio(QRgb a, QRgb b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb HDRMainWindowBase::CheckMarkColour(QRgb box)
{
    return ContrastRatio(box, kLightTick) >= ContrastRatio(box, kDarkTick) ? kLightTick : kDarkTick;
}

QString HDRMainWindowBase::CheckMarkImage(QRgb box)
{
    return CheckMarkColour(box) == kLightTick ? QStringLiteral(":/styles/checkmark_light.png")
                                              : QStringLiteral(":/styles/checkmark_dark.png");
}

QString HDRMainWindowBase::ReplaceStyleColorTokens(QString strSheet, int r, int g, int b, bool bRoundedCorners,
                                                   int iGroups)
{
    const int mean = (r + g + b) / 3;
    const bool bDark = mean < 128;
    const auto fill = [&](const SToken& t) {
        const QColor scaled(ScaledPacked(r, g, b, bDark ? t.fDark : t.fLight));
        const bool bBox = &t >= std::begin(kBox) && &t < std::end(kBox);
        // A box carries what the user types and picks.
        return bBox ? GUI::FillTextReadsOn(scaled) : scaled;
    };
    const auto background = [&](int iStep) { return fill(kBackground[std::size(kBackground) - 1 - size_t(iStep)]); };
    // The fills the sheets set controls on: windows, docks, panels, menus,
    // boxes and lists, selected and hovered entries ("+9" carries neither,
    // "STYLE_MAINCOLOR+5" is the fill of a checked box itself).
    std::vector<QColor> grounds;
    for (const SToken& t : kBackground)
        if (&t != &kBackground[0]) grounds.push_back(fill(t));
    for (const SToken& t : kBox) grounds.push_back(fill(t));
    for (const SToken& t : kMain)
        if (&t != &kMain[kCheckedBoxToken]) grounds.push_back(fill(t));
    // A progress bar's chunk ("STYLE_CHUNK" with the main colour's steps,
    // "STYLE_CHUNK+5"): that shade of the main colour moved in its hue until
    // it stands out 3:1 from the troughs of the program's bars.
    // Each is moved once a preparation, when first asked for.
    const std::vector<QColor> troughs{fill(kBox[2]) /* "STYLE_BOXCOLOR" */, background(0), background(1)};
    std::array<std::optional<QColor>, std::size(kMain)> chunks;
    const auto chunk = [&](const SToken& t) {
        std::optional<QColor>& c = chunks[size_t(&t - kMain)];
        if (!c) c = GUI::ReadableOn(fill(t), troughs, kPartContrast);
        return *c;
    };
    static const std::array<QString, std::size(kMain)> kChunkTokens = [] {
        std::array<QString, std::size(kMain)> tokens;
        for (size_t i = 0; i < std::size(kMain); ++i)
            tokens[i] =
                QLatin1String("STYLE_CHUNK") + QLatin1String(kMain[i].pszToken + std::strlen("STYLE_MAINCOLOR"));
        return tokens;
    }();
    const auto chunkToken = [](const SToken& t) -> const QString& { return kChunkTokens[size_t(&t - kMain)]; };

    // The fills named (fill tokens without "STYLE_", by commas).
    const auto fillsOf = [&](const QString& names) {
        std::vector<QColor> fills;
        for (const QString& name : names.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString fillToken = QLatin1String("STYLE_") + name.trimmed();
            for (const auto& [tokens, n] : {std::pair{kBackground, std::size(kBackground)},
                                            std::pair{kBox, std::size(kBox)}, std::pair{kMain, std::size(kMain)}})
                for (size_t i = 0; i < n; ++i)
                    if (fillToken == QLatin1String(tokens[i].pszToken)) fills.push_back(fill(tokens[i]));
            for (const SToken& t : kMain)
                if (fillToken == chunkToken(t)) fills.push_back(chunk(t));
        }
        return fills;
    };
    // "STYLE_<name>(fill, ...)": a colour moved until it stands out from
    // the fills named (tokens without "STYLE_"), each written once. After a
    // "/" come the fills of the twin it is told from (its enabled state);
    // without one, the twin lies on the same fills.
    const auto replaceOn = [&](const char* pszName, const auto& move) {
        const QString open = QLatin1String(pszName) + QLatin1Char('(');
        QStringList written;
        for (qsizetype i = strSheet.indexOf(open); i >= 0; i = strSheet.indexOf(open, i + 1)) {
            const qsizetype close = strSheet.indexOf(QLatin1Char(')'), i);
            if (close < 0) break;
            written << strSheet.mid(i, close - i + 1);
        }
        written.removeDuplicates();
        for (const QString& token : written) {
            const QString inside = token.mid(open.size()).chopped(1);
            const std::vector<QColor> fills = fillsOf(inside.section(QLatin1Char('/'), 0, 0));
            std::vector<QColor> twin = fillsOf(inside.section(QLatin1Char('/'), 1));
            if (twin.empty()) twin = fills;
            if (!fills.empty()) strSheet.replace(token, move(fills, twin).name().mid(1));
        }
    };

    if (iGroups & eSTYLE_BACKGROUND) {
        // Scroll bars: the handle (drawn "STYLE_BACKGROUND+5", under the
        // mouse the main colour) moved in its hue until it stands out from
        // the grooves by 3:1, under the mouse further (as far as text needs)
        // so that the change shows, and its frame until it stands out from
        // both.
        const std::vector<QColor> grooves{background(1), background(2)};
        const QColor handle = GUI::ReadableOn(background(5), grooves, kPartContrast);
        const QColor accent = GUI::ReadableOn(fill(kMain[kSelectionToken]), grooves, kTextContrast);
        const QColor frame = GUI::ReadableOn(fill(kBorder[std::size(kBorder) - 1]), {handle, accent}, kPartContrast);
        strSheet.replace(QLatin1String("STYLE_HANDLEACCENT"), accent.name().mid(1));
        strSheet.replace(QLatin1String("STYLE_HANDLEFRAME"), frame.name().mid(1));
        strSheet.replace(QLatin1String("STYLE_HANDLE"), handle.name().mid(1));
        ReplaceTokens(strSheet, kBackground, std::size(kBackground), r, g, b, bDark);
    }
    if (iGroups & eSTYLE_BORDERCOLOR) {
        // The frame of check boxes, radio buttons and the menus' and lists'
        // indicators: the border colour moved away from the grounds, in its
        // hue, until an empty box stands out from any of them (its fill,
        // "STYLE_BOXCOLOR", is close to the window's in every style).
        const QColor border = fill(kBorder[std::size(kBorder) - 1]);
        const QColor frame = GUI::ReadableOn(border, grounds, kPartContrast);
        strSheet.replace(QLatin1String("STYLE_INDICATORFRAME"), frame.name().mid(1));
        // The edge of input fields (text fields, spin boxes, combo boxes,
        // text boxes), at rest and under the mouse (the border colour and
        // "STYLE_MAINCOLOR+3"), moved in their hue until they stand out 3:1
        // from the fills fields lie on. Their own fill is close to those in
        // every style.
        const std::vector<QColor> fieldGrounds = fillsOf(QLatin1String(kFieldGrounds));
        strSheet.replace(QLatin1String("STYLE_FIELDFRAME"),
                         GUI::ReadableOn(border, fieldGrounds, kPartContrast).name().mid(1));
        strSheet.replace(QLatin1String("STYLE_FIELDACCENT"),
                         GUI::ReadableOn(fill(kMain[kHoverFrameToken]), fieldGrounds, kPartContrast).name().mid(1));
        // A frame that shows a part on the fills named ("STYLE_FRAMEON").
        replaceOn("STYLE_FRAMEON", [&](const std::vector<QColor>& on, const std::vector<QColor>&) {
            return GUI::ReadableOn(border, on, kPartContrast);
        });
        ReplaceTokens(strSheet, kBorder, std::size(kBorder), r, g, b, bDark);
    }
    if (iGroups & eSTYLE_ENGINECOLORS) {
        MP_UI_SetShadeColor(ScaledPacked(r, g, b, bDark ? 0.55f : 0.83f));
        MP_UI_SetMidColor(ScaledPacked(r, g, b, bDark ? 0.8f : 1.0f));
        MP_UI_SetBackgroundColor(ScaledPacked(r, g, b, bDark ? 0.4f : 0.8f));
        MP_UI_SetForegroundColor(0xffffff);
        MP_UI_SetPaletteFactor(0.09f);
        MP_UI_SetLineColor(bDark ? 0xafafaf : 0x5f5f5f);
        MP_UI_SetLightColor(bDark ? 0x9f9f9f : 0x7f7f7f);
        MP_UI_SetShadowColor(bDark ? 0x2f2f2f : 0x4f4f4f);
    }
    if (iGroups & eSTYLE_BOXCOLOR)
        for (const SToken& t : kBox) strSheet.replace(QLatin1String(t.pszToken), fill(t).name().mid(1));
    if (iGroups & eSTYLE_PROBARTEXTCOL) {
        // The percentage lies half on the bar's box, half on its chunk.
        const QColor text = GUI::ReadableTextOn(QColor(bDark ? 0xf1e7df : 0x212121),
                                                {fill(kBox[2]) /* "STYLE_BOXCOLOR" */, chunk(kMain[kCheckedBoxToken])});
        strSheet.replace(QLatin1String("STYLE_PROBARTEXTCOL"), text.name().mid(1));
    }
    if (iGroups & eSTYLE_TEXTCOLOR) {
        const auto grey = [&](const STextToken& t) {
            return QColor(ScaledPacked(mean, mean, mean, bDark ? t.fDark : t.fLight));
        };
        // Text on the fill of a control: the controls' text where it reads
        // there, else moved towards white or black until it does; the text
        // of an inactive control the faintest that reads there and stays
        // told from the controls' text there. In the middle of the scale the
        // fills of one style lie on both sides of where text turns from
        // light to dark, so each is named.
        const QColor controlText = grey(kText[kControlTextToken]), inactiveText = grey(kText[kInactiveTextToken]);
        replaceOn("STYLE_TEXTON", [&](const std::vector<QColor>& on, const std::vector<QColor>&) {
            return GUI::ReadableTextOn(controlText, on);
        });
        replaceOn("STYLE_INACTIVETEXTON", [&](const std::vector<QColor>& on, const std::vector<QColor>& twin) {
            return InactiveInk(inactiveText, GUI::ReadableTextOn(controlText, twin), on, twin);
        });
        // The window's text is set on the window and its toolbars (labels,
        // check boxes, tool buttons): it reads on both, or where no colour
        // can, it is the one of black and white that comes nearest; the text
        // of an inactive one is told from it.
        const std::vector<QColor> windowGrounds{background(0), background(1)};
        const QColor windowText = GUI::ReadableTextOn(grey(kText[kWindowTextToken]), windowGrounds);
        for (const STextToken& t : kText) {
            QColor text = grey(t);
            if (t.eKind == ETextKind::eREADABLE) text = GUI::ReadableTextOn(text, windowGrounds);
            else if (t.eKind == ETextKind::eINACTIVE)
                text = InactiveInk(text, windowText, windowGrounds, windowGrounds);
            else if (t.eKind == ETextKind::eDIM) text = GUI::ReadableOn(text, windowGrounds, kTextContrast);
            strSheet.replace(QLatin1String(t.pszToken), text.name().mid(1));
        }
        strSheet.replace(QLatin1String("STYLE_TEXTRGBCOLOR"), ColorToRgbTriple(mean, mean, mean, bDark ? 2.0f : 0.4f));
    }
    if (iGroups & eSTYLE_SELECTCOLOR)
        strSheet.replace(QLatin1String("STYLE_SELECTCOLOR"), QLatin1String(bDark ? "59b02f" : "81ff44"));
    if (iGroups & eSTYLE_MAINCOLOR) {
        // Checked boxes are filled with "STYLE_MAINCOLOR+5"; the tick on them
        // follows that fill, and so does the dot of a chosen radio button.
        const QRgb box = fill(kMain[kCheckedBoxToken]).rgb();
        strSheet.replace(QLatin1String("STYLE_CHECKMARK"), CheckMarkImage(box));
        strSheet.replace(QLatin1String("STYLE_RADIODOT"), QColor(CheckMarkColour(box)).name().mid(1));
        // Selected text is drawn on "STYLE_MAINCOLOR": white where it reads
        // there as drawn text, a grey dark enough on the light fills.
        const QColor selectionFill = fill(kMain[kSelectionToken]);
        strSheet.replace(QLatin1String("STYLE_SELECTIONTEXT"),
                         GUI::ReadableTextOn(QColor(Qt::white), {selectionFill}).name().mid(1));
        for (const SToken& t : kMain) strSheet.replace(chunkToken(t), chunk(t).name().mid(1));
        ReplaceTokens(strSheet, kMain, std::size(kMain), r, g, b, bDark);
    }
    if (iGroups & eSTYLE_BORDERRADIUS)
        for (const SRadius& t : kRadius)
            strSheet.replace(QLatin1String(t.pszToken), QLatin1String(bRoundedCorners ? t.pszRound : t.pszSquare));
    return strSheet;
}

QString HDRMainWindowBase::PrepareStyleSheetWith(const SStyleSettings& style, QString strSheet, int iGroups)
{
    int r, g, b;
    bool bRound = false;
    if (style.m_iStyleCode >= 0 && style.m_iStyleCode <= 6) {
        r = kPaletteRGB[style.m_iStyleCode][0];
        g = kPaletteRGB[style.m_iStyleCode][1];
        b = kPaletteRGB[style.m_iStyleCode][2];
    } else {
        // Custom colour; an unknown code is treated the same way.
        r = (style.m_iStyleColor >> 16) & 255;
        g = (style.m_iStyleColor >> 8) & 255;
        b = style.m_iStyleColor & 255;
        bRound = style.m_bStyleRound;
    }
    QString sheet = ReplaceStyleColorTokens(strSheet, r, g, b, bRound, iGroups);

    if (style.m_iStyleFontSize >= 0 && style.m_iStyleFontSize <= 4) {
        const int col = MP_UI_GetScreenWidth() >= 3840 ? 1 : 0;
        for (int i = 0; i < 4; ++i)
            sheet.replace(QLatin1String(kFontSizeTokens[i]),
                          QLatin1String(kFontSizes[style.m_iStyleFontSize][i][col]));
    }
    sheet.replace(QLatin1String("STYLE_FONTFAMILY"), SanitizeFontFamily(style.m_strStyleFontFamily));
    return sheet;
}

QString HDRMainWindowBase::PrepareStyleSheet(QString strSheet, int iGroups) const
{
    return PrepareStyleSheetWith(StyleSettings(), std::move(strSheet), iGroups);
}

// ---- image files: the work lives below the windows ----------------------------

FIBITMAP* HDRMainWindowBase::FiLoadU(FREE_IMAGE_FORMAT fif, const QString& strPath, int iFlags)
{
    return ImageIO::FiLoadU(fif, strPath, iFlags);
}

FIBITMAP* HDRMainWindowBase::FiLoadU(FREE_IMAGE_FORMAT fif, const QString& strPath, int iFlags, MP_LoadReport* pReport)
{
    return ImageIO::FiLoadU(fif, strPath, iFlags, pReport);
}

int HDRMainWindowBase::FiSaveU(FREE_IMAGE_FORMAT fif, FIBITMAP* pBitmap, const QString& strPath, int iFlags)
{
    return ImageIO::FiSaveU(fif, pBitmap, strPath, iFlags);
}

FREE_IMAGE_FORMAT HDRMainWindowBase::FiGetFileTypeU(const QString& strPath, int iSize)
{
    return ImageIO::FiGetFileTypeU(strPath, iSize);
}

FREE_IMAGE_FORMAT HDRMainWindowBase::FiGetFIFFromFilenameU(const QString& strPath)
{
    return ImageIO::FiGetFIFFromFilenameU(strPath);
}

FIBITMAP* HDRMainWindowBase::ApplyExifOrientation(FIBITMAP* pBitmap) { return ImageIO::ApplyExifOrientation(pBitmap); }

bool HDRMainWindowBase::SaveJpeg(const QString& strPath, const uint16_t* pRGB48, int iFlags, uint uiWidth,
                                 uint uiHeight)
{
    return ImageIO::SaveJpeg(strPath, pRGB48, iFlags, uiWidth, uiHeight);
}

bool HDRMainWindowBase::SaveTiff(const QString& strPath, const uint16_t* pRGB48, const uint16_t* pAlphaU16,
                                 const int16_t* pAlphaS16, uint uiWidth, uint uiHeight, bool bWithAlpha)
{
    return ImageIO::SaveTiff(strPath, pRGB48, pAlphaU16, pAlphaS16, uiWidth, uiHeight, bWithAlpha);
}

namespace GUI {

QString PrepareStyleSheet(const QString& strSheet, int iGroups)
{
    if (HDRMainWindowBase* w = HDRMainWindowBase::Instance()) return w->PrepareStyleSheet(strSheet, iGroups);
    return HDRMainWindowBase::PrepareStyleSheetWith(SStyleSettings(), strSheet, iGroups);
}

QColor ReadableOn(const QColor& colour, const QColor& background, double fMinContrast)
{
    return ReadableOn(colour, std::vector<QColor>{background}, fMinContrast);
}

QColor ReadableOn(const QColor& colour, const std::vector<QColor>& backgrounds, double fMinContrast, double fCoverage)
{
    // What shows of c on b.
    const auto shown = [fCoverage](const QColor& c, const QColor& b) {
        const auto mix = [fCoverage](int v, int w) { return int(std::lround(fCoverage * v + (1.0 - fCoverage) * w)); };
        return qRgb(mix(c.red(), b.red()), mix(c.green(), b.green()), mix(c.blue(), b.blue()));
    };
    // The contrast on the ground it stands out from least.
    const auto contrast = [&](const QColor& c) {
        double worst = 21.0;  // the most two colours can differ
        for (const QColor& b : backgrounds)
            worst = std::min(worst, HDRMainWindowBase::ContrastRatio(shown(c, b), b.rgb()));
        return worst;
    };
    if (backgrounds.empty() || contrast(colour) >= fMinContrast) return colour;
    // Away from the grounds: lighter where white reads better, else darker.
    // Where neither reaches the need, to the one that stands out more where
    // the strokes cover their pixels (their cores, which a reader sees).
    const double fWhite = contrast(QColor(Qt::white)), fBlack = contrast(QColor(Qt::black));
    bool bLighter = fWhite >= fBlack;
    if (fWhite < fMinContrast && fBlack < fMinContrast) {
        double fFullWhite = 21.0, fFullBlack = 21.0;
        for (const QColor& b : backgrounds) {
            fFullWhite = std::min(fFullWhite, HDRMainWindowBase::ContrastRatio(qRgb(255, 255, 255), b.rgb()));
            fFullBlack = std::min(fFullBlack, HDRMainWindowBase::ContrastRatio(qRgb(0, 0, 0), b.rgb()));
        }
        bLighter = fFullWhite >= fFullBlack;
    }
    const QColor hsl = colour.toHsl();
    const float fHue = hsl.hslHueF(), fSaturation = hsl.hslSaturationF();
    float fLightness = hsl.lightnessF();
    QColor c = colour;
    // Black or white itself may be the start: it still moves.
    while (contrast(c) < fMinContrast && (bLighter ? fLightness < 1.0f : fLightness > 0.0f)) {
        fLightness = std::clamp(fLightness + (bLighter ? 0.02f : -0.02f), 0.0f, 1.0f);
        c = QColor::fromHslF(fHue, fSaturation, fLightness).toRgb();
    }
    return c;
}

QColor FillTextReadsOn(const QColor& fill)
{
    // The share of their ink the strokes of interface text show.
    constexpr double kCoverage = 0.9;
    const auto reads = [](const QColor& ink, const QColor& on) {
        const auto mix = [](int v, int w) { return int(std::lround(kCoverage * v + (1.0 - kCoverage) * w)); };
        const QRgb shown = qRgb(mix(ink.red(), on.red()), mix(ink.green(), on.green()), mix(ink.blue(), on.blue()));
        return HDRMainWindowBase::ContrastRatio(shown, on.rgb());
    };
    const QColor white(Qt::white), black(Qt::black);
    if (std::max(reads(white, fill), reads(black, fill)) >= kTextContrast) return fill;
    const bool bDarker =
        HDRMainWindowBase::ContrastRatio(white.rgb(), fill.rgb()) >= HDRMainWindowBase::ContrastRatio(black.rgb(), fill.rgb());
    const QColor& text = bDarker ? white : black;
    const QColor hsl = fill.toHsl();
    float fLightness = hsl.lightnessF();
    QColor moved = fill;
    while (reads(text, moved) < kTextContrast && (bDarker ? fLightness > 0.0f : fLightness < 1.0f)) {
        fLightness = std::clamp(fLightness + (bDarker ? -0.002f : 0.002f), 0.0f, 1.0f);
        moved = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), fLightness).toRgb();
    }
    return moved;
}

QColor ReadableTextOn(const QColor& colour, const std::vector<QColor>& grounds, bool bSmall)
{
    constexpr double kStrokeCoverage = 0.75, kSmallStrokeCoverage = 0.6;
    return ReadableOn(colour, grounds, kTextContrast, bSmall ? kSmallStrokeCoverage : kStrokeCoverage);
}

QColor InactiveTextOn(const std::vector<QColor>& fills, const QColor& twinInk, const std::vector<QColor>& twinFills)
{
    return InactiveInk(QColor(Qt::gray), twinInk, fills, twinFills);
}

QColor TextInkOn(const QColor& fill)
{
    const QColor style(QLatin1Char('#') + PrepareStyleSheet(QStringLiteral("STYLE_TEXTCOLOR+1"), eSTYLE_TEXTCOLOR));
    return ReadableTextOn(style, {fill});
}

QColor SmallTextInk()
{
    const auto colour = [](const char* pszToken, int iGroup) {
        return QColor(QLatin1Char('#') + PrepareStyleSheet(QLatin1String(pszToken), iGroup));
    };
    std::vector<QColor> fills;
    for (const char* token : {"STYLE_BACKGROUND", "STYLE_BACKGROUND+1", "STYLE_BACKGROUND+2", "STYLE_BACKGROUND+3"})
        fills.push_back(colour(token, eSTYLE_BACKGROUND));
    return ReadableTextOn(colour("STYLE_TEXTCOLOR", eSTYLE_TEXTCOLOR), fills, true);
}

QColor FieldEdge(const QColor& colour)
{
    std::vector<QColor> grounds;
    for (const QString& name : QString::fromLatin1(kFieldGrounds).split(QLatin1Char(',')))
        grounds.emplace_back(QLatin1Char('#') + PrepareStyleSheet(QLatin1String("STYLE_") + name.trimmed(),
                                                                   eSTYLE_BACKGROUND | eSTYLE_BOXCOLOR));
    return ReadableOn(colour, grounds, kPartContrast);
}

QColor ReadableLinkColour()
{
    // Links are text.
    const QColor background(QLatin1Char('#') + PrepareStyleSheet(QStringLiteral("STYLE_BACKGROUND+1"), eSTYLE_BACKGROUND));
    const QColor accent(QLatin1Char('#') + PrepareStyleSheet(QStringLiteral("STYLE_SELECTCOLOR"), eSTYLE_SELECTCOLOR));
    return ReadableTextOn(accent, {background});
}

namespace {
// The fill of the update and news boxes, the same in every style.
const QColor kGreyBoxFill(0x5f, 0x5f, 0x5f);
}  // namespace

QString GreyBoxStyleSheet(int iMinWidth, int iMinHeight)
{
    const QColor style(QLatin1Char('#') + PrepareStyleSheet(QStringLiteral("STYLE_TEXTCOLOR"), eSTYLE_TEXTCOLOR));
    const QColor text = ReadableTextOn(style, {kGreyBoxFill});
    return QStringLiteral("QMessageBox { background-color: %1; } QMessageBox QLabel { color: %2; } "
                          "QPushButton {min-width:%3px; min-height: %4px}")
        .arg(kGreyBoxFill.name(), text.name())
        .arg(iMinWidth)
        .arg(iMinHeight);
}

QColor GreyBoxLinkColour()
{
    // The links' usual blue, light enough for the grey, which no style changes.
    return ReadableTextOn(QColor(0, 0, 255), {kGreyBoxFill});
}

QIcon ReadableWhenDisabled(const QIcon& icon, const QColor& background, const QSize& size)
{
    QIcon result;
    const QImage normal = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    if (normal.isNull()) return icon;
    const QColor grey = ReadableOn(QColor(128, 128, 128), background, kShapeContrast);
    QImage disabled(normal.size(), QImage::Format_ARGB32);
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x)
            disabled.setPixel(x, y, qRgba(grey.red(), grey.green(), grey.blue(), qAlpha(normal.pixel(x, y))));
    result.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
    result.addPixmap(QPixmap::fromImage(disabled), QIcon::Disabled);
    return result;
}

QIcon ReadableIconOn(const QIcon& icon, const QColor& background, const QSize& size)
{
    const QImage normal = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    if (normal.isNull()) return icon;
    const int w = normal.width(), h = normal.height();
    const auto opaque = [&](int x, int y) { return qAlpha(normal.pixel(x, y)) >= 128; };
    int iShape = 0, iStanding = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!opaque(x, y)) continue;
            ++iShape;
            if (HDRMainWindowBase::ContrastRatio(normal.pixel(x, y), background.rgb()) >= kShapeContrast) ++iStanding;
        }
    if (iStanding * 2 >= iShape) return icon;

    // The shape moves away from the background (darker on a light one). A
    // symbol drawn inside it on the other side of the background (the white
    // sign on a coloured disc) keeps its colour: moved with the shape it
    // would vanish into it, kept it stands out from the moved shape by 3:1.
    // Such a symbol is a patch of that side that is closed in by the shape;
    // a patch that reaches the icon's edge is the shape itself and moves.
    // The patch takes pixels a bit beyond the background only: the blend
    // pixels along a symbol's rim would otherwise join it to a light part of
    // the shape that reaches the edge.
    constexpr double kSymbolMargin = 3.5 / 3.0;
    const bool bLighter = HDRMainWindowBase::ContrastRatio(qRgb(255, 255, 255), background.rgb()) >=
                          HDRMainWindowBase::ContrastRatio(qRgb(0, 0, 0), background.rgb());
    const double fBackground = RelativeLuminance(background.rgb()) + 0.05;
    const auto otherSide = [&](int x, int y) {
        if (!opaque(x, y)) return false;
        const double l = RelativeLuminance(normal.pixel(x, y)) + 0.05;
        return bLighter ? l * kSymbolMargin <= fBackground : l >= fBackground * kSymbolMargin;
    };
    std::vector<char> reachesEdge(size_t(w) * h, 0);
    std::vector<QPoint> pending;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!otherSide(x, y)) continue;
            // A see-through rim lets the background in: it does not close a patch in.
            const auto solid = [&](int px, int py) { return qAlpha(normal.pixel(px, py)) == 255; };
            const bool bEdge = x == 0 || y == 0 || x == w - 1 || y == h - 1 || !solid(x - 1, y) ||
                               !solid(x + 1, y) || !solid(x, y - 1) || !solid(x, y + 1);
            if (bEdge) {
                reachesEdge[size_t(y) * w + x] = 1;
                pending.emplace_back(x, y);
            }
        }
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        for (const QPoint& n : {QPoint(p.x() - 1, p.y()), QPoint(p.x() + 1, p.y()), QPoint(p.x(), p.y() - 1),
                                QPoint(p.x(), p.y() + 1)}) {
            if (n.x() < 0 || n.y() < 0 || n.x() >= w || n.y() >= h) continue;
            char& reached = reachesEdge[size_t(n.y()) * w + n.x()];
            if (reached || !otherSide(n.x(), n.y())) continue;
            reached = 1;
            pending.push_back(n);
        }
    }

    QImage readable(normal.size(), QImage::Format_ARGB32);
    readable.fill(Qt::transparent);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = normal.pixel(x, y);
            if (qAlpha(c) == 0) continue;
            if (otherSide(x, y) && !reachesEdge[size_t(y) * w + x]) {
                readable.setPixel(x, y, c);
                continue;
            }
            const QColor shade = ReadableOn(QColor(c), background, kShapeContrast);
            readable.setPixel(x, y, qRgba(shade.red(), shade.green(), shade.blue(), qAlpha(c)));
        }
    return QIcon(QPixmap::fromImage(readable));
}

void ShadeMenuIcons(QMenu* pMenu, const QColor& background)
{
    if (!pMenu) return;
    for (QAction* pAction : pMenu->actions()) {
        if (pAction->menu() && pAction->menu() != pMenu) ShadeMenuIcons(pAction->menu(), background);
        const QIcon current = pAction->icon();
        if (current.isNull()) continue;
        if (current.cacheKey() != pAction->property(kShadedIconKey).toLongLong())
            pAction->setProperty(kDrawnIcon, QVariant::fromValue(current));
        const QIcon drawn = pAction->property(kDrawnIcon).value<QIcon>();
        // Light and dark menus alike: the body moves off the menu and each
        // symbol off the body, so a dark sign on a light body stays apart.
        const QIcon shown = FitIcon(drawn, background.rgb(), background.rgb(), QSize(16, 16));
        pAction->setIcon(shown);
        pAction->setProperty(kShadedIconKey, shown.cacheKey());
    }
}

void ColourLinks(QTextDocument* pDocument, const QColor& colour)
{
    if (!pDocument) return;
    QTextCharFormat format;
    format.setForeground(colour);
    for (QTextBlock block = pDocument->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor()) continue;
            QTextCursor cursor(pDocument);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(format);
        }
}

}  // namespace GUI
