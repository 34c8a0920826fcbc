// Handing the result over: a recording editor script set as an external
// program receives the sent file; the plug-in host's target; synthetic and
// exported exposure series; printing to a PDF file; the clipboard; the batch
// window's entry.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <FreeImage.h>
#include <sys/stat.h>

#include <memory>
#include <sstream>

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/widgets/algorithmbrowser.h"
#include "gui/batch/window/batchwindow.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/lineedit.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/views/hdrimagepreview.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/series_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/mainwindow/file_size_limit.h"
#include "tests/gui/mainwindow/window_flow_test_util.h"

namespace window_handoff_test {

namespace {

class CoutCapture
{
public:
    CoutCapture() : m_pOld(std::cout.rdbuf(m_stream.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(m_pOld); }

private:
    std::ostringstream m_stream;
    std::streambuf* m_pOld;
};

// Mean of all samples of a picture file read back through FreeImage.
double FileMean(const QString& path)
{
    FIBITMAP* b = FreeImage_Load(FreeImage_GetFileType(QFile::encodeName(path).constData(), 0),
                                 QFile::encodeName(path).constData(), 0);
    if (!b) return -1.0;
    double sum = 0.0;
    const unsigned w = FreeImage_GetWidth(b), h = FreeImage_GetHeight(b);
    const bool b16 = FreeImage_GetImageType(b) == FIT_RGB16;
    for (unsigned y = 0; y < h; ++y) {
        const BYTE* row = FreeImage_GetScanLine(b, int(y));
        for (unsigned x = 0; x < w * 3; ++x) sum += b16 ? reinterpret_cast<const WORD*>(row)[x] / 257.0 : row[x];
    }
    FreeImage_Unload(b);
    return sum / (double(w) * h * 3);
}

class HandOffTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Made once, outside this test's temporary folder.
        ASSERT_FALSE(flowtest::SmallPhoto().isEmpty());
        // The send-to folder lives in the temporary folder: this test's own.
        m_oldTmp = qgetenv("TMPDIR");
        QDir().mkpath(m_dir.filePath("tmp"));
        qputenv("TMPDIR", QFile::encodeName(m_dir.filePath("tmp")));
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        CRuntimeState::instance()->m_bPreviewMode = false;
        HDRMainWindow::SetBatchInfoPending(true);
        m_previousModalMode = GUI::SetModalAnswerMode([this](const GUI::SModalRequest& r) {
            m_unanswered << (r.m_pDialog ? QString::fromLatin1(r.m_pDialog->metaObject()->className()) : r.m_strCaption);
        });
        QObject::connect(&m_continue, &QTimer::timeout, [] {
            if (g_pCurrentProgressThread) g_pCurrentProgressThread->continueClicked();
        });
        m_continue.start(20);
        {
            CoutCapture quiet;
            m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        }
        m_pWindow->resize(1600, 1000);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
        m_editor = MakeEditor();
    }
    void TearDown() override
    {
        m_continue.stop();
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previousModalMode));
        if (m_pWindow) {
            CoutCapture quiet;
            delete m_pWindow->m_pExposureSeries;
            m_pWindow->m_pExposureSeries = nullptr;
            m_pWindow.reset();
        }
        CRuntimeState::instance()->m_bPreviewMode = true;
        MP_UI_SetAskDiscardWork(1);
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
        if (m_oldTmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_oldTmp);
    }

    // A copy of the small photo named Haus.jpg in the folder, opened as the series.
    void OpenHaus(const QString& folder = QString())
    {
        const QString dir = folder.isEmpty() ? m_dir.filePath("source") : folder;
        QDir().mkpath(dir);
        m_source = dir + "/Haus.jpg";
        QFile::remove(m_source);
        ASSERT_TRUE(QFile::copy(flowtest::SmallPhoto(), m_source));
        auto* series = new CExposureSeries();
        VecSExp files;
        SExp e;
        e.m_strFilePath = m_source;
        files.append(e);
        series->LoadImages(files);
        m_pWindow->m_pExposureSeries = series;
        ASSERT_EQ(series->m_vecExposures.size(), 1);
        m_pWindow->m_pImagePreview->show();
        m_pWindow->updateExposureDisplay(false, true, false);
        m_pWindow->SetWorkflowStep(1);
        m_pWindow->m_pPostProcessingDockWidget->show();
        m_pWindow->m_pPostProcessingDockWidget->SRZoomSliderChanged();
    }
    // A program that writes its arguments, one a line, into "record".
    QString MakeEditor()
    {
        const QString path = m_dir.filePath("editor.sh");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.part'\nmv '%1.part' '%1'\n")
                    .arg(Record())
                    .toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QString Record() const { return m_dir.filePath("record"); }
    // Whether a run of this test's editor is alive. The window starts it
    // before the send returns, and the record is in place before it ends.
    bool EditorRunning() const
    {
        const QByteArray editor = QFile::encodeName(m_editor);
        for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile cmdline("/proc/" + pid + "/cmdline");
            if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().split('\0').contains(editor)) return true;
        }
        return false;
    }
    // Once no run of the editor is alive, none can still write the record.
    void ExpectNoRecord()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !EditorRunning(); }, testutil::kPatienceMs));
        EXPECT_FALSE(QFile::exists(Record()));
    }
    // The editor's arguments once it has run (empty when it never did).
    QStringList WaitForRecord()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return QFile::exists(Record()); }, testutil::kPatienceMs))
            << "the editor never ran";
        QFile f(Record());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    void SetEditorSlot(int slot)
    {
        HDROptionsWindow* o = m_pWindow->m_pOptionsWindow;
        o->m_pExternalPathLineEdit[slot]->setText(m_editor);
        o->SetExternalEditorIndex(slot);
        // The send-to folder and "TIF 8-Bit" unless a test says otherwise.
        o->m_pExportOriginalPathCheckBox->setChecked(false);
        o->m_pExportFormatComboBox->setCurrentIndex(0);
    }
    // Answers the next box with the button of that text; keeps its texts.
    void ClickButton(const QString& text)
    {
        GUI::PushModalAnswer([this, text](GUI::SModalRequest& r) {
            auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
            ASSERT_NE(box, nullptr) << text.toStdString();
            m_boxTexts << box->text() + " | " + box->informativeText();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == text) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return;
                }
            ADD_FAILURE() << "no button " << text.toStdString();
            box->reject();
        });
    }
    QString ExportFolder() const { return HDRMainWindow::SendToExportFolder(); }

    QTemporaryDir m_dir;
    QByteArray m_oldTmp;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    QString m_oldCurrent, m_source, m_editor;
    QStringList m_unanswered, m_boxTexts;
    GUI::UnansweredHandler m_previousModalMode;
    QTimer m_continue;
};

