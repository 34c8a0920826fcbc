#pragma once
// The import options window lives with the camera list in importoptions/.
#include "gui/raw/importoptions/hdrrawdevelopmentwindow.h"
