// Numbers, colours, texts and paths of the Helper namespace.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "imageio/helper.h"

namespace Helper {

namespace {

// Half away from zero in double (float sums like 0.49999997f + 0.5f would
// round up), saturated at the int range, NaN giving 0.
int RoundDoubleToInt(double v)
{
    if (std::isnan(v)) return 0;
    const double r = v >= 0.0 ? std::floor(v + 0.5) : std::ceil(v - 0.5);
    if (r >= double(INT_MAX)) return INT_MAX;
    if (r <= double(INT_MIN)) return INT_MIN;
    return int(r);
}

int TruncDoubleToInt(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= double(INT_MAX)) return INT_MAX;
    if (v <= double(INT_MIN)) return INT_MIN;
    return int(v);
}

template <typename T>
T ClampBetween(T v, T a, T b)
{
    return a <= b ? std::clamp(v, a, b) : std::clamp(v, b, a);
}

QString FieldAt(const QString& s, int pos, int len)
{
    return s.mid(pos, len).leftJustified(len, QLatin1Char('0'), true);
}

}  // namespace

int RoundToInt(float v) { return RoundDoubleToInt(double(v)); }
int RoundToInt(double v) { return RoundDoubleToInt(v); }

float RoundToDecimals(float v, uint n)
{
    if (n > 8 || !std::isfinite(v)) return v;
    const double p = std::pow(10.0, double(n));
    const double x = double(v) * p;
    const double r = x >= 0.0 ? std::floor(x + 0.5) : std::ceil(x - 0.5);
    return float(r / p);
}

int RoundToMultiple(int v, int iStep, bool bUp)
{
    if (iStep < 1) return v;
    const int rem = v % iStep;
    if (rem < 1) return v;
    // Upwards to the next multiple (for step 2 the next even number).
    const int64_t r = bUp ? int64_t(v) + (iStep - rem) : int64_t(v) - rem;
    return int(std::clamp<int64_t>(r, 0, INT_MAX));
}

float LogBase(float fBase, float fValue)
{
    if (!(fBase > 1.0f) || !(fValue >= 1.0f)) return 0.0f;
    return float(std::log(double(fValue)) / std::log(double(fBase)));
}

float SquaredDistance(const QPointF& a, const QPointF& b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    return float(dx * dx + dy * dy);
}

float Distance(const QPointF& a, const QPointF& b) { return std::sqrt(SquaredDistance(a, b)); }

bool IsInRange(int v, int iMin, int iMax) { return iMin <= iMax && v >= iMin && v <= iMax; }

bool IsValidIndex(int i, uint uiCount) { return uiCount > 0 && i >= 0 && uint(i) <= uiCount - 1; }

bool FloatEqual(float a, float b) { return std::fabs(a - b) < 1.1920929e-6f; }

uint NumberOfDigits(int n)
{
    uint64_t a = n < 0 ? uint64_t(-int64_t(n)) : uint64_t(n);
    uint digits = 1;
    while (a >= 10) {
        a /= 10;
        ++digits;
    }
    return digits;
}

QPoint ToPoint(const QPointF& p, bool bRound)
{
    if (bRound) return QPoint(RoundDoubleToInt(p.x()), RoundDoubleToInt(p.y()));
    return QPoint(TruncDoubleToInt(p.x()), TruncDoubleToInt(p.y()));
}

bool IsRectLargerThan(const QRect& r, const QSize& s)
{
    return r.isValid() && r.width() > s.width() && r.height() > s.height();
}

QSize MinSize(const QSize& a, const QSize& b) { return QSize(std::min(a.width(), b.width()), std::min(a.height(), b.height())); }
QSize MaxSize(const QSize& a, const QSize& b) { return QSize(std::max(a.width(), b.width()), std::max(a.height(), b.height())); }
QPoint MinSize(const QPoint& a, const QPoint& b) { return QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())); }
QPoint MaxSize(const QPoint& a, const QPoint& b) { return QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())); }

QPoint ClampPoint(const QPoint& p, const QPoint& c1, const QPoint& c2)
{
    return QPoint(ClampBetween(p.x(), c1.x(), c2.x()), ClampBetween(p.y(), c1.y(), c2.y()));
}

QPointF ClampPointF(const QPointF& p, const QPointF& c1, const QPointF& c2)
{
    return QPointF(ClampBetween(p.x(), c1.x(), c2.x()), ClampBetween(p.y(), c1.y(), c2.y()));
}

void ClampRectToRect(QRect& r, const QRect& bounds)
{
    const int l = ClampBetween(r.left(), bounds.left(), bounds.right());
    const int rt = ClampBetween(r.right(), bounds.left(), bounds.right());
    const int t = ClampBetween(r.top(), bounds.top(), bounds.bottom());
    const int b = ClampBetween(r.bottom(), bounds.top(), bounds.bottom());
    r.setCoords(l, t, rt, b);
}

