// The style looks and the aging look: the steps each recipe hands over (seen
// through the step recorder), progress shares, finishing against the source,
// geometry, failing steps and aborts, the IndianSummer hue pass, dispatcher
// keys, and a photo through every look.
#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_stylelooks.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace style_looks_test {

namespace {

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);
constexpr float kUnit = 1.5259022e-5f;

struct Look {
    const char* name;
    Kernel run;
    int layerRow;
};

const Look kLooks[] = {
    {"StyleButtercream", MP_calcPixelStyleButtercream, 4}, {"StyleHolga", MP_calcPixelStyleHolga, 4},
    {"StyleOrton", MP_calcPixelStyleOrton, 3},             {"StyleLomo", MP_calcPixelStyleLomo, 4},
    {"StyleDragan", MP_calcPixelStyleDragan, 4},           {"StyleLithPrint", MP_calcPixelStyleLithPrint, 4},
    {"StyleInfrared", MP_calcPixelStyleInfrared, 3},       {"StyleHighKey", MP_calcPixelStyleHighKey, 5},
    {"StyleLowKey", MP_calcPixelStyleLowKey, 4},           {"StyleCross", MP_calcPixelStyleCross, 6},
    {"StyleIndianSummer", MP_calcPixelStyleIndianSummer, 5}, {"Aging", MP_calcPixelAging, 3},
};

// Sliders s0..s5 as given, a colour in row 3 (row 2 for Aging) and a
// position where the look reads them, plain layer row.
std::unique_ptr<Params> lookRecord(const Look& look, std::vector<float> sliders, float opacity = 100.0f)
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 0.75f;
    p->unit_kernel_multiplier = 1.3f;
    p->kernel_exponent = 2.0f;
    for (size_t i = 0; i < sliders.size(); ++i) p->p[i][0] = sliders[i];
    const std::string name = look.name;
    const int colourRow = name == "Aging" ? 2 : 3;
    if (name == "StyleButtercream" || name == "StyleLithPrint" || name == "Aging") {
        p->p[colourRow][2] = 0.9f;
        p->p[colourRow][3] = 0.5f;
        p->p[colourRow][4] = 0.2f;
    }
    if (name == "StyleHolga" || name == "StyleLomo") {
        p->p[3][0] = 0.3f;
        p->p[3][1] = 0.6f;
    }
    p->p[look.layerRow][0] = 0.0f;
    p->p[look.layerRow][1] = opacity;
    return p;
}

const Look& look(const std::string& name)
{
    for (const Look& l : kLooks)
        if (name == l.name) return l;
    return kLooks[0];
}

// What each step of the look saw; fails the step numbered `failAt`
// (0-based). Steps that chain kernels of their own show up too: the look's
// own steps are those run on the record the first step saw (one working copy).
struct Recorder {
    std::vector<std::string> names;
    std::vector<Params> copies;
    std::vector<float> offsets;
    const Params* working = nullptr;
    int failAt = -1;
    static int32_t hook(const char* callee, const Params& copy, void* user)
    {
        auto* r = static_cast<Recorder*>(user);
        if (r->working == nullptr) r->working = &copy;
        if (&copy != r->working) return MP_SUCCESS;
        r->names.push_back(callee);
        r->copies.push_back(copy);
        r->offsets.push_back(g_kernelProgressOffset);
        return int(r->names.size()) - 1 == r->failAt ? MP_OUTOFMEMORY : MP_SUCCESS;
    }
};

// A corner of a real photo, w x h.
std::vector<uint16_t> photoCrop(int w, int h, int x0 = 400, int y0 = 300)
{
    static int fw = 0, fh = 0;
    static const std::vector<uint16_t> full =
        kerneltest::loadPhoto("/usr/share/backgrounds/mate/nature/Garden.jpg", &fw, &fh);
    std::vector<uint16_t> out(size_t(w) * h * 3);
    if (full.empty() || x0 + w > fw || y0 + h > fh) return {};
    for (int y = 0; y < h; ++y)
        std::copy_n(&full[(size_t(y0 + y) * fw + x0) * 3], size_t(w) * 3, &out[size_t(y) * w * 3]);
    return out;
}

