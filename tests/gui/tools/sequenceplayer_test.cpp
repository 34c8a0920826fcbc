// The sequence player: its arithmetic on plain inputs, and the real dialog on
// a series of real photos driven by clicks and drags.
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "document/docservices.h"
#include "document/exposureseries.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/modalseam.h"
#include "gui/tools/sequenceplayer.h"
#include "tests/common/gui_test_util.h"

namespace sequenceplayer_test {

namespace {

using namespace SequenceMath;

TEST(SequenceMath, FramesOfThreeImages)
{
    SSequenceFrame f;
    PrepareFrame(f, 3);
    ASSERT_EQ(f.m_uiTotal, 511u);
    EXPECT_FLOAT_EQ(f.m_fStep, (1.0f / 3.0f) * 0.001f);
    const struct
    {
        float position;
        uint32_t first, second;
        float fraction;
    } cases[] = {
        {0.0f, 0, 1, 0.0f},        {0.25f, 0, 1, 127.0f / 256.0f}, {0.499f, 0, 1, 254.0f / 256.0f},
        {0.5f, 1, 2, 0.0f},        {0.99f, 1, 2, 250.0f / 256.0f}, {1.0f, 1, 2, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        UpdateFrame(f, 3, c.position);
        EXPECT_EQ(f.m_uiFirst, c.first);
        EXPECT_EQ(f.m_uiSecond, c.second);
        EXPECT_FLOAT_EQ(f.m_fFraction, c.fraction);
    }
    // One image, or a frame never prepared, changes nothing.
    SSequenceFrame g = f;
    UpdateFrame(g, 1, 0.2f);
    EXPECT_EQ(g.m_uiFirst, f.m_uiFirst);
    SSequenceFrame empty;
    UpdateFrame(empty, 3, 0.7f);
    EXPECT_EQ(empty.m_uiSecond, 0u);
}

TEST(SequenceMath, SpeedRangeFollowsTheImageCount)
{
    const struct
    {
        int n;
        float speedBefore, min, max, def, speedAfter;
    } cases[] = {
        {10, 0.0f, 0.8f, 20.0f, 4.0f, 4.0f},     // after a reset the default is taken
        {10, 50.0f, 0.8f, 20.0f, 4.0f, 20.0f},   // clamped to the new maximum
        {2, 0.0f, 0.2f, 5.0f, 0.8f, 0.8f},
        {2000, 7.0f, 1.0f, 500.0f, 500.0f, 7.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        SSequencePlayerState s;
        s.m_fSpeed = c.speedBefore;
        SetupSpeedRange(s, c.n);
        EXPECT_FLOAT_EQ(s.m_fMinSpeed, c.min);
        EXPECT_FLOAT_EQ(s.m_fMaxSpeed, c.max);
        EXPECT_FLOAT_EQ(s.m_fDefaultSpeed, c.def);
        EXPECT_FLOAT_EQ(s.m_fSpeed, c.speedAfter);
        // Relative speed and back.
        EXPECT_NEAR(SpeedFromRelative(s, RelativeSpeed(s, s.m_fSpeed)), s.m_fSpeed, 1e-3f);
    }
    SSequencePlayerState flat;
    flat.m_fMinSpeed = flat.m_fMaxSpeed = 3.0f;
    EXPECT_EQ(RelativeSpeed(flat, 3.0f), 0.0f);
}

TEST(SequenceMath, TickAdvancesBouncesAndWraps)
{
    SSequenceFrame f;
    PrepareFrame(f, 4);  // step 0.00025 per ms at speed 1
    const struct
    {
        const char* name;
        int mode;
        float direction, position, speed;
        double dt;
        float wantPosition, wantDirection;
    } cases[] = {
        {"ping-pong inside", 0, 1.0f, 0.5f, 4.0f, 100.0, 0.6f, 1.0f},
        {"ping-pong end", 0, 1.0f, 0.95f, 4.0f, 100.0, 1.0f, -1.0f},
        {"ping-pong start", 0, -1.0f, 0.05f, 4.0f, 100.0, 0.0f, 1.0f},
        {"ping-pong back", 0, -1.0f, 0.5f, 4.0f, 100.0, 0.4f, -1.0f},
        {"forward wraps", 1, 1.0f, 0.95f, 4.0f, 100.0, 0.0f, 1.0f},
        {"backward wraps", 2, -1.0f, 0.05f, 4.0f, 100.0, 1.0f, -1.0f},
        {"backward inside", 2, -1.0f, 0.5f, 2.0f, 100.0, 0.45f, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SSequencePlayerState s;
        s.m_iMode = c.mode;
        s.m_fDirection = c.direction;
        s.m_fPosition = c.position;
        s.m_fSpeed = c.speed;
        Advance(s, f, c.dt);
        EXPECT_NEAR(s.m_fPosition, c.wantPosition, 1e-5f);
        EXPECT_EQ(s.m_fDirection, c.wantDirection);
    }
}

TEST(SequenceMath, DefaultStateTolerances)
{
    SSequencePlayerState base;
    SetupSpeedRange(base, 10);  // range 0.8 .. 20: speed tolerance 0.192
    ASSERT_TRUE(IsDefaultState(base));
    const struct
    {
        const char* name;
        void (*change)(SSequencePlayerState&);
        bool isDefault;
    } cases[] = {
        {"speed within", [](SSequencePlayerState& s) { s.m_fSpeed += 0.19f; }, true},
        {"speed beyond", [](SSequencePlayerState& s) { s.m_fSpeed += 0.2f; }, false},
        {"weight within", [](SSequencePlayerState& s) { s.m_fBlendWeight = 0.759f; }, true},
        {"weight beyond", [](SSequencePlayerState& s) { s.m_fBlendWeight = 0.762f; }, false},
        {"forward", [](SSequencePlayerState& s) { s.m_iMode = 1; }, false},
        {"no blend", [](SSequencePlayerState& s) { s.m_bBlendEnabled = false; }, false},
        {"direction only", [](SSequencePlayerState& s) { s.m_fDirection = -1.0f; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SSequencePlayerState s = base;
        c.change(s);
        EXPECT_EQ(IsDefaultState(s), c.isDefault);
    }
}

TEST(SequenceMath, PlayerSizeIsEightyPercent)
{
    EXPECT_EQ(PlayerSize(QSize(1920, 1080)), QSize(1536, 864));
    EXPECT_EQ(PlayerSize(QSize(1366, 768)), QSize(1092, 614));
}

// ---------------------------------------------------------------- the dialog

const char* const kPhotos[] = {"GreenMeadow", "Dune", "Storm", "Aqua", "Garden",
                               "LadyBird", "RainDrops", "TwoWings", "Blinds", "FreshFlower"};

CExposure* PhotoExposure(const QString& name, int w, int h)
{
    QImage img(QStringLiteral("/usr/share/backgrounds/mate/nature/%1.jpg").arg(name));
    if (img.isNull()) img = QImage("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
    const QImage full = img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB888);
    auto* e = new CExposure();
    e->m_iWidth = e->m_iPreviewWidth = w;
    e->m_iHeight = e->m_iPreviewHeight = h;
    EXPECT_TRUE(e->AllocateBuffers());
    for (uint16_t* dst : {e->m_pBuffer, e->m_pPreviewBuffer})
        for (int y = 0; y < h; ++y) {
            const uchar* line = full.constScanLine(y);
            for (int x = 0; x < w * 3; ++x) dst[size_t(y) * size_t(w) * 3 + size_t(x)] = uint16_t(line[x] * 257);
        }
    for (uint16_t* m : {e->m_pWeightMap, e->m_pWeightMapPreview})
        if (m) std::fill(m, m + size_t(w) * size_t(h), uint16_t(40000));
    e->m_strFileName = name + ".jpg";
    return e;
}

std::unique_ptr<CExposureSeries> PhotoSeries(int n, int w = 480, int h = 320)
{
    auto s = std::make_unique<CExposureSeries>();
    for (int i = 0; i < n; ++i) s->m_vecExposures.push_back(PhotoExposure(kPhotos[i % 10], w, h));
    s->m_iWidth = s->m_iPreviewWidth = w;
    s->m_iHeight = s->m_iPreviewHeight = h;
    return s;
}

class SequencePlayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_bPreview = Doc::PreviewSizeMode();
        Doc::SetPreviewSizeMode(false);
        m_previous = GUI::SetModalAnswerMode([](const GUI::SModalRequest&) { ADD_FAILURE() << "unanswered"; });
    }
    void TearDown() override
    {
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previous));
        Doc::SetPreviewSizeMode(m_bPreview);
        g_pCurrentExposureSeries = nullptr;
    }
    // Runs the player modally; the body acts while it is shown.
    void Run(CSequencePlayer& p, const std::function<void()>& body)
    {
        GUI::PushModalAnswer([&](GUI::SModalRequest&) {
            body();
            p.m_pBottomControls->m_pCloseButton->click();
        });
        EXPECT_EQ(p.Show(), GUI::CDialog::eACCEPTED);
    }
    bool m_bPreview = true;
    GUI::UnansweredHandler m_previous;
};

TEST_F(SequencePlayer, PlaysDragsAndContinuesFromTheDraggedPosition)
{
    auto series = PhotoSeries(3);
    CSequencePlayer p(nullptr);
    Run(p, [&] {
        EXPECT_FALSE(p.m_bPlaying);
        EXPECT_EQ(p.m_sFrame.m_uiTotal, 511u);
        EXPECT_FLOAT_EQ(p.m_sState.m_fSpeed, 1.2f);  // 3 / 2.5
        EXPECT_TRUE(p.m_pModeButtons[0]->isChecked());
        EXPECT_FALSE(p.m_pImageLabel->pixmap().isNull());
        EXPECT_FALSE(p.m_pTimelineLabel->pixmap().isNull());
        EXPECT_FALSE(p.m_pBottomControls->m_pDefaultButton->isEnabled());

        QTest::mouseClick(p.m_pPlayButton, Qt::LeftButton);
        ASSERT_TRUE(p.m_bPlaying);
        p.Tick(100.0);  // 1.2 x 1/3000 x 100
        EXPECT_NEAR(p.m_sState.m_fPosition, 0.04f, 1e-5f);

        // Press on the strip at 3/4 of its picture: the position follows and
        // holds while the button is down.
        CSequenceTimelineLabel* t = p.m_pTimelineLabel;
        const QRectF r = t->m_rectImage;
        ASSERT_GT(r.width(), 10.0);
        const QPoint at(int(r.left() + 0.75 * r.width()), int(r.center().y()));
        QTest::mousePress(t, Qt::LeftButton, {}, at);
        EXPECT_NEAR(p.m_sState.m_fPosition, 0.75f, 2.0f / float(r.width()));
        const float held = p.m_sState.m_fPosition;
        p.Tick(200.0);
        EXPECT_EQ(p.m_sState.m_fPosition, held);
        EXPECT_EQ(p.m_sFrame.m_uiFirst, 1u);
        QTest::mouseRelease(t, Qt::LeftButton, {}, at);
        p.Tick(100.0);
        EXPECT_NEAR(p.m_sState.m_fPosition, held + 0.04f, 1e-5f);
        testutil::SaveScreen(&p, QStringLiteral("sequence_player"));

        // Backward mode from the mode row, then pause.
        QTest::mouseClick(p.m_pModeButtons[2], Qt::LeftButton);
        EXPECT_EQ(p.m_sState.m_iMode, 2);
        EXPECT_EQ(p.m_sState.m_fDirection, -1.0f);
        EXPECT_TRUE(p.m_pBottomControls->m_pDefaultButton->isEnabled());
        const float before = p.m_sState.m_fPosition;
        p.Tick(100.0);
        EXPECT_NEAR(p.m_sState.m_fPosition, before - 0.04f, 1e-5f);
        QTest::mouseClick(p.m_pPlayButton, Qt::LeftButton);
        EXPECT_FALSE(p.m_bPlaying);
        const float paused = p.m_sState.m_fPosition;
        p.Tick(100.0);
        EXPECT_EQ(p.m_sState.m_fPosition, paused);
    });
    EXPECT_FALSE(p.m_pTimer->isActive());
}

TEST_F(SequencePlayer, DefaultsButtonRestoresTheDefaultState)
{
    auto series = PhotoSeries(10, 96, 64);
    CSequencePlayer p(nullptr);
    Run(p, [&] {
        QPushButton* def = p.m_pBottomControls->m_pDefaultButton;
        EXPECT_FLOAT_EQ(p.m_sState.m_fMinSpeed, 0.8f);
        EXPECT_FLOAT_EQ(p.m_sState.m_fMaxSpeed, 20.0f);
        EXPECT_FLOAT_EQ(p.m_sState.m_fSpeed, 4.0f);
        EXPECT_FALSE(def->isEnabled());
        QTest::mouseClick(p.m_pTopControls->m_pBlendButton, Qt::LeftButton);
        EXPECT_FALSE(p.m_sState.m_bBlendEnabled);
        EXPECT_TRUE(def->isEnabled());
        QTest::mouseClick(p.m_pModeButtons[1], Qt::LeftButton);
        QTest::mouseClick(def, Qt::LeftButton);
        EXPECT_TRUE(p.m_sState.m_bBlendEnabled);
        EXPECT_EQ(p.m_sState.m_iMode, 0);
        EXPECT_TRUE(p.m_pModeButtons[0]->isChecked());
        EXPECT_TRUE(p.m_pTopControls->m_pBlendButton->isChecked());
        EXPECT_FALSE(def->isEnabled());
        p.m_sState.m_fSpeed = 9.0f;
    });
    // A reset forgets the speed; the next showing takes the default again.
    p.Reset();
    EXPECT_EQ(p.m_sState.m_fSpeed, 0.0f);
    Run(p, [&] { EXPECT_FLOAT_EQ(p.m_sState.m_fSpeed, 4.0f); });
}

TEST_F(SequencePlayer, OneImagePreparesNothing)
{
    auto series = PhotoSeries(1, 96, 64);
    CSequencePlayer p(nullptr);
    Run(p, [&] {
        EXPECT_EQ(p.m_sFrame.m_uiTotal, 0u);
        EXPECT_FLOAT_EQ(p.m_sState.m_fMinSpeed, 0.2f);
        EXPECT_FLOAT_EQ(p.m_sState.m_fMaxSpeed, 500.0f);
        EXPECT_EQ(p.m_sState.m_fDefaultSpeed, 0.0f);
        EXPECT_TRUE(p.m_pImageLabel->pixmap().isNull());
        QTest::mouseClick(p.m_pPlayButton, Qt::LeftButton);
        p.Tick(1000.0);  // nothing to step: the position stays
        EXPECT_EQ(p.m_sState.m_fPosition, 0.0f);
    });
}

}  // namespace

}  // namespace sequenceplayer_test
