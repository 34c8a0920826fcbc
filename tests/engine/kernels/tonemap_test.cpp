// Local-mean tone mapping: the ten operators against a slow scalar reference
// of their walk, sums, formulas and finishing chain; closed forms on uniform
// grey; the walk's border rules; geometry, edge protection, threads, abort,
// memory failure, extreme settings, the dispatcher and a real photo.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/imaging/mp_freeimage.h"
#include "engine/kernels/mp_radialkernel.h"
#include "engine/kernels/mp_tonemap.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_geometry.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace tonemap_test {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHugeAllocationsFail = false;
#else
constexpr bool kHugeAllocationsFail = true;
#endif

using Image = std::vector<uint16_t>;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);
constexpr float kUnit = 1.5259022e-5f;

struct Operator {
    const char* name;  // kernel key without "MP_calcPixel"
    Kernel run;
};
const Operator kOperators[] = {
    {"TMmeandiff", MP_calcPixelTMmeandiff},     {"TMmeanlog", MP_calcPixelTMmeanlog},
    {"TMmeanlin", MP_calcPixelTMmeanlin},       {"TMmeanexp", MP_calcPixelTMmeanexp},
    {"TMfattal", MP_calcPixelTMfattal},         {"TMintense", MP_calcPixelTMintense},
    {"TMgradlum", MP_calcPixelTMgradlum},       {"TMconstgradlum", MP_calcPixelTMconstgradlum},
    {"TMsigmoid", MP_calcPixelTMsigmoid},       {"TMlummeangrad", MP_calcPixelTMlummeangrad},
};

std::string key(const std::string& op) { return "MP_calcPixel" + op; }

struct Settings {
    float radius = 0.014f;  // k = 7
    float strength = 0.7f;
    float licomp = 0.6f;
    float layerType = 0.0f;
    float opacity = 100.0f;
    bool geometry = false;
    float curve[6] = {0.9f, 1.0f, 0.8f, 0.95f, 1.0f, 0.7f};  // gradation spline y values
};

// A Params record as the kernel executor hands it to the CPU twin.
std::unique_ptr<Params> tmParams(const std::string& op, const Settings& s)
{
    auto p = std::make_unique<Params>();
    std::memset(p.get(), 0, sizeof(Params));
    p->loopstep = 1;
    MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->cpu_loopstep_mulitplier = MP_getLoopstepFactor(key(op).c_str()) * 0.65f * 17.5f;
    p->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExp();
    p->tmedgeprotectmul = MP_UI_GetTMEdgeProtectMul();
    p->p[0][0] = s.radius;
    p->p[1][0] = s.strength;
    p->p[2][0] = s.licomp;
    p->p[3][0] = 0.3f;
    p->p[4][0] = 0.8f;
    for (int i = 0; i < 6; ++i) {
        p->p[5][2 * i] = 0.2f * float(i);
        p->p[5][2 * i + 1] = s.curve[i];
    }
    p->p[6][0] = s.layerType;
    p->p[6][1] = s.opacity;
    if (s.geometry) {
        // An ellipse that covers part of the picture, its soft edge inside.
        const float set[8] = {1.0f, 0.3f, 0.35f, 0.9f, 0.5f, 1.0f, 0.4f, 0.5f};
        std::copy(set, set + 8, p->p[7]);
    }
    const int radius = std::max(1, int(float(int(s.radius * 500.0f)) * p->unit_kernel_multiplier));
    MP_calcKernelWidths(radius, p.get());
    return p;
}

Image randomPicture(int w, int h, uint32_t seed)
{
    Image img = testutil::MakeRGB48(w, h, seed);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-6000, 6000), pick(0, w * h - 1);
    for (auto& v : img) v = uint16_t(std::clamp(int(v) + noise(rng), 0, 65535));
    for (int i = 0; i < 12; ++i) {
        const size_t at = size_t(pick(rng)) * 3;
        const uint16_t v = i % 2 ? 65535 : 0;
        img[at] = img[at + 1] = img[at + 2] = v;
    }
    return img;
}

// ---------------------------------------------------------------------------
// Slow scalar reference.
// ---------------------------------------------------------------------------
struct RefSample {
    float radial;
    int L1;
    const uint16_t* colour;
};

