#include "engine/kernels/mp_stylelooks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_basictools.h"
#include "engine/kernels/mp_centerlight.h"
#include "engine/kernels/mp_channelcurves.h"
#include "engine/kernels/mp_color_intensity.h"
#include "engine/kernels/mp_color_tone.h"
#include "engine/kernels/mp_colorlooks.h"
#include "engine/kernels/mp_denoise_average.h"
#include "engine/kernels/mp_edgeaware.h"
#include "engine/kernels/mp_enhance.h"
#include "engine/kernels/mp_focus.h"
#include "engine/kernels/mp_geometry_remap.h"
#include "engine/kernels/mp_gradation_lagrange.h"
#include "engine/kernels/mp_grain.h"
#include "engine/kernels/mp_greyfilter.h"
#include "engine/kernels/mp_lightshadow.h"
#include "engine/kernels/mp_localcontrast.h"
#include "engine/kernels/mp_rangesharpen.h"
#include "engine/kernels/mp_softborderlight.h"
#include "engine/kernels/mp_softrgbcontrast.h"
#include "engine/kernels/mp_tonekernels.h"
#include "engine/kernels/mp_weighedbw.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

// ---- Recipe notation -------------------------------------------------------

// Inputs of a recipe: slots 0..7 the sliders p[i][0], 8.. values a look
// derives from them.
constexpr int32_t kInputs = 12;
constexpr int8_t kNone = -1;

// base + f1 * v[s1] + f2 * v[s2], in single precision in that order.
struct Term {
    float base = 0.0f;
    float f1 = 0.0f;
    int8_t s1 = kNone;
    float f2 = 0.0f;
    int8_t s2 = kNone;
};

constexpr Term K(float c) { return {c}; }
constexpr Term L(float base, float f, int8_t s) { return {base, f, s}; }
constexpr Term S(int8_t s) { return {0.0f, 1.0f, s}; }
constexpr Term L2(float f1, int8_t s1, float f2, int8_t s2) { return {0.0f, f1, s1, f2, s2}; }

float eval(const Term& t, const float* v)
{
    float r = t.base;
    if (t.s1 != kNone) r = r + t.f1 * v[t.s1];
    if (t.s2 != kNone) r = r + t.f2 * v[t.s2];
    return r;
}

enum class OpKind : uint8_t { Value, Spline, Combo, Colour, Position };

// One write into the working copy.
struct Op {
    OpKind kind;
    int8_t row;
    int8_t col = 0;
    std::array<Term, 6> t{};
};

using Curve = std::array<Term, 6>;

Op val(int8_t row, Term t) { return {OpKind::Value, row, 0, {t}}; }
Op val(int8_t row, int8_t col, Term t) { return {OpKind::Value, row, col, {t}}; }
// Six points at x = 0, 0.2, ..., 1.
Op spline(int8_t row, const Curve& y) { return {OpKind::Spline, row, 0, y}; }
Op combo(int8_t row) { return {OpKind::Combo, row, 0, {K(0.0f), K(100.0f)}}; }
Op combo(int8_t row, float method, Term opacity) { return {OpKind::Combo, row, 0, {K(method), opacity}}; }
// The look's colour into p[row][2..4], its position into p[row][0..1].
Op colour(int8_t row) { return {OpKind::Colour, row}; }
Op position(int8_t row) { return {OpKind::Position, row}; }

const Curve kMidTones = {K(0.0f), K(0.8f), K(1.0f), K(1.0f), K(0.8f), K(0.0f)};
const Curve kFull = {K(1.0f), K(1.0f), K(1.0f), K(1.0f), K(1.0f), K(1.0f)};
const Curve kHighKey = {K(0.0f), K(0.1f), K(0.25f), K(0.65f), K(1.0f), K(0.0f)};
const Curve kLowKey = {K(0.0f), K(1.0f), K(0.35f), K(0.1f), K(0.05f), K(0.0f)};
const Curve kBloomBell = {K(0.0f), K(0.6f), K(1.0f), K(1.0f), K(0.6f), K(0.0f)};

constexpr float kBloomLith = std::bit_cast<float>(0x3EB52C12u);
constexpr float kFilterHue = std::bit_cast<float>(0x3E94FDF4u);
constexpr float kBloomWarm = std::bit_cast<float>(0x3EB24074u);

