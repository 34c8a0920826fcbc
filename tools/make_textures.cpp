// Writes the program's generated pictures:
//   make_textures grain DIR      the 18 film-grain textures gr_grain01..18.dat
//   make_textures gradients DIR  the 56 gradient pictures Gradient01..56.png
//   make_textures sets DIR [BASE...]  the system texture sets (texture_sets.h),
//                                or only the members with those base names
// All are deterministic: fixed seeds, no clock, the same bytes on every build.
#include <FreeImage.h>

#include <atomic>
#include <thread>

#include "engine/imaging/mp_imagefile.h"
#include "platform/pl_atomicfile.h"
#include "tools/texture_sets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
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
    return platform::WriteFileAtomic(dir + name, px.data(), px.size() * 2);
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
    const bool ok = MP_SaveFreeImageChecked(FIF_PNG, dib, (dir + name).c_str(), PNG_Z_BEST_COMPRESSION);
    FreeImage_Unload(dib);
    return ok;
}

// ---- system texture sets --------------------------------------------------------

// A picture being drawn: w x h RGB samples as floats 0..1, top row first.
struct SCanvas
{
    int w = 0, h = 0;
    std::vector<float> px;
    SCanvas(int width, int height) : w(width), h(height), px(size_t(width) * size_t(height) * 3, 0.0f) {}
    float* At(int x, int y) { return &px[(size_t(y) * size_t(w) + size_t(x)) * 3]; }
    const float* At(int x, int y) const { return &px[(size_t(y) * size_t(w) + size_t(x)) * 3]; }
    void Set(int x, int y, float r, float g, float b)
    {
        float* p = At(x, y);
        p[0] = r;
        p[1] = g;
        p[2] = b;
    }
    void Grey(int x, int y, float v) { Set(x, y, v, v, v); }
    void Add(int x, int y, const float* c, float a)
    {
        float* p = At(x, y);
        for (int k = 0; k < 3; ++k) p[k] += c[k] * a;
    }
};

struct SRGB
{
    float c[3];
};

uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0)
{
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

float Unit(uint32_t a, uint32_t b = 0, uint32_t c = 0) { return float(Hash(a, b, c) >> 8) / 16777216.0f; }

// A small deterministic generator for drawing choices.
struct SRand
{
    uint32_t state;
    uint32_t n = 0;
    explicit SRand(uint32_t seed) : state(seed) {}
    float U() { return Unit(state, n++); }
    float Range(float a, float b) { return a + (b - a) * U(); }
    int Int(int lo, int hi) { return lo + int(U() * float(hi - lo + 1)) % (hi - lo + 1); }
};

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Smooth(float e0, float e1, float x)
{
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}
float Mix(float a, float b, float t) { return a + (b - a) * t; }

SRGB Hsv(float h, float s, float v)
{
    h = (h - std::floor(h)) * 6.0f;
    const int i = int(h) % 6;
    const float f = h - std::floor(h);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
    case 0: return {{v, t, p}};
    case 1: return {{q, v, p}};
    case 2: return {{p, v, t}};
    case 3: return {{p, q, v}};
    case 4: return {{t, p, v}};
    default: return {{v, p, q}};
    }
}

// Value noise on a lattice of period x period cells that wraps, so it tiles
// over the unit square; u, v are fractions of the texture.
float ValueNoise(float u, float v, int period, uint32_t seed)
{
    const float x = u * float(period), y = v * float(period);
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    float tx = x - fx, ty = y - fy;
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    auto at = [&](int a, int b) {
        a = ((a % period) + period) % period;
        b = ((b % period) + period) % period;
        return Unit(seed, uint32_t(a), uint32_t(b));
    };
    return Mix(Mix(at(ix, iy), at(ix + 1, iy), tx), Mix(at(ix, iy + 1), at(ix + 1, iy + 1), tx), ty);
}

// Octaves of value noise, each of twice the frequency; 0..1, tileable.
float Fbm(float u, float v, int period, int octaves, uint32_t seed, float gain = 0.5f)
{
    float s = 0.0f, w = 1.0f, n = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        s += w * ValueNoise(u, v, period << o, seed + uint32_t(o) * 101u);
        n += w;
        w *= gain;
    }
    return s / n;
}

// Nearest and second-nearest distance (in cells) to the jittered points of
// a wrapped n x n grid, and the id of the nearest cell.
void Voronoi(float u, float v, int n, uint32_t seed, float* f1, float* f2, uint32_t* id)
{
    const float x = u * float(n), y = v * float(n);
    const int cx = int(std::floor(x)), cy = int(std::floor(y));
    float d1 = 1e9f, d2 = 1e9f;
    uint32_t best = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int gx = cx + dx, gy = cy + dy;
            const uint32_t wx = uint32_t(((gx % n) + n) % n), wy = uint32_t(((gy % n) + n) % n);
            const float px = float(gx) + 0.1f + 0.8f * Unit(seed, wx, wy);
            const float py = float(gy) + 0.1f + 0.8f * Unit(seed + 1, wx, wy);
            const float d = std::hypot(x - px, y - py);
            if (d < d1) {
                d2 = d1;
                d1 = d;
                best = wx * 7919u + wy;
            } else if (d < d2) {
                d2 = d;
            }
        }
    *f1 = d1;
    *f2 = d2;
    if (id) *id = best;
}

// Each pixel at texture fractions (u, v) of its centre.
template <class F>
void ForEach(SCanvas& c, F f)
{
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) f(x, y, (float(x) + 0.5f) / float(c.w), (float(y) + 0.5f) / float(c.h));
}

// Shifts grey values so the green mean as the kernels read it is `mean`;
// 8-bit texels read b x 256 / 65535.
void SetGreenMean(SCanvas& c, float mean, bool eightBit)
{
    const float target = eightBit ? mean * 65535.0f / 65280.0f : mean;
    for (int it = 0; it < 8; ++it) {
        double s = 0;
        for (size_t i = 1; i < c.px.size(); i += 3) s += c.px[i];
        const float d = target - float(s / double(c.px.size() / 3));
        if (std::fabs(d) < 1e-4f) break;
        for (float& v : c.px) v = Clamp01(v + d);
    }
}

// As above for the green channel alone (the slopes in red and blue stay).
void SetGreenMeanChannel(SCanvas& c, float mean)
{
    const float target = mean * 65535.0f / 65280.0f;
    for (int it = 0; it < 8; ++it) {
        double s = 0;
        for (size_t i = 1; i < c.px.size(); i += 3) s += c.px[i];
        const float d = target - float(s / double(c.px.size() / 3));
        if (std::fabs(d) < 1e-4f) break;
        for (size_t i = 1; i < c.px.size(); i += 3) c.px[i] = Clamp01(c.px[i] + d);
    }
}

// Stretches the green range to lo..hi (grey pictures).
void Stretch(SCanvas& c, float lo, float hi)
{
    float a = 1e9f, b = -1e9f;
    for (size_t i = 1; i < c.px.size(); i += 3) {
        a = std::min(a, c.px[i]);
        b = std::max(b, c.px[i]);
    }
    const float k = (hi - lo) / std::max(1e-6f, b - a);
    for (float& v : c.px) v = lo + (v - a) * k;
}

// Relief from a height field: wrapped slopes in red and blue around the
// middle, the height (mean 0.5) in green.
void Relief(SCanvas& c, const std::vector<float>& hgt, bool wrap)
{
    const int w = c.w, h = c.h;
    auto H = [&](int x, int y) {
        if (wrap) {
            x = (x + w) % w;
            y = (y + h) % h;
        } else {
            x = std::clamp(x, 0, w - 1);
            y = std::clamp(y, 0, h - 1);
        }
        return hgt[size_t(y) * size_t(w) + size_t(x)];
    };
    double mean = 0;
    float top = 1e-6f, reach = 1e-6f;
    for (float v : hgt) mean += v;
    mean /= double(hgt.size());
    for (float v : hgt) reach = std::max(reach, std::fabs(v - float(mean)));
    const float kh = 0.45f / reach;  // height around 0.5, never clipped
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            top = std::max(top, std::fabs(H(x + 1, y) - H(x - 1, y)));
            top = std::max(top, std::fabs(H(x, y + 1) - H(x, y - 1)));
        }
    const float k = 0.45f / top;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            c.Set(x, y, 0.5f + k * (H(x + 1, y) - H(x - 1, y)), 0.5f + kh * (H(x, y) - float(mean)),
                  0.5f + k * (H(x, y + 1) - H(x, y - 1)));
}

// Soft dot of radius r added with colour col at (cx, cy).
void Dot(SCanvas& c, float cx, float cy, float r, const float* col, float a)
{
    const int x0 = std::max(0, int(cx - r - 1)), x1 = std::min(c.w - 1, int(cx + r + 1));
    const int y0 = std::max(0, int(cy - r - 1)), y1 = std::min(c.h - 1, int(cy + r + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy) / r;
            if (d < 1.0f) c.Add(x, y, col, a * (1.0f - d * d));
        }
}

