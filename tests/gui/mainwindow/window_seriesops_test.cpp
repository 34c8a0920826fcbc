// Series operations, the series analysis, the removal of unused images and
// the side savers, on series built from real photos.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "document/exposureseries.h"
#include "engine/mp_buffers.h"
#include "engine/mp_types.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/batch/info/infodocks.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/lineedit.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/foundation/runtimestate.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/views/hdrimagepreview.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/series_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/mainwindow/window_flow_test_util.h"
#include "tests/gui/mainwindow/window_wait_util.h"

namespace window_seriesops_test {

namespace {

const QString kBin = QStringLiteral(BRIVEX_BIN_DIR);
constexpr int kW = 80, kH = 60;

// Copies of one real photo at 80 x 60 under distinct names; "blur" makes a
// strongly softened copy of the same scene.
QString MakePhoto(const QString& folder, const QString& name, bool bBlur)
{
    const QString src = QStringLiteral("/usr/share/backgrounds/mate/nature/Garden.jpg");
    FIBITMAP* photo = FreeImage_Load(FIF_JPEG, QFile::encodeName(src).constData(), 0);
    if (!photo) return QString();
    FIBITMAP* small = FreeImage_Rescale(photo, kW, kH, FILTER_BILINEAR);
    FreeImage_Unload(photo);
    if (bBlur) {
        FIBITMAP* tiny = FreeImage_Rescale(small, kW / 2, kH / 2, FILTER_BOX);
        FreeImage_Unload(small);
        small = FreeImage_Rescale(tiny, kW, kH, FILTER_BILINEAR);
        FreeImage_Unload(tiny);
    }
    const QString path = folder + "/" + name;
    FreeImage_Save(FIF_JPEG, small, QFile::encodeName(path).constData(), JPEG_QUALITYSUPERB);
    FreeImage_Unload(small);
    return path;
}

// The files as one series, made the current one as the window's loading does.
CExposureSeries* OpenSeries(const QStringList& files)
{
    g_pCurrentExposureSeries = testutil::OpenSeries(files);
    return g_pCurrentExposureSeries;
}

QByteArray Hash(const CExposure* e)
{
    return QCryptographicHash::hash(
        QByteArray::fromRawData(reinterpret_cast<const char*>(e->m_pBuffer), int(e->m_iWidth) * e->m_iHeight * 6),
        QCryptographicHash::Sha1);
}

QPushButton* ButtonWithText(QWidget* w, const QString& text)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

class SeriesOpsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(kBin);
        QDir().mkpath(Helper::GetUserFolder());
        CRuntimeState::instance()->m_bPreviewMode = false;
        m_previousModalMode = GUI::SetModalAnswerMode([this](const GUI::SModalRequest& r) {
            m_unanswered << (r.m_pDialog ? r.m_pDialog->windowTitle() + "|" +
                                               (qobject_cast<QMessageBox*>(r.m_pDialog)
                                                    ? qobject_cast<QMessageBox*>(r.m_pDialog)->text()
                                                    : QString())
                                         : r.m_strCaption);
        });
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        m_pWindow->resize(1600, 1000);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
        ASSERT_TRUE(m_dir.isValid());
    }
    void TearDown() override
    {
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previousModalMode));
        if (m_pWindow) {
            delete m_pWindow->m_pExposureSeries;
            m_pWindow->m_pExposureSeries = nullptr;
            m_pWindow.reset();
        }
        CRuntimeState::instance()->m_bPreviewMode = true;
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    // n copies of the photo; the indices in blurred are softened.
    void Open(int n, std::initializer_list<int> blurred = {})
    {
        QStringList files;
        for (int i = 0; i < n; ++i) {
            const bool blur = std::find(blurred.begin(), blurred.end(), i) != blurred.end();
            files << MakePhoto(m_dir.path(), QString::asprintf("img_%02d.jpg", i), blur);
        }
        m_pWindow->m_pExposureSeries = OpenSeries(files);
        ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
        ASSERT_EQ(m_pWindow->m_pExposureSeries->m_vecExposures.size(), n);
        m_pWindow->updateExposureDisplay(false, true, false);
        m_pWindow->SetWorkflowStep(1);
    }
    CExposureSeries* S() { return m_pWindow->m_pExposureSeries; }
    QStringList Names()
    {
        QStringList r;
        for (CExposure* e : S()->m_vecExposures) r << e->GetFileName();
        return r;
    }
    QVector<bool> Active()
    {
        QVector<bool> r;
        for (CExposure* e : S()->m_vecExposures) r << e->m_bActive;
        return r;
    }
    // Next message box: remember its texts, then click the button so named
    // (empty: close it without a button).
    void AnswerBox(const QString& button, QString* pText = nullptr, QString* pInfo = nullptr,
                   QStringList* pButtons = nullptr, const QString& screenshot = QString())
    {
        GUI::PushModalAnswer([=](GUI::SModalRequest& r) {
            auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
            ASSERT_NE(box, nullptr);
            if (pText) *pText = box->text();
            if (pInfo) *pInfo = box->informativeText();
            if (pButtons)
                for (QAbstractButton* b : box->buttons()) *pButtons << b->text();
            if (!screenshot.isEmpty()) {
                EXPECT_TRUE(QTest::qWaitForWindowExposed(box, testutil::kPatienceMs));
                QDir().mkpath(kBin + "/../screens");
                EXPECT_TRUE(box->grab().save(kBin + "/../screens/" + screenshot));
            }
            if (button.isEmpty()) {
                box->reject();
                return;
            }
            QPushButton* b = ButtonWithText(box, button);
            ASSERT_NE(b, nullptr) << button.toStdString();
            QTest::mouseClick(b, Qt::LeftButton);
        });
    }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    QTemporaryDir m_dir;
    QString m_oldCurrent;
    QStringList m_unanswered;
    GUI::UnansweredHandler m_previousModalMode;
};

