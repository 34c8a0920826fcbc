#include "app/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSplashScreen>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

#include "app/appstart.h"
#include "app/hdrapplication.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"
#include "gui/foundation/globalstate.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/windowsregistryhelper.h"
#include "platform/pl_family.h"
#include "platform/pl_osinfo.h"
#include "platform/pl_settingsfile.h"

std::ofstream g_StartupLogStream;
std::streambuf* g_SavedCoutBuffer = nullptr;

namespace {

const char* const kSeparator = "_____________________________________________________________";
int g_iProbeTimeoutMs = 30000;

QString UserFile(const char* pszName) { return Helper::GetUserFolder() + QLatin1String(pszName); }

QStringList ArgumentList(int argc, char** argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    return args;
}

}  // namespace

void OpenStartupLog()
{
    g_SavedCoutBuffer = std::cout.rdbuf();
    QDir().mkpath(Helper::GetUserFolder());
    g_StartupLogStream.open(QFile::encodeName(UserFile("startup.log")).constData(),
                            std::ios::out | std::ios::trunc);
    std::cout.rdbuf(g_StartupLogStream.rdbuf());
}

void CloseStartupLog()
{
    std::cout.flush();
    if (g_SavedCoutBuffer) std::cout.rdbuf(g_SavedCoutBuffer);
    g_SavedCoutBuffer = nullptr;
    if (g_StartupLogStream.is_open()) g_StartupLogStream.close();
}

void FreeImageMessageHandler(FREE_IMAGE_FORMAT fif, const char* pszMessage)
{
    std::printf("\n*** ");
    if (fif != FIF_UNKNOWN) std::printf("%s Format\n", FreeImage_GetFormatFromFIF(fif));
    std::printf("%s\n", pszMessage ? pszMessage : "");
    std::printf(" ***\n");
}

void RunInstallerMode(int argc, char** argv)
{
    QString locale;
    if (argc > 2) {
        if (std::strcmp(argv[2], "-Lang_DE") == 0) locale = QStringLiteral("de_DE");
        if (std::strcmp(argv[2], "-Lang_EN") == 0) locale = QStringLiteral("en_GB");
        if (std::strcmp(argv[2], "-Lang_FR") == 0) locale = QStringLiteral("fr_FR");
    }
    if (locale.isEmpty()) return;
    QDir().mkpath(Helper::GetUserFolder());
    platform::CSettingsFile settings(UserFile("language.ini"));
    settings.setValue(QStringLiteral("locale"), locale);
}

bool OpenPartnerPage()
{
    const QString linkFile = QDir::current().absoluteFilePath(QStringLiteral("settings/link_brivex.ini"));
    if (!QFile::exists(linkFile)) return false;
    const QString address =
        QSettings(linkFile, QSettings::IniFormat).value(QStringLiteral("openbrowserpage"), QString()).toString();
    if (address.isEmpty()) return false;

    bool bOpen = true;
    const QString oemFile = UserFile("oem.ini");
    QSettings oem(oemFile, QSettings::IniFormat);
    if (QFile::exists(oemFile)) {
        const uint loaded = oem.value(QStringLiteral("loaded"), 0u).toUInt() + 1u;
        oem.setValue(QStringLiteral("loaded"), loaded);
        bOpen = loaded <= 2u;
    } else {
        oem.setValue(QStringLiteral("loaded"), 1u);
    }
    oem.sync();
    if (!bOpen) return false;

    // The link file lies beside the program but is plain text anyone with
    // access to the folder can change: only web addresses are opened.
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        std::cout << "Partner page not opened (no web address): " << address.toLocal8Bit().constData() << std::endl;
        return false;
    }
    return GUI::OpenUrl(url);
}

namespace {

// Qt's catalogue. Qt 6 asks for the type it shows for a folder or a drive in
// the context "QAbstractFileIconProvider", which the catalogues of this Qt
// release do not hold; the file dialog's own entries of the same texts answer.
class CQtBaseTranslator : public QTranslator
{
public:
    QString translate(const char* pContext, const char* pSource, const char* pDisambiguation, int n) const override
    {
        QString text = QTranslator::translate(pContext, pSource, pDisambiguation, n);
        if (text.isEmpty() && pContext && qstrcmp(pContext, "QAbstractFileIconProvider") == 0)
            text = QTranslator::translate("QFileDialog", pSource, pDisambiguation, n);
        return text;
    }
};

}  // namespace

bool InstallQtTranslations(const QString& strLocale)
{
    // Qt's formats follow the program's language, not the system's: sizes and
    // dates in the file dialogs, the file types the MIME database names.
    const QLocale locale(strLocale);
    if (locale.language() != QLocale::C) QLocale::setDefault(locale);

    // Lives as long as the application; a second call replaces the language.
    static CQtBaseTranslator s_Translator;
    QCoreApplication::removeTranslator(&s_Translator);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!s_Translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        std::cout << "Qt translation not found: qtbase_" << strLocale.toLocal8Bit().constData() << " in "
                  << folder.toLocal8Bit().constData() << std::endl;
        return false;
    }
    QCoreApplication::installTranslator(&s_Translator);
    std::cout << "Qt translation: " << s_Translator.filePath().toLocal8Bit().constData() << std::endl;
    return true;
}

