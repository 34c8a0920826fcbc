// Local grid alignment: nodes moved to where a patch of the reference bitmap
// matches best, the displacements smoothed, and the picture warped piecewise
// linearly on the triangles of the grid.
#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "engine/kernels/mp_align_bitmap.h"
#include "engine/kernels/mp_align_frame.h"
#include "engine/kernels/mp_align_search.h"
#include "engine/mp_samplers.h"
#include "engine/mp_values.h"

using alignframe::Frame;
using alignframe::Offset;

namespace {

constexpr int32_t kMaxNodes = 101;
constexpr int32_t kMaxPatch = 129;

struct Grid {
    int32_t n = 0;
    float x[kMaxNodes][kMaxNodes];
    float y[kMaxNodes][kMaxNodes];
};

inline int32_t clampi(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

struct NodeSearch {
    const uint8_t* ref;
    const uint8_t* b;
    int32_t w, h, rp, total;
    uint8_t patch[kMaxPatch * kMaxPatch];

    uint8_t refAt(int32_t x, int32_t y) const
    {
        return ref[size_t(clampi(y, 0, h - 1)) * size_t(w) + size_t(clampi(x, 0, w - 1))];
    }
    uint8_t bAt(int32_t x, int32_t y) const
    {
        return b[size_t(clampi(y, 0, h - 1)) * size_t(w) + size_t(clampi(x, 0, w - 1))];
    }
    uint8_t patchAt(int32_t c, int32_t r) const { return patch[size_t(r + rp) * kMaxPatch + size_t(c + rp)]; }

    void takePatch(int32_t cx, int32_t cy)
    {
        for (int32_t r = -rp; r <= rp; ++r)
            for (int32_t c = -rp; c <= rp; ++c) patch[size_t(r + rp) * kMaxPatch + size_t(c + rp)] = refAt(cx + c, cy + r);
    }

    bool preTest(int32_t cx, int32_t cy, int32_t xx, int32_t yy) const
    {
        static const int32_t off[5][2] = {{0, -2}, {-2, 0}, {0, 0}, {2, 0}, {0, 2}};
        for (const auto& o : off)
            if (refAt(cx + o[0], cy + o[1]) != bAt(xx + o[0], yy + o[1])) return false;
        return true;
    }

    // Matches of the diamond patch at (xx, yy), or -1 once the misses reach
    // `allowed`.
    int32_t count(int32_t xx, int32_t yy, int32_t allowed) const
    {
        int32_t matches = 0, misses = 0;
        for (int32_t r = -rp; r <= rp; r += 4) {
            const int32_t hw = rp - std::abs(r);
            int32_t rowMatches = 0, samples = 0;
            for (int32_t c = -hw; c <= hw; c += 4) {
                rowMatches += patchAt(c, r) == bAt(xx + c, yy + r);
                ++samples;
            }
            matches += rowMatches;
            misses += samples - rowMatches;
            if (misses >= allowed) return -1;
        }
        return matches;
    }
};

// Fills one triangle: destination corners d on the initial grid, source
// corners s on the displaced grid.
void warpTriangle(const float dx[3], const float dy[3], const float sx[3], const float sy[3], int32_t mode,
                  int32_t w, int32_t h, const uint16_t* src, uint16_t* dst)
{
    const float top = std::min({dy[0], dy[1], dy[2]});
    const float bottom = std::max({dy[0], dy[1], dy[2]});
    for (int32_t y = int32_t(top); y <= int32_t(bottom); ++y) {
        if (y < 0 || y >= h) continue;
        const float fy = float(y);
        // Ends of the row on the triangle's sides, with their sources.
        float left = 0, right = 0, sl[2] = {0, 0}, sr[2] = {0, 0};
        bool any = false;
        auto take = [&](float x, float ux, float uy) {
            if (!any || x < left) {
                left = x;
                sl[0] = ux;
                sl[1] = uy;
            }
            if (!any || x > right) {
                right = x;
                sr[0] = ux;
                sr[1] = uy;
            }
            any = true;
        };
        for (int e = 0; e < 3; ++e) {
            const int p = e, q = (e + 1) % 3;
            if (dy[p] == dy[q]) {
                if (dy[p] == fy) {
                    take(dx[p], sx[p], sy[p]);
                    take(dx[q], sx[q], sy[q]);
                }
                continue;
            }
            const float lo = std::min(dy[p], dy[q]), hi = std::max(dy[p], dy[q]);
            if (fy < lo || fy > hi) continue;
            const float t = (fy - dy[p]) / (dy[q] - dy[p]);
            take(dx[p] + t * (dx[q] - dx[p]), sx[p] + t * (sx[q] - sx[p]), sy[p] + t * (sy[q] - sy[p]));
        }
        if (!any) continue;
        const float span = right - left;
        const float slopeX = span > 0.0f ? (sr[0] - sl[0]) / span : 0.0f;
        const float slopeY = span > 0.0f ? (sr[1] - sl[1]) / span : 0.0f;
        const int32_t x0 = int32_t(left);
        const int32_t x1 = std::min(int32_t(right), w - 1);
        // Start at the first pixel column, slightly left of the exact end.
        const float startX = sl[0] + (float(x0) - left) * slopeX;
        const float startY = sl[1] + (float(x0) - left) * slopeY;
        if (int32_t(startY) < 0 || int32_t(startY) > h - 1) continue;
        uint16_t* row = dst + size_t(y) * size_t(w) * 3;
        if (mode < 1) {
            int32_t fx = int32_t(startX * 16384.0f), fyy = int32_t(startY * 16384.0f);
            const int32_t stepX = int32_t(slopeX * 16384.0f), stepY = int32_t(slopeY * 16384.0f);
            for (int32_t x = x0; x <= x1; ++x, fx += stepX, fyy += stepY) {
                if (x < 0) continue;
                // The last grid column lies at x = w: keep reads inside.
                const int32_t ix = clampi(fx >> 14, 0, w - 1), iy = clampi(fyy >> 14, 0, h - 1);
                const uint16_t* s = src + (size_t(iy) * size_t(w) + size_t(ix)) * 3;
                uint16_t* d = row + size_t(x) * 3;
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
            }
        } else {
            for (int32_t x = x0; x <= x1; ++x) {
                if (x < 0) continue;
                const float u = float(x - x0);
                uint16_t* d = row + size_t(x) * 3;
                MP_getPixelZoomTable16(startX + u * slopeX, startY + u * slopeY, w, h, src, &d[0], &d[1], &d[2]);
            }
        }
    }
}

}  // namespace

int32_t MP_AlignDetailNodeCount(int32_t w, int32_t h, int32_t spacing)
{
    spacing = std::max(1, spacing);
    const int64_t q = (int64_t(w) * int64_t(h)) / (int64_t(spacing) * int64_t(spacing)) + 1;
    return clampi(int32_t(std::sqrt(double(q))), 2, kMaxNodes);
}

MP_AlignResult MP_AlignDetail(int32_t group, uint8_t* work, const void* second, uint16_t* picture, int32_t w,
                              int32_t h, int32_t mode, float patchFactor, float searchFactor, int32_t spacing,
                              float equality, float* before, float* after, const uint8_t* reference)
{
    if (!second || !picture || w < 1 || h < 1) return MP_ALIGN_NO_PICTURE;
    Frame f;
    int32_t result = alignframe::Begin(f, group, work, picture, w, h, reference, false, before);
    if (result != 1) return result;

    std::unique_ptr<Grid> initial(new (std::nothrow) Grid), moved(new (std::nothrow) Grid),
        copy(new (std::nothrow) Grid);
    std::unique_ptr<NodeSearch> ns(new (std::nothrow) NodeSearch);
    if (!initial || !moved || !copy || !ns) return MP_ALIGN_NO_REFERENCE;

    const int32_t rp = std::min(64, 10 + int32_t(54.0f * patchFactor));
    const int32_t sb = 4 - int32_t(float(w + h) * -0.5f * 0.01f * searchFactor);
    const float q = std::clamp(equality, 0.8f, 0.99999988f);
    const int32_t n = MP_AlignDetailNodeCount(w, h, spacing);
    initial->n = n;
    const float cellX = float(w) / float(n - 1);
    for (int32_t j = 0; j < n; ++j)
        for (int32_t i = 0; i < n; ++i) {
            initial->x[j][i] = float(i) * cellX;
            const float y = float(j) * float(h) / float(n - 1);
            initial->y[j][i] = y >= float(h) ? float(h - 1) : y;
        }
    *moved = *initial;

    int32_t total = 0;
    for (int32_t r = -rp; r <= rp; r += 4) total += 1 + ((2 * (rp - std::abs(r)) + 1) >> 2);
    ns->ref = reference;
    ns->b = f.bitmap;
    ns->w = w;
    ns->h = h;
    ns->rp = rp;
    ns->total = total;
    const int32_t patience = MP_align_detail_steps;

    for (int32_t j = 0; j < n; ++j)
        for (int32_t i = 0; i < n; ++i) {
            const int32_t cx = int32_t(moved->x[j][i]), cy = int32_t(moved->y[j][i]);
            ns->takePatch(cx, cy);
            int32_t srX = std::min(sb, int32_t(0.25f * float(w) / float(n)));
            int32_t srY = std::min(sb, int32_t(0.25f * float(h) / float(n)));
            if (j == 0 || j == n - 1) srY = 0;
            if (i == 0 || i == n - 1) srX = 0;
            int32_t best = int32_t(float(total) * q);
            const int32_t allowed = total - best;
            int32_t previous = -1, same = 0;
            for (int32_t ky = 0; ky <= 2 * srY && best < total; ++ky) {
                const int32_t dy = Offset(ky);
                const int32_t yy = cy + dy;
                if (yy < 0 || yy > h - 1) continue;
                for (int32_t kx = 0; kx <= 2 * srX && best < total; ++kx) {
                    const int32_t dx = Offset(kx);
                    const int32_t xx = cx + dx;
                    if (xx < 0 || xx > w - 1) continue;
                    if (!ns->preTest(cx, cy, xx, yy)) continue;
                    const int32_t m = ns->count(xx, yy, allowed);
                    if (m > best) {
                        best = m;
                        moved->x[j][i] = initial->x[j][i] + float(dx);
                        moved->y[j][i] = initial->y[j][i] + float(dy);
                    }
                }
                if (best == previous) {
                    if (++same > patience) break;
                } else {
                    same = 0;
                    previous = best;
                }
            }
        }

    if (n >= 3) {
        static const float weight[3][3] = {{1, 2, 1}, {2, 8, 2}, {1, 2, 1}};
        *copy = *moved;
        for (int32_t j = 1; j < n - 1; ++j)
            for (int32_t i = 1; i < n - 1; ++i) {
                float sx = 0.0f, sy = 0.0f;
                for (int32_t a = -1; a <= 1; ++a)
                    for (int32_t b = -1; b <= 1; ++b) {
                        const float wgt = weight[a + 1][b + 1];
                        sx += wgt * (copy->x[j + a][i + b] - initial->x[j + a][i + b]);
                        sy += wgt * (copy->y[j + a][i + b] - initial->y[j + a][i + b]);
                    }
                moved->x[j][i] = initial->x[j][i] + 0.05f * sx;
                moved->y[j][i] = initial->y[j][i] + 0.05f * sy;
            }
    }

    MP_MT_AlignCopyRGB48(f.threads, group, w, h, picture, f.rgb);
    for (int32_t j = 0; j + 1 < n; ++j)
        for (int32_t i = 0; i + 1 < n; ++i) {
            // Upper-right (top-left, top-right, bottom-right) and lower-left
            // (top-left, bottom-left, bottom-right) triangles.
            const int32_t tri[2][3][2] = {{{j, i}, {j, i + 1}, {j + 1, i + 1}}, {{j, i}, {j + 1, i}, {j + 1, i + 1}}};
            for (const auto& t : tri) {
                float dxs[3], dys[3], sxs[3], sys[3];
                bool still = true;
                for (int k = 0; k < 3; ++k) {
                    const int32_t r = t[k][0], c = t[k][1];
                    dxs[k] = initial->x[r][c];
                    dys[k] = initial->y[r][c];
                    sxs[k] = moved->x[r][c];
                    sys[k] = moved->y[r][c];
                    still = still && sxs[k] == dxs[k] && sys[k] == dys[k];
                }
                if (still) continue;
                warpTriangle(dxs, dys, sxs, sys, mode, w, h, picture, f.rgb);
            }
        }
    return alignframe::Finish(f, after);
}

MP_AlignResult MP_AlignMikro(int32_t group, uint8_t* work, const void* second, uint16_t* picture, int32_t w,
                             int32_t h, int32_t mode, float* before, float* after, const uint8_t* reference)
{
    return MP_AlignDetail(group, work, second, picture, w, h, mode, 0.0f, 0.0f, 10, 0.9f, before, after,
                          reference);
}
