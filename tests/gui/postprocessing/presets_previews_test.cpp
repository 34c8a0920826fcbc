// Tile pictures of the presets dock on a real photo: the order of the timer
// ticks and their end, the restart after a project load, stopping from
// inside a picture; and the import and export of preset files through the
// file dialogs.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QFile>
#include <QFileDialog>
#include <QScrollBar>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/widgets/exposurelabel.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/modalseam.h"
#include "gui/postprocessing/presetsdock.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/postprocessing/presets_test_util.h"

namespace presets_previews_test {

using namespace presettest;

namespace {

const char* const kPhoto = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";

// A dock whose picture step can reach back into the dock, as event
// processing inside a picture calculation can.
class CStoppingDock : public HDRPresetsDockWidget
{
public:
    using HDRPresetsDockWidget::HDRPresetsDockWidget;
    bool m_bStopInside = false;

protected:
    void CalculateTilePicture(HDRPresetGroupBox* pTile) override
    {
        if (m_bStopInside) StopPreviewCreation();
        HDRPresetsDockWidget::CalculateTilePicture(pTile);
    }
};

class PresetPreviewsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_pFolders = std::make_unique<CPresetFolders>();
        // "natural" only at 3 and 7.
        const char* categories[] = {"landscape", "artistic", "landscape", "natural",   "monochrome",
                                    "artistic",  "landscape", "natural",  "monochrome", "artistic"};
        for (int i = 0; i < 10; ++i)
            WritePreset(m_pFolders->System(QString::asprintf("brivexpp_v3_%02d.ini", i)),
                        {{}, 1000 + i, QStringLiteral("System %1").arg(i), categories[i]});
    }
    void TearDown() override
    {
        m_pHost.reset();
        g_pCurrentExposureSeries = nullptr;
        m_pSeries.reset();
        m_pFolders.reset();
        MP_UI_Exit();
    }
    void OpenPhoto()
    {
        m_pSeries = std::make_unique<CExposureSeries>();
        VecSExp files;
        SExp e;
        e.m_strFilePath = QString::fromLatin1(kPhoto);
        files.append(e);
        m_pSeries->LoadImages(files);
        ASSERT_NE(m_pSeries->m_pPreviewBuffer, nullptr);
        g_pCurrentExposureSeries = m_pSeries.get();
    }
    CStoppingDock* MakeDock()
    {
        m_pHost.reset();
        g_bPresetsFirstVisibilityPass = true;
        m_pHost = std::make_unique<CApplyHost>();
        m_pHost->resize(900, 600);
        m_pDock = new CStoppingDock(QStringLiteral("Voreinstellungen"), m_pHost.get());
        m_pHost->addDockWidget(Qt::RightDockWidgetArea, m_pDock);
        m_pHost->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_pHost.get(), testutil::kPatienceMs));
        m_pDock->ArrangePresetGroupBoxes();
        return m_pDock;
    }
    QVector<HDRPresetGroupBox*>& Tiles() { return m_pDock->m_PresetGroupBoxes; }
    QList<int> Done()
    {
        QList<int> out;
        for (int i = 0; i < Tiles().size(); ++i)
            if (Tiles()[i]->m_bPreviewDone) out << i;
        return out;
    }
    // One timer tick, without letting the timer itself run.
    QList<int> Tick()
    {
        const QList<int> before = Done();
        m_pDock->createOnePreview();
        m_pDock->m_PreviewTimer.stop();
        QList<int> added;
        for (int i : Done())
            if (!before.contains(i)) added << i;
        return added;
    }
    _QPushButton* FilterButton(const QString& strKey)
    {
        for (_QPushButton* p : m_pDock->m_FilterButtons)
            if (p->m_strKey == strKey) return p;
        return nullptr;
    }

    std::unique_ptr<CPresetFolders> m_pFolders;
    std::unique_ptr<CApplyHost> m_pHost;
    std::unique_ptr<CExposureSeries> m_pSeries;
    CStoppingDock* m_pDock = nullptr;
};

