// What every surface and relief kernel shares: separate buffers and in place
// agree, the thread count does not matter, thin pictures run, an empty or
// wrongly formatted slot fails without writing, the keys reach the entries,
// and the program's own textures shape a real photo.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_geometry.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"
#include "tests/engine/kernels/structure/surface_test_util.h"
#include "tools/texture_sets.h"

namespace surface_keys_test {

namespace {

using namespace surfacetest;
namespace fs = std::filesystem;

class SurfaceKeys : public Fixture {};

TEST_F(SurfaceKeys, InPlaceSeparateAndThreadCountsAgree)
{
    constexpr int W = 53, H = 41;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 3);
    for (const Key& k : kKeys) {
        auto p = params(k);
        int32_t r = 1;
        MP_InitValues(1);
        const std::vector<uint16_t> one = run(k, src, W, H, *p, &r);
        ASSERT_EQ(r, MP_SUCCESS) << k.key;
        EXPECT_NE(one, src) << k.key << " left the picture unchanged";
        MP_InitValues(8);
        p = params(k);
        EXPECT_EQ(run(k, src, W, H, *p), one) << k.key << ": 8 threads differ from 1";
        p = params(k);
        std::vector<uint16_t> inPlace = src;
        ASSERT_EQ(k.run(W, H, inPlace.data(), inPlace.data(), 6, 6, p.get()), MP_SUCCESS) << k.key;
        EXPECT_EQ(inPlace, one) << k.key << ": in place differs from separate buffers";
        // The blend worker at full opacity gives what the plain one gives.
        p = params(k);
        p->p[k.layerRow][1] = 99.9999f;
        EXPECT_LE(kerneltest::maxDiff(run(k, src, W, H, *p), one), 2) << k.key << ": blend worker";
    }
}

TEST_F(SurfaceKeys, ThinPicturesRun)
{
    const int sizes[][2] = {{1, 1}, {1, 17}, {17, 1}, {2, 3}};
    for (const Key& k : kKeys)
        for (const auto& s : sizes) {
            auto p = params(k);
            const std::vector<uint16_t> src = testutil::MakeRGB48(s[0], s[1], 5);
            int32_t r = 1;
            run(k, src, s[0], s[1], *p, &r);
            EXPECT_EQ(r, MP_SUCCESS) << k.key << " " << s[0] << "x" << s[1];
        }
}

TEST_F(SurfaceKeys, EmptyOrWronglyFormattedSlotFailsAndLeavesDst)
{
    constexpr int W = 20, H = 14;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 6);
    for (const Key& k : kKeys) {
        const MP_TextureSlotSet* set = MP_FindTextureSet(k.key);
        ASSERT_NE(set, nullptr) << k.key;
        for (int variant = 0; variant < 2; ++variant) {
            auto p = params(k);
            p->p[0][0] = 1.0f;  // the last slot of the set
            if (variant == 1) {
                ASSERT_TRUE(texturetest::plantSlot(set->base + set->count, 8, 8, MP_TEXEL_RGB16, waves()));
            }
            int32_t r = 0;
            const std::vector<uint16_t> out = run(k, src, W, H, *p, &r);
            EXPECT_EQ(r, MP_OUTOFMEMORY) << k.key << " variant " << variant;
            EXPECT_EQ(out, std::vector<uint16_t>(src.size(), 7)) << k.key << " wrote dst";
            MP_FreeTextureSlot(set->base + set->count);
        }
    }
}

TEST_F(SurfaceKeys, KeysRunThroughTheDispatcher)
{
    constexpr int W = 16, H = 12;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 1);
    for (const Key& k : kKeys) {
        auto p = params(k), q = params(k);
        std::vector<uint16_t> in = src, out(src.size(), 0);
        EXPECT_EQ(MP_calcPixelByName(k.key, W, H, in.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f), MP_SUCCESS);
        EXPECT_EQ(out, run(k, src, W, H, *q)) << k.key;
    }
}

// One soft ellipse in the middle of the picture in the kernel's geometry row.
void ellipseOnly(Params& p, const Key& k)
{
    float* set = p.p[k.geometryRow];
    for (int i = 0; i < MP_GEOMETRY_SETS * MP_GEOMETRY_VALUES; ++i) set[i] = 0.0f;
    const float ellipse[MP_GEOMETRY_VALUES] = {1.0f, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    for (int i = 0; i < MP_GEOMETRY_VALUES; ++i) set[i] = ellipse[i];
}

TEST_F(SurfaceKeys, GeometryRowLimitsTheEffectAndItsFailureLeavesDst)
{
    constexpr int W = 64, H = 48;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 7);
    for (const Key& k : kKeys) {
        auto p = params(k);
        ellipseOnly(*p, k);
        MP_SetGeometryAllocFailure(true);
        int32_t r = 0;
        std::vector<uint16_t> out = run(k, src, W, H, *p, &r);
        MP_SetGeometryAllocFailure(false);
        EXPECT_EQ(r, MP_OUTOFMEMORY) << k.key;
        EXPECT_EQ(out, std::vector<uint16_t>(src.size(), 7)) << k.key << " wrote dst";

        p = params(k);
        ellipseOnly(*p, k);
        out = run(k, src, W, H, *p, &r);
        ASSERT_EQ(r, MP_SUCCESS) << k.key;
        // The corner lies outside the shape: the source; the centre changes.
        for (int c = 0; c < 3; ++c) EXPECT_EQ(at(out, W, 0, 0)[c], stored(at(src, W, 0, 0)[c] * kUnit)) << k.key;
        int changed = 0;
        for (int y = H / 2 - 4; y < H / 2 + 4; ++y)
            for (int x = W / 2 - 4; x < W / 2 + 4; ++x) changed += at(out, W, x, y)[1] != at(src, W, x, y)[1];
        EXPECT_GT(changed, 16) << k.key << " changed nothing inside its shape";
    }
}

