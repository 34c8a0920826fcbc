#include "document/rawadjust.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "document/docservices.h"
#include "document/exposure.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/mp_log.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

using R = SRawModuleData;

// ---------------------------------------------------------------- value block

bool HasDistortionCorrection(const uint32_t* b)
{
    auto off = [b](int id, float threshold) { return std::fabs(R::GetFloat(b, id) - 0.5f) >= threshold; };
    if (off(R::eDISTORTION_LENS, 0.0001f) || off(R::eDISTORTION_ROTATE, 0.0001f)) return true;
    for (int id : {R::eDISTORTION_VERTICAL, R::eDISTORTION_HORIZONTAL, R::eDISTORTION_ZOOM, R::eDISTORTION_ASPECT,
                   R::eDISTORTION_SCROLLH, R::eDISTORTION_SCROLLV, R::eDISTORTION_TRAPEZH, R::eDISTORTION_TRAPEZV,
                   R::eDISTORTION_STRETCHH, R::eDISTORTION_STRETCHV})
        if (off(id, 0.001f)) return true;
    return false;
}

// ---------------------------------------------------------------- the chain

namespace {

// One kernel run of the chain: its step number, kernel, progress weight and
// what it writes into the shared record before it runs.
struct SRun
{
    int m_iStep;
    const char* m_szKernel;
    double m_dWeight;
    std::function<void(Params&)> m_Fill;
    bool m_bBrilliance = false;
};

void Curve(Params& p, int row, const float y[6])
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y[i];
    }
}
void CurveF(Params& p, int row)
{
    const float y[6] = {1, 1, 1, 1, 1, 1};
    Curve(p, row, y);
}
void CurveB(Params& p, int row)
{
    const float y[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
    Curve(p, row, y);
}
void CurveZ(Params& p, int row, float S, float M, float L)
{
    const float y[6] = {S, S + 0.25f * M, 0.25f * S + M, M + 0.25f * L, 0.25f * M + L, L};
    float c[6];
    for (int i = 0; i < 6; ++i) c[i] = MP_fclamp(y[i], 0.0f, 1.0f);
    Curve(p, row, c);
}
void Layer(Params& p, int row, float opacity = 100.0f)
{
    p.p[row][0] = 0.0f;
    p.p[row][1] = opacity;
}
void Geometry(Params& p, int row)
{
    for (float& v : p.p[row]) v = 0.0f;
}

}  // namespace

