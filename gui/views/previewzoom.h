#pragma once
// The preview's zoom arithmetic: the zoom slider's raw value (10,000,000 is
// 100 %), the label size it gives, fit-to-screen and the relative view centre.
// Sizes of zero or less give no result, so no division by zero reaches an int.
#include <QSize>

#include <cstdint>
#include <optional>

namespace PreviewZoom {

constexpr int32_t kDivisor = 100000;
constexpr int32_t kOne = 10000000;          // 100 %
constexpr int32_t kMinimum = 1 * kDivisor;  // 1 %
constexpr int32_t kMaximum = 3000 * kDivisor;

// The picture size times raw / kOne, each side truncated; empty without a picture.
QSize LabelSize(QSize picture, int32_t iRaw);
// 99 % of the exact fit of the picture into the view; none without a picture or view.
std::optional<int32_t> FitRaw(QSize view, QSize picture);
// One wheel or shortcut step: x 1.101 up, x 0.9090909 down, at least one raw
// unit; 0 keeps the value. Not clamped.
int32_t StepRaw(int32_t iRaw, int32_t iDelta);
// Relative position of the view's centre on one axis (view size S, scroll
// maximum M, scroll value s); 0.5 when the axis does not scroll.
float CentreRel(int iViewSize, int iMaximum, int iValue);
// The scroll value that puts the relative point x in the view's centre.
int ScrollForCentre(float fRel, int iViewSize, int iMaximum);

}  // namespace PreviewZoom
