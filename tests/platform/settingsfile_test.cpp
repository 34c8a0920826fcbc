// The program's settings files: a file that is no settings text is moved
// aside before it is opened and written anew; anything a person may have
// typed into a good file stays where it is.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QString>

#include "platform/pl_settingsfile.h"
#include "tests/common/test_util.h"

namespace settingsfile_test {

namespace {

QByteArray RandomBytes(qsizetype n, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(n, '\0');
    for (char& c : bytes) c = char(random.bounded(256));
    return bytes;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QString Folder(const char* name) { return QString::fromStdString(testutil::MakeTempDir(name)) + "/"; }

}  // namespace

TEST(SettingsFile, WhatCountsAsDamaged)
{
    QByteArray noNul = RandomBytes(300000, 7);
    noNul.replace('\0', '\x01');
    QByteArray binaryNoControl;  // high bytes and printable text, lines of key=value shape
    for (int i = 0; i < 2000; ++i) binaryNoControl += "k" + QByteArray::number(i) + "=\xff\xfe\xc0\x80\n";
    QByteArray manyKeys;
    for (int i = 0; i < 40; ++i) manyKeys += "key" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool damaged;
    };
    const Case cases[] = {
        {"random bytes", RandomBytes(300000, 1), true},
        {"random bytes without NUL", noNul, true},
        {"a block of zeros", QByteArray(300, '\0'), true},
        {"one NUL in a good file", QByteArray("[General]\na=1\n\0b=2\n", 19), true},
        {"keys with values that are no UTF-8", binaryNoControl, true},
        {"prose", "Dear diary,\ntoday the program\nopened a photo\nand I was glad.\n", true},
        {"control characters", "a\x01\x02\nb\x03\nc\x1b[0m\nd\x7f\n", true},
        {"empty", "", false},
        {"blank lines only", "\n\n  \r\n\t\n", false},
        {"what QSettings writes",
         "[General]\nlocale=de_DE\nstylecode=2\n\n[window]\ngeometry=@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3)\n"
         "name=\"a, b\"\numlaut=B\xc3\xa4r \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80\n",
         false},
        {"CR line ends", "[General]\rlocale=de_DE\rstylecode=2\r", false},
        {"byte order mark", "\xef\xbb\xbf[General]\nlocale=fr_FR\n", false},
        {"comments", "; written by hand\n# another note\n[General]\nlocale=en_GB\n", false},
        {"one odd line", "[General]\nlocale=en_GB\nremember to change this\n", false},
        {"an unclosed group", "[General\nlocale=en_GB\n", false},
        {"two odd lines", "hello\n[General]\nlocale=en_GB\nworld\n", false},
        {"a few odd lines among many keys", manyKeys + "x\ny\nz\n\xe4\xf6\xfc\n", false},
        {"a Latin-1 umlaut", "[General]\nname=M\xfcller\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::IsDamagedSettingsText(c.bytes), c.damaged) << c.name;
}

// The user's case: random bytes where the settings were. QSettings alone
// reads them as hundreds of odd keys and writes them all back with the next
// value, so the file only grows.
TEST(SettingsFile, ADamagedFileIsMovedAsideAndWrittenAnew)
{
    const QString folder = Folder("settings_damaged");
    const QString path = folder + "statistic.ini";
    const QByteArray garbage = RandomBytes(400000, 3);
    Put(path, garbage);
    Put(path + ".damaged", "an older damaged copy");
    {
        platform::CSettingsFile s(path);
        EXPECT_EQ(s.status(), QSettings::NoError);
        EXPECT_TRUE(s.allKeys().isEmpty()) << "read as defaults";
        s.setValue("m_iProgramStarted", 1);
    }
    EXPECT_TRUE(ReadAll(path + ".damaged") == garbage) << "the old bytes are kept, the older copy replaced";
    EXPECT_EQ(ReadAll(path), QByteArray("[General]\nm_iProgramStarted=1\n"));
    {
        const platform::CSettingsFile again(path);
        EXPECT_EQ(again.allKeys(), QStringList{"m_iProgramStarted"});
    }
    EXPECT_TRUE(ReadAll(path + ".damaged") == garbage) << "a clean file is never moved again";

    // A reader that gives defaults for a missing file sees it as missing.
    const QString style = folder + "stylecode.ini";
    Put(style, QByteArray(4096, '\0'));
    EXPECT_FALSE(platform::SettingsFileExists(style));
    EXPECT_TRUE(QFileInfo::exists(style + ".damaged"));
    EXPECT_FALSE(platform::SettingsFileExists(folder + "missing.ini"));
    EXPECT_FALSE(QFileInfo::exists(folder + "missing.ini.damaged"));
}

TEST(SettingsFile, GoodFilesAndOtherThingsStayWhereTheyAre)
{
    const QString folder = Folder("settings_good");
    struct Case
    {
        const char* name;
        QByteArray bytes;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"window.ini", "[window]\nstate=3\n", "window/state", "3"},
        {"language.ini", "; my choice\nlocale=fr_FR\n", "locale", "fr_FR"},
        {"lastfilefilter.ini", "FileFilter=JPEG (*.jpg)\nnotiz: jpg ist gut\n", "FileFilter", "JPEG (*.jpg)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder + c.name;
        Put(path, c.bytes);
        EXPECT_TRUE(platform::SettingsFileExists(path));
        const platform::CSettingsFile s(path);
        EXPECT_EQ(s.value(c.key).toString(), QString::fromUtf8(c.value));
        EXPECT_FALSE(QFileInfo::exists(path + ".damaged"));
        EXPECT_EQ(ReadAll(path), c.bytes);
    }
    // A folder in the file's place is left alone.
    ASSERT_TRUE(QDir().mkpath(folder + "options.ini"));
    EXPECT_FALSE(platform::SetAsideDamagedSettings(folder + "options.ini"));
    EXPECT_TRUE(QFileInfo(folder + "options.ini").isDir());
    EXPECT_FALSE(QFileInfo::exists(folder + "options.ini.damaged"));
}

}  // namespace settingsfile_test
