#pragma once
// The registration file through which the programs of the product family find
// each other: one INI file per program in ~/ProjectData.
#include <string>

namespace platform {

struct FamilyRegistration
{
    std::string programDir;      // folder of the program, forward slashes
    std::string ownExecutable;   // file name of the running program
    int family = 0;
    int program = 0;
    int major = 0;
    int minor = 0;
    int build = 0;
};

// The executable to register among the program folder's files: the names
// ending in ".exe" and the program's own name, in name order, without those
// containing "OpenCL" or "unins" (any case); the last one wins. Empty when
// none qualifies.
std::string ChooseFamilyExecutable(const std::string& programDir, const std::string& ownExecutable);

// Writes the registration into iniPath (its folder is made when missing).
// Without a qualifying executable, Display_Name and Application keep what
// the file held. False when the file could not be written.
bool WriteFamilyRegistration(const std::string& iniPath, const FamilyRegistration& reg);

}  // namespace platform
