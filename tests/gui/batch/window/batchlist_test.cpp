// The series list of the batch window: rows newest on top, the count in the
// title, hiding and deleting rows, the list buttons and the edits of a row's
// context menu, driven by real clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "gui/batch/window/batchrow.h"
#include "gui/batch/window/batchwindow.h"
#include "gui/foundation/progressthread.h"
#include "gui/foundation/progresswindow.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/batch/window/batch_test_util.h"

namespace batchlist_test {

namespace {

using batchtest::ClickRowAction;
using batchtest::LoadBatchExposure;
using batchtest::Photos;

class BatchListTest : public batchtest::WindowTest
{
protected:
    void Open()
    {
        Batch()->SetBrowserMode(false);
        Batch()->SetHDR32Mode(false);
        Batch()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Batch(), testutil::kPatienceMs));
    }
    // A row made by the window itself, with the signals of its menu wired.
    HDRBatchExposureWidget* NewRow(const QStringList& files)
    {
        HDRBatchExposureWidget* pRow = Batch()->AddSeriesRow(LoadBatchExposure(files[0]));
        for (int i = 1; i < files.size(); ++i) EXPECT_TRUE(pRow->AddExposure(LoadBatchExposure(files[i])));
        pRow->UpdateLabels(true);
        Batch()->ConnectRowSignals(pRow);
        QApplication::processEvents();
        return pRow;
    }
    QString Title() const { return Batch()->m_pListGroupBox->title(); }
    QString Count(int n) const { return HDRBatchWindow::tr("Belichtungsreihen") + QStringLiteral(": %1").arg(n); }
    // Runs the previews of the rows the markers name and waits for the end.
    void RunPreviews(int iFirst, int iLast)
    {
        Batch()->StartPreviews(iFirst, iLast, true);
        WaitPreviews();
    }
    void WaitPreviews()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return Batch()->m_bReady; }, testutil::kPatienceMs));
    }
    static qint64 PreviewKey(HDRBatchExposureWidget* pRow) { return pRow->m_pPreviewLabel->pixmap().cacheKey(); }
    static QPoint TileCentre(HDRBatchExposureWidget* pRow, int i) { return pRow->m_Labels[i]->geometry().center(); }
};

TEST_F(BatchListTest, RowsStackNewestOnTopAndTheTitleCountsVisibleRows)
{
    Open();
    HDRBatchWindow* w = Batch();
    const auto& p = Photos();
    HDRBatchExposureWidget* a = NewRow({p.bracket[0]});
    EXPECT_EQ(Title(), Count(1));
    HDRBatchExposureWidget* b = NewRow({p.bracket[1]});
    HDRBatchExposureWidget* c = NewRow({p.other});
    EXPECT_EQ(Title(), Count(3));
    EXPECT_LT(c->y(), b->y());
    EXPECT_LT(b->y(), a->y());

    w->disableBatchExposure(1);
    EXPECT_TRUE(b->isHidden());
    EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(b->m_pSeries, nullptr);
    EXPECT_EQ(w->m_Rows[1], b);
    EXPECT_EQ(Title(), Count(2));

    w->removeBatchExposure(0);
    EXPECT_EQ(w->m_Rows.size(), 3);
    EXPECT_EQ(w->m_Rows[0], nullptr);
    EXPECT_EQ(Title(), Count(1));
    // Indices past the list and deleted rows are ignored.
    w->removeBatchExposure(0);
    w->disableBatchExposure(7);
    EXPECT_EQ(Title(), Count(1));

    RunPreviews(-1, -1);
    EXPECT_TRUE(w->m_pOnePicSeriesButton->isEnabled());
    w->ClearSeriesRows();
    EXPECT_EQ(w->m_Rows.size(), 0);
    EXPECT_EQ(Title(), HDRBatchWindow::tr("Belichtungsreihen"));
    for (QPushButton* b2 : {w->m_pAllActiveButton, w->m_pAllInactiveButton, w->m_pOnePicSeriesButton})
        EXPECT_FALSE(b2->isEnabled());
}

TEST_F(BatchListTest, ListButtonsCheckUncheckAndHideSingleRows)
{
    Open();
    HDRBatchWindow* w = Batch();
    const auto& p = Photos();
    NewRow({p.bracket[0]});
    HDRBatchExposureWidget* two = NewRow({p.bracket[1], p.bracket[2]});
    NewRow({p.other});
    RunPreviews(-1, -1);

    QTest::mouseClick(w->m_pAllInactiveButton, Qt::LeftButton);
    for (HDRBatchExposureWidget* r : w->m_Rows) EXPECT_FALSE(r->isChecked());
    QTest::mouseClick(w->m_pAllActiveButton, Qt::LeftButton);
    for (HDRBatchExposureWidget* r : w->m_Rows) EXPECT_TRUE(r->isChecked());

    QTest::mouseClick(w->m_pOnePicSeriesButton, Qt::LeftButton);
    ASSERT_EQ(w->m_Rows.size(), 3);
    EXPECT_TRUE(w->m_Rows[0]->isHidden());
    EXPECT_FALSE(two->isHidden());
    EXPECT_TRUE(w->m_Rows[2]->isHidden());
    EXPECT_EQ(Title(), Count(1));
    // Hidden rows keep their place and are checked again by "all active".
    QTest::mouseClick(w->m_pAllActiveButton, Qt::LeftButton);
    EXPECT_TRUE(w->m_Rows[0]->isChecked());
}