class StyleLooks : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        g_kernelProgressStep = -1;
        g_kernelProgressOffset = 0.0f;
        g_kernelProgressScale = 1.0f;
    }
    void TearDown() override
    {
        MP_SetCompositeStepRecorder(nullptr, nullptr);
        MP_SetGeometryAllocFailure(false);
        MP_UI_SetAbort(0);
        MP_InitValues(4);
    }
    void record(Recorder& r) { MP_SetCompositeStepRecorder(Recorder::hook, &r); }
};

// ---- Steps and rows -------------------------------------------------------------

// One value a step must find in its record: p[row][col].
struct Cell {
    int step;
    int row;
    int col;
    float value;
};

struct Recipe {
    const char* look;
    std::vector<float> sliders;
    std::vector<const char*> steps;  // callee names without "MP_calcPixel"
    std::vector<int> cleared;
    std::vector<int> kw;  // 0: the widths of the record
    std::vector<Cell> cells;
};

// Curve points 1..6 of row `row` at step `step` as cells (x and y).
std::vector<Cell> curve(int step, int row, std::vector<float> y)
{
    std::vector<Cell> out;
    const float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        out.push_back({step, row, 2 * i, x[i]});
        out.push_back({step, row, 2 * i + 1, y[size_t(i)]});
    }
    return out;
}

std::vector<Cell> join(std::vector<std::vector<Cell>> parts)
{
    std::vector<Cell> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

const std::vector<float> kMid = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
const std::vector<float> kFull = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};

