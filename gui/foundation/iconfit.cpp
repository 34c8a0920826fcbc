#include "gui/foundation/iconfit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHash>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

namespace GUI {

namespace {

// Aimed above the need: the 8-bit colours round the aim away, and the fill
// read beside the icon differs a little from the fill under it.
constexpr double kAim = kIconContrast + 0.5;
// Larger pictures are not icons but pictures of the photo or a preview.
constexpr int kLargestIcon = 64;
// A pixel counts as the icon's shape from this opacity on.
constexpr int kOpaque = 200;
// Colours within this channel distance of the body are the body's shading.
constexpr int kSameColour = 40;
// An icon reads when its outline stands out but for a few corner pixels
// (the zoom-size icons' dark frame on a light fill), when a third of its
// shape does (their light field on a dark fill), or an eighth of it spread
// over a third of the icon's extent: a letter across it (the logo's letter
// on the dark fills: 13 to 19 in 100 of its pixels over 36 in 100 of its
// extent; the browser icon's one readable pane on a hover fill is 11 in 100
// over 11, a page's dark square in its middle 25 in 100 over 25).
constexpr double kOutlineShare = 0.75;
constexpr double kLargePart = 1.0 / 3.0;
constexpr double kSpreadPart = 1.0 / 8.0;
constexpr double kSpreadExtent = 1.0 / 3.0;
// A part of a picture in a colour of its own: OKLCh chroma from this on
// (frames and greys have less), hues this close to the part's own.
constexpr double kChromatic = 0.05;
constexpr double kSameHue = 30.0 * std::numbers::pi / 180.0;
// A colour of its own moves no further towards white or black than where it
// still shows this much chroma: its hue stays seen (0.02 in OKLab is about
// the least a person tells apart; the rest covers 8-bit rounding).
constexpr double kKeptChroma = 0.03;

// ---- colours --------------------------------------------------------------

double Linear(int v)
{
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

int Encoded(double l)
{
    l = std::clamp(l, 0.0, 1.0);
    const double s = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
    return int(std::lround(s * 255.0));
}

double Luminance(QRgb c)
{
    return 0.2126 * Linear(qRed(c)) + 0.7152 * Linear(qGreen(c)) + 0.0722 * Linear(qBlue(c));
}

double Ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

int ChannelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// OKLab: lightness moves there keep hue and look even.
struct SLab
{
    double m_L = 0.0, m_A = 0.0, m_B = 0.0;
};

SLab LabOf(QRgb c)
{
    const double r = Linear(qRed(c)), g = Linear(qGreen(c)), b = Linear(qBlue(c));
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

// The linear sRGB channels of a Lab colour; false when it lies outside sRGB.
bool LinearOf(const SLab& lab, double* rgb)
{
    const double l = std::pow(lab.m_L + 0.3963377774 * lab.m_A + 0.2158037573 * lab.m_B, 3.0);
    const double m = std::pow(lab.m_L - 0.1055613458 * lab.m_A - 0.0638541728 * lab.m_B, 3.0);
    const double s = std::pow(lab.m_L - 0.0894841775 * lab.m_A - 1.2914855480 * lab.m_B, 3.0);
    rgb[0] = 4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s;
    rgb[1] = -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s;
    rgb[2] = -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s;
    constexpr double kSlack = 1e-7;
    return std::all_of(rgb, rgb + 3, [](double v) { return v >= -kSlack && v <= 1.0 + kSlack; });
}

double Chroma(const SLab& lab) { return std::hypot(lab.m_A, lab.m_B); }

// The lightness nearest to `lightness` at which sRGB holds the hue of `lab`
// with kKeptChroma, searched from the colour's own lightness.
double KeepingHue(const SLab& lab, double ca, double cb, double lightness)
{
    double rgb[3];
    const auto fits = [&](double l) { return LinearOf({l, ca * kKeptChroma, cb * kKeptChroma}, rgb); };
    if (fits(lightness)) return lightness;
    double in = lab.m_L, out = lightness;
    for (int i = 0; i < 20; ++i) {
        const double mid = (in + out) / 2.0;
        (fits(mid) ? in : out) = mid;
    }
    return in;
}

// The colour of lightness `lightness` with the hue of `c` and as much of its
// chroma as sRGB holds there; a colour of its own keeps its hue seen (it
// stops where sRGB holds no more than kKeptChroma of it). The alpha stays.
QRgb WithLightness(QRgb c, double lightness)
{
    const SLab lab = LabOf(c);
    const double chroma = Chroma(lab);
    const double ca = chroma > 1e-9 ? lab.m_A / chroma : 0.0, cb = chroma > 1e-9 ? lab.m_B / chroma : 0.0;
    if (chroma >= kChromatic) lightness = KeepingHue(lab, ca, cb, std::clamp(lightness, 0.0, 1.0));
    if (lightness <= 0.0) return qRgba(0, 0, 0, qAlpha(c));
    if (lightness >= 1.0) return qRgba(255, 255, 255, qAlpha(c));
    double rgb[3];
    const auto fits = [&](double with) { return LinearOf({lightness, ca * with, cb * with}, rgb); };
    if (!fits(chroma)) {
        double in = 0.0, out = chroma;
        for (int i = 0; i < 20; ++i) {
            const double mid = (in + out) / 2.0;
            (fits(mid) ? in : out) = mid;
        }
        fits(in);
    }
    return qRgba(Encoded(rgb[0]), Encoded(rgb[1]), Encoded(rgb[2]), qAlpha(c));
}

// The colour with its lightness moved by `step`, hue kept.
QRgb Stepped(QRgb c, double step)
{
    if (qAlpha(c) == 0 || std::abs(step) < 1e-9) return c;
    return WithLightness(c, LabOf(c).m_L + step);
}

// The lightness step that takes `c`, with its hue, to luminance `target`:
// the least step up to reach it, or the least step down to get below it.
double StepTo(QRgb c, double target, bool bLighter)
{
    const double from = LabOf(c).m_L;
    double lo = bLighter ? from : 0.0, hi = bLighter ? 1.0 : from;
    for (int i = 0; i < 24; ++i) {
        const double mid = (lo + hi) / 2.0;
        const double y = Luminance(WithLightness(c, mid));
        if (bLighter) (y >= target ? hi : lo) = mid;
        else (y <= target ? lo : hi) = mid;
    }
    return (bLighter ? hi : lo) - from;
}

// The luminance that stands `aim` apart from every ground, on the lighter or
// the darker side; negative when that side has no room.
double Apart(const std::vector<double>& grounds, double aim, bool bLighter)
{
    double l = bLighter ? 0.0 : 1.0;
    for (double g : grounds)
        l = bLighter ? std::max(l, aim * (g + 0.05) - 0.05) : std::min(l, (g + 0.05) / aim - 0.05);
    return l < 0.0 || l > 1.0 ? -1.0 : l;
}

// ---- the icon's shape and its parts -----------------------------------------

QPoint At(const QImage& image, int i) { return QPoint(i % image.width(), i / image.width()); }
QRgb Pixel(const QImage& image, int i) { return image.pixel(i % image.width(), i / image.width()); }

bool Opaque(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) >= kOpaque; }

// The pixels of the icon's shape, those of them beside the ground (its
// outline: next to a see-through pixel or the edge), those where a colour
// meets the ground (the outline, and inside a soft edge, whose outline is
// a blend of the colour within and the ground, the pixels within) and the
// shape's extent.
struct SShape
{
    std::vector<int> m_Pixels;
    std::vector<char> m_Outline;  // per pixel of the image
    std::vector<char> m_Meets;    // per pixel of the image
    std::vector<int> m_Rim;       // per pixel that meets the ground within a soft edge: its rim pixel
    QRect m_Box;
};

// Whether `c` is a blend of `inner` and `outer`, as the smoothed rim of a
// shape is of the colour within and the soft edge beyond; a frame drawn in a
// colour of its own is not.
bool Blend(QRgb c, QRgb inner, QRgb outer)
{
    const double d[3] = {double(qRed(outer) - qRed(inner)), double(qGreen(outer) - qGreen(inner)),
                         double(qBlue(outer) - qBlue(inner))};
    const double v[3] = {double(qRed(c) - qRed(inner)), double(qGreen(c) - qGreen(inner)),
                         double(qBlue(c) - qBlue(inner))};
    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    if (dd < 1.0) return false;
    const double t = (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / dd;
    if (t < 0.1 || t > 0.95) return false;
    constexpr double kOff = 6.0;
    return std::abs(v[0] - t * d[0]) <= kOff && std::abs(v[1] - t * d[1]) <= kOff && std::abs(v[2] - t * d[2]) <= kOff;
}

SShape ShapeOf(const QImage& image)
{
    SShape shape;
    const int w = image.width(), h = image.height();
    shape.m_Outline.assign(size_t(w) * size_t(h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!Opaque(image, x, y)) continue;
            shape.m_Pixels.push_back(y * w + x);
            shape.m_Box |= QRect(x, y, 1, 1);
            bool bOutline = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            for (const QPoint& n : {QPoint(x + 1, y), QPoint(x - 1, y), QPoint(x, y + 1), QPoint(x, y - 1)})
                if (!bOutline && !Opaque(image, n.x(), n.y())) bOutline = true;
            shape.m_Outline[size_t(y) * w + x] = bOutline;
        }
    shape.m_Meets = shape.m_Outline;
    shape.m_Rim.assign(shape.m_Outline.size(), -1);
    for (int i : shape.m_Pixels) {
        const QPoint p(i % w, i / w);
        if (shape.m_Outline[size_t(i)]) continue;
        for (const QPoint& n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
            const QPoint beyond = n + (n - p);
            if (!shape.m_Outline[size_t(n.y()) * w + n.x()] || !image.rect().contains(beyond) ||
                qAlpha(image.pixel(beyond)) == 0 || Opaque(image, beyond.x(), beyond.y()))
                continue;
            if (!Blend(image.pixel(n), image.pixel(p), image.pixel(beyond))) continue;
            shape.m_Meets[size_t(i)] = 1;
            shape.m_Rim[size_t(i)] = n.y() * w + n.x();
        }
    }
    return shape;
}

// The colour a pixel of the icon shows on the ground: blended with it where
// it is partly see-through.
QRgb Shown(QRgb c, QRgb ground)
{
    const int a = qAlpha(c);
    const auto mix = [a](int v, int g) { return (v * a + g * (255 - a) + 127) / 255; };
    return qRgb(mix(qRed(c), qRed(ground)), mix(qGreen(c), qGreen(ground)), mix(qBlue(c), qBlue(ground)));
}

// The contrast of a pixel of the icon, as shown, to the ground.
double ShownRatio(QRgb c, QRgb ground) { return Ratio(Luminance(Shown(c, ground)), Luminance(ground)); }

// Whether the icon stands out from the ground by its outline or by a large
// part of its shape (see kOutlineShare and the parts after it).
bool ReadsOn(const QImage& image, const SShape& shape, QRgb ground, double ratio)
{
    if (shape.m_Pixels.size() < 6) return true;
    QHash<QRgb, bool> standing;
    int stand = 0, outline = 0, outlineStand = 0;
    QRect box;
    for (int i : shape.m_Pixels) {
        const QRgb c = Pixel(image, i);
        auto it = standing.find(c);
        if (it == standing.end()) it = standing.insert(c, ShownRatio(c, ground) >= ratio);
        const bool bOutline = shape.m_Outline[size_t(i)];
        outline += bOutline;
        if (!it.value()) continue;
        ++stand;
        outlineStand += bOutline;
        box |= QRect(At(image, i), QSize(1, 1));
    }
    const double n = double(shape.m_Pixels.size());
    const double extent = double(box.width()) * box.height() / (double(shape.m_Box.width()) * shape.m_Box.height());
    return (outline > 0 && outlineStand >= kOutlineShare * outline) || stand >= kLargePart * n ||
           (stand >= kSpreadPart * n && extent >= kSpreadExtent);
}

bool Reads(const QImage& image, const SShape& shape, const std::vector<QRgb>& grounds, double ratio)
{
    return std::all_of(grounds.begin(), grounds.end(), [&](QRgb g) { return ReadsOn(image, shape, g, ratio); });
}

// The body: the most frequent opaque colour. Of colours exactly as frequent
// (the two halves of a split disc) the one that stands out most from the
// ground is the body: the icon reads by it.
QRgb Body(const QImage& image, const SShape& shape, double ground)
{
    QHash<QRgb, int> counts;
    for (int i : shape.m_Pixels) ++counts[Pixel(image, i) | 0xff000000u];
    QRgb body = 0;
    int best = 0;
    double bestRatio = 0.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = Ratio(Luminance(it.key()), ground);
        if (it.value() > best || (it.value() == best && (ratio > bestRatio || (ratio == bestRatio && it.key() < body)))) {
            best = it.value();
            body = it.key();
            bestRatio = ratio;
        }
    }
    return body;
}

// The 4-connected regions of opaque pixels where `in` holds that are closed
// in: they touch neither the edge nor a see-through pixel. Regions of fewer
// than 3 pixels are left out.
template <class In>
std::vector<std::vector<int>> ClosedRegions(const QImage& image, In in)
{
    const int w = image.width(), h = image.height();
    std::vector<char> seen(size_t(w) * size_t(h), 0);
    std::vector<std::vector<int>> regions;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[size_t(y0) * w + x0] || !in(x0, y0)) continue;
            std::vector<int> pixels;
            bool bClosed = true;
            std::vector<QPoint> stack{QPoint(x0, y0)};
            seen[size_t(y0) * w + x0] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                pixels.push_back(p.y() * w + p.x());
                for (const QPoint& n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    if (n.x() < 0 || n.y() < 0 || n.x() >= w || n.y() >= h || !Opaque(image, n.x(), n.y())) {
                        bClosed = false;
                        continue;
                    }
                    if (seen[size_t(n.y()) * w + n.x()] || !in(n.x(), n.y())) continue;
                    seen[size_t(n.y()) * w + n.x()] = 1;
                    stack.push_back(n);
                }
            }
            if (bClosed && pixels.size() >= 3) regions.push_back(std::move(pixels));
        }
    return regions;
}

