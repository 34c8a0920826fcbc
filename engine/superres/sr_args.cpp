#include "engine/superres/sr_args.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>

#include "engine/mp_log.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_state.h"

namespace {

// 1 << level for the aliasing levels; levels outside any sensible range are
// clamped so the shift stays defined.
int64_t runsOf(int32_t level) { return int64_t(1) << std::clamp(level, 0, 30); }

int32_t smallestDistance(int32_t select, int32_t largest)
{
    switch (select) {
    case 1: return largest >> 2;
    case 2: return largest >> 1;
    case 3: return largest;
    default: return 0;
    }
}

std::string format(const char* fmt, ...) MP_PRINTF_LIKE(1, 2);
std::string format(const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    va_list again;
    va_copy(again, ap);
    const int n = std::vsnprintf(nullptr, 0, fmt, ap);
    va_end(ap);
    std::string text(size_t(std::max(n, 0)), '\0');
    if (n > 0) std::vsnprintf(text.data(), text.size() + 1, fmt, again);
    va_end(again);
    return text;
}

}  // namespace

float MP_SR_CorrectZoom(float zoom, int32_t width, int32_t height)
{
    const int32_t W = int32_t(zoom * float(width) + 0.5f);
    const int32_t H = int32_t(zoom * float(height) + 0.5f);
    if (W >= H) return width != 0 ? float(W) / float(width) : 0.0f;
    return height != 0 ? float(H) / float(height) : 0.0f;
}

int32_t MP_SR_PassCount(float correctedZoom, int32_t subpixel)
{
    int32_t steps = 1;
    for (int32_t k = 1; k <= 16; ++k)
        if (float(1 << (k - 1)) < correctedZoom && correctedZoom <= float(1 << k)) steps = k;
    if (correctedZoom > 1.0f) steps += subpixel;
    return steps;
}

int32_t MP_SR_RunCount(int32_t SRpmal, int32_t qualityalias, int32_t denoisealias, int32_t symalias,
                       int32_t multiexp, int32_t gammaalias)
{
    constexpr int64_t limit = std::numeric_limits<int32_t>::max();
    int64_t runs = 1;
    for (int32_t level : {SRpmal, qualityalias, denoisealias, symalias, multiexp})
        runs = std::min(runs * runsOf(level), limit);
    runs = std::min(runs * int64_t(gammaalias), limit);
    return int32_t(runs);
}

SRDerived MP_SR_SetParameters(const SRParams& a)
{
    SRDerived d{};
    d.zoom = MP_SR_CorrectZoom(a.zoom, a.width, a.height);
    d.outWidth = int32_t(d.zoom * float(a.width) + 0.5f);
    d.outHeight = int32_t(d.zoom * float(a.height) + 0.5f);

    mode = a.mode;
    if (a.mode == 1) {
        SRpds = int32_t(std::min<int64_t>(32767, 2 * std::max<int64_t>(1, a.SRpds)));
        SRpstp = std::sqrt(a.SRpstp);
    } else {
        SRpds = a.SRpds;
        SRpstp = a.SRpstp;
    }

    d.passes = MP_SR_PassCount(d.zoom, a.subpixel);
    d.saturation = a.saturation > 0.5f ? 0.5f + (a.saturation - 0.5f) * 0.25f : a.saturation;
    d.shifts = MP_SR_RunCount(a.SRpmal, a.qualityalias, a.denoisealias, a.symalias, a.multiexp, a.gammaalias);

    if (a.SRpr == 0xFC00)
        PatchSlotLength = 0x1000000;
    else if (a.SRpr == 0xF800)
        PatchSlotLength = 0x100000;

    SRpclen = a.SRpclen;
    SRpcbit = a.SRpcbit;
    SRpcmp = a.SRpcmp;
    patchtype = a.patchtype;
    SRpfcd = a.SRpfcd;
    SRpfcf = a.SRpfcf;
    denoisealias = a.denoisealias;
    SRpdnv = a.SRpdnv;
    qualityalias = a.qualityalias;
    gammaalias = a.gammaalias;
    gammaadaptive = a.gammaadaptive;
    gammaaliasps = a.gammaaliasps;
    SRmse = a.SRmse;
    SRmset = a.SRmse + 0x8000;
    SReq = a.SReq;
    SRbc = a.SRbc;
    SRpr = a.SRpr;
    SRprPair = uint32_t(a.SRpr) * 0x10001u;
    SRpmthd = a.SRpmthd;
    SRpmal = a.SRpmal;
    SRavg = std::min(a.SRavg, 255);
    SRrefl = a.SRrefl;
    SRrskp = a.SRrskp;
    SRpapr = a.SRpapr;
    SRpgpd = a.SRpgpd;
    SRpm = a.SRpm;
    SRpmt = a.SRpm;
    switch (a.metricrange) {
    case 0: SRmet1 = 2.0f; SRmet2 = 1.5f; break;
    case 1: SRmet1 = 2.0f; SRmet2 = 1.0f; break;
    case 2: SRmet1 = 2.0f; SRmet2 = 0.5f; break;
    default: break;  // keeps the range of the previous call
    }
    materialmask = a.materialmask;
    SRbps = a.SRbps;
    bpglobalstep = a.bpglobalstep;
    SRbpvh = a.SRbpvh;
    SRbpvl = smallestDistance(a.bpvlselect, a.SRbpvh);
    SRbppw = a.SRbppw;
    SRbpbw = a.SRbpbw;
    SRbpbm = a.SRbpbm;
    SRbpty = a.SRbpty;
    srcImage = a.image;
    srcWidth = a.width;
    srcHeight = a.height;
    return d;
}

