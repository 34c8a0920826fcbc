#pragma once
// The compare dock, the crop window and the geometry painter of the image
// views, in the form the main window creates and reaches them.
#include "gui/views/comparedock.h"
#include "gui/views/cropdata.h"
#include "gui/views/cropwindow.h"
#include "gui/views/geometrypainter.h"
#include "gui/views/viewhost.h"
