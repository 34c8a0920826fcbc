#include "gui/postprocessing/postprocessingdocks.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/chain/mp_postprocessing.h"
#include "gui/foundation/presetpreviewpause.h"

HDRPostProcessingDockWidget* g_PostProcessingDockWidget = nullptr;
QList<int> g_OperatorItemOrder;

const QColor& OperatorCategoryColor(int iCategory)
{
    static const QColor colors[kOperatorCategoryCount] = {
        QColor(255, 127, 57, 28), QColor(248, 255, 57, 28), QColor(118, 255, 57, 28),
        QColor(57, 255, 211, 28), QColor(57, 99, 255, 28),  QColor(187, 57, 255, 28),
        QColor(255, 57, 178, 28), QColor(128, 128, 128, 28), QColor(128, 128, 128, 28)};
    return colors[qBound(0, iCategory, kOperatorCategoryCount - 1)];
}


// ---- used by the main window's calculation flow ------------------------------

void HDRPostProcessingDockWidget::RequestRecalculation(bool bModified, bool bSkipTileButtons)
{
    if (!m_pPostProcessing) return;
    if (bModified) m_pPostProcessing->m_bModified = true;
    if (bSkipTileButtons) m_pPostProcessing->m_bSkipTileButtons = true;
    emit updateCurrentPostProcessing();
}
