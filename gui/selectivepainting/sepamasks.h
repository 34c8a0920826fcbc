#pragma once
// The painter's mask descriptions and the sizes of its scratch buffers.
#include <QSize>
#include <QString>
#include <vector>

struct CSePa_MaskDescription
{
    QString m_strName;
    int m_iId = -1;
    // Whether the mask with this id is in the list of enabled masks.
    static bool sIsEnabled(int iId);
};

namespace SePa {
// The seven lists of mask descriptions; the first is the list of enabled masks.
inline constexpr int kMaskListCount = 7;
std::vector<CSePa_MaskDescription>& MaskList(int iIndex);
// Sizes of the two scratch buffers, stored when they are made.
extern QSize g_ScratchBufferSize[2];
}  // namespace SePa
