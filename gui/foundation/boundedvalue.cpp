#include "gui/foundation/boundedvalue.h"

void CBoundedValue::SetValue(float fValue)
{
    const float lo = m_fMax >= m_fMin ? m_fMin : m_fMax;
    const float hi = m_fMax >= m_fMin ? m_fMax : m_fMin;
    if (fValue < lo)
        fValue = lo;
    else if (fValue > hi)
        fValue = hi;
    else if (fValue != fValue)
        fValue = lo;  // NaN would break the invariant
    m_fValue = fValue;
}

void CBoundedValue2::SetValues(float f0, float f1)
{
    m_aValues[0].SetValue(f0);
    m_aValues[1].SetValue(f1);
}

void CBoundedValue4::SetValues(float f0, float f1, float f2, float f3)
{
    m_aPairs[0].SetValues(f0, f1);
    m_aPairs[1].SetValues(f2, f3);
}

std::array<float, 4> CBoundedValue4::GetValues() const
{
    return {m_aPairs[0].GetValue(0), m_aPairs[0].GetValue(1), m_aPairs[1].GetValue(0), m_aPairs[1].GetValue(1)};
}
