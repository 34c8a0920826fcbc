#include "tests/gui/readability/readability_probe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QButtonGroup>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTest>
#include <QWindow>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "gui/widgets/algorithmbrowser.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/mouse_test_util.h"

namespace readability {

namespace {

constexpr double kText = 4.5;
constexpr double kLargeText = 3.0;
constexpr double kIcon = 3.0;
// A disabled control is told from its enabled twin: the twin's text (or
// icon) stands out from its fill by this many times the disabled one's.
constexpr double kTwinApart = 1.5;
// A pixel is part of a drawing when a channel differs this much from the ground.
constexpr int kDiffers = 24;
// Icons larger than this are pictures (of the photo, a preview), not symbols.
constexpr int kLargestIcon = 64;

int ChannelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

double Luminance(QRgb c)
{
    const auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

QString Hex(QRgb c) { return QStringLiteral("#%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0')); }

QString Short(QString text)
{
    text = text.simplified();
    text.remove(QLatin1Char('&'));
    if (Qt::mightBeRichText(text)) {
        QTextDocument doc;
        doc.setHtml(text);
        text = doc.toPlainText().simplified();
    }
    // The test's home folder has a new name in each run: a file dialog's
    // places name it the same each time.
    const QString home = QDir::home().dirName();
    if (!home.isEmpty()) text.replace(home, QStringLiteral("~"));
    // Long enough to tell apart the controls a window names alike.
    return text.length() > 70 ? text.left(70) + QStringLiteral("...") : text;
}

QString Describe(const QWidget* w, const QString& text)
{
    QString d = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
        d += QLatin1Char('#') + w->objectName();
    if (!text.isEmpty()) d += QStringLiteral(" \"") + Short(text) + QLatin1Char('"');
    return d;
}

// Large text (18 pt, or 14 pt bold) needs less.
bool IsLarge(const QFont& font)
{
    const QFontInfo info(font);
    return info.pixelSize() >= 24 || (info.bold() && info.pixelSize() >= 19);
}

// The most extreme colour of the pixels that occurs often enough to be the
// ink of strokes rather than the edge of one. With a tolerance, shades that
// close to it and at least as extreme count with it: small antialiased text
// spreads its full ink over a few neighbouring shades, none of them frequent
// on its own, while a mid-tone of the strokes' edges may be.
QRgb ExtremeCluster(std::vector<QRgb>& pixels, QRgb back, int tolerance = 0)
{
    std::sort(pixels.begin(), pixels.end(), [back](QRgb a, QRgb b) {
        return testutil::ContrastRatio(a, back) > testutil::ContrastRatio(b, back);
    });
    const int need = std::max(2, int(pixels.size()) / 40);
    QHash<QRgb, int> counts;
    std::vector<QRgb> order;  // distinct colours, most extreme first
    for (QRgb p : pixels)
        if (++counts[p] == 1) order.push_back(p);
    for (size_t i = 0; i < order.size(); ++i) {
        int n = 0;
        for (size_t j = 0; j <= i; ++j)
            if (ChannelDistance(order[j], order[i]) <= tolerance) n += counts.value(order[j]);
        if (n >= need) return order[i];
    }
    return pixels[pixels.size() / 10];
}

// Shades this close are one colour: the full ink of a small text, the rows
// of a gradient fill.
constexpr int kShades = 8;

// The ground of a part of the picture: the most frequent colour of the
// largest group of near colours. A gradient fill gives each row a colour of
// its own, so by exact colour the 1-px frame of a button would win over it.
QRgb Ground(const QImage& image, const QRect& part)
{
    const QRect r = part.intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
    const std::vector<std::pair<QRgb, int>> colours(counts.keyValueBegin(), counts.keyValueEnd());
    size_t centre = 0;
    int bestGroup = -1;
    for (size_t i = 0; i < colours.size(); ++i) {
        int n = 0;
        for (const auto& [c, count] : colours)
            if (ChannelDistance(c, colours[i].first) <= kShades) n += count;
        if (n > bestGroup || (n == bestGroup && colours[i].second > colours[centre].second)) {
            bestGroup = n;
            centre = i;
        }
    }
    QRgb ground = 0xff000000u;
    int best = 0;
    for (const auto& [c, count] : colours)
        if (ChannelDistance(c, colours[centre].first) <= kShades && count > best) {
            best = count;
            ground = c;
        }
    return ground;
}

// ---- icons ------------------------------------------------------------------
//
// An icon reads on the fill it is shown on when 3/4 of its outline stands
// 3:1 from the fill, or a third of its shape does, or an eighth of its shape
// spread over a third of its extent (a letter across it); and no coloured
// part of it (a run of one hue: OKLCh chroma from 0.05, hues within 30
// degrees, a sixteenth of the shape or more) vanishes into the fill where it
// meets it (most of its outline pixels and its own colour below 3:1). A
// symbol the body encloses stands 3:1 from what is around it, or at least as
// far as it was drawn. An icon that reads as drawn is shown as drawn; a
// colour moved keeps its hue.

// A pixel belongs to the icon's shape from this opacity on.
constexpr int kOpaque = 200;
constexpr double kOutlineShare = 0.75;
constexpr double kLargePart = 1.0 / 3.0;
constexpr double kSpreadPart = 1.0 / 8.0;
constexpr double kSpreadExtent = 1.0 / 3.0;
constexpr double kChromatic = 0.05;
constexpr double kSameHue = 30.0;
// A moved colour keeps its hue within this (degrees of OKLCh hue): hue
// names (blue, orange, green, red) lie 60 degrees and more apart, and the
// 8-bit rounding of a dark or pale colour of little chroma (0.03) turns its
// hue by up to about 10 degrees.
constexpr double kHueKept = 20.0;
// Below this chroma a colour is grey, black or white: no hue is left. (A
// difference of 0.02 in OKLab is about the least a person tells apart.)
constexpr double kStillColoured = 0.02;
// A symbol stands as far as drawn within the 8-bit rounding of its colours.
constexpr double kAsDrawnSlack = 0.05;

struct SLab
{
    double m_L = 0.0, m_A = 0.0, m_B = 0.0;
};

double LinearChannel(int v)
{
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

// OKLab of an sRGB colour.
SLab Lab(QRgb c)
{
    const double r = LinearChannel(qRed(c)), g = LinearChannel(qGreen(c)), b = LinearChannel(qBlue(c));
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

double Chroma(const SLab& lab) { return std::hypot(lab.m_A, lab.m_B); }

// The angle between two hues, in degrees.
double HueDistance(const SLab& a, const SLab& b)
{
    double d = std::abs(std::atan2(a.m_B, a.m_A) - std::atan2(b.m_B, b.m_A)) * 180.0 / std::numbers::pi;
    return d > 180.0 ? 360.0 - d : d;
}

double Ratio(QRgb a, QRgb b) { return testutil::ContrastRatio(a, b); }

// The shape of an icon (its pixels from kOpaque on), its outline (the
// pixels of the shape beside a pixel outside it or the picture's edge) and
// where a colour of it meets the fill: on the outline, and one pixel within
// a soft rim, an outline pixel that is a blend of the colour within and the
// see-through edge beyond it (a blue arrow inside the smoothed rim of a
// white disc). Such a pixel meets the fill only where its rim does not
// stand out from the fill itself.
struct SIconShape
{
    int m_iWidth = 0;
    std::vector<int> m_Pixels;
    std::vector<char> m_In, m_Outline, m_Meets;
    std::vector<int> m_Rim;  // per pixel that meets the fill within a soft rim: its rim pixel
    QRect m_Box;
    QPoint At(int i) const { return QPoint(i % m_iWidth, i / m_iWidth); }
};

// Whether `c` lies on the line from `inner` to `outer`, between them.
bool Between(QRgb c, QRgb inner, QRgb outer)
{
    const double d[3] = {double(qRed(outer) - qRed(inner)), double(qGreen(outer) - qGreen(inner)),
                         double(qBlue(outer) - qBlue(inner))};
    const double v[3] = {double(qRed(c) - qRed(inner)), double(qGreen(c) - qGreen(inner)),
                         double(qBlue(c) - qBlue(inner))};
    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    if (dd < 1.0) return false;
    const double t = (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / dd;
    if (t < 0.1 || t > 0.95) return false;
    for (int k = 0; k < 3; ++k)
        if (std::abs(v[k] - t * d[k]) > 6.0) return false;
    return true;
}

// The shape of the picture `drawing` (its own colours tell the soft rims).
SIconShape ShapeOf(const QImage& drawing)
{
    SIconShape s;
    const int w = drawing.width(), h = drawing.height();
    s.m_iWidth = w;
    s.m_In.assign(size_t(w) * size_t(h), 0);
    s.m_Outline = s.m_In;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (qAlpha(drawing.pixel(x, y)) >= kOpaque) s.m_In[size_t(y) * w + x] = 1;
    const auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && s.m_In[size_t(y) * w + x]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!in(x, y)) continue;
            s.m_Pixels.push_back(y * w + x);
            s.m_Box |= QRect(x, y, 1, 1);
            s.m_Outline[size_t(y) * w + x] = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
        }
    s.m_Meets = s.m_Outline;
    s.m_Rim.assign(s.m_In.size(), -1);
    for (int i : s.m_Pixels) {
        if (s.m_Outline[size_t(i)]) continue;
        const QPoint p = s.At(i);
        for (const QPoint& n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
            const QPoint beyond = n + (n - p);
            if (!s.m_Outline[size_t(n.y()) * w + n.x()] || !drawing.rect().contains(beyond)) continue;
            const int a = qAlpha(drawing.pixel(beyond));
            if (a == 0 || a >= kOpaque || !Between(drawing.pixel(n), drawing.pixel(p), drawing.pixel(beyond))) continue;
            s.m_Meets[size_t(i)] = 1;
            s.m_Rim[size_t(i)] = n.y() * w + n.x();
        }
    }
    return s;
}

QRgb Opaque(const QImage& image, int i, int w) { return image.pixel(i % w, i / w) | 0xff000000u; }

// The most frequent colour of some pixels of the picture (of equals, the
// lowest value, so the same picture gives the same answer).
// The colour counted most often (of equals, the lowest value); `most` when
// nothing is counted.
QRgb MostCounted(const QHash<QRgb, int>& counts, QRgb most)
{
    int best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best || (it.value() == best && it.key() < most)) {
            best = it.value();
            most = it.key();
        }
    return most;
}

QRgb MostFrequent(const QImage& image, const std::vector<int>& pixels, int w)
{
    QHash<QRgb, int> counts;
    for (int i : pixels) ++counts[Opaque(image, i, w)];
    return MostCounted(counts, 0);
}

// The colour `c` shows on `fill`.
QRgb Over(QRgb c, QRgb fill)
{
    const int a = qAlpha(c);
    const auto mix = [a](int v, int g) { return (v * a + g * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(c), qRed(fill)), mix(qGreen(c), qGreen(fill)), mix(qBlue(c), qBlue(fill)));
}

// Whether the icon (its colours in `image`) reads on the fill by its outline
// or a large part of its shape; `pFinding` gets its outline's most frequent
// colour.
bool Reads(const QImage& image, const SIconShape& s, QRgb fill, SFinding* pFinding)
{
    const int w = s.m_iWidth;
    std::vector<int> outline;
    int stand = 0, outlineStand = 0;
    QRect box;
    QHash<QRgb, bool> standing;
    for (int i : s.m_Pixels) {
        const QRgb c = Opaque(image, i, w);
        auto it = standing.find(c);
        if (it == standing.end()) it = standing.insert(c, Ratio(c, fill) >= kIcon);
        if (s.m_Outline[size_t(i)]) outline.push_back(i);
        if (!it.value()) continue;
        ++stand;
        outlineStand += s.m_Outline[size_t(i)];
        box |= QRect(s.At(i), QSize(1, 1));
    }
    const QRgb ink = MostFrequent(image, outline.empty() ? s.m_Pixels : outline, w);
    *pFinding = {ink, fill, Ratio(ink, fill)};
    const double n = double(s.m_Pixels.size());
    const double extent = double(box.width()) * box.height() / (double(s.m_Box.width()) * s.m_Box.height());
    return (!outline.empty() && outlineStand >= kOutlineShare * double(outline.size())) || stand >= kLargePart * n ||
           (stand >= kSpreadPart * n && extent >= kSpreadExtent);
}

// The coloured parts of the icon that meet the fill: 4-connected runs of
// chromatic pixels of about one hue (seeded from the most frequent colours
// first) that reach its outline, a sixteenth of the shape or more.
std::vector<std::vector<int>> ColouredParts(const QImage& image, const SIconShape& s)
{
    const int w = s.m_iWidth;
    QHash<QRgb, SLab> labs;
    QHash<QRgb, int> counts;
    for (int i : s.m_Pixels) {
        const QRgb c = Opaque(image, i, w);
        if (!labs.contains(c)) labs.insert(c, Lab(c));
        if (Chroma(labs.value(c)) >= kChromatic) ++counts[c];
    }
    std::vector<std::pair<int, QRgb>> seeds;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) seeds.emplace_back(-it.value(), it.key());
    std::sort(seeds.begin(), seeds.end());
    std::vector<char> taken(s.m_In.size(), 0);
    std::vector<std::vector<int>> parts;
    const size_t least = std::max<size_t>(4, s.m_Pixels.size() / 16);
    for (const auto& seed : seeds) {
        const SLab seedLab = labs.value(seed.second);
        const auto belongs = [&](int i) {
            if (taken[size_t(i)] || !s.m_In[size_t(i)]) return false;
            const SLab lab = labs.value(Opaque(image, i, w));
            return Chroma(lab) >= kChromatic && HueDistance(lab, seedLab) <= kSameHue;
        };
        for (int start : s.m_Pixels) {
            if (Opaque(image, start, w) != seed.second || !belongs(start)) continue;
            std::vector<int> part, stack{start};
            taken[size_t(start)] = 1;
            while (!stack.empty()) {
                const int i = stack.back();
                stack.pop_back();
                part.push_back(i);
                const QPoint p = s.At(i);
                for (const QPoint& n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    if (n.x() < 0 || n.y() < 0 || n.x() >= w || n.y() >= image.height()) continue;
                    const int j = n.y() * w + n.x();
                    if (!belongs(j)) continue;
                    taken[size_t(j)] = 1;
                    stack.push_back(j);
                }
            }
            const bool bMeets = std::any_of(part.begin(), part.end(), [&](int i) { return s.m_Meets[size_t(i)]; });
            if (bMeets && part.size() >= least) parts.push_back(std::move(part));
        }
    }
    return parts;
}

// Whether a coloured part vanishes into the fill where it meets it: most of
// the pixels where it meets it and its own (most frequent) colour below 3:1.
bool Vanishes(const QImage& image, const SIconShape& s, const std::vector<int>& part, QRgb fill, SFinding* pFinding)
{
    int meets = 0, stand = 0;
    for (int i : part) {
        if (!s.m_Meets[size_t(i)]) continue;
        const int rim = s.m_Rim[size_t(i)];
        if (rim >= 0 && Ratio(Opaque(image, rim, s.m_iWidth), fill) >= kIcon) continue;
        ++meets;
        stand += Ratio(Opaque(image, i, s.m_iWidth), fill) >= kIcon;
    }
    const QRgb own = MostFrequent(image, part, s.m_iWidth);
    *pFinding = {own, fill, Ratio(own, fill)};
    return meets > 0 && 2 * stand < meets && pFinding->m_dRatio < kIcon;
}

// Whether the icon passes as drawn: it reads and no coloured part vanishes.
bool Passes(const QImage& image, const QImage& drawing, const SIconShape& s, QRgb fill)
{
    SFinding f;
    if (!Reads(image, s, fill, &f)) return false;
    for (const std::vector<int>& part : ColouredParts(drawing, s))
        if (Vanishes(image, s, part, fill, &f)) return false;
    return true;
}

// The symbols of the icon: regions of 3 pixels or more in colours other
// than the body's (the most frequent colour; of equals, the one that stands
// out most from the fill) that the icon encloses, touching neither its
// outside nor the picture's edge.
std::vector<std::vector<int>> Symbols(const QImage& image, const SIconShape& s, QRgb fill)
{
    const int w = s.m_iWidth, h = image.height();
    QHash<QRgb, int> counts;
    for (int i : s.m_Pixels) ++counts[Opaque(image, i, w)];
    QRgb body = 0;
    int best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best || (it.value() == best && Ratio(it.key(), fill) > Ratio(body, fill))) {
            best = it.value();
            body = it.key();
        }
    const auto other = [&](int i) { return s.m_In[size_t(i)] && ChannelDistance(Opaque(image, i, w), body) > 40; };
    std::vector<char> seen(s.m_In.size(), 0);
    std::vector<std::vector<int>> symbols;
    for (int start : s.m_Pixels) {
        if (seen[size_t(start)] || !other(start)) continue;
        std::vector<int> region, stack{start};
        seen[size_t(start)] = 1;
        bool bClosed = true;
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            region.push_back(i);
            const QPoint p = s.At(i);
            for (const QPoint& n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                if (n.x() < 0 || n.y() < 0 || n.x() >= w || n.y() >= h || !s.m_In[size_t(n.y()) * w + n.x()]) {
                    bClosed = false;
                    continue;
                }
                const int j = n.y() * w + n.x();
                if (seen[size_t(j)] || !other(j)) continue;
                seen[size_t(j)] = 1;
                stack.push_back(j);
            }
        }
        if (bClosed && region.size() >= 3) symbols.push_back(std::move(region));
    }
    return symbols;
}

// A symbol's ink (its most extreme frequent colour) on what is around it
// (the most frequent colour just outside it).
SFinding SymbolReading(const QImage& image, const SIconShape& s, const std::vector<int>& symbol)
{
    const int w = s.m_iWidth, h = image.height();
    std::vector<char> in(s.m_In.size(), 0);
    for (int i : symbol) in[size_t(i)] = 1;
    std::vector<int> around;
    for (int i : symbol) {
        const QPoint p = s.At(i);
        for (const QPoint& n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)})
            if (n.x() >= 0 && n.y() >= 0 && n.x() < w && n.y() < h && !in[size_t(n.y()) * w + n.x()])
                around.push_back(n.y() * w + n.x());
    }
    const QRgb back = MostFrequent(image, around, w);
    std::vector<QRgb> members;
    for (int i : symbol) members.push_back(Opaque(image, i, w));
    const QRgb ink = ExtremeCluster(members, back);
    return {ink, back, Ratio(ink, back)};
}

