// The main road as a user walks it: the program started with a photo on its
// command line, a preset tile clicked, the preset browser opened and closed,
// 200 typed as zoom, the enlargement run, compared and saved as 16-bit TIFF
// and as JPEG, and a second photo handed over by a second start. Each step
// checks what the user sees and leaves build/screens/road_NN_step.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

#include <FreeImage.h>
#include <cmath>
#include <cstring>
#include <vector>

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "gui/widgets/algorithmbrowser.h"
#include "gui/widgets/exposurelabel.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/modalseam.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/presetsdock.h"
#include "gui/superres/srcomparewindow.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/previewlabel.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/road/runner/road_main.h"

namespace road_test {

namespace {

HDRMainWindow* Window() { return g_MainWindow; }

void Screen(const char* name) { testutil::SaveScreen(Window(), QString::fromLatin1(name)); }

QString PhotoOf(const CExposureSeries* p)
{
    return p && p->m_pMaster ? p->m_pMaster->GetFilePath() : QString();
}

bool WaitForPhoto(const QString& path)
{
    return QTest::qWaitFor(
        [&] {
            HDRMainWindow* w = Window();
            return w && QFileInfo(PhotoOf(w->m_pExposureSeries)) == QFileInfo(path) &&
                   w->m_pPostProcessingDockWidget->m_pSRSourceWidthSpinBox->value() ==
                       w->m_pExposureSeries->CurrentWidth();
        },
        testutil::kPatienceMs);
}

// What keeps the enlargement panel from being as the user should see it:
// the dock's scroll area fills the dock, and the zoom field, both size fields
// and the start button lie inside it at a usable size (scrolled to, as a
// user would). Empty when nothing does.
QStringList PanelFaults()
{
    HDRPostProcessingDockWidget* dock = Window()->m_pPostProcessingDockWidget;
    if (!dock->isVisible()) return {QStringLiteral("the dock is hidden")};
    QStringList faults;
    QWidget* area = dock->widget();
    if (area->width() < dock->width() - 20 || area->height() < 300)
        faults << QStringLiteral("the panel's area is %1 x %2 in a dock %3 wide")
                      .arg(area->width())
                      .arg(area->height())
                      .arg(dock->width());
    const struct
    {
        QWidget* w;
        const char* name;
        int minWidth, minHeight;
    } controls[] = {
        {dock->m_pSRZoomSlider->GetSpinBox(), "zoom field", 30, 14},
        {dock->m_pSRDestWidthSpinBox, "width field", 60, 18},
        {dock->m_pSRDestHeightSpinBox, "height field", 60, 18},
        {dock->m_pSRSaveButton, "start button", 60, 18},
    };
    for (const auto& c : controls) {
        dock->m_pScrollArea->ensureWidgetVisible(c.w);
        QCoreApplication::processEvents();
        const QRect seen = c.w->visibleRegion().boundingRect();
        if (!c.w->isVisible() || c.w->width() < c.minWidth || c.w->height() < c.minHeight || seen.size() != c.w->size())
            faults << QStringLiteral("the %1 is %2 x %3, seen %4 x %5%6")
                          .arg(QLatin1String(c.name))
                          .arg(c.w->width())
                          .arg(c.w->height())
                          .arg(seen.width())
                          .arg(seen.height())
                          .arg(c.w->isVisible() ? QString() : QStringLiteral(", hidden"));
    }
    return faults;
}

// The panel as the user sees it after a step, and its look in
// build/screens. A panel whose contents changed lays itself out over a few
// turns of the event loop: the wait ends once it is in order.
void ExpectPanelShown(const char* step, const char* screen)
{
    SCOPED_TRACE(step);
    QStringList faults;
    const bool bShown = QTest::qWaitFor([&] { return (faults = PanelFaults()).isEmpty(); }, testutil::kPatienceMs);
    Screen(screen);
    EXPECT_TRUE(bShown) << faults.join(QStringLiteral("; ")).toStdString();
}

// Mean absolute difference of two pictures in 8-bit steps, both scaled to
// the same small size first.
double MeanDifference(const QImage& a, const QImage& b, QSize size)
{
    const QImage sa = a.convertToFormat(QImage::Format_RGB888).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage sb = b.convertToFormat(QImage::Format_RGB888).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0.0;
    for (int y = 0; y < size.height(); ++y) {
        const uchar* pa = sa.constScanLine(y);
        const uchar* pb = sb.constScanLine(y);
        for (int x = 0; x < 3 * size.width(); ++x) sum += std::abs(int(pa[x]) - int(pb[x]));
    }
    return sum / (3.0 * size.width() * size.height());
}

// An RGB48 picture as an 8-bit image (high bytes).
QImage FromRGB48(const quint16* p, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y) {
        uchar* line = image.scanLine(y);
        const quint16* src = p + size_t(y) * size_t(w) * 3;
        for (int x = 0; x < 3 * w; ++x) line[x] = uchar(src[x] >> 8);
    }
    return image;
}

// A saved picture read back through FreeImage as an 8-bit image.
struct SSaved
{
    FREE_IMAGE_TYPE type = FIT_UNKNOWN;
    unsigned bpp = 0;
    QImage image;
};
SSaved ReadSaved(const QString& path)
{
    SSaved s;
    const QByteArray name = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(name.constData(), 0);
    FIBITMAP* b = FreeImage_Load(fif, name.constData(), 0);
    if (!b) return s;
    s.type = FreeImage_GetImageType(b);
    s.bpp = FreeImage_GetBPP(b);
    const int w = int(FreeImage_GetWidth(b)), h = int(FreeImage_GetHeight(b));
    s.image = QImage(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y) {
        // FreeImage keeps the rows bottom up.
        const BYTE* src = FreeImage_GetScanLine(b, h - 1 - y);
        uchar* dst = s.image.scanLine(y);
        for (int x = 0; x < w; ++x) {
            if (s.type == FIT_RGB16) {
                const auto* px = reinterpret_cast<const FIRGB16*>(src) + x;
                dst[3 * x] = uchar(px->red >> 8);
                dst[3 * x + 1] = uchar(px->green >> 8);
                dst[3 * x + 2] = uchar(px->blue >> 8);
            } else {
                const BYTE* px = src + x * (s.bpp / 8);
                dst[3 * x] = px[FI_RGBA_RED];
                dst[3 * x + 1] = px[FI_RGBA_GREEN];
                dst[3 * x + 2] = px[FI_RGBA_BLUE];
            }
        }
    }
    FreeImage_Unload(b);
    return s;
}

// The compare window: a look, a picture, then "accept".
void AcceptCompare(const char* screen, QString* title)
{
    GUI::PushModalAnswer([screen, title](GUI::SModalRequest& r) {
        auto* w = qobject_cast<CSRCompareWindow*>(r.m_pDialog);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w, testutil::kPatienceMs));
        *title = w->windowTitle();
        testutil::SaveScreen(w, QString::fromLatin1(screen));
        QTest::mouseClick(w->m_pPageControls->m_pAcceptButton, Qt::LeftButton);
    });
}

