#pragma once
// Process-wide engine values with their setters and getters, and the small
// services every part of the engine shares: calculation mode, timers, random
// generators, luminance weights, progress, alignment settings, zoom table,
// interface colours, video time, memory and disk space.
//
// The values are plain, unlocked variables: the user interface writes them
// between calculations, worker tasks only read them.
#include <cstdint>

#include "engine/mp_types.h"

constexpr int32_t MP_BandsPerThread = 1;

// Gives every non-static value its start value and sets the thread count
// (clamped to 1..64). Engine start-up calls it. The alignment bitmap size is
// set through MP_UI_SetAlignMTBSize(4), so its log line follows the log flag
// as it was before this call; the log flag is reset afterwards. The other
// start-up work (stop-watch, the two unconditional log lines, the alignment
// record, the zoom table) is left to the start-up code.
void MP_InitValues(int32_t idealThreadCount);

// ---------------------------------------------------------------- execution

void MP_UI_SetCalcMode(int32_t mode);  // falls back by the memory limits
MP_CalcMode MP_UI_GetCalcMode();
void MP_UI_SetCalcForceMode(int32_t mode);
MP_CalcMode MP_UI_GetCalcForceMode();
// Largest single allocation in bytes per calculation mode 0..3 (0 = unusable).
void MP_UI_SetMaxMemAllocSize(int32_t mode, double bytes);
double MP_UI_GetMaxMemAllocSize(int32_t mode);
// Megapixels that fit into the mode's largest allocation (12 bytes a pixel).
double MP_UI_GetMaxPictureSize(int32_t mode);

int32_t MP_UI_GetThreadCount();

void MP_UI_SetLogOutput(int32_t on);
int32_t MP_UI_GetLogOutput();
void MP_UI_SetAbort(int32_t on);
int32_t MP_UI_GetAbort();
void MP_UI_SetCalculationActive(int32_t on);
int32_t MP_UI_GetCalculationActive();
void MP_UI_SetBufferLock(int32_t on);
int32_t MP_UI_GetBufferLock();
void MP_UI_SetMultiThreading(int32_t on);
int32_t MP_UI_GetMultiThreading();
void MP_UI_SetPreSmoothFlags(int32_t flags);
int32_t MP_UI_GetPreSmoothFlags();
void MP_UI_SetMaxPixelPerKernelPack(int32_t pixels);
int32_t MP_UI_GetMaxPixelPerKernelPack();

// ------------------------------------------- values copied into Params, kernels

int32_t MP_UI_GetLoopstep();
void MP_UI_SetKernelExponent(float e);
float MP_UI_GetKernelExponent();
void MP_UI_SetUnitKernelMultiplier(float m);
float MP_UI_GetUnitKernelMultiplier();
void MP_UI_SetGlobalLoopstepFactor(float f);
float MP_UI_GetGlobalLoopstepFactor();
void MP_UI_SetPreviewScalingFactor(float f);  // clamped to 0..1
float MP_UI_GetPreviewScalingFactor();
float MP_UI_GetPreviewMegapixels();
float MP_UI_GetOptimizeLatitudeExponent();
// Edge protection x: multiplier = x, exponent = 1 - 0.7 * x^0.4.
void MP_UI_SetTMEdgeProtect(float x);
float MP_UI_GetTMEdgeProtectExp();
float MP_UI_GetTMEdgeProtectMul();
void MP_UI_SetPanoramaMode(int32_t on);
int32_t MP_UI_GetPanoramaMode();
void MP_UI_SetAnimCount(float count);
float MP_UI_GetAnimCount();

// Presets: 1 equal thirds, 2 Rec. 709, 3 Rec. 601; other modes write nothing.
void MP_GetLuminanceWeightPreset(int32_t mode, float* r, float* g, float* b);
// Normalised to a sum of 1 when the sum is above 0.
void MP_SetLuminanceWeights(float r, float g, float b);
void MP_GetLuminanceWeights(float* r, float* g, float* b);

void MP_UI_SetGamma(float gamma);  // clamped to 0.01..9.99
float MP_UI_GetGamma();
void MP_UI_SetTM3dLevel(int32_t level);  // negative becomes 0
int32_t MP_UI_GetTM3dLevel();
void MP_UI_SetTonemappingMultipleMode(int32_t mode);
int32_t MP_UI_GetTonemappingMultipleMode();
void MP_UI_SetFilmTypPrePost(int32_t post);
int32_t MP_UI_GetFilmTypPrePost();
void MP_UI_SetSeriesLoadFactor(float f);  // clamped to 0..31
float MP_UI_GetSeriesLoadFactor();        // read by the HDR merge loader
void MP_UI_SetHDRWeightMode(int32_t mode);
int32_t MP_UI_GetHDRWeightMode();         // read by the HDR merge loader
void MP_UI_SetDeGhostLocalMTB(int32_t on);
int32_t MP_UI_GetDeGhostLocalMTB();
void MP_SetDeGhostLocalMethod(int32_t method);
int32_t MP_GetDeGhostLocalMethod();       // read by de-ghosting
int32_t MP_UI_GetDeGhostOptimizing();
void MP_UI_SetAlignMTBSize(int32_t size);  // 2, 4 or 6; anything else is 4
int32_t MP_UI_GetAlignMTBSize();
void MP_UI_SetAlignMultiPass(int32_t on);
int32_t MP_UI_GetAlignMultiPass();

