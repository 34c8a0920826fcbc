// Writes the program's generated pictures:
//   make_textures grain DIR      the 18 film-grain textures gr_grain01..18.dat
//   make_textures gradients DIR  the 56 gradient pictures Gradient01..56.png
// Both are deterministic: the same seed gives the same bytes on every build.
#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kGrainSize = 64;

// Grey noise with a normal-like spread (sum of four uniforms).
std::vector<float> Noise(int size, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::vector<float> v(size_t(size) * size_t(size));
    for (float& x : v) {
        uint32_t s = 0;
        for (int i = 0; i < 4; ++i) s += rng() >> 20;  // 12-bit parts
        x = float(s) / (4.0f * 4095.0f) - 0.5f;
    }
    return v;
}

// Box blur that wraps at the borders, so the texture tiles without seams.
void WrapBlur(std::vector<float>& v, int size, int radius)
{
    if (radius < 1) return;
    std::vector<float> t(v.size());
    const float n = float(2 * radius + 1);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float s = 0;
            for (int k = -radius; k <= radius; ++k) s += v[size_t(y) * size + size_t((x + k + size) % size)];
            t[size_t(y) * size + x] = s / n;
        }
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float s = 0;
            for (int k = -radius; k <= radius; ++k) s += t[size_t((y + k + size) % size) * size + x];
            v[size_t(y) * size + x] = s / n;
        }
}

bool WriteGrain(const std::string& dir, int index)
{
    // Finer grains first; each mixes a fine layer with a coarser one.
    std::vector<float> fine = Noise(kGrainSize, 0x6A11u + uint32_t(index) * 7919u);
    std::vector<float> coarse = Noise(kGrainSize, 0xC0A5u + uint32_t(index) * 104729u);
    WrapBlur(fine, kGrainSize, (index - 1) / 9);
    WrapBlur(coarse, kGrainSize, 1 + (index - 1) % 9 / 3);
    const float mix = float((index - 1) % 3) / 4.0f;
    std::vector<float> g(fine.size());
    float lo = 1e9f, hi = -1e9f;
    for (size_t i = 0; i < g.size(); ++i) {
        g[i] = fine[i] * (1.0f - mix) + coarse[i] * mix;
        lo = std::min(lo, g[i]);
        hi = std::max(hi, g[i]);
    }
    const float span = std::max(1e-6f, hi - lo);
    std::vector<uint16_t> px(g.size() * 3);
    for (size_t i = 0; i < g.size(); ++i) {
        // Stretched over most of the range around mid-grey.
        const float v = 0.5f + ((g[i] - lo) / span - 0.5f) * 0.9f;
        const uint16_t s = uint16_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f));
        px[i * 3] = px[i * 3 + 1] = px[i * 3 + 2] = s;  // little-endian hosts only
    }
    char name[32];
    std::snprintf(name, sizeof(name), "/gr_grain%02d.dat", index);
    std::ofstream f(dir + name, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(px.data()), std::streamsize(px.size() * 2));
    return bool(f);
}

// Gradient i: the angle turns in steps of 22.5 degrees through 16 linear
// ramps, then 16 mirrored ramps, 16 radial and corner shapes, 8 bands.
bool WriteGradient(const std::string& dir, int index)
{
    constexpr int n = 80;
    FIBITMAP* dib = FreeImage_Allocate(n, n, 24);
    if (!dib) return false;
    const int kind = (index - 1) / 16;
    const int step = (index - 1) % 16;
    const double a = step * M_PI / 8.0;
    for (int y = 0; y < n; ++y) {
        BYTE* row = FreeImage_GetScanLine(dib, n - 1 - y);
        for (int x = 0; x < n; ++x) {
            const double u = (x + 0.5) / n - 0.5, v = (y + 0.5) / n - 0.5;
            const double along = u * std::cos(a) + v * std::sin(a);  // -0.71..0.71
            double t = 0;
            if (kind == 0) {
                t = along / 1.4142 + 0.5;
            } else if (kind == 1) {
                t = 1.0 - std::fabs(along) * 2.0 / 1.4142 * 2.0;
            } else if (kind == 2) {
                // Circles around centres that move round the middle.
                const double cx = 0.3 * std::cos(a) * (step % 2), cy = 0.3 * std::sin(a) * (step % 2);
                const double r = std::hypot(u - cx, v - cy);
                t = 1.0 - r / (0.4 + 0.02 * step);
            } else {
                t = 0.5 + 0.5 * std::cos(along * M_PI * 2.0 * (1 + step % 4));
            }
            t = std::clamp(t, 0.0, 1.0);
            const BYTE g = BYTE(std::lround(t * 255.0));
            row[x * 3 + FI_RGBA_RED] = row[x * 3 + FI_RGBA_GREEN] = row[x * 3 + FI_RGBA_BLUE] = g;
        }
    }
    char name[32];
    std::snprintf(name, sizeof(name), "/Gradient%02d.png", index);
    const bool ok = FreeImage_Save(FIF_PNG, dib, (dir + name).c_str(), PNG_Z_BEST_COMPRESSION) != 0;
    FreeImage_Unload(dib);
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s grain|gradients DIR\n", argv[0]);
        return 2;
    }
    const std::string what = argv[1], dir = argv[2];
    bool ok = true;
    if (what == "grain") {
        for (int i = 1; i <= 18; ++i) ok = WriteGrain(dir, i) && ok;
    } else if (what == "gradients") {
        for (int i = 1; i <= 56; ++i) ok = WriteGradient(dir, i) && ok;
    } else {
        std::fprintf(stderr, "unknown picture set: %s\n", what.c_str());
        return 2;
    }
    if (!ok) std::fprintf(stderr, "could not write every file into %s\n", dir.c_str());
    return ok ? 0 : 1;
}
