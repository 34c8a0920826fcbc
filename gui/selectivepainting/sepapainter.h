#pragma once
// Turns the mouse into mask edits (brush strokes, pick, fill) and the mask
// model into the result picture through the effect driver.
#include <QObject>
#include <QPoint>

#include "engine/kernels/selective/mp_sp_record.h"
#include "gui/selectivepainting/sepamasks.h"

class ISePa_Owner;

// The brush setting of one mask.
class CSePa_PaintParam
{
public:
    enum ERange : int { eOPACITY, eEDGE, eSOFTNESS, eTOLERANCE, eRANGE_COUNT };
    struct SValues
    {
        bool m_bBrushMode = true;
        int m_iPickMode = 1;
        float m_fBrushSize = 0.1f;
        float m_fOpacity = 1.0f;
        float m_fEdge = 0.0f;
        float m_fSoftness = 0.5f;
        float m_fTolerance = 0.5f;
    };
    // What a stamp uses, computed from the record.
    struct SStamp
    {
        int m_iPickMode = 1;
        int m_iShape = 1;
        int m_iDiameter = 2;
        float m_fRelSize = 0.0f;
        float m_fOpacity = 0.0f;
        float m_fEdge = 0.0f;
        float m_fSoftness = 0.0f;
        float m_fTolerance = 0.0f;
    };

    // Diameter range 2..2, every range 0..1, current values := defaults.
    void Reset();
    void SetBrushSizeRel(float fValue);
    SStamp GetStamp() const;

    int m_iMinDiameter = 2;
    int m_iMaxDiameter = 200;
    float m_fMin[eRANGE_COUNT] = {0.0f, 0.0f, 0.0f, 0.0f};
    float m_fMax[eRANGE_COUNT] = {1.0f, 1.0f, 1.0f, 1.0f};
    SValues m_Current;
    SValues m_Default;
};

class CSePa_Painter : public QObject
{
    Q_OBJECT
public:
    enum EMode : int { eNONE = 0, eBRUSH_FIRST = 1, eBRUSH_LAST = 5, ePICK = 6, ePIPETTE = 7, eFILL = 8 };

    explicit CSePa_Painter(ISePa_Owner* pOwner, QObject* pParent = nullptr);

    // Starts work on the owner's current picture: sizes the result picture,
    // makes the mask container when the size changed and drops the engine's
    // kept create-mask copy. False without a picture.
    bool Start();

    void SetActive(int iMode, int iDataId);
    int GetMode() const { return m_iMode; }
    int GetDataId() const { return m_iDataId; }
    static bool IsBrushMode(int iMode) { return iMode >= eBRUSH_FIRST && iMode <= eBRUSH_LAST; }
    void SetMouseState(int iState) { m_iMouseState = iState; }
    int GetMouseState() const { return m_iMouseState; }
    // A new stroke: no stamp made yet.
    void BeginStroke();
    int GetStampCount() const { return m_iStampCount; }
    void SetPassBits(uint32_t ui) { m_uiPassBits = ui; }

    void UpdateBrush(QPoint viewPos, QPoint maskPos);
    void Stamp();
    void Pick(QPoint maskPos, bool bHover);
    void PrepareData(bool bInternal);
    int CalcResult(const SBrushArea& brushArea);
    int StampStep() const;
    static int StampStepFor(int iDiameter);

    const SBrushArea& GetBrushArea() const { return m_BrushArea; }
    const MP_SPEffectParams& GetRecord() const { return m_Record; }
    // The result picture (RGB48) and its size.
    const uint16_t* GetResult() const { return m_Result.m_pData; }
    QSize GetResultSize() const { return m_Result.m_Size; }

signals:
    void SigUpdate(quint32 uiFlags);
    void SigPixelPicked(int iMode, TSePa_MaskBuffer<uint16_t>::SPixel pixel);
    void SigStopPainting();
    void SigRestoreEditFocus();

private:
    bool StepPassed(QPoint maskPos) const;

    ISePa_Owner* m_pOwner;
    int m_iMode = 0;
    int m_iMouseState = 0;
    int m_iStampCount = 0;
    QPoint m_LastStamp{-1, -1};
    uint32_t m_uiPassBits = 1 | 4 | 8;
    int m_iDataId = -1;
    MP_SPEffectParams m_Record{};
    SBrushArea m_BrushArea;
    Helper::CRGB48Buffer m_Result;
    Helper::CARGB32Buffer m_Cursor;
};
