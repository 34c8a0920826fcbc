#include "engine/kernels/mp_edgeaware_frame.h"

#include "engine/mp_values.h"

namespace mp_edgeaware {

EdgeJob& SharedEdgeJob()
{
    static EdgeJob job;
    return job;
}

void PrepareDisc(EdgeJob& e, const Params& p, int32_t width, int32_t height, int32_t radius, int32_t step,
                 float k, int32_t parts, bool fillRadial)
{
    mp_colorunit::MP_SetWindowShape(e.shape, p, width, height, radius, step, MP_UI_GetPanoramaMode() != 0);
    e.w14[0] = int32_t(p.lumr * 16384.0f);
    e.w14[1] = int32_t(p.lumg * 16384.0f);
    e.w14[2] = int32_t(p.lumb * 16384.0f);
    e.lum[0] = p.lumr;
    e.lum[1] = p.lumg;
    e.lum[2] = p.lumb;
    // The walk reads rows -r..r and, in them, columns up to the widest half-width.
    if (fillRadial) mp_colorunit::RadialPass(e.shape.reach, k, parts);
}

void LuminancePass(const uint16_t* picture, uint16_t* plane, int32_t width, int32_t height, Params* params)
{
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = picture;
    MP_Job.luminance = plane;
    mp_colorunit::SingleRowPass(MP_MT_CalcLuminancePlane16, mp_colorunit::MakeTemplate(params), height,
                                std::max(1, MP_UI_GetThreadCount()));
}

void CopyDoneRows(const uint16_t* result, uint16_t* dst, int32_t width, int32_t height, const uint8_t* rowsDone,
                  uint8_t doneValue)
{
    const size_t row = size_t(width) * 3;
    for (int32_t y = 0; y < height; ++y)
        if (rowsDone[y] == doneValue) std::memmove(dst + row * y, result + row * y, row * 2);
}

void SplineRow(const TaskFuncParams& task, int32_t row)
{
    const auto* p = MP_GetPtr<const Params>(task, 5);
    int32_t first, end;
    TableRange(task, first, end);
    if (p == nullptr || end <= first) return;
    const float* r = p->p[row];
    MP_calcSplineLUT(first, end, MP_SplineLUT, 0.0f, r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9],
                     r[11]);
}

}  // namespace mp_edgeaware

namespace mp_edgeaware {

int32_t CheckCall(int32_t width, int32_t height, const uint16_t* src, const uint16_t* dst, const Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    return kGo;
}

bool CallBlocks::get(int32_t width, int32_t height, bool withPlane)
{
    rowsDone.reset(static_cast<uint8_t*>(std::calloc(size_t(height), 1)));
    if (withPlane) plane = Allocate<uint16_t>(mp_filterunit::PlaneBytes(width, height));
    return rowsDone && (!withPlane || plane);
}

void SetFinalJob(EdgeJob& e, int32_t width, int32_t height, const uint16_t* src, uint16_t* result,
                 const uint16_t* plane, int32_t method, float opacity, uint8_t* rowsDone)
{
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.radius = e.shape.radius;
    MP_Job.loopstep = e.shape.step;
    MP_Job.panorama = e.shape.panorama ? 1 : 0;
    MP_Job.source = src;
    MP_Job.destination = result;
    MP_Job.luminance = const_cast<uint16_t*>(plane);
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    MP_Job.own = &e;
    e.rowsDone = rowsDone;
}

}  // namespace mp_edgeaware
