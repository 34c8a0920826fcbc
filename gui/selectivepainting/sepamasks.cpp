#include "gui/selectivepainting/sepamasks.h"

#include <QtGlobal>

#include <algorithm>
#include <iostream>

namespace {

constexpr int kSlotCounts[CSePa_MaskDescription::kTypeCount] = {15, 8, 16, 1, 8, 8};

// The sub-type ids each type offers, in display order. Ids are unique over
// all types because the enabled list ignores the type. Types 3 to 5 offer
// none: no calculation step reads them.
std::vector<int> BuiltInIds(int iType)
{
    std::vector<int> ids;
    if (iType == 1)
        for (int i = 15; i <= 22; ++i) ids.push_back(i);
    else if (iType == 2)
        for (int i = 23; i <= 38; ++i) ids.push_back(i);
    return ids;
}

std::array<std::vector<int>, CSePa_MaskDescription::kTypeCount>& IdLists()
{
    static std::array<std::vector<int>, CSePa_MaskDescription::kTypeCount> lists;
    static bool bBuilt = false;
    if (!bBuilt) {
        bBuilt = true;
        for (int t = 0; t < CSePa_MaskDescription::kTypeCount; ++t) {
            lists[t].clear();
            lists[t] = BuiltInIds(t);
        }
    }
    return lists;
}

const std::vector<int>& EnabledList()
{
    static std::vector<int> enabled;
    static bool bBuilt = false;
    if (!bBuilt) {
        bBuilt = true;
        const auto& lists = IdLists();
        // Type 0 lists its ids in fixed order.
        for (int i = 0; i < kSlotCounts[0]; ++i) enabled.push_back(i);
        for (int t = 1; t < CSePa_MaskDescription::kTypeCount; ++t) {
            const int n = std::min<int>(int(lists[t].size()), kSlotCounts[t]);
            enabled.insert(enabled.end(), lists[t].begin(), lists[t].begin() + n);
        }
    }
    return enabled;
}

struct SRange
{
    float m_fMin, m_fMax, m_fDefault;
};

constexpr SRange kRanges[CSePa_MaskParam::eFLOAT_COUNT] = {
    {0.5f, 1.5f, 1.0f},    {-1.0f, 1.0f, 0.0f}, {-1.0f, 1.0f, 0.0f},  {0.1f, 1.9f, 1.0f},  {0.0f, 1.0f, 0.5f},
    {0.0f, 1.0f, 0.5f},    {0.1f, 1.9f, 1.0f},  {1.0f, 20.0f, 1.0f},  {-1.0f, 1.0f, 0.0f}, {-1.0f, 1.0f, 0.0f},
    {-1.0f, 1.0f, 0.0f},   {-1.0f, 1.0f, 0.0f}, {-1.0f, 1.0f, 0.0f},  {-1.0f, 1.0f, 0.0f}, {1.0f, 256.0f, 1.0f},
    {0.0f, 2.0f, 1.0f},    {-1.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.5f},   {0.0f, 1.0f, 0.5f},  {0.0f, 1.0f, 0.5f},
    {0.0f, 2.0f, 0.4f},    {-1.0f, 1.0f, 0.0f}, {-1.0f, 1.0f, 0.0f},  {0.0f, 1.0f, 0.5f},
};

}  // namespace

// ------------------------------------------------------------ descriptions

bool CSePa_MaskDescription::IsValid() const
{
    if (m_uiType == kNone || m_uiSubType == kNone) return false;
    const int type = int(m_uiType);
    const int index = IdToIndex(type, int(m_uiSubType));
    return index >= 0 && index < SubTypeCount(type);
}

int CSePa_MaskDescription::SubTypeCount(int iType)
{
    return (iType >= 0 && iType < kTypeCount) ? kSlotCounts[iType] : 0;
}

int CSePa_MaskDescription::IndexToId(int iType, int iIndex)
{
    const auto& lists = IdLists();
    if (iType == 0) return (iIndex >= 0 && iIndex < kSlotCounts[0]) ? iIndex : -1;
    if (iType < 0 || iType >= kTypeCount || iIndex < 0 || iIndex >= int(lists[iType].size())) return -1;
    return lists[iType][size_t(iIndex)];
}

int CSePa_MaskDescription::IdToIndex(int iType, int iId)
{
    const auto& lists = IdLists();
    if (iType == 0) return (iId >= 0 && iId < kSlotCounts[0]) ? iId : -1;
    if (iType < 0 || iType >= kTypeCount) return -1;
    const auto& l = lists[iType];
    const auto it = std::find(l.begin(), l.end(), iId);
    return it == l.end() ? -1 : int(it - l.begin());
}

bool CSePa_MaskDescription::sIsEnabled(int iType, int iId)
{
    const auto& enabled = EnabledList();
    if (iType >= 0 && iType < kTypeCount && std::find(enabled.begin(), enabled.end(), iId) != enabled.end())
        return true;
    std::cout << "CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: " << iType << " / " << iId << std::endl;
    return false;
}

CSePa_MaskDescription CSePa_MaskDescription::ForSlot(int iType, int iIndex)
{
    const int id = IndexToId(iType, iIndex);
    if (id < 0 || !sIsEnabled(iType, id)) return CSePa_MaskDescription();
    return CSePa_MaskDescription(uint32_t(iType), uint32_t(id));
}

