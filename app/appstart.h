#pragma once
// Start-up steps of main that the tests run in real processes too.
#include <QStringList>

class HDRApplication;

// Without a display Qt cannot start a GUI application; the program then
// runs on the offscreen platform (an explicit QT_QPA_PLATFORM wins).
void ChooseHeadlessPlatformIfNeeded();

// When another instance runs: hands it the arguments after the program path,
// joined by blanks, and returns true (the caller then ends with 0).
bool ForwardToRunningInstance(HDRApplication& app, const QStringList& arguments);
