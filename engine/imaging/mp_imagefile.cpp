#include "engine/imaging/mp_imagefile.h"

#include <tiffio.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <set>

#include "engine/mp_log.h"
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
};

SHeader ReadHeader(FREE_IMAGE_FORMAT fif, const char* path)
{
    SHeader h;
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsNoPixels(fif)) return h;
    if (FIBITMAP* head = FreeImage_Load(fif, path, FIF_LOAD_NOPIXELS)) {
        h.known = true;
        h.width = FreeImage_GetWidth(head);
        h.height = FreeImage_GetHeight(head);
        h.bpp = FreeImage_GetBPP(head);
        FreeImage_Unload(head);
    }
    return h;
}

MP_LoadStatus CheckBudget(uint32_t w, uint32_t h, uint32_t bpp, MP_LoadReport& r)
{
    r.width = w;
    r.height = h;
    r.needBytes = MP_ImageLoadBytes(w, h, bpp);
    const uint64_t total = MachineMemory();
    r.budgetBytes = uint64_t(double(total) * MP_kLoadMemoryShare);
    return MP_ImageLoadFits(r.needBytes, total) ? MP_LOAD_OK : MP_LOAD_TOO_LARGE;
}

}  // namespace

void MP_DecoderMessagesAdd(const char* text)
{
    const std::string s = text ? text : "";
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

uint64_t MP_ImageLoadBytes(uint64_t width, uint64_t height, uint32_t bitsPerPixel)
{
    const double pixels = double(width) * double(height);
    const double bytesPerPixel = std::max(1.0, std::ceil(double(bitsPerPixel) / 8.0));
    double working = pixels;
    double rescaled = 0.0;
    if (pixels > MP_kLoadMaxWorkingPixels) {
        working = MP_kLoadMaxWorkingPixels;
        rescaled = working * bytesPerPixel;
    }
    const double bytes = pixels * bytesPerPixel + rescaled + working * double(MP_kLoadWorkingBytesPerPixel);
    return bytes >= 1.8e19 ? UINT64_MAX : uint64_t(bytes);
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
        r.status = h.known ? CheckBudget(h.width, h.height, h.bpp, r) : MP_LOAD_OK;
    } catch (const std::bad_alloc&) {
        r.status = MP_LOAD_OUT_OF_MEMORY;
    }
    return r.status;
}

FIBITMAP* MP_FI_Load(FREE_IMAGE_FORMAT fif, const char* path, int flags, MP_LoadReport* report)
{
    MP_LoadReport local;
    MP_LoadReport& r = report ? *report : local;
    r = MP_LoadReport();
    if (fif == FIF_UNKNOWN || !path) return nullptr;
    MP_DecoderMessages messages;
    FIBITMAP* dib = nullptr;
    try {
        if (!(flags & FIF_LOAD_NOPIXELS)) {
            // The header alone first: FreeImage allocates and clears the size a
            // header claims before it reads a pixel.
            if (MP_FI_CheckSize(fif, path, &r) != MP_LOAD_OK) return nullptr;
            if (fif == FIF_TIFF) {
                std::string why;
                ETiffStrips strips;
                {
                    MP_DecoderMessages quiet;
                    strips = CheckTiffStrips(path, why);
                }
                if (strips == ETiffStrips::eRefused) {
                    r.status = MP_LOAD_FAILED;
                    r.message = why;
                    r.messageCount = 1;
                    return nullptr;
                }
                // A cut file is decoded for what it still holds.
                if (strips == ETiffStrips::eCut) MP_DecoderMessagesAdd(why.c_str());
            }
        }
        dib = FreeImage_Load(fif, path, flags);
    } catch (const std::bad_alloc&) {
        r.status = MP_LOAD_OUT_OF_MEMORY;
        r.message = "out of memory";
        return nullptr;
    }
    r.messageCount = messages.Count();
    r.message = messages.First();
    if (!dib) {
        r.status = MP_LOAD_FAILED;
        return nullptr;
    }
    if (r.width == 0 && r.height == 0) {
        // A format without a header-only read: the buffers after the decode
        // still have to fit.
        MP_LoadReport after;
        if (CheckBudget(FreeImage_GetWidth(dib), FreeImage_GetHeight(dib), FreeImage_GetBPP(dib), after) !=
            MP_LOAD_OK) {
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
