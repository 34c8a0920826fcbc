#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/mp_samplers.h"
#include "engine/mp_values.h"

namespace samplers_test {

namespace {

constexpr int W = 13, H = 7;

std::vector<uint16_t> image16()
{
    std::vector<uint16_t> img(size_t(W) * H * 3);
    for (size_t i = 0; i < img.size(); ++i) img[i] = uint16_t((i * 40503u + 977u) % 65536u);
    return img;
}

std::vector<uint8_t> image8()
{
    std::vector<uint8_t> img(size_t(W) * H * 3);
    for (size_t i = 0; i < img.size(); ++i) img[i] = uint8_t((i * 97u + 13u) % 256u);
    return img;
}

enum class Edge { Clamp, Wrap };

// Plain double-precision bilinear interpolation, the reference for the
// fixed-point samplers.
template <class T>
double naive(const std::vector<T>& img, double x, double y, int ch, Edge edge, double scale = 1.0)
{
    auto index = [edge](double c, int n, int& i0, int& i1, double& f) {
        if (edge == Edge::Wrap) {
            c = std::fmod(c, double(n));
            if (c < 0) c += n;
        }
        const double t = std::trunc(c);
        f = c - t;
        i0 = int(t);
        if (edge == Edge::Clamp) {
            i0 = std::min(std::max(i0, 0), n - 1);
            i1 = std::min(i0 + 1, n - 1);
        } else {
            i0 %= n;
            i1 = (i0 + 1) % n;
        }
    };
    int x0, x1, y0, y1;
    double fx, fy;
    index(x, W, x0, x1, fx);
    index(y, H, y0, y1, fy);
    auto s = [&](int xx, int yy) { return double(img[(size_t(yy) * W + xx) * 3 + ch]) * scale; };
    const double top = s(x0, y0) * (1 - fx) + s(x1, y0) * fx;
    const double bottom = s(x0, y1) * (1 - fx) + s(x1, y1) * fx;
    return top * (1 - fy) + bottom * fy;
}

// Positions inside, on pixel centres, between them and past the right and
// bottom borders (the clamped rule holds the last pixel there).
const std::vector<std::pair<float, float>>& positions()
{
    static const std::vector<std::pair<float, float>> p = {
        {0, 0},       {3, 2},       {5.5f, 3.25f}, {11.9f, 5.01f}, {0.125f, 6.5f},
        {12, 6},      {12.5f, 0.3f}, {30, 40},     {7.77f, 1.1f},  {1.99f, 5.999f},
    };
    return p;
}

// Fixed point: each pass truncates its weight (up to 1/16384 of a full-range
// step) and its result (one unit).
constexpr double kTol16 = 10.0;

TEST(Samplers, ClampedBilinearMatchesTheNaiveReference)
{
    const auto img = image16();
    for (auto [x, y] : positions()) {
        const MP_Color c = MP_getPixelBilinearFloat(x, y, W, H, img.data());
        uint32_t r32, g32, b32;
        MP_getPixelBilinear32(x, y, W, H, img.data(), &r32, &g32, &b32);
        uint16_t r16, g16, b16, r2, g2;
        MP_getPixelBilinear16(x, y, W, H, img.data(), &r16, &g16, &b16);
        MP_getPixelBilinear16x2(x, y, W, H, img.data(), &r2, &g2);
        const double want[3] = {naive(img, x, y, 0, Edge::Clamp), naive(img, x, y, 1, Edge::Clamp),
                                naive(img, x, y, 2, Edge::Clamp)};
        const uint32_t got32[3] = {r32, g32, b32};
        const uint16_t got16[3] = {r16, g16, b16};
        const float gotF[3] = {c.r, c.g, c.b};
        for (int ch = 0; ch < 3; ++ch) {
            EXPECT_NEAR(double(got32[ch]), want[ch], kTol16) << x << "," << y << " ch" << ch;
            EXPECT_EQ(got16[ch], got32[ch]);
            EXPECT_FLOAT_EQ(gotF[ch], float(got32[ch]) * 1.5259022e-5f);
        }
        EXPECT_EQ(r2, r16);
        EXPECT_EQ(g2, g16);
        EXPECT_EQ(MP_getPixelBilinear16G(x, y, W, H, img.data()), int32_t(g32));
        EXPECT_FLOAT_EQ(MP_getPixelBilinearFloatR(x, y, W, H, img.data()), c.r);
        EXPECT_FLOAT_EQ(MP_getPixelBilinearFloatG(x, y, W, H, img.data()), c.g);
        EXPECT_FLOAT_EQ(MP_getPixelBilinearFloatB(x, y, W, H, img.data()), c.b);
        uint32_t acc[3] = {5, 6, 7};
        MP_addPixelBilinear32(x, y, W, H, img.data(), &acc[0], &acc[1], &acc[2]);
        EXPECT_EQ(acc[0], r32 + 5);
        EXPECT_EQ(acc[2], b32 + 7);
    }
}

TEST(Samplers, IntegralPositionsAreExact)
{
    const auto img = image16();
    const auto img8 = image8();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t(y) * W + x) * 3;
            uint32_t r, g, b;
            MP_getPixelBilinear32(float(x), float(y), W, H, img.data(), &r, &g, &b);
            EXPECT_EQ(r, img[i]);
            EXPECT_EQ(b, img[i + 2]);
            EXPECT_EQ(MP_getPixelBilinear8G(float(x), float(y), W, H, img8.data()), img8[i + 1] * 256);
            EXPECT_FLOAT_EQ(MP_getPixelBilinear8Float(float(x), float(y), W, H, img8.data()).b,
                            float(img8[i + 2] * 256) * 1.5259022e-5f);
        }
}

