#pragma once
// All masks of the selective painter with their parameter records, the
// selection, the clipboard, the undo and redo store and the overlay pictures.
#include <QImage>
#include <QObject>

#include <array>
#include <vector>

#include "gui/selectivepainting/sepamasks.h"

class ISePa_Owner;

class CSePa_MaskContainer : public QObject
{
    Q_OBJECT
public:
    static constexpr int kPoolSize = 5;
    static constexpr int kMaxHistory = 4;

    explicit CSePa_MaskContainer(ISePa_Owner* pOwner, QObject* pParent = nullptr);

    // Makes every mask, the store and the overlays at the given size and
    // sets the container working; an empty size leaves it not initialised.
    bool Init(int iWidth, int iHeight);
    bool IsInitialised() const { return m_bInitialised; }
    QSize GetResolution() const { return m_bResolutionSet ? QSize(m_iWidth, m_iHeight) : QSize(0, 0); }
    void SetUndoEnabled(bool b) { m_bUndoEnabled = b; }

    CSePa_Mask& GetMask(const CSePa_MaskDescription& desc);
    CSePa_MaskParam& GetParam(const CSePa_MaskDescription& desc);
    CSePa_MaskState& GetDisplayState(const CSePa_MaskDescription& desc);
    CSePa_Mask& GetSelectedMask() { return GetMask(m_Selected); }
    CSePa_Mask& GetPreviewMask() { return m_PreviewMask; }
    CSePa_Mask& GetClipboardMask() { return m_Clipboard; }
    const CSePa_MaskDescription& GetSelected() const { return m_Selected; }

    bool IsSelectedValid() const;
    bool IsSelectedActive();
    bool HasClipboard() const;
    bool CanUndoRedo(int iMode) const;
    int UndoCount() const { return int(m_Undo.size()); }
    int RedoCount() const { return int(m_Redo.size()); }

    bool InvertSelectedMask();
    bool ClearSelectedMask();
    bool PasteToSelectedMask(int iCopyIndex);
    bool AddGradientToSelectedMask(int iGradient);
    bool LoadToSelectedMask();
    bool MarkSelectedMaskChanged(const SBrushArea& brushArea);
    bool CopyToClipboard();
    bool SaveSelectedMask();
    // Sets every value of the selected mask (the fill mode).
    bool FillSelectedMask(uint16_t uiValue);
    static int TranslateCopyMode(int iIndex);

    CSePa_Mask* UndoRedoStoreBuffer(int iMode);
    bool CopySelectedMaskToUndoRedo(int iMode);
    void ClearUndoRedo(bool bClearRedo);
    // Drops both lists and their owner (a removed mask has no history).
    void ClearHistory();
    void StoreRedo();
    bool UndoRedo(int iMode);
    CSePa_Mask* TakeUndoRedo(int iMode, bool bRemove);

    void UpdateOverlay(const SBrushArea& brushArea);
    void RefreshOverlay() { UpdateOverlay(SBrushArea()); }
    void ClearOverlayMask();
    void ShowOverlayMask();
    void RenderPreview();
    const QImage& GetOverlayImage() const { return m_OverlayImage; }
    bool IsOverlayValid() const { return m_bOverlayValid; }
    const QImage& GetPreviewImage() const { return m_PreviewImage; }
    bool IsPreviewValid() const { return m_bPreviewValid; }

public slots:
    void OnSelectMask(CSePa_MaskDescription desc);

signals:
    void SigUpdate(quint32 uiFlags);

private:
    int SlotOf(const CSePa_MaskDescription& desc) const;
    void RenderInto(CSePa_Mask& mask, int x0, int y0, int x1, int y1, uint32_t* pOut, int iOutW, int iOutH,
                    bool bAlpha);
    std::vector<CSePa_Mask*>& List(int iMode) { return iMode == 0 ? m_Undo : m_Redo; }

    ISePa_Owner* m_pOwner;
    bool m_bResolutionSet = false;
    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bInitialised = false;
    bool m_bUndoEnabled = false;
    CSePa_MaskDescription m_Selected;
    CSePa_MaskDescription m_ClipboardDesc;
    CSePa_MaskDescription m_HistoryOwner;

    std::array<CSePa_Mask, CSePa_MaskDescription::kMaskCount> m_Masks;
    std::array<CSePa_MaskState, CSePa_MaskDescription::kMaskCount> m_States;
    std::array<CSePa_MaskParam, CSePa_MaskDescription::kMaskCount> m_Params;
    CSePa_Mask m_FallbackMask;
    CSePa_MaskParam m_FallbackParam;
    CSePa_MaskState m_FallbackState;
    CSePa_Mask m_PreviewMask;
    CSePa_MaskState m_PreviewState;
    CSePa_Mask m_Clipboard;
    std::array<CSePa_Mask, kPoolSize> m_Pool;
    std::vector<CSePa_Mask*> m_Undo;
    std::vector<CSePa_Mask*> m_Redo;

    Helper::CARGB32Buffer m_Overlay;
    QImage m_OverlayImage;
    bool m_bOverlayValid = false;
    Helper::CARGB32Buffer m_Preview;
    QImage m_PreviewImage;
    bool m_bPreviewValid = false;
    Helper::CARGB32Buffer m_Scratch;
};
