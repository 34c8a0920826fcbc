#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/kernels/mp_hdr_fusion32.h"
#include "engine/mp_powtables.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/hdr_test_util.h"

namespace hdr_fusion_test {

namespace {

struct Bitmap {
    explicit Bitmap(FIBITMAP* b) : bmp(b) {}
    ~Bitmap()
    {
        if (bmp) FreeImage_Unload(bmp);
    }
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    FIBITMAP* bmp;
};

class Fusion32 : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetGamma(2.2f);
        MP_MT_CalcSignedPowLUT(0.5f);
    }
};

// One merge record over caller-owned slots and an RGBF bitmap of its size.
struct Fixture {
    int w, h;
    std::vector<uint16_t> pixels[SMergeInput::kSlots];
    std::vector<uint16_t> weight[SMergeInput::kSlots];
    std::vector<int16_t> mw[SMergeInput::kSlots];
    Bitmap out;
    SMergeInput rec{};

    Fixture(int width, int height)
        : w(width), h(height), out(FreeImage_AllocateT(FIT_RGBF, width, height))
    {
        rec.m_iWidth = w;
        rec.m_iHeight = h;
        rec.m_pOutputBitmap = out.bmp;
    }
    void setSlot(int k, std::vector<uint16_t> px, uint16_t weightValue = 1000, int16_t mwValue = 0)
    {
        pixels[k] = std::move(px);
        weight[k].assign(size_t(w) * h, weightValue);
        mw[k].assign(size_t(w) * h, mwValue);
        rec.m_pBuffer[k] = pixels[k].data();
        rec.m_pWeightMap[k] = weight[k].data();
        rec.m_pMWMap[k] = mw[k].data();
    }
    // Picture pixel (x, y), y = 0 the top row.
    const FIRGBF& at(int x, int y) const
    {
        return reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(out.bmp, h - 1 - y))[x];
    }
};

std::vector<uint16_t> greys(std::initializer_list<uint16_t> values)
{
    std::vector<uint16_t> px;
    for (uint16_t v : values) px.insert(px.end(), {v, v, v});
    return px;
}

TEST_F(Fusion32, BlackWhiteAndGreyKeepTheirRange)
{
    Fixture f(3, 2);
    f.setSlot(0, greys({0, 65535, 32768, 16384, 49152, 32768}), 0, 0);  // weight 0 still counts as 1/65535
    ASSERT_EQ(MP_CalcHDRFusion32(&f.rec, 0, 2, -1), MP_SUCCESS);
    struct Case {
        int x, y;
        double expected;
    } cases[] = {
        {0, 0, 0.0},
        {1, 0, 1.0},
        {2, 0, std::pow(32768.0 / 65535.0, 2.2)},
        {0, 1, std::pow(16384.0 / 65535.0, 2.2)},
        {1, 1, std::pow(49152.0 / 65535.0, 2.2)},
    };
    for (const auto& c : cases) {
        const FIRGBF& p = f.at(c.x, c.y);
        EXPECT_NEAR(p.red, c.expected, 1e-5) << c.x << "," << c.y;
        EXPECT_EQ(p.red, p.green);
        EXPECT_EQ(p.red, p.blue);
    }
    EXPECT_NEAR(f.at(2, 0).red, 0.218, 0.001);
}

TEST_F(Fusion32, OneExposuresWeightsCancelOut)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kMeadow, 120);
    ASSERT_GT(photo.w, 0);
    Fixture a(photo.w, photo.h), b(photo.w, photo.h);
    a.setSlot(0, photo.rgb, 20000, 0);
    b.setSlot(0, photo.rgb, 0, 0);
    std::mt19937 rng(9);
    for (auto& v : b.weight[0]) v = uint16_t(rng());
    for (auto& v : b.mw[0]) v = int16_t(rng());
    ASSERT_EQ(MP_CalcHDRFusion32(&a.rec, 0, photo.h, 4), MP_SUCCESS);
    ASSERT_EQ(MP_CalcHDRFusion32(&b.rec, 0, photo.h, 4), MP_SUCCESS);
    float lo = 1e9f, hi = -1e9f;
    for (int y = 0; y < photo.h; ++y)
        for (int x = 0; x < photo.w; ++x) {
            const FIRGBF& p = a.at(x, y);
            const FIRGBF& q = b.at(x, y);
            ASSERT_NEAR(p.red, q.red, 1e-5);
            ASSERT_NEAR(p.green, q.green, 1e-5);
            ASSERT_NEAR(p.blue, q.blue, 1e-5);
            ASSERT_TRUE(std::isfinite(p.red) && p.red >= 0.0f);
            const float mean = (p.red + p.green + p.blue) / 3.0f;
            lo = std::min(lo, mean);
            hi = std::max(hi, mean);
        }
    // The stretch brings the darkest pixel mean to 0 before the gamma (its
    // channels spread around it), the brightest to 1.
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.5f);
}

