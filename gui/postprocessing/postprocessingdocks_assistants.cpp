// The optimizer assistant (five trends with offsets, variant browser), the
// structure assistant (eleven types of four classes) and the light effect of
// tone mapping (multiple mode and edge protection).
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/widgets/algorithmbrowser.h"
#include "gui/foundation/dialog.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/modalseam.h"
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

bool Big() { return MP_UI_GetScreenWidth() >= 3840; }

QGroupBox* MakeAreaBox(Dock* pDock, QVBoxLayout* pContent, const QString& strTitle, const QString& strTip)
{
    auto* p = new QGroupBox(strTitle, pDock);
    p->setMinimumWidth(254 + ExtraWidth());
    p->setMaximumWidth(254 + ExtraWidth());
    p->setToolTip(Tip(strTip));
    pContent->addWidget(p);
    return p;
}

HDRSlider* MakeSlider(QWidget* pParent, const QString& strTitle, const QString& strLow, const QString& strHigh,
                      int iMin, int iMax, const char* pszStops, const QString& strTip)
{
    auto* p = new HDRSlider(pParent, strTitle, strLow, strHigh, QStringLiteral("%"), iMin, iMax, 10, 1, false,
                            QString::fromLatin1(pszStops), false, 1);
    p->setToolTip(Tip(strTip));
    p->GetSlider()->m_dKeyInterval = 400.0;
    return p;
}

QWidget* MakeSeparator(QWidget* pParent, int iHeight)
{
    auto* p = new QWidget(pParent);
    p->setFixedHeight(iHeight);
    const QString strSheet = QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;");
    const HDRMainWindowBase* pMain = HDRMainWindowBase::Instance();
    p->setStyleSheet(pMain ? pMain->PrepareStyleSheet(strSheet) : strSheet);
    return p;
}

struct SOptimizerRow
{
    const char* pszIcon;
    const char* pszText;
    const char* pszTip;
    const char* pszLow;
    const char* pszHigh;
    const char* pszSliderTip;
    void (Dock::*button)();
    void (Dock::*slider)();
};
const SOptimizerRow kOptimizerRows[5] = {
    {"OptimizerEntrauschen", "optimale Entrauschung", "tooltip Entrauschen Optimal", "schwächer", "stärker",
     "tooltip Entrauschen Slider", &Dock::optimizeDenoiseButtonClicked, &Dock::optimizeDenoiseSliderChanged},
    {"OptimizerTonwert", "optimaler Tonwert", "tooltip Gamma Optimal", "dunkel", "hell", "tooltip Gamma Slider",
     &Dock::optimizeGammaButtonClicked, &Dock::optimizeGammaSliderChanged},
    {"OptimizerKlarheity", "optimale Klarheit", "tooltip Klarheit Optimal", "schwach", "stark",
     "tooltip Klarheit Slider", &Dock::optimizeContrastButtonClicked, &Dock::optimizeContrastSliderChanged},
    {"OptimizerColor", "optimale Dynamik", "tooltip Farbdynamik Optimal", "gering", "hoch", "tooltip Farbdynamik Slider",
     &Dock::optimizeColorButtonClicked, &Dock::optimizeColorSliderChanged},
    {"OptimizerScharf", "optimale Schärfe", "tooltip Schärfen Optimal", "gering", "hoch", "tooltip Schärfen Slider",
     &Dock::optimizeSharpenButtonClicked, &Dock::optimizeSharpenSliderChanged}};

const char* const kOptimizerTypes[8] = {
    "Optimierungstyp: natürlich", "Optimierungstyp: brillant",       "Optimierungstyp: fein",
    "Optimierungstyp: weich",     "Optimierungstyp: intensiv",       "Optimierungstyp: gedeckte Farben",
    "Optimierungstyp: High Key",  "Optimierungstyp: Low Key"};

