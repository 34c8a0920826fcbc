#include "document/mapfiles.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QThread>

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "document/alignmentthread.h"
#include "document/dcttransform.h"
#include "document/docoptions.h"
#include "document/exposure.h"
#include "engine/mp_values.h"

namespace {

std::atomic<bool> g_bParallelWriting{true};

bool OnGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

QString PieceName(const QString& strPath, int i)
{
    return i == 0 ? strPath : strPath + QString::number(i);
}

// Decodes one piece in Qt's compressed format straight into the buffer; the
// stated length must fit in what is still missing and be met exactly.
qint64 InflatePiece(const QByteArray& piece, uint8_t* pOut, uint32_t uRemaining)
{
    if (piece.size() < 4) return -1;
    const auto* p = reinterpret_cast<const uint8_t*>(piece.constData());
    const uint32_t stated = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
    if (stated == 0 || stated > uRemaining) return -1;
    z_stream zs;
    std::memset(&zs, 0, sizeof(zs));
    if (inflateInit(&zs) != Z_OK) return -1;
    zs.next_in = const_cast<Bytef*>(p + 4);
    zs.avail_in = uInt(piece.size() - 4);
    zs.next_out = pOut;
    zs.avail_out = stated;
    const int rc = inflate(&zs, Z_FINISH);
    const uLong produced = zs.total_out;
    inflateEnd(&zs);
    if (rc != Z_STREAM_END || produced != stated) return -1;
    return qint64(stated);
}

}  // namespace

bool ParallelMapWriting()
{
    if (OnGuiThread()) {
        g_bParallelWriting = Doc::MultithreadCompressionChecked();
    }
    return g_bParallelWriting.load();
}

int WriteBufferChunk(const void* pBuffer, uint32_t uOffset, uint32_t uLength, const QString& strPath)
{
    if (!pBuffer && uLength > 0) return 1;
    const char* data = static_cast<const char*>(pBuffer) + uOffset;
    QByteArray compressed;
    if (MP_UI_GetCompression()) {
        compressed = qCompress(reinterpret_cast<const uchar*>(data), qsizetype(uLength), MP_UI_GetCompressionLevel());
        if (compressed.isEmpty()) return 1;
        data = compressed.constData();
    }
    const qint64 size = MP_UI_GetCompression() ? compressed.size() : qint64(uLength);
    QSaveFile file(strPath);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    if (file.write(data, size) != size) {
        file.cancelWriting();
        return 1;
    }
    return file.commit() ? 0 : 1;
}

int WriteBufferToFiles(const void* pBuffer, uint32_t uSize, const QString& strPath)
{
    return WriteBufferToFiles(pBuffer, uSize, strPath, ParallelMapWriting(), MP_UI_GetThreadCount());
}

int WriteBufferToFiles(const void* pBuffer, uint32_t uSize, const QString& strPath, bool bParallel, int iThreads,
                       uint32_t uPieceLimit)
{
    if (uPieceLimit == 0) uPieceLimit = 1;
    if (!bParallel) {
        if (uSize == 0) return 1;
        int result = 0;
        uint32_t offset = 0, remaining = uSize;
        for (int i = 0; remaining > 0; ++i) {
            const uint32_t piece = std::min(remaining, uPieceLimit);
            result |= WriteBufferChunk(pBuffer, offset, piece, PieceName(strPath, i));
            offset += piece;
            remaining -= piece;
        }
        return result;
    }
    const int t = std::max(1, iThreads);
    const double perThread = std::trunc((double(t) - 1.0 + double(uSize)) / double(t));
    const uint32_t length = std::min(uPieceLimit, uint32_t(std::max(1.0, perThread)));
    CAlignmentThreadPool pool(t);
    uint32_t offset = 0;
    for (int i = 0; offset < uSize; ++i) {
        CAlignmentThread* job = pool.AddJob(CAlignmentThread::eJOB_WRITE_PIECE);
        job->m_pBuffer = const_cast<void*>(pBuffer);
        job->m_strPath = PieceName(strPath, i);
        job->m_uPieceOffset = offset;
        job->m_uPieceSize = std::min(length, uSize - offset);
        offset += job->m_uPieceSize;
    }
    pool.RunAll();
    int result = 0;
    for (const CAlignmentThread* job : pool.m_vecThreads)
        if (job->m_iResult != 0) result = 1;
    return result;
}

