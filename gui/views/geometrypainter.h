#pragma once
// Modal window in which the shapes of a geometry parameter are edited over the
// current picture; every edit goes into the parameter's position picker.
#include <QString>
#include <functional>

#include "gui/foundation/dialog.h"
#include "gui/foundation/gui_pushbutton.h"

class QLabel;
class QPushButton;
class QTimer;
class QButtonGroup;
class HDRPositionPicker;
class CGeometryLabel;
class CGeometryPainter;
namespace GUI {
class CSlider;
}

class CGePaTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CGePaTopControls(CGeometryPainter* pPainter);
    void LoadFromSelection();
    void UpdateEnabled();

    CGeometryPainter* m_pPainter = nullptr;
    GUI::CSlider* m_pExponent = nullptr;
    GUI::CSlider* m_pSharpness = nullptr;
    GUI::CSlider* m_pIntensity = nullptr;

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnSliderControlUpdated();
    void OnSliderControlFinished();

private:
    void CopyToSelection();
};

class CGePaBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CGePaBottomControls(CGeometryPainter* pPainter);
    void UpdateEnabled();

    CGeometryPainter* m_pPainter = nullptr;
    float m_fRenderValue = 0.5f;
    int m_iDisplayMode = 0;  // 0 none, 1 single, 2 all
    QPushButton* m_pReset = nullptr;
    QPushButton* m_pFinish = nullptr;
    QPushButton* m_pAddPos = nullptr;
    QPushButton* m_pAddNeg = nullptr;
    QPushButton* m_pInvertSelected = nullptr;
    QPushButton* m_pDuplicate = nullptr;
    QPushButton* m_pDelete = nullptr;
    QPushButton* m_pInvertAll = nullptr;
    GUI::CContextMenuPushButton* m_apDisplay[3] = {};
    QPushButton* m_pSelectNext = nullptr;
    QPushButton* m_pSelectPrevious = nullptr;
    QButtonGroup* m_pDisplayGroup = nullptr;

signals:
    void SigUpdate();
    void SigUpdateGeometry();

public slots:
    void OnAddPos();
    void OnAddNeg();
    void OnSelectOther(int iNext);
    void OnInvertSelected();
    void OnDuplicateSelected();
    void OnDeleteSelected();
    void OnInvertAll();
    void OnDisplayGeometriesChanged(int iId);
};

class CGeometryPainter : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CGeometryPainter(QWidget* pParent);
    ~CGeometryPainter() override;

    bool Show(HDRPositionPicker* pPicker, const QString& strTitle);
    bool UpdateIfVisible();

    int DisplayMode() const;
    float RenderValue() const;
    bool MouseInside() const { return m_bMouseInside; }
    CGeometryLabel* Label() const { return m_pLabel; }
    CGePaTopControls* TopControls() const { return m_pTopControls; }
    CGePaBottomControls* BottomControls() const { return m_pBottomControls; }
    HDRPositionPicker* Picker() const { return m_pPicker; }
    static CGeometryPainter* Instance();

    // The picture the main window shows (16-bit RGB); installed by the main
    // window, which this folder cannot see.
    using CurrentImageFn = std::function<const quint16*(int* pWidth, int* pHeight)>;
    static void SetCurrentImageSource(CurrentImageFn fn);
    static const quint16* CurrentImage(int* pWidth, int* pHeight);

public slots:
    void OnUpdate();
    void OnUpdateGeometry();
    void OnReset();
    void OnMoveGeometry(int iStep);
    void OnFinish();
    void OnTimer();
    void OnSelectionChanged();

protected:
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    void enterEvent(QEnterEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;

private:
    void Refresh();

    int m_iWindowWidth = 0;
    int m_iWindowHeight = 0;
    double m_dTimerStamp = 0.0;
    bool m_bMouseInside = false;
    HDRPositionPicker* m_pPicker = nullptr;
    CGeometryLabel* m_pLabel = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    CGePaTopControls* m_pTopControls = nullptr;
    CGePaBottomControls* m_pBottomControls = nullptr;
    QTimer* m_pTimer = nullptr;
};
