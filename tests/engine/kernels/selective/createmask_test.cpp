#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/kernels/mp_selpaint_brush.h"
#include "engine/kernels/selective/mp_sp_createmask.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace createmask_test {

namespace {

class CreateMask : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_ReleaseCreateMaskBuffer();
    }
};

// Bright red on the left, dark red in the middle, blue on the right.
std::vector<uint16_t> redsAndBlue(int w, int h)
{
    std::vector<uint16_t> img(size_t(w) * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = &img[(size_t(y) * w + x) * 3];
            if (x < w / 3) p[0] = 65535;
            else if (x < 2 * w / 3) p[0] = 20000;
            else p[2] = 65535;
        }
    return img;
}

TEST_F(CreateMask, RangeFollowsTolerance)
{
    struct Case {
        int type;
        float tolerance;
        int32_t n;
    } cases[] = {{1, 0.0f, 819}, {2, 0.0f, 819}, {3, 0.0f, 327},   {1, 1.0f, 16383}, {3, 1.0f, 16383},
                 {1, 5.0f, 16383}, {2, NAN, 819}, {3, -1.0f, 327}};
    for (const auto& c : cases) EXPECT_EQ(MP_CreateMaskRange(c.type, c.tolerance), c.n) << c.type << " " << c.tolerance;
}

TEST_F(CreateMask, ColourSelectsTheHueAcrossBrightnessLuminanceDoesNot)
{
    const int w = 90, h = 40;
    const auto img = redsAndBlue(w, h);
    std::vector<uint16_t> mask(size_t(w) * h, 7);
    ASSERT_EQ(MP_UI_CreateMaskAtPos(1, 0, 10, 20, w, h, mask.data(), img.data(), 0.0f), MP_SUCCESS);
    EXPECT_EQ(mask[20 * w + 10], 65535);
    EXPECT_GT(mask[20 * w + 45], 56000);  // dark red
    EXPECT_EQ(mask[20 * w + 80], 0);      // blue

    ASSERT_EQ(MP_UI_CreateMaskAtPos(2, 0, 10, 20, w, h, mask.data(), img.data(), 0.0f), MP_SUCCESS);
    EXPECT_EQ(mask[20 * w + 10], 65535);
    EXPECT_EQ(mask[20 * w + 45], 0);
}

TEST_F(CreateMask, AddNeverLowersReplaceClearsTheRest)
{
    int w = 0, h = 0;
    const auto photo = kerneltest::loadPhoto("/usr/share/backgrounds/mate/nature/Garden.jpg", &w, &h);
    ASSERT_FALSE(photo.empty());
    for (int type : {1, 2, 3}) {
        std::vector<uint16_t> base(size_t(w) * h);
        for (size_t i = 0; i < base.size(); ++i) base[i] = uint16_t(i * 131 % 65536);
        auto added = base;
        ASSERT_EQ(MP_UI_CreateMaskAtPos(type, 1, w / 2, h / 2, w, h, added.data(), photo.data(), 0.3f), MP_SUCCESS);
        std::vector<uint16_t> replaced(base.size(), 12345);
        ASSERT_EQ(MP_UI_CreateMaskAtPos(type, 0, w / 2, h / 2, w, h, replaced.data(), photo.data(), 0.3f),
                  MP_SUCCESS);
        size_t zeros = 0, raised = 0;
        for (size_t i = 0; i < base.size(); ++i) {
            ASSERT_EQ(added[i], std::max(base[i], replaced[i])) << type << " at " << i;
            zeros += replaced[i] == 0;
            raised += added[i] > base[i];
        }
        EXPECT_GT(zeros, 0u) << type;
        EXPECT_GT(raised, 0u) << type;
        EXPECT_LT(zeros, base.size()) << type;
    }
}

TEST_F(CreateMask, UniformPictureIsFullySelected)
{
    const int w = 31, h = 17;
    const std::vector<uint16_t> img(size_t(w) * h * 3, 30000);
    for (int type : {1, 2, 3}) {
        std::vector<uint16_t> mask(size_t(w) * h, 0);
        ASSERT_EQ(MP_UI_CreateMaskAtPos(type, 0, 0, h - 1, w, h, mask.data(), img.data(), 0.0f), MP_SUCCESS);
        EXPECT_TRUE(std::all_of(mask.begin(), mask.end(), [](uint16_t v) { return v == 65535; })) << type;
    }
}

TEST_F(CreateMask, BadCallsLeaveTheMaskAlone)
{
    const int w = 20, h = 10;
    const auto img = redsAndBlue(w, h);
    const std::vector<uint16_t> before(size_t(w) * h, 4321);
    auto mask = before;
    EXPECT_EQ(MP_UI_CreateMaskAtPos(4, 0, 1, 1, w, h, mask.data(), img.data(), 0.5f), -99);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(0, 1, 1, 1, w, h, mask.data(), img.data(), 0.5f), -99);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(1, 0, 1, 1, w, h, nullptr, img.data(), 0.5f), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(2, 0, 1, 1, w, h, mask.data(), nullptr, 0.5f), MP_ZEROPOINTER);
    EXPECT_EQ(MP_UI_CreateMaskAtPos(3, 0, 1, 1, 0, h, mask.data(), img.data(), 0.5f), MP_NORESOLUTION);
    EXPECT_EQ(mask, before);
    // A click outside the picture reads the nearest picture pixel.
    EXPECT_EQ(MP_UI_CreateMaskAtPos(1, 0, -50, 5000, w, h, mask.data(), img.data(), 0.0f), MP_SUCCESS);
    EXPECT_EQ(mask[0], 65535);
    EXPECT_EQ(mask[w - 1], 0);
}

TEST_F(CreateMask, BufferKeptBySizeAndKind)
{
    const int w = 24, h = 16;
    const std::vector<uint16_t> a(size_t(w) * h * 3, 10000), b(size_t(w) * h * 3, 50000);
    uint16_t* first = MP_UI_AllocCreateMaskBuffer(w, h, a.data(), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first[0], 10000);
    EXPECT_EQ(MP_UI_AllocCreateMaskBuffer(w, h, b.data(), 0), first);
    EXPECT_EQ(first[0], 10000);  // the same size and kind compare with the first photograph
    uint16_t* other = MP_UI_AllocCreateMaskBuffer(w, h, b.data(), 2);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other[0], 0);  // flat: no detail
    EXPECT_EQ(MP_CreateMaskBuffer.kind, 2);
    EXPECT_EQ(MP_UI_AllocCreateMaskBuffer(w, h, nullptr, 1), nullptr);
    EXPECT_EQ(MP_CreateMaskBuffer.width, 0);
    EXPECT_EQ(MP_CreateMaskBuffer.height, -1);

    int r = -1, g = -1, bl = -1;
    MP_CalcBoxMeanRGB48(0, 0, w, h, nullptr, 3, &r, &g, &bl);
    EXPECT_EQ(r + g + bl, 0);
    std::vector<uint16_t> corner(size_t(w) * h * 3, 0);
    corner[0] = 49;  // the corner counts 16 times in a clamped 7 x 7 box
    MP_CalcBoxMeanRGB48(0, 0, w, h, corner.data(), 3, &r, nullptr, nullptr);
    EXPECT_EQ(r, 49 * 16 / 49);
}

}  // namespace

}  // namespace createmask_test
