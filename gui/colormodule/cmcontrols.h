#pragma once
// The scrolling list of layer panels: at most 10 layers, the clipboard, the
// picked colours, the shortcut slots and the layer files.
#include <QColor>
#include <QPointF>
#include <QVarLengthArray>

#include "gui/colormodule/cmlayersettings.h"
#include "gui/foundation/gui_pushbutton.h"

class QSettings;
class QVBoxLayout;
class QPushButton;

namespace ColorModule {

class CColorLayer;
class CColorModule;

// Keeps the scroll position while the list is disabled.
class CScrollArea : public GUI::CScrollArea
{
    Q_OBJECT
public:
    explicit CScrollArea(QWidget* pParent);
    void RestoreScrollPosition();

    int m_iScrollPosition = -1;

public slots:
    void VerticalRangeChanged(int iMin, int iMax);
};

class CColorControls : public CScrollArea
{
    Q_OBJECT
public:
    static constexpr int kMaxLayers = 10;
    // Layer files above this size are refused.
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;

    // The dialog may be null (the list alone).
    CColorControls(CColorModule* pDialog, QWidget* pParent);
    ~CColorControls() override;

    bool AddLayer();
    bool RemoveLayer(int iIndex);
    bool MoveLayerUp(int iIndex);
    bool MoveLayerDown(int iIndex);
    bool SwapLayers(int a, int b);
    void RemoveAllLayers();
    void UpdateLayout();
    void UpdateLayers(uint uiCode);
    bool IsPickingSource() const;
    bool IsPickingDestination() const;
    bool IsPicking() const { return IsPickingSource() || IsPickingDestination(); }
    bool IsModifiedMaskShown() const;
    void StopPicking();
    QVarLengthArray<SLayerSettings, 256> GetLayerSettings() const;
    void tSave(QSettings* pSettings);
    void tLoad(QSettings* pSettings);
    // Reads a layer file in place of the layers: false, with the layers
    // untouched, for a file too large or not of major version 1.
    bool LoadLayerFile(const QString& strFile);

    int GetLayerCount() const { return m_iLayerCount; }
    CColorLayer* GetLayer(int i) const;
    // The open layer (lowest index), or null.
    CColorLayer* GetOpenLayer() const;
    int GetOpenLayerIndex() const;
    // First layer that picks its source, -1 when none.
    int GetPickingSourceIndex() const;

    // Services of the dialog that the layers use (nothing without a dialog).
    void SetPickingShortcutEnabled(bool bEnabled);
    void SetDestinationPicking(bool bOn);
    bool IsRealtime() const;
    void SetButtons(QPushButton* pAdd, QPushButton* pSave);

    CColorModule* m_pDialog = nullptr;
    bool m_bDisableWhilePicking = true;
    QPushButton* m_pAddButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QWidget* m_pContainer = nullptr;
    QVBoxLayout* m_pLayerLayout = nullptr;
    CColorLayer* m_apLayers[kMaxLayers] = {};
    int m_iLayerCount = 0;
    bool m_bClipboardValid = false;
    SLayerSettings m_Clipboard;

signals:
    void SigUpdate(uint uiCode);

public slots:
    void OnUpdate(uint uiCode);
    void OnAddLayer();
    void OnSaveLayerSettings();
    void OnLoadLayerSettings();
    void OnRemoveLayer(int iIndex);
    void OnMoveLayerUp(int iIndex);
    void OnMoveLayerDown(int iIndex);
    void OnSetSrcColor(QColor color, QPointF posRel);
    void OnSetDstColor(QColor color, QPointF posRel);
    void OnSCOpenLayer(int iIndex);
    void OnSCNewLayer();
    void OnSCDeleteLayer();
    void OnSCPickSourceColor();
    void OnSCPickDestinationColor();
    void OnSCInvertSelection();
    void OnSCCopy();
    void OnSCPaste();
    void OnSCShowMask();
    void OnSCSaveMask();
    void OnSCResetLayer();
    void OnSCMoveLayerUp();
    void OnSCMoveLayerDown();

private:
    void Renumber();
    CColorLayer* ActiveOpenLayer() const;
};

}  // namespace ColorModule