int CSePa_MaskDescription::FirstSlot(int iType)
{
    int first = 0;
    for (int t = 0; t < iType && t < kTypeCount; ++t) first += kSlotCounts[t];
    return first;
}

// ------------------------------------------------------------ parameters

float CSePa_MaskParam::MapValue(float fMin, float fMax, float t)
{
    const float v = fMin + t * (fMax - fMin);
    return std::clamp(v, std::min(fMin, fMax), std::max(fMin, fMax));
}

float CSePa_MaskParam::Min(EFloat e) { return kRanges[e].m_fMin; }
float CSePa_MaskParam::Max(EFloat e) { return kRanges[e].m_fMax; }
float CSePa_MaskParam::Default(EFloat e) { return kRanges[e].m_fDefault; }

float CSePa_MaskParam::Value(EFloat e) const { return MapValue(Min(e), Max(e), m_Values[size_t(e)]); }

void CSePa_MaskParam::SetDefaults()
{
    for (int i = 0; i < eFLOAT_COUNT; ++i) {
        const SRange& r = kRanges[i];
        m_Values[size_t(i)] =
            r.m_fMax <= r.m_fMin ? 0.0f : std::clamp((r.m_fDefault - r.m_fMin) / (r.m_fMax - r.m_fMin), 0.0f, 1.0f);
    }
    m_iTextureSampling = 0;
}

void CSePa_MaskParam::FullReset()
{
    m_strImageFile.clear();
    m_bTiling = false;
    m_bAutoAspect = false;
    m_iImageWidth = 0;
    m_iImageHeight = 0;
    m_iTextureSlot = -1;
    SetDefaults();
}

bool CSePa_MaskParam::DiffersFrom(const CSePa_MaskParam& other) const
{
    return m_Values != other.m_Values || m_iTextureSampling != other.m_iTextureSampling;
}

bool CSePa_MaskParam::DiffersFromDefaults() const
{
    CSePa_MaskParam defaults;
    return DiffersFrom(defaults);
}

// ------------------------------------------------------------ composites

void CSePa_ImageContainer::Init(const QSize& size)
{
    m_bInitialised = false;
    m_Size = QSize(0, 0);
    for (auto& s : m_States) s.Reset();
    if (size.width() < 1 || size.height() < 1) return;
    m_Placeholder.Create(size, Helper::eCP_NO_CLEAR);
    m_Placeholder.SetCheckerboard();
    // Cleared on first use: a slot costs memory only once a picture goes in.
    for (Helper::CRGB48Buffer& image : m_Images) image.Create(size, Helper::eCP_ON_FIRST_USE);
    m_Size = size;
    m_bInitialised = true;
}

Helper::CRGB48Buffer& CSePa_ImageContainer::GetImage(int iIndex)
{
    if (m_bInitialised && iIndex >= 0 && iIndex < kImageCount) return m_Images[size_t(iIndex)];
    m_Fallback.Destroy();
    return m_Fallback;
}

CSePa_MaskState& CSePa_ImageContainer::GetState(int iIndex)
{
    if (m_bInitialised && iIndex >= 0 && iIndex < kImageCount) return m_States[size_t(iIndex)];
    m_FallbackState.Reset();
    return m_FallbackState;
}

Helper::CRGB48Buffer& CSePa_ImageContainer::GetPlaceholder()
{
    if (m_bInitialised) return m_Placeholder;
    m_Fallback.Destroy();
    return m_Fallback;
}

bool CSePa_ImageContainer::FlipHorizontal(int iIndex)
{
    Helper::CRGB48Buffer& b = GetImage(iIndex);
    const int w = b.m_Size.width(), h = b.m_Size.height();
    if (!b.m_pData || w < 1 || h < 1) return false;
    uint16_t* p = b.GetData();
    for (int y = 0; y < h; ++y) {
        uint16_t* row = p + size_t(y) * size_t(w) * 3;
        for (int l = 0, r = w - 1; l < r; ++l, --r)
            for (int c = 0; c < 3; ++c) std::swap(row[size_t(l) * 3 + c], row[size_t(r) * 3 + c]);
    }
    return true;
}

bool CSePa_ImageContainer::FlipVertical(int iIndex)
{
    Helper::CRGB48Buffer& b = GetImage(iIndex);
    const int w = b.m_Size.width(), h = b.m_Size.height();
    if (!b.m_pData || w < 1 || h < 1) return false;
    uint16_t* p = b.GetData();
    const size_t row = size_t(w) * 3;
    for (int t = 0, u = h - 1; t < u; ++t, --u) std::swap_ranges(p + row * size_t(t), p + row * size_t(t + 1), p + row * size_t(u));
    return true;
}

const char* SePa::ResultText(int iResult)
{
    switch (iResult) {
    case 0: return "MP_SUCCESS";
    case -1: return "MP_OUTOFMEMORY";
    case -2: return "MP_ZEROPOINTER";
    case -7: return "MP_NORESOLUTION";
    case -8: return "MP_NOPATH";
    default: return "___UNKNOWN___";
    }
}
