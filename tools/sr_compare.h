#pragma once
// Reference resamplers and measures for judging an enlargement: area
// reduction by 2, bilinear and bicubic enlargement (pixel centres aligned),
// PSNR and a sharpness figure, and a synthetic test chart. RGB48 pictures,
// rows packed. Plain single-threaded code for tools, tests and benchmarks.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace srtools {

using Picture = std::vector<uint16_t>;

// Each pixel the mean of its 2 x 2 block (sizes halved, truncated).
inline Picture HalveArea(const Picture& src, int32_t w, int32_t h)
{
    const int32_t W = w / 2, H = h / 2;
    Picture out(size_t(W) * H * 3);
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                const auto at = [&](int32_t xx, int32_t yy) { return uint32_t(src[(size_t(yy) * w + xx) * 3 + c]); };
                const uint32_t s = at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) +
                                   at(2 * x + 1, 2 * y + 1);
                out[(size_t(y) * W + x) * 3 + c] = uint16_t((s + 2) / 4);
            }
    return out;
}

namespace detail {

inline double cubicWeight(double t)
{
    // Keys' kernel with a = -0.5.
    t = std::fabs(t);
    if (t < 1.0) return (1.5 * t - 2.5) * t * t + 1.0;
    if (t < 2.0) return ((-0.5 * t + 2.5) * t - 4.0) * t + 2.0;
    return 0.0;
}

template <class Weights>
Picture resize(const Picture& src, int32_t w, int32_t h, int32_t W, int32_t H, int32_t taps, Weights weight)
{
    Picture out(size_t(W) * H * 3);
    const double sx = double(w) / W, sy = double(h) / H;
    for (int32_t y = 0; y < H; ++y) {
        const double fy = (y + 0.5) * sy - 0.5;
        const int32_t y0 = int32_t(std::floor(fy)) - (taps / 2 - 1);
        for (int32_t x = 0; x < W; ++x) {
            const double fx = (x + 0.5) * sx - 0.5;
            const int32_t x0 = int32_t(std::floor(fx)) - (taps / 2 - 1);
            double acc[3] = {0, 0, 0}, norm = 0.0;
            for (int32_t j = 0; j < taps; ++j) {
                const double wy = weight(fy - (y0 + j));
                const int32_t yy = std::clamp(y0 + j, 0, h - 1);
                for (int32_t i = 0; i < taps; ++i) {
                    const double wgt = wy * weight(fx - (x0 + i));
                    const int32_t xx = std::clamp(x0 + i, 0, w - 1);
                    const uint16_t* p = &src[(size_t(yy) * w + xx) * 3];
                    for (int c = 0; c < 3; ++c) acc[c] += wgt * p[c];
                    norm += wgt;
                }
            }
            for (int c = 0; c < 3; ++c)
                out[(size_t(y) * W + x) * 3 + c] = uint16_t(std::clamp(acc[c] / norm + 0.5, 0.0, 65535.0));
        }
    }
    return out;
}

}  // namespace detail

inline Picture ResizeBilinear(const Picture& src, int32_t w, int32_t h, int32_t W, int32_t H)
{
    return detail::resize(src, w, h, W, H, 2, [](double t) { return std::max(0.0, 1.0 - std::fabs(t)); });
}

inline Picture ResizeBicubic(const Picture& src, int32_t w, int32_t h, int32_t W, int32_t H)
{
    return detail::resize(src, w, h, W, H, 4, detail::cubicWeight);
}

// PSNR in dB of `test` against `ref` (16-bit peak), leaving out a border of
// `border` pixels where the resamplers have to invent neighbours.
inline double Psnr(const Picture& ref, const uint16_t* test, int32_t w, int32_t h, int32_t border = 4)
{
    double se = 0.0;
    int64_t n = 0;
    for (int32_t y = border; y < h - border; ++y)
        for (int32_t x = border; x < w - border; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                const double d = double(ref[i]) - double(test[i]);
                se += d * d;
                ++n;
            }
    if (n == 0) return 0.0;
    const double mse = se / double(n);
    return mse > 0.0 ? 10.0 * std::log10(65535.0 * 65535.0 / mse) : 99.0;
}

