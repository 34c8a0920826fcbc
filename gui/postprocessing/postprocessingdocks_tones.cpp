// Colour tones (eight tint presets with three sliders) and grey conversion
// (eight colour filters with hue and intensity).
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/icontheme.h"
#include "gui/postprocessing/postprocessingdocks.h"

extern HDRPresetsDockWidget* g_PresetsDockWidget;

namespace {
using Dock = HDRPostProcessingDockWidget;

QString Tip(const QString& strText) { return QStringLiteral("<H4><p>") + strText + QStringLiteral("</p></H4><p></p>"); }

int ExtraWidth()
{
    const int w = MP_UI_GetScreenWidth();
    return w < 2560 ? 50 : w < 3840 ? 100 : 150;
}

HDRSlider* MakeSlider(QWidget* pParent, const QString& strTitle, const QString& strLow, const QString& strHigh,
                      const QString& strUnit, int iMax, const char* pszStops, const QString& strTip)
{
    auto* p = new HDRSlider(pParent, strTitle, strLow, strHigh, strUnit, 0, iMax, 10, 1, false,
                            QString::fromLatin1(pszStops), false, 1);
    p->setToolTip(Tip(strTip));
    p->GetSlider()->m_dKeyInterval = 400.0;
    return p;
}

const char* const kHueStops =
    "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, "
    "stop:0.83 #ff00ff, stop:1.0 #ff00ff";

struct STonePreset
{
    float fOpacity, fSaturation, fHue;
};
const STonePreset kTonePresets[8] = {{0.5f, 0.5f, 24.0f / 360.0f},  {0.75f, 0.75f, 222.0f / 360.0f},
                                     {0.5f, 0.35f, 90.0f / 360.0f}, {0.5f, 0.6f, 180.0f / 360.0f},
                                     {0.4f, 0.6f, 144.0f / 360.0f}, {0.6f, 0.25f, 270.0f / 360.0f},
                                     {0.5f, 0.4f, 57.0f / 360.0f},  {0.5f, 0.35f, 10.0f / 360.0f}};

const float kHueTable[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                               {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};

void ToneOfHue(float fHue, float* pRGB)
{
    const float x = 6.0f * fHue;
    const int i = int(x);
    const float f = x - std::floor(x);
    const float* a = kHueTable[((i % 6) + 6) % 6];
    const float* b = kHueTable[(((i + 1) % 6) + 6) % 6];
    for (int c = 0; c < 3; ++c) pRGB[c] = (1.0f - f) * a[c] + f * b[c];
}

// The colour raised to the exponent, normalised, as six hex digits.
QString GradientColour(const float* pRGB, float fExponent)
{
    float v[3];
    for (int c = 0; c < 3; ++c) v[c] = std::pow(pRGB[c], fExponent);
    const float fLength = std::max(0.001f, std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]));
    return HDRMainWindowBase::ColorToHex(int(v[0] / fLength * 255.0f), int(v[1] / fLength * 255.0f),
                                         int(v[2] / fLength * 255.0f), 1.0f);
}

struct SColourFilter
{
    const char* pszIcon;
    const char* pszTip;
    float fHue;
    const char* pszUsage;
};
// White, red, orange, yellow, green, cyan, blue, violet.
const SColourFilter kColourFilters[8] = {
    {"Farbfilter_weiss", "Tooltip Farbfilter weiss", 0.5f, "0470_ColorFilterWhite"},
    {"Farbfilter_rot", "Tooltip Farbfilter rot", 0.0f, "0471_ColorFilterRed"},
    {"Farbfilter_orange", "Tooltip Farbfilter orange", 1.0f / 12.0f, "0472_ColorFilterOrange"},
    {"Farbfilter_gelb", "Tooltip Farbfilter gelb", 1.0f / 6.0f, "0473_ColorFilterYellow"},
    {"Farbfilter_grun", "Tooltip Farbfilter grun", 1.0f / 3.0f, "0474_ColorFilterGreen"},
    {"Farbfilter_cyan", "Tooltip Farbfilter cyan", 0.5f, "0475_ColorFilterCyan"},
    {"Farbfilter_blau", "Tooltip Farbfilter blau", 2.0f / 3.0f, "0476_ColorFilterBlue"},
    {"Farbfilter_violett", "Tooltip Farbfilter violett", 5.0f / 6.0f, "0477_ColorFilterPurple"}};

}  // namespace

