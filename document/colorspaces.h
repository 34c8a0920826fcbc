#pragma once
// RGB to XYZ (D50) matrices of the colour spaces of the RAW import options,
// in the order of its colour-space choice, and XYZ (D50) to linear sRGB.
constexpr int kColorSpaceCount = 16;
extern const float g_afColorSpaceToXYZ[kColorSpaceCount][9];
extern const float g_afXYZToLinearSRGB[9];

// White-balance temperatures of the import options swap sides around about
// 6485 K before they reach the white-value measurement (1000 <-> 16500);
// values outside 1000..16500 (the automatic -1) pass unchanged.
float MirrorWhiteBalanceTemperature(float fKelvin);