Image reference(const std::string& op, int w, int h, const Image& src, const Params& p)
{
    const int k0 = int(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int ls = k0 / int(p.cpu_loopstep_mulitplier) + p.loopstep;
    int k = k0;
    if (k % ls != 0) k -= k % ls;
    k = std::clamp(k, 1, 500);
    const float s = op == "TMmeandiff" ? p.p[1][0] * 0.99f + 0.01f : p.p[1][0] + 0.001f;
    const bool gaussian = op == "TMmeanlog" || op == "TMmeanlin" || op == "TMmeanexp";
    const float scale = gaussian ? 65535.0f / (2.0f * float(k) * float(k)) : 1.0f / (float(k) * float(k));
    const float licomp = p.p[2][0];
    const int layerType = int(p.p[6][0]);
    const float opacity = p.p[6][1] * 0.01f;
    const bool geometryVariant = p.geometry_needed != 0 || layerType > 0 || opacity < 1.0f;
    const bool window3 = !geometryVariant && k == 1;
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    const bool edge = p.tmedgeprotectmul >= 0.001f;

    auto R = [&](int x, int y) {
        const float v = float(x * x + y * y) * scale;
        const int i = v >= 65535.0f ? 65535 : int(v);
        return float(std::exp(-double(i) / 65535.0));
    };
    auto D = [](int d) { return 1.0f / (float(d) / 65535.0f + 0.001f); };
    auto idx = [](float v) { return int(((int64_t(std::floor(v)) % 65536) + 65536) % 65536); };
    std::vector<float> G(65536);
    const float* r5 = p.p[5];
    MP_calcSplineLUT(0, 65536, G.data(), r5[0], r5[2], r5[4], r5[6], r5[8], r5[10], r5[1], r5[3], r5[5], r5[7],
                     r5[9], r5[11]);
    auto P = [&](int i) { return powf(float(i) / 65535.0f, licomp * 0.999f + 1.001f); };
    auto V = [&](int i) { return 1.0f - powf(float(i) / 65535.0f, p.tmedgeprotectexp) * p.tmedgeprotectmul; };
    auto L2 = [](int i) { return MP_Log2Table[i]; };

    const int cr = int(p.lumr * 16384.0f), cg = int(p.lumg * 16384.0f), cb = int(p.lumb * 16384.0f);
    std::vector<int> L(size_t(w) * h);
    for (size_t i = 0; i < L.size(); ++i)
        L[i] = ((src[3 * i] * cr + src[3 * i + 1] * cg + src[3 * i + 2] * cb) >> 14) & 0xFFFF;

    Image out(src.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t at = size_t(y) * w + x;
            const uint16_t* px = &src[3 * at];
            float c0[3] = {px[0] * kUnit, px[1] * kUnit, px[2] * kUnit};
            auto store = [&](const float e[3]) {
                for (int c = 0; c < 3; ++c) {
                    float v = e[c];
                    v = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
                    out[3 * at + c] = uint16_t(int(v * 65535.0f));
                }
            };
            float o = 1.0f;
            if (geometryVariant && p.geometry_needed) o = MP_calcGeometryMethodOpacity(x, y, w, h, 7, &p);
            if (geometryVariant && o <= 0.0f) {
                store(c0);
                continue;
            }
            int L0;
            float L0n;
            if (op == "TMfattal" && !window3) {
                L0n = c0[0] * p.lumr + c0[1] * p.lumg + c0[2] * p.lumb;
                L0 = idx(L0n * 65535.0f);
            } else {
                L0 = L[at];
                L0n = float(L0) * kUnit;
            }
            // Light compression.
            const float lc = licomp * 0.99f + 0.01f;
            const float t = (L0n - (1.0f - lc)) / lc;
            float c0b[3];
            for (int c = 0; c < 3; ++c) c0b[c] = t > 0.0f ? t * P(idx(c0[c] * 65535.0f)) + (1.0f - t) * c0[c] : c0[c];

            std::vector<RefSample> win;
            auto sampleAt = [&](float radial, int xx, int yy) {
                const size_t i = size_t(yy) * w + xx;
                win.push_back({radial, L[i], &src[3 * i]});
            };
            if (window3) {
                const int ys[3] = {std::max(y - 1, 0), y, std::min(y + 1, h - 1)};
                int xs[3] = {std::max(x - 1, 0), x, std::min(x + 1, w - 1)};
                if (pano) xs[0] = x == 0 ? w - 1 : x - 1, xs[2] = x == w - 1 ? 0 : x + 1;
                for (int dy = 0; dy < 3; ++dy)
                    for (int dx = 0; dx < 3; ++dx) {
                        const float radial = dx == 1 && dy == 1 ? R(0, 0) : (dx == 1 || dy == 1) ? R(0, -1) : R(-1, -1);
                        sampleAt(radial, xs[dx], ys[dy]);
                    }
            } else {
                int ky0 = -k;
                if (pano)
                    ky0 = y - k < 0 ? -y : -k;
                else
                    while (y + ky0 < 0) ky0 += ls;
                const int ky1 = y + k < h - 1 ? k : h - 1 - y;
                for (int ky = ky0; ky <= ky1; ky += ls) {
                    const int lx = std::clamp<int>(p.lx[500 + ky], 0, 500);
                    if (pano) {
                        for (int kx = -lx; kx <= lx; kx += ls) sampleAt(R(kx, ky), ((x + kx) % w + w) % w, y + ky);
                    } else {
                        int kx0 = -lx;
                        while (x + kx0 < 0) kx0 += ls;
                        const int kx1 = x + lx < w - 1 ? lx : w - 1 - x;
                        for (int kx = kx0; kx <= kx1; kx += ls) sampleAt(R(kx, ky), x + kx, y + ky);
                    }
                }
                if (win.empty()) sampleAt(R(0, 0), x, y);  // narrower than the loop step
            }
            float W = 0, sL = 0, sD = 0, sS = 0, sC[3] = {0, 0, 0}, sQ = 0;
            for (const RefSample& smp : win) {
                const int d = L0 - smp.L1;
                const float om = smp.radial * D(std::abs(d));
                W += om;
                sL += om * float(smp.L1);
                sD += om * float(std::abs(d));
                sS += om * float(d);
                for (int c = 0; c < 3; ++c) sC[c] += om * float(smp.colour[c]);
                sQ += om * (d >= 0 ? 1.0f : -1.0f) * std::sqrt(float(std::abs(d)) / 65535.0f);
            }
            const float f = (1.0f / W) * kUnit;
            const float mL = sL * f, md = sD * f, ms = sS * f, mq = sQ * (1.0f / W);
            const float mc[3] = {sC[0] * f, sC[1] * f, sC[2] * f};
            const float N = std::sqrt(c0b[0] * c0b[0] + c0b[1] * c0b[1] + c0b[2] * c0b[2] + 0.001f);

            float e[3];
            auto scaled = [&](float g) {
                for (int c = 0; c < 3; ++c) e[c] = c0b[c] * g;
            };
            if (op == "TMmeandiff") {
                const float n = 1.0f / std::sqrt(std::sqrt(mc[0] * mc[1] * mc[2] + 0.001f));
                const float r = (L0n + 0.001f) / (mL + 0.001f);
                for (int c = 0; c < 3; ++c) e[c] = (1.0f - s) * c0b[c] + s * r * n * mc[c];
            } else if (op == "TMmeanlog") {
                const float a = s * 0.999f;
                const float cc = powf(L2(idx(a * 65535.0f)), a);
                scaled(cc / powf(L2(idx(sL * (1.0f / W))), a));
            } else if (op == "TMmeanlin") {
                const float u = std::clamp(mL - mq, 0.0f, 1.0f);
                scaled(s * (L0n + 1.0f) / (N * (u + 1.0f)) + (1.0f - s));
            } else if (op == "TMmeanexp") {
                const float a = s * 0.999f;
                scaled(mL > 0.0f ? powf((a + L0n) * 0.75f / mL, 1.5f * a) : 1.0f);
            } else if (op == "TMfattal") {
                const float v = mL > 0.0f ? (s / mL) * powf(mL / s, md + 0.05f) : 0.0f;
                scaled((1.0f - s) + s * v);
            } else if (op == "TMintense") {
                const float q = L0n > 0.0f ? (s * 0.4f + 0.1f) / L0n * 1.5f : 0.0f;
                for (int c = 0; c < 3; ++c) e[c] = powf(c0b[c] * q, 1.5f - L0n);
            } else if (op == "TMgradlum") {
                const float tt = 0.99f * s;
                const float v = mL * (1.0f / (L0n + 0.01f)) * md;
                scaled(v / N + (0.75f * tt / (L0n + 0.01f) + (1.0f - tt)) * (1.0f - v));
            } else if (op == "TMconstgradlum") {
                const float r = std::sqrt(std::sqrt(md));
                scaled((1.0f - s) + s * (r + (1.0f - r) * 0.75f / (mL + 0.01f)));
            } else if (op == "TMsigmoid") {
                const float xx = 16.0f * ms - (8.0f * L2(L0) - 4.0f);
                scaled((1.0f - s) + s * 0.5f * (1.0f / N + 1.0f) * L0n * (1.0f + expf(xx)));
            } else {  // TMlummeangrad
                const float ex = 1.0f - 0.5f * s;
                const float u = ms < 0.0f ? -powf(float(idx(std::trunc(ms * -65535.0f))) * kUnit, ex)
                                          : powf(float(idx(std::trunc(ms * 65535.0f))) * kUnit, ex);
                scaled((1.0f - s) + s * (1.0f / (mL + 0.01f) + u));
            }
            // Finishing chain.
            auto mix = [](float a, float b, float tt) { return a * (1.0f - tt) + b * tt; };
            const float b = std::clamp(e[0] * p.lumr + e[1] * p.lumg + e[2] * p.lumb, 0.0f, 1.0f);
            for (int c = 0; c < 3; ++c) e[c] = mix(c0b[c], e[c], 1.0f - 0.7f * b);
            const float q = 1.0f - std::pow((0.5f - L0n) * 2.0f, 6.0f);
            for (int c = 0; c < 3; ++c) e[c] = mix(c0b[c], e[c], q);
            if (edge) {
                const float a = V(idx(md * s * 65535.0f));
                for (int c = 0; c < 3; ++c) e[c] = mix(c0b[c], e[c], a);
            }
            const float g = G[L0];
            for (int c = 0; c < 3; ++c) e[c] = mix(c0[c], e[c], g);
            if (geometryVariant) {
                MP_Color m = MP_calcLayerMethodOpacity({c0[0], c0[1], c0[2]}, {e[0], e[1], e[2]}, layerType, opacity);
                if (o < 1.0f) m = MP_calcGeometryMethodBlend({c0[0], c0[1], c0[2]}, m, o);
                e[0] = m.r, e[1] = m.g, e[2] = m.b;
            }
            store(e);
        }
    }
    return out;
}

