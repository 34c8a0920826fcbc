#pragma once
// The controls panel of the RAW adjust window: the value controls (slider,
// spin box, check box), the layout controls (separator, headline), the
// eleven collapsible group boxes with their default/preset rows, and the
// bridge between the controls and the window's current value record.
#include <QColor>
#include <QVarLengthArray>
#include <QWidget>

#include <iostream>
#include <utility>

#include "document/rawmoduledata.h"
#include "gui/foundation/collapsible.h"
#include "gui/foundation/gui_basecontrols.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_pushbutton.h"
#include "gui/foundation/gui_slider.h"
#include "gui/raw/module/rawmoduledesc.h"
#include "gui/raw/module/rawmodulegroupdata.h"

class CRawModuleControls;
class CRawModuleCustomControl;
class CRawModuleImage;
class CRawModuleValueContainer;
class QHBoxLayout;
class QLabel;
class QShortcut;
class QVBoxLayout;
class QSignalMapper;

// What every control of the module knows besides its widget.
class CRawModuleControlBase
{
public:
    virtual ~CRawModuleControlBase() = default;
    virtual bool IsSeperator() const { return false; }
    virtual int ItemId() const = 0;
    virtual int MinImageSize() const = 0;
    virtual QWidget* Widget() = 0;

    bool m_bActive = false;
    int m_iNumber = 0;
    int m_iGroup = 0;

    // Running number of every control made in this run; never reset, so
    // numbers stay unique across panels.
    static int s_iControlCount;
};

template <typename TWidget, typename TDesc>
class CRawModuleControl : public TWidget, public CRawModuleControlBase
{
public:
    template <typename... TArgs>
    CRawModuleControl(int iGroup, const TDesc& desc, TArgs&&... widgetArgs)
        : TWidget(std::forward<TArgs>(widgetArgs)...), m_desc(desc)
    {
        m_bActive = false;
        m_iNumber = s_iControlCount++;
        m_iGroup = iGroup;
    }

    // An inactive control never shows, whoever asks.
    void setVisible(bool bVisible) override
    {
        if (bVisible && !m_bActive) {
            std::cout << "CRawModuleControl::setVisible() -> Hide control " << m_iNumber << " since it's not active."
                      << std::endl;
            TWidget::setVisible(false);
            return;
        }
        TWidget::setVisible(bVisible);
    }

    int ItemId() const override { return m_desc.iItemId; }
    int MinImageSize() const override { return m_desc.iMinImageSize; }
    QWidget* Widget() override { return this; }

    TDesc m_desc;
};

class CRawModuleSlider : public CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc>
{
    Q_OBJECT
public:
    CRawModuleSlider(CRawModuleControls* pPanel, int iGroup, const SRawModuleSliderDesc& desc);
};

class CRawModuleSpinBox : public CRawModuleControl<GUI::CSpinBoxExt, SRawModuleSpinBoxDesc>
{
    Q_OBJECT
public:
    CRawModuleSpinBox(CRawModuleControls* pPanel, int iGroup, const SRawModuleSpinBoxDesc& desc);
};

class CRawModuleCheckBox : public CRawModuleControl<GUI::CCheckBox, SRawModuleCheckBoxDesc>
{
    Q_OBJECT
public:
    CRawModuleCheckBox(CRawModuleControls* pPanel, int iGroup, const SRawModuleCheckBoxDesc& desc);
};

// Separator or headline: shown only while one of the controls after it in
// its group is active.
template <typename TDesc>
class CRawModuleLayoutControlBase : public CRawModuleControl<QWidget, TDesc>
{
public:
    CRawModuleLayoutControlBase(CRawModuleControls* pPanel, int iGroup, const TDesc& desc, QWidget* pParent)
        : CRawModuleControl<QWidget, TDesc>(iGroup, desc, pParent), m_pPanel(pPanel)
    {
    }

    CRawModuleControls* m_pPanel = nullptr;
    QVarLengthArray<int, 256> m_controlNumbers;
    QString m_strName = QStringLiteral("Unknown");
};

class CRawModuleLayoutControlSeperator : public CRawModuleLayoutControlBase<SRawModuleSeperatorDesc>
{
    Q_OBJECT
public:
    CRawModuleLayoutControlSeperator(CRawModuleControls* pPanel, int iGroup, const SRawModuleSeperatorDesc& desc);
    bool IsSeperator() const override { return true; }
};

class CRawModuleLayoutControlHeadline : public CRawModuleLayoutControlBase<SRawModuleHeadlineDesc>
{
    Q_OBJECT
public:
    CRawModuleLayoutControlHeadline(CRawModuleControls* pPanel, int iGroup, const SRawModuleHeadlineDesc& desc);
    QLabel* m_pLabel = nullptr;
};

// One group box of the panel.
class CRawModuleGroup : public HDRCollapsible
{
    Q_OBJECT
public:
    explicit CRawModuleGroup(QWidget* pParent) : HDRCollapsible(pParent) {}

    void AddControl(QWidget* pWidget, int iNumber);
    void AddVerticalSpace(int iHeight);

    QVarLengthArray<int, 256> m_controlNumbers;
};