// ---------------------------------------------------------------- order, selection

TEST_F(SeriesOpsTest, ReverseSwapsMirrorPositionsThroughTheExposureDock)
{
    struct SRow
    {
        int n;
        QStringList expected;
    };
    const SRow rows[] = {
        {4, {"img_03.jpg", "img_02.jpg", "img_01.jpg", "img_00.jpg"}},
        {5, {"img_04.jpg", "img_03.jpg", "img_02.jpg", "img_01.jpg", "img_00.jpg"}},
        {1, {"img_00.jpg"}},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.n);
        delete m_pWindow->m_pExposureSeries;
        m_pWindow->m_pExposureSeries = nullptr;
        Open(row.n);
        m_pWindow->m_pExposureSeriesDock->invertOrder();
        EXPECT_EQ(Names(), row.expected);
        // Reversing again gives the loaded order back.
        m_pWindow->ReverseExposureOrder();
        QStringList back = row.expected;
        std::reverse(back.begin(), back.end());
        EXPECT_EQ(Names(), back);
    }
}

TEST_F(SeriesOpsTest, EveryNthActivatesMultiplesAndSelectAllRestores)
{
    Open(7);
    using V = QVector<bool>;
    struct SRow
    {
        int n;
        V expected;
    };
    const SRow rows[] = {
        {3, V{true, false, false, true, false, false, true}},
        {0, V(7, true)},
        {2, V{true, false, true, false, true, false, true}},
        {1, V(7, true)},
        {-4, V(7, true)},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.n);
        for (CExposure* e : S()->m_vecExposures) e->m_bActive = false;
        m_pWindow->SelectEveryNthExposure(row.n);
        EXPECT_EQ(Active(), row.expected);
    }
    // The dock's third-image button and its reset.
    m_pWindow->m_pExposureSeriesDock->skipImagesThird();
    EXPECT_EQ(Active(), (V{true, false, false, true, false, false, true}));
    m_pWindow->m_pExposureSeriesDock->resetAnalyseExposureSeries();
    EXPECT_EQ(Active(), V(7, true));
}

TEST_F(SeriesOpsTest, OperationsWithoutASeriesDoNothing)
{
    ASSERT_EQ(S(), nullptr);
    flowtest::StdoutCapture out;
    m_pWindow->ReverseExposureOrder();
    m_pWindow->SelectEveryNthExposure(3);
    m_pWindow->SelectAllExposures();
    m_pWindow->AnalyseExposureSeries();
    m_pWindow->RemoveUnusedImages();
    m_pWindow->RunAutomaticDeGhosting(true);
    m_pWindow->ClearDeGhostMasks(true);
    m_pWindow->ForceOperatorUpdate();
    m_pWindow->SaveDepthMap();
    const QString text = out.Text();
    EXPECT_EQ(S(), nullptr);
    EXPECT_FALSE(text.contains("Most detailed rectangle")) << text.toStdString();
    EXPECT_TRUE(m_unanswered.isEmpty()) << m_unanswered.join(";").toStdString();
}

// ---------------------------------------------------------------- transforms

TEST_F(SeriesOpsTest, TransformsUndoThemselvesThroughThePreviewSlots)
{
    Open(2);
    HDRImagePreview* preview = m_pWindow->m_pImagePreview;
    const QByteArray h0 = Hash(S()->m_vecExposures[0]);
    const QByteArray h1 = Hash(S()->m_vecExposures[1]);
    struct SRow
    {
        const char* name;
        void (HDRImagePreview::*first)();
        void (HDRImagePreview::*second)();
        bool swapsSize;
    };
    const SRow rows[] = {
        {"mirror twice", &HDRImagePreview::updateMirror, &HDRImagePreview::updateMirror, false},
        {"flip twice", &HDRImagePreview::updateFlip, &HDRImagePreview::updateFlip, false},
        {"left then right", &HDRImagePreview::updateRotateLeft, &HDRImagePreview::updateRotateRight, true},
        {"right then left", &HDRImagePreview::updateRotateRight, &HDRImagePreview::updateRotateLeft, true},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        (preview->*row.first)();
        // The first step really changed the pixels (and the size of a rotation).
        EXPECT_NE(Hash(S()->m_vecExposures[0]), h0);
        EXPECT_EQ(S()->m_iWidth, row.swapsSize ? kH : kW);
        EXPECT_EQ(S()->m_vecExposures[1]->m_iWidth, row.swapsSize ? kH : kW);
        (preview->*row.second)();
        EXPECT_EQ(Hash(S()->m_vecExposures[0]), h0);
        EXPECT_EQ(Hash(S()->m_vecExposures[1]), h1);
        EXPECT_EQ(S()->m_iWidth, kW);
        EXPECT_EQ(S()->m_iHeight, kH);
    }
}

