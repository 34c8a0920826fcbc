// HDR merge weight kernels and focus-stacking kernels: closed forms on small
// fixtures, slow scalar references of every window and cross worker, the
// band schedule (every row, any thread count, narrow pictures), abort and
// memory failure, the dispatcher, the focus-stacking workers and a bracket
// made from a real photo.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/imaging/mp_freeimage.h"
#include "engine/kernels/mp_hdrmerge.h"
#include "engine/kernels/mp_radialkernel.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace hdrmerge_test {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHugeAllocationsFail = false;
#else
constexpr bool kHugeAllocationsFail = true;
#endif

using Image = std::vector<uint16_t>;
using Map = std::vector<uint16_t>;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);
constexpr float kUnit = 1.5259022e-5f;

struct Method {
    const char* name;  // without "MP_calcPixel"
    Kernel run;
};
const Method kMethods[] = {
    {"HDRaverage", MP_calcPixelHDRaverage},
    {"FastHDRentropy", MP_calcPixelFastHDRentropy},
    {"FastHDRmaxentropy", MP_calcPixelFastHDRmaxentropy},
    {"FastHDRabsdist", MP_calcPixelFastHDRabsdist},
    {"FastHDRrgbabsdist", MP_calcPixelFastHDRrgbabsdist},
    {"FastHDRdistance", MP_calcPixelFastHDRdistance},
    {"FastHDRrgrbgb", MP_calcPixelFastHDRrgrbgb},
    {"HDRdetail", MP_calcPixelHDRdetail},
    {"HDRrgbdetail", MP_calcPixelHDRrgbdetail},
    {"HDRlinear", MP_calcPixelHDRlinear},
    {"HDRlumrgb", MP_calcPixelHDRlumrgb},
    {"HDRloglinear", MP_calcPixelHDRloglinear},
    {"HDRquadriclinear", MP_calcPixelHDRquadriclinear},
    {"HDRsatlig", MP_calcPixelHDRsatlig},
    {"HDRlumentropy", MP_calcPixelHDRlumentropy},
    {"HDRfocusstackpsflum", MP_calcPixelHDRfocusstackpsflum},
    {"HDRfocusstackpsfrgb", MP_calcPixelHDRfocusstackpsfrgb},
    {"HDRfocusstacklin", MP_calcPixelHDRfocusstacklin},
    {"HDRfocusstacklum", MP_calcPixelHDRfocusstacklum},
};

const Method& method(const std::string& name)
{
    for (const Method& m : kMethods)
        if (name == m.name) return m;
    ADD_FAILURE() << name;
    return kMethods[0];
}

std::string key(const std::string& name) { return "MP_calcPixel" + name; }

struct Settings {
    float radius = 0.3f;  // k0 15, loop step 2, k 14
    float softness = 0.4f;
    float weight = 0.5f;  // g = 1
    float daynight = 0.5f;
    float exponent = 0.8f;
};

// A Params record as the kernel executor hands it to the CPU entry.
std::unique_ptr<Params> hdrParams(const std::string& name, const Settings& s)
{
    auto p = std::make_unique<Params>();
    std::memset(p.get(), 0, sizeof(Params));
    p->loopstep = 1;
    MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->cpu_loopstep_mulitplier = MP_getLoopstepFactor(key(name).c_str()) * 0.65f * 17.5f;
    p->p[0][0] = s.radius;
    p->p[1][0] = s.softness;
    p->p[2][0] = s.weight;
    p->p[3][0] = s.daynight;
    p->p[5][0] = s.exponent;
    const int radius = std::max(1, MP_getKernelRadius(key(name).c_str(), p.get()));
    MP_calcKernelWidths(radius, p.get());
    return p;
}

Image randomPicture(int w, int h, uint32_t seed)
{
    Image img = testutil::MakeRGB48(w, h, seed);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-9000, 9000), pick(0, w * h - 1);
    for (auto& v : img) v = uint16_t(std::clamp(int(v) + noise(rng), 0, 65535));
    for (int i = 0; i < std::max(2, w * h / 40); ++i) {
        const size_t at = size_t(pick(rng)) * 3;
        const uint16_t v = i % 2 ? 65535 : 0;
        img[at] = img[at + 1] = img[at + 2] = v;
    }
    return img;
}

Image uniformPicture(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Image img(size_t(w) * h * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

inline float clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }
inline uint16_t encode(float v) { return uint16_t(int32_t(clamp01(v) * 65534.0f + 1.0f)); }

using kerneltest::maxDiff;

double meanOf(const Map& m)
{
    double s = 0;
    for (uint16_t v : m) s += v;
    return s / double(m.size());
}

class HDRMerge : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetLogOutput(0);
        MP_UI_SetAbort(0);
        MP_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    }
    void TearDown() override { MP_UI_SetAbort(0); }

    // Runs a method out of place; the map starts at 0, which no kernel writes.
    static Map run(const Method& m, int w, int h, const Image& src, Params* p, int32_t* result = nullptr)
    {
        Image in = src;
        Map out(size_t(w) * h, 0);
        const int32_t r = m.run(w, h, in.data(), out.data(), 6, 6, p);
        if (result) *result = r;
        EXPECT_EQ(in, src) << m.name << " changed its source";
        return out;
    }
    static Map run(const std::string& name, int w, int h, const Image& src, const Settings& s)
    {
        auto p = hdrParams(name, s);
        int32_t r = -99;
        Map out = run(method(name), w, h, src, p.get(), &r);
        EXPECT_EQ(r, MP_SUCCESS) << name;
        return out;
    }
};

// ---------------------------------------------------------------------------
// Slow scalar references, written from the formulas.
// ---------------------------------------------------------------------------

struct Ref {
    int w, h;
    const Image& src;
    const Params& p;
    int k0, ls, k;
    float b, g, n, e;

