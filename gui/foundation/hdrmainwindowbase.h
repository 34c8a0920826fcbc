#pragma once
// The part of the main window that the foundation serves every window with:
// the interface style and its style-sheet preparation, and the per-user
// folder. The main window derives from this class; foundation code reaches
// the one instance through Instance() and works with neutral defaults while
// there is none.
#include <QColor>
#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <vector>

#include <FreeImage.h>

class QTextDocument;

// Group bits of PrepareStyleSheet / ReplaceStyleColorTokens.
enum EStyleGroup : int {
    eSTYLE_BACKGROUND = 0x1,
    eSTYLE_BORDERCOLOR = 0x2,
    eSTYLE_BOXCOLOR = 0x4,
    eSTYLE_BORDERRADIUS = 0x8,
    eSTYLE_TEXTCOLOR = 0x10,
    eSTYLE_MAINCOLOR = 0x20,
    eSTYLE_PROBARTEXTCOL = 0x40,
    eSTYLE_SELECTCOLOR = 0x80,
    eSTYLE_ENGINECOLORS = 0x08000000,
    eSTYLE_ALL = 0x7fffffff,
};

// The five style values; defaults are those of a missing "stylecode.ini".
struct SStyleSettings
{
    int m_iStyleCode = 99;
    int m_iStyleColor = 0x63635B;
    bool m_bStyleRound = false;
    int m_iStyleFontSize = 2;
    QString m_strStyleFontFamily;
};

class QAction;
class QComboBox;
struct MP_LoadReport;
class QMenu;

// One add-on description; defaults are those of a missing key.
struct SAddonInfo
{
    bool m_bLoaded = false;
    QString m_strName;
    bool m_bTextures2D = false;
    bool m_bTextures3D = false;
    bool m_bTexturesAn = false;
    bool m_bTexturesLi = false;
    bool m_bTexturesNat = false;
    bool m_bTexturesCd0 = false;
    bool m_bTexturesCd2 = false;
    // Paths and entries of the add-on: outside input, which their users
    // confine to the add-on folder.
    QString m_strPPXml;
    QString m_strSettings;
    QString m_strTextures;
    QString m_strXml;
    QString m_strPresets;
    int m_iAddonVersion = -1;
    int m_iFamily = -1;
    int m_iMajorVersion = -1;
    int m_iMinorVersion = -1;
    int m_iBuildVersion = -1;
    int m_iHash = 0;
    int m_iRejected = 0;
};

