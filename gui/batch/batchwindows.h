#pragma once
// Windows of batch processing: the batch window (also the image browser).
#include <QDialog>
#include <QStringList>

#include "document/exposureseries.h"
#include "gui/batch/algorithmbrowser.h"

class CShortcutSettings;
class QLabel;
class HDROperatorDockWidget;
class HDRPresetsDockWidget;

class HDRBatchWindow : public QDialog
{
    Q_OBJECT
public:
    HDRBatchWindow(QWidget* pParent, HDROperatorDockWidget* pOperatorDock, HDRPresetsDockWidget* pPresetsDock);
    ~HDRBatchWindow() override;
    void SetBrowserMode(bool bBrowser);
    void SetHDR32Mode(bool bHDR32) { m_bHDR32Mode = bHDR32; }

    HDROperatorDockWidget* m_pOperatorDock = nullptr;
    HDRPresetsDockWidget* m_pPresetsDock = nullptr;
    bool m_bBrowserMode = false;
    bool m_bHDR32Mode = false;
    // The browser's choice after its modal run (either may be empty).
    QStringList m_ChosenFiles;
    // Exposures of a series chosen for opening (may be empty).
    VecSExp m_ChosenExposures;
};