    Ref(int w_, int h_, const Image& s, const Params& p_, float edgeMul = 1.99f) : w(w_), h(h_), src(s), p(p_)
    {
        k0 = int(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
        ls = p.loopstep + k0 / int(p.cpu_loopstep_mulitplier);
        k = std::clamp(k0 - k0 % ls, 1, 500);
        b = (1.0f - p.p[1][0]) * edgeMul + 0.001f;
        const float t = 2.0f * p.p[2][0];
        g = t * t * t;
        n = p.p[3][0];
        e = p.p[5][0];
    }
    const uint16_t* px(int x, int y) const { return &src[(size_t(y) * w + x) * 3]; }
    int lum(int x, int y, float scale) const
    {
        const uint16_t* s = px(x, y);
        const int r = int(p.lumr * scale), gg = int(p.lumg * scale), bb = int(p.lumb * scale);
        return ((s[0] * r + s[1] * gg + s[2] * bb) >> 14) & 0xFFFF;
    }
    int lx(int ky) const { return std::clamp<int>(p.lx[500 + ky], 0, 500); }
    // The four clamped neighbours up, down, left, right.
    std::vector<std::pair<int, int>> cross(int x, int y) const
    {
        return {{x, std::max(y - 1, 0)}, {x, std::min(y + 1, h - 1)}, {std::max(x - 1, 0), y},
                {std::min(x + 1, w - 1), y}};
    }
    // Window samples: every pixel (step 1) or the loop-step grid from the clipped start.
    template <class Fn>
    void window(int x, int y, int step, Fn fn) const
    {
        for (int ky = std::max(-k, -y); ky <= std::min(k, h - 1 - y); ky += step) {
            const int l = lx(ky);
            for (int kx = std::max(-l, -x); kx <= std::min(l, w - 1 - x); kx += step) fn(x + kx, y + ky, kx, ky);
        }
    }
    float radial(int kx, int ky) const
    {
        const float v = float(kx * kx + ky * ky) * (1.0f / (float(k) * float(k)));
        const int i = v >= 65535.0f ? 65535 : int(v);
        return std::exp(-float(i) / 65535.0f);
    }
    static float Q(int d)
    {
        if (d < 0) d = -1 - d;
        return 1.0f / (float(d) * kUnit + 0.001f);
    }
    static float mirroredPow(int d, float ex)
    {
        if (d < 0) d = -1 - d;
        return std::pow(float(d) * kUnit, ex);
    }
    int T(int i) const { return std::clamp(int(std::pow(float(i) * kUnit, e) * 65535.0f), 0, 65535); }
};

Map referencePerPixel(const std::string& name, int w, int h, const Image& src, const Params& p)
{
    Ref r(w, h, src, p);
    Map out(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* s = r.px(x, y);
            const int Y = r.lum(x, y, 16383.0f);
            const int mx = std::max({s[0], s[1], s[2]});
            float v = 0.0f;
            if (name == "HDRaverage") {
                v = p.p[2][0];
            } else if (name == "FastHDRentropy") {
                const float L = std::pow(float(Y) * kUnit, r.e);
                v = (1.0f - std::fabs(r.n - L)) * std::fabs(1.0f - L) * r.e * r.g;
            } else if (name == "FastHDRmaxentropy") {
                const float L = std::pow((0.999f * float(mx) + 0.001f) * kUnit, r.e);
                const float H = -L * MP_log2(L);
                v = (1.0f - std::fabs(r.n - H)) * H * r.g;
            } else if (name == "FastHDRabsdist" || name == "FastHDRrgbabsdist") {
                const float l = float(name == "FastHDRabsdist" ? Y : mx) * kUnit;
                const float t = r.n * 0.5f + 1.0f;
                v = (1.0f - std::fabs(r.n - l)) * r.g * std::fabs(t - l) * r.e / t;
            } else if (name == "FastHDRdistance") {
                const float L = std::pow(float(Y) * kUnit, r.e);
                const float D = std::pow(MP_log2(1.0f - 2.0f * std::fabs(0.5f - L) + 1.0f), r.b);
                v = (1.0f - std::fabs(r.n - D)) * D * r.g;
            } else if (name == "FastHDRrgrbgb") {
                const int wr = int(p.lumr * 16384.0f), wg = int(p.lumg * 16384.0f), wb = int(p.lumb * 16384.0f);
                const int u = (std::abs(s[0] - s[1]) * wb + std::abs(s[0] - s[2]) * wg + std::abs(s[1] - s[2]) * wr) >> 14;
                const int yy = (s[0] * wr + s[1] * wg + s[2] * wb) >> 14;
                const float P = std::pow(float(u) * kUnit, r.b);
                const float F = (1.0f - std::fabs(r.n - std::pow(float(yy) * kUnit, r.e))) * r.g;
                v = P * F;
            }
            out[size_t(y) * w + x] = encode(v);
        }
    return out;
}

// Detail, rgbdetail and linear.
Map referenceNeighbourhood(const std::string& name, int w, int h, const Image& src, const Params& p)
{
    Ref r(w, h, src, p);
    Map out(size_t(w) * h);
    std::vector<float> E(size_t(w) * h);
    const float ea = std::sqrt(r.e), ea2 = std::pow(r.e, 1.5f);
    auto A = [&](int i) { return std::pow(float(i) * kUnit, ea) * 65535.0f; };
    auto A2 = [&](int i) { return int(std::pow(float(i) * kUnit, ea2) * 65535.0f); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float s = 0.0f;
            for (auto [mx, my] : r.cross(x, y)) {
                if (name == "HDRdetail") {
                    const float d = A(r.lum(mx, my, 16383.0f)) - A(r.lum(x, y, 16383.0f));
                    s += d * d;
                } else {
                    const uint16_t *c = r.px(x, y), *m = r.px(mx, my);
                    s += float(std::max({std::abs(A2(m[0]) - A2(c[0])), std::abs(A2(m[1]) - A2(c[1])),
                                         std::abs(A2(m[2]) - A2(c[2]))}));
                }
            }
            E[size_t(y) * w + x] = s;
        }
    auto T1 = [&](int i) { return int(std::pow(float(i) * kUnit, r.e) * 65535.0f); };
    auto D = [&](int d) {
        if (d < 0) d = -1 - d;
        return int(std::pow(float(d) * kUnit, r.b) * 65535.0f);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = r.px(x, y);
            float v;
            if (name == "HDRlinear") {
                const int t0 = T1(r.lum(x, y, 16383.0f));
                if (r.k > 1) {
                    uint32_t S = 0;
                    int cnt = 0;
                    r.window(x, y, r.ls, [&](int mx, int my, int, int) {
                        S += uint32_t(D(T1(r.lum(mx, my, 16383.0f)) - t0));
                        ++cnt;
                    });
                    v = (1.0f - std::fabs(r.n - float(t0) * kUnit)) * (float(S) * kUnit) / float(cnt) * r.g;
                } else {
                    int S = 0;
                    for (auto [mx, my] : r.cross(x, y)) S += D(T1(r.lum(mx, my, 16383.0f)) - t0);
                    const float F2 = (1.0f - std::fabs(r.n - float(t0) * kUnit)) * r.g;
                    v = float(S) * 6.1038882e-5f * F2;
                }
            } else {
                float S = 0.0f;
                if (r.k > 1) {
                    r.window(x, y, 1, [&](int mx, int my, int, int) { S += E[size_t(my) * w + mx]; });
                } else {
                    S = E[size_t(y) * w + x];
                    for (auto [mx, my] : r.cross(x, y)) S += E[size_t(my) * w + mx];
                }
                const int m = ((c[0] + c[1] + c[2]) * 5461) >> 14;
                const float F = (1.0f - std::fabs(r.n - float(m) * kUnit)) * 0.2f * r.g;
                v = std::sqrt(S * kUnit * kUnit) * F;
            }
            out[size_t(y) * w + x] = encode(v);
        }
    return out;
}

int logIndex(float d)
{
    if (!std::isfinite(d)) return 0;
    const int64_t i = int64_t(d * 524287.0f);
    return int((i < 0 ? -i : i) & 0x7FFFF);
}

// The five bilateral methods.
Map referenceBilateral(const std::string& name, int w, int h, const Image& src, const Params& p)
{
    Ref r(w, h, src, p, name == "HDRloglinear" ? 1.999f : 1.99f);
    Map out(size_t(w) * h);
    auto at = [w](int x, int y) { return size_t(y) * w + x; };
    std::vector<int> L(size_t(w) * h), U(size_t(w) * h), V(size_t(w) * h);
    std::vector<float> ch(size_t(w) * h), lf(size_t(w) * h), lg(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* s = r.px(x, y);
            const size_t i = at(x, y);
            if (name == "HDRlumrgb") {
                L[i] = r.lum(x, y, 16384.0f);
                ch[i] = float((std::abs(s[0] - L[i]) + std::abs(s[1] - L[i]) + std::abs(s[2] - L[i])) >> 2);
            } else if (name == "HDRloglinear") {
                const int Y = r.lum(x, y, 16383.0f);
                lf[i] = std::pow(float(Y) * kUnit, r.e);
                lg[i] = MP_log2(lf[i]);
            } else if (name == "HDRsatlig") {
                L[i] = r.lum(x, y, 16384.0f);
                V[i] = std::max({s[0], s[1], s[2]});
                U[i] = V[i] == 0 ? 0 : int(float(std::min({s[0], s[1], s[2]})) / float(V[i]) * 65535.0f);
            } else {
                L[i] = r.T(r.lum(x, y, 16384.0f));
            }
        }
    auto F = [&](int i, float f) { return (1.0f - std::fabs(r.n - float(i) * kUnit)) * r.g * f; };
    auto P2 = [&](int j) {
        const float q = float(j) / 524287.0f;
        return std::fabs(1.0f - r.b) <= 0.001f ? q * q : std::pow(q * q, r.b);
    };
    auto entropyTerm = [&](int c, int m) {
        const float l = float(m) * kUnit;
        const float H = -l * MP_log2(0.999f * l + 0.001f);
        const float a = std::clamp(H + Ref::mirroredPow(c - m, 0.1f), 0.0f, 2.0f);
        return std::pow(2.0f * (float(int(a * 32767.5f) & 0xFFFF) * kUnit), r.b);
    };
    auto Prgb = [&](float chm, float inv) {
        const float t = chm * inv;
        const int i = t >= 65535.0f ? 65535 : int(t);
        return std::pow(4.0f * (float(i) * kUnit), r.b);
    };
    const float rho00 = 1.0f, rho10 = std::exp(-1.0f / 65535.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t c = at(x, y);
            const uint16_t* s = r.px(x, y);
            float v = 0.0f, W = 0.0f, S = 0.0f;
            if (r.k > 1) {
                const float l0 = (float(s[0]) * p.lumr + float(s[1]) * p.lumg + float(s[2]) * p.lumb) / 65535.0f;
                r.window(x, y, r.ls, [&](int mx, int my, int kx, int ky) {
                    const size_t m = at(mx, my);
                    const float rho = r.radial(kx, ky);
                    float om, q;
                    if (name == "HDRlumrgb") {
                        om = rho * Ref::Q(int(l0 * 65535.0f) - L[m]);
                        q = Prgb(ch[m], 1.0f / (l0 + 0.001f));
                    } else if (name == "HDRloglinear") {
                        om = rho / (std::fabs(lf[c] - lf[m]) + 0.001f);
                        q = P2(logIndex(lg[m] - lg[c]));
                    } else if (name == "HDRquadriclinear") {
                        om = rho * Ref::Q(L[c] - L[m]);
                        q = Ref::mirroredPow(L[c] - L[m], 4.0f * r.b);
                    } else if (name == "HDRsatlig") {
                        om = rho * Ref::Q(L[c] - L[m]);
                        q = Ref::mirroredPow(U[m] - U[c], r.b) + Ref::mirroredPow(V[m] - V[c], r.b);
                    } else {
                        om = rho * Ref::Q(L[c] - L[m]);
                        q = entropyTerm(L[c], L[m]);
                    }
                    W += om;
                    S += om * q;
                });
                if (name == "HDRlumrgb")
                    v = (1.0f - std::fabs(r.n - l0)) * S / W * r.g;
                else if (name == "HDRloglinear")
                    v = std::pow(clamp01((1.0f - std::fabs(r.n - lf[c])) * S / W * r.g * 150.0f), 0.25f);
                else if (name == "HDRquadriclinear")
                    v = std::pow(clamp01(F(L[c], 150.0f) * S / W), 0.125f);
                else if (name == "HDRsatlig")
                    v = std::sqrt(clamp01(S * F(L[c], 10.0f) / W));
                else
                    v = (1.0f - float(std::abs(int(r.n * 65535.0f) - L[c])) / 65535.0f) * S / W * r.g;
            } else {
                for (auto [mx, my] : r.cross(x, y)) {
                    const size_t m = at(mx, my);
                    float om, q;
                    if (name == "HDRlumrgb") {
                        om = Ref::Q(L[c] - L[m]);
                        q = Prgb(ch[m], Ref::Q(L[c]));
                    } else if (name == "HDRloglinear") {
                        float d = lg[m] - lg[c];
                        if (std::isnan(d)) d = 0.0f;
                        om = 1.0f / (std::fabs(d) + 0.001f);
                        q = P2(logIndex(d));
                    } else if (name == "HDRquadriclinear") {
                        om = Ref::Q(L[c] - L[m]);
                        q = Ref::mirroredPow(L[c] - L[m], 4.0f * r.b);
                    } else if (name == "HDRsatlig") {
                        om = Ref::Q(L[c] - L[m]);
                        q = Ref::mirroredPow(U[m] - U[c], r.b) + Ref::mirroredPow(V[m] - V[c], r.b);
                    } else {
                        om = rho10 * Ref::Q(L[c] - L[m]);
                        q = entropyTerm(L[c], L[m]);
                    }
                    W += om;
                    S += om * q;
                }
                if (name == "HDRlumrgb") {
                    v = F(L[c], 1.0f) / W * S;
                } else if (name == "HDRloglinear") {
                    v = W > 0.0f ? S / W * (1.0f - std::max(0.0f, r.n - lf[c])) * r.g * 150.0f : 0.0f;
                    v = std::pow(clamp01(v), 0.25f);
                } else if (name == "HDRquadriclinear") {
                    v = std::pow(clamp01(F(L[c], 150.0f) / W * S), 0.125f);
                } else if (name == "HDRsatlig") {
                    const float c0 = Ref::Q(0) * rho00;
                    v = std::sqrt(clamp01(S * rho10 * F(L[c], 10.0f) / (W * rho10 + c0)));
                } else {
                    const float c0 = rho00 * Ref::Q(0);
                    v = F(L[c], 1.0f) * (c0 * entropyTerm(L[c], L[c]) + S) / (c0 + W);
                }
            }
            out[c] = encode(v);
        }
    return out;
}

// The four focus kernels.
Map referenceFocus(const std::string& name, int w, int h, const Image& src, const Params& p)
{
    Ref r(w, h, src, p);
    Map out(size_t(w) * h);
    std::vector<int> L(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) L[size_t(y) * w + x] = r.lum(x, y, 16384.0f);
    float t;
    if (name == "HDRfocusstacklum") {
        t = p.p[3][0] * 0.29f;
        if (float(w) * float(h) > 1e6f) t /= std::pow(float(w) * float(h) / 1e6f, 0.01f);
    } else if (name == "HDRfocusstacklin") {
        t = p.p[3][0] * 0.13f;
    } else {
        t = std::pow(p.p[3][0], 1.8f) * 0.13f;
    }
    const int Rp = std::clamp(r.k0, 1, 500);
    const int step = std::max(1, int(std::pow(float(Rp), 0.4f)));
    const float ex = name == "HDRfocusstackpsfrgb" ? 1.25f : 1.5f;
    auto M = [&](int d) { return std::pow(float(std::abs(d)) * kUnit, ex); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = L[size_t(y) * w + x];
            float rating;
            if (name == "HDRfocusstackpsflum" || name == "HDRfocusstackpsfrgb") {
                float sum = 0.0f;
                int count = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (!dx && !dy) continue;
                        for (int j = -Rp; j <= Rp; j += step)
                            for (int k = -Rp; k <= Rp; k += step) {
                                const int px = x + k, py = y + j, qx = px + dx, qy = py + dy;
                                if (px < 0 || py < 0 || qx < 0 || qy < 0 || px >= w || qx >= w || py >= h || qy >= h)
                                    continue;
                                if (name == "HDRfocusstackpsflum") {
                                    sum += M(L[size_t(py) * w + px] - L[size_t(qy) * w + qx]);
                                    count += 1;
                                } else {
                                    const uint16_t *a = r.px(px, py), *b = r.px(qx, qy);
                                    sum += M(a[0] - b[0]) + M(a[1] - b[1]) + M(a[2] - b[2]);
                                    count += 3;
                                }
                            }
                    }
                rating = sum / float(std::max(1, count));
            } else {
                int64_t isum = 0, cnt = 0;
                float fsum = 0.0f;
                for (int ky = std::max(-r.k, -y); ky <= std::min(r.k, h - 1 - y); ++ky) {
                    int64_t rowAbs = 0;
                    const int l = r.lx(ky);
                    for (int mx = std::max(0, x - l); mx <= std::min(w - 1, x + l); ++mx) {
                        const int m = L[size_t(y + ky) * w + mx];
                        isum += m;
                        rowAbs += std::abs(c - m);
                        ++cnt;
                    }
                    fsum += float(rowAbs);
                }
                rating = name == "HDRfocusstacklum" ? fsum / 65535.0f / float(cnt)
                                                    : float(std::llabs(cnt * c - isum)) / 65535.0f / float(cnt);
            }
            out[size_t(y) * w + x] = encode(rating * r.g - t);
        }
    return out;
}

