// Exposure tiles driven by real mouse input: what a press, a double click and
// the flags do to the highlight, the look and the signals.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include "engine/mp_values.h"
#include "gui/widgets/exposurelabel.h"

namespace exposurelabel_test {

namespace {

bool LooksHighlighted(const HDRExposureLabel& l) { return l.styleSheet().contains("border-width: 4px"); }

TEST(ExposureLabel, PressRulesByFlags)
{
    struct Case
    {
        const char* name;
        bool highlightable, keep, locked, startHighlighted;
        int clicks;          // clicked() emitted
        bool highlightedAfter;
        bool sheetSet;
    };
    const Case cases[] = {
        {"normal tile is highlighted", true, false, false, false, 1, true, true},
        {"highlighted tile toggles off", true, false, false, true, 1, false, true},
        {"keep: highlighted stays", true, true, false, true, 1, true, true},
        {"keep: normal gets highlighted", true, true, false, false, 1, true, true},
        {"not highlightable: only the signal", false, false, false, false, 1, false, false},
        {"locked: nothing", true, false, true, false, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDRExposureLabel label(nullptr);
        label.show();
        label.m_bHighlightable = c.highlightable;
        label.m_bKeepHighlight = c.keep;
        label.m_bPressLocked = c.locked;
        label.m_bHighlighted = c.startHighlighted;
        bool seenBefore = !c.startHighlighted;
        QObject::connect(&label, &HDRExposureLabel::clicked, [&] { seenBefore = label.m_bHighlighted; });
        QSignalSpy clicked(&label, &HDRExposureLabel::clicked);
        QTest::mouseClick(&label, Qt::LeftButton);
        EXPECT_EQ(clicked.count(), c.clicks);
        EXPECT_EQ(label.m_bHighlighted, c.highlightedAfter);
        EXPECT_EQ(!label.styleSheet().isEmpty(), c.sheetSet);
        if (c.sheetSet) {
            EXPECT_EQ(LooksHighlighted(label), c.highlightedAfter);
        }
        // Receivers see the state from before the press.
        if (c.clicks) {
            EXPECT_EQ(seenBefore, c.startHighlighted);
        }
    }
}

TEST(ExposureLabel, DoubleClickRunsThePressTwice)
{
    HDRExposureLabel label(nullptr);
    label.show();
    QSignalSpy clicked(&label, &HDRExposureLabel::clicked);
    QSignalSpy doubled(&label, &HDRExposureLabel::doubleClicked);
    // A user's double click: a click, then the double-click event.
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseDClick(&label, Qt::LeftButton);
    EXPECT_EQ(doubled.count(), 1);
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_FALSE(label.m_bHighlighted);

    // The lock stops the presses but not the double-click signal.
    HDRExposureLabel locked(nullptr);
    locked.show();
    locked.m_bPressLocked = true;
    QSignalSpy lockedClicks(&locked, &HDRExposureLabel::clicked);
    QSignalSpy lockedDoubles(&locked, &HDRExposureLabel::doubleClicked);
    QTest::mouseDClick(&locked, Qt::LeftButton);
    EXPECT_EQ(lockedClicks.count(), 0);
    EXPECT_EQ(lockedDoubles.count(), 1);

    HDRPreviewLabel preview(nullptr);
    preview.show();
    QSignalSpy own(&preview, &HDRPreviewLabel::SigDoubleClicked);
    QSignalSpy base(&preview, &HDRExposureLabel::doubleClicked);
    QTest::mouseDClick(&preview, Qt::LeftButton);
    EXPECT_EQ(own.count(), 1);
    EXPECT_EQ(base.count(), 1);
    // QTest's double click leaves the button down; later tests move the mouse.
    QTest::mouseRelease(&preview, Qt::LeftButton);
}

TEST(ExposureLabel, SheetsAndSizes)
{
    HDRExposureLabel label(nullptr);
    EXPECT_TRUE(label.styleSheet().isEmpty());
    label.m_iBorderWidth = 3;
    EXPECT_TRUE(label.RawStyleSheet(true).contains("border-width: 5px"));
    EXPECT_TRUE(label.RawStyleSheet(false).contains("border-width: 1px"));
    label.SetHighlighted(true);
    EXPECT_TRUE(label.m_bHighlighted);
    // The style tokens are replaced.
    EXPECT_FALSE(label.styleSheet().contains("STYLE_"));
    label.m_bHighlightable = false;
    label.SetHighlighted(false);
    EXPECT_TRUE(label.m_bHighlighted);

    const struct
    {
        int screen, w, h;
    } sizes[] = {{1920, 129, 78}, {2559, 129, 78}, {2560, 154, 97}, {3839, 154, 97}, {3840, 179, 116}};
    for (const auto& s : sizes)
        EXPECT_EQ(HDRExposureLabel::SizeForScreenWidth(s.screen), QSize(s.w, s.h)) << s.screen;
}

TEST(ExposureLabel, FittedPaintingIsCentred)
{
    EXPECT_EQ(_HDRExposureLabel::FittedRect(QSize(100, 50), QSize(129, 78)), QRect(1, 7, 127, 63));

    // What is drawn: a red pixmap in a label of 129 x 78 covers exactly the
    // fitted rectangle; the rest stays as the background.
    _HDRExposureLabel label(nullptr);
    label.setFixedSize(129, 78);
    QPixmap red(100, 50);
    red.fill(Qt::red);
    label.setPixmap(red);
    label.setAutoFillBackground(true);
    QPalette pal = label.palette();
    pal.setColor(QPalette::Window, Qt::blue);
    label.setPalette(pal);
    const QImage shot = label.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(1, 7)), QColor(Qt::red));
    EXPECT_EQ(QColor(shot.pixel(127, 69)), QColor(Qt::red));
    EXPECT_NE(QColor(shot.pixel(1, 6)), QColor(Qt::red));
    EXPECT_NE(QColor(shot.pixel(1, 70)), QColor(Qt::red));
}

TEST(ExposureLabel, PreviewReportsItsOwnDoubleClickBeforeThePressHandling)
{
    HDRPreviewLabel preview(nullptr);
    preview.show();
    QStringList order;
    QObject::connect(&preview, &HDRPreviewLabel::SigDoubleClicked, [&] { order << "own"; });
    QObject::connect(&preview, &HDRExposureLabel::clicked, [&] { order << "clicked"; });
    QObject::connect(&preview, &HDRExposureLabel::doubleClicked, [&] { order << "double"; });
    QTest::mouseDClick(&preview, Qt::LeftButton);
    EXPECT_EQ(order, QStringList({"own", "clicked", "double"}));
    // QTest's double click leaves the button down; later tests move the mouse.
    QTest::mouseRelease(&preview, Qt::LeftButton);
}

}  // namespace

}  // namespace exposurelabel_test
