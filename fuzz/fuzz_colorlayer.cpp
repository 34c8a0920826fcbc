// Colour-module layer files (".cml"): read as the layer list reads them, in
// plain values only, every layer group into a record, at most ten. The
// records hold colours, so the harness runs a GUI application (offscreen).
#define BRIVEX_FUZZ_GUI_APP
#include <QSettings>

#include "fuzz/fuzz_util.h"
#include "gui/colormodule/cmlayersettings.h"
#include "gui/foundation/plainsettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzutil::Dir();
    const fuzzutil::UniqueFile file("cml", data, size);
    QSettings s(file.Path(), GUI::PlainIniFormat());
    if (s.value("VersionMajor", -1).toInt() != 1) return 0;
    const int n = s.value("Layer", 0).toInt();
    for (int i = 0; i < n && i < 10; ++i) {
        ColorModule::SLayerSettings layer;
        s.beginGroup(QStringLiteral("Layer%1").arg(i));
        layer.Load(&s);
        s.endGroup();
        for (float v : {layer.m_fSrcHue, layer.m_fSrcHueMin, layer.m_fSrcHueMax, layer.m_fSrcSat, layer.m_fSrcSatMin,
                        layer.m_fSrcVal, layer.m_fDstHue, layer.m_fDstSat, layer.m_fDstVal, layer.m_fSrcSoftness})
            if (!(v >= 0.0f && v <= 1.0f)) __builtin_trap();
    }
    return 0;
}
