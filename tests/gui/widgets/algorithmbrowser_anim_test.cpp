// The variant browser's animated grid: grid tables, view size, frame period,
// removing and compressing tiles, clicks against drags, zoom keys, and a
// screenshot with tiles of a real photo.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

#include "gui/widgets/algorithmbrowser.h"
#include "gui/foundation/shortcutsettings.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"

namespace algorithmbrowser_anim_test {

namespace {

// n pictures of w x h; each tile its own colour.
struct Pictures
{
    std::vector<std::vector<unsigned char>> data;
    Pictures(HDRAlgorithmBrowser& b, int n, int w, int h)
    {
        for (int i = 0; i < n; ++i) {
            data.emplace_back(size_t(w) * h * 3, static_cast<unsigned char>(40 + (i * 37) % 200));
            b.SetVariantImage(data.back().data(), i, w, h);
        }
        b.SetNumberOfVariants(n);
    }
};

// Frames until the animation has settled (tiles grown, states faded).
void Frames(HDRAlgorithmBrowser& b, int n)
{
    for (int i = 0; i < n; ++i) b.calcView();
}

// Moves the mouse over tile i and draws a frame, so that it is the hovered one.
void Hover(HDRAlgorithmBrowser& b, int i)
{
    const QPoint c = b.TileRect(i).center();
    ASSERT_TRUE(b.TileRect(i).isValid()) << "tile " << i << " not drawn";
    testutil::HoverTo(b.m_pViewLabel, c);
    b.calcView();
    ASSERT_EQ(b.m_iHovered, i);
}

TEST(AlgorithmBrowserGrid, EveryRowOfBothTablesAndTheirBounds)
{
    const int landscape[][2] = {{1, 1},   {2, 1},   {2, 2},   {3, 2},   {4, 2},   {4, 3},   {5, 3},   {6, 3},
                                {5, 4},   {6, 4},   {6, 5},   {7, 5},   {8, 5},   {9, 5},   {8, 6},   {9, 6},
                                {10, 6},  {11, 6},  {12, 6},  {12, 7},  {14, 7},  {15, 7},  {15, 8},  {16, 8},
                                {17, 8},  {18, 8},  {18, 9},  {19, 9},  {20, 9},  {21, 10}, {22, 10}, {22, 11},
                                {23, 11}, {25, 12}, {26, 12}, {26, 13}, {27, 13}, {27, 14}, {28, 14}, {30, 15}};
    const int portrait[][2] = {{1, 1},  {2, 1},  {3, 1},  {4, 1},  {4, 2},  {5, 2},   {6, 2},   {7, 2},
                               {7, 3},  {8, 3},  {9, 3},  {10, 3}, {10, 4}, {12, 4},  {14, 4},  {15, 4},
                               {15, 5}, {16, 5}, {18, 5}, {20, 6}, {25, 7}, {25, 8},  {30, 9},  {35, 9},
                               {35, 10}, {40, 10}, {40, 11}, {40, 12}};
    struct STable
    {
        bool landscape;
        const int (*rows)[2];
        int count;
        QSize above;
        int aboveFrom;
    } tables[] = {{true, landscape, int(std::size(landscape)), {32, 16}, 451},
                  {false, portrait, int(std::size(portrait)), {42, 13}, 481}};
    for (const STable& t : tables) {
        int previous = 0;
        for (int r = 0; r < t.count; ++r) {
            const QSize grid(t.rows[r][0], t.rows[r][1]);
            const int limit = grid.width() * grid.height();
            // The first and the last count of each row.
            EXPECT_EQ(HDRAlgorithmBrowser::GridFor(previous + 1, t.landscape), grid) << previous + 1;
            EXPECT_EQ(HDRAlgorithmBrowser::GridFor(limit, t.landscape), grid) << limit;
            previous = limit;
        }
        EXPECT_EQ(previous + 1, t.aboveFrom);
        EXPECT_EQ(HDRAlgorithmBrowser::GridFor(t.aboveFrom, t.landscape), t.above);
        EXPECT_EQ(HDRAlgorithmBrowser::GridFor(512, t.landscape), t.above);
    }
}

TEST(AlgorithmBrowserGrid, FramesLayOutTheShownTiles)
{
    const struct
    {
        int n, w, h;
        int columns, rows, shown;
    } cases[] = {{10, 60, 40, 4, 3, 10},    {13, 60, 40, 5, 3, 13},   {171, 60, 40, 19, 9, 171},
                 {172, 60, 40, 20, 9, 172}, {513, 30, 20, 32, 16, 512}, {5, 40, 60, 4, 2, 5}};
    for (const auto& c : cases) {
        HDRAlgorithmBrowser b(nullptr);
        Pictures p(b, c.n, c.w, c.h);
        b.calcView();
        EXPECT_EQ(b.m_iNumVariants, c.shown) << c.n;
        EXPECT_EQ(b.CountShownVariants(), c.shown) << c.n;
        EXPECT_EQ(b.m_iColumns, c.columns) << c.n;
        EXPECT_EQ(b.m_iRows, c.rows) << c.n;
        EXPECT_FLOAT_EQ(b.m_fMarginX, 0.5f / float(c.columns));
    }
}

TEST(AlgorithmBrowserGrid, ViewSizeAndFramePeriod)
{
    EXPECT_EQ(HDRAlgorithmBrowser::ViewSizeForScreen(QSize(1920, 1080)), QSize(1728, 864));
    // Too high at 0.9 and 0.85 of the width; the factor steps in single
    // precision, so 0.8 is a little less.
    EXPECT_EQ(HDRAlgorithmBrowser::ViewSizeForScreen(QSize(2560, 1080)), QSize(2047, 1023));
    const struct
    {
        float mean, period;
    } periods[] = {{5.0f, 16.66f}, {10.6f, 16.66f}, {10.7f, 33.33f}, {20.0f, 33.33f},
                   {32.0f, 50.0f}, {40.0f, 66.66f}, {43.3f, 66.66f}, {43.4f, 100.0f}};
    for (const auto& p : periods)
        EXPECT_FLOAT_EQ(HDRAlgorithmBrowser::SyncTimeForMeanFrame(p.mean), p.period) << p.mean;
}

TEST(AlgorithmBrowserGrid, IgnoredPicturesChangeNothing)
{
    HDRAlgorithmBrowser b(nullptr);
    Pictures p(b, 3, 60, 40);
    std::vector<unsigned char> other(10 * 10 * 3, 9);
    b.m_fAppear[1] = 0.7f;
    b.SetVariantImage(other.data(), 512, 10, 10);
    b.SetVariantImage(other.data(), -1, 10, 10);
    b.SetVariantImage(nullptr, 1, 10, 10);
    b.SetVariantImage(other.data(), 1, 0, 10);
    b.SetVariantImage(other.data(), 1, 10, -3);
    EXPECT_EQ(b.m_pImages[1], p.data[1].data());
    EXPECT_EQ(b.m_iImageWidth[1], 60);
    EXPECT_EQ(b.m_iImageHeight[1], 40);
    EXPECT_FLOAT_EQ(b.m_fAppear[1], 0.7f);
    // A placeholder first in the frame takes its cell; nothing divides by zero.
    b.m_pImages[0] = nullptr;
    b.calcView();
    EXPECT_EQ(b.CountShownVariants(), 3);
}

// The mark of the current tile is a part of a control: 3:1 from the fill it
// lies on, for every fill a style can give (every grey, and hues from pale
// to deep at several saturations), and green: the light green half over the
// fill where that reads, else that green lightened or darkened.
TEST(AlgorithmBrowserGrid, TheCurrentTilesMarkStandsOutFromEveryFill)
{
    std::vector<QRgb> fills;
    for (int v = 0; v < 256; ++v) fills.push_back(qRgb(v, v, v));
    for (int hue = 0; hue < 360; hue += 10)
        for (float saturation : {0.3f, 0.6f, 1.0f})
            for (int l = 1; l < 20; ++l)
                fills.push_back(QColor::fromHslF(float(hue) / 360.0f, saturation, float(l) / 20.0f).rgb());
    for (QRgb fill : fills) {
        const QRgb mark = HDRAlgorithmBrowser::MarkColour(fill);
        const std::string what = QColor(fill).name().toStdString() + " -> " + QColor(mark).name().toStdString();
        EXPECT_GE(testutil::ContrastRatio(mark, fill), 3.0) << what;
        const QRgb half = qRgb((128 + qRed(fill)) / 2, (255 + qGreen(fill)) / 2, (128 + qBlue(fill)) / 2);
        if (testutil::ContrastRatio(half, fill) >= 3.0) {
            EXPECT_EQ(mark & 0xffffffu, half & 0xffffffu) << what << ": the green as drawn reads";
            continue;
        }
        const bool bBlackOrWhite = (mark & 0xffffffu) == 0 || (mark & 0xffffffu) == 0xffffffu;
        EXPECT_TRUE(bBlackOrWhite || (qGreen(mark) > qRed(mark) && qGreen(mark) > qBlue(mark))) << what;
    }
}

// The frame the browser draws marks the current tile in that colour, on the
// view's fill (here the style of the first start).
TEST(AlgorithmBrowserGrid, TheCurrentTileIsMarkedInItsReadableColour)
{
    HDRAlgorithmBrowser b(nullptr);
    Pictures p(b, 4, 60, 40);
    b.m_iCurrent = 2;
    Frames(b, 120);
    const QImage frame = b.m_pViewLabel->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb fill = frame.pixel(1, 1) | 0xff000000u;
    const QRect tile = b.TileRect(2);
    ASSERT_TRUE(tile.isValid());
    // The band just outside the tile, where the dashes lie.
    QHash<QRgb, int> counts;
    for (int y = tile.top() - 7; y <= tile.bottom() + 7; ++y)
        for (int x = tile.left() - 7; x <= tile.right() + 7; ++x)
            if (!tile.adjusted(-2, -2, 2, 2).contains(x, y) && frame.rect().contains(x, y) &&
                (frame.pixel(x, y) | 0xff000000u) != fill)
                ++counts[frame.pixel(x, y) | 0xff000000u];
    QRgb mark = fill;
    int best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            mark = it.key();
        }
    ASSERT_GT(best, 2 * (tile.width() + tile.height())) << "no dashed frame around the current tile";
    EXPECT_EQ(QColor(mark).name().toStdString(), QColor(HDRAlgorithmBrowser::MarkColour(fill)).name().toStdString());
    EXPECT_GE(testutil::ContrastRatio(mark, fill), 3.0)
        << QColor(mark).name().toStdString() << " on " << QColor(fill).name().toStdString();
}

class AlgorithmBrowserInput : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = GUI::SetModalAnswerMode([](const GUI::SModalRequest&) { ADD_FAILURE() << "unanswered request"; });
    }
    void TearDown() override
    {
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previous));
        // The keys a test read stay the program's for later browsers: none again.
        QTemporaryDir empty;
        CShortcutSettings none(empty.filePath(QStringLiteral("shortcuts.ini")));
        HDRAlgorithmBrowser(nullptr).CreateShortcuts(&none);
    }
    // Runs the browser; the body sees it shown and active.
    void Run(HDRAlgorithmBrowser& b, const std::function<void()>& body)
    {
        GUI::PushModalAnswer([&](GUI::SModalRequest&) {
            b.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&b, testutil::kPatienceMs));
            body();
            if (b.isVisible()) b.reject();
        });
        GUI::ExecDialog(&b);
    }
    GUI::UnansweredHandler m_previous;
};

