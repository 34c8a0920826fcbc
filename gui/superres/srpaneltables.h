#pragma once
// Fixed tables of the super-resolution panel: combo-box items, the values
// behind the button rows and the three preset tables. Texts are translation
// keys unless a comment says otherwise.
#include <cstdint>

namespace SRPanel {

// An item of a combo box; a null key stands for a separator.
struct SItem
{
    const char* pKey;
    int iData;
};

// Zoom presets: data 29..34 are destination widths, 9..11 edge factors.
inline constexpr SItem kZoomPresetItems[] = {
    {"Benutzer", 0},
    {nullptr, 0},
    {" DVD", 29},
    {" HDTV (720p)", 30},
    {" Full HD (1080p)", 31},
    {" WQHD (1440p)", 32},
    {" UHDV-1", 33},
    {" UDHV-2", 34},
    {nullptr, 0},
    {" 2-fache Kantenlänge", 9},
    {" 3-fache Kantenlänge", 10},
    {" 4-fache Kantenlänge", 11},
};

// Patch-cache length in seconds; -1 keeps the cache off.
inline constexpr SItem kPatchCacheLengthItems[] = {
    {"SR PatchCache: inaktiv", -1},
    {nullptr, 0},
    {"SR PatchCache: Actual Videoframe", 0},
    {"SR PatchCache: 1 second", 1},
    {"SR PatchCache: 2 seconds", 2},
    {"SR PatchCache: 3 seconds", 3},
    {"SR PatchCache: 5 seconds", 5},
    {"SR PatchCache: 10 seconds", 10},
    {"SR PatchCache: 30 seconds", 30},
    {"SR PatchCache: 1 minute", 60},
    {"SR PatchCache: 5 minutes", 300},
    {"SR PatchCache: 10 minutes", 600},
    {"SR PatchCache: 15 minutes", 900},
    {"SR PatchCache: 30 minutes", 1800},
    {"SR PatchCache: 1 hour", 3600},
    {"SR PatchCache: 1 day", 86400},
};

// Quality levels after the user entry and a separator; the item shows
// " n - " before the key, n counting from 1. The data skip 3.
inline constexpr SItem kQualityItems[] = {
    {"SR Qualitylevel 0", 1}, {"SR Qualitylevel 0b", 2}, {"SR Qualitylevel 2", 4},
    {"SR Qualitylevel 3", 5}, {"SR Qualitylevel 4", 6}, {"SR Qualitylevel 5", 7},
};

inline constexpr const char* kAdvancedItems[] = {
    "SR advancedpreset Benutzer",
    "SR advancedpreset natürlich",
    "SR advancedpreset scharfe Kanten",
    "SR advancedpreset high defintion",
};

inline constexpr SItem kFotoItems[] = {
    {"SR fotopreset Benutzer", 0},
    {nullptr, 0},
    {"SR fotopreset Original", 2},
    {"SR fotopreset Naturlich", 3},
    {"SR fotopreset Konturen", 4},
    {"SR fotopreset Schärfen", 5},
    {"SR fotopreset Kristallklar", 6},
    {nullptr, 0},
    {"SR fotopreset geringe Jpg-Artefakte", 11},
    {"SR fotopreset mittlere Jpg-Artefakte", 12},
    {"SR fotopreset starke Jpg-Artefakte", 13},
    {nullptr, 0},
    {"SR fotopreset geringe Jpg-Artefakte - hohe Schärfe", 15},
    {"SR fotopreset mittlere Jpg-Artefakte - hohe Schärfe", 16},
    {"SR fotopreset starke Jpg-Artefakte - hohe Schärfe", 17},
};

// Values of the button rows, in button order.
inline constexpr int kPatchCachePrecision[5] = {100, 115, 130, 180, 250};
inline constexpr int kDeepSearch[5] = {0, 2, 4, 8, 99};
inline constexpr int kChannelFindDifference[5] = {0, 256, 512, 768, 1024};
inline constexpr float kChannelFindFactor[9] = {0.000f, 0.008f, 0.016f, 0.024f, 0.032f,
                                                0.040f, 0.048f, 0.056f, 0.064f};
inline constexpr int kGammaAlias[9] = {1, 2, 4, 8, 16, 32, 64, 128, 256};
inline constexpr int kGammaAdaptive[5] = {0, 128, 256, 512, 768};
inline constexpr int kGammaPatchStepping[3] = {1, 2, 99};
inline constexpr int kPrecisionBits[2] = {0xF800, 0xFC00};
inline constexpr int kBigPatternSizes[14] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15};
inline constexpr int kBigPatternPixelVarMax[4] = {63, 127, 255, 511};
inline constexpr int kBigPatternBaseWeight[5] = {0, 1, 2, 5, 10};
inline constexpr int kSplitBits[5] = {17, 1, 2, 4, 8};