// The signs of the icon: the regions of another colour than the body that
// the body encloses, and regions clearly lighter or darker than the ground
// that other colours close in (the "+" on a disc at a page's corner): moved
// with their part they may lose their contrast to it.
std::vector<std::vector<int>> Signs(const QImage& image, QRgb body, double ground)
{
    std::vector<std::vector<int>> signs = ClosedRegions(image, [&](int x, int y) {
        return Opaque(image, x, y) && ChannelDistance(image.pixel(x, y), body) > kSameColour;
    });
    std::vector<char> inSign(size_t(image.width()) * size_t(image.height()), 0);
    for (const std::vector<int>& s : signs)
        for (int i : s) inSign[size_t(i)] = 1;
    constexpr double kMargin = kAim / kIconContrast;
    for (bool bLighter : {true, false})
        for (std::vector<int>& island : ClosedRegions(image, [&](int x, int y) {
                 if (!Opaque(image, x, y)) return false;
                 const double l = Luminance(image.pixel(x, y)) + 0.05;
                 return bLighter ? l >= (ground + 0.05) * kMargin : l * kMargin <= ground + 0.05;
             })) {
            // The body itself closed in by a frame is no sign.
            const bool bBody = std::any_of(island.begin(), island.end(),
                                           [&](int i) { return (Pixel(image, i) | 0xff000000u) == body; });
            if (bBody || inSign[size_t(island.front())]) continue;
            signs.push_back(std::move(island));
        }
    return signs;
}

