// What every small-window key shares: the same bytes whatever the thread
// count, in place or apart, also through the dispatcher; the table entries;
// pixels outside every geometry shape; an abort; a real photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernels/mp_ditherfs.h"
#include "engine/kernels/mp_doppler.h"
#include "engine/kernels/mp_morphology.h"
#include "engine/kernels/mp_rangesharpen.h"
#include "engine/kernels/mp_removeartifacts.h"
#include "engine/kernels/mp_subsharpen.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_geometry.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace smallwindow_keys_test {

namespace {

using Image = std::vector<uint16_t>;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

void curve(Params& p, int row, float value)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = value;
    }
}

struct Key {
    const char* name;
    Kernel run;
    bool readsDst;  // the picture is taken from dst, the source is not read
    int layerRow;   // -1: none
    int geometryRow;
    int radius;     // as the kernel table lists them
    int splineRow;
    int tableGeometryRow;
    std::function<void(Params&)> set;
};

const Key kKeys[] = {
    {"Sharpen", MP_calcPixelSharpen, false, 2, 3, 1, 1, 3,
     [](Params& p) {
         p.p[0][0] = 0.8f;
         curve(p, 1, 1.0f);
     }},
    {"SubSharpen", MP_calcPixelSubSharpen, false, -1, 2, 1, -1, 2,
     [](Params& p) {
         p.p[0][0] = 0.8f;
         p.p[1][0] = 0.7f;
     }},
    {"Erode", MP_calcPixelErode, false, 3, 4, 10, 2, 4,
     [](Params& p) {
         p.p[0][0] = 0.25f;
         p.p[1][0] = 0.5f;
         curve(p, 2, 1.0f);
     }},
    {"Dilate", MP_calcPixelDilate, false, 3, 4, 10, 2, 4,
     [](Params& p) {
         p.p[0][0] = 0.25f;
         p.p[1][0] = 0.5f;
         curve(p, 2, 1.0f);
     }},
    {"Doppler", MP_calcPixelDoppler, false, 3, 4, 10, 2, 4,
     [](Params& p) {
         p.p[0][0] = 0.3f;
         p.p[1][0] = 0.5f;
         curve(p, 2, 0.8f);
     }},
    {"DitherFS", MP_calcPixelDitherFS, true, 1, 2, 0, -1, 2, [](Params& p) { p.p[0][0] = 0.5f; }},
    {"RemoveArtifacts", MP_calcPixelRemoveArtifacts, true, 3, 4, 0, -1, 4,
     [](Params& p) {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.5f;
         p.p[2][0] = 0.5f;
     }},
};

std::unique_ptr<Params> params(const Key& k)
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    if (k.layerRow >= 0) p->p[k.layerRow][1] = 100.0f;
    k.set(*p);
    return p;
}

// One soft ellipse in the middle of the picture.
void ellipse(Params& p, int row)
{
    const float set[MP_GEOMETRY_VALUES] = {1.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    std::copy(set, set + MP_GEOMETRY_VALUES, p.p[row]);
}

std::string key(const Key& k) { return std::string("MP_calcPixel") + k.name; }

uint16_t throughFloat(uint16_t v) { return uint16_t(int32_t(float(v) * 1.5259022e-5f * 65535.0f)); }

class SmallWindowKeys : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override
    {
        MP_SetProgressSink(nullptr);
        MP_UI_SetAbort(0);
        g_kernelProgressStep = -1;
        g_kernelProgressOffset = 0.0f;
        g_kernelProgressScale = 1.0f;
        MP_InitValues(4);
    }
};

