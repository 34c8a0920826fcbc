// The interface style: its five settings, the window's style sheet, the
// style menu and the push-button sheets every window uses.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTextStream>

#include <iostream>
#include <optional>

#include "engine/mp_values.h"
#include "gui/batch/info/infodocks.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/modalseam.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrwelcomewindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/presetsdock.h"
#include "gui/tools/toolwindows.h"
#include "gui/views/hdrimagepreview.h"
#include "platform/pl_settingsfile.h"

namespace {

QString StyleFilePath()
{
    return QDir::homePath() + QStringLiteral("/") + QStringLiteral("Brivex Kavo") + QStringLiteral("/") +
           QStringLiteral("stylecode.ini");
}

// The key's value when the file exists (a missing key reads as invalid),
// else nothing.
std::optional<QVariant> ReadStyleKey(const char* pszKey)
{
    const QString path = StyleFilePath();
    if (!platform::SettingsFileExists(path)) return std::nullopt;
    platform::CSettingsFile settings(path);
    return settings.value(QLatin1String(pszKey), QVariant());
}

struct SReadStyle
{
    int m_iCode;
    int m_iColor;
    bool m_bRound;
    int m_iFontSize;
    QString m_strFontFamily;
    bool operator==(const SReadStyle&) const = default;
};

const int kFixedStyleColors[7] = {0x635F67, 0x67675F, 0x676767, 0xBFBFBF, 0x5F5F67, 0x6F5F5F, 0x6F675F};

const char* const kButtonRule =
    "QPushButton{background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 %1, stop: 1 %2);"
    "border: 1px solid; border-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #1f1f1f, stop: 1 #3f3f3f);"
    "border-radius: STYLE_BORDERRADIUS-1; color: %3;}";

// The state rules the red and green sheets share; %1 is the disabled text,
// told from the button's own.
const char* const kButtonStateRules =
    "QPushButton:disabled{background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+4, "
    "stop: 1 #STYLE_BACKGROUND+5);border: 1px solid; border-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3);border-radius: STYLE_BORDERRADIUS-1; color: %1;}"
    "QPushButton:hover{background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, "
    "stop: 1 #STYLE_MAINCOLOR+1);border: 1px solid #STYLE_MAINCOLOR+3;border-radius: STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTON(MAINCOLOR, MAINCOLOR+1);}"
    "QPushButton:hover:checked{background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: 0 #STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3);border: 1px solid #STYLE_MAINCOLOR+3;"
    "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTON(MAINCOLOR+1, MAINCOLOR+3);}"
    "QPushButton:checked{background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, "
    "stop: 1 #STYLE_MAINCOLOR+1);border: 1px solid #STYLE_MAINCOLOR;border-radius: STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTON(MAINCOLOR, MAINCOLOR+1);}"
    "QPushButton:pressed{background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, "
    "stop: 1 #STYLE_MAINCOLOR-1);border: 1px solid; border-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3);border-radius: STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTON(MAINCOLOR-2, MAINCOLOR-1);}";

// The red (cancel, discard) and green (confirm) buttons: a gradient per side
// of the style, dark enough for light text on the dark styles and light
// enough for near-black text on the light ones; the hue keeps the meaning.
struct SButtonGradient
{
    QColor m_Top;
    QColor m_Bottom;
};
const SButtonGradient kRedOnDark{QColor(0x76, 0x3a, 0x3a), QColor(0x66, 0x30, 0x30)};
const SButtonGradient kRedOnLight{QColor(0xea, 0xb0, 0xb0), QColor(0xdc, 0x9c, 0x9c)};
const SButtonGradient kGreenOnDark{QColor(0x34, 0x5e, 0x34), QColor(0x2a, 0x50, 0x2a)};
const SButtonGradient kGreenOnLight{QColor(0xb0, 0xda, 0xb0), QColor(0x9c, 0xcc, 0x9c)};

// The sheet of a red or green button in the style in effect: its gradient
// and the style's button text, moved towards black or white where it would
// not read as text (4.5:1) on every colour of the gradient, and the state
// rules, with a disabled text (on the style's grey) told from that one.
QString ColouredButtonRule(const HDRMainWindow& window, const SButtonGradient& onDark, const SButtonGradient& onLight)
{
    const QColor background(QLatin1Char('#') + window.PrepareStyleSheet(QStringLiteral("STYLE_BACKGROUND"),
                                                                        eSTYLE_BACKGROUND));
    const bool bLightStyle = HDRMainWindowBase::ContrastRatio(background.rgb(), qRgb(0, 0, 0)) >=
                             HDRMainWindowBase::ContrastRatio(background.rgb(), qRgb(255, 255, 255));
    const SButtonGradient& gradient = bLightStyle ? onLight : onDark;
    const QColor style(QLatin1Char('#') + window.PrepareStyleSheet(QStringLiteral("STYLE_TEXTCOLOR+1"),
                                                                   eSTYLE_TEXTCOLOR));
    const QColor text = GUI::ReadableTextOn(style, {gradient.m_Top, gradient.m_Bottom});
    std::vector<QColor> inactiveFills;
    for (const char* pszToken : {"STYLE_BACKGROUND+4", "STYLE_BACKGROUND+5"})
        inactiveFills.emplace_back(QLatin1Char('#') +
                                   window.PrepareStyleSheet(QLatin1String(pszToken), eSTYLE_BACKGROUND));
    const QColor inactive = GUI::InactiveTextOn(inactiveFills, text, {gradient.m_Top, gradient.m_Bottom});
    return QString::fromLatin1(kButtonRule).arg(gradient.m_Top.name(), gradient.m_Bottom.name(), text.name()) +
           QString::fromLatin1(kButtonStateRules).arg(inactive.name());
}

// Fills and inks per state: %1/%2 normal, %3/%4 hovered, %5/%6 hovered
// while checked, %7/%8 checked.
const char* const kRGBButtonSheet =
    "QPushButton{background-color: %1;border: 1px solid; border-color: qlineargradient(x1: 0, y1: 0, "
    "x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+3);border-radius: STYLE_BORDERRADIUS-1; "
    "color: %2;}"
    "QPushButton:disabled{background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+4, "
    "stop: 1 #STYLE_BACKGROUND+5);border: 1px solid; border-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: 0 #STYLE_BACKGROUND+4, stop: 1 #STYLE_BACKGROUND+5);border-radius: STYLE_BORDERRADIUS-1; "
    "color: #STYLE_INACTIVETEXTON(BACKGROUND+4, BACKGROUND+5);}"
    "QPushButton:hover{background-color: %3;border: 1px solid #STYLE_MAINCOLOR+1;"
    "border-radius: STYLE_BORDERRADIUS-1; color: %4;}"
    "QPushButton:hover:checked{background-color: %5;border: 1px solid #STYLE_MAINCOLOR+1;"
    "border-radius: STYLE_BORDERRADIUS-1; color: %6;}"
    "QPushButton:checked{background-color: %7;border: 1px solid #STYLE_MAINCOLOR;"
    "border-radius: STYLE_BORDERRADIUS-1; color: %8;}"
    "QPushButton:pressed{background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, "
    "stop: 1 #STYLE_MAINCOLOR-1);border: 1px solid; border-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-1);border-radius: STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTON(MAINCOLOR-2, MAINCOLOR-1);}";

}  // namespace

