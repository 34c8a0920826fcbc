#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "document/exposure.h"
#include "document/rawadjust.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/document/doc_test_util.h"
#include "tests/document/photo_series.h"

namespace rawadjust_test {

namespace {

using R = SRawModuleData;
constexpr int kW = 64, kH = 48;

// Every value at the point where its step does nothing.
R Neutral()
{
    R d;
    for (int id = 0; id < R::eVALUE_FLOAT_COUNT; ++id) d.SetFloat(id, 0.5f);
    for (int id : {R::eDENOISE_NOISE, R::eDENOISE_COLOR, R::eDENOISE_COLORCLOUDS, R::eDENOISE_BANDING,
                   R::eDENOISE_SMOOTH, R::eDENOISE_HOTPIXEL, R::eDENOISE_SHARPEN, R::eCOLOR_ABERRATION,
                   R::eEXPOSE_BRILLIANCE, R::eEXPOSE_BALANCE_SHADOWS, R::eEXPOSE_BALANCE_LIGHTS, R::eEXPOSE_BLACKPOINT,
                   R::eCOLOR_GAMMA_RED, R::eCOLOR_GAMMA_GREEN, R::eCOLOR_GAMMA_BLUE, R::eCOLOR_PASTELL,
                   R::eCOLOR_BLEACHBYPASS})
        d.SetFloat(id, 0.0f);
    for (int id = R::eCOLORFILTER_RED; id <= R::eCOLORFILTER_PURPLE; ++id) d.SetFloat(id, 0.0f);
    d.SetFloat(R::eEXPOSE_WHITEPOINT, 1.0f);
    d.SetFloat(R::eDETAIL_CLARITY, 0.25f);
    d.SetFloat(R::eDETAIL_MICRODETAIL, 0.25f);
    d.SetFloat(R::eWHITEBALANCE_TEMPERATURE, 0.34814814f);
    d.SetBool(R::eDISTORTION_AUTOFIT, true);
    return d;
}

enum ECurve { eNONE, eFLAT, eBELL, eZONES };

struct Entry
{
    int row, col;
    float value;
};

struct StepCase
{
    int step;
    std::function<void(R&)> set;
    const char* kernel;
    int runs;
    double weight;  // of all runs together
    std::vector<Entry> entries;  // of the first run
    int curveRow;
    ECurve curve;
    int layerRow;  // -1: no layer and geometry rows
};

class RawAdjust : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        // Half the reference's size: s = 0.5.
        m_Reference.m_iWidth = 2 * kW;
        m_Reference.m_iHeight = 2 * kH;
        m_Source.assign(size_t(kW) * kH * 3, 0);
        for (size_t i = 0; i < m_Source.size(); ++i) m_Source[i] = uint16_t((i * 977) % 60000 + 1000);
        m_Destination.assign(m_Source.size(), 0);
    }
    void Run(const R& d, int step = 3, float offset = 0.0f, float scale = 1.0f)
    {
        CalcRAWAdjustOnBuffer(&m_Reference, d.m_uValues, kW, kH, m_Source.data(), m_Destination.data(), step,
                              offset, scale, 1.0f / scale);
    }
    CExposure m_Reference;
    std::vector<uint16_t> m_Source, m_Destination;
};

}  // namespace

TEST_F(RawAdjust, WordLayoutOfTheValueBlock)
{
    const struct
    {
        int id, word;
    } floats[] = {{R::eWHITEBALANCE_TEMPERATURE, 3}, {R::ePALETTE_MAGENTA, 69}, {R::eCOLORFILTER_RED, 70},
                  {R::eCOLORFILTER_PURPLE, 77},      {R::eDISTORTION_VIGNETTE, 78}, {R::eDISTORTION_SCROLLV, 90},
                  {R::eFX_FOG, 92},                  {R::eFX_POLFILTER, 95},    {R::eFX_SEPIA, 96},
                  {R::eFX_FRACTALGRAIN, 98},         {R::eFX_GAUSS_BLUR, 99},   {R::eFX_AURA, 100},
                  {R::eFX_ND_TOP, 101},              {R::eFX_ND_RIGHT, 104},    {-1, -1},
                  {R::eVALUE_FLOAT_COUNT, -1}};
    for (const auto& f : floats) EXPECT_EQ(R::FloatWord(f.id), f.word) << f.id;
    EXPECT_EQ(R::BoolWord(R::eDISTORTION_AUTOFIT), 91);
    EXPECT_EQ(R::BoolWord(R::ePANORAMA_MODE), 105);
    // Every word from 3 to 104 but the switch belongs to exactly one float.
    std::vector<int> owners(R::eVALUE_WORDS, 0);
    for (int id = 0; id < R::eVALUE_FLOAT_COUNT; ++id) ++owners[size_t(R::FloatWord(id))];
    for (int w = 0; w < R::eVALUE_WORDS; ++w)
        EXPECT_EQ(owners[size_t(w)], (w >= 3 && w <= 104 && w != 91) ? 1 : 0) << w;
}

