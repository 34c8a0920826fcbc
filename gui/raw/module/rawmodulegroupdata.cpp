#include "gui/raw/module/rawmodulegroupdata.h"

#include <iostream>

#include "gui/raw/module/rawmoduledesc.h"

namespace {

void AppendOnce(QVector<int>& list, int iId)
{
    if (!list.contains(iId)) list.append(iId);
}

}  // namespace

CRawModuleGroupData::CRawModuleGroupData(QObject* pParent) : QObject(pParent)
{
    for (int i = 0; i < ePRESET_COUNT; ++i) m_PresetIds.append(i);
    m_Presets.resize(eGROUP_COUNT);
    m_Descriptions.resize(eGROUP_COUNT);
    BuildGroupDescriptions();
    for (int iGroup = 0; iGroup < eGROUP_COUNT; ++iGroup)
        if (!m_Descriptions[iGroup].isEmpty()) AddAvailableGroup(iGroup);
}

CRawModuleGroupData::~CRawModuleGroupData()
{
    std::cout << "CRawModuleGroupData::~CRawModuleGroupData" << std::endl;
}

void CRawModuleGroupData::Line(int iGroup, int iHeight) { AddGroupItem(iGroup, {kRawModuleSeparatorItem, iHeight, true, {}}); }

void CRawModuleGroupData::Gap(int iGroup, int iHeight) { AddGroupItem(iGroup, {kRawModuleSeparatorItem, iHeight, false, {}}); }

void CRawModuleGroupData::Headline(int iGroup, const QString& text)
{
    AddGroupItem(iGroup, {kRawModuleHeadlineItem, -1, false, text});
}

void CRawModuleGroupData::Items(int iGroup, std::initializer_list<int> items)
{
    for (int iItem : items) AddGroupItem(iGroup, {iItem, -1, false, {}});
}

void CRawModuleGroupData::BuildGroupDescriptions()
{
    // White balance: temperature and the colour picker (item 4).
    Line(0);
    Headline(0, tr("Chromatische Adaption"));
    Items(0, {0});
    Gap(0, 10);
    Items(0, {4});

    Line(1);
    Headline(1, tr("Präzision"));
    Items(1, {5});
    Line(1, 30);
    Headline(1, tr("Bildrauschen"));
    Items(1, {6});
    Gap(1, 10);
    Items(1, {7, 8, 9, 10, 11});
    Line(1, 30);
    Headline(1, tr("Bildschärfe"));
    Items(1, {12});

    Line(2);
    Headline(2, tr("Balance"));
    Items(2, {13, 14, 15});
    Line(2, 30);
    Headline(2, tr("Weißkorrektur"));
    Items(2, {16, 17, 18, 19});
    Line(2, 30);
    Headline(2, tr("Schwarzkorrektur"));
    Items(2, {20, 21, 22, 23});

    Line(3);
    Headline(3, tr("EV-Wert"));
    Items(3, {24, 25});
    Line(3, 30);
    Headline(3, tr("Helligkeit & Kontrast"));
    Items(3, {26, 27, 28, 29, 32});
    Line(3, 30);
    Headline(3, tr("Schatten & Licht"));
    Items(3, {30, 31, 33, 34, 35, 36});

    Line(4);
    Headline(4, tr("Details"));
    Items(4, {37});
    Gap(4, 10);
    Items(4, {38, 39, 40});
    Line(4, 30);
    Headline(4, tr("Mikrodetails"));
    Items(4, {41});
    Gap(4, 10);
    Items(4, {42, 43, 44});
    Line(4, 30);
    Headline(4, tr("Weiche Details"));
    Items(4, {45});

    // Colour filters: places only, no item here has a descriptor.
    Line(5);
    Items(5, {98, 99, 100, 101, 102, 103, 104, 105});

    Line(6);
    Headline(6, tr("Farbfehlerkorrektur"));
    Items(6, {46, 47, 48, 49});
    Line(6, 30);
    Headline(6, tr("Farbe"));
    Items(6, {50, 51, 52, 53});
    Line(6, 30);
    Headline(6, tr("Farb FX"));
    Items(6, {54, 55, 59});
    Line(6, 30);
    Headline(6, tr("Farbkanäle"));
    Items(6, {56, 57, 58});

    Line(7);
    Headline(7, tr("Farbpalette"));
    Items(7, {60, 61, 62, 63, 64, 65, 66, 67});

    // Distortion: grid control (68), rotation picker (72), autofit (83).
    Line(8);
    Items(8, {68});
    Line(8, 15);
    Headline(8, tr("Objektiv-Verzeichnung"));
    Items(8, {70, 69});
    Line(8, 30);
    Headline(8, tr("Horizont & Perspektive"));
    Items(8, {72, 73, 74, 75});
    Line(8, 30);
    Headline(8, tr("Trapez-Korrektur"));
    Items(8, {76, 77, 78, 79});
    Line(8, 30);
    Headline(8, tr("Aspekt-Ratio"));
    Items(8, {80, 81, 82});
    Gap(8, 30);
    Items(8, {83});

    // Effects: places only, no item here has a descriptor.
    Line(9);
    Headline(9, tr("Bildrettung"));
    Items(9, {84, 85, 86, 87});
    Line(9, 30);
    Headline(9, tr("Spezial-Effekte"));
    Items(9, {88, 89, 90, 91, 92});
    Line(9, 30);
    Headline(9, tr("Verläufe"));
    Items(9, {93, 94, 95, 96});

    Items(10, {97});
}

