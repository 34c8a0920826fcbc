// Test programs that run the document with windows register the windows'
// answers before any test, as the main window does at start-up.
#include <gtest/gtest.h>

#include "gui/seams/docseams.h"

namespace {

class CDocSeamsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { GUI::InstallDocumentSeams(); }
};

[[maybe_unused]] ::testing::Environment* const g_pDocSeams =
    ::testing::AddGlobalTestEnvironment(new CDocSeamsEnvironment);

}  // namespace