QImage IconImage(const QIcon& icon, const QSize& size, bool bOn, QIcon::Mode mode = QIcon::Normal)
{
    if (icon.isNull()) return QImage();
    return icon.pixmap(size, mode, bOn ? QIcon::On : QIcon::Off).toImage();
}

// Where a picture (ARGB32) lies on the grab: centred in its place as the
// styles draw it, give or take a few pixels the place computed here may
// miss; the spot where most of its solid pixels show as they are.
QPoint PlaceOnShot(const QImage& shot, const QImage& shown, const QRect& place, int* pMatch)
{
    const QPoint centred = place.topLeft() + QPoint((place.width() - shown.width()) / 2,
                                                    (place.height() - shown.height()) / 2);
    QPoint at = centred;
    *pMatch = -1;
    for (int d = 0; d <= 4; ++d)
        for (int dy = -d; dy <= d; ++dy)
            for (int dx = -d; dx <= d; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != d) continue;
                const QPoint o = centred + QPoint(dx, dy);
                int match = 0;
                for (int y = 0; y < shown.height(); ++y)
                    for (int x = 0; x < shown.width(); ++x) {
                        const QRgb p = shown.pixel(x, y);
                        const QPoint q = o + QPoint(x, y);
                        match += qAlpha(p) == 255 && shot.rect().contains(q) && (shot.pixel(q) | 0xff000000u) == p;
                    }
                if (match > *pMatch) {
                    *pMatch = match;
                    at = o;
                }
            }
    return at;
}

// Where a push or tool button draws its icon and text: the two side by
// side, centred.
void ButtonParts(const QAbstractButton* b, const QString& text, QRect* iconRect, QRect* textRect)
{
    const QRect inner = b->rect().adjusted(2, 2, -2, -2);
    const QSize is = b->icon().isNull() ? QSize() : b->iconSize().boundedTo(inner.size());
    const int tw = text.isEmpty() ? 0 : b->fontMetrics().horizontalAdvance(text);
    const int gap = is.isEmpty() || tw == 0 ? 0 : 4;
    const int left = inner.left() + (inner.width() - is.width() - gap - tw) / 2;
    *iconRect = QRect(QPoint(left, inner.top() + (inner.height() - is.height()) / 2), is);
    const int th = b->fontMetrics().height();
    *textRect = QRect(left + is.width() + gap - 1, inner.top() + (inner.height() - th) / 2 - 1, tw + 2, th + 2)
                    .intersected(inner);
}


