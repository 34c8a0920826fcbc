#pragma once
// Kept apart from the engine headers that nearly every file includes, so
// adding these rebuilds little: the scratch block's size for the calculation
// log, and the switch that turns a result into its luminance map.
#include <cstdint>

// Bytes of the current scratch block (0 when none).
int64_t MP_GetScratchBufferSize();
// The result calculation replaces its result by the false-colour luminance map.
void MP_UI_SetCreateLuminanceMap(int32_t on);
