#include "gui/postprocessing/postprocessingdocks.h"

#include <QVBoxLayout>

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

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& strTitle, QWidget* pParent,
                                                         Qt::WindowFlags flags)
    : HDRDockWidget(strTitle, pParent, flags)
{
    setObjectName(QStringLiteral("m_pPostProcessingDockWidget"));
    g_PostProcessingDockWidget = this;
    // The dock's main layout sizes the content to what it holds.
    m_pContentLayout->setSpacing(5);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    InitializeSRArea();
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    if (g_PostProcessingDockWidget == this) g_PostProcessingDockWidget = nullptr;
}

void HDRPostProcessingDockWidget::GetHelpText(QString& strText) { strText = tr("Expertenmodus"); }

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
