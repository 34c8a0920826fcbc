// The OpenCL back end on the real runtime (PoCL's CPU device, mode 2). The
// program is built once per test program; test kernels are appended to the
// kernel source through the manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "engine/dispatch/mp_dispatch.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"

namespace opencl_test {

namespace {

const char* kTestSource = R"CL(
// Present only while the prelude leaves it on: must be switched off.
#ifndef CL_DISABLE_PixelSharpen
__kernel void MP_calcPixelSharpen(const uint sizex, const uint sizey, __global ushort* source,
                                  __global ushort* dest, __global struct Params* params) {}
#endif

// Offsets and values of the record as the device sees it.
__kernel void TestEchoParams(__global const struct Params* params, __global uint* out)
{
    if (get_global_id(0) != 0) return;
    __global const char* base = (__global const char*)params;
#define OFF(f) (uint)((__global const char*)&params->f - base)
    out[0] = sizeof(struct Params);
    out[1] = OFF(tmedgeprotectmul);
    out[2] = OFF(panoramamode);
    out[3] = OFF(geometry_addidx);
    out[4] = OFF(geometry_addam);
    out[5] = OFF(geometry_subidx);
    out[6] = OFF(geometry_subam);
    out[7] = OFF(width);
    out[8] = OFF(y_offset);
    out[9] = OFF(a);
    out[10] = OFF(xp);
    out[11] = OFF(p);
    out[12] = OFF(lx);
    out[13] = OFF(lx_max);
    out[14] = OFF(depthmapwidth);
    out[15] = OFF(depthmap_reserved);
    out[16] = as_uint(params->lumg);
    out[17] = (uint)params->geometry_addidx[31];
    out[18] = (uint)params->geometry_subam;
    out[19] = (uint)params->height;
    out[20] = as_uint(params->a[6]);
    out[21] = as_uint(params->xp[0]);
    out[22] = as_uint(params->p[10][255]);
    out[23] = as_uint(params->p[3][7]);
    out[24] = (uint)(int)params->lx[1000];
    out[25] = (uint)(int)params->lx_max;
    out[26] = (uint)params->depthmapheight;
    out[27] = (uint)params->depthmap_reserved[11];
    out[28] = as_uint(params->tmedgeprotectmul);
}

// 3 x 3 mean (integer) plus a term of the row within the whole image, so
// that stripes show a wrong y_offset or a missing margin.
__kernel void MP_calcPixelTestBlur(const uint sizex, const uint sizey, __global ushort* source,
                                   __global ushort* dest, __global struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    for (int c = 0; c < 3; ++c) {
        uint sum = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int xx = clamp(x + dx, 0, (int)sizex - 1);
                const int yy = clamp(y + dy, 0, (int)sizey - 1);
                sum += source[((size_t)yy * sizex + xx) * 3 + c];
            }
        const uint row = (uint)(params->y_offset + y);
        dest[((size_t)y * sizex + x) * 3 + c] = (ushort)min(65535u, sum / 9 + (row % 16) * 100);
    }
}

// Layer method p[0][0] at opacity p[0][1] % of the inverted colour over the source.
__kernel void MP_calcPixelTestLayer(const uint sizex, const uint sizey, __global ushort* source,
                                    __global ushort* dest, __global struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const float3 c = MP_readPixel(source, x, y, sizex, sizey);
    const float3 e = 1.0f - c;
    MP_writePixel(dest, x, y, sizex,
                  MP_calcLayerMethodOpacity(c, e, (int)params->p[0][0], params->p[0][1] * 0.01f));
}

// Geometry opacity of geometry row 2 in every channel.
__kernel void MP_calcPixelTestGeometry(const uint sizex, const uint sizey, __global ushort* source,
                                       __global ushort* dest, __global struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const float o = MP_calcGeometryMethodOpacity(x, params->y_offset + y, params->width,
                                                 params->height, 2, params);
    MP_writePixel(dest, x, y, sizex, (float3)(o, o, o));
}
)CL";

// Built once for the whole test program.
struct Device {
    bool loaded = false;
    int32_t limitResult = -1;
    int32_t initResult = -1;
    double maxAlloc = 0.0;
};

