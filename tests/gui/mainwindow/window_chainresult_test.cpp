// What the user sees of a post-processing run in the real window: a step of
// the stack or the film type that fails is told in a box (once while the
// same failure repeats), a picture that cannot be taken for lack of memory
// is told with the critical box, and the view's background follows the
// border of the result.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>

#include "document/docservices.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/imaging/mp_whitevalue.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/presetsdock.h"
#include "gui/widgets/exposurelabel.h"
#include "gui/views/hdrimagepreview.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/mainwindow/window_flow_test_util.h"
#include "tests/common/quiet_stdout.h"

namespace window_chainresult_test {

namespace {

const char* const kFlower = "/usr/share/backgrounds/mate/nature/FreshFlower.jpg";

using Quiet = testutil::QuietStdout;

using flowtest::Chroma;

// ---- the executor: every kernel runs for real unless the test fails it --------

struct SCall
{
    QString m_strName;
    bool m_bFilm;  // a film-type step: no progress of its own
};
std::vector<SCall> g_Calls;
// Kernels of full-size runs only (preset tiles keep running small pictures).
QSize g_FullSize;
QString g_strFailKernel;     // an operator step that fails
bool g_bFailFilm = false;    // the first film-type step fails
int32_t g_iFailStatus = MP_OUTOFMEMORY;

int32_t Executor(const char* name, uint32_t width, uint32_t height, uint16_t* source, uint16_t* destination,
                 uint32_t srcBpp, uint32_t dstBpp, Params* params, int32_t step, float offset, float scale,
                 bool upload, bool readBack)
{
    if (QSize(int(width), int(height)) == g_FullSize) {
        const bool bFilm = step < 0;
        g_Calls.push_back({QString::fromLatin1(name), bFilm});
        if ((bFilm && g_bFailFilm) || (!bFilm && g_strFailKernel == QLatin1String(name))) return g_iFailStatus;
    }
    return OpenCLManager::instance()->executeKernel(name, width, height, source, destination, srcBpp, dstBpp, params,
                                                    step, offset, scale, upload, readBack);
}

SPPParameter Slider(float v)
{
    SPPParameter p;
    p.eType = eSLIDER;
    p.pfValues[0] = v;
    return p;
}
SPPParameter Flat()
{
    SPPParameter p;
    p.eType = eSPLINE;
    const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::copy(std::begin(curve), std::end(curve), p.pfValues);
    return p;
}
SPPParameter Layer()
{
    SPPParameter p;
    p.eType = eCOMBO;
    p.pfValues[1] = 100.0f;
    return p;
}
SPPParameter Geometry()
{
    SPPParameter p;
    p.eType = eGEO;
    return p;
}
SPPOperator Op(const char* kernel, std::vector<SPPParameter> params)
{
    SPPOperator op;
    op.Kernel = QString::fromLatin1(kernel);
    op.uiHash = PP_KernelHash(op.Kernel);
    op.bActive = true;
    op.Parameters = std::move(params);
    return op;
}

const char* const kGrey = "MP_calcPixelColorIntensity";
const char* const kBright = "MP_calcPixelBasicTools";
const char* const kWarm = "MP_calcPixelColorTemperature";

// Greyscale, brighter, warmer: as a preset file without labels would give it.
std::unique_ptr<CPostProcessing> ThreeOperators()
{
    auto stack = std::make_unique<CPostProcessing>();
    stack->Operators().push_back(Op(kGrey, {Slider(0.0f), Flat(), Layer(), Geometry()}));
    stack->Operators().push_back(Op(kBright, {Slider(0.7f), Slider(0.5f), Slider(0.5f), Flat(), Layer(), Geometry()}));
    stack->Operators().push_back(Op(kWarm, {Slider(0.9f), Flat(), Layer(), Geometry()}));
    return stack;
}

// A box the window shows: its title and text, answered with its button.
struct SBox
{
    QString m_strTitle, m_strText;
    int m_iIcon = 0;
};
GUI::ModalAnswer Read(SBox* pBox, std::function<void()> first = {})
{
    return [pBox, first](GUI::SModalRequest& r) {
        if (first) first();
        auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
        ASSERT_NE(box, nullptr);
        pBox->m_strTitle = box->windowTitle();
        pBox->m_strText = box->text();
        pBox->m_iIcon = int(box->icon());
        ASSERT_EQ(box->buttons().size(), 1);
        QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
    };
}

class ChainResultTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_strOldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        m_pKeeper = std::make_unique<flowtest::CUserFolderKeeper>();
        m_bPreview = Doc::PreviewSizeMode();
        Doc::SetPreviewSizeMode(false);
        CRuntimeState::instance()->m_bRealTimeMode = true;
        MP_UI_SetAskDiscardWork(0);
        m_iPrePost = MP_UI_GetFilmTypPrePost();
        g_Calls.clear();
        g_strFailKernel.clear();
        g_bFailFilm = false;
        g_iFailStatus = MP_OUTOFMEMORY;
        {
            Quiet quiet;
            m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        }
        m_pWindow->resize(1600, 1000);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
    }
    void TearDown() override
    {
        CPostProcessing::SetKernelExecutor(nullptr);
        {
            Quiet quiet;
            if (m_pWindow) m_pWindow->m_pCurrentPostProcessing = nullptr;
            m_pWindow.reset();
        }
        m_Stacks.clear();
        MP_UI_SetFilmTypPrePost(m_iPrePost);
        m_pKeeper.reset();
        Doc::SetPreviewSizeMode(m_bPreview);
        CPostProcessing::FreeImages();
        QDir::setCurrent(m_strOldCurrent);
        MP_UI_Exit();
    }
    void Open(const QString& path)
    {
        {
            Quiet quiet;
            m_pWindow->loadImage(path, true);
        }
        ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
        ASSERT_TRUE(m_pWindow->IsPostProcessingStepShown());
        g_FullSize = QSize(m_pWindow->m_pExposureSeries->m_iWidth, m_pWindow->m_pExposureSeries->m_iHeight);
    }
    HDRPresetGroupBox* Tile(const char* category)
    {
        for (HDRPresetGroupBox* p : m_pWindow->m_pPresetsDockWidget->m_PresetGroupBoxes)
            if (p->m_pPostProcessing->getCategory() == category) return p;
        return nullptr;
    }
    void Click(QWidget* w)
    {
        Quiet quiet;
        QTest::mouseClick(w, Qt::LeftButton);
    }
    // The stack chosen as a preset tile hands it to the window.
    void Apply(CPostProcessing* pStack)
    {
        Quiet quiet;
        m_pWindow->updatePostProcessing(pStack, nullptr);
    }
    // A slider step in the post-processing dock: the edited stack again.
    void SliderStep()
    {
        Quiet quiet;
        m_pStack->m_bModified = true;
        m_pWindow->updateCurrentPostProcessing();
    }
    QImage Shown() const { return m_pWindow->m_pImagePreview->GetImage().toImage(); }
    // The full-size result as the window renders it.
    QImage Slot() const
    {
        int w = 0, h = 0;
        CPostProcessing::GetImageSize(&w, &h, false);
        return IExposure::BufferToPixmap(CPostProcessing::GetImage(false), w, h, w, h).toImage();
    }
    QString OperatorName(const char* kernel)
    {
        HDRPostProcessingDockWidget* d = m_pWindow->m_pPostProcessingDockWidget;
        const int i = d->FindOperatorIndex(OperatorHash(QString::fromLatin1(kernel)));
        return i >= 0 ? d->m_vecOperators[size_t(i)].Label : QString();
    }

