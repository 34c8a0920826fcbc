#include "engine/superres/sr_state.h"

#include <limits>

// Parameters: start values before the first zoom.
int32_t mode = 0;
int32_t SRpclen = -1;
int32_t SRpcbit = 6;
int32_t SRpcmp = 200;
int32_t SRpds = 0;
int32_t patchtype = 0;
int32_t SRpfcd = 512;
float SRpfcf = 0.008f;
int32_t denoisealias = 0;
float SRpdnv = 0.22f;
float SRpdn = 0.0f;
int32_t qualityalias = 2;
int32_t gammaalias = 1;
int32_t gammaadaptive = 0;
int32_t gammaaliasps = 99;
int32_t SRmse = 0x4000;
int32_t SRmset = 0x8000;
int32_t SReq = 768;
int32_t SRbc = 25;
int32_t SRpr = 0xF800;
uint32_t SRprPair = 0xF800F800u;
int32_t SRpmthd = 0;
int32_t SRpmthm = 0;
int32_t SRpmal = 0;
int32_t SRavg = 255;
int32_t SRrefl = 0;
int32_t SRrskp = 1;
int32_t SRpapr = 0;
int32_t SRpgpd = 0;
int32_t SRpm = 1;
int32_t SRpmt = 1;
float SRmet1 = 2.0f;
float SRmet2 = 1.5f;
int32_t SRpstm = 100;
float SRpstp = 0.5f;
int32_t materialmask = 0;
int32_t SRbps = 0;
int32_t bpglobalstep = 1;
int32_t SRibpgs = 1;
int32_t SRbpvh = 255;
int32_t SRbpvl = 0;
int32_t SRbppw = 0;
int32_t SRbpbw = 1;
int32_t SRbpbm = 1;
int32_t SRbpty = 1;

const uint16_t* srcImage = nullptr;
int32_t srcWidth = 0;
int32_t srcHeight = 0;

uint16_t* SRimage = nullptr;
uint64_t SRimageCapacity = 0;
int32_t SRwidth = 0;
int32_t SRheight = 0;

uint16_t* SRinput = nullptr;
uint64_t SRinputCapacity = 0;

uint32_t* SRstack = nullptr;

SRImageLevels ScaledBase = {};
SRImageLevels BaseAsTrain = {};
SRImageLevels MaterialImage = {};

uint16_t* TrainImage[3][SR_TRAIN_IMAGES] = {};
uint16_t* scaledtrain[SR_TRAIN_IMAGES] = {};
int32_t scaledtrainWidth[SR_TRAIN_IMAGES] = {};
int32_t scaledtrainHeight[SR_TRAIN_IMAGES] = {};

int32_t PatchSlotLength = 1048576;
int64_t PatchMemoryEntries = 0;

SRPatchQuad* PatchKey = nullptr;
uint16_t* PatchQuota = nullptr;
SRPatchQuad* PatchData = nullptr;
int32_t* PatchCount = nullptr;
uint32_t* PatchClassValue = nullptr;
uint32_t* PatchClassList = nullptr;
SRPatchQuad* PatchKeyScratch = nullptr;
SRPatchQuad* PatchDataScratch = nullptr;
uint32_t* PatchNewIndex = nullptr;
uint32_t* SolidPatchIndex = nullptr;
uint32_t* PatchClassFirst = nullptr;
uint64_t* PatchTouchedMain = nullptr;
int32_t PatchTouchedMainWords = 0;
int32_t PatchTouchedMainValid = 0;

uint32_t PatchCountLimit[SR_PATCH_COUNT_LIMITS] = {};

int32_t PatchClassStart[SR_PATCH_CLASSES] = {};
int32_t PatchClassCount[SR_PATCH_CLASSES] = {};
int32_t patchcount = 0;

SRThreadedPatchMemory ThreadedPatchMemory = {};
int32_t PatchThreads = SR_MAX_PATCH_THREADS;
int32_t ThreadedPatchMemoryValid = 0;

int32_t* PatchCacheStamp = nullptr;
SRPatchQuad* PatchCacheDelta = nullptr;
int32_t PatchCacheGeneration = 0;
int32_t PatchCacheKeyBits = 0;
int32_t PatchCacheKeyShifts = 0;
int32_t PatchCacheKeyGammaPs = -1;

uint16_t GammaTables[SR_GAMMA_TABLES][SR_TABLE_ENTRIES] = {};
float GammaTableKey[SR_GAMMA_TABLES] = {};
namespace {
// NaN equals no gamma, so every table is built on first use.
const bool gammaKeysUnset = [] {
    for (float& key : GammaTableKey) key = std::numeric_limits<float>::quiet_NaN();
    return true;
}();
}  // namespace
uint16_t MetricTables[SR_METRIC_TABLES][SR_TABLE_ENTRIES] = {};
uint16_t PatchMethodTables[SR_PATCH_METHOD_TABLES][SR_TABLE_ENTRIES] = {};
uint16_t* CurrentPatchMethodTable = PatchMethodTables[0];
uint32_t MultiExponentTables[SR_MULTI_EXPONENT_TABLES][SR_MULTI_EXPONENT_ENTRIES] = {};

double SRStageTime[SR_STAGE_COUNT] = {};

int32_t SRzoomFailed = 0;

SRPixelJob PixelJob = {};