bool ReadBufferChunks(void* pBuffer, uint32_t uSize, const QString& strPath)
{
    if (!pBuffer) return uSize == 0;
    auto* out = static_cast<uint8_t*>(pBuffer);
    const bool compressed = MP_UI_GetCompression() != 0;
    uint32_t offset = 0, remaining = uSize;
    for (int i = 0; remaining > 0; ++i) {
        QFile file(PieceName(strPath, i));
        if (!file.open(QIODevice::ReadOnly)) return false;
        const qint64 size = file.size();
        // A piece of the remaining bytes cannot be much larger compressed.
        const qint64 limit = compressed ? qint64(remaining) + qint64(remaining / 8) + 1024 : qint64(remaining);
        if (size <= 0 || size > limit) return false;
        qint64 got = 0;
        if (compressed) {
            const QByteArray piece = file.read(size);
            if (piece.size() != size) return false;
            got = InflatePiece(piece, out + offset, remaining);
        } else {
            got = file.read(reinterpret_cast<char*>(out + offset), size) == size ? size : -1;
        }
        if (got <= 0) return false;
        offset += uint32_t(got);
        remaining -= uint32_t(got);
    }
    return true;
}

uint32_t MapFileBytes(int iWidth, int iHeight, int iBytesPerSample)
{
    if (iWidth <= 0 || iHeight <= 0 || iBytesPerSample <= 0) return 0;
    const uint64_t bytes = uint64_t(iWidth) * uint64_t(iHeight) * uint64_t(iBytesPerSample);
    return bytes > 0xFFFFFFFFull ? 0 : uint32_t(bytes);
}

int SaveExposureMaps(CExposure* e, const QString& strMapFile, const QString& strWeightFile, int iMode)
{
    if (!e) return 1;
    int result = 0;
    if (!e->m_bSynthetic) {
        const uint32_t bytes = MapFileBytes(e->m_iWidth, e->m_iHeight, 6);
        if (!e->m_pBuffer || bytes == 0) {
            result = 1;
        } else if (MP_UI_GetCompression()) {
            // One scratch buffer for both directions: once the pixels are
            // transformed, undoing the transform cannot fail.
            auto* scratch = static_cast<uint16_t*>(std::malloc(bytes));
            if (!scratch) {
                result = 1;
            } else {
                MP_DCTCompressRGB48(e->m_pBuffer, e->m_iWidth, e->m_iHeight, iMode, scratch);
                result |= WriteBufferToFiles(e->m_pBuffer, bytes, strMapFile);
                MP_DCTDecompressRGB48(e->m_pBuffer, e->m_iWidth, e->m_iHeight, iMode, scratch);
                std::free(scratch);
            }
        } else {
            result |= WriteBufferToFiles(e->m_pBuffer, bytes, strMapFile);
        }
    }
    const uint32_t mapBytes = MapFileBytes(e->m_iWidth, e->m_iHeight, 2);
    if (!e->m_pMWMap || mapBytes == 0) return 1;
    result |= WriteBufferToFiles(e->m_pMWMap, mapBytes, strWeightFile);
    return result;
}

bool LoadExposureMaps(CExposure* e, const QString& strMapFile, const QString& strWeightFile, int iMode)
{
    if (!e) return false;
    if (!e->m_bSynthetic) {
        const uint32_t bytes = MapFileBytes(e->m_iWidth, e->m_iHeight, 6);
        if (!e->m_pBuffer || bytes == 0 || !ReadBufferChunks(e->m_pBuffer, bytes, strMapFile)) return false;
        if (MP_UI_GetCompression() && !MP_DCTDecompressRGB48(e->m_pBuffer, e->m_iWidth, e->m_iHeight, iMode))
            return false;
    }
    const uint32_t mapBytes = MapFileBytes(e->m_iWidth, e->m_iHeight, 2);
    return e->m_pMWMap && mapBytes != 0 && ReadBufferChunks(e->m_pMWMap, mapBytes, strWeightFile);
}
