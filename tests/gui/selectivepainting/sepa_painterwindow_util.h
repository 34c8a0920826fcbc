#pragma once
// The painter window opened on a real photo of the main window.
#include <QTest>

#include <memory>

#include "gui/selectivepainting/sepawindow.h"
#include "tests/common/test_util.h"
#include "tests/gui/selectivepainting/sepa_window_util.h"

namespace sepatest {

class PainterWindowTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenSeries(PhotoFile(240, 180)));
        m_pPainter = std::make_unique<CSelectivePainter>(m_pHost, nullptr);
        m_pPainter->resize(1500, 950);
        m_pPainter->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pPainter.get(), testutil::kPatienceMs));
    }
    void TearDown() override
    {
        m_pPainter.reset();
        MainWindowTest::TearDown();
    }
    std::unique_ptr<CSelectivePainter> m_pPainter;
};

}  // namespace sepatest