// Distance from (x, y) to the segment a-b.
float SegmentDistance(float x, float y, float ax, float ay, float bx, float by)
{
    const float vx = bx - ax, vy = by - ay;
    const float t = Clamp01(((x - ax) * vx + (y - ay) * vy) / std::max(1e-6f, vx * vx + vy * vy));
    return std::hypot(x - ax - t * vx, y - ay - t * vy);
}

// Signed distance to a regular n-gon of circumradius r turned by a
// (negative inside); n below 3 gives a circle.
float PolygonDistance(float x, float y, int n, float r, float a)
{
    const float d = std::hypot(x, y);
    if (n < 3) return d - r;
    const float sector = 2.0f * float(M_PI) / float(n);
    float t = std::atan2(y, x) - a;
    t = t - sector * std::floor(t / sector) - sector * 0.5f;
    return d * std::cos(t) - r * std::cos(sector * 0.5f);
}

float Cover(float signedDistance) { return Clamp01(0.5f - signedDistance); }

// Hue that changes a lot from member to member.
float HueOf(uint32_t seed, int i) { return Unit(seed, 77u, uint32_t(i)) ; }

// ---- materials (tileable grey) ----

void DrawFabric(SCanvas& c, int i, uint32_t seed)
{
    const int threads = 24 + 8 * (i % 4);  // threads across the tile
    const float slub = 0.1f + 0.04f * float(i % 3);
    ForEach(c, [&](int x, int y, float u, float v) {
        const float tu = u * float(threads), tv = v * float(threads);
        const int cu = int(tu), cv = int(tv);
        const float fu = tu - float(cu), fv = tv - float(cv);
        // Plain weave, a twill for every third pattern.
        const bool warpUp = (i % 3 == 2) ? ((cu + cv) % 4 < 2) : ((cu + cv) % 2 == 0);
        const float across = warpUp ? fu : fv;
        const float along = warpUp ? fv : fu;
        const float profile = std::sin(float(M_PI) * across) * (0.75f + 0.25f * std::sin(float(M_PI) * along));
        const float yarn = warpUp ? ValueNoise(u, 0.5f, threads, seed + uint32_t(cu)) : ValueNoise(0.5f, v, threads, seed + 7 + uint32_t(cv));
        const float n = Fbm(u, v, 32, 3, seed + 99);
        c.Grey(x, y, 0.15f + 0.7f * profile + slub * (yarn - 0.5f) + 0.12f * (n - 0.5f));
    });
    SetGreenMean(c, texturesets::kCloth, true);
}

void DrawLinen(SCanvas& c, int i, uint32_t seed)
{
    const int threads = 64 + 16 * (i % 3);
    ForEach(c, [&](int x, int y, float u, float v) {
        // Uneven threads: each row and column has its own thickness.
        const float rowT = ValueNoise(0.0f, v, threads, seed) * 0.6f + 0.4f;
        const float colT = ValueNoise(u, 0.0f, threads, seed + 3) * 0.6f + 0.4f;
        const float su = std::sin(float(M_PI) * (u * float(threads)));
        const float sv = std::sin(float(M_PI) * (v * float(threads)));
        const float slubs = Fbm(u, v, 8, 3, seed + 11);
        const float n = Fbm(u, v, 64, 3, seed + 5);
        c.Grey(x, y, 0.2f + 0.35f * su * su * colT + 0.35f * sv * sv * rowT + 0.25f * (slubs - 0.5f) + 0.1f * n);
    });
    SetGreenMean(c, texturesets::kCloth, true);
}

void DrawCrack(SCanvas& c, int i, uint32_t seed)
{
    const int cells = 4 + 2 * i;
    const float width = 0.03f + 0.01f * float(i % 3);
    ForEach(c, [&](int x, int y, float u, float v) {
        // Bend the cracks with a little noise.
        const float wu = u + 0.03f * (ValueNoise(u, v, 8, seed + 1) - 0.5f);
        const float wv = v + 0.03f * (ValueNoise(u, v, 8, seed + 2) - 0.5f);
        float f1, f2;
        Voronoi(wu - std::floor(wu), wv - std::floor(wv), cells, seed, &f1, &f2, nullptr);
        const float edge = f2 - f1;
        const float crack = 1.0f - Smooth(0.0f, width, edge);
        const float fine = Fbm(u, v, 64, 3, seed + 9);
        const float surface = 0.6f + 0.25f * (Fbm(u, v, 8, 4, seed + 4) - 0.5f) + 0.1f * (fine - 0.5f);
        c.Grey(x, y, surface * (1.0f - 0.85f * crack));
    });
    SetGreenMean(c, texturesets::kCloth, true);
}

void DrawStone(SCanvas& c, int i, uint32_t seed)
{
    const int kind = i % 4;
    const int cells = 3 + i % 5;
    ForEach(c, [&](int x, int y, float u, float v) {
        float g = Fbm(u, v, 4 + 2 * (i % 3), 5, seed);
        if (kind == 1) {  // cobbles
            float f1, f2;
            uint32_t id;
            Voronoi(u, v, cells, seed + 3, &f1, &f2, &id);
            g = 0.35f * g + 0.45f * Unit(id, seed) + 0.4f * Smooth(0.0f, 0.12f, f2 - f1) - 0.2f;
        } else if (kind == 2) {  // veined
            const float t = u * 2.0f + v * 1.0f + 3.0f * Fbm(u, v, 4, 4, seed + 5);
            g = 0.6f * g + 0.4f * std::pow(std::fabs(std::sin(float(M_PI) * t)), 0.3f);
        } else if (kind == 3) {  // granite
            g = 0.5f * g + 0.5f * Fbm(u, v, 64, 2, seed + 8);
        }
        c.Grey(x, y, g);
    });
    Stretch(c, 0.05f, 0.85f);
    SetGreenMean(c, texturesets::kStone, true);
}

void DrawMicro(SCanvas& c, int i, uint32_t seed)
{
    const int period = 8 << (i % 4);
    const int octaves = 2 + i % 4;
    const int kind = (i / 4) % 4;
    ForEach(c, [&](int x, int y, float u, float v) {
        float g = Fbm(u, v, period, octaves, seed, 0.45f + 0.05f * float(i % 3));
        if (kind == 1) {
            g = 1.0f - std::fabs(2.0f * g - 1.0f);  // ridges
        } else if (kind == 2) {
            float f1, f2;
            Voronoi(u, v, period, seed + 1, &f1, &f2, nullptr);
            g = 0.5f * g + 0.5f * Clamp01(f1);
        } else if (kind == 3) {
            g = 0.5f * g + 0.5f * ValueNoise(u, v, period * 4, seed + 2);
        }
        c.Grey(x, y, g);
    });
    Stretch(c, 0.1f, 0.9f);
    SetGreenMean(c, texturesets::kMid, true);
}

void DrawFog(SCanvas& c, int i, uint32_t seed)
{
    ForEach(c, [&](int x, int y, float u, float v) {
        const float g = Fbm(u, v, 2 + i % 3, 6, seed);
        c.Grey(x, y, g);
    });
    Stretch(c, 0.2f + 0.05f * float(i % 3), 1.0f);
}

void DrawChalk(SCanvas& c, int i, uint32_t seed)
{
    ForEach(c, [&](int x, int y, float u, float v) {
        const float grain = Fbm(u, v, 128, 2, seed);
        const float coarse = Fbm(u, v, 16, 3, seed + 1);
        const float pits = Smooth(0.42f + 0.04f * float(i), 0.62f, grain * 0.7f + coarse * 0.3f);
        c.Grey(x, y, 1.0f - 0.85f * pits);
    });
}

// ---- reliefs ----

void DrawMetal(SCanvas& c, int i, uint32_t seed)
{
    std::vector<float> h(size_t(c.w) * size_t(c.h));
    ForEach(c, [&](int x, int y, float u, float v) {
        float g = 0;
        switch (i % 7) {
        case 0:  // brushed
            g = ValueNoise(u, v, 32, seed) * 0.2f + 0.8f * ValueNoise(0.5f, v, 256, seed + 1) +
                0.3f * ValueNoise(0.5f, v, 64, seed + 2);
            break;
        case 1: {  // hammered
            float f1, f2;
            Voronoi(u, v, 12, seed, &f1, &f2, nullptr);
            g = -f1 * f1;
            break;
        }
        case 2: {  // tread plate
            const float a = std::fmod(u * 16.0f, 1.0f), b = std::fmod(v * 16.0f, 1.0f);
            const bool turn = (int(u * 16.0f) + int(v * 16.0f)) % 2 == 0;
            const float p = turn ? (a - b) : (a + b - 1.0f);
            g = Smooth(0.15f, 0.05f, std::fabs(p)) * Smooth(0.45f, 0.3f, std::hypot(a - 0.5f, b - 0.5f));
            break;
        }
        case 3: {  // perforated
            const float a = std::fmod(u * 16.0f, 1.0f) - 0.5f, b = std::fmod(v * 16.0f, 1.0f) - 0.5f;
            g = Smooth(0.25f, 0.32f, std::hypot(a, b));
            break;
        }
        case 4:  // corrugated
            g = 0.5f + 0.5f * std::sin(2.0f * float(M_PI) * v * 12.0f) + 0.1f * Fbm(u, v, 16, 3, seed);
            break;
        case 5:  // scratched
            g = Fbm(u, v, 8, 4, seed) * 0.5f +
                0.5f * Smooth(0.96f, 1.0f, ValueNoise(std::fmod(u + v * 3.0f, 1.0f), 0.0f, 128, seed + 2));
            break;
        default:  // rivet rows on a rolled sheet
            g = 0.3f * Fbm(u, v, 4, 4, seed) +
                Smooth(0.12f, 0.06f, std::hypot(std::fmod(u * 8.0f, 1.0f) - 0.5f, std::fmod(v * 8.0f, 1.0f) - 0.5f));
            break;
        }
        h[size_t(y) * size_t(c.w) + size_t(x)] = g;
    });
    Relief(c, h, true);
}

