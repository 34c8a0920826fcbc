#include "engine/kernels/mp_hdr_fusion32.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "engine/mp_powtables.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

int32_t MP_CalcHDRFusion32(const SMergeInput* record, int32_t firstRow, int32_t endRow, int32_t progressId)
{
    if (!record || !record->m_pOutputBitmap) return MP_ZEROPOINTER;
    FIBITMAP* bmp = record->m_pOutputBitmap;
    const int32_t w = record->m_iWidth, h = record->m_iHeight;
    if (FreeImage_GetImageType(bmp) != FIT_RGBF || int32_t(FreeImage_GetWidth(bmp)) != w ||
        int32_t(FreeImage_GetHeight(bmp)) != h || w < 1 || h < 1)
        return MP_INVALIDPARAMETER;

    int32_t slots[SMergeInput::kSlots];
    int32_t n = 0;
    for (int32_t k = 0; k < SMergeInput::kSlots; ++k)
        if (MP_MergeSlotWeighted(*record, k)) slots[n++] = k;

    std::unique_ptr<float[]> weights(new (std::nothrow) float[size_t(w) * size_t(SMergeInput::kSlots + 1)]);
    if (!weights) return MP_OUTOFMEMORY;
    float* sums = weights.get() + size_t(w) * SMergeInput::kSlots;

    const float gamma = MP_UI_GetGamma();
    firstRow = std::max(firstRow, 0);
    endRow = std::min(endRow, h);
    constexpr float kUnit = 1.0f / 65535.0f;

    float lo = 100000.0f, hi = 0.0f;
    for (int32_t y = firstRow; y < endRow; ++y) {
        if (y % 128 == 0) ReportProgress(progressId, float(y) / float(h) * 0.4f);
        const size_t row = size_t(y) * size_t(w);
        for (int32_t x = 0; x < w; ++x) {
            float s = 0.0f;
            for (int32_t i = 0; i < n; ++i) {
                const int32_t k = slots[i];
                const int32_t e = int32_t(record->m_pWeightMap[k][row + x]) +
                                  2 * int32_t(MP_WeightCorrectionLUT[int32_t(record->m_pMWMap[k][row + x]) + 32768]);
                const float wk = std::max(float(e) * kUnit, kUnit) * 1.0f;
                weights[size_t(i) * size_t(w) + size_t(x)] = wk;
                s += wk;
            }
            sums[x] = s;
        }
        auto* line = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bmp, h - 1 - y));
        for (int32_t x = 0; x < w; ++x) {
            const float inv = sums[x] > 0.0f ? 1.0f / sums[x] : 0.0f;
            float c[3] = {0.0f, 0.0f, 0.0f};
            for (int32_t i = 0; i < n; ++i) {
                const float f = inv * weights[size_t(i) * size_t(w) + size_t(x)];
                const uint16_t* p = record->m_pBuffer[slots[i]] + (row + size_t(x)) * 3;
                for (int ch = 0; ch < 3; ++ch) c[ch] += float(p[ch]) * kUnit * f;
            }
            line[x].red = c[0];
            line[x].green = c[1];
            line[x].blue = c[2];
            const float mean = (c[0] + c[1] + c[2]) / 3.0f;
            lo = std::min(lo, mean);
            hi = std::max(hi, mean);
        }
    }
    ReportProgress(progressId, 0.25f);

    // Equal means (a one-coloured picture) or an empty range have no span to
    // stretch: the values are only linearised, so no inf or NaN is saved.
    float offset = 0.0f, scale = 1.0f;
    if (hi > lo) {
        const float s = 1.0f / (hi - lo);
        if (std::isfinite(s)) {
            offset = lo;
            scale = s;
        }
    }
    for (int32_t y = firstRow; y < endRow; ++y) {
        if (y % 128 == 0) ReportProgress(progressId, float(y) / float(h) * 0.4f + 0.4f);
        auto* line = reinterpret_cast<float*>(FreeImage_GetScanLine(bmp, h - 1 - y));
        for (int32_t i = 0; i < w * 3; ++i) line[i] = std::pow(std::max((line[i] - offset) * scale, 0.0f), gamma);
    }
    ReportProgress(progressId, 0.8f);
    return MP_SUCCESS;
}
