// The undo timeline dock over real snapshot folders in the test HOME: entries,
// removal with renumbering, clearing, the clean-up rule and the title.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QApplication>
#include <QEnterEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/widgets/exposurelabel.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/windowhooks.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"
#include "gui/tools/folderutils.h"
#include "gui/tools/toolwindows.h"

namespace timelinedock_test {

namespace {

constexpr const char* kHoverPhoto = "/usr/share/backgrounds/mate/nature/GreenMeadow.jpg";

std::string ScreensDir()
{
    std::error_code ec;
    std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    while (!p.empty() && p != p.root_path() && !std::filesystem::exists(p / "CMakeCache.txt")) p = p.parent_path();
    if (p.empty() || p == p.root_path()) p = std::filesystem::temp_directory_path();
    p /= "screens";
    std::filesystem::create_directories(p, ec);
    return p.string();
}

double g_dFreeGB = 100.0;
double FakeFree() { return g_dFreeGB; }

void WriteLevel(int level, qint64 bytes, const QByteArray& mark)
{
    const QString folder = HDRTimelineDockWidget::LevelFolder(level);
    QDir().mkpath(folder + "/undo.brivexdata");
    QFile f(folder + "/undo.brivexdata/CMap0000.dat");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(int(bytes), 'x'));
    QFile m(folder + "/mark.txt");
    ASSERT_TRUE(m.open(QIODevice::WriteOnly));
    m.write(mark);
}

QByteArray Mark(int level)
{
    QFile m(HDRTimelineDockWidget::LevelFolder(level) + "/mark.txt");
    return m.open(QIODevice::ReadOnly) ? m.readAll() : QByteArray();
}

class TimelineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        FolderUtils::RemoveDir(HDRTimelineDockWidget::SettingsFolder());
        QDir().mkpath(HDRTimelineDockWidget::SettingsFolder());
        g_dFreeGB = 100.0;
        HDRTimelineDockWidget::SetFreeSpaceProbe(&FakeFree);
        m_pDock = std::make_unique<HDRTimelineDockWidget>("Timeline Window", nullptr);
        m_pDock->m_fnSetUndoLevel = [this](int l) { m_levels.push_back(l); m_iLevel = l; };
        m_pDock->m_fnUndoLevel = [this] { return m_iLevel; };
        m_thumb.assign(160 * 120 * 3, 0);
        for (size_t i = 0; i < m_thumb.size(); i += 3) m_thumb[i] = 60000;
    }
    void TearDown() override
    {
        m_pDock.reset();
        HDRTimelineDockWidget::SetFreeSpaceProbe(nullptr);
        MP_UI_Exit();
    }
    void AddLevels(int n, qint64 bytes = 1000)
    {
        for (int i = 0; i < n; ++i) {
            WriteLevel(i, bytes, QByteArray::number(i));
            m_pDock->AddUndoPoint(m_thumb.data(), i, QString("Caption %1").arg(i), true);
            m_iLevel = i;
        }
    }
    std::unique_ptr<HDRTimelineDockWidget> m_pDock;
    std::vector<quint16> m_thumb;
    std::vector<int> m_levels;
    int m_iLevel = -1;
};

TEST_F(TimelineTest, EntriesShowTheirPictureAndTheNewestIsHighlighted)
{
    AddLevels(3);
    ASSERT_EQ(m_pDock->m_vecFrames.size(), 3);
    EXPECT_EQ(m_pDock->m_iCurrentLevel, 2);
    const QImage shot = m_pDock->m_vecLabels[0]->pixmap().toImage();
    ASSERT_EQ(shot.size(), QSize(160, 120));
    EXPECT_GT(qRed(shot.pixel(80, 60)), 200);
    EXPECT_LT(qGreen(shot.pixel(80, 60)), 20);
    EXPECT_TRUE(m_pDock->m_vecLabels[2]->m_bHighlighted);
    EXPECT_FALSE(m_pDock->m_vecLabels[0]->m_bHighlighted);
    EXPECT_TRUE(m_pDock->windowTitle().startsWith("Timeline Window - 3 "));
    EXPECT_TRUE(m_pDock->windowTitle().contains("100.00 GB")) << m_pDock->windowTitle().toStdString();
}

