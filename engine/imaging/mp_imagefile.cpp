#include "engine/imaging/mp_imagefile.h"

#include <jpeglib.h>
#include <tiffio.h>

#include <csetjmp>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <set>
#include <vector>

#include "engine/imaging/mp_imagecause.h"
#include "engine/imaging/mp_imagelength.h"
#include "engine/imaging/mp_imagerewrite.h"
#include "engine/imaging/mp_jpegwarnings.h"
#include "engine/imaging/mp_tiffread.h"
#include "engine/mp_log.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "platform/pl_atomicfile.h"
#include "platform/pl_sysinfo.h"

namespace {

thread_local MP_DecoderMessages* t_pCatcher = nullptr;
std::atomic<uint64_t> g_memoryOverride{0};

uint64_t MachineMemory()
{
    if (const uint64_t set = g_memoryOverride.load()) return set;
    uint64_t total = 0;
    return platform::GetPhysicalMemory(&total, nullptr) ? total : 0;
}

std::mutex g_logMutex;
std::set<std::string> g_logged;
constexpr size_t kMaxLoggedTexts = 256;

// Outside a load nobody can answer a message: the log gets each text once.
void LogOnce(const std::string& text)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    if (g_logged.size() >= kMaxLoggedTexts || !g_logged.insert(text).second) return;
    MP_Log("Image library: %s\n", text.c_str());
}

std::string Format(const char* module, const char* fmt, va_list ap)
{
    char buffer[512];
    std::vsnprintf(buffer, sizeof buffer, fmt ? fmt : "", ap);
    return module && *module ? std::string(module) + ": " + buffer : std::string(buffer);
}

// A complaint becomes one line of a tool's message or a log: line ends and
// other control characters are blanks, runs of blanks one, none at the ends.
// The image library reads some formats through a stream without a name, and
// their decoders then name the file as "" ('Cannot read image file "".'):
// that empty name goes.
std::string OneLine(const std::string& text)
{
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        const bool blank = static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == ' ';
        if (!blank) {
            line += c;
        } else if (!line.empty() && line.back() != ' ') {
            line += ' ';
        }
    }
    for (size_t at = line.find("file \"\""); at != std::string::npos; at = line.find("file \"\"", at))
        line.erase(at + 4, 3);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

void OnFreeImageMessage(FREE_IMAGE_FORMAT fif, const char* msg)
{
    const char* format = fif != FIF_UNKNOWN ? FreeImage_GetFormatFromFIF(fif) : nullptr;
    MP_DecoderMessagesAdd((std::string(format ? format : "FreeImage") + ": " + (msg ? msg : "")).c_str());
}

void OnTiffError(const char* module, const char* fmt, va_list ap)
{
    // FreeImage's TIFF reader asks libtiff about every EXIF tag of its own
    // table, whatever the file holds; the system libtiff answers each tag it
    // does not know with this error. It says nothing about the file.
    if (module && std::strcmp(module, "TIFFFieldWithTag") == 0) return;
    MP_DecoderMessagesAdd(Format(module, fmt, ap).c_str());
}

// Warnings are about files libtiff still reads whole (private tags and the
// like): logged, never a complaint.
void OnTiffWarning(const char* module, const char* fmt, va_list ap) { LogOnce(Format(module, fmt, ap)); }

uint64_t FileBytes(const char* path)
{
    struct stat st;
    return path && ::stat(path, &st) == 0 && st.st_size > 0 ? uint64_t(st.st_size) : 0;
}

enum class ETiffStrips { eInside, eCut, eRefused };

// libtiff reads the strip table but not the strips: a strip that ends
// beyond the file (a cut file) or a table larger than the file could hold
// makes FreeImage fill the picture with black without a word.
ETiffStrips CheckTiffStrips(const char* path, std::string& why)
{
    const uint64_t size = FileBytes(path);
    TIFF* tif = TIFFOpen(path, "rm");
    if (!tif) {
        why = "TIFF: the first directory cannot be read";
        return ETiffStrips::eRefused;
    }
    ETiffStrips result = ETiffStrips::eInside;
    const uint32_t n = TIFFIsTiled(tif) ? TIFFNumberOfTiles(tif) : TIFFNumberOfStrips(tif);
    // Every strip holds at least one byte of the file.
    if (n == 0 || uint64_t(n) > size) {
        why = "TIFF: " + std::to_string(n) + " strips in a file of " + std::to_string(size) + " bytes";
        result = ETiffStrips::eRefused;
    }
    for (uint32_t i = 0; result == ETiffStrips::eInside && i < n; ++i) {
        int err = 0;
        const uint64_t offset = TIFFGetStrileOffsetWithErr(tif, i, &err);
        const uint64_t bytes = err ? 0 : TIFFGetStrileByteCountWithErr(tif, i, &err);
        if (err || bytes == 0 || offset > size || bytes > size - offset) {
            why = "TIFF: strip " + std::to_string(i) + " lies beyond the end of the file";
            result = ETiffStrips::eCut;
        }
    }
    TIFFClose(tif);
    return result;
}

struct SHeader
{
    bool known = false;
    uint32_t width = 0, height = 0, bpp = 0;
    // See MP_ImageLength::decoderBytes.
    uint64_t decoderBytes = 0;
};

SHeader ReadHeader(FREE_IMAGE_FORMAT fif, const char* path)
{
    SHeader h;
    if (fif == FIF_UNKNOWN) return h;
    if (!FreeImage_FIFSupportsNoPixels(fif)) {
        // Decoded whole: the size its header declares, where the length
        // check reads it, is all that can be judged before the decode.
        const MP_ImageLength declared = MP_CheckImageLength(fif, path, 0, true);
        if (declared.result != MP_ImageLength::eFits || declared.width == 0) return h;
        h.known = true;
        h.width = declared.width;
        h.height = declared.height;
        h.bpp = declared.bpp;
        return h;
    }
    // Some header readers do not look at what their read returned.
    const MP_ImageLength header = MP_CheckImageLength(fif, path, 0, true);
    if (header.result == MP_ImageLength::eHeaderCut || header.result == MP_ImageLength::eWrong) return h;
    h.decoderBytes = header.decoderBytes;
    if (header.decoderBytes > 0 && !MP_ImageLoadFits(header.decoderBytes, MachineMemory())) {
        // FreeImage's header read of a progressive JPEG (or one of several
        // scans) decodes every scan into the coefficients of the whole
        // picture: the frame header's size is all it may learn. Its need
        // counts them, so it does not fit either.
        h.known = true;
        h.width = header.width;
        h.height = header.height;
        h.bpp = header.bpp;
        return h;
    }
    FIBITMAP* head = nullptr;
    if (!(fif == FIF_TIFF && MP_LoadTiffElsewhere(path, FIF_LOAD_NOPIXELS, head)) &&
        !MP_LoadRewritten(fif, path, FIF_LOAD_NOPIXELS, head))
        head = FreeImage_Load(fif, path, FIF_LOAD_NOPIXELS);
    if (head) {
        h.known = true;
        h.width = FreeImage_GetWidth(head);
        h.height = FreeImage_GetHeight(head);
        h.bpp = FreeImage_GetBPP(head);
        FreeImage_Unload(head);
    }
    return h;
}

MP_LoadStatus CheckBudget(uint32_t w, uint32_t h, uint32_t bpp, uint64_t decoderBytes, MP_LoadReport& r)
{
    r.width = w;
    r.height = h;
    r.needBytes = MP_ImageLoadBytes(w, h, bpp, decoderBytes);
    const uint64_t total = MachineMemory();
    r.budgetBytes = uint64_t(double(total) * MP_kLoadMemoryShare);
    return MP_ImageLoadFits(r.needBytes, total) ? MP_LOAD_OK : MP_LOAD_TOO_LARGE;
}