using kerneltest::maxDiff;

class ToneMapping : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetLogOutput(0);
        MP_UI_SetAbort(0);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetTMEdgeProtect(0.5f);
        MP_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    }
    void TearDown() override
    {
        MP_UI_SetAbort(0);
        MP_UI_SetPanoramaMode(0);
    }
    // Runs a kernel out of place and returns the destination.
    static Image run(const Operator& op, int w, int h, const Image& src, Params* p, int32_t* result = nullptr)
    {
        Image in = src, out(src.size(), 0);
        const int32_t r = op.run(w, h, in.data(), out.data(), 6, 6, p);
        if (result) *result = r;
        EXPECT_EQ(in, src) << op.name << " changed its source";
        return out;
    }
};

// ---------------------------------------------------------------------------

TEST_F(ToneMapping, KernelSizeLoopStepAndVariant)
{
    struct Case {
        float radius;
        float multiplier;
        int loopstep;
        int k0, ls, k;
    };
    const Case cases[] = {
        {0.05f, 10.0f, 2, 25, 4, 24},      // lowered to a multiple of the step
        {0.2f, 10.2375f, 1, 100, 11, 99},  // default multiplier of the 0.9 keys
        {0.0181f, 10.2375f, 1, 9, 1, 9},
        {0.0f, 10.2375f, 1, 0, 1, 1},      // at least 1
        {0.006f, 10.0f, 5, 3, 5, 1},       // step above the size
        {1000.0f, 10.2375f, 1, 500000, 50001, 500},  // never beyond the radial table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        Settings s;
        s.radius = c.radius;
        auto p = tmParams("TMmeandiff", s);
        p->cpu_loopstep_mulitplier = c.multiplier;
        p->loopstep = c.loopstep;
        const MP_TMKernelSize z = MP_TMCalcKernelSize(p.get());
        EXPECT_EQ(z.k0, c.k0);
        EXPECT_EQ(z.loopstep, c.ls);
        EXPECT_EQ(z.k, c.k);
    }

    Settings s;
    auto p = tmParams("TMmeandiff", s);
    EXPECT_EQ(MP_TMChooseVariant(p.get(), 1), MP_TMVariant::Window3x3);
    EXPECT_EQ(MP_TMChooseVariant(p.get(), 24), MP_TMVariant::Plain);
    p->p[6][1] = 99.0f;
    EXPECT_EQ(MP_TMChooseVariant(p.get(), 1), MP_TMVariant::Geometry);
    p->p[6][1] = 100.0f;
    p->p[6][0] = 3.0f;
    EXPECT_EQ(MP_TMChooseVariant(p.get(), 24), MP_TMVariant::Geometry);
    p->p[6][0] = 0.0f;
    p->geometry_needed = 1;
    EXPECT_EQ(MP_TMChooseVariant(p.get(), 1), MP_TMVariant::Geometry);
}

