// Colour-module tables: the value table, the RGB selection table and the
// weight of a single colour.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/kernels/colormodule/mp_colormodule_tables.h"
#include "engine/kernels/mp_colorunit.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace colormodule_tables_test {

namespace {

class CMTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    static void TearDownTestSuite() { MP_UI_Exit(); }
    void SetUp() override { MP_UI_SetLogOutput(0); }
};

size_t cellOf(int r, int g, int b) { return (size_t(r) << 14) | (size_t(g) << 7) | size_t(b); }

TEST_F(CMTables, ValueTableFallsToBlackAlongAFourthPower)
{
    struct Case {
        float value;
        int index;
        float expected;
    } cases[] = {
        {0.0f, 0, 1.0f},          {0.0f, 65535, 1.0f},       {1.0f, 0, 0.0f},
        {1.0f, 65535, 1.0f},      {1.0f, 32768, 0.9375f},    {0.5f, 16384, 0.9375f},
        {0.5f, 32768, 1.0f},      {0.5f, 0, 0.0f},
    };
    for (const Case& c : cases) {
        MP_CM_CreateValueLUT(c.value);
        EXPECT_NEAR(MP_LUT_A[c.index], c.expected, 2e-4) << c.value << " @" << c.index;
    }
    // Every entry is written, whatever the table held before, and follows the
    // formula: 1 - ((v - x) / v)^4 below the value, 1 from it up.
    for (float value : {0.0f, 0.0004f, 0.3f, 1.0f}) {
        for (int i = 0; i < 65536; ++i) MP_LUT_A[i] = -7.0f;
        MP_CM_CreateValueLUT(value);
        for (int i = 0; i < 65536; ++i) {
            const double x = i / 65535.0;
            const double t = value > x ? (value - x) / std::max(0.001, double(value)) : 0.0;
            ASSERT_NEAR(MP_LUT_A[i], 1.0 - t * t * t * t, 2e-5) << value << " @" << i;
        }
    }
}

TEST_F(CMTables, HardSelectionHoldsTheValueWeightInsideAndNothingOutside)
{
    const float hueMin = 0.2f, hueMax = 0.5f, satMin = 0.3f, satMax = 0.8f, value = 0.6f;
    MP_CM_CreateValueLUT(value);
    MP_CM_CreateRGBTable(hueMin, hueMax, satMin, satMax, value, 0.0f, 0);
    const std::vector<uint16_t> plain(MP_CM_RGBTable, MP_CM_RGBTable + MP_CM_HSV_CELLS);
    MP_CM_CreateRGBTable(hueMin, hueMax, satMin, satMax, value, 0.0f, 1);
    int inside = 0;
    for (int32_t cell = 0; cell < MP_CM_HSV_CELLS; ++cell) {
        const uint16_t* hsv = MP_CM_HSVTable + size_t(cell) * 3;
        const float h = hsv[0] * MP_CM_UNIT, s = hsv[1] * MP_CM_UNIT;
        const float vw = MP_LUT_A[hsv[2]];
        if (h >= hueMin && h <= hueMax && s >= satMin && s <= satMax) {
            ++inside;
            ASSERT_EQ(plain[size_t(cell)], uint16_t(vw * 65535.0f)) << cell;
            ASSERT_EQ(MP_CM_RGBTable[cell], uint16_t((1.0f - vw) * 65535.0f)) << cell;
        } else {
            ASSERT_EQ(plain[size_t(cell)], 0) << cell;
            ASSERT_EQ(MP_CM_RGBTable[cell], 65535) << cell;
        }
    }
    EXPECT_GT(inside, 10000);
}

