// Every window the program shows, in each of its looks (the seven fixed
// styles, the free style of the first start, and the free style with a light,
// a dark and two mid colours; the window groups in three more mid colours):
// each visible text must read as text and each icon must stand out, at rest,
// hovered, pressed and in its other check state, and each check box's frame,
// field's edge and progress bar's chunk must, and disabled controls must be
// told from their enabled twins, measured on the window's pixels
// (tests/gui/readability/readability_probe.h). Groups of fixed windows are
// read as they are set up here; the crawl (window_crawl.h) opens every
// window a user can open and checks it found every window class of the
// sources. A failing reading is one line
// "window | widget | look | ink | background | ratio"; the lines of a look
// also go to <build>/screens/readability_<look>.txt, beside the pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QHostAddress>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QPainter>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <iostream>
#include <memory>
#include <sstream>

#include "document/docprogress.h"
#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/batch/info/smallwindows.h"
#include "gui/colormodule/cmcontrols.h"
#include "gui/colormodule/cmlayer.h"
#include "gui/colormodule/colormodule.h"
#include "gui/foundation/collapsible.h"
#include "gui/foundation/dialog.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/filedownloader.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progresswindow.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrwelcomewindow.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/presetsdock.h"
#include "gui/raw/crawmodule.h"
#include "gui/raw/module/rawmodulecalc.h"
#include "gui/raw/module/rawmodulecontrols.h"
#include "gui/raw/module/rawmodulecustomcontrols.h"
#include "gui/raw/module/rawmoduleexposure.h"
#include "gui/raw/module/rawmoduleimage.h"
#include "gui/selectivepainting/sepamaskcontrols.h"
#include "gui/selectivepainting/sepawheel.h"
#include "gui/selectivepainting/sepawindow.h"
#include "gui/shortcuts/hdrshortcutwindow.h"
#include "gui/superres/srcomparewindow.h"
#include "gui/tools/styleselectwindow.h"
#include "gui/video/timelinelabel.h"
#include "gui/video/videodockwidget.h"
#include "gui/widgets/algorithmbrowser.h"
#include "imageio/progresssteps.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/readability/readability_probe.h"
#include "tests/gui/readability/window_crawl.h"
#include "tests/gui/readability/window_scan.h"

namespace readability_test {

namespace {

const bool g_modalMode = testutil::InstallModalAnswerMode();
const QString kPhoto = QStringLiteral("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");

struct SLook
{
    const char* m_pName;
    int m_iCode;   // the style code the style menu stores
    int m_iColor;  // its base colour
};

// The style menu's seven fixed styles with their colours, its free style as
// the first start has it, the free style with a colour of the "light
// design" field (a light grey-beige) and of the dark field, and two from the
// middle of the scale, where the fills of one style lie on both sides of
// where text turns from light to dark: the mid grey where the light scheme
// begins and a saturated mid red.
const SLook kLooks[] = {{"style_1", 0, 0x635F67},   {"style_2", 1, 0x67675F},    {"style_3", 2, 0x676767},
                        {"style_4", 3, 0xBFBFBF},   {"style_5", 4, 0x5F5F67},    {"style_6", 5, 0x6F5F5F},
                        {"style_7", 6, 0x6F675F},   {"style_8", 99, 0x63635B},   {"free_light", 99, 0xD8D2C4},
                        {"free_dark", 99, 0x4E4048}, {"free_grey", 99, 0x808080}, {"free_red", 99, 0xB03030}};
// Three more mid colours of other hues, a light lilac, an ochre and a steel
// blue, for the window groups only: the crawl reads its windows in the looks
// above, and the style sweep (gui_foundation_tests) reads the colour space
// between them without drawing.
const SLook kMidLooks[] = {{"free_lilac", 99, 0xCEA8CE}, {"free_ochre", 99, 0xDDAA55}, {"free_steel", 99, 0x7FA6D0}};

std::ostream& operator<<(std::ostream& os, const SLook& look) { return os << look.m_pName; }

// Answers each path with its response (the versions file of the update check).
class LocalServer : public QObject
{
public:
    QMap<QByteArray, QByteArray> responses;
    QTcpServer server;
    LocalServer()
    {
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray request = s->readAll();
                    if (!request.contains("\r\n\r\n")) return;
                    const QByteArray path = QByteArray::fromPercentEncoding(request.split(' ').value(1));
                    const QByteArray body = responses.value(path);
                    s->write(QByteArray(body.isEmpty() ? "HTTP/1.1 404 Not Found" : "HTTP/1.1 200 OK") +
                             "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
                             "\r\nConnection: close\r\n\r\n" + body);
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()); }
};

// A versions file that names a newer version and news in every language.
QByteArray NewerVersionWithNews()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("v.ini");
    {
        QSettings s(path, QSettings::IniFormat);
        const QString k = HDRMainWindow::ProductKey();
        s.setValue(k + "_major", 1);
        s.setValue(k + "_minor", 17);
        s.setValue(k + "_build", 0);
        s.setValue(k + "_win_url", "https://www.norvane.example/download");
        for (const char* locale : {"_de_DE", "_en_GB", "_fr_FR"})
            s.setValue(k + locale, "Neue Vorlagen und schnellere Vergrößerung");
    }
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

class Quiet
{
public:
    Quiet() : m_pOld(std::cout.rdbuf(m_sink.rdbuf())) {}
    ~Quiet() { std::cout.rdbuf(m_pOld); }

private:
    std::ostringstream m_sink;
    std::streambuf* m_pOld;
};

class Readability : public ::testing::TestWithParam<SLook>
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_strOldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        // Each test reads the windows as a first start shows them: nothing
        // an earlier test stored (the crawl's clicks in the options window,
        // the folders the file dialogs last showed, the camera profiles)
        // changes them, nor what Qt's file dialog keeps (the folder it last
        // showed in the process, its history, side bar and columns).
        const QString folder = Helper::GetUserFolder();
        QDir(folder).removeRecursively();
        QDir(QDir::homePath() + QStringLiteral("/ProjectData")).removeRecursively();
        {
            QFileDialog dialog;
            dialog.setDirectory(QString());
        }
        QFile::remove(QDir::homePath() + QStringLiteral("/.config/QtProject.conf"));
        QDir().mkpath(folder);
        // The look as the style menu stores it; the window starts in it.
        m_pLook = std::make_unique<testutil::CLookFile>(folder, GetParam().m_iCode, GetParam().m_iColor);
        m_pProbe = std::make_unique<readability::CProbe>(QString::fromLatin1(GetParam().m_pName));
        HDRMainWindow::SetDownloadClock([](double) { return 0.0; });
    }
    void TearDown() override
    {
        GUI::ClearModalAnswers();
        {
            Quiet quiet;
            m_pWindow.reset();
        }
        HDRMainWindow::SetDownloadClock({});
        CPostProcessing::FreeImages();
        m_pLook.reset();
        QDir::setCurrent(m_strOldCurrent);
        MP_UI_Exit();
    }
    void MakeWindow()
    {
        {
            Quiet quiet;
            m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        }
        m_pWindow->resize(1400, 900);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
        QApplication::setActiveWindow(m_pWindow.get());
        ASSERT_EQ(m_pWindow->m_iStyleCode, GetParam().m_iCode);
    }
    // The photo opened as the user opens it, with nothing else.
    void OpenPhoto()
    {
        {
            Quiet quiet;
            m_pWindow->loadImage(kPhoto, true);
        }
        ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
        QCoreApplication::processEvents();
    }
    // A small copy of the photo opened as the user opens a file: the windows
    // that work on the whole picture (the RAW window develops it on every
    // change) stay quick.
    void OpenSmallPhoto()
    {
        const QString small = m_dir.filePath(QStringLiteral("small.png"));
        ASSERT_TRUE(QImage(kPhoto).scaled(240, 180).save(small));
        {
            Quiet quiet;
            m_pWindow->loadImage(small, true);
        }
        ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
        QCoreApplication::processEvents();
    }
    // A window shown without a modal run: read once it is on screen.
    void ReadShown(QWidget* w, const QString& name)
    {
        ASSERT_NE(w, nullptr) << name.toStdString();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w, testutil::kPatienceMs)) << name.toStdString();
        QCoreApplication::processEvents();
        m_pProbe->ReadWindow(w, name);
        w->hide();
    }
    // A modal box the next request shows: read, then closed.
    void ReadNextModal(const QString& name, bool* pSeen)
    {
        GUI::PushModalAnswer([this, name, pSeen](GUI::SModalRequest& r) {
            ASSERT_NE(r.m_pDialog, nullptr) << name.toStdString();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(r.m_pDialog, testutil::kPatienceMs));
            QCoreApplication::processEvents();
            m_pProbe->ReadWindow(r.m_pDialog, name);
            *pSeen = true;
            r.m_pDialog->reject();
        });
    }
    // The group's findings: written out, and each one fails the test.
    void Report(int minTexts, int minIcons)
    {
        const QStringList lines = m_pProbe->Lines();
        const QString group = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())
                                  .section(QLatin1Char('/'), 0, 0);
        readability::WriteLines(QString::fromLatin1(GetParam().m_pName), group, lines);
        std::cout << "[ read     ] " << m_pProbe->Windows().join(", ").toStdString() << ": " << m_pProbe->Texts()
                  << " texts of " << m_pProbe->TextsAsked() << " looked for, " << m_pProbe->Icons()
                  << " icons and frames, "
                  << m_pProbe->States() << " states, " << lines.size() << " below their need" << std::endl;
        EXPECT_GE(m_pProbe->Texts(), minTexts) << "enough was read to mean something";
        EXPECT_GE(m_pProbe->Icons(), minIcons);
        EXPECT_TRUE(lines.isEmpty()) << lines.size() << " hard to read:\n" << lines.join('\n').toStdString();
    }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    std::unique_ptr<readability::CProbe> m_pProbe;
    QString m_strOldCurrent;
    std::unique_ptr<testutil::CLookFile> m_pLook;
    QTemporaryDir m_dir;
};

