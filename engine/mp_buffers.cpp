#include "engine/mp_buffers.h"

#include <array>
#include <atomic>
#include <cstdlib>

#include "engine/mp_inspect.h"
#include "engine/mp_values.h"
#include "platform/pl_memory.h"

namespace {

// Scratch buffer: grows to the largest request, never shrinks.
void* g_scratch = nullptr;
int64_t g_scratchSize = 0;

// Auto-adapt buffers: nothing allocates them at present, their release is
// kept so callers have one place to free them.
void* g_autoAdapt[2] = {nullptr, nullptr};
int64_t g_autoAdaptSize = 0;

uint16_t* g_maskSource = nullptr;
uint16_t* g_mask = nullptr;
uint16_t* g_maskWork = nullptr;
int32_t g_maskWidth = 0;
int32_t g_maskHeight = 0;

constexpr MP_TextureSlot kEmptySlot{nullptr, -1, -1, 0, -1, 0};

constexpr std::array<MP_TextureSlot, MP_MAX_TEXTURE_SLOTS> emptySlots()
{
    std::array<MP_TextureSlot, MP_MAX_TEXTURE_SLOTS> a{};
    for (MP_TextureSlot& s : a) s = kEmptySlot;
    return a;
}
constinit std::array<MP_TextureSlot, MP_MAX_TEXTURE_SLOTS> g_slots = emptySlots();

// Set while a loader thread fills the slot; the slot record is the loader's
// until it clears the flag (release), readers wait for that (acquire).
std::atomic<int32_t> g_pending[MP_MAX_TEXTURE_SLOTS] = {};

bool validSlot(int32_t slot) { return slot >= 0 && slot < MP_MAX_TEXTURE_SLOTS; }

void waitSlot(int32_t slot)
{
    std::atomic<int32_t>& p = g_pending[slot];
    for (int32_t v = p.load(std::memory_order_acquire); v != 0; v = p.load(std::memory_order_acquire))
        p.wait(v, std::memory_order_acquire);
}

void waitAllSlots()
{
    for (int32_t s = 0; s < MP_MAX_TEXTURE_SLOTS; ++s) waitSlot(s);
}

// a x b x c for non-negative factors, or -1 when the product leaves 64 bits
// (no allocation could hold it anyway).
int64_t byteCount(int64_t a, int64_t b, int64_t c)
{
    int64_t ab = 0, abc = 0;
    if (__builtin_mul_overflow(a, b, &ab) || __builtin_mul_overflow(ab, c, &abc)) return -1;
    return abc;
}

// Field by field: the required flag may be set meanwhile on another thread.
void emptySlot(MP_TextureSlot& s)
{
    s.data = nullptr;
    s.width = -1;
    s.height = -1;
    s.bytesPerPixel = 0;
    s.kind = -1;
}

}  // namespace

// ---- Scratch buffer ------------------------------------------------------

void* MP_GetScratchBuffer(int64_t bytes)
{
    if (bytes <= g_scratchSize) return g_scratch;
    std::free(g_scratch);
    g_scratch = std::malloc(size_t(bytes));
    platform::AdviseHugePages(g_scratch, size_t(bytes));
    g_scratchSize = g_scratch ? bytes : 0;
    return g_scratch;
}

int64_t MP_GetScratchBufferSize() { return g_scratchSize; }

void MP_ClearBuffer()
{
    if (MP_UI_GetBufferLock()) return;
    MP_ClearBufferForced();
}

void MP_ClearBufferForced()
{
    std::free(g_scratch);
    g_scratch = nullptr;
    g_scratchSize = 0;
}

void MP_ClearAutoAdaptBuffer()
{
    if (MP_UI_GetBufferLock()) return;
    for (void*& p : g_autoAdapt) {
        std::free(p);
        p = nullptr;
    }
    g_autoAdaptSize = 0;
}

// ---- Mask buffers --------------------------------------------------------

MP_Result MP_AllocMaskBuffers(int32_t width, int32_t height)
{
    if (g_maskSource && g_mask && g_maskWork && g_maskWidth == width && g_maskHeight == height)
        return MP_SUCCESS;
    MP_FreeMaskBuffers();
    if (width < 1 || height < 1) return MP_INVALIDPARAMETER;

    const int64_t pixels = int64_t(width) * int64_t(height);
    const int64_t sourceBytes = byteCount(pixels, 6, 1);
    if (sourceBytes < 0) return MP_OUTOFMEMORY;
    g_maskSource = static_cast<uint16_t*>(std::malloc(size_t(sourceBytes)));
    g_mask = static_cast<uint16_t*>(std::malloc(size_t(pixels) * 2));
    g_maskWork = static_cast<uint16_t*>(std::malloc(size_t(pixels) * 2));
    if (!g_maskSource || !g_mask || !g_maskWork) {
        MP_FreeMaskBuffers();
        return MP_OUTOFMEMORY;
    }
    g_maskWidth = width;
    g_maskHeight = height;
    for (int64_t i = 0; i < pixels; ++i) g_mask[i] = 65535;
    return MP_SUCCESS;
}

void MP_FreeMaskBuffers()
{
    std::free(g_maskSource);
    std::free(g_mask);
    std::free(g_maskWork);
    g_maskSource = g_mask = g_maskWork = nullptr;
    g_maskWidth = 0;
    g_maskHeight = 0;
}