// ---- FreeImage through the checked file -------------------------------------
// FreeImage's TIFF writer ignores a failed directory write and goes on to the
// thumbnail with libtiff still holding the main picture's size: it then copies
// whole picture rows out of thumbnail rows and corrupts the heap. So the
// encoder never sees a failure: once the file has failed, later writes are
// counted but dropped, seeks and positions go on as if they had landed, and
// the caller learns of the failure from the file.
struct SFreeImageSink
{
    platform::CAtomicFile* m_pFile;
    bool m_bLost = false;
    int64_t m_iPos = 0;
    int64_t m_iEnd = 0;

    void Advance(int64_t bytes)
    {
        m_iPos += bytes;
        m_iEnd = std::max(m_iEnd, m_iPos);
    }
};

unsigned DLL_CALLCONV fiRead(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    auto* s = static_cast<SFreeImageSink*>(handle);
    if (size == 0 || count == 0 || s->m_bLost) return 0;
    const int64_t n = s->m_pFile->Read(buffer, size_t(size) * count);
    if (n < 0) return 0;
    s->m_iPos += n;
    return unsigned(n / size);
}

unsigned DLL_CALLCONV fiWrite(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    auto* s = static_cast<SFreeImageSink*>(handle);
    if (size == 0 || count == 0) return count;
    const size_t bytes = size_t(size) * count;
    if (!s->m_bLost && !s->m_pFile->Write(buffer, bytes)) s->m_bLost = true;
    s->Advance(int64_t(bytes));
    return count;
}

int DLL_CALLCONV fiSeek(fi_handle handle, long offset, int origin)
{
    auto* s = static_cast<SFreeImageSink*>(handle);
    int64_t to = offset;
    if (origin == SEEK_CUR)
        to += s->m_iPos;
    else if (origin == SEEK_END)
        to += s->m_iEnd;
    else if (origin != SEEK_SET)
        return -1;
    if (to < 0) return -1;
    if (!s->m_bLost && s->m_pFile->Seek(to, SEEK_SET) < 0) s->m_bLost = true;
    s->m_iPos = to;
    return 0;
}

long DLL_CALLCONV fiTell(fi_handle handle) { return long(static_cast<SFreeImageSink*>(handle)->m_iPos); }

// ---- libtiff through the checked file ---------------------------------------

tmsize_t tiffRead(thandle_t h, void* buf, tmsize_t size)
{
    return tmsize_t(static_cast<platform::CAtomicFile*>(h)->Read(buf, size_t(size)));
}

tmsize_t tiffWrite(thandle_t h, void* buf, tmsize_t size)
{
    return static_cast<platform::CAtomicFile*>(h)->Write(buf, size_t(size)) ? size : tmsize_t(-1);
}

toff_t tiffSeek(thandle_t h, toff_t off, int whence)
{
    const int64_t r = static_cast<platform::CAtomicFile*>(h)->Seek(int64_t(off), whence);
    return r < 0 ? toff_t(-1) : toff_t(r);
}

// libtiff's messages about this file stay with the writer: the first error
// goes into the caller's reason, warnings are dropped, and the process-wide
// handlers (which FreeImage sets for its own files) are left alone.
int tiffError(TIFF*, void* user, const char* module, const char* fmt, va_list ap)
{
    auto* first = static_cast<std::string*>(user);
    if (first->empty()) {
        char text[512];
        std::vsnprintf(text, sizeof text, fmt, ap);
        *first = std::string(module ? module : "libtiff") + ": " + text;
    }
    return 1;
}

int tiffWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

int tiffClose(thandle_t) { return 0; }
toff_t tiffSize(thandle_t h) { return toff_t(static_cast<platform::CAtomicFile*>(h)->Size()); }
int tiffMap(thandle_t, void**, toff_t*) { return 0; }
void tiffUnmap(thandle_t, void*, toff_t) {}

// ---- LZW with the TIFF code rules ---------------------------------------------
// The same decisions as libtiff's encoder (initial clear code, early change
// of the code width, reset when the table is full or the ratio slips), so a
// strip is no larger than libtiff would make it.

constexpr int kBitsMin = 9;
constexpr int kCodeClear = 256;
constexpr int kCodeEOI = 257;
constexpr int kCodeFirst = 258;
constexpr int kCodeMax = 4095;
constexpr int64_t kCheckGap = 10000;

class CLzwEncoder {
public:
    // `out` must hold MaxBytes(n) for the n bytes to come: at most one code
    // of 12 bits per byte, plus the clear codes (one per 3836 codes at most
    // for a full table, one per 10000 bytes for a slipping ratio) and the end.
    static size_t MaxBytes(size_t n) { return n + n / 2 + n / 1024 + 64; }

    void Begin(uint8_t* out)
    {
        m_out = out;
        m_pos = 0;
        m_nbits = kBitsMin;
        m_maxcode = (1 << kBitsMin) - 1;
        m_freeEnt = kCodeFirst;
        m_ent = -1;
        m_nextdata = 0;
        m_nextbits = 0;
        m_incount = 0;
        m_outcount = 0;
        m_checkpoint = kCheckGap;
        m_ratio = 0;
        clearTable();
    }

    void Put(const uint8_t* p, size_t n)
    {
        size_t i = 0;
        if (m_ent < 0 && n > 0) {
            putCode(kCodeClear);
            m_ent = p[i++];
            ++m_incount;
        }
        int ent = m_ent;
        for (; i < n; ++i) {
            const int c = p[i];
            ++m_incount;
            // A (prefix, byte) pair as one key; slots hold key + 1 above the code.
            const uint32_t key = (uint32_t(ent) << 8) | uint32_t(c);
            uint32_t h = (key * 2654435761u) >> (32 - kHashBits);
            int found = -1;
            for (;;) {
                const uint32_t e = m_table[h];
                if (e == 0) break;
                if ((e >> 12) == key + 1) {
                    found = int(e & 0xfff);
                    break;
                }
                h = (h + 1) & (kHashSize - 1);
            }
            if (found >= 0) {
                ent = found;
                continue;
            }
            putCode(ent);
            m_table[h] = ((key + 1) << 12) | uint32_t(m_freeEnt);
            ++m_freeEnt;
            ent = c;
            if (m_freeEnt == kCodeMax - 1) {
                reset();
            } else if (m_freeEnt > m_maxcode) {
                ++m_nbits;
                m_maxcode = (1 << m_nbits) - 1;
            } else if (m_incount >= m_checkpoint) {
                m_checkpoint = m_incount + kCheckGap;
                int64_t rat;
                if (m_incount > 0x007fffff) {
                    rat = m_outcount >> 8;
                    rat = rat == 0 ? 0x7fffffff : m_incount / rat;
                } else {
                    rat = (m_incount << 8) / std::max<int64_t>(1, m_outcount);
                }
                if (rat <= m_ratio)
                    reset();
                else
                    m_ratio = rat;
            }
        }
        m_ent = ent;
    }

    // Bytes written.
    size_t End()
    {
        if (m_ent >= 0) {
            putCode(m_ent);
            // The reader adds one more entry on this code; the end code takes
            // the width it then expects.
            const int freeEnt = m_freeEnt + 1;
            if (freeEnt == kCodeMax - 1) {
                putCode(kCodeClear);
                m_nbits = kBitsMin;
            } else if (freeEnt > m_maxcode) {
                ++m_nbits;
            }
        }
        putCode(kCodeEOI);
        if (m_nextbits > 0) m_out[m_pos++] = uint8_t((m_nextdata << (8 - m_nextbits)) & 0xff);
        return m_pos;
    }

private:
    // Four times the codes of a full table: probes stay short.
    static constexpr int kHashBits = 14;
    static constexpr uint32_t kHashSize = 1u << kHashBits;

