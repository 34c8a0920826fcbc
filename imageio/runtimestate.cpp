#include "imageio/runtimestate.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>

#include <iostream>

#include "engine/mp_values.h"
#include "imageio/helper.h"
#include "platform/pl_settingsfile.h"

namespace {

CRuntimeState* g_pRuntimeState = nullptr;

QString LanguageIniPath() { return Helper::GetUserFolder() + QStringLiteral("language.ini"); }

bool TranslatesProgram(const QTranslator& translator, const char* pKey)
{
    return !translator.isEmpty() && !translator.translate("Program", pKey).isEmpty();
}

bool LoadInto(QTranslator& translator, const QString& strLocale)
{
    return translator.load(QStringLiteral("translation_") + strLocale, CRuntimeState::TranslationFolder());
}

}  // namespace

CRuntimeState* CRuntimeState::instance()
{
    if (!g_pRuntimeState) g_pRuntimeState = new CRuntimeState;
    return g_pRuntimeState;
}

void CRuntimeState::release()
{
    delete g_pRuntimeState;
    g_pRuntimeState = nullptr;
}

const QStringList& CRuntimeState::SupportedLocales()
{
    static const QStringList locales = {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES", "jp_JP", "ru_RU"};
    return locales;
}

QString CRuntimeState::MapSystemLocale(QString strName)
{
    static const struct
    {
        const char* m_pTo;
        QStringList m_From;
    } kMap[] = {
        {"de_DE", {"de_AT", "de_CH", "de_LU", "de_LI"}},
        {"en_GB", {"en_AU", "en_BZ", "en_CA", "en_CB", "en_IN", "en_IE", "en_JM", "en_NZ", "en_PH", "en_ZA", "en_TT"}},
        {"fr_FR", {"fr_BE", "fr_CA", "fr_LU", "fr_CH"}},
    };
    for (const auto& m : kMap)
        for (const QString& from : m.m_From) strName.replace(from, QLatin1String(m.m_pTo), Qt::CaseInsensitive);
    return strName;
}

QString CRuntimeState::TranslationFolder() { return QDir::current().absoluteFilePath(QStringLiteral("translations")); }

bool CRuntimeState::LoadTranslation(const QString& strLocale)
{
    QTranslator translator;
    return LoadInto(translator, strLocale) && TranslatesProgram(translator, "VERSION_NAME BRIVEX");
}

void CRuntimeState::SetLocale(const QString& strLocale)
{
    if (!SupportedLocales().contains(strLocale)) return;
    {
        platform::CSettingsFile settings(LanguageIniPath());
        settings.setValue(QStringLiteral("locale"), strLocale);
    }
    m_strLocale = strLocale;
}

void CRuntimeState::SelectLanguage()
{
    m_bPreviewMode = MP_UI_GetBatchMode() != 0;
    m_bRealTimeMode = true;

    QString locale;
    if (platform::SettingsFileExists(LanguageIniPath())) {
        platform::CSettingsFile settings(LanguageIniPath());
        locale = settings.value(QStringLiteral("locale")).toString();
    } else {
        locale = MapSystemLocale(QLocale::system().name());
    }
    if (!SupportedLocales().contains(locale)) locale = QStringLiteral("en_GB");

    LoadInto(m_translator, locale);
    if (!TranslatesProgram(m_translator, "VERSION_NAME_NEUTRAL BRIVEX")) {
        for (const QString& candidate : SupportedLocales()) {
            if (LoadTranslation(candidate)) {
                locale = candidate;
                LoadInto(m_translator, locale);
                break;
            }
        }
    }
    std::cout << "Selected Locale: " << locale.toLocal8Bit().constData() << std::endl;
    SetLocale(locale);
}
