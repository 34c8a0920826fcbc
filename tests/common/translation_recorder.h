#pragma once
// Untranslated texts of a whole test run. The window test mains install a
// translator that notes every lookup the program's English catalogue does not
// translate: a user reading English or French would see the German key there.
// At the end of the run the mains print what was noted and fail.
//
// The recorder changes nothing on screen: it answers every lookup with no
// text, so Qt shows the key as it does without it, and tests keep finding
// controls and boxes by their German keys.

namespace testutil {

// Installs the recorder as the application's first translator, so any
// translator installed later (the program's own, a test's) is asked before
// it. Call once the application object exists. False when the English
// catalogue of the program folder cannot be read; the run then fails in
// ReportUntranslatedTexts.
bool InstallTranslationRecorder();

// Prints every noted text once (context and text, sorted) and removes the
// recorder. Returns the number of texts noted, or 1 when the catalogue was
// missing; 0 means the run passed this check.
int ReportUntranslatedTexts();

// Whether the run noted this lookup (no disambiguation); the note is dropped,
// so a test may check the recorder with a text of its own.
bool ForgetUntranslatedText(const char* pContext, const char* pText);

}  // namespace testutil
