// Colour-module layer files (".cml"): every layer group read into a record
// as the layer list does, at most ten.
#include <QSettings>

#include "fuzz/fuzz_util.h"
#include "gui/colormodule/cmlayersettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzutil::Write("layers.cml", data, size);
    QSettings s(path, QSettings::IniFormat);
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
