#pragma once
// The exposure series, the open document. Its IExposure part is the series
// size and the merged result.
#include <FreeImage.h>

#include "document/exposure.h"

class CExposureSeries : public IExposure
{
public:
    CExposureSeries() = default;
    ~CExposureSeries() override = default;

    // Scales a freshly read bitmap to the working size of the RAW import
    // options (factor <= 0: none; both targets > 0 force that size). Returns
    // the bitmap to use: the argument when nothing changed or the rescale
    // failed, otherwise a new one (the argument is then unloaded).
    static FIBITMAP* RescaleBitmap(FIBITMAP* pBitmap, float fFactor, int iTargetWidth, int iTargetHeight);
};
