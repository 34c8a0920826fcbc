// Series rows of real photos in the batch window as the main window builds
// it: tiles, titles, context menu, hover preview, preview and full-size runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <cstring>

#include "document/exposure.h"
#include "document/project.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/kernels/mp_hdr_fusion32.h"
#include "engine/mp_values.h"
#include "gui/batch/window/batchrow.h"
#include "gui/batch/window/batchwindow.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/presetsdock.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/series_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/batch/window/batch_test_util.h"

namespace batchrow_test {

namespace {

using batchtest::LoadBatchExposure;
using batchtest::Photos;

struct SMenuItem
{
    QString text;
    bool enabled;
};

// Right-clicks the row at the point and reads the menu while it is open.
QVector<SMenuItem> OpenMenu(HDRBatchExposureWidget* pRow, QPoint pos)
{
    QVector<SMenuItem> items;
    // The timer fires inside the menu's own loop; a menu that never opens
    // leaves it to be stopped here.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!pMenu) return;
        EXPECT_TRUE(g_BatchContextMenuOpen);
        for (QAction* a : pMenu->actions())
            if (!a->isSeparator()) items.append({a->text(), a->isEnabled()});
        pMenu->close();
    });
    timer.start(0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, pRow->mapToGlobal(pos));
    QApplication::sendEvent(pRow, &event);
    timer.stop();
    EXPECT_FALSE(g_BatchContextMenuOpen);
    return items;
}

bool Enabled(const QVector<SMenuItem>& items, const QString& text)
{
    for (const SMenuItem& i : items)
        if (i.text == text) return i.enabled;
    ADD_FAILURE() << "no entry " << text.toStdString();
    return false;
}

QPoint Between(HDRBatchExposureWidget* pRow)
{
    // Inside the row, right of the last tile and left of the preview.
    const QRect last = pRow->m_Labels[HDRBatchExposureWidget::kTiles - 1]->geometry();
    return QPoint(last.right() + 20, last.center().y());
}

class BatchRowTest : public batchtest::WindowTest
{
protected:
    void ShowWindowWithRows()
    {
        Batch()->SetBrowserMode(false);
        Batch()->SetHDR32Mode(false);
        Batch()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Batch(), testutil::kPatienceMs));
    }
    int PresetIndex(const QString& category)
    {
        const auto& tiles = m_pWindow->m_pPresetsDockWidget->m_PresetGroupBoxes;
        for (int i = 0; i < tiles.size(); ++i)
            if (tiles[i]->m_pPostProcessing->getCategory() == category) return i;
        return -1;
    }
};

TEST_F(BatchRowTest, TilesFollowTheSeriesImages)
{
    ShowWindowWithRows();
    const auto& photos = Photos();
    HDRBatchExposureWidget* row = AddRow({photos.bracket[1]});
    ASSERT_EQ(row->ImageCount(), 1);
    EXPECT_FALSE(row->m_Labels[0]->pixmap().isNull());
    EXPECT_TRUE(row->m_Labels[1]->isVisible());
    EXPECT_TRUE(row->m_Labels[1]->pixmap().isNull());
    EXPECT_FALSE(row->m_Labels[2]->isVisible());
    for (int i = 3; i < HDRBatchExposureWidget::kTiles; ++i) EXPECT_TRUE(row->m_Labels[i]->pixmap().isNull());
    EXPECT_FALSE(row->m_pPreviewLabel->pixmap().isNull());

    for (const QString& f : {photos.bracket[0], photos.bracket[2]}) {
        CExposure* e = LoadBatchExposure(f);
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(row->AddExposure(e));
    }
    ASSERT_EQ(row->ImageCount(), 3);
    qint64 keys[3];
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(row->m_Labels[i]->isVisible()) << i;
        ASSERT_FALSE(row->m_Labels[i]->pixmap().isNull()) << i;
        keys[i] = row->m_Labels[i]->pixmap().cacheKey();
    }
    // Sorted by luminance: the darkest file first.
    EXPECT_EQ(row->m_pSeries->m_vecExposures[0]->m_strFilePath, photos.bracket[0]);

    // A fourth image is refused and stays the caller's; nothing changes.
    CExposure* fourth = LoadBatchExposure(photos.bracket[1]);
    ASSERT_NE(fourth, nullptr);
    EXPECT_FALSE(row->AddExposure(fourth));
    delete fourth;
    EXPECT_EQ(row->ImageCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(row->m_Labels[i]->pixmap().cacheKey(), keys[i]) << i;
    testutil::SaveScreen(row, QStringLiteral("batch_row"));

    // A tile that shows no image removes nothing.
    EXPECT_EQ(row->RemoveExposure(row->m_Labels[5], true), nullptr);
    EXPECT_EQ(row->RemoveExposure(row->m_pPreviewLabel, true), nullptr);
    EXPECT_EQ(row->ImageCount(), 3);

    // Removing the second of three without deleting hands it back.
    CExposure* middle = row->m_pSeries->m_vecExposures[1];
    EXPECT_EQ(row->RemoveExposure(row->m_Labels[1], false), middle);
    delete middle;
    EXPECT_EQ(row->ImageCount(), 2);
    EXPECT_FALSE(row->m_Labels[0]->pixmap().isNull());
    EXPECT_FALSE(row->m_Labels[1]->pixmap().isNull());
    EXPECT_FALSE(row->m_Labels[2]->isVisible());
}