struct SStructureType
{
    const char* pszIcon;
    const char* pszTip;
    const char* apszTitles[4];
    const char* apszColours[4];
    uint32_t auiClassColours[4];
};
const SStructureType kStructureTypes[11] = {
    {nullptr, "tooltip Struktur Typ keiner", {"leer", "leer", "leer", "leer"}, {}, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
    {"StrukturTyp_01_Wiese", "tooltip Struktur Typ Landschaft",
     {"organisch", "blauer Himmel", "Wolken/Nebel", "andere"}, {"7fdf7f", "7f7fdf", "dfdfdf", "df7fdf"},
     {0x1FDF1F, 0x1F1FDF, 0xDFDFDF, 0xDF1FDF}},
    {"StrukturTyp_02_Altstadt", "tooltip Struktur Typ Altstadt", {"Himmel", "Holz/Steine", "Beton/Wolken", "andere"},
     {"7f7fdf", "dfaf7f", "dfdfdf", "df7fdf"}, {0x1F1FDF, 0xDFAF1F, 0xDFDFDF, 0xDF1FDF}},
    {"StrukturTyp_03_Strand", "tooltip Struktur Typ Strand", {"Sand", "Wasser/Himmel", "Wolken/Gischt", "andere"},
     {"dfbf7f", "7f7fdf", "dfdfdf", "df7fdf"}, {0xDFBF1F, 0x1F1FDF, 0xDFDFDF, 0xDF1FDF}},
    {"StrukturTyp_04_Blume", "tooltip Struktur Typ Blumen", {"Himmel", "Blüten", "organisch", "andere"},
     {"7f7fdf", "df7f7f", "7fdf7f", "df7fdf"}, {0x1F1FDF, 0xDF1F1F, 0x1FDF1F, 0xDF1FDF}},
    {"StrukturTyp_05_Wald", "tooltip Struktur Typ Wald", {"grünes Laub", "Herbstlaub", "Himmel/Wolken", "andere"},
     {"7fdf7f", "df9f7f", "7f7fdf", "df7fdf"}, {0x1FDF1F, 0xDF5F1F, 0x1F1FDF, 0xDF1FDF}},
    {"StrukturTyp_06_Wuste", "tooltip Struktur Typ Wüste", {"Sand/Steine", "organisch", "Himmel/Wolken", "andere"},
     {"dfaf7f", "7fdf7f", "7f7fdf", "df7fdf"}, {0xDF8F1F, 0x1FDF1F, 0x1F1FDF, 0xDF1FDF}},
    {"StrukturTyp_07_Schneeberg", "tooltip Struktur Typ Schneeberge",
     {"Schnee/Wolken", "blauer Himmel", "organisch", "andere"}, {"dfdfdf", "7f7fdf", "7fdf7f", "df7fdf"},
     {0xDFDFDF, 0x1F1FDF, 0x1FDF1F, 0xDF1FDF}},
    {"StrukturTyp_08_Sharpness", "tooltip Struktur Typ Schärfe",
     {"hohe Schärfe", "mittlere Schärfe", "geringe Schärfe", "leer"}, {"df7f7f", "7fdf7f", "7f7fdf", "dfdfdf"},
     {0xDF1F1F, 0x1FDF1F, 0x1F1FDF, 0x0F0F0F}},
    {"StrukturTyp_09_Luminanz", "tooltip Struktur Typ Helligkeit", {"Lichter", "Mitteltöne", "Schatten", "leer"},
     {"dfdf7f", "bfbfbf", "7f7fdf", "dfdfdf"}, {0xDFDF7F, 0xBFBFBF, 0x1F1F7F, 0x0F0F0F}},
    {"StrukturTyp_10_Saturation", "tooltip Struktur Typ Farbe",
     {"kräftige Farbe", "normale Farbe", "gringe Farbe", "leer"}, {"df7f7f", "afaf5f", "afafaf", "dfdfdf"},
     {0xDF1F1F, 0xDFDF7F, 0xAFAFAF, 0x0F0F0F}}};

}  // namespace

// ---------------------------------------------------------------- optimizer

