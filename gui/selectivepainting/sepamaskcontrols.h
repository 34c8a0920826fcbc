#pragma once
// The painter window's control column: mask type and sub-type, the buttons
// that act on the selected mask, its intensity and the composite and texture
// parameter pages. Every control writes into the mask model and has the
// painter recalculate the whole result.
#include <QColor>
#include <QPoint>
#include <QStackedWidget>
#include <QString>

#include <array>
#include <vector>

#include "gui/foundation/gui_pushbutton.h"
#include "gui/foundation/helper.h"
#include "gui/selectivepainting/sepamasks.h"

class ISePa_Host;
class ISePa_Owner;
class CSePa_Thumbnail;
class CSePa_MaskContainer;
class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
namespace GUI {
class CComboBox;
class CSlider;
}  // namespace GUI

// A scroll area that keeps its vertical position while it is disabled.
class CSePa_ScrollArea : public GUI::CScrollArea
{
    Q_OBJECT
public:
    explicit CSePa_ScrollArea(QWidget* pParent);

    // Applies the column's enabled state; disabling stores the position.
    void SetColumnEnabled(bool bEnabled);
    void RestoreVisibleRegion();
    int GetStoredPosition() const { return m_iStoredPosition; }

public slots:
    void VerticalRangeChanged(int iMin, int iMax);

private:
    int m_iStoredPosition = -1;
};

// The parameter pages: page 0 while the type is off, type index + 1 else.
class CSePa_TypeControlStack : public QStackedWidget
{
    Q_OBJECT
public:
    explicit CSePa_TypeControlStack(QWidget* pParent) : QStackedWidget(pParent) {}
    // Shows a page; the hidden pages stop taking layout space.
    void ShowPage(int iPage);

signals:
    void SigEnter();
    void SigLeave();

protected:
    void enterEvent(QEnterEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
};

class CSePa_MaskControls : public CSePa_ScrollArea
{
    Q_OBJECT
public:
    static constexpr int kTypeCount = 6;
    enum ECommand : int {
        eACTIVATE,
        eREMOVE,
        eUNDO,
        eREDO,
        eINVERT,
        eCLEAR,
        eCOPY,
        ePASTE0,
        ePASTE1,
        ePASTE2,
        ePASTE3,
        eADD_GRADIENT,
        eSAVE,
        eLOAD,
        eCOMMAND_COUNT
    };
    // The composite page's sliders, then the texture page's, by record field.
    static constexpr int kComSliderCount = 7;
    static constexpr int kTxtSliderCount = 15;

    CSePa_MaskControls(ISePa_Owner* pOwner, ISePa_Host* pHost, QWidget* pParent);

    int GetTypeIndex() const { return m_iTypeIndex; }
    int GetOrderedSlot(int iTypeIndex, int iPosition) const;
    const std::vector<int>& GetOrder(int iTypeIndex) const { return m_Order[size_t(iTypeIndex)]; }
    QString GetSubTypeName(int iTypeIndex, int iSlot) const;

    void InitSubTypeSelector();
    void ShiftSubTypeItem(int iTypeIndex, int iPosition, int iDirection);
    void SetSubTypeItemPos(int iTypeIndex, int iFrom, int iTo);
    void RenameSubItem(int iTypeIndex, int iPosition);
    bool LoadImage();
    void RemoveImage();
    void UpdateImageParam();
    void UpdateTextureParam();
    void UpdateControls();
    void Update(quint32 uiFlags);
    void SetOpenDescription(const CSePa_MaskDescription& d) { m_OpenDescription = d; }