// The main window with a photo opened together with a damaged file: the
// progress window with the refused file's line in its log, the window and
// its docks, a tooltip and the list of a combo box.
TEST_P(Readability, MainWindowAndProgress)
{
    MakeWindow();
    if (HasFatalFailure()) return;
    QTemporaryDir dir;
    const QString png = dir.filePath("whole.png");
    ASSERT_TRUE(QImage(kPhoto).scaled(320, 240).save(png));
    const QString damaged = readability::WriteCut(png, dir.filePath("damaged.png"), 0.4);

    // The user reads the log the progress window opens on the error, then goes on.
    bool bProgressRead = false, bWarned = false;
    const QString warning = QStringLiteral("whole.png ") + CExposureSeries::tr("benötigt keine Ausrichtung");
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<HDRProgressWindow*>(w);
            if (!progress || !progress->isVisible() || !progress->m_pContinueButton->isVisible() || bProgressRead)
                continue;
            bProgressRead = true;
            // A warning joins the log the way the document model reports
            // one (an exposure that needed no alignment).
            Doc::SendProgressText(ePS_PREPARE_IMAGES, warning, 1);
            QCoreApplication::processEvents();
            bWarned = progress->m_pLog->toPlainText().contains(warning);
            m_pProbe->ReadWindow(progress, QStringLiteral("progress"));
            QTest::mouseClick(progress->m_pContinueButton, Qt::LeftButton);
        }
    });
    reader.start(20);
    {
        // The box about the file not read may come; it is read in another group.
        const GUI::UnansweredHandler old = GUI::SetModalAnswerMode([](const GUI::SModalRequest&) {});
        Quiet quiet;
        m_pWindow->loadExposureLatitude({damaged, kPhoto}, true);
        GUI::SetModalAnswerMode(old);
    }
    reader.stop();
    EXPECT_TRUE(bProgressRead) << "the progress window showed no log";
    EXPECT_TRUE(bWarned) << "the warning line is not in the log";
    ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
    // The presets dock makes the pictures of its tiles one by one on a timer
    // after the load: the window is read once it has made them.
    HDRPresetsDockWidget* presets = m_pWindow->m_pPresetsDockWidget;
    ASSERT_NE(presets, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([presets] { return !presets->m_PreviewTimer.isActive() && presets->m_iPreviewBusy == 0; },
                                testutil::kPatienceMs))
        << "the presets' pictures were never all made";
    m_pProbe->ReadWindow(m_pWindow.get(), QStringLiteral("main"));

    // A tooltip as the mouse on the enlargement button brings it.
    HDRPostProcessingDockWidget* panel = m_pWindow->m_pPostProcessingDockWidget;
    ASSERT_NE(panel, nullptr);
    QWidget* tipped = panel->m_pSRSaveButton;
    ASSERT_FALSE(tipped->toolTip().isEmpty());
    QToolTip::showText(tipped->mapToGlobal(tipped->rect().center()), tipped->toolTip(), tipped);
    QWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tip, testutil::kPatienceMs));
    m_pProbe->ReadWindow(tip, QStringLiteral("tooltip"));
    QToolTip::hideText();

    // The list of the first combo box of the panel the user can open.
    QComboBox* combo = nullptr;
    for (QComboBox* c : panel->findChildren<QComboBox*>())
        if (c->isVisible() && c->isEnabled() && c->count() > 1 && !c->visibleRegion().isEmpty()) {
            combo = c;
            break;
        }
    ASSERT_NE(combo, nullptr);
    combo->showPopup();
    QWidget* list = combo->view()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list, testutil::kPatienceMs));
    m_pProbe->ReadWindow(list, QStringLiteral("combo_list"));
    combo->hidePopup();

    // The docks the window keeps hidden, each shown on its own (listed
    // first: putting one back may hide a shown one behind it).
    std::vector<QDockWidget*> hidden;
    for (QDockWidget* dock : m_pWindow->findChildren<QDockWidget*>())
        if (!dock->isVisible() && dock->widget() && !dock->windowTitle().isEmpty()) hidden.push_back(dock);
    for (QDockWidget* dock : hidden) {
        dock->setFloating(true);
        dock->resize(std::max(dock->width(), 360), std::max(dock->height(), 500));
        QString name = dock->objectName().isEmpty() ? dock->windowTitle() : dock->objectName();
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
        ReadShown(dock, QStringLiteral("dock_") + name);
        dock->setFloating(false);
    }
    Report(40, 10);
}

// Every menu of the menu bar and each of its submenus, opened with a photo
// open (most entries are inactive without one).
TEST_P(Readability, Menus)
{
    MakeWindow();
    if (HasFatalFailure()) return;
    OpenPhoto();
    if (HasFatalFailure()) return;
    std::function<void(QMenu*, const QPoint&, const QString&)> open = [&](QMenu* menu, const QPoint& at,
                                                                          const QString& name) {
        menu->popup(at);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, testutil::kPatienceMs)) << name.toStdString();
        QCoreApplication::processEvents();
        m_pProbe->ReadMenu(menu, name);
        std::vector<QAction*> submenus;
        for (QAction* a : menu->actions())
            if (a->menu() && a->isVisible() && a->isEnabled()) submenus.push_back(a);
        const QPoint next = menu->pos() + QPoint(menu->width(), 0);
        menu->hide();
        int i = 0;
        for (QAction* a : submenus) open(a->menu(), next, name + QStringLiteral("_%1").arg(++i));
    };
    int i = 0;
    for (QAction* a : m_pWindow->menuBar()->actions())
        if (a->menu() && a->isVisible())
            open(a->menu(), m_pWindow->mapToGlobal(QPoint(20, 40)), QStringLiteral("menu_%1").arg(++i));
    Report(30, 20);
}

// The update box of a newer version and the news box, as the update check
// brings them; the program's question, error and input boxes; the about,
// shortcuts and welcome windows.
TEST_P(Readability, BoxesAndInformationWindows)
{
    LocalServer server;
    ASSERT_TRUE(server.server.isListening());
    server.responses["/products/int/versions.ini"] = NewerVersionWithNews();
    {
        QSettings s(Helper::GetUserFolder() + "download.ini", QSettings::IniFormat);
        s.setValue("BaseUrl", server.Base());
    }
    bool bUpdate = false;
    ReadNextModal(QStringLiteral("update_box"), &bUpdate);
    MakeWindow();
    if (HasFatalFailure()) return;
    ASSERT_NE(m_pWindow->m_pVersionDownloader, nullptr);
    QSignalSpy done(m_pWindow->m_pVersionDownloader, &FileDownloader::downloaded);
    {
        Quiet quiet;
        EXPECT_TRUE(done.wait(testutil::kPatienceMs));
    }
    EXPECT_TRUE(bUpdate) << "no update box";
    ASSERT_FALSE(m_pWindow->m_strNewsText.isEmpty());

    bool bNews = false;
    ReadNextModal(QStringLiteral("news_box"), &bNews);
    QTest::mouseClick(m_pWindow->m_pLogoButton, Qt::LeftButton);
    EXPECT_TRUE(bNews);

    bool bQuestion = false, bCritical = false, bInput = false;
    ReadNextModal(QStringLiteral("question_box"), &bQuestion);
    GUI::SecurityQuery(m_pWindow.get(), QStringLiteral("Projekt"),
                       QStringLiteral("Die Änderungen sind noch nicht gespeichert. Trotzdem fortfahren?"),
                       HDRMainWindow::tr("Ja"), HDRMainWindow::tr("Nein"));
    ReadNextModal(QStringLiteral("critical_box"), &bCritical);
    GUI::CriticalError(m_pWindow.get(), QStringLiteral("Fehler"),
                       QStringLiteral("Die Datei konnte nicht geladen werden."), HDRMainWindow::tr("Ok"));
    ReadNextModal(QStringLiteral("input_box"), &bInput);
    GUI::GetText(m_pWindow.get(), QStringLiteral("Preset speichern"), QStringLiteral("Name"),
                 QStringLiteral("Mein Preset"), HDRMainWindow::tr("Ok"), QStringLiteral("Abbrechen"));
    EXPECT_TRUE(bQuestion && bCritical && bInput);

    ReadShown(m_pWindow->m_pAboutWindow, QStringLiteral("about"));
    ReadShown(m_pWindow->m_pShortcutWindow, QStringLiteral("shortcuts"));
    ReadShown(m_pWindow->m_pWelcomeWindow, QStringLiteral("welcome"));
    Report(30, 2);
}

// The options window with the list of one of its combo boxes open, and the
// style picker.
TEST_P(Readability, OptionsAndStylePicker)
{
    MakeWindow();
    if (HasFatalFailure()) return;
    HDROptionsWindow* options = m_pWindow->m_pOptionsWindow;
    ASSERT_NE(options, nullptr);
    options->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(options, testutil::kPatienceMs));
    // Each page of the options window.
    for (int i = 0; i < options->m_pTabWidget->count(); ++i) {
        options->m_pTabWidget->setCurrentIndex(i);
        QCoreApplication::processEvents();
        m_pProbe->ReadWindow(options, QStringLiteral("options_%1").arg(i + 1));
    }
    options->m_pTabWidget->setCurrentIndex(0);
    QComboBox* combo = nullptr;
    for (QComboBox* c : options->findChildren<QComboBox*>())
        if (c->isVisible() && c->isEnabled() && c->count() > 1) {
            combo = c;
            break;
        }
    if (combo) {
        combo->showPopup();
        QWidget* list = combo->view()->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list, testutil::kPatienceMs));
        m_pProbe->ReadWindow(list, QStringLiteral("options_combo_list"));
        combo->hidePopup();
    }
    options->hide();

    HDRStyleSelectWindow* picker = m_pWindow->m_pStyleSelectWindow;
    ASSERT_NE(picker, nullptr);
    picker->SetStyle(m_pWindow->m_iStyleColor, false);
    ReadShown(picker, QStringLiteral("style_picker"));
    Report(30, 0);
}

