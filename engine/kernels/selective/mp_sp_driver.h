#pragma once
// The selective painter's result: from `source`, inside the work window,
// every live effect, composite and texture slot of the record, each through
// its own mask, written to `result`.
#include <cstdint>

#include "engine/kernels/selective/mp_sp_record.h"
#include "engine/mp_types.h"

// Pass flags: effects (blur and effect blend first, the others last),
// composites, textures. Other bits are ignored.
constexpr uint32_t MP_SP_PASS_EFFECTS = 1;
constexpr uint32_t MP_SP_PASS_COMPOSITES = 4;
constexpr uint32_t MP_SP_PASS_TEXTURES = 8;

// MP_SUCCESS, MP_ZEROPOINTER (record or a picture missing), MP_NORESOLUTION
// (a picture or mask size below 1) or MP_OUTOFMEMORY; nothing is written on
// an error.
MP_Result MP_UI_CalcSPEffects(MP_SPEffectParams* rec, uint32_t passes);
