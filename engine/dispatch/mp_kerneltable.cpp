#include "engine/dispatch/mp_kerneltable.h"

#include <cstring>
#include <span>

#include "engine/kernels/mp_gradientsharpen.h"
#include "engine/kernels/mp_kernelsharpen.h"
#include "engine/kernels/mp_kernelsharpen_rgb.h"
#include "engine/kernels/mp_localsharpen.h"

// CPU kernel entries: include a kernel family's header here and put its entry
// into the row of its key below.
#include "engine/kernels/mp_balance.h"
#include "engine/kernels/mp_basictools.h"
#include "engine/kernels/mp_balancechroma.h"
#include "engine/kernels/mp_bwpoint.h"
#include "engine/kernels/mp_color_intensity.h"
#include "engine/kernels/mp_color_tone.h"
#include "engine/kernels/mp_colorharmonic.h"
#include "engine/kernels/mp_enhance.h"
#include "engine/kernels/mp_denoise_average.h"
#include "engine/kernels/mp_denoise_gapfill.h"
#include "engine/kernels/mp_denoise_iterative.h"
#include "engine/kernels/mp_denoise_median.h"
#include "engine/kernels/mp_denoise_minmax.h"
#include "engine/kernels/mp_denoise_variance.h"
#include "engine/kernels/mp_edgeaware.h"
#include "engine/kernels/mp_exposure_synth.h"
#include "engine/kernels/mp_exposure_value.h"
#include "engine/kernels/mp_gradation_lagrange.h"
#include "engine/kernels/mp_gradient_localcontrast.h"
#include "engine/kernels/mp_grain.h"
#include "engine/kernels/mp_greyfilter.h"
#include "engine/kernels/mp_huetools.h"
#include "engine/kernels/mp_rgbtransform.h"
#include "engine/kernels/mp_hdrmerge.h"
#include "engine/kernels/mp_highlightprotect.h"
#include "engine/kernels/mp_highlightrecover.h"
#include "engine/kernels/mp_lightshadow.h"
#include "engine/kernels/mp_localcontrast.h"
#include "engine/kernels/mask/mp_maskoperators.h"
#include "engine/kernels/structure/mp_structure.h"
#include "engine/kernels/structure/mp_structure_surfaces.h"
#include "engine/kernels/structure/mp_structure_overlays.h"
#include "engine/kernels/painting/mp_painting.h"
#include "engine/kernels/light/mp_weather.h"
#include "engine/kernels/mp_luminancecontrast.h"
#include "engine/kernels/mp_nlm_lum.h"
#include "engine/kernels/mp_nlm_rgb_denoise.h"
#include "engine/kernels/mp_nlm_rgb_sharpen.h"
#include "engine/kernels/mp_geometry_remap.h"
#include "engine/kernels/mp_exposure_composites.h"
#include "engine/kernels/mp_weighedbw.h"
#include "engine/kernels/mp_prepass.h"
#include "engine/kernels/mp_rawgeometry.h"
#include "engine/kernels/mp_retinex.h"
#include "engine/kernels/mp_tonemap_iter.h"
#include "engine/kernels/mp_smoothglow.h"
#include "engine/kernels/mp_softastrodetail.h"
#include "engine/kernels/mp_softborderlight.h"
#include "engine/kernels/mp_softcontour.h"
#include "engine/kernels/mp_softcontrast.h"
#include "engine/kernels/mp_softdetail.h"
#include "engine/kernels/mp_softrgbcontrast.h"
#include "engine/kernels/mp_bokeh.h"
#include "engine/kernels/mp_centerlight.h"
#include "engine/kernels/mp_focus.h"
#include "engine/kernels/mp_tilt.h"
#include "engine/kernels/mp_vignette.h"
#include "engine/kernels/mp_tonemap.h"
#include "engine/kernels/mp_vibrance.h"
#include "engine/kernels/mp_artistic_mandelbrot.h"
#include "engine/kernels/mp_artistic_pixel.h"
#include "engine/kernels/mp_artistic_texture.h"
#include "engine/kernels/mp_channelcolor.h"
#include "engine/kernels/mp_channelcurves.h"
#include "engine/kernels/mp_colorlooks.h"
#include "engine/kernels/mp_huepalette.h"
#include "engine/kernels/mp_tonekernels.h"
#include "engine/kernels/mp_ditherfs.h"
#include "engine/kernels/mp_doppler.h"
#include "engine/kernels/mp_polygonize.h"
#include "engine/kernels/mp_stylelooks.h"
#include "engine/kernels/mp_morphology.h"
#include "engine/kernels/mp_rangesharpen.h"
#include "engine/kernels/mp_removeartifacts.h"
#include "engine/kernels/mp_subsharpen.h"
#include "engine/kernels/mp_dirblur.h"
#include "engine/kernels/mp_relieflight.h"
#include "engine/kernels/mp_warp.h"
#include "engine/kernels/light/mp_light.h"
#include "engine/kernels/painting/mp_drawing.h"
#include "engine/kernels/light/mp_glow.h"