TEST_F(TimelineTest, RemovingAnEntryRenumbersTheFoldersAbove)
{
    AddLevels(5);
    m_pDock->RemoveUndoPoint(1);
    ASSERT_EQ(m_pDock->m_vecFrames.size(), 4);
    EXPECT_EQ(m_pDock->m_iCurrentLevel, 3);
    EXPECT_EQ(Mark(0), "0");
    EXPECT_EQ(Mark(1), "2");
    EXPECT_EQ(Mark(2), "3");
    EXPECT_EQ(Mark(3), "4");
    EXPECT_FALSE(QFileInfo::exists(HDRTimelineDockWidget::LevelFolder(4)));
    EXPECT_EQ(m_levels, std::vector<int>{3});
    EXPECT_EQ(m_pDock->m_vecCaptions[1], "Caption 2");
    // The hover text of a moved entry names its new folder.
    EXPECT_TRUE(m_pDock->m_vecToolTips[1].contains(HDRTimelineDockWidget::LevelFolder(1) + "/undo.jpg"));
    // An index without an entry changes nothing.
    m_pDock->RemoveUndoPoint(7);
    EXPECT_EQ(m_pDock->m_vecFrames.size(), 4);
}

TEST_F(TimelineTest, ClearKeepsTheEntriesOnlyWhileALoadIsPending)
{
    AddLevels(2);
    m_pDock->m_bLoadPending = true;
    m_pDock->Clear();
    EXPECT_EQ(m_pDock->m_vecFrames.size(), 2);
    EXPECT_EQ(m_pDock->m_iCurrentLevel, -1);
    EXPECT_FALSE(m_pDock->m_bLoadPending);
    m_pDock->Clear();
    EXPECT_TRUE(m_pDock->m_vecFrames.isEmpty());
    EXPECT_TRUE(m_pDock->m_vecLabels.isEmpty());
    // Without entries the title is the base title, folders or not.
    EXPECT_EQ(m_pDock->windowTitle(), "Timeline Window");
}

TEST_F(TimelineTest, FrameTitleShortensLongCaptions)
{
    const QString c25(25, 'a'), c26(26, 'b');
    EXPECT_EQ(HDRTimelineDockWidget::FrameTitle(c25), c25);
    EXPECT_EQ(HDRTimelineDockWidget::FrameTitle(c26), QString(22, 'b') + "...");
    m_pDock->AddUndoPoint(m_thumb.data(), 0, c26, true);
    EXPECT_EQ(m_pDock->m_vecFrames[0]->title(), QString(22, 'b') + "...");
    EXPECT_TRUE(m_pDock->m_vecToolTips[0].contains(c26));
}

TEST(TimelineRule, PointsToRemove)
{
    const struct
    {
        int level;
        double undoGB, freeGB;
        int maxLevels;
        double wanted;
        int expected;
    } cases[] = {
        {6, 2.1, 20.0, 5, 10.0, 2},     // 7 points, 5 allowed
        {6, 0.7, 9.75, 5, 10.0, 2},     // max(2, trunc(0.25 / 0.1))
        {6, 0.7, 9.0, 5, 10.0, 10},     // space decides: 1.0 / 0.1
        {3, 0.4, 20.0, 5, 10.0, -1},    // enough of both
        {3, 0.4, -1.0, 5, 10.0, -1},    // free space unknown
        {3, -1.0, 1.0, 5, 10.0, -1},    // no undo data
        {0, 0.4, 1.0, 5, 10.0, -1},     // one point stays
        {3, 0.4, 9.95, 50, 10.0, 0},    // less than one average point missing
    };
    for (const auto& c : cases)
        EXPECT_EQ(HDRTimelineDockWidget::PointsToRemove(c.level, c.undoGB, c.freeGB, c.maxLevels, c.wanted),
                  c.expected)
            << c.level << " " << c.undoGB << " " << c.freeGB;
}