// The style options a scroll bar, an item view and its delegate draw with
// (Qt keeps their makers protected).
struct SScrollBarOption : QScrollBar
{
    using QScrollBar::initStyleOption;
};
struct SItemViewOption : QAbstractItemView
{
    using QAbstractItemView::initViewItemOption;
};
struct SDelegateOption : QStyledItemDelegate
{
    using QStyledItemDelegate::initStyleOption;
};

QStyleOptionSlider ScrollBarOption(const QScrollBar* bar)
{
    QStyleOptionSlider option;
    (bar->*(&SScrollBarOption::initStyleOption))(&option);
    return option;
}

// Where a scroll bar draws its handle (empty when it shows none).
QRect HandleRect(const QScrollBar* bar)
{
    if (bar->maximum() <= bar->minimum()) return QRect();
    const QStyleOptionSlider option = ScrollBarOption(bar);
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
}

// An item as its view draws it: the option of the view and its delegate,
// with the item's check state.
QStyleOptionViewItem ItemOption(const QAbstractItemView* view, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    (view->*(&SItemViewOption::initViewItemOption))(&option);
    option.rect = view->visualRect(index);
    if (const auto* d = qobject_cast<const QStyledItemDelegate*>(view->itemDelegateForIndex(index)))
        (d->*(&SDelegateOption::initStyleOption))(&option, index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.checkState = Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
    option.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange);
    option.state |= option.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    return option;
}

// An input field: a text field (not the one inside a spin box or an
// editable combo box, read with it), a spin box, a combo box, a text box
// the user types in.
bool IsInputField(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w))
        return !qobject_cast<const QAbstractSpinBox*>(w->parentWidget()) &&
               !qobject_cast<const QComboBox*>(w->parentWidget());
    if (qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)) return true;
    if (const auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w)) return !t->isReadOnly();
    return false;
}

QString FieldText(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text().isEmpty() ? e->placeholderText() : e->text();
    if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (const auto* b = qobject_cast<const QAbstractSpinBox*>(w)) return b->text();
    return QString();
}

// The weakest line of a text drawn in `rect`; false when nothing is drawn there.
bool WeakestLine(const QImage& image, const QRect& rect, SFinding* pFinding)
{
    std::vector<SFinding> lines;
    if (!CProbe::MeasureText(image, rect, &lines)) return false;
    *pFinding = lines.front();
    for (const SFinding& f : lines)
        if (f.m_dRatio < pFinding->m_dRatio) *pFinding = f;
    return true;
}

// The most frequent colour of some pixels (of equals, the lowest value).
QRgb MostFrequentOf(const QImage& image, const QRegion& part, QRgb except, bool bExcept)
{
    QHash<QRgb, int> counts;
    for (const QRect& r : part.intersected(image.rect()))
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb c = image.pixel(x, y) | 0xff000000u;
                if (!bExcept || c != except) ++counts[c];
            }
    return MostCounted(counts, except);
}

int CountOf(const QImage& image, const QRegion& part, QRgb colour)
{
    int n = 0;
    for (const QRect& r : part.intersected(image.rect()))
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += (image.pixel(x, y) | 0xff000000u) == colour;
    return n;
}

// How far an icon stands out where the grab shows it in `place`: the
// contrast to the fill around it (what shows where the picture is
// see-through and in a ring of one pixel) that 3/4 of its outline or a
// third of its shape (its pixels from kOpaque on) reaches, whichever is more
// (what makes it read); false when nothing of it shows.
bool IconStrength(const QImage& shot, const QImage& picture, const QRect& place, SFinding* pFinding)
{
    if (picture.isNull() || picture.width() > kLargestIcon || picture.height() > kLargestIcon) return false;
    const QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
    int match = 0;
    const QPoint at = PlaceOnShot(shot, shown, place, &match);
    const QRect box(at, shown.size());
    QRegion around = QRegion(box.adjusted(-1, -1, 1, 1)) - QRegion(box);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qAlpha(shown.pixel(x, y)) == 0) around += QRect(at + QPoint(x, y), QSize(1, 1));
    around &= QRegion(shot.rect());
    if (around.isEmpty()) return false;
    const QRgb fill = MostFrequentOf(shot, around, 0, false);
    const SIconShape s = ShapeOf(shown);
    std::vector<std::pair<double, QRgb>> shape, outline;
    for (int i : s.m_Pixels) {
        const QPoint q = at + s.At(i);
        if (!shot.rect().contains(q)) continue;
        const QRgb c = shot.pixel(q) | 0xff000000u;
        shape.emplace_back(Ratio(c, fill), c);
        if (s.m_Outline[size_t(i)]) outline.emplace_back(Ratio(c, fill), c);
    }
    if (shape.size() < 6) return false;
    // The contrast the given share of the pixels reaches.
    const auto reached = [](std::vector<std::pair<double, QRgb>>& v, double share) {
        std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        return v[std::min(v.size() - 1, size_t(std::ceil(share * double(v.size()))) - 1)];
    };
    const auto byShape = reached(shape, kLargePart);
    const auto byOutline = outline.empty() ? byShape : reached(outline, kOutlineShare);
    const auto& best = byOutline.first > byShape.first ? byOutline : byShape;
    *pFinding = {best.second, fill, best.first};
    return true;
}

// A paint device that draws nothing and keeps each text drawn on it. A
// window rendered onto it tells which widget drew which text where: the
// painting widget is the receiver of the last paint event, as Qt paints a
// widget whole before its children.
class CTextRecorder : public QPaintDevice, public QPaintEngine, public QObject
{
public:
    CTextRecorder(const QSize& size, const QWidget* reference)
        : QPaintEngine(AllFeatures), m_Size(size), m_iDpiX(reference->logicalDpiX()), m_iDpiY(reference->logicalDpiY())
    {
    }
    std::vector<SDrawnText> Record(QWidget* top)
    {
        m_Texts.clear();
        qApp->installEventFilter(this);
        top->render(static_cast<QPaintDevice*>(this), QPoint(), QRegion(), QWidget::DrawChildren);
        qApp->removeEventFilter(this);
        return std::move(m_Texts);
    }

    // QPaintDevice
    QPaintEngine* paintEngine() const override { return const_cast<CTextRecorder*>(this); }
    // QPaintEngine
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyPen) m_Pen = state.pen().color().rgb();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        if (!m_pPainting) return;
        const QRectF logical(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        m_Texts.push_back(
            {m_pPainting, item.text(), state->transform().mapRect(logical).toAlignedRect(), item.font(), m_Pen});
    }
    Type type() const override { return User; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_Size.width();
        case PdmHeight: return m_Size.height();
        case PdmWidthMM: return m_Size.width() * 254 / (10 * m_iDpiX);
        case PdmHeightMM: return m_Size.height() * 254 / (10 * m_iDpiY);
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX: return m_iDpiX;
        case PdmDpiY:
        case PdmPhysicalDpiY: return m_iDpiY;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) m_pPainting = static_cast<QWidget*>(o);
        return false;
    }

private:
    QSize m_Size;
    int m_iDpiX, m_iDpiY;
    QPointer<QWidget> m_pPainting;
    QRgb m_Pen = 0;
    std::vector<SDrawnText> m_Texts;
};

}  // namespace

QRgb CProbe::Dominant(const QImage& image, const QRect& part)
{
    const QRect r = part.intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb fill = 0xff000000u;
    int best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            fill = it.key();
        }
    return fill;
}

bool CProbe::MeasureText(const QImage& image, const QRect& rect, std::vector<SFinding>* lines)
{
    const QRect r = rect.intersected(image.rect());
    if (r.width() < 3 || r.height() < 4) return false;
    const QRgb back = Ground(image, rect.adjusted(-2, -2, 2, 2));
    // Line bands: runs of rows that hold drawn pixels.
    std::vector<std::pair<int, int>> bands;
    int start = -1;
    for (int y = r.top(); y <= r.bottom() + 1; ++y) {
        bool drawn = false;
        if (y <= r.bottom())
            for (int x = r.left(); x <= r.right() && !drawn; ++x) drawn = ChannelDistance(image.pixel(x, y), back) > kDiffers;
        if (drawn && start < 0) start = y;
        if (!drawn && start >= 0) {
            if (y - start >= 4) bands.push_back({start, y - 1});
            start = -1;
        }
    }
    bool any = false;
    for (const auto& band : bands) {
        const QRect br(r.left(), band.first, r.width(), band.second - band.first + 1);
        const QRgb ground = Ground(image, br.adjusted(0, -2, 0, 2));
        const double lg = Luminance(ground);
        std::vector<QRgb> darker, lighter;
        for (int y = br.top(); y <= br.bottom(); ++y)
            for (int x = br.left(); x <= br.right(); ++x) {
                const QRgb p = image.pixel(x, y) | 0xff000000u;
                if (ChannelDistance(p, ground) <= kDiffers) continue;
                (Luminance(p) < lg ? darker : lighter).push_back(p);
            }
        std::vector<QRgb>& ink = darker.size() >= lighter.size() ? darker : lighter;
        if (ink.size() < 6) continue;
        SFinding f;
        f.m_Back = ground;
        f.m_Ink = ExtremeCluster(ink, ground, kShades);
        f.m_dRatio = testutil::ContrastRatio(f.m_Ink, f.m_Back);
        lines->push_back(f);
        any = true;
    }
    return any;
}

void CProbe::Record(const QString& window, const QString& widget, const SFinding& f, double need)
{
    // BRIVEX_READABILITY_TRACE=part of a window or widget name prints every
    // reading of those, passing or not.
    static const QString trace = qEnvironmentVariable("BRIVEX_READABILITY_TRACE");
    if (!trace.isEmpty() && (window + QLatin1Char(' ') + widget).contains(trace))
        qInfo().noquote() << "reading:" << window << widget + m_strState << Hex(f.m_Ink) << Hex(f.m_Back) << f.m_dRatio;
    if (f.m_dRatio >= need) return;
    const auto key = std::make_pair(window, widget + m_strState);
    auto it = m_Failures.find(key);
    if (it == m_Failures.end() || f.m_dRatio < it->second.m_dRatio) m_Failures[key] = f;
}

