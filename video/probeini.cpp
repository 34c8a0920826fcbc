#include "video/probeini.h"

#include <QFile>

namespace {

// The INI writer escapes backslash, '=', ':', '#', ';' and control characters.
QString Unescape(const QString& s)
{
    if (!s.contains(QLatin1Char('\\'))) return s;
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c != QLatin1Char('\\') || i + 1 >= s.size()) {
            out += c;
            continue;
        }
        const QChar n = s.at(++i);
        switch (n.unicode()) {
            case 'n': out += QLatin1Char('\n'); break;
            case 't': out += QLatin1Char('\t'); break;
            case 'r': out += QLatin1Char('\r'); break;
            case 'b': out += QLatin1Char('\b'); break;
            case 'f': out += QLatin1Char('\f'); break;
            default: out += n; break;
        }
    }
    return out;
}

}  // namespace

bool CProbeIni::Load(const QString& strPath)
{
    m_Sections.clear();
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 size = file.size();
    if (size > kMaxFileBytes) return false;
    // Only what the file holds: a buffer of the whole cap costs 8 MB a probe.
    const QByteArray data = file.read(size + 1);
    if (data.size() > kMaxFileBytes) return false;

    QString section;
    QStringList open;  // wrappers of the default writer nest
    const QList<QByteArray> lines = data.split('\n');
    for (const QByteArray& raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';'))) continue;
        if (line.startsWith(QLatin1Char('['))) {
            // "[/NAME]" closes a wrapper of the default writer.
            if (line.startsWith(QStringLiteral("[/"))) {
                if (!open.isEmpty()) open.removeLast();
                section = open.isEmpty() ? QString() : open.last();
                continue;
            }
            const int end = line.indexOf(QLatin1Char(']'));
            section = line.mid(1, end < 0 ? -1 : end - 1).trimmed().toLower();
            open.append(section);
            m_Sections[section];
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        const QString key = line.left(eq).trimmed().toLower();
        QHash<QString, QString>& keys = m_Sections[section];
        // The first entry of a key counts (several side-data blocks may repeat keys).
        if (!keys.contains(key)) keys.insert(key, Unescape(line.mid(eq + 1).trimmed()));
    }
    return true;
}

bool CProbeIni::HasSection(const QString& strSection) const { return m_Sections.contains(strSection.toLower()); }

QString CProbeIni::Value(const QString& strSection, const QString& strKey) const
{
    const auto it = m_Sections.constFind(strSection.toLower());
    if (it == m_Sections.constEnd()) return QStringLiteral("N/A");
    const auto kt = it->constFind(strKey.toLower());
    return kt == it->constEnd() ? QStringLiteral("N/A") : *kt;
}

bool CProbeIni::IsPresent(const QString& strValue)
{
    return !strValue.isEmpty() && strValue != QStringLiteral("N/A");
}

bool CProbeIni::ToInt(const QString& strValue, int* pValue)
{
    bool ok = false;
    const int v = strValue.trimmed().toInt(&ok, 10);
    if (ok && pValue) *pValue = v;
    return ok;
}