TEST_F(ToneMapping, EveryOperatorAgreesWithTheScalarReference)
{
    const int w = 48, h = 32;
    struct Case {
        const char* what;
        float radius;
        bool panorama;
        float layerType;
        float opacity;
        bool geometry;
    };
    const Case cases[] = {
        {"3x3", 0.0f, false, 0, 100, false},       {"3x3 panorama", 0.0f, true, 0, 100, false},
        {"k 7", 0.014f, false, 0, 100, false},     {"k 7 panorama", 0.014f, true, 0, 100, false},
        {"k 24", 0.048f, false, 0, 100, false},    {"k 24 panorama", 0.048f, true, 0, 100, false},
        {"geometry", 0.014f, false, 0, 80, true},  {"layer method", 0.048f, true, 13, 100, false},
        {"k 1 opacity", 0.0f, false, 0, 60, false},
    };
    uint32_t seed = 11;
    for (const Operator& op : kOperators) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(op.name) + " " + c.what);
            MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
            const Image src = randomPicture(w, h, ++seed);
            Settings s;
            s.radius = c.radius;
            s.layerType = c.layerType;
            s.opacity = c.opacity;
            s.geometry = c.geometry;
            auto p = tmParams(op.name, s);
            int32_t result = -99;
            const Image out = run(op, w, h, src, p.get(), &result);
            ASSERT_EQ(result, MP_SUCCESS);
            if (c.geometry) {
                ASSERT_NE(p->geometry_needed, 0);
            }
            const Image ref = reference(op.name, w, h, src, *p);
            size_t at = 0;
            const int d = maxDiff(out, ref, &at);
            EXPECT_LE(d, 1) << "pixel " << (at / 3) % w << "," << at / 3 / w << " channel " << at % 3 << ": "
                            << out[at] << " against " << ref[at];
            EXPECT_NE(out, src);
        }
    }
}