struct Step {
    const char* name;
    MP_KernelFunc run;
    int16_t kw;      // kernel widths for previewscalingfactor x kw x multiplier; 0 keeps them
    int8_t cleared;  // the callee's geometry row
    bool advance;    // the progress offset moves on after the step
    std::vector<Op> ops;
};

struct Recipe {
    MP_KernelJob* job;
    int8_t geometryRow;
    int8_t colourRow;
    int8_t positionRow;
    void (*derive)(float* v);
    std::vector<Step> steps;
};

#define STEP(fn, kw, cleared, ...) Step{"MP_calcPixel" #fn, MP_calcPixel##fn, kw, cleared, true, {__VA_ARGS__}}
#define STEP_HELD(fn, kw, cleared, ...) Step{"MP_calcPixel" #fn, MP_calcPixel##fn, kw, cleared, false, {__VA_ARGS__}}

Step dynamics(int8_t slider) { return STEP(DynamicLuminance, 0, 3, val(0, S(slider)), val(1, K(0.0f)), combo(2)); }
Step grain(int8_t slider)
{
    return STEP(AddGrain, 0, 4, val(0, S(slider)), val(1, K(0.1f)), spline(2, kMidTones), combo(3));
}

// ---- The recipes -------------------------------------------------------------

const Recipe& buttercream()
{
    static const Recipe r{
        &MP_StyleJob, 5, 3, kNone, nullptr,
        {STEP(LightShadow, 0, 5, val(0, K(1.0f)), val(1, K(0.0f)), val(2, L(0.5f, -0.25f, 0)),
              val(3, L(0.5f, 0.25f, 0)), combo(4)),
         STEP(ColorMix, 0, 3, val(0, L(0.0f, 0.8f, 0)), colour(1), combo(2)),
         STEP(Sepia, 0, 3, spline(0, {K(1.0f), K(0.8f), K(0.2f), K(0.04f), K(0.02f), K(0.0f)}), val(1, 2, K(0.1f)),
              val(1, 3, K(0.1f)), val(1, 4, K(0.8f)), combo(2, 0.0f, L(0.0f, 100.0f, 0))),
         STEP(LocalContrast, 0, 4, val(0, K(0.1f)), val(1, L(0.25f, -0.25f, 0)), spline(2, kMidTones), combo(3)),
         STEP(BasicTools, 0, 5, val(0, K(0.5f)), val(1, K(0.5f)), val(2, L(0.5f, 0.25f, 0)), spline(3, kFull),
              combo(4)),
         dynamics(1), grain(2)}};
    return r;
}

const Recipe& holga()
{
    static const Recipe r{
        &MP_StyleJob, 5, kNone, 3, nullptr,
        {STEP(ChromaticMove, 0, 6, val(0, K(1.0f)), val(1, K(1.0f)), val(2, K(0.0f)), val(3, K(0.0f)), position(4),
              combo(5, 1.0f, L(0.0f, 100.0f, 0))),
         STEP(Focus, 0, 4, val(0, K(0.16f)), val(1, K(0.7f)), position(2), combo(3, 6.0f, L(0.0f, 100.0f, 0))),
         STEP(LightShadow, 0, 5, val(0, K(1.0f)), val(1, K(0.0f)), val(2, L(0.5f, -0.3f, 0)),
              val(3, L(0.5f, 0.25f, 0)), combo(4)),
         STEP(CenterLight, 0, 5, val(0, L(0.5f, 0.25f, 0)), val(1, L(0.5f, -0.4f, 0)), val(2, K(1.0f)), position(3),
              combo(4)),
         dynamics(1), grain(2)}};
    return r;
}

const Recipe& orton()
{
    static const Recipe r{
        &MP_StyleJob, 4, kNone, kNone, nullptr,
        {STEP(BasicTools, 0, 5, val(0, K(0.5f)), val(1, K(0.5f)), val(2, L(0.5f, 0.1f, 0)), spline(3, kMidTones),
              combo(4)),
         STEP(ImageSmooth, 0, 4, val(0, K(0.2f)), val(1, K(0.5f)), spline(2, kMidTones),
              combo(3, 0.0f, L(0.0f, 100.0f, 0))),
         STEP(LocalContrast, 0, 4, val(0, K(0.2f)), val(1, L(0.25f, 0.5f, 0)), spline(2, kMidTones), combo(3)),
         STEP(SoftRGBContrast, 0, 4, val(0, K(0.5f)), val(1, S(0)),
              spline(2, {K(0.0f), K(0.8f), K(1.0f), K(0.9f), K(0.5f), K(0.0f)}), combo(3)),
         dynamics(1), grain(2)}};
    return r;
}