void CProbe::Text(const QImage& shot, const QString& window, const QString& widget, const QRect& rect, bool bLarge)
{
    ++m_iTextsAsked;
    std::vector<SFinding> lines;
    if (!MeasureText(shot, rect, &lines)) {
        Unseen(shot, window, widget, rect, bLarge);
        return;
    }
    ++m_iTexts;
    // Lines in inks of their own (a link, a coloured sentence) are told apart.
    // Inks closer than this are one ink drawn thinner.
    const auto inkOf = [](const std::vector<QRgb>& inks, QRgb c) {
        for (QRgb i : inks)
            if (ChannelDistance(i, c) <= 48) return i;
        return c;
    };
    std::vector<QRgb> inks;
    for (const SFinding& f : lines)
        if (f.m_dRatio < (bLarge ? kLargeText : kText) && inkOf(inks, f.m_Ink) == f.m_Ink &&
            std::find(inks.begin(), inks.end(), f.m_Ink) == inks.end())
            inks.push_back(f.m_Ink);
    for (const SFinding& f : lines)
        Record(window,
               inks.size() > 1 ? widget + QStringLiteral(" [text in %1]").arg(Hex(inkOf(inks, f.m_Ink))) : widget, f,
               bLarge ? kLargeText : kText);
}

void CProbe::Unseen(const QImage& shot, const QString& window, const QString& widget, const QRect& rect, bool bLarge)
{
    const QWidget* w = m_pReading;
    if (!w || !m_pTop || rect.isEmpty()) return;
    // Where the window shows the widget: not clipped by a scrolled area or
    // the window's edge, not covered by a widget painted after it (a later
    // sibling of it or of one of its parents).
    QRegion shown = w->visibleRegion().translated(w->mapTo(m_pTop, QPoint(0, 0))) & QRegion(shot.rect());
    for (const QWidget* c = w; c && c != m_pTop && c->parentWidget(); c = c->parentWidget()) {
        const QObjectList& siblings = c->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(c)) + 1; i < siblings.size(); ++i) {
            const auto* s = qobject_cast<const QWidget*>(siblings[i]);
            if (s && s->isVisible() && !s->isWindow())
                shown -= QRect(s->mapTo(m_pTop, QPoint(0, 0)), s->size());
        }
    }
    // What the widget drew there (a scroll area's viewport draws for it). A
    // text elided to nothing leaves no letter; one clipped away no place.
    QRegion drawn;
    QRgb pen = 0;
    bool bPen = false;
    const auto drewFor = [w](const QWidget* painter) {
        if (painter == w) return true;
        const auto* area = qobject_cast<const QAbstractScrollArea*>(w);
        return area && painter == area->viewport();
    };
    for (const SDrawnText& t : m_Drawn) {
        if (!t.m_pWidget || !drewFor(t.m_pWidget)) continue;
        QString letters = t.m_strText;
        letters.remove(QChar(0x2026)).remove(QLatin1Char(' '));
        if (letters.trimmed().isEmpty() || !t.m_Rect.intersects(rect)) continue;
        drawn += t.m_Rect.intersected(rect.adjusted(-2, -2, 2, 2));
        if (!bPen) pen = t.m_Pen;
        bPen = true;
    }
    drawn &= shown;
    const QRect box = drawn.boundingRect();
    if (box.width() < 3 || box.height() < std::min(6, QFontMetrics(w->font()).height() / 2)) return;
    // The reader's place may miss where the style put the text: read where it was drawn.
    if (!box.contains(rect)) {
        std::vector<SFinding> lines;
        if (MeasureText(shot, box, &lines)) {
            --m_iTextsAsked;
            Text(shot, window, widget, box, bLarge);
            return;
        }
    }
    const QRgb ground = Ground(shot, box.adjusted(-2, -2, 2, 2));
    std::vector<QRgb> strokes, differing;
    for (const QRect& r : drawn)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb p = shot.pixel(x, y) | 0xff000000u;
                const int d = ChannelDistance(p, ground);
                if (d > kDiffers) strokes.push_back(p);
                if (d > 0) differing.push_back(p);
            }
    const double need = bLarge ? kLargeText : kText;
    if (!strokes.empty()) {
        // Drawn, but too small for line bands (a dash, a dot): read from its strokes.
        ++m_iTexts;
        const QRgb ink = ExtremeCluster(strokes, ground, kShades);
        Record(window, widget, {ink, ground, testutil::ContrastRatio(ink, ground)}, need);
        return;
    }
    // Shown, yet no pixel stands out from the ground by the drawing's
    // threshold: the faintest ink that differs at all, or the pen the text
    // was drawn in when every pixel is the ground's.
    SFinding f;
    f.m_Back = ground;
    f.m_Ink = !differing.empty() ? ExtremeCluster(differing, ground, kShades)
              : bPen             ? pen
                                 : w->palette().color(w->foregroundRole()).rgb();
    f.m_dRatio = testutil::ContrastRatio(f.m_Ink, f.m_Back);
    // A text that does not show fails whatever its pen says.
    Record(window, widget, f, std::max(f.m_dRatio, need) + 1.0);
}

void CProbe::Fail(const QString& window, const QString& widget, const SFinding& f)
{
    Record(window, widget, f, f.m_dRatio + 1.0);
}

void CProbe::Icon(const QImage& shot, const QString& window, const QString& widget, const QImage& shownPicture,
                  const QImage& drawnPicture, const QRect& place, const QRect& groundArea)
{
    if (shownPicture.isNull() || shownPicture.width() > kLargestIcon || shownPicture.height() > kLargestIcon) return;
    const QImage shown = shownPicture.convertToFormat(QImage::Format_ARGB32);
    const QPoint centred = place.topLeft() + QPoint((place.width() - shown.width()) / 2,
                                                    (place.height() - shown.height()) / 2);
    int bestMatch = -1;
    const QPoint at = PlaceOnShot(shot, shown, place, &bestMatch);
    // The icon as the grab shows it: the colours there, the picture's shape.
    // A style that draws the picture scaled (a file dialog's tool buttons)
    // shows blends of its pixels: there the picture's own colours are read,
    // on the fill where they are see-through.
    int solid = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) solid += qAlpha(shown.pixel(x, y)) == 255;
    const bool bOnGrab = 10 * bestMatch >= 9 * solid;
    // The fill the icon is shown on: what shows through the picture where it
    // is see-through and in a ring of one pixel around it (not the frame of
    // a small button beyond); in a menu the row's fill (a checked entry
    // frames its icon in a colour of its own). A gradient fill spreads over
    // many colours, so colours are counted in coarse buckets first; the most
    // frequent colour of the winning bucket stands for it.
    std::vector<QRgb> ground;
    const QRect box(at, shown.size());
    const QRect area = (groundArea.isValid() ? groundArea : box.adjusted(-1, -1, 1, 1)).intersected(shot.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint q(x, y);
            if (box.contains(q) && (groundArea.isValid() || qAlpha(shown.pixel(q - at)) != 0)) continue;
            ground.push_back(shot.pixel(q) | 0xff000000u);
        }
    if (ground.empty()) return;
    QHash<QRgb, int> buckets;
    for (QRgb c : ground) ++buckets[c & 0xfff0f0f0u];
    QRgb bucket = 0;
    int best = 0;
    for (auto it = buckets.cbegin(); it != buckets.cend(); ++it)
        if (it.value() > best || (it.value() == best && it.key() < bucket)) {
            best = it.value();
            bucket = it.key();
        }
    // Of the winning bucket each colour a quarter as frequent as the most
    // frequent one or more is a shade the icon lies on (the rows of a
    // gradient): it must read on each.
    QHash<QRgb, int> counts;
    for (QRgb c : ground)
        if ((c & 0xfff0f0f0u) == bucket) ++counts[c];
    std::vector<std::pair<int, QRgb>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) byCount.emplace_back(-it.value(), it.key());
    std::sort(byCount.begin(), byCount.end());
    std::vector<QRgb> fills;
    for (const auto& [negCount, c] : byCount)
        if (4 * -negCount >= -byCount.front().first) fills.push_back(c);
    const QRgb fill = fills.front();
    QImage seen(shown.size(), QImage::Format_ARGB32);  // colours as seen, opacity as drawn
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QPoint q = at + QPoint(x, y);
            const QRgb p = shown.pixel(x, y);
            const QRgb c = bOnGrab && shot.rect().contains(q) ? shot.pixel(q) : Over(p, fill);
            seen.setPixel(x, y, (c & 0xffffffu) | (uint(qAlpha(p)) << 24));
        }
    const SIconShape shape = ShapeOf(shown);
    if (shape.m_Pixels.size() < 6) return;
    ++m_iIcons;

    SFinding f;
    const std::vector<std::vector<int>> parts = ColouredParts(shown, shape);
    for (QRgb shade : fills) {
        if (!Reads(seen, shape, shade, &f)) Fail(window, QStringLiteral("icon of ") + widget, f);
        for (const std::vector<int>& part : parts)
            if (Vanishes(seen, shape, part, shade, &f)) Fail(window, QStringLiteral("part of icon of ") + widget, f);
    }

    // The icon as drawn, where the program keeps it, on the same fill; else
    // the icon shown is taken as drawn.
    const bool bDrawn = !drawnPicture.isNull() && drawnPicture.size() == shown.size();
    const QImage drawing = bDrawn ? drawnPicture.convertToFormat(QImage::Format_ARGB32) : shown;
    QImage drawn(drawing.size(), QImage::Format_ARGB32);
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            drawn.setPixel(x, y, (Over(drawing.pixel(x, y), fill) & 0xffffffu) | (uint(qAlpha(drawing.pixel(x, y))) << 24));
    const SIconShape drawnShape = bDrawn ? ShapeOf(drawing) : shape;
    for (const std::vector<int>& symbol : Symbols(drawing, drawnShape, fill)) {
        if (!std::all_of(symbol.begin(), symbol.end(), [&](int i) { return shape.m_In[size_t(i)] != 0; })) continue;
        const SFinding now = SymbolReading(seen, shape, symbol);
        const SFinding then = SymbolReading(drawn, drawnShape, symbol);
        if (now.m_dRatio < kIcon && now.m_dRatio < then.m_dRatio - kAsDrawnSlack)
            Fail(window, QStringLiteral("symbol in icon of ") + widget, now);
    }

    // BRIVEX_READABILITY_TRACE: the place on the grab and the icon as seen,
    // as drawn and as the widget has it now, enlarged, beside the readings.
    static const QString trace = qEnvironmentVariable("BRIVEX_READABILITY_TRACE");
    if (!trace.isEmpty() && (window + QLatin1Char(' ') + widget).contains(trace)) {
        QString name = QStringLiteral("trace_%1_%2_%3%4").arg(m_strLook, window, widget, m_strState);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("_"));
        const QRect around = place.adjusted(-24, -24, 24, 24);
        testutil::SaveScreen(shot.copy(around).scaled(around.size() * 4), name);
        testutil::SaveScreen(seen.scaled(seen.size() * 8), name + QStringLiteral("_seen"));
        testutil::SaveScreen(drawn.scaled(seen.size() * 8), name + QStringLiteral("_drawn"));
        testutil::SaveScreen(shown.scaled(seen.size() * 8), name + QStringLiteral("_shown"));
        QStringList shades;
        for (QRgb shade : fills) shades << Hex(shade);
        qInfo().noquote() << "icon:" << window << widget + m_strState << "fill" << shades.join(',') << "found"
                          << bestMatch << "of" << solid << "solid pixels, moved by" << (at - centred).x()
                          << (at - centred).y();
    }
    if (!bDrawn) return;

    // Drawn so that it reads on this fill: shown as drawn. Else each colour
    // of its own that moved keeps its hue.
    const bool bKeep = std::all_of(fills.begin(), fills.end(),
                                   [&](QRgb shade) { return Passes(drawn, drawing, drawnShape, shade); });
    bool bChanged = false;
    SFinding changed, lost;
    double worstHue = -1.0;
    for (int i : drawnShape.m_Pixels) {
        const QRgb was = drawing.pixel(i % drawing.width(), i / drawing.width());
        const QRgb is = Opaque(seen, i, seen.width());
        if (qAlpha(was) != 255 || (was | 0xff000000u) == is) continue;
        if (bKeep && !bChanged) changed = {is, was | 0xff000000u, Ratio(is, was)};
        bChanged = true;
        const SLab from = Lab(was), to = Lab(is);
        if (Chroma(from) < kChromatic) continue;
        const double hue = Chroma(to) < kStillColoured ? 180.0 : HueDistance(from, to);
        if (hue > kHueKept && hue > worstHue) {
            worstHue = hue;
            lost = {is, was | 0xff000000u, Ratio(is, fill)};
        }
    }
    if (bKeep && bChanged) Fail(window, QStringLiteral("colours of icon of ") + widget, changed);
    if (worstHue >= 0.0) Fail(window, QStringLiteral("hue of icon of ") + widget, lost);
}

