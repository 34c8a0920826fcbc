// The exposure strip: which exposures get entries, selection, clicks,
// sizes by screen class and lazy thumbnails that develop only when visible.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "engine/dispatch/mp_startup.h"
#include "gui/raw/crawmodule.h"
#include "gui/raw/module/rawmoduleexposure.h"
#include "gui/raw/module/rawmoduleimage.h"
#include "tests/gui/raw/raw_label_util.h"

namespace rawstrip_test {

namespace {

struct Flags
{
    bool synthetic = false, master = false, dark = false;
};

void Build(CExposureSeries& s, std::initializer_list<Flags> flags, bool photo = false)
{
    int i = 0;
    for (const Flags& f : flags) {
        CExposure* e = photo ? rawtest::PhotoExposure(320, 240) : rawtest::BareExposure(64, 48, 32, 24);
        e->m_bSynthetic = f.synthetic;
        e->m_bMaster = f.master;
        e->m_bDark = f.dark;
        e->m_strFileName = QString("exposure_%1.jpg").arg(i++);
        rawtest::AddExposure(s, e);
    }
}

std::vector<int> Indices(const CRawModuleExposureSeries& strip)
{
    std::vector<int> v;
    for (const CRawModuleExposure* e : strip.m_Entries) v.push_back(e->m_iExposureIndex);
    return v;
}

TEST(RawExposureStrip, FillTakesRealExposuresAndSelectsTheLastMaster)
{
    const struct
    {
        std::initializer_list<Flags> flags;
        std::vector<int> indices;
        bool visible;
        int current;
    } cases[] = {
        {{{}}, {0}, false, -1},
        {{{}, {true}, {true}, {}}, {0, 3}, true, -1},
        {{{false, true}, {}, {false, true}}, {0, 1, 2}, true, 2},
        {{{}, {false, false, true}, {false, true}}, {0, 2}, true, 1},
    };
    int n = 0;
    for (const auto& c : cases) {
        ++n;
        CExposureSeries series;
        Build(series, c.flags);
        QWidget top;
        CRawModuleExposureSeries strip(&top);
        top.show();
        strip.Fill();
        EXPECT_EQ(Indices(strip), c.indices) << n;
        EXPECT_EQ(strip.isVisible(), c.visible) << n;
        EXPECT_EQ(strip.CurrentIndex(), c.current) << n;
    }
    // Without a series the strip is empty and hidden.
    QWidget top;
    CRawModuleExposureSeries strip(&top);
    top.show();
    strip.Fill();
    EXPECT_TRUE(strip.m_Entries.isEmpty());
    EXPECT_FALSE(strip.isVisible());
}

TEST(RawExposureStrip, ClicksSelectAndAskForTheView)
{
    CExposureSeries series;
    Build(series, {{}, {false, true}, {}});
    CRawModuleExposureSeries strip(nullptr);
    strip.resize(300, 700);
    strip.Fill();
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    QSignalSpy updates(&strip, &CRawModuleExposureSeries::SigUpdate);
    ASSERT_EQ(strip.CurrentIndex(), 1);
    // Clicking the selected entry again still asks for the view.
    QTest::mouseClick(strip.m_Entries[1]->m_pThumbnail, Qt::LeftButton);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 5u);
    QTest::mouseClick(strip.m_Entries[2], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(strip.CurrentIndex(), 2);
    EXPECT_EQ(updates.count(), 2);
    strip.OnExposureClicked(7);
    EXPECT_EQ(strip.CurrentIndex(), 2);
    EXPECT_EQ(updates.count(), 3);
    // Titles carry the file name; scrolling without busy thumbnails is quiet.
    EXPECT_EQ(strip.m_Entries[0]->title(), "exposure_0.jpg");
    EXPECT_TRUE(strip.m_Entries[1]->m_pMasterLabel->isVisible());
    EXPECT_FALSE(strip.m_Entries[0]->m_pMasterLabel->isVisible());
    strip.OnSliderValueChanged(3);
    EXPECT_EQ(updates.count(), 3);
}

TEST(RawExposureStrip, ThumbnailSizeFollowsTheScreen)
{
    const struct
    {
        int screen;
        QSize size;
        int stripWidth;
    } cases[] = {{1920, {210, 157}, 260}, {2560, {260, 195}, 310}, {3840, {310, 232}, 360}};
    for (const auto& c : cases) {
        MP_UI_Init("", 4, c.screen, 1080);
        CExposureSeries series;
        Build(series, {{}, {}});
        CRawModuleExposureSeries strip(nullptr);
        strip.Fill();
        EXPECT_EQ(strip.m_Entries[0]->m_pThumbnail->size(), c.size) << c.screen;
        EXPECT_EQ(strip.width(), c.stripWidth) << c.screen;
    }
    MP_UI_Init("", 4, 1920, 1080);
}

// The window's order: view first, then the strip; every finish refreshes.
TEST(RawExposureStrip, VisibleThumbnailsDevelopAfterTheViewOneByOne)
{
    CRawModule module(nullptr);
    module.Clear();  // current values = defaults, as when the window opens
    CExposureSeries series;
    Build(series, {{false, true}, {}, {}, {}}, true);
    QWidget top;
    top.resize(600, 440);
    CRawModuleImage view(&top);
    view.setGeometry(0, 0, 300, 300);
    CRawModuleExposureSeries strip(&top);
    strip.setGeometry(320, 0, 260, 430);  // about two entries visible
    strip.Fill();
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));