    // Widgets, for the window and for tests.
    QComboBox* GetTypeSelector() const { return m_pTypeSelector; }
    GUI::CComboBox* GetSubTypeSelector() const { return m_pSubTypeSelector; }
    QPushButton* GetCommandButton(int i) const { return m_apCommands[size_t(i)]; }
    GUI::CSlider* GetIntensitySlider() const { return m_pIntensity; }
    CSePa_TypeControlStack* GetPageStack() const { return m_pPages; }
    GUI::CSlider* GetComSlider(int i) const { return m_apCom[size_t(i)]; }
    GUI::CSlider* GetTxtSlider(int i) const { return m_apTxt[size_t(i)]; }
    QCheckBox* GetTilingBox() const { return m_pTiling; }
    QCheckBox* GetAutoAspectBox() const { return m_pAutoAspect; }
    QPushButton* GetFlipButton(int i) const { return i == 0 ? m_pFlipX : m_pFlipY; }
    CSePa_Thumbnail* GetImageButton() const { return m_pImageButton; }
    CSePa_Thumbnail* GetTextureButton() const { return m_pTextureButton; }
    QPushButton* GetDefaultsButton(int iPage) const { return iPage == 0 ? m_pComDefaults : m_pTxtDefaults; }
    // The context menu while it is open (null otherwise).
    QMenu* GetContextMenu() const { return m_pMenu; }

signals:
    void SigSelected(CSePa_MaskDescription desc);
    void SigSelectTexture(int iSlot);
    void SigOpenColorWheel(int iIndex, QColor color);
    void SigStopPainting();
    void SigUpdate(quint32 uiFlags);

public slots:
    void OnTypeSelected(int iTypeIndex, bool bForced);
    void OnTypeSelected(int iTypeIndex) { OnTypeSelected(iTypeIndex, false); }
    void OnSubTypeSelected(int iEntry);
    void OnSubTypeContextMenu(int iEntry, QPoint globalPos);
    void OnImageEntered() {}
    void OnActivate();
    void OnIntensity();
    void OnRemove();
    void OnUndo();
    void OnRedo();
    void OnInvert();
    void OnClear();
    void OnCopy();
    void OnPaste(int n);
    void OnAddGradient();
    void OnSave();
    void OnLoad();
    void COM_OnImageClicked();
    void COM_OnZoom();
    void COM_OnScrollH();
    void COM_OnScrollV();
    void COM_OnLuminance();
    void COM_OnContrast();
    void COM_OnSaturation();
    void COM_OnAspect();
    void COM_OnTiling();
    void COM_OnAutoAspect();
    void COM_OnImageFlipX();
    void COM_OnImageFlipY();
    void TXT_OnTextureClicked();
    void TXT_OnSelect(int iSlot);
    void TXT_OnScale();
    void TXT_OnScaleH();
    void TXT_OnScaleV();
    void TXT_OnOffsetH();
    void TXT_OnOffsetV();
    void TXT_OnSpecularity();
    void TXT_OnLuminance();
    void TXT_OnContrast();
    void TXT_OnGammaR();
    void TXT_OnGammaG();
    void TXT_OnGammaB();
    void TXT_OnImageStructure();
    void TXT_OnDistortH();
    void TXT_OnDistortV();
    void TXT_OnColorSource();
    void Common_OnDefaults();

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    void BuildWidgets();
    QWidget* BuildCompositePage();
    QWidget* BuildTexturePage();
    void Recalculate();
    CSePa_MaskContainer* Container() const;
    // Stores a slider's relative value into a field of the selected record.
    void StoreSlider(CSePa_MaskParam::EFloat eField, GUI::CSlider* pSlider);
    CSePa_MaskParam* SelectedParam() const;

    ISePa_Owner* m_pOwner;
    ISePa_Host* m_pHost;
    int m_iTypeIndex = 0;
    std::array<std::vector<int>, kTypeCount> m_Order;
    std::array<std::vector<QString>, kTypeCount> m_Names;
    CSePa_MaskDescription m_OpenDescription;
    SImageView m_ComSource;
    bool m_bComShown = false;
    int m_iTxtSource = -1;
    bool m_bTxtShown = false;
    QIcon m_IconInactive;
    QIcon m_IconActive;

    QComboBox* m_pTypeSelector = nullptr;
    GUI::CComboBox* m_pSubTypeSelector = nullptr;
    std::array<QPushButton*, eCOMMAND_COUNT> m_apCommands{};
    GUI::CSlider* m_pIntensity = nullptr;
    CSePa_TypeControlStack* m_pPages = nullptr;
    std::array<GUI::CSlider*, kComSliderCount> m_apCom{};
    std::array<GUI::CSlider*, kTxtSliderCount> m_apTxt{};
    QCheckBox* m_pTiling = nullptr;
    QCheckBox* m_pAutoAspect = nullptr;
    QPushButton* m_pFlipX = nullptr;
    QPushButton* m_pFlipY = nullptr;
    CSePa_Thumbnail* m_pImageButton = nullptr;
    CSePa_Thumbnail* m_pTextureButton = nullptr;
    QPushButton* m_pComDefaults = nullptr;
    QPushButton* m_pTxtDefaults = nullptr;
    QMenu* m_pMenu = nullptr;
};
