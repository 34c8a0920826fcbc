// Image stacking: the remembered options, the frame kind and frame choice,
// the sharpness check of light frames, and the averaging of the frames into
// a master image with its save loop.
#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "document/alignmentthread.h"
#include "document/bitmapconvert.h"
#include "document/docservices.h"
#include "engine/imaging/mp_estimators.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/imaging/mp_resize.h"
#include "engine/kernels/mp_align_bitmap.h"
#include "engine/kernels/mp_exposure_synth.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/stacking.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/raw/hdrrawdevelopmentwindow.h"

namespace {

const char* const kStackingSheet =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
    "min-width:%1px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
    "1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: "
    "0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px solid "
    "#STYLE_MAINCOLOR+3; }";

QString TrSeries(const char* key) { return QCoreApplication::translate("CExposureSeries", key); }
QString TrTitle(const char* key) { return QCoreApplication::translate("ProgressWindowTitle", key); }

const char* const kSettingKeys[] = {"darkflatlightmode", "alignMode",      "alignmotivMode", "sharpnesscheckMode",
                                    "sharpnesscheckType", "percentilsharpenMode", "aberrationMode", "erosionMode",
                                    "scalefactor",        "darkframeMode",  "flatframeMode",  "sigmaclip"};

// One question of the stacking command: a box without parent whose buttons
// return the value they were added with.
class CStackQuestion
{
public:
    CStackQuestion(HDRMainWindow* pMain, const char* szText, const QString& strInformative, int iMinWidth)
        : m_pMain(pMain)
    {
        m_Box.setIcon(QMessageBox::Question);
        m_Box.setText(TrSeries(szText));
        m_Box.setInformativeText(strInformative);
        m_Box.setStyleSheet(pMain->PrepareStyleSheet(QString::fromLatin1(kStackingSheet).arg(iMinWidth)));
    }
    QPushButton* Add(const char* szText, int iValue, bool bGreen = false)
    {
        QPushButton* p = m_Box.addButton(TrSeries(szText), QMessageBox::ActionRole);
        if (bGreen) m_pMain->SetGreenButtonStyle(p);
        m_Values.emplace_back(p, iValue);
        return p;
    }
    QPushButton* AddCancel()
    {
        QPushButton* p = m_Box.addButton(TrSeries("Abbrechen"), QMessageBox::RejectRole);
        m_pCancel = p;
        return p;
    }
    // The chosen value; -1 for "Abbrechen" or a box closed without a button.
    int Run()
    {
        if (m_pCancel) m_pMain->SetRedButtonStyle(m_pCancel);
        GUI::ExecDialog(&m_Box);
        const QAbstractButton* clicked = m_Box.clickedButton();
        for (const auto& [button, value] : m_Values)
            if (button == clicked) return value;
        return -1;
    }
    QMessageBox m_Box;

private:
    HDRMainWindow* m_pMain;
    QPushButton* m_pCancel = nullptr;
    std::vector<std::pair<QAbstractButton*, int>> m_Values;
};

int ThreadCount() { return std::min(std::max(1, int(MP_UI_GetThreadCount())), 64); }

void Print(const QString& text) { std::fputs(text.toLocal8Bit().constData(), stdout); }

struct SFreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using FreePtr = std::unique_ptr<T, SFreeDeleter>;

template <class T>
T* AllocSamples(int64_t count)
{
    if (count <= 0) return nullptr;
    return static_cast<T*>(std::malloc(size_t(count) * sizeof(T)));
}

// Restores what a run switched for itself, on every way out.
class CRunScope
{
public:
    explicit CRunScope(std::function<void()> restore) : m_Restore(std::move(restore)) {}
    ~CRunScope() { m_Restore(); }
    CRunScope(const CRunScope&) = delete;
    CRunScope& operator=(const CRunScope&) = delete;

private:
    std::function<void()> m_Restore;
};

// Loads the frames [first, end) on up to T workers; bitmaps and preview
// luminances go into the slots.
void LoadBlock(const QStringList& frames, int iFirst, int iEnd, int iThreads, std::vector<FIBITMAP*>& bitmaps,
               std::vector<float>& previewLum, float* pProgress, float fAddPerJob, float fAddPerResult)
{
    CAlignmentThreadPool pool(iThreads);
    std::vector<CAlignmentThread*> jobs;
    for (int i = iFirst; i < iEnd; ++i) {
        bitmaps[size_t(i)] = nullptr;
        previewLum[size_t(i)] = -1.0f;
        CAlignmentThread* job = pool.AddJob(CAlignmentThread::eJOB_LOAD_BITMAP);
        job->m_strPath = frames[i];
        jobs.push_back(job);
        if (pProgress) SendProgressValue(ePS_LOAD_IMAGES, *pProgress += fAddPerJob);
    }
    pool.RunAll();
    for (int i = iFirst; i < iEnd; ++i) {
        CAlignmentThread* job = jobs[size_t(i - iFirst)];
        bitmaps[size_t(i)] = job->m_pBitmap;
        previewLum[size_t(i)] = job->m_fPreviewLuminance;
        job->m_pBitmap = nullptr;
        if (pProgress) SendProgressValue(ePS_LOAD_IMAGES, *pProgress += fAddPerResult);
    }
}

}  // namespace

