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

// The colour with luminance `target` and the same hue: its linear channels
// scaled, and mixed with white where scaling alone would overflow.
QRgb WithLuminance(QRgb c, double target)
{
    target = std::clamp(target, 0.0, 1.0);
    double ch[3] = {Linear(qRed(c)), Linear(qGreen(c)), Linear(qBlue(c))};
    const double l = Luminance(c);
    if (l < 1e-6) {
        for (double& v : ch) v = target;
    } else if (target <= l || std::max({ch[0], ch[1], ch[2]}) * target / l <= 1.0) {
        for (double& v : ch) v *= target / l;
    } else {
        const double a = (1.0 - target) / (1.0 - l);
        for (double& v : ch) v = a * v + (1.0 - a);
    }
    return qRgba(Encoded(ch[0]), Encoded(ch[1]), Encoded(ch[2]), qAlpha(c));
}

// Scales (luminance + 0.05) by k: every contrast ratio between two colours
// moved alike stays as it was (as long as neither reaches black or white).
QRgb Scaled(QRgb c, double k) { return WithLuminance(c, k * (Luminance(c) + 0.05) - 0.05); }

// The luminance nearest to `from` that stands `aim` apart from `ground`, on
// the lighter or darker side; negative when that side has no room.
double Apart(double ground, double aim, bool bLighter)
{
    const double l = bLighter ? aim * (ground + 0.05) - 0.05 : (ground + 0.05) / aim - 0.05;
    return l < 0.0 || l > 1.0 ? -1.0 : l;
}

struct SRegion
{
    std::vector<int> m_Pixels;  // y * width + x
    QRgb m_Extreme = 0;         // the colour that stands out most from the body
};

// The 4-connected regions of opaque pixels where `in` holds that are closed
// in: they touch neither the edge nor a transparent pixel. Regions of fewer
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
                    if (n.x() < 0 || n.y() < 0 || n.x() >= w || n.y() >= h || qAlpha(image.pixel(n)) < kOpaque) {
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

// The regions of another colour than the body that the body encloses: the
// symbols.
std::vector<SRegion> Symbols(const QImage& image, QRgb body)
{
    const double lb = Luminance(body);
    std::vector<SRegion> symbols;
    for (std::vector<int>& pixels : ClosedRegions(image, [&](int x, int y) {
             const QRgb p = image.pixel(x, y);
             return qAlpha(p) >= kOpaque && ChannelDistance(p, body) > kSameColour;
         })) {
        SRegion region;
        double best = 0.0;
        for (int i : pixels) {
            const QRgb c = image.pixel(i % image.width(), i / image.width());
            if (Ratio(Luminance(c), lb) > best) {
                best = Ratio(Luminance(c), lb);
                region.m_Extreme = c;
            }
        }
        region.m_Pixels = std::move(pixels);
        symbols.push_back(std::move(region));
    }
    return symbols;
}

// A sign on a part of the icon that is not the body (the "+" on a disc at a
// page's corner): a region on the far side of the ground from where the icon
// moves that other colours close in. Moved with the icon its part may reach
// black or white and take the sign's contrast along.
std::vector<std::vector<int>> Islands(const QImage& image, double ground, bool bMovedDarker)
{
    constexpr double kMargin = kAim / kIconContrast;
    return ClosedRegions(image, [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        if (qAlpha(p) < kOpaque) return false;
        const double l = Luminance(p) + 0.05;
        return bMovedDarker ? l >= (ground + 0.05) * kMargin : l * kMargin <= ground + 0.05;
    });
}

// The most frequent colour just outside the region.
QRgb Around(const QImage& image, const std::vector<int>& pixels)
{
    const int w = image.width(), h = image.height();
    std::vector<char> in(size_t(w) * size_t(h), 0);
    for (int i : pixels) in[size_t(i)] = 1;
    QHash<QRgb, int> counts;
    for (int i : pixels) {
        const QPoint p(i % w, i / w);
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

// The ink of a symbol: the colour that stands out most from `ground` among
// those it draws often, not the tip of one edge; `ground` when none does.
double InkLuminance(const QImage& image, const std::vector<int>& pixels, double ground)
{
    QHash<QRgb, int> counts;
    for (int i : pixels) ++counts[image.pixel(i % image.width(), i / image.width()) | 0xff000000u];
    const int often = std::max(2, int(pixels.size()) / 40);
    double extreme = ground;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double l = Luminance(it.key());
        if (it.value() >= often && Ratio(l, ground) > Ratio(extreme, ground)) extreme = l;
    }
    return extreme;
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

// The body: the most frequent opaque colour. Of colours exactly as frequent
// (the two halves of a split disc) the one that stands out most from the
// ground is the body: the icon reads by it. Found when it has 6 pixels.
QRgb Body(const QImage& image, QRgb ground, bool* pFound)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) >= kOpaque) ++counts[p | 0xff000000u];
        }
    const double lg = Luminance(ground);
    QRgb body = 0;
    int best = 0;
    double bestRatio = 0.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = Ratio(Luminance(it.key()), lg);
        if (it.value() > best || (it.value() == best && (ratio > bestRatio || (ratio == bestRatio && it.key() < body)))) {
            best = it.value();
            body = it.key();
            bestRatio = ratio;
        }
    }
    *pFound = best >= 6;
    return body;
}