// The parts of a picture in colours of their own that meet the ground: the
// 4-connected regions of chromatic pixels of about one hue that reach where
// the icon meets the ground, large enough to count (the three dots of a
// colour mode icon, the two halves of a split picture with their frames, a
// blue arrow within the smoothed rim of a white disc).
std::vector<std::vector<int>> Parts(const QImage& image, const SShape& shape)
{
    const int w = image.width(), h = image.height();
    QHash<QRgb, int> counts;
    QHash<QRgb, SLab> labs;
    for (int i : shape.m_Pixels) {
        const QRgb c = Pixel(image, i) | 0xff000000u;
        if (!labs.contains(c)) labs.insert(c, LabOf(c));
        if (Chroma(labs.value(c)) >= kChromatic) ++counts[c];
    }
    std::vector<std::pair<int, QRgb>> seeds;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) seeds.emplace_back(-it.value(), it.key());
    std::sort(seeds.begin(), seeds.end());
    const auto hue = [](const SLab& lab) { return std::atan2(lab.m_B, lab.m_A); };
    std::vector<char> taken(size_t(w) * size_t(h), 0);
    std::vector<std::vector<int>> parts;
    const size_t least = std::max<size_t>(4, shape.m_Pixels.size() / 16);
    for (const auto& [negCount, seed] : seeds) {
        const double seedHue = hue(labs.value(seed));
        const auto belongs = [&](int i) {
            if (taken[size_t(i)] || qAlpha(Pixel(image, i)) < kOpaque) return false;
            const SLab& lab = labs[Pixel(image, i) | 0xff000000u];
            if (Chroma(lab) < kChromatic) return false;
            double d = std::abs(hue(lab) - seedHue);
            if (d > std::numbers::pi) d = 2.0 * std::numbers::pi - d;
            return d <= kSameHue;
        };
        for (int start : shape.m_Pixels) {
            if ((Pixel(image, start) | 0xff000000u) != seed || !belongs(start)) continue;
            std::vector<int> part;
            std::vector<int> stack{start};
            taken[size_t(start)] = 1;
            while (!stack.empty()) {
                const int i = stack.back();
                stack.pop_back();
                part.push_back(i);
                const QPoint p = At(image, i);
                for (const QPoint& n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    if (n.x() < 0 || n.y() < 0 || n.x() >= w || n.y() >= h) continue;
                    const int j = n.y() * w + n.x();
                    if (!belongs(j)) continue;
                    taken[size_t(j)] = 1;
                    stack.push_back(j);
                }
            }
            const bool bMeets = std::any_of(part.begin(), part.end(), [&](int i) { return shape.m_Meets[size_t(i)]; });
            if (bMeets && part.size() >= least) parts.push_back(std::move(part));
        }
    }
    return parts;
}

// The most frequent colour just outside the region.
QRgb Around(const QImage& image, const std::vector<int>& pixels)
{
    const int w = image.width(), h = image.height();
    std::vector<char> in(size_t(w) * size_t(h), 0);
    for (int i : pixels) in[size_t(i)] = 1;
    QHash<QRgb, int> counts;
    for (int i : pixels) {
        const QPoint p = At(image, i);
        for (const QPoint& n : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)})
            if (n.x() >= 0 && n.y() >= 0 && n.x() < w && n.y() < h && !in[size_t(n.y()) * w + n.x()])
                ++counts[image.pixel(n) | 0xff000000u];
    }
    QRgb around = 0;
    int best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best || (it.value() == best && it.key() < around)) {
            best = it.value();
            around = it.key();
        }
    return around;
}

// The ink of a region: the colour that stands out most from `ground` among
// those it draws often, not the tip of one edge; `ground` itself when none does.
QRgb Ink(const QImage& image, const std::vector<int>& pixels, QRgb ground)
{
    QHash<QRgb, int> counts;
    for (int i : pixels) ++counts[Pixel(image, i) | 0xff000000u];
    const int often = std::max(2, int(pixels.size()) / 40);
    const double lg = Luminance(ground);
    QRgb ink = ground;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() >= often && Ratio(Luminance(it.key()), lg) > Ratio(Luminance(ink), lg)) ink = it.key();
    return ink;
}

// The most frequent colour of a region.
QRgb Dominant(const QImage& image, const std::vector<int>& pixels)
{
    QHash<QRgb, int> counts;
    for (int i : pixels) ++counts[Pixel(image, i) | 0xff000000u];
    QRgb dominant = 0;
    int best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best || (it.value() == best && it.key() < dominant)) {
            best = it.value();
            dominant = it.key();
        }
    return dominant;
}

// Each pixel's colour through `move`, the same colour always to the same.
template <typename F>
void MoveColours(QImage& image, const std::vector<int>* pOnly, F move)
{
    QHash<QRgb, QRgb> done;
    const auto one = [&](int x, int y) {
        const QRgb c = image.pixel(x, y);
        if (qAlpha(c) == 0) return;
        auto it = done.find(c);
        if (it == done.end()) it = done.insert(c, move(c));
        image.setPixel(x, y, it.value());
    };
    if (pOnly) {
        for (int i : *pOnly) one(i % image.width(), i / image.width());
        return;
    }
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) one(x, y);
}

// ---- the moves ----------------------------------------------------------------

// The step of lightness that takes `c` apart from every ground: to the side
// with room that is nearer, at the aim or else at the need. False when
// neither side has room.
bool StepApart(QRgb c, const std::vector<double>& grounds, double* pStep)
{
    for (double aim : {kAim, kIconContrast}) {
        bool bFound = false;
        for (bool bLighter : {true, false}) {
            const double target = Apart(grounds, aim, bLighter);
            if (target < 0.0) continue;
            const double step = StepTo(c, target, bLighter);
            if (!bFound || std::abs(step) < std::abs(*pStep)) *pStep = step;
            bFound = true;
        }
        if (bFound) return true;
    }
    return false;
}

// Whether a part vanishes into the ground where it meets it: below the need
// against the ground there (on the outline, or within a soft rim that does
// not stand out from the ground either), its own colour as shown too.
bool Vanishes(const QImage& image, const SShape& shape, const std::vector<int>& part, QRgb ground)
{
    QHash<QRgb, int> counts;
    for (int i : part) ++counts[Pixel(image, i)];
    QRgb own = 0;
    int best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best || (it.value() == best && it.key() < own)) {
            best = it.value();
            own = it.key();
        }
    int meets = 0, stand = 0;
    for (int i : part) {
        if (!shape.m_Meets[size_t(i)]) continue;
        const int rim = shape.m_Rim[size_t(i)];
        if (rim >= 0 && ShownRatio(Pixel(image, rim), ground) >= kIconContrast) continue;
        ++meets;
        stand += ShownRatio(Pixel(image, i), ground) >= kIconContrast;
    }
    return meets > 0 && stand * 2 < meets && ShownRatio(own, ground) < kIconContrast;
}