    // A new stack of three operators; the window and its docks keep pointing
    // at the stacks they were given, so all live as long as the window.
    CPostProcessing* NewStack()
    {
        m_Stacks.push_back(ThreeOperators());
        m_pStack = m_Stacks.back().get();
        return m_pStack;
    }

    std::unique_ptr<flowtest::CUserFolderKeeper> m_pKeeper;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    std::vector<std::unique_ptr<CPostProcessing>> m_Stacks;
    CPostProcessing* m_pStack = nullptr;
    QString m_strOldCurrent;
    QTemporaryDir m_Dir;
    bool m_bPreview = true;
    int32_t m_iPrePost = 0;
};

// The middle of three operators fails, or the film type does, with the film
// type before or after the stack: the box names the step, nothing runs after
// it, and the view shows what the steps before it made.
TEST_F(ChainResultTest, AFailingStepIsNamedAndTheViewShowsTheStepsBeforeIt)
{
    Open(QString::fromLatin1(kFlower));
    if (HasFatalFailure()) return;
    HDRPostProcessingDockWidget* dock = m_pWindow->m_pPostProcessingDockWidget;
    // The program's film types (the dock looks beside the running program).
    dock->LoadFilmTypes(QStringLiteral(BRIVEX_BIN_DIR "/settings/filmtypes_brivex.xml"));
    const int film = dock->m_pFilmTypComboBox->findData(1);
    ASSERT_GT(film, 0);
    {
        Quiet quiet;
        dock->m_pFilmTypComboBox->setCurrentIndex(film);
    }
    const QString filmName = dock->m_pFilmTypComboBox->currentText();
    const QString greyName = OperatorName(kGrey);
    const QString brightName = OperatorName(kBright);
    ASSERT_FALSE(brightName.isEmpty());

    const struct
    {
        const char* m_pszName;
        bool m_bFilmAfter;
        bool m_bFailFilm;
        int32_t m_iStatus;
        QStringList m_Ran;  // operator steps that ran, in order
        bool m_bFilmRan;    // film-type steps ran before the failure
        QString m_strNamed, m_strReason;
        int m_iChroma;      // the view: 1 grey (the greyscale step ran), 2 the photo's colours, 0 not checked
    } cases[] = {
        {"film before, operator fails", false, false, MP_OUTOFMEMORY, {kGrey, kBright}, true, brightName,
         QStringLiteral("Arbeitsspeicher"), 1},
        {"film after, operator fails", true, false, MP_OUTOFMEMORY, {kGrey, kBright}, false, brightName,
         QStringLiteral("Arbeitsspeicher"), 1},
        {"film before fails", false, true, MP_INVALIDPARAMETER, {}, false, filmName, QStringLiteral("-22"), 2},
        {"film after fails", true, true, MP_INVALIDPARAMETER, {kGrey, kBright, kWarm}, false, filmName,
         QStringLiteral("-22"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszName);
        {
            Quiet quiet;
            (c.m_bFilmAfter ? dock->m_pFilmTypPostButton : dock->m_pFilmTypPreButton)->click();
        }
        ASSERT_EQ(MP_UI_GetFilmTypPrePost(), c.m_bFilmAfter ? 1 : 0);
        NewStack();
        g_Calls.clear();
        g_strFailKernel = c.m_bFailFilm ? QString() : QString::fromLatin1(kBright);
        g_bFailFilm = c.m_bFailFilm;
        g_iFailStatus = c.m_iStatus;
        CPostProcessing::SetKernelExecutor(Executor);
        SBox box;
        GUI::PushModalAnswer(Read(&box));
        Apply(m_pStack);
        CPostProcessing::SetKernelExecutor(nullptr);
        EXPECT_EQ(GUI::PendingModalAnswers(), 0) << "no box";
        GUI::ClearModalAnswers();

        EXPECT_EQ(box.m_strTitle, QStringLiteral("Berechnung unvollständig"));
        EXPECT_EQ(box.m_iIcon, int(QMessageBox::Critical));
        EXPECT_TRUE(box.m_strText.contains(QStringLiteral("„%1“").arg(c.m_strNamed))) << box.m_strText.toStdString();
        EXPECT_TRUE(box.m_strText.contains(c.m_strReason)) << box.m_strText.toStdString();
        if (c.m_bFailFilm) {
            EXPECT_TRUE(box.m_strText.startsWith(QStringLiteral("Der Filmtyp")));
        }

        // The chain stops at the failed step.
        QStringList ran;
        bool filmBefore = false;
        for (const SCall& call : g_Calls) {
            if (!call.m_bFilm) ran << call.m_strName;
            if (call.m_bFilm && ran.isEmpty() && !c.m_bFailFilm) filmBefore = true;
        }
        EXPECT_EQ(ran, c.m_Ran);
        EXPECT_EQ(filmBefore, c.m_bFilmRan);
        if (c.m_bFailFilm) {
            int films = 0;
            for (const SCall& call : g_Calls) films += call.m_bFilm ? 1 : 0;
            EXPECT_EQ(films, 1) << "film-type steps after the failed one";
        }

        // The view shows what the run left in the result.
        const QImage shown = Shown();
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), Slot().convertToFormat(QImage::Format_RGB32));
        if (c.m_iChroma == 1) {
            EXPECT_LT(Chroma(shown), 30.0);
        }
        if (c.m_iChroma == 2) {
            EXPECT_GT(Chroma(shown), 60.0);
        }
        testutil::SaveScreen(m_pWindow.get(), QStringLiteral("chain_failure_%1%2")
                                                  .arg(c.m_bFailFilm ? "film" : "operator")
                                                  .arg(c.m_bFilmAfter ? "_film_after" : "_film_before"));
    }
}

