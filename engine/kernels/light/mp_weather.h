#pragma once
// Weather and sky kernels: rain streaks, snow flakes, a rainbow arc, an
// aurora curtain, a water reflection below a horizon and a textured fog band
// along a line. Entries return MP_SUCCESS, MP_OUTOFMEMORY (work memory not
// had; nothing written) or MP_INVALIDPARAMETER (a picture that is the
// scratch buffer). The source picture is only read.
#include <cstdint>

#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_taskpool.h"

struct Params;

#define MP_WEATHER_ENTRY(name)                                                                               \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp, int32_t dstBpp, \
                 Params* params)

MP_WEATHER_ENTRY(MP_calcPixelRain);
MP_WEATHER_ENTRY(MP_calcPixelSnow);
MP_WEATHER_ENTRY(MP_calcPixelRegenbogen);
MP_WEATHER_ENTRY(MP_calcPixelPolarLight);
MP_WEATHER_ENTRY(MP_calcPixelReflection);
MP_WEATHER_ENTRY(MP_calcPixelTiltFog);

#undef MP_WEATHER_ENTRY

// Both weather kernels seed the engine generator with this value.
constexpr int32_t MP_WEATHER_SEED = 305419896;

// ---- Rain -------------------------------------------------------------------

// Drawing groups: quarters 0..3 and halves 10, 11 of the width hold streaks
// that stay inside them; -1 the rest (edge-crossing streaks among them).
constexpr int32_t MP_RAIN_GROUP_REST = -1;

// N drops as four parallel arrays.
struct MP_RainDrop {
    float* x = nullptr;         // column of the top of the streak
    float* strength = nullptr;  // 0 .. 0.4
    float* length = nullptr;    // rows, at least 1
    int32_t* group = nullptr;
    int32_t count = 0;
};

// Rain drawing record (word 6 of MP_MT_DrawRainDrops).
struct MP_RainJob {
    int32_t width = 0;
    int32_t height = 0;
    float slant = 0.0f;  // columns per row
    MP_RainDrop drops;
    uint16_t* canvas = nullptr;
};

// Group of a streak whose top lies in column `x` and that is `length` rows
// long; `slant` beyond one column a row always gives the rest group.
int32_t MP_RainDropGroup(float x, float length, float slant, int32_t width);

// Draws the drops of the group in word 2 (low half, signed) in index order.
void MP_MT_DrawRainDrops(TaskFuncParams task);

// ---- Snow -------------------------------------------------------------------

constexpr int32_t MP_SNOW_SLOT = 32;
constexpr int32_t MP_SNOW_TEXTURE_WIDTH = 576;   // 8 shape tile columns and one mask column of 64 texels
constexpr int32_t MP_SNOW_TEXTURE_HEIGHT = 640;  // 10 tile rows of 64 texels

struct MP_SnowFlake {
    int32_t level;     // 0..9, the tile row of the shapes; 9 the smallest
    int32_t tile[3];   // shape tile columns 0..7
    int32_t mask[3];   // mask tile rows 0..9
    int32_t weight[3]; // 14-bit weights
    int32_t x;
    int32_t y;
};
static_assert(sizeof(MP_SnowFlake) == 48, "a flake record is twelve 32-bit values");

// Snow drawing record (word 6 of MP_MT_DrawSnowFlakes).
struct MP_SnowJob {
    int32_t width = 0;
    int32_t height = 0;
    const MP_SnowFlake* flakes = nullptr;  // 10 layers of perLayer records
    int32_t perLayer = 0;
    const uint16_t* texture = nullptr;     // RGB16 texels
    int32_t texWidth = 0;                  // texels per texture row
    uint16_t* canvas = nullptr;
};

// Adds the flakes' light to the rows of its task.
void MP_MT_DrawSnowFlakes(TaskFuncParams task);

// ---- Rainbow ----------------------------------------------------------------

// Pw[i] = (i / 65535)^0.85, refilled by every rainbow call.
extern float MP_RainbowPowTable[65536];
void MP_MT_FillRainbowPowTable(TaskFuncParams task);
void MP_MT_Rainbow(TaskFuncParams task);
void MP_MT_RainbowBlend(TaskFuncParams task);

// ---- Polar light ------------------------------------------------------------

// Brightness of a stroke from its top (0) to its bottom (12).
extern const int32_t MP_AuroraProfile[13];
void MP_MT_DrawAuroraCurtain(TaskFuncParams task);

// ---- Reflection and tilt fog ------------------------------------------------

// Column workers: word 0 holds the first and the end column.
void MP_MT_Reflection(TaskFuncParams task);
void MP_MT_ReflectionBlend(TaskFuncParams task);
void MP_MT_TiltFog(TaskFuncParams task);
void MP_MT_TiltFogBlend(TaskFuncParams task);

constexpr int32_t MP_FOG_FIRST_SLOT = 520;
constexpr int32_t MP_FOG_SLOT_STEPS = 7;  // slots 520..527