TEST(Samplers, WrappedBilinearMatchesTheNaiveReference)
{
    const auto img = image16();
    const std::vector<std::pair<float, float>> wrapped = {
        {-0.5f, 0}, {12.5f, 6.5f}, {-13.25f, -7.75f}, {26.5f, 3.5f}, {-200.3f, 150.6f}, {5.5f, -0.01f}};
    for (auto [x, y] : wrapped) {
        const MP_Color c = MP_getPixelBilinearFloatWrapped(x, y, W, H, img.data());
        uint32_t r, g, b;
        MP_getPixelBilinear32Wrapped(x, y, W, H, img.data(), &r, &g, &b);
        EXPECT_NEAR(r, naive(img, x, y, 0, Edge::Wrap), kTol16) << x << "," << y;
        EXPECT_NEAR(g, naive(img, x, y, 1, Edge::Wrap), kTol16) << x << "," << y;
        EXPECT_NEAR(b, naive(img, x, y, 2, Edge::Wrap), kTol16) << x << "," << y;
        EXPECT_FLOAT_EQ(c.g, float(g) * 1.5259022e-5f);
        EXPECT_FLOAT_EQ(MP_getPixelBilinearFloatGWrapped(x, y, W, H, img.data()), c.g);
    }
    // (-0.5, 0) is the even mix of the last and the first pixel of row 0.
    uint32_t r, g, b;
    MP_getPixelBilinear32Wrapped(-0.5f, 0, W, H, img.data(), &r, &g, &b);
    EXPECT_NEAR(r, (img[0] + img[(W - 1) * 3]) / 2.0, 1.0);
}

