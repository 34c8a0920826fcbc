#pragma once
// The value record of one colour layer, the rules that keep its fields
// consistent, and the update codes every part of the colour module reports.
#include <QColor>
#include <QPointF>

class QSettings;

namespace ColorModule {

// Bits of SigUpdate(uint): what the dialog refreshes.
enum EUpdate : unsigned {
    eUPD_CALC = 1,
    eUPD_IMAGE = 2,
    eUPD_REPAINT = 4,
    eUPD_RADAR = 8,
    eUPD_WHEEL = 16,
    eUPD_HISTOGRAM = 32,
    eUPD_OVERLAY = 64,
    eUPD_PICK_WHEEL = 128,
};

// Hue into 0..1 (1 wraps to 0), then clamped; NaN gives 0.
float WrapUnit(float x);
// Clamp to 0..1; NaN gives 0.
float ClampUnit(float x);
// Clamp between two bounds taken in either order.
float ClampBetween(float x, float a, float b);

struct SLayerSettings
{
    SLayerSettings() { Reset(); }

    bool m_bActive = false;
    bool m_bSrcFirstSet = true;
    bool m_bDstFirstSet = true;
    bool m_bShowModifiedMask = false;
    bool m_bShowSrcBaseCtrls = false;
    QPointF m_pntSrcImagePosRel{-1.0, -1.0};
    QPointF m_pntDstImagePosRel{-1.0, -1.0};
    bool m_bInverted = false;
    float m_fSrcHue = 0.0f;
    float m_fSrcHueMin = 0.95f;
    float m_fSrcHueMax = 0.05f;
    float m_fSrcHueReset = 0.0f;
    float m_fSrcSat = 0.9f;
    float m_fSrcSatMin = 0.8f;
    float m_fSrcSatMax = 1.0f;
    float m_fSrcSatReset = 0.9f;
    float m_fSrcVal = 1.0f;
    float m_fSrcValReset = 1.0f;
    float m_fSrcSoftness = 0.5f;
    float m_fDstHue = 0.0f;
    float m_fDstHueReset = 0.0f;
    float m_fDstSat = 0.9f;
    float m_fDstSatReset = 0.9f;
    float m_fDstVal = 1.0f;
    float m_fDstValReset = 1.0f;
    float m_fDstSatContrast = 0.5f;
    float m_fDstValContrast = 0.5f;

    static constexpr int kMemberCount = 27;

    void Reset();
    void UpdateCentre();
    float GetHueMinDistance() const;
    float GetHueMaxDistance() const;
    void SetSource(float fHue, float fSat, float fVal, float fDHueMin, float fDHueMax, float fDSatMin, float fDSatMax);
    void SetPickedSource(const QColor& color, const QPointF& posRel);
    void SetPickedDestination(const QColor& color, const QPointF& posRel);
    void SetSrcResetValues();
    void SetDstResetValues();
    // m_bInverted and the 19 floats.
    bool IsEqualColour(const SLayerSettings& other) const;
    // Copies m_bInverted and the 19 floats of another record.
    void AssignColour(const SLayerSettings& other);

    // The 27 members in the current group, keyed by their names.
    void Save(QSettings* pSettings) const;
    // Missing keys keep the member. A file is outside input: non-finite
    // numbers keep the member, hues outside 0..1 are wrapped, the other
    // fractions clamped (saturation minimum to 0.1..1).
    void Load(QSettings* pSettings);
};

}  // namespace ColorModule