void CProbe::Indicator(const QImage& shot, const QString& window, const QString& widget, const QRect& place)
{
    const QRect box = place.intersected(shot.rect());
    if (box.width() < 6 || box.height() < 6) return;
    // The ground around the indicator, and the indicator's outer band (its
    // frame) and inside (its fill): either may be what sets it apart.
    const QRect ring = box.adjusted(-3, -3, 3, 3).intersected(shot.rect());
    QHash<QRgb, int> around;
    for (int y = ring.top(); y <= ring.bottom(); ++y)
        for (int x = ring.left(); x <= ring.right(); ++x)
            if (!box.contains(x, y)) ++around[shot.pixel(x, y) | 0xff000000u];
    QRgb ground = Dominant(shot, ring);
    int best = 0;
    for (auto it = around.cbegin(); it != around.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            ground = it.key();
        }
    std::vector<QRgb> band;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (x < box.left() + 2 || x > box.right() - 2 || y < box.top() + 2 || y > box.bottom() - 2)
                band.push_back(shot.pixel(x, y) | 0xff000000u);
    const QRgb frame = ExtremeCluster(band, ground);
    const QRgb fill = Dominant(shot, box.adjusted(3, 3, -3, -3));
    const double rFrame = testutil::ContrastRatio(frame, ground), rFill = testutil::ContrastRatio(fill, ground);
    ++m_iIcons;
    Record(window, QStringLiteral("frame of ") + widget,
           rFrame >= rFill ? SFinding{frame, ground, rFrame} : SFinding{fill, ground, rFill}, kIcon);
}

void CProbe::Handle(const QImage& shot, const QString& window, const QString& widget, const QRect& handle,
                    const QRect& groove)
{
    const QRect box = handle.intersected(shot.rect());
    if (box.width() < 4 || box.height() < 4) return;
    // The groove beside the handle, its frame (the outer band) and its fill:
    // the handle shows where it is by either.
    const QRegion beside = QRegion(groove.intersected(shot.rect())) - QRegion(box.adjusted(-1, -1, 1, 1));
    if (beside.isEmpty()) return;
    const QRgb ground = MostFrequentOf(shot, beside, 0, false);
    std::vector<QRgb> band;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (x < box.left() + 2 || x > box.right() - 2 || y < box.top() + 2 || y > box.bottom() - 2)
                band.push_back(shot.pixel(x, y) | 0xff000000u);
    const QRgb frame = ExtremeCluster(band, ground);
    const QRect inside = box.adjusted(2, 2, -2, -2);
    const QRgb fill = Dominant(shot, inside.isEmpty() ? box : inside);
    const double rFrame = testutil::ContrastRatio(frame, ground), rFill = testutil::ContrastRatio(fill, ground);
    ++m_iIcons;
    Record(window, widget, rFrame >= rFill ? SFinding{frame, ground, rFrame} : SFinding{fill, ground, rFill}, kIcon);
}

void CProbe::Field(const QImage& shot, const QString& window, const QString& widget, const QRect& place)
{
    const QRect box = place.intersected(shot.rect());
    if (box != place || box.width() < 8 || box.height() < 8) return;
    // The ground: the most frequent colour of a ring of three pixels around
    // the field; its edge: of its outermost pixels; its fill: of its inside.
    const QRegion around = (QRegion(box.adjusted(-3, -3, 3, 3)) - QRegion(box)) & QRegion(shot.rect());
    if (around.isEmpty()) return;
    const QRgb ground = MostFrequentOf(shot, around, 0, false);
    const QRgb edge = MostFrequentOf(shot, QRegion(box) - QRegion(box.adjusted(1, 1, -1, -1)), 0, false);
    const QRgb fill = Dominant(shot, box.adjusted(2, 2, -2, -2));
    const double rEdge = Ratio(edge, ground), rFill = Ratio(fill, ground);
    ++m_iIcons;
    Record(window, QStringLiteral("edge of ") + widget,
           rEdge >= rFill ? SFinding{edge, ground, rEdge} : SFinding{fill, ground, rFill}, kIcon);
}

void CProbe::Chunk(const QImage& shot, const QString& window, const QString& widget, const QRect& place,
                   Qt::Orientation orientation)
{
    const QRect box = place.intersected(shot.rect());
    const bool bHorizontal = orientation == Qt::Horizontal;
    const int length = bHorizontal ? box.width() : box.height(), across = bHorizontal ? box.height() : box.width();
    if (box != place || length < 16 || across < 3) return;
    // Half full: a quarter along lies on the chunk, three quarters along on
    // the trough. Line by line across the bar: either may be a gradient.
    const int first = across >= 10 ? 3 : across / 2, last = across >= 10 ? across - 4 : across / 2;
    SFinding worst{0, 0, 21.0};
    for (int i = first; i <= last; ++i) {
        const QPoint onChunk = bHorizontal ? QPoint(box.left() + length / 4, box.top() + i)
                                           : QPoint(box.left() + i, box.bottom() - length / 4);
        const QPoint onTrough = bHorizontal ? QPoint(box.left() + 3 * length / 4, box.top() + i)
                                            : QPoint(box.left() + i, box.bottom() - 3 * length / 4);
        const QRgb c = shot.pixel(onChunk) | 0xff000000u, t = shot.pixel(onTrough) | 0xff000000u;
        if (Ratio(c, t) < worst.m_dRatio) worst = {c, t, Ratio(c, t)};
    }
    ++m_iIcons;
    Record(window, QStringLiteral("chunk of ") + widget, worst, kIcon);
}

void CProbe::SelectedRow(const QImage& shot, const QString& window, const QAbstractItemView* view,
                         const QModelIndex& index, const QRect& cell, const QRect& text)
{
    // The cell as the view's delegate draws it selected, in a window that
    // has the focus (the view need not).
    QImage drawn = shot.copy(cell);
    {
        QPainter p(&drawn);
        QStyleOptionViewItem option;
        (view->*(&SItemViewOption::initViewItemOption))(&option);
        option.rect = QRect(QPoint(0, 0), cell.size());
        option.state |= QStyle::State_Selected | QStyle::State_Active;
        option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
        option.palette.setCurrentColorGroup(QPalette::Active);
        view->itemDelegateForIndex(index)->paint(&p, option, index);
    }
    ++m_iTextsAsked;
    std::vector<SFinding> lines;
    if (!MeasureText(drawn, text.translated(-cell.topLeft()), &lines)) return;
    ++m_iTexts;
    const QString what =
        QStringLiteral("selected ") + Describe(view, index.data(Qt::DisplayRole).toString());
    for (const SFinding& f : lines) Record(window, what, f, IsLarge(view->font()) ? kLargeText : kText);
}

void CProbe::DisabledTwin(const QImage& disabled, const QImage& disabledIcon, const QImage& enabled,
                          const QImage& enabledIcon, const QString& window, const QAbstractButton* b, const QPoint& at)
{
    QString text = b->text();
    text.remove(QLatin1Char('&'));
    const auto* tool = qobject_cast<const QToolButton*>(b);
    if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) text.clear();
    QRect iconRect, textRect;
    ButtonParts(b, text, &iconRect, &textRect);
    const QString what = Describe(b, text.isEmpty() ? b->toolTip() : text);
    SFinding off, on;
    if (!text.isEmpty() && WeakestLine(disabled, textRect.translated(at), &off) &&
        WeakestLine(enabled, textRect.translated(at), &on))
        Twins(window, what, off, on);
    if (!m_Pictures.count(b) && IconStrength(disabled, disabledIcon, iconRect.translated(at), &off) &&
        IconStrength(enabled, enabledIcon, iconRect.translated(at), &on))
        Twins(window, QStringLiteral("icon of ") + what, off, on);
}

