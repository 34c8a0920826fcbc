#include "tests/gui/readability/window_scan.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <set>

namespace readability {

namespace scan {

// The text with its comments and the insides of its string and character
// literals blanked (each character a space, line ends kept), so that a flag
// named in a comment or a text is no flag and brackets pair up.
QString Code(const QString& text)
{
    QString code = text;
    const qsizetype n = text.size();
    const auto blank = [&code](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            if (code[i] != QLatin1Char('\n')) code[i] = QLatin1Char(' ');
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = text[i];
        const QChar next = i + 1 < n ? text[i + 1] : QChar();
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            qsizetype end = text.indexOf(QLatin1Char('\n'), i);
            if (end < 0) end = n;
            blank(i, end);
            i = end;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
            end = end < 0 ? n : end + 2;
            blank(i, end);
            i = end;
        } else if (c == QLatin1Char('R') && next == QLatin1Char('"') && (i == 0 || !text[i - 1].isLetterOrNumber())) {
            // A raw string: R"delim( ... )delim".
            const qsizetype open = text.indexOf(QLatin1Char('('), i + 2);
            if (open < 0) break;
            const QString close = QLatin1Char(')') + text.mid(i + 2, open - i - 2) + QLatin1Char('"');
            qsizetype end = text.indexOf(close, open);
            end = end < 0 ? n : end + close.size();
            blank(i + 2, end - 1);
            i = end;
        } else if (c == QLatin1Char('"') || (c == QLatin1Char('\'') && !(i > 0 && text[i - 1].isDigit()))) {
            // A literal, to its unescaped end (a digit before a quote makes it a digit separator).
            qsizetype j = i + 1;
            while (j < n && text[j] != c && text[j] != QLatin1Char('\n')) j += text[j] == QLatin1Char('\\') ? 2 : 1;
            blank(i + 1, std::min(j, n));
            i = j + 1;
        } else {
            ++i;
        }
    }
    return code;
}

// The bracket that closes the one at `open`, or -1.
qsizetype Closing(const QString& code, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('(') || c == QLatin1Char('{') || c == QLatin1Char('[')) ++depth;
        if (c == QLatin1Char(')') || c == QLatin1Char('}') || c == QLatin1Char(']'))
            if (--depth == 0) return i;
    }
    return -1;
}

// The first character after `from` that is no space.
qsizetype SkipSpace(const QString& code, qsizetype from)
{
    while (from < code.size() && code[from].isSpace()) ++from;
    return from;
}

// The arguments of a call or an initialiser list, split at their own commas.
QStringList Arguments(const QString& args)
{
    QStringList parts;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QChar c = args[i];
        if (c == QLatin1Char('(') || c == QLatin1Char('{') || c == QLatin1Char('[') || c == QLatin1Char('<')) ++depth;
        if (c == QLatin1Char(')') || c == QLatin1Char('}') || c == QLatin1Char(']') || c == QLatin1Char('>')) --depth;
        if (c == QLatin1Char(',') && depth == 0) {
            parts << args.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    if (!args.trimmed().isEmpty()) parts << args.mid(start).trimmed();
    return parts;
}

// Whether flags name a window type (a hint such as Qt::WindowStaysOnTopHint
// is none), and not one taken away ("& ~Qt::Tool").
bool NamesAWindowType(QString flags)
{
    static const QRegularExpression takenAway(QStringLiteral("~\\s*(?:\\([^()]*\\)|[\\w:]+)"));
    static const QRegularExpression type(
        QStringLiteral("\\bQt::(?:Window|Dialog|Tool|ToolTip|SplashScreen|Popup|Sheet|Drawer)\\b"));
    flags.remove(takenAway);
    return type.match(flags).hasMatch();
}

// A constructor's arguments that give it no parent: none, or a null first one.
bool NoParent(const QString& args)
{
    const QStringList parts = Arguments(args);
    if (parts.isEmpty()) return true;
    const QString first = parts.first();
    return first == QLatin1String("nullptr") || first == QLatin1String("0") || first == QLatin1String("NULL");
}

// The name of a class without its namespaces and template arguments.
QString Bare(QString name)
{
    name = name.section(QLatin1Char('<'), 0, 0).trimmed();
    return name.section(QStringLiteral("::"), -1);
}

struct SClass
{
    QString m_strPath;
    QStringList m_Bases;
};

// A stretch of code that belongs to a class: its body, or a member
// function's body or initialiser list.
struct SScope
{
    qsizetype m_iFrom = 0, m_iTo = 0;
    QString m_strClass;
    bool m_bInitialisers = false;
    bool m_bClassBody = false;
};

}  // namespace scan

