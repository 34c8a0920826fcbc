#pragma once
// The eleven groups of the RAW module: the ordered description of what each
// group box shows (controls by item id, separators, headlines), the groups'
// preset lists and the preset ids.
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVector>

#include "document/rawmoduledata.h"

// One entry of a group description: a control's item id, a separator
// (107, with height and line) or a headline (108, with its caption).
struct SRawModuleGroupItem
{
    int iItem = -1;
    int iHeight = -1;
    bool bLine = false;
    QString strText;
};

// One preset of a group; only the values of its group are used.
struct SRawModuleGroupPreset
{
    SRawModuleData values;
    QString strPresetName = QStringLiteral("Unnamed");
    bool bSeparator = false;
};

class CRawModuleGroupData : public QObject
{
    Q_OBJECT
public:
    enum { eGROUP_COUNT = 11, ePRESET_COUNT = 16 };
    // 0..15: a position in a group's preset list.
    enum EGroupPreset : int { eGroupPresetFirst = 0, eGroupPresetLast = 15, eDefaults = 16, eUser = 17 };
    Q_ENUM(EGroupPreset)

    explicit CRawModuleGroupData(QObject* pParent);
    ~CRawModuleGroupData() override;

    void BuildGroupDescriptions();
    // Appends a copy of the entry to a group 0..10; other groups: nothing.
    void AddGroupItem(int iGroup, const SRawModuleGroupItem& item);
    // Empties every description, so a panel can be built from others.
    void ClearDescriptions();
    // Appends a preset to a group 0..10; other groups: nothing.
    void AddPreset(int iGroup, const SRawModuleGroupPreset& preset);

    // The description of a group (empty for a bad id) and one entry of it
    // (a default entry for a bad id or index).
    const QVector<SRawModuleGroupItem>& GetDescription(int iGroup) const;
    SRawModuleGroupItem GetEntry(int iGroup, int iIndex) const;
    // The preset list of a group (empty for a bad id) and the preset ids.
    const QVector<SRawModuleGroupPreset>& GetPresets(int iGroup) const;
    const QVector<int>& GetPresetIds() const { return m_PresetIds; }

    // Translated name of groups 0..10, "___UNKNOWN___" for any other id.
    static QString GetGroupDisplayName(int iGroup);
    static void AddAvailableGroup(int iGroup);
    static void AddActiveGroup(int iGroup);

private:
    void Line(int iGroup, int iHeight = 0);
    void Gap(int iGroup, int iHeight);
    void Headline(int iGroup, const QString& text);
    void Items(int iGroup, std::initializer_list<int> items);

    QVector<QVector<SRawModuleGroupItem>> m_Descriptions;
    QVector<int> m_PresetIds;
    QVector<QVector<SRawModuleGroupPreset>> m_Presets;
};
