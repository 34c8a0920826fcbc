#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "engine/kernels/mp_deblur.h"
#include "engine/kernels/mp_deblur_sr.h"
#include "engine/kernels/mp_gradientsharpen.h"
#include "engine/kernels/mp_kernelsharpen.h"
#include "engine/kernels/mp_kernelsharpen_rgb.h"
#include "engine/kernels/mp_localsharpen.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_params.h"
#include "engine/mp_samplers.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"

namespace deblur_test {

namespace {

using Picture = std::vector<uint16_t>;

class Deblur : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        params = new Params{};
        params->lumr = 0.3333f;
        params->lumg = 0.3334f;
        params->lumb = 0.3333f;
        params->previewscalingfactor = 1.0f;
    }
    void TearDown() override
    {
        delete params;
        MP_UI_SetAbort(0);
        MP_UI_SetPreSmoothFlags(0);
    }

    // Slider defaults of the camera-shake operators, layer method 0 at 100 %.
    void shakeDefaults(float size)
    {
        params->p[0][0] = size;
        params->p[1][0] = 0.0f;
        params->p[2][0] = 0.5f;
        params->p[3][0] = 0.499f;
        params->p[4][0] = 0.4975f;
        params->p[5][0] = 0.75f;
        params->p[6][0] = 0.5f;
        params->p[7][0] = 0.0f;
        params->p[7][1] = 100.0f;
    }
    // The values the super-resolution driver passes in a doubling pass.
    void superResolutionPass(float sharpen)
    {
        params->p[0][0] = 0.25f;
        params->p[1][0] = 0.0f;
        params->p[2][0] = sharpen;
        params->p[3][0] = 0.5f;
        params->p[4][0] = 0.5f;
        params->p[5][0] = 0.87f;
        params->p[6][0] = 0.5f;
        params->p[7][0] = 33.0f;
        params->p[7][1] = 100.0f;
    }

    Params* params = nullptr;
};

Picture uniform(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Picture p(size_t(w) * h * 3);
    for (size_t i = 0; i < p.size(); i += 3) {
        p[i] = r;
        p[i + 1] = g;
        p[i + 2] = b;
    }
    return p;
}

// Bars, squares and a diagonal edge at two grey levels with a colour cast.
Picture chart(int w, int h)
{
    Picture p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool on = ((x / 8) + (y / 8)) % 2 == 0;
            if (y > h / 2) on = ((x / 3) % 2) == 0;
            if (x > 3 * w / 4) on = x - 3 * w / 4 > y / 3;
            const uint16_t v = on ? 52000 : 12000;
            uint16_t* q = &p[(size_t(y) * w + x) * 3];
            q[0] = v;
            q[1] = uint16_t(v * 9 / 10);
            q[2] = uint16_t(v * 8 / 10);
        }
    return p;
}

// Convolution with a normalised 5 x 5 kernel, edges clamped.
Picture blur5x5(const Picture& src, int w, int h, const float k[5][5])
{
    float sum = 0.0f;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) sum += k[i][j];
    Picture out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                float acc = 0.0f;
                for (int i = -2; i <= 2; ++i)
                    for (int j = -2; j <= 2; ++j) {
                        const int yy = std::clamp(y + i, 0, h - 1);
                        const int xx = std::clamp(x + j, 0, w - 1);
                        acc += k[i + 2][j + 2] * src[(size_t(yy) * w + xx) * 3 + c];
                    }
                out[(size_t(y) * w + x) * 3 + c] = uint16_t(std::lround(acc / sum));
            }
    return out;
}

// Mean squared gradient of the channel mean, on the 0..1 scale.
double gradientEnergy(const Picture& p, int w, int h)
{
    auto lum = [&](int x, int y) {
        const uint16_t* q = &p[(size_t(y) * w + x) * 3];
        return (double(q[0]) + q[1] + q[2]) / (3.0 * 65535.0);
    };
    double e = 0.0;
    for (int y = 0; y + 1 < h; ++y)
        for (int x = 0; x + 1 < w; ++x) {
            const double gx = lum(x + 1, y) - lum(x, y);
            const double gy = lum(x, y + 1) - lum(x, y);
            e += gx * gx + gy * gy;
        }
    return e / double((w - 1) * (h - 1));
}

// PSNR in dB of p against the reference, ignoring a border of b pixels.
double psnr(const Picture& p, const Picture& ref, int w, int h, int b)
{
    double se = 0.0;
    size_t n = 0;
    for (int y = b; y < h - b; ++y)
        for (int x = b; x < w - b; ++x)
            for (int c = 0; c < 3; ++c) {
                const double d = (double(p[(size_t(y) * w + x) * 3 + c]) - ref[(size_t(y) * w + x) * 3 + c]) / 65535.0;
                se += d * d;
                ++n;
            }
    return 10.0 * std::log10(1.0 / std::max(se / double(n), 1e-12));
}

// ------------------------------------------------------------ level plans

