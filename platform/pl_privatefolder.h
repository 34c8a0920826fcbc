#pragma once
// Folders that only the current user may enter, for files handed to other
// programs through the shared temporary folder.
#include <string>

namespace platform {

// The numeric id of the user the program runs as.
unsigned CurrentUserId();

// Makes the folder (one level, mode 0700) when it is missing. True only when
// the path then is a real folder, not a link, owned by the current user and
// closed to everybody else; an existing entry is never changed or followed.
bool EnsurePrivateFolder(const std::string& path);

// True for a regular file that is not a link.
bool IsPlainRegularFile(const std::string& path);

}  // namespace platform