Map reference(const std::string& name, int w, int h, const Image& src, const Params& p)
{
    if (name.rfind("HDRfocusstack", 0) == 0) return referenceFocus(name, w, h, src, p);
    if (name == "HDRdetail" || name == "HDRrgbdetail" || name == "HDRlinear")
        return referenceNeighbourhood(name, w, h, src, p);
    if (name.rfind("HDR", 0) == 0 && name != "HDRaverage") return referenceBilateral(name, w, h, src, p);
    return referencePerPixel(name, w, h, src, p);
}

// ---------------------------------------------------------------------------

TEST_F(HDRMerge, KernelSizeLoopStepAndLimits)
{
    struct Case {
        float radius, preview, unit;
        int k0, ls, k;
    };
    // cpu_loopstep_mulitplier 11.375: ls = 1 + k0 / 11.
    const Case cases[] = {
        {0.0f, 1.0f, 1.0f, 0, 1, 1},    {0.02f, 1.0f, 1.0f, 1, 1, 1},  {0.2f, 1.0f, 1.0f, 10, 1, 10},
        {0.3f, 1.0f, 1.0f, 15, 2, 14},  {1.0f, 1.0f, 1.0f, 50, 5, 50}, {1.0f, 0.25f, 1.0f, 12, 2, 12},
        {1.0f, 1.0f, 40.0f, 2000, 182, 500}, {-1.0f, 1.0f, 1.0f, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radius);
        Settings s;
        s.radius = c.radius;
        auto p = hdrParams("HDRdetail", s);
        p->previewscalingfactor = c.preview;
        p->unit_kernel_multiplier = c.unit;
        const MP_HDRKernelSize k = MP_HDRCalcKernelSize(p.get());
        EXPECT_EQ(k.k0, c.k0);
        EXPECT_EQ(k.loopstep, c.ls);
        EXPECT_EQ(k.k, c.k);
    }
}

