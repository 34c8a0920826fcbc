// The history view on a folder of real history entries (hist*.ini with
// image*.png thumbnails cut from photos): age and search filters, start
// position, buttons, drag and scrub, the page limits, the hover title, an
// empty page, and clearing through the seam.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "gui/batch/info/historyview.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/windowhooks.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"

namespace historyview_test {

namespace {

const char* const kPhotos[] = {"/usr/share/backgrounds/mate/nature/Aqua.jpg",
                               "/usr/share/backgrounds/mate/nature/Dune.jpg",
                               "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg"};

class HistoryView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(Folder());
        m_previous = GUI::SetModalAnswerMode([](const GUI::SModalRequest&) { ADD_FAILURE() << "unanswered request"; });
        for (int i = 0; i < 3; ++i) {
            QImage photo(QString::fromLatin1(kPhotos[i]));
            ASSERT_FALSE(photo.isNull()) << kPhotos[i];
            m_thumbs << photo.scaled(160, 160, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        v = std::make_unique<HDRHistoryView>(nullptr);
        v->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get(), testutil::kPatienceMs));
    }
    void TearDown() override
    {
        v.reset();
        HDRHistoryView::SetMainWindowCalls(nullptr, nullptr);
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previous));
    }
    QString Folder() const { return m_dir.filePath(QStringLiteral("History/")); }
    // One entry made `age` days ago with the given image paths.
    QString Entry(int n, int age, const QStringList& images, const QString& project = QString())
    {
        const QString path = Folder() + QString::asprintf("hist%05d.ini", n);
        {
            QSettings s(path, QSettings::IniFormat);
            s.setValue("NumberOfDay", int(QDate::currentDate().toJulianDay()) - age);
            s.setValue("Date", QDate::currentDate().addDays(-age).toString("dd.MM.yyyy"));
            s.setValue("Time", "12:00:00");
            s.setValue("Images", images.size());
            for (int i = 0; i < images.size(); ++i) s.setValue(QString::asprintf("ImagePath_%05d", i), images[i]);
            s.setValue("CameraData", n % 2 ? "Kamera X-1" : "unknown");
            s.setValue("Width", 4000);
            s.setValue("Height", 3000);
            if (!project.isEmpty()) s.setValue("ProjectPath", project);
        }
        EXPECT_TRUE(m_thumbs[n % 3].save(Folder() + QString::asprintf("image%05d.png", n)));
        return path;
    }
    QStringList Entries(int count, int first = 0)
    {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list << Entry(first + i, 0, {QStringLiteral("/fotos/Serie_%1/IMG_%1.JPG").arg(first + i)});
        return list;
    }
    void Filter(const QStringList& images, const QStringList& projects = {})
    {
        v->m_AllImages = images;
        v->m_AllProjects = projects;
        v->filterEntryLists();
    }
    QPushButton* Button(const char* text)
    {
        for (QPushButton* b : v->findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8(text)) return b;
        return nullptr;
    }

    QTemporaryDir m_dir;
    QList<QImage> m_thumbs;
    GUI::UnansweredHandler m_previous;
    std::unique_ptr<HDRHistoryView> v;
};

TEST_F(HistoryView, AgeFilterKeepsTheLastDayOfItsRange)
{
    const struct
    {
        int index, kept, dropped;
    } cases[] = {{0, 0, 1}, {1, 7, 8}, {2, 30, 31}, {3, 90, 91}, {4, 365, 366}};
    for (const auto& c : cases) {
        const QString kept = Entry(2 * c.index, c.kept, {"/a.jpg"});
        const QString dropped = Entry(2 * c.index + 1, c.dropped, {"/b.jpg"});
        v->m_pDaysBack->setCurrentIndex(c.index);
        Filter({kept, dropped});
        EXPECT_EQ(v->m_FilteredImages, QStringList{kept}) << c.index;
    }
}

TEST_F(HistoryView, SearchIgnoresCaseAndNeedsAnImagePath)
{
    const QString aqua = Entry(1, 0, {"/x/first.jpg", "/Fotos/Aqua Urlaub.JPG"});
    const QString dune = Entry(2, 0, {"/fotos/dune.jpg"});
    const QString none = Entry(3, 0, {});
    const struct
    {
        const char* search;
        QStringList found;
    } cases[] = {{"", {aqua, dune}}, {"aqua urlaub", {aqua}}, {"FOTOS", {aqua, dune}}, {"xyz", {}}};
    for (const auto& c : cases) {
        v->m_pSearch->setText(QString::fromUtf8(c.search));
        Filter({aqua, dune, none}, {none, dune});
        EXPECT_EQ(v->m_FilteredImages, c.found) << c.search;
    }
    EXPECT_EQ(v->m_pImageButton->text(), QStringLiteral("Bilder (0)"));
    v->m_pSearch->setText(QString());
    EXPECT_EQ(v->m_FilteredProjects, QStringList{dune});
    EXPECT_EQ(v->m_pProjectButton->text(), QStringLiteral("Projekte (1)"));
}