// A rotation that an exposure has no memory for leaves the series as it was
// and says so in the progress window.
TEST_F(SeriesOpsTest, ARotationWithoutMemoryIsReportedAndChangesNothing)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer aborts on an impossible allocation instead of failing it";
#endif
    Open(2);
    const QByteArray h0 = Hash(S()->m_vecExposures[0]);
    CExposure* e1 = S()->m_vecExposures[1];
    // Its work buffer would be larger than any address space; its size comes
    // back once the failure is reported, before the window recalculates.
    e1->m_iWidth = e1->m_iHeight = 1 << 28;
    QStringList errors;
    {
        flowtest::ProgressCapture progress({ePS_ROTATE});
        QObject::connect(
            g_pCurrentProgressThread, &HDRProgressThread::sendMessage, g_pCurrentProgressThread,
            [&](SMessage m, float) {
                if (m.m_uiType != 2) return;
                errors << m.m_strText;
                e1->m_iWidth = kW;
                e1->m_iHeight = kH;
            },
            Qt::DirectConnection);
        m_pWindow->RotateLeft();
    }
    EXPECT_EQ(errors, QStringList{QStringLiteral("Zu wenig Arbeitsspeicher: die Bilddaten bleiben unverändert.")});
    EXPECT_EQ(S()->m_iWidth, kW);
    EXPECT_EQ(S()->m_iHeight, kH);
    EXPECT_EQ(S()->m_vecExposures[0]->m_iWidth, kW);
    EXPECT_EQ(Hash(S()->m_vecExposures[0]), h0);
}

TEST_F(SeriesOpsTest, RotationInFilterPluginModeIsRefusedThroughTheSeam)
{
    Open(1);
    m_pWindow->m_strPluginMode = QStringLiteral("FILTER");
    const QByteArray h = Hash(S()->m_vecExposures[0]);
    QString text, info;
    AnswerBox("Ok", &text, &info);
    m_pWindow->RotateLeft();
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE((text + info).contains("Filter-Plugin-Modus")) << (text + info).toStdString();
    EXPECT_EQ(Hash(S()->m_vecExposures[0]), h);
    EXPECT_EQ(S()->m_iWidth, kW);
    // Mirroring changes no size and stays allowed.
    m_pWindow->Mirror();
    EXPECT_NE(Hash(S()->m_vecExposures[0]), h);
    m_pWindow->m_strPluginMode.clear();
}

// ---------------------------------------------------------------- operator dock

TEST_F(SeriesOpsTest, OperatorDockButtonsReachTheWindowServices)
{
    Open(2);
    HDROperatorDockWidget* dock = m_pWindow->m_pHDROperatorDock;
    ASSERT_NE(dock, nullptr);
    dock->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dock, testutil::kPatienceMs));
    auto press = [](QAbstractButton* b) {
        if (b->isVisible())
            testutil::ClickAsUser(b);
        else
            b->click();
    };
    // A mask value marked by hand; the de-ghosting of two copies of one
    // scene starts from cleared masks and marks nothing there.
    CExposure* e = S()->m_vecExposures[1];
    ASSERT_NE(e->m_pMWMap, nullptr);
    dock->m_pDeGhostGroupBox->setChecked(true);
    dock->m_pDeGhostLocalCheckBox->setEnabled(true);
    e->m_pMWMap[0] = -1234;
    press(dock->m_pDeGhostLocalCheckBox);
    EXPECT_EQ(e->m_pMWMap[0], 0);

    // Depth map: the dock's save button asks for a name and writes the file.
    S()->m_iDepthMapWidth = kW;
    S()->m_iDepthMapHeight = kH;
    S()->m_pDepthMap = static_cast<uint16_t*>(std::calloc(size_t(kW) * kH * 3, 2));
    for (int i = 0; i < kW * kH; ++i) S()->m_pDepthMap[i * 3 + 1] = quint16(i * 10);
    const QString path = m_dir.path() + "/depth.tiff";
    QString caption;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        caption = r.m_strCaption;
        r.m_strResult = path;
    });
    press(dock->m_pDepthSaveButton);
    EXPECT_EQ(caption, "Tiefenkarte speichern");
    FIBITMAP* b = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(b), FIT_RGB16);
    const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(b, kH - 1));
    EXPECT_EQ(row[7].red, 70);
    EXPECT_EQ(row[7].blue, 70);
    FreeImage_Unload(b);
}

