// The stencil painter on a real photo: correction files, the image view under
// real mouse input, the window's controls and the pictures it shows.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/imaging/mp_convert.h"
#include "engine/kernels/mp_stencil.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/gui_basecontrols.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_pushbutton.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/tools/stencillabel.h"
#include "gui/tools/stencilpainter.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"

namespace stencilpainter_test {

namespace {

struct Photo
{
    int w = 0, h = 0;
    std::vector<quint16> px;
};

// A real photo scaled to w x h, RGB48.
Photo LoadPhoto(int w, int h)
{
    Photo p;
    FIBITMAP* src = FreeImage_Load(FIF_JPEG, "/usr/share/backgrounds/mate/nature/Dune.jpg", 0);
    if (!src) return p;
    FIBITMAP* scaled = FreeImage_Rescale(src, w, h, FILTER_BILINEAR);
    FIBITMAP* rgb16 = FreeImage_ConvertToRGB16(scaled);
    p.w = w;
    p.h = h;
    p.px.resize(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb16, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            quint16* d = &p.px[(size_t(y) * w + x) * 3];
            d[0] = row[x].red;
            d[1] = row[x].green;
            d[2] = row[x].blue;
        }
    }
    FreeImage_Unload(rgb16);
    FreeImage_Unload(scaled);
    FreeImage_Unload(src);
    return p;
}

const Photo& SharedPhoto()
{
    static const Photo p = LoadPhoto(900, 600);
    return p;
}

void SendMouse(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A left drag from a to b with the button held on every move.
void Drag(QWidget* w, QPointF a, QPointF b)
{
    SendMouse(w, QEvent::MouseMove, a, Qt::NoButton, Qt::NoButton);
    SendMouse(w, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 4; ++i)
        SendMouse(w, QEvent::MouseMove, a + (b - a) * (i / 4.0), Qt::NoButton, Qt::LeftButton);
    SendMouse(w, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
}

void Click(QWidget* w, QPointF p)
{
    SendMouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
    SendMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    SendMouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

class StencilPainterTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 2, 1920, 1080); }
    void SetUp() override
    {
        m_previous = GUI::SetModalAnswerMode([this](const GUI::SModalRequest& r) {
            m_unanswered << (r.m_pDialog ? r.m_pDialog->windowTitle() : r.m_strCaption);
        });
        ASSERT_FALSE(SharedPhoto().px.empty());
        m_pPainter = std::make_unique<CStencilPainter>(nullptr);
    }
    void TearDown() override
    {
        EXPECT_TRUE(m_unanswered.isEmpty()) << m_unanswered.join(", ").toStdString();
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previous));
        m_pPainter.reset();
    }

    // Runs the painter modally on the photo; body works on the open window,
    // which then ends with "Beenden" unless the body closed it.
    bool Run(const std::function<void(CStencilPainter&)>& body, const Photo& photo = SharedPhoto())
    {
        m_photo = photo.px;
        GUI::PushModalAnswer([this, body](GUI::SModalRequest& r) {
            auto* p = qobject_cast<CStencilPainter*>(r.m_pDialog);
            ASSERT_NE(p, nullptr);
            p->m_bMouseInside = true;
            body(*p);
            if (p->isVisible()) QTest::mouseClick(p->m_pFinish, Qt::LeftButton);
        });
        return m_pPainter->Show(m_photo.data(), photo.w, photo.h);
    }

    CStencilLabel* View() { return m_pPainter->View(); }
    // Adds a correction directly (automatic matching off) at dst with src.
    void Put(int slot, QPointF dst, QPointF src, float r, bool bBest = true)
    {
        CStencilSlot* s = View()->Slot(slot);
        s->m_bInUse = true;
        s->m_Record.fPntDstPosRel = dst;
        s->m_Record.fPntSrcPosRel = src;
        s->m_Record.fRadiusRel = r;
        s->m_Record.bFindBestMatch = bBest;
    }
    QString TempFile(const QString& name) { return m_dir.filePath(name); }

    GUI::UnansweredHandler m_previous;
    QStringList m_unanswered;
    std::unique_ptr<CStencilPainter> m_pPainter;
    std::vector<quint16> m_photo;
    QTemporaryDir m_dir;
};

