#pragma once
// Name and version of the operating system, for the start-up log.
#include <string>

namespace platform {

// The system's name as the kernel reports it ("Linux"); "Unknown" when the
// query fails.
std::string SystemName();
// The kernel release as one number: major * 100 + minor (6.1 gives 601);
// 0 when it cannot be read.
int SystemVersionNumber();

}  // namespace platform
