#include "gui/hdr/hdroperatordockwidget.h"

HDROperatorDockWidget::HDROperatorDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags)
    : HDRDockWidget(strTitle, pParent, flags)
{
    setObjectName(QStringLiteral("m_pHDROperatorDock"));
}

HDROperatorDockWidget::~HDROperatorDockWidget() = default;

void HDROperatorDockWidget::GetHelpText(QString& strText) { strText = tr("HDR Algorithmen"); }
void HDROperatorDockWidget::ResetAllOperators() { m_strCurrentKernel.clear(); }
void HDROperatorDockWidget::UpdateStyleSheet() {}
void HDROperatorDockWidget::UpdateButtonStyles() {}
void HDROperatorDockWidget::SetPluginHostApplication(const QString& strApplication, const QString& strType)
{
    m_strPluginApplication = strApplication;
    m_strPluginType = strType;
}
