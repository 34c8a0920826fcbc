#pragma once
// The selective painter window and its side panels: paint controls (edit
// modes, brush and pick options, brush sliders), mask display controls
// (overlay colour and opacity), the central page switch (picture, texture
// selector, colour wheel). Every child reports through SigUpdate(flags); the
// window answers with OnUpdate, which refreshes views and controls from the
// model.
#include <QColor>
#include <QStackedWidget>

#include <array>
#include <vector>

#include "gui/foundation/dialog.h"
#include "gui/foundation/gui_pushbutton.h"
#include "gui/foundation/gui_slider.h"
#include "gui/selectivepainting/sepacontainer.h"
#include "gui/selectivepainting/sepaowner.h"
#include "gui/selectivepainting/sepapainter.h"

class ISePa_Host;
class CSePa_Image;
class CSePa_MainControls;
class CSePa_MaskControls;
class CSePa_Selector;
class CSePa_ColorWheel;
class QCheckBox;
class QComboBox;
class QPushButton;
class QShortcut;
namespace GUI {
class CButtonGroup;
}

// A capsule of alternative sliders.
class CSePa_SliderCapsule : public GUI::CHideCapsuleBase<GUI::CSlider>
{
public:
    explicit CSePa_SliderCapsule(QWidget* pParent) : GUI::CHideCapsuleBase<GUI::CSlider>(pParent) {}
    void SetItemEnabled(int iIndex, bool bEnabled) override;
    bool IsItemEnabled(int iIndex) override;
};

class CSePa_MaskDisplayControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    static constexpr int kColorCount = 8;

    explicit CSePa_MaskDisplayControls(QWidget* pParent);

    // The overlay colour of an index; above 7 white.
    static QColor OverlayColor(int iIndex);
    QColor GetOverlayColor() const { return OverlayColor(m_iColorIndex); }
    void SetColorIndex(int i) { m_iColorIndex = i; }
    int GetColorIndex() const { return m_iColorIndex; }
    float GetOpacity() const { return m_fOpacity; }
    bool IsOverwrite() const { return m_bOverwrite; }
    float GetOverwriteValue() const { return m_fOverwriteValue; }
    // What the overlay is drawn with: the overwrite value while it is on.
    float GetShownOpacity() const { return m_bOverwrite ? m_fOverwriteValue : m_fOpacity; }
    // Slider value, enabled state and groove colour from the state.
    void Update();
    // The slider's groove gradient of the current colour.
    QString GrooveGradient() const;

    GUI::CSlider* GetOpacitySlider() const { return m_pOpacity; }
    QPushButton* GetMinButton() const { return m_pMin; }
    QPushButton* GetMaxButton() const { return m_pMax; }
    QComboBox* GetColorSelector() const { return m_pColor; }

signals:
    void SigUpdate(quint32 uiFlags);

public slots:
    void OnMaskOpacity();
    void OnOpacityOverwriteMin();
    void OnOpacityOverwriteMax();

private:
    int m_iColorIndex = 1;
    float m_fOpacity = 0.6f;
    bool m_bOverwrite = false;
    float m_fOverwriteValue = 0.0f;
    GUI::CSlider* m_pOpacity;
    QPushButton* m_pMin;
    QPushButton* m_pMax;
    QComboBox* m_pColor;
};

class CSePa_PaintControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    static constexpr int kEditCount = 7;

    CSePa_PaintControls(ISePa_Owner* pOwner, QWidget* pParent);

    CSePa_PaintParam& GetParam(const CSePa_MaskDescription& desc);
    void UpdateFromParam();
    void UpdateEnabled();
    // The painter's edit mode of an edit button id and the update flags it sends.
    static int ModeOfButton(int iId);
    static quint32 FlagsOfButton(int iId);

    QPushButton* GetEditButton(int i) const { return m_apEdit[size_t(i)]; }
    // Option button i (0..2) of the brush (0) or the pick (1) page; null when that page has none.
    QPushButton* GetOptionButton(int iPage, int i) const;
    GUI::CSlider* GetSlider(int iCapsule, int iItem) const;
    CSePa_SliderCapsule* GetSliderCapsule(int i) const { return m_apSliderCapsules[size_t(i)]; }
    GUI::CPushButtonHideCapsule* GetOptionCapsule(int i) const { return m_apOptionCapsules[size_t(i)]; }
    QShortcut* GetStopShortcut() const { return m_pStop; }
    bool IsEditing() const { return m_bEditing; }

signals:
    void SigUpdate(quint32 uiFlags);

public slots:
    void OnEdit(int iId);
    void OnStopPainting();
    void OnBrushMode(int iId);
    void OnPickMode(int iId);
    void OnBrushSize();
    void OnTolerance();
    void OnOpacity();
    void OnEdgeDetect();
    void OnSoftness();
    void OnRestoreEditFocus();

