#include "gui/raw/module/rawmoduledesccontainer.h"

using R = SRawModuleData;

namespace {
using VF = SRawModuleFloatValueDesc;
using VB = SRawModuleBoolValueDesc;
}  // namespace

// Titles, captions, texts and tooltips are translation keys; gradients, units
// and style sheets are shown as they are.
CRawModuleSliderDescContainer::CRawModuleSliderDescContainer(QObject* pParent)
    : CRawModuleDescContainer<SRawModuleSliderDesc>(pParent)
{
    using V = VF;
    Add(V(0, -1, R::eWHITEBALANCE_TEMPERATURE), 1000, 14500, 5700, tr("Temperatur"), tr("kalt"), tr("warm"),
        QStringLiteral("K"), QStringLiteral("stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002"),
        tr("tooltip Raw Adjust Window Weißabgleich Temperatur"));
    Add(V(5, 10, R::eDENOISE_QUALITY), 1, 10, 3, tr("Qualität"), tr("gering"), tr("hoch "),
        QStringLiteral(""), QStringLiteral("stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f"),
        tr("tooltip Raw Adjust Window EntrauschenSchärfen Qualität"));
    Add(V(6, 10, R::eDENOISE_NOISE), 0, 1000, 0, tr("Entrauschen"), tr("niedrig"), tr("hoch"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f"),
        tr("tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen"));
    Add(V(7, 50, R::eDENOISE_COLOR), 0, 100, 0, tr("Farbrauschen"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #bf4f4f, stop:0.25 #5faf5f, stop:0.50 #6f6f9f, stop:0.75 #7e7e7e, stop:1 #ffffff"),
        tr("tooltip Raw Adjust Window EntrauschenSchärfen Farbe"));
    Add(V(8, 250, R::eDENOISE_COLORCLOUDS), 0, 100, 0, tr("Farbwolken"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"),
        tr("tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken"));
    Add(V(9, 500, R::eDENOISE_BANDING), 0, 100, 0, tr("Banding"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"),
        tr("tooltip Raw Adjust Window EntrauschenSchärfen Banding"));
    Add(V(10, 50, R::eDENOISE_SMOOTH), 0, 1000, 0, tr("Glätten"), tr("rau"), tr("glatt"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #7f7f7f, stop:1 #ffffff"),
        tr("tooltip Raw Adjust Window EntrauschenSchärfen Glätten"));
    Add(V(11, -1, R::eDENOISE_HOTPIXEL), 0, 1000, 0, tr("Hotpixel"), tr("scharf"), tr("weich"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #efefef, stop:1 #7f7f7f"),
        tr("tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel"));
    Add(V(12, 10, R::eDENOISE_SHARPEN), 0, 1000, 0, tr("Schärfen"), tr("niedrig"), tr("hoch"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f"),
        tr("tooltip Raw Adjust Window EntrauschenSchärfen Schärfen"));
    Add(V(13, -1, R::eCOLORBALANCE_CR), -100, 100, 0, tr("Cyan/Rot"), tr("Cyan"), tr("Rot"),
        QStringLiteral("%"), QStringLiteral("stop:0 #00ffff, stop:0.5 #7f7f7f, stop:1 #ff0000"),
        tr("tooltip Raw Adjust Window Farbbalance CyanRot"));
    Add(V(14, -1, R::eCOLORBALANCE_MG), -100, 100, 0, tr("Magenta/Grün"), tr("Magenta"), tr("Grün"),
        QStringLiteral("%"), QStringLiteral("stop:0 #ff00ff, stop:0.5 #7f7f7f, stop:1 #00ff00"),
        tr("tooltip Raw Adjust Window Farbbalance MagentaGrün"));
    Add(V(15, -1, R::eCOLORBALANCE_YB), -100, 100, 0, tr("Gelb/Blau"), tr("Gelb"), tr("Blau"),
        QStringLiteral("%"), QStringLiteral("stop:0 #ffff00, stop:0.5 #7f7f7f, stop:1 #0000ff"),
        tr("tooltip Raw Adjust Window Farbbalance GelbBlau"));
    Add(V(16, -1, R::eCOLORBALANCE_WHITE), -100, 100, 0, tr("Weiß"), tr("dunkel"), tr("hell"),
        QStringLiteral("%"), QStringLiteral("stop:0 #9f9f9f, stop:1 #ffffff"),
        tr("tooltip Raw Adjust Window Farbbalance Weiß"));
    Add(V(17, -1, R::eCOLORBALANCE_WHITE_CR), -100, 100, 0, tr("Cyan/Rot"), tr("-"), tr("+"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7fdfdf, stop:1 #df7f7f"),
        tr("tooltip Raw Adjust Window Farbbalance Weiß CyanRot"));
    Add(V(18, -1, R::eCOLORBALANCE_WHITE_MG), -100, 100, 0, tr("Magenta/Grün"), tr("-"), tr("+"),
        QStringLiteral("%"), QStringLiteral("stop:0 #df7fdf, stop:1 #7fdf7f"),
        tr("tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün"));
    Add(V(19, -1, R::eCOLORBALANCE_WHITE_YB), -100, 100, 0, tr("Gelb/Blau"), tr("-"), tr("+"),
        QStringLiteral("%"), QStringLiteral("stop:0 #dfdf7f, stop:1 #7f7fdf"),
        tr("tooltip Raw Adjust Window Farbbalance Weiß GelbBlau"));
    Add(V(20, -1, R::eCOLORBALANCE_BLACK), -100, 100, 0, tr("Schwarz"), tr("dunkel"), tr("hell"),
        QStringLiteral("%"), QStringLiteral("stop:0 #000000, stop:1 #5f5f5f"),
        tr("tooltip Raw Adjust Window Farbbalance Schwarz"));
    Add(V(21, -1, R::eCOLORBALANCE_BLACK_CR), -100, 100, 0, tr("Cyan/Rot"), tr("-"), tr("+"),
        QStringLiteral("%"), QStringLiteral("stop:0 #1f5f5f, stop:1 #5f1f1f"),
        tr("tooltip Raw Adjust Window Farbbalance Schwarz CyanRot"));
    Add(V(22, -1, R::eCOLORBALANCE_BLACK_MG), -100, 100, 0, tr("Magenta/Grün"), tr("-"), tr("+"),
        QStringLiteral("%"), QStringLiteral("stop:0 #5f1f5f, stop:1 #1f5f1f"),
        tr("tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün"));
    Add(V(23, -1, R::eCOLORBALANCE_BLACK_YB), -100, 100, 0, tr("Gelb/Blau"), tr("-"), tr("+"),
        QStringLiteral("%"), QStringLiteral("stop:0 #5f5f1f, stop:1 #1f1f5f"),
        tr("tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau"));
    Add(V(24, -1, R::eEXPOSE_EV), -10, 10, 0, tr("EV"), tr("-10 EV"), tr("10 EV"),
        QStringLiteral(""), QStringLiteral("stop:0 #0f0f0f, stop:1 #ffffff"),
        tr("tooltip Raw Adjust Window Belichtung EV"));
    Add(V(25, -1, R::eEXPOSE_EV_FINE), -100, 100, 0, tr("EV Feinheit"), tr("-1 EV"), tr("1 EV"),
        QStringLiteral("%"), QStringLiteral("stop:0 #5f5f5f, stop:1 #9f9f9f"),
        tr("tooltip Raw Adjust Window Belichtung EV Feinheit"));
    Add(V(26, -1, R::eEXPOSE_BRILLIANCE), 0, 100, 0, tr("Brillianz"), tr("normal"), tr("brilliant"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #ffffff"),
        tr("tooltip Raw Adjust Window Belichtung Brillianz"));
    Add(V(27, -1, R::eEXPOSE_GAMMA), -100, 100, 0, tr("Helligkeit"), tr("dunkel"), tr("hell"),
        QStringLiteral("%"), QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"),
        tr("tooltip Raw Adjust Window Belichtung Helligkeit"));
    Add(V(28, -1, R::eEXPOSE_DYN_BRIGHTNESS), -100, 100, 0, tr("Dynamische Helligkeit"), tr("dunkel"), tr("hell"),
        QStringLiteral("%"), QStringLiteral("stop:0 #2f2f2f, stop:1 #cfcfcf"),
        tr("tooltip Raw Adjust Window Belichtung Dynamische Helligkeit"));
    Add(V(29, -1, R::eEXPOSE_CONTRAST), -100, 100, 0, tr("Kontrast"), tr("gering"), tr("hoch"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #ffffff"),
        tr("tooltip Raw Adjust Window Belichtung Kontrast"));
    Add(V(30, -1, R::eEXPOSE_SHADOWS), -100, 100, 0, tr("Schatten"), tr("dunkler"), tr("heller"),
        QStringLiteral("%"), QStringLiteral("stop:0 #000000, stop:1 #bfbfbf"),
        tr("tooltip Raw Adjust Window Belichtung Schatten"));
    Add(V(33, -1, R::eEXPOSE_BALANCE_SHADOWS), 0, 100, 0, tr("Schatten normalisieren"), tr("aus"), tr("max"),
        QStringLiteral("%"), QStringLiteral("stop:0 #3f3f3f, stop:1 #000000"),
        tr("tooltip Raw Adjust Window Belichtung Schatten Normalisieren"));
    Add(V(34, -1, R::eEXPOSE_BALANCE_LIGHTS), 0, 100, 0, tr("Lichter normalisieren"), tr("aus"), tr("max"),
        QStringLiteral("%"), QStringLiteral("stop:0 #c0c0c0, stop:1 #ffffff"),
        tr("tooltip Raw Adjust Window Belichtung Lichter Normalisieren"));
    Add(V(31, -1, R::eEXPOSE_LIGHTS), -100, 100, 0, tr("Lichter"), tr("dunkler"), tr("heller"),
        QStringLiteral("%"), QStringLiteral("stop:0 #404040, stop:1 #ffffff"),
        tr("tooltip Raw Adjust Window Belichtung Lichter"));
    Add(V(32, 500, R::eEXPOSE_SOFTCONTRAST), -100, 100, 0, tr("Weicher Kontrast"), tr("dunkel"), tr("hell"),
        QStringLiteral("%"), QStringLiteral("stop:0 #0f0f0f, stop:0.49 #6f6f6f, stop:0.51 #8f8f8f, stop:1 #efefef"),
        tr("tooltip Raw Adjust Window Belichtung Weicher Kontrast"));
    Add(V(35, -1, R::eEXPOSE_BLACKPOINT), 0, 50, 0, tr("Schwarzpunkt"), tr("schwarz"), tr("grau"),
        QStringLiteral("%"), QStringLiteral("stop:0 #000000, stop:1 #7f7f7f"),
        tr("tooltip Raw Adjust Window Belichtung Schwarzpunkt"));
    Add(V(36, -1, R::eEXPOSE_WHITEPOINT), 50, 100, 100, tr("Weißpunkt"), tr("grau"), tr("weiß"),
        QStringLiteral("%"), QStringLiteral("stop:0 #808080, stop:1 #ffffff"),
        tr("tooltip Raw Adjust Window Belichtung Weißpunkt"));
    Add(V(37, 500, R::eDETAIL_CLARITY), -100, 300, 0, tr("Klarheit"), tr("weich"), tr("klar"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #6f6f6f, stop:0.4 #6f6f6f, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #9f9f9f, stop:1.0 #9f9f9f"),
        tr("tooltip Raw Adjust Window Detail Klarheit"));
    Add(V(38, 500, R::eDETAIL_CLARITY_SHADOWS), 0, 200, 100, tr("Schatten"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #1f1f1f, stop:1 #3f3f3f"),
        tr("tooltip Raw Adjust Window Detail Klarheit Schatten"));
    Add(V(39, 500, R::eDETAIL_CLARITY_MIDTONES), 0, 200, 100, tr("Mitteltöne"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"),
        tr("tooltip Raw Adjust Window Detail Klarheit Mitteltöne"));
    Add(V(40, 500, R::eDETAIL_CLARITY_LIGHTS), 0, 200, 100, tr("Lichter"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #bfbfbf, stop:1 #efefef"),
        tr("tooltip Raw Adjust Window Detail Klarheit Lichter"));
    Add(V(41, 50, R::eDETAIL_MICRODETAIL), -100, 300, 0, tr("Mikrodetails"), tr("gering"), tr("hoch"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf"),
        tr("tooltip Raw Adjust Window Detail Mikrodetails"));
    Add(V(42, 50, R::eDETAIL_MICRODETAIL_SHADOWS), 0, 200, 100, tr("Schatten"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #1f1f1f, stop:1 #3f3f3f"),
        tr("tooltip Raw Adjust Window Detail Mikrodetails Schatten"));
    Add(V(43, 50, R::eDETAIL_MICRODETAIL_MIDTONES), 0, 200, 100, tr("Mitteltöne"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"),
        tr("tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne"));
    Add(V(44, 50, R::eDETAIL_MICRODETAIL_LIGHTS), 0, 200, 100, tr("Lichter"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #bfbfbf, stop:1 #efefef"),
        tr("tooltip Raw Adjust Window Detail Mikrodetails Lichter"));
    Add(V(45, 500, R::eDETAIL_SOFTDETAIL), -100, 100, 0, tr("Weiche Details"), tr("weich"), tr("details"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:0.05 #878787, stop:0.11 #6f6f6f, stop:0.18 #8f8f8f, stop:0.26 #676767, stop:0.35 #979797, stop:0.45 #5f5f5f, stop:0.56 #9f9f9f, stop:0.68 #575757, stop:0.82 #a7a7a7, stop:1 #4f4f4f"),
        tr("tooltip Raw Adjust Window Detail Weiche Details"));
    Add(V(46, -1, R::eCOLOR_CA_GREEN), -1000, 1000, 0, tr("Beugung Grün"), tr("-"), tr("+"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f"),
        tr("tooltip Raw Adjust Window Farbe Beugung Grün"));
    Add(V(47, -1, R::eCOLOR_CA_BLUE), -1000, 1000, 0, tr("Beugung Blau"), tr("-"), tr("+"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf"),
        tr("tooltip Raw Adjust Window Farbe Beugung Blau"));
    Add(V(48, -1, R::eCOLOR_CA_RED), -1000, 1000, 0, tr("Beugung Rot"), tr("-"), tr("+"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f"),
        tr("tooltip Raw Adjust Window Farbe Beugung Rot"));
    Add(V(49, 30, R::eCOLOR_ABERRATION), 0, 100, 0, tr("Aberrationsk."), tr("gering"), tr("hoch"),
        QStringLiteral("%"), QStringLiteral("stop:0 #ff0000, stop:0.16 #3fff3f, stop:0.33 #7f7fff, stop:0.50 #7e7e7e, stop:1 #ffffff"),
        tr("tooltip Raw Adjust Window Farbe Aberrationskorrektur"));
    Add(V(50, -1, R::eCOLOR_DYNAMIC), -100, 100, 0, tr("Farbdynamik"), tr("niedrig"), tr("hoch"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f"),
        tr("tooltip Raw Adjust Window Farbe Farbdynamik"));
    Add(V(51, -1, R::eCOLOR_INTENSITY), -100, 300, 100, tr("Leuchtkraft"), tr("niedrig"), tr("hoch"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000"),
        tr("tooltip Raw Adjust Window Farbe Leuchtkraft"));
    Add(V(52, -1, R::eCOLOR_SHADOWS), -100, 100, 0, tr("Schatten"), tr("farblos"), tr("farbig"),
        QStringLiteral("%"), QStringLiteral("stop:0 #3f3f3f, stop:0.5 #3f3f7f, stop:0.75 #3f7f3f, stop:1 #7f1f1f"),
        tr("tooltip Raw Adjust Window Farbe Schatten"));
    Add(V(53, -1, R::eCOLOR_LIGHTS), -100, 100, 0, tr("Lichter"), tr("farblos"), tr("farbig"),
        QStringLiteral("%"), QStringLiteral("stop:0 #ffffff, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df3f3f"),
        tr("tooltip Raw Adjust Window Farbe Lichter"));
    Add(V(54, -1, R::eCOLOR_PASTELL), 0, 100, 0, tr("Pastell"), tr("gering"), tr("hoch"),
        QStringLiteral("%"), QStringLiteral("stop:0 #3f3fdf, stop:0.25 #8fdf8f, stop:0.75 #df7f7f, stop:1 #efefef"),
        tr("tooltip Raw Adjust Window Farbe Pastell"));
    Add(V(55, -1, R::eCOLOR_BLEACHBYPASS), 0, 100, 0, tr("Bleichen"), tr("gering"), tr("hoch"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:0.18 #878787, stop:0.32 #777777, stop:0.44 #8f8f8f, stop:0.55 #6f6f6f, stop:0.65 #979797, stop:0.74 #676767, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #a7a7a7, stop:1 #575757"),
        tr("tooltip Raw Adjust Window Farbe Bleichen"));
    Add(V(56, -1, R::eCOLOR_GAMMA_RED), 0, 100, 0, tr("Gamma Rot"), tr("aus"), tr("max"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #ef3f3f"),
        tr("tooltip Raw Adjust Window Farbe Gamma Rot"));
    Add(V(57, -1, R::eCOLOR_GAMMA_GREEN), 0, 100, 0, tr("Gamma Grün"), tr("aus"), tr("max"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #3fef3f"),
        tr("tooltip Raw Adjust Window Farbe Gamma Grün"));
    Add(V(58, -1, R::eCOLOR_GAMMA_BLUE), 0, 100, 0, tr("Gamma Blau"), tr("aus"), tr("max"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #3f3fef"),
        tr("tooltip Raw Adjust Window Farbe Gamma Blau"));
    Add(V(59, -1, R::eCOLOR_HUE), -180, 180, 0, tr("Farbwinkel"), tr("-180"), tr("180"),
        QStringLiteral("°"), QStringLiteral("stop:0.0 #5f9f9f, stop:0.16 #5f5f9f, stop:0.33 #9f5f9f, stop:0.5 #9f5f5f, stop:0.66 #9f9f5f, stop:0.83 #5f9f5f, stop:1.0 #5f5f9f"),
        tr("tooltip Raw Adjust Window Farbe Farbwinkel"));
    Add(V(60, -1, R::ePALETTE_RED), -100, 100, 0, tr("Rot"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #ff0000"),
        tr("tooltip Raw Adjust Window Palette Rot"));
    Add(V(61, -1, R::ePALETTE_ORANGE), -100, 100, 0, tr("Orange"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #ff7f00"),
        tr("tooltip Raw Adjust Window Palette Orange"));
    Add(V(62, -1, R::ePALETTE_YELLOW), -100, 100, 0, tr("Gelb"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #ffff00"),
        tr("tooltip Raw Adjust Window Palette Gelb"));
    Add(V(63, -1, R::ePALETTE_GREEN), -100, 100, 0, tr("Grün"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #00ff00"),
        tr("tooltip Raw Adjust Window Palette Grün"));
    Add(V(64, -1, R::ePALETTE_CYAN), -100, 100, 0, tr("Himmelblau"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #007fff"),
        tr("tooltip Raw Adjust Window Palette Himmelblau"));
    Add(V(65, -1, R::ePALETTE_BLUE), -100, 100, 0, tr("Königsblau"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #0000ff"),
        tr("tooltip Raw Adjust Window Palette Königsblau"));
    Add(V(66, -1, R::ePALETTE_PURPLE), -100, 100, 0, tr("Violett"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #7f00ff"),
        tr("tooltip Raw Adjust Window Palette Violett"));
    Add(V(67, -1, R::ePALETTE_MAGENTA), -100, 100, 0, tr("Magenta"), tr("schwach"), tr("stark"),
        QStringLiteral("%"), QStringLiteral("stop:0 #7f7f7f, stop:1 #ff00ff"),
        tr("tooltip Raw Adjust Window Palette Magenta"));
    Add(V(69, -1, R::eDISTORTION_VIGNETTE), -1000, 1000, 0, tr("Randlicht"), tr("dunkel"), tr("hell"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"),
        tr("tooltip Raw Adjust Window Verzeichnung Randlicht"));
    Add(V(70, -1, R::eDISTORTION_LENS), -1000, 1000, 0, tr("Linsenkorrektur"), tr("Tonne"), tr("Kissen"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf"),
        tr("tooltip Raw Adjust Window Verzeichnung Linsenkorrektur"));
    Add(V(71, -1, R::eDISTORTION_ROTATE), -1200, 1200, 0, tr("Drehung"), tr("links"), tr("rechts"),
        QStringLiteral("'"), QStringLiteral("stop:0 #7f7f7f, stop:0.5 #ffffff, stop:1 #7f7f7f"),
        tr("tooltip Raw Adjust Window Verzeichnung Drehung"));
    Add(V(73, -1, R::eDISTORTION_VERTICAL), -1000, 1000, 0, tr("Vertikal"), tr("vorn"), tr("hinten"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f"),
        tr("tooltip Raw Adjust Window Verzeichnung Vertikal"));
    Add(V(74, -1, R::eDISTORTION_HORIZONTAL), -1000, 1000, 0, tr("Horizontal"), tr("links"), tr("rechts"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f"),
        tr("tooltip Raw Adjust Window Verzeichnung Horizontal"));
    Add(V(75, -1, R::eDISTORTION_ZOOM), 500, 1500, 1000, tr("Zoom"), tr("kleiner"), tr("größer"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #efefef, stop:0.5 #7f7f7f, stop:1 #efefef"),
        tr("tooltip Raw Adjust Window Verzeichnung Zoom"));
    Add(V(76, -1, R::eDISTORTION_TRAPEZV), -1000, 1000, 0, tr("Trapez L-R"), tr("links"), tr("rechts"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f"),
        tr("tooltip Raw Adjust Window Verzeichnung Trapez Vertikal"));
    Add(V(77, -1, R::eDISTORTION_TRAPEZH), -1000, 1000, 0, tr("Trapez O-U"), tr("oben"), tr("unten"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f"),
        tr("tooltip Raw Adjust Window Verzeichnung Trapez Horizontal"));
    Add(V(78, -1, R::eDISTORTION_STRETCHH), -1000, 1000, 0, tr("Strecken L-R"), tr("links"), tr("rechts"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #2f2f2f, stop:1 #dfdfdf"),
        tr("tooltip Raw Adjust Window Verzeichnung Strecken Horizontal"));
    Add(V(79, -1, R::eDISTORTION_STRETCHV), -1000, 1000, 0, tr("Strecken O-U"), tr("oben"), tr("unten"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #2f2f2f, stop:1 #dfdfdf"),
        tr("tooltip Raw Adjust Window Verzeichnung Strecken Vertikal"));
    Add(V(80, -1, R::eDISTORTION_ASPECT), -1000, 1000, 0, tr("Aspekt"), tr("schmal"), tr("breit"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #7f7f7f, stop:1 #7f7f7f"),
        tr("tooltip Raw Adjust Window Verzeichnung Aspekt"));
    Add(V(81, -1, R::eDISTORTION_SCROLLH), -1000, 1000, 0, tr("Verschiebung L-R"), tr("links"), tr("rechts "),
        QStringLiteral("‰"), QStringLiteral("stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf"),
        tr("tooltip Raw Adjust Window Verzeichnung Verschiebung L-R"));
    Add(V(82, -1, R::eDISTORTION_SCROLLV), -1000, 1000, 0, tr("Verschiebung O-U"), tr("oben"), tr("unten"),
        QStringLiteral("‰"), QStringLiteral("stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf"),
        tr("tooltip Raw Adjust Window Verzeichnung Verschiebung O-U"));
}

void CRawModuleSliderDescContainer::Add(const SRawModuleFloatValueDesc& base, int iMin, int iMax, int iDefault,
                                        const QString& title, const QString& leftText, const QString& rightText,
                                        const QString& unit, const QString& gradient, const QString& toolTip)
{
    m_descs.append(SRawModuleSliderDesc(base, iMin, iMax, iDefault, title, leftText, rightText, unit, gradient, toolTip));
}

CRawModuleSpinBoxDescContainer::CRawModuleSpinBoxDescContainer(QObject* pParent)
    : CRawModuleDescContainer<SRawModuleSpinBoxDesc>(pParent)
{
    using V = VF;
    Add(V(1, -1, R::eWHITEBALANCE_RED), 0, 255, 255, QStringLiteral("#bf2f2f"), tr("tooltip Raw Adjust Window Weißabgleich Farbe"));
    Add(V(2, -1, R::eWHITEBALANCE_GREEN), 0, 255, 255, QStringLiteral("#1f6f1f"), tr("tooltip Raw Adjust Window Weißabgleich Farbe"));
    Add(V(3, -1, R::eWHITEBALANCE_BLUE), 0, 255, 255, QStringLiteral("#3f3fdf"), tr("tooltip Raw Adjust Window Weißabgleich Farbe"));
}

void CRawModuleSpinBoxDescContainer::Add(const SRawModuleFloatValueDesc& base, int iMin, int iMax, int iDefault,
                                         const QString& borderColor, const QString& toolTip)
{
    const QString style =
        QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }").arg(borderColor);
    m_descs.append(SRawModuleSpinBoxDesc(base, iMin, iMax, iDefault, style, toolTip));
}

CRawModuleCheckBoxDescContainer::CRawModuleCheckBoxDescContainer(QObject* pParent)
    : CRawModuleDescContainer<SRawModuleCheckBoxDesc>(pParent)
{
    using V = VB;
    Add(V(83, -1, R::eDISTORTION_AUTOFIT), true, 20, tr("Automatisch einpassen"), tr("tooltip Raw Adjust Window DistortionAutofit"));
    Add(V(97, -1, R::ePANORAMA_MODE), false, 15, tr("360-Grad Panorama-Modus"), tr("tooltip Raw Adjust Window PanoramaMode"));
}

void CRawModuleCheckBoxDescContainer::Add(const SRawModuleBoolValueDesc& base, bool bDefault, int iExtra,
                                          const QString& text, const QString& toolTip)
{
    m_descs.append(SRawModuleCheckBoxDesc(base, bDefault, iExtra, text, toolTip));
}

CRawModuleValueContainer::CRawModuleValueContainer(QObject* pParent) : QObject(pParent) {}
