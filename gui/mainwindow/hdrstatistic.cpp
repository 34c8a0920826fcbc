#include "gui/mainwindow/hdrstatistic.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <algorithm>
#include <limits>

#include "platform/pl_settingsfile.h"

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
    if (!platform::SettingsFileExists(path)) return;
    platform::CSettingsFile settings(path);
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
    platform::CSettingsFile settings(m_strSettingsFolder + QStringLiteral("statistic.ini"));
    settings.setValue(QStringLiteral("Title"), QStringLiteral("This values are generated for support and debug purposes."));
    settings.setValue(QStringLiteral("VERSION_FAMILY"), QStringLiteral("Brivex kelvara"));
    settings.setValue(QStringLiteral("VERSION"), 300);
    settings.setValue(QStringLiteral("VERSION_MAJOR"), 1);
    settings.setValue(QStringLiteral("VERSION_MINOR"), 16);
    settings.setValue(QStringLiteral("VERSION_BUILD"), 3734);
    for (const SCounter& c : kCounters) settings.setValue(QLatin1String(c.m_pszKey), this->*c.m_pMember);
    settings.sync();
}

const QString& HDRStatistic::ReportHtml()
{
    auto tr = [](const char* pszKey) { return QCoreApplication::translate("Statistic", pszKey); };
    std::lock_guard<std::mutex> lock(m_mutex);
    QString page;
    auto line = [&](const char* pszLabel, const QString& value) { page += tr(pszLabel) + value + QStringLiteral("<br/>"); };
    auto count = [&](const char* pszLabel, int32_t iValue) { line(pszLabel, QStringLiteral(": %1").arg(iValue)); };
    auto heading = [&](const char* pszTitle) {
        page += QStringLiteral("<b>") + tr(pszTitle) + QStringLiteral("</b><br/>");
    };
    auto blank = [&](int n) {
        for (int i = 0; i < n; ++i) page += QStringLiteral("<br/>");
    };
    page += QStringLiteral("<center>");
    page += QStringLiteral("<font size=\"5\">");
    page += QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL BRIVEX") + QStringLiteral(" ") +
            QCoreApplication::translate("Program", "BRIVEX VERSION_PRO") + QStringLiteral(" - ") +
            QStringLiteral("V1.16.03734") + QStringLiteral(" - ") + tr("Statistik") + QStringLiteral("<br/><br/>");
    page += QStringLiteral("</font>");
    page += QStringLiteral("<font size=\"4\">");
    count("Programmstarts", m_iProgramStarted);
    blank(1);
    heading("Laden & Speichern");
    blank(1);
    count("Videos eingeladen", m_iVideosLoaded);
    count("Ergebnisbilder gespeichert", m_iImagesSaved);
    blank(1);
    count("Bestehende Projekte eingeladen", m_iProjectsLoaded);
    count("Neue Projekte angelegt", m_iProjectsSaved);
    blank(1);
    // Worked out in single precision, as the counters are shown everywhere.
    const float fMegapixels = float(m_iLargestImageLoaded) / 1000000.0f;
    line("Größte geladene Bilddatei (in Megapixel)", QString::asprintf(": %6.2f", double(fMegapixels)));
    blank(1);
    count("An Externe Programme übertragene Bilddateien", m_iImagesExported);
    blank(1);
    count("Einzelbilder per Drag & Drop geladen", m_iDragDropLoadImage);
    count("Videos per Drag & Drop geladen", m_iDragDropLoadVideo);
    count("Projekte per Drag & Drop geladen", m_iDragDropLoadProject);
    count("Ordner per Drag & Drop geladen", m_iDragDropLoadFolder);
    blank(2);
    heading("Post-Processing & Voreinstellungen");
    blank(1);
    const float fSeconds = float(m_iHighestPPCalcTime) / 1000.0f;
    line("Aufwendigste Berechnung (in Sekunden)", QString::asprintf(": %.2f", double(fSeconds)));
    blank(1);
    count("Voreinstellungen erzeugt", m_iPresetCreated);
    count("Voreinstellungen gelöscht", m_iPresetDeleted);
    count("Voreinstellungen umbenannt", m_iPresetRenamed);
    blank(3);
    heading("Modulnutzung");
    blank(2);
    count("EXIF-Informationen geöffnet", m_iExifViewed);
    count("Histogramm geöffnet", m_iHistogramViewed);
    blank(1);
    count("Grenzpixelanzeige angesehen", m_iBorderPixelViewed);
    blank(1);
    count("Einstellungen geöffnet", m_iOptionsOpened);
    count("Hilfe geöffnet", m_iHelpOpened);
    count("Homepage aufgerufen", m_iHomepageOpened);
    count("About Fenster angezeigt", m_iAboutOpened);
    blank(1);
    count("Fenster zurückgesetzt", m_iWindowsResetted);
    blank(2);
    heading("Zusatzfunktionen");
    blank(1);
    count("Belichtungsreihe horizontal gespiegelt", m_iHMirrorClicked);
    count("Belichtungsreihe vertikal gespiegelt", m_iVMirrorClicked);
    count("Belichtungsreihe nach links rotiert", m_iRotateLeftClicked);
    count("Belichtungsreihe nach rechts rotiert", m_iRotateRightClicked);
    page += QStringLiteral("</font>");
    page += QStringLiteral("</center>");
    m_strReportHtml = page;
    return m_strReportHtml;
}
