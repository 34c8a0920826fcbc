#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>

#include <iostream>

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/mp_log.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/widgets/exposurelabel.h"
#include "gui/batch/info/infodocks.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/modalseam.h"

namespace {

const char* const kPresetKey = "ExposureDock/Preset";
constexpr int kPresetCount = 5;

QString Framed(const QString& strText) { return "<H4><p>" + strText + "</p></H4><p></p>"; }

std::function<void()> g_updateExposureDock;
std::function<void(bool, bool)> g_recalculateSeries;

void UpdateExposureDock()
{
    if (g_updateExposureDock) g_updateExposureDock();
}

int BoxIndex(HDRExposureGroupBox* pBox)
{
    for (QObject* p = pBox->parent(); p; p = p->parent())
        if (auto* pDock = qobject_cast<HDRExposureDockWidget*>(p)) return pDock->GetGroupBoxIndex(pBox);
    return -1;
}

int ScreenStep()
{
    const int sw = MP_UI_GetScreenWidth();
    return sw < 2560 ? 50 : sw < 3840 ? 100 : 150;
}

}  // namespace

// ---- group box ----------------------------------------------------------------

void HDRExposureGroupBox::SetWindowCalls(std::function<void()> updateExposureDock,
                                         std::function<void(bool, bool)> recalculateSeries)
{
    g_updateExposureDock = std::move(updateExposureDock);
    g_recalculateSeries = std::move(recalculateSeries);
}

HDRExposureGroupBox::HDRExposureGroupBox(QWidget* pParent) : QGroupBox(pParent)
{
    connect(this, &QGroupBox::clicked, this, &HDRExposureGroupBox::activateClicked);
    const bool bLarge = MP_UI_GetScreenWidth() >= 3840;
    setMaximumWidth(ScreenStep() + 260);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pLayout->setContentsMargins(4, bLarge ? 10 : 5, 4, 5);
    pLayout->setSpacing(5);

    auto* pTiles = new QHBoxLayout();
    pTiles->setContentsMargins(0, 1, 0, 1);
    pTiles->setSpacing(2);
    m_pColourLabel = new HDRExposureLabel(this);
    m_pColourLabel->setToolTip(Framed(tr("tooltip Belichtungsreihenbild")));
    m_pWeightLabel = new HDRExposureLabel(this);
    m_pWeightLabel->setToolTip(Framed(tr("tooltip Gewichtungsbild")));
    for (HDRExposureLabel* pTile : {m_pColourLabel, m_pWeightLabel}) {
        connect(pTile, &HDRExposureLabel::clicked, this, &HDRExposureGroupBox::labelClicked);
        pTiles->addWidget(pTile);
    }
    pLayout->addLayout(pTiles);

    auto* pRow = new QHBoxLayout();
    pRow->setContentsMargins(0, 0, 0, 0);
    m_pMasterLabel = new QLabel(tr("Master"), this);
    m_pMasterLabel->hide();
    m_pSyntheticCheckBox = new QCheckBox(tr("Synthetisch"), this);
    m_pSyntheticCheckBox->setToolTip(Framed(tr("tooltip Synthetisch checkbox")));
    connect(m_pSyntheticCheckBox, &QCheckBox::clicked, this, &HDRExposureGroupBox::syntheticClicked);
    m_pDeleteButton = new QPushButton(this);
    m_pDeleteButton->setIcon(GUI::ThemeIcon(QStringLiteral("ExposureDelete")));
    m_pDeleteButton->setMaximumSize(bLarge ? QSize(24, 24) : QSize(18, 18));
    m_pDeleteButton->setToolTip(Framed(tr("Bild entfernen")));
    connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRExposureGroupBox::deleteClicked);
    pRow->addWidget(m_pMasterLabel);
    pRow->addWidget(m_pSyntheticCheckBox);
    pRow->addWidget(m_pDeleteButton);
    pLayout->addLayout(pRow);

    m_pWeightSlider = new HDRSlider(this, tr("Globales Gewicht"), tr("schwach"), tr("stark"), tr("%"), 0, 100, 5, 1,
                                    true, QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), false, 1);
    m_pWeightSlider->setToolTip(Framed(tr("tooltip Global weight slider")));
    connect(m_pWeightSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderWeightValueChanged);
    m_pWeightSlider->SetDefaultValue(50);
    m_pWeightSlider->setMinimumWidth(246);
    pLayout->addWidget(m_pWeightSlider);

    m_pEVSlider = new HDRSlider(this, tr("Belichtungswert"), tr("dunkel"), tr("hell"), tr("%"), -100, 100, 10, 1,
                                true, QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), false, 1);
    m_pEVSlider->setToolTip(Framed(tr("tooltip EV slider")));
    m_pEVSlider->SetDefaultValue(0);
    connect(m_pEVSlider, &HDRSlider::valueUpdated, this, &HDRExposureGroupBox::sliderSynExposureValueChanged);
    pLayout->addWidget(m_pEVSlider);

    m_pSpacer = new QWidget(this);
    m_pSpacer->setFixedHeight(80);
    pLayout->addWidget(m_pSpacer);

    m_pSyntheticCheckBox->hide();
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
}