TEST_F(HistoryView, EntryFilesAreReadAsPlainText)
{
    // Entries as text, the way a file brought in from elsewhere reads.
    const auto write = [this](int n, const QStringList& lines) {
        const QString path = Folder() + QString::asprintf("hist%05d.ini", n);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        const QString today = QString::number(QDate::currentDate().toJulianDay());
        f.write(("[General]\nNumberOfDay=" + today + "\n" + lines.join('\n') + "\n").toUtf8());
        return path;
    };
    const QString good = write(1, {"Images=1", "ImagePath_00000=/fotos/aqua.jpg"});
    // The path "/fotos/aqua.jpg" in serialised form, and a serialised image:
    // neither is a path; the entry's other path still counts.
    const QString serialised =
        write(2, {"Images=2",
                  "ImagePath_00000=@Variant(\\0\\0\\0\\n\\0\\0\\0\\x1e\\0/\\0\\x66\\0o\\0t\\0o\\0s\\0/\\0\\x61\\0q\\0u\\0"
                  "\\x61\\0.\\0j\\0p\\0g)",
                  "ImagePath_00001=/fotos/dune.jpg"});
    const QString image = write(3, {"Images=2", "ImagePath_00000=@Variant(\\0\\0\\0\\x46\\0\\0\\0\\x1\\x89PNG\\r\\n\\x1a\\n)",
                                    "ImagePath_00001=/y/c.jpg"});
    // A count far beyond the paths the file holds reads the paths it has.
    const QString counted = write(4, {"Images=2147483647", "ImagePath_00000=/fotos/aqua_2.jpg"});
    const struct
    {
        const char* search;
        QStringList found;
    } cases[] = {{"aqua", {good, counted}},
                 {"dune", {serialised}},
                 {"/y/", {image}},
                 {"", {good, serialised, image, counted}}};
    for (const auto& c : cases) {
        v->m_pSearch->setText(QString::fromUtf8(c.search));
        Filter({good, serialised, image, counted});
        EXPECT_EQ(v->m_FilteredImages, c.found) << c.search;
    }
}

TEST_F(HistoryView, FirstFilterStartsNearTheNewestEntry)
{
    Filter(Entries(4));
    EXPECT_FLOAT_EQ(v->m_fShown[HDRHistoryView::eIMAGES], 2.75f);
    EXPECT_FLOAT_EQ(v->m_fTarget[HDRHistoryView::eIMAGES], 3.0f);
    v->calcView();
    EXPECT_GT(v->m_fShown[HDRHistoryView::eIMAGES], 2.75f);
    EXPECT_LE(v->m_fShown[HDRHistoryView::eIMAGES], 3.0f);
}

TEST_F(HistoryView, ButtonsStepFromTheTarget)
{
    Filter(Entries(10));
    const struct
    {
        const char* button;
        float from, to;
    } cases[] = {{">>", 5, 8}, {"<<", 5, 2}, {">", 5, 6}, {"<", 5, 4}, {">|", 5, 9}, {"|<", 5, 0},
                 {">>", 8, 9}, {"<<", 2, 0}, {">>", 5.6f, 8}, {"<", 0, 0}};
    for (const auto& c : cases) {
        v->m_fTarget[HDRHistoryView::eIMAGES] = c.from;
        QAbstractButton* b = Button(c.button);
        ASSERT_NE(b, nullptr) << c.button;
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_FLOAT_EQ(v->m_fTarget[HDRHistoryView::eIMAGES], c.to) << c.button << " from " << c.from;
    }
}