bool AnyVanishes(const QImage& image, const SShape& shape, const std::vector<std::vector<int>>& parts,
                 const std::vector<QRgb>& grounds)
{
    for (const std::vector<int>& part : parts)
        for (QRgb g : grounds)
            if (Vanishes(image, shape, part, g)) return true;
    return false;
}

// A part that meets the ground and vanishes into it there moves apart from
// every ground with its hue, each part as far as it needs: the three dots of
// a colour mode icon keep as much of their colour as they can. Returns the
// number of pixels moved.
size_t MoveVanishingParts(QImage& image, const SShape& shape, const std::vector<std::vector<int>>& parts,
                          const std::vector<QRgb>& groundColours)
{
    std::vector<double> grounds;
    for (QRgb g : groundColours) grounds.push_back(Luminance(g));
    size_t moved = 0;
    for (const std::vector<int>& part : parts) {
        const bool bVanishes = std::any_of(groundColours.begin(), groundColours.end(),
                                           [&](QRgb g) { return Vanishes(image, shape, part, g); });
        double step = 0.0;
        if (!bVanishes || !StepApart(Dominant(image, part), grounds, &step)) continue;
        MoveColours(image, &part, [step](QRgb c) { return Stepped(c, step); });
        moved += part.size();
    }
    return moved;
}

// A sign that stood out from its surroundings as drawn (3:1, or as far as it
// was drawn when that is less) and no longer does (its part moved, or it
// moved with it): as drawn it may stand out again (the white "+" on a disc
// that went dark), else it moves apart from its surroundings with its hue, on
// its own side where there is room (the white sign of a green disc that
// turned light under the mouse goes dark).
void KeepSigns(QImage& image, const QImage& drawn, const std::vector<std::vector<int>>& signs)
{
    for (const std::vector<int>& sign : signs) {
        const QRgb aroundDrawn = Around(drawn, sign), around = Around(image, sign);
        const double la = Luminance(around);
        const double need =
            std::min(kIconContrast, Ratio(Luminance(Ink(drawn, sign, aroundDrawn)), Luminance(aroundDrawn)));
        const double aim = need * kAim / kIconContrast;
        const QRgb ink = Ink(image, sign, around);
        if (Ratio(Luminance(ink), la) >= need) continue;
        if (Ratio(Luminance(Ink(drawn, sign, around)), la) >= aim) {
            for (int i : sign) image.setPixel(At(image, i), Pixel(drawn, i));
            continue;
        }
        const bool bOwnSide = Luminance(ink) >= la;
        double target = Apart({la}, aim, bOwnSide);
        bool bLighter = bOwnSide;
        if (target < 0.0) {
            bLighter = !bOwnSide;
            target = Apart({la}, aim, bLighter);
        }
        if (target < 0.0) continue;
        const double step = StepTo(ink, target, bLighter);
        MoveColours(image, &sign, [step](QRgb c) { return Stepped(c, step); });
    }
}

// The least step of lightness, up or down, after which `reads` holds for it;
// false when no step does.
template <typename F>
bool LeastStep(F reads, double* pStep)
{
    constexpr int kSteps = 100;
    for (int k = 1; k <= kSteps; ++k) {
        bool bFound = false;
        for (double sign : {1.0, -1.0}) {
            if (!reads(sign * k / double(kSteps))) continue;
            // The least step between the last that did not read and this one.
            double no = sign * (k - 1) / double(kSteps), yes = sign * k / double(kSteps);
            for (int i = 0; i < 12; ++i) {
                const double mid = (no + yes) / 2.0;
                (reads(mid) ? yes : no) = mid;
            }
            if (!bFound || std::abs(yes) < std::abs(*pStep)) *pStep = yes;
            bFound = true;
        }
        if (bFound) return true;
    }
    return false;
}

// The least step of lightness after which the body, moved, stands `ratio`
// apart from every ground.
bool BodyStep(QRgb body, const std::vector<double>& grounds, double ratio, double* pStep)
{
    return LeastStep(
        [&](double step) {
            const double lb = Luminance(Stepped(body, step));
            return std::all_of(grounds.begin(), grounds.end(), [&](double g) { return Ratio(lb, g) >= ratio; });
        },
        pStep);
}

// The least step of lightness after which the outline, moved alone, stands
// `ratio` apart from every ground but for a few corner pixels.
bool OutlineStep(const QImage& image, const std::vector<int>& outline, const std::vector<QRgb>& grounds,
                 double ratio, double* pStep)
{
    QHash<QRgb, int> counts;
    for (int i : outline) ++counts[Pixel(image, i)];
    return !outline.empty() && LeastStep(
                                   [&](double step) {
                                       QHash<QRgb, QRgb> moved;
                                       for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                                           moved.insert(it.key(), Stepped(it.key(), step));
                                       for (QRgb g : grounds) {
                                           int stand = 0;
                                           for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                                               if (ShownRatio(moved.value(it.key()), g) >= ratio) stand += it.value();
                                           if (stand < kOutlineShare * double(outline.size())) return false;
                                       }
                                       return true;
                                   },
                                   pStep);
}

// A fitted picture and whether it reads on every ground with no part that
// vanishes into one.
struct SFit
{
    QImage m_Image;
    bool m_bReads = true;
};