uint16_t* MP_GetMaskSourceBuffer() { return g_maskSource; }
uint16_t* MP_GetMaskBuffer() { return g_mask; }
uint16_t* MP_GetMaskWorkBuffer() { return g_maskWork; }
int32_t MP_GetMaskBufferWidth() { return g_maskWidth; }
int32_t MP_GetMaskBufferHeight() { return g_maskHeight; }

// ---- Texture slots -------------------------------------------------------

const MP_TextureSlot* MP_GetTextureSlot(int32_t slot)
{
    if (!validSlot(slot)) return nullptr;
    waitSlot(slot);
    return &g_slots[slot];
}

void MP_ClearTextureSlots()
{
    waitAllSlots();  // a loader still running would publish into the cleared slot
    for (MP_TextureSlot& s : g_slots) {
        s.data = nullptr;
        s.width = -1;
        s.height = -1;
        s.required = 0;
    }
}

MP_Result MP_AllocTextureSlot(int32_t slot, int32_t width, int32_t height, int32_t bytesPerPixel, int32_t kind)
{
    if (!validSlot(slot)) return MP_INVALIDPARAMETER;
    MP_FreeTextureSlot(slot);  // waits for a pending load
    if (width < 1 || height < 1 || bytesPerPixel < 1) return MP_INVALIDPARAMETER;
    const int64_t bytes = byteCount(bytesPerPixel, width, height);
    void* data = bytes < 0 ? nullptr : std::calloc(size_t(bytes), 1);
    if (!data) return MP_OUTOFMEMORY;
    MP_TextureSlot& s = g_slots[slot];
    s.data = data;
    s.width = width;
    s.height = height;
    s.bytesPerPixel = bytesPerPixel;
    s.kind = kind;
    return MP_SUCCESS;
}

MP_Result MP_SetTextureSlot(int32_t slot, int32_t width, int32_t height, void* data, int32_t bytesPerPixel)
{
    if (!validSlot(slot)) return MP_INVALIDPARAMETER;
    waitSlot(slot);
    MP_TextureSlot& s = g_slots[slot];
    s.data = data;
    s.width = width;
    s.height = height;
    s.bytesPerPixel = bytesPerPixel;
    return MP_SUCCESS;
}

void MP_FreeTextureSlot(int32_t slot)
{
    if (!validSlot(slot)) return;
    waitSlot(slot);
    MP_TextureSlot& s = g_slots[slot];
    if (!s.data) return;
    std::free(s.data);
    emptySlot(s);
}

void MP_FreeAllTextureSlots()
{
    waitAllSlots();
    for (MP_TextureSlot& s : g_slots) {
        std::free(s.data);
        emptySlot(s);
    }
}

void MP_SetTextureSlotRequired(int32_t slot, int32_t flag)
{
    if (validSlot(slot)) g_slots[slot].required = flag;
}

int32_t MP_GetTextureSlotRequired(int32_t slot) { return validSlot(slot) ? g_slots[slot].required : 0; }

void* MP_GetTextureSlotData(int32_t slot)
{
    if (!validSlot(slot)) return nullptr;
    waitSlot(slot);
    return g_slots[slot].data;
}

int32_t MP_GetTextureSlotWidth(int32_t slot)
{
    if (!validSlot(slot)) return -1;
    waitSlot(slot);
    return g_slots[slot].data ? g_slots[slot].width : -1;
}

int32_t MP_GetTextureSlotHeight(int32_t slot)
{
    if (!validSlot(slot)) return -1;
    waitSlot(slot);
    return g_slots[slot].data ? g_slots[slot].height : -1;
}

double MP_GetTextureSlotsMemory()
{
    waitAllSlots();
    double total = 0.0;
    for (const MP_TextureSlot& s : g_slots)
        if (s.data) total += double(int64_t(s.bytesPerPixel) * int64_t(s.width) * int64_t(s.height));
    return total;
}

// ---- Texture loads on other threads ----------------------------------------

void MP_BeginTextureSlotLoad(int32_t slot)
{
    if (!validSlot(slot)) return;
    waitSlot(slot);
    g_pending[slot].store(1, std::memory_order_relaxed);
}

void MP_PublishTextureSlot(int32_t slot, void* data, int32_t width, int32_t height, int32_t bytesPerPixel,
                           int32_t kind)
{
    if (!validSlot(slot)) {
        std::free(data);
        return;
    }
    MP_TextureSlot& s = g_slots[slot];
    std::free(s.data);
    emptySlot(s);
    if (data) {
        s.data = data;
        s.width = width;
        s.height = height;
        s.bytesPerPixel = bytesPerPixel;
        s.kind = kind;
    }
    g_pending[slot].store(0, std::memory_order_release);
    g_pending[slot].notify_all();
}

int32_t MP_GetTextureSlotPending(int32_t slot)
{
    return validSlot(slot) ? g_pending[slot].load(std::memory_order_acquire) : 0;
}

void MP_CountTextureSlots(int32_t* required, int32_t* filled)
{
    int32_t r = 0, f = 0;
    for (int32_t i = 0; i < MP_MAX_TEXTURE_SLOTS; ++i) {
        r += g_slots[i].required ? 1 : 0;
        if (g_pending[i].load(std::memory_order_acquire) == 0 && g_slots[i].data) ++f;
    }
    if (required) *required = r;
    if (filled) *filled = f;
}
