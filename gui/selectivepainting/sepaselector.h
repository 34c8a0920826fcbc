#pragma once
// The painter's texture set: thumbnail buttons, the small buttons drawn over
// a texture thumbnail, the set controls and the selector page with its grid
// of the 64 texture slots 800..863.
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <vector>

#include "gui/foundation/gui_pushbutton.h"
#include "gui/foundation/helper.h"

class ISePa_Host;
class QPushButton;

namespace SePa {
inline constexpr int kFirstTextureSlot = 800;
inline constexpr int kLastTextureSlot = 863;
inline constexpr int kTextureSlotCount = 64;
}  // namespace SePa

// A button that shows one picture, a checkerboard, a texture slot or nothing.
class CSePa_Thumbnail : public GUI::COpacityPushButton
{
    Q_OBJECT
public:
    enum EIcon : int { eICON_NONE = 1, eICON_CHECKERBOARD = 2, eICON_PICTURE = 3, eICON_TEXTURE = 4 };

    explicit CSePa_Thumbnail(QWidget* pParent);

    void SetCheckerboardWhenEmpty(bool b) { m_bCheckerboard = b; }
    void SetNone();
    // An invalid view counts as none.
    void SetPicture(const SImageView& view);
    // A slot below 0 counts as none.
    void SetTexture(int iSlot, bool bSelected, bool bExists);

    int GetShownIcon() const { return m_iShownIcon; }
    int GetWantedIcon() const { return m_iWantedIcon; }
    int GetTextureSlot() const { return m_iTextureSlot; }
    bool IsSelected() const { return m_bSelected; }
    bool Exists() const { return m_bExists; }

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    // Rebuilds the icon when the wanted kind differs or when forced; an
    // invalid size is logged and the old icon kept.
    void UpdateIcon(bool bForce);

private:
    void BuildIcon(int iKind);

    bool m_bSelected = false;
    bool m_bExists = false;
    int m_iTextureSlot = -1;
    SImageView m_View;
    bool m_bCheckerboard = false;
    int m_iShownIcon = eICON_NONE;
    int m_iWantedIcon = eICON_NONE;
};

// A small button drawn inside its parent's area.
class CSePa_ThumbnailButton : public QObject
{
    Q_OBJECT
public:
    CSePa_ThumbnailButton(QWidget* pParent, const QString& strToolTip, const QString& strGlyph, bool bDelayed);

    void SetRect(const QRect& r) { m_Rect = r; }
    QRect GetRect() const { return m_Rect; }
    bool IsShown() const { return m_bShown; }
    bool IsTimerActive() const { return m_Timer.isActive(); }
    void Show();
    void Hide();
    // Hover state from a position in the parent: 0 outside, 1 inside.
    void HoverTest(QPoint pos);
    int GetHover() const { return m_iHover; }
    void Paint(QPainter& p) const;

signals:
    void SigPressed();

public slots:
    void OnShowTimer();

private:
    QRect m_Rect;
    QWidget* m_pParent;
    bool m_bDelayed;
    bool m_bVisibleAllowed = true;
    bool m_bShown = false;
    QString m_strToolTip;
    QString m_strGlyph;
    bool m_bToolTipShown = false;
    int m_iHover = 0;
    QTimer m_Timer;
};

// A texture slot's thumbnail with its menu: open, then close, load, save
// and delete.
class CSePa_TextureThumbnail : public CSePa_Thumbnail
{
    Q_OBJECT
public:
    enum EButton : int { eOPEN, eCLOSE, eLOAD, eSAVE, eDELETE, eBUTTON_COUNT };

    explicit CSePa_TextureThumbnail(QWidget* pParent);
    CSePa_ThumbnailButton* GetButton(int i) const { return m_apButtons[i]; }
    // Every button's timer stopped and every button hidden.
    void CloseAllButtons();

signals:
    void SigLoad();
    void SigSave();
    void SigDelete();

public slots:
    void OnOpenPresssed();
    void OnClosePresssed();
    void OnLoadPresssed();
    void OnSavePressed();
    void OnDeletePresssed();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;

private:
    void PlaceButtons();
    CSePa_ThumbnailButton* ButtonAt(QPoint pos) const;

    CSePa_ThumbnailButton* m_apButtons[eBUTTON_COUNT] = {};
    CSePa_ThumbnailButton* m_pPressed = nullptr;
};

// Load, save and reset of the whole set, hidden behind a toggle button.
class CSePa_TextureDatabaseControls : public QWidget
{
    Q_OBJECT
public:
    explicit CSePa_TextureDatabaseControls(QWidget* pParent);
    void Refresh(bool bAnyTexture);
    bool IsShown() const { return m_bShown; }
    QPushButton* GetToggleButton() const { return m_pToggle; }
    QPushButton* GetLoadButton() const { return m_pLoad; }
    QPushButton* GetSaveButton() const { return m_pSave; }
    QPushButton* GetResetButton() const { return m_pReset; }

public slots:
    void OnShowSetControls();
    void OnHideSetControls();

private:
    bool m_bShown = false;
    bool m_bAnyTexture = false;
    QPushButton* m_pToggle;
    GUI::CPushButtonHideCapsule* m_apCapsules[3];
    QPushButton* m_pLoad;
    QPushButton* m_pSave;
    QPushButton* m_pReset;
};

class CSePa_Selector : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRows = 8;
    static constexpr int kColumns = 8;
    static constexpr float kDimTarget = 0.3f;
    static constexpr int kDimInterval = 50;

    CSePa_Selector(ISePa_Host* pHost, QWidget* pParent);

    void SetSelectedSlot(int iSlot) { m_iSelectedSlot = iSlot; }
    int GetSelectedSlot() const { return m_iSelectedSlot; }
    // Refreshes thumbnails, borders and set controls and starts dimming the
    // empty slots.
    void Update();
    void CloseAllMenus();
    bool HasAnyTexture() const { return m_bAnyTexture; }
    int GetThumbnailCount() const { return int(m_vecThumbnails.size()); }
    CSePa_TextureThumbnail* GetThumbnail(int i) const { return m_vecThumbnails[size_t(i)]; }
    CSePa_TextureDatabaseControls* GetDatabaseControls() const { return m_pDatabase; }
    float GetDimOpacity() const { return m_fDimCurrent; }
    bool IsDimming() const { return m_DimTimer.isActive(); }
    static bool IsCorner(int i, int iRows, int iColumns);

signals:
    void SigTextureSelect(int iSlot);
    void SigClose();

public slots:
    void OnTextureSelect(int i);
    void OnTextureLoad(int i);
    void OnTextureSave(int i);
    void OnTextureDelete(int i);
    void OnLoadSet();
    void OnSaveSet();
    void OnResetSet();
    void OnDimTimeot();
    void OnClose();

private:
    bool IsValidThumbnail(int i) const { return i >= 0 && i < int(m_vecThumbnails.size()); }
    static bool TextureExists(int iSlot);

    ISePa_Host* m_pHost;
    int m_iSelectedSlot = -1;
    bool m_bAnyTexture = false;
    std::vector<CSePa_TextureThumbnail*> m_vecThumbnails;
    int m_iRows = kRows;
    int m_iColumns = kColumns;
    float m_fDimCurrent = 1.0f;
    float m_fDimTarget = 1.0f;
    QTimer m_DimTimer;
    CSePa_TextureDatabaseControls* m_pDatabase;
    QPushButton* m_pClose;
    QString m_strBorderStyle;
};