// ---------------------------------------------------------------- colour tones

void Dock::InitializeColorTones()
{
    const int e = ExtraWidth();
    const int iSide = MP_UI_GetScreenWidth() >= 3840 ? 24 : 18;
    m_pColorTonesGroupBox = new QGroupBox(tr("Farbtonungen"), this);
    m_pColorTonesGroupBox->setMinimumWidth(254 + e);
    m_pColorTonesGroupBox->setMaximumWidth(254 + e);
    m_pColorTonesGroupBox->setToolTip(Tip(tr("tooltip Farbtonungen Groupbox")));
    m_pContentLayout->addWidget(m_pColorTonesGroupBox);
    auto* pLayout = new QVBoxLayout(m_pColorTonesGroupBox);
    auto* pRow = new QHBoxLayout;
    pLayout->addLayout(pRow);

    m_pColorTonesResetButton = new QPushButton(m_pColorTonesGroupBox);
    m_pColorTonesResetButton->setIcon(GUI::ThemeIcon(QStringLiteral("FarbfilterToDefault")));
    m_pColorTonesResetButton->setToolTip(Tip(tr("Tooltip ColorTones Reset")));
    m_pColorTonesResetButton->setFixedSize(iSide, iSide);
    m_pColorTonesResetButton->setCheckable(false);
    m_pColorTonesResetButton->setEnabled(false);
    connect(m_pColorTonesResetButton, &QPushButton::clicked, this, &Dock::colortonesButtonClicked);
    pRow->addWidget(m_pColorTonesResetButton);
    for (int k = 0; k < 8; ++k) {
        auto* p = new QPushButton(m_pColorTonesGroupBox);
        p->setIcon(GUI::ThemeIcon(QStringLiteral("Farbtonung%1").arg(k + 1)));
        p->setToolTip(Tip(tr(QStringLiteral("Tooltip Colortones %1").arg(k + 1).toLatin1().constData())));
        p->setFixedSize(iSide, iSide);
        p->setCheckable(true);
        p->setChecked(false);
        connect(p, &QPushButton::clicked, this, &Dock::colortonesButtonClicked);
        pRow->addWidget(p);
        m_pColorTonesButtons[k] = p;
    }
    m_pColorTonesHueSlider = MakeSlider(m_pColorTonesGroupBox, tr("Farbton"), QStringLiteral("-180°"),
                                        QStringLiteral("180°"), QStringLiteral("°"), 360, kHueStops,
                                        tr("tooltip ColorTones Angle Slider"));
    m_pColorTonesSaturationSlider =
        MakeSlider(m_pColorTonesGroupBox, tr("Sättigung"), tr("gering"), tr("hoch"), QStringLiteral("%"), 100,
                   "stop:0.0 #3f3f3f, stop:1.0 #bfbfbf", tr("tooltip ColorTones Saturation Slider"));
    m_pColorTonesOpacitySlider =
        MakeSlider(m_pColorTonesGroupBox, tr("Deckkraft"), tr("gering"), tr("hoch"), QStringLiteral("%"), 100,
                   "stop:0.0 #3f3f3f, stop:1.0 #bfbfbf", tr("tooltip ColorTones Deckkraft Slider"));
    for (HDRSlider* p : {m_pColorTonesHueSlider, m_pColorTonesSaturationSlider, m_pColorTonesOpacitySlider}) {
        p->SetValueRelative(0.0f);
        p->hide();
        connect(p, &HDRSlider::valueUpdated, this, &Dock::ColorTonesChanged);
        pLayout->addWidget(p);
    }
    m_pColorTonesGroupBox->hide();
}

