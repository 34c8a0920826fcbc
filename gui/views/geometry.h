#pragma once
// Soft mask shapes of a geometry parameter: their storage in a position
// picker's points, one shape slot with its resize handles, and the picture
// label that renders the shapes and turns mouse input into edits.
#include <QObject>
#include <QPoint>
#include <QRect>
#include <functional>

#include "gui/foundation/boundedvalue.h"
#include "gui/foundation/gui_baselabel.h"
#include "gui/foundation/helper_buffers.h"
#include "gui/views/boundedrect.h"

class HDRPositionPicker;
class CGeometryLabel;
class CGeometry;
class QPainter;

struct GeometryShapeData
{
    enum EType
    {
        eNone = 0,
        ePositive = 1,
        eNegative = 2
    };
    int iType = eNone;
    // half-width, half-height, sharpness, exponent, intensity, centre x, centre y
    CBoundedValue aValues[7];

    void Clear();
    void InitNew(bool bPositive);
    float Value(int i) const { return aValues[i].GetValue(); }
    void SetValue(int i, float v);
    // Outside input: types round to the nearest integer, values are clamped
    // and non-finite numbers read as 0.
    void FromFloats(const float af[8]);
    void ToFloats(float af[8]) const;
};

struct SGeometryHandles;

struct SGeometryHandle
{
    SGeometryHandles* pSet = nullptr;
    quint32 uiFlags = 0;  // 1 left, 2 top, 4 right, 8 bottom
    bool bVisible = false;
    bool bHovered = false;
    bool bDragging = false;
    QPoint position;
    QPoint grabOffset;

    bool IsCorner() const { return (uiFlags & 5) && (uiFlags & 10); }
    void Reset();
};

struct SGeometryHandles
{
    CGeometry* pShape = nullptr;
    SGeometryHandle aHandles[8];
};

class CGeometry : public QObject
{
    Q_OBJECT
public:
    enum EState
    {
        eIdle = 0,
        eHover = 1,
        eSelected = 2,
        eMoving = 3,
        eResizing = 4
    };

    CGeometry(CGeometryLabel* pLabel, quint32 uiIndex);

    void SetFromPositionGroup(const HDRPositionPicker* pPicker);
    void WriteToPositionGroup(HDRPositionPicker* pPicker) const;
    void WriteRenderSet(float* pSets, bool bShowAll) const;
    void InitNew(bool bPositive);
    void CopyFrom(const CGeometry& other);
    void Clear();
    void ResetHandles();
    bool IsUsed() const { return m_Data.iType != GeometryShapeData::eNone; }
    bool IsSelected() const { return m_uiState >= eSelected && m_uiState <= eResizing; }
    QColor TypeColor() const;

    // Pixel geometry in the label's picture area; all false/empty while the
    // area has no positive size.
    QPoint Center() const;
    QPoint HalfSize() const;
    QRect Rect() const;  // left, top, right, bottom corners
    void SetCenter(QPoint p);
    void SetHalfSize(int a, int b);
    void UpdateHandles();

    // Mouse handling; bSkipHit: the press is handled as on a selected shape.
    void MouseMove(QPoint p, Qt::MouseButtons buttons);
    void MousePress(QPoint p, Qt::MouseButton button, bool bSkipHit = false);
    void MouseRelease(QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons);
    void MouseLeave();

    quint32 m_uiIndex = 0;
    CGeometryLabel* m_pLabel = nullptr;
    quint32 m_uiState = eIdle;
    QPoint m_GrabOffset;
    SGeometryHandles m_Handles;
    GeometryShapeData m_Data;

signals:
    void SigUpdateGeometry();
    void SigSelectionChanged();

private:
    void MoveHandle(SGeometryHandle& h, QPoint p, Qt::MouseButtons buttons);
    void PaintHandle(QPainter* pPainter, const SGeometryHandle& h) const;
    friend class CGeometryLabel;
};

class CGeometryPainter;

class CGeometryLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    static constexpr int kShapes = 32;
    explicit CGeometryLabel(CGeometryPainter* pPainter);
    ~CGeometryLabel() override;

    void ClearAll();
    void AddGeometry(bool bPositive);
    void SelectGeometry(int i);
    void SelectOther(bool bNext);
    void InvertGeometry(int i);
    void DuplicateSelected();
    void DeleteSelected();
    const GeometryShapeData& GetSelectedShape() const;
    int CountGeometries() const;
    int FirstSelected() const;
    void AdvancePhase(double dMs);
    void RenderPicture();
    void SetExpectedPictureSize(int w, int h)
    {
        m_iExpectedWidth = w;
        m_iExpectedHeight = h;
    }
    void SetAllIdle();

    CGeometry* Shape(int i) const { return m_apShapes[i & (kShapes - 1)]; }
    const CBoundedRect& PictureArea() const { return m_PictureArea; }
    const QRect& OuterArea() const { return m_OuterArea; }
    double Phase() const { return m_dPhase; }
    // Whether the last render applied shape sets.
    bool RenderedWithSets() const { return m_bRenderedWithSets; }

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void PaintShape(QPainter* pPainter, const CGeometry& shape) const;

    CGeometryPainter* m_pPainter = nullptr;
    double m_dPhase = 0.0;
    int m_iExpectedWidth = 0;
    int m_iExpectedHeight = 0;
    Helper::CGrowingBuffer<unsigned int> m_Pixels;
    QRect m_OuterArea;
    CBoundedRect m_PictureArea;
    CGeometry* m_apShapes[kShapes] = {};
    float m_afRenderSets[kShapes * 8] = {};
    bool m_bRenderedWithSets = false;
};
