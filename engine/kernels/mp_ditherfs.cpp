#include "engine/kernels/mp_ditherfs.h"

#include <cmath>
#include <cstring>

#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_fsdiffusion.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_types.h"

int32_t MP_calcPixelDitherFS(int32_t width, int32_t height, uint16_t*, uint16_t* dst, int32_t, int32_t,
                             Params* params)
{
    if (dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    mp_fsdiffusion::Scan scan;
    scan.width = width;
    scan.height = height;
    scan.levels = (1.0f - std::pow(params->p[0][0], 0.001f)) * 65503.0f + 32.0f;
    scan.errorScale = 512.0f;
    scan.geometryRow = 2;
    scan.method = int32_t(params->p[1][0]);
    scan.opacity = params->p[1][1] * 0.01f;
    scan.picture = dst;
    const size_t bytes = mp_filterunit::PictureBytes(width, height);
    scan.work = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(bytes)));
    if (scan.work == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, scan.geometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    std::memcpy(scan.work, dst, bytes);
    // A neighbour's share scales with its own value, still untouched in dst.
    mp_fsdiffusion::Run(scan, *params, [dst](int64_t n, int32_t c) { return int32_t(dst[n * 3 + c]); });
    return MP_SUCCESS;
}
