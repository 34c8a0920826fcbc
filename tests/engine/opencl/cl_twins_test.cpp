// The compiled OpenCL kernels against their CPU twins, on PoCL's CPU device
// (mode 2). A twin computes what its CPU kernel computes: the same float
// operations in the same order (the device program contracts no
// multiply-adds), with the device's own exp and pow in place of the host's
// tables and powf. Those may differ in the last bit, which can move a
// truncated table index or a truncated output sample by one step, and that
// rarely: two steps of 65535 per sample is the tolerance, and at most one
// sample in a thousand may differ at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/kernels/mp_exposure_synth.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"
#include "tests/engine/opencl/cl_test_util.h"

namespace cl_twins_test {

namespace {

constexpr int kTolerance = 2;


bool kernelInProgram(OpenCLManager* m, const char* name)
{
    cl_int err = 0;
    cl_kernel k = m->clCreateKernel(m->cpu_program, name, &err);
    if (k) m->clReleaseKernel(k);
    return err == CL_SUCCESS && k;
}

// A smooth picture with an edge and noise: flat areas, gradients and
// borders all meet the search.
std::vector<uint16_t> noisyPicture(uint32_t w, uint32_t h, uint32_t seed)
{
    std::vector<uint16_t> img(size_t(w) * h * 3);
    uint32_t s = seed;
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                s = s * 1664525u + 1013904223u;
                const float noise = (float((s >> 8) & 0xFFFF) / 65535.0f - 0.5f) * 0.25f;
                const float base = (x * 2 < w ? 0.25f : 0.7f) + 0.2f * float(y) / float(h) + 0.05f * float(c);
                const float v = std::clamp(base + noise, 0.0f, 1.0f);
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(v * 65535.0f);
            }
    return img;
}

struct Settings {
    float strength;
    float quality;
    bool layer;     // layer method 9 at 70 %
    bool geometry;  // an additive ellipse minus a subtractive near-rectangle
};

void fillParams(Params& p, const Settings& s)
{
    std::memset(&p, 0, sizeof(p));
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 2.0f;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.p[0][0] = s.strength;
    p.p[1][0] = s.quality;
    // Gradation "Maskierung": x 0, .2, ..., 1; y rising, never 0.
    const float ys[6] = {0.3f, 0.5f, 0.9f, 1.0f, 0.8f, 0.6f};
    for (int i = 0; i < 6; ++i) {
        p.p[2][2 * i] = 0.2f * float(i);
        p.p[2][2 * i + 1] = ys[i];
    }
    p.p[3][0] = s.layer ? 9.0f : 0.0f;
    p.p[3][1] = s.layer ? 70.0f : 100.0f;
    if (s.geometry) {
        const float add[8] = {1.0f, 0.35f, 0.3f, 0.2f, 0.5f, 0.9f, 0.4f, 0.5f};
        const float sub[8] = {2.0f, 0.15f, 0.2f, 0.6f, 0.8f, 0.7f, 0.6f, 0.4f};
        std::memcpy(&p.p[4][0], add, sizeof(add));
        std::memcpy(&p.p[4][8 * 2], sub, sizeof(sub));
    }
}

class CLTwins : public cltest::DeviceTest {
protected:
    void SetUp() override
    {
        cltest::DeviceTest::SetUp();
        MP_UI_SetLogOutput(1);
        // Radius 80 of these kernels: margin 40 rows.
        MP_UI_SetUnitKernelMultiplier(0.5f);
    }