// ---------------------------------------------------------------- analysis

TEST(SeriesAnalysis, RegionSharpnessEqualsAPlainComputation)
{
    // A 9 x 7 picture of random samples with a detail plane; the rectangle
    // touches the borders so that clamped neighbours count.
    const int w = 9, h = 7;
    std::mt19937 rng(5);
    std::vector<quint16> rgb(size_t(w) * h * 3), detail(size_t(w) * h);
    for (auto& v : rgb) v = quint16(rng() % 30000);
    for (auto& v : detail) v = quint16(rng() % 65536);
    MP_UI_Init("", 2, 1920, 1080);
    struct SRect
    {
        int x0, x1, y0, y1;
    };
    for (const SRect r : {SRect{0, w, 0, h}, SRect{2, 6, 1, 5}, SRect{0, 3, 4, 7}}) {
        double num = 0, den = 0;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x) {
                auto at = [&](int xx, int yy) {
                    xx = std::clamp(xx, 0, w - 1);
                    yy = std::clamp(yy, 0, h - 1);
                    const quint16* p = &rgb[(size_t(yy) * w + xx) * 3];
                    return long(p[0]) + p[1] + p[2];
                };
                long contrast = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) contrast += std::labs(at(x + dx, y + dy) - at(x, y));
                const double lum = double(at(x, y)) / 65535.0;
                if (lum <= 0.05 || lum >= 0.95) continue;
                const double wgt = detail[size_t(y) * w + x] / 65535.0;
                num += contrast / 65535.0 * 0.33333 * 0.125 / lum * wgt;
                den += wgt;
            }
        const double expected = num / std::max(1.0, den);
        const double got = HDRMainWindow::MeasureRegionSharpness(rgb.data(), detail.data(), w, h, r.x0, r.x1, r.y0, r.y1);
        EXPECT_NEAR(got, expected, 1e-6 * std::max(1.0, expected)) << r.x0 << "," << r.y0;
        EXPECT_GT(got, 0.0);
    }
    // An empty rectangle measures nothing.
    EXPECT_EQ(HDRMainWindow::MeasureRegionSharpness(rgb.data(), detail.data(), w, h, 0, w, 3, 3), 0.0);
    MP_UI_Exit();
}

TEST(SeriesAnalysis, ClassesFollowLimitsAndNeighbours)
{
    using E = HDRMainWindow::SExposureAnalysisEntry;
    auto entry = [](double s, double l) {
        E e;
        e.m_dSharpness = s;
        e.m_dLuminance = l;
        return e;
    };
    // Luminance with the default limits 0.02 and 0.9.
    struct SLum
    {
        double L;
        int cls;
    };
    for (const SLum r : {SLum{0.015, -1}, SLum{0.005, -2}, SLum{0.93, 1}, SLum{0.97, 2}, SLum{0.5, 0},
                         SLum{0.02, 0}, SLum{0.9, 0}}) {
        QVector<E> es{entry(0, r.L)};
        int lum = 0, sharp = 0;
        HDRMainWindow::ClassifyAnalysisEntries(es, {true}, 0.25f, 0.02f, 0.9f, &lum, &sharp);
        EXPECT_EQ(es[0].m_iLuminanceClass, r.cls) << r.L;
        EXPECT_EQ(lum, r.cls ? 1 : 0);
    }
    // Sharpness of the middle entry against its neighbours (t = 0.25: strong
    // factors 1.25 before and 1.1875 after, mild 1.125 and 1.0625).
    struct SSharp
    {
        double prev, self, next;
        int cls;
    };
    for (const SSharp r : {SSharp{2.0, 1.0, 2.0, 2}, SSharp{1.15, 1.0, 1.1, 1}, SSharp{1.3, 1.0, 1.05, 0},
                           SSharp{0.0, 1.0, 0.0, 0}, SSharp{0.0, 1.0, 1.2, 2}, SSharp{2.0, 0.0005, 2.0, 0}}) {
        QVector<E> es{entry(r.prev, 0.5), entry(r.self, 0.5), entry(r.next, 0.5)};
        HDRMainWindow::ClassifyAnalysisEntries(es, {true, true, true}, 0.25f, 0.02f, 0.9f, nullptr, nullptr);
        EXPECT_EQ(es[1].m_iSharpnessClass, r.cls) << r.prev << " " << r.self << " " << r.next;
    }
    // Inactive entries get no class; they still count as neighbours.
    QVector<E> es{entry(1.0, 0.001), entry(3.0, 0.5)};
    HDRMainWindow::ClassifyAnalysisEntries(es, {true, false}, 0.25f, 0.02f, 0.9f, nullptr, nullptr);
    EXPECT_EQ(es[0].m_iLuminanceClass, -2);
    EXPECT_EQ(es[0].m_iSharpnessClass, 2);
    EXPECT_EQ(es[1].m_iLuminanceClass, 0);
}