// ---- sending ----------------------------------------------------------------

TEST_F(HandOffTest, SendWritesIntoThePrivateFolderAndPassesExactlyThatPath)
{
    OpenHaus();
    SetEditorSlot(0);
    QDir().mkpath(ExportFolder());
    ASSERT_EQ(chmod(QFile::encodeName(ExportFolder()).constData(), 0700), 0);
    for (const char* old : {"old.tif", "old.tiff", "older.jpg", "keep.png"}) {
        QFile f(ExportFolder() + old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A link named like an old picture is not followed or touched.
    const QString outside = m_dir.filePath("outside.jpg");
    {
        QFile f(outside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(outside, ExportFolder() + "link.jpg"));

    m_pWindow->sendResultImageToAct->setEnabled(true);
    m_pWindow->sendResultImageToAct->trigger();

    const QString expected = ExportFolder() + "Haus.tif";
    EXPECT_EQ(WaitForRecord(), QStringList{expected});
    EXPECT_GT(QFileInfo(expected).size(), 0);
    const QStringList left = QDir(ExportFolder()).entryList(QDir::Files | QDir::System, QDir::Name);
    EXPECT_EQ(left, (QStringList{"Haus.tif", "keep.png", "link.jpg"}));
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(ExportFolder().contains(QRegularExpression("/BRIVEXKelvaraExport\\d+/$")));
    EXPECT_TRUE(m_unanswered.isEmpty()) << m_unanswered.join(", ").toStdString();
}

TEST_F(HandOffTest, AnExportFolderThatIsNotPrivateIsRefused)
{
    OpenHaus();
    SetEditorSlot(0);
    const QString folder = ExportFolder().chopped(1);
    struct SCase
    {
        const char* name;
        std::function<void()> make;
    };
    const QString elsewhere = m_dir.filePath("elsewhere");
    const SCase cases[] = {
        {"open to others", [&] { QDir().mkpath(folder); chmod(QFile::encodeName(folder).constData(), 0755); }},
        {"a link to another folder", [&] { QDir().mkpath(elsewhere); QFile::link(elsewhere, folder); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder).removeRecursively();
        QFile::remove(folder);
        c.make();
        m_boxTexts.clear();
        ClickButton(HDRMainWindow::tr("Ok"));
        m_pWindow->sendResultImageTo();
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        ASSERT_EQ(m_boxTexts.size(), 1);
        EXPECT_TRUE(m_boxTexts[0].contains("Exportordner")) << m_boxTexts[0].toStdString();
        EXPECT_TRUE(QDir(elsewhere).entryList(QDir::Files).isEmpty());
        EXPECT_FALSE(QFile::exists(folder + "/Haus.tif"));
    }
    ExpectNoRecord();
}

TEST_F(HandOffTest, OriginalPathUsesPrefixAndSuffixAndNeverOverwrites)
{
    OpenHaus();
    SetEditorSlot(0);
    HDROptionsWindow* o = m_pWindow->m_pOptionsWindow;
    o->m_pExportOriginalPathCheckBox->setChecked(true);
    o->m_pExportPrefixLineEdit->setText("A");
    o->m_pExportSuffixLineEdit->setText("B");
    const QString folder = QFileInfo(m_source).path() + "/";

    m_pWindow->sendResultImageTo();
    EXPECT_EQ(WaitForRecord(), QStringList{folder + "A_Haus_B.tif"});
    const QDateTime first = QFileInfo(folder + "A_Haus_B.tif").lastModified();
    QFile::remove(Record());

    m_pWindow->sendResultImageTo();
    const QStringList second = WaitForRecord();
    ASSERT_EQ(second.size(), 1);
    EXPECT_TRUE(QRegularExpression("^" + QRegularExpression::escape(folder) + "A_Haus_B_\\d{8}_\\d{6}\\.tif$")
                    .match(second[0])
                    .hasMatch())
        << second[0].toStdString();
    EXPECT_TRUE(QFile::exists(second[0]));
    EXPECT_EQ(QFileInfo(folder + "A_Haus_B.tif").lastModified(), first);
    // Nothing of it went into the send-to folder.
    EXPECT_FALSE(QDir(ExportFolder()).exists() && !QDir(ExportFolder()).isEmpty());
}

TEST_F(HandOffTest, NumberedSlotSelectsItsEditorForGood)
{
    OpenHaus();
    SetEditorSlot(4);
    m_pWindow->m_pOptionsWindow->SetExternalEditorIndex(0);
    m_pWindow->sendResultImageToNo5();
    EXPECT_EQ(WaitForRecord(), QStringList{ExportFolder() + "Haus.tif"});
    EXPECT_EQ(m_pWindow->m_pOptionsWindow->m_iExternalIndex, 4);
    EXPECT_TRUE(m_pWindow->m_pOptionsWindow->m_pExternalCheckBox[4]->isChecked());
    EXPECT_FALSE(m_pWindow->m_pOptionsWindow->m_pExternalCheckBox[0]->isChecked());
}

TEST_F(HandOffTest, RefusalsWriteNothing)
{
    OpenHaus();
    SetEditorSlot(0);
    // An example project.
    m_pWindow->m_bExampleProject = true;
    ClickButton(HDRMainWindow::tr("Ok"));
    m_pWindow->sendResultImageTo();
    m_pWindow->m_bExampleProject = false;
    // A family index outside the (empty) list.
    m_pWindow->sendResultImageToKelvara();
    // The numbered actions in plug-in mode.
    m_pWindow->m_strPluginMode = "FILTER";
    ClickButton(HDRMainWindow::tr("Ok"));
    m_pWindow->sendResultImageToNo3Action();
    m_pWindow->m_strPluginMode.clear();

    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    ASSERT_EQ(m_boxTexts.size(), 2);
    EXPECT_TRUE(m_boxTexts[0].contains(HDRMainWindow::tr("Beispielprojekte können nicht exportiert werden.")));
    EXPECT_TRUE(m_boxTexts[1].contains("Filter-Plugin"));
    EXPECT_EQ(m_pWindow->m_pOptionsWindow->m_iExternalIndex, 0);
    EXPECT_TRUE(m_unanswered.isEmpty()) << m_unanswered.join(", ").toStdString();
    ExpectNoRecord();
    EXPECT_FALSE(QFile::exists(ExportFolder() + "Haus.tif"));
}

TEST_F(HandOffTest, PluginExportWritesTheHostsFileOrKeepsTheWindow)
{
    const QString host = m_dir.filePath("host");
    QDir().mkpath(host);
    QDir().mkpath(host + "/blocked.tif");  // a folder where the file should go
    struct SCase
    {
        const char* image;
        QString path;
        bool written;
    };
    const SCase cases[] = {
        {"../x.tif", host, false},
        {"result.tif", m_dir.filePath("missing"), false},
        {"result.txt", host, false},
        {"blocked.tif", host, false},
        {"result.tif", host, true},
    };
    OpenHaus();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.image);
        m_pWindow->m_strPluginMode = "FILTER";
        m_pWindow->m_strExportImage = c.image;
        m_pWindow->m_strExportPath = c.path;
        m_boxTexts.clear();
        if (!c.written) ClickButton(HDRMainWindow::tr("Ok"));
        m_pWindow->sendResultImageTo();
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        EXPECT_EQ(m_pWindow->isVisible(), !c.written);
        EXPECT_EQ(QFileInfo(host + "/result.tif").isFile(), c.written);
        EXPECT_FALSE(QFile::exists(m_dir.filePath("x.tif")));
        EXPECT_EQ(m_boxTexts.size(), c.written ? 0 : 1);
    }
    EXPECT_EQ(MP_UI_GetAskDiscardWork(), 0);
}

// A save that fails on a full disk hands nothing over: the host finds no
// file at its name (not even an older one), the editor is not started.
TEST_F(HandOffTest, AFailedSaveIsNeverHandedOver)
{
    const QString host = m_dir.filePath("host");
    QDir().mkpath(host);
    {
        QFile f(host + "/result.tif");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("result of an earlier export");
    }
    OpenHaus();
    m_pWindow->m_strPluginMode = "FILTER";
    m_pWindow->m_strExportImage = "result.tif";
    m_pWindow->m_strExportPath = host;
    ClickButton(HDRMainWindow::tr("Ok"));
    {
        const flowtest::CFileSizeLimit limit(4000);
        m_pWindow->sendResultImageTo();
    }
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(m_pWindow->isVisible());
    ASSERT_EQ(m_boxTexts.size(), 1);
    EXPECT_TRUE(m_boxTexts[0].contains(host + "/result.tif")) << m_boxTexts[0].toStdString();
    EXPECT_EQ(QDir(host).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());

    m_pWindow->m_strPluginMode.clear();
    SetEditorSlot(0);
    {
        const flowtest::CFileSizeLimit limit(4000);
        m_pWindow->sendResultImageTo();
    }
    ExpectNoRecord();
    EXPECT_FALSE(QFile::exists(ExportFolder() + "Haus.tif"));

    // With room the same export writes the host's file and ends the window.
    m_pWindow->m_strPluginMode = "FILTER";
    m_pWindow->sendResultImageTo();
    EXPECT_FALSE(m_pWindow->isVisible());
    EXPECT_GT(QFileInfo(host + "/result.tif").size(), 4000);
    EXPECT_TRUE(m_unanswered.isEmpty()) << m_unanswered.join(", ").toStdString();
}

// ---- exposure series --------------------------------------------------------

TEST_F(HandOffTest, GammaSeriesRisesAndStaysInADottedFolder)
{
    OpenHaus();
    const QString folder = m_dir.filePath("a.b");
    QDir().mkpath(folder);
    ClickButton(QCoreApplication::translate("CExposureSeries", "Drei"));
    ClickButton("(-2 .. 0 EV .. +2)");
    ClickButton(QCoreApplication::translate("CExposureSeries", "Gamma Korrektur"));
    ClickButton(HDRMainWindow::tr("Nein"));
    m_pWindow->createExposureSeries(folder + "/Haus.tiff");
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(m_unanswered.isEmpty()) << m_unanswered.join(", ").toStdString();

    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{"Haus_01.tiff", "Haus_02.tiff", "Haus_03.tiff"}));
    const double m1 = FileMean(folder + "/Haus_01.tiff"), m2 = FileMean(folder + "/Haus_02.tiff"),
                 m3 = FileMean(folder + "/Haus_03.tiff");
    EXPECT_GT(m1, 0.0);
    EXPECT_LT(m1, m2);
    EXPECT_LT(m2, m3);
    ExpectNoRecord();
}

