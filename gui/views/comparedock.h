#pragma once
// The compare dock: two versions of the current picture in one view divided
// by a movable split line, and a luminance bar whose two thresholds pick the
// levels highlighted in both.
#include <QDockWidget>
#include <QLineF>
#include <QPoint>

#include "gui/foundation/boundedvalue.h"
#include "gui/foundation/gui_baselabel.h"
#include "gui/foundation/helper_buffers.h"
#include "gui/views/boundedrect.h"

class QButtonGroup;
class QMainWindow;
class QPushButton;
class CLuminanceLabel;

struct SCompareSplitState
{
    bool hover = false;
    bool dragging = false;
    int mode = 0;  // 1 vertical, 2 horizontal, 3 diagonal 1, 4 diagonal 2
    QPoint grabOffset;
    CBoundedValue position{0.5f, 0.0f, 1.0f};
    CBoundedRect area;

    // Takes the picture area; below 10 x 10 pixels the area stays empty.
    void SetArea(const CBoundedRect& picture);
    // Length of the way the line can travel across the area.
    double Travel() const;
    // Distance of the drawn line from the start of its travel.
    double Offset() const;
    // The position the drawn line stands at (a position beyond the margins
    // is drawn at the margin).
    void SnapToLine();
    // The line at the current position, clipped to the area.
    QLineF SplitLine() const;
    // Signed distance from the split line; huge for a line of length 0.
    double Distance(QPointF p) const;
    void UpdateHover(QPoint p);
};

class CCompareLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CCompareLabel(QWidget* pParent);
    ~CCompareLabel() override;

    void Render(quint32 lm, bool bFlip, bool bGrey, const CLuminanceLabel* pLuminance);
    SCompareSplitState* State() const { return m_pState; }

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool HasPixmap() const;
    void StartDrag(QPoint p);

    Helper::CGrowingBuffer<unsigned int> m_Buffer;
    SCompareSplitState* m_pState = nullptr;
};

class CLuminanceLabel;

struct SLuminanceMarker
{
    CLuminanceLabel* label = nullptr;
    CBoundedValue value{0.0f, 0.0f, 1.0f};
    bool hover = false;
    bool dragging = false;
    int grabOffset = 0;
};

class CLuminanceLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    static constexpr float kDefault0 = 1.0f / 22.0f;
    static constexpr float kDefault1 = 21.0f / 22.0f;

    explicit CLuminanceLabel(QWidget* pParent);
    ~CLuminanceLabel() override;

    void Render(quint32 lm);
    void ResetMarkers();
    // Moves one threshold; the other keeps 0.05 away.
    void SetMarker(int iIndex, float fValue);
    float Marker(int iIndex) const { return m_apMarkers[iIndex & 1]->value.GetValue(); }
    const SLuminanceMarker* MarkerState(int iIndex) const { return m_apMarkers[iIndex & 1]; }
    // x of a marker in label pixels.
    int MarkerX(float fValue) const;

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool HasPixmap() const;
    void UpdateHover(int x);
    void ClearMouse();

    SLuminanceMarker* m_apMarkers[2] = {};
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
};

class CCompareDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    CCompareDockWidget(QMainWindow* pParent, Qt::WindowFlags flags = {});
    ~CCompareDockWidget() override;

    void Reset();
    void UpdateDisplay();
    // Updates the dock when it is visible; returns whether it did.
    bool Refresh();
    void SetUpdateLocked(bool bLock, bool bRefresh);
    void ApplySizeLimits(bool bAdjust);

    CCompareLabel* CompareLabel() const { return m_pCompareLabel; }
    CLuminanceLabel* LuminanceLabel() const { return m_pLuminanceLabel; }
    QPushButton* OrientationButton(int i) const { return m_apOrientationButtons[i & 3]; }
    QPushButton* FlipButton() const { return m_pFlipButton; }
    QPushButton* LuminanceToggle() const { return m_pLuminanceToggle; }
    QPushButton* LuminanceModeButton() const { return m_pLuminanceModeButton; }
    quint32 LuminanceMode() const { return m_uiLuminanceMode; }
    QString LuminanceModeIconName() const;
    bool IsUpdateLocked() const { return m_bUpdateLocked; }

signals:
    void SigClosed();

public slots:
    void OnUpdate();
    void OnOrientationChanged(int iId);
    void OnFlipSide(bool bOn);
    void OnGreyEnable(bool bOn);
    void OnLuminanceEnable(bool bOn);
    void OnLuminanceMode();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void UpdateOrientationIcons();
    void UpdateModeIcon();
    void UpdateEnabled();

    bool m_bFlip = false;
    bool m_bLuminance = false;
    bool m_bGrey = false;
    bool m_bUpdateLocked = false;
    quint32 m_uiLuminanceMode = 0;
    QString m_strTitle;
    CCompareLabel* m_pCompareLabel = nullptr;
    QPushButton* m_apOrientationButtons[4] = {};
    QPushButton* m_pFlipButton = nullptr;
    QPushButton* m_pLuminanceToggle = nullptr;
    QPushButton* m_pLuminanceModeButton = nullptr;
    CLuminanceLabel* m_pLuminanceLabel = nullptr;
    QButtonGroup* m_pOrientationGroup = nullptr;
};