// ---- readers ------------------------------------------------------------------

int HDRMainWindow::StyleCodeFromFolderSettings()
{
    const auto v = ReadStyleKey("stylecode");
    const int code = v ? v->toInt() : 99;
    std::cout << "StyleCodeFromFolderSettings: " << code << std::endl;
    return code;
}

int HDRMainWindow::StyleColorFromFolderSettings()
{
    const auto v = ReadStyleKey("stylecolor");
    const int color = v ? v->toInt() : 0x63635B;
    std::cout << "StyleColorFromFolderSettings: " << QString::asprintf("%x", unsigned(color)).toStdString()
              << std::endl;
    return color;
}

bool HDRMainWindow::StyleBorderFromFolderSettings()
{
    const auto v = ReadStyleKey("styleborder");
    const bool round = v ? v->toBool() : false;
    std::cout << "StyleBorderFromFolderSettings: " << (round ? 1 : 0) << std::endl;
    return round;
}

int HDRMainWindow::StyleFontSizeFromFolderSettings()
{
    const auto v = ReadStyleKey("stylefontsize");
    const int size = v ? v->toInt() : 2;
    std::cout << "StyleFontSizeFromFolderSettings: " << size << std::endl;
    return size;
}

QString HDRMainWindow::StyleFontFamilyFromFolderSettings()
{
    const auto v = ReadStyleKey("stylefontfamily");
    const QString family = v ? v->toString() : QString();
    std::cout << "StyleFontFamilyFromFolderSettings: " << family.toStdString() << std::endl;
    return family;
}