    void clearTable() { std::memset(m_table, 0, sizeof m_table); }

    void reset()
    {
        clearTable();
        m_ratio = 0;
        m_incount = 0;
        m_outcount = 0;
        m_freeEnt = kCodeFirst;
        putCode(kCodeClear);
        m_nbits = kBitsMin;
        m_maxcode = (1 << kBitsMin) - 1;
    }

    void putCode(int c)
    {
        m_nextdata = (m_nextdata << m_nbits) | uint32_t(c);
        m_nextbits += m_nbits;
        while (m_nextbits >= 8) {
            m_out[m_pos++] = uint8_t(m_nextdata >> (m_nextbits - 8));
            m_nextbits -= 8;
        }
        m_nextdata &= (1u << m_nextbits) - 1u;
        m_outcount += m_nbits;
    }

    uint32_t m_table[kHashSize];
    uint8_t* m_out = nullptr;
    size_t m_pos = 0;
    int m_nbits = kBitsMin, m_maxcode = 0, m_freeEnt = kCodeFirst, m_ent = -1;
    uint32_t m_nextdata = 0;
    int m_nextbits = 0;
    int64_t m_incount = 0, m_outcount = 0, m_checkpoint = kCheckGap, m_ratio = 0;
};

// ---- the strip pipeline ---------------------------------------------------------
// Worker tasks take strips in order from a counter and compress them into a
// ring of slots; the calling thread writes the slots in strip order. A worker
// stays at most a ring's length ahead of the writer.

struct SStripJob {
    const uint16_t* image = nullptr;
    int32_t width = 0, height = 0, rowsPerStrip = 0, strips = 0, ring = 0;
    // Each slot holds MaxBytes of a whole strip, left uninitialised: a strip
    // writes only what it needs, and `used` says how much.
    std::vector<std::unique_ptr<uint8_t[]>> slots;
    std::vector<size_t> used;
    std::vector<int32_t> ready;  // strip held by each slot, -1 while none
    std::atomic<int32_t> next{0};
    std::atomic<bool> stop{false};
    std::atomic<bool> outOfMemory{false};
    int32_t written = 0;  // strips the writer is done with (guarded by lock)
    std::mutex lock;
    std::condition_variable changed;
};

// Horizontal differencing of one row, then its bytes in file (host) order.
void compressStrip(SStripJob& job, CLzwEncoder& lzw, std::vector<uint16_t>& row, int32_t strip, int32_t slot)
{
    const int32_t y0 = strip * job.rowsPerStrip;
    const int32_t y1 = std::min(job.height, y0 + job.rowsPerStrip);
    const size_t n = size_t(job.width) * 3;
    lzw.Begin(job.slots[size_t(slot)].get());
    for (int32_t y = y0; y < y1; ++y) {
        const uint16_t* src = job.image + size_t(y) * n;
        uint16_t* d = row.data();
        const size_t head = std::min<size_t>(3, n);
        for (size_t i = 0; i < head; ++i) d[i] = src[i];
        for (size_t i = 3; i < n; ++i) d[i] = uint16_t(src[i] - src[i - 3]);
        lzw.Put(reinterpret_cast<const uint8_t*>(d), n * 2);
    }
    job.used[size_t(slot)] = lzw.End();
}

void stripWorker(TaskFuncParams t)
{
    SStripJob& job = *MP_GetPtr<SStripJob>(t, 6);
    try {
        const auto lzw = std::make_unique<CLzwEncoder>();
        std::vector<uint16_t> row(size_t(job.width) * 3);
        for (;;) {
            const int32_t s = job.next.fetch_add(1);
            if (s >= job.strips || job.stop.load()) break;
            {
                std::unique_lock<std::mutex> guard(job.lock);
                job.changed.wait(guard, [&] { return job.stop.load() || s < job.written + job.ring; });
                if (job.stop.load()) break;
            }
            const int32_t slot = s % job.ring;
            // The slot's last strip is written, so it is this worker's alone.
            compressStrip(job, *lzw, row, s, slot);
            {
                const std::lock_guard<std::mutex> guard(job.lock);
                job.ready[size_t(slot)] = s;
            }
            job.changed.notify_all();
        }
    } catch (const std::bad_alloc&) {
        job.outOfMemory.store(true);
        job.stop.store(true);
        job.changed.notify_all();
    }
}

void setCommonTags(TIFF* tif, int32_t width, int32_t height, int32_t bits, int32_t rowsPerStrip,
                   int32_t compression, bool predictor, float dpi = 72.0f)
{
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(width));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(height));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(bits));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(3));
    TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, uint16_t(SAMPLEFORMAT_UINT));
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, uint16_t(PHOTOMETRIC_RGB));
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
    TIFFSetField(tif, TIFFTAG_ORIENTATION, uint16_t(ORIENTATION_TOPLEFT));
    TIFFSetField(tif, TIFFTAG_FILLORDER, uint16_t(FILLORDER_MSB2LSB));
    TIFFSetField(tif, TIFFTAG_XRESOLUTION, dpi);
    TIFFSetField(tif, TIFFTAG_YRESOLUTION, dpi);
    TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, uint16_t(RESUNIT_INCH));
    TIFFSetField(tif, TIFFTAG_COMPRESSION, uint16_t(compression));
    if (predictor) TIFFSetField(tif, TIFFTAG_PREDICTOR, uint16_t(PREDICTOR_HORIZONTAL));
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, uint32_t(rowsPerStrip));
}

// Writes the strips of `job` to `tif` in order; compresses any strip no
// worker took (the pool refuses tasks while the abort flag is set).
bool writeStrips(TIFF* tif, SStripJob& job)
{
    CLzwEncoder* own = nullptr;
    std::unique_ptr<CLzwEncoder> ownEncoder;
    std::vector<uint16_t> row;
    for (int32_t s = 0; s < job.strips; ++s) {
        const int32_t slot = s % job.ring;
        bool mine = false, ready = false;
        {
            std::unique_lock<std::mutex> guard(job.lock);
            for (;;) {
                ready = job.ready[size_t(slot)] == s;
                if (ready || job.stop.load()) break;
                int32_t expected = s;
                if (job.next.compare_exchange_strong(expected, s + 1)) {
                    mine = true;
                    break;
                }
                job.changed.wait(guard);
            }
        }
        if (!ready && !mine) return false;
        if (mine) {
            if (!own) {
                ownEncoder = std::make_unique<CLzwEncoder>();
                own = ownEncoder.get();
                row.resize(size_t(job.width) * 3);
            }
            compressStrip(job, *own, row, s, slot);
        }
        if (TIFFWriteRawStrip(tif, uint32_t(s), job.slots[size_t(slot)].get(), tmsize_t(job.used[size_t(slot)])) < 0)
            return false;
        {
            const std::lock_guard<std::mutex> guard(job.lock);
            job.ready[size_t(slot)] = -1;
            job.written = s + 1;
        }
        job.changed.notify_all();
    }
    return true;
}

// Rows per strip: strips of about 256 KiB, enough of them to share out.
int32_t rowsPerStripFor(int32_t width, int32_t height)
{
    const int64_t rowBytes = int64_t(width) * 6;
    return int32_t(std::clamp<int64_t>((256 << 10) / std::max<int64_t>(1, rowBytes), 1, std::max(1, height)));
}

