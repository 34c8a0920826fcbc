#pragma once
// The compare window shown before a super-resolution result is saved: the
// source and the enlarged result split or side by side, an overview (radar)
// and a magnifier; the user accepts or discards.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "gui/foundation/dialog.h"
#include "gui/foundation/gui_baselabel.h"
#include "gui/foundation/gui_pushbutton.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class CShortcutSettings;
namespace GUI {
class CComboBox;
}

// What the caller hands to CSRCompareWindow::Show. The pixel buffers stay the
// caller's and must live while the window is shown.
struct SCompareData
{
    QString m_strTitle;             // empty: "Compare view"
    QString m_strOriginalCaption;   // empty: the translated default
    QString m_strProcessedCaption;  // empty: the translated default
    const uint16_t* m_pOriginal = nullptr;  // RGB48
    int m_iOriginalWidth = 0;
    int m_iOriginalHeight = 0;
    const uint16_t* m_pProcessed = nullptr;  // RGB48
    int m_iProcessedWidth = 0;
    int m_iProcessedHeight = 0;
    float m_fViewCenterX = 0.5f;
    float m_fViewCenterY = 0.5f;
};

class CSRCompareWindow;

// Update flags of CSRCompareWindow::OnUpdate and CSuRe_Image::Update.
enum ESRCompareUpdate : quint32 {
    eUpdateRepaint = 1,
    eUpdateLayout = 2,
    eUpdateCenterFromData = 4,
    eUpdateFrames = 8,
    eUpdateView = 16,
    eUpdateRadar = 32,
    eUpdateHideMagnifier = 64,
    eUpdateMagnifier = 128,
};

class CSuRe_TopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CSuRe_TopControls(CSRCompareWindow* pWindow);
    void UpdateControls(quint32 uFlags);
    void LoadShortcuts(CShortcutSettings* pSettings);
    int FindZoomStrengthIndex(int iStrength) const;

    CSRCompareWindow* m_pCompareWindow = nullptr;
    int m_iDisplayMode = 1;
    int m_iQualityMode = 0;
    int m_iZoomMode = 0;
    bool m_bRadar = true;
    bool m_bZoom = false;
    int m_iZoomStrength = 4;

    QButtonGroup* m_pDisplayModeGroup = nullptr;
    QButtonGroup* m_pZoomModeGroup = nullptr;
    QPushButton* m_pQualityButton = nullptr;
    QPushButton* m_pRadarButton = nullptr;
    QPushButton* m_pZoomButton = nullptr;
    GUI::CComboBox* m_pZoomStrengthComboBox = nullptr;

signals:
    void SigUpdate(quint32 uFlags);
    void SigDisplayModeChanged();

public slots:
    void OnDisplayModeChanged(int iId);
    void OnQualityModeChanged(bool bOn);
    void OnRadarEnabled(bool bOn);
    void OnZoomEnabled(bool bOn);
    void OnZoomModeChanged(int iId);
    void OnZoomStrength(int iIndex);
};

class CSuRe_InfoAera : public QWidget
{
    Q_OBJECT
public:
    explicit CSuRe_InfoAera(CSRCompareWindow* pWindow);
    CSRCompareWindow* m_pCompareWindow = nullptr;
    QLabel* m_pLeftLabel = nullptr;
    QLabel* m_pRightLabel = nullptr;
public slots:
    void OnSetInfo();

protected:
    void showEvent(QShowEvent* pEvent) override;
};

class CSuRe_PageControls : public QWidget
{
    Q_OBJECT
public:
    explicit CSuRe_PageControls(CSRCompareWindow* pWindow);
    QPushButton* m_pDiscardButton = nullptr;
    QPushButton* m_pAcceptButton = nullptr;

protected:
    void showEvent(QShowEvent* pEvent) override;
};

class CSuRe_Image : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CSuRe_Image(CSRCompareWindow* pWindow);
    void Prepare();
    void Release();
    void Update(quint32 uFlags);
    // Centres the view on a relative point of one image.
    void SetCenter(double dX, double dY);

    CSRCompareWindow* m_pCompareWindow = nullptr;
    QRect m_rcClient, m_rcView, m_rcCanvas, m_rcSource, m_rcVisible, m_rcTarget;
    QRect m_rcRadarFrame, m_rcRadarImage, m_rcRadarVisible;
    QRect m_rcMagnifierFrame, m_rcMagnifierBox, m_rcMagnifierImage;
    QRectF m_rcfView, m_rcfMagnifier;
    QPoint m_ptPress, m_ptOffset, m_ptMagnifierSide{1, 1}, m_ptMouse;
    QPointF m_ptfCenter{0.5, 0.5};
    QImage m_ViewBackground, m_View, m_Radar, m_Magnifier, m_BoxBackground;
    int m_iDragMode = 0;
    bool m_bRadarAvailable = false;
    bool m_bMagnifierVisible = false;
    int m_iMagnifierSplit = 0;

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    // Top-left where the rendered view is drawn (centred when smaller).
    QPoint DrawOrigin() const;
    int CanvasImageWidth() const;
    bool SideBySide() const;
    bool Render(QImage& target, const QRectF& rcfWindow, int iSplit) const;
    void PlaceMagnifier();
};

class CSRCompareWindow : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CSRCompareWindow(QWidget* pParent);
    ~CSRCompareWindow() override;
    // Runs the window modally: 0 accepted, 1 discarded, 2 closed by the program.
    int Show(const SCompareData& data);
    // Display mode 1, quality off, zoom mode 0, radar on, strength 4, magnifier off.
    void ResetSettings();
    void LoadShortcuts(CShortcutSettings* pSettings);

    SCompareData m_Data;
    QSize m_FixedSize;
    CSuRe_TopControls* m_pTopControls = nullptr;
    CSuRe_InfoAera* m_pInfoArea = nullptr;
    CSuRe_PageControls* m_pPageControls = nullptr;
    CSuRe_Image* m_pImage = nullptr;

public slots:
    void OnDiscard();
    void OnAccept();
    void OnUpdate(quint32 uFlags);

protected:
    void showEvent(QShowEvent* pEvent) override;
};