// What the panel reaches of its window: the two records, the group data,
// the descriptor tables and the image view.
struct SRawModulePanelHost
{
    SRawModuleData* pCurrentData = nullptr;
    const SRawModuleData* pDefaultData = nullptr;
    CRawModuleGroupData* pGroupData = nullptr;
    CRawModuleValueContainer* pValues = nullptr;
    CRawModuleImage* pView = nullptr;
};

// Width added to the 370-pixel column by the engine's screen width.
int RawModulePanelExtraWidth();

class CRawModuleControls : public GUI::CScrollArea
{
    Q_OBJECT
public:
    CRawModuleControls(QWidget* pWindow, const SRawModulePanelHost& host);
    ~CRawModuleControls() override;

    void Reset();
    void UpdateControls(bool bRefresh);
    void CollectActiveItems();
    void EnableControls();
    bool SetValue(int iValueId, float fFraction);
    CRawModuleControlBase* FindControlByNumber(int iNumber) const;
    CRawModuleControlBase* FindControlById(int iItemId) const;
    bool IsGridVisible() const;

    // Creation of the typed controls for an item id.
    CRawModuleSlider* CreateSlider(int iItemId, int iGroup);
    CRawModuleSpinBox* CreateSpinBox(int iItemId, int iGroup);
    CRawModuleCheckBox* CreateCheckBox(int iItemId, int iGroup);
    CRawModuleControlBase* AddSlider(const SRawModuleGroupItem& item, int iGroup);
    CRawModuleControlBase* AddSpinBox(const SRawModuleGroupItem& item, int iGroup);
    CRawModuleControlBase* AddCheckBox(const SRawModuleGroupItem& item, int iGroup);
    CRawModuleLayoutControlHeadline* AddHeadline(int iGroup, const SRawModuleHeadlineDesc& desc);
    CRawModuleControlBase* AddCustomControl(const SRawModuleGroupItem& item, int iGroup);
    void BuildGroupLayouts();

    // Group rows: defaults button and preset selector.
    void SetGroupDefaults(int iGroup);
    bool SetGroupData(int iGroup, SRawModuleData& target, const SRawModuleData& source, bool bSetResetValues);
    void SetResetValues();
    void ApplyGroupPreset(int iGroup, int iPreset);
    static int FindPresetEntry(GUI::CComboBox* pSelector, int iPreset);
    bool IsGroupDataEqual(int iGroup, const SRawModuleData& other) const;

    CRawModuleImage* View() const { return m_host.pView; }
    void SetView(CRawModuleImage* pView) { m_host.pView = pView; }

    QWidget* m_pWindow = nullptr;
    SRawModulePanelHost m_host;
    bool m_bExpandChangedGroups = false;
    bool m_bSelectionChanged = false;
    bool m_bUserChanged = false;
    int m_iSelectedGroup = -1;
    QShortcut* m_pAbortShortcut = nullptr;
    CRawModuleGroup* m_pGroups[CRawModuleGroupData::eGROUP_COUNT] = {};
    QWidget* m_pGroupSpacers[CRawModuleGroupData::eGROUP_COUNT] = {};
    QVarLengthArray<CRawModuleSlider*, 256> m_sliders;
    QVarLengthArray<CRawModuleSpinBox*, 256> m_spinBoxes;
    QVarLengthArray<CRawModuleCheckBox*, 256> m_checkBoxes;
    QVarLengthArray<CRawModuleCustomControl*, 256> m_customControls;
    QVarLengthArray<CRawModuleLayoutControlSeperator*, 256> m_seperators;
    QVarLengthArray<CRawModuleLayoutControlHeadline*, 256> m_headlines;
    QVarLengthArray<GUI::CPushButton*, 256> m_groupDefaultButtons;
    QVarLengthArray<GUI::CComboBox*, 256> m_groupPresetSelectors;
    int m_iPresetState[CRawModuleGroupData::eGROUP_COUNT] = {};

signals:
    void SigUpdate(quint32 uiFlags);
    void SigPickColor(bool bOn);
    void SigSetColor(QColor color);
    void SigPickRotate(bool bOn);
    void SigSetRotate(int iValue);

public slots:
    void OnUpdate(quint32 uiFlags);
    void OnControlUpdated();
    void OnPickColor(bool bOn);
    void OnSetColor(QColor color);
    void OnPickRotate(bool bOn);
    void OnSetRotate(int iValue);
    void OnGroupSelected(int iGroup);
    void OnCollapseGroup();
    void OnGroupDefaults(int iGroup);
    void OnGroupPreset(int iGroup);
    void OnAbort();

private:
    void CreateGroups(QVBoxLayout* pLayout);
    void CreateGroupRows();
    void CreateGroupRow(int iGroup, QSignalMapper* pDefaults, QSignalMapper* pPresets);
    void AddGroupDefaultsButton(int iGroup, QHBoxLayout* pRow, QSignalMapper* pMapper);
    void AddGroupPresetSelector(int iGroup, QHBoxLayout* pRow, QSignalMapper* pMapper);
    void FillGroupPresetSelector(int iGroup, GUI::CComboBox* pSelector);
    void UpdateGroupVisibility();
    void UpdateChangedMarks();
    void UpdateGroupDefaultButtons();
    void UpdateGroupPresetSelectors();
    float Fraction(const SRawModuleData& data, int iValueId) const;
    static bool IsValidGroup(int iGroup) { return iGroup >= 0 && iGroup < CRawModuleGroupData::eGROUP_COUNT; }
};
