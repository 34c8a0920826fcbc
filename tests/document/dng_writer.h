#pragma once
// A minimal DNG for the tests: a 16 x 16 8-bit RGB preview of one colour in
// the main IFD and a 32 x 32 16-bit CFA raw image of one level in a sub-IFD.
#include <QString>

#include <cstdint>

namespace doctest {

bool WriteDng(const QString& path, uint8_t previewGrey, uint16_t rawLevel);

}  // namespace doctest