private:
    // Slider capsules: brush size / tolerance, opacity, edge detection, softness.
    enum ECapsule : int { eSIZE_TOLERANCE, eOPACITY, eEDGE, eSOFTNESS, eCAPSULE_COUNT };
    float SliderValue(int iCapsule, int iItem) const;

    ISePa_Owner* m_pOwner;
    std::array<QPushButton*, kEditCount> m_apEdit{};
    GUI::CButtonGroup* m_pEditGroup;
    GUI::CButtonGroup* m_pBrushGroup;
    GUI::CButtonGroup* m_pPickGroup;
    QShortcut* m_pStop;
    std::array<GUI::CPushButtonHideCapsule*, 3> m_apOptionCapsules{};
    std::array<QPushButton*, 3> m_apBrushOptions{};
    std::array<QPushButton*, 3> m_apPickOptions{};
    // Item index of each option button on the brush page and on the pick page.
    std::array<int, 3> m_aiBrushItem{};
    std::array<int, 3> m_aiPickItem{};
    std::array<CSePa_SliderCapsule*, eCAPSULE_COUNT> m_apSliderCapsules{};
    std::array<CSePa_PaintParam, CSePa_MaskDescription::kMaskCount> m_Params;
    CSePa_PaintParam m_Fallback;
    bool m_bEditing = false;
};

class CSePa_CentralControls : public GUI::CLocalSectionFrame
{
    Q_OBJECT
public:
    CSePa_CentralControls(ISePa_Owner* pOwner, ISePa_Host* pHost, QWidget* pParent);

    int GetPage() const { return m_pStack->currentIndex(); }
    CSePa_Image* GetImage() const { return m_pImage; }
    CSePa_Selector* GetSelector() const { return m_pSelector; }
    CSePa_ColorWheel* GetColorWheel() const { return m_pWheel; }
    QShortcut* GetCloseShortcut() const { return m_pClose; }

signals:
    void SigStopPainting();
    void SigUpdate(quint32 uiFlags);
    void SigZoomMin();

public slots:
    void OnOpenSelector(int iSlot);
    void OnResetSelector();
    void OnOpenColorWheel(int iIndex, QColor color);
    void OnCloseCentralControls();

private:
    QStackedWidget* m_pStack;
    CSePa_Image* m_pImage;
    CSePa_Selector* m_pSelector;
    CSePa_ColorWheel* m_pWheel;
    QShortcut* m_pClose;
};

class CSelectivePainter : public GUI::CDialog, public ISePa_Owner
{
    Q_OBJECT
public:
    CSelectivePainter(ISePa_Host* pHost, QWidget* pParent);
    ~CSelectivePainter() override;

    // ISePa_Owner
    quint16* GetPostProcessedImage(int* pWidth, int* pHeight) override;
    quint16* GetHDRImage(int* pWidth, int* pHeight) override;
    QString GetOpenImageFileName() override;
    int LoadImageIntoMask(QString strPath, int iWidth, int iHeight, quint16* pMask) override;
    void LoadGradientTexture(int iIndex, quint16* pMask, int iWidth, int iHeight, int iMode) override;
    void SaveMaskImage(int iWidth, int iHeight, const quint16* pMask) override;
    CSePa_MaskContainer* GetMaskContainer() override { return &m_Container; }
    CSePa_Painter* GetPainter() override { return &m_Painter; }
    CSePa_ImageContainer* GetImageContainer() override { return &m_Images; }
    CSePa_PaintParam& GetPaintParam(const CSePa_MaskDescription& desc) override;
    QColor GetOverlayColor() override;
    int GetOrderedSlot(int iType, int iPosition) override;
    int GetCentralPage() override;
    float GetOverlayOpacity() override;

    // Starts the painter on the host's current picture and refreshes
    // everything; false without a picture. Showing the window runs it.
    bool Open();

    CSePa_MaskControls* GetMaskControls() const { return m_pMaskControls; }
    CSePa_PaintControls* GetPaintControls() const { return m_pPaintControls; }
    CSePa_MaskDisplayControls* GetDisplayControls() const { return m_pDisplayControls; }
    CSePa_CentralControls* GetCentralControls() const { return m_pCentral; }
    CSePa_MainControls* GetMainControls() const { return m_pMainControls; }
    QWidget* GetPageControls() const { return m_pPageControls; }
    QCheckBox* GetShowSourceBox() const { return m_pShowSource; }

signals:
    void SigResetSelector();

public slots:
    void reject() override;
    void OnClose();
    void OnUpdate(quint32 uiFlags);

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    ISePa_Host* m_pHost;
    CSePa_MaskContainer m_Container;
    CSePa_Painter m_Painter;
    CSePa_ImageContainer m_Images;
    CSePa_CentralControls* m_pCentral = nullptr;
    CSePa_MainControls* m_pMainControls = nullptr;
    CSePa_MaskDisplayControls* m_pDisplayControls = nullptr;
    CSePa_PaintControls* m_pPaintControls = nullptr;
    CSePa_MaskControls* m_pMaskControls = nullptr;
    GUI::CGlobalSectionFrame* m_pPageControls = nullptr;
    QCheckBox* m_pShowSource = nullptr;
};
