#pragma once
// A metadata tag's value as text, in the words FreeImage_TagToString uses
// for a sound value ("1/250 sec", "F2.8", "48:51:29.88", "top, left side"),
// without its conversion: that one divides the numbers of a rational as
// they come (INT_MIN by -1 traps), reads a tag's value at the width its tag
// number implies whatever its type and count (past an empty value, a
// rational from a 16-bit one, uninitialised), and writes into one static
// buffer for every thread. Here every read keeps within the value, a count
// that does not match the value's length leaves the tag unread, and long
// values are cut.
#include <FreeImage.h>

#include <string>

namespace ImageIO {

// False, and `text` empty, when the tag's value cannot be read (no value, or
// a length other than its count of its type).
bool MetaTagText(FREE_IMAGE_MDMODEL model, FITAG* tag, std::string& text);

}  // namespace ImageIO
