// HDR dynamic compression of the HDR operator dock: the search of the three
// buttons over a real result picture, the dynamic range label, and the
// de-ghosting values shared with the RAW import dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <FreeImage.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "document/docservices.h"
#include "document/exposureseries.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/runtimestate.h"
#include "gui/foundation/windowhooks.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "gui/raw/hdrrawdevelopmentwindow.h"
#include "gui/views/hdrimagepreview.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/gui/hdr/hdr_dock_options_test.h"

namespace hdr_dock_dynamic_test {

namespace {

// The picture the dock measures; the fixture's recalculation refills it.
std::vector<quint16> g_result;
int g_iWidth = 0, g_iHeight = 0;

quint16* Result(int* pWidth, int* pHeight)
{
    *pWidth = g_iWidth;
    *pHeight = g_iHeight;
    return g_result.empty() ? nullptr : g_result.data();
}

// A grey picture whose mean luminance is l.
void Grey(float l, int w = 64, int h = 48)
{
    g_iWidth = w;
    g_iHeight = h;
    g_result.assign(size_t(w) * h * 3, quint16(std::lround(l * 65535.0f)));
}

void NoResult()
{
    g_result.clear();
    g_iWidth = g_iHeight = 0;
}

QStringList g_statistics;

void Answer(bool bYes)
{
    GUI::PushModalAnswer([bYes](GUI::SModalRequest& req) {
        auto* box = qobject_cast<HDRMessageBox*>(req.m_pDialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("HDR-Dynamik Optimierung"));
        QTest::mouseClick(bYes ? box->m_pYesButton : box->m_pNoButton, Qt::LeftButton);
    });
}

// The dock in a window that records the main-window services, with its
// compression group shown; each forced update runs the fixture's
// recalculation.
struct Dynamic
{
    std::unique_ptr<RecordingWindow> window;
    HDROperatorDockWidget* dock = nullptr;
    Doc::SSeriesHost host;
    std::function<void(int)> recalc;
    int passes = 0;

