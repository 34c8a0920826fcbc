#include "gui/tools/toolwindows.h"

#include <QCloseEvent>