TEST_F(HandOffTest, ExposureValueSeriesOfElevenKeepsTheMiddleAndOpensInTheEditor)
{
    OpenHaus();
    SetEditorSlot(0);
    ClickButton(QCoreApplication::translate("CExposureSeries", "Elf"));
    ClickButton("(-1 .. 0 EV .. +1)");
    ClickButton(QCoreApplication::translate("CExposureSeries", "Belichtung (EV)"));
    ClickButton(HDRMainWindow::tr("Ja"));
    const QString target = m_dir.filePath("ev/Haus.tiff");
    QDir().mkpath(m_dir.filePath("ev"));
    m_pWindow->createExposureSeries(target);
    QStringList expected;
    for (int i = 1; i <= 11; ++i) expected << m_dir.filePath(QString::asprintf("ev/Haus_%02d.tiff", i));
    EXPECT_EQ(WaitForRecord(), expected);

    // The middle picture is the source, within one level of 16 bits.
    CExposureSeries* s = m_pWindow->m_pExposureSeries;
    const quint16* src = s->CurrentBuffer();
    FIBITMAP* b = FreeImage_Load(FIF_TIFF, QFile::encodeName(expected[5]).constData(), 0);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(int(FreeImage_GetWidth(b)), s->CurrentWidth());
    int worst = 0;
    const int w = s->CurrentWidth(), h = s->CurrentHeight();
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(b, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            const quint16* p = src + (size_t(y) * w + x) * 3;
            worst = std::max({worst, std::abs(int(row[x].red) - p[0]), std::abs(int(row[x].green) - p[1]),
                              std::abs(int(row[x].blue) - p[2])});
        }
    }
    FreeImage_Unload(b);
    EXPECT_LE(worst, 1);
    EXPECT_LT(FileMean(expected[0]), FileMean(expected[10]));
}

