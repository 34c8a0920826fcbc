#include "gui/selectivepainting/sepapainter.h"

#include <QColor>

#include <algorithm>
#include <cstring>
#include <iostream>

#include "engine/imaging/mp_maskrender.h"
#include "engine/kernels/mp_selpaint_brush.h"
#include "engine/kernels/selective/mp_sp_brush.h"
#include "engine/kernels/selective/mp_sp_createmask.h"
#include "engine/kernels/selective/mp_sp_driver.h"
#include "gui/foundation/helper.h"
#include "gui/selectivepainting/sepacontainer.h"
#include "gui/selectivepainting/sepaowner.h"

// ------------------------------------------------------------ brush record

void CSePa_PaintParam::Reset()
{
    m_iMinDiameter = 2;
    m_iMaxDiameter = 2;
    for (int i = 0; i < eRANGE_COUNT; ++i) {
        m_fMin[i] = 0.0f;
        m_fMax[i] = 1.0f;
    }
    m_Current = m_Default;
}

void CSePa_PaintParam::SetBrushSizeRel(float fValue)
{
    std::cout << "CSePa_PaintParam::SetBrushSizeRel() -> " << fValue << std::endl;
    m_Current.m_fBrushSize = std::clamp(std::isnan(fValue) ? 0.0f : fValue, 0.0f, 1.0f);
}

CSePa_PaintParam::SStamp CSePa_PaintParam::GetStamp() const
{
    SStamp s;
    s.m_iPickMode = m_Current.m_iPickMode;
    s.m_iShape = m_Current.m_bBrushMode ? 1 : 2;
    s.m_iDiameter = Helper::Interpolate(m_iMinDiameter, m_iMaxDiameter, m_Current.m_fBrushSize);
    s.m_fRelSize = std::clamp(float(s.m_iDiameter) / float(SePa::kBrushSide), 0.0f, 1.0f);
    const float t[eRANGE_COUNT] = {m_Current.m_fOpacity, m_Current.m_fEdge, m_Current.m_fSoftness,
                                   m_Current.m_fTolerance};
    float v[eRANGE_COUNT];
    for (int i = 0; i < eRANGE_COUNT; ++i) v[i] = CSePa_MaskParam::MapValue(m_fMin[i], m_fMax[i], t[i]);
    s.m_fOpacity = v[eOPACITY];
    s.m_fEdge = v[eEDGE];
    s.m_fSoftness = v[eSOFTNESS];
    s.m_fTolerance = v[eTOLERANCE];
    return s;
}

// ----------------------------------------------------------------- painter

CSePa_Painter::CSePa_Painter(ISePa_Owner* pOwner, QObject* pParent) : QObject(pParent), m_pOwner(pOwner)
{
    qRegisterMetaType<TSePa_MaskBuffer<uint16_t>::SPixel>("TSePa_MaskBuffer::SPixel");
}

bool CSePa_Painter::Start()
{
    // The engine keeps its prepared copy by size and kind only; a changed
    // photo of the same size would be matched against the old one.
    MP_UI_ReleaseCreateMaskBuffer();
    int w = 0, h = 0;
    const quint16* src = m_pOwner->GetPostProcessedImage(&w, &h);
    if (!src || w < 1 || h < 1) return false;
    const QSize size(w, h);
    m_Result.Create(size, Helper::eCP_NO_CLEAR);
    m_Result.m_Size = size;
    std::memcpy(m_Result.GetData(), src, size_t(w) * size_t(h) * 3 * sizeof(uint16_t));
    CSePa_MaskContainer* c = m_pOwner->GetMaskContainer();
    if (c && (!c->IsInitialised() || c->GetResolution() != size)) c->Init(w, h);
    CSePa_ImageContainer* ic = m_pOwner->GetImageContainer();
    if (ic && c && ic->GetSize() != c->GetResolution()) ic->Init(c->GetResolution());
    BeginStroke();
    m_iMouseState = 0;
    return true;
}

void CSePa_Painter::SetActive(int iMode, int iDataId)
{
    std::cout << "CSePa_Painter::SetActive() -> Mode: " << iMode << " - DataId: " << iDataId << std::endl;
    m_iMode = iMode;
    m_iDataId = iMode == 0 ? -1 : iDataId;
}

void CSePa_Painter::BeginStroke()
{
    m_iStampCount = 0;
    m_LastStamp = QPoint(-1, -1);
}

int CSePa_Painter::StampStepFor(int iDiameter) { return std::clamp(iDiameter / 4, 1, 5); }