    Dynamic()
    {
        MP_UI_Exit();
        MP_UI_Init("", 2, 1920, 1080);
        CRuntimeState::instance()->m_bPreviewMode = true;
        window = std::make_unique<RecordingWindow>();
        dock = new HDROperatorDockWidget(QStringLiteral("HDR Algorithmen"), window.get());
        window->addDockWidget(Qt::RightDockWidgetArea, dock);
        dock->setFixedHeight(700);
        dock->m_pDynamicGroupBox->show();
        dock->m_pDynamicRangeLabel->show();
        window->show();
        HDROperatorDockWidget::SetHDRImageSource(&Result);
        QObject::connect(dock, &HDROperatorDockWidget::operatorUpdatedForced, [this] {
            ++passes;
            if (recalc) recalc(passes);
        });
        g_statistics.clear();
        host.pfnUpdateStatistic = [](const char* key, int64_t value) {
            g_statistics << QStringLiteral("%1=%2").arg(QLatin1String(key)).arg(value);
        };
        Doc::SetSeriesHost(&host);
        GUI::SetModalAnswerMode([](const GUI::SModalRequest&) { ADD_FAILURE() << "unexpected question"; });
    }
    ~Dynamic()
    {
        GUI::ClearModalAnswers();
        Doc::SetSeriesHost(nullptr);
        HDROperatorDockWidget::SetHDRImageSource(nullptr);
        CRuntimeState::instance()->m_bPreviewMode = true;
        window.reset();
        NoResult();
        MP_UI_Exit();
    }
    float Compression() const { return dock->m_pSigmoidSlider->GetValueRelative(); }
};

// One slider step of the compression range -100..100.
constexpr float kStep = 1.0f / 200.0f;

}  // namespace

TEST(HDRDynamic, ButtonsSearchTheCompressionForTheirTarget)
{
    const struct
    {
        const char* counter;
        float expected;
        QPushButton* HDROperatorDockWidget::*button;
    } cases[] = {
        {"m_iHDRDynamicHighUsed", 0.015625f, &HDROperatorDockWidget::m_pSigmoidDarkButton},
        {"m_iHDRDynamicOptimalUsed", 0.2176f, &HDROperatorDockWidget::m_pSigmoidOptimalButton},
        {"m_iHDRDynamicCompressedUsed", 0.7071f, &HDROperatorDockWidget::m_pSigmoidBrightButton},
    };
    for (const auto& c : cases) {
        Dynamic f;
        Grey(0.5f);
        const QImage before = f.dock->m_pSigmoidCurveLabel->pixmap().toImage();
        QTest::mouseClick(f.dock->*c.button, Qt::LeftButton);
        // The result does not change: the second measurement ends the search.
        EXPECT_EQ(f.passes, 2) << c.counter;
        EXPECT_NEAR(f.Compression(), c.expected, kStep) << c.counter;
        EXPECT_EQ(g_statistics, QStringList(QStringLiteral("%1=1").arg(QLatin1String(c.counter))));
        // The curve shows the new compression.
        EXPECT_NE(f.dock->m_pSigmoidCurveLabel->pixmap().toImage(), before) << c.counter;
    }
}

TEST(HDRDynamic, SearchFollowsTheRecalculatedResult)
{
    const struct
    {
        const char* name;
        std::vector<float> luminances;  // result before pass 1, 2, ...
        int passes;
    } cases[] = {
        {"white", {1.0f}, 2},
        {"black", {0.0f}, 2},
        {"settles on the third pass", {0.2f, 0.6f, 0.605f}, 3},
        {"never settles", {0.2f, 0.8f}, 10},
    };
    for (const auto& c : cases) {
        Dynamic f;
        const std::vector<float>& l = c.luminances;
        Grey(l[0]);
        f.recalc = [&](int pass) { Grey(l[size_t(pass) % l.size()]); };
        if (l.size() == 1) f.recalc = nullptr;
        f.dock->OptimizeHDRDynamic(2.2f);
        EXPECT_EQ(f.passes, c.passes) << c.name;
        const float last = l[size_t(c.passes - 1) % l.size()];
        const float measured = MP_GetAverageLuminanceExact(64.0f, 48.0f, std::vector<quint16>(64 * 48 * 3,
                                                           quint16(std::lround(last * 65535.0f))).data());
        EXPECT_NEAR(f.Compression(), std::pow(1.0f - measured, 2.2f), kStep) << c.name;
    }
}

TEST(HDRDynamic, WithoutAResultNothingIsMeasured)
{
    for (const bool bZeroSize : {false, true}) {
        Dynamic f;
        CRuntimeState::instance()->m_bPreviewMode = false;
        NoResult();
        if (bZeroSize) g_result.assign(3, 1000);
        f.dock->m_pSigmoidSlider->SetValueRelative(0.3f);
        // No question either: an unexpected one fails the test.
        QTest::mouseClick(f.dock->m_pSigmoidOptimalButton, Qt::LeftButton);
        EXPECT_EQ(f.passes, 0);
        EXPECT_NEAR(f.Compression(), 0.3f, kStep);
    }
}

TEST(HDRDynamic, PreviewModeAndViewAreRestoredAfterTheSearch)
{
    const struct
    {
        const char* name;
        bool answer;
        bool vanishes;  // the result is gone after the first recalculation
        int passes;
    } cases[] = {
        {"Ja", true, false, 2},
        {"Ja, result vanishes", true, true, 1},
        {"Nein", false, false, 2},
    };
    for (const auto& c : cases) {
        Dynamic f;
        QToolBar* bar = f.window->addToolBar(QStringLiteral("image"));
        auto* preview = new HDRImagePreview(f.window.get(), bar);
        f.window->setCentralWidget(preview);
        CRuntimeState::instance()->m_bPreviewMode = false;
        preview->m_pPreviewModeButton->setChecked(false);
        QObject::connect(preview->m_pPreviewModeButton, &QPushButton::toggled,
                         [](bool on) { CRuntimeState::instance()->m_bPreviewMode = on; });
        HDRSlider* zoom = preview->GetZoomSlider();
        zoom->SetValueRelative(0.25f);
        std::vector<bool> modes;
        Grey(0.5f);
        f.recalc = [&](int) {
            modes.push_back(CRuntimeState::instance()->m_bPreviewMode.load());
            // A recalculation in the other mode fits the picture anew.
            zoom->SetValueRelative(0.9f);
            if (c.vanishes) NoResult();
        };
        Answer(c.answer);
        f.dock->OptimizeHDRDynamic(6.0f);
        EXPECT_EQ(GUI::PendingModalAnswers(), 0) << c.name;
        EXPECT_EQ(f.passes, c.passes) << c.name;
        EXPECT_EQ(modes, std::vector<bool>(size_t(c.passes), c.answer)) << c.name;
        EXPECT_FALSE(CRuntimeState::instance()->m_bPreviewMode.load()) << c.name;
        EXPECT_FALSE(preview->m_pPreviewModeButton->isChecked()) << c.name;
        EXPECT_NEAR(zoom->GetValueRelative(), 0.25f, 1e-4f) << c.name;
        EXPECT_NEAR(f.Compression(), 0.015625f, kStep) << c.name;
    }
}

TEST(HDRDynamic, RangeLabelShowsTheSeriesRatio)
{
    Dynamic f;
    QLabel* label = f.dock->m_pDynamicRangeLabel;
    label->setText(QStringLiteral("unchanged"));
    f.dock->UpdateDynamicRangeLabel();
    EXPECT_EQ(label->text(), QStringLiteral("unchanged"));  // no series

    CExposureSeries series;
    const struct
    {
        float ratio;
        const char* text;
    } cases[] = {
        {1000.0f, "Dynamik: 1000:1 ( 9.97 EV)"},
        {1.0f, "Dynamik: 1:1 ( 1.00 EV)"},
        {65535.0f, "Dynamik: 65535:1 (16.00 EV)"},
    };
    for (const auto& c : cases) {
        series.m_fDynamicRange = c.ratio;
        f.dock->UpdateDynamicRangeLabel();
        EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
    }

    // Preview-size mode with the preview's mode button shown: no ratio.
    QToolBar* bar = f.window->addToolBar(QStringLiteral("image"));
    auto* preview = new HDRImagePreview(f.window.get(), bar);
    f.window->setCentralWidget(preview);
    f.dock->UpdateDynamicRangeLabel();
    EXPECT_EQ(label->text(), QStringLiteral("Dynamik: nur im Vollbild-Modus"));
    preview->HidePreviewModeButton();
    f.dock->UpdateDynamicRangeLabel();
    EXPECT_EQ(label->text(), QStringLiteral("Dynamik: 65535:1 (16.00 EV)"));
    CRuntimeState::instance()->m_bPreviewMode = false;
    preview->ResetButtons();
    f.dock->UpdateDynamicRangeLabel();
    EXPECT_EQ(label->text(), QStringLiteral("Dynamik: 65535:1 (16.00 EV)"));
}

namespace {

// The dock beside the RAW import dialog, both as the program makes them.
struct Mirror
{
    std::unique_ptr<RecordingWindow> window;
    HDROperatorDockWidget* dock = nullptr;
    HDRRAWDevelopmentWindow* raw = nullptr;
    Mirror()
    {
        MP_UI_Exit();
        MP_UI_Init("", 2, 1920, 1080);
        window = std::make_unique<RecordingWindow>();
        dock = new HDROperatorDockWidget(QStringLiteral("HDR Algorithmen"), window.get());
        window->addDockWidget(Qt::RightDockWidgetArea, dock);
        dock->setFixedHeight(700);
        dock->m_pDeGhostGroupBox->show();
        for (QWidget* w : dock->m_pDeGhostGroupBox->findChildren<QWidget*>()) w->show();
        raw = new HDRRAWDevelopmentWindow(window.get());
        window->show();
        GUI::SetModalAnswerMode([](const GUI::SModalRequest&) { ADD_FAILURE() << "unexpected question"; });
    }
    ~Mirror()
    {
        GUI::ClearModalAnswers();
        GUI::Hooks::SetAutoSafeBoxChecked(nullptr);
        window.reset();
        MP_UI_Exit();
    }
};

SDeGhostValues DockValues(const HDROperatorDockWidget& d)
{
    SDeGhostValues v;
    v.m_bGroup = d.m_pDeGhostGroupBox->isChecked();
    v.m_bLocal = d.m_pDeGhostLocalCheckBox->isChecked();
    v.m_iLocalMethod = d.m_pDeGhostLocalComboBox->currentIndex();
    v.m_fBlend = d.m_pDeGhostBlendSlider->GetValueRelative();
    v.m_fSharpness = d.m_pDeGhostSlider->GetValueRelative();
    v.m_bPanorama = d.m_pDeGhostPanoramaCheckBox->isChecked();
    return v;
}

void SetRaw(HDRRAWDevelopmentWindow& w, const SDeGhostValues& v)
{
    w.m_pDeGhostGroupBox->setChecked(v.m_bGroup);
    w.m_pDeGhostLocalCheckBox->setChecked(v.m_bLocal);
    w.m_pDeGhostLocalComboBox->setCurrentIndex(v.m_iLocalMethod);
    w.m_pDeGhostBlendSlider->SetValueRelative(v.m_fBlend);
    w.m_pDeGhostSlider->SetValueRelative(v.m_fSharpness);
    w.m_pDeGhostPanoramaCheckBox->setChecked(v.m_bPanorama);
}

void ExpectSame(const SDeGhostValues& a, const SDeGhostValues& b, const char* name)
{
    EXPECT_EQ(a.m_bGroup, b.m_bGroup) << name;
    EXPECT_EQ(a.m_bLocal, b.m_bLocal) << name;
    EXPECT_EQ(a.m_iLocalMethod, b.m_iLocalMethod) << name;
    EXPECT_NEAR(a.m_fBlend, b.m_fBlend, 0.005f) << name;
    EXPECT_NEAR(a.m_fSharpness, b.m_fSharpness, 0.011f) << name;
    EXPECT_EQ(a.m_bPanorama, b.m_bPanorama) << name;
}

}  // namespace

TEST(HDRDeGhostMirror, DockTakesOverTheDialogsValuesWithoutRecalculating)
{
    const struct
    {
        const char* name;
        SDeGhostValues values;
    } cases[] = {
        {"all on", {true, true, 3, 0.9f, 0.2f, true}},
        {"group off", {false, true, 0, 0.1f, 0.8f, false}},
    };
    for (const auto& c : cases) {
        Mirror m;
        QSignalSpy upd(m.dock, &HDROperatorDockWidget::operatorUpdated);
        QSignalSpy forced(m.dock, &HDROperatorDockWidget::operatorUpdatedForced);
        SetRaw(*m.raw, c.values);
        m.dock->SetDeGhostValuesFromRAWDevelopment();
        ExpectSame(DockValues(*m.dock), c.values, c.name);
        EXPECT_EQ(m.dock->m_pDeGhostLocalComboBox->isEnabled(), c.values.m_bGroup && c.values.m_bLocal) << c.name;
        EXPECT_EQ(m.window->m_iDeGhostRuns + m.window->m_iMaskClears + m.window->m_iForced, 0) << c.name;
        EXPECT_EQ(upd.count() + forced.count(), 0) << c.name;

        // Closing the dialog by Escape hands its values over again.
        const SDeGhostValues changed{!c.values.m_bGroup, false, 1, 0.5f, 0.5f, !c.values.m_bPanorama};
        SetRaw(*m.raw, changed);
        // Showing takes the panorama choice from the engine's series mode.
        MP_UI_SetSeriesPanoramaMode(changed.m_bPanorama ? 1 : 0);
        m.raw->show();
        QTest::keyClick(m.raw, Qt::Key_Escape);
        EXPECT_FALSE(m.raw->isVisible()) << c.name;
        ExpectSame(DockValues(*m.dock), changed, c.name);
    }
}

TEST(HDRDeGhostMirror, DialogHoldsTheDocksValuesBeforeEachRecalculation)
{
    Mirror m;
    HDROperatorDockWidget& d = *m.dock;
    GUI::Hooks::SetAutoSafeBoxChecked([] { return true; });
    // When the main window is asked to recalculate, the dialog already
    // holds the dock's values: the series preparation reads them there.
    int checks = 0;
    m.window->m_fnOnDeGhostService = [&] {
        ++checks;
        ExpectSame(m.raw->GetDeGhostValues(), DockValues(d), "at the service");
    };

    testutil::ClickAsUser(d.m_pDeGhostLocalCheckBox);
    EXPECT_TRUE(m.raw->m_pDeGhostLocalCheckBox->isChecked());
    EXPECT_TRUE(m.raw->m_pDeGhostLocalComboBox->isEnabled());
    d.m_pDeGhostLocalComboBox->setCurrentIndex(0);
    EXPECT_EQ(m.raw->m_pDeGhostLocalComboBox->currentIndex(), 0);
    testutil::ClickAsUser(d.m_pDeGhostPanoramaCheckBox);
    EXPECT_TRUE(m.raw->m_pDeGhostPanoramaCheckBox->isChecked());
    d.m_pDeGhostSlider->setValue(80);
    emit d.m_pDeGhostSlider->valueUpdated();
    d.m_pDeGhostBlendSlider->setValue(30);
    emit d.m_pDeGhostBlendSlider->valueUpdated();
    EXPECT_NEAR(m.raw->m_pDeGhostBlendSlider->GetValueRelative(), 0.15f, 0.005f);
    EXPECT_EQ(m.window->m_iDeGhostRuns, 4);
    EXPECT_EQ(m.window->m_iForced, 1);
    EXPECT_EQ(checks, 5);

    // A declined switch leaves both places as they were.
    GUI::PushModalAnswer([](GUI::SModalRequest& req) {
        auto* box = qobject_cast<HDRMessageBox*>(req.m_pDialog);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->m_pNoButton, Qt::LeftButton);
    });
    testutil::ClickAsUser(d.m_pDeGhostGroupBox);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(d.m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(m.raw->m_pDeGhostGroupBox->isChecked());
    EXPECT_TRUE(m.raw->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_EQ(m.window->m_iMaskClears, 0);
}

TEST(HDRDeGhostMirror, LoadedProjectReachesTheDialog)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[OperatorDock]\nm_pDeGhostGroupBox=true\nm_pDeGhostLocalCheckBox=true\n"
                   "m_pDeGhostLocalComboBox=1\nm_pDeGhostBlendSlider=0.25\nm_pDeGhostSlider=0.75\n"
                   "m_pDeGhostPanoramaCheckBox=true\n");
    }
    Mirror m;
    QSettings s(path, QSettings::IniFormat);
    ASSERT_TRUE(m.dock->LoadProject(s, dir.path()));
    const SDeGhostValues expected{true, true, 1, 0.25f, 0.75f, true};
    ExpectSame(DockValues(*m.dock), expected, "dock");
    ExpectSame(m.raw->GetDeGhostValues(), expected, "dialog");
    EXPECT_TRUE(m.raw->m_pDeGhostLocalComboBox->isEnabled());
    EXPECT_EQ(m.window->m_iDeGhostRuns, 0);
}

