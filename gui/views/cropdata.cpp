#include "gui/views/cropdata.h"

#include <algorithm>

void SCropAspect::Set(float w, float h, quint32 preset)
{
    fW = std::clamp(w, 1.0f, 999.99f);
    fH = std::clamp(h, 1.0f, 999.99f);
    iPreset = preset;
}

SCropData::SCropData() { Clear(); }

void SCropData::Clear()
{
    bUsed = false;
    cropRect.SetValues(0.0f, 0.0f, 1.0f, 1.0f);
    fAspect = -1.0f;
    fGuideFraction = -1.0f;
    bShowCentre = false;
    bSymmetric = false;
    bGuideMirrorH = false;
    bGuideMirrorV = false;
    iGuideType = 0;
    aspect.fW = -1.0f;
    aspect.fH = -1.0f;
    aspect.Set(aspect.fW, aspect.fH, 0);
    bTextBottom = true;
    bTextBackground = false;
    iTextSize = 1;
    strText.clear();
    strFont = QStringLiteral("Arial");
}