TEST_F(TimelineTest, CleanUpRemovesOldestPointsButNeverTheLast)
{
    AddLevels(4);
    m_pDock->CleanUpUndoPoints(2, 1.0, 0);
    EXPECT_EQ(m_pDock->m_vecFrames.size(), 4);

    // The level limit: two points remain, the newest ones.
    m_pDock->CleanUpUndoPoints(2, 1.0, 3);
    EXPECT_EQ(m_pDock->m_vecFrames.size(), 2);
    EXPECT_EQ(Mark(0), "2");
    EXPECT_EQ(Mark(1), "3");

    // No space at all: everything but one point goes.
    g_dFreeGB = 0.5;
    m_pDock->CleanUpUndoPoints(50, 1000.0, 5);
    EXPECT_EQ(m_pDock->m_vecFrames.size(), 1);
    EXPECT_EQ(Mark(0), "3");
    EXPECT_EQ(m_pDock->m_iCurrentLevel, 0);
}


// ---- user actions on the entries -------------------------------------------

bool AlwaysAsk() { return true; }
bool NeverAsk() { return false; }

class TimelineActionTest : public TimelineTest
{
protected:
    void SetUp() override
    {
        TimelineTest::SetUp();
        m_previousModal = GUI::SetModalAnswerMode([this](const GUI::SModalRequest& r) { m_unanswered << r.m_strCaption; });
        GUI::Hooks::SetAutoSafeBoxChecked(&AlwaysAsk);
        // The main window's side of saving and loading a point.
        m_pDock->m_fnResultCounter = [this] { return m_iResultCounter; };
        m_pDock->m_fnSaveUndoLevel = [this] {
            ++m_iSaves;
            const int L = m_iLevel + 1;
            WriteLevel(L, 1000, QByteArray::number(L));
            m_iLevel = L;
            m_iResultCounter = 2;
            m_pDock->AddUndoPoint(m_thumb.data(), L, QString("Caption %1").arg(L), true);
        };
        m_pDock->m_fnLoadUndoLevel = [this](int level) {
            m_loads.push_back(level);
            const int kept = m_pDock->m_iCurrentLevel;
            m_pDock->Clear();  // the project reset
            m_pDock->m_iCurrentLevel = kept;
            m_pDock->UpdateWindowTitle();
        };
    }
    void TearDown() override
    {
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previousModal));
        GUI::Hooks::SetAutoSafeBoxChecked(nullptr);
        TimelineTest::TearDown();
    }
    std::vector<bool> Highlights() const
    {
        std::vector<bool> v;
        for (HDRExposureLabel* l : m_pDock->m_vecLabels) v.push_back(l->m_bHighlighted);
        return v;
    }

    GUI::UnansweredHandler m_previousModal;
    QStringList m_unanswered;
    int m_iResultCounter = 2;
    int m_iSaves = 0;
    std::vector<int> m_loads;
};

