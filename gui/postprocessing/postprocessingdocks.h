#pragma once
// The post-processing dock (the operator stack in expert mode), the presets
// dock and the window that combines presets.
#include <QDialog>
#include <QColor>
#include <QList>
#include <QTimer>

#include "gui/foundation/basedialogs.h"

// Background colours of the operator list items by category (alpha 28);
// the dock recognises an item's category by its background.
inline constexpr int kOperatorCategoryCount = 9;
const QColor& OperatorCategoryColor(int iCategory);
// The operator list's recorded item order.
extern QList<int> g_OperatorItemOrder;

class HDRPostProcessingDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRPostProcessingDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags = {});
    ~HDRPostProcessingDockWidget() override;
    void GetHelpText(QString& strText) override;
    void SetSettingsFolder(const QString& strFolder) { m_strSettingsFolder = strFolder; }
    QString GetSettingsFolder() const { return m_strSettingsFolder; }
    void SetDynamicStyleSheets() {}

signals:
    void updateCurrentPostProcessing();

private:
    QString m_strSettingsFolder;
};
extern HDRPostProcessingDockWidget* g_PostProcessingDockWidget;

class HDRPresetsDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRPresetsDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags = {});
    ~HDRPresetsDockWidget() override;
    void GetHelpText(QString& strText) override;
    // Stops the preview timer (no preview calculation runs yet).
    void StopPreviewCreation();

    QTimer m_PreviewTimer;

signals:
    void combineClicked();
};
extern HDRPresetsDockWidget* g_PresetsDockWidget;

class HDRPresetCombineWindow : public QDialog
{
    Q_OBJECT
public:
    HDRPresetCombineWindow(QWidget* pParent, HDRPresetsDockWidget* pPresetsDock);
    ~HDRPresetCombineWindow() override;

    HDRPresetsDockWidget* m_pPresetsDock = nullptr;
};
