#pragma once
// Module state of the super-resolution engine, in one place. Everything here
// is process-wide, lives from engine start to engine exit and serves one zoom
// at a time: the driver writes the parameters and grows the buffers, band
// tasks only read shared state and write disjoint ranges. Buffers are
// grow-only and kept between zooms; MP_SR_ReleaseBuffers (sr_memory.h) frees
// them, except the scaled training images, the patch cache and the tables.
//
// Pixel images are RGB48: three u16 per pixel, interleaved, rows packed.
#include <algorithm>
#include <cstdint>

// Four u16 values: the 2x2 samples of a low-resolution patch, or the summed
// 2x2 high-resolution values of an entry.
struct SRPatchQuad {
    uint16_t v[4];
};
static_assert(sizeof(SRPatchQuad) == 8, "a patch quad is 8 bytes");

// ---- Parameters of the latest MP_SR_Zoom call -----------------------------
// The driver stores them before any pass; the passes, tables and the patch
// database read them. Start values are those before the first call.

extern int32_t mode;           // 0 colour, 1 monochrome
extern int32_t SRpclen;        // patch-cache lifetime in calls; -1 = no cache
extern int32_t SRpcbit;        // patch-cache bits per key sample (6 or 7)
extern int32_t SRpcmp;         // patch-cache precision in percent
extern int32_t SRpds;          // deep-search limit
extern int32_t patchtype;      // patch variation index 0..39
extern int32_t SRpfcd;         // patch find channel difference
extern float SRpfcf;           // patch find channel factor
extern int32_t denoisealias;   // de-noise aliasing level
extern float SRpdnv;           // largest patch de-noise value of the aliasing runs
extern float SRpdn;            // patch de-noise value of the current run
extern int32_t qualityalias;   // quality aliasing level
extern int32_t gammaalias;     // number of gamma exposures
extern int32_t gammaadaptive;  // adaptive gamma aliasing
extern int32_t gammaaliasps;   // gamma patch stepping (99 = once)
extern int32_t SRmse;          // patch precision (16-bit scale)
extern int32_t SRmset;         // SRmse + 0x8000
extern int32_t SReq;           // structure threshold / patch de-noise level
extern int32_t SRbc;           // contour strength
extern int32_t SRpr;           // precision mask, 0xF800 or 0xFC00
extern uint32_t SRprPair;      // SRpr in both halves of a 32-bit word
extern int32_t SRpmthd;        // patch method: 0 photograph, 1 document
extern int32_t SRpmthm;        // patch method of the current aliasing run
extern int32_t SRpmal;         // patch-method-metric aliasing level
extern int32_t SRavg;          // patch softness / class cap, 1..255
extern int32_t SRrefl;         // reflections of base, train and material images
extern int32_t SRrskp;         // reflection skip
extern int32_t SRpapr;         // patch allow-per-reflection mode
extern int32_t SRpgpd;         // patch Gauss-pyramid depth 0..2
extern int32_t SRpm;           // number of patch metrics 1..17
extern int32_t SRpmt;          // patch metrics of the current run
extern float SRmet1;           // multi-exponent range
extern float SRmet2;
extern int32_t SRpstm;         // patch stepping maximum
extern float SRpstp;           // patch stepping fraction
extern int32_t materialmask;   // bit i selects texture slot 990 + i
extern int32_t SRbps;          // big-pattern block sizes
extern int32_t bpglobalstep;   // big-pattern global step mode
extern int32_t SRibpgs;        // big-pattern global step in use
extern int32_t SRbpvh;         // big-pattern largest luminance distance
extern int32_t SRbpvl;         // big-pattern smallest luminance distance
extern int32_t SRbppw;         // big-pattern pixel weight
extern int32_t SRbpbw;         // base weight of the pre-zoomed image
extern int32_t SRbpbm;         // big-pattern blend mask
extern int32_t SRbpty;         // big-pattern image types
constexpr int32_t patchTypeCount = 40;

// The source picture of the current zoom (owned by the caller, read only).
extern const uint16_t* srcImage;
extern int32_t srcWidth;
extern int32_t srcHeight;