HDRExposureGroupBox::~HDRExposureGroupBox() = default;

void HDRExposureGroupBox::showEvent(QShowEvent* e)
{
    if (!m_bStyled) {
        m_pMasterLabel->setStyleSheet(GUI::PrepareStyleSheet(QStringLiteral("font-weight: bold; color: #STYLE_TEXTCOLOR+2;")));
        m_pSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
        adjustSize();
        m_bStyled = true;
    }
    QWidget::showEvent(e);
}

void HDRExposureGroupBox::SetExposure(CExposure* pExposure, bool bPicturesOnly)
{
    auto setPictures = [this](CExposure* p) {
        m_pColourLabel->setPixmap(p->GetPixmap(m_pColourLabel->width(), m_pColourLabel->height()));
        m_pWeightLabel->setPixmap(p->GetWeightMapPixmap(m_pWeightLabel->width(), m_pWeightLabel->height()));
    };
    if (bPicturesOnly) {
        if (pExposure) setPictures(pExposure);
        return;
    }
    m_pMasterLabel->show();
    m_pSyntheticCheckBox->hide();
    m_pSyntheticCheckBox->setText(tr("Synthetisch"));
    for (QWidget* p : {static_cast<QWidget*>(m_pDeleteButton), static_cast<QWidget*>(m_pColourLabel),
                       static_cast<QWidget*>(m_pWeightLabel), static_cast<QWidget*>(m_pWeightSlider),
                       static_cast<QWidget*>(m_pEVSlider)})
        p->show();
    if (pExposure) {
        show();
        setCheckable(true);
        {
            const QSignalBlocker block(this);
            setChecked(pExposure->m_bActive);
        }
        setEnabled(true);
        setTitle(pExposure->GetFileName());
        const bool bOn = isChecked();
        m_pMasterLabel->setVisible(pExposure->m_bMaster);
        m_pSyntheticCheckBox->setChecked(pExposure->m_bSynthetic);
        m_pDeleteButton->setVisible(!pExposure->m_bMaster);
        m_pDeleteButton->setEnabled(bOn);
        m_pColourLabel->setEnabled(bOn);
        m_pWeightLabel->setEnabled(bOn);
        setPictures(pExposure);
        m_pWeightSlider->SetEnabledSilent(bOn);
        m_pEVSlider->SetEnabledSilent(bOn);
        m_pWeightSlider->SetValueRelative(pExposure->m_fGlobalWeight);
        m_pEVSlider->SetValueRelative(pExposure->m_fExposureValue);
    } else {
        hide();
        {
            const QSignalBlocker block(this);
            setChecked(false);
        }
        setCheckable(false);
        setEnabled(false);
        setTitle(QString());
        m_pMasterLabel->hide();
        m_pSyntheticCheckBox->show();
        m_pSyntheticCheckBox->setChecked(false);
        m_pDeleteButton->show();
        m_pDeleteButton->setEnabled(true);
        m_pColourLabel->clear();
        m_pWeightLabel->clear();
    }
    m_pSpacer->hide();
    m_pExposure = pExposure;
}

