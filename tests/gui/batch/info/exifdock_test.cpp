// The EXIF dock on JPEGs cut from a real photo whose metadata the exiv2 tool
// wrote: sections present, their sizes, header clicks, the reset and the map
// address handed to the program's link seam.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/batch/info/infodocks.h"
#include "gui/foundation/collapsible.h"
#include "gui/foundation/modalseam.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/batch/info/photo_util.h"

namespace exifdock_test {

namespace {

const QString kPhoto = QStringLiteral("/usr/share/backgrounds/mate/nature/Aqua.jpg");

const QStringList kMain = {"-M", "set Exif.Image.Make Brivexcam", "-M", "set Exif.Image.Model K7",
                           "-M", "set Exif.Image.Artist Tester"};
const QStringList kAdvanced = {"-M", "set Exif.Photo.ExposureTime 1/125", "-M", "set Exif.Photo.FNumber 8/1",
                               "-M", "set Exif.Photo.ISOSpeedRatings 200"};
const QStringList kGpsSouthWest = {"-M", "set Exif.GPSInfo.GPSLatitudeRef S",
                                   "-M", "set Exif.GPSInfo.GPSLatitude 33/1 52/1 30/1",
                                   "-M", "set Exif.GPSInfo.GPSLongitudeRef W",
                                   "-M", "set Exif.GPSInfo.GPSLongitude 70/1 40/1 0/1"};

int Rows(const QString& html) { return html.count(QStringLiteral("<tr>"), Qt::CaseInsensitive); }

class ExifDockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldMode = GUI::SetModalAnswerMode([this](const GUI::SModalRequest&) { ++m_iUnanswered; });
        m_pMain = std::make_unique<QMainWindow>();
        m_pMain->setCentralWidget(new QWidget);
        m_pDock = new HDRExifDockwidget(QStringLiteral("Exif-Informationen"), m_pMain.get());
        m_pMain->addDockWidget(Qt::RightDockWidgetArea, m_pDock);
        m_pMain->resize(1000, 900);
        m_pMain->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pMain.get(), testutil::kPatienceMs));
    }
    void TearDown() override
    {
        m_pMain.reset();
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(m_oldMode);
        g_pCurrentExposureSeries = nullptr;
        delete m_pSeries;
        MP_UI_Exit();
    }
    // A photo with the metadata the exiv2 arguments write, opened as series.
    CExposure* Open(const QString& name, const QStringList& exiv2)
    {
        const QString file = infotest::CutPhoto(m_dir.path(), kPhoto, name);
        if (file.isEmpty() || (!exiv2.isEmpty() && !infotest::Exiv2(exiv2, file))) return nullptr;
        delete m_pSeries;
        m_pSeries = infotest::OpenSeries({file});
        if (!m_pSeries) return nullptr;
        g_pCurrentExposureSeries = m_pSeries;
        return m_pSeries->m_vecExposures.first();
    }
    QList<int> VisibleSections() const
    {
        QList<int> v;
        for (int i = 0; i < HDRExifDockwidget::kSections; ++i)
            if (!m_pDock->m_pSections[i]->isHidden()) v << i;
        return v;
    }

    QTemporaryDir m_dir;
    CExposureSeries* m_pSeries = nullptr;
    GUI::UnansweredHandler m_oldMode;
    int m_iUnanswered = 0;
    std::unique_ptr<QMainWindow> m_pMain;
    HDRExifDockwidget* m_pDock = nullptr;
};