const Recipe& lomo()
{
    static const Recipe r{
        &MP_StyleJob, 5, kNone, 3, nullptr,
        {STEP(CenterLight, 0, 5, val(0, L(0.5f, 0.15f, 0)), val(1, L(0.5f, -0.5f, 0)), val(2, K(1.0f)), position(3),
              combo(4)),
         STEP(BasicTools, 0, 5, val(0, L(0.5f, -0.05f, 0)), val(1, L(0.5f, 0.25f, 0)), val(2, K(0.5f)),
              spline(3, kMidTones), combo(4)),
         STEP(Focus, 0, 4, val(0, K(0.2f)), val(1, K(0.7f)), position(2), combo(3, 6.0f, L(0.0f, 100.0f, 0))),
         STEP(GammaColor, 0, 4, val(0, L(0.5f, 0.15f, 0)), val(1, L(0.5f, 0.1f, 0)), val(2, L(0.5f, -0.075f, 0)),
              combo(3)),
         STEP(GradationLagrange, 0, 2,
              spline(0, {K(0.0f), L(0.2f, 0.04f, 0), L(0.4f, 0.03f, 0), K(0.6f), K(0.8f), K(1.0f)}), combo(1)),
         dynamics(1), grain(2)}};
    return r;
}

const Recipe& dragan()
{
    static const Recipe r{
        &MP_StyleJob, 5, kNone, kNone, nullptr,
        {STEP(BleachBypass, 0, 4, val(0, L(0.0f, 0.3f, 0)), val(1, L(1.0f, -1.0f, 3)), spline(2, kMidTones),
              combo(3)),
         STEP(LocalContrast, 50, 4, val(0, K(0.1f)), val(1, L(0.25f, -0.125f, 0)), spline(2, kFull), combo(3)),
         STEP(Enhance, 50, 5, val(0, K(0.1f)), val(1, L2(0.1f, 0, 0.5f, 2)), val(2, S(0)), spline(3, kFull),
              combo(4)),
         STEP(LocalContrast, 150, 4, val(0, K(0.3f)), val(1, L(0.25f, 0.5f, 0)), spline(2, kMidTones), combo(3)),
         STEP(LocalContrast, 500, 4, val(0, K(1.0f)), val(1, L(0.25f, 0.5f, 0)), spline(2, kMidTones), combo(3)),
         STEP(Sharpen, 0, 3, val(0, S(0)), spline(1, kFull), combo(2)),
         STEP_HELD(DeNoiseAverage, 0, 3, val(0, S(0)), spline(1, kFull), combo(2)),
         STEP(Sharpen, 0, 3, val(0, S(0)), spline(1, kFull), combo(2)),
         dynamics(1)}};
    return r;
}

const Recipe& lithPrint()
{
    static const Recipe r{
        &MP_StyleJob, 5, 3, kNone, nullptr,
        {STEP(GradationLagrange, 0, 2,
              spline(0, {K(0.0f), L(0.2f, -0.18f, 0), L(0.4f, -0.12f, 0), L(0.6f, 0.05f, 0), L(0.8f, 0.1f, 0),
                         K(1.0f)}),
              combo(1)),
         STEP(LocalContrast, 50, 4, val(0, K(0.1f)), val(1, L(0.25f, -0.25f, 0)), spline(2, kMidTones), combo(3)),
         STEP(LocalContrast, 500, 4, val(0, K(1.0f)), val(1, L(0.25f, 0.5f, 0)), spline(2, kMidTones), combo(3)),
         STEP(Sepia, 0, 3, spline(0, kFull), colour(1), combo(2)),
         STEP_HELD(ImageBloom, 75, 5, val(0, K(0.15f)), val(1, S(0)), val(2, K(kBloomLith)),
                   spline(3, {K(0.0f), K(0.04f), K(0.1f), K(0.6f), K(0.8f), K(1.0f)}), combo(4)),
         dynamics(1), grain(2)}};
    return r;
}