// ---- Images of the current doubling step ----------------------------------

// RGB48 result of the current step at SRwidth x SRheight; after the last
// step the zoom result. Capacity in bytes.
extern uint16_t* SRimage;
extern uint64_t SRimageCapacity;
extern int32_t SRwidth;
extern int32_t SRheight;

// 1 after a zoom that failed (bad arguments, missing memory, abort): its
// SRimage is not a result and MP_SR_GetResultImage hides it. Cleared by the
// next successful zoom.
extern int32_t SRzoomFailed;

// RGB48 work copy of the current step's input. Capacity in bytes.
extern uint16_t* SRinput;
extern uint64_t SRinputCapacity;

// Accumulation stack of a step's passes: three u32 sums per pixel at the
// step's output size (w x h x 12 bytes). The driver allocates and zeroes it
// when a step plans more than 256 passes and frees it after
// SRstackToFinalImage; null otherwise (nothing is added then).
extern uint32_t* SRstack;

// An image resampled at three levels (1/1, 1/2, 1/4) for patch extraction;
// level k holds capacity >> (2k) bytes.
struct SRImageLevels {
    uint16_t* level[3];
    uint64_t capacity;  // bytes of level 0
};
extern SRImageLevels ScaledBase;     // the step input
extern SRImageLevels BaseAsTrain;    // the zoom's input picture as training image
extern SRImageLevels MaterialImage;  // the current material texture

constexpr int32_t SR_TRAIN_IMAGES = 10;
// Resampled training images, [level][image]; entry i is reallocated each
// time training image i is prepared.
extern uint16_t* TrainImage[3][SR_TRAIN_IMAGES];
// Training images prepared by the driver (0 x 0 = no image).
extern uint16_t* scaledtrain[SR_TRAIN_IMAGES];
extern int32_t scaledtrainWidth[SR_TRAIN_IMAGES];
extern int32_t scaledtrainHeight[SR_TRAIN_IMAGES];

// ---- Patch memory ----------------------------------------------------------

// Entries per patch class array (L): 1,048,576 for SRpr 0xF800, 16,777,216
// for 0xFC00.
extern int32_t PatchSlotLength;
// Entries P = 16 x L of the most recent patch-memory allocation (0 before).
extern int64_t PatchMemoryEntries;

extern SRPatchQuad* PatchKey;         // P
extern uint16_t* PatchQuota;          // P
extern SRPatchQuad* PatchData;        // P
extern int32_t* PatchCount;           // P
extern uint32_t* PatchClassValue;     // P
extern uint32_t* PatchClassList;      // (P / 16384) x 16384
extern SRPatchQuad* PatchKeyScratch;  // L
extern SRPatchQuad* PatchDataScratch; // L
extern uint32_t* PatchNewIndex;       // L
extern uint32_t* SolidPatchIndex;     // L
extern uint32_t* PatchClassFirst;     // 16384 (65,536 bytes)
// One bit per key of PatchCount; while PatchTouchedMainValid is 1 every key
// with a count above 0 is marked (the threaded build keeps it so).
extern uint64_t* PatchTouchedMain;
extern int32_t PatchTouchedMainWords;
extern int32_t PatchTouchedMainValid;

// Words of a bitmap with one bit per key of L keys.
inline int32_t MP_SR_TouchedWords(int64_t L) { return int32_t((std::max<int64_t>(L, 0) + 63) / 64); }

// Quota by count, filled by the threaded patch-database driver.
constexpr int32_t SR_PATCH_COUNT_LIMITS = 256;
extern uint32_t PatchCountLimit[SR_PATCH_COUNT_LIMITS];

// ---- Patch database ----------------------------------------------------------
// While building, the patch arrays above are indexed by patch key; after
// MP_SR_FinalizePatches PatchKey and PatchData are indexed by patch number
// and the class tables below say where each brightness class lives
// (sr_patchdb.h has the layout and the lookup helpers).

