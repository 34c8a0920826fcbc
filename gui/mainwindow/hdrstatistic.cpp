#include "gui/mainwindow/hdrstatistic.h"

#include <QFile>
#include <QSettings>

#include <algorithm>
#include <limits>

namespace {

struct SCounter
{
    const char* m_pszKey;
    int32_t HDRStatistic::*m_pMember;
    bool m_bMax;
};

constexpr bool A = false;
constexpr bool M = true;

const SCounter kCounters[] = {
#define BRIVEX_STATISTIC_ENTRY(name, rule) {#name, &HDRStatistic::name, rule},
    BRIVEX_STATISTIC_COUNTERS(BRIVEX_STATISTIC_ENTRY)
#undef BRIVEX_STATISTIC_ENTRY
};

int32_t SaturatedSum(int32_t a, int32_t b)
{
    const int64_t sum = int64_t(a) + int64_t(b);
    return int32_t(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

HDRStatistic::HDRStatistic(QString strSettingsFolder) : m_strSettingsFolder(std::move(strSettingsFolder))
{
    Load();
    Save();
}

HDRStatistic::~HDRStatistic() = default;

int HDRStatistic::CounterCount() { return int(std::size(kCounters)); }

QString HDRStatistic::CounterKey(int iIndex)
{
    return iIndex >= 0 && iIndex < CounterCount() ? QLatin1String(kCounters[iIndex].m_pszKey) : QString();
}

const int32_t* HDRStatistic::Counter(const QString& strKey) const
{
    for (const SCounter& c : kCounters)
        if (strKey == QLatin1String(c.m_pszKey)) return &(this->*c.m_pMember);
    return nullptr;
}

int32_t* HDRStatistic::MutableCounter(const QString& strKey, bool* pMax)
{
    for (const SCounter& c : kCounters)
        if (strKey == QLatin1String(c.m_pszKey)) {
            *pMax = c.m_bMax;
            return &(this->*c.m_pMember);
        }
    return nullptr;
}

void HDRStatistic::Update(QString strKey, int32_t iValue)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    bool bMax = false;
    if (int32_t* pCounter = MutableCounter(strKey, &bMax)) {
        if (bMax) {
            if (*pCounter >= iValue) return;
            *pCounter = iValue;
        } else {
            *pCounter = SaturatedSum(*pCounter, iValue);
        }
    }
    SaveLocked();
}

void HDRStatistic::Load()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const QString path = m_strSettingsFolder + QStringLiteral("statistic.ini");
    if (!QFile::exists(path)) return;
    QSettings settings(path, QSettings::IniFormat);
    for (const SCounter& c : kCounters) {
        const QString key = QLatin1String(c.m_pszKey);
        if (settings.contains(key)) this->*c.m_pMember = settings.value(key).toInt();
    }
}

void HDRStatistic::Save()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    SaveLocked();
}

void HDRStatistic::SaveLocked()
{
    QSettings settings(m_strSettingsFolder + QStringLiteral("statistic.ini"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Title"), QStringLiteral("This values are generated for support and debug purposes."));
    settings.setValue(QStringLiteral("VERSION_FAMILY"), QStringLiteral("Brivex kelvara"));
    settings.setValue(QStringLiteral("VERSION"), 300);
    settings.setValue(QStringLiteral("VERSION_MAJOR"), 1);
    settings.setValue(QStringLiteral("VERSION_MINOR"), 16);
    settings.setValue(QStringLiteral("VERSION_BUILD"), 3734);
    for (const SCounter& c : kCounters) settings.setValue(QLatin1String(c.m_pszKey), this->*c.m_pMember);
    settings.sync();
}