// Mean absolute difference of horizontally and vertically neighbouring
// samples: higher is crisper.
inline double Sharpness(const uint16_t* p, int32_t w, int32_t h, int32_t border = 4)
{
    double s = 0.0;
    int64_t n = 0;
    for (int32_t y = border; y < h - border - 1; ++y)
        for (int32_t x = border; x < w - border - 1; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                s += std::fabs(double(p[i + 3]) - p[i]) + std::fabs(double(p[i + size_t(w) * 3]) - p[i]);
                n += 2;
            }
    return n ? s / double(n) : 0.0;
}

// A chart with the structures enlargements struggle with: hard edges at many
// angles, a zone plate, fine lines, text-like blocks, colour edges and
// smooth gradients.
inline Picture MakeChart(int32_t w, int32_t h)
{
    Picture img(size_t(w) * h * 3);
    uint32_t seed = 12345;
    const auto rnd = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    // Background: two gradients.
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            uint16_t* p = &img[(size_t(y) * w + x) * 3];
            p[0] = uint16_t(8000 + 40000.0 * x / w);
            p[1] = uint16_t(10000 + 30000.0 * y / h);
            p[2] = uint16_t(30000 - 15000.0 * x / w + 10000.0 * y / h);
        }
    const auto fill = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t r, uint16_t g, uint16_t b) {
        for (int32_t y = std::max(0, y0); y < std::min(h, y1); ++y)
            for (int32_t x = std::max(0, x0); x < std::min(w, x1); ++x) {
                uint16_t* p = &img[(size_t(y) * w + x) * 3];
                p[0] = r;
                p[1] = g;
                p[2] = b;
            }
    };
    // Zone plate in the top-left quarter.
    const int32_t zr = std::min(w, h) / 4;
    for (int32_t y = 0; y < 2 * zr && y < h; ++y)
        for (int32_t x = 0; x < 2 * zr && x < w; ++x) {
            const double dx = x - zr, dy = y - zr;
            const double v = 0.5 + 0.5 * std::cos(0.9 * (dx * dx + dy * dy) / zr);
            uint16_t* p = &img[(size_t(y) * w + x) * 3];
            p[0] = p[1] = p[2] = uint16_t(4000 + 56000 * v);
        }
    // Text-like blocks: small dark strokes on light ground.
    fill(w / 2, 0, w, h / 4, 60000, 60000, 58000);
    for (int32_t k = 0; k < 160; ++k) {
        const int32_t x = w / 2 + int32_t(rnd() % uint32_t(w / 2 - 8));
        const int32_t y = int32_t(rnd() % uint32_t(h / 4 - 8));
        const bool horizontal = rnd() & 1;
        fill(x, y, x + (horizontal ? 6 : 2), y + (horizontal ? 2 : 6), 6000, 6000, 9000);
    }
    // Rotated hard edges: a star of wedges.
    const double cx = w * 0.3, cy = h * 0.7, rr = std::min(w, h) * 0.22;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy > rr * rr) continue;
            const double a = std::atan2(dy, dx);
            uint16_t* p = &img[(size_t(y) * w + x) * 3];
            const bool dark = int32_t(std::floor(a / (3.14159265358979 / 12.0))) & 1;
            p[0] = dark ? 5000 : 62000;
            p[1] = dark ? 7000 : 60000;
            p[2] = dark ? 9000 : 50000;
        }
    // Coloured rectangles with hard edges.
    for (int32_t k = 0; k < 24; ++k) {
        const int32_t x = w / 2 + int32_t(rnd() % uint32_t(w / 2));
        const int32_t y = h / 3 + int32_t(rnd() % uint32_t(2 * h / 3));
        fill(x, y, x + 6 + int32_t(rnd() % 40), y + 6 + int32_t(rnd() % 40), uint16_t(rnd() % 65536),
             uint16_t(rnd() % 65536), uint16_t(rnd() % 65536));
    }
    // Fine lines of one and two pixels.
    for (int32_t k = 0; k < 12; ++k) fill(w / 2 + 4 * k, h / 4 + 4, w / 2 + 4 * k + 1 + (k & 1), h / 3, 3000, 3000, 3000);
    return img;
}

}  // namespace srtools
