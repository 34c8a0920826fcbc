#include "gui/raw/module/rawmodulecontrols.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalMapper>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/dialog.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/icontheme.h"
#include "gui/raw/module/rawmodulecustomcontrols.h"
#include "gui/raw/module/rawmoduledesccontainer.h"
#include "gui/raw/module/rawmoduleimage.h"
#include "document/exposureseries.h"

int CRawModuleControlBase::s_iControlCount = 0;

namespace {

QColor AccentColor() { return QColor::fromRgb(QRgb(MP_UI_GetAccentColor())); }

// A spin box's sheet with the channel's colour its table frames it in taken
// to the shade that shows the field's edge in the style in effect.
QString WithReadableBorder(QString strSheet)
{
    static const QRegularExpression border(QStringLiteral("border-color: (#[0-9a-fA-F]{6})"));
    const QRegularExpressionMatch m = border.match(strSheet);
    if (m.hasMatch())
        strSheet.replace(m.capturedStart(1), m.capturedLength(1), GUI::FieldEdge(QColor(m.captured(1))).name());
    return strSheet;
}

QString HtmlToolTip(const QString& text) { return "<H4><p>" + text + "</p></H4><p></p>"; }

void AddUniqueId(QVector<int>& list, int iId)
{
    for (int i = list.size() - 1; i >= 0; --i)
        if (list[i] == iId) return;
    list.append(iId);
}

QString Translate(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

}  // namespace

int RawModulePanelExtraWidth()
{
    const int w = MP_UI_GetScreenWidth();
    return w < 2560 ? 50 : (w < 3840 ? 100 : 150);
}

// ---- typed controls ---------------------------------------------------------

CRawModuleSlider::CRawModuleSlider(CRawModuleControls* pPanel, int iGroup, const SRawModuleSliderDesc& desc)
    : CRawModuleControl(iGroup, desc, pPanel, desc.strTitle, desc.strLeftText, desc.strRightText, desc.strUnit,
                        desc.iMin, desc.iMax, 40)
{
}

CRawModuleSpinBox::CRawModuleSpinBox(CRawModuleControls* pPanel, int iGroup, const SRawModuleSpinBoxDesc& desc)
    : CRawModuleControl(iGroup, desc, pPanel, desc.iMin, desc.iMax)
{
}

CRawModuleCheckBox::CRawModuleCheckBox(CRawModuleControls* pPanel, int iGroup, const SRawModuleCheckBoxDesc& desc)
    : CRawModuleControl(iGroup, desc, pPanel)
{
}

// ---- layout controls --------------------------------------------------------

CRawModuleLayoutControlSeperator::CRawModuleLayoutControlSeperator(CRawModuleControls* pPanel, int iGroup,
                                                                   const SRawModuleSeperatorDesc& desc)
    : CRawModuleLayoutControlBase(pPanel, iGroup, desc, pPanel)
{
    m_strName = QStringLiteral("Seperator");
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setMinimumWidth(10);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    int h = desc.iHeight;
    if (desc.bLine) {
        pLayout->addWidget(new GUI::CLine(this), 1, Qt::AlignBottom);
        pLayout->addSpacing(4);
        h = desc.iHeight + 7;
    }
    setFixedHeight(h);
}

CRawModuleLayoutControlHeadline::CRawModuleLayoutControlHeadline(CRawModuleControls* pPanel, int iGroup,
                                                                 const SRawModuleHeadlineDesc& desc)
    : CRawModuleLayoutControlBase(pPanel, iGroup, desc, pPanel)
{
    m_strName = QStringLiteral("Headline");
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setMinimumWidth(10);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    m_pLabel = new QLabel(this);
    QFont font = m_pLabel->font();
    const int iScreen = MP_UI_GetScreenWidth();
    font.setPixelSize(12 + 2 * ((iScreen >= 3840 ? 1 : 0) + (iScreen >= 2560 ? 1 : 0)));
    font.setWeight(QFont::Bold);
    m_pLabel->setFont(font);
    m_pLabel->setText(desc.strText);
    m_pLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    pLayout->addWidget(m_pLabel, 1, Qt::AlignVCenter);
    pLayout->addSpacing(8);
}

// ---- group box --------------------------------------------------------------

void CRawModuleGroup::AddControl(QWidget* pWidget, int iNumber)
{
    m_controlNumbers.append(iNumber);
    AddWidget(pWidget, true, true);
}

void CRawModuleGroup::AddVerticalSpace(int iHeight)
{
    auto* pSpace = new QWidget(this);
    pSpace->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pSpace->setFixedSize(0, iHeight);
    AddWidget(pSpace, true, true);
}

// ---- panel ------------------------------------------------------------------

CRawModuleControls::CRawModuleControls(QWidget* pWindow, const SRawModulePanelHost& host)
    : GUI::CScrollArea(pWindow, true), m_pWindow(pWindow), m_host(host)
{
    const int iWidth = 370 + RawModulePanelExtraWidth();
    setFixedWidth(iWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    auto* pContent = new QWidget;
    auto* pLayout = new QVBoxLayout(pContent);
    pLayout->setSpacing(0);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(pContent);

    m_pAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pAbortShortcut->setContext(Qt::WindowShortcut);
    m_pAbortShortcut->setEnabled(false);
    connect(m_pAbortShortcut, &QShortcut::activated, this, &CRawModuleControls::OnAbort);

    std::fill(std::begin(m_iPresetState), std::end(m_iPresetState), -1);
    CreateGroups(pLayout);
    CreateGroupRows();
    BuildGroupLayouts();
    Reset();
}

CRawModuleControls::~CRawModuleControls() = default;

void CRawModuleControls::CreateGroups(QVBoxLayout* pLayout)
{
    const int iBoxWidth = (370 + RawModulePanelExtraWidth()) - GUI::ScaleToScreen(54) + GUI::ScaleToScreen(24);
    for (int g = 0; g < CRawModuleGroupData::eGROUP_COUNT; ++g) {
        auto* pGroup = new CRawModuleGroup(this);
        pGroup->setFixedWidth(iBoxWidth);
        pGroup->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
        pGroup->SetTitle(CRawModuleGroupData::GetGroupDisplayName(g));
        connect(pGroup, &HDRCollapsible::collapse, this, &CRawModuleControls::OnCollapseGroup);
        auto* pSpacer = new QWidget(this);
        pSpacer->setFixedSize(0, g == 0 ? 0 : (g == 10 ? 16 : 6));
        pLayout->addWidget(pSpacer, 0);
        pLayout->addWidget(pGroup, 0);
        m_pGroups[g] = pGroup;
        m_pGroupSpacers[g] = pSpacer;
    }
}

void CRawModuleControls::Reset()
{
    m_bExpandChangedGroups = false;
    m_bSelectionChanged = true;
    m_bUserChanged = false;
    m_iSelectedGroup = -1;
    CollectActiveItems();
    for (CRawModuleCustomControl* p : m_customControls) p->ResetControl();
    EnableControls();
    for (CRawModuleGroup* p : m_pGroups) p->SetExpanded(false);
    std::fill(std::begin(m_iPresetState), std::end(m_iPresetState), -1);
}

// ---- creation ---------------------------------------------------------------

CRawModuleSlider* CRawModuleControls::CreateSlider(int iItemId, int iGroup)
{
    if (!m_host.pValues) return nullptr;
    const auto& table = m_host.pValues->m_sliderDescs;
    const SRawModuleSliderDesc* pDesc = nullptr;
    for (int i = 0; i < table.Count() && !pDesc; ++i)
        if (table.At(i).iItemId == iItemId) pDesc = &table.At(i);
    if (!pDesc) return nullptr;
    auto* p = new CRawModuleSlider(this, iGroup, *pDesc);
    p->SetGrooveGradient(pDesc->strGradient);
    p->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    p->SetRelativeValue(0.0f, true);
    p->SetResetValueRelative(0.0f);
    p->SetDefaultMarkerEnabled(true);
    p->SetDefaultValueRelative(std::clamp(pDesc->RelativeDefault(), 0.0f, 1.0f));
    p->SetDefaultColor(AccentColor());
    p->setToolTip(HtmlToolTip(pDesc->strToolTip));
    m_sliders.append(p);
    AddUniqueId(g_AvailableFloatValues, int(pDesc->eValue));
    AddUniqueId(g_AvailableItems, iItemId);
    return p;
}

CRawModuleSpinBox* CRawModuleControls::CreateSpinBox(int iItemId, int iGroup)
{
    if (!m_host.pValues) return nullptr;
    const auto& table = m_host.pValues->m_spinBoxDescs;
    const SRawModuleSpinBoxDesc* pDesc = nullptr;
    for (int i = 0; i < table.Count() && !pDesc; ++i)
        if (table.At(i).iItemId == iItemId) pDesc = &table.At(i);
    if (!pDesc) return nullptr;
    auto* p = new CRawModuleSpinBox(this, iGroup, *pDesc);
    p->SetDefaultMarkerEnabled(true);
    p->SetDefaultValue(pDesc->iDefault);
    p->SetDefaultColor(AccentColor());
    p->SetValue(pDesc->iMin, true);
    p->SetBaseStyleSheet(WithReadableBorder(pDesc->strStyleSheet) +
                         "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; "
                         "height: 0px; }");
    p->setToolTip(HtmlToolTip(pDesc->strToolTip));
    m_spinBoxes.append(p);
    AddUniqueId(g_AvailableFloatValues, int(pDesc->eValue));
    AddUniqueId(g_AvailableItems, iItemId);
    return p;
}

CRawModuleCheckBox* CRawModuleControls::CreateCheckBox(int iItemId, int iGroup)
{
    if (!m_host.pValues) return nullptr;
    const auto& table = m_host.pValues->m_checkBoxDescs;
    const SRawModuleCheckBoxDesc* pDesc = nullptr;
    for (int i = 0; i < table.Count() && !pDesc; ++i)
        if (table.At(i).iItemId == iItemId) pDesc = &table.At(i);
    if (!pDesc) return nullptr;
    auto* p = new CRawModuleCheckBox(this, iGroup, *pDesc);
    p->setText(pDesc->strText);
    p->SetDefaultEnabled(true);
    p->SetDefaultValue(pDesc->bDefault);
    p->SetMarkerColor(AccentColor());
    p->setToolTip(HtmlToolTip(pDesc->strToolTip));
    m_checkBoxes.append(p);
    AddUniqueId(g_AvailableBoolValues, int(pDesc->eValue));
    AddUniqueId(g_AvailableItems, iItemId);
    return p;
}

CRawModuleControlBase* CRawModuleControls::AddSlider(const SRawModuleGroupItem& item, int iGroup)
{
    if (!IsValidGroup(iGroup)) return nullptr;
    CRawModuleSlider* p = CreateSlider(item.iItem, iGroup);
    if (!p) return nullptr;
    m_pGroups[iGroup]->AddControl(p, p->m_iNumber);
    connect(p, &GUI::CSlider::SigControlFinished, this, &CRawModuleControls::OnControlUpdated);
    return p;
}

CRawModuleControlBase* CRawModuleControls::AddSpinBox(const SRawModuleGroupItem& item, int iGroup)
{
    if (!IsValidGroup(iGroup)) return nullptr;
    CRawModuleSpinBox* p = CreateSpinBox(item.iItem, iGroup);
    if (!p) return nullptr;
    m_pGroups[iGroup]->AddControl(p, p->m_iNumber);
    connect(p, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
    return p;
}

CRawModuleControlBase* CRawModuleControls::AddCheckBox(const SRawModuleGroupItem& item, int iGroup)
{
    if (!IsValidGroup(iGroup)) return nullptr;
    CRawModuleCheckBox* p = CreateCheckBox(item.iItem, iGroup);
    if (!p) return nullptr;
    m_pGroups[iGroup]->AddControl(p, p->m_iNumber);
    connect(p, &GUI::CCheckBox::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
    return p;
}

CRawModuleLayoutControlHeadline* CRawModuleControls::AddHeadline(int iGroup, const SRawModuleHeadlineDesc& desc)
{
    if (!IsValidGroup(iGroup)) return nullptr;
    auto* p = new CRawModuleLayoutControlHeadline(this, iGroup, desc);
    m_pGroups[iGroup]->AddControl(p, p->m_iNumber);
    m_headlines.append(p);
    return p;
}

CRawModuleControlBase* CRawModuleControls::AddCustomControl(const SRawModuleGroupItem& item, int iGroup)
{
    if (!IsValidGroup(iGroup)) return nullptr;
    const SRawModuleCustomControlDesc desc(item.iItem, -1);
    CRawModuleCustomControl* pControl = nullptr;
    if (item.iItem == 4) {
        auto* p = new CRawModuleColorPicker(this, iGroup, desc);
        connect(p, &CRawModuleColorPicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
        connect(p, &CRawModuleColorPicker::SigPickColor, this, &CRawModuleControls::OnPickColor);
        connect(this, &CRawModuleControls::SigSetColor, p, &CRawModuleColorPicker::OnSetColor);
        connect(this, &CRawModuleControls::SigPickColor, p, &CRawModuleColorPicker::OnPickColor);
        pControl = p;
    } else if (item.iItem == 68) {
        auto* p = new CRawModuleGridControl(this, iGroup, desc);
        connect(p, &CRawModuleGridControl::SigUpdate, this, &CRawModuleControls::OnUpdate);
        pControl = p;
    } else if (item.iItem == 72) {
        auto* p = new CRawModuleRotatePicker(this, iGroup, desc);
        connect(p, &CRawModuleRotatePicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
        connect(p, &CRawModuleRotatePicker::SigPickRotate, this, &CRawModuleControls::OnPickRotate);
        connect(p, &CRawModuleRotatePicker::SigUpdate, this, &CRawModuleControls::OnUpdate);
        connect(this, &CRawModuleControls::SigSetRotate, p, &CRawModuleRotatePicker::OnSetRotate);
        connect(this, &CRawModuleControls::SigPickRotate, p, &CRawModuleRotatePicker::OnPickRotate);
        pControl = p;
    } else {
        return nullptr;
    }
    m_customControls.append(pControl);
    AddUniqueId(g_AvailableItems, item.iItem);
    m_pGroups[iGroup]->AddControl(pControl, pControl->m_iNumber);
    return pControl;
}

void CRawModuleControls::BuildGroupLayouts()
{
    if (!m_host.pGroupData) return;
    for (int g = 0; g < CRawModuleGroupData::eGROUP_COUNT; ++g) {
        const int iCount = int(m_host.pGroupData->GetDescription(g).size());
        if (iCount == 0) continue;
        m_pGroups[g]->AddVerticalSpace(15);
        CRawModuleLayoutControlSeperator* pSeperator = nullptr;
        CRawModuleLayoutControlHeadline* pHeadline = nullptr;
        for (int i = 0; i < iCount; ++i) {
            const SRawModuleGroupItem item = m_host.pGroupData->GetEntry(g, i);
            if (item.iItem == kRawModuleSeparatorItem) {
                SRawModuleSeperatorDesc desc;
                desc.iHeight = item.iHeight;
                desc.bLine = item.bLine;
                pSeperator = new CRawModuleLayoutControlSeperator(this, g, desc);
                m_pGroups[g]->AddControl(pSeperator, pSeperator->m_iNumber);
                m_seperators.append(pSeperator);
            } else if (item.iItem == kRawModuleHeadlineItem) {
                SRawModuleHeadlineDesc desc;
                desc.strText = item.strText;
                pHeadline = AddHeadline(g, desc);
            } else {
                CRawModuleControlBase* p = AddSlider(item, g);
                if (!p) p = AddSpinBox(item, g);
                if (!p) p = AddCheckBox(item, g);
                if (!p) p = AddCustomControl(item, g);
                if (!p) continue;
                if (pSeperator) pSeperator->m_controlNumbers.append(p->m_iNumber);
                if (pHeadline) pHeadline->m_controlNumbers.append(p->m_iNumber);
            }
        }
    }
}

// ---- activity ---------------------------------------------------------------

void CRawModuleControls::CollectActiveItems()
{
    g_ActiveItems.clear();
    g_ActiveFloatValues.clear();
    g_ActiveBoolValues.clear();
    g_ActiveGroups.clear();
    int iWidth = 0, iHeight = 0;
    if (g_pCurrentExposureSeries) {
        iWidth = g_pCurrentExposureSeries->m_iWidth;
        iHeight = g_pCurrentExposureSeries->m_iHeight;
    }
    auto activate = [&](CRawModuleControlBase* p, SRawModuleValueDescBase& desc) {
        if (!g_AvailableItems.contains(desc.iItemId)) return;
        if (desc.iMinImageSize > 0 &&
            (!g_pCurrentExposureSeries || iWidth < desc.iMinImageSize || iHeight < desc.iMinImageSize))
            return;
        if (!g_ActiveItems.contains(desc.iItemId)) g_ActiveItems.append(desc.iItemId);
        CRawModuleGroupData::AddActiveGroup(p->m_iGroup);
        desc.Activate();
    };
    for (CRawModuleSlider* p : m_sliders) activate(p, p->m_desc);
    for (CRawModuleSpinBox* p : m_spinBoxes) activate(p, p->m_desc);
    for (CRawModuleCheckBox* p : m_checkBoxes) activate(p, p->m_desc);
    for (CRawModuleCustomControl* p : m_customControls) activate(p, p->m_desc);
    CRawModuleContentManagement();
}

void CRawModuleControls::EnableControls()
{
    for (CRawModuleSlider* p : m_sliders) p->m_bActive = g_ActiveItems.contains(p->ItemId());
    for (CRawModuleSpinBox* p : m_spinBoxes) p->m_bActive = g_ActiveItems.contains(p->ItemId());
    for (CRawModuleCheckBox* p : m_checkBoxes) p->m_bActive = g_ActiveItems.contains(p->ItemId());
    for (CRawModuleCustomControl* p : m_customControls) p->m_bActive = g_ActiveItems.contains(p->ItemId());
    auto anyActive = [this](const QVarLengthArray<int, 256>& numbers) {
        for (int n : numbers) {
            const CRawModuleControlBase* p = FindControlByNumber(n);
            if (p && p->m_bActive) return true;
        }
        return false;
    };
    std::cout << "CRawModuleControls::EnableControls() -> Number of control seperators: " << m_seperators.size()
              << std::endl;
    for (CRawModuleLayoutControlSeperator* p : m_seperators) p->m_bActive = anyActive(p->m_controlNumbers);
    std::cout << "CRawModuleControls::EnableControls() -> Number of control headlines: " << m_headlines.size()
              << std::endl;
    for (CRawModuleLayoutControlHeadline* p : m_headlines) p->m_bActive = anyActive(p->m_controlNumbers);
    for (int g = 0; g < CRawModuleGroupData::eGROUP_COUNT; ++g)
        std::cout << "CRawModuleControls::ActivateControls-> Group: " << g
                  << " - Number of items: " << m_pGroups[g]->m_controlNumbers.size() << std::endl;
}

CRawModuleControlBase* CRawModuleControls::FindControlByNumber(int iNumber) const
{
    for (auto* p : m_sliders) if (p->m_iNumber == iNumber) return p;
    for (auto* p : m_spinBoxes) if (p->m_iNumber == iNumber) return p;
    for (auto* p : m_checkBoxes) if (p->m_iNumber == iNumber) return p;
    for (auto* p : m_customControls) if (p->m_iNumber == iNumber) return p;
    for (auto* p : m_seperators) if (p->m_iNumber == iNumber) return p;
    for (auto* p : m_headlines) if (p->m_iNumber == iNumber) return p;
    return nullptr;
}

CRawModuleControlBase* CRawModuleControls::FindControlById(int iItemId) const
{
    for (auto* p : m_sliders) if (p->ItemId() == iItemId) return p;
    for (auto* p : m_spinBoxes) if (p->ItemId() == iItemId) return p;
    for (auto* p : m_checkBoxes) if (p->ItemId() == iItemId) return p;
    for (auto* p : m_customControls) if (p->ItemId() == iItemId) return p;
    for (auto* p : m_seperators) if (p->ItemId() == iItemId) return p;
    for (auto* p : m_headlines) if (p->ItemId() == iItemId) return p;
    return nullptr;
}

// ---- controls <-> record ----------------------------------------------------

float CRawModuleControls::Fraction(const SRawModuleData& data, int iValueId) const
{
    const float* p = data.GetFloatValuePtr(unsigned(iValueId));
    return p ? SRawModuleData::ClampValue(*p) : 0.0f;
}

bool CRawModuleControls::SetValue(int iValueId, float fFraction)
{
    if (!m_host.pCurrentData) return false;
    float* p = m_host.pCurrentData->GetFloatValuePtr(unsigned(iValueId));
    const float fStored = p ? SRawModuleData::ClampValue(*p) : 0.0f;
    if (Helper::FloatEqual(fStored, fFraction)) return false;
    if (!p) return true;
    *p = SRawModuleData::ClampValue(fFraction);
    return true;
}

void CRawModuleControls::OnControlUpdated()
{
    std::cout << "CRawModuleControls::OnControlUpdated" << std::endl;
    if (!m_host.pCurrentData) return;
    QVarLengthArray<int, 256> handled;
    bool bChanged = false;
    for (CRawModuleSlider* p : m_sliders) {
        if (handled.contains(p->ItemId())) continue;
        if (SetValue(int(p->m_desc.eValue), p->GetRelativeValue())) {
            handled.append(p->ItemId());
            bChanged = true;
        }
    }
    for (CRawModuleSpinBox* p : m_spinBoxes) {
        if (handled.contains(p->ItemId())) continue;
        const int iRange = p->m_desc.iMax - p->m_desc.iMin;
        const float f = iRange > 0 ? std::clamp(float(p->GetValue() - p->m_desc.iMin) / float(iRange), 0.0f, 1.0f)
                                   : 0.0f;
        if (SetValue(int(p->m_desc.eValue), f)) {
            handled.append(p->ItemId());
            bChanged = true;
        }
    }
    for (CRawModuleCheckBox* p : m_checkBoxes) {
        if (handled.contains(p->ItemId())) continue;
        const int iBool = int(p->m_desc.eValue);
        if (p->isChecked() != m_host.pCurrentData->GetBool(iBool)) {
            m_host.pCurrentData->SetBool(iBool, p->isChecked());
            handled.append(p->ItemId());
            bChanged = true;
        }
    }
    if (!bChanged) return;
    m_bUserChanged = true;
    emit SigUpdate(7);
}

void CRawModuleControls::UpdateControls(bool bRefresh)
{
    if (!isVisible() || !bRefresh || !m_host.pCurrentData) {
        m_bUserChanged = false;
        return;
    }
    const SRawModuleData& data = *m_host.pCurrentData;
    for (CRawModuleSlider* p : m_sliders) p->SetRelativeValue(Fraction(data, int(p->m_desc.eValue)), true);
    for (CRawModuleSpinBox* p : m_spinBoxes)
        p->SetValue(Helper::Interpolate(p->m_desc.iMin, p->m_desc.iMax, Fraction(data, int(p->m_desc.eValue))),
                    true);
    for (CRawModuleCheckBox* p : m_checkBoxes) p->SetChecked(data.GetBool(int(p->m_desc.eValue)), true);
    for (CRawModuleCustomControl* p : m_customControls) p->UpdateControl();
    UpdateGroupVisibility();
    UpdateChangedMarks();
    if (m_bExpandChangedGroups) {
        for (CRawModuleGroup* p : m_pGroups) p->SetExpanded(p->m_bChanged);
        m_bExpandChangedGroups = false;
    }
    UpdateGroupDefaultButtons();
    UpdateGroupPresetSelectors();
    m_bUserChanged = false;
}

void CRawModuleControls::UpdateGroupVisibility()
{
    if (!m_bSelectionChanged) return;
    m_bSelectionChanged = false;
    if (!IsValidGroup(m_iSelectedGroup)) {
        for (int g = 0; g < CRawModuleGroupData::eGROUP_COUNT; ++g) {
            const bool bVisible = g_ActiveGroups.contains(g);
            m_pGroupSpacers[g]->setVisible(bVisible);
            m_pGroups[g]->setVisible(bVisible);
            m_pGroups[g]->SetCollapsible(bVisible);
        }
        return;
    }
    for (int g = 0; g < CRawModuleGroupData::eGROUP_COUNT; ++g) {
        m_pGroupSpacers[g]->setVisible(false);
        m_pGroups[g]->setVisible(g == m_iSelectedGroup && g_ActiveGroups.contains(g));
        m_pGroups[g]->SetCollapsible(false);
    }
}

void CRawModuleControls::UpdateChangedMarks()
{
    for (CRawModuleGroup* p : m_pGroups) p->SetChanged(false);
    auto mark = [this](int iGroup) {
        if (IsValidGroup(iGroup)) m_pGroups[iGroup]->SetChanged(true);
    };
    for (CRawModuleSlider* p : m_sliders)
        if (!p->IsDefault()) mark(p->m_iGroup);
    for (CRawModuleSpinBox* p : m_spinBoxes)
        if (!p->IsDefault()) mark(p->m_iGroup);
    for (CRawModuleCheckBox* p : m_checkBoxes)
        if (!p->IsDefault()) mark(p->m_iGroup);
}

// ---- slots ------------------------------------------------------------------

void CRawModuleControls::OnUpdate(quint32 uiFlags) { emit SigUpdate(uiFlags); }

void CRawModuleControls::OnPickColor(bool bOn)
{
    m_pAbortShortcut->setEnabled(bOn);
    emit SigPickColor(bOn);
}

void CRawModuleControls::OnSetColor(QColor color) { emit SigSetColor(color); }

void CRawModuleControls::OnPickRotate(bool bOn)
{
    m_pAbortShortcut->setEnabled(bOn);
    emit SigPickRotate(bOn);
}

void CRawModuleControls::OnSetRotate(int iValue) { emit SigSetRotate(iValue); }

void CRawModuleControls::OnGroupSelected(int iGroup)
{
    if (!IsValidGroup(iGroup)) m_bExpandChangedGroups = true;
    m_bSelectionChanged = true;
    m_iSelectedGroup = iGroup;
    emit SigUpdate(4);
}

bool CRawModuleControls::IsGridVisible() const
{
    auto* pGrid = dynamic_cast<CRawModuleGridControl*>(FindControlById(68));
    if (!pGrid || !pGrid->m_bEnabled) return false;
    if (!IsValidGroup(m_iSelectedGroup))
        return IsValidGroup(pGrid->m_iGroup) && m_pGroups[pGrid->m_iGroup]->IsExpanded();
    return m_iSelectedGroup == pGrid->m_iGroup;
}

void CRawModuleControls::OnCollapseGroup()
{
    const bool bShown = m_host.pView && m_host.pView->IsGridShown();
    if (IsGridVisible() != bShown) {
        std::cout << "CRawModuleControls::OnCollapseGroup -> Redraw grid." << std::endl;
        emit SigUpdate(0);
    }
}

void CRawModuleControls::OnAbort()
{
    if (!m_host.pView) return;
    // Through the slots, so the shortcut goes off with the picking it ends.
    if (m_host.pView->m_eMode == CRawModuleImage::eMODE_PICK_COLOR) OnPickColor(false);
    else if (m_host.pView->m_eMode == CRawModuleImage::eMODE_PICK_ROTATE) OnPickRotate(false);
}

// ---- group rows -------------------------------------------------------------

void CRawModuleControls::CreateGroupRows()
{
    auto* pDefaults = new QSignalMapper(this);
    auto* pPresets = new QSignalMapper(this);
    connect(pDefaults, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupDefaults);
    connect(pPresets, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupPreset);
    for (int g = 0; g < 10; ++g) CreateGroupRow(g, pDefaults, pPresets);
}

void CRawModuleControls::CreateGroupRow(int iGroup, QSignalMapper* pDefaults, QSignalMapper* pPresets)
{
    if (iGroup >= CRawModuleGroupData::eGROUP_COUNT || (!pDefaults && !pPresets)) return;
    CRawModuleGroup* pBox = m_pGroups[iGroup];
    auto* pSpace = new QWidget(pBox);
    pSpace->setFixedSize(0, GUI::ScaleInt(10));
    pBox->AddWidget(pSpace, true, true);
    auto* pRow = new QHBoxLayout;
    pBox->AddLayout(pRow, true);
    AddGroupDefaultsButton(iGroup, pRow, pDefaults);
    AddGroupPresetSelector(iGroup, pRow, pPresets);
}

void CRawModuleControls::AddGroupDefaultsButton(int iGroup, QHBoxLayout* pRow, QSignalMapper* pMapper)
{
    if (pRow->count() > 0) pRow->addSpacing(GUI::ScaleInt(8));
    auto* p = new GUI::CPushButton(this, false);
    const int s = GUI::ScaleToScreen(26);
    p->setFixedSize(s, s);
    p->setFlat(true);
    p->setIcon(GUI::ThemeIcon(QStringLiteral("RAWToDefault")));
    p->setToolTip(HtmlToolTip(Translate("CRawModuleControls", "tooltip Raw Adjust Window Group Defaults")));
    p->SetState(iGroup);
    pRow->addWidget(p, 0, Qt::AlignLeft);
    m_groupDefaultButtons.append(p);
    m_pGroups[iGroup]->RegisterWidget(p);
    if (pMapper) {
        pMapper->setMapping(p, iGroup);
        connect(p, &QPushButton::clicked, pMapper, qOverload<>(&QSignalMapper::map));
    }
}

void CRawModuleControls::AddGroupPresetSelector(int iGroup, QHBoxLayout* pRow, QSignalMapper* pMapper)
{
    if (pRow->count() > 0) pRow->addSpacing(GUI::ScaleInt(8));
    auto* p = new GUI::CComboBox(this, true);
    p->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    p->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    p->setMaxVisibleItems(18);
    p->SetId(iGroup);
    p->SetArrowKeysEnabled(false);
    FillGroupPresetSelector(iGroup, p);
    pRow->addWidget(p, 0);
    m_groupPresetSelectors.append(p);
    m_pGroups[iGroup]->RegisterWidget(p);
    if (pMapper) {
        pMapper->setMapping(p, iGroup);
        connect(p, &QComboBox::currentIndexChanged, pMapper, qOverload<>(&QSignalMapper::map));
    }
}

void CRawModuleControls::FillGroupPresetSelector(int iGroup, GUI::CComboBox* pSelector)
{
    if (!IsValidGroup(iGroup) || !pSelector) return;
    const bool bBlocked = pSelector->blockSignals(true);
    pSelector->addItem(Translate("CRawModuleGroupData", "Defaults"), int(CRawModuleGroupData::eDefaults));
    pSelector->addItem(Translate("CRawModuleGroupData", "User"), int(CRawModuleGroupData::eUser));
    QString text = Translate("CRawModuleControls", "tooltip Raw Adjust Window No Presets Available");
    if (m_host.pGroupData && !m_host.pGroupData->GetPresets(iGroup).isEmpty()) {
        const auto& presets = m_host.pGroupData->GetPresets(iGroup);
        text = Translate("CRawModuleControls", "tooltip Raw Adjust Window List Of Section Presets");
        pSelector->insertSeparator(pSelector->count());
        const int n = std::min(int(presets.size()), int(m_host.pGroupData->GetPresetIds().size()));
        for (int i = 0; i < n; ++i) {
            if (presets[i].bSeparator) pSelector->insertSeparator(pSelector->count());
            else pSelector->addItem(presets[i].strPresetName, m_host.pGroupData->GetPresetIds()[i]);
        }
    }
    pSelector->setToolTip(HtmlToolTip(text));
    for (int i = 0; i < pSelector->count(); ++i) {
        const QVariant v = pSelector->itemData(i);
        if (v.isValid() && (v.toInt() == CRawModuleGroupData::eDefaults || v.toInt() == CRawModuleGroupData::eUser))
            pSelector->SetItemSelectable(i, false);
    }
    pSelector->blockSignals(bBlocked);
}

void CRawModuleControls::UpdateGroupDefaultButtons()
{
    for (GUI::CPushButton* p : m_groupDefaultButtons) {
        const int g = p->GetState();
        if (!IsValidGroup(g)) continue;
        p->clearFocus();
        p->setEnabled(m_pGroups[g]->m_bChanged);
    }
}

void CRawModuleControls::OnGroupDefaults(int iGroup)
{
    std::cout << "CRawModuleControls::OnGroupDefaults -> Group: " << iGroup << std::endl;
    if (!IsValidGroup(iGroup)) return;
    if (!GUI::SecurityQuery(this, Translate("CRawModuleControls", "Bereich zurücksetzen"),
                            Translate("CRawModuleControls",
                                      "Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt "
                                      "werden?"),
                            Translate("CRawModuleControls", "Ja"), Translate("CRawModuleControls", "Nein"), true,
                            true))
        return;
    SetGroupDefaults(iGroup);
    emit SigUpdate(7);
}

void CRawModuleControls::SetGroupDefaults(int iGroup)
{
    std::cout << "CRawModuleControls::SetGroupDefaults -> Group: " << iGroup << std::endl;
    if (!m_host.pCurrentData || !m_host.pDefaultData) return;
    SetGroupData(iGroup, *m_host.pCurrentData, *m_host.pDefaultData, true);
}

bool CRawModuleControls::SetGroupData(int iGroup, SRawModuleData& target, const SRawModuleData& source,
                                      bool bSetResetValues)
{
    std::cout << "CRawModuleControls::SetGroupData -> Group: " << iGroup << std::endl;
    if (!IsValidGroup(iGroup)) return false;
    if (SRawModuleData::HasEqualValues(target, source)) {
        if (bSetResetValues) SetResetValues();
        return false;
    }
    auto copy = [&](int iValue) {
        float* pTarget = target.GetFloatValuePtr(unsigned(iValue));
        const float* pSource = source.GetFloatValuePtr(unsigned(iValue));
        if (pTarget && pSource) *pTarget = SRawModuleData::ClampValue(*pSource);
    };
    for (CRawModuleSlider* p : m_sliders)
        if (p->m_iGroup == iGroup) copy(int(p->m_desc.eValue));
    for (CRawModuleSpinBox* p : m_spinBoxes)
        if (p->m_iGroup == iGroup) copy(int(p->m_desc.eValue));
    for (CRawModuleCheckBox* p : m_checkBoxes)
        if (p->m_iGroup == iGroup) target.SetBool(int(p->m_desc.eValue), source.GetBool(int(p->m_desc.eValue)));
    std::cout << "CRawModuleControls::SetGroupData -> Group: " << iGroup << " -> data have been changed" << std::endl;
    if (bSetResetValues) SetResetValues();
    return true;
}

void CRawModuleControls::SetResetValues()
{
    if (!m_host.pCurrentData) return;
    const SRawModuleData& data = *m_host.pCurrentData;
    for (CRawModuleSlider* p : m_sliders) p->SetResetValueRelative(Fraction(data, int(p->m_desc.eValue)));
    for (CRawModuleSpinBox* p : m_spinBoxes)
        p->SetResetValue(Helper::Interpolate(p->m_desc.iMin, p->m_desc.iMax, Fraction(data, int(p->m_desc.eValue))));
}

void CRawModuleControls::OnGroupPreset(int iGroup)
{
    if (!IsValidGroup(iGroup)) return;
    GUI::CComboBox* pSelector = nullptr;
    for (GUI::CComboBox* p : m_groupPresetSelectors)
        if (p->GetId() == iGroup) {
            pSelector = p;
            break;
        }
    if (!pSelector) return;
    const int i = pSelector->currentIndex();
    const QVariant v = pSelector->itemData(i);
    const int iPreset = v.isValid() ? v.toInt() : -1;
    std::cout << "CRawModuleControls::OnGroupPreset -> Group: " << iGroup << " Index: " << i
              << " Preset: " << iPreset << std::endl;
    ApplyGroupPreset(iGroup, iPreset);
}

void CRawModuleControls::ApplyGroupPreset(int iGroup, int iPreset)
{
    if (!IsValidGroup(iGroup) || !m_host.pGroupData || !m_host.pCurrentData) return;
    const auto& presets = m_host.pGroupData->GetPresets(iGroup);
    if (iPreset < 0 || iPreset >= presets.size()) return;
    if (m_iPresetState[iGroup] == CRawModuleGroupData::eUser && !m_bUserChanged) {
        if (!GUI::SecurityQuery(
                this, Translate("CRawModuleControls", "Bereich Eigene Einstellungen überschreiben"),
                Translate("CRawModuleControls",
                          "Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?"),
                Translate("CRawModuleControls", "Ja"), Translate("CRawModuleControls", "Nein"), true, true)) {
            emit SigUpdate(4);
            return;
        }
    }
    m_iPresetState[iGroup] = iPreset;
    SetGroupData(iGroup, *m_host.pCurrentData, presets[iPreset].values, false);
    emit SigUpdate(7);
}

void CRawModuleControls::UpdateGroupPresetSelectors()
{
    for (GUI::CComboBox* p : m_groupPresetSelectors) {
        const int g = p->GetId();
        if (!IsValidGroup(g)) continue;
        int iState = CRawModuleGroupData::eDefaults;
        if (m_pGroups[g]->m_bChanged) {
            iState = CRawModuleGroupData::eUser;
            if (m_host.pGroupData) {
                const auto& presets = m_host.pGroupData->GetPresets(g);
                const auto& ids = m_host.pGroupData->GetPresetIds();
                if (presets.size() <= ids.size())
                    for (int i = 0; i < presets.size(); ++i)
                        if (!presets[i].bSeparator && IsGroupDataEqual(g, presets[i].values)) {
                            iState = ids[i];
                            break;
                        }
            }
        }
        const int iEntry = FindPresetEntry(p, iState);
        if (iEntry >= 0 && iEntry != p->currentIndex()) {
            p->SetCurrentIndex(iEntry, true);
            m_iPresetState[g] = iState;
        }
    }
}

int CRawModuleControls::FindPresetEntry(GUI::CComboBox* pSelector, int iPreset)
{
    if (!pSelector) return -1;
    for (int i = 0; i < pSelector->count(); ++i) {
        const QVariant v = pSelector->itemData(i);
        if (v.isValid() && v.toInt() == iPreset) return i;
    }
    return -1;
}

bool CRawModuleControls::IsGroupDataEqual(int iGroup, const SRawModuleData& other) const
{
    if (!IsValidGroup(iGroup) || !m_host.pCurrentData) return true;
    const SRawModuleData& current = *m_host.pCurrentData;
    for (CRawModuleSlider* p : m_sliders)
        if (p->m_iGroup == iGroup && Fraction(current, int(p->m_desc.eValue)) != Fraction(other, int(p->m_desc.eValue)))
            return false;
    for (CRawModuleSpinBox* p : m_spinBoxes)
        if (p->m_iGroup == iGroup && Fraction(current, int(p->m_desc.eValue)) != Fraction(other, int(p->m_desc.eValue)))
            return false;
    for (CRawModuleCheckBox* p : m_checkBoxes)
        if (p->m_iGroup == iGroup && current.GetBool(int(p->m_desc.eValue)) != other.GetBool(int(p->m_desc.eValue)))
            return false;
    return true;
}