// Live recalculation repeats an unchanged failure with every slider step: it
// is told once, again after a run that succeeded, and at once when another
// step fails.
TEST_F(ChainResultTest, AnUnchangedFailureIsToldOnceDuringLiveRecalculation)
{
    Open(QString::fromLatin1(kFlower));
    if (HasFatalFailure()) return;
    {
        Quiet quiet;
        m_pWindow->m_pPostProcessingDockWidget->m_pFilmTypComboBox->setCurrentIndex(0);
    }
    NewStack();
    CPostProcessing::SetKernelExecutor(Executor);
    g_strFailKernel = QString::fromLatin1(kBright);
    SBox first;
    GUI::PushModalAnswer(Read(&first));
    Apply(m_pStack);
    EXPECT_TRUE(first.m_strText.contains(OperatorName(kBright)));

    // Slider steps with the same failure: no box (an unanswered one fails).
    for (int i = 0; i < 3; ++i) SliderStep();
    EXPECT_EQ(first.m_strTitle, QStringLiteral("Berechnung unvollständig"));

    // Another step fails: told.
    g_strFailKernel = QString::fromLatin1(kWarm);
    SBox other;
    GUI::PushModalAnswer(Read(&other));
    SliderStep();
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(other.m_strText.contains(OperatorName(kWarm))) << other.m_strText.toStdString();

    // A whole run, then the first failure again: told again.
    g_strFailKernel.clear();
    SliderStep();
    g_strFailKernel = QString::fromLatin1(kBright);
    SBox again;
    GUI::PushModalAnswer(Read(&again));
    SliderStep();
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_EQ(again.m_strText, first.m_strText);
    CPostProcessing::SetKernelExecutor(nullptr);
    GUI::ClearModalAnswers();
}

