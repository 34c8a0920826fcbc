#pragma once
// The RAW adjustment chain: one RGB48 picture developed with the values of
// the RAW module's value block (106 32-bit words: three reserved words, 101
// floats 0..1 and two switches, in a fixed word layout).
#include <QString>

#include <cstdint>

class IExposure;

struct SRawModuleData
{
    enum EValueFloat {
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
    enum EValueBool { eDISTORTION_AUTOFIT = 0, ePANORAMA_MODE = 1 };
    enum { eVALUE_WORDS = 106 };

    // Word of the block that holds a float or a switch (-1 for a bad id).
    static int FloatWord(int iId);
    static int BoolWord(int iId);
    // Readers of a block (0 for a bad id).
    static float GetFloat(const uint32_t* pBlock, int iId);
    static bool GetBool(const uint32_t* pBlock, int iId);
    float GetFloat(int iId) const { return GetFloat(m_uValues, iId); }
    bool GetBool(int iId) const { return GetBool(m_uValues, iId); }
    void SetFloat(int iId, float fValue);
    void SetBool(int iId, bool bValue);

    uint32_t m_uValues[eVALUE_WORDS] = {};
    QString strName;
    QString strHash;
    int iType = 0;
    int iVersionMajor = 1;
    int iVersionMinor = 0;
};

// Whether the block asks for the lens and perspective geometry step.
bool HasDistortionCorrection(const uint32_t* pBlock);

// Develops width x height RGB48 pixels: copies source to destination when
// they differ, then runs every step whose values are not neutral in place on
// the destination. The reference's full size scales the size-dependent
// values. Progress goes to the step (-1: none) in the window starting at
// fOffset, spanning fScale; fDivisor is the reciprocal of the scale.
void CalcRAWAdjustOnBuffer(const IExposure* pReference, const uint32_t* pBlock, unsigned uWidth, unsigned uHeight,
                           uint16_t* pSource, uint16_t* pDestination, int iProgressStep, float fOffset, float fScale,
                           float fDivisor);