TEST_F(PresetPreviewsTest, TicksTakeTwoPicturesTheCheckedCategoryFirst)
{
    OpenPhoto();
    MakeDock();
    ASSERT_EQ(Tiles().size(), 10);
    ASSERT_TRUE(m_pDock->m_FilterButtons[0]->isChecked());
    // Under "Alle" two pictures per tick in list order.
    const QList<QList<int>> alle = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}};
    for (const QList<int>& expected : alle) {
        m_pDock->createOnePreview();
        EXPECT_TRUE(m_pDock->m_PreviewTimer.isActive());  // the next tick 20 ms later
        m_pDock->m_PreviewTimer.stop();
        QList<int> upTo;
        for (int i = 0; i <= expected[1]; ++i) upTo << i;
        EXPECT_EQ(Done(), upTo);
    }
    EXPECT_TRUE(Tick().isEmpty());
    for (HDRPresetGroupBox* p : Tiles()) EXPECT_FALSE(p->m_pImageLabel->pixmap().isNull());

    // With "natural" checked its presets come first, one of them per tick.
    for (HDRPresetGroupBox* p : Tiles()) p->m_bPreviewDone = false;
    _QPushButton* natural = FilterButton("natural");
    ASSERT_NE(natural, nullptr);
    natural->setChecked(true);
    const QList<QList<int>> ticks = {{0, 3}, {1, 7}, {2}, {4}, {5}, {6}, {8}, {9}, {}};
    for (const QList<int>& expected : ticks) {
        QList<int> got = Tick();
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected);
    }
}

// The dock's own ticks make every picture and then end: no timer is left
// ticking for nothing while the photo stays open.
TEST_F(PresetPreviewsTest, TicksEndOnceEveryTileHasItsPicture)
{
    OpenPhoto();
    MakeDock();
    m_pDock->RecalculatePreviews(true);
    ASSERT_TRUE(m_pDock->m_PreviewTimer.isActive());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_pDock->m_PreviewTimer.isActive(); }, testutil::kPatienceMs))
        << "still ticking with " << Done().size() << " of " << Tiles().size() << " pictures made";
    EXPECT_EQ(Done().size(), Tiles().size());
    // The selected tile's picture comes from the main window, which this host is not.
    for (int i = 1; i < Tiles().size(); ++i) EXPECT_FALSE(Tiles()[i]->m_pImageLabel->pixmap().isNull()) << i;
    EXPECT_EQ(m_pDock->m_iPreviewBusy, 0);
}

TEST_F(PresetPreviewsTest, NoPictureWhileHiddenOrWithoutADocument)
{
    MakeDock();
    EXPECT_TRUE(Tick().isEmpty());  // no document open
    OpenPhoto();
    EXPECT_EQ(Tick(), QList<int>({0, 1}));
    m_pDock->hide();
    EXPECT_TRUE(Tick().isEmpty());
    m_pDock->show();
    EXPECT_EQ(Tick(), QList<int>({2, 3}));
}

TEST_F(PresetPreviewsTest, StopFromInsideAPictureDiscardsIt)
{
    OpenPhoto();
    MakeDock();
    m_pDock->m_bStopInside = true;
    EXPECT_TRUE(Tick().isEmpty());
    EXPECT_EQ(m_pDock->m_iPreviewBusy, 0);
    EXPECT_FALSE(m_pDock->m_PreviewTimer.isActive());
    EXPECT_TRUE(Tiles()[0]->m_pImageLabel->pixmap().isNull());
    // The next run starts cleanly.
    m_pDock->m_bStopInside = false;
    EXPECT_EQ(Tick(), QList<int>({0, 1}));
}

