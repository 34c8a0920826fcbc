#pragma once
// The compare window shown before a super-resolution result is saved.
#include <QDialog>

// Centre of the compare window's image view (relative, image centre at
// first; a double click moves it).
extern double g_dSRCompareCentreX;
extern double g_dSRCompareCentreY;

class CSRCompareWindow : public QDialog
{
    Q_OBJECT
public:
    explicit CSRCompareWindow(QWidget* pParent);
    ~CSRCompareWindow() override;
    // Display mode 1, quality mode off, zoom mode 0, radar on, zoom strength 4, zoom off.
    void ResetSettings();

    int m_iDisplayMode = 1;
    bool m_bQualityMode = false;
    int m_iZoomMode = 0;
    bool m_bRadar = true;
    int m_iZoomStrength = 4;
    bool m_bZoom = false;
};
