#pragma once
// The large picture of the RAW adjust window: zoom, pan, fit and 1:1, a
// display-only brightness, the unprocessed source on the right button and
// colour picking.
#include <QColor>
#include <QImage>
#include <QLineF>

#include "gui/raw/module/rawmodulelabel.h"

class CShortcutSettings;
class CRawModuleHistogramm;
class CRawModuleControls;

class CRawModuleImage : public CRawModuleLabel
{
    Q_OBJECT
public:
    enum EMode : int { eMODE_NONE = 0, eMODE_MOVE = 1, eMODE_PICK_COLOR = 2, eMODE_PICK_ROTATE = 3 };

    explicit CRawModuleImage(QWidget* pModule);
    ~CRawModuleImage() override;

    Helper::CGrowingBuffer<unsigned short>& GetCalcBuffer() override;
    void OnImageSet(const SRawModuleImageRef& image) override;

    void CreateShortcuts(CShortcutSettings* pSettings);
    void Reset();
    void ClearImages();
    void UpdateImage(bool bRecalc, int iExposure, const SRawModuleData& values);

    float GetZoomPosition() const;
    void SetZoomPosition(float fValue);
    bool CanZoom() const;
    void SetBrightness(float fValue);
    float GetGamma() const { return m_fGamma; }
    bool IsGridShown() const { return m_bGridShown; }

    // Geometry, public for the areas and the tests.
    bool IsValidView() const;
    float MinZoom() const;
    float MaxZoom() const;
    void SetZoom(float fZoom);
    void ZoomBy(float fFactor);
    void ZoomToPixelScale(QPointF point, float fScale);
    QRectF CalcDisplayRect();
    QPointF MapToImage(QPointF point) const;
    bool IsOnImage(QPointF point) const;
    bool SampleColor(QPointF mapped, QColor& color) const;
    void UpdateGammaTable();

    // Grid and rotation picking.
    bool DrawGrid(QPainter& painter);
    static int GridSpacing(int iMinSide, float fSize);
    void StartPickingRotate();
    void PickRotate(QPointF point);
    // Rotation in minutes of arc that levels the line; sets the axis.
    int CalcRotation(const QLineF& line);
    // Radius of the target sector for a pick line of that length; 0: none.
    static int SectorRadius(double dLength);

    QWidget* m_pModule = nullptr;
    // The histogram area's label; follows every picture shown.
    CRawModuleHistogramm* m_pHistogram = nullptr;
    // The controls panel: grid settings, rotation slider and picker options.
    CRawModuleControls* m_pControls = nullptr;
    EMode m_eMode = eMODE_NONE;
    bool m_bMouseOverImage = false;
    bool m_bResetZoomRequest = false;
    bool m_bGridShown = false;
    float m_fZoom = 1.0f;
    float m_fGamma = 1.0f;
    double m_dPanX = 0.5, m_dPanY = 0.5;
    double m_dRatioX = 1.0, m_dRatioY = 1.0;
    double m_dLastX = 0.0, m_dLastY = 0.0;
    QRectF m_DisplayRect;
    QImage m_BackBuffer;
    QImage m_Overlay;
    // Rotation picking state; the picking itself belongs to the rotation tool.
    int m_iRotationState = 1;
    int m_iStartRotation = 0;
    int m_iPickedRotation = 0;
    int m_iMaxRotation = 0;
    int m_iAxis = 0;
    bool m_bInBounds = false;
    QLineF m_PickLine;
    float m_fTableGamma = 0.0f;
    unsigned int m_uiGammaTable[256] = {};
    // The colour picker's own lock is held.
    bool m_bHoldsPickLock = false;

signals:
    void SigPickColor(bool bOn);
    void SigSetColor(QColor color);
    void SigPickRotate(bool bOn);
    void SigSetRotate(int iValue);
    void SigMouseColor(bool bValid, QColor color);

public slots:
    void OnWheel(int iDelta);
    void OnZoomIn();
    void OnZoomOut();
    void OnPickColor(bool bOn);
    void OnPickRotate(bool bOn);
    void OnResetZoom();
    void OnAbort();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;

private:
    void DrawImage(QPainter& painter);
    void DrawRotation(QPainter& painter);
    void UpdateMouseColor();
};