QString OpenCLProbePath() { return QDir::current().absoluteFilePath(QStringLiteral("OpenCLCheck")); }

void SetOpenCLProbeTimeoutMs(int iMs) { g_iProbeTimeoutMs = iMs; }
int OpenCLProbeTimeoutMs() { return g_iProbeTimeoutMs; }

int RunOpenCLProbe(const QString& strProgram, int iTimeoutMs)
{
    QProcess probe;
    probe.setProgram(strProgram);
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.setStandardOutputFile(QProcess::nullDevice());
    probe.start();
    if (!probe.waitForStarted()) return -2;
    if (!probe.waitForFinished(iTimeoutMs)) {
        // A probe that hangs in a driver counts as a crashed one.
        probe.kill();
        probe.waitForFinished();
        return -1;
    }
    if (probe.exitStatus() != QProcess::NormalExit) return -1;
    return probe.exitCode();
}

int DecideCalculationMode(int iProbeResult)
{
    int flag = 0;
    OpenCLManager* pManager = OpenCLManager::instance();
    if (iProbeResult != 0) {
        flag = -1;
    } else if (!pManager->loadLibrary()) {
        flag = -1;
    } else {
        const int e = pManager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
        std::cout << "g_OpenCLManager.setMaxMemAllocSize finished, error: " << e << std::endl;
        if (e != 0) {
            flag = -1;
        } else {
            std::cout << "call MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU)" << std::endl;
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
            std::cout << "OpenCL GPU -> possible maximum picture size: "
                      << MP_UI_GetMaxPictureSize(MP_CALCMODE_OPENCL_GPU) << " Megapixel" << std::endl;
            std::cout << "call MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU,0.0)" << std::endl;
            MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
            std::cout << "call g_OpenCLManager.init(MP_CALCMODE_OPENCL_GPU)" << std::endl;
            if (pManager->init(MP_CALCMODE_OPENCL_GPU) != 0) flag = -1;
        }
    }

    std::cout << "siErrorFlag: " << flag << std::endl;
    if (flag == -1) {
        std::cout << "OpenCL init failed" << std::endl;
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        std::cout << "call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)" << std::endl;
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    } else {
        std::cout << "OpenCL init successful" << std::endl;
        std::cout << "call MP_UI_SetCalcForceMode(MP_CALCMODE_NONE)" << std::endl;
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    }
    std::cout << kSeparator << std::endl;
    std::cout << "OpenCL initialisation finished" << std::endl;
    return flag;
}

QString OperatingSystemDescription()
{
    return QString::fromStdString(platform::SystemName()) + QStringLiteral(" (x64 Client)");
}

void RegisterFamilyApplication()
{
    platform::FamilyRegistration reg;
    reg.programDir = QCoreApplication::applicationDirPath().toStdString();
    reg.ownExecutable = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    reg.family = 16;
    reg.program = 3;
    reg.major = 1;
    reg.minor = 16;
    reg.build = 3734;
    const QString ini = QDir::homePath() + QStringLiteral("/") + QStringLiteral("ProjectData") + QStringLiteral("/") +
                        QStringLiteral("Brivex Kavo") + QStringLiteral(".ini");
    platform::WriteFamilyRegistration(ini.toStdString(), reg);
}

void RegisterProjectFileType()
{
    RegisterProjectFileTypeForUser();
}

