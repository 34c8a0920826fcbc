// The undo timeline dock over real snapshot folders in the test HOME: entries,
// removal with renumbering, clearing, the clean-up rule and the title.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>

#include <vector>

#include "engine/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/batch/exposurelabel.h"
#include "gui/tools/folderutils.h"
#include "gui/tools/toolwindows.h"

namespace {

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

}  // namespace
