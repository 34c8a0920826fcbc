#include "gui/raw/importoptions/hdrrawdevelopmentwindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <atomic>
#include <vector>

#include "document/docservices.h"
#include "engine/imaging/mp_colorwheel.h"
#include "engine/imaging/mp_whitevalue.h"
#include "engine/mp_math.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_widgethooks.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/threadsafepixmap.h"
#include "gui/foundation/windowhooks.h"

HDRRAWDevelopmentWindow* g_RAWDevelopmentWindow = nullptr;

namespace {

constexpr int kGroupWidth = 450;
constexpr float kLowestKelvin = 1000.0f;
constexpr float kHighestKelvin = 16500.0f;
constexpr int kBarWidth = 100;
constexpr int kBarHeight = 30;

const char* const kSpinBoxTail =
    " QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
const char* const kSpinBoxToolTip =
    " QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 "
    "#STYLE_BACKGROUND+2); color: #STYLE_TEXTON(BACKGROUND+3, BACKGROUND+2); }";

std::atomic<bool> g_autoRotate{false};
bool (*g_pfnReadDockDeGhost)(SDeGhostValues*) = nullptr;
void (*g_pfnDockTakeOverDeGhost)() = nullptr;

bool AutoRotateAnswer() { return g_autoRotate.load(); }

bool LargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }
int BySize(int iNormal, int iLarge) { return LargeScreen() ? iLarge : iNormal; }

void FillOptions(SRawImportOptions* o)
{
    const HDRRAWDevelopmentWindow* w = g_RAWDevelopmentWindow;
    if (!w) return;
    o->m_bColorspaceGroup = w->m_pColorspaceGroupBox->isChecked();
    o->m_iColorspaceIndex = w->m_pColorspaceComboBox->currentIndex();
    o->m_bRAWNormalize = w->m_pRAWNormalizeCheckBox->isChecked();
    o->m_bRAWOptimize = w->m_pRAWOptimizeCheckBox->isChecked();
    o->m_bRAWjpgprvlum = w->m_pRAWjpgprvlumCheckBox->isChecked();
    o->m_bWhiteBalanceGroup = w->m_pWhiteBalanceGroupBox->isChecked();
    o->m_fWhiteBalance = w->m_fWhiteBalance;
    o->m_bDenoiseGroup = w->m_pDenoiseGroupBox->isChecked();
    o->m_iDenoiseQuality = w->GetDenoiseQuality();
    o->m_fDenoiseRelative = w->m_pDenoiseSlider->GetValueRelative();
    o->m_bDenoiseDark = w->m_pDenoiseDarkCheckBox->isChecked();
    o->m_bDenoiseHotPixel = w->m_pDenoiseHotPixelCheckBox->isChecked();
    o->m_bOptimizeGroup = w->m_pOptimizeGroupBox->isChecked();
    o->m_bOptimizeDarkGrey = w->m_pOptimizeDarkGreyCheckBox->isChecked();
    o->m_bAlignmentGroup = w->m_pAlignmentGroupBox->isChecked();
    o->m_bAlignmentDisplacement = w->m_pAlignmentDisplacementCheckBox->isChecked();
    o->m_bAlignmentRotate = w->m_pAlignmentRotateCheckBox->isChecked();
    o->m_bAlignmentZoom = w->m_pAlignmentZoomCheckBox->isChecked();
    o->m_bAlignmentDetail = w->m_pAlignmentDetailCheckBox->isChecked();
    o->m_bAlignmentMicroDetails = w->m_pAlignmentMicroDetailsCheckBox->isChecked();
    o->m_iAlignmentQuality = w->GetAlignmentQuality();
    o->m_bDeGhostLocal = w->m_pDeGhostLocalCheckBox->isChecked();
    o->m_fAlignmentSearchRadius = w->m_pAlignmentSearchRadiusSlider->GetValueRelative();
    o->m_fAlignmentAccuracy = w->m_pAlignmentAccuracySlider->GetValueRelative();
    o->m_bAlignmentAutoCrop = w->m_pAlignmentAutoCropCheckBox->isChecked();
    o->m_iAlignmentInterpolation = w->m_pAlignmentReduceArtifactsComboBox->currentIndex();
    o->m_bAlignmentGenetic = w->m_pAlignmentAlignGeneticCheckBox->isChecked();
    o->m_bOptimizeExposure = w->m_pOptimizeExposureCheckBox->isChecked();
    o->m_bDeGhostGroup = w->m_pDeGhostGroupBox->isChecked();
    o->m_fDeGhostStrength = w->m_pDeGhostSlider->GetValueRelative();
    o->m_fDeGhostBlend = w->m_pDeGhostBlendSlider->GetValueRelative();
    o->m_dScalePercent = w->m_pScaleSpinBox->value();
    o->m_iScaleFilter = w->m_pScaleComboBox->currentIndex();
}

}  // namespace

// ------------------------------------------------------------ temperature bar

HDRWhiteBalanceLabel::HDRWhiteBalanceLabel(QWidget* pParent) : QLabel(pParent) {}

void HDRWhiteBalanceLabel::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    Report(e);
}

void HDRWhiteBalanceLabel::mouseMoveEvent(QMouseEvent* e)
{
    QLabel::mouseMoveEvent(e);
    Report(e);
}

void HDRWhiteBalanceLabel::Report(QMouseEvent* e)
{
    const float x = float(e->position().x());
    emit valueSelected(x / float(width()) * (kHighestKelvin - kLowestKelvin) + kLowestKelvin);
}

HDRWhiteBalanceSpinBox::HDRWhiteBalanceSpinBox(QWidget* pParent) : GUI::CSpinBox(pParent) {}