std::string MP_SR_FormatParameterLog(const SRParams& a, const SRDerived& d)
{
    return format("SR_zoom %f corrected to %f \r\n"
                  "------------------------------------------------\r\n",
                  double(a.zoom), double(d.zoom)) +
           format("zoom         = %f\r\n"
                  "tone         = %f\r\n"
                  "saturation   = %f\r\n"
                  "artifacts    = %f\r\n"
                  "sharpen      = %f\r\n"
                  "sharpenlocal = %d\r\n"
                  "sharpenodrv  = %d\r\n"
                  "contrast     = %f\r\n"
                  "grain        = %f\r\n"
                  "grainspace   = %d\r\n"
                  "mode         = %d\r\n"
                  "patchtype    = %d\r\n"
                  "searchtype   = %d\r\n"
                  "denoisealias = %d\r\n"
                  "qualityalias = %d\r\n"
                  "gammaalias   = %d\r\n"
                  "gammaadaptive= 0x%04X\r\n"
                  "gammaaliasps = %d\r\n"
                  "symalias     = %d (x%d)\r\n"
                  "multiexp     = %d (x%d)\r\n"
                  "subpixel     = %d\r\n"
                  "colornorm    = %d\r\n"
                  "SRpdn        = %4.2f\r\n"
                  "SRpdnv       = %4.2f\r\n"
                  "SRpclen      = %d\r\n"
                  "SRpcbit      = %d\r\n"
                  "SRpcmp       = %d\r\n"
                  "SRpmthd      = %d\r\n"
                  "SRpmthm      = %d\r\n"
                  "SRpmal       = %d\r\n"
                  "SRpds        = %d\r\n"
                  "SRpfcd       = 0x%04X\r\n"
                  "SRpfcf       = %5.3f\r\n"
                  "SRmse        = 0x%04X\r\n"
                  "SRmset       = 0x%04X\r\n"
                  "SReq         = 0x%04X\r\n"
                  "SRbc         = %d\r\n"
                  "SRpr         = 0x%04X\r\n"
                  "SRavg        = %d\r\n"
                  "SRrefl       = %d\r\n"
                  "SRrskp       = %d\r\n"
                  "SRpapr       = %d\r\n"
                  "SRpgpd       = %d\r\n"
                  "SRpm         = %d\r\n"
                  "SRpmt        = %d\r\n"
                  "SRmet1       = %3.1f\r\n"
                  "SRmet2       = %3.1f\r\n"
                  "SRpstm       = %d\r\n"
                  "SRpstp       = %4.2f\r\n"
                  "SRbps        = %d\r\n"
                  "SRibpgs      = %d\r\n"
                  "SRbppw       = %d\r\n"
                  "SRbpbw       = %d\r\n"
                  "SRbpvh       = %d\r\n"
                  "SRbpvl       = %d\r\n"
                  "SRbpbm       = %d\r\n"
                  "SRbpty       = %d\r\n"
                  "sequenceMem  = %d\r\n"
                  "recalcTable  = %d\r\n",
                  double(d.zoom), double(a.tone), double(d.saturation), double(a.artifacts), double(a.sharpen),
                  a.sharpenlocal, a.sharpenodrv, double(a.contrast), double(a.grain), a.grainspace, mode, patchtype,
                  a.searchtype, denoisealias, qualityalias, gammaalias, unsigned(gammaadaptive), gammaaliasps,
                  a.symalias, int32_t(runsOf(a.symalias)), a.multiexp, int32_t(runsOf(a.multiexp)), a.subpixel,
                  a.colornorm, double(SRpdn), double(SRpdnv), SRpclen, SRpcbit, SRpcmp, SRpmthd, SRpmthm, SRpmal,
                  SRpds, unsigned(SRpfcd), double(SRpfcf), unsigned(SRmse), unsigned(SRmset), unsigned(SReq), SRbc,
                  unsigned(SRpr), SRavg, SRrefl, SRrskp, SRpapr, SRpgpd, SRpm, SRpmt, double(SRmet1), double(SRmet2),
                  SRpstm, double(SRpstp), SRbps, SRibpgs, SRbppw, SRbpbw, SRbpvh, SRbpvl, SRbpbm, SRbpty,
                  a.sequenceMem, a.recalcTable);
}

void MP_SR_LogParameters(const SRParams& a, const SRDerived& d)
{
    if (!MP_UI_GetLogOutput()) return;
    MP_Log("%s", MP_SR_FormatParameterLog(a, d).c_str());
}

int32_t MP_SR_PatchCacheFrames(double fps, double seconds)
{
    if (seconds < 0.0) return -1;
    const double frames = std::clamp(fps, 1.0, 10000.0) * seconds + 0.499;
    return frames >= double(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                  : int32_t(frames);
}
