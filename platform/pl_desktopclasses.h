#pragma once
// Per-user file-type registration on a freedesktop desktop. The program
// describes its file type as class values (a key path with '\' separators and
// a value name); this layer keeps those values and writes the desktop's own
// files from them:
//   $XDG_DATA_HOME/mime/packages/<id>.xml    the MIME type, its comment and globs
//   $XDG_DATA_HOME/applications/<id>.desktop the program that opens the type
//   $XDG_CONFIG_HOME/mimeapps.list           the default application of the type
// where <id> is the class identifier in lower case with other characters than
// letters and digits turned into '-'.
#include <string>

namespace platform {

// Stores one class value and rewrites the desktop files it touches. Known
// keys: "<class>" (description), "<class>\DefaultIcon", "<class>\shell\Open\command",
// "Applications\<exe>\..." (kept only) and ".<ext>" (the class owning the
// extension). False with a reason in *error when a file cannot be written or
// the key has no desktop counterpart.
bool SetClassValue(const std::string& key, const std::string& data, const std::string& valueName,
                   std::string* error);

// The class that owns an extension as the desktop sees it: the MIME type of
// another package that globs "*<ext>" (its type name), else the stored class.
// Empty when nobody owns it.
std::string QueryExtensionOwner(const std::string& extension);

// The MIME type name and desktop file name made for a class.
std::string MimeTypeForClass(const std::string& className);
std::string DesktopFileForClass(const std::string& className);

// Runs update-mime-database and update-desktop-database on the user's
// folders when they are installed; a missing tool is logged and skipped.
void RefreshDesktopDatabases();

}  // namespace platform