namespace {

// A small JPEG cut from a real photo.
QString SmallPhoto(const QString& dir)
{
    FIBITMAP* photo =
        FreeImage_Load(FIF_JPEG, "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg", 0);
    if (!photo) return QString();
    FIBITMAP* small = FreeImage_Rescale(photo, 160, 120, FILTER_BILINEAR);
    FreeImage_Unload(photo);
    const QString path = dir + QStringLiteral("/photo.jpg");
    FreeImage_Save(FIF_JPEG, small, QFile::encodeName(path).constData(), JPEG_QUALITYGOOD);
    FreeImage_Unload(small);
    return path;
}

CExposureSeries* g_pPhotoSeries = nullptr;

quint16* PhotoResult(int* pWidth, int* pHeight)
{
    *pWidth = g_pPhotoSeries->CurrentWidth();
    *pHeight = g_pPhotoSeries->CurrentHeight();
    return reinterpret_cast<quint16*>(g_pPhotoSeries->CurrentBuffer());
}

}  // namespace

TEST(HDRDynamic, OptimalCompressionOfARealPhoto)
{
    QTemporaryDir dir;
    const QString photo = SmallPhoto(dir.path());
    ASSERT_FALSE(photo.isEmpty());
    Dynamic f;
    CExposureSeries series;
    VecSExp files;
    SExp e;
    e.m_strFilePath = photo;
    files.append(e);
    series.LoadImages(files);
    ASSERT_EQ(series.m_vecExposures.size(), 1);
    g_pPhotoSeries = &series;
    HDROperatorDockWidget::SetHDRImageSource(&PhotoResult);
    int w = 0, h = 0;
    const quint16* pixels = PhotoResult(&w, &h);
    ASSERT_NE(pixels, nullptr);
    const float L = MP_GetAverageLuminanceExact(float(w), float(h), pixels);
    // Each pass recalculates the series' result as the main window would.
    f.recalc = [&](int) { series.CalcHDR(true, false); };
    QTest::mouseClick(f.dock->m_pSigmoidOptimalButton, Qt::LeftButton);
    EXPECT_GE(f.passes, 2);
    EXPECT_NEAR(f.Compression(), std::pow(1.0f - L, 2.2f), 0.02f);
    series.m_fDynamicRange = 1000.0f;
    f.dock->UpdateDynamicRangeLabel();
    EXPECT_EQ(f.dock->m_pDynamicRangeLabel->text(), QStringLiteral("Dynamik: 1000:1 ( 9.97 EV)"));

    HDROperatorDockWidget& d = *f.dock;
    d.setMinimumHeight(0);
    d.setMaximumHeight(QWIDGETSIZE_MAX);
    d.m_pContent->adjustSize();
    d.resize(d.width(), d.m_pContent->height() + 40);
    QCoreApplication::processEvents();
    EXPECT_FALSE(testutil::SaveScreen(&d, QStringLiteral("hdr-dock-compression-photo")).isEmpty());
    HDROperatorDockWidget::SetHDRImageSource(nullptr);
    g_pPhotoSeries = nullptr;
}

}  // namespace hdr_dock_dynamic_test