TEST_F(HistoryView, DragAndScrubMoveTheTargetAndStopTheSwing)
{
    Filter(Entries(10));
    v->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get(), testutil::kPatienceMs));
    v->calcView();
    v->m_pSwingButton->setChecked(true);
    v->m_fTarget[HDRHistoryView::eIMAGES] = 5.0f;
    const QPoint start(v->m_iWidth - 20, v->m_iHeight / 3);
    QTest::mousePress(v->m_pPicture, Qt::LeftButton, {}, start);
    QTest::mouseMove(v->m_pPicture, start - QPoint(350, 0));
    QTest::mouseRelease(v->m_pPicture, Qt::LeftButton, {}, start - QPoint(350, 0));
    EXPECT_FLOAT_EQ(v->m_fTarget[HDRHistoryView::eIMAGES], 6.25f);
    EXPECT_FALSE(v->m_pSwingButton->isChecked());
    // A press on the scrub bar picks the entry at that share of its width.
    const QPoint scrub(v->m_iWidth * 3 / 4, v->m_iHeight - 5);
    QTest::mouseClick(v->m_pPicture, Qt::LeftButton, {}, scrub);
    EXPECT_NEAR(v->m_fTarget[HDRHistoryView::eIMAGES], 9.0f * float(scrub.x()) / float(v->m_iWidth), 1e-4f);
    v->hide();
}

TEST_F(HistoryView, TheProjectPageNeverPassesItsLastPosition)
{
    Filter(Entries(10), Entries(3, 20));
    QTest::mouseClick(v->m_pProjectButton, Qt::LeftButton);
    EXPECT_TRUE(v->m_pProjectButton->isChecked());
    EXPECT_FALSE(v->m_pImageButton->isChecked());
    for (int i = 0; i < 4; ++i) QTest::mouseClick(Button(">>"), Qt::LeftButton);
    EXPECT_FLOAT_EQ(v->m_fTarget[HDRHistoryView::ePROJECTS], 2.0f);
    v->m_fTarget[HDRHistoryView::ePROJECTS] = 7.0f;
    v->m_fShown[HDRHistoryView::ePROJECTS] = 7.0f;
    Filter(Entries(10), Entries(3, 20));
    EXPECT_FLOAT_EQ(v->m_fTarget[HDRHistoryView::ePROJECTS], 2.0f);
    EXPECT_FLOAT_EQ(v->m_fShown[HDRHistoryView::ePROJECTS], 2.0f);
    QTest::mouseClick(Button(">|"), Qt::LeftButton);
    for (int i = 0; i < 50; ++i) v->calcView();
    EXPECT_LE(v->m_fShown[HDRHistoryView::ePROJECTS], 2.0f);
    // The image page keeps its own range.
    QTest::mouseClick(v->m_pImageButton, Qt::LeftButton);
    QTest::mouseClick(Button(">|"), Qt::LeftButton);
    EXPECT_FLOAT_EQ(v->m_fTarget[HDRHistoryView::eIMAGES], 9.0f);
}

TEST_F(HistoryView, LongTitlesKeepTheirEnds)
{
    const QString title = QString(100, QLatin1Char('a')) + QString(100, QLatin1Char('z'));
    const QString shortTitle = HDRHistoryView::ShortTitle(title, 1400);
    EXPECT_EQ(shortTitle, QString(48, QLatin1Char('a')) + " ... " + QString(48, QLatin1Char('z')));
    EXPECT_EQ(HDRHistoryView::ShortTitle(title.left(100), 1400), title.left(100));
    EXPECT_EQ(HDRHistoryView::ShortTitle(title, 70), "aaa ... zzz");
}

TEST_F(HistoryView, ThumbnailNameChangesOnlyInTheFileName)
{
    EXPECT_EQ(HDRHistoryView::ThumbnailPath("/home/u/hist.ini/History/hist00003.ini"),
              "/home/u/hist.ini/History/image00003.png");
    EXPECT_EQ(HDRHistoryView::ThumbnailPath("hist1.ini"), "image1.png");
}

TEST_F(HistoryView, HoveredCoverShowsItsDetails)
{
    const QString a = Entry(1, 0, {"/fotos/eins.jpg", "/fotos/zwei.jpg", "/fotos/drei.jpg"});
    const QString b = Entry(2, 0, {"/fotos/vier.jpg"}, "/projekte/Reise.kavo");
    Filter({a, b});
    v->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get(), testutil::kPatienceMs));
    for (int i = 0; i < 60; ++i) v->calcView();
    // The newest entry stands in the middle, its cover above the centre line.
    testutil::HoverTo(v->m_pPicture, QPoint(v->m_iWidth / 2, v->m_iHeight / 2 - 5));
    v->calcView();
    EXPECT_EQ(v->m_strHovered, b);
    EXPECT_EQ(v->m_strTitle, "/projekte/Reise.kavo");
    v->m_pPicture->m_fFrameMs = 40.0f;
    v->calcView();
    EXPECT_NEAR(v->m_fTitleOpacity, 0.2f, 1e-5f);
    testutil::SaveScreen(v.get(), QStringLiteral("history_view"));
    QTest::mouseClick(Button("<"), Qt::LeftButton);
    for (int i = 0; i < 60; ++i) v->calcView();
    EXPECT_EQ(v->m_strHovered, a);
    EXPECT_EQ(v->m_strTitle, "/fotos/eins.jpg (+2)");
    // A double click records the entry and closes the view.
    QTest::mouseDClick(v->m_pPicture, Qt::LeftButton, {}, QPoint(v->m_iWidth / 2, v->m_iHeight / 2 - 5));
    EXPECT_EQ(v->m_strChosen, a);
    EXPECT_FALSE(v->isVisible());
}

