#include "platform/pl_desktopclasses.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <iostream>

#include "platform/pl_settingsfile.h"

namespace platform {

namespace {

QString DataHome()
{
    const QString v = qEnvironmentVariable("XDG_DATA_HOME");
    return v.isEmpty() ? QDir::homePath() + QStringLiteral("/.local/share") : v;
}

QString ConfigHome()
{
    const QString v = qEnvironmentVariable("XDG_CONFIG_HOME");
    return v.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : v;
}

QString Slug(const QString& name)
{
    QString s;
    for (QChar c : name.toLower()) s += c.isLetterOrNumber() && c.unicode() < 128 ? c : QLatin1Char('-');
    return s;
}

// The class values written so far, one INI file beside the MIME packages.
QString StorePath() { return DataHome() + QStringLiteral("/mime/packages/.brivex-classes.ini"); }

QString StoreKey(const QString& key, const QString& valueName)
{
    QString k = key;
    k.replace(QLatin1Char('\\'), QLatin1Char('|'));
    return k + QStringLiteral("|@") + valueName;
}

bool WriteFile(const QString& path, const QByteArray& bytes, QString* error)
{
    // Every start registers again: a file that already holds these bytes is
    // left alone, which keeps it older than the caches built from it.
    QFile current(path);
    if (current.size() == bytes.size() && current.open(QIODevice::ReadOnly) && current.readAll() == bytes) return true;
    current.close();
    if (!QDir().mkpath(QFileInfo(path).path())) {
        *error = QStringLiteral("cannot create folder ") + QFileInfo(path).path();
        return false;
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        *error = QStringLiteral("cannot write ") + path;
        return false;
    }
    return true;
}

// A desktop-entry Exec argument: quoted, with its reserved characters escaped.
QString ExecArgument(QString arg)
{
    arg.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    arg.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    arg.replace(QLatin1Char('`'), QStringLiteral("\\`"));
    arg.replace(QLatin1Char('$'), QStringLiteral("\\$"));
    arg.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + arg + QLatin1Char('"');
}

// `"program" "%1"` as an Exec line: the program quoted, the file as %f.
QString ExecLine(const QString& command)
{
    QStringList parts;
    QString cur;
    bool inQuote = false;
    for (QChar c : command) {
        if (c == QLatin1Char('"')) {
            inQuote = !inQuote;
            continue;
        }
        if (c == QLatin1Char(' ') && !inQuote) {
            if (!cur.isEmpty()) parts << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    if (!cur.isEmpty()) parts << cur;
    QStringList out;
    for (const QString& p : parts) out << (p == QStringLiteral("%1") ? QStringLiteral("%f") : ExecArgument(p));
    return out.join(QLatin1Char(' '));
}

QString DesktopValue(QString v)
{
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return v;
}

bool WriteMimePackage(const QSettings& store, const QString& cls, QString* error)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("mime-info"));
    w.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    w.writeStartElement(QStringLiteral("mime-type"));
    w.writeAttribute(QStringLiteral("type"), QString::fromStdString(MimeTypeForClass(cls.toStdString())));
    w.writeTextElement(QStringLiteral("comment"), store.value(StoreKey(cls, QString())).toString());
    for (const QString& k : store.allKeys()) {
        if (!k.startsWith(QLatin1Char('.')) || !k.endsWith(QStringLiteral("|@"))) continue;
        if (store.value(k).toString() != cls) continue;
        w.writeStartElement(QStringLiteral("glob"));
        w.writeAttribute(QStringLiteral("pattern"), QStringLiteral("*") + k.left(k.size() - 2));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return WriteFile(DataHome() + QStringLiteral("/mime/packages/") + Slug(cls) + QStringLiteral(".xml"), xml, error);
}

bool WriteDesktopEntry(const QSettings& store, const QString& cls, QString* error)
{
    const QString command = store.value(StoreKey(cls + QStringLiteral("\\shell\\Open\\command"), QString())).toString();
    if (command.isEmpty()) return true;
    QString icon = store.value(StoreKey(cls + QStringLiteral("\\DefaultIcon"), QString())).toString();
    icon = icon.section(QLatin1Char('"'), 1, 1);
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\n");
    const QString name = store.value(StoreKey(cls, QString())).toString();
    text += QStringLiteral("Name=") + DesktopValue(name.isEmpty() ? cls : name) + QLatin1Char('\n');
    text += QStringLiteral("Exec=") + ExecLine(command) + QLatin1Char('\n');
    if (!icon.isEmpty()) text += QStringLiteral("Icon=") + DesktopValue(icon) + QLatin1Char('\n');
    text += QStringLiteral("MimeType=") + QString::fromStdString(MimeTypeForClass(cls.toStdString())) +
            QStringLiteral(";\nNoDisplay=true\nTerminal=false\n");
    return WriteFile(DataHome() + QStringLiteral("/applications/") +
                         QString::fromStdString(DesktopFileForClass(cls.toStdString())),
                     text.toUtf8(), error);
}

// Sets one key of the [Default Applications] group, keeping every other line.
bool SetDefaultApplication(const QString& mimeType, const QString& desktopFile, QString* error)
{
    const QString path = ConfigHome() + QStringLiteral("/mimeapps.list");
    QStringList lines;
    QFile in(path);
    if (in.open(QIODevice::ReadOnly)) lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    in.close();
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    const QString entry = mimeType + QLatin1Char('=') + desktopFile + QLatin1Char(';');
    int group = int(lines.indexOf(QStringLiteral("[Default Applications]")));
    if (group < 0) {
        if (!lines.isEmpty()) lines << QString();
        lines << QStringLiteral("[Default Applications]") << entry;
    } else {
        int i = group + 1;
        bool done = false;
        for (; i < lines.size() && !lines[i].startsWith(QLatin1Char('[')); ++i) {
            if (lines[i].section(QLatin1Char('='), 0, 0).trimmed() == mimeType) {
                lines[i] = entry;
                done = true;
                break;
            }
        }
        if (!done) lines.insert(group + 1, entry);
    }
    return WriteFile(path, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), error);
}

}  // namespace

std::string MimeTypeForClass(const std::string& className)
{
    return (QStringLiteral("application/x-") + Slug(QString::fromStdString(className))).toStdString();
}

std::string DesktopFileForClass(const std::string& className)
{
    return (Slug(QString::fromStdString(className)) + QStringLiteral(".desktop")).toStdString();
}

bool SetClassValue(const std::string& key, const std::string& data, const std::string& valueName,
                   std::string* error)
{
    const QString k = QString::fromStdString(key);
    const QString v = QString::fromStdString(data);
    const QString name = QString::fromStdString(valueName);
    QString err;
    const QStringList parts = k.split(QLatin1Char('\\'));
    const bool bExtension = k.startsWith(QLatin1Char('.')) && parts.size() == 1;
    const bool bApplication = parts.first() == QStringLiteral("Applications");
    const bool bClass = !k.startsWith(QLatin1Char('.')) && !bApplication &&
                        (parts.size() == 1 || k.endsWith(QStringLiteral("\\DefaultIcon")) ||
                         k.endsWith(QStringLiteral("\\shell\\Open\\command")));
    if (k.isEmpty() || !name.isEmpty() || (!bExtension && !bApplication && !bClass)) {
        if (error) *error = "no desktop counterpart for this value";
        return false;
    }
    if (!QDir().mkpath(QFileInfo(StorePath()).path())) {
        if (error) *error = "cannot create " + QFileInfo(StorePath()).path().toStdString();
        return false;
    }
    CSettingsFile store(StorePath());
    const QVariant stored = store.value(StoreKey(k, name));
    if (!stored.isValid() || stored.toString() != v) {
        store.setValue(StoreKey(k, name), v);
        store.sync();
    }
    if (store.status() != QSettings::NoError) {
        if (error) *error = "cannot write " + StorePath().toStdString();
        return false;
    }
    bool ok = true;
    if (bExtension) {
        ok = WriteMimePackage(store, v, &err) &&
             SetDefaultApplication(QString::fromStdString(MimeTypeForClass(data)),
                                   QString::fromStdString(DesktopFileForClass(data)), &err);
    } else if (bClass) {
        const QString cls = parts.first();
        ok = parts.size() == 1 ? WriteMimePackage(store, cls, &err) : WriteDesktopEntry(store, cls, &err);
    }
    if (!ok && error) *error = err.toStdString();
    return ok;
}

std::string QueryExtensionOwner(const std::string& extension)
{
    const QString glob = QStringLiteral("*") + QString::fromStdString(extension);
    QStringList folders{DataHome()};
    for (const QString& d : qEnvironmentVariable("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"))
                                .split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << d;
    CSettingsFile store(StorePath());
    const QString stored = store.value(StoreKey(QString::fromStdString(extension), QString())).toString();
    const QString ours = stored.isEmpty() ? QString() : Slug(stored) + QStringLiteral(".xml");
    for (const QString& base : folders) {
        const QDir packages(base + QStringLiteral("/mime/packages"));
        for (const QString& f : packages.entryList(QStringList{QStringLiteral("*.xml")}, QDir::Files)) {
            if (base == DataHome() && f == ours) continue;
            QFile file(packages.filePath(f));
            if (!file.open(QIODevice::ReadOnly)) continue;
            QXmlStreamReader r(&file);
            QString type;
            while (!r.atEnd()) {
                r.readNext();
                if (!r.isStartElement()) continue;
                if (r.name() == QStringLiteral("mime-type")) type = r.attributes().value(QStringLiteral("type")).toString();
                if (r.name() == QStringLiteral("glob") &&
                    r.attributes().value(QStringLiteral("pattern")).compare(glob, Qt::CaseInsensitive) == 0 &&
                    !type.isEmpty())
                    return type.toStdString();
            }
        }
    }
    return stored.toStdString();
}

void RefreshDesktopDatabases()
{
    const struct
    {
        const char* tool;
        QString folder;
        QString sources;  // what the tool reads
        QString cache;    // what it writes last
    } runs[] = {{"update-mime-database", DataHome() + QStringLiteral("/mime"),
                 DataHome() + QStringLiteral("/mime/packages"), DataHome() + QStringLiteral("/mime/mime.cache")},
                {"update-desktop-database", DataHome() + QStringLiteral("/applications"),
                 DataHome() + QStringLiteral("/applications"),
                 DataHome() + QStringLiteral("/applications/mimeinfo.cache")}};
    for (const auto& r : runs) {
        // A cache newer than everything it is built from is current already.
        const QFileInfo cache(r.cache);
        if (cache.isFile() && QFileInfo(r.sources).isDir()) {
            const QDateTime built = cache.lastModified();
            QDateTime newest = QFileInfo(r.sources).lastModified();
            QDirIterator it(r.sources, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                it.next();
                if (it.filePath() == r.cache) continue;
                newest = std::max(newest, it.fileInfo().lastModified());
            }
            if (newest <= built) continue;
        }
        const QString exe = QStandardPaths::findExecutable(QLatin1String(r.tool));
        if (exe.isEmpty()) {
            std::cout << r.tool << " not found, skipped" << std::endl;
            continue;
        }
        if (!QFileInfo(r.folder).isDir()) continue;
        QProcess p;
        p.start(exe, QStringList{r.folder});
        const bool finished = p.waitForFinished(30000);
        if (!finished || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            std::cout << r.tool << " failed (" << (finished ? p.exitCode() : -1) << ")" << std::endl;
    }
}

}  // namespace platform
