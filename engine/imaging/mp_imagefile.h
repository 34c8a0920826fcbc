#pragma once
// Reading image files through FreeImage the one way the program and the
// tools share: the size a header declares is checked against the machine's
// memory before a pixel is decoded, the decoders' complaints are caught per
// load (a cut or damaged file is told from a good one), and running out of
// memory inside a decoder is a result, not an abort.
//
// Writing image files whole or not at all (platform::CAtomicFile): the old
// file stays until the new one is complete on the disk, and a failed write
// (full disk, file size limit, I/O error) is reported, never taken for
// success.
#include <FreeImage.h>

#include <cstdint>
#include <string>

// Bytes the document keeps per pixel of the working picture: the RGB48
// exposure (6), its weight and correction maps (2 + 2), the display buffer
// (4) and the series' RGB48 result (6).
constexpr uint64_t MP_kLoadWorkingBytesPerPixel = 20;
// The loading rescale shrinks larger pictures to this many pixels.
constexpr double MP_kLoadMaxWorkingPixels = 715.827881e6;
// Share of the machine's physical memory one load may need.
constexpr double MP_kLoadMemoryShare = 0.5;

// Of the working buffers, those the series' result adds once the exposure
// is prepared (its RGB48 picture).
constexpr uint64_t MP_kLoadResultBytesPerPixel = 6;
// The 16-bit RGBA copy of the result that the TIFF writer fills and saves.
constexpr uint64_t MP_kLoadWriteBytesPerPixel = 8;
// The series takes no working picture with a shorter side than this.
constexpr int64_t MP_kLoadMinWorkingSide = 32;

// Memory a load of a width x height file decoded at bitsPerPixel needs at
// once: the decoded bitmap, the rescaled bitmap while both exist (only when
// the picture is larger than the working limit), the working buffers, and
// the decoderBytes the decoder keeps beside the bitmap while it decodes (the
// coefficients of a progressive JPEG, MP_ImageLength::decoderBytes).
uint64_t MP_ImageLoadBytes(uint64_t width, uint64_t height, uint32_t bitsPerPixel, uint64_t decoderBytes = 0);

// The picture the loading rescale makes of a width x height file: the pixel
// count times scalePercent / 100 (each side times its root, and times
// sideFactor when that is positive), the shorter side raised to 32.25, then
// the pixel count lowered below MP_kLoadMaxWorkingPixels in steps of 0.5 %
// per side. `rescaled` is false when the file keeps its size (the sizes are
// then the file's).
struct MP_LoadWorkingSize
{
    int64_t width = 0;
    int64_t height = 0;
    bool rescaled = false;
};
MP_LoadWorkingSize MP_ImageLoadWorkingSize(uint64_t width, uint64_t height, double scalePercent = 100.0,
                                           double sideFactor = -1.0);
// Peak memory of opening a width x height file decoded at bitsPerPixel as
// the document and writing its result: the largest of the decode (the bitmap
// beside the decoder's decoderBytes, then beside a turned copy), the loading
// rescale (source, FreeImage's intermediate bitmap, its largest weight table
// and the rescaled bitmap), the preparation (rescaled bitmap, its 24-bit
// copy, the exposure's buffers) and the result with the writer's copy, each
// beside the preview pictures' buffers. The rescale is counted at the widest
// filter.
uint64_t MP_ImageRoadBytes(uint64_t width, uint64_t height, uint32_t bitsPerPixel, double scalePercent = 100.0,
                           uint64_t decoderBytes = 0);
// MP_kLoadMemoryShare of the physical memory; 0 when it cannot be read.
uint64_t MP_ImageLoadBudget();
// Takes totalBytes as the machine's memory in place of the physical memory
// (0: the physical memory again), for a process that runs under a smaller
// limit of its own (sanitizers, fuzzers).
void MP_ImageLoadSetMemory(uint64_t totalBytes);
// Whether a load of that many bytes fits a machine with totalBytes of memory
// (totalBytes 0: unknown, every size fits).
bool MP_ImageLoadFits(uint64_t needBytes, uint64_t totalBytes);

