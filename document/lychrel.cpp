#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdint>
#include <vector>

#include "document/alignmentthread.h"
#include "engine/mp_log.h"
#include "engine/mp_values.h"
#include "imageio/helper.h"

namespace {

// Digits least significant first; `n` significant digits.
struct SNumber
{
    std::vector<uint8_t> d = std::vector<uint8_t>(eLYCHREL_WORK_DIGITS, 0);
    int n = 0;

    QString Text() const
    {
        QString s;
        s.reserve(n);
        for (int i = n - 1; i >= 0; --i) s.append(QChar('0' + d[size_t(i)]));
        return s;
    }
    bool IsPalindrome() const
    {
        for (int i = 0, j = n - 1; i < j; ++i, --j)
            if (d[size_t(i)] != d[size_t(j)]) return false;
        return true;
    }
    // Adds a small value digit-wise; false when the work area is full.
    bool Add(int v)
    {
        int k = 0;
        while (v > 0) {
            if (k >= eLYCHREL_WORK_DIGITS) return false;
            const int s = d[size_t(k)] + v % 10;
            d[size_t(k)] = uint8_t(s % 10);
            v = v / 10 + s / 10;
            if (k >= n && d[size_t(k)] != 0) n = k + 1;
            ++k;
        }
        return true;
    }
};

SNumber FromText(const QString& s)
{
    SNumber num;
    num.n = int(s.size());
    for (int i = 0; i < num.n; ++i) num.d[size_t(i)] = uint8_t(s[num.n - 1 - i].unicode() - '0');
    while (num.n > 1 && num.d[size_t(num.n - 1)] == 0) --num.n;
    return num;
}

// One reverse-and-add step, two digits per lookup. False when the result
// would not fit the work area.
bool ReverseAndAdd(const SNumber& a, SNumber& r, const uint16_t* pairs, const uint8_t* carries)
{
    const int n = a.n;
    int c = 0;
    int k = 0;
    for (; k + 1 < n; k += 2) {
        const int x = a.d[size_t(k)] + 10 * a.d[size_t(k + 1)];
        const int y = a.d[size_t(n - 1 - k)] + 10 * a.d[size_t(n - 2 - k)];
        const int idx = (x + y) * 2 + c;
        r.d[size_t(k)] = uint8_t(pairs[idx] % 10);
        r.d[size_t(k + 1)] = uint8_t(pairs[idx] / 10);
        c = carries[idx];
    }
    if (k < n) {
        const int s = a.d[size_t(k)] + a.d[size_t(n - 1 - k)] + c;
        r.d[size_t(k)] = uint8_t(s % 10);
        c = s / 10;
    }
    r.n = n;
    if (c) {
        if (n >= eLYCHREL_WORK_DIGITS) return false;
        r.d[size_t(n)] = 1;
        r.n = n + 1;
    }
    return true;
}

// A candidate whose first sum a smaller candidate of the same leading three
// digits also gives: swapping the digits of a pair (k, n-1-k) outside the
// leading three keeps every pair sum, and makes the number smaller when the
// higher digit is the larger.
bool SumSeenBefore(const SNumber& a)
{
    const int n = a.n;
    for (int k = 3; k < n - 1 - k; ++k)
        if (a.d[size_t(n - 1 - k)] > a.d[size_t(k)]) return true;
    return false;
}

void AppendLine(const QString& path, const QString& line)
{
    QFile f(path);
    if (!f.open(QIODevice::Append)) return;
    f.write(line.toUtf8());
}

QString Now() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODate); }

}  // namespace

void MakeLychrelTables(uint16_t* pPairSums, uint8_t* pCarries)
{
    for (int s = 0; s < eLYCHREL_TABLE_SIZE / 2; ++s)
        for (int c = 0; c < 2; ++c) {
            pPairSums[s * 2 + c] = uint16_t((s + c) % 100);
            pCarries[s * 2 + c] = uint8_t((s + c) / 100);
        }
}

QString LychrelFolder() { return Helper::GetUserFolder() + "Lychrel/"; }