TEST_F(HDRMerge, ClosedFormsOnSmallFixtures)
{
    enum Fixture { Black, White, MidGrey, Uniform, Random, GreyRamp };
    struct Case {
        const char* name;
        Settings s;
        Fixture fixture;
        int lo, hi;  // every map value lies in lo..hi
    };
    const Settings dflt;
    auto with = [&](float radius, float weight, float n, float e) {
        Settings s = dflt;
        s.radius = radius;
        s.weight = weight;
        s.daynight = n;
        s.exponent = e;
        return s;
    };
    const Case cases[] = {
        {"HDRaverage", with(0, 0.5f, 0.5f, 1), Random, 32768, 32768},
        {"HDRaverage", with(0, 0.0f, 0.5f, 1), Random, 1, 1},
        {"HDRaverage", with(0, 1.0f, 0.5f, 1), Random, 65535, 65535},
        {"HDRaverage", with(0, 3.0f, 0.5f, 1), Random, 65535, 65535},
        {"HDRaverage", with(0, -0.5f, 0.5f, 1), Random, 1, 1},
        {"FastHDRabsdist", with(0, 0.5f, 0.0f, 1), Black, 65535, 65535},
        {"FastHDRabsdist", with(0, 0.5f, 0.0f, 1), White, 1, 1},
        {"FastHDRrgbabsdist", with(0, 0.5f, 0.0f, 1), Black, 65535, 65535},
        {"FastHDRdistance", with(0, 0.5f, 1.0f, 1), Black, 1, 1},
        {"FastHDRdistance", with(0, 0.5f, 1.0f, 1), MidGrey, 65400, 65535},
        {"FastHDRdistance", with(0, 0.5f, 1.0f, 1), White, 1, 1},
        {"FastHDRentropy", with(0, 0.5f, 0.5f, 0), Random, 1, 1},
        {"FastHDRmaxentropy", with(0, 0.5f, 0.5f, 0), Random, 1, 1},
        {"FastHDRrgrbgb", with(0, 0.5f, 0.5f, 1), GreyRamp, 1, 1},
    };
    const int w = 23, h = 17;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " fixture " + std::to_string(c.fixture) + " weight " +
                     std::to_string(c.s.weight));
        Image img;
        switch (c.fixture) {
        case Black: img = uniformPicture(w, h, 0, 0, 0); break;
        case White: img = uniformPicture(w, h, 65535, 65535, 65535); break;
        case MidGrey: img = uniformPicture(w, h, 32768, 32768, 32768); break;
        case Uniform: img = uniformPicture(w, h, 20000, 30000, 40000); break;
        case Random: img = randomPicture(w, h, 9); break;
        case GreyRamp:
            img.resize(size_t(w) * h * 3);
            for (size_t i = 0; i < img.size(); ++i) img[i] = uint16_t((i / 3) * 170);
            break;
        }
        const Map m = run(c.name, w, h, img, c.s);
        const auto [lo, hi] = std::minmax_element(m.begin(), m.end());
        EXPECT_GE(*lo, c.lo);
        EXPECT_LE(*hi, c.hi);
    }
}