TEST_F(BatchListTest, CutAndPasteMoveAnImageAndRecomputeOnlyTheTouchedRows)
{
    Open();
    const auto& p = Photos();
    HDRBatchExposureWidget* single = NewRow({p.bracket[0]});
    HDRBatchExposureWidget* pair = NewRow({p.bracket[1], p.bracket[2]});
    HDRBatchExposureWidget* bystander = NewRow({p.other});
    HDRBatchExposureWidget* pair2 = NewRow({p.bracket[1], p.bracket[2]});
    RunPreviews(-1, -1);
    const qint64 bystanderKey = PreviewKey(bystander);
    const qint64 pair2Key = PreviewKey(pair2);

    // A second cut gives the first tile back.
    ASSERT_TRUE(ClickRowAction(pair2, TileCentre(pair2, 0), HDRBatchExposureWidget::tr("Bild ausschneiden")));
    EXPECT_FALSE(pair2->m_Labels[0]->isEnabled());
    ASSERT_TRUE(ClickRowAction(single, TileCentre(single, 0), HDRBatchExposureWidget::tr("Bild ausschneiden")));
    EXPECT_TRUE(pair2->m_Labels[0]->isEnabled());
    EXPECT_FALSE(single->m_Labels[0]->isEnabled());
    EXPECT_EQ(g_BatchCutRow, single);

    const qint64 pairKey = PreviewKey(pair);
    ASSERT_TRUE(ClickRowAction(pair, TileCentre(pair, 0), HDRBatchExposureWidget::tr("Bild einfügen")));
    EXPECT_EQ(pair->ImageCount(), 3);
    EXPECT_TRUE(single->isHidden());
    EXPECT_EQ(Title(), Count(3));
    EXPECT_EQ(g_BatchCutRow, nullptr);
    WaitPreviews();
    EXPECT_NE(PreviewKey(pair), pairKey);
    EXPECT_EQ(PreviewKey(bystander), bystanderKey);
    EXPECT_EQ(PreviewKey(pair2), pair2Key);
}

TEST_F(BatchListTest, PasteIntoARowThatRefusesPutsTheImageBack)
{
    Open();
    HDRBatchWindow* w = Batch();
    const auto& p = Photos();
    HDRBatchExposureWidget* source = NewRow({p.bracket[0], p.bracket[1]});
    HDRBatchExposureWidget* target = NewRow({p.bracket[0], p.bracket[1], p.bracket[2]});
    RunPreviews(-1, -1);
    ASSERT_TRUE(ClickRowAction(source, TileCentre(source, 0), HDRBatchExposureWidget::tr("Bild ausschneiden")));
    // The menu keeps a paste into a full row away; the slot must hold as well.
    emit target->pasteExposure();
    EXPECT_EQ(source->ImageCount(), 2);
    EXPECT_FALSE(source->isHidden());
    EXPECT_EQ(target->ImageCount(), 3);
    EXPECT_EQ(g_BatchCutRow, nullptr);
    EXPECT_TRUE(source->m_Labels[0]->isEnabled());
    EXPECT_EQ(Title(), Count(2));
    EXPECT_EQ(w->m_Rows.size(), 2);
}