QSizeF AdjustAspectRatioF(const QSizeF& s, const QSizeF& target, int iMode)
{
    if (!(s.width() > 0) || !(s.height() > 0) || !(target.width() > 0) || !(target.height() > 0)) return s;
    const double t = target.width() / target.height();
    const double r = s.width() / s.height();
    if (iMode == 1) return QSizeF(s.width(), s.width() / t);
    if (iMode == 2) return QSizeF(t * s.height(), s.height());
    if (r > t) return QSizeF(t * s.height(), s.height());
    if (t > r) return QSizeF(s.width(), s.width() / t);
    return s;
}

QSize AdjustAspectRatio(const QSize& s, const QSize& target, int iMode)
{
    const QSizeF f = AdjustAspectRatioF(QSizeF(s), QSizeF(target), iMode);
    return QSize(RoundDoubleToInt(f.width()), RoundDoubleToInt(f.height()));
}

int Interpolate(int a, int b, float t)
{
    const double v = double(a) + (double(b) - double(a)) * double(t);
    return ClampBetween(RoundDoubleToInt(v), a, b);
}

ushort InterpolateUShort(ushort a, ushort b, float t) { return ushort(Interpolate(a, b, t)); }

int InterpolateTriangle(int a, int b, float t)
{
    float w;
    if (!(t >= 0.0f))
        w = 0.0f;  // also NaN
    else if (t <= 0.5f)
        w = 2.0f * t;
    else
        w = 1.0f - (std::min(t, 1.0f) - 0.5f) * 2.0f;
    return Interpolate(a, b, w);
}

QColor InterpolateColor(const QColor& a, const QColor& b, float t)
{
    return QColor(Interpolate(a.red(), b.red(), t), Interpolate(a.green(), b.green(), t),
                  Interpolate(a.blue(), b.blue(), t), Interpolate(a.alpha(), b.alpha(), t));
}

QColor InterpolateColorTriangle(const QColor& a, const QColor& b, float t)
{
    return QColor(InterpolateTriangle(a.red(), b.red(), t), InterpolateTriangle(a.green(), b.green(), t),
                  InterpolateTriangle(a.blue(), b.blue(), t), InterpolateTriangle(a.alpha(), b.alpha(), t));
}

int WrapToRange(int v, int iMin, int iMax)
{
    const int64_t n = int64_t(iMax) - iMin + 1;
    int64_t x = v;
    if (n > 0) {
        if (x < iMin) x += ((int64_t(iMin) - x + n - 1) / n) * n;
        if (x > iMax) x -= ((x - iMax + n - 1) / n) * n;
    }
    return int(ClampBetween<int64_t>(x, iMin, iMax));
}

float NormalizeAngle(float fDeg)
{
    if (!std::isfinite(fDeg)) return 0.0f;
    if (fDeg < 0.0f)
        fDeg += std::ceil(-fDeg / 360.0f) * 360.0f;
    else if (fDeg > 360.0f)
        fDeg += std::floor((360.0f - fDeg) / 360.0f) * 360.0f;
    else if (fDeg == 360.0f)
        fDeg = 0.0f;
    return std::clamp(fDeg, 0.0f, 360.0f);
}

float AngleBetweenPoints(const QPointF& a, const QPointF& b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    if (std::fabs(dx) <= 1e-12 && std::fabs(dy) <= 1e-12) return 0.0f;
    return NormalizeAngle(float(std::atan2(-dy, dx)) * 57.2957763671875f);
}

float PhaseFraction(float a, float b, float fPhase)
{
    if (!(a > 0.0f) || !(b > 0.0f)) return 0.0f;
    float x = a / b;
    if (fPhase > 0.0f) x = (x - std::floor(x)) + fPhase;
    if (std::isnan(x)) return 0.0f;  // an infinite quotient has no phase
    return std::clamp(x, 0.0f, 1.0f);
}

QRgb ToGray(QRgb c)
{
    const int g = (11 * qRed(c) + 16 * qGreen(c) + 5 * qBlue(c)) >> 5;
    return qRgba(g, g, g, qAlpha(c));
}

bool ConvertToGray(QImage& image)
{
    if (image.isNull()) return false;
    if (image.depth() != 32 || image.bytesPerLine() != qsizetype(image.width()) * 4) return true;
    QRgb* p = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype n = qsizetype(image.width()) * image.height();
    for (qsizetype i = 0; i < n; ++i) p[i] = ToGray(p[i]);
    return true;
}

uint ColorDistance(const QColor& a, const QColor& b)
{
    return uint(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()));
}

QColor SaturateColor(const QColor& c)
{
    if (c.spec() != QColor::Rgb) return c;
    const float m = std::max({c.redF(), c.greenF(), c.blueF()});
    if (!(m > 0.0f)) return c;
    const float k = 1.0f / m;
    QColor out;
    out.setRgbF(std::clamp(c.redF() * k, 0.0f, 1.0f), std::clamp(c.greenF() * k, 0.0f, 1.0f),
                std::clamp(c.blueF() * k, 0.0f, 1.0f), c.alphaF());
    return out;
}

