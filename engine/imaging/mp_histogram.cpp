#include "engine/imaging/mp_histogram.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

constexpr uint32_t kBackground = 0xFF202020u;
constexpr uint32_t kGrid = 0xFF606060u;

void drawGrid(uint32_t* out, int32_t rowLength, int32_t W, int32_t H, int32_t fullGrid)
{
    const int32_t sy = H / 5, sx = W / 5;
    for (int32_t y = H - 1; y >= 0; y -= sy) {
        if (fullGrid == 1 || y == 0 || y == H - 1) {
            uint32_t* row = out + int64_t(y) * rowLength;
            for (int32_t x = 0; x < W; x += 2) row[x] = kGrid;
        }
    }
    for (int32_t x = 0; x < W; x += sx) {
        if (fullGrid == 1 || x == 0 || x == W - 1) {
            for (int32_t y = 0; y < H; y += 2) out[int64_t(y) * rowLength + x] = kGrid;
        }
    }
}

}  // namespace

void MP_DrawLineARGB32(uint32_t* output, int32_t rowLength, int32_t W, int32_t H, float x0, float y0, float x1,
                       float y1, uint32_t color)
{
    if (!output) return;
    const float dx = x1 - x0, dy = y1 - y0;
    float L = std::sqrt(dx * dx + dy * dy);
    if (L == 0.0f) L = 1.0f;
    const int32_t n = std::min(int32_t(L), H);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t x = int32_t(x0 + (float(i) + 0.5f) * dx / L);
        const int32_t y = int32_t(y0 + (float(i) + 0.5f) * dy / L);
        if (x >= 0 && x < W && y >= 0 && y < H) output[int64_t(y) * rowLength + x] = color;
    }
}

