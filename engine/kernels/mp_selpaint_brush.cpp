#include "engine/kernels/mp_selpaint_brush.h"

#include <cstdlib>

#include "engine/mp_log.h"
#include "engine/mp_values.h"

MP_BrushImageCacheRecord MP_BrushImageCache;
MP_CreateMaskBufferRecord MP_CreateMaskBuffer;

void MP_FreeBrushImageCache()
{
    std::free(MP_BrushImageCache.pixels);
    MP_BrushImageCache = MP_BrushImageCacheRecord{};
}

void MP_UI_ReleaseCreateMaskBuffer()
{
    std::free(MP_CreateMaskBuffer.data);
    MP_CreateMaskBuffer.data = nullptr;
    MP_CreateMaskBuffer.width = 0;
    MP_CreateMaskBuffer.height = -1;
    // This line follows the log flag only when it is exactly 1.
    if (MP_UI_GetLogOutput() == 1) MP_Log("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
}