void HDRWhiteBalanceSpinBox::focusInEvent(QFocusEvent* e)
{
    setFocusPolicy(Qt::WheelFocus);
    GUI::CSpinBox::focusInEvent(e);
    emit gotFocus();
}

// ---------------------------------------------------------------- the dialog

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* pParent) : HDRInfoDialog(pParent)
{
    m_fWhiteBalance = -1.0f;
    const auto tip = [this](const char* key) { return "<H4><p>" + tr(key) + "</p></H4><p></p>"; };
    const auto check = [&](QGroupBox* g, QBoxLayout* l, const char* text, const char* key) {
        auto* c = new QCheckBox(tr(text), g);
        c->setToolTip(tip(key));
        l->addWidget(c);
        return c;
    };
    const auto group = [&](QBoxLayout* column, const char* title, bool bCheckable, const char* key) {
        auto* g = new QGroupBox(tr(title), this);
        g->setCheckable(bCheckable);
        g->setToolTip(tip(key));
        g->setFixedWidth(kGroupWidth);
        column->addWidget(g);
        return g;
    };
    const auto slider = [&](QGroupBox* g, QBoxLayout* l, const char* title, const char* low, const char* high,
                            const char* unit, int iMin, int iMax, const char* key) {
        auto* s = new HDRSlider(g, tr(title), tr(low), tr(high), QString::fromUtf8(unit), iMin, iMax, false);
        s->setToolTip(tip(key));
        l->addWidget(s);
        return s;
    };
    const auto qualityButton = [&](QGroupBox* g, QBoxLayout* l, const char* text, const char* key) {
        auto* b = new QPushButton(tr(text), g);
        b->setCheckable(true);
        b->setToolTip(tip(key));
        b->setFixedHeight(BySize(22, 32));
        l->addWidget(b);
        return b;
    };

    // 1. Window: the image-type row, two columns of groups, the bottom row.
    setWindowIcon(GUI::ThemeIcon(QStringLiteral("rawdevelopment")));
    setWindowTitle(tr("RAW-Entwicklung brivex"));
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    auto* rows = new QVBoxLayout;
    m_pLayout->addLayout(rows);
    auto* typeRow = new QHBoxLayout;
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    auto* bottom = new QHBoxLayout;
    rows->addLayout(typeRow);
    rows->addLayout(columns);
    rows->addLayout(bottom);
    columns->addLayout(left);
    columns->addLayout(right);

    // 2. Image type: only feeds GetImageType.
    m_pImageTypeGroupBox = group(typeRow, "ImageType", false, "Tooltip Groupbox ImageType");
    {
        auto* l = new QHBoxLayout(m_pImageTypeGroupBox);
        l->setSpacing(3);
        struct
        {
            QPushButton** button;
            const char* icon;
            const char* key;
        } types[] = {
            {&Typ1Button, "ImageType_01_Landschaft", "Tooltip ImageType Landschaft"},
            {&Typ2Button, "ImageType_02_Architektur", "Tooltip ImageType Architektur"},
            {&Typ3Button, "ImageType_03_Nachtaufnahme", "Tooltip ImageType Nachtaufnahme"},
            {&Typ4Button, "ImageType_04_Portrait", "Tooltip ImageType Portrait"},
            {&Typ5Button, "ImageType_05_Gewoelbe", "Tooltip ImageType alteGewölbe"},
            {&Typ6Button, "ImageType_06_Innenraum", "Tooltip ImageType Innenaufnahmen"},
            {&Typ7Button, "ImageType_07_Botanik", "Tooltip ImageType Botanik"},
            {&Typ8Button, "ImageType_08_Gewaesser", "Tooltip ImageType Gewaesser"},
            {&Typ9Button, "ImageType_09_Makroaufnahme", "Tooltip ImageType Makroaufnahme"},
        };
        for (const auto& t : types) {
            auto* b = new QPushButton(m_pImageTypeGroupBox);
            b->setCheckable(true);
            b->setIcon(GUI::ThemeIcon(QString::fromLatin1(t.icon)));
            b->setFixedSize(44, BySize(34, 42));
            b->setToolTip(tip(t.key));
            l->addWidget(b);
            *t.button = b;
        }
        Typ3Button->hide();
        Typ7Button->hide();
        Typ8Button->hide();
    }
    m_pImageTypeGroupBox->hide();

    // 3. Scaling (hidden).
    m_pScaleGroupBox = group(left, "Skalierung", false, "RAW Skalierung Groupbox");
    {
        auto* l = new QHBoxLayout(m_pScaleGroupBox);
        m_pScaleSpinBox = new GUI::CDoubleSpinBox(m_pScaleGroupBox);
        m_pScaleSpinBox->setToolTip(tip("RAW Skalierung Spinbox"));
        m_pScaleSpinBox->setFixedSize(80, BySize(24, 32));
        m_pScaleSpinBox->setDecimals(0);
        m_pScaleSpinBox->setRange(10.0, 900.0);
        m_pScaleSpinBox->setSingleStep(10.0);
        m_pScaleSpinBox->setAccelerated(true);
        m_pScaleSpinBox->setSuffix(QStringLiteral(" %"));
        m_pScaleSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
        l->addWidget(m_pScaleSpinBox);
        m_pScaleComboBox = new GUI::CComboBox(m_pScaleGroupBox, false);
        m_pScaleComboBox->setToolTip(tip("RAW Skalierung Methode"));
        m_pScaleComboBox->setFixedSize(325, BySize(24, 32));
        for (const char* key : {"1st order BSpline", "bilinear", "cubic bspline", "cubic", "O-Spline", "sinc filter"})
            m_pScaleComboBox->addItem(tr(key));
        m_pScaleComboBox->setMaxVisibleItems(6);
        l->addWidget(m_pScaleComboBox);
    }
    m_pScaleGroupBox->hide();

    // 4. Colour space.
    m_pColorspaceGroupBox = group(left, "Farbraum", true, "RAW Farbraum Groupbox");
    {
        auto* l = new QVBoxLayout(m_pColorspaceGroupBox);
        m_pColorspaceComboBox = new GUI::CComboBox(m_pColorspaceGroupBox, false);
        m_pColorspaceComboBox->setToolTip(tip("RAW Farbraum"));
        m_pColorspaceComboBox->setFixedWidth(430);
        if (LargeScreen()) m_pColorspaceComboBox->setFixedHeight(32);
        for (const char* key :
             {"Colorspace sRGB", "Colorspace Adobe RGB", "Colorspace ProPhoto RGB", "Colorspace Apple RGB",
              "Colorspace Best RGB", "Colorspace Wide Gamut RGB", "Colorspace Colormatch RGB", "Colorspace NTSC RGB",
              "Colorspace PAL/SECAM RGB", "Colorspace Beta RGB", "Colorspace Bruce RGB", "Colorspace CIE RGB",
              "Colorspace Don RGB 4", "Colorspace ECI RGB", "Colorspace Ekta Space PS5", "Colorspace SMPTE-C RGB"})
            m_pColorspaceComboBox->addItem(tr(key));
        m_pColorspaceComboBox->setMaxVisibleItems(24);
        l->addWidget(m_pColorspaceComboBox);
    }

    // 5. White balance: presets, typed temperature, the bar.
    m_pWhiteBalanceGroupBox = group(left, "Weißabgleich", true, "RAW WhiteBalance Groupbox");
    {
        auto* l = new QVBoxLayout(m_pWhiteBalanceGroupBox);
        m_pWhiteBalanceListWidget = new QListWidget(m_pWhiteBalanceGroupBox);
        m_pWhiteBalanceListWidget->setFixedHeight(250);
        m_pWhiteBalanceListWidget->setToolTip(tip("RAW WhiteBalance Listbox"));
        const struct
        {
            const char* caption;
            int kelvin;
        } presets[] = {
            {"automatisch", -1},
            {"Kerzenschein", 1500},
            {"Glühbirne 60 Watt", 2680},
            {"Glühbirne 100 Watt", 2800},
            {"Glühbirne 200 Watt", 3000},
            {"Halogenlampe", 3200},
            {"Leuchtstofflampe", 4000},
            {"Morgen-/Abendsonne", 5000},
            {"Vor-/Nachmittagssonne", 5500},
            {"Mittagssonne", 5700},
            {"bedeckter Himmel", 7000},
            {"Nebel", 8000},
            {"Blauer Himmel (Schatten)", 9000},
            {"nördliches Himmelslicht", 15000},
        };
        for (const auto& p : presets)
            m_pWhiteBalanceListWidget->addItem(CreateWhiteBalanceItem(tr(p.caption), p.kelvin));
        // The placeholder row a typed or picked temperature makes current.
        m_pWhiteBalanceListWidget->addItem(CreateWhiteBalanceItem(QStringLiteral("###invisible###"), 0));
        m_pWhiteBalanceListWidget->item(m_pWhiteBalanceListWidget->count() - 1)->setHidden(true);
        for (int row = 1; row < m_pWhiteBalanceListWidget->count(); ++row) {
            QListWidgetItem* item = m_pWhiteBalanceListWidget->item(row);
            float r = 0.0f, g = 0.0f, b = 0.0f;
            MP_GetWhiteValueFromTemperature(item->data(Qt::UserRole).toFloat(), &r, &g, &b);
            item->setBackground(QColor(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f), 64));
        }
        l->addWidget(m_pWhiteBalanceListWidget);

        auto* panel = new QWidget(m_pWhiteBalanceGroupBox);
        panel->setStyleSheet(QStringLiteral("background-color: transparent;"));
        panel->setFixedHeight(75);
        auto* grid = new QGridLayout(panel);
        m_pWhiteBalanceMinLabel = new QLabel(QStringLiteral("%1K").arg(1000), panel);
        m_pWhiteBalanceMinLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_pWhiteBalanceTitleLabel = new QLabel(tr("Farbtemperatur"), panel);
        m_pWhiteBalanceTitleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_pWhiteBalanceTitleLabel->setMinimumWidth(100);
        m_pWhiteBalanceSpinBox = new HDRWhiteBalanceSpinBox(panel);
        m_pWhiteBalanceSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
        m_pWhiteBalanceSpinBox->setFixedWidth(BySize(40, 60));
        m_pWhiteBalanceSpinBox->setRange(int(kLowestKelvin), int(kHighestKelvin));
        m_pWhiteBalanceSpinBox->setToolTip(tip("RAW WhiteBalance Temperatur Slider"));
        m_pWhiteBalanceSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
        m_pWhiteBalanceMaxLabel = new QLabel(QStringLiteral("%1K").arg(16500), panel);
        m_pWhiteBalanceMaxLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(m_pWhiteBalanceMinLabel, 0, 0);
        grid->addWidget(m_pWhiteBalanceTitleLabel, 0, 1);
        grid->addWidget(m_pWhiteBalanceSpinBox, 0, 2);
        grid->addWidget(m_pWhiteBalanceMaxLabel, 0, 3);
        m_pWhiteBalanceLabel = new HDRWhiteBalanceLabel(panel);
        m_pWhiteBalanceLabel->setScaledContents(true);
        m_pWhiteBalanceLabel->setFixedSize(kGroupWidth - 40, 30);
        m_pWhiteBalanceLabel->setStyleSheet(
            QStringLiteral("QLabel { border-style: solid; border-width: 2px; border-color: black; }"));
        grid->addWidget(m_pWhiteBalanceLabel, 1, 0, 1, 4);
        l->addWidget(panel);
    }

    // 6. RAW options.
    m_pRAWOptionsGroupBox = group(left, "RAW-Optionen", false, "RAW Optionen Groupbox");
    {
        auto* l = new QVBoxLayout(m_pRAWOptionsGroupBox);
        l->setSpacing(4);
        m_pRAWNormalizeCheckBox =
            check(m_pRAWOptionsGroupBox, l, "automatische Farb-Normalisierung", "tooltip RAW auto-Normalize ");
        m_pRAWjpgprvlumCheckBox = check(m_pRAWOptionsGroupBox, l, "Kameradislay Anpassung", "tooltip RAW ajpgprvlum");
        m_pRAWOptimizeCheckBox =
            check(m_pRAWOptionsGroupBox, l, "automatische Optimieren", "tooltip RAW auto-Optimize ");
        m_pOrientationCheckBox =
            check(m_pRAWOptionsGroupBox, l, "automatische Drehung", "RAW Exif Orientation Automatic Rotate");
    }

    // 7. Right column, built whole and hidden.
    m_pDenoiseGroupBox = group(right, "Entrauschen", true, "RAW DeNoise Groupbox");
    {
        auto* l = new QVBoxLayout(m_pDenoiseGroupBox);
        auto* buttons = new QHBoxLayout;
        m_pDenoiseQualityButton1 =
            qualityButton(m_pDenoiseGroupBox, buttons, "Qualität normal", "Tooltip DeNoise Quality normal");
        m_pDenoiseQualityButton2 =
            qualityButton(m_pDenoiseGroupBox, buttons, "Qualität hoch", "Tooltip DeNoise Quality hoch");
        m_pDenoiseQualityButton3 =
            qualityButton(m_pDenoiseGroupBox, buttons, "Qualität ultra", "Tooltip DeNoise Quality ultra");
        l->addLayout(buttons);
        m_pDenoiseSlider =
            slider(m_pDenoiseGroupBox, l, "Schärfe", "scharf", "weich", "%", 1, 100, "RAW DeNoise Slider Schärfe");
        m_pDenoiseDarkCheckBox =
            check(m_pDenoiseGroupBox, l, "dunkle Bilder stärker entrauschen", "RAW DeNoise dunklere Bilder");
        m_pDenoiseHotPixelCheckBox = check(m_pDenoiseGroupBox, l, "Hotpixel korrigieren", "RAW DeNoise HotPixel");
    }
    m_pOptimizeGroupBox = group(right, "Optimierung der Belichtung", true, "RAW Optimize Groupbox");
    {
        auto* l = new QVBoxLayout(m_pOptimizeGroupBox);
        m_pOptimizeExposureCheckBox =
            check(m_pOptimizeGroupBox, l, "Belichtung optimieren", "RAW Optimize Belichtung optimieren");
        m_pOptimizeDarkGreyCheckBox =
            check(m_pOptimizeGroupBox, l, "dunkle Bereiche farblich optimieren", "RAW Optimize Darkgrey");
        m_pOptimizeLightsCheckBox =
            check(m_pOptimizeGroupBox, l, "Details in Lichtern extrahieren", "RAW Optimize Lights");
        m_pOptimizeUseSensorDataCheckBox =
            check(m_pOptimizeGroupBox, l, "original Sensordaten verwenden (RAW)", "RAW Optimize SensorData");
    }
    m_pAlignmentGroupBox = group(right, "Ausrichtung", true, "RAW Alignment Groupbox");
    {
        auto* l = new QVBoxLayout(m_pAlignmentGroupBox);
        auto* buttons = new QHBoxLayout;
        m_pAlignmentQualityButton1 =
            qualityButton(m_pAlignmentGroupBox, buttons, "Qualität schnell", "Tooltip Align Quality low");
        m_pAlignmentQualityButton2 =
            qualityButton(m_pAlignmentGroupBox, buttons, "Qualität normal", "Tooltip Align Quality normal");
        m_pAlignmentQualityButton3 =
            qualityButton(m_pAlignmentGroupBox, buttons, "Qualität hoch", "Tooltip Align Quality high");
        m_pAlignmentQualityButton4 =
            qualityButton(m_pAlignmentGroupBox, buttons, "Qualität ultra", "Tooltip Align Quality Ultra");
        m_pAlignmentQualityButton5 =
            qualityButton(m_pAlignmentGroupBox, buttons, "Qualität ultra PLUS", "Tooltip Align Quality Ultra plus");
        l->addLayout(buttons);
        m_pAlignmentMTBsizeComboBox = new GUI::CComboBox(m_pAlignmentGroupBox, false);
        m_pAlignmentMTBsizeComboBox->setToolTip(tip("RAW tooltip Ausrichtung MTBsize"));
        for (const char* key : {"MTB Size 2", "MTB Size 4", "MTB Size 6"}) m_pAlignmentMTBsizeComboBox->addItem(tr(key));
        if (LargeScreen()) m_pAlignmentMTBsizeComboBox->setFixedHeight(32);
        l->addWidget(m_pAlignmentMTBsizeComboBox);
        m_pAlignmentAutoCropCheckBox = check(m_pAlignmentGroupBox, l, "automatischer Beschnitt ausgerichteter Bilder",
                                             "RAW automatischer Beschnitt");
        m_pAlignmentReduceArtifactsComboBox = new GUI::CComboBox(m_pAlignmentGroupBox, false);
        m_pAlignmentReduceArtifactsComboBox->setToolTip(tip("RAW tooltip Ausrichtungsartefakte reduzieren"));
        for (const char* key : {"Interpolation keine", "Interpolation linear", "Interpolation quadratisch",
                                "Interpolation kubisch", "Interpolation S-Kurve", "Interpolation S-Kurve quadratisch",
                                "Interpolation S-Kurve kubisch"})
            m_pAlignmentReduceArtifactsComboBox->addItem(tr(key));
        if (LargeScreen()) m_pAlignmentReduceArtifactsComboBox->setFixedHeight(32);
        l->addWidget(m_pAlignmentReduceArtifactsComboBox);
        m_pAlignmentDisplacementCheckBox =
            check(m_pAlignmentGroupBox, l, "Verschiebung korrigieren", "RAW Align Verschiebung");
        m_pAlignmentRotateCheckBox = check(m_pAlignmentGroupBox, l, "Kamerarotation korrigieren", "RAW Align Rotate");
        m_pAlignmentZoomCheckBox = check(m_pAlignmentGroupBox, l, "Kamerazoom korrigieren", "RAW Align Zoom");
        m_pAlignmentDetailCheckBox =
            check(m_pAlignmentGroupBox, l, "Bewegung/ Scherung/ Drehung korrigieren", "RAW Align Ghosting/Details");
        m_pAlignmentMicroDetailsCheckBox =
            check(m_pAlignmentGroupBox, l, "Mikrodetails korrigieren", "RAW Align Mikrodetails");
        m_pAlignmentAccuracySlider = slider(m_pAlignmentGroupBox, l, "Genauigkeit", "gering", "hoch", "%", 1, 100,
                                            "RAW Align Genauigkeit Slider");
        m_pAlignmentSearchRadiusSlider = slider(m_pAlignmentGroupBox, l, "Suchradius", "gering", "hoch", "px", 0, 100,
                                                "RAW Align Suchradius Slider");
        m_pAlignmentAlignGeneticCheckBox =
            check(m_pAlignmentGroupBox, l, "genetischen Algorithmus verwenden", "RAW genetischer Algorithmus");
    }
    m_pDeGhostGroupBox = group(right, "Geisterbildkorrektur", true, "RAW DeGhost Groupbox");
    {
        auto* l = new QVBoxLayout(m_pDeGhostGroupBox);
        auto* localRow = new QHBoxLayout;
        m_pDeGhostLocalCheckBox = check(m_pDeGhostGroupBox, localRow, "use local MTB", "tooltip use local MTB");
        m_pDeGhostLocalComboBox = new GUI::CComboBox(m_pDeGhostGroupBox, false);
        m_pDeGhostLocalComboBox->setFixedSize(180, BySize(24, 32));
        m_pDeGhostLocalComboBox->setToolTip(tip("LocalMTB Method"));
        for (const char* key : {"Landschaft/Himmel", "Straßen/Gebäude", "Menschen/Tiere", "Sportwagen/Feuer"})
            m_pDeGhostLocalComboBox->addItem(tr(key));
        m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
        localRow->addWidget(m_pDeGhostLocalComboBox);
        l->addLayout(localRow);
        m_pDeGhostBlendSlider = slider(m_pDeGhostGroupBox, l, "Intensität", "schwach", "stark", "%", 0, 200,
                                       "RAW DeGhost Slider Intensität");
        m_pDeGhostSlider =
            slider(m_pDeGhostGroupBox, l, "Schärfe", "weich", "scharf", "%", 1, 100, "RAW DeGhost Slider Schärfe");
        m_pDeGhostPanoramaCheckBox =
            check(m_pDeGhostGroupBox, l, "panorama checkbox", "tooltip panorama checkbox");
    }
    m_pDenoiseSlider->SetDefaultValue(25);
    for (HDRSlider* s :
         {m_pAlignmentAccuracySlider, m_pAlignmentSearchRadiusSlider, m_pDeGhostBlendSlider, m_pDeGhostSlider})
        s->SetDefaultValueRelative(0.5f);
    for (QGroupBox* g : {m_pDenoiseGroupBox, m_pOptimizeGroupBox, m_pAlignmentGroupBox, m_pDeGhostGroupBox}) g->hide();
    left->addStretch(1);
    right->addStretch(1);

    // 8. Bottom row.
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setIcon(GUI::ThemeIcon(QStringLiteral("SetDefault")));
    m_pDefaultButton->setFixedSize(BySize(34, 42), BySize(34, 42));
    m_pDefaultButton->setToolTip(tip("RAW auf Standardwerte zurücksetzen"));
    m_pAlwaysShowCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    m_pAlwaysShowCheckBox->setToolTip(tip("Tooltip Fenster immer anzeigen"));
    m_pConfirmButton = new QPushButton(this);
    m_pConfirmButton->setIcon(GUI::ThemeIcon(QStringLiteral("Continue")));
    m_pConfirmButton->setFixedSize(BySize(34, 42), BySize(34, 42));
    m_pConfirmButton->setToolTip(tip("RAW Bestätigen"));
    GUI::Hooks::ApplyGreenButtonStyle(m_pConfirmButton);
    bottom->addWidget(m_pDefaultButton);
    bottom->addStretch(1);
    bottom->addWidget(m_pAlwaysShowCheckBox);
    bottom->addStretch(1);
    bottom->addWidget(m_pConfirmButton);

    // 9. Connections, defaults, the stored options.
    for (QPushButton* b : {Typ1Button, Typ2Button, Typ3Button, Typ4Button, Typ5Button, Typ6Button, Typ7Button,
                           Typ8Button, Typ9Button})
        connect(b, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::imageTypeClicked);
    for (QPushButton* b : {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3})
        connect(b, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::denoiseQualityClicked);
    for (QPushButton* b : {m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
                           m_pAlignmentQualityButton4, m_pAlignmentQualityButton5})
        connect(b, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::alignQualityClicked);
    for (QCheckBox* c : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                         m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        connect(c, &QCheckBox::toggled, this, &HDRRAWDevelopmentWindow::alignmentAlgorithmSelected);
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::defaultClicked);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::confirmClicked);
    connect(m_pWhiteBalanceListWidget, &QListWidget::currentRowChanged, this,
            qOverload<int>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::editingFinished, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated);
    connect(m_pWhiteBalanceLabel, &HDRWhiteBalanceLabel::valueSelected, this,
            qOverload<f32>(&HDRRAWDevelopmentWindow::whiteBalanceSelected));
    connect(m_pWhiteBalanceSpinBox, &HDRWhiteBalanceSpinBox::gotFocus, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
    connect(m_pWhiteBalanceSpinBox, &QSpinBox::valueChanged, this,
            &HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged);
    // Loader threads read these two through atomics, never the widgets.
    connect(m_pRAWjpgprvlumCheckBox, &QCheckBox::toggled, this, [](bool on) { Doc::SetCameraPreviewLuminance(on); });
    connect(m_pOrientationCheckBox, &QCheckBox::toggled, this, [](bool on) { g_autoRotate = on; });

    defaultClicked();
    adjustSize();
    g_RAWDevelopmentWindow = this;
    Doc::SetRawImportOptionsQuery(FillOptions);
    GUI::Hooks::SetAutoRotateChecked(AutoRotateAnswer);
    m_pConfirmButton->setFocus();
    CreateInfoButton();
    ReadSettings();
    Doc::SetCameraPreviewLuminance(m_pRAWjpgprvlumCheckBox->isChecked());
    g_autoRotate = m_pOrientationCheckBox->isChecked();
}