TEST_F(ToneMapping, UniformGreyFollowsTheClosedForms)
{
    // Weights whose 14-bit integers sum to 16384: the plane holds the grey itself.
    MP_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
    using Form = std::function<double(double g, double s)>;  // raw result of a grey g
    const auto l2 = [](double g) { return double(MP_Log2Table[int(g * 65535.0 + 0.5)]); };
    struct Case {
        const char* op;
        Form raw;
    };
    const Case cases[] = {
        {"TMmeandiff", [](double g, double s) { return (1 - s) * g + s * g / std::pow(g * g * g + 0.001, 0.25); }},
        {"TMmeanlog",
         [&](double g, double s) {
             const double a = s * 0.999;
             return g * std::pow(double(MP_Log2Table[int(a * 65535.0)]), a) / std::pow(l2(g), a);
         }},
        {"TMmeanlin", [](double g, double s) { return g * (s / std::sqrt(3 * g * g + 0.001) + 1 - s); }},
        {"TMmeanexp",
         [](double g, double s) {
             const double a = s * 0.999;
             return g * std::pow((a + g) * 0.75 / g, 1.5 * a);
         }},
        {"TMfattal", [](double g, double s) { return g * ((1 - s) + s * (s / g) * std::pow(g / s, 0.05)); }},
        {"TMintense", [](double g, double s) { return std::pow(0.6 * s + 0.15, 1.5 - g); }},
        {"TMgradlum", [](double g, double s) { return g * (0.75 * 0.99 * s / (g + 0.01) + 1 - 0.99 * s); }},
        {"TMconstgradlum", [](double g, double s) { return g * ((1 - s) + s * 0.75 / (g + 0.01)); }},
        {"TMsigmoid",
         [&](double g, double s) {
             const double n = std::sqrt(3 * g * g + 0.001);
             return g * ((1 - s) + s * 0.5 * (1 / n + 1) * g * (1 + std::exp(4 - 8 * l2(g))));
         }},
        {"TMlummeangrad", [](double g, double s) { return g * ((1 - s) + s / (g + 0.01)); }},
    };
    const int w = 20, h = 12;
    for (const Case& c : cases) {
        const Operator& op = *std::find_if(std::begin(kOperators), std::end(kOperators),
                                           [&](const Operator& o) { return std::string(o.name) == c.op; });
        for (const uint16_t v : {uint16_t(13107), uint16_t(29491), uint16_t(45875)}) {  // 0.2, 0.45, 0.7
            for (const float slider : {0.3f, 0.8f}) {
                for (const float radius : {0.0f, 0.014f}) {
                    SCOPED_TRACE(std::string(c.op) + " grey " + std::to_string(v) + " slider " +
                                 std::to_string(slider) + " radius " + std::to_string(radius));
                    Settings s;
                    s.radius = radius;
                    s.strength = slider;
                    s.licomp = 0.0f;
                    std::fill(std::begin(s.curve), std::end(s.curve), 1.0f);
                    auto p = tmParams(c.op, s);
                    const Image out = run(op, w, h, Image(size_t(w) * h * 3, v), p.get());
                    const double g = double(v) * kUnit;
                    const double st = std::string(c.op) == "TMmeandiff" ? slider * 0.99 + 0.01 : slider + 0.001;
                    double e = c.raw(g, st);
                    // Brightness damping and dark compression towards the grey.
                    e = g + (e - g) * (1 - 0.7 * std::clamp(e, 0.0, 1.0));
                    e = g + (e - g) * (1 - std::pow((0.5 - g) * 2, 6));
                    const double want = std::floor(std::clamp(e, 0.0, 1.0) * 65535.0);
                    for (size_t i = 0; i < out.size(); ++i)
                        ASSERT_NEAR(out[i], want, 1.0) << "sample " << i;
                }
            }
        }
    }
}

