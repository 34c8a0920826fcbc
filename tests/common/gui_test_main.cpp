// Main of the widget test programs: a fresh temporary HOME, Qt offscreen and
// one QApplication for the whole run.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/common/test_util.h"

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
    std::string tmpl = (std::filesystem::temp_directory_path() / "brivex-test-home-XXXXXX").string();
    if (char* home = mkdtemp(tmpl.data())) {
        setenv("HOME", home, 1);
        testutil::SetTestHome(home);
    }
    // Desktop registrations follow HOME, never the real one.
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    int rc = 0;
    {
        QApplication app(argc, argv);
        rc = RUN_ALL_TESTS();
    }
    std::error_code ec;
    std::filesystem::remove_all(testutil::TestHome(), ec);
    return rc;
}
