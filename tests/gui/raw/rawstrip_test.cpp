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
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/raw/raw_label_util.h"
#include "tests/gui/raw/raw_window_util.h"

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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip, testutil::kPatienceMs));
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

// ---------------------------------------------------------------- in the window

struct Kind
{
    bool synthetic = false, master = false, dark = false, flat = false;
};
const Kind kPlain{}, kMaster{false, true}, kSynthetic{true}, kDark{false, false, true}, kFlat{false, false, false, true};

class RawStripInWindow : public rawtest::RawWindow
{
protected:
    // A series of real photos, each of its own size, so the picture the view
    // shows tells which exposure it developed.
    void UseSeries(std::initializer_list<Kind> kinds)
    {
        auto series = std::make_unique<CExposureSeries>();
        int i = 0;
        for (const Kind& k : kinds) {
            CExposure* e = rawtest::PhotoExposure(SizeOf(i).width(), SizeOf(i).height());
            e->m_bSynthetic = k.synthetic;
            e->m_bMaster = k.master;
            e->m_bDark = k.dark;
            e->m_bFlat = k.flat;
            e->m_strFileName = QString("exposure_%1.jpg").arg(i++);
            e->m_strMake = "Kavo";
            e->m_strModel = "K1";
            rawtest::AddExposure(*series, e);
            if (k.master || !series->m_pMaster) series->m_pMaster = e;
        }
        m_pSeries = std::move(series);
        g_pCurrentExposureSeries = m_pSeries.get();
    }
    static QSize SizeOf(int i) { return QSize(160 + 32 * i, 120 + 24 * i); }

    // The exposure whose pixels the view developed and shows, or -1.
    int Developed()
    {
        CRawModuleImage* view = W().m_pImage;
        if (view->m_iShownImage != 2 || !view->m_Source.pPixels) return -1;
        for (int i = 0; i < m_pSeries->m_vecExposures.size(); ++i) {
            const CExposure* e = m_pSeries->m_vecExposures[i];
            if (view->m_Source.pPixels == e->m_pBuffer) {
                EXPECT_EQ(view->pixmap().size(), SizeOf(i));
                return i;
            }
        }
        ADD_FAILURE() << "the view developed no exposure of the series";
        return -1;
    }

    CRawModuleExposure* Entry(int position) { return W().m_pExposureSeries->m_Entries[position]; }
};