// ---- correction files -----------------------------------------------------------

TEST_F(StencilPainterTest, ExportWritesTypedKeysAndImportRestoresTheSameSlots)
{
    const QString path = TempFile("three.sec");
    Run([&](CStencilPainter& p) {
        Put(0, {0.3, 0.4}, {0.6, 0.7}, 0.04f);
        Put(1, {0.5, 0.5}, {0.2, 0.2}, 0.03f, false);
        Put(2, {0.7, 0.3}, {0.4, 0.8}, 0.02f);
        p.UpdateView();
        GUI::PushModalAnswer(testutil::ChoosePath(path));
        QTest::mouseClick(p.m_pExport, Qt::LeftButton);
    });
    QSettings s(path, QSettings::IniFormat);
    EXPECT_EQ(s.value("VersionMajor").toInt(), 1);
    EXPECT_EQ(s.value("VersionMinor").toInt(), 0);
    s.beginGroup("Stencils");
    EXPECT_EQ(s.value("eMAX_STENCILS").toInt(), 500);
    EXPECT_EQ(s.childGroups(), (QStringList{"Stencil0", "Stencil1", "Stencil2"}));
    // Floats are stored as numbers, points as typed variants.
    EXPECT_FLOAT_EQ(s.value("Stencil0/fRadiusRel").toFloat(), 0.04f);
    EXPECT_EQ(s.value("Stencil0/fPntDstPosRel").metaType().id(), QMetaType::QPointF);
    EXPECT_EQ(s.value("Stencil1/bFindBestMatch").toBool(), false);
    s.endGroup();

    // Import into a painter holding other corrections: "Ja" to the question.
    m_pPainter = std::make_unique<CStencilPainter>(nullptr);
    Run([&](CStencilPainter& p) {
        Put(0, {0.1, 0.1}, {0.9, 0.9}, 0.05f);
        Put(1, {0.2, 0.1}, {0.9, 0.8}, 0.05f);
        Put(2, {0.3, 0.1}, {0.9, 0.7}, 0.05f);
        Put(3, {0.4, 0.1}, {0.9, 0.6}, 0.05f);
        GUI::PushModalAnswer(testutil::ClickButton(CStencilPainter::tr("Ja")));
        GUI::PushModalAnswer(testutil::ChooseFile(GUI::SModalRequest::eOPEN_FILE_NAME, path));
        QTest::mouseClick(p.m_pImport, Qt::LeftButton);
    });
    ASSERT_EQ(View()->GetUsedStencilCount(), 3);
    EXPECT_EQ(View()->GetStencil(0)->fPntDstPosRel, QPointF(0.3, 0.4));
    EXPECT_EQ(View()->GetStencil(0)->fPntSrcPosRel, QPointF(0.6, 0.7));
    EXPECT_FLOAT_EQ(View()->GetStencil(1)->fRadiusRel, 0.03f);
    EXPECT_FALSE(View()->GetStencil(1)->bFindBestMatch);
    EXPECT_FLOAT_EQ(View()->GetStencil(2)->fRadiusRel, 0.02f);
}