void CalcRAWAdjustOnBuffer(const IExposure* pReference, const uint32_t* b, unsigned uWidth, unsigned uHeight,
                           uint16_t* pSource, uint16_t* pDestination, int iProgressStep, float fOffset, float fScale,
                           float fDivisor)
{
    MP_UI_ResetProgress();
    if (!pSource || !pDestination || !b) return;
    const QMutexLocker lock(&Doc::ChainMutex());
    const double start = MP_TimerStart();
    const int32_t oldLog = MP_UI_GetLogOutput();
    MP_UI_SetLogOutput(0);
    const int w = int(uWidth), h = int(uHeight);
    if (pSource != pDestination) std::memcpy(pDestination, pSource, size_t(uWidth) * size_t(uHeight) * 6);
    const int32_t oldPanorama = MP_UI_GetPanoramaMode();
    MP_UI_SetPanoramaMode(R::GetBool(b, R::ePANORAMA_MODE) ? 1 : 0);

    auto v = [b](int id) { return R::GetFloat(b, id); };
    auto differs = [&v](int id, float neutral) { return std::fabs(v(id) - neutral) >= 0.001f; };
    auto anyDiffers = [&differs](std::initializer_list<int> ids, float neutral) {
        for (int id : ids)
            if (differs(id, neutral)) return true;
        return false;
    };

    Params params{};
    params.previewscalingfactor =
        pReference ? MP_UI_CalcPreviewScalingFactor(pReference->m_iWidth, pReference->m_iHeight, w, h) : 1.0f;
    MP_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    params.kernel_exponent = MP_UI_GetKernelExponent();
    params.loopstep = MP_UI_GetLoopstep();
    const float s = params.previewscalingfactor;
    const float Q = v(R::eDENOISE_QUALITY);
    const float q1 = std::min(Q + 0.001f, 1.0f);

    std::vector<SRun> runs;
    auto add = [&runs](int step, const char* kernel, double weight, std::function<void(Params&)> fill) {
        runs.push_back(SRun{step, kernel, weight, std::move(fill)});
    };
    // The tail most steps share: row a curve F (if a >= 0), row l layer, row g geometry.
    auto tailF = [](Params& p, int curveRow) {
        CurveF(p, curveRow);
        Layer(p, curveRow + 1);
        Geometry(p, curveRow + 2);
    };
    auto tail = [](Params& p, int layerRow) {
        Layer(p, layerRow);
        Geometry(p, layerRow + 1);
    };

    if (differs(R::eDENOISE_COLOR, 0.0f))
        add(1, "MP_calcPixelDeNoiseColor", 341.2, [&](Params& p) {
            p.p[0][0] = 1.0f;
            p.p[1][0] = v(R::eDENOISE_COLOR);
            tailF(p, 2);
        });
    if (differs(R::eDENOISE_NOISE, 0.0f)) {
        const double weight = (3.0 * Q + 0.1) * 995.8;
        const float n = std::pow(v(R::eDENOISE_NOISE), 1.2f);
        add(2, "MP_calcPixelDeNoiseLumHD", 0.75 * weight, [=](Params& p) {
            p.p[0][0] = n * std::pow(s, 0.5f);
            p.p[1][0] = q1;
            tailF(p, 2);
        });
        add(2, "MP_calcPixelDeNoiseLumHD", 0.25 * weight, [=](Params& p) {
            p.p[0][0] = n * 0.33333f * std::pow(s, 0.5f);
            p.p[1][0] = 0.5f * q1;
            tailF(p, 2);
        });
    }
    if (differs(R::eDENOISE_COLORCLOUDS, 0.0f))
        add(3, "MP_calcPixelColorClouds", 1285.4, [&](Params& p) {
            p.p[0][0] = 0.5f;
            p.p[1][0] = v(R::eDENOISE_COLORCLOUDS);
            tailF(p, 2);
        });
    if (differs(R::eDENOISE_BANDING, 0.0f))
        add(4, "MP_calcPixelDeNoiseBanding", 1360.8, [&](Params& p) {
            p.p[0][0] = 1.0f;
            p.p[1][0] = v(R::eDENOISE_BANDING);
            tailF(p, 2);
        });
    if (differs(R::eDENOISE_SMOOTH, 0.0f))
        for (int k = 0; k < 2; ++k)
            add(5, "MP_calcPixelLocalContrast", 1050.1 / 2.0, [&](Params& p) {
                p.p[0][0] = 0.1f;
                p.p[1][0] = 0.25f - 0.1875f * std::pow(v(R::eDENOISE_SMOOTH), 0.75f);
                tailF(p, 2);
            });
    if (differs(R::eDENOISE_HOTPIXEL, 0.0f))
        add(6, "MP_calcPixelDeNoiseMedian", 208.7, [&](Params& p) {
            p.p[0][0] = v(R::eDENOISE_HOTPIXEL);
            CurveB(p, 1);
            tail(p, 2);
        });
    if (differs(R::eWHITEBALANCE_TEMPERATURE, 0.34814814f))
        add(7, "MP_calcPixelColorTemperature", 24.7, [&](Params& p) {
            p.p[0][0] = v(R::eWHITEBALANCE_TEMPERATURE);
            tailF(p, 1);
        });
    {
        const float r = v(R::eWHITEBALANCE_RED), g = v(R::eWHITEBALANCE_GREEN), bl = v(R::eWHITEBALANCE_BLUE);
        if (std::fabs(r - g) >= 0.001f || std::fabs(r - bl) >= 0.001f || std::fabs(g - bl) >= 0.001f)
            add(8, "MP_calcPixelWhitebalance", 14.5, [=](Params& p) {
                p.p[0][2] = r;
                p.p[0][3] = g;
                p.p[0][4] = bl;
                tail(p, 1);
            });
    }
    if (anyDiffers({R::eCOLOR_CA_GREEN, R::eCOLOR_CA_BLUE, R::eCOLOR_CA_RED}, 0.5f))
        add(9, "MP_calcPixelChromaticZoom", 130.0, [&](Params& p) {
            p.p[0][0] = MP_fclamp(v(R::eCOLOR_CA_GREEN), 0.0f, 1.0f);
            p.p[1][0] = MP_fclamp(v(R::eCOLOR_CA_BLUE), 0.0f, 1.0f);
            p.p[2][0] = MP_fclamp(v(R::eCOLOR_CA_RED), 0.0f, 1.0f);
            p.p[3][0] = 0.0f;
            p.p[4][0] = 0.5f;
            p.p[4][1] = 0.5f;
            tail(p, 5);
        });
    if (differs(R::eCOLOR_ABERRATION, 0.0f))
        add(10, "MP_calcPixelChromaticAberration", 660.1, [&](Params& p) {
            p.p[0][0] = 0.4f;
            p.p[1][0] = v(R::eCOLOR_ABERRATION);
            tail(p, 2);
        });
    if (anyDiffers({R::eCOLORBALANCE_CR, R::eCOLORBALANCE_MG, R::eCOLORBALANCE_YB}, 0.5f))
        add(11, "MP_calcPixelColorBalance", 17.7, [&](Params& p) {
            p.p[0][0] = 0.5f + 0.5f * (v(R::eCOLORBALANCE_CR) - 0.5f);
            p.p[1][0] = 0.5f + 0.5f * (v(R::eCOLORBALANCE_MG) - 0.5f);
            p.p[2][0] = 0.5f + 0.5f * (v(R::eCOLORBALANCE_YB) - 0.5f);
            tail(p, 3);
        });
    {
        const int ids[8] = {R::eCOLORBALANCE_WHITE, R::eCOLORBALANCE_WHITE_CR, R::eCOLORBALANCE_WHITE_MG,
                            R::eCOLORBALANCE_WHITE_YB, R::eCOLORBALANCE_BLACK, R::eCOLORBALANCE_BLACK_CR,
                            R::eCOLORBALANCE_BLACK_MG, R::eCOLORBALANCE_BLACK_YB};
        bool any = false;
        for (int id : ids) any = any || differs(id, 0.5f);
        if (any)
            add(12, "MP_calcPixelBWcorrection", 138.6, [=](Params& p) {
                for (int i = 0; i < 8; ++i) p.p[i][0] = v(ids[i]);
                tail(p, 8);
            });
    }
    if (anyDiffers({R::eEXPOSE_EV, R::eEXPOSE_EV_FINE}, 0.5f))
        add(13, "MP_calcPixelExposureValue", 131.2, [&](Params& p) {
            p.p[0][0] = v(R::eEXPOSE_EV);
            p.p[1][0] = v(R::eEXPOSE_EV_FINE);
            tail(p, 2);
        });
    if (differs(R::eEXPOSE_BRILLIANCE, 0.0f)) {
        add(14, "MP_calcPixelWeighedBW", 16.8, [&, w, h](Params& p) {
            const float lum = MP_UI_GetAverageLuminance(float(w), float(h), pDestination);
            p.p[0][0] = std::pow(lum, 1.5f) * v(R::eEXPOSE_BRILLIANCE);
            tail(p, 1);
        });
        runs.back().m_bBrilliance = true;
    }
    if (anyDiffers({R::eEXPOSE_GAMMA, R::eEXPOSE_CONTRAST}, 0.5f))
        add(15, "MP_calcPixelBasicTools", 72.9, [&](Params& p) {
            p.p[0][0] = 0.5f;
            p.p[1][0] = v(R::eEXPOSE_CONTRAST);
            p.p[2][0] = 0.5f + 0.5f * (v(R::eEXPOSE_GAMMA) - 0.5f);
            tailF(p, 3);
        });
    if (differs(R::eEXPOSE_DYN_BRIGHTNESS, 0.5f))
        add(16, "MP_calcPixelDynamicLuminance", 110.5, [&](Params& p) {
            p.p[0][0] = v(R::eEXPOSE_DYN_BRIGHTNESS);
            p.p[1][0] = 0.0f;
            Layer(p, 2, 200.0f * std::fabs(v(R::eEXPOSE_DYN_BRIGHTNESS) - 0.5f));
            Geometry(p, 3);
        });
    if (anyDiffers({R::eEXPOSE_LIGHTS, R::eEXPOSE_SHADOWS}, 0.5f))
        add(17, "MP_calcPixelLightShadow", 62.4, [&](Params& p) {
            p.p[0][0] = 1.0f;
            p.p[1][0] = 0.0f;
            p.p[2][0] = v(R::eEXPOSE_LIGHTS);
            p.p[3][0] = v(R::eEXPOSE_SHADOWS);
            tail(p, 4);
        });
    if (differs(R::eEXPOSE_SOFTCONTRAST, 0.5f))
        add(18, "MP_calcPixelSoftContrast", 47.1, [&](Params& p) {
            p.p[0][0] = 1.0f;
            p.p[1][0] = 1.0f - v(R::eEXPOSE_SOFTCONTRAST);
            CurveB(p, 2);
            tail(p, 3);
        });
    if (anyDiffers({R::eEXPOSE_BALANCE_SHADOWS, R::eEXPOSE_BALANCE_LIGHTS}, 0.0f))
        add(19, "MP_calcPixelBalanceShadowLight", 53.3, [&](Params& p) {
            p.p[0][0] = v(R::eEXPOSE_BALANCE_SHADOWS);
            p.p[1][0] = v(R::eEXPOSE_BALANCE_LIGHTS);
            tail(p, 2);
        });
    if (differs(R::eEXPOSE_BLACKPOINT, 0.0f) || differs(R::eEXPOSE_WHITEPOINT, 1.0f))
        add(20, "MP_calcPixelmanualbwpoint", 9.4, [&](Params& p) {
            p.p[0][0] = v(R::eEXPOSE_BLACKPOINT);
            p.p[1][0] = v(R::eEXPOSE_WHITEPOINT);
            tail(p, 2);
        });
    auto detail = [&](int step, double weight, float p0, int id, int S, int M, int L) {
        if (!differs(id, 0.25f)) return;
        add(step, "MP_calcPixelLocalContrast", weight, [&, p0, id, S, M, L](Params& p) {
            float c = v(id);
            if (c > 0.25f) c = 2.0f * (c - 0.25f);
            p.p[0][0] = p0;
            p.p[1][0] = c;
            CurveZ(p, 2, v(S), v(M), v(L));
            tail(p, 3);
        });
    };
    detail(21, 845.1, 1.0f, R::eDETAIL_CLARITY, R::eDETAIL_CLARITY_SHADOWS, R::eDETAIL_CLARITY_MIDTONES,
           R::eDETAIL_CLARITY_LIGHTS);
    detail(22, 496.2, 0.1f, R::eDETAIL_MICRODETAIL, R::eDETAIL_MICRODETAIL_SHADOWS, R::eDETAIL_MICRODETAIL_MIDTONES,
           R::eDETAIL_MICRODETAIL_LIGHTS);
    if (differs(R::eDETAIL_SOFTDETAIL, 0.5f))
        add(23, "MP_calcPixelSoftDetail", 47.8, [&](Params& p) {
            p.p[0][0] = 0.4f;
            p.p[1][0] = v(R::eDETAIL_SOFTDETAIL);
            CurveB(p, 2);
            tail(p, 3);
        });
    {
        static const float kHue[8] = {0.0f, 1.0f / 12.0f, 1.0f / 6.0f, 0.25f, 1.0f / 3.0f, 0.5f, 2.0f / 3.0f,
                                      5.0f / 6.0f};
        static const float kGain[8] = {0.45f, 0.55f, 0.6f, 0.55f, 0.45f, 0.6f, 0.45f, 0.6f};
        for (int i = 0; i < 8; ++i) {
            const int id = R::eCOLORFILTER_RED + i;
            if (!differs(id, 0.0f)) continue;
            add(24 + i, "MP_calcPixelColorFilter", 47.2, [&, i, id](Params& p) {
                p.p[0][0] = kHue[i];
                p.p[1][0] = v(id) * kGain[i];
                p.p[2][0] = 0.0f;
                tail(p, 3);
            });
        }
    }
    if (differs(R::eCOLOR_DYNAMIC, 0.5f))
        add(32, "MP_calcPixelColorVibrance", 65.8, [&](Params& p) {
            p.p[0][0] = v(R::eCOLOR_DYNAMIC);
            tailF(p, 1);
        });
    if (differs(R::eCOLOR_INTENSITY, 0.5f))
        add(33, "MP_calcPixelColorIntensity", 35.4, [&](Params& p) {
            p.p[0][0] = v(R::eCOLOR_INTENSITY);
            tailF(p, 1);
        });
    if (anyDiffers({R::eCOLOR_GAMMA_RED, R::eCOLOR_GAMMA_GREEN, R::eCOLOR_GAMMA_BLUE}, 0.0f))
        add(34, "MP_calcPixelGammaColor", 10.6, [&](Params& p) {
            p.p[0][0] = 0.5f + 0.25f * v(R::eCOLOR_GAMMA_RED);
            p.p[1][0] = 0.5f + 0.25f * v(R::eCOLOR_GAMMA_GREEN);
            p.p[2][0] = 0.5f + 0.25f * v(R::eCOLOR_GAMMA_BLUE);
            tail(p, 3);
        });
    if (differs(R::eCOLOR_HUE, 0.5f))
        add(35, "MP_calcPixelHSL", 39.4, [&](Params& p) {
            p.p[0][0] = v(R::eCOLOR_HUE);
            p.p[1][0] = 0.5f;
            p.p[2][0] = 0.5f;
            tailF(p, 3);
        });
    if (anyDiffers({R::ePALETTE_RED, R::ePALETTE_ORANGE, R::ePALETTE_YELLOW, R::ePALETTE_GREEN, R::ePALETTE_CYAN,
                    R::ePALETTE_BLUE, R::ePALETTE_PURPLE, R::ePALETTE_MAGENTA},
                   0.5f))
        add(36, "MP_calcPixelColorPalette", 47.2, [&](Params& p) {
            for (int i = 0; i < 8; ++i) p.p[i][0] = v(R::ePALETTE_RED + i);
            tail(p, 8);
        });
    if (anyDiffers({R::eCOLOR_LIGHTS, R::eCOLOR_SHADOWS}, 0.5f))
        add(37, "MP_calcPixelColorLightShadow", 32.8, [&](Params& p) {
            p.p[0][0] = v(R::eCOLOR_LIGHTS);
            p.p[1][0] = v(R::eCOLOR_SHADOWS);
            tail(p, 2);
        });
    if (differs(R::eCOLOR_PASTELL, 0.0f))
        add(38, "MP_calcPixelPastell", 115.4, [&](Params& p) {
            p.p[0][0] = v(R::eCOLOR_PASTELL);
            p.p[1][0] = 0.5f;
            p.p[2][0] = 0.5f;
            tail(p, 3);
        });
    if (differs(R::eCOLOR_BLEACHBYPASS, 0.0f))
        add(39, "MP_calcPixelBleachBypass", 11.4, [&](Params& p) {
            p.p[0][0] = 0.65f * v(R::eCOLOR_BLEACHBYPASS);
            p.p[1][0] = 0.9f * v(R::eCOLOR_BLEACHBYPASS);
            tailF(p, 2);
        });
    if (differs(R::eDISTORTION_VIGNETTE, 0.5f))
        add(40, "MP_calcPixelVignette", 68.4, [&](Params& p) {
            const float d = 2.0f * (v(R::eDISTORTION_VIGNETTE) - 0.5f);
            p.p[0][0] = 0.5f + 0.35f * (d < 0.0f ? -1.0f : 1.0f) * std::pow(std::fabs(d), 1.5f);
            p.p[1][0] = 0.0f;
            p.p[2][0] = 1.0f;
            p.p[3][0] = 0.5f;
            p.p[3][1] = 0.5f;
            p.p[4][2] = 1.0f;
            p.p[4][3] = 1.0f;
            p.p[4][4] = 1.0f;
            tail(p, 5);
        });
    if (HasDistortionCorrection(b))
        add(41, "MP_calcPixelRAWGeometry", 361.2, [&](Params& p) {
            p.p[0][0] = v(R::eDISTORTION_LENS);
            p.p[1][0] = v(R::eDISTORTION_VERTICAL);
            p.p[2][0] = v(R::eDISTORTION_HORIZONTAL);
            p.p[3][0] = v(R::eDISTORTION_ROTATE);
            p.p[4][0] = v(R::eDISTORTION_ZOOM) - 0.5f;
            p.p[5][0] = v(R::eDISTORTION_ASPECT);
            p.p[6][0] = v(R::eDISTORTION_SCROLLH);
            p.p[6][1] = v(R::eDISTORTION_SCROLLV);
            p.p[7][0] = 0.5f;
            p.p[7][1] = 0.5f;
            p.p[8][0] = R::GetBool(b, R::eDISTORTION_AUTOFIT) ? 1.0f : 0.0f;
            p.p[9][0] = 1.0f - v(R::eDISTORTION_TRAPEZH);
            p.p[9][1] = 1.0f - v(R::eDISTORTION_TRAPEZV);
            p.p[9][2] = 1.0f - v(R::eDISTORTION_STRETCHV);
            p.p[9][3] = 1.0f - v(R::eDISTORTION_STRETCHH);
        });
    if (differs(R::eDENOISE_SHARPEN, 0.0f))
        add(42, "MP_calcPixelHDLumSharpen", (3.0 * Q + 0.1) * 678.6, [&](Params& p) {
            p.p[0][0] = std::pow(s, 0.5f) * v(R::eDENOISE_SHARPEN);
            p.p[1][0] = q1;
            tailF(p, 2);
        });

    double total = 0.001;
    for (const SRun& r : runs) total += r.m_dWeight;
    double done = 0.0;
    bool weights21 = false, weights42 = false;
    if (!runs.empty()) Doc::ApplyLuminanceWeights();
    for (const SRun& r : runs) {
        // The luminance weights are handed over again at the detail and at
        // the sharpening step.
        if (r.m_iStep >= 21 && !weights21) {
            weights21 = true;
            Doc::ApplyLuminanceWeights();
        }
        if (r.m_iStep >= 42 && !weights42) {
            weights42 = true;
            Doc::ApplyLuminanceWeights();
        }
        r.m_Fill(params);
        uint16_t* before = nullptr;
        if (r.m_bBrilliance) before = static_cast<uint16_t*>(std::malloc(size_t(w) * size_t(h) * 6));
        if (before) std::memcpy(before, pDestination, size_t(w) * size_t(h) * 6);
        const float offset = float(fOffset + (done / total) / double(fDivisor));
        const float span = float(r.m_dWeight / total * double(fScale));
        Doc::ExecuteKernel(r.m_szKernel, w, h, pDestination, pDestination, &params, iProgressStep, offset, span);
        if (before) {
            const int64_t a = int64_t(std::sqrt(v(R::eEXPOSE_BRILLIANCE)) * 16384.0f);
            const size_t n = size_t(w) * size_t(h) * 3;
            for (size_t i = 0; i < n; ++i)
                pDestination[i] = uint16_t((int64_t(before[i]) * (16384 - a) + int64_t(pDestination[i]) * a) >> 14);
            std::free(before);
        }
        done += r.m_dWeight;
    }
    if (!runs.empty() && !weights21) Doc::ApplyLuminanceWeights();
    if (!runs.empty() && !weights42) Doc::ApplyLuminanceWeights();

    MP_UI_SetLogOutput(oldLog);
    MP_UI_SetProgress(1.0f);
    MP_UI_SetPanoramaMode(oldPanorama);
    MP_Log("CalcRAWAdjustOnBuffer: %f ms\n", MP_TimerElapsedMs(start));
}
