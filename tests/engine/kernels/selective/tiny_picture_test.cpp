#include <gtest/gtest.h>

#include <vector>

#include "engine/kernels/selective/mp_sp_brush.h"
#include "engine/kernels/selective/mp_sp_createmask.h"
#include "engine/kernels/selective/mp_sp_effects.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace tiny_picture_test {

namespace {

class TinyPicture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override { MP_InitValues(4); }
};

// One-pixel pictures run every path of the brush, the pick and the effects.
TEST_F(TinyPicture, OnePixelPicturesArePaintedPickedAndEdited)
{
    std::vector<uint16_t> px = {50000, 20000, 10000};
    for (int shape : {0, 1, 2}) {
        MP_UI_CalcBrushStamp(shape, 0, 0, 1, 1, px.data(), 1.0f, 1.0f, 1.0f, 1.0f);
        uint16_t mask = 0;
        MP_UI_BrushPaintMask(0, 0, 1, 1, &mask);
        MP_UI_BrushSmoothMask(0, 0, 1, 1, &mask);
        if (shape != 0) {
            EXPECT_GT(mask, 0) << shape;
        }
        uint16_t erased = 65535;
        MP_UI_BrushEraseMask(0, 0, 1, 1, &erased);
        if (shape != 0) {
            EXPECT_LT(erased, 65535) << shape;
        }
    }
    for (int type : {1, 2, 3}) {
        uint16_t mask = 0;
        ASSERT_EQ(MP_UI_CreateMaskAtPos(type, 0, 0, 0, 1, 1, &mask, px.data(), 0.0f), MP_SUCCESS);
        EXPECT_EQ(mask, 65535) << type;
    }
    MP_SPEffectParams rec{};
    uint16_t mask = 65535;
    std::vector<uint16_t> reference = {0, 0, 0};
    rec.x = rec.y = -1;
    rec.width = rec.height = rec.mask_width = rec.mask_height = 1;
    rec.result = rec.source = px.data();
    rec.reference = reference.data();
    rec.effect_mask[0] = &mask;
    rec.effect_strength[0] = 1.0f;
    const int32_t cmap[1] = {0};
    const uint32_t rmap[1] = {0};
    const MP_SPWorkWindow win = MP_CalcSPWorkWindow(rec);
    MP_CalcSPEffects_OriginalBlend(&rec, 0, win.x0, win.y0, win.x1, win.y1, cmap, rmap);
    EXPECT_EQ(px[0], 50000 >> 14);
}

}  // namespace

}  // namespace tiny_picture_test