const Recipe& infrared()
{
    static const Recipe r{
        &MP_StyleJob, 4, kNone, kNone, nullptr,
        {STEP(LocalContrast, 50, 4, val(0, K(0.1f)), val(1, L(0.25f, -0.25f, 0)), spline(2, kFull), combo(3)),
         dynamics(1),
         STEP(ColorFilter, 0, 4, val(0, K(0.0f)), val(1, L(0.0f, 0.5f, 0)), val(2, K(0.0f)), combo(3)),
         STEP(ColorFilter, 0, 4, val(0, K(kFilterHue)), val(1, L(0.0f, 0.95f, 0)), val(2, K(1.0f)), combo(3)),
         STEP_HELD(ImageBloom, 50, 5, val(0, K(0.1f)), val(1, L(0.0f, 0.3f, 0)), val(2, K(kBloomWarm)),
                   spline(3, kBloomBell), combo(4)),
         grain(2)}};
    return r;
}

// The ten steps HighKey and LowKey share: curve G and mask M differ.
std::vector<Step> keySteps(const Curve& g, const Curve& m)
{
    const Step curve = STEP(GradationLagrange, 0, 2, spline(0, g), combo(1));
    const Step soft = STEP(LocalContrast, 0, 4, val(0, K(0.0f)), val(1, L(0.25f, -0.2f, 3)), spline(2, kFull),
                           combo(3));
    Step soft25 = soft, soft50 = soft;
    soft25.kw = 25;
    soft25.ops[0] = val(0, K(0.05f));
    soft50.kw = 50;
    soft50.ops[0] = val(0, K(0.1f));
    auto lifted = [&](int16_t kw, float radius) {
        return STEP(LocalContrast, kw, 4, val(0, K(radius)), val(1, L(0.25f, 0.5f, 1)), spline(2, m), combo(3));
    };
    return {STEP(ColorIntensity, 0, 3, val(0, L(0.0f, 0.5f, 2)), spline(1, kFull), combo(2)),
            soft25,
            lifted(50, 0.1f),
            curve,
            lifted(100, 0.2f),
            curve,
            lifted(150, 0.3f),
            curve,
            soft50,
            STEP(WeighedBW, 0, 2, val(0, K(0.0f)), combo(1))};
}

const Recipe& highKey()
{
    static const Recipe r = [] {
        const Curve g = {K(0.0f), L(0.2f, 0.08f, 0), L(0.4f, 0.24f, 0), L(0.6f, 0.22f, 0), L(0.8f, 0.13f, 0),
                         K(1.0f)};
        std::vector<Step> steps = keySteps(g, kHighKey);
        steps.push_back(STEP(ColorTint, 0, 3, val(0, L(0.0f, 0.5f, 4)), spline(1, kFull), combo(2)));
        return Recipe{&MP_StyleJob, 6, kNone, kNone, nullptr, std::move(steps)};
    }();
    return r;
}

const Recipe& lowKey()
{
    static const Recipe r = [] {
        const Curve d = {K(0.0f), L(0.2f, -0.13f, 0), L(0.4f, -0.22f, 0), L(0.6f, -0.24f, 0), L(0.8f, -0.08f, 0),
                         K(1.0f)};
        return Recipe{&MP_StyleJob, 5, kNone, kNone, nullptr, keySteps(d, kLowKey)};
    }();
    return r;
}

// Channel offsets of the colour balance sliders into slots 8..10.
void crossOffsets(float* v)
{
    const float r = (2.0f * v[0] - 1.0f) * 0.5f;
    const float g = (2.0f * v[1] - 1.0f) * 0.5f;
    const float b = (2.0f * v[2] - 1.0f) * 0.5f;
    v[8] = r - (g + b) * 0.25f;
    v[9] = g - (r + b) * 0.25f;
    v[10] = b - (r + g) * 0.25f;
}

Curve crossCurve(int8_t slot)
{
    return {K(0.0f), L(0.2f, 0.195f, slot), L(0.4f, 0.095f, slot), L(0.6f, -0.095f, slot),
            L(0.8f, -0.195f, slot), K(1.0f)};
}

const Recipe& cross()
{
    static const Recipe r{
        &MP_StyleJob, 7, kNone, kNone, crossOffsets,
        {STEP(ColorGradation, 0, 4, spline(0, crossCurve(8)), spline(1, crossCurve(9)), spline(2, crossCurve(10)),
              combo(3)),
         dynamics(3), grain(4),
         STEP(SoftBorderlight, 0, 8, val(0, K(0.75f)), val(1, K(0.05f)), val(2, S(5)), val(3, S(5)), val(4, S(5)),
              val(5, S(5)), spline(6, kFull), combo(7))}};
    return r;
}