TEST_F(PresetPreviewsTest, RecalculateAfterProjectLoadSelectsTheSavedTileAndScrollsOnce)
{
    OpenPhoto();
    MakeDock();
    QCoreApplication::processEvents();
    QScrollBar* bar = m_pDock->m_pPresetScrollArea->verticalScrollBar();
    ASSERT_GE(bar->maximum(), 400);
    QTemporaryDir project;
    {
        QSettings settings(project.path() + "/p.ini", QSettings::IniFormat);
        settings.setValue("PresetsDock/Selected", 7);
        settings.setValue("PresetsDock/ScrollVerPos", 400);
        settings.setValue("Filter/Button0", true);
        ASSERT_TRUE(m_pDock->LoadProject(settings, project.path() + "/data"));
    }
    for (HDRPresetGroupBox* p : Tiles()) p->m_bPreviewDone = true;
    m_pHost->m_TileCalls.clear();
    m_pDock->RecalculatePreviews(false);
    QList<int> highlighted;
    for (int i = 0; i < Tiles().size(); ++i)
        if (Tiles()[i]->m_pImageLabel->m_bHighlighted) highlighted << i;
    EXPECT_EQ(highlighted, QList<int>({7}));
    ASSERT_EQ(m_pHost->m_TileCalls.size(), 2);
    EXPECT_EQ(m_pHost->m_TileCalls[0], qMakePair(Tiles()[7], true));
    EXPECT_EQ(m_pHost->m_TileCalls[1], qMakePair(Tiles()[7], false));
    EXPECT_EQ(Done(), QList<int>({7}));
    EXPECT_TRUE(m_pDock->m_PreviewTimer.isActive());
    EXPECT_EQ(bar->value(), 400);
    EXPECT_EQ(m_pDock->m_iSavedScrollVer, -1);

    bar->setValue(100);
    m_pDock->RecalculatePreviews(true);
    EXPECT_EQ(bar->value(), 100);

    // Nothing calculated, highlighted or visible: the first tile.
    for (HDRPresetGroupBox* p : Tiles()) {
        p->m_bCalculated = false;
        p->m_bVisible = false;
        p->SetHighlighted(false);
    }
    m_pHost->m_TileCalls.clear();
    m_pDock->RecalculatePreviews(true);
    ASSERT_EQ(m_pHost->m_TileCalls.size(), 2);
    EXPECT_EQ(m_pHost->m_TileCalls[0].first, Tiles()[0]);

    m_pDock->ClearPreviews();
    EXPECT_FALSE(m_pDock->m_PreviewTimer.isActive());
    EXPECT_TRUE(Tiles()[7]->m_pImageLabel->pixmap().isNull());
}

// ---- import and export ----------------------------------------------------------------

void AnswerFiles(const QStringList& paths, QString* pCaption = nullptr)
{
    GUI::PushModalAnswer([paths, pCaption](GUI::SModalRequest& r) {
        ASSERT_EQ(r.m_eKind, GUI::SModalRequest::eOPEN_FILE_NAMES);
        if (pCaption) *pCaption = r.m_strCaption;
        r.m_Results = paths;
    });
}

void AnswerSave(const QString& strPath, QString* pProposed = nullptr)
{
    GUI::PushModalAnswer([strPath, pProposed](GUI::SModalRequest& r) {
        ASSERT_EQ(r.m_eKind, GUI::SModalRequest::eSAVE_FILE_NAME);
        if (pProposed) *pProposed = r.m_strDirectory;
        r.m_strResult = strPath;
    });
}

void AnswerMessage(QString* pText, QString* pTitle = nullptr)
{
    GUI::PushModalAnswer([pText, pTitle](GUI::SModalRequest& r) {
        auto* pBox = qobject_cast<HDRMessageBox*>(r.m_pDialog);
        ASSERT_NE(pBox, nullptr);
        *pText = pBox->text();
        if (pTitle) *pTitle = pBox->windowTitle();
        pBox->m_pNoButton->click();
    });
}

QStringList UserPresetFiles()
{
    return HDRPresetsDockWidget::PresetFilesOfFolder(CPresetFolders::User(QString()), "brivexpp_vu_*.ini");
}