HDRRAWDevelopmentWindow::~HDRRAWDevelopmentWindow()
{
    if (g_RAWDevelopmentWindow == this) {
        g_RAWDevelopmentWindow = nullptr;
        Doc::SetRawImportOptionsQuery(nullptr);
        GUI::Hooks::SetAutoRotateChecked(nullptr);
        Doc::SetCameraPreviewLuminance(true);
    }
}

QListWidgetItem* HDRRAWDevelopmentWindow::CreateWhiteBalanceItem(const QString& strCaption, int iKelvin)
{
    auto* item = new QListWidgetItem(strCaption);
    item->setData(Qt::UserRole, iKelvin);
    return item;
}

// ------------------------------------------------------------------- getters

int HDRRAWDevelopmentWindow::GetImageType() const
{
    const QPushButton* types[] = {Typ1Button, Typ2Button, Typ3Button, Typ4Button, Typ5Button,
                                  Typ6Button, Typ7Button, Typ8Button, Typ9Button};
    for (int i = 0; i < 9; ++i)
        if (types[i]->isChecked()) return i + 1;
    return 0;
}

int HDRRAWDevelopmentWindow::GetDenoiseQuality() const
{
    if (m_pDenoiseQualityButton3->isChecked()) return 2;
    if (m_pDenoiseQualityButton2->isChecked()) return 1;
    if (m_pDenoiseQualityButton1->isChecked()) return 0;
    return 1;
}

