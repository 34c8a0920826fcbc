#pragma once
// Long-lived engine memory shared by many operations: the grow-only scratch
// buffer, the three mask buffers of an operator-chain run and the texture-slot
// registry. Each is a single process-wide instance used by one engine
// operation at a time; band tasks only work inside them while the driver waits.
#include <cstdint>

#include "engine/mp_types.h"

// ---- Scratch buffer ------------------------------------------------------

// A block of at least `bytes` bytes (the current one when it is big enough,
// also for 0), or null when a larger block cannot be allocated. The content
// is neither cleared nor kept when the block grows.
void* MP_GetScratchBuffer(int64_t bytes);
// Frees the scratch block unless the buffer lock is set.
void MP_ClearBuffer();
// Frees the scratch block whatever the buffer lock says.
void MP_ClearBufferForced();
// Frees the two auto-adapt buffers unless the buffer lock is set.
void MP_ClearAutoAdaptBuffer();

// ---- Mask buffers --------------------------------------------------------

// Allocates the source copy (RGB48) and the blend and work masks (Grey16) for
// width x height pixels; the blend mask starts at 65535 everywhere. Buffers
// of the requested size that exist already are kept as they are; buffers of
// another size are replaced. MP_OUTOFMEMORY leaves no mask buffers;
// MP_INVALIDPARAMETER (width or height below 1) as well.
MP_Result MP_AllocMaskBuffers(int32_t width, int32_t height);
// Frees the three buffers and sets width and height to 0.
void MP_FreeMaskBuffers();
uint16_t* MP_GetMaskSourceBuffer();
uint16_t* MP_GetMaskBuffer();
uint16_t* MP_GetMaskWorkBuffer();
int32_t MP_GetMaskBufferWidth();
int32_t MP_GetMaskBufferHeight();

// ---- Texture slots -------------------------------------------------------

constexpr int32_t MP_MAX_TEXTURE_SLOTS = 1280;

// One slot as the texture renderers read it. An empty slot has a null data
// pointer, width and height -1, bytes per pixel 0 and kind -1.
struct MP_TextureSlot {
    void* data;
    int32_t width;
    int32_t height;
    int32_t bytesPerPixel;  // 6 for RGB48, 3 for 8-bit RGB
    int32_t kind;           // set by the texture loader, 0..3
    int32_t required;       // needed by an enabled effect
};

// The slot record, or null for numbers outside 0..1279.
const MP_TextureSlot* MP_GetTextureSlot(int32_t slot);

// Marks every slot empty without freeing anything (start-up only).
void MP_ClearTextureSlots();
// Frees the slot, then allocates width x height x bytesPerPixel bytes
// (zero-filled) and records them. On MP_OUTOFMEMORY or MP_INVALIDPARAMETER
// (sizes below 1) the slot is left empty; slots outside 0..1279 are refused
// with MP_INVALIDPARAMETER and nothing changes.
MP_Result MP_AllocTextureSlot(int32_t slot, int32_t width, int32_t height, int32_t bytesPerPixel, int32_t kind);
// Records a buffer that the caller allocated with malloc; the registry owns
// it from then on. A buffer the slot held before is not freed: the caller has
// freed it. Kind and required flag stay. Slots outside 0..1279 are refused
// with MP_INVALIDPARAMETER and the buffer stays the caller's.
MP_Result MP_SetTextureSlot(int32_t slot, int32_t width, int32_t height, void* data, int32_t bytesPerPixel);
// Frees the slot's buffer and marks it empty (the required flag stays).
// Empty slots and numbers outside 0..1279 are left alone.
void MP_FreeTextureSlot(int32_t slot);
void MP_FreeAllTextureSlots();
// Numbers outside 0..1279 are ignored (set) or answer 0 (get).
void MP_SetTextureSlotRequired(int32_t slot, int32_t flag);
int32_t MP_GetTextureSlotRequired(int32_t slot);
// Null, respectively -1, for an empty slot or a number outside 0..1279.
void* MP_GetTextureSlotData(int32_t slot);
int32_t MP_GetTextureSlotWidth(int32_t slot);
int32_t MP_GetTextureSlotHeight(int32_t slot);
// Bytes held by all slots with data (waits for pending loads).
double MP_GetTextureSlotsMemory();

// ---- Texture loads on other threads ----------------------------------------
// A slot whose load has begun is pending: every accessor above waits until
// the loader publishes it, so no reader ever sees a half-filled buffer.
// Begin on the thread that starts the loader, before it starts.
void MP_BeginTextureSlotLoad(int32_t slot);
// Frees what the slot held, records the loader's malloc'd buffer (null leaves
// the slot empty) with its size, bytes per pixel and kind, and wakes the
// slot's readers. Also right for a slot that was never begun.
void MP_PublishTextureSlot(int32_t slot, void* data, int32_t width, int32_t height, int32_t bytesPerPixel,
                           int32_t kind);
// 1 while the slot's load has begun and is not yet published.
int32_t MP_GetTextureSlotPending(int32_t slot);
// Without waiting: slots with the required flag set, and slots that hold a
// buffer (pending ones do not).
void MP_CountTextureSlots(int32_t* required, int32_t* filled);