TEST_F(BatchListTest, RemovingTheLastImageHidesTheRowAndMovingMakesANewTopRow)
{
    Open();
    HDRBatchWindow* w = Batch();
    const auto& p = Photos();
    std::vector<HDRBatchExposureWidget*> rows;
    for (int i = 0; i < 6; ++i) rows.push_back(NewRow({p.bracket[0], p.bracket[1]}));
    HDRBatchExposureWidget* single = NewRow({p.other});
    RunPreviews(-1, -1);
    EXPECT_EQ(Title(), Count(7));

    ASSERT_TRUE(ClickRowAction(single, TileCentre(single, 0), HDRBatchExposureWidget::tr("Bild entfernen")));
    EXPECT_TRUE(single->isHidden());
    EXPECT_EQ(Title(), Count(6));

    HDRBatchExposureWidget* bottom = rows[0];
    w->m_pListArea->verticalScrollBar()->setValue(w->m_pListArea->verticalScrollBar()->maximum());
    ASSERT_TRUE(ClickRowAction(bottom, TileCentre(bottom, 1), HDRBatchExposureWidget::tr("Bild in neue Reihe verschieben")));
    ASSERT_EQ(w->m_Rows.size(), 8);
    HDRBatchExposureWidget* fresh = w->m_Rows[7];
    EXPECT_EQ(bottom->ImageCount(), 1);
    EXPECT_EQ(fresh->ImageCount(), 1);
    EXPECT_TRUE(fresh->m_bConnected);
    WaitPreviews();
    QApplication::processEvents();
    EXPECT_EQ(w->m_pListArea->verticalScrollBar()->value(), 0);
    for (HDRBatchExposureWidget* r : rows) EXPECT_LT(fresh->y(), r->y());
    EXPECT_EQ(Title(), Count(7));
    EXPECT_FALSE(PreviewKey(fresh) == 0);
}

TEST_F(BatchListTest, OpenAsProjectClosesTheWindowAndTheMainWindowOpensTheFiles)
{
    const auto& p = Photos();
    // The first opening may show an information box before the window.
    auto answer = [&](GUI::SModalRequest& r) {
        if (r.m_pDialog != Batch()) {
            auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
            ASSERT_NE(box, nullptr);
            QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
            return;
        }
        HDRBatchExposureWidget* row = NewRow({p.bracket[1]});
        NewRow({p.other});
        ASSERT_TRUE(ClickRowAction(row, TileCentre(row, 0), HDRBatchExposureWidget::tr("Als Projekt öffnen")));
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Batch()->isVisible(); }, testutil::kPatienceMs));
    };
    GUI::PushModalAnswer(answer);
    GUI::PushModalAnswer(answer);
    m_pWindow->batchProcessing();
    GUI::ClearModalAnswers();
    ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
    ASSERT_FALSE(m_pWindow->m_pExposureSeries->m_vecExposures.isEmpty());
    EXPECT_EQ(m_pWindow->m_pExposureSeries->m_vecExposures[0]->m_strFilePath, p.bracket[1]);
}

TEST_F(BatchListTest, OpenAsProjectFromTheImageBrowserOpensTheSeries)
{
    const auto& p = Photos();
    auto answer = [&](GUI::SModalRequest& r) {
        if (r.m_pDialog != Batch()) {
            auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
            ASSERT_NE(box, nullptr);
            QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
            return;
        }
        HDRBatchExposureWidget* row = NewRow({p.bracket[1], p.bracket[0]});
        ASSERT_TRUE(ClickRowAction(row, TileCentre(row, 0), HDRBatchExposureWidget::tr("Als Projekt öffnen")));
        EXPECT_TRUE(QTest::qWaitFor([this] { return !Batch()->isVisible(); }, testutil::kPatienceMs));
    };
    GUI::PushModalAnswer(answer);
    GUI::PushModalAnswer(answer);
    // The document takes one image: the row's second is refused as an error,
    // and the progress window waits until the user goes on.
    QString log;
    const HDRProgressWindow* answered = nullptr;
    QTimer goOn;
    QObject::connect(&goOn, &QTimer::timeout, [&] {
        HDRProgressThread* t = g_pCurrentProgressThread;
        if (!t || !t->m_pWindow || t->m_pWindow->m_pContinueButton->isHidden() || t->m_pWindow == answered) return;
        answered = t->m_pWindow;
        log = t->m_pWindow->m_pLog->toPlainText();
        QTest::mouseClick(t->m_pWindow->m_pContinueButton, Qt::LeftButton);
    });
    goOn.start(20);
    m_pWindow->exposureSeriesBrowseAct->trigger();
    goOn.stop();
    GUI::ClearModalAnswers();
    EXPECT_TRUE(log.contains(CExposureSeries::tr("Es konnten nicht alle Bilder geladen werden."))) << log.toStdString();
    ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
    ASSERT_EQ(m_pWindow->m_pExposureSeries->m_vecExposures.size(), 1);
    // The row's first image in its order, the darker one.
    EXPECT_EQ(m_pWindow->m_pExposureSeries->m_vecExposures[0]->m_strFilePath, p.bracket[0]);
}

TEST_F(BatchListTest, ScreenshotOfRowsWithPreviews)
{
    Open();
    const auto& p = Photos();
    NewRow({p.bracket[0], p.bracket[1], p.bracket[2]});
    NewRow({p.other});
    NewRow({p.bracket[1], p.bracket[2]});
    RunPreviews(-1, -1);
    EXPECT_FALSE(testutil::SaveScreen(Batch(), QStringLiteral("batch_window_rows")).isEmpty());
}

}  // namespace

}  // namespace batchlist_test