int BrivexMain(int argc, char** argv)
{
    ChooseHeadlessPlatformIfNeeded();
    const double startMark = MP_TimerStart();
    const QString key = InstanceKeyForVersion(1, 3);
    auto pApp = std::make_unique<HDRApplication>(argc, argv, key);
    QCoreApplication::setOrganizationName(QStringLiteral("Norvane"));
    RegisterFamilyApplication();

    if (argc > 1 && std::strcmp(argv[1], "-InitializeAndExit") == 0) {
        RunInstallerMode(argc, argv);
        pApp.reset();
        return 0;
    }

    // Names on the command line are the user's, relative to the folder the
    // program was started from, which stops being current below.
    const QString arguments = CommandLineText(ArgumentList(argc, argv), QDir::currentPath());
    auto logIdentity = [&key]() {
        std::cout << "Programm-ID: " << key.toLocal8Bit().constData() << std::endl;
        std::cout << "Programm-Version: " << 1 << "." << 16 << "." << 3734 << std::endl;
    };

    if (pApp->isRunning()) {
        // The start-up log belongs to the running instance: this start
        // reports on its own standard output only.
        logIdentity();
        std::cout << "Application already running: terminating" << std::endl;
        std::cout << "SendMessage: " << arguments.toLocal8Bit().constData() << std::endl;
        pApp->sendMessage(arguments);
        pApp.reset();
        return 0;
    }

    OpenStartupLog();
    logIdentity();

    QDir().mkpath(Helper::GetUserFolder());
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    OpenPartnerPage();

    CRuntimeState::instance()->SelectLanguage();
    QCoreApplication::installTranslator(&CRuntimeState::instance()->m_translator);
    InstallQtTranslations(CRuntimeState::instance()->m_strLocale);
    std::cout << std::endl;

    auto pSplashPixmap = std::make_unique<QPixmap>(QStringLiteral("images/brivexstartuppro.png"));
    auto pSplash = std::make_unique<QSplashScreen>(*pSplashPixmap);
    pSplash->show();
    pSplash->showMessage(QCoreApplication::translate("SplashScreen", "Initialisiere System") + QStringLiteral("\r\n"),
                         Qt::AlignHCenter | Qt::AlignBottom, QColor(240, 240, 240, 255));
    QCoreApplication::processEvents();

    const QString systemDescription = OperatingSystemDescription();
    std::cout << systemDescription.toLocal8Bit().constData() << std::endl;
    std::cout << "QSysInfo::WindowsVersion: " << platform::SystemVersionNumber() << std::endl;

    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const QRect screen = pScreen ? pScreen->geometry() : QRect(0, 0, 1920, 1080);
    const QByteArray texturePath = (QDir::currentPath() + QStringLiteral("/textures/")).toLocal8Bit();
    MP_UI_Init(texturePath.constData(), QThread::idealThreadCount(), screen.width(), screen.height());

    std::cout << "Setting IdealThreadCount: " << MP_UI_GetThreadCount() << " (ReadValue: "
              << QThread::idealThreadCount() << ")" << std::endl;
    std::cout << "Setting Screen Resolution: " << MP_UI_GetScreenWidth() << " x " << MP_UI_GetScreenHeight()
              << std::endl;
    std::cout << kSeparator << std::endl;
    std::cout << "Checking availability of calculation methods" << std::endl;

    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    std::cout << "CPU -> possible maximum picture size: " << MP_UI_GetMaxPictureSize(MP_CALCMODE_CPU)
              << " Megapixel" << std::endl;

    const int probe = RunOpenCLProbe(OpenCLProbePath(), OpenCLProbeTimeoutMs());
    std::cout << "OpenCLCheck.exe = " << probe << std::endl;
    const int flag = DecideCalculationMode(probe);

    FreeImage_SetOutputMessage(FreeImageMessageHandler);

    if (flag == 0) {
        OpenCLManager* pManager = OpenCLManager::instance();
        if (!pManager->loadKernelIni()) {
            pManager->compareKernelSpeeds();
            pManager->saveKernelIni();
        }
        pManager->calcPixelPerKernelPack();
    }

    std::cout << "Argc: " << argc << " Argv: " << arguments.toLocal8Bit().constData() << std::endl;

    RegisterProjectFileType();

    auto pMainWindow = std::make_unique<HDRMainWindow>(flag, arguments, systemDescription);
    QObject::connect(pApp.get(), &HDRApplication::messageAvailable, pMainWindow.get(),
                     &HDRMainWindow::receiveMessage);
    HDRMainWindow* pWindowForRecovery = pMainWindow.get();
    HDRApplication::SetRecoverySaver(
        [pWindowForRecovery](const QString& strPath) { return pWindowForRecovery->SaveProjectToPath(strPath); });

    QSplashScreen* pSplashRaw = pSplash.get();
    HDRMainWindow* pMainRaw = pMainWindow.get();
    QTimer::singleShot(2500, pSplashRaw, [pSplashRaw]() { pSplashRaw->close(); });
    // A hand-off that arrives before the main window shows opens and closes
    // progress windows; closing them must not count as the last window.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QTimer::singleShot(2500, pMainRaw, [pMainRaw]() {
        pMainRaw->show();
        QGuiApplication::setQuitOnLastWindowClosed(true);
    });

    std::cout << kSeparator << std::endl;
    std::cout << "Starting..." << std::endl;
    CloseStartupLog();
    std::cout << "Startup-Time: " << int(MP_TimerElapsedMs(startMark)) << " ms" << std::endl;

    const int rc = QApplication::exec();

    // Texture loads still queued are dropped before the engine frees its slots.
    pMainWindow->FinishTextureLoads(true);
    MP_UI_Exit();
    CRuntimeState::release();
    OpenCLManager::release();
    CGlobalState::Reset();
    HDRApplication::SetRecoverySaver(nullptr);
    pMainWindow.reset();
    pSplash.reset();
    pSplashPixmap.reset();
    pApp.reset();
    return rc;
}
