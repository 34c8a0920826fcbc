// Progress window: time texts, message colours, sizes by screen width,
// where it opens, and that the user cannot close it.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <algorithm>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/progressthread.h"
#include "gui/foundation/progresswindow.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"

namespace progresswindow_test {

namespace {

class ProgressWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        ForgetPositions();
    }
    void TearDown() override { MP_UI_Exit(); }
    static void ForgetPositions()
    {
        g_ProgressWindowFirstGeometry = QRect(QPoint(-1, -1), QPoint(-3, -3));
        g_ProgressWindowGeometry = QRect(QPoint(-1, -1), QPoint(-3, -3));
    }
};

TEST_F(ProgressWindow, TimeTexts)
{
    const float min = 60000.0f, hour = 60 * min, day = 24 * hour;
    struct Case {
        float elapsed, total;
        const char* elapsedText;
        const char* remainingText;
    } cases[] = {
        {min, 0.5f, "1 Minute 0 Sekunden", "1 Minute 0 Sekunden"},
        {61000.0f, 0.25f, "1 Minute 1 Sekunde", "3 Minuten 3 Sekunden"},
        // 1 s at 0.005 %: over five hours left, so the hours show
        {1000.0f, 0.00005f, "0 Stunden 0 Minuten 1 Sekunde", "wird ermittelt..."},
        // a long remaining time brings the hours into the elapsed text
        {2 * min, 1.0f / 91.0f, "0 Stunden 2 Minuten 0 Sekunden", "3 Stunden 0 Minuten 0 Sekunden"},
        {day + hour, 0.5f, "1 Tag 1 Stunde 0 Minuten 0 Sekunden", "1 Tag 1 Stunde 0 Minuten 0 Sekunden"},
        {2 * day, 0.5f, "2 Tage 0 Stunden 0 Minuten 0 Sekunden", "2 Tage 0 Stunden 0 Minuten 0 Sekunden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsedText);
        QString e, r;
        ASSERT_TRUE(HDRProgressWindow::FormatTimes(c.elapsed, c.total, &e, &r));
        EXPECT_EQ(e, c.elapsedText);
        EXPECT_EQ(r, c.remainingText);
    }

    // 2 h 5 min elapsed, about 10 minutes left: hours lead only the elapsed text.
    QString e, r;
    const float elapsed = 2 * hour + 5 * min;
    ASSERT_TRUE(HDRProgressWindow::FormatTimes(elapsed, elapsed / (elapsed + 10 * min), &e, &r));
    EXPECT_TRUE(e.startsWith("2 Stunden 5 Minuten")) << e.toStdString();
    EXPECT_TRUE(QRegularExpression("^(9|10) Minuten \\d+ Sekunden?$").match(r).hasMatch()) << r.toStdString();

    QString untouchedE = "x", untouchedR = "y";
    EXPECT_FALSE(HDRProgressWindow::FormatTimes(min, 0.0f, &untouchedE, &untouchedR));
    EXPECT_EQ(untouchedE, "x");
    EXPECT_EQ(untouchedR, "y");
}

TEST_F(ProgressWindow, RepaintUpdatesTheLabelsOnlyWithProgress)
{
    HDRProgressWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, testutil::kPatienceMs));
    w.receiveMessage(SMessage{}, 0.0f);
    w.repaint();
    EXPECT_TRUE(w.m_pElapsedLabel->text().isEmpty());
    EXPECT_EQ(w.m_pProgressBar->value(), 0);
    w.receiveMessage(SMessage{}, 0.427f);
    w.repaint();
    EXPECT_EQ(w.m_pProgressBar->value(), 42);
    EXPECT_TRUE(w.m_pElapsedLabel->text().endsWith("Sekunden")) << w.m_pElapsedLabel->text().toStdString();
    EXPECT_FALSE(w.m_pRemainingLabel->text().isEmpty());
}