QRgb CompressColorRange(QRgb c, float fAmount)
{
    const float a = (fAmount >= 0.0f ? std::min(fAmount, 1.0f) : 0.0f) * 256.0f;
    const float lo = (256.0f - a) / 2.0f;
    const float hi = 256.0f - lo;
    auto map = [&](int ch) {
        const float v = std::clamp(float(ch) / 256.0f * (hi - lo) + lo, lo, hi);
        return std::clamp(RoundDoubleToInt(v), 0, 255);
    };
    return qRgba(map(qRed(c)), map(qGreen(c)), map(qBlue(c)), qAlpha(c));
}

void ConvertARGB32ToRGB48(const QSize* pSize, const uchar* pSrc, ushort* pDst)
{
    if (!pSize || !pSrc || !pDst || pSize->height() < 1 || pSize->width() < 1) return;
    const size_t n = size_t(pSize->width()) * size_t(pSize->height());
    for (size_t i = 0; i < n; ++i) {
        const uchar* s = pSrc + i * 4;
        ushort* d = pDst + i * 3;
        d[0] = ushort(s[2] * 257);
        d[1] = ushort(s[1] * 257);
        d[2] = ushort(s[0] * 257);
    }
}

QString Translate(const QString& strContext, const QString& strKey)
{
    if (strContext.isEmpty() || strKey.isEmpty()) return QString();
    // Qt 6 reads translation keys as UTF-8; Latin-1 bytes would turn umlauts into U+FFFD.
    const QByteArray ctx = strContext.toUtf8(), key = strKey.toUtf8();
    return QCoreApplication::translate(ctx.constData(), key.constData());
}

QString RemoveBlanks(const QString& s) { return s.simplified().remove(QLatin1Char(' ')); }

QString PadRight(const QString& s, int n, QChar c) { return n <= 0 ? s : s.leftJustified(n, c, false); }

QString Quoted(const QString& s)
{
    const QString q(QLatin1Char('"'));
    return QStringLiteral("%1%2%3").arg(q, s, q);
}

QString ComposeFileName(const QString& strBase, const QString& strExt)
{
    if (strBase.isEmpty() || strExt.isEmpty()) return QString();
    return strBase + QLatin1Char('.') + strExt;
}

QString MSecsToTimeText(int iMSecs)
{
    if (iMSecs < 0) return QString();
    const int h = iMSecs / 3600000;
    const int m = (iMSecs - h * 3600000) / 60000;
    const int rest = iMSecs - h * 3600000 - m * 60000;
    const int s = rest / 1000;
    const int z = rest % 1000;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'))
        .arg(z, 3, 10, QLatin1Char('0'));
}

int TimeTextToMSecs(const QString& s)
{
    if (s.isEmpty()) return 0;
    bool ok = false;
    auto field = [&](int pos, int len) {
        const int v = FieldAt(s, pos, len).toInt(&ok);
        return ok ? v : 0;
    };
    const int h = field(0, 2), m = field(3, 2), sec = field(6, 2), z = field(9, 3);
    if (h < 0 || m < 0 || sec < 0 || z < 0) return 0;
    return ((h * 60 + m) * 60 + sec) * 1000 + z;
}

bool HasFileExtension(const QString& p)
{
    const int slash = int(p.lastIndexOf(QLatin1Char('/')));
    return slash >= 1 && p.indexOf(QLatin1Char('.'), slash + 1) >= 0;
}

QString GetFolderOfPath(const QString& p)
{
    return HasFileExtension(p) ? p.left(p.lastIndexOf(QLatin1Char('/'))) : QString();
}

QString GetFileNameOfPath(const QString& p)
{
    return HasFileExtension(p) ? p.mid(p.lastIndexOf(QLatin1Char('/')) + 1) : QString();
}

QString GetExtension(const QString& p)
{
    const qsizetype dot = p.lastIndexOf(QLatin1Char('.'));
    return dot >= 1 ? p.mid(dot + 1) : QString();
}

QString RemoveExtension(const QString& p)
{
    const qsizetype dot = p.lastIndexOf(QLatin1Char('.'));
    return dot >= 1 ? p.left(dot) : QString();
}

bool FileExists(const QString& p) { return !p.isEmpty() && QFile::exists(p); }

bool FileExistsNotEmpty(const QString& p)
{
    if (p.isEmpty()) return false;
    const QFileInfo fi(p);
    return fi.exists() && fi.size() > 0;
}

bool RemoveFile(const QString& p) { return FileExists(p) && QFile::remove(p); }

QString GetCurrentPath() { return QDir::currentPath(); }

}  // namespace Helper