// Randomness of the two grain layers into slots 8 and 9.
void agingGrain(float* v)
{
    v[8] = std::pow(v[1], 0.81f);
    v[9] = std::pow(1.0f - v[1], 0.75f);
}

const Recipe& aging()
{
    static const Recipe r{
        &MP_ArtisticJob, 4, 2, kNone, agingGrain,
        {STEP(FractalGrain, 0, 5, val(0, L(0.0f, 0.13f, 0)), val(1, S(8)), val(2, L(0.5f, 0.5f, 0)),
              spline(3, kMidTones), combo(4)),
         STEP(ColorIntensity, 0, 3, val(0, L(0.5f, -0.25f, 0)), spline(1, kFull), combo(2)),
         STEP(Sepia, 0, 3,
              spline(0, {S(0), L(0.0f, 0.9f, 0), L(0.0f, 0.6f, 0), L(0.0f, 0.4f, 0), L(0.0f, 0.1f, 0), K(0.0f)}),
              colour(1), combo(2)),
         STEP(BasicTools, 0, 5, val(0, K(0.5f)), val(1, L(0.5f, -0.2f, 0)), val(2, K(0.5f)), spline(3, kFull),
              combo(4)),
         STEP(FractalGrain, 0, 5, val(0, L(0.0f, 0.11f, 0)), val(1, S(9)), val(2, L(0.5f, 0.5f, 0)),
              spline(3, kMidTones), combo(4))}};
    return r;
}

#undef STEP
#undef STEP_HELD

// ---- The recipe frame ----------------------------------------------------------

void clearRow(Params& p, int32_t row) { std::fill(p.p[row], p.p[row] + MP_MAX_PARAMETERSETS, 0.0f); }

// The kernel widths of a derived size; the float never reaches an undefined cast.
int32_t kernelSize(float size)
{
    if (!(size > 0.0f)) return 0;
    return size < 1.0e6f ? int32_t(size) : 1000000;
}

constexpr float kCurveX[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

void apply(const Op& op, Params& c, const float* v, const float colourRgb[3], const float pos[2])
{
    float* row = c.p[op.row];
    switch (op.kind) {
    case OpKind::Value: row[op.col] = eval(op.t[0], v); break;
    case OpKind::Spline:
        for (int i = 0; i < 6; ++i) {
            row[2 * i] = kCurveX[i];
            row[2 * i + 1] = eval(op.t[size_t(i)], v);
        }
        break;
    case OpKind::Combo:
        row[0] = eval(op.t[0], v);
        row[1] = eval(op.t[1], v);
        break;
    case OpKind::Colour:
        row[2] = colourRgb[0];
        row[3] = colourRgb[1];
        row[4] = colourRgb[2];
        break;
    case OpKind::Position:
        row[0] = pos[0];
        row[1] = pos[1];
        break;
    }
}

int32_t runRecipe(const Recipe& recipe, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                  int32_t srcBpp, int32_t dstBpp, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    float v[kInputs] = {};
    for (int32_t i = 0; i < 8; ++i) v[i] = params->p[i][0];
    if (recipe.derive) recipe.derive(v);
    float rgb[3] = {0.0f, 0.0f, 0.0f};
    float pos[2] = {0.0f, 0.0f};
    if (recipe.colourRow != kNone) std::copy(params->p[recipe.colourRow] + 2, params->p[recipe.colourRow] + 5, rgb);
    if (recipe.positionRow != kNone) std::copy(params->p[recipe.positionRow], params->p[recipe.positionRow] + 2, pos);

    std::unique_ptr<Params> copy(new (std::nothrow) Params(*params));
    if (!copy) return MP_OUTOFMEMORY;
    MP_CompositeRun run(*recipe.job, width, height, src, dst, srcBpp, dstBpp, params,
                        int32_t(recipe.steps.size()));
    if (!run.ok()) return MP_OUTOFMEMORY;
    Params& c = *copy;
    // Steps that chain kernels of their own split the progress globals
    // again; each step gets its share back afterwards.
    const float share = g_kernelProgressScale;
    float offset = g_kernelProgressOffset;
    for (const Step& step : recipe.steps) {
        for (const Op& op : step.ops) apply(op, c, v, rgb, pos);
        clearRow(c, step.cleared);
        if (step.kw > 0)
            MP_calcKernelWidths(kernelSize(c.previewscalingfactor * float(step.kw) * c.unit_kernel_multiplier), &c);
        const int32_t rc = run.step(step.name, step.run, c);
        if (step.advance) offset += share;
        g_kernelProgressOffset = offset;
        g_kernelProgressScale = share;
        if (rc != MP_SUCCESS) return rc;
    }
    return run.finish(recipe.geometryRow);
}

// ---- IndianSummer --------------------------------------------------------------

struct HueShift {
    float strength = 0.0f;
    float value = 0.0f;
    float saturation = 0.0f;
};
HueShift g_hueShift;

constexpr float kUnit = 1.5259022e-5f;

}  // namespace