void HDRExposureGroupBox::SetLabelHighlights(bool bColour, bool bWeight)
{
    m_pColourLabel->SetHighlighted(bColour);
    m_pWeightLabel->SetHighlighted(bWeight);
}

void HDRExposureGroupBox::activateClicked(bool bChecked)
{
    // The last active image cannot be switched off.
    if (!bChecked && g_pCurrentExposureSeries && g_pCurrentExposureSeries->GetActiveExposureCount() == 1) {
        const QSignalBlocker block(this);
        setChecked(true);
        return;
    }
    emit activateExposure(m_pExposure, bChecked);
    m_pDeleteButton->setEnabled(bChecked);
    m_pWeightSlider->SetEnabledSilent(bChecked);
    m_pEVSlider->SetEnabledSilent(bChecked);
}

void HDRExposureGroupBox::setMasterClicked() {}

void HDRExposureGroupBox::syntheticClicked()
{
    if (!m_pExposure) UpdateExposureDock();
    emit syntheticExposure(m_pExposure);
}

void HDRExposureGroupBox::deleteClicked()
{
    if (g_pCurrentExposureSeries && g_pCurrentExposureSeries->GetActiveExposureCount() > 1) {
        UpdateExposureDock();
        emit deleteExposure(m_pExposure);
        return;
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Löschen nicht möglich"),
                      tr("Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist."),
                      QString(), tr("Ok"));
    box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                                                    : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}"));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    GUI::ExecDialog(&box);
}

void HDRExposureGroupBox::labelClicked()
{
    if (!m_pExposure) return;
    auto* pTile = qobject_cast<HDRExposureLabel*>(sender());
    if (pTile != m_pColourLabel && pTile != m_pWeightLabel) return;
    UpdateExposureDock();
    // The tile reports before it toggles: the new state is the opposite.
    m_bMapShown = !pTile->m_bHighlighted;
    if (pTile == m_pColourLabel)
        emit displayExposureColour(m_pExposure);
    else
        emit displayExposureWeightmap(m_pExposure);
}

void HDRExposureGroupBox::upButtonClicked()
{
    const int i = BoxIndex(this);
    CExposureSeries* pSeries = g_pCurrentExposureSeries;
    if (!pSeries || i <= 0) return;
    pSeries->SwapExposures(i, i - 1);
    if (g_recalculateSeries) g_recalculateSeries(true, false);
}

void HDRExposureGroupBox::downButtonClicked()
{
    const int i = BoxIndex(this);
    CExposureSeries* pSeries = g_pCurrentExposureSeries;
    if (!pSeries || i < 0 || i >= int(pSeries->m_vecExposures.size()) - 1) return;
    pSeries->SwapExposures(i, i + 1);
    if (g_recalculateSeries) g_recalculateSeries(true, false);
}

void HDRExposureGroupBox::sliderWeightValueChanged()
{
    if (m_pExposure) emit globalWeightChanged(m_pExposure, m_pWeightSlider->GetValueRelative());
}

void HDRExposureGroupBox::sliderSynExposureValueChanged()
{
    if (m_pExposure && sender() == m_pEVSlider)
        emit synExposureValueChanged(m_pExposure, m_pEVSlider->GetValueRelative());
}

// ---- dock -----------------------------------------------------------------------

