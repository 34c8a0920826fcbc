#include "workflow/texturedatabase.h"

#include <QIODevice>

#include <cstdint>
#include <new>
#include <vector>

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

bool Read(QIODevice& device, IEntrySink& sink)
{
    QByteArray flags;
    if (!ReadHeader(device, &flags)) return false;
    const int iCount = int(flags.size());
    std::vector<uint8_t> in;
    std::vector<uint16_t> out;
    try {
        in.resize(size_t(kEntryBytes));
        out.resize(size_t(kEntryBytes));
    } catch (const std::bad_alloc&) {
        return false;
    }
    sink.Begin();
    bool bOk = true;
    for (int i = 0; i < iCount; ++i) {
        if (flags[i]) {
            if (device.read(reinterpret_cast<char*>(in.data()), kEntryBytes) != kEntryBytes) return false;
            for (size_t k = 0; k < in.size(); ++k) out[k] = uint16_t(in[k] * 257);
            if (!sink.Store(i, out.data())) bOk = false;
        }
        sink.Progress(float(i + 1) / float(iCount));
    }
    return bOk;
}

}  // namespace TextureDatabase