// The enlargement of the photo: the compare window, then the save dialog
// with the file name it proposes.
TEST_P(Readability, CompareWindowAndSaveDialog)
{
    MakeWindow();
    if (HasFatalFailure()) return;
    OpenPhoto();
    if (HasFatalFailure()) return;
    HDRPostProcessingDockWidget* dock = m_pWindow->m_pPostProcessingDockWidget;
    ASSERT_NE(dock, nullptr);
    dock->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dock, testutil::kPatienceMs));
    QSpinBox* box = dock->m_pSRDestWidthSpinBox;
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(2 * m_pWindow->m_pExposureSeries->CurrentWidth()));
    QTest::keyClick(box, Qt::Key_Return);

    bool bCompared = false, bSaveAsked = false;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        auto* w = qobject_cast<CSRCompareWindow*>(r.m_pDialog);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w, testutil::kPatienceMs));
        // The magnifier on: its strength and modes become active.
        auto* top = w->findChild<CSuRe_TopControls*>();
        ASSERT_NE(top, nullptr);
        QTest::mouseClick(top->m_pZoomButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_TRUE(top->m_pZoomStrengthComboBox->isEnabled());
        m_pProbe->ReadWindow(w, QStringLiteral("compare"));
        bCompared = true;
        auto* page = w->findChild<CSuRe_PageControls*>();
        ASSERT_NE(page, nullptr);
        QTest::mouseClick(page->m_pAcceptButton, Qt::LeftButton);
    });
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        ASSERT_EQ(r.m_eKind, GUI::SModalRequest::eSAVE_FILE_NAME);
        bSaveAsked = true;
        // The dialog the user gets for this request.
        std::unique_ptr<QFileDialog> dialog = GUI::MakeFileDialog(r, r.m_strDirectory);
        dialog->resize(900, 500);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get(), testutil::kPatienceMs));
        QApplication::setActiveWindow(dialog.get());
        QCoreApplication::processEvents();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_FALSE(name->text().isEmpty()) << "a file name is proposed";
        m_pProbe->ReadWindow(dialog.get(), QStringLiteral("save_dialog"));
        dialog->hide();
        r.m_strResult.clear();
    });
    {
        Quiet quiet;
        QTest::mouseClick(dock->m_pSRSaveButton, Qt::LeftButton);
    }
    EXPECT_TRUE(bCompared);
    EXPECT_TRUE(bSaveAsked);
    Report(20, 2);
}

// The RAW window on the opened photo, read once its development is done.
TEST_P(Readability, RawWindow)
{
    MakeWindow();
    if (HasFatalFailure()) return;
    OpenSmallPhoto();
    if (HasFatalFailure()) return;
    CRawModule* raw = m_pWindow->m_pRawModule;
    ASSERT_NE(raw, nullptr);
    const auto idle = [raw] {
        if (raw->m_bInputLocked || g_RawModuleCalcThread || raw->m_pImage->m_bBusy) return false;
        for (CRawModuleExposure* e : raw->m_pExposureSeries->m_Entries)
            if (e->m_pThumbnail->m_bBusy && e->m_pThumbnail->isVisible()) return false;
        return true;
    };
    bool bRead = false;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        ASSERT_EQ(r.m_pDialog, raw);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(raw, testutil::kPatienceMs));
        // Large enough for the whole panel, each group of controls open.
        raw->resize(1500, 1000);
        for (CRawModuleGroup* g : raw->m_pControls->m_pGroups)
            if (g->isVisible() && !g->IsExpanded()) g->SetExpanded(true);
        EXPECT_TRUE(QTest::qWaitFor(idle, testutil::kPatienceMs)) << "the development did not end";
        QCoreApplication::processEvents();
        m_pProbe->ReadWindow(raw, QStringLiteral("raw"));
        bRead = true;
        raw->reject();
    });
    {
        Quiet quiet;
        m_pWindow->rawModule();
    }
    EXPECT_TRUE(bRead) << "the RAW window did not open";
    Report(20, 10);
}

// The windows that work on the post-processed picture: the colour module
// with a layer open, the selective painter and its gradient choice.
TEST_P(Readability, ColourModuleAndPainter)
{
    MakeWindow();
    if (HasFatalFailure()) return;
    OpenSmallPhoto();
    if (HasFatalFailure()) return;
    {
        Quiet quiet;
        m_pWindow->postProcessing();
    }
    ASSERT_TRUE(ColorModule::GetPostProcessedView().IsValid());
    {
        Quiet quiet;
        // Opened from the post-processing panel, the windows take the
        // look of the main window.
        ColorModule::CColorModule module(m_pWindow.get());
        module.resize(1400, 1000);
        module.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&module, testutil::kPatienceMs));
        QTest::mouseClick(module.GetPageControls()->m_pAddButton, Qt::LeftButton);
        ASSERT_EQ(module.GetLayerList()->GetLayerCount(), 1);
        if (!module.GetLayerList()->GetLayer(0)->IsOpen()) module.GetLayerList()->OnSCOpenLayer(0);
        QCoreApplication::processEvents();
        m_pProbe->ReadWindow(&module, QStringLiteral("colour_module"));
    }
    CSelectivePainter painter(m_pWindow->m_pSePaHost, m_pWindow.get());
    painter.resize(1500, 950);
    {
        Quiet quiet;
        ReadShown(&painter, QStringLiteral("painter"));
    }
    if (HasFatalFailure()) return;
    painter.show();
    bool bGradients = false;
    GUI::PushModalAnswer([this, &bGradients](GUI::SModalRequest& r) {
        auto* gradients = qobject_cast<CGradientDialog*>(r.m_pDialog);
        ASSERT_NE(gradients, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(gradients, testutil::kPatienceMs));
        for (int n = 1; n <= CGradientDialog::kCount; ++n) m_pProbe->ShowsPicture(gradients->GetItemButton(n));
        m_pProbe->ReadWindow(gradients, QStringLiteral("gradient_dialog"));
        bGradients = true;
        gradients->OnClose();
    });
    {
        Quiet quiet;
        painter.GetMaskControls()->OnAddGradient();
    }
    EXPECT_TRUE(bGradients) << "the gradient choice did not open";
    painter.hide();
    Report(30, 0);
}

// Windows of the program a user cannot open here, each with its reason.
// Everything else that the sources make a window (window_scan.h) the crawl
// must open.
const std::map<QString, const char*> kNotOpenable = {
    // No code outside their own folders makes them: no entry, key or button.
    {"CColorModule", "the colour module is made by no code outside gui/colormodule"},
    {"CSelectivePainter", "the selective painter is made by no code outside gui/selectivepainting"},
    {"CGradientDialog", "opened only from the selective painter's mask controls"},
    {"CLoupe",
     "the colour module's loupe, shown over its picture while a layer picks its source colour; the colour module "
     "is made by no code outside gui/colormodule"},
    {"HDRHistoryView", "no code makes one"},
    {"HDRRawformatWindow", "no code makes one"},
    // Made with the main window, never shown.
    {"HDRTMStyleWindow", "made with the main window, never shown (only closed if visible)"},
    {"HDRGradientWindow", "made with the main window, never shown (only closed if visible)"},
    {"HDRGrainDefaultWindow", "made with the main window, never shown (only closed if visible)"},
    {"HDRRAWDevelopmentWindow", "made with the main window; its values are read, it is never shown"},
    // Actions the main window makes but puts in no menu, tool bar or key
    // table (README, "What it does not do"). Printing (and so the print
    // dialog), the clipboard copy, the order page, the information window's
    // action and the add-on menu are in none either; what they open is no
    // class of the program's (the information window's class is read as the
    // start page's dock).
    {"HDRStatisticWindow", "Information's statistics action is in no menu, tool bar or key table"},
    {"HDRBenchmarkWindow", "the benchmark action is in no menu, tool bar or key table"},
    {"HDRPanoramaView", "the panorama viewer's action is in no menu, tool bar or key table"},
    {"CSequencePlayer", "the sequence player's action is in no menu, tool bar or key table"},
    {"HDRTimelineDockWidget",
     "the undo timeline's action is in no menu, tool bar or key table; only a window.ini that stored it checked "
     "shows the dock (with a picture open), and the test starts without one"},
    {"CCompareDockWidget",
     "its action is in no menu, tool bar or key table; only a window.ini that stored it open shows it"},
    {"HDRBatchWindow",
     "the image browser's action is in no menu, and the enlargement panel's batch slot has no button"},
    {"CCropWindow", "opened only by the enlargement panel's crop slot, which no button is connected to"},
    // Parts of the post-processing panel a user never sees.
    {"CGeometryPainter",
     "opened only by a geometry button of an operator page, shown in the panel's expert mode, whose button "
     "is hidden: only a project file that carries the panel's mode keys (SplittedModeExpertChecked true, "
     "SplittedModeFinishChecked false) enters it, the program writes them into no file, and the crawl opens "
     "no hand-written project"},
    {"CTextureSelector",
     "opened only by a texture button of an operator page (the grain and micro-structure operators) in the "
     "panel's expert mode, entered as above by a hand-written project file only"},
    {"CStencilPainter", "opened only by the stencil group's button, and the panel keeps that group hidden"},
    // The HDR step: no photo or video reaches it.
    {"HDRExposureDockWidget",
     "shown only in the HDR step: for a project saved in that step, and no entry of the program saves one"},
    {"HDROperatorDockWidget",
     "shown only in the HDR step: for a project saved in that step, and no entry of the program saves one"},
};

// Every window a user can open, found by the crawl of the main window
// (tests/gui/readability/window_crawl.h) with a small photo opened together
// with a damaged file, then with a short video: each menu entry, key and
// button of the main window, and one level of the buttons of each window
// that opens. What opens is read once; then the classes of the sources'
// windows must all have been opened, but those the table above names.
class ReadabilityCrawl : public Readability
{
};

