// The central preview on real widgets: zoom model, fit, wheel, double click,
// drag, picture replacement, right-button swap, status row, label overlays,
// magnifier, cursors and the calculation hooks.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include <memory>

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/mp_values.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/runtimestate.h"
#include "gui/widgets/customcursors.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/previewlabel.h"
#include "gui/views/previewscrollarea.h"
#include "gui/views/previewzoom.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/mouse_test_util.h"

namespace imagepreview_test {

namespace {

const char* kPhoto = "/usr/share/backgrounds/mate/nature/Storm.jpg";

QPixmap Photo()
{
    QPixmap pm(QString::fromLatin1(kPhoto));
    if (pm.isNull()) pm = QPixmap(QStringLiteral("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg"));
    return pm;
}

QPixmap Filled(int w, int h, QColor c)
{
    QPixmap pm(w, h);
    pm.fill(c);
    return pm;
}

// A shown preview without tool bar whose view is exactly 1000 x 600.
struct PreviewFixture : public ::testing::Test
{
    void SetUp() override
    {
        HDRImagePreview::SetHost(SPreviewHost());
        m_pWindow = std::make_unique<QMainWindow>();
        m_pPreview = new HDRImagePreview(m_pWindow.get(), nullptr);
        m_pWindow->setCentralWidget(m_pPreview);
        View()->setFixedSize(1000, 600);
        m_pWindow->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        m_pWindow.reset();
        HDRImagePreview::SetHost(SPreviewHost());
    }
    _QScrollArea* View() const { return m_pPreview->GetScrollArea(); }
    _QPreviewLabel* Label() const { return m_pPreview->GetLabel(); }
    int Raw() const { return m_pPreview->GetZoomSlider()->GetValue(); }
    QScrollBar* HBar() const { return View()->horizontalScrollBar(); }
    QScrollBar* VBar() const { return View()->verticalScrollBar(); }
    void Wheel(int iDelta)
    {
        const QPointF at(10, 10);
        QWheelEvent e(at, Label()->mapToGlobal(at), QPoint(), QPoint(0, iDelta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(Label(), &e);
        EXPECT_TRUE(e.isAccepted());
    }

    std::unique_ptr<QMainWindow> m_pWindow;
    HDRImagePreview* m_pPreview = nullptr;
};

}  // namespace

// ---- zoom arithmetic --------------------------------------------------------

TEST(PreviewZoomTest, StepsFitsAndSizes)
{
    using namespace PreviewZoom;
    struct Step { int32_t m_iRaw, m_iDelta, m_iExpected; };
    const Step steps[] = {
        {kOne, 120, 11010000}, {kOne, -120, 9090909}, {kOne, 0, kOne},
        // products that truncate back to the value move by one raw unit
        {9, 1, 10}, {1, 1, 2}, {5, -1, 4}, {1, -1, 0},
        {kMaximum, 1, 330300000},
    };
    for (const Step& s : steps) EXPECT_EQ(StepRaw(s.m_iRaw, s.m_iDelta), s.m_iExpected) << s.m_iRaw << " " << s.m_iDelta;

    EXPECT_EQ(FitRaw(QSize(1000, 600), QSize(4000, 3000)).value(), 1980000);
    EXPECT_EQ(FitRaw(QSize(1000, 600), QSize(1000, 200)).value(), 9900000);  // width decides
    EXPECT_EQ(LabelSize(QSize(4000, 3000), 1980000), QSize(792, 594));
    EXPECT_EQ(LabelSize(QSize(4000, 3000), kOne), QSize(4000, 3000));
    EXPECT_EQ(LabelSize(QSize(3, 3), 15000000), QSize(4, 4));

    // No picture or an empty view: nothing to fit, nothing to show.
    const QSize nothing[][2] = {{QSize(0, 600), QSize(4000, 3000)}, {QSize(1000, 0), QSize(4000, 3000)},
                                {QSize(1000, 600), QSize(-1, -1)}, {QSize(1000, 600), QSize(0, 10)}};
    for (const auto& c : nothing) EXPECT_FALSE(FitRaw(c[0], c[1]).has_value()) << c[0].width() << " " << c[1].width();
    EXPECT_EQ(LabelSize(QSize(-1, -1), kOne), QSize(0, 0));

    // The relative centre and its inverse; an axis that does not scroll.
    for (int s : {0, 37, 500, 1000}) EXPECT_EQ(ScrollForCentre(CentreRel(600, 1000, s), 600, 1000), s) << s;
    EXPECT_FLOAT_EQ(CentreRel(600, 0, 0), 0.5f);
    EXPECT_EQ(ScrollForCentre(0.9f, 600, 0), 0);
    EXPECT_EQ(ScrollForCentre(0.0f, 600, 1000), 0);
    EXPECT_EQ(ScrollForCentre(1.0f, 600, 1000), 1000);
}

// ---- zoom on the widget -----------------------------------------------------

TEST_F(PreviewFixture, FitFollowsTheViewAndDoubleClickTogglesWith100Percent)
{
    m_pPreview->SetImage(Filled(4000, 3000, Qt::darkGreen));
    EXPECT_EQ(Raw(), PreviewZoom::kOne);
    EXPECT_EQ(Label()->size(), QSize(4000, 3000));

    m_pPreview->m_pFitToScreenButton->click();
    EXPECT_TRUE(m_pPreview->m_pFitToScreenButton->isChecked());
    EXPECT_EQ(Raw(), 1980000);
    EXPECT_EQ(Label()->size(), QSize(792, 594));

    // While fit is on the zoom follows the view's size.
    View()->setFixedSize(500, 600);
    QApplication::processEvents();
    EXPECT_EQ(Raw(), 1237500);  // 500 / 4000 x 9,900,000
    View()->setFixedSize(1000, 600);
    QApplication::processEvents();

    QTest::mouseDClick(Label(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_FALSE(m_pPreview->m_pFitToScreenButton->isChecked());
    EXPECT_EQ(Raw(), PreviewZoom::kOne);
    EXPECT_EQ(Label()->size(), QSize(4000, 3000));
    QTest::mouseDClick(Label(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_TRUE(m_pPreview->m_pFitToScreenButton->isChecked());
    EXPECT_EQ(Raw(), 1980000);

    // The wheel and the shortcuts leave fit mode.
    Wheel(120);
    EXPECT_FALSE(m_pPreview->m_pFitToScreenButton->isChecked());
    EXPECT_EQ(Raw(), 2179980);
}

TEST_F(PreviewFixture, WheelZoomsAroundTheViewCentreAndNeverScrolls)
{
    m_pPreview->SetImage(Filled(4000, 3000, Qt::darkBlue));
    HBar()->setValue(HBar()->maximum() / 4);
    VBar()->setValue(VBar()->maximum() / 2);
    const float relH = float(HBar()->value()) / float(HBar()->maximum());
    const float relV = float(VBar()->value()) / float(VBar()->maximum());

    Wheel(120);
    EXPECT_EQ(Raw(), 11010000);
    EXPECT_EQ(Label()->size(), QSize(4404, 3303));
    EXPECT_EQ(HBar()->value(), int(float(HBar()->maximum()) * relH));
    EXPECT_EQ(VBar()->value(), int(float(VBar()->maximum()) * relV));

    m_pPreview->actualSizeClicked();
    Wheel(-120);
    EXPECT_EQ(Raw(), 9090909);
    m_pPreview->zoomInClicked();
    EXPECT_EQ(Raw(), PreviewZoom::StepRaw(9090909, 1));
    m_pPreview->zoomOutClicked();
    m_pPreview->zoomOutClicked();
    EXPECT_LT(Raw(), 9090909);

    // The slider clamps at its ends.
    for (int i = 0; i < 80; ++i) Wheel(120);
    EXPECT_EQ(Raw(), PreviewZoom::kMaximum);
    for (int i = 0; i < 120; ++i) Wheel(-120);
    EXPECT_EQ(Raw(), PreviewZoom::kMinimum);
}

TEST_F(PreviewFixture, DragMovesThePictureWithTheMouse)
{
    m_pPreview->SetImage(Filled(4000, 3000, Qt::gray));
    HBar()->setValue(1000);
    VBar()->setValue(1000);
    const QPoint start = Label()->mapFrom(View()->viewport(), QPoint(500, 300));
    QTest::mousePress(Label(), Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(Label(), start + QPoint(-100, -40));
    EXPECT_EQ(HBar()->value(), 1100);
    EXPECT_EQ(VBar()->value(), 1040);
    EXPECT_EQ(View()->m_iDragDistance2, 100 * 100 + 40 * 40);
    QTest::mouseRelease(Label(), Qt::LeftButton, Qt::NoModifier, Label()->mapFrom(View()->viewport(), QPoint(400, 260)));
    EXPECT_FALSE(View()->m_bPressed);

    // Moves without a pressed button do not drag.
    testutil::HoverTo(Label(), Label()->mapFrom(View()->viewport(), QPoint(100, 100)));
    EXPECT_EQ(HBar()->value(), 1100);
}

TEST_F(PreviewFixture, ReplacingThePictureKeepsOrCentresTheView)
{
    m_pPreview->SetImage(Filled(4000, 3000, Qt::red));
    HBar()->setValue(123);
    VBar()->setValue(456);
    m_pPreview->SetImage(Filled(4000, 3000, Qt::blue));
    EXPECT_EQ(HBar()->value(), 123);
    EXPECT_EQ(VBar()->value(), 456);

    m_pPreview->SetImage(Filled(3000, 3000, Qt::green));
    float x = 0, y = 0;
    m_pPreview->GetViewCenterRel(&x, &y);
    EXPECT_NEAR(x, 0.5f, 0.001f);
    EXPECT_NEAR(y, 0.5f, 0.001f);

    // Stored view: zoom and scroll come back after another picture.
    m_pPreview->wheelZoom(120, QPoint());
    HBar()->setValue(700);
    VBar()->setValue(300);
    const int raw = Raw();
    m_pPreview->StoreViewState();
    m_pPreview->actualSizeClicked();
    m_pPreview->SetImage(Filled(3000, 3000, Qt::yellow));
    m_pPreview->RestoreViewState();
    EXPECT_NEAR(Raw(), raw, 100);  // stored as a float fraction of the range
    EXPECT_EQ(HBar()->value(), 700);
    EXPECT_EQ(VBar()->value(), 300);

    // Centring from a corner; then the cleared preview paints nothing.
    HBar()->setValue(0);
    VBar()->setValue(0);
    m_pPreview->CenterView();
    m_pPreview->GetViewCenterRel(&x, &y);
    EXPECT_NEAR(x, 0.5f, 0.001f);
    EXPECT_NEAR(y, 0.5f, 0.001f);
    m_pPreview->ClearImage();
    EXPECT_TRUE(m_pPreview->GetImage().isNull());
    EXPECT_EQ(Raw(), PreviewZoom::kOne);
    EXPECT_FALSE(Label()->grab().isNull());
}

TEST_F(PreviewFixture, RightButtonShowsTheSourceWhileHeld)
{
    const QPixmap source = Filled(400, 300, Qt::white);
    const QPixmap result = Filled(400, 300, Qt::black);
    SPreviewHost host;
    host.m_fnOriginalPixmap = [&] { return source; };
    host.m_fnResultPixmap = [&] { return result; };
    HDRImagePreview::SetHost(host);
    m_pPreview->SetImage(result);

    QTest::mousePress(Label(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(m_pPreview->GetImage().cacheKey(), source.cacheKey());
    QTest::mouseRelease(Label(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(m_pPreview->GetImage().cacheKey(), result.cacheKey());
}

TEST_F(PreviewFixture, EveryRescaleTellsTheEnlargementPanelAfterTheLabelHasItsSize)
{
    QVector<QSize> seen;
    SPreviewHost host;
    host.m_fnZoomChanged = [&] { seen.append(Label()->size()); };
    HDRImagePreview::SetHost(host);
    m_pPreview->SetImage(Filled(1000, 500, Qt::cyan));
    m_pPreview->GetZoomSlider()->SetValueSilent(2 * PreviewZoom::kOne);
    m_pPreview->sliderValueUpdated();
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.last(), QSize(2000, 1000));
    m_pPreview->m_pFitToScreenButton->click();
    EXPECT_EQ(seen.last(), Label()->size());
}

// ---- navigator ----------------------------------------------------------------

TEST_F(PreviewFixture, NavigatorShowsWhileAnOversizedPictureIsDragged)
{
    struct Case { QSize m_Picture; Qt::MouseButton m_Button; int m_iMove; bool m_bShown; };
    const Case cases[] = {
        {QSize(4000, 3000), Qt::LeftButton, 0, true},
        {QSize(4000, 3000), Qt::MiddleButton, 0, false},
        {QSize(4000, 3000), Qt::MiddleButton, 4, false},
        {QSize(4000, 3000), Qt::MiddleButton, 5, true},
        {QSize(800, 500), Qt::LeftButton, 0, false},
        {QSize(800, 500), Qt::LeftButton, 50, false},
    };
    for (const Case& c : cases) {
        m_pPreview->SetImage(Filled(c.m_Picture.width(), c.m_Picture.height(), Qt::darkRed));
        const QPoint at = Label()->mapFrom(View()->viewport(), QPoint(500, 300));
        QTest::mousePress(Label(), c.m_Button, Qt::NoModifier, at);
        if (c.m_iMove) QTest::mouseMove(Label(), at + QPoint(c.m_iMove, 0));
        Label()->grab();
        EXPECT_EQ(Label()->NavigatorShown(), c.m_bShown) << c.m_Picture.width() << " " << c.m_Button << " " << c.m_iMove;
        QTest::mouseRelease(Label(), c.m_Button, Qt::NoModifier, at);
        Label()->grab();
        EXPECT_FALSE(Label()->NavigatorShown());
    }
}

// ---- status row -----------------------------------------------------------------

TEST_F(PreviewFixture, StatusRowDescribesFileSizeCameraPositionAndColour)
{
    CRuntimeState::instance()->m_bPreviewMode = false;
    auto series = std::make_unique<CExposureSeries>();
    g_pCurrentExposureSeries = series.get();
    series->m_iWidth = 6000;
    series->m_iHeight = 4000;
    for (int i = 0; i < 3; ++i) series->m_vecExposures.append(new CExposure);
    CExposure* e = series->m_vecExposures[0];
    series->m_pMaster = e;
    const QString path = QStringLiteral("/photos/") + QString(46, QLatin1Char('a')) + QStringLiteral("/IMG.jpg");
    ASSERT_EQ(path.size(), 62);
    e->m_strFilePath = path;
    QLabel* const* L = m_pPreview->m_pStatusLabels;
    const QString size = QStringLiteral(" - 6000x4000 Pixel (24.00 Abkürzung Megapixel)");

    struct Case { int m_iISO; const char* m_pModel; QString m_File; QString m_Details; };
    const Case cases[] = {
        {200, "", path.left(24) + " ... " + path.right(24) + " (+2)" + size, " - ISO 200"},
        {-1, "Model X", path.left(24) + " ... " + path.right(24) + " (+2)" + size, " - Model X"},
        {-1, "", QStringLiteral("6000x4000 Pixel (24.00 Abkürzung Megapixel)"), QString()},
    };
    for (const Case& c : cases) {
        e->m_iISO = c.m_iISO;
        e->m_strModel = QString::fromLatin1(c.m_pModel);
        m_pPreview->updateStatusBar(QPoint(10, 20), qRgb(12, 34, 56));
        EXPECT_EQ(L[0]->text(), c.m_File);
        EXPECT_EQ(L[1]->text(), c.m_Details);
    }
    e->m_strFilePath = QStringLiteral("/p/short.jpg");
    e->m_iISO = 100;
    const QVector<CExposure*> others = series->m_vecExposures.mid(1);
    series->m_vecExposures.resize(1);
    m_pPreview->updateStatusBar(QPoint(10, 20), qRgb(12, 34, 56));
    EXPECT_EQ(L[0]->text(), QStringLiteral("/p/short.jpg") + size);
    EXPECT_EQ(L[2]->text(), QStringLiteral("Position"));
    EXPECT_EQ(L[3]->text(), QStringLiteral("(10,20) -"));
    EXPECT_EQ(L[4]->text(), QStringLiteral("12"));
    EXPECT_EQ(L[5]->text(), QStringLiteral("34"));
    EXPECT_EQ(L[6]->text(), QStringLiteral("56"));
    EXPECT_TRUE(L[7]->styleSheet().contains(QStringLiteral("rgb(12, 34, 56)")));

    // An image reduced by 2 on loading: positions in pixels of the file.
    int w = 0, h = 0;
    MP_UI_CalcReducedImageSize(40000, 1000, &w, &h);
    ASSERT_EQ(MP_UI_GetImageReductionFactor(), 2);
    m_pPreview->updateStatusBar(QPoint(10, 20), qRgb(0, 0, 0));
    EXPECT_EQ(L[3]->text(), QStringLiteral("(21,41) -"));
    MP_UI_CalcReducedImageSize(100, 100, &w, &h);

    // The mouse over the picture reports its pixel; leaving clears the row.
    QPixmap pm(100, 100);
    pm.fill(QColor(200, 100, 50));
    m_pPreview->SetImage(pm);
    testutil::HoverTo(Label(), QPoint(30, 30));
    EXPECT_EQ(L[4]->text(), QStringLiteral("200"));
    EXPECT_EQ(L[5]->text(), QStringLiteral("100"));
    EXPECT_EQ(L[6]->text(), QStringLiteral("50"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Label(), &leave);
    EXPECT_TRUE(L[4]->text().isEmpty());
    EXPECT_TRUE(L[7]->styleSheet().isEmpty());
    EXPECT_FALSE(m_pPreview->GetStatusRow()->isVisible());

    qDeleteAll(others);
    g_pCurrentExposureSeries = nullptr;
    series.reset();
    CRuntimeState::instance()->m_bPreviewMode = true;
}

// ---- label texts and magnifier ----------------------------------------------

TEST(PreviewLabelTest, CreationTextsAndRemainingTime)
{
    EXPECT_EQ(_QPreviewLabel::CreationWaitLine(1, 0.35f), QStringLiteral(". . . Bitte einen Moment Geduld . . ."));
    EXPECT_EQ(_QPreviewLabel::CreationWaitLine(2, 0.0f), QStringLiteral("ESC zum abbrechen"));
    EXPECT_EQ(_QPreviewLabel::CreationTitle(1, 0.35f), QStringLiteral("Vorschaubilder werden erzeugt ...  35%"));
    EXPECT_EQ(_QPreviewLabel::CreationTitle(2, 1.0f), QStringLiteral("Galerie wird erstellt ... 100%"));
    EXPECT_TRUE(_QPreviewLabel::CreationTitle(3, 0.5f).isEmpty());

    struct Case { float m_fTime, m_fProgress; const char* m_pTail; };
    const Case cases[] = {
        {10000.0f, 0.5f, ": 12 Sekunden"},
        {60000.0f, 0.5f, ": 1 Minute 7 Sekunden"},
        {110000.0f, 0.5f, ": 2 Minuten 2 Sekunden"},
    };
    for (const Case& c : cases) {
        const QString s = _QPreviewLabel::RemainingTimeText(c.m_fTime, c.m_fProgress);
        EXPECT_EQ(s, QStringLiteral("verbleibende Berechnungszeit") + QLatin1String(c.m_pTail)) << c.m_fTime;
    }
    EXPECT_TRUE(_QPreviewLabel::RemainingTimeText(10000.0f, 0.0f).isEmpty());
    EXPECT_TRUE(_QPreviewLabel::RemainingTimeText(0.0f, 0.5f).isEmpty());
}

TEST_F(PreviewFixture, MagnifierShowsAFullAreaAtThePictureEdges)
{
    // Each column its own colour, so the magnified cells show which were read.
    QImage image(40, 30, QImage::Format_RGB32);
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 30; ++y) image.setPixel(x, y, qRgb(x * 6, 255 - y * 8, 90));
    m_pPreview->SetImage(QPixmap::fromImage(image));
    _QPreviewLabel::s_iPickKind = _QPreviewLabel::kPickColour;
    QApplication::setOverrideCursor(CustomCursor(eCURSOR_PIPETTE));
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(Label(), &enter);
    EXPECT_TRUE(Label()->Magnifier()->isVisible());

    struct Case { QPoint m_At; int m_iLeft, m_iTop; };
    // (0, 0) would mean the widget's centre to QTest.
    const Case cases[] = {{QPoint(0, 1), 0, 0}, {QPoint(2, 15), 0, 12}, {QPoint(39, 29), 33, 23}, {QPoint(20, 10), 17, 7}};
    // One 15 x 15 cell per pixel in a grid of grey lines; white lines round
    // the centre cell and round the whole loupe.
    const QColor grey(46, 46, 46), white(Qt::white);
    struct Line { int m_iX, m_iY; QColor m_Colour; };
    const Line lines[] = {
        {0, 52, white},  {104, 52, white}, {52, 0, white},  {52, 104, white},  // the loupe's edge
        {14, 20, grey},  {15, 20, grey},   {20, 29, grey},  {20, 30, grey},    // between two cells
        {45, 50, white}, {59, 50, white},  {50, 45, white}, {50, 59, white},   // round the centre
        {44, 50, grey},  {60, 50, grey},   {50, 44, grey},  {50, 60, grey},    // its neighbours' lines
    };
    for (const Case& c : cases) {
        testutil::HoverTo(Label(), c.m_At);
        // What the loupe window shows.
        const QImage m = Label()->Magnifier()->grab().toImage();
        ASSERT_EQ(m.size(), QSize(105, 105));
        for (int cy = 0; cy < 7; ++cy)
            for (int cx = 0; cx < 7; ++cx)
                EXPECT_EQ(QColor(m.pixel(cx * 15 + 2, cy * 15 + 2)), QColor(image.pixel(c.m_iLeft + cx, c.m_iTop + cy)))
                    << c.m_At.x() << "," << c.m_At.y() << " cell " << cx << "," << cy;
        for (const Line& l : lines)
            EXPECT_EQ(QColor(m.pixel(l.m_iX, l.m_iY)), l.m_Colour) << c.m_At.x() << "," << c.m_At.y() << " at "
                                                                    << l.m_iX << "," << l.m_iY;
    }
    testutil::SaveScreen(Label()->Magnifier(), QStringLiteral("image_preview_magnifier"));

    QApplication::restoreOverrideCursor();
    testutil::HoverTo(Label(), QPoint(5, 5));
    EXPECT_FALSE(Label()->Magnifier()->isVisible());
    _QPreviewLabel::s_iPickKind = 0;
}

// ---- cursors ------------------------------------------------------------------

TEST(CustomCursorTest, HotSpotsAndRepeatedLoading)
{
    LoadCustomCursors();
    EXPECT_EQ(CustomCursor(eCURSOR_PIPETTE).hotSpot(), QPoint(0, 29));
    const QPoint spots[eCURSOR_COUNT] = {{1, 0}, {0, 29}, {9, 9},  {9, 9},  {16, 15}, {2, 2},   {2, 2},
                                         {6, 3}, {6, 3},  {3, 3},  {6, 5},  {6, 5},   {12, 12}, {10, 21}};
    QImage first[eCURSOR_COUNT];
    for (int i = 0; i < eCURSOR_COUNT; ++i) {
        const QCursor& c = CustomCursor(ECustomCursor(i));
        EXPECT_FALSE(c.pixmap().isNull()) << i;
        EXPECT_EQ(c.hotSpot(), spots[i]) << i;
        first[i] = c.pixmap().toImage();
    }
    LoadCustomCursors();
    for (int i = 0; i < eCURSOR_COUNT; ++i) {
        EXPECT_EQ(CustomCursor(ECustomCursor(i)).pixmap().toImage(), first[i]) << i;
        EXPECT_EQ(CustomCursor(ECustomCursor(i)).hotSpot(), spots[i]) << i;
    }
}

// ---- calculation and buttons -------------------------------------------------

TEST(PreviewToolBarTest, CalculationEndAndButtonStates)
{
    QMainWindow window;
    auto* save = new QAction(QStringLiteral("save"), &window);
    save->setObjectName(QStringLiteral("saveProject"));
    save->setEnabled(false);
    auto* bar = window.addToolBar(QStringLiteral("image"));
    int results = 0;
    SPreviewHost host;
    host.m_fnResultChanged = [&] { ++results; };
    HDRImagePreview::SetHost(host);
    auto* p = new HDRImagePreview(&window, bar);
    window.setCentralWidget(p);
    window.show();
    EXPECT_EQ(g_pImagePreview, p);
    EXPECT_EQ(g_pPreviewLabel, p->GetLabel());

    p->SetCalculationAborted(true);
    p->FinishCalculation(false);
    EXPECT_FALSE(p->IsCalculationAborted());
    EXPECT_FALSE(save->isEnabled());
    EXPECT_EQ(results, 0);
    p->SetCalculationAborted(true);
    p->FinishCalculation(true);
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(results, 1);
    EXPECT_EQ(p->ChangedResults(), 1);
    EXPECT_FALSE(p->IsCalculationAborted());

    // Visible on the tool bar: preview mode and display quality only.
    EXPECT_TRUE(p->m_pPreviewModeButton->isVisible());
    EXPECT_TRUE(p->m_pDisplayQualityButton->isVisible());
    EXPECT_FALSE(p->m_pShowLimitsButton->isVisible());
    EXPECT_FALSE(p->GetZoomSlider()->isVisible());
    EXPECT_FALSE(p->m_pFitToScreenButton->isVisible());

    QTest::mouseClick(p->m_pDisplayQualityButton, Qt::LeftButton);
    EXPECT_EQ(MP_UI_GetSmoothPreview(), 1);
    p->ShowShowLimitsButton();
    EXPECT_TRUE(p->m_pShowLimitsButton->isVisible());
    int limits = 0;
    QObject::connect(p, &HDRImagePreview::showLimitsClicked, [&] { ++limits; });
    QTest::mouseClick(p->m_pShowLimitsButton, Qt::LeftButton);
    QTest::mouseClick(p->m_pShowLimitsButton, Qt::LeftButton);
    EXPECT_EQ(limits, 2);
    p->HidePreviewModeButton();
    EXPECT_FALSE(p->m_pPreviewModeButton->isVisible());
    p->m_pFitToScreenButton->setChecked(true);
    p->m_pShowLimitsButton->setChecked(true);

    p->ResetButtons();
    EXPECT_TRUE(p->m_pPreviewModeButton->isVisible());
    EXPECT_EQ(p->m_pPreviewModeButton->isChecked(), bool(CRuntimeState::instance()->m_bPreviewMode));
    EXPECT_FALSE(p->m_pFitToScreenButton->isChecked());
    EXPECT_FALSE(p->m_pDisplayQualityButton->isChecked());
    EXPECT_TRUE(p->m_pDisplayQualityButton->isVisible());
    EXPECT_EQ(MP_UI_GetSmoothPreview(), 0);
    EXPECT_FALSE(p->m_pShowLimitsButton->isChecked());
    EXPECT_FALSE(p->m_pShowLimitsButton->isVisible());

    // Custom frame colour: the border strip colour behind the picture.
    p->m_ucBackground[0] = 10;
    p->m_ucBackground[1] = 20;
    p->m_ucBackground[2] = 30;
    p->updateFrameColor(true);
    EXPECT_TRUE(p->GetScrollArea()->styleSheet().contains(QStringLiteral("rgb(10, 20, 30)")));
    p->updateFrameColor(false);
    EXPECT_FALSE(p->GetScrollArea()->styleSheet().contains(QStringLiteral("rgb(")));
    HDRImagePreview::SetHost(SPreviewHost());
}

// ---- screenshots with a real photo ---------------------------------------------

TEST_F(PreviewFixture, ScreenshotsWithARealPhoto)
{
    const QPixmap photo = Photo();
    ASSERT_FALSE(photo.isNull());
    m_pPreview->SetImage(photo);
    m_pPreview->m_pFitToScreenButton->click();
    testutil::SaveScreen(m_pPreview, QStringLiteral("image_preview_fit"));
    m_pPreview->actualSizeClicked();
    testutil::SaveScreen(m_pPreview, QStringLiteral("image_preview_100"));

    m_pPreview->wheelZoom(120, QPoint());
    m_pPreview->wheelZoom(120, QPoint());
    const QPoint at = Label()->mapFrom(View()->viewport(), QPoint(500, 300));
    QTest::mousePress(Label(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(Label(), at + QPoint(-60, -30));
    const QString path = testutil::SaveScreen(m_pPreview, QStringLiteral("image_preview"));
    EXPECT_TRUE(Label()->NavigatorShown());
    EXPECT_FALSE(path.isEmpty());
    QTest::mouseRelease(Label(), Qt::LeftButton, Qt::NoModifier, at + QPoint(-60, -30));

    MP_UI_SetPreviewCreationMode(1);
    MP_UI_SetPreviewCreationProgress(0.35f);
    MP_UI_SetPreviewCreationTime(10000.0f);
    testutil::SaveScreen(m_pPreview, QStringLiteral("image_preview_creation"));
    MP_UI_SetPreviewCreationMode(0);
}

}  // namespace imagepreview_test
