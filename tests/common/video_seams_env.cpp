// Test programs that run a video job with windows register the windows'
// answers before any test, as the main window does at start-up.
#include <gtest/gtest.h>

#include "gui/seams/video/videoseams.h"

namespace {

class CVideoSeamsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { GUI::InstallVideoSeams(); }
};

[[maybe_unused]] ::testing::Environment* const g_pVideoSeams =
    ::testing::AddGlobalTestEnvironment(new CVideoSeamsEnvironment);

}  // namespace
