#pragma once
// The image view of the colour module (zoom, picking, mask overlay, loupe),
// the overview with the visible area, the histogram, and their panels.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "gui/foundation/gui_baselabel.h"
#include "gui/foundation/gui_pushbutton.h"
#include "gui/foundation/helper_buffers.h"

namespace GUI {
class CColorElement;
class CSlider;
}  // namespace GUI

namespace ColorModule {

class CColorModule;
class CImage;

// 7 x 7 pixels beside the cursor while a source is picked at low zoom.
class CLoupe : public QWidget
{
public:
    explicit CLoupe(CImage* pView);
    QImage m_Picture;
    CImage* m_pView = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class CImage : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CImage(CColorModule* pDialog, QWidget* pParent);
    ~CImage() override;

    bool IsInsideImage(QPointF pos) const;
    float GetScale(QSizeF size) const;
    float GetZoomFactor1To1(float f) const;
    float GetMaxZoomFactor() const;
    float GetZoomRelative() const;
    void SetZoom(QPointF centre, float fZoom);
    void SetZoomRelative(float t);
    QPointF GetRelativePosition(QPointF pos) const;
    QPointF GetPixelPosition(QPointF rel) const;
    static bool GetPixelColor(QColor& out, const QImage& picture, bool bWithAlpha, QPointF rel);
    bool IsPickable(QPointF rel) const;
    void CreateColorWheelImage();
    bool UpdateImage();
    bool GeneratePickableMask();
    bool GenerateModifiedMask();
    bool UpdateMaskOverlay();
    void UpdateCursor();
    void UpdateLoupe();
    void Update(uint uiCode);
    void UpdateGeometry();

    void SetDestinationPicking(bool bOn) { m_bDestinationPicking = bOn; }
    bool IsDestinationPicking() const { return m_bDestinationPicking; }
    void SetShowSource(bool bOn) { m_bShowSource = bOn; }
    float GetZoom() const { return m_fZoom; }
    QPointF GetZoomCenter() const { return m_ZoomCenter; }
    QRectF GetVisibleArea() const { return m_VisibleArea; }
    QRectF GetTargetRect() const { return m_TargetRect; }
    float GetDisplayScale() const { return m_fDisplayScale; }
    const QImage& GetDisplayedPicture() const { return m_Displayed; }
    const QImage& GetOverlayPicture() const { return m_Overlay; }
    const QImage& GetWheelPicture() const { return m_Wheel; }
    const Helper::CGrey16Buffer& GetMaskBuffer() const { return m_MaskBuffer; }
    bool IsLoupeVisible() const;

    CColorModule* m_pDialog = nullptr;

signals:
    void SigUpdate(uint uiCode);
    void SigSetZoomArea(QRectF area);
    void SigSetSrcColor(QColor color, QPointF posRel);
    void SigSetDstColor(QColor color, QPointF posRel);
    void SigMouseColor(bool bValid, QColor color);

public slots:
    void OnSetZoomCenter(QPointF rel);
    void OnDoubleClick(QPointF pos);
    void OnWheel(int iDelta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnSaveModifiedMask();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Paint();
    Helper::CARGB32Buffer m_DisplayBuffer;
    Helper::CGrey16Buffer m_MaskBuffer;
    Helper::CARGB32Buffer m_OverlayBuffer;
    Helper::CARGB32Buffer m_WheelBuffer;
    QImage m_Displayed;
    QImage m_Overlay;
    QImage m_Wheel;
    bool m_bMouseInside = false;
    bool m_bShowSource = false;
    bool m_bDestinationPicking = false;
    float m_fZoom = 1.0f;
    float m_fSavedZoom = -1.0f;
    float m_fDisplayScale = 1.0f;
    float m_fFitScale = 1.0f;
    QPointF m_MousePos;
    QPointF m_Offset;
    QPointF m_ZoomCenter{0.5, 0.5};
    QSizeF m_FitRatio{1.0, 1.0};
    QRectF m_TargetRect;
    QRectF m_VisibleArea;
    CLoupe* m_pLoupe = nullptr;
};

class CRadarImage : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CRadarImage(CColorModule* pDialog, QWidget* pParent);
    void UpdateImage();
    void UpdateImageRect();
    const QImage& GetPicture() const { return m_Picture; }
    QRectF GetPictureRect() const { return m_PictureRect; }

    CColorModule* m_pDialog = nullptr;

signals:
    void SigUpdate(uint uiCode);
    void SigWheel(int iDelta);
    void SigSetZoomCenter(QPointF rel);

public slots:
    void OnSetZoomArea(QRectF area);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void EmitCentre(QPointF pos);
    Helper::CARGB32Buffer m_DisplayBuffer;
    QImage m_Picture;
    QRectF m_PictureRect;
    QRectF m_ZoomArea;
};

class CHistogrammImage : public GUI::CBaseLabel
{
public:
    CHistogrammImage(CColorModule* pDialog, QWidget* pParent);
    bool UpdateHistogram();
    const QImage& GetPicture() const { return m_Picture; }

    CColorModule* m_pDialog = nullptr;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Helper::CARGB32Buffer m_DisplayBuffer;
    QImage m_Picture;
};

class CImageControls : public GUI::CLocalSectionFrame
{
    Q_OBJECT
public:
    CImageControls(CColorModule* pDialog, QWidget* pParent);
    CImage* m_pImage = nullptr;

signals:
    void SigUpdate(uint uiCode);

public slots:
    void OnUpdate(uint uiCode);
};

class CRadarControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    CRadarControls(CColorModule* pDialog, QWidget* pParent);
    void UpdateZoomControls();

    bool m_bDisableWhilePicking = true;
    CColorModule* m_pDialog = nullptr;
    CRadarImage* m_pRadar = nullptr;
    QPushButton* m_p1To1Button = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;

signals:
    void SigUpdate(uint uiCode);

public slots:
    void OnUpdate(uint uiCode);
    void OnZoom();
};

class CHistogrammControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    CHistogrammControls(CColorModule* pDialog, QWidget* pParent);

    bool m_bDisableWhilePicking = false;
    CColorModule* m_pDialog = nullptr;
    CHistogrammImage* m_pHistogram = nullptr;
    GUI::CColorElement* m_apFields[3] = {};

signals:
    void SigUpdate(uint uiCode);

public slots:
    void OnSetMouseColor(bool bValid, QColor color);
};

}  // namespace ColorModule