TEST_F(BatchRowTest, TitleCarriesTheExtensionOnlyInAutomaticMode)
{
    ShowWindowWithRows();
    HDRBatchExposureWidget* row = AddRow({Photos().bracket[0]});
    const QString name = row->m_pSeries->GetProposedResultName(30, false);
    ASSERT_FALSE(name.isEmpty());
    const struct
    {
        int mode;
        QString title;
    } cases[] = {{0, name + "_JPG"}, {1, name}};
    for (const auto& c : cases) {
        g_BatchMatchMode = c.mode;
        row->UpdateTitle();
        EXPECT_EQ(row->title(), c.title) << c.mode;
    }
}

TEST_F(BatchRowTest, ContextMenuEntriesFollowTheRowAndTheCutImage)
{
    ShowWindowWithRows();
    const auto& photos = Photos();
    // Not connected yet: only the deactivation, and nothing in the browser.
    HDRBatchExposureWidget* fresh = AddRow({photos.bracket[0]});
    QVector<SMenuItem> items = OpenMenu(fresh, Between(fresh));
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].text, HDRBatchExposureWidget::tr("Belichtungsreihe deaktivieren"));
    HDRBatchExposureWidget* browserRow = AddRow({photos.bracket[0]}, true);
    EXPECT_TRUE(OpenMenu(browserRow, Between(browserRow)).isEmpty());

    // Opening the menu activates a deactivated row.
    fresh->setChecked(false);
    OpenMenu(fresh, Between(fresh));
    EXPECT_TRUE(fresh->isChecked());

    HDRBatchExposureWidget* cutRow = AddRow({photos.bracket[0], photos.bracket[1]});
    HDRBatchExposureWidget* two = AddRow({photos.bracket[1], photos.bracket[2]});
    HDRBatchExposureWidget* one = AddRow({photos.bracket[2]});
    HDRBatchExposureWidget* full = AddRow(photos.bracket);
    HDRBatchExposureWidget* otherSize = AddRow({photos.other, photos.other});
    ASSERT_EQ(otherSize->ImageCount(), 2);
    for (HDRBatchExposureWidget* r : {cutRow, two, one, full, otherSize}) r->m_bConnected = true;
    g_BatchCutRow = cutRow;
    g_BatchCutLabel = cutRow->m_Labels[0];

    const QString kNew = HDRBatchExposureWidget::tr("Bild in neue Reihe verschieben");
    const QString kCut = HDRBatchExposureWidget::tr("Bild ausschneiden");
    const QString kPaste = HDRBatchExposureWidget::tr("Bild einfügen");
    const QString kRemove = HDRBatchExposureWidget::tr("Bild entfernen");

    // Between the tiles no image is meant.
    items = OpenMenu(two, Between(two));
    EXPECT_EQ(items.size(), 7);
    EXPECT_FALSE(Enabled(items, kNew));
    EXPECT_FALSE(Enabled(items, kCut));
    EXPECT_FALSE(Enabled(items, kRemove));
    EXPECT_EQ(two->m_pContextLabel, nullptr);
    EXPECT_TRUE(Enabled(items, kPaste));

    // On a tile the image actions are there.
    items = OpenMenu(two, two->m_Labels[1]->geometry().center());
    EXPECT_EQ(two->m_pContextLabel, two->m_Labels[1]);
    EXPECT_TRUE(Enabled(items, kNew));
    EXPECT_TRUE(Enabled(items, kCut));
    EXPECT_TRUE(Enabled(items, kRemove));

    const struct
    {
        const char* name;
        HDRBatchExposureWidget* row;
        bool paste;
    } cases[] = {
        {"row of the cut image", cutRow, false},
        {"one-image row", one, false},
        {"full row", full, false},
        {"another size", otherSize, false},
        {"two images of the same size", two, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Enabled(OpenMenu(c.row, Between(c.row)), kPaste), c.paste) << c.name;

    // The triggered entries reach the signals with the tile under the mouse.
    QSignalSpy cut(two, &HDRBatchExposureWidget::cutExposure);
    QTimer::singleShot(0, [&] {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(pMenu, nullptr);
        for (QAction* a : pMenu->actions())
            if (a->text() == kCut) pMenu->setActiveAction(a);
        QTest::keyClick(pMenu, Qt::Key_Return);
    });
    const QPoint onTile = two->m_Labels[0]->geometry().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, onTile, two->mapToGlobal(onTile));
    QApplication::sendEvent(two, &event);
    ASSERT_EQ(cut.count(), 1);
    EXPECT_EQ(cut[0][0].value<HDRExposureLabel*>(), two->m_Labels[0]);
    g_BatchCutRow = nullptr;
    g_BatchCutLabel = nullptr;
}