void DrawWave(SCanvas& c, int i, uint32_t seed)
{
    SRand r(seed);
    const int n = 6 + 2 * i;
    struct W {
        float kx, ky, a, p;
    };
    std::vector<W> waves;
    for (int k = 0; k < n; ++k) {
        const float kx = float(r.Int(-6, 6)), ky = float(r.Int(1, 8 + i));
        waves.push_back({kx, ky, 1.0f / std::hypot(kx, ky), r.Range(0.0f, 6.2832f)});
    }
    std::vector<float> h(size_t(c.w) * size_t(c.h));
    ForEach(c, [&](int x, int y, float u, float v) {
        float g = 0;
        for (const W& w : waves) g += w.a * std::sin(2.0f * float(M_PI) * (w.kx * u + w.ky * v) + w.p);
        h[size_t(y) * size_t(c.w) + size_t(x)] = g;
    });
    Relief(c, h, true);
}

void DrawGlass(SCanvas& c, uint32_t seed)
{
    SRand r(seed);
    std::vector<float> h(size_t(c.w) * size_t(c.h));
    ForEach(c, [&](int x, int y, float u, float v) {
        float f1, f2;
        Voronoi(u, v, 18, seed, &f1, &f2, nullptr);
        // Pebbled glass: round lenses with a soft ripple over them.
        h[size_t(y) * size_t(c.w) + size_t(x)] =
            std::sqrt(std::max(0.0f, 1.0f - f1 * f1 * 1.6f)) + 0.15f * Fbm(u, v, 9, 2, seed + 3);
    });
    Relief(c, h, true);
}

// Pieces of a jigsaw: id of the piece that owns the point, with a round
// tab on each inner edge.
uint32_t PuzzlePiece(float x, float y, float cell, uint32_t seed)
{
    int cx = int(std::floor(x / cell)), cy = int(std::floor(y / cell));
    const float r = 0.17f * cell;
    auto tab = [&](int ex, int ey, bool vertical) {
        return (Hash(seed, uint32_t(ex) * 131u + uint32_t(ey), vertical ? 1u : 2u) & 1u) ? 1.0f : -1.0f;
    };
    const int ox = cx, oy = cy;
    // Right and left edges of the cell.
    for (int e = 0; e < 2; ++e) {
        const int ex = ox + e;  // edge at x = ex * cell, between ex - 1 and ex
        const float s = tab(ex, oy, true);
        const float kx = float(ex) * cell + s * 0.2f * cell, ky = (float(oy) + 0.5f) * cell;
        if (std::hypot(x - kx, y - ky) < r) {
            cx = s > 0 ? ex - 1 : ex;
            return uint32_t(cx) * 1000u + uint32_t(cy);
        }
    }
    for (int e = 0; e < 2; ++e) {
        const int ey = oy + e;
        const float s = tab(ox, ey, false);
        const float kx = (float(ox) + 0.5f) * cell, ky = float(ey) * cell + s * 0.2f * cell;
        if (std::hypot(x - kx, y - ky) < r) {
            cy = s > 0 ? ey - 1 : ey;
            return uint32_t(cx) * 1000u + uint32_t(cy);
        }
    }
    return uint32_t(cx) * 1000u + uint32_t(cy);
}

void DrawPuzzle(SCanvas& c, int i, uint32_t seed)
{
    const int w = c.w, h = c.h;
    const float cell = 96.0f + 16.0f * float(i % 3);
    std::vector<uint32_t> id(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            id[size_t(y) * size_t(w) + size_t(x)] = PuzzlePiece(float(x) + 0.5f, float(y) + 0.5f, cell, seed);
    // Chamfer distance to the nearest seam.
    const float big = 1e6f;
    std::vector<float> d(id.size(), big);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t me = id[size_t(y) * size_t(w) + size_t(x)];
            if ((x + 1 < w && id[size_t(y) * size_t(w) + size_t(x) + 1] != me) ||
                (y + 1 < h && id[size_t(y + 1) * size_t(w) + size_t(x)] != me))
                d[size_t(y) * size_t(w) + size_t(x)] = 0.0f;
        }
    auto D = [&](int x, int y) -> float& { return d[size_t(y) * size_t(w) + size_t(x)]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float& v = D(x, y);
            if (x > 0) v = std::min(v, D(x - 1, y) + 1.0f);
            if (y > 0) v = std::min(v, D(x, y - 1) + 1.0f);
            if (x > 0 && y > 0) v = std::min(v, D(x - 1, y - 1) + 1.4142f);
            if (x + 1 < w && y > 0) v = std::min(v, D(x + 1, y - 1) + 1.4142f);
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            float& v = D(x, y);
            if (x + 1 < w) v = std::min(v, D(x + 1, y) + 1.0f);
            if (y + 1 < h) v = std::min(v, D(x, y + 1) + 1.0f);
            if (x + 1 < w && y + 1 < h) v = std::min(v, D(x + 1, y + 1) + 1.4142f);
            if (x > 0 && y + 1 < h) v = std::min(v, D(x - 1, y + 1) + 1.4142f);
        }
    const float bevel = 6.0f + float(i % 3) * 2.0f;
    std::vector<float> hgt(d.size());
    for (size_t k = 0; k < d.size(); ++k) {
        const float t = std::min(1.0f, d[k] / bevel);
        hgt[k] = std::sqrt(t) * 4.0f;
    }
    Relief(c, hgt, false);
}

void DrawPaper(SCanvas& c, int i, uint32_t seed, bool aged)
{
    std::vector<float> h(size_t(c.w) * size_t(c.h));
    ForEach(c, [&](int x, int y, float u, float v) {
        const float fibres = Fbm(u, v, 64, 3, seed + 1);
        h[size_t(y) * size_t(c.w) + size_t(x)] =
            Fbm(u, v, 32 + 16 * (i % 3), 4, seed) + 0.5f * fibres;
    });
    Relief(c, h, true);
    // The green channel becomes the paper's brightness.
    ForEach(c, [&](int x, int y, float u, float v) {
        float g = 0.12f * (h[size_t(y) * size_t(c.w) + size_t(x)] - 0.75f);
        if (aged) g -= 0.25f * Smooth(0.55f, 0.8f, Fbm(u, v, 3, 4, seed + 7));
        c.At(x, y)[1] = 0.7f + g;
    });
    SetGreenMeanChannel(c, texturesets::kPaper);
}

// ---- light on black ----

// Warm, cool or coloured light of member i.
SRGB LightColour(uint32_t seed, int i, float saturation)
{
    return Hsv(HueOf(seed, i), saturation, 1.0f);
}

// Radial window that reaches 0 at `edge` (fraction of the half size), so the
// corners stay black.
float Window(float u, float v, float edge)
{
    const float r = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
    return Clamp01(1.0f - r / edge);
}

void DrawGlow(SCanvas& c, int i, uint32_t seed)
{
    SRand r(seed);
    const int blobs = 1 + i % 3;
    const int rays = (i % 4 == 3) ? 6 + 2 * (i % 5) : 0;
    struct B {
        float x, y, rad, p;
        SRGB col;
    };
    std::vector<B> b;
    for (int k = 0; k < blobs; ++k)
        b.push_back({r.Range(0.35f, 0.65f), r.Range(0.35f, 0.65f), r.Range(0.15f, 0.3f), r.Range(1.2f, 3.0f),
                     LightColour(seed, i * 3 + k, r.Range(0.1f, 0.7f))});
    ForEach(c, [&](int x, int y, float u, float v) {
        float* p = c.At(x, y);
        for (const B& l : b) {
            const float d = std::hypot(u - l.x, v - l.y) / l.rad;
            float a = std::pow(Clamp01(1.0f - d), l.p);
            if (rays) a *= 0.6f + 0.4f * std::pow(std::fabs(std::cos(std::atan2(v - l.y, u - l.x) * float(rays) * 0.5f)), 4.0f);
            for (int k = 0; k < 3; ++k) p[k] += l.col.c[k] * a;
        }
        for (int k = 0; k < 3; ++k) p[k] = Clamp01(p[k]);
    });
}