TEST_F(HandOffTest, CancelledChoiceOrDialogWritesNothing)
{
    OpenHaus();
    ClickButton(QCoreApplication::translate("CExposureSeries", "Abbrechen"));
    m_pWindow->createExposureSeries(m_dir.filePath("none/Haus.tiff"));
    ClickButton(QCoreApplication::translate("CExposureSeries", "Fünf"));
    ClickButton(QCoreApplication::translate("CExposureSeries", "Abbrechen"));
    m_pWindow->createExposureSeries(m_dir.filePath("none/Haus.tiff"));
    // Save dialog cancelled.
    QString caption;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        caption = r.m_strCaption;
        EXPECT_EQ(r.m_pSelectedFilter ? *r.m_pSelectedFilter : QString(), "TIFF 16-Bit (*.tiff)");
        r.m_strResult.clear();
    });
    m_pWindow->exportExposureSeries();
    EXPECT_EQ(caption, HDRMainWindow::tr("Belichtungsreihe exportieren"));
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_FALSE(QDir(m_dir.filePath("none")).exists());
}

TEST_F(HandOffTest, TheFirstSeriesExportStartsBesideThePhotoThenInTheFolderUsedLast)
{
    // No folder remembered yet.
    QFile::remove(Helper::GetUserFolder() + "lastsaveformat.ini");
    OpenHaus();
    QString start;
    const QString other = m_dir.filePath("other");
    QDir().mkpath(other);
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        start = r.m_strDirectory;
        r.m_strResult = other + "/Reihe.tiff";
    });
    m_pWindow->exportExposureSeries();
    EXPECT_EQ(QFileInfo(start).absolutePath(), QFileInfo(m_source).absolutePath()) << start.toStdString();
    EXPECT_TRUE(QFile::exists(other + "/Reihe_01.tiff"));

    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        start = r.m_strDirectory;
        r.m_strResult.clear();
    });
    m_pWindow->exportExposureSeries();
    EXPECT_EQ(QFileInfo(start).absolutePath(), other);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
}

