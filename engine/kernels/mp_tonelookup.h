#pragma once
// Tone lookup tables shared by the per-channel power kernels.
#include "engine/mp_taskpool.h"

// Entries [first, end) of three power tables: with b = i x (1/65535),
// MP_LUT_C[i] = b^e0, MP_LUT_A[i] = b^e1, MP_LUT_D[i] = b^e2, where e0, e1,
// e2 are the first three floats of the job record of word 6.
void MP_MT_FillPowLUT3(TaskFuncParams task);