bool writeThumbnail(TIFF* tif, const MP_TiffThumbnail& th)
{
    const int32_t rows = std::max(1, 8192 / std::max(1, th.width * 3));
    setCommonTags(tif, th.width, th.height, 8, rows, COMPRESSION_LZW, true);
    TIFFSetField(tif, TIFFTAG_SUBFILETYPE, uint32_t(FILETYPE_REDUCEDIMAGE));
    std::vector<uint8_t> line(size_t(th.width) * 3);
    for (int32_t y = 0; y < th.height; ++y) {
        std::memcpy(line.data(), th.rgb + size_t(y) * line.size(), line.size());
        if (TIFFWriteScanline(tif, line.data(), uint32_t(y), 0) < 0) return false;
    }
    return TIFFWriteDirectory(tif) != 0;
}

}  // namespace

void MP_DecoderMessagesAdd(const char* text)
{
    const std::string s = OneLine(text ? text : "");
    MP_DecoderMessages* c = t_pCatcher;
    if (!c) {
        LogOnce(s);
        return;
    }
    if (c->m_iCount++ == 0) c->m_strFirst = s;
}

MP_DecoderMessages::MP_DecoderMessages() : m_pOuter(t_pCatcher)
{
    MP_FI_InstallMessageHandlers();
    t_pCatcher = this;
}

MP_DecoderMessages::~MP_DecoderMessages() { t_pCatcher = m_pOuter; }

int32_t MP_DecoderMessages::Count() const { return m_iCount; }
std::string MP_DecoderMessages::First() const { return m_strFirst; }

void MP_FI_InstallMessageHandlers()
{
    static std::once_flag once;
    std::call_once(once, [] {
        FreeImage_SetOutputMessage(OnFreeImageMessage);
        TIFFSetErrorHandler(OnTiffError);
        TIFFSetWarningHandler(OnTiffWarning);
    });
}

uint64_t MP_ImageLoadBytes(uint64_t width, uint64_t height, uint32_t bitsPerPixel, uint64_t decoderBytes)
{
    const double pixels = double(width) * double(height);
    const double bytesPerPixel = std::max(1.0, std::ceil(double(bitsPerPixel) / 8.0));
    double working = pixels;
    double rescaled = 0.0;
    if (pixels > MP_kLoadMaxWorkingPixels) {
        working = MP_kLoadMaxWorkingPixels;
        rescaled = working * bytesPerPixel;
    }
    const double bytes =
        pixels * bytesPerPixel + rescaled + working * double(MP_kLoadWorkingBytesPerPixel) + double(decoderBytes);
    return bytes >= 1.8e19 ? UINT64_MAX : uint64_t(bytes);
}

namespace {

// A FreeImage bitmap: rows padded to 4 bytes.
double BitmapBytes(double width, double height, uint32_t bitsPerPixel)
{
    const double pitch = std::ceil(std::ceil(width * double(bitsPerPixel) / 8.0) / 4.0) * 4.0;
    return pitch * height;
}

// FreeImage's rescale weighs every target row (or column) with an array of
// doubles of its own, one allocation each, beside a 16-byte entry. A thin
// picture raised to 32 rows has as many of them as it has pixels in length.
double WeightTableBytes(double lines, double sourceLines)
{
    constexpr double kWidestFilter = 3.0;  // Lanczos 3
    const double scale = lines / sourceLines;
    const double reach = scale < 1.0 ? kWidestFilter / scale : kWidestFilter;
    const double window = 2.0 * std::ceil(reach) + 1.0;
    // The allocator's block: the request and its 8-byte head, in steps of 16, at least 32.
    const double block = std::max(32.0, std::ceil((window * 8.0 + 8.0) / 16.0) * 16.0);
    return lines * (16.0 + block);
}

}  // namespace

MP_LoadWorkingSize MP_ImageLoadWorkingSize(uint64_t width, uint64_t height, double scalePercent, double sideFactor)
{
    MP_LoadWorkingSize size;
    const int64_t W = int64_t(std::min<uint64_t>(width, uint64_t(1) << 40));
    const int64_t H = int64_t(std::min<uint64_t>(height, uint64_t(1) << 40));
    size.width = W;
    size.height = H;
    if (W <= 0 || H <= 0) return size;
    double r = std::sqrt(scalePercent * 0.01);
    if (sideFactor > 0.0) r = r * sideFactor;
    const int64_t P = static_cast<int64_t>(100.0 * r);
    double w = static_cast<double>(std::max<int64_t>(1, W * P / 100));
    double h = static_cast<double>(std::max<int64_t>(1, H * P / 100));
    if (w < 32.25 || h < 32.25) {
        const double d = std::min(w / 32.25, h / 32.25);
        w /= d;
        h /= d;
    }
    // MP_kLoadMaxWorkingPixels in millions, compared as the rescale always has.
    while (w * h / 1000000.0 > 715.827881) {
        w *= 0.995;
        h *= 0.995;
    }
    if (std::abs(static_cast<double>(W) - w) < 1.0 && std::abs(static_cast<double>(H) - h) < 1.0) return size;
    size.width = static_cast<int64_t>(w);
    size.height = static_cast<int64_t>(h);
    size.rescaled = true;
    return size;
}

uint64_t MP_ImageRoadBytes(uint64_t width, uint64_t height, uint32_t bitsPerPixel, double scalePercent,
                           uint64_t decoderBytes)
{
    if (width == 0 || height == 0) return 0;
    const MP_LoadWorkingSize ws = MP_ImageLoadWorkingSize(width, height, scalePercent);
    const double W = double(width), H = double(height);
    const double w = double(ws.width), h = double(ws.height);
    const double decoded = BitmapBytes(W, H, bitsPerPixel);
    // The decoder's bitmap beside what the decoder keeps while it fills it,
    // then beside a copy turned by the EXIF orientation.
    double peak = decoded + std::max(decoded, double(decoderBytes));
    double bitmap = decoded;
    if (ws.rescaled) {
        // The rescale gives palette pictures 24 or 32 bits, 16-bit ones 24.
        const uint32_t bpp = bitsPerPixel <= 8 ? 32 : bitsPerPixel == 16 ? 24 : bitsPerPixel;
        bitmap = BitmapBytes(w, h, bpp);
        // The first pass writes an intermediate bitmap of the target's width
        // and the source's height (or the other way round when it widens).
        double intermediate = 0.0;
        if (W != w && H != h) intermediate = w <= W ? BitmapBytes(w, H, bpp) : BitmapBytes(W, h, bpp);
        // Each pass builds and frees its own table.
        const double table =
            std::max(W != w ? WeightTableBytes(w, W) : 0.0, H != h ? WeightTableBytes(h, H) : 0.0);
        peak = std::max(peak, decoded + intermediate + table + bitmap);
    }
    const double working = w * h;
    // The preview pictures keep buffers of their own beside the full ones.
    const double preview =
        std::min(working, double(MP_UI_GetPreviewMegapixels()) * 1e6) * double(MP_kLoadWorkingBytesPerPixel);
    // Preparation: the exposure's buffers while the bitmap is converted, by
    // way of a 24-bit copy unless it has 24 or 32 bits or more than 8 per channel.
    const double copy = bitsPerPixel <= 16 ? BitmapBytes(w, h, 24) : 0.0;
    peak = std::max(peak, bitmap + copy + preview +
                              working * double(MP_kLoadWorkingBytesPerPixel - MP_kLoadResultBytesPerPixel));
    // The result, and the writer's copy of it.
    peak = std::max(peak, preview + working * double(MP_kLoadWorkingBytesPerPixel + MP_kLoadWriteBytesPerPixel));
    return peak >= 1.8e19 ? UINT64_MAX : uint64_t(peak);
}

uint64_t MP_ImageLoadBudget() { return uint64_t(double(MachineMemory()) * MP_kLoadMemoryShare); }

void MP_ImageLoadSetMemory(uint64_t totalBytes) { g_memoryOverride.store(totalBytes); }

