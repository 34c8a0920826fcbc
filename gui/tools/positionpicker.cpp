#include "gui/tools/positionpicker.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>
#include <cstring>

#include "engine/imaging/mp_colorwheel.h"

namespace {

struct SPresetRow
{
    const char* pszText;
    float aPoints[12];
};

// Control points 0..5 of every preset; points 6..127 are (0, 0).
const SPresetRow s_aPresets[2][HDRPositionPicker::kPresetCount] = {
    {
        {"eSplGradation linear", {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}},
        {"eSplGradation over exposed", {0, 0, 0.2f, 0.27f, 0.4f, 0.52f, 0.6f, 0.74f, 0.8f, 0.9f, 1, 1}},
        {"eSplGradation under exposed", {0, 0, 0.2f, 0.08f, 0.4f, 0.2f, 0.6f, 0.39f, 0.8f, 0.7f, 1, 1}},
        {"eSplGradation compress", {0, 0, 0.2f, 0.26f, 0.4f, 0.45f, 0.6f, 0.55f, 0.8f, 0.75f, 1, 1}},
        {"eSplGradation expand", {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1}},
        {"eSplGradation compress intense", {0, 0, 0.2f, 0.4f, 0.4f, 0.49f, 0.6f, 0.51f, 0.8f, 0.6f, 1, 1}},
        {"eSplGradation overexpand", {0, 0.2f, 0.2f, 0, 0.4f, 0.3f, 0.6f, 0.7f, 0.8f, 1, 1, 0.8f}},
        {"eSplGradation bright light", {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.65f, 0.8f, 0.88f, 1, 1}},
        {"eSplGradation deep shadow", {0, 0, 0.2f, 0.12f, 0.4f, 0.35f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}},
        {"eSplGradation Artwork", {0, 0, 0.2f, 0.16f, 0.27f, 0.33f, 0.73f, 0.67f, 0.8f, 0.84f, 1, 1}},
        {"eSplGradation inverted", {0, 1, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1, 0}},
    },
    {
        {"eSplEffect flat", {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}},
        {"eSplEffect lights", {0, 0, 0.2f, 0.02f, 0.4f, 0.04f, 0.6f, 0.2f, 0.8f, 0.8f, 1, 1}},
        {"eSplEffect midtones", {0, 0, 0.2f, 0.15f, 0.4f, 0.85f, 0.6f, 0.85f, 0.8f, 0.15f, 1, 0}},
        {"eSplEffect shadows", {0, 1, 0.2f, 0.8f, 0.4f, 0.2f, 0.6f, 0.04f, 0.8f, 0.02f, 1, 0}},
        {"eSplEffect extremes", {0, 1, 0.15f, 0.8f, 0.3f, 0.3f, 0.7f, 0.3f, 0.85f, 0.8f, 1, 1}},
        {"eSplEffect constant low", {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1}},
        {"eSplEffect cut extremes", {0, 1, 0.2f, 0.9f, 0.4f, 0.65f, 0.6f, 0.35f, 0.8f, 0.1f, 1, 0}},
        {"eSplEffect protect light", {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0}},
        {"eSplEffect protect shadow", {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}},
        {"eSplEffect protect light&shadow", {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0}},
        {"eSplEffect centered", {0, 0.5f, 0.2f, 0.9f, 0.4f, 1, 0.6f, 1, 0.8f, 0.9f, 1, 0.5f}},
    },
};

const char* const s_aCustomTexts[2] = {"eSplGradation custom", "eSplEffect custom"};

float Distance(HDRPositionPicker::SPoint a, float x, float y)
{
    return std::sqrt((a.x - x) * (a.x - x) + (a.y - y) * (a.y - y));
}

}  // namespace

HDRPositionPicker::SPoint HDRPositionPicker::PresetPoint(int iCategory, int iPreset, int i)
{
    if (iCategory < 0 || iCategory > 1 || iPreset < 0 || iPreset >= kPresetCount || i < 0 || i > 5)
        return {};
    const float* p = s_aPresets[iCategory][iPreset].aPoints;
    return {p[2 * i], p[2 * i + 1]};
}

const char* HDRPositionPicker::PresetText(int iCategory, int iComboIndex)
{
    if (iCategory < 0 || iCategory > 1 || iComboIndex < 0 || iComboIndex > kPresetCount)
        return "";
    return iComboIndex == 0 ? s_aCustomTexts[iCategory] : s_aPresets[iCategory][iComboIndex - 1].pszText;
}

HDRPositionPicker::HDRPositionPicker(int iMode, const QString& title, QWidget* pParent, int iCategory)
    : QWidget(pParent)
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    if (iMode != eModeGeometry && !title.isEmpty())
        m_pLayout->addWidget(new QLabel(title, this));
    if (iMode == eModeCurve && (iCategory == 0 || iCategory == 1))
    {
        QComboBox* pCombo = new QComboBox(this);
        pCombo->setObjectName(iCategory == 0 ? "gradationPresetCombo" : "effectPresetCombo");
        for (int k = 0; k <= kPresetCount; ++k)
            pCombo->addItem(tr(PresetText(iCategory, k)));
        pCombo->setMaxVisibleItems(12);
        connect(pCombo, &QComboBox::currentIndexChanged, this, &HDRPositionPicker::comboBoxIndexChanged);
        m_pLayout->addWidget(pCombo);
        m_pPresetCombo[iCategory] = pCombo;
    }
    if (iMode == eModeGeometry)
        hide();
    m_iMode = iMode;
}