constexpr int32_t SR_PATCH_CLASSES = 16384;
// Class c owns the positions PatchClassStart[c] .. + PatchClassCount[c] - 1
// of PatchClassList.
extern int32_t PatchClassStart[SR_PATCH_CLASSES];
extern int32_t PatchClassCount[SR_PATCH_CLASSES];
// Number of solid patches (keys that received at least one example).
extern int32_t patchcount;

// ---- Per-thread patch memory -----------------------------------------------

constexpr int32_t SR_MAX_PATCH_THREADS = 32;
constexpr int32_t SR_PATCH_SLOT_TABLE = 64;

// T slots of five arrays over L entries, held as five blocks of T x L
// elements; slot t uses elements t x L .. t x L + L - 1 of each block.
struct SRThreadedPatchMemory {
    SRPatchQuad* keyBlock;
    uint16_t* quotaBlock;
    SRPatchQuad* dataBlock;
    int32_t* countBlock;
    uint32_t* classValueBlock;
    int32_t slotCount;  // slots allocated (0 when none)
    SRPatchQuad* PatchKey[SR_PATCH_SLOT_TABLE];
    uint16_t* PatchQuota[SR_PATCH_SLOT_TABLE];
    SRPatchQuad* PatchData[SR_PATCH_SLOT_TABLE];
    int32_t* PatchCount[SR_PATCH_SLOT_TABLE];
    uint32_t* PatchClassValue[SR_PATCH_SLOT_TABLE];
    // One bit per key and slot, set when the key's count leaves 0: a
    // sequence of zooms clears and scans only the keys a frame used.
    uint64_t* touchedBlock;
    int32_t touchedWords;  // words of a slot's bitmap
    uint64_t* PatchTouched[SR_PATCH_SLOT_TABLE];
    // 1 while every key of the slot with a count above 0 is marked.
    int32_t touchedValid[SR_PATCH_SLOT_TABLE];
    // The quota every unmarked key of the slot holds; -1 when not known.
    int32_t quotaFill[SR_PATCH_SLOT_TABLE];
};
extern SRThreadedPatchMemory ThreadedPatchMemory;
// Slots in use (T): min(32, engine thread count); the driver may lower it
// for small step images, never above ThreadedPatchMemory.slotCount.
extern int32_t PatchThreads;
// 1 while the per-thread memory is allocated completely and may be used.
extern int32_t ThreadedPatchMemoryValid;

// Key marks that cover the current key range.
inline bool MP_SR_SlotMarksUsable(int32_t slot)
{
    return ThreadedPatchMemory.PatchTouched[slot] &&
           ThreadedPatchMemory.touchedWords >= MP_SR_TouchedWords(PatchSlotLength);
}
inline bool MP_SR_MainMarksUsable()
{
    return PatchTouchedMain && PatchTouchedMainWords >= MP_SR_TouchedWords(PatchSlotLength);
}

// ---- Patch cache -----------------------------------------------------------

// 2^(4 x SRpcbit) stamps (0x80000001 = empty) and four u16 deltas per entry.
extern int32_t* PatchCacheStamp;
extern SRPatchQuad* PatchCacheDelta;
// Call counter that stamps are compared with.
extern int32_t PatchCacheGeneration;
// What the cache was built for; the empty key is (0, 0, -1).
extern int32_t PatchCacheKeyBits;
extern int32_t PatchCacheKeyShifts;
extern int32_t PatchCacheKeyGammaPs;

// ---- Lookup tables -----------------------------------------------------------
// Fixed-size, zero at program start, never freed. A 16-bit curve table maps a
// sample 0..65535 to a sample 0..65535.

constexpr int32_t SR_TABLE_ENTRIES = 65536;
constexpr int32_t SR_GAMMA_TABLES = 257;
constexpr int32_t SR_METRIC_TABLES = 17;
constexpr int32_t SR_PATCH_METHOD_TABLES = 8;
constexpr int32_t SR_MULTI_EXPONENT_TABLES = 16;
constexpr int32_t SR_MULTI_EXPONENT_ENTRIES = 512;

