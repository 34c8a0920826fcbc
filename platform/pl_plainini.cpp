#include "platform/pl_plainini.h"

#include <QIODevice>
#include <QPointF>
#include <QStringList>
#include <QtEndian>

#include <cstring>

namespace platform {

namespace {

int HexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

// Keys and section names: "%XX" and "%UXXXX" stand for one character, "\"
// for the group separator.
QString UnescapeKey(const QString& s)
{
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('\\')) {
            out += QLatin1Char('/');
        } else if (c == QLatin1Char('%') && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
            out += QChar(ushort(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2])));
            i += 2;
        } else if (c == QLatin1Char('%') && i + 5 < s.size() && s[i + 1] == QLatin1Char('U')) {
            int v = 0;
            bool ok = true;
            for (int k = 2; k < 6 && ok; ++k) {
                const int h = HexValue(s[i + k]);
                ok = h >= 0;
                v = v * 16 + h;
            }
            if (!ok) {
                out += c;
                continue;
            }
            out += QChar(ushort(v));
            i += 5;
        } else {
            out += c;
        }
    }
    return out;
}

// A value as Qt's own INI reader takes it: quoted parts, backslash escapes,
// commas between list items, a semicolon outside quotes starts a comment.
// Blanks before an item and after a closing quote are dropped; blanks at the
// end of an item only when no part of it was quoted and they came after the
// last escape (a blank Qt wrote to keep stays).
QStringList UnescapeValue(const QString& s, bool& isList)
{
    QStringList items;
    QString cur;
    bool quoted = false;
    bool curQuoted = false;
    qsizetype kept = 0;  // characters of cur that end blanks may not take
    isList = false;
    const auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    const auto skipBlanks = [&](qsizetype i) {
        while (i < s.size() && isBlank(s[i])) ++i;
        return i;
    };
    const auto finishItem = [&] {
        if (!curQuoted)
            while (cur.size() > kept && isBlank(cur.back())) cur.chop(1);
        items << cur;
        cur.clear();
        curQuoted = false;
        kept = 0;
    };
    for (qsizetype i = skipBlanks(0); i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            curQuoted = true;
            if (!quoted) {
                i = skipBlanks(i + 1) - 1;
                kept = cur.size();
            }
        } else if (c == QLatin1Char('\\') && i + 1 < s.size()) {
            const QChar e = s[++i];
            switch (e.unicode()) {
            case 'a': cur += QChar(7); break;
            case 'b': cur += QChar(8); break;
            case 'f': cur += QChar(12); break;
            case 'n': cur += QChar(10); break;
            case 'r': cur += QChar(13); break;
            case 't': cur += QChar(9); break;
            case 'v': cur += QChar(11); break;
            case 'x': {
                uint v = 0;
                int digits = 0;
                while (i + 1 < s.size() && HexValue(s[i + 1]) >= 0 && digits < 4) {
                    v = v * 16 + uint(HexValue(s[++i]));
                    ++digits;
                }
                cur += QChar(ushort(v));
                break;
            }
            default:
                if (e >= QLatin1Char('0') && e <= QLatin1Char('7')) {
                    uint v = uint(e.unicode() - '0');
                    int digits = 1;
                    while (i + 1 < s.size() && s[i + 1] >= QLatin1Char('0') && s[i + 1] <= QLatin1Char('7') &&
                           digits < 3) {
                        v = v * 8 + uint(s[++i].unicode() - '0');
                        ++digits;
                    }
                    cur += QChar(ushort(v));
                } else {
                    cur += e;
                }
            }
            kept = cur.size();
        } else if (!quoted && c == QLatin1Char(',')) {
            isList = true;
            finishItem();
            i = skipBlanks(i + 1) - 1;
        } else if (!quoted && c == QLatin1Char(';')) {
            break;
        } else {
            cur += c;
        }
    }
    finishItem();
    return items;
}