std::vector<Recipe> recipes()
{
    const float s0 = 0.6f, s1 = 0.3f, s2 = 0.7f, s3 = 0.2f, s4 = 0.45f, s5 = 0.8f;
    std::vector<Recipe> out;
    // Buttercream at s0 = 0: the sepia step at opacity 0, neutral light/shadow
    // and basic tools, local contrast at 0.25.
    out.push_back({"StyleButtercream",
                   {0.0f, s1, s2},
                   {"LightShadow", "ColorMix", "Sepia", "LocalContrast", "BasicTools", "DynamicLuminance",
                    "AddGrain"},
                   {5, 3, 3, 4, 5, 3, 4},
                   {0, 0, 0, 0, 0, 0, 0},
                   join({{{0, 0, 0, 1.0f}, {0, 1, 0, 0.0f}, {0, 2, 0, 0.5f}, {0, 3, 0, 0.5f}, {0, 4, 0, 0.0f},
                          {0, 4, 1, 100.0f}, {1, 0, 0, 0.0f}, {1, 1, 2, 0.9f}, {1, 1, 3, 0.5f}, {1, 1, 4, 0.2f},
                          {2, 1, 2, 0.1f}, {2, 1, 3, 0.1f}, {2, 1, 4, 0.8f}, {2, 2, 0, 0.0f}, {2, 2, 1, 0.0f},
                          {3, 0, 0, 0.1f}, {3, 1, 0, 0.25f}, {4, 0, 0, 0.5f}, {4, 1, 0, 0.5f}, {4, 2, 0, 0.5f},
                          {5, 0, 0, s1}, {5, 1, 0, 0.0f}, {6, 0, 0, s2}, {6, 1, 0, 0.1f}},
                         curve(2, 0, {1.0f, 0.8f, 0.2f, 0.04f, 0.02f, 0.0f}), curve(3, 2, kMid), curve(4, 3, kFull),
                         curve(6, 2, kMid)})});
    out.push_back({"StyleDragan",
                   {s0, s1, s2, s3},
                   {"BleachBypass", "LocalContrast", "Enhance", "LocalContrast", "LocalContrast", "Sharpen",
                    "DeNoiseAverage", "Sharpen", "DynamicLuminance"},
                   {4, 4, 5, 4, 4, 3, 3, 3, 3},
                   {0, 50, 50, 150, 500, 0, 0, 0, 0},
                   join({{{0, 0, 0, 0.3f * s0}, {0, 1, 0, 1.0f - s3}, {1, 1, 0, 0.25f - 0.125f * s0},
                          {2, 0, 0, 0.1f}, {2, 1, 0, 0.1f * s0 + 0.5f * s2}, {2, 2, 0, s0}, {2, 4, 1, 100.0f},
                          {3, 0, 0, 0.3f}, {3, 1, 0, 0.25f + 0.5f * s0}, {4, 0, 0, 1.0f},
                          {5, 0, 0, s0}, {6, 0, 0, s0}, {7, 0, 0, s0}, {8, 0, 0, s1}, {8, 1, 0, 0.0f}},
                         curve(0, 2, kMid), curve(1, 2, kFull), curve(2, 3, kFull), curve(4, 2, kMid),
                         curve(6, 1, kFull)})});
    out.push_back({"StyleLithPrint",
                   {s0, s1, s2},
                   {"GradationLagrange", "LocalContrast", "LocalContrast", "Sepia", "ImageBloom", "DynamicLuminance",
                    "AddGrain"},
                   {2, 4, 4, 3, 5, 3, 4},
                   {0, 50, 500, 0, 75, 0, 0},
                   join({{{1, 1, 0, 0.25f - 0.25f * s0}, {2, 1, 0, 0.25f + 0.5f * s0}, {3, 1, 2, 0.9f},
                          {3, 1, 3, 0.5f}, {3, 1, 4, 0.2f}, {4, 0, 0, 0.15f}, {4, 1, 0, s0},
                          {4, 2, 0, std::bit_cast<float>(0x3EB52C12u)}, {6, 0, 0, s2}},
                         curve(0, 0, {0.0f, 0.2f - 0.18f * s0, 0.4f - 0.12f * s0, 0.6f + 0.05f * s0, 0.8f + 0.1f * s0,
                                      1.0f}),
                         curve(3, 0, kFull), curve(4, 3, {0.0f, 0.04f, 0.1f, 0.6f, 0.8f, 1.0f})})});
    out.push_back({"StyleInfrared",
                   {s0, s1, s2},
                   {"LocalContrast", "DynamicLuminance", "ColorFilter", "ColorFilter", "ImageBloom", "AddGrain"},
                   {4, 3, 4, 4, 5, 4},
                   {50, 0, 0, 0, 50, 0},
                   join({{{0, 1, 0, 0.25f - 0.25f * s0}, {2, 0, 0, 0.0f}, {2, 1, 0, 0.5f * s0}, {2, 2, 0, 0.0f},
                          {3, 0, 0, std::bit_cast<float>(0x3E94FDF4u)}, {3, 1, 0, 0.95f * s0}, {3, 2, 0, 1.0f},
                          {4, 0, 0, 0.1f}, {4, 1, 0, 0.3f * s0}, {4, 2, 0, std::bit_cast<float>(0x3EB24074u)}},
                         curve(0, 2, kFull), curve(4, 3, {0.0f, 0.6f, 1.0f, 1.0f, 0.6f, 0.0f}), curve(5, 2, kMid)})});
    {
        const std::vector<float> g = {0.0f, 0.2f + 0.08f * s0, 0.4f + 0.24f * s0, 0.6f + 0.22f * s0,
                                      0.8f + 0.13f * s0, 1.0f};
        const std::vector<float> hk = {0.0f, 0.1f, 0.25f, 0.65f, 1.0f, 0.0f};
        out.push_back({"StyleHighKey",
                       {s0, s1, s2, s3, s4},
                       {"ColorIntensity", "LocalContrast", "LocalContrast", "GradationLagrange", "LocalContrast",
                        "GradationLagrange", "LocalContrast", "GradationLagrange", "LocalContrast", "WeighedBW",
                        "ColorTint"},
                       {3, 4, 4, 2, 4, 2, 4, 2, 4, 2, 3},
                       {0, 25, 50, 0, 100, 0, 150, 0, 50, 0, 0},
                       join({{{0, 0, 0, 0.5f * s2}, {1, 0, 0, 0.05f}, {1, 1, 0, 0.25f - 0.2f * s3}, {2, 0, 0, 0.1f},
                              {2, 1, 0, 0.25f + 0.5f * s1}, {4, 0, 0, 0.2f}, {6, 0, 0, 0.3f}, {8, 0, 0, 0.1f},
                              {8, 1, 0, 0.25f - 0.2f * s3}, {9, 0, 0, 0.0f}, {10, 0, 0, 0.5f * s4}},
                             curve(2, 2, hk), curve(3, 0, g), curve(5, 0, g), curve(7, 0, g), curve(8, 2, kFull),
                             curve(10, 1, kFull)})});
    }
    {
        const float r = (2.0f * s0 - 1.0f) * 0.5f, g = (2.0f * s1 - 1.0f) * 0.5f, b = (2.0f * s2 - 1.0f) * 0.5f;
        auto c = [](float d) {
            return std::vector<float>{0.0f, 0.2f + 0.195f * d, 0.4f + 0.095f * d, 0.6f - 0.095f * d,
                                      0.8f - 0.195f * d, 1.0f};
        };
        out.push_back({"StyleCross",
                       {s0, s1, s2, s3, s4, s5},
                       {"ColorGradation", "DynamicLuminance", "AddGrain", "SoftBorderlight"},
                       {4, 3, 4, 8},
                       {0, 0, 0, 0},
                       join({{{1, 0, 0, s3}, {2, 0, 0, s4}, {3, 0, 0, 0.75f}, {3, 1, 0, 0.05f}, {3, 2, 0, s5},
                              {3, 3, 0, s5}, {3, 4, 0, s5}, {3, 5, 0, s5}, {3, 7, 1, 100.0f}},
                             curve(0, 0, c(r - (g + b) * 0.25f)), curve(0, 1, c(g - (r + b) * 0.25f)),
                             curve(0, 2, c(b - (r + g) * 0.25f)), curve(3, 6, kFull)})});
    }
    // Aging at s0 = 0: grain at ISO 0 and iterations 0.5, intensity and
    // contrast 0.5, an all-zero sepia curve.
    out.push_back({"Aging",
                   {0.0f, s1},
                   {"FractalGrain", "ColorIntensity", "Sepia", "BasicTools", "FractalGrain"},
                   {5, 3, 3, 5, 5},
                   {0, 0, 0, 0, 0},
                   join({{{0, 0, 0, 0.0f}, {0, 1, 0, std::pow(s1, 0.81f)}, {0, 2, 0, 0.5f}, {1, 0, 0, 0.5f},
                          {2, 1, 2, 0.9f}, {2, 1, 3, 0.5f}, {2, 1, 4, 0.2f}, {3, 1, 0, 0.5f}, {4, 0, 0, 0.0f},
                          {4, 1, 0, std::pow(1.0f - s1, 0.75f)}, {4, 2, 0, 0.5f}},
                         curve(0, 3, kMid), curve(2, 0, {0, 0, 0, 0, 0, 0}), curve(3, 3, kFull), curve(4, 3, kMid)})});
    return out;
}