// Table e maps a sample through the gamma of exposure e of the gamma-alias
// passes; GammaTableKey[e] is the gamma it was last built with (NaN until
// its first build, so no table counts as built at start).
extern uint16_t GammaTables[SR_GAMMA_TABLES][SR_TABLE_ENTRIES];
extern float GammaTableKey[SR_GAMMA_TABLES];
// Table 0 identity, 1..16 brilliance curves; a patch database enters every
// example once per table below SRpm.
extern uint16_t MetricTables[SR_METRIC_TABLES][SR_TABLE_ENTRIES];
// Table 0 identity, 1..7 curves; pass k of the patch-method alias loop reads
// table k through CurrentPatchMethodTable (table SRpmthm).
extern uint16_t PatchMethodTables[SR_PATCH_METHOD_TABLES][SR_TABLE_ENTRIES];
extern uint16_t* CurrentPatchMethodTable;
// Table i: cost of a signed sample difference d (1/256 of the 16-bit range,
// d = -256..255) at entry d + 256 under metric exponent i.
extern uint32_t MultiExponentTables[SR_MULTI_EXPONENT_TABLES][SR_MULTI_EXPONENT_ENTRIES];

// ---- Timing summary ----------------------------------------------------------

// Per-stage totals in milliseconds, printed by the driver at the end of a
// zoom in this order and zeroed at the start of every call.
enum SRStage : int32_t {
    SR_STAGE_DENOISE,
    SR_STAGE_MICRODETAIL,
    SR_STAGE_BRIGHTNESS,
    SR_STAGE_DEBLUR_SHARPEN,
    SR_STAGE_COLOR,
    SR_STAGE_GRAIN,
    SR_STAGE_ALLOC_PATCH_MEMORY,
    SR_STAGE_CLEAR_PATCH_MEMORY,
    SR_STAGE_CLEAR_THREADED_PATCH_MEMORY,
    SR_STAGE_CREATE_SCALED_BASE,
    SR_STAGE_CREATE_SCALED_MATERIALS,
    SR_STAGE_CREATE_SCALED_TRAINIMAGES,
    SR_STAGE_GAMMA_TABLE,
    SR_STAGE_GAMMA_IMAGES,
    SR_STAGE_FLIP_IMAGES,
    SR_STAGE_MIRROR_IMAGES,
    SR_STAGE_ROTATELEFT_IMAGES,
    SR_STAGE_ROTATERIGHT_IMAGES,
    SR_STAGE_STACKING,
    SR_STAGE_CREATE_MAIN_PATCHLIST,
    SR_STAGE_PREPARE_PATCHLIST,
    SR_STAGE_BASE_AS_TRAIN,
    SR_STAGE_MATERIALS,
    SR_STAGE_TRAINIMAGES,
    SR_STAGE_SOLID_PATCHES,
    SR_STAGE_CREATE_PATCH_CLASSES,
    SR_STAGE_SOLID_PATCH_CLASSES,
    SR_STAGE_LINEARIZE_PATCHCLASS_LIST,
    SR_STAGE_MERGE_THREADED_PATCHLISTS,
    SR_STAGE_SUPERRES_PIXEL,
    SR_STAGE_COLOR_NORMALIZATION,
    SR_STAGE_COUNT
};
extern double SRStageTime[SR_STAGE_COUNT];

// ---- Pixel pass -------------------------------------------------------------

// Job record of the pixel-pass tasks (word 6 of their TaskFuncParams). The
// launcher fills it before the first pack; the workers only read it. The
// workers add into SRimage, whose row stride is dstWidth pixels.
struct SRPixelJob {
    int32_t dstWidth;       // 2 x srcWidth
    int32_t dstHeight;      // 2 x srcHeight (pack count only)
    int32_t firstExposure;  // stacked workers: first gamma exposure
    int32_t lastExposure;   // stacked workers: last gamma exposure, inclusive
    int32_t srcWidth;       // also the source row stride in pixels
    int32_t srcHeight;
    int32_t shift;          // every contribution is pre-divided by 2^shift
    int32_t layers;         // multi-exponent tables searched (1, 2 or 4)
    const uint16_t* src;    // RGB48 source of the run
};
extern SRPixelJob PixelJob;
