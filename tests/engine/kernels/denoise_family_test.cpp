// The de-noise family by key: in place against separate buffers, with and
// without layer effects, and on a real photo with added noise.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/denoise_test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace denoise_family_test {

namespace {

using namespace denoisetest;

struct Key {
    const char* name;
    int splineRow;  // -1: none
    int layerRow;   // the row holding method and opacity (none for the sub-average)
    int geometryRow;
    std::function<void(Params&)> moderate;
};

const Key kKeys[] = {
    {"MP_calcPixelDeNoiseAverage", 1, 2, 3, [](Params& p) { p.p[0][0] = 0.5f; }},
    {"MP_calcPixelSubDeNoiseAverage", -1, -1, 2, [](Params& p) { p.p[0][0] = 1.0f, p.p[1][0] = 0.8f; }},
    {"MP_calcPixelDeNoiseMedian", 1, 2, 3, [](Params& p) { p.p[0][0] = 1.0f; }},
    {"MP_calcPixelDeNoiseVariance", 2, 3, 4, [](Params& p) { p.p[0][0] = 0.06f, p.p[1][0] = 1.0f; }},
    {"MP_calcPixelDeNoiseMinMax", 1, 2, 3, [](Params& p) { p.p[0][0] = 0.5f; }},
    {"MP_calcPixelDeNoiseGapfill", 3, 4, 5, [](Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.2f, p.p[2][0] = 0.5f; }},
    {"MP_calcPixelDeNoiseIterative", 3, 4, 5, [](Params& p) { p.p[0][0] = 0.06f, p.p[1][0] = 0.2f, p.p[2][0] = 0.7f; }},
};

void PrintTo(const Key& k, std::ostream* os) { *os << k.name; }

std::unique_ptr<Params> settings(const Key& k, bool effects)
{
    auto p = std::make_unique<Params>();
    MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 4.0f;
    if (k.splineRow >= 0)
        for (int i = 0; i < 6; ++i) {
            p->p[k.splineRow][2 * i] = 0.2f * float(i);
            p->p[k.splineRow][2 * i + 1] = 1.0f;
        }
    if (k.layerRow >= 0) {
        p->p[k.layerRow][0] = effects ? 4.0f : 0.0f;  // average
        p->p[k.layerRow][1] = effects ? 70.0f : 100.0f;
    }
    k.moderate(*p);
    if (effects) addEllipse(*p, k.geometryRow);
    return p;
}

class DeNoiseFamily : public ::testing::TestWithParam<Key> {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }

    static int32_t byKey(const Key& k, int w, int h, uint16_t* src, uint16_t* dst, Params& p)
    {
        return MP_calcPixelByName(k.name, w, h, src, dst, 6, 6, &p, -1, 0.0f, 1.0f);
    }
};

TEST_P(DeNoiseFamily, InPlaceEqualsSeparateBuffers)
{
    const Key& k = GetParam();
    const int w = 53, h = 41;
    const std::vector<uint16_t> src = addNoise(testutil::MakeRGB48(w, h, 40), 2500.0, 41);
    for (int panorama : {0, 1})
        for (bool effects : {false, true}) {
            SCOPED_TRACE(testing::Message() << "panorama " << panorama << " effects " << effects);
            MP_UI_SetPanoramaMode(panorama);
            std::vector<uint16_t> in = src, separate(src.size(), 9);
            auto p = settings(k, effects);
            ASSERT_EQ(byKey(k, w, h, in.data(), separate.data(), *p), MP_SUCCESS);
            EXPECT_EQ(in, src) << "the source was written";
            std::vector<uint16_t> inPlace = src;
            auto q = settings(k, effects);
            ASSERT_EQ(byKey(k, w, h, inPlace.data(), inPlace.data(), *q), MP_SUCCESS);
            EXPECT_EQ(inPlace, separate);
            EXPECT_GT(kerneltest::maxDiff(separate, src), 100);
        }
}

TEST_P(DeNoiseFamily, LowersTheNoiseOfARealPhoto)
{
    const Key& k = GetParam();
    const char* path = "/usr/share/backgrounds/mate/nature/GreenMeadow.jpg";
    if (!std::filesystem::exists(path)) path = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";
    int pw = 0, ph = 0;
    const std::vector<uint16_t> photo = kerneltest::loadPhoto(path, &pw, &ph);
    ASSERT_FALSE(photo.empty()) << path;
    // A 480 x 320 cut from the middle keeps the window kernels quick.
    const int w = std::min(480, pw), h = std::min(320, ph);
    const int x0 = (pw - w) / 2, y0 = (ph - h) / 2;
    std::vector<uint16_t> clean(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        std::copy_n(&photo[(size_t(y0 + y) * pw + x0) * 3], size_t(w) * 3, &clean[size_t(y) * w * 3]);
    std::vector<uint16_t> noisy = addNoise(clean, 2500.0, 42);

    std::vector<uint16_t> out(noisy.size());
    auto p = settings(k, false);
    ASSERT_EQ(byKey(k, w, h, noisy.data(), out.data(), *p), MP_SUCCESS);
    const double before = psnr(noisy, clean);
    const double after = psnr(out, clean);
    std::printf("%-32s PSNR %.2f dB -> %.2f dB\n", k.name, before, after);
    EXPECT_GT(after, before + 0.5);

    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(kerneltest::savePNG(dir + "/denoise_noisy.png", noisy, w, h));
    EXPECT_TRUE(kerneltest::savePNG(dir + "/denoise_" + std::string(k.name + 12) + ".png", out, w, h));
}

INSTANTIATE_TEST_SUITE_P(Keys, DeNoiseFamily, ::testing::ValuesIn(kKeys),
                         [](const ::testing::TestParamInfo<Key>& info) { return std::string(info.param.name + 12); });

}  // namespace

}  // namespace denoise_family_test