TEST_F(AlgorithmBrowserInput, DeleteKeyMarksInPlaceAndCompressClosesTheGap)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("shortcuts.ini"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[HDRAlgorithmBrowser]\ndelete=Del\ncompress=Ctrl+K\n");
    f.close();
    CShortcutSettings settings(ini);
    HDRAlgorithmBrowser b(nullptr);
    b.CreateShortcuts(&settings);
    Pictures p(b, 6, 60, 40);
    Run(b, [&] {
        Frames(b, 200);
        ASSERT_EQ(b.m_iColumns, 3);
        const QPoint cell2 = b.TileRect(2).center(), cell3 = b.TileRect(3).center();
        Hover(b, 2);
        EXPECT_FALSE(b.m_pCompressButton->isEnabled());
        QTest::keyClick(&b, Qt::Key_Delete);
        Frames(b, 150);
        // Faded towards a quarter, still in its place.
        EXPECT_NEAR(b.m_fState[2], 25.0f, 0.1f);
        EXPECT_GE(b.m_fState[2], 25.0f);
        EXPECT_EQ(b.TileRect(2).center(), cell2);
        EXPECT_EQ(b.CountShownVariants(), 6);
        ASSERT_TRUE(b.m_pCompressButton->isEnabled());
        QTest::mouseClick(b.m_pCompressButton, Qt::LeftButton);
        Frames(b, 100);
        EXPECT_EQ(b.CountShownVariants(), 5);
        EXPECT_FALSE(b.TileRect(2).isValid());
        // The next tile moved up into the free cell.
        EXPECT_EQ(b.TileRect(3).center(), cell2);
        EXPECT_EQ(b.TileRect(4).center(), cell3);
        EXPECT_FALSE(b.m_pCompressButton->isEnabled());
    });
}