TEST_F(SmallWindowKeys, SameBytesAtAnyThreadCountInPlaceApartAndByKey)
{
    // 203 rows: several passes of either length at one thread.
    const int w = 61, h = 203;
    const Image picture = testutil::MakeRGB48(w, h, 5);
    const Image other = testutil::MakeRGB48(w, h, 99);
    for (const Key& k : kKeys) {
        SCOPED_TRACE(k.name);
        Image first;
        for (int threads : {1, 3, 8}) {
            MP_InitValues(threads);
            for (bool inPlace : {true, false}) {
                auto p = params(k);
                Image a = picture, b(picture.size(), 4242);
                // Apart: a dst reader gets the picture in dst and something else as source.
                if (!inPlace && k.readsDst) a = other, b = picture;
                uint16_t* dst = inPlace ? a.data() : b.data();
                ASSERT_EQ(k.run(w, h, a.data(), dst, 6, 6, p.get()), MP_SUCCESS);
                const Image result(dst, dst + picture.size());
                if (first.empty()) {
                    first = result;
                } else {
                    ASSERT_EQ(result, first) << threads << " threads" << (inPlace ? " in place" : " apart");
                }
                if (!inPlace) {
                    EXPECT_EQ(a, k.readsDst ? other : picture) << "the source was written";
                }
            }
        }
        EXPECT_GT(kerneltest::maxDiff(first, picture), 100);

        MP_InitValues(4);
        auto p = params(k);
        Image in = picture, out = k.readsDst ? picture : Image(picture.size());
        ASSERT_EQ(MP_calcPixelByName(key(k).c_str(), w, h, in.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(out, first);
    }
}

TEST_F(SmallWindowKeys, TableEntriesAsBuilt)
{
    for (const Key& k : kKeys) {
        SCOPED_TRACE(k.name);
        const MP_KernelEntry* e = MP_FindKernel(key(k).c_str());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->run, k.run) << "still on the not-implemented list";
        EXPECT_EQ(MP_isCPUKernel(key(k).c_str()), 1);
        auto p = params(k);
        EXPECT_EQ(MP_getKernelRadius(key(k).c_str(), p.get()), k.radius);
        EXPECT_EQ(MP_getSplineParamRow(key(k).c_str()), k.splineRow);
        EXPECT_EQ(MP_getGeometryParamRow(key(k).c_str()), k.tableGeometryRow);
    }
}

TEST_F(SmallWindowKeys, PixelsOutsideEveryShapeKeepTheirValue)
{
    const int w = 48, h = 40;
    const Image picture = testutil::MakeRGB48(w, h, 8);
    for (const Key& k : kKeys) {
        SCOPED_TRACE(k.name);
        auto p = params(k);
        ellipse(*p, k.geometryRow);
        Image src = picture, dst = k.readsDst ? picture : Image(picture.size(), 1);
        ASSERT_EQ(k.run(w, h, src.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        ASSERT_NE(p->geometry_needed, 0);
        int outside = 0, changedInside = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float g = MP_calcGeometryMethodOpacity(x, y, w, h, k.geometryRow, p.get());
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (size_t(y) * w + x) * 3 + c;
                    if (g <= 0.0f) {
                        // SubSharpen copies such pixels; the others pass them through the 0..1 scale.
                        const uint16_t want = k.run == MP_calcPixelSubSharpen ? picture[i] : throughFloat(picture[i]);
                        ASSERT_EQ(dst[i], want) << x << "," << y;
                        ++outside;
                    } else if (g >= 1.0f) {
                        changedInside += dst[i] != throughFloat(picture[i]) && dst[i] != picture[i];
                    }
                }
            }
        EXPECT_GT(outside, 0);
        EXPECT_GT(changedInside, 0);
    }
}

TEST_F(SmallWindowKeys, ScratchBufferAsPictureIsRefused)
{
    const int w = 8, h = 8;
    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(w) * h * 6));
    ASSERT_NE(scratch, nullptr);
    Image other = testutil::MakeRGB48(w, h, 2);
    for (const Key& k : kKeys) {
        if (k.run == MP_calcPixelRemoveArtifacts) continue;  // works on blocks of its own
        SCOPED_TRACE(k.name);
        auto p = params(k);
        EXPECT_EQ(k.run(w, h, other.data(), scratch, 6, 6, p.get()), MP_INVALIDPARAMETER);
    }
    EXPECT_EQ(MP_calcPixelSharpen(w, h, other.data(), other.data(), 6, 6, nullptr), MP_ZEROPOINTER);
}