// The icon fitted for every ground at once (the fills one picture of a
// button is shown on), and whether it reads on each, worked out anew. An
// icon that reads keeps its colours but for a part that vanishes into a
// ground. One that does not read first moves those parts alone; where that
// is not enough, or they are most of it, it moves by the least step of
// lightness that makes its body (the whole icon moving) or its outline (the
// outline alone) stand out, and a part that still vanishes moves on. A sign
// that lost its contrast to what it lies on in any of this moves apart from
// it.
SFit FitAnew(const QImage& source, const std::vector<QRgb>& groundColours)
{
    const QImage drawn = source.convertToFormat(QImage::Format_ARGB32);
    const SShape shape = ShapeOf(drawn);
    if (shape.m_Pixels.size() < 6 || groundColours.empty()) return {source, true};
    std::vector<double> grounds;
    for (QRgb g : groundColours) grounds.push_back(Luminance(g));
    const QRgb body = Body(drawn, shape, grounds.front());
    const std::vector<std::vector<int>> parts = Parts(drawn, shape);
    const std::vector<std::vector<int>> signs = Signs(drawn, body, grounds.front());
    // A part is also judged as the picture shows it: an outline moved in a
    // part's hue (the dark rim of an orange field) joins that part, and the
    // two then meet the ground together.
    const auto done = [&](QImage& image) {
        KeepSigns(image, drawn, signs);
        bool bReads = Reads(image, shape, groundColours, kIconContrast) && !AnyVanishes(image, shape, parts, groundColours);
        if (bReads && image != drawn) {
            const SShape shownShape = ShapeOf(image);
            bReads = !AnyVanishes(image, shownShape, Parts(image, shownShape), groundColours);
        }
        return SFit{image == drawn ? source : image, bReads};
    };

    QImage image = drawn;
    std::optional<SFit> first;
    const auto keep = [&](const SFit& fit) {
        if (!first) first = fit;
        return fit.m_bReads;
    };
    if (Reads(drawn, shape, groundColours, kIconContrast)) {
        MoveVanishingParts(image, shape, parts, groundColours);
        if (keep(done(image))) return *first;
    }
    // Parts of a picture that vanish, moved alone, may make it read (the
    // blue arrow on a white disc); when they are most of it, the picture
    // itself does not read and moves as a whole.
    image = drawn;
    const size_t moved = MoveVanishingParts(image, shape, parts, groundColours);
    if (moved > 0 && 2 * moved <= shape.m_Pixels.size() && Reads(image, shape, groundColours, kIconContrast)) {
        const SFit fit = done(image);
        if (keep(fit)) return fit;
    }

    // The whole icon by the step that makes its body stand out, or its
    // outline alone by the step that makes the outline stand out, the less
    // first: a frame moves and what it frames keeps its colours. Where that
    // does not read, the other.
    std::vector<int> outline;
    for (int i : shape.m_Pixels)
        if (shape.m_Outline[size_t(i)]) outline.push_back(i);
    bool bFound = false;
    for (double ratio : {kAim, kIconContrast}) {
        double bodyStep = 0.0, outlineStep = 0.0;
        const bool bBody = BodyStep(body, grounds, ratio, &bodyStep);
        const bool bOutline = OutlineStep(drawn, outline, groundColours, ratio, &outlineStep);
        if (!bBody && !bOutline) continue;
        const bool bBodyFirst = bBody && (!bOutline || std::abs(bodyStep) <= std::abs(outlineStep));
        for (const bool bByBody : {bBodyFirst, !bBodyFirst}) {
            if (bByBody ? !bBody : !bOutline) continue;
            const double step = bByBody ? bodyStep : outlineStep;
            image = drawn;
            MoveColours(image, bByBody ? nullptr : &outline, [step](QRgb c) { return Stepped(c, step); });
            // The outline moved alone stands out all round: a pixel of it
            // that stayed short (a lighter corner where the frame meets a
            // sign) would let what it frames meet the ground there.
            if (!bByBody) {
                std::vector<int> weak;
                for (int i : outline)
                    for (QRgb g : groundColours)
                        if (ShownRatio(Pixel(image, i), g) < kIconContrast) {
                            weak.push_back(i);
                            break;
                        }
                MoveColours(image, &weak, [&](QRgb c) {
                    double apart = 0.0;
                    return StepApart(c, grounds, &apart) ? Stepped(c, apart) : c;
                });
            }
            MoveVanishingParts(image, shape, parts, groundColours);
            const SFit fit = done(image);
            if (keep(fit)) return fit;
        }
        bFound = true;
        break;
    }
    if (bFound) return *first;
    if (first && grounds.size() > 1) return *first;
    if (grounds.size() > 1) return {source, false};
    // No room on either side: as far as it goes, to the side where the
    // body stands out more.
    const double step = Ratio(Luminance(Stepped(body, 1.0)), grounds.front()) >=
                                Ratio(Luminance(Stepped(body, -1.0)), grounds.front())
                            ? 1.0
                            : -1.0;
    image = drawn;
    MoveColours(image, nullptr, [step](QRgb c) { return Stepped(c, step); });
    MoveVanishingParts(image, shape, parts, groundColours);
    return done(image);
}

// A fit depends on the picture's pixels and the grounds alone: the same
// icon on the same fills (a window opened again, a look chosen again, the
// same icon on many buttons) is fitted once. Kept per thread, dropped whole
// when it grows past a few megabytes.
SFit Fit(const QImage& source, const std::vector<QRgb>& groundColours)
{
    struct SKept
    {
        QImage m_Image;  // null when the fit is the picture as drawn
        bool m_bReads = true;
    };
    thread_local QHash<QByteArray, SKept> kept;
    thread_local qsizetype keptBytes = 0;
    constexpr qsizetype kMostBytes = 32 << 20;

    const QImage drawn = source.convertToFormat(QImage::Format_ARGB32);
    const qsizetype row = qsizetype(drawn.width()) * 4;
    QByteArray key;
    key.reserve(8 + row * drawn.height() + qsizetype(groundColours.size() * sizeof(QRgb)));
    const int size[2] = {drawn.width(), drawn.height()};
    key.append(reinterpret_cast<const char*>(size), sizeof(size));
    for (int y = 0; y < drawn.height(); ++y) key.append(reinterpret_cast<const char*>(drawn.constScanLine(y)), row);
    key.append(reinterpret_cast<const char*>(groundColours.data()), qsizetype(groundColours.size() * sizeof(QRgb)));
    if (const auto it = kept.constFind(key); it != kept.cend())
        return {it->m_Image.isNull() ? source : it->m_Image, it->m_bReads};

    const SFit fit = FitAnew(source, groundColours);
    const bool bAsDrawn = fit.m_Image.cacheKey() == source.cacheKey();
    if (keptBytes > kMostBytes) {
        kept.clear();
        keptBytes = 0;
    }
    keptBytes += 2 * key.size();
    kept.insert(key, {bAsDrawn ? QImage() : fit.m_Image, fit.m_bReads});
    return fit;
}

}  // namespace

QImage FitIconImage(const QImage& source, QRgb ground) { return Fit(source, {ground}).m_Image; }

double IconStrength(const QImage& picture, QRgb fill)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const SShape shape = ShapeOf(image);
    if (shape.m_Pixels.size() < 3) return 1.0;
    // The contrast a share of the pixels reaches, as they show on the fill.
    std::vector<double> all, outline;
    for (int i : shape.m_Pixels) {
        const double r = ShownRatio(Pixel(image, i), fill);
        all.push_back(r);
        if (shape.m_Outline[size_t(i)]) outline.push_back(r);
    }
    const auto reached = [](std::vector<double>& ratios, double share) {
        if (ratios.empty()) return 1.0;
        const size_t k = std::min(ratios.size() - 1, size_t(std::ceil(share * double(ratios.size()))) - 1);
        std::nth_element(ratios.begin(), ratios.begin() + std::ptrdiff_t(k), ratios.end(), std::greater<>());
        return ratios[k];
    };
    return std::max(reached(outline, kOutlineShare), reached(all, kLargePart));
}

QImage InactiveIconImage(const QImage& picture, QRgb fill, double twinStrength)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (ShapeOf(image).m_Pixels.size() < 3) return image;
    const double fr = Linear(qRed(fill)), fg = Linear(qGreen(fill)), fb = Linear(qBlue(fill));
    // The picture in greys taken `w` of the way from the fill to them.
    const auto faded = [&](double w) {
        QImage out = image;
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                const double l = Luminance(c | 0xff000000u);
                out.setPixel(x, y,
                             qRgba(Encoded(fr + w * (l - fr)), Encoded(fg + w * (l - fg)), Encoded(fb + w * (l - fb)),
                                   qAlpha(c)));
            }
        return out;
    };
    // The least far that stands out as much as the aim, found by halving.
    const double twin = twinStrength > 0.0 ? twinStrength : IconStrength(image, fill);
    const double aim = std::min(kIconContrast, twin / kInactiveApart);
    double near = 0.0, far = 1.0;
    for (int i = 0; i < 12; ++i) {
        const double mid = 0.5 * (near + far);
        (IconStrength(faded(mid), fill) > aim ? far : near) = mid;
    }
    return faded(near);
}