TEST_F(TimelineActionTest, DeletingAnEntryAsksFirst)
{
    const struct
    {
        const char* answer;  // null: the box is closed
        bool removed;
    } cases[] = {{"Ja", true}, {"Nein", false}, {nullptr, false}};
    for (const auto& c : cases) {
        m_pDock->Clear();
        m_iLevel = -1;
        FolderUtils::RemoveDir(HDRTimelineDockWidget::SettingsFolder());
        AddLevels(5);
        QString title;
        if (c.answer)
            GUI::PushModalAnswer(testutil::ClickButton(QString::fromUtf8(c.answer), &title));
        else
            GUI::PushModalAnswer([&title](GUI::SModalRequest& r) {
                title = r.m_pDialog->windowTitle();
                r.m_pDialog->close();
            });
        QTest::mouseClick(m_pDock->m_vecDeleteButtons[1], Qt::LeftButton);
        const std::string what = c.answer ? c.answer : "closed";
        EXPECT_EQ(GUI::PendingModalAnswers(), 0) << what;
        EXPECT_EQ(title, QString::fromUtf8("Löschen eines Undo-Punktes")) << what;
        if (c.removed) {
            ASSERT_EQ(m_pDock->m_vecFrames.size(), 4) << what;
            EXPECT_EQ(m_pDock->m_iCurrentLevel, 3);
            const QByteArray marks[4] = {"0", "2", "3", "4"};
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(Mark(i), marks[i]) << i;
                EXPECT_TRUE(m_pDock->m_vecToolTips[i].contains(HDRTimelineDockWidget::LevelFolder(i) + "/undo.jpg"))
                    << i;
            }
            EXPECT_FALSE(QFileInfo::exists(HDRTimelineDockWidget::LevelFolder(4)));
        } else {
            EXPECT_EQ(m_pDock->m_vecFrames.size(), 5) << what;
            for (int i = 0; i < 5; ++i) EXPECT_EQ(Mark(i), QByteArray::number(i)) << what;
        }
    }
    EXPECT_TRUE(m_unanswered.isEmpty());

    // With the security query off there is no question.
    GUI::Hooks::SetAutoSafeBoxChecked(&NeverAsk);
    const int before = int(m_pDock->m_vecFrames.size());
    QTest::mouseClick(m_pDock->m_vecDeleteButtons[0], Qt::LeftButton);
    EXPECT_EQ(m_pDock->m_vecFrames.size(), before - 1);
    EXPECT_EQ(Mark(0), "1");
    EXPECT_TRUE(m_unanswered.isEmpty());
}

TEST_F(TimelineActionTest, LoadingAPointSavesTheNewResultFirst)
{
    const struct
    {
        int counter;
        bool doubleClick;
        int saves;
    } cases[] = {
        {3, false, 0},  // the load button saves above 3
        {4, false, 1},
        {2, true, 0},   // the double click above 2
        {3, true, 1},
    };
    for (const auto& c : cases) {
        m_pDock->Clear();
        m_iLevel = -1;
        m_iSaves = 0;
        m_loads.clear();
        FolderUtils::RemoveDir(HDRTimelineDockWidget::SettingsFolder());
        AddLevels(5);
        m_iResultCounter = c.counter;
        if (c.doubleClick) {
            HDRExposureLabel* pLabel = m_pDock->m_vecLabels[1];
            QObject::connect(pLabel, &HDRExposureLabel::doubleClicked, m_pDock.get(),
                             &HDRTimelineDockWidget::labelDoubleClicked);
            QTest::mouseDClick(pLabel, Qt::LeftButton);
        } else {
            QTest::mouseClick(m_pDock->m_vecLoadButtons[1], Qt::LeftButton);
        }
        const std::string what = std::to_string(c.counter) + (c.doubleClick ? " double click" : " button");
        EXPECT_EQ(m_iSaves, c.saves) << what;
        EXPECT_EQ(m_loads, std::vector<int>{1}) << what;
        ASSERT_EQ(m_pDock->m_vecFrames.size(), 5 + c.saves) << what;
        std::vector<bool> want(size_t(5 + c.saves), false);
        want[1] = true;
        EXPECT_EQ(Highlights(), want) << what;
        EXPECT_EQ(m_pDock->m_iCurrentLevel, 4 + c.saves) << what;
        EXPECT_FALSE(m_pDock->m_bLoadPending) << what;
    }
}

TEST_F(TimelineActionTest, ARenameThatFailsStopsTheRenumbering)
{
    AddLevels(5);
    // Level 3's folder has gone missing: 3 cannot move down, and 4 must not
    // jump over the gap.
    FolderUtils::RemoveDir(HDRTimelineDockWidget::LevelFolder(3));
    testing::internal::CaptureStdout();
    m_pDock->RemoveUndoPoint(1);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Could not rename"), std::string::npos) << log;
    EXPECT_EQ(Mark(1), "2");
    EXPECT_FALSE(QFileInfo::exists(HDRTimelineDockWidget::LevelFolder(3)));
    EXPECT_EQ(Mark(4), "4");
    EXPECT_EQ(m_pDock->m_vecFrames.size(), 4);
}

