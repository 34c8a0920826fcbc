#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/kernels/selective/mp_sp_maps.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/selective/sp_scene.h"

namespace maps_test {

namespace {

using sptest::Scene;
using sptest::Texture;

class SPMaps : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override { MP_InitValues(4); }
};

std::vector<uint16_t> reliefOf(Scene& s, float scale = 1.0f)
{
    std::vector<uint16_t> map(size_t(s.W) * s.H * 3, 7);
    MP_CalcSPLuminanceMap(s.rec.get(), map.data(), 0, 0, s.W, s.H, 0);
    MP_CalcGradientFromLuminanceMap(s.rec.get(), map.data(), 0, 0, s.W, s.H, 1, scale);
    return map;
}

TEST_F(SPMaps, LuminanceAndGradientOfFlatAndWrappedPictures)
{
    Scene white(11, 9, 11, 9, {65535, 65535, 65535});
    const auto m = reliefOf(white);
    const size_t plane = size_t(white.W) * white.H;
    for (size_t i = 0; i < plane; ++i) {
        ASSERT_EQ(m[i], 65531) << i;
        ASSERT_EQ(m[plane + 2 * i], 32768) << i;
        ASSERT_EQ(m[plane + 2 * i + 1], 32768) << i;
    }

    // Only the last row is black: row 0 sees it as its upper neighbour,
    // the last row sees row 0 below it, the rows between are flat.
    Scene s(8, 6, 8, 6, {30000, 30000, 30000});
    for (int x = 0; x < s.W; ++x) std::memset(&s.result[(size_t(s.H - 1) * s.W + x) * 3], 0, 6);
    const auto g = reliefOf(s);
    const size_t P = size_t(s.W) * s.H;
    const int32_t L = (90000 * 5461) >> 14;  // 29998
    ASSERT_EQ(g[0], L);
    for (int x = 0; x < s.W; ++x) {
        EXPECT_EQ(g[P + 2 * x], 32768) << x;
        EXPECT_EQ(g[P + 2 * x + 1], ((3 * L) >> 4) + 32768) << x;
        EXPECT_EQ(g[P + 2 * (size_t(2) * s.W + x) + 1], 32768) << x;
        EXPECT_EQ(g[P + 2 * (size_t(s.H - 1) * s.W + x) + 1], 32768) << x;
        EXPECT_EQ(g[P + 2 * (size_t(s.H - 2) * s.W + x) + 1], 32768 - ((3 * L + 15) >> 4)) << x;
    }
    // The scale is applied before the shift; a left edge column wraps too.
    Scene col(6, 4, 6, 4, {20000, 20000, 20000});
    for (int y = 0; y < col.H; ++y) std::memset(&col.result[(size_t(y) * col.W + col.W - 1) * 3], 0, 6);
    const auto c = reliefOf(col, 0.5f);
    const int32_t Lc = (60000 * 5461) >> 14;
    EXPECT_EQ(c[size_t(col.W) * col.H], uint16_t((int32_t(float(3 * Lc) * 0.5f) >> 4) + 32768));
}

TEST_F(SPMaps, LuminanceMapCoversOnlyTheWidenedWindow)
{
    Scene s(10, 8, 10, 8, {3000, 6000, 9000});
    std::vector<uint16_t> map(size_t(s.W) * s.H * 3, 7);
    MP_CalcSPLuminanceMap(s.rec.get(), map.data(), 3, 2, 6, 4, 2);  // columns 1..7, rows 0..5
    for (int y = 0; y < s.H; ++y)
        for (int x = 0; x < s.W; ++x) {
            const bool inside = x >= 1 && x < 8 && y < 6;
            EXPECT_EQ(map[size_t(y) * s.W + x], inside ? (18000 * 5461) >> 14 : 7) << x << "," << y;
        }
}

TEST_F(SPMaps, PhongAndColourTables)
{
    struct Case {
        const char* what;
        float gr, gg, gb, spec;
        int W, MW;
        float eP, eR, eG, eB;
    } cases[] = {
        {"neutral", 0.5f, 0.5f, 0.5f, 1.0f, 64, 64, 1.0f + 0.2f * 4096.0f / 4097.0f, 1, 1, 1},
        {"red gamma 1", 1.0f, 0.5f, 0.5f, 1.0f, 64, 64, 1.2f, 0.005f, 0.5025f, 0.5025f},
        {"blue gamma 0", 0.5f, 0.5f, 0.0f, 1.0f, 64, 32, 1.0f + 0.2f * 4096.0f / 1025.0f, 0.5025f, 0.5025f,
         1.995f},
        {"full specularity", 0.5f, 0.5f, 0.5f, 256.0f, 64, 64, 256.0f * 0.2f * 4096.0f / 4097.0f + 1.0f, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s(c.W, c.W, c.MW, c.MW);
        s.rec->texture_gamma_r[3] = c.gr;
        s.rec->texture_gamma_g[3] = c.gg;
        s.rec->texture_gamma_b[3] = c.gb;
        s.rec->texture_specularity[3] = c.spec;
        MP_CalcSPPhongTable(s.rec.get(), 3);
        for (int j : {0, 1000, 32768, 50000, 65535}) {
            const double b = j / 65535.0;
            EXPECT_NEAR(MP_SharedLUT1[j], std::pow(b, c.eP) + 0.5, 2e-3) << j;
            EXPECT_NEAR(MP_SharedLUT2[j], std::pow(b, c.eR), 2e-3) << j;
            EXPECT_NEAR(MP_SharedLUT3[j], std::pow(b, c.eG), 2e-3) << j;
            EXPECT_NEAR(MP_SharedLUT4[j], std::pow(b, c.eB), 2e-3) << j;
        }
    }
    // Neutral gamma gives the identity to the last bit.
    Scene n(8, 8, 8, 8);
    MP_CalcSPPhongTable(n.rec.get(), 0);
    for (int j = 0; j < 65536; j += 97) ASSERT_EQ(MP_SharedLUT2[j], float(j) * 1.5259022e-5f) << j;
}

struct UV {
    const uint8_t* p;
    int tw;
    const uint8_t* at(int x, int y) const { return p + (size_t(y) * tw + x) * 3; }
};

TEST_F(SPMaps, UVMapGreyAndRelief)
{
    Scene s(16, 16, 16, 16);
    s.texture(0, 801);
    {
        Texture flat(801, 40, 30, {30, 60, 91});
        const UV uv{MP_CalcSPUVMap(s.rec.get(), 0), 40};
        ASSERT_NE(uv.p, nullptr);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                ASSERT_EQ(uv.at(x, y)[1], 60);
                ASSERT_EQ(uv.at(x, y)[0], 128);
                ASSERT_EQ(uv.at(x, y)[2], 128);
            }
    }
    // A vertical step of 16 grey levels: the neighbourhood and the shift grow
    // from 500 texels wide. The left edge sees the step across the wrap.
    struct Case {
        int tw;
        uint8_t left;
    } cases[] = {{120, 149}, {499, 149}, {500, 146}, {640, 146}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tw);
        Texture step(801, c.tw, 12, {100, 100, 100});
        for (int y = 0; y < 12; ++y)
            for (int x = c.tw / 2; x < c.tw; ++x) std::memset(step.at(x, y), 116, 3);
        const UV uv{MP_CalcSPUVMap(s.rec.get(), 0), c.tw};
        ASSERT_NE(uv.p, nullptr);
        for (int y = 0; y < 12; ++y) {
            EXPECT_EQ(uv.at(c.tw / 2 - 1, y)[0], c.left) << y;
            EXPECT_EQ(uv.at(0, y)[0], 256 - c.left) << y;
            EXPECT_EQ(uv.at(c.tw / 4, y)[0], 128) << y;
            EXPECT_EQ(uv.at(c.tw / 2 - 1, y)[2], 128) << y;
        }
    }
    // A horizontal step shows in byte 2: rows below are brighter.
    Texture rows(801, 50, 40, {100, 100, 100});
    for (int y = 20; y < 40; ++y)
        for (int x = 0; x < 50; ++x) std::memset(rows.at(x, y), 116, 3);
    const UV uv{MP_CalcSPUVMap(s.rec.get(), 0), 50};
    EXPECT_EQ(uv.at(10, 19)[2], 149);
    EXPECT_EQ(uv.at(10, 19)[0], 128);
}

TEST_F(SPMaps, MissingTextureLeavesTheScratchBufferAlone)
{
    auto* buf = static_cast<uint8_t*>(MP_GetScratchBuffer(4096));
    ASSERT_NE(buf, nullptr);
    std::memset(buf, 0x5A, 4096);
    Scene s(8, 8, 8, 8);
    MP_FreeTextureSlot(802);
    // Empty slot, a number out of range, 16-bit texels.
    MP_AllocTextureSlot(803, 8, 8, 6, 0);
    for (int slot : {802, -1, 1280, 803}) {
        s.texture(1, slot);
        EXPECT_EQ(MP_CalcSPUVMap(s.rec.get(), 1), buf) << slot;
        for (int i = 0; i < 4096; ++i) ASSERT_EQ(buf[i], 0x5A) << slot;
    }
    MP_FreeTextureSlot(803);
}

}  // namespace

}  // namespace maps_test
