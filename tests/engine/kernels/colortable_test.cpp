// Mapping RGB48 pictures through a 17 x 17 x 17 colour table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/kernels/mp_colortable.h"
#include "engine/mp_layers.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/align_photo.h"

namespace colortable_test {

namespace {

constexpr int kN = 17;

std::vector<float> identityTable(int n)
{
    std::vector<float> t(size_t(n) * n * n * 3);
    for (int i2 = 0; i2 < n; ++i2)
        for (int i1 = 0; i1 < n; ++i1)
            for (int i0 = 0; i0 < n; ++i0) {
                float* e = &t[((size_t(i2) * n + i1) * n + i0) * 3];
                e[0] = float(i0) / float(n - 1);
                e[1] = float(i1) / float(n - 1);
                e[2] = float(i2) / float(n - 1);
            }
    return t;
}

// Independent trilinear evaluation in double precision.
void trilinear(const std::vector<float>& t, int n, const uint16_t* px, double* out)
{
    double x[3];
    int b[3];
    for (int c = 0; c < 3; ++c) {
        x[c] = px[c] / 65535.0 * (n - 1);
        b[c] = std::min(int(std::floor(x[c])), n - 2);
        x[c] -= b[c];
    }
    for (int c = 0; c < 3; ++c) {
        double s = 0;
        for (int corner = 0; corner < 8; ++corner) {
            double w = 1;
            int i[3];
            for (int a = 0; a < 3; ++a) {
                const int up = (corner >> a) & 1;
                i[a] = b[a] + up;
                w *= up ? x[a] : 1.0 - x[a];
            }
            s += w * t[((size_t(i[2]) * n + i[1]) * n + i[0]) * 3 + c];
        }
        out[c] = std::clamp(s, 0.0, 1.0) * 65535.0;
    }
}

class ColorTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetLogOutput(0);
    }
    void TearDown() override { MP_UI_SetLogOutput(0); }
};

TEST_F(ColorTable, IdentityTableKeepsEveryPixel)
{
    auto picture = testutil::MakeRGB48(64, 33, 4);
    picture[0] = picture[1] = picture[2] = 0;
    picture[3] = picture[4] = picture[5] = 65535;
    auto mapped = picture;
    const auto table = identityTable(kN);
    MP_calcLUTtoImage(64, 33, kN, table.data(), 0, mapped.data());
    for (size_t i = 0; i < mapped.size(); ++i) {
        ASSERT_LE(mapped[i], picture[i]) << i;
        ASSERT_GE(mapped[i] + 1, picture[i]) << i;
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(mapped[i], 0);
        EXPECT_EQ(mapped[3 + i], 65535);
    }
}

TEST_F(ColorTable, RandomTableAgreesWithDoubleTrilinear)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> value(-0.1f, 1.1f);  // clamped only after interpolation
    std::vector<float> table(size_t(kN) * kN * kN * 3);
    for (float& v : table) v = value(rng);
    auto picture = testutil::MakeRGB48(50, 37, 11);
    for (int c = 0; c < 3; ++c) picture[c] = 65535;  // full scale on every axis
    auto mapped = picture;
    MP_calcLUTtoImage(50, 37, kN, table.data(), 0, mapped.data());
    for (size_t i = 0; i < picture.size(); i += 3) {
        double ref[3];
        trilinear(table, kN, &picture[i], ref);
        for (int c = 0; c < 3; ++c) ASSERT_NEAR(mapped[i + c], std::floor(ref[c]), 1.0) << i / 3 << " " << c;
    }
}

TEST_F(ColorTable, LayerModeBlendsPixelAndTableColour)
{
    std::vector<float> table(size_t(kN) * kN * kN * 3);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> value(0.0f, 1.0f);
    for (float& v : table) v = value(rng);
    const auto picture = testutil::MakeRGB48(23, 9, 2);
    auto plain = picture;
    MP_calcLUTtoImage(23, 9, kN, table.data(), 0, plain.data());
    for (int mode : {1, 3, 7}) {
        auto layered = picture;
        MP_calcLUTtoImage(23, 9, kN, table.data(), mode, layered.data());
        int changed = 0;
        for (size_t i = 0; i < picture.size(); i += 3) {
            const float u = 1.0f / 65535.0f;
            const MP_Color o{picture[i] * u, picture[i + 1] * u, picture[i + 2] * u};
            double ref[3];
            trilinear(table, kN, &picture[i], ref);
            const MP_Color t{float(ref[0] / 65535.0), float(ref[1] / 65535.0), float(ref[2] / 65535.0)};
            const MP_Color e = MP_calcLayerMethod(o, t, mode);
            const float ev[3] = {e.r, e.g, e.b};
            for (int c = 0; c < 3; ++c) {
                ASSERT_NEAR(layered[i + c], std::clamp(ev[c], 0.0f, 1.0f) * 65535.0f, 2.0) << mode;
                changed += layered[i + c] != plain[i + c];
            }
        }
        EXPECT_GT(changed, 0) << mode;
    }
}

