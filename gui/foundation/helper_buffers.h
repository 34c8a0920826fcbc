#pragma once
// Moved below the windows; this name stays for the window code.
#include "imageio/helper_buffers.h"
