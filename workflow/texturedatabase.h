#pragma once
// The layout of a texture database: a little-endian count (0..64), one
// presence byte per user slot, then 1024 x 1024 RGB 8-bit pixels for each
// slot present. Only Qt Core, so the check also runs on its own.
#include <QByteArray>
#include <QtGlobal>

#include <cstdint>

class QIODevice;

namespace TextureDatabase {

inline constexpr int kMaxEntries = 64;
inline constexpr qint64 kEntryBytes = qint64(1024) * 1024 * 3;

// Reads the count and the presence bytes from the start of the device and
// checks that the whole device is exactly as long as they announce. On
// success the device stands at the first entry and *pFlags holds one byte
// per slot; on failure *pFlags is empty.
bool ReadHeader(QIODevice& device, QByteArray* pFlags);

// Where the entries of a database go while it is read.
class IEntrySink
{
public:
    virtual ~IEntrySink() = default;
    // Once, after the whole file has been checked and the working memory is
    // there, before the first entry.
    virtual void Begin() = 0;
    // One present entry as 1024 x 1024 RGB48 pixels; false when it could not
    // be kept (the reading goes on, but fails).
    virtual bool Store(int iEntry, const uint16_t* pRGB48) = 0;
    // After each slot that was read, present or not.
    virtual void Progress(float fFraction) = 0;
};

// Reads a whole database from the start of the device: nothing reaches the
// sink unless the header and the length are right. Entries are widened from
// 8 to 16 bits (x 257). Returns whether every entry was read and stored.
bool Read(QIODevice& device, IEntrySink& sink);

}  // namespace TextureDatabase