int CSePa_Painter::StampStep() const
{
    CSePa_MaskContainer* c = m_pOwner->GetMaskContainer();
    const CSePa_MaskDescription desc = c ? c->GetSelected() : CSePa_MaskDescription();
    return StampStepFor(m_pOwner->GetPaintParam(desc).GetStamp().m_iDiameter);
}

bool CSePa_Painter::StepPassed(QPoint maskPos) const
{
    if (m_LastStamp.x() < 0 || m_LastStamp.y() < 0) return true;
    const qint64 dx = maskPos.x() - m_LastStamp.x(), dy = maskPos.y() - m_LastStamp.y();
    const qint64 step = StampStep();
    return dx * dx + dy * dy >= step * step;
}

void CSePa_Painter::UpdateBrush(QPoint viewPos, QPoint maskPos)
{
    m_BrushArea.Clear();
    if (!IsBrushMode(m_iMode)) return;
    int w = 0, h = 0;
    const quint16* pic = m_pOwner->GetPostProcessedImage(&w, &h);
    if (!pic || maskPos.x() < 0 || maskPos.y() < 0 || maskPos.x() >= w || maskPos.y() >= h) return;
    CSePa_MaskContainer* c = m_pOwner->GetMaskContainer();
    const CSePa_MaskDescription desc = c ? c->GetSelected() : CSePa_MaskDescription();
    const CSePa_PaintParam::SStamp s = m_pOwner->GetPaintParam(desc).GetStamp();
    MP_UI_CalcBrushStamp(s.m_iShape, maskPos.x(), maskPos.y(), w, h, pic, s.m_fRelSize, s.m_fOpacity, s.m_fEdge,
                         s.m_fSoftness);
    const int side = SePa::kBrushSide;
    m_Cursor.Create(QSize(side, side), Helper::eCP_NO_CLEAR);
    const QColor col = m_pOwner->GetOverlayColor();
    MP_MT_RenderMaskTintARGB32(side, side, 0, 0, side, side, side, side, MP_UI_GetBrushStampBuffer(),
                               m_Cursor.GetData(), 1, 0.25f, col.red(), col.green(), col.blue());
    m_BrushArea.m_Cursor =
        QImage(reinterpret_cast<uchar*>(m_Cursor.GetData()), side, side, side * 4, QImage::Format_ARGB32);
    m_BrushArea.m_ViewPos = viewPos;
    m_BrushArea.m_MaskPos = maskPos;
    m_BrushArea.m_iDiameter = s.m_iDiameter;
    m_BrushArea.m_fRelSize = s.m_fRelSize;
    m_BrushArea.m_bValid = true;
}

void CSePa_Painter::Stamp()
{
    if (!IsBrushMode(m_iMode) || m_iMouseState != 1) return;
    CSePa_MaskContainer* c = m_pOwner->GetMaskContainer();
    if (!c || !c->IsSelectedValid()) return;
    CSePa_Mask& m = c->GetSelectedMask();
    if (!m.IsValid() || !m_BrushArea.IsValid()) return;
    const QPoint p = m_BrushArea.m_MaskPos;
    if (!StepPassed(p)) return;
    const CSePa_PaintParam::SStamp s = m_pOwner->GetPaintParam(c->GetSelected()).GetStamp();
    const uint16_t value = Helper::InterpolateUShort(0, 65535, s.m_fOpacity);
    uint16_t* d = m.GetData();
    switch (m_iMode) {
    case 1: MP_UI_BrushPaintMask(p.x(), p.y(), m.m_iWidth, m.m_iHeight, d); break;
    case 2: MP_UI_BrushPaintMaskTo(p.x(), p.y(), m.m_iWidth, m.m_iHeight, d, value); break;
    case 3: MP_UI_BrushEraseMask(p.x(), p.y(), m.m_iWidth, m.m_iHeight, d); break;
    case 4: MP_UI_BrushEraseMaskTo(p.x(), p.y(), m.m_iWidth, m.m_iHeight, d, value); break;
    default: MP_UI_BrushSmoothMask(p.x(), p.y(), m.m_iWidth, m.m_iHeight, d); break;
    }
    c->MarkSelectedMaskChanged(m_BrushArea);
    ++m_iStampCount;
    m_LastStamp = p;
}

