// Film type: a fixed sequence of kernels whose parameters follow from the
// film type's record and the dock's intensity and graining sliders.
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/chain/mp_postprocessing.h"
#include "engine/chain/mp_pp_internal.h"
#include "engine/chain/pp_host.h"
#include "engine/mp_log.h"
#include "engine/mp_math.h"
#include "engine/mp_types.h"

namespace {

// Record layout of the film-type table.
enum FilmValue {
    kGradation, kBrightness, kContrast, kDenoiseSharp, kSaturation, kTemperature, kGrainStrength,
    kGrainSize, kPalRed, kPalOra, kPalYel, kPalGrn, kPalCya, kPalBlu, kPalPur, kPalMag, kInfrared,
    kColorizeI, kColorizeR, kColorizeG, kColorizeB, kAura, kVignette, kBlackpoint, kWhitepoint,
};
static_assert(kWhitepoint + 1 == PP_FILMTYPE_VALUES);

constexpr float kNeutralTemperature = 0.36f;
constexpr float kMin = 0.001f;

bool differs(float value, float neutral) { return std::fabs(value - neutral) >= kMin; }

void setLayer(Params& p, int32_t row)
{
    p.p[row][0] = 0.0f;
    p.p[row][1] = 100.0f;
}

void setCurve(Params& p, int32_t row, const float (&xy)[12]) { std::memcpy(p.p[row], xy, sizeof(xy)); }

constexpr float kConstantCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

}  // namespace

void CPostProcessing::ReadFilmtypeSettings()
{
    int32_t type = 0;
    float strength = 0.0f;
    float graining = 0.0f;
    if (!PP_Host().ReadFilmTypeControls(&type, &strength, &graining)) return;
    m_iFilmType = type;
    m_fFilmStrength = strength;
    m_fFilmGraining = graining;
}

