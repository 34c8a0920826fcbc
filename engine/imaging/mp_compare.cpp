#include "engine/imaging/mp_compare.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "engine/imaging/mp_preview.h"
#include "engine/imaging/mp_imaging_internal.h"
#include "engine/mp_samplers.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

struct CompareJob {
    int32_t W = 0, x0 = 0, x1 = 0, y0 = 0, y1 = 0, pw = 0, ph = 0;
    uint32_t* destination = nullptr;
    const uint16_t* left = nullptr;
    const uint16_t* right = nullptr;
    int32_t gammaLeft = 0, gammaRight = 0, colour = 1;
    const int32_t* split = nullptr;
    const int32_t* gammaTable = nullptr;
    const uint8_t* marked = nullptr;  // one flag per level (R + 2G + B) >> 2
};

void compareRows(TaskFuncParams t)
{
    const CompareJob& j = *MP_GetPtr<CompareJob>(t, 6);
    const int32_t fw = j.x1 - j.x0, fh = j.y1 - j.y0;
    for (int32_t r = MP_FirstRow(t); r < MP_EndRow(t); ++r) {
        const int32_t s = std::clamp(j.split[r], j.x0, j.x1 - 1);
        const int32_t sy = int32_t(float(r - j.y0) / float(fh) * float(j.ph));
        uint32_t* out = j.destination + int64_t(r) * j.W;
        for (int32_t x = j.x0; x < j.x1; ++x) {
            const bool isLeft = x < s;
            const uint16_t* pic = isLeft ? j.left : j.right;
            const bool gamma = isLeft ? j.gammaLeft : j.gammaRight;
            const int32_t sx = int32_t(int64_t(x - j.x0) * j.pw / fw);
            const uint16_t* px = pic + (int64_t(sy) * j.pw + sx) * 3;
            const uint32_t L = uint32_t(px[0]) + 2u * px[1] + px[2];
            uint32_t c[3];
            for (int k = 0; k < 3; ++k) c[k] = gamma ? uint32_t(j.gammaTable[px[k]]) >> 8 : uint32_t(px[k] >> 8);
            if (j.marked[L >> 2] && ((x & 3) == (r & 3) || 3 - ((x + 1) & 3) == (r & 3)))
                for (auto& v : c) v = 255 - v;
            if (!j.colour) c[0] = c[1] = c[2] = uint32_t(int32_t(float(c[0] + c[1] + c[2]) / 3.0f));
            out[x] = 0xFF000000u | (c[0] << 16) | (c[1] << 8) | c[2];
        }
    }
}

}  // namespace

