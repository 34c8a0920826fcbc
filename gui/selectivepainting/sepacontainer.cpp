#include "gui/selectivepainting/sepacontainer.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/imaging/mp_maskrender.h"
#include "engine/kernels/selective/mp_sp_brush.h"
#include "gui/foundation/helper.h"
#include "gui/selectivepainting/sepaowner.h"
#include "gui/selectivepainting/sepapainter.h"

CSePa_MaskContainer::CSePa_MaskContainer(ISePa_Owner* pOwner, QObject* pParent) : QObject(pParent), m_pOwner(pOwner)
{
    qRegisterMetaType<CSePa_MaskDescription>("CSePa_MaskDescription");
    m_FallbackParam.FullReset();
    m_PreviewMask.m_pState = &m_PreviewState;
}

bool CSePa_MaskContainer::Init(int iWidth, int iHeight)
{
    m_bInitialised = false;
    m_bResolutionSet = false;
    m_Selected = m_ClipboardDesc = m_HistoryOwner = CSePa_MaskDescription();
    m_Undo.clear();
    m_Redo.clear();
    m_bOverlayValid = m_bPreviewValid = false;
    m_OverlayImage = QImage();
    m_PreviewImage = QImage();
    if (iWidth < 1 || iHeight < 1) return false;
    m_iWidth = iWidth;
    m_iHeight = iHeight;
    m_bResolutionSet = true;
    for (int t = 0; t < CSePa_MaskDescription::kTypeCount; ++t) {
        const int first = CSePa_MaskDescription::FirstSlot(t);
        for (int i = 0; i < CSePa_MaskDescription::SubTypeCount(t); ++i) {
            const size_t s = size_t(first + i);
            CSePa_Mask& m = m_Masks[s];
            m.Destroy();
            m.CreateMask(iWidth, iHeight, Helper::eCP_ON_FIRST_USE);
            m.m_bAlphaOverlay = true;
            m.m_pState = &m_States[s];
            m_States[s].Reset();
            // The first slot of a type is its main mask; full strength until
            // the user moves the intensity slider.
            m_States[s].m_bMain = i == 0;
            m_States[s].m_fIntensity = 1.0f;
            m_Params[s].FullReset();
            m_Params[s].m_uiKind = t == 1 ? 2u : t == 2 ? 3u : 0u;
        }
    }
    for (CSePa_Mask& m : m_Pool) {
        m.Destroy();
        m.CreateMask(iWidth, iHeight, Helper::eCP_ON_CREATE);
    }
    m_Clipboard.Destroy();
    m_Clipboard.CreateMask(iWidth, iHeight, Helper::eCP_ON_CREATE);
    m_PreviewMask.Destroy();
    m_PreviewMask.CreateMask(iWidth, iHeight, Helper::eCP_ON_CREATE);
    m_PreviewState.Reset();
    const QSize size(iWidth, iHeight);
    m_Overlay.Create(size, Helper::eCP_ON_CREATE);
    m_Preview.Create(size, Helper::eCP_ON_CREATE);
    m_bInitialised = true;
    m_bUndoEnabled = true;
    return true;
}

int CSePa_MaskContainer::SlotOf(const CSePa_MaskDescription& desc) const
{
    if (!m_bResolutionSet || !desc.IsValid()) return -1;
    const int type = int(desc.m_uiType);
    const int index = CSePa_MaskDescription::IdToIndex(type, int(desc.m_uiSubType));
    if (index < 0 || index >= CSePa_MaskDescription::SubTypeCount(type)) return -1;
    return CSePa_MaskDescription::FirstSlot(type) + index;
}

CSePa_Mask& CSePa_MaskContainer::GetMask(const CSePa_MaskDescription& desc)
{
    const int s = SlotOf(desc);
    if (s >= 0) return m_Masks[size_t(s)];
    m_FallbackMask.Destroy();
    m_FallbackState.Reset();
    m_FallbackMask.m_pState = &m_FallbackState;
    return m_FallbackMask;
}