TEST_F(ColorTable, FullScaleSamplesUseOnlyTheLastGridPoint)
{
    // 65535 sits exactly on the last node: no fraction, no node past the end
    // (the table is exactly N^3 entries, so a read beyond shows under ASan).
    for (int n : {2, 5, kN}) {
        std::mt19937 rng{uint32_t(n)};
        std::uniform_real_distribution<float> value(0.0f, 1.0f);
        std::vector<float> table(size_t(n) * n * n * 3);
        for (float& v : table) v = value(rng);
        const uint16_t px[][3] = {{65535, 65535, 65535}, {65535, 0, 0}, {0, 65535, 0}, {0, 0, 65535}};
        for (int mode : {0, 1}) {
            std::vector<uint16_t> image;
            for (const auto& p : px) image.insert(image.end(), p, p + 3);
            const std::vector<uint16_t> before = image;
            MP_calcLUTtoImage(4, 1, n, table.data(), mode, image.data());
            for (int k = 0; k < 4; ++k) {
                const int i0 = px[k][0] ? n - 1 : 0, i1 = px[k][1] ? n - 1 : 0, i2 = px[k][2] ? n - 1 : 0;
                const float* e = &table[((size_t(i2) * n + i1) * n + i0) * 3];
                MP_Color c{e[0], e[1], e[2]};
                if (mode > 0) {
                    const float u = 1.5259022e-5f;
                    c = MP_calcLayerMethod(MP_Color{before[k * 3] * u, before[k * 3 + 1] * u, before[k * 3 + 2] * u},
                                           c, mode);
                }
                const float want[3] = {c.r, c.g, c.b};
                for (int ch = 0; ch < 3; ++ch)
                    EXPECT_EQ(image[size_t(k) * 3 + ch], uint16_t(std::clamp(want[ch], 0.0f, 1.0f) * 65535.0f))
                        << n << " mode " << mode << " pixel " << k << " channel " << ch;
            }
        }
    }
}

TEST_F(ColorTable, TimingLineOnlyWithLogFlag)
{
    const auto table = identityTable(kN);
    auto picture = testutil::MakeRGB48(8, 2, 1);  // fewer rows than threads
    const auto before = picture;
    testing::internal::CaptureStdout();
    MP_calcLUTtoImage(8, 2, kN, table.data(), 0, picture.data());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    MP_UI_SetLogOutput(1);
    testing::internal::CaptureStdout();
    MP_calcLUTtoImage(8, 2, kN, table.data(), 0, picture.data());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(" ms MP_calcLUTtoImage \r\n"), std::string::npos) << out;
    for (size_t i = 0; i < picture.size(); ++i) ASSERT_NEAR(picture[i], before[i], 2);
}

TEST_F(ColorTable, PhotoThroughASwappingTable)
{
    // A table that swaps red and blue moves the photo's channels with it.
    auto photo = alignphoto::Load(alignphoto::kLadyBird, 320, 200);
    ASSERT_GT(photo.w, 0);
    auto table = identityTable(kN);
    for (size_t i = 0; i < table.size(); i += 3) std::swap(table[i], table[i + 2]);
    auto mapped = photo.px;
    MP_calcLUTtoImage(photo.w, photo.h, kN, table.data(), 0, mapped.data());
    for (size_t i = 0; i < mapped.size(); i += 3) {
        ASSERT_NEAR(mapped[i], photo.px[i + 2], 1);
        ASSERT_NEAR(mapped[i + 1], photo.px[i + 1], 1);
        ASSERT_NEAR(mapped[i + 2], photo.px[i], 1);
    }
}

}  // namespace

}  // namespace colortable_test
