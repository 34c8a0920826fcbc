#include "engine/mp_kernelprops.h"

#include <atomic>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <limits>

namespace {

// ---------------------------------------------------------------------------
// Three-dimensional effect names: the user interface passes them to the
// executor; they have a geometry row and no CPU entry.
// ---------------------------------------------------------------------------
constexpr const char* k3dNames[] = {
    "MP_calcPixel3dshowz", "MP_calcPixel3dsmooth", "MP_calcPixel3dstereo",
    "MP_calcPixel3dfocallength", "MP_calcPixel3ddepthfog", "MP_calcPixel3dlight",
    "MP_calcPixel3dsnowcover", "MP_calcPixel3dstructure", "MP_calcPixel3draytrace",
    "MP_calcPixel3ddof", "MP_calcPixel3drotation",
};

// ---------------------------------------------------------------------------
// Kernels that must see the whole image at once (geometric transforms,
// directional and iterated blurs, effects placed relative to the image).
// ---------------------------------------------------------------------------
constexpr const char* kUnsplittable[] = {
    "MP_calcPixelRAWGeometry", "MP_calcPixelRotate", "MP_calcPixelChromaticZoom",
    "MP_calcPixelKaleidoskop", "MP_calcPixelAddFrame", "MP_calcPixelTrapez",
    "MP_calcPixelOffset", "MP_calcPixelPerspective", "MP_calcPixelScissor",
    "MP_calcPixelStretch", "MP_calcPixelHorizon", "MP_calcPixelPointilize",
    "MP_calcPixelDissolve", "MP_calcPixelHorMirror", "MP_calcPixelVerMirror",
    "MP_calcPixelTwirl", "MP_calcPixelVignette", "MP_calcPixelMagnet",
    "MP_calcPixelWarp", "MP_calcPixelDirBlur", "MP_calcPixelHorBlur",
    "MP_calcPixelVerBlur", "MP_calcPixelDirSharpen", "MP_calcPixelGradientSharpen",
    "MP_calcPixelKernelSharpen", "MP_calcPixelKernelRGBSharpen", "MP_calcPixelLocalKernelSharpen",
    "MP_calcPixelAirbag", "MP_calcPixelFocus", "MP_calcPixelBorder",
    "MP_calcPixelRadialBlur", "MP_calcPixelLensCorrection", "MP_calcPixelChromaticMove",
    "MP_calcPixelUnderWater", "MP_calcPixelWaveDistort", "MP_calcPixelCenterLight",
    "MP_calcPixelTiltFog", "MP_calcPixelFlash", "MP_calcPixelTiltColor",
    "MP_calcPixelTiltGamma", "MP_calcPixelTiltShift", "MP_calcPixelMandelbrot",
    "MP_calcPixelPopart", "MP_calcPixelOelbild", "MP_calcPixelPaintbrush",
    "MP_calcPixelAquaPaintbrush", "MP_calcPixelChalkPaint", "MP_calcPixelKirlian",
    "MP_calcPixelFire", "MP_calcPixelSmoke", "MP_calcPixelSoftKirlian",
    "MP_calcPixelFluidKirlian", "MP_calcPixelGaussSmooth", "MP_calcPixelGaussSaturationSmooth",
    "MP_calcPixelReduceVignette", "MP_calcPixelGaussAura", "MP_calcPixelFotoMosaik",
    "MP_calcPixelThemeMosaik", "MP_calcPixelLightPaint",
};

// ---------------------------------------------------------------------------
// Mask kernels of the operator chain.
// ---------------------------------------------------------------------------
constexpr const char* kMaskKernels[] = {
    "MP_calcPixelMaskRemove", "MP_calcPixelMaskDetail", "MP_calcPixelMaskNonDetail",
    "MP_calcPixelMaskLuminance", "MP_calcPixelMaskSaturation", "MP_calcPixelMaskColor",
    "MP_calcPixelMaskHighlights", "MP_calcPixelMaskMidtones", "MP_calcPixelMaskShadows",
    "MP_calcPixelMaskChannelR", "MP_calcPixelMaskChannelG", "MP_calcPixelMaskChannelB",
    "MP_calcPixelMaskMinMax", "MP_calcPixelMaskGradation", "MP_calcPixelMaskGradient",
    "MP_calcPixelMaskVignette", "MP_calcPixelMaskSkin", "MP_calcPixelMaskProtectSkin",
    "MP_calcPixelMaskSky", "MP_calcPixelMaskGrass", "MP_calcPixelMaskArtifacts",
};

// ---------------------------------------------------------------------------
// Tone-mapping kernels.
// ---------------------------------------------------------------------------
constexpr const char* kTMKernels[] = {
    "MP_calcPixelTMmeandiff", "MP_calcPixelTMmeanlog", "MP_calcPixelTMmeanlin",
    "MP_calcPixelTMmeanexp", "MP_calcPixelTMfattal", "MP_calcPixelTMgradlum",
    "MP_calcPixelTMconstgradlum", "MP_calcPixelTMsigmoid", "MP_calcPixelTMlummeangrad",
    "MP_calcPixelTMintense", "MP_calcPixelTMitercontrast", "MP_calcPixelTMiterbrillance",
    "MP_calcPixelRetinex", "MP_calcPixelLumRetinex",
};

// ---------------------------------------------------------------------------
// Kernels that read the chain's input image.
// ---------------------------------------------------------------------------
constexpr const char* kOriginalImageKernels[] = {
    "MP_calcPixelOriginalBlend", "MP_calcPixelDeNoiseRecover",
};

// ---------------------------------------------------------------------------
// Kernels that may use OpenCL unless their force-CPU flag is set.
// ---------------------------------------------------------------------------
constexpr const char* kForceCPUGroup[] = {
    "MP_calcPixelSyntheticExposePicture", "MP_calcPixelColorSpaceConversion", "MP_calcPixelDeNoiseLumHD",
    "MP_calcPixelHDLumSharpen", "MP_calcPixelHDRlumentropy", "MP_calcPixelHDRlumrgb",
    "MP_calcPixelHDRlinear", "MP_calcPixelHDRloglinear", "MP_calcPixelHDRquadriclinear",
    "MP_calcPixelHDRsatlig",
};

// ---------------------------------------------------------------------------
// Kernels that may always use OpenCL. Every other key stays on the CPU.
// ---------------------------------------------------------------------------
constexpr const char* kOpenCLKernels[] = {
    "MP_calcPixelChromaticAberration", "MP_calcPixelPencilPaint", "MP_calcPixelColorClouds",
    "MP_calcPixelDeNoiseBanding", "MP_calcPixelPlastics", "MP_calcPixelWarp",
    "MP_calcPixelHDRfocusstacklin", "MP_calcPixelHDRfocusstacklum", "MP_calcPixelHDRfocusstackrgb",
    "MP_calcPixelHDRfocusstackvar", "MP_calcPixelHDRfocusstackmse", "MP_calcPixelHDRfocusstackmce",
};

// ---------------------------------------------------------------------------
// Kernels with the loopstep factor 0.9 (every other name: 1.0).
// ---------------------------------------------------------------------------
constexpr const char* kLoopstep09[] = {
    "MP_calcPixelTMfattal", "MP_calcPixelTMgradlum", "MP_calcPixelTMconstgradlum",
    "MP_calcPixelTMmeanlog", "MP_calcPixelTMmeanexp", "MP_calcPixelTMlummeangrad",
    "MP_calcPixelTMmeanlin", "MP_calcPixelTMmeandiff", "MP_calcPixelTMitercontrast",
    "MP_calcPixelTMiterbrillance",
};

// ---------------------------------------------------------------------------
// Reach of each kernel in pixels at the image scale. GradationLagrange and the
// three-dimensional names have no entry (default MP_MAX_KERNEL_HEIGHT).
// ---------------------------------------------------------------------------
constexpr MP_KernelRadiusEntry kRadius[] = {
    {"MP_calcPixelRAWGeometry", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelOriginalBlend", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelSyntheticExposePicture", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelReExposePicture", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelColorIntensity", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelColorVibrance", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelSmartColorVibrance", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelColorMix", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelColorTemperature", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelDaytime", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelYeartime", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelPastell", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelWeighedBW", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelHalfWeighedBW", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelWeighedRGB", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelFlattenLuminance", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelColorTint", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelbwpoint", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelmanualbwpoint", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelautomaticbwpoint", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelManualRGBpoint", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelLightShadow", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelColorLightShadow", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelExposureValue", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelBalanceShadowLight", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelBalanceRGBShadowLight", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelColorHarmonic", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelLightPaint", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelGaussSmooth", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelGaussSaturationSmooth", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelReduceVignette", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelGaussAura", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelBalanceChroma", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelNeonLight", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelBasicTools", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelHighlightProtect", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelHighlightRecover", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelAddGrain", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelFractalGrain", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelFractalHSVGrain", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelFractalHSLGrain", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelAnalogGrain", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelAnalogHSVGrain", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelAnalogHSLGrain", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelHSL", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelAdjustHSL", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelHueShift", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelHueExpose", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelVignette", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelCenterLight", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelLensCorrection", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelChromaticMove", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelTiltFog", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelFlash", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelTiltColor", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelTiltGamma", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelBWcorrection", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelToneCalibrate", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelRGBTransform", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelAutoRGBTransform", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelRetinex", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelLumRetinex", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelHistogramEqualize", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelWhitebalance", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelLogGradationLagrange", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelAdjustLuminance", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelColorGradation", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelLogColorGradation", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelDynamicLuminance", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelDoubleDynamicLuminance", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelBleachBypass", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelPosterize", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelChalkPaint", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelUnderWater", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelColorSolarize", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelGreyscale", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelColorFilter", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelNegative", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelGammaColor", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelSigmoidColor", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelSepia", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelColorBalance", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelColorExchange", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelColorPalette", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelColorSpectrum", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelC64", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelHalftone", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelPainting", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelBubble", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelAirbag", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelRotate", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelChromaticZoom", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelKaleidoskop", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelAddFrame", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelTrapez", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelOffset", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelPerspective", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelScissor", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelStretch", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelHorizon", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelPointilize", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelDissolve", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelHorMirror", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelVerMirror", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelTwirl", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelMagnet", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelWaveDistort", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelBorder", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelColorSpaceConversion", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelSinCity", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelInvSinCity", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelStars", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelOrnament", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelReflection", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelMoon", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelGlasStruct", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelCubify", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelLightBorder", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelLightWindow", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelFaultExposure", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelStructureTone", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelStructureDust", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelStructureLight", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelStructureGlow", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelStructureLaser", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelStructureSpot", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelStructureFirework", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelStructureDouble", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelStructureFilmframe", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelStructureProjection", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelStructureVignette", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelStructureCloth", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelStructureLinen", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelStructureCrack", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelStructureStone", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelStructurePaper", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelStructureMetal", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelStructureWave", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelStructurePuzzle", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelAddMicroStructure", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelAging", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelFlags", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelMotiv", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelHWMotiv", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelLensFlare", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelLensGlow", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelRain", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelHatching", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelSnow", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelAirBubbles", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelSoapBubbles", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelRegenbogen", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelPolarLight", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelPopart", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelPsycho", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelSoftAstroDetail", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelSoftContrast", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelLuminanceContrast", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelSoftDetail", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelSoftContour", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelSoftRGBContrast", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelSoftBorderlight", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelRemoveArtifacts", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelDitherFS", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelpercentbwpoint", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelRedEyes", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelFotoMosaik", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelThemeMosaik", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelHDRaverage", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelFastHDRentropy", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelFastHDRmaxentropy", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelFastHDRrgrbgb", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelFastHDRdistance", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelFastHDRabsdist", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelFastHDRrgbabsdist", MP_RadiusRule::Fixed, 0},
    {"MP_calcPixelMaskRemove", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelMaskDetail", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelMaskNonDetail", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelMaskLuminance", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelMaskSaturation", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelMaskColor", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelMaskHighlights", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelMaskMidtones", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelMaskShadows", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelMaskChannelR", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelMaskChannelG", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelMaskChannelB", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelMaskMinMax", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelMaskGradation", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelMaskGradient", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelMaskVignette", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelMaskSkin", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelMaskProtectSkin", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelMaskSky", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelMaskGrass", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelMaskArtifacts", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelDeNoiseMedian", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelDeNoiseGapfill", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelDeNoiseMinMax", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelSharpen", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelSubSharpen", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelMandelbrot", MP_RadiusRule::Fixed, 1},
    {"MP_calcPixelCombinedPrePass", MP_RadiusRule::Fixed, 2},
    {"MP_calcPixelDeNoiseAverage", MP_RadiusRule::Fixed, 2},
    {"MP_calcPixelSubDeNoiseAverage", MP_RadiusRule::Fixed, 2},
    {"MP_calcPixelLocalKernelSharpen", MP_RadiusRule::Fixed, 10},
    {"MP_calcPixelErode", MP_RadiusRule::Fixed, 10},
    {"MP_calcPixelDilate", MP_RadiusRule::Fixed, 10},
    {"MP_calcPixelDoppler", MP_RadiusRule::Fixed, 10},
    {"MP_calcPixelGradientSharpen", MP_RadiusRule::Fixed, 25},
    {"MP_calcPixelKernelSharpen", MP_RadiusRule::Fixed, 25},
    {"MP_calcPixelKernelRGBSharpen", MP_RadiusRule::Fixed, 25},
    {"MP_calcPixelDeNoiseHD", MP_RadiusRule::Fixed, 80},
    {"MP_calcPixelDeNoiseUHD", MP_RadiusRule::Fixed, 80},
    {"MP_calcPixelDeNoiseLumHD", MP_RadiusRule::Fixed, 80},
    {"MP_calcPixelMaskDeNoiseLumHD", MP_RadiusRule::Fixed, 80},
    {"MP_calcPixelMaskDeNoiseArtifactsLumHD", MP_RadiusRule::Fixed, 80},
    {"MP_calcPixelDeNoiseLumIterHD", MP_RadiusRule::Fixed, 80},
    {"MP_calcPixelDeNoiseLumUHD", MP_RadiusRule::Fixed, 80},
    {"MP_calcPixelHDSharpen", MP_RadiusRule::Fixed, 80},
    {"MP_calcPixelHDLumSharpen", MP_RadiusRule::Fixed, 80},
    {"MP_calcPixelMaskHDLumSharpen", MP_RadiusRule::Fixed, 80},
    {"MP_calcPixelUHDLumSharpen", MP_RadiusRule::Fixed, 80},
    {"MP_calcPixelDeNoiseU2HD", MP_RadiusRule::Fixed, 100},
    {"MP_calcPixelDeNoiseLumU2HD", MP_RadiusRule::Fixed, 100},
    {"MP_calcPixelU2HDLumSharpen", MP_RadiusRule::Fixed, 100},
    {"MP_calcPixelBokehBlur", MP_RadiusRule::Fixed, 256},
    {"MP_calcPixelBokehLight", MP_RadiusRule::Fixed, 256},
    {"MP_calcPixelEnhance", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelColorEnhance", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelArtworkEnhance", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelOilpaint", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelTMmeandiff", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelTMmeanlog", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelTMmeanlin", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelTMmeanexp", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelTMfattal", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelTMgradlum", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelTMconstgradlum", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelTMsigmoid", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelTMlummeangrad", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelTMintense", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelTMitercontrast", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelTMiterbrillance", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelLocalWhitebalance", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelPolfilter", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelReduceFog", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelChannelSmooth", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelImageSmooth", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelVeilingGlare", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelLocalContrast", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelMaskLocalContrast", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelLocalContour", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelColorContrast", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelColorClouds", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelDeNoiseBanding", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelColorSmooth", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelSkySmooth", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelImageBloom", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelFocus", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelTiltShift", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelWarp", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelBlackWhite", MP_RadiusRule::SizeSlider, 500},
    {"MP_calcPixelDeNoiseVariance", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelDeNoiseIterative", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelComicPaint", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelDeNoiseFlatten", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelDeNoiseRecover", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelLightTuner", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelWaxPaint", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelGradientHDSharpen", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelGradientSoften", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelSoftRelief", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelOelbild", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelPlastics", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelPolygonize", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelHDRlinear", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelHDRlumrgb", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelHDRloglinear", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelHDRquadriclinear", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelHDRsatlig", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelHDRlumentropy", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelHDRdetail", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelHDRrgbdetail", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelHDRfocusstackpsflum", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelHDRfocusstackpsfrgb", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelHDRfocusstacklin", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelHDRfocusstacklum", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelHDRfocusstackrgb", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelHDRfocusstackvar", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelHDRfocusstackmse", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelHDRfocusstackmce", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelHDRfocusstackpyramidmse", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelHDRfocusstackpyramidmce", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelHDRfocusstackpyramidrgb", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelHDRfocusstackpyramidvar", MP_RadiusRule::SizeSlider, 50},
    {"MP_calcPixelChromaticAberration", MP_RadiusRule::SizeSlider, 30},
    {"MP_calcPixelDeNoiseColor", MP_RadiusRule::SizeSliderThird, 50},
    {"MP_calcPixelRadialBlur", MP_RadiusRule::SizeSlider, 200},
    {"MP_calcPixelHDRlinBlurHorVer", MP_RadiusRule::Slider, 1},
    {"MP_calcPixelPaintbrush", MP_RadiusRule::PreviewScale, 5},
    {"MP_calcPixelAquaPaintbrush", MP_RadiusRule::PreviewScale, 5},
    {"MP_calcPixelPencilPaint", MP_RadiusRule::PreviewScale, 25},
    {"MP_calcPixelColorPencilPaint", MP_RadiusRule::PreviewScale, 25},
    {"MP_calcPixelKirlian", MP_RadiusRule::PreviewScale, 25},
    {"MP_calcPixelFire", MP_RadiusRule::PreviewScale, 25},
    {"MP_calcPixelSmoke", MP_RadiusRule::PreviewScale, 25},
    {"MP_calcPixelSoftKirlian", MP_RadiusRule::PreviewScale, 25},
    {"MP_calcPixelFluidKirlian", MP_RadiusRule::PreviewScale, 25},
    {"MP_calcPixelAddReflector", MP_RadiusRule::PreviewScale, 25},
    {"MP_calcPixelStyleButtercream", MP_RadiusRule::PreviewScale, 50},
    {"MP_calcPixelStyleHolga", MP_RadiusRule::PreviewScale, 80},
    {"MP_calcPixelStyleOrton", MP_RadiusRule::PreviewScale, 100},
    {"MP_calcPixelStyleLomo", MP_RadiusRule::PreviewScale, 100},
    {"MP_calcPixelDirBlur", MP_RadiusRule::PreviewScale, 500},
    {"MP_calcPixelHorBlur", MP_RadiusRule::PreviewScale, 500},
    {"MP_calcPixelVerBlur", MP_RadiusRule::PreviewScale, 500},
    {"MP_calcPixelDirSharpen", MP_RadiusRule::PreviewScale, 500},
    {"MP_calcPixelStyleIndianSummer", MP_RadiusRule::PreviewScale, 500},
    {"MP_calcPixelStyleDragan", MP_RadiusRule::PreviewScale, 500},
    {"MP_calcPixelStyleLithPrint", MP_RadiusRule::PreviewScale, 500},
    {"MP_calcPixelStyleInfrared", MP_RadiusRule::PreviewScale, 500},
    {"MP_calcPixelStyleHighKey", MP_RadiusRule::PreviewScale, 500},
    {"MP_calcPixelStyleLowKey", MP_RadiusRule::PreviewScale, 500},
    {"MP_calcPixelStyleCross", MP_RadiusRule::PreviewScale, 500},
};

// ---------------------------------------------------------------------------
// Parameter row holding the kernel's spline. A commented row is the one the
// kernel itself reads, apart from the group it is listed in.
// ---------------------------------------------------------------------------
constexpr MP_KernelRowEntry kSplineRows[] = {
    {"MP_calcPixelGradationLagrange", 0},
    {"MP_calcPixelLogGradationLagrange", 0},
    {"MP_calcPixelColorGradation", 0},
    {"MP_calcPixelLogColorGradation", 0},
    {"MP_calcPixelSepia", 0},
    {"MP_calcPixelDeNoiseAverage", 1},
    {"MP_calcPixelDeNoiseMedian", 1},
    {"MP_calcPixelDeNoiseMinMax", 1},
    {"MP_calcPixelSharpen", 1},
    {"MP_calcPixelOriginalBlend", 1},
    {"MP_calcPixelColorTint", 1},
    {"MP_calcPixelColorIntensity", 1},
    {"MP_calcPixelColorVibrance", 1},
    {"MP_calcPixelSmartColorVibrance", 1},
    {"MP_calcPixelColorTemperature", 1},
    {"MP_calcPixelDaytime", 1},
    {"MP_calcPixelDeNoiseVariance", 2},
    {"MP_calcPixelDeNoiseHD", 2},
    {"MP_calcPixelDeNoiseUHD", 2},
    {"MP_calcPixelDeNoiseU2HD", 2},
    {"MP_calcPixelDeNoiseLumHD", 2},
    {"MP_calcPixelDeNoiseLumUHD", 2},
    {"MP_calcPixelDeNoiseLumU2HD", 2},
    {"MP_calcPixelDirSharpen", 2},
    {"MP_calcPixelHDSharpen", 2},
    {"MP_calcPixelHDLumSharpen", 2},
    {"MP_calcPixelUHDLumSharpen", 2},
    {"MP_calcPixelU2HDLumSharpen", 2},
    {"MP_calcPixelBleachBypass", 2},
    {"MP_calcPixelLocalContrast", 2},
    {"MP_calcPixelMaskLocalContrast", 7},  // its tables are built from the curve in row 7
    {"MP_calcPixelLocalContour", 2},
    {"MP_calcPixelColorContrast", 2},
    {"MP_calcPixelColorClouds", 2},
    {"MP_calcPixelBalanceChroma", 2},
    {"MP_calcPixelDeNoiseBanding", 2},
    {"MP_calcPixelDeNoiseColor", 2},
    {"MP_calcPixelDeNoiseFlatten", 2},
    {"MP_calcPixelDeNoiseRecover", 2},
    {"MP_calcPixelVeilingGlare", 2},
    {"MP_calcPixelSoftContrast", 2},
    {"MP_calcPixelSoftDetail", 2},
    {"MP_calcPixelSoftContour", 2},
    {"MP_calcPixelSoftRGBContrast", 2},
    {"MP_calcPixelSoftBorderlight", 6},  // its brightness curve is row 6 (rows 2..5 are the borders)
    {"MP_calcPixelErode", 2},
    {"MP_calcPixelDilate", 2},
    {"MP_calcPixelDoppler", 2},
    {"MP_calcPixelImageSmooth", 2},
    {"MP_calcPixelDirBlur", 2},
    {"MP_calcPixelHorBlur", 2},
    {"MP_calcPixelVerBlur", 2},
    {"MP_calcPixelPencilPaint", 2},
    {"MP_calcPixelColorPencilPaint", 2},
    {"MP_calcPixelEnhance", 3},
    {"MP_calcPixelDeNoiseGapfill", 3},
    {"MP_calcPixelDeNoiseIterative", 3},
    {"MP_calcPixelDeNoiseLumIterHD", 3},
    {"MP_calcPixelBasicTools", 3},
    {"MP_calcPixelLuminanceContrast", 3},
    {"MP_calcPixelHSL", 3},
    {"MP_calcPixelImageBloom", 3},
    {"MP_calcPixelWarp", 3},
    {"MP_calcPixelPsycho", 3},
    {"MP_calcPixelGradientHDSharpen", 4},
    {"MP_calcPixelGradientSoften", 4},
    {"MP_calcPixelTMmeandiff", 5},
    {"MP_calcPixelTMmeanlog", 5},
    {"MP_calcPixelTMmeanlin", 5},
    {"MP_calcPixelTMmeanexp", 5},
    {"MP_calcPixelTMfattal", 5},
    {"MP_calcPixelTMgradlum", 5},
    {"MP_calcPixelTMconstgradlum", 5},
    {"MP_calcPixelTMsigmoid", 5},
    {"MP_calcPixelTMlummeangrad", 5},
    {"MP_calcPixelTMintense", 5},
    {"MP_calcPixelTMitercontrast", 5},
    {"MP_calcPixelTMiterbrillance", 5},
    {"MP_calcPixelRetinex", 5},
    {"MP_calcPixelLumRetinex", 5},
    {"MP_calcPixelLightWindow", 5},
    {"MP_calcPixelStructureLight", 5},
    {"MP_calcPixelStructureDouble", 5},
    {"MP_calcPixelWaveDistort", 5},
    {"MP_calcPixelMaskDeNoiseLumHD", 7},
    {"MP_calcPixelMaskDeNoiseArtifactsLumHD", 7},
    {"MP_calcPixelMaskHDLumSharpen", 7},
    {"MP_calcPixelLightBorder", 7},
    {"MP_calcPixelFaultExposure", 7},
    {"MP_calcPixelStructureGlow", 7},
    {"MP_calcPixelStructureLaser", 7},
    {"MP_calcPixelStructureTone", 7},
};

// ---------------------------------------------------------------------------
// Parameter row holding the kernel's geometry sets; the row before it is the
// layer row. A commented row is the one the kernel itself reads, apart from
// the group it is listed in.
// ---------------------------------------------------------------------------
constexpr MP_KernelRowEntry kGeometryRows[] = {
    {"MP_calcPixelMaskRemove", 1},
    {"MP_calcPixelautomaticbwpoint", 1},
    {"MP_calcPixelNegative", 1},
    {"MP_calcPixelDitherFS", 2},
    {"MP_calcPixelSubSharpen", 2},  // masked by the geometry sets of row 2, which the chain fills
    {"MP_calcPixelHistogramEqualize", 2},
    {"MP_calcPixelGradationLagrange", 2},
    {"MP_calcPixelLogGradationLagrange", 2},
    {"MP_calcPixelWeighedBW", 2},
    {"MP_calcPixelHalfWeighedBW", 2},
    {"MP_calcPixelReduceFog", 2},
    {"MP_calcPixelWhitebalance", 2},
    {"MP_calcPixelC64", 2},
    {"MP_calcPixelYeartime", 2},
    {"MP_calcPixelRedEyes", 2},
    {"MP_calcPixelGaussSmooth", 2},
    {"MP_calcPixelGaussSaturationSmooth", 2},
    {"MP_calcPixelOilpaint", 2},
    {"MP_calcPixelColorSolarize", 2},
    {"MP_calcPixelPosterize", 2},
    {"MP_calcPixelUnderWater", 2},
    {"MP_calcPixel3dshowz", 2},
    {"MP_calcPixelSharpen", 3},
    {"MP_calcPixelDeNoiseAverage", 3},
    {"MP_calcPixelDeNoiseMedian", 3},
    {"MP_calcPixelDeNoiseMinMax", 3},
    {"MP_calcPixelAddFrame", 3},
    {"MP_calcPixelOffset", 3},
    {"MP_calcPixelPointilize", 3},
    {"MP_calcPixelHorMirror", 3},
    {"MP_calcPixelVerMirror", 3},
    {"MP_calcPixelLensCorrection", 3},
    {"MP_calcPixelExposureValue", 3},
    {"MP_calcPixelBalanceShadowLight", 3},
    {"MP_calcPixelmanualbwpoint", 3},
    {"MP_calcPixelDynamicLuminance", 3},
    {"MP_calcPixelDoubleDynamicLuminance", 3},
    {"MP_calcPixelStructureFilmframe", 3},
    {"MP_calcPixelAging", 4},  // its recipe finishes with the geometry sets of row 4
    {"MP_calcPixelFlags", 3},
    {"MP_calcPixelMotiv", 3},
    {"MP_calcPixelHWMotiv", 3},
    {"MP_calcPixelOriginalBlend", 3},
    {"MP_calcPixelLocalWhitebalance", 3},
    {"MP_calcPixelChromaticAberration", 3},
    {"MP_calcPixelColorIntensity", 3},
    {"MP_calcPixelColorVibrance", 3},
    {"MP_calcPixelSmartColorVibrance", 3},
    {"MP_calcPixelColorMix", 3},
    {"MP_calcPixelColorTemperature", 3},
    {"MP_calcPixelColorTint", 3},
    {"MP_calcPixelColorLightShadow", 3},
    {"MP_calcPixelAddReflector", 3},
    {"MP_calcPixelSepia", 3},
    {"MP_calcPixelAutoRGBTransform", 3},
    {"MP_calcPixelDaytime", 3},
    {"MP_calcPixelReduceVignette", 3},
    {"MP_calcPixelRadialBlur", 3},
    {"MP_calcPixelArtworkEnhance", 3},
    {"MP_calcPixelSinCity", 3},
    {"MP_calcPixelInvSinCity", 3},
    {"MP_calcPixelPainting", 3},
    {"MP_calcPixel3dsmooth", 3},
    {"MP_calcPixel3dstereo", 3},
    {"MP_calcPixelDeNoiseVariance", 4},
    {"MP_calcPixelSkySmooth", 4},
    {"MP_calcPixelDeNoiseHD", 4},
    {"MP_calcPixelDeNoiseUHD", 4},
    {"MP_calcPixelDeNoiseU2HD", 4},
    {"MP_calcPixelDeNoiseLumHD", 4},
    {"MP_calcPixelDeNoiseLumUHD", 4},
    {"MP_calcPixelDeNoiseLumU2HD", 4},
    {"MP_calcPixelRemoveArtifacts", 4},
    {"MP_calcPixelDirSharpen", 4},
    {"MP_calcPixelHDSharpen", 4},
    {"MP_calcPixelHDLumSharpen", 4},
    {"MP_calcPixelUHDLumSharpen", 4},
    {"MP_calcPixelU2HDLumSharpen", 4},
    {"MP_calcPixelHorizon", 4},
    {"MP_calcPixelDissolve", 4},
    {"MP_calcPixelAirbag", 4},
    {"MP_calcPixelGlasStruct", 4},
    {"MP_calcPixelHighlightProtect", 4},
    {"MP_calcPixelHighlightRecover", 4},
    {"MP_calcPixelLightTuner", 4},
    {"MP_calcPixelColorGradation", 4},
    {"MP_calcPixelLogColorGradation", 4},
    {"MP_calcPixelColorFilter", 4},
    {"MP_calcPixelAddGrain", 4},
    {"MP_calcPixelBleachBypass", 4},
    {"MP_calcPixelVeilingGlare", 4},
    {"MP_calcPixelLocalContrast", 4},
    {"MP_calcPixelLocalContour", 4},
    {"MP_calcPixelBlackWhite", 4},
    {"MP_calcPixelSoftAstroDetail", 3},  // the kernel reads its geometry from row 3
    {"MP_calcPixelSoftContrast", 4},
    {"MP_calcPixelSoftDetail", 4},
    {"MP_calcPixelSoftContour", 4},
    {"MP_calcPixelSoftRGBContrast", 4},
    {"MP_calcPixelpercentbwpoint", 4},
    {"MP_calcPixelErode", 4},
    {"MP_calcPixelDilate", 4},
    {"MP_calcPixelDoppler", 4},
    {"MP_calcPixelWeighedRGB", 4},
    {"MP_calcPixelGammaColor", 4},
    {"MP_calcPixelColorBalance", 4},
    {"MP_calcPixelColorExchange", 4},
    {"MP_calcPixelHalftone", 4},
    {"MP_calcPixelTiltGamma", 4},
    {"MP_calcPixelPolfilter", 4},
    {"MP_calcPixelPastell", 4},
    {"MP_calcPixelColorContrast", 4},
    {"MP_calcPixelColorClouds", 4},
    {"MP_calcPixelBalanceChroma", 4},
    {"MP_calcPixelDeNoiseBanding", 4},
    {"MP_calcPixelDeNoiseColor", 4},
    {"MP_calcPixelDeNoiseFlatten", 4},
    {"MP_calcPixelDeNoiseRecover", 4},
    {"MP_calcPixelStyleOrton", 4},
    {"MP_calcPixelStyleInfrared", 4},
    {"MP_calcPixelImageSmooth", 4},
    {"MP_calcPixelGaussAura", 4},
    {"MP_calcPixelColorSmooth", 4},
    {"MP_calcPixelFocus", 4},
    {"MP_calcPixelDirBlur", 4},
    {"MP_calcPixelHorBlur", 4},
    {"MP_calcPixelVerBlur", 4},
    {"MP_calcPixelWaxPaint", 4},
    {"MP_calcPixelSoftKirlian", 4},
    {"MP_calcPixelFluidKirlian", 4},
    {"MP_calcPixelPlastics", 4},
    {"MP_calcPixelPencilPaint", 4},
    {"MP_calcPixelColorPencilPaint", 4},
    {"MP_calcPixelBorder", 4},
    {"MP_calcPixelBubble", 4},
    {"MP_calcPixelSnow", 4},
    {"MP_calcPixelFotoMosaik", 4},
    {"MP_calcPixelThemeMosaik", 4},
    {"MP_calcPixel3dfocallength", 4},
    {"MP_calcPixel3ddepthfog", 4},
    {"MP_calcPixelMaskGradient", 5},
    {"MP_calcPixelMaskVignette", 5},
    {"MP_calcPixelMaskSkin", 5},
    {"MP_calcPixelMaskProtectSkin", 5},
    {"MP_calcPixelMaskGrass", 5},
    {"MP_calcPixelEnhance", 5},
    {"MP_calcPixelColorEnhance", 5},
    {"MP_calcPixelDeNoiseGapfill", 5},
    {"MP_calcPixelDeNoiseIterative", 5},
    {"MP_calcPixelDeNoiseLumIterHD", 5},
    {"MP_calcPixelLocalKernelSharpen", 5},
    {"MP_calcPixelRotate", 5},
    {"MP_calcPixelTrapez", 5},
    {"MP_calcPixelPerspective", 5},
    {"MP_calcPixelScissor", 5},
    {"MP_calcPixelStretch", 5},
    {"MP_calcPixelMagnet", 5},
    {"MP_calcPixelTwirl", 5},
    {"MP_calcPixelBasicTools", 5},
    {"MP_calcPixelLightShadow", 5},
    {"MP_calcPixelFractalGrain", 5},
    {"MP_calcPixelFractalHSVGrain", 5},
    {"MP_calcPixelFractalHSLGrain", 5},
    {"MP_calcPixelStructureProjection", 5},
    {"MP_calcPixelStructureVignette", 5},
    {"MP_calcPixelStructureCloth", 5},
    {"MP_calcPixelStructureLinen", 5},
    {"MP_calcPixelStructureCrack", 5},
    {"MP_calcPixelStructurePaper", 5},
    {"MP_calcPixelStructureWave", 5},
    {"MP_calcPixelStructurePuzzle", 5},
    {"MP_calcPixelCenterLight", 5},
    {"MP_calcPixelLuminanceContrast", 5},
    {"MP_calcPixelFlattenLuminance", 5},
    {"MP_calcPixelHSL", 5},
    {"MP_calcPixelTiltColor", 5},
    {"MP_calcPixelStyleButtercream", 5},
    {"MP_calcPixelStyleHolga", 5},
    {"MP_calcPixelStyleLomo", 5},
    {"MP_calcPixelStyleDragan", 5},
    {"MP_calcPixelStyleLithPrint", 5},
    {"MP_calcPixelStyleLowKey", 5},
    {"MP_calcPixelImageBloom", 5},
    {"MP_calcPixelNeonLight", 5},
    {"MP_calcPixelChannelSmooth", 5},
    {"MP_calcPixelWarp", 5},
    {"MP_calcPixelOelbild", 5},
    {"MP_calcPixelTiltShift", 5},
    {"MP_calcPixelReflection", 5},
    {"MP_calcPixelCubify", 5},
    {"MP_calcPixelRain", 5},
    {"MP_calcPixelHatching", 5},
    {"MP_calcPixelPsycho", 5},
    {"MP_calcPixelMaskDetail", 6},
    {"MP_calcPixelMaskNonDetail", 6},
    {"MP_calcPixelMaskLuminance", 6},
    {"MP_calcPixelMaskSaturation", 6},
    {"MP_calcPixelMaskHighlights", 6},
    {"MP_calcPixelMaskMidtones", 6},
    {"MP_calcPixelMaskShadows", 6},
    {"MP_calcPixelMaskChannelR", 6},
    {"MP_calcPixelMaskChannelG", 6},
    {"MP_calcPixelMaskChannelB", 6},
    {"MP_calcPixelMaskGradation", 6},
    {"MP_calcPixelMaskSky", 6},
    {"MP_calcPixelMaskArtifacts", 6},
    {"MP_calcPixelGradientHDSharpen", 6},
    {"MP_calcPixelGradientSoften", 6},
    {"MP_calcPixelChromaticZoom", 6},
    {"MP_calcPixelKaleidoskop", 6},
    {"MP_calcPixelChromaticMove", 6},
    {"MP_calcPixelVignette", 6},
    {"MP_calcPixelStructureStone", 7},  // the kernel reads its geometry from row 7
    {"MP_calcPixelStructureMetal", 6},
    {"MP_calcPixelAdjustHSL", 6},
    {"MP_calcPixelStyleIndianSummer", 6},
    {"MP_calcPixelStyleHighKey", 6},
    {"MP_calcPixelBokehBlur", 7},   // both bokeh kernels read their geometry from row 7
    {"MP_calcPixelBokehLight", 7},
    {"MP_calcPixelLightPaint", 6},
    {"MP_calcPixelComicPaint", 6},
    {"MP_calcPixelStars", 6},
    {"MP_calcPixelAirBubbles", 6},
    {"MP_calcPixelSoapBubbles", 6},
    {"MP_calcPixelPopart", 6},
    {"MP_calcPixel3dlight", 6},
    {"MP_calcPixel3dsnowcover", 6},
    {"MP_calcPixelTMmeandiff", 7},
    {"MP_calcPixelTMmeanlog", 7},
    {"MP_calcPixelTMmeanlin", 7},
    {"MP_calcPixelTMmeanexp", 7},
    {"MP_calcPixelTMfattal", 7},
    {"MP_calcPixelTMgradlum", 7},
    {"MP_calcPixelTMconstgradlum", 7},
    {"MP_calcPixelTMsigmoid", 7},
    {"MP_calcPixelTMlummeangrad", 7},
    {"MP_calcPixelTMintense", 7},
    {"MP_calcPixelTMitercontrast", 7},
    {"MP_calcPixelTMiterbrillance", 7},
    {"MP_calcPixelRetinex", 7},
    {"MP_calcPixelLumRetinex", 7},
    {"MP_calcPixelMaskColor", 7},
    {"MP_calcPixelMaskMinMax", 7},
    {"MP_calcPixelGradientSharpen", 7},
    {"MP_calcPixelBalanceRGBShadowLight", 7},
    {"MP_calcPixelGreyscale", 7},
    {"MP_calcPixelAnalogGrain", 7},
    {"MP_calcPixelAnalogHSVGrain", 7},
    {"MP_calcPixelAnalogHSLGrain", 7},
    {"MP_calcPixelLightWindow", 7},
    {"MP_calcPixelStructureDust", 7},
    {"MP_calcPixelStructureLight", 7},
    {"MP_calcPixelStructureDouble", 7},
    {"MP_calcPixelSigmoidColor", 7},
    {"MP_calcPixelHueShift", 7},
    {"MP_calcPixelHueExpose", 7},
    {"MP_calcPixelManualRGBpoint", 7},
    {"MP_calcPixelStyleCross", 7},
    {"MP_calcPixelSoftRelief", 7},
    {"MP_calcPixelChalkPaint", 7},
    {"MP_calcPixelWaveDistort", 7},
    {"MP_calcPixelTiltFog", 7},
    {"MP_calcPixelMoon", 7},
    {"MP_calcPixelRegenbogen", 7},
    {"MP_calcPixelPolarLight", 7},
    {"MP_calcPixel3dstructure", 7},
    {"MP_calcPixelKernelSharpen", 8},
    {"MP_calcPixelKernelRGBSharpen", 8},
    {"MP_calcPixelColorHarmonic", 8},
    {"MP_calcPixelStructureSpot", 8},
    {"MP_calcPixelSoftBorderlight", 8},
    {"MP_calcPixelToneCalibrate", 8},
    {"MP_calcPixelPaintbrush", 8},
    {"MP_calcPixelAquaPaintbrush", 8},
    {"MP_calcPixelLensFlare", 8},
    {"MP_calcPixelLensGlow", 8},
    {"MP_calcPixelMaskDeNoiseLumHD", 9},
    {"MP_calcPixelMaskDeNoiseArtifactsLumHD", 9},
    {"MP_calcPixelPolygonize", 9},
    {"MP_calcPixelMaskHDLumSharpen", 9},
    {"MP_calcPixelAdjustLuminance", 9},
    {"MP_calcPixelMaskLocalContrast", 9},
    {"MP_calcPixelLightBorder", 9},
    {"MP_calcPixelFaultExposure", 9},
    {"MP_calcPixelStructureTone", 9},
    {"MP_calcPixelStructureGlow", 9},
    {"MP_calcPixelStructureLaser", 9},
    {"MP_calcPixelStructureFirework", 9},
    {"MP_calcPixelColorPalette", 9},
    {"MP_calcPixelColorSpectrum", 9},
    {"MP_calcPixelBWcorrection", 9},
    {"MP_calcPixelKirlian", 9},
    {"MP_calcPixelFire", 9},
    {"MP_calcPixelSmoke", 9},
    {"MP_calcPixelFlash", 9},
    {"MP_calcPixelOrnament", 9},
    {"MP_calcPixelMandelbrot", 9},
    {"MP_calcPixel3draytrace", 9},
    {"MP_calcPixel3ddof", 9},
    {"MP_calcPixel3drotation", 9},
    {"MP_calcPixelAddMicroStructure", 10},
    {"MP_calcPixelRGBTransform", 10},
};

// ---------------------------------------------------------------------------
// Neutral settings: the invocation changes nothing. The last test of each
// entry is column 0 of the layer row (0 = no layer method).
// ---------------------------------------------------------------------------
constexpr float kOff = 0.001f;

bool le(float v, float bound) { return v <= bound; }
bool ge(float v, float bound) { return v >= bound; }
bool mid(float v) { return v >= 0.499f && v <= 0.501f; }
bool within(float a, float b) { return std::fabs(a - b) <= kOff; }
bool midRows(const Params& p, int first, int last)
{
    for (int r = first; r <= last; ++r)
        if (!mid(p.p[r][0])) return false;
    return true;
}

bool neutralStrengthLayer2(const Params& p) { return le(p.p[0][0], kOff) && le(p.p[2][0], kOff); }
bool neutralAddGrain(const Params& p) { return le(p.p[0][0], kOff) && le(p.p[3][0], kOff); }
bool neutralLightShadow(const Params& p)
{
    return ge(p.p[0][0], 0.999f) && le(p.p[1][0], kOff) && mid(p.p[2][0]) && mid(p.p[3][0]) &&
           le(p.p[4][0], kOff);
}
bool neutralManualBWPoint(const Params& p)
{
    return le(p.p[0][0], kOff) && ge(p.p[1][0], 0.999f) && le(p.p[2][0], kOff);
}
bool neutralRedEyes(const Params& p) { return le(p.p[0][0], kOff) && le(p.p[1][0], kOff); }
bool neutralLocalWhitebalance(const Params& p) { return le(p.p[1][0], kOff) && le(p.p[2][0], kOff); }
bool neutralColorBalance(const Params& p) { return midRows(p, 0, 2) && le(p.p[3][0], kOff); }
bool neutralColorMix(const Params& p) { return le(p.p[0][0], 0.0f) && le(p.p[2][0], kOff); }
bool neutralPalette(const Params& p) { return midRows(p, 0, 7) && le(p.p[8][0], kOff); }
bool neutralHSL(const Params& p) { return midRows(p, 0, 2) && le(p.p[4][0], kOff); }
bool neutralHueShift(const Params& p) { return midRows(p, 0, 5) && le(p.p[6][0], kOff); }
bool neutralColorLightShadow(const Params& p) { return midRows(p, 0, 1) && le(p.p[2][0], kOff); }
bool neutralWhitebalance(const Params& p)
{
    const float* r = p.p[0];
    return within(r[2], r[3]) && within(r[2], r[4]) && within(r[3], r[4]) && le(p.p[1][0], kOff);
}
bool neutralImageBloom(const Params& p) { return le(p.p[1][0], kOff) && le(p.p[4][0], kOff); }
bool neutralRadialBlur(const Params& p)
{
    return le(p.p[0][0], kOff) && mid(p.p[1][0]) && le(p.p[2][0], kOff);
}
bool neutralColorTemperature(const Params& p)
{
    // Slider position of the neutral temperature.
    constexpr float kNeutral = std::bit_cast<float>(0x3EB52C12u);
    return within(p.p[0][0], kNeutral) && le(p.p[2][0], kOff);
}
bool neutralImageSmooth(const Params& p) { return le(p.p[1][0], kOff) && le(p.p[3][0], kOff); }
bool neutralGradation(const Params& p)
{
    // All six spline knots on the diagonal.
    for (int k = 0; k < 6; ++k)
        if (!within(p.p[0][2 * k], p.p[0][2 * k + 1])) return false;
    return le(p.p[1][0], kOff);
}
bool neutralBWcorrection(const Params& p)
{
    for (int r = 0; r <= 7; ++r)
        if (!(p.p[r][0] >= 0.4999f && p.p[r][0] <= 0.5001f)) return false;
    return le(p.p[8][0], kOff);
}
bool neutralSoftContrast(const Params& p) { return within(p.p[1][0], 0.5f) && le(p.p[3][0], kOff); }
bool neutralSoftRGBContrast(const Params& p) { return within(p.p[1][0], 0.0f) && le(p.p[3][0], kOff); }
bool neutralLocalContrast(const Params& p) { return within(p.p[1][0], 0.25f) && le(p.p[3][0], kOff); }

constexpr MP_KernelActiveEntry kActive[] = {
    {"MP_calcPixelSharpen", neutralStrengthLayer2},
    {"MP_calcPixelDeNoiseAverage", neutralStrengthLayer2},
    {"MP_calcPixelDeNoiseMedian", neutralStrengthLayer2},
    {"MP_calcPixelDeNoiseMinMax", neutralStrengthLayer2},
    {"MP_calcPixelColorTint", neutralStrengthLayer2},
    {"MP_calcPixelAddGrain", neutralAddGrain},
    {"MP_calcPixelLightShadow", neutralLightShadow},
    {"MP_calcPixelmanualbwpoint", neutralManualBWPoint},
    {"MP_calcPixelRedEyes", neutralRedEyes},
    {"MP_calcPixelLocalWhitebalance", neutralLocalWhitebalance},
    {"MP_calcPixelColorBalance", neutralColorBalance},
    {"MP_calcPixelColorMix", neutralColorMix},
    {"MP_calcPixelColorPalette", neutralPalette},
    {"MP_calcPixelColorSpectrum", neutralPalette},
    {"MP_calcPixelHSL", neutralHSL},
    {"MP_calcPixelBasicTools", neutralHSL},
    {"MP_calcPixelHueShift", neutralHueShift},
    {"MP_calcPixelHueExpose", neutralHueShift},
    {"MP_calcPixelColorLightShadow", neutralColorLightShadow},
    {"MP_calcPixelWhitebalance", neutralWhitebalance},
    {"MP_calcPixelImageBloom", neutralImageBloom},
    {"MP_calcPixelRadialBlur", neutralRadialBlur},
    {"MP_calcPixelColorTemperature", neutralColorTemperature},
    {"MP_calcPixelImageSmooth", neutralImageSmooth},
    {"MP_calcPixelGradationLagrange", neutralGradation},
    {"MP_calcPixelLogGradationLagrange", neutralGradation},
    {"MP_calcPixelBWcorrection", neutralBWcorrection},
    {"MP_calcPixelSoftContrast", neutralSoftContrast},
    {"MP_calcPixelSoftDetail", neutralSoftContrast},
    {"MP_calcPixelLocalContour", neutralSoftContrast},
    {"MP_calcPixelSoftRGBContrast", neutralSoftRGBContrast},
    {"MP_calcPixelLocalContrast", neutralLocalContrast},
    {"MP_calcPixelColorContrast", neutralLocalContrast},
};

// ---------------------------------------------------------------------------
// Force-CPU flags, in the order of kernel.ini.
// ---------------------------------------------------------------------------
constexpr const char* kForceCPUFlagKernels[] = {
    "MP_calcPixelReExposePicture", "MP_calcPixelSyntheticExposePicture",
    "MP_calcPixelColorIntensity", "MP_calcPixelDeNoiseMedian", "MP_calcPixelSharpen",
    "MP_calcPixelColorSpaceConversion", "MP_calcPixelDeNoiseLumHD", "MP_calcPixelHDLumSharpen",
    "MP_calcPixelHDRlumentropy", "MP_calcPixelHDRlumrgb", "MP_calcPixelHDRlinear",
    "MP_calcPixelHDRloglinear", "MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRsatlig",
};
constexpr size_t kForceCPUFlagCount = std::size(kForceCPUFlagKernels);

// Written at start-up by the speed check, read by any thread.
std::atomic<uint32_t> g_forceCPU[kForceCPUFlagCount];

constexpr MP_KernelPropertyTables kPropertyTables{
    .names3d = k3dNames,
    .active = kActive,
    .unsplittable = kUnsplittable,
    .forceCPUGroup = kForceCPUGroup,
    .openCL = kOpenCLKernels,
    .mask = kMaskKernels,
    .toneMapping = kTMKernels,
    .originalImage = kOriginalImageKernels,
    .radius = kRadius,
    .splineRow = kSplineRows,
    .geometryRow = kGeometryRows,
    .loopstepReduced = kLoopstep09,
    .forceCPUFlags = kForceCPUFlagKernels,
};

// The engine-wide name rule: an entry matches when its name begins with the
// given name.
bool matches(const char* entry, const char* name, size_t nameLen)
{
    return std::strncmp(entry, name, nameLen) == 0;
}

bool inList(std::span<const char* const> list, const char* name)
{
    if (!name) return false;
    const size_t n = std::strlen(name);
    for (const char* entry : list)
        if (matches(entry, name, n)) return true;
    return false;
}

// Value of the last matching entry, or the default.
int32_t rowOf(std::span<const MP_KernelRowEntry> list, const char* name, int32_t fallback)
{
    if (!name) return fallback;
    const size_t n = std::strlen(name);
    int32_t row = fallback;
    for (const MP_KernelRowEntry& e : list)
        if (matches(e.name, name, n)) row = e.row;
    return row;
}

bool isExactIn(std::span<const char* const> list, const char* name)
{
    for (const char* entry : list)
        if (std::strcmp(entry, name) == 0) return true;
    return false;
}

int forceCPUIndex(const char* name)
{
    if (!name) return -1;
    for (size_t i = 0; i < kForceCPUFlagCount; ++i)
        if (std::strcmp(kForceCPUFlagKernels[i], name) == 0) return static_cast<int>(i);
    return -1;
}

// Truncation toward zero; values beyond the 32-bit range saturate and NaN
// gives 0 instead of an undefined conversion.
int32_t truncToInt(float v)
{
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

int32_t radiusOf(const MP_KernelRadiusEntry& e, const Params* params)
{
    if (e.rule == MP_RadiusRule::Fixed) return e.factor;
    // Without a parameter record the widest reach is the safe answer.
    if (!params) return MP_MAX_KERNEL_HEIGHT;
    const float size = params->p[0][0];
    const float scale = params->previewscalingfactor;
    const float f = static_cast<float>(e.factor);
    switch (e.rule) {
    case MP_RadiusRule::SizeSlider: return truncToInt(size * f * scale);
    case MP_RadiusRule::SizeSliderThird: return truncToInt(size * f / 3.0f * scale);
    case MP_RadiusRule::PreviewScale: return truncToInt(scale * f);
    case MP_RadiusRule::Slider: return truncToInt(size);
    case MP_RadiusRule::Fixed: break;
    }
    return e.factor;
}

}  // namespace

const MP_KernelPropertyTables& MP_GetKernelPropertyTables() { return kPropertyTables; }

int32_t MP_is3dKernelName(const char* name) { return name && isExactIn(k3dNames, name) ? 1 : 0; }

int32_t MP_isKernelActive(const char* name, const Params* params)
{
    if (!name || !params) return 1;
    const size_t n = std::strlen(name);
    for (const MP_KernelActiveEntry& e : kActive)
        if (matches(e.name, name, n) && e.isNeutral(*params)) return 0;
    return 1;
}

int32_t MP_isKernelUnsplittable(const char* name) { return inList(kUnsplittable, name) ? 1 : 0; }

int32_t MP_isMaskKernel(const char* name) { return inList(kMaskKernels, name) ? 1 : 0; }
int32_t MP_isTMKernel(const char* name) { return inList(kTMKernels, name) ? 1 : 0; }
int32_t MP_needsOriginalImage(const char* name) { return inList(kOriginalImageKernels, name) ? 1 : 0; }

int32_t MP_getKernelRadius(const char* name, const Params* params)
{
    if (!name) return MP_MAX_KERNEL_HEIGHT;
    const size_t n = std::strlen(name);
    const MP_KernelRadiusEntry* last = nullptr;
    for (const MP_KernelRadiusEntry& e : kRadius)
        if (matches(e.name, name, n)) last = &e;
    return last ? radiusOf(*last, params) : MP_MAX_KERNEL_HEIGHT;
}

int32_t MP_getSplineParamRow(const char* name) { return rowOf(kSplineRows, name, -1); }
int32_t MP_getGeometryParamRow(const char* name) { return rowOf(kGeometryRows, name, -1); }

float MP_getLoopstepFactor(const char* name) { return inList(kLoopstep09, name) ? 0.9f : 1.0f; }

int32_t MP_SetForceCPUFlag(const char* kernelName, uint32_t value)
{
    const int i = forceCPUIndex(kernelName);
    if (i < 0) return 0;
    g_forceCPU[i].store(value, std::memory_order_relaxed);
    return 1;
}

uint32_t MP_GetForceCPUFlag(const char* kernelName)
{
    const int i = forceCPUIndex(kernelName);
    return i < 0 ? 0 : g_forceCPU[i].load(std::memory_order_relaxed);
}