// One pass of FitIconImage.
QImage FitOnce(const QImage& source, QRgb ground)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = image;
    bool bFound = false;
    const QRgb body = Body(image, ground, &bFound);
    if (!bFound) return source;
    const double lg = Luminance(ground);
    const double lb = Luminance(body);
    std::vector<SRegion> symbols = Symbols(image, body);
    bool bChanged = false;

    // The body away from the ground, to the nearer side that has room; the
    // whole icon moves with it.
    double target = lb;
    if (Ratio(lb, lg) < kAim) {
        const double lighter = Apart(lg, kAim, true), darker = Apart(lg, kAim, false);
        const auto cost = [&](double t) { return t < 0.0 ? 1e9 : std::abs(std::log((t + 0.05) / (lb + 0.05))); };
        target = cost(lighter) <= cost(darker) ? lighter : darker;
    }
    // A symbol that cannot stand apart from the body on its own side takes
    // the body along when the body still reads on the ground there.
    for (const SRegion& s : symbols) {
        const double ls = (Luminance(s.m_Extreme) + 0.05) * (target + 0.05) / (lb + 0.05) - 0.05;
        if (Ratio(ls, target) >= kAim) continue;
        const bool bLighter = ls >= target;
        const double room = bLighter ? Apart(1.0, kAim, false) : Apart(0.0, kAim, true);
        if (room >= 0.0 && (bLighter ? target > room : target < room) && Ratio(room, lg) >= kAim) target = room;
        break;
    }
    double k = 1.0;
    std::vector<std::vector<int>> islands;
    if (std::abs(target - lb) > 1e-9) {
        k = (target + 0.05) / (lb + 0.05);
        islands = Islands(image, lg, target < lb);
        MoveColours(image, nullptr, [k](QRgb c) { return Scaled(c, k); });
        bChanged = true;
    }
    // Each symbol apart from the body: on its own side if there is room,
    // else on the other.
    const double lbNow = Luminance(bChanged ? Scaled(body, k) : body);
    for (const SRegion& s : symbols) {
        const double extreme = InkLuminance(image, s.m_Pixels, lbNow);
        if (Ratio(extreme, lbNow) >= kAim) continue;
        double aim = Apart(lbNow, kAim, extreme >= lbNow);
        if (aim < 0.0) aim = Apart(lbNow, kAim, extreme < lbNow);
        if (aim < 0.0) continue;
        const double ks = (aim + 0.05) / (extreme + 0.05);
        MoveColours(image, &s.m_Pixels, [ks](QRgb c) { return Scaled(c, ks); });
        bChanged = true;
    }
    // A sign whose part reached black or white with the move lost its
    // contrast there; as drawn it may stand apart again (the white "+" on a
    // disc that went dark), else it moves apart like the body's symbols.
    for (const std::vector<int>& island : islands) {
        const bool bSymbol = std::any_of(symbols.begin(), symbols.end(), [&](const SRegion& s) {
            return std::find(s.m_Pixels.begin(), s.m_Pixels.end(), island.front()) != s.m_Pixels.end();
        });
        // The body itself closed in by a frame is no sign.
        const bool bBody = std::any_of(island.begin(), island.end(), [&](int i) {
            return (drawn.pixel(i % drawn.width(), i / drawn.width()) | 0xff000000u) == body;
        });
        if (bSymbol || bBody) continue;
        const double la = Luminance(Around(image, island));
        const double extreme = InkLuminance(image, island, la);
        if (Ratio(extreme, la) >= kAim) continue;
        if (Ratio(InkLuminance(drawn, island, la), la) >= kAim) {
            for (int i : island) {
                const int x = i % image.width(), y = i / image.width();
                image.setPixel(x, y, drawn.pixel(x, y));
            }
            continue;
        }
        double aim = Apart(la, kAim, extreme >= la);
        if (aim < 0.0) aim = Apart(la, kAim, extreme < la);
        if (aim < 0.0) continue;
        const double ks = (aim + 0.05) / (extreme + 0.05);
        MoveColours(image, &island, [ks](QRgb c) { return Scaled(c, ks); });
    }
    return bChanged ? image : source;
}

}  // namespace

