// Opens one image file as the document, the way the main window will:
// the options and RAW import windows exist (offscreen), the file goes
// through the series' loading, preparation and result calculation, and the
// full-size result is written as a 16-bit TIFF. A file that cannot be read,
// is damaged or is too large for the memory writes nothing and exits with 1;
// so does anything that would ask the user: the tool shows no box, it tells
// the box's text on standard error and answers no. Standard output gets only
// the success line (the log lines go to /dev/null), standard input is never
// read.
//
//   open_series IN OUT.tiff
#include <QApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QThread>
#include <QTranslator>

#include <FreeImage.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "document/docprogress.h"
#include "document/docquestions.h"
#include "document/docservices.h"
#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/modalseam.h"
#include "imageio/imagefiles.h"
#include "imageio/progresssteps.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/raw/hdrrawdevelopmentwindow.h"
#include "gui/seams/docseams.h"
#include "tools/tool_run.h"

namespace {

std::atomic<int> g_iRefused{0};

void TellRefused(const QString& strWhat)
{
    ++g_iRefused;
    std::fprintf(stderr, "open_series: no one to answer, declined: %s\n", qPrintable(strWhat));
}

// The document's side of a process without a user: its questions are told
// and declined, its error lines kept for the tool's message, the rest of its
// progress dropped. Loader threads report too.
class CToolDocument final : public Doc::IQuestions, public Doc::IProgress
{
public:
    void CriticalError(const QString& strTitle, const QString& strText, const QString&) override
    {
        TellRefused(strTitle + QStringLiteral(": ") + strText);
    }
    void ResultWithoutHost() override {}