int HDRRAWDevelopmentWindow::GetAlignmentQuality() const
{
    if (m_pAlignmentQualityButton5->isChecked()) return 4;
    if (m_pAlignmentQualityButton4->isChecked()) return 3;
    if (m_pAlignmentQualityButton3->isChecked()) return 2;
    if (m_pAlignmentQualityButton2->isChecked()) return 1;
    if (m_pAlignmentQualityButton1->isChecked()) return 0;
    return 1;
}

float HDRRAWDevelopmentWindow::GetAlignmentSearchRadius() const
{
    return m_pAlignmentSearchRadiusSlider ? m_pAlignmentSearchRadiusSlider->GetValueRelative() : 0.5f;
}

float HDRRAWDevelopmentWindow::GetAlignmentAccuracy() const
{
    return m_pAlignmentAccuracySlider ? m_pAlignmentAccuracySlider->GetValueRelative() : 0.5f;
}

int HDRRAWDevelopmentWindow::GetAlignmentInterpolation() const
{
    return m_pAlignmentReduceArtifactsComboBox ? m_pAlignmentReduceArtifactsComboBox->currentIndex() : 0;
}

bool HDRRAWDevelopmentWindow::IsPreviewLuminanceUsed() const
{
    return m_pRAWjpgprvlumCheckBox && m_pRAWjpgprvlumCheckBox->isChecked();
}