CSePa_MaskParam& CSePa_MaskContainer::GetParam(const CSePa_MaskDescription& desc)
{
    const int s = SlotOf(desc);
    if (s >= 0) return m_Params[size_t(s)];
    m_FallbackParam.FullReset();
    return m_FallbackParam;
}

CSePa_MaskState& CSePa_MaskContainer::GetDisplayState(const CSePa_MaskDescription& desc)
{
    const int s = SlotOf(desc);
    if (s >= 0 && m_States[size_t(s)].m_bMain) return m_States[size_t(s)];
    if (desc.m_uiType != CSePa_MaskDescription::kNone && m_bResolutionSet) {
        const int type = int(desc.m_uiType);
        const int n = CSePa_MaskDescription::SubTypeCount(type);
        for (int i = 0; i < n; ++i) {
            const CSePa_MaskDescription d = CSePa_MaskDescription::ForSlot(type, i);
            const int slot = SlotOf(d);
            if (slot >= 0 && m_States[size_t(slot)].m_bMain) return m_States[size_t(slot)];
        }
    }
    m_FallbackState.Reset();
    return m_FallbackState;
}

bool CSePa_MaskContainer::IsSelectedValid() const { return m_bInitialised && m_Selected.IsValid(); }

bool CSePa_MaskContainer::IsSelectedActive()
{
    if (!IsSelectedValid()) return false;
    CSePa_Mask& m = GetSelectedMask();
    return m.m_pState && m.m_pState->m_bActive;
}

bool CSePa_MaskContainer::HasClipboard() const { return IsSelectedValid() && m_ClipboardDesc.IsValid(); }

bool CSePa_MaskContainer::CanUndoRedo(int iMode) const
{
    if (!m_bUndoEnabled || !IsSelectedValid() || !m_HistoryOwner.IsValid() || !(m_HistoryOwner == m_Selected))
        return false;
    return iMode == 0 ? !m_Undo.empty() : iMode == 1 ? !m_Redo.empty() : false;
}

// ------------------------------------------------------------------- edits

bool CSePa_MaskContainer::InvertSelectedMask()
{
    if (!IsSelectedValid()) return false;
    CSePa_Mask& m = GetSelectedMask();
    if (!m.IsValid()) return false;
    m.m_pState->m_bHasContent = true;
    uint16_t* p = m.GetData();
    for (uint32_t i = 0, n = m.Count(); i < n; ++i) p[i] = uint16_t(65535u - p[i]);
    RefreshOverlay();
    return true;
}

bool CSePa_MaskContainer::ClearSelectedMask()
{
    if (!IsSelectedValid()) return false;
    CSePa_Mask& m = GetSelectedMask();
    if (!m.IsValid()) return false;
    m.m_pState->m_bHasContent = false;
    std::fill_n(m.GetData(), m.Count(), uint16_t(0));
    RefreshOverlay();
    return true;
}

bool CSePa_MaskContainer::FillSelectedMask(uint16_t uiValue)
{
    if (!IsSelectedValid()) return false;
    CSePa_Mask& m = GetSelectedMask();
    if (!m.IsValid()) return false;
    m.m_pState->m_bHasContent = true;
    m.m_pState->m_bActive = true;
    std::fill_n(m.GetData(), m.Count(), uiValue);
    RefreshOverlay();
    return true;
}

int CSePa_MaskContainer::TranslateCopyMode(int iIndex)
{
    const int mode = (iIndex >= 1 && iIndex <= 3) ? iIndex : 0;
    std::cout << "CSePa_MaskContainer::TranslateCopyMode() -> Enum: " << iIndex << "   Int: " << mode << std::endl;
    return mode;
}

