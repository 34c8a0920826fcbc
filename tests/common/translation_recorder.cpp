#include "tests/common/translation_recorder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtEndian>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

namespace testutil {

namespace {

// Texts that reach the translator on purpose without being keys, each with
// its reason (context and text are whole-match regular expressions). A call
// that plainly should not pass its text through tr() is mended instead.
struct SException
{
    const char* m_pContext;
    const char* m_pText;
    const char* m_pReason;
};
const SException kExceptions[] = {
    {"HDROptionsWindow", R"(\d+)", "the undo-level counts of the options window are numbers, alike in every language"},
    {"HDROperators\\.xml|PPOperators\\.xml", R"(\s*|stop:.*)",
     "the operator definitions' groove gradients pass the translator by design; they are no text"},
    {"HDRPostProcessingDockWidget", "Film \\d+|Alpha|Cold|Delta|Grain|Grainy|Other|Points|Warm",
     "film type names of the film files the post-processing tests write (tests/gui/postprocessing)"},
    {"CExposureSeries", "untranslated key", "the helper tests look up a key no catalogue holds (tests/imageio)"},
    {"CVideoDockWidget", "Auflösung", "the helper tests look up a key no catalogue holds (tests/imageio)"},
};

bool IsException(const QByteArray& context, const char* pText)
{
    const QString strContext = QString::fromUtf8(context), strText = QString::fromUtf8(pText);
    for (const SException& e : kExceptions) {
        const QRegularExpression c(QRegularExpression::anchoredPattern(QString::fromUtf8(e.m_pContext)));
        const QRegularExpression t(QRegularExpression::anchoredPattern(QString::fromUtf8(e.m_pText)));
        if (c.match(strContext).hasMatch() && t.match(strText).hasMatch()) return true;
    }
    return false;
}

// Contexts whose texts all come from definition and preset files: every
// lookup the program makes there is a text of its own file in resources/
// (or "tooltip " and such a text). The tests load files of their own, whose
// names are no keys; a miss there counts only for a text of the program's file.
bool IsDataContext(const QByteArray& context)
{
    return context == "PPOperators.xml" || context == "HDROperators.xml" || context == "PPPreset" ||
           context == "PPPresetCategory";
}

// The texts of the program's own file for a data context.
QSet<QString> ProgramDataTexts(const QByteArray& context)
{
    QSet<QString> texts;
    const QString root = QStringLiteral(BRIVEX_SOURCE_DIR "/resources/");
    if (context.endsWith(".xml")) {
        QFile f(root + QStringLiteral("operators/") + QString::fromUtf8(context));
        if (!f.open(QIODevice::ReadOnly)) return texts;
        QXmlStreamReader xml(&f);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement)
                for (const QXmlStreamAttribute& a : xml.attributes()) texts.insert(a.value().toString());
        return texts;
    }
    // The system presets' display names, or their categories and search tags.
    const QStringList keys = context == "PPPreset"
                                 ? QStringList{QStringLiteral("DisplayName")}
                                 : QStringList{QStringLiteral("Category"), QStringLiteral("SearchTag")};
    const QDir settings(root + QStringLiteral("settings"));
    for (const QString& name : settings.entryList({QStringLiteral("brivexpp_*.ini")}, QDir::Files)) {
        QFile f(settings.filePath(name));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq > 0 && keys.contains(line.left(eq).trimmed())) texts.insert(line.mid(eq + 1).trimmed());
        }
    }
    return texts;
}

// The contexts a compiled catalogue (.qm) holds. The file is a magic and
// blocks (tag byte, big-endian length); the messages block is a run of
// tagged fields, a context field carrying its name.
QSet<QByteArray> CatalogueContexts(const QString& path)
{
    static const unsigned char kMagic[16] = {0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95,
                                             0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD};
    enum : unsigned char { eMessages = 0x69 };
    enum : unsigned char { eEnd = 1, eTranslation = 3, eObsolete1 = 5, eSource = 6, eContext = 7, eComment = 8 };
    QSet<QByteArray> contexts;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return contexts;
    const QByteArray data = f.readAll();
    if (data.size() < 16 || std::memcmp(data.constData(), kMagic, 16) != 0) return contexts;
    const auto u32 = [&](qsizetype i) { return qFromBigEndian<quint32>(data.constData() + i); };
    qsizetype pos = 16;
    while (pos + 5 <= data.size()) {
        const unsigned char block = static_cast<unsigned char>(data[pos]);
        const qsizetype len = u32(pos + 1);
        pos += 5;
        if (len > data.size() - pos) break;
        const qsizetype end = pos + len;
        for (qsizetype m = pos; block == eMessages && m < end;) {
            const unsigned char tag = static_cast<unsigned char>(data[m++]);
            if (tag == eEnd) continue;
            if (tag == eObsolete1) {
                m += 4;
                continue;
            }
            if ((tag != eTranslation && tag != eSource && tag != eContext && tag != eComment) || m + 4 > end)
                return contexts;
            const quint32 fieldLen = u32(m);
            m += 4;
            if (fieldLen == 0xFFFFFFFFu) continue;  // a null text
            if (qsizetype(fieldLen) > end - m) return contexts;
            if (tag == eContext) contexts.insert(data.mid(m, fieldLen));
            m += fieldLen;
        }
        pos = end;
    }
    return contexts;
}