std::vector<SSourceFile> SourceFiles(const QString& root, const QStringList& folders)
{
    std::vector<SSourceFile> files;
    for (const QString& folder : folders) {
        QDirIterator it(QDir(root).filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) continue;
            files.push_back({QDir(root).relativeFilePath(path), QString::fromUtf8(f.readAll())});
        }
    }
    return files;
}

// A class is a window when
// - it derives from a Qt window class (a dialog, main window, dock, splash
//   screen, message box) directly or through the program's own classes;
// - it gives itself a window type (Qt::Window, Dialog, Tool, ToolTip,
//   SplashScreen, Popup, Sheet, Drawer): in the initialiser list of its
//   constructor (in its header or its .cpp) or by a call of its own
//   (setWindowFlags, setWindowFlag, overrideWindowFlags, setParent or the
//   program's Init with those flags) in any of its member functions; a class
//   derived from it is one too;
// - its maker gives it one: flags in the constructor call ("new CFoo(this,
//   Qt::Tool)") or a call on the object it made ("p->setWindowFlags(...)");
// - it is a widget its maker makes without a parent (no arguments, or a null
//   first one), with new, make_unique or on the stack, and shows in the
//   same function before it gives it to a layout or a parent (show, exec,
//   open, showMaximized, showFullScreen, showNormal, setVisible(true), or a
//   connection or timer to one of them).
// Classes are found as class or struct, in headers and in .cpp files.
std::map<QString, QString> WindowClasses(const std::vector<SSourceFile>& files)
{
    using namespace scan;
    std::vector<QString> codes;
    for (const SSourceFile& f : files) codes.push_back(Code(f.m_strText));

    // Every class with its bases, and the scopes of each file.
    std::map<QString, SClass> classes;
    std::vector<std::vector<SScope>> scopes(files.size());
    static const QRegularExpression head(QStringLiteral(
        "\\b(?:class|struct)\\s+(?:[A-Z][A-Z0-9_]+\\s+)?(\\w+)\\s*(?:final\\s*)?(?::([^{;]*))?\\{"));
    static const QRegularExpression access(QStringLiteral("^(?:(?:public|protected|private|virtual)\\s+)*"));
    for (size_t f = 0; f < files.size(); ++f) {
        const QString& code = codes[f];
        for (auto m = head.globalMatch(code); m.hasNext();) {
            const QRegularExpressionMatch c = m.next();
            // "enum class X : int {" is no class.
            if (code.left(c.capturedStart()).trimmed().endsWith(QLatin1String("enum"))) continue;
            SClass& cls = classes[c.captured(1)];
            if (cls.m_strPath.isEmpty()) cls.m_strPath = files[f].m_strPath;
            for (QString base : Arguments(c.captured(2))) {
                base.remove(access);
                if (!base.isEmpty()) cls.m_Bases << Bare(base);
            }
            const qsizetype open = c.capturedEnd() - 1;
            const qsizetype close = Closing(code, open);
            scopes[f].push_back({open, close < 0 ? code.size() : close, c.captured(1), false, true});
        }
        // Member functions defined outside their class: "X::f(...) ... {",
        // a constructor with its initialiser list.
        static const QRegularExpression member(QStringLiteral("\\b(\\w+)::(~?\\w+)\\s*\\("));
        for (auto m = member.globalMatch(code); m.hasNext();) {
            const QRegularExpressionMatch d = m.next();
            const qsizetype close = Closing(code, d.capturedEnd() - 1);
            if (close < 0) continue;
            qsizetype at = SkipSpace(code, close + 1);
            for (const QLatin1String word : {QLatin1String("const"), QLatin1String("noexcept"),
                                             QLatin1String("override"), QLatin1String("final")})
                if (code.mid(at, word.size()) == word) at = SkipSpace(code, at + word.size());
            if (at < code.size() && code[at] == QLatin1Char(':') && d.captured(1) == d.captured(2)) {
                // The initialiser list: names with their (...) or {...}, to the body.
                const qsizetype from = at + 1;
                at = SkipSpace(code, from);
                while (at < code.size()) {
                    while (at < code.size() && (code[at].isLetterOrNumber() || code[at] == QLatin1Char('_') ||
                                                code[at] == QLatin1Char(':') || code[at] == QLatin1Char('<') ||
                                                code[at] == QLatin1Char('>') || code[at].isSpace()))
                        ++at;
                    if (at >= code.size() || (code[at] != QLatin1Char('(') && code[at] != QLatin1Char('{'))) break;
                    const qsizetype end = Closing(code, at);
                    if (end < 0) break;
                    at = SkipSpace(code, end + 1);
                    if (at < code.size() && code[at] == QLatin1Char(',')) {
                        at = SkipSpace(code, at + 1);
                        continue;
                    }
                    break;
                }
                scopes[f].push_back({from, at, d.captured(1), true});
            }
            if (at < code.size() && code[at] == QLatin1Char('{')) {
                const qsizetype end = Closing(code, at);
                scopes[f].push_back({at, end < 0 ? code.size() : end, d.captured(1), false});
            }
        }
        // Constructors defined in their class: "X(...) : Base(..., flags) {".
        for (const SScope& s : std::vector<SScope>(scopes[f])) {
            if (!s.m_bClassBody) continue;
            const QRegularExpression ctor(QStringLiteral("\\b%1\\s*\\(").arg(s.m_strClass));
            for (auto m = ctor.globalMatch(code, s.m_iFrom); m.hasNext();) {
                const QRegularExpressionMatch d = m.next();
                if (d.capturedStart() >= s.m_iTo) break;
                if (d.capturedStart() > 0 && code[d.capturedStart() - 1] == QLatin1Char(':')) continue;
                const qsizetype close = Closing(code, d.capturedEnd() - 1);
                if (close < 0) continue;
                const qsizetype at = SkipSpace(code, close + 1);
                if (at >= code.size() || code[at] != QLatin1Char(':') || code.mid(at, 2) == QLatin1String("::"))
                    continue;
                const qsizetype body = code.indexOf(QLatin1Char('{'), at);
                scopes[f].push_back({at + 1, body < 0 ? s.m_iTo : body, s.m_strClass, true});
            }
        }
    }

    // The class of each scope a position lies in: the innermost.
    const auto scopeAt = [&scopes](size_t f, qsizetype at) -> const SScope* {
        const SScope* best = nullptr;
        for (const SScope& s : scopes[f])
            if (at >= s.m_iFrom && at < s.m_iTo && (!best || s.m_iTo - s.m_iFrom < best->m_iTo - best->m_iFrom))
                best = &s;
        return best;
    };

    // Variables and the classes they hold: per file, and over all files for
    // members declared in a header.
    std::vector<std::map<QString, QString>> variables(files.size());
    std::map<QString, QString> members;
    static const QRegularExpression made(
        QStringLiteral("\\b(\\w+)\\s*=\\s*(?:new\\s+([\\w:]+)|std::make_(?:unique|shared)<([\\w:]+)>)"));
    static const QRegularExpression declared(QStringLiteral("\\b([A-Z]\\w*)\\s*(?:\\*\\s*|\\s+)(\\w+)\\s*[;=({,)]"));
    for (size_t f = 0; f < files.size(); ++f) {
        for (auto m = declared.globalMatch(codes[f]); m.hasNext();) {
            const QRegularExpressionMatch d = m.next();
            if (!classes.count(d.captured(1))) continue;
            variables[f][d.captured(2)] = d.captured(1);
            members.emplace(d.captured(2), d.captured(1));
        }
        for (auto m = made.globalMatch(codes[f]); m.hasNext();) {
            const QRegularExpressionMatch d = m.next();
            variables[f][d.captured(1)] = Bare(d.captured(2).isEmpty() ? d.captured(3) : d.captured(2));
        }
    }
    const auto classOf = [&](size_t f, const QString& variable) {
        if (auto it = variables[f].find(variable); it != variables[f].end()) return it->second;
        if (auto it = members.find(variable); it != members.end()) return it->second;
        return QString();
    };

    std::set<QString> selfMade;  // by its own flags: inherited
    std::set<QString> madeByOthers;
    static const QRegularExpression flagCall(
        QStringLiteral("\\b(setWindowFlags|setWindowFlag|overrideWindowFlags|setParent|Init)\\s*\\("));
    static const QRegularExpression object(QStringLiteral("(\\w+)\\s*(?:->|\\.)\\s*$"));
    static const QRegularExpression declaration(QStringLiteral("\\b(?:void|bool|int|auto)\\s+(?:\\w+::)*$"));
    static const QRegularExpression construction(QStringLiteral(
        "(?:\\bnew\\s+([\\w:]+)|\\bstd::make_(?:unique|shared)<([\\w:]+)>|\\b([A-Z]\\w*)\\s+\\w+)\\s*([({])"));
    for (size_t f = 0; f < files.size(); ++f) {
        const QString& code = codes[f];
        // Flag calls: its own, or on an object its maker holds.
        for (auto m = flagCall.globalMatch(code); m.hasNext();) {
            const QRegularExpressionMatch c = m.next();
            const qsizetype close = Closing(code, c.capturedEnd() - 1);
            if (close < 0) continue;
            const QStringList args = Arguments(code.mid(c.capturedEnd(), close - c.capturedEnd()));
            QString flags = args.join(QLatin1Char(','));
            if (c.captured(1) == QLatin1String("setWindowFlag")) {
                if (args.size() > 1 && args[1] == QLatin1String("false")) continue;
                flags = args.value(0);
            }
            if (c.captured(1) == QLatin1String("setParent")) flags = args.value(1);
            if (!NamesAWindowType(flags)) continue;
            // A declaration's default argument is no call.
            const QString before = code.mid(std::max<qsizetype>(0, c.capturedStart() - 200),
                                            std::min<qsizetype>(200, c.capturedStart()));
            if (declaration.match(before).hasMatch()) continue;
            const QRegularExpressionMatch on = object.match(before);
            if (on.hasMatch() && on.captured(1) != QLatin1String("this")) {
                const QString cls = classOf(f, on.captured(1));
                if (!cls.isEmpty()) madeByOthers.insert(cls);
                continue;
            }
            if (const SScope* s = scopeAt(f, c.capturedStart())) {
                // In an initialiser list only the bases' constructors count.
                if (!s->m_bInitialisers) selfMade.insert(s->m_strClass);
            }
        }
        // Base constructors given a window type in an initialiser list.
        for (const SScope& s : scopes[f]) {
            if (!s.m_bInitialisers) continue;
            const QStringList& bases = classes[s.m_strClass].m_Bases;
            static const QRegularExpression entry(QStringLiteral("([\\w:<>]+)\\s*([({])"));
            for (auto m = entry.globalMatch(code.mid(s.m_iFrom, s.m_iTo - s.m_iFrom)); m.hasNext();) {
                const QRegularExpressionMatch e = m.next();
                const qsizetype open = s.m_iFrom + e.capturedEnd() - 1;
                const qsizetype close = Closing(code, open);
                if (close < 0) break;
                if (bases.contains(Bare(e.captured(1))) && NamesAWindowType(code.mid(open + 1, close - open - 1)))
                    selfMade.insert(s.m_strClass);
            }
        }
        // Constructions with a window type among the arguments.
        for (auto m = construction.globalMatch(code); m.hasNext();) {
            const QRegularExpressionMatch c = m.next();
            const QString cls = Bare(!c.captured(1).isEmpty() ? c.captured(1)
                                     : !c.captured(2).isEmpty() ? c.captured(2)
                                                                : c.captured(3));
            if (!classes.count(cls)) continue;
            const qsizetype open = c.capturedStart(4);
            const qsizetype close = Closing(code, open);
            if (close < 0) continue;
            const QString args = code.mid(open + 1, close - open - 1);
            if (NamesAWindowType(args)) madeByOthers.insert(cls);
        }
        static const QRegularExpression madeNamed(QStringLiteral(
            "\\b(\\w+)\\s*=\\s*(?:new\\s+([\\w:]+)|std::make_(?:unique|shared)<([\\w:]+)>)\\s*([({;])|"
            "\\b([A-Z]\\w*)\\s+(\\w+)\\s*([({;])"));
        for (auto m = madeNamed.globalMatch(code); m.hasNext();) {
            const QRegularExpressionMatch c = m.next();
            const bool bNew = !c.captured(1).isEmpty();
            const QString variable = bNew ? c.captured(1) : c.captured(6);
            const QString cls = Bare(bNew ? (c.captured(2).isEmpty() ? c.captured(3) : c.captured(2)) : c.captured(5));
            if (!classes.count(cls)) continue;
            const qsizetype open = c.capturedStart(bNew ? 4 : 7);
            QString args;
            if (code[open] != QLatin1Char(';')) {
                const qsizetype close = Closing(code, open);
                if (close < 0) continue;
                args = code.mid(open + 1, close - open - 1);
            }
            if (!NoParent(args)) continue;
            // Shown in the function that made it, and not given to a layout
            // or a parent before.
            const SScope* scope = scopeAt(f, c.capturedStart());
            const qsizetype end = scope ? scope->m_iTo : code.size();
            const QString rest = code.mid(c.capturedEnd(), end - c.capturedEnd());
            const QString v = QRegularExpression::escape(variable);
            // Shown by a call, or by a connection or timer that calls show.
            const QRegularExpression show(
                QStringLiteral("\\b%1\\s*(?:->|\\.)\\s*(?:(?:show|exec|open|showMaximized|showFullScreen|showNormal)"
                               "\\s*\\(\\s*\\)|setVisible\\s*\\(\\s*true\\s*\\))|"
                               "\\b%1\\s*,\\s*&[\\w:]*::(?:show|exec|open|showMaximized|showFullScreen|showNormal)\\b")
                    .arg(v));
            const QRegularExpression placed(
                QStringLiteral("\\b(?:add|insert|set)\\w*\\s*\\((?:[^;]*[,\\s&])?%1\\s*[,)]|"
                               "\\b%1\\s*(?:->|\\.)\\s*setParent\\s*\\(\\s*(?!nullptr\\s*[,)])")
                    .arg(v));
            const QRegularExpressionMatch shownAt = show.match(rest);
            if (!shownAt.hasMatch()) continue;
            const QRegularExpressionMatch placedAt = placed.match(rest);
            if (placedAt.hasMatch() && placedAt.capturedStart() < shownAt.capturedStart()) continue;
            madeByOthers.insert(cls);
        }
    }

    // Qt's window classes, and its widget classes by their names.
    static const QRegularExpression qtWindow(
        QStringLiteral("^Q(?:\\w*Dialog|MainWindow|DockWidget|MessageBox|Wizard|SplashScreen)$"));
    static const QRegularExpression qtWidget(QStringLiteral(
        "^Q\\w*(?:Widget|View|Button|Box|Bar|Edit|Label|Frame|Area|Dialog|Window|Menu|Slider|Browser|Splitter|"
        "Screen)$"));
    std::map<QString, bool> windowMemo, widgetMemo;
    std::function<bool(const QString&, int)> inherits = [&](const QString& c, int depth) {
        const bool bQt = !classes.count(c);
        if (bQt) return qtWindow.match(c).hasMatch();
        if (selfMade.count(c)) return true;
        if (depth > 16) return false;
        if (auto m = windowMemo.find(c); m != windowMemo.end()) return m->second;
        windowMemo[c] = false;
        bool b = false;
        for (const QString& base : classes[c].m_Bases) b = b || inherits(base, depth + 1);
        windowMemo[c] = b;
        return b;
    };
    std::function<bool(const QString&, int)> widget = [&](const QString& c, int depth) {
        if (!classes.count(c)) return qtWidget.match(c).hasMatch();
        if (depth > 16) return false;
        if (auto m = widgetMemo.find(c); m != widgetMemo.end()) return m->second;
        widgetMemo[c] = false;
        bool b = false;
        for (const QString& base : classes[c].m_Bases) b = b || widget(base, depth + 1);
        widgetMemo[c] = b;
        return b;
    };
    std::map<QString, QString> windows;
    for (const auto& [c, cls] : classes)
        if (inherits(c, 0) || (madeByOthers.count(c) && widget(c, 0))) windows[c] = cls.m_strPath;
    return windows;
}

}  // namespace readability
