#pragma once
// INI files the user opens are data: QSettings' own INI reader turns a value
// "@Variant(...)" into whatever Qt type its bytes name (images, pixmaps,
// byte arrays of any length). This format reads the same files with plain
// values only: texts and lists of texts, and the serialised types the
// program writes itself (a QPointF and a float, decoded here field by field).
// Any other "@" value is left out, as if the key were missing. Read only:
// writing through it fails.
#include <QSettings>

namespace platform {

// The registered format, for QSettings(path, platform::PlainIniFormat()).
QSettings::Format PlainIniFormat();

// The parser behind it, for a file already in memory.
bool ReadPlainIni(QIODevice& device, QSettings::SettingsMap& map);

}  // namespace platform
