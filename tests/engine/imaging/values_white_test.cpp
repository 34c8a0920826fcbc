#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/imaging/mp_whitevalue.h"
#include "engine/mp_values.h"

namespace values_white_test {

namespace {

TEST(WhiteValue, TemperatureFactorsPassUnchanged)
{
    for (float t : {0.0f, 2700.0f, 6500.0f, 12000.0f}) {
        float er = 0, eg = 0, eb = 0, r = -1, g = -1, b = -1;
        MP_GetWhiteValueFromTemperature(t, &er, &eg, &eb);
        MP_GetWhiteValue(t, 4, 4, nullptr, &r, &g, &b);
        EXPECT_EQ(r, er) << t;
        EXPECT_EQ(g, eg) << t;
        EXPECT_EQ(b, eb) << t;
    }
}

TEST(WhiteValue, PictureFactorsAreSquared)
{
    const int w = 8, h = 4;
    std::vector<uint16_t> image(size_t(w) * h * 3);
    for (size_t i = 0; i < image.size(); i += 3) {
        image[i] = 65535;
        image[i + 1] = 32768;
        image[i + 2] = 0;
    }
    float pr = 0, pg = 0, pb = 0, r = -1, g = -1, b = -1;
    MP_GetWhiteValueFromPicture(float(w), float(h), image.data(), &pr, &pg, &pb);
    MP_GetWhiteValue(-1.0f, float(w), float(h), image.data(), &r, &g, &b);
    EXPECT_FLOAT_EQ(r, pr * pr);
    EXPECT_FLOAT_EQ(g, pg * pg);
    EXPECT_FLOAT_EQ(b, pb * pb);
    EXPECT_NEAR(r, 1.0f, 1e-5);
    EXPECT_NEAR(g, 0.25f, 1e-3);
    EXPECT_EQ(b, 0.0f);

    MP_GetWhiteValue(-1.0f, float(w), float(h), image.data(), nullptr, &g, nullptr);  // null outputs skipped
}

}  // namespace

}  // namespace values_white_test
