#pragma once
// The crop record exchanged between the crop window and the main window: a
// rectangle relative to the picture, the aspect to keep, the overlay guides
// and the caption painted into saved results.
#include <QString>
#include <QtGlobal>

#include "gui/foundation/boundedvalue.h"

struct SCropAspect
{
    quint32 iPreset = 0;
    // The picture's own proportions (the larger side 1 or more, the other 1).
    float fImageW = 1.0f;
    float fImageH = 1.0f;
    float fW = 1.0f;
    float fH = 1.0f;

    // Proportions limited to [1, 999.99].
    void Set(float w, float h, quint32 preset);
};

struct SCropData
{
    SCropData();
    // Everything back to "whole picture, no caption", except the measured
    // picture proportions.
    void Clear();

    bool bUsed = false;
    CBoundedValue4 cropRect{range01};
    float fAspect = -1.0f;  // width / height; <= 0 free
    float fGuideFraction = -1.0f;
    bool bShowCentre = false;
    bool bSymmetric = false;
    bool bGuideMirrorH = false;
    bool bGuideMirrorV = false;
    quint32 iGuideType = 0;  // 0 none, 1 grid lines, 2 spiral
    SCropAspect aspect;
    bool bTextBottom = true;
    bool bTextBackground = false;
    quint32 iTextSize = 1;  // 0 small, 1 medium, 2 large
    QString strText;
    QString strFont;
};

struct SCropWindowResult
{
    bool bCancelled = true;
    SCropData data;
};