HDRExposureDockWidget::HDRExposureDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags)
    : HDRDockWidget(strTitle, pParent, flags), IProject(true)
{
    setObjectName(QStringLiteral("m_pExposureSeriesDock"));
    double start = MP_TimerStart();
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(5);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);

    m_pPresetGroupBox = new QGroupBox(tr("HDR WeightPresets"), this);
    m_pContentLayout->addWidget(m_pPresetGroupBox);
    m_pPresetGroupBox->setToolTip(Framed(tr("tooltip HDRWeightPreset Groupbox")));
    auto* pPresetLayout = new QVBoxLayout(m_pPresetGroupBox);
    pPresetLayout->setContentsMargins(4, MP_UI_GetScreenWidth() >= 3840 ? 7 : 1, 4, 5);
    m_pPresetComboBox = new GUI::CComboBox(m_pPresetGroupBox, true);
    static const char* const kPresets[kPresetCount] = {"HDR WeightPreset custom", "HDR WeightPreset equal",
                                                       "HDR WeightPreset Luminance", "HDR WeightPreset Congruence",
                                                       "HDR WeightPreset LuminanceCongruence"};
    for (const char* pszKey : kPresets) m_pPresetComboBox->addItem(tr(pszKey));
    m_pPresetComboBox->setMaxVisibleItems(10);
    m_pPresetComboBox->SetCurrentIndex(1, true);
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDRExposureDockWidget::comboBoxIndexChanged);
    pPresetLayout->addWidget(m_pPresetComboBox);
    m_pPresetGroupBox->hide();
    std::cout << " " << int(MP_TimerElapsedMs(start)) << " ms - HDRWeightPresets" << std::endl;
    start = MP_TimerStart();

    m_pGroupBox = new HDRExposureGroupBox(m_pContent);
    m_pContentLayout->addWidget(m_pGroupBox);
    if (pParent) {
        // The main window's slots carry the same names as the box's signals.
        const struct
        {
            const char* pszSignal;
            const char* pszSlot;
        } kForward[] = {
            {SIGNAL(activateExposure(CExposure*, bool)), SLOT(activateExposure(CExposure*, bool))},
            {SIGNAL(syntheticExposure(CExposure*)), SLOT(syntheticExposure(CExposure*))},
            {SIGNAL(deleteExposure(CExposure*)), SLOT(deleteExposure(CExposure*))},
            {SIGNAL(displayExposureColour(CExposure*)), SLOT(displayExposureColour(CExposure*))},
            {SIGNAL(displayExposureWeightmap(CExposure*)), SLOT(displayExposureWeightmap(CExposure*))},
            {SIGNAL(globalWeightChanged(CExposure*, float)), SLOT(globalWeightChanged(CExposure*, float))},
            {SIGNAL(synExposureValueChanged(CExposure*, float)), SLOT(synExposureValueChanged(CExposure*, float))},
        };
        for (const auto& f : kForward) {
            const QByteArray slot = QMetaObject::normalizedSignature(f.pszSlot + 1);
            if (pParent->metaObject()->indexOfSlot(slot.constData()) >= 0)
                connect(m_pGroupBox, f.pszSignal, pParent, f.pszSlot);
        }
    }
    connect(m_pGroupBox, &HDRExposureGroupBox::displayExposureColour, this,
            &HDRExposureDockWidget::resetLabelHighlights);
    connect(m_pGroupBox, &HDRExposureGroupBox::displayExposureWeightmap, this,
            &HDRExposureDockWidget::resetLabelHighlights);
    connect(m_pGroupBox, &HDRExposureGroupBox::selectWeightColor, this, &HDRExposureDockWidget::selectWeightColor);
    m_pGroupBox->setToolTip(Framed(tr("tooltip Belichtungsreihenbild an/aus")));
    std::cout << " " << int(MP_TimerElapsedMs(start)) << " ms - HDRGroupBoxes" << std::endl;
    start = MP_TimerStart();

    auto* pSpacer = new QWidget(this);
    pSpacer->setFixedHeight(200);
    pSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    m_pContentLayout->addWidget(pSpacer);
    std::cout << " " << int(MP_TimerElapsedMs(start)) << " ms - spacerItem" << std::endl;
}