bool MP_ImageLoadFits(uint64_t needBytes, uint64_t totalBytes)
{
    return totalBytes == 0 || double(needBytes) <= double(totalBytes) * MP_kLoadMemoryShare;
}

MP_LoadStatus MP_FI_CheckSize(FREE_IMAGE_FORMAT fif, const char* path, MP_LoadReport* report)
{
    MP_LoadReport local;
    MP_LoadReport& r = report ? *report : local;
    MP_DecoderMessages quiet;
    try {
        const SHeader h = ReadHeader(fif, path);
        r.status = h.known ? CheckBudget(h.width, h.height, h.bpp, h.decoderBytes, r) : MP_LOAD_OK;
    } catch (const std::bad_alloc&) {
        r.status = MP_LOAD_OUT_OF_MEMORY;
    }
    return r.status;
}

MP_LoadStatus MP_FI_CheckRoad(FREE_IMAGE_FORMAT fif, const char* path, double scalePercent, MP_LoadReport* report)
{
    MP_LoadReport local;
    MP_LoadReport& r = report ? *report : local;
    MP_DecoderMessages quiet;
    try {
        const SHeader h = ReadHeader(fif, path);
        r.status = MP_LOAD_OK;
        if (h.known) {
            r.width = h.width;
            r.height = h.height;
            r.needBytes = MP_ImageRoadBytes(h.width, h.height, h.bpp, scalePercent, h.decoderBytes);
            const uint64_t total = MachineMemory();
            r.budgetBytes = uint64_t(double(total) * MP_kLoadMemoryShare);
            if (!MP_ImageLoadFits(r.needBytes, total)) r.status = MP_LOAD_TOO_LARGE;
        }
    } catch (const std::bad_alloc&) {
        r.status = MP_LOAD_OUT_OF_MEMORY;
    }
    return r.status;
}

namespace {

// Reads through stdio for the PICT decoder, which reads its fields and
// runs one item at a time (count 1) without looking at what the read
// returned: the end of the file would be zeros to it, and it skips a run of
// zeros for ever. A short item read ends the decode with an error of the
// decoder's own kind, which it catches and reports. Reads of many bytes (an
// embedded JPEG's buffer) may come back short: libjpeg tells.
struct SStrictFile
{
    std::FILE* file;
    bool bShort = false;
};

unsigned DLL_CALLCONV strictRead(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    auto* s = static_cast<SStrictFile*>(handle);
    const size_t n = std::fread(buffer, size, count, s->file);
    if (n < count && count == 1) {
        s->bShort = true;
        throw "the file ends before the picture does";
    }
    return unsigned(n);
}

unsigned DLL_CALLCONV strictWrite(void*, unsigned, unsigned, fi_handle) { return 0; }

int DLL_CALLCONV strictSeek(fi_handle handle, long offset, int origin)
{
    return std::fseek(static_cast<SStrictFile*>(handle)->file, offset, origin);
}

long DLL_CALLCONV strictTell(fi_handle handle) { return std::ftell(static_cast<SStrictFile*>(handle)->file); }

// Reads through stdio as FreeImage's own file reads do, and notes where
// the decoder read last: a decoder that gives up without a word is told by
// the part of the file it stopped in.
struct STrackedFile
{
    std::FILE* file;
    uint64_t pos = 0;
    uint64_t lastRead = MP_kUnknownOffset;
};

unsigned DLL_CALLCONV trackedRead(void* buffer, unsigned size, unsigned count, fi_handle handle)
{
    auto* t = static_cast<STrackedFile*>(handle);
    if (size == 0 || count == 0) return 0;
    t->lastRead = t->pos;
    const size_t n = std::fread(buffer, size, count, t->file);
    // A short read may leave part of an item read: the stream knows where it is.
    if (n == count) {
        t->pos += uint64_t(size) * count;
    } else {
        const long at = std::ftell(t->file);
        if (at >= 0) t->pos = uint64_t(at);
    }
    return unsigned(n);
}

int DLL_CALLCONV trackedSeek(fi_handle handle, long offset, int origin)
{
    auto* t = static_cast<STrackedFile*>(handle);
    const int r = std::fseek(t->file, offset, origin);
    const long at = std::ftell(t->file);
    if (at >= 0) t->pos = uint64_t(at);
    return r;
}

long DLL_CALLCONV trackedTell(fi_handle handle) { return long(static_cast<STrackedFile*>(handle)->pos); }

FIBITMAP* LoadTracked(FREE_IMAGE_FORMAT fif, const char* path, int flags, uint64_t& lastRead)
{
    STrackedFile tracked{std::fopen(path, "rb")};
    if (!tracked.file) return nullptr;
    FreeImageIO io{trackedRead, strictWrite, trackedSeek, trackedTell};
    FIBITMAP* dib = FreeImage_LoadFromHandle(fif, &io, &tracked, flags);
    std::fclose(tracked.file);
    lastRead = tracked.lastRead;
    return dib;
}

// A whole RLE TGA with `padding` bytes more in front of its footer (or at
// its end): FreeImage sizes its read cache from what lies behind the
// header, and a cache smaller than one pixel it reads past. The decoder
// stops at the end of the picture and never reads the padding.
FIBITMAP* LoadPaddedTarga(const char* path, int flags, uint64_t padding)
{
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return nullptr;
    std::vector<BYTE> bytes;
    BYTE chunk[1 << 16];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    static const char kSignature[] = "TRUEVISION-XFILE.";
    const bool footer = bytes.size() >= 26 && std::memcmp(&bytes[bytes.size() - 18], kSignature, 18) == 0;
    bytes.insert(bytes.end() - (footer ? 26 : 0), size_t(padding), BYTE(0));
    FIMEMORY* memory = FreeImage_OpenMemory(bytes.data(), DWORD(bytes.size()));
    if (!memory) return nullptr;
    FIBITMAP* dib = FreeImage_LoadFromMemory(FIF_TARGA, memory, flags);
    FreeImage_CloseMemory(memory);
    return dib;
}

// The decode itself, once the header check let the file through.
// `lastRead`: where the decoder read last, where it read the file itself.
FIBITMAP* Decode(FREE_IMAGE_FORMAT fif, const char* path, int flags, uint64_t padding, bool& bEndedEarly,
                 uint64_t& lastRead)
{
    bEndedEarly = false;
    lastRead = MP_kUnknownOffset;
    if (padding > 0 && fif == FIF_TARGA) {
        FIBITMAP* read = nullptr;
        return MP_LoadRewritten(fif, path, flags, read) ? read : LoadPaddedTarga(path, flags, padding);
    }
    if (fif == FIF_RAS) {
        // The Sun raster decoder keeps its RLE run in static variables: two
        // loads at once would share it.
        static std::mutex rasLock;
        const std::lock_guard<std::mutex> guard(rasLock);
        FIBITMAP* rewritten = nullptr;
        return MP_LoadRewritten(fif, path, flags, rewritten) ? rewritten : LoadTracked(fif, path, flags, lastRead);
    }
    if (fif == FIF_PICT) {
        // The PICT decoder reads opcodes and rows byte by byte and takes
        // the end of the file for zeros: a read short of the file's end
        // means the picture was not all there.
        SStrictFile strict{std::fopen(path, "rb")};
        if (!strict.file) return nullptr;
        FreeImageIO io{strictRead, strictWrite, strictSeek, strictTell};
        FIBITMAP* dib = nullptr;
        try {
            dib = FreeImage_LoadFromHandle(fif, &io, &strict, flags);
        } catch (const char*) {
            // Past a reader without a catch of its own.
        }
        std::fclose(strict.file);
        bEndedEarly = strict.bShort && !(flags & FIF_LOAD_NOPIXELS);
        return dib;
    }
    FIBITMAP* dib = nullptr;
    if (fif == FIF_TIFF && MP_LoadTiffElsewhere(path, flags, dib)) return dib;
    if (!MP_LoadRewritten(fif, path, flags, dib)) dib = LoadTracked(fif, path, flags, lastRead);
    // FreeImage reads a portable float map as if its first row were the top
    // one; the format begins with the bottom row.
    if (dib && fif == FIF_PFM && !(flags & FIF_LOAD_NOPIXELS)) FreeImage_FlipVertical(dib);
    return dib;
}

// Whether FreeImage stops after the header when asked to. The JPEG 2000
// readers and the MNG reader (which hands FIF_LOAD_NOPIXELS to its PNG and
// JPEG pictures) do without saying so; the others that do not say so
// (PICT, Koala, DDS, GIF, IFF, SGI, WBMP, XBM, G3) decode the whole file.
bool ReadsHeaderAlone(FREE_IMAGE_FORMAT fif)
{
    return FreeImage_FIFSupportsNoPixels(fif) || fif == FIF_J2K || fif == FIF_JP2 || fif == FIF_MNG;
}

MP_LoadStatus Refuse(MP_LoadReport& r, MP_LoadStatus status, const std::string& why)
{
    r.status = status;
    r.message = why;
    r.messageCount = 1;
    return status;
}

}  // namespace