float HDRRAWDevelopmentWindow::GetDeGhostStrength() const
{
    return m_pDeGhostSlider ? m_pDeGhostSlider->GetValueRelative() : 0.5f;
}

bool HDRRAWDevelopmentWindow::IsAlwaysShown() const { return m_pAlwaysShowCheckBox && m_pAlwaysShowCheckBox->isChecked(); }

// -------------------------------------------------------------- group states

QGroupBox* HDRRAWDevelopmentWindow::Groups(int i) const
{
    QGroupBox* const groups[] = {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pRAWOptionsGroupBox,
                                 m_pDenoiseGroupBox,    m_pOptimizeGroupBox,     m_pAlignmentGroupBox,
                                 m_pDeGhostGroupBox};
    return groups[i];
}

bool* HDRRAWDevelopmentWindow::GroupStates(int i)
{
    bool* const states[] = {&m_bColorspaceGroupState, &m_bWhiteBalanceGroupState, &m_bRAWOptionsGroupState,
                            &m_bDenoiseGroupState,    &m_bOptimizeGroupState,     &m_bAlignmentGroupState,
                            &m_bDeGhostGroupState};
    return states[i];
}

void HDRRAWDevelopmentWindow::SaveGroupStates()
{
    for (int i = 0; i < 7; ++i) *GroupStates(i) = Groups(i)->isChecked();
}