TEST_F(Deblur, LevelCountsAndPlans)
{
    int32_t sizes = 0;
    EXPECT_EQ(MP_DeblurCountLevels(2.9f, 0.8f, &sizes), 2);
    EXPECT_EQ(sizes, 4);
    int32_t plan[16];
    ASSERT_EQ(MP_DeblurLevelPlan(2.9f, 0.8f, 0, plan, 16), 2);
    EXPECT_EQ(plan[0], 2);
    EXPECT_EQ(plan[1], 1);

    // Operator defaults: "Verwacklung" 0.5, "Feinheit" 0.499.
    const float s0 = 49.0f * 0.5f + 1.0f;
    const float f = 0.499f * 0.6f + 0.2f;
    EXPECT_EQ(MP_DeblurCountLevels(s0, f, &sizes), 5);
    EXPECT_EQ(sizes, 5);
    ASSERT_EQ(MP_DeblurLevelPlan(s0, f, 0, plan, 16), 5);
    EXPECT_EQ(plan[4], 1);
    // "Verwacklung" 0: one level of size 1.
    EXPECT_EQ(MP_DeblurCountLevels(1.0f, f, &sizes), 1);

    // The super-resolution pass processes only sizes above 1.
    EXPECT_EQ(MP_DeblurCountLevels(13.25f, 0.5f, &sizes), 4);
    ASSERT_EQ(MP_DeblurLevelPlan(13.25f, 0.5f, 1, plan, 16), 3);
    EXPECT_EQ(plan[0], 13);
    EXPECT_EQ(plan[1], 6);
    EXPECT_EQ(plan[2], 3);
    const float reduced = 49.0f * 0.15f + 1.0f;
    EXPECT_EQ(MP_DeblurCountLevels(reduced, 0.5f, &sizes), 3);
    ASSERT_EQ(MP_DeblurLevelPlan(reduced, 0.5f, 1, plan, 16), 3);
    EXPECT_EQ(plan[0], 8);
    EXPECT_EQ(plan[1], 4);
    EXPECT_EQ(plan[2], 2);
}

TEST_F(Deblur, LocalSharpenSizesAndSweeps)
{
    struct Case {
        float slider;
        int32_t height;
        int32_t radius;
        int32_t sweeps;
    };
    const Case cases[] = {
        {0.0f, 4000, 1, 1}, {0.0f, 8191, 1, 1}, {0.1f, 4000, 1, 1},
        {0.2f, 4000, 2, 2}, {0.2f, 8192, 2, 5}, {1.0f, 8192, 10, 49},
    };
    for (const Case& c : cases) {
        params->p[0][0] = c.slider;
        const float z = MP_LocalKernelSharpenSize(params);
        EXPECT_EQ(int32_t(z), c.radius) << c.slider;
        EXPECT_EQ(MP_LocalKernelSharpenSweeps(z, c.height), c.sweeps) << c.slider << " " << c.height;
    }
    EXPECT_EQ(MP_KernelRGBSharpenPacks(4, 1999999), 4);
    EXPECT_EQ(MP_KernelRGBSharpenPacks(4, 2000000), 8);
    EXPECT_EQ(MP_KernelRGBSharpenPacks(4, 5000000), 16);
    EXPECT_EQ(MP_SR_ChannelPlaneBands(64, 299999), 8);
    EXPECT_EQ(MP_SR_ChannelPlaneBands(64, 2399999), 32);
    EXPECT_EQ(MP_SR_GradientPlaneBands(64, 1499999), 32);
    EXPECT_EQ(MP_SR_GradientPlaneBands(4, 100), 4);
}

// ------------------------------------------------------- building blocks

TEST_F(Deblur, SqrtTableLuminanceAndGradientPlane)
{
    MP_DeblurBuildSqrtLUT(0.5f, 3);
    EXPECT_FLOAT_EQ(MP_DeblurSqrtLUT[0], 0.5f);
    EXPECT_FLOAT_EQ(MP_DeblurSqrtLUT[65535], 1.0f);
    EXPECT_FLOAT_EQ(MP_DeblurSqrtLUT[16384], std::sqrt(16384 * 1.5259022e-5f) * 0.5f + 0.5f);
    EXPECT_EQ(MP_DeblurSqrtLUTKey, 0.5f);

    // White with the equal-thirds weights: 5460 + 5462 + 5460 = 16382 of 16384.
    Picture white = uniform(5, 3, 65535, 65535, 65535);
    std::vector<uint16_t> lum(15, 0);
    MP_DeblurJob job{};
    job.width = 5;
    job.height = 3;
    job.source = white.data();
    job.lumPlane = lum.data();
    MP_DeblurRunBands(MP_DeblurLuminanceWorker, &job, params, 3, 2);
    for (uint16_t v : lum) EXPECT_EQ(v, 65527);

    // Gradient plane: 0 on a uniform plane, 65535 for a full step against all 8.
    std::vector<uint16_t> plane(25, 0), grad(25, 1);
    plane[12] = 65535;
    MP_SR_MT_GradientPlane(3, 5, 5, plane.data(), grad.data());
    EXPECT_EQ(grad[12], 65535);
    EXPECT_EQ(grad[0], 0);
    EXPECT_EQ(grad[6], int32_t(MP_SqrtTable16[65535 >> 3] * 65535.0f));
}

