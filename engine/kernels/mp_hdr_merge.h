#pragma once
// The record of one HDR merge: the series' result calculation, the result
// writer and the batch processing zero it, fill it and hand it to the weight-map
// operations, the false-colour map and the 32-bit fusion.
#include <FreeImage.h>

#include <cstdint>

// A series holds one exposure, a batch row's series up to three: every caller
// fits its active exposures into this many slots and leaves the rest null.
constexpr int32_t MP_MERGE_SLOTS = 3;

struct SMergeInput {
    static constexpr int32_t kSlots = MP_MERGE_SLOTS;

    int32_t m_iWidth;
    int32_t m_iHeight;
    // Per exposure slot, all of the record's size: RGB48 pixels, weight map,
    // MW map (signed corrections; the bits of the stored MWMap files).
    uint16_t* m_pBuffer[kSlots];
    uint16_t* m_pWeightMap[kSlots];
    int16_t* m_pMWMap[kSlots];
    int32_t m_iSynthetic[kSlots];
    float m_fGlobalWeight[kSlots];
    float m_fAvgLuminance[kSlots];
    uint16_t* m_pBase;       // base exposure's pixels
    uint16_t* m_pResult;     // output picture (RGB48)
    uint16_t* m_pOutputMap;  // output map (one 16-bit value per pixel)
    float m_fOperatorParams[11][256];
    float m_fPreviewScale;
    float m_fDeGhostBlend;
    FIBITMAP* m_pOutputBitmap;  // FIT_RGBF of the record's size
};

// A slot takes part in a weighted merge when its pixels, weight map and MW map
// are all present.
inline bool MP_MergeSlotWeighted(const SMergeInput& r, int32_t k)
{
    return r.m_pBuffer[k] && r.m_pWeightMap[k] && r.m_pMWMap[k];
}
