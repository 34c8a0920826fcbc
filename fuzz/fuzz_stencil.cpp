// Stencil correction files (".sec"), read up to the records the painter
// takes over.
#include <cmath>
#include <vector>

#include "fuzz/fuzz_util.h"
#include "gui/tools/stencilfileformat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A name of its own: QSettings answers a known name from its cache.
    const fuzzutil::UniqueFile file("sec", data, size);
    const QString& path = file.Path();
    std::vector<SStencilCorrection> records;
    QString error;
    StencilFiles::Read(path, &records, &error);
    if (records.size() > size_t(eMAX_STENCILS)) __builtin_trap();
    for (const SStencilCorrection& r : records)
        if (!std::isfinite(r.fRadiusRel) || !std::isfinite(r.fOpacity) || !std::isfinite(r.fPntDstPosRel.x()) ||
            !std::isfinite(r.fPntDstPosRel.y()) || !std::isfinite(r.fPntSrcPosRel.x()) ||
            !std::isfinite(r.fPntSrcPosRel.y()))
            __builtin_trap();
    return 0;
}
