#include "gui/raw/hdrrawdevelopmentwindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <atomic>

#include "document/docservices.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/windowhooks.h"

HDRRAWDevelopmentWindow* g_RAWDevelopmentWindow = nullptr;

namespace {

std::atomic<bool> g_autoRotate{false};
bool (*g_pfnReadDockDeGhost)(SDeGhostValues*) = nullptr;
void (*g_pfnDockTakeOverDeGhost)() = nullptr;

bool AutoRotateAnswer() { return g_autoRotate.load(); }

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

QGroupBox* Group(QWidget* parent, QVBoxLayout* column, const QString& title, bool checkable)
{
    auto* g = new QGroupBox(title, parent);
    g->setCheckable(checkable);
    g->setLayout(new QVBoxLayout);
    column->addWidget(g);
    return g;
}

QCheckBox* Check(QGroupBox* group, const QString& text)
{
    auto* c = new QCheckBox(text, group);
    group->layout()->addWidget(c);
    return c;
}

QPushButton* QualityButton(QWidget* parent, QHBoxLayout* row, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setCheckable(true);
    row->addWidget(b);
    return b;
}

HDRSlider* Slider(QGroupBox* group, const QString& title, const QString& low, const QString& high,
                  const QString& unit, int min, int max)
{
    auto* s = new HDRSlider(group, title, low, high, unit, min, max, false);
    group->layout()->addWidget(s);
    return s;
}

}  // namespace

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* pParent) : HDRInfoDialog(pParent)
{
    setWindowTitle(tr("RAW Import"));
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);

    QGroupBox* scale = Group(content, column, tr("Skalierung"), false);
    m_pScaleSpinBox = new GUI::CDoubleSpinBox(scale);
    m_pScaleSpinBox->setRange(1.0, 100.0);
    scale->layout()->addWidget(m_pScaleSpinBox);
    m_pScaleComboBox = new GUI::CComboBox(scale, false);
    m_pScaleComboBox->addItems({tr("Box"), tr("Bilinear"), tr("B-Spline"), tr("Bicubic"), tr("O-Spline"),
                                tr("Lanczos")});
    scale->layout()->addWidget(m_pScaleComboBox);
    scale->hide();

    m_pColorspaceGroupBox = Group(content, column, tr("Farbraum"), true);
    m_pColorspaceComboBox = new GUI::CComboBox(m_pColorspaceGroupBox, false);
    for (const char* key :
         {"Colorspace sRGB", "Colorspace Adobe RGB", "Colorspace ProPhoto RGB", "Colorspace Apple RGB",
          "Colorspace Best RGB", "Colorspace Wide Gamut RGB", "Colorspace Colormatch RGB", "Colorspace NTSC RGB",
          "Colorspace PAL/SECAM RGB", "Colorspace Beta RGB", "Colorspace Bruce RGB", "Colorspace CIE RGB",
          "Colorspace Don RGB 4", "Colorspace ECI RGB", "Colorspace Ekta Space PS5", "Colorspace SMPTE-C RGB"})
        m_pColorspaceComboBox->addItem(tr(key));
    m_pColorspaceGroupBox->layout()->addWidget(m_pColorspaceComboBox);

    m_pWhiteBalanceGroupBox = Group(content, column, tr("Weißabgleich"), true);
    m_pWhiteBalanceGroupBox->layout()->addWidget(new QLabel(tr("automatisch"), m_pWhiteBalanceGroupBox));

    m_pRAWOptionsGroupBox = Group(content, column, tr("RAW-Optionen"), false);
    m_pRAWNormalizeCheckBox = Check(m_pRAWOptionsGroupBox, tr("automatische Farb-Normalisierung"));
    m_pRAWOptimizeCheckBox = Check(m_pRAWOptionsGroupBox, tr("automatische Optimieren"));
    m_pOrientationCheckBox = Check(m_pRAWOptionsGroupBox, tr("automatische Drehung"));
    m_pRAWjpgprvlumCheckBox = Check(m_pRAWOptionsGroupBox, tr("Kameradislay Anpassung"));
    m_pRAWjpgprvlumCheckBox->setToolTip("<H4><p>" + tr("tooltip RAW ajpgprvlum") + "</p></H4><p></p>");

    m_pDenoiseGroupBox = Group(content, column, tr("Entrauschen"), true);
    auto* denoiseRow = new QHBoxLayout;
    m_pDenoiseQualityButton1 = QualityButton(m_pDenoiseGroupBox, denoiseRow, tr("Qualität normal"));
    m_pDenoiseQualityButton2 = QualityButton(m_pDenoiseGroupBox, denoiseRow, tr("Qualität hoch"));
    m_pDenoiseQualityButton3 = QualityButton(m_pDenoiseGroupBox, denoiseRow, tr("Qualität ultra"));
    static_cast<QVBoxLayout*>(m_pDenoiseGroupBox->layout())->addLayout(denoiseRow);
    m_pDenoiseSlider = Slider(m_pDenoiseGroupBox, tr("Schärfe"), tr("scharf"), tr("weich"), "%", 1, 100);
    m_pDenoiseDarkCheckBox = Check(m_pDenoiseGroupBox, tr("dunkle Bilder stärker entrauschen"));
    m_pDenoiseHotPixelCheckBox = Check(m_pDenoiseGroupBox, tr("Hotpixel korrigieren"));
    m_pDenoiseGroupBox->hide();

    m_pOptimizeGroupBox = Group(content, column, tr("Optimierung der Belichtung"), true);
    m_pOptimizeExposureCheckBox = Check(m_pOptimizeGroupBox, tr("Belichtung optimieren"));
    m_pOptimizeDarkGreyCheckBox = Check(m_pOptimizeGroupBox, tr("dunkle Bereiche farblich optimieren"));
    m_pOptimizeGroupBox->hide();

    m_pAlignmentGroupBox = Group(content, column, tr("Ausrichtung"), true);
    auto* alignRow = new QHBoxLayout;
    QPushButton** quality[] = {&m_pAlignmentQualityButton1, &m_pAlignmentQualityButton2, &m_pAlignmentQualityButton3,
                               &m_pAlignmentQualityButton4, &m_pAlignmentQualityButton5};
    const char* qualityText[] = {"schnell", "normal", "hoch", "ultra", "ultra plus"};
    for (int i = 0; i < 5; ++i) *quality[i] = QualityButton(m_pAlignmentGroupBox, alignRow, tr(qualityText[i]));
    static_cast<QVBoxLayout*>(m_pAlignmentGroupBox->layout())->addLayout(alignRow);
    m_pAlignmentDisplacementCheckBox = Check(m_pAlignmentGroupBox, tr("Verschiebung"));
    m_pAlignmentRotateCheckBox = Check(m_pAlignmentGroupBox, tr("Drehung"));
    m_pAlignmentZoomCheckBox = Check(m_pAlignmentGroupBox, tr("Zoom"));
    m_pAlignmentDetailCheckBox = Check(m_pAlignmentGroupBox, tr("Details"));
    m_pAlignmentMicroDetailsCheckBox = Check(m_pAlignmentGroupBox, tr("Mikrodetails"));
    m_pAlignmentSearchRadiusSlider =
        Slider(m_pAlignmentGroupBox, tr("Suchradius"), tr("gering"), tr("hoch"), "px", 0, 100);
    m_pAlignmentAccuracySlider = Slider(m_pAlignmentGroupBox, tr("Genauigkeit"), tr("gering"), tr("hoch"), "%", 1, 100);
    m_pAlignmentAlignGeneticCheckBox = Check(m_pAlignmentGroupBox, tr("genetischen Algorithmus verwenden"));
    m_pAlignmentAutoCropCheckBox = Check(m_pAlignmentGroupBox, tr("automatisch beschneiden"));
    m_pAlignmentReduceArtifactsComboBox = new GUI::CComboBox(m_pAlignmentGroupBox, false);
    for (const char* key : {"Interpolation keine", "Interpolation linear", "Interpolation kubisch",
                            "Interpolation S-Kurve", "Interpolation S-Kurve linear", "Interpolation Spline",
                            "Interpolation S-Kurve kubisch"})
        m_pAlignmentReduceArtifactsComboBox->addItem(tr(key));
    m_pAlignmentGroupBox->layout()->addWidget(m_pAlignmentReduceArtifactsComboBox);
    m_pAlignmentGroupBox->hide();

    m_pDeGhostGroupBox = Group(content, column, tr("Geisterbildkorrektur"), true);
    auto* localRow = new QHBoxLayout;
    m_pDeGhostLocalCheckBox = new QCheckBox(tr("use local MTB"), m_pDeGhostGroupBox);
    m_pDeGhostLocalCheckBox->setToolTip("<H4><p>" + tr("tooltip use local MTB") + "</p></H4><p></p>");
    m_pDeGhostLocalComboBox = new GUI::CComboBox(m_pDeGhostGroupBox, false);
    for (const char* key : {"Landschaft/Himmel", "Straßen/Gebäude", "Menschen/Tiere", "Sportwagen/Feuer"})
        m_pDeGhostLocalComboBox->addItem(tr(key));
    m_pDeGhostLocalComboBox->setToolTip("<H4><p>" + tr("LocalMTB Method") + "</p></H4><p></p>");
    m_pDeGhostLocalComboBox->setFixedWidth(180);
    m_pDeGhostLocalComboBox->setMaxVisibleItems(4);
    localRow->addWidget(m_pDeGhostLocalCheckBox);
    localRow->addWidget(m_pDeGhostLocalComboBox);
    static_cast<QVBoxLayout*>(m_pDeGhostGroupBox->layout())->addLayout(localRow);
    m_pDeGhostBlendSlider = Slider(m_pDeGhostGroupBox, tr("Intensität"), tr("schwach"), tr("stark"), "%", 0, 200);
    m_pDeGhostSlider = Slider(m_pDeGhostGroupBox, tr("Schärfe"), tr("weich"), tr("scharf"), "%", 1, 100);
    m_pDeGhostPanoramaCheckBox = Check(m_pDeGhostGroupBox, tr("panorama checkbox"));
    m_pDeGhostPanoramaCheckBox->setToolTip("<H4><p>" + tr("tooltip panorama checkbox") + "</p></H4><p></p>");
    m_pDeGhostGroupBox->hide();

    m_pDenoiseSlider->SetDefaultValue(25);
    for (HDRSlider* s : {m_pAlignmentAccuracySlider, m_pAlignmentSearchRadiusSlider, m_pDeGhostBlendSlider,
                         m_pDeGhostSlider})
        s->SetDefaultValueRelative(0.5f);

    for (QPushButton* b : {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3})
        connect(b, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::denoiseQualityClicked);
    for (QPushButton** b : quality)
        connect(*b, &QPushButton::clicked, this, &HDRRAWDevelopmentWindow::alignQualityClicked);
    connect(m_pDeGhostGroupBox, &QGroupBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    connect(m_pDeGhostLocalCheckBox, &QCheckBox::clicked, this, &HDRRAWDevelopmentWindow::deGhostLocalClicked);
    // Loader threads read these two through atomics, never the widgets.
    connect(m_pRAWjpgprvlumCheckBox, &QCheckBox::toggled, this, [](bool on) { Doc::SetCameraPreviewLuminance(on); });
    connect(m_pOrientationCheckBox, &QCheckBox::toggled, this, [](bool on) { g_autoRotate = on; });

    m_pLayout->insertWidget(0, content);
    CreateInfoButton();
    defaultClicked();
    Doc::SetCameraPreviewLuminance(m_pRAWjpgprvlumCheckBox->isChecked());
    g_autoRotate = m_pOrientationCheckBox->isChecked();
    adjustSize();
    g_RAWDevelopmentWindow = this;
    Doc::SetRawImportOptionsQuery(FillOptions);
    GUI::Hooks::SetAutoRotateChecked(AutoRotateAnswer);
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

void HDRRAWDevelopmentWindow::denoiseQualityClicked()
{
    auto* sender = qobject_cast<QPushButton*>(QObject::sender());
    for (QPushButton* b : {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3})
        b->setChecked(false);
    if (sender) sender->setChecked(true);
}

void HDRRAWDevelopmentWindow::alignQualityClicked()
{
    auto* sender = qobject_cast<QPushButton*>(QObject::sender());
    for (QPushButton* b : {m_pAlignmentQualityButton1, m_pAlignmentQualityButton2, m_pAlignmentQualityButton3,
                           m_pAlignmentQualityButton4, m_pAlignmentQualityButton5})
        b->setChecked(false);
    if (sender) sender->setChecked(true);
}

void HDRRAWDevelopmentWindow::defaultClicked()
{
    m_pScaleSpinBox->setValue(100.0);
    m_pScaleComboBox->SetCurrentIndex(4, true);
    m_pColorspaceGroupBox->setChecked(false);
    m_pColorspaceComboBox->SetCurrentIndex(1, true);
    m_pWhiteBalanceGroupBox->setChecked(false);
    m_fWhiteBalance = -1.0f;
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
    m_pAlignmentGroupBox->setChecked(false);
    for (QPushButton* b : {m_pAlignmentQualityButton1, m_pAlignmentQualityButton3, m_pAlignmentQualityButton4,
                           m_pAlignmentQualityButton5})
        b->setChecked(false);
    m_pAlignmentQualityButton2->setChecked(true);
    for (QCheckBox* c : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                         m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox,
                         m_pAlignmentAlignGeneticCheckBox, m_pAlignmentAutoCropCheckBox})
        c->setChecked(false);
    m_pAlignmentSearchRadiusSlider->ResetValue();
    m_pAlignmentAccuracySlider->ResetValue();
    m_pAlignmentReduceArtifactsComboBox->SetCurrentIndex(1, true);
    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostBlendSlider->ResetValue();
    m_pDeGhostSlider->ResetValue();
    m_pDeGhostLocalComboBox->SetCurrentIndex(2, true);
    deGhostLocalClicked();
}

void HDRRAWDevelopmentWindow::deGhostLocalClicked()
{
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostGroupBox->isChecked() && m_pDeGhostLocalCheckBox->isChecked());
}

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

void HDRRAWDevelopmentWindow::done(int r)
{
    HDRInfoDialog::done(r);
    if (g_pfnDockTakeOverDeGhost) g_pfnDockTakeOverDeGhost();
}
