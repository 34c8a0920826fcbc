#pragma once
// The stencil painter: removes spots from the current picture with
// clone-stamp corrections. It writes nothing into the caller's picture.
#include <QPixmap>
#include <QSize>

#include "gui/foundation/dialog.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/helper_buffers.h"
#include "gui/foundation/threadsafepixmap.h"
#include "gui/tools/stencilcorrection.h"

class CStencilLabel;
class CStencilPainterRadarLabel;
class QEnterEvent;
class QGroupBox;
class QPushButton;
class HDRSlider;
namespace GUI {
class CSlider;
class CComboBox;
class COpacityGroupBox;
class CPushButton;
}  // namespace GUI

class CStencilPainter : public GUI::CDialog
{
    Q_OBJECT
public:
    enum EQualities { eFAST = 0, eGOOD = 1, eEXCELLENT = 2, eWIDERANGE = 3, eULTRAWIDERANGE = 4 };
    Q_ENUM(EQualities)

    explicit CStencilPainter(QWidget* pParent);
    ~CStencilPainter() override;

    bool Show(quint16* pPicture, int iWidth, int iHeight);
    void Reset();
    QPixmap* GetPixmap(int iWhich);
    SStencilCorrection GetTemplate() const { return m_Template; }
    void UpdateView();
    void UpdateControls();

    // Size-slider mapping of a radius (0.009..0.05) to 0..1 and back.
    static float RadiusToRelative(float fRadius);
    static float RelativeToRadius(float t);

    CStencilLabel* View() const { return m_pView; }
    // The caller's picture while Show runs.
    const quint16* PictureData() const { return static_cast<const quint16*>(m_Picture.m_pData); }
    int PictureWidth() const { return m_Picture.m_Size.width(); }
    int PictureHeight() const { return m_Picture.m_Size.height(); }
    CStencilPainterRadarLabel* Radar() const { return m_pRadar; }

    QSize m_WindowSize;
    float m_fVariationStrength = 0.5f;
    bool m_bRecalcPending = true;
    bool m_bMouseInside = false;
    bool m_bNewStencil = false;
    bool m_bVariation = false;
    bool m_bStencilsShown = true;
    bool m_bSourcesShown = false;
    int m_iQuality = 1;
    SImageView m_Picture;
    SStencilCorrection m_Template;
    Helper::CGrowingBuffer<unsigned int> m_bufDisplay;
    Helper::CGrowingBuffer<unsigned short> m_bufWork;
    CThreadSafePixmap* m_pPixmaps[2] = {};

    CStencilLabel* m_pView = nullptr;
    CStencilPainterRadarLabel* m_pRadar = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pShowVariation = nullptr;
    HDRSlider* m_pVariationSlider = nullptr;
    QPushButton* m_pStencilActive = nullptr;
    QPushButton* m_pShowSources = nullptr;
    GUI::CComboBox* m_pQuality = nullptr;
    QGroupBox* m_pGeneralGroup = nullptr;
    GUI::COpacityGroupBox* m_pParamGroup = nullptr;
    GUI::COpacityGroupBox* m_pUnitsGroup = nullptr;
    GUI::COpacityGroupBox* m_pSelectionGroup = nullptr;
    QPushButton* m_pNewStencil = nullptr;
    GUI::CSlider* m_pNewSize = nullptr;
    QPushButton* m_pRecalcAll = nullptr;
    QPushButton* m_pDeleteAll = nullptr;
    GUI::CSlider* m_pSize = nullptr;
    QPushButton* m_pBestMatch = nullptr;
    QPushButton* m_pDelete = nullptr;
    GUI::CPushButton* m_pExport = nullptr;
    GUI::CPushButton* m_pImport = nullptr;
    QPushButton* m_pFinish = nullptr;

public slots:
    void OnUpdate();
    void OnSetNewStencil(bool b);
    void OnCreatePixmap();
    void OnZoomUpdated();
    void OnEnableVariation(bool b);
    void OnVariationIntensityUpdated();
    void OnEnableStencils(bool b);
    void OnShowSources(bool b);
    void OnRecalcAll();
    void OnDeleteAll();
    void OnNewStencil(bool b);
    void OnNewSizeUpdated();
    void OnSizeUpdated();
    void OnSizeUpdateFinished();
    void OnBestMatch();
    void OnToggleBestMatch();
    void OnDeleteSelected();
    void OnExport();
    void OnImport();
    void OnFinish();
    void OnSelectOther(int iForward);
    void OnMoveStencil(int iDirection);
    void OnSizePlus();
    void OnSizeMinus();
    void OnQualitySelected(int iIndex);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void ReleaseBuffers();
    void ApplySelectedSize(bool bFinished);
    void ApplyBestMatchFlag(bool bToggle);
};