TEST(SeriesAnalysis, LongReportsShowFirstAndLastFive)
{
    using E = HDRMainWindow::SExposureAnalysisEntry;
    for (const int n : {12, 10}) {
        QVector<E> es;
        QStringList names;
        for (int i = 0; i < n; ++i) {
            E e;
            e.m_iExposureIndex = i;
            e.m_iLuminanceClass = -1;
            es << e;
            names << QString::asprintf("bild%02d.jpg", i + 1);
        }
        const QString report = HDRMainWindow::AnalysisReport(es, names, n, n, 0);
        SCOPED_TRACE(n);
        EXPECT_EQ(report.count("<br/>.<br/>.<br/>"), n == 12 ? 1 : 0);
        for (int i = 1; i <= n; ++i) {
            const bool shown = n == 10 || i <= 5 || i >= 8;
            EXPECT_EQ(report.contains(QString::asprintf("bild%02d.jpg", i)), shown) << i;
        }
    }
}

TEST_F(SeriesOpsTest, AnalysisFindsTheBlurredAndTheDarkImage)
{
    Open(5, {1});
    // A dark exposure of the same scene.
    CExposure* dark = S()->m_vecExposures[3];
    for (int64_t i = 0; i < int64_t(kW) * kH * 3; ++i) dark->m_pBuffer[i] = quint16(dark->m_pBuffer[i] / 100);
    const QVector<bool> before = Active();
    QString text, info;
    QStringList buttons;
    AnswerBox("Belichtungsreihenanalyse: Schließen", &text, &info, &buttons, "analysis_report.png");
    flowtest::StdoutCapture out;
    m_pWindow->m_pExposureSeriesDock->analyseExposureSeries();
    const QString log = out.Text();
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(log.contains("Most detailed rectangle: (")) << log.toStdString();
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(log.contains(QString::asprintf("Nr: %03d - S:", i))) << i;
    EXPECT_TRUE(log.contains("002: img_01.jpg - unscharf") || log.contains("002: img_01.jpg - leicht unscharf"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("004: img_03.jpg - sehr dunkel")) << log.toStdString();
    EXPECT_FALSE(log.contains("001: img_00.jpg -")) << log.toStdString();
    EXPECT_TRUE(log.contains("luminance_count: 1 - sharpness_count: 1")) << log.toStdString();
    EXPECT_TRUE(info.contains("img_01.jpg"));
    EXPECT_TRUE(info.contains("img_03.jpg"));
    EXPECT_EQ(buttons.size(), 4) << buttons.join(";").toStdString();
    // Closing changes no flag.
    EXPECT_EQ(Active(), before);

    // Deactivating the unsharp images switches exactly the blurred one off.
    AnswerBox("Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren");
    m_pWindow->AnalyseExposureSeries();
    EXPECT_EQ(Active(), (QVector<bool>{true, false, true, true, true}));
}

TEST_F(SeriesOpsTest, DeactivatingEveryImageKeepsTheOneNearestTheMaster)
{
    Open(4);
    for (CExposure* e : S()->m_vecExposures) {
        for (int64_t i = 0; i < int64_t(kW) * kH * 3; ++i) e->m_pBuffer[i] = quint16(e->m_pBuffer[i] / 100);
        e->m_bMaster = false;
    }
    struct SRow
    {
        int master;  // -1: none, the reference is n / 2
        int kept;
    };
    for (const SRow r : {SRow{2, 2}, SRow{0, 0}, SRow{-1, 2}}) {
        SCOPED_TRACE(r.master);
        for (int i = 0; i < 4; ++i) {
            S()->m_vecExposures[i]->m_bMaster = i == r.master;
            S()->m_vecExposures[i]->m_bActive = true;
        }
        AnswerBox("Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren");
        m_pWindow->AnalyseExposureSeries();
        QVector<bool> expected(4, false);
        expected[r.kept] = true;
        EXPECT_EQ(Active(), expected);
    }
}

TEST_F(SeriesOpsTest, AnalysisInPreviewModeMeasuresFullSizeAndRestoresTheMode)
{
    Open(3);
    m_pWindow->m_pImagePreview->m_pPreviewModeButton->setChecked(true);
    ASSERT_TRUE(CRuntimeState::instance()->m_bPreviewMode.load());
    AnswerBox("Belichtungsreihenanalyse: Schließen");
    flowtest::StdoutCapture out;
    m_pWindow->AnalyseExposureSeries();
    const QString log = out.Text();
    // The rectangle lies in the full-size picture.
    EXPECT_TRUE(CRuntimeState::instance()->m_bPreviewMode.load());
    EXPECT_TRUE(m_pWindow->m_pImagePreview->m_pPreviewModeButton->isChecked());
    const QRegularExpression re("Most detailed rectangle: \\((\\d+),(\\d+)\\)-\\((\\d+),(\\d+)\\)");
    const auto m = re.match(log);
    ASSERT_TRUE(m.hasMatch()) << log.toStdString();
    EXPECT_LE(m.captured(3).toInt(), kW);
    EXPECT_LE(m.captured(4).toInt(), kH);
    EXPECT_GT(m.captured(3).toInt() - m.captured(1).toInt(), 0);
}

// ---------------------------------------------------------------- removal

class RemovalTest : public SeriesOpsTest
{
protected:
    // Weight maps of the given means (the fraction spread over the pixels).
    void SetWeightMeans(const std::vector<double>& means)
    {
        int i = 0;
        for (double m : means) {
            CExposure* e = S()->m_vecExposures[i++];
            const int n = kW * kH;
            const int base = int(std::floor(m));
            const int extra = int(std::lround((m - base) * n));
            for (int k = 0; k < n; ++k) e->m_pWeightMap[k] = quint16(base + (k < extra ? 1 : 0));
        }
    }
};

TEST(Removal, MeanAndLimit)
{
    EXPECT_DOUBLE_EQ(HDRMainWindow::SignificanceLimit(4), 327.675);
    EXPECT_DOUBLE_EQ(HDRMainWindow::SignificanceLimit(1), 655.35);
    EXPECT_DOUBLE_EQ(HDRMainWindow::SignificanceLimit(0), 655.35);
    // Sums beyond 32 bits stay exact.
    std::vector<quint16> plane(size_t(300) * 300, 65535);
    EXPECT_DOUBLE_EQ(HDRMainWindow::CalcBufferMean(plane.data(), 300, 300), 65535.0);
    plane[0] = 0;
    EXPECT_DOUBLE_EQ(HDRMainWindow::CalcBufferMean(plane.data(), 300, 300), 65535.0 * (90000 - 1) / 90000);
}

// A translation that places both numbers of the removal question.
class CRemovalCounts : public QTranslator
{
public:
    QString translate(const char* pszContext, const char* pszSource, const char*, int) const override
    {
        if (QLatin1String(pszContext) != QLatin1String("CExposureSeries")) return QString();
        const QLatin1String source(pszSource);
        if (source == QLatin1String("Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?"))
            return QStringLiteral("Remove the unused image found (%1 of %2)?");
        if (source == QLatin1String("Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?"))
            return QStringLiteral("Remove the %1 unused images found (of %2)?");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

TEST_F(RemovalTest, WeightBasedRemovalAsksInSingularOrPlural)
{
    struct SRow
    {
        std::vector<double> means;
        QString question;
        QString info;
        QStringList remaining;
    };
    const std::vector<SRow> rows = {
        // 300 is below the limit of 327.675; a mean exactly at it stays.
        {{5000, 300, 327.675, 4000}, "Ungenutztes Bild entfernen?", "Remove the unused image found (1 of 4)?",
         {"img_00.jpg", "img_02.jpg", "img_03.jpg"}},
        {{300, 5000, 100, 4000}, "Ungenutzte Bilder entfernen?", "Remove the 2 unused images found (of 4)?",
         {"img_01.jpg", "img_03.jpg"}},
        // Every image below the limit: the best one stays.
        {{100, 200, 50, 10}, "Ungenutzte Bilder entfernen?", "Remove the 3 unused images found (of 4)?",
         {"img_01.jpg"}},
    };
    CRemovalCounts counts;
    QCoreApplication::installTranslator(&counts);
    for (const SRow& r : rows) {
        SCOPED_TRACE(r.question.toStdString() + " " + std::to_string(r.remaining.size()));
        delete m_pWindow->m_pExposureSeries;
        m_pWindow->m_pExposureSeries = nullptr;
        Open(4);
        SetWeightMeans(r.means);
        QString question, info;
        AnswerBox("Gewichtsbasiert");
        AnswerBox("Entfernen", &question, &info);
        AnswerBox("Nicht neu laden");
        flowtest::StdoutCapture out;
        m_pWindow->m_pExposureSeriesDock->removeUnused();
        const QString log = out.Text();
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        EXPECT_EQ(question, r.question);
        EXPECT_EQ(info, r.info) << info.toStdString();
        EXPECT_EQ(Names(), r.remaining) << log.toStdString();
        EXPECT_TRUE(log.contains("/  327.6")) << log.toStdString();
    }
    QCoreApplication::removeTranslator(&counts);
}

TEST_F(RemovalTest, NothingFoundCancelAndReloadFromTheLastImage)
{
    Open(4);
    // Nothing below the limit: only the information box.
    SetWeightMeans({5000, 4000, 3000, 2000});
    QString title;
    AnswerBox("Gewichtsbasiert");
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        title = r.m_pDialog->windowTitle();
        auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().contains("Es konnten keine ungenutzten Bilder gefunden werden."));
        box->reject();
    });
    m_pWindow->RemoveUnusedImages();
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_EQ(S()->m_vecExposures.size(), 4);

    // Cancel in the removal question changes nothing.
    SetWeightMeans({300, 4000, 3000, 2000});
    AnswerBox("Gewichtsbasiert");
    AnswerBox("Abbrechen");
    m_pWindow->RemoveUnusedImages();
    EXPECT_EQ(S()->m_vecExposures.size(), 4);

    // Removing the first and reloading: the kept files run from the last
    // image to the first, so the new series starts with the last one.
    AnswerBox("Gewichtsbasiert");
    AnswerBox("Entfernen");
    AnswerBox("Neu Laden");
    // The loading road reports that the series takes only its first file;
    // the user's "continue" after that line.
    QTimer next;
    QObject::connect(&next, &QTimer::timeout, [] {
        if (g_pCurrentProgressThread) g_pCurrentProgressThread->continueClicked();
    });
    next.start(20);
    m_pWindow->RemoveUnusedImages();
    next.stop();
    ASSERT_NE(S(), nullptr);
    ASSERT_FALSE(S()->m_vecExposures.isEmpty());
    EXPECT_EQ(S()->m_vecExposures[0]->GetFileName(), "img_03.jpg");
}

