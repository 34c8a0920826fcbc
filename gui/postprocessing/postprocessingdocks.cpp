#include "gui/postprocessing/postprocessingdocks.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/chain/mp_postprocessing.h"
#include "gui/foundation/presetpreviewpause.h"

HDRPostProcessingDockWidget* g_PostProcessingDockWidget = nullptr;
HDRPresetsDockWidget* g_PresetsDockWidget = nullptr;
QList<int> g_OperatorItemOrder;

const QColor& OperatorCategoryColor(int iCategory)
{
    static const QColor colors[kOperatorCategoryCount] = {
        QColor(255, 127, 57, 28), QColor(248, 255, 57, 28), QColor(118, 255, 57, 28),
        QColor(57, 255, 211, 28), QColor(57, 99, 255, 28),  QColor(187, 57, 255, 28),
        QColor(255, 57, 178, 28), QColor(128, 128, 128, 28), QColor(128, 128, 128, 28)};
    return colors[qBound(0, iCategory, kOperatorCategoryCount - 1)];
}

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags)
    : HDRDockWidget(strTitle, pParent, flags)
{
    setObjectName(QStringLiteral("m_pPresetsDockWidget"));
    m_PreviewTimer.setInterval(20);
    g_PresetsDockWidget = this;
    SetPresetPreviewTimer(&m_PreviewTimer);
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    SetPresetPreviewTimer(nullptr);
    if (g_PresetsDockWidget == this) g_PresetsDockWidget = nullptr;
}

void HDRPresetsDockWidget::GetHelpText(QString& strText) { strText = tr("Voreinstellungen"); }
void HDRPresetsDockWidget::StopPreviewCreation() { m_PreviewTimer.stop(); }

HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget* pParent, HDRPresetsDockWidget* pPresetsDock)
    : QDialog(pParent), m_pPresetsDock(pPresetsDock)
{
    setObjectName(QStringLiteral("preset_combine_window"));
}
HDRPresetCombineWindow::~HDRPresetCombineWindow() = default;

// ---- used by the main window's calculation flow ------------------------------

void HDRPostProcessingDockWidget::RequestRecalculation(bool bModified, bool bSkipTileButtons)
{
    if (!m_pPostProcessing) return;
    if (bModified) m_pPostProcessing->m_bModified = true;
    if (bSkipTileButtons) m_pPostProcessing->m_bSkipTileButtons = true;
    emit updateCurrentPostProcessing();
}

HDRPresetGroupBox::HDRPresetGroupBox(QWidget* pParent, CPostProcessing* pStack, bool bWithSaveButton)
    : QWidget(pParent), m_pPostProcessing(pStack)
{
    m_pPictureLabel = new QLabel(this);
    m_pPictureLabel->setFixedSize(120, 80);
    m_pResetButton = new QPushButton(this);
    m_pResetButton->setObjectName(QStringLiteral("PresetToDefault"));
    m_pResetButton->setEnabled(false);
    if (bWithSaveButton) {
        m_pSaveButton = new QPushButton(this);
        m_pSaveButton->setObjectName(QStringLiteral("PresetSave"));
        m_pSaveButton->setEnabled(false);
    }
}

void HDRPresetGroupBox::UpdatePreviewImage()
{
    int w = 0, h = 0;
    CPostProcessing::GetImageSize(&w, &h, true);
    const uint16_t* p = CPostProcessing::GetImage(true);
    if (!p || w < 1 || h < 1) return;
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uint16_t* src = p + size_t(y) * size_t(w) * 3;
        for (int x = 0; x < w; ++x) line[x] = qRgb(src[3 * x] >> 8, src[3 * x + 1] >> 8, src[3 * x + 2] >> 8);
    }
    m_pPictureLabel->setPixmap(QPixmap::fromImage(image));
}

HDRPresetGroupBox* HDRPresetsDockWidget::GetSelectedPresetGroupBox() const
{
    for (HDRPresetGroupBox* p : m_vecPresetGroupBoxes)
        if (p->m_bHighlighted) return p;
    return nullptr;
}

void HDRPresetsDockWidget::resetCalculatedStates()
{
    for (HDRPresetGroupBox* p : m_vecPresetGroupBoxes) p->m_bCalculated = false;
}

void HDRPresetsDockWidget::RecalculatePreviews(bool)
{
    StopPreviewCreation();
    resetCalculatedStates();
    // Tiles are computed one per tick; none while the main result is worked on.
    if (g_iPresetPreviewPauseCount == 0) m_PreviewTimer.start(20);
}
