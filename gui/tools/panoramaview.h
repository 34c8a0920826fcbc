#pragma once
// Looks round inside the picture shown, taken as a 360-degree panorama: a
// camera with inertia under the mouse, a wheel zoom and an automatic tour.
#include <QLabel>
#include <QScrollArea>
#include <QSize>
#include <functional>

#include "gui/foundation/basedialogs.h"

class QPushButton;
class QTimer;

// The camera of the panorama view; angles in radians, speeds per 30 ms.
struct SPanoramaCamera
{
    float m_fYaw = -1.57f;
    float m_fPitch = 0.0f;
    float m_fYawSpeed = 0.003f;
    float m_fPitchSpeed = 0.0f;
    float m_fViewFactor = 1.3f;
    float m_fViewFactorTarget = 1.0f;
    bool m_bRedraw = true;
    bool m_bAutomatic = false;
    int32_t m_iTourCounter = 0;
};

// The view's arithmetic, free of widgets and clocks.
namespace PanoramaMath {
// Two-to-one view for a screen: the largest f (0.9, 0.85, ... in single
// precision) whose height fits, sides rounded down to multiples of 32.
QSize ViewSize(int iScreenWidth, int iScreenHeight);
// Timer period for a rendering of the given milliseconds.
float Period(float fRenderMs);
// The view factor target a wheel delta asks for.
float WheelTarget(int iDelta, float fViewFactor);
// Speeds of a drag (press point minus mouse position).
void DragSpeeds(SPanoramaCamera& c, int iDx, int iDy, bool bInvertHorizontal, bool bInvertVertical);
// Moves the camera by one step of f milliseconds; false when nothing moves
// and nothing is to be drawn (the camera is then unchanged).
bool Step(SPanoramaCamera& c, float fPeriod);
}  // namespace PanoramaMath

class panoviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit panoviewQScrollArea(QWidget* pParent) : QScrollArea(pParent) {}
    int32_t m_iPressX = 0;
    int32_t m_iPressY = 0;

signals:
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDx, qint32 iDy);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
};

class panoviewQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit panoviewQLabel(QWidget* pParent) : QLabel(pParent) {}
    float m_fRenderMs = 1000.0f;
};

class HDRPanoramaView : public HDRInfoDialog, public SPanoramaCamera
{
    Q_OBJECT
public:
    explicit HDRPanoramaView(QWidget* pParent);
    ~HDRPanoramaView() override;

    // The picture shown (RGB48 with its size); the main window installs it.
    using CurrentImageFn = std::function<const quint16*(int* pWidth, int* pHeight)>;
    static void SetCurrentImageSource(CurrentImageFn fn);
    // "panorama.ini" of the per-user folder.
    static QString SettingsPath();
    void ReadSettings();
    void WriteSettings() const;

    panoviewQScrollArea* m_pScrollArea = nullptr;
    panoviewQLabel* m_pViewLabel = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pVerticalInvertButton = nullptr;
    QPushButton* m_pHorizontalInvertButton = nullptr;
    QPushButton* m_pAutoButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    QTimer* m_pTimer = nullptr;
    int32_t m_iViewWidth = 0;
    int32_t m_iViewHeight = 0;
    bool m_bInvertVertical = false;
    bool m_bInvertHorizontal = false;
    float m_fPeriod = 1.0f;

public slots:
    void calcView();
    void resetClicked();
    void mouseVertikalInvertClicked();
    void mouseHorizontalInvertClicked();
    void autoClicked();
    void exitClicked();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDx, qint32 iDy);
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
};
