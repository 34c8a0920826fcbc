#pragma once
// Writing image files whole or not at all (platform::CAtomicFile): the old
// file stays until the new one is complete on the disk, and a failed write
// (full disk, file size limit, I/O error) is reported, never taken for
// success.
#include <FreeImage.h>

#include <cstdint>
#include <string>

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
// `error`); the old file is then untouched.
int32_t MP_WriteTIFFRGB48(const char* path, const uint16_t* image, int32_t width, int32_t height,
                          int32_t compression, const MP_TiffThumbnail* thumbnail = nullptr,
                          std::string* error = nullptr);
