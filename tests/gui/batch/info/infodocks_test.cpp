// The histogram and information docks inside a real main window frame:
// switch signals, picture sizes by screen width, the info dock's sizes in the
// dock areas and its centred start-page form.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMainWindow>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBrowser>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/widgets/clicklabel.h"
#include "gui/batch/info/infodocks.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"

namespace infodocks_test {

namespace {

struct ScreenWidth
{
    int32_t iOldWidth = MP_UI_GetScreenWidth(), iOldHeight = MP_UI_GetScreenHeight();
    explicit ScreenWidth(int w) { MP_UI_Init("", 2, w, 1440); }
    ~ScreenWidth() { MP_UI_Init("", 2, iOldWidth, iOldHeight); }
};

TEST(HistogramDock, PictureSizeFollowsTheScreenWidth)
{
    struct Case
    {
        int screen;
        QSize picture;
    };
    const Case cases[] = {{1920, {298, 187}}, {2559, {298, 187}}, {2560, {348, 225}},
                          {3839, {348, 225}}, {3840, {398, 262}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ScreenWidth sw(c.screen);
        HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"), nullptr);
        EXPECT_EQ(dock.m_pHistogramLabel->size(), c.picture);
        EXPECT_EQ(dock.HistogramSize(), c.picture);
        // The dock is just high enough for switches and picture.
        EXPECT_EQ(dock.height(), dock.m_pContent->height() + 25);
        EXPECT_GT(dock.m_pContent->height(), c.picture.height());
    }
}

TEST(HistogramDock, EachSwitchClickEmitsOneUpdateAndThePictureClickShows)
{
    ScreenWidth sw(1920);
    QMainWindow main;
    auto* dock = new HDRHistogramDockWidget(QStringLiteral("HDR-Histogramm"), &main);
    main.addDockWidget(Qt::RightDockWidgetArea, dock);
    main.resize(900, 700);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main, testutil::kPatienceMs));

    const char* const texts[] = {"Luminanz", "R", "G", "B", "kumulativ"};
    const bool initial[] = {true, true, true, true, false};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(texts[i]);
        QCheckBox* box = dock->m_pChannelCheckBoxes[i];
        EXPECT_EQ(box->text(), QString::fromUtf8(texts[i]));
        EXPECT_EQ(box->isChecked(), initial[i]);
        QSignalSpy update(dock, &HDRHistogramDockWidget::updateHistogram);
        QSignalSpy show(dock, &HDRHistogramDockWidget::showHistogram);
        testutil::ClickAsUser(box);
        EXPECT_EQ(box->isChecked(), !initial[i]);
        EXPECT_EQ(update.count(), 1);
        EXPECT_EQ(show.count(), 0);
    }
    QSignalSpy update(dock, &HDRHistogramDockWidget::updateHistogram);
    QSignalSpy show(dock, &HDRHistogramDockWidget::showHistogram);
    QTest::mouseClick(dock->m_pHistogramLabel, Qt::LeftButton);
    EXPECT_EQ(show.count(), 1);
    EXPECT_EQ(update.count(), 0);
}

// The names of the colour channels keep their hue and read as text on the
// dock's fill: in a dark and the light fixed style and a free colour, the
// first as the dock is made, the others after a change of the window's sheet.
TEST(HistogramDock, ChannelNamesKeepTheirHueAndReadOnTheFillOfEachStyle)
{
    ScreenWidth sw(1920);
    HDRMainWindowBase main;
    const auto restyle = [&main](int code, int colour) {
        main.m_iStyleCode = code;
        main.m_iStyleColor = colour;
        main.setStyleSheet(main.PrepareStyleSheet(QStringLiteral("QWidget { background-color: #STYLE_BACKGROUND; }")));
    };
    restyle(0, 0);
    auto* dock = new HDRHistogramDockWidget(QStringLiteral("HDR-Histogramm"), &main);
    main.addDockWidget(Qt::RightDockWidgetArea, dock);
    main.resize(900, 700);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main, testutil::kPatienceMs));
    const struct
    {
        int code, colour;
    } styles[] = {{0, 0}, {3, 0}, {99, 0x4E4048}};
    for (const auto& style : styles) {
        SCOPED_TRACE(QString::asprintf("code %d colour %06x", style.code, style.colour).toStdString());
        if (style.code != 0) restyle(style.code, style.colour);
        QCoreApplication::processEvents();
        const QRgb fill = QColor('#' + main.PrepareStyleSheet("STYLE_BACKGROUND")).rgb();
        for (int channel = 0; channel < 3; ++channel) {
            QCheckBox* box = dock->m_pChannelCheckBoxes[channel + 1];
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            const QImage shot = box->grab().toImage();
            // The ink: the pixel of the name that stands out most.
            QRgb ink = fill;
            for (int y = text.top(); y <= text.bottom(); ++y)
                for (int x = text.left(); x <= text.right(); ++x)
                    if (testutil::ContrastRatio(shot.pixel(x, y), fill) > testutil::ContrastRatio(ink, fill))
                        ink = shot.pixel(x, y);
            EXPECT_GE(testutil::ContrastRatio(ink, fill), 4.5) << box->text().toStdString();
            const int rgb[3] = {qRed(ink), qGreen(ink), qBlue(ink)};
            EXPECT_GT(rgb[channel], std::max(rgb[(channel + 1) % 3], rgb[(channel + 2) % 3]))
                << box->text().toStdString() << " #" << std::hex << (ink & 0xffffff);
        }
    }
}

TEST(HistogramDock, ClosingEmitsCloseClicked)
{
    HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"), nullptr);
    dock.show();
    QSignalSpy closed(&dock, &HDRHistogramDockWidget::closeClicked);
    dock.close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(dock.isVisible());
}

class InfoDockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pMain = std::make_unique<QMainWindow>();
        m_pMain->setCentralWidget(new QWidget);
        m_pMain->resize(1200, 900);
        m_pDock = new HDRInfoDockWidget(QStringLiteral("Informationen"), m_pMain.get());
        m_pMain->addDockWidget(Qt::BottomDockWidgetArea, m_pDock);
        m_pMain->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pMain.get(), testutil::kPatienceMs));
    }
    static bool Free(const QWidget* p)
    {
        return p->minimumSize() == QSize(1, 1) && p->maximumSize() == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    std::unique_ptr<QMainWindow> m_pMain;
    HDRInfoDockWidget* m_pDock = nullptr;
};

TEST_F(InfoDockTest, FixedSizeModeFollowsTheDockArea)
{
    EXPECT_FALSE(m_pDock->IsFixedSizeMode());
    EXPECT_NE(m_pDock->maximumHeight(), 188);

    m_pDock->SetFixedSizeMode(true);
    QApplication::processEvents();
    EXPECT_EQ(m_pDock->minimumHeight(), 188);
    EXPECT_EQ(m_pDock->maximumHeight(), 188);
    EXPECT_EQ(m_pDock->minimumWidth(), 1);
    EXPECT_EQ(m_pDock->maximumWidth(), QWIDGETSIZE_MAX);
    EXPECT_EQ(m_pDock->height(), 188);
    // Free in width: it spans the bottom of the window.
    EXPECT_GT(m_pDock->width(), 600);

    // Moved to the left area, the size changes at the next show.
    m_pMain->addDockWidget(Qt::LeftDockWidgetArea, m_pDock);
    m_pDock->hide();
    m_pDock->show();
    QApplication::processEvents();
    EXPECT_EQ(m_pDock->minimumWidth(), 282);
    EXPECT_EQ(m_pDock->maximumWidth(), 282);
    EXPECT_EQ(m_pDock->width(), 282);
    EXPECT_EQ(m_pDock->minimumHeight(), 200);
    EXPECT_EQ(m_pDock->maximumHeight(), QWIDGETSIZE_MAX);

    // Floating: a lower bound only.
    m_pDock->setFloating(true);
    m_pDock->hide();
    m_pDock->show();
    EXPECT_EQ(m_pDock->minimumSize(), QSize(282, 200));
    EXPECT_EQ(m_pDock->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    m_pDock->setFloating(false);
    m_pDock->SetFixedSizeMode(false);
    EXPECT_TRUE(Free(m_pDock));
}

TEST_F(InfoDockTest, FixedSizeModeOnAHiddenDockWaitsForTheShow)
{
    m_pDock->hide();
    m_pDock->SetFixedSizeMode(true);
    EXPECT_TRUE(m_pDock->IsFixedSizeMode());
    EXPECT_NE(m_pDock->maximumHeight(), 188);
    m_pDock->show();
    EXPECT_EQ(m_pDock->maximumHeight(), 188);
}

TEST_F(InfoDockTest, CentredStartDockKeepsItsScrollBarsHiddenInTheMiddle)
{
    m_pDock->setTitleBarWidget(new QWidget(m_pDock));
    m_pDock->SetCenteredContent(true);
    QString html;
    for (int i = 0; i < 60; ++i)
        html += QStringLiteral("<p style=\"white-space:pre\">Zeile %1 %2</p>").arg(i).arg(QString(200, QChar('x')));
    m_pDock->SetInfoText(html);
    m_pDock->hide();
    m_pDock->show();
    QApplication::processEvents();
    for (QSize s : {QSize(700, 300), QSize(500, 250)}) {
        m_pDock->resize(s);
        QApplication::processEvents();
        for (QScrollBar* bar :
             {m_pDock->m_pTextBrowser->horizontalScrollBar(), m_pDock->m_pTextBrowser->verticalScrollBar()}) {
            EXPECT_GT(bar->maximum(), 0);
            EXPECT_EQ(bar->value(), bar->maximum() / 2);
            EXPECT_FALSE(bar->isVisible());
        }
    }
    testutil::SaveScreen(m_pDock, QStringLiteral("info_dock_start"));
}

TEST_F(InfoDockTest, TextsAndCloseSignal)
{
    m_pDock->SetInfoText(QStringLiteral("<h3>Hilfe</h3>"));
    EXPECT_EQ(m_pDock->GetHtml(), QStringLiteral("<h3>Hilfe</h3>"));
    EXPECT_TRUE(m_pDock->m_pTextBrowser->toPlainText().contains(QStringLiteral("Hilfe")));
    EXPECT_TRUE(m_pDock->m_pTextBrowser->isReadOnly());
    EXPECT_TRUE(m_pDock->m_pTextBrowser->openExternalLinks());

    // A dialog keeps the text, shows its own and puts it back.
    m_pDock->SetSavedText(m_pDock->GetHtml());
    m_pDock->SetInfoText(QStringLiteral("<p>Dialog</p>"));
    EXPECT_TRUE(m_pDock->m_pTextBrowser->toPlainText().contains(QStringLiteral("Dialog")));
    m_pDock->SetInfoText(m_pDock->GetSavedText());
    EXPECT_TRUE(m_pDock->m_pTextBrowser->toPlainText().contains(QStringLiteral("Hilfe")));

    QSignalSpy closed(m_pDock, &HDRInfoDockWidget::closeClicked);
    m_pDock->close();
    EXPECT_EQ(closed.count(), 1);
}

}  // namespace

}  // namespace infodocks_test