void MP_MT_IndianSummerHueShift(TaskFuncParams task)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const HueShift& hs = *static_cast<const HueShift*>(job.own);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t, int32_t) {
        const float R = float(s[0]) * kUnit, G = float(s[1]) * kUnit, B = float(s[2]) * kUnit;
        float V = std::max(R, std::max(G, B));
        if (B >= V || V < 0.001f ||
            (std::fabs(R - G) < 0.05f && std::fabs(R - B) < 0.05f && std::fabs(G - B) < 0.05f)) {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            return;
        }
        const float mn = std::min(R, std::min(G, B));
        float delta = V - mn;
        if (delta <= 0.0f) delta = 0.001f;
        float S = delta / V;
        float h;
        if (R == V) h = (G - B) / delta;
        else if (G == V) h = (B - R) / delta + 2.0f;
        else h = (R - G) / delta + 4.0f;
        float H = 60.0f * h;
        if (H < 0.0f) H += 360.0f;
        if (S > 0.1f && H >= 50.0f && H < 130.0f) {
            if (H < 75.0f) H = H - std::sqrt(1.0f - V) * (1.0f - (75.0f - H) / 25.0f) * H * hs.strength;
            else H = H - std::sqrt(1.0f - V) * H * hs.strength;
            if (H < 0.0f) H += 360.0f;
            if (H >= 360.0f) H -= 360.0f;
            V = std::clamp(V + hs.value, 0.0f, 1.0f);
            S = S + hs.saturation;
            if (S > 1.0f) S = 1.0f;
            else if (S < 0.001f) S = 0.001f;
        }
        const float x = H * 0.016666666f;
        const float fi = std::floor(x);
        const float f = x - fi;
        const float p = (1.0f - S) * V, q = (1.0f - f * S) * V, t = (1.0f - (1.0f - f) * S) * V;
        float o[3];
        switch (int32_t(fi)) {
        case 0: o[0] = V, o[1] = t, o[2] = p; break;
        case 1: o[0] = q, o[1] = V, o[2] = p; break;
        case 2: o[0] = p, o[1] = V, o[2] = t; break;
        case 3: o[0] = p, o[1] = q, o[2] = V; break;
        case 4: o[0] = t, o[1] = p, o[2] = V; break;
        default: o[0] = V, o[1] = p, o[2] = q; break;
        }
        for (int i = 0; i < 3; ++i) d[i] = uint16_t(int32_t(std::clamp(o[i], 0.0f, 1.0f) * 65535.0f));
    });
}

