#pragma once
// The selective painter's data model: how a mask is named (type and
// sub-type id), the mask buffer with its state, the per-mask parameter
// record, the composite pictures and the brush area of one stamp.
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QMetaType>
#include <QtGlobal>

#include <array>
#include <cstdint>
#include <vector>

#include "gui/foundation/helper_buffers.h"

namespace Helper {
// A rectangle of four doubles (fractions of a picture's width and height).
struct CRectF
{
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
};
}  // namespace Helper

class CSePa_MaskDescription
{
public:
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    static constexpr int kTypeCount = 6;
    static constexpr int kMaskCount = 56;

    CSePa_MaskDescription() = default;
    CSePa_MaskDescription(uint32_t uiType, uint32_t uiSubType) : m_uiType(uiType), m_uiSubType(uiSubType) {}

    bool IsValid() const;
    bool operator==(const CSePa_MaskDescription& o) const = default;

    // Slots per type: 15, 8, 16, 1, 8, 8; other types 0.
    static int SubTypeCount(int iType);
    // Id of the slot index of a type, -1 when there is none.
    static int IndexToId(int iType, int iIndex);
    // Slot index of an id, -1 when the type does not list it.
    static int IdToIndex(int iType, int iId);
    // Whether the id is among the enabled masks (logs when it is not).
    static bool sIsEnabled(int iType, int iId);
    // The description of slot index i of a type, none/none when not enabled.
    static CSePa_MaskDescription ForSlot(int iType, int iIndex);
    // Position of the first slot of a type among all 56 masks.
    static int FirstSlot(int iType);

    uint32_t m_uiType = kNone;
    uint32_t m_uiSubType = kNone;
};
Q_DECLARE_METATYPE(CSePa_MaskDescription);

class CSePa_MaskState
{
public:
    virtual ~CSePa_MaskState() = default;
    virtual void Reset()
    {
        m_bMain = false;
        m_bHasContent = false;
        m_bActive = false;
        m_fIntensity = 0.0f;
    }

    bool m_bMain = false;
    bool m_bHasContent = false;
    bool m_bActive = false;
    float m_fIntensity = 0.0f;
};

template <typename T>
class TSePa_MaskBuffer : public Helper::CGrowingBuffer<T>
{
public:
    // What a pick reports of one picture pixel.
    struct SPixel
    {
        QPoint m_Pos{-1, -1};
        T m_Value = 0;
    };

    // Sizes the mask (zero-filled on first access); false for an empty size.
    bool CreateMask(int iWidth, int iHeight, Helper::EClearPolicy ePolicy = Helper::eCP_ON_FIRST_USE)
    {
        if (iWidth < 1 || iHeight < 1) return false;
        this->tCreate(uint32_t(iWidth) * uint32_t(iHeight), ePolicy);
        m_iWidth = iWidth;
        m_iHeight = iHeight;
        return true;
    }
    void Destroy() override
    {
        Helper::CGrowingBuffer<T>::Destroy();
        m_iWidth = 0;
        m_iHeight = 0;
    }
    bool IsValid() const { return this->m_pData && this->m_uiSize > 0 && m_iWidth >= 1 && m_iHeight >= 1; }
    // Element count of the mask itself (the allocation may be larger).
    uint32_t Count() const { return IsValid() ? uint32_t(m_iWidth) * uint32_t(m_iHeight) : 0u; }
    // Copies all values of another valid mask of the same element count.
    bool CopyFrom(TSePa_MaskBuffer& other)
    {
        if (!IsValid() || !other.IsValid() || Count() != other.Count()) return false;
        T* d = this->GetData();
        const T* s = other.GetData();
        std::copy(s, s + Count(), d);
        return true;
    }

    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bAlphaOverlay = true;
    CSePa_MaskState* m_pState = nullptr;
};
using CSePa_Mask = TSePa_MaskBuffer<uint16_t>;

