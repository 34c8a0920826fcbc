#pragma once
// The record of a complete set of RAW development values: a block of 106
// 32-bit words (three reserved words, 101 floats 0..1 and two switches in a
// fixed word layout that the RAW chain reads), then the identity of the
// profile the values came from. Beside it the process-wide id lists of the
// module's controls, values and groups.
#include <QString>
#include <QVector>

#include <cstddef>
#include <cstdint>

class QSettings;

struct SRawModuleData
{
    enum EValueFloat : int32_t {
        eWHITEBALANCE_TEMPERATURE = 0,
        eWHITEBALANCE_RED,
        eWHITEBALANCE_GREEN,
        eWHITEBALANCE_BLUE,
        eDENOISE_QUALITY,
        eDENOISE_NOISE,
        eDENOISE_COLOR,
        eDENOISE_COLORCLOUDS,
        eDENOISE_BANDING,
        eDENOISE_SMOOTH,
        eDENOISE_HOTPIXEL,
        eDENOISE_SHARPEN,
        eCOLORBALANCE_CR,
        eCOLORBALANCE_MG,
        eCOLORBALANCE_YB,
        eCOLORBALANCE_WHITE,
        eCOLORBALANCE_WHITE_CR,
        eCOLORBALANCE_WHITE_MG,
        eCOLORBALANCE_WHITE_YB,
        eCOLORBALANCE_BLACK,
        eCOLORBALANCE_BLACK_CR,
        eCOLORBALANCE_BLACK_MG,
        eCOLORBALANCE_BLACK_YB,
        eEXPOSE_EV,
        eEXPOSE_EV_FINE,
        eEXPOSE_BRILLIANCE,
        eEXPOSE_GAMMA,
        eEXPOSE_DYN_BRIGHTNESS,
        eEXPOSE_CONTRAST,
        eEXPOSE_SHADOWS,
        eEXPOSE_LIGHTS,
        eEXPOSE_SOFTCONTRAST,
        eEXPOSE_BALANCE_SHADOWS,
        eEXPOSE_BALANCE_LIGHTS,
        eEXPOSE_BLACKPOINT,
        eEXPOSE_WHITEPOINT,
        eDETAIL_CLARITY,
        eDETAIL_CLARITY_SHADOWS,
        eDETAIL_CLARITY_MIDTONES,
        eDETAIL_CLARITY_LIGHTS,
        eDETAIL_MICRODETAIL,
        eDETAIL_MICRODETAIL_SHADOWS,
        eDETAIL_MICRODETAIL_MIDTONES,
        eDETAIL_MICRODETAIL_LIGHTS,
        eDETAIL_SOFTDETAIL,
        eCOLOR_CA_GREEN,
        eCOLOR_CA_BLUE,
        eCOLOR_CA_RED,
        eCOLOR_ABERRATION,
        eCOLOR_DYNAMIC,
        eCOLOR_INTENSITY,
        eCOLOR_SHADOWS,
        eCOLOR_LIGHTS,
        eCOLOR_PASTELL,
        eCOLOR_BLEACHBYPASS,
        eCOLOR_GAMMA_RED,
        eCOLOR_GAMMA_GREEN,
        eCOLOR_GAMMA_BLUE,
        eCOLOR_HUE,
        ePALETTE_RED,
        ePALETTE_ORANGE,
        ePALETTE_YELLOW,
        ePALETTE_GREEN,
        ePALETTE_CYAN,
        ePALETTE_BLUE,
        ePALETTE_PURPLE,
        ePALETTE_MAGENTA,
        eDISTORTION_VIGNETTE,
        eDISTORTION_LENS,
        eDISTORTION_ROTATE,
        eDISTORTION_VERTICAL,
        eDISTORTION_HORIZONTAL,
        eDISTORTION_ZOOM,
        eDISTORTION_TRAPEZH,
        eDISTORTION_TRAPEZV,
        eDISTORTION_STRETCHV,
        eDISTORTION_STRETCHH,
        eDISTORTION_ASPECT,
        eDISTORTION_SCROLLH,
        eDISTORTION_SCROLLV,
        eFX_FOG,
        eFX_HIGHLIGHTS,
        eFX_VEILINGGLARE,
        eFX_POLFILTER,
        eFX_GAUSS_BLUR,
        eFX_AURA,
        eFX_SEPIA,
        eFX_GRAIN,
        eFX_FRACTALGRAIN,
        eFX_ND_TOP,
        eFX_ND_BOTTOM,
        eFX_ND_LEFT,
        eFX_ND_RIGHT,
        eCOLORFILTER_RED,
        eCOLORFILTER_ORANGE,
        eCOLORFILTER_YELLOW,
        eCOLORFILTER_YELLOGREEN,
        eCOLORFILTER_GREEN,
        eCOLORFILTER_CYAN,
        eCOLORFILTER_BLUE,
        eCOLORFILTER_PURPLE,
        eVALUE_FLOAT_COUNT
    };
    enum EValueBool : int32_t { eDISTORTION_AUTOFIT = 0, ePANORAMA_MODE = 1 };
    enum { eVALUE_WORDS = 106, eVALUE_BOOL_COUNT = 2, eRESERVED_WORDS = 3 };

