// INI files read in plain values: what the program writes reads back as Qt's
// own reader gives it; serialised objects from a file are left out.
#include <gtest/gtest.h>

#include <QDataStream>
#include <QFile>
#include <QPointF>
#include <QRect>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/pl_plainini.h"

namespace plainini_test {

namespace {

QString WriteText(const QTemporaryDir& dir, const char* name, const QByteArray& text)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(text);
    return path;
}

// A value for a failure message: its type and each text in brackets, so
// that blanks show.
std::string Shown(const QVariant& v)
{
    std::string s = v.typeName() ? v.typeName() : "no value";
    for (const QString& item : v.toStringList()) s += " [" + item.toStdString() + "]";
    return s;
}

TEST(PlainIni, WhatTheProgramWritesReadsBackAsWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("written.ini");
    const QList<QPair<QString, QVariant>> values = {
        {"Version", 3},
        {"TimeStamp", uint(4000000000u)},
        {"Active", true},
        {"Weight", 0.1f},
        {"Scale", 1e-7},
        {"Name", QStringLiteral("Bild, \"äöü\"; 日本 = @home\\x\ttab")},
        {"At", QStringLiteral("@start")},
        {"Empty", QString()},
        {"List", QStringList{"a", "b, c", "@d"}},
        {"Group/Sub/Key", QStringLiteral("deep")},
        {"Key With Spaces%", 7},
        {"Point", QPointF(0.25, -1e300)},
        // Qt quotes a text with a blank at either end to keep it.
        {"Padded", QStringLiteral("  two leading, one trailing ")},
        {"OnlyBlanks", QStringLiteral("   ")},
        {"PaddedPath", QStringLiteral(" /tmp/clip name .mp4")},
        {"EscapedEnds", QStringLiteral("\ttab and line\n\t")},
        {"OtherSpaces", QStringLiteral("\u00a0no-break and ideographic\u3000")},
        {"PaddedList", QStringList{" a", "b ", "  ", "", "c"}},
    };
    {
        QSettings out(path, QSettings::IniFormat);
        for (const auto& [key, value] : values) out.setValue(key, value);
        out.beginWriteArray("pfValues");
        for (int i = 0; i < 3; ++i) {
            out.setArrayIndex(i);
            out.setValue("uiValue", i * 1000);
        }
        out.endArray();
    }
    // QSettings shares what it parsed among all readers of one path: each
    // reader gets a copy of its own.
    ASSERT_TRUE(QFile::copy(path, dir.filePath("plain.ini")));
    const QSettings qt(path, QSettings::IniFormat);
    const QSettings plain(dir.filePath("plain.ini"), platform::PlainIniFormat());
    ASSERT_EQ(plain.status(), QSettings::NoError);
    EXPECT_EQ(plain.allKeys(), qt.allKeys());
    for (const QString& key : qt.allKeys())
        EXPECT_EQ(plain.value(key), qt.value(key))
            << key.toStdString() << ": " << Shown(plain.value(key)) << " for " << Shown(qt.value(key));
    EXPECT_EQ(plain.value("Point").toPointF(), QPointF(0.25, -1e300));
    for (const auto& [key, value] : values) {
        if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QStringList) {
            EXPECT_EQ(plain.value(key), value) << key.toStdString() << ": " << Shown(plain.value(key));
        }
    }
}

// Files written by hand or by other programs: blanks around quotes, escapes
// and list items read as Qt's own reader reads them.
TEST(PlainIni, BlanksAroundQuotesAndItemsAsQtReadsThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const char* const values[] = {
        "   plain, text   ",
        "  \"  quoted  \"  ",
        "\" a \" , b ,\"  c\"",
        "x \"  y  \" z",
        "end\\t",
        "\\x20lead and trail\\x20",
        "a,",
        "\"\",\"\"",
        "\" ; \" ; comment",
        "one\ttab\t",
    };
    int n = 0;
    for (const char* value : values) {
        SCOPED_TRACE(value);
        const QByteArray text = QByteArray("[General]\nvalue=") + value + "\n";
        ++n;
        const QString name = QStringLiteral("hand%1").arg(n);
        const QSettings plain(WriteText(dir, qPrintable(name + ".ini"), text), platform::PlainIniFormat());
        const QSettings qt(WriteText(dir, qPrintable(name + "-qt.ini"), text), QSettings::IniFormat);
        ASSERT_TRUE(qt.contains("value"));
        EXPECT_EQ(plain.value("value"), qt.value("value"))
            << Shown(plain.value("value")) << " for " << Shown(qt.value("value"));
    }
}