// The serialised variants the program writes (in the stream version of Qt 4,
// as QSettings does): a QPointF (type 26, two big-endian doubles) and the
// project's typed float (type 135, Qt 4's number for a float; 38 from older
// writers). Stream bytes are the characters below 256; anything else is no
// value.
QVariant DecodeVariant(const QString& body)
{
    QByteArray bytes;
    bytes.reserve(body.size());
    for (QChar c : body) {
        if (c.unicode() > 0xFF) return QVariant();
        bytes += char(c.unicode());
    }
    if (bytes.size() < 4) return QVariant();
    const quint32 type = qFromBigEndian<quint32>(bytes.constData());
    if (type == 26 && bytes.size() == 20) {
        const quint64 xb = qFromBigEndian<quint64>(bytes.constData() + 4);
        const quint64 yb = qFromBigEndian<quint64>(bytes.constData() + 12);
        double x, y;
        std::memcpy(&x, &xb, 8);
        std::memcpy(&y, &yb, 8);
        return QVariant(QPointF(x, y));
    }
    if ((type == 135 || type == 38) && bytes.size() == 8) {
        const quint32 fb = qFromBigEndian<quint32>(bytes.constData() + 4);
        float f;
        std::memcpy(&f, &fb, 4);
        return QVariant(f);
    }
    return QVariant();
}

QVariant ToVariant(const QString& raw)
{
    bool isList = false;
    QStringList items = UnescapeValue(raw, isList);
    if (isList) {
        // Items are escaped as single values are; a serialised item makes
        // the whole list no value.
        for (QString& item : items) {
            if (!item.startsWith(QLatin1Char('@'))) continue;
            if (!item.startsWith(QLatin1String("@@"))) return QVariant();
            item.remove(0, 1);
        }
        return QVariant(items);
    }
    const QString v = items.value(0);
    if (!v.startsWith(QLatin1Char('@'))) return QVariant(v);
    if (v.startsWith(QLatin1String("@@"))) return QVariant(v.mid(1));
    if (v.startsWith(QLatin1String("@Variant(")) && v.endsWith(QLatin1Char(')')))
        return DecodeVariant(v.mid(9, v.size() - 10));
    return QVariant();
}

bool RefuseWrite(QIODevice&, const QSettings::SettingsMap&) { return false; }

// Only the blanks and line ends Qt's reader drops: other white space (a
// no-break space, an ideographic space) is part of the text.
QString TrimAscii(const QString& s)
{
    const auto isAscii = [](QChar c) {
        const ushort u = c.unicode();
        return u == ' ' || (u >= 9 && u <= 13);
    };
    qsizetype b = 0, e = s.size();
    while (b < e && isAscii(s[b])) ++b;
    while (e > b && isAscii(s[e - 1])) --e;
    return s.mid(b, e - b);
}

}  // namespace

bool ReadPlainIni(QIODevice& device, QSettings::SettingsMap& map)
{
    const QString text = QString::fromUtf8(device.readAll());
    QString section;
    for (const QString& rawLine : text.split(QLatin1Char('\n'))) {
        const QString line = TrimAscii(rawLine);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype end = line.indexOf(QLatin1Char(']'));
            const QString name = TrimAscii(line.mid(1, end < 0 ? -1 : end - 1));
            section = name.compare(QLatin1String("General"), Qt::CaseSensitive) == 0 ? QString() : UnescapeKey(name);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        const QString key = UnescapeKey(TrimAscii(line.left(eq)));
        if (key.isEmpty()) continue;
        const QVariant value = ToVariant(line.mid(eq + 1));
        if (!value.isValid()) continue;
        map.insert(section.isEmpty() ? key : section + QLatin1Char('/') + key, value);
    }
    return true;
}

QSettings::Format PlainIniFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), ReadPlainIni, RefuseWrite, Qt::CaseSensitive);
    return format;
}

}  // namespace platform
