#pragma once
// A file's metadata as FreeImage's readers parse it while they read the
// file, header-only reads too: the Exif blocks of a JPEG (APP1), a WebP
// (EXIF chunk), a PSD (image resources 1058 and 1059) and a camera file's
// JPEG preview, with their sub-directories, maker notes and thumbnail;
// IPTC datasets (a JPEG's APP13, a PSD's resource 1028, a TIFF's tag); a
// TIFF's Exif directory; a JPEG's JFXX thumbnail and ICC chunks; APP0 and
// APP1 segments too short for the signature the reader compares. Their readers
// trust the counts and offsets they find (an Exif directory cut short sends
// the reader megabytes past its segment, a thumbnail's offset and length
// may wrap), so what they cannot read is mended before they see it: the
// entries that cannot be read are left out of their directory, a link
// that leads out, back or into another directory is cut, a thumbnail that
// is no small JPEG of clean metadata is unlinked, and a block of which
// nothing can be kept is made one the reader passes over. Every mend keeps
// the block's size and place, so the file is read through a view with some
// of its bytes replaced; a good file needs none and is read as it is.
#include <FreeImage.h>

#include <cstdint>
#include <vector>

// Bytes to read in place of the file's own, at `at`.
struct MP_MetaEdit
{
    uint64_t at = 0;
    std::vector<uint8_t> bytes;
};

// The mends `path`'s metadata needs before FreeImage's reader for `fif`
// reads it, in the order of the file, none overlapping; empty when it needs
// none (and for the formats whose metadata FreeImage reads through a
// library that checks it).
std::vector<MP_MetaEdit> MP_MetaEdits(FREE_IMAGE_FORMAT fif, const char* path);

// An Exif block from its TIFF header on, mended in place as above. False
// when it was already sound.
bool MP_MetaMendExif(std::vector<uint8_t>& block);
// IPTC datasets as FreeImage's reader walks them (the bytes of a JPEG's
// APP13 or of a PSD's IPTC resource), mended in place. False when sound.
bool MP_MetaMendIptc(std::vector<uint8_t>& block);