TEST_F(ProgressWindow, MessageColoursByType)
{
    HDRProgressWindow w;
    struct Case { uint type; const char* text; QColor colour; } cases[] = {
        {1, "Warnung", QColor(255, 255, 128)},
        {2, "Fehler", QColor(255, 128, 128)},
        {0, "Normal", QColor(128, 255, 128)},
        {7, "Sonstiges", QColor(128, 255, 128)},
    };
    for (const Case& c : cases) {
        SMessage m;
        m.m_strText = c.text;
        m.m_uiType = c.type;
        w.receiveMessage(m, 0.1f);
    }
    SMessage empty;
    empty.m_uiType = 1;
    w.receiveMessage(empty, 0.2f);

    QTextDocument* doc = w.m_pLog->document();
    ASSERT_EQ(doc->blockCount(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].text);
        const QTextBlock b = doc->findBlockByNumber(i);
        EXPECT_EQ(b.text(), cases[i].text);
        // The type's hue; the shade is the one that reads on the log.
        EXPECT_EQ(b.begin().fragment().charFormat().foreground().color().hslHue(), cases[i].colour.hslHue());
    }
    EXPECT_EQ(w.m_uiHighestType, 7u);
    EXPECT_EQ(w.m_pProgressBar->value(), 20);
}

// The log's message colours are chosen for the dark styles: there they keep
// their hue and at most lighten (where their thin strokes fall short); on the
// light styles' log each line is moved to a shade that reads as text (4.5:1),
// and the window's own texts read on their fill in every style. Judged by the
// pixels of the window as the progress guard shows it.
TEST_F(ProgressWindow, LogLinesAndOwnTextsReadInDarkAndLightStyles)
{
    const struct
    {
        const char* name;
        int code;
        int colour;
        bool dark;
    } styles[] = {
        {"start", 99, 0x63635B, true}, {"style_1", 0, 0, true},          {"light", 3, 0, false},
        {"free_light", 99, 0xD8D0C0, false}, {"free_mid_light", 99, 0x8C8C8C, false},
    };
    const struct
    {
        uint type;
        const char* text;
        QColor drawn;
    } lines[] = {
        {0, "grace_hopper.jpg: geladen", QColor(128, 255, 128)},
        {1, "Elephants.jpg: Warnung", QColor(255, 255, 128)},
        {2, "Bild.jpg: Datei wurde abgelehnt", QColor(255, 128, 128)},
    };
    // The best contrast of a place's pixels to its most frequent colour.
    const auto best = [](const QImage& shot, const QRect& place) {
        const QRect r = place.intersected(shot.rect());
        QHash<QRgb, int> counts;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) ++counts[shot.pixel(x, y)];
        QRgb fill = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(fill)) fill = it.key();
        double b = 1.0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) b = std::max(b, testutil::ContrastRatio(shot.pixel(x, y), fill));
        return b;
    };
    for (const auto& st : styles) {
        SCOPED_TRACE(st.name);
        HDRMainWindowBase main;
        main.m_iStyleCode = st.code;
        main.m_iStyleColor = st.colour;
        HDRProgressThread guard(2, 0);
        DeclareProgressStep(ePS_LOAD_IMAGES, false);
        ReportProgress(ePS_LOAD_IMAGES, 0.5f);
        for (const auto& l : lines) SendProgressText(ePS_LOAD_IMAGES, l.text, l.type);
        QCoreApplication::processEvents();
        HDRProgressWindow* w = guard.m_pWindow;
        w->ShowErrorPrompt();
        w->repaint();
        QCoreApplication::processEvents();
        const QImage shot = w->grab().toImage();
        testutil::SaveScreen(shot, QStringLiteral("progress_log_%1").arg(st.name));

        QTextDocument* doc = w->m_pLog->document();
        ASSERT_GE(doc->blockCount(), 3);
        QWidget* page = w->m_pLog->viewport();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(lines[i].text);
            const QTextBlock b = doc->findBlockByNumber(i);
            ASSERT_EQ(b.text(), lines[i].text);
            const QColor ink = b.begin().fragment().charFormat().foreground().color();
            if (st.dark) {
                EXPECT_EQ(ink.hslHue(), lines[i].drawn.hslHue()) << "the drawn hue is kept";
                EXPECT_GE(ink.lightnessF(), lines[i].drawn.lightnessF()) << "only ever lightened";
            }
            // The line's place on screen, only as wide as its text.
            const QRect block = doc->documentLayout()->blockBoundingRect(b).toRect();
            const int width = w->m_pLog->fontMetrics().horizontalAdvance(b.text());
            const QRect place(page->mapTo(w, block.topLeft()), QSize(width + 2, block.height()));
            EXPECT_GE(best(shot, place), 4.5) << "ink " << ink.name().toStdString();
        }
        for (QLabel* l : {w->m_pElapsedCaption, w->m_pRemainingCaption}) {
            SCOPED_TRACE(l->text().toStdString());
            EXPECT_GE(best(shot, QRect(l->mapTo(w, QPoint(0, 0)), l->size())), 4.5);
        }
        w->m_uiHighestType = 0;
        QMutexLocker lock(&guard.m_Mutex);
        guard.m_uiHighestType = 0;  // no prompt at the end of this test
    }
}