TEST_F(ExifDockTest, OnlySectionsWithTagsAreShown)
{
    struct Case
    {
        const char* name;
        QStringList exiv2;
        QList<int> sections;
    };
    const Case cases[] = {
        {"none.jpg", {}, {}},
        {"main.jpg", kMain, {0}},
        {"advanced.jpg", kMain + kAdvanced, {0, 1}},
        {"gps.jpg", kMain + kGpsSouthWest, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CExposure* e = Open(QString::fromLatin1(c.name), c.exiv2);
        ASSERT_NE(e, nullptr);
        m_pDock->SetExposure(e);
        EXPECT_EQ(VisibleSections(), c.sections);
        EXPECT_EQ(m_pDock->windowTitle(), "Exif-Informationen: " + e->GetFileName());
    }
    // The main information: expanded, titled, its tags in the table.
    CExposure* e = Open("main2.jpg", kMain);
    ASSERT_NE(e, nullptr);
    m_pDock->SetExposure(e);
    HDRCollapsible* main = m_pDock->m_pSections[0];
    EXPECT_TRUE(main->IsExpanded());
    EXPECT_EQ(main->m_pTitleLabel->text(), QStringLiteral("Exif - main info"));
    EXPECT_TRUE(m_pDock->m_pTables[0]->toPlainText().contains(QStringLiteral("Brivexcam")));
}

TEST_F(ExifDockTest, SectionHeightsFollowTheRowsAndHeaderClicks)
{
    CExposure* e = Open("sizes.jpg", kMain + kAdvanced + kGpsSouthWest);
    ASSERT_NE(e, nullptr);
    m_pDock->SetExposure(e);
    m_pDock->show();
    QApplication::processEvents();
    ASSERT_EQ(VisibleSections(), (QList<int>{0, 1, 2}));
    const int n0 = Rows(e->m_mapExifGroupHtml.value(1)), n1 = Rows(e->m_mapExifGroupHtml.value(2));
    ASSERT_GE(n0, 3);
    ASSERT_GE(n1, 3);
    // Expanded: (n + 1) x 17 + 50; the GPS section starts collapsed.
    EXPECT_EQ(m_pDock->m_pSections[0]->height(), (n0 + 1) * 17 + 50);
    EXPECT_EQ(m_pDock->m_pSections[1]->height(), (n1 + 1) * 17 + 50);
    EXPECT_EQ(m_pDock->m_pSections[2]->height(), 50);
    EXPECT_EQ(m_pDock->m_pContent->height(), (n0 + 1) * 17 + 50 + (n1 + 1) * 17 + 50 + 50 + 50);
    testutil::SaveScreen(m_pDock, QStringLiteral("exif_dock"));

    // A header click resizes at once.
    QTest::mouseClick(m_pDock->m_pSections[0]->m_pHeader, Qt::LeftButton);
    EXPECT_FALSE(m_pDock->m_pSections[0]->IsExpanded());
    EXPECT_EQ(m_pDock->m_pSections[0]->height(), 50);
    EXPECT_EQ(m_pDock->m_pContent->height(), 50 + (n1 + 1) * 17 + 50 + 50 + 50);
    QTest::mouseClick(m_pDock->m_pSections[2]->m_pHeader, Qt::LeftButton);
    const int n2 = Rows(e->m_mapExifGroupHtml.value(3));
    EXPECT_EQ(m_pDock->m_pSections[2]->height(), (n2 + 1) * 17 + 50);

    // The reset restores the states but sizes nothing.
    m_pDock->ResetSections();
    EXPECT_TRUE(m_pDock->m_pSections[0]->IsExpanded());
    EXPECT_FALSE(m_pDock->m_pSections[2]->IsExpanded());
    EXPECT_EQ(m_pDock->m_pSections[0]->height(), 50);
    EXPECT_EQ(m_pDock->m_pSections[2]->height(), (n2 + 1) * 17 + 50);
    // The next exposure sizes them again.
    m_pDock->SetExposure(e);
    EXPECT_EQ(m_pDock->m_pSections[0]->height(), (n0 + 1) * 17 + 50);
    EXPECT_EQ(m_pDock->m_pSections[2]->height(), 50);
}

TEST_F(ExifDockTest, DeletedSeriesLeavesTheDockUsable)
{
    CExposure* e = Open("gone.jpg", kMain);
    ASSERT_NE(e, nullptr);
    m_pDock->SetExposure(e);
    const int h = m_pDock->m_pSections[0]->height();
    delete m_pSeries;
    m_pSeries = nullptr;
    g_pCurrentExposureSeries = nullptr;
    m_pDock->hide();
    m_pDock->show();
    QTest::mouseClick(m_pDock->m_pSections[0]->m_pHeader, Qt::LeftButton);
    QTest::mouseClick(m_pDock->m_pSections[0]->m_pHeader, Qt::LeftButton);
    EXPECT_EQ(m_pDock->m_pSections[0]->height(), h);
    // No series: the map button opens nothing.
    m_pDock->gpsButtonClicked();
    EXPECT_EQ(m_iUnanswered, 0);
}

TEST_F(ExifDockTest, MapAddressCarriesTheSignsOfTheReferences)
{
    struct Case
    {
        const char* latRef;
        const char* lonRef;
        const char* latPrefix;
        const char* lonPrefix;
    };
    const Case cases[] = {{"S", "W", "-", "-"}, {"N", "E", "", ""}, {"S", "E", "-", ""}, {"N", "W", "", "-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.latRef) + c.lonRef);
        const QStringList args = {"-M", QStringLiteral("set Exif.GPSInfo.GPSLatitudeRef %1").arg(c.latRef),
                                  "-M", "set Exif.GPSInfo.GPSLatitude 33/1 52/1 30/1",
                                  "-M", QStringLiteral("set Exif.GPSInfo.GPSLongitudeRef %1").arg(c.lonRef),
                                  "-M", "set Exif.GPSInfo.GPSLongitude 70/1 40/1 0/1"};
        CExposure* e = Open(QStringLiteral("gps_%1%2.jpg").arg(c.latRef, c.lonRef), args);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(m_pSeries->m_pMaster, e);
        QUrl opened;
        GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
            EXPECT_EQ(r.m_eKind, GUI::SModalRequest::eOPEN_URL);
            opened = r.m_Url;
        });
        m_pDock->gpsButtonClicked();
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        const QString expected = QStringLiteral("https://www.openstreetmap.org/#map=17/%1%2/%3%4")
                                     .arg(c.latPrefix, e->GetGPSLatitudeDecimal(), c.lonPrefix,
                                          e->GetGPSLongitudeDecimal());
        EXPECT_EQ(opened.toString(), expected);
        EXPECT_TRUE(e->GetGPSLatitudeDecimal().startsWith(QStringLiteral("33.87")));
        EXPECT_TRUE(e->GetGPSLongitudeDecimal().startsWith(QStringLiteral("70.66")));
    }
    EXPECT_EQ(m_iUnanswered, 0);
}