TEST_F(Deblur, KernelEstimateOfUniformAndGridlessPictures)
{
    MP_DeblurKernels k;
    ASSERT_TRUE(MP_DeblurAllocKernels(&k));
    for (int size : {40, 9}) {  // a 9 x 9 picture with R = 4 has no grid point
        std::vector<uint16_t> a(size_t(size) * size, 30000), b(size_t(size) * size, 100);
        MP_DeblurJob job{};
        job.width = size;
        job.height = size;
        job.radius = 4;
        job.sampleStep = 1;
        job.lumPlane = a.data();
        job.detailPlane = b.data();
        job.kernelF = k.kernelF;
        job.kernelI = k.kernelI;
        job.rowFirst = k.rowFirst;
        job.rowLast = k.rowLast;
        for (float t : {0.0f, 0.001f, 0.5f, 0.999f, 1.0f}) {
            job.typeMix = t;
            TaskFuncParams task{};
            MP_SetPtr(task, 6, &job);
            MP_SetRows(task, -4, 4);
            MP_DeblurKernelEstimateWorker(task);
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx) ASSERT_EQ(k.kernelF[MP_DeblurKernelIndex(dy, dx)], 1.0f);
        }
        // Every estimate equal: nothing is kept and no row has an entry.
        EXPECT_EQ(MP_DeblurEstimateKernel(job, params, 3.0f, 0.1f, 4), 0);
        for (int dy = -4; dy <= 4; ++dy) EXPECT_GT(k.rowFirst[50 + dy], k.rowLast[50 + dy]);
    }
    MP_DeblurFreeKernels(&k);
}

TEST_F(Deblur, KernelEstimateOfTexturedPictureKeepsItsCentre)
{
    const int w = 96, h = 80;
    Picture pic = testutil::MakeRGB48(w, h, 7);
    std::vector<uint16_t> lum(size_t(w) * h), detail(size_t(w) * h, 0);
    MP_DeblurKernels k;
    ASSERT_TRUE(MP_DeblurAllocKernels(&k));
    MP_DeblurJob job{};
    job.width = w;
    job.height = h;
    job.source = pic.data();
    job.lumPlane = lum.data();
    job.detailPlane = detail.data();
    job.kernelF = k.kernelF;
    job.kernelI = k.kernelI;
    job.rowFirst = k.rowFirst;
    job.rowLast = k.rowLast;
    MP_DeblurRunBands(MP_DeblurLuminanceWorker, &job, params, h, 4);
    job.radius = 6;
    job.sampleStep = 1;
    const int32_t kept = MP_DeblurEstimateKernel(job, params, 3.0f, 0.1f, 3);
    EXPECT_GE(kept, 2);
    EXPECT_EQ(k.kernelI[MP_DeblurKernelIndex(0, 0)], 255);
    EXPECT_EQ(k.kernelI[MP_DeblurKernelIndex(6, 6)], 0);  // the radial window is 0 at the corners
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx) {
            const int32_t v = k.kernelI[MP_DeblurKernelIndex(dy, dx)];
            ASSERT_GE(v, 0);
            ASSERT_LE(v, 255);
            if (v > 0) {
                ASSERT_GE(dx, k.rowFirst[50 + dy]);
                ASSERT_LE(dx, k.rowLast[50 + dy]);
            }
        }
    MP_DeblurFreeKernels(&k);
}

// ------------------------------------------------- block = clipped path

struct DeconvFixture {
    int w, h;
    Picture src;
    std::vector<uint16_t> plane, detail;
    MP_DeblurKernels k;
    MP_DeblurJob job{};
};

// A random integer kernel of radius R with `density` of its entries set.
void randomKernel(DeconvFixture& f, int R, double density, int maxEntry, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::fill_n(f.k.kernelI, MP_DEBLUR_KERNEL_ENTRIES, 0);
    int64_t total = 0;
    for (int dy = -R; dy <= R; ++dy) {
        int first = R, last = -R;
        for (int dx = -R; dx <= R; ++dx) {
            // Outer rows stay empty, so the trimming is exercised as well.
            if (std::abs(dy) == R || u(rng) > density) continue;
            const int v = 1 + int(u(rng) * (maxEntry - 1));
            f.k.kernelI[MP_DeblurKernelIndex(dy, dx)] = v;
            total += v;
            first = std::min(first, dx);
            last = std::max(last, dx);
        }
        f.k.rowFirst[50 + dy] = first;
        f.k.rowLast[50 + dy] = last;
    }
    f.job.radius = R;
    f.job.floatRowSums = total > 65535 ? 1 : 0;
}

Picture runColumns(DeconvFixture& f, MP_TaskFunc worker, int parts, Params* params)
{
    Picture dst = f.src;
    f.job.destination = dst.data();
    TaskFuncParams t{};
    MP_SetPtr(t, 5, params);
    MP_SetPtr(t, 6, &f.job);
    MP_SetRows(t, 0, f.h);
    for (int j = 0; j < parts; ++j) {
        MP_SetPart(t, j, parts);
        MP_AddTask(worker, &t);
    }
    MP_WaitAll();
    return dst;
}

