#pragma once
// The program's start-up and shut-down: main's whole road and the steps that
// tests run on their own.
#include <QString>
#include <fstream>
#include <iosfwd>

#include <FreeImage.h>

// The start-up log and the standard-output buffer saved while standard
// output writes into it.
extern std::ofstream g_StartupLogStream;
extern std::streambuf* g_SavedCoutBuffer;

// Creates the per-user folder, opens "startup.log" in it (truncated) and
// redirects std::cout into it.
void OpenStartupLog();
// Puts std::cout back on its saved buffer and closes the log.
void CloseStartupLog();

// FreeImage's error output: printed with printf on the process's standard
// output, framed by "*** ".
void FreeImageMessageHandler(FREE_IMAGE_FORMAT fif, const char* pszMessage);

// Installer mode: "-InitializeAndExit" [-Lang_DE | -Lang_EN | -Lang_FR]
// writes the locale into "language.ini" (nothing without a language switch).
void RunInstallerMode(int argc, char** argv);

// Partner page: the address of "settings/link_brivex.ini" (current
// directory) opens at the first and second start, counted in "oem.ini".
// Only http and https addresses are opened. Returns whether it opened.
bool OpenPartnerPage();

// Qt's own texts (file dialogs, standard buttons) in the locale's language:
// "qtbase_<lang>" from Qt's translation folder, installed next to the
// program's translator, and the locale made Qt's default (number, size and
// date formats). A missing file is logged and start-up goes on.
// Returns whether the translation was loaded.
bool InstallQtTranslations(const QString& strLocale);

// The OpenCL probe program beside the executable ("OpenCLCheck" here).
QString OpenCLProbePath();
// Runs the probe without arguments and without a shell. Returns its exit
// code, -2 when it cannot be started, -1 when it crashed or outlived the
// time-out (it is then killed).
int RunOpenCLProbe(const QString& strProgram, int iTimeoutMs);
// Time-out of the probe at start-up (30 s unless changed).
void SetOpenCLProbeTimeoutMs(int iMs);
int OpenCLProbeTimeoutMs();

// From the probe's result: OpenCL GPU mode (returns 0) or CPU mode forced
// for the whole run (returns -1), with the start-up log lines of the choice.
// The engine must be initialised.
int DecideCalculationMode(int iProbeResult);

// The operating-system text handed to the main window.
QString OperatingSystemDescription();

// The product-family entry in "ProjectData" and the project file type of
// the user.
void RegisterFamilyApplication();
void RegisterProjectFileType();

// main's body.
int BrivexMain(int argc, char** argv);
