#pragma once
// The HDR operator dock: the merge operators and their settings.
#include <QVector>

#include "gui/foundation/basedialogs.h"

class HDRSlider;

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

    // ---- used by the main window's calculation flow
    // Zeroes the block and fills row k with the relative value of the
    // selected operator's parameter slider k.
    void GetOperatorParameters(float (*pParams)[11][256]) const;
    // Takes over the de-ghosting settings of the RAW import dialog.
    void SetDeGhostValuesFromRAWDevelopment() {}
    // Shows the series' dynamic range.
    void UpdateDynamicRangeLabel() {}
    // Relative values of the selected operator's parameter sliders.
    QVector<float> m_vecParameterValues;
    // "Kompression", -100..100 %.
    HDRSlider* m_pCompressionSlider = nullptr;
};