TEST(Samplers, EightBitSamplers)
{
    const auto img = image8();
    const std::vector<std::pair<float, float>> pos = {{2.5f, 3.5f}, {0.3f, 0.9f}, {12.7f, 6.2f}, {-14.5f, 20.25f}};
    for (auto [x, y] : pos) {
        const MP_Color c = MP_getPixelBilinear8Float(x, y, W, H, img.data());
        if (x >= 0) {
            EXPECT_NEAR(c.r * 65535.0, naive(img, x, y, 0, Edge::Clamp, 256.0), kTol16) << x << "," << y;
            const MP_Float2 two = MP_getPixelBilinear8Float2(x, y, W, H, img.data());
            EXPECT_EQ(two.a, c.r);
            EXPECT_EQ(two.b, c.g);
            EXPECT_FLOAT_EQ(float(MP_getPixelBilinear8G(x, y, W, H, img.data())) * 1.5259022e-5f, c.g);
        }
        const MP_Color cw = MP_getPixelBilinear8FloatWrapped(x, y, W, H, img.data());
        EXPECT_NEAR(cw.b * 65535.0, naive(img, x, y, 2, Edge::Wrap, 256.0), kTol16) << x << "," << y;
        const int32_t gw = MP_getPixelBilinear8GWrapped(x, y, W, H, img.data());
        EXPECT_FLOAT_EQ(MP_getPixelBilinear8GFloatWrapped(x, y, W, H, img.data()), float(gw) * 1.5259022e-5f);
        EXPECT_FLOAT_EQ(float(gw) * 1.5259022e-5f, cw.g);
    }
    // White tops out at 65280.
    const std::vector<uint8_t> white(size_t(W) * H * 3, 255);
    EXPECT_NEAR(MP_getPixelBilinear8Float(4.3f, 2.8f, W, H, white.data()).g, 65280.0f / 65535.0f, 1e-6);
}

TEST(Samplers, PairSamplerAddsBothImages)
{
    const auto a = image8();
    std::vector<uint8_t> b(a.rbegin(), a.rend());
    for (auto [x, y] : std::vector<std::pair<float, float>>{{3.3f, 2.6f}, {-0.5f, 6.5f}, {12.9f, 0.1f}}) {
        uint32_t acc[5] = {1, 2, 3, 4, 5};
        MP_addPixelBilinear8PairWrapped(x, y, W, H, a.data(), b.data(), &acc[0], &acc[1], &acc[2], &acc[3], &acc[4]);
        const MP_Color ca = MP_getPixelBilinear8FloatWrapped(x, y, W, H, a.data());
        const MP_Color cb = MP_getPixelBilinear8FloatWrapped(x, y, W, H, b.data());
        // The difference form gives the same values as the weighted sum.
        EXPECT_FLOAT_EQ(float(acc[0] - 1) * 1.5259022e-5f, ca.r);
        EXPECT_FLOAT_EQ(float(acc[1] - 2) * 1.5259022e-5f, ca.g);
        EXPECT_FLOAT_EQ(float(acc[2] - 3) * 1.5259022e-5f, ca.b);
        EXPECT_FLOAT_EQ(float(acc[3] - 4) * 1.5259022e-5f, cb.r);
        EXPECT_FLOAT_EQ(float(acc[4] - 5) * 1.5259022e-5f, cb.b);
    }
    // Far-away coordinates are reduced by their remainder first.
    uint32_t far[5] = {}, near[5] = {};
    MP_addPixelBilinear8PairWrapped(13.0f * 1000 + 2.5f, -7.0f * 500 + 1.5f, W, H, a.data(), b.data(), &far[0],
                                    &far[1], &far[2], &far[3], &far[4]);
    MP_addPixelBilinear8PairWrapped(2.5f, 1.5f, W, H, a.data(), b.data(), &near[0], &near[1], &near[2], &near[3],
                                    &near[4]);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(far[i], near[i]);
}

