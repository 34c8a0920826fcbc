#include "document/imageloader.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <new>

#include "document/bitmapconvert.h"
#include "document/docprogress.h"
#include "document/docservices.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/imaging/mp_imagefile.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/mp_log.h"
#include "engine/mp_values.h"
#include "imageio/imagefiles.h"

namespace {

QString TrLoader(const char* key) { return QCoreApplication::translate("CImageLoader", key); }

// Average luminance of the camera's embedded preview; -1 when there is none.
float EmbeddedPreviewLuminance(const QString& path)
{
    FIBITMAP* preview = ImageIO::FiLoadU(FIF_RAW, path, RAW_PREVIEW);
    if (!preview) return -1.0f;
    const int w = static_cast<int>(FreeImage_GetWidth(preview));
    const int h = static_cast<int>(FreeImage_GetHeight(preview));
    float lum = -1.0f;
    auto* pixels = static_cast<uint16_t*>(std::malloc(static_cast<size_t>(int64_t(w) * h * 3 * 2)));
    if (pixels && w > 0 && h > 0 && ConvertFiBitmapToRGB48(preview, pixels, false))
        lum = MP_UI_GetAverageLuminance(static_cast<float>(w), static_cast<float>(h), pixels);
    std::free(pixels);
    FreeImage_Unload(preview);
    return lum;
}

// Whether the series would refuse the working picture of a width x height
// file as too small: a sliver (1 x 75 million pixels) is raised to 32 pixels
// across and lowered to the working limit, which leaves it 3 pixels wide.
bool TooThin(uint64_t width, uint64_t height, double percent)
{
    const MP_LoadWorkingSize size = MP_ImageLoadWorkingSize(width, height, percent);
    return size.width < MP_kLoadMinWorkingSide || size.height < MP_kLoadMinWorkingSide;
}

}  // namespace

CLoadThread::CLoadThread(const QString& strFilePath, bool bLoad)
    : m_strFilePath(strFilePath), m_bLoad(bLoad), m_dScalePercent(bLoad ? CExposureSeries::LoadScalePercent() : 100.0)
{
}

void CLoadThread::run()
{
    FREE_IMAGE_FORMAT fif = ImageIO::FiGetFileTypeU(m_strFilePath, 0);
    if (fif == FIF_UNKNOWN) fif = ImageIO::FiGetFIFFromFilenameU(m_strFilePath);
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) {
        Doc::SendProgressText(ePS_LOAD_IMAGES,
                         ExtractFileName(m_strFilePath) + ": " +
                             QCoreApplication::translate("CLoadThread", "Datei ist kein Bild"),
                         2);
        return;
    }
    if (!m_bLoad) {
        m_bReadable = true;
        return;
    }

    const QByteArray ascii = m_strFilePath.toLatin1();
    FIBITMAP* dib = nullptr;
    MP_LoadReport report;
    bool bThin = false;
    // Nothing may leave a thread: a decoder out of memory is a failed load.
    try {
        double start = MP_TimerStart();
        // The declared size decides before a pixel is decoded: whether the
        // working picture would be too small for the series anyway, and
        // whether what the series does with the picture (rescale,
        // preparation, result, writing) fits the memory.
        MP_LoadReport head;
        MP_FI_CheckRoad(fif, QFile::encodeName(m_strFilePath).constData(), m_dScalePercent, &head);
        if (head.width > 0 && TooThin(head.width, head.height, m_dScalePercent)) {
            bThin = true;
        } else if (head.status != MP_LOAD_OK) {
            report = head;
        } else {
            if (fif == FIF_JPEG) {
                dib = ImageIO::FiLoadU(fif, m_strFilePath, JPEG_ACCURATE | JPEG_EXIFROTATE, &report);
            } else if (fif == FIF_RAW) {
                // The worker reads the GUI thread's mirror of the check box.
                if (Doc::CameraPreviewLuminance()) {
                    m_fPreviewLuminance = EmbeddedPreviewLuminance(m_strFilePath);
                    MP_Log("%8.2f ms PrvLumLoad: %s - PrevLum:%f \n", MP_TimerElapsedMs(start), ascii.constData(),
                           m_fPreviewLuminance);
                    start = MP_TimerStart();
                }
                dib = ImageIO::FiLoadU(fif, m_strFilePath, 0, &report);
            } else {
                dib = ImageIO::FiLoadU(fif, m_strFilePath, 0, &report);
            }
            MP_Log("%8.2f ms       Load: %s\n", MP_TimerElapsedMs(start), ascii.constData());
            m_pBitmap = ImageIO::ApplyExifOrientation(dib);
            // A header that does not tell the size: the same checks on the
            // decoded bitmap, before the rescale.
            if (m_pBitmap && head.width == 0) {
                const uint32_t w = FreeImage_GetWidth(m_pBitmap);
                const uint32_t h = FreeImage_GetHeight(m_pBitmap);
                const uint64_t need = MP_ImageRoadBytes(w, h, FreeImage_GetBPP(m_pBitmap), m_dScalePercent);
                const uint64_t budget = MP_ImageLoadBudget();
                bThin = TooThin(w, h, m_dScalePercent);
                if (!bThin && budget > 0 && need > budget) {
                    report.status = MP_LOAD_TOO_LARGE;
                    report.width = w;
                    report.height = h;
                    report.needBytes = need;
                    report.budgetBytes = budget;
                }
                if (bThin || report.status == MP_LOAD_TOO_LARGE) {
                    FreeImage_Unload(m_pBitmap);
                    m_pBitmap = nullptr;
                }
            }
        }
    } catch (const std::bad_alloc&) {
        if (m_pBitmap) FreeImage_Unload(m_pBitmap);
        else if (dib) FreeImage_Unload(dib);
        m_pBitmap = nullptr;
        report.status = MP_LOAD_OUT_OF_MEMORY;
    }
    if (bThin) {
        // The series' own words for a picture too small to work on.
        m_strProblem = ExtractFileName(m_strFilePath) + ": " +
                       QCoreApplication::translate(
                           "CExposureSeries",
                           QT_TRANSLATE_NOOP("CExposureSeries", "Die geladene Bilddatei hat eine zu geringe Auflösung."));
        Doc::SendProgressText(ePS_LOAD_IMAGES, m_strProblem, 2);
        return;
    }
    const char* key = nullptr;
    switch (report.status) {
    case MP_LOAD_DAMAGED:
        // A file that ends before its declared picture is refused whole.
        key = m_pBitmap ? QT_TRANSLATE_NOOP("CLoadThread",
                                            "Datei ist beschädigt, nur ein Teil des Bildes konnte gelesen werden")
                        : QT_TRANSLATE_NOOP("CLoadThread", "Datei ist beschädigt und kann nicht gelesen werden");
        break;
    case MP_LOAD_TOO_LARGE:
        key = QT_TRANSLATE_NOOP("CLoadThread", "Bild ist zu groß für den Arbeitsspeicher dieses Rechners");
        break;
    case MP_LOAD_OUT_OF_MEMORY:
        key = QT_TRANSLATE_NOOP("CLoadThread", "Es steht nicht genügend Arbeitsspeicher zur Verfügung.");
        break;
    case MP_LOAD_FAILED:
        // A decoder that gave up says why; without a word the caller counts
        // the file as not loaded.
        if (!report.message.empty()) key = QT_TRANSLATE_NOOP("CLoadThread", "Datei kann nicht gelesen werden");
        break;
    case MP_LOAD_OK: break;
    }
    if (!key) return;
    m_strProblem = ExtractFileName(m_strFilePath) + ": " + QCoreApplication::translate("CLoadThread", key);
    // The decoder's own words, as the tools print them.
    if ((report.status == MP_LOAD_DAMAGED || report.status == MP_LOAD_FAILED) && !report.message.empty())
        m_strProblem += " (" + QString::fromStdString(report.message) + ")";
    Doc::SendProgressText(ePS_LOAD_IMAGES, m_strProblem, 2);
}