    SRawModuleData() { Reset(); }
    SRawModuleData(const SRawModuleData& other);
    SRawModuleData& operator=(const SRawModuleData& other);

    // Word of the block that holds a float or a switch (-1 for a bad id).
    static constexpr int FloatWord(int iId)
    {
        if (iId < 0 || iId >= eVALUE_FLOAT_COUNT) return -1;
        if (iId <= ePALETTE_MAGENTA) return iId + 3;
        if (iId >= eCOLORFILTER_RED) return iId - 23;
        if (iId <= eDISTORTION_SCROLLV) return iId + 11;
        if (iId <= eFX_POLFILTER) return iId + 12;
        if (iId >= eFX_SEPIA && iId <= eFX_FRACTALGRAIN) return iId + 10;
        if (iId <= eFX_AURA) return iId + 15;
        return iId + 12;  // the four ND filters
    }
    static constexpr int BoolWord(int iId)
    {
        return iId == eDISTORTION_AUTOFIT ? 91 : iId == ePANORAMA_MODE ? 105 : -1;
    }

    // Readers of a block (0 for a bad id).
    static float GetFloat(const uint32_t* pBlock, int iId);
    static bool GetBool(const uint32_t* pBlock, int iId);
    float GetFloat(int iId) const { return GetFloat(m_uValues, iId); }
    bool GetBool(int iId) const { return GetBool(m_uValues, iId); }
    void SetFloat(int iId, float fValue);
    void SetBool(int iId, bool bValue);

    // Address of a value inside the block; null for an id out of range. A
    // switch word holds 0 or 1 and reads as true when non-zero.
    float* GetFloatValuePtr(unsigned uId);
    const float* GetFloatValuePtr(unsigned uId) const;
    int32_t* GetBoolValuePtr(unsigned uId);
    const int32_t* GetBoolValuePtr(unsigned uId) const;
    // Key names used in files; "___UNKNOWN___" for an id out of range.
    static QString GetFloatValueName(unsigned uId);
    static QString GetBoolValueName(unsigned uId);

    // All values 0, reserved words 0, 0, 0.05, no profile, version 1.0.
    void Reset();
    // Floats compared clamped to [0, 1] (NaN counts as 0), switches as true
    // or false; the header and the reserved words are not compared.
    static bool HasEqualValues(const SRawModuleData& a, const SRawModuleData& b);
    // A stored float as every reader uses it: clamped to [0, 1], NaN as 0.
    static float ClampValue(float fValue);