HDRExposureDockWidget::~HDRExposureDockWidget()
{
    const double start = MP_TimerStart();
    delete m_pGroupBox;
    m_pGroupBox = nullptr;
    std::cout << "~HDRExposureDockWidget: " << MP_TimerElapsedMs(start) << " ms" << std::endl;
}

void HDRExposureDockWidget::GetHelpText(QString& strText) { strText = tr("HDRExposureDockWidget brivex"); }

int HDRExposureDockWidget::PresetIndex() const { return m_pPresetComboBox->currentIndex(); }

void HDRExposureDockWidget::UpdateFromSeries(CExposureSeries* pSeries, bool bPicturesOnly)
{
    const bool bImages = pSeries && !pSeries->m_vecExposures.isEmpty();
    if (bPicturesOnly) {
        if (bImages) m_pGroupBox->SetExposure(pSeries->m_vecExposures.first(), true);
        return;
    }
    QString strTitle;
    if (bImages) {
        m_iShownExposures = 0;
        m_pGroupBox->SetExposure(pSeries->m_vecExposures.first(), false);
        m_iShownExposures = 1;
        // Measured once the box holds its rows: a box not shown before would
        // squeeze its rows into the height it had while empty.
        m_pGroupBox->adjustSize();
        const int h = qMax(m_pGroupBox->height(), m_pGroupBox->sizeHint().height()) - 1;
        strTitle = tr("Belichtungsreihe mit %n Bild(ern)", nullptr, int(pSeries->m_vecExposures.size()));
        m_pContent->setFixedHeight((h + 21) * m_iShownExposures);
    } else {
        m_pGroupBox->SetExposure(nullptr, false);
        strTitle = tr("Belichtungsreihe");
    }
    // An active dock keeps its marks around the title.
    const bool bActive = windowTitle().startsWith(QStringLiteral(">> "));
    m_strTitle = strTitle;
    setWindowTitle(bActive ? ">> " + strTitle + " <<" : strTitle);
}

void HDRExposureDockWidget::ResetExposureDisplay(CExposureSeries* pSeries)
{
    if (pSeries && !pSeries->m_vecExposures.isEmpty()) m_pGroupBox->m_bMapShown = false;
}

void HDRExposureDockWidget::ScrollToTop() { m_pScrollArea->verticalScrollBar()->setValue(0); }

void HDRExposureDockWidget::resetLabelHighlights() { m_pGroupBox->SetLabelHighlights(false, false); }

void HDRExposureDockWidget::ResetPresetToIndex(int iIndex) { m_pPresetComboBox->SetCurrentIndex(iIndex, true); }

void HDRExposureDockWidget::comboBoxIndexChanged(int iIndex)
{
    CExposureSeries* pSeries = g_pCurrentExposureSeries;
    if (!pSeries) return;
    pSeries->CalcGlobalHDRWeights(iIndex);
    if (!pSeries->m_vecExposures.isEmpty()) {
        CExposure* pFirst = pSeries->m_vecExposures.first();
        m_pGroupBox->m_pWeightSlider->SetValueRelative(pFirst->m_fGlobalWeight);
        pFirst->m_fGlobalWeight = -1.0f;
    }
    m_pGroupBox->sliderWeightValueChanged();
    UpdateFromSeries(pSeries, false);
}

bool HDRExposureDockWidget::SaveProject(QSettings& settings, const QString&)
{
    settings.setValue(QString::fromLatin1(kPresetKey), m_pPresetComboBox->currentIndex());
    return true;
}

bool HDRExposureDockWidget::LoadProject(QSettings& settings, const QString&)
{
    // Outside input: anything but a known preset reads as a missing key.
    bool bOk = false;
    int iIndex = settings.value(QString::fromLatin1(kPresetKey), 0).toInt(&bOk);
    if (!bOk || iIndex < 0 || iIndex >= kPresetCount) iIndex = 0;
    m_pPresetComboBox->SetCurrentIndex(iIndex, true);
    return true;
}
