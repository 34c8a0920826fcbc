#include "gui/hdr/hdroperatordockwidget.h"

#include <cstring>

#include "gui/foundation/hdrslider.h"

HDROperatorDockWidget::HDROperatorDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags)
    : HDRDockWidget(strTitle, pParent, flags)
{
    setObjectName(QStringLiteral("m_pHDROperatorDock"));
    m_pCompressionSlider = new HDRSlider(this, tr("Kompression"), tr("-"), tr("+"), tr("%"), -100, 100, false);
    m_pCompressionSlider->hide();
}

void HDROperatorDockWidget::GetOperatorParameters(float (*pParams)[11][256]) const
{
    if (!pParams) return;
    std::memset(pParams, 0, sizeof(*pParams));
    for (int k = 0; k < 11 && k < m_vecParameterValues.size(); ++k) (*pParams)[k][0] = m_vecParameterValues[k];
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
