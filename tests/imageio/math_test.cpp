#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QSize>
#include <climits>
#include <cmath>
#include <limits>

#include "imageio/helper.h"
#include "tests/common/test_util.h"

namespace math_test {

using namespace Helper;

TEST(HelperMath, RoundingAndConversionsSaturate)
{
    struct Case {
        double v;
        int expected;
    } cases[] = {
        {-2.5, -3}, {2.5, 3}, {0.49999997, 0}, {-0.4, 0}, {1e20, INT_MAX}, {-1e20, INT_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0}, {std::numeric_limits<double>::infinity(), INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundToInt(float(c.v)), c.expected) << c.v;
        EXPECT_EQ(RoundToInt(c.v), c.expected) << c.v;
    }
    EXPECT_FLOAT_EQ(RoundToDecimals(1.23456f, 2), 1.23f);
    EXPECT_FLOAT_EQ(RoundToDecimals(-1.25f, 1), -1.3f);
    EXPECT_EQ(RoundToDecimals(1.23456f, 9), 1.23456f);
    EXPECT_EQ(RoundToDecimals(3e20f, 0), 3e20f);  // no int on the way

    EXPECT_EQ(ToPoint(QPointF(-1.5, 2.7), true), QPoint(-2, 3));
    EXPECT_EQ(ToPoint(QPointF(-1.5, 2.7), false), QPoint(-1, 2));
    EXPECT_EQ(ToPoint(QPointF(std::nan(""), 1e30), false), QPoint(0, INT_MAX));
}

TEST(HelperMath, IntegerRules)
{
    struct Multiple {
        int v, step;
        bool up;
        int expected;
    } multiples[] = {
        {7, 2, false, 6}, {8, 2, false, 8}, {7, 2, true, 8}, {7, 0, false, 7},
        {7, 3, true, 9}, {7, 3, false, 6}, {-3, 2, false, -3}, {1, 4, false, 0},
    };
    for (const Multiple& m : multiples) EXPECT_EQ(RoundToMultiple(m.v, m.step, m.up), m.expected) << m.v << "/" << m.step;

    struct Wrap {
        int v, lo, hi, expected;
    } wraps[] = {
        {12, 0, 9, 2}, {-1, 0, 9, 9}, {20, 0, 9, 0}, {5, 0, 9, 5}, {-25, 0, 9, 5},
        {INT_MAX, 0, 9, INT_MAX % 10}, {INT_MIN, -5, 5, -5 + int((int64_t(INT_MIN) + 5) % 11 + 11) % 11},
        {7, 5, 3, 5},  // empty range: only clamped
    };
    for (const Wrap& w : wraps) EXPECT_EQ(WrapToRange(w.v, w.lo, w.hi), w.expected) << w.v;

    EXPECT_FALSE(IsValidIndex(0, 0));
    EXPECT_TRUE(IsValidIndex(4, 5));
    EXPECT_FALSE(IsValidIndex(-1, 5));
    EXPECT_FALSE(IsInRange(3, 5, 1));
    EXPECT_TRUE(IsInRange(5, 1, 5));
    struct Digits {
        int n;
        uint d;
    } digits[] = {{0, 1}, {9, 1}, {10, 2}, {-999, 3}, {INT_MIN, 10}};
    for (const Digits& d : digits) EXPECT_EQ(NumberOfDigits(d.n), d.d) << d.n;
}

TEST(HelperMath, InterpolationAnglesAndLogs)
{
    EXPECT_EQ(Interpolate(10, 0, 0.25f), 8);
    EXPECT_EQ(Interpolate(10, 0, 2.0f), 0);  // clamped between the ends
    EXPECT_EQ(Interpolate(INT_MIN, INT_MAX, 1.0f), INT_MAX);
    EXPECT_EQ(Interpolate(3, 9, std::nanf("")), 3);
    EXPECT_EQ(InterpolateTriangle(0, 100, 0.75f), 50);
    EXPECT_EQ(InterpolateTriangle(0, 100, 0.5f), 100);
    EXPECT_EQ(InterpolateTriangle(0, 100, 1.5f), 0);
    EXPECT_EQ(InterpolateUShort(0, 65535, 0.5f), 32768);
    EXPECT_EQ(InterpolateColor(QColor(0, 0, 0, 0), QColor(200, 100, 50, 255), 0.5f), QColor(100, 50, 25, 128));

    struct Angle {
        float in, out;
    } angles[] = {{-90, 270}, {450, 90}, {720, 360}, {360, 0}, {-720, 0}, {45, 45},
                  {std::numeric_limits<float>::infinity(), 0}, {std::nanf(""), 0}};
    for (const Angle& a : angles) EXPECT_FLOAT_EQ(NormalizeAngle(a.in), a.out) << a.in;
    EXPECT_FLOAT_EQ(AngleBetweenPoints(QPointF(10, 10), QPointF(10, 0)), 90.0f);  // straight above
    EXPECT_FLOAT_EQ(AngleBetweenPoints(QPointF(10, 10), QPointF(0, 10)), 180.0f);
    EXPECT_EQ(AngleBetweenPoints(QPointF(1, 1), QPointF(1, 1)), 0.0f);

    EXPECT_FLOAT_EQ(LogBase(2, 8), 3.0f);
    EXPECT_EQ(LogBase(1, 8), 0.0f);
    EXPECT_EQ(LogBase(2, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(PhaseFraction(5, 2, 0.25f), 0.75f);
    EXPECT_FLOAT_EQ(PhaseFraction(1, 4, 0), 0.25f);
    EXPECT_EQ(PhaseFraction(0, 4, 0), 0.0f);
    EXPECT_FLOAT_EQ(Distance(QPointF(0, 0), QPointF(3, 4)), 5.0f);
}

TEST(HelperMath, SizesPointsAndRects)
{
    struct Aspect {
        QSize s, target;
        int mode;
        QSize expected;
    } aspects[] = {
        {{400, 300}, {16, 9}, 0, {400, 225}}, {{400, 300}, {16, 9}, 2, {533, 300}},
        {{400, 300}, {16, 9}, 1, {400, 225}}, {{400, 300}, {0, 9}, 0, {400, 300}},
        {{300, 400}, {1, 1}, 0, {300, 300}},  {{400, 300}, {4, 3}, 0, {400, 300}},
    };
    for (const Aspect& a : aspects) EXPECT_EQ(AdjustAspectRatio(a.s, a.target, a.mode), a.expected) << a.mode;

    EXPECT_EQ(ClampPoint(QPoint(-5, 50), QPoint(10, 0), QPoint(0, 10)), QPoint(0, 10));
    QRect r(QPoint(-10, 5), QPoint(200, 300));
    ClampRectToRect(r, QRect(0, 0, 100, 100));
    EXPECT_EQ(r, QRect(QPoint(0, 5), QPoint(99, 99)));
    EXPECT_TRUE(IsRectLargerThan(QRect(0, 0, 11, 11), QSize(10, 10)));
    EXPECT_FALSE(IsRectLargerThan(QRect(0, 0, 10, 11), QSize(10, 10)));
    EXPECT_EQ(MinSize(QSize(3, 9), QSize(5, 2)), QSize(3, 2));
    EXPECT_EQ(MaxSize(QPoint(3, 9), QPoint(5, 2)), QPoint(5, 9));
}

TEST(HelperMath, ColoursAndPixels)
{
    EXPECT_EQ(ToGray(qRgba(255, 0, 0, 77)), qRgba(87, 87, 87, 77));
    EXPECT_EQ(ToGray(qRgb(255, 255, 255)), qRgb(255, 255, 255));

    QImage img(3, 2, QImage::Format_ARGB32);
    img.fill(QColor(0, 255, 0));
    ASSERT_TRUE(ConvertToGray(img));
    EXPECT_EQ(img.pixel(2, 1), qRgb(127, 127, 127));
    QImage notPacked(3, 2, QImage::Format_RGB888);
    notPacked.fill(QColor(0, 255, 0));
    EXPECT_TRUE(ConvertToGray(notPacked));
    EXPECT_EQ(notPacked.pixel(0, 0), qRgb(0, 255, 0));
    QImage null;
    EXPECT_FALSE(ConvertToGray(null));

    const QColor sat = SaturateColor(QColor::fromRgbF(0.2f, 0.4f, 0.1f));
    EXPECT_NEAR(sat.redF(), 0.5, 1e-3);
    EXPECT_NEAR(sat.greenF(), 1.0, 1e-3);
    EXPECT_NEAR(sat.blueF(), 0.25, 1e-3);
    EXPECT_EQ(SaturateColor(QColor(0, 0, 0)), QColor(0, 0, 0));

    EXPECT_EQ(CompressColorRange(qRgba(10, 200, 255, 9), 1.0f), qRgba(10, 200, 255, 9));
    EXPECT_EQ(CompressColorRange(qRgba(10, 200, 255, 9), 0.0f), qRgba(128, 128, 128, 9));
    EXPECT_EQ(CompressColorRange(qRgb(0, 255, 128), 0.5f), qRgb(64, 192, 128));
    EXPECT_EQ(ColorDistance(QColor(10, 20, 30), QColor(0, 40, 30)), 30u);

    const uchar src[8] = {0x10, 0x20, 0x30, 0xFF, 0x00, 0x80, 0xFF, 0x00};
    ushort dst[6] = {1, 1, 1, 1, 1, 1};
    const QSize size(2, 1);
    ConvertARGB32ToRGB48(&size, src, dst);
    const ushort expected[6] = {0x3030, 0x2020, 0x1010, 0xFFFF, 0x8080, 0x0000};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(dst[i], expected[i]) << i;
    const QSize empty(2, 0);
    dst[0] = 7;
    ConvertARGB32ToRGB48(&empty, src, dst);
    ConvertARGB32ToRGB48(nullptr, src, dst);
    EXPECT_EQ(dst[0], 7);
}

TEST(HelperText, TimesTextsAndPaths)
{
    EXPECT_EQ(MSecsToTimeText(3723004), "01:02:03.004");
    EXPECT_EQ(MSecsToTimeText(360000000), "100:00:00.000");
    EXPECT_EQ(MSecsToTimeText(-1), "");
    struct Time {
        const char* text;
        int ms;
    } times[] = {{"01:02:03.004", 3723004}, {"1:2", 0}, {"", 0}, {"00:00:01.5", 1500}, {"-1:00:00.000", 0}};
    for (const Time& t : times) EXPECT_EQ(TimeTextToMSecs(t.text), t.ms) << t.text;

    struct Path {
        const char* p;
        bool hasExt;
        const char *folder, *name, *ext, *noExt;
    } paths[] = {
        {"C:/images/photo.jpg", true, "C:/images", "photo.jpg", "jpg", "C:/images/photo"},
        {"C:/images.old/readme", false, "", "", "old/readme", "C:/images"},
        {"C:/a/b.txt", true, "C:/a", "b.txt", "txt", "C:/a/b"},
        {"archive.tar.gz", false, "", "", "gz", "archive.tar"},
        {".profile", false, "", "", "", ""},
        {"/x.y", false, "", "", "y", "/x"},
        {"", false, "", "", "", ""},
    };
    for (const Path& p : paths) {
        EXPECT_EQ(HasFileExtension(p.p), p.hasExt) << p.p;
        EXPECT_EQ(GetFolderOfPath(p.p), p.folder) << p.p;
        EXPECT_EQ(GetFileNameOfPath(p.p), p.name) << p.p;
        EXPECT_EQ(GetExtension(p.p), p.ext) << p.p;
        EXPECT_EQ(RemoveExtension(p.p), p.noExt) << p.p;
    }

    EXPECT_EQ(Quoted("C:/My Files/a.mp4"), "\"C:/My Files/a.mp4\"");
    EXPECT_EQ(RemoveBlanks("  a b\t c\n"), "abc");
    EXPECT_EQ(PadRight("ab", 5, '-'), "ab---");
    EXPECT_EQ(PadRight("abcdef", 3, '-'), "abcdef");
    EXPECT_EQ(ComposeFileName("a", "png"), "a.png");
    EXPECT_EQ(ComposeFileName("a", ""), "");
    EXPECT_EQ(Translate("", "x"), "");
    EXPECT_EQ(Translate("CExposureSeries", "untranslated key"), "untranslated key");
    EXPECT_EQ(Translate("CVideoDockWidget", QStringLiteral("Auflösung")), QStringLiteral("Auflösung"));

    const QString dir = QString::fromStdString(testutil::MakeTempDir("paths"));
    QFile empty(dir + "/empty.txt");
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile full(dir + "/full.txt");
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    full.write("1");
    full.close();
    EXPECT_TRUE(FileExists(dir + "/empty.txt"));
    EXPECT_FALSE(FileExistsNotEmpty(dir + "/empty.txt"));
    EXPECT_TRUE(FileExistsNotEmpty(dir + "/full.txt"));
    EXPECT_TRUE(RemoveFile(dir + "/full.txt"));
    EXPECT_FALSE(RemoveFile(dir + "/full.txt"));
    EXPECT_FALSE(FileExists(""));
}

TEST(HelperImageView, EmptyAndSet)
{
    SImageView v;
    EXPECT_FALSE(v.IsValid());
    ushort px[3] = {};
    v.Set(px, QSize(1, 1));
    EXPECT_TRUE(v.IsValid());
    v.Set(px, QSize(1, 0));
    EXPECT_FALSE(v.IsValid());
    v.Clear();
    EXPECT_EQ(v.m_pData, nullptr);
    EXPECT_EQ(v.m_Size, QSize(0, 0));
}

}  // namespace math_test