TEST_F(HandOffTest, SeriesExportWritesAlphaOfTheWeights)
{
    OpenHaus();
    SetEditorSlot(0);
    // A second image: the same photo again.
    const QString second = m_dir.filePath("source/Haus2.jpg");
    ASSERT_TRUE(QFile::copy(m_source, second));
    CExposureSeries* series = testutil::OpenSeries({m_source, second});
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->m_vecExposures.size(), 2);
    delete m_pWindow->m_pExposureSeries;
    m_pWindow->m_pExposureSeries = series;
    g_pCurrentExposureSeries = series;
    CExposure* e2 = series->m_vecExposures[1];
    // The export takes the full-size maps when the preview is scaled down.
    const bool bFull = MP_UI_GetPreviewScalingFactor() < 1.0f;
    const int w = bFull ? series->m_iWidth : series->m_iPreviewWidth;
    const int h = bFull ? series->m_iHeight : series->m_iPreviewHeight;
    ASSERT_NE(bFull ? e2->m_pBuffer : e2->m_pPreviewBuffer, nullptr);
    // Known weights: high enough that some sums clamp, low enough for others.
    std::vector<quint16> weights(size_t(w) * h);
    std::vector<qint16> mw(size_t(w) * h);
    for (size_t i = 0; i < weights.size(); ++i) {
        weights[i] = quint16((i * 997) % 65536);
        mw[i] = qint16(int(i % 2001) * 16 - 16000);
    }
    uint16_t*& weightSlot = bFull ? e2->m_pWeightMap : e2->m_pWeightMapPreview;
    int16_t*& mwSlot = bFull ? e2->m_pMWMap : e2->m_pMWMapPreview;
    uint16_t* oldW = weightSlot;
    int16_t* oldMW = mwSlot;
    weightSlot = weights.data();
    mwSlot = mw.data();

    const QString target = m_dir.filePath("export/Serie.tiff");
    QDir().mkpath(m_dir.filePath("export"));
    m_pWindow->exportExposureSeries(target);
    weightSlot = oldW;
    mwSlot = oldMW;
    const QStringList expected{m_dir.filePath("export/Serie_01.tiff"), m_dir.filePath("export/Serie_02.tiff")};
    EXPECT_EQ(WaitForRecord(), expected);

    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        FIBITMAP* b = FreeImage_Load(FIF_TIFF, QFile::encodeName(expected[k]).constData(), 0);
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(FreeImage_GetImageType(b), FIT_RGBA16);
        int wrong = 0;
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const FIRGBA16*>(FreeImage_GetScanLine(b, h - 1 - y));
            for (int x = 0; x < w; ++x) {
                const size_t i = size_t(y) * w + x;
                const int want = k == 0 ? 65535 : std::clamp(int(weights[i]) + int(mw[i]), 0, 65535);
                wrong += row[x].alpha != want;
            }
        }
        FreeImage_Unload(b);
        EXPECT_EQ(wrong, 0);
    }
}

