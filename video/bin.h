#pragma once
// The external tools ffprobe and ffmpeg as managed child processes: started
// from an argument list (never through a shell), output and error merged,
// polled every 100 ms with GUI events processed, killed on request.
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

class CBin : public QObject
{
    Q_OBJECT
public:
    explicit CBin(QObject* pParent);
    ~CBin() override;

    // File name of the tool ("ffmpeg", "ffprobe").
    virtual QString GetExecutableName() const = 0;

    // The tool: in the folder "FFmpeg" beside the program, else the first
    // executable of that name on PATH (absolute entries only, so never the
    // current directory). Empty when there is none.
    QString GetExecutablePath() const;
    bool ExecutableExists() const;
    bool IsAvailable();
    bool Prepare(bool bParseProgress);
    bool Execute(const QStringList& args, bool bWait, bool bParseProgress);
    void Kill();
    void WaitForFinished();
    bool IsRunning() const;

    // The frame number of the first "frame=" in the text; -1 when none.
    static int ParseFrameProgress(const QString& strText);

    // Folder that holds the "FFmpeg" folder; empty means the program's own
    // folder (tests point it elsewhere).
    static void SetProgramFolder(const QString& strFolder);
    static QString ProgramFolder();

    bool m_bAvailable = false;
    bool m_bParseProgress = false;
    bool m_bFinishedOK = false;
    int m_iLastFrame = 0;
    QProcess* m_pProcess = nullptr;
    // Output after the last line end, kept until the line is complete.
    QString m_strPendingOutput;

public slots:
    void OnStandardOutput();
    void OnFinshed(int iExitCode, QProcess::ExitStatus eStatus);

protected:
    // Arguments as the tool receives them.
    virtual QStringList ToolArguments(const QStringList& args) const { return args; }
    void Start(const QStringList& args);
    // Parses the complete lines of the output; the latest frame counts.
    void ParseOutput(const QByteArray& data, bool bFinal);
};

class CFFprobeBin : public CBin
{
    Q_OBJECT
public:
    using CBin::CBin;
    using CBin::Execute;
    QString GetExecutableName() const override { return QStringLiteral("ffprobe"); }

    // Runs ffprobe up to three times until its output is saved in the file.
    bool Execute(const QStringList& args, const QString& strFile);

    // Output beyond this size is not a probe of ours: the run fails.
    static constexpr qint64 kMaxOutputBytes = 8 * 1024 * 1024;
};

class CFFmpegBin : public CBin
{
    Q_OBJECT
public:
    using CBin::CBin;
    QString GetExecutableName() const override { return QStringLiteral("ffmpeg"); }

    // ffmpeg never reads commands from its standard input.
    static QStringList WithNoStdin(const QStringList& args);

protected:
    QStringList ToolArguments(const QStringList& args) const override { return WithNoStdin(args); }
};