void HDRRAWDevelopmentWindow::RestoreGroupStates()
{
    for (int i = 0; i < 7; ++i) Groups(i)->setChecked(*GroupStates(i));
}

void HDRRAWDevelopmentWindow::UncheckAllGroups()
{
    for (int i = 0; i < 7; ++i) Groups(i)->setChecked(false);
}

// ------------------------------------------------------------- white balance

void HDRRAWDevelopmentWindow::SetWhiteBalanceTemperature(f32 fKelvin)
{
    std::vector<uint32_t> pixels(size_t(kBarWidth) * kBarHeight);
    MP_RenderColorTemperatureBar(pixels.data(), kBarWidth, kBarHeight, kBarWidth, kLowestKelvin, kHighestKelvin,
                                 (fKelvin - kLowestKelvin) / (kHighestKelvin - kLowestKelvin));
    // The bar reports the temperature under its marker, which is fKelvin up to
    // float rounding: automatic (-1) would come back as -0.99994.
    m_fWhiteBalance = fKelvin;
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), kBarWidth, kBarHeight, kBarWidth * 4,
                       QImage::Format_ARGB32);
    const CThreadSafePixmap pixmap(&image);
    if (m_pWhiteBalanceLabel) m_pWhiteBalanceLabel->setPixmap(pixmap.m_Pixmap);
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(int iRow)
{
    if (iRow < 0 || iRow >= m_pWhiteBalanceListWidget->count() - 1) return;
    SetWhiteBalanceTemperature(m_pWhiteBalanceListWidget->item(iRow)->data(Qt::UserRole).toFloat());
    // Automatic (-1) lands on the minimum, shown in an invisible colour.
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalance));
    const QString colour = iRow == 0 ? QStringLiteral("QSpinBox { color: transparent; }")
                                     : QStringLiteral("QSpinBox { color: #STYLE_TEXTON(BOXCOLOR); } QSpinBox:disabled "
                                                      "{ color: #STYLE_INACTIVETEXTON(BACKGROUND+2 / BOXCOLOR); }");
    m_pWhiteBalanceSpinBox->setStyleSheet(
        GUI::PrepareStyleSheet(colour + QLatin1String(kSpinBoxTail) + QLatin1String(kSpinBoxToolTip), 0x7fffffff));
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(f32 fKelvin)
{
    SetWhiteBalanceTemperature(MP_fclamp(fKelvin, kLowestKelvin, kHighestKelvin));
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalance));
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated()
{
    SetWhiteBalanceTemperature(f32(m_pWhiteBalanceSpinBox->value()));
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged()
{
    m_pWhiteBalanceSpinBox->setStyleSheet(QStringLiteral("QSpinBox { color: black; }") + QLatin1String(kSpinBoxTail));
}

// ------------------------------------------------------- buttons and enabling

void HDRRAWDevelopmentWindow::imageTypeClicked()
{
    const QObject* pSender = sender();
    for (QPushButton* b : {Typ1Button, Typ2Button, Typ3Button, Typ4Button, Typ5Button, Typ6Button, Typ7Button,
                           Typ8Button, Typ9Button})
        if (b != pSender) b->setChecked(false);
}

void HDRRAWDevelopmentWindow::denoiseQualityClicked()
{
    auto* pSender = qobject_cast<QPushButton*>(sender());
    for (QPushButton* b : {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3})
        b->setChecked(false);
    if (pSender) pSender->setChecked(true);
}

void HDRRAWDevelopmentWindow::alignQualityClicked()
{
    auto* pSender = qobject_cast<QPushButton*>(sender());
    if (m_pAlignmentQualityButton5->isChecked() && pSender == m_pAlignmentQualityButton5) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Achtung: Lange Berechnungszeit"),
                          tr("Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten."), QString(), tr("Ok"));
        box.setStyleSheet(LargeScreen() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                        : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        GUI::ExecDialog(&box);
    }
    for (QPushButton* b : {m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
                           m_pAlignmentQualityButton4, m_pAlignmentQualityButton5})
        b->setChecked(false);
    if (pSender) pSender->setChecked(true);
}