void Dock::InitializeOptimizerArea()
{
    const bool bBig = Big();
    m_pOptimizeGroupBox =
        MakeAreaBox(this, m_pContentLayout, tr("Optimierungs-Assistent"), tr("tooltip Optimierungs-Assistent"));
    auto* pLayout = new QVBoxLayout(m_pOptimizeGroupBox);

    m_pOptimizeTypBrowserButton = new QPushButton(m_pOptimizeGroupBox);
    m_pOptimizeTypBrowserButton->setIcon(GUI::ThemeIcon(QStringLiteral("HDRBrowser")));
    m_pOptimizeTypBrowserButton->setToolTip(Tip(tr("Tooltip OptimizerVarianten Browser Button")));
    m_pOptimizeTypBrowserButton->setFixedSize(32, bBig ? 32 : 26);
    m_pOptimizeTypBrowserButton->setCheckable(false);
    m_pOptimizeTypBrowserButton->setFlat(false);
    m_pOptimizeTypComboBox = new GUI::CComboBox(m_pOptimizeGroupBox, false);
    m_pOptimizeTypComboBox->setToolTip(Tip(tr("Tooltip OptimizeType Combobox")));
    m_pOptimizeTypComboBox->setFixedHeight(bBig ? 32 : 26);
    m_pOptimizeTypComboBox->setMaxVisibleItems(20);
    for (const char* psz : kOptimizerTypes) m_pOptimizeTypComboBox->addItem(tr(psz));
    m_pOptimizeTypComboBox->setCurrentIndex(0);
    auto* pRow = new QHBoxLayout;
    pRow->addWidget(m_pOptimizeTypBrowserButton);
    pRow->addWidget(m_pOptimizeTypComboBox, 1);
    pLayout->addLayout(pRow);

    m_pOptimizeResetButton = new QPushButton(m_pOptimizeGroupBox);
    m_pOptimizeResetButton->setIcon(GUI::ThemeIcon(QStringLiteral("ResetOptimizer")));
    m_pOptimizeResetButton->setToolTip(Tip(tr("Tooltip Optimizer Reset")));
    m_pOptimizeResetButton->setFixedSize(18, 18);
    m_pOptimizeResetButton->setCheckable(false);
    m_pOptimizeResetButton->setFlat(true);
    m_pOptimizeResetButton->setEnabled(false);
    auto makeAll = [&](QPushButton*& p, const char* text, const char* tip) {
        p = new QPushButton(tr(text), m_pOptimizeGroupBox);
        p->setToolTip(Tip(tr(tip)));
        p->setFixedHeight(bBig ? 24 : 20);
        p->setCheckable(true);
        p->setFlat(true);
    };
    makeAll(m_pOptimizeAllActiveButton, "Alle aktivieren", "tooltip Optimize Alle aktivieren");
    makeAll(m_pOptimizeAllInActiveButton, "Alle abschalten", "tooltip Optimize Alles abschalten");
    pRow = new QHBoxLayout;
    pRow->addWidget(m_pOptimizeResetButton);
    pRow->addWidget(m_pOptimizeAllActiveButton);
    pRow->addWidget(m_pOptimizeAllInActiveButton);
    pLayout->addLayout(pRow);

    m_pOptimizeOpacitySlider = MakeSlider(m_pOptimizeGroupBox, tr("Deckkraft"), QStringLiteral("-"),
                                          QStringLiteral("+"), 0, 100, "stop:0 #3f3f3f, stop:1 #bfbfbf",
                                          tr("tooltip OptimizerOpacity Slider"));
    m_pOptimizeOpacitySlider->SetDefaultValueRelative(1.0f);
    m_pOptimizeOpacitySlider->SetValueRelative(1.0f);
    pLayout->addWidget(m_pOptimizeOpacitySlider);
    pLayout->addSpacing(10);

    for (int r = 0; r < 5; ++r) {
        const SOptimizerRow& row = kOptimizerRows[r];
        SOptimizerTrend& t = m_aOptimizerTrends[r];
        t.pButton = new QPushButton(GUI::ThemeIcon(QString::fromLatin1(row.pszIcon)), tr(row.pszText),
                                    m_pOptimizeGroupBox);
        t.pButton->setToolTip(Tip(tr(row.pszTip)));
        t.pButton->setCheckable(true);
        t.pButton->setChecked(false);
        t.pButton->setFixedHeight(bBig ? 40 : 32);
        t.pSlider = new HDRSlider(m_pOptimizeGroupBox, tr(row.pszLow), tr(row.pszHigh));
        t.pSlider->setToolTip(Tip(tr(row.pszSliderTip)));
        t.pSlider->SetTracking(false);
        t.pSlider->SetGrooveGradient(QStringLiteral("stop:0 #5f5f5f, stop:1 #5f5f5f"));
        t.pSlider->SetDefaultValueRelative(0.5f);
        t.pSlider->SetValueRelative(0.5f);
        pLayout->addWidget(t.pButton);
        pLayout->addWidget(t.pSlider);
        connect(t.pButton, &QPushButton::clicked, this, row.button);
        connect(t.pSlider, &HDRSlider::valueUpdated, this, row.slider);
        t.pSlider->setVisible(false);
    }
    connect(m_pOptimizeTypBrowserButton, &QPushButton::clicked, this, &Dock::optimizeTypBrowserButtonClicked);
    connect(m_pOptimizeTypComboBox, &QComboBox::currentIndexChanged, this, &Dock::optimizeTypComboBoxChanged);
    connect(m_pOptimizeResetButton, &QPushButton::clicked, this, &Dock::optimizeResetButtonClicked);
    connect(m_pOptimizeAllActiveButton, &QPushButton::clicked, this, &Dock::optimizeAllActiveButtonClicked);
    connect(m_pOptimizeAllInActiveButton, &QPushButton::clicked, this, &Dock::optimizeAllInActiveButtonClicked);
    connect(m_pOptimizeOpacitySlider, &HDRSlider::valueUpdated, this, &Dock::optimizeOpacitySliderChanged);
    m_pOptimizeTypBrowserButton->setVisible(false);
    m_pOptimizeTypComboBox->setVisible(false);
    m_pOptimizeOpacitySlider->setVisible(false);
    m_pOptimizeGroupBox->hide();
}

