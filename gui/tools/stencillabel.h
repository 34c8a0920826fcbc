#pragma once
// The stencil painter's zoomable image view, which owns the correction
// slots, and its overview of the whole picture.
#include <QPointF>
#include <QRectF>

#include "gui/foundation/gui_baselabel.h"
#include "gui/tools/stencilcorrection.h"

class CStencilPainter;
class QEnterEvent;

class CStencilLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CStencilLabel(CStencilPainter* pPainter, QWidget* pParent);
    ~CStencilLabel() override;

    // Slot table.
    void ResetStencils();
    int GetUsedStencilCount() const;
    int GetSelectedStencil() const;
    bool HasSelectedStencil() const { return GetSelectedStencil() >= 0; }
    SStencilCorrection* GetStencil(int iIndex);
    const SPackedStencils& GetPackedStencils();
    CStencilSlot* Slot(int iIndex) const { return m_pSlots[iIndex]; }
    // Moves the slots in use down to 0..n-1, keeping their order.
    void CompactSlots();
    void DeselectAll();

    // Geometry and zoom.
    void ResetView();
    void UpdateGeometry();
    float GetMaxZoom() const;
    float GetZoom() const { return m_fZoom; }
    void SetZoom(float fZoom);
    void ZoomBy(float fFactor);
    void SetZoomRelative(float t);
    float GetZoomRelative() const;
    void FitInitialZoom();
    bool CanEdit() const;
    QRectF GetVisibleRect() const;
    QPointF ToPicture(QPoint pos) const;
    QPointF ToView(QPointF p) const;
    QRectF GetDisplayedRect() const { return m_rcDisplayed; }
    QPointF GetZoomCenter() const { return m_ptCenter; }
    float ViewRadius(float fRadiusRel) const;
    bool IsShowingUnchanged() const { return m_bShowUnchanged; }

    // Editing.
    int CreateStencilAt(QPointF p);
    void SortByRadius();
    void DeleteSelected();
    void SelectNeighbour(int iIndex, bool bForward);
    void MoveSelectedBy(QPoint d);
    int GetHoveredStencil() const;
    void UpdateHover(QPoint pos, QPointF picturePos, bool bLeftHeld);
    void FindBestMatch(int iIndex);
    void RematchOverlapping(int iIndex);

    CStencilPainter* m_pPainter;

signals:
    void SigUpdate();
    void SigSetNewStencil(bool bOn);
    void SigToggleBestMatch();
    void SigCreatePixmap();

public slots:
    void OnSetZoomCenter(QPointF p);
    void OnWheel(int iDelta, QPoint pos);
    void OnZoomIn();
    void OnZoomOut();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QSizeF FittedSize() const;
    QSizeF PictureSize() const;
    void StorePositions(QPointF pos);
    void DrawStencil(QPainter& p, const CStencilSlot& slot) const;

    float m_fZoom = 1.0f;
    bool m_bPanning = false;
    bool m_bMouseOver = false;
    bool m_bShowUnchanged = false;
    QPointF m_ptCenter{0.5, 0.5};
    QPointF m_ptRatio{1.0, 1.0};
    QPointF m_ptMouseRel;
    QPointF m_ptAnchor;
    QRectF m_rcSource;
    QRectF m_rcDisplayed;
    QRectF m_rcCenterRange;
    QPointF m_ptMousePicture{-1.0, -1.0};
    SStencilCorrection m_Fallback;
    CStencilSlot* m_pSlots[eMAX_STENCILS] = {};
    SPackedStencils m_Packed;
};

class CStencilPainterRadarLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CStencilPainterRadarLabel(CStencilPainter* pPainter, QWidget* pParent);
    ~CStencilPainterRadarLabel() override;
    void UpdateGeometry();
    QRectF GetTargetRect() const { return m_rcTarget; }

    CStencilPainter* m_pPainter;

signals:
    void SigUpdate();
    void SigSetZoomCenter(QPointF p);
    void SigWheel(int iDelta, QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QPointF ToPicture(QPointF pos) const;
    bool m_bPressed = false;
    QRectF m_rcContents;
    QRectF m_rcSource;
    QRectF m_rcTarget;
};