// A uniform exposure has no contrast: every neighbourhood and focus method
// rates it 1, in the window and the cross worker; lumrgb does so for grey
// when the luminance weights make the grey's luminance equal its samples.
TEST_F(HDRMerge, UniformExposureRatesOneEverywhere)
{
    const char* names[] = {"HDRdetail",           "HDRrgbdetail",        "HDRlinear",        "HDRquadriclinear",
                           "HDRsatlig",           "HDRfocusstackpsflum", "HDRfocusstackpsfrgb", "HDRfocusstacklin",
                           "HDRfocusstacklum"};
    const int w = 40, h = 30;
    const Image coloured = uniformPicture(w, h, 21000, 33000, 47000);
    for (const float radius : {0.0f, 0.3f}) {
        for (const char* name : names) {
            SCOPED_TRACE(std::string(name) + " radius " + std::to_string(radius));
            Settings s;
            s.radius = radius;
            s.weight = 1.0f;
            s.daynight = 0.0f;  // a threshold of 0 for the focus kernels
            EXPECT_EQ(run(name, w, h, coloured, s), Map(size_t(w) * h, 1));
        }
        SCOPED_TRACE("HDRlumrgb radius " + std::to_string(radius));
        MP_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
        Settings s;
        s.radius = radius;
        EXPECT_EQ(run("HDRlumrgb", w, h, uniformPicture(w, h, 30000, 30000, 30000), s), Map(size_t(w) * h, 1));
        MP_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    }
}