void Dock::colortonesButtonClicked()
{
    QObject* s = sender();
    for (QPushButton* p : m_pColorTonesButtons) p->setChecked(false);
    if (s == m_pColorTonesResetButton) {
        ReportUsage("0417_ColorTonesReset");
        for (HDRSlider* p : {m_pColorTonesOpacitySlider, m_pColorTonesSaturationSlider, m_pColorTonesHueSlider})
            p->SetValueRelative(0.0f);
    } else {
        ReportUsage("0416_ColorTonesButton");
    }
    for (int k = 0; k < 8; ++k)
        if (s == m_pColorTonesButtons[k]) {
            m_pColorTonesOpacitySlider->SetValueRelative(kTonePresets[k].fOpacity);
            m_pColorTonesSaturationSlider->SetValueRelative(kTonePresets[k].fSaturation);
            m_pColorTonesHueSlider->SetValueRelative(kTonePresets[k].fHue);
            m_pColorTonesButtons[k]->setChecked(true);
        }
    for (HDRSlider* p : {m_pColorTonesOpacitySlider, m_pColorTonesSaturationSlider, m_pColorTonesHueSlider})
        p->SetDefaultValueRelative(p->GetValueRelative());
    UpdateColorTonesControls();
    AreaRecalculation();
}

void Dock::ColorTonesChanged()
{
    UpdateColorTonesControls();
    AreaRecalculation();
}

void Dock::UpdateColorTonesControls()
{
    const bool bAny = std::any_of(std::begin(m_pColorTonesButtons), std::end(m_pColorTonesButtons),
                                  [](const QPushButton* p) { return p->isChecked(); });
    for (HDRSlider* p : {m_pColorTonesHueSlider, m_pColorTonesSaturationSlider, m_pColorTonesOpacitySlider})
        p->setVisible(bAny);
    m_pColorTonesResetButton->setEnabled(bAny);
    float tone[3];
    GetColorTonesColours(&tone[0], &tone[1], &tone[2], nullptr, nullptr, nullptr);
    m_pColorTonesSaturationSlider->SetGrooveGradient(QStringLiteral("stop:0.0 #") + GradientColour(tone, 0.01f) +
                                                     QStringLiteral(", stop:1.0 #") + GradientColour(tone, 1.01f));
}

void Dock::GetColorTonesColours(float* r, float* g, float* b, float* cr, float* cg, float* cb) const
{
    const float fHue = m_pColorTonesHueSlider->GetValueRelative();
    float tone[3], complement[3];
    ToneOfHue(fHue, tone);
    float fOpposite = fHue + 0.5f;
    if (fOpposite > 1.0f) fOpposite -= 1.0f;
    ToneOfHue(fOpposite, complement);
    float* out[6] = {r, g, b, cr, cg, cb};
    for (int c = 0; c < 3; ++c) {
        if (out[c]) *out[c] = tone[c];
        if (out[c + 3]) *out[c + 3] = complement[c];
    }
}

// ---------------------------------------------------------------- grey conversion