// The address space of the process limited to what it uses now and a
// margin: a large allocation fails, small ones go on.
class CAddressLimit
{
public:
    // Measured once no other thread of the process works: the engine's
    // workers are idle and the window's background loads have ended (the
    // caller's part), so nothing takes or gives back memory meanwhile.
    explicit CAddressLimit(rlim_t margin)
    {
        getrlimit(RLIMIT_AS, &m_Old);
        QThreadPool::globalInstance()->waitForDone();
        long pages = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld", &pages) != 1) pages = 0;
            std::fclose(f);
        }
        rlimit limit = m_Old;
        limit.rlim_cur = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + margin;
        m_bOn = pages > 0 && setrlimit(RLIMIT_AS, &limit) == 0;
    }
    ~CAddressLimit() { Lift(); }
    void Lift()
    {
        if (m_bOn) setrlimit(RLIMIT_AS, &m_Old);
        m_bOn = false;
    }
    bool IsOn() const { return m_bOn; }

private:
    rlimit m_Old{};
    bool m_bOn = false;
};

// The result of a large photo cannot be allocated: the critical box with its
// memory text, and the view shows the photo as it is, not the result of the
// preset before.
TEST_F(ChainResultTest, APictureTheResultCannotHoldIsToldAndTheViewShowsThePhoto)
{
    const QString big = m_Dir.filePath("flower_6000.jpg");
    ASSERT_TRUE(QImage(QString::fromLatin1(kFlower)).scaled(6000, 4500).save(big, "JPG", 90));
    Open(big);
    if (HasFatalFailure()) return;
    HDRPresetGroupBox* grey = Tile("monochrome");
    ASSERT_NE(grey, nullptr);
    Click(grey->m_pImageLabel);
    ASSERT_EQ(m_pWindow->m_pCurrentPostProcessing, grey->m_pPostProcessing);
    EXPECT_LT(Chroma(Shown()), 30.0);

    // The result is allocated anew by the next run (162 MB), under a limit
    // of 32 MB more than the process holds; the refresh command runs it.
    CPostProcessing::FreeImages();
    // The textures the opened photo asked for are read in the background.
    {
        Quiet quiet;
        m_pWindow->FinishTextureLoads();
    }
    SBox box;
    bool limited = false;
    {
        CAddressLimit limit(32u << 20);
        ASSERT_TRUE(limit.IsOn());
        GUI::PushModalAnswer(Read(&box, [&] {
            limited = true;
            limit.Lift();
        }));
        Quiet quiet;
        m_pWindow->refreshClicked();
    }
    EXPECT_TRUE(limited) << "no box";
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    GUI::ClearModalAnswers();
    EXPECT_EQ(box.m_strTitle, QStringLiteral("Kritischer Fehler"));
    EXPECT_EQ(box.m_strText, QStringLiteral("Es steht nicht genug Arbeitsspeicher zur Verfügung."));
    EXPECT_EQ(box.m_iIcon, int(QMessageBox::Critical));
    EXPECT_EQ(CPostProcessing::GetImage(false), nullptr);
    // The photo, in colour.
    EXPECT_GT(Chroma(Shown()), 60.0);
    testutil::SaveScreen(m_pWindow.get(), QStringLiteral("chain_failure_no_memory"));

    // With memory the next refresh gives the result again, without a box.
    {
        Quiet quiet;
        m_pWindow->refreshClicked();
    }
    EXPECT_NE(CPostProcessing::GetImage(false), nullptr);
    EXPECT_LT(Chroma(Shown()), 30.0);
}