// ---- print, clipboard, batch ------------------------------------------------

TEST_F(HandOffTest, PrintsOneLandscapeImageIntoAPdf)
{
    OpenHaus();
    ASSERT_GT(m_pWindow->m_pExposureSeries->CurrentWidth(), m_pWindow->m_pExposureSeries->CurrentHeight());
    const QString pdf = m_dir.filePath("print.pdf");
    bool landscape = false;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        auto* d = qobject_cast<QPrintDialog*>(r.m_pDialog);
        ASSERT_NE(d, nullptr);
        landscape = d->printer()->pageLayout().orientation() == QPageLayout::Landscape;
        d->printer()->setOutputFormat(QPrinter::PdfFormat);
        d->printer()->setOutputFileName(pdf);
        d->QDialog::done(QDialog::Accepted);
    });
    m_pWindow->printResultImage();
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(landscape);
    ASSERT_TRUE(QFile::exists(pdf));

    QProcess list;
    list.start("pdfimages", {"-list", pdf});
    ASSERT_TRUE(list.waitForFinished(testutil::kPatienceMs));
    const QStringList lines = QString::fromUtf8(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 3) << lines.join("\n").toStdString();  // two header lines, one image
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(testutil::kPatienceMs));
    const QRegularExpressionMatch m = QRegularExpression("Page size:\\s+([\\d.]+) x ([\\d.]+)")
                                          .match(QString::fromUtf8(info.readAllStandardOutput()));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble());
}