void DrawBorder(SCanvas& c, int i, uint32_t seed)
{
    const float reach = 0.08f + 0.02f * float(i % 6);
    const int sides = i % 4;  // 0 all, 1 top and bottom, 2 left and right, 3 one corner pair
    const SRGB a = LightColour(seed, i, 0.2f + 0.1f * float(i % 5)), b = LightColour(seed + 1, i, 0.6f);
    ForEach(c, [&](int x, int y, float u, float v) {
        float d = 1.0f;
        if (sides == 0 || sides == 1) d = std::min({d, v, 1.0f - v});
        if (sides == 0 || sides == 2) d = std::min({d, u, 1.0f - u});
        if (sides == 3) d = std::min(std::hypot(u, v), std::hypot(1.0f - u, 1.0f - v)) * 0.35f;
        const float wave = 0.75f + 0.25f * std::sin(float(M_PI) * 2.0f * (u + v) * float(1 + i % 5));
        const float e = std::pow(Clamp01(1.0f - d / reach), 1.5f + float(i % 3)) * wave;
        const float t = Clamp01(u * v * 4.0f);
        c.Set(x, y, Clamp01(e * Mix(a.c[0], b.c[0], t)), Clamp01(e * Mix(a.c[1], b.c[1], t)),
              Clamp01(e * Mix(a.c[2], b.c[2], t)));
    });
}

void DrawLightLeak(SCanvas& c, int i, uint32_t seed)
{
    // Light leaking in from an edge or a corner: warm reds and yellows.
    const int from = i % 6;
    const float reach = 0.3f + 0.03f * float(i % 4);
    const SRGB hot = Hsv(0.02f + 0.03f * float(i % 4), 0.9f, 1.0f), soft = Hsv(0.1f + 0.02f * float(i % 3), 0.6f, 1.0f);
    ForEach(c, [&](int x, int y, float u, float v) {
        float d;
        switch (from) {
        case 0: d = u; break;
        case 1: d = 1.0f - u; break;
        case 2: d = v; break;
        case 3: d = 1.0f - v; break;
        case 4: d = std::hypot(u, v) * 0.8f; break;
        default: d = std::hypot(1.0f - u, v) * 0.8f; break;
        }
        const float streak = 0.7f + 0.3f * ValueNoise(u, v, 6, seed);
        const float e = std::pow(Clamp01(1.0f - d / reach), 2.0f) * streak;
        const float t = Clamp01(d / reach);
        c.Set(x, y, Clamp01(e * 1.2f * Mix(soft.c[0], hot.c[0], t)), Clamp01(e * 1.2f * Mix(soft.c[1], hot.c[1], t)),
              Clamp01(e * 1.2f * Mix(soft.c[2], hot.c[2], t)));
    });
}

void DrawFirework(SCanvas& c, int i, uint32_t seed)
{
    SRand r(seed);
    const int bursts = 1 + i % 3;
    const float scale = float(c.w);
    for (int b = 0; b < bursts; ++b) {
        const float cx = r.Range(0.4f, 0.6f) * scale, cy = r.Range(0.4f, 0.6f) * scale;
        const float radius = r.Range(0.15f, 0.32f) * scale;
        const SRGB col = LightColour(seed + uint32_t(b), i, r.Range(0.3f, 0.9f));
        const int rays = 40 + r.Int(0, 80);
        for (int k = 0; k < rays; ++k) {
            const float a = 2.0f * float(M_PI) * (float(k) + r.U() * 0.5f) / float(rays);
            const float len = radius * r.Range(0.7f, 1.0f);
            const int sparks = 24;
            for (int s = 1; s <= sparks; ++s) {
                const float t = float(s) / float(sparks);
                const float x = cx + std::cos(a) * len * t;
                const float y = cy + std::sin(a) * len * t + 0.15f * radius * t * t;  // falling
                Dot(c, x, y, 1.5f + 2.0f * (1.0f - t), col.c, 0.5f + 0.5f * t);
            }
        }
        Dot(c, cx, cy, radius * 0.12f, col.c, 1.0f);
    }
    for (float& v : c.px) v = Clamp01(v);
}

void DrawSpot(SCanvas& c, int i, uint32_t seed)
{
    SRand r(seed);
    const int spots = (i % 4 == 3) ? 3 + i % 3 : 1;
    const SRGB col = LightColour(seed, i, (i % 2) ? 0.1f : 0.35f);
    ForEach(c, [&](int x, int y, float u, float v) {
        float e = 0;
        SRand rr(seed);
        for (int s = 0; s < spots; ++s) {
            const float sx = spots == 1 ? 0.5f : rr.Range(0.3f, 0.7f), sy = spots == 1 ? 0.5f : rr.Range(0.3f, 0.7f);
            const float rad = spots == 1 ? 0.25f + 0.02f * float(i % 7) : rr.Range(0.06f, 0.12f);
            const float ex = 1.0f + 0.4f * float(i % 3);
            const float d = std::hypot((u - sx) / ex, v - sy) / rad;
            e += Smooth(1.0f, 0.6f - 0.05f * float(i % 5), d) * (0.8f + 0.2f * Clamp01(1.0f - d));
        }
        e = Clamp01(e) * Window(u, v, 0.95f);
        c.Set(x, y, e * col.c[0], e * col.c[1], e * col.c[2]);
    });
    (void)r;
}

void DrawWindowLight(SCanvas& c, int i, uint32_t seed)
{
    const int cols = 2 + i % 3, rows = 2 + (i / 3) % 2;
    const float shear = -0.4f + 0.08f * float(i);
    const float frame = 0.012f + 0.004f * float(i % 3);
    const SRGB col = LightColour(seed, i, 0.15f + 0.05f * float(i % 4));
    ForEach(c, [&](int x, int y, float u, float v) {
        // Panes in a sheared rectangle around the middle.
        const float su = (u - 0.5f) - shear * (v - 0.5f), sv = v - 0.5f;
        const float hw = 0.22f, hh = 0.28f;
        float e = 0;
        if (std::fabs(su) < hw && std::fabs(sv) < hh) {
            const float pu = (su + hw) / (2 * hw) * float(cols), pv = (sv + hh) / (2 * hh) * float(rows);
            const float fu = pu - std::floor(pu), fv = pv - std::floor(pv);
            const float bar = std::min({fu, 1.0f - fu, fv, 1.0f - fv});
            e = Smooth(frame * 2.0f, frame * 6.0f, bar) * Smooth(0.0f, 0.02f, hw - std::fabs(su)) *
                Smooth(0.0f, 0.02f, hh - std::fabs(sv));
        }
        e *= Window(u, v, 0.98f);
        c.Set(x, y, e * col.c[0], e * col.c[1], e * col.c[2]);
    });
}

void DrawLaser(SCanvas& c, int i, uint32_t seed)
{
    SRand r(seed);
    const int beams = 1 + i % 6;
    struct L {
        float ax, ay, bx, by, w;
        SRGB col;
    };
    std::vector<L> ls;
    const float hues[4] = {0.33f, 0.0f, 0.62f, 0.8f};
    for (int k = 0; k < beams; ++k) {
        const float a = r.Range(0.0f, float(M_PI));
        const float ox = r.Range(-0.1f, 0.1f), oy = r.Range(-0.1f, 0.1f);
        ls.push_back({0.5f + ox - std::cos(a), 0.5f + oy - std::sin(a), 0.5f + ox + std::cos(a), 0.5f + oy + std::sin(a),
                      r.Range(0.002f, 0.006f), Hsv(hues[(i + k) % 4], 0.8f, 1.0f)});
    }
    ForEach(c, [&](int x, int y, float u, float v) {
        float* p = c.At(x, y);
        const float win = Window(u, v, 0.97f);
        for (const L& l : ls) {
            const float d = SegmentDistance(u, v, l.ax, l.ay, l.bx, l.by) / l.w;
            const float core = std::exp(-d * d), halo = 0.25f * std::exp(-d * 0.15f);
            for (int k = 0; k < 3; ++k) p[k] += (l.col.c[k] * (core + halo) + core * 0.5f) * win;
        }
        for (int k = 0; k < 3; ++k) p[k] = Clamp01(p[k]);
    });
}

