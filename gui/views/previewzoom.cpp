#include "gui/views/previewzoom.h"

#include <algorithm>

namespace PreviewZoom {

QSize LabelSize(QSize picture, int32_t iRaw)
{
    if (picture.width() <= 0 || picture.height() <= 0 || iRaw <= 0) return QSize(0, 0);
    const int64_t w = int64_t(picture.width()) * iRaw / kOne;
    const int64_t h = int64_t(picture.height()) * iRaw / kOne;
    return QSize(int(std::min<int64_t>(w, 1 << 30)), int(std::min<int64_t>(h, 1 << 30)));
}

std::optional<int32_t> FitRaw(QSize view, QSize picture)
{
    const double W = view.width(), H = view.height();
    const double w = picture.width(), h = picture.height();
    if (W <= 0 || H <= 0 || w <= 0 || h <= 0) return std::nullopt;
    const double factor = (W / H >= w / h) ? H / h : W / w;
    const double raw = factor * 99.0 * kDivisor;
    return int32_t(std::clamp(raw, 0.0, double(kMaximum) * 2.0));
}

int32_t StepRaw(int32_t iRaw, int32_t iDelta)
{
    // Exact decimal factors in integers: a double product may land just
    // below the whole number and truncate one unit short.
    const int64_t v = iRaw;
    if (iDelta < 0) {
        const int64_t t = v * 9090909 / 10000000;
        return int32_t(t == v ? v - 1 : t);
    }
    if (iDelta > 0) {
        const int64_t t = std::min<int64_t>(v * 1101 / 1000, INT32_MAX - 1);
        return int32_t(t == v ? v + 1 : t);
    }
    return iRaw;
}

float CentreRel(int iViewSize, int iMaximum, int iValue)
{
    if (iMaximum < 1 || iViewSize + iMaximum <= 0) return 0.5f;
    return (float(iViewSize) * 0.5f + float(iValue)) / float(iViewSize + iMaximum);
}

int ScrollForCentre(float fRel, int iViewSize, int iMaximum)
{
    if (iMaximum < 1) return 0;
    const float r = std::clamp((fRel - 0.5f) * float(iViewSize + iMaximum) / float(iMaximum) + 0.5f, 0.0f, 1.0f);
    return int(r * float(iMaximum));
}

}  // namespace PreviewZoom