TEST_F(PresetPreviewsTest, ImportGroupsEveryFileAndCopiesTheValidOnceEach)
{
    MakeDock();
    QTemporaryDir in;
    const QString valid = in.path() + "/valid.ini";
    WritePreset(valid, {{}, 4242, "Fremd", "user"});
    const QString newer = in.path() + "/newer.ini";
    WritePreset(newer, {{}, 4243, "Neuer", "user"});
    {
        QSettings s(newer, QSettings::IniFormat);
        s.setValue("VersionBuild", 3735);
    }
    const QString noCategory = in.path() + "/nocat.ini";
    WritePreset(noCategory, {{}, 4244, "Ohne", "user"});
    {
        QSettings s(noCategory, QSettings::IniFormat);
        s.remove("Category");
    }
    const QString addon = in.path() + "/brivexpp_va_1.ini";
    WritePreset(addon, {{}, 4245, "Addon", "user"});
    // On Linux a backslash is part of a file name; the name shown is the part after it.
    const QString backslash = in.path() + "/dir\\broken.ini";
    QFile f(backslash);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[General]\nDisplayName=x\n");
    f.close();

    QString text, title;
    AnswerFiles({valid, valid, newer, noCategory, addon, backslash});
    AnswerMessage(&text, &title);
    m_pDock->importButtonClicked();
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_EQ(title, "Preset Import Messagetitle");
    EXPECT_EQ(text, "<font color=\"#5fbf5f\">Importierte Presets:<br/> - valid.ini</font><br/><br/>"
                    "<font color=\"#bf5f5f\">Bereits vorhandene Presets:<br/> - valid.ini</font><br/><br/>"
                    "<font color=\"#bf5f5f\">Inkompatible Presets:<br/> -  newer.ini</font><br/><br/>"
                    "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - nocat.ini<br/> - broken.ini</font><br/><br/>"
                    "<font color=\"#bf5f5f\">Zu Addons gehörende Presets:<br/> - brivexpp_va_1.ini</font>");
    const QStringList files = UserPresetFiles();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(ReadKey(CPresetFolders::User(files[0]), "DisplayName"), "Fremd");
    ASSERT_EQ(Tiles().size(), 11);
    EXPECT_TRUE(Tiles().last()->m_pImageLabel->m_bHighlighted);
    EXPECT_TRUE(Tiles().last()->m_bUserPreset);

    // Only faulty files: their group alone, nothing after it.
    AnswerFiles({noCategory});
    AnswerMessage(&text);
    m_pDock->importButtonClicked();
    EXPECT_EQ(text, "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - nocat.ini</font>");

    // A cancelled dialog shows nothing.
    AnswerFiles({});
    m_pDock->importButtonClicked();
    EXPECT_TRUE(m_pFolders->m_Unanswered.isEmpty());
}

TEST_F(PresetPreviewsTest, ImportIntoAnUnwritableUserFolderMakesNoTile)
{
    MakeDock();
    QTemporaryDir in;
    const QString valid = in.path() + "/valid.ini";
    WritePreset(valid, {{}, 4242, "Fremd", "user"});
    // A plain file where the per-user folder should be: nothing can be written
    // there, even by root.
    QString folder = CPresetFolders::User(QString());
    folder.chop(1);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString text;
    AnswerFiles({valid});
    AnswerMessage(&text);
    m_pDock->importButtonClicked();
    QFile::remove(folder);
    QDir().mkpath(folder);
    EXPECT_EQ(Tiles().size(), 10);
    EXPECT_EQ(text, "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - valid.ini</font>");
    EXPECT_TRUE(UserPresetFiles().isEmpty());
}

