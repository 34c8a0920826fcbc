#pragma once
// Process-wide engine values with their setters and getters.
#include <cstdint>

#include "engine/mp_types.h"

constexpr int32_t MP_BandsPerThread = 1;

// Resets every non-static value to its start value and sets the thread count
// (clamped to 1..64). Engine start-up calls it.
void MP_InitValues(int32_t idealThreadCount);

int32_t MP_UI_GetThreadCount();

void MP_UI_SetLogOutput(int32_t on);
int32_t MP_UI_GetLogOutput();

void MP_UI_SetAbort(int32_t on);
int32_t MP_UI_GetAbort();

void MP_UI_ResetProgress();
void MP_UI_SetProgress(float fraction);
float MP_UI_GetProgress();
