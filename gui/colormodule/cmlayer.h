#pragma once
// The panel of one colour layer in the layer list, with its slider group and
// its flat headline button.
#include <QString>
#include <QWidget>

#include "gui/colormodule/cmlayersettings.h"
#include "gui/foundation/gui_pushbutton.h"

class QLabel;
class QSettings;

namespace GUI {
class CCheckBox;
class CColorElement;
class CSlider;
}  // namespace GUI

namespace ColorModule {

class CColorControls;
class CColorImage;

// Panel width by the engine's screen width.
int LayerPanelWidth();
// "<H4><p>" + text + "</p></H4><p></p>".
QString ToolTipText(const QString& strText);

// Hue, saturation and value sliders of the source (mode 0) or destination (1).
class CColorBaseControls : public QWidget
{
    Q_OBJECT
public:
    CColorBaseControls(int iMode, QWidget* pParent);

    int m_iMode = 0;
    GUI::CSlider* m_pHue = nullptr;
    GUI::CSlider* m_pSat = nullptr;
    GUI::CSlider* m_pVal = nullptr;

signals:
    void SigHueFinished();
    void SigSatFinished();
    void SigValFinished();

public slots:
    void OnHue();
    void OnSat();
    void OnVal();

private:
    void CreateControls();
};

class CHeadlineButton : public GUI::CPushButton
{
    Q_OBJECT
public:
    explicit CHeadlineButton(QWidget* pParent);

protected:
    void showEvent(QShowEvent* e) override;
};

// Slider conversions: hue in degrees / 360, saturation and value as value /
// maximum.
float HueFromSlider(const GUI::CSlider* pSlider);
void SetHueSlider(GUI::CSlider* pSlider, float fHue);
float FractionFromSlider(const GUI::CSlider* pSlider);
void SetFractionSlider(GUI::CSlider* pSlider, float fValue);

class CColorLayer : public QWidget
{
    Q_OBJECT
public:
    // Background of the header, tool row and parameter area.
    class CNestedAreaBaseWidget : public QWidget
    {
    public:
        explicit CNestedAreaBaseWidget(QWidget* pParent);

    protected:
        void showEvent(QShowEvent* e) override;
    };

    explicit CColorLayer(CColorControls* pOwner);
    ~CColorLayer() override;

    void ResetLayer();
    void UpdateControls();
    void StopPicking();
    void Open();
    QString GetGroupName() const;
    QString GetNumberText(int iIndex) const;
    void LoadSettings(QSettings* pSettings);
    void SetSrcResetValues();
    void SetDstResetValues();

    SLayerSettings& Settings() { return m_Settings; }
    const SLayerSettings& Settings() const { return m_Settings; }
    int GetIndex() const { return m_iIndex; }
    void SetIndex(int iIndex) { m_iIndex = iIndex; }
    bool IsOpen() const { return m_bOpen; }
    bool IsPickingSource() const { return m_bPickingSource; }
    bool IsPickingDestination() const { return m_bPickingDestination; }
    bool IsPicking() const { return m_bPickingSource || m_bPickingDestination; }
    CColorImage* GetColorImage() const { return m_pColorImage; }
    CColorControls* GetOwner() const { return m_pOwner; }
    // Starts a pick without the button (the list's shortcuts).
    void StartPicking(bool bDestination);

    CColorControls* m_pOwner = nullptr;
    int m_iIndex = -1;
    SLayerSettings m_Settings;
    CNestedAreaBaseWidget* m_pHeader = nullptr;
    CNestedAreaBaseWidget* m_pToolRow = nullptr;
    CNestedAreaBaseWidget* m_pParamArea = nullptr;
    bool m_bOpen = false;
    bool m_bPickingSource = false;
    bool m_bPickingDestination = false;

    GUI::CPushButton* m_pOpenButton = nullptr;
    QLabel* m_pNumberLabel = nullptr;
    GUI::CCheckBox* m_pActive = nullptr;
    GUI::CPushButton* m_pPickSrcButton = nullptr;
    GUI::CColorElement* m_pSrcColor = nullptr;
    GUI::CPushButton* m_pPickDstButton = nullptr;
    GUI::CColorElement* m_pDstColor = nullptr;
    GUI::CPushButton* m_pRemoveButton = nullptr;
    GUI::CPushButton* m_pMoveUpButton = nullptr;
    GUI::CPushButton* m_pMoveDownButton = nullptr;

    GUI::CPushButton* m_pInvertButton = nullptr;
    GUI::CPushButton* m_pCopyButton = nullptr;
    GUI::CPushButton* m_pPasteButton = nullptr;
    GUI::CPushButton* m_pShowMaskButton = nullptr;
    GUI::CPushButton* m_pSaveMaskButton = nullptr;

    CHeadlineButton* m_pSrcHeadline = nullptr;
    CColorImage* m_pColorImage = nullptr;
    CColorBaseControls* m_pSrcControls = nullptr;
    GUI::CSlider* m_pSoftness = nullptr;
    CHeadlineButton* m_pDstHeadline = nullptr;
    CColorBaseControls* m_pDstControls = nullptr;
    GUI::CSlider* m_pSatContrast = nullptr;
    GUI::CSlider* m_pValContrast = nullptr;
    GUI::CPushButton* m_pResetButton = nullptr;

signals:
    void SigUpdate(uint uiCode);
    void SigRemoveLayer(int iIndex);
    void SigSaveModifiedMask();
    void SigMoveUp(int iIndex);
    void SigMoveDown(int iIndex);

public slots:
    void OnOpen(bool bOn);
    void OnPickSrcColor(bool bOn);
    void OnPickDstColor(bool bOn);
    void OnInvert(bool bOn);
    void OnMoveUp();
    void OnMoveDown();
    void OnCopy();
    void OnPaste();
    void OnShowModifiedMask(bool bOn);
    void OnSaveModifiedMask();
    void OnReset();
    void OnRemove();
    void OnLayerActive(bool bOn);
    void OnUpdate(uint uiCode);
    void OnSrcHeadline();
    void OnSrcHue();
    void OnSrcSat();
    void OnSrcVal();
    void OnSrcSoftness();
    void OnDstHeadline();
    void OnDstHue();
    void OnDstSat();
    void OnDstVal();
    void OnDstSatContrast();
    void OnDstValContrast();

private:
    void CreateHeadline();
    void CreateParameterArea();
    void SetPickingShortcut(bool bEnabled);
};

}  // namespace ColorModule