TEST_F(Deblur, BlockWorkersEqualTheClippedPathAtPictureEdges)
{
    MP_DeblurBuildSqrtLUT(0.5f, 4);
    struct Case {
        int w, h, R;
        double density;
        int maxEntry;
    };
    // Widths that are no multiple of 8 or 32; one kernel above 65535 in total
    // (row sums added as floats), one below (exact integer sums).
    const Case cases[] = {{77, 53, 3, 0.7, 255}, {141, 90, 12, 0.9, 255}, {45, 30, 5, 0.5, 40}, {9, 9, 2, 1.0, 255}};
    for (const Case& c : cases) {
        DeconvFixture f;
        f.w = c.w;
        f.h = c.h;
        f.src = testutil::MakeRGB48(c.w, c.h, 3);
        f.plane.resize(size_t(c.w) * c.h);
        f.detail.resize(size_t(c.w) * c.h);
        for (size_t i = 0; i < f.plane.size(); ++i) {
            f.plane[i] = f.src[3 * i + 1];
            f.detail[i] = uint16_t((i * 7919) & 0xFFFF);
        }
        ASSERT_TRUE(MP_DeblurAllocKernels(&f.k));
        f.job.width = c.w;
        f.job.height = c.h;
        f.job.source = f.src.data();
        f.job.lumPlane = f.plane.data();
        f.job.detailPlane = f.detail.data();
        f.job.kernelI = f.k.kernelI;
        f.job.rowFirst = f.k.rowFirst;
        f.job.rowLast = f.k.rowLast;
        f.job.strength = 1.5f;
        f.job.artefacts = 0.75f;
        randomKernel(f, c.R, c.density, c.maxEntry, uint32_t(c.w));
        params->geometry_needed = 0;

        const Picture clipped = runColumns(f, MP_KernelSharpenDeconvWorker, 3, params);
        EXPECT_NE(clipped, f.src);
        EXPECT_EQ(runColumns(f, MP_KernelSharpenDeconvBlockWorker, 3, params), clipped) << c.w;
        for (int ch = 0; ch < 3; ++ch) {
            f.job.channel = ch;
            const Picture one = runColumns(f, MP_KernelRGBSharpenDeconvWorker, 2, params);
            EXPECT_EQ(runColumns(f, MP_KernelRGBSharpenDeconvBlockWorker, 2, params), one) << c.w;
            EXPECT_EQ(runColumns(f, MP_SR_KernelRGBSharpenDeconvBlockWorker, 2, params), one) << c.w;
            // Only the level's channel changes.
            for (size_t i = 0; i < one.size(); ++i)
                if (int(i % 3) != ch) {
                    ASSERT_EQ(one[i], f.src[i]);
                }
        }
        MP_DeblurFreeKernels(&f.k);
    }
}

// ------------------------------------------------------------ operators

TEST_F(Deblur, BlurredChartComesBackSharper)
{
    const int w = 160, h = 128;
    const Picture sharp = chart(w, h);
    // A short diagonal shake with some spread.
    const float kernel[5][5] = {{1, 0, 0, 0, 0}, {1, 3, 1, 0, 0}, {0, 1, 4, 1, 0}, {0, 0, 1, 3, 1}, {0, 0, 0, 0, 1}};
    const Picture blurred = blur5x5(sharp, w, h, kernel);
    const double e0 = gradientEnergy(blurred, w, h);
    const double p0 = psnr(blurred, sharp, w, h, 4);
    std::printf("chart: sharp energy %.6f, blurred energy %.6f, blurred PSNR %.2f dB\n", gradientEnergy(sharp, w, h),
                e0, p0);

    struct Run {
        const char* name;
        MP_KernelFunc kernel;
    };
    const Run runs[] = {{"KernelSharpen", MP_calcPixelKernelSharpen}, {"KernelRGBSharpen", MP_calcPixelKernelRGBSharpen}};
    for (const Run& r : runs) {
        shakeDefaults(0.1f);  // sizes 5, 2, 1
        Picture out = blurred;
        ASSERT_EQ(r.kernel(w, h, out.data(), out.data(), 6, 6, params), MP_SUCCESS);
        const double e1 = gradientEnergy(out, w, h);
        const double p1 = psnr(out, sharp, w, h, 4);
        std::printf("%s: energy %.6f (x%.2f), PSNR %.2f dB (%+.2f)\n", r.name, e1, e1 / e0, p1, p1 - p0);
        // A real gain on both counts: closer to the sharp chart (about +1.2 dB
        // here) with clearly more edge energy (about x1.75).
        EXPECT_GT(e1, e0 * 1.5) << r.name;
        EXPECT_GT(p1, p0 + 0.75) << r.name;

        // Two buffers leave the source alone; the last level decides the result.
        Picture dst(blurred.size(), 0);
        Picture src = blurred;
        ASSERT_EQ(r.kernel(w, h, src.data(), dst.data(), 6, 6, params), MP_SUCCESS);
        EXPECT_EQ(src, blurred);
        EXPECT_GT(psnr(dst, blurred, w, h, 0), 25.0) << r.name;
    }
}