TEST_F(ProgressWindow, SizesByScreenWidth)
{
    struct Case { int screen; QSize bar; int square; int log; } cases[] = {
        {1920, {400, 24}, 34, 200},
        {3840, {600, 32}, 42, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        MP_UI_Exit();
        MP_UI_Init("", 2, c.screen, 2160);
        HDRProgressWindow w;
        EXPECT_EQ(w.m_pProgressBar->size(), c.bar);
        EXPECT_EQ(w.m_pContinueButton->size(), QSize(c.square, c.square));
        EXPECT_EQ(w.m_pStopButton->size(), QSize(c.square, c.square));
        EXPECT_EQ(w.m_pWaitLabel->size(), QSize(c.square, c.square));
        EXPECT_EQ(w.m_pLog->height(), c.log);
    }
}

TEST_F(ProgressWindow, OpensCentredThenWhereTheUserMovedIt)
{
    HDRMainWindowBase main;
    main.setGeometry(200, 150, 1000, 700);
    const QPoint centre = main.geometry().center();
    {
        HDRProgressWindow first;
        first.show();
        // The frame's margins are known only once it is shown (a few pixels).
        EXPECT_LE((first.frameGeometry().center() - centre).manhattanLength(), 6);
        // never moved: nothing is remembered
        EXPECT_LT(g_ProgressWindowGeometry.width(), 1);
        first.move(40, 30);
        QCoreApplication::processEvents();
    }
    HDRProgressWindow second;
    second.show();
    EXPECT_EQ(second.frameGeometry().topLeft(), QPoint(40, 30));
}

TEST_F(ProgressWindow, CloseIsIgnored)
{
    HDRProgressWindow w;
    w.show();
    EXPECT_FALSE(w.close());
    QTest::keyClick(&w, Qt::Key_F4, Qt::AltModifier);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
}

TEST_F(ProgressWindow, Screens)
{
    {
        HDRProgressThread guard(2, 0);
        DeclareProgressStep(ePS_LOAD_IMAGES, false);
        DeclareProgressStep(ePS_POSTPROCESSING, false);
        SetProgressTitle("Bilder laden");
        ReportProgress(ePS_LOAD_IMAGES, 1.0f);
        ReportProgress(ePS_POSTPROCESSING, 0.3f);
        QCoreApplication::processEvents();
        guard.m_pWindow->repaint();
        testutil::SaveScreen(guard.m_pWindow, "progress_running");

        SendProgressText(ePS_LOAD_IMAGES, "grace_hopper.jpg: geladen", 0);
        SendProgressText(ePS_LOAD_IMAGES, "Elephants.jpg: Warnung", 1);
        SendProgressText(ePS_POSTPROCESSING, "Es steht nicht genügend Arbeitsspeicher zur Verfügung.", 2);
        QCoreApplication::processEvents();
        guard.m_pWindow->ShowErrorPrompt();
        QCoreApplication::processEvents();
        EXPECT_GT(guard.m_pWindow->height(), 200);  // grew for the log
        testutil::SaveScreen(guard.m_pWindow, "progress_error_prompt");

        QPushButton* stop = guard.m_pWindow->EnableStop(true);
        EXPECT_TRUE(stop->isVisible());
        EXPECT_TRUE(stop->isEnabled());
        EXPECT_FALSE(guard.m_pWindow->m_pContinueButton->isVisible());
        QCoreApplication::processEvents();
        testutil::SaveScreen(guard.m_pWindow, "progress_stop");
        guard.m_pWindow->m_uiHighestType = 0;
        QMutexLocker lock(&guard.m_Mutex);
        guard.m_uiHighestType = 0;  // no prompt at the end of this test
    }
}

}  // namespace

}  // namespace progresswindow_test
