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
#include <memory>
#include <vector>

#include "document/alignmentthread.h"
#include "document/bitmapconvert.h"
#include "document/docservices.h"
#include "engine/imaging/mp_estimators.h"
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
#include "gui/options/hdroptionswindow.h"
#include "gui/raw/hdrrawdevelopmentwindow.h"
#include "platform/pl_settingsfile.h"
#include "workflow/stackframes.h"
#include "workflow/stacking.h"

namespace {

const char* const kStackingSheet =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
    "min-width:%1px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
    "1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTON(BACKGROUND+3, BACKGROUND+2); } QPushButton:hover { background-color: qlineargradient(x1: 0, "
    "y1: 0, x2: 0, y2: 1, stop: "
    "0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px solid "
    "#STYLE_MAINCOLOR+3; color: #STYLE_TEXTON(MAINCOLOR-2); }";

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

using Stacking::FreePtr;

template <class T>
T* AllocSamples(int64_t count)
{
    if (count <= 0) return nullptr;
    return static_cast<T*>(std::malloc(size_t(count) * sizeof(T)));
}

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

// The window's side of a stacking run: the document's loading and alignment
// workers, its bitmap conversion and kernels, the progress window and the
// options window's luminance weights.
class CStackHost : public Stacking::IStackHost
{
public:
    CStackHost(HDROptionsWindow* pOptions, int iProgressDelay)
        : m_pOptions(pOptions), m_iProgressDelay(iProgressDelay)
    {
    }
    void LoadFrames(const QStringList& frames, int iFirst, int iEnd, int iThreads, std::vector<FIBITMAP*>& bitmaps,
                    std::vector<float>& previewLum) override
    {
        LoadBlock(frames, iFirst, iEnd, iThreads, bitmaps, previewLum, nullptr, 0.0f, 0.0f);
    }
    bool ConvertToRGB48(FIBITMAP* pBitmap, uint16_t* pDestination) override
    {
        return ConvertFiBitmapToRGB48(pBitmap, pDestination, true);
    }
    void ExecuteKernel(const char* szName, int iWidth, int iHeight, uint16_t* pSource, uint16_t* pDestination,
                       Params* pParams) override
    {
        Doc::ExecuteKernel(szName, iWidth, iHeight, pSource, pDestination, pParams);
    }
    void BeginAlignments(int iThreads) override { m_pAlign = std::make_unique<CAlignmentThreadPool>(iThreads); }
    void AddAlignment(const Stacking::SAlignment& a) override
    {
        CAlignmentThread* job = m_pAlign->AddJob(CAlignmentThread::eJOB_ALIGN_SCROLL_FIRST);
        job->m_pSource = a.m_pBuffer;
        job->m_pTarget = a.m_pBuffer;
        job->m_iWidth = a.m_iWidth;
        job->m_iHeight = a.m_iHeight;
        job->m_fAlignParam1 = a.m_fAccuracy;
        job->m_fAlignParam2 = a.m_fRadius;
        job->m_pReference = const_cast<uint8_t*>(a.m_pReference);
        job->m_iAlignParam5 = a.m_iInterpolation;
        job->m_fAlignParam4 = a.m_fAlignParam4;
        job->m_iAlignParam3 = a.m_iAlignParam3;
        job->m_iTaskList = a.m_iTaskList;
        job->m_iAlignParam6 = a.m_iAlignParam6;
        job->m_pBuffer = nullptr;
    }
    void RunAlignments() override
    {
        if (!m_pAlign) return;
        m_pAlign->RunAll();
        m_pAlign.reset();
    }
    void SetLuminanceWeights(float r, float g, float b) override
    {
        if (m_pOptions) m_pOptions->SetLuminanceWeights(r, g, b);
        else MP_SetLuminanceWeights(r, g, b);
    }
    void BeginProgress() override
    {
        m_pProgress = std::make_unique<HDRProgressThread>(1, m_iProgressDelay);
        DeclareProgressStep(ePS_LOAD_IMAGES, true);
    }
    void SetTitle(const QString& strTitle) override { SetProgressTitle(strTitle); }
    void ReportError(const QString& strText) override { SendProgressText(ePS_LOAD_IMAGES, strText, 2); }
    void EndProgress() override
    {
        if (m_pProgress) m_pProgress->Finish();
        m_pProgress.reset();
    }

private:
    HDROptionsWindow* m_pOptions;
    int m_iProgressDelay;
    std::unique_ptr<CAlignmentThreadPool> m_pAlign;
    std::unique_ptr<HDRProgressThread> m_pProgress;
};

}  // namespace

// ---------------------------------------------------------------- options and frames

QString HDRMainWindow::StackImages()
{
    Stacking::MakeWorkingFolder();
    platform::CSettingsFile settings(Helper::GetUserFolder() + QStringLiteral("laststackingoptions.ini"));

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
                    // A frame it cannot convert keeps the values it had.
                    if (buffer && ConvertFiBitmapToRGB48(dib, buffer.get(), true)) {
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
    HDRRAWDevelopmentWindow* raw = m_pRAWDevelopmentWindow;
    Stacking::SStackSettings settings;
    settings.m_fAlignmentRadius = raw ? raw->GetAlignmentSearchRadius() : 0.5f;
    settings.m_fAlignmentAccuracy = raw ? raw->GetAlignmentAccuracy() : 0.5f;
    settings.m_iAlignmentQuality = raw ? raw->GetAlignmentQuality() : 1;
    settings.m_iAlignmentInterpolation = raw ? raw->GetAlignmentInterpolation() : 0;
    settings.m_bPreviewLuminance = raw && raw->IsPreviewLuminanceUsed();
    settings.m_strTitle = TrTitle("Bildsequenz Stapeln");
    settings.m_strNoMemoryResult = tr("Nicht genug Speicher für das Stacking-Ergebnisbild");
    settings.m_strNoMemoryFrame = tr("Nicht genug Speicher für die Bildverrechnung");
    CStackHost host(m_pOptionsWindow, GetProgressDelay());
    Stacking::SStackResult result;
    if (!Stacking::StackFrames(iFrameKind, frames, settings, host, &result)) return QString();
    const int W = result.m_iWidth, H = result.m_iHeight, c = result.m_iFrames;
    const QString& nameSource = result.m_strNameSource;
    Stacking::FreePtr<uint16_t>& result16 = result.m_pRGB48;
    Stacking::FreePtr<float>& result32 = result.m_pRGBF;

    // 13./14. Save loop.
    QString saved;
    const QString formatFile = Helper::GetUserFolder() + QStringLiteral("lastsaveformat.ini");
    const char* masterNames[] = {"", QT_TR_NOOP("Masterbias"), QT_TR_NOOP("Masterdark"), QT_TR_NOOP("Masterflat"),
                                 QT_TR_NOOP("Masterlight")};
    for (;;) {
        int format = 2;
        if (platform::SettingsFileExists(formatFile)) {
            platform::CSettingsFile ini(formatFile);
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
            platform::CSettingsFile ini(formatFile);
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
