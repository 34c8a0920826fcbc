#pragma once
// A full selective-painting record over owned pictures and masks, with the
// texture and composite settings at their neutral values.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <vector>

#include "engine/kernels/selective/mp_sp_record.h"
#include "engine/mp_buffers.h"

namespace sptest {

using Image = std::vector<uint16_t>;

struct Scene {
    int W, H, MW, MH;
    Image source, result, reference;
    std::deque<Image> owned;  // masks and composite pictures
    std::vector<int32_t> cmap;
    std::vector<uint32_t> rmap;
    std::unique_ptr<MP_SPEffectParams> rec = std::make_unique<MP_SPEffectParams>();

    Scene(int w, int h, int mw, int mh, std::array<uint16_t, 3> colour = {30000, 30000, 30000})
        : W(w), H(h), MW(mw), MH(mh), source(size_t(w) * h * 3), reference(size_t(w) * h * 3, 0), cmap(w), rmap(h)
    {
        for (size_t i = 0; i < source.size(); ++i) source[i] = colour[i % 3];
        result = source;
        *rec = MP_SPEffectParams{};
        rec->x = rec->y = -1;
        rec->width = uint32_t(w);
        rec->height = uint32_t(h);
        rec->mask_width = uint32_t(mw);
        rec->mask_height = uint32_t(mh);
        rec->source = source.data();
        rec->result = result.data();
        rec->reference = reference.data();
        for (int i = 0; i < MP_SP_TEXTURE_SLOTS; ++i) {
            rec->texture_slot[i] = -1;
            rec->texture_scale[i] = 1.0f;
            rec->texture_luminance[i] = 1.0f;
            rec->texture_gamma_r[i] = rec->texture_gamma_g[i] = rec->texture_gamma_b[i] = 0.5f;
            rec->texture_specularity[i] = 1.0f;
        }
        for (int i = 0; i < MP_SP_COMPOSITE_SLOTS; ++i) {
            rec->composite_zoom[i] = 1.0f;
            rec->composite_luminance[i] = 1.0f;
            rec->composite_contrast[i] = 0.5f;
            rec->composite_saturation[i] = 0.5f;
            rec->composite_aspect[i] = 1.0f;
            rec->composite_image_width[i] = mw;
            rec->composite_image_height[i] = mh;
        }
        maps();
    }
    void maps()
    {
        MP_CalcSPColumnMap(W, MW, cmap.data());
        MP_CalcSPRowMap(H, MH, rmap.data());
    }
    uint16_t* mask(uint16_t value)
    {
        owned.emplace_back(size_t(MW) * MH, value);
        return owned.back().data();
    }
    // A disc of full weight at mask position (cx, cy).
    uint16_t* disc(int cx, int cy, int r)
    {
        uint16_t* m = mask(0);
        for (int y = 0; y < MH; ++y)
            for (int x = 0; x < MW; ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) m[size_t(y) * MW + x] = 65535;
        return m;
    }
    void effect(int slot, float strength = 1.0f, uint16_t m = 65535)
    {
        rec->effect_mask[slot] = mask(m);
        rec->effect_active[slot] = 1;
        rec->effect_strength[slot] = strength;
    }
    uint16_t* composite(int slot, std::array<uint16_t, 3> colour, uint16_t m = 65535)
    {
        owned.emplace_back(size_t(MW) * MH * 3);
        Image& pic = owned.back();
        for (size_t i = 0; i < pic.size(); ++i) pic[i] = colour[i % 3];
        rec->composite_image[slot] = pic.data();
        rec->composite_mask[slot] = mask(m);
        rec->composite_active[slot] = 1;
        rec->composite_strength[slot] = 1.0f;
        return pic.data();
    }
    void texture(int slot, int engineSlot, uint16_t m = 65535)
    {
        rec->texture_mask[slot] = mask(m);
        rec->texture_active[slot] = 1;
        rec->texture_strength[slot] = 1.0f;
        rec->texture_slot[slot] = engineSlot;
    }
    const uint16_t* px(int x, int y) const { return &result[(size_t(y) * W + x) * 3]; }
    uint16_t* src(int x, int y) { return &source[(size_t(y) * W + x) * 3]; }
};

// An RGB24 texture in an engine slot, freed with the object.
struct Texture {
    int slot;
    Texture(int s, int w, int h, std::array<uint8_t, 3> colour) : slot(s)
    {
        MP_AllocTextureSlot(s, w, h, 3, 0);
        auto* d = static_cast<uint8_t*>(MP_GetTextureSlotData(s));
        for (size_t i = 0; i < size_t(w) * h * 3; ++i) d[i] = colour[i % 3];
    }
    uint8_t* at(int x, int y) { return static_cast<uint8_t*>(MP_GetTextureSlotData(slot)) + (size_t(y) * MP_GetTextureSlotWidth(slot) + x) * 3; }
    ~Texture() { MP_FreeTextureSlot(slot); }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
};

}  // namespace sptest
