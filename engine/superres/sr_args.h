#pragma once
// The argument block of a super-resolution zoom: the 59 positional arguments
// of MP_SR_Zoom in their order, the module variables they set (sr_state.h),
// the values derived from them at the start of every call, and the parameter
// log block.
#include <cstdint>
#include <string>

// Defaults are the start values of the module variables an argument feeds
// (0 where the argument is local to the call); the panel fills every field.
struct SRParams {
    float zoom = 1.0f;            //  0 enlargement factor (output / input width)
    float contrast = 0.0f;        //  1 micro-detail strength 0..1, 0 = off
    float tone = 0.5f;            //  2 brightness 0..1, 0.5 neutral
    float saturation = 0.5f;      //  3 colour intensity 0..1, 0.5 neutral
    float artifacts = 0.0f;       //  4 de-noise before enlarging 0..1
    float sharpen = 0.0f;         //  5 de-blur strength 0..1
    int32_t sharpenlocal = 0;     //  6 local-kernel sharpen passes
    int32_t sharpenodrv = 0;      //  7 sharpen overdrive: 0 off, 1 fine, 2 high
    float grain = 0.0f;           //  8 film grain 0..1, active from 0.001
    int32_t grainspace = 0;       //  9 0 RGB, 1 HSV, 2 HSL
    int32_t mode = 0;             // 10 0 colour, 1 monochrome
    int32_t SRpclen = -1;         // 11 patch-cache lifetime in calls, -1 off
    int32_t SRpcbit = 6;          // 12 patch-cache bits per key sample (6, 7)
    int32_t SRpcmp = 200;         // 13 patch-cache precision in percent
    int32_t SRpds = 0;            // 14 deep search depth
    int32_t patchtype = 0;        // 15 patch variation 0..39
    int32_t SRpfcd = 512;         // 16 patch find channel difference
    float SRpfcf = 0.008f;        // 17 patch find channel factor
    int32_t denoisealias = 0;     // 18 de-noise aliasing level 0..6
    float SRpdnv = 0.22f;         // 19 largest patch de-noise value
    int32_t qualityalias = 2;     // 20 quality aliasing level 0..5
    int32_t gammaalias = 1;       // 21 gamma exposures 1, 2, 4 .. 256 (a count)
    int32_t gammaadaptive = 0;    // 22 0, 128, 256, 512 or 768
    int32_t gammaaliasps = 99;    // 23 gamma patch stepping: 1, 2, 99 = once
    int32_t symalias = 0;         // 24 symmetry aliasing level 0..3
    int32_t multiexp = 0;         // 25 multi-exponent aliasing level 0..2
    int32_t subpixel = 0;         // 26 extra doubling passes 0..5
    int32_t SRmse = 0x4000;       // 27 patch precision (16-bit scale)
    int32_t SReq = 768;           // 28 patch de-noise level (16-bit scale)
    int32_t SRbc = 25;            // 29 contour strength
    int32_t SRpr = 0xF800;        // 30 precision mask 0xF800 / 0xFC00
    int32_t SRpmthd = 0;          // 31 patch method: 0 photograph, 1 document
    int32_t SRpmal = 0;           // 32 patch-method-metric aliasing level 0..3
    int32_t searchtype = 0;       // 33 0 simple, 1 mirrored, 2 permuted
    int32_t colornorm = 0;        // 34 colour reference: 0 pass input, 1 source
    int32_t SRavg = 255;          // 35 patch softness 1..128
    int32_t SRrefl = 0;           // 36 reflections 0..4
    int32_t SRrskp = 1;           // 37 reflection skip
    int32_t SRpapr = 0;           // 38 patch allow-per-reflection mode
    int32_t SRpgpd = 0;           // 39 patch Gauss-pyramid depth 0..2
    int32_t SRpm = 1;             // 40 patch metrics 1..17
    int32_t metricrange = 0;      // 41 multi-exponent range preset 0..2
    float SRpstp = 0.5f;          // 42 patch stepping fraction 0.05..1
    int32_t materialmask = 0;     // 43 bit i: texture slot 990 + i
    int32_t SRbps = 0;            // 44 big-pattern block sizes (bit n-1: size n)
    int32_t bpglobalstep = 1;     // 45 big-pattern global step mode 0..4
    int32_t SRbpvh = 255;         // 46 big-pattern largest luminance distance
    int32_t bpvlselect = 0;       // 47 smallest distance as a fraction of SRbpvh
    int32_t SRbppw = 0;           // 48 big-pattern pixel weight
    int32_t SRbpbw = 1;           // 49 base weight of the pre-zoomed image
    int32_t SRbpbm = 1;           // 50 big-pattern blend mask
    int32_t SRbpty = 1;           // 51 big-pattern image types
    const uint16_t* image = nullptr;  // 52 source RGB48, rows packed, read only
    int32_t width = 0;            // 53
    int32_t height = 0;           // 54
    int32_t progressid = 28;      // 55 progress channel
    int32_t sequenceMem = 0;      // 56 1: the caller owns the patch memory
    int32_t recalcTable = 1;      // 57 1: rebuild the lookup tables
    int32_t splitmask = 0;        // 58 split display bits
};

// Values derived from the arguments at the start of a call.
struct SRDerived {
    float zoom;          // corrected to whole output pixels
    int32_t outWidth;
    int32_t outHeight;
    int32_t passes;      // doubling passes, super-sampling included
    float saturation;    // above 0.5 compressed by 4
    int32_t shifts;      // runs per pass; keys the patch cache
};

// The derivations on their own (no module state is touched).
// Corrected zoom: the larger side lands on a whole pixel count. An empty
// picture keeps a zoom of 0.
float MP_SR_CorrectZoom(float zoom, int32_t width, int32_t height);
// 1 for z <= 1; otherwise k for 2^(k-1) < z <= 2^k, plus `subpixel`.
int32_t MP_SR_PassCount(float correctedZoom, int32_t subpixel);
// (1 << SRpmal)(1 << qualityalias)(1 << denoisealias)(1 << symalias)
// (1 << multiexp) gammaalias, saturated at INT32_MAX.
int32_t MP_SR_RunCount(int32_t SRpmal, int32_t qualityalias, int32_t denoisealias, int32_t symalias,
                       int32_t multiexp, int32_t gammaalias);

// Stores the arguments in the module variables (sr_state.h), with the mode,
// clamp and preset rules, sets PatchSlotLength from SRpr, and returns the
// derived values.
SRDerived MP_SR_SetParameters(const SRParams& args);

// The parameter log block for a call whose arguments were stored with
// MP_SR_SetParameters; the module variables supply the stored values.
std::string MP_SR_FormatParameterLog(const SRParams& args, const SRDerived& derived);
// Writes that block when log output is on.
void MP_SR_LogParameters(const SRParams& args, const SRDerived& derived);

// Patch-cache lifetime of a video in frames for a panel length in seconds;
// a negative length keeps the cache off (-1).
int32_t MP_SR_PatchCacheFrames(double fps, double seconds);
