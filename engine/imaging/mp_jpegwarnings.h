#pragma once
// libjpeg's warnings about a JPEG it reads whole: some say that it did
// without bytes the picture does not need (extraneous bytes before a
// marker, an ICC profile whose markers it cannot join, an odd JFIF version
// or scan parameters it ignores), the others that it went without data or
// filled it in (a premature end, corrupt entropy data). FreeImage hands on
// the first warning only, so the file is read again here to hear them all.
#include <string>

// True when libjpeg reads the JPEG at `path` (as far as FreeImage's
// header-only read goes, when `headerOnly`) with warnings of the first kind only and the first of them
// is `first`, the text FreeImage handed on. False for any other warning, a
// file libjpeg gives up on, or none at all.
bool MP_JpegWarningsLoseNothing(const char* path, const std::string& first, bool headerOnly);