TEST(Samplers, EdgeRules)
{
    std::vector<uint16_t> white(size_t(W) * H * 3, 65535);
    MP_Color c = MP_getPixelBilinearFloat(W - 1, H - 1, W, H, white.data());
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.b, 1.0f);

    const auto img = image16();
    // Half a pixel past the last column reads only the last column.
    uint32_t r, g, b;
    MP_getPixelBilinear32(W - 0.5f, 0, W, H, img.data(), &r, &g, &b);
    EXPECT_EQ(r, img[(W - 1) * 3]);
    // The fast rule sends negative indices to the last pixel.
    MP_getPixelNearest32Fast(-1, 0, W, H, img.data(), &r, &g, &b);
    EXPECT_EQ(r, img[(W - 1) * 3]);
    EXPECT_EQ(g, img[(W - 1) * 3 + 1]);
    MP_getPixelNearest32Fast(4.9f, 2.2f, W, H, img.data(), &r, &g, &b);
    EXPECT_EQ(b, img[(2 * W + 4) * 3 + 2]);
    MP_getPixelNearest32Fast(4, 100, W, H, img.data(), &r, &g, &b);
    EXPECT_EQ(r, img[((H - 1) * W + 4) * 3]);
    // Inside the image the fast samplers agree with the clamped ones.
    for (auto [x, y] : std::vector<std::pair<float, float>>{{3.2f, 4.7f}, {0.5f, 0.5f}, {11.25f, 5.75f}}) {
        uint32_t f[3], s[3];
        MP_getPixelBilinear32Fast(x, y, W, H, img.data(), &f[0], &f[1], &f[2]);
        MP_getPixelBilinear32(x, y, W, H, img.data(), &s[0], &s[1], &s[2]);
        EXPECT_EQ(f[0], s[0]);
        EXPECT_EQ(f[2], s[2]);
        EXPECT_FLOAT_EQ(MP_getPixelBilinearFloatFast(x, y, W, H, img.data()).g, float(s[1]) * 1.5259022e-5f);
    }
}

TEST(Samplers, WrappedNeverHangsOnBadInput)
{
    const auto img = image16();
    const auto img8 = image8();
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float bad : {nan, inf, -inf}) {
        const MP_Color c = MP_getPixelBilinearFloatWrapped(bad, 1, W, H, img.data());
        EXPECT_EQ(c.r, 0.0f);
        EXPECT_EQ(MP_getPixelBilinearFloatGWrapped(1, bad, W, H, img.data()), 0.0f);
        EXPECT_EQ(MP_getPixelBilinear8GWrapped(bad, bad, W, H, img8.data()), 0);
        uint32_t acc[5] = {};
        MP_addPixelBilinear8PairWrapped(bad, 0, W, H, img8.data(), img8.data(), &acc[0], &acc[1], &acc[2], &acc[3],
                                        &acc[4]);
        EXPECT_EQ(acc[0], 0u);
    }
    for (int size : {0, -5}) {
        EXPECT_EQ(MP_getPixelBilinearFloatWrapped(1.5f, 1.5f, size, H, img.data()).g, 0.0f);
        EXPECT_EQ(MP_getPixelBilinear8GFloatWrapped(1.5f, 1.5f, W, size, img8.data()), 0.0f);
    }
    // Coordinates far beyond float's integer range still land in the image:
    // such floats are whole numbers, so the sample is exactly the pixel at
    // their remainders.
    const double rx = std::fmod(double(-3e30f), double(W));
    const int px = int(rx < 0.0 ? rx + W : rx);
    const int py = int(std::fmod(double(1e12f), double(H)));
    uint32_t r = 0, g = 0, b = 0;
    MP_getPixelBilinear32Wrapped(-3e30f, 1e12f, W, H, img.data(), &r, &g, &b);
    const uint16_t* pixel = img.data() + (size_t(py) * W + px) * 3;
    EXPECT_EQ(r, pixel[0]);
    EXPECT_EQ(g, pixel[1]);
    EXPECT_EQ(b, pixel[2]);
    // The clamped and fast rules read an edge pixel.
    const MP_Color cn = MP_getPixelBilinearFloat(nan, inf, W, H, img.data());
    EXPECT_FLOAT_EQ(cn.r, float(img[((H - 1) * W) * 3]) * 1.5259022e-5f);
}

class ZoomSamplers : public ::testing::Test {
protected:
    void SetUp() override { MP_UI_CalcZoomTable(1); }
};

