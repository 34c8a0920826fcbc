// Main of the widget test programs: the build's own fonts, a fresh temporary
// HOME, Qt offscreen and one QApplication for the whole run; texts shown without an English
// translation fail the run (tests/common/translation_recorder.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"
#include "tests/common/translation_recorder.h"

#ifdef __SANITIZE_ADDRESS__
// The leak checker's tracer crashes on dynamic TLS with g++ 12: see
// tests/common/test_main.cpp.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char** argv)
{
    if (!testutil::PinFontSet()) return 2;
    testutil::PinMachineMemory();
    testutil::PinHashOrder();
    testutil::SetUpTestHome(argc, argv);
    // Desktop registrations follow HOME, never the real one.
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    testutil::InstallFailureSummary();
    testutil::InstallPointerReset();
    int rc = 0;
    {
        QApplication app(argc, argv);
        testutil::InstallTranslationRecorder();
        rc = RUN_ALL_TESTS();
    }
    // A text without an English translation fails the run, even when every test passed.
    if (testutil::ReportUntranslatedTexts() != 0 && rc == 0) rc = 1;
    testutil::RemoveTestHome();
    return rc;
}
