#include "gui/widgets/positionpicker.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include "engine/imaging/mp_colorwheel.h"

namespace positionpicker_test {

namespace {

using SPoint = HDRPositionPicker::SPoint;

std::vector<SPoint> Points(const HDRPositionPicker& p)
{
    std::vector<SPoint> v(HDRPositionPicker::kPointCount);
    p.GetPositions(v.data());
    return v;
}

std::vector<SPoint> Defaults(const HDRPositionPicker& p)
{
    std::vector<SPoint> v(HDRPositionPicker::kPointCount);
    p.GetDefaultPositions(v.data());
    return v;
}

void SetCurve(HDRPositionPicker& p, int category, int preset)
{
    for (int i = 0; i < HDRPositionPicker::kPointCount; ++i)
    {
        const SPoint q = HDRPositionPicker::PresetPoint(category, preset, i);
        p.SetPosition(q.x, q.y, i);
    }
}

}  // namespace

// Each mode restores exactly the points it owns; the rest keep what they hold.
TEST(PositionPicker, ResetRestoresThePointsOfTheMode)
{
    struct SCase
    {
        int mode;
        int restored;
    } cases[] = {{0, 1}, {1, 2}, {2, 3}, {5, 128}};
    for (const SCase& c : cases)
    {
        HDRPositionPicker p(c.mode, "t", nullptr);
        QSignalSpy spy(&p, &HDRPositionPicker::valueUpdated);
        for (int i = 0; i < 128; ++i)
        {
            p.SetDefaultPosition(0.001f * float(i), 0.5f, i);
            p.SetPosition(0.9f, 0.9f, i);
        }
        p.ResetPositions(true);
        const std::vector<SPoint> v = Points(p);
        for (int i = 0; i < 128; ++i)
        {
            const SPoint want = i < c.restored ? SPoint{0.001f * float(i), 0.5f} : SPoint{0.9f, 0.9f};
            ASSERT_FLOAT_EQ(v[i].x, want.x) << "mode " << c.mode << " point " << i;
            ASSERT_FLOAT_EQ(v[i].y, want.y) << "mode " << c.mode << " point " << i;
        }
        EXPECT_EQ(spy.count(), 0);
    }
}

TEST(PositionPicker, GroupsSkipPointsBeyondTheArrayAndNullOutputs)
{
    HDRPositionPicker p(5, QString(), nullptr);
    EXPECT_TRUE(p.isHidden());
    p.SetPositionGroup(1, 2, 3, 4, 5, 6, 7, 8, 31);
    const std::vector<SPoint> v = Points(p);
    EXPECT_FLOAT_EQ(v[124].x, 1.0f);
    EXPECT_FLOAT_EQ(v[127].y, 8.0f);
    p.SetPositionGroup(9, 9, 9, 9, 9, 9, 9, 9, 32);   // beyond the array
    p.SetPositionGroup(9, 9, 9, 9, 9, 9, 9, 9, -1);   // before it
    EXPECT_EQ(std::memcmp(Points(p).data(), v.data(), 1024), 0);

    float x0 = -1, y1 = -1, y3 = -1;
    p.GetPositionGroup(&x0, nullptr, nullptr, &y1, nullptr, nullptr, nullptr, &y3, 31);
    EXPECT_EQ(x0, 1.0f);
    EXPECT_EQ(y1, 4.0f);
    EXPECT_EQ(y3, 8.0f);
    float untouched = -1;
    p.GetPositionGroup(&untouched, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 40);
    EXPECT_EQ(untouched, -1.0f);
}

TEST(PositionPicker, CurveCategoryAppliesThePresetAndMakesItTheDefault)
{
    for (int category = 0; category < 2; ++category)
    {
        HDRPositionPicker p(3, "curve", nullptr, category);
        ASSERT_NE(p.PresetComboBox(category), nullptr);
        EXPECT_EQ(p.PresetComboBox(1 - category), nullptr);
        EXPECT_EQ(p.PresetComboBox(category)->count(), 12);
        QSignalSpy spy(&p, &HDRPositionPicker::valueUpdated);
        p.SetCurveCategory(category, 4);
        EXPECT_EQ(spy.count(), 1);
        const std::vector<SPoint> v = Points(p), d = Defaults(p);
        for (int i = 0; i < 6; ++i)
        {
            const SPoint q = HDRPositionPicker::PresetPoint(category, 3, i);
            EXPECT_FLOAT_EQ(v[i].x, q.x);
            EXPECT_FLOAT_EQ(v[i].y, q.y);
        }
        EXPECT_EQ(std::memcmp(v.data(), d.data(), 1024), 0);

        // A user edit shows "custom"; reset applies the preset again.
        p.SetPosition(0.4f, 0.99f, 2);
        p.SelectMatchingCurvePreset();
        EXPECT_EQ(p.PresetComboBox(category)->currentIndex(), 0);
        p.ResetPositions(false);
        EXPECT_EQ(p.PresetComboBox(category)->currentIndex(), 4);
        EXPECT_FLOAT_EQ(Points(p)[2].y, HDRPositionPicker::PresetPoint(category, 3, 2).y);
    }

    // Preset 0 leaves the points alone and copies them as default.
    HDRPositionPicker custom(3, "curve", nullptr, 0);
    custom.SetCurveCategory(0, 0);
    EXPECT_EQ(custom.PresetComboBox(0)->currentIndex(), 0);
    const std::vector<SPoint> zero(128);
    EXPECT_EQ(std::memcmp(Points(custom).data(), zero.data(), 1024), 0);
    EXPECT_EQ(std::memcmp(Defaults(custom).data(), zero.data(), 1024), 0);
}

TEST(PositionPicker, ChoosingAPresetInTheComboBoxWritesAllPointsAndTellsThePage)
{
    HDRPositionPicker p(3, "curve", nullptr, 1);
    p.SetCurveCategory(1, 1);
    p.SetPosition(0.5f, 0.5f, 40);  // a stray point past the curve
    QSignalSpy spy(&p, &HDRPositionPicker::valueUpdated);
    QComboBox* pCombo = p.PresetComboBox(1);
    pCombo->setCurrentIndex(11);
    EXPECT_EQ(spy.count(), 1);
    const std::vector<SPoint> v = Points(p);
    EXPECT_FLOAT_EQ(v[0].y, 0.5f);
    EXPECT_FLOAT_EQ(v[2].y, 1.0f);
    EXPECT_FLOAT_EQ(v[40].x, 0.0f);
    pCombo->setCurrentIndex(0);  // custom: nothing changes
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FLOAT_EQ(Points(p)[0].y, 0.5f);
}

TEST(PositionPicker, MatchingPresetIsFoundWithinTolerance)
{
    struct SCase
    {
        const char* what;
        int category;
        int preset;  // curve set from this preset (0..10)
        int point;   // then this point moved (-1: none)
        float x, y;
        int want;    // combo index
    } cases[] = {
        {"bright light, near linear in point 3", 0, 7, -1, 0, 0, 8},
        {"bright light, point 1 raised", 0, 7, 1, 0.2f, 0.5f, 0},
        {"off by 0.04 still matches", 0, 1, 2, 0.44f, 0.56f, 2},
        {"off by 0.06 matches none", 0, 1, 2, 0.46f, 0.52f, 0},
        {"a stray point past the curve", 0, 0, 90, 0.1f, 0.0f, 0},
        {"effect category", 1, 9, -1, 0, 0, 10},
    };
    for (const SCase& c : cases)
    {
        HDRPositionPicker p(3, "curve", nullptr, c.category);
        p.SetCurveCategory(c.category, 0);
        SetCurve(p, c.category, c.preset);
        if (c.point >= 0)
            p.SetPosition(c.x, c.y, c.point);
        QSignalSpy spy(&p, &HDRPositionPicker::valueUpdated);
        const std::vector<SPoint> before = Points(p);
        p.SelectMatchingCurvePreset();
        EXPECT_EQ(p.PresetComboBox(c.category)->currentIndex(), c.want) << c.what;
        EXPECT_EQ(spy.count(), 0) << c.what;
        EXPECT_EQ(std::memcmp(Points(p).data(), before.data(), 1024), 0) << c.what;
    }
}

TEST(PositionPicker, ConstrainedMoves)
{
    struct SCase
    {
        const char* what;
        int mode;
        int point;
        float x, y;
        float wantX, wantY;
    } cases[] = {
        {"line: too near the other end", 1, 1, 0.23f, 0.22f, 0.8f, 0.8f},
        {"line: far enough", 1, 1, 0.3f, 0.2f, 0.3f, 0.2f},
        {"three points: near point 2", 2, 0, 0.51f, 0.5f, 0.2f, 0.2f},
        {"curve: first point pinned to 0", 3, 0, 0.1f, 0.3f, 0.0f, 0.3f},
        {"curve: last point pinned to 1", 3, 5, 0.9f, 0.7f, 1.0f, 0.7f},
        {"curve: too close to its neighbour keeps x", 3, 2, 0.58f, 0.9f, 0.4f, 0.9f},
        {"curve: free move", 3, 2, 0.5f, 0.1f, 0.5f, 0.1f},
        {"colour: outside the wheel onto the rim", 4, 0, 1.0f, 1.0f, 0.5f + 0.5f / std::sqrt(2.0f),
         0.5f + 0.5f / std::sqrt(2.0f)},
        {"geometry: no change", 5, 7, 3.0f, -1.0f, 3.0f, -1.0f},
    };
    for (const SCase& c : cases)
    {
        HDRPositionPicker p(c.mode, "t", nullptr);
        if (c.mode == 1)
        {
            p.SetPosition(0.2f, 0.2f, 0);
            p.SetPosition(0.8f, 0.8f, 1);
        }
        if (c.mode == 2)
        {
            p.SetPosition(0.2f, 0.2f, 0);
            p.SetPosition(0.8f, 0.8f, 1);
            p.SetPosition(0.5f, 0.5f, 2);
        }
        if (c.mode == 3)
            SetCurve(p, 0, 0);
        float x = c.x, y = c.y;
        p.ConstrainPosition(x, y, c.point);
        EXPECT_NEAR(x, c.wantX, 1e-6f) << c.what;
        EXPECT_NEAR(y, c.wantY, 1e-6f) << c.what;
    }
}

TEST(PositionPicker, ColourPointsByNumberAndByWheel)
{
    HDRPositionPicker p(4, "colour", nullptr);
    p.SetDefaultColorF(1.0f, 0.0f, 0.0f);
    p.ResetPositions(false);
    std::vector<SPoint> v = Points(p);
    EXPECT_FLOAT_EQ(v[1].x, 1.0f);
    EXPECT_FLOAT_EQ(v[1].y, 0.0f);
    EXPECT_FLOAT_EQ(v[2].x, 0.0f);
    float wx = 0, wy = 0;
    MP_ColorWheelPositionOf(1.0f, 0.0f, 0.0f, &wx, &wy);
    EXPECT_FLOAT_EQ(v[0].x, wx);
    EXPECT_FLOAT_EQ(v[0].y, wy);
    EXPECT_EQ(std::memcmp(v.data(), Defaults(p).data(), 1024), 0);

    // By number: exact channels. By wheel position: the wheel's own colour, 8-bit steps.
    p.SetColor(12, 200, 99);
    v = Points(p);
    EXPECT_FLOAT_EQ(v[1].x, 12.0f / 255.0f);
    EXPECT_FLOAT_EQ(v[1].y, 200.0f / 255.0f);
    EXPECT_FLOAT_EQ(v[2].x, 99.0f / 255.0f);
    p.SetPosition(0.3f, 0.6f, 17);
    v = Points(p);
    float r = 0, g = 0, b = 0;
    MP_ColorWheelColorAt(0.3f, 0.6f, &r, &g, &b);
    EXPECT_FLOAT_EQ(v[0].x, 0.3f);
    EXPECT_FLOAT_EQ(v[0].y, 0.6f);
    EXPECT_FLOAT_EQ(v[1].x, float(int(r * 255.0f)) / 255.0f);
    EXPECT_FLOAT_EQ(v[1].y, float(int(g * 255.0f)) / 255.0f);
    EXPECT_FLOAT_EQ(v[2].x, float(int(b * 255.0f)) / 255.0f);
    EXPECT_FLOAT_EQ(v[17].x, 0.0f);  // the index does not matter in colour mode

    // Outside colour mode the colour calls change nothing.
    HDRPositionPicker pos(0, "pos", nullptr);
    pos.SetColor(255, 255, 255);
    pos.SetDefaultColor(255, 255, 255);
    const std::vector<SPoint> zero(128);
    EXPECT_EQ(std::memcmp(Points(pos).data(), zero.data(), 1024), 0);
    EXPECT_EQ(std::memcmp(Defaults(pos).data(), zero.data(), 1024), 0);
}

}  // namespace positionpicker_test