TEST_F(RawAdjust, NeutralBlockRunsNothingAndCopies)
{
    doctest::KernelRecorder rec;
    MP_UI_SetLogOutput(1);
    MP_UI_SetPanoramaMode(0);
    Run(Neutral());
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(m_Destination, m_Source);
    EXPECT_EQ(MP_UI_GetLogOutput(), 1);

    // Values just inside the neutral band, and just outside.
    struct Case
    {
        const char* what;
        std::function<void(R&)> set;
        std::vector<std::string> kernels;
    };
    const Case cases[] = {
        {"smooth 0.0009", [](R& d) { d.SetFloat(R::eDENOISE_SMOOTH, 0.0009f); }, {}},
        {"smooth 0.001", [](R& d) { d.SetFloat(R::eDENOISE_SMOOTH, 0.001f); },
         {"MP_calcPixelLocalContrast", "MP_calcPixelLocalContrast"}},
        {"white balance equal",
         [](R& d) {
             for (int id : {R::eWHITEBALANCE_RED, R::eWHITEBALANCE_GREEN, R::eWHITEBALANCE_BLUE}) d.SetFloat(id, 0.7f);
         },
         {}},
        {"white balance 0.702",
         [](R& d) {
             d.SetFloat(R::eWHITEBALANCE_RED, 0.7f);
             d.SetFloat(R::eWHITEBALANCE_GREEN, 0.7f);
             d.SetFloat(R::eWHITEBALANCE_BLUE, 0.702f);
         },
         {"MP_calcPixelWhitebalance"}},
        {"rotate 0.5002", [](R& d) { d.SetFloat(R::eDISTORTION_ROTATE, 0.5002f); }, {"MP_calcPixelRAWGeometry"}},
        {"rotate 0.50005", [](R& d) { d.SetFloat(R::eDISTORTION_ROTATE, 0.50005f); }, {}},
        {"zoom 0.5002", [](R& d) { d.SetFloat(R::eDISTORTION_ZOOM, 0.5002f); }, {}},
        {"effects are not applied", [](R& d) { d.SetFloat(R::eFX_FOG, 0.9f); d.SetFloat(R::eFX_GRAIN, 0.9f); }, {}},
    };
    for (const Case& c : cases) {
        R d = Neutral();
        c.set(d);
        doctest::KernelRecorder r;
        Run(d);
        EXPECT_EQ(r.Names(), c.kernels) << c.what;
    }
}