namespace {

// ---------------------------------------------------------------------------
// Dispatcher keys. No key is the beginning of another key.
// ---------------------------------------------------------------------------
constexpr MP_KernelEntry kKernels[] = {
    {"MP_calcPixelCombinedPrePass", MP_calcPixelCombinedPrePass},
    {"MP_calcPixelRAWGeometry", MP_calcPixelRAWGeometry},
    {"MP_calcPixelEnhance", MP_calcPixelEnhance},
    {"MP_calcPixelColorEnhance", MP_calcPixelColorEnhance},
    {"MP_calcPixelArtworkEnhance", MP_calcPixelArtworkEnhance},
    {"MP_calcPixelOilpaint", MP_calcPixelOilpaint},
    {"MP_calcPixelTMmeandiff", MP_calcPixelTMmeandiff},
    {"MP_calcPixelTMmeanlog", MP_calcPixelTMmeanlog},
    {"MP_calcPixelTMmeanlin", MP_calcPixelTMmeanlin},
    {"MP_calcPixelTMmeanexp", MP_calcPixelTMmeanexp},
    {"MP_calcPixelTMfattal", MP_calcPixelTMfattal},
    {"MP_calcPixelTMgradlum", MP_calcPixelTMgradlum},
    {"MP_calcPixelTMconstgradlum", MP_calcPixelTMconstgradlum},
    {"MP_calcPixelTMsigmoid", MP_calcPixelTMsigmoid},
    {"MP_calcPixelTMlummeangrad", MP_calcPixelTMlummeangrad},
    {"MP_calcPixelTMintense", MP_calcPixelTMintense},
    {"MP_calcPixelTMitercontrast", MP_calcPixelTMitercontrast},
    {"MP_calcPixelTMiterbrillance", MP_calcPixelTMiterbrillance},
    {"MP_calcPixelMaskRemove", MP_calcPixelMaskRemove},
    {"MP_calcPixelMaskDetail", MP_calcPixelMaskDetail},
    {"MP_calcPixelMaskNonDetail", MP_calcPixelMaskNonDetail},
    {"MP_calcPixelMaskLuminance", MP_calcPixelMaskLuminance},
    {"MP_calcPixelMaskSaturation", MP_calcPixelMaskSaturation},
    {"MP_calcPixelMaskColor", MP_calcPixelMaskColor},
    {"MP_calcPixelMaskHighlights", MP_calcPixelMaskHighlights},
    {"MP_calcPixelMaskMidtones", MP_calcPixelMaskMidtones},
    {"MP_calcPixelMaskShadows", MP_calcPixelMaskShadows},
    {"MP_calcPixelMaskChannelR", MP_calcPixelMaskChannelR},
    {"MP_calcPixelMaskChannelG", MP_calcPixelMaskChannelG},
    {"MP_calcPixelMaskChannelB", MP_calcPixelMaskChannelB},
    {"MP_calcPixelMaskMinMax", MP_calcPixelMaskMinMax},
    {"MP_calcPixelMaskGradation", MP_calcPixelMaskGradation},
    {"MP_calcPixelMaskGradient", MP_calcPixelMaskGradient},
    {"MP_calcPixelMaskVignette", MP_calcPixelMaskVignette},
    {"MP_calcPixelMaskSkin", MP_calcPixelMaskSkin},
    {"MP_calcPixelMaskProtectSkin", MP_calcPixelMaskProtectSkin},
    {"MP_calcPixelMaskSky", MP_calcPixelMaskSky},
    {"MP_calcPixelMaskGrass", MP_calcPixelMaskGrass},
    {"MP_calcPixelMaskArtifacts", MP_calcPixelMaskArtifacts},
    {"MP_calcPixelDeNoiseAverage", MP_calcPixelDeNoiseAverage},
    {"MP_calcPixelSubDeNoiseAverage", MP_calcPixelSubDeNoiseAverage},
    {"MP_calcPixelDeNoiseMedian", MP_calcPixelDeNoiseMedian},
    {"MP_calcPixelDeNoiseGapfill", MP_calcPixelDeNoiseGapfill},
    {"MP_calcPixelDeNoiseVariance", MP_calcPixelDeNoiseVariance},
    {"MP_calcPixelDeNoiseMinMax", MP_calcPixelDeNoiseMinMax},
    {"MP_calcPixelDeNoiseIterative", MP_calcPixelDeNoiseIterative},
    {"MP_calcPixelDeNoiseHD", MP_calcPixelDeNoiseHD},
    {"MP_calcPixelDeNoiseUHD", MP_calcPixelDeNoiseUHD},
    {"MP_calcPixelDeNoiseU2HD", MP_calcPixelDeNoiseU2HD},
    {"MP_calcPixelDeNoiseLumHD", MP_calcPixelDeNoiseLumHD},
    {"MP_calcPixelMaskDeNoiseLumHD", MP_calcPixelMaskDeNoiseLumHD},
    {"MP_calcPixelMaskDeNoiseArtifactsLumHD", MP_calcPixelMaskDeNoiseArtifactsLumHD},
    {"MP_calcPixelDeNoiseLumIterHD", MP_calcPixelDeNoiseLumIterHD},
    {"MP_calcPixelDeNoiseLumUHD", MP_calcPixelDeNoiseLumUHD},
    {"MP_calcPixelDeNoiseLumU2HD", MP_calcPixelDeNoiseLumU2HD},
    {"MP_calcPixelOriginalBlend", MP_calcPixelOriginalBlend},
    {"MP_calcPixelSyntheticExposePicture", MP_calcPixelSyntheticExposePicture},
    {"MP_calcPixelReExposePicture", MP_calcPixelReExposePicture},
    {"MP_calcPixelLocalWhitebalance", MP_calcPixelLocalWhitebalance},
    {"MP_calcPixelColorIntensity", MP_calcPixelColorIntensity},
    {"MP_calcPixelColorVibrance", MP_calcPixelColorVibrance},
    {"MP_calcPixelSmartColorVibrance", MP_calcPixelSmartColorVibrance},
    {"MP_calcPixelColorMix", MP_calcPixelColorMix},
    {"MP_calcPixelColorTemperature", MP_calcPixelColorTemperature},
    {"MP_calcPixelDaytime", MP_calcPixelDaytime},
    {"MP_calcPixelYeartime", MP_calcPixelYeartime},
    {"MP_calcPixelPolfilter", MP_calcPixelPolfilter},
    {"MP_calcPixelPastell", MP_calcPixelPastell},
    {"MP_calcPixelWeighedBW", MP_calcPixelWeighedBW},
    {"MP_calcPixelHalfWeighedBW", MP_calcPixelHalfWeighedBW},
    {"MP_calcPixelWeighedRGB", MP_calcPixelWeighedRGB},
    {"MP_calcPixelReduceFog", MP_calcPixelReduceFog},
    {"MP_calcPixelFlattenLuminance", MP_calcPixelFlattenLuminance},
    {"MP_calcPixelColorTint", MP_calcPixelColorTint},
    {"MP_calcPixelbwpoint", MP_calcPixelbwpoint},
    {"MP_calcPixelmanualbwpoint", MP_calcPixelmanualbwpoint},
    {"MP_calcPixelautomaticbwpoint", MP_calcPixelautomaticbwpoint},
    {"MP_calcPixelManualRGBpoint", MP_calcPixelManualRGBpoint},
    {"MP_calcPixelLightShadow", MP_calcPixelLightShadow},
    {"MP_calcPixelColorLightShadow", MP_calcPixelColorLightShadow},
    {"MP_calcPixelExposureValue", MP_calcPixelExposureValue},
    {"MP_calcPixelBalanceShadowLight", MP_calcPixelBalanceShadowLight},
    {"MP_calcPixelBalanceRGBShadowLight", MP_calcPixelBalanceRGBShadowLight},
    {"MP_calcPixelColorHarmonic", MP_calcPixelColorHarmonic},
    {"MP_calcPixelChromaticAberration", MP_calcPixelChromaticAberration},
    {"MP_calcPixelLightPaint", MP_calcPixelLightPaint},
    {"MP_calcPixelComicPaint", MP_calcPixelComicPaint},
    {"MP_calcPixelPencilPaint", MP_calcPixelPencilPaint},
    {"MP_calcPixelColorPencilPaint", MP_calcPixelColorPencilPaint},
    {"MP_calcPixelChannelSmooth", MP_calcPixelChannelSmooth},
    {"MP_calcPixelImageSmooth", MP_calcPixelImageSmooth},
    {"MP_calcPixelGaussSmooth", MP_calcPixelGaussSmooth},
    {"MP_calcPixelGaussSaturationSmooth", MP_calcPixelGaussSaturationSmooth},
    {"MP_calcPixelReduceVignette", MP_calcPixelReduceVignette},
    {"MP_calcPixelGaussAura", nullptr, MP_calcPixelGaussAura, 4},  // leading blur pass count
    {"MP_calcPixelVeilingGlare", MP_calcPixelVeilingGlare},
    {"MP_calcPixelLocalContrast", MP_calcPixelLocalContrast},
    {"MP_calcPixelMaskLocalContrast", MP_calcPixelMaskLocalContrast},
    {"MP_calcPixelLocalContour", MP_calcPixelLocalContour},
    {"MP_calcPixelColorContrast", MP_calcPixelColorContrast},
    {"MP_calcPixelColorClouds", MP_calcPixelColorClouds},
    {"MP_calcPixelBalanceChroma", MP_calcPixelBalanceChroma},
    {"MP_calcPixelDeNoiseBanding", MP_calcPixelDeNoiseBanding},
    {"MP_calcPixelDeNoiseColor", MP_calcPixelDeNoiseColor},
    {"MP_calcPixelDeNoiseFlatten", MP_calcPixelDeNoiseFlatten},
    {"MP_calcPixelDeNoiseRecover", MP_calcPixelDeNoiseRecover},
    {"MP_calcPixelColorSmooth", MP_calcPixelColorSmooth},
    {"MP_calcPixelSkySmooth", MP_calcPixelSkySmooth},
    {"MP_calcPixelImageBloom", MP_calcPixelImageBloom},
    {"MP_calcPixelNeonLight", MP_calcPixelNeonLight},
    {"MP_calcPixelSharpen", MP_calcPixelSharpen},
    {"MP_calcPixelHDSharpen", MP_calcPixelHDSharpen},
    {"MP_calcPixelHDLumSharpen", MP_calcPixelHDLumSharpen},
    {"MP_calcPixelMaskHDLumSharpen", MP_calcPixelMaskHDLumSharpen},
    {"MP_calcPixelUHDLumSharpen", MP_calcPixelUHDLumSharpen},
    {"MP_calcPixelU2HDLumSharpen", MP_calcPixelU2HDLumSharpen},
    {"MP_calcPixelSubSharpen", MP_calcPixelSubSharpen},
    {"MP_calcPixelBasicTools", MP_calcPixelBasicTools},
    {"MP_calcPixelHighlightProtect", MP_calcPixelHighlightProtect},
    {"MP_calcPixelHighlightRecover", MP_calcPixelHighlightRecover},
    {"MP_calcPixelAddGrain", MP_calcPixelAddGrain},
    {"MP_calcPixelFractalGrain", MP_calcPixelFractalGrain},
    {"MP_calcPixelFractalHSVGrain", MP_calcPixelFractalHSVGrain},
    {"MP_calcPixelFractalHSLGrain", MP_calcPixelFractalHSLGrain},
    {"MP_calcPixelAnalogGrain", MP_calcPixelAnalogGrain},
    {"MP_calcPixelAnalogHSVGrain", MP_calcPixelAnalogHSVGrain},
    {"MP_calcPixelAnalogHSLGrain", MP_calcPixelAnalogHSLGrain},
    {"MP_calcPixelHSL", MP_calcPixelHSL},
    {"MP_calcPixelAdjustHSL", MP_calcPixelAdjustHSL},
    {"MP_calcPixelHueShift", MP_calcPixelHueShift},
    {"MP_calcPixelHueExpose", MP_calcPixelHueExpose},
    {"MP_calcPixelVignette", MP_calcPixelVignette},
    {"MP_calcPixelCenterLight", MP_calcPixelCenterLight},
    {"MP_calcPixelLensCorrection", MP_calcPixelLensCorrection},
    {"MP_calcPixelChromaticMove", MP_calcPixelChromaticMove},
    {"MP_calcPixelFocus", MP_calcPixelFocus},
    {"MP_calcPixelBokehBlur", MP_calcPixelBokehBlur},
    {"MP_calcPixelBokehLight", MP_calcPixelBokehLight},
    {"MP_calcPixelTiltShift", MP_calcPixelTiltShift},
    {"MP_calcPixelTiltFog", MP_calcPixelTiltFog},
    {"MP_calcPixelFlash", MP_calcPixelFlash},
    {"MP_calcPixelTiltColor", MP_calcPixelTiltColor},
    {"MP_calcPixelTiltGamma", MP_calcPixelTiltGamma},
    {"MP_calcPixelBWcorrection", MP_calcPixelBWcorrection},
    {"MP_calcPixelToneCalibrate", MP_calcPixelToneCalibrate},
    {"MP_calcPixelRGBTransform", MP_calcPixelRGBTransform},
    {"MP_calcPixelAutoRGBTransform", MP_calcPixelAutoRGBTransform},
    {"MP_calcPixelRetinex", MP_calcPixelRetinex},
    {"MP_calcPixelLumRetinex", MP_calcPixelLumRetinex},
    {"MP_calcPixelHistogramEqualize", MP_calcPixelHistogramEqualize},
    {"MP_calcPixelWhitebalance", MP_calcPixelWhitebalance},
    {"MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange},
    {"MP_calcPixelLogGradationLagrange", MP_calcPixelLogGradationLagrange},
    {"MP_calcPixelAdjustLuminance", MP_calcPixelAdjustLuminance},
    {"MP_calcPixelColorGradation", MP_calcPixelColorGradation},
    {"MP_calcPixelLogColorGradation", MP_calcPixelLogColorGradation},
    {"MP_calcPixelDynamicLuminance", MP_calcPixelDynamicLuminance},
    {"MP_calcPixelDoubleDynamicLuminance", MP_calcPixelDoubleDynamicLuminance},
    {"MP_calcPixelBleachBypass", MP_calcPixelBleachBypass},
    {"MP_calcPixelPosterize", MP_calcPixelPosterize},
    {"MP_calcPixelLightTuner", MP_calcPixelLightTuner},
    {"MP_calcPixelWaxPaint", MP_calcPixelWaxPaint},
    {"MP_calcPixelGradientHDSharpen", MP_calcPixelGradientHDSharpen},
    {"MP_calcPixelGradientSoften", MP_calcPixelGradientSoften},
    {"MP_calcPixelKirlian", MP_calcPixelKirlian},
    {"MP_calcPixelFire", MP_calcPixelFire},
    {"MP_calcPixelSmoke", MP_calcPixelSmoke},
    {"MP_calcPixelSoftKirlian", MP_calcPixelSoftKirlian},
    {"MP_calcPixelFluidKirlian", MP_calcPixelFluidKirlian},
    {"MP_calcPixelSoftRelief", MP_calcPixelSoftRelief},
    {"MP_calcPixelOelbild", MP_calcPixelOelbild},
    {"MP_calcPixelPaintbrush", MP_calcPixelPaintbrush},
    {"MP_calcPixelAquaPaintbrush", MP_calcPixelAquaPaintbrush},
    {"MP_calcPixelChalkPaint", MP_calcPixelChalkPaint},
    {"MP_calcPixelPlastics", MP_calcPixelPlastics},
    {"MP_calcPixelAddReflector", MP_calcPixelAddReflector},
    {"MP_calcPixelUnderWater", MP_calcPixelUnderWater},
    {"MP_calcPixelColorSolarize", MP_calcPixelColorSolarize},
    {"MP_calcPixelGreyscale", MP_calcPixelGreyscale},
    {"MP_calcPixelColorFilter", MP_calcPixelColorFilter},
    {"MP_calcPixelNegative", MP_calcPixelNegative},
    {"MP_calcPixelGammaColor", MP_calcPixelGammaColor},
    {"MP_calcPixelSigmoidColor", MP_calcPixelSigmoidColor},
    {"MP_calcPixelSepia", MP_calcPixelSepia},
    {"MP_calcPixelColorBalance", MP_calcPixelColorBalance},
    {"MP_calcPixelColorExchange", MP_calcPixelColorExchange},
    {"MP_calcPixelColorPalette", MP_calcPixelColorPalette},
    {"MP_calcPixelColorSpectrum", MP_calcPixelColorSpectrum},
    {"MP_calcPixelMandelbrot", MP_calcPixelMandelbrot},
    {"MP_calcPixelC64", MP_calcPixelC64},
    {"MP_calcPixelHalftone", MP_calcPixelHalftone},
    {"MP_calcPixelPainting", MP_calcPixelPainting},
    {"MP_calcPixelBubble", MP_calcPixelBubble},
    {"MP_calcPixelAirbag", MP_calcPixelAirbag},
    {"MP_calcPixelRotate", MP_calcPixelRotate},
    {"MP_calcPixelChromaticZoom", MP_calcPixelChromaticZoom},
    {"MP_calcPixelKaleidoskop", MP_calcPixelKaleidoskop},
    {"MP_calcPixelAddFrame", MP_calcPixelAddFrame},
    {"MP_calcPixelTrapez", MP_calcPixelTrapez},
    {"MP_calcPixelOffset", MP_calcPixelOffset},
    {"MP_calcPixelPerspective", MP_calcPixelPerspective},
    {"MP_calcPixelScissor", MP_calcPixelScissor},
    {"MP_calcPixelStretch", MP_calcPixelStretch},
    {"MP_calcPixelHorizon", MP_calcPixelHorizon},
    {"MP_calcPixelPointilize", MP_calcPixelPointilize},
    {"MP_calcPixelDissolve", MP_calcPixelDissolve},
    {"MP_calcPixelHorMirror", MP_calcPixelHorMirror},
    {"MP_calcPixelVerMirror", MP_calcPixelVerMirror},
    {"MP_calcPixelTwirl", MP_calcPixelTwirl},
    {"MP_calcPixelMagnet", MP_calcPixelMagnet},
    {"MP_calcPixelWarp", MP_calcPixelWarp},
    {"MP_calcPixelDirBlur", MP_calcPixelDirBlur},
    {"MP_calcPixelHorBlur", MP_calcPixelHorBlur},
    {"MP_calcPixelVerBlur", MP_calcPixelVerBlur},
    {"MP_calcPixelDirSharpen", MP_calcPixelDirSharpen},
    {"MP_calcPixelGradientSharpen", MP_calcPixelGradientSharpen},
    {"MP_calcPixelKernelSharpen", MP_calcPixelKernelSharpen},
    {"MP_calcPixelKernelRGBSharpen", MP_calcPixelKernelRGBSharpen},
    {"MP_calcPixelLocalKernelSharpen", MP_calcPixelLocalKernelSharpen},
    {"MP_calcPixelRadialBlur", MP_calcPixelRadialBlur},
    {"MP_calcPixelWaveDistort", MP_calcPixelWaveDistort},
    {"MP_calcPixelBorder", MP_calcPixelBorder},
    {"MP_calcPixelColorSpaceConversion", MP_calcPixelColorSpaceConversion},
    {"MP_calcPixelSinCity", MP_calcPixelSinCity},
    {"MP_calcPixelInvSinCity", MP_calcPixelInvSinCity},
    {"MP_calcPixelStars", MP_calcPixelStars},
    {"MP_calcPixelOrnament", MP_calcPixelOrnament},
    {"MP_calcPixelReflection", MP_calcPixelReflection},
    {"MP_calcPixelMoon", MP_calcPixelMoon},
    {"MP_calcPixelGlasStruct", MP_calcPixelGlasStruct},
    {"MP_calcPixelCubify", MP_calcPixelCubify},
    {"MP_calcPixelLightBorder", MP_calcPixelLightBorder},
    {"MP_calcPixelLightWindow", MP_calcPixelLightWindow},
    {"MP_calcPixelFaultExposure", MP_calcPixelFaultExposure},
    {"MP_calcPixelStructureTone", MP_calcPixelStructureTone},
    {"MP_calcPixelStructureDust", MP_calcPixelStructureDust},
    {"MP_calcPixelStructureLight", MP_calcPixelStructureLight},
    {"MP_calcPixelStructureGlow", MP_calcPixelStructureGlow},
    {"MP_calcPixelStructureLaser", MP_calcPixelStructureLaser},
    {"MP_calcPixelStructureSpot", MP_calcPixelStructureSpot},
    {"MP_calcPixelStructureFirework", MP_calcPixelStructureFirework},
    {"MP_calcPixelStructureDouble", MP_calcPixelStructureDouble},
    {"MP_calcPixelStructureFilmframe", MP_calcPixelStructureFilmframe},
    {"MP_calcPixelStructureProjection", MP_calcPixelStructureProjection},
    {"MP_calcPixelStructureVignette", MP_calcPixelStructureVignette},
    {"MP_calcPixelStructureCloth", MP_calcPixelStructureCloth},
    {"MP_calcPixelStructureLinen", MP_calcPixelStructureLinen},
    {"MP_calcPixelStructureCrack", MP_calcPixelStructureCrack},
    {"MP_calcPixelStructureStone", MP_calcPixelStructureStone},
    {"MP_calcPixelStructurePaper", MP_calcPixelStructurePaper},
    {"MP_calcPixelStructureMetal", MP_calcPixelStructureMetal},
    {"MP_calcPixelStructureWave", MP_calcPixelStructureWave},
    {"MP_calcPixelStructurePuzzle", MP_calcPixelStructurePuzzle},
    {"MP_calcPixelAging", MP_calcPixelAging},
    {"MP_calcPixelAddMicroStructure", MP_calcPixelAddMicroStructure},
    {"MP_calcPixelFlags", MP_calcPixelFlags},
    {"MP_calcPixelMotiv", MP_calcPixelMotiv},
    {"MP_calcPixelHWMotiv", MP_calcPixelHWMotiv},
    {"MP_calcPixelBlackWhite", MP_calcPixelBlackWhite},
    {"MP_calcPixelLensFlare", MP_calcPixelLensFlare},
    {"MP_calcPixelLensGlow", MP_calcPixelLensGlow},
    {"MP_calcPixelRain", MP_calcPixelRain},
    {"MP_calcPixelHatching", MP_calcPixelHatching},
    {"MP_calcPixelSnow", MP_calcPixelSnow},
    {"MP_calcPixelAirBubbles", MP_calcPixelAirBubbles},
    {"MP_calcPixelSoapBubbles", MP_calcPixelSoapBubbles},
    {"MP_calcPixelRegenbogen", MP_calcPixelRegenbogen},
    {"MP_calcPixelPolarLight", MP_calcPixelPolarLight},
    {"MP_calcPixelPopart", MP_calcPixelPopart},
    {"MP_calcPixelPsycho", MP_calcPixelPsycho},
    {"MP_calcPixelSoftAstroDetail", MP_calcPixelSoftAstroDetail},
    {"MP_calcPixelSoftContrast", MP_calcPixelSoftContrast},
    {"MP_calcPixelLuminanceContrast", MP_calcPixelLuminanceContrast},
    {"MP_calcPixelSoftDetail", MP_calcPixelSoftDetail},
    {"MP_calcPixelSoftContour", MP_calcPixelSoftContour},
    {"MP_calcPixelSoftRGBContrast", MP_calcPixelSoftRGBContrast},
    {"MP_calcPixelSoftBorderlight", MP_calcPixelSoftBorderlight},
    {"MP_calcPixelRemoveArtifacts", MP_calcPixelRemoveArtifacts},
    {"MP_calcPixelDitherFS", MP_calcPixelDitherFS},
    {"MP_calcPixelPolygonize", MP_calcPixelPolygonize},
    {"MP_calcPixelpercentbwpoint", MP_calcPixelpercentbwpoint},
    {"MP_calcPixelErode", MP_calcPixelErode},
    {"MP_calcPixelDilate", MP_calcPixelDilate},
    {"MP_calcPixelDoppler", MP_calcPixelDoppler},
    {"MP_calcPixelRedEyes", MP_calcPixelRedEyes},
    {"MP_calcPixelStyleIndianSummer", MP_calcPixelStyleIndianSummer},
    {"MP_calcPixelStyleButtercream", MP_calcPixelStyleButtercream},
    {"MP_calcPixelStyleHolga", MP_calcPixelStyleHolga},
    {"MP_calcPixelStyleOrton", MP_calcPixelStyleOrton},
    {"MP_calcPixelStyleLomo", MP_calcPixelStyleLomo},
    {"MP_calcPixelStyleDragan", MP_calcPixelStyleDragan},
    {"MP_calcPixelStyleLithPrint", MP_calcPixelStyleLithPrint},
    {"MP_calcPixelStyleInfrared", MP_calcPixelStyleInfrared},
    {"MP_calcPixelStyleHighKey", MP_calcPixelStyleHighKey},
    {"MP_calcPixelStyleLowKey", MP_calcPixelStyleLowKey},
    {"MP_calcPixelFotoMosaik", MP_calcPixelFotoMosaik},
    {"MP_calcPixelThemeMosaik", MP_calcPixelThemeMosaik},
    {"MP_calcPixelStyleCross", MP_calcPixelStyleCross},
    {"MP_calcPixelHDRaverage", MP_calcPixelHDRaverage},
    {"MP_calcPixelFastHDRentropy", MP_calcPixelFastHDRentropy},
    {"MP_calcPixelFastHDRdistance", MP_calcPixelFastHDRdistance},
    {"MP_calcPixelFastHDRrgrbgb", MP_calcPixelFastHDRrgrbgb},
    {"MP_calcPixelHDRlumentropy", MP_calcPixelHDRlumentropy},
    {"MP_calcPixelHDRlumrgb", MP_calcPixelHDRlumrgb},
    {"MP_calcPixelHDRlinear", MP_calcPixelHDRlinear},
    {"MP_calcPixelHDRloglinear", MP_calcPixelHDRloglinear},
    {"MP_calcPixelHDRquadriclinear", MP_calcPixelHDRquadriclinear},
    {"MP_calcPixelHDRsatlig", MP_calcPixelHDRsatlig},
    {"MP_calcPixelFastHDRabsdist", MP_calcPixelFastHDRabsdist},
    {"MP_calcPixelHDRdetail", MP_calcPixelHDRdetail},
    {"MP_calcPixelHDRrgbdetail", MP_calcPixelHDRrgbdetail},
    {"MP_calcPixelFastHDRrgbabsdist", MP_calcPixelFastHDRrgbabsdist},
    {"MP_calcPixelFastHDRmaxentropy", MP_calcPixelFastHDRmaxentropy},
    {"MP_calcPixelHDRfocusstackpsflum", MP_calcPixelHDRfocusstackpsflum},
    {"MP_calcPixelHDRfocusstackpsfrgb", MP_calcPixelHDRfocusstackpsfrgb},
    {"MP_calcPixelHDRfocusstacklin", MP_calcPixelHDRfocusstacklin},
    {"MP_calcPixelHDRfocusstacklum", MP_calcPixelHDRfocusstacklum},
    {"MP_calcPixelHDRfocusstackrgb", MP_calcPixelHDRfocusstackrgb},
    {"MP_calcPixelHDRfocusstackvar", MP_calcPixelHDRfocusstackvar},
    {"MP_calcPixelHDRfocusstackmse", MP_calcPixelHDRfocusstackmse},
    {"MP_calcPixelHDRfocusstackmce", MP_calcPixelHDRfocusstackmce},
    {"MP_calcPixelHDRfocusstackpyramidmse", MP_calcPixelHDRfocusstackpyramidmse},
    {"MP_calcPixelHDRfocusstackpyramidmce", MP_calcPixelHDRfocusstackpyramidmce},
    {"MP_calcPixelHDRfocusstackpyramidrgb", MP_calcPixelHDRfocusstackpyramidrgb},
    {"MP_calcPixelHDRfocusstackpyramidvar", MP_calcPixelHDRfocusstackpyramidvar},
    {"MP_calcPixelHDRlinBlurHorVer", MP_calcPixelHDRlinBlurHorVer},
};

bool isExactIn(std::span<const char* const> list, const char* name)
{
    for (const char* entry : list)
        if (std::strcmp(entry, name) == 0) return true;
    return false;
}

MP_KernelTables makeTables()
{
    const MP_KernelPropertyTables& p = MP_GetKernelPropertyTables();
    return MP_KernelTables{
        .kernels = kKernels,
        .names3d = p.names3d,
        .active = p.active,
        .unsplittable = p.unsplittable,
        .forceCPUGroup = p.forceCPUGroup,
        .openCL = p.openCL,
        .mask = p.mask,
        .toneMapping = p.toneMapping,
        .originalImage = p.originalImage,
        .radius = p.radius,
        .splineRow = p.splineRow,
        .geometryRow = p.geometryRow,
        .loopstepReduced = p.loopstepReduced,
        .forceCPUFlags = p.forceCPUFlags,
    };
}

}  // namespace

const MP_KernelTables& MP_GetKernelTables()
{
    static const MP_KernelTables tables = makeTables();
    return tables;
}

const MP_KernelEntry* MP_FindKernel(const char* name)
{
    if (!name) return nullptr;
    for (const MP_KernelEntry& e : kKernels)
        if (std::strcmp(e.name, name) == 0) return &e;
    return nullptr;
}

int32_t MP_isCPUKernel(const char* name)
{
    if (!name) return 0;
    const size_t n = std::strlen(name);
    const MP_KernelPropertyTables& tables = MP_GetKernelPropertyTables();
    int32_t answer = 0;
    // Every key stays on the CPU unless it is named by one of the two
    // OpenCL groups; the last matching key decides.
    for (const MP_KernelEntry& e : kKernels) {
        if (std::strncmp(e.name, name, n) != 0) continue;
        if (isExactIn(tables.openCL, e.name)) {
            answer = 0;
        } else if (isExactIn(tables.forceCPUGroup, e.name)) {
            answer = static_cast<int32_t>(MP_GetForceCPUFlag(e.name));
        } else {
            answer = 1;
        }
    }
    return answer;
}