TEST_F(HDRMerge, LogLinearIndexWrapsAndIgnoresNonFiniteDifferences)
{
    struct Case {
        float d;
        int index;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {{0.0f, 0},         {1.0f, 524287}, {2.0f, 524286},
                          {-1.0f, 524287},   {0.5f, 262143}, {inf, 0},
                          {-inf, 0},         {std::nanf(""), 0}, {1.0e10f, 0}};
    for (const Case& c : cases) EXPECT_EQ(MP_HDRLogPowIndex(c.d), c.index) << c.d;
}

// Every method against its slow reference, window and cross worker, on
// 32 x 24 pictures with black and white pixels.
TEST_F(HDRMerge, EveryMethodAgreesWithTheScalarReference)
{
    const int w = 32, h = 24;
    struct Variant {
        const char* what;
        Settings s;
    };
    Settings cross, window, stepped, soft;
    cross.radius = 0.0f;
    window.radius = 0.2f;  // k 10, step 1
    stepped.radius = 0.3f;  // k 14, step 2
    soft = stepped;
    soft.softness = 1.0f;  // b = 0.001
    soft.daynight = 0.9f;
    soft.exponent = 0.35f;
    soft.weight = 0.25f;
    const Variant variants[] = {{"cross", cross}, {"window", window}, {"stepped", stepped}, {"soft", soft}};
    for (const uint32_t seed : {1u, 2u}) {
        const Image src = randomPicture(w, h, seed);
        for (const Variant& v : variants) {
            for (const Method& m : kMethods) {
                SCOPED_TRACE(std::string(m.name) + " " + v.what + " seed " + std::to_string(seed));
                auto p = hdrParams(m.name, v.s);
                const Map got = run(m, w, h, src, p.get());
                const Map want = reference(m.name, w, h, src, *p);
                size_t where = 0;
                const int diff = maxDiff(got, want, &where);
                EXPECT_LE(diff, 2) << "at x " << where % w << " y " << where / w << ": " << got[where] << " vs "
                                   << want[where];
                // A rated picture, not a constant (the soft settings saturate some methods).
                if (std::string(m.name) != "HDRaverage" && std::string(v.what) != "soft") {
                    std::vector<uint16_t> distinct = got;
                    std::sort(distinct.begin(), distinct.end());
                    EXPECT_GT(std::unique(distinct.begin(), distinct.end()) - distinct.begin(), 5);
                }
            }
        }
    }
}

// Narrow pictures and heights that are no multiple of the band size: every
// row is written (no 0 remains), and the bytes do not depend on the thread
// count.
TEST_F(HDRMerge, EveryRowAtAnyThreadCountAndOnNarrowPictures)
{
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{1, 37}, {29, 1}, {1, 1}, {3, 2}, {41, 131}, {17, 259}};
    for (const Size sz : sizes) {
        const Image src = randomPicture(sz.w, sz.h, uint32_t(sz.w * 31 + sz.h));
        for (const float radius : {0.0f, 0.3f}) {
            for (const Method& m : kMethods) {
                SCOPED_TRACE(std::string(m.name) + " " + std::to_string(sz.w) + "x" + std::to_string(sz.h) +
                             " radius " + std::to_string(radius));
                Settings s;
                s.radius = radius;
                Map first;
                for (const int threads : {1, 3, 8}) {
                    MP_InitValues(threads);
                    MP_MT_CalcRadialKernelTable(500, 0.37f + float(threads));  // another kernel's fill
                    const Map out = run(m.name, sz.w, sz.h, src, s);
                    EXPECT_EQ(std::count(out.begin(), out.end(), uint16_t(0)), 0) << threads << " threads";
                    if (first.empty())
                        first = out;
                    else
                        EXPECT_EQ(out, first) << threads << " threads";
                }
            }
        }
    }
}

// Black pixels have log-luminance -inf: the log-linear method still rates
// every pixel, next to black and inside black areas.
TEST_F(HDRMerge, LogLinearRatesPicturesWithBlackAreas)
{
    const int w = 30, h = 20;
    Image img = randomPicture(w, h, 4);
    for (int y = 5; y < 15; ++y)
        for (int x = 3; x < 12; ++x) std::fill_n(&img[(size_t(y) * w + x) * 3], 3, uint16_t(0));
    for (const float radius : {0.0f, 0.2f}) {
        for (const float e : {0.0f, 0.5f, 1.0f}) {
            SCOPED_TRACE("radius " + std::to_string(radius) + " e " + std::to_string(e));
            Settings s;
            s.radius = radius;
            s.exponent = e;
            auto p = hdrParams("HDRloglinear", s);
            const Map got = run(method("HDRloglinear"), w, h, img, p.get());
            EXPECT_EQ(std::count(got.begin(), got.end(), uint16_t(0)), 0);
            EXPECT_LE(maxDiff(got, reference("HDRloglinear", w, h, img, *p)), 2);
            // Inside the black area there is no difference to rate.
            EXPECT_EQ(got[size_t(10) * w + 7], 1);
        }
    }
}

