// Mask tint rendering, normal-colour table and stencil workers.
#include <gtest/gtest.h>

#include <vector>

#include "engine/imaging/mp_maskrender.h"
#include "engine/imaging/mp_polar.h"
#include "engine/mp_values.h"

namespace {

TEST(MaskTint, KnownValuesWindowAndClipping)
{
    MP_InitValues(4);
    const int mw = 8, mh = 6;
    std::vector<uint16_t> mask(mw * mh, 65280);
    std::vector<uint32_t> out(4 * 3, 0);
    MP_MT_RenderMaskTintARGB32(mw, mh, 2, 1, 6, 4, 4, 3, mask.data(), out.data(), 0, 1.0f, 255, 255, 255);
    for (uint32_t v : out) EXPECT_EQ(v, 0xFFFEFEFEu);
    // Alpha mode: alpha = grey value; tint halves red.
    std::vector<uint32_t> a(4 * 3, 0);
    MP_MT_RenderMaskTintARGB32(mw, mh, 2, 1, 6, 4, 4, 3, mask.data(), a.data(), 1, 1.0f, 128, 255, 0);
    EXPECT_EQ(a[0], 0xFF7FFE00u);
    // Empty window writes nothing.
    std::vector<uint32_t> none(12, 7);
    MP_MT_RenderMaskTintARGB32(mw, mh, 5, 1, 5, 4, 4, 3, mask.data(), none.data(), 0, 1.0f, 255, 255, 255);
    MP_MT_RenderMaskTintARGB32(mw, mh, 0, 4, 4, 2, 4, 3, mask.data(), none.data(), 0, 1.0f, 255, 255, 255);
    EXPECT_EQ(none, std::vector<uint32_t>(12, 7));
    // The whole mask into a 3 x 2 output: clipped to the output, guard words stay.
    std::vector<uint32_t> small(3 * 2 + 4, 7);
    MP_MT_RenderMaskTintARGB32(mw, mh, 0, 0, mw, mh, 3, 2, mask.data(), small.data(), 0, 1.0f, 255, 255, 255);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(small[i], 0xFFFEFEFEu);
    for (int i = 6; i < 10; ++i) EXPECT_EQ(small[i], 7u);
}

TEST(NormalColorTable, Entries)
{
    MP_InitNormalColorTable();
    const uint32_t* t = MP_GetNormalColorTable();
    EXPECT_EQ(t[0], 0u);
    EXPECT_EQ(t[(31 * 32 + 0) * 32 + 0], 254u << 16);
    EXPECT_EQ(t[(0 * 32 + 31) * 32 + 0], 254u << 8);
    EXPECT_EQ(t[(0 * 32 + 0) * 32 + 31], 254u);
}

TEST(Stencil, WorkersOnAFlatAndAStepPicture)
{
    const int w = 4, h = 3;
    std::vector<uint16_t> pic(w * h * 3, 40000), grey(w * h);
    std::vector<float> table(65536);
    MP_StencilJob job{w, h, pic.data(), grey.data(), 0.8f - 0.5f * 1.0f, 1.0f, table.data()};
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &job);
    MP_SetRows(t, 0, h);
    MP_StencilGreyPlane(t);
    EXPECT_EQ(grey[5], (40000 * 4) >> 3);
    MP_SetRows(t, 0, 65536);
    MP_StencilPowerCurve(t);
    EXPECT_EQ(table[0], 0.0f);
    EXPECT_FLOAT_EQ(table[65535], 65535.0f);
    MP_SetRows(t, 0, h);
    MP_StencilEdgeBlend(t);
    EXPECT_EQ(pic[5 * 3], 0);  // even grey turns black at full opacity
}

}  // namespace
