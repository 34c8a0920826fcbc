#pragma once
// The super-resolution pixel pass: twelve task workers that enlarge every
// 2x2 block of the run's source into the 2x2 output quad of SRimage between
// its four pixels. They differ by search core (identity, six mirror/turn
// orientations or all 24 permutations of a key; one best patch or the mean
// of the accepted ones) and by exposure handling (the source as it is, or a
// range of gamma exposures mapped per block through GammaTables).
//
// A worker takes the TaskFuncParams of the launcher: word 0 the pack's run
// counter (std::atomic<int32_t>, 0 when the pack starts: the tasks take runs
// of 64 columns from it until none is left) or null, word 1 the pack's first
// and end source row, word 2 its column slot i and the task count T (without
// a counter it handles the run x = trunc(i (srcWidth - 1) / T) up to, not
// including, trunc((i + 1) (srcWidth - 1) / T)), word 6 the SRPixelJob
// (sr_state.h). It reads the finalised patch database, CurrentPatchMethodTable,
// MultiExponentTables (and GammaTables when stacked) and the module
// parameters; it adds into SRimage and reads and writes the patch cache.
// Tasks of one pack write disjoint columns; packs must run one after another.
#include <cstdint>

#include "engine/mp_taskpool.h"

// Single exposure.
void MP_SR_PixelPass_Simple(TaskFuncParams params);
void MP_SR_PixelPass_SimpleDeep(TaskFuncParams params);
void MP_SR_PixelPass_Mirror(TaskFuncParams params);
void MP_SR_PixelPass_MirrorDeep(TaskFuncParams params);
void MP_SR_PixelPass_Permutation(TaskFuncParams params);
void MP_SR_PixelPass_PermutationDeep(TaskFuncParams params);

// Gamma exposures firstExposure .. lastExposure of the job in one task.
void MP_SR_PixelPassStacked_Simple(TaskFuncParams params);
void MP_SR_PixelPassStacked_SimpleDeep(TaskFuncParams params);
void MP_SR_PixelPassStacked_Mirror(TaskFuncParams params);
void MP_SR_PixelPassStacked_MirrorDeep(TaskFuncParams params);
void MP_SR_PixelPassStacked_Permutation(TaskFuncParams params);
void MP_SR_PixelPassStacked_PermutationDeep(TaskFuncParams params);

// The worker a launcher starts for `searchtype` (0 identity, 1 mirrored,
// 2 permutations), the deep-search limit SRpds (0 = best match, else
// averaging) and the exposure handling. Null for any other searchtype: such
// a run adds nothing.
MP_TaskFunc MP_SR_PixelPassWorker(int32_t searchtype, int32_t stacked);