CImageLoader::CImageLoader() : m_iMaxThreads(std::min(16, QThread::idealThreadCount())) {}

CImageLoader::~CImageLoader()
{
    DeleteThreads();
    m_vecBitmaps.clear();
    m_vecPreviewLuminance.clear();
    m_vecReadable.clear();
}

void CImageLoader::AddFile(const QString& strFilePath, bool bLoad)
{
    m_vecThreads.append(new CLoadThread(strFilePath, bLoad));
}

bool CImageLoader::HasWaitingThreads() const
{
    return std::any_of(m_vecThreads.begin(), m_vecThreads.end(),
                       [](const CLoadThread* t) { return t && !t->isRunning() && !t->isFinished(); });
}

void CImageLoader::UpdateProgress()
{
    if (m_vecThreads.isEmpty()) return;
    int finished = 0;
    for (const CLoadThread* t : m_vecThreads)
        if (!t || t->isFinished()) ++finished;
    SendProgressValue(ePS_LOAD_IMAGES, float(finished) / float(m_vecThreads.size()));
}

void CImageLoader::DeleteThreads()
{
    for (CLoadThread* t : m_vecThreads) {
        if (t) t->wait();
        delete t;
    }
    m_vecThreads.clear();
}

void CImageLoader::Run()
{
    Doc::DeclareProgressStep(ePS_LOAD_IMAGES, false);
    Doc::SendProgressText(ePS_LOAD_IMAGES, TrLoader("Ladevorgang"), 0);
    Doc::SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));

    while (HasWaitingThreads()) {
        int started = 0;
        for (CLoadThread* t : m_vecThreads) {
            if (t->isRunning() || t->isFinished()) continue;
            const QString name = ExtractFileName(t->m_strFilePath);
            Doc::SendProgressText(ePS_LOAD_IMAGES, (t->m_bLoad ? TrLoader("Lade Bild") : TrLoader("Prüfe Datei")) + ": " + name,
                             0);
            t->start(QThread::InheritPriority);
            ++started;
            if (m_iMaxThreads >= 1 && started >= m_iMaxThreads) break;
        }
        for (CLoadThread* t : m_vecThreads) {
            if (!t->isRunning()) continue;
            t->wait();
            UpdateProgress();
        }
    }

    for (CLoadThread* t : m_vecThreads) {
        m_vecBitmaps.append(t->m_pBitmap);
        m_vecPreviewLuminance.append(t->m_fPreviewLuminance);
        m_vecReadable.append(t->m_bReadable);
        if (!t->m_strProblem.isEmpty()) m_listProblems.append(t->m_strProblem);
    }
    DeleteThreads();
}
