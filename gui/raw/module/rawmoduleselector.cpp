#include "gui/raw/module/rawmoduleselector.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>

#include <iostream>

#include "engine/mp_values.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/icontheme.h"
#include "gui/raw/module/rawmodulecontrols.h"

namespace {

struct SEntry
{
    const char* icon;
    int iGroup;
};

// The numbers inside the icon names are names, not positions.
const SEntry kEntries[] = {
    {"Raw_Cat00_All", -1},         {"Raw_Cat01_WhiteBalance", 0}, {"Raw_Cat02_DeNoise", 1},
    {"Raw_Cat03_ColorBalance", 2}, {"Raw_Cat04_Luminance", 3},    {"Raw_Cat05_Detail", 4},
    {"Raw_Cat11_Colorfilter", 5},  {"Raw_Cat06_Color", 6},        {"Raw_Cat07_Palette", 7},
    {"Raw_Cat08_Verzeichnung", 8}, {"Raw_Cat10_FX", 9},           {"Raw_Cat09_General", 10},
};

}  // namespace

CRawModuleSelector::CRawModuleSelector(QWidget* pWindow) : GUI::CGlobalSectionFrame(pWindow)
{
    setFixedWidth(370 + RawModulePanelExtraWidth());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(6);
    pLayout->addSpacing(2);
    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setExclusive(true);
    connect(m_pButtonGroup, &QButtonGroup::idPressed, this, &CRawModuleSelector::OnSelection);
    const int s = GUI::ScaleToScreen(22);
    const QColor accent = QColor::fromRgb(QRgb(MP_UI_GetAccentColor()));
    for (int pos = 0; pos < int(std::size(kEntries)); ++pos) {
        const SEntry& e = kEntries[pos];
        if (e.iGroup != -1 && !g_AvailableGroups.contains(e.iGroup)) continue;
        const QString tip =
            e.iGroup == -1
                ? QCoreApplication::translate("CRawModuleSelector", "tooltip Raw Adjust Window Category Selector All")
                : QCoreApplication::translate("CRawModuleSelector", "tooltip Raw Adjust Window Category Selector %1")
                      .arg(CRawModuleGroupData::GetGroupDisplayName(e.iGroup));
        auto* p = new CRawModuleGroupButton;
        p->setFixedSize(s, s);
        p->setIcon(GUI::ThemeIcon(QString::fromLatin1(e.icon)));
        p->setCheckable(true);
        p->SetColor(accent);
        p->setToolTip("<H4><p>" + tip + "</p></H4><p></p>");
        p->m_iGroup = e.iGroup;
        m_buttons.append(p);
        // The all-groups button's -1 makes the group assign its own id (-2).
        m_pButtonGroup->addButton(p, e.iGroup);
        pLayout->addWidget(p, pos == 1 ? 1 : 0, pos == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    pLayout->addSpacing(2);
}

void CRawModuleSelector::OnSelection(int iId) { emit SigGroupSelected(iId); }

void CRawModuleSelector::EnableSelectors()
{
    for (CRawModuleGroupButton* p : m_buttons) {
        if (p->m_iGroup == -1 || g_ActiveGroups.contains(p->m_iGroup)) {
            p->setVisible(true);
            continue;
        }
        std::cout << "CRawModuleSelector::EnableSelectors() -> Disable selector: " << p->m_iGroup << std::endl;
        p->setVisible(false);
    }
}

void CRawModuleSelector::UpdateMarks(const CRawModuleControls* pPanel)
{
    for (CRawModuleGroupButton* p : m_buttons) {
        const int g = p->m_iGroup;
        p->SetMarked(pPanel && g >= 0 && g < CRawModuleGroupData::eGROUP_COUNT && pPanel->m_pGroups[g] &&
                     pPanel->m_pGroups[g]->m_bChanged);
    }
}

void CRawModuleSelector::SelectAll()
{
    for (CRawModuleGroupButton* p : m_buttons)
        if (p->m_iGroup == -1) {
            p->setChecked(true);
            emit SigGroupSelected(-1);
            break;
        }
    EnableSelectors();
}
