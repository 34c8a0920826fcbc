// sr_zoom IN OUT [--zoom Z] [--threads N] [--quality PRESET] [--log]
// Enlarges a picture with the super-resolution engine and the panel's default
// arguments and writes the result as a 16-bit TIFF (LZW with predictor). A
// JPEG's EXIF orientation and a TIFF's own are applied first, as the
// program's loader applies them. The file is replaced only by a complete new
// one: nothing is written, and the exit code is 1, when the picture cannot be
// read whole (missing, damaged, too large for the memory) or the zoom fails,
// and a failed write keeps the old file. The cause goes to standard error,
// standard output gets only the success line, standard input is never read.
// --threads N caps the cores the engine uses.
#include <FreeImage.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <utility>

#include "engine/imaging/mp_freeimage.h"
#include "engine/imaging/mp_imagefile.h"
#include "engine/imaging/mp_tiffread.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_tasklimit.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_zoom.h"
#include "imageio/orientation.h"
#include "platform/pl_memory.h"
#include "tools/sr_defaults.h"
#include "tools/tool_run.h"

namespace {

int usage()
{
    std::fprintf(stderr, "usage: sr_zoom IN OUT [--zoom Z] [--threads N] [--quality 1..6] [--log]\n");
    return 2;
}

bool parseNumber(const char* text, double& out)
{
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end != text && *end == '\0';
}

struct FreeSamples {
    void operator()(uint16_t* p) const { std::free(p); }
};
using Samples = std::unique_ptr<uint16_t[], FreeSamples>;

// The working buffer, on huge pages and not zeroed (see load).
uint16_t* allocateSamples(size_t bytes, void*)
{
    auto* p = static_cast<uint16_t*>(std::malloc(bytes));
    if (p) platform::AdviseHugePages(p, bytes);
    return p;
}

// The picture as RGB48, rows top-down as stored; null when it cannot be read
// whole (the reason goes to `why`). The block is neither zeroed nor touched
// before the reader or the threaded conversion writes every sample: zeroing
// it first faulted in its pages one by one on one thread, on huge pages they
// are a few dozen.
Samples loadStored(FREE_IMAGE_FORMAT fif, const char* path, int32_t& w, int32_t& h, std::string& why)
{
    MP_LoadReport report;
    if (fif == FIF_TIFF || fif == FIF_JPEG) {
        // A colour JPEG or a plain 16-bit RGB TIFF goes straight into the
        // working buffer; anything else, or anything off, the general way.
        uint16_t* samples = nullptr;
        const MP_LoadStatus status =
            fif == FIF_TIFF ? MP_ReadPlainTIFFRGB48(path, allocateSamples, nullptr, &samples, &w, &h, &report)
                            : MP_ReadJPEGRGB48(path, allocateSamples, nullptr, &samples, &w, &h, &report);
        Samples img(samples);
        if (status == MP_LOAD_OK) return img;
        if (status == MP_LOAD_OUT_OF_MEMORY) throw std::bad_alloc();
        if (status == MP_LOAD_TOO_LARGE) {
            why = "too large for the memory: " + MP_LoadReportText(report);
            return {};
        }
    }
    // The program's own check: size against memory, damage.
    FIBITMAP* bmp = MP_FI_Load(fif, path, 0, &report);
    if (report.status != MP_LOAD_OK) {
        why = MP_LoadReportText(report);
        if (report.status == MP_LOAD_TOO_LARGE) why = "too large for the memory: " + why;
        if (bmp) FreeImage_Unload(bmp);
        if (report.status == MP_LOAD_OUT_OF_MEMORY) throw std::bad_alloc();
        return {};
    }
    if (!bmp) {
        why = "the file cannot be read";
        return {};
    }
    w = int32_t(FreeImage_GetWidth(bmp));
    h = int32_t(FreeImage_GetHeight(bmp));
    Samples img(allocateSamples(size_t(w) * size_t(h) * 3 * sizeof(uint16_t), nullptr));
    if (!img) {
        FreeImage_Unload(bmp);
        throw std::bad_alloc();
    }
    const int32_t pitch = int32_t(FreeImage_GetPitch(bmp));
    int32_t r = MP_INVALIDPARAMETER;
    switch (FreeImage_GetImageType(bmp)) {
    case FIT_BITMAP: r = MP_MT_ConvertFIBitmap8ToRGB48(w, h, bmp, pitch, img.get()); break;
    case FIT_UINT16:
    case FIT_RGB16:
    case FIT_RGBA16: r = MP_MT_ConvertFIBitmapRGB16ToRGB48(w, h, bmp, pitch, img.get()); break;
    case FIT_FLOAT:
    case FIT_RGBF:
    case FIT_RGBAF: r = MP_MT_ConvertFIBitmapRGBFToRGB48(w, h, bmp, pitch, img.get()); break;
    default: break;
    }
    FreeImage_Unload(bmp);
    if (r == MP_OUTOFMEMORY) throw std::bad_alloc();
    if (r != MP_SUCCESS) {
        why = "a kind of picture the tool does not convert";
        img.reset();
    }
    return img;
}

// The orientation the stored samples still need, as the program's loader
// applies it whatever its rotation switch says: a JPEG's EXIF tag and a
// TIFF's own.
int OrientationLeft(FREE_IMAGE_FORMAT fif, const char* path)
{
    if (fif == FIF_TIFF) return ImageIO::TiffOrientationLeft(path);
    if (fif != FIF_JPEG) return 1;
    // Through the loader, which mends the Exif FreeImage parses for it.
    FIBITMAP* header = MP_FI_Load(FIF_JPEG, path, FIF_LOAD_NOPIXELS, nullptr);
    const int orientation = ImageIO::ExifOrientationTag(header);
    if (header) FreeImage_Unload(header);
    return orientation;
}

struct SOrientJob {
    const uint16_t* from;
    uint16_t* to;
    int64_t width;       // upright
    int64_t first;       // stored pixel of upright (0, 0)
    int64_t rowStep;     // stored pixels from one upright row to the next
    int64_t columnStep;  // and from one upright column to the next
};

void orientBand(TaskFuncParams t)
{
    const SOrientJob& job = *MP_GetPtr<const SOrientJob>(t, 0);
    for (int64_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        uint16_t* out = job.to + y * job.width * 3;
        int64_t at = job.first + y * job.rowStep;
        for (int64_t x = 0; x < job.width; ++x, at += job.columnStep, out += 3) {
            const uint16_t* in = job.from + at * 3;
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
    }
}

// The stored samples (w x h) turned from `orientation` upright into a new
// buffer, in row bands on the task pool; w and h become the upright size.
Samples orient(Samples stored, int32_t& w, int32_t& h, int orientation)
{
    if (orientation == 1) return stored;
    const int64_t sw = w, sh = h;
    const bool swapped = orientation >= 5;
    const int64_t uw = swapped ? sh : sw, uh = swapped ? sw : sh;
    // Stored row and column of the upright pixel (y, x).
    auto storedAt = [&](int64_t y, int64_t x) {
        int64_t r = y, c = x;
        switch (orientation) {
        case 2: c = uw - 1 - x; break;
        case 3: r = uh - 1 - y, c = uw - 1 - x; break;
        case 4: r = uh - 1 - y; break;
        case 5: r = x, c = y; break;
        case 6: r = uw - 1 - x, c = y; break;
        case 7: r = uw - 1 - x, c = uh - 1 - y; break;
        case 8: r = x, c = uh - 1 - y; break;
        default: break;
        }
        return r * sw + c;
    };
    Samples upright(allocateSamples(size_t(sw) * size_t(sh) * 3 * sizeof(uint16_t), nullptr));
    if (!upright) throw std::bad_alloc();
    const int64_t first = storedAt(0, 0);
    SOrientJob job{stored.get(), upright.get(), uw, first, storedAt(1, 0) - first, storedAt(0, 1) - first};
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 0, &job);
    MP_RunRowBands(orientBand, tmpl, int32_t(uh), 0);
    w = int32_t(uw);
    h = int32_t(uh);
    return upright;
}

// The picture as RGB48, upright, rows top-down; null when it cannot be read
// whole (the reason goes to `why`).
Samples load(const char* path, int32_t& w, int32_t& h, std::string& why)
{
    Samples img;
    int orientation = 1;
    {
        const toolrun::CReading reading;
        FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(path, 0);
        if (fif == FIF_UNKNOWN) fif = FreeImage_GetFIFFromFilename(path);
        // As the program's loader types it: a plain TIFF the camera raw
        // decoder would take stays a TIFF unless its name has a raw ending.
        if (fif == FIF_RAW && FreeImage_GetFIFFromFilename(path) != FIF_RAW && MP_TiffHoldsPlainPicture(path))
            fif = FIF_TIFF;
        if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) {
            why = "not an image file";
            return {};
        }
        img = loadStored(fif, path, w, h, why);
        if (!img) return img;
        orientation = OrientationLeft(fif, path);
    }
    return orient(std::move(img), w, h, orientation);
}