TEST_F(Deblur, SuperResolutionPassWithoutStrengthOnlyMixes)
{
    const int w = 64, h = 48;
    Picture pic = testutil::MakeRGB48(w, h, 11);
    pic[0] = 65535;
    pic[1] = 1;
    pic[2] = 0;
    const Picture before = pic;
    superResolutionPass(0.0f);
    ASSERT_EQ(MP_SR_calcKernelRGBSharpen(w, h, pic.data(), pic.data(), 6, 6, params), MP_SUCCESS);
    for (size_t i = 0; i < pic.size(); ++i) ASSERT_EQ(pic[i], (32767 * uint32_t(before[i])) >> 15) << i;
    EXPECT_EQ(pic[0], 65533);
    EXPECT_EQ(pic[1], 0);

    // With strength the pass sharpens, and only where the picture has detail.
    pic = before;
    superResolutionPass(1.0f);
    ASSERT_EQ(MP_SR_calcKernelRGBSharpen(w, h, pic.data(), pic.data(), 6, 6, params), MP_SUCCESS);
    EXPECT_GT(gradientEnergy(pic, w, h), gradientEnergy(before, w, h));
}

TEST_F(Deblur, SqrtTableIsBuiltOnlyWhenItsParameterChanges)
{
    const int w = 32, h = 32;
    Picture pic = testutil::MakeRGB48(w, h, 5);
    superResolutionPass(0.5f);
    ASSERT_EQ(MP_SR_calcKernelRGBSharpen(w, h, pic.data(), pic.data(), 6, 6, params), MP_SUCCESS);
    const float kept = MP_DeblurSqrtLUT[1000];
    MP_DeblurSqrtLUT[1000] = -7.0f;
    ASSERT_EQ(MP_SR_calcKernelRGBSharpen(w, h, pic.data(), pic.data(), 6, 6, params), MP_SUCCESS);
    EXPECT_EQ(MP_DeblurSqrtLUT[1000], -7.0f);
    params->p[6][0] = 1.0f;
    ASSERT_EQ(MP_SR_calcKernelRGBSharpen(w, h, pic.data(), pic.data(), 6, 6, params), MP_SUCCESS);
    EXPECT_NE(MP_DeblurSqrtLUT[1000], -7.0f);
    EXPECT_NE(MP_DeblurSqrtLUT[1000], kept);
    EXPECT_EQ(MP_DeblurSqrtLUTKey, 1.0f);
}

TEST_F(Deblur, LocalSharpenWithoutStrengthKeepsThePicture)
{
    const int w = 50, h = 37;
    const Picture pic = testutil::MakeRGB48(w, h, 9);
    params->p[0][0] = 0.2f;
    params->p[1][0] = 0.0f;
    params->p[2][0] = 0.87f;
    params->p[3][0] = 0.5f;
    params->p[4][0] = 0.0f;
    params->p[4][1] = 100.0f;
    Picture out = pic;
    ASSERT_EQ(MP_calcPixelLocalKernelSharpen(w, h, out.data(), out.data(), 6, 6, params), MP_SUCCESS);
    EXPECT_EQ(out, pic);

    // A uniform picture keeps its values at full strength.
    const Picture flat = uniform(w, h, 20000, 40000, 60000);
    out = flat;
    params->p[1][0] = 1.0f;
    ASSERT_EQ(MP_calcPixelLocalKernelSharpen(w, h, out.data(), out.data(), 6, 6, params), MP_SUCCESS);
    EXPECT_EQ(out, flat);

    // With strength it sharpens; the super-resolution pass as well.
    out = pic;
    ASSERT_EQ(MP_calcPixelLocalKernelSharpen(w, h, out.data(), out.data(), 6, 6, params), MP_SUCCESS);
    EXPECT_GT(gradientEnergy(out, w, h), gradientEnergy(pic, w, h));
    params->p[4][0] = 33.0f;
    out = pic;
    ASSERT_EQ(MP_SR_calcLocalKernelSharpen(w, h, out.data(), out.data(), 6, 6, params), MP_SUCCESS);
    EXPECT_GT(gradientEnergy(out, w, h), gradientEnergy(pic, w, h));
    // Slider values beyond the weight table are clamped to its radius.
    params->p[0][0] = 5.0f;
    out = pic;
    ASSERT_EQ(MP_calcPixelLocalKernelSharpen(w, h, out.data(), out.data(), 6, 6, params), MP_SUCCESS);
}

TEST_F(Deblur, GradientSharpen)
{
    const int w = 40, h = 30;
    params->p[0][0] = 0.0f;  // radius 1, a 3 x 3 gradient window
    params->p[1][0] = 0.5f;
    params->p[2][0] = 0.1f;
    params->p[3][0] = 0.5f;
    params->p[4][0] = 0.0f;
    params->p[5][0] = 0.0f;
    params->p[6][0] = 0.0f;
    params->p[6][1] = 100.0f;

    // A uniform picture: the average is the pixel itself.
    const Picture flat = uniform(w, h, 0, 32768, 65535);
    Picture out(flat.size(), 7);
    ASSERT_EQ(MP_calcPixelGradientSharpen(w, h, const_cast<uint16_t*>(flat.data()), out.data(), 6, 6, params),
              MP_SUCCESS);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_LE(std::abs(int(out[i]) - int(flat[i])), 1) << i;

    const Picture pic = chart(w, h);
    out = pic;
    ASSERT_EQ(MP_calcPixelGradientSharpen(w, h, out.data(), out.data(), 6, 6, params), MP_SUCCESS);
    EXPECT_NE(out, pic);

    // Luminance share 1 keeps each pixel's colour direction.
    params->p[5][0] = 1.0f;
    const Picture tex = testutil::MakeRGB48(w, h, 2);
    out = tex;
    ASSERT_EQ(MP_calcPixelGradientSharpen(w, h, out.data(), out.data(), 6, 6, params), MP_SUCCESS);
    for (size_t i = 0; i < out.size(); i += 3) {
        if (out[i] == 65535 || out[i + 1] == 65535 || out[i + 2] == 65535 || tex[i + 1] < 2000) continue;
        ASSERT_NEAR(double(out[i]) / out[i + 1], double(tex[i]) / tex[i + 1], 0.01) << i;
    }
}

