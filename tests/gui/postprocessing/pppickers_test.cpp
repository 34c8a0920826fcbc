// An operator page with a position picker (and a colour picker where one
// exists): the pickers are shown
// with their pictures, and a click into a picker reaches the operator.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/hdrslider.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/widgets/positionpicker.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"

namespace pppickers_test {

namespace {

using Dock = HDRPostProcessingDockWidget;

// The first operator whose page has a position picker, preferring one that
// also has a colour picker.
int OperatorWithPickers(const Dock& d)
{
    int iFound = -1;
    for (size_t i = 0; i < d.m_vecPages.size(); ++i) {
        const SPPOperatorPage& page = *d.m_vecPages[i];
        if (page.positionPickers.isEmpty()) continue;
        if (!page.colorPickers.isEmpty()) return int(i);
        if (iFound < 0) iFound = int(i);
    }
    return iFound;
}

// The operator with the defaults its page shows, parameters in kind order.
SPPOperator DefaultOperator(const Dock& d, int iOp)
{
    SPPOperator op = d.m_vecOperators[size_t(iOp)];
    op.bActive = true;
    const SPPOperatorPage& page = *d.m_vecPages[size_t(iOp)];
    auto add = [&op](int32_t type, int n, auto fill) {
        for (int i = 0; i < n; ++i) {
            SPPParameter p;
            p.eType = type;
            fill(i, p);
            op.Parameters.push_back(p);
        }
    };
    add(eSLIDER, int(page.sliders.size()),
        [&](int i, SPPParameter& p) { p.pfValues[0] = page.sliders[i]->GetDefaultValueRelative(); });
    add(ePOS, int(page.positionPickers.size()),
        [&](int i, SPPParameter& p) { page.positionPickers[i]->GetDefaultPositions(p.pfValues); });
    add(eLINE, int(page.linePickers.size()),
        [&](int i, SPPParameter& p) { page.linePickers[i]->GetDefaultPositions(p.pfValues); });
    add(eSPLINE, int(page.splinePickers.size()),
        [&](int i, SPPParameter& p) { page.splinePickers[i]->GetDefaultPositions(p.pfValues); });
    add(eCOLOR, int(page.colorPickers.size()),
        [&](int i, SPPParameter& p) { page.colorPickers[i]->GetDefaultPositions(p.pfValues); });
    add(eCOMBO, int(page.layerModeComboBoxes.size()), [](int, SPPParameter& p) { p.pfValues[1] = 100.0f; });
    add(eGEO, int(page.geometryPickers.size()), [](int, SPPParameter&) {});
    return op;
}

const SPPParameter* FirstOfKind(const SPPOperator& op, int32_t type)
{
    for (const SPPParameter& p : op.Parameters)
        if (p.eType == type) return &p;
    return nullptr;
}

TEST(PPPickers, APageShowsItsPickersAndAClickReachesTheOperator)
{
    MP_UI_Exit();
    MP_UI_Init("", 2, 1920, 1080);
    {
        auto dock = std::make_unique<Dock>(QStringLiteral("Expertenmodus"), nullptr);
        const int iOp = OperatorWithPickers(*dock);
        ASSERT_GE(iOp, 0);
        ASSERT_LT(iOp, int(dock->m_vecOperators.size()));
        CPostProcessing stack;
        stack.Operators().push_back(DefaultOperator(*dock, iOp));
        dock->SetPostProcessing(&stack);
        dock->resize(420, 1000);
        dock->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dock.get(), testutil::kPatienceMs));
        QTest::mouseClick(dock->m_pExpertButton, Qt::LeftButton);

        const SPPOperatorPage& page = *dock->m_vecPages[size_t(iOp)];
        HDRPositionPicker* pPosition = page.positionPickers[0];
        std::vector<HDRPositionPicker*> pickers = {pPosition};
        for (const auto* list : {&page.colorPickers, &page.splinePickers, &page.linePickers})
            for (HDRPositionPicker* p : *list) pickers.push_back(p);
        for (HDRPositionPicker* p : pickers) {
            EXPECT_TRUE(p->isVisible());
            ASSERT_NE(p->m_pPickerLabel, nullptr);
            EXPECT_TRUE(p->m_pPickerLabel->isVisible());
            EXPECT_EQ(p->m_pPickerLabel->width(), 283);
            EXPECT_FALSE(p->m_pPickerLabel->pixmap().isNull());
        }
        EXPECT_TRUE(pPosition->m_pPositionButton->isVisible());
        for (HDRPositionPicker* p : page.colorPickers) EXPECT_TRUE(p->m_pPipetteButton->isVisible());

        // A click into the position picker moves the operator's position.
        QWidget* pLabel = pPosition->m_pPickerLabel;
        const QPoint at(pLabel->width() / 4, pLabel->height() * 3 / 4);
        QTest::mouseClick(pLabel, Qt::LeftButton, {}, at);
        const SPPParameter* pPos = FirstOfKind(stack.Operators()[0], ePOS);
        ASSERT_NE(pPos, nullptr);
        EXPECT_FLOAT_EQ(pPos->pfValues[0], float(at.x()) / float(pLabel->width()));
        EXPECT_FLOAT_EQ(pPos->pfValues[1], float(at.y()) / float(pLabel->height()));

        testutil::SaveScreen(dock.get(), QStringLiteral("pp_page_pickers"));
    }
    MP_UI_Exit();
}

}  // namespace

}  // namespace pppickers_test
