// Texture databases: the header check that decides whether a database may
// replace the user textures. Entries are fixed-size pixels; only the count
// and the presence bytes are parsed.
#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "workflow/texturedatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!buffer.open(QIODevice::ReadOnly)) return 0;
    QByteArray flags;
    if (!TextureDatabase::ReadHeader(buffer, &flags)) {
        if (!flags.isEmpty()) __builtin_trap();
        return 0;
    }
    qint64 present = 0;
    for (char f : flags) present += f ? 1 : 0;
    if (flags.size() > TextureDatabase::kMaxEntries ||
        buffer.size() - buffer.pos() != present * TextureDatabase::kEntryBytes)
        __builtin_trap();
    return 0;
}
