// The module's value tables: every row against the written-down tables, the
// invalid descriptor, item search, uniqueness and translated texts.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>

#include <climits>
#include <iterator>

#include "gui/raw/module/rawmoduledesccontainer.h"
#include "tests/common/test_util.h"
#include "tests/gui/raw/module/raw_ts_util.h"
#include "tests/gui/raw/module/rawtables_fixture.h"

namespace tables_test {

namespace {

using namespace rawtables;

QString Style(const char* border)
{
    return QString("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }").arg(border);
}

TEST(RawModuleTables, EveryRowMatchesTheTable)
{
    CRawModuleValueContainer values(nullptr);
    const CRawModuleSliderDescContainer& sliders = values.m_sliderDescs;
    ASSERT_EQ(sliders.Count(), 77);
    ASSERT_EQ(int(std::size(kSliders)), 77);
    for (int i = 0; i < 77; ++i) {
        const SRawModuleSliderDesc& d = sliders.At(i);
        const SliderRow& r = kSliders[i];
        SCOPED_TRACE(testing::Message() << "slider row " << i + 1);
        EXPECT_EQ(d.iItemId, r.item);
        EXPECT_EQ(d.eValue, r.value);
        EXPECT_EQ(d.iMinImageSize, r.minSide);
        EXPECT_EQ(d.iMin, r.min);
        EXPECT_EQ(d.iMax, r.max);
        EXPECT_EQ(d.iDefault, r.def);
        EXPECT_EQ(d.strTitle, QString::fromUtf8(r.title));
        EXPECT_EQ(d.strLeftText, QString::fromUtf8(r.left));
        EXPECT_EQ(d.strRightText, QString::fromUtf8(r.right));
        EXPECT_EQ(d.strUnit, QString::fromUtf8(r.unit));
        EXPECT_EQ(d.strGradient, QString::fromUtf8(r.gradient));
        EXPECT_EQ(d.strToolTip, QString::fromUtf8(r.toolTip));
    }
    const CRawModuleSpinBoxDescContainer& spinBoxes = values.m_spinBoxDescs;
    ASSERT_EQ(spinBoxes.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const SRawModuleSpinBoxDesc& d = spinBoxes.At(i);
        const SpinBoxRow& r = kSpinBoxes[i];
        SCOPED_TRACE(testing::Message() << "spin box row " << i + 1);
        EXPECT_EQ(d.iItemId, r.item);
        EXPECT_EQ(d.eValue, r.value);
        EXPECT_EQ(d.iMinImageSize, r.minSide);
        EXPECT_EQ(d.iMin, r.min);
        EXPECT_EQ(d.iMax, r.max);
        EXPECT_EQ(d.iDefault, r.def);
        EXPECT_EQ(d.strStyleSheet, Style(r.border));
        EXPECT_EQ(d.strToolTip, QString::fromUtf8(r.toolTip));
    }
    const CRawModuleCheckBoxDescContainer& checkBoxes = values.m_checkBoxDescs;
    ASSERT_EQ(checkBoxes.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const SRawModuleCheckBoxDesc& d = checkBoxes.At(i);
        const CheckBoxRow& r = kCheckBoxes[i];
        SCOPED_TRACE(testing::Message() << "check box row " << i + 1);
        EXPECT_EQ(d.iItemId, r.item);
        EXPECT_EQ(d.eValue, r.value);
        EXPECT_EQ(d.iMinImageSize, r.minSide);
        EXPECT_EQ(d.bDefault, r.def);
        EXPECT_EQ(d.iExtra, r.extra);
        EXPECT_EQ(d.strText, QString::fromUtf8(r.text));
        EXPECT_EQ(d.strToolTip, QString::fromUtf8(r.toolTip));
    }
}

// The table's quirks, said once more by row number.
TEST(RawModuleTables, QuirksStayAsWritten)
{
    CRawModuleSliderDescContainer sliders;
    EXPECT_EQ(sliders.At(1).strRightText, "hoch ");
    EXPECT_EQ(sliders.At(75).strRightText, "rechts ");
    const int items[] = {33, 34, 31, 32};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(sliders.At(27 + i).iItemId, items[i]) << "row " << 28 + i;
    const int valueIds[] = {74, 73, 76, 75};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(int(sliders.At(70 + i).eValue), valueIds[i]) << "row " << 71 + i;
    EXPECT_EQ(sliders.At(70).strTitle, "Trapez L-R");
    EXPECT_EQ(sliders.At(70).eValue, SRawModuleData::eDISTORTION_TRAPEZV);
    EXPECT_EQ(sliders.At(0).strUnit, "K");
    EXPECT_EQ(sliders.At(2).strUnit, QString(QChar(0x2030)));
    EXPECT_EQ(sliders.At(55).strUnit, QString(QChar(0xb0)));
}

TEST(RawModuleTables, NoItemAndNoValueTwiceAndTheGapsAreTheFxValues)
{
    CRawModuleValueContainer values(nullptr);
    QSet<int> items, floats, bools;
    auto addFloat = [&](const SRawModuleValueFloatDesc& d) {
        EXPECT_FALSE(items.contains(d.iItemId)) << "item " << d.iItemId;
        EXPECT_FALSE(floats.contains(d.eValue)) << "value " << d.eValue;
        items.insert(d.iItemId);
        floats.insert(d.eValue);
    };
    for (int i = 0; i < values.m_sliderDescs.Count(); ++i) addFloat(values.m_sliderDescs.At(i));
    for (int i = 0; i < values.m_spinBoxDescs.Count(); ++i) addFloat(values.m_spinBoxDescs.At(i));
    for (int i = 0; i < values.m_checkBoxDescs.Count(); ++i) {
        const SRawModuleCheckBoxDesc& d = values.m_checkBoxDescs.At(i);
        EXPECT_FALSE(items.contains(d.iItemId)) << "item " << d.iItemId;
        EXPECT_FALSE(bools.contains(d.eValue)) << "switch " << d.eValue;
        items.insert(d.iItemId);
        bools.insert(d.eValue);
    }
    EXPECT_EQ(items.size(), 82);
    EXPECT_EQ(bools, QSet<int>({0, 1}));
    // Floats 0..79 have a control, the 21 from 80 on none.
    for (int id = 0; id < SRawModuleData::eVALUE_FLOAT_COUNT; ++id) EXPECT_EQ(floats.contains(id), id < 80) << id;
    // Items 4, 68 and 72 are the custom controls.
    for (int item : {4, 68, 72}) EXPECT_FALSE(items.contains(item)) << item;
}

template <typename T>
void ExpectInvalid(const T& d)
{
    EXPECT_EQ(d.iItemId, -1);
    EXPECT_EQ(int(d.eValue), -1);
    EXPECT_EQ(d.iMinImageSize, -1);
}

TEST(RawModuleTables, OutOfRangeGivesTheInvalidDescriptor)
{
    CRawModuleValueContainer values(nullptr);
    for (int i : {-1, 77, 1000, INT_MIN}) {
        const SRawModuleSliderDesc& d = values.m_sliderDescs.At(i);
        SCOPED_TRACE(i);
        ExpectInvalid(d);
        EXPECT_EQ(d.iMin, 0);
        EXPECT_EQ(d.iMax, 0);
        EXPECT_EQ(d.iDefault, 0);
        for (const QString* s : {&d.strGradient, &d.strTitle, &d.strLeftText, &d.strRightText, &d.strUnit,
                                 &d.strToolTip})
            EXPECT_TRUE(s->isEmpty());
    }
    ExpectInvalid(values.m_spinBoxDescs.At(3));
    EXPECT_TRUE(values.m_spinBoxDescs.At(-1).strStyleSheet.isEmpty());
    ExpectInvalid(values.m_checkBoxDescs.At(2));
    EXPECT_FALSE(values.m_checkBoxDescs.At(2).bDefault);
    EXPECT_TRUE(values.m_checkBoxDescs.At(-1).strText.isEmpty());
}

TEST(RawModuleTables, ItemSearchFindsEachItemInItsOwnTable)
{
    CRawModuleValueContainer values(nullptr);
    const struct
    {
        int item;
        bool slider, spinBox, checkBox;
    } cases[] = {{0, true, false, false},  {1, false, true, false},  {3, false, true, false},
                 {4, false, false, false}, {82, true, false, false}, {83, false, false, true},
                 {97, false, false, true}, {-1, false, false, false}, {107, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(values.m_sliderDescs.FindItem(c.item) != nullptr, c.slider);
        EXPECT_EQ(values.m_spinBoxDescs.FindItem(c.item) != nullptr, c.spinBox);
        EXPECT_EQ(values.m_checkBoxDescs.FindItem(c.item) != nullptr, c.checkBox);
    }
    EXPECT_EQ(values.m_sliderDescs.FindItem(82)->eValue, SRawModuleData::eDISTORTION_SCROLLV);
    EXPECT_EQ(values.m_checkBoxDescs.FindItem(97)->eValue, SRawModuleData::ePANORAMA_MODE);
}

TEST(RawModuleTables, TextsAreTranslatedInTheirOwnContextOnly)
{
    QString qm;
    const QString folder = QString::fromStdString(testutil::MakeTempDir("raw_tables_ts"));
    ASSERT_TRUE(rawtables::MakeQm(folder, "CRawModuleSliderDescContainer",
                       {{"Temperatur", "Temperature"},
                        {"kalt", "cold"},
                        {"hoch ", "high "},
                        {"tooltip Raw Adjust Window Weißabgleich Temperatur", "Colour temperature"},
                        {"tooltip Raw Adjust Window Weißabgleich Farbe", "Not for sliders"},
                        {"K", "kelvin"},
                        {"Automatisch einpassen", "Not for sliders either"}},
                       &qm));
    QTranslator translator;
    ASSERT_TRUE(translator.load(qm));
    QCoreApplication::installTranslator(&translator);
    CRawModuleValueContainer values(nullptr);
    QCoreApplication::removeTranslator(&translator);

    const SRawModuleSliderDesc& t = values.m_sliderDescs.At(0);
    EXPECT_EQ(t.strTitle, "Temperature");
    EXPECT_EQ(t.strLeftText, "cold");
    EXPECT_EQ(t.strRightText, "warm");
    EXPECT_EQ(t.strToolTip, "Colour temperature");
    EXPECT_EQ(t.strUnit, "K");
    EXPECT_EQ(t.strGradient, QString::fromUtf8(kSliders[0].gradient));
    EXPECT_EQ(values.m_sliderDescs.At(1).strRightText, "high ");
    // Other tables keep their texts: the keys belong to the slider context.
    EXPECT_EQ(values.m_spinBoxDescs.At(0).strToolTip, "tooltip Raw Adjust Window Weißabgleich Farbe");
    EXPECT_EQ(values.m_spinBoxDescs.At(0).strStyleSheet, Style("#bf2f2f"));
    EXPECT_EQ(values.m_checkBoxDescs.At(0).strText, "Automatisch einpassen");

    // Tables built after the translator is gone keep the German keys.
    CRawModuleSliderDescContainer later;
    EXPECT_EQ(later.At(0).strTitle, "Temperatur");
}

}  // namespace

}  // namespace tables_test