// Files written by hand: what lands in the slots afterwards.
TEST_F(StencilPainterTest, ImportedFilesAreCheckedAndCompacted)
{
    struct Case
    {
        const char* name;
        const char* text;
        int expectedCount;  // -1: the old single correction stays
        std::function<void(CStencilLabel*)> check;
    };
    const std::vector<Case> cases = {
        {"major 2", "[General]\nVersionMajor=2\n[Stencils]\neMAX_STENCILS=500\nStencil0\\m_bInUse=true\n", -1, {}},
        {"count 0", "[General]\nVersionMajor=1\n[Stencils]\neMAX_STENCILS=0\nStencil0\\m_bInUse=true\n", -1, {}},
        {"only in-use key", "[General]\nVersionMajor=1\n[Stencils]\neMAX_STENCILS=500\nStencil0\\m_bInUse=true\n", 1,
         [](CStencilLabel* v) {
             EXPECT_EQ(v->GetStencil(0)->fPntDstPosRel, QPointF(0.5, 0.5));
             EXPECT_FLOAT_EQ(v->GetStencil(0)->fRadiusRel, 0.025f);
             EXPECT_TRUE(v->GetStencil(0)->bFindBestMatch);
         }},
        {"gaps and nan",
         "[General]\nVersionMajor=1\n[Stencils]\neMAX_STENCILS=500\n"
         "Stencil3\\m_bInUse=true\nStencil3\\fRadiusRel=0.04\n"
         "Stencil5\\m_bInUse=true\nStencil5\\fRadiusRel=nan\n"
         "Stencil7\\m_bInUse=true\nStencil7\\fRadiusRel=0.02\nStencil7\\bFindBestMatch=false\n",
         2,
         [](CStencilLabel* v) {
             EXPECT_FLOAT_EQ(v->GetStencil(0)->fRadiusRel, 0.04f);
             EXPECT_FLOAT_EQ(v->GetStencil(1)->fRadiusRel, 0.02f);
             EXPECT_FALSE(v->GetStencil(1)->bFindBestMatch);
             EXPECT_EQ(v->GetPackedStencils().uiCount, 2u);
         }},
        {"clamped", "[General]\nVersionMajor=1\n[Stencils]\neMAX_STENCILS=500\nStencil0\\m_bInUse=true\n"
                    "Stencil0\\fRadiusRel=3\n",
         1, [](CStencilLabel* v) { EXPECT_FLOAT_EQ(v->GetStencil(0)->fRadiusRel, 0.05f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = TempFile(QString("case%1.sec").arg(&c - cases.data()));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.text);
        f.close();
        m_pPainter = std::make_unique<CStencilPainter>(nullptr);
        Run([&](CStencilPainter& p) {
            Put(0, {0.25, 0.25}, {0.75, 0.75}, 0.033f);
            GUI::PushModalAnswer(testutil::ClickButton(CStencilPainter::tr("Ja")));
            GUI::PushModalAnswer(testutil::ChooseFile(GUI::SModalRequest::eOPEN_FILE_NAME, path));
            QTest::mouseClick(p.m_pImport, Qt::LeftButton);
        });
        if (c.expectedCount < 0) {
            ASSERT_EQ(View()->GetUsedStencilCount(), 1);
            EXPECT_FLOAT_EQ(View()->GetStencil(0)->fRadiusRel, 0.033f);
        } else {
            EXPECT_EQ(View()->GetUsedStencilCount(), c.expectedCount);
            c.check(View());
        }
    }
}

TEST_F(StencilPainterTest, OversizedFileIsRefusedWithAMessageAndNothingChanges)
{
    const QString path = TempFile("big.sec");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[General]\nVersionMajor=1\n[Stencils]\neMAX_STENCILS=500\nStencil0\\m_bInUse=true\n");
    f.write(QByteArray(1024 * 1024, ';'));
    f.close();
    QString seen;
    Run([&](CStencilPainter& p) {
        Put(0, {0.25, 0.25}, {0.75, 0.75}, 0.033f);
        GUI::PushModalAnswer(testutil::ClickButton(CStencilPainter::tr("Ja")));
        GUI::PushModalAnswer(testutil::ChooseFile(GUI::SModalRequest::eOPEN_FILE_NAME, path));
        GUI::PushModalAnswer(testutil::ClickButton(CStencilPainter::tr("Ok"), &seen));
        QTest::mouseClick(p.m_pImport, Qt::LeftButton);
    });
    EXPECT_EQ(seen, CStencilPainter::tr("Korrekturen laden"));
    ASSERT_EQ(View()->GetUsedStencilCount(), 1);
    EXPECT_FLOAT_EQ(View()->GetStencil(0)->fRadiusRel, 0.033f);
}

TEST_F(StencilPainterTest, NoToTheOverwriteQuestionOpensNoFileDialog)
{
    Run([&](CStencilPainter& p) {
        Put(0, {0.25, 0.25}, {0.75, 0.75}, 0.033f);
        GUI::PushModalAnswer(testutil::ClickButton(CStencilPainter::tr("Nein")));
        QTest::mouseClick(p.m_pImport, Qt::LeftButton);
    });
    EXPECT_EQ(View()->GetUsedStencilCount(), 1);
}

TEST_F(StencilPainterTest, FailedWriteKeepsTheOldFileAndShowsTheError)
{
    const QString path = TempFile("keep.sec");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old contents\n");
    }
    // A folder where the temporary file would go makes the write fail.
    ASSERT_TRUE(QDir().mkpath(path + ".part"));
    QString seen;
    Run([&](CStencilPainter& p) {
        Put(0, {0.3, 0.4}, {0.6, 0.7}, 0.04f);
        p.UpdateView();
        GUI::PushModalAnswer(testutil::ChoosePath(path));
        GUI::PushModalAnswer(testutil::ClickButton(CStencilPainter::tr("Ok"), &seen));
        QTest::mouseClick(p.m_pExport, Qt::LeftButton);
    });
    EXPECT_EQ(seen, CStencilPainter::tr("Korrekturen speichern"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old contents\n"));
}

// ---- view ---------------------------------------------------------------------

TEST_F(StencilPainterTest, FittedViewOf500PixelsNeedsZoomToEdit)
{
    // Not shown: the view's geometry alone, picture 1000 x 500.
    std::vector<quint16> pic(1000 * 500 * 3, 1000);
    m_pPainter->m_Picture.Set(pic.data(), QSize(1000, 500));
    View()->resize(1006, 506);
    View()->ResetView();
    View()->UpdateGeometry();
    EXPECT_DOUBLE_EQ(View()->GetDisplayedRect().height(), 500.0);
    EXPECT_FALSE(View()->CanEdit());
    View()->FitInitialZoom();
    EXPECT_NEAR(View()->GetZoom(), 1.1 * 666.6667 / 500.0, 1e-3);
    View()->UpdateGeometry();
    EXPECT_TRUE(View()->CanEdit());
    m_pPainter->m_Picture.Clear();
}

TEST_F(StencilPainterTest, SortingAndDeletingKeepTheSlotsPacked)
{
    Put(0, {0.2, 0.2}, {0.8, 0.8}, 0.02f);
    Put(1, {0.4, 0.2}, {0.8, 0.6}, 0.04f);
    Put(2, {0.6, 0.2}, {0.8, 0.4}, 0.03f);
    View()->SortByRadius();
    EXPECT_FLOAT_EQ(View()->GetStencil(0)->fRadiusRel, 0.04f);
    EXPECT_FLOAT_EQ(View()->GetStencil(1)->fRadiusRel, 0.03f);
    EXPECT_FLOAT_EQ(View()->GetStencil(2)->fRadiusRel, 0.02f);

    View()->Slot(0)->m_pDst->m_bSelected = true;
    View()->DeleteSelected();
    EXPECT_EQ(View()->GetUsedStencilCount(), 2);
    EXPECT_TRUE(View()->Slot(0)->m_bInUse && View()->Slot(1)->m_bInUse);
    EXPECT_FLOAT_EQ(View()->GetStencil(0)->fRadiusRel, 0.03f);
    EXPECT_EQ(View()->GetSelectedStencil(), 1);
}

TEST_F(StencilPainterTest, DraggedSourceStaysDraggedDestinationIsMatchedAgain)
{
    Run([&](CStencilPainter& p) {
        QTest::mouseClick(p.m_pShowSources, Qt::LeftButton);
        ASSERT_TRUE(p.m_bSourcesShown);
        CStencilLabel* v = p.View();
        ASSERT_TRUE(v->CanEdit());
        const QPointF c = v->GetZoomCenter();
        Put(0, c, c + QPointF(0.08, 0.0), 0.025f);
        p.UpdateView();
        EXPECT_FALSE(p.m_pBestMatch->isEnabled());

        // Source handle: placed by hand, not matched at release.
        const QPointF srcView = v->ToView(v->GetStencil(0)->fPntSrcPosRel);
        Drag(v, srcView, srcView + QPointF(0, 30));
        const SStencilCorrection after = *v->GetStencil(0);
        EXPECT_FALSE(after.bFindBestMatch);
        EXPECT_NEAR(after.fPntSrcPosRel.y(), (c.y() + 30.0 / v->GetDisplayedRect().height()), 1e-6);
        EXPECT_EQ(v->GetSelectedStencil(), 0);
        EXPECT_TRUE(p.m_pBestMatch->isEnabled());

        // "StencilBestMatch" turns matching back on and matches.
        QTest::mouseClick(p.m_pBestMatch, Qt::LeftButton);
        EXPECT_TRUE(v->GetStencil(0)->bFindBestMatch);
        EXPECT_FALSE(p.m_pBestMatch->isEnabled());

        // Destination handle: the release matches it again.
        const QPointF dstView = v->ToView(v->GetStencil(0)->fPntDstPosRel);
        Drag(v, dstView, dstView + QPointF(-25, 10));
        const SStencilCorrection moved = *v->GetStencil(0);
        const SPackedStencils& pk = v->GetPackedStencils();
        MP_SetStencilMatchPreset(p.m_iQuality);
        float x = -1, y = -1;
        ASSERT_EQ(MP_StencilFindBestMatch(1.0f, int(pk.uiCount), 0, pk.fDstX, pk.fDstY, pk.fRadius, 900, 600,
                                          m_photo.data(), &x, &y),
                  0);
        EXPECT_TRUE(moved.bFindBestMatch);
        EXPECT_FLOAT_EQ(float(moved.fPntSrcPosRel.x()), x);
        EXPECT_FLOAT_EQ(float(moved.fPntSrcPosRel.y()), y);
    });
}

TEST_F(StencilPainterTest, HiddenSourceIsHoveredOnlyWhileSelected)
{
    Run([&](CStencilPainter& p) {
        CStencilLabel* v = p.View();
        const QPointF c = v->GetZoomCenter();
        Put(0, c, c + QPointF(0.08, 0.0), 0.025f, false);
        p.UpdateView();
        const QPointF srcView = v->ToView(v->GetStencil(0)->fPntSrcPosRel);
        const QPointF dstView = v->ToView(v->GetStencil(0)->fPntDstPosRel);
        SendMouse(v, QEvent::MouseMove, srcView, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(v->GetHoveredStencil(), -1);
        Click(v, dstView);
        ASSERT_EQ(v->GetSelectedStencil(), 0);
        SendMouse(v, QEvent::MouseMove, srcView, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(v->GetHoveredStencil(), 0);
        EXPECT_EQ(v->Slot(0)->GetHoveredHandle(), 2);
    });
}

// ---- painter ------------------------------------------------------------------

TEST_F(StencilPainterTest, ShowResults)
{
    EXPECT_FALSE(m_pPainter->Show(nullptr, 10, 10));
    std::vector<quint16> pic(30);
    EXPECT_FALSE(m_pPainter->Show(pic.data(), 0, 10));
    EXPECT_TRUE(Run([](CStencilPainter& p) { p.close(); }));
    EXPECT_TRUE(Run([](CStencilPainter&) {}));
}

TEST_F(StencilPainterTest, QualitySelectsTheMatcherSettings)
{
    struct Q
    {
        int index, samples;
        float outer, density;
    };
    for (const Q& q : {Q{0, 3, 1.0f, 0.2f}, Q{1, 5, 1.0f, 0.25f}, Q{4, 11, 1.2f, 0.4f}}) {
        SCOPED_TRACE(q.index);
        MP_SetStencilMatchPreset(2);
        Run([&](CStencilPainter& p) {
            p.m_pQuality->setCurrentIndex(q.index);
            EXPECT_EQ(p.m_iQuality, q.index);
            p.View()->CreateStencilAt(p.View()->GetZoomCenter());
        });
        EXPECT_EQ(MP_StencilMatchSamples, q.samples);
        EXPECT_FLOAT_EQ(MP_StencilMatchOuter, q.outer);
        EXPECT_FLOAT_EQ(MP_StencilMatchDensity, q.density);
    }
}

TEST_F(StencilPainterTest, ClickInNewStencilModeCreatesAMatchedCorrection)
{
    Run([&](CStencilPainter& p) {
        CStencilLabel* v = p.View();
        ASSERT_TRUE(p.m_pNewStencil->isEnabled());
        QTest::mouseClick(p.m_pNewStencil, Qt::LeftButton);
        EXPECT_TRUE(p.m_bNewStencil);
        const QPointF at = v->ToView(v->GetZoomCenter()) + QPointF(13, -7);
        Click(v, at);
        EXPECT_FALSE(p.m_bNewStencil);
        EXPECT_FALSE(p.m_pNewStencil->isChecked());
        ASSERT_EQ(v->GetUsedStencilCount(), 1);
        const SStencilCorrection r = *v->GetStencil(0);
        EXPECT_TRUE(r.bFindBestMatch);
        const double dx = (r.fPntSrcPosRel.x() - r.fPntDstPosRel.x()) * 900;
        const double dy = (r.fPntSrcPosRel.y() - r.fPntDstPosRel.y()) * 600;
        EXPECT_GT(std::hypot(dx, dy), 2.0 * r.fRadiusRel * 600);
        EXPECT_TRUE(p.m_pBestMatch->isEnabled() == false);
    });
}

TEST_F(StencilPainterTest, FullTableDisablesNewStencil)
{
    Run([&](CStencilPainter& p) {
        for (int i = 0; i < eMAX_STENCILS; ++i) Put(i, {0.5, 0.5}, {0.1, 0.1}, 0.02f);
        p.UpdateView();
        EXPECT_FALSE(p.m_pNewStencil->isEnabled());
        EXPECT_TRUE(p.m_pUnitsGroup->title().endsWith("( 500/500 )")) << p.m_pUnitsGroup->title().toStdString();
        EXPECT_EQ(p.View()->CreateStencilAt({0.3, 0.3}), eMAX_STENCILS);
    });
}

TEST_F(StencilPainterTest, ReleasingTheSizeSliderRematchesAndSorts)
{
    Run([&](CStencilPainter& p) {
        CStencilLabel* v = p.View();
        const QPointF c = v->GetZoomCenter();
        // Slot 0's source lies beside slot 1's destination; it is covered only
        // once slot 1 grows.
        Put(0, c + QPointF(0.0, 0.2), c + QPointF(0.04, 0.0), 0.02f);
        Put(1, c, c + QPointF(0.2, 0.0), 0.015f);
        p.UpdateView();
        Click(v, v->ToView(c));
        ASSERT_EQ(v->GetSelectedStencil(), 1);
        const QPointF covered = v->GetStencil(0)->fPntSrcPosRel;
        QSlider* s = p.m_pSize->GetSlider();
        s->setSliderDown(true);
        s->setValue(s->maximum());
        // While dragging only the radius changes.
        EXPECT_FLOAT_EQ(v->GetStencil(1)->fRadiusRel, 0.05f);
        EXPECT_EQ(v->GetStencil(0)->fPntSrcPosRel, covered);
        s->setSliderDown(false);
        // Sorted: the enlarged correction comes first, the covered one was re-matched.
        EXPECT_FLOAT_EQ(v->GetStencil(0)->fRadiusRel, 0.05f);
        EXPECT_FLOAT_EQ(v->GetStencil(1)->fRadiusRel, 0.02f);
        EXPECT_NE(v->GetStencil(1)->fPntSrcPosRel, covered);
        EXPECT_EQ(v->GetSelectedStencil(), 0);
    });
}

TEST_F(StencilPainterTest, ResetKeepsQualityOnly)
{
    Run([&](CStencilPainter& p) {
        p.m_pQuality->setCurrentIndex(3);
        p.m_fVariationStrength = 0.9f;
        p.m_pNewSize->SetRelativeValue(1.0f, false);
        Put(0, {0.5, 0.5}, {0.1, 0.1}, 0.02f);
    });
    EXPECT_FLOAT_EQ(m_pPainter->GetTemplate().fRadiusRel, 0.05f);
    m_pPainter->Reset();
    EXPECT_EQ(m_pPainter->m_iQuality, 3);
    EXPECT_FLOAT_EQ(m_pPainter->m_fVariationStrength, 0.5f);
    EXPECT_FLOAT_EQ(m_pPainter->GetTemplate().fRadiusRel, 0.025f);
    EXPECT_EQ(View()->GetUsedStencilCount(), 0);
}

TEST_F(StencilPainterTest, SmallPictureOpensZoomedInForEditing)
{
    const Photo small = LoadPhoto(120, 80);
    Run([&](CStencilPainter& p) {
        EXPECT_GT(p.View()->GetZoom(), 1.0f);
        EXPECT_TRUE(p.View()->CanEdit());
        EXPECT_TRUE(p.m_pNewStencil->isEnabled());
        p.View()->SetZoom(1.0f);
        p.UpdateView();
        EXPECT_FALSE(p.View()->CanEdit());
        EXPECT_FALSE(p.m_pNewStencil->isEnabled());
    }, small);
}

TEST_F(StencilPainterTest, RecalcAllReportsStep19)
{
    float seen = -1.0f;
    Run([&](CStencilPainter& p) {
        Put(0, {0.3, 0.3}, {0.7, 0.7}, 0.02f);
        Put(1, {0.6, 0.3}, {0.2, 0.7}, 0.02f);
        p.UpdateView();
        // Polled while the painter waits with the progress display open.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!g_pCurrentProgressThread) return;
            QMutexLocker lock(&g_pCurrentProgressThread->m_Mutex);
            if (SProgressStep* st = g_pCurrentProgressThread->FindStep(ePS_RECALCULATE)) seen = st->m_fProgress;
        });
        poll.start(10);
        QTest::mouseClick(p.m_pRecalcAll, Qt::LeftButton);
    });
    EXPECT_FLOAT_EQ(seen, 1.0f);
}

// ---- pictures -----------------------------------------------------------------

TEST_F(StencilPainterTest, PixmapsShowCorrectedAndUnchangedPicture)
{
    const int W = 900, H = 600;
    std::vector<quint32> plain(size_t(W) * H);
    MP_ConvertRGB48ToARGB32(W, H, SharedPhoto().px.data(), plain.data());
    Run([&](CStencilPainter& p) {
        // Positions exact in binary, so both sides truncate alike.
        Put(0, {0.25, 0.25}, {0.75, 0.625}, 0.03125f, false);
        Put(1, {0.625, 0.125}, {0.125, 0.75}, 0.0234375f, false);
        p.m_bRecalcPending = true;
        const QImage corrected = p.GetPixmap(0)->toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage unchanged = p.GetPixmap(1)->toImage().convertToFormat(QImage::Format_ARGB32);
        int outside = 0, unchangedDiff = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const quint32 a = plain[size_t(y) * W + x];
                if (unchanged.pixel(x, y) != a) ++unchangedDiff;
                bool inside = false;
                for (int k = 0; k < 2; ++k) {
                    const SStencilCorrection* r = p.View()->GetStencil(k);
                    const double R = r->fRadiusRel * H;
                    inside |= std::hypot(x - int(W * r->fPntDstPosRel.x()), y - int(H * r->fPntDstPosRel.y())) < R;
                }
                if (!inside && corrected.pixel(x, y) != a) ++outside;
            }
        EXPECT_EQ(outside, 0);
        EXPECT_EQ(unchangedDiff, 0);
        EXPECT_EQ(corrected.pixel(225, 150), plain[size_t(375) * W + 675]);
        EXPECT_EQ(corrected.pixel(562, 75), plain[size_t(450) * W + 112]);
    });
}

TEST_F(StencilPainterTest, Screenshots)
{
    Run([&](CStencilPainter& p) {
        CStencilLabel* v = p.View();
        const QPointF c = v->GetZoomCenter();
        QTest::mouseClick(p.m_pShowSources, Qt::LeftButton);
        for (QPointF d : {QPointF(-0.1, -0.05), QPointF(0.05, 0.08), QPointF(0.1, -0.1)}) {
            QTest::mouseClick(p.m_pNewStencil, Qt::LeftButton);
            Click(v, v->ToView(c + d));
        }
        ASSERT_EQ(v->GetUsedStencilCount(), 3);
        Click(v, v->ToView(v->GetStencil(1)->fPntDstPosRel));
        SendMouse(v, QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton);
        EXPECT_GE(v->GetSelectedStencil(), 0);
        p.UpdateView();
        EXPECT_FALSE(testutil::SaveScreen(&p, "stencil_painter").isEmpty());
        QTest::mouseClick(p.m_pShowVariation, Qt::LeftButton);
        EXPECT_TRUE(p.m_bVariation);
        EXPECT_FALSE(testutil::SaveScreen(&p, "stencil_painter_variation").isEmpty());
    });
}

}  // namespace

}  // namespace stencilpainter_test
