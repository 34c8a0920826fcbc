#pragma once
// Pictures of the sequence player: the current frame as a cross-fade of two
// exposures with their merge weights, and the film-strip timeline of evenly
// spaced frames under it.
#include <cstdint>

// Cross-fades exposure A into B at `fade` (0..1; a hard switch at 0.5 unless
// `continuousFade` is 1) and shows the blended weight by `weightStrength`
// (0..1): mode 0 over a checkerboard, mode 1 as brightness, mode 2 the left
// half as checkerboard and the right as brightness. A weight plane's
// effective weight is max(0, weight + 2 x correction table[correction]).
// MP_SUCCESS, or MP_ZEROPOINTER when a picture, plane or the output is null.
int32_t MP_MT_RenderSequenceFrame(int32_t sourceWidth, int32_t sourceHeight, const uint16_t* pictureA,
                                  const uint16_t* weightA, const int16_t* correctionA, const uint16_t* pictureB,
                                  const uint16_t* weightB, const int16_t* correctionB, int32_t outputWidth,
                                  int32_t outputHeight, uint32_t* output, float fade, float weightStrength,
                                  int32_t mode, int32_t continuousFade);

// Film strip of stripWidth x stripHeight: thumbnails of `frameCount` RGB48
// frames (all sourceWidth x sourceHeight) spread over the strip, with
// sprocket holes along the top and bottom; with `interpolate` the tiles mix
// the two frames nearest their position. 0; -1 when a work buffer cannot be
// had; MP_ZEROPOINTER for a null output or frame list; MP_INVALIDPARAMETER
// when the sizes leave no tile.
int32_t MP_RenderSequenceTimeline(int32_t sourceWidth, int32_t sourceHeight, int32_t stripWidth, int32_t stripHeight,
                                  int32_t frameCount, const uint16_t* const* frames, uint32_t* output,
                                  int32_t interpolate);
