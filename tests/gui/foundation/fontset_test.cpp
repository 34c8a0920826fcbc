// The fonts the toolkit sees are exactly those of the run's font set
// (cmake/FontSets.cmake), whatever the machine has installed beside them, and
// what the program's texts ask for (the style's default family, "Arial" in
// painters) resolves as on a desktop with that set. Qt's hashes keep one
// order in every test run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QHashSeed>
#include <QRawFont>
#include <QString>
#include <QStringList>

#include <cstdlib>
#include <string>

#include "tests/common/test_util.h"

namespace fontset_test {

namespace {

// The font files the set is made of, as the build found them in its packages.
QStringList SetFiles()
{
    QFile f(QString::fromStdString(testutil::FontSetFolder() + "/files.txt"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList files = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    return files;
}

// A family without the foundry Qt adds where files of one family name
// different foundries ("Nimbus Sans [UKWN]", as the URW fonts' OpenType
// files do).
QString WithoutFoundry(QString family)
{
    if (family.endsWith(']') && family.contains(" [")) family.truncate(family.lastIndexOf(" ["));
    return family;
}

QString Resolved(const QFont& font) { return WithoutFoundry(QFontInfo(font).family()); }

struct SSetCase
{
    const char* m_szSet;
    const char* m_szSans;       // the system's sans-serif: the style's default family
    const char* m_szArial;      // what "Arial" becomes
    const char* m_szHelvetica;  // and "Helvetica"
};
const SSetCase kSets[] = {
    {"dejavu", "DejaVu Sans", "DejaVu Sans", "DejaVu Sans"},
    {"noto", "Noto Sans", "Noto Sans", "Noto Sans"},
    {"liberation", "Liberation Sans", "Liberation Sans", "Liberation Sans"},
    {"urw-type1", "Nimbus Sans", "Nimbus Sans", "Nimbus Sans"},
    {"urw-otf", "Nimbus Sans", "Nimbus Sans", "Nimbus Sans"},
};

}  // namespace

TEST(FontSet, ToolkitSeesExactlyTheSetsFamilies)
{
    EXPECT_EQ(qEnvironmentVariable("FONTCONFIG_FILE").toStdString(), testutil::FontSetFolder() + "/fonts.conf");
    const QStringList files = SetFiles();
    ASSERT_FALSE(files.isEmpty()) << testutil::FontSetFolder() << "/files.txt";
    // Each file's family as the file itself names it, without fontconfig.
    QStringList expected;
    for (const QString& file : files) {
        const QRawFont raw(file, 12);
        ASSERT_TRUE(raw.isValid()) << file.toStdString();
        expected << raw.familyName();
    }
    expected.removeDuplicates();
    expected.sort();
    // Qt lists its names of fontconfig's generic families beside the real ones.
    QStringList seen;
    for (const QString& f : QFontDatabase::families())
        if (f != "Serif" && f != "Sans Serif" && f != "Monospace") seen << WithoutFoundry(f);
    seen.removeDuplicates();
    seen.sort();
    EXPECT_EQ(seen.join(", ").toStdString(), expected.join(", ").toStdString());
}

TEST(FontSet, TextsResolveAsOnADesktopOfTheSet)
{
    const SSetCase* pCase = nullptr;
    for (const SSetCase& c : kSets)
        if (testutil::FontSet() == c.m_szSet) pCase = &c;
    ASSERT_NE(pCase, nullptr) << "no expectations for the font set " << testutil::FontSet();
    EXPECT_EQ(Resolved(QApplication::font()).toStdString(), pCase->m_szSans);
    EXPECT_EQ(Resolved(QFont("Arial")).toStdString(), pCase->m_szArial);
    EXPECT_EQ(Resolved(QFont("Helvetica")).toStdString(), pCase->m_szHelvetica);
}

// A reading that takes the first of equal counts from a QHash (a fill and
// a border of as many pixels) came out one way or the other by the
// process's random seed.
TEST(FontSet, TestRunsKeepOneHashOrder)
{
    EXPECT_EQ(QHashSeed::globalSeed(), 0u);
    QHash<int, int> first, second;
    for (int i = 0; i < 64; ++i) {
        first.insert(i * 7919, i);
        second.insert(i * 7919, i);
    }
    EXPECT_EQ(first.keys(), second.keys());
    EXPECT_STREQ(std::getenv("QT_HASH_SEED"), "0") << "the programs a test starts keep it too";
}

}  // namespace fontset_test
