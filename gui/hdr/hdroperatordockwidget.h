#pragma once
// The HDR operator dock: the merge operators and their settings.
#include "gui/foundation/basedialogs.h"

class HDROperatorDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDROperatorDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags = {});
    ~HDROperatorDockWidget() override;

    void GetHelpText(QString& strText) override;
    void ResetAllOperators();
    void UpdateStyleSheet();
    void UpdateButtonStyles();
    void SetPluginHostApplication(const QString& strApplication, const QString& strType);
    // Kernel of the selected operator; empty while none is selected.
    QString GetCurrentKernel() const { return m_strCurrentKernel; }

    QString m_strCurrentKernel;
    QString m_strPluginApplication;
    QString m_strPluginType;
};
