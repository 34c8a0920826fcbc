// Renders the wheel, histogram, panorama, picker and timeline images, writes them as PNG files
// through FreeImage, reads them back and checks known pixels. Also the crop
// preview and the panorama view's geometry.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/imaging/mp_colorwheel.h"
#include "engine/imaging/mp_histogram.h"
#include "engine/imaging/mp_picker.h"
#include "engine/imaging/mp_player.h"
#include "engine/imaging/mp_toolviews.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace periphery_png_test {

namespace {

// Writes an ARGB32 image as PNG and reads it back as ARGB32.
std::vector<uint32_t> pngRoundTrip(const std::vector<uint32_t>& img, int w, int h, const std::string& name)
{
    FIBITMAP* bmp = FreeImage_Allocate(w, h, 32, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
    EXPECT_NE(bmp, nullptr);
    for (int y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(bmp, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const uint32_t v = img[size_t(y) * w + x];
            line[x * 4 + FI_RGBA_RED] = BYTE(v >> 16);
            line[x * 4 + FI_RGBA_GREEN] = BYTE(v >> 8);
            line[x * 4 + FI_RGBA_BLUE] = BYTE(v);
            line[x * 4 + FI_RGBA_ALPHA] = BYTE(v >> 24);
        }
    }
    const std::string path = std::string(getenv("HOME")) + "/" + name + ".png";
    EXPECT_TRUE(FreeImage_Save(FIF_PNG, bmp, path.c_str(), 0));
    FreeImage_Unload(bmp);
    FIBITMAP* loaded = FreeImage_Load(FIF_PNG, path.c_str(), 0);
    EXPECT_NE(loaded, nullptr);
    // An opaque image may come back as 24-bit: widen it again.
    FIBITMAP* back = loaded ? FreeImage_ConvertTo32Bits(loaded) : nullptr;
    if (loaded) FreeImage_Unload(loaded);
    std::vector<uint32_t> out(size_t(w) * h);
    if (!back) return out;
    EXPECT_EQ(int(FreeImage_GetWidth(back)), w);
    EXPECT_EQ(int(FreeImage_GetBPP(back)), 32);
    for (int y = 0; y < h; ++y) {
        const BYTE* line = FreeImage_GetScanLine(back, h - 1 - y);
        for (int x = 0; x < w; ++x)
            out[size_t(y) * w + x] = (uint32_t(line[x * 4 + FI_RGBA_ALPHA]) << 24) |
                                     (uint32_t(line[x * 4 + FI_RGBA_RED]) << 16) |
                                     (uint32_t(line[x * 4 + FI_RGBA_GREEN]) << 8) | line[x * 4 + FI_RGBA_BLUE];
    }
    FreeImage_Unload(back);
    return out;
}

TEST(PeripheryPng, WheelHistogramPanorama)
{
    MP_InitValues(4);
    FreeImage_Initialise();
    {
        const int s = 80;
        std::vector<uint32_t> wheel(s * s);
        ASSERT_EQ(MP_RenderColorWheelImage(wheel.data(), s, s, s), 0);
        const auto back = pngRoundTrip(wheel, s, s, "wheel");
        EXPECT_EQ(back[40 * s + 40], 0xFFFFFFFFu);        // white centre
        EXPECT_EQ(back[20 * s + 40], 0xFF7F3F3Fu);        // half-bright red above it
        EXPECT_EQ(back[0], 0xFF000000u);                  // outside
    }
    {
        const int pw = 64, ph = 64, W = 100, H = 50;
        std::vector<uint16_t> pic(pw * ph * 3, 32768);
        std::vector<uint32_t> hist(W * H);
        ASSERT_EQ(MP_CalcHistogram(pic.data(), hist.data(), W, pw, ph, W, H, 1, 1, 1, 1, 0, 0), 0);
        const auto back = pngRoundTrip(hist, W, H, "histogram");
        EXPECT_EQ(back[(H - 1) * W + 0], 0xFF606060u);     // grid corner
        EXPECT_EQ(back[10 * W + 20], 0xFF202020u);         // empty background
        // One value: its luminance bin (49) is a full-height bar ramp grey 124.
        EXPECT_EQ(back[(H - 3) * W + 49], 0xFF7C7C7Cu);
    }
    {
        // Panorama: left half red, right half blue; the view straight ahead
        // shows the seam between them at the centre column.
        const int pw = 256, ph = 128, ow = 64, oh = 32;
        std::vector<uint16_t> pano(pw * ph * 3, 0);
        for (int y = 0; y < ph; ++y)
            for (int x = 0; x < pw; ++x) pano[(y * pw + x) * 3 + (x < pw / 2 ? 0 : 2)] = 65535;
        std::vector<uint32_t> view(ow * oh, 0);
        MP_MT_RenderPanoramaView(0.0f, 0.0f, 1.0f, ow, oh, ow, pw, ph, pano.data(), view.data());
        const auto back = pngRoundTrip(view, ow, oh, "panorama");
        EXPECT_EQ(back[16 * ow + 10], 0xFFFF0000u);
        EXPECT_EQ(back[16 * ow + 54], 0xFF0000FFu);
        EXPECT_EQ(back[16 * ow + 31], 0xFFFF0000u);  // the centre column meets the panorama centre
        EXPECT_EQ(back[16 * ow + 32], 0xFF0000FFu);
    }
    FreeImage_DeInitialise();
}

TEST(PeripheryPng, PickerAndTimeline)
{
    MP_InitValues(4);
    FreeImage_Initialise();
    {
        // Colour picker over the engine's wheel table (filled here the way
        // start-up fills it), marker at the centre, red chosen.
        for (int y = 0; y < MP_COLORWHEEL_SIZE; ++y)
            for (int x = 0; x < MP_COLORWHEEL_SIZE; ++x) {
                float r, g, b;
                MP_ColorWheelColorAt(float(x) / MP_COLORWHEEL_SIZE, float(y) / MP_COLORWHEEL_SIZE, &r, &g, &b);
                uint16_t* px = MP_ColorWheelTable + (y * MP_COLORWHEEL_SIZE + x) * 3;
                px[0] = uint16_t(r * 65535.0f);
                px[1] = uint16_t(g * 65535.0f);
                px[2] = uint16_t(b * 65535.0f);
            }
        const int w = 160, h = 160;
        const float points[12] = {0.5f, 0.5f, 1.0f, 0.0f, 0.0f};
        std::vector<uint32_t> img(w * h);
        ASSERT_EQ(MP_RenderPositionPickerImage(0, 0, nullptr, w, h, img.data(), points, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
                                               0, 0, 0),
                  0);
        const auto back = pngRoundTrip(img, w, h, "picker");
        EXPECT_EQ(back, img);
        EXPECT_EQ(back[0], 0xFFFF0000u);                 // colour diamond in the corner
        EXPECT_EQ(back[(h - 1) * w + w - 1], 0xFFFF0000u);
        EXPECT_EQ(back[80 * w + 80], 0xFFFFFFFFu);       // marker inside
        EXPECT_EQ(back[80 * w + 76], 0xFF3F3F3Fu);       // marker ring
        const uint32_t top = back[40 * w + 80];          // wheel above the centre: reddish
        EXPECT_GT((top >> 16) & 0xFF, (top >> 8) & 0xFF);
        EXPECT_EQ(back[0 * w + 80], 0xFF000000u);        // wheel rim is black
    }
    {
        // Timeline of four flat frames: grey sprocket border, frame colours.
        const int sw = 16, sh = 9, W = 200, H = 36;  // tiles 64 wide at 0, 68, 136
        std::vector<std::vector<uint16_t>> frames(4, std::vector<uint16_t>(sw * sh * 3));
        std::vector<const uint16_t*> ptrs;
        for (int k = 0; k < 4; ++k) {
            for (int i = 0; i < sw * sh; ++i) {
                frames[k][i * 3] = uint16_t(k * 20000);
                frames[k][i * 3 + 1] = 40000;
                frames[k][i * 3 + 2] = uint16_t(60000 - k * 20000);
            }
            ptrs.push_back(frames[k].data());
        }
        std::vector<uint32_t> strip(W * H);
        ASSERT_EQ(MP_RenderSequenceTimeline(sw, sh, W, H, 4, ptrs.data(), strip.data(), 0), 0);
        const auto back = pngRoundTrip(strip, W, H, "timeline");
        EXPECT_EQ(back, strip);
        auto colour = [](int k) {
            return 0xFF000000u | (uint32_t((k * 20000) >> 8) << 16) | (uint32_t(40000 >> 8) << 8) |
                   uint32_t((60000 - k * 20000) >> 8);
        };
        EXPECT_EQ(back[18 * W + 10], colour(0));
        EXPECT_EQ(back[18 * W + 100], colour(1));   // trunc(68 x 4 / 200)
        EXPECT_EQ(back[18 * W + 199], colour(2));   // trunc(136 x 4 / 200)
        EXPECT_EQ(back[18 * W + 66], 0xFF2E2E2Eu);  // between two tiles
        EXPECT_EQ(back[0 * W + 10], 0xFF2E2E2Eu);   // border
        EXPECT_EQ(back[4 * W + 10], colour(0));     // sprocket hole (10 mod 8 = 2)
        EXPECT_EQ(back[4 * W + 14], 0xFF2E2E2Eu);
        EXPECT_EQ(back[(H - 5) * W + 11], colour(0));
    }
    FreeImage_DeInitialise();
}

TEST(PanoramaView, SeamBlocksAreSampledWrapped)
{
    MP_InitValues(3);
    // Looking backwards puts the longitude seam in the middle of the view;
    // with a panorama of columns coded by their index the view must be
    // continuous there (no block filled from the wrong side).
    const int pw = 512, ph = 256, ow = 128, oh = 64;
    std::vector<uint16_t> pano(pw * ph * 3);
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x) {
            pano[(y * pw + x) * 3] = uint16_t(x < pw / 2 ? 65535 : 0);
            pano[(y * pw + x) * 3 + 1] = uint16_t(y * 256);
            pano[(y * pw + x) * 3 + 2] = uint16_t(x < pw / 2 ? 0 : 65535);
        }
    std::vector<uint32_t> view(ow * oh, 0);
    MP_MT_RenderPanoramaView(3.14159265f, 0.0f, 1.0f, ow, oh, ow, pw, ph, pano.data(), view.data());
    // Every pixel is written and is either red or blue.
    int changes = 0;
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            const uint32_t v = view[y * ow + x];
            ASSERT_NE(v >> 24, 0u);
            const bool red = ((v >> 16) & 0xFF) == 255, blue = (v & 0xFF) == 255;
            ASSERT_TRUE(red != blue) << x << "," << y;
            if (x > 0 && red != ((((view[y * ow + x - 1]) >> 16) & 0xFF) == 255)) ++changes;
        }
    EXPECT_LE(changes, oh);  // one red/blue boundary per row at most
}