TEST_F(ZoomSamplers, WeightsFromTheZoomTable)
{
    const auto img = image16();
    // Fractions 0.5 select entry 127 of the linear table.
    uint16_t r, g, b;
    MP_getPixelZoomTable16(2.5f, 3.0f, W, H, img.data(), &r, &g, &b);
    const int32_t wx = MP_ZoomTable[127];
    const uint16_t* p = img.data() + (3 * W + 2) * 3;
    const int32_t left = (p[0] * 16384) >> 14, right = (p[3] * 16384) >> 14;
    EXPECT_EQ(r, uint16_t((left * (16384 - wx) + right * wx) >> 14));
    for (auto [x, y] : positions()) {
        MP_getPixelZoomTable16(x, y, W, H, img.data(), &r, &g, &b);
        // Fractions are quantised to 1/255: within a few steps of the exact value.
        EXPECT_NEAR(g, naive(img, x, y, 1, Edge::Clamp), 65535.0 / 255.0 + 3) << x << "," << y;
    }
}

TEST_F(ZoomSamplers, RowsMatchTheSinglePixelSampler)
{
    const auto img = image16();
    const float x0 = -2.3f, dx = 0.9f, y = 3.4f;
    std::vector<uint16_t> row(W * 3, 7), skip(W * 3, 7), indexed(W * 3, 7), indexedSkip(W * 3, 7);
    std::vector<uint32_t> table(W * MP_ZOOM_COLUMN_ENTRY, 0xDEADu);
    MP_getRowZoomTable16(x0, dx, y, W, H, img.data(), row.data());
    MP_getRowZoomTable16Skip(x0, dx, y, W, H, img.data(), skip.data());
    MP_calcZoomColumnTable(x0, dx, W, table.data());
    MP_getRowZoomTable16IndexedSkip(y, W, H, img.data(), indexedSkip.data(), table.data());
    float x = x0;
    for (int i = 0; i < W; ++i, x += dx) {
        uint16_t px[3];
        MP_getPixelZoomTable16(x, y, W, H, img.data(), &px[0], &px[1], &px[2]);
        EXPECT_EQ(row[i * 3], px[0]) << i;
        EXPECT_EQ(row[i * 3 + 2], px[2]) << i;
        const int k = int(std::trunc(x));
        const bool inside = k >= 0 && k < W;
        EXPECT_EQ(table[i * 4 + 3], inside ? 1u : 0u) << i;
        for (int ch = 0; ch < 3; ++ch) {
            EXPECT_EQ(skip[i * 3 + ch], inside ? px[ch] : 7) << i;
            EXPECT_EQ(indexedSkip[i * 3 + ch], inside ? px[ch] : 7) << i;
        }
    }
    // A row whose positions all lie inside: the plain indexed row equals the plain row.
    MP_calcZoomColumnTable(0.25f, 0.75f, W, table.data());
    MP_getRowZoomTable16Indexed(y, W, H, img.data(), indexed.data(), table.data());
    MP_getRowZoomTable16(0.25f, 0.75f, y, W, H, img.data(), row.data());
    EXPECT_EQ(indexed, row);
}

TEST_F(ZoomSamplers, ColumnTable)
{
    std::vector<uint32_t> table(W * 4, 99);
    MP_calcZoomColumnTable(-2.0f, 1.0f, W, table.data());
    EXPECT_EQ(table[3], 0u);
    EXPECT_EQ(table[0], 99u);  // invalid entries keep their other values
    EXPECT_EQ(table[7], 0u);
    EXPECT_EQ(table[8], 0u);
    EXPECT_EQ(table[9], 3u);
    EXPECT_EQ(table[10], uint32_t(MP_ZoomTable[0]));
    EXPECT_EQ(table[11], 1u);
    // The last valid column pairs with itself.
    MP_calcZoomColumnTable(W - 1.5f, 1.0f, W, table.data());
    EXPECT_EQ(table[1 * 4 + 0], uint32_t(W - 1) * 3);
    EXPECT_EQ(table[1 * 4 + 1], uint32_t(W - 1) * 3);
    EXPECT_EQ(table[1 * 4 + 2], uint32_t(MP_ZoomTable[127]));
    EXPECT_EQ(table[2 * 4 + 3], 0u);
}

}  // namespace

}  // namespace samplers_test
