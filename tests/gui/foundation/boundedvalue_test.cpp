#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "gui/foundation/boundedvalue.h"

namespace boundedvalue_test {

TEST(BoundedValues, ClampIntoTheirIntervals)
{
    EXPECT_EQ(CBoundedValue(1.5f).m_fValue, 1.0f);
    EXPECT_EQ(CBoundedValue(-0.2f).m_fValue, 0.0f);
    EXPECT_EQ(CBoundedValue(std::nanf("")).m_fValue, 0.0f);

    CBoundedValue2 zero;
    zero.SetValues(0.3f, 0.7f);
    EXPECT_EQ(zero.GetValue(0), 0.0f);
    EXPECT_EQ(zero.GetValue(1), 0.0f);
    CBoundedValue2 unit(range01);
    unit.SetValues(0.3f, 0.7f);
    EXPECT_EQ(unit.GetValue(1), 0.7f);
    unit.Reset();
    EXPECT_EQ(unit.GetValue(1), 0.0f);

    CBoundedValue4 four(range01);
    four.SetValues(0.1f, 0.2f, 1.2f, -1.0f);
    EXPECT_EQ(four.GetValues(), (std::array<float, 4>{0.1f, 0.2f, 1.0f, 0.0f}));
    CBoundedValue4 closed;
    closed.SetValues(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(closed.GetValues(), (std::array<float, 4>{0, 0, 0, 0}));

    CBoundedValue reversed(0.0f, 1.0f, 0.0f);  // bounds given as 1..0
    reversed.SetValue(0.5f);
    EXPECT_EQ(reversed.m_fValue, 0.5f);
    reversed.SetValue(2.0f);
    EXPECT_EQ(reversed.m_fValue, 1.0f);
    reversed.SetValue(-2.0f);
    EXPECT_EQ(reversed.m_fValue, 0.0f);
}

}  // namespace boundedvalue_test
