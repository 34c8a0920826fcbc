// Series project keys, and the map-file pieces behind them. The input is a
// project.ini as it stands; a NUL byte, which no INI text holds, starts the
// pixel piece that both map files of exposure 0 get.
#include <QDir>
#include <QSettings>

#include <algorithm>
#include <cstring>

#include "document/exposureseries.h"
#include "engine/mp_values.h"
#include "fuzz/fuzz_util.h"
#include "platform/pl_plainini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool init = [] {
        MP_InitValues(1);
        MP_UI_SetCompression(1);
        return true;
    }();
    (void)init;
    const uint8_t* nul = size ? static_cast<const uint8_t*>(std::memchr(data, 0, size)) : nullptr;
    const size_t split = nul ? size_t(nul - data) : size;
    const uint8_t* piece = nul ? nul + 1 : data + size;
    const size_t pieceSize = size - split - (nul ? 1 : 0);
    const fuzzutil::UniqueFile ini("ini", data, split);
    QDir().mkpath(fuzzutil::Dir() + "/data");
    fuzzutil::Write("data/CMap0000.dat", piece, pieceSize);
    fuzzutil::Write("data/MWMap0000.dat", piece, pieceSize);
    QSettings settings(ini.Path(), platform::PlainIniFormat());
    CExposureSeries series(true);
    if (!series.LoadProject(settings, fuzzutil::Dir() + "/data") && !series.m_vecExposures.isEmpty())
        __builtin_trap();  // a failed load leaves nothing half-loaded
    return 0;
}
