// Shared main of every test program: settings live under HOME, so each run
// gets a fresh temporary HOME; Qt runs offscreen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/common/test_util.h"

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#define BRIVEX_EARLY_LEAK_CHECK 1
#endif

int main(int argc, char** argv)
{
    std::string tmpl = (std::filesystem::temp_directory_path() / "brivex-test-home-XXXXXX").string();
    if (char* home = mkdtemp(tmpl.data())) {
        setenv("HOME", home, 1);
        testutil::SetTestHome(home);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    int rc = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(testutil::TestHome(), ec);
#ifdef BRIVEX_EARLY_LEAK_CHECK
    // Leak check now, while every thread still stands: at exit the OpenCL
    // runtime's unload stops its worker threads while the leak checker
    // suspends them, and the checker itself crashes now and then.
    __lsan_do_leak_check();
#endif
    return rc;
}