// What the window system delivers when the mouse crosses the tile's edge.
void Enter(QWidget* pTile)
{
    const QPointF local(3, 3);
    QEnterEvent event(local, pTile->mapTo(pTile->window(), local), pTile->mapToGlobal(local));
    QApplication::sendEvent(pTile, &event);
}
void Leave(QWidget* pTile)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(pTile, &event);
}

TEST_F(BatchRowTest, HoverShowsTheTileAboveItUnlessAMenuIsOpen)
{
    ShowWindowWithRows();
    HDRBatchExposureWidget* row = AddRow({Photos().bracket[1]});
    ASSERT_NE(g_BatchHoverPreview, nullptr);
    HDRExposureLabel* tile = row->m_Labels[0];

    // Not connected: nothing.
    Enter(tile);
    EXPECT_FALSE(g_BatchHoverPreview->isVisible());
    Leave(tile);

    row->m_bConnected = true;
    Enter(tile);
    ASSERT_TRUE(g_BatchHoverPreview->isVisible());
    EXPECT_EQ(g_BatchHoverLabel, tile);
    const QSize size = tile->pixmap().size();
    EXPECT_EQ(g_BatchHoverPreview->size(), size);
    const QPoint tileTop = tile->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(g_BatchHoverPreview->pos(),
              QPoint(tileTop.x() + tile->width() / 2 - size.width() / 2, tileTop.y() - size.height() - 10));

    // Leaving another tile keeps it; leaving this one hides it.
    Leave(row->m_pPreviewLabel);
    EXPECT_TRUE(g_BatchHoverPreview->isVisible());
    Leave(tile);
    EXPECT_FALSE(g_BatchHoverPreview->isVisible());
    EXPECT_EQ(g_BatchHoverLabel, nullptr);

    // The preview tile shows its own picture.
    Enter(row->m_pPreviewLabel);
    EXPECT_EQ(g_BatchHoverLabel, row->m_pPreviewLabel);
    EXPECT_EQ(g_BatchHoverPreview->size(), row->m_pPreviewLabel->pixmap().size());
    Leave(row->m_pPreviewLabel);

    g_BatchContextMenuOpen = true;
    Enter(tile);
    EXPECT_FALSE(g_BatchHoverPreview->isVisible());
    Leave(tile);
    g_BatchContextMenuOpen = false;
    Enter(tile);
    EXPECT_TRUE(g_BatchHoverPreview->isVisible());
}

bool IsGrey(const QImage& image)
{
    int coloured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qGreen(p)) > 3 || std::abs(qGreen(p) - qBlue(p)) > 3) ++coloured;
        }
    return coloured == 0;
}

TEST_F(BatchRowTest, PreviewShowsThePresetsResult)
{
    ShowWindowWithRows();
    HDRBatchExposureWidget* row = AddRow({Photos().bracket[1]});
    ASSERT_FALSE(IsGrey(row->m_pPreviewLabel->pixmap().toImage()));
    const int mono = PresetIndex(QStringLiteral("monochrome"));
    ASSERT_GE(mono, 0);
    g_BatchPresetIndex = mono;
    row->CalculatePreview(true);
    const QImage shown = row->m_pPreviewLabel->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(IsGrey(shown));
    // The row's series never became the document's.
    EXPECT_NE(g_pCurrentExposureSeries, row->m_pSeries);
}