bool CSePa_MaskContainer::PasteToSelectedMask(int iCopyIndex)
{
    if (!IsSelectedValid() || !HasClipboard()) return false;
    CSePa_Mask& m = GetSelectedMask();
    if (!m.IsValid() || !m_Clipboard.IsValid()) return false;
    if (m_Clipboard.m_iWidth != m.m_iWidth || m_Clipboard.m_iHeight != m.m_iHeight) return false;
    const int mode = TranslateCopyMode(iCopyIndex);
    if (MP_MT_CalcSPGrey16PasteBoolean(mode, m.m_iWidth, m.m_iHeight, m_Clipboard.GetData(), m.GetData()) != 0)
        return false;
    m.m_pState->m_bHasContent = true;
    m.m_pState->m_bActive = true;
    RefreshOverlay();
    return true;
}

bool CSePa_MaskContainer::CopyToClipboard()
{
    if (!IsSelectedValid()) return false;
    CSePa_Mask& m = GetSelectedMask();
    if (!m.IsValid() || !m_Clipboard.CopyFrom(m)) return false;
    m_ClipboardDesc = m_Selected;
    return true;
}

bool CSePa_MaskContainer::AddGradientToSelectedMask(int iGradient)
{
    std::cout << "CSePa_MaskContainer::AddGradientToSelectedMask() -> Gradient: " << iGradient << std::endl;
    if (iGradient < 1 || iGradient > 56 || !IsSelectedValid()) return false;
    CSePa_Mask& m = GetSelectedMask();
    if (!m.IsValid()) return false;
    m_pOwner->LoadGradientTexture(iGradient, m.GetData(), m_iWidth, m_iHeight, 0);
    m.m_pState->m_bHasContent = true;
    m.m_pState->m_bActive = true;
    RefreshOverlay();
    return true;
}

bool CSePa_MaskContainer::LoadToSelectedMask()
{
    if (!IsSelectedValid()) return false;
    CSePa_Mask& m = GetSelectedMask();
    if (!m.IsValid()) return false;
    const QString file = m_pOwner->GetOpenImageFileName();
    if (file.isEmpty()) return false;
    const int result = m_pOwner->LoadImageIntoMask(file, m_iWidth, m_iHeight, m.GetData());
    if (result == 0) {
        m.m_pState->m_bHasContent = true;
        m.m_pState->m_bActive = true;
        RefreshOverlay();
    }
    std::cout << QString("CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: %1/%2    Result: %3")
                     .arg(m_iWidth)
                     .arg(m_iHeight)
                     .arg(SePa::ResultText(result))
                     .toStdString()
              << std::endl;
    return result == 0;
}

bool CSePa_MaskContainer::SaveSelectedMask()
{
    if (!IsSelectedValid()) return false;
    CSePa_Mask& m = GetSelectedMask();
    if (!m.IsValid()) return false;
    std::cout << QString("CSePa_MaskContainer::SaveSelectedMask() -> Resolution: %1/%2")
                     .arg(m_iWidth)
                     .arg(m_iHeight)
                     .toStdString()
              << std::endl;
    m_pOwner->SaveMaskImage(m_iWidth, m_iHeight, m.GetData());
    return true;
}

bool CSePa_MaskContainer::MarkSelectedMaskChanged(const SBrushArea& brushArea)
{
    if (!IsSelectedValid()) return false;
    CSePa_Mask& m = GetSelectedMask();
    if (!m.IsValid()) return false;
    m.m_pState->m_bHasContent = true;
    m.m_pState->m_bActive = true;
    UpdateOverlay(brushArea);
    return true;
}

// ------------------------------------------------------------ undo, redo

CSePa_Mask* CSePa_MaskContainer::UndoRedoStoreBuffer(int iMode)
{
    CSePa_Mask* pFree = nullptr;
    int idx = -1;
    for (int i = 0; i < kPoolSize && !pFree; ++i) {
        CSePa_Mask* p = &m_Pool[size_t(i)];
        if (std::find(m_Undo.begin(), m_Undo.end(), p) == m_Undo.end() &&
            std::find(m_Redo.begin(), m_Redo.end(), p) == m_Redo.end()) {
            pFree = p;
            idx = i;
        }
    }
    if (!pFree) return nullptr;
    std::cout << "CSePa_MaskContainer::UndoRedoStoreBuffer() -> Idx: " << idx << std::endl;
    if (!pFree->IsValid()) return nullptr;
    std::vector<CSePa_Mask*>& list = List(iMode == 0 ? 0 : 1);
    list.insert(list.begin(), pFree);
    if (int(list.size()) > kMaxHistory) list.resize(kMaxHistory);
    return pFree;
}