QImage FitIconImage(const QImage& source, const std::vector<QRgb>& grounds)
{
    const SFit fit = Fit(source, grounds);
    return fit.m_bReads ? fit.m_Image : QImage();
}

namespace {

// The fitted pictures in the active and normal modes, unchecked and checked,
// at rest, under the mouse, pressed and held down: the button the icon is fitted for
// tells at each paint which state it is in, so the first paint in a new
// state shows its picture. Its inactive form, where one is given, is the
// picture at rest made inactive on its fill (InactiveIconImage). The other
// modes and the theme name are the drawn icon's, and so is all but the
// inactive form where the fit moved nothing.
class CFittedIconEngine : public QIconEngine
{
public:
    using SPictures = std::array<QPixmap, SIconGrounds::eSTATES>;
    CFittedIconEngine(const QIcon& drawn, const SPictures& off, const SPictures& on, const QAbstractButton* pButton,
                      const QPixmap& offInactive = QPixmap(), const QPixmap& onInactive = QPixmap(),
                      bool bAsDrawn = false)
        : m_Drawn(drawn), m_Off(off), m_On(on), m_OffInactive(offInactive), m_OnInactive(onInactive),
          m_pButton(const_cast<QAbstractButton*>(pButton)), m_bAsDrawn(bAsDrawn)
    {
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap& inactive = state == QIcon::On ? m_OnInactive : m_OffInactive;
        if (mode == QIcon::Disabled && !inactive.isNull()) return Bounded(inactive, size);
        if (m_bAsDrawn || mode == QIcon::Disabled || mode == QIcon::Selected) return m_Drawn.pixmap(size, mode, state);
        return Bounded((state == QIcon::On ? m_On : m_Off)[size_t(ShownState())], size);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_bAsDrawn ? m_Drawn.actualSize(size, mode, state) : m_Off[0].size().boundedTo(size);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_bAsDrawn ? m_Drawn.availableSizes(mode, state) : QIconEngine::availableSizes(mode, state);
    }
    QString iconName() override { return m_Drawn.name(); }
    QString key() const override { return QStringLiteral("fitted"); }
    QIconEngine* clone() const override
    {
        return new CFittedIconEngine(m_Drawn, m_Off, m_On, m_pButton, m_OffInactive, m_OnInactive, m_bAsDrawn);
    }

private:
    // Like a plain icon: never blown up, only made smaller.
    static QPixmap Bounded(const QPixmap& p, const QSize& size)
    {
        if (p.width() <= size.width() && p.height() <= size.height()) return p;
        return p.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    SIconGrounds::EState ShownState() const
    {
        if (!m_pButton) return SIconGrounds::eREST;
        if (m_pButton->isDown()) return m_pButton->underMouse() ? SIconGrounds::ePRESSED : SIconGrounds::eDOWN;
        if (m_pButton->underMouse()) return SIconGrounds::eHOVER;
        return SIconGrounds::eREST;
    }

    QIcon m_Drawn;
    SPictures m_Off, m_On;
    QPixmap m_OffInactive, m_OnInactive;
    QPointer<QAbstractButton> m_pButton;
    bool m_bAsDrawn = false;
};

// The pictures of one state of the icon for the fills it shows on: the
// picture as drawn on each fill where it reads as drawn (on every shade of
// it); on the others one picture that reads on all of them where there is
// one, else each its own.
std::array<QImage, SIconGrounds::eSTATES> FitStates(const QImage& image,
                                                     const std::vector<QRgb> (&grounds)[SIconGrounds::eSTATES])
{
    std::array<QImage, SIconGrounds::eSTATES> pictures;
    std::vector<size_t> moved;
    std::vector<QRgb> movedShades;
    QHash<QList<QRgb>, SFit> fits;
    for (size_t s = 0; s < SIconGrounds::eSTATES; ++s) {
        const QList<QRgb> key(grounds[s].begin(), grounds[s].end());
        if (!fits.contains(key)) fits.insert(key, Fit(image, grounds[s]));
        const SFit fit = fits.value(key);
        pictures[s] = fit.m_Image;
        if (fit.m_Image.cacheKey() == image.cacheKey()) continue;
        // No picture reads on every shade: the one for the most frequent.
        if (!fit.m_bReads) pictures[s] = Fit(image, {grounds[s].front()}).m_Image;
        moved.push_back(s);
        for (QRgb g : grounds[s])
            if (std::find(movedShades.begin(), movedShades.end(), g) == movedShades.end()) movedShades.push_back(g);
    }
    if (moved.size() > 1) {
        const SFit one = Fit(image, movedShades);
        if (one.m_bReads)
            for (size_t s : moved) pictures[s] = one.m_Image;
    }
    return pictures;
}

}  // namespace

QIcon FitIcon(const QIcon& drawn, const SIconGrounds& grounds, const QSize& size, const QAbstractButton* pButton)
{
    if (drawn.isNull() || size.isEmpty()) return drawn;
    const QPixmap off = drawn.pixmap(size, QIcon::Normal, QIcon::Off);
    const QPixmap on = drawn.pixmap(size, QIcon::Normal, QIcon::On);
    if (off.isNull()) return drawn;
    const QImage offImage = off.toImage(), onImage = on.isNull() ? offImage : on.toImage();
    const auto fittedOff = FitStates(offImage, grounds.m_Off);
    const auto fittedOn = FitStates(onImage, grounds.m_On);
    bool bChanged = false;
    CFittedIconEngine::SPictures offPictures, onPictures;
    for (size_t i = 0; i < SIconGrounds::eSTATES; ++i) {
        bChanged = bChanged || fittedOff[i].cacheKey() != offImage.cacheKey() ||
                   fittedOn[i].cacheKey() != onImage.cacheKey();
        offPictures[i] = fittedOff[i].cacheKey() == offImage.cacheKey() ? off : QPixmap::fromImage(fittedOff[i]);
        onPictures[i] = fittedOn[i].cacheKey() == onImage.cacheKey() && !on.isNull() ? on
                                                                                      : QPixmap::fromImage(fittedOn[i]);
    }
    // A disabled button's inactive form is the fitter's own: the style's
    // would stand out from the fill as much as the active one, or more. (An
    // active button whose icon moved nothing keeps the drawn icon: it is
    // fitted again when disabled.)
    if (!pButton || pButton->isEnabled()) {
        if (!bChanged) return drawn;
        return QIcon(new CFittedIconEngine(drawn, offPictures, onPictures, pButton));
    }
    // Told from the picture the button shows at rest when it is active.
    const auto inactive = [](const QImage& image, const QImage& rest, const std::vector<QRgb>& fill,
                             const std::vector<QRgb> (&active)[SIconGrounds::eSTATES]) {
        const QRgb ground = fill.empty() ? 0xff000000u : fill.front();
        double twin = -1.0;
        if (!active[SIconGrounds::eREST].empty())
            twin = IconStrength(FitStates(image, active)[SIconGrounds::eREST], active[SIconGrounds::eREST].front());
        return QPixmap::fromImage(InactiveIconImage(rest, ground, twin));
    };
    return QIcon(new CFittedIconEngine(
        drawn, offPictures, onPictures, pButton,
        inactive(offImage, fittedOff[SIconGrounds::eREST], grounds.m_Off[SIconGrounds::eREST], grounds.m_ActiveOff),
        inactive(onImage, fittedOn[SIconGrounds::eREST], grounds.m_On[SIconGrounds::eREST], grounds.m_ActiveOn),
        !bChanged));
}

QIcon FitIcon(const QIcon& drawn, QRgb groundOff, QRgb groundOn, const QSize& size)
{
    SIconGrounds grounds;
    for (int s = 0; s < SIconGrounds::eSTATES; ++s) {
        grounds.m_Off[s] = {groundOff};
        grounds.m_On[s] = {groundOn};
    }
    return FitIcon(drawn, grounds, size, nullptr);
}

namespace {

// The properties a fitted widget keeps: its picture as drawn, the key of the
// fitted one it shows, what that was fitted from and whether its fill may
// have changed since.
constexpr const char* kDrawn = "iconFitDrawn";
constexpr const char* kFittedKey = "iconFitKey";
constexpr const char* kFittedFrom = "iconFitFrom";
constexpr const char* kStale = "iconFitStale";

// What a fit is made from, as bytes: the drawn picture's key, its pixels and
// the shades of each fill. A widget that shows the fit of the same is left
// as it is (its icon set anew would make Qt lay out and paint it again).
class CFitInput
{
public:
    void Add(qint64 v) { m_Bytes.append(reinterpret_cast<const char*>(&v), sizeof(v)); }
    void Add(const QImage& image)
    {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        Add(qint64(argb.width()) << 32 | qint64(argb.height()));
        for (int y = 0; y < argb.height(); ++y)
            m_Bytes.append(reinterpret_cast<const char*>(argb.constScanLine(y)), qsizetype(argb.width()) * 4);
    }
    void Add(const std::vector<QRgb>& shades)
    {
        Add(qint64(shades.size()));
        m_Bytes.append(reinterpret_cast<const char*>(shades.data()), qsizetype(shades.size() * sizeof(QRgb)));
    }
    // Whether `w` shows the fit of this very input.
    bool Shown(QWidget* w, qint64 shownKey) const
    {
        return shownKey == w->property(kFittedKey).toLongLong() && w->property(kFittedFrom).toByteArray() == m_Bytes;
    }
    void Keep(QWidget* w) const { w->setProperty(kFittedFrom, m_Bytes); }

private:
    QByteArray m_Bytes;
};

// The shades of a fill from some of its pixels: colours are counted in
// coarse buckets first so that a gradient is not outvoted by a one-colour
// frame; of the winning bucket, its most frequent colour and each other
// one a quarter as frequent or more (the rows of a gradient by the icon).
std::vector<QRgb> Shades(const std::vector<QRgb>& pixels, QRgb fallback)
{
    QHash<QRgb, int> buckets, counts;
    for (QRgb p : pixels)
        if (qAlpha(p) >= kOpaque) ++buckets[p & 0xfff0f0f0u];
    if (buckets.isEmpty()) return {fallback | 0xff000000u};
    QRgb bucket = 0;
    int best = 0;
    // Of buckets as large, the lowest: the same shades in every run.
    for (auto it = buckets.cbegin(); it != buckets.cend(); ++it)
        if (it.value() > best || (it.value() == best && it.key() < bucket)) {
            best = it.value();
            bucket = it.key();
        }
    for (QRgb p : pixels)
        if (qAlpha(p) >= kOpaque && (p & 0xfff0f0f0u) == bucket) ++counts[p | 0xff000000u];
    std::vector<std::pair<int, QRgb>> byCount;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) byCount.emplace_back(-it.value(), it.key());
    std::sort(byCount.begin(), byCount.end());
    std::vector<QRgb> shades;
    for (const auto& [negCount, c] : byCount)
        if (4 * -negCount >= -byCount.front().first) shades.push_back(c);
    return shades;
}

// The pixels of `image` in a part of it.
std::vector<QRgb> PixelsOf(const QImage& image, const QRect& part)
{
    std::vector<QRgb> pixels;
    const QRect r = part.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) pixels.push_back(image.pixel(x, y));
    return pixels;
}

