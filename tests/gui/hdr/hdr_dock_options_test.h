#pragma once
#include <QMainWindow>

// Stands where the main window offers its de-ghosting services.
class RecordingWindow : public QMainWindow
{
    Q_OBJECT
public:
    int m_iDeGhostRuns = 0, m_iMaskClears = 0, m_iForced = 0, m_iExports = 0, m_iExits = 0;
public slots:
    void RunAutomaticDeGhosting(bool) { ++m_iDeGhostRuns; }
    void ClearDeGhostMasks(bool) { ++m_iMaskClears; }
    void ForceOperatorUpdate() { ++m_iForced; }
    void ExportToHostApplication() { ++m_iExports; }
    void exit() { ++m_iExits; }
};
