#pragma once
// Finalisation of a built patch database (sr_patchdb.h): keeps the keys that
// received examples (solid patches), averages their data divided by
// 2^shift, reduces their keys to 8 bits, lists them in 16384 brightness
// classes and reorders them so that each class is a run of consecutive
// patch numbers. With more than one engine thread each step runs on the
// task pool; the result is the same as with one.
#include <cstdint>

// `shift`: the scale shift of the pass (0 or more).
void MP_SR_FinalizePatches(int32_t shift);