void CSePa_Painter::Pick(QPoint maskPos, bool bHover)
{
    CSePa_MaskContainer* c = m_pOwner->GetMaskContainer();
    if (!c) return;
    CSePa_Mask* target = nullptr;
    if (bHover)
        target = &c->GetPreviewMask();
    else if (m_iMouseState == 2 && c->IsSelectedValid())
        target = &c->GetSelectedMask();
    if (!target || !target->IsValid()) return;
    int w = 0, h = 0;
    const quint16* pic = m_pOwner->GetPostProcessedImage(&w, &h);
    if (!pic) return;
    const CSePa_PaintParam::SStamp s = m_pOwner->GetPaintParam(c->GetSelected()).GetStamp();
    if (maskPos.x() < 0 || maskPos.y() < 0 || maskPos.x() >= w || maskPos.y() >= h) {
        if (bHover) c->ClearOverlayMask();
        return;
    }
    MP_UI_CreateMaskAtPos(s.m_iPickMode, bHover ? 0 : 1, maskPos.x(), maskPos.y(), target->m_iWidth,
                          target->m_iHeight, target->GetData(), pic, s.m_fTolerance);
    if (bHover) {
        c->ShowOverlayMask();
        return;
    }
    c->MarkSelectedMaskChanged(SBrushArea());
    TSePa_MaskBuffer<uint16_t>::SPixel px;
    px.m_Pos = maskPos;
    if (maskPos.x() < target->m_iWidth && maskPos.y() < target->m_iHeight)
        px.m_Value = target->GetData()[size_t(maskPos.y()) * size_t(target->m_iWidth) + size_t(maskPos.x())];
    emit SigPixelPicked(m_iMode, px);
}

