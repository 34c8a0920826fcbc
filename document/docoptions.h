#pragma once
// The values of the windows' settings that the document reads at the moment
// of use. The windows implement IOptions and register it (the main window at
// start-up); unregistered, the answers are those of a program without an
// options window or main window, as stated at each call.
#include <QString>

namespace Doc {

class IOptions
{
public:
    virtual ~IOptions() = default;
    // The options window's gamma display of pixmaps.
    virtual bool GammaViewChecked() const = 0;
    // Hands the options window's luminance weights to the engine again.
    virtual void ApplyLuminanceWeights() const = 0;
    // The options window's "multithreaded compression" (read on the GUI thread).
    virtual bool MultithreadCompressionChecked() const = 0;
    // The program runs as a host application's filter.
    virtual bool FilterPluginMode() const = 0;
    // The host application that started the program, or empty.
    virtual QString PluginHostName() const = 0;
    // Mode of the pixel transform of an exposure's map file.
    virtual int SaveMode() const = 0;
};

// Null: back to the answers without windows.
void SetOptions(const IOptions* pOptions);

// Unregistered: on.
bool MultithreadCompressionChecked();
// Unregistered: false.
bool FilterPluginMode();
// Unregistered: empty.
QString PluginHostName();
// Unregistered: 8.
int CurrentSaveMode();

}  // namespace Doc