TEST_F(RawAdjust, EveryStepWithItsParametersAndWeight)
{
    const float s = 0.5f, q1 = 0.501f;
    const double qWeight = 3.0 * 0.5 + 0.1;
    auto set = [](int id, float v) { return [id, v](R& d) { d.SetFloat(id, v); }; };
    const StepCase cases[] = {
        {1, set(R::eDENOISE_COLOR, 0.3f), "MP_calcPixelDeNoiseColor", 1, 341.2, {{0, 0, 1.0f}, {1, 0, 0.3f}}, 2, eFLAT, 3},
        {2, set(R::eDENOISE_NOISE, 0.4f), "MP_calcPixelDeNoiseLumHD", 2, qWeight * 995.8,
         {{0, 0, std::pow(0.4f, 1.2f) * std::sqrt(s)}, {1, 0, q1}}, 2, eFLAT, 3},
        {3, set(R::eDENOISE_COLORCLOUDS, 0.3f), "MP_calcPixelColorClouds", 1, 1285.4, {{0, 0, 0.5f}, {1, 0, 0.3f}}, 2, eFLAT, 3},
        {4, set(R::eDENOISE_BANDING, 0.3f), "MP_calcPixelDeNoiseBanding", 1, 1360.8, {{0, 0, 1.0f}, {1, 0, 0.3f}}, 2, eFLAT, 3},
        {5, set(R::eDENOISE_SMOOTH, 0.2f), "MP_calcPixelLocalContrast", 2, 1050.1,
         {{0, 0, 0.1f}, {1, 0, 0.25f - 0.1875f * std::pow(0.2f, 0.75f)}}, 2, eFLAT, 3},
        {6, set(R::eDENOISE_HOTPIXEL, 0.3f), "MP_calcPixelDeNoiseMedian", 1, 208.7, {{0, 0, 0.3f}}, 1, eBELL, 2},
        {7, set(R::eWHITEBALANCE_TEMPERATURE, 0.6f), "MP_calcPixelColorTemperature", 1, 24.7, {{0, 0, 0.6f}}, 1, eFLAT, 2},
        {8, set(R::eWHITEBALANCE_BLUE, 0.7f), "MP_calcPixelWhitebalance", 1, 14.5,
         {{0, 2, 0.5f}, {0, 3, 0.5f}, {0, 4, 0.7f}}, -1, eNONE, 1},
        {9, set(R::eCOLOR_CA_GREEN, 1.4f), "MP_calcPixelChromaticZoom", 1, 130.0,
         {{0, 0, 1.0f}, {1, 0, 0.5f}, {2, 0, 0.5f}, {3, 0, 0.0f}, {4, 0, 0.5f}, {4, 1, 0.5f}}, -1, eNONE, 5},
        {10, set(R::eCOLOR_ABERRATION, 0.3f), "MP_calcPixelChromaticAberration", 1, 660.1, {{0, 0, 0.4f}, {1, 0, 0.3f}}, -1, eNONE, 2},
        {11, set(R::eCOLORBALANCE_CR, 0.7f), "MP_calcPixelColorBalance", 1, 17.7,
         {{0, 0, 0.6f}, {1, 0, 0.5f}, {2, 0, 0.5f}}, -1, eNONE, 3},
        {12, set(R::eCOLORBALANCE_BLACK_YB, 0.6f), "MP_calcPixelBWcorrection", 1, 138.6, {{0, 0, 0.5f}, {7, 0, 0.6f}}, -1, eNONE, 8},
        {13, set(R::eEXPOSE_EV_FINE, 0.6f), "MP_calcPixelExposureValue", 1, 131.2, {{0, 0, 0.5f}, {1, 0, 0.6f}}, -1, eNONE, 2},
        {15, set(R::eEXPOSE_CONTRAST, 0.7f), "MP_calcPixelBasicTools", 1, 72.9,
         {{0, 0, 0.5f}, {1, 0, 0.7f}, {2, 0, 0.5f}}, 3, eFLAT, 4},
        {15, set(R::eEXPOSE_GAMMA, 0.7f), "MP_calcPixelBasicTools", 1, 72.9, {{1, 0, 0.5f}, {2, 0, 0.6f}}, 3, eFLAT, 4},
        {16, set(R::eEXPOSE_DYN_BRIGHTNESS, 0.8f), "MP_calcPixelDynamicLuminance", 1, 110.5,
         {{0, 0, 0.8f}, {1, 0, 0.0f}, {2, 1, 60.0f}}, -1, eNONE, -1},
        {17, set(R::eEXPOSE_LIGHTS, 0.7f), "MP_calcPixelLightShadow", 1, 62.4,
         {{0, 0, 1.0f}, {1, 0, 0.0f}, {2, 0, 0.7f}, {3, 0, 0.5f}}, -1, eNONE, 4},
        {18, set(R::eEXPOSE_SOFTCONTRAST, 0.7f), "MP_calcPixelSoftContrast", 1, 47.1, {{0, 0, 1.0f}, {1, 0, 0.3f}}, 2, eBELL, 3},
        {19, set(R::eEXPOSE_BALANCE_LIGHTS, 0.3f), "MP_calcPixelBalanceShadowLight", 1, 53.3, {{0, 0, 0.0f}, {1, 0, 0.3f}}, -1, eNONE, 2},
        {20, set(R::eEXPOSE_BLACKPOINT, 0.1f), "MP_calcPixelmanualbwpoint", 1, 9.4, {{0, 0, 0.1f}, {1, 0, 1.0f}}, -1, eNONE, 2},
        {21, set(R::eDETAIL_CLARITY, 0.75f), "MP_calcPixelLocalContrast", 1, 845.1, {{0, 0, 1.0f}, {1, 0, 1.0f}}, 2, eZONES, 3},
        {21, set(R::eDETAIL_CLARITY, 0.2f), "MP_calcPixelLocalContrast", 1, 845.1, {{1, 0, 0.2f}}, 2, eZONES, 3},
        {22, set(R::eDETAIL_MICRODETAIL, 0.3f), "MP_calcPixelLocalContrast", 1, 496.2, {{0, 0, 0.1f}, {1, 0, 0.1f}}, 2, eZONES, 3},
        {23, set(R::eDETAIL_SOFTDETAIL, 0.7f), "MP_calcPixelSoftDetail", 1, 47.8, {{0, 0, 0.4f}, {1, 0, 0.7f}}, 2, eBELL, 3},
        {24, set(R::eCOLORFILTER_RED, 0.5f), "MP_calcPixelColorFilter", 1, 47.2, {{0, 0, 0.0f}, {1, 0, 0.225f}, {2, 0, 0.0f}}, -1, eNONE, 3},
        {27, set(R::eCOLORFILTER_YELLOGREEN, 0.5f), "MP_calcPixelColorFilter", 1, 47.2, {{0, 0, 0.25f}, {1, 0, 0.275f}}, -1, eNONE, 3},
        {31, set(R::eCOLORFILTER_PURPLE, 0.5f), "MP_calcPixelColorFilter", 1, 47.2, {{0, 0, 5.0f / 6.0f}, {1, 0, 0.3f}}, -1, eNONE, 3},
        {32, set(R::eCOLOR_DYNAMIC, 0.7f), "MP_calcPixelColorVibrance", 1, 65.8, {{0, 0, 0.7f}}, 1, eFLAT, 2},
        {33, set(R::eCOLOR_INTENSITY, 0.7f), "MP_calcPixelColorIntensity", 1, 35.4, {{0, 0, 0.7f}}, 1, eFLAT, 2},
        {34, set(R::eCOLOR_GAMMA_GREEN, 0.4f), "MP_calcPixelGammaColor", 1, 10.6,
         {{0, 0, 0.5f}, {1, 0, 0.6f}, {2, 0, 0.5f}}, -1, eNONE, 3},
        {35, set(R::eCOLOR_HUE, 0.7f), "MP_calcPixelHSL", 1, 39.4, {{0, 0, 0.7f}, {1, 0, 0.5f}, {2, 0, 0.5f}}, 3, eFLAT, 4},
        {36, set(R::ePALETTE_CYAN, 0.7f), "MP_calcPixelColorPalette", 1, 47.2, {{4, 0, 0.7f}, {0, 0, 0.5f}}, -1, eNONE, 8},
        {37, set(R::eCOLOR_SHADOWS, 0.3f), "MP_calcPixelColorLightShadow", 1, 32.8, {{0, 0, 0.5f}, {1, 0, 0.3f}}, -1, eNONE, 2},
        {38, set(R::eCOLOR_PASTELL, 0.4f), "MP_calcPixelPastell", 1, 115.4, {{0, 0, 0.4f}, {1, 0, 0.5f}, {2, 0, 0.5f}}, -1, eNONE, 3},
        {39, set(R::eCOLOR_BLEACHBYPASS, 0.4f), "MP_calcPixelBleachBypass", 1, 11.4, {{0, 0, 0.26f}, {1, 0, 0.36f}}, 2, eFLAT, 3},
        {40, set(R::eDISTORTION_VIGNETTE, 0.25f), "MP_calcPixelVignette", 1, 68.4,
         {{0, 0, 0.5f - 0.35f * std::pow(0.5f, 1.5f)}, {1, 0, 0.0f}, {2, 0, 1.0f}, {3, 0, 0.5f}, {3, 1, 0.5f},
          {4, 2, 1.0f}, {4, 3, 1.0f}, {4, 4, 1.0f}},
         -1, eNONE, 5},
        {41, set(R::eDISTORTION_TRAPEZV, 0.3f), "MP_calcPixelRAWGeometry", 1, 361.2,
         {{0, 0, 0.5f}, {3, 0, 0.5f}, {4, 0, 0.0f}, {6, 0, 0.5f}, {7, 0, 0.5f}, {7, 1, 0.5f}, {8, 0, 1.0f},
          {9, 0, 0.5f}, {9, 1, 0.7f}, {9, 2, 0.5f}},
         -1, eNONE, -1},
        {42, set(R::eDENOISE_SHARPEN, 0.4f), "MP_calcPixelHDLumSharpen", 1, qWeight * 678.6,
         {{0, 0, std::sqrt(s) * 0.4f}, {1, 0, q1}}, 2, eFLAT, 3},
    };
    const float flat[6] = {1, 1, 1, 1, 1, 1}, bell[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
    const float zones[6] = {0.5f, 0.625f, 0.625f, 0.625f, 0.625f, 0.5f};  // S = M = L = 0.5
    for (const StepCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + " " + c.kernel);
        R d = Neutral();
        c.set(d);
        // A reference step of known weight gives the step's weight from the
        // ratio of their progress spans.
        const bool refFirst = c.step > 19;
        if (c.step == 19)
            d.SetFloat(R::eEXPOSE_BLACKPOINT, 0.1f);
        else
            d.SetFloat(R::eEXPOSE_BALANCE_SHADOWS, 0.2f);
        const double refWeight = c.step == 19 ? 9.4 : 53.3;
        doctest::KernelRecorder rec;
        Run(d, 3, 0.0f, 1.0f);
        ASSERT_EQ(int(rec.calls.size()), c.runs + 1);
        const size_t first = refFirst ? 1 : 0;
        const doctest::KernelCall& ref = rec.calls[refFirst ? 0 : size_t(c.runs)];
        double span = 0.0;
        for (int k = 0; k < c.runs; ++k) {
            const doctest::KernelCall& call = rec.calls[first + size_t(k)];
            EXPECT_EQ(call.name, c.kernel);
            EXPECT_TRUE(call.inPlace);
            EXPECT_EQ(call.progressStep, 3);
            span += call.progressScale;
        }
        EXPECT_NEAR(span / ref.progressScale * refWeight, c.weight, c.weight * 1e-4);
        const Params& p = *rec.calls[first].params;
        for (const Entry& e : c.entries) EXPECT_NEAR(p.p[e.row][e.col], e.value, 1e-5f) << e.row << "," << e.col;
        if (c.curve != eNONE) {
            const float* y = c.curve == eFLAT ? flat : (c.curve == eBELL ? bell : zones);
            for (int i = 0; i < 6; ++i) {
                EXPECT_FLOAT_EQ(p.p[c.curveRow][2 * i], 0.2f * float(i));
                EXPECT_FLOAT_EQ(p.p[c.curveRow][2 * i + 1], y[i]) << i;
            }
        }
        if (c.layerRow >= 0) {
            EXPECT_EQ(p.p[c.layerRow][0], 0.0f);
            EXPECT_EQ(p.p[c.layerRow][1], 100.0f);
            EXPECT_TRUE(std::all_of(p.p[c.layerRow + 1], p.p[c.layerRow + 1] + 256, [](float f) { return f == 0.0f; }));
        }
        EXPECT_FLOAT_EQ(p.previewscalingfactor, s);
    }
}