// ---------------------------------------------------------------- options and frames

QString HDRMainWindow::StackImages()
{
    Stacking::MakeWorkingFolder();
    QSettings settings(Helper::GetUserFolder() + QStringLiteral("laststackingoptions.ini"), QSettings::IniFormat);

    int stored[std::size(kSettingKeys)];
    int present = 0;
    for (size_t k = 0; k < std::size(kSettingKeys); ++k) {
        const QString key = QString::fromLatin1(kSettingKeys[k]);
        stored[k] = -1;
        if (!settings.contains(key)) continue;
        ++present;
        stored[k] = key == QLatin1String("scalefactor") ? int(settings.value(key).toFloat())
                                                         : settings.value(key).toInt();
    }
    const int storedKind = stored[0];
    const int storedCheck = stored[3];
    const int storedLimit = stored[5];

    bool bUseLast = false;
    if (present > 0) {
        CStackQuestion q(this, "Letzte Einstellungen verwenden",
                         TrSeries("Möchten Sie die letzten Einstellungen des Stacking-Moduls erneut verwenden?"), 220);
        q.Add("Letzte Einstellungen", 1, true);
        q.Add("Neue Einstellungen", 0);
        q.AddCancel();
        const int answer = q.Run();
        if (answer < 0) return QString();
        bUseLast = answer == 1;
        if (!bUseLast) settings.clear();
    } else {
        settings.clear();
    }

    int kind = -1;
    if (bUseLast && storedKind >= 0) {
        kind = storedKind;
    } else {
        CStackQuestion q(this, "Bildsequenz stapeln", TrSeries("Welche Art von Bildern wollen Sie stapeln?"), 120);
        const QString narrow = PrepareStyleSheet(QStringLiteral("QPushButton { min-width:120px; }"));
        const QString wide = PrepareStyleSheet(QStringLiteral("QPushButton { min-width:150px; }"));
        q.Add("Biasframes", 1)->setStyleSheet(narrow);
        q.Add("Darkframes", 2)->setStyleSheet(narrow);
        q.Add("Flatframes", 3)->setStyleSheet(narrow);
        q.Add("Lightframes", 4)->setStyleSheet(wide);
        q.AddCancel()->setStyleSheet(wide);
        kind = q.Run();
        if (kind < 0) return QString();
    }
    settings.setValue(QStringLiteral("darkflatlightmode"), kind);
    settings.sync();

    QString folder = LoadLastPath(QStringLiteral("lastDialogPath"));
    const QString single = m_pOptionsWindow ? m_pOptionsWindow->GetSinglePath() : QString();
    if (!single.isEmpty()) folder = single;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const char* title = kind == 1   ? QT_TR_NOOP("BIASframes auswählen")
                        : kind == 2 ? QT_TR_NOOP("DARKframes auswählen")
                        : kind == 3 ? QT_TR_NOOP("FLATframes auswählen")
                                    : QT_TR_NOOP("LIGHTframes auswählen");
    const QString chosen = GUI::GetOpenFileName(this, tr(title), folder, m_strImageFileFilter, nullptr, 0);
    // The seam hands several names back separated by line ends.
    QStringList frames = chosen.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (!frames.isEmpty()) {
        const QString series = m_pOptionsWindow ? m_pOptionsWindow->GetSeriesPath() : QString();
        if (series.isEmpty()) SaveLastPath(frames.first(), QStringLiteral("lastDialogPath"), true);
    }

    Stacking::CleanFrameList(frames);
    if (frames.isEmpty()) return QString();

    if (kind == 4 || kind == 5) {
        if (!CheckFrameSharpness(frames, storedCheck, storedLimit, bUseLast, settings)) return QString();
    }
    frames.sort(Qt::CaseSensitive);
    return StackFrames(kind, frames);
}

