#include "engine/imaging/mp_splinetable.h"

void MP_CalcSplineTable(float xmin, float xmax, int32_t N, float* table, int32_t n, const float* x,
                        const float* y)
{
    // The working arrays are fixed; more knots would overrun them.
    if (!table || !x || !y || n < 2 || n > MP_SPLINETABLE_MAX_KNOTS || N < 1) return;

    float h[MP_SPLINETABLE_MAX_KNOTS], alpha[MP_SPLINETABLE_MAX_KNOTS], l[MP_SPLINETABLE_MAX_KNOTS],
        mu[MP_SPLINETABLE_MAX_KNOTS], z[MP_SPLINETABLE_MAX_KNOTS], b[MP_SPLINETABLE_MAX_KNOTS],
        c[MP_SPLINETABLE_MAX_KNOTS], d[MP_SPLINETABLE_MAX_KNOTS];

    for (int32_t j = 0; j < n - 1; ++j) h[j] = x[j + 1] - x[j];
    for (int32_t i = 1; i < n - 1; ++i) {
        float den = h[i - 1] * h[i];
        if (den == 0.0f) den = 0.001f;  // coincident knots
        alpha[i] = 3.0f * (h[i - 1] * y[i + 1] - (x[i + 1] - x[i - 1]) * y[i] + h[i] * y[i - 1]) / den;
    }
    l[0] = 1.0f;
    mu[0] = 0.0f;
    z[0] = 0.0f;
    for (int32_t i = 1; i < n - 1; ++i) {
        l[i] = 2.0f * (x[i + 1] - x[i - 1]) - h[i - 1] * mu[i - 1];
        if (l[i] == 0.0f) l[i] = 0.001f;
        mu[i] = h[i] / l[i];
        z[i] = (alpha[i] - h[i - 1] * z[i - 1]) / l[i];
    }
    l[n - 1] = 1.0f;
    z[n - 1] = 0.0f;
    c[n - 1] = 0.0f;
    for (int32_t j = n - 2; j >= 0; --j) {
        c[j] = z[j] - mu[j] * c[j + 1];
        float hj = h[j];
        if (hj == 0.0f) hj = 0.001f;
        b[j] = (y[j + 1] - y[j]) / hj - (2.0f * c[j] + c[j + 1]) * hj * 0.333333f;
        d[j] = (c[j + 1] - c[j]) / hj * 0.333333f;
    }

    const float step = (xmax - xmin) * (1.0f / float(N));
    float pos = xmin;
    int32_t seg = 0;
    for (int32_t i = 0; i <= N; ++i) {
        while (seg < n - 2 && pos >= x[seg + 1]) ++seg;
        const float u = pos - x[seg];
        float v = ((d[seg] * u + c[seg]) * u + b[seg]) * u + y[seg];
        if (v < 0.0f) v = 0.0f;
        table[i] = v;
        pos += step;
    }
}
