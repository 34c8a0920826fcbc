#pragma once
// The layout of a texture database: a little-endian count (0..64), one
// presence byte per user slot, then 1024 x 1024 RGB 8-bit pixels for each
// slot present. Only Qt Core, so the check also runs on its own.
#include <QByteArray>
#include <QtGlobal>

class QIODevice;

namespace TextureDatabase {

inline constexpr int kMaxEntries = 64;
inline constexpr qint64 kEntryBytes = qint64(1024) * 1024 * 3;

// Reads the count and the presence bytes from the start of the device and
// checks that the whole device is exactly as long as they announce. On
// success the device stands at the first entry and *pFlags holds one byte
// per slot; on failure *pFlags is empty.
bool ReadHeader(QIODevice& device, QByteArray* pFlags);

}  // namespace TextureDatabase