// Runs the function on a thread of its own and waits for it.
template <typename F>
void OnWorker(F f)
{
    QThread* t = QThread::create(f);
    t->start();
    // What the worker hands to the GUI thread is served meanwhile.
    EXPECT_TRUE(QTest::qWaitFor([t] { return t->isFinished(); }, testutil::kPatienceMs)) << "the worker never ended";
    t->wait();
    delete t;
}

TEST_F(BatchRowTest, FullSizeResultOnAWorkerLeavesTheDocumentAlone)
{
    ShowWindowWithRows();
    const auto& photos = Photos();
    // A document of its own is open while the batch runs.
    CExposureSeries* current = testutil::OpenSeries({photos.other});
    ASSERT_NE(current, nullptr);
    ASSERT_EQ(g_pCurrentExposureSeries, current);
    const QVector<IProject*> registry = g_vecProjectParticipants;

    HDRBatchExposureWidget* row = AddRow(photos.bracket);
    const int mono = PresetIndex(QStringLiteral("monochrome"));
    ASSERT_GE(mono, 0);
    g_BatchPresetIndex = mono;
    row->PrepareRun();
    row->DeleteSeries();
    // The run reads what it was handed, not the choice made afterwards.
    g_BatchPresetIndex = PresetIndex(QStringLiteral("natural"));

    uint16_t* result = nullptr;
    OnWorker([&] { result = row->CalculateResult(); });
    ASSERT_NE(result, nullptr);
    const QImage full(photos.bracket[0]);
    EXPECT_EQ(row->m_iRunWidth, full.width());
    EXPECT_EQ(row->m_iRunHeight, full.height());
    int w = 0, h = 0;
    CPostProcessing::GetImageSize(&w, &h, false);
    EXPECT_EQ(QSize(w, h), full.size());
    EXPECT_EQ(result, CPostProcessing::GetImage(false));
    const QImage picture = IExposure::BufferToPixmap(result, w, h, w, h).toImage();
    EXPECT_TRUE(IsGrey(picture));

    EXPECT_EQ(g_pCurrentExposureSeries, current);
    EXPECT_EQ(g_vecProjectParticipants, registry);
    EXPECT_TRUE(CRuntimeState::instance()->m_bPreviewMode);
    EXPECT_EQ(row->m_pSeries, nullptr);
    delete current;
}

TEST_F(BatchRowTest, FusionOfOneTwoAndThreeImagesIsFiniteAndFullSize)
{
    ShowWindowWithRows();
    const auto& photos = Photos();
    const QImage reference(photos.bracket[0]);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        HDRBatchExposureWidget* row = AddRow(photos.bracket.mid(0, n));
        row->PrepareRun();
        row->DeleteSeries();
        FIBITMAP* bitmap = nullptr;
        OnWorker([&] { bitmap = row->CalculateHDR32Result(); });
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(FreeImage_GetImageType(bitmap), FIT_RGBF);
        EXPECT_EQ(int(FreeImage_GetWidth(bitmap)), reference.width());
        EXPECT_EQ(int(FreeImage_GetHeight(bitmap)), reference.height());
        int bad = 0;
        double sum = 0.0;
        for (unsigned y = 0; y < FreeImage_GetHeight(bitmap); ++y) {
            const auto* line = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(bitmap, y));
            for (unsigned x = 0; x < FreeImage_GetWidth(bitmap); ++x) {
                for (float v : {line[x].red, line[x].green, line[x].blue}) {
                    if (!std::isfinite(v)) ++bad;
                    sum += v;
                }
            }
        }
        EXPECT_EQ(bad, 0);
        EXPECT_GT(sum, 0.0);
        FreeImage_Unload(bitmap);
        EXPECT_TRUE(CRuntimeState::instance()->m_bPreviewMode);
    }
}

// Mean absolute difference of two RGBF bitmaps of one size.
double MeanDifference(FIBITMAP* a, FIBITMAP* b)
{
    double sum = 0.0;
    const unsigned w = FreeImage_GetWidth(a), h = FreeImage_GetHeight(a);
    for (unsigned y = 0; y < h; ++y) {
        const auto* la = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(a, y));
        const auto* lb = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(b, y));
        for (unsigned x = 0; x < w; ++x)
            sum += std::fabs(la[x].red - lb[x].red) + std::fabs(la[x].green - lb[x].green) +
                   std::fabs(la[x].blue - lb[x].blue);
    }
    return sum / (3.0 * double(w) * double(h));
}