TEST_F(RawStripInWindow, TheViewDevelopsTheSelectedEntrysExposure)
{
    const struct
    {
        const char* name;
        std::initializer_list<Kind> kinds;
        int developed;
    } rows[] = {
        {"synthetic, master, synthetic", {kSynthetic, kMaster, kSynthetic}, 1},
        {"dark and flat before the master", {kDark, kFlat, kPlain, kMaster}, 3},
        {"two synthetic, master, plain", {kSynthetic, kSynthetic, kMaster, kPlain}, 2},
        {"the later of two masters", {kPlain, kSynthetic, kMaster, kMaster}, 3},
        {"one photo, strip hidden", {kMaster}, 0},
        {"master first", {kMaster, kSynthetic, kPlain}, 0},
        {"no master: nothing selected", {kSynthetic, kPlain, kPlain}, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        UseSeries(row.kinds);
        int developed = -2;
        RunWindow([&] {
            WaitIdle();
            developed = Developed();
            Click(W().m_pLowerControls->m_pCloseButton);
        });
        EXPECT_EQ(developed, row.developed);
    }
}

TEST_F(RawStripInWindow, AClickedThumbnailAfterASkippedExposureIsDevelopedInTheView)
{
    UseSeries({kMaster, kSynthetic, kPlain, kDark, kPlain});
    RunWindow([&] {
        WaitIdle();
        CRawModuleExposureSeries* strip = W().m_pExposureSeries;
        ASSERT_EQ(strip->m_Entries.size(), 3);
        EXPECT_EQ(Developed(), 0);
        const struct
        {
            int position, developed;
        } clicks[] = {{1, 2}, {2, 4}, {0, 0}};
        for (const auto& c : clicks) {
            SCOPED_TRACE(c.position);
            strip->ensureWidgetVisible(Entry(c.position));
            WaitIdle();
            QTest::mouseClick(Entry(c.position)->m_pThumbnail, Qt::LeftButton);
            WaitIdle();
            EXPECT_EQ(strip->CurrentIndex(), c.position);
            EXPECT_EQ(Developed(), c.developed);
        }
        testutil::SaveScreen(&W(), "raw_strip_clicked");
        Click(W().m_pLowerControls->m_pCloseButton);
    });
}

// The window's order: view first, then the strip from the top, one at a
// time; thumbnails scrolled out of view wait until they are scrolled in.
TEST_F(RawStripInWindow, VisibleThumbnailsDevelopAfterTheViewOneByOne)
{
    UseSeries({kSynthetic, kMaster, kPlain, kPlain, kPlain, kPlain, kPlain, kPlain, kPlain});
    RunWindow([&] {
        CRawModuleExposureSeries* strip = W().m_pExposureSeries;
        // Done once nothing runs and no thumbnail in view is waiting.
        auto settled = [&] {
            if (g_RawModuleCalcThread || W().m_bInputLocked || W().m_pImage->m_bBusy) return false;
            for (CRawModuleExposure* e : strip->m_Entries)
                if (e->m_pThumbnail->m_bBusy && !e->m_pThumbnail->visibleRegion().isEmpty()) return false;
            return true;
        };
        // The opening round has begun before the window is handed over.
        ASSERT_TRUE(QTest::qWaitFor(settled, testutil::kPatienceMs));
        ASSERT_EQ(strip->m_Entries.size(), 8);
        std::vector<CRawModuleLabel*> finished;
        std::vector<QMetaObject::Connection> connections;
        auto record = [&](CRawModuleLabel* l) {
            connections.push_back(
                QObject::connect(l, &CRawModuleLabel::SigUpdate, &W(), [&finished, l] { finished.push_back(l); }));
        };
        record(W().m_pImage);
        for (CRawModuleExposure* e : strip->m_Entries) record(e->m_pThumbnail);
        // What a changed value asks for: the view and the thumbnails again.
        W().OnUpdate(1 | 2);
        ASSERT_TRUE(QTest::qWaitFor(settled, testutil::kPatienceMs));
        ASSERT_FALSE(finished.empty());
        EXPECT_EQ(finished[0], W().m_pImage);
        EXPECT_EQ(Developed(), 1);
        // Visible thumbnails follow from the top; the last one is out of view.
        CRawModuleExposureLabel* last = Entry(7)->m_pThumbnail;
        EXPECT_TRUE(last->visibleRegion().isEmpty());
        EXPECT_TRUE(last->m_bBusy);
        EXPECT_EQ(last->m_iShownImage, 0);
        ASSERT_GE(finished.size(), 3u);
        EXPECT_EQ(finished[1], Entry(0)->m_pThumbnail);
        EXPECT_EQ(finished[2], Entry(1)->m_pThumbnail);
        for (size_t k = 1; k < finished.size(); ++k) EXPECT_EQ(finished[k], Entry(int(k) - 1)->m_pThumbnail) << k;

        strip->verticalScrollBar()->setValue(strip->verticalScrollBar()->maximum());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !last->m_bBusy && g_RawModuleCalcThread == nullptr; }, testutil::kPatienceMs));
        EXPECT_EQ(last->m_iShownImage, 2);
        EXPECT_FALSE(W().m_bInputLocked);
        // The view kept the exposure it showed.
        EXPECT_EQ(Developed(), 1);
        strip->verticalScrollBar()->setValue(0);
        EXPECT_TRUE(strip->grab().save(QString::fromStdString(rawtest::ScreensDir() + "/raw-strip.png")));
        for (const QMetaObject::Connection& c : connections) QObject::disconnect(c);
        Click(W().m_pLowerControls->m_pCloseButton);
    });
}

}  // namespace

}  // namespace rawstrip_test
