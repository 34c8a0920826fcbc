#include "gui/selectivepainting/sepamasks.h"

#include <QtGlobal>

#include <array>

namespace SePa {

QSize g_ScratchBufferSize[2] = {QSize(0, 0), QSize(0, 0)};

std::vector<CSePa_MaskDescription>& MaskList(int iIndex)
{
    static std::array<std::vector<CSePa_MaskDescription>, kMaskListCount> lists;
    return lists[qBound(0, iIndex, kMaskListCount - 1)];
}

}  // namespace SePa

bool CSePa_MaskDescription::sIsEnabled(int iId)
{
    for (const CSePa_MaskDescription& d : SePa::MaskList(0))
        if (d.m_iId == iId) return true;
    return false;
}
