#pragma once
// One doubling pass of the super-resolution zoom: the alias loops
// (patch-method metric, de-noise level, quality level), the gamma exposures
// of the pass picture, and the launchers that build the patch database and
// run the pixel-pass workers over packs of rows. Every run adds its share,
// pre-divided by 2^shift, into SRimage (2w x 2h), or moves it into the SR
// stack when the driver gives one. All run on the caller's thread and wait
// for their tasks.
#include <cstdint>

// Patch-type row (patchtype 0..39): orderings of a patch entered into the
// database (1, 3, 6 or 24), blend base (0) and blend steps (1..10).
struct SRPatchType {
    int32_t permutationCount;
    int32_t variationBase;
    int32_t variationLevel;
};
// False for a patch type outside 0..39.
bool MP_SR_GetPatchType(int32_t patchType, SRPatchType* out);

// Runs CalcSuperResolution_doCalc once for every patch-method, de-noise and
// quality alias index. Without a stack the alias levels are added to
// `shift`; with one each run is moved into it (AddToSRstack). The module
// settings SRpmthm, SRpdn, SRpm, SRpmt, SRpstp and patchtype change during
// the call and are restored at its end.
void MP_SR_CalcSuperResolution(int32_t pass, int32_t multiExpCount, int32_t build, uint32_t* stack,
                               uint16_t* workImage, int32_t w, int32_t h, int32_t searchtype, int32_t patchType,
                               int32_t shift, int32_t progressId, float progressStart, float progressRange);

// One run over the gamma exposures (gammaalias: 1, or a power of two up to
// 256; anything else, an invalid patch type or an abort runs nothing). The
// per-exposure form maps workImage in place and restores it at the end.
void CalcSuperResolution_doCalc(int32_t pass, int32_t multiExpCount, int32_t build, uint16_t* workImage, int32_t w,
                                int32_t h, int32_t searchtype, int32_t patchType, int32_t shift, int32_t progressId,
                                float progressStart, float progressRange);

// Pixel pass of one exposure: builds the patch database when `build` is set
// (threaded when the per-thread memory is valid and PatchThreads >= 2), then
// runs the workers chosen by searchtype and SRpds. Adds nothing when a
// buffer of the database, SRimage or the image is missing.
void MP_SR_MT_SuperResolution(int32_t pass, int32_t multiExpCount, int32_t build, int32_t searchtype,
                              int32_t permutationCount, int32_t variationBase, int32_t variationLevel,
                              const uint16_t* image, int32_t w, int32_t h, int32_t shift, int32_t progressId,
                              float progressStart, float progressRange);
// The same over the gamma exposures firstExposure..lastExposure within each
// task (gamma tables of those indices must be built).
void MP_SR_MT_SuperResolutionStacked(int32_t pass, int32_t multiExpCount, int32_t firstExposure,
                                     int32_t lastExposure, int32_t build, int32_t searchtype,
                                     int32_t permutationCount, int32_t variationBase, int32_t variationLevel,
                                     const uint16_t* image, int32_t w, int32_t h, int32_t shift,
                                     int32_t progressId, float progressStart, float progressRange);

// Packs and tasks per pack of a pixel pass over a w x h picture on
// `threads` engine threads.
int32_t MP_SR_PixelPassPacks(int32_t h, int32_t threads);
int32_t MP_SR_PixelPassTasks(int32_t w, int32_t h, int32_t threads, int32_t packs, int32_t stacked);
