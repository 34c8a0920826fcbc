#pragma once
// Values shared by the colour module's views and files.
#include <QColor>
#include <QImage>
#include <QPointF>

namespace ColorModule {

// Colour reported with a reset picking point, and the position of both
// picking points after a reset.
inline const QColor kMarkerRed(255, 0, 0, 255);
inline constexpr QPointF kNoPoint(-1.0, -1.0);
inline constexpr float kZeroFactor = 0.0f * 7.5f;
// Pens and fills of the views; the dark pair 31 and 63 are the pens of
// widths 3 and 1.
inline const QColor kGrey159(159, 159, 159, 255);
inline const QColor kGrey111(111, 111, 111, 255);
inline const QColor kWhite(255, 255, 255, 255);
inline const QColor kGrey31(31, 31, 31, 255);
inline const QColor kGrey63(63, 63, 63, 255);
inline const QColor kGrey23(23, 23, 23, 255);
// Two sizes of the colour controls' layout (fixed, not scaled by the screen).
inline constexpr float kControlSizeLarge = 1.5f * 26.0f;
inline constexpr float kControlSize = 26.0f;
// Layer settings files.
inline constexpr const char* kLayerFileExtension = "cml";
inline constexpr const char* kVersionMajor = "VersionMajor";
inline constexpr const char* kVersionMinor = "VersionMinor";

// Images shared by every colour-image view: made by the first view,
// released by the last.
struct SSharedImages
{
    QImage m_Images[3];
    int m_iWidth = 0;
    int m_iHeight = 0;
};
SSharedImages& SharedImages();
// Releases them; logs when there is nothing left to release.
void CleanUpSharedImages();

}  // namespace ColorModule
