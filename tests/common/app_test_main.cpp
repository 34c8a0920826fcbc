// Main of the application-shell tests: the build's own fonts, a fresh
// temporary HOME, Qt offscreen and the program's own application object for
// the whole run. Started with "--instance-child" it acts as a plain program
// start instead: it hands its arguments to a running instance, or reports
// "FIRST", prints every message it receives as "MSG:<text>" and ends
// normally (its channel closed) once its standard input closes: the test
// closes it, and so does the end of a test process that died. Texts shown
// without an English translation fail the run
// (tests/common/translation_recorder.h).
#include <gtest/gtest.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "app/appstart.h"
#include "app/hdrapplication.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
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

namespace {

int RunInstanceChild(int argc, char** argv)
{
    HDRApplication app(argc, argv, InstanceKeyForVersion(1, 3));
    QStringList args = QCoreApplication::arguments();
    args.removeAt(1);  // the mode flag
    if (ForwardToRunningInstance(app, args)) return 0;
    std::printf("FIRST\n");
    std::fflush(stdout);
    QObject::connect(&app, &HDRApplication::messageAvailable, [](const QString& text) {
        std::printf("MSG:%s\n", text.toUtf8().constData());
        std::fflush(stdout);
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
        char buffer[256];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    return app.exec();
}

}  // namespace

int main(int argc, char** argv)
{
    if (!testutil::PinFontSet()) return 2;
    testutil::PinMachineMemory();
    testutil::PinHashOrder();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc > 1 && std::strcmp(argv[1], "--instance-child") == 0) return RunInstanceChild(argc, argv);

    testutil::SetUpTestHome(argc, argv);
    // Desktop registrations follow HOME, never the real one.
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    ::testing::InitGoogleTest(&argc, argv);
    testutil::InstallFailureSummary();
    testutil::InstallPointerReset();
    testutil::InstallModalAnswerMode();
    int rc = 0;
    {
        HDRApplication app(argc, argv, InstanceKeyForVersion(1, 3));
        testutil::InstallTranslationRecorder();
        rc = RUN_ALL_TESTS();
    }
    // A text without an English translation fails the run, even when every test passed.
    if (testutil::ReportUntranslatedTexts() != 0 && rc == 0) rc = 1;
    testutil::RemoveTestHome();
    return rc;
}