TEST_F(SmallWindowKeys, AnAbortLeavesNoHalfPicture)
{
    // One thread, 200 rows: several passes. The sink raises the abort flag at
    // the kernel's first report.
    static const MP_ProgressSink sink{[](int32_t, float) { MP_UI_SetAbort(1); }, nullptr};
    const int w = 40, h = 200;
    const Image picture = testutil::MakeRGB48(w, h, 31);
    const Image before(picture.size(), 777);
    for (const Key& k : kKeys) {
        SCOPED_TRACE(k.name);
        MP_InitValues(1);
        auto p = params(k);
        Image src = picture, full = k.readsDst ? picture : Image(picture.size());
        ASSERT_EQ(k.run(w, h, src.data(), full.data(), 6, 6, p.get()), MP_SUCCESS);

        MP_SetProgressSink(&sink);
        g_kernelProgressStep = 0;
        p = params(k);
        Image dst = k.readsDst ? picture : before;
        ASSERT_EQ(k.run(w, h, src.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        MP_SetProgressSink(nullptr);
        EXPECT_EQ(MP_UI_GetAbort(), 1);
        MP_UI_SetAbort(0);
        if (k.run == MP_calcPixelDitherFS) {
            EXPECT_EQ(dst, full) << "the scan finishes whatever the abort flag says";
        } else if (k.run == MP_calcPixelSharpen || k.run == MP_calcPixelSubSharpen) {
            int finished = 0;
            for (int y = 0; y < h; ++y) {
                const size_t a = size_t(y) * w * 3, b = a + size_t(w) * 3;
                const bool untouched = std::equal(dst.begin() + a, dst.begin() + b, before.begin() + a);
                const bool done = std::equal(dst.begin() + a, dst.begin() + b, full.begin() + a);
                ASSERT_TRUE(untouched || done) << "row " << y;
                finished += done;
            }
            EXPECT_GT(finished, 0);
            EXPECT_LT(finished, h);
        } else {
            // Stepped, scratch-built or two-stage: nothing half done reaches dst.
            EXPECT_EQ(dst, k.readsDst ? picture : before);
        }
    }
}

TEST_F(SmallWindowKeys, ARealPhotoThroughEveryKey)
{
    const char* path = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";
    int cw = 0, ch = 0;
    const Image photo = kerneltest::loadPhoto(path, &cw, &ch);
    ASSERT_FALSE(photo.empty()) << path;
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(kerneltest::savePNG(dir + "/smallwindow_source.png", photo, cw, ch));

    struct Shot {
        const char* file;
        const Key* key;
        std::function<void(Params&)> more;
    };
    const Shot shots[] = {
        {"sharpen", &kKeys[0], [](Params& p) { p.p[0][0] = 1.0f; }},
        {"subsharpen", &kKeys[1], [](Params& p) { p.p[0][0] = 1.0f, p.p[1][0] = 1.0f; }},
        {"erode", &kKeys[2], [](Params& p) { p.p[0][0] = 0.6f; }},
        {"dilate", &kKeys[3], [](Params& p) { p.p[0][0] = 0.6f; }},
        {"doppler", &kKeys[4], [](Params& p) { p.p[0][0] = 1.0f; }},
        {"ditherfs_0.5", &kKeys[5], [](Params& p) { p.p[0][0] = 0.5f; }},
        {"ditherfs_1", &kKeys[5], [](Params& p) { p.p[0][0] = 1.0f; }},
        {"removeartifacts", &kKeys[6], [](Params& p) { p.p[1][0] = 1.0f, p.p[2][0] = 0.3f; }},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.file);
        auto p = params(*s.key);
        s.more(*p);
        Image in = photo, out = s.key->readsDst ? photo : Image(photo.size());
        ASSERT_EQ(s.key->run(cw, ch, in.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_GT(kerneltest::maxDiff(out, photo), 1000);
        EXPECT_TRUE(kerneltest::savePNG(dir + "/smallwindow_" + s.file + ".png", out, cw, ch));
    }
}

}  // namespace

}  // namespace smallwindow_keys_test