void CSePa_Painter::PrepareData(bool bInternal)
{
    MP_SPEffectParams& r = m_Record;
    std::memset(&r, 0, sizeof(r));
    r.x = r.y = -1;
    for (int i = 0; i < MP_SP_TEXTURE_SLOTS; ++i) r.texture_slot[i] = -1;
    CSePa_MaskContainer* c = m_pOwner->GetMaskContainer();
    const QSize res = c ? c->GetResolution() : QSize(0, 0);
    r.mask_width = uint32_t(res.width());
    r.mask_height = uint32_t(res.height());
    if (c) {
        for (int i = 0; i < MP_SP_EFFECT_SLOTS; ++i) {
            const CSePa_MaskDescription d = CSePa_MaskDescription::ForSlot(0, i);
            CSePa_Mask& m = c->GetMask(d);
            const bool active = m.m_pState && m.m_pState->m_bActive;
            if (active) r.effect_mask[i] = m.GetData();
            r.effect_active[i] = active ? 1 : 0;
            r.effect_strength[i] = m.m_pState ? CSePa_MaskParam::MapValue(0.0f, 1.0f, m.m_pState->m_fIntensity) : 0.0f;
        }
        CSePa_ImageContainer* ic = m_pOwner->GetImageContainer();
        for (int p = 0; p < MP_SP_COMPOSITE_SLOTS; ++p) {
            const int slot = m_pOwner->GetOrderedSlot(1, p);
            const CSePa_MaskDescription d = CSePa_MaskDescription::ForSlot(1, slot);
            CSePa_Mask& m = c->GetMask(d);
            const CSePa_MaskParam& q = c->GetParam(d);
            const bool active = m.m_pState && m.m_pState->m_bActive;
            if (active) {
                r.composite_mask[p] = m.GetData();
                if (ic) {
                    Helper::CRGB48Buffer& img =
                        ic->GetState(slot).m_bHasContent ? ic->GetImage(slot) : ic->GetPlaceholder();
                    r.composite_image[p] = img.m_pData;
                }
            }
            r.composite_active[p] = active ? 1 : 0;
            r.composite_strength[p] = m.m_pState ? CSePa_MaskParam::MapValue(0.0f, 1.0f, m.m_pState->m_fIntensity) : 0.0f;
            r.composite_zoom[p] = q.Value(CSePa_MaskParam::eZOOM);
            r.composite_scroll_h[p] = q.Value(CSePa_MaskParam::eSCROLL_H);
            r.composite_scroll_v[p] = q.Value(CSePa_MaskParam::eSCROLL_V);
            r.composite_tiling[p] = q.m_bTiling ? 1 : 0;
            r.composite_luminance[p] = q.Value(CSePa_MaskParam::eCOM_LUMINANCE);
            r.composite_contrast[p] = q.Value(CSePa_MaskParam::eCOM_CONTRAST);
            r.composite_saturation[p] = q.Value(CSePa_MaskParam::eSATURATION);
            r.composite_auto_aspect[p] = q.m_bAutoAspect ? 1 : 0;
            r.composite_aspect[p] = q.Value(CSePa_MaskParam::eASPECT);
            r.composite_image_width[p] = q.m_iImageWidth;
            r.composite_image_height[p] = q.m_iImageHeight;
        }
        for (int p = 0; p < MP_SP_TEXTURE_SLOTS; ++p) {
            const int slot = m_pOwner->GetOrderedSlot(2, p);
            const CSePa_MaskDescription d = CSePa_MaskDescription::ForSlot(2, slot);
            CSePa_Mask& m = c->GetMask(d);
            const CSePa_MaskParam& q = c->GetParam(d);
            const bool active = m.m_pState && m.m_pState->m_bActive;
            if (active) r.texture_mask[p] = m.GetData();
            r.texture_active[p] = active ? 1 : 0;
            r.texture_strength[p] = m.m_pState ? CSePa_MaskParam::MapValue(0.0f, 1.0f, m.m_pState->m_fIntensity) : 0.0f;
            r.texture_slot[p] = q.m_iTextureSlot;
            r.texture_sampling[p] = q.m_iTextureSampling;
            using P = CSePa_MaskParam;
            r.texture_scale[p] = q.Value(P::eSCALE);
            r.texture_scale_h[p] = q.Value(P::eSCALE_H);
            r.texture_scale_v[p] = q.Value(P::eSCALE_V);
            r.texture_ramp_h[p] = q.Value(P::eRAMP_H);
            r.texture_ramp_v[p] = q.Value(P::eRAMP_V);
            r.texture_offset_h[p] = q.Value(P::eOFFSET_H);
            r.texture_offset_v[p] = q.Value(P::eOFFSET_V);
            r.texture_luminance[p] = q.Value(P::eTXT_LUMINANCE);
            r.texture_contrast[p] = q.Value(P::eTXT_CONTRAST);
            r.texture_gamma_r[p] = q.Value(P::eGAMMA_R);
            r.texture_gamma_g[p] = q.Value(P::eGAMMA_G);
            r.texture_gamma_b[p] = q.Value(P::eGAMMA_B);
            r.texture_color_source[p] = q.Value(P::eCOLOR_SOURCE);
            r.texture_specularity[p] = q.Value(P::eSPECULARITY);
            r.texture_image_structure[p] = q.Value(P::eIMAGE_STRUCTURE);
            r.texture_distort_h[p] = q.Value(P::eDISTORT_H);
            r.texture_distort_v[p] = q.Value(P::eDISTORT_V);
        }
    }
    if (!bInternal) {
        std::cout << "CSePa_Painter::PrepareData() -> Prepared for external use." << std::endl;
        return;
    }
    int rw = 0, rh = 0, sw = 0, sh = 0;
    quint16* ref = m_pOwner->GetHDRImage(&rw, &rh);
    quint16* src = m_pOwner->GetPostProcessedImage(&sw, &sh);
    if (ref && src && rw == sw && rh == sh && sw >= 1 && sh >= 1) {
        // The result follows the picture's size.
        if (m_Result.m_Size != QSize(sw, sh)) {
            m_Result.Create(QSize(sw, sh), Helper::eCP_NO_CLEAR);
            m_Result.m_Size = QSize(sw, sh);
        }
        r.reference = ref;
        r.source = src;
        r.result = m_Result.GetData();
        r.width = uint32_t(sw);
        r.height = uint32_t(sh);
    }
    std::cout << "CSePa_Painter::PrepareData() -> Prepared for internal use." << std::endl;
}

int CSePa_Painter::CalcResult(const SBrushArea& brushArea)
{
    if (IsBrushMode(m_iMode))
        std::cout << "CSePa_Painter::CalcResult() -> Brush area only: " << (brushArea.IsValid() ? "Yes" : "No")
                  << std::endl;
    PrepareData(true);
    if (brushArea.IsValid()) {
        m_Record.x = brushArea.m_MaskPos.x();
        m_Record.y = brushArea.m_MaskPos.y();
        m_Record.brush_size = brushArea.m_fRelSize;
    } else {
        m_Record.x = m_Record.y = -1;
        m_Record.brush_size = 0.0f;
    }
    const int result = MP_UI_CalcSPEffects(&m_Record, m_uiPassBits);
    std::cout << "CSePa_Painter::CalcResult() -> Calculation: " << (result >= -2 ? SePa::ResultText(result) : "___UNKNOWN___")
              << std::endl;
    return result;
}