// Quality presets by item data: the patch variation (combo index) and the
// button index of the stepping, gamma-aliasing and adaptive rows.
struct SQualityPreset
{
    int iData;
    int iPatchType;
    int iStepping;   // "5".."100": index = percent / 5 - 1
    int iGammaAlias;  // "SRga Aus".."SRga 256x"
    int iGammaAdaptive;  // "Aus", "½ SReq", "1 SReq", "2 SReq", "3 SReq"
};
inline constexpr SQualityPreset kQualityPresets[] = {
    {1, 10, 1, 0, 3}, {2, 11, 2, 1, 3}, {4, 12, 3, 2, 2},
    {5, 21, 4, 3, 2}, {6, 22, 5, 4, 2}, {7, 22, 6, 5, 2},
};
// Button indices every quality preset sets alike.
struct SQualityCommon
{
    int iDeepSearch = 0;            // "Aus"
    int iPatchMetric = 0;           // "1"
    int iFindDifference = 2;        // "0x0200"
    int iFindFactor = 3;            // ".024"
    int iDenoiseAlias = 0;          // "Aus"
    int iMethodMetricAlias = 0;     // "Aus"
    int iQualityAlias = 0;          // "Aus"
    int iGammaPatchStepping = 2;    // "Once"
    int iSymmetryAlias = 0;         // "1x"
    int iMultiExponent = 0;         // "Aus"
    int iSubPixel = 0;              // "SRss Aus"
    int iReflections = 0;           // "Off"
    bool bMod2Skip = true;
    int iGaussPyramid = 0;          // "Off"
    int iAllowPerReflection = 0;    // "Off"
};
inline constexpr SQualityCommon kQualityCommon{};

// Advanced presets by combo index 1..3: relative slider positions.
struct SAdvancedPreset
{
    float fContour;
    float fPrecision;
    float fDenoise;
};
inline constexpr SAdvancedPreset kAdvancedPresets[4] = {
    {0.0f, 0.0f, 0.0f}, {0.00f, 0.50f, 0.70f}, {0.50f, 0.75f, 0.40f}, {1.00f, 1.00f, 0.20f}};

// Photo presets by item data; every one also sets micro details 0,
// brightness 0.5, colour 0.5, grain 0, local kernel and grain space to the
// first button.
struct SFotoPreset
{
    int iData;
    float fArtifacts;
    float fSharpen;
    int iOverdrive;  // "Inaktiv", "Fein", "Hoch"
};
inline constexpr SFotoPreset kFotoPresets[] = {
    {2, 0.00f, 0.00f, 0},  {3, 0.00f, 0.35f, 1},  {4, 0.00f, 0.60f, 1},  {5, 0.00f, 0.70f, 2},
    {6, 0.00f, 0.80f, 2},  {11, 0.12f, 0.10f, 1}, {12, 0.25f, 0.20f, 1}, {13, 0.50f, 0.35f, 2},
    {15, 0.12f, 0.30f, 1}, {16, 0.25f, 0.45f, 1}, {17, 0.50f, 0.60f, 2},
};

// The start state the default button restores.
inline constexpr int kDefaultQualityIndex = 5;
inline constexpr int kDefaultAdvancedIndex = 2;
inline constexpr int kDefaultFotoIndex = 3;

// Materials in button order: name key, theme icon; button i sets bit i.
struct SMaterial
{
    const char* pKey;
    const char* pIcon;
};
inline constexpr SMaterial kMaterials[8] = {
    {"SR Mat_Portrait", "SR_mat01_Portrait"},   {"SR Mat_Landscape", "SR_mat02_landscape"},
    {"SR Mat_Technik", "SR_mat03_technic"},     {"SR Mat_Tiere", "SR_mat04_animal"},
    {"SR Mat_Architektur", "SR_mat05_architecture"}, {"SR Mat_Flower", "SR_mat06_flower"},
    {"SR Mat_Mountain", "SR_mat07_mountain"},   {"SR Mat_Dokument", "SR_mat08_document"},
};
// The two rows of four in which the material buttons are laid out.
inline constexpr int kMaterialLayout[2][4] = {{1, 5, 6, 3}, {4, 2, 0, 7}};

}  // namespace SRPanel
