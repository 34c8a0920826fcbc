#include "document/exposureseries.h"

#include <cmath>
#include <cstdlib>

#include "document/docoptions.h"
#include "document/docservices.h"
#include "engine/mp_log.h"
#include "engine/mp_values.h"

namespace {

FREE_IMAGE_FILTER ScaleFilter(int index)
{
    switch (index) {
    case 0: return FILTER_BOX;
    case 1: return FILTER_BILINEAR;
    case 2: return FILTER_BSPLINE;
    case 3: return FILTER_BICUBIC;
    case 4: return FILTER_CATMULLROM;
    case 5: return FILTER_LANCZOS3;
    default: return FILTER_BILINEAR;
    }
}

}  // namespace

FIBITMAP* CExposureSeries::RescaleBitmap(FIBITMAP* pBitmap, float fFactor, int iTargetWidth, int iTargetHeight)
{
    const SRawImportOptions options = Doc::RawImportOptions();
    const double percent = Doc::FilterPluginMode() ? 100.0 : options.m_dScalePercent;
    double r = std::sqrt(percent * 0.01);
    if (fFactor > 0.0f) r = r * fFactor;
    const int64_t P = static_cast<int64_t>(100.0 * r);

    if (!pBitmap) return pBitmap;

    const int64_t W = FreeImage_GetWidth(pBitmap);
    const int64_t H = FreeImage_GetHeight(pBitmap);
    double w = static_cast<double>(std::max<int64_t>(1, W * P / 100));
    double h = static_cast<double>(std::max<int64_t>(1, H * P / 100));
    if (w < 32.25 || h < 32.25) {
        const double d = std::min(w / 32.25, h / 32.25);
        w /= d;
        h /= d;
    }
    while (w * h / 1000000.0 > 715.827881) {
        w *= 0.995;
        h *= 0.995;
    }
    if (iTargetWidth > 0 && iTargetHeight > 0) {
        w = iTargetWidth;
        h = iTargetHeight;
    }
    if (std::abs(static_cast<double>(W) - w) < 1.0 && std::abs(static_cast<double>(H) - h) < 1.0) return pBitmap;

    const double start = MP_TimerStart();
    MP_Log("ReScaling Image: %lld,%lld -> %f,%f\n", static_cast<long long>(W), static_cast<long long>(H), w, h);
    FIBITMAP* scaled = FreeImage_Rescale(pBitmap, static_cast<int>(w), static_cast<int>(h),
                                         ScaleFilter(options.m_iScaleFilter));
    if (scaled) {
        MP_Log("Clone Metadata\n");
        FreeImage_CloneMetadata(scaled, pBitmap);
        MP_Log("Unload Source Image\n");
        FreeImage_Unload(pBitmap);
        pBitmap = scaled;
    }
    MP_Log("ReScaling finsihed - %11.4f ms\n", MP_TimerElapsedMs(start));
    return pBitmap;
}