// The fusion of the files read at full size, in series order. A run reads
// its files at full quality (the scan's thumbnails decode fast).
FIBITMAP* FuseFiles(const QStringList& files)
{
    CRuntimeState::instance()->m_bPreviewMode = false;
    CExposureSeries series(true);
    for (const QString& f : files) {
        FIBITMAP* pBitmap = HDRMainWindowBase::FiLoadU(FIF_JPEG, f, JPEG_ACCURATE | JPEG_EXIFROTATE);
        auto* pExposure = new CExposureBatch();
        EXPECT_TRUE(pBitmap && pExposure->LoadFromFile(f, pBitmap) && pExposure->Prepare(pBitmap, -1.0f));
        if (pBitmap) FreeImage_Unload(pBitmap);
        EXPECT_TRUE(series.AddBatchExposure(pExposure));
    }
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, series.m_iWidth, series.m_iHeight);
    SMergeInput merge;
    EXPECT_EQ(HDRBatchExposureWidget::FillFusionInput(series, bitmap, merge), int(files.size()));
    EXPECT_EQ(MP_CalcHDRFusion32(&merge, 0, series.m_iHeight, 4), MP_SUCCESS);
    CRuntimeState::instance()->m_bPreviewMode = true;
    return bitmap;
}

TEST_F(BatchRowTest, ThirtyTwoBitResultFusesEveryImageOfTheRow)
{
    ShowWindowWithRows();
    const auto& photos = Photos();
    HDRBatchExposureWidget* row = AddRow(photos.bracket);
    ASSERT_EQ(row->ImageCount(), 3);
    row->PrepareRun();
    row->DeleteSeries();
    FIBITMAP* bitmap = nullptr;
    OnWorker([&] { bitmap = row->CalculateHDR32Result(); });
    ASSERT_NE(bitmap, nullptr);

    FIBITMAP* all = FuseFiles(photos.bracket);
    FIBITMAP* first = FuseFiles({photos.bracket[0]});
    ASSERT_EQ(FreeImage_GetWidth(bitmap), FreeImage_GetWidth(all));
    ASSERT_EQ(FreeImage_GetHeight(bitmap), FreeImage_GetHeight(all));
    EXPECT_LT(MeanDifference(bitmap, all), 1e-6);
    EXPECT_GT(MeanDifference(bitmap, first), 0.05);
    FreeImage_Unload(first);
    FreeImage_Unload(all);
    FreeImage_Unload(bitmap);
}

TEST_F(BatchRowTest, FusionSlotsHoldOnlyPicturesOfActiveExposures)
{
    CRuntimeState::instance()->m_bPreviewMode = false;
    const auto& photos = Photos();
    for (int n = 2; n <= 3; ++n) {
        SCOPED_TRACE(n);
        CExposureSeries series(true);
        for (int i = 0; i < n; ++i) ASSERT_TRUE(series.AddBatchExposure(LoadBatchExposure(photos.bracket[i])));
        // The middle one sits out: the slots close up behind it.
        series.m_vecExposures[1]->m_bActive = false;
        SMergeInput merge;
        FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, series.m_iWidth, series.m_iHeight);
        EXPECT_EQ(HDRBatchExposureWidget::FillFusionInput(series, bitmap, merge), n - 1);
        QVector<const CExposure*> active;
        for (const CExposure* e : series.m_vecExposures)
            if (e->m_bActive) active << e;
        for (int k = 0; k < SMergeInput::kSlots; ++k) {
            if (k < active.size()) {
                EXPECT_EQ(merge.m_pBuffer[k], active[k]->m_pBuffer) << k;
                EXPECT_EQ(merge.m_pWeightMap[k], active[k]->m_pWeightMap) << k;
                EXPECT_EQ(merge.m_pMWMap[k], active[k]->m_pMWMap) << k;
                EXPECT_NE(merge.m_pBuffer[k], nullptr);
            } else {
                EXPECT_EQ(merge.m_pBuffer[k], nullptr) << k;
                EXPECT_EQ(merge.m_pWeightMap[k], nullptr) << k;
            }
        }
        EXPECT_EQ(merge.m_iWidth, series.m_iWidth);
        EXPECT_EQ(merge.m_pOutputBitmap, bitmap);
        FreeImage_Unload(bitmap);
    }
    CRuntimeState::instance()->m_bPreviewMode = true;
}

}  // namespace

}  // namespace batchrow_test
