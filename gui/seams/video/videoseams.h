#pragma once
// The windows' answers to the video jobs: progress through the progress
// window, questions and links through the dialogs of the foundation (and so
// the one modal seam).
namespace GUI {
// Registers them with the video pipeline; the main window does at start-up.
// They stay registered for the rest of the process.
void InstallVideoSeams();
}  // namespace GUI