enum MP_LoadStatus : int32_t {
    MP_LOAD_OK = 0,
    // The decoder complained: the bitmap holds what could be read. No bitmap
    // when the header already shows that the file ends before its picture.
    MP_LOAD_DAMAGED = 1,
    // Refused before decoding: the declared size needs more than the budget.
    MP_LOAD_TOO_LARGE = 2,
    // A decoder ran out of memory.
    MP_LOAD_OUT_OF_MEMORY = 3,
    // Not readable (no bitmap), with or without a complaint.
    MP_LOAD_FAILED = 4,
};

struct MP_LoadReport
{
    MP_LoadStatus status = MP_LOAD_FAILED;
    // Declared by the header (0 when the format cannot tell without decoding).
    uint32_t width = 0;
    uint32_t height = 0;
    uint64_t needBytes = 0;
    uint64_t budgetBytes = 0;
    // The decoder's first complaint, and how many it made. A decoder that
    // gave no bitmap and no word gets the cause its file's header shows, or
    // the part of the file it read last (MP_ImageRefusalCause); one whose
    // word names nothing ("Parsing error") gets that part behind it.
    std::string message;
    int32_t messageCount = 0;
};

// Loads the file: header check, decode, complaints. Returns the bitmap (also
// when damaged) or null; the report says which. Never throws. A header-only
// load (FIF_LOAD_NOPIXELS) is judged as the whole load would be once the
// header is read; a JPEG whose header read alone decodes coefficients that
// do not fit is refused before it (MP_LOAD_TOO_LARGE, needBytes: those).
FIBITMAP* MP_FI_Load(FREE_IMAGE_FORMAT fif, const char* path, int flags, MP_LoadReport* report);
// Only the header check of MP_FI_Load (MP_LOAD_OK or MP_LOAD_TOO_LARGE). A
// JPEG whose header read alone decodes coefficients that do not fit is
// judged by its frame header without that read.
MP_LoadStatus MP_FI_CheckSize(FREE_IMAGE_FORMAT fif, const char* path, MP_LoadReport* report);
// The header check for opening the file as the document: the declared size
// against MP_ImageRoadBytes at scalePercent (MP_LOAD_OK or MP_LOAD_TOO_LARGE;
// MP_LOAD_OK with width 0 when the header does not tell the size).
MP_LoadStatus MP_FI_CheckRoad(FREE_IMAGE_FORMAT fif, const char* path, double scalePercent, MP_LoadReport* report);
// For the files whose header fixes where the picture ends (uncompressed BMP,
// TGA and SGI, binary PNM, PSD and PSB raw or RLE, IFF, Koala, Photo CD,
// PCX, ICO, Sun raster, DDS, WBMP, XBM, OpenEXR, RLE TGA, PICT): whether the
// file holds the picture loaded with `flags`, its RLE streams and PICT
// opcodes walked as their decoders walk them. Their decoders read a file that ends early as if it
// were whole (from memory they never wrote, or for ever), and some overrun
// their buffers on data that runs past the picture, so MP_FI_Load refuses
// such a file as damaged before decoding: false, with the reason in `why`.
// True for every other file.
bool MP_ImageHoldsDeclaredPicture(FREE_IMAGE_FORMAT fif, const char* path, int flags, std::string* why);
// One line for a report that is not MP_LOAD_OK, in English, for tools and logs.
std::string MP_LoadReportText(const MP_LoadReport& report);