TEST_F(TimelineActionTest, HoverShowsTheEscapedPreviewTextAndClosingTellsTheWindow)
{
    const QString caption = "<b>Mo</b> & 'x'";
    m_pDock->AddUndoPoint(m_thumb.data(), 0, caption, true);
    const QString html = m_pDock->m_vecToolTips[0];
    EXPECT_TRUE(html.startsWith("<H3>&lt;b&gt;Mo&lt;/b&gt; &amp; &#39;x&#39;<br/></H3><img src = '")) << html.toStdString();
    EXPECT_FALSE(html.contains(caption));

    m_pDock->resize(800, 193);
    m_pDock->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pDock.get(), testutil::kPatienceMs));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), m_pDock->m_vecLabels[0]->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(m_pDock->m_vecLabels[0], &enter);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), html);
    QToolTip::hideText();

    // The preview box is centred on the main window.
    EXPECT_EQ(HDRTimelineDockWidget::HoverTextPosition(QRect(0, 0, 1920, 1080), QRect(100, 50, 1600, 1000)),
              QPoint(100 + 800 - 330, 50 + 500 - 255));

    QSignalSpy closed(m_pDock.get(), &HDRTimelineDockWidget::SigClosed);
    m_pDock->close();
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(TimelineActionTest, ScreenshotWithThreeEntriesAndAHoverText)
{
    QDir().mkpath(HDRTimelineDockWidget::LevelFolder(1));
    const QImage photo(kHoverPhoto);
    ASSERT_FALSE(photo.isNull());
    const QImage preview = photo.scaled(640, 480, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    ASSERT_TRUE(preview.save(HDRTimelineDockWidget::LevelFolder(1) + "/undo.png"));
    const char* captions[3] = {"Mo Dez 14 2026 - 21:04:11", "Di Dez 15 2026 - 07:31:02",
                               "Di Dez 15 2026 - 07:45:57"};
    for (int i = 0; i < 3; ++i) {
        const QImage small = photo.scaled(160, 120).convertToFormat(QImage::Format_RGB888);
        std::vector<quint16> thumb(160 * 120 * 3);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) {
                const QRgb c = small.pixel(x, y);
                const int shift = i * 40;
                quint16* p = &thumb[size_t(y * 160 + x) * 3];
                p[0] = quint16(std::min(255, qRed(c) + shift) * 257);
                p[1] = quint16(qGreen(c) * 257);
                p[2] = quint16(std::max(0, qBlue(c) - shift) * 257);
            }
        WriteLevel(i, 2000, QByteArray::number(i));
        m_pDock->AddUndoPoint(thumb.data(), i, captions[i], true);
    }
    m_pDock->resize(760, 193);
    m_pDock->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pDock.get(), testutil::kPatienceMs));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), m_pDock->m_vecLabels[1]->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(m_pDock->m_vecLabels[1], &enter);
    ASSERT_TRUE(QToolTip::isVisible());
    QWidget* pTip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) pTip = w;
    // The tip's text loaded its picture as it was set (the size below shows it).
    ASSERT_NE(pTip, nullptr);
    const QImage dock = m_pDock->grab().toImage();
    const QImage tip = pTip->grab().toImage();
    QImage shot(std::max(dock.width(), tip.width()), dock.height() + tip.height() + 8, QImage::Format_ARGB32);
    shot.fill(Qt::darkGray);
    QPainter painter(&shot);
    painter.drawImage(0, 0, dock);
    painter.drawImage(0, dock.height() + 8, tip);
    painter.end();
    QToolTip::hideText();
    EXPECT_GT(tip.height(), 300);  // the preview picture is in it
    EXPECT_TRUE(shot.save(QString::fromStdString(ScreensDir()) + "/timeline_dock.png"));
}

}  // namespace

}  // namespace timelinedock_test