const Device& device()
{
    static Device d = [] {
        Device r;
        MP_InitValues(4);
        MP_UI_SetLogOutput(1);
        OpenCLManager* m = OpenCLManager::instance();
        r.loaded = m->loadLibrary();
        if (!r.loaded) return r;
        r.limitResult = m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
        r.maxAlloc = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
        m->setExtraProgramSource(kTestSource);
        r.initResult = m->init(MP_CALCMODE_OPENCL_CPU);
        m->calcPixelPerKernelPack();
        return r;
    }();
    return d;
}

class OpenCL : public ::testing::Test {
protected:
    void SetUp() override
    {
        const Device& d = device();
        ASSERT_TRUE(d.loaded);
        ASSERT_EQ(d.initResult, 0);
        m = OpenCLManager::instance();
        MP_UI_SetLogOutput(1);
        MP_UI_SetAbort(0);
        MP_UI_SetCalcForceMode(0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, d.maxAlloc);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
        MP_UI_SetMaxPixelPerKernelPack(8192);
        // Radius of the test kernels (no table entry: 500) x 0.01 = margin 5.
        MP_UI_SetUnitKernelMultiplier(0.01f);
        std::memset(&params, 0, sizeof(params));
        params.kernel_exponent = 2.0f;
        params.previewscalingfactor = 1.0f;
    }
    void TearDown() override
    {
        MP_UI_SetUnitKernelMultiplier(0.5f);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, device().maxAlloc);
    }

    // Runs the executor and returns its one log line (the last line written).
    int32_t run(const char* name, uint32_t w, uint32_t h, uint16_t* src, uint16_t* dst, std::string* line,
                bool upload = true, bool readBack = true)
    {
        testing::internal::CaptureStdout();
        const int32_t r = m->executeKernel(name, w, h, src, dst, 6, 6, &params, -1, 0.0f, 1.0f, upload, readBack);
        const std::string out = testing::internal::GetCapturedStdout();
        if (line) {
            std::string text = out;
            while (!text.empty() && text.back() == '\n') text.pop_back();
            const size_t nl = text.rfind('\n');
            *line = nl == std::string::npos ? text : text.substr(nl + 1);
            lastLog = out;
        }
        return r;
    }

    OpenCLManager* m = nullptr;
    Params params{};
    std::string lastLog;
};

std::vector<uint16_t> testImage(uint32_t w, uint32_t h, uint32_t seed)
{
    std::vector<uint16_t> img(size_t(w) * h * 3);
    uint32_t s = seed;
    for (uint16_t& v : img) {
        s = s * 1664525u + 1013904223u;
        v = static_cast<uint16_t>(s >> 17);
    }
    return img;
}

std::vector<uint16_t> blurReference(const std::vector<uint16_t>& src, uint32_t w, uint32_t h)
{
    std::vector<uint16_t> out(src.size());
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                uint32_t sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int xx = std::clamp(int(x) + dx, 0, int(w) - 1);
                        const int yy = std::clamp(int(y) + dy, 0, int(h) - 1);
                        sum += src[(size_t(yy) * w + xx) * 3 + c];
                    }
                out[(size_t(y) * w + x) * 3 + c] = uint16_t(std::min(65535u, sum / 9 + (y % 16) * 100));
            }
    return out;
}

bool kernelInProgram(OpenCLManager* m, const char* name)
{
    cl_int err = 0;
    cl_kernel k = m->clCreateKernel(m->cpu_program, name, &err);
    if (k) m->clReleaseKernel(k);
    return err == CL_SUCCESS && k;
}

// ------------------------------------------------------------------ program

TEST_F(OpenCL, DeviceVersionTextIsKeptAfterInit)
{
    const std::string v = m->GetOpenCLVersion();
    EXPECT_EQ(v.rfind("OpenCL C ", 0), 0u) << v;
}

TEST_F(OpenCL, ProgramSourceStartsWithTheDefinitionsInReverseOrder)
{
    const std::string text = m->programSource();
    const std::string first = "#define CL_DISABLE_PixelMandelbrot \r\n#define CL_DISABLE_PixelEnhance \r\n";
    EXPECT_EQ(text.compare(0, first.size(), first), 0);
    size_t lines = 0;
    size_t pos = 0;
    size_t lastDefine = 0;
    while (text.compare(pos, 8, "#define ") == 0) {
        lastDefine = pos;
        pos = text.find("\r\n", pos) + 2;
        ++lines;
    }
    EXPECT_EQ(lines, 56u);
    EXPECT_EQ(text.substr(lastDefine, pos - lastDefine), "#define FEATURE_FILTERLIST_LAYEREFFECT \r\n");
    EXPECT_EQ(text.compare(pos, 2, "//"), 0) << "the kernel source follows the definitions";
    EXPECT_NE(text.find("struct Params {"), std::string::npos);
    EXPECT_FALSE(m->device_opencl_version.empty());
}

