#pragma once
// The windows' answers to the document: progress through the progress window,
// questions through the dialogs of the foundation (and so the one modal seam),
// option values from the options window and the main window.
namespace GUI {
// Registers them with the document; the main window does at start-up. They
// stay registered for the rest of the process.
void InstallDocumentSeams();
}  // namespace GUI
