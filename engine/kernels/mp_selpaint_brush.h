#pragma once
// Engine-held pictures of the painters: the brush picture of the weight-map
// painter and the create-mask buffer of the selective painter.
#include <cstdint>

// The last rendered brush picture: w x h ARGB32 words, engine-allocated.
struct MP_BrushImageCacheRecord {
    uint32_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t r = 0, g = 0, b = 0;
    float scale = 0.0f;
};
extern MP_BrushImageCacheRecord MP_BrushImageCache;

// Frees the cached brush picture (engine shut-down).
void MP_FreeBrushImageCache();

// The prepared RGB48 copy of the photograph that the create-mask calls compare
// against, with its size (width 0 and height -1 when none) and kind (-1 before
// the first preparation).
struct MP_CreateMaskBufferRecord {
    uint16_t* data = nullptr;
    int32_t width = 0;
    int32_t height = -1;
    int32_t kind = -1;
};
extern MP_CreateMaskBufferRecord MP_CreateMaskBuffer;

// Frees the create-mask buffer, sets width 0 and height -1 and logs
// "MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n" when the log flag is 1 (also
// when nothing was kept).
void MP_UI_ReleaseCreateMaskBuffer();