void MP_UI_SetFrameNr(int32_t frame);  // negative becomes 0
int32_t MP_UI_GetFrameNr();
void MP_UI_SetVideoFPS(float fps);
float MP_UI_GetVideoFPS();
void MP_UI_SetVideoDurationInSeconds(float seconds);
float MP_UI_GetVideoDurationInSeconds();
// Frame number / max(frames per second, 0.001).
float MP_UI_GetFrameTime();
int32_t MP_UI_GetVideoResolutionModulo();

// ------------------------------------------------ user-interface state

void MP_UI_SetSmoothPreview(int32_t on);
int32_t MP_UI_GetSmoothPreview();
void MP_UI_SetShowBorderPixels(int32_t on);
int32_t MP_UI_GetShowBorderPixels();  // read by the preview renderer
int32_t MP_UI_GetCreateLuminanceMap();
void MP_UI_SetRAWDevelopmentActive(int32_t on);
int32_t MP_UI_GetRAWDevelopmentActive();
void MP_UI_SetAskDiscardWork(int32_t on);
int32_t MP_UI_GetAskDiscardWork();
void MP_UI_SetCompression(int32_t on);
int32_t MP_UI_GetCompression();
void MP_UI_SetCompressionLevel(int32_t level);  // clamped to 0..5
int32_t MP_UI_GetCompressionLevel();
void MP_UI_SetMessageInterpretation(int32_t on);
int32_t MP_UI_GetMessageInterpretation();
void MP_UI_SetAnimMode(int32_t on);
int32_t MP_UI_GetAnimMode();
void MP_UI_SetCancelRequest(int32_t on);
int32_t MP_UI_GetCancelRequest();
void MP_UI_SetPaintMode(int32_t on);
int32_t MP_UI_GetPaintMode();
void MP_UI_SetMarkerRadius(int32_t radius);
int32_t MP_UI_GetMarkerRadius();
void MP_UI_SetBatchMode(int32_t on);
int32_t MP_UI_GetBatchMode();
void MP_UI_SetStencilActive(int32_t on);
int32_t MP_UI_GetStencilActive();
void MP_UI_SetStencilEditMode(int32_t on);
int32_t MP_UI_GetStencilEditMode();
void MP_UI_SetSaveUndoWithProject(int32_t on);
int32_t MP_UI_GetSaveUndoWithProject();
void MP_UI_SetSeriesPanoramaMode(int32_t on);
int32_t MP_UI_GetSeriesPanoramaMode();
int32_t MP_UI_GetImageReductionFactor();
void MP_UI_SetPreviewCreationMode(int32_t mode);  // 0 none, 1 browser, 2 gallery
int32_t MP_UI_GetPreviewCreationMode();
void MP_UI_SetPreviewCreationProgress(float fraction);
float MP_UI_GetPreviewCreationProgress();
void MP_UI_SetPreviewCreationTime(float ms);
float MP_UI_GetPreviewCreationTime();

// Progress fraction 0..1; it only grows until reset.
void MP_UI_ResetProgress();
void MP_UI_SetProgress(float fraction);
float MP_UI_GetProgress();

void MP_UI_SetProgressBarUpdateDelayTime(int32_t ms);  // below 1 becomes 250
int32_t MP_UI_GetProgressBarUpdateDelayTime();

// Stored for the user interface only.
void MP_UI_SetRadiusDisplay(int32_t on);
void MP_UI_SetFloatImageLoaded(int32_t on);
void MP_UI_SetAnimFrameTime(float ms);
void MP_UI_SetSliderValue(float value);
void MP_UI_SetForegroundColor(uint32_t color);
void MP_UI_SetPaletteFactor(float factor);
void MP_UI_SetShadeColor(uint32_t color);
void MP_UI_SetMidColor(uint32_t color);
void MP_UI_SetLightColor(uint32_t color);
void MP_UI_SetShadowColor(uint32_t color);
void MP_UI_SetMainBufferProcessing(int32_t on);

// --------------------------------------------- interface colours (0xRRGGBB)

