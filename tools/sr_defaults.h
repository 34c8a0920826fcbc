#pragma once
// The zoom arguments of the super-resolution panel in its default state
// (quality preset 4, advanced preset "sharp edges", photo preset "natural"),
// and its six quality presets. For the developer tools, tests and benchmarks
// that run a zoom without the panel.
#include <cmath>
#include <cstdint>

#include "engine/superres/sr_args.h"

namespace srtools {

// Quality preset 1..6 of the panel: patch type, stepping, gamma exposures and
// adaptive gamma aliasing. False for any other number.
inline bool ApplyQualityPreset(SRParams& a, int32_t preset)
{
    static constexpr struct {
        int32_t patchtype;
        float stepping;
        int32_t gammaalias;
        int32_t gammaadaptive;
    } kPresets[6] = {{10, 0.10f, 1, 512}, {11, 0.15f, 2, 512}, {12, 0.20f, 4, 256},
                     {21, 0.25f, 8, 256}, {22, 0.30f, 16, 256}, {22, 0.35f, 32, 256}};
    if (preset < 1 || preset > 6) return false;
    const auto& p = kPresets[preset - 1];
    a.patchtype = p.patchtype;
    a.SRpstp = p.stepping;
    a.gammaalias = p.gammaalias;
    a.gammaadaptive = p.gammaadaptive;
    // Rows every quality preset sets alike.
    a.SRpds = 0;
    a.SRpfcd = 512;
    a.SRpfcf = 0.024f;
    a.denoisealias = 0;
    a.SRpmal = 0;
    a.qualityalias = 0;
    a.gammaaliasps = 99;
    a.symalias = 0;
    a.multiexp = 0;
    a.SRpm = 1;
    a.subpixel = 0;
    a.SRrefl = 0;
    a.SRrskp = 1;
    a.SRpgpd = 0;
    a.SRpapr = 0;
    return true;
}

inline SRParams DefaultParams(float zoom)
{
    SRParams a;
    a.zoom = zoom;
    // Photo preset "natural".
    a.artifacts = 0.0f;
    a.sharpen = 0.35f;
    a.sharpenodrv = 1;
    a.contrast = 0.0f;
    a.tone = 0.5f;
    a.saturation = 0.5f;
    a.grain = 0.0f;
    a.sharpenlocal = 0;
    a.grainspace = 0;
    // Advanced preset "sharp edges": contours 0.5, precision 0.75, smoothing 0.4.
    a.SRbc = 10 + int32_t(30.0f * std::pow(0.5f, 1.55f));
    a.SRmse = 65536 - int32_t(64512.0f * 0.75f);
    a.SReq = 512 + int32_t(1536.0f * 0.4f);
    // The other controls as the panel builds them.
    a.mode = 0;
    a.SRpclen = -1;
    a.SRpcbit = 6;
    a.SRpcmp = 130;
    a.SRpdnv = 0.22f;
    a.SRpr = 0xF800;
    a.SRpmthd = 0;
    a.searchtype = 0;
    a.colornorm = 1;
    a.SRavg = int32_t(std::pow(0.5f, 2.65f) * 127.0f + 1.0f);
    a.metricrange = 1;
    a.materialmask = 0;
    a.SRbps = 0;
    a.bpglobalstep = 3;
    a.SRbpvh = 255;
    a.bpvlselect = 0;
    a.SRbppw = 1;
    a.SRbpbw = 1;
    a.SRbpbm = 5;
    a.SRbpty = 1;
    a.progressid = 28;
    a.sequenceMem = 0;
    a.recalcTable = 1;
    a.splitmask = 0;
    ApplyQualityPreset(a, 4);
    return a;
}

}  // namespace srtools
