// Opens one image file as the document, the way the main window will:
// the options and RAW import windows exist (offscreen), the file goes
// through the series' loading, preparation and result calculation, and the
// full-size result is written as a 16-bit TIFF. A file that is damaged or
// too large for the machine's memory writes nothing and exits with 1.
//
//   open_series IN OUT.tiff
#include <QApplication>
#include <QThread>

#include <FreeImage.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "document/docservices.h"
#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/raw/hdrrawdevelopmentwindow.h"
#include "gui/seams/docseams.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: open_series IN OUT.tiff\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (!out.endsWith(".tiff", Qt::CaseInsensitive)) {
        std::fprintf(stderr, "open_series: OUT must end with .tiff (16 bits per channel)\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    FreeImage_Initialise(FALSE);
    int rc = 1;
    {
        QApplication app(argc, argv);
        MP_UI_Init("", int32_t(QThread::idealThreadCount()), 1920, 1080);
        // The document reads the options window as in the program.
        GUI::InstallDocumentSeams();
        HDROptionsWindow options(nullptr);
        HDRRAWDevelopmentWindow raw(nullptr);
        // The result at full size, as for saving.
        Doc::SetPreviewSizeMode(false);
        CExposureSeries series;
        VecSExp files;
        SExp file;
        file.m_strFilePath = in;
        files.append(file);
        try {
            series.LoadImages(files);
        } catch (const std::bad_alloc&) {
            series.m_listLoadProblems << QStringLiteral("not enough memory");
        }
        if (!series.m_listLoadProblems.isEmpty()) {
            // What the program would show with a warning is no result here.
            std::fprintf(stderr, "open_series: %s cannot be read whole: %s; nothing written\n", argv[1],
                         qPrintable(series.m_listLoadProblems.join(QStringLiteral("; "))));
        } else if (series.m_vecExposures.isEmpty() || !series.m_pBuffer) {
            std::fprintf(stderr, "open_series: %s could not be opened\n", argv[1]);
        } else if (!HDRMainWindowBase::SaveTiff(out, series.m_pBuffer, nullptr, nullptr, uint(series.m_iWidth),
                                                 uint(series.m_iHeight), false)) {
            std::fprintf(stderr, "open_series: %s could not be written\n", argv[2]);
        } else {
            std::printf("%s: %d x %d\n", argv[2], series.m_iWidth, series.m_iHeight);
            rc = 0;
        }
    }
    FreeImage_DeInitialise();
    return rc;
}