TEST_F(AlgorithmBrowserInput, TheLastActiveTileStaysAndAMarkedOneIsRestored)
{
    HDRAlgorithmBrowser b(nullptr);
    Pictures p(b, 2, 60, 40);
    Run(b, [&] {
        Frames(b, 100);
        Hover(b, 0);
        b.shortcutDelete();
        EXPECT_FLOAT_EQ(b.m_fState[0], 99.999f);
        Hover(b, 1);
        // One active tile left: it cannot be marked.
        b.shortcutDelete();
        EXPECT_FLOAT_EQ(b.m_fState[1], 100.0f);
        Hover(b, 0);
        b.shortcutDelete();
        EXPECT_FLOAT_EQ(b.m_fState[0], 100.0f);
        // With two active tiles a second press on a marked one restores it too.
        b.shortcutDelete();
        b.shortcutDelete();
        EXPECT_FLOAT_EQ(b.m_fState[0], 100.0f);
    });
}

TEST_F(AlgorithmBrowserInput, AClickMakesATileCurrentADragDoesNot)
{
    const struct
    {
        int distance;
        int current;
    } cases[] = {{0, 4}, {4, 4}, {5, 0}, {9, 0}};
    for (const auto& c : cases) {
        HDRAlgorithmBrowser b(nullptr);
        Pictures p(b, 12, 120, 80);
        b.m_iCurrent = 0;
        Run(b, [&] {
            Frames(b, 200);
            Hover(b, 4);
            const QPoint at = b.TileRect(4).center();
            QTest::mousePress(b.m_pViewLabel, Qt::LeftButton, {}, at);
            QTest::mouseRelease(b.m_pViewLabel, Qt::LeftButton, {}, at + QPoint(c.distance, 0));
            EXPECT_EQ(b.m_iCurrent, c.current) << c.distance;
        });
    }
}