void DrawLight(SCanvas& c, int i, uint32_t seed)
{
    // Rays from a source near the middle, with a soft bloom.
    const int rays = 5 + i % 9;
    const float sx = 0.5f + 0.1f * std::sin(float(i)), sy = 0.45f + 0.1f * std::cos(float(i) * 1.7f);
    const SRGB col = LightColour(seed, i, 0.1f + 0.02f * float(i % 20));
    ForEach(c, [&](int x, int y, float u, float v) {
        const float a = std::atan2(v - sy, u - sx);
        const float d = std::hypot(u - sx, v - sy);
        const float ray = std::pow(0.5f + 0.5f * std::cos(a * float(rays) + float(i)), 6.0f) *
                          (0.6f + 0.4f * ValueNoise(a / (2.0f * float(M_PI)) + 0.5f, 0.5f, 16, seed));
        const float bloom = std::exp(-d * d * 60.0f);
        const float e = Clamp01((ray * 0.8f + bloom) * Window(u, v, 0.9f) * Clamp01(1.0f - d * 1.8f));
        c.Set(x, y, e * col.c[0], e * col.c[1], e * col.c[2]);
    });
}

// ---- pictures laid over the frame ----

void DrawTone(SCanvas& c, int i, uint32_t seed)
{
    // Four corner colours of a scheme, mixed smoothly.
    const float h = HueOf(seed, i), spread = 0.05f + 0.1f * float(i % 4);
    const SRGB k[4] = {Hsv(h, 0.5f, 0.9f), Hsv(h + spread, 0.7f, 0.7f), Hsv(h - spread, 0.4f, 1.0f),
                       Hsv(h + 0.5f * float(i % 2), 0.6f, 0.5f)};
    ForEach(c, [&](int x, int y, float u, float v) {
        float rgb[3];
        for (int j = 0; j < 3; ++j)
            rgb[j] = Mix(Mix(k[0].c[j], k[1].c[j], u), Mix(k[2].c[j], k[3].c[j], u), v);
        c.Set(x, y, rgb[0], rgb[1], rgb[2]);
    });
}

void DrawVignette(SCanvas& c, int i, uint32_t seed)
{
    const int shape = i % 3;
    const float inner = 0.3f + 0.05f * float(i % 5), outer = inner + 0.35f + 0.05f * float(i % 4);
    const float floorV = 0.05f * float(i % 7);
    ForEach(c, [&](int x, int y, float u, float v) {
        const float a = (u - 0.5f) * 2.0f, b = (v - 0.5f) * 2.0f;
        float d;
        if (shape == 0) {
            d = std::hypot(a, b);
        } else if (shape == 1) {
            d = std::hypot(a * 0.8f, b * 1.2f);
        } else {
            d = std::pow(std::pow(std::fabs(a), 4.0f) + std::pow(std::fabs(b), 4.0f), 0.25f);
        }
        if (i >= 14) d += 0.08f * (ValueNoise(u, v, 5, seed) - 0.5f);
        c.Grey(x, y, Mix(1.0f, floorV, Smooth(inner, outer, d)));
    });
}

void DrawSky(SCanvas& c, uint32_t seed, float hue, float x0, float y0, float w, float h)
{
    const int W = int(w * float(c.w)), H = int(h * float(c.h));
    const int X0 = int(x0 * float(c.w)), Y0 = int(y0 * float(c.h));
    const SRGB top = Hsv(hue, 0.6f, 0.7f), low = Hsv(hue + 0.08f, 0.3f, 1.0f);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float u = (float(x) + 0.5f) / float(W), v = (float(y) + 0.5f) / float(H);
            const float cloud = Smooth(0.45f, 0.75f, Fbm(u, v * 2.0f, 3, 5, seed));
            float* p = c.At(X0 + x, Y0 + y);
            for (int k = 0; k < 3; ++k) p[k] = Mix(Mix(top.c[k], low.c[k], v), 0.95f, cloud * (1.0f - 0.5f * v));
        }
}

void DrawBokehField(SCanvas& c, uint32_t seed, float hue, float x0, float y0, float w, float h)
{
    const int W = int(w * float(c.w)), H = int(h * float(c.h));
    const int X0 = int(x0 * float(c.w)), Y0 = int(y0 * float(c.h));
    SRand r(seed);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) c.Grey(X0 + x, Y0 + y, 0.04f);
    const int n = 12 + r.Int(0, 20);
    for (int k = 0; k < n; ++k) {
        const SRGB col = Hsv(hue + r.Range(-0.1f, 0.1f), r.Range(0.3f, 0.8f), 1.0f);
        const float cx = r.U() * float(W), cy = r.U() * float(H), rad = r.Range(0.04f, 0.12f) * float(std::min(W, H));
        for (int y = std::max(0, int(cy - rad)); y < std::min(H, int(cy + rad) + 1); ++y)
            for (int x = std::max(0, int(cx - rad)); x < std::min(W, int(cx + rad) + 1); ++x) {
                const float d = std::hypot(float(x) - cx, float(y) - cy) / rad;
                if (d < 1.0f) c.Add(X0 + x, Y0 + y, col.c, 0.35f * (0.7f + 0.3f * d) * Cover((d - 1.0f) * rad));
            }
    }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int k = 0; k < 3; ++k) c.At(X0 + x, Y0 + y)[k] = Clamp01(c.At(X0 + x, Y0 + y)[k]);
}

void DrawPattern(SCanvas& c, uint32_t seed, float hue, float x0, float y0, float w, float h)
{
    const int W = int(w * float(c.w)), H = int(h * float(c.h));
    const int X0 = int(x0 * float(c.w)), Y0 = int(y0 * float(c.h));
    const SRGB a = Hsv(hue, 0.6f, 0.9f), b = Hsv(hue + 0.45f, 0.5f, 0.4f);
    const int kind = int(Hash(seed) % 3), n = 3 + int(Hash(seed, 1) % 6);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float u = (float(x) + 0.5f) / float(W) * float(n), v = (float(y) + 0.5f) / float(H) * float(n);
            const float fu = u - std::floor(u) - 0.5f, fv = v - std::floor(v) - 0.5f;
            float t;
            if (kind == 0) t = Cover((std::hypot(fu, fv) - 0.3f) * float(W) / float(n));
            else if (kind == 1) t = ((int(u) + int(v)) % 2) ? 1.0f : 0.0f;
            else t = Cover((std::fabs(fu) + std::fabs(fv) - 0.35f) * float(W) / float(n));
            float* p = c.At(X0 + x, Y0 + y);
            for (int k = 0; k < 3; ++k) p[k] = Mix(b.c[k], a.c[k], t);
        }
}

void DrawGradientBox(SCanvas& c, uint32_t seed, float hue, float x0, float y0, float w, float h)
{
    const int W = int(w * float(c.w)), H = int(h * float(c.h));
    const int X0 = int(x0 * float(c.w)), Y0 = int(y0 * float(c.h));
    const SRGB a = Hsv(hue, 0.7f, 1.0f), b = Hsv(hue + 0.15f + 0.2f * Unit(seed), 0.8f, 0.35f);
    const float ang = Unit(seed, 3) * 6.2832f;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float u = (float(x) + 0.5f) / float(W) - 0.5f, v = (float(y) + 0.5f) / float(H) - 0.5f;
            const float t = Clamp01(0.5f + u * std::cos(ang) + v * std::sin(ang));
            float* p = c.At(X0 + x, Y0 + y);
            for (int k = 0; k < 3; ++k) p[k] = Mix(a.c[k], b.c[k], t);
        }
}

// Skies, bokeh fields, tiled motifs and gradients in turn.
void DrawScene(SCanvas& c, int kind, uint32_t seed, float hue, float x0, float y0, float w, float h)
{
    switch (kind % 4) {
    case 0: DrawSky(c, seed, 0.55f + 0.1f * (hue - 0.5f), x0, y0, w, h); break;
    case 1: DrawBokehField(c, seed, hue, x0, y0, w, h); break;
    case 2: DrawPattern(c, seed, hue, x0, y0, w, h); break;
    default: DrawGradientBox(c, seed, hue, x0, y0, w, h); break;
    }
}

void DrawDouble(SCanvas& c, int i, uint32_t seed) { DrawScene(c, i, seed, HueOf(seed, i), 0, 0, 1, 1); }

void DrawTheme(SCanvas& c, int i, uint32_t seed)
{
    for (int cy = 0; cy < 6; ++cy)
        for (int cx = 0; cx < 6; ++cx) {
            const int k = cy * 6 + cx;
            DrawScene(c, i, seed + uint32_t(k) * 31u, float(k) / 36.0f, float(cx) / 6.0f, float(cy) / 6.0f,
                      1.0f / 6.0f, 1.0f / 6.0f);
        }
}

void DrawHarmonic(SCanvas& c, int i, uint32_t seed)
{
    // A colour scheme: analogous, complementary or triadic, as a small scene.
    const float h = HueOf(seed, i);
    const float second = (i % 3 == 0) ? 0.08f : (i % 3 == 1 ? 0.5f : 0.333f);
    const SRGB a = Hsv(h, 0.3f + 0.02f * float(i % 20), 0.95f), b = Hsv(h + second, 0.6f, 0.55f),
               d = Hsv(h - second, 0.5f, 0.25f + 0.02f * float(i % 10));
    ForEach(c, [&](int x, int y, float u, float v) {
        const float n = Fbm(u, v, 3, 3, seed);
        const float t = Clamp01(v + 0.4f * (n - 0.5f));
        float rgb[3];
        for (int k = 0; k < 3; ++k) rgb[k] = t < 0.5f ? Mix(a.c[k], b.c[k], t * 2.0f) : Mix(b.c[k], d.c[k], t * 2.0f - 1.0f);
        c.Set(x, y, rgb[0], rgb[1], rgb[2]);
    });
}