TEST_P(ReadabilityCrawl, EveryWindowAUserCanOpen)
{
    MakeWindow();
    if (HasFatalFailure()) return;
    HDRMainWindow* w = m_pWindow.get();
    readability::CCrawl::SHooks readers;
    readers.m_Read = [this](QWidget* win, const QString& name) { m_pProbe->ReadWindow(win, name); };
    readers.m_ReadMenu = [this](QMenu* menu, const QString& name) { m_pProbe->ReadMenu(menu, name); };
    readers.m_Prepare = [this](QWidget* win) {
        if (auto* gradients = qobject_cast<CGradientDialog*>(win))
            for (int n = 1; n <= CGradientDialog::kCount; ++n) m_pProbe->ShowsPicture(gradients->GetItemButton(n));
    };
    readability::CProgramCrawl program(w, m_dir.path(), readers);
    program.Run();
    if (HasFatalFailure()) return;
    const readability::CCrawl& crawl = program.Crawl();
    EXPECT_EQ(w->m_iStyleCode, GetParam().m_iCode) << "the crawl changed the look";
    // Boxes and dialogs that no class of the program stands for, each found.
    const QString opened = crawl.Log().join(QLatin1Char('\n'));
    for (const char* what :
         {"\"Nicht alle Bilddateien konnten vollständig", "\"Die Prüfung auf Updates war nicht möglich",
          "QFileDialog \"Video laden\"", "HDRAlgorithmBrowser", "HDRPresetCombineWindow"})
        EXPECT_TRUE(opened.contains(QString::fromUtf8(what))) << "the crawl did not open " << what;

    std::cout << "[ crawl    ] " << crawl.Log().size() << " windows opened\n"
              << "  " << crawl.Log().join(QStringLiteral("\n  ")).toStdString() << "\n[ notes    ]\n  "
              << crawl.Notes().join(QStringLiteral("\n  ")).toStdString() << std::endl;
    QStringList unreached;
    const std::vector<readability::SSourceFile> sources =
        readability::SourceFiles(QStringLiteral(BRIVEX_SOURCE_DIR), {QStringLiteral("gui"), QStringLiteral("app")});
    for (const auto& [c, path] : readability::WindowClasses(sources)) {
        const bool bReached = crawl.Classes().count(c) > 0;
        const bool bListed = kNotOpenable.count(c) > 0;
        if (!bReached && !bListed) unreached << QStringLiteral("%1 (%2)").arg(c, path);
        EXPECT_FALSE(bReached && bListed) << c.toStdString() << " is listed as not openable, yet the crawl opened it";
    }
    EXPECT_TRUE(unreached.isEmpty()) << "windows neither opened by the crawl nor listed as not openable:\n  "
                                     << unreached.join(QStringLiteral("\n  ")).toStdString();
    Report(100, 50);
}

// A widget that draws its text itself, as a progress bar its percentage.
class DrawnText : public QWidget
{
public:
    DrawnText(const QString& text, QRgb ink, QRgb back) : m_strText(text), m_Ink(ink), m_Back(back)
    {
        setMinimumSize(200, 40);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(m_Back));
        p.setPen(QColor(m_Ink));
        p.drawText(rect(), Qt::AlignCenter, m_strText);
    }

private:
    QString m_strText;
    QRgb m_Ink, m_Back;
};

// Texts no widget reader knows are read where the painter put them, in
// their own colours; a label's text, read by its reader, is read once.
TEST(ReadabilityProbe, DrawnTextsAreReadOnce)
{
    QWidget top;
    auto* layout = new QVBoxLayout(&top);
    layout->addWidget(new DrawnText(QStringLiteral("faint"), 0x8a8a8a, 0x6a6a6a));
    layout->addWidget(new DrawnText(QStringLiteral("clear"), 0xf0f0f0, 0x202020));
    auto* label = new QLabel(QStringLiteral("label"));
    label->setStyleSheet(QStringLiteral("color: #808080; background: #606060"));
    layout->addWidget(label);
    top.resize(300, 200);
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top, testutil::kPatienceMs));
    readability::CProbe probe(QStringLiteral("probe"));
    probe.ReadWindow(&top, QStringLiteral("drawn"));
    const QStringList lines = probe.Lines();
    EXPECT_EQ(probe.Texts(), 3) << lines.join('\n').toStdString();
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("drawn | QLabel \"label\""))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("drawn | QWidget \"faint\" | probe |"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("| background #6a6a6a | "))) << lines[1].toStdString();
    // The pen's own 1.57:1, or a little less where the font's strokes cover
    // no pixel wholly.
    const double ratio = lines[1].section(QStringLiteral(" | "), 5, 5).toDouble();
    EXPECT_GE(ratio, 1.5) << lines[1].toStdString();
    EXPECT_LE(ratio, 1.57) << lines[1].toStdString();
}

// A text measured on pictures where the pixels can mislead: a button whose
// vertical gradient gives each row a colour of its own inside a 1-px dark
// frame, and a small grey text whose full ink is spread over a few shades
// while one of its edge tones is frequent. Faint text must still be found.
TEST(ReadabilityProbe, GroundAndInkOfDrawnPixels)
{
    const auto gradientButton = [](QRgb ink) {
        QImage image(90, 30, QImage::Format_RGB32);
        image.fill(0x28211c);
        QPainter p(&image);
        const QRect button(5, 4, 70, 22);
        p.fillRect(button, QColor(0x191511));
        QLinearGradient fill(0, button.top() + 1, 0, button.bottom() - 1);
        fill.setColorAt(0, QColor(0x352b22));
        fill.setColorAt(1, QColor(0x4a3f35));
        p.fillRect(button.adjusted(1, 1, -1, -1), fill);
        QFont font = p.font();
        font.setPixelSize(13);
        p.setFont(font);
        p.setPen(QColor(ink));
        p.drawText(button, Qt::AlignCenter, QStringLiteral("Save"));
        return image;
    };
    // Greys spread from the ground to the ink, a few of each; the ink itself
    // in five neighbouring shades; one mid-tone a little more frequent.
    const auto spreadInk = [](QRgb midTone) {
        QImage image(60, 30, QImage::Format_RGB32);
        image.fill(0x262124);
        std::vector<QRgb> pixels;
        for (int v = 0x40; v < 0xa0; ++v)
            for (int k = 0; k < 4; ++k) pixels.push_back(qRgb(v, v, v));
        for (int k = 0; k < 12; ++k) pixels.push_back(midTone);
        for (int v : {0xad, 0xab, 0xa9, 0xa7, 0xa5})
            for (int k = 0; k < 6; ++k) pixels.push_back(qRgb(v, v, v));
        for (size_t i = 0; i < pixels.size(); ++i) image.setPixel(10 + int(i % 30), 6 + int(i / 30), pixels[i]);
        return image;
    };
    struct SCase
    {
        const char* m_pName;
        QImage m_Image;
        QRect m_Text;
        QRgb m_Back;  // 0: the ground is not checked
        double m_dLeast, m_dMost;
    };
    const SCase cases[] = {
        {"light text on a gradient button", gradientButton(0xd0d0d0), QRect(8, 6, 64, 18), 0, 6.0, 21.0},
        {"faint text on a gradient button", gradientButton(0x6a5e54), QRect(8, 6, 64, 18), 0, 1.0, 2.5},
        {"small text, full ink in near shades", spreadInk(0x747273), QRect(8, 4, 34, 22), 0x262124, 6.5, 8.0},
    };
    for (const SCase& c : cases) {
        std::vector<readability::SFinding> lines;
        ASSERT_TRUE(readability::CProbe::MeasureText(c.m_Image, c.m_Text, &lines)) << c.m_pName;
        ASSERT_EQ(lines.size(), 1u) << c.m_pName;
        const readability::SFinding& f = lines[0];
        EXPECT_GE(f.m_dRatio, c.m_dLeast) << c.m_pName;
        EXPECT_LE(f.m_dRatio, c.m_dMost) << c.m_pName;
        // A gradient's ground is one of its rows, never the frame.
        if (c.m_Back) EXPECT_EQ(f.m_Back & 0xffffff, c.m_Back) << c.m_pName;
        else EXPECT_GE(qRed(f.m_Back), 0x35) << c.m_pName;
    }
}