// Whether `a`, rendered with its window background, first fills all of
// `source` (in its own coordinates) opaquely, so that nothing the widgets
// behind it paint shows there: Qt then fills with its window brush, or with
// its own background brush where it fills its background with an opaque one.
bool Covers(const QWidget* a, const QRect& source)
{
    if (a->testAttribute(Qt::WA_OpaquePaintEvent) || a->testAttribute(Qt::WA_NoSystemBackground)) return false;
    if (a->graphicsEffect() || !a->mask().isEmpty() || !a->rect().contains(source)) return false;
    const QPalette& palette = a->palette();
    if (a->autoFillBackground() && palette.brush(a->backgroundRole()).isOpaque()) return true;
    return palette.brush(QPalette::Window).isOpaque();
}

// What the windows around the widget paint where it is, without the widget.
// Each render makes Qt walk the whole window, so the ancestors behind one
// that covers the widget's place (nearly always its parent) are not drawn:
// what they would paint there is painted over.
QImage Behind(QWidget* w)
{
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    std::vector<QWidget*> chain;
    for (QWidget* a = w->parentWidget(); a; a = a->isWindow() ? nullptr : a->parentWidget()) {
        chain.push_back(a);
        if (Covers(a, QRect(w->mapTo(a, QPoint(0, 0)), w->size()))) break;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const QRect source(w->mapTo(*it, QPoint(0, 0)), w->size());
        (*it)->render(&image, QPoint(0, 0), QRegion(source), QWidget::DrawWindowBackground);
    }
    return image;
}

// The button's fill where its icon goes, checked or not, in one of the
// states the mouse brings, drawn by its style as the button draws itself.
std::vector<QRgb> ButtonGround(QAbstractButton* b, const QImage& behind, const QImage& picture, bool bChecked,
                               SIconGrounds::EState state, bool bAsEnabled = false)
{
    QImage image = behind;
    const bool bHover = state == SIconGrounds::eHOVER || state == SIconGrounds::ePRESSED;
    const bool bDown = state == SIconGrounds::ePRESSED || state == SIconGrounds::eDOWN;
    {
        QPainter p(&image);
        if (auto* tool = qobject_cast<QToolButton*>(b)) {
            QStyleOptionToolButton option;
            option.initFrom(tool);
            if (bAsEnabled) option.state |= QStyle::State_Enabled;
            option.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken);
            option.subControls = QStyle::SC_ToolButton;
            option.activeSubControls = bHover ? QStyle::SC_ToolButton : QStyle::SC_None;
            option.toolButtonStyle = Qt::ToolButtonIconOnly;
            if (tool->autoRaise()) option.state |= QStyle::State_AutoRaise;
            option.state |= bChecked ? QStyle::State_On : QStyle::State_Off;
            if (bHover) option.state |= QStyle::State_MouseOver;
            if (bDown) option.state |= QStyle::State_Sunken;
            else if (!bChecked) option.state |= QStyle::State_Raised;
            b->style()->drawComplexControl(QStyle::CC_ToolButton, &option, &p, b);
        } else if (!qobject_cast<QPushButton*>(b)) {
            // A button of its own painting (a dock's float and close
            // buttons): a tool button's panel that rises under the mouse.
            QStyleOptionToolButton option;
            option.initFrom(b);
            if (bAsEnabled) option.state |= QStyle::State_Enabled;
            option.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken);
            option.state |= QStyle::State_AutoRaise;
            if (bHover) option.state |= QStyle::State_MouseOver;
            if (bChecked) option.state |= QStyle::State_On;
            if (bDown) option.state |= QStyle::State_Sunken;
            else if (bHover && !bChecked) option.state |= QStyle::State_Raised;
            b->style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &p, b);
        } else {
            QStyleOptionButton option;
            option.initFrom(b);
            if (bAsEnabled) option.state |= QStyle::State_Enabled;
            option.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken);
            bool bFlat = false;
            if (auto* push = qobject_cast<QPushButton*>(b)) {
                bFlat = push->isFlat();
                if (bFlat) option.features |= QStyleOptionButton::Flat;
                if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
            }
            option.state |= bChecked ? QStyle::State_On : QStyle::State_Off;
            if (bHover) option.state |= QStyle::State_MouseOver;
            if (bDown) option.state |= QStyle::State_Sunken;
            else if (!bFlat) option.state |= QStyle::State_Raised;
            b->style()->drawControl(QStyle::CE_PushButton, &option, &p, b);
        }
    }
    // The fill the icon is seen on: where the picture (centred, as buttons
    // draw it) is see-through and a ring of one pixel around it; a gradient
    // fill is read where the icon lies on it.
    const QRect inner = b->rect().adjusted(3, 3, -3, -3);
    const QRect box = QStyle::alignedRect(b->layoutDirection(), Qt::AlignCenter, picture.size(), b->rect());
    std::vector<QRgb> pixels;
    const QRect around = box.adjusted(-1, -1, 1, 1).intersected(inner);
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (!box.contains(x, y) || qAlpha(picture.pixel(x - box.left(), y - box.top())) == 0)
                pixels.push_back(image.pixel(x, y));
    const QRgb fallback = b->palette().color(b->backgroundRole()).rgb();
    return Shades(pixels.empty() ? PixelsOf(image, inner) : pixels, fallback);
}