// The project file's typed float: a serialised float, which only this
// writer makes on purpose.
TEST(PlainIni, TheTypedFloatOfTheProjectFileIsRead)
{
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_4_0);
        s << QVariant(2.5f);
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString typed = dir.filePath("typed.ini");
    {
        QSettings out(typed, QSettings::IniFormat);
        out.setValue("VideoDuration", bytes);
    }
    QFile f(typed);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll().replace("@ByteArray(", "@Variant(");
    const QSettings plain(WriteText(dir, "variant.ini", text), platform::PlainIniFormat());
    EXPECT_EQ(plain.value("VideoDuration"), QVariant(2.5f));
}

TEST(PlainIni, SerialisedObjectsAreLeftOut)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct SCase
    {
        const char* value;
        const char* why;
    };
    const SCase cases[] = {
        {"@Variant(\\0\\0\\0\\n\\0\\0\\0\\x4\\0h\\0i)", "a text"},
        {"@Variant(\\0\\0\\0\\f\\x7f\\xff\\xff\\xf0\\0\\0)", "a byte array of 2 GB"},
        {"@Variant(\\0\\0\\0\\x46\\0\\0\\0\\x1\\x89PNG\\r\\n\\x1a\\n)", "an image"},
        {"@Variant(\\0\\0\\x10\\x6\\0\\x7f\\xff\\xff\\xff)", "an image, Qt 6 number"},
        {"@Variant(\\0\\0\\0\\x1a?\\xd0\\0\\0\\0\\0)", "a point cut short"},
        {"@Variant(\\0\\0\\0\\x1a?\\xd0\\0\\0\\0\\0\\0\\0?\\xe8\\0\\0\\0\\0\\0\\0\\0)", "a point too long"},
        {"@Variant(\\0\\0\\0\\x1a?\\xd0\\0\\0\\0\\0\\0\\0?\\xe8\\0\\0\\0\\0\\0\\0", "no closing bracket"},
        {"@Variant(\\0\\0\\x1\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0)", "a point in another type"},
        {"@ByteArray(abc)", "a byte array"},
        {"@Rect(1 2 3 4)", "a rectangle"},
        {"@Invalid()", "no value"},
        {"a, @Variant(\\0\\0\\0\\n\\0\\0\\0\\x4\\0h\\0i)", "a list with a serialised item"},
    };
    int n = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.why);
        const QByteArray text = QByteArray("[General]\nbefore=1\nvalue=") + c.value + "\nafter=2\n";
        ++n;
        const QString name = QStringLiteral("case%1").arg(n);
        const QSettings plain(WriteText(dir, qPrintable(name + ".ini"), text), platform::PlainIniFormat());
        EXPECT_FALSE(plain.contains("value"));
        EXPECT_EQ(plain.value("before").toInt(), 1);
        EXPECT_EQ(plain.value("after").toInt(), 2);
        // Qt's own reader takes every one of them as some value.
        const QSettings qt(WriteText(dir, qPrintable(name + "-qt.ini"), text), QSettings::IniFormat);
        EXPECT_TRUE(qt.contains("value"));
    }
}

TEST(PlainIni, WritingThroughItFails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = WriteText(dir, "kept.ini", "[General]\nkey=old\n");
    {
        QSettings s(path, platform::PlainIniFormat());
        s.setValue("key", QStringLiteral("new"));
        s.sync();
        EXPECT_EQ(s.status(), QSettings::AccessError);
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[General]\nkey=old\n"));
}

}  // namespace

}  // namespace plainini_test