    // Runs the executor; returns its timing line (the last line written).
    std::string runExecutor(const char* name, uint32_t w, uint32_t h, uint16_t* src, uint16_t* dst,
                            Params* params, int32_t* result)
    {
        testing::internal::CaptureStdout();
        *result = m->executeKernel(name, w, h, src, dst, 6, 6, params, -1, 0.0f, 1.0f, true, true);
        std::string text = testing::internal::GetCapturedStdout();
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        const size_t nl = text.rfind('\n');
        return nl == std::string::npos ? text : text.substr(nl + 1);
    }
};


// ------------------------------------------------------------------ program

TEST_F(CLTwins, BuiltProgramHoldsTheLuminanceTwinsAndNotTheSwitchedOffKernels)
{
    EXPECT_TRUE(kernelInProgram(m, "MP_calcPixelDeNoiseLumHD"));
    EXPECT_TRUE(kernelInProgram(m, "MP_calcPixelHDLumSharpen"));
    EXPECT_FALSE(kernelInProgram(m, "MP_calcPixelSharpen"));
    EXPECT_FALSE(kernelInProgram(m, "MP_calcPixelDeNoiseLumUHD"));
    EXPECT_FALSE(kernelInProgram(m, "MP_calcPixelUHDLumSharpen"));
}

// ------------------------------------------------------------------- twins

TEST_F(CLTwins, LuminanceKernelsAgreeWithTheirCPUTwins)
{
    struct Case {
        const char* name;
        uint32_t w, h;
        Settings settings;
        bool stripes;
        bool inPlace;
    };
    // Quality 0: K 1, L 1; 0.34: K 2, L 4; 1: K 2, L 10. The striped cases
    // have 3 stripes of 500 rows with 40 margin rows. Width 300 gives
    // work-groups of 256 and 44 columns; small packs put the rows of a
    // stripe into many enqueues.
    MP_UI_SetMaxPixelPerKernelPack(256);
    const Case cases[] = {
        {"MP_calcPixelDeNoiseLumHD", 37, 29, {0.6f, 0.0f, false, false}, false, false},
        {"MP_calcPixelDeNoiseLumHD", 64, 48, {0.8f, 1.0f, false, false}, false, false},
        {"MP_calcPixelDeNoiseLumHD", 64, 48, {0.5f, 0.34f, true, false}, false, true},
        {"MP_calcPixelDeNoiseLumHD", 64, 48, {0.8f, 1.0f, false, true}, false, false},
        {"MP_calcPixelDeNoiseLumHD", 300, 1100, {0.7f, 1.0f, false, false}, true, false},
        {"MP_calcPixelDeNoiseLumHD", 300, 60, {0.7f, 0.5f, true, true}, false, false},
        {"MP_calcPixelDeNoiseLumHD", 40, 1100, {0.7f, 0.34f, true, true}, true, true},
        {"MP_calcPixelHDLumSharpen", 37, 29, {0.6f, 0.0f, false, false}, false, false},
        {"MP_calcPixelHDLumSharpen", 64, 48, {1.0f, 1.0f, false, false}, false, false},
        {"MP_calcPixelHDLumSharpen", 64, 48, {0.5f, 0.34f, true, true}, false, false},
        {"MP_calcPixelHDLumSharpen", 40, 1100, {0.8f, 1.0f, false, true}, true, true},
        {"MP_calcPixelHDLumSharpen", 40, 1100, {0.3f, 0.0f, true, false}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.w) + "x" + std::to_string(c.h) + " q " +
                     std::to_string(c.settings.quality) + (c.settings.layer ? " layer" : "") +
                     (c.settings.geometry ? " geometry" : "") + (c.inPlace ? " in place" : ""));
        const auto src = noisyPicture(c.w, c.h, c.w * 7919u + c.h);

        Params cpuParams;
        fillParams(cpuParams, c.settings);
        std::vector<uint16_t> expected(src.size(), 0);
        std::vector<uint16_t> cpuSrc = src;
        ASSERT_EQ(MP_calcPixelByName(c.name, c.w, c.h, cpuSrc.data(), expected.data(), 6, 6, &cpuParams, -1, 0.0f,
                                     1.0f),
                  MP_SUCCESS);

        // Stripes need more than the stripe estimate (12 x (80 + 250) x 2 x
        // width) and less than the whole picture / 0.9.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, c.stripes ? 12.0 * 330.0 * 2.0 * c.w + 1000.0 : maxAlloc);
        Params params;
        fillParams(params, c.settings);
        std::vector<uint16_t> a = src;
        std::vector<uint16_t> b(src.size(), 0);
        int32_t result = -99;
        const std::string line = runExecutor(c.name, c.w, c.h, a.data(), c.inPlace ? a.data() : b.data(), &params,
                                             &result);
        EXPECT_EQ(result, 0);
        const std::string way = c.stripes ? "zerlegt" : "komplett";
        EXPECT_NE(line.find(std::string(c.name) + "/OCL_CPU/" + way + "(40,500),Err:0"), std::string::npos)
            << line;
        const std::vector<uint16_t>& got = c.inPlace ? a : b;
        EXPECT_LE(cltest::MaxDiff(got, expected), kTolerance);
        size_t differing = 0;
        for (size_t i = 0; i < got.size(); ++i) differing += got[i] != expected[i];
        EXPECT_LE(differing * 1000, got.size()) << differing << " samples differ";
        // The pass changed the picture: the comparison is not between two copies.
        EXPECT_GT(cltest::MaxDiff(got, src), 100);
    }
}

