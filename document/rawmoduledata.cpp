#include "document/rawmoduledata.h"

#include <cmath>
#include <cstring>

#include "engine/mp_log.h"
#include "imageio/helper.h"

QVector<int> g_AvailableItems;
QVector<int> g_ActiveItems;
QVector<int> g_AvailableFloatValues;
QVector<int> g_ActiveFloatValues;
QVector<int> g_AvailableBoolValues;
QVector<int> g_ActiveBoolValues;
QVector<int> g_AvailableGroups;
QVector<int> g_ActiveGroups;

namespace {

// Key names of the floats in id order.
const char* const kFloatNames[SRawModuleData::eVALUE_FLOAT_COUNT] = {
    "eWHITEBALANCE_TEMPERATURE",
    "eWHITEBALANCE_RED",
    "eWHITEBALANCE_GREEN",
    "eWHITEBALANCE_BLUE",
    "eDENOISE_QUALITY",
    "eDENOISE_NOISE",
    "eDENOISE_COLOR",
    "eDENOISE_COLORCLOUDS",
    "eDENOISE_BANDING",
    "eDENOISE_SMOOTH",
    "eDENOISE_HOTPIXEL",
    "eDENOISE_SHARPEN",
    "eCOLORBALANCE_CR",
    "eCOLORBALANCE_MG",
    "eCOLORBALANCE_YB",
    "eCOLORBALANCE_WHITE",
    "eCOLORBALANCE_WHITE_CR",
    "eCOLORBALANCE_WHITE_MG",
    "eCOLORBALANCE_WHITE_YB",
    "eCOLORBALANCE_BLACK",
    "eCOLORBALANCE_BLACK_CR",
    "eCOLORBALANCE_BLACK_MG",
    "eCOLORBALANCE_BLACK_YB",
    "eEXPOSE_EV",
    "eEXPOSE_EV_FINE",
    "eEXPOSE_BRILLIANCE",
    "eEXPOSE_GAMMA",
    "eEXPOSE_DYN_BRIGHTNESS",
    "eEXPOSE_CONTRAST",
    "eEXPOSE_SHADOWS",
    "eEXPOSE_LIGHTS",
    "eEXPOSE_SOFTCONTRAST",
    "eEXPOSE_BALANCE_SHADOWS",
    "eEXPOSE_BALANCE_LIGHTS",
    "eEXPOSE_BLACKPOINT",
    "eEXPOSE_WHITEPOINT",
    "eDETAIL_CLARITY",
    "eDETAIL_CLARITY_SHADOWS",
    "eDETAIL_CLARITY_MIDTONES",
    "eDETAIL_CLARITY_LIGHTS",
    "eDETAIL_MICRODETAIL",
    "eDETAIL_MICRODETAIL_SHADOWS",
    "eDETAIL_MICRODETAIL_MIDTONES",
    "eDETAIL_MICRODETAIL_LIGHTS",
    "eDETAIL_SOFTDETAIL",
    "eCOLOR_CA_GREEN",
    "eCOLOR_CA_BLUE",
    "eCOLOR_CA_RED",
    "eCOLOR_ABERRATION",
    "eCOLOR_DYNAMIC",
    "eCOLOR_INTENSITY",
    "eCOLOR_SHADOWS",
    "eCOLOR_LIGHTS",
    "eCOLOR_PASTELL",
    "eCOLOR_BLEACHBYPASS",
    "eCOLOR_GAMMA_RED",
    "eCOLOR_GAMMA_GREEN",
    "eCOLOR_GAMMA_BLUE",
    "eCOLOR_HUE",
    "ePALETTE_RED",
    "ePALETTE_ORANGE",
    "ePALETTE_YELLOW",
    "ePALETTE_GREEN",
    "ePALETTE_CYAN",
    "ePALETTE_BLUE",
    "ePALETTE_PURPLE",
    "ePALETTE_MAGENTA",
    "eDISTORTION_VIGNETTE",
    "eDISTORTION_LENS",
    "eDISTORTION_ROTATE",
    "eDISTORTION_VERTICAL",
    "eDISTORTION_HORIZONTAL",
    "eDISTORTION_ZOOM",
    "eDISTORTION_TRAPEZH",
    "eDISTORTION_TRAPEZV",
    "eDISTORTION_STRETCHV",
    "eDISTORTION_STRETCHH",
    "eDISTORTION_ASPECT",
    "eDISTORTION_SCROLLH",
    "eDISTORTION_SCROLLV",
    "eFX_FOG",
    "eFX_HIGHLIGHTS",
    "eFX_VEILINGGLARE",
    "eFX_POLFILTER",
    "eFX_GAUSS_BLUR",
    "eFX_AURA",
    "eFX_SEPIA",
    "eFX_GRAIN",
    "eFX_FRACTALGRAIN",
    "eFX_ND_TOP",
    "eFX_ND_BOTTOM",
    "eFX_ND_LEFT",
    "eFX_ND_RIGHT",
    "eCOLORFILTER_RED",
    "eCOLORFILTER_ORANGE",
    "eCOLORFILTER_YELLOW",
    "eCOLORFILTER_YELLOGREEN",
    "eCOLORFILTER_GREEN",
    "eCOLORFILTER_CYAN",
    "eCOLORFILTER_BLUE",
    "eCOLORFILTER_PURPLE",
};
const char* const kBoolNames[SRawModuleData::eVALUE_BOOL_COUNT] = {"eDISTORTION_AUTOFIT", "ePANORAMA_MODE"};
const char* const kUnknownName = "___UNKNOWN___";

}  // namespace