TEST_F(RawAdjust, TwoRunStepsSplitTheirWeightAndLaterRunsFollowEachOther)
{
    R d = Neutral();
    d.SetFloat(R::eDENOISE_NOISE, 0.4f);
    d.SetFloat(R::eDENOISE_SHARPEN, 0.4f);
    doctest::KernelRecorder rec;
    Run(d, 3, 0.2f, 0.5f);
    ASSERT_EQ(rec.Names(), (std::vector<std::string>{"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD",
                                                     "MP_calcPixelHDLumSharpen"}));
    EXPECT_NEAR(rec.calls[0].progressScale / rec.calls[1].progressScale, 3.0, 1e-4);
    EXPECT_NEAR(rec.calls[1].params->p[0][0], std::pow(0.4f, 1.2f) * 0.33333f * std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(rec.calls[1].params->p[1][0], 0.5f * 0.501f, 1e-6f);
    // Windows follow each other and fill offset .. offset + scale.
    EXPECT_FLOAT_EQ(rec.calls[0].progressOffset, 0.2f);
    for (size_t i = 1; i < rec.calls.size(); ++i)
        EXPECT_NEAR(rec.calls[i].progressOffset, rec.calls[i - 1].progressOffset + rec.calls[i - 1].progressScale, 1e-5f);
    EXPECT_NEAR(rec.calls.back().progressOffset + rec.calls.back().progressScale, 0.7f, 1e-3f);
}

TEST_F(RawAdjust, BrillianceBlendsTheKernelResultIn)
{
    std::fill(m_Source.begin(), m_Source.end(), uint16_t(20000));
    R d = Neutral();
    d.SetFloat(R::eEXPOSE_BRILLIANCE, 0.25f);
    doctest::KernelRecorder rec;
    rec.action = [](const doctest::KernelCall& c, uint16_t*, uint16_t* dst, Params*) {
        std::fill(dst, dst + size_t(c.width) * size_t(c.height) * 3, uint16_t(40000));
        return 0;
    };
    Run(d);
    ASSERT_EQ(rec.Names(), std::vector<std::string>{"MP_calcPixelWeighedBW"});
    const float lum = MP_UI_GetAverageLuminance(float(kW), float(kH), m_Source.data());
    EXPECT_NEAR(rec.calls[0].params->p[0][0], std::pow(lum, 1.5f) * 0.25f, 1e-6f);
    // a = sqrt(0.25) x 16384: half of each.
    EXPECT_TRUE(std::all_of(m_Destination.begin(), m_Destination.end(), [](uint16_t v) { return v == 30000; }));
}

TEST_F(RawAdjust, EngineFlagsAreRestoredAndTheSourceKept)
{
    R d = Neutral();
    d.SetFloat(R::eCOLOR_INTENSITY, 0.7f);
    d.SetBool(R::ePANORAMA_MODE, true);
    const std::vector<uint16_t> source = m_Source;
    for (const int log : {0, 1}) {
        MP_UI_SetLogOutput(log);
        MP_UI_SetPanoramaMode(0);
        doctest::KernelRecorder rec;
        Run(d);
        ASSERT_EQ(rec.calls.size(), 1u);
        EXPECT_EQ(rec.calls[0].panorama, 1);
        EXPECT_EQ(rec.calls[0].logOutput, 0);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
        EXPECT_EQ(MP_UI_GetLogOutput(), log);
    }
    EXPECT_EQ(m_Source, source);
    MP_UI_SetLogOutput(1);
}

TEST_F(RawAdjust, BuiltKernelsChangeAPhotoForReal)
{
    const alignphoto::Picture photo = alignphoto::Cut(photoseries::Photo(kW + 16, kH + 16), 8, 8, kW, kH);
    m_Source = photo.px;
    MP_UI_SetCalcForceMode(1);
    for (const int id : {R::eDENOISE_NOISE, R::eCOLOR_INTENSITY, R::eDENOISE_SHARPEN}) {
        R d = Neutral();
        d.SetFloat(id, id == R::eCOLOR_INTENSITY ? 0.9f : 0.6f);
        std::fill(m_Destination.begin(), m_Destination.end(), uint16_t(0));
        Run(d);
        EXPECT_NE(m_Destination, m_Source) << id;
        EXPECT_GT(photoseries::MeanDifference(m_Destination.data(), m_Source.data(), m_Source.size()), 1.0) << id;
    }
    MP_UI_SetCalcForceMode(0);
}

TEST_F(RawAdjust, MissingBuffersChangeNothing)
{
    R d = Neutral();
    d.SetFloat(R::eCOLOR_INTENSITY, 0.7f);
    doctest::KernelRecorder rec;
    CalcRAWAdjustOnBuffer(&m_Reference, d.m_uValues, kW, kH, nullptr, m_Destination.data(), -1, 0, 1, 1);
    CalcRAWAdjustOnBuffer(&m_Reference, d.m_uValues, kW, kH, m_Source.data(), nullptr, -1, 0, 1, 1);
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_TRUE(std::all_of(m_Destination.begin(), m_Destination.end(), [](uint16_t v) { return v == 0; }));
}

}  // namespace rawadjust_test
