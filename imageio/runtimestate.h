#pragma once
// Process-wide run-time state of the user interface: the preview-size and
// real-time modes, the selected locale and the application's translator.
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <atomic>

class CRuntimeState
{
public:
    static CRuntimeState* instance();
    // Destroys the instance; a later instance() creates a new one.
    static void release();

    // Resets the modes and selects, loads and stores the locale:
    // "language.ini", else the system locale; unsupported codes fall back.
    void SelectLanguage();
    // Whether a translation file for the locale exists and names the program.
    static bool LoadTranslation(const QString& strLocale);
    // Stores a supported locale (exact code) in "language.ini" and as the
    // current one; any other text is ignored. Takes effect at the next start.
    void SetLocale(const QString& strLocale);

    // The eight supported codes, in the order the options window lists them.
    static const QStringList& SupportedLocales();
    // The system locale name with the regional variants mapped to a supported code.
    static QString MapSystemLocale(QString strName);
    // The folder of the translation files: "translations" of the current directory.
    static QString TranslationFolder();

    // Worker threads read the modes while a calculation runs; they change
    // only between calculations.
    std::atomic<bool> m_bPreviewMode{true};
    std::atomic<bool> m_bRealTimeMode{true};
    QString m_strLocale;
    QTranslator m_translator;

private:
    CRuntimeState() = default;
};