void HDRRAWDevelopmentWindow::alignmentAlgorithmSelected()
{
    bool bAny = false;
    for (const QCheckBox* c : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                               m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        bAny = bAny || c->isChecked();
    m_pAlignmentAlignGeneticCheckBox->setEnabled(bAny);
}

void HDRRAWDevelopmentWindow::deGhostLocalClicked()
{
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostGroupBox->isChecked() && m_pDeGhostLocalCheckBox->isChecked());
}

void HDRRAWDevelopmentWindow::defaultClicked()
{
    m_pScaleSpinBox->setValue(100.0);
    m_pScaleComboBox->SetCurrentIndex(4, true);
    for (QPushButton* b : {Typ1Button, Typ2Button, Typ3Button, Typ4Button, Typ5Button, Typ6Button, Typ7Button,
                           Typ8Button, Typ9Button})
        b->setChecked(false);
    m_pAlwaysShowCheckBox->setChecked(false);
    m_pColorspaceGroupBox->setChecked(false);
    m_pColorspaceComboBox->SetCurrentIndex(1, true);
    m_pWhiteBalanceGroupBox->setChecked(false);
    {
        const QSignalBlocker block(m_pWhiteBalanceListWidget);
        m_pWhiteBalanceListWidget->setCurrentRow(0);
    }
    whiteBalanceSelected(0);
    m_pOrientationCheckBox->setChecked(false);
    m_pRAWOptimizeCheckBox->setChecked(false);
    m_pRAWNormalizeCheckBox->setChecked(false);
    m_pRAWjpgprvlumCheckBox->setChecked(true);
    m_pDenoiseGroupBox->setChecked(false);
    m_pDenoiseQualityButton1->setChecked(false);
    m_pDenoiseQualityButton2->setChecked(true);
    m_pDenoiseQualityButton3->setChecked(false);
    m_pDenoiseSlider->ResetValue();
    m_pDenoiseDarkCheckBox->setChecked(true);
    m_pDenoiseHotPixelCheckBox->setChecked(false);
    m_pOptimizeGroupBox->setChecked(false);
    m_pOptimizeExposureCheckBox->setChecked(true);
    m_pOptimizeDarkGreyCheckBox->setChecked(false);
    m_pOptimizeLightsCheckBox->setChecked(false);
    m_pOptimizeUseSensorDataCheckBox->setChecked(true);
    m_pAlignmentGroupBox->setChecked(false);
    for (QPushButton* b : {m_pAlignmentQualityButton1, m_pAlignmentQualityButton3, m_pAlignmentQualityButton4,
                           m_pAlignmentQualityButton5})
        b->setChecked(false);
    m_pAlignmentQualityButton2->setChecked(true);
    m_pAlignmentMTBsizeComboBox->SetCurrentIndex(1, true);
    for (QCheckBox* c : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                         m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox,
                         m_pAlignmentAlignGeneticCheckBox, m_pAlignmentAutoCropCheckBox})
        c->setChecked(false);
    m_pAlignmentSearchRadiusSlider->ResetValue();
    m_pAlignmentAccuracySlider->ResetValue();
    m_pAlignmentReduceArtifactsComboBox->SetCurrentIndex(1, true);
    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostLocalComboBox->SetCurrentIndex(2, true);
    m_pDeGhostBlendSlider->ResetValue();
    m_pDeGhostSlider->ResetValue();
    deGhostLocalClicked();
}