QImage FitIconImage(const QImage& source, QRgb ground)
{
    // Moving the colours may merge shades into one that then outnumbers the
    // body (dark strokes all lightened to the same grey): that colour is the
    // body now and is fitted in turn.
    QImage image = source;
    for (int pass = 0; pass < 4; ++pass) {
        const QImage fitted = FitOnce(image, ground);
        if (fitted.cacheKey() == image.cacheKey()) break;
        image = fitted;
    }
    return image;
}

namespace {

// The fitted pictures in the active and normal modes; the other modes (the
// inactive form a caller may have drawn) and the theme name of the drawn icon.
class CFittedIconEngine : public QIconEngine
{
public:
    CFittedIconEngine(const QIcon& drawn, const QPixmap& off, const QPixmap& on)
        : m_Drawn(drawn), m_Off(off), m_On(on)
    {
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (mode == QIcon::Disabled || mode == QIcon::Selected) return m_Drawn.pixmap(size, mode, state);
        const QPixmap& p = state == QIcon::On ? m_On : m_Off;
        // Like a plain icon: never blown up, only made smaller.
        if (p.width() <= size.width() && p.height() <= size.height()) return p;
        return p.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return m_Off.size().boundedTo(size); }
    QString iconName() override { return m_Drawn.name(); }
    QString key() const override { return QStringLiteral("fitted"); }
    QIconEngine* clone() const override { return new CFittedIconEngine(m_Drawn, m_Off, m_On); }

private:
    QIcon m_Drawn;
    QPixmap m_Off, m_On;
};

}  // namespace

QIcon FitIcon(const QIcon& drawn, QRgb groundOff, QRgb groundOn, const QSize& size)
{
    if (drawn.isNull() || size.isEmpty()) return drawn;
    const QPixmap off = drawn.pixmap(size, QIcon::Normal, QIcon::Off);
    const QPixmap on = drawn.pixmap(size, QIcon::Normal, QIcon::On);
    if (off.isNull()) return drawn;
    const QImage offImage = off.toImage(), onImage = on.isNull() ? offImage : on.toImage();
    const QImage fittedOff = FitIconImage(offImage, groundOff);
    const QImage fittedOn = FitIconImage(onImage, groundOn);
    if (fittedOff.cacheKey() == offImage.cacheKey() && fittedOn.cacheKey() == onImage.cacheKey()) return drawn;
    return QIcon(new CFittedIconEngine(drawn, QPixmap::fromImage(fittedOff), QPixmap::fromImage(fittedOn)));
}