void MP_UI_SetBackgroundColor(uint32_t color);
uint32_t MP_UI_GetBackgroundColor();
// Per channel ((c + 60) * 50 / 100) * percent / 100, percent clamped to
// 0..1000, channel clamped to 0..255.
uint32_t MP_UI_GetBackgroundColorScaled(int32_t percent);
// 70 % accent orange, 30 % background.
uint32_t MP_UI_GetAccentColor();
void MP_UI_SetLineColor(uint32_t color);
// 0 half, 1 as set, 2 x1.5, 3 x3 (channels capped at 255).
uint32_t MP_UI_GetLineColor(int32_t mode);

// ------------------------------------------------------- image sizes

// Halves w and h until both fit 32767 and the area fits 536870911 pixels;
// the reduction factor becomes the power of two used. Sizes both under 32
// leave the factor as it was.
void MP_UI_CalcReducedImageSize(int32_t w, int32_t h, int32_t* outW, int32_t* outH);
// max(previewW, previewH) / max(fullW, fullH); 1 when the full size is empty.
float MP_UI_CalcPreviewScalingFactor(int32_t fullW, int32_t fullH, int32_t previewW, int32_t previewH);

// ---------------------------------------------------------- zoom table

// Weights (of 16384) of the second of two neighbouring samples at the
// sub-pixel fraction i / 255. Modes 1..6: linear, square-root, cube-root,
// sine, sine of square root, sine of cube root; other modes give zeros.
extern int32_t MP_ZoomTable[256];
void MP_UI_CalcZoomTable(int32_t mode);

// --------------------------------------------- alignment settings record

extern int32_t MP_align_mtb_size;
extern int32_t MP_align_skip_on_no_change;
extern int32_t MP_align_use_self_congruence;
extern int32_t MP_align_pass_reduce;
extern float MP_def_pic_min_equality;
extern float MP_align_minimum_improvement;
extern float MP_def_pic_percentil_for_equal;
extern int32_t MP_align_zoom_predict_direction;
extern float MP_align_scroll_radius;
extern int32_t MP_align_scroll_abtastrate;
extern int32_t MP_align_scroll_steps;
extern int32_t MP_align_scroll_maxrepeat;
extern int32_t MP_align_detail_steps;
extern float MP_align_zoom_percent;
extern int32_t MP_align_zoom_steps;
extern int32_t MP_align_zoom_centersteps;
extern int32_t MP_align_zoom_abtastrate;
extern int32_t MP_align_zoom_centerabtastrate;
extern float MP_align_zoom_centerspan;
extern float MP_align_rotate_maxangle;
extern int32_t MP_align_rotate_anglesteps;
extern int32_t MP_align_rotate_centersteps;
extern int32_t MP_align_rotate_abtastrate;
extern int32_t MP_align_rotate_centerabtastrate;
extern float MP_align_rotate_centerspan;
extern int32_t MP_align_rotate_singleskip;
extern int32_t MP_align_max_passes;
extern float MP_align_pass_threshold;

// Quality 0..4 (anything else is 1); logs the record when logging is on.
void MP_AlignSettings(int32_t quality);

// ---------------------------------------------------------------- timers

void MP_StopwatchStart();
double MP_StopwatchElapsedMs();
double MP_TimerStart();                   // counter value
double MP_TimerElapsedMs(double start);   // milliseconds since `start`

// ------------------------------------------------------ random generators

constexpr int32_t MP_RANDOM_INDEXED_COUNT = 1024;

// Linear congruential generator, 0..32767 per draw.
void MP_SetRandomSeed(int32_t seed);
int32_t MP_Rand();
// The state becomes the next random number (once per video frame).
void MP_AdvanceRandomSeed();
// One generator per band; indexes outside 0..1023 are ignored (draws give 0).
void MP_SetRandomSeedIndexed(int32_t index, int32_t seed);
int32_t MP_RandIndexed(int32_t index);

// ---------------------------------------------------- memory, disk, white

// Total and available physical memory in MiB (available at least 1024);
// returns the available bytes (at least 1024 MiB as well). Null outputs are
// skipped.
int64_t MP_GetPhysicalMemoryMB(float* totalMB, float* availableMB);
// Size and free space (whole volume) of the drive holding `path`, in GiB.
// When the query fails both outputs are -1 and the result is MP_NOPATH
// (MP_ZEROPOINTER for a null path).
MP_Result MP_GetDiskSpaceGB(const char* path, double* totalGB, double* freeGB);

// White-balance factors: from the colour temperature when t >= 0, otherwise
// measured in the RGB48 picture and squared.
void MP_GetWhiteValue(float t, float w, float h, const uint16_t* image, float* r, float* g, float* b);

// Unit conversion behind MP_GetPhysicalMemoryMB, exposed for tests.
int64_t MP_PhysicalMemoryToMB(uint64_t totalBytes, uint64_t availableBytes, float* totalMB,
                              float* availableMB);