TEST_F(OpenCL, BuiltProgramHonoursTheDefinitions)
{
    EXPECT_FALSE(kernelInProgram(m, "MP_calcPixelSharpen"));
    EXPECT_TRUE(kernelInProgram(m, "MP_calcPixelTestBlur"));
    EXPECT_TRUE(kernelInProgram(m, "MP_calcPixelTestGeometry"));
}

TEST_F(OpenCL, DeviceSeesTheHostParamsLayout)
{
    Params p{};
    p.lumg = 0.587f;
    p.tmedgeprotectmul = 0.25f;
    p.geometry_addidx[31] = 31;
    p.geometry_subam = 7;
    p.height = 1234;
    p.a[6] = -1.5f;
    p.xp[0] = -0.02f;
    p.p[10][255] = 3.25f;
    p.p[3][7] = 0.125f;
    p.lx[1000] = 17;
    p.lx_max = 499;
    p.depthmapheight = 4321;
    p.depthmap_reserved[11] = 0xAB;

    cl_int err = 0;
    cl_mem in = m->clCreateBuffer(m->cpu_context, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, sizeof(Params), &p, &err);
    ASSERT_EQ(err, CL_SUCCESS);
    cl_mem out = m->clCreateBuffer(m->cpu_context, CL_MEM_WRITE_ONLY, 64 * sizeof(cl_uint), nullptr, &err);
    ASSERT_EQ(err, CL_SUCCESS);
    cl_kernel k = m->clCreateKernel(m->cpu_program, "TestEchoParams", &err);
    ASSERT_EQ(err, CL_SUCCESS);
    ASSERT_EQ(m->clSetKernelArg(k, 0, sizeof(cl_mem), &in), CL_SUCCESS);
    ASSERT_EQ(m->clSetKernelArg(k, 1, sizeof(cl_mem), &out), CL_SUCCESS);
    const size_t global = 1;
    ASSERT_EQ(m->clEnqueueNDRangeKernel(m->cpu_command_queue, k, 1, nullptr, &global, nullptr, 0, nullptr, nullptr),
              CL_SUCCESS);
    // The queue may run out of order: wait for the kernel before reading.
    ASSERT_EQ(m->clFinish(m->cpu_command_queue), CL_SUCCESS);
    cl_uint echo[64] = {};
    ASSERT_EQ(m->clEnqueueReadBuffer(m->cpu_command_queue, out, CL_TRUE, 0, sizeof(echo), echo, 0, nullptr, nullptr),
              CL_SUCCESS);
    m->clReleaseKernel(k);
    m->clReleaseMemObject(in);
    m->clReleaseMemObject(out);

    const std::vector<size_t> offsets = {
        sizeof(Params), offsetof(Params, tmedgeprotectmul), offsetof(Params, panoramamode),
        offsetof(Params, geometry_addidx), offsetof(Params, geometry_addam), offsetof(Params, geometry_subidx),
        offsetof(Params, geometry_subam), offsetof(Params, width), offsetof(Params, y_offset),
        offsetof(Params, a), offsetof(Params, xp), offsetof(Params, p), offsetof(Params, lx),
        offsetof(Params, lx_max), offsetof(Params, depthmapwidth), offsetof(Params, depthmap_reserved)};
    for (size_t i = 0; i < offsets.size(); ++i) EXPECT_EQ(echo[i], offsets[i]) << "entry " << i;
    auto bits = [](float f) { uint32_t u; std::memcpy(&u, &f, 4); return u; };
    EXPECT_EQ(echo[16], bits(0.587f));
    EXPECT_EQ(echo[17], 31u);
    EXPECT_EQ(echo[18], 7u);
    EXPECT_EQ(echo[19], 1234u);
    EXPECT_EQ(echo[20], bits(-1.5f));
    EXPECT_EQ(echo[21], bits(-0.02f));
    EXPECT_EQ(echo[22], bits(3.25f));
    EXPECT_EQ(echo[23], bits(0.125f));
    EXPECT_EQ(echo[24], 17u);
    EXPECT_EQ(echo[25], 499u);
    EXPECT_EQ(echo[26], 4321u);
    EXPECT_EQ(echo[27], 0xABu);
    EXPECT_EQ(echo[28], bits(0.25f));
}