    // ---- profile files: groups "Header" and "Param" of an INI file ----------
    // One Param key; an id that is not active is skipped with a log line.
    static void WriteToSettings(const SRawModuleData& data, EValueFloat eId, QSettings& settings);
    static void WriteToSettings(const SRawModuleData& data, EValueBool eId, QSettings& settings);
    // One value from its key, or from the default record when the id is not
    // active or the key is missing. Floats are clamped; text that is no
    // finite number reads 0.
    static void ReadFromSettings(SRawModuleData& data, EValueFloat eId, QSettings& settings,
                                 const SRawModuleData& defaults);
    static void ReadFromSettings(SRawModuleData& data, EValueBool eId, QSettings& settings,
                                 const SRawModuleData& defaults);
    static void Store(const SRawModuleData& data, QSettings& settings);
    // Resets the record first; a file without a header reads version 0.0.
    static void Load(SRawModuleData& data, QSettings& settings, const SRawModuleData& defaults);
    // Name and hash set, the type and hash expected, version 1 or later;
    // each failure logs its line.
    static bool IsValid(const SRawModuleData& data, const QString& strExpectedHash, int iExpectedType);

    uint32_t m_uValues[eVALUE_WORDS];
    QString strName;
    QString strHash;
    int iType = 0;
    int iVersionMajor = 1;
    int iVersionMinor = 0;
};

// The block is the interface to the RAW chain: it starts the record and its
// word positions never move.
static_assert(sizeof(SRawModuleData::m_uValues) == 424);
static_assert(offsetof(SRawModuleData, m_uValues) == 0);
static_assert(sizeof(float) == 4 && sizeof(int32_t) == 4);
static_assert(SRawModuleData::FloatWord(SRawModuleData::eWHITEBALANCE_TEMPERATURE) == 3);
static_assert(SRawModuleData::FloatWord(SRawModuleData::ePALETTE_MAGENTA) == 69);
static_assert(SRawModuleData::FloatWord(SRawModuleData::eCOLORFILTER_RED) == 70);
static_assert(SRawModuleData::FloatWord(SRawModuleData::eCOLORFILTER_PURPLE) == 77);
static_assert(SRawModuleData::FloatWord(SRawModuleData::eDISTORTION_VIGNETTE) == 78);
static_assert(SRawModuleData::FloatWord(SRawModuleData::eDISTORTION_SCROLLV) == 90);
static_assert(SRawModuleData::BoolWord(SRawModuleData::eDISTORTION_AUTOFIT) == 91);
static_assert(SRawModuleData::FloatWord(SRawModuleData::eFX_FOG) == 92);
static_assert(SRawModuleData::FloatWord(SRawModuleData::eFX_POLFILTER) == 95);
static_assert(SRawModuleData::FloatWord(SRawModuleData::eFX_SEPIA) == 96);
static_assert(SRawModuleData::FloatWord(SRawModuleData::eFX_FRACTALGRAIN) == 98);
static_assert(SRawModuleData::FloatWord(SRawModuleData::eFX_GAUSS_BLUR) == 99);
static_assert(SRawModuleData::FloatWord(SRawModuleData::eFX_AURA) == 100);
static_assert(SRawModuleData::FloatWord(SRawModuleData::eFX_ND_TOP) == 101);
static_assert(SRawModuleData::FloatWord(SRawModuleData::eFX_ND_RIGHT) == 104);
static_assert(SRawModuleData::BoolWord(SRawModuleData::ePANORAMA_MODE) == 105);
static_assert(SRawModuleData::eVALUE_FLOAT_COUNT == 101);

// Which items (controls), values and groups exist and which are active for
// the current image. Each list holds an id at most once; GUI thread only.
extern QVector<int> g_AvailableItems;
extern QVector<int> g_ActiveItems;
extern QVector<int> g_AvailableFloatValues;
extern QVector<int> g_ActiveFloatValues;
extern QVector<int> g_AvailableBoolValues;
extern QVector<int> g_ActiveBoolValues;
extern QVector<int> g_AvailableGroups;
extern QVector<int> g_ActiveGroups;

// Logs the sizes of the eight lists against their totals.
void CRawModuleContentManagement();