QSet<QByteArray> ContextsOfFiles(const QString& folder, const QString& pattern)
{
    QSet<QByteArray> contexts;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({pattern}, QDir::Files)) contexts |= CatalogueContexts(dir.filePath(name));
    return contexts;
}

class CTranslationRecorder final : public QTranslator
{
public:
    bool Load()
    {
        const QString folder = QStringLiteral(BRIVEX_TRANSLATIONS_DIR);
        m_strCatalogue = folder + QStringLiteral("/translation_en_GB.qm");
        if (!m_english.load(m_strCatalogue)) return false;
        // Our contexts: those of every catalogue of the program.
        m_ours = ContextsOfFiles(folder, QStringLiteral("translation_*.qm"));
        return !m_ours.isEmpty();
    }

    QString translate(const char* pContext, const char* pSource, const char* pDisambiguation, int n) const override
    {
        if (!pSource || !*pSource) return QString();
        if (!m_english.translate(pContext, pSource, pDisambiguation, n).isEmpty()) return QString();
        const QByteArray context(pContext ? pContext : "");
        QMutexLocker lock(&m_mutex);
        if (!m_ours.contains(context)) {
            // Qt's own lookups (its dialogs, buttons, menus) use Qt's class names
            // as context, which our catalogues never hold and Qt's catalogues do.
            if (!m_qt) m_qt = ContextsOfFiles(QLibraryInfo::path(QLibraryInfo::TranslationsPath), "qtbase_*.qm");
            if (m_qt->contains(context)) return QString();
        }
        if (IsException(context, pSource)) return QString();
        if (IsDataContext(context)) {
            if (!m_programData.contains(context)) m_programData.insert(context, ProgramDataTexts(context));
            QString text = QString::fromUtf8(pSource);
            if (text.startsWith(QLatin1String("tooltip "))) text = text.mid(8);
            if (!m_programData[context].contains(text)) return QString();
        }
        m_misses.insert({context, QByteArray(pSource), QByteArray(pDisambiguation ? pDisambiguation : "")});
        // A null answer: Qt asks on and finally shows the key itself.
        return QString();
    }

    QString m_strCatalogue;
    QTranslator m_english;
    QSet<QByteArray> m_ours;
    mutable std::optional<QSet<QByteArray>> m_qt;
    mutable QHash<QByteArray, QSet<QString>> m_programData;
    mutable QMutex m_mutex;
    mutable std::set<std::tuple<QByteArray, QByteArray, QByteArray>> m_misses;
};

std::unique_ptr<CTranslationRecorder> g_pRecorder;
bool g_bLoaded = false;

}  // namespace

bool InstallTranslationRecorder()
{
    if (g_pRecorder) return g_bLoaded;
    g_pRecorder = std::make_unique<CTranslationRecorder>();
    g_bLoaded = g_pRecorder->Load();
    if (g_bLoaded) QCoreApplication::installTranslator(g_pRecorder.get());
    return g_bLoaded;
}

int ReportUntranslatedTexts()
{
    if (!g_pRecorder) return 0;
    std::unique_ptr<CTranslationRecorder> recorder = std::move(g_pRecorder);
    if (QCoreApplication::instance()) QCoreApplication::removeTranslator(recorder.get());
    if (!g_bLoaded) {
        std::printf("\nUntranslated texts not checked: the English catalogue %s could not be read.\n",
                    recorder->m_strCatalogue.toLocal8Bit().constData());
        std::fflush(stdout);
        return 1;
    }
    QMutexLocker lock(&recorder->m_mutex);
    const auto& misses = recorder->m_misses;
    if (misses.empty()) return 0;
    std::printf("\n%d text(s) shown through the translator without an English translation in %s:\n",
                int(misses.size()), recorder->m_strCatalogue.toLocal8Bit().constData());
    if (recorder->m_qt && recorder->m_qt->isEmpty())
        std::printf("  (Qt's catalogues qtbase_*.qm were not found in %s: Qt's own lookups count too)\n",
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath).toLocal8Bit().constData());
    for (const auto& [context, text, disambiguation] : misses) {
        const QByteArray shown = QByteArray(text).replace("\n", "\\n");
        if (disambiguation.isEmpty())
            std::printf("  [%s] %s\n", context.constData(), shown.constData());
        else
            std::printf("  [%s] %s  (disambiguation: %s)\n", context.constData(), shown.constData(),
                        disambiguation.constData());
    }
    std::fflush(stdout);
    return int(misses.size());
}

bool ForgetUntranslatedText(const char* pContext, const char* pText)
{
    if (!g_pRecorder) return false;
    QMutexLocker lock(&g_pRecorder->m_mutex);
    return g_pRecorder->m_misses.erase({QByteArray(pContext), QByteArray(pText), QByteArray()}) > 0;
}

}  // namespace testutil
