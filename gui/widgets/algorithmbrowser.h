#pragma once
// The variant browser: a modal dialog that shows up to 512 renderings of one
// picture as an animated grid (tiles grow in, the grid closes up when tiles
// leave, zoom and panning glide), so that the user can compare and pick one.
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QScrollArea>
#include <QStringList>

#include "gui/foundation/basedialogs.h"

class CShortcutSettings;
class QPushButton;
class QShortcut;
class QTimer;

// Turns mouse and wheel input of the view into signals; never scrolls.
class algorithmviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit algorithmviewQScrollArea(QWidget* pParent);

    QPoint m_LatestPos;
    QPoint m_PreviousPos;
    QPoint m_PressPos;
    int m_iPressScrollX = 0;
    int m_iPressScrollY = 0;
    bool m_bDragging = false;
    bool m_bRightButton = false;

signals:
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDx, qint32 iDy);
    void mousePressed(qint32 x, qint32 y);
    void mouseReferenceReleased(qint32 x, qint32 y);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

// Shows the frame the browser drew, stretched over the label.
class algorithmviewQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit algorithmviewQLabel(QWidget* pParent) : QLabel(pParent) {}

protected:
    void paintEvent(QPaintEvent* e) override;
};

class HDRAlgorithmBrowser : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxVariants = 512;
    explicit HDRAlgorithmBrowser(QWidget* pParent);
    ~HDRAlgorithmBrowser() override;

    // Tile i shows the 8-bit RGB picture (rows of 3 x width bytes, not
    // owned: it must stay valid while the dialog runs). A null picture, a
    // tile outside 0..511 or a side below 1 is ignored.
    void SetVariantImage(const unsigned char* pPicture, int i, int iWidth, int iHeight);
    void SetNumberOfVariants(int n);
    void SetVariantNames(const QStringList& names);
    // Reads the browser's keys from the settings and makes their shortcuts.
    // The keys stay the program's: every browser made afterwards has them too.
    // A key given as Return also answers to Enter on the keypad, and the
    // other way round.
    void CreateShortcuts(CShortcutSettings* pSettings);
    // Sets the selected variant to "cancelled" (-2) and rejects the dialog.
    void CancelSelection();
    // Tiles in use that are still in the grid (state above 0.5).
    int CountShownVariants() const;

    // View size for a screen of the given size: 0.9, 0.85, ... of its width,
    // half as high, until it fits the screen's height.
    static QSize ViewSizeForScreen(QSize screen);
    // Frame period for a measured mean frame time: 1.5 times it, raised to
    // 16.66, 33.33, 50, 66.66 or 100 ms.
    static float SyncTimeForMeanFrame(float fMeanMs);
    // Grid of n tiles for landscape or portrait pictures.
    static QSize GridFor(int n, bool bLandscape);
    // The colour of the current tile's dashed frame on the view's fill: the
    // light green drawn half over the fill where that stands 3:1 from it,
    // else the green itself, lightened or darkened until it does.
    static QRgb MarkColour(QRgb fill);

    // Rectangle of tile i in the last frame (empty when not drawn), and the
    // tile drawn at a point (-1 for none).
    QRect TileRect(int i) const;
    int TileAt(QPoint pos) const;

    algorithmviewQScrollArea* m_pView = nullptr;
    algorithmviewQLabel* m_pViewLabel = nullptr;
    QPushButton* m_pCompressButton = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QTimer* m_pFrameTimer = nullptr;
    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    int m_iColumns = 1;
    int m_iRows = 1;
    float m_fSyncTime = 1.0f;
    int m_iNumVariants = 0;
    const unsigned char* m_pImages[kMaxVariants] = {};
    float m_fState[kMaxVariants] = {};
    int m_iImageWidth[kMaxVariants] = {};
    int m_iImageHeight[kMaxVariants] = {};
    float m_fAppear[kMaxVariants] = {};
    int m_iHovered = -1;
    // -1: nothing chosen, -2: cancelled, else the chosen tile.
    int m_iSelectedVariant = -1;
    int m_iCurrent = 0;
    QStringList m_Names;
    float m_fZoom = 1.0f;
    float m_fOffsetX = 0.5f;
    float m_fOffsetY = 0.5f;
    float m_fShownZoom = 1.0f;
    float m_fShownOffsetX = 0.5f;
    float m_fShownOffsetY = 0.5f;
    float m_fMaxZoom = 2.2f;
    float m_fMarginX = 0.1f;
    float m_fMarginY = 0.1f;
    QShortcut* m_pShortcuts[12] = {};

public slots:
    void calcView();
    void compressClicked();
    void resetClicked();
    void exitClicked();
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDx, qint32 iDy);
    void mousePressed(qint32 x, qint32 y);
    void mouseReferenceReleased(qint32 x, qint32 y);
    void shortcutZoomIn();
    void shortcutZoomOut();
    void shortcutMoveLeft();
    void shortcutMoveRight();
    void shortcutMoveUp();
    void shortcutMoveDown();
    void shortcutToStart();
    void shortcutToCenter();
    void shortcutSelect();
    void shortcutDelete();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Shortcuts of the program's keys of the browser.
    void ApplyShortcuts();

    QRect m_TileRects[kMaxVariants];
};