FIBITMAP* MP_FI_Load(FREE_IMAGE_FORMAT fif, const char* path, int flags, MP_LoadReport* report)
{
    MP_LoadReport local;
    MP_LoadReport& r = report ? *report : local;
    r = MP_LoadReport();
    if (fif == FIF_UNKNOWN || !path) return nullptr;
    MP_DecoderMessages messages;
    FIBITMAP* dib = nullptr;
    bool bEndedEarly = false;
    uint64_t lastRead = MP_kUnknownOffset;
    // What the whole decode would keep beside the bitmap, for the check of
    // a header-only load below.
    uint64_t decoderBytes = 0;
    // FreeImage decodes several formats whole when asked for the header
    // alone: such a load is a whole one, and gets the whole check.
    if ((flags & FIF_LOAD_NOPIXELS) && !ReadsHeaderAlone(fif)) flags &= ~FIF_LOAD_NOPIXELS;
    // A PNG's samples as stored, whatever its gAMA (or sRGB) says: FreeImage
    // would apply it to truecolour and grey pictures but not to a palette,
    // nor to the colours of a palette with tRNS. An MNG hands its flags to
    // its PNG pictures (to a JPEG the same bit asks for what it does anyway).
    if (fif == FIF_PNG || fif == FIF_MNG) flags |= PNG_IGNOREGAMMA;
    try {
        const bool bHeaderOnly = (flags & FIF_LOAD_NOPIXELS) != 0;
        // A file that ends inside its header reaches no decoder: several
        // read their header without looking at what the read returned. Nor
        // does one whose fields a decoder does not survive.
        const MP_ImageLength length = MP_CheckImageLength(fif, path, flags, bHeaderOnly);
        if (length.result == MP_ImageLength::eHeaderCut || length.result == MP_ImageLength::eWrong) {
            Refuse(r, MP_LOAD_DAMAGED, length.why);
            return nullptr;
        }
        // FreeImage's header read of a progressive JPEG (or one of several
        // scans) decodes every scan into the coefficients of the whole
        // picture: they are what a header-only load needs.
        if (bHeaderOnly && length.decoderBytes > 0) {
            decoderBytes = length.decoderBytes;
            const uint64_t total = MachineMemory();
            if (!MP_ImageLoadFits(decoderBytes, total)) {
                r.status = MP_LOAD_TOO_LARGE;
                r.width = length.width;
                r.height = length.height;
                r.needBytes = decoderBytes;
                r.budgetBytes = uint64_t(double(total) * MP_kLoadMemoryShare);
                return nullptr;
            }
        }
        if (!bHeaderOnly) {
            // The header alone first: FreeImage allocates and clears the size a
            // header claims before it reads a pixel.
            if (MP_FI_CheckSize(fif, path, &r) != MP_LOAD_OK) return nullptr;
            if (length.result != MP_ImageLength::eFits) {
                Refuse(r, MP_LOAD_DAMAGED, length.why);
                return nullptr;
            }
            if (fif == FIF_TIFF) {
                std::string why;
                ETiffStrips strips;
                {
                    MP_DecoderMessages quiet;
                    strips = CheckTiffStrips(path, why);
                }
                if (strips == ETiffStrips::eRefused) {
                    Refuse(r, MP_LOAD_FAILED, why);
                    return nullptr;
                }
                // A cut file is decoded for what it still holds.
                if (strips == ETiffStrips::eCut) MP_DecoderMessagesAdd(why.c_str());
            }
        }
        dib = Decode(fif, path, flags, length.padding, bEndedEarly, lastRead);
    } catch (const std::bad_alloc&) {
        r.status = MP_LOAD_OUT_OF_MEMORY;
        r.message = "out of memory";
        return nullptr;
    }
    if (bEndedEarly) {
        if (dib) FreeImage_Unload(dib);
        const char* format = FreeImage_GetFormatFromFIF(fif);
        Refuse(r, MP_LOAD_DAMAGED,
               std::string(format ? format : "image") + ": the file ends before the picture does");
        return nullptr;
    }
    r.messageCount = messages.Count();
    r.message = messages.First();
    // libjpeg's warnings about bytes the picture does without are no damage:
    // logged, never a complaint.
    if (dib && fif == FIF_JPEG && r.messageCount == 1 && r.message.rfind("JPEG: ", 0) == 0 &&
        MP_JpegWarningsLoseNothing(path, r.message.substr(6), (flags & FIF_LOAD_NOPIXELS) != 0)) {
        LogOnce(r.message);
        r.messageCount = 0;
        r.message.clear();
    }
    if (!dib) {
        r.status = MP_LOAD_FAILED;
        // A refusal names its cause: the header's, or where the decoder gave up.
        try {
            if (r.messageCount == 0) {
                r.message = MP_ImageRefusalCause(fif, path, lastRead);
                r.messageCount = 1;
            } else if (MP_ImageMessageNamesNoCause(r.message)) {
                if (const std::string part = MP_ImageFilePart(fif, path, lastRead); !part.empty())
                    r.message += "; the decoder last read " + part;
            }
        } catch (const std::bad_alloc&) {
        }
        return nullptr;
    }
    if (r.width == 0 && r.height == 0) {
        // A format without a header-only read: the buffers after the decode
        // still have to fit. A header-only load is judged as its whole load
        // would be.
        MP_LoadReport after;
        if (CheckBudget(FreeImage_GetWidth(dib), FreeImage_GetHeight(dib), FreeImage_GetBPP(dib), decoderBytes,
                        after) != MP_LOAD_OK) {
            FreeImage_Unload(dib);
            after.status = MP_LOAD_TOO_LARGE;
            r = after;
            return nullptr;
        }
    }
    r.width = FreeImage_GetWidth(dib);
    r.height = FreeImage_GetHeight(dib);
    r.status = r.messageCount > 0 ? MP_LOAD_DAMAGED : MP_LOAD_OK;
    return dib;
}

