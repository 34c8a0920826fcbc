#pragma once
// Windows of batch processing and its neighbours: batch window (also the
// image browser), about, gradient, grain defaults, variant browser,
// benchmark.
#include <QDialog>
#include <QStringList>

class CShortcutSettings;
class HDROperatorDockWidget;
class HDRPresetsDockWidget;

class HDRAlgorithmBrowser : public QDialog
{
    Q_OBJECT
public:
    explicit HDRAlgorithmBrowser(QWidget* pParent);
    ~HDRAlgorithmBrowser() override;
    // Sets the selected variant to none and rejects the dialog.
    void CancelSelection();

    int m_iSelectedVariant = -1;
};

class HDRBenchmarkWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRBenchmarkWindow(QWidget* pParent);
    ~HDRBenchmarkWindow() override;
};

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
};