void DrawFlag(SCanvas& c, int i, uint32_t seed)
{
    const SRGB palette[8] = {{{0.8f, 0.1f, 0.12f}}, {{1, 1, 1}},         {{0.05f, 0.2f, 0.55f}}, {{0.0f, 0.5f, 0.25f}},
                             {{1.0f, 0.8f, 0.0f}},   {{0.05f, 0.05f, 0.05f}}, {{0.3f, 0.6f, 0.9f}},  {{0.9f, 0.45f, 0.1f}}};
    const SRGB a = palette[Hash(seed, 1) % 8];
    SRGB b = palette[Hash(seed, 2) % 8], d = palette[Hash(seed, 3) % 8];
    if (b.c[0] == a.c[0] && b.c[1] == a.c[1]) b = palette[(Hash(seed, 2) + 1) % 8];
    if (d.c[0] == b.c[0] && d.c[1] == b.c[1]) d = palette[(Hash(seed, 3) + 3) % 8];
    const int design = i % 8;
    ForEach(c, [&](int x, int y, float u, float v) {
        const SRGB* col = &a;
        switch (design) {
        case 0: col = v < 1.0f / 3 ? &a : (v < 2.0f / 3 ? &b : &d); break;
        case 1: col = u < 1.0f / 3 ? &a : (u < 2.0f / 3 ? &b : &d); break;
        case 2: col = (std::fabs(u - 0.36f) < 0.07f || std::fabs(v - 0.5f) < 0.09f) ? &b : &a; break;
        case 3: col = (std::fabs(u - v) < 0.08f || std::fabs(u + v - 1.0f) < 0.08f) ? &b : &a; break;
        case 4: col = (u < 0.4f && v < 0.5f) ? &d : ((int(v * 9.0f) % 2) ? &b : &a); break;
        case 5: col = std::hypot((u - 0.5f) * 1.333f, v - 0.5f) < 0.22f ? &b : &a; break;
        case 6: col = v < u * 0.75f ? &a : &b; break;
        default: col = u < 0.45f * (1.0f - std::fabs(v - 0.5f) * 2.0f) ? &d : (v < 0.5f ? &a : &b); break;
        }
        // A slight wave of cloth.
        const float shade = 0.88f + 0.12f * std::sin(float(M_PI) * 2.0f * (u * 1.5f + v * 0.3f));
        c.Set(x, y, col->c[0] * shade, col->c[1] * shade, col->c[2] * shade);
    });
}

// Signed distance of motif m (unit coordinates around the middle).
float MotifDistance(int m, float x, float y, float t)
{
    switch (m % 8) {
    case 0:  // cross
        return std::min(std::max(std::fabs(x) - 0.12f, std::fabs(y) - 0.42f),
                        std::max(std::fabs(x) - 0.42f, std::fabs(y) - 0.12f));
    case 1: {  // five-pointed star
        const float r = std::hypot(x, y), a = std::atan2(y, x) + float(M_PI) / 2.0f;
        const float k = std::cos(float(M_PI) / 5.0f) / std::cos(std::fmod(std::fabs(a) + 10.0f * float(M_PI) / 5.0f, 2.0f * float(M_PI) / 5.0f) - float(M_PI) / 5.0f);
        return r - 0.45f * (0.55f + 0.45f * std::pow(std::fabs(std::cos(2.5f * a)), 2.0f)) * k;
    }
    case 2: return std::fabs(std::hypot(x, y) - 0.38f) - 0.06f;  // ring
    case 3: {  // flower
        const float r = std::hypot(x, y), a = std::atan2(y, x);
        return r - (0.25f + 0.17f * std::fabs(std::cos(a * (2.5f + t))));
    }
    case 4: return std::fabs(x) + std::fabs(y) - 0.42f;  // diamond
    case 5: {  // spiral
        const float r = std::hypot(x, y), a = std::atan2(y, x);
        const float turn = (r * 6.0f - a / float(M_PI)) * 0.5f;
        return std::max(std::fabs(turn - std::round(turn)) - 0.12f, r - 0.45f);
    }
    case 6: return std::max(std::fabs(x), std::fabs(y)) - 0.38f;  // square
    default: return PolygonDistance(x, y, 6, 0.42f, 0.0f);    // hexagon
    }
}

void DrawMotif(SCanvas& c, int i, uint32_t seed)
{
    // Dark outlines with a light tinted fill, on white; the corners stay white.
    const SRGB fill = Hsv(HueOf(seed, i), 0.35f, 1.0f);
    const int m = i, many = (i / 8) % 2;
    const float s = float(std::min(c.w, c.h));
    ForEach(c, [&](int x, int y, float, float) {
        const float px = (float(x) + 0.5f - float(c.w) * 0.5f) / s, py = (float(y) + 0.5f - float(c.h) * 0.5f) / s;
        float d;
        if (many) {
            // Four small motifs round the middle.
            const float qx = px - (px < 0 ? -0.2f : 0.2f), qy = py - (py < 0 ? -0.2f : 0.2f);
            d = MotifDistance(m, qx * 2.5f, qy * 2.5f, float(i % 3)) / 2.5f;
        } else {
            d = MotifDistance(m, px * 1.1f, py * 1.1f, float(i % 3)) / 1.1f;
        }
        const float line = 0.006f;
        const float inside = Cover(d * s), outline = Cover((std::fabs(d) - line) * s);
        float rgb[3];
        for (int k = 0; k < 3; ++k) rgb[k] = Mix(Mix(1.0f, fill.c[k], inside), 0.08f, outline);
        c.Set(x, y, rgb[0], rgb[1], rgb[2]);
    });
}

void DrawFrame(SCanvas& c, int i, uint32_t seed)
{
    // Black film border around a white window, rounded, with sprocket holes
    // on some and a rough edge on others.
    const float border = 0.04f + 0.01f * float(i % 5);
    const float round = 0.01f + 0.015f * float(i % 4);
    const bool holes = i % 3 == 0, rough = i % 2 == 1;
    const float base = (i % 5 == 4) ? 0.25f : 0.0f;  // some film base shows grey
    ForEach(c, [&](int x, int y, float u, float v) {
        const float ex = std::max(0.0f, std::fabs(u - 0.5f) - (0.5f - border - round));
        const float ey = std::max(0.0f, std::fabs(v - 0.5f) - (0.5f - border - round * (holes ? 3.0f : 1.0f)));
        float d = std::hypot(ex, ey) - round;
        if (rough) d += 0.006f * (Fbm(u, v, 32, 3, seed) - 0.5f);
        float t = Smooth(0.0f, 0.002f, -d);
        float g = Mix(base, 1.0f, t);
        if (holes) {
            const float hv = std::fabs(v - 0.5f);
            const float cell = std::fmod(u * 16.0f, 1.0f);
            if (hv > 0.5f - border * 0.7f - 0.02f && hv < 0.5f - border * 0.3f + 0.0f && std::fabs(cell - 0.5f) < 0.2f)
                g = 0.9f;
        }
        c.Grey(x, y, g);
    });
}

void DrawObscura(SCanvas& c, int i, uint32_t seed)
{
    // Green: magnification, strongest in the middle; red: a light pattern of
    // soft rings; blue stays 0.
    const float rings = 3.0f + float(i);
    ForEach(c, [&](int x, int y, float u, float v) {
        const float r = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
        const float mag = Clamp01(1.0f - r * r) * (0.6f + 0.1f * float(i % 4));
        const float light = Clamp01(1.0f - r * 0.8f) * (0.6f + 0.4f * std::cos(r * rings * float(M_PI))) *
                            (0.8f + 0.2f * ValueNoise(u, v, 8, seed));
        c.Set(x, y, light, mag, 0.0f);
    });
}