TEST_F(CMTables, RangesThroughRedAndNearTheTopKeepBothSides)
{
    MP_CM_CreateValueLUT(0.0f);
    // 0.9..0.1 selects the reds on both sides of hue 0, not the greens.
    MP_CM_CreateRGBTable(0.9f, 0.1f, 0.0f, 1.0f, 0.0f, 0.0f, 0);
    EXPECT_EQ(MP_CM_RGBTable[cellOf(127, 0, 10)], 65535);
    EXPECT_EQ(MP_CM_RGBTable[cellOf(127, 10, 0)], 65535);
    EXPECT_EQ(MP_CM_RGBTable[cellOf(0, 127, 0)], 0);
    EXPECT_EQ(MP_CM_RGBTable[cellOf(0, 0, 127)], 0);
    // 0.8..0.95 with a hue margin of 0.1: the soft band reaches past hue 0.
    // (127, 15, 0) has hue 0.0197, 0.0303 beyond the range's upper end 0.95 + 0.1 - 1.
    MP_CM_CreateRGBTable(0.8f, 0.95f, 0.0f, 1.0f, 0.0f, 1.2566371f, 0);
    EXPECT_NEAR(MP_CM_RGBTable[cellOf(127, 15, 0)], 6023, 2);
    EXPECT_EQ(MP_CM_RGBTable[cellOf(0, 127, 0)], 0);
}

// The table (rotated ranges, stored 16-bit hues, a value table) and the
// direct weight of one colour (its own wrap rule, exact hues) are two roads
// to the same selection.
TEST_F(CMTables, TableAgreesWithTheSingleColourWeight)
{
    struct Sel {
        float hueMin, hueMax, satMin, satMax, value, softness;
        int inverted;
    } sels[] = {
        {0.3f, 0.45f, 0.2f, 0.7f, 0.5f, 0.6f, 0},
        {0.9f, 0.05f, 0.4f, 1.0f, 0.2f, 0.9f, 0},   // through red
        {0.75f, 0.97f, 0.0f, 0.5f, 0.0f, 0.4f, 1},  // soft band past 1, inverted
        {0.02f, 0.2f, 0.5f, 0.9f, 0.8f, 0.5f, 0},   // soft band below 0
    };
    for (const Sel& s : sels) {
        MP_CM_CreateValueLUT(s.value);
        MP_CM_CreateRGBTable(s.hueMin, s.hueMax, s.satMin, s.satMax, s.value, s.softness, s.inverted);
        int soft = 0;
        for (int r = 0; r < 128; r += 3)
            for (int g = 0; g < 128; g += 2)
                for (int b = 0; b < 128; b += 3) {
                    const float direct =
                        MP_CM_CalcSelectionWeight(r / 127.0f, g / 127.0f, b / 127.0f, s.hueMin, s.hueMax, s.satMin,
                                                  s.satMax, s.value, s.softness, s.inverted, 0);
                    const float table = MP_CM_RGBTable[cellOf(r, g, b)] / 65535.0f;
                    ASSERT_NEAR(table, direct, 0.003) << s.hueMin << " cell " << r << "," << g << "," << b;
                    soft += direct > 0.05f && direct < 0.95f;
                }
        EXPECT_GT(soft, 100) << s.hueMin;  // the soft band was crossed
    }
}

