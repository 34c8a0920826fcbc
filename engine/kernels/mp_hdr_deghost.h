#pragma once
// De-ghosting: finds where an exposure's brightness structure disagrees with
// that of a reference exposure and lowers the exposure's merge weight there by
// negative brush strokes into its two MW maps (preview and full size).
//
// A de-ghost bitmap holds one byte per pixel (w x h, rows packed): 0 dark,
// 1 bright, 2 excluded (the band between the 45 % and 55 % levels, and with
// local method 0 the nearly black and nearly white pixels). All operations run
// on the calling thread.
#include <cstdint>

// Block sizes tested, largest first: local methods 0..2 use the first seven,
// method 3 all nine.
constexpr int32_t MP_DeGhostBlockSizes[9] = {16, 14, 12, 10, 8, 6, 4, 2, 1};

// Bitmap against the picture's own 45 % and 55 % luminance levels (sample grid
// of at most about 800 x 800); the levels are reported through the pointers
// that are not null (0 and 1 when a threshold is not found).
void MP_DeGhostBuildBitmap(const uint16_t* picture, uint8_t* bitmap, int32_t w, int32_t h, float* level45,
                           float* level55);
// Bitmap against the 45 % and 55 % values of a small diamond around each pixel,
// with the brightness measure and window of the engine's local method (a
// method outside 0..3 builds as method 0). Reports 0.45 and 0.55.
void MP_DeGhostBuildLocalBitmap(const uint16_t* picture, uint8_t* bitmap, int32_t w, int32_t h, float* level45,
                                float* level55);
// De-ghosts one exposure against the reference bitmap: 1 when a region was
// painted, 0 when none was (or the exposure's levels are unusable), -1 when a
// buffer could not be allocated (maps untouched). Prints the line
// "DeGhost MinError: ..." whatever the log flag. Full-size strokes are left
// out while the preview scaling factor is not above 0.
int32_t MP_DeGhost(int32_t w, int32_t h, int32_t w2, int32_t h2, const uint16_t* preview, const uint8_t* reference,
                   int16_t* mwPreview, int16_t* mwFull, float strength);