    // The series reads its files in the loading step and only there.
    void DeclareStep(uint32_t uiStep, bool) override { toolrun::MarkReading(uiStep == ePS_LOAD_IMAGES); }
    void SetTitle(const QString&) override {}
    void SendMessage(uint32_t, const QString& strText, uint32_t uiType, float) override
    {
        if (uiType != 2) return;
        const QMutexLocker lock(&m_Mutex);
        if (!m_Errors.contains(strText)) m_Errors << strText;
    }
    QStringList Errors() const
    {
        const QMutexLocker lock(&m_Mutex);
        return m_Errors;
    }

private:
    mutable QMutex m_Mutex;
    QStringList m_Errors;
};
CToolDocument g_Document;

struct SOutcome
{
    int m_iCode = 1;
    int m_iWidth = 0;
    int m_iHeight = 0;
};

// A widget whose constructor runs out of memory cannot be unwound: Qt's
// destructors crash on the half-built state. While the application and the
// windows are built, a failed allocation ends the tool at once instead; no
// file is open yet.
[[noreturn]] void EndWhileBuilding()
{
    static const char text[] = "open_series: stopped: not enough memory to build the windows; nothing written\n";
    [[maybe_unused]] const ssize_t n = write(STDERR_FILENO, text, sizeof text - 1);
    _exit(1);
}

// A failed allocation may leave Qt's own state half made, and unwinding its
// objects then crashes: they are deleted only on the good way out, a
// std::bad_alloc leaves them to the end of the process.
SOutcome Run(int& argc, char** argv)
{
    const char* in = argv[1];
    const char* out = argv[2];
    SOutcome outcome;
    std::set_new_handler(EndWhileBuilding);
    auto* app = new QApplication(argc, argv);
    // The document's texts are translation keys; the tool's own are English.
    auto* english = new QTranslator(app);
    if (english->load(QStringLiteral("translation_en_GB"),
                      QCoreApplication::applicationDirPath() + QStringLiteral("/translations")))
        QCoreApplication::installTranslator(english);
    MP_UI_Init("", int32_t(QThread::idealThreadCount()), 1920, 1080);
    // The document reads the options window as in the program; what it asks
    // or reports goes to the tool.
    GUI::InstallDocumentSeams();
    Doc::SetQuestions(&g_Document);
    Doc::SetProgress(&g_Document);
    auto* options = new HDROptionsWindow(nullptr);
    auto* raw = new HDRRAWDevelopmentWindow(nullptr);
    std::set_new_handler(nullptr);
    // The result at full size, as for saving.
    Doc::SetPreviewSizeMode(false);
    {
        CExposureSeries series;
        VecSExp files;
        SExp file;
        file.m_strFilePath = QString::fromLocal8Bit(in);
        files.append(file);
        QStringList problems;
        try {
            series.LoadImages(files);
            problems = series.m_listLoadProblems;
        } catch (const std::bad_alloc&) {
            problems << QStringLiteral("not enough memory");
        }
        toolrun::MarkReading(false);
        // The series adds that a file it got no picture from was not loaded;
        // the loader's line for that file already says why.
        const QString notLoaded =
            QStringLiteral(": ") + QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden.");
        auto toldWhy = [&problems, &notLoaded](const QString& e) {
            if (!e.endsWith(notLoaded)) return false;
            const QString prefix = e.left(e.size() - notLoaded.size()) + QStringLiteral(": ");
            return std::any_of(problems.begin(), problems.end(),
                               [&prefix](const QString& p) { return p.startsWith(prefix); });
        };
        for (const QString& e : g_Document.Errors())
            if (!problems.contains(e) && !toldWhy(e)) problems << e;
        const bool bResult = !series.m_vecExposures.isEmpty() && series.m_pBuffer;
        if (problems.isEmpty() && !bResult) problems << QStringLiteral("not a picture of a kind that can be read");
        if (!problems.isEmpty()) {
            // What the program would show with a warning is no result here.
            std::string told;
            for (const QString& p : problems)
                told += (told.empty() ? "" : "; ") + toolrun::AsClause(p.toLocal8Bit().toStdString());
            std::fprintf(stderr, "open_series: cannot open %s: %s; nothing written\n", in, told.c_str());
        } else if (g_iRefused > 0) {
            // A question without an answer leaves the result in doubt.
            std::fprintf(stderr, "open_series: stopped: a question above was declined; nothing written\n");
        } else {
            const bool existed = toolrun::Exists(out);
            std::string why;
            // The main window's 16-bit TIFF writer, which keeps an existing
            // file on failure and says why.
            if (!ImageIO::SaveTiff(QString::fromLocal8Bit(out), series.m_pBuffer, nullptr, nullptr,
                                   uint(series.m_iWidth), uint(series.m_iHeight), false, &why)) {
                std::fprintf(stderr, "open_series: cannot write %s: %s; %s\n", out,
                             toolrun::AsClause(toolrun::WithoutPath(why, out)).c_str(), toolrun::WhatIsLeft(existed));
            } else {
                toolrun::MarkWritten();
                outcome = {0, series.m_iWidth, series.m_iHeight};
            }
        }
    }
    delete raw;
    delete options;
    MP_UI_Exit();
    delete app;
    return outcome;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: open_series IN OUT.tiff\n");
        return 2;
    }
    const char* in = argv[1];
    const char* out = argv[2];
    if (!QString::fromLocal8Bit(out).endsWith(".tiff", Qt::CaseInsensitive)) {
        std::fprintf(stderr, "open_series: OUT must end with .tiff (16 bits per channel)\n");
        return 2;
    }
    toolrun::DetachInput();
    toolrun::EndWithMessageOnEscape("open_series");
    toolrun::EndWithMessageOnFault("open_series", in, out);
    const std::string inProblem = toolrun::InputProblem(in);
    if (!inProblem.empty()) {
        std::fprintf(stderr, "open_series: cannot read %s: %s; nothing written\n", in, inProblem.c_str());
        return 1;
    }
    const std::string outProblem = toolrun::OutputProblem(out);
    if (!outProblem.empty()) {
        std::fprintf(stderr, "open_series: cannot write %s: %s; nothing written\n", out, outProblem.c_str());
        return 1;
    }
    // Whatever would wait for a person is declined: a box of the document,
    // of the options or RAW window, or anything added later.
    GUI::SetNonInteractive([](const GUI::SModalRequest& request) { TellRefused(GUI::DescribeModalRequest(request)); });

    // The log lines of the engine and the windows are no output of the tool.
    std::fflush(stdout);
    const int savedOut = dup(STDOUT_FILENO);
    if (const int null = open("/dev/null", O_WRONLY | O_CLOEXEC); null >= 0) {
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // GLib's allocator aborts when memory runs out; Qt's own event loop does
    // all the tool needs.
    setenv("QT_NO_GLIB", "1", 0);
    FreeImage_Initialise(FALSE);
    SOutcome outcome;
    try {
        outcome = Run(argc, argv);
    } catch (const std::bad_alloc&) {
        // The series and the writer's temporary file went on the way out; the
        // Qt objects are left as they are (see Run).
        std::fprintf(stderr, "open_series: cannot open %s: not enough memory; nothing written\n", in);
        std::fflush(stderr);
        _exit(1);
    }
    FreeImage_DeInitialise();
    std::fflush(stdout);
    if (savedOut >= 0) {
        dup2(savedOut, STDOUT_FILENO);
        close(savedOut);
    }
    if (outcome.m_iCode == 0) std::printf("%s: %d x %d\n", out, outcome.m_iWidth, outcome.m_iHeight);
    return outcome.m_iCode;
}