// ---------------------------------------------------------------- side savers

TEST_F(SeriesOpsTest, MaskSavedAsJpegIsGreyAsTiffKeepsSixteenBits)
{
    std::vector<quint16> mask(size_t(kW) * kH);
    for (int i = 0; i < kW * kH; ++i) mask[size_t(i)] = quint16(i * 13);
    const QString jpg = m_dir.path() + "/mask.jpg", tiff = m_dir.path() + "/mask.tiff";
    QString caption, filter;
    for (const QString& path : {jpg, tiff}) {
        GUI::PushModalAnswer([&, path](GUI::SModalRequest& r) {
            caption = r.m_strCaption;
            filter = r.m_pSelectedFilter ? *r.m_pSelectedFilter : QString();
            r.m_strResult = path;
        });
        m_pWindow->SaveMaskImage(kW, kH, mask.data());
        EXPECT_EQ(caption, "Maske speichern");
        EXPECT_EQ(filter, "TIFF 16-Bit (*.tiff)");
    }
    const QImage j(jpg);
    ASSERT_FALSE(j.isNull());
    EXPECT_EQ(j.size(), QSize(kW, kH));
    for (const QPoint p : {QPoint(0, 0), QPoint(40, 30), QPoint(79, 59)}) {
        const QRgb c = j.pixel(p);
        EXPECT_NEAR(qRed(c), qGreen(c), 2);
        EXPECT_NEAR(qBlue(c), qGreen(c), 2);
        EXPECT_NEAR(qGreen(c), (mask[size_t(p.y() * kW + p.x())] >> 8), 6);
    }
    FIBITMAP* b = FreeImage_Load(FIF_TIFF, QFile::encodeName(tiff).constData(), 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(b), FIT_RGB16);
    for (int y : {0, 30, kH - 1}) {
        const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(b, kH - 1 - y));
        for (int x : {0, 41, kW - 1}) {
            const quint16 v = mask[size_t(y * kW + x)];
            EXPECT_EQ(row[x].red, v);
            EXPECT_EQ(row[x].green, v);
            EXPECT_EQ(row[x].blue, v);
        }
    }
    FreeImage_Unload(b);
}

