#include "video/bin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <iostream>

#include "imageio/helper.h"
#include "platform/pl_atomicfile.h"

namespace {

QString g_strProgramFolder;

bool IsExecutableFile(const QString& strPath)
{
    const QFileInfo fi(strPath);
    return fi.isFile() && fi.isExecutable();
}

}  // namespace

CBin::CBin(QObject* pParent) : QObject(pParent), m_pProcess(new QProcess(this))
{
    m_pProcess->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_pProcess, &QProcess::readyReadStandardOutput, this, &CBin::OnStandardOutput);
    connect(m_pProcess, &QProcess::finished, this, &CBin::OnFinshed);
}

CBin::~CBin()
{
    Kill();
    delete m_pProcess;
    m_pProcess = nullptr;
}

void CBin::SetProgramFolder(const QString& strFolder) { g_strProgramFolder = strFolder; }

QString CBin::ProgramFolder()
{
    if (!g_strProgramFolder.isEmpty()) return g_strProgramFolder;
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

QString CBin::GetExecutablePath() const
{
    const QString name = GetExecutableName();
    const QString folder = ProgramFolder();
    if (!folder.isEmpty()) {
        const QString beside = QDir(folder).absoluteFilePath(QStringLiteral("FFmpeg/") + name);
        if (IsExecutableFile(beside)) return beside;
    }
    // PATH, absolute entries only: an empty or relative entry would mean the
    // current directory.
    const QString path = qEnvironmentVariable("PATH");
    for (const QString& dir : path.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (!QDir::isAbsolutePath(dir)) continue;
        const QString candidate = QDir(dir).absoluteFilePath(name);
        if (IsExecutableFile(candidate)) return candidate;
    }
    return QString();
}

bool CBin::ExecutableExists() const { return !GetExecutablePath().isEmpty(); }

bool CBin::IsAvailable()
{
    if (m_bAvailable) return true;
    const QString path = GetExecutablePath();
    if (path.isEmpty()) return false;
    std::cout << "CBin::IsAvailable() -> " << path.toStdString() << std::endl;
    m_bAvailable = true;
    return true;
}

bool CBin::IsRunning() const { return m_pProcess && m_pProcess->state() != QProcess::NotRunning; }

bool CBin::Prepare(bool bParseProgress)
{
    if (!IsAvailable()) return false;
    if (IsRunning()) Kill();
    m_iLastFrame = 0;
    m_strPendingOutput.clear();
    m_bParseProgress = bParseProgress;
    m_bFinishedOK = false;
    return true;
}

void CBin::Start(const QStringList& args)
{
    const QString path = GetExecutablePath();
    std::cout << "CBin::Start() -> " << path.toStdString() << std::endl;
    m_pProcess->start(path, ToolArguments(args), QIODevice::ReadWrite);
    m_pProcess->waitForStarted(-1);
}

bool CBin::Execute(const QStringList& args, bool bWait, bool bParseProgress)
{
    if (!Prepare(bParseProgress)) return false;
    if (args.isEmpty() || !ExecutableExists()) return false;
    Start(args);
    if (bWait) WaitForFinished();
    return true;
}

void CBin::Kill()
{
    if (!m_pProcess) return;
    while (IsRunning()) {
        m_pProcess->kill();
        Helper::Sleep(100, true);
        // The finished signal comes through the event loop; reap directly
        // when no loop delivers it.
        if (IsRunning()) m_pProcess->waitForFinished(0);
    }
}

void CBin::WaitForFinished()
{
    while (IsRunning()) {
        Helper::Sleep(100, true);
        if (IsRunning()) m_pProcess->waitForFinished(0);
    }
}

int CBin::ParseFrameProgress(const QString& strText)
{
    const QString s = Helper::RemoveBlanks(strText);
    const int i = s.indexOf(QStringLiteral("frame="));
    if (i < 0) return -1;
    const QString rest = s.mid(i + 6);
    int n = 0;
    while (n < rest.size() && n < 9 && rest.at(n).isDigit() && rest.at(n).unicode() < 128) ++n;
    if (n == 0) return -1;
    return rest.left(n).toInt();
}

void CBin::ParseOutput(const QByteArray& data, bool bFinal)
{
    // The tool rewrites its progress line with carriage returns, and one
    // chunk often holds several lines: each complete line is parsed, so the
    // frame reached last is kept, not the first of the chunk.
    m_strPendingOutput += QString::fromLatin1(data);
    QStringList lines = m_strPendingOutput.split(QRegularExpression(QStringLiteral("[\r\n]")));
    m_strPendingOutput = bFinal ? QString() : lines.takeLast();
    if (m_strPendingOutput.size() > 4096) m_strPendingOutput = m_strPendingOutput.right(4096);
    for (const QString& line : lines) {
        const int frame = ParseFrameProgress(line);
        if (frame >= 0) m_iLastFrame = frame;
    }
}

void CBin::OnStandardOutput()
{
    if (!m_bParseProgress) return;
    ParseOutput(m_pProcess->readAllStandardOutput(), false);
}

void CBin::OnFinshed(int iExitCode, QProcess::ExitStatus eStatus)
{
    if (m_bParseProgress) ParseOutput(m_pProcess->readAllStandardOutput(), true);
    std::cout << "CBin::OnFinshed() -> ExitCode: " << iExitCode << "   ExitStatus: " << int(eStatus) << std::endl;
    m_bFinishedOK = (iExitCode == 0 && eStatus == QProcess::NormalExit);
}

bool CFFprobeBin::Execute(const QStringList& args, const QString& strFile)
{
    if (!Prepare(false)) return false;
    if (strFile.isEmpty() || args.isEmpty() || !ExecutableExists()) return false;
    for (int iTry = 0; iTry < 3; ++iTry) {
        Start(args);
        bool bTooMuch = false;
        while (IsRunning()) {
            Helper::Sleep(100, true);
            if (m_pProcess->bytesAvailable() > kMaxOutputBytes) {
                bTooMuch = true;
                Kill();
            }
            if (IsRunning()) m_pProcess->waitForFinished(0);
        }
        if (bTooMuch) {
            std::cout << "CFFprobeBin::Execute() -> Output too large." << std::endl;
            m_pProcess->readAll();
            m_bFinishedOK = false;
            continue;
        }
        if (!m_bFinishedOK) {
            m_pProcess->readAll();
            continue;
        }
        std::cout << "CFFprobeBin::Execute() -> Try: " << iTry << std::endl;
        const QByteArray data = m_pProcess->readAll();
        bool bOK = false;
        if (!data.isEmpty()) {
            bOK = platform::WriteFileAtomic(QFile::encodeName(strFile).toStdString(), data.constData(),
                                            size_t(data.size()));
        } else {
            std::cout << "CFFprobeBin::Execute() -> No data have been read." << std::endl;
            Helper::Sleep(100, true);
        }
        if (bOK) return true;
    }
    return false;
}

QStringList CFFmpegBin::WithNoStdin(const QStringList& args)
{
    if (args.contains(QStringLiteral("-nostdin"))) return args;
    return QStringList{QStringLiteral("-nostdin")} + args;
}
