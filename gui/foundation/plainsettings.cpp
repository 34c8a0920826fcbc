#include "gui/foundation/plainsettings.h"

#include "platform/pl_plainini.h"

namespace GUI {

QSettings::Format PlainIniFormat() { return platform::PlainIniFormat(); }

}  // namespace GUI