TEST_F(PresetPreviewsTest, ExportWritesAUserPresetAndNeedsASelection)
{
    MakeDock();
    for (HDRPresetGroupBox* p : Tiles()) p->SetHighlighted(false);
    m_pDock->exportButtonClicked();  // nothing selected: no dialog
    EXPECT_TRUE(m_pFolders->m_Unanswered.isEmpty());
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);

    QTest::mouseClick(Tiles()[3]->m_pImageLabel, Qt::LeftButton);
    QTemporaryDir out;
    QString proposed;
    AnswerSave(out.path() + "/export.ini", &proposed);
    m_pDock->exportButtonClicked();
    // No folder is known yet: the name alone, not a file in the root folder.
    EXPECT_EQ(proposed, Tiles()[3]->m_pPostProcessing->getFullName());
    const QString file = out.path() + "/export.ini";
    EXPECT_EQ(ReadKey(file, "Category"), "user");
    EXPECT_EQ(ReadKey(file, "DisplayName"), "System 3");
    EXPECT_NE(ReadKey(file, "TimeStamp"), "1003");
    EXPECT_EQ(Tiles()[3]->m_pPostProcessing->getCategory(), "natural");
    EXPECT_EQ(ReadKey(m_pFolders->System("brivexpp_v3_03.ini"), "Category"), "natural");
    EXPECT_EQ(m_pDock->CheckPresetFile(file), eVALID);
}

// The previews' recalculation highlights the applied tile beside the one
// clicked: the export takes the last of them, the one applied.
TEST_F(PresetPreviewsTest, ExportOfSeveralHighlightedTilesWritesTheLast)
{
    MakeDock();
    QTest::mouseClick(Tiles()[3]->m_pImageLabel, Qt::LeftButton);
    for (HDRPresetGroupBox* p : Tiles()) p->m_bCalculated = false;
    Tiles()[6]->m_bCalculated = true;
    m_pDock->RecalculatePreviews(true);
    m_pDock->StopPreviewCreation();
    QVector<int> highlighted;
    for (int i = 0; i < Tiles().size(); ++i)
        if (Tiles()[i]->m_pImageLabel->m_bHighlighted) highlighted << i;
    ASSERT_EQ(highlighted, QVector<int>({3, 6}));

    QTemporaryDir out;
    QString proposed;
    AnswerSave(out.path() + "/export.ini", &proposed);
    m_pDock->exportButtonClicked();
    EXPECT_EQ(proposed, Tiles()[6]->m_pPostProcessing->getFullName());
    EXPECT_EQ(ReadKey(out.path() + "/export.ini", "DisplayName"), "System 6");
}

TEST_F(PresetPreviewsTest, Screenshot)
{
    OpenPhoto();
    MakeDock();
    m_pHost->resize(700, 1000);
    QCoreApplication::processEvents();
    m_pDock->RecalculatePreviews(true);
    // The selected tile's picture comes from the main window, which this host is not.
    Tiles()[0]->CalculatePreviewImage();
    for (int i = 0; i < 6; ++i) Tick();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Tiles()[1]->m_pImageLabel->pixmap().isNull());
    EXPECT_FALSE(testutil::SaveScreen(m_pDock, "presets_previews").isEmpty());
}

}  // namespace

namespace {

TEST_F(PresetPreviewsTest, TileAreaMenuReachesImportExportGalleryAndCombine)
{
    MakeDock();
    QWidget* tile = Tiles()[0]->m_pImageLabel;
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), tile->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(tile, &event);
    ASSERT_TRUE(m_pDock->m_pTileMenu->isVisible());
    QStringList texts;
    for (QAction* a : m_pDock->m_pTileMenu->actions()) texts << a->text();
    EXPECT_EQ(texts, QStringList({"Presets importieren", "Preset exportieren", "Galerie erstellen",
                                  "Voreinstellungen kombinieren"}));
    m_pDock->m_pTileMenu->hide();
    // The import entry opens the import dialog.
    QString caption;
    AnswerFiles({}, &caption);
    m_pDock->m_pTileMenu->actions()[0]->trigger();
    EXPECT_EQ(caption, "Presets importieren");
    bool bCombine = false;
    QObject::connect(m_pDock, &HDRPresetsDockWidget::combineClicked, [&bCombine] { bCombine = true; });
    m_pDock->m_pTileMenu->actions()[3]->trigger();
    EXPECT_TRUE(bCombine);
}

}  // namespace

}  // namespace presets_previews_test