MP_LoadStatus MP_ReadPlainTIFFRGB48(const char* path, MP_SampleAllocator allocate, void* user, uint16_t** image,
                                    int32_t* width, int32_t* height, MP_LoadReport* report)
{
    MP_LoadReport local;
    MP_LoadReport& r = report ? *report : local;
    r = MP_LoadReport();
    if (!path || !allocate || !image || !width || !height) return r.status;
    *image = nullptr;
    // libtiff's complaints stay here: any of them sends the file the general way.
    std::string message;
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options) return r.status;
    TIFFOpenOptionsSetErrorHandlerExtR(options, tiffError, &message);
    TIFFOpenOptionsSetWarningHandlerExtR(options, tiffWarning, nullptr);
    TIFF* tif = TIFFOpenExt(path, "rm", options);
    TIFFOpenOptionsFree(options);
    if (!tif) return r.status;
    const auto close = [&](MP_LoadStatus status) {
        TIFFClose(tif);
        r.status = status;
        return status;
    };
    uint32_t w = 0, h = 0;
    uint16_t bits = 0, spp = 0, planar = PLANARCONFIG_CONTIG, photometric = 0, format = SAMPLEFORMAT_UINT;
    uint16_t orientation = ORIENTATION_TOPLEFT, extraCount = 0;
    uint16_t* extra = nullptr;
    TIFFGetField(tif, TIFFTAG_SAMPLEFORMAT, &format);
    TIFFGetField(tif, TIFFTAG_ORIENTATION, &orientation);
    TIFFGetField(tif, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extra);
    if (!TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w) || !TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h) ||
        !TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &bits) || !TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &spp) ||
        !TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric) || TIFFIsTiled(tif) || bits != 16 || spp != 3 ||
        extraCount != 0 || planar != PLANARCONFIG_CONTIG || photometric != PHOTOMETRIC_RGB ||
        format != SAMPLEFORMAT_UINT || orientation != ORIENTATION_TOPLEFT || w == 0 || h == 0 ||
        w > uint32_t(INT32_MAX / 3) || h > uint32_t(INT32_MAX) || !message.empty())
        return close(MP_LOAD_FAILED);
    if (CheckBudget(w, h, 48, 0, r) != MP_LOAD_OK) return close(MP_LOAD_TOO_LARGE);
    uint32_t rowsPerStrip = h;
    TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    rowsPerStrip = std::clamp<uint32_t>(rowsPerStrip, 1, h);
    const uint32_t strips = TIFFNumberOfStrips(tif);
    const uint64_t fileBytes = FileBytes(path);
    if (strips != (h - 1) / rowsPerStrip + 1 || fileBytes == 0) return close(MP_LOAD_FAILED);
    // A strip beyond the end of the file: a cut file, for MP_FI_Load to report.
    for (uint32_t i = 0; i < strips; ++i) {
        int err = 0;
        const uint64_t offset = TIFFGetStrileOffsetWithErr(tif, i, &err);
        const uint64_t bytes = err ? 0 : TIFFGetStrileByteCountWithErr(tif, i, &err);
        if (err || bytes == 0 || offset > fileBytes || bytes > fileBytes - offset) return close(MP_LOAD_FAILED);
    }
    const size_t rowSamples = size_t(w) * 3;
    uint16_t* out = nullptr;
    try {
        out = allocate(rowSamples * h * sizeof(uint16_t), user);
    } catch (const std::bad_alloc&) {
        out = nullptr;
    }
    if (!out) return close(MP_LOAD_OUT_OF_MEMORY);
    *image = out;
    // Each strip decodes into its own rows of the picture: no copy in between.
    for (uint32_t i = 0; i < strips; ++i) {
        const size_t y0 = size_t(i) * rowsPerStrip;
        const size_t rows = std::min<size_t>(rowsPerStrip, h - y0);
        const tmsize_t want = tmsize_t(rows * rowSamples * sizeof(uint16_t));
        if (TIFFReadEncodedStrip(tif, i, out + y0 * rowSamples, want) != want || !message.empty())
            return close(MP_LOAD_FAILED);
    }
    *width = int32_t(w);
    *height = int32_t(h);
    return close(MP_LOAD_OK);
}

namespace {

struct SJpegError
{
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    bool warned;
};

void jpegFail(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<SJpegError*>(cinfo->err)->jump, 1); }

// Corrupt data, a premature end and the like: the general load reports them.
void jpegMessage(j_common_ptr cinfo, int level)
{
    if (level < 0) reinterpret_cast<SJpegError*>(cinfo->err)->warned = true;
}

void jpegSilent(j_common_ptr) {}

struct SJpegRead
{
    MP_LoadStatus status = MP_LOAD_FAILED;
    uint32_t width = 0, height = 0;
};

// Plain data only between setjmp and longjmp: the decoder's own memory is
// released by jpeg_destroy_decompress on every way out.
void readJpeg(std::FILE* f, MP_SampleAllocator allocate, void* user, uint16_t** image, MP_LoadReport& r,
              SJpegRead& out)
{
    jpeg_decompress_struct cinfo;
    SJpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFail;
    err.mgr.emit_message = jpegMessage;
    err.mgr.output_message = jpegSilent;
    err.warned = false;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        out.status = MP_LOAD_FAILED;
        return;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || cinfo.num_components != 3 ||
        (cinfo.jpeg_color_space != JCS_YCbCr && cinfo.jpeg_color_space != JCS_RGB) || err.warned ||
        cinfo.image_width > uint32_t(INT32_MAX / 3) || cinfo.image_height > uint32_t(INT32_MAX)) {
        jpeg_destroy_decompress(&cinfo);
        return;
    }
    out.width = cinfo.image_width;
    out.height = cinfo.image_height;
    // The general load's header check counts the 24-bit bitmap, and for a
    // progressive picture (or one of several scans) the coefficients of the
    // whole picture that jpeg_start_decompress reads every scan into.
    MP_JpegSampling sampling[MAX_COMPONENTS];
    for (int i = 0; i < cinfo.num_components && i < MAX_COMPONENTS; ++i)
        sampling[i] = {uint32_t(cinfo.comp_info[i].h_samp_factor), uint32_t(cinfo.comp_info[i].v_samp_factor)};
    const bool wholeCoefficients = cinfo.progressive_mode || cinfo.comps_in_scan < cinfo.num_components;
    const uint64_t coefficients =
        wholeCoefficients ? MP_JpegCoefficientBytes(out.width, out.height, sampling, size_t(cinfo.num_components)) : 0;
    if (CheckBudget(out.width, out.height, 24, coefficients, r) != MP_LOAD_OK) {
        jpeg_destroy_decompress(&cinfo);
        out.status = MP_LOAD_TOO_LARGE;
        return;
    }
    // FreeImage's default load: the fast transform, plain upsampling.
    cinfo.out_color_space = JCS_RGB;
    cinfo.dct_method = JDCT_IFAST;
    cinfo.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&cinfo);
    const size_t rowSamples = size_t(cinfo.output_width) * 3;
    if (cinfo.output_width != out.width || cinfo.output_height != out.height || cinfo.output_components != 3) {
        jpeg_destroy_decompress(&cinfo);
        return;
    }
    // In the decoder's own pool: gone with it, also after a jump.
    JSAMPARRAY rows = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                 JDIMENSION(rowSamples), 1);
    uint16_t* dst = nullptr;
    try {
        dst = allocate(rowSamples * out.height * sizeof(uint16_t), user);
    } catch (const std::bad_alloc&) {
        dst = nullptr;
    }
    *image = dst;
    if (!dst) {
        jpeg_destroy_decompress(&cinfo);
        out.status = MP_LOAD_OUT_OF_MEMORY;
        return;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        const size_t y = cinfo.output_scanline;
        if (jpeg_read_scanlines(&cinfo, rows, 1) != 1) break;
        uint16_t* d = dst + y * rowSamples;
        for (size_t i = 0; i < rowSamples; ++i) d[i] = uint16_t(rows[0][i] << 8);
    }
    const bool whole = cinfo.output_scanline == cinfo.output_height;
    if (whole) jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    out.status = whole && !err.warned ? MP_LOAD_OK : MP_LOAD_FAILED;
}

}  // namespace

