#pragma once
// The colour wheel of a layer: hue around, saturation outward; the selected
// sector is edited with two hue handles, two saturation circles or as a whole.
// All wheels share one selection buffer and three pictures.
#include <QImage>
#include <QPointF>

#include "gui/foundation/gui_baselabel.h"
#include "gui/foundation/helper_buffers.h"

namespace ColorModule {

class CColorLayer;
struct SLayerSettings;

class CColorImage : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    enum EHandle { eNONE = 0, eHUE_MIN = 1, eHUE_MAX = 2, eSAT_MIN = 3, eSAT_MAX = 4, eSELECTION = 5 };

    explicit CColorImage(CColorLayer* pLayer);
    ~CColorImage() override;

    void Init();
    void Release();
    static void CleanUp(QImage* pOwnPicture = nullptr);

    bool UpdateHover();
    bool DragHandle();
    bool CreateBackgroundImage();
    bool UpdateImage();
    void MarkGreyStale() { m_bGreyValid = false; }

    // Selection rules on the layer's record; true when it changed.
    bool SetHueMin(float h);
    bool SetHueMax(float h);
    bool SetSatMin(float s);
    bool SetSatMax(float s);
    void MoveSelection(float h, float s);

    // Geometry of the current size.
    QPointF Centre() const;
    float Rim() const;
    float SatToRadius(float s) const;
    float RadiusToSat(float r) const;
    static float HueToAngle(float h);
    static float AngleToHue(float a);
    QPointF PointAt(float h, float r) const;
    QPointF CentreMarker() const;

    bool IsOnHueHandle(const QPointF& p, float h, float t) const;
    bool IsOnHueHandles(const QPointF& p, float t) const;
    bool IsInHueSector(const QPointF& p, float t) const;
    bool IsOnSatCircle(const QPointF& p, float s, float t) const;
    bool IsInSatRing(const QPointF& p) const;
    bool IsInSelection(const QPointF& p) const;

    int GetHover() const { return m_iHover; }
    int GetPressed() const { return m_iPressed; }
    const QImage& GetPicture() const { return m_Picture; }

    // Shared resources (tests look at them).
    static int InstanceCount() { return s_iInstances; }
    static int InitCount() { return s_iInits; }
    static bool HasSharedResources();

signals:
    void SigUpdate(uint uiCode);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    SLayerSettings& Rec() const;
    int Side() const;
    bool UpdateSelectionImage(float v);
    void Paint();
    void PaintWheel(QPainter& p, bool bColour);
    void PaintHueHandle(QPainter& p, int iHandle);
    void PaintSatArc(QPainter& p, int iHandle);

    CColorLayer* m_pLayer = nullptr;
    bool m_bInitialised = false;
    bool m_bMouseInside = false;
    bool m_bGreyValid = false;
    QPointF m_MousePos;
    QPointF m_PressPos;
    int m_iHover = 0;
    int m_iPressed = 0;
    float m_fAngleOffset = 0.0f;
    float m_fRadiusOffset = 0.0f;
    float m_fHueHalfWidth = 0.0f;
    float m_fSatHalfWidth = 0.0f;
    QImage m_Picture;
    // Generation of the shared buffer the picture was mapped onto.
    int m_iBufferGeneration = -1;

    static int s_iInstances;
    static int s_iInits;
    static int s_iBufferGeneration;
    static QImage s_BaseWheel;
    static QImage s_Background;
    static QImage s_Grey;
    static Helper::CARGB32Buffer s_Buffer;
};

}  // namespace ColorModule