// A text the widgets show but the pixels hardly do is a failure with its
// colours, never "no text": a grey label a few levels off its ground
// (#7a7a7a on #666666, 1.30:1) and its kin, each alone on a window of that
// grey. A text the window does not show (scrolled away, covered by another
// widget) is no finding, and a clear one none either.
TEST(ReadabilityProbe, FaintTextsFailWithTheirColours)
{
    struct SCase
    {
        const char* m_pName;
        std::function<void(QWidget*)> m_Make;
        const char* m_pWidget;  // start of the widget column; null: no line
        QRgb m_Ink;             // within 8 levels a channel
        double m_dLeast, m_dMost;
    };
    const auto label = [](const char* text, const char* sheet) {
        return [text, sheet](QWidget* top) {
            auto* l = new QLabel(QString::fromUtf8(text), top);
            l->setStyleSheet(QString::fromUtf8(sheet));
            l->setGeometry(20, 20, 200, 30);
        };
    };
    const SCase cases[] = {
        {"faint label", label("Vorschau", "color: #7a7a7a"), "QLabel \"Vorschau\"", 0x7a7a7a, 1.2, 1.4},
        {"faint button text",
         [](QWidget* top) {
             auto* b = new QPushButton(QStringLiteral("Weiter"), top);
             b->setStyleSheet(QStringLiteral("QPushButton { color: #7a7a7a; background: #666666; border: none }"));
             b->setGeometry(20, 20, 160, 30);
         },
         "QPushButton \"Weiter\"", 0x7a7a7a, 1.2, 1.4},
        {"faint check box text",
         [](QWidget* top) {
             auto* c = new QCheckBox(QStringLiteral("Automatisch"), top);
             c->setStyleSheet(QStringLiteral("QCheckBox { color: #7a7a7a }"));
             c->setGeometry(20, 20, 200, 30);
         },
         "QCheckBox \"Automatisch\"", 0x7a7a7a, 1.2, 1.4},
        {"text in the ground's own colour", label("Unsichtbar", "color: #666666"), "QLabel \"Unsichtbar\"", 0x666666,
         1.0, 1.0},
        {"clear label", label("Deutlich", "color: #f0f0f0"), nullptr, 0, 0, 0},
        {"faint label scrolled out of its area",
         [](QWidget* top) {
             auto* area = new QScrollArea(top);
             area->setGeometry(10, 10, 260, 120);
             auto* inner = new QWidget;
             inner->setFixedSize(240, 600);
             auto* l = new QLabel(QStringLiteral("Weit unten"), inner);
             l->setStyleSheet(QStringLiteral("color: #7a7a7a"));
             l->setGeometry(10, 520, 200, 30);
             area->setWidget(inner);
         },
         nullptr, 0, 0, 0},
        {"faint label under an opaque widget",
         [](QWidget* top) {
             auto* l = new QLabel(QStringLiteral("Verdeckt"), top);
             l->setStyleSheet(QStringLiteral("color: #7a7a7a"));
             l->setGeometry(20, 20, 200, 30);
             auto* cover = new QWidget(top);
             cover->setAttribute(Qt::WA_StyledBackground);
             cover->setStyleSheet(QStringLiteral("background: #303030"));
             cover->setGeometry(10, 10, 240, 50);
             cover->raise();
         },
         nullptr, 0, 0, 0},
    };
    for (const SCase& c : cases) {
        QWidget top;
        top.setStyleSheet(QStringLiteral("QWidget { background: #666666 }"));
        top.resize(300, 160);
        c.m_Make(&top);
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top, testutil::kPatienceMs)) << c.m_pName;
        readability::CProbe probe(QStringLiteral("probe"));
        probe.ReadWindow(&top, QStringLiteral("faint"));
        // At rest (a button's other states show the same faint text).
        QStringList lines;
        for (const QString& l : probe.Lines())
            if (!l.contains(QStringLiteral("frame of ")) && !l.section(QStringLiteral(" | "), 1, 1).endsWith(']'))
                lines << l;
        if (!c.m_pWidget) {
            EXPECT_TRUE(lines.isEmpty()) << c.m_pName << ":\n" << lines.join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(lines.size(), 1) << c.m_pName << ":\n" << lines.join('\n').toStdString();
        const QStringList parts = lines[0].split(QStringLiteral(" | "));
        ASSERT_EQ(parts.size(), 6) << lines[0].toStdString();
        EXPECT_TRUE(parts[1].startsWith(QString::fromUtf8(c.m_pWidget))) << c.m_pName << ": " << lines[0].toStdString();
        const QRgb ink = parts[3].mid(5).toUInt(nullptr, 16), back = parts[4].mid(12).toUInt(nullptr, 16);
        EXPECT_EQ(back, 0x666666u) << c.m_pName << ": " << lines[0].toStdString();
        for (int shift : {0, 8, 16})
            EXPECT_LE(std::abs(int((ink >> shift) & 0xff) - int((c.m_Ink >> shift) & 0xff)), 8)
                << c.m_pName << ": " << lines[0].toStdString();
        const double ratio = parts[5].toDouble();
        EXPECT_GE(ratio, c.m_dLeast) << c.m_pName << ": " << lines[0].toStdString();
        EXPECT_LE(ratio, c.m_dMost) << c.m_pName << ": " << lines[0].toStdString();
    }
}

// A small icon: a disc of one colour.
QIcon Disc(QRgb colour)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(colour));
    p.drawEllipse(QRectF(1, 1, 14, 14));
    return QIcon(pm);
}

// An icon and a text read on every fill their button takes: a style sheet
// whose hover, pressed or checked fill is the icon's own colour hides the
// icon (its shape, and the blue disc as a coloured part of it) and the text
// drawn in it in that state only. The probe must name each state that hides
// them (a press is under the mouse, so a hover fill shows pressed too), and
// find nothing at rest.
TEST(ReadabilityProbe, StatesOfAButtonAreReadOnTheirOwnFill)
{
    struct SCase
    {
        const char* m_pName;
        const char* m_pSheet;
        bool m_bCheckable;
        std::vector<const char*> m_States;  // the states that must fail
    };
    const SCase cases[] = {
        {"hover fill", "QPushButton:hover { background: #2040c0 }", false, {" [hovered]", " [pressed]"}},
        {"pressed fill", "QPushButton:pressed { background: #2040c0 }", false, {" [pressed]"}},
        {"checked fill", "QPushButton:checked { background: #2040c0 }", true, {" [checked]", " [checked, hovered]"}},
        {"hover fill of a checked button", "QPushButton:checked:hover { background: #2040c0 }", true,
         {" [checked, hovered]"}},
        {"fills that keep both apart", "QPushButton:hover { background: #d0d0d0 }", true, {}},
    };
    for (const SCase& c : cases) {
        QWidget top;
        top.setStyleSheet(QStringLiteral("QWidget { background: #f0f0f0 }"
                                         "QPushButton { background: #f0f0f0; color: #2040c0; border: none }") +
                          QString::fromLatin1(c.m_pSheet));
        top.resize(240, 80);
        auto* b = new QPushButton(Disc(0x2040c0), QStringLiteral("Weiter"), &top);
        b->setIconSize(QSize(16, 16));
        b->setCheckable(c.m_bCheckable);
        b->setGeometry(20, 20, 160, 34);
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top, testutil::kPatienceMs)) << c.m_pName;
        readability::CProbe probe(QStringLiteral("probe"));
        probe.ReadWindow(&top, QStringLiteral("states"));
        // The program fits the icons of buttons to every fill they take
        // (gui/foundation/iconfit.h) once a main window made in this process
        // set that up, and keeps the drawn icon beside the one it shows: the
        // icon then reads in each state, and only the text shows them.
        const bool bFitted = b->property("iconFitDrawn").isValid();
        const auto counts = [bFitted](const QString& what) {
            return !(bFitted && what.contains(QLatin1String("icon of")));
        };
        QStringList expected;
        for (const char* state : c.m_States)
            for (const char* what :
                 {"icon of QPushButton \"Weiter\"", "part of icon of QPushButton \"Weiter\"", "QPushButton \"Weiter\""})
                if (counts(QString::fromUtf8(what) + QString::fromLatin1(state)))
                    expected << QString::fromUtf8(what) + QString::fromLatin1(state);
        QStringList found;
        for (const QString& l : probe.Lines())
            if (counts(l.section(QStringLiteral(" | "), 1, 1))) found << l.section(QStringLiteral(" | "), 1, 1);
        expected.sort();
        found.sort();
        EXPECT_EQ(found.join(QStringLiteral("; ")).toStdString(), expected.join(QStringLiteral("; ")).toStdString())
            << c.m_pName << ":\n"
            << probe.Lines().join('\n').toStdString();
        EXPECT_GT(probe.States(), 0) << c.m_pName;
        EXPECT_FALSE(b->underMouse()) << "the pointer was left on the button";
        EXPECT_FALSE(b->isChecked()) << "the check state was not put back";
    }
}

// A 16-pixel picture: two halves side by side, as many pixels each (the two
// sides of a side-by-side view).
QImage Halves(QRgb left, QRgb right)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 2; y < 14; ++y)
        for (int x = 1; x < 15; ++x) image.setPixel(x, y, 0xff000000u | (x < 8 ? left : right));
    return image;
}

// A 16-pixel picture: a 12-pixel body with a 4-pixel sign in its middle.
QImage SignOnBody(QRgb body, QRgb sign)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 2; y < 14; ++y)
        for (int x = 2; x < 14; ++x)
            image.setPixel(x, y, 0xff000000u | (x >= 6 && x < 10 && y >= 6 && y < 10 ? sign : body));
    return image;
}

QImage ThemePicture(const char* pName)
{
    return GUI::ThemeIcon(QString::fromLatin1(pName)).pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The picture with each colour of `map` (opaque RGB) turned into its
// partner; the opacity stays.
QImage Recoloured(const QImage& drawn, const std::vector<std::pair<QRgb, QRgb>>& map)
{
    QImage image = drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            for (const auto& [from, to] : map)
                if ((p & 0xffffffu) == from) image.setPixel(x, y, (p & 0xff000000u) | to);
        }
    return image;
}