HDRPositionPicker::~HDRPositionPicker() = default;

QComboBox* HDRPositionPicker::PresetComboBox(int iCategory) const
{
    return iCategory == 0 || iCategory == 1 ? m_pPresetCombo[iCategory] : nullptr;
}

void HDRPositionPicker::SetSpin(QSpinBox* pSpin, int v)
{
    if (!pSpin)
        return;
    const QSignalBlocker block(pSpin);
    pSpin->setValue(v);
}

void HDRPositionPicker::SetDefaultPosition(float x, float y, int i)
{
    if (ValidIndex(i))
        m_aDefaultPositions[i] = {x, y};
}

void HDRPositionPicker::SetDefaultColor(int r, int g, int b)
{
    if (m_iMode != eModeColor)
        return;
    const float fr = float(r) / 255.0f, fg = float(g) / 255.0f, fb = float(b) / 255.0f;
    float x = 0.5f, y = 0.5f;
    MP_ColorWheelPositionOf(fr, fg, fb, &x, &y);
    m_aDefaultPositions[0] = {x, y};
    m_aDefaultPositions[1] = {fr, fg};
    m_aDefaultPositions[2].x = fb;
}

void HDRPositionPicker::SetDefaultColorF(float r, float g, float b)
{
    SetDefaultColor(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f));
}

void HDRPositionPicker::SetPosition(float x, float y, int i)
{
    if (m_iMode == eModeColor)
    {
        float r = 0.0f, g = 0.0f, b = 0.0f;
        MP_ColorWheelColorAt(x, y, &r, &g, &b);
        const int R = int(r * 255.0f), G = int(g * 255.0f), B = int(b * 255.0f);
        m_aPositions[0] = {x, y};
        m_aPositions[1] = {float(R) / 255.0f, float(G) / 255.0f};
        m_aPositions[2].x = float(B) / 255.0f;
        SetSpin(m_pRSpin, R);
        SetSpin(m_pGSpin, G);
        SetSpin(m_pBSpin, B);
        return;
    }
    if (!ValidIndex(i))
        return;
    m_aPositions[i] = {x, y};
    if (m_iMode == eModePosition)
    {
        if (m_pXSpin)
            SetSpin(m_pXSpin, int(float(m_pXSpin->maximum() + 1) * x));
        if (m_pYSpin)
            SetSpin(m_pYSpin, int(float(m_pYSpin->maximum() + 1) * y));
    }
}

void HDRPositionPicker::SetColor(int r, int g, int b)
{
    if (m_iMode != eModeColor)
        return;
    const float fr = float(r) / 255.0f, fg = float(g) / 255.0f, fb = float(b) / 255.0f;
    float x = 0.5f, y = 0.5f;
    MP_ColorWheelPositionOf(fr, fg, fb, &x, &y);
    m_aPositions[0] = {x, y};
    m_aPositions[1] = {fr, fg};
    m_aPositions[2].x = fb;
    SetSpin(m_pRSpin, r);
    SetSpin(m_pGSpin, g);
    SetSpin(m_pBSpin, b);
}

void HDRPositionPicker::SetColorF(float r, float g, float b)
{
    SetColor(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f));
}

void HDRPositionPicker::MovePosition(float x, float y, int i)
{
    ConstrainPosition(x, y, i);
    SetPosition(x, y, i);
    UpdateDisplay();
}

void HDRPositionPicker::ConstrainPosition(float& x, float& y, int i) const
{
    if (!ValidIndex(i))
        return;
    switch (m_iMode)
    {
    case eModeColor: {
        const float dx = x - 0.5f, dy = y - 0.5f;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > 0.5f)
        {
            x = 0.5f + 0.5f * dx / d;
            y = 0.5f + 0.5f * dy / d;
        }
        break;
    }
    case eModeLine:
        if (Distance(m_aPositions[i == 0 ? 1 : 0], x, y) <= 0.05f)
        {
            x = m_aPositions[i].x;
            y = m_aPositions[i].y;
        }
        break;
    case eModeThreePoints:
        if (i > 2)
            break;
        for (int k = 0; k < 3; ++k)
            if (k != i && Distance(m_aPositions[k], x, y) <= 0.05f)
            {
                x = m_aPositions[i].x;
                y = m_aPositions[i].y;
                break;
            }
        break;
    case eModeCurve:
        if (i > 5)
            break;
        if (i > 0 && x < m_aPositions[i - 1].x + 0.05f)
            x = m_aPositions[i].x;
        if (i < 5 && x > m_aPositions[i + 1].x - 0.05f)
            x = m_aPositions[i].x;
        if (i == 0)
            x = 0.0f;
        if (i == 5)
            x = 1.0f;
        break;
    default:
        break;
    }
}