int32_t MP_CalcHistogram(const uint16_t* picture, uint32_t* output, int32_t rowLength, int32_t pictureWidth,
                         int32_t pictureHeight, int32_t W, int32_t H, int32_t showLuminance, int32_t showRed,
                         int32_t showGreen, int32_t showBlue, int32_t cumulative, int32_t fullGrid)
{
    if (!output) return MP_ZEROPOINTER;
    // The grid steps are a fifth of each size: below 5 they would be 0.
    if (W < 5 || H < 5) return MP_INVALIDPARAMETER;
    for (int32_t y = 0; y < H; ++y) std::fill_n(output + int64_t(y) * rowLength, W, kBackground);
    drawGrid(output, rowLength, W, H, fullGrid);
    if (!picture) return MP_ZEROPOINTER;

    const int32_t r = W < 50 ? 0 : std::max(1, W / 150);
    const size_t bins = size_t(W) + 1;
    std::unique_ptr<uint32_t[]> hist[4];
    for (auto& h : hist) {
        h.reset(new (std::nothrow) uint32_t[bins]());
        if (!h) return MP_OUTOFMEMORY;
    }
    std::unique_ptr<uint32_t[]> work(new (std::nothrow) uint32_t[bins]);
    if (!work) return MP_OUTOFMEMORY;

    float lumr, lumg, lumb;
    MP_GetLuminanceWeights(&lumr, &lumg, &lumb);
    const int32_t wr = int32_t(lumr * 256.0f), wg = int32_t(lumg * 256.0f), wb = int32_t(lumb * 256.0f);
    const int32_t sx = std::max(pictureWidth / 150, 4), sy = std::max(pictureHeight / 150, 4);
    auto clampBin = [&](int64_t b) { return b < 0 ? 0 : (b > W ? W : int32_t(b)); };
    for (int32_t y = 0; y < pictureHeight; y += sy) {
        const uint16_t* row = picture + int64_t(y) * pictureWidth * 3;
        for (int32_t x = 0; x < pictureWidth; x += sx) {
            const uint32_t R = row[x * 3], G = row[x * 3 + 1], B = row[x * 3 + 2];
            int64_t br, bg, bb, bl;
            if (W < 16384) {
                br = (int64_t(R) * W) >> 16;
                bg = (int64_t(G) * W) >> 16;
                bb = (int64_t(B) * W) >> 16;
                const int64_t lum = (int64_t(wr) * R + int64_t(wg) * G + int64_t(wb) * B) >> 8;
                bl = (lum * W) >> 16;
            } else {
                br = int64_t(float(W) * float(R) / 65536.0f);
                bg = int64_t(float(W) * float(G) / 65536.0f);
                bb = int64_t(float(W) * float(B) / 65536.0f);
                bl = int64_t(float(W) * (lumr * float(R) + lumg * float(G) + lumb * float(B)) / 65536.0f);
            }
            hist[0][clampBin(br)]++;
            hist[1][clampBin(bg)]++;
            hist[2][clampBin(bb)]++;
            hist[3][clampBin(bl)]++;
        }
    }

    if (r > 0) {
        for (auto& h : hist) {
            for (int32_t i = 0; i < W; ++i) {
                uint64_t s = 0;
                for (int32_t j = -r; j <= r; ++j) s += 64ull * h[std::clamp(i + j, 0, W - 1)];
                work[i] = uint32_t(s / uint64_t(2 * r + 1));
            }
            std::copy(work.get(), work.get() + W, h.get());
        }
    }
    if (cumulative)
        for (auto& h : hist)
            for (int32_t i = 1; i < W; ++i) h[i] += h[i - 1];

    const int32_t shown[4] = {showRed, showGreen, showBlue, showLuminance};
    uint32_t m = 1;
    int32_t lo = r + 1, hi = W - r - 2;
    if (hi < lo) hi = lo;
    hi = std::min(hi, W - 1);
    for (int c = 0; c < 4; ++c)
        if (shown[c])
            for (int32_t i = lo; i <= hi; ++i) m = std::max(m, hist[c][i]);

    auto top = [&](int c, int32_t x) {
        if (!shown[c]) return int64_t(H);
        return int64_t(H) - int64_t(float(hist[c][x]) / float(m) * float(H));
    };
    for (int32_t x = 0; x < W; ++x) {
        const uint32_t g = uint32_t(int32_t(float(x) / float(W) * 255.0f));
        const int64_t t[4] = {top(0, x), top(1, x), top(2, x), top(3, x)};
        const int64_t first = std::max<int64_t>(0, std::min({t[0], t[1], t[2], t[3]}));
        for (int64_t y = first; y < std::min<int64_t>(t[3], H); ++y) {
            uint32_t& px = output[y * rowLength + x];
            uint32_t ch[3] = {(px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF};
            for (int c = 0; c < 3; ++c)
                if (y > t[c]) ch[c] = std::min(255u, ch[c] + g);
            px = 0xFF000000u | (ch[0] << 16) | (ch[1] << 8) | ch[2];
        }
        for (int64_t y = std::max<int64_t>(t[3], 0); y < H; ++y) output[y * rowLength + x] = 0xFF000000u | g * 0x010101u;
    }

    const uint32_t colours[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
    for (int c = 0; c < 4; ++c) {
        if (!shown[c]) continue;
        for (int32_t x = 0; x + 1 < W; ++x) {
            const float ya = float(H - int32_t(float(hist[c][x]) / float(m) * float(H) - 0.9f));
            const float yb = float(H - int32_t(float(hist[c][x + 1]) / float(m) * float(H) - 0.9f));
            MP_DrawLineARGB32(output, rowLength, W, H, float(x), ya, float(x + 1), yb, colours[c]);
        }
    }
    drawGrid(output, rowLength, W, H, fullGrid);
    return MP_SUCCESS;
}

int32_t MP_RenderQualityCurveImage(uint32_t* output, int32_t width, int32_t height, int32_t rowLength, float p)
{
    if (!output) return MP_ZEROPOINTER;
    for (int32_t y = 0; y < height; ++y) std::fill_n(output + int64_t(y) * rowLength, width, 0xFF2E2E2Eu);
    const float halfH = float(height) * 0.5f;
    const int32_t cx = width / 2;
    for (int32_t y = 0; y < height; ++y) {
        const float a = std::fabs(float(y) - halfH) / halfH;
        const double base = 1.0 - std::pow(double(a), 2.0 / double(p));
        const int32_t hw = base > 0.0 ? int32_t(std::pow(base, double(p) / 2.0) * width * 0.5) : 0;
        uint32_t* row = output + int64_t(y) * rowLength;
        for (int32_t x = std::max(0, cx - hw); x < std::min(width, cx + hw); ++x) row[x] = 0xFFFFFFFFu;
    }
    if (cx < width)
        for (int32_t y = 0; y < height; ++y) output[int64_t(y) * rowLength + cx] = 0xFFFFFFFFu;
    const int32_t cy = int32_t(halfH);
    if (cy < height) std::fill_n(output + int64_t(cy) * rowLength, std::max(0, width - 1), 0xFFFFFFFFu);
    return MP_SUCCESS;
}

int32_t MP_RenderFalloffCurveImage(uint32_t* output, int32_t width, int32_t height, int32_t rowLength, float p)
{
    if (!output) return MP_ZEROPOINTER;
    for (int32_t y = 0; y < height; ++y) std::fill_n(output + int64_t(y) * rowLength, width, 0xFF2E2E2Eu);
    for (int32_t x = 0; x < width; ++x) {
        const float b = float(x) / float(width);
        const int32_t top = std::max(0, int32_t((1.0f - std::pow(b, p)) * float(height)));
        const uint32_t g = uint32_t(int32_t(b * 255.0f));
        for (int32_t y = top; y < height; ++y) output[int64_t(y) * rowLength + x] = 0xFF000000u | g * 0x010101u;
    }
    return MP_SUCCESS;
}