TEST_F(ToneMapping, RowWalkNearTheTopStaysOnTheStepGridOrStartsAtRowZeroInPanorama)
{
    // k0 = 25 with step 4 gives k = 24. Rows are constant, so the columns'
    // wrap or clip does not matter; rows 0 and/or 1 are bright, all others grey.
    const int w = 24, h = 40;
    auto picture = [&](bool row0, bool row1) {
        Image img(size_t(w) * h * 3, 20000);
        for (int x = 0; x < w * 3; ++x) {
            if (row0) img[x] = 60000;
            if (row1) img[size_t(w) * 3 + x] = 60000;
        }
        return img;
    };
    const Operator& op = kOperators[7];  // TMconstgradlum: gain from the mean luminance
    ASSERT_STREQ(op.name, "TMconstgradlum");
    auto pixelOfRow2 = [&](bool panorama, bool row0, bool row1) {
        MP_UI_SetPanoramaMode(panorama ? 1 : 0);
        Settings s;
        s.radius = 0.05f;
        auto p = tmParams(op.name, s);
        p->cpu_loopstep_mulitplier = 10.0f;
        p->loopstep = 2;
        const MP_TMKernelSize z = MP_TMCalcKernelSize(p.get());
        EXPECT_EQ(z.loopstep, 4);
        EXPECT_EQ(z.k, 24);
        const Image out = run(op, w, h, picture(row0, row1), p.get());
        return std::vector<uint16_t>(out.begin() + 2 * w * 3 + 5 * 3, out.begin() + 2 * w * 3 + 6 * 3);
    };
    const auto grey = pixelOfRow2(false, false, false);
    // Without panorama the offsets -2 and -1 are off the grid: rows 0 and 1 unseen.
    EXPECT_EQ(pixelOfRow2(false, true, true), grey);
    // In panorama mode the walk starts exactly at row 0 (offset -2), then +2, +6 ...
    const auto greyPano = pixelOfRow2(true, false, false);
    EXPECT_NE(pixelOfRow2(true, true, false), greyPano);
    EXPECT_EQ(pixelOfRow2(true, false, true), greyPano);  // row 1 (offset -1) is never sampled
}

TEST_F(ToneMapping, GeometryOpacityZeroKeepsTheSourceAndFullOpacityMatchesThePlainRun)
{
    const int w = 40, h = 30;
    const Image src = randomPicture(w, h, 5);
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        Settings plain;
        auto pp = tmParams(op.name, plain);
        const Image all = run(op, w, h, src, pp.get());
        Settings masked = plain;
        masked.geometry = true;
        auto pm = tmParams(op.name, masked);
        const Image out = run(op, w, h, src, pm.get());
        int none = 0, full = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const float o = MP_calcGeometryMethodOpacity(x, y, w, h, 7, pm.get());
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (size_t(y) * w + x) * 3 + c;
                    if (o <= 0.0f) {
                        EXPECT_TRUE(out[i] == src[i] || out[i] + 1 == src[i]) << x << "," << y;
                    } else if (o >= 1.0f) {
                        EXPECT_EQ(out[i], all[i]) << x << "," << y;
                    }
                }
                none += o <= 0.0f;
                full += o >= 1.0f;
            }
        }
        EXPECT_GT(none, 0);
        EXPECT_GT(full, 0);
    }
}

TEST_F(ToneMapping, EdgeProtectionSwitchesOffBelowOneThousandth)
{
    const int w = 40, h = 30;
    const Image src = randomPicture(w, h, 9);
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        Settings s;
        auto runWith = [&](float multiplier) {
            MP_UI_SetTMEdgeProtect(multiplier);
            auto p = tmParams(op.name, s);
            return run(op, w, h, src, p.get());
        };
        const Image off = runWith(0.0f);
        EXPECT_EQ(runWith(0.0009f), off);
        EXPECT_NE(runWith(0.8f), off);
        // A multiplier far above 1 makes the edge factor negative: still clamped output.
        const Image strong = runWith(50.0f);
        EXPECT_NE(strong, off);
    }
}