// Icons read as a menu shows them, against the icon as drawn (the program
// keeps it beside the icon it shows). An icon reads by its outline or a
// large part of its shape, whatever its most frequent colour; a coloured
// part of it must not vanish into the fill; a symbol keeps 3:1 to what is
// around it or what it had as drawn; an icon that reads as drawn shows as
// drawn, and a moved colour keeps its hue. Each case names the kinds of
// lines the probe must write for it, none where the icon reads as the
// program should show it. The pictures "as the old fit drew them" repeat
// what the first icon fit made of them, colour for colour.
TEST(ReadabilityProbe, IconsReadAsDrawnOrMovedWithTheirHues)
{
    struct SCase
    {
        const char* m_pName;
        QImage m_Drawn;
        QRgb m_Fill;
        std::vector<std::pair<QRgb, QRgb>> m_Shown;  // colours moved from the drawn picture
        std::vector<const char*> m_Findings;         // kinds of lines, sorted
    };
    const SCase cases[] = {
        // Its light field reads 9:1, its orange bars too; its frame (the
        // most frequent colour) does not.
        {"zoom 4K, dark start style, as drawn", ThemePicture("ZOOM_uHD2"), 0x404b3e, {}, {}},
        {"zoom 4K, dark start style, as the old fit drew it: white frame, grey field, black bars",
         ThemePicture("ZOOM_uHD2"),
         0x404b3e,
         {{0x565866, 0xffffff}, {0x323340, 0xdfe0e3}, {0xbf8033, 0x3d3a39}, {0xd2b699, 0xa0a0a0},
          {0xe6edff, 0xa0a0a0}, {0xdcd2cc, 0xa0a0a0}},
         {"colours of icon of", "hue of icon of"}},
        {"zoom 2K, Style 4, its frame darkened", ThemePicture("ZOOM_uHD"), 0x899489,
         {{0x565866, 0x3a3b49}, {0x323340, 0x191925}}, {}},
        {"zoom 2K, Style 4, as the old fit drew it: its blue block black",
         ThemePicture("ZOOM_uHD"),
         0x899489,
         {{0xe6edff, 0x60636b}, {0x565866, 0x000000}, {0x323340, 0x000000}, {0x4c80cc, 0x000000},
          {0x99b6e6, 0x090d14}, {0x99b6e5, 0x090d14}, {0xbfd2f2, 0x252a32}},
         {"hue of icon of"}},
        {"options reset, Style 4, its arrow darker blue",
         ThemePicture("SetDefault"),
         0xa1a1a1,
         {{0x2e78c8, 0x00498a}, {0x96bbe3, 0x6589af}, {0x6299d5, 0x3268a1}, {0x5591d2, 0x24609e},
          {0xb0ccea, 0x7e99b5}, {0x7caadc, 0x4c78a8}, {0x3b80cb, 0x005095}, {0xa3c3e6, 0x7290b2},
          {0x4888ce, 0x135799}},
         {}},
        {"options reset, Style 4, as the old fit drew it: grey disc, black arrow at 2.33:1",
         ThemePicture("SetDefault"),
         0xa1a1a1,
         {{0xffffff, 0x494949}, {0x2e78c8, 0x000000}, {0xcaddf1, 0x2f343a}, {0x96bbe3, 0x10171e},
          {0xf1f6fb, 0x424445}, {0x6299d5, 0x000000}, {0x5591d2, 0x000000}, {0xe4eef8, 0x3c3f42}},
         {"hue of icon of"}},
        // The green dot on the checked green: 1.49:1, the red and blue ones
        // below 3:1 too: no part of it stands out.
        {"colour mode, checked, as drawn", ThemePicture("SRModeColor"), 0x6f8f6f, {},
         {"icon of", "part of icon of"}},
        // Its white half reads; its black half (as frequent) does not.
        {"exposure, a black and white split disc, dark start style", ThemePicture("Raw_Cat04_Luminance"),
         0x3b3b36, {}, {}},
        {"load video, dark free colour, as drawn", ThemePicture("loadVideo"), 0x272024, {}, {}},
        {"load video, dark free colour, its orange arrow grey",
         ThemePicture("loadVideo"),
         0x272024,
         {{0xf29926, 0x9b9b9b}, {0xda9b4a, 0x9b9b9b}, {0xca9d62, 0x9b9b9b}},
         {"colours of icon of", "hue of icon of"}},
        // Its blue half at 2.43:1 on the fill under the mouse, its frame
        // lower still: nothing but the orange half stands out.
        {"side by side, under the mouse in the dark start style", ThemePicture("SRCompare_DisplayType_2"),
         0x4f4f48, {}, {"icon of", "part of icon of"}},
        {"a split picture, a half near the fill", Halves(0xd98c40, 0x3a4a66), 0x303030, {}, {"part of icon of"}},
        {"a split picture, both halves clear", Halves(0xd98c40, 0x8cb4f0), 0x303030, {}, {}},
        // 1.77:1 as drawn, and shown so.
        {"a pale sign on a pale body", SignOnBody(0xffffff, 0x9fbfec), 0x272024, {}, {}},
        // The white sign stood 2.76:1 on the green as drawn, 2.30:1 on the
        // lighter green.
        {"continue, its disc lighter under the mouse, its sign left white",
         ThemePicture("ProgressContinue"),
         0x51514a,
         {{0x40b24c, 0x51c25b}, {0x2d8c39, 0x3e9b47}, {0x3dae4a, 0x4ebd59}, {0x257e32, 0x368d40},
          {0x1c6b29, 0x2d7937}, {0x4cb758, 0x5cc767}, {0x31963e, 0x42a54d}, {0x64c16e, 0x73d17d}},
         {"symbol in icon of"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.m_pName);
        ASSERT_FALSE(c.m_Drawn.isNull());
        const QImage shown = Recoloured(c.m_Drawn, c.m_Shown);
        QMenu menu;
        menu.setStyleSheet(QStringLiteral("QMenu { background: #%1; color: %2 }")
                               .arg(c.m_Fill, 6, 16, QLatin1Char('0'))
                               .arg(testutil::ContrastRatio(c.m_Fill, 0xff000000u) > 7.0 ? "#000000" : "#ffffff"));
        QAction* entry = menu.addAction(QIcon(QPixmap::fromImage(shown)), QStringLiteral("Eintrag"));
        entry->setProperty("drawnIcon", QVariant::fromValue(QIcon(QPixmap::fromImage(c.m_Drawn))));
        menu.popup(QPoint(100, 100));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu, testutil::kPatienceMs));
        readability::CProbe probe(QStringLiteral("probe"));
        probe.ReadMenu(&menu, QStringLiteral("icons"));
        menu.hide();
        QStringList found, expected;
        for (const QString& l : probe.Lines()) {
            const QString what = l.section(QStringLiteral(" | "), 1, 1);
            if (what.endsWith(QStringLiteral("icon of entry \"Eintrag\"")))
                found << what.chopped(int(strlen(" entry \"Eintrag\"")));
        }
        for (const char* f : c.m_Findings) expected << QString::fromLatin1(f);
        found.sort();
        EXPECT_EQ(found.join(QStringLiteral("; ")).toStdString(), expected.join(QStringLiteral("; ")).toStdString())
            << probe.Lines().join('\n').toStdString();
    }
}

// The frame of a check box's or radio button's indicator stands 3:1 from
// the ground around it, unchecked and checked: a frame (and fill) a few
// levels off the ground hides that the option is there.
TEST(ReadabilityProbe, IndicatorFramesStandOutFromTheirGround)
{
    struct SCase
    {
        const char* m_pName;
        bool m_bRadio;
        const char* m_pSheet;
        int m_iFailures;  // lines of the indicator's frame (unchecked, checked)
    };
    const SCase cases[] = {
        {"faint check box frame", false,
         "QCheckBox::indicator { width: 14px; height: 14px; border: 1px solid #727272; background: #6a6a6a }", 2},
        {"faint radio button frame", true,
         "QRadioButton::indicator { width: 14px; height: 14px; border: 1px solid #727272; border-radius: 7px;"
         " background: #6a6a6a }",
         2},
        {"faint only when unchecked", false,
         "QCheckBox::indicator { width: 14px; height: 14px; border: 1px solid #727272; background: #6a6a6a }"
         "QCheckBox::indicator:checked { border: 1px solid #f0f0f0; background: #f0f0f0 }",
         1},
        {"clear frame", false,
         "QCheckBox::indicator { width: 14px; height: 14px; border: 2px solid #f0f0f0; background: #666666 }", 0},
    };
    for (const SCase& c : cases) {
        QWidget top;
        top.setStyleSheet(QStringLiteral("QWidget { background: #666666; color: #ffffff }") +
                          QString::fromLatin1(c.m_pSheet));
        top.resize(240, 80);
        QAbstractButton* b = c.m_bRadio
                                 ? static_cast<QAbstractButton*>(new QRadioButton(QStringLiteral("Option"), &top))
                                 : new QCheckBox(QStringLiteral("Option"), &top);
        b->setGeometry(20, 20, 160, 30);
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top, testutil::kPatienceMs)) << c.m_pName;
        readability::CProbe probe(QStringLiteral("probe"));
        probe.ReadWindow(&top, QStringLiteral("indicator"));
        QStringList frames;
        for (const QString& l : probe.Lines())
            if (l.contains(QStringLiteral("frame of "))) frames << l;
        EXPECT_EQ(frames.size(), c.m_iFailures) << c.m_pName << ":\n" << probe.Lines().join('\n').toStdString();
        for (const QString& l : frames)
            EXPECT_LT(l.section(QStringLiteral(" | "), 5, 5).toDouble(), 1.3) << l.toStdString();
        EXPECT_FALSE(b->isChecked()) << "the check state was not put back";
    }
}

// The widget column of the probe's lines that start with `what`, sorted.
QStringList LinesOf(const readability::CProbe& probe, const QString& what)
{
    QStringList found;
    for (const QString& l : probe.Lines())
        if (l.section(QStringLiteral(" | "), 1, 1).startsWith(what)) found << l.section(QStringLiteral(" | "), 1, 1);
    found.sort();
    return found;
}

// A scroll bar's handle shows where a list stands: 3:1 from its groove by
// its fill or by its frame, at rest and under the mouse.
TEST(ReadabilityProbe, ScrollBarHandlesStandOutFromTheirGroove)
{
    struct SCase
    {
        const char* m_pName;
        const char* m_pSheet;
        std::vector<const char*> m_States;  // the states that must fail
    };
    const SCase cases[] = {
        {"faint handle", "QScrollBar::handle { background: #707070; border: none; min-height: 20px }", {"", " [hovered]"}},
        {"faint handle in a faint frame",
         "QScrollBar::handle { background: #707070; border: 1px solid #787878; min-height: 20px }",
         {"", " [hovered]"}},
        {"faint handle in a clear frame",
         "QScrollBar::handle { background: #707070; border: 1px solid #f0f0f0; min-height: 20px }",
         {}},
        {"clear handle", "QScrollBar::handle { background: #e0e0e0; border: none; min-height: 20px }", {}},
        {"faint only under the mouse",
         "QScrollBar::handle { background: #e0e0e0; border: none; min-height: 20px }"
         "QScrollBar::handle:hover { background: #6c6c6c }",
         {" [hovered]"}},
    };
    for (const SCase& c : cases) {
        QWidget top;
        top.setStyleSheet(QStringLiteral("QWidget { background: #666666; color: #ffffff }"
                                         "QScrollBar:vertical { background: #666666; width: 14px; border: none }"
                                         "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px }"
                                         "QScrollBar::add-page, QScrollBar::sub-page { background: none }") +
                          QString::fromLatin1(c.m_pSheet));
        top.resize(260, 200);
        auto* list = new QListWidget(&top);
        for (int i = 0; i < 80; ++i) list->addItem(QStringLiteral("Vorlage %1").arg(i + 1));
        list->setGeometry(20, 20, 200, 160);
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top, testutil::kPatienceMs)) << c.m_pName;
        readability::CProbe probe(QStringLiteral("probe"));
        probe.ReadWindow(&top, QStringLiteral("bars"));
        QStringList expected;
        for (const char* state : c.m_States)
            expected << QStringLiteral("handle of QScrollBar of QListWidget") + QString::fromLatin1(state);
        expected.sort();
        EXPECT_EQ(LinesOf(probe, QStringLiteral("handle of ")).join("; ").toStdString(),
                  expected.join("; ").toStdString())
            << c.m_pName << ":\n"
            << probe.Lines().join('\n').toStdString();
        EXPECT_GT(probe.States(), 0) << c.m_pName;
    }
}