TEST_F(HistoryView, AnEmptyPageShowsItsNoticeAndStaysUnindexed)
{
    Filter({}, {});
    v->calcView();
    const QImage frame = v->m_pPicture->pixmap().toImage();
    ASSERT_FALSE(frame.isNull());
    // White letters in the middle band.
    int white = 0;
    for (int y = int(0.45 * v->m_iHeight); y < int(0.55 * v->m_iHeight); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (qGray(frame.pixel(x, y)) > 200) ++white;
    EXPECT_GT(white, 50);
    for (const char* b : {">>", "<<", ">", "<", ">|", "|<"}) QTest::mouseClick(Button(b), Qt::LeftButton);
    v->m_pSwingButton->setChecked(true);
    v->cursorDrag(350, 0);
    v->m_pSwingButton->setChecked(true);
    v->mousePressed(10, v->m_iHeight);
    v->calcView();
    EXPECT_FLOAT_EQ(v->m_fTarget[HDRHistoryView::eIMAGES], 0.0f);
    EXPECT_LT(v->m_fShown[HDRHistoryView::eIMAGES], 0.0f);
    EXPECT_FALSE(std::isnan(v->m_fShown[HDRHistoryView::eIMAGES]));
    // Entries arriving later start at the newest one again.
    Filter(Entries(3));
    EXPECT_FLOAT_EQ(v->m_fShown[HDRHistoryView::eIMAGES], 1.75f);
}

TEST_F(HistoryView, ClearingAsksAndDeletesThroughTheMainWindow)
{
    Filter(Entries(3));
    int cleared = 0;
    HDRHistoryView::SetMainWindowCalls(nullptr, [&] { ++cleared; });
    // "Nein": nothing deleted, the view stays.
    GUI::PushModalAnswer(testutil::ClickButton(QString::fromUtf8("Nein")));
    v->show();
    QTest::mouseClick(Button("History löschen"), Qt::LeftButton);
    EXPECT_EQ(cleared, 0);
    EXPECT_TRUE(v->isVisible());
    GUI::PushModalAnswer([](GUI::SModalRequest& r) {
        EXPECT_EQ(r.m_pDialog->windowTitle(), QString::fromUtf8("History löschen?"));
        QAbstractButton* yes = testutil::FindButton(r.m_pDialog, QStringLiteral("Ja"));
        ASSERT_NE(yes, nullptr);
        QTest::mouseClick(yes, Qt::LeftButton);
    });
    v->GetCachedImage(HDRHistoryView::ThumbnailPath(v->m_FilteredImages[0]));
    QTest::mouseClick(Button("History löschen"), Qt::LeftButton);
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(v->FindCachedImage(HDRHistoryView::ThumbnailPath(v->m_FilteredImages[0])), -1);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
}

TEST_F(HistoryView, CacheReusesFreeSlotsThenTurnsRound)
{
    const QString thumb = HDRHistoryView::ThumbnailPath(Entry(1, 0, {"/a.jpg"}));
    EXPECT_EQ(v->GetCachedImage(thumb), 0);
    EXPECT_EQ(v->GetCachedImage(thumb), 0);
    EXPECT_FALSE(v->m_CacheImages[0].isNull());
    for (int i = 1; i < HDRHistoryView::kCacheSize; ++i) v->m_CacheKeys[i] = QString::number(i);
    // Full: the next slot in turn, from 0.
    EXPECT_EQ(v->GetCachedImage("/missing/image1.png"), 0);
    EXPECT_EQ(v->GetCachedImage(thumb), 1);
    EXPECT_EQ(v->FindCachedImage(thumb), 1);
    v->ClearImageCache();
    EXPECT_EQ(v->FindCachedImage(thumb), -1);
    EXPECT_EQ(v->m_iCacheNext, 0);
}

}  // namespace

}  // namespace historyview_test
