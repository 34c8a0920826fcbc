#include "engine/kernels/mp_colorlikelihood.h"

#include <cmath>

float MP_CalcSkinLikelihood(float h, float s, float v, float t)
{
    const float w = 0.113f * (0.5f * t + 0.5f);
    const float e = 0.85f * (1.0f - t) + 0.15f;
    float hh = h + 0.03f;
    if (hh >= 1.0f) hh -= 1.0f;
    if (hh < 0.113f - w || hh > 0.113f + w) return 0.0f;
    float l = 1.0f - std::fabs(0.113f - hh) / w;
    if (s < 0.35f)
        l *= std::sqrt(1.0f - std::fabs(0.35f - s) / 0.35f);
    else
        l *= 1.0f - std::fabs(0.35f - s) / 0.65f;
    if (v < 0.6f) l *= 1.0f - std::fabs(0.6f - v) / 0.6f;
    return std::pow(l, e);
}
