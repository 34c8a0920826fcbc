#include "workflow/stacking.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace Stacking {

QString WorkingFolder() { return QDir::tempPath() + QStringLiteral("/KelvaraStacking/"); }

void MakeWorkingFolder()
{
    const QString folder = WorkingFolder();
    if (!QDir(folder).exists()) QDir().mkpath(folder);
}

void CleanFrameList(QStringList& frames)
{
    const int n = int(std::min<qsizetype>(kMaxFrames, frames.size()));
    for (int i = n - 1; i >= 0; --i) {
        frames[i].replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString& f = frames[i];
        const bool notes = f.endsWith(QLatin1String(".txt")) || f.endsWith(QLatin1String(".log")) ||
                           f.endsWith(QLatin1String(".dat"));
        if (notes && frames.size() > 1) frames.removeAt(i);
    }
}

void NormaliseSharpness(QVector<float>& values)
{
    float m = 1e-11f;
    for (float v : values) m = std::max(m, v);
    for (float& v : values) v /= m;
}

float SearchPercentile(const QVector<float>& values, float start, float target)
{
    const int n = int(values.size());
    float t = start;
    for (int it = 0; it < 2000; ++it) {
        int count = 0;
        for (float x : values)
            if (x < t) ++count;
        const float frac = float(count) / float(std::max(1, n));
        if (std::fabs(frac - target) <= 0.001f) break;
        if (frac > target) t *= 0.999f;
        else if (frac < target) t *= 1.001f;
    }
    return t;
}

SSharpnessStatistics SharpnessStatistics(const QVector<float>& x)
{
    SSharpnessStatistics s;
    const int n = int(x.size());
    double sum = 0.0;
    for (float v : x) {
        s.m_fMinimum = std::min(s.m_fMinimum, v);
        s.m_fMaximum = std::max(s.m_fMaximum, v);
        sum += v;
    }
    s.m_fMean = float(sum / std::max(1, n));
    double squares = 0.0;
    for (float v : x) squares += (double(v) - s.m_fMean) * (double(v) - s.m_fMean);
    s.m_fDeviation = float(std::sqrt(squares) / std::max(1, n));
    s.m_fSigmaLimit = s.m_fMean - 2.0f * s.m_fDeviation;
    s.m_fLimit90 = SearchPercentile(x, s.m_fMean, 0.1f);
    s.m_fLimit50 = SearchPercentile(x, s.m_fMean, 0.5f);
    s.m_fLimit10 = SearchPercentile(x, s.m_fMean, 0.9f);
    for (float v : x) {
        if (v >= s.m_fSigmaLimit) ++s.m_iCountSigma;
        if (v >= s.m_fLimit90) ++s.m_iCount90;
        if (v >= s.m_fLimit50) ++s.m_iCount50;
        if (v >= s.m_fLimit10) ++s.m_iCount10;
    }
    return s;
}

float LimitOfChoice(const SSharpnessStatistics& stats, int iChoice)
{
    switch (iChoice) {
    case 1: return stats.m_fLimit90;
    case 2: return stats.m_fLimit50;
    case 3: return stats.m_fLimit10;
    case 4: return stats.m_fSigmaLimit;
    default: return 0.0f;
    }
}

QStringList SharpnessReport(const SSharpnessStatistics& s, const QVector<float>& x, const QStringList& frames)
{
    const QString dashes(141, QLatin1Char('-'));
    QStringList lines;
    lines << dashes;
    lines << QString::asprintf("Sharpness Minimum  : %9.7f", double(s.m_fMinimum));
    lines << QString::asprintf("Sharpness Average  : %9.7f", double(s.m_fMean));
    lines << QString::asprintf("Sharpness Maximum  : %9.7f", double(s.m_fMaximum));
    lines << QString::asprintf("Standard Derivation: %9.7f", double(s.m_fDeviation));
    lines << QString();
    lines << QString::asprintf("Sigma-percentil: %9.7f", double(s.m_fSigmaLimit));
    lines << QString::asprintf("90-percentil   : %9.7f", double(s.m_fLimit90));
    lines << QString::asprintf("50-percentil   : %9.7f", double(s.m_fLimit50));
    lines << QString::asprintf("10-percentil   : %9.7f", double(s.m_fLimit10));
    lines << dashes;
    lines << QStringLiteral("     | Sharpness | Sigma |  90%  |  50%  |  10%  | Filename");
    lines << dashes;
    const float limits[4] = {s.m_fSigmaLimit, s.m_fLimit90, s.m_fLimit50, s.m_fLimit10};
    for (int i = 0; i < x.size(); ++i) {
        QString row = QString::asprintf("% 4d | %9.7f", i + 1, double(x[i]));
        for (float limit : limits) row += x[i] >= limit ? QStringLiteral(" |   +  ") : QStringLiteral(" |      ");
        row += QStringLiteral(" | ") + (i < frames.size() ? frames[i] : QString());
        lines << row;
    }
    lines << dashes;
    return lines;
}

void RemoveBelowLimit(QStringList& frames, const QVector<float>& x, float fLimit)
{
    const int n = int(std::min<qsizetype>(x.size(), frames.size()));
    for (int i = n - 1; i >= 0; --i)
        if (x[i] < fLimit && frames.size() >= 2) frames.removeAt(i);
}

namespace {
struct SFormat
{
    const char* m_szEnding;
    const char* m_szFilter;
};
const SFormat kFormats[] = {
    {".tif", "TIF 8-Bit (*.tif)"},
    {".jpg", "Jpeg 8-Bit (*.jpg)"},
    {".tiff", "TIFF 16-Bit (*.tiff)"},
    {".hdr", "Radiance RGBE (*.hdr)"},
    {".exr", "Open EXR (*.exr)"},
    {".tif32", "TIFF 32-Bit (*.tif32 *.tif)"},
    {".pfm", "Portable Floatmap 32-Bit (*.pfm)"},
    {".png", "PNG 16-Bit (*.png)"},
    {".jp2", "Jpeg 16-Bit (*.jp2)"},
    {".ppm", "PPM 16-Bit (*.ppm)"},
};
}  // namespace

int SaveFormatOfName(const QString& strName)
{
    const QString lower = strName.toLower();
    const int dot = int(lower.lastIndexOf(QLatin1Char('.')));
    if (dot < 0) return -1;
    const QString ending = lower.mid(dot);
    for (int i = 0; i < int(std::size(kFormats)); ++i)
        if (ending == QLatin1String(kFormats[i].m_szEnding)) return i;
    return -1;
}

QString FilterOfSaveFormat(int iFormat)
{
    if (iFormat < 0 || iFormat >= int(std::size(kFormats))) return QString();
    return QString::fromLatin1(kFormats[iFormat].m_szFilter);
}

QString MasterBaseName(const QString& strSource, int iAdded)
{
    const int dot = int(strSource.lastIndexOf(QLatin1Char('.')));
    QString name = (dot >= 0 ? strSource.left(dot) : strSource) + QStringLiteral("_plus_%1").arg(iAdded - 1);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
}

}  // namespace Stacking
