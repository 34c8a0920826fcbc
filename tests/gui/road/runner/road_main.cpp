// Main of the road test: the build's own fonts, a fresh temporary HOME, an
// offscreen screen of 1920 x 1080, and the program's own start-up
// (BrivexMain) with the photo on its command line. Once the main window
// shows, the tests run inside the program's event loop; then the loop ends
// and the program shuts down as usual. Texts shown without an English
// translation fail the run (tests/common/translation_recorder.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QSplashScreen>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/startup.h"
#include "gui/foundation/modalseam.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"
#include "tests/common/translation_recorder.h"
#include "tests/gui/road/runner/road_main.h"

#ifdef __SANITIZE_ADDRESS__
// The leak checker's tracer crashes on dynamic TLS with g++ 12: see
// tests/common/test_main.cpp.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

namespace {

bool g_bStartProgram = false;
int g_iTestResult = 1;
QStringList g_Unanswered;

void RunTestsWhenWindowShows()
{
    // The main window shows once the event loop runs.
    auto* pPoll = new QTimer(qApp);
    pPoll->setInterval(100);
    QObject::connect(pPoll, &QTimer::timeout, [pPoll] {
        QWidget* pWindow = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("HDRMainWindow") && w->isVisible()) pWindow = w;
        if (!pWindow) return;
        pPoll->stop();
        pPoll->deleteLater();
        g_iTestResult = RUN_ALL_TESTS();
        // Shut-down asks nobody either.
        GUI::SetModalAnswerMode([](const GUI::SModalRequest&) {});
        QCoreApplication::exit(0);
    });
    pPoll->start();
}

// What stood on screen when the main window first showed.
class StartWatcher : public QObject
{
public:
    using QObject::QObject;
    bool m_bSplashShown = false;
    bool m_bWindowShown = false;
    bool m_bSplashOverWindow = false;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() != QEvent::Show) return false;
        if (qobject_cast<QSplashScreen*>(pObject)) m_bSplashShown = true;
        if (!m_bWindowShown && pObject->inherits("HDRMainWindow")) {
            m_bWindowShown = true;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<QSplashScreen*>(w) && w->isVisible()) m_bSplashOverWindow = true;
        }
        return false;
    }
};
StartWatcher* g_pStartWatcher = nullptr;

void OnApplicationCreated()
{
    if (!g_bStartProgram) return;
    // Before start-up installs the program's translator, which is then asked first.
    testutil::InstallTranslationRecorder();
    g_pStartWatcher = new StartWatcher(qApp);
    qApp->installEventFilter(g_pStartWatcher);
    QMetaObject::invokeMethod(qApp, &RunTestsWhenWindowShows, Qt::QueuedConnection);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(OnApplicationCreated)

namespace roadtest {
QStringList UnansweredBeforeTests() { return g_Unanswered; }
bool SplashShownBeforeWindow() { return g_pStartWatcher && g_pStartWatcher->m_bSplashShown; }
bool SplashOpenWhenWindowShowed() { return g_pStartWatcher && g_pStartWatcher->m_bSplashOverWindow; }
}  // namespace roadtest

int main(int argc, char** argv)
{
    if (!testutil::PinFontSet()) return 2;
    testutil::PinMachineMemory();
    testutil::PinHashOrder();
    ::testing::InitGoogleTest(&argc, argv);
    testutil::InstallFailureSummary();
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    testutil::SetUpTestHome(argc, argv);
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    // A screen the size of a common desktop, so docks and panels get the room
    // they have for a user; a real display given from outside is kept.
    const char* szPlatform = std::getenv("QT_QPA_PLATFORM");
    if (!szPlatform || std::strcmp(szPlatform, "offscreen") == 0) {
        const QString config = QString::fromStdString(testutil::TestHome()) + "/offscreen.json";
        QFile f(config);
        if (f.open(QIODevice::WriteOnly))
            f.write("{\"screens\": [{\"name\": \"road\", \"x\": 0, \"y\": 0, \"width\": 1920, \"height\": 1080, "
                    "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
        f.close();
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit().constData(), 1);
    }

    testutil::InstallModalAnswerMode();
    // Until the tests run, a box or dialog is noted and cancelled, never waited for.
    GUI::SetModalAnswerMode([](const GUI::SModalRequest& r) {
        g_Unanswered << (r.m_pDialog ? r.m_pDialog->windowTitle() : r.m_strCaption);
    });

    std::vector<std::string> args = {argv[0], roadtest::kFirstPhoto};
    std::vector<char*> argp;
    for (std::string& a : args) argp.push_back(a.data());
    argp.push_back(nullptr);
    g_bStartProgram = true;
    const int rc = BrivexMain(int(args.size()), argp.data());
    const int untranslated = testutil::ReportUntranslatedTexts();

    testutil::RemoveTestHome();
    if (rc != 0) return rc;
    return g_iTestResult != 0 ? g_iTestResult : (untranslated != 0 ? 1 : 0);
}