bool CSePa_MaskContainer::CopySelectedMaskToUndoRedo(int iMode)
{
    CSePa_Mask* p = UndoRedoStoreBuffer(iMode);
    if (!p) return false;
    if (!p->CopyFrom(GetSelectedMask())) {
        // A snapshot that failed to copy must not be restored later.
        std::vector<CSePa_Mask*>& list = List(iMode == 0 ? 0 : 1);
        list.erase(std::find(list.begin(), list.end(), p));
        return false;
    }
    std::cout << "CSePa_MaskContainer::CopySelectedMaskToUndoRedo() -> Mode: " << iMode << " -> Done." << std::endl;
    return true;
}

void CSePa_MaskContainer::ClearUndoRedo(bool bClearRedo)
{
    if (!m_bUndoEnabled || !IsSelectedValid()) return;
    if (!(m_HistoryOwner == m_Selected)) {
        m_HistoryOwner = CSePa_MaskDescription();
        m_Undo.clear();
        m_Redo.clear();
        std::cout << "CSePa_MaskContainer::ClearUndoRedo() -> Mode: " << 2 << " -> Done." << std::endl;
    } else if (bClearRedo) {
        m_Redo.clear();
        std::cout << "CSePa_MaskContainer::ClearUndoRedo() -> Mode: " << 1 << " -> Done." << std::endl;
    }
    if (CopySelectedMaskToUndoRedo(0)) m_HistoryOwner = m_Selected;
}

void CSePa_MaskContainer::ClearHistory()
{
    m_HistoryOwner = CSePa_MaskDescription();
    m_Undo.clear();
    m_Redo.clear();
    std::cout << "CSePa_MaskContainer::ClearUndoRedo() -> Mode: " << 2 << " -> Done." << std::endl;
}

void CSePa_MaskContainer::StoreRedo()
{
    if (m_bUndoEnabled && IsSelectedValid() && m_HistoryOwner == m_Selected) CopySelectedMaskToUndoRedo(1);
}

CSePa_Mask* CSePa_MaskContainer::TakeUndoRedo(int iMode, bool bRemove)
{
    std::vector<CSePa_Mask*>& list = List(iMode == 0 ? 0 : 1);
    if (list.empty()) return nullptr;
    CSePa_Mask* p = list.front();
    if (bRemove) list.erase(list.begin());
    return p;
}

bool CSePa_MaskContainer::UndoRedo(int iMode)
{
    if (!m_bUndoEnabled || !IsSelectedValid() || !CanUndoRedo(iMode)) return false;
    CSePa_Mask& m = GetSelectedMask();
    if (!m.IsValid()) return false;
    // The snapshot for the other direction comes first; with the pool
    // exhausted it is skipped and the restore goes on.
    if (iMode == 0)
        StoreRedo();
    else
        ClearUndoRedo(false);
    CSePa_Mask* p = TakeUndoRedo(iMode, true);
    if (!p || !m.CopyFrom(*p)) return false;
    m.m_pState->m_bHasContent = true;
    RefreshOverlay();
    return true;
}

// ----------------------------------------------------------------- overlay

void CSePa_MaskContainer::RenderInto(CSePa_Mask& mask, int x0, int y0, int x1, int y1, uint32_t* pOut, int iOutW,
                                     int iOutH, bool bAlpha)
{
    const QColor c = m_pOwner->GetOverlayColor();
    MP_MT_RenderMaskTintARGB32(mask.m_iWidth, mask.m_iHeight, x0, y0, x1, y1, iOutW, iOutH, mask.GetData(), pOut,
                               bAlpha ? 1 : 0, 1.0f, c.red(), c.green(), c.blue());
}