void DrawMoon(SCanvas& c, uint32_t seed)
{
    SRand r(seed);
    struct C {
        float x, y, rad;
    };
    std::vector<C> craters;
    for (int k = 0; k < 90; ++k) craters.push_back({r.Range(-0.9f, 0.9f), r.Range(-0.9f, 0.9f), std::pow(r.U(), 3.0f) * 0.12f + 0.01f});
    ForEach(c, [&](int x, int y, float u, float v) {
        const float a = (u - 0.5f) * 2.0f / 0.98f, b = (v - 0.5f) * 2.0f / 0.98f;
        const float r2 = a * a + b * b;
        if (r2 >= 1.0f) {
            c.Grey(x, y, 0.0f);
            return;
        }
        float g = 0.72f - 0.3f * Smooth(0.45f, 0.65f, Fbm(u, v, 3, 5, seed));  // dark seas
        g += 0.08f * (Fbm(u, v, 64, 3, seed + 1) - 0.5f);
        for (const C& k : craters) {
            const float d = std::hypot(a - k.x, b - k.y) / k.rad;
            if (d < 1.3f) g += d < 1.0f ? -0.08f * (1.0f - d) : 0.1f * (1.3f - d) / 0.3f;
        }
        g *= 0.75f + 0.25f * std::sqrt(1.0f - r2);  // darker towards the rim
        c.Grey(x, y, Clamp01(g) * Cover((std::sqrt(r2) - 1.0f) * 490.0f));
    });
}

// ---- shapes on black: apertures, brushes, bubbles ----

void DrawAperture(SCanvas& c, int i, uint32_t seed, bool light)
{
    const float cx = float(c.w) * 0.5f, cy = float(c.h) * 0.5f;
    const float rad = float(c.w) * (0.4f + 0.005f * float(i % 8));
    const int kind = i % 8;
    const int blades = 5 + (i / 8) % 5;
    const float turn = Unit(seed, 5) * 1.2566f;
    ForEach(c, [&](int x, int y, float, float) {
        const float px = float(x) + 0.5f - cx, py = float(y) + 0.5f - cy;
        const float r = std::hypot(px, py);
        float a = 0;
        switch (kind) {
        case 0: a = Cover(r - rad); break;                                     // circle
        case 1: a = Cover(PolygonDistance(px, py, blades, rad, turn)); break;  // blades
        case 2: a = Cover(r - rad) * (1.0f - Cover(r - rad * 0.45f)); break;   // mirror-lens ring
        case 3: a = Cover(r - rad) * (0.55f + 0.45f * Smooth(0.6f, 1.0f, r / rad)); break;  // bright rim
        case 4: a = Cover(PolygonDistance(px, py, blades, rad, turn)) * (0.7f + 0.3f * r / rad); break;
        case 5: a = Cover(r - rad) * (0.8f + 0.2f * std::cos(r / rad * 3.0f * float(M_PI))); break;  // onion rings
        case 6: {  // star
            const float t = std::atan2(py, px) - turn;
            const float k = rad * (0.55f + 0.45f * std::pow(std::fabs(std::cos(t * float(blades) * 0.5f)), 3.0f));
            a = Cover(r - k);
            break;
        }
        default: a = Smooth(rad, rad * 0.5f, r); break;  // soft
        }
        const float tint = light ? 1.0f : 1.0f;
        c.Grey(x, y, Clamp01(a) * tint);
    });
}

void DrawBrushTip(SCanvas& c, int i, uint32_t seed)
{
    const float rx = 0.3f + 0.12f * Unit(seed, 1), ry = 0.25f + 0.2f * Unit(seed, 2);
    const float a = Unit(seed, 3) * 3.1416f;
    ForEach(c, [&](int x, int y, float u, float v) {
        const float px = u - 0.5f, py = v - 0.5f;
        const float qx = px * std::cos(a) + py * std::sin(a), qy = -px * std::sin(a) + py * std::cos(a);
        const float ang = std::atan2(qy, qx) / (2.0f * float(M_PI)) + 0.5f;
        const float edge = 1.0f + 0.25f * (ValueNoise(ang, 0.5f, 6 + i % 5, seed) - 0.5f);
        const float d = std::hypot(qx / rx, qy / ry) / edge;
        // Bristles run along the stroke.
        const float bristle = 0.55f + 0.45f * ValueNoise(0.5f, qy + 0.5f, 24 + i % 16, seed + 4);
        c.Grey(x, y, Smooth(1.0f, 0.8f, d) * bristle);
    });
}

void DrawBlot(SCanvas& c, int i, uint32_t seed)
{
    // A watercolour blot: ragged edge, pigment gathered along it.
    ForEach(c, [&](int x, int y, float u, float v) {
        const float px = u - 0.5f, py = v - 0.5f;
        const float ang = std::atan2(py, px) / (2.0f * float(M_PI)) + 0.5f;
        const float edge = 0.33f + 0.09f * (Fbm(ang, 0.25f, 5 + i % 4, 3, seed) - 0.5f) * 2.0f;
        const float r = std::hypot(px, py);
        if (r >= edge) {
            c.Grey(x, y, 0.0f);
            return;
        }
        const float inner = 0.45f + 0.25f * Fbm(u, v, 8, 4, seed + 1);
        const float rim = 0.35f * std::exp(-(edge - r) * 60.0f);
        c.Grey(x, y, Clamp01(inner + rim) * Cover((r - edge) * float(c.w)));
    });
}

void DrawBubble(SCanvas& c, int i, uint32_t seed)
{
    const float R = 60.0f, cx = 64.0f, cy = 64.0f;
    ForEach(c, [&](int x, int y, float, float) {
        const float px = float(x) + 0.5f - cx, py = float(y) + 0.5f - cy;
        const float r = std::hypot(px, py) / R;
        if (r >= 1.0f) {
            c.Grey(x, y, 0.0f);
            return;
        }
        const float rim = std::pow(r, 6.0f) * 0.85f;
        const float spot = std::exp(-(std::pow(px / R + 0.35f, 2.0f) + std::pow(py / R + 0.4f, 2.0f)) * 40.0f) +
                           0.5f * std::exp(-(std::pow(px / R - 0.3f, 2.0f) + std::pow(py / R - 0.35f, 2.0f)) * 80.0f);
        const float hue = 0.15f * float(i) + r * 0.8f + 0.1f * std::sin(std::atan2(py, px) * 3.0f);
        const SRGB film = Hsv(hue, 0.55f, 1.0f);
        float rgb[3];
        for (int k = 0; k < 3; ++k) rgb[k] = Clamp01(rim * film.c[k] + spot + 0.05f * Unit(seed, uint32_t(x), uint32_t(y)));
        const float edge = Cover((r - 1.0f) * R);
        c.Set(x, y, rgb[0] * edge, rgb[1] * edge, rgb[2] * edge);
    });
}

void DrawCubes(SCanvas& c)
{
    // Band s (rows 64 (s - 1) on) holds one bevelled cube from its top-left
    // corner, as large as the largest cell of that size (2 x (2s + 9)).
    for (int s = 1; s <= 8; ++s) {
        const int n = 4 * s + 18, top = 64 * (s - 1);
        const float bevel = std::max(1.5f, float(n) / 7.0f);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const float l = float(x) + 0.5f, t = float(y) + 0.5f;
                const float r = float(n) - l, b = float(n) - t;
                float v = 0.6667f;  // face: colours pass unchanged
                const float m = std::min({l, t, r, b});
                if (m < bevel) {
                    if (m == l || m == t) v = (m == t) ? 0.95f : 0.85f;
                    else v = (m == b) ? 0.38f : 0.48f;
                }
                c.Set(x, top + y, v, v, v);
            }
    }
}

// ---- atlases ----

void DrawSnow(SCanvas& c, uint32_t seed)
{
    // Flake shapes: tile column k, tile row = level; the flake of level L
    // fits the square 3L .. 63 - 3L of its tile.
    for (int level = 0; level < 10; ++level)
        for (int k = 0; k < 8; ++k) {
            const int s = 3 * level;
            const float R = float(64 - 2 * s) * 0.5f - 0.5f;
            const float turn = Unit(seed, uint32_t(level), uint32_t(k)) * 1.0472f;
            for (int y = s; y < 64 - s; ++y)
                for (int x = s; x < 64 - s; ++x) {
                    const float px = float(x) + 0.5f - 32.0f, py = float(y) + 0.5f - 32.0f;
                    const float r = std::hypot(px, py) / R;
                    float v = 0;
                    if (r < 1.0f) {
                        if (k % 2 == 0) {
                            v = std::pow(1.0f - r * r, 1.5f);  // soft disc
                        } else {
                            const float a = std::atan2(py, px) - turn;
                            const float arm = std::fabs(std::sin(3.0f * a)) * r * R;
                            v = std::exp(-arm * arm / (2.0f + 0.3f * float(k))) * (1.0f - r) + 0.6f * std::max(0.0f, 1.0f - r * 4.0f);
                        }
                    }
                    c.Grey(64 * k + x, 64 * level + y, Clamp01(v));
                }
        }
    // Masks in tile column 8: soft round patches of varied density.
    for (int m = 0; m < 10; ++m)
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const float u = (float(x) + 0.5f) / 64.0f, v = (float(y) + 0.5f) / 64.0f;
                const float r = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
                const float n = ValueNoise(u, v, 4 + m % 4, seed + uint32_t(m));
                c.Grey(512 + x, 64 * m + y, Clamp01((1.3f - r) * (0.55f + 0.45f * n)));
            }
}

