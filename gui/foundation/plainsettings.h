#pragma once
// The windows' name for the plain INI reader of files the user opens (see
// platform/pl_plainini.h).
#include <QSettings>

namespace GUI {

// QSettings(path, GUI::PlainIniFormat()): plain values only.
QSettings::Format PlainIniFormat();

}  // namespace GUI
