// The eight lens-effect keys together: the same bytes for any thread count,
// in place or apart and through the dispatcher; an abort before the call
// leaves the destination; a real photo through every key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/kernels/mp_bokeh.h"
#include "engine/kernels/mp_centerlight.h"
#include "engine/kernels/mp_focus.h"
#include "engine/kernels/mp_tilt.h"
#include "engine/kernels/mp_vignette.h"
#include "engine/dispatch/mp_dispatch.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"
#include "tests/engine/kernels/lens_test_util.h"

namespace lens_keys_test {

namespace {

using namespace lenstest;

struct Key {
    const char* name;
    Kernel run;
    std::function<std::unique_ptr<Params>()> params;
};

std::unique_ptr<Params> with(int layerRow, std::initializer_list<std::pair<int, float>> sliders, int radius = 0)
{
    auto p = baseParams(layerRow);
    for (const auto& [row, v] : sliders) p->p[row][0] = v;
    if (radius > 0) MP_calcKernelWidths(radius, p.get());
    return p;
}

const std::vector<Key>& keys()
{
    static const std::vector<Key> k = {
        {"Focus", MP_calcPixelFocus,
         [] {
             auto p = with(3, {{0, 0.012f}, {1, 0.2f}}, 6);
             p->p[2][0] = 0.4f;
             p->p[2][1] = 0.6f;
             return p;
         }},
        {"CenterLight", MP_calcPixelCenterLight,
         [] {
             auto p = with(4, {{0, 0.8f}, {1, 0.2f}, {2, 0.4f}});
             p->p[3][1] = 0.45f;
             return p;
         }},
        {"Vignette", MP_calcPixelVignette,
         [] {
             auto p = with(5, {{0, 0.3f}, {1, 0.2f}, {2, 0.3f}});
             p->p[3][1] = 0.45f;
             p->p[4][2] = 1.0f;
             p->p[4][3] = 0.8f;
             p->p[4][4] = 0.6f;
             return p;
         }},
        {"TiltShift", MP_calcPixelTiltShift,
         [] {
             auto p = with(4, {{0, 0.01f}, {1, 0.3f}, {2, 0.7f}}, 5);
             p->p[3][0] = 0.0f;
             p->p[3][1] = 0.6f;
             p->p[3][2] = 1.0f;
             p->p[3][3] = 0.4f;
             return p;
         }},
        {"TiltColor", MP_calcPixelTiltColor,
         [] {
             auto p = with(4, {{0, 0.6f}, {1, 0.7f}});
             p->p[2][0] = 0.0f;
             p->p[2][1] = 0.0f;
             p->p[2][2] = 1.0f;
             p->p[2][3] = 1.0f;
             p->p[3][2] = 0.3f;
             p->p[3][3] = 0.5f;
             p->p[3][4] = 1.0f;
             return p;
         }},
        {"TiltGamma", MP_calcPixelTiltGamma,
         [] {
             auto p = with(3, {{0, 0.8f}, {1, 0.3f}});
             p->p[2][0] = 0.5f;
             p->p[2][1] = 0.0f;
             p->p[2][2] = 0.5f;
             p->p[2][3] = 1.0f;
             return p;
         }},
        {"BokehBlur", MP_calcPixelBokehBlur,
         [] { return with(6, {{0, 0.0f}, {1, 0.3f}, {3, 0.8f}, {4, 0.4f}}); }},
        {"BokehLight", MP_calcPixelBokehLight,
         [] { return with(6, {{0, 0.0f}, {1, 0.3f}, {3, 0.6f}, {4, 0.4f}}); }},
    };
    return k;
}

class LensKeys : public LensFixture {
protected:
    void SetUp() override
    {
        LensFixture::SetUp();
        plant(MP_BOKEH_FIRST_SLOT, hexagon(31), 31, 31);
        plant(MP_BOKEH_LIGHT_FIRST_SLOT, hexagon(31), 31, 31);
    }
    void TearDown() override
    {
        MP_FreeTextureSlot(MP_BOKEH_FIRST_SLOT);
        MP_FreeTextureSlot(MP_BOKEH_LIGHT_FIRST_SLOT);
        LensFixture::TearDown();
    }
};

TEST_F(LensKeys, SameBytesForAnyThreadCountInPlaceApartAndByKey)
{
    const int w = 61, h = 45;
    const Image src = textured(w, h, 17);
    for (const Key& key : keys()) {
        SCOPED_TRACE(key.name);
        for (const bool effect : {false, true}) {
            Image first;
            for (const int threads : {1, 3, 8}) {
                MP_InitValues(threads);
                for (const bool inPlace : {false, true}) {
                    auto p = key.params();
                    if (effect) {
                        // Full workers: a layer method, some transparency, and a shape.
                        int layer = 0;
                        while (!(p->p[layer][1] == 100.0f && p->p[layer][0] == 0.0f)) ++layer;
                        p->p[layer][0] = 4.0f;  // the mean of source and effect
                        p->p[layer][1] = 70.0f;
                        ellipse(*p, layer + 1, 0.5f, 0.25f, 0.5f);
                        p->p[layer + 1][3] = 0.3f;  // soft edge
                    }
                    Image in = src, out(src.size(), 0);
                    uint16_t* dst = inPlace ? in.data() : out.data();
                    ASSERT_EQ(key.run(w, h, in.data(), dst, 6, 6, p.get()), MP_SUCCESS);
                    const Image result(dst, dst + src.size());
                    if (first.empty()) first = result;
                    else
                        ASSERT_EQ(result, first) << threads << " threads" << (inPlace ? " in place" : "")
                                                 << (effect ? " full" : " plain");
                }
            }
            EXPECT_GT(kerneltest::maxDiff(first, src), 300) << (effect ? "full" : "plain");

            MP_InitValues(4);
            if (effect) continue;
            auto p = key.params();
            Image in = src, out(src.size());
            ASSERT_EQ(MP_calcPixelByName((std::string("MP_calcPixel") + key.name).c_str(), w, h, in.data(),
                                         out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f),
                      MP_SUCCESS);
            EXPECT_EQ(out, first);
        }
    }
}

TEST_F(LensKeys, AnAbortBeforeTheCallLeavesTheDestination)
{
    // Nothing runs while the abort flag is up; the kernels that build their
    // result in the scratch block must not copy a stale one over dst.
    const int w = 40, h = 30;
    const Image src = textured(w, h, 5);
    for (const Key& key : keys()) {
        SCOPED_TRACE(key.name);
        // A first run leaves a finished picture in the scratch block.
        auto p = key.params();
        Image out(src.size());
        ASSERT_EQ(key.run(w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p.get()), MP_SUCCESS);
        MP_UI_SetAbort(1);
        p = key.params();
        Image dst(src.size(), 4242);
        EXPECT_EQ(key.run(w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        MP_UI_SetAbort(0);
        EXPECT_EQ(dst, Image(src.size(), 4242));
    }
}

TEST_F(LensKeys, ARealPhotoThroughEveryKey)
{
    const char* path = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";
    int w = 0, h = 0;
    const Image photo = kerneltest::loadPhoto(path, &w, &h);
    ASSERT_FALSE(photo.empty()) << path;
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(kerneltest::savePNG(dir + "/lens_source.png", photo, w, h));
    for (const Key& key : keys()) {
        SCOPED_TRACE(key.name);
        auto p = key.params();
        if (key.run == MP_calcPixelFocus) {
            p->p[0][0] = 0.03f;  // radius 15 at loop step 2
            p->cpu_loopstep_mulitplier = 15.0f;
            MP_calcKernelWidths(15, p.get());
        } else if (key.run == MP_calcPixelTiltShift) {
            p->p[0][0] = 0.04f;
            p->cpu_loopstep_mulitplier = 10.0f;
            MP_calcKernelWidths(20, p.get());
        } else if (key.run == MP_calcPixelBokehBlur || key.run == MP_calcPixelBokehLight) {
            p->p[1][0] = 0.4f;
        }
        Image out(photo.size());
        ASSERT_EQ(key.run(w, h, const_cast<uint16_t*>(photo.data()), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_GT(kerneltest::maxDiff(out, photo), 1000);
        EXPECT_TRUE(kerneltest::savePNG(dir + "/lens_" + key.name + ".png", out, w, h));
        if (key.run == MP_calcPixelVignette) {
            // Darker towards the corners: the corners keep less of their light than the middle.
            const auto kept = [&](int x0, int y0) {
                double a = 0.0, b = 0.0;
                for (int y = y0; y < y0 + 40; ++y)
                    for (int x = x0; x < x0 + 40; ++x)
                        for (int c = 0; c < 3; ++c) {
                            a += out[(size_t(y) * w + x) * 3 + c];
                            b += photo[(size_t(y) * w + x) * 3 + c];
                        }
                return a / std::max(b, 1.0);
            };
            const double middle = kept(w / 2 - 20, h / 2 - 20);
            for (const auto& corner : {std::pair{0, 0}, std::pair{w - 40, 0}, std::pair{0, h - 40}, std::pair{w - 40, h - 40}})
                EXPECT_LT(kept(corner.first, corner.second), 0.8 * middle) << corner.first << "," << corner.second;
        }
        if (key.run == MP_calcPixelBokehBlur) {
            // A lens blur: the fine detail (steps between neighbours) is mostly gone.
            const auto detail = [&](const Image& im) {
                double sum = 0.0;
                for (int y = 0; y < h; ++y)
                    for (int x = 1; x < w; ++x)
                        sum += std::abs(int(im[(size_t(y) * w + x) * 3 + 1]) - int(im[(size_t(y) * w + x - 1) * 3 + 1]));
                return sum;
            };
            EXPECT_LT(detail(out), 0.3 * detail(photo));
        }
    }
}

}  // namespace

}  // namespace lens_keys_test
