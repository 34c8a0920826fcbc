// Series project keys, and the map-file pieces behind them: the first bytes
// decide the split between project.ini and the pixel piece.
#include <QDir>
#include <algorithm>
#include <QSettings>

#include "document/exposureseries.h"
#include "engine/mp_values.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool init = [] {
        MP_InitValues(1);
        MP_UI_SetCompression(1);
        return true;
    }();
    (void)init;
    if (size < 2) return 0;
    const size_t split = std::min(size - 2, size_t(data[0]) << 4 | data[1]);
    const uint8_t* body = data + 2;
    fuzzutil::Write("project.ini", body, split);
    QDir().mkpath(fuzzutil::Dir() + "/data");
    fuzzutil::Write("data/CMap0000.dat", body + split, size - 2 - split);
    fuzzutil::Write("data/MWMap0000.dat", body + split, size - 2 - split);
    QSettings settings(fuzzutil::Dir() + "/project.ini", QSettings::IniFormat);
    CExposureSeries series(true);
    if (!series.LoadProject(settings, fuzzutil::Dir() + "/data") && !series.m_vecExposures.isEmpty())
        __builtin_trap();  // a failed load leaves nothing half-loaded
    return 0;
}
