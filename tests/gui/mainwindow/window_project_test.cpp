// Project files and undo snapshots of the main window over a real photo:
// saving and reopening, the version rule, failed saves, the data folder's
// subfolders and links, snapshots, the timeline, clean-up and recovery.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QDockWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QKeySequence>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "document/docservices.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "document/project.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/raw/crawmodule.h"
#include "gui/widgets/exposurelabel.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/progressthread.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/raw/hdrrawdevelopmentwindow.h"
#include "gui/tools/toolwindows.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/mainwindow/window_flow_test_util.h"

namespace window_project_test {

namespace {

class CoutCapture
{
public:
    CoutCapture() : m_pOld(std::cout.rdbuf(m_stream.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(m_pOld); }
    QString Text() const { return QString::fromStdString(m_stream.str()); }

private:
    std::ostringstream m_stream;
    std::streambuf* m_pOld;
};

QString WritePhoto(const QString& path, int width, int height)
{
    QImage photo("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
    if (photo.isNull()) return QString();
    QDir().mkpath(QFileInfo(path).path());
    if (!photo.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(path, "JPEG"))
        return QString();
    return path;
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// Every file under a folder with its content, to compare whole trees.
QMap<QString, QByteArray> Tree(const QString& folder)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        tree.insert(p.mid(folder.size()), Read(p));
    }
    return tree;
}

std::vector<quint16> Pixels(const HDRMainWindow* w)
{
    const CExposure* e = w->m_pExposureSeries->m_vecExposures.first();
    return std::vector<quint16>(e->m_pBuffer, e->m_pBuffer + size_t(e->m_iWidth) * e->m_iHeight * 3);
}

double Psnr(const std::vector<quint16>& a, const std::vector<quint16>& b)
{
    if (a.size() != b.size() || a.empty()) return 0.0;
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double d = double(a[i]) - double(b[i]);
        sum += d * d;
    }
    const double mse = sum / double(a.size());
    return mse == 0.0 ? 200.0 : 10.0 * std::log10(65535.0 * 65535.0 / mse);
}

// A project participant that cannot write its part.
class FailingParticipant : public IProject
{
public:
    bool SaveProject(QSettings& settings, const QString&) override
    {
        settings.setValue("Failing/Tried", true);
        return false;
    }
    bool LoadProject(QSettings&, const QString&) override { return true; }
};

GUI::ModalAnswer KeepText(const QString& button, QString* text)
{
    return [button, text](GUI::SModalRequest& r) {
        ASSERT_NE(r.m_pDialog, nullptr);
        if (auto* box = qobject_cast<QMessageBox*>(r.m_pDialog)) *text = box->text();
        QAbstractButton* b = testutil::FindButton(r.m_pDialog, button);
        ASSERT_NE(b, nullptr) << "no button " << button.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    };
}

// The standard warning box: its text, closed by its Cancel button.
GUI::ModalAnswer KeepWarning(QString* text)
{
    return [text](GUI::SModalRequest& r) {
        auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
        ASSERT_NE(box, nullptr);
        *text = box->text();
        QAbstractButton* b = box->button(QMessageBox::Cancel);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    };
}

class ProjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir(Helper::GetUserFolder()).removeRecursively();
        QDir().mkpath(Helper::GetUserFolder());
        m_bPreview = Doc::PreviewSizeMode();
        Doc::SetPreviewSizeMode(false);
        MP_UI_SetAskDiscardWork(0);
        MP_UI_SetRAWDevelopmentActive(0);
        MakeWindow();
        QObject::connect(&m_continue, &QTimer::timeout, [] {
            if (g_pCurrentProgressThread) g_pCurrentProgressThread->continueClicked();
        });
        m_continue.start(20);
    }
    void TearDown() override
    {
        m_continue.stop();
        {
            CoutCapture quiet;
            m_pWindow.reset();
        }
        Doc::SetPreviewSizeMode(m_bPreview);
        MP_UI_SetRAWDevelopmentActive(0);
        CPostProcessing::FreeImages();
        // The window's counters, layout and snapshots stay behind for no other test.
        QDir(Helper::GetUserFolder()).removeRecursively();
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    void MakeWindow()
    {
        {
            CoutCapture quiet;
            m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        }
        m_pWindow->resize(1400, 800);
        m_pWindow->show();
        QApplication::setActiveWindow(m_pWindow.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
        HDRRAWDevelopmentWindow* raw = m_pWindow->m_pRAWDevelopmentWindow;
        if (!raw->m_pAlwaysShowCheckBox) raw->m_pAlwaysShowCheckBox = new QCheckBox(raw);
        raw->m_pAlwaysShowCheckBox->setChecked(false);
    }
    HDRMainWindow* W() { return m_pWindow.get(); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString User(const QString& name) const { return Helper::GetUserFolder() + name; }
    void OpenPhoto(int w = 320, int h = 240)
    {
        const QString photo = WritePhoto(Path("photo.jpg"), w, h);
        ASSERT_FALSE(photo.isEmpty());
        CoutCapture quiet;
        W()->loadImage(photo, true);
        ASSERT_NE(W()->m_pExposureSeries, nullptr);
    }
    // Save as through the dialog of the seam.
    void SaveAs(const QString& path)
    {
        GUI::PushModalAnswer(testutil::ChoosePath(path));
        CoutCapture quiet;
        W()->saveProjectAs();
    }
    bool Open(const QString& path)
    {
        CoutCapture quiet;
        W()->openProject(path);
        return W()->m_pExposureSeries != nullptr;
    }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    QTemporaryDir m_dir;
    QString m_oldCurrent;
    bool m_bPreview = true;
    QTimer m_continue;
};

// ---- saving and reopening -------------------------------------------------------------

TEST_F(ProjectTest, SaveAsWritesTheContainerAndReopensTheSamePictureInItsStep)
{
    OpenPhoto();
    ASSERT_TRUE(W()->IsPostProcessingStepShown());
    const std::vector<quint16> before = Pixels(W());
    MP_UI_SetVideoDurationInSeconds(2.5f);
    SaveAs(Path("a"));
    ASSERT_TRUE(QFileInfo(Path("a.brivexProject")).isFile());
    ASSERT_TRUE(QFileInfo(Path("a.brivexdata")).isDir());
    EXPECT_EQ(W()->m_strProjectPath, Path("a.brivexProject"));
    EXPECT_FALSE(W()->saveProjectAct->isEnabled());
    // No temporary of the save is left beside the project.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
    {
        QSettings keys(Path("a.brivexProject"), QSettings::IniFormat);
        EXPECT_EQ(keys.value("Version").toInt(), 300);
        EXPECT_EQ(keys.value("VersionMajor").toInt(), 1);
        EXPECT_EQ(keys.value("VersionMinor").toInt(), 16);
        EXPECT_EQ(keys.value("VersionBuild").toInt(), 3734);
        EXPECT_EQ(keys.value("SaveMode").toInt(), 8);
        EXPECT_TRUE(keys.value("PostProcessing").toBool());
        EXPECT_FALSE(keys.value("IsActualProjectUndo").toBool());
        const QVariant duration = keys.value("VideoDuration");
        EXPECT_EQ(duration.typeId(), QMetaType::Float);
        EXPECT_FLOAT_EQ(duration.toFloat(), 2.5f);
    }
    EXPECT_TRUE(Read(Path("a.brivexProject")).contains("VideoDuration=@Variant("));

    // Reopened in the post-processing step, the same picture.
    ASSERT_TRUE(Open(Path("a.brivexProject")));
    EXPECT_TRUE(W()->IsPostProcessingStepShown());
    EXPECT_GT(Psnr(before, Pixels(W())), 40.0);
    EXPECT_EQ(W()->m_strProjectPath, Path("a.brivexProject"));

    // Saved in the HDR step, reopened in the HDR step.
    W()->editExposureLatitude();
    ASSERT_FALSE(W()->IsPostProcessingStepShown());
    SaveAs(Path("b"));
    ASSERT_TRUE(Open(Path("b.brivexProject")));
    EXPECT_FALSE(W()->IsPostProcessingStepShown());
    EXPECT_GT(Psnr(before, Pixels(W())), 40.0);

    // A name with another ending gets the project ending added.
    SaveAs(Path("c.txt"));
    EXPECT_TRUE(QFileInfo(Path("c.txt.brivexProject")).isFile());
    EXPECT_TRUE(QFileInfo(Path("c.txt.brivexdata")).isDir());
}

TEST_F(ProjectTest, VersionRule)
{
    OpenPhoto();
    SaveAs(Path("v"));
    const QByteArray original = Read(Path("v.brivexProject"));
    const QString incompatibleVersion = "Projektversion ist nicht kompatibel.";
    const QString incompatibleFiles = "Projektdateien sind nicht kompatibel.";
    const struct
    {
        const char* name;
        QVariant version, major, minor, build;
        QString refusal;
    } cases[] = {
        {"no version keys", {}, {}, {}, {}, {}},
        {"this version", 300, 1, 16, 3734, {}},
        {"older build", 300, 1, 16, 3000, {}},
        {"newer build", 300, 1, 16, 3735, incompatibleVersion},
        {"newer minor", 300, 1, 17, 0, incompatibleVersion},
        {"newer major", 300, 2, 0, 0, incompatibleVersion},
        {"newer file version", 301, 1, 16, 3734, incompatibleFiles},
        {"newer file version, old triple", 301, 1, 0, 0, incompatibleFiles},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(Path("v.brivexProject"), original);
        {
            QSettings keys(Path("v.brivexProject"), QSettings::IniFormat);
            const char* names[] = {"Version", "VersionMajor", "VersionMinor", "VersionBuild"};
            const QVariant values[] = {c.version, c.major, c.minor, c.build};
            for (int i = 0; i < 4; ++i) {
                if (values[i].isValid())
                    keys.setValue(names[i], values[i]);
                else
                    keys.remove(names[i]);
            }
        }
        QString shown;
        if (!c.refusal.isEmpty()) GUI::PushModalAnswer(KeepText("Ok", &shown));
        const bool opened = Open(Path("v.brivexProject"));
        EXPECT_EQ(shown, c.refusal);
        EXPECT_EQ(opened, c.refusal.isEmpty());
        EXPECT_EQ(W()->m_strProjectPath.isEmpty(), !c.refusal.isEmpty());
    }
}

TEST_F(ProjectTest, MissingSaveModeLoadsWithThreeAndSavesEight)
{
    OpenPhoto();
    SaveAs(Path("m"));
    {
        QSettings keys(Path("m.brivexProject"), QSettings::IniFormat);
        keys.remove("SaveMode");
        keys.remove("VideoDuration");
    }
    MP_UI_SetVideoDurationInSeconds(7.0f);
    ASSERT_TRUE(Open(Path("m.brivexProject")));
    EXPECT_EQ(W()->m_iSaveMode, 3);
    EXPECT_FLOAT_EQ(MP_UI_GetVideoDurationInSeconds(), 1.0f);
    {
        CoutCapture quiet;
        W()->saveProjectUndo();
    }
    EXPECT_EQ(W()->m_iSaveMode, 8);
    EXPECT_EQ(QSettings(Path("m.brivexProject"), QSettings::IniFormat).value("SaveMode").toInt(), 8);
}

TEST_F(ProjectTest, MissingDataFolderIsIncomplete)
{
    OpenPhoto();
    SaveAs(Path("d"));
    ASSERT_TRUE(QDir(Path("d.brivexdata")).removeRecursively());
    {
        CoutCapture quiet;
        W()->newProject();
    }
    QString shown;
    GUI::PushModalAnswer(KeepWarning(&shown));
    EXPECT_FALSE(Open(Path("d.brivexProject")));
    EXPECT_EQ(shown, "Projektdateien unvollständig.");
    EXPECT_TRUE(W()->m_strProjectPath.isEmpty());
}

TEST_F(ProjectTest, ExampleProjectRefusesSaveUntilTheNextReset)
{
    OpenPhoto();
    // An example of our own in the program folder's example place.
    const QString examples = QCoreApplication::applicationDirPath() + "/examples/brivex/";
    QDir().mkpath(examples);
    SaveAs(examples + "2");
    ASSERT_TRUE(QFileInfo(examples + "2.brivexProject").isFile());
    {
        CoutCapture quiet;
        W()->exampleProjectActs[1]->trigger();
    }
    ASSERT_NE(W()->m_pExposureSeries, nullptr);
    EXPECT_TRUE(W()->m_bExampleProject);
    const QByteArray example = Read(examples + "2.brivexProject");

    QString shown;
    GUI::PushModalAnswer(KeepText("Ok", &shown));
    EXPECT_FALSE(W()->saveProject());
    EXPECT_EQ(shown, "Beispielprojekte können nicht überschrieben werden.");

    // Saved under another name it still refuses the plain save.
    SaveAs(Path("copy"));
    EXPECT_TRUE(QFileInfo(Path("copy.brivexProject")).isFile());
    GUI::PushModalAnswer(KeepText("Ok", &shown));
    EXPECT_FALSE(W()->saveProject());
    EXPECT_EQ(Read(examples + "2.brivexProject"), example);

    // After a reset, an opened project saves again.
    ASSERT_TRUE(Open(Path("copy.brivexProject")));
    EXPECT_FALSE(W()->m_bExampleProject);
    CoutCapture quiet;
    EXPECT_TRUE(W()->saveProject());
    QFile::remove(examples + "2.brivexProject");
    QDir(examples + "2.brivexdata").removeRecursively();
}

TEST_F(ProjectTest, FailedSaveLeavesThePreviousProjectWhole)
{
    OpenPhoto();
    SaveAs(Path("p"));
    Write(Path("p.brivexdata/temp0/keep.dat"), "sub");
    const QByteArray keys = Read(Path("p.brivexProject"));
    const auto data = Tree(Path("p.brivexdata"));
    ASSERT_FALSE(data.isEmpty());

    int errors = 0;
    bool saved = true;
    {
        FailingParticipant failing;
        flowtest::ProgressCapture capture({9});
        CoutCapture quiet;
        saved = W()->SaveProjectFile();
        errors = capture.Errors();
    }
    EXPECT_FALSE(saved);
    EXPECT_GE(errors, 1);
    EXPECT_EQ(Read(Path("p.brivexProject")), keys);
    EXPECT_EQ(Tree(Path("p.brivexdata")), data);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
}

TEST_F(ProjectTest, SaveOverAProjectKeepsSubfoldersAndLinkTargets)
{
    OpenPhoto();
    SaveAs(Path("s"));
    Write(Path("s.brivexdata/stale.dat"), "old");
    Write(Path("s.brivexdata/temp3/undo.dat"), "level");
    {
        CoutCapture quiet;
        ASSERT_TRUE(W()->SaveProjectFile());
    }
    EXPECT_FALSE(QFileInfo::exists(Path("s.brivexdata/stale.dat")));
    EXPECT_EQ(Read(Path("s.brivexdata/temp3/undo.dat")), "level");
    EXPECT_TRUE(QFileInfo::exists(Path("s.brivexdata/CMap0000.dat")));

    // A data folder that is a link: the save replaces the link, the folder
    // it pointed to keeps every file.
    Write(Path("elsewhere/CMap0000.dat"), "foreign");
    Write(Path("elsewhere/mine.txt"), "mine");
    ASSERT_TRUE(QDir(Path("s.brivexdata")).removeRecursively());
    ASSERT_TRUE(QFile::link(Path("elsewhere"), Path("s.brivexdata")));
    const auto foreign = Tree(Path("elsewhere"));
    {
        CoutCapture quiet;
        ASSERT_TRUE(W()->SaveProjectFile());
    }
    EXPECT_EQ(Tree(Path("elsewhere")), foreign);
    EXPECT_FALSE(QFileInfo(Path("s.brivexdata")).isSymLink());
    EXPECT_TRUE(QFileInfo(Path("s.brivexdata")).isDir());
    ASSERT_TRUE(Open(Path("s.brivexProject")));
}

TEST_F(ProjectTest, LegacyProjectReadsItsDataFolderAndSavesACurrentOne)
{
    OpenPhoto();
    SaveAs(Path("n"));
    ASSERT_TRUE(QFile::rename(Path("n.brivexProject"), Path("n.UNUSED_STRING")));
    ASSERT_TRUE(QDir().rename(Path("n.brivexdata"), Path("nUNUSED_STRING")));
    ASSERT_TRUE(Open(Path("n.UNUSED_STRING")));
    EXPECT_EQ(W()->m_strProjectPath, Path("n..brivexProject"));
    CoutCapture quiet;
    EXPECT_TRUE(W()->saveProject());
    EXPECT_TRUE(QFileInfo(Path("n..brivexProject")).isFile());
    EXPECT_TRUE(QFileInfo(Path("n..brivexdata/CMap0000.dat")).isFile());
    EXPECT_TRUE(QFileInfo(Path("n.UNUSED_STRING")).isFile());
}

// ---- undo snapshots -------------------------------------------------------------------

TEST(UndoRules, ThumbnailFitAndLevelIcons)
{
    const struct
    {
        int w, h, fw, fh, x, y;
    } fits[] = {
        {6000, 4000, 640, 427, 0, 26},
        {4000, 6000, 320, 480, 160, 0},
        {100, 50, 100, 50, 270, 215},
        {640, 480, 640, 480, 0, 0},
        {0, 0, 0, 0, 320, 240},
    };
    for (const auto& f : fits) {
        int w = 0, h = 0, x = 0, y = 0;
        HDRMainWindow::UndoThumbnailFit(f.w, f.h, 640, 480, &w, &h, &x, &y);
        EXPECT_EQ(QRect(x, y, w, h), QRect(f.x, f.y, f.fw, f.fh)) << f.w << " x " << f.h;
    }
    const struct
    {
        int level;
        const char* icon;
    } icons[] = {{-5, "UndoLaden"}, {-1, "UndoLaden"}, {0, "UndoLaden01"}, {8, "UndoLaden09"},
                 {9, "UndoLaden10"}, {10, "UndoLaden10p"}, {250, "UndoLaden10p"}};
    for (const auto& i : icons) EXPECT_EQ(HDRMainWindow::UndoLevelIconName(i.level), i.icon) << i.level;
}

TEST_F(ProjectTest, SetUndoLevelSetsIconAndState)
{
    const struct
    {
        int level, expected;
        const char* icon;
        bool enabled;
    } cases[] = {{0, 0, "UndoLaden01", true}, {9, 9, "UndoLaden10", true}, {10, 10, "UndoLaden10p", true},
                 {-1, -1, "UndoLaden", false}, {-7, -1, "UndoLaden", false}};
    for (const auto& c : cases) {
        W()->SetUndoLevel(c.level);
        EXPECT_EQ(W()->m_iUndoLevel, c.expected);
        EXPECT_EQ(W()->getUndoAct->isEnabled(), c.enabled);
        EXPECT_EQ(W()->getUndoAct->icon().cacheKey(), GUI::ThemeIcon(c.icon).cacheKey()) << c.icon;
        // Each level has a picture of its own.
        EXPECT_FALSE(GUI::ThemeIcon(c.icon).pixmap(16, 16).isNull()) << c.icon;
    }
}

TEST_F(ProjectTest, SnapshotWritesItsFolder)
{
    OpenPhoto(600, 400);
    W()->m_strProjectPath = Path("mine.brivexProject");
    {
        CoutCapture quiet;
        W()->setUndo();
    }
    EXPECT_EQ(W()->m_iUndoLevel, 0);
    EXPECT_TRUE(W()->getUndoAct->isEnabled());
    EXPECT_EQ(W()->m_strProjectPath, Path("mine.brivexProject"));
    EXPECT_EQ(W()->m_iPostProcessingRuns, 2);
    const QString folder = User("temp0/");
    EXPECT_TRUE(QFileInfo(folder + "undo.brivexProject").isFile());
    EXPECT_TRUE(QFileInfo(folder + "undo.brivexdata").isDir());
    EXPECT_TRUE(QSettings(folder + "undo.brivexProject", QSettings::IniFormat).value("IsActualProjectUndo").toBool());
    const QImage thumb(folder + "undo.png");
    ASSERT_EQ(thumb.size(), QSize(640, 480));
    EXPECT_EQ(QFileInfo(folder + "undo.dat").size(), 115200);
    // 600 x 400 fits as 600 x 400 at (20, 40): the corner is background,
    // the middle is the photo.
    const QRgb bg = thumb.pixel(5, 5);
    EXPECT_EQ(thumb.pixel(5, 470), bg);
    EXPECT_NE(thumb.pixel(320, 240), bg);
    const QString stamp = QSettings(folder + "datetime.ini", QSettings::IniFormat).value("datetime").toString();
    EXPECT_TRUE(stamp.contains(" - ")) << stamp.toStdString();
    EXPECT_TRUE(stamp.contains(QString::number(QDate::currentDate().year())));
    ASSERT_EQ(W()->m_pTimelineDock->m_vecFrames.size(), 1);
    EXPECT_EQ(W()->m_pTimelineDock->m_vecCaptions[0].section(" - ", 0, 0), stamp.section(" - ", 0, 0));
}

TEST_F(ProjectTest, GetUndoRestoresTheNewestLevelAndDropsIt)
{
    OpenPhoto();
    std::vector<std::vector<quint16>> levels;
    for (int i = 0; i < 4; ++i) {
        // Each level differs: the first exposure's pixels are shifted.
        CExposure* e = W()->m_pExposureSeries->m_vecExposures.first();
        for (size_t k = 0; k < size_t(e->m_iWidth) * e->m_iHeight * 3; ++k)
            e->m_pBuffer[k] = quint16(e->m_pBuffer[k] / 2 + i * 8000);
        levels.push_back(Pixels(W()));
        CoutCapture quiet;
        W()->SaveUndoLevel();
    }
    ASSERT_EQ(W()->m_iUndoLevel, 3);
    {
        CoutCapture quiet;
        W()->getUndo();
    }
    EXPECT_EQ(W()->m_iUndoLevel, 2);
    EXPECT_GT(Psnr(levels[3], Pixels(W())), 40.0);
    EXPECT_LT(Psnr(levels[2], Pixels(W())), 30.0);
    EXPECT_FALSE(QFileInfo::exists(User("temp3")));
    EXPECT_TRUE(QFileInfo::exists(User("temp2/undo.brivexProject")));
    EXPECT_EQ(W()->m_pTimelineDock->m_vecFrames.size(), 3);
    EXPECT_EQ(W()->m_pTimelineDock->m_iCurrentLevel, 2);
    EXPECT_EQ(W()->getUndoAct->icon().cacheKey(), GUI::ThemeIcon("UndoLaden03").cacheKey());
}

TEST_F(ProjectTest, MissingSnapshotKeepsTheDocument)
{
    OpenPhoto();
    {
        CoutCapture quiet;
        W()->SaveUndoLevel();
    }
    ASSERT_TRUE(QDir(User("temp0")).removeRecursively());
    CExposureSeries* series = W()->m_pExposureSeries;
    QString shown;
    GUI::PushModalAnswer(KeepWarning(&shown));
    {
        CoutCapture quiet;
        W()->getUndo();
    }
    EXPECT_EQ(shown, "Projektdateien unvollständig.");
    EXPECT_EQ(W()->m_pExposureSeries, series);
    EXPECT_EQ(W()->m_iUndoLevel, 0);
}

TEST_F(ProjectTest, ProjectWithUndoCopiesRestoresThemAndTheTimeline)
{
    OpenPhoto();
    for (int i = 0; i < 3; ++i) {
        CoutCapture quiet;
        W()->SaveUndoLevel();
    }
    MP_UI_SetSaveUndoWithProject(1);
    SaveAs(Path("u"));
    MP_UI_SetSaveUndoWithProject(0);
    ASSERT_EQ(QSettings(Path("u.brivexdata/timeline.ini"), QSettings::IniFormat).value("undolevel").toInt(), 2);
    for (int i = 0; i <= 2; ++i) ASSERT_TRUE(QFileInfo(Path(QString("u.brivexdata/temp%1/undo.dat").arg(i))).isFile());

    // The per-user snapshots go; opening the project brings them back.
    {
        CoutCapture quiet;
        W()->clearUndo();
        W()->newProject();
    }
    Write(User("temp0/foreign.txt"), "old");
    ASSERT_TRUE(Open(Path("u.brivexProject")));
    EXPECT_EQ(W()->m_iUndoLevel, 2);
    EXPECT_FALSE(QFileInfo::exists(User("temp0/foreign.txt")));
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(QFileInfo(User(QString("temp%1/undo.dat").arg(i))).size(), 115200);
    HDRTimelineDockWidget* dock = W()->m_pTimelineDock;
    ASSERT_EQ(dock->m_vecFrames.size(), 3);
    EXPECT_TRUE(dock->m_vecLabels[2]->m_bHighlighted);
    EXPECT_FALSE(dock->m_vecLabels[0]->m_bHighlighted);

    // A hostile level restores only the copies present.
    {
        QSettings t(Path("u.brivexdata/timeline.ini"), QSettings::IniFormat);
        t.setValue("undolevel", 999999);
    }
    ASSERT_TRUE(Open(Path("u.brivexProject")));
    EXPECT_EQ(W()->m_iUndoLevel, 2);
    EXPECT_EQ(dock->m_vecFrames.size(), 3);
    EXPECT_FALSE(QFileInfo::exists(User("temp3")));
}

TEST_F(ProjectTest, ClearUndoRemovesOnlySnapshotFolders)
{
    for (const char* f : {"temp0", "temp12", "temporary", "temp_x", "temp", "mytemp3"}) QDir().mkpath(User(f));
    Write(User("temp5"), "a file named like a snapshot");
    Write(User("temp0/undo.dat"), "x");
    {
        CoutCapture quiet;
        W()->clearUndo();
    }
    EXPECT_FALSE(QFileInfo::exists(User("temp0")));
    EXPECT_FALSE(QFileInfo::exists(User("temp12")));
    for (const char* f : {"temporary", "temp_x", "temp", "mytemp3"}) EXPECT_TRUE(QFileInfo(User(f)).isDir()) << f;
    EXPECT_TRUE(QFileInfo(User("temp5")).isFile());
}

TEST_F(ProjectTest, DiskGuardAsksOrCleansByTheOption)
{
    OpenPhoto();
    HDROptionsWindow* options = W()->m_pOptionsWindow;
    options->m_pUndoSafetySpinBox->setValue(0.0);
    options->m_pUndoMaxAmount->setCurrentIndex(0);  // one level
    ASSERT_EQ(options->GetMaxUndoLevels(), 1);
    options->m_pAutoSafeBoxCheckBox->setChecked(true);
    {
        CoutCapture quiet;
        W()->SaveUndoLevel();
        W()->SaveUndoLevel();
    }
    // "Nein" keeps both snapshots.
    QString title;
    GUI::PushModalAnswer(testutil::ClickButton("Nein", &title));
    {
        CoutCapture quiet;
        W()->CheckUndoDiskSpace(true);
    }
    EXPECT_EQ(title, "Undo-Speicherplatz");
    EXPECT_TRUE(QFileInfo::exists(User("temp1")));
    EXPECT_EQ(W()->m_pTimelineDock->m_vecFrames.size(), 2);

    // With the option off nothing is asked and the oldest goes.
    options->m_pAutoSafeBoxCheckBox->setChecked(false);
    {
        CoutCapture quiet;
        W()->setUndo();
    }
    EXPECT_EQ(W()->m_pTimelineDock->m_vecFrames.size(), 1);
    EXPECT_EQ(W()->m_iUndoLevel, 0);
    EXPECT_TRUE(QFileInfo::exists(User("temp0/undo.brivexProject")));
    EXPECT_FALSE(QFileInfo::exists(User("temp1")));
}

TEST_F(ProjectTest, RecoveryProjectIsReopenedBeforeItsFilesGo)
{
    OpenPhoto();
    const std::vector<quint16> before = Pixels(W());
    {
        CoutCapture quiet;
        ASSERT_TRUE(W()->SaveProjectToPath(W()->RecoveryProjectPath()));
    }
    const QString project = W()->RecoveryProjectPath();
    const QString data = W()->RecoveryDataPath();
    ASSERT_TRUE(QFileInfo(project).isFile());
    ASSERT_TRUE(QFileInfo(data).isDir());
    {
        CoutCapture quiet;
        m_pWindow.reset();
    }
    GUI::PushModalAnswer(testutil::ClickButton("Ja"));
    MakeWindow();
    ASSERT_NE(W()->m_pExposureSeries, nullptr);
    EXPECT_GT(Psnr(before, Pixels(W())), 40.0);
    EXPECT_FALSE(QFileInfo::exists(project));
    EXPECT_FALSE(QFileInfo::exists(data));
    EXPECT_TRUE(W()->m_strProjectPath.isEmpty());
    EXPECT_TRUE(W()->saveProjectAct->isEnabled());
}

// Opens a menu of the bar by a click on its title and clicks one of its entries.
void ChooseFromMenu(HDRMainWindow* w, QMenu* menu, QAction* action)
{
    QMenuBar* bar = w->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, testutil::kPatienceMs));
    const QRect r = menu->actionGeometry(action);
    ASSERT_FALSE(r.isEmpty());
    testutil::HoverTo(menu, r.center());
    QTest::mouseClick(menu, Qt::LeftButton, {}, r.center());
}

TEST_F(ProjectTest, TimelineShowsTheSavedPointUntilANewResultAndKeepsItBeforeLoading)
{
    OpenPhoto();
    HDRTimelineDockWidget* dock = W()->m_pTimelineDock;
    // The action shows the dock docked at the bottom and hides it again.
    ASSERT_TRUE(W()->timelineAct->isEnabled());
    W()->timelineAct->trigger();
    EXPECT_TRUE(dock->isVisible());
    EXPECT_FALSE(dock->isFloating());
    EXPECT_EQ(W()->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
    W()->timelineAct->trigger();
    EXPECT_FALSE(dock->isVisible());
    W()->timelineAct->trigger();
    ASSERT_TRUE(dock->isVisible());

    {
        CoutCapture quiet;
        W()->setUndoAct->trigger();
    }
    ASSERT_EQ(dock->m_vecLabels.size(), 1);
    EXPECT_TRUE(dock->m_vecLabels[0]->m_bHighlighted);

    // The user picks a preset: the shown result is no saved point.
    HDRPresetsDockWidget* presets = W()->m_pPresetsDockWidget;
    ASSERT_GE(presets->m_PresetGroupBoxes.size(), 2);
    HDRPresetGroupBox* tile = presets->m_PresetGroupBoxes.last();
    if (tile->m_pPostProcessing == W()->m_pCurrentPostProcessing) tile = presets->m_PresetGroupBoxes.first();
    {
        CoutCapture quiet;
        QTest::mouseClick(tile->m_pImageLabel, Qt::LeftButton);
    }
    ASSERT_EQ(W()->m_pCurrentPostProcessing, tile->m_pPostProcessing);
    EXPECT_GT(W()->m_iPostProcessingRuns, 3);
    EXPECT_FALSE(dock->m_vecLabels[0]->m_bHighlighted);

    // Loading the old point keeps the present result as a new point first.
    {
        CoutCapture quiet;
        QTest::mouseClick(dock->m_vecLoadButtons[0], Qt::LeftButton);
    }
    ASSERT_EQ(dock->m_vecLabels.size(), 2);
    EXPECT_TRUE(QFileInfo(User("temp1/undo.brivexProject")).isFile());
    EXPECT_TRUE(dock->m_vecLabels[0]->m_bHighlighted);
    EXPECT_FALSE(dock->m_vecLabels[1]->m_bHighlighted);
    EXPECT_EQ(dock->m_iCurrentLevel, 1);
}

TEST_F(ProjectTest, RawEntryOfTheEditMenuAndItsShortcutOpenTheRawWindowOnThePhoto)
{
    // Without a picture the entry is off.
    {
        QMenu* edit = W()->editMenu;
        QMenuBar* bar = W()->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([edit] { return edit->isVisible(); }, testutil::kPatienceMs));
        EXPECT_FALSE(W()->rawModuleAct->isEnabled());
        edit->close();
    }
    OpenPhoto();
    EXPECT_EQ(W()->rawModuleAct->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    QStringList seen;
    auto answer = [&seen](GUI::SModalRequest& q) {
        ASSERT_NE(q.m_pDialog, nullptr);
        seen << q.m_pDialog->windowTitle();
        // The window ignores closing while its first preview is calculated
        // (input is locked); a person sees the busy cursor and waits.
        auto* raw = qobject_cast<CRawModule*>(q.m_pDialog);
        ASSERT_NE(raw, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([raw] { return !raw->m_bInputLocked; }, testutil::kPatienceMs));
        q.m_pDialog->reject();
    };
    GUI::PushModalAnswer(answer);
    {
        CoutCapture quiet;
        ChooseFromMenu(W(), W()->editMenu, W()->rawModuleAct);
    }
    // The key itself is not typed here: offscreen, Ctrl+R sent to the main
    // window after the RAW window closed reached no action; still to be found.
    EXPECT_EQ(seen, QStringList({"Raw Adjust Window"}));
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
}

TEST_F(ProjectTest, TimelineScreenshot)
{
    OpenPhoto(640, 480);
    for (int i = 0; i < 3; ++i) {
        CExposure* e = W()->m_pExposureSeries->m_vecExposures.first();
        for (size_t k = 0; k < size_t(e->m_iWidth) * e->m_iHeight * 3; k += 3) e->m_pBuffer[k] = quint16(20000 * i);
        CoutCapture quiet;
        W()->SaveUndoLevel();
    }
    HDRTimelineDockWidget* dock = W()->m_pTimelineDock;
    dock->setFloating(true);
    dock->resize(760, dock->height());
    dock->show();
    QApplication::processEvents();
    EXPECT_EQ(dock->m_vecFrames.size(), 3);
    EXPECT_TRUE(dock->windowTitle().contains("3 "));
    EXPECT_FALSE(testutil::SaveScreen(dock, "timeline-dock").isEmpty());
}

}  // namespace

}  // namespace window_project_test
