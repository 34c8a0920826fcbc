#include "engine/kernels/mp_colormodule_tables.h"

#include <algorithm>
#include <cmath>

uint16_t MP_CM_HSVTable[MP_CM_HSV_CELLS * 3];

namespace {

// Hue, saturation and value of a colour with channels 0..1, in single
// precision; grey gets hue 0 and saturation 0.
inline void rgbToHsv(float r, float g, float b, float& h, float& s, float& v)
{
    float K = 0.0f;
    if (b > g) {
        std::swap(g, b);
        K = -1.0f;
    }
    if (g > r) {
        std::swap(r, g);
        K = -0.33333334f - K;
    }
    const float chroma = r - std::min(g, b);
    h = float(std::fabs(double(K + (g - b) / (6.0f * chroma + 1e-20f))));
    s = chroma / (r + 1e-20f);
    v = r;
}

}  // namespace

void MP_CM_InitHSVTable()
{
    size_t cell = 0;
    for (int r = 0; r < 128; ++r) {
        const float fr = float(r) * 0.007874016f;
        for (int g = 0; g < 128; ++g) {
            const float fg = float(g) * 0.007874016f;
            for (int b = 0; b < 128; ++b, ++cell) {
                float h, s, v;
                rgbToHsv(fr, fg, float(b) * 0.007874016f, h, s, v);
                MP_CM_HSVTable[cell * 3 + 0] = uint16_t(h * 65535.0f);
                MP_CM_HSVTable[cell * 3 + 1] = uint16_t(s * 65535.0f);
                MP_CM_HSVTable[cell * 3 + 2] = uint16_t(v * 65535.0f);
            }
        }
    }
}