// The layer methods and geometry masks of the kernel source, carried by the
// de-noise twin: every method, and geometry shapes from soft diamonds to hard
// near-rectangles, also wrapped around in panorama mode.
TEST_F(CLTwins, LayerMethodsAndGeometryAgreeWithTheCPU)
{
    const char* name = "MP_calcPixelDeNoiseLumHD";
    const uint32_t w = 48, h = 40;
    const auto src = noisyPicture(w, h, 5);
    auto compare = [&](Params& params, const char* what) {
        SCOPED_TRACE(what);
        Params cpuParams = params;
        std::vector<uint16_t> a = src, expected(src.size()), got(src.size());
        ASSERT_EQ(MP_calcPixelByName(name, w, h, a.data(), expected.data(), 6, 6, &cpuParams, -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        int32_t result = -99;
        const std::string line = runExecutor(name, w, h, a.data(), got.data(), &params, &result);
        ASSERT_EQ(result, 0);
        ASSERT_NE(line.find("/OCL_CPU/komplett"), std::string::npos) << line;
        EXPECT_LE(cltest::MaxDiff(got, expected), kTolerance);
    };

    for (int method = 1; method <= 47; ++method) {
        Params params;
        fillParams(params, {0.9f, 0.5f, false, false});
        params.p[3][0] = float(method);
        params.p[3][1] = method % 2 ? 100.0f : 60.0f;
        compare(params, ("method " + std::to_string(method)).c_str());
    }
    {
        // Opacity above 100 % does not extrapolate.
        Params params;
        fillParams(params, {0.9f, 0.5f, false, false});
        params.p[3][0] = 6.0f;
        params.p[3][1] = 150.0f;
        compare(params, "opacity 150");
    }

    struct Shape {
        float direction, halfWidth, halfHeight, hardness, shape, strength, cx, cy;
    };
    struct GeometryCase {
        const char* what;
        bool panorama;
        std::vector<Shape> sets;
    };
    const GeometryCase geometry[] = {
        {"soft diamond", false, {{1, 0.4f, 0.4f, 0.0f, 0.0f, 1.0f, 0.5f, 0.5f}}},
        {"hard rectangle", false, {{1, 0.3f, 0.25f, 1.0f, 1.0f, 0.8f, 0.45f, 0.55f}}},
        {"ellipse minus ellipse", false,
         {{1, 0.45f, 0.45f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f}, {2, 0.2f, 0.2f, 0.3f, 0.5f, 0.6f, 0.6f, 0.5f}}},
        {"only subtractive", false, {{2, 0.3f, 0.5f, 0.7f, 0.7f, 1.0f, 0.2f, 0.5f}}},
        {"panorama wrap", true, {{1, 0.2f, 0.6f, 0.2f, 0.5f, 1.0f, 0.05f, 0.5f}}},
    };
    for (const GeometryCase& g : geometry) {
        Params params;
        fillParams(params, {0.9f, 0.5f, false, false});
        for (size_t s = 0; s < g.sets.size(); ++s) {
            const Shape& v = g.sets[s];
            const float values[8] = {v.direction, v.halfWidth, v.halfHeight, v.hardness,
                                     v.shape,     v.strength,  v.cx,         v.cy};
            std::memcpy(&params.p[4][8 * (3 * s + 1)], values, sizeof(values));
        }
        MP_UI_SetPanoramaMode(g.panorama ? 1 : 0);
        compare(params, g.what);
        MP_UI_SetPanoramaMode(0);
    }
}

}  // namespace

// ------------------------------------------- exposures and black/white points

namespace {

// Runs one kernel of the built program on the PoCL device directly, as the
// executor would, whatever the CPU-kernel table says.
using cltest::RunOnDevice;

Params exposureParams(float p0, float p1, float lummin, float lummax)
{
    Params p;
    std::memset(&p, 0, sizeof(p));
    MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.p[0][0] = p0;
    p.p[1][0] = p1;
    p.lummin = lummin;
    p.lummax = lummax;
    return p;
}

}  // namespace

TEST_F(CLTwins, ExposureAndBWPointTwinsAgreeWithTheCPU)
{
    struct Case {
        const char* name;
        float p0, p1, lummin, lummax;
    };
    const Case cases[] = {
        {"MP_calcPixelSyntheticExposePicture", 0.5f, 0.0f, 0.0f, 0.0f},
        {"MP_calcPixelSyntheticExposePicture", 0.9f, 0.0f, 0.0f, 0.0f},
        {"MP_calcPixelSyntheticExposePicture", 0.1f, 0.0f, 0.0f, 0.0f},
        {"MP_calcPixelReExposePicture", 0.5f, 1.0f, 0.0f, 0.0f},
        {"MP_calcPixelReExposePicture", 0.8f, 0.2f, 0.0f, 0.0f},
        {"MP_calcPixelbwpoint", 0.0f, 0.0f, 0.15f, 0.8f},
        {"MP_calcPixelbwpoint", 0.0f, 0.0f, 0.0f, 1.0f},
        {"MP_calcPixelbwpoint", 0.0f, 0.0f, 0.6f, 0.6f},  // flat: unchanged on both
    };
    const uint32_t w = 97, h = 61;
    const auto src = noisyPicture(w, h, 4242);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.p0) + " " + std::to_string(c.lummin));
        Params cpu = exposureParams(c.p0, c.p1, c.lummin, c.lummax);
        std::vector<uint16_t> expected(src.size());
        std::vector<uint16_t> cpuSrc = src;
        ASSERT_EQ(MP_calcPixelByName(c.name, w, h, cpuSrc.data(), expected.data(), 6, 6, &cpu, -1, 0.0f, 1.0f), 0);
        std::vector<uint16_t> got(src.size(), 1);
        ASSERT_TRUE(RunOnDevice(m, c.name, w, h, src, got, exposureParams(c.p0, c.p1, c.lummin, c.lummax)));
        EXPECT_LE(cltest::MaxDiff(got, expected), kTolerance);
        if (c.lummax > 0.0f && c.lummax <= c.lummin) {
            EXPECT_EQ(got, src);
        }
    }
}