QString Dock::BuildTrendGradient(float fTrend, float fCurrent)
{
    const float d = 0.001f;
    auto stop = [](float p, const char* colour) { return QString::asprintf(", stop:%f #%s", double(p), colour); };
    QString s = QStringLiteral("stop:0 #5f5f5f");
    if (fTrend == fCurrent)
        s += stop(fTrend - d, "5f5f5f") + stop(fTrend, "bfbfbf") + stop(fCurrent + d, "5f5f5f");
    else if (fCurrent > fTrend)
        s += stop(fTrend - d, "5f5f5f") + stop(fTrend, "bfbfbf") + stop(fCurrent, "bfbfbf") + stop(fCurrent + d, "5f5f5f");
    else
        s += stop(fCurrent - d, "5f5f5f") + stop(fCurrent, "9f9f9f") + stop(fTrend, "9f9f9f") + stop(fTrend + d, "5f5f5f");
    return s + QStringLiteral(", stop:1 #5f5f5f");
}

void Dock::SetOptimizerTrend(int iRecord, float fTrend)
{
    SOptimizerTrend& t = m_aOptimizerTrends[iRecord];
    if (!t.pSlider) return;
    t.fTrend = fTrend;
    t.pSlider->SetValueRelative(std::clamp(fTrend + t.fOffset, 0.0f, 1.0f));
    t.pSlider->SetDefaultValueRelative(fTrend);
    const float fCurrent = t.pSlider->GetValueRelative();
    t.pSlider->SetGrooveGradient(
        BuildTrendGradient(std::clamp(fTrend, 0.01f, 0.99f), std::clamp(fCurrent, 0.01f, 0.99f)));
}

void Dock::OptimizerButtonClicked(int iRecord)
{
    SOptimizerTrend& t = m_aOptimizerTrends[iRecord];
    if (t.pButton->isChecked()) t.fOffset = t.fStoredOffset;
    RequestRecalculation(true, true);
}

void Dock::OptimizerSliderChanged(int iRecord)
{
    SOptimizerTrend& t = m_aOptimizerTrends[iRecord];
    t.fOffset = t.pSlider->GetValueRelative() - t.fTrend;
    RequestRecalculation(true, true);
}

void Dock::optimizeAllActiveButtonClicked()
{
    if (m_pOptimizeGroupBox->isVisible()) m_pOptimizeGroupBox->adjustSize();
    ReportUsage("0452_OptimizerOn");
    RequestRecalculation(true, true);
}

void Dock::optimizeAllInActiveButtonClicked()
{
    if (m_pOptimizeGroupBox->isVisible()) m_pOptimizeGroupBox->adjustSize();
    ReportUsage("0453_OptimizerOff");
    RequestRecalculation(true, true);
}

void Dock::optimizeOpacitySliderChanged()
{
    ReportUsage("0455_OptimizerOpacity");
    RequestRecalculation(true, true);
}

void Dock::optimizeTypComboBoxChanged(int)
{
    std::cout << "HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()" << std::endl;
    ReportUsage("0451_OptimizerTypeChanged");
    RequestRecalculation(true, true);
}

