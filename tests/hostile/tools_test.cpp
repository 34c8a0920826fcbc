// The image corpus through the tools that read a picture and write a result:
// a file that ends before its declared pixels is no result, whichever tool
// opens it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "tests/common/test_util.h"
#include "tests/hostile/hostile_util.h"

namespace tools_test {

namespace {

struct SRun
{
    int iExit = -1;
    QString strErrors;
};

SRun RunTool(const QString& strTool, const QStringList& args)
{
    QProcess tool;
    tool.start(strTool, args);
    SRun run;
    if (!tool.waitForFinished(600000) || tool.exitStatus() != QProcess::NormalExit) return run;
    run.iExit = tool.exitCode();
    run.strErrors = QString::fromLocal8Bit(tool.readAllStandardError());
    return run;
}

}  // namespace

// sr_zoom and open_series on the cut files of the image corpus, and on the
// ones whose header or rows their decoder would not survive: exit code 1,
// the damage named, no file written. The valid BMP of the corpus goes
// through both, so the tools and the folder are not the reason.
TEST(HostileTools, FilesThatEndBeforeTheirPixelsGiveNoResult)
{
    const QString out = QString::fromStdString(testutil::MakeTempDir("hostile_tools"));
    const QString valid = hostile::ReaderDir("image") + "/valid.bmp";
    for (const QString& tool : {QStringLiteral(BRIVEX_SR_ZOOM), QStringLiteral(BRIVEX_OPEN_SERIES)}) {
        const QString result = out + "/valid.tiff";
        const SRun run = RunTool(tool, {valid, result});
        EXPECT_EQ(run.iExit, 0) << tool.toStdString() << ": " << run.strErrors.toStdString();
        EXPECT_TRUE(QFile::exists(result)) << tool.toStdString();
        QFile::remove(result);
    }
    int cases = 0;
    for (const QString& c : hostile::Cases("image")) {
        if (!c.startsWith(QLatin1String("damaged_short")) && !c.startsWith(QLatin1String("damaged_header")) &&
            !c.startsWith(QLatin1String("damaged_rows")))
            continue;
        ++cases;
        SCOPED_TRACE(c.toStdString());
        const QString in = hostile::ReaderDir("image") + "/" + c;
        const QString result = out + "/" + c + ".tiff";
        const SRun zoom = RunTool(QStringLiteral(BRIVEX_SR_ZOOM), {in, result, "--zoom", "2"});
        EXPECT_EQ(zoom.iExit, 1) << zoom.strErrors.toStdString();
        // The reason, not the file's name (which says "damaged" too).
        EXPECT_TRUE(zoom.strErrors.contains(QLatin1String("file is damaged"))) << zoom.strErrors.toStdString();
        EXPECT_FALSE(QFile::exists(result));
        const SRun open = RunTool(QStringLiteral(BRIVEX_OPEN_SERIES), {in, result});
        EXPECT_EQ(open.iExit, 1) << open.strErrors.toStdString();
        EXPECT_TRUE(open.strErrors.contains(QLatin1String("file is damaged"), Qt::CaseInsensitive))
            << open.strErrors.toStdString();
        EXPECT_FALSE(QFile::exists(result));
    }
    EXPECT_GE(cases, 2);
    // Nothing else was left behind either (no temporary files of a write).
    EXPECT_TRUE(QDir(out).isEmpty()) << QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString();
}

// Pictures with hostile metadata through both tools as child processes (a
// fault in a metadata reader kills the child, not the test): each gives
// its result, but those cut inside their header, which are refused as
// unreadable.
TEST(HostileTools, HostileMetadataNeverDecidesTheResult)
{
    const QString out = QString::fromStdString(testutil::MakeTempDir("hostile_meta_tools"));
    int cases = 0;
    for (const QString& c : hostile::Cases("image")) {
        if (!c.startsWith(QLatin1String("meta_"))) continue;
        ++cases;
        SCOPED_TRACE(c.toStdString());
        const QString in = hostile::ReaderDir("image") + "/" + c;
        const bool cut = c.contains(QLatin1String("_past_end_"));
        const QString result = out + "/result.tiff";
        // sr_zoom reads a JPEG's orientation from its Exif on its own.
        QStringList tools{QStringLiteral(BRIVEX_OPEN_SERIES)};
        if (c.startsWith(QLatin1String("meta_jpeg_"))) tools << QStringLiteral(BRIVEX_SR_ZOOM);
        for (const QString& tool : tools) {
            const SRun run = RunTool(tool, {in, result});
            EXPECT_EQ(run.iExit, cut ? 1 : 0) << tool.toStdString() << ": " << run.strErrors.toStdString();
            EXPECT_EQ(QFile::exists(result), !cut) << tool.toStdString();
            QFile::remove(result);
        }
    }
    EXPECT_GE(cases, 100);
}

}  // namespace tools_test