TEST_F(SeriesOpsTest, TextureSlotsAndNames)
{
    const int w = 16, h = 8;
    auto* data = static_cast<uchar*>(std::malloc(size_t(w) * h * 3));
    for (int i = 0; i < w * h * 3; ++i) data[i] = uchar(i % 251);
    ASSERT_EQ(MP_SetTextureSlot(805, w, h, data, 3), MP_SUCCESS);

    // A slot outside the user range: no dialog.
    EXPECT_EQ(m_pWindow->SaveTextureAsImage(QString(), 799), -10);
    EXPECT_EQ(m_pWindow->SaveTextureAsImage(QString(), 864), -10);
    EXPECT_TRUE(m_unanswered.isEmpty());

    // The dialog proposes the slot's number; cancelling gives -8.
    QString start, filter;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        start = r.m_strDirectory;
        filter = r.m_pSelectedFilter ? *r.m_pSelectedFilter : QString();
    });
    EXPECT_EQ(m_pWindow->SaveTextureAsImage(QString(), 805), -8);
    EXPECT_TRUE(start.endsWith("/Texture_005")) << start.toStdString();
    EXPECT_EQ(filter, "Jpeg 8-Bit (*.jpg)");

    // A given path is written without a dialog, the bytes as 16-bit samples.
    const QString path = m_dir.path() + "/tex.tiff";
    EXPECT_EQ(m_pWindow->SaveTextureAsImage(path, 805), 0);
    EXPECT_TRUE(m_unanswered.isEmpty());
    FIBITMAP* b = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(b), unsigned(w));
    const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(b, h - 1));
    EXPECT_EQ(row[1].red, data[3] << 8);
    EXPECT_EQ(row[1].green, data[4] << 8);
    EXPECT_EQ(row[1].blue, data[5] << 8);
    FreeImage_Unload(b);
    MP_FreeTextureSlot(805);
}