// A plain 16-bit RGB TIFF (three unsigned samples in one plane, strips, rows
// top-down) read by libtiff straight into a packed RGB48 buffer, without a
// FreeImage bitmap and a conversion in between; the samples are those
// MP_FI_Load and MP_MT_ConvertFIBitmapRGB16ToRGB48 give. `allocate` gets the
// byte count and returns the buffer (null: MP_LOAD_OUT_OF_MEMORY); the caller
// owns it, also when the read fails. MP_LOAD_OK, MP_LOAD_TOO_LARGE (report
// filled as by MP_FI_Load), MP_LOAD_OUT_OF_MEMORY, or MP_LOAD_FAILED when the
// file is not such a TIFF or anything in it is off (a cut strip, a decoder
// complaint): MP_FI_Load then tells what is wrong.
using MP_SampleAllocator = uint16_t* (*)(size_t bytes, void* user);
MP_LoadStatus MP_ReadPlainTIFFRGB48(const char* path, MP_SampleAllocator allocate, void* user, uint16_t** image,
                                    int32_t* width, int32_t* height, MP_LoadReport* report = nullptr);

// A baseline or progressive colour JPEG (three components) decoded by libjpeg
// row by row straight into a packed RGB48 buffer (samples x 256), without the
// FreeImage bitmap in between; the samples are those MP_FI_Load and
// MP_MT_ConvertFIBitmap8ToRGB48 give. The same contract as
// MP_ReadPlainTIFFRGB48: MP_LOAD_FAILED for any other JPEG and for any
// warning of the decoder, so that MP_FI_Load reports it.
MP_LoadStatus MP_ReadJPEGRGB48(const char* path, MP_SampleAllocator allocate, void* user, uint16_t** image,
                               int32_t* width, int32_t* height, MP_LoadReport* report = nullptr);

// Catches the messages FreeImage and libtiff give on this thread while it
// lives; an inner catcher keeps its messages from the outer one. Messages
// outside a catcher go to the log, each text once.
void MP_DecoderMessagesAdd(const char* text);
class MP_DecoderMessages
{
public:
    MP_DecoderMessages();
    ~MP_DecoderMessages();
    MP_DecoderMessages(const MP_DecoderMessages&) = delete;
    MP_DecoderMessages& operator=(const MP_DecoderMessages&) = delete;
    int32_t Count() const;
    std::string First() const;

private:
    friend void MP_DecoderMessagesAdd(const char* text);
    MP_DecoderMessages* m_pOuter;
    int32_t m_iCount = 0;
    std::string m_strFirst;
};

// Installs the FreeImage and libtiff message handlers (once; every load does it).
void MP_FI_InstallMessageHandlers();

// FreeImage_Save through a checked temporary file. FreeImage itself does not
// notice every failed write; here each one counts. False on any failure,
// with the reason in `error` when given.
bool MP_SaveFreeImageChecked(FREE_IMAGE_FORMAT fif, FIBITMAP* bitmap, const char* path, int flags,
                             std::string* error = nullptr);

// Compressions of MP_WriteTIFFRGB48 (the TIFF tag values).
enum MP_TiffCompression : int32_t {
    MP_TIFF_UNCOMPRESSED = 1,
    MP_TIFF_LZW = 5,  // with horizontal predictor
};

// An optional 8-bit RGB thumbnail (rows top-down, red first), written as the
// picture's reduced-resolution sub-image.
struct MP_TiffThumbnail {
    const uint8_t* rgb = nullptr;
    int32_t width = 0;
    int32_t height = 0;
};

// A 16-bit RGB TIFF straight from an RGB48 picture (rows top-down, packed).
// The strips are compressed in parallel on the task pool while the calling
// thread writes the finished ones. Any TIFF reader reads the file.
// MP_SUCCESS, MP_ZEROPOINTER, MP_INVALIDPARAMETER (size or compression),
// MP_OUTOFMEMORY, or MP_NOPATH when the file could not be written (reason in
// `error`); the old file is then untouched. `dpi` is the print resolution
// the file carries.
int32_t MP_WriteTIFFRGB48(const char* path, const uint16_t* image, int32_t width, int32_t height,
                          int32_t compression, const MP_TiffThumbnail* thumbnail = nullptr,
                          std::string* error = nullptr, float dpi = 72.0f);
