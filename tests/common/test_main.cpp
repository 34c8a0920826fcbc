// Shared main of every test program: settings live under HOME, so each run
// gets a fresh temporary HOME; Qt runs offscreen, with the build's own fonts.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/common/test_util.h"

#ifdef __SANITIZE_ADDRESS__
// g++ 12's sanitizer runtime takes a dynamic TLS block that starts 16 bytes
// into a page for a glibc 2.19 block and reads the two words before it as
// the block's bounds. Under AddressSanitizer those words are a heap chunk
// header, so the leak checker scans a wild range and its tracer dies
// ("Tracer caught signal 11") whenever a thread of a dlopen'd library such
// as PoCL or its LLVM got such a block. Off, the blocks are plain heap
// blocks reached from each thread's descriptor and are still scanned.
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
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    testutil::InstallFailureSummary();
    int rc = RUN_ALL_TESTS();
    testutil::RemoveTestHome();
    return rc;
}
