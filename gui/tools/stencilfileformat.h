#pragma once
// The keys of a ".sec" correction file and its reader up to the records,
// shared by the stencil slots and the import. Only Qt Core.
#include <QString>

#include <vector>

#include "gui/tools/stencilcorrection.h"

namespace StencilFiles {

inline constexpr const char* kKeyInUse = "m_bInUse";
inline constexpr const char* kKeyBestMatch = "bFindBestMatch";
inline constexpr const char* kKeyRadius = "fRadiusRel";
inline constexpr const char* kKeyOpacity = "fOpacity";
inline constexpr const char* kKeyDst = "fPntDstPosRel";
inline constexpr const char* kKeySrc = "fPntSrcPosRel";

inline QString GroupName(int iIndex) { return QStringLiteral("Stencil%1").arg(iIndex); }

// Reads the records in use from a correction file, at most eMAX_STENCILS,
// skipping any with a value that is not a finite number. eIMPORTED with the
// records (possibly none), eIGNORED for another version or a file without a
// usable slot count, eREFUSED for what is no correction file (then *pError
// says so).
EImport Read(const QString& strPath, std::vector<SStencilCorrection>* pRecords, QString* pError);

}  // namespace StencilFiles