int32_t MP_MT_RenderCompareImage(int32_t W, int32_t H, uint32_t* destination, int32_t pictureWidth,
                                 int32_t pictureHeight, const uint16_t* pictureA, const uint16_t* pictureB,
                                 int32_t gammaA, int32_t gammaB, float xa, float ya, float xb, float yb,
                                 int32_t swap, float marker1, float marker2, int32_t markerMode, int32_t colour)
{
    if (!destination || !pictureA || !pictureB || W < 1 || H < 1 || pictureWidth < 1 || pictureHeight < 1) return 0;
    std::unique_ptr<int32_t[]> split(new (std::nothrow) int32_t[H]);
    // Private marker and gamma tables: the interface thread must not refill
    // tables that engine work may be reading.
    std::unique_ptr<uint8_t[]> marked(new (std::nothrow) uint8_t[65536]);
    std::unique_ptr<int32_t[]> gammaTable;
    if (gammaA || gammaB) gammaTable.reset(new (std::nothrow) int32_t[65536]);
    if (!split || !marked || ((gammaA || gammaB) && !gammaTable)) return 0;

    float fx0, fy0, fx1, fy1;
    MP_CalcCenteredFitRect(W, H, pictureWidth, pictureHeight, &fx0, &fy0, &fx1, &fy1);
    // Back to pixels: the relative values are exact quotients of integers.
    const int32_t x0 = int32_t(std::lround(fx0 * float(W))), x1 = int32_t(std::lround(fx1 * float(W)));
    const int32_t y0 = int32_t(std::lround(fy0 * float(H))), y1 = int32_t(std::lround(fy1 * float(H)));
    const uint32_t bg = 0xFF000000u | (MP_UI_GetBackgroundColor() & 0xFFFFFFu);
    for (int32_t y = 0; y < H; ++y) {
        uint32_t* row = destination + int64_t(y) * W;
        if (y < y0 || y >= y1) {
            std::fill_n(row, W, bg);
        } else {
            std::fill_n(row, x0, bg);
            std::fill(row + x1, row + W, bg);
        }
    }
    if (x1 <= x0 || y1 <= y0) return 1;

    float xt = xa, yt = ya, xbm = xb, ybm = yb;
    if (yb < ya) {
        xt = xb;
        yt = yb;
        xbm = xa;
        ybm = ya;
    }
    const int32_t span = x1 - x0 - 1, vspan = y1 - y0 - 1;
    const int32_t ct = int32_t(float(span) * xt) + x0, cb = int32_t(float(span) * xbm) + x0;
    const int32_t rt = int32_t(float(vspan) * yt) + y0, rb = int32_t(float(vspan) * ybm) + y0;
    for (int32_t r = 0; r < H; ++r) {
        if (std::fabs(ybm - yt) <= 0.01f) {
            split[r] = r < rt ? x1 : x0;
        } else if (std::fabs(xbm - xt) > 0.01f) {
            const int32_t den = rb - rt - 1;
            const float tt = den <= 0 ? float(r - rt) : float(r - rt) / float(den);
            split[r] = int32_t((1.0f - tt) * float(ct) + tt * float(cb));
        } else {
            split[r] = ct;
        }
    }

    const int32_t p = int32_t(marker1 * 65535.0f), q = int32_t(marker2 * 65535.0f);
    const int32_t pl = int32_t((marker1 - 1.0f / 22.0f) * 65535.0f), ph = int32_t((marker1 + 1.0f / 22.0f) * 65535.0f);
    const int32_t ql = int32_t((marker2 - 1.0f / 22.0f) * 65535.0f), qh = int32_t((marker2 + 1.0f / 22.0f) * 65535.0f);
    for (int32_t i = 0; i < 65536; ++i) {
        bool m = false;
        switch (markerMode) {
        case 1: m = (pl < i && i < ph) || (ql < i && i < qh); break;
        case 2: m = p <= i && i <= q; break;
        case 3: m = !(p < i && i < q); break;
        default: break;
        }
        marked[i] = m;
    }
    if (gammaTable) MP_FillGammaTable(gammaTable.get(), MP_UI_GetGamma());

    CompareJob job;
    job.W = W;
    job.x0 = x0;
    job.x1 = x1;
    job.y0 = y0;
    job.y1 = y1;
    job.pw = pictureWidth;
    job.ph = pictureHeight;
    job.destination = destination;
    job.left = swap ? pictureB : pictureA;
    job.right = swap ? pictureA : pictureB;
    job.gammaLeft = swap ? gammaB : gammaA;
    job.gammaRight = swap ? gammaA : gammaB;
    job.colour = colour;
    job.split = split.get();
    job.gammaTable = gammaTable.get();
    job.marked = marked.get();
    mp_imaging::RunJobBands(compareRows, &job, y0, y1, std::max(1, MP_UI_GetThreadCount()));
    return 1;
}

int32_t MP_RenderLuminanceBar(int32_t width, int32_t height, uint32_t* destination, float marker1, float marker2,
                              int32_t markerMode, int32_t stripePhase)
{
    if (!destination || width < 1 || height < 1) return 0;
    bool marked[256];
    const int32_t p = int32_t(marker1 * 255.0f), q = int32_t(marker2 * 255.0f);
    const float pl = (marker1 - 1.0f / 22.0f) * 255.0f, ph = (marker1 + 1.0f / 22.0f) * 255.0f;
    const float ql = (marker2 - 1.0f / 22.0f) * 255.0f, qh = (marker2 + 1.0f / 22.0f) * 255.0f;
    for (int32_t g = 0; g < 256; ++g) {
        bool m = false;
        switch (markerMode) {
        case 1: m = (int32_t(pl) < g && g < int32_t(ph)) || (int32_t(ql) < g && g < int32_t(qh)); break;
        case 2: m = p < g && g <= q; break;
        case 3: m = g < 255 && (g < p || g >= q); break;
        default: break;
        }
        marked[g] = m;
    }
    for (int32_t x = 0; x < width; ++x) {
        const int32_t g = int32_t(int64_t(x) * 255 / width);
        int32_t base = markerMode == 0 ? 63 + (g >> 2) : g;
        if (x > 0 && x < width - 1)
            for (int32_t k = 1; k <= 10; ++k)
                if (x == int32_t(int64_t(k) * width / 11)) base = (303 - g) >> 1;
        const int32_t mark = marked[g] ? (176 * base + 80 * (255 - g)) >> 8 : base;
        for (int32_t y = 0; y < height; ++y) {
            int32_t ph6 = (stripePhase + y) % 6;
            if (ph6 < 0) ph6 += 6;
            const bool stripe = x % 6 == ph6 || 5 - ((x + 1) % 6) == ph6;
            const uint32_t v = uint32_t(stripe ? mark : base);
            destination[int64_t(y) * width + x] = 0xFF000000u | v * 0x010101u;
        }
    }
    return 1;
}

