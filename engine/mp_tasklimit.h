#pragma once
// A cap on the cores the engine's tasks run on, for programs that take a
// thread setting (the developer tools); the program itself leaves the pool at
// the machine's ideal thread count.
#include <cstdint>

// Caps the engine's tasks at `threads` (1..64) running at a time; 0 lifts the
// cap. A caller waiting for its tasks may run a queued one itself, so the
// cap counts running tasks, not only the pool's threads. Set it between
// engine calls.
void MP_SetTaskThreadLimit(int32_t threads);
int32_t MP_GetTaskThreadLimit();