TEST_F(ExifDockTest, MapServiceSettingTakesOnlyHttpsAddresses)
{
    struct Case
    {
        QString setting;
        QString base;
    };
    const QString def = QStringLiteral("https://www.openstreetmap.org");
    const Case cases[] = {
        {QString(), def},
        {QStringLiteral("https://karten.example.org/"), QStringLiteral("https://karten.example.org")},
        {QStringLiteral("http://karten.example.org"), def},
        {QStringLiteral("javascript:alert(1)"), def},
        {QStringLiteral("file:///etc/passwd"), def},
        {QStringLiteral("https://"), def},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting.toStdString());
        QSettings().setValue(QStringLiteral("ExifDock/MapServiceURL"), c.setting);
        EXPECT_EQ(HDRExifDockwidget::MapServiceAddress(), c.base);
    }
    QSettings().remove(QStringLiteral("ExifDock/MapServiceURL"));
}

TEST_F(ExifDockTest, ShownDockHidesTheMapButtonAndKeepsItsWidth)
{
    CExposure* e = Open("width.jpg", kMain);
    ASSERT_NE(e, nullptr);
    m_pDock->SetExposure(e);
    m_pDock->hide();
    m_pDock->show();
    QApplication::processEvents();
    EXPECT_FALSE(m_pDock->m_pGpsButton->isVisible());
    EXPECT_EQ(m_pDock->width(), 282);
    m_pDock->setFloating(true);
    m_pDock->hide();
    m_pDock->show();
    EXPECT_EQ(m_pDock->minimumWidth(), 282);
    EXPECT_EQ(m_pDock->maximumWidth(), m_pDock->m_pContent->width() + 20);
}

}  // namespace

}  // namespace exifdock_test