TEST_F(ToneMapping, IdenticalBytesAtAnyThreadCountInPlaceAndAfterAnotherRadialFill)
{
    const int w = 64, h = 48;
    const Image src = randomPicture(w, h, 21);
    // k = 99 with row widths up to 101: the weights beyond +-k are filled by the run too.
    for (const bool panorama : {false, true}) {
        for (const Operator& op : kOperators) {
            SCOPED_TRACE(std::string(op.name) + (panorama ? " panorama" : ""));
            MP_UI_SetPanoramaMode(panorama ? 1 : 0);
            Settings s;
            s.radius = 0.2f;
            Image first;
            for (const int threads : {1, 3, 8}) {
                MP_InitValues(threads);
                MP_UI_SetTMEdgeProtect(0.5f);
                MP_UI_SetPanoramaMode(panorama ? 1 : 0);
                MP_MT_CalcRadialKernelTable(500, 0.37f + float(threads));  // another kernel's fill
                auto p = tmParams(op.name, s);
                const Image out = run(op, w, h, src, p.get());
                Image inPlace = src;
                auto q = tmParams(op.name, s);
                ASSERT_EQ(op.run(w, h, inPlace.data(), inPlace.data(), 6, 6, q.get()), MP_SUCCESS);
                EXPECT_EQ(inPlace, out) << threads << " threads, in place";
                if (first.empty())
                    first = out;
                else
                    EXPECT_EQ(out, first) << threads << " threads";
            }
        }
    }
}

TEST_F(ToneMapping, AbortLeavesTheDestinationAsItWas)
{
    const int w = 32, h = 24;
    const Image src = randomPicture(w, h, 3);
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        // Stale content in the engine scratch buffer must never reach the picture.
        auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(w) * h * 6));
        ASSERT_NE(scratch, nullptr);
        std::fill(scratch, scratch + size_t(w) * h * 3, uint16_t(12345));
        Settings s;
        auto p = tmParams(op.name, s);
        Image dst(src.size(), 777);
        MP_UI_SetAbort(1);
        EXPECT_EQ(op.run(w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        MP_UI_SetAbort(0);
        EXPECT_EQ(dst, Image(src.size(), 777));
    }
}

// Escape after the first pass: the rows of the passes never started keep
// what the destination held, even for the operator that works in scratch.
TEST_F(ToneMapping, AbortBetweenPassesWritesOnlyTheRowsComputed)
{
    MP_InitValues(1);  // passes of 64 rows
    MP_UI_SetTMEdgeProtect(0.5f);
    const int w = 16, h = 192;
    const Image src = randomPicture(w, h, 8);
    static const MP_ProgressSink sink{[](int32_t, float) { MP_UI_SetAbort(1); }, nullptr};
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        Settings s;
        auto full = tmParams(op.name, s);
        const Image all = run(op, w, h, src, full.get());
        auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(w) * h * 6));
        ASSERT_NE(scratch, nullptr);
        std::fill(scratch, scratch + size_t(w) * h * 3, uint16_t(12345));
        Image in = src, dst(src.size(), 777);
        auto p = tmParams(op.name, s);
        MP_SetProgressSink(&sink);
        const int32_t r = MP_calcPixelByName(key(op.name).c_str(), w, h, in.data(), dst.data(), 6, 6, p.get(), 0,
                                             0.0f, 1.0f);
        MP_SetProgressSink(nullptr);
        MP_UI_SetAbort(0);
        EXPECT_EQ(r, MP_SUCCESS);
        const size_t split = size_t(64) * w * 3;
        EXPECT_TRUE(std::equal(dst.begin(), dst.begin() + split, all.begin()));
        EXPECT_TRUE(std::all_of(dst.begin() + split, dst.end(), [](uint16_t v) { return v == 777; }));
    }
}