bool HDRMainWindow::CheckFrameSharpness(QStringList& frames, int iStoredCheck, int iStoredLimit, bool bUseLast,
                                        QSettings& settings)
{
    int check = -1;
    if (bUseLast && iStoredCheck >= 0) {
        check = iStoredCheck;
    } else {
        CStackQuestion q(this, "Schärfe-Prüfung berechnen?",
                         TrSeries("Möchten Sie eine Schärfeprüfung berechnen lassen?"), 180);
        q.Add("Schärfe prüfen", 1, true);
        q.Add("keine Prüfung", 0);
        q.AddCancel();
        check = q.Run();
        if (check < 0) return false;
    }
    settings.setValue(QStringLiteral("sharpnesscheckMode"), check);
    settings.sync();
    if (check == 0) return true;

    const int n = int(std::min<qsizetype>(Stacking::kMaxFrames, frames.size()));
    const int T = ThreadCount();
    std::vector<FIBITMAP*> bitmaps(size_t(n), nullptr);
    std::vector<float> previewLum(size_t(n), -1.0f);
    // A frame that cannot be loaded or measured keeps sharpness 0.
    QVector<float> sharpness(n, 0.0f);
    QVector<float> luminance(n, -1.0f);
    {
        HDRProgressThread progress(1, GetProgressDelay());
        DeclareProgressStep(ePS_LOAD_IMAGES, true);
        const QString base = TrTitle("Schärfeprüfung der Bildsequenz");
        SetProgressTitle(base);
        float value = 0.0f;
        for (int i = 0; i < n; ++i) {
            SetProgressTitle(base + QString::asprintf(" - %d/%d", i, n));
            if (i % T != 0) continue;
            const int end = std::min(i + T, n);
            MP_ClearBuffer();
            std::printf("\n");
            LoadBlock(frames, i, end, T, bitmaps, previewLum, &value, 0.02f / float(n), 0.48f / float(n));
            for (int k = i; k < end; ++k) luminance[k] = previewLum[size_t(k)];
            for (int k = i; k < end; ++k) {
                FIBITMAP*& dib = bitmaps[size_t(k)];
                if (!dib) continue;
                dib = ApplyExifOrientation(dib);
                const int w = dib ? int(FreeImage_GetWidth(dib)) : 0;
                const int h = dib ? int(FreeImage_GetHeight(dib)) : 0;
                if (w > 0 && h > 0) {
                    FreePtr<uint16_t> buffer(AllocSamples<uint16_t>(int64_t(w) * h * 3));
                    if (buffer) {
                        ConvertFiBitmapToRGB48(dib, buffer.get(), true);
                        const int32_t oldLog = MP_UI_GetLogOutput();
                        MP_UI_SetLogOutput(0);
                        const double t0 = MP_TimerStart();
                        sharpness[k] = MP_EstimateSharpenImageCompare(w, h, 1, buffer.get(), 7);
                        std::printf("CalcSharpnessValue: %f ms\n", MP_TimerElapsedMs(t0));
                        luminance[k] = MP_EstimateGamma(w, h, buffer.get());
                        MP_UI_SetLogOutput(oldLog);
                    }
                }
                if (dib) FreeImage_Unload(dib);
                dib = nullptr;
                SendProgressValue(ePS_LOAD_IMAGES, value += 0.5f / float(n));
            }
        }
        SetProgressTitle(base);
        SendProgressValue(ePS_LOAD_IMAGES, 1.0f);
        progress.Finish();
    }
    for (FIBITMAP*& dib : bitmaps)
        if (dib) FreeImage_Unload(dib);

    QVector<float> x(n);
    for (int i = 0; i < n; ++i) {
        x[i] = sharpness[i] / (luminance[i] + 0.00001f);
        Print(QString::asprintf("% 4d - Sharp: %7.5f - Lum: %7.5f - Norm: %8.5f", i + 1, double(sharpness[i]),
                                double(luminance[i]), double(x[i])) +
              QStringLiteral(" - ") + frames[i] + QLatin1Char('\n'));
    }
    Stacking::NormaliseSharpness(x);
    const Stacking::SSharpnessStatistics stats = Stacking::SharpnessStatistics(x);
    const QStringList report = Stacking::SharpnessReport(stats, x, frames.mid(0, n));
    for (const QString& line : report) Print(line + QLatin1Char('\n'));

    const QString logPath = frames.first().left(frames.first().lastIndexOf(QLatin1Char('/'))) +
                            QStringLiteral("/Stacking_log.txt");
    Print(QStringLiteral("Writing Logile: ") + logPath + QLatin1Char('\n'));
    QFile::remove(logPath);
    QFile log(logPath);
    if (log.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        QTextStream stream(&log);
        for (const QString& line : report) stream << line << "\r\n";
        stream.flush();
        log.close();
    }

    int limitChoice = -1;
    if (bUseLast && iStoredLimit >= 0) {
        limitChoice = iStoredLimit;
    } else {
        QString informative = TrSeries("Welche Schärfegrenze möchten Sie festlegen?");
        // Only a translation with placeholders shows the counts.
        if (informative.contains(QLatin1String("%1")))
            informative = informative.arg(stats.m_iCountSigma)
                              .arg(n)
                              .arg(stats.m_iCount90)
                              .arg(n)
                              .arg(stats.m_iCount50)
                              .arg(n)
                              .arg(stats.m_iCount10)
                              .arg(n)
                              .arg(logPath);
        CStackQuestion q(this, "Schärfegrenze festlegen", informative, 160);
        q.Add("Sigma", 4, true);
        q.Add("90%", 1);
        q.Add("50%", 2);
        q.Add("10%", 3);
        q.Add("nicht entfernen", 0);
        q.AddCancel();
        limitChoice = q.Run();
        if (limitChoice < 0) return false;
    }
    settings.setValue(QStringLiteral("percentilsharpenMode"), limitChoice);
    settings.sync();

    if (limitChoice > 0) {
        const float limit = Stacking::LimitOfChoice(stats, limitChoice);
        std::printf("Sharpen Percentil: %7.5f\n", double(limit));
        for (int i = 0; i < n; ++i)
            if (x[i] < limit)
                Print(QString::asprintf("Remove: % 3d - Lum: %7.5f - Norm: %8.5f", i + 1, double(luminance[i]),
                                        double(x[i])) +
                      QStringLiteral(" - ") + frames[i] + QLatin1Char('\n'));
        Stacking::RemoveBelowLimit(frames, x, limit);
        Print(QString(105, QLatin1Char('-')) + QLatin1Char('\n'));
        for (int i = 0; i < frames.size(); ++i)
            Print(QString::asprintf("% 3d - ", i + 1) + QStringLiteral(" - ") + frames[i] + QLatin1Char('\n'));
    }
    std::fflush(stdout);
    return true;
}