TEST_F(HandOffTest, CancelledPrintRestoresThePreviewMode)
{
    OpenHaus();
    QPushButton* mode = m_pWindow->m_pImagePreview->m_pPreviewModeButton;
    ASSERT_NE(mode, nullptr);
    mode->setChecked(true);
    bool uncheckedMeanwhile = false;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        uncheckedMeanwhile = !mode->isChecked();
        r.m_pDialog->reject();
    });
    m_pWindow->printResultImage();
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(uncheckedMeanwhile);
    EXPECT_TRUE(mode->isChecked());
    EXPECT_TRUE(QDir(m_dir.path()).entryList({"*.pdf"}).isEmpty());
}

TEST_F(HandOffTest, PrintWithoutAPictureWarns)
{
    GUI::PushModalAnswer([](GUI::SModalRequest& r) {
        auto* d = qobject_cast<QPrintDialog*>(r.m_pDialog);
        ASSERT_NE(d, nullptr);
        d->QDialog::done(QDialog::Accepted);
    });
    ClickButton(HDRMainWindow::tr("Ok"));
    m_pWindow->printResultImage();
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    ASSERT_EQ(m_boxTexts.size(), 1);
    EXPECT_TRUE(m_boxTexts[0].contains(HDRMainWindow::tr("Nicht genug Arbeitsspeicher vorhanden.")));
}

TEST_F(HandOffTest, ClipboardHoldsThePreviewPixmapAtItsOwnSize)
{
    OpenHaus();
    const QPixmap shown = m_pWindow->m_pImagePreview->GetImage();
    ASSERT_FALSE(shown.isNull());
    m_pWindow->m_pImagePreview->zoomInClicked();
    m_pWindow->clipboardResultImage();
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), shown.size());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), shown.toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(HandOffTest, BatchInfoBoxOnlyOnTheFirstNormalCall)
{
    QStringList seen;
    auto batch = [&](bool expectHdr32) {
        GUI::PushModalAnswer([&, expectHdr32](GUI::SModalRequest& r) {
            auto* w = qobject_cast<HDRBatchWindow*>(r.m_pDialog);
            ASSERT_NE(w, nullptr);
            seen << (w->m_bHDR32Mode ? "hdr32" : "normal");
            EXPECT_EQ(w->m_bHDR32Mode, expectHdr32);
            EXPECT_FALSE(w->m_bBrowserMode);
            w->reject();
        });
    };
    batch(true);
    m_pWindow->batchProcessingHDR32();
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
        ASSERT_NE(box, nullptr);
        seen << "info";
        EXPECT_FALSE(testutil::SaveScreen(box, "batch_info_box").isEmpty());
        QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
    });
    batch(false);
    m_pWindow->batchProcessing();
    batch(false);
    m_pWindow->batchProcessing();
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_EQ(seen, (QStringList{"hdr32", "info", "normal", "normal"}));
    EXPECT_FALSE(m_pWindow->saveProjectAct->isEnabled());
    EXPECT_TRUE(m_unanswered.isEmpty()) << m_unanswered.join(", ").toStdString();
}

