#pragma once
// Why a decoder gave no picture. Several of FreeImage's readers hand back no
// bitmap without a word (a broken signature, a chunk they need that is not
// there, a type they do not read), others only with a word of their own
// that names no cause ("Parsing error"). The header tells the cause where
// it can, as the length check words its own; otherwise the format and the
// part of the file the decoder read last say where it gave up.
#include <FreeImage.h>

#include <cstdint>
#include <string>

// Offset of a read nobody saw.
constexpr uint64_t MP_kUnknownOffset = UINT64_MAX;

// The cause, for a load of `path` as `fif` that gave no bitmap and no
// message: what its header shows the decoder refuses ("IFF: the file has no
// bitmap header"), or else "FORMAT: the decoder gave no picture and no
// reason; it last read ..." with the part of the file at `lastRead` (the
// offset of the decoder's last read; MP_kUnknownOffset when nobody saw it).
std::string MP_ImageRefusalCause(FREE_IMAGE_FORMAT fif, const char* path, uint64_t lastRead);

// The part of the file that holds `offset`, in words: "the IHDR chunk at
// byte 8", "the 18-byte header", "the picture data at byte 4096 of 5271",
// "the end of the file, after 5271 bytes". Empty when the offset is unknown.
std::string MP_ImageFilePart(FREE_IMAGE_FORMAT fif, const char* path, uint64_t offset);

// Whether a decoder's message is one of FreeImage's own that name no cause
// ("TARGA: Parsing error"): the part read last then goes with it.
bool MP_ImageMessageNamesNoCause(const std::string& message);