namespace {

// The properties a fitted widget keeps: its picture as drawn, the key of the
// fitted one it shows and whether its fill may have changed since.
constexpr const char* kDrawn = "iconFitDrawn";
constexpr const char* kFittedKey = "iconFitKey";
constexpr const char* kStale = "iconFitStale";

// The most frequent colour in a part of a picture, counted in coarse shades
// first so that a gradient is not outvoted by a one-colour frame.
QRgb Ground(const QImage& image, const QRect& part, QRgb fallback)
{
    const QRect r = part.intersected(image.rect());
    QHash<QRgb, int> buckets, counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) < kOpaque) continue;
            ++buckets[p & 0xfff0f0f0u];
        }
    if (buckets.isEmpty()) return fallback;
    QRgb bucket = 0;
    int best = 0;
    for (auto it = buckets.cbegin(); it != buckets.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            bucket = it.key();
        }
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) >= kOpaque && (p & 0xfff0f0f0u) == bucket) ++counts[p];
        }
    QRgb ground = fallback;
    best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            ground = it.key();
        }
    return ground | 0xff000000u;
}

// What the windows around the widget paint where it is, without the widget.
QImage Behind(QWidget* w)
{
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    std::vector<QWidget*> chain;
    for (QWidget* a = w->parentWidget(); a; a = a->isWindow() ? nullptr : a->parentWidget()) chain.push_back(a);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const QRect source(w->mapTo(*it, QPoint(0, 0)), w->size());
        (*it)->render(&image, QPoint(0, 0), QRegion(source), QWidget::DrawWindowBackground);
    }
    return image;
}

// The button's fill, checked or not, where its icon goes.
QRgb ButtonGround(QAbstractButton* b, const QImage& behind, bool bChecked)
{
    QImage image = behind;
    {
        QPainter p(&image);
        if (auto* tool = qobject_cast<QToolButton*>(b)) {
            QStyleOptionToolButton option;
            option.initFrom(tool);
            option.subControls = QStyle::SC_ToolButton;
            option.toolButtonStyle = Qt::ToolButtonIconOnly;
            if (tool->autoRaise()) option.state |= QStyle::State_AutoRaise;
            if (bChecked) option.state |= QStyle::State_On;
            else option.state |= QStyle::State_Off;
            if (!tool->autoRaise() || bChecked) option.state |= QStyle::State_Raised;
            b->style()->drawComplexControl(QStyle::CC_ToolButton, &option, &p, b);
        } else {
            QStyleOptionButton option;
            option.initFrom(b);
            if (auto* push = qobject_cast<QPushButton*>(b)) {
                if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
                if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
            }
            option.state |= bChecked ? QStyle::State_On : QStyle::State_Off;
            if (!bChecked) option.state |= QStyle::State_Raised;
            b->style()->drawControl(QStyle::CE_PushButton, &option, &p, b);
        }
    }
    const QRgb fallback = b->palette().color(b->backgroundRole()).rgb();
    return Ground(image, b->rect().adjusted(3, 3, -3, -3), fallback);
}

void FitButton(QAbstractButton* b)
{
    const QIcon current = b->icon();
    if (current.isNull() || b->iconSize().width() > kLargestIcon || b->iconSize().height() > kLargestIcon) return;
    if (current.cacheKey() != b->property(kFittedKey).toLongLong()) b->setProperty(kDrawn, QVariant::fromValue(current));
    const QIcon drawn = b->property(kDrawn).value<QIcon>();
    const QImage behind = Behind(b);
    const QRgb off = ButtonGround(b, behind, false);
    const QRgb on = b->isCheckable() ? ButtonGround(b, behind, true) : off;
    const QIcon shown = FitIcon(drawn, off, on, b->iconSize());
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
    const QImage fitted = FitIconImage(image, Ground(behind, behind.rect(), fallback));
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
// the event loop later: a new style or palette only marks the widget, its
// next paint (the window's own or a grab) fits it first and then draws the
// fitted icon. The fill is read then, when every widget has its new style.
class CIconFitter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if (t != QEvent::Show && t != QEvent::StyleChange && t != QEvent::PaletteChange && t != QEvent::Paint)
            return false;
        if (!Fits(o)) return false;
        auto* w = static_cast<QWidget*>(o);
        if (t == QEvent::StyleChange || t == QEvent::PaletteChange) {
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

void FitIconsToTheirGround()
{
    static QPointer<CIconFitter> fitter;
    if (fitter || !qApp) return;
    fitter = new CIconFitter(qApp);
    qApp->installEventFilter(fitter);
}

}  // namespace GUI