// The check indicators of a list's items read as a check box's: their
// frame (or fill) 3:1 from the row, checked and unchecked (the other state
// drawn by the list's style where the item shows).
TEST(ReadabilityProbe, CheckIndicatorsOfAListStandOutFromTheirRows)
{
    struct SCase
    {
        const char* m_pName;
        const char* m_pSheet;
        std::vector<const char*> m_Failures;  // lines of the indicators' frames
    };
    const char* const faint = "QListView::indicator { width: 11px; height: 11px; border: 1px solid #727272;"
                              " background: #6a6a6a }";
    const SCase cases[] = {
        {"faint in both states",
         faint,
         {"frame of QListWidget \"Rauschen\" [checked]", "frame of QListWidget \"Rauschen\" [unchecked]",
          "frame of QListWidget \"Schärfen\" [checked]", "frame of QListWidget \"Schärfen\" [unchecked]"}},
        {"faint only unchecked",
         "QListView::indicator { width: 11px; height: 11px; border: 1px solid #727272; background: #6a6a6a }"
         "QListView::indicator:checked { border: 1px solid #f0f0f0; background: #f0f0f0 }",
         {"frame of QListWidget \"Rauschen\" [unchecked]", "frame of QListWidget \"Schärfen\" [unchecked]"}},
        {"clear frames",
         "QListView::indicator { width: 11px; height: 11px; border: 2px solid #f0f0f0; background: #666666 }",
         {}},
    };
    for (const SCase& c : cases) {
        QWidget top;
        top.setStyleSheet(QStringLiteral("QWidget { background: #666666; color: #ffffff }") +
                          QString::fromLatin1(c.m_pSheet));
        top.resize(260, 120);
        auto* list = new QListWidget(&top);
        for (const auto& [text, state] : {std::pair{"Schärfen", Qt::Checked}, std::pair{"Rauschen", Qt::Unchecked}}) {
            auto* item = new QListWidgetItem(QString::fromUtf8(text), list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(state);
        }
        list->setGeometry(20, 20, 200, 80);
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top, testutil::kPatienceMs)) << c.m_pName;
        readability::CProbe probe(QStringLiteral("probe"));
        probe.ReadWindow(&top, QStringLiteral("list"));
        QStringList expected;
        for (const char* f : c.m_Failures) expected << QString::fromUtf8(f);
        expected.sort();
        EXPECT_EQ(LinesOf(probe, QStringLiteral("frame of ")).join("; ").toStdString(),
                  expected.join("; ").toStdString())
            << c.m_pName << ":\n"
            << probe.Lines().join('\n').toStdString();
        EXPECT_EQ(list->item(0)->checkState(), Qt::Checked) << "the check state was changed";
    }
}

// The variant browser's dashed mark of its current tile stands 3:1 from
// the view's fill: read as the browser draws it, and with its pixels
// repainted as a fault would leave them.
TEST(ReadabilityProbe, TheVariantBrowsersMarkStandsOutFromTheViewsFill)
{
    struct SCase
    {
        const char* m_pName;
        QRgb m_Fill;  // the view's fill repainted (0: as drawn)
        QRgb m_Mark;  // the mark repainted (0: as drawn)
        double m_dMost;  // the line's ratio at most (0: no line)
    };
    const SCase cases[] = {
        {"as drawn", 0, 0, 0.0},
        {"the old green on a light grey fill", 0x9a9a9a, 0x407f40, 1.8},
        {"a few levels off the fill", 0, 0x01, 1.2},
        {"no mark", 0, 0x02, 1.0},
    };
    std::vector<std::vector<unsigned char>> pictures;
    for (const SCase& c : cases) {
        HDRAlgorithmBrowser browser(nullptr);
        pictures.clear();
        for (int i = 0; i < 6; ++i) {
            pictures.emplace_back(size_t(60 * 40 * 3), static_cast<unsigned char>(60 + 30 * i));
            browser.SetVariantImage(pictures.back().data(), i, 60, 40);
        }
        browser.SetNumberOfVariants(6);
        browser.m_iCurrent = 4;
        browser.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser, testutil::kPatienceMs)) << c.m_pName;
        // Grown in and held still: the frame is the one the probe reads.
        ASSERT_NE(browser.m_pFrameTimer, nullptr);
        browser.m_pFrameTimer->stop();
        for (int i = 0; i < 120; ++i) browser.calcView();
        QImage frame = browser.m_pViewLabel->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb fill = frame.pixel(1, 1) | 0xff000000u;
        const QRgb mark = HDRAlgorithmBrowser::MarkColour(fill) | 0xff000000u;
        // 0x01: the fill's own grey a few levels lighter; 0x02: the fill.
        const QRgb newMark = c.m_Mark == 0x01   ? qRgb(qRed(fill) + 6, qGreen(fill) + 6, qBlue(fill) + 6)
                             : c.m_Mark == 0x02 ? (c.m_Fill ? c.m_Fill : fill)
                                                : c.m_Mark;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb p = frame.pixel(x, y) | 0xff000000u;
                if (p == fill && c.m_Fill) frame.setPixel(x, y, c.m_Fill | 0xff000000u);
                if (p == mark && c.m_Mark) frame.setPixel(x, y, newMark | 0xff000000u);
            }
        browser.m_pViewLabel->setPixmap(QPixmap::fromImage(frame));
        readability::CProbe probe(QStringLiteral("probe"));
        probe.ReadWindow(&browser, QStringLiteral("browser"));
        browser.hide();
        const QStringList found = LinesOf(probe, QStringLiteral("mark of the current variant"));
        QStringList lines;
        for (const QString& l : probe.Lines())
            if (l.contains(QStringLiteral("mark of the current variant"))) lines << l;
        if (c.m_dMost == 0.0) {
            EXPECT_TRUE(found.isEmpty()) << c.m_pName << ":\n" << lines.join('\n').toStdString();
            continue;
        }
        EXPECT_EQ(lines.size(), 1) << c.m_pName << ":\n" << probe.Lines().join('\n').toStdString();
        if (lines.size() != 1) continue;
        EXPECT_LE(lines[0].section(QStringLiteral(" | "), 5, 5).toDouble(), c.m_dMost) << lines[0].toStdString();
    }
}

std::vector<SLook> GroupLooks()
{
    std::vector<SLook> looks(std::begin(kLooks), std::end(kLooks));
    looks.insert(looks.end(), std::begin(kMidLooks), std::end(kMidLooks));
    return looks;
}

std::string LookName(const ::testing::TestParamInfo<SLook>& info) { return info.param.m_pName; }

// An input field shows where it is by its edge or its fill, 3:1 from the
// ground around it: an empty text field, a spin box, a combo box and a text
// box whose frame and fill lie a few levels off the window cannot be seen.
// A read-only text box is no field; the text part of a spin box is read with
// it.
TEST(ReadabilityProbe, InputFieldsStandOutFromTheirGround)
{
    struct SCase
    {
        const char* m_pName;
        std::function<QWidget*(QWidget*)> m_Make;
        const char* m_pSheet;
        std::vector<const char*> m_Failures;  // the widget columns that must fail
    };
    const char* const faint =
        "QLineEdit, QSpinBox, QComboBox, QTextEdit { border: 1px solid #727272; background: #6a6a6a; }";
    const auto line = [](QWidget* top) { return new QLineEdit(top); };
    const SCase cases[] = {
        {"faint empty text field", line, faint, {"edge of QLineEdit"}},
        {"clear frame", line, "QLineEdit { border: 1px solid #e0e0e0; background: #6a6a6a; }", {}},
        {"no frame, clear fill", line, "QLineEdit { border: none; background: #1a1a1a; }", {}},
        {"faint spin box", [](QWidget* top) { return new QSpinBox(top); }, faint, {"edge of QSpinBox \"0\""}},
        {"faint combo box",
         [](QWidget* top) {
             auto* c = new QComboBox(top);
             c->addItem(QStringLiteral("Deutsch"));
             return c;
         },
         faint,
         {"edge of QComboBox \"Deutsch\"", "edge of QComboBox \"Deutsch\" [hovered]"}},
        {"faint text box", [](QWidget* top) { return new QTextEdit(top); }, faint, {"edge of QTextEdit"}},
        {"faint read-only text box",
         [](QWidget* top) {
             auto* t = new QTextEdit(top);
             t->setReadOnly(true);
             return t;
         },
         faint,
         {}},
    };
    for (const SCase& c : cases) {
        QWidget top;
        top.setStyleSheet(QStringLiteral("QWidget { background: #666666; color: #ffffff }") +
                          QString::fromLatin1(c.m_pSheet));
        top.resize(300, 120);
        QWidget* field = c.m_Make(&top);
        field->setGeometry(30, 30, 200, field->inherits("QTextEdit") ? 60 : 26);
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top, testutil::kPatienceMs)) << c.m_pName;
        readability::CProbe probe(QStringLiteral("probe"));
        probe.ReadWindow(&top, QStringLiteral("fields"));
        QStringList expected;
        for (const char* f : c.m_Failures) expected << QString::fromLatin1(f);
        EXPECT_EQ(LinesOf(probe, QStringLiteral("edge of ")).join("; ").toStdString(),
                  expected.join("; ").toStdString())
            << c.m_pName << ":\n"
            << probe.Lines().join('\n').toStdString();
        for (const QString& l : probe.Lines()) {
            if (l.contains(QStringLiteral("edge of "))) {
                EXPECT_LT(l.section(QStringLiteral(" | "), 5, 5).toDouble(), 1.3) << l.toStdString();
            }
        }
    }
}