MP_LoadStatus MP_ReadJPEGRGB48(const char* path, MP_SampleAllocator allocate, void* user, uint16_t** image,
                               int32_t* width, int32_t* height, MP_LoadReport* report)
{
    MP_LoadReport local;
    MP_LoadReport& r = report ? *report : local;
    r = MP_LoadReport();
    if (!path || !allocate || !image || !width || !height) return r.status;
    *image = nullptr;
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return r.status;
    SJpegRead out;
    readJpeg(f, allocate, user, image, r, out);
    std::fclose(f);
    r.status = out.status;
    if (out.status == MP_LOAD_OK) {
        r.width = out.width;
        r.height = out.height;
        *width = int32_t(out.width);
        *height = int32_t(out.height);
    }
    return r.status;
}

std::string MP_LoadReportText(const MP_LoadReport& r)
{
    char line[256];
    switch (r.status) {
    case MP_LOAD_OK: return "";
    case MP_LOAD_DAMAGED: return "the file is damaged (" + r.message + ")";
    case MP_LOAD_TOO_LARGE:
        std::snprintf(line, sizeof line, "%u x %u pixels need %.1f GB to load, more than the %.1f GB allowed",
                      r.width, r.height, double(r.needBytes) / 1e9, double(r.budgetBytes) / 1e9);
        return line;
    case MP_LOAD_OUT_OF_MEMORY: return "not enough memory to decode the file";
    case MP_LOAD_FAILED: break;
    }
    return r.message.empty() ? "the file cannot be read" : "the file cannot be read (" + r.message + ")";
}

bool MP_SaveFreeImageChecked(FREE_IMAGE_FORMAT fif, FIBITMAP* bitmap, const char* path, int flags, std::string* error)
{
    if (!bitmap || !path || !*path) {
        if (error) *error = "no picture or no file name";
        return false;
    }
    platform::CAtomicFile file(path);
    if (!file.Open()) {
        if (error) *error = file.ErrorText();
        return false;
    }
    // FreeImage writes a portable float map's top row first; the format
    // begins with the bottom row (its reader then turns it the right way up).
    FIBITMAP* flipped = nullptr;
    if (fif == FIF_PFM) {
        flipped = FreeImage_Clone(bitmap);
        if (!flipped || !FreeImage_FlipVertical(flipped)) {
            if (flipped) FreeImage_Unload(flipped);
            if (error) *error = "not enough memory";
            file.Discard();
            return false;
        }
    }
    FreeImageIO io{fiRead, fiWrite, fiSeek, fiTell};
    SFreeImageSink sink{&file};
    const bool saved = FreeImage_SaveToHandle(fif, flipped ? flipped : bitmap, &io, &sink, flags) != 0;
    if (flipped) FreeImage_Unload(flipped);
    if (saved && !sink.m_bLost && file.Commit()) return true;
    if (error) *error = file.Failed() ? file.ErrorText() : std::string(path) + ": the encoder refused the picture";
    file.Discard();
    return false;
}

int32_t MP_WriteTIFFRGB48(const char* path, const uint16_t* image, int32_t width, int32_t height,
                          int32_t compression, const MP_TiffThumbnail* thumbnail, std::string* error, float dpi)
{
    if (!path || !image) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0 || (compression != MP_TIFF_LZW && compression != MP_TIFF_UNCOMPRESSED))
        return MP_INVALIDPARAMETER;
    const bool bThumb = thumbnail && thumbnail->rgb && thumbnail->width > 0 && thumbnail->height > 0;

    platform::CAtomicFile file(path);
    auto fail = [&](int32_t code, const std::string& why) {
        if (error) *error = file.Failed() ? file.ErrorText() : std::string(path) + ": " + why;
        file.Discard();
        return code;
    };
    if (!file.Open()) return fail(MP_NOPATH, "cannot create");
    // 64-bit offsets only where the classic format runs out.
    const double rawBytes = double(width) * double(height) * 6.0;
    std::string tiffMessage;
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options) return fail(MP_OUTOFMEMORY, "not enough memory");
    TIFFOpenOptionsSetErrorHandlerExtR(options, tiffError, &tiffMessage);
    TIFFOpenOptionsSetWarningHandlerExtR(options, tiffWarning, nullptr);
    TIFF* tif = TIFFClientOpenExt(path, rawBytes > 3.9e9 ? "w8" : "w", &file, tiffRead, tiffWrite, tiffSeek,
                                  tiffClose, tiffSize, tiffMap, tiffUnmap, options);
    TIFFOpenOptionsFree(options);
    if (!tif) return fail(MP_NOPATH, tiffMessage.empty() ? "cannot start the TIFF" : tiffMessage);

    const int32_t rowsPerStrip = rowsPerStripFor(width, height);
    const bool lzw = compression == MP_TIFF_LZW;
    TIFFSetField(tif, TIFFTAG_SUBFILETYPE, uint32_t(0));
    setCommonTags(tif, width, height, 16, rowsPerStrip, compression, lzw, dpi > 0.0f ? dpi : 72.0f);
    if (bThumb) {
        toff_t subOffset = 0;
        TIFFSetField(tif, TIFFTAG_SUBIFD, uint16_t(1), &subOffset);
    }

    bool ok = true;
    int32_t result = MP_SUCCESS;
    const int32_t strips = (height + rowsPerStrip - 1) / rowsPerStrip;
    if (!lzw) {
        // Uncompressed strips are the picture's own rows.
        for (int32_t s = 0; s < strips && ok; ++s) {
            const size_t y0 = size_t(s) * size_t(rowsPerStrip);
            const size_t rows = std::min<size_t>(size_t(rowsPerStrip), size_t(height) - y0);
            const uint16_t* p = image + y0 * size_t(width) * 3;
            ok = TIFFWriteRawStrip(tif, uint32_t(s), const_cast<uint16_t*>(p), tmsize_t(rows * size_t(width) * 6)) >= 0;
        }
    } else {
        SStripJob job;
        job.image = image;
        job.width = width;
        job.height = height;
        job.rowsPerStrip = rowsPerStrip;
        job.strips = strips;
        const int32_t threads = std::max(1, MP_UI_GetThreadCount());
        job.ring = std::min(strips, threads * 4);
        try {
            const size_t slotBytes = CLzwEncoder::MaxBytes(size_t(rowsPerStrip) * size_t(width) * 6);
            for (int32_t i = 0; i < job.ring; ++i) job.slots.emplace_back(new uint8_t[slotBytes]);
            job.used.assign(size_t(job.ring), 0);
            job.ready.assign(size_t(job.ring), -1);
        } catch (const std::bad_alloc&) {
            TIFFClose(tif);
            return fail(MP_OUTOFMEMORY, "not enough memory");
        }
        TaskFuncParams t{};
        MP_SetPtr(t, 6, &job);
        const int32_t workers = std::min(threads, strips);
        for (int32_t i = 0; i < workers; ++i) MP_AddTask(stripWorker, &t);
        try {
            ok = writeStrips(tif, job);
        } catch (const std::bad_alloc&) {
            job.outOfMemory.store(true);
            ok = false;
        }
        {
            const std::lock_guard<std::mutex> guard(job.lock);
            job.stop.store(true);
        }
        job.changed.notify_all();
        MP_WaitAll();
        if (job.outOfMemory.load()) result = MP_OUTOFMEMORY;
    }
    if (ok) ok = TIFFWriteDirectory(tif) != 0;
    if (ok && bThumb) ok = writeThumbnail(tif, *thumbnail);
    TIFFClose(tif);
    if (!ok || !file.Commit()) {
        if (result == MP_OUTOFMEMORY) return fail(result, "not enough memory");
        return fail(MP_NOPATH, tiffMessage.empty() ? "cannot write" : tiffMessage);
    }
    return MP_SUCCESS;
}