// ----------------------------------------------------------------- executor

TEST_F(OpenCL, TimingLineShowsTimeKernelDeviceAndError)
{
    const uint32_t w = 40, h = 30;
    auto src = testImage(w, h, 1);
    std::vector<uint16_t> dst(src.size());
    std::string line;
    ASSERT_EQ(run("MP_calcPixelTestBlur", w, h, src.data(), dst.data(), &line), 0);
    EXPECT_TRUE(std::regex_match(line, std::regex(R"([ 0-9]{6,}\.[0-9]{4} ms MP_calcPixelTestBlur/OCL_CPU/komplett\(5,500\),Err:0)")))
        << line;
    EXPECT_EQ(dst, blurReference(src, w, h));
}

TEST_F(OpenCL, WholeAndStripedRunsEqualTheReference)
{
    // Width 300: full work-groups of 256 plus a right-hand part of 44.
    const uint32_t w = 300, h = 1700;
    const auto src = testImage(w, h, 7);
    const auto expected = blurReference(src, w, h);
    // Small packs: several packs and a last partial one per range.
    MP_UI_SetMaxPixelPerKernelPack(64);

    struct Case {
        const char* what;
        double maxAlloc;  // 0: the device's own limit
        bool inPlace;
        const char* way;
    };
    // Stripes need more than the stripe estimate (12 x 750 x 2 x width) and
    // less than the whole image / 0.9.
    const double stripeLimit = 12.0 * 750.0 * 2.0 * w + 1000.0;
    const Case cases[] = {
        {"whole", 0.0, false, "komplett"},
        {"whole in place", 0.0, true, "komplett"},
        {"stripes", stripeLimit, false, "zerlegt"},
        {"stripes in place", stripeLimit, true, "zerlegt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, c.maxAlloc > 0 ? c.maxAlloc : device().maxAlloc);
        std::vector<uint16_t> a = src;
        std::vector<uint16_t> b(src.size(), 0);
        std::string line;
        const int32_t r = run("MP_calcPixelTestBlur", w, h, a.data(), c.inPlace ? a.data() : b.data(), &line);
        EXPECT_EQ(r, 0);
        EXPECT_NE(line.find(std::string("/OCL_CPU/") + c.way + "(5,500),Err:0"), std::string::npos) << line;
        EXPECT_EQ(c.inPlace ? a : b, expected);
    }
    MP_UI_SetMaxPixelPerKernelPack(8192);
}

TEST_F(OpenCL, KernelMissingFromProgramFallsBackToTheCPUTwin)
{
    const char* name = "MP_calcPixelHDRlinear";
    ASSERT_EQ(MP_isCPUKernel(name), 0);
    params.p[0][0] = 0.5f;
    ASSERT_EQ(MP_isKernelActive(name, &params), 1);
    const uint32_t w = 32, h = 16;
    auto src = testImage(w, h, 3);
    std::vector<uint16_t> dst(src.size());
    Params cpuParams = params;
    std::vector<uint16_t> cpuDst(src.size());
    const int32_t cpuResult = MP_calcPixelByName(name, w, h, src.data(), cpuDst.data(), 6, 6, &cpuParams, -1, 0, 1);

    std::string line;
    const int32_t r = run(name, w, h, src.data(), dst.data(), &line);
    EXPECT_EQ(r, cpuResult);
    EXPECT_NE(lastLog.find("ERROR checkErr: clCreateKernel (-46)"), std::string::npos) << lastLog;
    EXPECT_NE(line.find("MP_calcPixelHDRlinear/CPU/komplett"), std::string::npos) << line;
    EXPECT_EQ(dst, cpuDst);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
}

TEST_F(OpenCL, ModeChoiceFollowsKernelClassAndLimits)
{
    const uint32_t w = 8, h = 8;
    auto src = testImage(w, h, 5);
    std::vector<uint16_t> dst(src.size());
    std::string line;

    // A CPU kernel never reaches OpenCL, even when the mode is forced.
    MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
    params.p[0][0] = 0.5f;
    run("MP_calcPixelSharpen", w, h, src.data(), dst.data(), &line);
    EXPECT_NE(line.find("/CPU/"), std::string::npos) << line;
    EXPECT_EQ(lastLog.find("clCreateKernel"), std::string::npos);

    // The forced CPU mode keeps an OpenCL kernel on the CPU (its twin is
    // unknown to the dispatcher, so nothing is written).
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    EXPECT_EQ(run("MP_calcPixelTestBlur", w, h, src.data(), dst.data(), &line), MP_UNKNOWNKERNEL);
    EXPECT_NE(line.find("MP_calcPixelTestBlur/CPU/komplett"), std::string::npos) << line;

    // No device allowance: CPU.
    MP_UI_SetCalcForceMode(0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    run("MP_calcPixelTestBlur", w, h, src.data(), dst.data(), &line);
    EXPECT_NE(line.find("/CPU/"), std::string::npos) << line;
}

TEST_F(OpenCL, SkippedAndRefusedCalls)
{
    std::vector<uint16_t> img(3 * 16, 1);
    std::vector<uint16_t> dst(3 * 16, 9);
    std::string line;
    MP_UI_SetAbort(1);
    EXPECT_EQ(run("MP_calcPixelTestBlur", 4, 4, img.data(), dst.data(), &line), 0);
    EXPECT_TRUE(line.empty()) << line;
    MP_UI_SetAbort(0);
    EXPECT_EQ(run("MP_calcPixelTestBlur", 0, 4, img.data(), dst.data(), &line), MP_INVALIDPARAMETER);
    EXPECT_EQ(run("MP_calcPixelTestBlur", 4, 0, img.data(), dst.data(), &line), MP_INVALIDPARAMETER);
    EXPECT_EQ(dst, std::vector<uint16_t>(3 * 16, 9));

    // A name longer than 255 characters is cut, not overrun.
    const std::string longName = "MP_calcPixelTestBlur" + std::string(400, 'x');
    run(longName.c_str(), 4, 4, img.data(), dst.data(), &line);
    EXPECT_NE(line.find(longName.substr(0, 255) + "/"), std::string::npos);
    EXPECT_EQ(line.find(longName.substr(0, 256)), std::string::npos);
}

TEST_F(OpenCL, ChainedRunsKeepTheImageOnTheDeviceAndNeverReturnAStaleOne)
{
    const uint32_t w = 64, h = 48;
    const auto src = testImage(w, h, 11);
    const auto once = blurReference(src, w, h);
    const auto twice = blurReference(once, w, h);
    std::string line;

    // Upload once, read back once.
    {
        std::vector<uint16_t> a = src, b(src.size(), 0);
        ASSERT_EQ(run("MP_calcPixelTestBlur", w, h, a.data(), b.data(), &line, true, false), 0);
        EXPECT_TRUE(m->deviceHoldsImage());
        EXPECT_EQ(b, std::vector<uint16_t>(src.size(), 0)) << "no read-back asked for";
        ASSERT_EQ(run("MP_calcPixelTestBlur", w, h, b.data(), a.data(), &line, false, true), 0);
        EXPECT_EQ(a, twice);
        EXPECT_FALSE(m->deviceHoldsImage());
    }
    // A run of the chain that lands on the CPU fetches the device image first.
    {
        std::vector<uint16_t> a = src, b(src.size(), 0);
        ASSERT_EQ(run("MP_calcPixelTestBlur", w, h, a.data(), b.data(), &line, true, false), 0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        run("MP_calcPixelTestBlur", w, h, b.data(), a.data(), &line, false, true);
        MP_UI_SetCalcForceMode(0);
        EXPECT_EQ(b, once);
        EXPECT_FALSE(m->deviceHoldsImage());
    }
    // Without a device image, a call that does not upload uploads anyway; a
    // new image size replaces the slots.
    {
        const uint32_t w2 = 20, h2 = 10;
        std::vector<uint16_t> a = src, b(src.size(), 0);
        ASSERT_EQ(run("MP_calcPixelTestBlur", w, h, a.data(), b.data(), &line, true, false), 0);
        auto small = testImage(w2, h2, 13);
        std::vector<uint16_t> out(small.size(), 0);
        ASSERT_EQ(run("MP_calcPixelTestBlur", w2, h2, small.data(), out.data(), &line, false, true), 0);
        EXPECT_EQ(out, blurReference(small, w2, h2));
        auto again = testImage(w2, h2, 17);
        ASSERT_EQ(run("MP_calcPixelTestBlur", w2, h2, again.data(), out.data(), &line, false, true), 0);
        EXPECT_EQ(out, blurReference(again, w2, h2));
    }
}

TEST_F(OpenCL, StripeRunAfterAChainedRunReadsTheDeviceImage)
{
    const uint32_t w = 64, h = 1500;
    const auto src = testImage(w, h, 19);
    const auto twice = blurReference(blurReference(src, w, h), w, h);
    std::vector<uint16_t> a = src, b(src.size(), 0);
    std::string line;
    ASSERT_EQ(run("MP_calcPixelTestBlur", w, h, a.data(), b.data(), &line, true, false), 0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 12.0 * 750.0 * 2.0 * w + 1000.0);
    ASSERT_EQ(run("MP_calcPixelTestBlur", w, h, b.data(), a.data(), &line, false, true), 0);
    EXPECT_NE(line.find("/OCL_CPU/zerlegt"), std::string::npos) << line;
    EXPECT_EQ(a, twice);
}

// ------------------------------------------------------ kernel source helpers

TEST_F(OpenCL, LayerMethodsOfTheKernelSource)
{
    // One pixel per source value; the effect colour is 1 - c.
    const uint32_t w = 5, h = 1;
    const float values[w] = {0.1f, 0.25f, 0.5f, 0.75f, 0.9f};
    std::vector<uint16_t> src(w * 3);
    for (uint32_t x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) src[x * 3 + c] = uint16_t(values[x] * 65535.0f);

    struct Case {
        int method;
        float opacityPercent;
        float (*expect)(float c, float e);
    };
    const Case cases[] = {
        {0, 50.0f, [](float c, float e) { return (c + e) * 0.5f; }},
        {1, 100.0f, [](float c, float e) { return std::max(c, e); }},
        {3, 100.0f, [](float c, float e) { return c * e; }},
        {12, 100.0f, [](float c, float e) { return c <= 0.5f ? e + (2 * c - 1) * (e - e * e) : e + (2 * c - 1) * (std::sqrt(e) - e); }},
        {13, 100.0f, [](float c, float e) { return c <= 0.5f ? 2 * c * e : 1 - 2 * (1 - c) * (1 - e); }},
        {45, 100.0f, [](float c, float e) { return std::min(1.0f, c + e); }},
        {48, 100.0f, [](float, float e) { return e; }},
        {-1, 100.0f, [](float, float e) { return e; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.method);
        params.p[0][0] = float(k.method);
        params.p[0][1] = k.opacityPercent;
        std::vector<uint16_t> dst(src.size());
        std::string line;
        ASSERT_EQ(run("MP_calcPixelTestLayer", w, h, src.data(), dst.data(), &line), 0);
        ASSERT_NE(line.find("/OCL_CPU/"), std::string::npos) << line;
        for (uint32_t x = 0; x < w; ++x) {
            const float c = src[x * 3] / 65535.0f;
            const float expected = std::clamp(k.expect(c, 1.0f - c), 0.0f, 1.0f);
            EXPECT_NEAR(dst[x * 3] / 65535.0f, expected, 2e-3f) << "c " << c;
        }
    }
}

TEST_F(OpenCL, GeometryOpacityOfTheKernelSource)
{
    const uint32_t w = 100, h = 100;
    std::vector<uint16_t> src(size_t(w) * h * 3, 0);
    std::vector<uint16_t> dst(src.size());
    auto at = [&](uint32_t x, uint32_t y) { return dst[(size_t(y) * w + x) * 3] / 65535.0f; };
    auto setGeometry = [&](int set, float direction, float strength) {
        float* g = &params.p[2][8 * set];
        g[0] = direction;
        g[1] = 0.2f;  // half-width: 20 % of the width
        g[2] = 0.2f;
        g[3] = 0.0f;  // soft
        g[4] = 0.5f;  // ellipse
        g[5] = strength;
        g[6] = 0.5f;  // centred
        g[7] = 0.5f;
    };
    std::string line;
    // The executor only sees the geometry row through the property tables;
    // the test kernel reads row 2 itself, so geometry_needed is set here.
    setGeometry(0, 1.0f, 0.8f);
    params.geometry_needed = 1;
    params.width = w;
    params.height = h;
    // Through the manager's whole-image run, which leaves geometry_needed alone.
    ASSERT_EQ(m->runBuffers("MP_calcPixelTestGeometry", w, h, src.data(), dst.data(), 6, 6, &params, -1, 0, 1,
                            true, true),
              0);
    EXPECT_NEAR(at(50, 50), 0.8f, 2e-3f);
    EXPECT_EQ(at(0, 0), 0.0f);
    EXPECT_EQ(at(50, 5), 0.0f);
    EXPECT_GT(at(50, 50), at(55, 50));

    std::memset(params.p[2], 0, sizeof(params.p[2]));
    setGeometry(3, 2.0f, 1.0f);
    params.geometry_needed = 4;
    ASSERT_EQ(m->runBuffers("MP_calcPixelTestGeometry", w, h, src.data(), dst.data(), 6, 6, &params, -1, 0, 1,
                            true, true),
              0);
    EXPECT_EQ(at(0, 0), 1.0f) << "outside a subtractive set everything is inside";
    EXPECT_EQ(at(50, 50), 0.0f);
}

// -------------------------------------------------------------------- packs

TEST(OpenCLPacks, RangesCoverTheAreaInPacks)
{
    // Width 1000, group size 256, item size 1024: 3 groups of 256, right part 232.
    const auto packs = MP_calcKernelPacks(0, 1000, 500, 65536, 1024, 256);
    std::vector<uint32_t> mainRows, rightRows;
    for (const MP_KernelPack& p : packs) {
        if (p.x == 0) {
            EXPECT_EQ(p.sizeX, 768u);
            EXPECT_EQ(p.localX, 256u);
            mainRows.push_back(p.rows);
        } else {
            EXPECT_EQ(p.x, 768u);
            EXPECT_EQ(p.sizeX, 232u);
            EXPECT_EQ(p.localX, 232u);
            rightRows.push_back(p.rows);
        }
    }
    EXPECT_EQ(mainRows, (std::vector<uint32_t>{85, 85, 85, 85, 85, 75}));
    EXPECT_EQ(packs[5].row, 425u);
    EXPECT_EQ(rightRows, (std::vector<uint32_t>{282, 218}));

    const auto narrow = MP_calcKernelPacks(10, 100, 7, 65536, 1024, 4096);
    ASSERT_EQ(narrow.size(), 1u);
    EXPECT_EQ(narrow[0].localX, 100u);
    EXPECT_EQ(narrow[0].row, 10u);
    EXPECT_EQ(narrow[0].rows, 7u);

    // Packs smaller than a row still advance one row at a time.
    const auto tiny = MP_calcKernelPacks(0, 300, 3, 16, 1024, 256);
    EXPECT_EQ(tiny.size(), 6u);
    EXPECT_TRUE(MP_calcKernelPacks(0, 0, 10, 65536, 1024, 256).empty());
}

TEST(OpenCLPacks, PackSizeByRadiusAndQuality)
{
    MP_UI_SetMaxPixelPerKernelPack(8192);
    Params p{};
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 4.0f;
    // Sharpen: radius 1.
    p.unit_kernel_multiplier = 1.0f;
    EXPECT_EQ(MP_getPixelPerKernelPack("MP_calcPixelSharpen", &p), 8192u * 128u);
    // No table entry: radius 500; r = 3 with exponent 4 gives 280, clamped to 256.
    p.unit_kernel_multiplier = 0.006f;
    EXPECT_EQ(MP_getPixelPerKernelPack("MP_calcPixelNoSuchKernel", &p), 8192u * 256u);
    p.kernel_exponent = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    EXPECT_EQ(MP_getPixelPerKernelPack("MP_calcPixelNoSuchKernel", &p), 8192u * 32u);

    struct Case {
        const char* name;
        float v;
        int32_t factor;
    };
    const Case cases[] = {
        {"MP_calcPixelDeNoiseHD", 0.5f, 16},       {"MP_calcPixelDeNoiseHD", 1.0f, 4},
        {"MP_calcPixelDeNoiseHD", 0.0f, 64},       {"MP_calcPixelDeNoiseLumUHD", 0.0f, 4},
        {"MP_calcPixelDeNoiseU2HD", 0.25f, 16},    {"MP_calcPixelDeNoiseU2HD", 0.3f, 8},
        {"MP_calcPixelSharpen", 0.5f, 0},
    };
    for (const Case& c : cases) {
        p.p[1][0] = c.v;
        EXPECT_EQ(MP_getHDKernelPackFactor(c.name, &p), c.factor) << c.name << " " << c.v;
    }
    p.p[1][0] = 0.5f;
    EXPECT_EQ(MP_getPixelPerKernelPack("MP_calcPixelDeNoiseHD", &p), 8192u * 16u);
}

}  // namespace

}  // namespace opencl_test
