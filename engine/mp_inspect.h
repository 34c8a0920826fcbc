#pragma once
// Small readers and switches outside the widely included engine headers: the
// scratch block's size for calculation logs, and the luminance-map switch,
// which the program itself never turns on (tests and tools do).
#include <cstdint>

// Bytes of the current scratch block (0 when none).
int64_t MP_GetScratchBufferSize();
// The result calculation replaces its result by the false-colour luminance map.
void MP_UI_SetCreateLuminanceMap(int32_t on);