TEST_F(Fusion32, SeveralExposuresAreWeighedByEffectiveWeight)
{
    MP_UI_SetGamma(1.0f);
    // Pixel 0 black in both, pixel 1 white in both, pixel 2 black in slot 0 and
    // white in slot 1 with weights 3000 : 1000 (1000 = 600 + 2 x T(200)).
    Fixture f(3, 1);
    f.setSlot(0, greys({0, 65535, 0}), 3000, 0);
    f.setSlot(1, greys({0, 65535, 65535}), 600, 200);
    ASSERT_EQ(MP_CalcHDRFusion32(&f.rec, 0, 1, -1), MP_SUCCESS);
    EXPECT_NEAR(f.at(0, 0).red, 0.0, 1e-6);
    EXPECT_NEAR(f.at(1, 0).red, 1.0, 1e-6);
    EXPECT_NEAR(f.at(2, 0).green, 0.25, 0.001);

    // A slot without its MW map takes no part.
    f.rec.m_pMWMap[1] = nullptr;
    ASSERT_EQ(MP_CalcHDRFusion32(&f.rec, 0, 1, -1), MP_SUCCESS);
    EXPECT_NEAR(f.at(2, 0).green, 0.0, 1e-6);
}

TEST_F(Fusion32, OneColourIsOnlyLinearised)
{
    Fixture f(6, 5);
    std::vector<uint16_t> px;
    for (int i = 0; i < 30; ++i) px.insert(px.end(), {20000, 30000, 40000});
    f.setSlot(0, px);
    ASSERT_EQ(MP_CalcHDRFusion32(&f.rec, 0, 5, -1), MP_SUCCESS);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            const FIRGBF& p = f.at(x, y);
            EXPECT_NEAR(p.red, std::pow(20000.0 / 65535.0, 2.2), 1e-5);
            EXPECT_NEAR(p.green, std::pow(30000.0 / 65535.0, 2.2), 1e-5);
            EXPECT_NEAR(p.blue, std::pow(40000.0 / 65535.0, 2.2), 1e-5);
        }

    // An empty range writes nothing and produces nothing that is not finite.
    Fixture g(2, 2);
    g.setSlot(0, greys({1, 2, 3, 4}));
    for (int y = 0; y < 2; ++y)
        for (int i = 0; i < 6; ++i) reinterpret_cast<float*>(FreeImage_GetScanLine(g.out.bmp, y))[i] = -7.0f;
    ASSERT_EQ(MP_CalcHDRFusion32(&g.rec, 1, 1, -1), MP_SUCCESS);
    EXPECT_EQ(g.at(0, 0).red, -7.0f);
    EXPECT_EQ(g.at(1, 1).blue, -7.0f);
}

TEST_F(Fusion32, SaturatedChannelEndsAboveOne)
{
    // The brightest pixel mean is that of the red pixel itself (2/3), so its
    // red channel is stretched beyond 1.
    Fixture f(2, 1);
    f.setSlot(0, {0, 0, 0, 65535, 32768, 32768});
    ASSERT_EQ(MP_CalcHDRFusion32(&f.rec, 0, 1, -1), MP_SUCCESS);
    EXPECT_NEAR(f.at(1, 0).red, std::pow(1.5, 2.2), 0.01);
    EXPECT_NEAR(f.at(1, 0).green, std::pow(0.75, 2.2), 0.01);
}