TEST_F(AlgorithmBrowserInput, DoubleClickOffTheTilesKeepsTheDialogOpen)
{
    HDRAlgorithmBrowser b(nullptr);
    Pictures p(b, 3, 60, 40);
    bool bOpen = false;
    Run(b, [&] {
        Frames(b, 100);
        const QPoint corner(2, 2);
        testutil::HoverTo(b.m_pViewLabel, corner);
        b.calcView();
        EXPECT_EQ(b.m_iHovered, -1);
        QTest::mouseDClick(b.m_pViewLabel, Qt::LeftButton, {}, corner);
        bOpen = b.isVisible();
        EXPECT_EQ(b.m_iSelectedVariant, -1);
    });
    EXPECT_TRUE(bOpen);
}

TEST_F(AlgorithmBrowserInput, ZoomKeysStepByAShareOfTheZoomRange)
{
    const struct
    {
        int n;
        float share;
    } cases[] = {{100, 0.5f}, {150, 0.5f}, {200, 0.25f}};
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("shortcuts.ini"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[HDRAlgorithmBrowser]\nzoomIn=Qt::Key_Plus\nzoomOut=Qt::Key_Minus\ntoStart=Home\n");
    f.close();
    for (const auto& c : cases) {
        CShortcutSettings settings(ini);
        HDRAlgorithmBrowser b(nullptr);
        b.CreateShortcuts(&settings);
        Pictures p(b, c.n, 200, 120);
        Run(b, [&] {
            Frames(b, 2);
            const float range = b.m_fMaxZoom - 1.0f;
            ASSERT_GT(range, 0.5f);
            QTest::keyClick(&b, Qt::Key_Plus);
            EXPECT_NEAR(b.m_fZoom, 1.0f + range * c.share, 1e-5f) << c.n;
            for (int i = 0; i < 6; ++i) QTest::keyClick(&b, Qt::Key_Plus);
            EXPECT_FLOAT_EQ(b.m_fZoom, b.m_fMaxZoom);
            QTest::keyClick(&b, Qt::Key_Minus);
            EXPECT_NEAR(b.m_fZoom, b.m_fMaxZoom - range * c.share, 1e-5f);
            QTest::keyClick(&b, Qt::Key_Home);
            EXPECT_FLOAT_EQ(b.m_fZoom, 1.0f);
        });
    }
}

TEST_F(AlgorithmBrowserInput, DraggingPansWithinTheMargins)
{
    HDRAlgorithmBrowser b(nullptr);
    Pictures p(b, 12, 120, 80);
    Run(b, [&] {
        Frames(b, 20);
        const QPoint start(b.m_iViewWidth / 2, b.m_iViewHeight / 2);
        testutil::HoverTo(b.m_pViewLabel, start);
        QTest::mousePress(b.m_pViewLabel, Qt::LeftButton, {}, start);
        QTest::mouseMove(b.m_pViewLabel, start + QPoint(b.m_iViewWidth / 10, 0));
        // The grid follows the mouse to the right.
        EXPECT_NEAR(b.m_fOffsetX, 0.6f, 0.002f);
        QTest::mouseMove(b.m_pViewLabel, start + QPoint(b.m_iViewWidth / 2 - 1, 0));
        QTest::mouseRelease(b.m_pViewLabel, Qt::LeftButton, {}, start + QPoint(b.m_iViewWidth / 2 - 1, 0));
        EXPECT_FLOAT_EQ(b.m_fOffsetX, 1.0f - b.m_fMarginX);
    });
}

TEST_F(AlgorithmBrowserInput, ScreenshotOfAPhotoInFortyEightVariants)
{
    QImage photo(QStringLiteral("/usr/share/backgrounds/mate/nature/Aqua.jpg"));
    ASSERT_FALSE(photo.isNull());
    photo = photo.scaled(240, 160, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB888);
    HDRAlgorithmBrowser b(nullptr);
    std::vector<QImage> variants;
    QStringList names;
    for (int i = 0; i < 48; ++i) {
        QImage v = photo.copy();
        const int shift = (i * 23) % 120 - 60;
        for (int y = 0; y < v.height(); ++y) {
            uchar* row = v.scanLine(y);
            for (int x = 0; x < v.width() * 3; x += 3) {
                row[x] = uchar(std::clamp(int(row[x]) + shift, 0, 255));
                row[x + 2] = uchar(std::clamp(int(row[x + 2]) - shift / 2, 0, 255));
            }
        }
        variants.push_back(v);
        names << QStringLiteral("Variante %1").arg(i + 1);
    }
    // Rows of the pictures are exactly 3 x width bytes.
    for (int i = 0; i < 48; ++i) {
        ASSERT_EQ(variants[size_t(i)].bytesPerLine(), 240 * 3);
        b.SetVariantImage(variants[size_t(i)].constBits(), i, 240, 160);
    }
    b.m_iCurrent = 7;
    b.SetNumberOfVariants(48);
    b.SetVariantNames(names);
    Run(b, [&] {
        Frames(b, 300);
        Hover(b, 9);
        EXPECT_EQ(b.m_iColumns, 8);
        EXPECT_EQ(b.m_iRows, 6);
        testutil::SaveScreen(&b, QStringLiteral("variant_browser"));
    });
}

}  // namespace

}  // namespace algorithmbrowser_anim_test