// Why the zoom gave no picture, for its message.
const char* ZoomFailure(MP_Result r)
{
    switch (r) {
    case MP_OUTOFMEMORY: return "not enough memory";
    case MP_INVALIDPARAMETER: return "the zoom factor gives no picture of this size";
    case MP_ABORTED: return "stopped";
    default: return "the engine gave no result";
    }
}

// Everything after the arguments: 0, or 1 with the cause on standard error.
int run(const char* in, const char* out, double zoom, double threads, double quality, bool log)
{
    FreeImage_Initialise(FALSE);
    // The engine start-up writes some lines whatever the log switch says:
    // without --log they go to /dev/null.
    std::fflush(stdout);
    const int savedOut = log ? -1 : dup(STDOUT_FILENO);
    if (savedOut >= 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            close(null);
        }
    }
    MP_UI_Init("", int32_t(threads), 1920, 1080);
    MP_UI_SetLogOutput(log ? 1 : 0);
    if (savedOut >= 0) {
        std::fflush(stdout);
        dup2(savedOut, STDOUT_FILENO);
        close(savedOut);
    }

    int rc = 0;
    int32_t w = 0, h = 0;
    std::string why;
    Samples img;
    try {
        img = load(in, w, h, why);
    } catch (const std::bad_alloc&) {
        why = "not enough memory to load it";
        img.reset();
    }
    SRParams args = srtools::DefaultParams(float(zoom));
    if (!img) {
        why = toolrun::AsClause(why);
        std::fprintf(stderr, "sr_zoom: cannot read %s%s%s, nothing written\n", in, why.empty() ? "" : ": ",
                     why.c_str());
        rc = 1;
    } else if (!srtools::ApplyQualityPreset(args, int32_t(quality)) || double(int32_t(quality)) != quality) {
        std::fprintf(stderr, "sr_zoom: quality preset must be 1..6\n");
        rc = 2;
    } else {
        args.image = img.get();
        args.width = w;
        args.height = h;
        MP_Result r = MP_OUTOFMEMORY;
        try {
            r = MP_SR_Zoom(args);
        } catch (const std::bad_alloc&) {
            r = MP_OUTOFMEMORY;
        }
        int32_t ow = 0, oh = 0;
        const uint16_t* result = MP_SR_GetResultImage(&ow, &oh);
        std::string writeWhy;
        bool saved = false;
        const bool existed = toolrun::Exists(out);
        if (r == MP_SUCCESS && result) {
            try {
                saved = MP_WriteTIFFRGB48(out, result, ow, oh, MP_TIFF_LZW, nullptr, &writeWhy) == MP_SUCCESS;
            } catch (const std::bad_alloc&) {
                writeWhy = "not enough memory";
                saved = false;
            }
        }
        if (r != MP_SUCCESS || !result) {
            std::fprintf(stderr, "sr_zoom: zoom failed: %s (%d), nothing written\n", ZoomFailure(r), int(r));
            rc = 1;
        } else if (!saved) {
            std::fprintf(stderr, "sr_zoom: cannot write %s: %s; %s\n", out,
                         toolrun::AsClause(toolrun::WithoutPath(writeWhy, out)).c_str(), toolrun::WhatIsLeft(existed));
            rc = 1;
        } else {
            toolrun::MarkWritten();
            std::printf("%s: %d x %d -> %s: %d x %d\n", in, w, h, out, ow, oh);
        }
    }
    MP_SR_ReleaseBuffers();
    MP_UI_Exit();
    FreeImage_DeInitialise();
    return rc;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) return usage();
    const char* in = argv[1];
    const char* out = argv[2];
    double zoom = 2.0, threads = double(std::max(1u, std::thread::hardware_concurrency())), quality = 4.0;
    bool log = false, threadsGiven = false;
    for (int i = 3; i < argc; ++i) {
        const std::string opt = argv[i];
        if (opt == "--log") {
            log = true;
            continue;
        }
        if (i + 1 >= argc) return usage();
        double* target = opt == "--zoom" ? &zoom : opt == "--threads" ? &threads : opt == "--quality" ? &quality : nullptr;
        if (!target || !parseNumber(argv[++i], *target)) return usage();
        threadsGiven = threadsGiven || target == &threads;
    }
    if (!(zoom > 0.0) || threads < 1.0 || threads > 64.0 || double(int32_t(threads)) != threads) return usage();
    // The thread setting holds for the cores, not only for the band count.
    if (threadsGiven) MP_SetTaskThreadLimit(int32_t(threads));

    toolrun::DetachInput();
    toolrun::EndWithMessageOnEscape("sr_zoom");
    toolrun::EndWithMessageOnFault("sr_zoom", in, out);
    // Refused before any work: an input that cannot be read, an output with
    // no place to go.
    const std::string inProblem = toolrun::InputProblem(in);
    if (!inProblem.empty()) {
        std::fprintf(stderr, "sr_zoom: cannot read %s: %s, nothing written\n", in, inProblem.c_str());
        return 1;
    }
    const std::string outProblem = toolrun::OutputProblem(out);
    if (!outProblem.empty()) {
        std::fprintf(stderr, "sr_zoom: cannot write %s: %s, nothing written\n", out, outProblem.c_str());
        return 1;
    }
    try {
        return run(in, out, zoom, threads, quality, log);
    } catch (const std::bad_alloc&) {
        // The writer's temporary file went with its owner on the way out.
        std::fprintf(stderr, "sr_zoom: not enough memory, nothing written\n");
        return 1;
    }
}
