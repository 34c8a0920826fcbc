#pragma once
// Map files: a buffer of a project's data folder stored as a set of pieces,
// named P, P1, P2, ... without header; each piece zlib-compressed in Qt's
// format (4-byte big-endian length, then the stream) while the engine's
// compression flag is set. The reader learns the buffer size from the
// project keys.
#include <QString>

#include <cstdint>

class CExposure;

// Largest piece of a file set.
constexpr uint32_t kMapPieceLimit = 0x6FFFFFFFu;

// The options window's "alle Prozessorkerne nutzen" (on without the window).
// Read on the GUI thread and remembered for the worker threads.
bool ParallelMapWriting();

// One piece, written whole or not at all. 0 = written, 1 = not.
int WriteBufferChunk(const void* pBuffer, uint32_t uOffset, uint32_t uLength, const QString& strPath);

// The file set of a buffer: sequential pieces of at most the limit, or (in
// parallel) one piece per engine thread written by workers. 0 = every piece
// written; 1 = a piece could not be written, or an empty buffer in
// sequential mode.
int WriteBufferToFiles(const void* pBuffer, uint32_t uSize, const QString& strPath);
int WriteBufferToFiles(const void* pBuffer, uint32_t uSize, const QString& strPath, bool bParallel, int iThreads,
                       uint32_t uPieceLimit = kMapPieceLimit);

// Fills the buffer from the file set. False at a missing, empty, damaged or
// over-long piece; the bytes not yet read stay as they were.
bool ReadBufferChunks(void* pBuffer, uint32_t uSize, const QString& strPath);

// Size in bytes of the exposure's pixel file (width x height x 6) or map
// file (x 2); 0 when the sizes are unusable or the buffer would reach 4 GiB.
uint32_t MapFileBytes(int iWidth, int iHeight, int iBytesPerSample);

// The two files of an exposure. Saving transforms the pixels with the mode
// (compression on), writes them, and undoes the transform, so the exposure
// keeps what a reload gives; returns 0 or 1 (a file or the transform's
// scratch buffer failed; the pixels are then unchanged). Loading returns
// whether both files were read.
int SaveExposureMaps(CExposure* pExposure, const QString& strMapFile, const QString& strWeightFile, int iMode);
bool LoadExposureMaps(CExposure* pExposure, const QString& strMapFile, const QString& strWeightFile, int iMode);