void DrawDust(SCanvas& c, int i, uint32_t seed)
{
    // 16 cells of 128 x 128 on white; every cell holds one speck, hair or
    // fibre, kept 6 texels inside its cell.
    for (float& v : c.px) v = 1.0f;
    for (int k = 0; k < 16; ++k) {
        const int ox = (k % 4) * 128, oy = (k / 4) * 128;
        SRand r(Hash(seed, uint32_t(k), uint32_t(i)));
        const int kind = (k + i) % 4;
        std::vector<float> dark(128 * 128, 0.0f);
        auto mark = [&](float x, float y, float rad, float a) {
            for (int yy = std::max(6, int(y - rad - 1)); yy <= std::min(121, int(y + rad + 1)); ++yy)
                for (int xx = std::max(6, int(x - rad - 1)); xx <= std::min(121, int(x + rad + 1)); ++xx) {
                    const float d = std::hypot(float(xx) + 0.5f - x, float(yy) + 0.5f - y) / rad;
                    if (d < 1.0f) dark[size_t(yy) * 128 + size_t(xx)] = std::max(dark[size_t(yy) * 128 + size_t(xx)], a * Clamp01(1.5f - 1.5f * d * d));
                }
        };
        if (kind == 0) {
            mark(64, 64, r.Range(12, 40), 0.9f);
        } else if (kind == 1) {  // cluster
            for (int n = 0; n < 12; ++n) mark(r.Range(24, 104), r.Range(24, 104), r.Range(2, 7), r.Range(0.5f, 1.0f));
        } else {  // hair or fibre: a bent stroke
            float x = r.Range(20, 40), y = r.Range(20, 108), a = r.Range(-0.6f, 0.6f);
            const float w = kind == 2 ? 1.2f : 2.5f;
            const int steps = kind == 2 ? 160 : 90;
            for (int n = 0; n < steps; ++n) {
                mark(x, y, w, 0.95f);
                a += r.Range(-0.08f, 0.08f);
                x = std::clamp(x + 0.6f * std::cos(a), 8.0f, 119.0f);
                y = std::clamp(y + 0.6f * std::sin(a), 8.0f, 119.0f);
            }
        }
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x) c.Grey(ox + x, oy + y, 1.0f - dark[size_t(y) * 128 + size_t(x)]);
    }
}

// ---- writing ----

uint32_t SetSeed(const char* prefix)
{
    uint32_t h = 2166136261u;  // FNV-1a of the set's name
    for (const char* p = prefix; *p; ++p) h = (h ^ uint32_t(uint8_t(*p))) * 16777619u;
    return h;
}

void Draw(const texturesets::SSet& set, int i, SCanvas& c)
{
    const std::string p = set.prefix;
    const uint32_t seed = Hash(SetSeed(set.prefix), uint32_t(i));
    if (p == "2d_structure") DrawGlass(c, seed);
    else if (p == "2d_cubes") DrawCubes(c);
    else if (p == "2d_Fabric") DrawFabric(c, i, seed);
    else if (p == "2d_crack") DrawCrack(c, i, seed);
    else if (p == "2d_paper") DrawPaper(c, i, seed, false);
    else if (p == "an_paper") DrawPaper(c, i, seed, true);
    else if (p == "2d_metal") DrawMetal(c, i, seed);
    else if (p == "2d_puzzle") DrawPuzzle(c, i, seed);
    else if (p == "2d_bubble") DrawBubble(c, i, seed);
    else if (p == "2d_linen") DrawLinen(c, i, seed);
    else if (p == "2d_wave") DrawWave(c, i, seed);
    else if (p == "2d_pbrush") DrawBrushTip(c, i, seed);
    else if (p == "2d_chalk") DrawChalk(c, i, seed);
    else if (p == "2d_theme") DrawTheme(c, i, seed);
    else if (p == "2d_Aquarell") DrawBlot(c, i, seed);
    else if (p == "2d_harmonic") DrawHarmonic(c, i, seed);
    else if (p == "cd0_flag") DrawFlag(c, i, seed);
    else if (p == "cd0_motiv_" || p == "cd2_hwmotiv") DrawMotif(c, i + (p == "cd2_hwmotiv" ? 3 : 0), seed);
    else if (p == "an_lierr" || p == "li_lierr") DrawLightLeak(c, i + (p == "li_lierr" ? 2 : 0), seed);
    else if (p == "an_stone") DrawStone(c, i, seed);
    else if (p == "an_Staub") DrawDust(c, i, seed);
    else if (p == "an_Bokeh") DrawAperture(c, i, seed, false);
    else if (p == "li_bokeh") DrawAperture(c, i + 3, seed, true);
    else if (p == "an_light") DrawLight(c, i, seed);
    else if (p == "an_tone") DrawTone(c, i, seed);
    else if (p == "an_vignette") DrawVignette(c, i, seed);
    else if (p == "an_double") DrawDouble(c, i, seed);
    else if (p == "an_frame") DrawFrame(c, i, seed);
    else if (p == "an_obscura") DrawObscura(c, i, seed);
    else if (p == "nat_snow") DrawSnow(c, seed);
    else if (p == "nat_moon") DrawMoon(c, seed);
    else if (p == "nat_fog") DrawFog(c, i, seed);
    else if (p == "li_glow") DrawGlow(c, i, seed);
    else if (p == "li_border") DrawBorder(c, i, seed);
    else if (p == "li_firework") DrawFirework(c, i, seed);
    else if (p == "li_spot") DrawSpot(c, i, seed);
    else if (p == "li_window") DrawWindowLight(c, i, seed);
    else if (p == "li_laser") DrawLaser(c, i, seed);
    else if (p == "ms_micro") DrawMicro(c, i, seed);
}

// 8-bit sets: an 8-bit RGB TIFF, PackBits (lossless, fast, small where the
// picture is flat). Others: raw RGB48, little-endian.
bool WriteCanvas(const std::string& path, const SCanvas& c, bool eightBit)
{
    if (eightBit) {
        FIBITMAP* dib = FreeImage_Allocate(c.w, c.h, 24);
        if (!dib) return false;
        for (int y = 0; y < c.h; ++y) {
            BYTE* row = FreeImage_GetScanLine(dib, c.h - 1 - y);
            for (int x = 0; x < c.w; ++x) {
                const float* p = c.At(x, y);
                row[x * 3 + FI_RGBA_RED] = BYTE(std::lround(Clamp01(p[0]) * 255.0f));
                row[x * 3 + FI_RGBA_GREEN] = BYTE(std::lround(Clamp01(p[1]) * 255.0f));
                row[x * 3 + FI_RGBA_BLUE] = BYTE(std::lround(Clamp01(p[2]) * 255.0f));
            }
        }
        const bool ok = MP_SaveFreeImageChecked(FIF_TIFF, dib, path.c_str(), TIFF_PACKBITS);
        FreeImage_Unload(dib);
        return ok;
    }
    std::vector<uint8_t> bytes(c.px.size() * 2);
    for (size_t i = 0; i < c.px.size(); ++i) {
        const auto v = uint16_t(std::lround(Clamp01(c.px[i]) * 65535.0f));
        bytes[i * 2] = uint8_t(v & 0xFF);
        bytes[i * 2 + 1] = uint8_t(v >> 8);
    }
    return platform::WriteFileAtomic(path, bytes.data(), bytes.size());
}

int WriteSets(const std::string& dir, int nNames, char** names)
{
    struct Job {
        const texturesets::SSet* set;
        int index;
    };
    std::vector<Job> jobs;
    for (const texturesets::SSet& s : texturesets::kSets)
        for (int i = 0; i < s.count; ++i) {
            bool wanted = nNames == 0;
            for (int k = 0; k < nNames && !wanted; ++k) wanted = texturesets::BaseName(s, i) == names[k];
            if (wanted) jobs.push_back({&s, i});
        }
    // Largest pictures first, so the threads finish together.
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
        return texturesets::Width(*a.set, a.index) * texturesets::Height(*a.set, a.index) >
               texturesets::Width(*b.set, b.index) * texturesets::Height(*b.set, b.index);
    });
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    auto work = [&] {
        for (size_t j = next++; j < jobs.size(); j = next++) {
            const texturesets::SSet& s = *jobs[j].set;
            const int i = jobs[j].index;
            SCanvas c(texturesets::Width(s, i), texturesets::Height(s, i));
            Draw(s, i, c);
            if (!WriteCanvas(dir + "/" + texturesets::FileName(s, i), c, s.eightBit)) {
                std::fprintf(stderr, "could not write %s\n", texturesets::FileName(s, i).c_str());
                ok = false;
            }
        }
    };
    const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < n; ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    if (nNames > 0 && jobs.size() != size_t(nNames)) {
        std::fprintf(stderr, "unknown texture name among the %d given\n", nNames);
        return 2;
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::string(argv[1]) == "sets") return WriteSets(argv[2], argc - 3, argv + 3);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s grain|gradients DIR | sets DIR [BASE...]\n", argv[0]);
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