void HDRPositionPicker::SetPositionGroup(float x0, float y0, float x1, float y1, float x2, float y2, float x3,
                                         float y3, int g)
{
    const float a[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
    for (int k = 0; k < 4; ++k)
    {
        const long long i = 4LL * g + k;
        if (i >= 0 && i < kPointCount)
            SetPosition(a[2 * k], a[2 * k + 1], int(i));
    }
}

void HDRPositionPicker::GetPositionGroup(float* x0, float* y0, float* x1, float* y1, float* x2, float* y2, float* x3,
                                         float* y3, int g) const
{
    float* out[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
    for (int k = 0; k < 4; ++k)
    {
        const long long i = 4LL * g + k;
        if (i < 0 || i >= kPointCount)
            continue;
        if (out[2 * k])
            *out[2 * k] = m_aPositions[i].x;
        if (out[2 * k + 1])
            *out[2 * k + 1] = m_aPositions[i].y;
    }
}

void HDRPositionPicker::GetPositions(void* pOut) const
{
    if (pOut)
        std::memcpy(pOut, m_aPositions, sizeof(m_aPositions));
}

void HDRPositionPicker::GetDefaultPositions(void* pOut) const
{
    if (pOut)
        std::memcpy(pOut, m_aDefaultPositions, sizeof(m_aDefaultPositions));
}

void HDRPositionPicker::SetCurveCategory(int iCategory, int iPreset)
{
    if (m_iMode == eModeCurve && (iCategory == 0 || iCategory == 1) && m_pPresetCombo[iCategory])
        m_pPresetCombo[iCategory]->setCurrentIndex(iPreset);  // a changed index applies the preset
    m_iCurveCategory = iCategory;
    m_iCurvePreset = iPreset;
    std::memcpy(m_aDefaultPositions, m_aPositions, sizeof(m_aPositions));
}

void HDRPositionPicker::comboBoxIndexChanged(int iIndex)
{
    if (m_iMode != eModeCurve || iIndex < 1 || iIndex > kPresetCount)
        return;
    // The category is the sending combo box's (the category field may not be
    // set yet while SetCurveCategory runs).
    int c = m_iCurveCategory == 1 ? 1 : 0;
    if (QObject* pSender = sender())
    {
        if (pSender == m_pPresetCombo[0])
            c = 0;
        else if (pSender == m_pPresetCombo[1])
            c = 1;
        else
            return;
    }
    for (int i = 0; i < kPointCount; ++i)
    {
        const SPoint p = PresetPoint(c, iIndex - 1, i);
        SetPosition(p.x, p.y, i);
    }
    UpdateDisplay();
    emit valueUpdated();
}

void HDRPositionPicker::SelectMatchingCurvePreset()
{
    if (m_iMode != eModeCurve)
        return;
    const int c = m_iCurveCategory;
    QComboBox* pCombo = PresetComboBox(c);
    if (!pCombo)
        return;
    int iIndex = 0;
    for (int p = 0; p < kPresetCount && iIndex == 0; ++p)
    {
        bool bMatch = true;
        for (int i = 0; i < kPointCount && bMatch; ++i)
        {
            const SPoint q = PresetPoint(c, p, i);
            // A NaN coordinate never matches.
            bMatch = std::fabs(q.x - m_aPositions[i].x) <= 0.05f && std::fabs(q.y - m_aPositions[i].y) <= 0.05f;
        }
        if (bMatch)
            iIndex = p + 1;
    }
    const QSignalBlocker block(pCombo);
    pCombo->setCurrentIndex(iIndex);
}

void HDRPositionPicker::ResetPositions(bool bRedraw)
{
    switch (m_iMode)
    {
    case eModePosition:
        SetPosition(m_aDefaultPositions[0].x, m_aDefaultPositions[0].y, 0);
        break;
    case eModeLine:
    case eModeThreePoints:
        for (int i = 0; i <= (m_iMode == eModeLine ? 1 : 2); ++i)
            SetPosition(m_aDefaultPositions[i].x, m_aDefaultPositions[i].y, i);
        break;
    case eModeCurve:
        SetCurveCategory(m_iCurveCategory, m_iCurvePreset);
        return;
    case eModeColor:
        m_aPositions[0] = m_aDefaultPositions[0];
        m_aPositions[1] = m_aDefaultPositions[1];
        m_aPositions[2].x = m_aDefaultPositions[2].x;
        SetSpin(m_pRSpin, int(std::lround(m_aPositions[1].x * 255.0f)));
        SetSpin(m_pGSpin, int(std::lround(m_aPositions[1].y * 255.0f)));
        SetSpin(m_pBSpin, int(std::lround(m_aPositions[2].x * 255.0f)));
        break;
    case eModeGeometry:
        for (int i = 0; i < kPointCount; ++i)
            SetPosition(m_aDefaultPositions[i].x, m_aDefaultPositions[i].y, i);
        break;
    default:
        break;
    }
    if (bRedraw)
        UpdateDisplay();
}

void HDRPositionPicker::UpdateDisplay()
{
    // The picture label belongs to the picker's visible side; geometry pickers
    // never have one.
    if (!m_pPictureLabel)
        return;
    m_pPictureLabel->update();
}
