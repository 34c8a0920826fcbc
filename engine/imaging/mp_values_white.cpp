#include "engine/imaging/mp_whitevalue.h"
#include "engine/mp_values.h"

void MP_GetWhiteValue(float t, float w, float h, const uint16_t* image, float* r, float* g, float* b)
{
    float wr = 1.0f, wg = 1.0f, wb = 1.0f;
    if (t >= 0.0f) {
        // The temperature factors come squared already.
        MP_GetWhiteValueFromTemperature(t, &wr, &wg, &wb);
    } else {
        MP_GetWhiteValueFromPicture(w, h, image, &wr, &wg, &wb);
        wr *= wr;
        wg *= wg;
        wb *= wb;
    }
    if (r) *r = wr;
    if (g) *g = wg;
    if (b) *b = wb;
}