TEST_F(CLTwins, ExecutorRunsSyntheticExposureOnTheDeviceUnlessForcedToTheCPU)
{
    const uint32_t w = 80, h = 50;
    const auto src = noisyPicture(w, h, 77);
    const char* name = "MP_calcPixelSyntheticExposePicture";
    Params cpu = exposureParams(0.8f, 0.0f, 0.0f, 0.0f);
    std::vector<uint16_t> expected(src.size());
    std::vector<uint16_t> cpuSrc = src;
    ASSERT_EQ(MP_calcPixelSyntheticExposePicture(w, h, cpuSrc.data(), expected.data(), 6, 6, &cpu), 0);
    for (uint32_t forced : {0u, 1u}) {
        SCOPED_TRACE(forced);
        MP_SetForceCPUFlag(name, forced);
        Params params = exposureParams(0.8f, 0.0f, 0.0f, 0.0f);
        std::vector<uint16_t> a = src, b(src.size(), 0);
        int32_t result = -99;
        const std::string line = runExecutor(name, w, h, a.data(), b.data(), &params, &result);
        EXPECT_EQ(result, 0);
        EXPECT_NE(line.find(std::string(name) + (forced ? "/CPU/" : "/OCL_CPU/")), std::string::npos) << line;
        EXPECT_LE(cltest::MaxDiff(b, expected), kTolerance);
    }
    MP_SetForceCPUFlag(name, 0);
}

}  // namespace cl_twins_test