void ChooseSavePath(const QString& path, const QString& filter)
{
    GUI::PushModalAnswer([path, filter](GUI::SModalRequest& r) {
        ASSERT_EQ(r.m_eKind, GUI::SModalRequest::eSAVE_FILE_NAME);
        if (r.m_pSelectedFilter) *r.m_pSelectedFilter = filter;
        r.m_strResult = path;
    });
}

}  // namespace

TEST(Road, PhotoFromStartToSavedFilesAndHandOver)
{
    EXPECT_TRUE(roadtest::UnansweredBeforeTests().isEmpty())
        << roadtest::UnansweredBeforeTests().join(", ").toStdString();
    // The splash stood through the start-up and went before the window came.
    EXPECT_TRUE(roadtest::SplashShownBeforeWindow());
    EXPECT_FALSE(roadtest::SplashOpenWhenWindowShowed());
    HDRMainWindow* win = Window();
    ASSERT_NE(win, nullptr);
    HDRPostProcessingDockWidget* dock = win->m_pPostProcessingDockWidget;
    HDRPresetsDockWidget* presets = win->m_pPresetsDockWidget;

    // 00: the photo of the command line is open.
    ASSERT_TRUE(WaitForPhoto(QString::fromLatin1(roadtest::kFirstPhoto)));
    const int W = dock->m_pSRSourceWidthSpinBox->value(), H = dock->m_pSRSourceHeightSpinBox->value();
    EXPECT_EQ(W, 2560);
    EXPECT_EQ(H, 1600);
    QVector<HDRPresetGroupBox*> tiles;
    for (HDRPresetGroupBox* t : presets->m_PresetGroupBoxes)
        if (t->isVisible()) tiles << t;
    ASSERT_FALSE(tiles.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (HDRPresetGroupBox* t : tiles)
            if (t->m_pImageLabel->pixmap().isNull()) return false;
        return true;
    }, testutil::kPatienceMs));
    ExpectPanelShown("start", "road_00_start");

    // 01: a preset tile.
    HDRPresetGroupBox* chosen = tiles.size() > 1 ? tiles[1] : tiles[0];
    QTest::mouseClick(chosen->m_pImageLabel, Qt::LeftButton);
    ASSERT_EQ(win->m_pCurrentPostProcessing, chosen->m_pPostProcessing) << "the click applies the preset at once";
    ExpectPanelShown("preset tile clicked", "road_01_preset_clicked");

    // 02: the preset browser: every tile the preset applied to the photo.
    std::vector<QImage> ownPreviews;
    for (HDRPresetGroupBox* t : tiles) ownPreviews.push_back(t->m_pImageLabel->pixmap().toImage());
    bool browserSeen = false;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        auto* b = qobject_cast<HDRAlgorithmBrowser*>(r.m_pDialog);
        ASSERT_NE(b, nullptr);
        browserSeen = true;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(b, testutil::kPatienceMs));
        ASSERT_EQ(b->m_iNumVariants, int(tiles.size()));
        EXPECT_EQ(b->CountShownVariants(), b->m_iNumVariants);
        // The tiles grow in over some frames of the browser's own timer.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            for (int k = 0; k < b->m_iNumVariants; ++k)
                if (!b->m_pImages[k] || b->m_fAppear[k] < 1.0f) return false;
            return true;
        }, testutil::kPatienceMs));
        testutil::SaveScreen(b, "road_02_preset_browser");
        for (int k = 0; k < b->m_iNumVariants; ++k) {
            SCOPED_TRACE(k);
            ASSERT_NE(b->m_pImages[k], nullptr);
            const int w = b->m_iImageWidth[k], h = b->m_iImageHeight[k];
            EXPECT_NEAR(double(w) / h, double(W) / H, 0.02);
            const QImage tile(b->m_pImages[k], w, h, 3 * w, QImage::Format_RGB888);
            EXPECT_LT(MeanDifference(tile, ownPreviews[size_t(k)], QSize(48, 30)), 12.0);
        }
        QTest::mouseClick(b->m_pCloseButton, Qt::LeftButton);
    });
    QTest::mouseClick(presets->m_pPresetBrowserButton, Qt::LeftButton);
    EXPECT_TRUE(browserSeen);
    ExpectPanelShown("preset browser closed", "road_03_browser_closed");

    // 04: 200 typed as zoom.
    QSpinBox* zoom = dock->m_pSRZoomSlider->GetSpinBox();
    dock->m_pScrollArea->ensureWidgetVisible(zoom);
    QTest::mouseClick(zoom, Qt::LeftButton);
    QTest::keyClick(zoom, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(zoom, QStringLiteral("200"));
    QTest::keyClick(zoom, Qt::Key_Return);
    // The sizes follow the typed zoom at once.
    EXPECT_EQ(zoom->value(), 200);
    EXPECT_EQ(dock->m_pSRDestWidthSpinBox->value(), 2 * W);
    EXPECT_EQ(dock->m_pSRDestHeightSpinBox->value(), 2 * H);
    ExpectPanelShown("zoom typed", "road_04_zoom_typed");

    // The preview zoomed by the wheel takes the panel along; 200 typed again
    // brings the sizes back.
    {
        QWidget* label = win->m_pImagePreview->GetLabel();
        const QPointF at(label->width() / 2.0, label->height() / 2.0);
        QWheelEvent wheel(at, label->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(label, &wheel);
        EXPECT_NE(zoom->value(), 200);
        EXPECT_NE(dock->m_pSRDestWidthSpinBox->value(), 2 * W);
        QTest::mouseClick(zoom, Qt::LeftButton);
        QTest::keyClick(zoom, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(zoom, QStringLiteral("200"));
        QTest::keyClick(zoom, Qt::Key_Return);
        EXPECT_EQ(zoom->value(), 200);
        EXPECT_EQ(dock->m_pSRDestWidthSpinBox->value(), 2 * W);
        EXPECT_EQ(dock->m_pSRDestHeightSpinBox->value(), 2 * H);
    }

    // Reference: the finished photo the run starts from.
    int rw = 0, rh = 0;
    const quint16* finished = win->GetCurrentImage(&rw, &rh);
    ASSERT_NE(finished, nullptr);
    ASSERT_EQ(rw, W);
    const QImage reference = FromRGB48(finished, rw, rh);

    // 05/06: run, compare, accept, save as 16-bit TIFF.
    const QString tiff = QDir::homePath() + "/road.tiff";
    QString title;
    AcceptCompare("road_05_compare", &title);
    ChooseSavePath(tiff, QStringLiteral("TIFF 16-Bit (*.tiff)"));
    dock->m_pScrollArea->ensureWidgetVisible(dock->m_pSRSaveButton);
    QTest::mouseClick(dock->m_pSRSaveButton, Qt::LeftButton);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(title.contains(QStringLiteral("200%"))) << title.toStdString();
    EXPECT_TRUE(title.contains(QStringLiteral("%1 x %2").arg(2 * W).arg(2 * H))) << title.toStdString();
    {
        const SSaved s = ReadSaved(tiff);
        EXPECT_EQ(s.type, FIT_RGB16);
        EXPECT_EQ(s.image.size(), QSize(2 * W, 2 * H));
        if (!s.image.isNull()) {
            EXPECT_LT(MeanDifference(s.image, reference, QSize(W / 16, H / 16)), 4.0);
        }
    }
    ExpectPanelShown("compare accepted, TIFF saved", "road_06_tiff_saved");

    // 07: the same as JPEG.
    const QString jpeg = QDir::homePath() + "/road.jpg";
    AcceptCompare("road_07_compare_again", &title);
    ChooseSavePath(jpeg, QStringLiteral("Jpeg 8-Bit (*.jpg)"));
    dock->m_pScrollArea->ensureWidgetVisible(dock->m_pSRSaveButton);
    QTest::mouseClick(dock->m_pSRSaveButton, Qt::LeftButton);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    {
        const SSaved s = ReadSaved(jpeg);
        EXPECT_EQ(s.type, FIT_BITMAP);
        EXPECT_EQ(s.bpp, 24u);
        EXPECT_EQ(s.image.size(), QSize(2 * W, 2 * H));
        if (!s.image.isNull()) {
            EXPECT_LT(MeanDifference(s.image, reference, QSize(W / 16, H / 16)), 5.0);
        }
    }
    ExpectPanelShown("JPEG saved", "road_08_jpeg_saved");

    // 09: a second start hands its photo over and ends.
    QProcess second;
    second.setProgram(QStringLiteral(BRIVEX_BIN_DIR) + "/brivex-kavo");
    second.setArguments({QString::fromLatin1(roadtest::kSecondPhoto)});
    second.setProcessChannelMode(QProcess::MergedChannels);
    QSignalSpy recalculated(presets, &HDRPresetsDockWidget::previewsRecalculated);
    second.start();
    ASSERT_TRUE(second.waitForStarted(testutil::kPatienceMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, testutil::kPatienceMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAll().toStdString();
    EXPECT_TRUE(WaitForPhoto(QString::fromLatin1(roadtest::kSecondPhoto)));
    // The tiles show the second photo.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        if (recalculated.isEmpty()) return false;
        for (HDRPresetGroupBox* t : tiles)
            if (!t->m_bPreviewDone) return false;
        return true;
    }, testutil::kPatienceMs));
    ExpectPanelShown("second photo handed over", "road_09_second_photo");
}

}  // namespace road_test
