#pragma once
// The post-processing dock (the operator stack in expert mode), the presets
// dock and the window that combines presets.
#include <QDialog>
#include <QColor>
#include <QList>
#include <QTimer>

#include "gui/foundation/basedialogs.h"

class CPostProcessing;
class HDRPresetGroupBox;
class QLabel;
class QPushButton;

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

    // ---- used by the main window's calculation flow
    // The stack the dock edits (null: none).
    void SetPostProcessing(CPostProcessing* pStack) { m_pPostProcessing = pStack; }
    CPostProcessing* GetPostProcessing() const { return m_pPostProcessing; }
    // Sets the stack's modified flags and asks the main window to recalculate.
    void RequestRecalculation(bool bModified, bool bSkipTileButtons);
    // Puts the super-resolution zoom preset back; its behaviour comes with
    // the super-resolution panel.
    void ResetSRZoomPreset() {}
    CPostProcessing* m_pPostProcessing = nullptr;

signals:
    void updateCurrentPostProcessing();

private:
    QString m_strSettingsFolder;
};
extern HDRPostProcessingDockWidget* g_PostProcessingDockWidget;

// One preset tile: its picture, its reset and save buttons and whether its
// picture is up to date.
class HDRPresetGroupBox : public QWidget
{
    Q_OBJECT
public:
    HDRPresetGroupBox(QWidget* pParent, CPostProcessing* pStack, bool bWithSaveButton);
    // Takes the tile picture from the post-processing preview slot.
    void UpdatePreviewImage();
    CPostProcessing* m_pPostProcessing = nullptr;
    QLabel* m_pPictureLabel = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    bool m_bCalculated = false;
    bool m_bHighlighted = false;
};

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

    // ---- used by the main window's calculation flow
    // The first tile whose title is highlighted, or null.
    HDRPresetGroupBox* GetSelectedPresetGroupBox() const;
    // Stops the timer, clears the tiles' done flags and starts the tiles
    // again (the selected one at once).
    void RecalculatePreviews(bool bAll);
    QList<HDRPresetGroupBox*> m_vecPresetGroupBoxes;

public slots:
    void resetCalculatedStates();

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
