#pragma once
// Engine start-up and shut-down. The global lookup tables that start-up fills
// and the settings it fixes are declared in engine/mp_lookuptables.h.
#include <cstdint>

#include "engine/mp_lookuptables.h"

// Starts the engine: start values, settings, lookup tables, the colour-wheel
// table and the start picture. `path` (the texture folder) is not used by the
// engine; the thread count is clamped to 1..64.
void MP_UI_Init(const char* path, int32_t idealThreadCount, int32_t screenWidth, int32_t screenHeight);
// Releases what the engine allocated. The lookup tables are static and stay.
void MP_UI_Exit();

int32_t MP_UI_GetScreenWidth();
int32_t MP_UI_GetScreenHeight();
