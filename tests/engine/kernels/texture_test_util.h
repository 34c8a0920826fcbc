#pragma once
// Synthetic textures for the texture kernels: planted into the engine's slot
// registry in the format and (unless told otherwise) the size the slot table
// gives for a kernel's set. The program's own texture files are not needed.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_buffers.h"

namespace texturetest {

// Sample value 0..65535 of channel c at texel (x, y).
using Pattern = std::function<uint16_t(int x, int y, int c)>;

// Soft light blob: bright in the middle, black towards the edges, with a
// warm tint, so overlays show where the texture lies.
inline Pattern blob(int w, int h)
{
    return [w, h](int x, int y, int c) {
        const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
        const float r2 = (dx * dx + dy * dy) * 4.0f;
        const float v = r2 < 1.0f ? (1.0f - r2) * (1.0f - r2) : 0.0f;
        const float tint[3] = {1.0f, 0.8f, 0.55f};
        return uint16_t(v * tint[c] * 65535.0f);
    };
}

inline Pattern flat(uint16_t r, uint16_t g, uint16_t b)
{
    return [=](int, int, int c) { return c == 0 ? r : (c == 1 ? g : b); };
}

// Plants one slot; RGB8 slots keep the high byte of each sample.
inline bool plantSlot(int32_t slot, int w, int h, int32_t bytesPerTexel, const Pattern& pattern)
{
    if (MP_AllocTextureSlot(slot, w, h, bytesPerTexel, 0) != MP_SUCCESS) return false;
    void* data = MP_GetTextureSlotData(slot);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                const uint16_t v = pattern(x, y, c);
                if (bytesPerTexel == MP_TEXEL_RGB8)
                    static_cast<uint8_t*>(data)[i] = uint8_t(v >> 8);
                else
                    static_cast<uint16_t*>(data)[i] = v;
            }
    return true;
}

// Plants slot base + offset of the kernel's set in the set's format; size
// from the slot table when w or h is 0. The pattern defaults to a blob.
inline bool plantSet(const char* kernel, int offset = 0, int w = 0, int h = 0, Pattern pattern = nullptr)
{
    const MP_TextureSlotSet* set = MP_FindTextureSet(kernel);
    if (set == nullptr) return false;
    if (w <= 0 || h <= 0) {
        w = set->width;
        h = set->height;
    }
    if (!pattern) pattern = blob(w, h);
    return plantSlot(set->base + offset, w, h, set->bytesPerTexel, pattern);
}

// Empties every slot of the kernel's set.
inline void clearSet(const char* kernel)
{
    const MP_TextureSlotSet* set = MP_FindTextureSet(kernel);
    if (set == nullptr) return;
    for (int32_t s = set->base; s <= set->base + set->count; ++s) MP_FreeTextureSlot(s);
}

}  // namespace texturetest