void CRawModuleGroupData::AddGroupItem(int iGroup, const SRawModuleGroupItem& item)
{
    if (iGroup < 0 || iGroup >= m_Descriptions.size()) return;
    m_Descriptions[iGroup].append(item);
}

const QVector<SRawModuleGroupItem>& CRawModuleGroupData::GetDescription(int iGroup) const
{
    static const QVector<SRawModuleGroupItem> empty;
    return iGroup >= 0 && iGroup < m_Descriptions.size() ? m_Descriptions[iGroup] : empty;
}

SRawModuleGroupItem CRawModuleGroupData::GetEntry(int iGroup, int iIndex) const
{
    const QVector<SRawModuleGroupItem>& d = GetDescription(iGroup);
    return iIndex >= 0 && iIndex < d.size() ? d[iIndex] : SRawModuleGroupItem();
}

const QVector<SRawModuleGroupPreset>& CRawModuleGroupData::GetPresets(int iGroup) const
{
    static const QVector<SRawModuleGroupPreset> empty;
    return iGroup >= 0 && iGroup < m_Presets.size() ? m_Presets[iGroup] : empty;
}

QString CRawModuleGroupData::GetGroupDisplayName(int iGroup)
{
    switch (iGroup) {
    case 0: return tr("Weißabgleich");
    case 1: return tr("Entrauschen / Schärfen");
    case 2: return tr("Farbbalance");
    case 3: return tr("Belichtung");
    case 4: return tr("Detail");
    case 5: return tr("Farbfilter");
    case 6: return tr("Farbe");
    case 7: return tr("Palette");
    case 8: return tr("Verzeichnung");
    case 9: return tr("FX");
    case 10: return tr("Allgemein");
    default: return QStringLiteral("___UNKNOWN___");
    }
}

void CRawModuleGroupData::AddAvailableGroup(int iGroup) { AppendOnce(g_AvailableGroups, iGroup); }

void CRawModuleGroupData::AddActiveGroup(int iGroup) { AppendOnce(g_ActiveGroups, iGroup); }

void CRawModuleGroupData::ClearDescriptions()
{
    for (QVector<SRawModuleGroupItem>& d : m_Descriptions) d.clear();
}

void CRawModuleGroupData::AddPreset(int iGroup, const SRawModuleGroupPreset& preset)
{
    if (iGroup >= 0 && iGroup < eGROUP_COUNT) m_Presets[iGroup].append(preset);
}
