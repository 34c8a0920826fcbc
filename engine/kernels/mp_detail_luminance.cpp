#include "engine/kernels/mp_detail_luminance.h"

#include <algorithm>

#include "engine/mp_params.h"
#include "engine/mp_values.h"

void MP_MT_CalcDetailLuminance16(TaskFuncParams task)
{
    if (MP_UI_GetAbort()) return;
    const auto* job = MP_GetPtr<const MP_DetailLuminanceJob>(task, 6);
    const auto* params = MP_GetPtr<const Params>(task, 5);
    if (!job || !params || !job->src || !job->plane) return;
    const int32_t first = MP_FirstRow(task);
    const int32_t end = MP_EndRow(task);
    const int64_t width = job->width;
    const uint16_t* cw = MP_UI_GetPreSmoothFlags() > 0 ? job->colorWeights : nullptr;

    if (cw) {
        for (int64_t i = first * width; i < end * width; ++i) {
            const uint16_t* s = job->src + i * 3;
            const uint16_t* w = cw + i * 3;
            const uint64_t sum = uint64_t(s[0]) * w[0] + uint64_t(s[1]) * w[1] + uint64_t(s[2]) * w[2];
            job->plane[i] = uint16_t(std::min<uint64_t>(sum >> 15, 65535));
        }
        return;
    }

    const uint32_t wr = uint32_t(int32_t(params->lumr * 16384.0f));
    const uint32_t wg = uint32_t(int32_t(params->lumg * 16384.0f));
    const uint32_t wb = uint32_t(int32_t(params->lumb * 16384.0f));
    for (int64_t i = first * width; i < end * width; ++i) {
        const uint16_t* s = job->src + i * 3;
        job->plane[i] = uint16_t((s[0] * wr + s[1] * wg + s[2] * wb) >> 14);
    }
}
