#include "document/dcttransform.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

const uint8_t g_aZigZagOrder[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                    12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                    35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                    58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

namespace {

constexpr float kSqrtHalf = 0.70710677f;

// Cosine tables over m = a x (2b + 1), a, b = 0..7.
struct SCosTables
{
    int32_t ci[106];
    float cf[106];
    float cg[106];
    SCosTables()
    {
        for (int m = 0; m < 106; ++m) {
            const float c = std::cos(float(m) * 3.1415927f * 0.0625f);
            ci[m] = int32_t(c * 2048.0f);
            cf[m] = c * 0.25f * 0.015625f * 0.00048828125f;
            cg[m] = c * 0.00048828125f * 0.25f * 64.0f;
        }
    }
};

const SCosTables& Tables()
{
    static const SCosTables t;
    return t;
}

void ForwardBlock(const uint16_t* src, uint16_t* dst, int width, const SCosTables& t)
{
    float s[8][8];  // [u][r]
    for (int r = 0; r < 8; ++r) {
        const uint16_t* row = src + r * width;
        for (int u = 0; u < 8; ++u) {
            int32_t sum = 0;
            for (int j = 0; j < 8; ++j) sum += int32_t(row[j]) * t.ci[u * (2 * j + 1)];
            s[u][r] = float(sum);
        }
    }
    for (int v = 0; v < 8; ++v) {
        const float sv = v == 0 ? kSqrtHalf : 1.0f;
        for (int u = 0; u < 8; ++u) {
            const float su = u == 0 ? kSqrtHalf : 1.0f;
            float sum = 0.0f;
            for (int r = 0; r < 8; ++r) sum += s[u][r] * t.cf[v * (2 * r + 1)];
            float d = sum * sv * su;
            if (d < -32767.0f) d = -32767.0f;
            if (d > 32767.0f) d = 32767.0f;
            dst[v * width + u] = uint16_t(int32_t(d + 32767.5f));
        }
    }
}

void InverseBlock(const uint16_t* src, uint16_t* dst, int width, const SCosTables& t)
{
    float g[8][8];  // [v][x]
    for (int v = 0; v < 8; ++v) {
        const uint16_t* row = src + v * width;
        for (int x = 0; x < 8; ++x) {
            int32_t sum = 0;
            for (int u = 1; u < 8; ++u) sum += (int32_t(row[u]) - 32767) * t.ci[u * (2 * x + 1)];
            g[v][x] = float(sum) + float((int32_t(row[0]) - 32767) * 2048) * kSqrtHalf;
        }
    }
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            float p = g[0][x] * t.cg[0] * kSqrtHalf;
            for (int v = 1; v < 8; ++v) p += g[v][x] * t.cg[v * (2 * y + 1)];
            if (p < 0.0f) p = 0.0f;
            if (p > 65535.0f) p = 65535.0f;
            dst[y * width + x] = uint16_t(p);
        }
    }
}

template <typename F>
void ForEachBlock(const uint16_t* src, uint16_t* dst, int width, int height, F f)
{
    if (!src || !dst || width < 8 || height < 8) return;
    const SCosTables& t = Tables();
    for (int by = 0; by + 8 <= height; by += 8)
        for (int bx = 0; bx + 8 <= width; bx += 8) {
            const size_t at = size_t(by) * size_t(width) + size_t(bx);
            f(src + at, dst + at, width, t);
        }
}

// ---- layout steps (n = width x height pixels)

void ToPlanes(const uint16_t* interleaved, uint16_t* planes, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        planes[i] = interleaved[3 * i];
        planes[n + i] = interleaved[3 * i + 1];
        planes[2 * n + i] = interleaved[3 * i + 2];
    }
}

void FromPlanes(const uint16_t* planes, uint16_t* interleaved, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        interleaved[3 * i] = planes[i];
        interleaved[3 * i + 1] = planes[n + i];
        interleaved[3 * i + 2] = planes[2 * n + i];
    }
}

// Coefficients of all blocks by zig-zag position, then the right edge
// columns of the block rows, then the rows below the blocks.
void ToCoefficientOrder(const uint16_t* plane, uint16_t* out, int width, int height)
{
    const int w8 = width & ~7, h8 = height & ~7;
    size_t o = 0;
    for (int k = 0; k < 64; ++k) {
        const int r = g_aZigZagOrder[k] >> 3, c = g_aZigZagOrder[k] & 7;
        for (int by = 0; by < h8; by += 8)
            for (int bx = 0; bx < w8; bx += 8) out[o++] = plane[size_t(by + r) * size_t(width) + size_t(bx + c)];
    }
    for (int y = 0; y < h8; ++y)
        for (int x = w8; x < width; ++x) out[o++] = plane[size_t(y) * size_t(width) + size_t(x)];
    for (int y = h8; y < height; ++y)
        for (int x = 0; x < width; ++x) out[o++] = plane[size_t(y) * size_t(width) + size_t(x)];
}

void FromCoefficientOrder(const uint16_t* in, uint16_t* plane, int width, int height)
{
    const int w8 = width & ~7, h8 = height & ~7;
    size_t o = 0;
    for (int k = 0; k < 64; ++k) {
        const int r = g_aZigZagOrder[k] >> 3, c = g_aZigZagOrder[k] & 7;
        for (int by = 0; by < h8; by += 8)
            for (int bx = 0; bx < w8; bx += 8) plane[size_t(by + r) * size_t(width) + size_t(bx + c)] = in[o++];
    }
    for (int y = 0; y < h8; ++y)
        for (int x = w8; x < width; ++x) plane[size_t(y) * size_t(width) + size_t(x)] = in[o++];
    for (int y = h8; y < height; ++y)
        for (int x = 0; x < width; ++x) plane[size_t(y) * size_t(width) + size_t(x)] = in[o++];
}