void CProbe::Twins(const QString& window, const QString& widget, const SFinding& disabled, const SFinding& enabled)
{
    ++m_iStates;
    const QString what = widget + QStringLiteral(" [disabled, enabled %1]").arg(enabled.m_dRatio, 0, 'f', 2);
    static const QString trace = qEnvironmentVariable("BRIVEX_READABILITY_TRACE");
    if (!trace.isEmpty() && (window + QLatin1Char(' ') + widget).contains(trace))
        qInfo().noquote() << "twins:" << window << what << Hex(disabled.m_Ink) << Hex(disabled.m_Back)
                          << disabled.m_dRatio;
    // A twin that hardly stands out itself leaves the disabled one nothing.
    if (disabled.m_dRatio > std::max(1.0, enabled.m_dRatio / kTwinApart)) Fail(window, what, disabled);
}

void CProbe::BrowserMark(const QImage& shot, const QString& window, const HDRAlgorithmBrowser* browser,
                         const QWidget* top)
{
    const int current = browser->m_iCurrent;
    const QWidget* label = browser->m_pViewLabel;
    if (current < 0 || current >= browser->m_iNumVariants || !label || !label->isVisible()) return;
    const QRect tile = browser->TileRect(current);
    const QRect shown = label->visibleRegion().boundingRect();
    if (tile.isEmpty() || !shown.contains(tile)) return;
    // The dashes lie 3 to 5 pixels outside the tile: a band of 3 to 6 pixels
    // there is mostly the view's fill, and its most frequent other colour
    // is the mark.
    const QPoint at = label->mapTo(top, QPoint(0, 0));
    const QRect t = tile.translated(at);
    const QRegion band = (QRegion(t.adjusted(-6, -6, 6, 6)) - QRegion(t.adjusted(-2, -2, 2, 2))) &
                         QRegion(shown.translated(at)) & QRegion(shot.rect());
    const QRgb ground = MostFrequentOf(shot, band, 0, false);
    const QRgb mark = MostFrequentOf(shot, band, ground, true);
    ++m_iIcons;
    int area = 0;
    for (const QRect& r : band) area += r.width() * r.height();
    const QString what = QStringLiteral("mark of the current variant of ") + Describe(browser, QString());
    // Dashes of 2 pixels along two thirds of the frame: far fewer pixels off
    // the fill are no mark.
    if (area - CountOf(shot, band, ground) < tile.width() + tile.height()) {
        Fail(window, what, {ground, ground, 1.0});
        return;
    }
    Record(window, what, {mark, ground, testutil::ContrastRatio(mark, ground)}, kIcon);
}

void CProbe::ItemIndicators(const QImage& shot, const QString& window, const QString& widget,
                            const QAbstractItemView* view, const QStyleOptionViewItem& option, const QRect& place)
{
    const bool bChecked = option.checkState == Qt::Checked;
    // As shown.
    Indicator(shot, window, widget + (bChecked ? QStringLiteral(" [checked]") : QStringLiteral(" [unchecked]")), place);
    // In the other state, as the view's style draws it there on the row's ground.
    const QRect around = place.adjusted(-4, -4, 4, 4).intersected(shot.rect());
    QImage other = shot.copy(around);
    const QRect box = place.translated(-around.topLeft());
    {
        QPainter p(&other);
        p.fillRect(box, QColor::fromRgb(MostFrequentOf(other, QRegion(other.rect()) - QRegion(box), 0, false)));
        QStyleOptionViewItem drawn(option);
        drawn.rect = box;
        drawn.checkState = bChecked ? Qt::Unchecked : Qt::Checked;
        drawn.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange);
        drawn.state |= bChecked ? QStyle::State_Off : QStyle::State_On;
        view->style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &drawn, &p, view);
    }
    Indicator(other, window, widget + (bChecked ? QStringLiteral(" [unchecked]") : QStringLiteral(" [checked]")), box);
}

void CProbe::ReadWidget(QWidget* w, QWidget* top, const QImage& shot, const QString& window)
{
    const QRegion seen = w->visibleRegion();
    if (seen.isEmpty()) return;
    m_pReading = w;
    const QPoint at = w->mapTo(top, QPoint(0, 0));
    const QRect visible = seen.boundingRect();
    const auto onShot = [&](const QRect& r) { return r.intersected(visible).translated(at); };

    if (auto* browser = qobject_cast<HDRAlgorithmBrowser*>(w); browser && m_strState.isEmpty())
        BrowserMark(shot, window, browser, top);
    // A field is read whole or not at all: one cut by the edge of a scrolled
    // area shows no edge there.
    if (IsInputField(w) && (QRegion(w->rect()) - seen).isEmpty())
        Field(shot, window, Describe(w, FieldText(w)), QRect(at, w->size()));
    if (auto* bar = qobject_cast<QScrollBar*>(w)) {
        const QRect handle = HandleRect(bar);
        // Read whole or not at all.
        if (handle.isEmpty() || !(QRegion(handle) - seen).isEmpty()) return;
        const QStyleOptionSlider option = ScrollBarOption(bar);
        const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
        const QAbstractScrollArea* area = nullptr;
        for (QWidget* p = bar->parentWidget(); p && !area; p = p->parentWidget())
            area = qobject_cast<QAbstractScrollArea*>(p);
        Handle(shot, window,
               QStringLiteral("handle of ") + Describe(bar, QString()) +
                   (area ? QStringLiteral(" of ") + Describe(area, QString()) : QString()),
               handle.translated(at), groove.intersected(visible).translated(at));
        return;
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QPixmap pm = l->pixmap();
        if (!pm.isNull()) {
            QRect place = QStyle::alignedRect(l->layoutDirection(), l->alignment(), pm.deviceIndependentSize().toSize(),
                                              l->contentsRect());
            if (!l->hasScaledContents() && (QRegion(place) - seen).isEmpty())
                Icon(shot, window, Describe(l, QString()), pm.toImage(),
                     l->property("iconFitDrawn").value<QPixmap>().toImage(), onShot(place));
        }
        if (!l->text().trimmed().isEmpty())
            Text(shot, window, Describe(l, l->text()), onShot(l->contentsRect().adjusted(l->margin(), l->margin(),
                                                                                       -l->margin(), -l->margin())),
                 IsLarge(l->font()));
        return;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        QString text = b->text();
        text.remove(QLatin1Char('&'));
        auto* tool = qobject_cast<QToolButton*>(w);
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) text.clear();
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            const bool bCheck = qobject_cast<QCheckBox*>(w);
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = text;
            option.icon = b->icon();
            option.iconSize = b->iconSize();
            option.state |= b->isChecked() ? QStyle::State_On : QStyle::State_Off;
            const QRect contents = b->style()->subElementRect(
                bCheck ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, b);
            if (!text.isEmpty() && m_strState.isEmpty())
                Text(shot, window, Describe(b, text), onShot(contents), IsLarge(b->font()));
            const QRect indicator = b->style()->subElementRect(
                bCheck ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, b);
            // Read whole or not at all: a frame cut by the edge of a scrolled area is not its frame.
            if ((QRegion(indicator) - seen).isEmpty())
                Indicator(shot, window,
                          Describe(b, text.isEmpty() ? b->toolTip() : text) +
                              (m_strState.isEmpty() ? (b->isChecked() ? QStringLiteral(" [checked]")
                                                                      : QStringLiteral(" [unchecked]"))
                                                    : QString()),
                          indicator.translated(at));
            return;
        }
        QRect iconRect, textRect;
        ButtonParts(b, text, &iconRect, &textRect);
        // An icon is read whole or not at all: one cut by the edge of a
        // scrolled area does not show its shape.
        if (!b->icon().isNull() && !m_Pictures.count(b) && (QRegion(iconRect) - seen).isEmpty())
            Icon(shot, window, Describe(b, text.isEmpty() ? b->toolTip() : text),
                 IconImage(b->icon(), b->iconSize(), b->isChecked()),
                 IconImage(b->property("iconFitDrawn").value<QIcon>(), b->iconSize(), b->isChecked()),
                 onShot(iconRect));
        if (!text.isEmpty()) Text(shot, window, Describe(b, text), onShot(textRect), IsLarge(b->font()));
        return;
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().isEmpty()) return;
        QStyleOptionGroupBox option;
        option.initFrom(g);
        option.text = g->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxLabel;
        if (g->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
        Text(shot, window, Describe(g, g->title()), onShot(label), IsLarge(g->font()));
        return;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable() || c->currentText().isEmpty()) return;
        QStyleOptionComboBox option;
        option.initFrom(c);
        option.editable = false;
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
        if (!c->itemIcon(c->currentIndex()).isNull()) {
            const QRect textPart = field.adjusted(c->iconSize().width() + 4, 0, 0, 0);
            Text(shot, window, Describe(c, c->currentText()), onShot(textPart), IsLarge(c->font()));
        } else {
            Text(shot, window, Describe(c, c->currentText()), onShot(field), IsLarge(c->font()));
        }
        return;
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal) return;
        const QRect cr = e->contentsRect().adjusted(e->textMargins().left(), e->textMargins().top(),
                                                    -e->textMargins().right(), -e->textMargins().bottom());
        const QFontMetrics fm = e->fontMetrics();
        const QRect line(cr.left() + 2, cr.top() + (cr.height() - fm.height()) / 2, cr.width() - 4, fm.height());
        if (e->hasSelectedText()) {
            // The selected part, on the selection's own ground.
            const int x0 = fm.horizontalAdvance(e->text().left(e->selectionStart()));
            const int sw = fm.horizontalAdvance(e->selectedText());
            const QRect sel(line.left() + x0 + 1, line.top() + 1, sw - 2, line.height() - 2);
            ++m_iTextsAsked;
            std::vector<SFinding> lines;
            const QRect s = onShot(sel);
            if (MeasureText(shot, s, &lines)) {
                ++m_iTexts;
                // The ground is the selection itself: the margin around it is not.
                for (SFinding f : lines) {
                    f.m_Back = Dominant(shot, s);
                    f.m_dRatio = testutil::ContrastRatio(f.m_Ink, f.m_Back);
                    Record(window, QStringLiteral("selected text of ") + Describe(e, e->selectedText()), f,
                           IsLarge(e->font()) ? kLargeText : kText);
                }
            }
            return;
        }
        Text(shot, window, Describe(e, e->text()), onShot(line), IsLarge(e->font()));
        return;
    }
    if (auto* tabs = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabEnabled(i) && tabs->isTabVisible(i) && !tabs->tabText(i).isEmpty() &&
                (m_iOnlyTab < 0 || m_iOnlyTab == i))
                Text(shot, window, Describe(tabs, tabs->tabText(i)), onShot(tabs->tabRect(i).adjusted(4, 3, -4, -3)),
                     IsLarge(tabs->font()));
        return;
    }
    if (auto* header = qobject_cast<QHeaderView*>(w)) {
        if (!header->model()) return;
        for (int i = 0; i < header->count() && i < 12; ++i) {
            if (header->isSectionHidden(i)) continue;
            const QString text = header->model()->headerData(i, header->orientation()).toString();
            if (text.isEmpty()) continue;
            const int pos = header->sectionViewportPosition(i);
            const QRect r = header->orientation() == Qt::Horizontal
                                ? QRect(pos + 3, 2, header->sectionSize(i) - 6, header->height() - 4)
                                : QRect(2, pos + 2, header->width() - 4, header->sectionSize(i) - 4);
            const QPoint vat = header->viewport()->mapTo(w, QPoint(0, 0));
            Text(shot, window, Describe(header, text), onShot(r.translated(vat)), IsLarge(header->font()));
        }
        return;
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
        QAbstractItemModel* model = view->model();
        if (!model) return;
        QWidget* port = view->viewport();
        const QPoint vat = port->mapTo(w, QPoint(0, 0));
        const QModelIndex root = view->rootIndex();
        const int rows = std::min(model->rowCount(root), 60);
        const int cols = std::min(model->columnCount(root), 6);
        // The first row of text shown whole that is not selected is read
        // again as the view draws it selected.
        bool bSelectedRead = !m_strState.isEmpty() || view->selectionMode() == QAbstractItemView::NoSelection;
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col) {
                const QModelIndex index = model->index(row, col, root);
                if (!(model->flags(index) & Qt::ItemIsEnabled)) continue;
                const QString text = index.data(Qt::DisplayRole).toString();
                // The check indicator, read whole or not at all, in both states.
                QRect check;
                if (index.data(Qt::CheckStateRole).isValid()) {
                    const QStyleOptionViewItem option = ItemOption(view, index);
                    check = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
                    const QRect inView = check.translated(vat);
                    if (!check.isEmpty() && (QRegion(inView) - seen).isEmpty())
                        ItemIndicators(shot, window, Describe(view, text), view, option, inView.translated(at));
                }
                if (text.trimmed().isEmpty()) continue;
                QRect r = view->visualRect(index).intersected(port->rect());
                if (!check.isEmpty()) r.setLeft(std::max(r.left(), check.right() + 3));
                if (r.isEmpty()) continue;
                if (!index.data(Qt::DecorationRole).isNull()) {
                    const int iw = view->iconSize().isValid() ? view->iconSize().width() : 16;
                    r.setLeft(r.left() + iw + 4);
                }
                Text(shot, window, Describe(view, text), onShot(r.adjusted(2, 1, -2, -1).translated(vat)),
                     IsLarge(view->font()));
                const QRect cell = view->visualRect(index).translated(vat);
                if (!bSelectedRead && (model->flags(index) & Qt::ItemIsSelectable) &&
                    !(view->selectionModel() && view->selectionModel()->isSelected(index)) &&
                    (QRegion(cell) - seen).isEmpty()) {
                    bSelectedRead = true;
                    SelectedRow(shot, window, view, index, cell.translated(at),
                                r.adjusted(2, 1, -2, -1).translated(vat + at));
                }
            }
        return;
    }
    if (auto* edit = qobject_cast<QTextEdit*>(w)) {
        // Line by line: a log gives each line a colour of its own.
        QTextDocument* doc = edit->document();
        QWidget* port = edit->viewport();
        const QPoint vat = port->mapTo(w, QPoint(0, 0));
        const QPoint scroll(edit->horizontalScrollBar()->value(), edit->verticalScrollBar()->value());
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            const QRectF br = doc->documentLayout()->blockBoundingRect(block);
            QTextLayout* layout = block.layout();
            if (!layout) continue;
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const QString text = block.text().mid(line.textStart(), line.textLength());
                if (text.trimmed().isEmpty()) continue;
                const QRect r = line.naturalTextRect().translated(br.topLeft()).toAlignedRect().translated(-scroll);
                const QRect inPort = r.intersected(port->rect());
                if (inPort.height() < r.height() / 2) continue;
                Text(shot, window, Describe(edit, text), onShot(inPort.translated(vat)),
                     IsLarge(block.charFormat().font()));
            }
        }
        return;
    }
    if (auto* dock = qobject_cast<QDockWidget*>(w)) {
        if (dock->titleBarWidget() || !dock->widget() || dock->windowTitle().isEmpty() || dock->isFloating()) return;
        const int th = dock->widget()->y();
        const int tw = dock->fontMetrics().horizontalAdvance(dock->windowTitle());
        Text(shot, window, Describe(dock, dock->windowTitle()), onShot(QRect(0, 0, std::min(tw + 16, dock->width() - 40), th)),
             IsLarge(dock->font()));
        return;
    }
    if (auto* bar = qobject_cast<QMenuBar*>(w)) {
        for (QAction* a : bar->actions())
            if (a->isVisible() && a->isEnabled() && !a->text().isEmpty())
                Text(shot, window, QStringLiteral("menu bar \"%1\"").arg(Short(a->text())),
                     onShot(bar->actionGeometry(a).adjusted(2, 1, -2, -1)), IsLarge(bar->font()));
        return;
    }
}