class HDRMainWindowBase : public QMainWindow
{
    Q_OBJECT
public:
    explicit HDRMainWindowBase(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~HDRMainWindowBase() override;

    // The instance, or null before it is constructed and after it is gone.
    static HDRMainWindowBase* Instance();

    // The per-user folder, ending with "/".
    QString GetSettingsFolder() const { return m_strSettingsFolder; }

    // Replaces the tokens of the selected groups, the font sizes and the
    // font family from this window's style members.
    QString PrepareStyleSheet(QString strSheet, int iGroups = eSTYLE_ALL) const;
    // Colour and corner-radius tokens of the selected groups; with
    // eSTYLE_ENGINECOLORS also sets the engine's interface colours.
    static QString ReplaceStyleColorTokens(QString strSheet, int r, int g, int b, bool bRoundedCorners,
                                           int iGroups);
    // Scaled colour as six lower-case hex digits without "#".
    static QString ColorToHex(int r, int g, int b, float fFactor);
    // Scaled colour as "r,g,b".
    static QString ColorToRgbTriple(int r, int g, int b, float fFactor);
    // The tick image (a resource path) that stands out more from a box of
    // this colour: the light one on dark boxes, the dark one on light boxes.
    // The sheets' "STYLE_CHECKMARK" is the one for "STYLE_MAINCOLOR+5",
    // "STYLE_RADIODOT" its colour (the dot of a chosen radio button); their
    // "STYLE_SELECTIONTEXT" is the text that reads on the selection fill
    // "STYLE_MAINCOLOR" (group eSTYLE_MAINCOLOR). "STYLE_INDICATORFRAME"
    // (group eSTYLE_BORDERCOLOR) is the frame of check boxes, radio buttons
    // and indicators: it stands out by 3:1 from every fill of the style;
    // "STYLE_FRAMEON(fill, ...)" a frame that does from the fills named
    // (fill tokens without "STYLE_"). "STYLE_HANDLE" and "STYLE_HANDLEACCENT"
    // (group eSTYLE_BACKGROUND) are a scroll bar's handle at rest and under
    // the mouse, 3:1 from the grooves "STYLE_BACKGROUND+1" and "+2", and
    // "STYLE_HANDLEFRAME" their frame, 3:1 from both. "STYLE_FIELDFRAME" and
    // "STYLE_FIELDACCENT" (group eSTYLE_BORDERCOLOR) are the edge of input
    // fields at rest and under the mouse, 3:1 from the fills fields lie on;
    // "STYLE_CHUNK" with a step of the main colour ("STYLE_CHUNK+5", group
    // eSTYLE_MAINCOLOR) a progress bar's chunk, 3:1 from the program's
    // troughs. "STYLE_TEXTON(fill, ...)" (group eSTYLE_TEXTCOLOR) is the
    // controls' text in the shade that reads as text on the fills named
    // (chunks among them), "STYLE_INACTIVETEXTON(fill, ... / twin's fill,
    // ...)" that of an inactive control, told from the controls' text on the
    // fills after the "/" (its active state's; without one, its own): in the
    // middle of the scale the fills of one style need light and dark text,
    // so a text on a fill of its own names it.
    static QString CheckMarkImage(QRgb box);
    // The colour the tick image for this box is drawn in.
    static QRgb CheckMarkColour(QRgb box);
    // WCAG contrast ratio of two colours (1 to 21).
    static double ContrastRatio(QRgb a, QRgb b);

    // Preparation from explicit style values (what PrepareStyleSheet uses).
    static QString PrepareStyleSheetWith(const SStyleSettings& style, QString strSheet, int iGroups = eSTYLE_ALL);
    SStyleSettings StyleSettings() const;

    int m_iStyleCode = 99;
    int m_iStyleColor = 0x63635B;
    bool m_bStyleRound = false;
    int m_iStyleFontSize = 2;
    QString m_strStyleFontFamily;

    // ---- image files: forwarders to imageio/imagefiles.h ---------------------
    // FreeImage with QString paths; they keep no state and run on any thread.
    // Loading refuses (null) a file whose declared size needs more memory
    // than a load may take (MP_FI_Load), and returns what could be read of a
    // damaged file; the report, when asked for, says which.
    static FIBITMAP* FiLoadU(FREE_IMAGE_FORMAT fif, const QString& strPath, int iFlags);
    static FIBITMAP* FiLoadU(FREE_IMAGE_FORMAT fif, const QString& strPath, int iFlags, MP_LoadReport* pReport);
    // Writes a temporary file beside the target, checks every write and
    // renames it over the target only when complete; non-zero on success, and
    // on failure the old file stays.
    static int FiSaveU(FREE_IMAGE_FORMAT fif, FIBITMAP* pBitmap, const QString& strPath, int iFlags);
    static FREE_IMAGE_FORMAT FiGetFileTypeU(const QString& strPath, int iSize);
    static FREE_IMAGE_FORMAT FiGetFIFFromFilenameU(const QString& strPath);
    // Turns the bitmap upright by its EXIF orientation (while the RAW
    // window's "automatische Drehung" is on); returns the bitmap to use.
    static FIBITMAP* ApplyExifOrientation(FIBITMAP* pBitmap);
    // RGB48 (rows top-down) as a 24-bit JPEG; only for paths ending ".jpg".
    // Returns whether the file was written.
    static bool SaveJpeg(const QString& strPath, const uint16_t* pRGB48, int iFlags, uint uiWidth, uint uiHeight);
    // RGB48 plus alpha (unsigned + signed plane, clamped) as uncompressed
    // RGBA TIFF: ".tif" 8 bits, ".tiff" 16 bits per channel. Errors go to the
    // progress log. Returns whether the file was written.
    static bool SaveTiff(const QString& strPath, const uint16_t* pRGB48, const uint16_t* pAlphaU16,
                         const int16_t* pAlphaS16, uint uiWidth, uint uiHeight, bool bWithAlpha);
    // ---- end of image files ------------------------------------------------

    // ---- settings files, add-ons, history, start page (hdrmainwindowbase_settings.cpp)
    // "stylecode.ini": writes the five values and takes them as the members.
    void SaveStyleSettings(int iCode, int iColor, bool bRoundedCorners, int iFontSize, QString strFontFamily);
    // Reads it: a missing file gives the defaults of SStyleSettings, a
    // missing key 0, false or an empty text. Never creates the file.
    static SStyleSettings LoadStyleSettings();
    void UpdateFontMenu();
    void UpdateFontSizeIcon();
    // The icons of the menu bar's menus in the shade the style's menus need.
    void UpdateMenuIcons();

    void SaveLastPath(QString strPath, QString strKey, bool bFolderOnly);
    QString LoadLastPath(QString strKey);
    void SaveLastFileFilter(QString strFilter);
    QString LoadLastFileFilter();
    void SaveLastVideoFileFilter(QString strFilter);
    QString LoadLastVideoFileFilter();
    void GetSelectedExternal();

    static constexpr int kMaxAddons = 128;
    static void ReadAddonInfo(QString strDescriptionPath, SAddonInfo& info);
    bool IsAddonLoaded(int iIndex) const;
    QString GetAddonPPXml(int iIndex) const;
    QString GetAddonPresets(int iIndex) const;
    // Paint texture files of the engine's texture slots 800..863.
    bool PaintTextureExists(int iId) const;
    int RemovePaintTexture(int iId);
    void RemoveAllPaintTextures();
    QString PaintTexturePath(int iId) const;

    QString GetHistoryFolder() const;
    static QString GetHistoryDateTime(QString strEntryPath);
    static int GetHistoryImages(QString strEntryPath);
    static int GetHistoryNumberOfDay(QString strEntryPath);
    static QString GetHistoryCameraData(QString strEntryPath);
    static int GetHistoryWidth(QString strEntryPath);
    static int GetHistoryHeight(QString strEntryPath);
    static QString GetHistoryProjectPath(QString strEntryPath);

    void ShowStartPage();
    void ShowUpdateInformation(bool bAskedByUser);
    // The update box with a short line of its own (`bNotice` false) or the
    // notice of a newer version.
    void ShowUpdateBox(const QString& strText, bool bNotice);
    static QString GetProgramID();

    QMenu* m_pFontMenu = nullptr;
    QMenu* m_pFontSizeMenu = nullptr;
    QAction* m_apFontSizeActions[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    QComboBox* m_pSelectedKelvaraComboBox = nullptr;
    SAddonInfo m_aAddonInfo[kMaxAddons];
    QString m_strStartPageText;
    QString m_strUpdateInformation;
    // ---- end of settings files ---------------------------------------------

    // ---- plug-in start -------------------------------------------------------
    // Both texts stay empty unless a host application started the program.
    bool IsFilterPluginMode() const { return m_strPluginMode == QLatin1String("FILTER"); }
    QString GetPluginHostName() const { return m_strPluginHostName; }
    QString m_strPluginMode;
    QString m_strPluginHostName;

    // Mode of the pixel transform of an exposure's map file: 8 from
    // construction and for every save; a loaded project's "SaveMode" (3 when
    // it has none). The map-file workers read it.
    int m_iSaveMode = 8;
    // The instance's mode, 8 while there is none.
    static int CurrentSaveMode();

protected:
    QString m_strSettingsFolder;
};

namespace GUI {
// Prepares a style sheet through the main window, or with the defaults of a
// missing "stylecode.ini" while there is none.
QString PrepareStyleSheet(const QString& strSheet, int iGroups = eSTYLE_ALL);

// A colour of the hue of `colour`, lightened or darkened until it stands out
// from the background by `fMinContrast` (as far as black or white can).
QColor ReadableOn(const QColor& colour, const QColor& background, double fMinContrast);
// The same for a text drawn on several grounds (the states of a button, the
// two parts of a bar): it stands out from each of them, or, where neither
// black nor white can, it is the one of them that stands out more from the
// ground it stands out least from, judged where strokes cover their pixels.
// With fCoverage below 1 the colour is judged as it shows in strokes that
// cover their pixels only so far, mixed with the ground for the rest.
QColor ReadableOn(const QColor& colour, const std::vector<QColor>& backgrounds, double fMinContrast,
                  double fCoverage = 1.0);
// A text colour the program chooses: readable as text (4.5:1) on each
// ground as it shows in antialiased strokes, which at interface sizes cover
// their pixels to about three quarters in the thin fonts of many desktops
// (Noto Sans, Liberation Sans, Nimbus Sans), at 12 px and below to about
// three fifths.
QColor ReadableTextOn(const QColor& colour, const std::vector<QColor>& grounds, bool bSmall = false);
// A fill that carries text: as it is, or, where it lies in the narrow band
// of colours on which neither black nor white reads as text as the strokes
// of interface text show their ink (nine tenths of it), moved out of that
// band in lightness, its hue kept, away from the one of them that reads
// better in full, until that one reads. The style's boxes
// ("STYLE_BOXCOLOR") are moved so.
QColor FillTextReadsOn(const QColor& fill);
// The text of a disabled control on `fills`, told from its enabled twin
// (`twinInk` on `twinFills`) as "STYLE_INACTIVETEXTON" is from the controls'
// text: the faintest grey that reads as text where that stands out at most
// 1/kInactiveApart as far as the twin (iconfit.h), else that far.
QColor InactiveTextOn(const std::vector<QColor>& fills, const QColor& twinInk, const std::vector<QColor>& twinFills);
// The style's text on controls ("STYLE_TEXTCOLOR+1") as it reads on a fill a
// widget sets itself: lightened or darkened where it would not read as text.
QColor TextInkOn(const QColor& fill);
// The style's text ("STYLE_TEXTCOLOR") for text of 12 px and below on the fills of
// windows, docks and panels.
QColor SmallTextInk();
// An input field's edge in a colour of its own (a spin box framed in the
// colour of its channel): moved in its hue until it stands out 3:1 from the
// fills fields lie on, as "STYLE_FIELDFRAME" is.
QColor FieldEdge(const QColor& colour);
// The colour of links on the program's pages (text browsers, whose background
// is "STYLE_BACKGROUND+1"): the style's accent, readable there as text.
QColor ReadableLinkColour();
// The update and news boxes keep their dark grey in every style: their sheet
// (with the buttons' least size), whose text takes the style's text colour in
// a shade that reads there, and the colour of their links, a blue that reads
// there. A link names that colour on its text: links otherwise take the
// palette's plain blue.
QString GreyBoxStyleSheet(int iMinWidth, int iMinHeight);
QColor GreyBoxLinkColour();
// Gives every link of a page that colour: a page takes the palette's link
// colour (a plain blue) when its text is read in, whatever the style.
void ColourLinks(QTextDocument* pDocument, const QColor& colour);
// The icon with an inactive form that reads on the background: its shape in
// a grey that stands out by 3:1 (Qt's own inactive form is a pale grey that
// vanishes on light styles). A button whose icon the icon fit fits shows the
// fit's own inactive form instead (iconfit.h), told from the active one.
QIcon ReadableWhenDisabled(const QIcon& icon, const QColor& background, const QSize& size);
// The icon as it shows on the background: unchanged while most of its shape
// stands out by 3:1, else each colour that does not is moved away from the
// background (the icons are drawn for the dark styles).
QIcon ReadableIconOn(const QIcon& icon, const QColor& background, const QSize& size);
// Fits the icons of the menu and its submenus to the menu's background
// (FitIcon): as drawn where they read, else moved until body and symbols do.
// An icon set since the last call counts as drawn.
void ShadeMenuIcons(QMenu* pMenu, const QColor& background);
}  // namespace GUI