// A progress bar's chunk stands 3:1 from its trough, read with the bar half
// full (also one that shows no progress yet), row by row where either is a
// gradient; the bar keeps its value and its text.
TEST(ReadabilityProbe, ProgressChunksStandOutFromTheirTrough)
{
    struct SCase
    {
        const char* m_pName;
        const char* m_pSheet;
        int m_iValue;
        bool m_bFails;
    };
    const char* const trough = "QProgressBar { background: #666666; border: 1px solid #e0e0e0; }";
    const SCase cases[] = {
        {"faint chunk", "QProgressBar::chunk { background: #787878; }", 30, true},
        {"faint chunk, no progress yet", "QProgressBar::chunk { background: #787878; }", -1, true},
        {"clear chunk", "QProgressBar::chunk { background: #e8e8e8; }", 30, false},
        {"a gradient chunk faint at its foot",
         "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e8e8e8, stop:0.6 #e8e8e8, "
         "stop:1 #6e6e6e); }",
         30, true},
    };
    for (const SCase& c : cases) {
        QWidget top;
        top.setStyleSheet(QStringLiteral("QWidget { background: #666666; color: #ffffff }") + QLatin1String(trough) +
                          QLatin1String(c.m_pSheet));
        top.resize(300, 80);
        auto* bar = new QProgressBar(&top);
        bar->setGeometry(20, 20, 240, 24);
        bar->setRange(0, 100);
        if (c.m_iValue >= 0) bar->setValue(c.m_iValue);
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top, testutil::kPatienceMs)) << c.m_pName;
        readability::CProbe probe(QStringLiteral("probe"));
        probe.ReadWindow(&top, QStringLiteral("bar"));
        EXPECT_EQ(LinesOf(probe, QStringLiteral("chunk of ")).join("; ").toStdString(),
                  c.m_bFails ? std::string("chunk of QProgressBar") : std::string())
            << c.m_pName << ":\n"
            << probe.Lines().join('\n').toStdString();
        EXPECT_EQ(bar->value(), c.m_iValue) << c.m_pName << ": the value was not put back";
        EXPECT_TRUE(bar->isTextVisible()) << c.m_pName;
    }
}

// A row of an item view reads as text when selected too: the probe draws
// the first row that is not selected as the view draws a selected one. A
// selection fill that white text does not read on (Qt's own blue where a
// sheet names none) fails; the selection is left as it was.
TEST(ReadabilityProbe, SelectedRowsReadAsText)
{
    struct SCase
    {
        const char* m_pName;
        const char* m_pSheet;
        bool m_bFails;
    };
    const SCase cases[] = {
        {"white on a light blue",
         "QListView { selection-background-color: #6aa0e0; selection-color: #ffffff; }", true},
        {"white on a dark blue", "QListView { selection-background-color: #20407f; selection-color: #ffffff; }", false},
    };
    for (const SCase& c : cases) {
        QWidget top;
        top.setStyleSheet(QStringLiteral("QWidget { background: #303030; color: #ffffff }") +
                          QLatin1String(c.m_pSheet));
        top.resize(260, 140);
        auto* list = new QListWidget(&top);
        for (const char* text : {"Schärfen", "Rauschen", "Körnung"}) list->addItem(QString::fromUtf8(text));
        list->setGeometry(20, 20, 200, 100);
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top, testutil::kPatienceMs)) << c.m_pName;
        QApplication::setActiveWindow(&top);
        readability::CProbe probe(QStringLiteral("probe"));
        probe.ReadWindow(&top, QStringLiteral("list"));
        EXPECT_EQ(LinesOf(probe, QStringLiteral("selected ")).join("; ").toStdString(),
                  c.m_bFails ? std::string("selected QListWidget \"Schärfen\"") : std::string())
            << c.m_pName << ":\n"
            << probe.Lines().join('\n').toStdString();
        EXPECT_TRUE(list->selectedItems().isEmpty()) << c.m_pName << ": the probe selected a row";
    }
}

// A 16-pixel disc of one colour, as the only picture of an icon's mode.
QPixmap DiscPicture(QRgb colour)
{
    return Disc(colour).pixmap(16, 16);
}

// A disabled control is told from its enabled twin: its text (or icon)
// stands out from its fill by two thirds of the twin's contrast at most. A
// disabled menu entry is read against the enabled entries of its menu, a
// disabled button against itself enabled (a button in a disabled group
// with the group), which the probe gives back disabled. Each case names
// the kinds of widget lines that must fail.
TEST(ReadabilityProbe, DisabledControlsAreToldFromTheirEnabledTwins)
{
    // On #303030: #c0c0c0 stands 8.3:1, #9a9a9a 5.4:1, #707070 2.9:1.
    struct SCase
    {
        const char* m_pName;
        const char* m_pSheet;
        QRgb m_DisabledIcon;  // 0: no icon
        bool m_bInGroup;      // the button's holder is what is disabled
        std::vector<const char*> m_Failures;
    };
    const char* const enabled = "QPushButton { color: #c0c0c0; background: #303030; border: none; }";
    const SCase cases[] = {
        {"text near its twin's", "QPushButton:disabled { color: #b0b0b0; }", 0, false, {"QPushButton"}},
        {"text stronger than its twin's", "QPushButton:disabled { color: #f0f0f0; }", 0, false, {"QPushButton"}},
        {"text clearly fainter", "QPushButton:disabled { color: #707070; }", 0, false, {}},
        {"text near its twin's, in a disabled group", "QPushButton:disabled { color: #b0b0b0; }", 0, true,
         {"QPushButton"}},
        {"icon stronger than its twin's", "QPushButton:disabled { color: #707070; }", 0xf0f0f0, false,
         {"icon of QPushButton"}},
        {"icon clearly fainter", "QPushButton:disabled { color: #707070; }", 0x505050, false, {}},
    };
    for (const SCase& c : cases) {
        QWidget top;
        top.setStyleSheet(QStringLiteral("QWidget { background: #303030; color: #ffffff }") + QLatin1String(enabled) +
                          QLatin1String(c.m_pSheet));
        top.resize(260, 100);
        auto* group = new QWidget(&top);
        group->setGeometry(10, 10, 240, 80);
        auto* b = new QPushButton(QStringLiteral("Speichern"), group);
        b->setGeometry(20, 20, 180, 34);
        if (c.m_DisabledIcon) {
            QIcon icon;
            icon.addPixmap(DiscPicture(0x9a9a9a), QIcon::Normal);
            icon.addPixmap(DiscPicture(c.m_DisabledIcon), QIcon::Disabled);
            b->setIcon(icon);
            b->setIconSize(QSize(16, 16));
        }
        (c.m_bInGroup ? group : static_cast<QWidget*>(b))->setEnabled(false);
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top, testutil::kPatienceMs)) << c.m_pName;
        readability::CProbe probe(QStringLiteral("probe"));
        probe.ReadWindow(&top, QStringLiteral("twins"));
        // Once a main window made in this process set up the icon fit
        // (gui/foundation/iconfit.h), a button's inactive icon is the fit's
        // own, told from the active one whatever the icon's own says.
        const bool bFitted = b->property("iconFitDrawn").isValid();
        QStringList found, expected;
        for (const QString& l : probe.Lines()) {
            const QString what = l.section(QStringLiteral(" | "), 1, 1);
            if (what.contains(QStringLiteral("[disabled"))) found << what.section(QStringLiteral(" \""), 0, 0);
        }
        for (const char* f : c.m_Failures)
            if (!bFitted || !QLatin1String(f).startsWith(QLatin1String("icon of"))) expected << QString::fromLatin1(f);
        found.sort();
        EXPECT_EQ(found.join("; ").toStdString(), expected.join("; ").toStdString())
            << c.m_pName << ":\n"
            << probe.Lines().join('\n').toStdString();
        EXPECT_FALSE(b->isEnabled()) << c.m_pName << ": the button was left enabled";
        EXPECT_FALSE((c.m_bInGroup ? group : static_cast<QWidget*>(b))->isEnabled()) << c.m_pName;
    }
    // A menu: the disabled entry against the weakest of the enabled ones.
    struct SMenuCase
    {
        const char* m_pName;
        const char* m_pDisabledInk;
        bool m_bFails;
    };
    const SMenuCase menus[] = {
        {"disabled entry near the enabled ones", "#b0b0b0", true},
        {"disabled entry clearly fainter", "#707070", false},
    };
    for (const SMenuCase& c : menus) {
        QMenu menu;
        menu.setStyleSheet(QStringLiteral("QMenu { background: #303030; color: #c0c0c0; }"
                                          "QMenu::item:disabled { color: %1; }")
                               .arg(QLatin1String(c.m_pDisabledInk)));
        menu.addAction(QStringLiteral("Foto laden"));
        menu.addAction(QStringLiteral("Video speichern"))->setEnabled(false);
        menu.addAction(QStringLiteral("Beenden"));
        menu.popup(QPoint(100, 100));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu, testutil::kPatienceMs));
        readability::CProbe probe(QStringLiteral("probe"));
        probe.ReadMenu(&menu, QStringLiteral("menu"));
        menu.hide();
        const QStringList found = LinesOf(probe, QStringLiteral("entry \"Video speichern\" [disabled"));
        EXPECT_EQ(found.size(), c.m_bFails ? 1 : 0) << c.m_pName << ":\n" << probe.Lines().join('\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, Readability, ::testing::ValuesIn(GroupLooks()), LookName);
INSTANTIATE_TEST_SUITE_P(Looks, ReadabilityCrawl, ::testing::ValuesIn(kLooks), LookName);

}  // namespace

}  // namespace readability_test