void CProbe::ReadWindow(QWidget* top, const QString& name)
{
    QWidget* win = top->window();
    const QRect part(top->mapTo(win, QPoint(0, 0)), top->size());
    const QImage shot = (top == win ? win->grab() : win->grab(part)).toImage().convertToFormat(QImage::Format_RGB32);
    testutil::SaveScreen(shot, QStringLiteral("readability_%1_%2").arg(m_strLook, name));
    m_Windows << name;
    m_pTop = top;
    m_strState.clear();
    m_iOnlyTab = -1;
    // Which widget drew which text where.
    {
        CTextRecorder recorder(shot.size(), top);
        m_Drawn = recorder.Record(top);
    }
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    // Widgets whose text no reader above looked for.
    std::set<const QWidget*> unread;
    for (QWidget* w : widgets) {
        if (!w->isVisible() || !w->isEnabled()) continue;
        // Widgets in a window of their own are read with that window.
        if (w->window() != win) continue;
        const int asked = m_iTextsAsked;
        ReadWidget(w, top, shot, name);
        if (m_iTextsAsked == asked) unread.insert(w);
    }
    ReadPaintedTexts(top, shot, name, unread);
    ReadStates(top, shot, name);
    m_pTop = nullptr;
    m_pReading = nullptr;
    m_Drawn.clear();
}

namespace {

// The pointer moved onto a point of a widget as a user moves it: the
// platform's cursor, so Qt sends the window's and the widgets' leave, enter
// and hover events and marks the widget under the mouse. False when another
// widget takes the pointer there.
bool MovePointer(QWidget* w, const QPoint& p)
{
    testutil::HoverTo(w, p);
    return w->underMouse();
}

// The pointer off every window.
void PointerAway()
{
    QCursor::setPos(QPoint(-10000, -10000));
    QCoreApplication::processEvents();
}

// The offscreen platform gives the pointer to the first window (in the
// order they were made) that holds its place: the window read is moved
// beside every other one while its states are read.
class CWindowAlone
{
public:
    explicit CWindowAlone(QWidget* win) : m_pWindow(win), m_Old(win->pos())
    {
        QRect others;
        for (QWidget* o : QApplication::topLevelWidgets())
            if (o != win && o->isVisible()) others |= o->frameGeometry();
        if (!others.intersects(win->frameGeometry())) return;
        m_bMoved = true;
        win->move(others.right() + 40, win->y());
        QCoreApplication::processEvents();
    }
    ~CWindowAlone()
    {
        if (!m_bMoved || !m_pWindow) return;
        m_pWindow->move(m_Old);
        QCoreApplication::processEvents();
    }

private:
    QPointer<QWidget> m_pWindow;
    QPoint m_Old;
    bool m_bMoved = false;
};

// Sets the check state as it is drawn, telling no one: no signal, no
// exclusive group or sibling switched. Back with the second call.
class CCheckDrawn
{
public:
    explicit CCheckDrawn(QAbstractButton* b) : m_pButton(b), m_Blocker(b), m_pGroup(b->group())
    {
        if (m_pGroup) {
            m_iId = m_pGroup->id(b);
            m_pGroup->removeButton(b);
        }
        m_bAutoExclusive = b->autoExclusive();
        b->setAutoExclusive(false);
        m_bWas = b->isChecked();
        b->setChecked(!m_bWas);
    }
    ~CCheckDrawn()
    {
        m_pButton->setChecked(m_bWas);
        m_pButton->setAutoExclusive(m_bAutoExclusive);
        if (m_pGroup) m_pGroup->addButton(m_pButton, m_iId);
    }

private:
    QAbstractButton* m_pButton;
    QSignalBlocker m_Blocker;
    QButtonGroup* m_pGroup;
    int m_iId = -1;
    bool m_bAutoExclusive = false;
    bool m_bWas = false;
};

}  // namespace

