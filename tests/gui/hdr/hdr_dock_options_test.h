#pragma once
#include <QMainWindow>

#include <functional>

// Stands where the main window offers its de-ghosting services.
class RecordingWindow : public QMainWindow
{
    Q_OBJECT
public:
    int m_iDeGhostRuns = 0, m_iMaskClears = 0, m_iForced = 0, m_iExports = 0, m_iExits = 0;
    // Runs inside each de-ghosting service, when the dock asks for it.
    std::function<void()> m_fnOnDeGhostService;
public slots:
    void RunAutomaticDeGhosting(bool) { ++m_iDeGhostRuns; OnService(); }
    void ClearDeGhostMasks(bool) { ++m_iMaskClears; OnService(); }
    void ForceOperatorUpdate() { ++m_iForced; OnService(); }
    void ExportToHostApplication() { ++m_iExports; }
    void exit() { ++m_iExits; }

private:
    void OnService()
    {
        if (m_fnOnDeGhostService) m_fnOnDeGhostService();
    }
};