TEST_F(HandOffTest, BatchIsRefusedInPluginModeAndWhenTheWorkIsKept)
{
    m_pWindow->m_strPluginMode = "FILTER";
    ClickButton(HDRMainWindow::tr("Ok"));
    ClickButton(HDRMainWindow::tr("Ok"));
    m_pWindow->batchProcessing();
    m_pWindow->batchProcessingHDR32();
    m_pWindow->m_strPluginMode.clear();
    ASSERT_EQ(m_boxTexts.size(), 2);
    for (const QString& t : m_boxTexts) EXPECT_TRUE(t.contains("Stapelverarbeitung")) << t.toStdString();

    // Unsaved work the user keeps: no batch window.
    OpenHaus();
    HDRMainWindow::SetBatchInfoPending(false);
    MP_UI_SetAskDiscardWork(1);
    m_pWindow->saveProjectAct->setEnabled(true);
    m_pWindow->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    m_boxTexts.clear();
    ClickButton(HDRMainWindow::tr("Nein"));
    m_pWindow->batchProcessing();
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_EQ(m_boxTexts.size(), 1);
    EXPECT_NE(m_pWindow->m_pExposureSeries, nullptr);
    EXPECT_TRUE(m_unanswered.isEmpty()) << m_unanswered.join(", ").toStdString();
}

TEST(HandOffRules, PrintLayoutAndSeriesNames)
{
    // 90 % of the fitted rectangle, 5 % margins, centred.
    EXPECT_EQ(HDRMainWindow::PrintTargetRect(QRect(0, 0, 1000, 1000), 400, 200), QRect(50, 275, 900, 450));
    EXPECT_EQ(HDRMainWindow::PrintTargetRect(QRect(10, 20, 800, 1000), 300, 600), QRect(185, 70, 450, 900));
    EXPECT_EQ(HDRMainWindow::PrintTargetRect(QRect(0, 0, 1000, 1000), 0, 0), QRect());
    // 50 000 x 50 000 pixels: no overflow in the arithmetic.
    EXPECT_EQ(HDRMainWindow::PrintTargetRect(QRect(0, 0, 100000, 50000), 50000, 50000),
              QRect(27500, 2500, 45000, 45000));

    const struct
    {
        const char* target;
        int n;
        const char* name;
    } names[] = {
        {"/x/Haus.tiff", 1, "/x/Haus_01.tiff"},
        {"/x/Haus.tiff", 11, "/x/Haus_11.tiff"},
        {"/a.b/Haus.jpg", 3, "/a.b/Haus_03.jpg"},
        {"/a.b/Haus", 2, "/a.b/Haus_02"},
        {"/x/my.photo.tif", 5, "/x/my.photo_05.tif"},
    };
    for (const auto& c : names) EXPECT_EQ(HDRMainWindow::SeriesFileName(c.target, c.n), c.name) << c.target;

    QTemporaryDir dir;
    const struct
    {
        QString path;
        const char* image;
        bool ok;
    } plugin[] = {
        {dir.path(), "result.tif", true},   {dir.path(), "result.jpg", true},  {dir.path(), "../x.tif", false},
        {dir.path(), "a/b.tif", false},     {dir.path(), "a\\b.tif", false},   {dir.path(), "result", false},
        {dir.path(), "result.exe", false},  {dir.path() + "/no", "r.tif", false}, {QString(), "r.tif", false},
    };
    for (const auto& c : plugin)
        EXPECT_EQ(HDRMainWindow::PluginExportTarget(c.path, c.image).isEmpty(), !c.ok) << c.image;
    EXPECT_EQ(HDRMainWindow::PluginExportTarget(dir.path(), "result.tif"), dir.path() + "/result.tif");
}

}  // namespace

}  // namespace window_handoff_test
