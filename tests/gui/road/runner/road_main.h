#pragma once
// What the road test's main hands to the tests.
#include <QStringList>

namespace roadtest {

// The photo on the program's command line, and the one a second start hands over.
inline constexpr const char* kFirstPhoto = "/usr/share/backgrounds/mate/nature/Garden.jpg";
inline constexpr const char* kSecondPhoto = "/usr/share/backgrounds/mate/nature/LadyBird.jpg";

// Titles or captions of boxes and dialogs that came before the tests ran.
QStringList UnansweredBeforeTests();
// The splash screen showed during start-up; it was still open when the main
// window showed.
bool SplashShownBeforeWindow();
bool SplashOpenWhenWindowShowed();

}  // namespace roadtest
