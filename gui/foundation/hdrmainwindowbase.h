#pragma once
// The part of the main window that the foundation serves every window with:
// the interface style and its style-sheet preparation, and the per-user
// folder. The main window derives from this class; foundation code reaches
// the one instance through Instance() and works with neutral defaults while
// there is none.
#include <QMainWindow>
#include <QString>

#include <FreeImage.h>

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

    // Preparation from explicit style values (what PrepareStyleSheet uses).
    static QString PrepareStyleSheetWith(const SStyleSettings& style, QString strSheet, int iGroups = eSTYLE_ALL);
    SStyleSettings StyleSettings() const;

    int m_iStyleCode = 99;
    int m_iStyleColor = 0x63635B;
    bool m_bStyleRound = false;
    int m_iStyleFontSize = 2;
    QString m_strStyleFontFamily;

    // ---- image files (hdrmainwindowbase_files.cpp) -----------------------
    // FreeImage with QString paths; they keep no state and run on any thread.
    static FIBITMAP* FiLoadU(FREE_IMAGE_FORMAT fif, const QString& strPath, int iFlags);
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

protected:
    QString m_strSettingsFolder;
};

namespace GUI {
// Prepares a style sheet through the main window, or with the defaults of a
// missing "stylecode.ini" while there is none.
QString PrepareStyleSheet(const QString& strSheet, int iGroups = eSTYLE_ALL);
}  // namespace GUI
