#include "gui/mainwindow/texturedatabase.h"

#include <QIODevice>

#include <cstdint>

namespace TextureDatabase {

bool ReadHeader(QIODevice& device, QByteArray* pFlags)
{
    pFlags->clear();
    const qint64 size = device.size();
    if (size < 4) return false;
    const QByteArray head = device.read(4);
    if (head.size() != 4) return false;
    const qint32 iCount = qint32(uint32_t(uint8_t(head[0])) | (uint32_t(uint8_t(head[1])) << 8) |
                                 (uint32_t(uint8_t(head[2])) << 16) | (uint32_t(uint8_t(head[3])) << 24));
    // The count is checked before it sizes anything.
    if (iCount < 0 || iCount > kMaxEntries) return false;
    const QByteArray flags = device.read(iCount);
    if (flags.size() != iCount) return false;
    qint64 iPresent = 0;
    for (char c : flags) iPresent += c ? 1 : 0;
    if (size != 4 + iCount + kEntryBytes * iPresent) return false;
    *pFlags = flags;
    return true;
}

}  // namespace TextureDatabase