// ------------------------------------------------------ the operator dock copy

void HDRRAWDevelopmentWindow::SetOperatorDockMirror(bool (*pfnReadDock)(SDeGhostValues*), void (*pfnDockTakeOver)())
{
    g_pfnReadDockDeGhost = pfnReadDock;
    g_pfnDockTakeOverDeGhost = pfnDockTakeOver;
}

void HDRRAWDevelopmentWindow::SetDeGhostValuesFromOperatorDock()
{
    SDeGhostValues v;
    if (!g_pfnReadDockDeGhost || !g_pfnReadDockDeGhost(&v)) return;
    m_pDeGhostGroupBox->setChecked(v.m_bGroup);
    m_pDeGhostLocalCheckBox->setChecked(v.m_bLocal);
    if (v.m_iLocalMethod >= 0 && v.m_iLocalMethod < m_pDeGhostLocalComboBox->count())
        m_pDeGhostLocalComboBox->SetCurrentIndex(v.m_iLocalMethod, true);
    deGhostLocalClicked();
    m_pDeGhostBlendSlider->SetValueRelative(v.m_fBlend);
    m_pDeGhostSlider->SetValueRelative(v.m_fSharpness);
    m_pDeGhostPanoramaCheckBox->setChecked(v.m_bPanorama);
}

SDeGhostValues HDRRAWDevelopmentWindow::GetDeGhostValues() const
{
    SDeGhostValues v;
    v.m_bGroup = m_pDeGhostGroupBox->isChecked();
    v.m_bLocal = m_pDeGhostLocalCheckBox->isChecked();
    v.m_iLocalMethod = m_pDeGhostLocalComboBox->currentIndex();
    v.m_fBlend = m_pDeGhostBlendSlider->GetValueRelative();
    v.m_fSharpness = m_pDeGhostSlider->GetValueRelative();
    v.m_bPanorama = m_pDeGhostPanoramaCheckBox->isChecked();
    return v;
}

// ------------------------------------------------------------ show and close

void HDRRAWDevelopmentWindow::showEvent(QShowEvent* event)
{
    GUI::Hooks::SetInfoDockSavedText(GUI::Hooks::InfoDockHtml());
    GUI::Hooks::SetInfoDockText(tr("HDRRAWDevelopmentWindow brivex Topic") + tr("HDRRAWDevelopmentWindow brivex") +
                                tr("HDRRAWDevelopmentWindow Exif-Orientation"));
    m_bConfirmed = false;
    m_pDeGhostPanoramaCheckBox->setChecked(MP_UI_GetSeriesPanoramaMode() == 1);
    HDRInfoDialog::showEvent(event);
}

void HDRRAWDevelopmentWindow::confirmClicked()
{
    MP_UI_SetSeriesPanoramaMode(m_pDeGhostPanoramaCheckBox->isChecked() ? 1 : 0);
    m_bConfirmed = true;
    if (g_pfnDockTakeOverDeGhost) g_pfnDockTakeOverDeGhost();
    accept();
}

void HDRRAWDevelopmentWindow::done(int r)
{
    GUI::Hooks::SetInfoDockText(GUI::Hooks::InfoDockSavedText());
    HDRInfoDialog::done(r);
    WriteSettings();
    if (g_pfnDockTakeOverDeGhost) g_pfnDockTakeOverDeGhost();
    emit closed();
}
