#include "gui/colormodule/cmlayersettings.h"

#include <QSettings>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace ColorModule {

float ClampUnit(float x)
{
    if (std::isnan(x)) return 0.0f;
    return std::clamp(x, 0.0f, 1.0f);
}

float WrapUnit(float x)
{
    if (!std::isfinite(x)) return 0.0f;
    if (x < 0.0f)
        x += std::ceil(-x);
    else if (x > 1.0f)
        x += std::floor(1.0f - x);
    else if (x == 1.0f)
        x = 0.0f;
    return ClampUnit(x);
}

float ClampBetween(float x, float a, float b)
{
    if (a > b) std::swap(a, b);
    if (std::isnan(x)) return a;
    return std::clamp(x, a, b);
}

void SLayerSettings::Reset()
{
    m_bActive = false;
    m_bSrcFirstSet = true;
    m_bDstFirstSet = true;
    m_bShowModifiedMask = false;
    m_bShowSrcBaseCtrls = false;
    m_pntSrcImagePosRel = QPointF(-1.0, -1.0);
    m_pntDstImagePosRel = QPointF(-1.0, -1.0);
    m_bInverted = false;
    m_fSrcHue = m_fSrcHueMin = m_fSrcHueMax = m_fSrcHueReset = 0.0f;
    m_fSrcSat = m_fSrcSatMin = m_fSrcSatMax = m_fSrcSatReset = 0.0f;
    m_fSrcVal = m_fSrcValReset = 0.0f;
    m_fDstHue = m_fDstHueReset = m_fDstSat = m_fDstSatReset = m_fDstVal = m_fDstValReset = 0.0f;
    m_fSrcSoftness = m_fDstSatContrast = m_fDstValContrast = 0.5f;
    SetPickedSource(QColor(255, 0, 0), QPointF(-1.0, -1.0));
    SetSrcResetValues();
    m_fDstHue = ClampUnit(m_fSrcHue);
    m_fDstSat = ClampUnit(m_fSrcSat);
    m_fDstVal = ClampUnit(m_fSrcVal);
    SetDstResetValues();
}

void SLayerSettings::UpdateCentre()
{
    if (m_fSrcHueMax >= m_fSrcHueMin)
        m_fSrcHue = (m_fSrcHueMin + m_fSrcHueMax) * 0.5f;
    else
        m_fSrcHue = WrapUnit((m_fSrcHueMax + 1.0f + m_fSrcHueMin) * 0.5f);
    m_fSrcSat = (m_fSrcSatMin + m_fSrcSatMax) * 0.5f;
}

float SLayerSettings::GetHueMinDistance() const
{
    const float h = m_fSrcHue >= m_fSrcHueMin ? m_fSrcHue : m_fSrcHue + 1.0f;
    return ClampUnit(WrapUnit(h - m_fSrcHueMin));
}

float SLayerSettings::GetHueMaxDistance() const
{
    const float m = m_fSrcHueMax >= m_fSrcHue ? m_fSrcHueMax : m_fSrcHueMax + 1.0f;
    return ClampUnit(WrapUnit(m - m_fSrcHue));
}

void SLayerSettings::SetSource(float fHue, float fSat, float fVal, float fDHueMin, float fDHueMax, float fDSatMin,
                               float fDSatMax)
{
    m_fSrcHue = ClampUnit(fHue);
    m_fSrcSat = ClampUnit(fSat);
    m_fSrcVal = ClampUnit(fVal);
    m_fSrcHueMin = ClampUnit(WrapUnit(m_fSrcHue + fDHueMin));
    m_fSrcHueMax = ClampUnit(WrapUnit(m_fSrcHue + fDHueMax));
    m_fSrcSatMin = ClampBetween(m_fSrcSat + fDSatMin, 0.1f, 1.0f);
    m_fSrcSatMax = ClampBetween(m_fSrcSat + fDSatMax, 0.1f, 1.0f);
    UpdateCentre();
}

void SLayerSettings::SetPickedSource(const QColor& color, const QPointF& posRel)
{
    SetSource(float(color.hsvHueF()), float(color.hsvSaturationF()), float(color.valueF()), -0.05f, 0.05f, -0.2f,
              0.2f);
    m_pntSrcImagePosRel = posRel;
}

void SLayerSettings::SetPickedDestination(const QColor& color, const QPointF& posRel)
{
    m_fDstHue = ClampUnit(float(color.hsvHueF()));
    m_fDstSat = ClampUnit(float(color.hsvSaturationF()));
    m_pntDstImagePosRel = posRel;
}

void SLayerSettings::SetSrcResetValues()
{
    m_fSrcHueReset = ClampUnit(m_fSrcHue);
    m_fSrcSatReset = ClampUnit(m_fSrcSat);
    m_fSrcValReset = ClampUnit(m_fSrcVal);
}

void SLayerSettings::SetDstResetValues()
{
    m_fDstHueReset = ClampUnit(m_fDstHue);
    m_fDstSatReset = ClampUnit(m_fDstSat);
    m_fDstValReset = ClampUnit(m_fDstVal);
}