TEST_F(Fusion32, RowsOutsideTheRangeKeepTheirValues)
{
    const int w = 4, h = 8;
    Fixture f(w, h);
    std::vector<uint16_t> px(size_t(w) * h * 3);
    for (size_t i = 0; i < px.size(); ++i) px[i] = uint16_t(i * 600);
    f.setSlot(0, px);
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w * 3; ++i) reinterpret_cast<float*>(FreeImage_GetScanLine(f.out.bmp, y))[i] = -7.0f;
    ASSERT_EQ(MP_CalcHDRFusion32(&f.rec, 2, 5, -1), MP_SUCCESS);
    for (int y = 0; y < h; ++y) {
        const bool inside = y >= 2 && y < 5;
        EXPECT_EQ(f.at(1, y).red == -7.0f, !inside) << y;
        if (inside) {
            EXPECT_GE(f.at(1, y).red, 0.0f);
        }
    }
}

TEST_F(Fusion32, RefusesWhatItCannotFill)
{
    Fixture f(4, 4);
    f.setSlot(0, std::vector<uint16_t>(48, 100));
    EXPECT_EQ(MP_CalcHDRFusion32(nullptr, 0, 4, -1), MP_ZEROPOINTER);
    SMergeInput noBitmap = f.rec;
    noBitmap.m_pOutputBitmap = nullptr;
    EXPECT_EQ(MP_CalcHDRFusion32(&noBitmap, 0, 4, -1), MP_ZEROPOINTER);

    Bitmap wrongSize(FreeImage_AllocateT(FIT_RGBF, 3, 4));
    Bitmap wrongType(FreeImage_AllocateT(FIT_RGBAF, 4, 4));
    for (FIBITMAP* b : {wrongSize.bmp, wrongType.bmp}) {
        SMergeInput r = f.rec;
        r.m_pOutputBitmap = b;
        EXPECT_EQ(MP_CalcHDRFusion32(&r, 0, 4, -1), MP_INVALIDPARAMETER);
    }
}

TEST_F(Fusion32, SavedFilesReadBackTopRowOnTop)
{
    // Top half bright sky from a photo, bottom rows black: the file must keep that order.
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kGrace, 64);
    ASSERT_GT(photo.w, 0);
    std::vector<uint16_t> px = photo.rgb;
    for (int x = 0; x < photo.w; ++x)
        for (int c = 0; c < 3; ++c) {
            px[size_t(x) * 3 + c] = 65535;                                        // top row white
            px[(size_t(photo.h - 1) * photo.w + x) * 3 + c] = 0;                  // bottom row black
        }
    Fixture f(photo.w, photo.h);
    f.setSlot(0, px);
    ASSERT_EQ(MP_CalcHDRFusion32(&f.rec, 0, photo.h, -1), MP_SUCCESS);

    struct Format {
        FREE_IMAGE_FORMAT fif;
        const char* name;
        double tolerance;
    } formats[] = {{FIF_EXR, "fusion.exr", 1e-3}, {FIF_HDR, "fusion.hdr", 0.01}, {FIF_PFM, "fusion.pfm", 0.0}};
    const std::string dir = testutil::MakeTempDir("fusion32");
    for (const auto& fmt : formats) {
        const std::string path = dir + "/" + fmt.name;
        ASSERT_TRUE(FreeImage_Save(fmt.fif, f.out.bmp, path.c_str(), 0)) << fmt.name;
        Bitmap back(FreeImage_Load(fmt.fif, path.c_str(), 0));
        ASSERT_TRUE(back.bmp) << fmt.name;
        ASSERT_EQ(FreeImage_GetImageType(back.bmp), FIT_RGBF) << fmt.name;
        ASSERT_EQ(int(FreeImage_GetHeight(back.bmp)), photo.h);
        const auto* top = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(back.bmp, photo.h - 1));
        const auto* bottom = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(back.bmp, 0));
        EXPECT_NEAR(top[5].red, 1.0, fmt.tolerance + 1e-6) << fmt.name;
        EXPECT_NEAR(bottom[5].red, 0.0, 1e-6) << fmt.name;
        const int y = photo.h / 2;
        const auto* mid = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(back.bmp, photo.h - 1 - y));
        for (int x = 0; x < photo.w; x += 7)
            EXPECT_NEAR(mid[x].green, f.at(x, y).green, fmt.tolerance + 1e-6) << fmt.name;
    }
}

}  // namespace

}  // namespace hdr_fusion_test
