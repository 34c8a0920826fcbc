#include "document/exposureseries.h"

#include <cmath>
#include <cstdlib>

#include "document/docoptions.h"
#include "document/docservices.h"
#include "engine/imaging/mp_imagefile.h"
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

double CExposureSeries::LoadScalePercent()
{
    return Doc::FilterPluginMode() ? 100.0 : Doc::RawImportOptions().m_dScalePercent;
}

FIBITMAP* CExposureSeries::RescaleBitmap(FIBITMAP* pBitmap, float fFactor, int iTargetWidth, int iTargetHeight)
{
    const SRawImportOptions options = Doc::RawImportOptions();
    const double percent = LoadScalePercent();

    if (!pBitmap) return pBitmap;

    const int64_t W = FreeImage_GetWidth(pBitmap);
    const int64_t H = FreeImage_GetHeight(pBitmap);
    // The loader checks the memory and the size of the same working picture.
    const MP_LoadWorkingSize size = MP_ImageLoadWorkingSize(uint64_t(W), uint64_t(H), percent, double(fFactor));
    double w = static_cast<double>(size.width);
    double h = static_cast<double>(size.height);
    if (iTargetWidth > 0 && iTargetHeight > 0) {
        w = iTargetWidth;
        h = iTargetHeight;
    } else if (!size.rescaled) {
        return pBitmap;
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
