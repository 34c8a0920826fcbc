#pragma once
// The arithmetic of the image-stacking command that needs no window: frame
// list cleaning, sharpness statistics and limits, master names and the
// remembered save format.
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

namespace Stacking {

// Frames beyond this count are never read.
constexpr int kMaxFrames = 30000;

// The temporary working folder ("/"-terminated); created when missing.
QString WorkingFolder();
void MakeWorkingFolder();

// Backslashes become slashes; ".txt", ".log" and ".dat" entries (exact case)
// are dropped while more than one entry is left.
void CleanFrameList(QStringList& frames);

struct SSharpnessStatistics
{
    float m_fMinimum = 1e9f;
    float m_fMaximum = 0.0f;
    float m_fMean = 0.0f;
    float m_fDeviation = 0.0f;
    float m_fSigmaLimit = 0.0f;
    // Limits at which about 90 %, 50 % and 10 % of the frames lie at or above.
    float m_fLimit90 = 0.0f;
    float m_fLimit50 = 0.0f;
    float m_fLimit10 = 0.0f;
    int m_iCountSigma = 0;
    int m_iCount90 = 0;
    int m_iCount50 = 0;
    int m_iCount10 = 0;
};

// Divides the values by their maximum (at least 1e-11) in place.
void NormaliseSharpness(QVector<float>& values);
// Statistics and the four limits of normalised values.
SSharpnessStatistics SharpnessStatistics(const QVector<float>& normalised);
// Threshold below which about the fraction `target` of the values lie,
// searched from `start` in steps of 0.1 % (at most 2000).
float SearchPercentile(const QVector<float>& values, float start, float target);
// Limit of a choice: 1 the 90 %, 2 the 50 %, 3 the 10 %, 4 the sigma limit.
float LimitOfChoice(const SSharpnessStatistics& stats, int iChoice);
// The report lines (without line ends): statistics and one row per frame.
QStringList SharpnessReport(const SSharpnessStatistics& stats, const QVector<float>& normalised,
                            const QStringList& frames);
// Removes frames whose value lies below the limit, from the end, while at
// least two entries are left.
void RemoveBelowLimit(QStringList& frames, const QVector<float>& normalised, float fLimit);

// Save format remembered for a chosen name (lower-cased ending), -1 for none.
int SaveFormatOfName(const QString& strName);
// Preselected filter of a remembered format; empty for unknown values.
QString FilterOfSaveFormat(int iFormat);
// Master name without kind suffix: the source's base name followed by
// "_plus_<added - 1>"; empty when the source has no file name part.
QString MasterBaseName(const QString& strSource, int iAdded);

// Brightness-matching strength search: calls `luminanceAt(strength)` at most
// ten times, halving the step, until it is within 0.001 of the reference.
// Returns the last strength; *pLast gets the last luminance.
template <class F>
float SearchMatchingStrength(float fReference, F luminanceAt, float* pLast)
{
    float s = 0.5f, step = 0.25f, l = 0.0f;
    for (int it = 0; it < 10; ++it) {
        l = luminanceAt(s);
        const float d = l - fReference;
        if (d < 0.001f && d > -0.001f) break;
        s = l > fReference ? s - step : s + step;
        step *= 0.5f;
    }
    if (pLast) *pLast = l;
    return s;
}

}  // namespace Stacking