void RowDeltasForward(uint16_t* buf, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        uint16_t* row = buf + size_t(y) * size_t(width) * 3;
        for (int ch = 0; ch < 3; ++ch) {
            uint16_t prev = row[ch];
            for (int x = 1; x < width; ++x) {
                const uint16_t v = row[3 * x + ch];
                row[3 * x + ch] = uint16_t(32768 + (v >> 1) - (prev >> 1));
                prev = v;
            }
        }
    }
}

void RowDeltasInverse(uint16_t* buf, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        uint16_t* row = buf + size_t(y) * size_t(width) * 3;
        for (int ch = 0; ch < 3; ++ch)
            for (int x = 1; x < width; ++x)
                row[3 * x + ch] = uint16_t(int32_t(row[3 * (x - 1) + ch]) + 2 * int32_t(row[3 * x + ch]) - 65536);
    }
}

void BytePlanesForward(uint16_t* buf, uint16_t* scratch, size_t n)
{
    std::memcpy(scratch, buf, n * 6);
    auto* out = reinterpret_cast<uint8_t*>(buf);
    for (size_t i = 0; i < n * 3; ++i) {
        out[i] = uint8_t(scratch[i] & 0xFF);
        out[n * 3 + i] = uint8_t(scratch[i] >> 8);
    }
}

void BytePlanesInverse(uint16_t* buf, uint16_t* scratch, size_t n)
{
    std::memcpy(scratch, buf, n * 6);
    const auto* in = reinterpret_cast<const uint8_t*>(scratch);
    for (size_t i = 0; i < n * 3; ++i) buf[i] = uint16_t(in[i] | (uint16_t(in[n * 3 + i]) << 8));
}

void CosineForward(uint16_t* buf, uint16_t* scratch, int width, int height, bool bZigZag)
{
    const size_t n = size_t(width) * size_t(height);
    ToPlanes(buf, scratch, n);
    std::memcpy(buf, scratch, n * 6);
    for (int p = 0; p < 3; ++p) MP_DCTCompressRGB48Worker(scratch + p * n, buf + p * n, width, height);
    if (!bZigZag) return;
    for (int p = 0; p < 3; ++p) ToCoefficientOrder(buf + p * n, scratch + p * n, width, height);
    std::memcpy(buf, scratch, n * 6);
}

void CosineInverse(uint16_t* buf, uint16_t* scratch, int width, int height, bool bZigZag)
{
    const size_t n = size_t(width) * size_t(height);
    if (bZigZag)
        for (int p = 0; p < 3; ++p) FromCoefficientOrder(buf + p * n, scratch + p * n, width, height);
    else
        std::memcpy(scratch, buf, n * 6);
    // buf takes the planes (edge samples included), then the inverse blocks.
    std::memcpy(buf, scratch, n * 6);
    for (int p = 0; p < 3; ++p) MP_DCTDecompressRGB48Worker(scratch + p * n, buf + p * n, width, height);
    std::memcpy(scratch, buf, n * 6);
    FromPlanes(scratch, buf, n);
}

bool Transform(uint16_t* buf, int width, int height, int mode, uint16_t* scratch, bool forward)
{
    if (!buf || width <= 0 || height <= 0) return false;
    const uint64_t n = uint64_t(width) * uint64_t(height);
    if (n > SIZE_MAX / 6) return false;
    uint16_t* own = nullptr;
    if ((mode & (1 | 4 | 8)) && !scratch) {
        own = static_cast<uint16_t*>(std::malloc(size_t(n) * 6));
        if (!own) return false;
        scratch = own;
    }
    if (forward) {
        if (mode & 2) RowDeltasForward(buf, width, height);
        if (mode & 1) BytePlanesForward(buf, scratch, size_t(n));
        if (mode & 4) CosineForward(buf, scratch, width, height, false);
        if (mode & 8) CosineForward(buf, scratch, width, height, true);
    } else {
        if (mode & 8) CosineInverse(buf, scratch, width, height, true);
        if (mode & 4) CosineInverse(buf, scratch, width, height, false);
        if (mode & 1) BytePlanesInverse(buf, scratch, size_t(n));
        if (mode & 2) RowDeltasInverse(buf, width, height);
    }
    std::free(own);
    return true;
}

}  // namespace

void MP_DCTCompressRGB48Worker(const uint16_t* pSource, uint16_t* pDestination, int iWidth, int iHeight)
{
    ForEachBlock(pSource, pDestination, iWidth, iHeight, ForwardBlock);
}

void MP_DCTDecompressRGB48Worker(const uint16_t* pSource, uint16_t* pDestination, int iWidth, int iHeight)
{
    ForEachBlock(pSource, pDestination, iWidth, iHeight, InverseBlock);
}

bool MP_DCTCompressRGB48(uint16_t* pBuffer, int iWidth, int iHeight, int iMode, uint16_t* pScratch)
{
    return Transform(pBuffer, iWidth, iHeight, iMode, pScratch, true);
}

bool MP_DCTDecompressRGB48(uint16_t* pBuffer, int iWidth, int iHeight, int iMode, uint16_t* pScratch)
{
    return Transform(pBuffer, iWidth, iHeight, iMode, pScratch, false);
}