TEST_F(StyleLooks, RecipesHandEachStepItsRowsAClearedGeometryRowAndItsKernelWidths)
{
    const std::vector<uint16_t> src = testutil::MakeRGB48(24, 16, 3);
    for (const Recipe& rc : recipes()) {
        SCOPED_TRACE(rc.look);
        const Look& l = look(rc.look);
        auto p = lookRecord(l, rc.sliders);
        // Widths of some other size, to see which steps recompute them.
        MP_calcKernelWidths(7, p.get());
        const Params style = *p;
        Recorder r;
        record(r);
        std::vector<uint16_t> dst(src.size());
        ASSERT_EQ(l.run(24, 16, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0);
        ASSERT_EQ(r.names.size(), rc.steps.size());
        Params widths = style;
        for (size_t k = 0; k < rc.steps.size(); ++k) {
            SCOPED_TRACE(k);
            const Params& c = r.copies[k];
            EXPECT_EQ(r.names[k], std::string("MP_calcPixel") + rc.steps[k]);
            const float* cleared = c.p[rc.cleared[k]];
            EXPECT_TRUE(std::all_of(cleared, cleared + MP_MAX_PARAMETERSETS, [](float v) { return v == 0.0f; }));
            if (rc.kw[k] > 0) {
                widths = style;
                MP_calcKernelWidths(int32_t(style.previewscalingfactor * float(rc.kw[k]) * style.unit_kernel_multiplier),
                                    &widths);
            }
            // Widths stay as the last step that set them left them.
            EXPECT_TRUE(std::equal(std::begin(c.lx), std::end(c.lx), std::begin(widths.lx)));
            EXPECT_EQ(c.lx_max, widths.lx_max);
            EXPECT_EQ(c.previewscalingfactor, style.previewscalingfactor);
        }
        for (const Cell& cell : rc.cells)
            EXPECT_EQ(r.copies[size_t(cell.step)].p[cell.row][cell.col], cell.value)
                << "step " << cell.step << " p[" << cell.row << "][" << cell.col << "]";
    }
}

TEST_F(StyleLooks, ProgressSharesAddUpToTheStepsThatAdvance)
{
    struct Case {
        const char* look;
        int steps;
        int advanced;
    };
    const Case cases[] = {{"StyleDragan", 9, 8}, {"StyleLithPrint", 7, 6}, {"StyleInfrared", 6, 5},
                          {"StyleCross", 4, 4},  {"StyleHolga", 6, 6},     {"Aging", 5, 5}};
    const std::vector<uint16_t> src = testutil::MakeRGB48(16, 12, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        g_kernelProgressOffset = 0.25f;
        g_kernelProgressScale = 0.5f;
        Recorder r;
        record(r);
        std::vector<uint16_t> dst(src.size());
        auto p = lookRecord(look(c.look), {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
        ASSERT_EQ(look(c.look).run(16, 12, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0);
        const float share = 0.5f / float(c.steps);
        EXPECT_FLOAT_EQ(g_kernelProgressScale, share);
        EXPECT_NEAR(g_kernelProgressOffset, 0.25f + share * float(c.advanced), 1e-6f);
        // Each step starts where the shares before it end.
        ASSERT_EQ(r.offsets.size(), size_t(c.steps));
        EXPECT_FLOAT_EQ(r.offsets.front(), 0.25f);
        for (size_t k = 1; k < r.offsets.size(); ++k) EXPECT_GE(r.offsets[k], r.offsets[k - 1]);
        g_kernelProgressScale = 1.0f;
    }
}

// ---- Finishing -------------------------------------------------------------------

TEST_F(StyleLooks, HalfOpacityIsTheEvenMixOfSourceAndLook)
{
    const std::vector<uint16_t> src = photoCrop(48, 32);
    ASSERT_FALSE(src.empty());
    for (const Look& l : kLooks) {
        SCOPED_TRACE(l.name);
        const std::vector<float> s = {0.7f, 0.6f, 0.3f, 0.4f, 0.5f, 0.6f};
        std::vector<uint16_t> full(src.size()), half(src.size());
        ASSERT_EQ(l.run(48, 32, const_cast<uint16_t*>(src.data()), full.data(), 6, 6, lookRecord(l, s).get()), 0);
        ASSERT_EQ(l.run(48, 32, const_cast<uint16_t*>(src.data()), half.data(), 6, 6, lookRecord(l, s, 50.0f).get()),
                  0);
        EXPECT_NE(full, src);
        for (size_t i = 0; i < src.size(); ++i) {
            const float c0 = float(src[i]) * kUnit, ce = float(full[i]) * kUnit;
            const float m = std::clamp(0.5f * c0 + 0.5f * ce, 0.0f, 1.0f);
            ASSERT_EQ(half[i], uint16_t(int32_t(m * 65535.0f))) << i;
        }
    }
}

TEST_F(StyleLooks, AGeometrySetLimitsTheLookToIt)
{
    const std::vector<uint16_t> src = photoCrop(64, 48);
    ASSERT_FALSE(src.empty());
    struct Case {
        const char* look;
        int geometryRow;
    };
    // Aging reads its sets from row 4, the row after its layer row.
    for (const Case& c : {Case{"Aging", 4}, Case{"StyleOrton", 4}, Case{"StyleHighKey", 6},
                          Case{"StyleCross", 7}, Case{"StyleIndianSummer", 6}}) {
        SCOPED_TRACE(c.look);
        const Look& l = look(c.look);
        auto p = lookRecord(l, {0.9f, 0.2f, 0.8f, 0.7f, 0.6f, 0.9f});
        const float ellipse[MP_GEOMETRY_VALUES] = {1.0f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
        std::copy(ellipse, ellipse + MP_GEOMETRY_VALUES, p->p[c.geometryRow]);
        std::vector<uint16_t> dst(src.size(), 7);
        ASSERT_EQ(l.run(64, 48, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0);
        // Outside the shape: the source after the float round trip.
        for (int y : {0, 1, 46, 47})
            for (int x : {0, 1, 62, 63})
                for (int ch = 0; ch < 3; ++ch) {
                    const size_t i = (size_t(y) * 64 + x) * 3 + ch;
                    ASSERT_EQ(dst[i], uint16_t(int32_t(float(src[i]) * kUnit * 65535.0f))) << x << "," << y;
                }
        int changed = 0;
        for (int y = 20; y < 28; ++y)
            for (int x = 28; x < 36; ++x) changed += dst[(size_t(y) * 64 + x) * 3] != src[(size_t(y) * 64 + x) * 3];
        EXPECT_GT(changed, 0);
    }
}

// ---- Failures and aborts ---------------------------------------------------------

TEST_F(StyleLooks, AFailingStepEndsTheLookWithItsErrorAndLeavesDst)
{
    const std::vector<uint16_t> src = testutil::MakeRGB48(20, 14, 9);
    struct Case {
        const char* look;
        int failAt;
    };
    for (const Case& c : {Case{"StyleButtercream", 0}, Case{"StyleDragan", 6}, Case{"StyleHighKey", 10},
                          Case{"StyleLomo", 3}, Case{"Aging", 2}}) {
        SCOPED_TRACE(c.look);
        Recorder r;
        r.failAt = c.failAt;
        record(r);
        const std::vector<uint16_t> before(src.size(), 4242);
        std::vector<uint16_t> dst = before;
        auto p = lookRecord(look(c.look), {0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
        EXPECT_EQ(look(c.look).run(20, 14, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(dst, before);
        EXPECT_EQ(r.names.size(), size_t(c.failAt + 1)) << "a step ran after the failing one";
    }
}

TEST_F(StyleLooks, AfterAnAbortNoWorkPictureReachesDst)
{
    const std::vector<uint16_t> src = testutil::MakeRGB48(20, 14, 11);
    for (const Look& l : kLooks) {
        SCOPED_TRACE(l.name);
        const std::vector<uint16_t> before(src.size(), 999);
        std::vector<uint16_t> dst = before;
        // Opacity below 100: IndianSummer works on a picture of its own too.
        auto p = lookRecord(l, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 60.0f);
        MP_UI_SetAbort(1);
        EXPECT_EQ(l.run(20, 14, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0);
        MP_UI_SetAbort(0);
        EXPECT_EQ(dst, before);
    }
}

// ---- IndianSummer ----------------------------------------------------------------

TEST_F(StyleLooks, IndianSummerTurnsGreensToOrangeAndKeepsBlueBlackAndGrey)
{
    struct Px {
        uint16_t in[3];
        uint16_t out[3];
    };
    const uint16_t half = 32767;
    // 0.5 green (H 120) with s0 = 1 moves to H = 120 - sqrt(0.5) x 120: (V, f V, 0).
    const float v = float(half) * kUnit;
    const float x = (120.0f - std::sqrt(1.0f - v) * 120.0f * 1.0f) * 0.016666666f;
    const float f = x - std::floor(x);
    const uint16_t orangeG = uint16_t(int32_t((1.0f - (1.0f - f)) * v * 65535.0f));
    const Px cases[] = {
        {{0, half, 0}, {uint16_t(int32_t(v * 65535.0f)), orangeG, 0}},
        {{1000, 20000, 65535}, {1000, 20000, 65535}},  // blue is the largest
        {{30000, 30000, 30000}, {30000, 30000, 30000}},  // grey
        {{40, 10, 30}, {40, 10, 30}},                    // black
        {{41000, 40500, 40000}, {41000, 40500, 40000}},  // near grey, red largest
        {{0, 0, 65535}, {0, 0, 65535}},                  // pure blue
    };
    std::vector<uint16_t> src;
    for (const Px& c : cases) src.insert(src.end(), c.in, c.in + 3);
    std::vector<uint16_t> dst(src.size(), 1);
    auto p = lookRecord(look("StyleIndianSummer"), {1.0f, 0.5f, 0.5f, 0.0f, 0.0f});
    ASSERT_EQ(MP_calcPixelStyleIndianSummer(int32_t(std::size(cases)), 1, src.data(), dst.data(), 6, 6, p.get()), 0);
    for (size_t i = 0; i < std::size(cases); ++i)
        for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(dst[i * 3 + ch], cases[i].out[ch]) << "pixel " << i << " ch " << ch;
    // About (0.5, 0.293, 0).
    EXPECT_NEAR(float(dst[1]) / 65535.0f, 0.293f, 0.002f);
}

// The limit is set from the process's current size, so the heap must not
// hold free blocks left by earlier tests: the body runs in a freshly started
// copy of this program.
TEST_F(StyleLooks, IndianSummerWithoutFinishingAllocatesNoWorkPicture)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator ignores the address-space limit";
#else
    const auto check = [] {
        // Large blocks straight from the system and back, so the limit counts exactly.
        mallopt(M_MMAP_THRESHOLD, 1 << 20);
        // A picture of 54 MB under a limit that leaves room for less than
        // one more: the look runs without finishing and fails with it.
        const int w = 3000, h = 3000;
        std::vector<uint16_t> src = testutil::MakeRGB48(w, h, 2);
        std::vector<uint16_t> dst(src.size());
        // Once at full size first, so threads and geometry memory exist.
        auto warm = lookRecord(look("StyleIndianSummer"), {1.0f, 0.5f, 0.5f, 0.0f, 0.0f});
        ASSERT_EQ(MP_calcPixelStyleIndianSummer(w, h, src.data(), dst.data(), 6, 6, warm.get()), 0);
        rlimit before{};
        ASSERT_EQ(getrlimit(RLIMIT_AS, &before), 0);
        for (float opacity : {100.0f, 50.0f}) {
            SCOPED_TRACE(opacity);
            auto p = lookRecord(look("StyleIndianSummer"), {1.0f, 0.5f, 0.5f, 0.0f, 0.0f}, opacity);
            std::fill(dst.begin(), dst.end(), uint16_t(5));
            long pages = 0;
            if (FILE* f = std::fopen("/proc/self/statm", "r")) {
                if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
                std::fclose(f);
            }
            ASSERT_GT(pages, 0);
            rlimit limit = before;
            limit.rlim_cur = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (40u << 20);
            ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
            const int32_t rc = MP_calcPixelStyleIndianSummer(w, h, src.data(), dst.data(), 6, 6, p.get());
            ASSERT_EQ(setrlimit(RLIMIT_AS, &before), 0);
            if (opacity == 100.0f) {
                EXPECT_EQ(rc, 0);
                EXPECT_NE(dst, std::vector<uint16_t>(src.size(), 5));
            } else {
                EXPECT_EQ(rc, MP_OUTOFMEMORY);
                EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 5; }));
            }
        }
    };
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            check();
            std::fflush(stdout);
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
#endif
}

// ---- Keys and photos -------------------------------------------------------------

TEST_F(StyleLooks, EveryKeyRunsThroughTheDispatcherAsItsEntry)
{
    const std::vector<uint16_t> src = photoCrop(40, 30);
    ASSERT_FALSE(src.empty());
    for (const Look& l : kLooks) {
        SCOPED_TRACE(l.name);
        const std::vector<float> s = {0.6f, 0.4f, 0.7f, 0.3f, 0.5f, 0.4f};
        std::vector<uint16_t> direct(src.size()), byName(src.size());
        ASSERT_EQ(l.run(40, 30, const_cast<uint16_t*>(src.data()), direct.data(), 6, 6, lookRecord(l, s).get()), 0);
        const std::string key = std::string("MP_calcPixel") + l.name;
        ASSERT_EQ(MP_calcPixelByName(key.c_str(), 40, 30, const_cast<uint16_t*>(src.data()), byName.data(), 6, 6,
                                     lookRecord(l, s).get(), -1, 0.0f, 1.0f),
                  0);
        EXPECT_EQ(direct, byName);
        // In place (the operator chain's way) gives the same picture.
        std::vector<uint16_t> inPlace = src;
        ASSERT_EQ(l.run(40, 30, inPlace.data(), inPlace.data(), 6, 6, lookRecord(l, s).get()), 0);
        EXPECT_EQ(inPlace, direct);
    }
}

TEST_F(StyleLooks, SameBytesForOneAndEightThreads)
{
    const std::vector<uint16_t> src = photoCrop(96, 80);
    ASSERT_FALSE(src.empty());
    for (const char* name : {"StyleDragan", "StyleHighKey", "Aging", "StyleIndianSummer", "StyleHolga"}) {
        SCOPED_TRACE(name);
        const std::vector<float> s = {0.6f, 0.4f, 0.7f, 0.3f, 0.5f};
        std::vector<uint16_t> one(src.size()), eight(src.size());
        MP_InitValues(1);
        ASSERT_EQ(look(name).run(96, 80, const_cast<uint16_t*>(src.data()), one.data(), 6, 6,
                                 lookRecord(look(name), s).get()),
                  0);
        MP_InitValues(8);
        ASSERT_EQ(look(name).run(96, 80, const_cast<uint16_t*>(src.data()), eight.data(), 6, 6,
                                 lookRecord(look(name), s).get()),
                  0);
        EXPECT_EQ(one, eight);
    }
}

TEST_F(StyleLooks, PhotoThroughEveryLook)
{
    int fw = 0, fh = 0;
    const auto full = kerneltest::loadPhoto("/usr/share/backgrounds/mate/nature/GreenMeadow.jpg", &fw, &fh);
    ASSERT_FALSE(full.empty());
    // A third of the size (3 x 3 means) keeps the screenshots quick.
    const int w = fw / 3, h = fh / 3;
    std::vector<uint16_t> photo(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                uint32_t sum = 0;
                for (int dy = 0; dy < 3; ++dy)
                    for (int dx = 0; dx < 3; ++dx) sum += full[(size_t(3 * y + dy) * fw + 3 * x + dx) * 3 + c];
                photo[(size_t(y) * w + x) * 3 + c] = uint16_t(sum / 9);
            }
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(kerneltest::savePNG(dir + "/style_source.png", photo, w, h));
    for (const Look& l : kLooks) {
        SCOPED_TRACE(l.name);
        std::vector<uint16_t> out(photo.size());
        auto p = lookRecord(l, {0.8f, 0.5f, 0.3f, 0.6f, 0.4f, 0.3f});
        p->previewscalingfactor = 0.5f;
        p->unit_kernel_multiplier = 1.0f;
        ASSERT_EQ(l.run(w, h, const_cast<uint16_t*>(photo.data()), out.data(), 6, 6, p.get()), 0);
        EXPECT_NE(out, photo);
        std::string file = l.name;
        std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        EXPECT_TRUE(kerneltest::savePNG(dir + "/style_" + file + ".png", out, w, h));
    }
}

}  // namespace

}  // namespace style_looks_test