void FitButton(QAbstractButton* b)
{
    const QIcon current = b->icon();
    if (current.isNull() || b->iconSize().width() > kLargestIcon || b->iconSize().height() > kLargestIcon) return;
    if (current.cacheKey() != b->property(kFittedKey).toLongLong()) b->setProperty(kDrawn, QVariant::fromValue(current));
    const QIcon drawn = b->property(kDrawn).value<QIcon>();
    const QImage behind = Behind(b);
    const QImage off = drawn.pixmap(b->iconSize(), QIcon::Normal, QIcon::Off).toImage();
    const QImage on = drawn.pixmap(b->iconSize(), QIcon::Normal, QIcon::On).toImage();
    SIconGrounds grounds;
    for (int s = 0; s < SIconGrounds::eSTATES; ++s) {
        const auto state = SIconGrounds::EState(s);
        grounds.m_Off[s] = ButtonGround(b, behind, off, false, state);
        grounds.m_On[s] = b->isCheckable() ? ButtonGround(b, behind, on.isNull() ? off : on, true, state)
                                           : grounds.m_Off[s];
    }
    // A disabled button's fills when it is active, which its inactive icon is told from.
    if (!b->isEnabled())
        for (int s = 0; s < SIconGrounds::eSTATES; ++s) {
            const auto state = SIconGrounds::EState(s);
            grounds.m_ActiveOff[s] = ButtonGround(b, behind, off, false, state, true);
            grounds.m_ActiveOn[s] = b->isCheckable()
                                        ? ButtonGround(b, behind, on.isNull() ? off : on, true, state, true)
                                        : grounds.m_ActiveOff[s];
        }
    CFitInput input;
    input.Add(drawn.cacheKey());
    input.Add(qint64(b->iconSize().width()) << 32 | qint64(b->iconSize().height()));
    input.Add(off);
    input.Add(on);
    for (int s = 0; s < SIconGrounds::eSTATES; ++s) {
        input.Add(grounds.m_Off[s]);
        input.Add(grounds.m_On[s]);
        input.Add(grounds.m_ActiveOff[s]);
        input.Add(grounds.m_ActiveOn[s]);
    }
    input.Add(qint64(b->isEnabled()));
    if (input.Shown(b, current.cacheKey())) return;
    const QIcon shown = FitIcon(drawn, grounds, b->iconSize(), b);
    input.Keep(b);
    b->setProperty(kFittedKey, shown.cacheKey());
    if (shown.cacheKey() != current.cacheKey()) b->setIcon(shown);
}

void FitLabel(QLabel* l)
{
    const QPixmap current = l->pixmap();
    if (current.isNull() || l->hasScaledContents() || current.width() > kLargestIcon ||
        current.height() > kLargestIcon)
        return;
    if (current.cacheKey() != l->property(kFittedKey).toLongLong()) l->setProperty(kDrawn, QVariant::fromValue(current));
    const QPixmap drawn = l->property(kDrawn).value<QPixmap>();
    const QImage behind = Behind(l);
    const QRgb fallback = l->palette().color(l->backgroundRole()).rgb();
    const QImage image = drawn.toImage();
    const std::vector<QRgb> shades = Shades(PixelsOf(behind, behind.rect()), fallback);
    CFitInput input;
    input.Add(drawn.cacheKey());
    input.Add(shades);
    if (input.Shown(l, current.cacheKey())) return;
    input.Keep(l);
    SFit fit = Fit(image, shades);
    if (!fit.m_bReads) fit = Fit(image, {shades.front()});
    const QImage& fitted = fit.m_Image;
    const QPixmap shown = fitted.cacheKey() == image.cacheKey() ? drawn : QPixmap::fromImage(fitted);
    l->setProperty(kFittedKey, shown.cacheKey());
    if (shown.cacheKey() != current.cacheKey()) l->setPixmap(shown);
}

bool Fits(QObject* o)
{
    if (qobject_cast<QCheckBox*>(o) || qobject_cast<QRadioButton*>(o)) return false;
    return qobject_cast<QAbstractButton*>(o) || qobject_cast<QLabel*>(o);
}

void Fit(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w)) FitButton(b);
    else if (auto* l = qobject_cast<QLabel*>(w)) FitLabel(l);
}

// The key of the picture the widget shows now.
qint64 ShownKey(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->icon().isNull() ? 0 : b->icon().cacheKey();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->pixmap().isNull() ? 0 : l->pixmap().cacheKey();
    return 0;
}

// Fits happen before the widget paints in its new state, never a turn of
// the event loop later: a new style or palette, or a widget enabled or
// disabled (a style sheet gives an inactive button a fill of its own), only
// marks the widget, its next paint (the window's own or a grab) fits it
// first and then draws the fitted icon. The fill is read then, when every
// widget has its new style.
class CIconFitter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        const bool bMarks = t == QEvent::StyleChange || t == QEvent::PaletteChange || t == QEvent::EnabledChange;
        if (!bMarks && t != QEvent::Show && t != QEvent::Paint) return false;
        if (!Fits(o)) return false;
        auto* w = static_cast<QWidget*>(o);
        if (bMarks) {
            w->setProperty(kStale, true);
            return false;
        }
        const qint64 key = ShownKey(w);
        if (key == 0) return false;
        if (t == QEvent::Paint && key == w->property(kFittedKey).toLongLong() && !w->property(kStale).toBool())
            return false;
        w->setProperty(kStale, false);
        Fit(w);
        return false;
    }
};

}  // namespace

QImage GroundBehind(QWidget* w) { return Behind(w); }

void FitIconsToTheirGround()
{
    static QPointer<CIconFitter> fitter;
    if (fitter || !qApp) return;
    fitter = new CIconFitter(qApp);
    qApp->installEventFilter(fitter);
}

}  // namespace GUI