void CProbe::ReadStates(QWidget* top, const QImage& shot, const QString& window)
{
    QWidget* win = top->window();
    const CWindowAlone alone(win);
    const QPoint offset = top->mapTo(win, QPoint(0, 0));
    // The shot with the widget's place grabbed anew in the state it is in.
    QImage state = shot;
    const auto regrab = [&](QWidget* w) {
        const QRect r = QRect(w->mapTo(top, QPoint(0, 0)), w->size()).adjusted(-3, -3, 3, 3).intersected(shot.rect());
        QPainter p(&state);
        p.drawImage(r.topLeft(), win->grab(r.translated(offset)).toImage());
        return r;
    };
    const auto read = [&](QWidget* w, const QString& name) {
        const QRect r = regrab(w);
        m_strState = name;
        ++m_iStates;
        ReadWidget(w, top, state, window);
        m_strState.clear();
        QPainter p(&state);
        p.drawImage(r.topLeft(), shot.copy(r));
    };
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    for (const QPointer<QWidget> w : widgets) {
        if (!w || !w->isVisible() || w->window() != win || w->visibleRegion().isEmpty()) continue;
        if (!w->isEnabled()) {
            DisabledState(top, shot, window, w);
            continue;
        }
        const QPoint centre = w->visibleRegion().boundingRect().center();
        if (auto* b = qobject_cast<QAbstractButton*>(w.data())) {
            if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
                if (!b->isCheckable()) continue;
                const CCheckDrawn other(b);
                read(b, b->isChecked() ? QStringLiteral(" [checked]") : QStringLiteral(" [unchecked]"));
                continue;
            }
            if (b->icon().isNull() && b->text().isEmpty()) continue;
            if (MovePointer(b, centre)) {
                read(b, QStringLiteral(" [hovered]"));
                // Pressed as the style draws a press, without the press: a
                // real one would run what the button does on a press (a
                // menu's own event loop, a slot on pressed()).
                const bool bRepeat = b->autoRepeat();
                b->setAutoRepeat(false);
                b->setDown(true);
                read(b, QStringLiteral(" [pressed]"));
                b->setDown(false);
                b->setAutoRepeat(bRepeat);
            }
            if (b->isCheckable()) {
                // The other check state, at rest and under the mouse (as
                // right after a click).
                PointerAway();
                const CCheckDrawn other(b);
                const QString name = b->isChecked() ? QStringLiteral(" [checked]") : QStringLiteral(" [unchecked]");
                read(b, name);
                if (MovePointer(b, centre)) read(b, name.chopped(1) + QStringLiteral(", hovered]"));
            }
            continue;
        }
        if (auto* tabs = qobject_cast<QTabBar*>(w.data())) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i) || tabs->tabText(i).isEmpty()) continue;
                const QRect r = tabs->tabRect(i).intersected(tabs->visibleRegion().boundingRect());
                if (r.isEmpty() || !MovePointer(tabs, r.center())) continue;
                m_iOnlyTab = i;
                read(tabs, QStringLiteral(" [hovered]"));
                m_iOnlyTab = -1;
            }
            continue;
        }
        if (auto* c = qobject_cast<QComboBox*>(w.data())) {
            if (!c->isEditable() && !c->currentText().isEmpty() && MovePointer(c, centre))
                read(c, QStringLiteral(" [hovered]"));
            continue;
        }
        if (auto* bar = qobject_cast<QScrollBar*>(w.data())) {
            const QRect handle = HandleRect(bar);
            if (!handle.isEmpty() && MovePointer(bar, handle.center())) read(bar, QStringLiteral(" [hovered]"));
            continue;
        }
        if (auto* bar = qobject_cast<QProgressBar*>(w.data())) {
            // Half full and without its text, telling no one; then as it was.
            if (bar->maximum() <= bar->minimum() || !(QRegion(bar->rect()) - bar->visibleRegion()).isEmpty()) continue;
            const int value = bar->value();
            const bool bText = bar->isTextVisible();
            {
                const QSignalBlocker block(bar);
                bar->setTextVisible(false);
                bar->setValue(bar->minimum() + (bar->maximum() - bar->minimum()) / 2);
            }
            const QRect r = regrab(bar);
            ++m_iStates;
            Chunk(state, window, Describe(bar, QString()), QRect(bar->mapTo(top, QPoint(0, 0)), bar->size()),
                  bar->orientation());
            {
                const QSignalBlocker block(bar);
                if (value < bar->minimum()) bar->reset();
                else bar->setValue(value);
                bar->setTextVisible(bText);
            }
            QPainter p(&state);
            p.drawImage(r.topLeft(), shot.copy(r));
            continue;
        }
    }
    PointerAway();
}

void CProbe::DisabledState(QWidget* top, const QImage& shot, const QString& window, QWidget* w)
{
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b || qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b) ||
        (b->icon().isNull() && b->text().isEmpty()))
        return;
    if (!(QRegion(b->rect()) - b->visibleRegion()).isEmpty()) return;
    // The button's enabled twin: the button itself enabled (the outermost
    // of it and its holders that is disabled), grabbed where it lies, at
    // rest; then disabled again.
    QWidget* holder = b;
    while (holder != top && holder->parentWidget() && !holder->parentWidget()->isEnabled())
        holder = holder->parentWidget();
    if (holder == top || holder->isWindow()) return;
    QWidget* win = top->window();
    const QPoint at = b->mapTo(top, QPoint(0, 0));
    const QRect r = QRect(at, b->size()).adjusted(-3, -3, 3, 3).intersected(shot.rect());
    const QImage disabledIcon = IconImage(b->icon(), b->iconSize(), b->isChecked(), QIcon::Disabled);
    holder->setEnabled(true);
    QImage enabled = shot;
    {
        QPainter p(&enabled);
        p.drawImage(r.topLeft(), win->grab(r.translated(top->mapTo(win, QPoint(0, 0)))).toImage());
    }
    const QImage enabledIcon = b->isEnabled() ? IconImage(b->icon(), b->iconSize(), b->isChecked()) : QImage();
    const bool bEnabled = b->isEnabled();
    holder->setEnabled(false);
    if (bEnabled) DisabledTwin(shot, disabledIcon, enabled, enabledIcon, window, b, at);
}

void CProbe::ReadPaintedTexts(QWidget* top, const QImage& shot, const QString& window,
                              const std::set<const QWidget*>& unread)
{
    // A text drawn twice in one place (over its own shadow) is one text.
    std::vector<SDrawnText> merged;
    for (const SDrawnText& t : m_Drawn) {
        if (!t.m_pWidget || t.m_Rect.isEmpty()) continue;
        auto same = std::find_if(merged.begin(), merged.end(), [&t](const SDrawnText& m) {
            return m.m_pWidget == t.m_pWidget && m.m_strText == t.m_strText && m.m_Rect.intersects(t.m_Rect);
        });
        if (same != merged.end())
            same->m_Rect |= t.m_Rect;
        else
            merged.push_back(t);
    }
    for (const SDrawnText& t : merged) {
        QWidget* w = t.m_pWidget;
        // A scroll area's viewport draws what the area shows: an item view's
        // rows, a text field's lines, read with the area.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget()); area && area->viewport() == w) w = area;
        if (!unread.count(w) || t.m_strText.trimmed().isEmpty()) continue;
        const QRect visible = w->visibleRegion().boundingRect().translated(w->mapTo(top, QPoint(0, 0)));
        m_pReading = w;
        Text(shot, window, Describe(w, t.m_strText), t.m_Rect.adjusted(-1, -1, 1, 1).intersected(visible),
             IsLarge(t.m_Font));
    }
}

void CProbe::ReadMenu(QMenu* menu, const QString& name)
{
    const QImage shot = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
    testutil::SaveScreen(shot, QStringLiteral("readability_%1_%2").arg(m_strLook, name));
    m_Windows << name;
    m_pTop = menu;
    m_pReading = menu;
    m_strState.clear();
    {
        CTextRecorder recorder(shot.size(), menu);
        m_Drawn = recorder.Record(menu);
    }
    const int iconSize = menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu);
    // The disabled entries' texts, told from the weakest of the enabled ones.
    std::vector<std::pair<QString, SFinding>> disabled;
    SFinding weakestEnabled{0, 0, 0.0};
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        const QRect row = menu->actionGeometry(a);
        if (row.isEmpty()) continue;
        const QString what = QStringLiteral("entry \"%1\"").arg(Short(a->text()));
        const QRect textPart = row.adjusted(iconSize + 10, 1, -4, -1);
        SFinding f;
        if (!a->text().isEmpty() && WeakestLine(shot, textPart, &f)) {
            if (!a->isEnabled()) disabled.emplace_back(what, f);
            else if (weakestEnabled.m_dRatio == 0.0 || f.m_dRatio < weakestEnabled.m_dRatio) weakestEnabled = f;
        }
        if (!a->isEnabled()) continue;
        if (!a->icon().isNull()) {
            // The icon is drawn centred in the strip left of the text.
            const QRect strip(row.left(), row.top(), iconSize + 8, row.height());
            QRect place(QPoint(0, 0), QSize(iconSize, iconSize));
            place.moveCenter(strip.center());
            const QSize size(iconSize, iconSize);
            Icon(shot, name, what, IconImage(a->icon(), size, a->isChecked()),
                 IconImage(a->property("drawnIcon").value<QIcon>(), size, a->isChecked()), place, row);
        }
        if (!a->text().isEmpty()) Text(shot, name, what, textPart, IsLarge(a->font()));
    }
    if (weakestEnabled.m_dRatio > 0.0)
        for (const auto& [what, f] : disabled) Twins(name, what, f, weakestEnabled);
    m_pTop = nullptr;
    m_pReading = nullptr;
    m_Drawn.clear();
}

QStringList CProbe::Lines() const
{
    QStringList lines;
    for (const auto& [key, f] : m_Failures)
        lines << QStringLiteral("%1 | %2 | %3 | ink %4 | background %5 | %6")
                     .arg(key.first, key.second, m_strLook, Hex(f.m_Ink), Hex(f.m_Back))
                     .arg(f.m_dRatio, 0, 'f', 2);
    lines.sort();
    return lines;
}

void WriteLines(const QString& look, const QString& part, const QStringList& lines)
{
    const QString dir = testutil::ScreensDir();
    {
        QFile f(QStringLiteral("%1/readability_%2.%3.part").arg(dir, look, part));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write((lines.join('\n') + '\n').toUtf8());
    }
    // The groups of a look run in processes of their own: the merge is locked.
    QLockFile lock(QStringLiteral("%1/readability_%2.lock").arg(dir, look));
    if (!lock.lock()) return;
    QStringList all;
    for (const QString& name :
         QDir(dir).entryList({QStringLiteral("readability_%1.*.part").arg(look)}, QDir::Files, QDir::Name)) {
        QFile f(dir + QLatin1Char('/') + name);
        if (!f.open(QIODevice::ReadOnly)) continue;
        for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
            if (!l.isEmpty()) all << l;
    }
    all.removeDuplicates();
    all.sort();
    QFile out(QStringLiteral("%1/readability_%2.txt").arg(dir, look));
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write((all.join('\n') + '\n').toUtf8());
}

}  // namespace readability
