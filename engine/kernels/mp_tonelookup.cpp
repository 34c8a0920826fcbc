#include "engine/kernels/mp_tonelookup.h"

#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_colorunit.h"

void MP_MT_FillPowLUT3(TaskFuncParams task)
{
    const float* e = MP_GetPtr<const float>(task, 6);
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = std::max(0, MP_FirstRow(task)); i < end; ++i) {
        const float b = float(i) * 1.5259022e-5f;
        MP_LUT_C[i] = std::pow(b, e[0]);
        MP_LUT_A[i] = std::pow(b, e[1]);
        MP_LUT_D[i] = std::pow(b, e[2]);
    }
}