// ---- the sheet and the menu -----------------------------------------------------

void HDRMainWindow::setStyleSheetFromCSS()
{
    QFile file(QStringLiteral(":/styles/style_flat_qz.css"));
    if (!file.open(QIODevice::ReadOnly)) return;
    QTextStream stream(&file);
    const QString text = stream.readAll();
    file.close();
    const QString prepared = PrepareStyleSheet(text);
    setStyleSheet(QString::fromLatin1(prepared.toLatin1()));
}

void HDRMainWindow::UpdateStyleMenu()
{
    const int code = m_iStyleCode;
    if (m_pStyleMenu && ((code >= 0 && code <= 6) || code == 99)) {
        const QString display =
            code == 99 ? QStringLiteral("StyleSheet free") : QStringLiteral("StyleSheet %1").arg(code + 1);
        const QString icon = code == 99 ? QStringLiteral("StyleSheetFree") : QStringLiteral("StyleSheet%1").arg(code + 1);
        m_pStyleMenu->setTitle(tr("Styles...") + QStringLiteral(" (") + tr(display.toLatin1().constData()) +
                               QStringLiteral(")"));
        m_pStyleMenu->setIcon(GUI::ThemeIcon(icon));
    }
    for (int i = 0; i < 8; ++i)
        if (m_apStyleActions[i]) m_apStyleActions[i]->setChecked(i < 7 ? code == i : code == 99);
    UpdateFontMenu();
}

void HDRMainWindow::styleSheetActClicked()
{
    // The file, not the members, is the reference.
    const SReadStyle read{StyleCodeFromFolderSettings(), StyleColorFromFolderSettings(), StyleBorderFromFolderSettings(),
                          StyleFontSizeFromFolderSettings(), StyleFontFamilyFromFolderSettings()};
    SReadStyle next = read;

    QObject* pSender = sender();
    bool bKnown = false;
    for (int i = 0; i < 7 && !bKnown; ++i)
        if (pSender == m_apStyleActions[i]) {
            next.m_iCode = i;
            next.m_iColor = kFixedStyleColors[i];
            next.m_bRound = false;
            bKnown = true;
        }
    if (!bKnown && pSender && pSender == m_apStyleActions[7]) {
        bKnown = true;
        if (m_pStyleSelectWindow) {
            m_pStyleSelectWindow->SetStyle(read.m_iColor, read.m_bRound);
            GUI::ExecDialog(m_pStyleSelectWindow);
            next.m_iColor = m_pStyleSelectWindow->m_iColor;
            next.m_bRound = m_pStyleSelectWindow->m_bRoundFrames;
            if (next.m_iColor != read.m_iColor || next.m_bRound != read.m_bRound) next.m_iCode = 99;
        }
    }
    for (int i = 0; i < 5 && !bKnown; ++i)
        if (pSender == m_apFontSizeActions[i]) {
            next.m_iFontSize = i;
            bKnown = true;
        }
    for (int i = 0; i < kFontFamilyActions && !bKnown; ++i)
        if (pSender && pSender == m_apFontFamilyActions[i]) {
            next.m_strFontFamily = m_astrFontFamilyNames[i];
            bKnown = true;
        }

    SaveStyleSettings(next.m_iCode, next.m_iColor, next.m_bRound, next.m_iFontSize, next.m_strFontFamily);
    if (next == read) {
        // Nothing to restyle, but triggering a checkable entry toggled its
        // check mark: show the current choice again.
        UpdateStyleMenu();
        UpdateFontSizeIcon();
        return;
    }
    RefreshAfterStyleChange();
}