// The view's background (the ambient frame colour) is the average colour of
// the shown result's border: the red photo's border, then the grey of the
// greyscale preset's result.
TEST_F(ChainResultTest, TheViewBackgroundFollowsTheBorderOfTheResult)
{
    ASSERT_NE(m_pWindow->frameColorAct, nullptr);
    Open(QString::fromLatin1(kFlower));
    if (HasFatalFailure()) return;
    if (!m_pWindow->frameColorAct->isChecked()) m_pWindow->frameColorAct->trigger();
    ASSERT_TRUE(m_pWindow->frameColorAct->isChecked());
    HDRImagePreview* preview = m_pWindow->m_pImagePreview;
    HDRPresetGroupBox* grey = Tile("monochrome");
    ASSERT_NE(grey, nullptr);
    Click(grey->m_pImageLabel);
    // The whole picture in the view: the background shows above and below
    // the wide photo, or beside it.
    Click(preview->m_pFitToScreenButton);
    auto background = [&] {
        const QImage view = preview->GetScrollArea()->grab().toImage();
        const QRect picture(preview->GetLabel()->mapTo(preview->GetScrollArea(), QPoint(0, 0)),
                            preview->GetLabel()->size());
        const QPoint at = picture.top() > 10 ? QPoint(view.width() / 2, 6) : QPoint(6, view.height() / 2);
        return view.pixelColor(at);
    };
    const QImage shown = Shown();
    ASSERT_FALSE(shown.isNull());
    // The border strip of the shown result (its 25th part, every 4th pixel).
    uint8_t r = 0, g = 0, b = 0;
    const QImage argb = shown.convertToFormat(QImage::Format_RGB32);
    MP_GetBorderAverageColor(argb.width(), argb.height(), reinterpret_cast<const uint32_t*>(argb.constBits()), &r, &g,
                             &b);
    EXPECT_NEAR(r, g, 3);
    EXPECT_NEAR(g, b, 3);
    const QColor seen = background();
    testutil::SaveScreen(preview, QStringLiteral("view_background_grey_result"));
    EXPECT_NEAR(seen.red(), r, 2);
    EXPECT_NEAR(seen.green(), g, 2);
    EXPECT_NEAR(seen.blue(), b, 2);
}

}  // namespace

}  // namespace window_chainresult_test