namespace {

// The 19 float members in record order.
constexpr float SLayerSettings::*kFloats[] = {
    &SLayerSettings::m_fSrcHue,        &SLayerSettings::m_fSrcHueMin,     &SLayerSettings::m_fSrcHueMax,
    &SLayerSettings::m_fSrcHueReset,   &SLayerSettings::m_fSrcSat,        &SLayerSettings::m_fSrcSatMin,
    &SLayerSettings::m_fSrcSatMax,     &SLayerSettings::m_fSrcSatReset,   &SLayerSettings::m_fSrcVal,
    &SLayerSettings::m_fSrcValReset,   &SLayerSettings::m_fSrcSoftness,   &SLayerSettings::m_fDstHue,
    &SLayerSettings::m_fDstHueReset,   &SLayerSettings::m_fDstSat,        &SLayerSettings::m_fDstSatReset,
    &SLayerSettings::m_fDstVal,        &SLayerSettings::m_fDstValReset,   &SLayerSettings::m_fDstSatContrast,
    &SLayerSettings::m_fDstValContrast,
};
constexpr const char* kFloatNames[] = {
    "m_fSrcHue",     "m_fSrcHueMin",   "m_fSrcHueMax",   "m_fSrcHueReset",    "m_fSrcSat",
    "m_fSrcSatMin",  "m_fSrcSatMax",   "m_fSrcSatReset", "m_fSrcVal",         "m_fSrcValReset",
    "m_fSrcSoftness", "m_fDstHue",     "m_fDstHueReset", "m_fDstSat",         "m_fDstSatReset",
    "m_fDstVal",     "m_fDstValReset", "m_fDstSatContrast", "m_fDstValContrast",
};
static_assert(std::size(kFloats) == 19 && std::size(kFloatNames) == 19);

bool IsHue(int i) { return i <= 3 || i == 11 || i == 12; }

}  // namespace

bool SLayerSettings::IsEqualColour(const SLayerSettings& o) const
{
    if (m_bInverted != o.m_bInverted) return false;
    for (auto p : kFloats)
        if (this->*p != o.*p) return false;
    return true;
}

void SLayerSettings::AssignColour(const SLayerSettings& o)
{
    m_bInverted = o.m_bInverted;
    for (auto p : kFloats) this->*p = o.*p;
}

void SLayerSettings::Save(QSettings* s) const
{
    s->setValue("m_bActive", QVariant(m_bActive));
    s->setValue("m_bSrcFirstSet", QVariant(m_bSrcFirstSet));
    s->setValue("m_bDstFirstSet", QVariant(m_bDstFirstSet));
    s->setValue("m_bShowModifiedMask", QVariant(m_bShowModifiedMask));
    s->setValue("m_bShowSrcBaseCtrls", QVariant(m_bShowSrcBaseCtrls));
    s->setValue("m_pntSrcImagePosRel", QVariant(m_pntSrcImagePosRel));
    s->setValue("m_pntDstImagePosRel", QVariant(m_pntDstImagePosRel));
    s->setValue("m_bInverted", QVariant(m_bInverted));
    for (int i = 0; i < 19; ++i) s->setValue(kFloatNames[i], QVariant(this->*kFloats[i]));
}

namespace {

void LoadBool(QSettings* s, const char* key, bool& b) { b = s->value(key, QVariant(b)).toBool(); }

void LoadPoint(QSettings* s, const char* key, QPointF& p)
{
    const QPointF v = s->value(key, QVariant(p)).toPointF();
    if (std::isfinite(v.x()) && std::isfinite(v.y())) p = v;
}

}  // namespace

void SLayerSettings::Load(QSettings* s)
{
    LoadBool(s, "m_bActive", m_bActive);
    LoadBool(s, "m_bSrcFirstSet", m_bSrcFirstSet);
    LoadBool(s, "m_bDstFirstSet", m_bDstFirstSet);
    LoadBool(s, "m_bShowModifiedMask", m_bShowModifiedMask);
    LoadBool(s, "m_bShowSrcBaseCtrls", m_bShowSrcBaseCtrls);
    LoadPoint(s, "m_pntSrcImagePosRel", m_pntSrcImagePosRel);
    LoadPoint(s, "m_pntDstImagePosRel", m_pntDstImagePosRel);
    LoadBool(s, "m_bInverted", m_bInverted);
    for (int i = 0; i < 19; ++i) {
        float& f = this->*kFloats[i];
        bool bOk = false;
        const float v = s->value(kFloatNames[i], QVariant(f)).toFloat(&bOk);
        if (!bOk || !std::isfinite(v)) continue;
        if (IsHue(i))
            f = (v >= 0.0f && v <= 1.0f) ? v : WrapUnit(v);
        else if (kFloats[i] == &SLayerSettings::m_fSrcSatMin)
            f = std::clamp(v, 0.1f, 1.0f);
        else
            f = std::clamp(v, 0.0f, 1.0f);
    }
}

}  // namespace ColorModule
