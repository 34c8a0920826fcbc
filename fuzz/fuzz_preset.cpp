// Post-processing preset files, read as the presets dock and the batch do.
#include <cmath>

#include "engine/chain/mp_postprocessing.h"
#include "engine/mp_values.h"
#include "fuzz/fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool init = [] {
        MP_InitValues(1);
        return true;
    }();
    (void)init;
    // A name of its own: QSettings answers a known name from its cache.
    const fuzzutil::UniqueFile file("ini", data, size);
    CPostProcessing pp;
    pp.setFileName(file.Path());
    pp.Load();
    for (const SPPOperator& op : pp.Operators())
        for (const SPPParameter& p : op.Parameters)
            for (float v : p.pfValues)
                if (!std::isfinite(v)) __builtin_trap();
    return 0;
}
