// Before/after exports of the current result: a 14-frame wipe as a JPEG
// sequence with a web page that plays it, and the same wipe letterboxed into
// a small QuickTime movie with Motion-JPEG samples written here.
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTime>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>
#include <vector>

#include "document/exposureseries.h"
#include "engine/imaging/mp_resize.h"
#include "engine/mp_buffers.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/views/cropdata.h"
#include "platform/pl_atomicfile.h"

namespace {

constexpr int kFrames = 14;
constexpr int kMovieW = 800;
constexpr int kMovieH = 600;

QString Product() { return QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL BRIVEX"); }

std::unique_ptr<quint16[]> Allocate(qint64 iSamples)
{
    if (iSamples < 1) return nullptr;
    return std::unique_ptr<quint16[]>(new (std::nothrow) quint16[size_t(iSamples)]);
}

// The two halves of every frame and their size.
struct SFrameSources
{
    const quint16* m_pUnprocessed = nullptr;
    const quint16* m_pProcessed = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
};

// Frame K: the processed picture wipes in from the left over frames 1-4, is
// held over 5-9, and the unprocessed one wipes back over 10-13.
void ComposeFrame(const SFrameSources& s, int k, quint16* pFrame)
{
    const int W = s.m_iWidth;
    int o = 0;
    if (k >= 1 && k <= 4) o = int(qint64(k) * W / 5);
    if (k >= 10 && k <= 13) o = int(qint64(k - 9) * W / 5);
    const quint16* pLeft = k >= 10 ? s.m_pUnprocessed : s.m_pProcessed;
    const quint16* pRight = (k == 0 || (k >= 1 && k <= 4)) ? s.m_pUnprocessed : s.m_pProcessed;
    for (int y = 0; y < s.m_iHeight; ++y) {
        const size_t row = size_t(y) * size_t(W) * 3;
        if (o > 0) std::memcpy(pFrame + row, pLeft + row, size_t(o) * 6);
        std::memcpy(pFrame + row + size_t(o) * 3, pRight + row + size_t(o) * 3, size_t(W - o) * 6);
    }
}

QString Caption(const QString& strTitle, const QString& strAuthor)
{
    if (!strTitle.isEmpty() && !strAuthor.isEmpty()) return strTitle + " - " + strAuthor;
    return strTitle.isEmpty() ? strAuthor : strTitle;
}

QString DateStamp()
{
    const QDate d = QDate::currentDate();
    return QString::asprintf("%04d%02d%02d", d.year(), d.month(), d.day());
}

QString TimeStamp() { return QTime::currentTime().toString(Qt::TextDate).remove(QLatin1Char(':')); }

// ---- QuickTime writer --------------------------------------------------------

class CAtomWriter
{
public:
    void U8(quint8 v) { m_Data.append(char(v)); }
    void U16(quint16 v)
    {
        U8(quint8(v >> 8));
        U8(quint8(v));
    }
    void U32(quint32 v)
    {
        U16(quint16(v >> 16));
        U16(quint16(v));
    }
    void Zeros(int n) { m_Data.append(n, '\0'); }
    void Type(const char* p) { m_Data.append(p, 4); }
    // Opens an atom; Close writes its size.
    int Open(const char* pType)
    {
        const int at = int(m_Data.size());
        U32(0);
        Type(pType);
        return at;
    }
    void Close(int at)
    {
        const quint32 size = quint32(m_Data.size() - at);
        for (int i = 0; i < 4; ++i) m_Data[at + i] = char(size >> (24 - 8 * i));
    }
    void Matrix()
    {
        for (quint32 v : {0x00010000u, 0u, 0u, 0u, 0x00010000u, 0u, 0u, 0u, 0x40000000u}) U32(v);
    }
    QByteArray m_Data;
};

// The movie's header atoms after mdat; 736 bytes for one video track.
QByteArray MovieAtom(const std::vector<quint32>& frameSizes)
{
    CAtomWriter a;
    const int moov = a.Open("moov");
    {
        const int mvhd = a.Open("mvhd");
        a.U32(0);
        a.U32(0);
        a.U32(0);
        a.U32(1000);
        a.U32(14000);
        a.U32(0x00010000);
        a.U16(0x0100);
        a.Zeros(10);
        a.Matrix();
        for (int i = 0; i < 6; ++i) a.U32(0);
        a.U32(2);
        a.Close(mvhd);
    }
    const int trak = a.Open("trak");
    {
        const int tkhd = a.Open("tkhd");
        a.U32(3);
        a.U32(0);
        a.U32(0);
        a.U32(1);
        a.U32(0);
        a.U32(14000);
        a.Zeros(8);
        a.U16(0);
        a.U16(0);
        a.U16(0);
        a.U16(0);
        a.Matrix();
        a.U32(0x03200000);
        a.U32(0x02580000);
        a.Close(tkhd);

        const int edts = a.Open("edts");
        const int elst = a.Open("elst");
        a.U32(0);
        a.U32(1);
        a.U32(14000);
        a.U32(0);
        a.U32(0x00010000);
        a.Close(elst);
        a.Close(edts);

        const int mdia = a.Open("mdia");
        const int mdhd = a.Open("mdhd");
        a.U32(0);
        a.U32(0);
        a.U32(0);
        a.U32(1000);   // time scale: milliseconds
        a.U32(14000);  // one second per frame
        a.U16(0);
        a.U16(0);
        a.Close(mdhd);

        const int hdlr = a.Open("hdlr");
        a.U32(0);
        a.Type("mhlr");
        a.Type("vide");
        a.U32(0);
        a.U32(0);
        a.U32(0);
        a.U8(12);
        a.m_Data.append("VideoHandler", 12);
        a.Close(hdlr);

        const int minf = a.Open("minf");
        const int vmhd = a.Open("vmhd");
        a.U32(1);
        a.U16(0);
        a.U16(0);
        a.U16(0);
        a.U16(0);
        a.Close(vmhd);
        const int dhlr = a.Open("hdlr");
        a.U32(0);
        a.Type("dhlr");
        a.Type("url ");
        a.U32(0);
        a.U32(0);
        a.U32(0);
        a.U8(11);
        a.m_Data.append("DataHandler", 11);
        a.Close(dhlr);
        const int dinf = a.Open("dinf");
        const int dref = a.Open("dref");
        a.U32(0);
        a.U32(1);
        a.U32(12);
        a.Type("url ");
        a.U32(1);
        a.Close(dref);
        a.Close(dinf);

        const int stbl = a.Open("stbl");
        const int stsd = a.Open("stsd");
        a.U32(0);
        a.U32(1);
        a.U32(86);
        a.Type("jpeg");
        a.Zeros(6);
        a.U16(1);
        a.U16(0);
        a.U16(0);
        a.Type("FFMP");
        a.U32(512);
        a.U32(512);
        a.U16(kMovieW);
        a.U16(kMovieH);
        a.U32(0x00480000);
        a.U32(0x00480000);
        a.U32(0);
        a.U16(1);
        a.Zeros(32);
        a.U16(24);
        a.U16(0xFFFF);
        a.Close(stsd);
        const int stts = a.Open("stts");
        a.U32(0);
        a.U32(1);
        a.U32(kFrames);
        a.U32(1000);
        a.Close(stts);
        const int stsc = a.Open("stsc");
        a.U32(0);
        a.U32(1);
        a.U32(1);
        a.U32(kFrames);
        a.U32(1);
        a.Close(stsc);
        const int stsz = a.Open("stsz");
        a.U32(0);
        a.U32(0);
        a.U32(kFrames);
        for (quint32 s : frameSizes) a.U32(s);
        a.Close(stsz);
        const int stco = a.Open("stco");
        a.U32(0);
        a.U32(1);
        a.U32(36);
        a.Close(stco);
        a.Close(stbl);
        a.Close(minf);
        a.Close(mdia);
    }
    a.Close(trak);
    const int udta = a.Open("udta");
    a.U32(25);
    a.U8(0xA9);
    a.m_Data.append("swr", 3);
    a.U16(13);
    a.U16(0x55C4);
    a.m_Data.append("Lavf55.16.102", 13);
    a.Close(udta);
    a.Close(moov);
    return a.m_Data;
}

}  // namespace

namespace {

// Buffers and sources shared by both exports; empty when there is no series
// or an allocation failed.
struct SExportStart
{
    SFrameSources m_Sources;
    std::unique_ptr<quint16[]> m_pFrame;
    std::unique_ptr<quint16[]> m_pOutput;
    int m_iOutW = 0;
    int m_iOutH = 0;
    QString m_strStartFolder;
};

}  // namespace

static bool PrepareExport(HDRMainWindow* pMain, bool bMovie, SExportStart& e)
{
    CExposureSeries* pSeries = pMain->m_pExposureSeries;
    if (!pSeries || !pSeries->CurrentBuffer()) return false;
    MP_ClearBuffer();
    SFrameSources& s = e.m_Sources;
    s.m_iWidth = pSeries->CurrentWidth();
    s.m_iHeight = pSeries->CurrentHeight();
    s.m_pUnprocessed = pSeries->CurrentBuffer();
    if (s.m_iWidth < 1 || s.m_iHeight < 1) return false;
    // The result of the post-processing step in either size mode (the
    // series' own picture in the HDR step).
    int iWidth = 0, iHeight = 0;
    s.m_pProcessed = pMain->GetCurrentImage(&iWidth, &iHeight);
    if (!s.m_pProcessed || iWidth != s.m_iWidth || iHeight != s.m_iHeight) s.m_pProcessed = s.m_pUnprocessed;
    const float W = float(s.m_iWidth), H = float(s.m_iHeight);
    if (bMovie) {
        e.m_iOutW = kMovieW;
        e.m_iOutH = int(H * 800.0f / W);
        if (e.m_iOutH > kMovieH) {
            e.m_iOutW = int(800.0f * 600.0f / float(e.m_iOutH));
            e.m_iOutH = kMovieH;
        }
    } else {
        e.m_iOutW = s.m_iWidth;
        e.m_iOutH = s.m_iHeight;
        if (s.m_iWidth < s.m_iHeight && s.m_iHeight > 1024) {
            e.m_iOutW = int(W * 1024.0f / H);
            e.m_iOutH = 1024;
        } else if (s.m_iWidth >= s.m_iHeight && s.m_iWidth > 1280) {
            e.m_iOutW = 1280;
            e.m_iOutH = int(H * 1280.0f / W);
        }
    }
    e.m_iOutW = std::max(1, e.m_iOutW);
    e.m_iOutH = std::max(1, e.m_iOutH);
    e.m_pFrame = Allocate(qint64(s.m_iWidth) * s.m_iHeight * 3);
    e.m_pOutput = e.m_pFrame ? Allocate(qint64(e.m_iOutW) * e.m_iOutH * 3) : nullptr;
    if (!e.m_pFrame || !e.m_pOutput) return false;
    if (pMain->m_pOptionsWindow) e.m_strStartFolder = pMain->m_pOptionsWindow->GetResultVideosPath();
    if (e.m_strStartFolder.isEmpty()) e.m_strStartFolder = pMain->LoadLastPath(QStringLiteral("lastDialogPath"));
    return true;
}

static void RenderFrame(SExportStart& e, int k, bool bInset)
{
    const SFrameSources& s = e.m_Sources;
    ComposeFrame(s, k, e.m_pFrame.get());
    const float W = float(s.m_iWidth), H = float(s.m_iHeight);
    const float x0 = bInset ? 0.03f * W : 0.0f, y0 = bInset ? 0.03f * H : 0.0f;
    const float x1 = bInset ? 0.97f * W : W, y1 = bInset ? 0.97f * H : H;
    MP_ResizeRGB48(float(e.m_iOutW), float(e.m_iOutH), float(e.m_iOutW), W, H, x0, y0, x1, y1, e.m_pFrame.get(),
                   e.m_pOutput.get());
}

static QString PageTitle()
{
    return QStringLiteral("%1 %2 - %3")
        .arg(Product(), QCoreApplication::translate("Program", "BRIVEX VERSION_PRO"), QStringLiteral("V1.16.03734"));
}

void HDRMainWindow::CreateWebAnimation(int iQuality, QString strAuthor, QString strTitle)
{
    SExportStart e;
    if (!PrepareExport(this, false, e)) return;
    const QString strChosen =
        GUI::GetExistingDirectory(this, tr("Speicherpfad auswählen"), e.m_strStartFolder, int(QFileDialog::ShowDirsOnly));
    if (strChosen.isEmpty()) return;
    if (m_pHDRStatistic) m_pHDRStatistic->Update(QStringLiteral("m_iWebAnimCreated"), 1);

    HDRProgressThread progress(1, 0);
    DeclareProgressStep(ePS_EXPORT_ANIMATION, true);
    SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Web-Animation"));

    const QString strFolder = strChosen + "/" + Product() + "_html_" + DateStamp() + "_" + TimeStamp();
    const QString strFrames = strFolder + "/ImageSequence";
    QDir().mkpath(strFrames);
    for (int k = 0; k < kFrames; ++k) {
        RenderFrame(e, k, false);
        SaveImageBuffer(strFrames + QString::asprintf("/%04d.jpg", k), e.m_pOutput.get(), iQuality, false, nullptr,
                        e.m_iOutW, e.m_iOutH, nullptr);
        SendProgressMessage(ePS_EXPORT_ANIMATION, QString(), 0, float(k + 1) / float(kFrames) * 0.995f);
    }

    const QString strTitleText = PageTitle().toHtmlEscaped();
    QStringList lines;
    lines << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
             "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"
          << "<html xmlns=\"http://www.w3.org/1999/xhtml\">"
          << "<head>"
          << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"
          << " <title>" + strTitleText + "</title>"
          << "<SCRIPT language=\"JavaScript\">;" << QStringLiteral("var DelayMs = %1;").arg(1000)
          << "var AnimationArr = new Array ();" << "    AnimationArr[0] = new Array ();"
          << QStringLiteral("    AnimationArr[0][1] = %1;").arg(kFrames) << "    AnimationArr[0][2] = 0;"
          << "    AnimationArr[0][3] = null;"
          << "function StartAnimation() {" << "    for (var i = 0; i < AnimationArr.length; i++)" << "        Next(i);"
          << "}"
          << "function ShowImage(idx) {"
          << "    var ImageAnimator = window.document.getElementById(\"Animation\");"
          << "    var CurrentImage = window.document.getElementById(\"FP\" + AnimationArr[0][2]);"
          << "    ImageAnimator.onload = NextImage;" << "    ImageAnimator.src = CurrentImage.src;" << "}"
          << "function Next(idx) {" << "    AnimationArr[idx][2]++;"
          << "    if (AnimationArr[idx][2] > AnimationArr[idx][1]-1)" << "        AnimationArr[idx][2] = 0;"
          << "    ShowImage(idx);" << "}"
          << "function NextImage(idx) {" << "    if (isNaN(parseInt(idx)))" << "        idx = 0;"
          << "    AnimationArr[idx][3] = window.setTimeout('Next('+idx+')', DelayMs);" << "}" << "</SCRIPT>";
    const QStringList box = {"        float: left;", "        margin: 0 0px;", "        padding: 3px;",
                             "        border: 3px solid #808080;"};
    lines << "<style>" << "    BR.clear {" << "        height: 2px;" << "        font-size: 2px;"
          << "        clear: both;" << "    }" << "    #LoadAllImages {" << "        display: none;" << "    }"
          << "    #ImageStart {" << box << "    }" << "    #resolution {" << box << "        display: none;"
          << "    }" << "</style>" << "</head>";
    lines << "<body bgcolor=\"#272727\">" << "<font face=Arial,Verdana>";
    const QString strHeading = Caption(strTitle, strAuthor);
    if (!strHeading.isEmpty())
        lines << " <font size=\"6\" color=\"#cfcfcf\"> " + strHeading.toHtmlEscaped() + "</br>";
    lines << "<div id=\"frame\">" << " <br class=\"clear\" />" << " <div id=\"content\">" << "  <br class=\"clear\"/>"
          << "  <div id=\"images-container\">"
          << "    <div id='ImageStart'><img src=\"ImageSequence/0000.jpg\" id=\"Animation\" align=\"left\" "
             "valign=\"top\" /></div>"
          << "    <div id='resolution'><img src=\"ImageSequence/0000.jpg\" /></div>" << "    <br class=\"clear\"/>"
          << "  </div>" << " <br class=\"clear\"/>" << " </div>" << " <br class=\"clear\"/>" << "</div>";
    QString strPreload = QStringLiteral("<div id=\"LoadAllImages\">");
    for (int i = 0; i < kFrames; ++i)
        strPreload += QString::asprintf(" <img src=\"ImageSequence/%04d.jpg\" id=\"FP%d\"/>", i, i);
    lines << strPreload + "</div>";
    lines << " <font size=\"4\" color=\"#cfcfcf\">" + QDate::currentDate().toString(Qt::TextDate) + ", " +
                 QTime::currentTime().toString(Qt::TextDate) + "</font></br></br>";
    lines << " <font size=\"5\" color=\"#cfcfcf\">" + tr("Erstellt mit") + " <a href=\"http://" +
                 GetHomepageURL().toHtmlEscaped() + "\">" + strTitleText + "</a></font></br>";
    lines << "</font>" << "</body>" << "<SCRIPT language=\"JavaScript\">" << "    window.onload = function() \t{"
          << "        StartAnimation();" << "    }" << "</SCRIPT>" << "</html>";

    const QString strPage = strFolder + "/Web.html";
    const QByteArray pageData = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    const bool bWritten = platform::WriteFileAtomic(QFile::encodeName(strPage).toStdString(), pageData.constData(),
                                                    size_t(pageData.size()));
    if (!bWritten) {
        SendProgressText(ePS_EXPORT_ANIMATION,
                         tr("Dateifehler:") + " " + strPage + " " + tr("konnte nicht erstellt werden"), 2);
        SendProgressMessage(ePS_EXPORT_ANIMATION, QString(), 0, 1.0f);
        return;
    }
    SendProgressMessage(ePS_EXPORT_ANIMATION, QString(), 0, 1.0f);
    GUI::OpenUrl(QUrl::fromLocalFile(strPage));
}

void HDRMainWindow::Create3DVideo(int iQuality, QString strAuthor, QString strTitle)
{
    SExportStart e;
    if (!PrepareExport(this, true, e)) return;
    auto pCanvas = Allocate(qint64(kMovieW) * kMovieH * 3);
    if (!pCanvas) return;
    QString strMovie = GUI::GetSaveFileName(this, tr("Video speichern"),
                                            e.m_strStartFolder + "/" + Product() + "_" + DateStamp() + "_" + TimeStamp(),
                                            QStringLiteral(";;Quicktime (*.mov)"), nullptr, 0);
    if (strMovie.isEmpty()) return;
    if (!strMovie.endsWith(QStringLiteral(".mov"), Qt::CaseInsensitive)) strMovie += QStringLiteral(".mov");
    if (m_pHDRStatistic) m_pHDRStatistic->Update(QStringLiteral("m_iVideoCreated"), 1);

    SCropData caption;
    caption.Clear();
    caption.bTextBottom = true;
    caption.bTextBackground = true;
    caption.iTextSize = 0;
    caption.strText = Caption(strTitle, strAuthor);

    HDRProgressThread progress(1, 0);
    DeclareProgressStep(ePS_EXPORT_ANIMATION, true);
    SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Video"));

    QString strFolder = Helper::GetUserFolder();
    if (!strFolder.endsWith(QLatin1Char('/'))) strFolder += QLatin1Char('/');
    QDir().mkpath(strFolder);
    const int x = std::max(0, (kMovieW - e.m_iOutW) / 2), y = std::max(0, (kMovieH - e.m_iOutH) / 2);
    QStringList frames;
    for (int k = 0; k < kFrames; ++k) {
        RenderFrame(e, k, true);
        std::memset(pCanvas.get(), 0, size_t(kMovieW) * kMovieH * 6);
        const int copyW = std::min(e.m_iOutW, kMovieW - x), copyH = std::min(e.m_iOutH, kMovieH - y);
        for (int r = 0; r < copyH; ++r)
            std::memcpy(pCanvas.get() + (size_t(y + r) * kMovieW + x) * 3, e.m_pOutput.get() + size_t(r) * e.m_iOutW * 3,
                        size_t(copyW) * 6);
        frames << strFolder + QString::asprintf("%04d.jpg", k);
        SaveImageBuffer(frames.last(), pCanvas.get(), iQuality, false, nullptr, kMovieW, kMovieH, &caption);
        SendProgressMessage(ePS_EXPORT_ANIMATION, QString(), 0, float(k + 1) / float(kFrames) * 0.995f);
    }

    std::vector<QByteArray> data;
    std::vector<quint32> sizes;
    qint64 iTotal = 0;
    for (const QString& f : frames) {
        QFile file(f);
        data.push_back(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        sizes.push_back(quint32(data.back().size()));
        iTotal += data.back().size();
    }

    bool bWritten = false;
    platform::CAtomicFile movie(QFile::encodeName(strMovie).toStdString());
    // The 32-bit atom sizes limit the samples to below 4 GiB.
    if (iTotal + 8 <= qint64(0xFFFFFFFFu) && movie.Open()) {
        CAtomWriter head;
        const int ftyp = head.Open("ftyp");
        head.Type("qt  ");
        head.U32(0x00000200);
        head.Type("qt  ");
        head.Close(ftyp);
        head.U32(8);
        head.Type("wide");
        head.U32(quint32(8 + iTotal));
        head.Type("mdat");
        bWritten = movie.Write(head.m_Data.constData(), size_t(head.m_Data.size()));
        for (const QByteArray& d : data) bWritten = bWritten && movie.Write(d.constData(), size_t(d.size()));
        const QByteArray moov = MovieAtom(sizes);
        bWritten = bWritten && movie.Write(moov.constData(), size_t(moov.size())) && movie.Commit();
    }
    for (const QString& f : frames) {
        if (!QFileInfo::exists(f)) continue;
        const bool bRemoved = QFile::remove(f);
        std::cout << "Removed: " << int(bRemoved) << " - " << f.toStdString() << std::endl;
    }
    if (!bWritten) {
        SendProgressText(ePS_EXPORT_ANIMATION,
                         tr("Dateifehler:") + " " + strMovie + " " + tr("konnte nicht erstellt werden"), 2);
        SendProgressMessage(ePS_EXPORT_ANIMATION, QString(), 0, 1.0f);
        return;
    }
    SendProgressMessage(ePS_EXPORT_ANIMATION, QString(), 0, 1.0f);
    GUI::OpenUrl(QUrl::fromLocalFile(strMovie));
}