TEST(CropPreview, FrameGreyedAndReportOnly)
{
    MP_InitValues(2);
    const int pw = 10, ph = 10, W = 10, H = 10;
    std::vector<uint16_t> pic(pw * ph * 3);
    for (size_t i = 0; i < pic.size(); i += 3) {
        pic[i] = 65535;
        pic[i + 1] = 0;
        pic[i + 2] = 0;
    }
    std::vector<uint32_t> out(W * H, 0);
    float x0, y0, x1, y1;
    EXPECT_EQ(MP_MT_RenderCropPreview(W, H, out.data(), pw, ph, pic.data(), 0, 0, 1, 1, &x0, nullptr, nullptr, nullptr),
              1);
    EXPECT_EQ(out[5 * W + 5], 0xFFFF0000u);                     // inside stays in colour
    const uint32_t g = (((255u + 0 + 0) >> 2) + 32) >> 1;
    EXPECT_EQ(out[0], 0xFF000000u | g * 0x010101u);             // outermost frame greyed
    EXPECT_EQ(out[5 * W + 9], 0xFF000000u | g * 0x010101u);
    std::vector<uint32_t> untouched(W * H, 7);
    EXPECT_EQ(MP_MT_RenderCropPreview(W, H, untouched.data(), pw, ph, pic.data(), 0, 0, 1, 1, &x0, &y0, &x1, &y1), 1);
    EXPECT_EQ(untouched, std::vector<uint32_t>(W * H, 7));
    EXPECT_FLOAT_EQ(x1, 1.0f);
    EXPECT_EQ(MP_MT_RenderCropPreview(W, H, nullptr, pw, ph, pic.data(), 0, 0, 1, 1, &x0, &y0, &x1, &y1), 0);
    EXPECT_EQ(x0, -1.0f);
}

}  // namespace

}  // namespace periphery_png_test
