#include "gui/raw/module/rawmoduledesc.h"

#include "gui/foundation/helper.h"

int SRawModuleValueFloatDesc::ToControl(float fStored) const
{
    return Helper::Interpolate(iMin, iMax, SRawModuleData::ClampValue(fStored));
}

float SRawModuleValueFloatDesc::ToStored(int iValue) const
{
    const qint64 range = qint64(iMax) - qint64(iMin);
    if (range <= 0) return 0.0f;
    return SRawModuleData::ClampValue(float(qint64(iValue) - qint64(iMin)) / float(range));
}