TEST_F(CMTables, SingleColourWeight)
{
    struct Case {
        const char* what;
        float r, g, b, hueMin, hueMax, satMin, satMax, value, softness;
        int inverted;
        float expected;
    } cases[] = {
        {"inside at its own value", 0.2f, 0.6f, 0.25f, 0.3f, 0.4f, 0.5f, 0.8f, 0.6f, 0.0f, 0, 1.0f},
        {"inside, inverted", 0.2f, 0.6f, 0.25f, 0.3f, 0.4f, 0.5f, 0.8f, 0.6f, 0.0f, 1, 0.0f},
        {"red inside a range through red", 1.0f, 0.0f, 0.02f, 0.9f, 0.1f, 0.5f, 1.0f, 1.0f, 0.0f, 0, 1.0f},
        {"hard edge outside", 0.0f, 0.0f, 1.0f, 0.3f, 0.4f, 0.0f, 1.0f, 0.0f, 0.0f, 0, 0.0f},
        {"outside, inverted", 0.0f, 0.0f, 1.0f, 0.3f, 0.4f, 0.0f, 1.0f, 0.0f, 0.0f, 1, 1.0f},
        // Hue 0 is 0.05 below a range starting at 0.05 with hue margin 0.1:
        // e = 0.5, weight 0.25.
        {"half way into the hue band", 1.0f, 0.0f, 0.0f, 0.05f, 0.3f, 0.0f, 1.0f, 0.0f, 1.2566371f, 0, 0.25f},
        // Saturation 0.5 is 0.1 below 0.6 with margin 0.4: e = 0.75.
        {"a quarter into the saturation band", 1.0f, 0.5f, 0.5f, 0.95f, 0.05f, 0.6f, 1.0f, 0.0f, 0.8f, 0,
         0.5625f},
        // Value 0.5 below 1: 1 - 0.5^4.
        {"darker than the value", 1.0f, 0.0f, 0.0f, 0.95f, 0.05f, 0.0f, 1.0f, 0.0f, 0.0f, 0, 1.0f},
        {"darker than the value", 0.5f, 0.0f, 0.0f, 0.95f, 0.05f, 0.0f, 1.0f, 1.0f, 0.0f, 0, 0.9375f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MP_CM_CalcSelectionWeight(c.r, c.g, c.b, c.hueMin, c.hueMax, c.satMin, c.satMax, c.value,
                                              c.softness, c.inverted, 0),
                    c.expected, 1e-4)
            << c.what;
}

TEST_F(CMTables, TracePrintsTheRangesAndTheColour)
{
    testing::internal::CaptureStdout();
    MP_CM_CalcSelectionWeight(1.0f, 0.0f, 0.0f, 0.9f, 0.1f, 0.2f, 0.8f, 0.5f, 0.3f, 0, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    testing::internal::CaptureStdout();
    MP_CM_CalcSelectionWeight(1.0f, 0.0f, 0.0f, 0.9f, 0.1f, 0.2f, 0.8f, 0.5f, 0.3f, 0, 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              "-------------------------------------------------------------------- \r\n"
              "In -> h:(0.900000,0.100000), s:(0.200000,0.800000), v:1.000000 - sm:0.300000 \r\n"
              "   -> rgb(1.000000,0.000000,0.000000) -> hsv(0.000000,1.000000,1.000000) \r\n");
}

TEST_F(CMTables, TablesAreTheSameOnAnyThreadCount)
{
    std::vector<float> valueRef;
    std::vector<uint16_t> tableRef;
    for (int threads : {1, 3, 64}) {
        MP_InitValues(threads);
        MP_UI_SetLogOutput(0);
        for (int i = 0; i < 65536; ++i) MP_LUT_A[i] = -1.0f;
        MP_CM_CreateValueLUT(0.7f);
        std::fill(MP_CM_RGBTable, MP_CM_RGBTable + MP_CM_HSV_CELLS, uint16_t(4242));
        MP_CM_CreateRGBTable(0.85f, 0.15f, 0.1f, 0.9f, 0.7f, 0.7f, 0);
        std::vector<float> value(MP_LUT_A, MP_LUT_A + 65536);
        std::vector<uint16_t> table(MP_CM_RGBTable, MP_CM_RGBTable + MP_CM_HSV_CELLS);
        if (valueRef.empty()) {
            valueRef = value;
            tableRef = table;
        } else {
            EXPECT_EQ(value, valueRef) << threads;
            EXPECT_EQ(table, tableRef) << threads;
        }
    }
    MP_InitValues(4);
    MP_UI_SetLogOutput(0);
}

}  // namespace

// The start-up table is the scalar conversion, bit for bit, in every cell.
TEST_F(CMTables, HsvTableHoldsTheScalarConversionOfEveryCell)
{
    size_t wrong = 0, first = 0;
    for (int r = 0; r < 128; ++r)
        for (int g = 0; g < 128; ++g)
            for (int b = 0; b < 128; ++b) {
                float h, s, v;
                MP_CM_RGBtoHSV(float(r) * 0.007874016f, float(g) * 0.007874016f, float(b) * 0.007874016f, &h, &s, &v);
                const size_t cell = cellOf(r, g, b);
                const uint16_t* hsv = MP_CM_HSVTable + cell * 3;
                if (hsv[0] != uint16_t(h * 65535.0f) || hsv[1] != uint16_t(s * 65535.0f) ||
                    hsv[2] != uint16_t(v * 65535.0f))
                    if (wrong++ == 0) first = cell;
            }
    EXPECT_EQ(wrong, 0u) << "first at cell " << first;
}
}  // namespace colormodule_tables_test
