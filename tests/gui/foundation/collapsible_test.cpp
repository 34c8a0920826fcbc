// Collapsible sections, driven by clicks on the header.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>

#include "gui/foundation/collapsible.h"
#include "gui/foundation/icontheme.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/foundation/widgets_test_util.h"

namespace collapsible_test {

namespace {

// A section with a registered layout (margins 7, 5, 3, 1) holding two
// sliders, one widget that stays, and one registered widget.
struct Section
{
    QWidget w;
    HDRCollapsible* c = new HDRCollapsible(&w);
    QHBoxLayout* inner = new QHBoxLayout;
    QSlider* a = new QSlider(Qt::Horizontal);
    QSlider* b = new QSlider(Qt::Horizontal);
    QLabel* stays = new QLabel("bleibt sichtbar");
    QLabel* hides = new QLabel("klappt weg");
    Section()
    {
        w.setStyleSheet("background-color: #3a3a3a; color: #e0e0e0;");
        (new QVBoxLayout(&w))->addWidget(c);
        c->SetTitle("Belichtung");
        inner->setContentsMargins(7, 5, 3, 1);
        inner->addWidget(a);
        inner->addWidget(b);
        c->AddLayout(inner, true);
        c->RegisterWidget(a);
        c->RegisterWidget(b);
        c->AddWidget(stays, true, false);
        c->AddWidget(hides, true, true);
        w.resize(360, 160);
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w, testutil::kPatienceMs));
    }
    void ClickHeader() { QTest::mouseClick(c->m_pHeader, Qt::LeftButton, {}, QPoint(30, 8)); }
    bool ArrowShows(const char* name) const
    {
        return c->m_pArrowLabel->pixmap().toImage() ==
               GUI::ThemeIcon(name).pixmap(16, QIcon::Normal, QIcon::Off).toImage();
    }
};

class Collapsible : public widgettest::EngineFixture
{
};

TEST_F(Collapsible, HeaderClicksFoldAndRestoreTheSection)
{
    Section s;
    QSignalSpy spy(s.c, &HDRCollapsible::collapse);
    testutil::SaveScreen(&s.w, "collapsible_expanded");

    s.ClickHeader();
    EXPECT_FALSE(s.c->IsExpanded());
    EXPECT_FALSE(s.hides->isVisible());
    EXPECT_FALSE(s.a->isVisible());
    EXPECT_TRUE(s.stays->isVisible());
    EXPECT_EQ(s.inner->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(s.c->m_pLayout->contentsMargins(), QMargins(11, 2, 11, 2));
    EXPECT_TRUE(s.ArrowShows("CollapsableArrowDown"));
    testutil::SaveScreen(&s.w, "collapsible_collapsed");

    // Collapse, collapse, expand: the margins of the registered layout return.
    s.c->SetExpanded(false);
    s.ClickHeader();
    EXPECT_TRUE(s.c->IsExpanded());
    EXPECT_TRUE(s.hides->isVisible());
    EXPECT_EQ(s.inner->contentsMargins(), QMargins(7, 5, 3, 1));
    EXPECT_EQ(s.c->m_pLayout->contentsMargins(), QMargins(11, 2, 11, 11));
    EXPECT_TRUE(s.ArrowShows("CollapsableArrowUp"));
    EXPECT_EQ(spy.count(), 3);
}

TEST_F(Collapsible, ChangedMarkSwitchesTheArrow)
{
    Section s;
    s.ClickHeader();
    s.c->SetChanged(true);
    EXPECT_EQ(s.c->ArrowIconName(), "CollapsableArrowDown_Changed");
    EXPECT_TRUE(s.ArrowShows("CollapsableArrowDown_Changed"));
    testutil::SaveScreen(&s.w, "collapsible_changed");
    s.c->SetChanged(false);
    EXPECT_TRUE(s.ArrowShows("CollapsableArrowDown"));
}

TEST_F(Collapsible, FixedSectionIgnoresClicksAndReturnsToItsState)
{
    Section s;
    s.ClickHeader();  // collapsed by the user
    s.c->SetCollapsible(false);
    EXPECT_TRUE(s.c->IsExpanded());
    EXPECT_TRUE(s.hides->isVisible());
    EXPECT_FALSE(s.c->m_pArrowLabel->isVisible());

    QSignalSpy spy(s.c, &HDRCollapsible::collapse);
    s.ClickHeader();
    EXPECT_TRUE(s.c->IsExpanded());
    EXPECT_EQ(spy.count(), 0);

    s.c->SetCollapsible(true);
    EXPECT_FALSE(s.c->IsExpanded());
    EXPECT_FALSE(s.hides->isVisible());
    EXPECT_TRUE(s.c->m_pArrowLabel->isVisible());
}

TEST_F(Collapsible, ToolTipMovesToTheTitle)
{
    Section s;
    s.c->setToolTip("Hilfe");
    s.c->MoveToolTipToTitle();
    EXPECT_EQ(s.c->m_pTitleLabel->toolTip(), "Hilfe");
    EXPECT_TRUE(s.c->toolTip().isEmpty());
}

}  // namespace

}  // namespace collapsible_test