int32_t MP_calcPixelStyleIndianSummer(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                      int32_t srcBpp, int32_t dstBpp, Params* params)
{
    constexpr int32_t kGeometryRow = 6;
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float s0 = params->p[0][0], s1 = params->p[1][0], s2 = params->p[2][0];
    const float s3 = params->p[3][0], s4 = params->p[4][0];
    const float a = (s1 - 0.5f) * 2.0f * 0.2f;
    const float c = (s2 - 0.5f) * 2.0f * 0.2f;
    const int32_t method = int32_t(params->p[kGeometryRow - 1][0]);
    const float opacity = params->p[kGeometryRow - 1][1] * 0.01f;

    std::unique_ptr<Params> A(new (std::nothrow) Params(*params));
    std::unique_ptr<Params> B(new (std::nothrow) Params(*params));
    if (!A || !B) return MP_OUTOFMEMORY;
    SplitProgress(3);
    const float share = g_kernelProgressScale;
    float offset = g_kernelProgressOffset;
    auto nextShare = [&] {
        offset += share;
        g_kernelProgressOffset = offset;
        g_kernelProgressScale = share;
    };
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    const bool finishing = IsEffect(params, method, opacity);
    struct FreeDeleter {
        void operator()(void* p) const { std::free(p); }
    };
    std::unique_ptr<uint16_t, FreeDeleter> work;
    if (finishing) {
        work.reset(static_cast<uint16_t*>(std::malloc(size_t(width) * size_t(height) * 6)));
        if (!work) return MP_OUTOFMEMORY;
    }
    uint16_t* target = finishing ? work.get() : dst;

    MP_KernelJob& job = MP_StyleJob;
    g_hueShift = {s0, a, c};
    job.width = width;
    job.height = height;
    job.source = src;
    job.destination = target;
    job.own = &g_hueShift;
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 5, params);
    MP_SetPtr(tmpl, 6, &job);
    RowPasses(MP_MT_IndianSummerHueShift, tmpl, height, Progress::Never);
    job.own = nullptr;
    nextShare();

    Params& copy = *A;
    if (s4 > 0.001f) {
        MP_calcKernelWidths(kernelSize(copy.previewscalingfactor * 25.0f * copy.unit_kernel_multiplier), &copy);
        copy.p[0][0] = 0.05f;
        copy.p[1][0] = 0.75f * s4;
        copy.p[2][0] = kBloomWarm;
        apply(spline(3, kBloomBell), copy, nullptr, nullptr, nullptr);
        apply(combo(4), copy, nullptr, nullptr, nullptr);
        clearRow(copy, 5);
        const int32_t rc = MP_calcPixelImageBloom(width, height, target, target, srcBpp, dstBpp, &copy);
        if (rc != MP_SUCCESS) return rc;
    }
    nextShare();
    if (s3 > 0.001f) {
        copy.p[0][0] = s3;
        copy.p[1][0] = 0.1f;
        apply(spline(2, {K(0.3f), K(0.8f), K(1.0f), K(1.0f), K(0.8f), K(0.3f)}), copy, nullptr, nullptr, nullptr);
        apply(combo(3), copy, nullptr, nullptr, nullptr);
        clearRow(copy, 4);
        const int32_t rc = MP_calcPixelAddGrain(width, height, target, target, srcBpp, dstBpp, &copy);
        if (rc != MP_SUCCESS) return rc;
    }
    nextShare();

    // The first preparation rewrote the geometry row in place: prepare the
    // pristine row again, after the steps prepared masks of their own.
    *params = *B;
    const MP_Result masks = MP_PrepareGeometryMasks(width, height, kGeometryRow, params);
    if (!finishing) return MP_SUCCESS;
    if (masks == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    if (MP_UI_GetAbort()) return MP_SUCCESS;
    job.width = width;
    job.height = height;
    job.source = src;
    job.effect = work.get();
    job.destination = dst;
    job.method = method;
    job.opacity = opacity;
    job.geometryRow = kGeometryRow;
    RowPasses(MP_MT_FinishLayerPass, tmpl, height, Progress::Never);
    job.effect = nullptr;
    return MP_SUCCESS;
}

// ---- Entries ---------------------------------------------------------------------

#define MP_STYLE_ENTRY(Name, recipe)                                                                    \
    int32_t MP_calcPixel##Name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp, \
                               int32_t dstBpp, Params* params)                                          \
    {                                                                                                   \
        return runRecipe(recipe(), width, height, src, dst, srcBpp, dstBpp, params);                    \
    }

MP_STYLE_ENTRY(StyleButtercream, buttercream)
MP_STYLE_ENTRY(StyleHolga, holga)
MP_STYLE_ENTRY(StyleOrton, orton)
MP_STYLE_ENTRY(StyleLomo, lomo)
MP_STYLE_ENTRY(StyleDragan, dragan)
MP_STYLE_ENTRY(StyleLithPrint, lithPrint)
MP_STYLE_ENTRY(StyleInfrared, infrared)
MP_STYLE_ENTRY(StyleHighKey, highKey)
MP_STYLE_ENTRY(StyleLowKey, lowKey)
MP_STYLE_ENTRY(StyleCross, cross)
MP_STYLE_ENTRY(Aging, aging)

#undef MP_STYLE_ENTRY