namespace {

inline uint32_t packHigh(uint32_t r, uint32_t g, uint32_t b)
{
    return 0xFF000000u | ((r >> 8) << 16) | ((g >> 8) << 8) | (b >> 8);
}

// A is sampled by the clamped samplers, B by the fast ones.
uint32_t sampleA(const MP_CompareViewParams& p, float x, float y)
{
    const int32_t pw = p.widthA, ph = p.heightA;
    if (p.bilinear == 1) {
        uint16_t r, g, b;
        MP_getPixelBilinear16(std::max(0.0f, float(pw) * x - 0.5f), std::max(0.0f, float(ph) * y - 0.5f), pw, ph,
                              p.pictureA, &r, &g, &b);
        return packHigh(r, g, b);
    }
    const int32_t c = std::clamp(int32_t(float(pw) * x), 0, pw - 1);
    const int32_t r = std::clamp(int32_t(float(ph) * y), 0, ph - 1);
    const uint16_t* px = p.pictureA + (int64_t(r) * pw + c) * 3;
    return packHigh(px[0], px[1], px[2]);
}

uint32_t sampleB(const MP_CompareViewParams& p, float x, float y)
{
    const int32_t pw = p.widthB, ph = p.heightB;
    uint32_t r, g, b;
    if (p.bilinear == 1)
        MP_getPixelBilinear32Fast(std::max(0.0f, float(pw) * x - 0.5f), std::max(0.0f, float(ph) * y - 0.5f), pw, ph,
                                  p.pictureB, &r, &g, &b);
    else
        MP_getPixelNearest32Fast(float(pw) * x, float(ph) * y, pw, ph, p.pictureB, &r, &g, &b);
    return packHigh(r, g, b);
}

void compareViewRows(TaskFuncParams t)
{
    const MP_CompareViewParams& p = *MP_GetPtr<const MP_CompareViewParams>(t, 6);
    const float spanX = p.right - p.left, spanY = p.bottom - p.top;
    const float ow = float(p.outputWidth), oh = float(p.outputHeight);
    const int32_t split = p.splitColumn;
    for (int32_t row = MP_FirstRow(t); row < MP_EndRow(t); ++row) {
        const float y = float(row) * spanY / oh + p.top;
        uint32_t* out = p.output + int64_t(row) * p.outputWidth;
        for (int32_t col = 0; col < p.outputWidth; ++col) {
            const bool left = col < split;
            if (p.displayMode == 0 || p.displayMode == 1) {
                const float x = float(col) * spanX / ow + p.left;
                const bool showA = p.displayMode == 0 ? !left : left;
                out[col] = showA ? sampleA(p, x, y) : sampleB(p, x, y);
            } else {
                // Side by side: the right half starts the source window again
                // at the split column.
                const float x = float(left ? col : col - split) * spanX / ow + p.left;
                if (x < 0.0f || x > 1.0f) {
                    out[col] = 0;
                    continue;
                }
                const bool showA = p.displayMode == 2 ? !left : left;
                out[col] = showA ? sampleA(p, x, y) : sampleB(p, x, y);
            }
        }
    }
}

}  // namespace

int32_t MP_MT_RenderCompareView(const MP_CompareViewParams* params)
{
    if (!params || !params->output || !params->pictureA || !params->pictureB) return MP_ZEROPOINTER;
    const MP_CompareViewParams& p = *params;
    if (p.widthA < 1 || p.heightA < 1 || p.widthB < 1 || p.heightB < 1) return MP_INVALIDPARAMETER;
    if (p.outputWidth < 1 || p.outputHeight < 1 || p.displayMode < 0 || p.displayMode > 3) return MP_SUCCESS;
    mp_imaging::RunJobBands(compareViewRows, params, 0, p.outputHeight, std::max(1, MP_UI_GetThreadCount()));
    return MP_SUCCESS;
}