int32_t CPostProcessing::ProcessFilmtype(int32_t fullWidth, int32_t fullHeight, bool /*preview*/,
                                         uint16_t* pixels, int32_t width, int32_t height)
{
    if (m_iFilmType < 1) return MP_SUCCESS;
    float v[PP_FILMTYPE_VALUES] = {};
    if (!PP_Host().GetFilmTypeRecord(m_iFilmType, v)) {
        MP_Log("Filmtype %d is not in the film-type table - not applied\n", m_iFilmType);
        return MP_INVALIDPARAMETER;
    }
    const float s = m_fFilmStrength;
    const float g = m_fFilmGraining;
    const float rest = 1.0f - s;
    const float GR = s * v[kGradation];
    const float BR = s * v[kBrightness] + rest * 0.5f;
    const float CO = s * v[kContrast] + rest * 0.5f;
    const float DS = s * v[kDenoiseSharp];
    const float SA = s * v[kSaturation] + rest * 0.5f;
    const float TE = s * v[kTemperature] + rest * kNeutralTemperature;
    const float IR = s * v[kInfrared];
    const float CI = s * v[kColorizeI];
    const float VI = s * v[kVignette];
    const float AU = s * v[kAura];
    float P[8];
    bool palette = false;
    for (int32_t x = 0; x < 8; ++x) {
        const float d = s * v[kPalRed + x] + rest * 0.5f - 0.5f;
        P[x] = MP_sign(d) * MP_pow(std::fabs(d), 0.75f) + 0.5f;
        if (differs(P[x], 0.5f)) palette = true;
    }

    auto holder = std::make_unique<Params>();
    Params& prm = *holder;
    PP_InitParams(&prm, fullWidth, fullHeight, width, height);

    int32_t result = MP_SUCCESS;
    auto run = [&](const char* kernel, auto&& fill) {
        if (result < 0) return;
        std::memset(prm.p, 0, sizeof(prm.p));
        fill(prm);
        const int32_t r = PP_ExecuteKernel(kernel, static_cast<uint32_t>(width), static_cast<uint32_t>(height),
                                           pixels, pixels, &prm, -1, 0.0f, 0.0f, true, true);
        if (r < 0) result = r;
    };

    if (IR > 0.005f) {
        run("MP_calcPixelHueExpose", [&](Params& p) {
            const float b = (1.0f - IR) * 0.5f;
            p.p[0][0] = b;
            p.p[1][0] = 0.4f * IR + b;
            p.p[2][0] = IR + b;
            p.p[3][0] = 0.1f * IR + b;
            p.p[4][0] = b;
            p.p[5][0] = b;
            setLayer(p, 6);
        });
    }
    if (palette) {
        run("MP_calcPixelColorPalette", [&](Params& p) {
            for (int32_t x = 0; x < 8; ++x) p.p[x][0] = P[x];
            setLayer(p, 8);
        });
    }
    if (differs(CI, 0.0f)) {
        run("MP_calcPixelColorMix", [&](Params& p) {
            p.p[0][0] = CI;
            p.p[1][2] = v[kColorizeR];
            p.p[1][3] = v[kColorizeG];
            p.p[1][4] = v[kColorizeB];
            setLayer(p, 2);
        });
    }
    if (differs(VI, 0.0f)) {
        run("MP_calcPixelVignette", [&](Params& p) {
            p.p[0][0] = VI * 0.5f + 0.5f;
            p.p[1][0] = 0.1f;
            p.p[2][0] = 1.0f;
            p.p[3][0] = 0.5f;
            p.p[3][1] = 0.5f;
            p.p[4][2] = 1.0f;
            p.p[4][3] = 1.0f;
            p.p[4][4] = 1.0f;
            setLayer(p, 5);
        });
    }
    if (differs(GR, 0.0f)) {
        run("MP_calcPixelGradationLagrange", [&](Params& p) {
            const float curve[12] = {0.0f, 0.0f, 0.2f, 0.2f - GR,        0.4f, 0.4f - GR * 0.5f,
                                     0.6f, GR * 0.5f + 0.6f, 0.8f, GR + 0.8f, 1.0f, 1.0f};
            setCurve(p, 0, curve);
            setLayer(p, 1);
        });
    }
    if (differs(BR, 0.5f) || differs(CO, 0.5f)) {
        run("MP_calcPixelBasicTools", [&](Params& p) {
            p.p[0][0] = BR;
            p.p[1][0] = CO;
            p.p[2][0] = 0.5f;
            setCurve(p, 3, kConstantCurve);
            setLayer(p, 4);
        });
    }
    if (differs(DS, 0.0f) && DS < 0.0f) {
        run("MP_calcPixelDeNoiseAverage", [&](Params& p) {
            p.p[0][0] = -DS;
            setCurve(p, 1, kConstantCurve);
            setLayer(p, 2);
        });
    }
    if (differs(DS, 0.0f) && DS > 0.0f) {
        run("MP_calcPixelSharpen", [&](Params& p) {
            p.p[0][0] = DS;
            setCurve(p, 1, kConstantCurve);
            setLayer(p, 2);
        });
    }
    if (differs(SA, 0.5f)) {
        run("MP_calcPixelColorIntensity", [&](Params& p) {
            p.p[0][0] = SA;
            setCurve(p, 1, kConstantCurve);
            setLayer(p, 2);
        });
    }
    if (differs(TE, kNeutralTemperature)) {
        run("MP_calcPixelColorTemperature", [&](Params& p) {
            p.p[0][0] = TE;
            setCurve(p, 1, kConstantCurve);
            setLayer(p, 2);
        });
    }
    if (differs(g, 0.0f)) {
        run("MP_calcPixelAddGrain", [&](Params& p) {
            const float curve[12] = {0.0f, 1.0f, 0.2f, 0.8f, 0.4f, 0.65f, 0.6f, 0.52f, 0.8f, 0.41f, 1.0f, 0.31f};
            p.p[0][0] = g;
            p.p[1][0] = v[kGrainSize];
            setCurve(p, 2, curve);
            setLayer(p, 3);
        });
    }
    if (differs(AU, 0.0f)) {
        run("MP_calcPixelGaussAura", [&](Params& p) {
            p.p[0][0] = 0.2f;
            p.p[1][0] = AU;
            p.p[2][0] = AU * 0.25f;
            setLayer(p, 3);
        });
    }
    if (differs(v[kBlackpoint], 0.0f) || differs(v[kWhitepoint], 1.0f)) {
        run("MP_calcPixelmanualbwpoint", [&](Params& p) {
            p.p[0][0] = v[kBlackpoint];
            p.p[1][0] = v[kWhitepoint];
            setLayer(p, 2);
        });
    }
    return result;
}
