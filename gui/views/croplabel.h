#pragma once
// The crop window's preview: the rendered picture with a crop selection that
// is drawn, resized and moved with nine handles, the mouse and the keyboard,
// kept inside the picture and at a minimum size, optionally at a fixed aspect
// and symmetric, with composition guides and the caption preview on top.
#include <QList>
#include <QPoint>
#include <QRect>

#include "gui/foundation/boundedvalue.h"
#include "gui/foundation/gui_baselabel.h"
#include "gui/views/boundedrect.h"

class QPainter;
class CCropLabel;
class CCropWindow;
class CShortcutSettings;
struct SCropData;
struct SCropState;

struct SCropHandle
{
    enum : quint32 { eLEFT = 1, eTOP = 2, eRIGHT = 4, eBOTTOM = 8, eMOVE = 16 };
    SCropState* state = nullptr;
    bool enabled = false;
    bool hover = false;
    bool dragging = false;
    quint32 id = 0;
    QPoint position;
    QPoint grabOffset;
};

struct SCropState
{
    enum { eHANDLES = 9, eMOVE_HANDLE = 8 };
    explicit SCropState(CCropLabel* pLabel);
    ~SCropState();
    SCropState(const SCropState&) = delete;
    SCropState& operator=(const SCropState&) = delete;

    // Empties area, frame and selection; the next render starts afresh.
    void Reset();

    CCropLabel* label = nullptr;
    CBoundedRect area;
    CBoundedRect frame;
    CBoundedRect selection;
    SCropHandle* handles[eHANDLES] = {};
    int spiralOrientation = -1;
    QList<int> drawnX;
    QList<int> drawnY;
};

class CCropLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CCropLabel(CCropWindow* pWindow);
    ~CCropLabel() override;

    void CreateShortcuts(CShortcutSettings* pSettings);
    bool HasCrop() const;
    CBoundedValue4 RelativeSelection() const;
    void UpdateHandles();
    // The fitted picture rectangle relative to the render buffer.
    void SetImageArea(const CBoundedValue4& fittedRel);
    void ClearImageArea() { m_ImageArea = CBoundedRect(); }
    void ResetState();
    // Minimum selection side in label pixels.
    int MinimumSize() const;

    SCropState* State() const { return m_pState; }
    const CBoundedRect& ImageArea() const { return m_ImageArea; }

    // The caption of `data` into `rect`; with the grey box behind it when
    // asked and wanted by the record.
    static void DrawCaption(QPainter* pPainter, const QRect& rect, const SCropData& data, bool bWithBackground);

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnMoveSelection(int iId);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool HasPixmap() const;
    int Scale() const;
    const SCropData& Data() const;
    void FitFrame();
    void MoveSelection(QPoint delta);
    void Drag(SCropHandle* pHandle, QPoint mouse);
    void UpdateHover(QPoint p);
    void PaintGuides(QPainter& painter);
    void PaintSpiral(QPainter& painter, double a, double b);
    void PaintHandles(QPainter& painter);

    CCropWindow* m_pWindow = nullptr;
    SCropState* m_pState = nullptr;
    CBoundedRect m_ImageArea;
};