void Dock::InitializeGreyConversion()
{
    const int e = ExtraWidth();
    const bool bBig = MP_UI_GetScreenWidth() >= 3840;
    m_pGreyScaleGroupBox = new QGroupBox(tr("Grauwandlung"), this);
    m_pGreyScaleGroupBox->setMinimumWidth(254 + e);
    m_pGreyScaleGroupBox->setMaximumWidth(254 + e);
    m_pContentLayout->addWidget(m_pGreyScaleGroupBox);
    auto* pLayout = new QVBoxLayout(m_pGreyScaleGroupBox);
    auto* pRow = new QHBoxLayout;
    pLayout->addLayout(pRow);

    m_pFarbfilterResetButton = new QPushButton(m_pGreyScaleGroupBox);
    m_pFarbfilterResetButton->setIcon(GUI::ThemeIcon(QStringLiteral("FarbfilterToDefault")));
    m_pFarbfilterResetButton->setToolTip(Tip(tr("Tooltip Farbfilter Reset")));
    m_pFarbfilterResetButton->setFixedSize(18, bBig ? 22 : 18);
    m_pFarbfilterResetButton->setCheckable(false);
    m_pFarbfilterResetButton->setEnabled(false);
    connect(m_pFarbfilterResetButton, &QPushButton::clicked, this, &Dock::farbfilterButtonClicked);
    pRow->addWidget(m_pFarbfilterResetButton);
    const int iSide = e / 9 + 18;
    for (int k = 0; k < 8; ++k) {
        auto* p = new QPushButton(m_pGreyScaleGroupBox);
        p->setIcon(GUI::ThemeIcon(QString::fromLatin1(kColourFilters[k].pszIcon)));
        p->setToolTip(Tip(tr(kColourFilters[k].pszTip)));
        p->setFixedSize(iSide, iSide);
        p->setCheckable(false);
        connect(p, &QPushButton::clicked, this, &Dock::farbfilterButtonClicked);
        pRow->addWidget(p);
        m_pFarbfilterButtons[k] = p;
    }
    m_pGreyScaleColorSlider = MakeSlider(
        m_pGreyScaleGroupBox, tr("Farbton"), QStringLiteral("-180°"), QStringLiteral("180°"), QStringLiteral("°"), 360,
        "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, "
        "stop:0.83 #ff00ff, stop:1.0 #ff0000",
        tr("tooltip Greyscale Farbton Slider"));
    m_pGreyScaleColorSlider->SetDefaultValue(180);
    m_pGreyScaleColorSlider->SetValueRelative(0.5f);
    connect(m_pGreyScaleColorSlider, &HDRSlider::valueUpdated, this, &Dock::greyScaleColorSliderChanged);
    pLayout->addWidget(m_pGreyScaleColorSlider);
    m_pGreyScaleIntensitySlider = MakeSlider(m_pGreyScaleGroupBox, tr("Intensität"), tr("schwach"), tr("stark"),
                                             QStringLiteral("%"), 300, "stop:0 #7f7f7f, stop:1 #ffffff",
                                             tr("tooltip Greyscale Intensity Slider"));
    m_pGreyScaleIntensitySlider->SetDefaultValueRelative(0.0f);
    m_pGreyScaleIntensitySlider->ResetValue();
    connect(m_pGreyScaleIntensitySlider, &HDRSlider::valueUpdated, this, &Dock::greyScaleIntensitySliderChanged);
    pLayout->addWidget(m_pGreyScaleIntensitySlider);
    m_pGreyScaleGroupBox->hide();
}

void Dock::farbfilterButtonClicked()
{
    QObject* s = sender();
    if (s == m_pFarbfilterResetButton || s == m_pFarbfilterButtons[0]) {
        ReportUsage(s == m_pFarbfilterResetButton ? "0478_ColorFilterReset" : "0470_ColorFilterWhite");
        m_pGreyScaleColorSlider->SetValueRelative(0.5f);
        m_pGreyScaleIntensitySlider->SetValueRelative(0.0f);
    }
    for (int k = 1; k < 8; ++k)
        if (s == m_pFarbfilterButtons[k]) {
            ReportUsage(kColourFilters[k].pszUsage);
            m_pGreyScaleColorSlider->SetValueRelative(kColourFilters[k].fHue);
            m_pGreyScaleIntensitySlider->SetValueRelative(0.333f);
        }
    GreyScaleChanged();
}

void Dock::greyScaleColorSliderChanged()
{
    ReportUsage("0479_ColorFilterColor");
    GreyScaleChanged();
}

void Dock::greyScaleIntensitySliderChanged()
{
    ReportUsage("0480_ColorFilterIntensity");
    GreyScaleChanged();
}

void Dock::UpdateGreyScaleResetButton()
{
    const float fHue = m_pGreyScaleColorSlider->GetValueRelative();
    const float fIntensity = m_pGreyScaleIntensitySlider->GetValueRelative();
    m_pFarbfilterResetButton->setEnabled(std::fabs(fHue - 0.5f) >= 0.001f || std::fabs(fIntensity) >= 0.001f);
}

void Dock::GreyScaleChanged()
{
    UpdateGreyScaleResetButton();
    const float fIntensity = m_pGreyScaleIntensitySlider->GetValueRelative();
    const float fHue = m_pGreyScaleColorSlider->GetValueRelative();
    if (g_PresetsDockWidget) g_PresetsDockWidget->SetGreyScaleForAllPresets(fHue, fIntensity);
    if (m_pPostProcessing) {
        m_pPostProcessing->setGreyScaleColor(fHue);
        m_pPostProcessing->setGreyScaleIntensity(fIntensity);
    }
    AreaRecalculation();
}
