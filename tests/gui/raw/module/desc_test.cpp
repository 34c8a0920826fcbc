// Descriptors: defaults, the mapping between stored positions and control
// integers, and marking values active.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "gui/raw/module/rawmoduledesc.h"

namespace desc_test {

namespace {

using R = SRawModuleData;

SRawModuleSliderDesc Slider(int iMin, int iMax, int iDefault)
{
    return SRawModuleSliderDesc(SRawModuleFloatValueDesc(0, -1, R::eWHITEBALANCE_TEMPERATURE), iMin, iMax, iDefault,
                                "title", "left", "right", "unit", "gradient", "tip");
}

TEST(RawModuleDesc, DefaultsOfEveryKind)
{
    const SRawModuleValueDescBase base;
    EXPECT_EQ(base.iItemId, -1);
    EXPECT_EQ(base.iMinImageSize, -1);
    const SRawModuleSliderDesc slider;
    EXPECT_EQ(slider.iItemId, -1);
    EXPECT_EQ(int(slider.eValue), -1);
    EXPECT_EQ(slider.iMin + slider.iMax + slider.iDefault, 0);
    const SRawModuleCheckBoxDesc check;
    EXPECT_EQ(int(check.eValue), -1);
    EXPECT_FALSE(check.bDefault);
    EXPECT_EQ(check.iExtra, 0);
    const SRawModuleSeperatorDesc sep;
    EXPECT_EQ(sep.iItemId, 107);
    EXPECT_EQ(sep.iMinImageSize, -1);
    EXPECT_EQ(sep.iHeight, 0);
    EXPECT_FALSE(sep.bLine);
    const SRawModuleHeadlineDesc head;
    EXPECT_EQ(head.iItemId, 108);
    EXPECT_EQ(head.iMinImageSize, -1);
    EXPECT_TRUE(head.strText.isEmpty());
}

TEST(RawModuleDesc, SliderTakesItsArgumentsInOrder)
{
    const SRawModuleSliderDesc d(SRawModuleFloatValueDesc(75, 500, R::eDISTORTION_ZOOM), 500, 1500, 1000, "Zoom",
                                 "kleiner", "größer", "u", "stop:0 #000000", "tip");
    EXPECT_EQ(d.iItemId, 75);
    EXPECT_EQ(d.iMinImageSize, 500);
    EXPECT_EQ(d.eValue, R::eDISTORTION_ZOOM);
    EXPECT_EQ(d.iMin, 500);
    EXPECT_EQ(d.iMax, 1500);
    EXPECT_EQ(d.iDefault, 1000);
    EXPECT_EQ(d.strTitle, "Zoom");
    EXPECT_EQ(d.strLeftText, "kleiner");
    EXPECT_EQ(d.strRightText, "größer");
    EXPECT_EQ(d.strUnit, "u");
    EXPECT_EQ(d.strGradient, "stop:0 #000000");
    EXPECT_EQ(d.strToolTip, "tip");
    // Copies are member-wise.
    SRawModuleSliderDesc copy;
    copy = d;
    EXPECT_EQ(copy.strGradient, d.strGradient);
    EXPECT_EQ(copy.iDefault, 1000);
}

TEST(RawModuleDesc, StoredPositionToControl)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        int iMin, iMax;
        float stored;
        int shown;
    } cases[] = {
        {1000, 14500, 0.5f, 7750}, {1, 10, 0.5f, 6},     {1, 10, 0.0f, 1},       {1, 10, 1.0f, 10},
        {-100, 100, 1.7f, 100},    {-100, 100, -0.3f, -100}, {-100, 100, 0.5f, 0}, {-3, 0, 0.5f, -2},
        {-4, 0, 0.625f, -2},       {0, 50, nan, 0},      {50, 100, nan, 50},     {7, 7, 0.5f, 7},
        {7, 7, 1.0f, 7},           {-1200, 1200, 0.25f, -600},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Slider(c.iMin, c.iMax, c.iMin).ToControl(c.stored), c.shown)
            << c.iMin << ".." << c.iMax << " at " << c.stored;
}