void CSePa_MaskContainer::UpdateOverlay(const SBrushArea& brushArea)
{
    if (!m_bResolutionSet || !m_Overlay.m_pData) return;
    uint32_t* pOverlay = m_Overlay.GetData();
    if (IsSelectedValid() && IsSelectedActive()) {
        CSePa_Mask& m = GetSelectedMask();
        if (m_bOverlayValid && brushArea.IsValid()) {
            if (!m.IsValid()) return;
            const int half = Helper::RoundToInt(float(brushArea.m_iDiameter) * 0.5f);
            QRect r(brushArea.m_MaskPos.x() - half, brushArea.m_MaskPos.y() - half, brushArea.m_iDiameter,
                    brushArea.m_iDiameter);
            r = r.adjusted(-2, -2, 2, 2).intersected(QRect(0, 0, m_iWidth, m_iHeight));
            if (r.isEmpty()) return;
            m_Scratch.Create(r.size(), Helper::eCP_NO_CLEAR);
            uint32_t* s = m_Scratch.GetData();
            RenderInto(m, r.left(), r.top(), r.right() + 1, r.bottom() + 1, s, r.width(), r.height(),
                       m.m_bAlphaOverlay);
            for (int y = 0; y < r.height(); ++y)
                std::copy_n(s + size_t(y) * size_t(r.width()), size_t(r.width()),
                            pOverlay + size_t(r.top() + y) * size_t(m_iWidth) + size_t(r.left()));
            return;
        }
        m_bOverlayValid = false;
        if (!m.IsValid()) return;
        RenderInto(m, 0, 0, m_iWidth, m_iHeight, pOverlay, m_iWidth, m_iHeight, m.m_bAlphaOverlay);
        m_OverlayImage = QImage(reinterpret_cast<uchar*>(pOverlay), m_iWidth, m_iHeight, m_iWidth * 4,
                                QImage::Format_ARGB32);
        m_bOverlayValid = true;
        return;
    }
    // A transparent overlay: the next stamp must redraw the whole mask.
    m_bOverlayValid = false;
    std::fill_n(pOverlay, size_t(m_iWidth) * size_t(m_iHeight), 0u);
    m_OverlayImage =
        QImage(reinterpret_cast<uchar*>(pOverlay), m_iWidth, m_iHeight, m_iWidth * 4, QImage::Format_ARGB32);
}

void CSePa_MaskContainer::RenderPreview()
{
    m_bPreviewValid = false;
    if (!m_PreviewMask.IsValid() || !m_Preview.m_pData) return;
    uint32_t* p = m_Preview.GetData();
    RenderInto(m_PreviewMask, 0, 0, m_iWidth, m_iHeight, p, m_iWidth, m_iHeight, true);
    m_PreviewImage = QImage(reinterpret_cast<uchar*>(p), m_iWidth, m_iHeight, m_iWidth * 4, QImage::Format_ARGB32);
    m_bPreviewValid = true;
}

void CSePa_MaskContainer::ShowOverlayMask()
{
    m_PreviewState.m_bHasContent = true;
    RenderPreview();
}

void CSePa_MaskContainer::ClearOverlayMask()
{
    if (!m_PreviewMask.IsValid() || !m_PreviewState.m_bHasContent) return;
    m_PreviewState.m_bHasContent = false;
    std::fill_n(m_PreviewMask.GetData(), m_PreviewMask.Count(), uint16_t(0));
    RenderPreview();
    std::cout << "CSePa_MaskContainer::ClearOverlayMask() -> Done." << std::endl;
}

void CSePa_MaskContainer::OnSelectMask(CSePa_MaskDescription desc)
{
    if (!m_bInitialised) return;
    m_Selected = desc;
    RefreshOverlay();
    if (CSePa_Painter* p = m_pOwner->GetPainter()) p->CalcResult(SBrushArea());
    emit SigUpdate(17);
}