TEST_F(ToneMapping, PictureTooLargeForMemoryIsRefusedUntouched)
{
    if (!kHugeAllocationsFail) GTEST_SKIP() << "the sanitizer's allocator does not return null";
    // Planes of 2^24 x 2^24 pixels lie beyond any address space, so no system
    // grants them (200000 x 100000 needs only tens of GB); only 16 samples exist.
    constexpr int32_t kHuge = 1 << 24;
    Image img(16, 4242);
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        Settings s;
        auto p = tmParams(op.name, s);
        EXPECT_EQ(op.run(kHuge, kHuge, img.data(), img.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
        EXPECT_EQ(img, Image(16, 4242));
    }
    MP_ClearBufferForced();
}

TEST_F(ToneMapping, ExtremeRadiusNarrowPanoramaAndNarrowPicturesStayInRange)
{
    // A radius far beyond the table, a panorama narrower than the row widths,
    // and a one-pixel-wide picture narrower than the loop step.
    const Image narrow = randomPicture(16, 40, 17);
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        for (const bool panorama : {false, true}) {
            MP_UI_SetPanoramaMode(panorama ? 1 : 0);
            for (const float radius : {1000.0f, 0.2f}) {
                Settings s;
                s.radius = radius;
                auto p = tmParams(op.name, s);
                int32_t result = -99;
                const Image out = run(op, 16, 40, narrow, p.get(), &result);
                EXPECT_EQ(result, MP_SUCCESS);
                if (!panorama && radius < 1.0f) {
                    const Image ref = reference(op.name, 16, 40, narrow, *p);
                    EXPECT_LE(maxDiff(out, ref), 1);
                }
            }
        }
        // One column of grey, step 26: every row's window is the pixel alone
        // (like a uniform picture), never an empty sum.
        MP_UI_SetPanoramaMode(0);
        Settings s;
        s.radius = 0.5f;
        auto column = tmParams(op.name, s);
        const Image grey(size_t(40) * 3, 30000);
        const Image out = run(op, 1, 40, grey, column.get());
        auto wide = tmParams(op.name, s);
        const Image uniform = run(op, 64, 40, Image(size_t(64) * 40 * 3, 30000), wide.get());
        for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], uniform[i], 1) << i;
    }
}

TEST_F(ToneMapping, DispatcherAndExecutorRunTheKeys)
{
    const int w = 36, h = 20;
    const Image src = randomPicture(w, h, 31);
    MP_UI_SetCalcForceMode(0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        const std::string name = key(op.name);
        ASSERT_NE(MP_FindKernel(name.c_str()), nullptr);
        EXPECT_EQ(MP_FindKernel(name.c_str())->run, op.run);
        EXPECT_EQ(MP_isTMKernel(name.c_str()), 1);
        Settings s;
        s.radius = 0.03f;
        auto p = tmParams(op.name, s);
        const Image direct = run(op, w, h, src, p.get());

        Image byName(src.size(), 0), in = src;
        auto q = tmParams(op.name, s);
        EXPECT_EQ(MP_calcPixelByName(name.c_str(), w, h, in.data(), byName.data(), 6, 6, q.get(), -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(byName, direct);

        // The executor fills loop step, widths and edge protection itself.
        Image executed(src.size(), 0);
        auto e = tmParams(op.name, s);
        e->unit_kernel_multiplier = 0.0f;
        e->cpu_loopstep_mulitplier = 0.0f;
        std::memset(e->lx, 0, sizeof(e->lx));
        MP_UI_SetUnitKernelMultiplier(1.0f);
        in = src;
        EXPECT_EQ(OpenCLManager::instance()->executeKernel(name.c_str(), w, h, in.data(), executed.data(), 6, 6,
                                                           e.get(), -1, 0.0f, 1.0f, true, true),
                  MP_SUCCESS);
        EXPECT_EQ(executed, direct);
    }
    MP_UI_SetUnitKernelMultiplier(0.5f);
}

// ---------------------------------------------------------------------------
// A real photo through every operator, written to build/screens/.
// ---------------------------------------------------------------------------

using kerneltest::loadPhoto;

using kerneltest::savePNG;

TEST_F(ToneMapping, RealPhotoThroughEveryOperator)
{
    const char* path = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";
    int w = 0, h = 0;
    const Image photo = loadPhoto(path, &w, &h);
    ASSERT_FALSE(photo.empty()) << path;
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(savePNG(dir + "/tm_source.png", photo, w, h));
    auto meanOf = [](const Image& img) {
        double sum = 0;
        for (uint16_t v : img) sum += v;
        return sum / double(img.size());
    };
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        Settings s;
        s.radius = 0.1f;
        s.strength = 0.6f;
        s.licomp = 0.3f;
        std::fill(std::begin(s.curve), std::end(s.curve), 1.0f);
        auto p = tmParams(op.name, s);
        int32_t result = -99;
        const Image out = run(op, w, h, photo, p.get(), &result);
        ASSERT_EQ(result, MP_SUCCESS);
        // A tone-mapped picture, neither blank nor saturated.
        const double mean = meanOf(out);
        EXPECT_GT(mean, 0.1 * 65535) << mean;
        EXPECT_LT(mean, 0.9 * 65535) << mean;
        EXPECT_NE(out, photo);
        EXPECT_TRUE(savePNG(dir + "/tm_" + std::string(op.name).substr(2) + ".png", out, w, h));
    }
}

}  // namespace

}  // namespace tonemap_test
