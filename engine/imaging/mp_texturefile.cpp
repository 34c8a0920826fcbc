#include "engine/imaging/mp_texturefile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <tiffio.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr size_t kHugePage = size_t(2) << 20;

// A slot buffer that the reader fills whole. From 2 MiB on it starts on a
// huge-page boundary with the huge-page hint for its whole huge pages: the
// first touch then costs one page fault per 2 MiB instead of 512, and fresh
// pages are what a texture load spends most of its time on. free() takes it.
void* AllocFilled(size_t bytes)
{
    if (bytes < kHugePage) return std::malloc(bytes);
    void* p = nullptr;
    if (posix_memalign(&p, kHugePage, bytes) != 0) return nullptr;
    madvise(p, bytes & ~(kHugePage - 1), MADV_HUGEPAGE);
    return p;
}

// Reads up to `bytes` into p; a pipe or a short read gives what it has.
size_t ReadFull(int fd, void* p, size_t bytes)
{
    size_t done = 0;
    while (done < bytes) {
        const ssize_t n = ::read(fd, static_cast<char*>(p) + done, bytes - done);
        if (n > 0) {
            done += size_t(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    return done;
}

class CFile
{
public:
    explicit CFile(const char* path) : m_fd(path ? ::open(path, O_RDONLY | O_CLOEXEC) : -1) {}
    ~CFile()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// The high byte of each little-endian 16-bit sample.
void HighBytes(const uint8_t* src, size_t samples, uint8_t* dst)
{
    for (size_t i = 0; i < samples; ++i) dst[i] = src[2 * i + 1];
}

MP_TextureBuffer ReadRaw16(int fd, size_t bytes)
{
    MP_TextureBuffer out;
    // Zeroed memory only where no file is read: the read fills the rest.
    void* p = fd < 0 ? std::calloc(bytes, 1) : AllocFilled(bytes);
    if (!p) return out;
    if (fd >= 0) {
        const size_t got = ReadFull(fd, p, bytes);
        if (got < bytes) std::memset(static_cast<char*>(p) + got, 0, bytes - got);
    }
    out.data = p;
    out.bytesPerPixel = 6;
    return out;
}

struct STiffErrors
{
    bool any = false;
};

int OnTiffError(TIFF*, void* user, const char*, const char*, va_list)
{
    static_cast<STiffErrors*>(user)->any = true;
    return 1;  // handled: the process-wide handler stays quiet about a probe
}

int OnTiffWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

class CTiff
{
public:
    explicit CTiff(const char* path)
    {
        TIFFOpenOptions* opts = TIFFOpenOptionsAlloc();
        if (!opts) return;
        TIFFOpenOptionsSetErrorHandlerExtR(opts, OnTiffError, &m_errors);
        TIFFOpenOptionsSetWarningHandlerExtR(opts, OnTiffWarning, nullptr);
        // Read, not mapped: a file cut short while it is read must not end
        // the program with a bus error.
        m_pTiff = TIFFOpenExt(path, "rm", opts);
        TIFFOpenOptionsFree(opts);
    }
    ~CTiff()
    {
        if (m_pTiff) TIFFClose(m_pTiff);
    }
    CTiff(const CTiff&) = delete;
    CTiff& operator=(const CTiff&) = delete;
    TIFF* get() const { return m_pTiff; }
    bool failed() const { return m_errors.any; }

private:
    STiffErrors m_errors;
    TIFF* m_pTiff = nullptr;
};

bool IsTiffMagic(const char* path)
{
    CFile file(path);
    unsigned char head[4] = {};
    if (file.fd() < 0 || ReadFull(file.fd(), head, 4) != 4) return false;
    return (head[0] == 'I' && head[1] == 'I' && head[2] == 42 && head[3] == 0) ||
           (head[0] == 'M' && head[1] == 'M' && head[2] == 0 && head[3] == 42);
}

bool LosslessCodec(uint16_t compression)
{
    switch (compression) {
    case COMPRESSION_NONE:
    case COMPRESSION_PACKBITS:
    case COMPRESSION_LZW:
    case COMPRESSION_ADOBE_DEFLATE:
    case COMPRESSION_DEFLATE:
        return TIFFIsCODECConfigured(compression) != 0;
    default:
        return false;
    }
}

// Every strip lies whole inside the file; a cut file goes to the general
// loader, which decodes what it still holds.
bool StripsInside(TIFF* tif, uint64_t fileBytes)
{
    const uint32_t n = TIFFNumberOfStrips(tif);
    if (n == 0) return false;
    for (uint32_t i = 0; i < n; ++i) {
        int err = 0;
        const uint64_t offset = TIFFGetStrileOffsetWithErr(tif, i, &err);
        const uint64_t bytes = err ? 0 : TIFFGetStrileByteCountWithErr(tif, i, &err);
        if (err || bytes == 0 || offset > fileBytes || bytes > fileBytes - offset) return false;
    }
    return true;
}

// A PackBits stream into exactly `occ` bytes, runs by memset and memcpy.
// False for anything but a clean stream (a run past the end, data missing):
// the strip then goes through libtiff, which decides what such a file gives.
bool UnpackBits(const uint8_t* bp, size_t cc, uint8_t* op, size_t occ)
{
    while (cc > 0 && occ > 0) {
        const int n = int8_t(*bp++);
        --cc;
        if (n == -128) continue;  // no operation
        if (n < 0) {
            const size_t run = size_t(1 - n);
            if (run > occ || cc == 0) return false;
            std::memset(op, *bp++, run);
            --cc;
            op += run;
            occ -= run;
        } else {
            const size_t run = size_t(n) + 1;
            if (run > occ || run > cc) return false;
            std::memcpy(op, bp, run);
            bp += run;
            cc -= run;
            op += run;
            occ -= run;
        }
    }
    return occ == 0;
}

// One strip decoded into `want` bytes at target. libtiff's PackBits decoder
// replicates runs byte by byte; 8-bit PackBits strips (the program's own
// textures) are unpacked here from the raw strip instead.
bool ReadStrip(TIFF* tif, uint32_t strip, uint8_t* target, tmsize_t want, bool ownPackBits,
               std::vector<uint8_t>& raw)
{
    if (ownPackBits) {
        // The strips lie inside the file (checked before), so this is at most its size.
        const uint64_t rawBytes = TIFFGetStrileByteCount(tif, strip);
        try {
            raw.resize(size_t(rawBytes));
        } catch (const std::bad_alloc&) {
            raw.clear();
        }
        if (rawBytes > 0 && raw.size() == rawBytes) {
            const tmsize_t got = TIFFReadRawStrip(tif, strip, raw.data(), tmsize_t(rawBytes));
            if (got == tmsize_t(rawBytes) && UnpackBits(raw.data(), size_t(got), target, size_t(want))) return true;
        }
    }
    return TIFFReadEncodedStrip(tif, strip, target, want) == want;
}

}  // namespace

MP_TextureBuffer MP_ReadRawTexture(const char* path, int32_t width, int32_t height, bool to8Bit)
{
    MP_TextureBuffer out;
    if (width < 1 || height < 1) return out;
    const size_t samples = size_t(width) * size_t(height) * 3;
    CFile file(path);
    if (!to8Bit) return ReadRaw16(file.fd(), samples * 2);

    auto* p8 = static_cast<uint8_t*>(file.fd() < 0 ? std::calloc(samples, 1) : AllocFilled(samples));
    if (!p8) return ReadRaw16(file.fd(), samples * 2);
    if (file.fd() >= 0) {
        // Through a small buffer: the 16-bit form never needs a buffer of its own.
        alignas(8) uint8_t chunk[6 * 8192];
        size_t done = 0;
        while (done < samples) {
            const size_t want = std::min(sizeof chunk, (samples - done) * 2);
            const size_t got = ReadFull(file.fd(), chunk, want);
            HighBytes(chunk, got / 2, p8 + done);
            done += got / 2;
            if (got < want) break;
        }
        // Past the end of the file the samples are zero; half a sample has no high byte.
        if (done < samples) std::memset(p8 + done, 0, samples - done);
    }
    out.data = p8;
    out.bytesPerPixel = 3;
    return out;
}

bool MP_ReadTiffTexture(const char* path, int32_t width, int32_t height, bool to8Bit, MP_TextureBuffer* out)
{
    if (!path || !out || width < 1 || height < 1) return false;
    struct stat st;
    if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode) || !IsTiffMagic(path)) return false;
    CTiff tiff(path);
    TIFF* tif = tiff.get();
    if (!tif || tiff.failed() || TIFFIsTiled(tif)) return false;

    uint32_t w = 0, h = 0, rowsPerStrip = 0;
    uint16_t bits = 0, spp = 0, format = 0, photometric = 0, planar = 0, orientation = 0, compression = 0;
    if (!TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w) || !TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h) ||
        !TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric))
        return false;
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &spp);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &format);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_ORIENTATION, &orientation);
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
    TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    if (w != uint32_t(width) || h != uint32_t(height) || spp != 3 || (bits != 8 && bits != 16) ||
        format != SAMPLEFORMAT_UINT || photometric != PHOTOMETRIC_RGB || planar != PLANARCONFIG_CONTIG ||
        orientation != ORIENTATION_TOPLEFT || !LosslessCodec(compression) || rowsPerStrip == 0)
        return false;
    if (!StripsInside(tif, uint64_t(st.st_size))) return false;
    // Without the tag the whole picture is one strip.
    rowsPerStrip = std::min(rowsPerStrip, uint32_t(height));

    const size_t samples = size_t(width) * size_t(height) * 3;
    const size_t rowSamples = size_t(width) * 3;
    const int outBytes = to8Bit ? 1 : 2;
    const int fileBytes = bits / 8;
    auto* dst = static_cast<uint8_t*>(AllocFilled(samples * size_t(outBytes)));
    if (!dst) return false;
    // Decoded straight into the slot buffer when the file has the slot's
    // sample size, else a strip at a time through a scratch buffer.
    uint8_t* scratch = nullptr;
    if (fileBytes != outBytes) {
        const tmsize_t stripBytes = TIFFStripSize(tif);
        scratch = stripBytes > 0 ? static_cast<uint8_t*>(std::malloc(size_t(stripBytes))) : nullptr;
        if (!scratch) {
            std::free(dst);
            return false;
        }
    }
    uint16_t fillOrder = 0;
    TIFFGetFieldDefaulted(tif, TIFFTAG_FILLORDER, &fillOrder);
    const bool ownPackBits = compression == COMPRESSION_PACKBITS && bits == 8 && fillOrder == FILLORDER_MSB2LSB;
    std::vector<uint8_t> raw;
    const uint32_t strips = TIFFNumberOfStrips(tif);
    bool ok = strips == (uint32_t(height) - 1) / rowsPerStrip + 1;
    for (uint32_t s = 0; ok && s < strips; ++s) {
        const size_t firstRow = size_t(s) * rowsPerStrip;
        const size_t rows = std::min<size_t>(rowsPerStrip, size_t(height) - firstRow);
        const size_t stripSamples = rows * rowSamples;
        const tmsize_t want = tmsize_t(stripSamples * size_t(fileBytes));
        uint8_t* target = dst + firstRow * rowSamples * size_t(outBytes);
        if (!scratch) {
            ok = ReadStrip(tif, s, target, want, ownPackBits, raw);
        } else if (!ReadStrip(tif, s, scratch, want, ownPackBits, raw)) {
            ok = false;
        } else if (to8Bit) {
            const auto* src = reinterpret_cast<const uint16_t*>(scratch);
            for (size_t i = 0; i < stripSamples; ++i) target[i] = uint8_t(src[i] >> 8);
        } else {
            auto* d16 = reinterpret_cast<uint16_t*>(target);
            for (size_t i = 0; i < stripSamples; ++i) d16[i] = uint16_t(scratch[i] << 8);
        }
    }
    std::free(scratch);
    if (!ok || tiff.failed()) {
        std::free(dst);
        return false;
    }
    out->data = dst;
    out->bytesPerPixel = to8Bit ? 3 : 6;
    return true;
}