void HDRMainWindow::RefreshAfterStyleChange()
{
    UpdateStyleMenu();
    UpdateFontSizeIcon();
    setStyleSheetFromCSS();
    if (m_pImagePreview && frameColorAct) m_pImagePreview->updateFrameColor(frameColorAct->isChecked());
    if (m_pHDROperatorDock) {
        m_pHDROperatorDock->UpdateStyleSheet();
        m_pHDROperatorDock->UpdateButtonStyles();
    }
    // The pictures were rendered in the old colours: render them again.
    if (m_pPresetsDockWidget && m_pPresetsDockWidget->isHidden()) updateExposureDisplay(false, true, false);
    if (m_pPresetsDockWidget && m_pPresetsDockWidget->isVisible() && m_pCurrentPostProcessing) {
        if (HDRPresetGroupBox* pTile = m_pPresetsDockWidget->GetSelectedPresetGroupBox()) {
            pTile->labelClicked();
            pTile->SetHighlighted(true);
            pTile->update();
        }
    }
    if (m_pPostProcessingDockWidget) {
        m_pPostProcessingDockWidget->SetDynamicStyleSheets();
        if (m_pPostProcessingDockWidget->isVisible()) m_pPostProcessingDockWidget->update();
    }
    RefreshCompareDock();
    if (m_pWelcomeWindow && m_pWelcomeWindow->isVisible()) m_pWelcomeWindow->ApplyStyle();
    ShowStartPage();
    if (m_pInfoDockWidgetStart) m_pInfoDockWidgetStart->SetInfoText(m_strStartPageText);
    if (m_pExposureSeries && m_pImagePreview) m_pImagePreview->OnSwapImage(false);
}

// ---- push-button sheets -----------------------------------------------------------

void HDRMainWindow::SetRedButtonStyle(QWidget* pButton)
{
    if (!pButton) return;
    const QString sheet = ColouredButtonRule(*this, kRedOnDark, kRedOnLight);
    pButton->setStyleSheet(PrepareStyleSheet(sheet));
}

void HDRMainWindow::SetGreenButtonStyle(QWidget* pButton)
{
    if (!pButton) return;
    const QString sheet = ColouredButtonRule(*this, kGreenOnDark, kGreenOnLight);
    pButton->setStyleSheet(PrepareStyleSheet(sheet));
}

void HDRMainWindow::SetRGBButtonStyle(QWidget* pButton, int rChecked, int gChecked, int bChecked, int rHover,
                                      int gHover, int bHover, int rHoverChecked, int gHoverChecked, int bHoverChecked,
                                      int rNormal, int gNormal, int bNormal)
{
    if (!pButton) return;
    // The fills keep their colours in every style (moved in lightness out
    // of the greys no text reads on); the text on each is the style's, in a
    // shade that reads there.
    QString sheet = QString::fromLatin1(kRGBButtonSheet);
    for (const QColor& given : {QColor(rNormal, gNormal, bNormal), QColor(rHover, gHover, bHover),
                                QColor(rHoverChecked, gHoverChecked, bHoverChecked), QColor(rChecked, gChecked, bChecked)}) {
        const QColor fill = GUI::FillTextReadsOn(given);
        sheet = sheet.arg(QString::asprintf("rgb(%d, %d, %d)", fill.red(), fill.green(), fill.blue()),
                          GUI::TextInkOn(fill).name());
    }
    pButton->setStyleSheet(PrepareStyleSheet(sheet));
}

void HDRMainWindow::SetCheckableButtonStyle(QWidget* pButton)
{
    if (!pButton) return;
    const uint32_t background = MP_UI_GetBackgroundColor();
    const int r = int((background >> 16) & 255);
    const int g = int((background >> 8) & 255);
    const int b = int(background & 255);
    SetRGBButtonStyle(pButton, 111, 143, 111, (r * 5 + 2220) * 4 / 100, (g * 5 + 2860) * 4 / 100,
                      (b * 5 + 2220) * 4 / 100, 122, 157, 122, (r * 65 + 3885) / 100, (g + 77) * 65 / 100,
                      (b * 65 + 3885) / 100);
}