void CalcLychrelIterations(CExposureSeries*, int iIndex, int iIterationLimit, int iRange, int iDigits,
                           int iReportThreshold, const uint16_t* pPairSums, const uint8_t* pCarries)
{
    const double start = MP_TimerStart();
    if (iDigits < 3 || iDigits >= eLYCHREL_WORK_DIGITS || iIndex < 100 || iIndex > 999) {
        MP_Log("CalcLychrelIterations: %d digits from %d are not served\n", iDigits, iIndex);
        return;
    }
    uint16_t ownPairs[eLYCHREL_TABLE_SIZE];
    uint8_t ownCarries[eLYCHREL_TABLE_SIZE];
    if (!pPairSums || !pCarries) {
        MakeLychrelTables(ownPairs, ownCarries);
        pPairSums = ownPairs;
        pCarries = ownCarries;
    }

    QDir().mkpath(LychrelFolder());
    const QString progressPath = LychrelFolder() + QString::asprintf("lychrel%02d_%03d.txt", iDigits, iIndex);
    QString startText = QString::asprintf("%03d", iIndex) + QString(iDigits - 3, '0');
    int64_t count = 0;
    bool suppressReport = false;
    {
        QFile f(progressPath);
        if (f.open(QIODevice::ReadOnly)) {
            QString last;
            QTextStream in(&f);
            while (!in.atEnd()) {
                const QString line = in.readLine();
                if (!line.isEmpty()) last = line;
            }
            if (last.contains("Calced:")) count = last.mid(last.lastIndexOf(':') + 1).trimmed().toLongLong();
            if (last.size() >= iDigits) {
                const QString head = last.left(iDigits);
                bool digitsOnly = true;
                for (QChar ch : head) digitsOnly = digitsOnly && ch.isDigit();
                if (digitsOnly) startText = head;
            }
            if (last.size() >= 100) {
                --count;
                suppressReport = true;
            }
        }
    }

    SNumber num = FromText(startText);
    SNumber work, next;
    auto leading3 = [&] {
        return num.d[size_t(num.n - 1)] * 100 + num.d[size_t(num.n - 2)] * 10 + num.d[size_t(num.n - 3)];
    };
    while (num.n <= iDigits && num.n >= 3 && leading3() < iIndex + iRange) {
        if (SumSeenBefore(num)) {
            if (!num.Add(1)) break;
            continue;
        }
        ++count;
        work = num;
        int steps = 0;
        bool fits = true;
        do {
            fits = ReverseAndAdd(work, next, pPairSums, pCarries);
            if (!fits) break;
            std::swap(work, next);
            ++steps;
        } while (!work.IsPalindrome() && steps < iIterationLimit);

        if (fits && steps >= iReportThreshold && steps < iIterationLimit && work.IsPalindrome()) {
            if (suppressReport) {
                suppressReport = false;
            } else {
                const QString line = num.Text() + " - " + Now() + " --- " + "Iteration: " + QString::number(steps + 1) +
                                     " (" + QString::number(iIterationLimit) + ") -> " + "(" +
                                     QString::number(work.n) + " digits) " + work.Text() +
                                     " -> Calced:" + QString::number(count) + "\r\n";
                AppendLine(progressPath, line);
                if (steps + 1 >= 200)
                    AppendLine(LychrelFolder() + QString::asprintf("lychrel%02d_it%03d.txt", iDigits, steps + 1),
                               line);
            }
        }
        suppressReport = false;
        if (count % 1048576 == 0)
            AppendLine(progressPath, num.Text() + " - " + Now() + " (" + QString::number(iIterationLimit) + ")" +
                                         " - " + QString::asprintf("%.5f", MP_TimerElapsedMs(start) / 1000.0) +
                                         " s" + " -> Calced:" + QString::number(count) + "\r\n");
        if (!num.Add(1)) break;
    }
    AppendLine(progressPath, num.Text() + " - " + QString::asprintf("%.5f", MP_TimerElapsedMs(start) / 1000.0) +
                                 " s" + " -> Calced:" + QString::number(count) + "\r\n");
}
