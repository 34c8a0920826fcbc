#include "engine/kernels/mp_colorlikelihood.h"

#include <algorithm>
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

float MP_CalcSkyLikelihood(float h, float s, float v, float t)
{
    const float w = 0.125f * (0.5f * t + 0.5f);
    const float e = 0.8f * (1.0f - t) + 0.2f;
    if (h < 0.6f - w || h > 0.6f + w) return 0.0f;
    float l = 1.0f - std::fabs(0.6f - h) / w;
    if (s < 0.7f)
        l *= 1.0f - std::fabs(0.7f - s) / 0.7f;
    else
        l *= std::sqrt(std::max(0.0f, 1.0f - std::fabs(0.7f - s) / 0.3f));
    if (v < 0.1f)
        l = 0.0f;
    else if (v < 0.45f)
        l = (v - 0.1f) * l / 0.9f * (v - 0.1f) / 0.35f * (v - 0.1f) / 0.35f;
    else
        l = (v - 0.1f) * l / 0.9f;
    return std::pow(l, e);
}

float MP_CalcGrassLikelihood(float h, float s, float v, float t)
{
    const float w = 0.173f * (0.5f * t + 0.5f);
    const float e = 0.8f * (1.0f - t) + 0.2f;
    if (h < 0.31f - w || h > 0.31f + w) return 0.0f;
    const float l = s > 0.025f ? (1.0f - std::fabs(0.31f - h) / w) * std::sqrt((s - 0.025f) / 0.975f) : 0.0f;
    if (!(v > 0.03f)) return 0.0f;
    return std::pow(l * std::sqrt(std::sqrt((v - 0.03f) / 0.97f)), e);
}