TEST_F(HDRMerge, AbortKeepsTheMapAndStillSucceeds)
{
    const int w = 24, h = 18;
    const Image src = randomPicture(w, h, 5);
    for (const Method& m : kMethods) {
        SCOPED_TRACE(m.name);
        auto p = hdrParams(m.name, Settings{});
        Image in = src;
        Map dst(size_t(w) * h, 777);
        MP_UI_SetAbort(1);
        EXPECT_EQ(m.run(w, h, in.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        MP_UI_SetAbort(0);
        EXPECT_EQ(dst, Map(size_t(w) * h, 777));
    }
}

TEST_F(HDRMerge, PictureTooLargeForMemoryIsRefusedUntouched)
{
    if (!kHugeAllocationsFail) GTEST_SKIP() << "the sanitizer's allocator does not return null";
    // Planes of 2^24 x 2^24 pixels lie beyond any address space, so no system
    // grants them (200000 x 100000 did with 40 GB of memory and swap, and the
    // merge then read the 16 values as a whole picture); the map holds 16 values.
    constexpr int32_t kHuge = 1 << 24;
    Image img(48, 4242);
    Map map(16, 4343);
    for (const Method& m : kMethods) {
        const std::string name = m.name;
        // The per-pixel methods and psfrgb need no plane.
        if (name.rfind("Fast", 0) == 0 || name == "HDRaverage" || name == "HDRfocusstackpsfrgb") continue;
        SCOPED_TRACE(name);
        auto p = hdrParams(name, Settings{});
        EXPECT_EQ(m.run(kHuge, kHuge, img.data(), map.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
        EXPECT_EQ(map, Map(16, 4343));
    }
    MP_ClearBufferForced();
}

TEST_F(HDRMerge, DispatcherRunsTheNineteenKeys)
{
    const int w = 19, h = 13;
    const Image src = randomPicture(w, h, 6);
    for (const Method& m : kMethods) {
        SCOPED_TRACE(m.name);
        const std::string name = key(m.name);
        const MP_KernelEntry* e = MP_FindKernel(name.c_str());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->run, m.run);
        auto p = hdrParams(m.name, Settings{});
        Image in = src;
        Map byName(size_t(w) * h, 0);
        EXPECT_EQ(MP_calcPixelByName(name.c_str(), w, h, in.data(), byName.data(), 6, 6, p.get(), -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(byName, run(m, w, h, src, p.get()));
    }
}

// ---------------------------------------------------------------------------
// Focus-stacking workers.
// ---------------------------------------------------------------------------

std::vector<float> referenceMeasure(int kind, int w, int h, const Image& src)
{
    std::vector<float> f(size_t(w) * h);
    auto px = [&](int x, int y) { return &src[(size_t(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)) * 3]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = px(x, y);
            float v = 0;
            if (kind == 0) {
                const int sc = c[0] + c[1] + c[2];
                float s3 = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (!dx && !dy) continue;
                        const uint16_t* m = px(x + dx, y + dy);
                        const float d = float(std::abs(m[0] + m[1] + m[2] - sc)) * kUnit * 0.33333f;
                        s3 += d * d * d;
                    }
                v = std::sqrt(s3 * 0.125f);
            } else {
                const uint16_t* nb[4] = {px(x, y - 1), px(x, y + 1), px(x - 1, y), px(x + 1, y)};
                float s = 0;
                for (const uint16_t* m : nb)
                    for (int ch = 0; ch < 3; ++ch) {
                        const float d = float(m[ch] - c[ch]) * kUnit;
                        s += kind == 1 ? d * d : std::fabs(d);
                    }
                v = kind == 1 ? std::sqrt(s / 12.0f) : s / 12.0f;
            }
            f[size_t(y) * w + x] = v;
        }
    return f;
}

TEST_F(HDRMerge, FocusMeasuresRunSumsAndWindowMeanAgreeWithTheirReference)
{
    using mp_hdr::MP_HDRJob;
    const MP_TaskFunc measures[3] = {MP_MT_calcFocusMeasureMCE, MP_MT_calcFocusMeasureMSE, MP_MT_calcFocusMeasureVar};
    struct Size {
        int w, h;
    };
    for (const Size sz : {Size{32, 24}, Size{7, 5}, Size{1, 9}, Size{60, 3}}) {
        const int w = sz.w, h = sz.h;
        const Image src = randomPicture(w, h, uint32_t(w + h));
        for (int kind = 0; kind < 3; ++kind) {
            for (const int K : {4, 16}) {
                for (const int radius : {1, 3, 9}) {
                    SCOPED_TRACE("measure " + std::to_string(kind) + " K " + std::to_string(K) + " radius " +
                                 std::to_string(radius) + " " + std::to_string(w) + "x" + std::to_string(h));
                    MP_FocusBlockSize = K;
                    auto p = hdrParams("HDRfocusstacklin", Settings{});
                    MP_calcKernelWidths(radius, p.get());
                    std::vector<float> plane(size_t(w) * h * 2, -7.0f);
                    Map map(size_t(w) * h, 0);
                    mp_hdr::MP_JobContext& j = MP_HDRJob;
                    j.width = w;
                    j.height = h;
                    j.k = radius;
                    j.g = 3.0f;
                    j.threshold = 0.01f;
                    j.source = src.data();
                    j.destination = map.data();
                    j.floatPlane = plane.data();
                    TaskFuncParams t{};
                    MP_SetPtr(t, 5, p.get());
                    MP_SetPtr(t, 6, &j);
                    MP_RunRangeParts(measures[kind], t, h, 3);
                    MP_RunRowBands(MP_MT_calcFocusWeightMap, t, h, 0);

                    const std::vector<float> f = referenceMeasure(kind, w, h, src);
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x) {
                            const size_t i = size_t(y) * w + x;
                            ASSERT_NEAR(plane[2 * i], f[i], 1e-6f) << x << "," << y;
                            if (x <= w - K - 2) {
                                float run = 0;
                                for (int q = 0; q < K; ++q) run += f[i + q];
                                ASSERT_NEAR(plane[2 * i + 1], run, 1e-5f) << x << "," << y;
                            } else {
                                ASSERT_EQ(plane[2 * i + 1], -7.0f) << "run sum beyond the row's last run";
                            }
                            double sum = 0;
                            int count = 0;
                            for (int ky = std::max(-radius, -y); ky <= std::min(radius, h - 1 - y); ++ky) {
                                const int l = p->lx[500 + ky];
                                for (int mx = std::max(0, x - l); mx <= std::min(w - 1, x + l); ++mx, ++count)
                                    sum += f[size_t(y + ky) * w + mx];
                            }
                            const float v = float(sum / count) * 3.0f - 0.01f;
                            ASSERT_NEAR(map[i], encode(v), 2) << x << "," << y;
                        }
                }
            }
        }
    }
    MP_FocusBlockSize = 16;
}

TEST_F(HDRMerge, PlaneAccumulationAndDivision)
{
    using mp_hdr::MP_HDRJob;
    const int w = 13, h = 11;
    std::vector<uint32_t> acc(size_t(w) * h, 0);
    Map out(size_t(w) * h, 9);
    mp_hdr::MP_JobContext& j = MP_HDRJob;
    j.width = w;
    j.height = h;
    j.accumulator = acc.data();
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &j);
    std::vector<Map> maps;
    for (int level = 0; level < 3; ++level) {
        Map m(size_t(w) * h);
        for (size_t i = 0; i < m.size(); ++i) m[i] = uint16_t(65535 - i * 97 * (level + 1) % 60000);
        maps.push_back(m);
        j.source = maps.back().data();
        MP_RunRangeParts(MP_MT_AddWeightMap, t, h, 4);
    }
    j.divisor = 3;
    j.destination = out.data();
    MP_RunRangeParts(MP_MT_DivideWeightMap, t, h, 4);
    for (size_t i = 0; i < out.size(); ++i) {
        const uint32_t s = uint32_t(maps[0][i]) + maps[1][i] + maps[2][i];
        ASSERT_EQ(acc[i], s);
        ASSERT_EQ(out[i], s / 3);
    }
    // A divisor of 0 leaves the map as it was.
    const Map before = out;
    j.divisor = 0;
    MP_RunRangeParts(MP_MT_DividePlane, t, h, 4);
    EXPECT_EQ(out, before);
    j.divisor = 1;
}

// ---------------------------------------------------------------------------
// Real photo.
// ---------------------------------------------------------------------------

using kerneltest::loadPhoto;

Image exposed(const Image& img, float factor)
{
    Image out(img.size());
    for (size_t i = 0; i < img.size(); ++i) out[i] = uint16_t(std::min(65535.0f, float(img[i]) * factor));
    return out;
}

// A bracket of one photo (x 1/4, x 1, x 4, clipped): the clipped highlights of
// the bright frame count less than the same pixels of the middle frame.
TEST_F(HDRMerge, BracketFromARealPhotoRatesClippedHighlightsLower)
{
    const char* path = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";
    int w = 0, h = 0;
    const Image photo = loadPhoto(path, &w, &h);
    ASSERT_FALSE(photo.empty()) << path;
    const Image middle = photo, bright = exposed(photo, 4.0f), dark = exposed(photo, 0.25f);
    std::vector<size_t> clipped;
    for (size_t i = 0; i < size_t(w) * h; ++i)
        if (std::max({bright[3 * i], bright[3 * i + 1], bright[3 * i + 2]}) == 65535 &&
            std::max({middle[3 * i], middle[3 * i + 1], middle[3 * i + 2]}) < 60000)
            clipped.push_back(i);
    ASSERT_GT(clipped.size(), size_t(w) * h / 10);
    auto meanAt = [&](const Map& m) {
        double s = 0;
        for (size_t i : clipped) s += m[i];
        return s / double(clipped.size());
    };
    for (const char* name : {"FastHDRentropy", "FastHDRmaxentropy", "FastHDRdistance"}) {
        SCOPED_TRACE(name);
        Settings s;
        s.exponent = 1.0f;
        const double b = meanAt(run(name, w, h, bright, s));
        const double m = meanAt(run(name, w, h, middle, s));
        EXPECT_LT(b, m);
        EXPECT_LT(b, 0.5 * m) << b << " vs " << m;
        // The dark frame is rated too (no value 0 anywhere).
        const Map d = run(name, w, h, dark, s);
        EXPECT_EQ(std::count(d.begin(), d.end(), uint16_t(0)), 0);
    }
}

Image boxBlur(const Image& img, int w, int h, int r)
{
    Image out(img.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                int64_t s = 0, n = 0;
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx) {
                        const int xx = std::clamp(x + dx, 0, w - 1), yy = std::clamp(y + dy, 0, h - 1);
                        s += img[(size_t(yy) * w + xx) * 3 + c];
                        ++n;
                    }
                out[(size_t(y) * w + x) * 3 + c] = uint16_t(s / n);
            }
    return out;
}

// A sharp shot against a blurred copy of itself: every focus kernel and the
// detail method give the sharp shot the higher mean map.
TEST_F(HDRMerge, SharpShotBeatsItsBlurredCopy)
{
    const char* path = "/usr/share/backgrounds/mate/nature/LadyBird.jpg";
    int pw = 0, ph = 0;
    const Image photo = loadPhoto(path, &pw, &ph);
    ASSERT_FALSE(photo.empty()) << path;
    // A 240 x 160 crop from the middle keeps the test short.
    const int w = 240, h = 160, x0 = pw / 2 - w / 2, y0 = ph / 2 - h / 2;
    ASSERT_GE(x0, 0);
    ASSERT_GE(y0, 0);
    Image sharp(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        std::copy_n(&photo[(size_t(y0 + y) * pw + x0) * 3], size_t(w) * 3, &sharp[size_t(y) * w * 3]);
    const Image blurred = boxBlur(sharp, w, h, 3);
    for (const char* name : {"HDRfocusstackpsflum", "HDRfocusstackpsfrgb", "HDRfocusstacklin", "HDRfocusstacklum",
                             "HDRdetail"}) {
        for (const float radius : {0.0f, 0.1f}) {
            SCOPED_TRACE(std::string(name) + " radius " + std::to_string(radius));
            Settings s;
            s.radius = radius;
            s.weight = 1.0f;    // g = 8
            s.daynight = 0.0f;  // threshold 0
            const double a = meanOf(run(name, w, h, sharp, s));
            const double b = meanOf(run(name, w, h, blurred, s));
            EXPECT_GT(a, b);
        }
    }
}

}  // namespace

}  // namespace hdrmerge_test