TEST_F(SeriesOpsTest, DialogStartFolderByResultFolderAndPluginSource)
{
    m_pWindow->SaveLastPath("/nowhere/old/x.png", "lastDialogPath", true);
    std::vector<quint16> mask(size_t(kW) * kH, 1000);
    const QString out = m_dir.path() + "/sub";
    const QString results = m_dir.path() + "/results";
    QDir().mkpath(out);
    QDir().mkpath(results);
    QString start;
    auto answer = [&](const QString& chosen) {
        GUI::PushModalAnswer([&start, chosen](GUI::SModalRequest& r) {
            start = r.m_strDirectory;
            r.m_strResult = chosen;
        });
    };
    // Without a result folder: the remembered folder, and the chosen one is kept.
    answer(out + "/m.png");
    m_pWindow->SaveMaskImage(kW, kH, mask.data());
    EXPECT_EQ(start, "/nowhere/old/MyImage_mask");
    EXPECT_TRUE(QFile::exists(out + "/m.png"));
    EXPECT_EQ(m_pWindow->LoadLastPath("lastDialogPath"), out);

    // With a result folder in the options: it wins and the key stays.
    m_pWindow->m_pOptionsWindow->m_pPathLineEdit[3]->setText(results);
    answer(m_dir.path() + "/m2.png");
    m_pWindow->SaveMaskImage(kW, kH, mask.data());
    EXPECT_EQ(start, results + "/MyImage_mask");
    EXPECT_EQ(m_pWindow->LoadLastPath("lastDialogPath"), out);
    EXPECT_TRUE(QFile::exists(m_dir.path() + "/m2.png"));

    // The plug-in source folder wins for the mask only.
    m_pWindow->m_strSourcePath = m_dir.path();
    answer(QString());
    m_pWindow->SaveMaskImage(kW, kH, mask.data());
    EXPECT_EQ(start, m_dir.path() + "/MyImage_mask");
    answer(QString());
    EXPECT_EQ(m_pWindow->SaveTextureAsImage(QString(), 800), -8);
    EXPECT_EQ(start, results + "/Texture_000");
    m_pWindow->m_strSourcePath.clear();
    m_pWindow->m_pOptionsWindow->m_pPathLineEdit[3]->clear();
}

TEST_F(SeriesOpsTest, BatchThirtyTwoBitEndings)
{
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGBF, 32, 16);
    ASSERT_NE(b, nullptr);
    for (int y = 0; y < 16; ++y) {
        auto* row = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(b, y));
        for (int x = 0; x < 32; ++x) row[x] = FIRGBF{x / 31.0f, y / 15.0f, 0.25f};
    }
    // The options ask for another TIFF compression; the batch file keeps LZW.
    m_pWindow->m_pOptionsWindow->m_pTiffCompressionComboBox->setCurrentIndex(0);
    struct SRow
    {
        const char* given;
        const char* written;  // null: nothing written, an error line
    };
    const SRow rows[] = {
        {"a.tif32", "a.tif"}, {"b.hdr", "b.hdr"}, {"c.exr", "c.exr"}, {"d.pfm", "d.pfm"}, {"e.tif", nullptr},
        {"f.png", nullptr},   {"G.HDR", "G.HDR"},
    };
    for (const SRow& r : rows) {
        SCOPED_TRACE(r.given);
        const QString given = m_dir.path() + "/" + r.given;
        int errors = 0;
        {
            flowtest::ProgressCapture progress({ePS_SAVE_IMAGE});
            // From a thread other than the GUI thread, as the batch does.
            std::unique_ptr<QThread> t(QThread::create([&] { m_pWindow->SaveHDR32Result(given, 32, 16, b); }));
            windowtest::RunToEnd(t.get());
            errors = progress.Errors();
        }
        if (r.written) {
            EXPECT_EQ(errors, 0);
            EXPECT_TRUE(QFile::exists(m_dir.path() + "/" + r.written));
        } else {
            EXPECT_EQ(errors, 1);
            EXPECT_FALSE(QFile::exists(given));
        }
    }
    EXPECT_FALSE(QFile::exists(m_dir.path() + "/a.tif32"));
    QProcess p;
    p.start("tiffinfo", {m_dir.path() + "/a.tif"});
    p.waitForFinished(testutil::kPatienceMs);
    const QString info = QString::fromLatin1(p.readAllStandardOutput());
    EXPECT_TRUE(info.contains("Compression Scheme: LZW")) << info.toStdString();
    EXPECT_TRUE(info.contains("Bits/Sample: 32")) << info.toStdString();
    EXPECT_TRUE(info.contains("IEEE floating point")) << info.toStdString();
    // Without a bitmap: the memory message.
    {
        flowtest::ProgressCapture progress({ePS_SAVE_IMAGE});
        m_pWindow->SaveHDR32Result(m_dir.path() + "/x.hdr", 32, 16, nullptr);
        EXPECT_EQ(progress.Errors(), 1);
    }
    EXPECT_FALSE(QFile::exists(m_dir.path() + "/x.hdr"));
    FreeImage_Unload(b);
}

}  // namespace

}  // namespace window_seriesops_test