    std::vector<CRawModuleLabel*> started;
    auto record = [&](CRawModuleLabel* l) {
        if (l->m_bCalculating && (started.empty() || started.back() != l)) started.push_back(l);
    };
    auto update = [&](bool recalc) {
        view.UpdateImage(recalc, strip.m_Entries[strip.CurrentIndex()]->m_iExposureIndex, module.m_sCurrentData);
        record(&view);
        strip.UpdateThumbnails(recalc, module.m_sCurrentData);
        for (CRawModuleExposure* e : strip.m_Entries) record(e->m_pThumbnail);
    };
    auto onUpdate = [&](quint32) { update(false); };
    QObject::connect(&view, &CRawModuleLabel::SigUpdate, &top, onUpdate);
    for (CRawModuleExposure* e : strip.m_Entries)
        QObject::connect(e->m_pThumbnail, &CRawModuleLabel::SigUpdate, &top, onUpdate);
    QObject::connect(&strip, &CRawModuleExposureSeries::SigUpdate, &top, onUpdate);

    update(true);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], &view);
    QTRY_VERIFY_WITH_TIMEOUT(g_RawModuleCalcThread == nullptr && !strip.m_Entries[1]->m_pThumbnail->m_bBusy, 60000);
    EXPECT_FALSE(view.m_bBusy);
    // The scrolled-out entries still wait.
    EXPECT_TRUE(strip.m_Entries[3]->m_pThumbnail->m_bBusy);
    EXPECT_EQ(strip.m_Entries[3]->m_pThumbnail->m_iShownImage, 0);
    const std::vector<CRawModuleLabel*> firstRound(started);
    ASSERT_GE(firstRound.size(), 3u);
    EXPECT_EQ(firstRound[1], strip.m_Entries[0]->m_pThumbnail);
    EXPECT_EQ(firstRound[2], strip.m_Entries[1]->m_pThumbnail);

    strip.verticalScrollBar()->setValue(strip.verticalScrollBar()->maximum());
    QTRY_VERIFY_WITH_TIMEOUT(g_RawModuleCalcThread == nullptr && !strip.m_Entries[3]->m_pThumbnail->m_bBusy, 60000);
    EXPECT_EQ(strip.m_Entries[3]->m_pThumbnail->m_iShownImage, 2);
    EXPECT_FALSE(module.m_bInputLocked);
    strip.verticalScrollBar()->setValue(0);
    EXPECT_TRUE(strip.grab().save(QString::fromStdString(rawtest::ScreensDir() + "/raw-strip.png")));
}

}  // namespace

}  // namespace rawstrip_test
