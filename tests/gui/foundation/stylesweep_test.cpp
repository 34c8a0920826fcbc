// The style sheets against the colour space: for a dense sweep of free
// colours (every grey, every lightness step of hues at three saturations,
// every colour of both halves of the style window's field) and the fixed
// styles, every text and mark of every sheet is read against each fill it
// lies on, computed from the prepared sheets without drawing a window. The
// pairs come from the sheets themselves: the program's sheet and every sheet
// written in the sources of gui/, so a new rule is read as soon as it is
// written. Texts need 4.5:1 (where black or white can on all the fills of
// one state, else as far as the better of them can), scroll-bar handles 3:1
// from their groove and their frame 3:1 from them, slider handles' frames
// 3:1 from the groove and the window, indicator frames 3:1 from every fill,
// ticks and radio dots 3:1 from the checked box, input fields 3:1 from what
// holds them by their edge or fill, progress chunks 3:1 from their trough. A
// disabled text whose ink a rule for the disabled state sets stands out from
// its fill at most two thirds as far as its enabled twin (the same element,
// the other states alike) and reads as well as that leaves.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "engine/imaging/mp_colorwheel.h"
#include "gui/foundation/hdrmainwindowbase.h"

namespace stylesweep_test {

namespace {

const QString kRoot = QDir::cleanPath(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../.."));

// ---- the sheets -------------------------------------------------------------

// One selector of a rule: its element ("QMenu::item", "QComboBox
// QAbstractItemView", "#StatusLabel"; empty for a sheet of bare properties,
// which styles the widget it is set on), its pseudo-states and properties.
struct SRule
{
    QString m_strElement;
    QSet<QString> m_States;
    QMap<QString, QString> m_Props;
};

struct SSheet
{
    QString m_strWhere;
    std::vector<SRule> m_Rules;
};

SSheet Parse(const QString& where, QString text)
{
    static const QRegularExpression comment(QStringLiteral(R"(/\*.*?\*/)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    text.remove(comment);
    SSheet sheet{where, {}};
    const auto properties = [](const QString& body) {
        QMap<QString, QString> props;
        for (const QString& declaration : body.split(QLatin1Char(';'))) {
            const int colon = declaration.indexOf(QLatin1Char(':'));
            if (colon < 0) continue;
            props[declaration.left(colon).trimmed().toLower()] = declaration.mid(colon + 1).trimmed();
        }
        return props;
    };
    if (!text.contains(QLatin1Char('{'))) {
        sheet.m_Rules.push_back({QString(), {}, properties(text)});
        return sheet;
    }
    static const QRegularExpression rule(QStringLiteral(R"(([^{}]+)\{([^}]*)\})"));
    for (auto it = rule.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QMap<QString, QString> props = properties(m.captured(2));
        for (QString selector : m.captured(1).split(QLatin1Char(','))) {
            selector = selector.simplified();
            // The states are the single-colon parts of the last compound and
            // its properties in brackets.
            const int last = selector.lastIndexOf(QLatin1Char(' ')) + 1;
            QString compound = selector.mid(last);
            QSet<QString> states;
            QString element;
            for (int i = 0; i < compound.size();) {
                if (compound[i] == QLatin1Char('[')) {
                    const int j = int(compound.indexOf(QLatin1Char(']'), i));
                    const int end = j < 0 ? int(compound.size()) : j + 1;
                    states.insert(compound.mid(i, end - i));
                    i = end;
                    continue;
                }
                if (compound[i] == QLatin1Char(':') &&
                    (i + 1 >= compound.size() || compound[i + 1] != QLatin1Char(':'))) {
                    int j = i + 1;
                    while (j < compound.size() && compound[j] != QLatin1Char(':')) ++j;
                    states.insert(compound.mid(i + 1, j - i - 1));
                    i = j;
                    continue;
                }
                if (compound.mid(i, 2) == QLatin1String("::")) {
                    int j = i + 2;
                    while (j < compound.size() && compound[j] != QLatin1Char(':')) ++j;
                    element += compound.mid(i, j - i);
                    i = j;
                    continue;
                }
                element += compound[i++];
            }
            sheet.m_Rules.push_back({selector.left(last) + element, states, props});
        }
    }
    return sheet;
}

// The string literals of a C++ source, adjacent ones joined as the compiler
// joins them.
QStringList Literals(const QString& source)
{
    QStringList out;
    QString current;
    int lastEnd = -1;
    const int n = int(source.size());
    for (int i = 0; i < n;) {
        const QChar c = source[i];
        if (c == QLatin1Char('/') && i + 1 < n && source[i + 1] == QLatin1Char('/')) {
            while (i < n && source[i] != QLatin1Char('\n')) ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && source[i + 1] == QLatin1Char('*')) {
            const int end = int(source.indexOf(QLatin1String("*/"), i + 2));
            i = end < 0 ? n : end + 2;
            continue;
        }
        if (c == QLatin1Char('\'')) {
            ++i;
            while (i < n && source[i] != QLatin1Char('\'')) i += source[i] == QLatin1Char('\\') ? 2 : 1;
            ++i;
            continue;
        }
        if (c == QLatin1Char('R') && i + 1 < n && source[i + 1] == QLatin1Char('"') &&
            (i == 0 || !source[i - 1].isLetterOrNumber())) {
            const int open = int(source.indexOf(QLatin1Char('('), i));
            const QString close = QLatin1Char(')') + source.mid(i + 2, open - i - 2) + QLatin1Char('"');
            const int end = int(source.indexOf(close, open));
            i = end < 0 ? n : end + int(close.size());
            continue;
        }
        if (c != QLatin1Char('"')) {
            ++i;
            continue;
        }
        QString value;
        int j = i + 1;
        for (; j < n && source[j] != QLatin1Char('"'); ++j) {
            if (source[j] == QLatin1Char('\\') && j + 1 < n) {
                ++j;
                value += source[j] == QLatin1Char('n') ? QLatin1Char('\n') : source[j];
                continue;
            }
            value += source[j];
        }
        const bool bAdjacent = lastEnd >= 0 && source.mid(lastEnd, i - lastEnd).trimmed().isEmpty();
        if (bAdjacent) {
            current += value;
        } else {
            if (lastEnd >= 0) out << current;
            current = value;
        }
        lastEnd = j + 1;
        i = j + 1;
    }
    if (lastEnd >= 0) out << current;
    return out;
}

// The program's sheet and every sheet in the sources of gui/ (a literal
// with tokens and properties).
std::vector<SSheet> Sheets()
{
    std::vector<SSheet> sheets;
    QFile main(kRoot + QStringLiteral("/resources/styles/style_flat_qz.css"));
    if (!main.open(QIODevice::ReadOnly)) return sheets;
    sheets.push_back(Parse(QStringLiteral("style_flat_qz.css"), QString::fromUtf8(main.readAll())));
    static const QRegularExpression property(QStringLiteral(R"([a-z-]+\s*:[^;{}]*#STYLE_)"));
    QDirIterator it(kRoot + QStringLiteral("/gui"), {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext()) files << it.next();
    files.sort();
    for (const QString& path : files) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString where = path.mid(kRoot.size() + 1);
        for (const QString& literal : Literals(QString::fromUtf8(f.readAll())))
            if (property.match(literal).hasMatch()) sheets.push_back(Parse(where, literal));
    }
    return sheets;
}

// ---- the looks ----------------------------------------------------------------

SStyleSettings Style(int code, int colour)
{
    SStyleSettings s;
    s.m_iStyleCode = code;
    s.m_iStyleColor = colour;
    return s;
}

// The fixed styles, every grey, every lightness step (1 in 100) of 24 hues
// at three saturations, and each colour of both halves of the style
// window's field.
std::vector<SStyleSettings> Looks()
{
    std::vector<SStyleSettings> looks;
    for (int code = 0; code <= 6; ++code) looks.push_back(Style(code, 0));
    std::set<int> colours;
    for (int v = 0; v <= 255; ++v) colours.insert(v * 0x010101);
    for (int hue = 0; hue < 360; hue += 15)
        for (double saturation : {0.35, 0.7, 1.0})
            for (int l = 1; l < 100; ++l)
                colours.insert(int(QColor::fromHslF(hue / 360.0f, float(saturation), l / 100.0f).rgb() & 0xffffffu));
    constexpr int kWidth = 144, kHeight = 36;
    std::vector<uint32_t> field(size_t(kWidth) * kHeight);
    for (int bright : {0, 1}) {
        // The marker outside: every pixel is a colour of the field.
        MP_RenderStyleColorField(field.data(), kWidth, kHeight, kWidth, -1.0f, -1.0f, bright);
        for (uint32_t c : field) colours.insert(int(c & 0xffffffu));
    }
    for (int c : colours) looks.push_back(Style(99, c));
    return looks;
}

// ---- reading ------------------------------------------------------------------

// The values of the sheets' properties, each prepared for a look: their
// tokens are prepared together, once per look, and put in place.
class CValues
{
public:
    int Add(const QString& raw)
    {
        const auto it = m_Index.constFind(raw);
        if (it != m_Index.constEnd()) return it.value();
        static const QRegularExpression token(QStringLiteral(R"(STYLE_[A-Z]+\([^)]*\)|STYLE_[A-Z]+(?:[+-]\d+)?)"));
        SValue v;
        int from = 0;
        for (auto it2 = token.globalMatch(raw); it2.hasNext();) {
            const auto m = it2.next();
            v.m_Literals << raw.mid(from, m.capturedStart() - from);
            v.m_Tokens.push_back(TokenIndex(m.captured(0)));
            from = int(m.capturedEnd());
        }
        v.m_Literals << raw.mid(from);
        m_Values.push_back(v);
        m_Index.insert(raw, int(m_Values.size()) - 1);
        return int(m_Values.size()) - 1;
    }
    void Prepare(const SStyleSettings& look)
    {
        if (m_strJoined.isEmpty()) m_strJoined = m_Tokens.join(QChar(0x1f));
        m_Prepared = HDRMainWindowBase::PrepareStyleSheetWith(look, m_strJoined).split(QChar(0x1f));
        m_Colours.clear();
        m_Texts.clear();
        for (const SValue& v : m_Values) {
            QString text = v.m_Literals.front();
            for (size_t i = 0; i < v.m_Tokens.size(); ++i)
                text += m_Prepared.value(v.m_Tokens[i]) + v.m_Literals[qsizetype(i) + 1];
            m_Colours.push_back(ColoursOf(text));
            m_Texts << text;
        }
    }
    // The colours the value paints (none for a see-through one), nothing
    // known while a token or a placeholder the widget fills in is left, or
    // for no value (-1: a rule that sets none).
    const std::optional<std::vector<QRgb>>& Colours(int i) const
    {
        static const std::optional<std::vector<QRgb>> none;
        return i < 0 || size_t(i) >= m_Colours.size() ? none : m_Colours[size_t(i)];
    }
    QString Text(int i) const { return m_Texts.value(i); }
    // The value as the sheet writes it.
    QString Raw(int i) const { return m_Index.key(i); }

private:
    struct SValue
    {
        QStringList m_Literals;
        std::vector<int> m_Tokens;
    };
    int TokenIndex(const QString& token)
    {
        const qsizetype i = m_Tokens.indexOf(token);
        if (i >= 0) return int(i);
        m_Tokens << token;
        return int(m_Tokens.size()) - 1;
    }
    static std::optional<std::vector<QRgb>> ColoursOf(const QString& value)
    {
        if (value.contains(QLatin1String("STYLE_")) || value.contains(QLatin1Char('%')) ||
            value.contains(QLatin1String("rgb")))
            return std::nullopt;
        std::vector<QRgb> colours;
        for (qsizetype i = value.indexOf(QLatin1Char('#')); i >= 0 && i + 6 < value.size() + 1;
             i = value.indexOf(QLatin1Char('#'), i + 1)) {
            bool bOk = false;
            const uint rgb = value.mid(i + 1, 6).toUInt(&bOk, 16);
            if (bOk && value.mid(i + 1, 6).size() == 6) colours.push_back(0xff000000u | rgb);
        }
        return colours;
    }

    std::vector<SValue> m_Values;
    QHash<QString, int> m_Index;
    QStringList m_Tokens, m_Prepared, m_Texts;
    QString m_strJoined;
    std::vector<std::optional<std::vector<QRgb>>> m_Colours;
};

// WCAG contrast, by a table of the channels' linear values (the sweep reads
// millions of pairs).
double Ratio(QRgb a, QRgb b)
{
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v) {
            const double s = v / 255.0;
            t[size_t(v)] = s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    const auto luminance = [](QRgb c) {
        return 0.2126 * linear[size_t(qRed(c))] + 0.7152 * linear[size_t(qGreen(c))] +
               0.0722 * linear[size_t(qBlue(c))];
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString Joined(const QSet<QString>& states)
{
    QStringList list(states.begin(), states.end());
    list.sort();
    return list.join(QLatin1Char(':'));
}

double Weakest(QRgb ink, const std::vector<QRgb>& fills)
{
    double w = 21.0;
    for (QRgb f : fills) w = std::min(w, Ratio(ink, f));
    return w;
}

// As far as the better of black and white stands out from all the fills.
double Best(const std::vector<QRgb>& fills)
{
    return std::max(Weakest(0xff000000u, fills), Weakest(0xffffffffu, fills));
}

// A disabled text is told from its enabled twin: the twin stands out from
// its fill by this many times the disabled text's contrast at least (for
// inks on the same side of the fill, the contrast between the two inks).
constexpr double kTwinApart = 1.5;

// Parts that carry no text, and elements whose text is drawn on a part.
bool CarriesText(const QString& element)
{
    const int sub = int(element.indexOf(QLatin1String("::")));
    if (element.startsWith(QLatin1String("QScrollBar")) || element.startsWith(QLatin1String("QSlider"))) return false;
    if (sub < 0) return true;
    const QString part = element.mid(sub + 2);
    return part == QLatin1String("item") || part == QLatin1String("tab") || part == QLatin1String("title") ||
           part == QLatin1String("section");
}

// Widgets that hold other widgets: a label or a check box without a fill of
// its own shows their fill. A selector by name may be one.
bool Holds(const QString& element)
{
    static const QSet<QString> holders{QStringLiteral("QWidget"),     QStringLiteral("QMainWindow"),
                                       QStringLiteral("QScrollArea"), QStringLiteral("QToolBar"),
                                       QStringLiteral("QMessageBox"), QStringLiteral("QDialog"),
                                       QStringLiteral("QFrame"),      QStringLiteral("QGroupBox")};
    return holders.contains(element) || element.startsWith(QLatin1Char('.')) || element.contains(QLatin1Char('#'));
}

// Elements whose colour is that of a line they draw, not of a text.
bool DrawsALine(const QString& element) { return element == QLatin1String("#CLine"); }

// Elements that draw no text of their own: a frame (its subclasses have
// rules of their own) and a widget of exactly QWidget's class.
bool DrawsNoText(const QString& element)
{
    return element == QLatin1String("QFrame") || element == QLatin1String(".QWidget") || DrawsALine(element);
}

// The pairs of the sheets, found once: what each text, handle and indicator
// is drawn in and on, as values of the sheets; each look then prepares the
// values and reads the pairs.
class CSweep
{
public:
    CSweep(const std::vector<SSheet>& sheets, CValues& values) : m_Values(values)
    {
        const SSheet& main = sheets.front();
        for (const SSheet& own : sheets) {
            const SSheet* pOwn = &own == &main ? nullptr : &own;
            m_iSheet = int(&own - &main);
            FindTexts(main, pOwn);
            FindHandles(main, pOwn);
            FindIndicators(main, pOwn);
            FindFields(main, pOwn);
            FindChunks(main, pOwn);
        }
        // Each disabled text whose ink a rule for the disabled state sets
        // has an enabled twin: the same element of the same sheet, in the
        // same states but the disabled one.
        static const QRegularExpression inactive(QStringLiteral(R"(STYLE_INACTIVETEXTON\(([^)]*)\))"));
        for (STextPair& t : m_Texts) {
            if (!t.m_bDisabled || !t.m_bDisabledInk) continue;
            if (const auto m = inactive.match(m_Values.Raw(t.m_iInk)); m.hasMatch()) {
                const QString names = m.captured(1).contains(QLatin1Char('/'))
                                          ? m.captured(1).section(QLatin1Char('/'), 1)
                                          : m.captured(1);
                t.m_iReferenceInk = m_Values.Add(QStringLiteral("#STYLE_TEXTON(%1)").arg(names.trimmed()));
                for (const QString& name : names.split(QLatin1Char(','), Qt::SkipEmptyParts))
                    t.m_ReferenceFills.push_back(m_Values.Add(QStringLiteral("#STYLE_") + name.trimmed()));
            }
            const QString twin = WithoutDisabled(t.m_strWhat);
            for (size_t i = 0; i < m_Texts.size(); ++i)
                if (!m_Texts[i].m_bDisabled && m_Texts[i].m_iSheet == t.m_iSheet && m_Texts[i].m_strWhat == twin)
                    t.m_iTwin = int(i);
        }
        // The fills texts of the program's sheet lie on, which indicators
        // may lie on too.
        for (const STextPair& t : m_Texts)
            if (t.m_strWhere == main.m_strWhere && !t.m_bDisabled)
                for (size_t i = 0; i + (t.m_bOnChunk ? 1 : 0) < t.m_Fills.size(); ++i)
                    if (std::find(m_Grounds.begin(), m_Grounds.end(), t.m_Fills[i]) == m_Grounds.end())
                        m_Grounds.push_back(t.m_Fills[i]);
    }
    size_t Found() const
    {
        return m_Texts.size() + m_Parts.size() + m_Sliders.size() + m_Indicators.size() + m_Fields.size();
    }

    void Read(const SStyleSettings& look)
    {
        m_strLook = look.m_iStyleCode == 99 ? QStringLiteral("#%1").arg(look.m_iStyleColor, 6, 16, QLatin1Char('0'))
                                            : QStringLiteral("style %1").arg(look.m_iStyleCode + 1);
        for (const STextPair& t : m_Texts) {
            const std::vector<QRgb>* ink = Single(t.m_iInk);
            std::vector<QRgb> fills;
            bool bKnown = ink != nullptr;
            for (int f : t.m_Fills) {
                const auto& c = m_Values.Colours(f);
                if (!c)
                    bKnown = false;
                else
                    fills.insert(fills.end(), c->begin(), c->end());
            }
            if (!bKnown || fills.empty()) continue;
            const double best = Best(fills);
            const double need = std::min(4.5, best - 0.005);
            if (best < 4.5) Limit(t.m_strWhere, t.m_strWhat, ink->front(), fills);
            // A disabled text is told from its enabled twin: it stands out
            // from each fill by two thirds of the twin's contrast at most (on
            // the same fill where the twin has the same fills, else the
            // least of the twin's), and reads as well as that leaves (a
            // little less: the program aims below the bound). Where the
            // twin's colours are the widget's own (placeholders), it is taken
            // as the controls' text on the fills its disabled ink names for it.
            std::vector<double> twin;
            if (TwinContrasts(t, fills, &twin) || ReferenceContrasts(t, fills, &twin))
                for (size_t i = 0; i < fills.size(); ++i)
                    CheckAtMost(t.m_strWhere, t.m_strWhat + QStringLiteral(" against its enabled twin"), ink->front(),
                                fills[i], twin[i] / kTwinApart);
            for (size_t i = 0; i < fills.size(); ++i)
                Check(t.m_strWhere, t.m_strWhat, ink->front(), fills[i],
                      twin.empty() ? need : std::min(need, twin[i] / 1.7));
        }
        // A field stands out from what holds it by its edge or its fill;
        // where neither black nor white stands 3:1 from all of them, the
        // edge (one colour for every ground) is among the limits.
        for (const SField& fi : m_Fields) {
            const std::vector<QRgb> grounds = Of(fi.m_Grounds);
            const std::vector<QRgb>* edge = Single(fi.m_iEdge);
            const auto& fill = m_Values.Colours(fi.m_iFill);
            if (grounds.empty() || (!edge && (!fill || fill->empty()))) continue;
            if (Best(grounds) < 3.0) {
                if (edge) Limit(fi.m_strWhere, fi.m_strWhat + QStringLiteral(" edge"), edge->front(), grounds);
                continue;
            }
            for (QRgb g : grounds) {
                // The fill by its weakest colour (a gradient), else the edge.
                QRgb shown = edge ? edge->front() : fill->front();
                if (fill && !fill->empty()) {
                    QRgb weakest = fill->front();
                    for (QRgb f : *fill)
                        if (Ratio(f, g) < Ratio(weakest, g)) weakest = f;
                    if (!edge || Ratio(weakest, g) > Ratio(shown, g)) shown = weakest;
                }
                Check(fi.m_strWhere, fi.m_strWhat + QStringLiteral(" edge"), shown, g, 3.0);
            }
        }
        for (const SPartPair& p : m_Parts) {
            const auto& a = m_Values.Colours(p.m_iPart);
            const auto& b = m_Values.Colours(p.m_iOn);
            if (!a || !b) continue;
            for (QRgb x : *a)
                for (QRgb y : *b) Check(p.m_strWhere, p.m_strWhat, x, y, 3.0);
        }
        // A slider's handle is found by its frame (or its fill) against the
        // groove and the window, as far as black or white can.
        for (const SSlider& sl : m_Sliders) {
            const std::vector<QRgb>* frame = Single(sl.m_iFrame);
            const auto& fill = m_Values.Colours(sl.m_iFill);
            std::vector<QRgb> around = Of({sl.m_iGroove});
            const std::vector<QRgb> window = Of(sl.m_Window);
            around.insert(around.end(), window.begin(), window.end());
            if (!frame || !fill || fill->empty() || around.empty()) continue;
            if (Weakest(fill->front(), around) >= 3.0) continue;
            const double need = std::min(3.0, Best(around) - 0.005);
            for (QRgb g : around)
                Check(sl.m_strWhere, sl.m_strWhat + QStringLiteral(" frame"), frame->front(), g, need);
        }
        // Where neither black nor white stands 3:1 from all of them, the
        // frame (chosen for every fill of the style) is among the limits.
        const std::vector<QRgb> grounds = Of(m_Grounds);
        const bool bFramesCan = Best(grounds) >= 3.0;
        for (const SIndicator& in : m_Indicators) {
            if (const std::vector<QRgb>* frame = Single(in.m_iFrame)) {
                if (!bFramesCan)
                    Limit(in.m_strWhere, in.m_strWhat + QStringLiteral(" frame"), frame->front(), grounds);
                else
                    for (QRgb g : grounds)
                        Check(in.m_strWhere, in.m_strWhat + QStringLiteral(" frame"), frame->front(), g, 3.0);
            }
            const auto& fill = m_Values.Colours(in.m_iFill);
            if (!fill || fill->empty()) continue;
            // A radio button's dot: the first stop of its radial fill.
            if (m_Values.Text(in.m_iFill).contains(QLatin1String("qradialgradient")) && fill->size() >= 2)
                Check(in.m_strWhere, in.m_strWhat + QStringLiteral(" dot"), fill->front(), fill->back(), 3.0);
            static const QRegularExpression url(QStringLiteral(R"(url\((.*)\))"));
            const auto m = in.m_iImage >= 0 ? url.match(m_Values.Text(in.m_iImage)) : QRegularExpressionMatch();
            if (m.hasMatch())
                Check(in.m_strWhere, in.m_strWhat + QStringLiteral(" tick"), Tick(m.captured(1)), fill->back(), 3.0);
        }
    }
    QStringList Failures() const
    {
        QStringList lines;
        for (const auto& [key, f] : m_Failures)
            lines << QStringLiteral("%1 | %2 | look %3 | #%4 on #%5 | %6, needs %7%8")
                         .arg(key.first, key.second, f.m_strLook)
                         .arg(f.m_Ink & 0xffffff, 6, 16, QLatin1Char('0'))
                         .arg(f.m_Fill & 0xffffff, 6, 16, QLatin1Char('0'))
                         .arg(f.m_dRatio, 0, 'f', 2)
                         .arg(f.m_bAtMost ? QStringLiteral("at most ") : QString())
                         .arg(f.m_dNeed, 0, 'f', 2);
        return lines;
    }
    // Texts where neither black nor white reads as text on every fill they
    // lie on (a gradient across the turning point): the least found.
    QStringList Limits() const
    {
        QStringList lines;
        for (const auto& [key, f] : m_Limits)
            lines << QStringLiteral("%1 | %2 | look %3 | #%4 on #%5 | %6")
                         .arg(key.first, key.second, f.m_strLook)
                         .arg(f.m_Ink & 0xffffff, 6, 16, QLatin1Char('0'))
                         .arg(f.m_Fill & 0xffffff, 6, 16, QLatin1Char('0'))
                         .arg(f.m_dRatio, 0, 'f', 2);
        return lines;
    }
    long long Pairs() const { return m_iPairs; }

private:
    struct STextPair
    {
        QString m_strWhere, m_strWhat;
        int m_iInk;
        std::vector<int> m_Fills;
        bool m_bDisabled;
        bool m_bOnChunk;  // the last (or only) fill is a progress bar's chunk
        int m_iSheet = 0;
        bool m_bDisabledInk = false;  // its ink is set by a rule for the disabled state
        int m_iTwin = -1;  // of a disabled text, the enabled one it is told from
        // the controls' text on the fills its disabled ink names for its twin
        int m_iReferenceInk = -1;
        std::vector<int> m_ReferenceFills;
    };
    // An input field (its edge and fill) on the fills of what holds it.
    struct SField
    {
        QString m_strWhere, m_strWhat;
        int m_iEdge, m_iFill;
        std::vector<int> m_Grounds;
    };
    struct SPartPair
    {
        QString m_strWhere, m_strWhat;
        int m_iPart, m_iOn;
    };
    struct SSlider
    {
        QString m_strWhere, m_strWhat;
        int m_iFrame, m_iFill, m_iGroove;
        std::vector<int> m_Window;
    };
    struct SIndicator
    {
        QString m_strWhere, m_strWhat;
        int m_iFrame, m_iFill, m_iImage;
    };
    struct SReading
    {
        QString m_strLook;
        QRgb m_Ink = 0, m_Fill = 0;
        double m_dRatio = 0.0, m_dNeed = 0.0;
        bool m_bAtMost = false;  // the need is a bound from above
    };

    const std::vector<QRgb>* Single(int i) const
    {
        if (i < 0) return nullptr;
        const auto& c = m_Values.Colours(i);
        return c && c->size() == 1 ? &*c : nullptr;
    }
    std::vector<QRgb> Of(const std::vector<int>& values) const
    {
        std::vector<QRgb> out;
        for (int v : values)
            if (v >= 0)
                if (const auto& c = m_Values.Colours(v)) out.insert(out.end(), c->begin(), c->end());
        return out;
    }
    void Check(const QString& where, const QString& what, QRgb ink, QRgb fill, double need)
    {
        ++m_iPairs;
        const double ratio = Ratio(ink, fill);
        if (ratio >= need) return;
        const auto key = std::make_pair(where, what);
        auto it = m_Failures.find(key);
        if (it == m_Failures.end() || ratio - need < it->second.m_dRatio - it->second.m_dNeed)
            m_Failures[key] = {m_strLook, ink, fill, ratio, need};
    }
    // A contrast that must stay at or below `most`.
    void CheckAtMost(const QString& where, const QString& what, QRgb ink, QRgb fill, double most)
    {
        ++m_iPairs;
        const double ratio = Ratio(ink, fill);
        if (ratio <= most) return;
        const auto key = std::make_pair(where, what);
        auto it = m_Failures.find(key);
        if (it == m_Failures.end() || ratio - most > it->second.m_dRatio - it->second.m_dNeed)
            m_Failures[key] = {m_strLook, ink, fill, ratio, most, true};
    }
    // The contrast of the controls' text on the fills a disabled ink
    // ("STYLE_INACTIVETEXTON(fills / twin's fills)") names for its twin,
    // against each of the disabled text's fills (Against).
    bool ReferenceContrasts(const STextPair& t, const std::vector<QRgb>& fills, std::vector<double>* pTwin) const
    {
        pTwin->clear();
        const std::vector<QRgb>* ink = Single(t.m_iReferenceInk);
        const std::vector<QRgb> on = Of(t.m_ReferenceFills);
        if (!ink || on.empty()) return false;
        *pTwin = Against(ink->front(), on, fills);
        return true;
    }
    // The contrast of a twin's ink on its fills `own` for each of `fills`:
    // on that fill where they are the same fills, else the least on its own.
    static std::vector<double> Against(QRgb ink, std::vector<QRgb> own, const std::vector<QRgb>& fills)
    {
        std::vector<QRgb> sorted = fills;
        std::sort(own.begin(), own.end());
        std::sort(sorted.begin(), sorted.end());
        std::vector<double> out;
        for (QRgb f : fills) out.push_back(own == sorted ? Ratio(ink, f) : Weakest(ink, own));
        return out;
    }
    // The contrast of a disabled text's enabled twin against each of the
    // disabled text's fills: on that fill where the twin lies on the same
    // fills, else the least on its own; false when it has none.
    bool TwinContrasts(const STextPair& t, const std::vector<QRgb>& fills, std::vector<double>* pTwin) const
    {
        pTwin->clear();
        if (t.m_iTwin < 0) return false;
        const STextPair& twin = m_Texts[size_t(t.m_iTwin)];
        const std::vector<QRgb>* ink = Single(twin.m_iInk);
        if (!ink) return false;
        std::vector<QRgb> own;
        for (int f : twin.m_Fills) {
            const auto& c = m_Values.Colours(f);
            if (!c) return false;
            own.insert(own.end(), c->begin(), c->end());
        }
        if (own.empty()) return false;
        *pTwin = Against(ink->front(), own, fills);
        return true;
    }
    void Limit(const QString& where, const QString& what, QRgb ink, const std::vector<QRgb>& fills)
    {
        QRgb worst = fills.front();
        for (QRgb f : fills)
            if (Ratio(ink, f) < Ratio(ink, worst)) worst = f;
        const auto key = std::make_pair(where, what);
        auto it = m_Limits.find(key);
        if (it == m_Limits.end() || Ratio(ink, worst) < it->second.m_dRatio)
            m_Limits[key] = {m_strLook, ink, worst, Ratio(ink, worst), 0.0};
    }

    // The value of a property for an element in a state: the own sheet's
    // rule that matches most closely wins, whatever the program's sheet
    // says (as Qt gives a widget's own sheet the last word), else the
    // program's sheet's; -1 when neither sets it.
    int Effective(const QString& prop, const QString& element, const QSet<QString>& states, const SSheet& main,
                  const SSheet* pOwn, const SRule** pRule = nullptr) const
    {
        for (const SSheet* s : {pOwn, &main}) {
            if (!s) continue;
            const SRule* best = nullptr;
            for (const SRule& r : s->m_Rules)
                if (r.m_strElement == element && r.m_Props.contains(prop) && states.contains(r.m_States) &&
                    (!best || r.m_States.size() >= best->m_States.size()))
                    best = &r;
            if (!best) continue;
            if (pRule) *pRule = best;
            return m_Values.Add(best->m_Props.value(prop));
        }
        return -1;
    }
    int Fill(const QString& element, const QSet<QString>& states, const SSheet& main, const SSheet* pOwn) const
    {
        QString raw;
        return RawFill(element, states, main, pOwn, &raw);
    }
    static bool SeeThrough(const QString& raw)
    {
        return raw.contains(QLatin1String("transparent")) || raw.trimmed() == QLatin1String("none");
    }
    int RawFill(const QString& element, const QSet<QString>& states, const SSheet& main, const SSheet* pOwn,
                QString* pRaw) const
    {
        for (const SSheet* s : {pOwn, &main}) {
            if (!s) continue;
            const SRule* best = nullptr;
            QString prop;
            for (const SRule& r : s->m_Rules)
                for (const char* p : {"background-color", "background"})
                    if (r.m_strElement == element && r.m_Props.contains(QLatin1String(p)) &&
                        states.contains(r.m_States) && (!best || r.m_States.size() >= best->m_States.size())) {
                        best = &r;
                        prop = QLatin1String(p);
                    }
            if (best) {
                *pRaw = best->m_Props.value(prop);
                return m_Values.Add(*pRaw);
            }
        }
        return -1;
    }
    // A text takes its element's ink, a part's its element's, else the window's.
    // With `pDisabledRule`: whether the rule that sets it names the
    // disabled state (the sheets write an ink for disabled widgets).
    int Ink(const QString& element, const QSet<QString>& states, const SSheet& main, const SSheet* pOwn,
            bool* pDisabledRule = nullptr) const
    {
        const SRule* rule = nullptr;
        int v = Effective(QStringLiteral("color"), element, states, main, pOwn, &rule);
        const int sub = int(element.indexOf(QLatin1String("::")));
        if (v < 0 && sub > 0) v = Effective(QStringLiteral("color"), element.left(sub), states, main, pOwn, &rule);
        if (v < 0) v = Effective(QStringLiteral("color"), QStringLiteral("QWidget"), {}, main, pOwn, &rule);
        if (pDisabledRule) *pDisabledRule = v >= 0 && rule && rule->m_States.contains(QStringLiteral("disabled"));
        return v;
    }
    // The fills a text without a fill of its own shows: those of the
    // widgets that hold it, as its own sheet sets them, else as the
    // program's sheet does.
    std::vector<int> Holders(const SSheet& main, const SSheet* pOwn) const
    {
        std::vector<int> grounds;
        for (const SSheet* s : {pOwn, &main}) {
            if (!s) continue;
            for (const SRule& r : s->m_Rules) {
                if (!r.m_States.isEmpty() || !Holds(r.m_strElement) || DrawsALine(r.m_strElement)) continue;
                QString raw;
                const int fill = RawFill(r.m_strElement, {}, main, pOwn, &raw);
                if (fill >= 0 && !SeeThrough(raw) && std::find(grounds.begin(), grounds.end(), fill) == grounds.end())
                    grounds.push_back(fill);
            }
            if (!grounds.empty()) break;
        }
        return grounds;
    }
    // The states the sheets write for an element, and the element at rest.
    static std::vector<QSet<QString>> States(const QString& element, const SSheet& main, const SSheet* pOwn)
    {
        std::vector<QSet<QString>> states{{}};
        for (const SSheet* s : {pOwn, &main})
            if (s)
                for (const SRule& r : s->m_Rules)
                    if (r.m_strElement == element &&
                        std::find(states.begin(), states.end(), r.m_States) == states.end())
                        states.push_back(r.m_States);
        return states;
    }

    void FindTexts(const SSheet& main, const SSheet* pOwn)
    {
        const SSheet& sheet = pOwn ? *pOwn : main;
        const std::vector<int> holders = Holders(main, pOwn);
        std::set<QString> elements, own;
        for (const SRule& r : sheet.m_Rules) own.insert(r.m_strElement);
        elements = own;
        // A sheet that sets the fill of what holds the widgets it styles
        // sets the ground of the program's labels and check boxes there.
        // That of its passive texts: the elements the program's sheet makes
        // see-through that have no hovered or pressed state.
        const bool bOwnHolders = pOwn && std::any_of(pOwn->m_Rules.begin(), pOwn->m_Rules.end(), [](const SRule& r) {
                                     return Holds(r.m_strElement) && !DrawsALine(r.m_strElement) &&
                                            (r.m_Props.contains(QStringLiteral("background")) ||
                                             r.m_Props.contains(QStringLiteral("background-color")));
                                 });
        if (bOwnHolders)
            for (const SRule& r : main.m_Rules) {
                const bool bActive = std::any_of(main.m_Rules.begin(), main.m_Rules.end(), [&](const SRule& o) {
                    return o.m_strElement == r.m_strElement && (o.m_States.contains(QStringLiteral("hover")) ||
                                                                o.m_States.contains(QStringLiteral("pressed")));
                });
                if (!bActive) elements.insert(r.m_strElement);
            }
        for (const QString& element : elements) {
            if (!CarriesText(element) || DrawsNoText(element)) continue;
            // Widgets inside another whose rules set neither ink nor fill (a
            // padding) are read as widgets of their kind.
            const auto setsColour = [&](const SSheet* s) {
                return s && std::any_of(s->m_Rules.begin(), s->m_Rules.end(), [&](const SRule& r) {
                           return r.m_strElement == element &&
                                  (r.m_Props.contains(QStringLiteral("color")) ||
                                   r.m_Props.contains(QStringLiteral("background")) ||
                                   r.m_Props.contains(QStringLiteral("background-color")));
                       });
            };
            if (element.contains(QLatin1Char(' ')) && !setsColour(&main) && !setsColour(pOwn)) continue;
            const bool bOwn = own.count(element) > 0;
            // A sheet of bare properties is a text's only where it sets a colour.
            if (element.isEmpty() && std::none_of(sheet.m_Rules.begin(), sheet.m_Rules.end(), [](const SRule& r) {
                    return r.m_Props.contains(QStringLiteral("color"));
                }))
                continue;
            // An element whose text lies on a part of its own is read there.
            const bool bOnPart = std::any_of(main.m_Rules.begin(), main.m_Rules.end(), [&](const SRule& r) {
                return r.m_strElement.startsWith(element + QLatin1String("::")) && CarriesText(r.m_strElement);
            });
            // A progress bar's text lies on its box and its chunk alike, or,
            // where the bar tells it by a property, on its box below half and
            // on its chunk from half on.
            const QString chunk = element + QLatin1String("::chunk");
            const bool bChunk = std::any_of(sheet.m_Rules.begin(), sheet.m_Rules.end(),
                                            [&](const SRule& r) { return r.m_strElement == chunk; });
            const auto onChunk = [](const QSet<QString>& states) {
                return std::any_of(states.begin(), states.end(),
                                   [](const QString& st) { return st.startsWith(QLatin1String("[onChunk")); });
            };
            const bool bSplit = std::any_of(sheet.m_Rules.begin(), sheet.m_Rules.end(), [&](const SRule& r) {
                return r.m_strElement == element && onChunk(r.m_States);
            });
            for (const QSet<QString>& states : States(element, main, pOwn)) {
                const QString what = element + (states.isEmpty() ? QString() : QLatin1Char(':') + Joined(states));
                bool bDisabledInk = false;
                const int ink = Ink(element, states, main, pOwn, &bDisabledInk);
                if (ink < 0) continue;
                QString raw;
                int fill = RawFill(element, states, main, pOwn, &raw);
                // A part without a fill of its own shows its element's.
                const int sub = int(element.indexOf(QLatin1String("::")));
                if (sub > 0 && (fill < 0 || SeeThrough(raw)))
                    fill = RawFill(element.left(sub), states, main, pOwn, &raw);
                const bool bDisabled = states.contains(QStringLiteral("disabled"));
                if (fill < 0 || SeeThrough(raw)) {
                    if (!bOnPart && !holders.empty())
                        m_Texts.push_back({sheet.m_strWhere, what + QStringLiteral(" on its holders"), ink, holders,
                                           bDisabled, false, m_iSheet, bDisabledInk, -1, -1, {}});
                    continue;
                }
                if (!bOwn) continue;
                std::vector<int> fills{fill};
                if (bChunk && bSplit && onChunk(states)) fills = {Fill(chunk, states, main, pOwn)};
                else if (bChunk && !bSplit) fills.push_back(Fill(chunk, states, main, pOwn));
                // The chunk is no ground of other texts and marks.
                m_Texts.push_back({sheet.m_strWhere, what, ink, fills, bDisabled,
                                   bChunk && (!bSplit || onChunk(states)), m_iSheet, bDisabledInk, -1, -1, {}});
            }
            if (!bOwn) continue;
            // Selected text.
            for (const SRule& r : sheet.m_Rules)
                if (r.m_strElement == element && r.m_Props.contains(QStringLiteral("selection-color")) &&
                    r.m_Props.contains(QStringLiteral("selection-background-color")))
                    m_Texts.push_back({sheet.m_strWhere,
                                       element + QStringLiteral(" selected"),
                                       m_Values.Add(r.m_Props.value(QStringLiteral("selection-color"))),
                                       {m_Values.Add(r.m_Props.value(QStringLiteral("selection-background-color")))},
                                       false,
                                       false,
                                       m_iSheet,
                                       false,
                                       -1,
                                       -1,
                                       {}});
        }
    }

    // Scroll-bar handles against their groove, their frame against them;
    // a slider handle against the groove and the window.
    void FindHandles(const SSheet& main, const SSheet* pOwn)
    {
        const SSheet& sheet = pOwn ? *pOwn : main;
        const std::vector<int> holders = Holders(main, pOwn);
        for (const SRule& r : sheet.m_Rules) {
            if (!r.m_strElement.endsWith(QLatin1String("::handle"))) continue;
            const QString bar = r.m_strElement.chopped(8);
            const bool bSlider = bar == QLatin1String("QSlider");
            const bool bOriented =
                r.m_States.contains(QStringLiteral("vertical")) || r.m_States.contains(QStringLiteral("horizontal"));
            for (const char* pszOrientation : {"vertical", "horizontal"}) {
                const QSet<QString> orientation{QLatin1String(pszOrientation)};
                if (bOriented && !r.m_States.contains(orientation)) continue;
                QSet<QString> states = r.m_States;
                states.insert(QLatin1String(pszOrientation));
                const int groove = Fill(bSlider ? QStringLiteral("QSlider::groove") : bar, orientation, main, pOwn);
                const int fill = Fill(r.m_strElement, states, main, pOwn);
                const int border = Effective(QStringLiteral("border"), r.m_strElement, states, main, pOwn);
                if (groove < 0 || fill < 0) continue;
                const QString what = r.m_strElement + QLatin1Char(':') + Joined(states);
                if (bSlider) {
                    if (border >= 0) m_Sliders.push_back({sheet.m_strWhere, what, border, fill, groove, holders});
                    continue;
                }
                m_Parts.push_back({sheet.m_strWhere, what + QStringLiteral(" on its groove"), fill, groove});
                if (border >= 0) m_Parts.push_back({sheet.m_strWhere, what + QStringLiteral(" frame"), border, fill});
            }
        }
    }

    // The frames of check boxes, radio buttons and indicators against every
    // fill a text of the program's sheet lies on (as far as black or white
    // can), the tick and the dot against the checked box.
    void FindIndicators(const SSheet& main, const SSheet* pOwn)
    {
        const SSheet& sheet = pOwn ? *pOwn : main;
        for (const SRule& r : sheet.m_Rules) {
            if (!r.m_strElement.endsWith(QLatin1String("::indicator"))) continue;
            const QString what =
                r.m_strElement + (r.m_States.isEmpty() ? QString() : QLatin1Char(':') + Joined(r.m_States));
            const int border = r.m_Props.contains(QStringLiteral("border"))
                                   ? m_Values.Add(r.m_Props.value(QStringLiteral("border")))
                                   : -1;
            const int image = r.m_Props.contains(QStringLiteral("image"))
                                  ? m_Values.Add(r.m_Props.value(QStringLiteral("image")))
                                  : -1;
            m_Indicators.push_back(
                {sheet.m_strWhere, what, border, Fill(r.m_strElement, r.m_States, main, pOwn), image});
        }
    }
    // The colour a tick image is drawn in: its solid pixels.
    QRgb Tick(const QString& path)
    {
        auto it = m_Ticks.find(path);
        if (it != m_Ticks.end()) return it->second;
        const QImage tick(path);
        QRgb ink = 0;
        for (int y = 0; y < tick.height(); ++y)
            for (int x = 0; x < tick.width(); ++x)
                if (qAlpha(tick.pixel(x, y)) == 255) ink = tick.pixel(x, y);
        m_Ticks[path] = ink;
        return ink;
    }

    // Input fields: a text field, a spin box, a combo box, a text edit (an
    // element of one of those classes, by name or not, no part of it).
    static bool IsField(const QString& element)
    {
        if (element.contains(QLatin1String("::"))) return false;
        static const QRegularExpression nameOrState(QStringLiteral("[#.\\[]"));
        QString last = element.mid(element.lastIndexOf(QLatin1Char(' ')) + 1);
        last = last.left(int(last.indexOf(nameOrState)));
        static const QSet<QString> fields{QStringLiteral("QLineEdit"),     QStringLiteral("QSpinBox"),
                                          QStringLiteral("QDoubleSpinBox"), QStringLiteral("QAbstractSpinBox"),
                                          QStringLiteral("QComboBox"),     QStringLiteral("QTextEdit"),
                                          QStringLiteral("QPlainTextEdit")};
        return fields.contains(last);
    }
    // The colour of an element's edge in a state: "border-color" or the
    // colour of "border", whichever the closer rule sets; -1 for none.
    int Edge(const QString& element, const QSet<QString>& states, const SSheet& main, const SSheet* pOwn) const
    {
        for (const SSheet* s : {pOwn, &main}) {
            if (!s) continue;
            const SRule* best = nullptr;
            QString prop;
            for (const SRule& r : s->m_Rules)
                for (const char* p : {"border", "border-color"})
                    if (r.m_strElement == element && r.m_Props.contains(QLatin1String(p)) &&
                        states.contains(r.m_States) && (!best || r.m_States.size() >= best->m_States.size())) {
                        best = &r;
                        prop = QLatin1String(p);
                    }
            if (best) return m_Values.Add(best->m_Props.value(prop));
        }
        return -1;
    }
    // The fields a sheet styles, in each state but the disabled one, on the
    // fills of what holds them; a sheet that sets the fill of holders only
    // holds the program's fields.
    void FindFields(const SSheet& main, const SSheet* pOwn)
    {
        const SSheet& sheet = pOwn ? *pOwn : main;
        const std::vector<int> holders = Holders(main, pOwn);
        if (holders.empty()) return;
        std::set<QString> elements;
        for (const SRule& r : sheet.m_Rules)
            if (IsField(r.m_strElement)) elements.insert(r.m_strElement);
        const bool bOwnHolders = pOwn && std::any_of(pOwn->m_Rules.begin(), pOwn->m_Rules.end(), [](const SRule& r) {
                                     return Holds(r.m_strElement) && !DrawsALine(r.m_strElement) &&
                                            (r.m_Props.contains(QStringLiteral("background")) ||
                                             r.m_Props.contains(QStringLiteral("background-color")));
                                 });
        if (bOwnHolders)
            for (const SRule& r : main.m_Rules)
                if (IsField(r.m_strElement)) elements.insert(r.m_strElement);
        for (const QString& element : elements)
            for (const QSet<QString>& states : States(element, main, pOwn)) {
                if (states.contains(QStringLiteral("disabled"))) continue;
                QString raw;
                int fill = RawFill(element, states, main, pOwn, &raw);
                if (SeeThrough(raw)) fill = -1;
                const int edge = Edge(element, states, main, pOwn);
                if (edge < 0 && fill < 0) continue;
                m_Fields.push_back({sheet.m_strWhere,
                                    element + (states.isEmpty() ? QString() : QLatin1Char(':') + Joined(states)), edge,
                                    fill, holders});
            }
    }
    // A progress bar's chunk against its trough, every colour of each.
    void FindChunks(const SSheet& main, const SSheet* pOwn)
    {
        const SSheet& sheet = pOwn ? *pOwn : main;
        for (const SRule& r : sheet.m_Rules) {
            if (!r.m_strElement.endsWith(QLatin1String("::chunk"))) continue;
            const int chunk = Fill(r.m_strElement, r.m_States, main, pOwn);
            const int trough = Fill(r.m_strElement.chopped(7), r.m_States, main, pOwn);
            if (chunk < 0 || trough < 0) continue;
            const QString states = r.m_States.isEmpty() ? QString() : QLatin1Char(':') + Joined(r.m_States);
            m_Parts.push_back(
                {sheet.m_strWhere, r.m_strElement + states + QStringLiteral(" on its trough"), chunk, trough});
        }
    }
    static QString WithoutDisabled(const QString& what)
    {
        static const QRegularExpression disabled(QStringLiteral(":disabled(?=[: ]|$)"));
        QString twin = what;
        twin.remove(disabled);
        return twin;
    }

    CValues& m_Values;
    std::vector<STextPair> m_Texts;
    std::vector<SField> m_Fields;
    std::vector<SPartPair> m_Parts;
    std::vector<SSlider> m_Sliders;
    std::vector<SIndicator> m_Indicators;
    std::vector<int> m_Grounds;
    QString m_strLook;
    std::map<QString, QRgb> m_Ticks;
    std::map<std::pair<QString, QString>, SReading> m_Failures, m_Limits;
    long long m_iPairs = 0;
    int m_iSheet = 0;  // the sheet whose pairs are being found
};

class StyleSweepTest : public ::testing::Test
{
protected:
    void SetUp() override { MP_UI_Init("", 2, 1920, 1080); }
    void TearDown() override { MP_UI_Exit(); }
};

}  // namespace

TEST_F(StyleSweepTest, EveryTextAndMarkReadsOnItsFillsAcrossTheColourSpace)
{
    const std::vector<SSheet> sheets = Sheets();
    ASSERT_FALSE(sheets.empty()) << "the program's sheet was not found";
    // The sheets of the sources are found where they are written.
    QSet<QString> places;
    for (const SSheet& s : sheets) places.insert(s.m_strWhere);
    for (const char* where : {"gui/mainwindow/hdrmainwindow_style.cpp", "gui/mainwindow/hdrmainwindow_stacking.cpp",
                              "gui/foundation/progresswindow.cpp", "gui/views/cropwindow.cpp"})
        EXPECT_TRUE(places.contains(QLatin1String(where))) << where;

    CValues values;
    CSweep sweep(sheets, values);
    ASSERT_GT(sweep.Found(), 0u);
    QElapsedTimer timer;
    timer.start();
    const std::vector<SStyleSettings> looks = Looks();
    for (const SStyleSettings& look : looks) {
        values.Prepare(look);
        sweep.Read(look);
    }
    const QStringList limits = sweep.Limits();
    std::cout << "[ sweep    ] " << looks.size() << " looks, " << sheets.size() << " sheets, " << sweep.Pairs()
              << " pairs in " << timer.elapsed() << " ms\n[ limits   ] where neither black nor white reads as text "
              << "on every fill of a state:\n  " << limits.join(QStringLiteral("\n  ")).toStdString() << std::endl;
    const QStringList failures = sweep.Failures();
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " below their need:\n"
                                    << failures.join(QLatin1Char('\n')).toStdString();
}

}  // namespace stylesweep_test
