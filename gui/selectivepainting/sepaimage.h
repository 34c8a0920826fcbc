#pragma once
// The painter's zoomable picture view, the radar with the visible area and
// the panel with radar, zoom slider and 1:1 button.
#include <QImage>
#include <QPointF>
#include <QRect>

#include "gui/foundation/gui_baselabel.h"
#include "gui/foundation/gui_pushbutton.h"
#include "gui/selectivepainting/sepamasks.h"

class ISePa_Owner;
class QPushButton;
class QSlider;

class CSePa_Image : public GUI::iCBaseLabel
{
    Q_OBJECT
public:
    explicit CSePa_Image(ISePa_Owner* pOwner, QWidget* pParent = nullptr);

    float GetZoom() const { return m_fZoom; }
    QPointF GetZoomCenter() const { return QPointF(m_dCenterX, m_dCenterY); }
    float GetMinZoom() const;
    float GetOneToOneZoom() const;
    float GetMaxZoom() const;
    const Helper::CRectF& GetZoomArea() const { return m_ZoomArea; }
    QRect GetPictureRect() const { return m_PictureRect; }
    float GetViewScale() const { return m_fViewScale; }
    const QImage& GetDisplayImage() const { return m_Display; }
    void SetShowSource(bool b) { m_bShowSource = b; }

    void SetZoom(QPointF centre, float fZoom);
    // Relative position of a view point in the picture, (-1, -1) outside.
    QPointF ViewToRelative(QPoint pos) const;
    // The picture pixel under a view point, (-1, -1) outside.
    QPoint ViewToPixel(QPoint pos) const;
    QRect VisiblePictureRect() const;
    QRect GetBrushRect() const { return m_BrushRect; }
    // Flags: 1 reload the display picture, 4 brush, 8 pick preview, 32 only
    // the brush region changed.
    void Update(quint32 uiFlags);

signals:
    void SigImageEntered();
    void SigUpdate(quint32 uiFlags);
    void SigSetZoomAera(Helper::CRectF area);

public slots:
    void OnSetZoomCenter(QPointF p);
    void OnDoubleClick(QPointF p);
    void OnWheel(int iDelta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnZoomMin();
    void OnHideOnMaskControls() {}
    void OnShowOnMaskControls() {}

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void enterEvent(QEnterEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;

private:
    void CalcGeometry();
    void LoadDisplay();
    // Converts the result rows of a picture rectangle into the display.
    void RefreshDisplayRegion(const QRect& r);
    QSize PictureSize() const { return m_Display.size(); }
    void UpdateCursor();

    ISePa_Owner* m_pOwner;
    float m_fZoom = 1.0f;
    double m_dCenterX = 0.5;
    double m_dCenterY = 0.5;
    float m_fViewScale = 1.0f;
    float m_fFitScale = 1.0f;
    QRect m_PictureRect;
    Helper::CRectF m_ZoomArea;
    double m_dAreaToFitX = 1.0;
    double m_dAreaToFitY = 1.0;
    QPoint m_Offset;
    QPoint m_Mouse{-1, -1};
    QRect m_BrushRect;
    QRect m_PrevBrushRect;
    bool m_bShowSource = false;
    bool m_bOverride = false;
    Helper::CARGB32Buffer m_DisplayBuffer;
    QImage m_Display;
};

class CSePa_Radar : public GUI::iCBaseLabel
{
    Q_OBJECT
public:
    explicit CSePa_Radar(ISePa_Owner* pOwner, QWidget* pParent = nullptr);
    // Builds the preview of the post-processed picture; throws
    // CExceptionInvalidParameter when it would be less than a pixel high.
    void CreateImage();
    // CreateImage that keeps the old preview on failure.
    void UpdateImage();
    const Helper::CRectF& GetFrame() const { return m_Area; }
    QRect PreviewRect() const;

signals:
    void SigUpdate(quint32 uiFlags);
    void SigSetZoomCenter(QPointF p);
    void SigWheel(int iDelta);

public slots:
    void OnSetZoomAera(Helper::CRectF area);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;

private:
    void CenterAt(QPoint pos);

    ISePa_Owner* m_pOwner;
    Helper::CRectF m_Area;
    QPixmap m_Preview;
};

class CSePa_MainControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    CSePa_MainControls(ISePa_Owner* pOwner, CSePa_Image* pImage, QWidget* pParent = nullptr);
    void Update(quint32 uiFlags);
    CSePa_Radar* GetRadar() const { return m_pRadar; }
    QSlider* GetSlider() const { return m_pSlider; }
    QPushButton* GetOneToOneButton() const { return m_pOneToOne; }

signals:
    void SigUpdate(quint32 uiFlags);

public slots:
    void OnZoom();

private:
    ISePa_Owner* m_pOwner;
    CSePa_Image* m_pImage;
    CSePa_Radar* m_pRadar;
    QSlider* m_pSlider;
    QPushButton* m_pOneToOne;
};