class CSePa_MaskParam
{
public:
    enum EFloat : int {
        eZOOM,
        eSCROLL_H,
        eSCROLL_V,
        eCOM_LUMINANCE,
        eCOM_CONTRAST,
        eSATURATION,
        eASPECT,
        eSCALE,
        eSCALE_H,
        eSCALE_V,
        eOFFSET_H,
        eOFFSET_V,
        eRAMP_H,
        eRAMP_V,
        eSPECULARITY,
        eTXT_LUMINANCE,
        eTXT_CONTRAST,
        eGAMMA_R,
        eGAMMA_G,
        eGAMMA_B,
        eIMAGE_STRUCTURE,
        eDISTORT_H,
        eDISTORT_V,
        eCOLOR_SOURCE,
        eFLOAT_COUNT
    };

    CSePa_MaskParam() { FullReset(); }

    // Slider positions back to the defaults, texture sampling 0.
    void SetDefaults();
    // Also clears the image file, switches, image size and texture slot.
    void FullReset();
    // Whether a float or the texture sampling differs from a reset record.
    bool DiffersFrom(const CSePa_MaskParam& other) const;
    bool DiffersFromDefaults() const;

    // Engine value of a field: min + t (max - min), clamped.
    float Value(EFloat e) const;
    static float MapValue(float fMin, float fMax, float t);
    static float Min(EFloat e);
    static float Max(EFloat e);
    static float Default(EFloat e);

    uint32_t m_uiKind = 0;
    QString m_strImageFile;
    bool m_bTiling = false;
    bool m_bAutoAspect = false;
    int m_iImageWidth = 0;
    int m_iImageHeight = 0;
    std::array<float, eFLOAT_COUNT> m_Values{};
    int m_iTextureSlot = -1;
    int m_iTextureSampling = 0;
};

class CSePa_ImageContainer
{
public:
    static constexpr int kImageCount = 8;

    // Makes the eight slots and the placeholder at the mask resolution, which
    // is where the composite blend reads them; every slot starts without a
    // picture. An empty size leaves the container uninitialised.
    void Init(const QSize& size);
    bool IsInitialised() const { return m_bInitialised; }
    QSize GetSize() const { return m_bInitialised ? m_Size : QSize(0, 0); }
    // Image index 0..7 when initialised, else the fallback emptied to 0 x 0.
    Helper::CRGB48Buffer& GetImage(int iIndex);
    CSePa_MaskState& GetState(int iIndex);
    // The placeholder, or the emptied fallback when not initialised.
    Helper::CRGB48Buffer& GetPlaceholder();
    // Mirrors image index in place; false without a loaded image.
    bool FlipHorizontal(int iIndex);
    bool FlipVertical(int iIndex);

private:
    bool m_bInitialised = false;
    QSize m_Size{0, 0};
    std::array<Helper::CRGB48Buffer, kImageCount> m_Images;
    std::array<CSePa_MaskState, kImageCount> m_States;
    Helper::CRGB48Buffer m_Placeholder;
    Helper::CRGB48Buffer m_Fallback;
    CSePa_MaskState m_FallbackState;
};

struct SBrushArea
{
    int m_iDiameter = 0;
    float m_fRelSize = 0.0f;
    QPoint m_ViewPos{-1, -1};
    QPoint m_MaskPos{-1, -1};
    QImage m_Cursor;
    bool m_bValid = false;

    bool IsValid() const
    {
        return m_bValid && m_iDiameter >= 1 && m_fRelSize > 0.0f && m_ViewPos.x() >= 0 && m_ViewPos.y() >= 0 &&
               m_MaskPos.x() >= 0 && m_MaskPos.y() >= 0 && !m_Cursor.isNull();
    }
    void Clear() { *this = SBrushArea(); }
};

// Mask model constants.
namespace SePa {
// The side of the engine's brush and of the brush cursor picture.
inline constexpr int kBrushSide = 1414;
// Text of an engine result for the painter's log lines.
const char* ResultText(int iResult);
}  // namespace SePa
