// Group data: the eleven group descriptions, available groups, names, the
// preset ids and lists, and the preset type inside a QVariant.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaType>
#include <QTranslator>
#include <QStringList>
#include <QVariant>

#include "gui/raw/module/rawmodulegroupdata.h"
#include "tests/common/test_util.h"
#include "tests/gui/raw/module/raw_ts_util.h"

namespace groupdata_test {

namespace {

// A description in the notation of the module's layout: "line" is a 0 pixel
// separator with a line, "gap N" one without, "gap N + line" one with; a
// quoted text is a headline, a number an item.
QString Notation(const QVector<SRawModuleGroupItem>& items)
{
    QStringList out;
    for (const SRawModuleGroupItem& e : items) {
        if (e.iItem == 107) {
            if (e.iHeight == 0 && e.bLine)
                out << "line";
            else
                out << QString("gap %1%2").arg(e.iHeight).arg(e.bLine ? " + line" : "");
        } else if (e.iItem == 108) {
            out << "\"" + e.strText + "\"";
        } else {
            EXPECT_EQ(e.iHeight, -1) << e.iItem;
            EXPECT_FALSE(e.bLine) << e.iItem;
            EXPECT_TRUE(e.strText.isEmpty()) << e.iItem;
            out << QString::number(e.iItem);
        }
    }
    return out.join(" | ");
}

const char* const kGroups[11] = {
    R"(line | "Chromatische Adaption" | 0 | gap 10 | 4)",
    R"(line | "Präzision" | 5 | gap 30 + line | "Bildrauschen" | 6 | gap 10 | 7 | 8 | 9 | 10 | 11 | gap 30 + line | "Bildschärfe" | 12)",
    R"(line | "Balance" | 13 | 14 | 15 | gap 30 + line | "Weißkorrektur" | 16 | 17 | 18 | 19 | gap 30 + line | "Schwarzkorrektur" | 20 | 21 | 22 | 23)",
    R"(line | "EV-Wert" | 24 | 25 | gap 30 + line | "Helligkeit & Kontrast" | 26 | 27 | 28 | 29 | 32 | gap 30 + line | "Schatten & Licht" | 30 | 31 | 33 | 34 | 35 | 36)",
    R"(line | "Details" | 37 | gap 10 | 38 | 39 | 40 | gap 30 + line | "Mikrodetails" | 41 | gap 10 | 42 | 43 | 44 | gap 30 + line | "Weiche Details" | 45)",
    R"(line | 98 | 99 | 100 | 101 | 102 | 103 | 104 | 105)",
    R"(line | "Farbfehlerkorrektur" | 46 | 47 | 48 | 49 | gap 30 + line | "Farbe" | 50 | 51 | 52 | 53 | gap 30 + line | "Farb FX" | 54 | 55 | 59 | gap 30 + line | "Farbkanäle" | 56 | 57 | 58)",
    R"(line | "Farbpalette" | 60 | 61 | 62 | 63 | 64 | 65 | 66 | 67)",
    R"(line | 68 | gap 15 + line | "Objektiv-Verzeichnung" | 70 | 69 | gap 30 + line | "Horizont & Perspektive" | 72 | 73 | 74 | 75 | gap 30 + line | "Trapez-Korrektur" | 76 | 77 | 78 | 79 | gap 30 + line | "Aspekt-Ratio" | 80 | 81 | 82 | gap 30 | 83)",
    R"(line | "Bildrettung" | 84 | 85 | 86 | 87 | gap 30 + line | "Spezial-Effekte" | 88 | 89 | 90 | 91 | 92 | gap 30 + line | "Verläufe" | 93 | 94 | 95 | 96)",
    R"(97)",
};

class RawModuleGroupData : public testing::Test
{
protected:
    void SetUp() override
    {
        m_Available = g_AvailableGroups;
        m_Active = g_ActiveGroups;
        g_AvailableGroups.clear();
        g_ActiveGroups.clear();
    }
    void TearDown() override
    {
        g_AvailableGroups = m_Available;
        g_ActiveGroups = m_Active;
    }
    QVector<int> m_Available, m_Active;
};

TEST_F(RawModuleGroupData, DescriptionsOfAllElevenGroups)
{
    CRawModuleGroupData data(nullptr);
    for (int g = 0; g < 11; ++g) EXPECT_EQ(Notation(data.GetDescription(g)), QString::fromUtf8(kGroups[g])) << g;
    EXPECT_TRUE(data.GetDescription(11).isEmpty());
    EXPECT_TRUE(data.GetDescription(-1).isEmpty());
    // Entries by index, a default entry out of range.
    EXPECT_EQ(data.GetEntry(8, 2).iHeight, 15);
    EXPECT_TRUE(data.GetEntry(8, 2).bLine);
    EXPECT_EQ(data.GetEntry(8, 3).strText, "Objektiv-Verzeichnung");
    for (const auto& [g, i] : {std::pair{8, 100}, {8, -1}, {11, 0}}) {
        const SRawModuleGroupItem e = data.GetEntry(g, i);
        EXPECT_EQ(e.iItem, -1);
        EXPECT_EQ(e.iHeight, -1);
        EXPECT_FALSE(e.bLine);
        EXPECT_TRUE(e.strText.isEmpty());
    }
}

TEST_F(RawModuleGroupData, EveryGroupIsAvailableOnceAndInOrder)
{
    const QVector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    {
        CRawModuleGroupData data(nullptr);
        EXPECT_EQ(g_AvailableGroups, all);
    }
    // A second window adds nothing; the list only grows.
    CRawModuleGroupData again(nullptr);
    EXPECT_EQ(g_AvailableGroups, all);
    EXPECT_TRUE(g_ActiveGroups.isEmpty());
    CRawModuleGroupData::AddActiveGroup(8);
    CRawModuleGroupData::AddActiveGroup(3);
    CRawModuleGroupData::AddActiveGroup(8);
    EXPECT_EQ(g_ActiveGroups, QVector<int>({8, 3}));
}

TEST_F(RawModuleGroupData, AddGroupItemOnlyForValidGroups)
{
    CRawModuleGroupData data(nullptr);
    QVector<QVector<SRawModuleGroupItem>> before;
    for (int g = 0; g < 11; ++g) before.append(data.GetDescription(g));
    for (int g : {11, 12, -1, 1000}) data.AddGroupItem(g, {5, -1, false, {}});
    for (int g = 0; g < 11; ++g) EXPECT_EQ(Notation(data.GetDescription(g)), Notation(before[g])) << g;
    data.AddGroupItem(10, {108, -1, false, "Extra"});
    EXPECT_EQ(Notation(data.GetDescription(10)), "97 | \"Extra\"");
}

TEST_F(RawModuleGroupData, PresetIdsAndEmptyPresetLists)
{
    CRawModuleGroupData data(nullptr);
    QVector<int> ids;
    for (int i = 0; i < 16; ++i) ids.append(i);
    EXPECT_EQ(data.GetPresetIds(), ids);
    for (int g = -1; g <= 11; ++g) EXPECT_TRUE(data.GetPresets(g).isEmpty()) << g;
    const SRawModuleGroupPreset preset;
    EXPECT_EQ(preset.strPresetName, "Unnamed");
    EXPECT_FALSE(preset.bSeparator);
    EXPECT_EQ(preset.values.iVersionMajor, 1);
}

TEST(RawModuleGroupNames, DisplayNames)
{
    const char* const names[] = {"Weißabgleich", "Entrauschen / Schärfen", "Farbbalance", "Belichtung",
                                 "Detail",       "Farbfilter",             "Farbe",       "Palette",
                                 "Verzeichnung", "FX",                     "Allgemein"};
    for (int g = 0; g < 11; ++g) EXPECT_EQ(CRawModuleGroupData::GetGroupDisplayName(g), QString::fromUtf8(names[g]));
    for (int g : {11, -1, 12}) EXPECT_EQ(CRawModuleGroupData::GetGroupDisplayName(g), "___UNKNOWN___") << g;
}

TEST_F(RawModuleGroupData, NamesAndHeadlinesAreTranslatedButNotTheUnknownName)
{
    QString qm;
    const QString folder = QString::fromStdString(testutil::MakeTempDir("raw_groups_ts"));
    ASSERT_TRUE(rawtables::MakeQm(folder, "CRawModuleGroupData",
                                  {{"Weißabgleich", "White balance"},
                                   {"Objektiv-Verzeichnung", "Lens distortion"},
                                   {"___UNKNOWN___", "translated unknown"}},
                                  &qm));
    QTranslator translator;
    ASSERT_TRUE(translator.load(qm));
    QCoreApplication::installTranslator(&translator);
    CRawModuleGroupData data(nullptr);
    const QString name0 = CRawModuleGroupData::GetGroupDisplayName(0);
    const QString name11 = CRawModuleGroupData::GetGroupDisplayName(11);
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(name0, "White balance");
    EXPECT_EQ(name11, "___UNKNOWN___");
    EXPECT_EQ(data.GetEntry(8, 3).strText, "Lens distortion");
    EXPECT_EQ(data.GetEntry(0, 1).strText, "Chromatische Adaption");
}

TEST(RawModuleGroupPreset, TravelsInAVariant)
{
    using P = CRawModuleGroupData::EGroupPreset;
    for (P p : {P(0), P(15), CRawModuleGroupData::eDefaults, CRawModuleGroupData::eUser}) {
        const QVariant v = QVariant::fromValue(p);
        EXPECT_EQ(v.value<P>(), p);
    }
    EXPECT_EQ(int(CRawModuleGroupData::eDefaults), 16);
    EXPECT_EQ(int(CRawModuleGroupData::eUser), 17);
    EXPECT_EQ(int(QVariant().value<P>()), 0);
    EXPECT_TRUE(QMetaType::fromName("CRawModuleGroupData::EGroupPreset").isValid());
}

TEST(RawModuleGroupLog, DestructionIsLogged)
{
    auto* p = new CRawModuleGroupData(nullptr);
    testing::internal::CaptureStdout();
    delete p;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "CRawModuleGroupData::~CRawModuleGroupData\n");
}

}  // namespace

}  // namespace groupdata_test