#ifdef BRIVEX_TEXTURE_SETS
// A slot of the generated sets read like the start-up loader stores it.
bool loadRealSlot(const char* kernel, int offset)
{
    const MP_TextureSlotSet* set = MP_FindTextureSet(kernel);
    for (const texturesets::SSet& s : texturesets::kSets) {
        if (s.slot != set->base || !s.eightBit) continue;
        const fs::path path = fs::path(BRIVEX_BIN_DIR) / "textures" / texturesets::FileName(s, offset);
        FIBITMAP* dib = FreeImage_Load(FIF_TIFF, path.c_str(), 0);
        if (!dib) return false;
        const int w = int(FreeImage_GetWidth(dib)), h = int(FreeImage_GetHeight(dib));
        const bool ok = FreeImage_GetBPP(dib) == 24 &&
                        MP_AllocTextureSlot(set->base + offset, w, h, MP_TEXEL_RGB8, 0) == MP_SUCCESS;
        if (ok) {
            auto* data = static_cast<uint8_t*>(MP_GetTextureSlotData(set->base + offset));
            for (int y = 0; y < h; ++y) {
                const BYTE* row = FreeImage_GetScanLine(dib, h - 1 - y);
                for (int x = 0; x < w; ++x) {
                    uint8_t* t = data + (size_t(y) * w + x) * 3;
                    t[0] = row[x * 3 + FI_RGBA_RED];
                    t[1] = row[x * 3 + FI_RGBA_GREEN];
                    t[2] = row[x * 3 + FI_RGBA_BLUE];
                }
            }
        }
        FreeImage_Unload(dib);
        return ok;
    }
    return false;
}

double meanOf(const std::vector<uint16_t>& v)
{
    double s = 0;
    for (uint16_t x : v) s += x;
    return s / double(v.size());
}

// Share of pixels with a channel moved by more than 1.5 %.
double changedShare(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    size_t n = 0;
    for (size_t i = 0; i < a.size(); i += 3) {
        int d = 0;
        for (size_t c = 0; c < 3; ++c) d = std::max(d, std::abs(int(a[i + c]) - int(b[i + c])));
        n += d > 1000 ? 1 : 0;
    }
    return double(n) / double(a.size() / 3);
}

TEST_F(SurfaceKeys, ProgramTexturesOnARealPhoto)
{
    ASSERT_TRUE(fs::exists(fs::path(BRIVEX_BIN_DIR) / "textures" / "2d_Fabric01.tif"));
    int pw = 0, ph = 0;
    const std::vector<uint16_t> photo =
        kerneltest::loadPhoto("/usr/share/backgrounds/mate/nature/Aqua.jpg", &pw, &ph);
    ASSERT_FALSE(photo.empty());
    const int W = pw / 3, H = ph / 3;
    std::vector<uint16_t> src(size_t(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * W + x) * 3 + c] = photo[(size_t(y * 3) * pw + x * 3) * 3 + c];
    const std::string dir = testutil::SourceDir() + "/build/screens";
    fs::create_directories(dir);
    for (const Key& k : kKeys) {
        ASSERT_TRUE(loadRealSlot(k.key, 0)) << k.key;
        auto p = params(k);
        int32_t r = 1;
        const std::vector<uint16_t> out = run(k, src, W, H, *p, &r);
        EXPECT_EQ(r, MP_SUCCESS) << k.key;
        EXPECT_GT(changedShare(out, src), 0.05) << k.key << " hardly changed the photo";
        // The sets are made neutral on average: the surfaces keep the
        // photo's brightness (paper's warm tint lowers green and blue), metal
        // gains by its light term, puzzle's shading lifts by about 1.2.
        const double ratio = meanOf(out) / meanOf(src);
        if (k.run == MP_calcPixelStructureMetal)
            EXPECT_GT(ratio, 1.01) << k.key;
        else
            EXPECT_NEAR(ratio, k.run == MP_calcPixelStructurePuzzle ? 1.17 : 1.0, 0.08) << k.key;
        const std::string name = std::string(k.key).substr(std::strlen("MP_calcPixel"));
        EXPECT_TRUE(kerneltest::savePNG(dir + "/surface_" + name + ".png", out, W, H));
    }
}
#endif  // BRIVEX_TEXTURE_SETS

}  // namespace

}  // namespace surface_keys_test