TEST_F(Deblur, GradientSharpenAfterAbortWritesNoScratchContent)
{
    const int w = 40, h = 30;
    const Picture pic = chart(w, h);
    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(w) * h * 10));
    ASSERT_NE(scratch, nullptr);
    std::fill_n(scratch, size_t(w) * h * 5, uint16_t(0xABCD));
    params->p[1][0] = 0.5f;
    params->p[6][1] = 100.0f;
    MP_UI_SetAbort(1);
    Picture out(pic.size(), 0);
    ASSERT_EQ(MP_calcPixelGradientSharpen(w, h, const_cast<uint16_t*>(pic.data()), out.data(), 6, 6, params),
              MP_SUCCESS);
    EXPECT_EQ(out, pic);
    MP_UI_SetAbort(0);
}

TEST_F(Deblur, TinyAndUniformPicturesRunClean)
{
    const char* keys[] = {"MP_calcPixelKernelSharpen", "MP_calcPixelKernelRGBSharpen", "MP_calcPixelLocalKernelSharpen",
                          "MP_calcPixelGradientSharpen"};
    for (const char* key : keys) {
        for (int size = 1; size <= 7; ++size) {
            shakeDefaults(1.0f);
            params->p[1][0] = 0.5f;
            const Picture pic = testutil::MakeRGB48(size, size + 1, uint32_t(size));
            Picture dst(pic.size(), 0);
            Picture src = pic;
            ASSERT_EQ(MP_calcPixelByName(key, size, size + 1, src.data(), dst.data(), 6, 6, params, -1, 0.0f, 1.0f),
                      MP_SUCCESS)
                << key << " " << size;
            if (size < 4) {
                EXPECT_EQ(dst, pic) << key << " " << size;
            }
            for (uint16_t v : dst) ASSERT_LE(v, 65535);
        }
        // Without any kernel entry: unchanged in place and with two buffers.
        shakeDefaults(0.5f);
        const Picture flat = uniform(24, 20, 1000, 30000, 65535);
        Picture inPlace = flat;
        ASSERT_EQ(MP_calcPixelByName(key, 24, 20, inPlace.data(), inPlace.data(), 6, 6, params, -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        Picture dst(flat.size(), 0);
        Picture src = flat;
        ASSERT_EQ(MP_calcPixelByName(key, 24, 20, src.data(), dst.data(), 6, 6, params, -1, 0.0f, 1.0f), MP_SUCCESS);
        if (std::strcmp(key, "MP_calcPixelGradientSharpen") != 0) {
            EXPECT_EQ(inPlace, flat) << key;
            EXPECT_EQ(dst, flat) << key;
        }
    }
    // The super-resolution passes as well.
    for (int size = 1; size <= 5; ++size) {
        superResolutionPass(1.0f);
        Picture pic = testutil::MakeRGB48(size, size, 4);
        EXPECT_EQ(MP_SR_calcKernelRGBSharpen(size, size, pic.data(), pic.data(), 6, 6, params), MP_SUCCESS);
        params->p[4][0] = 33.0f;
        EXPECT_EQ(MP_SR_calcLocalKernelSharpen(size, size, pic.data(), pic.data(), 6, 6, params), MP_SUCCESS);
    }
}

TEST_F(Deblur, LayerMethodAndGeometryFinishing)
{
    const int w = 48, h = 40;
    const Picture pic = chart(w, h);
    shakeDefaults(0.1f);
    // Opacity 0 through the blend: the source comes back (less the float round trip).
    params->p[7][1] = 0.0f;
    Picture out = pic;
    ASSERT_EQ(MP_calcPixelKernelSharpen(w, h, out.data(), out.data(), 6, 6, params), MP_SUCCESS);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_LE(std::abs(int(out[i]) - int(pic[i])), 1) << i;
    out = pic;
    ASSERT_EQ(MP_calcPixelKernelRGBSharpen(w, h, out.data(), out.data(), 6, 6, params), MP_SUCCESS);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_LE(std::abs(int(out[i]) - int(pic[i])), 1) << i;

    // A subtractive geometry set over the whole picture: nothing changes.
    shakeDefaults(0.1f);
    float* set = params->p[8];
    set[0] = 2.0f;  // subtractive
    set[1] = 1.0f;
    set[2] = 1.0f;
    set[3] = 1.0f;
    set[4] = 0.0f;
    set[5] = 1.0f;
    set[6] = 0.5f;
    set[7] = 0.5f;
    const Params saved = *params;
    out = pic;
    ASSERT_EQ(MP_calcPixelKernelSharpen(w, h, out.data(), out.data(), 6, 6, params), MP_SUCCESS);
    EXPECT_EQ(std::memcmp(params->p[8], saved.p[8], sizeof(saved.p[8])), 0);  // the record is restored
    // The centre lies under the full subtractive set: it keeps the source.
    for (int c = 0; c < 3; ++c) {
        const size_t i = (size_t(h / 2) * w + w / 2) * 3 + c;
        EXPECT_LE(std::abs(int(out[i]) - int(pic[i])), 1);
    }
}

// The per-pixel step of the gradient sharpen written out plainly, on the
// planes the run left in the scratch buffer; the sample points are
// x - dx + j x 2dx / n and so on, in that order of operations.
Picture gradientSharpenReference(const Picture& src, const uint16_t* L, const uint16_t* B, int w, int h,
                                 const Params& p)
{
    const int32_t radius = 1 + int32_t(24.0f * p.p[0][0] * p.previewscalingfactor);
    const int32_t h2 = std::max(radius / 2, 1);
    const float strength = 4.0f * std::sqrt(p.p[1][0]);
    const float art = p.p[3][0], nr = p.p[4][0], share = p.p[5][0];
    const float u1 = 1.5259022e-5f;
    Picture out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            const float V[3] = {src[3 * i] * u1, src[3 * i + 1] * u1, src[3 * i + 2] * u1};
            const int a = std::min(h2, x), b = std::min(h2, w - 1 - x), c = std::min(h2, y),
                      d = std::min(h2, h - 1 - y);
            const int N = (a + b + 1) * (c + d + 1);
            long long gx = 0, gy = 0;
            for (int v = y - c; v <= y + d; ++v)
                for (int u = x - a; u <= x + b; ++u) {
                    const int D = int(B[i]) - int(B[size_t(v) * w + u]);
                    gx += u < x ? D : (u > x ? -D : 0);
                    gy += v < y ? D : (v > y ? -D : 0);
                }
            const float k = 0.0030518044f * float(radius) * strength / float(N);
            const float dx = k * float(gx), dy = k * float(gy);
            const int n = std::max(1, int(std::sqrt(std::sqrt((2 * dx) * (2 * dx) + (2 * dy) * (2 * dy)))));
            uint32_t s[3] = {0, 0, 0};
            for (int j = 0; j <= n; ++j) {
                MP_addPixelBilinear32(float(x) - dx + float(j) * (2 * dx) / float(n),
                                      float(y) - dy + float(j) * (2 * dy) / float(n), w, h, src.data(), &s[0], &s[1],
                                      &s[2]);
                MP_addPixelBilinear32(float(x) - dy + float(j) * (2 * dy) / float(n),
                                      float(y) + dx - float(j) * (2 * dx) / float(n), w, h, src.data(), &s[0], &s[1],
                                      &s[2]);
            }
            int S = 0, N5 = 0;
            for (int v = std::max(0, y - 2); v <= std::min(h - 1, y + 2); ++v)
                for (int u = std::max(0, x - 2); u <= std::min(w - 1, x + 2); ++u, ++N5)
                    S += std::abs(int(L[i]) - int(L[size_t(v) * w + u]));
            const float f = 1.0f + (std::sqrt(float(S) / float(N5) * u1) - 1.0f) * nr;
            float V2[3];
            for (int ch = 0; ch < 3; ++ch) {
                const float A = float(s[ch]) * u1 / float(2 * n + 2);
                V2[ch] = (1.0f - f) * V[ch] + f * (V[ch] + strength * (V[ch] - A));
            }
            const float dL = std::fabs(p.lumr * V2[0] + p.lumg * V2[1] + p.lumb * V2[2] - float(L[i]) * u1);
            const float m = (1.0f - dL) * (1.0f - dL) * (1.0f - dL) * art + (1.0f - art);
            float V3[3];
            for (int ch = 0; ch < 3; ++ch) V3[ch] = (1.0f - m) * V[ch] + m * V2[ch];
            const float len = std::sqrt(V[0] * V[0] + V[1] * V[1] + V[2] * V[2]);
            float un[3] = {0.57734996f, 0.57734996f, 0.57734996f};
            if (len > 0.0f)
                for (int ch = 0; ch < 3; ++ch) un[ch] = V[ch] / len;
            float Lu = p.lumr * un[0] + p.lumg * un[1] + p.lumb * un[2];
            if (!(Lu > 0.0f)) Lu = 0.001f;
            const float sl = (p.lumr * V3[0] + p.lumg * V3[1] + p.lumb * V3[2]) / Lu * share;
            for (int ch = 0; ch < 3; ++ch)
                out[3 * i + ch] = uint16_t(int32_t(std::clamp((1.0f - share) * V3[ch] + sl * un[ch], 0.0f, 1.0f) *
                                                   65535.0f));
        }
    return out;
}

TEST_F(Deblur, GradientSharpenSamplesTheSegmentsExactly)
{
    const int w = 48, h = 40;
    params->p[0][0] = 0.5f;  // radius 13
    params->p[1][0] = 1.0f;  // strength 4: displacements of several pixels
    params->p[2][0] = 0.05f;
    params->p[3][0] = 0.5f;
    params->p[4][0] = 0.5f;
    params->p[5][0] = 0.25f;
    params->p[6][0] = 0.0f;
    params->p[6][1] = 100.0f;
    const Picture pic = testutil::MakeRGB48(w, h, 7);
    Picture out(pic.size(), 0);
    ASSERT_EQ(MP_calcPixelGradientSharpen(w, h, const_cast<uint16_t*>(pic.data()), out.data(), 6, 6, params),
              MP_SUCCESS);
    const auto* scratch = static_cast<const uint16_t*>(MP_GetScratchBuffer(int64_t(w) * h * 10));
    ASSERT_NE(scratch, nullptr);
    const size_t pixels = size_t(w) * h;
    const Picture ref = gradientSharpenReference(pic, scratch + pixels * 3, scratch + pixels * 4, w, h, *params);
    size_t differing = 0;
    for (size_t i = 0; i < out.size(); ++i) differing += out[i] != ref[i];
    EXPECT_EQ(differing, 0u);
}

// The local kernel sharpen of every pixel written out plainly: the weights
// of each 2 x 2 block come from its first pixel, the gain from the detail
// plane the run left in the scratch buffer.
Picture localSharpenReference(const Picture& src, const uint16_t* detail, int w, int h, int R, const Params& p)
{
    const int P = std::max(1, R), side = 2 * R + 1;
    const float strength = p.p[1][0], art = p.p[2][0];
    Picture out(src.size());
    std::vector<float> table(size_t(side) * side * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int bx = x & ~1, by = y & ~1;
            std::fill(table.begin(), table.end(), 0.0f);
            for (int dy = -R; dy <= R; ++dy)
                for (int dx = -R; dx <= R; ++dx) {
                    const int nx = bx + dx, ny = by + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || (dx == 0 && dy == 0)) continue;
                    int lx = P, hx = -P, ly = P, hy = -P;
                    for (int k = -P; k <= P; ++k) {
                        if (bx + k >= 0 && bx + k < w && nx + k >= 0 && nx + k < w) lx = std::min(lx, k), hx = k;
                        if (by + k >= 0 && by + k < h && ny + k >= 0 && ny + k < h) ly = std::min(ly, k), hy = k;
                    }
                    for (int c = 0; c < 3; ++c) {
                        float ssd = 0.0f;
                        for (int ky = ly; ky <= hy; ++ky)
                            for (int kx = lx; kx <= hx; ++kx) {
                                const float d = float(src[(size_t(by + ky) * w + bx + kx) * 3 + c]) -
                                                float(src[(size_t(ny + ky) * w + nx + kx) * 3 + c]);
                                ssd += d * d;
                            }
                        const float count = float(std::max(1, (hy - ly + 1) * (hx - lx + 1)));
                        float v = 1.0f - ssd * 2.3283775e-10f / count;
                        v = v * v, v = v * v, v = v * v, v = v * v;
                        table[(size_t(dy + R) * side + dx + R) * 3 + c] = v;
                    }
                }
            const size_t i = size_t(y) * w + x;
            const float nz = MP_DeblurSqrtLUT[detail[i]];
            for (int c = 0; c < 3; ++c) {
                float S = 0.0f, W = 0.0f;
                for (int dy = -R; dy <= R; ++dy)
                    for (int dx = -R; dx <= R; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || (dx == 0 && dy == 0)) continue;
                        const float wt = table[(size_t(dy + R) * side + dx + R) * 3 + c];
                        W += wt;
                        S += wt * float(src[(size_t(ny) * w + nx) * 3 + c]);
                    }
                const float v = float(src[i * 3 + c]);
                const float ratio = S / (v * W + 1.0f);
                const float g = (1.0f - (ratio - 1.0f) * strength) * nz + (1.0f - nz);
                float a = 1.0f - std::fabs((g - 1.0f) * v * 1.5259022e-5f);
                a = a * a, a = a * a, a = a * a, a = a * a;
                const float mm = a * art + (1.0f - art);
                out[i * 3 + c] = uint16_t(int32_t(std::clamp((g * mm + (1.0f - mm)) * v, 0.0f, 65535.0f)));
            }
        }
    return out;
}

TEST_F(Deblur, LocalSharpenMatchesThePlainComputation)
{
    const int w = 37, h = 29;
    params->p[0][0] = 0.2f;  // radius 2
    params->p[1][0] = 0.8f;
    params->p[2][0] = 0.87f;
    params->p[3][0] = 0.5f;
    params->p[4][0] = 0.0f;
    params->p[4][1] = 100.0f;
    const Picture pic = testutil::MakeRGB48(w, h, 11);
    Picture out(pic.size(), 0);
    ASSERT_EQ(MP_calcPixelLocalKernelSharpen(w, h, const_cast<uint16_t*>(pic.data()), out.data(), 6, 6, params),
              MP_SUCCESS);
    const auto* scratch = static_cast<const uint16_t*>(MP_GetScratchBuffer(int64_t(w) * h * 10));
    ASSERT_NE(scratch, nullptr);
    const Picture ref = localSharpenReference(pic, scratch + size_t(w) * h * 4, w, h, 2, *params);
    size_t differing = 0;
    for (size_t i = 0; i < out.size(); ++i) differing += out[i] != ref[i];
    EXPECT_EQ(differing, 0u);
    EXPECT_NE(out, pic);
}

}  // namespace

}  // namespace deblur_test