void Dock::optimizeResetButtonClicked()
{
    if (!GUI::SecurityQuery(this, tr("Alle Trends löschen?"), tr("Sollen alle Trends gelöscht werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    ReportUsage("0454_OptimizerReset");
    ResetOptimizerTrends();
}

void Dock::ResetOptimizerTrends()
{
    if (!m_strSettingsFolder.isEmpty()) {
        const QString strPath = m_strSettingsFolder + QStringLiteral("optimizer.ini");
        if (QFile::exists(strPath)) QFile::remove(strPath);
    }
    for (SOptimizerTrend& t : m_aOptimizerTrends) t.fOffset = t.fStoredOffset = 0.0f;
    for (int r = 0; r < 5; ++r) SetOptimizerTrend(r, m_aOptimizerTrends[r].fTrend);
    if (m_AreaHost.postProcessingActive && m_AreaHost.postProcessingActive()) {
        if (g_PresetsDockWidget) g_PresetsDockWidget->StopPreviewCreation();
        RequestRecalculation(true, true);
        if (g_PresetsDockWidget) g_PresetsDockWidget->RecalculatePreviews(true);
    }
}

void Dock::optimizeTypBrowserButtonClicked()
{
    QPushButton* pGamma = m_aOptimizerTrends[1].pButton;
    QPushButton* pContrast = m_aOptimizerTrends[2].pButton;
    const bool bAsk = !(pGamma->isChecked() && pContrast->isChecked());
    if (bAsk &&
        !GUI::SecurityQuery(this, tr("Optimierungen einschalten?"),
                            tr("Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten "
                               "die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese "
                               "Optimierungen aktivieren?"),
                            tr("Ja"), tr("Nein"), true, false))
        return;
    if (!m_pAlgorithmBrowser) m_pAlgorithmBrowser = new HDRAlgorithmBrowser(this);
    ReportUsage("0450_OptimizerBrowser");
    const bool bPreviewSize = PreviewSizeMode();
    if (m_PPHost.saveView) m_PPHost.saveView();
    if (g_PresetsDockWidget) g_PresetsDockWidget->StopPreviewCreation();
    if (!bPreviewSize) TogglePreviewMode();
    if (bAsk) {
        if (!pGamma->isChecked()) {
            pGamma->setChecked(true);
            optimizeGammaButtonClicked();
        }
        if (!pContrast->isChecked()) {
            pContrast->setChecked(true);
            optimizeContrastButtonClicked();
        }
        if (g_PresetsDockWidget) g_PresetsDockWidget->StopPreviewCreation();
    }

    const int n = m_pOptimizeTypComboBox->count();
    const int c = m_pOptimizeTypComboBox->currentIndex();
    MP_UI_SetPreviewCreationMode(1);
    MP_UI_SetPreviewCreationTime(0.0f);
    QElapsedTimer timer;
    timer.start();
    QStringList names;
    std::vector<std::vector<unsigned char>> tiles;
    for (int i = 0; i < n && i < HDRAlgorithmBrowser::kMaxVariants; ++i) {
        MP_UI_SetPreviewCreationProgress(float(i + 1) / float(n));
        m_pOptimizeTypComboBox->SetCurrentIndex(i, true);
        RequestRecalculation(true, true);
        MP_UI_SetPreviewCreationTime(float(timer.elapsed()));
        int w = 0, h = 0;
        const quint16* pImage = m_PPHost.currentImage ? m_PPHost.currentImage(&w, &h) : nullptr;
        std::vector<unsigned char> rgb;
        if (pImage && w > 0 && h > 0) {
            rgb.resize(size_t(w) * size_t(h) * 3);
            for (size_t k = 0; k < rgb.size(); ++k) rgb[k] = static_cast<unsigned char>(pImage[k] >> 8);
        }
        tiles.push_back(std::move(rgb));
        m_pAlgorithmBrowser->SetVariantImage(tiles.back().empty() ? nullptr : tiles.back().data(), i, w, h);
        names << m_pOptimizeTypComboBox->itemText(i);
        if (i == c) m_pAlgorithmBrowser->m_iCurrent = i;
    }
    MP_UI_SetPreviewCreationMode(0);
    if (g_PresetsDockWidget) g_PresetsDockWidget->StopPreviewCreation();
    m_pAlgorithmBrowser->SetNumberOfVariants(int(tiles.size()));
    m_pAlgorithmBrowser->SetVariantNames(names);
    GUI::ExecDialog(m_pAlgorithmBrowser);
    const int iResult = m_pAlgorithmBrowser->m_iSelectedVariant;
    for (int k = 0; k < int(tiles.size()); ++k) m_pAlgorithmBrowser->m_pImages[k] = nullptr;
    tiles.clear();

    // A reset (-2) still puts the type, preview-size mode and view back.
    m_pOptimizeTypComboBox->SetCurrentIndex(iResult >= 0 && iResult < n ? iResult : c, true);
    if (PreviewSizeMode() == bPreviewSize) {
        if (iResult != -2) RequestRecalculation(true, true);
    } else {
        TogglePreviewMode();
    }
    if (m_PPHost.restoreView) m_PPHost.restoreView();
    if (iResult != -2 && g_PresetsDockWidget && g_PresetsDockWidget->isVisible())
        g_PresetsDockWidget->RecalculatePreviews(true);
}

// ---------------------------------------------------------------- structure

void Dock::InitializeStructureDetection()
{
    const bool bBig = Big();
    m_pStructureGroupBox = MakeAreaBox(this, m_pContentLayout, tr("Struktur-Assistent"), tr("tooltip Struktur-Assistent"));
    auto* pLayout = new QVBoxLayout(m_pStructureGroupBox);
    for (int t = 0; t < 11; ++t) {
        auto* p = new QPushButton(m_pStructureGroupBox);
        if (t == 0) {
            p->setText(QStringLiteral("-"));
            p->setFixedSize(20, bBig ? 28 : 22);
        } else {
            p->setIcon(GUI::ThemeIcon(QString::fromLatin1(kStructureTypes[t].pszIcon)));
            p->setFixedHeight(bBig ? 32 : 22);
        }
        p->setToolTip(Tip(tr(kStructureTypes[t].pszTip)));
        p->setCheckable(true);
        p->setChecked(t == 0);
        connect(p, &QPushButton::clicked, this, &Dock::structureTypButtonClicked);
        m_pStructureTypButtons[t] = p;
    }
    m_pStructureShowDetectionButton = new QPushButton(m_pStructureGroupBox);
    m_pStructureShowDetectionButton->setIcon(GUI::ThemeIcon(QStringLiteral("StructureShowDetection")));
    m_pStructureShowDetectionButton->setToolTip(Tip(tr("tooltip Struktur anzeigen")));
    m_pStructureShowDetectionButton->setFixedSize(20, bBig ? 28 : 22);
    m_pStructureShowDetectionButton->setCheckable(true);
    m_pStructureShowDetectionButton->setEnabled(false);
    connect(m_pStructureShowDetectionButton, &QPushButton::clicked, this, &Dock::structureTypButtonClicked);
    auto makeSet = [&](QPushButton*& p, const char* tip, void (Dock::*slot)()) {
        p = new QPushButton(m_pStructureGroupBox);
        p->setIcon(GUI::ThemeIcon(QStringLiteral("StrukturSetValue")));
        p->setToolTip(Tip(tr(tip)));
        p->setFixedSize(20, bBig ? 24 : 18);
        p->setEnabled(false);
        connect(p, &QPushButton::clicked, this, slot);
    };
    makeSet(m_pStructureToZeroButton, "tooltip Struktur Typ Zero", &Dock::structureTypToZeroButtonClicked);
    makeSet(m_pStructureToFullButton, "tooltip Struktur Typ Full", &Dock::structureTypToFullButtonClicked);

    auto* pRow = new QHBoxLayout;
    pRow->setAlignment(Qt::AlignVCenter);
    for (int t = 0; t <= 5; ++t) pRow->addWidget(m_pStructureTypButtons[t]);
    pRow->addWidget(m_pStructureShowDetectionButton);
    pLayout->addLayout(pRow);
    pRow = new QHBoxLayout;
    pRow->setAlignment(Qt::AlignBottom);
    pRow->addWidget(m_pStructureToZeroButton);
    for (int t = 6; t <= 10; ++t) pRow->addWidget(m_pStructureTypButtons[t]);
    pRow->addWidget(m_pStructureToFullButton);
    pLayout->addLayout(pRow);

    m_pStructureSeparators[0] = MakeSeparator(m_pStructureGroupBox, 2);
    pLayout->addWidget(m_pStructureSeparators[0]);
    for (HDRSlider*& p : m_pStructureValueSliders) {
        p = MakeSlider(m_pStructureGroupBox, QStringLiteral(" "), QStringLiteral("0%"), QStringLiteral("100%"), 0, 100,
                       "stop:0 #3f3f3f, stop:1 #bfbfbf", tr("tooltip Struktur Slider"));
        p->SetValueRelative(1.0f);
        pLayout->addWidget(p);
    }
    m_pStructureSeparators[1] = MakeSeparator(m_pStructureGroupBox, 2);
    pLayout->addWidget(m_pStructureSeparators[1]);
    m_pStructureSmoothingSlider =
        MakeSlider(m_pStructureGroupBox, tr("Glättung"), QStringLiteral("0%"), QStringLiteral("100%"), 0, 100,
                   "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, "
                   "stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, "
                   "stop:1 #3f3f3f",
                   tr("tooltip Struktur Glättung Slider"));
    m_pStructureSmoothingSlider->SetDefaultValueRelative(0.25f);
    m_pStructureSmoothingSlider->SetValueRelative(0.25f);
    pLayout->addWidget(m_pStructureSmoothingSlider);
    for (HDRSlider* p : m_pStructureValueSliders) connect(p, &HDRSlider::valueUpdated, this, &Dock::structureSliderChanged);
    connect(m_pStructureSmoothingSlider, &HDRSlider::valueUpdated, this, &Dock::structureSliderChanged);
    for (QWidget* p : m_pStructureSeparators) p->hide();
    for (HDRSlider* p : m_pStructureValueSliders) p->hide();
    m_pStructureSmoothingSlider->hide();
    m_pStructureGroupBox->hide();
}

void Dock::SetStructureType(int iType)
{
    for (QPushButton* p : m_pStructureTypButtons) p->setChecked(false);
    if (iType < 0 || iType > 10) return;
    const SStructureType& t = kStructureTypes[iType];
    const bool bOn = iType > 0;
    if (!bOn) m_pStructureShowDetectionButton->setChecked(false);
    for (QPushButton* p : {m_pStructureShowDetectionButton, m_pStructureToZeroButton, m_pStructureToFullButton})
        p->setEnabled(bOn);
    m_pStructureTypButtons[iType]->setChecked(true);
    for (QWidget* p : m_pStructureSeparators) p->setVisible(bOn);
    m_pStructureSmoothingSlider->setVisible(bOn);
    for (int k = 0; k < 4; ++k) {
        m_pStructureValueSliders[k]->setVisible(bOn && (k < 3 || iType <= 7));
        m_pStructureValueSliders[k]->SetTitle(tr(t.apszTitles[k]));
        if (bOn)
            m_pStructureValueSliders[k]->SetGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #") +
                                                           QString::fromLatin1(t.apszColours[k]));
        m_aStructureColors[k] = t.auiClassColours[k];
    }
}

int Dock::GetStructureType() const
{
    int iType = 0;
    for (int t = 0; t < 11; ++t)
        if (m_pStructureTypButtons[t]->isChecked()) iType = t;
    return iType;
}

void Dock::SetStructureSlidersSilent(float fSmooth, float f1, float f2, float f3, float f4)
{
    const float values[4] = {f1, f2, f3, f4};
    const QSignalBlocker block(m_pStructureSmoothingSlider);
    m_pStructureSmoothingSlider->SetValueRelative(fSmooth);
    for (int k = 0; k < 4; ++k) {
        const QSignalBlocker blockValue(m_pStructureValueSliders[k]);
        m_pStructureValueSliders[k]->SetValueRelative(values[k]);
    }
}

void Dock::StoreStructureValues(int iType)
{
    if (iType < 0 || iType > 10) return;
    for (int k = 0; k < 4; ++k) m_afStructureWeights[iType][k] = m_pStructureValueSliders[k]->GetValueRelative();
}

void Dock::ApplyStructureSettings()
{
    if (!g_PresetsDockWidget) return;
    g_PresetsDockWidget->SetStructureForAllPresets(
        GetStructureType(), m_pStructureSmoothingSlider->GetValueRelative(),
        m_pStructureValueSliders[0]->GetValueRelative(), m_pStructureValueSliders[1]->GetValueRelative(),
        m_pStructureValueSliders[2]->GetValueRelative(), m_pStructureValueSliders[3]->GetValueRelative(),
        m_pStructureShowDetectionButton->isChecked() ? 1 : 0, m_aStructureColors[0], m_aStructureColors[1],
        m_aStructureColors[2], m_aStructureColors[3]);
}

void Dock::structureTypButtonClicked()
{
    QObject* s = sender();
    int iOld = -1, iLast = 0;
    for (int t = 0; t < 11; ++t) {
        if (!m_pStructureTypButtons[t]->isChecked()) continue;
        iLast = t;
        if (m_pStructureTypButtons[t] != s) iOld = t;
    }
    if (iOld < 0) iOld = iLast;
    if (s != m_pStructureShowDetectionButton) {
        StoreStructureValues(iOld);
        int iNew = 0;
        for (int t = 0; t < 11; ++t)
            if (m_pStructureTypButtons[t] == s) iNew = t;
        for (int k = 0; k < 4; ++k) m_pStructureValueSliders[k]->SetValueRelative(m_afStructureWeights[iNew][k]);
        SetStructureType(iNew);
    }
    ApplyStructureSettings();
    const bool bShown = m_pStructureShowDetectionButton->isChecked();
    if (!bShown && g_PresetsDockWidget) g_PresetsDockWidget->StopPreviewCreation();
    RequestRecalculation(true, true);
    if (!bShown && g_PresetsDockWidget) g_PresetsDockWidget->RecalculatePreviews(true);
}

void Dock::structureTypToZeroButtonClicked()
{
    if (std::all_of(std::begin(m_pStructureValueSliders), std::end(m_pStructureValueSliders),
                    [](const HDRSlider* p) { return p->GetValueRelative() == 0.0f; }))
        return;
    for (HDRSlider* p : m_pStructureValueSliders) p->SetValueRelative(0.0f);
    ApplyStructureSettings();
    AreaRecalculation();
}

void Dock::structureTypToFullButtonClicked()
{
    if (std::none_of(std::begin(m_pStructureValueSliders), std::end(m_pStructureValueSliders),
                     [](const HDRSlider* p) { return p->GetValueRelative() < 1.0f; }))
        return;
    for (HDRSlider* p : m_pStructureValueSliders) p->SetValueRelative(1.0f);
    ApplyStructureSettings();
    AreaRecalculation();
}

void Dock::structureSliderChanged()
{
    StoreStructureValues(GetStructureType());
    ApplyStructureSettings();
    AreaRecalculation();
}

// ---------------------------------------------------------------- light effect

void Dock::InitializeMultipleTonemapping()
{
    m_pLightGroupBox = MakeAreaBox(this, m_pContentLayout, tr("Lichtwirkung"), tr("tooltip Lichtwirkung im Tonemapping"));
    auto* pLayout = new QVBoxLayout(m_pLightGroupBox);
    auto* pRow = new QHBoxLayout;
    pLayout->addLayout(pRow);
    const char* const texts[3] = {"Tageslicht", "Dämmerung", "Nacht"};
    const char* const tips[3] = {"tooltip Lichtwirkung Tageslicht", "tooltip Lichtwirkung Dämmerung",
                                 "tooltip Lichtwirkung Nacht"};
    for (int m = 0; m < 3; ++m) {
        auto* p = new QPushButton(tr(texts[m]), m_pLightGroupBox);
        p->setToolTip(Tip(tr(tips[m])));
        p->setCheckable(true);
        p->setChecked(m == 0);
        p->setFixedHeight(Big() ? 32 : 24);
        connect(p, &QPushButton::clicked, this, &Dock::tonemappingMultipleButtonClicked);
        pRow->addWidget(p);
        m_pLightButtons[m] = p;
    }
    m_pEdgeProtectSlider = MakeSlider(m_pLightGroupBox, tr("Detailschutz"), QStringLiteral("-"), QStringLiteral("+"), 0,
                                      100, "stop:0 #7f7f7f, stop:1 #2f2f2f", tr("tooltip TM Detailschutz Slider"));
    m_pEdgeProtectSlider->SetDefaultValueRelative(0.0f);
    m_pEdgeProtectSlider->ResetValue();
    connect(m_pEdgeProtectSlider, &HDRSlider::valueUpdated, this, &Dock::tonemappingEdgeProtectSliderClicked);
    pLayout->addWidget(m_pEdgeProtectSlider);
    for (int m = 0; m < 3; ++m)
        if (m_pLightButtons[m]->isChecked()) MP_UI_SetTonemappingMultipleMode(m);
    MP_UI_SetTMEdgeProtect(m_pEdgeProtectSlider->GetValueRelative());
    m_pEdgeProtectSlider->hide();
    m_pLightGroupBox->hide();
}

void Dock::tonemappingMultipleButtonClicked()
{
    const int iOld = MP_UI_GetTonemappingMultipleMode();
    QObject* s = sender();
    for (QPushButton* p : m_pLightButtons) p->setChecked(p == s);
    for (int m = 0; m < 3; ++m)
        if (m_pLightButtons[m]->isChecked()) MP_UI_SetTonemappingMultipleMode(m);
    if (MP_UI_GetTonemappingMultipleMode() == iOld) return;
    AreaRecalculation();
}

void Dock::tonemappingEdgeProtectSliderClicked()
{
    MP_UI_SetTMEdgeProtect(m_pEdgeProtectSlider->GetValueRelative());
    RequestRecalculation(true, true);
}

void Dock::SyncTonemappingMultipleButtons()
{
    for (QPushButton* p : m_pLightButtons) p->setChecked(false);
    const int iMode = MP_UI_GetTonemappingMultipleMode();
    m_pLightButtons[iMode == 1 ? 1 : iMode == 2 ? 2 : 0]->setChecked(true);
}