TEST(RawModuleDesc, ControlToStoredPosition)
{
    const struct
    {
        int iMin, iMax, value;
        float stored;
    } cases[] = {
        {1000, 14500, 5700, 4700.0f / 13500.0f},
        {1, 10, 3, 2.0f / 9.0f},
        {500, 1500, 1000, 0.5f},
        {-100, 100, -100, 0.0f},
        {-100, 100, 100, 1.0f},
        {-100, 100, 150, 1.0f},
        {-100, 100, -150, 0.0f},
        {7, 7, 7, 0.0f},
        {7, 7, 100, 0.0f},
        {10, 5, 7, 0.0f},
        {INT_MIN, INT_MAX, INT_MAX, 1.0f},
    };
    for (const auto& c : cases) {
        const SRawModuleSliderDesc d = Slider(c.iMin, c.iMax, c.value);
        EXPECT_FLOAT_EQ(d.ToStored(c.value), c.stored) << c.iMin << ".." << c.iMax << " at " << c.value;
        EXPECT_FLOAT_EQ(d.RelativeDefault(), c.stored) << c.iMin << ".." << c.iMax << " default " << c.value;
    }
    EXPECT_EQ(Slider(1000, 14500, 5700).RelativeDefault(), 4700.0f / 13500.0f);
}

TEST(RawModuleDesc, EveryControlValueSurvivesTheRoundTrip)
{
    for (const auto& [iMin, iMax] : {std::pair{1000, 14500}, {1, 10}, {-1200, 1200}, {0, 255}, {-180, 180}}) {
        const SRawModuleSliderDesc d = Slider(iMin, iMax, iMin);
        for (int v = iMin; v <= iMax; ++v) ASSERT_EQ(d.ToControl(d.ToStored(v)), v) << iMin << ".." << iMax;
    }
}

TEST(RawModuleDesc, MinimumImageSideDecidesWhetherAControlIsOffered)
{
    const struct
    {
        int minSide, width, height;
        bool active;
    } cases[] = {
        {500, 499, 2000, false}, {500, 2000, 499, false}, {500, 500, 500, true}, {500, 0, 0, false},
        {-1, 0, 0, true},        {0, 0, 0, true},         {-1, 1, 1, true},      {10, 10, 4000, true},
    };
    for (const auto& c : cases) {
        const SRawModuleValueDescBase d(5, c.minSide);
        EXPECT_EQ(d.IsActiveFor(c.width, c.height), c.active) << c.minSide << " for " << c.width << "x" << c.height;
    }
}

class RawModuleActivate : public testing::Test
{
protected:
    void SetUp() override
    {
        m_Floats = g_ActiveFloatValues;
        m_Bools = g_ActiveBoolValues;
        g_ActiveFloatValues.clear();
        g_ActiveBoolValues.clear();
    }
    void TearDown() override
    {
        g_ActiveFloatValues = m_Floats;
        g_ActiveBoolValues = m_Bools;
    }
    QVector<int> m_Floats, m_Bools;
};

TEST_F(RawModuleActivate, ListsEachValueOnceInItsOwnList)
{
    SRawModuleSliderDesc slider = Slider(0, 10, 0);
    slider.eValue = R::eDENOISE_QUALITY;
    SRawModuleCheckBoxDesc check(SRawModuleBoolValueDesc(97, -1, R::ePANORAMA_MODE), false, 15, "t", "tip");
    SRawModuleValueDescBase* descs[] = {&slider, &check, &slider, &check};
    for (SRawModuleValueDescBase* d : descs) d->Activate();  // through the base, as the panel calls it
    EXPECT_EQ(g_ActiveFloatValues, QVector<int>({R::eDENOISE_QUALITY}));
    EXPECT_EQ(g_ActiveBoolValues, QVector<int>({R::ePANORAMA_MODE}));
}

TEST_F(RawModuleActivate, LayoutEntriesChangeNoList)
{
    SRawModuleSeperatorDesc sep;
    SRawModuleHeadlineDesc head;
    SRawModuleCustomControlDesc custom(4, -1);
    for (SRawModuleValueDescBase* d : std::initializer_list<SRawModuleValueDescBase*>{&sep, &head, &custom})
        d->Activate();
    EXPECT_TRUE(g_ActiveFloatValues.isEmpty());
    EXPECT_TRUE(g_ActiveBoolValues.isEmpty());
}

}  // namespace

}  // namespace desc_test
