#include "gui/views/hdrimagepreview.h"

#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

HDRImagePreview::HDRImagePreview(QWidget* pParent, QToolBar* pImageToolBar, Qt::WindowFlags flags)
    : QWidget(pParent, flags)
{
    m_pImageLabel = new QLabel(this);
    m_pImageLabel->setAlignment(Qt::AlignCenter);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pImageLabel);

    m_pFitToScreenButton = new QPushButton(tr("Einpassen"), this);
    m_pFitToScreenButton->setCheckable(true);
    m_pFitToScreenButton->setChecked(true);
    m_pActualSizeButton = new QPushButton(tr("100%"), this);
    if (pImageToolBar) {
        pImageToolBar->addWidget(m_pFitToScreenButton);
        pImageToolBar->addWidget(m_pActualSizeButton);
    } else {
        m_pFitToScreenButton->hide();
        m_pActualSizeButton->hide();
    }
    m_pPreviewModeButton = new QPushButton(tr("Vorschau"), this);
    m_pPreviewModeButton->setObjectName(QStringLiteral("previewModeButton"));
    m_pPreviewModeButton->setCheckable(true);
    m_pPreviewModeButton->setChecked(true);
    m_pShowLimitsButton = new QPushButton(tr("Grenzen"), this);
    m_pShowLimitsButton->setCheckable(true);
    if (pImageToolBar) {
        pImageToolBar->addWidget(m_pPreviewModeButton);
        pImageToolBar->addWidget(m_pShowLimitsButton);
    } else {
        m_pPreviewModeButton->hide();
        m_pShowLimitsButton->hide();
    }
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &HDRImagePreview::previewModeToggled);
    connect(m_pShowLimitsButton, &QPushButton::clicked, this, &HDRImagePreview::showLimitsClicked);
    connect(m_pFitToScreenButton, &QPushButton::clicked, this, &HDRImagePreview::fitToScreenClicked);
    connect(m_pActualSizeButton, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);
}

HDRImagePreview::~HDRImagePreview() = default;

void HDRImagePreview::SetImage(const QPixmap& pixmap)
{
    m_bHistogramShown = false;
    m_Pixmap = pixmap;
    m_pImageLabel->setPixmap(pixmap);
}

void HDRImagePreview::updateFrameColor(bool bOn) { m_bFrameColor = bOn; }
void HDRImagePreview::OnSwapImage(bool) {}
void HDRImagePreview::zoomInClicked() { m_fZoom *= 2.0f; }
void HDRImagePreview::zoomOutClicked() { m_fZoom *= 0.5f; }
void HDRImagePreview::fitToScreenClicked() { m_pFitToScreenButton->setChecked(true); }
void HDRImagePreview::actualSizeClicked()
{
    m_fZoom = 1.0f;
    m_pFitToScreenButton->setChecked(false);
}

void HDRImagePreview::ClearImage()
{
    m_Pixmap = QPixmap();
    m_pImageLabel->clear();
    m_fZoom = 1.0f;
    m_pFitToScreenButton->setChecked(false);
}

void HDRImagePreview::FinishCalculation(bool bChanged)
{
    m_bCalculationAborted = false;
    if (!bChanged) return;
    ++m_iChangedResults;
    emit resultChanged();
}

void HDRImagePreview::HideShowLimitsButton()
{
    m_pShowLimitsButton->setChecked(false);
    m_pShowLimitsButton->setVisible(false);
}

void HDRImagePreview::ShowShowLimitsButton() { m_pShowLimitsButton->setVisible(true); }
void HDRImagePreview::HidePreviewModeButton() { m_pPreviewModeButton->setVisible(false); }
