#pragma once
// Floats kept inside their own interval, typically fractions 0..1 of an
// image's size, so a position can never leave the image.
#include <array>

// Tag for the unit-range (0..1) construction forms.
struct SRange01
{
};
inline constexpr SRange01 range01{};

class CBoundedValue
{
public:
    CBoundedValue() = default;
    explicit CBoundedValue(float fValue) { SetValue(fValue); }
    CBoundedValue(float fValue, float fMin, float fMax) : m_fMin(fMin), m_fMax(fMax) { SetValue(fValue); }

    void SetValue(float fValue);
    float GetValue() const { return m_fValue; }
    float GetMin() const { return m_fMin; }
    float GetMax() const { return m_fMax; }

    float m_fValue = 0.0f;
    float m_fMin = 0.0f;
    float m_fMax = 1.0f;
};

class CBoundedValue2
{
public:
    // Interval 0..0: only 0 is held.
    CBoundedValue2() : m_aValues{CBoundedValue(0.0f, 0.0f, 0.0f), CBoundedValue(0.0f, 0.0f, 0.0f)} {}
    explicit CBoundedValue2(SRange01) {}
    CBoundedValue2(float f0, float f1) { SetValues(f0, f1); }

    void SetValues(float f0, float f1);
    void Reset() { SetValues(0.0f, 0.0f); }
    float GetValue(int i) const { return m_aValues[i & 1].m_fValue; }
    CBoundedValue& operator[](int i) { return m_aValues[i & 1]; }
    const CBoundedValue& operator[](int i) const { return m_aValues[i & 1]; }

    CBoundedValue m_aValues[2];
};

class CBoundedValue4
{
public:
    CBoundedValue4() = default;
    explicit CBoundedValue4(SRange01) : m_aPairs{CBoundedValue2(range01), CBoundedValue2(range01)} {}

    void SetValues(float f0, float f1, float f2, float f3);
    std::array<float, 4> GetValues() const;
    float GetValue(int i) const { return m_aPairs[(i >> 1) & 1].GetValue(i & 1); }

    CBoundedValue2 m_aPairs[2];
};