// ---------------------------------------------------------------- frames into the master

QString HDRMainWindow::StackFrames(int iFrameKind, QStringList frames)
{
    const bool bLight = iFrameKind == 4 || iFrameKind == 5;
    const int n = int(std::min<qsizetype>(Stacking::kMaxFrames, frames.size()));
    int T = ThreadCount();
    HDRRAWDevelopmentWindow* raw = m_pRAWDevelopmentWindow;

    // 1. Set-up; what is switched here is switched back on every way out.
    float savedR = 0.0f, savedG = 0.0f, savedB = 0.0f;
    MP_GetLuminanceWeights(&savedR, &savedG, &savedB);
    auto setWeights = [this](float r, float g, float b) {
        if (m_pOptionsWindow) m_pOptionsWindow->SetLuminanceWeights(r, g, b);
        else MP_SetLuminanceWeights(r, g, b);
    };
    setWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
    auto relaxed = [](float v) { return v < 0.5f ? v * 0.6f + 0.2f : v; };
    const float radius = relaxed(raw ? raw->GetAlignmentSearchRadius() : 0.5f);
    const float accuracy = relaxed(raw ? raw->GetAlignmentAccuracy() : 0.5f);
    const int quality = raw ? raw->GetAlignmentQuality() : 1;
    const int interpolation = raw ? raw->GetAlignmentInterpolation() : 0;
    MP_AlignSettings(quality);
    MP_UI_CalcZoomTable(interpolation);
    const int32_t oldLog = MP_UI_GetLogOutput();
    MP_UI_SetLogOutput(1);
    const CRunScope restore([&] {
        MP_AlignSettings(raw ? raw->GetAlignmentQuality() : quality);
        setWeights(savedR, savedG, savedB);
        MP_UI_SetLogOutput(oldLog);
    });

    double tLoad = 0, tExif = 0, tConvert = 0, tPrvLum = 0, tLum = 0, tRotate = 0, tCA = 0, tAlign = 0,
           tDrizzle = 0, tMemory = 0;
    const double tRun = MP_TimerStart();
    int c = 0;
    Params params{};

    std::vector<FIBITMAP*> bitmaps(size_t(n), nullptr);
    std::vector<FreePtr<uint16_t>> buffers(static_cast<size_t>(n));
    std::vector<float> previewLum(size_t(n), -1.0f);
    auto freeBitmaps = [&] {
        for (FIBITMAP*& dib : bitmaps)
            if (dib) {
                FreeImage_Unload(dib);
                dib = nullptr;
            }
    };

    // 2. Memory report.
    if (n > 0) {
        FREE_IMAGE_FORMAT fif = FiGetFileTypeU(frames.first(), 0);
        if (fif == FIF_UNKNOWN) fif = FiGetFIFFromFilenameU(frames.first());
        if (fif != FIF_UNKNOWN && FreeImage_FIFSupportsReading(fif)) {
            if (FIBITMAP* header = FiLoadU(fif, frames.first(), FIF_LOAD_NOPIXELS)) {
                const int w = int(FreeImage_GetWidth(header));
                const int h = int(FreeImage_GetHeight(header));
                const double M = double(int64_t(w) * h * 6) / 1000000.0;
                const QString dashes(52, QLatin1Char('-'));
                Print(dashes + QStringLiteral("\r\n"));
                std::printf("Threads: %d \r\n", T);
                std::printf("ImageSize: %d/%d - %8.2f MB \r\n", w, h, M);
                std::printf("Needed RAM: %8.2f MB \r\n", std::min(T, n) * M * 2.0);
                std::printf("Needed HD:  %8.2f MB \r\n", n * M);
                float totalMB = 0.0f, availMB = 0.0f;
                MP_GetPhysicalMemoryMB(&totalMB, &availMB);
                std::printf("RAM Available %8.2f MB of %8.2f MB \r\n", double(availMB), double(totalMB));
                const int e = M > 0.0 ? int(std::min(double(availMB) / (M * 2.0), 1e9)) : T;
                std::printf("Enough RAM for %d images \r\n", e);
                if (e < T) {
                    T = std::max(1, e);
                    std::printf("Reduced to %d threads \r\n", T);
                }
                Print(dashes + QStringLiteral("\r\n"));
                double totalGB = 0.0, freeGB = 0.0;
                MP_GetDiskSpaceGB(QFile::encodeName(Stacking::WorkingFolder()).constData(), &totalGB, &freeGB);
                if (totalGB > 0.0 && freeGB > 0.0) {
                    std::printf("Total HD:  %8.2f GB \r\n", totalGB);
                    std::printf("Free HD:   %8.2f GB \r\n", freeGB);
                }
                Print(dashes + QStringLiteral("\r\n"));
                FreeImage_Unload(header);
            }
        }
    }

    int W = 0, H = 0;
    FreePtr<uint32_t> sums;
    QString nameSource;
    FreePtr<uint8_t> B1, B2, B3, B4;
    FreePtr<uint16_t> scratch;
    float reference = 0.0f;
    int group = 0;
    const bool bPrvLum = raw && raw->IsPreviewLuminanceUsed();
    auto reExpose = [&](uint16_t* buffer, float from, float to) {
        Params p{};
        p.p[0][0] = from;
        p.p[1][0] = to;
        Doc::ExecuteKernel("MP_calcPixelReExposePicture", W, H, buffer, buffer, &p);
    };

    // 3.-10. Frame loop.
    {
        HDRProgressThread progress(1, GetProgressDelay());
        DeclareProgressStep(ePS_LOAD_IMAGES, true);
        const QString base = TrTitle("Bildsequenz Stapeln");
        SetProgressTitle(base);
        SendProgressValue(ePS_LOAD_IMAGES, 0.0f);
        for (int k = 0; k < n; ++k) {
            SetProgressTitle(base + QString::asprintf(" - %d/%d", k, n));
            SendProgressValue(ePS_LOAD_IMAGES, float(k) / float(n));
            if (k % T == 0) {
                const int end = std::min(k + T, n);
                double t0 = MP_TimerStart();
                MP_ClearBuffer();
                std::printf("\n");
                LoadBlock(frames, k, end, T, bitmaps, previewLum, nullptr, 0.0f, 0.0f);
                tLoad += MP_TimerElapsedMs(t0);
                CAlignmentThreadPool alignPool(T);

                for (int f = k; f < end; ++f) {
                    FIBITMAP*& dib = bitmaps[size_t(f)];
                    if (!dib) continue;
                    t0 = MP_TimerStart();
                    dib = ApplyExifOrientation(dib);
                    tExif += MP_TimerElapsedMs(t0);
                    if (!dib) continue;
                    const int w = int(FreeImage_GetWidth(dib));
                    const int h = int(FreeImage_GetHeight(dib));
                    if (W == 0 && H == 0) {
                        t0 = MP_TimerStart();
                        W = w;
                        H = h;
                        sums.reset(static_cast<uint32_t*>(std::calloc(size_t(int64_t(W) * H * 3), sizeof(uint32_t))));
                        if (!sums)
                            SendProgressText(ePS_LOAD_IMAGES,
                                             tr("Nicht genug Speicher für das Stacking-Ergebnisbild"), 2);
                        nameSource = frames[f];
                        tMemory += MP_TimerElapsedMs(t0);
                    }
                    if (!sums || w != W || h != H) {
                        FreeImage_Unload(dib);
                        dib = nullptr;
                        continue;
                    }
                    t0 = MP_TimerStart();
                    buffers[size_t(f)].reset(AllocSamples<uint16_t>(int64_t(W) * H * 3));
                    tMemory += MP_TimerElapsedMs(t0);
                    uint16_t* buffer = buffers[size_t(f)].get();
                    if (!buffer) {
                        SendProgressText(ePS_LOAD_IMAGES, tr("Nicht genug Speicher für die Bildverrechnung"), 2);
                        FreeImage_Unload(dib);
                        dib = nullptr;
                        continue;
                    }
                    std::printf("---------------------------- convert to buffer \r\n");
                    t0 = MP_TimerStart();
                    ConvertFiBitmapToRGB48(dib, buffer, true);
                    tConvert += MP_TimerElapsedMs(t0);

                    if (bLight) {
                        // Preview-luminance correction of developed RAW frames.
                        const float p = previewLum[size_t(f)];
                        if (bPrvLum && p >= 0.0f) {
                            t0 = MP_TimerStart();
                            const float d = p - MP_UI_GetAverageLuminance(float(W), float(H), buffer);
                            const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
                            const float strength =
                                std::clamp(0.5f + 0.5f * sign * std::pow(std::fabs(d), 0.175f), 0.01f, 1.0f);
                            reExpose(buffer, 0.5f, strength);
                            tPrvLum += MP_TimerElapsedMs(t0);
                        }

                        // Brightness matching to the first frame.
                        t0 = MP_TimerStart();
                        if (c == 0) {
                            reference = MP_GetAverageLuminanceExact(float(W), float(H), buffer);
                            Print(frames[f] + QString::asprintf(" - %f", double(reference)));
                        } else {
                            if (!scratch) scratch.reset(AllocSamples<uint16_t>(int64_t(W) * H * 3));
                            if (scratch) {
                                const int rw = std::max(32, W / 4);
                                const int rh = std::max(32, H / 4);
                                FreePtr<uint16_t> reduced(AllocSamples<uint16_t>(int64_t(rw) * rh * 3));
                                if (reduced) {
                                    MP_ResizeRGB48(float(rw), float(rh), float(rw), float(W), float(H), 0.0f, 0.0f,
                                                   float(W), float(H), buffer, reduced.get());
                                    float last = 0.0f;
                                    const float s = Stacking::SearchMatchingStrength(
                                        reference,
                                        [&](float strength) {
                                            params.p[0][0] = 0.5f;
                                            params.p[1][0] = strength;
                                            MP_calcPixelReExposePicture(rw, rh, reduced.get(), scratch.get(), 6, 6,
                                                                        &params);
                                            const float l =
                                                MP_MT_GetAverageLuminance(float(rw), float(rh), scratch.get());
                                            std::printf(" %f ", double(l));
                                            return l;
                                        },
                                        &last);
                                    params.p[0][0] = 0.5f;
                                    params.p[1][0] = s;
                                    MP_calcPixelReExposePicture(W, H, buffer, buffer, 6, 6, &params);
                                    std::printf("-> %f (changed)", double(last));
                                }
                            }
                        }
                        const double ms = MP_TimerElapsedMs(t0);
                        tLum += ms;
                        std::printf(" -> %f ms \r\n", ms);

                        // Reference bitmaps, 180-degree test and the alignment job.
                        const size_t pixels = size_t(int64_t(W) * H);
                        float lo = 0.0f, mid = 0.0f, hi = 0.0f;
                        if (c == 0) {
                            B1.reset(AllocSamples<uint8_t>(int64_t(pixels)));
                            B2.reset(AllocSamples<uint8_t>(int64_t(pixels)));
                            B3.reset(AllocSamples<uint8_t>(int64_t(pixels)));
                            B4.reset(AllocSamples<uint8_t>(int64_t(pixels)));
                            if (B2 && B3) {
                                MP_AlignBuildBitmap(0, buffer, B2.get(), W, H, &lo, &mid, &hi);
                                MP_AlignSmoothBitmap(0, 2, W, H, B2.get(), B3.get());
                            }
                            const float L = MP_UI_GetAverageLuminance(float(W), float(H), buffer);
                            reExpose(buffer, 0.5f, 1.0f - L);
                            if (B1 && B3) {
                                MP_AlignBuildBitmap(0, buffer, B1.get(), W, H, &lo, &mid, &hi);
                                MP_AlignSmoothBitmap(0, 2, W, H, B1.get(), B3.get());
                            }
                            reExpose(buffer, 1.0f - L, 0.5f);
                        } else if (B1) {
                            t0 = MP_TimerStart();
                            float straight = 0.0f, turned = 0.0f;
                            bool flipped = false;
                            if (B2 && B3 && B4) {
                                MP_AlignBuildBitmap(0, buffer, B4.get(), W, H, &lo, &mid, &hi);
                                MP_AlignSmoothBitmap(0, 2, W, H, B4.get(), B3.get());
                                MP_MT_CompareBitmapsTurned(B2.get(), B4.get(), W, H, &straight, &turned);
                                if (turned > straight) {
                                    MP_MT_MirrorRGB48Horizontal(buffer, W, H);
                                    MP_MT_MirrorRGB48Vertical(buffer, W, H);
                                    flipped = true;
                                }
                            }
                            Print(frames[f] + QStringLiteral(": 180 Congruence: ") + QString::number(straight) +
                                  QStringLiteral(" - ") + QString::number(turned) +
                                  (flipped ? QStringLiteral(" - flipped") : QStringLiteral(" - not flipped")));
                            const double rms = MP_TimerElapsedMs(t0);
                            tRotate += rms;
                            std::printf(" -> %f ms \r\n", rms);

                            CAlignmentThread* job = alignPool.AddJob(CAlignmentThread::eJOB_ALIGN_SCROLL_FIRST);
                            job->m_pSource = buffer;
                            job->m_pTarget = buffer;
                            job->m_iWidth = W;
                            job->m_iHeight = H;
                            job->m_fAlignParam1 = accuracy;
                            job->m_fAlignParam2 = radius;
                            job->m_pReference = B1.get();
                            job->m_iAlignParam5 = interpolation;
                            job->m_fAlignParam4 = 0.9f;
                            job->m_iAlignParam3 = 64;
                            job->m_iTaskList = group;
                            job->m_iAlignParam6 = 1;
                            job->m_pBuffer = nullptr;
                            group = group + 1 >= T ? 0 : group + 1;
                        }
                    }
                    ++c;
                    t0 = MP_TimerStart();
                    FreeImage_Unload(dib);
                    dib = nullptr;
                    tMemory += MP_TimerElapsedMs(t0);
                }

                // 10. Finish the block.
                t0 = MP_TimerStart();
                alignPool.RunAll();
                tAlign += MP_TimerElapsedMs(t0);
                t0 = MP_TimerStart();
                tCA += MP_TimerElapsedMs(t0);
                if (sums) {
                    for (int f = k; f < end; ++f) {
                        if (!buffers[size_t(f)]) continue;
                        const double ta = MP_TimerStart();
                        MP_MT_AddToStack(W, H, sums.get(), buffers[size_t(f)].get());
                        std::printf("Add to Stack: %f ms\n", MP_TimerElapsedMs(ta));
                        SetProgressTitle(base + QString::asprintf(" - %d/%d", f + 1, n));
                        SendProgressValue(ePS_LOAD_IMAGES, float(f + 1) / float(n));
                    }
                }
                Stacking::MakeWorkingFolder();
                t0 = MP_TimerStart();
                for (int f = k; f < end; ++f) buffers[size_t(f)].reset();
                tMemory += MP_TimerElapsedMs(t0);
            }
            SendProgressValue(ePS_LOAD_IMAGES, float(k + 1) / float(n));
        }

        // 11. Clean up and report the times.
        const double t0 = MP_TimerStart();
        freeBitmaps();
        for (auto& b : buffers) b.reset();
        progress.Finish();
        B1.reset();
        B2.reset();
        B3.reset();
        B4.reset();
        scratch.reset();
        tMemory += MP_TimerElapsedMs(t0);
    }
    MP_ClearBuffer();
    std::printf("-------------------------------------\n");
    std::printf("%10.3f sec - Load Images\n", tLoad / 1000.0);
    std::printf("%10.3f sec - Exif Rotation\n", tExif / 1000.0);
    std::printf("%10.3f sec - Convert to 16-Bit\n", tConvert / 1000.0);
    std::printf("%10.3f sec - PrvLum Correction\n", tPrvLum / 1000.0);
    std::printf("%10.3f sec - Luminance Correction\n", tLum / 1000.0);
    std::printf("%10.3f sec - Biasframe Calibration\n", 0.0);
    std::printf("%10.3f sec - Darkframe Calibration\n", 0.0);
    std::printf("%10.3f sec - Flatframe Calibration\n", 0.0);
    std::printf("%10.3f sec - 180° Rotation\n", tRotate / 1000.0);
    std::printf("%10.3f sec - CA + Erosion\n", tCA / 1000.0);
    std::printf("%10.3f sec - Alignment\n", tAlign / 1000.0);
    std::printf("%10.3f sec - Drizzling\n", tDrizzle / 1000.0);
    std::printf("%10.3f sec - Sigma-Clipping\n", 0.0);
    std::printf("%10.3f sec - Temp-File handling\n", 0.0);
    std::printf("%10.3f sec - Memory handling\n", tMemory / 1000.0);
    std::printf("-------------------------------------\n");
    std::printf("%10.3f sec - Full Stacking Time\n", MP_TimerElapsedMs(tRun) / 1000.0);
    std::fflush(stdout);

    // 12. Mean; a run that added no frame has nothing to save.
    if (!sums || c == 0) return QString();
    const int64_t samples = int64_t(W) * H * 3;
    FreePtr<uint16_t> result16(AllocSamples<uint16_t>(samples));
    FreePtr<float> result32(AllocSamples<float>(samples));
    if (!result16 || !result32) return QString();
    for (int64_t i = 0; i < samples; ++i) {
        const uint32_t s = sums.get()[i];
        result16.get()[i] = uint16_t(s / uint32_t(c));
        result32.get()[i] = float(double(s) / 65535.0 / double(c));
    }
    sums.reset();

    // 13./14. Save loop.
    QString saved;
    const QString formatFile = Helper::GetUserFolder() + QStringLiteral("lastsaveformat.ini");
    const char* masterNames[] = {"", QT_TR_NOOP("Masterbias"), QT_TR_NOOP("Masterdark"), QT_TR_NOOP("Masterflat"),
                                 QT_TR_NOOP("Masterlight")};
    for (;;) {
        int format = 2;
        if (QFile::exists(formatFile)) {
            QSettings ini(formatFile, QSettings::IniFormat);
            if (ini.contains(QStringLiteral("lastSavedStackFormat")))
                format = int(ini.value(QStringLiteral("lastSavedStackFormat")).toUInt());
        }
        QString selectedFilter = Stacking::FilterOfSaveFormat(format);
        QString folder = LoadLastPath(QStringLiteral("lastDialogPath"));
        const QString resultFolder = m_pOptionsWindow ? m_pOptionsWindow->GetResultVideosPath() : QString();
        if (!resultFolder.isEmpty()) folder = resultFolder;
        Print(folder + QLatin1Char('\n'));
        QString name = Stacking::MasterBaseName(nameSource, c);
        if (name.isEmpty()) name = tr("MyImage");
        if (iFrameKind >= 1 && iFrameKind <= 4) name += QLatin1Char('_') + tr(masterNames[iFrameKind]);
        const QString chosen = GUI::GetSaveFileName(this, tr("gestapeltes Bild speichern"),
                                                    folder + QLatin1Char('/') + name, m_strSaveFileFilter,
                                                    &selectedFilter, 0);
        if (!chosen.isEmpty()) {
            if (resultFolder.isEmpty()) SaveLastPath(chosen, QStringLiteral("lastDialogPath"), true);
            HDRProgressThread progress(1, 0);
            DeclareProgressStep(ePS_SAVE_IMAGE, true);
            SetProgressTitle(TrTitle("Gestapeltes Bild wird gespeichert..."));
            // Only a file the writer wrote becomes the result.
            if (SaveImageBuffer(chosen, result16.get(), 100, true, result32.get(), W, H, nullptr)) saved = chosen;
            progress.Finish();
        }
        const int chosenFormat = Stacking::SaveFormatOfName(chosen);
        if (chosenFormat >= 0) {
            QSettings ini(formatFile, QSettings::IniFormat);
            ini.setValue(QStringLiteral("lastSavedStackFormat"), uint(chosenFormat));
        }
        HDRMessageBox again(this, QMessageBox::Question, tr("Erneut speichern?"),
                            tr("Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?"), tr("Ja"),
                            tr("Nein"));
        again.SetYesDefault();
        again.setStyleSheet(MP_UI_GetScreenWidth() < 3840
                                ? QStringLiteral("QPushButton{min-width:80px; min-height: 20px}")
                                : QStringLiteral("QPushButton{min-width:110px; min-height: 30px}"));
        GUI::ExecDialog(&again);
        if (!again.IsYesClicked()) break;
    }
    saved.replace(QLatin1String(".tif32"), QLatin1String(".tif"));
    return saved;
}
