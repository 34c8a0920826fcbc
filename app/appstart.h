#pragma once
// Start-up steps of main that the tests run in real processes too.
#include <QString>
#include <QStringList>

class HDRApplication;

// Without a display Qt cannot start a GUI application; the program then
// runs on the offscreen platform (an explicit QT_QPA_PLATFORM wins).
void ChooseHeadlessPlatformIfNeeded();

// The command-line text: the arguments after the program path joined by
// blanks, each name that is not a switch ("-...") taken relative to the
// folder the user started from, so that it still holds after the program
// folder became current or in another process.
QString CommandLineText(const QStringList& arguments, const QString& strStartFolder);

// When another instance runs: hands it the command-line text (names relative
// to the current folder) and returns true (the caller then ends with 0).
bool ForwardToRunningInstance(HDRApplication& app, const QStringList& arguments);