// Float words are only ever touched as floats or as bytes, switch words only
// as integers, so the block is copied and cleared with memcpy and memset.
SRawModuleData::SRawModuleData(const SRawModuleData& other)
    : strName(other.strName),
      strHash(other.strHash),
      iType(other.iType),
      iVersionMajor(other.iVersionMajor),
      iVersionMinor(other.iVersionMinor)
{
    std::memcpy(m_uValues, other.m_uValues, sizeof m_uValues);
}

SRawModuleData& SRawModuleData::operator=(const SRawModuleData& other)
{
    if (this == &other) return *this;
    std::memcpy(m_uValues, other.m_uValues, sizeof m_uValues);
    strName = other.strName;
    strHash = other.strHash;
    iType = other.iType;
    iVersionMajor = other.iVersionMajor;
    iVersionMinor = other.iVersionMinor;
    return *this;
}

float SRawModuleData::GetFloat(const uint32_t* pBlock, int id)
{
    const int w = FloatWord(id);
    if (!pBlock || w < 0) return 0.0f;
    float f;
    std::memcpy(&f, pBlock + w, sizeof f);
    return f;
}

bool SRawModuleData::GetBool(const uint32_t* pBlock, int id)
{
    const int w = BoolWord(id);
    return pBlock && w >= 0 && pBlock[w] != 0;
}

void SRawModuleData::SetFloat(int id, float fValue)
{
    const int w = FloatWord(id);
    if (w >= 0) std::memcpy(m_uValues + w, &fValue, sizeof fValue);
}

void SRawModuleData::SetBool(int id, bool bValue)
{
    const int w = BoolWord(id);
    if (w >= 0) m_uValues[w] = bValue ? 1u : 0u;
}

float* SRawModuleData::GetFloatValuePtr(unsigned uId)
{
    const int w = uId < unsigned(eVALUE_FLOAT_COUNT) ? FloatWord(int(uId)) : -1;
    return w < 0 ? nullptr : reinterpret_cast<float*>(m_uValues + w);
}

const float* SRawModuleData::GetFloatValuePtr(unsigned uId) const
{
    return const_cast<SRawModuleData*>(this)->GetFloatValuePtr(uId);
}

int32_t* SRawModuleData::GetBoolValuePtr(unsigned uId)
{
    const int w = uId < unsigned(eVALUE_BOOL_COUNT) ? BoolWord(int(uId)) : -1;
    return w < 0 ? nullptr : reinterpret_cast<int32_t*>(m_uValues + w);
}

const int32_t* SRawModuleData::GetBoolValuePtr(unsigned uId) const
{
    return const_cast<SRawModuleData*>(this)->GetBoolValuePtr(uId);
}

QString SRawModuleData::GetFloatValueName(unsigned uId)
{
    return QString::fromLatin1(uId < unsigned(eVALUE_FLOAT_COUNT) ? kFloatNames[uId] : kUnknownName);
}

QString SRawModuleData::GetBoolValueName(unsigned uId)
{
    return QString::fromLatin1(uId < unsigned(eVALUE_BOOL_COUNT) ? kBoolNames[uId] : kUnknownName);
}

void SRawModuleData::Reset()
{
    iVersionMajor = 1;
    iVersionMinor = 0;
    strName.clear();
    strHash.clear();
    iType = 0;
    std::memset(m_uValues, 0, sizeof m_uValues);
    const float fReserved = 0.05f;
    std::memcpy(m_uValues + 2, &fReserved, sizeof fReserved);
}

float SRawModuleData::ClampValue(float fValue)
{
    // NaN fails both comparisons and would pass a plain clamp unchanged.
    if (!(fValue > 0.0f)) return 0.0f;
    return fValue < 1.0f ? fValue : 1.0f;
}

bool SRawModuleData::HasEqualValues(const SRawModuleData& a, const SRawModuleData& b)
{
    for (unsigned id = 0; id < unsigned(eVALUE_FLOAT_COUNT); ++id)
        if (!Helper::FloatEqual(ClampValue(*a.GetFloatValuePtr(id)), ClampValue(*b.GetFloatValuePtr(id))))
            return false;
    for (unsigned id = 0; id < unsigned(eVALUE_BOOL_COUNT); ++id)
        if ((*a.GetBoolValuePtr(id) != 0) != (*b.GetBoolValuePtr(id) != 0)) return false;
    return true;
}

void CRawModuleContentManagement()
{
    auto line = [](const char* szWhat, qsizetype count, qsizetype total) {
        MP_Log("CRawModuleContentManagement() -> %s: %lld/%lld\n", szWhat, static_cast<long long>(count),
               static_cast<long long>(total));
    };
    line("Available items", g_AvailableItems.size(), 106);
    line("Active items", g_ActiveItems.size(), g_AvailableItems.size());
    line("Available float-values", g_AvailableFloatValues.size(), 101);
    line("Active float-values", g_ActiveFloatValues.size(), g_AvailableFloatValues.size());
    line("Available bool-values", g_AvailableBoolValues.size(), 2);
    line("Active bool-values", g_ActiveBoolValues.size(), g_AvailableBoolValues.size());
    line("Available groups", g_AvailableGroups.size(), 11);
    line("Active groups", g_ActiveGroups.size(), g_AvailableGroups.size());
}
